#include "taxes/EfdContribuicoes.h"

#include "common/DateRoutines.h"
#include "common/SpedFile.h"
#include "common/TextRoutines.h"
#include "data/Municipios.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "taxes/EditorTxt.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace kx::taxes::efdcontrib {

namespace efd_contrib {

using kx::sped::Forma;
using kx::sped::lit;
using kx::sped::Registro;
using kx::sped::val;
using kx::sped::Valores;

// The layout versions by the first day of the period they apply to; the
// last one stays in force until the table grows.
struct Leiaute
{
    QDate desde;
    const char *versao;
};
const Leiaute Leiautes[] = {
    {QDate(2023, 1, 1), "006"},
};

// Register 0900 has the amount of block F from this period on.
const QDate Inicio0900ComBlocoF(2019, 12, 1);

const Registro R0000{QStringLiteral("0000"),
                     {val("COD_VER"), val("TIPO_ESCRIT"), lit(""), val("NUM_REC_ANTERIOR", Forma::Aparado),
                      val("DT_INI", Forma::Data), val("DT_FIN", Forma::Data), val("NOME", Forma::Aparado),
                      val("CNPJ"), val("UF", Forma::Aparado), val("COD_MUN"), lit(""), val("IND_NAT_PJ"),
                      val("IND_ATIV")}};
const Registro R0001{QStringLiteral("0001"), {lit("0")}};
const Registro R0100{QStringLiteral("0100"),
                     {val("NOME"), val("CPF"), val("CRC"), val("CNPJ"), val("CEP"), val("END"), val("NUM"),
                      val("COMPL"), val("BAIRRO"), val("FONE"), val("FAX"), val("EMAIL"), val("COD_MUN")}};
const Registro R0110{QStringLiteral("0110"),
                     {val("COD_INC_TRIB"), val("IND_APRO_CRED"), lit("1"), val("IND_REG_CUM")}};
const Registro R0120{QStringLiteral("0120"), {val("MES_REFER"), val("INF_COMP")}};
const Registro R0140{QStringLiteral("0140"),
                     {val("COD_EST"), val("NOME"), val("CNPJ"), val("UF"), val("IE"), val("COD_MUN"), val("IM"),
                      lit("")}};
const Registro R0150{QStringLiteral("0150"),
                     {val("COD_PART"), val("NOME"), lit("1058"), val("CNPJ"), val("CPF"), val("IE"), val("COD_MUN"),
                      lit(""), val("END"), val("NUM"), val("COMPL"), val("BAIRRO")}};
const Registro R0190{QStringLiteral("0190"), {val("UNID"), val("DESCR")}};
const Registro R0200{QStringLiteral("0200"),
                     {val("COD_ITEM"), val("DESCR_ITEM"), lit(""), lit(""), val("UNID_INV"), val("TIPO_ITEM"),
                      lit(""), lit(""), lit(""), val("COD_LST"), lit("")}};
const Registro R0400{QStringLiteral("0400"), {val("COD_NAT"), val("DESCR_NAT")}};
const Registro R0500{QStringLiteral("0500"),
                     {val("DT_ALT", Forma::Data), val("COD_NAT_CC"), val("IND_CTA"), val("NIVEL", Forma::Contagem),
                      val("COD_CTA"), val("NOME_CTA"), lit(""), lit("")}};
// Each block's amount and its non-gross part, always zero here.
const Registro R0900{QStringLiteral("0900"),
                     {val("A", Forma::ValorPadrao), lit("0"), val("C", Forma::ValorPadrao), lit("0"),
                      val("D", Forma::ValorPadrao), lit("0"), val("F", Forma::ValorPadrao), lit("0"), lit("0"),
                      lit("0"), lit("0"), lit("0"), val("TOTAL", Forma::ValorPadrao), lit("0")}};
const Registro R0900SemBlocoF{QStringLiteral("0900"),
                              {val("A", Forma::ValorPadrao), lit("0"), val("C", Forma::ValorPadrao), lit("0"),
                               val("D", Forma::ValorPadrao), lit("0"), lit("0"), lit("0"), lit("0"), lit("0"),
                               lit("0"), lit("0"), val("TOTAL", Forma::ValorPadrao), lit("0")}};
const Registro R0990{QStringLiteral("0990"), {{QString(), Forma::LinhasDoBloco}}};

// The document blocks after block 0, in the file's order.
const char BlocosDeDocumentos[] = {'A', 'C', 'D', 'F', 'I', 'M', 'P', '1'};

// The order of block 9's count lines for block 0; the others follow in the
// order written.
const QStringList Ordem9900{QStringLiteral("0000"), QStringLiteral("0001"), QStringLiteral("0100"),
                            QStringLiteral("0110"), QStringLiteral("0140"), QStringLiteral("0120"),
                            QStringLiteral("0150"), QStringLiteral("0190"), QStringLiteral("0200"),
                            QStringLiteral("0400"), QStringLiteral("0500"), QStringLiteral("0900"),
                            QStringLiteral("0990")};

const QString CondicaoSaidas = QStringLiteral("s.COD_EMP = :emp and s.DATAS >= :datai and s.DATAS < :depois");
// The services provided: those not marked as taken.
const QString CondicaoServicos = QStringLiteral(
    "o.COD_EMP = :emp and o.DATA >= :datai and o.DATA < :depois and (o.TOM_PRE is null or o.TOM_PRE <> 'T')");

QString sefip(const QString &t)
{
    return PreparaSefip(t).trimmed();
}

// The document when, after PreparaSefip, it has the length of the kind asked for.
QString documento(const QString &cpfCnpj, int tamanho)
{
    return PreparaSefip(cpfCnpj.trimmed()).size() == tamanho ? sefip(cpfCnpj) : QString();
}

// The seven-digit code of a place; empty when the table has none.
QString municipio(const QString &estado, const QString &cidade)
{
    const QString cod = kx::data::codigoMunicipio(estado, cidade);
    return cod.isEmpty() ? QString() : StrZero(cod, 7);
}

QString descricaoUnidade(const QString &unidade)
{
    static const QHash<QString, QString> Descricoes{
        {QStringLiteral("UN"), QStringLiteral("UNIDADE")},
        {QStringLiteral("KG"), QStringLiteral("KILOGRAMA")},
        {QStringLiteral("AC"), QStringLiteral("ACESSORIO")},
        {QStringLiteral("PC"), QStringLiteral("PECA")},
        {QStringLiteral("HR"), QStringLiteral("HORA")},
        {QStringLiteral("JG"), QStringLiteral("JOGO")},
        {QStringLiteral("LB"), QStringLiteral("LIBRIFICANTE")},
        {QStringLiteral("LT"), QStringLiteral("LITRO")},
        {QStringLiteral("MT"), QStringLiteral("METRO")},
        {QStringLiteral("PR"), QStringLiteral("PAR")},
        {QStringLiteral("PAR"), QStringLiteral("PARES")},
        {QStringLiteral("UNI"), QStringLiteral("UNIDADES")},
        {QStringLiteral("KIT"), QStringLiteral("KITS")},
        {QStringLiteral("CX"), QStringLiteral("CAIXA")},
        {QStringLiteral("PRES"), QStringLiteral("PRESTACAO DE SERVICOS")},
        {QStringLiteral("OM"), QStringLiteral("OUTRAS MERCADORIAS")},
    };
    // Compared as stored: a unit in lower case is described by itself.
    return Descricoes.value(unidade, unidade + QLatin1Char(' ') + unidade);
}

QString descricaoItem(const QString &descricao, const QString &codigo, bool corta20)
{
    QString d = descricao.trimmed();
    for (auto passo : {&RetiraEnter1, &RetiraEnter2, &RetiraEnter3})
        d = RemoveEspaco(passo(sefip(d)));
    if (d.trimmed().isEmpty())
        d = codigo.trimmed();
    d = RemoveEspaco(RetiraEnter(sefip(d)));
    return corta20 ? d.left(20) : d;
}

// Binds the company and the period of a select: :emp, :datai and :depois
// (the day after the end, so that the stored times of the last day count).
void prepara(Query &q, const QString &sql, const QVariant &emp, const QDate &inicio, const QDate &fim)
{
    q.setSql(sql);
    const QStringList nomes = q.paramNames();
    if (nomes.contains(QStringLiteral("EMP")))
        q.setParam(QStringLiteral("emp"), emp);
    if (nomes.contains(QStringLiteral("DATAI")))
        q.setParam(QStringLiteral("datai"), inicio);
    if (nomes.contains(QStringLiteral("DEPOIS")))
        q.setParam(QStringLiteral("depois"), fim.addDays(1));
}

int contaLinhas(Database *db, Transaction *tr, const QString &sql, const QVariant &emp, const QDate &inicio,
                const QDate &fim)
{
    Query q(db, tr);
    prepara(q, sql, emp, inicio, fim);
    q.open();
    return q.eof() ? 0 : q.value(0).toInt();
}

QVariantMap linhaDaEmpresa(Database *db, Transaction *tr, const QVariant &emp)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select * from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), emp);
    q.open();
    QVariantMap m;
    if (!q.eof())
        for (int i = 0; i < q.fieldCount(); ++i)
            m.insert(q.fieldName(i).toUpper(), q.value(i));
    return m;
}

