#include "tests/cash/cash_form_fixture.h"

#include "cash/OpenTitlesList.h"
#include "cash/XQ_ContasPagar.h"
#include "platform/report/ReportDocument.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using kx::cash::CashReportContext;
using kx::cash::CashTitle;
using kx::cash::OpenListFilter;
using kx::cash::OpenListKind;

class PayablesListTest : public CashFormTest
{
protected:
    void SetUp() override
    {
        CashFormTest::SetUp();
        exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, COD_USUARIO, ESTADO) "
                            "values (7, 20, 'MOINHO', 3, 'MG')"));
        exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, COD_USUARIO, ESTADO) "
                            "values (9, 22, 'DE OUTRA EMPRESA', 3, 'MG')"));
        exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (7, '1.01.01', 'ADMIN')"));
    }

    void bill(int id, const QString &kind, const QDate &due, double value, int supplier, const QVariant &paid = {},
              const QVariant &centre = {})
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, VALOR, "
                            "NUM_DOCUMENTO, COD_CLIENTE, COD_FORNECEDOR, COD_CONTA, COD_CCUSTO) values "
                            "(:p0, 7, :p1, :p2, :p3, :p4, :p5, 99999, :p6, '1.01.01', :p7)"),
             {id, kind, due.startOfDay(), paid, value, QStringLiteral("D%1").arg(id), supplier, centre});
    }

    CashReportContext bakery() const
    {
        CashReportContext c;
        c.company = Company;
        c.year = 2024;
        c.costCentre = QStringLiteral(" TODOS CENTRO DE CUSTOS");
        return c;
    }

    QList<int> ids(const CashReportContext &c, const OpenListFilter &f)
    {
        QList<int> out;
        for (const CashTitle &t : kx::cash::loadOpenTitles(dm->DB_Main, dm->Tran_Main, c, f))
            out << t.id;
        return out;
    }
};

// "Todos": every open payable, one without its supplier row (or with a row
// of another company only) too, with an empty name; the period, the
// chosen supplier and the cost centre narrow.
TEST_F(PayablesListTest, OpenPayablesAndWhatNarrowsThem)
{
    bill(1, QStringLiteral("P"), {2024, 3, 10}, 100, 20);
    bill(2, QStringLiteral("P"), {2024, 4, 2}, 50, 21, {}, QStringLiteral("1.01.01"));
    bill(3, QStringLiteral("P"), {2024, 5, 9}, 70, 22);
    bill(4, QStringLiteral("P"), {2024, 3, 1}, 10, 20, QDateTime(QDate(2024, 3, 1), QTime()));
    bill(5, QStringLiteral("R"), {2024, 3, 1}, 10, 20);
    OpenListFilter all;
    const QList<CashTitle> open = kx::cash::loadOpenTitles(dm->DB_Main, dm->Tran_Main, bakery(), all);
    ASSERT_EQ(open.size(), 3);
    EXPECT_EQ(open.at(0).counterpartName, QStringLiteral("MOINHO"));
    EXPECT_TRUE(open.at(1).counterpartName.isEmpty());
    EXPECT_TRUE(open.at(2).counterpartName.isEmpty());

    OpenListFilter april;
    april.period = true;
    april.from = {2024, 4, 1};
    april.to = {2024, 4, 30};
    EXPECT_EQ(ids(bakery(), april), QList<int>{2});
    OpenListFilter one;
    one.kind = OpenListKind::Individual;
    one.counterpart = 20;
    EXPECT_EQ(ids(bakery(), one), QList<int>{1});
    one.counterpart = 21;
    EXPECT_EQ(ids(bakery(), one), QList<int>{2});
    CashReportContext centre = bakery();
    centre.costCentre = QStringLiteral("1.01.01");
    const QList<CashTitle> admin = kx::cash::loadOpenTitles(dm->DB_Main, dm->Tran_Main, centre, all);
    ASSERT_EQ(admin.size(), 1);
    EXPECT_EQ(admin.first().costCentreName, QStringLiteral("ADMIN"));
}

