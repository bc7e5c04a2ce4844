#include "contabil_fixture.h"
#include "tests/support/TestPaths.h"

#include "platform/ui/DataChoice.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/UEmpresas.h"
#include "registers/UEmpresasModulo.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QProgressBar>

using kx::ui::MessageKind;

namespace {

const QString Success = QStringLiteral("Importação realizada com sucesso !!!");
const QString NothingFound = QStringLiteral("Nada foi encontrado para esta condição de pesquisa.");

} // namespace

// Company 7 (the fixture's chart) is the working company; company 9, whose
// name holds a quote, is the usual origin, with a chart, descriptions and a
// payroll-item map of its own; company 8 has no chart.
class ChartImportPanelsTest : public ContabilFormTest
{
protected:
    static constexpr int Origin = 9;

    void SetUp() override
    {
        ContabilFormTest::SetUp();
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, MASCARA, MDVCONTA, MDVREDUZ) "
                            "values (9, 'CASA D''OURO LTDA', '9.9.99.999', 'N', 'S')"));
        const struct { const char *code; int grade; const char *title; } chart[] = {
            {"1", 1, "ATIVO"}, {"1.1.01", 3, "DISPONIVEL"}, {"1.1.01.001", 4, "CAIXA GERAL"}};
        for (const auto &a : chart)
            exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                                "values (9, :p0, :p1, :p2, gen_id(GEN_C_PLANO, 1))"),
                 {QString::fromLatin1(a.code), a.grade, QString::fromLatin1(a.title)});
        const struct { const char *lote; const char *code; const char *text; } descriptions[] = {
            {"ENT", "001", "VENDA A VISTA"}, {"ENT", "002", "RECEBIMENTO DE CLIENTE"}, {"ENT", "003", " "}};
        for (const auto &d : descriptions)
            exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) "
                                "values (9, :p0, :p1, :p2)"),
                 {QString::fromLatin1(d.lote), QString::fromLatin1(d.code), QString::fromLatin1(d.text)});
        exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, COD_LOTE, COD_HIST, CODCH) "
                            "values (9, 'PES', '002', '010')"));
        // Reopened so that the list holds the origin too.
        openCompany(Company);
    }

    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        ContabilFormTest::TearDown();
    }

    // The company chooser: notes what it listed and when, and leaves
    // `pick` current as the user's choice.
    void chooserPicks(int pick, kx::test::ScriptedDialogs &dialogs)
    {
        dialogs.form(QStringLiteral("TfrmEmpresas"), [this, pick, &dialogs](QDialog *d) {
            auto *chooser = qobject_cast<TfrmEmpresas *>(d);
            chooserTag = chooser->Tag();
            messagesBeforeChooser = int(messages(dialogs).size());
            listed.clear();
            Dataset *companies = dm->OS_Empresas;
            for (companies->first(); !companies->eof(); companies->next())
                listed << companies->value(QStringLiteral("COD_EMP")).toInt();
            companies->locate(QStringLiteral("COD_EMP"), pick);
            chooser->btnFec->click();
        });
    }

    // The messages shown, without the forms.
    static QList<kx::ui::ScriptedDialogService::Shown> messages(const kx::test::ScriptedDialogs &dialogs)
    {
        QList<kx::ui::ScriptedDialogService::Shown> r;
        for (const auto &s : dialogs.shown())
            if (s.kind != kx::ui::ScriptedDialogService::Kind::Form)
                r << s;
        return r;
    }

    void search(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        if (edit == form->edtPesEmpr)
            form->edtPesEmprKeyPress(QLatin1Char('\r'));
        else
            form->edtPesEmpr2KeyPress(QLatin1Char('\r'));
    }

    void copyTemplate(const QString &name)
    {
        ASSERT_TRUE(QFile::copy((kx::test::programDir() + QStringLiteral("/")) + name, program.filePath(name)));
    }

    int count(const QString &table, int company)
    {
        return scalar(QStringLiteral("select count(*) from %1 where COD_EMP = :p0").arg(table), {company}).toInt();
    }

    QString codes(const QString &table, const QString &column, int company)
    {
        return scalar(QStringLiteral("select list(trim(%2), ' ') from (select %2 from %1 where COD_EMP = :p0 "
                                     "order by %2)").arg(table, column),
                      {company}).toString();
    }

    // "&Confirma" of the chart panel announcing the mask change (these
    // lines of it) and then the success.
    void confirmAndSucceed(kx::test::ScriptedDialogs &dialogs, const QString &maskLines)
    {
        const int before = int(dialogs.shown().size());
        dialogs.answer(Button::Ok).answer(Button::Ok);
        form->Button9Click();
        ASSERT_EQ(dialogs.shown().size(), before + 2);
        EXPECT_EQ(dialogs.shown().at(before).text,
                  QStringLiteral("Para a importação deste plano, será alterado\r\nno cadastro dessa empresa:\r\n\r\n")
                      + maskLines);
        EXPECT_EQ(dialogs.shown().at(before).messageKind, MessageKind::Information);
        EXPECT_EQ(dialogs.shown().at(before + 1).text, Success);
    }

    int workingCompany() const { return dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(); }

    int chooserTag = -1;
    int messagesBeforeChooser = -1;
    QList<int> listed;
};