QString texto(const QVariantMap &m, const char *coluna)
{
    return m.value(QLatin1String(coluna)).toString();
}

} // namespace efd_contrib

using namespace efd_contrib;

QString versaoLeiaute(const QDate &inicio)
{
    QString versao;
    for (const Leiaute &l : Leiautes)
        if (inicio >= l.desde)
            versao = QString::fromLatin1(l.versao);
    return versao;
}

QString nomeArquivo(const QVariant &codEmp, const QString &dataFinal)
{
    return QStringLiteral("EFD_CONTRIBUICOES_") + codEmp.toString().trimmed() + QLatin1Char('_')
           + dataFinal.mid(3, 2) + dataFinal.mid(6, 4) + QStringLiteral(".txt");
}

QString msgInscricaoNaoCnpj()
{
    return QStringLiteral("IMPORTANTE !!\r\nTipo de inscrição só pode ser CNPJ!!\r\nAcertar no Cadastro da Empresa.");
}

QString msgVersaoDesconhecida(const QDate &inicio)
{
    return QStringLiteral("Não há versão do leiaute da EFD-Contribuições cadastrada para o período iniciado em %1.")
        .arg(inicio.toString(QStringLiteral("dd/MM/yyyy")));
}

QString msgBlocosSemDocumentos()
{
    return QStringLiteral("ATENÇÃO: o período tem saídas ou serviços, mas os blocos A, C, D, F e M foram gerados sem "
                          "documentos. Complete-os antes da entrega: o arquivo ainda não está completo.");
}

