#include "tests/cash/registers_fixture.h"

#include "cash/CadastrosCaixa.h"
#include "cash/CashRegisters.h"
#include "cash/OU_Especie.h"
#include "cash/XU_Historico.h"
#include "cash/XU_PlanoConta.h"
#include "data/LiteralSearch.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QToolButton>

// --- chart rules ------------------------------------------------------------

TEST_F(CashRegistersTest, LevelsAndColoursOfTheChart)
{
    const struct
    {
        const char *code;
        kx::cash::NivelConta level;
        QColor colour;
        const char *stored; // REDUZ kept for a proposed "0007"
    } cases[] = {
        {"1.  .  ", kx::cash::NivelConta::PrimeiroGrupo, Qt::blue, "    "},
        {"1", kx::cash::NivelConta::PrimeiroGrupo, Qt::blue, "    "},
        {"1.01.  ", kx::cash::NivelConta::SegundoGrupo, Qt::red, "    "},
        {"1.01", kx::cash::NivelConta::SegundoGrupo, Qt::red, "    "},
        {"1.01.01", kx::cash::NivelConta::Completa, Qt::black, "0007"},
    };
    for (const auto &c : cases) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(kx::cash::nivelConta(code), c.level) << c.code;
        EXPECT_EQ(TXF_PlanoConta::corDaConta(code), c.colour) << c.code;
        EXPECT_EQ(kx::cash::reduzGravado(code, QStringLiteral("0007")), QString::fromLatin1(c.stored)) << c.code;
    }
}

TEST_F(CashRegistersTest, HighestGradeOfTheBookkeepingChart)
{
    EXPECT_EQ(kx::cash::grauMaximo(dm->DB_Main, dm->Tran_Main, Company), 5);
    bookAccount(Company, QStringLiteral("1"), QStringLiteral("ATIVO"), 1);
    bookAccount(Company, QStringLiteral("1.1.01"), QStringLiteral("CAIXA"), 3);
    bookAccount(Condo, QStringLiteral("1.1.01.001"), QStringLiteral("CAIXA"), 4);
    EXPECT_EQ(kx::cash::grauMaximo(dm->DB_Main, dm->Tran_Main, Company), 3);
}

// The reduced code follows the greatest of the company's chart, none while
// no account has one; the other companies' codes don't count.
TEST_F(CashRegistersTest, ReducedCodeProposal)
{
    EXPECT_EQ(dm->nextCashReducedCode(Company), QString());
    account(Company, QStringLiteral("1.  .  "), QStringLiteral("RECEITAS"), QStringLiteral("    "), 1);
    account(Condo, QStringLiteral("1.01.01"), QStringLiteral("VENDAS"), QStringLiteral("0040"), 2);
    EXPECT_EQ(dm->nextCashReducedCode(Company), QString());
    account(Company, QStringLiteral("1.01.01"), QStringLiteral("VENDAS"), QStringLiteral("0009"), 3);
    EXPECT_EQ(dm->nextCashReducedCode(Company), QStringLiteral("0010"));
}

// A fixture line with every field filled to its last position and a marker
// in every gap: each field comes from its own columns only.
TEST_F(CashRegistersTest, ImportReadsTheFieldsAtTheirPositions)
{
    const QString hist = QStringLiteral("H").repeated(29) + QLatin1Char('Z');     // 9-38
    const QString purpose = QStringLiteral("D").repeated(9) + QLatin1Char('Y');  // 50-59
    const QString line = QStringLiteral("ENT|007|") + hist + QStringLiteral("|R|1.02.03|") + purpose
                         + QStringLiteral("TAIL");
    ASSERT_EQ(line.indexOf(QLatin1Char('R')), 39);
    const QStringList file{QStringLiteral("*"), QStringLiteral("O_Especie"), QStringLiteral("001 DINHEIRO"),
                           QStringLiteral("*"), QStringLiteral("X_CHI"), line,
                           QStringLiteral("SAI 010 VENDA                          P 2.01.01 X"),
                           QStringLiteral("*"), QStringLiteral("X_CHI_Cfop"), QStringLiteral("SAI|010|5.405TAIL"),
                           QStringLiteral("*")};
    kx::cash::ImportaHistoricos importa(dm->DB_Main, dm->Tran_Main, Company, User);
    QList<int> progress;
    EXPECT_EQ(importa.importaHistoricos(file, false, [&](int p) { progress << p; }), 2);
    EXPECT_EQ(importa.importaCfop(file, false), 1);
    dm->Tran_Main->commitRetaining();

    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select COD_LOTE, COD_HIST, HISTORICO, RP, COD_CONTA, DESCRICAO, COD_USUARIO from X_CHI "
                            "where COD_EMP = :e and COD_HIST = '007'"));
    q.setParam(QStringLiteral("e"), Company);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ENT"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("007"));
    EXPECT_EQ(q.value(2).toString(), hist);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("R"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("1.02.03"));
    EXPECT_EQ(q.value(5).toString(), purpose);
    EXPECT_EQ(q.value(6).toInt(), User);
    q.close();
    EXPECT_EQ(scalar(QStringLiteral("select CFOP from X_CHI_CFOP where COD_EMP = :p0 and COD_LOTE = 'SAI' and COD_HIST = '010'"),
                     {Company})
                  .toString(),
              QStringLiteral("5.405"));
    // The bar moves with the lines read outside the section, up to the whole file.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.first(), 100 / file.size());
}

