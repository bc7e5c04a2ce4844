#include "bookkeeping/closing/CU_NExp.h"
#include "bookkeeping/closing/ExplanatoryNotes.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/bookkeeping/bk_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace kx::bookkeeping;

namespace {

NotesCompany bakery(double capital)
{
    NotesCompany c;
    c.name = QStringLiteral("PADARIA LTDA ");
    c.nature = QStringLiteral("Sociedade Empresária Limitada");
    c.street = QStringLiteral("RUA DAS FLORES");
    c.number = QStringLiteral("100");
    c.complement = QStringLiteral("SALA 2");
    c.district = QStringLiteral("CENTRO");
    c.city = QStringLiteral("VITORIA");
    c.state = QStringLiteral("ES");
    c.zip = QStringLiteral("29000-000");
    c.cnpj = QStringLiteral("11.222.333/0001-81");
    c.activity = QStringLiteral("Fabricação de produtos de panificação");
    c.founded = QDate(2010, 3, 5);
    c.registry = QStringLiteral("32201234567");
    c.registryDate = QDate(2010, 3, 1);
    c.capital = capital;
    c.partners = {{QStringLiteral("JOAO DA SILVA"), 60}, {QStringLiteral("MARIA SOUZA"), 40}};
    return c;
}

} // namespace

TEST(ExplanatoryNotes, CapitalSharedByTwoPartnersGivesThreeLinesOfNoteTwo)
{
    const QStringList notes = proposedNotes(bakery(10000));
    ASSERT_EQ(notes.size(), 5);
    const QStringList two = notes[1].split(QLatin1Char('\n'));
    ASSERT_EQ(two.size(), 3);
    EXPECT_TRUE(two[0].startsWith(QStringLiteral("A empresa iniciou as suas atividades no dia 05 de Março de 2010, "
                                                 "e o seu contrato social está devidamente registrado na Junta "
                                                 "Comercial do Estado do ES sob o nº 32201234567, em 01/03/2010 com "
                                                 "um capital social, totalmente integralizado, no valor de R$")));
    EXPECT_TRUE(two[0].endsWith(QStringLiteral("R$     10.000,00, dividido em 10000 quotas no valor de R$ 1,00 cada "
                                               "uma, assim distribuídas entre os sócios: ")));
    EXPECT_EQ(two[1], QStringLiteral("JOAO DA SILVA, ") + QStringLiteral("6.000,00").rightJustified(14)
                          + QStringLiteral("  (60%),"));
    EXPECT_EQ(two[2], QStringLiteral("MARIA SOUZA, ") + QStringLiteral("4.000,00").rightJustified(14)
                          + QStringLiteral("  (40%);"));
    EXPECT_EQ(notes[0], QStringLiteral("A empresa PADARIA LTDA, é de natureza jurídica Sociedade Empresária Limitada, "
                                       "estabelecida na RUA DAS FLORES, 100-SALA 2-CENTRO-VITORIA-ES-29000-000, "
                                       "CNPJ: 11.222.333/0001-81, dedica-se ao Fabricação de produtos de panificação;"));
}

TEST(ExplanatoryNotes, NoCapitalGivesTheBylawsWordingWithoutPartners)
{
    NotesCompany c = bakery(0);
    c.registry = QStringLiteral("1234");
    const QString two = proposedNotes(c)[1];
    EXPECT_FALSE(two.contains(QLatin1Char('\n')));
    EXPECT_EQ(two, QStringLiteral("A empresa iniciou as suas atividades no dia 05 de Março de 2010, e o seu estatuto "
                                  "social está devidamente registrado no Cartório do Estado do ES sob o nº 1234, em "
                                  "01/03/2010"));
}

TEST(ExplanatoryNotes, TaxRegimeTexts)
{
    const struct { const char *code; const char *text; } cases[] = {
        {"P", "Lucro Presumido"}, {"Y", "Simples Nacional"}, {"R", "Lucro Real"},
        {"M", "Microempreendedor Individual"}, {"C", "Sem Fins Lucrativos"}, {"N", "Nenhuma Tributação"},
        {"", "Nenhuma Tributação"}, {"S", "Nenhuma Tributação"}};
    for (const auto &c : cases)
        EXPECT_EQ(taxRegimeText(QString::fromLatin1(c.code)), QString::fromUtf8(c.text)) << c.code;
    NotesCompany company = bakery(0);
    company.taxRegime = QStringLiteral("N");
    EXPECT_EQ(proposedNotes(company)[3],
              QStringLiteral("Os impostos são pagos usando a forma de tributação como Nenhuma Tributação"));
}

