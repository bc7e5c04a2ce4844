#include "bookkeeping/CU_Historico.h"
#include "tests/support/TestPaths.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/Desk.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using kx::ui::Button;

// The standard descriptions of company 7, with the shipped standard tables
// in the program folder.
class HistoricoFormTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        ASSERT_TRUE(QFile::copy((kx::test::programDir() + QStringLiteral("/TABTXTI.TXT")), program.filePath(QStringLiteral("TABTXTI.TXT"))));
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (7, 'PADARIA LTDA')"));
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (9, 'MERCADO CENTRAL LTDA')"));
        dm->OS_Empresas->open();
        ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 7));
    }

    int count(const QString &sql) { return scalar(sql).toInt(); }
};

TEST_F(HistoricoFormTest, EmptyKindsTakeTheStandardDescriptionsWhenTheirTabIsShown)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.setTag(1);
    form.FormShow();
    EXPECT_EQ(form.sLote, QStringLiteral("PES"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from C_HISTORICO where COD_EMP = 7 and COD_LOTE = 'PES'")), 4);
    EXPECT_EQ(count(QStringLiteral("select count(*) from C_HISTORICO_CODCH where COD_EMP = 7 and COD_LOTE = 'PES'")), 3);
    EXPECT_EQ(form.Listas[1]->model()->rowCount(), 4);
    // No chart account titled for salaries: the standard code falls back.
    EXPECT_EQ(scalar(QStringLiteral("select CONTAC from C_HISTORICO where COD_EMP = 7 and COD_LOTE = 'PES' "
                                    "and COD_HIST = '001'")).toString(), QStringLiteral("2.1.1.01.001-4"));
    // Shown again, a filled kind asks nothing.
    form.TabShow(1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(HistoricoFormTest, CopyFromAnotherCompanyFindsItByNameAndAsksBeforeEmptying)
{
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (9, 'NNN', '001', 'ALUGUEL')"));
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (7, 'NNN', '005', 'MEU')"));
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok).answer(Button::Ok).answer(Button::Ok).answer(Button::No);
    TCF_Historico form;
    form.RadioGroup2->button(0)->click();
    form.edtPesEmp->setText(QStringLiteral("nada assim"));
    form.edtPesEmpExit();
    // A name longer than any company's, or a '%', finds nothing either.
    form.edtPesEmp->setText(QString(100, QLatin1Char('X')));
    form.edtPesEmpExit();
    form.edtPesEmp->setText(QStringLiteral("%"));
    form.edtPesEmpExit();
    EXPECT_EQ(form.nEmpresaOrigem, 0);
    form.edtPesEmp->setText(QStringLiteral("central"));
    form.edtPesEmpExit();
    EXPECT_EQ(form.lblEmpresa->text(), QStringLiteral("9 - MERCADO CENTRAL LTDA"));
    form.RadioGroup1->button(0)->click();
    form.BitBtn2Click();
    ASSERT_EQ(dialogs.shown().size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dialogs.shown()[i].text, QStringLiteral("Nada foi encontrado para esta condição de pesquisa."));
    EXPECT_EQ(dialogs.shown()[3].text, QStringLiteral("LOTE:NNN  O arquivo C_Historico não está vazio. Deseja "
                                                       "eliminar os registros para permitir a importação ? "));
    EXPECT_EQ(scalar(QStringLiteral("select list(HISTORICO) from C_HISTORICO where COD_EMP = 7")).toString(),
              QStringLiteral("MEU"));
}

// The descriptions form over a small chart of company 7: the card, the links
// and the search.
class HistoricoCardTest : public HistoricoFormTest
{
protected:
    void SetUp() override
    {
        HistoricoFormTest::SetUp();
        exec(QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (3, 'MARIA')"));
        openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), 3);
        const struct { const char *code; int grade; const char *title; const char *reduz; } chart[] = {
            {"1", 1, "ATIVO", nullptr}, {"1.1.1.01", 4, "CAIXA E BANCOS", nullptr},
            {"1.1.1.01.001", 5, "CAIXA", "10    "}, {"1.1.1.01.002", 5, "BANCO DO BRASIL", "57    "},
            {"3.1.1.01.001", 5, "RECEITA DE VENDAS", "31    "}};
        for (const auto &a : chart)
            exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, REDUZ, ID_PLANO) "
                                "values (7, :p0, :p1, :p2, :p3, gen_id(GEN_C_PLANO, 1))"),
                 {QString::fromLatin1(a.code), a.grade, QString::fromLatin1(a.title),
                  a.reduz ? QVariant(QString::fromLatin1(a.reduz)) : QVariant()});
    }

    void description(const QString &kind, const QString &code, const QString &text, const QVariant &debit = {},
                     const QVariant &mliqfol = {})
    {
        exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, MLIQFOL) "
                            "values (7, :p0, :p1, :p2, :p3, :p4)"),
             {kind, code, text, debit, mliqfol});
    }

    void link(const QString &kind, const QString &code, const QString &codch)
    {
        exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, COD_LOTE, COD_HIST, CODCH) values (7, :p0, :p1, :p2)"),
             {kind, code, codch});
    }

    // PES descriptions (code, text and, for a totalling one, MLIQFOL) and
    // their payroll links (code, CODCH).
    void payroll(const QList<QStringList> &descriptions, const QList<QPair<QString, QString>> &links)
    {
        for (const QStringList &d : descriptions)
            description(QStringLiteral("PES"), d[0], d[1], {}, d.size() > 2 ? QVariant(d[2]) : QVariant());
        for (const auto &[code, codch] : links)
            link(QStringLiteral("PES"), code, codch);
    }

    // Normal descriptions of those codes, and CS_Historico opened by a caller
    // on the chosen ones.
    Dataset *callerSelection(std::initializer_list<const char *> codes, const QStringList &chosen)
    {
        for (const char *code : codes)
            description(QStringLiteral("NNN"), QString::fromLatin1(code), QStringLiteral("TEXTO"));
        Dataset *hist = dm->CS_Historico;
        hist->setSelectSql(QStringLiteral("select * from C_HISTORICO where COD_EMP = 7 and COD_LOTE = 'NNN' and "
                                          "COD_HIST in ('%1') order by COD_HIST").arg(chosen.join(QStringLiteral("', '"))));
        hist->open();
        return hist;
    }

    QString current(const char *field) const
    {
        return dm->CS_Historico->field(QString::fromLatin1(field))->asString().trimmed();
    }

    // A chooser answer: the chart's row of that account is the choice.
    kx::ui::ScriptedDialogService::FormHandler pick(const QString &account)
    {
        return [this, account](QDialog *chooser) {
            EXPECT_TRUE(dm->CS_Plano->locate(QStringLiteral("N_CONTA"), account));
            chooser->close();
        };
    }

    QStringList rows(kx::ui::DataGrid *grid, const QString &field)
    {
        QStringList values;
        Dataset *ds = grid->dataset();
        for (int r = 0, n = ds->recordCount(); r < n; ++r)
            values << ds->valueAt(r, ds->field(field)->index()).toString().trimmed();
        return values;
    }
};