TEST_F(ChartImportPanelsTest, ChartPanelMenuEntryOpensTheSearchWithConfirmaDisabled)
{
    TCF_CONTABIL &f = open();
    QStringList captions;
    for (const QAction *action : f.PopupMenu1->actions())
        captions << action->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Importação de Contas")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Importação de Históricos")));
    EXPECT_FALSE(f.PanelImpPlano->isVisibleTo(&f));

    kx::test::ScriptedDialogs dialogs;
    for (QAction *action : f.PopupMenu1->actions())
        if (action->text() == QStringLiteral("Importação de Contas"))
            action->trigger();
    EXPECT_TRUE(f.PanelImpPlano->isVisibleTo(&f));
    EXPECT_EQ(f.PanelImpPlano->title(), QStringLiteral("           Importação do Plano de Contas "));
    EXPECT_EQ(f.RadioGroup6->itemIndex(), 1);
    EXPECT_FALSE(f.RadioGroup8->isVisibleTo(&f));
    EXPECT_TRUE(f.edtPesEmpr->isVisibleTo(&f));
    EXPECT_TRUE(f.chkSoFaltantes->isChecked());
    EXPECT_FALSE(f.Button9->isEnabled());
    EXPECT_EQ(f.lblDestino->text(), QStringLiteral("7 - PADARIA LTDA"));

    // A search that ends on no origin leaves "&Confirma" disabled; one that
    // finds it enables it.
    dialogs.answer(Button::Ok);
    chooserPicks(Company, dialogs);
    dialogs.answer(Button::Ok);
    search(f.edtPesEmpr, QStringLiteral("XYZ"));
    EXPECT_FALSE(f.Button9->isEnabled());
    ASSERT_EQ(messages(dialogs).size(), 2);
    EXPECT_EQ(messages(dialogs).at(1).text,
              QStringLiteral("A empresa de ORIGEM não pode ser a própria empresa de DESTINO. Escolha outra empresa !"));
    search(f.edtPesEmpr, QStringLiteral("9"));
    EXPECT_TRUE(f.Button9->isEnabled());

    // Back to the templates: the search hides and "&Confirma" is off again.
    f.RadioGroup6->setItemIndex(0);
    f.RadioGroup6Click();
    EXPECT_FALSE(f.Button9->isEnabled());
    EXPECT_TRUE(f.RadioGroup8->isVisibleTo(&f));
    EXPECT_EQ(f.RadioGroup8->itemIndex(), -1);
    EXPECT_FALSE(f.edtPesEmpr->isVisibleTo(&f));
    EXPECT_FALSE(f.chkSoFaltantes->isChecked());

    f.Button8Click();
    EXPECT_FALSE(f.PanelImpPlano->isVisibleTo(&f));
}