// Emptying before an import touches only the company imported for, and a
// refused line leaves the tables as they were.
TEST_F(CashRegistersTest, ImportEmptiesOnlyItsOwnCompany)
{
    description(Company, QStringLiteral("NNN"), QStringLiteral("001"));
    description(Condo, QStringLiteral("NNN"), QStringLiteral("001"));
    cfop(Company, QStringLiteral("ENT"), QStringLiteral("001"), QStringLiteral("1.102"));
    cfop(Condo, QStringLiteral("ENT"), QStringLiteral("001"), QStringLiteral("1.102"));
    kx::cash::ImportaHistoricos importa(dm->DB_Main, dm->Tran_Main, Company, User);
    EXPECT_TRUE(importa.temHistoricos());
    EXPECT_TRUE(importa.temCfop());
    const QStringList repeated{QStringLiteral("X_CHI"), QStringLiteral("NNN 005 A"), QStringLiteral("NNN 005 B")};
    EXPECT_THROW(importa.importaHistoricos(repeated, true), DbError);
    EXPECT_TRUE(importa.temHistoricos());
    EXPECT_TRUE(importa.temCfop());

    const QStringList file{QStringLiteral("X_CHI"), QStringLiteral("NNN 005 A"), QStringLiteral("*"),
                           QStringLiteral("X_CHI_Cfop"), QStringLiteral("ENT 005 1.556")};
    EXPECT_EQ(importa.importaHistoricos(file, true), 1);
    EXPECT_FALSE(importa.temCfop());
    EXPECT_EQ(importa.importaCfop(file, true), 1);
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI where COD_EMP = :p0 and COD_HIST = '005'"), {Company}), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI where COD_EMP = :p0"), {Company}), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI where COD_EMP = :p0"), {Condo}), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI_CFOP where COD_EMP = :p0"), {Condo}), 1);
}

// Two desks importing the standard rows at once: the second is told another
// desk is at it, whether that desk has committed or not, and adds nothing.
TEST_F(CashRegistersTest, TwoDesksImportingTheStandardRowsAtOnce)
{
    if (!throughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    const QStringList file{QStringLiteral("X_CHI"), QStringLiteral("NNN 005 A"), QStringLiteral("ENT 006 B"),
                           QStringLiteral("*"), QStringLiteral("X_CHI_Cfop"), QStringLiteral("ENT 006 1.556")};
    auto other = deskModule(*server, db.path());
    kx::cash::ImportaHistoricos theirs(other->DB_Main, other->Tran_Main, Company, User);
    ASSERT_EQ(theirs.importaHistoricos(file, false), 2);
    ASSERT_EQ(theirs.importaCfop(file, false), 1);
    kx::cash::ImportaHistoricos mine(dm->DB_Main, dm->Tran_Main, Company, User);
    const std::function<void()> imports[] = {[&] { mine.importaHistoricos(file, false); },
                                             [&] { mine.importaCfop(file, false); }};
    for (const char *when : {"uncommitted", "committed"}) {
        for (const auto &import : imports) {
            try {
                import();
                ADD_FAILURE() << "imported twice, " << when;
            } catch (const DbError &e) {
                EXPECT_EQ(e.message(), kx::cash::MsgImportacaoEmOutraEstacao) << when << ": " << e.message().toStdString();
            }
        }
        other->Tran_Main->commitRetaining();
    }
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI where COD_EMP = :p0"), {Company}), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI_CFOP where COD_EMP = :p0"), {Company}), 1);
}