QString msgDocumentoInvalido(const QString &razaoSocial)
{
    return QStringLiteral("CPF/CNPJ inválido! do Cliente: ") + razaoSocial;
}

Movimento movimentoDoPeriodo(Database *db, Transaction *tr, const QVariant &codEmp, const QDate &inicio,
                             const QDate &fim)
{
    Movimento m;
    m.saidas = contaLinhas(db, tr, QStringLiteral("select count(*) from F_SAIDA s where ") + CondicaoSaidas, codEmp,
                           inicio, fim);
    m.servicos = contaLinhas(db, tr, QStringLiteral("select count(*) from O_SERVICO o where ") + CondicaoServicos,
                             codEmp, inicio, fim);
    return m;
}

Receitas receitasDoPeriodo(Database *db, Transaction *tr, const QVariant &codEmp, const QDate &inicio,
                           const QDate &fim)
{
    Receitas r;
    Query s(db, tr);
    // The series of a transport document (model 57) carries it to block D.
    prepara(s,
            QStringLiteral("select s.VALORC, (select first 1 a.COD_MODELO from F_AIDF a where a.COD_EMP = s.COD_EMP "
                           "and a.ESPECIE = s.ENF and a.SERIE = s.SNF) as MODELO from F_SAIDA s where ")
                + CondicaoSaidas,
            codEmp, inicio, fim);
    for (s.open(); !s.eof(); s.next()) {
        const kx::Money v = kx::Money::of(s.asDouble(QStringLiteral("VALORC")));
        if (s.asString(QStringLiteral("MODELO")).trimmed() == QLatin1String("57"))
            r.d += v;
        else
            r.c += v;
    }
    // A service counts by its first item's product: a rental goes to F.
    Query o(db, tr);
    prepara(o,
            QStringLiteral("select o.BCIMP, p.COD_PRODUTO, p.DESCRICAO from O_SERVICO o "
                           "join O_SERVICO_ITEM i on i.ID = (select first 1 x.ID from O_SERVICO_ITEM x "
                           "where x.ID_SERVICO = o.ID_SERVICO order by x.ITEM, x.ID) "
                           "left join F_PRODUTO p on p.COD_EMP = o.COD_EMP and p.COD_PRODUTO = i.COD_PRODUTO where ")
                + CondicaoServicos,
            codEmp, inicio, fim);
    for (o.open(); !o.eof(); o.next()) {
        const double base = o.asDouble(QStringLiteral("BCIMP"));
        if (base <= 0)
            continue;
        const bool aluguel = o.asString(QStringLiteral("DESCRICAO")).toUpper().contains(QLatin1String("ALUGUE"))
            || o.asString(QStringLiteral("COD_PRODUTO")).toUpper().contains(QLatin1String("ALUGUE"));
        (aluguel ? r.f : r.a) += kx::Money::of(base);
    }
    return r;
}

