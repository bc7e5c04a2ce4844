#include "fiscal/ArquivoDief.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"

#include <QSaveFile>

namespace kx::fiscal {

using kx::arquivo::Campo;
using kx::arquivo::Formato;
using kx::arquivo::Layout;
using kx::arquivo::Valores;

namespace {

// Names of the values, also what a message names when one does not fit.
const QString Inscricao = QStringLiteral("Inscrição Estadual");
const QString Referencia = QStringLiteral("Mês/ano de referência");
const QString Tipo = QStringLiteral("Tipo de documento");
const QString Debito = QStringLiteral("01-Débito do Período");
const QString OutrosDebitos = QStringLiteral("02-Outros Débitos");
const QString EstornoCreditos = QStringLiteral("03-Estorno de Créditos");
const QString DescricaoDebitos = QStringLiteral("Descrição dos outros débitos");
const QString Credito = QStringLiteral("06-Crédito do Período");
const QString OutrosCreditos = QStringLiteral("07-Outros Créditos");
const QString EstornoDebitos = QStringLiteral("08-Estorno de Débitos");
const QString DescricaoCreditos = QStringLiteral("Descrição dos outros créditos");
const QString SaldoAnterior = QStringLiteral("12-Saldo Credor do Mês Anterior");
const QString ARecolher = QStringLiteral("14-ICMS a Recolher");
const QString SaldoSeguinte = QStringLiteral("15-Saldo Credor para o Mês Seguinte");
const QString Regime = QStringLiteral("Tipo de DIA");
const QString Grupo = QStringLiteral("Grupo de CFOP");
const QString GrupoValorContabil = QStringLiteral("Valor contábil do grupo");
const QString GrupoBase = QStringLiteral("Base do ICMS do grupo");
const QString GrupoIcms = QStringLiteral("ICMS do grupo");
const QString GrupoIsentas = QStringLiteral("Isentas ou não tributadas do grupo");
const QString GrupoOutras = QStringLiteral("Outras do grupo");
const QString Registros = QStringLiteral("Quantidade de registros");
const QString RegistrosNormal = QStringLiteral("Registros do regime normal");
const QString RegistrosEstimativa = QStringLiteral("Registros do regime de estimativa");

const QString Onze = QStringLiteral("00000000000");

Campo fixo(int inicio, const QString &texto)
{
    return {inicio, int(texto.size()), Formato::Fixo, texto};
}
Campo valor(int inicio, const QString &nome)
{
    return {inicio, 11, Formato::Centavos, nome};
}
Campo brancos(int inicio, int largura)
{
    return {inicio, largura, Formato::Brancos, QString()};
}

// The three expense and stock blocks: description or blanks, then the value.
const QStringList Despesas = {QStringLiteral("Água"),
                              QStringLiteral("Energia Elétrica"),
                              QStringLiteral("Telefone"),
                              QStringLiteral("Aluguel / Condomínio"),
                              QStringLiteral("Pró-labore / honorários"),
                              QStringLiteral("Tributos Federais"),
                              QStringLiteral("Contribuições Previdenciarias"),
                              QStringLiteral("Tributos Municipais"),
                              QStringLiteral("Valor Bruto Folha Pagamento")};
const QString Od1 = QStringLiteral("Descrição OD1"), Vod1 = QStringLiteral("Valor OD1");
const QString Od2 = QStringLiteral("Descrição OD2"), Vod2 = QStringLiteral("Valor OD2");
const QStringList Estoques = {QStringLiteral("Estoque inicial do ano anterior"),
                              QStringLiteral("Estoque final do ano anterior"),
                              QStringLiteral("Estoque inicial do ano corrente"),
                              QStringLiteral("Estoque final do ano corrente")};

QString codigoGuia(int i) { return QStringLiteral("Código de receita da guia %1").arg(i + 1); }
QString vencimentoGuia(int i) { return QStringLiteral("Vencimento da guia %1").arg(i + 1); }
QString valorGuia(int i) { return QStringLiteral("Valor da guia %1").arg(i + 1); }

QList<TipoRegistroDief> monta()
{
    QList<TipoRegistroDief> tipos;
    tipos.append({QLatin1Char('1'), 22, {fixo(1, QStringLiteral("1")), fixo(2, QStringLiteral("Arquivo de carga DIEF"))}});

    tipos.append({QLatin1Char('2'), 388,
                  {fixo(1, QStringLiteral("2")), {2, 9, Formato::Inscricao, Inscricao},
                   {11, 6, Formato::Digitos, Referencia}, {17, 1, Formato::Digitos, Tipo}, valor(18, Debito),
                   valor(29, OutrosDebitos), valor(40, EstornoCreditos), {51, 30, Formato::Texto, DescricaoDebitos},
                   fixo(81, Onze), valor(92, Credito), valor(103, OutrosCreditos), valor(114, EstornoDebitos),
                   fixo(125, Onze), {136, 30, Formato::Texto, DescricaoCreditos}, fixo(166, Onze),
                   valor(177, SaldoAnterior), valor(188, ARecolher), valor(199, SaldoSeguinte),
                   fixo(210, Onze.repeated(5)), brancos(265, 30), fixo(295, Onze), brancos(306, 30), fixo(336, Onze),
                   brancos(347, 30), fixo(377, Onze), {388, 1, Formato::Digitos, Regime}}});

    Layout r3{fixo(1, QStringLiteral("3"))};
    int p = 2;
    for (const QString &d : Despesas) {
        r3.push_back(valor(p, d));
        p += 11;
    }
    for (const auto &[d, v] : {std::pair{Od1, Vod1}, std::pair{Od2, Vod2}}) {
        r3.push_back({p, 30, Formato::Texto, d});
        r3.push_back(valor(p + 30, v));
        p += 41;
    }
    for (const QString &e : Estoques) {
        r3.push_back(brancos(p, 30));
        r3.push_back(valor(p + 30, e));
        p += 41;
    }
    tipos.append({QLatin1Char('3'), 346, r3});

    Layout r4{fixo(1, QStringLiteral("4"))};
    for (int i = 0; i < 8; ++i) {
        const int b = 2 + 23 * i;
        r4.push_back({b, 4, Formato::Digitos, codigoGuia(i)});
        r4.push_back({b + 4, 8, Formato::Digitos, vencimentoGuia(i)});
        r4.push_back(valor(b + 12, valorGuia(i)));
    }
    tipos.append({QLatin1Char('4'), 185, r4});

    tipos.append({QLatin1Char('5'), 60,
                  {fixo(1, QStringLiteral("5")), {2, 4, Formato::Digitos, Grupo}, valor(6, GrupoValorContabil),
                   valor(17, GrupoBase), valor(28, GrupoIcms), valor(39, GrupoIsentas), valor(50, GrupoOutras)}});

    tipos.append({QLatin1Char('D'), 21,
                  {fixo(1, QStringLiteral("D")), {2, 5, Formato::Zeros, Registros},
                   {7, 5, Formato::Zeros, RegistrosNormal}, {12, 5, Formato::Zeros, RegistrosEstimativa},
                   fixo(17, QStringLiteral("00000"))}});
    return tipos;
}

QString registro(QChar tipo, const Valores &valores)
{
    for (const TipoRegistroDief &t : layoutDief())
        if (t.tipo == tipo) {
            const kx::arquivo::Registro r = kx::arquivo::monta(t.campos, valores, t.tamanho);
            if (!r.cabe())
                throw ValorNaoCabe(r.naoCabem.first());
            return r.texto;
        }
    throw std::logic_error("tipo de registro desconhecido");
}

// An amount as the file carries it: whole centavos, nothing below zero.
double centavosDief(double v)
{
    return v > 0 ? RoundHalfEven(v, 2) : 0.0;
}

double coluna(const DadosDief &d, const QString &nome)
{
    const QVariant v = d.rap.value(nome);
    return v.isNull() ? 0.0 : v.toDouble();
}

double positivos(const DadosDief &d, const QString &prefixo)
{
    return somaPositivos(d.rap, prefixo);
}

QString primeiraDescricao(const DadosDief &d, const QString &prefixo)
{
    for (int i = 1; i <= 3; ++i) {
        const QString t = d.rap.value(prefixo + QString::number(i)).toString().trimmed();
        if (!t.isEmpty())
            return t;
    }
    return QString();
}

} // namespace

const QList<TipoRegistroDief> &layoutDief()
{
    static const QList<TipoRegistroDief> tipos = monta();
    return tipos;
}

double somaPositivos(const QHash<QString, QVariant> &rap, const QString &prefixo)
{
    double soma = 0;
    for (int i = 1; i <= 3; ++i) {
        const QVariant v = rap.value(prefixo + QString::number(i));
        soma += centavosDief(v.isNull() ? 0.0 : v.toDouble());
    }
    return soma;
}

ValorNaoCabe::ValorNaoCabe(const QString &c)
    : std::runtime_error(("O valor de " + c + " não cabe no arquivo da DIEF.").toStdString()), campo(c)
{
}

QString valorResumo(double valor)
{
    if (!(valor > 0))
        return QStringLiteral("          0,00");
    return AlinhaDir(FormatFloat(QStringLiteral("#,##0.00"), valor).left(14), 14);
}

ArquivoDief geraDief(const DadosDief &d)
{
    ArquivoDief a;
    const bool normal = d.modo == 1;
    const auto soNormal = [normal](double v) { return normal ? v : 0.0; };

    a.registros << registro(QLatin1Char('1'), {});

    const QString ie = PreparaSefip(d.inscricaoEstadual.trimmed());
    Valores r2;
    r2.insert(Inscricao, d.inscricaoEstadual);
    r2.insert(Referencia, d.datai.mid(3, 2) + d.datai.mid(6, 4));
    r2.insert(Tipo, QString::number(d.tipoDocumento + 1));
    r2.insert(Debito, centavosDief(coluna(d, QStringLiteral("DEB"))));
    r2.insert(OutrosDebitos, soNormal(positivos(d, QStringLiteral("DEBITO_VOD"))));
    r2.insert(EstornoCreditos, soNormal(positivos(d, QStringLiteral("DEBITO_VEC"))));
    r2.insert(DescricaoDebitos, normal ? primeiraDescricao(d, QStringLiteral("DEBITO_DOD")) : QString());
    r2.insert(Credito, soNormal(centavosDief(coluna(d, QStringLiteral("CRED")))));
    r2.insert(OutrosCreditos, soNormal(positivos(d, QStringLiteral("CREDITO_VOC"))));
    r2.insert(EstornoDebitos, soNormal(positivos(d, QStringLiteral("CREDITO_VED"))));
    r2.insert(DescricaoCreditos, normal ? primeiraDescricao(d, QStringLiteral("CREDITO_DOC")) : QString());
    r2.insert(SaldoAnterior, soNormal(centavosDief(coluna(d, QStringLiteral("SCPA")))));
    r2.insert(ARecolher, centavosDief(coluna(d, QStringLiteral("IREC"))));
    r2.insert(SaldoSeguinte, soNormal(centavosDief(coluna(d, QStringLiteral("SCRED")))));
    r2.insert(Regime, QString::number(d.regime));
    a.registros << registro(QLatin1Char('2'), r2);

    Valores r3;
    const double despesas[] = {d.agua,        d.luz,     d.fone,
                               d.aluguel,     d.proLabore, d.tributosFederais,
                               d.previdencia, d.tributosMunicipais, d.folha};
    for (int i = 0; i < Despesas.size(); ++i)
        r3.insert(Despesas.at(i), centavosDief(despesas[i]));
    const bool comOd1 = !d.od1.trimmed().isEmpty(), comOd2 = !d.od2.trimmed().isEmpty();
    r3.insert(Od1, d.od1);
    r3.insert(Vod1, comOd1 ? centavosDief(d.vod1) : 0.0);
    r3.insert(Od2, d.od2);
    r3.insert(Vod2, comOd2 ? centavosDief(d.vod2) : 0.0);
    const double estoques[] = {d.estoqueIniAnterior, d.estoqueFimAnterior, d.estoqueIniCorrente, d.estoqueFimCorrente};
    for (int i = 0; i < Estoques.size(); ++i)
        r3.insert(Estoques.at(i), centavosDief(estoques[i]));
    a.registros << registro(QLatin1Char('3'), r3);

    Valores r4;
    for (int i = 0; i < 8; ++i) {
        const bool paga = d.valor[i] > 0;
        r4.insert(codigoGuia(i), paga ? d.codigoReceita : QString());
        r4.insert(vencimentoGuia(i), paga ? d.vencimento[i] : QString());
        r4.insert(valorGuia(i), centavosDief(d.valor[i]));
    }
    a.registros << registro(QLatin1Char('4'), r4);

    a.resumo << QString() << QStringLiteral("   RESUMO DIEF") << QString()
             << QStringLiteral("   Razão Social: ") + d.razaoSocial.trimmed() << QString()
             << QStringLiteral("   Número da Inscrição Estadual do Contribuinte: ") +
                    (ie.isEmpty() ? QStringLiteral("ISENTO   ") : d.inscricaoEstadual.trimmed())
             << QString() << QStringLiteral("   Mês/ano de Referência: ") + d.datai << QString()
             << QStringLiteral("   01-Débito do Período..: ") + valorResumo(r2.value(Debito).toDouble())
             << QStringLiteral("   02-Outros Débitos.....: ") + valorResumo(r2.value(OutrosDebitos).toDouble())
             << QStringLiteral("   03-Estorno de Créditos: ") + valorResumo(r2.value(EstornoCreditos).toDouble())
             << QString()
             << QStringLiteral("   06-Crédito do Período.: ") + valorResumo(r2.value(Credito).toDouble())
             << QStringLiteral("   07-Outros Créditos....: ") + valorResumo(r2.value(OutrosCreditos).toDouble())
             << QStringLiteral("   08-Estorno de Débitos.: ") + valorResumo(r2.value(EstornoDebitos).toDouble())
             << QString()
             << QStringLiteral("   12-Saldo Credor do Mês Anterior....: ") + valorResumo(r2.value(SaldoAnterior).toDouble())
             << QStringLiteral("   14-ICMS a Recolher.................: ") + valorResumo(r2.value(ARecolher).toDouble())
             << QStringLiteral("   15-Saldo Credor para o Mês Seguinte: ") + valorResumo(r2.value(SaldoSeguinte).toDouble())
             << QString();

    for (const QList<SomaCfop> *lista : {&d.entradas, &d.saidas})
        for (const SomaCfop &g : *lista) {
            const double v[] = {centavosDief(g.valorContabil), centavosDief(g.base), centavosDief(g.icms), centavosDief(g.isentas),
                                centavosDief(g.outras)};
            if (!(v[0] > 0 || v[1] > 0 || v[2] > 0 || v[3] > 0 || v[4] > 0))
                continue;
            a.registros << registro(QLatin1Char('5'), {{Grupo, g.codigo},
                                                       {GrupoValorContabil, v[0]},
                                                       {GrupoBase, v[1]},
                                                       {GrupoIcms, v[2]},
                                                       {GrupoIsentas, v[3]},
                                                       {GrupoOutras, v[4]}});
            QString linha = QStringLiteral("   ") + g.codigo.left(1) + QLatin1Char('.') + g.codigo.mid(1);
            for (double x : v)
                linha += QStringLiteral("  ") + valorResumo(x);
            a.resumo << linha;
        }

    const QString n = QString::number(a.registros.size());
    a.registros << registro(QLatin1Char('D'), {{Registros, d.modo == 1 || d.modo == 2 ? n : QStringLiteral("0")},
                                               {RegistrosNormal, d.modo == 1 ? n : QStringLiteral("0")},
                                               {RegistrosEstimativa, d.modo == 2 ? n : QStringLiteral("0")}});
    return a;
}

namespace {

void grava(const QString &nome, const QStringList &linhas, bool quebraNoUltimo)
{
    const QString path = kx::sys::programFile(nome);
    QSaveFile f(path);
    QByteArray texto;
    for (int i = 0; i < linhas.size(); ++i)
        texto += kx::win1252::encode(linhas.at(i)) +
                 (quebraNoUltimo || i + 1 < linhas.size() ? QByteArray("\r\n") : QByteArray());
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
        throw EInOutError(("Não foi possível gravar " + path).toStdString());
}

} // namespace

void gravaDief(const ArquivoDief &arquivo)
{
    grava(QStringLiteral("Editor3.txt"), arquivo.resumo, true);
    grava(QStringLiteral("Editor.txt"), arquivo.registros, false);
}

} // namespace kx::fiscal
