#include "tests/bookkeeping/fcont_fixture.h"
#include "tests/support/TestPaths.h"

#include "common/DateRoutines.h"
#include "tests/fiscal/efd_verificador.h"

using namespace kx::bookkeeping;

namespace {

// The FCONT's block 0 is its 0000 alone, with no 0990: the one place where
// its frame departs from the other SPED files'.
QStringList frameFaults(const QByteArray &bytes)
{
    QStringList faults = verificaEfd(bytes, QStringLiteral("0IJ9"));
    faults.removeAll(QStringLiteral("linha 2: bloco anterior sem encerramento"));
    return faults;
}

} // namespace

TEST_F(FcontTest, TheSecondHalfOf2012ByteForByte)
{
    QStringList errors;
    run(fcont(), &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    const QByteArray golden = readAll((kx::test::fixturesDir() + QStringLiteral("/bookkeeping/FCONT_2012.TXT")));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(completed(), golden);
    EXPECT_EQ(frameFaults(completed()), QStringList());

    // A second run from a cleared state writes the same bytes.
    run(fcont());
    EXPECT_EQ(completed(), golden);
}

TEST_F(FcontTest, QuartersRunFromTheStartToTheEndDatesQuarter)
{
    const struct { const char *start, *end; std::vector<FcontQuarter> quarters; } cases[] = {
        {"15/05/2012", "31/12/2012",
         {{"15/05/2012", "30/06/2012", 5, 6}, {"01/07/2012", "30/09/2012", 7, 9}, {"01/10/2012", "31/12/2012", 10, 12}}},
        // A period ending before December has no balances past its end.
        {"15/05/2012", "30/09/2012", {{"15/05/2012", "30/06/2012", 5, 6}, {"01/07/2012", "30/09/2012", 7, 9}}},
        {"01/01/2012", "15/08/2012",
         {{"01/01/2012", "31/03/2012", 1, 3}, {"01/04/2012", "30/06/2012", 4, 6}, {"01/07/2012", "15/08/2012", 7, 8}}},
        {"01/02/2012", "29/02/2012", {{"01/02/2012", "29/02/2012", 2, 2}}},
        {"01/10/2012", "30/09/2012", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " a " + c.end);
        const std::vector<FcontQuarter> got = fcontQuarters(QString::fromLatin1(c.start), QString::fromLatin1(c.end));
        ASSERT_EQ(got.size(), c.quarters.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].start, c.quarters[i].start);
            EXPECT_EQ(got[i].end, c.quarters[i].end);
            EXPECT_EQ(got[i].firstMonth, c.quarters[i].firstMonth);
            EXPECT_EQ(got[i].lastMonth, c.quarters[i].lastMonth);
        }
    }

    // From 15/05: May and June only, opening of May, closing of June.
    balanceRow(QStringLiteral("1.1.02"),
               {{QStringLiteral("S_ANT_04"), 7.0}, {QStringLiteral("S_ANT_05"), 50.0}, {QStringLiteral("V_DEB_05"), 10.0},
                {QStringLiteral("V_CRE_05"), 0.5}, {QStringLiteral("V_DEB_06"), 5.0}, {QStringLiteral("V_CRE_06"), 100.0},
                {QStringLiteral("S_ATU_06"), -35.5}, {QStringLiteral("V_DEB_07"), 9.0}},
               2012);
    QStringList lines = run(fcont(QStringLiteral("15/05/2012"), QStringLiteral("31/12/2012")));
    QStringList i150 = all(lines, QStringLiteral("I150"));
    ASSERT_EQ(i150.size(), 3);
    EXPECT_EQ(i150.at(0), QStringLiteral("|I150|15052012|30062012|"));
    EXPECT_EQ(i150.at(2), QStringLiteral("|I150|01102012|31122012|"));
    EXPECT_EQ(record(lines, QStringLiteral("I155")).join(QLatin1Char('|')),
              QStringLiteral("I155|1.1.02||50|D|15|100,5|35,5|C"));
    EXPECT_EQ(record(lines, QStringLiteral("I156")).join(QLatin1Char('|')),
              QStringLiteral("I156|1.01.01.02.01|15|100,5"));

    lines = run(fcont(QStringLiteral("15/05/2012"), QStringLiteral("30/09/2012")));
    i150 = all(lines, QStringLiteral("I150"));
    EXPECT_EQ(i150, QStringList({QStringLiteral("|I150|15052012|30062012|"), QStringLiteral("|I150|01072012|30092012|")}));
    EXPECT_EQ(frameFaults(completed()), QStringList());
}

