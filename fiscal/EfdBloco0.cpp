#include "fiscal/EfdBloco0.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "fiscal/FiscalTabelas.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <QSet>

using kx::sped::Campo;
using kx::sped::Forma;
using kx::sped::Registro;
using kx::sped::Valores;

namespace kx::fiscal::efd {

namespace {

const Registro R0000 = registro("0000", {"COD_VER", "COD_FIN", "DT_INI", "DT_FIN", "NOME", "CNPJ", "CPF", "UF", "IE",
                                         "COD_MUN", "IM", "SUFRAMA", "IND_PERFIL", "IND_ATIV"});
const Registro R0001{QStringLiteral("0001"), {{QStringLiteral("0"), Forma::Literal}}};
const Registro R0002{QStringLiteral("0002"), {{QStringLiteral("09"), Forma::Literal}}};
const Registro R0005 =
    registro("0005", {"FANTASIA", "CEP", "END", "NUM", "COMPL", "BAIRRO", "FONE", "FAX", "EMAIL"});
const Registro R0100 = registro(
    "0100", {"NOME", "CPF", "CRC", "CNPJ", "CEP", "END", "NUM", "COMPL", "BAIRRO", "FONE", "FAX", "EMAIL", "COD_MUN"});
const Registro R0150 = registro("0150", {"COD_PART", "NOME", "COD_PAIS", "CNPJ", "CPF", "IE", "COD_MUN", "SUFRAMA",
                                         "END", "NUM", "COMPL", "BAIRRO"});
const Registro R0190 = registro("0190", {"UNID", "DESCR"});
const Registro R0200 = [] {
    Registro r = registro("0200", {"COD_ITEM", "DESCR_ITEM", "COD_BARRA", "COD_ANT_ITEM", "UNID_INV", "TIPO_ITEM",
                                   "COD_NCM", "EX_IPI", "COD_GEN", "COD_LST", "ALIQ_ICMS"});
    // The layout has the field since 2017.
    r.campos.push_back({QStringLiteral("CEST"), Forma::ComoGravado,
                        [](const Valores &v) { return v.value(QStringLiteral("ano")).toInt() > 2016; }});
    return r;
}();
const Registro R0400 = registro("0400", {"COD_NAT", "DESCR_NAT"});

QString sefip(const QString &t, int n = -1)
{
    return PreparaSefip(t).left(n);
}

QString coluna(Dataset *ds, const char *nome)
{
    return ds->field(QLatin1String(nome))->asString();
}

// A document of exactly n digits (after PreparaSefip), or empty.
QString documento(const QString &cpfCnpj, int n)
{
    const QString d = PreparaSefip(cpfCnpj);
    return d.size() == n ? d : QString();
}

// The unit as record 0190 lists it: a product without one is counted in "UN",
// as its record 0200 says.
QString unidade0190(const QString &unidade)
{
    const QString u = unidade.trimmed().toUpper();
    return u.isEmpty() ? QStringLiteral("UN") : u;
}

// The items of the period's entries and exits in one select, the exits
// under the extra condition given; i is the item, d its document.
QString itensNoPeriodo(const QString &colunas, const QString &condicaoSaida, const QString &ordem,
                       const QString &colunasInventario = {})
{
    QString sql;
    for (const bool entrada : {true, false}) {
        const QString doc = entrada ? QStringLiteral("ENTRADA") : QStringLiteral("SAIDA");
        if (!entrada)
            sql += QStringLiteral("union\n");
        sql += QStringLiteral("select %1 from F_%2_PRODUTOS i\n"
                              "join F_%2 d on d.COD_EMP = :emp and d.ID_%2 = i.ID_%2\n"
                              "where i.COD_EMP = :emp and d.%3 between :datai and :dataf\n")
                   .arg(colunas, doc, entrada ? QStringLiteral("DATAE") : QStringLiteral("DATAS"));
        if (!entrada && !condicaoSaida.isEmpty())
            sql += QStringLiteral("and ") + condicaoSaida + QLatin1Char('\n');
    }
    if (!colunasInventario.isEmpty())
        sql += QStringLiteral("union\nselect %1 from F_INVENTARIO v where v.COD_EMP = :emp and v.ANO = :ano\n")
                   .arg(colunasInventario);
    return sql + QStringLiteral("order by ") + ordem;
}

// The inventory's items are listed with the documents' when block H lists
// them: its lines refer to them.
bool listaInventario(const Execucao &e)
{
    return e.opcoes().inventario;
}

QVariantMap anoInventario(const Execucao &e)
{
    return listaInventario(e) ? QVariantMap{{QStringLiteral("ano"), e.opcoes().anoInventario.trimmed().toInt()}}
                              : QVariantMap{};
}

} // namespace

QString descricaoUnidade(const QString &unidade)
{
    static const QHash<QString, QString> Descricoes{
        {QStringLiteral("UN"), QStringLiteral("UNIDADE")},   {QStringLiteral("CX"), QStringLiteral("CAIXA")},
        {QStringLiteral("PC"), QStringLiteral("PECA")},      {QStringLiteral("PCT"), QStringLiteral("PACOTE")},
        {QStringLiteral("MT"), QStringLiteral("METRO")},     {QStringLiteral("M2"), QStringLiteral("METRO QUADRADO")},
        {QStringLiteral("FR"), QStringLiteral("FARDO")},     {QStringLiteral("KG"), QStringLiteral("QUILOGRAMA")},
        {QStringLiteral("LT"), QStringLiteral("LITRO")},     {QStringLiteral("BD"), QStringLiteral("BALDE")},
    };
    const QString u = unidade.trimmed().toUpper();
    return Descricoes.value(u, u);
}

QStringList Bloco0::registros() const
{
    return {QStringLiteral("0000"), QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0005"),
            QStringLiteral("0100"), QStringLiteral("0150"), QStringLiteral("0190"), QStringLiteral("0200"),
            QStringLiteral("0400")};
}

void Bloco0::escreve(Execucao &e)
{
    r0000(e);
    e.escreve(R0001);
    // The industrial classification exists from 2020 and only for industry.
    if (e.inicio() >= QDate(2020, 1, 1) && e.opcoes().atividade == 0)
        e.escreve(R0002);
    r0005(e);
    r0100(e);
    r0150(e);
    r0190(e);
    r0200(e);
    r0400(e);
}

void Bloco0::r0000(Execucao &e)
{
    const Opcoes &o = e.opcoes();
    e.escreve(R0000, {{QStringLiteral("COD_VER"), versaoLeiaute(e.inicio())},
                      {QStringLiteral("COD_FIN"), QString::number(o.finalidade == 1 ? 1 : 0)},
                      {QStringLiteral("DT_INI"), PreparaSefip(o.dataInicial)},
                      {QStringLiteral("DT_FIN"), PreparaSefip(o.dataFinal)},
                      {QStringLiteral("NOME"), sefip(e.empresa(QStringLiteral("RAZAO_SOCIAL")), 100).trimmed()},
                      {QStringLiteral("CNPJ"), sefip(e.empresa(QStringLiteral("CPF_CNPJ"))).trimmed()},
                      {QStringLiteral("CPF"), QString()},
                      {QStringLiteral("UF"), sefip(e.empresa(QStringLiteral("ESTADO"))).trimmed()},
                      {QStringLiteral("IE"), sefip(e.empresa(QStringLiteral("INSCRICAO_ESTADUAL"))).trimmed()},
                      {QStringLiteral("COD_MUN"), municipioCompleto(e.empresa(QStringLiteral("ESTADO")),
                                                                    e.empresa(QStringLiteral("CIDADE")))},
                      {QStringLiteral("IM"), sefip(e.empresa(QStringLiteral("INSCRICAO_MUNICIPAL"))).trimmed()},
                      {QStringLiteral("SUFRAMA"), QString()},
                      {QStringLiteral("IND_PERFIL"), QString(QChar(char16_t(u'A' + qBound(0, o.perfil, 2))))},
                      {QStringLiteral("IND_ATIV"), QString::number(o.atividade == 0 ? 0 : 1)}});
}

void Bloco0::r0005(Execucao &e)
{
    const QString fone = sefip(e.empresa(QStringLiteral("TELEFONES")), 11);
    e.escreve(R0005, {{QStringLiteral("FANTASIA"), sefip(e.empresa(QStringLiteral("RAZAO_SOCIAL")), 60).trimmed()},
                      {QStringLiteral("CEP"), sefip(e.empresa(QStringLiteral("CEP")))},
                      {QStringLiteral("END"), sefip(e.empresa(QStringLiteral("ENDERECO")), 60)},
                      {QStringLiteral("NUM"), sefip(e.empresa(QStringLiteral("NUMERO")))},
                      {QStringLiteral("COMPL"), sefip(e.empresa(QStringLiteral("COMPLEMENTO")), 60)},
                      {QStringLiteral("BAIRRO"), sefip(e.empresa(QStringLiteral("BAIRRO")), 60)},
                      {QStringLiteral("FONE"), fone.trimmed()},
                      {QStringLiteral("FAX"), fone},
                      {QStringLiteral("EMAIL"), e.empresa(QStringLiteral("EMAIL")).trimmed()}});
}

void Bloco0::r0100(Execucao &e)
{
    Dataset *v = DM->OS_Variavel;
    const auto var = [v](const char *nome) { return coluna(v, nome); };
    if (var("CONTADOR").trimmed().isEmpty())
        e.erro(5);
    if (PreparaSefip(var("CPF_CNPJ_CONTADOR")).trimmed().isEmpty())
        e.erro(6);
    if (var("NUM_CRC").trimmed().isEmpty())
        e.erro(7);
    if (var("EMAIL").trimmed().isEmpty())
        e.erro(4);
    const QString fone = sefip(var("TELEFONES"), 11);
    e.escreve(R0100, {{QStringLiteral("NOME"), sefip(var("CONTADOR"), 100)},
                      {QStringLiteral("CPF"), documento(var("CPF_CNPJ_CONTADOR"), 11)},
                      {QStringLiteral("CRC"), sefip(var("NUM_CRC"), 11)},
                      {QStringLiteral("CNPJ"), documento(var("CPF_CNPJ_CONTADOR"), 14)},
                      {QStringLiteral("CEP"), sefip(var("CEP"), 8)},
                      {QStringLiteral("END"), sefip(var("ENDERECO"), 60)},
                      {QStringLiteral("NUM"), sefip(var("NUMERO"), 10)},
                      {QStringLiteral("COMPL"), sefip(var("COMPLEMENTO"), 60)},
                      {QStringLiteral("BAIRRO"), sefip(var("BAIRRO"), 60)},
                      {QStringLiteral("FONE"), fone.trimmed()},
                      {QStringLiteral("FAX"), fone},
                      {QStringLiteral("EMAIL"), var("EMAIL").trimmed()},
                      {QStringLiteral("COD_MUN"), municipioCompleto(var("ESTADO"), var("CIDADE"))}});
}

void Bloco0::r0150(Execucao &e)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    e.abreNoPeriodo(q, QStringLiteral(
                           "select c.CPF_CNPJ, s.COD_CLI as CODIGO from F_SAIDA s\n"
                           "join F_CLIENTE c on c.COD_EMP = :emp and c.COD_CLIENTE = s.COD_CLI\n"
                           "where s.COD_EMP = :emp and s.DATAS between :datai and :dataf\n"
                           "union\n"
                           "select f.CPF_CNPJ, e.COD_FOR from F_ENTRADA e\n"
                           "join F_FORNECEDOR f on f.COD_EMP = :emp and f.COD_FORNECEDOR = e.COD_FOR\n"
                           "where e.COD_EMP = :emp and e.DATAE between :datai and :dataf\n"
                           "order by 1"));
    QStringList documentos;
    for (; !q.eof(); q.next())
        documentos << q.asString(QStringLiteral("CPF_CNPJ")).trimmed();
    e.iniciaLinhas(int(documentos.size()));
    for (int i = 0; i < documentos.size(); ++i) {
        e.avancaLinha();
        const QString &doc = documentos.at(i);
        if (i > 0 && doc == documentos.at(i - 1))
            continue;
        const Participante *p = e.participante(doc);
        if (!p) {
            e.aviso(QStringLiteral("Reg:1058 ") + doc + QStringLiteral(" Não encontrado no cadastro de fornecedores"));
            continue;
        }
        if (p->endereco.trimmed().isEmpty())
            e.aviso((p->cliente ? QStringLiteral("É obrigatório cadastrar endereço do Cliente: ")
                                : QStringLiteral("É obrigatório cadastrar endereço do Fornecedor: "))
                    + p->razaoSocial.trimmed());
        e.escreve(R0150,
                  {{QStringLiteral("COD_PART"), PreparaSefip(p->cpfCnpj)},
                   {QStringLiteral("NOME"), PreparaSefip(p->razaoSocial.trimmed()).trimmed()},
                   {QStringLiteral("COD_PAIS"), QStringLiteral("1058")},
                   {QStringLiteral("CNPJ"), documento(p->cpfCnpj, 14)},
                   {QStringLiteral("CPF"), documento(p->cpfCnpj, 11)},
                   {QStringLiteral("IE"), p->inscricaoEstadual.trimmed() == QLatin1String("ISENTO")
                                              ? QString()
                                              : sefip(p->inscricaoEstadual, 14)},
                   {QStringLiteral("COD_MUN"), PreparaSefip(codigoMunicipio(p->estado, p->cidade))},
                   {QStringLiteral("SUFRAMA"), QString()},
                   {QStringLiteral("END"), sefip(p->endereco.trimmed(), 60)},
                   {QStringLiteral("NUM"), sefip(p->numero.trimmed(), 10)},
                   {QStringLiteral("COMPL"), sefip(p->complemento.trimmed(), 60)},
                   {QStringLiteral("BAIRRO"), sefip(p->bairro.trimmed(), 60)}});
    }
}

