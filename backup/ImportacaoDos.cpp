#include "backup/ImportacaoDos.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

#include <QFile>
#include <QSet>

#include <tuple>

using kx::ui::MessageKind;
using kx::ui::dialogs;

namespace kx::backup::dos {

namespace {

const QString Sucesso = QStringLiteral("Importação realizada com sucesso !");

QDate dataDe(int a, int m, int d, const QString &texto)
{
    const QDate r(a, m, d);
    if (!r.isValid())
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto).toStdString());
    return r;
}

bool soDigitos(const QString &t)
{
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    return !t.isEmpty();
}

QVariant textoOuNulo(const QString &t, int corte)
{
    const QString r = corte > 0 ? t.left(corte) : t;
    return r.isEmpty() ? QVariant() : QVariant(r);
}

Campo campo(int p, int l, const char *coluna, Regra r = Regra::Aparado, int corte = 0)
{
    return {p, l, QString::fromLatin1(coluna), r, corte};
}

QVariant dia(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

} // namespace

QString trecho(const QString &linha, int posicao, int largura)
{
    return linha.mid(posicao - 1, largura).leftJustified(largura, QLatin1Char(' '));
}

bool emBranco(const QString &texto)
{
    return texto.trimmed().isEmpty();
}

std::optional<QStringList> linhasDoArquivo(const QString &arquivo)
{
    QFile f(arquivo);
    if (arquivo.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        dialogs().message(MessageKind::Error, QStringLiteral("Não foi possível abrir o arquivo ") + arquivo);
        return std::nullopt;
    }
    QStringList linhas = kx::win1252::decode(f.readAll()).split(QLatin1Char('\n'));
    for (QString &l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

QDate dataDma(const QString &texto)
{
    if (texto.size() != 8 || !soDigitos(texto))
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto).toStdString());
    return dataDe(texto.mid(4, 4).toInt(), texto.mid(2, 2).toInt(), texto.left(2).toInt(), texto);
}

QDate dataAmd(const QString &texto)
{
    if (texto.size() != 8 || !soDigitos(texto))
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto).toStdString());
    return dataDe(texto.left(4).toInt(), texto.mid(4, 2).toInt(), texto.mid(6, 2).toInt(), texto);
}

double numeroComPonto(const QString &texto)
{
    const QString t = PontoParaVirgula(texto).trimmed();
    double v = 0;
    // The older files write no thousands separators.
    if (t.isEmpty() || t.count(QLatin1Char(',')) > 1 || !TryStrToFloat(t, v))
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto).toStdString());
    return v;
}

