#include "backup/BackupIndividual.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "fiscal/DocumentoFiscal.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "services/ServicoGravacao.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>

#include <cmath>

namespace kx::backup {

namespace {

using E = Escrita;
using L = Leitura;

kx::arquivo::Formato formatoDe(Escrita e)
{
    switch (e) {
    case Escrita::Normalizado:
    case Escrita::Data:
        return kx::arquivo::Formato::Texto;
    case Escrita::Zeros:
        return kx::arquivo::Formato::Zeros;
    case Escrita::Brancos:
        return kx::arquivo::Formato::Brancos;
    case Escrita::Fixo:
        return kx::arquivo::Formato::Fixo;
    case Escrita::Texto:
    case Escrita::Aparado:
    case Escrita::Numero:
        break;
    }
    return kx::arquivo::Formato::Esquerda;
}

QString pontua(const QString &digitos, std::initializer_list<std::pair<int, QChar>> marcas)
{
    QString r;
    int de = 0;
    for (const auto &[ate, marca] : marcas) {
        r += digitos.mid(de, ate - de) + marca;
        de = ate;
    }
    return r + digitos.mid(de);
}

// A decimal-comma number as the file writes it.
double numeroDoTexto(const QString &t)
{
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || t.contains(QLatin1Char('.')))
        throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(t).toStdString());
    return v;
}

} // namespace

int SecaoIndividual::largura() const
{
    int n = 0;
    for (const CampoSecao &c : campos)
        n += c.largura + 1;
    return n - 1 + brancosNoFim;
}

const kx::arquivo::Layout &SecaoIndividual::layout() const
{
    if (m_layout)
        return *m_layout;
    kx::arquivo::Layout l;
    int inicio = 1;
    for (int i = 0; i < campos.size(); ++i) {
        const CampoSecao &c = campos[i];
        l.push_back({inicio, c.largura, formatoDe(c.escrita), c.coluna});
        inicio += c.largura;
        const int brancos = i + 1 < campos.size() ? 1 : brancosNoFim;
        if (brancos > 0) {
            l.push_back({inicio, brancos, kx::arquivo::Formato::Brancos, QString()});
            inicio += brancos;
        }
    }
    m_layout = std::make_shared<const kx::arquivo::Layout>(std::move(l));
    return *m_layout;
}

const SecaoIndividual &secaoEmpresas()
{
    static const SecaoIndividual s{
        QStringLiteral("O_EMPRESAS"), 20, true, true, QStringLiteral("O_EMPRESA"),
        {{QStringLiteral("COD_EMP"), 6, E::Aparado, L::Codigo},
         {QStringLiteral("RAZAO_SOCIAL"), 50},
         {QStringLiteral("CPF_CNPJ"), 18},
         {QStringLiteral("INSCRICAO_ESTADUAL"), 20},
         {QStringLiteral("INSCRICAO_MUNICIPAL"), 20},
         {QStringLiteral("RJUNTA"), 11},
         {QStringLiteral("ENDERECO"), 30},
         {QStringLiteral("NUMERO"), 6},
         {QStringLiteral("COMPLEMENTO"), 30},
         {QStringLiteral("BAIRRO"), 30},
         {QStringLiteral("CIDADE"), 30},
         {QStringLiteral("ESTADO"), 2},
         {QStringLiteral("TELEFONES"), 30},
         {QStringLiteral("RESERVADO"), 15, E::Brancos, L::Ignora},
         {QStringLiteral("CEP"), 9},
         {QStringLiteral("CODGPS"), 4},
         {QStringLiteral("FPAS"), 3},
         {QStringLiteral("NATUJ"), 5},
         {QStringLiteral("CODTER"), 4},
         {QStringLiteral("PERTER"), 3, E::Numero, L::Numero},
         {QStringLiteral("PAT"), 3, E::Brancos, L::Numero},
         {QStringLiteral("CODREC"), 3},
         {QStringLiteral("ATIVI"), 9},
         {QStringLiteral("SMPG"), 6, E::Numero, L::Numero},
         {QStringLiteral("DATAF"), 8, E::Data, L::Data},
         {QStringLiteral("MIPI"), 1},
         {QStringLiteral("CODIRPJM"), 2},
         {QStringLiteral("CODIRPJS"), 2},
         {QStringLiteral("COD_TRIB"), 1},
         {QStringLiteral("ARRED"), 1, E::Numero, L::Numero},
         {QStringLiteral("ARREDON"), 1, E::Numero, L::Numero},
         {QStringLiteral("PORTE"), 1},
         {QStringLiteral("MMEPES"), 1},
         {QStringLiteral("COMENT1"), 50},
         {QStringLiteral("COMENT2"), 50},
         {QStringLiteral("MASCARA"), 20, E::Aparado, L::Mascara},
         {QStringLiteral("COD_SN"), 6}}};
    return s;
}

const SecaoIndividual &secaoSocios()
{
    static const SecaoIndividual s{QStringLiteral("O_SOCIOS"), 20, true, false, QStringLiteral("O_SOCIOS"),
                                   {{QStringLiteral("COD_EMP"), 6, E::Zeros, L::Codigo},
                                    {QStringLiteral("NOME_SOCIO"), 29},
                                    {QStringLiteral("CARGO"), 12},
                                    {QStringLiteral("CPF"), 11, E::Normalizado, L::Cpf},
                                    {QStringLiteral("INSC_INSS"), 11, E::Normalizado, L::Nit}}};
    return s;
}

namespace {

// Every row of the company, by its code.
std::function<kx::data::ConsultaSql(const QVariant &, const QDate &, const QDate &)> daEmpresa(const QString &sql)
{
    return [sql](const QVariant &codigo, const QDate &, const QDate &) {
        return kx::data::ConsultaSql{sql, {{QStringLiteral("emp"), codigo}}};
    };
}

// The company's rows dated within the period.
std::function<kx::data::ConsultaSql(const QVariant &, const QDate &, const QDate &)> noPeriodo(const QString &sql)
{
    return [sql](const QVariant &codigo, const QDate &inicio, const QDate &fim) {
        return kx::data::ConsultaSql{sql, {{QStringLiteral("emp"), codigo},
                                           {QStringLiteral("ini"), inicio.startOfDay()},
                                           {QStringLiteral("fim"), fim.startOfDay()}}};
    };
}

SecaoIndividual pessoal(const char *nome, const char *tabela, const char *dataset, QList<CampoSecao> campos,
                        const QString &selecao)
{
    SecaoIndividual s;
    s.nome = QString::fromLatin1(nome);
    s.tabela = QString::fromLatin1(tabela);
    s.dataset = QString::fromLatin1(dataset);
    s.campos = std::move(campos);
    s.departamento = 1;
    s.selecao = daEmpresa(selecao);
    s.existentes = s.selecao;
    return s;
}

CampoSecao texto(const char *coluna, int largura)
{
    return {QString::fromLatin1(coluna), largura, Escrita::Texto, Leitura::Texto};
}
CampoSecao numero(const char *coluna, int largura)
{
    return {QString::fromLatin1(coluna), largura, Escrita::Numero, Leitura::Numero};
}
CampoSecao data(const char *coluna, int largura = 8)
{
    return {QString::fromLatin1(coluna), largura, Escrita::Data, Leitura::Data};
}

bool emBranco(const QVariantMap &v, const char *coluna)
{
    return v.value(QString::fromLatin1(coluna)).toString().trimmed().isEmpty();
}

const SecaoIndividual &secaoFolha()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual f = pessoal(
            "P_Folha", "P_FOLHA", "PS_Folha",
            {texto("MAT", 5),           texto("EMPREGADO", 35),     data("ADMISSAO"),         texto("CARGO", 50),
             texto("FUNCAO", 50),       texto("ENDERECO", 50),      texto("BAIRRO", 20),      texto("CIDADE", 20),
             texto("UF", 2),            texto("CEP", 9),            texto("FONE", 30),        texto("CDSIND", 2),
             texto("CDPISO", 2),        numero("QTD_SAL", 6),       texto("MAE", 50),         texto("SEXO", 1),
             numero("SB", 14),          texto("CIVIL", 10),         texto("NCTPS", 7),        texto("SCTPS", 7),
             texto("ECTPS", 2),         texto("CPF", 14),           texto("CI", 13),          texto("PIS", 14),
             data("DAT_NAS"),           texto("AVISO", 1),          texto("CBO", 7),          texto("GI", 1),
             texto("CAUSA", 2),         data("DTAVISO"),            data("DEMISSAO"),         texto("OBS1", 40),
             texto("OBS2", 40),         texto("OBS3", 40),          texto("EXP1", 3),         texto("EXP2", 3),
             numero("MEDIA", 12),       texto("VALET", 1),          texto("AGNO", 1),         texto("CAT", 3),
             texto("CODA", 2),          texto("RACA", 1),           numero("FALTASI", 2),     texto("VINCULO", 2),
             texto("KORDEX", 10),       texto("DFISICO", 1),        texto("ISIND", 1),        texto("IDEPE", 1),
             texto("ATIVO", 1),         texto("NATURALI", 20),      texto("TITULO", 20),      texto("CODNAC", 2),
             texto("UFNAT", 2),         texto("MSIND", 1),          texto("COD_TOMADOR", 10), texto("COMPLEMENTO", 30),
             texto("NUMERO", 6),        texto("TITULO_ZONA", 3),    texto("TITULO_SECAO", 4), texto("TITULO_CIDADE", 30),
             data("TITULO_EMISSAO"),    texto("CCTPS", 30),
             {QStringLiteral("DCTPS"), 10, Escrita::Texto, Leitura::DataBarras},
             texto("PAI", 50),          data("CI_EMISSAO"),         data("PIS_CADASTRO", 10), texto("PIS_AGENCIA", 4),
             texto("PIS_BANCO", 20),    texto("CRESERVISTA", 30),   texto("COD_SALARIO", 1),  texto("COD_HORARIO", 1),
             data("ESCALA_DATAINI"),    texto("ESCALA_HORAINI", 5), texto("LETRA", 1),        texto("PPP_BRPDH", 1)},
            QStringLiteral("SELECT * FROM P_folha\nWHERE cod_emp = :emp\nORDER BY mat"));
        f.gaugeAoEscrever = true;
        f.padroes = [](QVariantMap &v, const QString &) {
            const double sb = v.value(QStringLiteral("SB"), 0.0).toDouble();
            const QString mensal = sb > 100 ? QStringLiteral("M") : QStringLiteral("H");
            if (emBranco(v, "DFISICO"))
                v[QStringLiteral("DFISICO")] = QStringLiteral("2");
            if (emBranco(v, "PPP_BRPDH"))
                v[QStringLiteral("PPP_BRPDH")] = QStringLiteral("N");
            for (const char *c : {"COD_SALARIO", "COD_HORARIO"})
                if (emBranco(v, c))
                    v[QString::fromLatin1(c)] = mensal;
        };
        return f;
    }();
    return s;
}

