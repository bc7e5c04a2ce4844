#include "tests/cash/cash_form_fixture.h"

#include "cash/CashLists.h"
#include "cash/OpenTitlesList.h"
#include "cash/XQ_ContasReceber.h"
#include "platform/report/ReportDocument.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QLineEdit>

using kx::cash::CashReportContext;
using kx::cash::CashTitle;
using kx::cash::OpenListFilter;
using kx::cash::OpenListKind;

class ReceivablesListTest : public CashFormTest
{
protected:
    void SetUp() override
    {
        CashFormTest::SetUp();
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, ATIVO) values (7, 10, 'ANA', 'S')"));
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, ATIVO) values (7, 11, 'BETO', 'N')"));
        exec(QStringLiteral("insert into M_APARTAMENTO (ID, COD_EMP, NUMAPT, RAZAO_SOCIAL) values (1, 8, '101', 'CARLA')"));
    }

    void receivable(int id, int company, const QDate &due, double value, int customer, const QVariant &apartment = {})
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, VALOR, NUM_DOCUMENTO, "
                            "COD_CLIENTE, COD_FORNECEDOR, COD_CONTA, NUMAPT) values "
                            "(:p0, :p1, 'R', :p2, :p3, :p4, :p5, 99999, '1.01.01', :p6)"),
             {id, company, due.startOfDay(), value, QStringLiteral("D%1").arg(id), customer, apartment});
    }

    QList<int> ids(const CashReportContext &c, const OpenListFilter &f)
    {
        QList<int> out;
        for (const CashTitle &t : kx::cash::loadOpenTitles(dm->DB_Main, dm->Tran_Main, c, f))
            out << t.id;
        return out;
    }

    static CashReportContext modeOf(int company, bool condominium = false)
    {
        CashReportContext c;
        c.company = company;
        c.year = 2024;
        c.condominium = condominium;
        c.costCentre = QStringLiteral(" TODOS CENTRO DE CUSTOS");
        return c;
    }
};

// Inactive customers only when asked for; a receivable without its customer
// row is listed; by due date again after the list by customer; the chosen
// customer or apartment narrows.
TEST_F(ReceivablesListTest, OpenReceivablesByMode)
{
    receivable(1, 7, {2024, 3, 20}, 100, 10);
    receivable(2, 7, {2024, 3, 1}, 50, 11);
    receivable(3, 7, {2024, 3, 10}, 70, 12); // no customer row
    receivable(4, 8, {2024, 3, 10}, 30, 99999, QStringLiteral("101"));
    receivable(5, 8, {2024, 3, 11}, 30, 99999, QStringLiteral("102"));
    OpenListFilter f;
    f.receivables = true;
    f.includeInactive = false;
    EXPECT_EQ(ids(modeOf(7), f), (QList<int>{3, 1}));
    f.includeInactive = true;
    EXPECT_EQ(ids(modeOf(7), f), (QList<int>{2, 3, 1}));
    f.kind = OpenListKind::ByCounterpart;
    EXPECT_EQ(ids(modeOf(7), f), (QList<int>{3, 1, 2})); // "", ANA, BETO
    f.kind = OpenListKind::ByDueDate;
    EXPECT_EQ(ids(modeOf(7), f), (QList<int>{2, 3, 1}));
    f.counterpart = 10;
    EXPECT_EQ(ids(modeOf(7), f), QList<int>{1});
    OpenListFilter condo;
    condo.receivables = true;
    condo.counterpart = QStringLiteral("101");
    const QList<CashTitle> carla = kx::cash::loadOpenTitles(dm->DB_Main, dm->Tran_Main, modeOf(8, true), condo);
    ASSERT_EQ(carla.size(), 1);
    EXPECT_EQ(carla.first().counterpartName, QStringLiteral("CARLA"));
}