// A search text goes in as a value: quotes and wildcards find only themselves.
TEST_F(CashRegistersTest, SearchesTakeTheTextAsAValue)
{
    account(Company, QStringLiteral("1.01.01"), QStringLiteral("VENDA D'AGUA 100%"), QStringLiteral("0012"), 1);
    account(Company, QStringLiteral("1.01.02"), QStringLiteral("VENDA DE GELO"), QStringLiteral("0120"), 2);
    const struct
    {
        const char *typed;
        int found;
    } cases[] = {{"d'agua", 1}, {"agua 100%", 1}, {"%", 1}, {"venda", 2}, {"12", 2}, {"012", 2}, {"0120", 1}, {"_", 0}};
    for (const auto &c : cases) {
        kx::data::reabre(dm->XS_CAP, kx::cash::buscaPlanoCaixa(Company, QString::fromLatin1(c.typed)));
        EXPECT_EQ(dm->XS_CAP->recordCount(), c.found) << c.typed;
    }
    description(Company, QStringLiteral("NNN"), QStringLiteral("001"), QStringLiteral("PAGTO O'BRIEN"));
    description(Company, QStringLiteral("NNN"), QStringLiteral("002"), QStringLiteral("VENDA"));
    const struct
    {
        const char *typed;
        int found;
    } searches[] = {{"o'brien", 1}, {"1", 1}, {"002", 1}, {"3", 0}, {"%", 0}};
    for (const auto &c : searches) {
        kx::data::reabre(dm->XS_CHI, kx::cash::pesquisaHistoricos(Company, QString::fromLatin1(c.typed)));
        EXPECT_EQ(dm->XS_CHI->recordCount(), c.found) << c.typed;
    }
}

// Two desks numbering the same chart: the second waits for the first's
// commit and then sees its code.
TEST_F(CashRegistersTest, ReducedCodeNumberingIsHeldBetweenDesks)
{
    if (!throughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    openCompany(Company);
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    account(Company, QStringLiteral("1.01.01"), QStringLiteral("VENDAS"), QStringLiteral("0001"), 1);
    auto other = deskModule(*server, db.path());
    kx::cash::tomaNumeracaoPlano(other->DB_Main, other->Tran_Main, Company);
    try {
        kx::cash::tomaNumeracaoPlano(dm->DB_Main, dm->Tran_Main, Company);
        ADD_FAILURE() << "a numeração do plano foi tomada por duas mesas";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    Query insert(other->DB_Main, other->Tran_Main);
    insert.setSql(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, REDUZ, ID_CAP) values (7, '1.01.02', :r, 2)"));
    insert.setParam(QStringLiteral("r"), other->nextCashReducedCode(Company));
    insert.exec();
    other->Tran_Main->commitRetaining();
    kx::cash::tomaNumeracaoPlano(dm->DB_Main, dm->Tran_Main, Company);
    EXPECT_EQ(dm->nextCashReducedCode(Company), QStringLiteral("0003"));
    dm->Tran_Main->commitRetaining();
}

// --- chart form -------------------------------------------------------------

TEST_F(CashRegistersTest, ChartFormSavesGroupsWithoutReducedCodeAndColoursTheLevels)
{
    account(Company, QStringLiteral("1.  .  "), QStringLiteral("RECEITAS"), QStringLiteral("    "), 1);
    account(Company, QStringLiteral("1.01.  "), QStringLiteral("VENDAS"), QStringLiteral("    "), 2);
    account(Company, QStringLiteral("1.01.01"), QStringLiteral("A VISTA"), QStringLiteral("0003"), 3);
    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TXF_PlanoConta>(0, [&](TXF_PlanoConta *f) {
        Dataset *cap = dm->XS_CAP;
        ASSERT_EQ(cap->recordCount(), 3);
        EXPECT_EQ(f->corDaLinha(0), QColor(Qt::blue));
        EXPECT_EQ(f->corDaLinha(1), QColor(Qt::red));
        EXPECT_EQ(f->corDaLinha(2), QColor(Qt::black));

        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        EXPECT_FALSE(f->btnNov->isEnabled());
        EXPECT_EQ(cap->value(QStringLiteral("REDUZ")).toString(), QStringLiteral("0004"));
        cap->setValue(QStringLiteral("COD_CONTA"), QStringLiteral("2.01.  "));
        cap->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("DESPESAS"));
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        EXPECT_TRUE(f->btnNov->isEnabled());
    });
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select REDUZ from X_CAP where COD_EMP = :p0 and COD_CONTA = '2.01.  '"), {Company})
                  .toString(),
              QStringLiteral("    "));
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from X_CAP where COD_EMP = :p0 and COD_CONTA = '2.01.  '"),
                     {Company})
                  .toInt(),
              User);
}