TEST_F(ChartImportPanelsTest, OriginFoundByCodeOrPartOfTheNameLeavesTheWorkingCompanyCurrent)
{
    TCF_CONTABIL &f = open();
    f.ImportaodeContas1Click();
    const int rowsBefore = dm->OS_Empresas->recordCount();
    for (const char *text : {"9", "d'ouro", "CASA"}) {
        kx::test::ScriptedDialogs dialogs;
        search(f.edtPesEmpr, QString::fromUtf8(text));
        EXPECT_TRUE(dialogs.shown().isEmpty()) << text;
        EXPECT_EQ(f.lblOrigem->text(), QStringLiteral("9 - CASA D'OURO LTDA")) << text;
        EXPECT_EQ(f.nEmpOrigem, Origin) << text;
        EXPECT_EQ(f.nEmpDestino, Company) << text;
        EXPECT_EQ(f.sMascaraOrigem, QStringLiteral("9.9.99.999")) << text;
        EXPECT_TRUE(f.Button9->isEnabled()) << text;
        EXPECT_TRUE(f.edtPesEmpr->text().isEmpty()) << text;
        EXPECT_EQ(workingCompany(), Company) << text;
        EXPECT_EQ(dm->OS_Empresas->recordCount(), rowsBefore) << text;
    }
}

TEST_F(ChartImportPanelsTest, NothingFoundWarnsThenOffersEveryCompanyInTheChooser)
{
    TCF_CONTABIL &f = open();
    f.ImportaodeContas1Click();
    const int rowsBefore = dm->OS_Empresas->recordCount();
    // A code that is not a number, a '%' or '_' taken as written, and a text
    // wider than the name find nothing rather than failing or finding all.
    for (const QString &text : {QStringLiteral("NINGUEM"), QStringLiteral("9x' or 1=1"), QStringLiteral("%"),
                                QStringLiteral("_"), QStringLiteral("CASA D'OURO LTDA").leftJustified(60, u'X')}) {
        SCOPED_TRACE(text.toStdString());
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::Ok);
        chooserPicks(Origin, dialogs);
        search(f.edtPesEmpr, text);
        ASSERT_EQ(messages(dialogs).size(), 1);
        EXPECT_EQ(messages(dialogs).at(0).text, NothingFound);
        EXPECT_EQ(messages(dialogs).at(0).messageKind, MessageKind::Warning);
        EXPECT_EQ(messagesBeforeChooser, 1);
        EXPECT_EQ(chooserTag, 1);
        EXPECT_EQ(listed, (QList<int>{7, 8, 9}));
        EXPECT_EQ(f.lblOrigem->text(), QStringLiteral("9 - CASA D'OURO LTDA"));
        EXPECT_TRUE(f.Button9->isEnabled());
        EXPECT_EQ(workingCompany(), Company);
        EXPECT_EQ(dm->OS_Empresas->recordCount(), rowsBefore);
    }
    {
        // Several found: the chooser lists only those, without a warning.
        kx::test::ScriptedDialogs dialogs;
        chooserPicks(8, dialogs);
        search(f.edtPesEmpr, QStringLiteral("ltda"));
        EXPECT_TRUE(messages(dialogs).isEmpty());
        EXPECT_EQ(listed, (QList<int>{7, 8, 9}));
        EXPECT_EQ(f.nEmpOrigem, 8);
        EXPECT_EQ(workingCompany(), Company);
    }
}

TEST_F(ChartImportPanelsTest, TheRealChooserPicksTheOriginAndTheWorkingCompanysRowsComeBack)
{
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO) values (7, 1, 'ANA')"));
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO) values (9, 1, 'BRUNO')"));
    dm->OS_Socios->close();
    dm->OS_Socios->setSelectSql(QStringLiteral("select * from O_SOCIOS where COD_EMP = :emp"));
    dm->OS_Socios->setParam(QStringLiteral("emp"), Company);
    dm->OS_Socios->open();
    kx::registers::registraEmpresas();
    TCF_CONTABIL &f = open();
    f.ImportaodeContas1Click();
    kx::test::ScriptedDialogs dialogs;
    QList<int> offered;
    dialogs.form(QStringLiteral("TfrmEmpresas"), [&](QDialog *d) {
        auto *chooser = qobject_cast<TfrmEmpresas *>(d);
        Dataset *companies = dm->OS_Empresas;
        for (companies->first(); !companies->eof(); companies->next())
            offered << companies->value(QStringLiteral("COD_EMP")).toInt();
        companies->locate(QStringLiteral("COD_EMP"), Origin);
        chooser->btnFec->click();
    });
    search(f.edtPesEmpr, QStringLiteral("LTDA"));
    EXPECT_EQ(offered, (QList<int>{7, 8, 9}));
    EXPECT_EQ(f.nEmpOrigem, Origin);
    EXPECT_TRUE(f.Button9->isEnabled());
    EXPECT_EQ(workingCompany(), Company);
    EXPECT_EQ(f.ledger().company, Company);
    ASSERT_TRUE(dm->OS_Socios->isOpen());
    EXPECT_EQ(dm->OS_Socios->value(QStringLiteral("NOME_SOCIO")).toString().trimmed(), QStringLiteral("ANA"));
}

