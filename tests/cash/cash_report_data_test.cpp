#include "tests/cash/cash_fixture.h"

#include "cash/CashLists.h"
#include "cash/CashReportData.h"
#include "platform/report/ReportDocument.h"

using kx::cash::CashTitle;
using kx::cash::CashTitleFilter;
using List = kx::cash::CashTitleFilter::List;

class CashReportDataTest : public CashTest
{
protected:
    void title(int id, int company, const QString &kind, const QVariant &paid, double value, int customer,
               int supplier = 99999, const QVariant &centre = {}, const QVariant &apartment = {}, int especie = 1)
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, VALOR, "
                            "VALOR_PAGO, HISTORICO, COD_CLIENTE, COD_FORNECEDOR, COD_CONTA, COD_CCUSTO, NUMAPT, "
                            "COD_ESPECIE) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, '1.01.01', :p10, "
                            ":p11, :p12)"),
             {id, company, kind, QDateTime(QDate(2024, 3, 1), QTime()), paid, value, paid.isNull() ? QVariant() : QVariant(value),
              QStringLiteral("TITULO %1").arg(id), customer, supplier, centre, apartment, especie});
    }

    QList<int> ids(const CashTitleFilter &f)
    {
        QList<int> out;
        for (const CashTitle &t : kx::cash::loadCashTitles(dm->DB_Main, dm->Tran_Main, f))
            out << t.id;
        return out;
    }

    CashTitleFilter march(List list, int company = Company)
    {
        CashTitleFilter f;
        f.list = list;
        f.company = company;
        f.from = QDate(2024, 3, 1);
        f.to = QDate(2024, 3, 31);
        f.costCentre = QStringLiteral(" TODOS CENTRO DE CUSTOS");
        return f;
    }
};

// The titles paid in the period, by payment date: one whose customer row is
// missing still counts, one paid late on the last day too; the cost centre
// narrows; a counterpart narrows only its own individual list.
TEST_F(CashReportDataTest, TitlesOfThePeriodAndWhatNarrowsThem)
{
    exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL) values (7, 10, 'ANA')"));
    exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL) values (7, 11, 'BETO')"));
    exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL) values (9, 10, 'OUTRA ANA')"));
    exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, COD_USUARIO, ESTADO) values (7, 20, 'MOINHO', 3, 'MG')"));
    const auto at = [](int day, int hour = 0) { return QVariant(QDateTime(QDate(2024, 3, day), QTime(hour, 0))); };
    title(1, 7, QStringLiteral("R"), at(2), 100, 10, 99999, QStringLiteral("1.01.01"));
    title(2, 7, QStringLiteral("P"), at(3), 50, 99999, 20); // no generic customer row
    title(3, 7, QStringLiteral("R"), QDateTime(QDate(2024, 4, 1), QTime()), 10, 10);
    title(4, 9, QStringLiteral("R"), at(2), 10, 10);
    title(5, 7, QStringLiteral("R"), at(31, 15), 30, 11);
    title(6, 7, QStringLiteral("R"), QVariant(), 70, 10);

    EXPECT_EQ(ids(march(List::Book)), (QList<int>{1, 2, 5}));
    CashTitleFilter centre = march(List::Book);
    centre.costCentre = QStringLiteral("1.01.01");
    EXPECT_EQ(ids(centre), QList<int>{1});

    CashTitleFilter one = march(List::IndividualReceived);
    one.counterpart = 10;
    const QList<CashTitle> ana = kx::cash::loadCashTitles(dm->DB_Main, dm->Tran_Main, one);
    ASSERT_EQ(ana.size(), 1);
    EXPECT_EQ(ana.first().counterpartName, QStringLiteral("ANA"));
    one.list = List::Book;
    EXPECT_EQ(ids(one), (QList<int>{1, 2, 5}));

    CashTitleFilter paid = march(List::PaidByKind);
    const QList<CashTitle> bills = kx::cash::loadCashTitles(dm->DB_Main, dm->Tran_Main, paid);
    ASSERT_EQ(bills.size(), 1);
    EXPECT_EQ(bills.first().counterpartName, QStringLiteral("MOINHO"));
    EXPECT_EQ(ids(march(List::ReceivedByKind)), (QList<int>{1, 5}));
    CashTitleFilter supplier = march(List::IndividualPaid);
    supplier.counterpart = 20;
    EXPECT_EQ(ids(supplier), QList<int>{2});
    supplier.counterpart = 21;
    EXPECT_TRUE(ids(supplier).isEmpty());
}