QVariantMap leCampos(const Layout &layout, const QString &linha)
{
    QVariantMap r;
    for (const Campo &c : layout) {
        if (c.seCampo > 0 && emBranco(trecho(linha, c.seCampo, 8)))
            continue;
        const QString t = trecho(linha, c.posicao, c.largura);
        const QString a = t.trimmed();
        auto junta = [&](std::initializer_list<std::pair<int, int>> partes, QChar sep, int ultimoSep) {
            QString s;
            int i = 0;
            for (const auto &[p, l] : partes) {
                if (i > 0)
                    s += (i == ultimoSep ? QLatin1Char('-') : sep);
                s += trecho(linha, p, l);
                ++i;
            }
            return s;
        };
        switch (c.regra) {
        case Regra::Inalterado:
            // Past the line's end there is nothing: the column stays null.
            r.insert(c.coluna, textoOuNulo(linha.mid(c.posicao - 1, c.largura), c.corte));
            break;
        case Regra::Aparado:
            r.insert(c.coluna, textoOuNulo(a, c.corte));
            break;
        case Regra::Data:
            r.insert(c.coluna, dia(dataDma(t)));
            break;
        case Regra::DataSeDia:
            if (!emBranco(t.left(2)))
                r.insert(c.coluna, dia(dataDma(t)));
            break;
        case Regra::DataSeCampo:
            if (!a.isEmpty())
                r.insert(c.coluna, dia(dataDma(t)));
            break;
        case Regra::Centavos: {
            const QString digitos = PreparaSefip(t);
            if (!soDigitos(digitos))
                throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(t).toStdString());
            r.insert(c.coluna, digitos.toLongLong() / 100.0);
            break;
        }
        case Regra::Inteiro: {
            bool ok = false;
            const int v = a.toInt(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(a).toStdString());
            r.insert(c.coluna, v);
            break;
        }
        case Regra::Pis:
            r.insert(c.coluna, junta({{c.posicao, 3}, {c.posicao + 3, 5}, {c.posicao + 8, 2}, {c.posicao + 10, 1}}, QLatin1Char('.'), 3));
            break;
        case Regra::Cpf:
            r.insert(c.coluna, junta({{c.posicao, 3}, {c.posicao + 3, 3}, {c.posicao + 6, 3}, {c.posicao + 9, 2}}, QLatin1Char('.'), 3));
            break;
        case Regra::Cep:
            r.insert(c.coluna, junta({{c.posicao, 5}, {c.posicao + 5, 3}}, QLatin1Char('-'), 1));
            break;
        case Regra::Cbo:
            r.insert(c.coluna, junta({{c.posicao, 4}, {c.posicao + 4, 2}}, QLatin1Char('-'), 1));
            break;
        case Regra::Fone27:
            r.insert(c.coluna, QStringLiteral("(27)") + a);
            break;
        case Regra::Coda:
            if (t == QLatin1String("P"))
                r.insert(c.coluna, QStringLiteral("10"));
            else if (t == QLatin1String("R"))
                r.insert(c.coluna, QStringLiteral("20"));
            break;
        case Regra::Sexo:
            if (t == QLatin1String("M"))
                r.insert(c.coluna, QStringLiteral("1"));
            else if (t == QLatin1String("F"))
                r.insert(c.coluna, QStringLiteral("2"));
            break;
        case Regra::Civil: {
            static const QHash<QString, QString> estados{
                {QStringLiteral("MC"), QStringLiteral("Casado")},     {QStringLiteral("MS"), QStringLiteral("Solteiro")},
                {QStringLiteral("MD"), QStringLiteral("Divorciado")}, {QStringLiteral("MV"), QStringLiteral("Viuvo")},
                {QStringLiteral("FC"), QStringLiteral("Casada")},     {QStringLiteral("FS"), QStringLiteral("Solteira")},
                {QStringLiteral("FD"), QStringLiteral("Divorciada")}, {QStringLiteral("FV"), QStringLiteral("Viuva")}};
            if (estados.contains(t))
                r.insert(c.coluna, estados.value(t));
            break;
        }
        case Regra::Vinculo:
            r.insert(c.coluna, t + QLatin1Char('0'));
            break;
        case Regra::Fixo:
            r.insert(c.coluna, c.fixo);
            break;
        case Regra::DataBarras:
            if (!a.isEmpty())
                r.insert(c.coluna, dia(StrToDate(a)));
            break;
        case Regra::Maiusculas:
            r.insert(c.coluna, textoOuNulo(t.toUpper(), c.corte));
            break;
        case Regra::Digitos: {
            const QString digitos = PreparaSefip(t);
            if (!soDigitos(digitos))
                throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(t).toStdString());
            r.insert(c.coluna, digitos.toLongLong());
            break;
        }
        case Regra::SeIgual:
            if (t == c.se)
                r.insert(c.coluna, c.fixo);
            break;
        case Regra::CboAparado:
            r.insert(c.coluna, trecho(linha, c.posicao, 4).trimmed() + QLatin1Char('-')
                                   + trecho(linha, c.posicao + 4, 2).trimmed());
            break;
        case Regra::PisAparado:
            r.insert(c.coluna, trecho(linha, c.posicao, 3).trimmed() + QLatin1Char('.')
                                   + trecho(linha, c.posicao + 3, 5).trimmed() + QLatin1Char('.')
                                   + trecho(linha, c.posicao + 8, 2).trimmed() + QLatin1Char('-')
                                   + trecho(linha, c.posicao + 10, 1).trimmed());
            break;
        case Regra::Ctps:
            for (int hifen = 21; hifen <= 23; ++hifen) {
                if (trecho(linha, hifen, 1) != QLatin1String("-"))
                    continue;
                r.insert(QStringLiteral("NCTPS"), textoOuNulo(trecho(linha, 16, hifen - 16).trimmed(), 0));
                r.insert(QStringLiteral("SCTPS"), textoOuNulo(trecho(linha, hifen + 1, 20).trimmed(), 7));
                r.insert(QStringLiteral("ECTPS"), textoOuNulo(trecho(linha, 79, 2).trimmed(), 0));
                break;
            }
            break;
        }
    }
    return r;
}

