#include "taxes/LoteNisPis.h"

#include "common/TextRoutines.h"

#include <stdexcept>

namespace kx::taxes::nispis {

using kx::arquivo::Campo;
using kx::arquivo::Formato;
using kx::arquivo::Layout;

namespace {

const QString NisZeros = QStringLiteral("00000000000");
const QString NisNoves = QStringLiteral("99999999999");
const QString Regua = QString(51, QLatin1Char('-'));

QString semBrancos(const QString &texto) { return texto.trimmed(); }

// What the worker's records need besides the row itself.
struct Trabalhador
{
    const LinhaTrabalhador &linha;
    const DadosLote &dados;
    std::optional<QString> codMunicipio;
    QStringList &erros;

    QString col(const char *nome) const { return textoColuna(linha, QLatin1String(nome)); }
    bool preenchido(const char *nome) const { return !semBrancos(col(nome)).isEmpty(); }
    void erro(const QString &mensagem) const
    {
        erros << QStringLiteral("  Empresa: ") + linha.razaoSocial << QStringLiteral("Empregado: ") + col("EMPREGADO")
              << QStringLiteral("     Erro: ") + mensagem << Regua;
    }
};

using Valor = std::optional<QString>; // nothing: the record is left out

QString zeros(const QString &texto, int n) { return StrZero(PreparaSefip(texto), n); }

Valor seNaoBranco(const Trabalhador &t, const char *nome, int zerosAte = 0)
{
    if (!t.preenchido(nome))
        return std::nullopt;
    return zerosAte ? zeros(t.col(nome), zerosAte) : t.col(nome);
}

bool identidadeCompleta(const Trabalhador &t)
{
    return t.preenchido("CI") && t.preenchido("CI_UF") && t.preenchido("CI_EMISSAO") && t.preenchido("CI_EMISSOR");
}

Valor raca(const Trabalhador &t)
{
    static const QHash<QString, QString> tabela = {
        {QStringLiteral("2"), QStringLiteral("01")}, {QStringLiteral("4"), QStringLiteral("02")},
        {QStringLiteral("8"), QStringLiteral("03")}, {QStringLiteral("6"), QStringLiteral("04")},
        {QStringLiteral("1"), QStringLiteral("05")}};
    const QString r = semBrancos(t.col("RACA"));
    if (r.isEmpty())
        return std::nullopt;
    if (!tabela.contains(r)) {
        // A record without its value is refused by the bank: leave it out and
        // have the register corrected.
        t.erro(QStringLiteral("RAÇA/COR fora da tabela (%1)!!!").arg(r));
        return std::nullopt;
    }
    return tabela.value(r);
}

Valor instrucao(const Trabalhador &t)
{
    const QString gi = semBrancos(t.col("GI"));
    if (gi.isEmpty())
        return std::nullopt;
    if (gi.size() == 1 && gi.at(0) >= QLatin1Char('1') && gi.at(0) <= QLatin1Char('9'))
        return QStringLiteral("0") + gi;
    if (gi == QLatin1String("10"))
        return QStringLiteral("11");
    if (gi == QLatin1String("11"))
        return QStringLiteral("12");
    return QStringLiteral("00");
}

Valor estadoCivil(const Trabalhador &t)
{
    static const QHash<QString, QString> tabela = {{QStringLiteral("SOL"), QStringLiteral("01")},
                                                   {QStringLiteral("CAS"), QStringLiteral("02")},
                                                   {QStringLiteral("DIV"), QStringLiteral("03")},
                                                   {QStringLiteral("VIU"), QStringLiteral("05")}};
    const QString c = semBrancos(t.col("CIVIL"));
    if (c.isEmpty())
        return std::nullopt;
    const auto it = tabela.constFind(c.left(3).toUpper());
    if (it == tabela.constEnd()) {
        t.erro(QStringLiteral("ESTADO CIVIL fora da tabela (%1)!!!").arg(c));
        return std::nullopt;
    }
    return *it;
}

struct ItemTrabalhador
{
    const char *campo;
    const char *sub;
    std::function<Valor(const Trabalhador &)> valor;
};

Valor fixo(const char *texto) { return QString::fromLatin1(texto); }

// The records of a worker, in file order; the items are numbered as they
// are written, so a record left out closes the numbering up.
const std::vector<ItemTrabalhador> &itensTrabalhador()
{
    static const std::vector<ItemTrabalhador> itens = {
        {"0902", "00", [](const Trabalhador &) { return fixo("I"); }},
        {"0418", "00",
         [](const Trabalhador &t) -> Valor {
             if (PreparaSefip(t.dados.nisResponsavel).size() != 11)
                 return std::nullopt;
             return t.dados.nisResponsavel;
         }},
        {"0419", "00",
         [](const Trabalhador &t) -> Valor {
             if (PreparaSefip(t.dados.cpfResponsavel).isEmpty())
                 return std::nullopt;
             return t.dados.cpfResponsavel;
         }},
        {"0195", "00", [](const Trabalhador &t) -> Valor { return t.col("EMPREGADO"); }},
        {"0197", "00", [](const Trabalhador &t) -> Valor { return t.col("DAT_NAS"); }},
        {"0200", "00", [](const Trabalhador &t) -> Valor { return t.col("MAE"); }},
        {"0199", "00", [](const Trabalhador &t) -> Valor { return t.col("PAI"); }},
        {"0390", "00", [](const Trabalhador &t) { return t.codMunicipio; }},
        {"0201", "00",
         [](const Trabalhador &t) -> Valor {
             if (!t.preenchido("SEXO"))
                 return std::nullopt;
             return semBrancos(t.col("SEXO")) == QLatin1String("1") ? fixo("M") : fixo("F");
         }},
        {"0206", "00", &raca},
        {"0008", "00", &instrucao},
        {"0389", "00", &estadoCivil},
        {"0386", "00", [](const Trabalhador &t) -> Valor { return QStringLiteral("00") + semBrancos(t.col("CODNAC")); }},
        {"0386", "01", [](const Trabalhador &) { return fixo("1"); }},
        {"0370", "00", [](const Trabalhador &t) -> Valor { return t.col("CPF"); }},
        {"0371", "00", [](const Trabalhador &t) { return seNaoBranco(t, "TITULO", 13); }},
        {"0371", "01", [](const Trabalhador &t) { return seNaoBranco(t, "TITULO_ZONA", 4); }},
        {"0371", "02", [](const Trabalhador &t) { return seNaoBranco(t, "TITULO_SECAO", 4); }},
        {"0372", "00", [](const Trabalhador &t) { return identidadeCompleta(t) ? Valor(t.col("CI")) : std::nullopt; }},
        {"0372", "01", [](const Trabalhador &t) { return identidadeCompleta(t) ? fixo("0") : std::nullopt; }},
        {"0372", "02", [](const Trabalhador &t) { return identidadeCompleta(t) ? Valor(t.col("CI_UF")) : std::nullopt; }},
        {"0372", "03",
         [](const Trabalhador &t) { return identidadeCompleta(t) ? Valor(t.col("CI_EMISSAO")) : std::nullopt; }},
        // The issuer's code, whatever the register holds.
        {"0372", "04", [](const Trabalhador &t) { return identidadeCompleta(t) ? fixo("10") : std::nullopt; }},
        {"0373", "00", [](const Trabalhador &t) { return seNaoBranco(t, "NCTPS", 7); }},
        {"0373", "01", [](const Trabalhador &t) { return seNaoBranco(t, "SCTPS", 5); }},
        {"0373", "02", [](const Trabalhador &t) { return seNaoBranco(t, "ECTPS"); }},
        {"0373", "03",
         [](const Trabalhador &t) {
             if (!t.preenchido("DCTPS"))
                 t.erro(QStringLiteral("Data de emissão da CTPS em branco!!!"));
             return seNaoBranco(t, "DCTPS");
         }},
        {"0391", "00",
         [](const Trabalhador &t) {
             return t.col("CODNAC") != QLatin1String("10") ? Valor(t.col("CI_EMISSAO")) : std::nullopt;
         }},
        {"0911", "00", [](const Trabalhador &t) -> Valor { return t.col("CEP"); }},
        {"0911", "01", [](const Trabalhador &) { return fixo("1"); }},
        {"0911", "02", [](const Trabalhador &) { return fixo("R"); }},
        {"0911", "03", [](const Trabalhador &t) -> Valor { return t.col("ENDERECO"); }},
        {"0911", "04", [](const Trabalhador &) { return fixo("NUM"); }},
        {"0911", "05", [](const Trabalhador &t) -> Valor { return t.col("NUMERO"); }},
        // The work card's state, not the address's: the bank reads it so.
        {"0911", "06", [](const Trabalhador &t) -> Valor { return t.col("ECTPS"); }},
        {"0911", "07",
         [](const Trabalhador &t) -> Valor {
             if (!t.preenchido("BAIRRO"))
                 t.erro(QStringLiteral("BAIRRO não preenchido!!!"));
             return t.col("BAIRRO");
         }},
        {"0911", "08", [](const Trabalhador &t) { return t.codMunicipio; }},
        {"0292", "00", [](const Trabalhador &t) -> Valor { return t.col("VINCULO"); }},
        {"0292", "01", [](const Trabalhador &t) -> Valor { return t.linha.cpfCnpj; }},
        {"0292", "02", [](const Trabalhador &t) -> Valor { return t.col("ADMISSAO"); }},
    };
    return itens;
}

// Numbers the records of the file and the items of the current group.
class Escritor
{
public:
    explicit Escritor(QStringList &registros) : m_registros(registros) {}