TEST_F(HistoricoCardTest, NewDescriptionProposesTheCodeAfterTheLastOfItsList)
{
    const struct { int tag; QStringList codes; const char *proposal; const char *kind; bool typeShown; int stored; } cases[] = {
        {7, {}, "004", "IMP", true, 3},                 // the empty IMP list takes the three standard ones first
        {0, {"001", "009"}, "010", "NNN", false, 2},
        {0, {"009", "A01"}, "   ", "NNN", false, 2},   // the last code begins with a letter
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.proposal);
        exec(QStringLiteral("delete from C_HISTORICO"));
        for (const QString &code : c.codes)
            description(QStringLiteral("NNN"), code, QStringLiteral("TEXTO ") + code);
        kx::test::ScriptedDialogs dialogs;
        TCF_Historico form;
        form.setTag(c.tag);
        form.FormShow();
        form.btnNovClick();
        EXPECT_EQ(form.PageControl1->currentIndex(), TCF_Historico::TabCadastro);
        EXPECT_EQ(dm->CS_Historico->field(QStringLiteral("COD_HIST"))->asString(), QString::fromLatin1(c.proposal));
        EXPECT_EQ(current("COD_LOTE"), QString::fromLatin1(c.kind));
        EXPECT_FALSE(form.btnNov->isEnabled());
        EXPECT_EQ(!form.edtDescricao->isHidden(), c.typeShown);
        form.btnDesisteClick();
        EXPECT_EQ(form.PageControl1->currentIndex(), c.tag);
        EXPECT_TRUE(form.btnNov->isEnabled());
        EXPECT_EQ(count(QStringLiteral("select count(*) from C_HISTORICO")), c.stored);
    }
}