const Layout &layoutPessoal01()
{
    static const Layout l = [] {
        Layout x{
            campo(4, 5, "MAT", Regra::Inalterado),
            campo(17, 45, "EMPREGADO", Regra::Aparado, 70),
            campo(73, 8, "ADMISSAO", Regra::Data),
            campo(81, 1, "CODA", Regra::Coda),
            campo(92, 8, "DEMISSAO", Regra::DataSeDia),
            campo(92, 8, "CAUSA", Regra::Fixo),
            campo(104, 8, "DTAVISO", Regra::DataSeDia),
            campo(130, 15, "SB", Regra::Centavos),
            campo(145, 6, "QTD_SAL", Regra::Centavos),
            campo(453, 1, "VINCULO", Regra::Vinculo),
            campo(454, 11, "PIS", Regra::Pis),
            campo(465, 11, "CPF", Regra::Cpf),
            campo(476, 7, "NCTPS", Regra::Inalterado),
            campo(483, 5, "SCTPS", Regra::Inalterado),
            campo(488, 8, "DCTPS", Regra::DataSeCampo),
            campo(496, 2, "ECTPS", Regra::Inalterado),
            campo(499, 25, "CI", Regra::Aparado, 13),
            campo(536, 15, "KORDEX", Regra::Aparado, 12),
            campo(566, 8, "DAT_NAS", Regra::DataSeDia),
            campo(574, 2, "CODNAC", Regra::Inalterado),
            campo(584, 1, "SEXO", Regra::Sexo),
            campo(584, 2, "CIVIL", Regra::Civil),
            campo(586, 1, "GI", Regra::Inalterado),
            campo(587, 40, "ENDERECO", Regra::Aparado, 50),
            campo(627, 20, "BAIRRO", Regra::Aparado),
            campo(647, 20, "CIDADE", Regra::Aparado),
            campo(667, 2, "UF", Regra::Aparado),
            campo(669, 8, "CEP", Regra::Cep),
            campo(677, 9, "FONE", Regra::Fone27),
            campo(2002, 40, "CRESERVISTA", Regra::Aparado, 30),
            campo(2057, 14, "TITULO", Regra::Aparado),
            campo(2071, 5, "TITULO_ZONA", Regra::Aparado, 3),
            campo(2076, 5, "TITULO_SECAO", Regra::Aparado, 4),
            campo(2081, 20, "NATURALI", Regra::Aparado),
            campo(2101, 2, "UFNAT", Regra::Aparado),
            campo(2150, 8, "PIS_CADASTRO", Regra::DataSeCampo),
            campo(2161, 15, "CNH", Regra::Aparado),
            campo(2677, 3, "CAT", Regra::Inteiro),
            campo(2684, 1, "RACA", Regra::Aparado),
            campo(2685, 1, "DFISICO", Regra::Aparado),
            campo(2687, 8, "CI_EMISSAO", Regra::DataSeCampo),
            campo(2975, 1, "AGNO", Regra::Inalterado),
        };
        // The dismissal cause and the notice follow a dismissal field that is not blank.
        for (Campo &c : x) {
            if (c.coluna == QLatin1String("DEMISSAO") || c.coluna == QLatin1String("CAUSA")
                || c.coluna == QLatin1String("DTAVISO"))
                c.seCampo = 92;
            if (c.coluna == QLatin1String("CAUSA"))
                c.fixo = QStringLiteral("05");
        }
        return x;
    }();
    return l;
}

const QVariantMap &fixosPessoal01()
{
    static const QVariantMap f{{QStringLiteral("ATIVO"), QStringLiteral("S")},
                               {QStringLiteral("MSIND"), QStringLiteral("N")},
                               {QStringLiteral("COD_SALARIO"), QStringLiteral("M")},
                               {QStringLiteral("PPP_BRPDH"), QStringLiteral("N")},
                               {QStringLiteral("CAL_INSS_DIF"), QStringLiteral("N")}};
    return f;
}

const Layout &layoutAfastamento01()
{
    static const Layout l = [] {
        Layout x{campo(4, 5, "MAT", Regra::Inalterado), campo(1412, 8, "AFI", Regra::DataSeDia),
                 campo(1412, 8, "AFICA", Regra::Fixo)};
        x[2].fixo = QStringLiteral("51");
        return x;
    }();
    return l;
}

bool temAfastamento(const QString &linha)
{
    return !emBranco(trecho(linha, 1412, 8));
}

const Layout &layoutPessoalTxt()
{
    static const Layout l = [] {
        auto em = [](int linha, Campo c) {
            c.linha = linha;
            return c;
        };
        Campo m = campo(122, 1, "SEXO", Regra::SeIgual);
        m.se = QStringLiteral("M");
        m.fixo = QStringLiteral("1");
        Campo f = campo(123, 1, "SEXO", Regra::SeIgual);
        f.se = QStringLiteral("F");
        f.fixo = QStringLiteral("2");
        return Layout{
            em(2, campo(16, 5, "MAT")),
            em(2, campo(24, 74, "EMPREGADO", Regra::Aparado, 70)),
            em(5, campo(23, 30, "CARGO")),
            em(5, campo(69, 15, "SB", Regra::Centavos)),
            em(7, campo(16, 6, "CBO", Regra::CboAparado)),
            em(8, campo(16, 35, "CODA")),
            em(8, campo(69, 10, "ADMISSAO", Regra::DataBarras)),
            em(11, campo(16, 1, "COD_SALARIO", Regra::Maiusculas)),
            em(12, campo(69, 10, "QTD_SAL", Regra::Digitos)),
            em(14, campo(69, 10, "DEMISSAO", Regra::DataBarras)),
            em(20, campo(16, 80, "ENDERECO", Regra::Aparado, 50)),
            em(20, campo(122, 9, "CEP")),
            em(21, campo(16, 45, "BAIRRO", Regra::Aparado, 20)),
            em(21, campo(79, 20, "CIDADE")),
            em(21, campo(129, 2, "UF")),
            em(22, m),
            em(22, f),
            em(23, campo(79, 20, "NATURALI")),
            em(23, campo(129, 2, "UFNAT")),
            em(24, campo(16, 10, "DAT_NAS", Regra::DataBarras)),
            em(25, campo(16, 35, "RACA")),
            em(26, campo(115, 16, "CIVIL", Regra::Aparado, 10)),
            em(30, campo(16, 30, "CI", Regra::Aparado, 13)),
            em(30, campo(79, 2, "CI_UF")),
            em(30, campo(121, 10, "CI_EMISSAO", Regra::DataBarras)),
            em(31, campo(16, 8, "NCTPS", Regra::Ctps)),
            em(31, campo(121, 10, "DCTPS", Regra::DataBarras)),
            em(32, campo(120, 11, "PIS", Regra::PisAparado)),
            em(32, campo(16, 14, "CPF")),
        };
    }();
    return l;
}

