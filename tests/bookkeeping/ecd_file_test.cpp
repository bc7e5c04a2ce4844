#include "tests/bookkeeping/ecd_fixture.h"
#include "tests/support/TestPaths.h"

#include "bookkeeping/CU_SPED.h"
#include "bookkeeping/EcdBlocoJ.h"
#include "bookkeeping/EcdFile.h"
#include "common/DateRoutines.h"
#include "platform/ui/DataChoice.h"

#include <QAbstractButton>
#include <QProgressBar>
#include <QTextEdit>

using namespace kx::bookkeeping;

// The smallest whole book: no balances, entries or closing, form G, original,
// a company in no SCP.
TEST_F(EcdTest, GoldenFileOfTheSmallestBook)
{
    const QByteArray golden = readAll((kx::test::fixturesDir() + QStringLiteral("/bookkeeping/ECD_LV.G_2019.TXT")));
    ASSERT_FALSE(golden.isEmpty());
    const QStringList lines = write(EcdGeneration::Ecd2018, inputs());
    EXPECT_EQ(completed(), golden);
    EXPECT_EQ(lines.size(), 32);
    QByteArray withPlaceholders = golden;
    withPlaceholders.replace("|DI\xC1RIO GERAL|32|", "|DI\xC1RIO GERAL|#|").replace("LTDA|32|", "LTDA|#|");
    EXPECT_EQ(editorTxt(), withPlaceholders) << "Editor.txt keeps the placeholders";

    write(EcdGeneration::Ecd2018, inputs());
    EXPECT_EQ(completed(), golden) << "a second run, the same bytes";

    // A company that is the ostensive partner of an SCP adds 0035 and its 9900 line.
    EcdInputs scp = inputs();
    scp.ecdType = QStringLiteral("1");
    scp.scpId = QStringLiteral("22.333.444/0001-90");
    scp.scpName = QStringLiteral("SCP Nº 1");
    const QStringList with0035 = write(EcdGeneration::Ecd2018, scp);
    EXPECT_EQ(with0035.size(), 34);
    EXPECT_EQ(with0035.at(3), QStringLiteral("|0035|22333444000190|SCP N 1|"));
    EXPECT_EQ(record(with0035, QStringLiteral("0990")).at(1), QStringLiteral("5"));
    EXPECT_TRUE(with0035.contains(QStringLiteral("|9900|0035|1|")));
    EXPECT_EQ(with0035.last(), QStringLiteral("|9999|34|"));
    EXPECT_EQ(record(with0035, QStringLiteral("I030")).at(4), QStringLiteral("34"));
    EXPECT_EQ(record(with0035, QStringLiteral("J900")).at(5), QStringLiteral("34"));

    // Forms A and Z never write 0035.
    scp.bookForm = QStringLiteral("Z");
    const QStringList formZ = write(EcdGeneration::Ecd2018, scp);
    EXPECT_EQ(count(formZ, QStringLiteral("0035")), 0);
    EXPECT_EQ(record(formZ, QStringLiteral("0990")).at(1), QStringLiteral("4"));
}

