#include "fiscal/EfdBlocoC.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "fiscal/EfdDocumentos.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

using kx::sped::Campo;
using kx::sped::Forma;
using kx::sped::Registro;
using kx::sped::Valores;

namespace kx::fiscal::efd {

namespace {

const QString Zero = QStringLiteral("0,00");

const Registro RC001 = registro("C001", {"IND_MOV"});
const Registro RC100 =
    registro("C100", {"IND_OPER", "IND_EMIT", "COD_PART", "COD_MOD", "COD_SIT", "SER", "NUM_DOC", "CHV_NFE", "DT_DOC",
                      "DT_E_S", "VL_DOC", "IND_PGTO", "VL_DESC", "VL_ABAT_NT", "VL_MERC", "IND_FRT", "VL_FRT", "VL_SEG",
                      "VL_OUT_DA", "VL_BC_ICMS", "VL_ICMS", "VL_BC_ICMS_ST", "VL_ICMS_ST", "VL_IPI", "VL_PIS",
                      "VL_COFINS", "VL_PIS_ST", "VL_COFINS_ST"});
const Registro RC170 = [] {
    // ST, PIS and COFINS, the account and the complement are never filled.
    Registro r = registro("C170", {"NUM_ITEM", "COD_ITEM", "", "QTD", "UNID", "VL_ITEM", "VL_DESC", "IND_MOV",
                                   "CST_ICMS", "CFOP", "COD_NAT", "VL_BC_ICMS", "ALIQ_ICMS", "VL_ICMS", "", "", "",
                                   "IND_APUR", "CST_IPI", "", "VL_BC_IPI", "ALIQ_IPI", "VL_IPI", "", "", "", "", "", "",
                                   "", "", "", "", "", "", ""});
    // The layout has VL_ABAT_NT since 2019.
    r.campos.push_back({QString(), Forma::Literal, [](const Valores &v) { return v.contains(QStringLiteral("2019")); }});
    return r;
}();
const Registro RC190 = registro("C190", {"CST_ICMS", "CFOP", "ALIQ_ICMS", "VL_OPR", "VL_BC_ICMS", "VL_ICMS",
                                         "VL_BC_ICMS_ST", "VL_ICMS_ST", "VL_RED_BC", "VL_IPI", ""});
const Registro RC400 = registro("C400", {"COD_MOD", "ECF_MOD", "ECF_FAB", "ECF_CX"});
const Registro RC405 = registro("C405", {"DT_DOC", "CRO", "CRZ", "NUM_COO_FIN", "GT_FIN", "VL_BRT"});
const Registro RC420 = registro("C420", {"COD_TOT_PAR", "VLR_ACUM_TOT", "NR_TOT", ""});
const Registro RC460 =
    registro("C460", {"COD_MOD", "COD_SIT", "NUM_DOC", "DT_DOC", "VL_DOC", "VL_PIS", "VL_COFINS", "", ""});
const Registro RC470 =
    registro("C470", {"COD_ITEM", "QTD", "QTD_CANC", "UNID", "VL_ITEM", "CST_ICMS", "CFOP", "ALIQ_ICMS", "", ""});
const Registro RC490 = registro("C490", {"CST_ICMS", "CFOP", "ALIQ_ICMS", "VL_OPR", "VL_BC_ICMS", "VL_ICMS", ""});

const QDate InicioAbatimento(2019, 1, 1);

// Where the documents of each list come from. d is the document; the
// conditions are repeated in the selects of its items, groups and lines so
// that all of them follow one order.
struct Lista
{
    bool entrada;
    QString condicao;
};

QString tabela(bool entrada)
{
    return entrada ? QStringLiteral("ENTRADA") : QStringLiteral("SAIDA");
}

// An exit the imports recorded as cancelled: its remark, or breakdown lines
// that are all cancellations.
const QString Cancelada = QStringLiteral(
    "(upper(trim(d.OBS)) = 'CANCELADA' or (exists (select 1 from F_SAIDA_SITR l where l.ID_SAIDA = d.ID_SAIDA "
    "and l.COD_EMP = d.COD_EMP) and not exists (select 1 from F_SAIDA_SITR l where l.ID_SAIDA = d.ID_SAIDA and "
    "l.COD_EMP = d.COD_EMP and coalesce(upper(trim(l.ST)), '') <> 'CANC')))");

const Lista Entradas{true, QStringLiteral("upper(d.ENF) containing 'NF'")};
const Lista Saidas{false, QStringLiteral("upper(d.ENF) containing 'NF' and (d.VALORC > 0 or ") + Cancelada
                              + QLatin1Char(')')};
const Lista DiasEcf{false, QStringLiteral("upper(d.ENF) containing 'CF' and d.VALORC > 0")};

// "from ... where ..." of the list's documents d, joined to a child table i
// or, for the documents themselves, to their participant p.
QString origem(const Lista &l, const QString &filha = {})
{
    const QString t = tabela(l.entrada);
    QString sql;
    if (filha.isEmpty())
        sql = QStringLiteral("from F_%1 d\nleft join %2 p on p.COD_EMP = d.COD_EMP and p.%3 = d.%4\n")
                  .arg(t, l.entrada ? QStringLiteral("F_FORNECEDOR") : QStringLiteral("F_CLIENTE"),
                       l.entrada ? QStringLiteral("COD_FORNECEDOR") : QStringLiteral("COD_CLIENTE"),
                       l.entrada ? QStringLiteral("COD_FOR") : QStringLiteral("COD_CLI"));
    else
        sql = QStringLiteral("from %2 i\njoin F_%1 d on d.ID_%1 = i.ID_%1 and d.COD_EMP = :emp\n").arg(t, filha);
    sql += QStringLiteral("where %1.COD_EMP = :emp and d.%2 between :datai and :dataf and %3\n")
               .arg(filha.isEmpty() ? QStringLiteral("d") : QStringLiteral("i"),
                    l.entrada ? QStringLiteral("DATAE") : QStringLiteral("DATAS"), l.condicao);
    return sql;
}

QString ordemDocumentos(const Lista &l)
{
    return l.entrada ? QStringLiteral("d.DATAE, d.ENF, d.SNF, d.NNF, d.ID_ENTRADA")
                     : QStringLiteral("d.DATAS, d.ENF, d.SNF, d.NNF, d.ID_SAIDA");
}

struct Documento : DocumentoEfd
{
    QString natureza, cro, ordemFim;
    bool cancelado = false;
};

QVector<Documento> documentos(const Execucao &e, const Lista &l)
{
    const QString t = tabela(l.entrada);
    QString sql = QStringLiteral("select d.ID_%1 as ID, d.ENF, d.SNF, d.NNF, d.%2 as DATA, d.VALORC, d.CIF_FOB, "
                                 "d.CHAVE, d.COD_NATU, p.%3 as PARTICIPANTE, p.CPF_CNPJ")
                      .arg(t, l.entrada ? QStringLiteral("DATAE") : QStringLiteral("DATAS"),
                           l.entrada ? QStringLiteral("COD_FORNECEDOR") : QStringLiteral("COD_CLIENTE"));
    if (!l.entrada)
        sql += QStringLiteral(", d.CRO, d.ORDEMFIM, case when ") + Cancelada
               + QStringLiteral(" then 1 else 0 end as CANCELADA");
    sql += QLatin1Char('\n') + origem(l);
    sql += QStringLiteral("order by ") + ordemDocumentos(l);

    Query q(DM->DB_Main, DM->Tran_Main);
    e.abreNoPeriodo(q, sql);
    QVector<Documento> lista;
    for (; !q.eof(); q.next()) {
        Documento d{leDocumento(q)};
        d.natureza = q.asString(QStringLiteral("COD_NATU")).trimmed();
        if (!l.entrada) {
            d.cro = q.asString(QStringLiteral("CRO"));
            d.ordemFim = q.asString(QStringLiteral("ORDEMFIM"));
            d.cancelado = q.asInteger(QStringLiteral("CANCELADA")) == 1;
        }
        lista.append(d);
    }
    return lista;
}

// The items of one list's documents, read forward in the documents' order.
LinhasPorDocumento itens(const Execucao &e, const Lista &l)
{
    const QString t = tabela(l.entrada);
    return LinhasPorDocumento(e,
                              QStringLiteral("select i.ID_%1 as ID, i.COD_PRODUTO, i.QTD, i.VALOR, i.DESCONTO, "
                                             "i.BCICMS, i.AL_ICMS, i.COD_CFOP, i.SITR\n")
                                      .arg(t)
                                  + origem(l, QStringLiteral("F_%1_PRODUTOS").arg(t)) + QStringLiteral("order by ")
                                  + ordemDocumentos(l) + QStringLiteral(", i.ITEM, i.ID"),
                              QStringLiteral("ID"));
}

// The ICMS situation of an item as the file writes it: the three digits
// the item was recorded with, "000" when it has none.
QString cstIcms(const QString &situacao)
{
    static const QRegularExpression tresDigitos(QStringLiteral("^[0-9]{3}$"));
    const QString t = situacao.trimmed();
    return tresDigitos.match(t).hasMatch() ? t : QStringLiteral("000");
}

// The items of a document summed by situation, CFOP and rate; the ICMS
// unrounded.
struct Grupo
{
    QString cst, cfop;
    double aliquota = 0, produtos = 0, operacao = 0, base = 0, icms = 0, ipi = 0, desconto = 0;
};

QHash<qint64, QVector<Grupo>> grupos(const Execucao &e, const Lista &l)
{
    const QString t = tabela(l.entrada);
    Query q(DM->DB_Main, DM->Tran_Main);
    // The value of the operation is what the items cost: goods less discount,
    // plus IPI, freight and other charges, so that the groups add up to the
    // document's total.
    e.abreNoPeriodo(
        q, QStringLiteral("select i.ID_%1 as ID, i.COD_CFOP, i.AL_ICMS, i.SITR, sum(i.QTD * i.VALOR) as PRODUTOS,\n"
                          "sum(coalesce(i.QTD * i.VALOR, 0) + coalesce(i.VALORIPI, 0) - coalesce(i.DESCONTO, 0) "
                          "+ coalesce(i.FRETE, 0) + coalesce(i.OUTRAS, 0)) as OPERACAO,\n"
                          "sum(i.BCICMS) as BASE, sum(i.BCICMS * i.AL_ICMS / 100) as ICMS, sum(i.VALORIPI) as IPI, "
                          "sum(i.DESCONTO) as DESCONTO\n")
                   .arg(t)
               + origem(l, QStringLiteral("F_%1_PRODUTOS").arg(t))
               + QStringLiteral("group by i.ID_%1, i.COD_CFOP, i.AL_ICMS, i.SITR\norder by 1, 2, 3").arg(t));
    QHash<qint64, QVector<Grupo>> porDocumento;
    for (; !q.eof(); q.next()) {
        const QString cst = cstIcms(q.asString(QStringLiteral("SITR")));
        const QString cfop = q.asString(QStringLiteral("COD_CFOP"));
        const double aliquota = q.asDouble(QStringLiteral("AL_ICMS"));
        QVector<Grupo> &lista = porDocumento[q.value(QStringLiteral("ID")).toLongLong()];
        // Situations written alike ("060", " 060") are one group.
        auto g = std::find_if(lista.begin(), lista.end(), [&](const Grupo &x) {
            return x.cst == cst && x.cfop == cfop && x.aliquota == aliquota;
        });
        if (g == lista.end()) {
            lista.append(Grupo{cst, cfop, aliquota});
            g = lista.end() - 1;
        }
        g->produtos += q.asDouble(QStringLiteral("PRODUTOS"));
        g->operacao += q.asDouble(QStringLiteral("OPERACAO"));
        g->base += q.asDouble(QStringLiteral("BASE"));
        g->icms += q.asDouble(QStringLiteral("ICMS"));
        g->ipi += q.asDouble(QStringLiteral("IPI"));
        g->desconto += q.asDouble(QStringLiteral("DESCONTO"));
    }
    for (QVector<Grupo> &lista : porDocumento)
        std::stable_sort(lista.begin(), lista.end(), [](const Grupo &a, const Grupo &b) { return a.cst < b.cst; });
    return porDocumento;
}

// VL_OPR of a group's C190 line: an entry's cost of the operation; an
// exit's goods less discount plus IPI.
double operacaoC190(const Grupo &g, bool entrada)
{
    if (entrada)
        return g.operacao;
    return g.produtos > 0 ? g.produtos - (g.desconto > 0 ? g.desconto : 0) + (g.ipi > 0 ? g.ipi : 0) : 0;
}

QString valorOperacaoC190(const Grupo &g, bool entrada)
{
    return entrada ? valorPositivo(operacaoC190(g, true)) : g.produtos > 0 ? valor(operacaoC190(g, false)) : Zero;
}

// An amount as the file writes it ("1280,00"), in cents.
qint64 centavosEscritos(const QString &texto)
{
    QString t = texto;
    return t.remove(QLatin1Char(',')).toLongLong();
}

// The fields of C100 that name the document, up to its payment indicator.
Valores identificacao(const Documento &d, bool entrada, const QString &participante, const QString &modelo)
{
    const QString data = dataDocumento(d.data);
    return {{QStringLiteral("IND_OPER"), entrada ? QStringLiteral("0") : QStringLiteral("1")},
            {QStringLiteral("IND_EMIT"), entrada ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("COD_PART"), participante},
            {QStringLiteral("COD_MOD"), modelo},
            {QStringLiteral("COD_SIT"), QStringLiteral("00")},
            {QStringLiteral("SER"), serieDaChave(d.chave)},
            {QStringLiteral("NUM_DOC"), d.nnf},
            {QStringLiteral("CHV_NFE"), d.chave},
            {QStringLiteral("DT_DOC"), data},
            {QStringLiteral("DT_E_S"), data},
            {QStringLiteral("VL_DOC"), valor(d.valorc)},
            {QStringLiteral("IND_PGTO"), QStringLiteral("0")}};
}

class EscritaC
{
public:
    explicit EscritaC(Execucao &e)
        : m_e(e)
        , m_abatimento(e.inicio() >= InicioAbatimento)
    {
    }

