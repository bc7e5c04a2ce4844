#pragma once

#include "tests/bookkeeping/ecd_fixture.h"
#include "tests/support/TestPaths.h"

#include "bookkeeping/EcfFile.h"

// The ECD fixture's company (year 2024, the accountant, three partners) for
// the income-tax return.
class EcfTest : public EcdTest
{
protected:
    void SetUp() override
    {
        EcdTest::SetUp();
        setCompany(QStringLiteral("PMIC"), QStringLiteral("T"));
    }

    static EcfInputs ecf(const QString &year = QStringLiteral("2024"))
    {
        EcfInputs in;
        in.company = Company;
        in.year = year;
        in.eCnpj = QStringLiteral("11.222.333/0001-81");
        return in;
    }

    // The completed file's lines; the error list in `errors`.
    QStringList run(const EcfInputs &in, const EcfQuarterSource &quarters = noQuarters(), QStringList *errors = nullptr)
    {
        EcfRun r(dm.get(), in, quarters);
        QStringList found;
        r.onError = [&found](const QString &line) { found << line; };
        r.write();
        if (errors)
            *errors = found;
        QStringList lines = kx::win1252::decode(completed()).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    static EcfQuarterSource noQuarters()
    {
        return [](int, int) { return QList<EcfDarfCode>{}; };
    }

    // The completed file against tests/fixtures/bookkeeping/NAME; a differing
    // output is left beside the test run as NAME.actual.
    void expectEcfGolden(const QString &name) const
    {
        const QByteArray actual = completed();
        const QByteArray golden = readAll((kx::test::fixturesDir() + QStringLiteral("/bookkeeping/")) + name);
        if (actual != golden) {
            QFile out(QDir::current().filePath(name + QStringLiteral(".actual")));
            if (out.open(QIODevice::WriteOnly))
                out.write(actual);
        }
        EXPECT_FALSE(golden.isEmpty()) << name.toStdString();
        EXPECT_EQ(actual, golden) << name.toStdString();
    }

    static QStringList block(const QStringList &lines, QChar b)
    {
        QStringList out;
        for (const QString &l : lines)
            if (l.at(1) == b)
                out << l;
        return out;
    }
};