Bloco0::Bloco0(Database *db, Transaction *tr, const Opcoes &opcoes, const Receitas &receitas,
               kx::sped::Escritor &escritor)
    : m_db(db)
    , m_tr(tr)
    , m_o(opcoes)
    , m_receitas(receitas)
    , m_e(escritor)
{
}

void Bloco0::escreve()
{
    m_inicio = StrToDate(m_o.dataInicial);
    m_fim = StrToDate(m_o.dataFinal);
    m_empresa = linhaDaEmpresa(m_db, m_tr, m_o.codEmp);
    m_contadores = {};
    m_avisos.clear();
    if (m_o.gera0120)
        r0120();
    r0140();
    r0150();
    unidadesEItens();
    r0400();
    r0500();
    if (m_o.gera0900)
        r0900();
    m_e.escreve(R0990);
}

void Bloco0::r0120()
{
    const bool semFinsLucrativos = texto(m_empresa, "COD_TRIB").trimmed() == QLatin1String("C");
    m_e.escreve(R0120, {{QStringLiteral("MES_REFER"), m_inicio.toString(QStringLiteral("MMyyyy"))},
                        {QStringLiteral("INF_COMP"), semFinsLucrativos ? QStringLiteral("01") : QStringLiteral("99")}});
    m_contadores.r0120 = 1;
}

void Bloco0::r0140()
{
    const QString cpfCnpj = texto(m_empresa, "CPF_CNPJ");
    const QString cnpj = documento(cpfCnpj, 14);
    m_e.escreve(R0140,
                {{QStringLiteral("COD_EST"), texto(m_empresa, "COD_EMP").trimmed()},
                 {QStringLiteral("NOME"), texto(m_empresa, "RAZAO_SOCIAL").trimmed()},
                 {QStringLiteral("CNPJ"), cnpj.isEmpty() ? QStringLiteral("00000000000000") : cnpj},
                 {QStringLiteral("UF"), texto(m_empresa, "ESTADO").trimmed()},
                 {QStringLiteral("IE"), sefip(texto(m_empresa, "INSCRICAO_ESTADUAL"))},
                 {QStringLiteral("COD_MUN"), kx::data::municipioCompleto(texto(m_empresa, "ESTADO"),
                                                                         texto(m_empresa, "CIDADE"))},
                 {QStringLiteral("IM"), texto(m_empresa, "MISS").trimmed() == QLatin1String("S")
                                            ? sefip(texto(m_empresa, "INSCRICAO_MUNICIPAL"))
                                            : QString()}});
}