// The default start: the first of the month 12 days from today, in the
// cash form's year.
TEST(PayablesDefaults, StartOfThePeriod)
{
    const struct
    {
        QDate today;
        int year;
        QDate start;
    } cases[] = {
        {{2024, 3, 20}, 2024, {2024, 4, 1}},
        {{2024, 3, 19}, 2024, {2024, 3, 1}},
        {{2024, 12, 25}, 2024, {2024, 1, 1}},
        {{2024, 3, 5}, 2023, {2023, 3, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::cash::defaultPayablesStart(c.today, c.year), c.start) << c.today.toString().toStdString();
}

namespace {

CashTitle payable(int id, const QDate &due, double value, const QString &centre = QStringLiteral("1.01.01"))
{
    CashTitle t;
    t.id = id;
    t.kind = QStringLiteral("P");
    t.due = due;
    t.value = value;
    t.supplier = 20;
    t.counterpartName = QStringLiteral("MOINHO");
    t.document = QStringLiteral("D%1").arg(id);
    t.costCentre = centre;
    t.costCentreName = QStringLiteral("ADMIN");
    return t;
}

kx::cash::OpenListOptions payablesOf(OpenListKind kind)
{
    kx::cash::OpenListOptions o;
    o.kind = kind;
    o.company.razaoSocial = QStringLiteral("PADARIA");
    o.company.multa = 2;
    o.company.juros = 3;
    o.company.moraDiaria = 0.1;
    o.today = {2024, 3, 5};
    o.costCentre = QStringLiteral("1.01.01");
    return o;
}

} // namespace

// Overdue payables carry no charges: "Total" equals "Valor" on every list;
// the chosen cost centre is in the page header and the list by cost centre
// has its one group.
TEST(PayablesReport, NoChargesAndTheCostCentre)
{
    const QList<CashTitle> titles{payable(1, {2024, 3, 4}, 1000), payable(2, {2024, 3, 4}, 0.5)};
    for (OpenListKind kind : {OpenListKind::ByDueDate, OpenListKind::ByCostCentre,
                                  OpenListKind::ByCounterpart, OpenListKind::Individual}) {
        kx::report::ReportDocument doc;
        kx::cash::buildOpenTitlesList(doc, payablesOf(kind), titles);
        ASSERT_EQ(doc.pageCount(), 1) << int(kind);
        const QStringList texts = doc.pageTexts(1);
        EXPECT_TRUE(texts.contains(QStringLiteral("CONTAS A PAGAR"))) << int(kind);
        EXPECT_TRUE(texts.contains(QStringLiteral("Centro de Custo: 1.01.01"))) << int(kind);
        EXPECT_FALSE(texts.contains(QStringLiteral("20,00"))) << int(kind);
        EXPECT_FALSE(texts.contains(QStringLiteral("1.020,00"))) << int(kind);
        // Value and total of the title, then the sums of value and total.
        EXPECT_GE(texts.count(QStringLiteral("1.000,00")), 2) << int(kind);
        EXPECT_GE(texts.count(QStringLiteral("1.000,50")), 2) << int(kind);
    }
    kx::report::ReportDocument byCentre;
    kx::cash::buildOpenTitlesList(byCentre, payablesOf(OpenListKind::ByCostCentre), titles);
    EXPECT_EQ(byCentre.pageTexts(1).count(QStringLiteral("Centro de Custo: 1.01.01_ADMIN")), 1);
    kx::report::ReportDocument individual;
    kx::cash::buildOpenTitlesList(individual, payablesOf(OpenListKind::Individual), titles);
    for (const char *text : {"2 Título ( s )", "GERENTE"})
        EXPECT_TRUE(individual.pageTexts(1).contains(QString::fromUtf8(text))) << text;
}

// The form from the cash form: the default period, the period fields shown
// with "Especificar o período", a list in the preview, and the individual
// list of a searched supplier, after which the search box is empty.
TEST_F(PayablesListTest, FormFromTheCashForm)
{
    bill(1, QStringLiteral("P"), {2024, 3, 10}, 100, 20);
    int chooserTag = -1;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFF_Fornecedor"), [&](QWidget *, int tag) { chooserTag = tag; });
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        bool shown = false;
        dialogs.form(QStringLiteral("TXR_ContasPagar"), [&](QDialog *d) {
            auto *r = qobject_cast<TXR_ContasPagar *>(d);
            ASSERT_NE(r, nullptr);
            shown = true;
            EXPECT_EQ(r->edtDatai->text(), QStringLiteral("01/03/2024"));
            EXPECT_EQ(r->edtDataf->text(), QStringLiteral("31/03/2024"));
            EXPECT_TRUE(r->edtDatai->isHidden());
            QTest::mouseClick(r->rbPeriodo, Qt::LeftButton);
            EXPECT_FALSE(r->edtDatai->isHidden());

            dialogs.preview();
            QTest::mouseClick(r->Button2, Qt::LeftButton);
            EXPECT_EQ(dialogs.shown().last().caption, QStringLiteral("CONTAS A PAGAR"));

            QTest::mouseClick(r->Button1, Qt::LeftButton);
            EXPECT_FALSE(r->edtPes->isHidden());
            dialogs.preview();
            r->edtPes->setFocus();
            QApplication::processEvents();
            r->edtPes->setText(QStringLiteral("20"));
            QTest::keyClick(r->edtPes, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(chooserTag, 1);
            EXPECT_EQ(r->DBText2->text(), QStringLiteral("MOINHO"));
            EXPECT_TRUE(r->edtPes->text().isEmpty());
            EXPECT_TRUE(r->edtPes->isHidden());
            QTest::mouseClick(r->BtnFechar, Qt::LeftButton);
        });
        QTest::mouseClick(f->btnRel, Qt::LeftButton);
        QTest::mouseClick(f->PNRel->findChild<QPushButton *>(QStringLiteral("SpeedButton9")), Qt::LeftButton);
        EXPECT_TRUE(shown);
    });
}