SecaoIndividual movimento(const char *nome, const char *tabela, const char *dataset, QList<CampoSecao> campos,
                          const QString &selecao, const QString &existentes)
{
    SecaoIndividual s = pessoal(nome, tabela, dataset, std::move(campos), QString());
    s.selecao = noPeriodo(selecao);
    s.existentes = noPeriodo(existentes);
    s.gaugeAoEscrever = true;
    s.colunaDataPeriodo = 7;
    return s;
}

const SecaoIndividual &secaoMovimentacao()
{
    static const SecaoIndividual s = movimento(
        "P_Movimentacao", "P_MOVIMENTACAO", "PS_Mov",
        {texto("MAT", 5), data("DATAM"), texto("CODCH", 3), numero("QTD", 14), texto("FIXO", 1), texto("COD_TOMADOR", 10)},
        QStringLiteral("select P_MOVIMENTACAO.* from P_MOVIMENTACAO\nINNER JOIN P_folha\n"
                       "ON P_MOVIMENTACAO.cod_emp = P_folha.cod_emp\nAND P_MOVIMENTACAO.mat = P_folha.mat\n"
                       "Where P_MOVIMENTACAO.cod_emp = :emp\nAND P_folha.cod_emp = :emp\n"
                       "AND P_MOVIMENTACAO.datam >= :ini\nAND P_MOVIMENTACAO.datam < dateadd(1 day to cast(:fim as timestamp))\n"
                       "ORDER BY P_MOVIMENTACAO.datam,P_MOVIMENTACAO.codch"),
        QStringLiteral("select * from P_MOVIMENTACAO where cod_emp = :emp\nAND datam >= :ini\n"
                       "AND datam < dateadd(1 day to cast(:fim as timestamp))"));
    return s;
}

const SecaoIndividual &secaoProventos()
{
    static const SecaoIndividual s = movimento(
        "P_Proventos", "P_PROVENTOS", "PS_Prov",
        {texto("MAT", 5), data("DATAP"), texto("CODCH", 3), texto("TIPO", 1), texto("COMP", 6), texto("REFERENCIA", 5),
         numero("VALOR", 14), texto("COD_TOMADOR", 10)},
        QStringLiteral("select P_proventos.* from P_proventos\nINNER JOIN P_folha\n"
                       "ON P_proventos.cod_emp = P_folha.cod_emp\nAND P_proventos.mat = P_folha.mat\n"
                       "Where P_proventos.cod_emp = :emp\nAND P_folha.cod_emp = :emp\n"
                       "AND P_proventos.datap >= :ini\nAND P_proventos.datap < dateadd(1 day to cast(:fim as timestamp))\n"
                       "ORDER BY P_proventos.datap,P_proventos.tipo,P_proventos.codch"),
        QStringLiteral("select * from P_PROVENTOS where cod_emp = :emp\nAND datap >= :ini\n"
                       "AND datap < dateadd(1 day to cast(:fim as timestamp))"));
    return s;
}

const SecaoIndividual &secaoTomador()
{
    static const SecaoIndividual s = pessoal(
        "P_Tomador", "P_TOMADOR", "PS_Tomador",
        {texto("COD_TOMADOR", 10), texto("CEI_CNPJ", 18), texto("RAZAO_SOCIAL", 40), texto("ENDERECO", 50),
         texto("NUMERO", 6), texto("COMPLEMENTO", 30), texto("BAIRRO", 20), texto("CIDADE", 20), texto("UF", 2),
         texto("CEP", 9)},
        QStringLiteral("select * from P_Tomador where cod_emp = :emp"));
    return s;
}

const SecaoIndividual &secaoDependente()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual d = pessoal("P_Dependente", "P_DEPENDENTE", "PS_Depe",
                                    {texto("MAT", 5), texto("NOME", 40), texto("TIPODEP", 2), data("DT_NASC"),
                                     texto("CARTORIO", 22), texto("REGISTRO", 8), texto("LIVRO", 8), texto("FOLHA", 8),
                                     texto("LOCAL_REG", 25), data("DT_ENTREGA"), data("DT_BAIXA")},
                                    QStringLiteral("select * from P_DEPENDENTE where cod_emp = :emp"));
        // A nameless dependant is named by the birth date that follows the name.
        d.padroes = [](QVariantMap &v, const QString &linha) {
            if (emBranco(v, "NOME"))
                v[QStringLiteral("NOME")] = QStringLiteral("FULANO ") + linha.mid(50, 10).trimmed();
        };
        return d;
    }();
    return s;
}

const SecaoIndividual &secaoFerias()
{
    static const SecaoIndividual s = pessoal(
        "P_Ferias", "P_FERIAS", "PS_Ferias",
        {texto("MAT", 5), data("PFI"), data("PFF"), data("DFI"), data("DFF"),
         {QStringLiteral("DIASVENDIDOS"), 2, Escrita::Aparado, Leitura::Texto, 10}},
        QStringLiteral("select * from P_FERIAS where cod_emp = :emp\nORDER BY pfi"));
    return s;
}

const SecaoIndividual &secaoAfastamento()
{
    static const SecaoIndividual s = pessoal(
        "P_Afastamento", "P_AFASTAMENTO", "PS_Afast",
        {texto("MAT", 5), texto("AFICA", 2), data("AFI"), texto("AFFCA", 2), data("AFF")},
        QStringLiteral("select * from P_AFASTAMENTO where cod_emp = :emp"));
    return s;
}

const SecaoIndividual &secaoSbase()
{
    static const SecaoIndividual s = pessoal("P_Sbase", "P_SBASE", "PS_SBASE",
                                             {texto("MAT", 5), data("DATA"), texto("DESCRICAO", 50), numero("VALOR", 10)},
                                             QStringLiteral("select * from P_SBASE where cod_emp = :emp"));
    return s;
}

const SecaoIndividual &secaoEventos()
{
    static const SecaoIndividual s = pessoal("P_Eventos", "P_EVENTOS", "PS_Eventos",
                                             {texto("MAT", 5), data("DATA"), texto("DESCRICAO", 50)},
                                             QStringLiteral("select * from P_Eventos where cod_emp = :emp"));
    return s;
}

} // namespace

const SecaoIndividual &secaoPtrd()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual p = pessoal(
            "P_Ptrd", "P_PTRD", "PS_Ptrd",
            {texto("CODCH", 3),  texto("DESCRICAO", 28), texto("DESCR", 7),  texto("RD", 1),    numero("PERC", 3),
             texto("UN", 1),     texto("INSS", 1),       texto("IR", 1),     texto("FGTS", 1),  texto("SAL", 1),
             texto("INFRD", 1),  texto("FE13", 1),       texto("RAIS", 1),   texto("RSR", 1),   texto("ACMHE", 1),
             texto("FIXA", 1),   texto("MOV", 1),        texto("ADIC", 1),   texto("CODCHR", 3), texto("SBAN", 1),
             texto("SBSI", 1),   texto("GPROV", 2),      texto("PERALT", 1), texto("RUBRICA_ESOCIAL", 4),
             texto("VERBAS_INFO", 1)},
            QStringLiteral("select * from P_PTRD\nORDER BY codch"));
        // Items of every company: no company in the selection, none to reopen.
        p.selecao = [](const QVariant &, const QDate &, const QDate &) {
            return kx::data::ConsultaSql{QStringLiteral("select * from P_PTRD\nORDER BY codch"), {}};
        };
        p.existentes = p.selecao;
        p.reabreEmpresa = false;
        return p;
    }();
    return s;
}

namespace {

// Office-wide tables: every row is replaced, whatever the company.
SecaoIndividual doEscritorio(SecaoIndividual s, const char *dataset)
{
    s.dataset = QString::fromLatin1(dataset);
    s.existentes = [sql = QStringLiteral("select * from ") + s.tabela](const QVariant &, const QDate &, const QDate &) {
        return kx::data::ConsultaSql{sql, {}};
    };
    s.reabreEmpresa = false;
    return s;
}

} // namespace

