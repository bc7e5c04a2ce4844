#include "sales_invoice_fixture.h"
#include "tests/support/TestPaths.h"

#include "bookkeeping/closing/BankStatementSource.h"
#include "common/Win1252.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFile>

using kx::integration::BankStatementSource;
using kx::integration::IntegrationRun;
using kx::integration::KeywordDescription;
using kx::integration::StatementLine;
using kx::ui::Button;
using Outcome = IntegrationRun::Outcome;

// A line as the source reads it: (date, amount, text, accepted), accepted
// when it has a valid date and a positive amount.
TEST(StatementLineParser, DateAmountAndTextOfALine)
{
    const struct
    {
        const char *line;
        const char *date, *amount, *text;
        bool accepted;
    } cases[] = {
        {"05/01/2012 TARIFA BANCARIA 12,50 D", "05/01/2012", "12.50", "TARIFA BANCARIA 12,50 D", true},
        {"05/01/2012 TARIFA 1.234,56 D", "05/01/2012", "1234.56", "TARIFA 1234,56 D", true},
        {"05/01/2012 TED RECEBIDA 150.000,00 C", "05/01/2012", "150000.00", "TED RECEBIDA 150000,00 C", true},
        {"05/01/2012 TED 12.345.678,90", "05/01/2012", "12345678.90", "TED 12345678,90", true},
        {"05/01/2012 PAG JOAO, MARIA 150,00", "05/01/2012", "150.00", "PAG JOAO, MARIA 150,00", true},
        {"05/01/2012 PAG JOAO,1 MARIA 150,00", "05/01/2012", "150.00", "PAG JOAO,1 MARIA 150,00", true},
        {"05/01/2012;PAGAMENTO;123;150,00", "05/01/2012", "150.00", "PAGAMENTO", true},
        {"05/01/2012;PAGAMENTO;123;-150,00", "05/01/2012", "-150.00", "PAGAMENTO", false},
        {"05/01/2012 TARIFA -12,50", "05/01/2012", "-12.50", "TARIFA -12,50", false},
        {"05/01/2012 TARIFA 0,00", "05/01/2012", "0.00", "TARIFA 0,00", false},
        {"  05/01/2012\tTARIFA   BANCARIA\t12,50 D\r", "05/01/2012", "12.50", "TARIFA BANCARIA 12,50 D", true},
        {"05/01/2012 R$ 12,50 TARIFA", "05/01/2012", "12.50", "TARIFA", true},
        {"05/01/2012 X TARIFA 12,50", "05/01/2012", "12.50", "TARIFA 12,50", true},
        {"05/01/2012 TARIFA 12,5", "05/01/2012", "", "TARIFA 12,5", false},
        {"05/01/2012 TARIFA 12,505", "05/01/2012", "", "TARIFA 12,505", false},
        {"05/01/2012 DOC ABC12,50", "05/01/2012", "invalid", "DOC ABC12,50", false},
        {"31/02/2012 TARIFA 12,50", "", "12.50", "TARIFA 12,50", false},
        {"TARIFA 12,50", "", "12.50", "TARIFA 12,50", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const StatementLine line{QString::fromLatin1(c.line)};
        const QDate date = line.date();
        EXPECT_EQ(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(), QString::fromLatin1(c.date));
        const StatementLine::Amount amount = line.amount();
        EXPECT_EQ(!amount.found ? QString() : !amount.valid ? QStringLiteral("invalid") : QString::number(amount.value, 'f', 2),
                  QString::fromLatin1(c.amount));
        EXPECT_EQ(line.piece(), QString::fromLatin1(c.text));
        EXPECT_EQ(amount.found && amount.valid && amount.value > 0 && date.isValid(), c.accepted);
    }
}

TEST(StatementLineParser, MonthsAndSeparatorMode)
{
    const StatementLine heading{QStringLiteral("PERIODO: 01/03/2024 A 31/03/2024")};
    EXPECT_TRUE(heading.mentionsMonth(3, 2024));
    EXPECT_FALSE(heading.ofMonth(3, 2024));
    EXPECT_FALSE(heading.mentionsMonth(4, 2024));
    EXPECT_FALSE(StatementLine(QStringLiteral("SALDO 05/03/2024 TARIFA 1,00")).ofMonth(3, 2024));
    EXPECT_FALSE(heading.mentionsMonth(3, 2023));
    const StatementLine line{QStringLiteral("05/03/2024 TARIFA 1,00")};
    EXPECT_TRUE(line.ofMonth(3, 2024));
    EXPECT_TRUE(line.mentionsMonth(3, 2024));
    EXPECT_FALSE(line.ofMonth(5, 2024));
    // Past the first 49 characters a date is not looked for.
    EXPECT_TRUE(StatementLine(QString(45, QLatin1Char('X')) + QStringLiteral(" 05/03/2024")).mentionsMonth(3, 2024));
    EXPECT_FALSE(StatementLine(QString(47, QLatin1Char('X')) + QStringLiteral(" 05/03/2024")).mentionsMonth(3, 2024));
    EXPECT_TRUE(StatementLine(QStringLiteral("05/03/2024;PIX;1,00")).separatorMode());
    EXPECT_FALSE(StatementLine(QStringLiteral("05/03/2024 PIX, SAQUE; 1,00")).separatorMode());
    EXPECT_EQ(StatementLine(QStringLiteral("05/03/2024 A.B.C  D")).text(), QStringLiteral("05/03/2024 ABC D"));
}

TEST(StatementLineParser, TheFirstDescriptionWithAKeywordInTheUpperCaseLineIsTaken)
{
    auto description = [](const char *code, QStringList keywords) {
        KeywordDescription d;
        d.code = QString::fromLatin1(code);
        d.keywords = keywords;
        return d;
    };
    const QList<KeywordDescription> descriptions = {
        description("001", {"tarifa", "", "", ""}), description("002", {"", "PAG.", "", ""}),
        description("003", {"", "", "", "TARIFA"}), description("004", {"BANCARIA", "TED", "", ""}),
        description("005", {"", "", "", ""}),
    };
    const struct
    {
        const char *line;
        int match;
    } cases[] = {
        {"05/01/2012 TARIFA BANCARIA 12,50 D", 2}, {"05/01/2012 tarifa 12,50", 2},
        {"05/01/2012 TEDX 12,50", 3},              {"05/01/2012 PAG. BOLETO 12,50", -1},
        {"05/01/2012 SALDO 12,50", -1},           {"05/01/2012 bancaria ted 1,00", 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StatementLine(QString::fromLatin1(c.line)).match(descriptions), c.match) << c.line;
}

// Company 7's keyword descriptions of lot "NNN" and the statement file.
class BankStatementTest : public SalesInvoiceTest
{
protected:
    static constexpr int StatementItem = 8; // " Departamento " item of "EXT"

    void SetUp() override
    {
        SalesInvoiceTest::SetUp();
        departmentItem = StatementItem;
        keywords("001", "NUNCA", {"tarifa"}, Icms, Banco);
        keywords("002", "TARIFA BANCARIA", {"", "TARIFA"}, Consumo, Banco);
        keywords("003", "  RECEBIMENTO ", {"DEPÓSITO", "TED"}, Banco, Vendas);
        keywords("004", "PAGAMENTO", {"PAG", "", "PAGAMENTO"}, ContasPagar, Banco);
        keywords("005", "CHEQUE", {"CHEQUE"}, QString(), Banco);
        keywords("006", "DOC", {"DOC"}, ContasPagar, Banco);
        keywords("007", "RENDIMENTO", {"", "", "", "RENDIMENTO"}, Banco, QStringLiteral("9.9.9.99.9999"));
    }

    void keywords(const char *code, const char *text, const QStringList &extrato, const QString &debit,
                  const QString &credit)
    {
        const QStringList four = (extrato + QStringList{"", "", "", ""}).mid(0, 4);
        exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, CONTAC, "
                            "EXTRATO1, EXTRATO2, EXTRATO3, EXTRATO4) values (:p0, 'NNN', :p1, :p2, :p3, :p4, :p5, :p6, "
                            ":p7, :p8)"),
             {Company, QString::fromLatin1(code), QString::fromUtf8(text), debit, credit, four[0], four[1], four[2],
              four[3]});
    }

    QString fixture() const { return (kx::test::fixturesDir() + QStringLiteral("/bookkeeping/closing/extrato_2024.txt")); }

    QString statement(const QStringList &lines)
    {
        const QString path = folder.filePath(QStringLiteral("extrato.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(kx::win1252::encode(lines.join(QStringLiteral("\r\n"))));
        return path;
    }

    Outcome runFile(const QString &file, int first, int last, bool individual = false, int chosen = 0)
    {
        kx::integration::IntegrationRequest r = request(first, last);
        r.individual = individual;
        r.chosenCompany = chosen;
        IntegrationRun run(r);
        run.setSource(std::make_unique<BankStatementSource>(file));
        return run.run();
    }
};

// The March of the statement file: a line of the month with a keyword is
// an entry of its own on its description's accounts; the heading starts
// the month, lines of other months are passed over, and the lines that
// cannot be posted are listed once at the month's end.
TEST_F(BankStatementTest, EachMatchedLineOfTheMonthIsAnEntryOfItsOwn)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok);
    ASSERT_EQ(runFile(fixture(), 3, 3), Outcome::Done);
    const QStringList expected = {
        "04/03 1/1 D 12.50 3.2.1.01.0001 1.1.1.01.002 | TARIFA BANCARIA  TARIFA BANCARIA 12,50 D 03/2024",
        "04/03 2/1 C 12.50 1.1.1.01.002 3.2.1.01.0001 | TARIFA BANCARIA  TARIFA BANCARIA 12,50 D 03/2024",
        "05/03 3/3 D 1234.56 1.1.1.01.002 3.1.1.01.0001 | RECEBIMENTO  DEPÓSITO EM DINHEIRO 1234,56 C 03/2024",
        "05/03 4/3 C 1234.56 3.1.1.01.0001 1.1.1.01.002 | RECEBIMENTO  DEPÓSITO EM DINHEIRO 1234,56 C 03/2024",
        "06/03 5/5 D 150000.00 1.1.1.01.002 3.1.1.01.0001 | RECEBIMENTO  TED RECEBIDA MERCADO AZUL 150000,00 C 03/2024",
        "06/03 6/5 C 150000.00 3.1.1.01.0001 1.1.1.01.002 | RECEBIMENTO  TED RECEBIDA MERCADO AZUL 150000,00 C 03/2024",
        "07/03 7/7 D 150.00 2.1.1.02.0001 1.1.1.01.002 | PAGAMENTO  PAG JOAO, MARIA 150,00 D 03/2024",
        "07/03 8/7 C 150.00 1.1.1.01.002 2.1.1.02.0001 | PAGAMENTO  PAG JOAO, MARIA 150,00 D 03/2024",
        "08/03 9/9 D 350.00 2.1.1.02.0001 1.1.1.01.002 | PAGAMENTO  PAGAMENTO FORNECEDOR 03/2024",
        "08/03 10/9 C 350.00 1.1.1.01.002 2.1.1.02.0001 | PAGAMENTO  PAGAMENTO FORNECEDOR 03/2024",
        "10/03 11/11 D 30.00 3.2.1.01.0001 1.1.1.01.002 | TARIFA BANCARIA  tarifa pacote 30,00 D 03/2024",
        "10/03 12/11 C 30.00 1.1.1.01.002 3.2.1.01.0001 | TARIFA BANCARIA  tarifa pacote 30,00 D 03/2024",
        "15/03 13/13 D 7.00 3.2.1.01.0001 1.1.1.01.002 | TARIFA BANCARIA  TARIFA BANCARIA 7,00 D 03/2024",
        "15/03 14/13 C 7.00 1.1.1.01.002 3.2.1.01.0001 | TARIFA BANCARIA  TARIFA BANCARIA 7,00 D 03/2024",
        "18/03 15/15 D 5.00 3.2.1.01.0001 1.1.1.01.002 | TARIFA BANCARIA  TARIFA TED 5,00 D 03/2024",
        "18/03 16/15 C 5.00 1.1.1.01.002 3.2.1.01.0001 | TARIFA BANCARIA  TARIFA TED 5,00 D 03/2024",
    };
    EXPECT_EQ(journal(0, QStringLiteral("EXT"), true), expected);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].messageKind, kx::ui::MessageKind::Warning);
    EXPECT_EQ(dialogs.shown()[0].text,
              BankStatementSource::leftOutMessage(QDate(Year, 3, 31),
                                                  {"20/03/2024 CHEQUE COMPENSADO 88,00 D 88,00",
                                                   "21/03/2024 DOC ABC12,50 D ABC12,50",
                                                   "32/03/2024 TARIFA BANCARIA 1,00 D 1,00",
                                                   "31/03/2024 RENDIMENTO POUPANCA 5,25 C 5,25"}));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(
        QStringLiteral("Linhas do extrato de 03/2024 não lançadas: o histórico da palavra não tem as duas contas")));
}