const QVariantMap &fixosPessoalTxt()
{
    static const QVariantMap f{{QStringLiteral("AGNO"), QStringLiteral("0")},     {QStringLiteral("CAT"), 101},
                               {QStringLiteral("ATIVO"), QStringLiteral("S")},    {QStringLiteral("DFISICO"), QStringLiteral("2")},
                               {QStringLiteral("MSIND"), QStringLiteral("N")},    {QStringLiteral("PPP_BRPDH"), QStringLiteral("N")},
                               {QStringLiteral("CAL_INSS_DIF"), QStringLiteral("N")}, {QStringLiteral("VINCULO"), QStringLiteral("10")},
                               {QStringLiteral("CAUSA"), QStringLiteral("05")},   {QStringLiteral("GI"), QStringLiteral("6")}};
    return f;
}

PessoalTxt lePessoalTxt(const QStringList &linhas)
{
    PessoalTxt r;
    auto linhaEm = [&](int i) { return i < linhas.size() ? linhas[i] : QString(); };
    static const Layout dependente{campo(1, 50, "NOME", Regra::Aparado, 40), campo(91, 10, "DT_NASC", Regra::DataBarras)};
    auto gravaDependente = [&](const QString &linha) {
        QVariantMap d = leCampos(dependente, linha);
        d.insert(QStringLiteral("TIPODEP"), QStringLiteral("11"));
        d.insert(QStringLiteral("MAT"), r.empregados.last().valores.value(QStringLiteral("MAT")));
        r.empregados.last().dependentes << d;
    };
    int i = 0;
    while (i < linhas.size()) {
        const QString t = linhas[i].trimmed();
        if (t.startsWith(QLatin1String("DADOS GERAIS"))) {
            const int h = i;
            QVariantMap v;
            for (const Campo &c : layoutPessoalTxt())
                v.insert(leCampos({c}, linhaEm(h + c.linha)));
            r.empregados << PessoalTxt::Empregado{v, {}};
            i = h + 32; // the block's last line is tested again
            if (i >= linhas.size())
                break;
            continue;
        }
        if (t.startsWith(QLatin1String("DEPENDENTES"))) {
            const int h = i;
            i = h + 3;
            if (r.empregados.isEmpty())
                continue;
            gravaDependente(linhaEm(h + 3));
            for (int k = 4; k <= 7 && h + k < linhas.size(); ++k) {
                i = h + k + 1;
                if (emBranco(trecho(linhas[h + k], 1, 50)))
                    break;
                gravaDependente(linhas[h + k]);
            }
            continue;
        }
        ++i;
    }
    return r;
}

const QList<CodigoFolha> &codigosFolha()
{
    using R = Referencia;
    using Q = Quantidade;
    const QString s13 = QStringLiteral("13ºSAL");
    static const QList<CodigoFolha> m{
        {"0001", "100", "M", R::Numero, {}, {}, "100", Q::Valor, "S"},
        {"0002", "100", "R", R::NumeroMais, " d", {}, {}, Q::Valor, {}},
        {"0003", "500", "M", R::NumeroMais, "%", {}, {}, Q::Valor, {}},
        {"0004", "550", "M", R::NumeroMais, "%", {}, {}, Q::Valor, {}},
        {"0005", "300", "M", R::NumeroMais, " f", {}, {}, Q::Valor, {}},
        {"0008", "810", "M", R::Numero, {}, {}, "810", Q::Valor, "S"},
        {"0009", "253", "D", R::Texto, "50%", {}, {}, Q::Valor, {}},
        {"0011", "500", "D", R::NumeroMais, "%", s13, {}, Q::Valor, {}},
        {"0012", "793", "M", R::Numero, {}, {}, {}, Q::Valor, {}},
        {"0013", "700", "M", R::Numero, {}, {}, {}, Q::Valor, {}},
        {"0019", "410", "M", R::Numero, {}, {}, {}, Q::Valor, {}},
        {"0022", "144", "M", R::NumeroMais, "%", {}, {}, Q::Valor, {}},
        {"0023", "760", "M", R::Numero, {}, {}, "760", Q::Valor, "S"},
        {"0024", "180", "R", R::Nenhuma, {}, {}, {}, Q::Valor, {}},
        {"0025", "181", "R", R::Nenhuma, {}, {}, {}, Q::Valor, {}},
        {"0035", "650", "D", R::Texto, "50%", {}, {}, Q::Valor, {}},
        {"0041", "160", "F", R::Nenhuma, {}, "30 d", {}, Q::Valor, {}},
        {"0048", "256", "R", R::Nenhuma, {}, "100%", {}, Q::Valor, {}},
        {"0055", "123", "M", R::Numero, {}, {}, "123", Q::Referencia, "N"},
        {"0063", "190", "R", R::Texto, "1/3", {}, {}, Q::Valor, {}},
        {"0069", "140", "M", R::NumeroMais, "%", {}, {}, Q::Valor, {}},
        {"0070", "809", "M", R::Numero, {}, {}, "809", Q::Valor, "S"},
        {"0073", "350", {}, R::NumeroMais, "%", "DO MES", {}, Q::Valor, {}},
        {"0076", "160", "F", R::Texto, "1/3", {}, {}, Q::Valor, {}},
        {"0082", "500", "F", R::NumeroMais, "%", "Ferias", {}, Q::Valor, {}},
        {"0091", "500", "R", R::NumeroMais, "%", QStringLiteral("13ºSal"), {}, Q::Valor, {}},
        {"0102", "250", "D", R::Texto, "100%", {}, {}, Q::Valor, {}},
        {"0103", "500", "D", R::NumeroMais, "%", s13, {}, Q::Valor, {}},
        {"0105", "121", "M", R::Numero, {}, {}, "121", Q::Referencia, "N"},
        {"0106", "120", "M", R::Numero, {}, {}, "120", Q::Referencia, "N"},
        {"0107", "124", "M", R::Numero, {}, {}, "124", Q::Referencia, "N"},
        {"0108", "124", "M", R::Numero, {}, {}, "124", Q::Referencia, "N"},
        {"0109", "124", "M", R::Numero, {}, {}, "124", Q::Referencia, "N"},
        {"0110", "125", "M", R::Numero, {}, {}, "125", Q::Referencia, "N"},
        {"0111", "134", "M", R::Numero, {}, {}, "134", Q::Referencia, "N"},
        {"0112", "128", "M", R::Numero, {}, {}, "128", Q::Referencia, "N"},
        {"0113", "138", "M", R::Numero, {}, {}, {}, Q::Valor, {}},
        {"0115", "770", "M", R::Numero, {}, {}, {}, Q::Valor, {}},
        {"0133", "350", {}, R::NumeroMais, "%", s13, {}, Q::Valor, {}},
        {"0140", "850", "R", R::Texto, "30 d", {}, {}, Q::Valor, {}},
        {"0146", "148", "M", R::Texto, "M ANT", {}, {}, Q::Valor, {}},
        {"0161", "148", "M", R::Numero, {}, {}, {}, Q::Valor, {}},
        {"0220", "124", "D", R::Numero, {}, {}, {}, Q::Valor, {}},
        {"0374", "251", "D", R::Numero, {}, {}, {}, Q::Valor, {}},
    };
    return m;
}