// While no account has a reduced code a new one gets none; once one has,
// the next gets the highest plus one.
TEST_F(CashRegistersTest, ChartFormProposesReducedCodesOnlyAfterTheFirst)
{
    account(Company, QStringLiteral("1.01.01"), QStringLiteral("A VISTA"), QString(), 1);
    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TXF_PlanoConta>(0, [&](TXF_PlanoConta *f) {
        Dataset *cap = dm->XS_CAP;
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_TRUE(cap->value(QStringLiteral("REDUZ")).toString().trimmed().isEmpty());
        cap->setValue(QStringLiteral("COD_CONTA"), QStringLiteral("1.01.02"));
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        ASSERT_TRUE(cap->locate(QStringLiteral("COD_CONTA"), QStringLiteral("1.01.01")));
        QTest::mouseClick(f->btnEdi, Qt::LeftButton);
        cap->setValue(QStringLiteral("REDUZ"), QStringLiteral("0007"));
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_EQ(cap->value(QStringLiteral("REDUZ")).toString(), QStringLiteral("0008"));
        cap->setValue(QStringLiteral("COD_CONTA"), QStringLiteral("1.01.03"));
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
    });
    onlyCommitted();
    EXPECT_TRUE(scalar(QStringLiteral("select REDUZ from X_CAP where COD_EMP = :p0 and COD_CONTA = '1.01.02'"), {Company})
                    .toString()
                    .trimmed()
                    .isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select REDUZ from X_CAP where COD_EMP = :p0 and COD_CONTA = '1.01.03'"), {Company})
                  .toString(),
              QStringLiteral("0008"));
}