TEST_F(EcdTest, Record0000ByGenerationAndEndYear)
{
    struct Case
    {
        const char *what;
        EcdGeneration g;
        const char *year;
        std::function<void(EcdInputs &)> change;
        const char *tail; // fields 11 on, joined by "|"
    };
    const auto none = [](EcdInputs &) {};
    const Case cases[] = {
        {"2018 layout", EcdGeneration::Ecd2018, "2018", none, "|0|1|0||0|0||N|N"},
        {"2019: three more", EcdGeneration::Ecd2018, "2019",
         [](EcdInputs &in) { in.referentialChart = ecdItemCode(QStringLiteral("10- Financeiras Lucro Presumido ")); },
         "|0|1|0||0|0||N|N|0|0|10"},
        {"special situation, substitute with hash", EcdGeneration::Ecd2018, "2018",
         [](EcdInputs &in) {
             in.specialSituation = QStringLiteral("3");
             in.purpose = QStringLiteral("1");
             in.hash = QStringLiteral("AB.CD-12");
         },
         "3|0|1|1|ABCD12|0|0||N|N"},
        {"original keeps the hash out", EcdGeneration::Ecd2018, "2018",
         [](EcdInputs &in) { in.hash = QStringLiteral("ABCD"); }, "|0|1|0||0|0||N|N"},
        {"SCP book without its id", EcdGeneration::Ecd2018, "2018", [](EcdInputs &in) { in.ecdType = QStringLiteral("2"); },
         "|0|1|0||0|2||N|N"},
        {"SCP book with its id", EcdGeneration::Ecd2018, "2018",
         [](EcdInputs &in) {
             in.ecdType = QStringLiteral("2");
             in.scpId = QStringLiteral(" 22.333.444/0001-90 ");
         },
         "|0|1|0||0|2|22333444000190|N|N"},
        {"2015 writer, 2015", EcdGeneration::Ecd2015, "2015", [](EcdInputs &in) { in.ecdType = QStringLiteral("2"); },
         "|0|1|0|||2|0|"},
        {"2015 writer, 2016", EcdGeneration::Ecd2015, "2016", [](EcdInputs &in) { in.ecdType = QStringLiteral("2"); },
         "|0|1|0|||2|0||N"},
        {"2015 writer, 2017", EcdGeneration::Ecd2015, "2017", [](EcdInputs &in) { in.ecdType = QStringLiteral("2"); },
         "|0|1|0||0|2||N|N"},
        {"2015 writer, 2014", EcdGeneration::Ecd2015, "2014", none, "|0|1|0|||0|0|"},
        {"2014 writer", EcdGeneration::Ecd2014, "2019",
         [](EcdInputs &in) {
             in.purpose = QStringLiteral("1");
             in.ecdType = QStringLiteral("1");
         },
         "|0|1|0|||0|0|"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EcdInputs in = inputs(QString::fromLatin1(c.year));
        c.change(in);
        const QStringList lines = write(c.g, in, book(QString::fromLatin1(c.year)));
        const QStringList f = record(lines, QStringLiteral("0000"));
        ASSERT_GE(f.size(), 13);
        EXPECT_EQ(f.mid(0, 10).join(QLatin1Char('|')),
                  QStringLiteral("0000|LECD|0101%1|3112%1|ACME COMERCIO DE TECIDOS LTDA|11222333000181|ES|082123456|3205309|12345")
                      .arg(QString::fromLatin1(c.year)));
        EXPECT_EQ(f.mid(10).join(QLatin1Char('|')), QString::fromLatin1(c.tail));
    }
    // The count of fields as the layouts have them.
    EXPECT_EQ(record(write(EcdGeneration::Ecd2018, inputs(QStringLiteral("2018")), book(QStringLiteral("2018"))),
                     QStringLiteral("0000")).size(), 20);
    EXPECT_EQ(record(write(EcdGeneration::Ecd2018, inputs()), QStringLiteral("0000")).size(), 23);
    EXPECT_EQ(record(write(EcdGeneration::Ecd2015, inputs(QStringLiteral("2014"))), QStringLiteral("0000")).size(), 19);
    EXPECT_EQ(record(write(EcdGeneration::Ecd2014, inputs()), QStringLiteral("0000")).size(), 19);
}

TEST_F(EcdTest, Record0000FromTheCompany)
{
    const struct
    {
        const char *column;
        QVariant value;
        int field; // from 0, the code
        const char *expected;
    } cases[] = {
        {"CIDADE", QStringLiteral("CIDADE NENHUMA"), 8, ""},
        {"ESTADO", QString(), 6, "  "},
        {"RJUNTA", QStringLiteral(" 1234567890 "), 12, "0"},
        {"RJUNTA", QStringLiteral("12345678901"), 12, "1"},
        {"RJUNTA", QVariant(), 12, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.expected);
        setCompany(QString::fromLatin1(c.column), c.value);
        EXPECT_EQ(record(write(EcdGeneration::Ecd2018, inputs()), QStringLiteral("0000")).at(c.field),
                  QString::fromLatin1(c.expected));
    }
}

TEST_F(EcdTest, LayoutVersionsAndAuxiliaryBooks)
{
    const struct
    {
        EcdGeneration g;
        const char *year, *version;
    } versions[] = {
        {EcdGeneration::Ecd2018, "2016", ""},     {EcdGeneration::Ecd2018, "2017", "5.00"},
        {EcdGeneration::Ecd2018, "2018", "7.00"}, {EcdGeneration::Ecd2018, "2019", "8.00"},
        {EcdGeneration::Ecd2018, "2020", "9.00"}, {EcdGeneration::Ecd2018, "2024", "9.00"},
        {EcdGeneration::Ecd2015, "2014", ""},     {EcdGeneration::Ecd2015, "2015", "3.00"},
        {EcdGeneration::Ecd2015, "2016", "4.00"}, {EcdGeneration::Ecd2015, "2017", "5.00"},
        {EcdGeneration::Ecd2015, "2018", ""},     {EcdGeneration::Ecd2014, "2014", "3.00"},
        {EcdGeneration::Ecd2014, "2020", "3.00"},
    };
    for (const auto &v : versions) {
        SCOPED_TRACE(v.year);
        EcdInputs in = inputs(QString::fromLatin1(v.year));
        in.bookForm = QStringLiteral("R");
        const QStringList lines = write(v.g, in, book(QString::fromLatin1(v.year)));
        const QString form = v.g == EcdGeneration::Ecd2014 ? QStringLiteral("G") : QStringLiteral("R");
        EXPECT_EQ(record(lines, QStringLiteral("I010")), QStringList({QStringLiteral("I010"), form, QString::fromLatin1(v.version)}));
    }

    // Auxiliary books: the analytic accounts of the SCP that moved in the year.
    account(QStringLiteral("1.1.1.01.010"), 5, QStringLiteral("CONTA SCP ALFA"));
    balanceRow(QStringLiteral("1.1.1.01.010"), {{QStringLiteral("V_DEB_01"), 10.0}});
    account(QStringLiteral("1.1.1.01.011"), 5, QStringLiteral("conta scp parada"));
    balanceRow(QStringLiteral("1.1.1.01.011"), {});
    account(QStringLiteral("1.1.1.01.012"), 5, QStringLiteral("OUTRA CONTA"));
    balanceRow(QStringLiteral("1.1.1.01.012"), {{QStringLiteral("V_CRE_12"), 10.0}});
    account(QStringLiteral("1.1.2"), 3, QStringLiteral("GRUPO SCP"));
    balanceRow(QStringLiteral("1.1.2"), {});
    account(QStringLiteral("1.1.1.01.013"), 5, QStringLiteral("SCP BETA"));
    balanceRow(QStringLiteral("1.1.1.01.013"), {{QStringLiteral("S_ATU_12"), -5.0}});

    EcdInputs in = inputs(QStringLiteral("2024"));
    in.bookForm = QStringLiteral("A");
    in.auxHash = QStringLiteral("12.34");
    QStringList lines = write(EcdGeneration::Ecd2018, in, book(QStringLiteral("2024")));
    EXPECT_EQ(lines.at(5), QStringLiteral("|I010|A|9.00|"));
    EXPECT_EQ(lines.at(6), QStringLiteral("|I012|10|DIARIO COM ESCRITURAÇÃO RESUMIDA|0||"));
    EXPECT_EQ(lines.at(7), QStringLiteral("|I015|1.1.1.01.010|"));
    EXPECT_EQ(lines.at(8), QStringLiteral("|I015|1.1.1.01.013|"));
    EXPECT_TRUE(lines.at(9).startsWith(QStringLiteral("|I030|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|I015|2|")));

    in.bookForm = QStringLiteral("R");
    in.auxHash = QStringLiteral(" 12.34.56 ");
    lines = write(EcdGeneration::Ecd2015, in, book(QStringLiteral("2024")));
    EXPECT_EQ(record(lines, QStringLiteral("I012")).at(4), QStringLiteral("123456"));
    EXPECT_EQ(count(lines, QStringLiteral("I015")), 2);

    in.bookForm = QStringLiteral("G");
    lines = write(EcdGeneration::Ecd2018, in, book(QStringLiteral("2024")));
    EXPECT_EQ(count(lines, QStringLiteral("I012")) + count(lines, QStringLiteral("I015")), 0);
    in.bookForm = QStringLiteral("A");
    lines = write(EcdGeneration::Ecd2014, in, book(QStringLiteral("2024")));
    EXPECT_EQ(count(lines, QStringLiteral("I012")) + count(lines, QStringLiteral("I015")), 0) << "not in 2014";
}

TEST_F(EcdTest, SignersAndTheirErrors)
{
    const QString accountant2018 =
        QStringLiteral("|J930|MARIA CONTADORA|12345678909|Contador|900|ES/2018/1234|maria@contabil.com.br|27999998888|ES|"
                       "ES/2019/1234|31122019|N|");
    QStringList errors;
    QStringList lines = write(EcdGeneration::Ecd2018, inputs(QStringLiteral("2018")), book(QStringLiteral("2018")), &errors);
    EXPECT_EQ(lines.at(10), accountant2018);
    EXPECT_EQ(lines.at(11), QStringLiteral("|J930|ACME COMERCIO DE TECIDOS LTDA|11222333000181|Pessoa Jurídica (e-CNPJ)|001|||||||S|"));
    EXPECT_EQ(count(lines, QStringLiteral("J932")), 0);
    EXPECT_TRUE(errors.isEmpty());

    // The e-CNPJ of the first signing partner's CPF: the partner signs.
    EcdInputs in = inputs(QStringLiteral("2018"));
    in.eCnpj = QStringLiteral("111.444.777-35");
    lines = write(EcdGeneration::Ecd2018, in, book(QStringLiteral("2018")));
    EXPECT_EQ(lines.at(11), QStringLiteral("|J930|JOAO DA SILVA|11144477735|SOCIO ADMINISTRADOR|205|||||||S|"));

    // The older layouts.
    lines = write(EcdGeneration::Ecd2015, inputs(QStringLiteral("2018")), book(QStringLiteral("2018")));
    EXPECT_EQ(lines.at(10), QStringLiteral("|J930|MARIA CONTADORA|12345678909|Contador|900|ES20181234|maria@contabil.com.br|"
                                           "27999998888|ES|ES20191234||N|"));
    EXPECT_EQ(lines.at(11), QStringLiteral("|J930|JOAO DA SILVA|11222333000181|SOCIO ADMINISTRADOR|001|||||||S|"));
    in.eCnpj = QStringLiteral("  .   .   /    -  ");
    lines = write(EcdGeneration::Ecd2015, in, book(QStringLiteral("2018")));
    EXPECT_EQ(lines.at(11), QStringLiteral("|J930|JOAO DA SILVA|11144477735|SOCIO ADMINISTRADOR|205|||||||S|"));
    lines = write(EcdGeneration::Ecd2014, inputs(QStringLiteral("2018")), book(QStringLiteral("2018")));
    EXPECT_EQ(lines.at(10), QStringLiteral("|J930|MARIA CONTADORA|12345678909|Contador|900|1234|maria@contabil.com.br|27999998888|ES|||"));
    EXPECT_EQ(lines.at(11), QStringLiteral("|J930|JOAO DA SILVA|11144477735|SOCIO ADMINISTRADOR|205|||||||"));

    // A substitute book adds the substitution term's signer.
    exec(QStringLiteral("update O_VARIAVEL set QUALIFICACAO = 'Contadora', CPF_CNPJ_CONTADOR = '11.222.333/0001-81'"));
    const QString cnpjError = QStringLiteral("11.222.333/0001-81 - CPF do contador responsável inválido");
    const struct
    {
        EcdGeneration g;
        const char *qualif, *j932;
    } substitutes[] = {
        {EcdGeneration::Ecd2018, "Contador", "|J932|MARIA CONTADORA|11222333000181|Contadora|910|1234|maria@contabil.com.br|27999998888|ES|||"},
        {EcdGeneration::Ecd2015, "Contadora", "|J932|MARIA CONTADORA|11222333000181|Contadora|999|1234|maria@contabil.com.br|27999998888|ES|||"},
        {EcdGeneration::Ecd2014, "Contadora", "|J932|MARIA CONTADORA|11222333000181|Contadora|999|1234|maria@contabil.com.br|27999998888|ES|||"},
    };
    for (const auto &c : substitutes) {
        SCOPED_TRACE(c.j932);
        EcdInputs sub = inputs(QStringLiteral("2018"));
        sub.purpose = QStringLiteral("1");
        lines = write(c.g, sub, book(QStringLiteral("2018")), &errors);
        const QStringList j930 = record(lines, QStringLiteral("J930"));
        EXPECT_EQ(j930.at(2), QStringLiteral("11222333000181"));
        EXPECT_EQ(j930.at(3), QString::fromLatin1(c.qualif));
        EXPECT_EQ(lines.at(12), QString::fromLatin1(c.j932));
        EXPECT_TRUE(lines.contains(QStringLiteral("|9900|J932|1|")));
        EXPECT_EQ(record(lines, QStringLiteral("J990")).at(1), QStringLiteral("6"));
        EXPECT_EQ(errors, QStringList({cnpjError, cnpjError}));
    }
    exec(QStringLiteral("update O_VARIAVEL set QUALIFICACAO = 'TECNICO'"));
    EXPECT_EQ(record(write(EcdGeneration::Ecd2018, inputs()), QStringLiteral("J930")).at(3), QStringLiteral("Contabilista"));

    // No signing partner: empty name and CPF, and the error line.
    exec(QStringLiteral("update O_SOCIOS set ASSINA = 'N'"));
    lines = write(EcdGeneration::Ecd2014, inputs(), book(), &errors);
    EXPECT_EQ(lines.at(11), QStringLiteral("|J930||||205|||||||"));
    EXPECT_EQ(errors.last(), QStringLiteral(" - CPF do sócio inválido"));
    lines = write(EcdGeneration::Ecd2018, inputs(), book(), &errors);
    EXPECT_EQ(record(lines, QStringLiteral("J930"), 1).at(4), QStringLiteral("001")) << "the company signs";
}

// Values are written whole: a "#" in the name stays, a "|" becomes a blank.
TEST_F(EcdTest, NameWithHashAndBar)
{
    setCompany(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ACME #2 | FILIAL LTDA"));
    const QStringList lines = write(EcdGeneration::Ecd2018, inputs());
    EXPECT_EQ(record(lines, QStringLiteral("0000")).size(), 23);
    const QStringList i030 = record(lines, QStringLiteral("I030"));
    EXPECT_EQ(i030.at(4), QStringLiteral("32"));
    EXPECT_EQ(i030.at(5), QStringLiteral("ACME #2   FILIAL LTDA"));
    const QStringList j900 = record(lines, QStringLiteral("J900"));
    EXPECT_EQ(j900.at(4), QStringLiteral("ACME #2   FILIAL LTDA"));
    EXPECT_EQ(j900.at(5), QStringLiteral("32"));
    EXPECT_EQ(record(lines, QStringLiteral("J930"), 1).at(1), QStringLiteral("ACME #2   FILIAL LTDA"));
}

TEST_F(EcdTest, MunicipalityByExactNameFirst)
{
    const struct
    {
        const char *uf, *cidade, *code;
    } cases[] = {
        {"SP", "SALTO", "3545209"},
        {"sp", " Salto ", "3545209"},
        {"SP", "SANTA BARBARA D'OESTE", "3545803"},
        {"SP", "Santa Bárbara d'Oeste", "3545803"},
        {"ES", "VITORIA", "3205309"},
        {"SP", "SALTO D", "3545159"}, // only SALTO DE PIRAPORA holds it
        {"SP", "ALTO", "3545209"},    // SALTO comes first by name
        {"MG", "SALTO", ""},
        {"SP", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cidade);
        EXPECT_EQ(spedMunicipalityCode(dm.get(), QString::fromLatin1(c.uf), QString::fromUtf8(c.cidade)),
                  QString::fromLatin1(c.code));
    }
}

class EcdCheckTest : public EcdTest
{
protected:
    void SetUp() override
    {
        EcdTest::SetUp();
        allocation = std::make_unique<ReferentialAllocation>(AllocationScreen::Sped, dm.get());
        allocation->setContext(context());
        allocation->setMode(ReferentialAllocation::ContasComMovimento);
        allocation->open();
    }

    void allocateAll() { exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '1.01.01.01.01' where COD_EMP = 7")); }

    bool checks(EcdGeneration g, const EcdInputs &in, const EcdBookkeeping &b)
    {
        allocation->open();
        EcdRun run(dm.get(), g, in, b, allocation->accounts());
        return run.checks();
    }

    std::unique_ptr<ReferentialAllocation> allocation;
};

TEST_F(EcdCheckTest, RefusalsWarningsAndQuestions)
{
    using kx::ui::MessageKind;
    EcdBookkeeping open = book(QStringLiteral("2024"));
    open.yearOpen = true;
    EcdInputs noCnpj = inputs(QStringLiteral("2024"));
    noCnpj.eCnpj = QStringLiteral("  .   .   /    -  ");
    EcdInputs j801 = inputs(QStringLiteral("2024"));
    j801.substitutionText = QStringLiteral("  ERROS DO LIVRO  ");
    EcdInputs j801Reason = j801;
    j801Reason.substitutionReason = QStringLiteral("001");
    const EcdInputs in = inputs(QStringLiteral("2024"));
    const QString ecnpj = EcdRun::noEcnpjMessage();
    const struct
    {
        const char *what;
        bool allocated;
        EcdGeneration g;
        EcdInputs in;
        EcdBookkeeping b;
        QList<Button> answers;
        QStringList shown;
        bool passes;
    } cases[] = {
        {"no e-CNPJ, 2018", true, EcdGeneration::Ecd2018, noCnpj, book(QStringLiteral("2024")), {Button::Ok}, {ecnpj}, false},
        {"no e-CNPJ, 2015", true, EcdGeneration::Ecd2015, noCnpj, book(QStringLiteral("2024")), {Button::Ok}, {ecnpj}, false},
        {"no e-CNPJ, 2014", false, EcdGeneration::Ecd2014, noCnpj, book(QStringLiteral("2024")), {}, {}, true},
        {"J801 without reason", true, EcdGeneration::Ecd2018, j801, book(QStringLiteral("2024")), {Button::Ok},
         {EcdRun::noReasonMessage()}, false},
        {"J801 with reason", true, EcdGeneration::Ecd2018, j801Reason, book(QStringLiteral("2024")), {}, {}, true},
        {"J801 not checked before 2018", true, EcdGeneration::Ecd2015, j801, book(QStringLiteral("2024")), {}, {}, true},
        {"open year warns, 2018", true, EcdGeneration::Ecd2018, in, open, {Button::Ok}, {EcdRun::yearOpenWarning()}, true},
        {"open year warns, 2015", true, EcdGeneration::Ecd2015, in, open, {Button::Ok}, {EcdRun::yearOpenWarning()}, true},
        {"open year refused, 2014", true, EcdGeneration::Ecd2014, in, open, {Button::Ok}, {EcdRun::yearOpenRefusal()}, false},
        {"unallocated stops 2018", false, EcdGeneration::Ecd2018, in, book(QStringLiteral("2024")), {Button::Ok},
         {EcdRun::notAllocatedMessage(false)}, false},
        {"unallocated asks 2015, No", false, EcdGeneration::Ecd2015, in, book(QStringLiteral("2024")), {Button::No},
         {EcdRun::notAllocatedMessage(true)}, false},
        {"unallocated asks 2015, Yes", false, EcdGeneration::Ecd2015, in, book(QStringLiteral("2024")), {Button::Yes},
         {EcdRun::notAllocatedMessage(true)}, true},
        {"unallocated ignored 2014", false, EcdGeneration::Ecd2014, in, book(QStringLiteral("2024")), {}, {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        exec(c.allocated ? QStringLiteral("update C_PLANO set COD_CTA_REF = '1.01.01.01.01' where COD_EMP = 7")
                         : QStringLiteral("update C_PLANO set COD_CTA_REF = null where COD_EMP = 7"));
        kx::test::ScriptedDialogs dialogs;
        for (Button b : c.answers)
            dialogs.answer(b);
        EXPECT_EQ(checks(c.g, c.in, c.b), c.passes);
        QStringList shown;
        for (const auto &s : dialogs.shown())
            shown << s.text;
        EXPECT_EQ(shown, c.shown);
    }
}

// The first unallocated account stops the run wherever the grid stands; an
// analytic account allocated to a code too short for an analytic one is
// listed.
TEST_F(EcdCheckTest, WrongGradeListAndFirstRows)
{
    allocateAll();
    exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '1.01.01.01.0' where N_CONTA = '2.1.1.01.001'"));
    exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '1.01' where N_CONTA = '1.1.1.01'")); // not analytic
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok);
    EXPECT_FALSE(checks(EcdGeneration::Ecd2018, inputs(QStringLiteral("2024")), book(QStringLiteral("2024"))));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().at(0).text, QStringLiteral("Conta c/ grau max alocada errado, corrija e retorne \r\r"
                                                         "Conta Plano:2.1.1.01.001        Conta Plano Ref.:1.01.01.01.0\r"));
    EXPECT_EQ(current(allocation->accounts()), QStringLiteral("1")) << "the list back on its first row";

    // The 2015-2017 writer does not look at grades.
    EXPECT_TRUE(checks(EcdGeneration::Ecd2015, inputs(QStringLiteral("2024")), book(QStringLiteral("2024"))));

    exec(QStringLiteral("update C_PLANO set COD_CTA_REF = null where N_CONTA = '1'"));
    allocation->open();
    allocation->accounts()->last();
    EcdRun run(dm.get(), EcdGeneration::Ecd2018, inputs(QStringLiteral("2024")), book(QStringLiteral("2024")),
               allocation->accounts());
    dialogs.answer(Button::Ok);
    EXPECT_FALSE(run.checks());
    EXPECT_EQ(dialogs.shown().last().text, EcdRun::notAllocatedMessage(false)) << "comes before the grade list";

    EcdBookkeeping badGrade = book(QStringLiteral("2024"));
    badGrade.highestGrade = QStringLiteral("x");
    EXPECT_THROW(checks(EcdGeneration::Ecd2018, inputs(QStringLiteral("2024")), badGrade), EConvertError);
}

// A bookkeeping year that is no number ends the run at the accountant's
// record; Editor.txt keeps what was written and no copy is made.
TEST_F(EcdTest, YearThatIsNoNumberEndsTheRun)
{
    EcdBookkeeping b = book();
    b.year = QStringLiteral("2O19");
    {
        EcdRun run(dm.get(), EcdGeneration::Ecd2018, inputs(), b, nullptr);
        EXPECT_THROW(run.write(), EConvertError);
    }
    EXPECT_TRUE(editorTxt().endsWith("|J900|TERMO DE ENCERRAMENTO|10|DI\xC1RIO GERAL|ACME COMERCIO DE TECIDOS LTDA|#|"
                                      "01012019|31122019|\r\n"));
    EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("Editor2.txt"))));
}

