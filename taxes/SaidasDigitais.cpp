#include "taxes/SaidasDigitais.h"

#include "common/Money.h"
#include "common/RegistroFixo.h"
#include "common/SpedFile.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"

namespace kx::taxes::manad {

namespace saidas_digitais {

using kx::arquivo::Campo;
using kx::arquivo::Formato;
using kx::arquivo::Layout;

// A layout of fields one after the other, from column 1.
class Sequencia
{
public:
    Sequencia &campo(int largura, Formato formato, const char *fonte = "")
    {
        m_layout.push_back({m_proximo, largura, formato, QString::fromLatin1(fonte)});
        m_proximo += largura;
        return *this;
    }
    Sequencia &fixo(const QString &texto)
    {
        m_layout.push_back({m_proximo, int(texto.size()), Formato::Fixo, texto});
        m_proximo += int(texto.size());
        return *this;
    }
    Layout layout() const { return m_layout; }
    int tamanho() const { return m_proximo - 1; }

private:
    Layout m_layout;
    int m_proximo = 1;
};

const QString Zeros17 = QString(17, QLatin1Char('0'));

const Sequencia Participante = Sequencia()
                                   .campo(8, Formato::DataDma, "DT")
                                   .campo(14, Formato::Texto, "CNPJ")
                                   .campo(14, Formato::Texto, "DOC")
                                   .campo(14, Formato::Texto, "IE")
                                   .campo(14, Formato::Texto, "IM")
                                   .campo(70, Formato::Texto, "NOME")
                                   .campo(60, Formato::Esquerda, "END")
                                   .campo(20, Formato::Texto, "BAIRRO")
                                   .campo(20, Formato::Texto, "CIDADE")
                                   .campo(2, Formato::Texto, "UF")
                                   .campo(20, Formato::Brancos)
                                   .campo(8, Formato::Texto, "CEP");
const Sequencia Natureza =
    Sequencia().campo(8, Formato::DataDma, "DT").campo(6, Formato::Esquerda, "COD").campo(45, Formato::Esquerda, "DESCR");
const Sequencia ProdutoLinha =
    Sequencia().campo(8, Formato::DataDma, "DT").campo(20, Formato::Texto, "COD").campo(45, Formato::Texto, "DESCR");
const Sequencia Documento = Sequencia()
                                .fixo(QStringLiteral("S"))
                                .campo(2, Formato::Esquerda, "MOD")
                                .campo(5, Formato::Esquerda, "SER")
                                .campo(9, Formato::Zeros, "NUM")
                                .campo(8, Formato::DataDma, "DT")
                                .campo(14, Formato::Texto, "DOC")
                                .campo(8, Formato::DataDma, "DT")
                                .campo(17, Formato::Centavos, "VL_MERC")
                                .campo(17, Formato::Centavos, "VL_DESC")
                                .campo(17, Formato::Centavos, "VL_FRETE")
                                .fixo(Zeros17 + QLatin1Char('|'))
                                .fixo(Zeros17 + QLatin1Char('|'))
                                .campo(17, Formato::Centavos, "VL_IPI")
                                .fixo(Zeros17)
                                .campo(17, Formato::Centavos, "VL_DOC")
                                .fixo(QStringLiteral("Rodoviario"))
                                .campo(41, Formato::Brancos)
                                .fixo(Zeros17 + Zeros17)
                                .campo(18, Formato::Brancos)
                                .campo(1, Formato::Esquerda, "CANC")
                                .fixo(QStringLiteral("|"))
                                .campo(103, Formato::Brancos)
                                .fixo(Zeros17)
                                .campo(14, Formato::Brancos);

using kx::sped::Forma;
using kx::sped::lit;
using kx::sped::val;
const kx::sped::Registro Item{QStringLiteral("S"),
                              {val("MOD"), val("SER"), val("NUM"), val("DT", Forma::Data), val("ITEM"), val("COD"),
                               val("DESCR"), val("CFOP"), lit("001"), val("NCM"), val("QTD"), val("UN"), val("VL_UNIT"),
                               val("VL_TOT"), val("VL_DESC"), lit(""), lit(""), lit(""), val("VL_IPI"), lit(""),
                               val("CST"), val("ALIQ"), val("BC"), val("ICMS"), lit(""), lit(""), lit("N"), lit("")}};

QString geral(double v)
{
    return kx::sped::valorGeral(v);
}

} // namespace saidas_digitais

using namespace saidas_digitais;

QString serieSubserie(const QString &serie, const QString &subserie)
{
    return serie.left(3).leftJustified(3, QLatin1Char(' ')) + subserie.left(2).leftJustified(2, QLatin1Char(' '));
}

SaidasDigitais::SaidasDigitais(Database *db, Transaction *tr, const EmpresaSaidas &empresa, const QDate &inicio,
                               const QDate &fim)
    : m_db(db)
    , m_tr(tr)
    , m_empresa(empresa)
    , m_inicio(inicio)
    , m_fim(fim)
{
}

QStringList SaidasDigitais::nomes()
{
    return {QStringLiteral("SVA491_SAI_PART"), QStringLiteral("SVA494_SAI_NATU"), QStringLiteral("SVA495_SAI_PROD"),
            QStringLiteral("SVA431_SAI_MERC"), QStringLiteral("SVA432_SAI_ITEM")};
}

namespace saidas_digitais {

// A fixed-width line; a value that does not fit is listed, the line written
// all the same with the field as it came out.
QString linha(const Sequencia &s, const kx::arquivo::Valores &v, QStringList &avisos)
{
    const kx::arquivo::Registro r = kx::arquivo::monta(s.layout(), v, s.tamanho());
    if (!r.cabe())
        avisos << QStringLiteral("Valor que não cabe no campo: ") + r.naoCabem.join(QStringLiteral(", "));
    return r.texto;
}

void periodo(Query &q, const QVariant &emp, const QDate &inicio, const QDate &fim)
{
    q.setParam(QStringLiteral("emp"), emp);
    q.setParam(QStringLiteral("datai"), inicio);
    q.setParam(QStringLiteral("depois"), fim.addDays(1));
}

} // namespace saidas_digitais

QStringList SaidasDigitais::participantes()
{
    QStringList linhas;
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral(
        "select c.COD_CLIENTE, c.CPF_CNPJ, c.INSCRICAO_ESTADUAL, c.INSCRICAO_MUNICIPAL, c.RAZAO_SOCIAL, c.ENDERECO, "
        "c.NUMERO, c.COMPLEMENTO, c.BAIRRO, c.CIDADE, c.ESTADO, c.CEP from F_CLIENTE c where c.COD_EMP = :emp and "
        "exists (select 1 from F_SAIDA s where s.COD_EMP = :emp and s.COD_CLI = c.COD_CLIENTE and s.DATAS >= :datai "
        "and s.DATAS < :depois) order by c.COD_CLIENTE"));
    periodo(q, m_empresa.codEmp, m_inicio, m_fim);
    for (q.open(); !q.eof(); q.next()) {
        const auto t = [&q](const char *c) { return q.asString(QLatin1String(c)); };
        linhas << linha(Participante,
                        {{QStringLiteral("DT"), m_inicio},
                         {QStringLiteral("CNPJ"), m_empresa.cpfCnpj},
                         {QStringLiteral("DOC"), t("CPF_CNPJ")},
                         {QStringLiteral("IE"), t("INSCRICAO_ESTADUAL")},
                         {QStringLiteral("IM"), t("INSCRICAO_MUNICIPAL")},
                         {QStringLiteral("NOME"), t("RAZAO_SOCIAL")},
                         {QStringLiteral("END"), t("ENDERECO").trimmed() + t("NUMERO").trimmed() + t("COMPLEMENTO").trimmed()},
                         {QStringLiteral("BAIRRO"), t("BAIRRO")},
                         {QStringLiteral("CIDADE"), t("CIDADE")},
                         {QStringLiteral("UF"), t("ESTADO")},
                         {QStringLiteral("CEP"), t("CEP")}},
                        m_avisos);
    }
    return linhas;
}