// Links: an edit without a new choice keeps the stored ones; a link chosen
// for one account isn't written into the next new one; a search finds the
// working company's accounts and takes only one of the highest grade.
TEST_F(CashRegistersTest, ChartFormLinks)
{
    account(Company, QStringLiteral("1.01.01"), QStringLiteral("A VISTA"), QStringLiteral("0001"), 1,
            QStringLiteral("1.1.01"), QStringLiteral("CAIXA GERAL"));
    bookAccount(Company, QStringLiteral("1.1"), QStringLiteral("CIRCULANTE"), 2);
    bookAccount(Company, QStringLiteral("1.1.02"), QStringLiteral("BANCOS"), 3);
    bookAccount(Company, QStringLiteral("2.1.05"), QStringLiteral("FORNECEDORES"), 3);
    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TXF_PlanoConta>(0, [&](TXF_PlanoConta *f) {
        Dataset *cap = dm->XS_CAP;
        ASSERT_TRUE(cap->locate(QStringLiteral("COD_CONTA"), QStringLiteral("1.01.01")));
        QTest::mouseClick(f->btnEdi, Qt::LeftButton);
        EXPECT_EQ(f->lblTituloV->text(), QStringLiteral("CAIXA GERAL"));
        cap->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("VENDAS A VISTA"));
        // At term: a search by title, the chooser left on a grade-3 account.
        chooser(QStringLiteral("2.1.05"));
        leave(f->edtContaP, QStringLiteral("fornec"));
        EXPECT_EQ(f->lblTituloP->text(), QStringLiteral("FORNECEDORES"));
        QTest::mouseClick(f->btnSal, Qt::LeftButton);

        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_EQ(f->lblTituloV->text(), QStringLiteral("..."));
        cap->setValue(QStringLiteral("COD_CONTA"), QStringLiteral("1.01.02"));
        // A group chosen is refused with its message; the link stays empty.
        chooser(QStringLiteral("1.1"));
        dialogs.answer(Button::Ok).answer(Button::Ok);
        leave(f->edtContaV, QStringLiteral("circ"));
        EXPECT_EQ(texts(dialogs), (QStringList{kx::data::MsgNadaEncontrado, TXF_PlanoConta::MsgGrauMaior}));
        EXPECT_EQ(f->lblTituloV->text(), QStringLiteral("..."));
        f->edtContaV->clear();
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
    });
    onlyCommitted();
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select CONTAV_IMP, TITULOV_IMP, CONTAP_IMP, TITULOP_IMP, DESCRICAO from X_CAP "
                            "where COD_EMP = 7 order by COD_CONTA"));
    q.open();
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("1.1.01"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("CAIXA GERAL"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("2.1.05"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("FORNECEDORES"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("VENDAS A VISTA"));
    q.next();
    ASSERT_FALSE(q.eof());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(q.value(i).toString().isEmpty()) << i;
}

// Without a bookkeeping chart the grade is 5: a search warns, the chooser
// shows no account and the grade message follows.
TEST_F(CashRegistersTest, ChartFormLinkSearchWithoutBookkeepingChart)
{
    kx::test::ScriptedDialogs dialogs;
    QList<int> shown;
    dialogs.mostra<TXF_PlanoConta>(0, [&](TXF_PlanoConta *f) {
        EXPECT_EQ(f->nGrauMax, 5);
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        chooser(QString(), &shown);
        dialogs.answer(Button::Ok).answer(Button::Ok);
        leave(f->edtContaV, QStringLiteral("caixa"));
        f->edtContaV->clear();
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
    EXPECT_EQ(texts(dialogs), (QStringList{kx::data::MsgNadaEncontrado, TXF_PlanoConta::MsgGrauMaior}));
    EXPECT_EQ(shown, QList<int>{0});
}

// In office mode the chart saved and listed is the office's, while the links
// are searched in the working company's bookkeeping chart.
TEST_F(CashRegistersTest, ChartFormInOfficeMode)
{
    account(Company, QStringLiteral("1.01.01"), QStringLiteral("DA EMPRESA"), QStringLiteral("0001"), 1);
    account(Office, QStringLiteral("1.01.01"), QStringLiteral("DO ESCRITORIO"), QStringLiteral("0005"), 2);
    bookAccount(Company, QStringLiteral("1.1.02"), QStringLiteral("BANCOS"), 3);
    bookAccount(Office, QStringLiteral("1.1.02"), QStringLiteral("BANCOS DO ESCRITORIO"), 3);
    TXF_CAIXA caixa;
    caixa.state.officeMode = 1;
    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TXF_PlanoConta>(0, [&](TXF_PlanoConta *f) {
        Dataset *cap = dm->XS_CAP;
        ASSERT_EQ(cap->recordCount(), 1);
        EXPECT_EQ(cap->value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("DO ESCRITORIO"));
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_EQ(cap->value(QStringLiteral("REDUZ")).toString(), QStringLiteral("0006"));
        cap->setValue(QStringLiteral("COD_CONTA"), QStringLiteral("1.01.02"));
        chooser(QString());
        leave(f->edtContaV, QStringLiteral("bancos"));
        EXPECT_EQ(f->lblTituloV->text(), QStringLiteral("BANCOS"));
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
    });
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select REDUZ from X_CAP where COD_EMP = :p0 and COD_CONTA = '1.01.02'"), {Office})
                  .toString(),
              QStringLiteral("0006"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CAP where COD_EMP = :p0"), {Company}), 1);
}

// The chooser takes only complete accounts; Enter on a group warns and stays.
TEST_F(CashRegistersTest, ChartChooserTakesOnlyCompleteAccounts)
{
    account(Company, QStringLiteral("1.01.  "), QStringLiteral("VENDAS"), QStringLiteral("    "), 1);
    account(Company, QStringLiteral("1.01.01"), QStringLiteral("A VISTA"), QStringLiteral("0001"), 2);
    kx::data::reabre(dm->XS_CAP, kx::cash::planoCaixa(Company));
    kx::test::ScriptedDialogs dialogs;
    bool closedOnGroup = true;
    dialogs.mostra<TXF_PlanoConta>(1, [&](TXF_PlanoConta *f) {
        dm->XS_CAP->first();
        f->DBGrid1->setFocus();
        dialogs.answer(Button::Ok);
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        closedOnGroup = !f->isVisible();
        dm->XS_CAP->next();
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_FALSE(closedOnGroup);
    EXPECT_EQ(texts(dialogs), QStringList{TXF_PlanoConta::MsgContaCompleta});
    EXPECT_EQ(dm->XS_CAP->value(QStringLiteral("COD_CONTA")).toString(), QStringLiteral("1.01.01"));
}

// An account that cash entries name is not deleted; an unused one is.
TEST_F(CashRegistersTest, ChartFormRefusesToDeleteAnAccountInUse)
{
    account(Company, QStringLiteral("1.01.01"), QStringLiteral("A VISTA"), QStringLiteral("0001"), 1);
    account(Company, QStringLiteral("1.01.02"), QStringLiteral("A PRAZO"), QStringLiteral("0002"), 2);
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, ID_CAP, COD_CONTA, COD_TIPO_LAN, VALOR) "
                        "values (1, 7, 1, '1.01.01', 'R', 10)"));
    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TXF_PlanoConta>(0, [&](TXF_PlanoConta *f) {
        Dataset *cap = dm->XS_CAP;
        dialogs.answer(Button::Yes).answer(Button::Ok);
        QTest::mouseClick(f->btnExc, Qt::LeftButton);
        ASSERT_TRUE(cap->locate(QStringLiteral("COD_CONTA"), QStringLiteral("1.01.02")));
        dialogs.answer(Button::Yes);
        QTest::mouseClick(f->btnExc, Qt::LeftButton);
    });
    EXPECT_TRUE(texts(dialogs).contains(kx::cash::MsgContaComMovimento));
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CAP where COD_EMP = 7 and COD_CONTA = '1.01.01'")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CAP where COD_EMP = 7 and COD_CONTA = '1.01.02'")), 0);
}

// Another desk saved the reduced code this desk was offered: the save draws
// the next one instead of repeating it.
TEST_F(CashRegistersTest, ChartFormDrawsTheReducedCodeAgainWhenAnotherDeskTookIt)
{
    if (!throughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    openCompany(Company);
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    account(Company, QStringLiteral("1.01.01"), QStringLiteral("A VISTA"), QStringLiteral("0001"), 1);
    auto other = deskModule(*server, db.path());
    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TXF_PlanoConta>(0, [&](TXF_PlanoConta *f) {
        Dataset *cap = dm->XS_CAP;
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        ASSERT_EQ(cap->value(QStringLiteral("REDUZ")).toString(), QStringLiteral("0002"));
        cap->setValue(QStringLiteral("COD_CONTA"), QStringLiteral("1.01.03"));
        Query q(other->DB_Main, other->Tran_Main);
        q.setSql(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, REDUZ, ID_CAP) values (7, '1.01.02', '0002', 9)"));
        q.exec();
        other->Tran_Main->commitRetaining();
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
    });
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select REDUZ from X_CAP where COD_EMP = 7 and COD_CONTA = '1.01.03'")).toString(),
              QStringLiteral("0003"));
}

// --- descriptions form ------------------------------------------------------

// The code offered by New: "001" on an empty page, the last plus one, three
// blanks after a code that is not a number.
TEST_F(CashRegistersTest, DescriptionsFormProposesTheNextCode)
{
    const struct
    {
        const char *last;
        const char *proposed;
    } cases[] = {{nullptr, "001"}, {"009", "010"}, {"ABC", "   "}};
    for (const auto &c : cases) {
        exec(QStringLiteral("delete from X_CHI"));
        if (c.last) {
            description(Company, QStringLiteral("NNN"), QStringLiteral("001"));
            description(Company, QStringLiteral("NNN"), QString::fromLatin1(c.last));
        }
        kx::test::ScriptedDialogs dialogs;
        QString proposed;
        dialogs.mostra<TXF_Historico>(0, [&](TXF_Historico *f) {
            QApplication::processEvents();
            QTest::mouseClick(f->btnNov, Qt::LeftButton);
            proposed = dm->XS_CHI->value(QStringLiteral("COD_HIST")).toString();
            EXPECT_EQ(dm->XS_CHI->value(QStringLiteral("COD_LOTE")).toString(), QStringLiteral("NNN"));
            EXPECT_EQ(dm->XS_CHI->value(QStringLiteral("RP")).toString(), QStringLiteral("P"));
            EXPECT_EQ(f->PageControl1->currentIndex(), TXF_Historico::TabCadastro);
            QTest::mouseClick(f->btnCancelar, Qt::LeftButton);
        }, c.last ? QList<Button>{} : QList<Button>{Button::No});
        EXPECT_EQ(proposed, QString::fromLatin1(c.proposed)) << (c.last ? c.last : "vazio");
    }
}

// A description started on "IMP. SAIDAS" is of batch "SAI", saved with the
// complete account current in the chart, and listed on that page.
TEST_F(CashRegistersTest, DescriptionsFormSavesInTheBatchOfItsPage)
{
    description(Company, QStringLiteral("SAI"), QStringLiteral("001"));
    cfop(Company, QStringLiteral("SAI"), QStringLiteral("001"), QStringLiteral("5.102"));
    account(Company, QStringLiteral("1.01.01"), QStringLiteral("VENDAS"), QStringLiteral("0001"), 1);
    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TXF_Historico>(2, [&](TXF_Historico *f) {
            QApplication::processEvents();
        EXPECT_EQ(f->PageControl1->currentIndex(), 2);
        EXPECT_EQ(dm->XS_CHI_Cfop->recordCount(), 1);
        ASSERT_TRUE(dm->XS_CAP->locate(QStringLiteral("COD_CONTA"), QStringLiteral("1.01.01")));
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_EQ(dm->XS_CHI->value(QStringLiteral("COD_HIST")).toString(), QStringLiteral("002"));
        EXPECT_EQ(f->lblConta->text(), QStringLiteral("1.01.01 / VENDAS"));
        dm->XS_CHI->setValue(QStringLiteral("HISTORICO"), QStringLiteral("VENDA A PRAZO"));
        QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 2);
        EXPECT_TRUE(f->btnNov->isEnabled());
        EXPECT_TRUE(dm->XS_CHI->locate(QStringLiteral("COD_HIST"), QStringLiteral("002")));
    });
    // Tag 2: the list stays open for the caller.
    EXPECT_TRUE(dm->XS_CHI->isOpen());
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select COD_CONTA from X_CHI where COD_EMP = 7 and COD_LOTE = 'SAI' and COD_HIST = '002'"))
                  .toString(),
              QStringLiteral("1.01.01"));
}