TEST_F(ChartImportPanelsTest, TemplateChoiceNeedsTheFileInTheProgramFolder)
{
    copyTemplate(QStringLiteral("C__PADRAO.TXT"));
    TCF_CONTABIL &f = open();
    f.showTemplatePanel();
    const struct { int item; const char *missing; } cases[] = {
        {0, nullptr}, {2, "C__IGREJA.TXT"}, {0, nullptr}, {4, "C__SIMPLES.TXT"}};
    for (const auto &c : cases) {
        kx::test::ScriptedDialogs dialogs;
        if (c.missing)
            dialogs.answer(Button::Ok);
        f.RadioGroup8->setItemIndex(c.item);
        f.RadioGroup8Click();
        if (c.missing) {
            ASSERT_EQ(dialogs.shown().size(), 1) << c.item;
            EXPECT_EQ(dialogs.shown().at(0).text,
                      QStringLiteral("Não existe o arquivo %1 no diretório do executável do programa.")
                          .arg(QString::fromLatin1(c.missing)));
            EXPECT_EQ(dialogs.shown().at(0).messageKind, MessageKind::Error);
            EXPECT_FALSE(f.Button9->isEnabled()) << c.item;
            EXPECT_EQ(f.sPadraoEscolhido, QStringLiteral("N"));
        } else {
            EXPECT_TRUE(dialogs.shown().isEmpty());
            EXPECT_TRUE(f.Button9->isEnabled()) << c.item;
            EXPECT_EQ(f.sPadraoEscolhido, QStringLiteral("S"));
            EXPECT_EQ(f.sArqPadrao, program.filePath(QStringLiteral("C__PADRAO.TXT")));
        }
    }
}

TEST_F(ChartImportPanelsTest, CompanyWithoutChartAnsweringYesImportsTheChosenTemplate)
{
    copyTemplate(QStringLiteral("C__ASSOC.TXT"));
    openCompany(8);
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Yes);
    TCF_CONTABIL &f = open();
    ASSERT_GE(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().back().text,
              QStringLiteral("Esta empresa não possui plano de contas, deseja importar um padrão ?"));
    EXPECT_TRUE(f.PanelImpPlano->isVisibleTo(&f));
    EXPECT_EQ(f.RadioGroup6->itemIndex(), 0);
    EXPECT_TRUE(f.RadioGroup8->isVisibleTo(&f));
    EXPECT_EQ(f.RadioGroup8->itemIndex(), -1);
    EXPECT_FALSE(f.edtPesEmpr->isVisibleTo(&f));
    EXPECT_FALSE(f.chkSoFaltantes->isVisibleTo(&f));
    EXPECT_FALSE(f.chkSoFaltantes->isChecked());
    EXPECT_FALSE(f.Button9->isEnabled());
    EXPECT_EQ(f.lblDestino->text(), QStringLiteral("8 - SEM PLANO LTDA"));

    f.RadioGroup8->setItemIndex(1);
    f.RadioGroup8Click();
    ASSERT_TRUE(f.Button9->isEnabled());
    confirmAndSucceed(dialogs, QStringLiteral(" - Máscara do plano de contas: 9.9.9.99.999-9\r\n"
                                              " - Utiliza dígito verificador na conta\r\n"
                                              " - Não utiliza dígito verificador no código reduzido"));

    QFile file(program.filePath(QStringLiteral("C__ASSOC.TXT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    const int header = int(lines.indexOf(QRegularExpression(QStringLiteral("^C_Plano\\s*$"),
                                                            QRegularExpression::CaseInsensitiveOption)));
    ASSERT_GE(header, 0);
    const int end = int(lines.indexOf(QRegularExpression(QStringLiteral("^\\*\\s*$")), header));
    EXPECT_EQ(count(QStringLiteral("C_PLANO"), 8), end - header - 1);
    EXPECT_EQ(scalar(QStringLiteral("select MASCARA || MDVCONTA || MDVREDUZ from O_EMPRESA where COD_EMP = 8"))
                  .toString(),
              QStringLiteral("9.9.9.99.999SN"));
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("MASCARA")).toString().trimmed(), QStringLiteral("9.9.9.99.999"));
    EXPECT_FALSE(f.PanelImpPlano->isVisibleTo(&f));
    EXPECT_EQ(f.GaugeImp->value(), 100) << "a finished import leaves its gauge full";
    // The chart tab shows the new chart.
    EXPECT_FALSE(dm->CS_Plano->isEmpty());
    EXPECT_EQ(workingCompany(), 8);
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("C_PLANO"), 8), end - header - 1);
}