// The late charges of 1.000,00 at 2 % fine, 3 % a month and 0,1 % a day,
// on 05/03/2024: due today, the fine only; one day late, interest
// 1.000 x 3 / 30 / 100 = 1,00 and arrears 1,00 too; without rates nothing.
TEST(LateCharges, OfAReceivable)
{
    const struct
    {
        QDate due;
        double fine, interest, daily;
        QVariant days;
        const char *fineText, *interestText, *arrearsText, *total;
    } cases[] = {
        {{2024, 3, 5}, 2, 3, 0.1, 0, "20,00", "", "0,00", "1.020,00"},
        {{2024, 3, 4}, 2, 3, 0.1, 1, "20,00", "1,00", "1,00", "1.022,00"},
        {{2024, 2, 4}, 2, 3, 0.1, 30, "20,00", "30,00", "30,00", "1.080,00"},
        {{2024, 3, 4}, 0, 0, 0, 1, "", "", "", "1.000,00"},
        {{2024, 3, 6}, 2, 3, 0.1, QVariant(), "", "", "", "1.000,00"},
    };
    for (const auto &c : cases) {
        kx::cash::CashCompany company;
        company.multa = c.fine;
        company.juros = c.interest;
        company.moraDiaria = c.daily;
        CashTitle t;
        t.kind = QStringLiteral("R");
        t.due = c.due;
        t.value = 1000;
        const kx::cash::LateCharges l = kx::cash::lateCharges(t, company, {2024, 3, 5});
        const auto shown = [](bool has, qint64 cents) { return has ? kx::cash::cashListAmount(cents) : QString(); };
        const std::string at = c.due.toString(QStringLiteral("dd/MM")).toStdString();
        EXPECT_EQ(l.days, c.days) << at;
        EXPECT_EQ(shown(l.hasFine, l.fine), QLatin1String(c.fineText)) << at;
        EXPECT_EQ(shown(l.hasInterest, l.interest), QLatin1String(c.interestText)) << at;
        EXPECT_EQ(shown(l.hasArrears, l.arrears), QLatin1String(c.arrearsText)) << at;
        EXPECT_EQ(kx::cash::cashListAmount(l.total()), QLatin1String(c.total)) << at;
    }
}

// The collection letter: the letter's heading per customer, the charges,
// the notice and the signature line; 1.000.000,00 printed whole.
TEST(ReceivablesReport, CollectionLetter)
{
    CashTitle t;
    t.kind = QStringLiteral("R");
    t.customer = 10;
    t.counterpartName = QStringLiteral("ANA");
    t.due = {2024, 3, 4};
    t.value = 1000000;
    t.document = QStringLiteral("NF1");
    kx::cash::OpenListOptions o;
    o.receivables = true;
    o.kind = OpenListKind::Letter;
    o.company.multa = 2;
    o.today = {2024, 3, 5};
    kx::report::ReportDocument doc;
    kx::cash::buildOpenTitlesList(doc, o, {t});
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList texts = doc.pageTexts(1);
    for (const char *text : {"CONTAS A RECEBER", "A/C ao ILmo(a) Sr(a) : ANA", "citados, abaixo :", "1.000.000,00",
                             "20.000,00", "1.020.000,00", "1 Título ( s )", "GERENTE"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}

// The form from the cash form: the list by due date in the preview, and
// the inactive customers' box read by the next list.
TEST_F(ReceivablesListTest, FormFromTheCashForm)
{
    receivable(1, 7, {2024, 3, 20}, 100, 10);
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        bool shown = false;
        dialogs.form(QStringLiteral("TXR_ContasReceber"), [&](QDialog *d) {
            auto *r = qobject_cast<TXR_ContasReceber *>(d);
            ASSERT_NE(r, nullptr);
            shown = true;
            EXPECT_EQ(r->edtDatai->text(), QStringLiteral("01/01/2024"));
            EXPECT_TRUE(r->edtDatai->isHidden());
            dialogs.preview();
            QTest::mouseClick(r->Button2, Qt::LeftButton);
            EXPECT_EQ(dialogs.shown().last().caption, QStringLiteral("CONTAS A RECEBER"));
            dialogs.preview();
            QTest::mouseClick(r->Button6, Qt::LeftButton);
            EXPECT_EQ(dialogs.shown().last().caption, QStringLiteral("CONTAS A RECEBER"));
            dialogs.answer(kx::ui::Button::Ok);
            QTest::mouseClick(r->Button1, Qt::LeftButton);
            EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Escolha o cliente e depois retorne"));
            QTest::mouseClick(r->BtnFechar, Qt::LeftButton);
        });
        QTest::mouseClick(f->btnRel, Qt::LeftButton);
        QTest::mouseClick(f->PNRel->findChild<QPushButton *>(QStringLiteral("SpeedButton10")), Qt::LeftButton);
        EXPECT_TRUE(shown);
    });
}