TEST_F(HistoricoCardTest, WithTag8TheCallersSelectionStaysAndTheRowCurrentAtCloseIsTheChoice)
{
    Dataset *hist = callerSelection({"001", "002", "003", "004"}, {"002", "003"});
    kx::test::ScriptedDialogs dialogs;
    dialogs.form(QStringLiteral("TCF_Historico"), [](QDialog *dialog) {
        auto *form = static_cast<TCF_Historico *>(dialog);
        EXPECT_EQ(form->PageControl1->currentIndex(), 0);
        ASSERT_EQ(form->DBGrid1->model()->rowCount(), 2);
        QTest::keyClick(form->DBGrid1, Qt::Key_Down);
        QTest::keyClick(form->DBGrid1, Qt::Key_Return);
    });
    TCF_Historico form;
    form.setTag(8);
    EXPECT_EQ(form.showModal(), QDialog::Accepted);
    EXPECT_EQ(hist->recordCount(), 2);
    EXPECT_EQ(current("COD_HIST"), QStringLiteral("003"));
    EXPECT_FALSE(dm->TS_Cfop->isOpen());
    EXPECT_FALSE(dm->PS_Ptrd->isOpen());
}

TEST_F(HistoricoCardTest, WithTag8TheNormalTabReadsItsOwnListOnceAnotherListTookTheCallersPlace)
{
    callerSelection({"001", "002", "003"}, {"002"});
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.setTag(8);
    form.FormShow();
    EXPECT_EQ(rows(form.DBGrid1, QStringLiteral("COD_HIST")), QStringList{QStringLiteral("002")});
    form.PageControl1->setCurrentIndex(1);
    EXPECT_EQ(current("COD_LOTE"), QStringLiteral("PES"));
    form.PageControl1->setCurrentIndex(0);
    // Back on the normal list, a choice is a normal description.
    EXPECT_EQ(current("COD_LOTE"), QStringLiteral("NNN"));
    EXPECT_EQ(rows(form.DBGrid1, QStringLiteral("COD_HIST")),
              (QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")}));
}

TEST_F(HistoricoCardTest, SearchLooksInTheNormalCodesAndTextsAndDisablesTheButtonsWhenNothingIsFound)
{
    description(QStringLiteral("NNN"), QStringLiteral("001"), QStringLiteral("ALUGUEL DO MES"));
    description(QStringLiteral("NNN"), QStringLiteral("002"), QStringLiteral("CONTA D'AGUA"));
    description(QStringLiteral("NNN"), QStringLiteral("010"), QStringLiteral("LUZ"));
    description(QStringLiteral("NNN"), QStringLiteral("020"), QStringLiteral("DESCONTO 5% A_VISTA"));
    description(QStringLiteral("IMP"), QStringLiteral("001"), QStringLiteral("ALUGUEL RETIDO"));
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.FormShow();
    const QString wide = QStringLiteral("DESCONTO 5% A_VISTA").leftJustified(60, u'Z');
    const struct { QString typed; QStringList codes; } cases[] = {
        {QStringLiteral("aluguel"), {"001"}},
        {QStringLiteral("01"), {"001", "010"}},
        {QStringLiteral("d'agua"), {"002"}},
        {QStringLiteral("%"), {"020"}},
        {QStringLiteral("a_v"), {"020"}},
        {QStringLiteral("_"), {"020"}},
        {wide, {}},
        {QStringLiteral("nada disso"), {}},
        {QString(), {"001", "002", "010", "020"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        if (c.codes.isEmpty())
            dialogs.answer(Button::Ok);
        form.edtPes->setText(c.typed);
        QTest::keyClick(form.edtPes, Qt::Key_Return);
        EXPECT_EQ(rows(form.DBGrid1, QStringLiteral("COD_HIST")), c.codes);
        for (QPushButton *b : {form.btnEdi, form.btnExc, form.btnPri, form.btnAnt, form.btnPro, form.btnUlt})
            EXPECT_EQ(b->isEnabled(), !c.codes.isEmpty()) << b->text().toStdString();
    }
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Nada foi encontrado para esta condição de pesquisa."));

    // Clearing the search over an empty list searched for nothing: no warning.
    exec(QStringLiteral("delete from C_HISTORICO where COD_LOTE = 'NNN'"));
    const qsizetype shown = dialogs.shown().size();
    form.edtPes->clear();
    QTest::keyClick(form.edtPes, Qt::Key_Return);
    EXPECT_EQ(dialogs.shown().size(), shown);
    EXPECT_FALSE(form.btnEdi->isEnabled());

    // Another list shown gives the toolbar back.
    form.PageControl1->setCurrentIndex(1);
    for (QPushButton *b : {form.btnEdi, form.btnExc, form.btnPri, form.btnAnt, form.btnPro, form.btnUlt})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
}

TEST_F(HistoricoCardTest, CardSavesTheKeptAccountsAndReportsWhatItCannotSave)
{
    description(QStringLiteral("NNN"), QStringLiteral("001"), QStringLiteral("ALUGUEL"));
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.FormShow();
    form.btnNovClick();
    EXPECT_TRUE(form.edtDescricao->isHidden()); // a new normal description leaves the type out
    EXPECT_TRUE(form.edtConta_pen->isHidden());
    EXPECT_TRUE(form.edtMliqfol->isHidden());
    QTest::keyClicks(form.edtHistorico, QStringLiteral("TARIFA BANCARIA"));
    dialogs.form(QStringLiteral("TCF_PlanoConta"), pick(QStringLiteral("1.1.1.01.001")));
    form.Button1Click();
    dialogs.form(QStringLiteral("TCF_PlanoConta"), pick(QStringLiteral("3.1.1.01.001")));
    form.btn_planocontasClick();
    EXPECT_EQ(form.lblConta_deb->text(), QStringLiteral("1.1.1.01.001 - CAIXA"));
    form.btnConfirmaClick();
    EXPECT_EQ(form.PageControl1->currentIndex(), 0);
    EXPECT_TRUE(form.btnNov->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO || '|' || CONTAD || '|' || CONTAC from C_HISTORICO "
                                    "where COD_EMP = 7 and COD_LOTE = 'NNN' and COD_HIST = '002'")).toString(),
              QStringLiteral("TARIFA BANCARIA|1.1.1.01.001|3.1.1.01.001"));

    // A code already used: the card stays with the description.
    form.btnNovClick();
    form.edtCod_Hist->clear();
    QTest::keyClicks(form.edtCod_Hist, QStringLiteral("001"));
    dialogs.answer(Button::Ok);
    form.btnConfirmaClick();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente"));
    EXPECT_EQ(form.PageControl1->currentIndex(), TCF_Historico::TabCadastro);
    form.btnDesisteClick();

    // Started from the import page, the description has no lot kind.
    form.PageControl1->setCurrentWidget(form.TabImporta);
    form.btnNovClick();
    dialogs.answer(Button::Ok);
    form.btnConfirmaClick();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("LOTE é obrigatório preencher"));
    EXPECT_EQ(dialogs.shown().last().caption, QStringLiteral("Informação"));
    EXPECT_EQ(form.PageControl1->currentIndex(), TCF_Historico::TabCadastro);
    form.btnFechaClick();
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select list(COD_HIST || ':' || CONTAD, ',') from C_HISTORICO "
                                    "where COD_EMP = 7")).toString(), QStringLiteral("002:1.1.1.01.001"));
}