    void escreve();

private:
    // `itens` stands on the document's items, when it has any.
    void entrada(const Documento &d, LinhasPorDocumento &itens, const QVector<Grupo> &grupos);
    void saida(const Documento &d, LinhasPorDocumento &itens, const QVector<Grupo> *grupos);
    void cancelada(const Documento &d);
    void item(bool entrada, int numero, Query &q, const QString &natureza);
    void faltaItens(bool entrada, const Documento &d);
    void ecf();

    Execucao &m_e;
    bool m_abatimento;
};

void EscritaC::faltaItens(bool entrada, const Documento &d)
{
    m_e.aviso((entrada ? QStringLiteral("É obrigatório cadastrar itens(produtos) p/NF entrada: ")
                       : QStringLiteral("É obrigatório cadastrar itens(produtos) p/NF saida: "))
              + d.nnf);
}

void EscritaC::escreve()
{
    const QVector<Documento> entradas = documentos(m_e, Entradas);
    const QVector<Documento> saidas = documentos(m_e, Saidas);
    const auto gruposEntrada = grupos(m_e, Entradas);
    bool comDados = !saidas.isEmpty();
    for (const Documento &d : entradas)
        comDados = comDados || gruposEntrada.contains(d.id);
    if (!comDados) {
        Query q(DM->DB_Main, DM->Tran_Main);
        m_e.abreNoPeriodo(q, QStringLiteral("select first 1 1 ") + origem(DiasEcf));
        comDados = !q.eof();
    }
    // The indicator says whether the block carries records, as the records
    // that follow show it.
    m_e.escreve(RC001, {{QStringLiteral("IND_MOV"), comDados ? QStringLiteral("0") : QStringLiteral("1")}});

    m_e.iniciaLinhas(int(entradas.size()));
    LinhasPorDocumento itensEntrada = itens(m_e, Entradas);
    for (const Documento &d : entradas) {
        if (!itensEntrada.de(d.id)) {
            faltaItens(true, d);
            continue;
        }
        entrada(d, itensEntrada, gruposEntrada.value(d.id));
        m_e.avancaLinha();
    }

    const auto gruposSaida = grupos(m_e, Saidas);
    m_e.iniciaLinhas(int(saidas.size()));
    LinhasPorDocumento itensSaida = itens(m_e, Saidas);
    for (const Documento &d : saidas) {
        itensSaida.de(d.id);
        if (d.cancelado)
            cancelada(d);
        else {
            const auto it = gruposSaida.constFind(d.id);
            saida(d, itensSaida, it == gruposSaida.cend() ? nullptr : &it.value());
        }
        m_e.avancaLinha();
    }

    ecf();
}

void EscritaC::entrada(const Documento &d, LinhasPorDocumento &itens, const QVector<Grupo> &grupos)
{
    // The document's totals are those of all its items; the ICMS and IPI
    // follow its analytical lines, so that C100 adds up to them.
    double desconto = 0, produtos = 0, base = 0, icms = 0, ipi = 0;
    for (const Grupo &g : grupos) {
        desconto += g.desconto;
        produtos += g.produtos;
        if (cfopTermina(g.cfop, "556"))
            continue;
        base += g.base;
        icms += g.icms;
        if (!cfopTermina(g.cfop, "102"))
            ipi += g.ipi;
    }
    QString participante;
    if (d.participante)
        participante = codigoParticipante(d.cpfCnpj);
    else
        m_e.erro(1);
    const bool nfe = d.enf.trimmed().toUpper() == QLatin1String("NFE");
    if (nfe && d.chave.trimmed().isEmpty())
        m_e.erro(11, d.nnf);
    Valores v = identificacao(d, true, participante, nfe ? QStringLiteral("55") : QStringLiteral("01"));
    v.insert({{QStringLiteral("VL_DESC"), valorPositivo(desconto)},
              {QStringLiteral("VL_ABAT_NT"), Zero},
              {QStringLiteral("VL_MERC"), valorPositivo(produtos)},
              {QStringLiteral("IND_FRT"), indicadorFrete(d.cifFob)},
              {QStringLiteral("VL_FRT"), Zero},
              {QStringLiteral("VL_SEG"), Zero},
              {QStringLiteral("VL_OUT_DA"), Zero},
              {QStringLiteral("VL_BC_ICMS"), valorPositivo(base)},
              {QStringLiteral("VL_ICMS"), valorPositivo(icms)},
              {QStringLiteral("VL_BC_ICMS_ST"), Zero},
              {QStringLiteral("VL_ICMS_ST"), Zero},
              {QStringLiteral("VL_IPI"), valorPositivo(ipi)},
              {QStringLiteral("VL_PIS"), Zero},
              {QStringLiteral("VL_COFINS"), Zero},
              {QStringLiteral("VL_PIS_ST"), Zero},
              {QStringLiteral("VL_COFINS_ST"), Zero}});
    m_e.escreve(RC100, v);
    for (int n = 1; itens.temLinha(); ++n, itens.proxima())
        item(true, n, itens.q(), d.natureza);

    for (const Grupo &g : grupos) {
        const bool usoConsumo = cfopTermina(g.cfop, "556");
        if (!usoConsumo && g.icms > 0)
            m_e.creditoIcms += g.icms;
        m_e.escreve(RC190, {{QStringLiteral("CST_ICMS"), g.cst},
                            {QStringLiteral("CFOP"), digitosCfop(g.cfop)},
                            {QStringLiteral("ALIQ_ICMS"), usoConsumo ? Zero : valorPositivo(g.aliquota)},
                            {QStringLiteral("VL_OPR"), valorOperacaoC190(g, true)},
                            {QStringLiteral("VL_BC_ICMS"), usoConsumo ? Zero : valorPositivo(g.base)},
                            {QStringLiteral("VL_ICMS"), usoConsumo ? Zero : valorPositivo(g.icms)},
                            {QStringLiteral("VL_BC_ICMS_ST"), Zero},
                            {QStringLiteral("VL_ICMS_ST"), Zero},
                            {QStringLiteral("VL_RED_BC"), Zero},
                            {QStringLiteral("VL_IPI"), usoConsumo || cfopTermina(g.cfop, "102")
                                                           ? Zero
                                                           : valorPositivo(g.ipi)}});
    }
}

void EscritaC::item(bool entrada, int numero, Query &q, const QString &natureza)
{
    const QString cfop = q.asString(QStringLiteral("COD_CFOP"));
    const double base = q.asDouble(QStringLiteral("BCICMS"));
    const double aliquota = q.asDouble(QStringLiteral("AL_ICMS"));
    const QString codigo = q.asString(QStringLiteral("COD_PRODUTO")).trimmed();
    const Produto *p = m_e.produto(codigo);
    const bool ipiZerado = entrada ? cfopTermina(cfop, "102") : cfopTermina(cfop, "502");
    const QString ipi = ipiZerado ? Zero : QString();
    Valores v{{QStringLiteral("NUM_ITEM"), QString::number(numero)},
              {QStringLiteral("COD_ITEM"), codigo},
              {QStringLiteral("QTD"), quantidade(q.value(QStringLiteral("QTD")))},
              {QStringLiteral("UNID"), p ? p->unidade.trimmed() : QString()},
              {QStringLiteral("VL_ITEM"),
               valorPositivo(q.asDouble(QStringLiteral("QTD")) * q.asDouble(QStringLiteral("VALOR")))},
              {QStringLiteral("VL_DESC"), valorPositivo(q.value(QStringLiteral("DESCONTO")))},
              {QStringLiteral("IND_MOV"), QStringLiteral("0")},
              {QStringLiteral("CST_ICMS"), cstIcms(q.asString(QStringLiteral("SITR")))},
              {QStringLiteral("CFOP"), digitosCfop(cfop)},
              {QStringLiteral("COD_NAT"), natureza},
              {QStringLiteral("VL_BC_ICMS"), valorPositivo(base)},
              {QStringLiteral("ALIQ_ICMS"), valorPositivo(aliquota)},
              {QStringLiteral("VL_ICMS"), valorPositivo(base * aliquota / 100)},
              {QStringLiteral("IND_APUR"), QStringLiteral("0")},
              {QStringLiteral("CST_IPI"), entrada && ipiZerado ? QStringLiteral("49") : QString()},
              {QStringLiteral("VL_BC_IPI"), ipi},
              {QStringLiteral("ALIQ_IPI"), ipi},
              {QStringLiteral("VL_IPI"), ipi}};
    if (m_abatimento)
        v.insert(QStringLiteral("2019"), true);
    m_e.escreve(RC170, v);
}

void EscritaC::saida(const Documento &d, LinhasPorDocumento &itens, const QVector<Grupo> *grupos)
{
    double desconto = 0, produtos = 0, base = 0, icms = 0, ipi = 0;
    if (grupos) {
        for (const Grupo &g : *grupos) {
            desconto += g.desconto;
            produtos += g.produtos;
            base += g.base;
            icms += g.icms;
            ipi += g.ipi;
        }
    } else {
        faltaItens(false, d);
    }
    const SerieAidf serie = aidfObrigatoria(m_e, d.enf, d.snf, QStringLiteral("C100"));
    const bool consumidor = serie.modelo == QLatin1String("65");
    QString participante;
    if (!consumidor) {
        if (d.participante)
            participante = codigoParticipante(d.cpfCnpj);
        else
            m_e.erro(1);
    }
    // The consumer invoice leaves out what it does not carry.
    const auto campo = [consumidor](const QString &t) { return consumidor ? QString() : t; };
    Valores v = identificacao(d, false, participante, serie.modelo);
    v.insert({{QStringLiteral("VL_DESC"), campo(valorPositivo(desconto))},
              {QStringLiteral("VL_ABAT_NT"), campo(Zero)},
              {QStringLiteral("VL_MERC"), campo(valorPositivo(produtos))},
              {QStringLiteral("IND_FRT"), consumidor ? QStringLiteral("9") : indicadorFrete(d.cifFob)},
              {QStringLiteral("VL_FRT"), campo(Zero)},
              {QStringLiteral("VL_SEG"), campo(Zero)},
              {QStringLiteral("VL_OUT_DA"), campo(Zero)},
              {QStringLiteral("VL_BC_ICMS"), consumidor ? valorOuVazio(base) : valorPositivo(base)},
              {QStringLiteral("VL_ICMS"), consumidor ? valorOuVazio(icms) : valorPositivo(icms)},
              {QStringLiteral("VL_BC_ICMS_ST"), campo(Zero)},
              {QStringLiteral("VL_ICMS_ST"), campo(Zero)},
              {QStringLiteral("VL_IPI"), consumidor ? valorOuVazio(ipi) : valorPositivo(ipi)},
              {QStringLiteral("VL_PIS"), campo(Zero)},
              {QStringLiteral("VL_COFINS"), campo(Zero)},
              {QStringLiteral("VL_PIS_ST"), campo(Zero)},
              {QStringLiteral("VL_COFINS_ST"), campo(Zero)}});
    m_e.escreve(RC100, v);
    if (!consumidor) {
        if (!itens.temLinha())
            faltaItens(false, d);
        for (int n = 1; itens.temLinha(); ++n, itens.proxima())
            item(false, n, itens.q(), d.natureza);
    }
    if (!grupos) {
        faltaItens(false, d);
        return;
    }
    for (const Grupo &g : *grupos) {
        m_e.debitoIcms += g.icms;
        m_e.escreve(RC190, {{QStringLiteral("CST_ICMS"), g.cst},
                            {QStringLiteral("CFOP"), digitosCfop(g.cfop)},
                            {QStringLiteral("ALIQ_ICMS"), valorPositivo(g.aliquota)},
                            {QStringLiteral("VL_OPR"), valorOperacaoC190(g, false)},
                            {QStringLiteral("VL_BC_ICMS"), valorPositivo(g.base)},
                            {QStringLiteral("VL_ICMS"), valorPositivo(g.icms)},
                            {QStringLiteral("VL_BC_ICMS_ST"), Zero},
                            {QStringLiteral("VL_ICMS_ST"), Zero},
                            {QStringLiteral("VL_RED_BC"), Zero},
                            {QStringLiteral("VL_IPI"), valorPositivo(g.ipi)}});
    }
}

// A cancelled document is told with its identification only: no items, no
// analytical lines, no tax.
void EscritaC::cancelada(const Documento &d)
{
    const SerieAidf serie = aidfObrigatoria(m_e, d.enf, d.snf, QStringLiteral("C100"));
    Valores v;
    for (const Campo &c : RC100.campos)
        v.insert(c.fonte, QString());
    const Valores id = identificacao(d, false, QString(), serie.modelo);
    for (const char *campo : {"IND_OPER", "IND_EMIT", "COD_MOD", "SER", "NUM_DOC", "CHV_NFE"})
        v.insert(QLatin1String(campo), id.value(QLatin1String(campo)));
    v.insert(QStringLiteral("COD_SIT"), QStringLiteral("02"));
    m_e.escreve(RC100, v);
}

// --- fiscal-printer days ---------------------------------------------------------

// The totaliser of a breakdown line of a fiscal-printer day.
QString totalizador(const QString &st, const QString &operacao, QString *numero)
{
    const QString codigo = st.trimmed();
    if (codigo.toUpper() == QLatin1String("DESC"))
        return QStringLiteral("DT");
    if (codigo.toUpper() == QLatin1String("CANC"))
        return QStringLiteral("Can-T");
    if (operacao.trimmed() == QLatin1String("TR")) {
        *numero = QStringLiteral("1");
        return QLatin1Char('T') + codigo;
    }
    if (codigo.size() == 1)
        return codigo + QLatin1Char('1');
    return codigo;
}

void EscritaC::ecf()
{
    const QVector<Documento> dias = documentos(m_e, DiasEcf);
    if (dias.isEmpty())
        return;
    QHash<QString, QString> situacoes;
    {
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("select COD_SITR, OP from T_SITR"));
        for (q.open(); !q.eof(); q.next())
            situacoes.insert(q.asString(QStringLiteral("COD_SITR")).trimmed(), q.asString(QStringLiteral("OP")));
    }
    // NNF of a printer day is its reduction counter; the other columns come
    // with the document list's select.
    const SerieAidf impressora = aidfObrigatoria(m_e, dias.first().enf, dias.first().snf, QStringLiteral("C400"));
    const QString modeloEcf = impressora.descricao.trimmed().left(20);
    const QString caixa = impressora.subSerie.trimmed();
    m_e.escreve(RC400, {{QStringLiteral("COD_MOD"), impressora.modelo},
                        {QStringLiteral("ECF_MOD"), modeloEcf.isEmpty() ? QStringLiteral("ECF") : modeloEcf},
                        {QStringLiteral("ECF_FAB"), impressora.numSerieEcf},
                        {QStringLiteral("ECF_CX"), caixa.isEmpty() ? QStringLiteral("1") : caixa}});