// The plan value of a customer's first title of 100,00: a plan "A" with a
// second character 63,00, a blank second character 90,00, another plan
// keeps the last value; a million printed whole.
TEST(PerClientReport, PlanValue)
{
    const struct
    {
        double value;
        const char *service, *previous, *expected;
    } cases[] = {
        {100, "AX", "", "     63,00   AX   "},
        {100, "BX", "", "     75,00   BX   "},
        {100, "A", "", "     90,00   A    "},
        {100, "CX", "     63,00   AX   ", "     63,00   AX   "},
        {1000000, "A", "", "900.000,00   A    "},
        {1111111.11, "AX", "", "1.111.074,11   AX   "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::cash::planValueText(c.value, QLatin1String(c.service), QLatin1String(c.previous)),
                  QLatin1String(c.expected))
            << c.service << " " << c.value;
}

// The per-client report: one group per customer with the plan value of its
// first title on every title.
TEST(PerClientReport, GroupsWithThePlanValue)
{
    QList<CashTitle> titles;
    for (const auto &[customer, name, value] : {std::tuple{10, "ANA", 100.0}, std::tuple{10, "ANA", 300.0},
                                                std::tuple{11, "BETO", 50.0}}) {
        CashTitle t;
        t.kind = QStringLiteral("R");
        t.customer = customer;
        t.counterpartName = QLatin1String(name);
        t.value = value;
        t.due = {2024, 3, 4};
        t.service = customer == 10 ? QStringLiteral("AX") : QStringLiteral("B");
        titles << t;
    }
    kx::report::ReportDocument doc;
    kx::cash::buildPerClientReport(doc, {}, titles);
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList texts = doc.pageTexts(1);
    EXPECT_EQ(texts.count(QStringLiteral("     63,00   AX   ")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("     45,00   B    ")), 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("300,00")));
}

// The statement: a title due and paid in the period once under "Todos";
// one paid in it but due before, and one due in it still open, too; the
// due and paid variants take their own date; the balance column of the
// total is what is still to be received.
TEST_F(ReceivablesListTest, StatementOfACustomer)
{
    const auto title = [&](int id, const QDate &due, double value, const QVariant &paid) {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, VALOR, "
                            "VALOR_PAGO, NUM_DOCUMENTO, COD_CLIENTE, COD_FORNECEDOR, COD_CONTA) values "
                            "(:p0, 7, 'R', :p1, :p2, :p3, :p4, :p5, 10, 99999, '1.01.01')"),
             {id, due.startOfDay(), paid.isNull() ? QVariant() : QVariant(paid.toDate().startOfDay()), value,
              paid.isNull() ? QVariant() : QVariant(value), QStringLiteral("D%1").arg(id)});
    };
    title(1, {2024, 3, 5}, 100, QDate(2024, 3, 6));  // due and paid in March
    title(2, {2024, 2, 20}, 40, QDate(2024, 3, 2));  // paid in March
    title(3, {2024, 3, 25}, 60, {});                 // due in March, open
    title(4, {2024, 4, 2}, 99, {});                  // April
    kx::cash::StatementFilter f;
    f.customer = 10;
    f.period = true;
    f.from = {2024, 3, 1};
    f.to = {2024, 3, 31};
    const auto ids = [&](kx::cash::StatementKind kind) {
        f.kind = kind;
        QList<int> out;
        for (const CashTitle &t : kx::cash::loadStatement(dm->DB_Main, dm->Tran_Main, modeOf(7), f))
            out << t.id;
        return out;
    };
    EXPECT_EQ(ids(kx::cash::StatementKind::All), (QList<int>{2, 1, 3}));
    EXPECT_EQ(ids(kx::cash::StatementKind::Due), (QList<int>{1, 3}));
    EXPECT_EQ(ids(kx::cash::StatementKind::Paid), (QList<int>{2, 1}));

    f.kind = kx::cash::StatementKind::All;
    kx::report::ReportDocument doc;
    kx::cash::buildStatement(doc, f.kind, QStringLiteral("01/03/2024 a 31/03/2024"), QStringLiteral("10 - ANA"),
                             kx::cash::loadStatement(dm->DB_Main, dm->Tran_Main, modeOf(7), f));
    const QStringList texts = doc.pageTexts(1);
    const qsizetype total = texts.lastIndexOf(QStringLiteral("Total"));
    ASSERT_GE(total, 0);
    EXPECT_EQ(texts.mid(total + 1, 3),
              (QStringList{QStringLiteral("200,00"), QStringLiteral("140,00"), QStringLiteral("60,00")}));
}