TEST_F(HistoricoCardTest, SyntheticDebitIsRefusedAndTheStoredDebitStays)
{
    description(QStringLiteral("NNN"), QStringLiteral("001"), QStringLiteral("ALUGUEL"), QStringLiteral("1.1.1.01.001"));
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.FormShow();
    form.btnEdiClick();
    EXPECT_EQ(form.lblConta_deb->text(), QStringLiteral("1.1.1.01.001 - CAIXA"));
    QTest::keyClicks(form.edtConta_deb, QStringLiteral("CAIXA E"));
    EXPECT_TRUE(form.edtConta_deb->editMask().isEmpty());
    // Only a grade-4 account bears that title: the whole chart is offered.
    dialogs.answer(Button::Ok).form(QStringLiteral("TCF_PlanoConta"), pick(QStringLiteral("1.1.1.01")));
    dialogs.answer(Button::Ok);
    form.edtConta_debExit();
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Nada foi encontrado para esta condição de pesquisa."));
    EXPECT_EQ(dialogs.shown()[2].text,
              QStringLiteral("Só pode fazer escolher conta de maior grau, escolha outra conta e depois retorne."));
    EXPECT_EQ(current("CONTAD"), QStringLiteral("1.1.1.01.001"));
    form.btnConfirmaClick();
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select CONTAD from C_HISTORICO where COD_EMP = 7 and COD_HIST = '001'")).toString(),
              QStringLiteral("1.1.1.01.001"));
}