QStringList SaidasDigitais::naturezas() const
{
    QStringList avisos;
    return {linha(Natureza,
                  {{QStringLiteral("DT"), m_inicio}, {QStringLiteral("COD"), QStringLiteral("001")},
                   {QStringLiteral("DESCR"), QStringLiteral("Venda")}},
                  avisos)};
}

void SaidasDigitais::carregaCadastros()
{
    if (m_carregado)
        return;
    m_carregado = true;
    Query p(m_db, m_tr);
    p.setSql(QStringLiteral("select COD_PRODUTO, DESCRICAO, COD_NCM, UNIDADE from F_PRODUTO where COD_EMP = :emp"));
    p.setParam(QStringLiteral("emp"), m_empresa.codEmp);
    for (p.open(); !p.eof(); p.next())
        m_produtos.insert(p.asString(QStringLiteral("COD_PRODUTO")).trimmed(),
                          {p.asString(QStringLiteral("DESCRICAO")), QString(), p.asString(QStringLiteral("COD_NCM")),
                           p.asString(QStringLiteral("UNIDADE")), true});
    Query a(m_db, m_tr);
    a.setSql(QStringLiteral("select ESPECIE, SERIE, COD_MODELO from F_AIDF where COD_EMP = :emp order by ESPECIE, SERIE"));
    a.setParam(QStringLiteral("emp"), m_empresa.codEmp);
    for (a.open(); !a.eof(); a.next()) {
        const QString chave = a.asString(QStringLiteral("ESPECIE")).trimmed() + QLatin1Char(';')
            + a.asString(QStringLiteral("SERIE")).trimmed();
        if (!m_modelos.contains(chave))
            m_modelos.insert(chave, a.asString(QStringLiteral("COD_MODELO")));
    }
}