TEST_F(ChartImportPanelsTest, TemplateStoppedByAnIncomeStatementLineIsNotReportedAsSuccess)
{
    QFile file(program.filePath(QStringLiteral("C__POLIT.TXT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("C_Plano\r\n"
               "1. . .  .            ATIVO                               1 \r\n"
               "*\r\n"
               "C_DR_Itens\r\n"
               "001 RECEITA BRUTA                            S\r\n"
               "001 RECEITA REPETIDA                         S\r\n"
               "*\r\n");
    file.close();
    openCompany(8);
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Yes);
    TCF_CONTABIL &f = open();
    f.RadioGroup8->setItemIndex(3);
    f.RadioGroup8Click();
    ASSERT_TRUE(f.Button9->isEnabled());
    const int before = int(dialogs.shown().size());
    dialogs.answer(Button::Ok).answer(Button::Ok);
    f.Button9Click();
    ASSERT_EQ(dialogs.shown().size(), before + 2);
    EXPECT_EQ(dialogs.shown().at(before + 1).messageKind, MessageKind::Error);
    EXPECT_NE(dialogs.shown().at(before + 1).text, Success);
    EXPECT_TRUE(f.PanelImpPlano->isVisibleTo(&f));
    // What came before the failing line stays.
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("C_PLANO"), 8), 1);
    EXPECT_EQ(count(QStringLiteral("C_DR_ITENS"), 8), 1);
}

TEST_F(ChartImportPanelsTest, MissingOnlyCopyAppendsWhatIsLackingAndNothingOntoAFullChart)
{
    exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                        "select 7, N_CONTA, GRAU, TITULO, gen_id(GEN_C_PLANO, 1) from C_PLANO where COD_EMP = 9 "
                        "and N_CONTA = '1.1.01'"));
    TCF_CONTABIL &f = open();
    const QString before = codes(QStringLiteral("C_PLANO"), QStringLiteral("N_CONTA"), Company);
    for (int round = 0; round < 2; ++round) {
        kx::test::ScriptedDialogs dialogs;
        f.ImportaodeContas1Click();
        search(f.edtPesEmpr, QStringLiteral("9"));
        ASSERT_TRUE(f.chkSoFaltantes->isChecked());
        dialogs.answer(Button::Ok);
        int gaugePeak = 0;
        const auto gauge = QObject::connect(f.GaugeImp, &QProgressBar::valueChanged,
                                            [&](int value) { gaugePeak = std::max(gaugePeak, value); });
        f.Button9Click();
        QObject::disconnect(gauge);
        // The gauge runs over the accounts appended and stays full once done.
        EXPECT_EQ(gaugePeak, 100) << round;
        EXPECT_EQ(f.GaugeImp->value(), 100) << round;
        ASSERT_EQ(dialogs.shown().size(), 1) << round;
        EXPECT_EQ(dialogs.shown().at(0).text, Success) << round;
        EXPECT_FALSE(f.PanelImpPlano->isVisibleTo(&f));
        // The first round adds the one account lacking; the second, on a
        // chart that now holds them all, adds nothing.
        const QString after = codes(QStringLiteral("C_PLANO"), QStringLiteral("N_CONTA"), Company);
        EXPECT_EQ(after.split(u' ').size(), before.split(u' ').size() + 1) << after.toStdString();
        EXPECT_TRUE(after.split(u' ').contains(QStringLiteral("1.1.01.001"))) << after.toStdString();
    }
    EXPECT_EQ(scalar(QStringLiteral("select TITULO from C_PLANO where COD_EMP = 7 and N_CONTA = '1.1.01.001'"))
                  .toString().trimmed(),
              QStringLiteral("CAIXA GERAL"));
    // The destination's record is left alone.
    EXPECT_NE(scalar(QStringLiteral("select coalesce(MASCARA, '') from O_EMPRESA where COD_EMP = 7")).toString().trimmed(),
              QStringLiteral("9.9.99.999"));
}