const SecaoIndividual &secaoSind()
{
    static const SecaoIndividual s = doEscritorio({QStringLiteral("O_Sind"), 0, false, false, QStringLiteral("O_SIND"),
                                   {{QStringLiteral("CDSIND"), 2},
                                    {QStringLiteral("NOMESIND"), 20},
                                    {QStringLiteral("NOMENT"), 65},
                                    {QStringLiteral("CNPJENT"), 14, Escrita::Aparado, Leitura::Cnpj},
                                    {QStringLiteral("CODENT"), 12},
                                    {QStringLiteral("RUA"), 50},
                                    {QStringLiteral("BAIRRO"), 20},
                                    {QStringLiteral("CIDADE"), 10},
                                    {QStringLiteral("ESTADO"), 2},
                                    {QStringLiteral("CEP"), 8, Escrita::Aparado, Leitura::Cep},
                                    {QStringLiteral("TELEFONES"), 7, Escrita::Aparado, Leitura::Fone27},
                                    {QStringLiteral("MESD1"), 2},
                                    {QStringLiteral("MESD2"), 2},
                                    {QStringLiteral("PEXP"), 2, Escrita::Numero, Leitura::Numero},
                                    {QStringLiteral("CRSR"), 5, Escrita::Numero, Leitura::Numero}}}, "OS_Sind");
    return s;
}

const SecaoIndividual &secaoPiso()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual p{QStringLiteral("O_Piso"), 0, false, false, QStringLiteral("O_PISO"),
                          {{QStringLiteral("CDSIND"), 2, Escrita::Aparado, Leitura::Ignora},
                           {QStringLiteral("CDPISO"), 2},
                           {QStringLiteral("DESCR"), 20},
                           {QStringLiteral("TIPOPG"), 1},
                           {QStringLiteral("VALOR"), 10, Escrita::Numero, Leitura::Numero}}};
        // A floor without a value is stored without one.
        p.padroes = [](QVariantMap &v, const QString &) {
            if (v.contains(QStringLiteral("VALOR")) && v.value(QStringLiteral("VALOR")).toDouble() <= 0)
                v.remove(QStringLiteral("VALOR"));
        };
        return doEscritorio(p, "OS_Piso");
    }();
    return s;
}

namespace {

// The fiscal sections: suppliers and customers whole, the inventory by year,
// the invoices of the period each followed by its lines and instalments.

CampoSecao letraDaLinha(const char *letra)
{
    return {QString::fromLatin1(letra), 1, Escrita::Fixo, Leitura::Ignora};
}

SecaoIndividual fiscal(const char *nome, int larguraCabecalho, const char *tabela, const char *dataset,
                       QList<CampoSecao> campos)
{
    SecaoIndividual s;
    s.nome = QString::fromLatin1(nome);
    s.larguraCabecalho = larguraCabecalho;
    s.tabela = QString::fromLatin1(tabela);
    s.dataset = QString::fromLatin1(dataset);
    s.campos = std::move(campos);
    s.departamento = 2;
    return s;
}

QString perguntaFixa(const char *arquivo)
{
    return QStringLiteral("O arquivo ") + QString::fromLatin1(arquivo)
           + QStringLiteral(" não está vazio. Deseja eliminar os registros para permitir a importação ? ");
}

bool linhaVazia(const QString &linha, const QDate &, const QDate &)
{
    return linha.trimmed().isEmpty();
}

// Suppliers and customers share one row; the customer-only fields are blank for a supplier.
SecaoIndividual parceiro(bool cliente)
{
    const auto soCliente = [cliente](const char *coluna, int largura, Escrita escrita, Leitura leitura) {
        return cliente ? CampoSecao{QString::fromLatin1(coluna), largura, escrita, leitura}
                       : CampoSecao{QString::fromLatin1(coluna), largura, Escrita::Brancos, Leitura::Ignora};
    };
    SecaoIndividual s = fiscal(
        cliente ? "F_Cliente" : "F_Fornecedor", 0, cliente ? "F_CLIENTE" : "F_FORNECEDOR",
        cliente ? "FS_Cliente" : "FS_Fornecedor",
        {{QString::fromLatin1(cliente ? "COD_CLIENTE" : "COD_FORNECEDOR"), 8, Escrita::Texto, Leitura::NumeroObrigatorio},
         texto("CPF_CNPJ", 18), texto("INSCRICAO_ESTADUAL", 18), texto("INSCRICAO_MUNICIPAL", 15),
         texto("RAZAO_SOCIAL", 50), texto("ENDERECO", 50), texto("NUMERO", 6), texto("COMPLEMENTO", 30),
         texto("BAIRRO", 30), texto("CIDADE", 30), texto("ESTADO", 2), texto("CEP", 9),
         texto(cliente ? "TELEFONE" : "TELEFONES", 30), {QStringLiteral("RESERVADO"), 15, Escrita::Brancos, Leitura::Ignora},
         texto("CONTATO", 20), texto("NOME_FANTASIA", 35), texto("EMAIL", 50),
         soCliente("ATIVO", 1, Escrita::Texto, Leitura::Texto),
         soCliente("COD_SERVICO", 14, Escrita::Aparado, Leitura::Texto),
         soCliente("DIA_COBRANCA", 2, Escrita::Aparado, Leitura::Numero),
         soCliente("DATA_CADASTRO", 8, Escrita::Data, Leitura::Data),
         soCliente("DATA_PRIM_COB", 8, Escrita::Data, Leitura::Data),
         {QStringLiteral("OBSERVACOES"), 100, cliente ? Escrita::Aparado : Escrita::Texto, Leitura::Texto}});
    const QString tabela = cliente ? QStringLiteral("F_Cliente") : QStringLiteral("F_Fornecedor");
    const QString codigo = cliente ? QStringLiteral("cod_cliente") : QStringLiteral("cod_fornecedor");
    // Nameless ones stay out of the file.
    s.selecao = daEmpresa(QStringLiteral("select * from %1 where cod_emp = :emp\n"
                                         "AND trim(coalesce(razao_social, '')) <> ''\nORDER BY %2")
                              .arg(tabela, codigo));
    s.existentes = daEmpresa(QStringLiteral("select * from %1 where cod_emp = :emp").arg(tabela));
    s.gaugeAoEscrever = true;
    s.pergunta = perguntaFixa(cliente ? "Clientes" : "FORNECEDORES");
    s.passa = linhaVazia;
    s.padroes = [cliente](QVariantMap &v, const QString &) {
        if (emBranco(v, "RAZAO_SOCIAL"))
            v[QStringLiteral("RAZAO_SOCIAL")] = cliente ? QStringLiteral("Clientes Diversos") : QStringLiteral("Fornecedores Diversos");
        if (emBranco(v, "ESTADO"))
            v[QStringLiteral("ESTADO")] = QStringLiteral("XX");
    };
    return s;
}

const SecaoIndividual &secaoFornecedor()
{
    static const SecaoIndividual s = parceiro(false);
    return s;
}

const SecaoIndividual &secaoCliente()
{
    static const SecaoIndividual s = parceiro(true);
    return s;
}

const SecaoIndividual &secaoInventario()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual i = fiscal("F_Inventario", 20, "F_INVENTARIO", "FS_Inventario",
                                   {{QStringLiteral("ANO"), 4, Escrita::Texto, Leitura::Numero},
                                    {QStringLiteral("COD_PROD"), 14, Escrita::Texto, Leitura::Bruto},
                                    numero("QTD_ANT", 13), numero("QTD_ENT", 13), numero("QTD_SAI", 13),
                                    numero("QTD_ATU", 13), numero("VALOR", 13), texto("OBS", 20), texto("DP", 2),
                                    texto("COD_POSSE", 1)});
        // By the years of the period.
        i.selecao = [](const QVariant &codigo, const QDate &inicio, const QDate &fim) {
            return kx::data::ConsultaSql{QStringLiteral("SELECT * FROM F_Inventario Where cod_emp = :emp\n"
                                                        "AND Ano >= :anoi\nAND Ano <= :anof\nORDER BY ano, cod_prod"),
                                         {{QStringLiteral("emp"), codigo},
                                          {QStringLiteral("anoi"), inicio.year()},
                                          {QStringLiteral("anof"), fim.year()}}};
        };
        i.existentes = i.selecao;
        i.gaugeAoEscrever = true;
        i.pergunta = perguntaFixa("Inventario");
        // Only the years whose rows were offered for deletion come back.
        i.passa = [](const QString &linha, const QDate &inicio, const QDate &fim) {
            bool ok = false;
            const int ano = linha.left(4).toInt(&ok);
            return ok && (ano < inicio.year() || ano > fim.year());
        };
        return i;
    }();
    return s;
}

const SecaoIndividual &secaoProduto()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual p = fiscal("F_Produto", 0, "F_PRODUTO", "FS_Produto",
                                   {{QStringLiteral("COD_PRODUTO"), 14, Escrita::Texto, Leitura::Bruto},
                                    texto("DESCRICAO", 53), texto("UNIDADE", 6), texto("CL_FISC", 10),
                                    texto("COD_NCM", 8), texto("COD_SITU", 3), numero("AL_ICMS", 4),
                                    numero("AL_IPI", 4), numero("AL_RED_BC", 4), numero("BCICMS_ST", 4),
                                    numero("VALOR", 14)});
        p.brancosNoFim = 0;
        p.soRestaura = true;
        p.existentes = daEmpresa(QStringLiteral("select * from F_Produto where cod_emp = :emp"));
        p.pergunta = perguntaFixa("Produtos");
        return p;
    }();
    return s;
}

const QString ErroPadrao = QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha: ");

QString erroNa(const char *tabela)
{
    return QStringLiteral("Houve erro na gravação na ") + QString::fromLatin1(tabela)
           + QStringLiteral(", favor verifique os dados\rLinha: ");
}

