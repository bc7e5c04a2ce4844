#include "tests/bookkeeping/sped_fixture.h"

#include "data/TabTxtI.h"

using namespace kx::bookkeeping;

namespace {

struct LineCase
{
    const char *line;
    bool row;
    const char *code;
    const char *description;
};

} // namespace

TEST(ReferentialLine, CodeAndDescriptionBetweenTheBars)
{
    const QString ninety(90, QLatin1Char('D'));
    const QString long25(25, QLatin1Char('9'));
    const LineCase cases[] = {
        {"1.01|ATIVO|resto", true, "1.01", "ATIVO"},
        {"1.01|ATIVO|", true, "1.01", "ATIVO"},
        {"1.01 | ATIVO |", true, "1.01 ", " ATIVO "}, // blanks before the bars stay
        {"1.01|ATIVO", false, "", ""},                 // one bar: no row
        {"", false, "", ""},
        // The scan covers the trimmed length from the first character: a
        // line with leading blanks loses as many characters at its end.
        {"  1.01|ATIVO|", false, "", ""},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.line);
        const auto row = parseReferentialLine(QString::fromUtf8(c.line), QStringLiteral("P"));
        ASSERT_EQ(row.has_value(), c.row);
        if (!c.row)
            continue;
        EXPECT_EQ(row->trib, QStringLiteral("P"));
        EXPECT_EQ(row->code, QString::fromUtf8(c.code));
        EXPECT_EQ(row->description, QString::fromUtf8(c.description));
    }
    const auto cut = parseReferentialLine(long25 + QLatin1Char('|') + ninety + QLatin1Char('|'), QStringLiteral("R"));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->code, long25.left(20));
    EXPECT_EQ(cut->description, ninety.left(80)) << "90 characters are cut to 80";
}

TEST_F(SpedTest, ReloadFillsTheTableOnceAndAgainTheSame)
{
    const ReloadResult first = reload();
    EXPECT_EQ(first.status, ReloadResult::Status::Replaced);
    EXPECT_EQ(first.rows, 13);
    auto content = [this] {
        QStringList rows;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select TRIB, COD_CTA_REF, DESCR_CTA_REF, DT_INI_VAL, DT_FIN_VAL from C_PLANO_REF "
                                "order by TRIB, COD_CTA_REF"));
        for (q.open(); !q.eof(); q.next())
            rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).isNull() ? QStringLiteral("-") : QStringLiteral("data"),
                                q.value(4).isNull() ? QStringLiteral("-") : QStringLiteral("data")}
                        .join(QLatin1Char('|'));
        return rows;
    };
    const QStringList once = content();
    ASSERT_EQ(once.size(), 13);
    EXPECT_TRUE(once.contains(QStringLiteral("P|1.01.01.02|CONTA D'AGUA A PAGAR|-|-")));
    EXPECT_TRUE(once.contains(QStringLiteral("R|3.01|RECEITA REAL|-|-")));
    EXPECT_TRUE(once.contains(QStringLiteral("I|1.01.05|CAIXA IMUNE|-|-")));
    onlyCommitted();
    EXPECT_EQ(content(), once) << "the reload is committed";

    EXPECT_EQ(reload().status, ReloadResult::Status::Unchanged);
    EXPECT_EQ(content(), once);

    // Validity dates set by hand are not the files' rows: they are replaced.
    exec(QStringLiteral("update C_PLANO_REF set DT_INI_VAL = '2020-01-01' where COD_CTA_REF = '3.01'"));
    EXPECT_EQ(reload().status, ReloadResult::Status::Replaced);
    EXPECT_EQ(content(), once) << "the dates are empty after a reload";
}

TEST_F(SpedTest, ReloadWithAFileMissingKeepsTheRowsThere)
{
    ASSERT_EQ(reload().status, ReloadResult::Status::Replaced);
    writeFile(QStringLiteral("C_PLREF_REAL.TXT"), {QStringLiteral("9.99|NOVA|")});
    ASSERT_TRUE(QFile::remove(QDir(program.path()).filePath(QStringLiteral("C_PLREF_PRES.TXT"))));
    const ReloadResult r = reload();
    EXPECT_EQ(r.status, ReloadResult::Status::Missing);
    EXPECT_EQ(r.missing, QStringList{QStringLiteral("C_PLREF_PRES.TXT")});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO_REF")).toInt(), 13);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO_REF where TRIB = 'P'")).toInt(), 6);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO_REF where COD_CTA_REF = '9.99'")).toInt(), 0)
        << "nothing of the other files is taken while one is missing";
    EXPECT_TRUE(missingReferentialFilesMessage(r.missing).contains(QStringLiteral("C_PLREF_PRES.TXT")));
}