// Deleting an "ENT" description deletes its own CFOP rows; "NNN" and "SER"
// descriptions go alone; one named by the map of a batch without its own
// map grid is refused.
TEST_F(CashRegistersTest, DescriptionsFormDeletes)
{
    description(Company, QStringLiteral("ENT"), QStringLiteral("001"));
    description(Company, QStringLiteral("SAI"), QStringLiteral("001"));
    description(Company, QStringLiteral("NNN"), QStringLiteral("001"));
    description(Company, QStringLiteral("SER"), QStringLiteral("001"));
    description(Company, QStringLiteral("SER"), QStringLiteral("002"));
    cfop(Company, QStringLiteral("ENT"), QStringLiteral("001"), QStringLiteral("1.102"));
    cfop(Company, QStringLiteral("ENT"), QStringLiteral("001"), QStringLiteral("2.102"));
    cfop(Company, QStringLiteral("SAI"), QStringLiteral("001"), QStringLiteral("5.102"));
    cfop(Company, QStringLiteral("SER"), QStringLiteral("002"), QStringLiteral("5.933"));
    cfop(Condo, QStringLiteral("ENT"), QStringLiteral("001"), QStringLiteral("1.102"));
    const auto deleteOn = [&](int page, const QString &hist, QList<Button> answers) {
        kx::test::ScriptedDialogs dialogs;
        dialogs.mostra<TXF_Historico>(page, [&](TXF_Historico *f) {
            QApplication::processEvents();
            ASSERT_TRUE(dm->XS_CHI->locate(QStringLiteral("COD_HIST"), hist));
            for (Button b : answers)
                dialogs.answer(b);
            QTest::mouseClick(f->btnExc, Qt::LeftButton);
        });
        return texts(dialogs);
    };
    deleteOn(1, QStringLiteral("001"), {Button::Yes});
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI where COD_EMP = 7 and COD_LOTE = 'ENT'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI_CFOP where COD_EMP = 7 and COD_LOTE = 'ENT'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI_CFOP where COD_EMP = 7 and COD_LOTE = 'SAI'")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI_CFOP where COD_EMP = 8")), 1);

    openCompany(Company);
    deleteOn(0, QStringLiteral("001"), {Button::Yes});
    deleteOn(3, QStringLiteral("001"), {Button::Yes});
    EXPECT_TRUE(deleteOn(3, QStringLiteral("002"), {Button::Yes, Button::Ok}).contains(kx::cash::MsgHistoricoNoMapa));
    onlyCommitted();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI where COD_EMP = 7")), 2); // SAI 001, SER 002
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI_CFOP where COD_EMP = 7")), 2);
}