// February is found after March's heading, May on the file's last line; a
// month the file does not hold keeps its earlier rows without a question.
TEST_F(BankStatementTest, MonthsOfTheFile)
{
    kx::test::ScriptedDialogs dialogs;
    addEntry(QDate(Year, 6, 10), Banco, 1.0, QVariant(), 1, 1, QStringLiteral("EXT"));
    addEntry(QDate(Year, 6, 10), Consumo, QVariant(), 1.0, 2, 1, QStringLiteral("EXT"));
    ASSERT_EQ(runFile(fixture(), 5, 6), Outcome::Done);
    ASSERT_EQ(runFile(fixture(), 2, 2), Outcome::Done);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(journal(0, QStringLiteral("EXT"), true),
              (QStringList{"10/06 1/1 D 1.00 1.1.1.01.002  | ",
                           "10/06 2/1 C 1.00 3.2.1.01.0001  | ",
                           "02/05 3/3 D 15.00 3.2.1.01.0001 1.1.1.01.002 | TARIFA BANCARIA  TARIFA BANCARIA 15,00 D 05/2024",
                           "02/05 4/3 C 15.00 1.1.1.01.002 3.2.1.01.0001 | TARIFA BANCARIA  TARIFA BANCARIA 15,00 D 05/2024",
                           "29/02 5/5 D 9.90 3.2.1.01.0001 1.1.1.01.002 | TARIFA BANCARIA  TARIFA BANCARIA 9,90 D 02/2024",
                           "29/02 6/5 C 9.90 1.1.1.01.002 3.2.1.01.0001 | TARIFA BANCARIA  TARIFA BANCARIA 9,90 D 02/2024"}));

    // May again: the question, and the month's rows written anew.
    dialogs.answer(Button::Yes);
    ASSERT_EQ(runFile(fixture(), 5, 5), Outcome::Done);
    EXPECT_EQ(journal(5, QStringLiteral("EXT")).size(), 2);
    EXPECT_EQ(journal(0, QStringLiteral("EXT")).size(), 6);
}