TEST_F(ChartImportPanelsTest, OriginWithoutChartIsRefusedAndNothingWritten)
{
    TCF_CONTABIL &f = open();
    f.ImportaodeContas1Click();
    kx::test::ScriptedDialogs dialogs;
    search(f.edtPesEmpr, QStringLiteral("8"));
    ASSERT_TRUE(f.Button9->isEnabled());
    const QString before = codes(QStringLiteral("C_PLANO"), QStringLiteral("N_CONTA"), Company);
    for (bool missingOnly : {true, false}) {
        f.chkSoFaltantes->setChecked(missingOnly);
        // The full copy announces the mask change first.
        dialogs.answer(Button::Ok);
        if (!missingOnly)
            dialogs.answer(Button::Ok);
        const int shown = int(dialogs.shown().size());
        f.Button9Click();
        EXPECT_EQ(dialogs.shown().back().text,
                  QStringLiteral("A empresa de ORIGEM não possui Plano de Contas. Escolha outra empresa !"));
        EXPECT_EQ(dialogs.shown().back().messageKind, MessageKind::Error);
        EXPECT_EQ(dialogs.shown().size(), shown + (missingOnly ? 1 : 2));
        EXPECT_TRUE(f.PanelImpPlano->isVisibleTo(&f));
        EXPECT_EQ(codes(QStringLiteral("C_PLANO"), QStringLiteral("N_CONTA"), Company), before);
    }
}

TEST_F(ChartImportPanelsTest, FullCopyShowsTheOriginMaskAndCopiesChartAndDescriptions)
{
    openCompany(8);
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::No); // no template for the company without chart
    TCF_CONTABIL &f = open();
    f.ImportaodeContas1Click();
    search(f.edtPesEmpr, QStringLiteral("9"));
    f.chkSoFaltantes->setChecked(false);
    confirmAndSucceed(dialogs, QStringLiteral(" - Máscara do plano de contas: 9.9.99.999\r\n"
                                              " - Utiliza dígito verificador na conta = N\r\n"
                                              " - Utiliza dígito verificador no código reduzido = S"));
    EXPECT_EQ(codes(QStringLiteral("C_PLANO"), QStringLiteral("N_CONTA"), 8),
              QStringLiteral("1 1.1.01 1.1.01.001"));
    // The blank description is never copied.
    EXPECT_EQ(codes(QStringLiteral("C_HISTORICO"), QStringLiteral("COD_HIST"), 8), QStringLiteral("001 002"));
    EXPECT_EQ(count(QStringLiteral("C_HISTORICO_CODCH"), 8), 1);
    EXPECT_EQ(scalar(QStringLiteral("select MASCARA || MDVCONTA || MDVREDUZ from O_EMPRESA where COD_EMP = 8"))
                  .toString(),
              QStringLiteral("9.9.99.999NS"));
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("MASCARA")).toString().trimmed(), QStringLiteral("9.9.99.999"));
    EXPECT_EQ(dm->CS_Plano->recordCount(), 3);
}