// The statement asks for a customer chosen by its code first.
TEST(Statement, SearchBoxIsChecked)
{
    EXPECT_EQ(kx::cash::checkStatementSearch(QStringLiteral("  ")), QStringLiteral("Escolha o cliente e depois retorne"));
    EXPECT_EQ(kx::cash::checkStatementSearch(QStringLiteral("ab")),
              QStringLiteral("O código do cliente precisa ser numérico"));
    EXPECT_TRUE(kx::cash::checkStatementSearch(QStringLiteral("10")).isEmpty());
}

// The default period of "Especificar o período": from the first of the
// month 360 days back to the end of last month.
TEST(ReceivablesDefaults, PeriodOfTheLists)
{
    const struct
    {
        QDate today, from, to;
    } cases[] = {
        {{2024, 3, 5}, {2023, 3, 1}, {2024, 2, 29}},  // 360 days back: 11/03/2023
        {{2024, 1, 10}, {2023, 1, 1}, {2023, 12, 31}}, // 15/01/2023
        {{2024, 12, 31}, {2024, 1, 1}, {2024, 11, 30}}, // 06/01/2024
    };
    for (const auto &c : cases) {
        const kx::cash::DuePeriod p = kx::cash::defaultReceivablesPeriod(c.today);
        EXPECT_EQ(p.from, c.from) << c.today.toString().toStdString();
        EXPECT_EQ(p.to, c.to) << c.today.toString().toStdString();
    }
}

// The contract of a customer: its open receivables whatever the period, the
// route of the product its first title notes (the whole code, not one that
// begins with it), the sum; an inactive customer has none.
TEST_F(ReceivablesListTest, ContractOfACustomer)
{
    exec(QStringLiteral("update F_CLIENTE set CPF_CNPJ = '123.456.789-09' where COD_CLIENTE = 10"));
    exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, DESCRICAO) values (7, 'ROTA1', 'PORTO SEGURO 7 DIAS')"));
    exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, DESCRICAO) values (7, 'ROTA10', 'GRAMADO')"));
    exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, DESCRICAO) values (7, 'AAA', 'BONITO')"));
    receivable(1, 7, {2025, 6, 20}, 1500000, 10);
    receivable(2, 7, {2024, 3, 20}, 250.5, 10);
    receivable(3, 7, {2024, 3, 21}, 99, 11);
    receivable(4, 8, {2024, 3, 22}, 77, 10);
    exec(QStringLiteral("update X_CPR set OBSREC = ' rota1 ' where ID_CPR = 2"));
    exec(QStringLiteral("update X_CPR set DATA_PAGAMENTO = VENCIMENTO where ID_CPR = 3"));
    receivable(5, 7, {2024, 3, 1}, 10, 10);
    exec(QStringLiteral("update X_CPR set DATA_PAGAMENTO = VENCIMENTO where ID_CPR = 5"));

    CashReportContext shop = modeOf(7);
    shop.costCentre = QStringLiteral("9.99");
    const kx::cash::CustomerContract ana = kx::cash::loadCustomerContract(dm->DB_Main, dm->Tran_Main, shop, 10);
    QList<int> listed;
    for (const CashTitle &t : ana.titles)
        listed << t.id;
    EXPECT_EQ(listed, (QList<int>{2, 1}));
    EXPECT_EQ(ana.route, QStringLiteral("PORTO SEGURO 7 DIAS"));
    EXPECT_EQ(ana.customerName, QStringLiteral("ANA"));

    exec(QStringLiteral("update X_CPR set OBSREC = null where ID_CPR = 2"));
    EXPECT_EQ(kx::cash::loadCustomerContract(dm->DB_Main, dm->Tran_Main, shop, 10).route, QStringLiteral("BONITO"));
    exec(QStringLiteral("update X_CPR set DATA_PAGAMENTO = null where ID_CPR = 3"));
    EXPECT_TRUE(kx::cash::loadCustomerContract(dm->DB_Main, dm->Tran_Main, shop, 11).titles.isEmpty());

    kx::cash::CashCompany company;
    company.razaoSocial = QStringLiteral("VIAGENS SOL LTDA");
    company.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    kx::report::ReportDocument doc;
    kx::cash::buildCustomerContract(doc, company, ana);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pageTexts(1),
              (QStringList{QStringLiteral("PACOTE DE VIAGENS"), QStringLiteral("VIAGENS SOL LTDA"),
                           QStringLiteral("11.222.333/0001-81"), QStringLiteral("Sr(a) : ANA"),
                           QStringLiteral("Relação de débitos, conforme descrito abaixo:"), QStringLiteral("Roteiro :"),
                           QStringLiteral("PORTO SEGURO 7 DIAS"), QStringLiteral("N.º Título"), QStringLiteral("Vencimento"), QStringLiteral("Valor"),
                           QStringLiteral("D2"), QStringLiteral("20/03/2024"), QStringLiteral("250,50"),
                           QStringLiteral("D1"), QStringLiteral("20/06/2025"), QStringLiteral("1.500.000,00"),
                           QStringLiteral("Total"), QStringLiteral("1.500.250,50"),
                           QStringLiteral("De acordo com a prestação de serviços relacionados neste contrato, o "
                                          "CONTRATANTE pagará a CONTRATADA  os valores acima descritos "),
                           QStringLiteral("______________________________________________________"),
                           QStringLiteral("CONTRATANTE: ANA"), QStringLiteral("CPF : 123.456.789-09"),
                           QStringLiteral("______________________________________________________"),
                           QStringLiteral("CONTRATADA : VIAGENS SOL LTDA"), QStringLiteral("CNPJ : 11.222.333/0001-81")}));
}