void Bloco0::r0190(Execucao &e)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    e.abreNoPeriodo(q,
                    itensNoPeriodo(QStringLiteral("i.COD_PRODUTO"), QStringLiteral("upper(d.ENF) <> 'NFC'"),
                                   QStringLiteral("1"), listaInventario(e) ? QStringLiteral("v.COD_PROD") : QString()),
                    anoInventario(e));
    // Units are told apart by their trimmed upper-case code: the file may
    // list a unit once only.
    QSet<QString> vistas;
    for (; !q.eof(); q.next()) {
        const Produto *p = e.produto(q.asString(QStringLiteral("COD_PRODUTO")));
        if (!p)
            continue;
        const QString u = unidade0190(p->unidade);
        if (vistas.contains(u))
            continue;
        vistas.insert(u);
        e.escreve(R0190, {{QStringLiteral("UNID"), u}, {QStringLiteral("DESCR"), descricaoUnidade(u)}});
    }
}

void Bloco0::r0200(Execucao &e)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    e.abreNoPeriodo(q,
                    itensNoPeriodo(QStringLiteral("i.COD_PRODUTO, d.ENF, d.SNF"), QString(), QStringLiteral("1, 2, 3"),
                                   listaInventario(e) ? QStringLiteral("v.COD_PROD, cast(null as varchar(4)), "
                                                                       "cast(null as varchar(3))")
                                                      : QString()),
                    anoInventario(e));
    struct Linha
    {
        QString produto, enf, snf;
    };
    QList<Linha> linhas;
    for (; !q.eof(); q.next())
        linhas.append({q.asString(QStringLiteral("COD_PRODUTO")), q.asString(QStringLiteral("ENF")),
                       q.asString(QStringLiteral("SNF"))});
    e.iniciaLinhas(int(linhas.size()));
    QSet<QString> escritos;
    const int ano = e.inicio().year();
    for (const Linha &l : std::as_const(linhas)) {
        e.modelo = serieAidf(l.enf, l.snf).modelo;
        e.avancaLinha();
        const Produto *p = e.produto(l.produto);
        if (!p || e.modelo == QLatin1String("65") || escritos.contains(p->codigo.trimmed()))
            continue;
        escritos.insert(p->codigo.trimmed());
        const QString codigo = p->codigo.trimmed();
        const QString descricao = p->descricao.trimmed();
        const QString ncm = p->ncm.trimmed();
        e.escreve(R0200, {{QStringLiteral("COD_ITEM"), codigo},
                          {QStringLiteral("DESCR_ITEM"), descricao.isEmpty() ? codigo : descricao},
                          {QStringLiteral("COD_BARRA"), QString()},
                          {QStringLiteral("COD_ANT_ITEM"), QString()},
                          {QStringLiteral("UNID_INV"), p->unidade.trimmed().isEmpty() ? QStringLiteral("UN")
                                                                                     : p->unidade.trimmed()},
                          {QStringLiteral("TIPO_ITEM"), QStringLiteral("00")},
                          {QStringLiteral("COD_NCM"), ncm},
                          {QStringLiteral("EX_IPI"), QString()},
                          {QStringLiteral("COD_GEN"), ncm.left(2)},
                          {QStringLiteral("COD_LST"), QString()},
                          {QStringLiteral("ALIQ_ICMS"), p->alIcms > 0
                                                            ? FormatFloat(QStringLiteral("###,###0.00"), p->alIcms)
                                                            : QStringLiteral("0")},
                          {QStringLiteral("CEST"), QString()},
                          {QStringLiteral("ano"), ano}});
    }
}