    void grupo(const char *grupo)
    {
        m_grupo = QString::fromLatin1(grupo);
        m_item = 0;
    }
    void escreve(const QString &campo, const QString &sub, const QString &valor, const QString &nis = NisZeros)
    {
        const kx::arquivo::Valores valores = {
            {QStringLiteral("seq"), m_registros.size() + 1},
            {QStringLiteral("nis"), nis},
            {QStringLiteral("grupo"), m_grupo},
            {QStringLiteral("item"), m_item++},
            {QStringLiteral("campo"), campo},
            {QStringLiteral("sub"), sub},
            {QStringLiteral("valor"), valorNormalizado(valor)},
        };
        const kx::arquivo::Registro r = kx::arquivo::monta(layoutRegistro(), valores, TamanhoRegistro);
        if (!r.cabe())
            throw std::logic_error(("registro do lote que não cabe: " + r.naoCabem.join(u',')).toStdString());
        m_registros << r.texto;
    }
    int registros() const { return m_registros.size(); }

private:
    QStringList &m_registros;
    QString m_grupo;
    int m_item = 0;
};

} // namespace

const Layout &layoutRegistro()
{
    static const Layout layout = {
        {1, 11, Formato::Zeros, QStringLiteral("seq")},
        {12, 18, Formato::Fixo, QStringLiteral("000000000000000001")},
        {30, 11, Formato::Esquerda, QStringLiteral("nis")},
        {41, 2, Formato::Zeros, QStringLiteral("grupo")},
        {43, 3, Formato::Zeros, QStringLiteral("item")},
        {46, 4, Formato::Zeros, QStringLiteral("campo")},
        {50, 2, Formato::Zeros, QStringLiteral("sub")},
        {52, 2, Formato::Fixo, QStringLiteral("00")},
        {54, 180, Formato::Esquerda, QStringLiteral("valor")},
        {234, 32, Formato::Brancos, QString()},
        // The bank's return carries the assigned NIS here.
        {266, 11, Formato::Fixo, QStringLiteral("00000000000")},
        {277, 4, Formato::Fixo, QStringLiteral("0000")},
    };
    return layout;
}

QString valorNormalizado(const QString &texto) { return PreparaSefip(texto).toUpper(); }

QString textoColuna(const LinhaTrabalhador &linha, const QString &coluna)
{
    const QVariant v = linha.folha.value(coluna);
    if (v.isNull())
        return QString();
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

Lote geraLote(const DadosLote &dados, const QList<LinhaTrabalhador> &linhas, const BuscaMunicipio &municipio,
              const std::function<void(int)> &progresso)
{
    if (linhas.isEmpty())
        throw std::invalid_argument("lista de empregados vazia");
    Lote lote;
    lote.erros << Regua;

    // The companies with a marked worker, in list order.
    QStringList empresas;
    for (const LinhaTrabalhador &l : linhas)
        if (l.marcado && !empresas.contains(l.cpfCnpj))
            empresas << l.cpfCnpj;
    lote.empresas = int(empresas.size());
    lote.variasEmpresas = !dados.individual && lote.empresas > 1;

    Escritor esc(lote.registros);
    esc.grupo("00");
    esc.escreve(QStringLiteral("0900"), QStringLiteral("00"), QStringLiteral("C"));
    // The header names the first company the file carries workers of.
    esc.escreve(QStringLiteral("0829"), QStringLiteral("00"), empresas.isEmpty() ? linhas.first().cpfCnpj : empresas.first());
    esc.escreve(QStringLiteral("0313"), QStringLiteral("00"), dados.razaoEscritorio);
    esc.escreve(QStringLiteral("0413"), QStringLiteral("00"), dados.retificadora ? QStringLiteral("R") : QStringLiteral("O"));
    esc.escreve(QStringLiteral("0903"), QStringLiteral("00"), dados.hoje.toString(QStringLiteral("ddMMyyyy")));
    esc.escreve(QStringLiteral("0913"), QStringLiteral("00"),
                lote.variasEmpresas ? QStringLiteral("0003") : QStringLiteral("0013"));

    int feitos = 0;
    for (qsizetype i = 0; i < linhas.size();) {
        qsizetype fim = i;
        while (fim < linhas.size() && linhas.at(fim).cpfCnpj == linhas.at(i).cpfCnpj)
            ++fim;
        const LinhaTrabalhador &primeira = linhas.at(i);
        // A company none of whose workers is marked has nothing to open.
        if (!empresas.contains(primeira.cpfCnpj)) {
            i = fim;
            continue;
        }
        const int antesDoBloco = esc.registros();
        if (lote.variasEmpresas) {
            esc.grupo("01");
            esc.escreve(QStringLiteral("0378"), QStringLiteral("00"), primeira.cpfCnpj, NisNoves);
            esc.escreve(QStringLiteral("0104"), QStringLiteral("00"), primeira.razaoSocial);
        }
        for (qsizetype k = i; k < fim; ++k) {
            const LinhaTrabalhador &l = linhas.at(k);
            if (!l.marcado)
                continue;
            const Trabalhador t{l, dados,
                                municipio ? municipio(valorNormalizado(textoColuna(l, QStringLiteral("UF"))),
                                                      valorNormalizado(textoColuna(l, QStringLiteral("CIDADE"))))
                                          : std::nullopt,
                                lote.erros};
            esc.grupo("02");
            for (const ItemTrabalhador &item : itensTrabalhador())
                if (const Valor v = item.valor(t))
                    esc.escreve(QLatin1String(item.campo), QLatin1String(item.sub), *v);
            if (progresso)
                progresso(++feitos);
        }
        if (lote.variasEmpresas) {
            const int contagem = esc.registros() - antesDoBloco;
            esc.grupo("98");
            esc.escreve(QStringLiteral("0378"), QStringLiteral("00"), primeira.cpfCnpj, NisNoves);
            esc.escreve(QStringLiteral("0912"), QStringLiteral("00"), StrZero(QString::number(contagem), 9), NisNoves);
        }
        i = fim;
    }

    esc.grupo("99");
    esc.escreve(QStringLiteral("0908"), QStringLiteral("00"), dados.nomeArquivo, NisNoves);
    if (lote.variasEmpresas)
        esc.escreve(QStringLiteral("0420"), QStringLiteral("00"), StrZero(QString::number(lote.empresas), 9), NisNoves);
    esc.escreve(QStringLiteral("0912"), QStringLiteral("00"), StrZero(QString::number(esc.registros() + 1), 9),
                NisNoves);
    return lote;
}

} // namespace kx::taxes::nispis