// The form: "Especificar o período" fills the default period and an emptied
// end follows the start's month; the contract asks for a customer first,
// then previews the one the search chose.
TEST_F(ReceivablesListTest, PeriodAndContractOnTheForm)
{
    receivable(1, 7, {2024, 3, 20}, 100, 10);
    int chooserTag = -1;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFF_Cliente"), [&](QWidget *, int tag) { chooserTag = tag; });
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        bool shown = false;
        dialogs.form(QStringLiteral("TXR_ContasReceber"), [&](QDialog *d) {
            auto *r = qobject_cast<TXR_ContasReceber *>(d);
            ASSERT_NE(r, nullptr);
            shown = true;
            QTest::mouseClick(r->rbPeriodo, Qt::LeftButton);
            EXPECT_EQ(r->edtDatai->text(), QStringLiteral("01/03/2023"));
            EXPECT_EQ(r->edtDataf->text(), QStringLiteral("29/02/2024"));
            EXPECT_FALSE(r->edtDatai->isHidden());
            r->edtDataf->clear();
            r->edtDatai->setFocus();
            QApplication::processEvents();
            r->edtDatai->setText(QStringLiteral("10/04/2024"));
            QTest::keyClick(r->edtDatai, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(r->edtDataf->text(), QStringLiteral("30/04/2024"));
            r->edtDatai->setFocus();
            QApplication::processEvents();
            r->edtDatai->setText(QStringLiteral("01/01/2024"));
            QTest::keyClick(r->edtDatai, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(r->edtDataf->text(), QStringLiteral("30/04/2024"));

            dialogs.answer(kx::ui::Button::Ok);
            QTest::mouseClick(r->Button5, Qt::LeftButton);
            EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Escolha o cliente e depois retorne"));
            r->edtPes->setFocus();
            QApplication::processEvents();
            r->edtPes->setText(QStringLiteral("10"));
            QTest::keyClick(r->edtPes, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(chooserTag, 1);
            EXPECT_EQ(r->DBText2->text(), QStringLiteral("ANA"));
            dialogs.preview();
            QTest::mouseClick(r->Button5, Qt::LeftButton);
            EXPECT_EQ(dialogs.shown().last().caption, QStringLiteral("Contrato Individual de Cliente"));
            QTest::mouseClick(r->BtnFechar, Qt::LeftButton);
        });
        QTest::mouseClick(f->btnRel, Qt::LeftButton);
        QTest::mouseClick(f->PNRel->findChild<QPushButton *>(QStringLiteral("SpeedButton10")), Qt::LeftButton);
        EXPECT_TRUE(shown);
    });
}