const CodigoFolha *codigoFolha(const QString &antigo)
{
    for (const CodigoFolha &c : codigosFolha())
        if (c.antigo == antigo)
            return &c;
    return nullptr;
}

QList<int> posicoesDosItens(const QString &linha)
{
    QList<int> r;
    for (int p = 17;; p += 52) {
        r << p;
        if (trecho(linha, p + 52, 4) == QLatin1String("/FIM") || p + 52 > 50000)
            break;
    }
    return r;
}

ItemFicha leItemFicha(const QString &linha, int posicao)
{
    ItemFicha r;
    const CodigoFolha *c = codigoFolha(trecho(linha, posicao + 8, 4));
    if (!c)
        return r;
    const QString refTexto = trecho(linha, posicao + 14, 15);
    const QDate data = dataAmd(trecho(linha, posicao, 8));
    const double valor = numeroComPonto(trecho(linha, posicao + 29, 15));
    QVariant referencia;
    switch (c->referencia) {
    case Referencia::Numero:
    case Referencia::NumeroMais: {
        const double ref = numeroComPonto(refTexto);
        QString t = ref > 0 ? FloatToStr(ref).left(5) : QString();
        if (c->referencia == Referencia::NumeroMais)
            t = (t.trimmed() + c->texto).left(5);
        if (!t.isEmpty())
            referencia = t;
        break;
    }
    case Referencia::Texto:
        referencia = c->texto;
        break;
    case Referencia::Nenhuma:
        break;
    }
    r.provento = {{QStringLiteral("MAT"), trecho(linha, 4, 5)},
                  {QStringLiteral("DATAP"), dia(data)},
                  {QStringLiteral("VALOR"), valor},
                  {QStringLiteral("CODCH"), c->codch},
                  {QStringLiteral("TIPO"), c->tipo.isEmpty() ? QVariant() : QVariant(c->tipo)}};
    if (referencia.isValid())
        r.provento.insert(QStringLiteral("REFERENCIA"), referencia);
    if (!c->comp.isEmpty())
        r.provento.insert(QStringLiteral("COMP"), c->comp);
    if (!c->codchMov.isEmpty())
        r.movimentacao = {{QStringLiteral("MAT"), trecho(linha, 4, 5)},
                          {QStringLiteral("DATAM"), dia(data)},
                          {QStringLiteral("CODCH"), c->codchMov},
                          {QStringLiteral("FIXO"), c->fixo},
                          {QStringLiteral("QTD"), c->qtd == Quantidade::Valor ? valor : numeroComPonto(refTexto)}};
    return r;
}