TEST_F(HistoricoCardTest, CardChosenByItsTabSavesTheStoredAccountsOfTheCurrentDescription)
{
    description(QStringLiteral("NNN"), QStringLiteral("001"), QStringLiteral("ALUGUEL"), QStringLiteral("1.1.1.01.001"));
    description(QStringLiteral("NNN"), QStringLiteral("002"), QStringLiteral("TARIFA"));
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.FormShow();
    form.btnEdiClick();
    form.btnDesisteClick();
    ASSERT_TRUE(dm->CS_Historico->locate(QStringLiteral("COD_HIST"), QStringLiteral("002")));
    form.PageControl1->setCurrentIndex(TCF_Historico::TabCadastro);
    EXPECT_TRUE(form.lblConta_deb->text().isEmpty());
    QTest::keyClicks(form.edtHistorico, QStringLiteral(" BANCARIA"));
    form.btnConfirmaClick();
    EXPECT_EQ(form.PageControl1->currentIndex(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO || '|' || coalesce(CONTAD, '-') from C_HISTORICO "
                                    "where COD_EMP = 7 and COD_HIST = '002'")).toString(),
              QStringLiteral("TARIFA BANCARIA|-"));
}

TEST_F(HistoricoCardTest, WithReducedCodesTypedDigitsLookUpThePaddedReducedCode)
{
    exec(QStringLiteral("update O_EMPRESA set MCRED = 'S', MDVREDUZ = 'N', MASCARA = '9.9.9.99.999' where COD_EMP = 7"));
    dm->OS_Empresas->refresh();
    description(QStringLiteral("NNN"), QStringLiteral("001"), QStringLiteral("ALUGUEL"));
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.FormShow();
    form.btnNovClick();
    QTest::keyClicks(form.edtConta_deb, QStringLiteral("57"));
    EXPECT_TRUE(form.edtConta_deb->editMask().startsWith(QStringLiteral("999999")));
    QString offered;
    dialogs.form(QStringLiteral("TCF_PlanoConta"), [&](QDialog *chooser) {
        offered = dm->CS_Plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        chooser->close();
    });
    form.edtConta_debExit();
    EXPECT_EQ(offered, QStringLiteral("1.1.1.01.002"));
    EXPECT_EQ(current("CONTAD"), QStringLiteral("1.1.1.01.002"));
    EXPECT_EQ(form.lblConta_deb->text(), QStringLiteral("1.1.1.01.002 - BANCO DO BRASIL"));
    form.btnDesisteClick();
}

TEST_F(HistoricoCardTest, TotallingDescriptionsKeepTheirLinksAndOthersLoseThemWhenDeleted)
{
    payroll({{"001", "SALARIOS"}, {"002", "LIQUIDO", "P"}, {"003", "INSS"}},
            {{"001", "001"}, {"001", "101"}, {"003", "102"}});
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.setTag(1);
    form.FormShow();
    ASSERT_TRUE(dm->CS_Historico->locate(QStringLiteral("COD_HIST"), QStringLiteral("002")));
    dialogs.answer(Button::Ok);
    form.btnExcClick();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Não é permitido excluir o CodHist: 002 LIQUIDO\n"
                                                           "Todos que tem \"mliqfol\" preenchido serve apenas para totalização"));
    dialogs.answer(Button::Ok);
    form.DBNavigator4Click();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Não é permitido colocar CODCH para o CodHist: 002\n"
                                                           "Todos que tem \"mliqfol\" preenchido serve apenas para totalização"));
    EXPECT_EQ(dm->CS_Historico_Codch->state(), Dataset::State::Browse);

    // A normal description takes a new link with its own code and kind.
    ASSERT_TRUE(dm->CS_Historico->locate(QStringLiteral("COD_HIST"), QStringLiteral("003")));
    form.DBNavigator4Click();
    ASSERT_EQ(dm->CS_Historico_Codch->state(), Dataset::State::Insert);
    dm->CS_Historico_Codch->setValue(QStringLiteral("CODCH"), QStringLiteral("105"));
    dm->CS_Historico_Codch->post();

    ASSERT_TRUE(dm->CS_Historico->locate(QStringLiteral("COD_HIST"), QStringLiteral("001")));
    dialogs.answer(Button::Yes);
    form.btnExcClick();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Elimina o registro corrente ?"));
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select list(COD_HIST, ',') from (select COD_HIST from C_HISTORICO "
                                    "where COD_EMP = 7 order by COD_HIST)")).toString(), QStringLiteral("002,003"));
    EXPECT_EQ(scalar(QStringLiteral("select list(trim(COD_HIST) || '-' || CODCH || '-' || COD_LOTE, ',') from "
                                    "(select * from C_HISTORICO_CODCH where COD_EMP = 7 order by CODCH)")).toString(),
              QStringLiteral("003-102-PES,003-105-PES"));
}