TEST(ExplanatoryNotes, ANoteStopsAtItsFirstEmptyLineAndWrapsWithinThePage)
{
    const QString note = QStringLiteral("PRIMEIRO PARAGRAFO\nSEGUNDO\n\nDEPOIS DA LINHA VAZIA");
    EXPECT_EQ(noteLines(note), (QStringList{QStringLiteral("PRIMEIRO PARAGRAFO"), QStringLiteral("SEGUNDO")}));
    const QString longParagraph = QString(30, QLatin1Char('x')).append(QLatin1Char(' ')).repeated(5).trimmed();
    const QStringList wrapped = noteLines(longParagraph);
    ASSERT_EQ(wrapped.size(), 3);
    for (const QString &line : wrapped)
        EXPECT_LE(line.size(), NoteWidth);
    EXPECT_EQ(wrapped.join(QLatin1Char(' ')), longParagraph);
    EXPECT_EQ(ecdNotesText({note, QStringLiteral("  "), QStringLiteral("OUTRA")}),
              QStringLiteral("          PRIMEIRO PARAGRAFO\r\n          SEGUNDO\r\n          OUTRA\r\n"));
}

TEST(ExplanatoryNotes, ThePageHeadsWithItsNumberAndSignsBelowTheNotes)
{
    NotesPage page;
    page.firstPage = 7;
    page.period = notesPeriod(2015, QDate(2015, 6, 15));
    page.year = 2015;
    page.issued = QDate(2015, 6, 15);
    page.signers.city = QStringLiteral("VITORIA");
    page.signers.state = QStringLiteral("ES");
    page.signers.partners = {{QStringLiteral("JOAO DA SILVA"), QStringLiteral("SOCIO"), QStringLiteral("111"), {}, true},
                             {QStringLiteral("PEDRO"), QStringLiteral("SOCIO"), QStringLiteral("222"), {}, false}};
    page.signers.accountant = {QStringLiteral("ANA CONTADORA"), QStringLiteral("Contadora"), QStringLiteral("12345"),
                               QStringLiteral("ES"), QStringLiteral("444")};
    const QStringList notes = {QStringLiteral("NOTA UM\n\nFORA"), QString(), QStringLiteral("NOTA TRES")};
    for (bool digital : {false, true}) {
        page.digitalFile = digital;
        kx::print::TextPrintJob job;
        job.setLinesPerPage(88);
        job.setColumns(96);
        job.setFoldAccents(false);
        job.open();
        printNotes(job, notes, page);
        ASSERT_EQ(job.pageCount(), 1);
        EXPECT_EQ(job.lineText(1, 3), digital ? QString() : QString(76, QLatin1Char(' ')) + QStringLiteral("Pagina: 0007"));
        EXPECT_EQ(job.lineText(1, 5), QStringLiteral("          Notas explicativas da administração às demonstrações contábeis"));
        EXPECT_EQ(job.lineText(1, 6), QString(53, QLatin1Char(' ')) + QStringLiteral("em 15 de Junho de 2015 (Em reais)"));
        const QStringList expected = {
            QStringLiteral("          NOTA UM"), QString(), QStringLiteral("          NOTA TRES"), QString(),
            QString(30, QLatin1Char(' ')) + QStringLiteral("VITORIA - ES, 15 de Junho de 2015"), QString(), QString(),
            QString(), QString(30, QLatin1Char(' ')) + QString(40, QLatin1Char('-')),
            QString(35, QLatin1Char(' ')) + QStringLiteral("JOAO DA SILVA"),
            QString(35 + 22 - 13, QLatin1Char(' ')) + QStringLiteral("SOCIO"),
            QString(35, QLatin1Char(' ')) + QStringLiteral("CPF: 111"), QString(), QString(),
            QString(30, QLatin1Char(' ')) + QString(40, QLatin1Char('-')),
            QString(35, QLatin1Char(' ')) + QStringLiteral("ANA CONTADORA"),
            QString(30 + 22 - 13, QLatin1Char(' ')) + QStringLiteral("Contadora  N° CRC: 12345-ES"),
            QString(35, QLatin1Char(' ')) + QStringLiteral("CPF: 444")};
        for (int i = 0; i < expected.size(); ++i)
            // The printer setting decides whether "°" prints.
            EXPECT_EQ(kx::print::foldAccents(job.lineText(1, 8 + i)).toStdString(),
                      kx::print::foldAccents(expected[i]).toStdString())
                << 8 + i;
        EXPECT_EQ(job.lineText(1, 8 + int(expected.size())), QString());
    }
}