// The rows of a detail kind under one master; opened empty for the restore.
SecaoIndividual detalhe(const char *letra, const char *tabela, const char *dataset, const char *chave,
                        QList<CampoSecao> campos, const QString &erro)
{
    SecaoIndividual d;
    d.nome = QString::fromLatin1(tabela);
    d.tabela = QString::fromLatin1(tabela);
    d.dataset = QString::fromLatin1(dataset);
    d.letra = QLatin1Char(letra[0]);
    d.chave = QString::fromLatin1(chave);
    d.campos = std::move(campos);
    d.campos.prepend(letraDaLinha(letra));
    d.erroLinha = erro;
    const QString sql = QStringLiteral("SELECT * FROM %1 where cod_emp = :emp\nAND %2 = :id").arg(d.tabela, d.chave);
    d.doMestre = [sql](const QVariant &codigo, const QVariant &mestre) {
        return kx::data::ConsultaSql{sql, {{QStringLiteral("emp"), codigo}, {QStringLiteral("id"), mestre}}};
    };
    d.existentes = [sql](const QVariant &codigo, const QDate &, const QDate &) {
        return kx::data::ConsultaSql{sql, {{QStringLiteral("emp"), codigo}, {QStringLiteral("id"), 0}}};
    };
    return d;
}

// Breakdown by tax situation and CFOP: the tax only when there is one, the
// rate from a numeric situation.
SecaoIndividual linhasDeSituacao(const char *letra, const char *tabela, const char *dataset, const char *chave,
                                 const QString &erro)
{
    SecaoIndividual d = detalhe(letra, tabela, dataset, chave,
                                {{QStringLiteral("ST"), 4, Escrita::Texto, Leitura::Bruto},
                                 {QStringLiteral("CF"), 4, Escrita::Normalizado, Leitura::Cfop},
                                 numero("VAP", 13),
                                 {QStringLiteral("ICM"), 13, Escrita::Numero, Leitura::Ignora}},
                                erro);
    d.ajustaLinha = [](QString &linha, const std::function<QVariant(const QString &)> &valor) {
        const QVariant icm = valor(QStringLiteral("ICM"));
        if (icm.isNull() || !icm.isValid() || icm.toDouble() <= 0)
            linha = linha.left(26) + QLatin1Char(' ');
    };
    d.padroes = [](QVariantMap &v, const QString &linha) {
        if (v.contains(QStringLiteral("VAP")) && v.value(QStringLiteral("VAP")).toDouble() <= 0)
            v.remove(QStringLiteral("VAP"));
        const QString st = linha.mid(2, 4).trimmed();
        const QString icm = linha.mid(26, 13).trimmed();
        if (icm.isEmpty() || st.isEmpty() || !st.at(0).isDigit())
            return;
        const double valor = numeroDoTexto(icm);
        if (valor > 0) {
            v[QStringLiteral("AL")] = numeroDoTexto(st) / 100;
            v[QStringLiteral("ICM")] = valor;
        }
    };
    return d;
}

SecaoIndividual parcelas(const char *letra, const char *tabela, const char *dataset, const char *chave,
                         const QString &erro)
{
    return detalhe(letra, tabela, dataset, chave,
                   {{QStringLiteral("DUP"), 8, Escrita::Texto, Leitura::Bruto}, data("DATAV"),
                    {QStringLiteral("VALOR"), 13, Escrita::Numero, Leitura::NumeroObrigatorio}},
                   erro);
}

SecaoIndividual itensDaNota(const char *letra, const char *tabela, const char *dataset, const char *chave,
                            const QString &erro)
{
    const auto obrigatorio = [](const char *coluna, int largura) {
        return CampoSecao{QString::fromLatin1(coluna), largura, Escrita::Numero, Leitura::NumeroObrigatorio};
    };
    SecaoIndividual d = detalhe(letra, tabela, dataset, chave,
                                {obrigatorio("ITEM", 3), {QStringLiteral("COD_PRODUTO"), 14, Escrita::Texto, Leitura::Bruto},
                                 obrigatorio("QTD", 13), obrigatorio("VALOR", 12),
                                 {QString(), 10, Escrita::Brancos, Leitura::Ignora}, obrigatorio("DESCONTO", 1),
                                 obrigatorio("BCICMS", 12), obrigatorio("BCICMSR", 12), obrigatorio("VALORIPI", 12),
                                 obrigatorio("AL_ICMS", 12)},
                                erro);
    d.soRestaura = true;
    return d;
}

bool semParcela(const QString &linha)
{
    return linha.mid(2, 8).trimmed().isEmpty() || linha.mid(11, 8).trimmed() == QLatin1String("00000000");
}

const SecaoIndividual &entradaSituacao()
{
    static const SecaoIndividual s = linhasDeSituacao("B", "F_Entrada_Sitr", "FS_Entrada_Sitr", "ID_ENTRADA", ErroPadrao);
    return s;
}

const SecaoIndividual &entradaParcelas()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual d = parcelas("C", "F_Entrada_Dupl", "FS_Entrada_Dupl", "ID_ENTRADA", ErroPadrao);
        d.passa = [](const QString &linha, const QDate &, const QDate &) {
            return semParcela(linha) || linha.mid(11, 8).trimmed().isEmpty();
        };
        return d;
    }();
    return s;
}

const SecaoIndividual &entradaItens()
{
    static const SecaoIndividual s = itensDaNota("D", "F_Entrada_Produtos", "FS_Entrada_Produtos", "ID_ENTRADA",
                                                 erroNa("ENTRADA_PRODUTOS"));
    return s;
}

const SecaoIndividual &saidaSituacao()
{
    static const SecaoIndividual s = linhasDeSituacao("E", "F_Saida_Sitr", "FS_Saida_Sitr", "ID_SAIDA", erroNa("SAIDA_SITR"));
    return s;
}

// An instalment without a due date (its span from the 0-based column) is refused.
std::function<void(QVariantMap &, const QString &)> exigeVencimento(int coluna)
{
    return [coluna](QVariantMap &v, const QString &linha) {
        if (!v.contains(QStringLiteral("DATAV")))
            throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(linha.mid(coluna, 8).trimmed()).toStdString());
    };
}

const SecaoIndividual &saidaParcelas()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual d = parcelas("F", "F_Saida_Fatu", "FS_Saida_Fatu", "ID_SAIDA", erroNa("SAIDA_FATU"));
        d.passa = [](const QString &linha, const QDate &, const QDate &) { return semParcela(linha); };
        d.padroes = exigeVencimento(11);
        return d;
    }();
    return s;
}

const SecaoIndividual &saidaItens()
{
    static const SecaoIndividual s = itensDaNota("G", "F_Saida_Produtos", "FS_Saida_Produtos", "ID_SAIDA",
                                                 erroNa("SAIDA_PRODUTOS"));
    return s;
}

// Invoices of the period, by their date; replaced each with its children.
SecaoIndividual notas(const char *nome, int larguraCabecalho, const char *tabela, const char *dataset, const char *letra,
                      const char *chave, const char *colunaData, QList<CampoSecao> campos, kx::fiscal::Lado lado)
{
    SecaoIndividual s = fiscal(nome, larguraCabecalho, tabela, dataset, std::move(campos));
    s.campos.prepend(letraDaLinha(letra));
    s.letra = QLatin1Char(letra[0]);
    s.chave = QString::fromLatin1(chave);
    s.colunaDataPeriodo = 3;
    s.gaugeAoEscrever = true;
    const QString sql = QStringLiteral("SELECT * FROM %1 where cod_emp = :emp\nAND %2 >= :ini\n"
                                       "AND %2 < dateadd(1 day to cast(:fim as timestamp))\nORDER BY %2, %3")
                            .arg(QString::fromLatin1(nome), QString::fromLatin1(colunaData), s.chave);
    s.selecao = noPeriodo(sql);
    s.existentes = s.selecao;
    s.exclui = [lado](TDM &dm, Dataset *ds) { kx::fiscal::excluiComFilhos(dm, lado, ds); };
    return s;
}

const SecaoIndividual &secaoEntrada()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual e = notas(
            "F_Entrada", 20, "F_ENTRADA", "FS_Entrada", "A", "ID_ENTRADA", "datae",
            {data("DATAE"), data("DATAD"), texto("ENF", 4), texto("SNF", 3), texto("SSNF", 2), texto("NNF", 9),
             numero("VALORC", 13), texto("UF", 2), {QStringLiteral("COD_FOR"), 8, Escrita::Normalizado, Leitura::Numero},
             numero("BCIPI", 13), numero("ICIPI", 13), numero("ISIPI", 13), numero("OUIPI", 13), texto("CIF_FOB", 1),
             texto("OBS", 18)},
            kx::fiscal::Lado::Entrada);
        e.erroLinha = ErroPadrao;
        e.detalhes = {&entradaSituacao(), &entradaParcelas(), &entradaItens()};
        return e;
    }();
    return s;
}

const SecaoIndividual &secaoSaida()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual e = notas(
            "F_Saida", 18, "F_SAIDA", "FS_Saida", "D", "ID_SAIDA", "datas",
            {data("DATAS"), texto("ENF", 4), {QStringLiteral("SNF"), 3, Escrita::Texto, Leitura::SerieSaida},
             texto("SSNF", 2), texto("NNF", 9), numero("VALORC", 13), texto("UF", 2),
             {QStringLiteral("COD_CLI"), 8, Escrita::Normalizado, Leitura::Numero}, numero("BCIPI", 13),
             numero("IDIPI", 13), numero("ISIPI", 13), numero("OUIPI", 13), texto("CIF_FOB", 1), texto("OBS", 18),
             {QStringLiteral("CNPJ_RD"), 14, Escrita::Normalizado, Leitura::Texto},
             {QStringLiteral("IE_RD"), 14, Escrita::Normalizado, Leitura::Texto}, texto("UF_RD", 2),
             texto("ORDEMINI", 6), texto("ORDEMFIM", 6), texto("CRO", 3), data("DATAE_AC"), texto("ENF_AC", 4),
             texto("SNF_AC", 3), texto("NNF_AC", 9), numero("VALORC_AC", 13), numero("BCIMP", 13), texto("COD_IR", 4)},
            kx::fiscal::Lado::Saida);
        e.erroLinha = erroNa("SAIDA");
        e.detalhes = {&saidaSituacao(), &saidaParcelas(), &saidaItens()};
        // Without a federal base the invoice's value is it.
        e.padroes = [](QVariantMap &v, const QString &) {
            if (!v.contains(QStringLiteral("BCIMP")) && v.contains(QStringLiteral("VALORC")))
                v[QStringLiteral("BCIMP")] = v.value(QStringLiteral("VALORC"));
        };
        return e;
    }();
    return s;
}

} // namespace