TEST_F(HistoricoCardTest, MovingInThePayrollListShowsTheLinksOfTheRowReached)
{
    payroll({{"001", "SALARIOS"}, {"002", "INSS"}}, {{"001", "001"}, {"002", "101"}, {"002", "102"}});
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.setTag(1);
    form.FormShow();
    kx::ui::DataGrid *links = form.GradesCodch[0];
    EXPECT_EQ(rows(links, QStringLiteral("CODCH")), QStringList{QStringLiteral("001")});
    QTest::keyClick(form.Listas[1], Qt::Key_Down);
    EXPECT_EQ(current("COD_HIST"), QStringLiteral("002"));
    EXPECT_EQ(rows(links, QStringLiteral("CODCH")), (QStringList{QStringLiteral("101"), QStringLiteral("102")}));
    form.btnUltClick();
    EXPECT_FALSE(form.btnPro->isEnabled());
    form.btnAntClick();
    EXPECT_EQ(current("COD_HIST"), QStringLiteral("001"));
    EXPECT_EQ(rows(links, QStringLiteral("CODCH")), QStringList{QStringLiteral("001")});
    EXPECT_TRUE(form.btnPro->isEnabled());
    form.btnAntClick(); // nothing before the first: the way back is closed
    EXPECT_FALSE(form.btnPri->isEnabled());
    // The PCH links are generated: their navigator adds none.
    EXPECT_FALSE(form.DBNavigator4[0].nbInsert->isHidden());
    EXPECT_TRUE(form.DBNavigator4[2].nbInsert->isHidden());
    EXPECT_FALSE(form.DBNavigator4[2].nbDelete->isHidden());
    EXPECT_FALSE(form.btnAnt->isEnabled());
    EXPECT_TRUE(form.btnUlt->isEnabled());
}

TEST_F(HistoricoCardTest, AfterTheLastButtonTheLastDescriptionIsTheOneEditedLinkedAndDeleted)
{
    payroll({{"001", "SALARIOS"}, {"002", "INSS"}}, {{"001", "001"}, {"002", "101"}});
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.setTag(1);
    form.FormShow();
    form.btnUltClick();
    ASSERT_TRUE(dm->CS_Historico->eof());
    EXPECT_EQ(rows(form.GradesCodch[0], QStringLiteral("CODCH")), QStringList{QStringLiteral("101")});

    form.DBNavigator4Click();
    ASSERT_EQ(dm->CS_Historico_Codch->state(), Dataset::State::Insert);
    EXPECT_EQ(dm->CS_Historico_Codch->field(QStringLiteral("COD_HIST"))->asString().trimmed(), QStringLiteral("002"));
    dm->CS_Historico_Codch->cancel();

    form.btnEdiClick();
    EXPECT_EQ(form.PageControl1->currentIndex(), TCF_Historico::TabCadastro);
    EXPECT_EQ(dm->CS_Historico->state(), Dataset::State::Edit);
    form.btnDesisteClick();

    form.btnUltClick();
    dialogs.answer(Button::Yes);
    form.btnExcClick();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Elimina o registro corrente ?"));
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select list(COD_HIST, ',') from C_HISTORICO where COD_EMP = 7")).toString(),
              QStringLiteral("001"));
}

TEST_F(HistoricoCardTest, NormalListOffersTheStatementKeywordsToPickFrom)
{
    description(QStringLiteral("NNN"), QStringLiteral("001"), QStringLiteral("TARIFA"));
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.FormShow();
    form.TabShow(0); // a second reading of the list
    for (const char *field : {"EXTRATO1", "EXTRATO4"}) {
        const int column = form.DBGrid1->datasetModel()->columnOfField(QString::fromLatin1(field));
        ASSERT_GE(column, 0);
        EXPECT_FALSE(form.DBGrid1->isColumnHidden(column));
        QAbstractItemDelegate *delegate = form.DBGrid1->itemDelegateForColumn(column);
        ASSERT_NE(delegate, nullptr);
        const QModelIndex index = form.DBGrid1->model()->index(0, column);
        std::unique_ptr<QWidget> editor(delegate->createEditor(form.DBGrid1->viewport(), QStyleOptionViewItem(), index));
        auto *combo = qobject_cast<QComboBox *>(editor.get());
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->count(), 12);
        EXPECT_EQ(combo->itemText(0), QString());
        EXPECT_EQ(combo->itemText(1), QStringLiteral("DP DIN LOT"));
        EXPECT_EQ(combo->itemText(11), QStringLiteral("CRED PIX"));
        combo->setCurrentIndex(11);
        delegate->setModelData(combo, form.DBGrid1->model(), index);
    }
    dm->CS_Historico->post();
    EXPECT_EQ(scalar(QStringLiteral("select EXTRATO1 || '|' || EXTRATO4 from C_HISTORICO where COD_EMP = 7")).toString(),
              QStringLiteral("CRED PIX|CRED PIX"));
}