TEST(ExplanatoryNotes, NotesThatDoNotFitGoOnOnANewPage)
{
    NotesPage page;
    page.period = notesPeriod(2024, {});
    page.year = 2024;
    page.issued = QDate(2024, 12, 31);
    QStringList notes;
    for (int k = 0; k < NoteCount; ++k)
        notes << QStringList(6, QStringLiteral("LINHA DA NOTA %1").arg(k + 1)).join(QLatin1Char('\n'));
    kx::print::TextPrintJob job;
    job.setLinesPerPage(88);
    job.setColumns(96);
    job.open();
    printNotes(job, notes, page);
    EXPECT_EQ(job.pageCount(), 2);
    EXPECT_EQ(job.lineText(2, 3).trimmed(), QStringLiteral("LINHA DA NOTA 12"));
}

TEST(ExplanatoryNotes, ANoteLongerThanItsColumnIsRefusedByName)
{
    QStringList notes(NoteCount);
    notes[3] = QString(3000, QLatin1Char('a'));
    EXPECT_TRUE(notesTooLong(notes).isEmpty());
    notes[3] += QLatin1Char('b');
    EXPECT_TRUE(notesTooLong(notes).startsWith(QStringLiteral("A nota 4 tem 3001 caracteres")));
    // Line breaks are stored as CR LF and count twice.
    notes[3] = QString(2999, QLatin1Char('a')).insert(10, QLatin1Char('\n'));
    EXPECT_TRUE(notesTooLong(notes).startsWith(QStringLiteral("A nota 4 tem 3001 caracteres")));
}

TEST(ExplanatoryNotes, TheFirstPageCountsOnlyPositiveCounters)
{
    EXPECT_EQ(notesFirstPage(5, 2, 3), 10);
    EXPECT_EQ(notesFirstPage(QVariant(), -1, 4), 4);
    EXPECT_EQ(notesFirstPage(0, QVariant(), QVariant()), 0);
}

// The notes row of the period and the ECD text, in the company's rows.
class ExplanatoryNotesRowsTest : public BooksTest
{
protected:
    QVariant note(const char *column, const QDate &date)
    {
        // Column names come from the tests themselves.
        return scalar(QStringLiteral("select %1 from O_ACM_MES where COD_EMP = :p0 and DATAA = :p1")
                          .arg(QLatin1String(column)),
                      {Company, date.startOfDay()});
    }

