#include "tests/cash/cash_fixture.h"

#include "cash/CashLists.h"
#include "cash/OpenTitlesList.h"
#include "platform/report/ReportDocument.h"

using kx::cash::CashReportContext;
using kx::cash::OpenListFilter;
using kx::cash::OpenListKind;

// The texts of every page of the open-title lists, in the order they are
// placed, for a few titles of a shop, a condominium and the office.
class OpenListPagesTest : public CashTest
{
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '11.222.333/0001-81', CIDADE = 'BELO HORIZONTE', "
                            "MULTA = 2, JUROS = 3, MORA_DIARIA = 0.1 where COD_EMP = 7"));
        exec(QStringLiteral("update O_EMPRESA set CIDADE = 'VITORIA', MULTA = 2 where COD_EMP = 8"));
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, ATIVO, CPF_CNPJ, COD_SERVICO) "
                            "values (7, 10, 'ANA', 'S', '123.456.789-09', 'AX')"));
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, ATIVO, COD_SERVICO) "
                            "values (7, 11, 'BETO', 'S', 'B')"));
        exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, COD_USUARIO, ESTADO) "
                            "values (7, 20, 'MOINHO', 3, 'MG')"));
        exec(QStringLiteral("insert into M_APARTAMENTO (ID, COD_EMP, NUMAPT, RAZAO_SOCIAL) values (1, 8, '101', 'CARLA')"));
        exec(QStringLiteral("insert into M_APARTAMENTO (ID, COD_EMP, NUMAPT, RAZAO_SOCIAL) values (2, 8, '102', 'DIEGO')"));
        exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (7, '1.01', 'LOJA')"));
        exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (7, '1.02', 'FABRICA')"));
        // The shop: 1.000,00 a day late, 250,00 of BETO that day, 100,00 not
        // yet due; a bill of the mill and one without its supplier row.
        title(1, 7, QStringLiteral("R"), {2024, 3, 4}, 1000, 10, 99999, {}, QStringLiteral("1.01"));
        title(2, 7, QStringLiteral("R"), {2024, 3, 4}, 250, 11, 99999, {}, QStringLiteral("1.02"));
        title(3, 7, QStringLiteral("R"), {2024, 3, 20}, 100, 10, 99999, {}, QStringLiteral("1.01"));
        title(4, 7, QStringLiteral("P"), {2024, 3, 10}, 300, 99999, 20, {}, QStringLiteral("1.01"));
        title(5, 7, QStringLiteral("P"), {2024, 3, 12}, 80, 99999, 21, {}, QStringLiteral("1.02"));
        // The condominium: two apartments' quotas, one of them due today.
        title(6, 8, QStringLiteral("R"), {2024, 3, 5}, 450, 99999, 99999, QStringLiteral("102"));
        title(7, 8, QStringLiteral("R"), {2024, 3, 10}, 450, 99999, 99999, QStringLiteral("101"));
        // The office: fees of the shop and of the condominium, a bill of the
        // shop.
        title(8, Office, QStringLiteral("R"), {2024, 2, 10}, 500, 8, 99999);
        title(9, Office, QStringLiteral("R"), {2024, 3, 10}, 500, 7, 99999);
        title(10, Office, QStringLiteral("P"), {2024, 3, 15}, 120, 99999, 7);
    }

    void title(int id, int company, const QString &kind, const QDate &due, double value, int customer, int supplier,
               const QVariant &apartment = {}, const QVariant &centre = {})
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, VALOR, NUM_DOCUMENTO, "
                            "NOSSO_NUM, HISTORICO, COD_CLIENTE, COD_FORNECEDOR, COD_CONTA, NUMAPT, COD_CCUSTO) values "
                            "(:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, '1.01.01', :p10, :p11)"),
             {id, company, kind, due.startOfDay(), value, QStringLiteral("D%1").arg(id),
              QStringLiteral("00%1").arg(id), QStringLiteral("HIST %1").arg(id), customer, supplier, apartment, centre});
    }

    static CashReportContext modeOf(int company, bool office, bool condominium)
    {
        CashReportContext c;
        c.company = company;
        c.year = 2024;
        c.officeMode = office;
        c.condominium = condominium;
        c.costCentre = QStringLiteral(" TODOS CENTRO DE CUSTOS");
        return c;
    }

    static QString pages(const kx::report::ReportDocument &doc)
    {
        QString out;
        for (int page = 1; page <= doc.pageCount(); ++page)
            out += QStringLiteral("-- página %1\n").arg(page) + doc.pageTexts(page).join(QLatin1Char('\n'))
                   + QLatin1Char('\n');
        return out;
    }

    // Every list of the mode, one after the other, each under its name.
    QString lists(const CashReportContext &c, bool receivables)
    {
        const kx::cash::CashCompany company = kx::cash::loadCashCompany(dm->DB_Main, dm->Tran_Main, c.company);
        QString out;
        const QList<QPair<OpenListKind, const char *>> kinds =
            receivables ? QList<QPair<OpenListKind, const char *>>{{OpenListKind::ByDueDate, "Por Vencimento"},
                                                                  {OpenListKind::ByCostCentre, "Por Centro de Custo/Vencimento"},
                                                                  {OpenListKind::ByCounterpart, "Por Cliente (Todos)"},
                                                                  {OpenListKind::Letter, "Carta cobrança"}}
                        : QList<QPair<OpenListKind, const char *>>{{OpenListKind::ByDueDate, "Por Vencimento"},
                                                                  {OpenListKind::ByCostCentre, "Por Centro de Custo/Vencimento"},
                                                                  {OpenListKind::ByCounterpart, "Por Fornecedor (Todos)"}};
        for (const auto &[kind, name] : kinds) {
            OpenListFilter f;
            f.receivables = receivables;
            f.kind = kind;
            const QList<kx::cash::CashTitle> titles = kx::cash::loadOpenTitles(dm->DB_Main, dm->Tran_Main, c, f);
            kx::report::ReportDocument doc;
            if (receivables && kind == OpenListKind::ByCounterpart && !c.officeMode && !c.condominium) {
                kx::cash::buildPerClientReport(doc, company, titles);
            } else {
                kx::cash::OpenListOptions o;
                o.receivables = receivables;
                o.kind = kind;
                o.company = company;
                o.costCentre = c.costCentre;
                o.today = {2024, 3, 5};
                kx::cash::buildOpenTitlesList(doc, o, titles);
            }
            out += QStringLiteral("== ") + QString::fromUtf8(name) + QLatin1Char('\n') + pages(doc);
        }
        return out;
    }

    static void matches(const QString &printed, const char *golden)
    {
        QFile file(kx::test::sourceDir() + QStringLiteral("/tests/cash/golden/") + QLatin1String(golden));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << golden;
        EXPECT_EQ(printed.toUtf8().toStdString(), file.readAll().toStdString()) << golden;

    }
};

TEST_F(OpenListPagesTest, ClientCompany)
{
    matches(lists(modeOf(7, false, false), true), "contas_receber_empresa.txt");
    matches(lists(modeOf(7, false, false), false), "contas_pagar_empresa.txt");
}

TEST_F(OpenListPagesTest, Condominium)
{
    matches(lists(modeOf(8, false, true), true), "contas_receber_condominio.txt");
}

TEST_F(OpenListPagesTest, Office)
{
    matches(lists(modeOf(7, true, false), true), "contas_receber_escritorio.txt");
    matches(lists(modeOf(7, true, false), false), "contas_pagar_escritorio.txt");
}