void Bloco0::r0150()
{
    const QString municipioEmpresa = municipio(texto(m_empresa, "ESTADO"), texto(m_empresa, "CIDADE"));
    bool generico = false;
    QSet<qint64> escritos;
    const auto participante = [&](const Query &q) {
        const QString codigo = sefip(q.asString(QStringLiteral("COD_CLIENTE")));
        if (codigo == QLatin1String("99999"))
            generico = true;
        const QString cpfCnpj = q.asString(QStringLiteral("CPF_CNPJ"));
        const QString nome = sefip(q.asString(QStringLiteral("RAZAO_SOCIAL")));
        const QString doc = PreparaSefip(cpfCnpj.trimmed());
        if (SoDigitos(doc).trimmed().isEmpty())
            m_avisos << msgDocumentoInvalido(nome);
        if (doc.size() != 14 && doc.size() != 11)
            m_avisos << msgDocumentoInvalido(nome);
        const QString ie = sefip(q.asString(QStringLiteral("INSCRICAO_ESTADUAL")));
        QString mun = municipio(q.asString(QStringLiteral("ESTADO")), q.asString(QStringLiteral("CIDADE")));
        if (mun.isEmpty())
            mun = municipioEmpresa;
        m_e.escreve(R0150, {{QStringLiteral("COD_PART"), codigo},
                            {QStringLiteral("NOME"), RetiraEnter(nome)},
                            {QStringLiteral("CNPJ"), documento(cpfCnpj, 14)},
                            {QStringLiteral("CPF"), documento(cpfCnpj, 11)},
                            {QStringLiteral("IE"), !ie.isEmpty() && ie.at(0) >= QLatin1Char('1')
                                                           && ie.at(0) <= QLatin1Char('9')
                                                       ? ie
                                                       : QString()},
                            {QStringLiteral("COD_MUN"), mun},
                            {QStringLiteral("END"), RetiraEnter(sefip(q.asString(QStringLiteral("ENDERECO"))))},
                            {QStringLiteral("NUM"), q.asString(QStringLiteral("NUMERO")).trimmed()},
                            {QStringLiteral("COMPL"), RetiraEnter(sefip(q.asString(QStringLiteral("COMPLEMENTO"))))},
                            {QStringLiteral("BAIRRO"), RetiraEnter(sefip(q.asString(QStringLiteral("BAIRRO"))))}});
        ++m_contadores.r0150;
    };
    // The customers of the exits, then those only of the services.
    const QString clientes = QStringLiteral("select c.* from F_CLIENTE c where c.COD_EMP = :emp and exists (%1) "
                                            "order by c.COD_CLIENTE");
    for (const QString &documentos :
         {QStringLiteral("select 1 from F_SAIDA s where s.COD_CLI = c.COD_CLIENTE and ") + CondicaoSaidas,
          QStringLiteral("select 1 from O_SERVICO o where o.COD_CLIENTE = c.COD_CLIENTE and ") + CondicaoServicos}) {
        Query q(m_db, m_tr);
        prepara(q, clientes.arg(documentos), m_o.codEmp, m_inicio, m_fim);
        for (q.open(); !q.eof(); q.next()) {
            const qint64 cod = q.asLargeInt(QStringLiteral("COD_CLIENTE"));
            if (escritos.contains(cod))
                continue;
            escritos.insert(cod);
            participante(q);
        }
    }
    if (!generico) {
        m_e.escreve(R0150, {{QStringLiteral("COD_PART"), QStringLiteral("99999")},
                            {QStringLiteral("NOME"), QStringLiteral("CLIENTES DIVERSOS")},
                            {QStringLiteral("CNPJ"), sefip(texto(m_empresa, "CPF_CNPJ"))},
                            {QStringLiteral("CPF"), QString()},
                            {QStringLiteral("IE"), QString()},
                            {QStringLiteral("COD_MUN"), municipioEmpresa},
                            {QStringLiteral("END"), QString()},
                            {QStringLiteral("NUM"), QString()},
                            {QStringLiteral("COMPL"), QString()},
                            {QStringLiteral("BAIRRO"), QString()}});
        ++m_contadores.r0150;
    }
}

