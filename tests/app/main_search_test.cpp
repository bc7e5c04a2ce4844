#include "app/Companies.h"
#include "app/URemoto.h"
#include "tests/app/shell_fixture.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QApplication>
#include "platform/ui/DataGrid.h"
#include "platform/ui/PrintFolder.h"

#include <QFileInfo>

namespace {

class SearchTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        seedOffice();
        seedCompany(3, QStringLiteral("PADARIA CENTRAL LTDA"), QStringLiteral("11.222.333/0001-81"));
        seedCompany(12, QStringLiteral("ARMAZEM DO ZE"), QStringLiteral("22.333.444/0001-00"));
        seedCompany(20, QStringLiteral("Padaria Nova"), QStringLiteral("33.444.555/0001-00"));
        seedCompany(21, QStringLiteral("PADARIA FECHADA"), QStringLiteral("44.555.666/0001-00"), QStringLiteral("N"));
        seedCompany(30, QStringLiteral("D'AVILA COMERCIO"), QStringLiteral("55.666.777/0001-00"));
        pointAtDatabase();
    }

    QList<int> listed()
    {
        QList<int> codes;
        Dataset *ds = dm->OS_Empresas;
        if (!ds->isOpen())
            return {-1};
        const int n = ds->recordCount();
        const int col = ds->field(QStringLiteral("COD_EMP"))->index();
        for (int row = 0; row < n; ++row)
            codes << ds->valueAt(row, col).toInt();
        return codes;
    }

    void press(int key) { QTest::keyClick(win->edtPesEmp, Qt::Key(key)); }
};

TEST_F(SearchTest, ByCodeOrPartOfTheNameAmongActiveCompaniesInTheOfficesOrder)
{
    struct Case
    {
        const char *text;
        QVariant order;
        QList<int> codes;
    } cases[] = {
        {"12", QVariant(), {12}},
        {"21", QVariant(), {}},
        {"pad", 0, {3, 20}},
        {"pad", 1, {3, 20}},
        {"ada", 2, {3, 20}},
        {"D'AV", 0, {30}},
        {"1x", 0, {}},
        {"99999999999", 0, {}},
    };
    start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("update O_VARIAVEL set ORDEM_EMPRESA = :o"));
        q.setParam(QStringLiteral("o"), c.order);
        q.exec();
        dm->OS_Variavel->refresh();
        win->edtPesEmp->setText(QString::fromUtf8(c.text));
        EXPECT_TRUE(win->GridEmpresas->isVisibleTo(win.get()));
        EXPECT_EQ(listed(), c.codes);
        const QSignalBlocker block(win->edtPesEmp);
        win->edtPesEmp->clear();
    }
    EXPECT_TRUE(dialogs->shown().isEmpty());
    QStringList headers;
    auto *model = win->GridEmpresas->model();
    auto *header = win->GridEmpresas->horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
        const int c = header->logicalIndex(v);
        if (!win->GridEmpresas->isColumnHidden(c))
            headers << model->headerData(c, Qt::Horizontal).toString();
    }
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Código"), QStringLiteral("  Razão Social"), QStringLiteral("CNPJ - CPF")}));
    // The CNPJ column shows the whole number.
    const int cnpj = win->GridEmpresas->datasetModel()->columnOfField(QStringLiteral("CPF_CNPJ"));
    ASSERT_GE(cnpj, 0);
    EXPECT_GT(win->GridEmpresas->columnWidth(cnpj),
              win->GridEmpresas->fontMetrics().horizontalAdvance(QStringLiteral("11.222.333/0001-81")));
}