// A condominium's individual list holds the chosen apartment's titles only;
// the office's lists name the client company.
TEST_F(CashReportDataTest, ApartmentAndOfficeCounterparts)
{
    exec(QStringLiteral("insert into M_APARTAMENTO (ID, COD_EMP, NUMAPT, RAZAO_SOCIAL) values (1, 8, '101', 'CARLA')"));
    exec(QStringLiteral("insert into M_APARTAMENTO (ID, COD_EMP, NUMAPT, RAZAO_SOCIAL) values (2, 8, '102', 'DAVI')"));
    const QVariant paid = QDateTime(QDate(2024, 3, 10), QTime());
    title(1, 8, QStringLiteral("R"), paid, 300, 99999, 99999, {}, QStringLiteral("101"));
    title(2, 8, QStringLiteral("R"), paid, 300, 99999, 99999, {}, QStringLiteral("102"));
    title(3, Office, QStringLiteral("R"), paid, 450, 7);

    CashTitleFilter condo = march(List::IndividualReceived, Condo);
    condo.condominium = true;
    condo.counterpart = QStringLiteral("101");
    const QList<CashTitle> carla = kx::cash::loadCashTitles(dm->DB_Main, dm->Tran_Main, condo);
    ASSERT_EQ(carla.size(), 1);
    EXPECT_EQ(carla.first().id, 1);
    EXPECT_EQ(carla.first().counterpartName, QStringLiteral("CARLA"));

    CashTitleFilter office = march(List::IndividualReceived);
    office.officeMode = true;
    office.counterpart = 7;
    const QList<CashTitle> fees = kx::cash::loadCashTitles(dm->DB_Main, dm->Tran_Main, office);
    ASSERT_EQ(fees.size(), 1);
    EXPECT_EQ(fees.first().id, 3);
    EXPECT_EQ(fees.first().counterpartName, QStringLiteral("PADARIA SÃO JOÃO LTDA"));
}

// The ledger walks the chart's range by its own select, and takes the
// opening balance of the period's first month.
TEST_F(CashReportDataTest, AccountRangeAndOpeningBalance)
{
    int id = 1;
    for (const char *code : {"1.  .  ", "1.01.  ", "1.01.01", "1.01.02", "2.01.01"})
        exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP, DESCRICAO) values (7, :p0, :p1, 'C')"),
             {QLatin1String(code), id++});
    exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP, DESCRICAO) values (9, '1.01.01', 99, 'C')"));
    QStringList codes;
    for (const kx::cash::CashAccount &a :
         kx::cash::loadCashAccounts(dm->DB_Main, dm->Tran_Main, 7, QStringLiteral("1.01.01"), QStringLiteral("1.01.02")))
        codes << a.code;
    EXPECT_EQ(codes, (QStringList{QStringLiteral("1.01.01"), QStringLiteral("1.01.02")}));

    exec(QStringLiteral("insert into X_CAX (COD_EMP, ANO, COD_CONTA, ID_CAP, ID, S_ANT_01, S_ANT_03) values (7, 2024, '1.01.01', 3, 1, 11, 77)"));
    exec(QStringLiteral("insert into X_CAX (COD_EMP, ANO, COD_CONTA, ID_CAP, ID, S_ANT_03) values (7, 2023, '1.01.01', 3, 2, 55)"));
    const auto opening = [&](const char *account, int month) {
        return kx::cash::openingBalances(dm->DB_Main, dm->Tran_Main, 7, 2024, month).value(QLatin1String(account));
    };
    EXPECT_DOUBLE_EQ(opening("1.01.01", 3), 77);
    EXPECT_DOUBLE_EQ(opening("1.01.01", 1), 11);
    EXPECT_DOUBLE_EQ(opening("1.01.01", 2), 0);
    EXPECT_DOUBLE_EQ(opening("1.01.02", 3), 0);
}

namespace {

kx::cash::CashListOptions listOf(kx::cash::CashListKind kind)
{
    kx::cash::CashListOptions o;
    o.kind = kind;
    o.company.code = 7;
    o.company.razaoSocial = QStringLiteral("PADARIA");
    o.company.multa = 2;
    o.company.juros = 3;
    o.company.moraDiaria = 0.1;
    o.today = QDate(2024, 3, 5);
    o.costCentre = QStringLiteral(" TODOS CENTRO DE CUSTOS");
    return o;
}

CashTitle listed(int customer, const QString &name, const QDate &due, double value)
{
    CashTitle t;
    t.kind = QStringLiteral("R");
    t.customer = customer;
    t.counterpartName = name;
    t.due = due;
    t.paid = due;
    t.value = value;
    t.paidValue = value;
    t.document = QStringLiteral("NF%1").arg(customer);
    return t;
}

} // namespace