TEST_F(HistoricoCardTest, ChangeTypedInAListIsKeptWhenAnotherTabOrTheSearchTakesItsPlace)
{
    description(QStringLiteral("NNN"), QStringLiteral("001"), QStringLiteral("TARIFA"));
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.FormShow();
    const struct { const char *keyword; std::function<void()> leave; } cases[] = {
        {"AGUA", [&] { form.PageControl1->setCurrentIndex(1); form.PageControl1->setCurrentIndex(0); }},
        {"LUZ", [&] { QTest::keyClick(form.edtPes, Qt::Key_Return); }},
        {"CRED PIX", [&] { form.SpeedButton1->click(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keyword);
        const int column = form.DBGrid1->datasetModel()->columnOfField(QStringLiteral("EXTRATO1"));
        ASSERT_TRUE(form.DBGrid1->model()->setData(form.DBGrid1->model()->index(0, column),
                                                   QString::fromLatin1(c.keyword), Qt::EditRole));
        c.leave();
        EXPECT_EQ(scalar(QStringLiteral("select EXTRATO1 from C_HISTORICO where COD_EMP = 7 and COD_LOTE = 'NNN'"))
                      .toString(), QString::fromLatin1(c.keyword));
    }
}

TEST_F(HistoricoCardTest, StandardImportOfAllKindsTakesTheKindOfTheTabLastShown)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.setTag(4);
    form.FormShow();
    form.SpeedButton1->click();
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabImporta);
    EXPECT_EQ(form.RadioGroup1->checkedId(), 8);
    EXPECT_EQ(form.RadioGroup2->checkedId(), 1);
    dialogs.answer(Button::No).answer(Button::No);
    form.BitBtn2->click();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("LOTE:ENT  O arquivo C_Historico não está vazio. Deseja "
                                                       "eliminar os registros para permitir a importação ? "));
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("LOTE:ENT  O arquivo CS_Historico_cfop não está vazio. Deseja "
                                                       "eliminar os registros para permitir a importação ? "));
}

TEST_F(HistoricoCardTest, ServiceTabWithoutAnInssDescriptionOffersTheStandardImportOnEveryVisit)
{
    description(QStringLiteral("SER"), QStringLiteral("001"), QStringLiteral("ISS RETIDO"));
    exec(QStringLiteral("update C_HISTORICO set DESCRICAO = 'ISS' where COD_LOTE = 'SER'"));
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::No).answer(Button::No);
    TCF_Historico form;
    form.setTag(6);
    form.FormShow();
    form.TabShow(6);
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("LOTE:SER  O arquivo C_Historico não está vazio. Deseja "
                                                          "eliminar os registros para permitir a importação ? "));
    exec(QStringLiteral("update C_HISTORICO set DESCRICAO = 'inss a recolher' where COD_LOTE = 'SER'"));
    form.TabShow(6);
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from C_HISTORICO where COD_LOTE = 'SER'")), 1);
}

TEST_F(HistoricoCardTest, EntryTabShowsTheCfopLinksOfItsDescriptionAndDeletingTakesThemAlong)
{
    exec(QStringLiteral("insert into T_CFOP (COD_CFOP, DESCRICAO) values ('1.102', 'COMPRA PARA COMERCIALIZACAO')"));
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.setTag(4);
    form.FormShow();
    EXPECT_EQ(form.sLote, QStringLiteral("ENT"));
    kx::ui::DataGrid *links = form.GradesCfop[0];
    EXPECT_EQ(rows(links, QStringLiteral("CFOP")), (QStringList{QStringLiteral("1.102"), QStringLiteral("2.102")}));
    EXPECT_EQ(links->model()->rowCount(), 2);
    EXPECT_EQ(links->dataset()->displayTextAt(0, links->dataset()->field(QStringLiteral("DESCRICAO"))->index()),
              QStringLiteral("COMPRA PARA COMERCIALIZACAO"));

    form.btnNovClick();
    EXPECT_FALSE(form.edtDescricao->isHidden());
    EXPECT_FALSE(form.edtConta_pen->isHidden());
    EXPECT_FALSE(form.lblNota->isHidden());
    EXPECT_TRUE(form.edtMliqfol->isHidden());
    form.DBRadioGroup1->setItemIndex(1);
    form.DBRadioGroup1Click();
    EXPECT_TRUE(form.edtConta_pen->isHidden());
    EXPECT_FALSE(form.edtMliqfol->isHidden());
    form.btnDesisteClick();
    EXPECT_EQ(form.PageControl1->currentIndex(), 4);

    // Leaving the card by another tab drops what it held.
    form.btnEdiClick();
    form.PageControl1->setCurrentIndex(5);
    EXPECT_EQ(dm->CS_Historico->state(), Dataset::State::Browse);
    EXPECT_TRUE(form.btnNov->isEnabled());
    form.PageControl1->setCurrentIndex(4);

    dialogs.answer(Button::Yes);
    form.btnExcClick();
    EXPECT_EQ(count(QStringLiteral("select count(*) from C_HISTORICO where COD_EMP = 7 and COD_LOTE = 'ENT'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from C_HISTORICO_CFOP where COD_EMP = 7 and COD_LOTE = 'ENT'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from C_HISTORICO_CFOP where COD_EMP = 7 and COD_LOTE = 'SAI'")), 2)
        << "the exit description's links, imported when its tab was shown, stay";
}