// A company with nothing: opening asks once, adds the standard rows of
// every batch and closes.
TEST_F(CashRegistersTest, DescriptionsFormImportsEveryBatchForAnEmptyCompany)
{
    description(Condo, QStringLiteral("NNN"), QStringLiteral("001"));
    kx::test::ScriptedDialogs dialogs;
    bool closedByImport = false;
    dialogs.form(QStringLiteral("TXF_Historico"), [&](QDialog *d) {
        for (int i = 0; i < 500 && d->isVisible(); ++i)
            QTest::qWait(10);
        closedByImport = !d->isVisible();
    });
    dialogs.answer(Button::Yes);
    TXF_Historico f;
    f.setTag(0);
    f.showModal();
    EXPECT_TRUE(closedByImport);
    EXPECT_EQ(texts(dialogs), QStringList{kx::cash::MsgImportaHistoricos});
    onlyCommitted();
    for (const QString &lote : kx::cash::lotesHistorico())
        EXPECT_GT(count(QStringLiteral("select count(*) from X_CHI where COD_EMP = 7 and COD_LOTE = :p0"), {lote}), 0)
            << lote.toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CHI where COD_EMP = 8")), 1);
}

// Another desk saved the code this desk was offered: the save takes the next free one.
TEST_F(CashRegistersTest, DescriptionsFormTakesTheNextCodeWhenAnotherDeskSavedIt)
{
    if (!throughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    openCompany(Company);
    openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
    description(Company, QStringLiteral("NNN"), QStringLiteral("001"));
    auto other = deskModule(*server, db.path());
    kx::test::ScriptedDialogs dialogs;
    dialogs.mostra<TXF_Historico>(0, [&](TXF_Historico *f) {
            QApplication::processEvents();
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        ASSERT_EQ(dm->XS_CHI->value(QStringLiteral("COD_HIST")).toString(), QStringLiteral("002"));
        Query q(other->DB_Main, other->Tran_Main);
        q.setSql(QStringLiteral("insert into X_CHI (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, RP) "
                                "values (7, 'NNN', '002', 'OUTRA MESA', 'R')"));
        q.exec();
        other->Tran_Main->commitRetaining();
        dm->XS_CHI->setValue(QStringLiteral("HISTORICO"), QStringLiteral("ESTA MESA"));
        QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    });
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO from X_CHI where COD_EMP = 7 and COD_HIST = '002'")).toString(),
              QStringLiteral("OUTRA MESA"));
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO from X_CHI where COD_EMP = 7 and COD_HIST = '003'")).toString(),
              QStringLiteral("ESTA MESA"));
}