TEST_F(SpedTest, ReloadLeavesThisDesksPendingWorkAloneWhenAnotherDeskHoldsTheRows)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    ASSERT_EQ(reload().status, ReloadResult::Status::Replaced);

    // A second desk with its own data module opens its screen at the same time.
    auto other = deskModule(*server, db.path());
    EXPECT_EQ(kx::bookkeeping::reloadReferentialChart(other->DB_Main, other->Tran_Main, program.path()).status,
              ReloadResult::Status::Unchanged);

    // The files changed; a desk is in the middle of rewriting the table.
    writeFile(QStringLiteral("C_PLREF_IMIS.TXT"), {QStringLiteral("1.01|ATIVO IMUNE|"), QStringLiteral("1.09|OUTRO|")});
    auto holder = otherDesk();
    {
        Query q(holder->database.get(), holder->transaction.get());
        q.setSql(QStringLiteral("delete from C_PLANO_REF where TRIB = 'I'"));
        q.exec();
    }
    exec(QStringLiteral("update C_PLANO set TITULO = 'CAIXA MATRIZ' where COD_EMP = 7 and N_CONTA = '1.1.1.01.001'"));
    Query pending(dm->DB_Main, dm->Tran_Main);
    pending.setSql(QStringLiteral("update C_PLANO set TITULO = 'CAIXA FILIAL' where COD_EMP = 7 and N_CONTA = '1.1.1.01.001'"));
    pending.exec();

    ReloadResult r;
    EXPECT_NO_THROW(r = reload());
    EXPECT_EQ(r.status, ReloadResult::Status::HeldElsewhere);
    EXPECT_EQ(scalar(QStringLiteral("select TITULO from C_PLANO where COD_EMP = 7 and N_CONTA = '1.1.1.01.001'")).toString(),
              QStringLiteral("CAIXA FILIAL"))
        << "this desk's pending work survives the reload it gave up";
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO_REF")).toInt(), 13);

    holder->transaction->commit();
    holder.reset();
    EXPECT_EQ(reload().status, ReloadResult::Status::Replaced);
    EXPECT_EQ(kx::bookkeeping::reloadReferentialChart(other->DB_Main, other->Tran_Main, program.path()).status,
              ReloadResult::Status::Unchanged);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_PLANO_REF")).toInt(), 11) << "one copy";
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_PLANO_REF where COD_CTA_REF = '1.09'")).toInt(), 1);
}

TEST(StandardMapping, SectionsOfTheStandardTablesFile)
{
    const QStringList lines = {
        QStringLiteral("C_HISTORICO"),
        QStringLiteral("NNN 001 VENDA"),
        QStringLiteral("*"),
        QStringLiteral("*"),
        QStringLiteral("C_PLANOREF_PADRAO"),
        QStringLiteral("P 1.1.1.01.001-6       1.01.01.01   "),
        QStringLiteral("I 2.1.1.01.001         2.01.05"),
        QStringLiteral("*"),
        QStringLiteral("C_PLANOREF_PADRAO"),
        QStringLiteral("R 3.1.1.01.001         3.01"),
    };
    const auto sections = standardMappingSections(lines);
    ASSERT_EQ(sections.size(), 2u);
    ASSERT_EQ(sections[0].size(), 2u);
    EXPECT_EQ(sections[0][0].letter, QStringLiteral("P"));
    EXPECT_EQ(sections[0][0].account, QStringLiteral("1.1.1.01.001-6      "));
    EXPECT_EQ(sections[0][0].account.size(), 20);
    EXPECT_EQ(sections[0][0].code, QStringLiteral("1.01.01.01"));
    EXPECT_EQ(sections[0][1].code, QStringLiteral("2.01.05"));
    ASSERT_EQ(sections[1].size(), 1u);
    EXPECT_EQ(sections[1][0].letter, QStringLiteral("R"));
}
