#pragma once

#include "bookkeeping/ReferentialAllocation.h"
#include "bookkeeping/ReferentialChart.h"
#include "common/Win1252.h"
#include "data/TabTxtI.h"
#include "tests/bookkeeping/contabil_fixture.h"

#include <QDir>
#include <QFile>

// The bookkeeping form's company 7 with a chart of its year 2024 for the
// referential allocation: synthetic accounts, analytic ones that moved or
// hold a balance, and idle ones; and the three referential chart files.
class SpedTest : public ContabilFormTest
{
protected:
    void SetUp() override
    {
        ContabilFormTest::SetUp();
        // The base chart: 1, 1.1.1.01, 1.1.1.01.001 CAIXA, 2.1.1.01.001, 3.1.1.01.001.
        balanceRow(QStringLiteral("1"), {});
        balanceRow(QStringLiteral("1.1.1.01"), {});
        balanceRow(QStringLiteral("1.1.1.01.001"), {{QStringLiteral("S_ATU_12"), 150.0}});
        balanceRow(QStringLiteral("2.1.1.01.001"), {{QStringLiteral("V_CRE_05"), 80.0}});
        balanceRow(QStringLiteral("3.1.1.01.001"), {{QStringLiteral("X_ATU_12"), -300.0}});
        account(QStringLiteral("1.1.1.01.002"), 5, QStringLiteral("BANCO PARADO"));
        balanceRow(QStringLiteral("1.1.1.01.002"), {}); // all zero
        account(QStringLiteral("1.1.1.01.003"), 5, QStringLiteral("APLICACOES SEM SALDO"));
        // no balance row in the year
        writeCharts();
    }

    void account(const QString &code, int grade, const QString &title)
    {
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                            "values (7, :p0, :p1, :p2, gen_id(GEN_C_PLANO, 1))"),
             {code, grade, title});
    }

    void balanceRow(const QString &code, const QList<QPair<QString, double>> &values, int year = 2024)
    {
        QString columns, params;
        QVariantList args{code, year};
        for (const auto &v : values) {
            columns += QStringLiteral(", ") + v.first;
            params += QStringLiteral(", :p%1").arg(args.size());
            args << v.second;
        }
        exec(QStringLiteral("insert into C_PLANOAUX (COD_EMP, N_CONTA, ANO, ID_PLANO, ID%1) "
                            "values (7, :p0, :p1, 0, gen_id(GEN_C_PLANOAUX, 1)%2)")
                 .arg(columns, params),
             args);
    }

    void writeFile(const QString &name, const QStringList &lines)
    {
        QFile f(QDir(program.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kx::win1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    // Small charts of the three regimes.
    void writeCharts()
    {
        writeFile(QStringLiteral("C_PLREF_REAL.TXT"),
                  {QStringLiteral("1.01|ATIVO CIRCULANTE REAL|"), QStringLiteral("1.01.01|CAIXA REAL|"),
                   QStringLiteral("3.01|RECEITA REAL|")});
        writeFile(QStringLiteral("C_PLREF_PRES.TXT"),
                  {QStringLiteral("1.01|ATIVO CIRCULANTE|S"), QStringLiteral("1.01.01.01|CAIXA GERAL|S"),
                   QStringLiteral("1.01.01.02|CONTA D'AGUA A PAGAR|S"), QStringLiteral("1.01.01.03|RESERVA 100% LIQUIDA|S"),
                   QStringLiteral("2.01.01|FORNECEDORES|S"), QStringLiteral("3.01.01|RECEITA DE VENDAS|S")});
        writeFile(QStringLiteral("C_PLREF_IMIS.TXT"),
                  {QStringLiteral("1.01|ATIVO IMUNE|"), QStringLiteral("1.01.05|CAIXA IMUNE|"),
                   QStringLiteral("2.01.05|FORNECEDORES IMUNE|"), QStringLiteral("3.05|RECEITA IMUNE|")});
    }

    void setRegime(const QString &regime)
    {
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = :p0 where COD_EMP = 7"), {regime});
        openCompany(Company);
    }

    kx::bookkeeping::AllocationContext context(const QString &regime = QStringLiteral("P")) const
    {
        kx::bookkeeping::AllocationContext c;
        c.company = Company;
        c.year = 2024;
        c.highestGrade = 5;
        c.taxRegime = regime;
        return c;
    }

    kx::bookkeeping::ReloadResult reload()
    {
        return kx::bookkeeping::reloadReferentialChart(dm->DB_Main, dm->Tran_Main, program.path());
    }

    // The accounts of a list in order, trimmed.
    static QStringList codes(Dataset *ds)
    {
        QStringList out;
        const Dataset::Bookmark here = ds->bookmark();
        for (ds->first(); !ds->eof(); ds->next())
            out << ds->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        if (here)
            ds->gotoBookmark(here);
        return out;
    }

    static QString current(Dataset *ds, const QString &column = QStringLiteral("N_CONTA"))
    {
        return ds->field(column)->asString().trimmed();
    }

    QString allocated(const QString &account)
    {
        return scalar(QStringLiteral("select COD_CTA_REF from C_PLANO where COD_EMP = 7 and N_CONTA = :p0"), {account})
            .toString()
            .trimmed();
    }
};