TEST_F(FcontTest, AmountsAreGeneralWithTheirSide)
{
    const struct { double value; const char *amount, *side; } cases[] = {
        {-100, "100", "C"}, {0, "0", "D"}, {150, "150", "D"}, {0.5, "0,5", "D"}, {123.45, "123,45", "D"},
        {-1234567.891, "1234567,891", "C"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fcontAmount(c.value), QLatin1String(c.amount)) << c.value;
        EXPECT_EQ(fcontDebitCredit(c.value), QLatin1String(c.side)) << c.value;
    }

    // Each referential line repeats the amounts of the line before it;
    // result accounts and codes ending in "." or "-" have no I155.
    balanceRow(QStringLiteral("1.1.03."), {{QStringLiteral("V_DEB_08"), 5.0}}, 2012);
    account(QStringLiteral("1.1.03."), 3, QStringLiteral("CONTA COM PONTO"));
    allocate(QStringLiteral("1.1.03."), QStringLiteral("1.01.01.09"));
    QStringList errors;
    const QStringList lines = run(fcont(), &errors);
    QStringList refs;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QStringList f = lines.at(i).mid(1, lines.at(i).size() - 2).split(QLatin1Char('|'));
        const QStringList next = lines.at(i + 1).mid(1, lines.at(i + 1).size() - 2).split(QLatin1Char('|'));
        if (f.at(0) == QLatin1String("I155")) {
            EXPECT_EQ(next.at(0), QStringLiteral("I156"));
            EXPECT_EQ(next.mid(2), QStringList({f.at(5), f.at(6)}));
            EXPECT_LT(f.at(1), QStringLiteral("3")) << "no I155 for a result account";
            EXPECT_FALSE(f.at(1).endsWith(QLatin1Char('.')));
            refs << next.at(1);
        } else if (f.at(0) == QLatin1String("I250") || f.at(0) == QLatin1String("I355")) {
            EXPECT_EQ(next.at(0), f.at(0) == QLatin1String("I250") ? QStringLiteral("I256") : QStringLiteral("I356"));
            EXPECT_EQ(next.mid(2), f.mid(3, 2));
            refs << next.at(1);
        }
    }
    EXPECT_FALSE(refs.isEmpty());
    EXPECT_FALSE(refs.contains(QString())) << "every referential line names its account";
}

TEST_F(FcontTest, EntriesRunOnAcrossLotsUntilTheyBalance)
{
    exec(QStringLiteral("delete from C_LANCAMENTOS where COD_EMP = 7"));
    entry(1, "02/07/2012", 1, "", "1.1.01", 300, 0);
    entry(2, "02/07/2012", 1, "", "3.1.01", 0, 100);
    entry(3, "03/07/2012", 2, "", "3.1.01", 0, 100);
    entry(4, "03/07/2012", 2, "", "3.1.01", 0, 100, QStringLiteral(" \r\n "));
    entry(5, "04/07/2012", 3, "", "1.1.02", 50, 0);
    entry(6, "04/07/2012", 3, "", "3.1.01", 0, 20);
    entry(7, "05/07/2012", 4, "", "9.9.99", 0, 30); // no such account
    QStringList errors;
    const QStringList lines = run(fcont(), &errors);
    EXPECT_EQ(all(lines, QStringLiteral("I200")),
              QStringList({QStringLiteral("|I200|1|02072012|300|X|"), QStringLiteral("|I200|5|04072012|50|X|")}));
    EXPECT_EQ(count(lines, QStringLiteral("I250")), 6);
    EXPECT_EQ(count(lines, QStringLiteral("I256")), 6);
    // The row with a blank description is written, and listed once.
    EXPECT_TRUE(lines.contains(QStringLiteral("|I250|3.1.01||100|C|||||")));
    EXPECT_EQ(errors,
              QStringList({QStringLiteral("3.1.01 - 100 - Lançamento com histórico em branco"),
                           QStringLiteral("9.9.99 - Conta do lançamento não existe no plano de contas: 05/07/2012 30 C"),
                           QStringLiteral("Lançamento 5 com débitos 50,00 diferentes dos créditos 20,00")}));
    EXPECT_EQ(frameFaults(completed()), QStringList());
}

TEST_F(FcontTest, ClosingMonthsTakeTheirLastDay)
{
    const struct { const char *date, *start, *end, *i350; } cases[] = {
        {"29/02/2012", "01/01/2012", "31/12/2012", "|I350|29022012|"},
        {"28/02/2011", "01/01/2011", "31/12/2011", "|I350|28022011|"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.i350);
        exec(QStringLiteral("delete from C_LANCAMENTOS where COD_EMP = 7"));
        entry(1, c.date, 1, "F02", "3.1.01", 10, 0);
        entry(2, c.date, 1, "F02", "2.3.02", 0, 10);
        const QStringList lines = run(fcont(QString::fromLatin1(c.start), QString::fromLatin1(c.end)));
        EXPECT_EQ(all(lines, QStringLiteral("I350")), QStringList(QString::fromLatin1(c.i350)));
    }

    // Groups titled otherwise than "REC" and "DES": the month, no lines.
    exec(QStringLiteral("update C_PLANO set TITULO = 'RESULTADO' where COD_EMP = 7 and N_CONTA in ('3', '4')"));
    entry(3, "31/12/2012", 2, "F12", "3.1.01", 300, 0);
    entry(4, "31/12/2012", 2, "F12", "2.3.02", 0, 300);
    const QStringList lines = run(fcont());
    EXPECT_EQ(all(lines, QStringLiteral("I350")), QStringList(QStringLiteral("|I350|31122012|")));
    EXPECT_EQ(count(lines, QStringLiteral("I355")) + count(lines, QStringLiteral("I356")), 0);
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("|I355|")));
    EXPECT_EQ(frameFaults(completed()), QStringList());
}