    int rows() { return scalar(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = :p0"), {Company}).toInt(); }
};

TEST_F(ExplanatoryNotesRowsTest, AnEndOfActivitiesDatesThePeriodAndTheNewRow)
{
    const NotesPeriod p = notesPeriod(2015, QDate(2011, 6, 15));
    EXPECT_EQ(p.first, QDate(2015, 1, 1));
    EXPECT_EQ(p.last, QDate(2015, 6, 15));
    NotesRows notes(ledger);
    EXPECT_EQ(notes.load(p), QStringList(NoteCount));
    EXPECT_EQ(notes.rowDate(), QDate(2015, 6, 15));
    EXPECT_EQ(rows(), 1);
}

TEST_F(ExplanatoryNotesRowsTest, TheRowOfThePeriodsLastMonthIsLoadedAndSaved)
{
    // Other months' rows of the year are not the notes row.
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, NE1) values (:p0, '2024-03-31', 'MARCO')"), {Company});
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, NE2) values (:p0, '2024-12-31', :p1)"),
         {Company, QStringLiteral("GUARDADA\r\nEM DUAS LINHAS")});
    NotesRows notes(ledger);
    QStringList loaded = notes.load(notesPeriod(Year, {}));
    EXPECT_EQ(notes.rowDate(), QDate(2024, 12, 31));
    EXPECT_EQ(loaded[0], QString());
    EXPECT_EQ(loaded[1], QStringLiteral("GUARDADA\nEM DUAS LINHAS"));
    loaded[0] = QStringLiteral("NOVA\nNOTA");
    loaded[14] = QStringLiteral("ULTIMA");
    EXPECT_TRUE(notes.save(loaded).isEmpty());
    EXPECT_EQ(note("NE1", QDate(2024, 12, 31)).toString(), QStringLiteral("NOVA\r\nNOTA"));
    EXPECT_EQ(note("NE15", QDate(2024, 12, 31)).toString(), QStringLiteral("ULTIMA"));
    EXPECT_EQ(note("NE1", QDate(2024, 3, 31)).toString(), QStringLiteral("MARCO"));

    loaded[5] = QString(3001, QLatin1Char('x'));
    loaded[0] = QStringLiteral("NAO GRAVADA");
    EXPECT_TRUE(notes.save(loaded).startsWith(QStringLiteral("A nota 6 tem 3001 caracteres")));
    EXPECT_EQ(committed(QStringLiteral("select NE1 from O_ACM_MES where COD_EMP = :p0 and DATAA = '2024-12-31'"),
                        {Company}).toString(),
              QStringLiteral("NOVA\r\nNOTA"));
}

// Two desks open the notes of the same period: one row, whichever made it.
TEST_F(ExplanatoryNotesRowsTest, TwoDesksShareTheNotesRowOfThePeriod)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    auto other = otherDesk();
    const Ledger elsewhere{other->database.get(), other->transaction.get(), Company, Year};
    NotesRows here(ledger), there(elsewhere);
    here.load(notesPeriod(Year, {}));
    QStringList theirs = there.load(notesPeriod(Year, {}));
    EXPECT_EQ(here.rowDate(), there.rowDate());
    EXPECT_EQ(committed(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = :p0"), {Company}).toInt(), 1);
    theirs[0] = QStringLiteral("DA OUTRA MESA");
    EXPECT_TRUE(there.save(theirs).isEmpty());
    EXPECT_EQ(here.load(notesPeriod(Year, {}))[0], QStringLiteral("DA OUTRA MESA"));
}

// Two desks with the notes open: each save writes only the notes it changed,
// so neither loses the other's; a note both changed is refused to the
// second, with nothing of its save written.
TEST_F(ExplanatoryNotesRowsTest, TwoDesksSavingTheNotesKeepEachOthersNotes)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, NE1, NE2) values (:p0, '2024-12-31', 'UM', 'DOIS')"),
         {Company});
    db.transaction()->commitRetaining();
    auto other = otherDesk();
    const Ledger elsewhere{other->database.get(), other->transaction.get(), Company, Year};
    NotesRows here(ledger), there(elsewhere);
    QStringList mine = here.load(notesPeriod(Year, {}));
    QStringList theirs = there.load(notesPeriod(Year, {}));

    theirs[1] = QStringLiteral("DOIS DA OUTRA MESA");
    EXPECT_TRUE(there.save(theirs).isEmpty());
    mine[0] = QStringLiteral("UM DESTA MESA");
    EXPECT_TRUE(here.save(mine).isEmpty());
    const QString row = QStringLiteral("select NE1 || '/' || NE2 || '/' || coalesce(NE3, '') from O_ACM_MES "
                                       "where COD_EMP = :p0 and DATAA = '2024-12-31'");
    EXPECT_EQ(committed(row, {Company}).toString(), QStringLiteral("UM DESTA MESA/DOIS DA OUTRA MESA/"));

    // Both change note 2: the second save is refused whole.
    theirs = there.load(notesPeriod(Year, {}));
    mine = here.load(notesPeriod(Year, {}));
    theirs[1] = QStringLiteral("DOIS OUTRA VEZ");
    EXPECT_TRUE(there.save(theirs).isEmpty());
    mine[1] = QStringLiteral("DOIS DESTA MESA");
    mine[2] = QStringLiteral("TRES");
    EXPECT_TRUE(here.save(mine).contains(QStringLiteral("a nota 2 foi gravada em outra estação")));
    EXPECT_EQ(committed(row, {Company}).toString(), QStringLiteral("UM DESTA MESA/DOIS OUTRA VEZ/"));
    // Loaded again, this desk's save goes through.
    mine = here.load(notesPeriod(Year, {}));
    mine[2] = QStringLiteral("TRES");
    EXPECT_TRUE(here.save(mine).isEmpty());
    EXPECT_EQ(committed(row, {Company}).toString(), QStringLiteral("UM DESTA MESA/DOIS OUTRA VEZ/TRES"));
}