namespace {

// The bookkeeping sections: the chart, its descriptions and maps and the
// income statement whole; the balances by year, the entries by date.

SecaoIndividual contabil(const char *nome, int larguraCabecalho, const char *tabela, const char *dataset,
                         QList<CampoSecao> campos)
{
    SecaoIndividual s = fiscal(nome, larguraCabecalho, tabela, dataset, std::move(campos));
    s.departamento = 3;
    s.erroAparado = true;
    return s;
}

// Text assigned only when the span is not blank.
CampoSecao seHouver(const char *coluna, int largura)
{
    return {QString::fromLatin1(coluna), largura, Escrita::Texto, Leitura::TextoSeHouver};
}

const SecaoIndividual &secaoPlano()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual p = contabil("C_Plano", 20, "C_PLANO", "CS_Plano",
                                     {texto("N_CONTA", 20), seHouver("TITULO", 35),
                                      {QStringLiteral("GRAU"), 1, Escrita::Numero, Leitura::NumeroObrigatorio},
                                      seHouver("REDUZ", 7), seHouver("COD_CTA_REF", 20), numero("TAXADEP", 12)});
        p.sempre = true;
        p.planoDeContas = true;
        p.selecao = daEmpresa(QStringLiteral("select * from C_Plano where cod_emp = :emp\nORDER BY n_conta"));
        p.existentes = p.selecao;
        p.gaugeAoEscrever = true;
        return p;
    }();
    return s;
}

const SecaoIndividual &secaoHistorico()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual h = contabil("C_Historico", 0, "C_HISTORICO", "CS_Historico",
                                     {texto("COD_LOTE", 3), texto("COD_HIST", 3), seHouver("HISTORICO", 40),
                                      seHouver("CONTAD", 20), seHouver("CONTAC", 20), seHouver("CONTAR", 20),
                                      seHouver("DESCRICAO", 20), seHouver("MLIQFOL", 1), seHouver("EXTRATO1", 10),
                                      seHouver("EXTRATO2", 10), seHouver("EXTRATO3", 10), seHouver("EXTRATO4", 10)});
        h.selecao = daEmpresa(QStringLiteral("select * from C_Historico where cod_emp = :emp\nORDER BY cod_lote, cod_hist"));
        h.existentes = h.selecao;
        h.gaugeAoEscrever = true;
        // One description per lot and code: codes compared whole, so code 1
        // is not taken for the 10 before it.
        h.chaveUnica = {{1, 3}, {5, 3}};
        return h;
    }();
    return s;
}

// The payroll-item and CFOP maps of the descriptions.
SecaoIndividual mapaDoHistorico(const char *nome, const char *tabela, const char *dataset, const char *coluna, int largura)
{
    SecaoIndividual h = contabil(nome, 0, tabela, dataset, {texto("COD_LOTE", 3), texto("COD_HIST", 3), texto(coluna, largura)});
    h.selecao = daEmpresa(QStringLiteral("select * from %1 where cod_emp = :emp\nORDER BY cod_lote, cod_hist, %2")
                              .arg(QString::fromLatin1(nome), QString::fromLatin1(coluna)));
    h.existentes = daEmpresa(QStringLiteral("select * from %1 where cod_emp = :emp\nORDER BY %2")
                                 .arg(QString::fromLatin1(nome), QString::fromLatin1(coluna)));
    h.gaugeAoEscrever = true;
    h.datasetPai = QStringLiteral("CS_Historico");
    return h;
}

const SecaoIndividual &secaoHistoricoCodch()
{
    static const SecaoIndividual s = mapaDoHistorico("C_Historico_codch", "C_HISTORICO_CODCH", "CS_Historico_Codch", "CODCH", 3);
    return s;
}

const SecaoIndividual &secaoHistoricoCfop()
{
    static const SecaoIndividual s = mapaDoHistorico("C_Historico_cfop", "C_HISTORICO_CFOP", "CS_Historico_Cfop", "CFOP", 5);
    return s;
}

const SecaoIndividual &secaoDrItens()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual d = contabil("C_DR_Itens", 0, "C_DR_ITENS", "CS_DR_Itens",
                                     {texto("CODEM", 3), seHouver("TITULO", 40), seHouver("BUSCA", 1)});
        d.selecao = daEmpresa(QStringLiteral("select * from C_DR_Itens where cod_emp = :emp\nORDER BY codem"));
        d.existentes = d.selecao;
        d.propagaErro = true;
        return d;
    }();
    return s;
}

const SecaoIndividual &secaoDrContas()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual d = contabil("C_DR_Contas", 0, "C_DR_CONTAS", "CS_DR_Contas",
                                     {texto("CODEM", 3), seHouver("R_CONTA", 20)});
        // Only allocations to accounts of the chart, written and replaced.
        d.selecao = daEmpresa(QStringLiteral("select C_DR_Contas.* from C_DR_Contas\nINNER JOIN C_Plano\n"
                                             "ON C_Plano.cod_emp = C_DR_Contas.cod_emp\nAND C_Plano.n_conta = C_DR_Contas.r_conta\n"
                                             "Where C_DR_Contas.cod_emp = :emp\nORDER BY C_DR_Contas.codem, C_DR_Contas.r_conta"));
        d.existentes = d.selecao;
        d.propagaErro = true;
        d.datasetPai = QStringLiteral("CS_DR_Itens");
        return d;
    }();
    return s;
}

QStringList colunasDosSaldos()
{
    QStringList r;
    for (const char *prefixos : {"S_ANT V_DEB V_CRE S_ATU", "X_ANT X_DEB X_CRE X_ATU"})
        for (int mes = 1; mes <= 12; ++mes)
            for (const QString &p : QString::fromLatin1(prefixos).split(QLatin1Char(' ')))
                r << p + QStringLiteral("_%1").arg(mes, 2, 10, QLatin1Char('0'));
    return r;
}

bool foraDosAnos(const QString &linha, const QDate &inicio, const QDate &fim)
{
    bool ok = false;
    const int ano = linha.left(4).trimmed().toInt(&ok);
    return ok && (ano < inicio.year() || ano > fim.year());
}

const SecaoIndividual &secaoPlanoAux()
{
    static const SecaoIndividual s = [] {
        const auto anulavel = [](const QString &coluna, int largura) {
            return CampoSecao{coluna, largura, Escrita::Numero, Leitura::NumeroOuNulo};
        };
        QList<CampoSecao> campos{anulavel(QStringLiteral("ANO"), 4), texto("N_CONTA", 20),
                                 anulavel(QStringLiteral("ID_PLANO"), 6)};
        for (const QString &c : colunasDosSaldos())
            campos << anulavel(c, 12);
        SecaoIndividual p = contabil("C_PLANOAUX", 0, "C_PLANOAUX", "CS_PlanoAux", campos);
        p.selecao = [](const QVariant &codigo, const QDate &inicio, const QDate &fim) {
            return kx::data::ConsultaSql{QStringLiteral("SELECT * FROM C_PlanoAux Where cod_emp = :emp\n"
                                                        "AND Ano >= :anoi\nAND Ano <= :anof\nORDER BY ano, n_conta"),
                                         {{QStringLiteral("emp"), codigo},
                                          {QStringLiteral("anoi"), inicio.year()},
                                          {QStringLiteral("anof"), fim.year()}}};
        };
        p.existentes = p.selecao;
        p.gaugeAoEscrever = true;
        // Only the years whose rows were offered for deletion come back.
        p.passa = foraDosAnos;
        p.ligaAoPlano = true;
        p.datasetPai = QStringLiteral("CS_Plano");
        return p;
    }();
    return s;
}

const SecaoIndividual &secaoLancamentos()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual l = contabil("C_LANCAMENTOS", 0, "C_LANCAMENTOS", "CS_LANCA",
                                     {data("DATAL"), seHouver("LOTE", 3), numero("N_LANCE", 6), seHouver("HISTORICO", 80),
                                      seHouver("N_CONTA", 20), seHouver("CPARTI", 20), numero("VR_DEBITO", 12),
                                      numero("VR_CREDITO", 12), seHouver("N_DOC", 6), numero("LOTED", 6)});
        // Entries on accounts of the chart only.
        l.selecao = noPeriodo(QStringLiteral("select C_Lancamentos.* from C_Lancamentos\nINNER JOIN C_Plano\n"
                                             "ON C_Plano.cod_emp = C_Lancamentos.cod_emp\nAND C_Plano.n_conta = C_Lancamentos.n_conta\n"
                                             "Where C_Lancamentos.cod_emp = :emp\nAND C_Lancamentos.datal >= :ini\n"
                                             "AND C_Lancamentos.datal < dateadd(1 day to cast(:fim as timestamp))\n"
                                             "ORDER BY C_Lancamentos.datal, C_Lancamentos.n_lance"));
        l.existentes = noPeriodo(QStringLiteral("select * from C_Lancamentos where cod_emp = :emp\nAND datal >= :ini\n"
                                                "AND datal < dateadd(1 day to cast(:fim as timestamp))\n"
                                                "ORDER BY datal, n_lance"));
        l.gaugeAoEscrever = true;
        l.colunaDataPeriodo = 1;
        l.ligaAoPlano = true;
        l.datasetPai = QStringLiteral("CS_Plano");
        return l;
    }();
    return s;
}

} // namespace