QList<QVariantMap> feriasDaLinha(const QString &linha)
{
    QList<QVariantMap> r;
    QSet<QDate> inicios;
    static const QStringList colunas{QStringLiteral("PFI"), QStringLiteral("PFF"), QStringLiteral("DFI"), QStringLiteral("DFF")};
    for (int k = 0; k < 11; ++k) {
        const int p = 652 + 104 * k;
        bool completo = true;
        for (int i = 0; i < 4; ++i)
            completo = completo && trecho(linha, p + 8 * i, 8).trimmed().size() == 8;
        if (!completo)
            continue;
        QVariantMap f{{QStringLiteral("MAT"), trecho(linha, 4, 5)}};
        for (int i = 0; i < 4; ++i)
            f.insert(colunas[i], dia(dataDma(trecho(linha, p + 8 * i, 8))));
        const QDate dfi = f.value(QStringLiteral("DFI")).toDateTime().date();
        if (inicios.contains(dfi))
            continue;
        inicios.insert(dfi);
        r << f;
    }
    return r;
}

QList<QVariantMap> dependentesDaLinha(const QString &linha)
{
    QList<QVariantMap> r;
    QSet<QString> nomes;
    for (int k = 0; k < 24; ++k) {
        const int p = 119 + 218 * k;
        const QString nome = trecho(linha, p, 45).trimmed().left(40);
        if (nome.isEmpty() || nomes.contains(nome))
            continue;
        QVariantMap d{{QStringLiteral("MAT"), trecho(linha, 4, 5)},
                      {QStringLiteral("NOME"), nome},
                      {QStringLiteral("TIPODEP"), QStringLiteral("11")}};
        if (!emBranco(trecho(linha, p + 45, 2)))
            d.insert(QStringLiteral("DT_NASC"), dia(dataDma(trecho(linha, p + 45, 8))));
        nomes.insert(nome);
        r << d;
    }
    return r;
}

// ---------------------------------------------------------------------------

namespace {

// Row by row, so the data module's hooks log each deleted row.
void esvazia(Dataset *ds)
{
    while (!ds->isEmpty()) {
        ds->first();
        ds->remove();
    }
}

void gravaLinhaDos(Dataset *ds, const QVariantMap &valores)
{
    ds->append();
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        ds->setValue(it.key(), it.value());
    ds->post();
}

QString mensagemDe(const std::exception &e)
{
    if (const auto *db = dynamic_cast<const DbError *>(&e))
        return db->message();
    return QString::fromUtf8(e.what());
}

} // namespace

QVariant ImportacaoDos::empresa() const
{
    return m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
}

void ImportacaoDos::gauge(int v)
{
    if (onGauge)
        onGauge(v);
}

void ImportacaoDos::sucesso()
{
    gauge(0);
    dialogs().message(MessageKind::Information, Sucesso);
}

void ImportacaoDos::falhaNaLinha(int n, const QString &erro)
{
    gauge(0);
    dialogs().message(MessageKind::Error, erro + QStringLiteral("\rLinha ") + QString::number(n));
}

bool ImportacaoDos::leArquivo(const QString &arquivo, QStringList &linhas)
{
    std::optional<QStringList> l = linhasDoArquivo(arquivo);
    if (!l)
        return false;
    linhas = std::move(*l);
    return true;
}

bool ImportacaoDos::porLinha(const QStringList &linhas, const std::function<void(const QString &)> &trata)
{
    for (int i = 0; i < linhas.size(); ++i) {
        gauge(int(qint64(i) * 100 / linhas.size()));
        try {
            m_dm.holdLog();
            kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_DOS_LINHA"), [&] {
                trata(linhas[i]);
                m_dm.writeHeldLog();
            });
        } catch (const std::exception &e) {
            m_dm.dropHeldLog();
            falhaNaLinha(i + 1, mensagemDe(e));
            return false;
        }
        m_dm.Tran_Main->commitRetaining();
    }
    sucesso();
    return true;
}

bool ImportacaoDos::pessoal01(const QString &arquivo)
{
    QStringList linhas;
    if (!leArquivo(arquivo, linhas))
        return false;
    // Every line is read before anything of the register is touched.
    struct Lido
    {
        QVariantMap empregado;
        QVariantMap afastamento;
    };
    QList<Lido> lidos;
    for (int i = 0; i < linhas.size(); ++i) {
        try {
            Lido l{leCampos(layoutPessoal01(), linhas[i]), {}};
            if (temAfastamento(linhas[i]))
                l.afastamento = leCampos(layoutAfastamento01(), linhas[i]);
            lidos << l;
        } catch (const std::exception &e) {
            falhaNaLinha(i + 1, mensagemDe(e));
            return false;
        }
    }
    const QVariant emp = empresa();
    int n = 0;
    try {
        m_dm.holdLog();
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_DOS_PESSOAL"), [&] {
            kx::data::reabre(m_dm.PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = :emp order by MAT"),
                                              {{QStringLiteral("emp"), emp}}});
            esvazia(m_dm.PS_Folha);
            Query q(m_dm.DB_Main, m_dm.Tran_Main);
            q.setSql(QStringLiteral("delete from P_AFASTAMENTO where COD_EMP = :emp"));
            q.setParam(QStringLiteral("emp"), emp);
            q.exec();
            kx::data::reabre(m_dm.PS_Afast, {QStringLiteral("select * from P_AFASTAMENTO where COD_EMP = :emp"),
                                             {{QStringLiteral("emp"), emp}}});
            for (n = 0; n < lidos.size(); ++n) {
                gauge(int(qint64(n) * 100 / lidos.size()));
                if (!lidos[n].afastamento.isEmpty())
                    gravaLinhaDos(m_dm.PS_Afast, lidos[n].afastamento);
                QVariantMap e = fixosPessoal01();
                e.insert(lidos[n].empregado);
                gravaLinhaDos(m_dm.PS_Folha, e);
            }
            m_dm.writeHeldLog();
        });
    } catch (const std::exception &e) {
        m_dm.dropHeldLog();
        kx::data::reabre(m_dm.PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = :emp order by MAT"),
                                          {{QStringLiteral("emp"), emp}}});
        falhaNaLinha(n + 1, mensagemDe(e));
        return false;
    }
    m_dm.Tran_Main->commitRetaining();
    sucesso();
    return true;
}