TEST_F(ChartImportPanelsTest, FullCopyOntoSharedAccountsStopsAndLeavesTheDestinationAsItWas)
{
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (7, 'SAI', '005', 'X')"));
    TCF_CONTABIL &f = open();
    const QString mask = scalar(QStringLiteral("select MASCARA from O_EMPRESA where COD_EMP = 7")).toString();
    const QString chart = codes(QStringLiteral("C_PLANO"), QStringLiteral("N_CONTA"), Company);
    f.ImportaodeContas1Click();
    kx::test::ScriptedDialogs dialogs;
    search(f.edtPesEmpr, QStringLiteral("9"));
    f.chkSoFaltantes->setChecked(false);
    dialogs.answer(Button::Ok).answer(Button::Ok);
    f.Button9Click();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().at(1).messageKind, MessageKind::Error);
    EXPECT_TRUE(dialogs.shown().at(1).text.endsWith(
        QStringLiteral("A importação foi desfeita: nada foi gravado na empresa de DESTINO.")));
    EXPECT_TRUE(f.PanelImpPlano->isVisibleTo(&f));
    onlyCommitted();
    EXPECT_EQ(codes(QStringLiteral("C_PLANO"), QStringLiteral("N_CONTA"), Company), chart);
    EXPECT_EQ(scalar(QStringLiteral("select MASCARA from O_EMPRESA where COD_EMP = 7")).toString(), mask);
    EXPECT_EQ(codes(QStringLiteral("C_HISTORICO"), QStringLiteral("COD_HIST"), Company), QStringLiteral("005"));
}

TEST_F(ChartImportPanelsTest, DescriptionsPanelCopiesMissingCodesOfAnyLotAndReplacesThePayrollMap)
{
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) "
                        "values (7, 'SAI', '001', 'PAGAMENTO')"));
    exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, COD_LOTE, COD_HIST, CODCH) values (7, 'PES', '001', '099')"));
    TCF_CONTABIL &f = open();
    kx::test::ScriptedDialogs dialogs;
    f.ImportaodeContas1Click();
    for (QAction *action : f.PopupMenu1->actions())
        if (action->text() == QStringLiteral("Importação de Históricos"))
            action->trigger();
    ASSERT_TRUE(f.PanelImpHist->isVisibleTo(&f));
    EXPECT_FALSE(f.PanelImpPlano->isVisibleTo(&f));
    EXPECT_EQ(f.PanelImpHist->title(), QStringLiteral("      Importação de Históricos de outra Empresa"));
    EXPECT_FALSE(f.chkSoFaltantes2->isChecked());
    EXPECT_FALSE(f.Button11->isEnabled());
    search(f.edtPesEmpr2, QStringLiteral("casa d'"));
    EXPECT_EQ(f.lblOrigem2->text(), QStringLiteral("9 - CASA D'OURO LTDA"));
    ASSERT_TRUE(f.Button11->isEnabled());
    f.chkSoFaltantes2->setChecked(true);
    f.Button11Click();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select list(trim(COD_LOTE) || trim(COD_HIST), ' ') from (select COD_LOTE, "
                                    "COD_HIST from C_HISTORICO where COD_EMP = 7 order by COD_HIST)"))
                  .toString(),
              QStringLiteral("SAI001 ENT002"));
    EXPECT_EQ(codes(QStringLiteral("C_HISTORICO_CODCH"), QStringLiteral("CODCH"), Company), QStringLiteral("010"));
    // No closing message: the panel stays until "&Desiste".
    EXPECT_TRUE(f.PanelImpHist->isVisibleTo(&f));
    EXPECT_EQ(f.GaugeImp2->value(), 0);
    f.Button10Click();
    EXPECT_FALSE(f.PanelImpHist->isVisibleTo(&f));

    // Without the box, the existing descriptions go when the user agrees.
    f.ImportaodeHistricos1Click();
    search(f.edtPesEmpr2, QStringLiteral("9"));
    dialogs.answer(Button::Yes);
    f.Button11Click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().at(0).text,
              QStringLiteral("Já existe Históricos cadastrados. Deseja eliminar todo o histórico para importar ?"));
    EXPECT_EQ(codes(QStringLiteral("C_HISTORICO"), QStringLiteral("COD_HIST"), Company), QStringLiteral("001 002"));
    onlyCommitted();
    EXPECT_EQ(codes(QStringLiteral("C_HISTORICO"), QStringLiteral("COD_HIST"), Company), QStringLiteral("001 002"));
}