// --- kinds of receipt ---------------------------------------------------------

// One list for every working company; closing posts the row being typed and commits.
TEST_F(CashRegistersTest, KindsOfReceiptAreOfficeWideAndKeptOnClosing)
{
    exec(QStringLiteral("insert into O_ESPECIE (COD_ESPECIE, DESCRICAO) values (2, 'CHEQUE')"));
    exec(QStringLiteral("insert into O_ESPECIE (COD_ESPECIE, DESCRICAO) values (1, 'DINHEIRO')"));
    for (int company : {Company, Condo}) {
        openCompany(company);
        dm->OS_Especie->close();
        kx::test::ScriptedDialogs dialogs;
        QStringList listed;
        dialogs.mostra<TOF_Especie>(0, [&](TOF_Especie *f) {
            Dataset *k = dm->OS_Especie;
            for (k->first(); !k->eof(); k->next())
                listed << k->value(QStringLiteral("DESCRICAO")).toString();
            if (company == Condo) {
                k->append();
                k->setValue(QStringLiteral("COD_ESPECIE"), 3);
                k->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("DEPOSITO"));
                EXPECT_EQ(f->nbInsert->toolTip(), QStringLiteral("Novo Registro"));
            }
        });
        EXPECT_EQ(listed, (QStringList{QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE")}));
    }
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from O_ESPECIE where COD_ESPECIE = 3")).toString(),
              QStringLiteral("DEPOSITO"));
}

// The cash form's tables panel opens the three registers as registers (Tag 0).
TEST_F(CashRegistersTest, CashFormTablesPanelOpensTheRegisters)
{
    kx::cash::registraCaixa();
    const QList<QPair<QString, QString>> buttons{{QStringLiteral("Plano de Contas"), QStringLiteral("TXF_PlanoConta")},
                                                 {QStringLiteral("Histórico"), QStringLiteral("TXF_Historico")},
                                                 {QStringLiteral("Espécie"), QStringLiteral("TOF_Especie")}};
    QStringList opened;
    for (const auto &[caption, key] : buttons) {
        EXPECT_TRUE(kx::ui::ModuleRegistry::registrado(key)) << key.toStdString();
        kx::ui::ModuleRegistry::registra(key, [&opened, key](QWidget *, int tag) {
            opened << key + QLatin1Char('/') + QString::number(tag);
        });
    }
    TXF_CAIXA caixa;
    for (const auto &[caption, key] : buttons) {
        QPushButton *button = nullptr;
        for (QPushButton *b : caixa.PNTab->findChildren<QPushButton *>())
            if (b->text() == caption)
                button = b;
        ASSERT_NE(button, nullptr) << caption.toStdString();
        button->click();
    }
    EXPECT_EQ(opened, (QStringList{QStringLiteral("TXF_PlanoConta/0"), QStringLiteral("TXF_Historico/0"),
                                   QStringLiteral("TOF_Especie/0")}));
}