TEST_F(EcdTest, DefaultNames)
{
    EcdInputs in = inputs();
    EXPECT_EQ(EcdRun(dm.get(), EcdGeneration::Ecd2018, in, book(), nullptr).defaultName(),
              QStringLiteral("ECD_LV.G_2019_ACME COMERCIO D.TXT"));
    in.bookForm = QStringLiteral("Z");
    EXPECT_EQ(EcdRun(dm.get(), EcdGeneration::Ecd2015, in, book(), nullptr).defaultName(),
              QStringLiteral("ECD_LV.Z_2019_ACME COMERCIO D.TXT"));
    in.periodEnd = QStringLiteral("31/12/2014");
    EXPECT_EQ(EcdRun(dm.get(), EcdGeneration::Ecd2014, in, book(), nullptr).defaultName(),
              QStringLiteral("ECD2014_ACME COMERCIO D.TXT"));
}

TEST(EcdItemCode, CodeTheItemBeginsWith)
{
    EXPECT_EQ(ecdItemCode(QStringLiteral(" G - Livro Diário (Completo, sem escrituração auxiliar)")), QStringLiteral("G"));
    EXPECT_EQ(ecdItemCode(QStringLiteral("10- Financeiras Lucro Presumido ")), QStringLiteral("10"));
    EXPECT_EQ(ecdItemCode(QStringLiteral(" 1 - PJ em Geral Lucro Real   (L100A + L300A da ECF)")), QStringLiteral("1"));
    EXPECT_EQ(ecdItemCode(QStringLiteral(" 099 Outros")), QStringLiteral("099"));
    EXPECT_EQ(ecdItemCode(QString()), QString());
}