void Bloco0::unidadesEItens()
{
    struct Item
    {
        QString codigo, descricao, unidade, tipo, lst;
    };
    QHash<QString, std::pair<QString, QString>> produtos;
    {
        Query p(m_db, m_tr);
        prepara(p, QStringLiteral("select COD_PRODUTO, DESCRICAO, UNIDADE from F_PRODUTO where COD_EMP = :emp"),
                m_o.codEmp, m_inicio, m_fim);
        for (p.open(); !p.eof(); p.next())
            produtos.insert(p.asString(QStringLiteral("COD_PRODUTO")).trimmed(),
                            {p.asString(QStringLiteral("DESCRICAO")), p.asString(QStringLiteral("UNIDADE"))});
    }
    // The goods sold, then the services provided; a code of both is listed
    // once, from the exits.
    std::vector<Item> itens;
    QSet<QString> listados;
    bool generico = false;
    const QString servico = texto(m_empresa, "COD_SERV").trimmed();
    const struct
    {
        QString sql;
        bool servicos;
    } fontes[] = {
        {QStringLiteral("select distinct i.COD_PRODUTO from F_SAIDA s join F_SAIDA_PRODUTOS i on "
                        "i.ID_SAIDA = s.ID_SAIDA where ")
             + CondicaoSaidas + QStringLiteral(" order by i.COD_PRODUTO"),
         false},
        {QStringLiteral("select distinct i.COD_PRODUTO from O_SERVICO o left join O_SERVICO_ITEM i on "
                        "i.ID_SERVICO = o.ID_SERVICO where ")
             + CondicaoServicos + QStringLiteral(" order by i.COD_PRODUTO"),
         true},
    };
    for (const auto &fonte : fontes) {
        Query q(m_db, m_tr);
        prepara(q, fonte.sql, m_o.codEmp, m_inicio, m_fim);
        for (q.open(); !q.eof(); q.next()) {
            const QString codigo = q.asString(QStringLiteral("COD_PRODUTO")).trimmed();
            const QString escrito = fonte.servicos ? sefip(codigo) : codigo;
            const auto produto = produtos.constFind(codigo);
            if (escrito.isEmpty() || listados.contains(escrito) || produto == produtos.cend())
                continue;
            listados.insert(escrito);
            if (escrito == QLatin1String("99999"))
                generico = true;
            // The unit as record 0190 lists it, so that the item finds it there.
            itens.push_back({escrito, descricaoItem(produto->first, codigo, m_o.descricao20),
                             produto->second.trimmed().toUpper(),
                             fonte.servicos ? QStringLiteral("09") : QStringLiteral("00"),
                             fonte.servicos ? servico : QString()});
        }
    }
    if (!generico)
        itens.push_back({QStringLiteral("99999"), QStringLiteral("PRODUTOS DIVERSOS"), QStringLiteral("UN"),
                         QStringLiteral("00"), QString()});

    QSet<QString> unidades;
    bool segundaListou = false;
    const QString unidadesDe = QStringLiteral(
        "select distinct p.UNIDADE from %1 i join %2 on %3 left join F_PRODUTO p on p.COD_EMP = :emp "
        "and p.COD_PRODUTO = i.COD_PRODUTO where %4 and i.ITEM > 0 order by p.UNIDADE");
    const QString passes[] = {
        unidadesDe.arg(QStringLiteral("F_SAIDA_PRODUTOS"), QStringLiteral("F_SAIDA s"),
                       QStringLiteral("s.ID_SAIDA = i.ID_SAIDA"), CondicaoSaidas),
        unidadesDe.arg(QStringLiteral("O_SERVICO_ITEM"), QStringLiteral("O_SERVICO o"),
                       QStringLiteral("o.ID_SERVICO = i.ID_SERVICO"), CondicaoServicos),
    };
    for (int passe = 0; passe < 2; ++passe) {
        QStringList lidas;
        Query q(m_db, m_tr);
        prepara(q, passes[passe], m_o.codEmp, m_inicio, m_fim);
        for (q.open(); !q.eof(); q.next())
            lidas << q.asString(QStringLiteral("UNIDADE")).trimmed();
        for (int i = 0; i < lidas.size(); ++i) {
            if (progresso)
                progresso((i + 1) * 100 / int(lidas.size()));
            const QString &u = lidas.at(i);
            if (u.isEmpty() || unidades.contains(u.toUpper()))
                continue;
            unidades.insert(u.toUpper());
            m_e.escreve(R0190, {{QStringLiteral("UNID"), u.toUpper()}, {QStringLiteral("DESCR"), descricaoUnidade(u)}});
            ++m_contadores.r0190;
            if (passe == 1)
                segundaListou = true;
        }
    }
    // Every item's unit must be listed; the generic item's is UN.
    const bool itemEmUn = std::any_of(itens.cbegin(), itens.cend(),
                                      [](const Item &i) { return i.unidade == QLatin1String("UN"); });
    if (!unidades.contains(QStringLiteral("UN")) && (!segundaListou || itemEmUn)) {
        m_e.escreve(R0190, {{QStringLiteral("UNID"), QStringLiteral("UN")},
                            {QStringLiteral("DESCR"), descricaoUnidade(QStringLiteral("UN"))}});
        ++m_contadores.r0190;
    }
    if (progresso)
        progresso(0);

    for (const Item &i : itens) {
        m_e.escreve(R0200, {{QStringLiteral("COD_ITEM"), i.codigo},
                            {QStringLiteral("DESCR_ITEM"), i.descricao},
                            {QStringLiteral("UNID_INV"), i.unidade},
                            {QStringLiteral("TIPO_ITEM"), i.tipo},
                            {QStringLiteral("COD_LST"), i.lst}});
        ++m_contadores.r0200;
    }
}

void Bloco0::r0400()
{
    m_e.escreve(R0400, {{QStringLiteral("COD_NAT"), QStringLiteral("0001")},
                        {QStringLiteral("DESCR_NAT"), QStringLiteral("0001-SERVICOS")}});
    m_contadores.r0400 = 1;
    Query q(m_db, m_tr);
    prepara(q,
            QStringLiteral("select distinct t.CF from F_SAIDA s join F_SAIDA_SITR t on t.ID_SAIDA = s.ID_SAIDA where ")
                + CondicaoSaidas + QStringLiteral(" and t.VAP > 0 order by t.CF"),
            m_o.codEmp, m_inicio, m_fim);
    Query cfop(m_db, m_tr);
    cfop.setSql(QStringLiteral("select DESCRICAO from T_CFOP where COD_CFOP = :cf"));
    for (q.open(); !q.eof(); q.next()) {
        const QString cf = q.asString(QStringLiteral("CF")).trimmed();
        cfop.close();
        cfop.setParam(QStringLiteral("cf"), cf);
        cfop.open();
        const QString descricao = cfop.eof() ? QString()
                                             : (sefip(cf) + QLatin1Char('-')
                                                + cfop.asString(QStringLiteral("DESCRICAO")).left(5))
                                                   .trimmed();
        m_e.escreve(R0400, {{QStringLiteral("COD_NAT"), sefip(cf)}, {QStringLiteral("DESCR_NAT"), descricao}});
        ++m_contadores.r0400;
    }
}