TEST_F(FcontTest, TheSignatories)
{
    exec(QStringLiteral("update O_SOCIOS set ASSINA = 'N' where COD_EMP = 7"));
    exec(QStringLiteral("update O_VARIAVEL set CPF_CNPJ_CONTADOR = '11.222.333/0001-81', QUALIFICACAO = 'Técnico'"));
    QStringList errors;
    const QStringList lines = run(fcont(), &errors);
    EXPECT_EQ(all(lines, QStringLiteral("J930")),
              QStringList({QStringLiteral("|J930|MARIA CONTADORA|11222333000181|Técnico|999|1234|"),
                           QStringLiteral("|J930||||205||")}));
    EXPECT_EQ(record(lines, QStringLiteral("J990")).value(1), QStringLiteral("4"));
    EXPECT_EQ(errors, QStringList(QStringLiteral("11.222.333/0001-81 - CPF do contador responsável inválido")));
}

TEST_F(FcontTest, TheAllocationCheck)
{
    const auto allocated = [this] { return FcontRun(dm.get(), fcont()).allocated(); };
    EXPECT_TRUE(allocated());
    allocate(QStringLiteral("1.1"), QVariant(QMetaType(QMetaType::QString))); // null, on a synthetic account
    EXPECT_FALSE(allocated());
    allocate(QStringLiteral("1.1"), QStringLiteral("1.01"));
    allocate(QStringLiteral("4.1.01"), QStringLiteral("   ")); // allocated an empty text
    EXPECT_FALSE(allocated());

    // An empty chart passes, with grade 5 and no chart lines.
    exec(QStringLiteral("delete from C_PLANO where COD_EMP = 7"));
    EXPECT_TRUE(allocated());
    QStringList errors;
    const QStringList lines = run(fcont(), &errors);
    for (const char *code : {"I050", "I051", "I052"}) {
        EXPECT_EQ(count(lines, QString::fromLatin1(code)), 0) << code;
        EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("|9900|") + QLatin1String(code) + QLatin1Char('|')));
    }
    // The balance rows left without their accounts are listed, not written.
    EXPECT_EQ(count(lines, QStringLiteral("I155")), 0);
    EXPECT_TRUE(errors.contains(
        QStringLiteral("1.1.01 - Conta do saldo não existe no plano de contas: 30/09/2012 saldo final 1300,00")));
    EXPECT_EQ(frameFaults(completed()), QStringList());
}

TEST_F(FcontTest, TheHighestGradeMarksTheAnalyticAccounts)
{
    const QStringList lines = run(fcont());
    EXPECT_EQ(record(lines, QStringLiteral("I050"), 2).join(QLatin1Char('|')),
              QStringLiteral("I050|01072012|01|A|3|1.1.01|1.1|CAIXA"));
    EXPECT_EQ(record(lines, QStringLiteral("I050"), 1).join(QLatin1Char('|')),
              QStringLiteral("I050|01072012|01|S|2|1.1|1|ATIVO CIRCULANTE"));
    // Group 2 is equity by each account's own title.
    EXPECT_EQ(fcontNature(QStringLiteral("2.3"), QStringLiteral("patrimonio liquido")), QStringLiteral("03"));
    EXPECT_EQ(fcontNature(QStringLiteral("2.3.01"), QStringLiteral("CAPITAL SOCIAL")), QStringLiteral("03"));
    EXPECT_EQ(fcontNature(QStringLiteral("2.3.02"), QStringLiteral("LUCROS ACUMULADOS")), QStringLiteral("02"));
    EXPECT_EQ(fcontNature(QStringLiteral("4.1"), QStringLiteral("DESPESAS")), QStringLiteral("04"));
    EXPECT_EQ(fcontNature(QStringLiteral("5"), QStringLiteral("COMPENSACAO")), QStringLiteral("09"));
    EXPECT_EQ(FcontRun(dm.get(), fcont()).defaultName(), QStringLiteral("FCONT2012.TXT"));
}

TEST_F(FcontTest, ADateThatIsNoneStopsBeforeAnythingIsWritten)
{
    const QString editor = QDir(program.path()).filePath(QStringLiteral("Editor.txt"));
    // A period typed backwards is no period either: no file of nothing.
    for (const auto &[start, end] : {std::pair{"01/07/2012", "31/13/2012"}, std::pair{"  /  /    ", "31/12/2012"},
                                     std::pair{"01/07/2012", "30/06/2012"}, std::pair{"01/01/2013", "31/12/2012"}}) {
        QFile::remove(editor);
        FcontRun r(dm.get(), fcont(QString::fromLatin1(start), QString::fromLatin1(end)));
        EXPECT_THROW(r.write(), EConvertError) << start << " a " << end;
        EXPECT_FALSE(QFile::exists(editor));
    }
}