// The form's buttons run the generations and save through the dialog.
class EcdFormTest : public EcdTest
{
protected:
    void SetUp() override
    {
        EcdTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set DATAF = '2010-03-10', COD_TRIB = 'P' where COD_EMP = 7"));
        exec(QStringLiteral("update C_PLANO set COD_CTA_REF = '1.01.01.01.01' where COD_EMP = 7"));
        openCompany(Company);
        kx::sped::Entrega::setUltimaPasta(target.path());
    }

    std::unique_ptr<TCF_SPED> sped()
    {
        open(QStringLiteral("2024"));
        return shown<TCF_SPED>();
    }

    QString saved(const char *name) const { return QDir(target.path()).filePath(QString::fromUtf8(name)); }

    QTemporaryDir target;
};

TEST_F(EcdFormTest, ButtonsCheckWriteAndSave)
{
    exec(QStringLiteral("update O_VARIAVEL set CPF_CNPJ_CONTADOR = '11.222.333/0001-81'"));
    kx::test::ScriptedDialogs dialogs;
    auto f = sped();
    ASSERT_TRUE(f->BitBtn8->isEnabled());
    CF_CONTABIL->lblEnc->setText(QStringLiteral("Em Aberto"));
    EXPECT_EQ(f->RadioGroup7->itemIndex(), ReferentialAllocation::TodoPlano);
    const QString first = saved("ECD_LV.G_2024_ACME COMERCIO D.TXT");
    dialogs.answer(Button::Ok).file(first);
    QTest::mouseClick(f->BitBtn8, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().at(0).text, EcdRun::yearOpenWarning());
    EXPECT_EQ(dialogs.shown().at(1).value, first) << "the default name in the folder last used";
    EXPECT_EQ(f->RadioGroup7->itemIndex(), ReferentialAllocation::ContasComMovimento);
    const QByteArray file = readAll(first);
    EXPECT_TRUE(file.startsWith("|0000|LECD|01012024|31122024|ACME COMERCIO DE TECIDOS LTDA|"));
    EXPECT_TRUE(file.contains("|I030|")
                && file.contains("|I050|01012024|01|A|5|1.1.1.01.001|1.1.1.01|CAIXA|\r\n|I051||1.01.01.01.01|\r\n"
                                 "|I052||1.1.1.01|\r\n"))
        << "the chart and balances in block I";
    EXPECT_TRUE(file.endsWith("|9999|52|\r\n"));
    EXPECT_EQ(file, completed());
    const QString errors = QStringLiteral("11.222.333/0001-81 - CPF do contador responsável inválido");
    EXPECT_EQ(f->MemoErros->toPlainText(), errors);
    EXPECT_EQ(f->Gauge1->value(), 0);

    // Refused: nothing written, the error list of the last run kept.
    const QByteArray before = editorTxt();
    f->edt_eCNPJ->setText(QString());
    dialogs.answer(Button::Ok);
    QTest::mouseClick(f->BitBtn8, Qt::LeftButton);
    EXPECT_EQ(dialogs.shown().last().text, EcdRun::noEcnpjMessage());
    EXPECT_EQ(editorTxt(), before);
    EXPECT_EQ(f->MemoErros->toPlainText(), errors);

    // The 2014 generation of a closed year: cancel copies nothing, a failed copy is shown.
    CF_CONTABIL->lblEnc->setText(QStringLiteral("Encerrado"));
    exec(QStringLiteral("update O_VARIAVEL set CPF_CNPJ_CONTADOR = '123.456.789-09'"));
    const QString missing = saved("nao/existe.TXT");
    dialogs.file(QString()).file(missing).answer(Button::Ok);
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(dialogs.shown().last().value, saved("ECD2024_ACME COMERCIO D.TXT"));
    EXPECT_FALSE(QFile::exists(saved("ECD2024_ACME COMERCIO D.TXT")));
    EXPECT_TRUE(completed().contains("|I010|G|3.00|"));
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Erro ao copiar arquivo Editor.TXT p/ ") + missing);
    EXPECT_TRUE(f->MemoErros->toPlainText().isEmpty()) << "emptied by each run that passes its checks";
}