TEST_F(SearchTest, PercentUnderscoreAndTextsWiderThanTheNameAreTakenLiterally)
{
    const QString longest = QStringLiteral("COMERCIO DE PECAS E ACESSORIOS PARA VEICULOS AUTOMOTORE");
    seedCompany(40, QStringLiteral("LOJA 100% NATURAL"));
    seedCompany(41, QStringLiteral("CASA_NOVA"));
    seedCompany(42, longest);
    start();
    const struct
    {
        QString typed;
        QList<int> codes;
    } cases[] = {
        {QStringLiteral("%"), {40}},
        {QStringLiteral("_"), {41}},
        {QStringLiteral("a_n"), {41}},
        {longest.left(54).toLower(), {42}},
        {longest + QStringLiteral("S LTD"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Typed key by key: every prefix is searched on the way.
        QTest::keyClicks(win->edtPesEmp, c.typed);
        EXPECT_EQ(listed(), c.codes);
        press(Qt::Key_Escape);
    }
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

TEST_F(SearchTest, EnterConfirmsArrowsMoveAndEscapeBringsBackTheConfirmedCompany)
{
    start();
    EXPECT_EQ(win->empresaSelecionada, QStringLiteral("3"));
    QTest::keyClicks(win->edtPesEmp, QStringLiteral("padaria"));
    EXPECT_EQ(win->DBText2->text(), QStringLiteral("3"));
    press(Qt::Key_Down);
    EXPECT_EQ(win->DBText2->text(), QStringLiteral("20"));
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    press(Qt::Key_Escape);
    EXPECT_EQ(listed(), QList<int>{3});
    EXPECT_EQ(win->DBText2->text(), QStringLiteral("3"));
    EXPECT_TRUE(win->edtPesEmp->text().isEmpty());
    EXPECT_FALSE(win->GridEmpresas->isVisibleTo(win.get()));

    QTest::keyClicks(win->edtPesEmp, QStringLiteral("nova"));
    press(Qt::Key_Return);
    EXPECT_EQ(win->empresaSelecionada, QStringLiteral("20"));
    EXPECT_EQ(win->DBText3->text(), QStringLiteral("Padaria Nova"));
    EXPECT_TRUE(win->edtPesEmp->text().isEmpty());
    EXPECT_FALSE(win->GridEmpresas->isVisibleTo(win.get()));
    EXPECT_EQ(dm->OS_Socios->param(QStringLiteral("cod")).toInt(), 20);
    // The working company stamps new rows.
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 20);
}

TEST_F(SearchTest, ARestrictedUserSeesOnlyHisCompanyAndCannotSearch)
{
    seed(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON, SENHA, COD_EMP) values (4, 'ANA', 'ANA', 'x', 12)"));
    start();
    EXPECT_EQ(listed(), QList<int>{12});
    EXPECT_EQ(win->empresaSelecionada, QStringLiteral("12"));
    QTest::keyClicks(win->edtPesEmp, QStringLiteral("pad"));
    EXPECT_EQ(listed(), QList<int>{12});
    EXPECT_FALSE(win->GridEmpresas->isVisibleTo(win.get()));
    win->edtPesEmp->clear();
    QTest::keyClicks(win->edtPesEmp, QStringLiteral("3"));
    press(Qt::Key_Return);
    EXPECT_EQ(win->empresaSelecionada, QStringLiteral("12"));
    EXPECT_EQ(listed(), QList<int>{12});
}

TEST(MainBookkeeping, BranchesAndPersonsAskBeforeTheBookkeepingForm)
{
    using E = TfrmMain::EntradaContabil;
    struct
    {
        const char *cnpj;
        const char *trib;
        E expected;
    } cases[] = {
        {"11.222.333/0001-81", "P", E::Abre},     {"11.222.333/0001-81", "Y", E::Abre},
        {"11.222.333/0001-81", "R", E::Abre},     {"11.222.333/0002-62", "P", E::Pergunta},
        {"11.222.333/0002-62", "N", E::Abre},     {"11.222.333/0002-62", "C", E::Abre},
        {"123.456.789-09", "Y", E::Pergunta},     {"11.222.333/0001-81", "M", E::Pergunta},
        {"11.222.333/0002-62", "", E::Abre},      {"11.222.333/0002-62", " ", E::Abre},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TfrmMain::regraContabil(QString::fromLatin1(c.cnpj), QString::fromLatin1(c.trib)), c.expected)
            << c.cnpj << " " << c.trib;
}

TEST_F(SearchTest, ModuleButtonsOpenRegisteredFormsAndAnnounceTheOthers)
{
    start();
    QStringList opened;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPESSOAL"),
                                      [&opened](QWidget *, int tag) { opened << QStringLiteral("TPESSOAL %1").arg(tag); });
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCF_CONTABIL"),
                                      [&opened](QWidget *, int tag) { opened << QStringLiteral("TCF_CONTABIL %1").arg(tag); });
    win->btnPessoal->click();
    EXPECT_EQ(opened, QStringList{QStringLiteral("TPESSOAL 0")});

    dialogs->answer(kx::ui::Button::Ok);
    win->btnFiscal->click();
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown().last().text, QStringLiteral("O módulo \"Fiscal\" ainda não está disponível nesta versão."));

    // Company 3 is a head office without a regime: the bookkeeping opens at once;
    // a branch under regime P asks first, and No leaves it closed.
    win->btnContabil->click();
    EXPECT_EQ(opened.size(), 2);
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("update O_EMPRESA set COD_TRIB = 'P', CPF_CNPJ = '11.222.333/0002-62' where COD_EMP = 3"));
    q.exec();
    dm->OS_Empresas->refresh();
    dialogs->answer(kx::ui::Button::No).answer(kx::ui::Button::Yes);
    win->btnContabil->click();
    EXPECT_EQ(opened.size(), 2);
    win->btnContabil->click();
    EXPECT_EQ(opened.size(), 3);
    EXPECT_TRUE(dialogs->shown().last().text.startsWith(QStringLiteral("Só é permitido entrar no contabil")));
}