void Bloco0::r0500()
{
    const int maior = contaLinhas(m_db, m_tr, QStringLiteral("select max(GRAU) from C_PLANO where COD_EMP = :emp"),
                                  m_o.codEmp, m_inicio, m_fim);
    const int ultGrau = maior > 0 ? maior : 5;
    Query q(m_db, m_tr);
    prepara(q, QStringLiteral("select N_CONTA, TITULO, GRAU from C_PLANO where COD_EMP = :emp order by N_CONTA"),
            m_o.codEmp, m_inicio, m_fim);
    // From the first group-2 account titled as equity on, group 2 is equity.
    bool patrimonio = false;
    for (q.open(); !q.eof(); q.next()) {
        const QString titulo = q.asString(QStringLiteral("TITULO")).trimmed();
        if (titulo.isEmpty())
            continue;
        const QString conta = q.asString(QStringLiteral("N_CONTA")).trimmed();
        const int grau = q.asInteger(QStringLiteral("GRAU"));
        QString natureza = QStringLiteral("09");
        switch (conta.isEmpty() ? 0 : conta.at(0).unicode()) {
        case '1': natureza = QStringLiteral("01"); break;
        case '2':
            if (titulo.toUpper().contains(QLatin1String("PATRIM")))
                patrimonio = true;
            natureza = patrimonio ? QStringLiteral("03") : QStringLiteral("02");
            break;
        case '3':
        case '4': natureza = QStringLiteral("04"); break;
        default: break;
        }
        m_e.escreve(R0500, {{QStringLiteral("DT_ALT"), m_inicio},
                            {QStringLiteral("COD_NAT_CC"), natureza},
                            {QStringLiteral("IND_CTA"), grau == ultGrau ? QStringLiteral("A") : QStringLiteral("S")},
                            {QStringLiteral("NIVEL"), grau},
                            {QStringLiteral("COD_CTA"), conta},
                            {QStringLiteral("NOME_CTA"), titulo}});
        ++m_contadores.r0500;
    }
}

void Bloco0::r0900()
{
    const bool comF = m_inicio >= Inicio0900ComBlocoF;
    const kx::Money total = m_receitas.a + m_receitas.c + m_receitas.d + (comF ? m_receitas.f : kx::Money());
    m_e.escreve(comF ? R0900 : R0900SemBlocoF, {{QStringLiteral("A"), m_receitas.a.toDouble()},
                                                {QStringLiteral("C"), m_receitas.c.toDouble()},
                                                {QStringLiteral("D"), m_receitas.d.toDouble()},
                                                {QStringLiteral("F"), m_receitas.f.toDouble()},
                                                {QStringLiteral("TOTAL"), total.toDouble()}});
    m_contadores.r0900 = 1;
}

GeracaoEfdContribuicoes::GeracaoEfdContribuicoes(Database *db, Transaction *tr, const Opcoes &opcoes)
    : m_db(db)
    , m_tr(tr)
    , m_o(opcoes)
{
}