// A period that is no date or runs backwards is refused with its message
// by each generation before anything is written or offered for saving.
TEST_F(EcdFormTest, APeriodThatIsNoneOrRunsBackwardsWritesNothing)
{
    kx::test::ScriptedDialogs dialogs;
    auto f = sped();
    CF_CONTABIL->lblEnc->setText(QStringLiteral("Encerrado"));
    const QByteArray before = editorTxt();
    const struct { const char *start, *end, *message; } cases[] = {
        {"01/01/2024", "31/02/2024", "'31/02/2024' não é uma data válida"},
        {"  /  /    ", "31/12/2024", "'' não é uma data válida"},
        {"01/07/2024", "30/06/2024", "A data final do período (30/06/2024) é anterior à data inicial (01/07/2024)."},
        {"01/01/2024", "31/12/9999", "A data 31/12/9999 está fora do intervalo aceito, de 01/01/1900 a 31/12/2099."},
        {"01/01/0001", "31/12/2024", "A data 01/01/0001 está fora do intervalo aceito, de 01/01/1900 a 31/12/2099."},
    };
    for (const auto &c : cases)
        for (void (TCF_SPED::*button)() : {&TCF_SPED::BitBtn8Click, &TCF_SPED::BitBtn7Click, &TCF_SPED::BitBtn1Click}) {
            SCOPED_TRACE(c.end);
            f->edtDatai->setValue(QString::fromLatin1(c.start));
            f->edtDataf->setValue(QString::fromLatin1(c.end));
            dialogs.answer(Button::Ok);
            (f.get()->*button)();
            ASSERT_FALSE(dialogs.shown().isEmpty());
            EXPECT_EQ(dialogs.shown().last().text, QString::fromUtf8(c.message));
        }
    EXPECT_EQ(editorTxt(), before);
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Files).isEmpty());
}

// A chart whose first account has a blank code stops the run after its
// message: nothing is offered for saving.
TEST_F(EcdFormTest, ABlankAccountStopsTheRunWithoutSaving)
{
    exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO, COD_CTA_REF) "
                        "values (7, ' ', 1, 'SEM CODIGO', gen_id(GEN_C_PLANO, 1), '1.01.01.01.01')"));
    exec(QStringLiteral("insert into C_PLANOAUX (COD_EMP, N_CONTA, ANO, ID_PLANO, ID, S_ATU_12) "
                        "values (7, ' ', 2024, 0, gen_id(GEN_C_PLANOAUX, 1), 10)"));
    entry(1, "31/12/2024", 1, "F12", "3.1.1.01.001", 300, 0);
    kx::test::ScriptedDialogs dialogs;
    auto f = sped();
    CF_CONTABIL->lblEnc->setText(QStringLiteral("Encerrado"));
    dialogs.answer(Button::Ok);
    QTest::mouseClick(f->BitBtn8, Qt::LeftButton);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().text, ecdBlankAccountMessage(QString()));
    EXPECT_EQ(f->Gauge1->value(), 0);
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(editorTxt().contains("|J005|01012024|31122024|1||"));
}