// A description the database refuses to delete (held by another desk) takes
// nothing with it: its payroll or CFOP links survive the next commit.
TEST_F(HistoricoCardTest, RefusedDeletionKeepsTheDescriptionAndItsLinks)
{
    const struct { int tag; const char *kind; const char *linkCount; } cases[] = {
        {1, "PES", "select count(*) from C_HISTORICO_CODCH where COD_EMP = 7 and COD_HIST = '001'"},
        {4, "ENT", "select count(*) from C_HISTORICO_CFOP where COD_EMP = 7 and COD_HIST = '001'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        // The previous case's rollback closed the working company.
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), 7);
        openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), 3);
        const QString kind = QString::fromLatin1(c.kind);
        description(kind, QStringLiteral("001"), QStringLiteral("SALARIOS"));
        description(kind, QStringLiteral("002"), QStringLiteral("OUTRO"));
        if (kind == QLatin1String("PES")) {
            link(kind, QStringLiteral("001"), QStringLiteral("001"));
            link(kind, QStringLiteral("001"), QStringLiteral("101"));
        } else {
            for (const char *cfop : {"1.102", "2.102"})
                exec(QStringLiteral("insert into C_HISTORICO_CFOP (COD_EMP, CFOP, COD_HIST, COD_LOTE) "
                                    "values (7, :p0, '001', :p1)"),
                     {QString::fromLatin1(cfop), kind});
        }
        kx::test::ScriptedDialogs dialogs;
        TCF_Historico form;
        form.setTag(c.tag);
        form.FormShow();
        ASSERT_TRUE(dm->CS_Historico->locate(QStringLiteral("COD_HIST"), QStringLiteral("001")));

        kx::test::Desk desk(db.path());
        Query hold(desk.database.get(), desk.transaction.get());
        hold.setSql(QStringLiteral("update C_HISTORICO set HISTORICO = 'OUTRA MESA' where COD_EMP = 7 "
                                   "and COD_LOTE = :lote and COD_HIST = '001'"));
        hold.setParam(QStringLiteral("lote"), kind);
        hold.exec();

        dialogs.answer(Button::Yes).answer(Button::Ok);
        form.btnExcClick();
        ASSERT_EQ(dialogs.shown().size(), 2);
        EXPECT_EQ(dialogs.shown()[1].messageKind, kx::ui::MessageKind::Error);
        EXPECT_EQ(dialogs.shown()[1].text,
                  QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente"));
        EXPECT_TRUE(form.btnNov->isEnabled());
        EXPECT_EQ(current("COD_HIST"), QStringLiteral("001"));
        Dataset *links = kind == QLatin1String("PES") ? dm->CS_Historico_Codch : dm->CS_Historico_Cfop;
        EXPECT_EQ(links->recordCount(), 2) << "the list shows the links kept";

        // Whatever commits next must not carry a half deletion.
        dm->Tran_Main->commitRetaining();
        desk.letGo();
        const QString descriptions =
            QStringLiteral("select count(*) from C_HISTORICO where COD_EMP = 7 and COD_LOTE = :p0");
        EXPECT_EQ(count(QString::fromLatin1(c.linkCount)), 2);
        EXPECT_EQ(scalar(descriptions, {kind}).toInt(), 2);

        // Once the other desk lets go, the deletion goes through whole.
        dialogs.answer(Button::Yes);
        form.btnExcClick();
        EXPECT_EQ(dialogs.shown().size(), 3);
        onlyCommitted();
        EXPECT_EQ(count(QString::fromLatin1(c.linkCount)), 0);
        EXPECT_EQ(scalar(descriptions, {kind}).toInt(), 1);
        exec(QStringLiteral("delete from C_HISTORICO where COD_EMP = 7"));
    }
}