SaidasDigitais::Produto SaidasDigitais::produto(const QString &codigo)
{
    carregaCadastros();
    const auto it = m_produtos.constFind(codigo.trimmed());
    if (it != m_produtos.cend())
        return *it;
    const QString aviso = QStringLiteral("Produto ") + codigo.trimmed() + QStringLiteral(" não cadastrado");
    if (!m_avisos.contains(aviso))
        m_avisos << aviso;
    return {};
}

QString SaidasDigitais::modelo(const QString &especie, const QString &serie)
{
    carregaCadastros();
    return m_modelos.value(especie.trimmed() + QLatin1Char(';') + serie.trimmed(), QStringLiteral("  "));
}

QStringList SaidasDigitais::produtos()
{
    QStringList linhas;
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("select distinct i.COD_PRODUTO from F_SAIDA s join F_SAIDA_PRODUTOS i on "
                            "i.ID_SAIDA = s.ID_SAIDA where s.COD_EMP = :emp and s.DATAS >= :datai and s.DATAS < :depois "
                            "order by i.COD_PRODUTO"));
    periodo(q, m_empresa.codEmp, m_inicio, m_fim);
    QString anterior;
    for (q.open(); !q.eof(); q.next()) {
        const QString codigo = PreparaSefip(q.asString(QStringLiteral("COD_PRODUTO"))).trimmed();
        if (codigo.isEmpty() || codigo == anterior)
            continue;
        anterior = codigo;
        linhas << linha(ProdutoLinha,
                        {{QStringLiteral("DT"), m_inicio},
                         {QStringLiteral("COD"), codigo},
                         {QStringLiteral("DESCR"), produto(q.asString(QStringLiteral("COD_PRODUTO"))).descricao}},
                        m_avisos);
    }
    return linhas;
}

QStringList SaidasDigitais::documentos()
{
    QStringList linhas;
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral(
        "select s.ID_SAIDA, s.DATAS, s.ENF, s.SNF, s.SSNF, s.NNF, s.COD_CLI, s.VALORC, c.COD_CLIENTE, c.RAZAO_SOCIAL, "
        "c.CPF_CNPJ, (select sum(t.VAP) from F_SAIDA_SITR t where t.COD_EMP = s.COD_EMP and t.ID_SAIDA = s.ID_SAIDA "
        "and upper(trim(t.ST)) = 'DESC') as VL_DESC, (select sum(t.VAP) from F_SAIDA_SITR t where t.COD_EMP = "
        "s.COD_EMP and t.ID_SAIDA = s.ID_SAIDA and upper(trim(t.ST)) = 'FRET') as VL_FRETE, (select sum(t.VAP) from "
        "F_SAIDA_SITR t where t.COD_EMP = s.COD_EMP and t.ID_SAIDA = s.ID_SAIDA and upper(trim(t.ST)) = 'IPI') as "
        "VL_IPI, (select count(*) from F_SAIDA_SITR t where t.COD_EMP = s.COD_EMP and t.ID_SAIDA = s.ID_SAIDA and "
        "t.ST = 'CANC') as CANC from F_SAIDA s left join F_CLIENTE c on c.COD_EMP = s.COD_EMP and c.COD_CLIENTE = "
        "s.COD_CLI where s.COD_EMP = :emp and s.DATAS >= :datai and s.DATAS < :depois order by s.DATAS, s.ENF, s.SNF, "
        "s.NNF"));
    periodo(q, m_empresa.codEmp, m_inicio, m_fim);
    for (q.open(); !q.eof(); q.next()) {
        const QString enf = q.asString(QStringLiteral("ENF")).trimmed();
        const QString snf = q.asString(QStringLiteral("SNF"));
        QString documento;
        if (!q.isNull(QStringLiteral("COD_CLIENTE"))) {
            documento = PreparaSefip(q.asString(QStringLiteral("CPF_CNPJ"))).trimmed();
            const bool dispensado = enf == QLatin1String("ECF")
                || (enf.startsWith(QLatin1String("NF")) && snf.trimmed() == QLatin1String("D"));
            if (documento.isEmpty() && !dispensado)
                m_avisos << QStringLiteral("O Cliente ") + q.asString(QStringLiteral("RAZAO_SOCIAL"))
                        + QStringLiteral(" não possui CNPJ");
        }
        const kx::Money desconto = kx::Money::of(q.asDouble(QStringLiteral("VL_DESC")));
        const kx::Money frete = kx::Money::of(q.asDouble(QStringLiteral("VL_FRETE")));
        const kx::Money ipi = kx::Money::of(q.asDouble(QStringLiteral("VL_IPI")));
        const kx::Money valor = kx::Money::of(q.asDouble(QStringLiteral("VALORC")));
        const QDate data = q.asDate(QStringLiteral("DATAS"));
        linhas << linha(Documento,
                        {{QStringLiteral("MOD"), modelo(enf, snf)},
                         {QStringLiteral("SER"), serieSubserie(snf, q.asString(QStringLiteral("SSNF")))},
                         {QStringLiteral("NUM"), StrZero(q.asString(QStringLiteral("NNF")).trimmed(), 9)},
                         {QStringLiteral("DT"), data},
                         {QStringLiteral("DOC"), documento},
                         {QStringLiteral("VL_MERC"), (valor - (desconto + frete + ipi)).toDouble()},
                         {QStringLiteral("VL_DESC"), desconto.toDouble()},
                         {QStringLiteral("VL_FRETE"), frete.toDouble()},
                         {QStringLiteral("VL_IPI"), ipi.toDouble()},
                         {QStringLiteral("VL_DOC"), valor.toDouble()},
                         {QStringLiteral("CANC"), q.asInteger(QStringLiteral("CANC")) > 0 ? QStringLiteral("S")
                                                                                          : QStringLiteral("N")}},
                        m_avisos);
    }
    return linhas;
}