    const QString codSit = situacaoDocumento(m_e);
    LinhasPorDocumento itensDia = itens(m_e, DiasEcf);
    LinhasPorDocumento linhasDia(m_e,
                                 QStringLiteral("select i.ID_SAIDA as ID, i.ST, i.CF, i.VAP, i.AL, i.ICM\n")
                                     + origem(DiasEcf, QStringLiteral("F_SAIDA_SITR")) + QStringLiteral("order by ")
                                     + ordemDocumentos(DiasEcf) + QStringLiteral(", i.ST, i.ID"),
                                 QStringLiteral("ID"));
    m_e.iniciaLinhas(int(dias.size()));
    for (const Documento &d : dias) {
        struct Linha
        {
            QString st, cf;
            double vap, al, icm;
        };
        QVector<Linha> linhas;
        for (linhasDia.de(d.id); linhasDia.temLinha(); linhasDia.proxima()) {
            Query &q = linhasDia.q();
            linhas.append({q.asString(QStringLiteral("ST")), q.asString(QStringLiteral("CF")).trimmed(),
                           q.asDouble(QStringLiteral("VAP")), q.asDouble(QStringLiteral("AL")),
                           q.asDouble(QStringLiteral("ICM"))});
        }
        m_e.avancaLinha();

        const QString data = dataDocumento(d.data);
        m_e.escreve(RC405, {{QStringLiteral("DT_DOC"), data},
                            {QStringLiteral("CRO"), StrZero(d.cro.trimmed(), 3)},
                            {QStringLiteral("CRZ"), StrZero(d.nnf, 6)},
                            {QStringLiteral("NUM_COO_FIN"), StrZero(d.ordemFim.trimmed(), 9)},
                            {QStringLiteral("GT_FIN"), valor(d.valorc)},
                            {QStringLiteral("VL_BRT"), valor(d.valorc)}});
        for (const Linha &l : std::as_const(linhas)) {
            const auto op = situacoes.constFind(l.st.trimmed());
            if (op == situacoes.cend())
                continue;
            QString numero;
            const QString codigo = totalizador(l.st, op.value(), &numero);
            m_e.escreve(RC420, {{QStringLiteral("COD_TOT_PAR"), codigo},
                                {QStringLiteral("VLR_ACUM_TOT"), valor(l.vap)},
                                {QStringLiteral("NR_TOT"), numero}});
        }

        const SerieAidf serie = aidfObrigatoria(m_e, d.enf, d.snf, QStringLiteral("C460"));
        m_e.escreve(RC460, {{QStringLiteral("COD_MOD"), serie.modelo},
                            {QStringLiteral("COD_SIT"), codSit},
                            {QStringLiteral("NUM_DOC"), d.nnf},
                            {QStringLiteral("DT_DOC"), data},
                            {QStringLiteral("VL_DOC"), valor(d.valorc)},
                            {QStringLiteral("VL_PIS"), Zero},
                            {QStringLiteral("VL_COFINS"), Zero}});
        const QString cfopDia = linhas.isEmpty() ? QString() : digitosCfop(linhas.first().cf);
        if (!itensDia.de(d.id))
            faltaItens(false, d);
        for (; itensDia.temLinha(); itensDia.proxima()) {
            Query &q = itensDia.q();
            const QString codigo = q.asString(QStringLiteral("COD_PRODUTO")).trimmed();
            const Produto *p = m_e.produto(codigo);
            const double base = q.asDouble(QStringLiteral("BCICMS"));
            const double unitario = q.asDouble(QStringLiteral("VALOR"));
            m_e.escreve(RC470, {{QStringLiteral("COD_ITEM"), codigo},
                                {QStringLiteral("QTD"), quantidade(q.value(QStringLiteral("QTD")))},
                                {QStringLiteral("QTD_CANC"), Zero},
                                {QStringLiteral("UNID"), p ? p->unidade.trimmed() : QString()},
                                {QStringLiteral("VL_ITEM"), base > 0 ? valor(base) : valorPositivo(unitario)},
                                {QStringLiteral("CST_ICMS"), QStringLiteral("000")},
                                {QStringLiteral("CFOP"), cfopDia},
                                {QStringLiteral("ALIQ_ICMS"), valorPositivo(q.value(QStringLiteral("AL_ICMS")))}});
        }

        // Taxed lines one by one; the others (exempt, substitution, discounts,
        // cancellations) in one untaxed line.
        double semImposto = 0;
        QString cfopSemImposto;
        for (const Linha &l : std::as_const(linhas)) {
            if (l.al <= 0) {
                semImposto += l.vap;
                cfopSemImposto = l.cf;
                continue;
            }
            if (l.icm > 0)
                m_e.debitoIcms += l.icm;
            m_e.escreve(RC490, {{QStringLiteral("CST_ICMS"), QStringLiteral("000")},
                                {QStringLiteral("CFOP"), digitosCfop(l.cf)},
                                {QStringLiteral("ALIQ_ICMS"), valor(l.al)},
                                {QStringLiteral("VL_OPR"), valor(l.vap)},
                                {QStringLiteral("VL_BC_ICMS"), valor(l.vap)},
                                {QStringLiteral("VL_ICMS"), valorPositivo(l.icm)}});
        }
        if (semImposto > 0)
            m_e.escreve(RC490, {{QStringLiteral("CST_ICMS"), QStringLiteral("000")},
                                {QStringLiteral("CFOP"), digitosCfop(cfopSemImposto)},
                                {QStringLiteral("ALIQ_ICMS"), Zero},
                                {QStringLiteral("VL_OPR"), valor(semImposto)},
                                {QStringLiteral("VL_BC_ICMS"), Zero},
                                {QStringLiteral("VL_ICMS"), Zero}});
    }
}

} // namespace