// When a module closes, the focus is back on the button that opened it, so
// a key opens it again; a button that sends something never takes Enter.
TEST_F(SearchTest, FocusReturnsToTheModulesButtonAndNothingThatSendsIsTheDefault)
{
    start();
    win->show();
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    int aberturas = 0;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPESSOAL"), [&aberturas](QWidget *parent, int) {
        ++aberturas;
        QDialog modulo(parent);
        auto *botao = new QPushButton(QStringLiteral("OK"), &modulo);
        botao->setFocus();
        QTimer::singleShot(0, &modulo, &QDialog::accept);
        modulo.exec();
    });
    int envios = 0;
    QObject::connect(win->btnEnviar, &QPushButton::clicked, [&envios] { ++envios; });

    QTest::mouseClick(win->btnPessoal, Qt::LeftButton);
    ASSERT_EQ(aberturas, 1);
    // the window's focus, which it takes back when active again
    ASSERT_EQ(win->focusWidget(), win->btnPessoal);
    QTest::keyClick(win->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(aberturas, 2);
    for (QPushButton *b : {win->btnEnviar, win->btnAtualizar, win->btnAcesso}) {
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->objectName().toStdString();
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
    }
    EXPECT_EQ(envios, 0);
}

// What a company prints to a file is proposed in its own folder, under the
// program's document folder, with a short name.
TEST_F(SearchTest, PrintsToAFileGoToTheWorkingCompanysFolder)
{
    start();
    for (const int code : {12, 30}) {
        win->edtPesEmp->setText(QString::number(code));
        ASSERT_EQ(listed(), QList<int>{code});
        const QString expected =
            folder() + QStringLiteral("LDIGITAL/%1/GPS.pdf").arg(code, 5, 10, QLatin1Char('0'));
        EXPECT_EQ(kx::ui::proposedPdfFile(QStringLiteral("Impressão da GPS")).toStdString(), expected.toStdString());
        EXPECT_TRUE(QFileInfo(expected).dir().exists());
        const QSignalBlocker block(win->edtPesEmp);
        win->edtPesEmp->clear();
    }
    win.reset();
    EXPECT_TRUE(kx::ui::proposedPdfFile(QStringLiteral("Impressão da GPS")).isEmpty())
        << "no program window, no folder";
}

} // namespace

namespace {

TEST(ShellModules, TheProgramsOwnFormsAreRegistered)
{
    kx::ui::ModuleRegistry::limpa();
    kx::app::registraServicos();
    for (const char *form : {"TFEditor", "TCalculatorForm", "TFrmEmail", "TOF_Parametros"})
        EXPECT_TRUE(kx::ui::ModuleRegistry::registrado(QString::fromLatin1(form))) << form;
    EXPECT_FALSE(kx::ui::ModuleRegistry::registrado(QStringLiteral("TPESSOAL")));
    kx::ui::ModuleRegistry::limpa();
}

} // namespace