void Bloco0::r0400(Execucao &e)
{
    // The natures of the exits are listed too: their documents refer to them.
    Query q(DM->DB_Main, DM->Tran_Main);
    e.abreNoPeriodo(q, QStringLiteral("select COD_NATU from F_ENTRADA\n"
                                      "where COD_EMP = :emp and DATAE between :datai and :dataf\n"
                                      "and upper(ENF) containing 'NF'\n"
                                      "union\n"
                                      "select COD_NATU from F_SAIDA\n"
                                      "where COD_EMP = :emp and DATAS between :datai and :dataf\n"
                                      "and upper(ENF) containing 'NF' and COD_NATU is not null\n"
                                      "order by 1"));
    Query n(DM->DB_Main, DM->Tran_Main);
    n.setSql(QStringLiteral("select DESCRICAO from F_NATU where COD_EMP = :emp and COD_NATU = :natu"));
    for (; !q.eof(); q.next()) {
        const QString natureza = q.asString(QStringLiteral("COD_NATU")).trimmed();
        if (natureza.isEmpty()) {
            kx::ui::dialogs().message(kx::ui::MessageKind::Warning,
                                      QStringLiteral("Não tem Natureza de Operação cadastrado para as nostas "
                                                     "fiscais\r\nEdite a nota e cadastre e depois retorne"));
            throw Interrompido("entrada sem natureza de operação");
        }
        n.close();
        n.setParam(QStringLiteral("emp"), e.empresa());
        n.setParam(QStringLiteral("natu"), q.value(QStringLiteral("COD_NATU")));
        n.open();
        e.escreve(R0400, {{QStringLiteral("COD_NAT"), natureza},
                          {QStringLiteral("DESCR_NAT"),
                           n.eof() ? QString() : PreparaSefip(n.asString(QStringLiteral("DESCRICAO")).trimmed())}});
    }
}

} // namespace kx::fiscal::efd