// A list without titles still has its heading, columns and totals; the
// cost centre shows only when it narrows.
TEST(CashLists, EmptyPeriodPrintsHeadingAndTotals)
{
    const struct
    {
        kx::cash::CashListKind kind;
        const char *title, *total;
    } cases[] = {
        {kx::cash::CashListKind::ReceivedByKind, "CONTAS RECEBIDAS P/ TIPO DE RECEBIMENTO", "Total Geral"},
        {kx::cash::CashListKind::PaidByKind, "CONTAS  PAGAS P/ TIPO DE PAGAMENTO", "Total Geral"},
        {kx::cash::CashListKind::IndividualReceived, "CONTAS RECEBIDAS", "Total Geral"},
    };
    for (const auto &c : cases) {
        kx::report::ReportDocument doc;
        kx::cash::buildCashList(doc, listOf(c.kind), {});
        ASSERT_EQ(doc.pageCount(), 1);
        const QStringList texts = doc.pageTexts(1);
        EXPECT_TRUE(texts.contains(QLatin1String(c.title))) << c.title;
        EXPECT_TRUE(texts.contains(QLatin1String(c.total))) << c.title;
        EXPECT_TRUE(texts.contains(QStringLiteral("0,00"))) << c.title;
        EXPECT_FALSE(texts.join(QLatin1Char('|')).contains(QStringLiteral("Centro de Custo"))) << c.title;
    }
    kx::cash::CashListOptions narrowed = listOf(kx::cash::CashListKind::ReceivedByKind);
    narrowed.costCentre = QStringLiteral("1.01.01");
    kx::report::ReportDocument doc;
    kx::cash::buildCashList(doc, narrowed, {});
    EXPECT_TRUE(doc.pageTexts(1).contains(QStringLiteral("Centro de Custo: 1.01.01")));
}

// The individual list: late charges of an overdue receivable at 2 % fine,
// 3 % a month and 0,1 % a day, one day late on 1.000,00: fine 20,00,
// interest 1,00, arrears 1,00, total 1.022,00; a title due tomorrow has
// none. Group footers count the titles printed so far; the page footer
// sums the whole list.
TEST(CashLists, IndividualListWithLateCharges)
{
    const QList<CashTitle> titles{listed(10, QStringLiteral("ANA"), {2024, 3, 4}, 1000),
                                  listed(11, QStringLiteral("BETO"), {2024, 3, 6}, 250.5)};
    kx::report::ReportDocument doc;
    kx::cash::buildCashList(doc, listOf(kx::cash::CashListKind::IndividualReceived), titles);
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList texts = doc.pageTexts(1);
    for (const char *expected : {"ANA", "BETO", "1.000,00", "1", "20,00", "1.022,00", "250,50", "1 Título ( s )",
                                 "2 Título ( s )", "1.250,50", "1.272,50"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_EQ(texts.count(QStringLiteral("1,00")), 2); // interest and arrears of ANA's title
    EXPECT_EQ(texts.count(QStringLiteral("250,50")), 4); // value and total, title and group
}

// Paid titles by kind: each kind on its own page, a subtotal per payment
// date and per kind, the grand total on the last page.
TEST(CashLists, PaidByKindStartsEachKindOnAPage)
{
    QList<CashTitle> titles;
    for (const auto &[especie, day, value] : {std::tuple{1, 4, 10.0}, std::tuple{1, 4, 5.25}, std::tuple{2, 6, 100.0}}) {
        CashTitle t = listed(99999, QStringLiteral("FORN"), {2024, 3, day}, value);
        t.kind = QStringLiteral("P");
        t.especie = especie;
        t.especieName = especie == 1 ? QStringLiteral("DINHEIRO") : QStringLiteral("CHEQUE");
        titles << t;
    }
    kx::report::ReportDocument doc;
    kx::cash::buildCashList(doc, listOf(kx::cash::CashListKind::PaidByKind), titles);
    ASSERT_EQ(doc.pageCount(), 2);
    const QStringList first = doc.pageTexts(1);
    EXPECT_TRUE(first.contains(QStringLiteral("Espécie : 1_DINHEIRO")));
    EXPECT_TRUE(first.contains(QStringLiteral("S-T p/Espécie_DINHEIRO")));
    EXPECT_EQ(first.count(QStringLiteral("15,25")), 2); // the date's and the kind's subtotal
    const QStringList second = doc.pageTexts(2);
    EXPECT_TRUE(second.contains(QStringLiteral("Espécie : 2_CHEQUE")));
    EXPECT_TRUE(second.contains(QStringLiteral("115,25")));
    EXPECT_TRUE(second.contains(QStringLiteral("3")));
}