namespace {

// The code of the row whose description is exactly the text; nothing when none is.
QVariant codigoDaDescricao(TDM &dm, const QString &tabela, const QString &coluna, const QVariant &descricao)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select first 1 ") + coluna + QStringLiteral(" from ") + tabela
             + QStringLiteral(" where DESCRICAO = :d order by ") + coluna);
    q.setParam(QStringLiteral("d"), descricao);
    q.open();
    return q.eof() ? QVariant() : q.value(0);
}

} // namespace

bool ImportacaoDos::pessoalTxt(const QString &arquivo)
{
    QStringList linhas;
    if (!leArquivo(arquivo, linhas))
        return false;
    PessoalTxt lido;
    try {
        lido = lePessoalTxt(linhas);
    } catch (const std::exception &e) {
        gauge(0);
        dialogs().message(MessageKind::Error, mensagemDe(e));
        return false;
    }
    const QVariant emp = empresa();
    int n = 0;
    const kx::data::ConsultaSql daEmpresa{QStringLiteral("select * from P_FOLHA where COD_EMP = :emp order by MAT"),
                                          {{QStringLiteral("emp"), emp}}};
    try {
        m_dm.holdLog();
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_DOS_PESSOAL_TXT"), [&] {
            kx::data::reabre(m_dm.PS_Depe, {QStringLiteral("select * from P_DEPENDENTE where COD_EMP = :emp"),
                                            {{QStringLiteral("emp"), emp}}});
            esvazia(m_dm.PS_Depe);
            kx::data::reabre(m_dm.PS_Folha, daEmpresa);
            esvazia(m_dm.PS_Folha);
            for (n = 0; n < lido.empregados.size(); ++n) {
                gauge(int(qint64(n) * 100 / lido.empregados.size()));
                QVariantMap e = fixosPessoalTxt();
                e.insert(lido.empregados[n].valores);
                for (const auto &[coluna, tabela, codigo] :
                     {std::tuple{QStringLiteral("CODA"), QStringLiteral("T_CODA"), QStringLiteral("COD_CODA")},
                      std::tuple{QStringLiteral("RACA"), QStringLiteral("T_RACA"), QStringLiteral("COD_RACA")}}) {
                    const QVariant c = codigoDaDescricao(m_dm, tabela, codigo, e.value(coluna));
                    if (c.isValid())
                        e.insert(coluna, c);
                    else
                        e.remove(coluna);
                }
                const QVariant cargo = e.value(QStringLiteral("CARGO"));
                if (cargo.isValid()) {
                    kx::data::reabre(m_dm.PS_Cargo, {QStringLiteral("select * from P_CARGO where CARGO = :c"),
                                                     {{QStringLiteral("c"), cargo}}});
                    if (m_dm.PS_Cargo->isEmpty())
                        gravaLinhaDos(m_dm.PS_Cargo, {{QStringLiteral("CARGO"), cargo},
                                                      {QStringLiteral("CBO"), e.value(QStringLiteral("CBO"))}});
                }
                gravaLinhaDos(m_dm.PS_Folha, e);
                for (const QVariantMap &d : lido.empregados[n].dependentes)
                    gravaLinhaDos(m_dm.PS_Depe, d);
            }
            m_dm.writeHeldLog();
        });
    } catch (const std::exception &e) {
        m_dm.dropHeldLog();
        kx::data::reabre(m_dm.PS_Folha, daEmpresa);
        dialogs().message(MessageKind::Error, mensagemDe(e) + QStringLiteral("\rEmpregado ") + QString::number(n + 1));
        gauge(0);
        return false;
    }
    m_dm.Tran_Main->commitRetaining();
    sucesso();
    return true;
}