// The form: proposed notes, the ECD text stored once however often asked,
// a note too long refused at closing.
class NotesFormTest : public ExplanatoryNotesRowsTest
{
protected:
    void SetUp() override
    {
        ExplanatoryNotesRowsTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set CAPITAL = 10000, COD_TRIB = 'N', CIDADE = 'VITORIA', ESTADO = 'ES', "
                            "DIARIO_PF = 5, DR_PF = 2, BALANCO_PF = -1 where COD_EMP = :p0"),
             {Company});
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, PERC_CAPITAL, ASSINA) "
                            "values (:p0, 1, 'JOAO', 60, 'S')"),
             {Company});
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, PERC_CAPITAL, ASSINA) "
                            "values (:p0, 2, 'MARIA', 40, 'N')"),
             {Company});
        exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, NE1) values (:p0, '2024-12-31', 'COMO GUARDADA')"),
             {Company});
    }

    void open(TCF_NEXP &f)
    {
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
};

TEST_F(NotesFormTest, StoredNotesShowAsStoredAndBlankOnesAreProposed)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_NEXP f(ledger);
    open(f);
    EXPECT_EQ(f.Memo[0]->toPlainText(), QStringLiteral("COMO GUARDADA"));
    EXPECT_EQ(f.Memo[1]->toPlainText().split(QLatin1Char('\n')).size(), 3);
    EXPECT_TRUE(f.Memo[1]->toPlainText().endsWith(QStringLiteral("(40%);")));
    EXPECT_TRUE(f.Memo[3]->toPlainText().endsWith(QStringLiteral("Nenhuma Tributação")));
    EXPECT_TRUE(f.Memo[5]->toPlainText().isEmpty());
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("7"));
    EXPECT_EQ(f.edtData->value(), QStringLiteral("31/12/2024"));
    EXPECT_TRUE(f.pdfFolder().endsWith(QStringLiteral("00007/2024")));
}

TEST_F(NotesFormTest, GravarParaEcdTwiceStoresTheNotesOnce)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_NEXP f(ledger);
    open(f);
    for (int k = 1; k < NoteCount; ++k)
        f.Memo[size_t(k)]->clear();
    f.Memo[2]->setPlainText(QStringLiteral("TERCEIRA"));
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(committed(QStringLiteral("select NOTA_EXPLICATIVA from O_ACM_MES where COD_EMP = :p0 "
                                       "and DATAA = '2023-12-31'"),
                        {Company}).toString(),
              QStringLiteral("          COMO GUARDADA\r\n          TERCEIRA\r\n"));
    EXPECT_TRUE(f.isVisible()); // the form stays open
    // "&Fechar" still saves into the period's row.
    QTest::mouseClick(f.btnFec, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(committed(QStringLiteral("select NE3 from O_ACM_MES where COD_EMP = :p0 and DATAA = '2024-12-31'"),
                        {Company}).toString(),
              QStringLiteral("TERCEIRA"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(NotesFormTest, ANoteTooLongIsRefusedAndTheFormStaysOpen)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_NEXP f(ledger);
    open(f);
    f.Memo[7]->setPlainText(QString(3001, QLatin1Char('z')));
    dialogs.answer(kx::ui::Button::Ok);
    QTest::mouseClick(f.btnFec, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown().first().text.contains(QStringLiteral("A nota 8 tem 3001 caracteres")));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(committed(QStringLiteral("select NE2 from O_ACM_MES where COD_EMP = :p0 and DATAA = '2024-12-31'"),
                          {Company}).isNull());
}