namespace {

// The condominium sections: the units whole, the budgets of the period.

SecaoIndividual condominio(const char *nome, const char *tabela, const char *dataset, QList<CampoSecao> campos)
{
    SecaoIndividual s = contabil(nome, 0, tabela, dataset, std::move(campos));
    s.departamento = 6;
    return s;
}

CampoSecao soEscrito(const char *coluna, int largura)
{
    return {QString::fromLatin1(coluna), largura, Escrita::Texto, Leitura::Ignora};
}

// An amount of 0 or less is stored without one.
void semValorZero(QVariantMap &v, const char *coluna)
{
    const QString c = QString::fromLatin1(coluna);
    if (v.contains(c) && v.value(c).toDouble() <= 0)
        v.remove(c);
}

const SecaoIndividual &secaoApartamento()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual a = condominio("M_Apartamento", "M_APARTAMENTO", "MS_Apartamento",
                                       {{QStringLiteral("NUMAPT"), 7, Escrita::Texto, Leitura::Bruto},
                                        soEscrito("CPF_CNPJ", 18), texto("RAZAO_SOCIAL", 40), soEscrito("ENDERECO", 50),
                                        soEscrito("NUMERO", 6), soEscrito("COMPLEMENTO", 30), soEscrito("BAIRRO", 20),
                                        soEscrito("CIDADE", 20), soEscrito("ESTADO", 2), soEscrito("CEP", 9),
                                        soEscrito("COD_FRACAO", 1), numero("METRAGEM", 10)});
        a.selecao = daEmpresa(QStringLiteral("select * from M_Apartamento where cod_emp = :emp\nORDER BY id"));
        a.existentes = a.selecao;
        return a;
    }();
    return s;
}

const SecaoIndividual &secaoOrcaMes()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual o = condominio("M_Orca_Mes", "M_ORCA_MES", "MS_Orca_Mes",
                                       {seHouver("NUMAPT", 7), data("DATAL"), seHouver("ITEM", 2),
                                        seHouver("DESCRICAO", 16), numero("VALOR", 12)});
        o.selecao = noPeriodo(QStringLiteral("select * from M_Orca_Mes where cod_emp = :emp\nAND datal >= :ini\n"
                                             "AND datal < dateadd(1 day to cast(:fim as timestamp))\nORDER BY numapt, item"));
        // Only the months the file may bring back are replaced.
        o.existentes = o.selecao;
        o.colunaDataPeriodo = 9;
        o.padroes = [](QVariantMap &v, const QString &) { semValorZero(v, "VALOR"); };
        return o;
    }();
    return s;
}

const SecaoIndividual &secaoOrcamento()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual o = condominio("M_Orcamento", "M_ORCAMENTO", "MS_Orcamento",
                                       {data("DATAL"), seHouver("ITEM", 2), seHouver("DESCRICAO", 16),
                                        numero("VALORT", 12), seHouver("OPCAOC", 1), texto("FIXO", 1),
                                        soEscrito("COMPOEFR", 1)});
        o.selecao = noPeriodo(QStringLiteral("select * from M_Orcamento where cod_emp = :emp\nAND datal >= :ini\n"
                                             "AND datal < dateadd(1 day to cast(:fim as timestamp))\nORDER BY item"));
        o.existentes = o.selecao;
        o.colunaDataPeriodo = 1;
        o.padroes = [](QVariantMap &v, const QString &) {
            semValorZero(v, "VALORT");
            if (emBranco(v, "FIXO"))
                v[QStringLiteral("FIXO")] = QStringLiteral("S");
        };
        return o;
    }();
    return s;
}

// Written for the record, never restored.
const SecaoIndividual &secaoFracaoIdeal()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual f = condominio("M_FracaoIdeal", "M_FRACAOIDEAL", "MS_FracaoIdeal",
                                       {texto("COD_FRACAO", 1), texto("DESCRICAO", 10), numero("VALOR", 12),
                                        numero("PERC", 12), numero("QTD", 12)});
        f.selecao = daEmpresa(QStringLiteral("select * from M_FracaoIdeal where cod_emp = :emp\nORDER BY cod_fracao"));
        return f;
    }();
    return s;
}

} // namespace

namespace {

// The provided services of the period, each invoice followed by its
// instalments; taken services stay out.

const SecaoIndividual &servicoParcelas()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual d = detalhe("H", "O_Servico_Fatu", "OS_Servico_Fatu", "ID_SERVICO",
                                    {texto("DUP", 2), data("DATAV"),
                                     {QStringLiteral("VALOR"), 13, Escrita::Numero, Leitura::NumeroObrigatorio}},
                                    QStringLiteral("Houve erro na gravação na SERVICO_FATU, favor verifique os dados\rLinha: "));
        d.padroes = exigeVencimento(5);
        return d;
    }();
    return s;
}

const SecaoIndividual &secaoServico()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual o = fiscal("O_Servico", 20, "O_SERVICO", "OS_Servico",
                                   {data("DATA"), numero("NOTA", 6), numero("NOTAF", 6), numero("VALOR", 14),
                                    numero("VALORBC", 14), numero("VALORD", 14), numero("ISS", 10),
                                    numero("VALOR_RTI", 14), numero("ISS_RETIDO", 14), numero("BCIMP", 14),
                                    {QStringLiteral("COD_CLIENTE"), 8, Escrita::Normalizado, Leitura::Numero}});
        o.departamento = 4;
        o.campos.prepend(letraDaLinha("G"));
        o.letra = QLatin1Char('G');
        o.chave = QStringLiteral("ID_SERVICO");
        o.brancosNoFim = 0;
        o.colunaDataPeriodo = 3;
        o.gaugeAoEscrever = true;
        o.dataIlegivelFalhaALinha = true;
        o.selecao = noPeriodo(QStringLiteral("SELECT * FROM O_Servico where cod_emp = :emp\nAND data >= :ini\n"
                                             "AND data < dateadd(1 day to cast(:fim as timestamp))\n"
                                             "AND (tom_pre is null or tom_pre <> 'T')\nORDER BY data, id_servico"));
        o.existentes = o.selecao;
        o.erroLinha = QStringLiteral("Houve erro na gravação no SERVIÇO, favor verifique os dados\rLinha: ");
        // An invoice goes with its instalments and items.
        o.exclui = [](TDM &dm, Dataset *ds) {
            kx::services::excluiItensEParcelas(dm, ds->value(QStringLiteral("ID_SERVICO")));
            ds->remove();
        };
        // A negative amount or number is not restored.
        o.padroes = [](QVariantMap &v, const QString &) {
            for (const char *c : {"NOTA", "NOTAF", "VALOR", "VALORBC", "VALORD", "ISS", "VALOR_RTI", "ISS_RETIDO", "BCIMP"}) {
                const QString coluna = QString::fromLatin1(c);
                if (v.contains(coluna) && v.value(coluna).toDouble() < 0)
                    v.remove(coluna);
            }
        };
        // Every restored invoice is a provided service, its income tax by the company's regime.
        o.doAlvo = [](TDM &dm, QVariantMap &v) {
            const bool simples = dm.OS_Empresas->value(QStringLiteral("COD_TRIB")).toString().trimmed() == QLatin1String("Y");
            v[QStringLiteral("COD_IR")] = simples ? QStringLiteral("S") : QStringLiteral("PCLI");
        };
        o.detalhes = {&servicoParcelas()};
        return o;
    }();
    return s;
}

// The cash sections: the chart and its descriptions whole, the payables then
// the receivables whole.

SecaoIndividual caixa(const char *nome, const char *tabela, const char *dataset, QList<CampoSecao> campos)
{
    SecaoIndividual s = contabil(nome, 20, tabela, dataset, std::move(campos));
    s.departamento = 5;
    s.sempre = true;
    s.gaugeAoEscrever = true;
    return s;
}

const SecaoIndividual &secaoCaixaContas()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual c = caixa("X_CAP", "X_CAP", "XS_CAP",
                                  {{QStringLiteral("COD_CONTA"), 7, Escrita::Texto, Leitura::Bruto}, seHouver("DESCRICAO", 30),
                                   seHouver("REDUZ", 4), seHouver("CONTAP_IMP", 20), seHouver("CONTAV_IMP", 20),
                                   seHouver("COD_IMP_NOTA", 24)});
        c.brancosNoFim = 2;
        c.selecao = daEmpresa(QStringLiteral("select * from X_CAP where cod_emp = :emp\nORDER BY cod_conta"));
        c.existentes = c.selecao;
        return c;
    }();
    return s;
}

const SecaoIndividual &secaoCaixaHistoricos()
{
    static const SecaoIndividual s = [] {
        SecaoIndividual h = caixa("X_CAH", "X_CHI", "XS_CHI",
                                  {texto("COD_LOTE", 3), texto("COD_HIST", 3), texto("HISTORICO", 30), seHouver("RP", 1),
                                   seHouver("COD_CONTA", 7), soEscrito("DESCRICAO", 10)});
        h.selecao = daEmpresa(QStringLiteral("select * from X_CHI where cod_emp = :emp\nORDER BY cod_conta, cod_lote, cod_hist"));
        h.existentes = daEmpresa(QStringLiteral("select * from X_CHI where cod_emp = :emp\nORDER BY cod_hist"));
        return h;
    }();
    return s;
}