QStringList documentosQueNaoSomam(Execucao &e)
{
    QStringList lista;
    const auto confere = [&lista](const Documento &d, bool entrada, const QVector<Grupo> &grupos) {
        qint64 soma = 0;
        for (const Grupo &g : grupos)
            soma += centavosEscritos(valorOperacaoC190(g, entrada));
        const qint64 documento = centavosEscritos(valor(d.valorc));
        if (soma == documento)
            return;
        lista << QStringLiteral("%1 %2 %3 de %4: valor do documento %5, soma dos C190 %6")
                     .arg(entrada ? QStringLiteral("Entrada") : QStringLiteral("Saída"), d.enf.trimmed(), d.nnf,
                          d.data.toDate().toString(QStringLiteral("dd/MM/yyyy")),
                          FormatFloat(QStringLiteral("#,##0.00"), double(documento) / 100.0),
                          FormatFloat(QStringLiteral("#,##0.00"), double(soma) / 100.0));
    };
    const auto gruposEntrada = grupos(e, Entradas);
    for (const Documento &d : documentos(e, Entradas)) {
        // An entry without items is not written at all.
        const auto it = gruposEntrada.constFind(d.id);
        if (it != gruposEntrada.cend())
            confere(d, true, it.value());
    }
    const auto gruposSaida = grupos(e, Saidas);
    for (const Documento &d : documentos(e, Saidas))
        if (!d.cancelado)
            confere(d, false, gruposSaida.value(d.id));
    return lista;
}

QStringList BlocoC::registros() const
{
    return {QStringLiteral("C001"), QStringLiteral("C100"), QStringLiteral("C170"), QStringLiteral("C190"),
            QStringLiteral("C400"), QStringLiteral("C405"), QStringLiteral("C420"), QStringLiteral("C460"),
            QStringLiteral("C470"), QStringLiteral("C490")};
}

void BlocoC::escreve(Execucao &e)
{
    EscritaC(e).escreve();
}

} // namespace kx::fiscal::efd