void GeracaoEfdContribuicoes::escreve(QIODevice &saida)
{
    m_avisos.clear();
    m_contadores = {};
    const QDate inicio = StrToDate(m_o.dataInicial);
    const QDate fim = StrToDate(m_o.dataFinal);
    const QVariantMap emp = linhaDaEmpresa(m_db, m_tr, m_o.codEmp);
    const QString cpfCnpj = texto(emp, "CPF_CNPJ");
    if (cpfCnpj.trimmed().size() < 18)
        throw Recusa(msgInscricaoNaoCnpj());
    const QString versao = versaoLeiaute(inicio);
    if (versao.isEmpty())
        throw Recusa(msgVersaoDesconhecida(inicio));
    const Movimento mov = movimentoDoPeriodo(m_db, m_tr, m_o.codEmp, inicio, fim);
    const QString regime = texto(emp, "COD_TRIB").trimmed();

    kx::sped::Escritor e(saida);
    e.escreve(R0000,
              {{QStringLiteral("COD_VER"), versao},
               {QStringLiteral("TIPO_ESCRIT"), m_o.retificadora ? QStringLiteral("1") : QStringLiteral("0")},
               {QStringLiteral("NUM_REC_ANTERIOR"), m_o.retificadora ? m_o.reciboAnterior : QString()},
               {QStringLiteral("DT_INI"), inicio},
               {QStringLiteral("DT_FIN"), fim},
               {QStringLiteral("NOME"), texto(emp, "RAZAO_SOCIAL")},
               {QStringLiteral("CNPJ"), documento(cpfCnpj, 14)},
               {QStringLiteral("UF"), texto(emp, "ESTADO")},
               {QStringLiteral("COD_MUN"),
                kx::data::municipioCompleto(texto(emp, "ESTADO"), texto(emp, "CIDADE"))},
               // A non-profit entity pays PIS on its payroll.
               {QStringLiteral("IND_NAT_PJ"), regime == QLatin1String("C") ? QStringLiteral("02") : QStringLiteral("00")},
               {QStringLiteral("IND_ATIV"), mov.saidas > 0      ? QStringLiteral("2")
                                            : mov.servicos > 0 ? QStringLiteral("1")
                                                               : QStringLiteral("9")}});
    e.escreve(R0001);

    Query var(m_db, m_tr);
    var.setSql(QStringLiteral("select first 1 CONTADOR, CPF_CNPJ_CONTADOR, NUM_CRC, CPF_CNPJ, CEP, ENDERECO, NUMERO, "
                              "COMPLEMENTO, BAIRRO, TELEFONES, FAX, EMAIL, ESTADO, CIDADE from O_VARIAVEL"));
    var.open();
    const auto v = [&var](const char *c) { return var.asString(QLatin1String(c)); };
    e.escreve(R0100, {{QStringLiteral("NOME"), sefip(v("CONTADOR"))},
                      {QStringLiteral("CPF"), documento(v("CPF_CNPJ_CONTADOR"), 11)},
                      {QStringLiteral("CRC"), sefip(v("NUM_CRC"))},
                      {QStringLiteral("CNPJ"), documento(v("CPF_CNPJ"), 14)},
                      {QStringLiteral("CEP"), sefip(v("CEP"))},
                      {QStringLiteral("END"), sefip(v("ENDERECO"))},
                      {QStringLiteral("NUM"), sefip(v("NUMERO"))},
                      {QStringLiteral("COMPL"), sefip(v("COMPLEMENTO"))},
                      {QStringLiteral("BAIRRO"), sefip(v("BAIRRO"))},
                      // Digits only: area code and number.
                      {QStringLiteral("FONE"), SoDigitos(v("TELEFONES")).left(11)},
                      {QStringLiteral("FAX"), SoDigitos(v("FAX")).left(11)},
                      {QStringLiteral("EMAIL"), v("EMAIL").trimmed()},
                      {QStringLiteral("COD_MUN"), municipio(v("ESTADO"), v("CIDADE"))}});
    // The actual-profit regime is non-cumulative, with credits appropriated
    // directly; every other one cumulative, booked document by document.
    const bool naoCumulativo = regime == QLatin1String("R");
    e.escreve(R0110, {{QStringLiteral("COD_INC_TRIB"), naoCumulativo ? QStringLiteral("1") : QStringLiteral("2")},
                      {QStringLiteral("IND_APRO_CRED"), naoCumulativo ? QStringLiteral("1") : QString()},
                      {QStringLiteral("IND_REG_CUM"), naoCumulativo ? QString() : QStringLiteral("9")}});

    Opcoes o = m_o;
    o.gera0120 = mov.vazio();
    Bloco0 b(m_db, m_tr, o, receitasDoPeriodo(m_db, m_tr, m_o.codEmp, inicio, fim), e);
    b.progresso = progresso;
    b.escreve();
    m_contadores = b.contadores();
    m_avisos = b.avisos();

    for (const char bloco : BlocosDeDocumentos) {
        const QString letra(QLatin1Char{bloco});
        e.escreve({letra + QStringLiteral("001"), {lit("1")}});
        e.escreve({letra + QStringLiteral("990"), {{QString(), Forma::LinhasDoBloco}}});
    }
    e.fechaBloco9(Ordem9900);
    if (!mov.vazio())
        m_avisos << msgBlocosSemDocumentos();
}

bool GeracaoEfdContribuicoes::geraEditorTxt()
{
    try {
        kx::taxes::escreveEditorTxt([this](QIODevice &arquivo) { escreve(arquivo); });
    } catch (const Recusa &r) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, r.mensagem());
        return false;
    }
    return true;
}

} // namespace kx::taxes::efdcontrib