// A date of the row's columns (1-based first column), none when blank.
QDate dataDaLinha(const QString &linha, int coluna)
{
    const QString t = linha.mid(coluna - 1, 8);
    if (t.trimmed().isEmpty())
        return {};
    const QDate d = QDate::fromString(t, QStringLiteral("ddMMyyyy"));
    if (!d.isValid())
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(t.trimmed()).toStdString());
    return d;
}

const SecaoIndividual &secaoCaixaLancamentos()
{
    static const SecaoIndividual s = [] {
        const auto aReceber = [](const char *coluna, int largura) { return seHouver(coluna, largura); };
        SecaoIndividual p = caixa("X_CPR", "X_CPR", "XS_CPR",
                                  {texto("COD_TIPO_LAN", 1), data("VENCIMENTO"), numero("VALOR", 12),
                                   data("DATA_PAGAMENTO"), numero("VALOR_PAGO", 12), seHouver("COD_CONTA", 7),
                                   seHouver("NUM_CONTA", 5), seHouver("COD_CCUSTO", 7),
                                   {QStringLiteral("PARCEIRO"), 8, Escrita::Numero, Leitura::Numero},
                                   aReceber("NUM_DOCUMENTO", 8), aReceber("NOSSO_NUM", 10),
                                   {QStringLiteral("COD_ESPECIE"), 1, Escrita::Texto, Leitura::Numero},
                                   {QStringLiteral("HISTORICO"), 200, Escrita::Aparado, Leitura::TextoSeHouver}});
        // Payables, then receivables; the receivable-only fields blank for a payable.
        p.selecao = daEmpresa(QStringLiteral(
            "select cod_tipo_lan, vencimento, valor, data_pagamento, valor_pago, cod_conta, num_conta, cod_ccusto,\n"
            "case when cod_tipo_lan = 'R' then cod_cliente else cod_fornecedor end as parceiro,\n"
            "case when cod_tipo_lan = 'R' then num_documento end as num_documento,\n"
            "case when cod_tipo_lan = 'R' then nosso_num end as nosso_num,\n"
            "case when cod_tipo_lan = 'R' then cod_especie end as cod_especie, historico\n"
            "from X_CPR where cod_emp = :emp\nAND cod_tipo_lan in ('P', 'R')\n"
            "ORDER BY cod_tipo_lan, vencimento, id_cpr"));
        // Every open item of the file comes back, so the target's open ones
        // go too, or an item restored twice would be charged twice.
        p.existentes = noPeriodo(QStringLiteral(
            "select * from X_CPR where cod_emp = :emp\n"
            "AND ((vencimento >= :ini AND vencimento < dateadd(1 day to cast(:fim as timestamp)))\n"
            "OR (data_pagamento >= :ini AND data_pagamento < dateadd(1 day to cast(:fim as timestamp)))\n"
            "OR data_pagamento is null)\nORDER BY data_pagamento"));
        p.datasetPai = QStringLiteral("XS_CAP");
        // Settled items of the period and every open one.
        p.passa = [](const QString &linha, const QDate &inicio, const QDate &fim) {
            const QDate pago = dataDaLinha(linha, 25);
            return pago.isValid() && (pago < inicio || pago > fim);
        };
        p.padroes = [](QVariantMap &v, const QString &linha) {
            if (linha.mid(2, 8) == QLatin1String("00000000"))
                throw EConvertError("'00000000' não é uma data válida");
            semValorZero(v, "VALOR");
            semValorZero(v, "VALOR_PAGO");
            if (v.contains(QStringLiteral("PARCEIRO")))
                v[v.value(QStringLiteral("COD_TIPO_LAN")).toString() == QLatin1String("R") ? QStringLiteral("COD_CLIENTE")
                                                                                         : QStringLiteral("COD_FORNECEDOR")] =
                    v.take(QStringLiteral("PARCEIRO"));
        };
        // A receivable keeps its client where the target has it; the rest
        // go to the cash module's "CLIENTES DIVERSOS".
        p.doAlvo = [](TDM &dm, QVariantMap &v) {
            const QVariant cliente = v.value(QStringLiteral("COD_CLIENTE"));
            bool temCliente = false;
            if (cliente.isValid() && !cliente.isNull()) {
                Query q(dm.DB_Main, dm.Tran_Main);
                q.setSql(QStringLiteral("select 1 from F_CLIENTE where cod_emp = :emp and cod_cliente = :cli"));
                q.setParam(QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP")));
                q.setParam(QStringLiteral("cli"), qRound64(cliente.toDouble()));
                q.open();
                temCliente = !q.eof();
            }
            if (!temCliente)
                v[QStringLiteral("COD_CLIENTE")] = 99999;
        };
        return p;
    }();
    return s;
}

} // namespace

const QList<const SecaoIndividual *> &secoesDepartamento()
{
    static const QList<const SecaoIndividual *> s{&secaoFolha(),      &secaoMovimentacao(), &secaoProventos(),
                                                  &secaoTomador(),    &secaoDependente(),   &secaoFerias(),
                                                  &secaoAfastamento(), &secaoSbase(),       &secaoEventos(),
                                                  &secaoPtrd(),       &secaoFornecedor(),   &secaoCliente(),
                                                  &secaoInventario(), &secaoEntrada(),      &secaoSaida(),
                                                  &secaoProduto(),    &secaoPlano(),        &secaoHistorico(),
                                                  &secaoHistoricoCodch(), &secaoHistoricoCfop(), &secaoDrItens(),
                                                  &secaoDrContas(),   &secaoPlanoAux(),     &secaoLancamentos(),
                                                  &secaoServico(),    &secaoCaixaContas(),  &secaoCaixaHistoricos(),
                                                  &secaoCaixaLancamentos(),
                                                  &secaoApartamento(), &secaoOrcaMes(),     &secaoOrcamento(),
                                                  &secaoFracaoIdeal()};
    return s;
}

const SecaoIndividual *secaoPorNome(const QString &nome)
{
    for (const SecaoIndividual *s : secoesDepartamento())
        if (s->nome.compare(nome, Qt::CaseInsensitive) == 0)
            return s;
    for (const SecaoIndividual *s : {&secaoEmpresas(), &secaoSocios(), &secaoSind(), &secaoPiso()})
        if (s->nome.compare(nome, Qt::CaseInsensitive) == 0)
            return s;
    return nullptr;
}

QString textoDoValor(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return QString();
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = valor.toDouble();
        QString t = QString::number(d, 'g', 15);
        if (t.contains(QLatin1Char('e')))
            t = QString::number(d, 'f', 15 - std::min(15, int(std::log10(std::fabs(d))) + 1));
        return t.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return valor.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        break;
    }
    return RetiraEnter(valor.toString());
}

LinhaIndividual escreveLinha(const SecaoIndividual &secao, const std::function<QVariant(const QString &)> &valor)
{
    kx::arquivo::Valores valores;
    QStringList longos;
    for (const CampoSecao &c : secao.campos) {
        if (c.escrita == Escrita::Brancos || c.escrita == Escrita::Fixo)
            continue;
        const QVariant v = valor(c.coluna);
        QString t = textoDoValor(v);
        if (c.escrita != Escrita::Texto)
            t = t.trimmed();
        // A whole-number column written as text changes value when cut, as a number does.
        const bool numero = c.escrita == Escrita::Numero
                            || (v.isValid() && !v.isNull()
                                && (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                                    || v.typeId() == QMetaType::Short || v.typeId() == QMetaType::Double));
        if (numero && t.trimmed().size() > c.largura)
            longos << c.coluna;
        valores.insert(c.coluna, t);
    }
    const kx::arquivo::Registro r = kx::arquivo::monta(secao.layout(), valores, secao.largura());
    LinhaIndividual linha{r.texto, longos};
    for (const QString &n : r.naoCabem)
        if (!linha.naoCabem.contains(n))
            linha.naoCabem << n;
    if (secao.ajustaLinha)
        secao.ajustaLinha(linha.texto, valor);
    return linha;
}