// A group run posts the statement once, on the working company's pass; a
// run of the branch alone posts it as the branch's: its debit row has one
// blank between the description's text and the line's.
TEST_F(BankStatementTest, TheStatementIsPostedOnceAndABranchsDebitRowHasOneBlank)
{
    kx::test::ScriptedDialogs dialogs;
    const QString file = statement({"05/03/2024 TARIFA BANCARIA 12,50 D"});
    ASSERT_EQ(runFile(file, 3, 3), Outcome::Done);
    EXPECT_EQ(journal(3, QStringLiteral("EXT")),
              (QStringList{"1/1 D 12.50 3.2.1.01.0001 1.1.1.01.002 | TARIFA BANCARIA  TARIFA BANCARIA 12,50 D 03/2024",
                           "2/1 C 12.50 1.1.1.01.002 3.2.1.01.0001 | TARIFA BANCARIA  TARIFA BANCARIA 12,50 D 03/2024"}));

    ASSERT_EQ(runFile(file, 3, 3, true, Branch), Outcome::Done);
    EXPECT_EQ(journal(3, QStringLiteral("EXT")).mid(2),
              (QStringList{"3/3 D 12.50 3.2.1.01.0001 1.1.1.01.002 | TARIFA BANCARIA TARIFA BANCARIA 12,50 D 03/2024 "
                           "- filial 0002 [0002]",
                           "4/3 C 12.50 1.1.1.01.002 3.2.1.01.0001 | TARIFA BANCARIA  TARIFA BANCARIA 12,50 D 03/2024 "
                           "- filial 0002 [0002]"}));
}

// No file chosen posts nothing and says nothing; a file that cannot be
// read says so before any month.
TEST_F(BankStatementTest, WithoutAReadableFileNothingIsPosted)
{
    kx::test::ScriptedDialogs dialogs;
    ASSERT_EQ(runFile(QStringLiteral("  "), 1, 12), Outcome::Done);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    const QString missing = folder.filePath(QStringLiteral("nao_existe.txt"));
    dialogs.answer(Button::Ok);
    ASSERT_EQ(runFile(missing, 1, 12), Outcome::Stopped);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, BankStatementSource::unreadableMessage(missing));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt(), 0);
}