void SaidasDigitais::itens(QIODevice &saida)
{
    kx::sped::Escritor e(saida, kx::sped::Moldura::SoDepois);
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("select s.DATAS, s.ENF, s.SNF, s.SSNF, s.NNF, i.ITEM, i.COD_PRODUTO, i.QTD, i.VALOR, "
                            "i.DESCONTO, i.VALORIPI, i.AL_ICMS, i.BCICMS from F_SAIDA s join F_SAIDA_PRODUTOS i on "
                            "i.COD_EMP = s.COD_EMP and i.ID_SAIDA = s.ID_SAIDA where s.COD_EMP = :emp and s.DATAS >= "
                            ":datai and s.DATAS < :depois order by s.DATAS, s.ENF, s.SNF, s.NNF, s.ID_SAIDA, i.ITEM"));
    periodo(q, m_empresa.codEmp, m_inicio, m_fim);
    for (q.open(); !q.eof(); q.next()) {
        const Produto p = produto(q.asString(QStringLiteral("COD_PRODUTO")));
        const double aliquota = q.asDouble(QStringLiteral("AL_ICMS"));
        const double base = q.asDouble(QStringLiteral("BCICMS"));
        const double unitario = q.asDouble(QStringLiteral("VALOR"));
        const double qtd = q.asDouble(QStringLiteral("QTD"));
        const QString snf = q.asString(QStringLiteral("SNF"));
        e.escreve(Item, {{QStringLiteral("MOD"), modelo(q.asString(QStringLiteral("ENF")), snf)},
                         {QStringLiteral("SER"), serieSubserie(snf, q.asString(QStringLiteral("SSNF")))},
                         {QStringLiteral("NUM"), StrZero(q.asString(QStringLiteral("NNF")).trimmed(), 9)},
                         {QStringLiteral("DT"), q.asDate(QStringLiteral("DATAS"))},
                         {QStringLiteral("ITEM"), geral(q.asDouble(QStringLiteral("ITEM")))},
                         {QStringLiteral("COD"), q.asString(QStringLiteral("COD_PRODUTO")).trimmed()},
                         {QStringLiteral("DESCR"), p.descricao.trimmed()},
                         {QStringLiteral("CFOP"), p.cfop.trimmed()},
                         {QStringLiteral("NCM"), p.ncm.trimmed()},
                         {QStringLiteral("QTD"), geral(qtd)},
                         {QStringLiteral("UN"), p.unidade.toUpper().trimmed()},
                         {QStringLiteral("VL_UNIT"), geral(unitario)},
                         {QStringLiteral("VL_TOT"), geral(unitario * qtd)},
                         {QStringLiteral("VL_DESC"), geral(q.asDouble(QStringLiteral("DESCONTO")))},
                         {QStringLiteral("VL_IPI"), geral(q.asDouble(QStringLiteral("VALORIPI")))},
                         {QStringLiteral("CST"), aliquota > 0 ? QStringLiteral("1") : QStringLiteral("3")},
                         {QStringLiteral("ALIQ"), aliquota > 0 ? geral(aliquota) : QString()},
                         {QStringLiteral("BC"), base > 0 ? geral(base) : QString()},
                         {QStringLiteral("ICMS"), aliquota > 0 ? geral(base * aliquota / 100) : QString()}});
    }
}

} // namespace kx::taxes::manad