QVariantMap leLinha(const SecaoIndividual &secao, const QString &linha)
{
    const QHash<QString, QString> campos = kx::arquivo::separa(secao.layout(), linha);
    QVariantMap r;
    int inicio = 0;
    for (const CampoSecao &c : secao.campos) {
        const QString bruto = c.leAte > 0 ? linha.mid(inicio, c.leAte) : campos.value(c.coluna).leftJustified(c.largura);
        inicio += c.largura + 1;
        const QString t = bruto.trimmed();
        switch (c.leitura) {
        case Leitura::Ignora:
            break;
        case Leitura::Texto:
        case Leitura::Codigo:
            r.insert(c.coluna, t);
            break;
        case Leitura::Mascara:
            r.insert(c.coluna, t.isEmpty() ? QStringLiteral("9.9.9.99.999") : t);
            break;
        case Leitura::Numero:
            if (!t.isEmpty())
                r.insert(c.coluna, numeroDoTexto(t));
            break;
        case Leitura::NumeroObrigatorio:
            r.insert(c.coluna, numeroDoTexto(t));
            break;
        case Leitura::Bruto:
            r.insert(c.coluna, bruto);
            break;
        case Leitura::TextoSeHouver:
            if (!t.isEmpty())
                r.insert(c.coluna, t);
            break;
        case Leitura::NumeroOuNulo:
            r.insert(c.coluna, t.isEmpty() ? QVariant() : QVariant(numeroDoTexto(t)));
            break;
        case Leitura::Cfop:
            r.insert(c.coluna, bruto.left(1) + QLatin1Char('.') + bruto.mid(1, 3));
            break;
        case Leitura::SerieSaida:
            r.insert(c.coluna, bruto.startsWith(QLatin1Char('0')) ? bruto.mid(1, 2).trimmed() : t);
            break;
        case Leitura::Data:
            if (!t.isEmpty() && t != QLatin1String("00000000")) {
                const QDate d(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
                if (!d.isValid() || t.size() != 8)
                    throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(t).toStdString());
                r.insert(c.coluna, d);
            }
            break;
        case Leitura::DataBarras:
            if (!t.isEmpty()) {
                const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
                if (!d.isValid())
                    throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(t).toStdString());
                r.insert(c.coluna, d);
            }
            break;
        case Leitura::Cnpj:
            r.insert(c.coluna, pontua(bruto, {{2, QLatin1Char('.')}, {5, QLatin1Char('.')}, {8, QLatin1Char('/')},
                                              {12, QLatin1Char('-')}}));
            break;
        case Leitura::Cep:
            r.insert(c.coluna, pontua(bruto, {{5, QLatin1Char('-')}}));
            break;
        case Leitura::Fone27:
            r.insert(c.coluna, QStringLiteral("(27) ") + pontua(bruto, {{3, QLatin1Char('-')}}));
            break;
        case Leitura::Cpf:
            r.insert(c.coluna, t.isEmpty() ? QString() : pontua(bruto, {{3, QLatin1Char('.')}, {6, QLatin1Char('.')}, {9, QLatin1Char('-')}}));
            break;
        case Leitura::Nit:
            r.insert(c.coluna, t.isEmpty() ? QString() : pontua(bruto, {{3, QLatin1Char('.')}, {8, QLatin1Char('.')}, {10, QLatin1Char('-')}}));
            break;
        }
    }
    return r;
}

QString cabecalhoSecao(const SecaoIndividual &secao, const QString &codigo)
{
    QString h = secao.larguraCabecalho > 0 ? secao.nome.leftJustified(secao.larguraCabecalho, QLatin1Char(' ')) : secao.nome;
    if (secao.comCodigo)
        h += StrZero(codigo.trimmed(), 4);
    return h;
}

QString nomeDaLinha(const QString &linha)
{
    return linha.left(20).trimmed();
}

bool ehFimDeSecao(const QString &linha)
{
    return linha.endsWith(QLatin1Char('*'));
}

QStringList opcoesDepartamento()
{
    return {QStringLiteral("&Todos Departamentos"), QStringLiteral("&Pessoal"), QStringLiteral("&Fiscal   "),
            QStringLiteral("&Contabil"), QStringLiteral("&Serviços"), QStringLiteral("Fina&nceiro "),
            QStringLiteral("Con&domínio ")};
}

QString nomeSugerido(const QVariant &codEmp, int opcao)
{
    static const QStringList tokens{QStringLiteral("_TodosDep.TXT"), QStringLiteral("_Pessoal.TXT"),
                                    QStringLiteral("_Fiscal.TXT"),   QStringLiteral("_Contabil.TXT"),
                                    QStringLiteral("_Servicos.TXT"), QStringLiteral("_Financeiro.TXT"),
                                    QStringLiteral("_Condominio.TXT")};
    if (opcao < 0 || opcao >= tokens.size())
        return QString();
    return QStringLiteral("BK") + StrZero(codEmp.toString().trimmed(), 3) + tokens[opcao];
}

QString mensagemBackupFeito(int opcao)
{
    static const QStringList m{QStringLiteral("Back-up de TODOS DEPARTAMENTOS Realizada com Sucesso"),
                               QStringLiteral("Back-up INDIVIDUAL do PESSOAL Realizada com Sucesso"),
                               QStringLiteral("Back-up INDIVIDUAL do FISCAL Realizada com Sucesso"),
                               QStringLiteral("Back-up INDIVIDUAL do CONTABIL Realizada com Sucesso"),
                               QStringLiteral("Back-up INDIVIDUAL de SERVIÇOS Realizada com Sucesso"),
                               QStringLiteral("Back-up INDIVIDUAL do FINANCEIRO Realizada com Sucesso"),
                               QStringLiteral("Back-up INDIVIDUAL do CONDOMINIO Realizada com Sucesso")};
    return m.value(opcao);
}

PeriodoIndividual periodoBackupIndividual(const QDate &hoje)
{
    const QDate mais30 = QDate(hoje.year(), hoje.month(), 15).addDays(30);
    return {QDate(hoje.addDays(-3588).year(), 1, 1), mais30.addDays(-mais30.day())};
}

PeriodoIndividual periodoRestauracaoIndividual(const QDate &hoje)
{
    const QDate inicio(hoje.addDays(-12).year(), 1, 1);
    const QDate mais380 = inicio.addDays(380);
    return {inicio, mais380.addDays(-mais380.day())};
}

void EscritorIndividual::anotaNaoCabem(const SecaoIndividual &s, int linha, const QStringList &campos)
{
    for (const QString &campo : campos)
        m_naoCabem << QStringLiteral("%1, linha %2: %3").arg(s.nome).arg(linha).arg(campo);
}

void EscritorIndividual::secao(QStringList &linhas, const SecaoIndividual &s, Dataset *ds, const QString &codigo)
{
    const bool temLinhas = ds && ds->hasCurrentRow();
    if (s.sempre || temLinhas)
        linhas << cabecalhoSecao(s, codigo);
    int n = 0;
    if (temLinhas)
        for (ds->first(); !ds->eof(); ds->next()) {
            const LinhaIndividual l = escreveLinha(s, [&](const QString &c) { return ds->value(c); });
            linhas << l.texto;
            anotaNaoCabem(s, ++n, l.naoCabem);
        }
    linhas << QStringLiteral("*");
}

void EscritorIndividual::detalhes(QStringList &linhas, const SecaoIndividual &d, const QVariant &codigo,
                                  const QVariant &mestre, int linhaMestre)
{
    const kx::data::ConsultaSql consulta = d.doMestre(codigo, mestre);
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(consulta.sql);
    q.setParams(consulta.params);
    for (q.open(); !q.eof(); q.next()) {
        const LinhaIndividual l = escreveLinha(d, [&](const QString &c) {
            const int i = q.fieldIndex(c);
            return i >= 0 ? q.value(i) : QVariant();
        });
        linhas << l.texto;
        anotaNaoCabem(d, linhaMestre, l.naoCabem);
    }
}

void EscritorIndividual::secaoDepartamento(QStringList &linhas, const SecaoIndividual &s, const QVariant &codigo,
                                           const QDate &inicio, const QDate &fim)
{
    const kx::data::ConsultaSql consulta = s.selecao(codigo, inicio, fim);
    int total = 0;
    if (s.gaugeAoEscrever && onGauge) {
        Query conta(m_dm.DB_Main, m_dm.Tran_Main);
        conta.setSql(QStringLiteral("select count(*) from (") + consulta.sql + QStringLiteral(")"));
        conta.setParams(consulta.params);
        conta.open();
        total = conta.value(0).toInt();
    }
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(consulta.sql);
    q.setParams(consulta.params);
    q.open();
    if (s.sempre || !q.eof())
        linhas << cabecalhoSecao(s, QString());
    // Columns by position: one look-up per section, not per value.
    QHash<QString, int> indice;
    for (const CampoSecao &c : s.campos)
        indice.insert(c.coluna, q.fieldIndex(c.coluna));
    int n = 0;
    for (; !q.eof(); q.next()) {
        const LinhaIndividual l = escreveLinha(s, [&](const QString &c) {
            const int i = indice.value(c, -1);
            return i >= 0 ? q.value(i) : QVariant();
        });
        linhas << l.texto;
        anotaNaoCabem(s, ++n, l.naoCabem);
        for (const SecaoIndividual *d : s.detalhes)
            if (!d->soRestaura)
                detalhes(linhas, *d, codigo, q.value(s.chave), n);
        if (total > 0)
            onGauge(int(qint64(n) * 100 / total));
    }
    linhas << QStringLiteral("*");
    if (total > 0)
        onGauge(0);
}

QStringList EscritorIndividual::escreve(int opcao, const QDate &inicio, const QDate &fim)
{
    m_naoCabem.clear();
    QStringList linhas;
    Dataset *empresas = m_dm.OS_Empresas;
    const QVariant codEmp = empresas->value(QStringLiteral("COD_EMP"));
    const QString codigo = codEmp.toString();

    // The working company alone, as the section has one row.
    linhas << cabecalhoSecao(secaoEmpresas(), codigo);
    const LinhaIndividual e = escreveLinha(secaoEmpresas(), [&](const QString &c) { return empresas->value(c); });
    linhas << e.texto << QStringLiteral("*");
    anotaNaoCabem(secaoEmpresas(), 1, e.naoCabem);

    kx::data::reabre(m_dm.OS_Socios, {QStringLiteral("SELECT * from O_Socios where cod_emp = :emp"),
                                      {{QStringLiteral("emp"), codEmp}}});
    secao(linhas, secaoSocios(), m_dm.OS_Socios, codigo);
    m_dm.OS_Socios->close();

    for (int d = 1; d <= 6; ++d) {
        if (opcao != 0 && opcao != d)
            continue;
        for (const SecaoIndividual *s : secoesDepartamento())
            if (s->departamento == d && !s->soRestaura)
                secaoDepartamento(linhas, *s, codEmp, inicio, fim);
        if (opcao == d && onDepartamentoFeito)
            onDepartamentoFeito(mensagemBackupFeito(d));
    }

    kx::arquivo::gravaEditorTxt(linhas);
    return linhas;
}

} // namespace kx::backup