bool ImportacaoDos::fichaFin04(const QString &arquivo, const QDate &inicio, const QDate &fim)
{
    QStringList linhas;
    if (!leArquivo(arquivo, linhas))
        return false;
    const QVariant emp = empresa();
    const QVariantMap periodo{{QStringLiteral("emp"), emp},
                              {QStringLiteral("ini"), dia(inicio)},
                              {QStringLiteral("fim"), dia(fim)}};
    kx::data::reabre(m_dm.PS_Prov, {QStringLiteral("select * from P_PROVENTOS where COD_EMP = :emp "
                                                   "and DATAP between :ini and :fim"),
                                    periodo});
    kx::data::reabre(m_dm.PS_Mov, {QStringLiteral("select * from P_MOVIMENTACAO where COD_EMP = :emp "
                                                  "and DATAM between :ini and :fim"),
                                   periodo});
    const QString pergunta = QStringLiteral(" não está vazio. Deseja eliminar os registros para permitir a importação ? ");
    for (Dataset *ds : {m_dm.PS_Prov, m_dm.PS_Mov}) {
        const QString nome = ds == m_dm.PS_Prov ? QStringLiteral("PROVENTOS") : QStringLiteral("MOVIMENTAÇÃO");
        if (!dialogs().confirm(QStringLiteral("O arquivo ") + nome + pergunta))
            continue;
        try {
            m_dm.holdLog();
            kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_DOS_FICHA"), [&] {
                esvazia(ds);
                m_dm.writeHeldLog();
            });
        } catch (const std::exception &e) {
            m_dm.dropHeldLog();
            dialogs().message(MessageKind::Error, mensagemDe(e));
            return false;
        }
        m_dm.Tran_Main->commitRetaining();
    }
    const bool ok = porLinha(linhas, [&](const QString &linha) {
        for (int p : posicoesDosItens(linha)) {
            const ItemFicha item = leItemFicha(linha, p);
            if (!item.provento.isEmpty())
                gravaLinhaDos(m_dm.PS_Prov, item.provento);
            if (!item.movimentacao.isEmpty())
                gravaLinhaDos(m_dm.PS_Mov, item.movimentacao);
        }
    });
    m_dm.PS_Prov->close();
    m_dm.PS_Mov->close();
    return ok;
}

bool ImportacaoDos::ferias03(const QString &arquivo)
{
    return substituiPorEmpregado(arquivo, m_dm.PS_Ferias, &feriasDaLinha);
}

bool ImportacaoDos::dependentes02(const QString &arquivo)
{
    return substituiPorEmpregado(arquivo, m_dm.PS_Depe, &dependentesDaLinha);
}

bool ImportacaoDos::substituiPorEmpregado(const QString &arquivo, Dataset *ds,
                                          QList<QVariantMap> (*daLinha)(const QString &))
{
    QStringList linhas;
    if (!leArquivo(arquivo, linhas))
        return false;
    const QVariant emp = empresa();
    return porLinha(linhas, [&](const QString &linha) {
        kx::data::reabre(ds, {QStringLiteral("select * from ") + ds->tableName()
                                  + QStringLiteral(" where COD_EMP = :emp and MAT = :mat"),
                              {{QStringLiteral("emp"), emp}, {QStringLiteral("mat"), trecho(linha, 4, 5)}}});
        esvazia(ds);
        for (const QVariantMap &v : daLinha(linha))
            gravaLinhaDos(ds, v);
    });
}

bool ImportacaoDos::cargos(const QString &arquivo)
{
    QStringList linhas;
    if (!leArquivo(arquivo, linhas))
        return false;
    static const Layout layout{campo(17, 20, "CARGO", Regra::Aparado, 30), campo(37, 6, "CBO", Regra::Cbo)};
    return porLinha(linhas, [&](const QString &linha) {
        const QVariantMap v = leCampos(layout, linha);
        kx::data::reabre(m_dm.PS_Cargo, {QStringLiteral("select * from P_CARGO where CARGO = :c"),
                                         {{QStringLiteral("c"), v.value(QStringLiteral("CARGO"))}}});
        if (m_dm.PS_Cargo->isEmpty())
            gravaLinhaDos(m_dm.PS_Cargo, v);
    });
}

bool ImportacaoDos::cargoPessoal(const QString &arquivo)
{
    QStringList linhas;
    if (!leArquivo(arquivo, linhas))
        return false;
    static const Layout layout{campo(17, 44, "EMPREGADO"), campo(62, 19, "CARGO", Regra::Aparado, 50),
                               campo(92, 6, "CBO", Regra::Cbo)};
    const QVariant emp = empresa();
    return porLinha(linhas, [&](const QString &linha) {
        const QVariantMap v = leCampos(layout, linha);
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select first 1 MAT from P_FOLHA where COD_EMP = :emp and EMPREGADO = :nome order by MAT"));
        q.setParam(QStringLiteral("emp"), emp);
        q.setParam(QStringLiteral("nome"), v.value(QStringLiteral("EMPREGADO")));
        q.open();
        if (q.eof())
            return;
        const QVariant mat = q.value(0);
        q.close();
        Query u(m_dm.DB_Main, m_dm.Tran_Main);
        u.setSql(QStringLiteral("update P_FOLHA set CARGO = :cargo, CBO = :cbo where COD_EMP = :emp and MAT = :mat"));
        u.setParam(QStringLiteral("cargo"), v.value(QStringLiteral("CARGO")));
        u.setParam(QStringLiteral("cbo"), v.value(QStringLiteral("CBO")));
        u.setParam(QStringLiteral("emp"), emp);
        u.setParam(QStringLiteral("mat"), mat);
        u.exec();
    });
}

} // namespace kx::backup::dos
