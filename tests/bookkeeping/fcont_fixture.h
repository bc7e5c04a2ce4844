#pragma once

#include "tests/bookkeeping/ecd_fixture.h"

#include "bookkeeping/FcontFile.h"

// A small trading company of a three-grade chart, every account allocated,
// and its second half of 2012: a sale of 300 received against three credits
// of 100, a rent of 123.45 on a cost centre, and the F12 closing into
// retained earnings, with the monthly balance rows they leave.
class FcontTest : public EcdTest
{
protected:
    void SetUp() override
    {
        EcdTest::SetUp();
        for (const char *table : {"C_LANCAMENTOS", "C_PLANOAUX", "C_PLANO"})
            exec(QStringLiteral("delete from %1 where COD_EMP = 7").arg(QLatin1String(table)));
        const struct { const char *account; int grade; const char *title; const char *referential; } chart[] = {
            {"1", 1, "ATIVO", "1"},
            {"1.1", 2, "ATIVO CIRCULANTE", "1.01"},
            {"1.1.01", 3, "CAIXA", "1.01.01.01.01"},
            {"1.1.02", 3, "BANCO CONTA MOVIMENTO", "1.01.01.02.01"},
            {"2", 1, "PASSIVO", "2"},
            {"2.1", 2, "PASSIVO CIRCULANTE", "2.01"},
            {"2.1.01", 3, "FORNECEDORES", "2.01.01.03.01"},
            {"2.3", 2, "PATRIMONIO LIQUIDO", "2.03"},
            {"2.3.01", 3, "CAPITAL SOCIAL", "2.03.01.01.01"},
            {"2.3.02", 3, "LUCROS ACUMULADOS", "2.03.04.01.01"},
            {"3", 1, "RECEITAS", "3"},
            {"3.1", 2, "RECEITA BRUTA", "3.01"},
            {"3.1.01", 3, "VENDAS DE MERCADORIAS", "3.01.01.01.01.01"},
            {"4", 1, "DESPESAS", "3.02"},
            {"4.1", 2, "DESPESAS OPERACIONAIS", "3.02.01"},
            {"4.1.01", 3, "ALUGUEIS", "3.02.01.01.01.01"},
        };
        for (const auto &c : chart) {
            account(QString::fromLatin1(c.account), c.grade, QString::fromLatin1(c.title));
            allocate(QString::fromLatin1(c.account), QString::fromLatin1(c.referential));
        }
        for (const char *synthetic : {"1", "1.1", "2", "2.1", "2.3", "3", "3.1", "4", "4.1", "2.1.01"})
            balanceRow(QString::fromLatin1(synthetic), {}, 2012);
        // Start, debits, credits and end of July to December.
        const struct { const char *account; double rows[6][4]; double beforeClosing; } balances[] = {
            {"1.1.01",
             {{1000, 0, 0, 1000}, {1000, 300, 0, 1300}, {1300, 0, 0, 1300}, {1300, 0, 0, 1300},
              {1300, 0, 123.45, 1176.55}, {1176.55, 0, 0, 1176.55}},
             0},
            {"2.3.01",
             {{-1000, 0, 0, -1000}, {-1000, 0, 0, -1000}, {-1000, 0, 0, -1000}, {-1000, 0, 0, -1000},
              {-1000, 0, 0, -1000}, {-1000, 0, 0, -1000}},
             0},
            {"2.3.02", {{}, {}, {}, {}, {}, {0, 0, 176.55, -176.55}}, 0},
            {"3.1.01",
             {{}, {0, 0, 300, -300}, {-300, 0, 0, -300}, {-300, 0, 0, -300}, {-300, 0, 0, -300}, {-300, 300, 0, 0}},
             -300},
            {"4.1.01", {{}, {}, {}, {}, {0, 123.45, 0, 123.45}, {123.45, 0, 123.45, 0}}, 123.45},
        };
        for (const auto &b : balances) {
            QList<QPair<QString, double>> values;
            for (int m = 0; m < 6; ++m) {
                values << qMakePair(month("S_ANT", 7 + m), b.rows[m][0]) << qMakePair(month("V_DEB", 7 + m), b.rows[m][1])
                       << qMakePair(month("V_CRE", 7 + m), b.rows[m][2]) << qMakePair(month("S_ATU", 7 + m), b.rows[m][3]);
            }
            values << qMakePair(QStringLiteral("X_ATU_12"), b.beforeClosing);
            balanceRow(QString::fromLatin1(b.account), values, 2012);
        }
        exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (7, ' 01 ', 'ADMINISTRATIVO')"));
        entry(1, "10/08/2012", 1, "", "1.1.01", 300, 0, QStringLiteral("VENDA A VISTA NF 101 A 103"));
        entry(2, "10/08/2012", 1, "", "3.1.01", 0, 100, QStringLiteral("VENDA NF 101"));
        entry(3, "10/08/2012", 1, "", "3.1.01", 0, 100, QStringLiteral("VENDA NF 102"));
        entry(4, "10/08/2012", 1, "", "3.1.01", 0, 100, QStringLiteral("VENDA NF 103"));
        entry(5, "10/11/2012", 2, "", "4.1.01", 123.45, 0, QStringLiteral("ALUGUEL\r\nDE OUTUBRO"));
        entry(6, "10/11/2012", 2, "", "1.1.01", 0, 123.45, QStringLiteral("ALUGUEL DE OUTUBRO"));
        exec(QStringLiteral("update C_LANCAMENTOS set COD_CCUSTO = '01' where COD_EMP = 7 and N_LANCE = 5"));
        entry(7, "31/12/2012", 3, "F12", "3.1.01", 300, 0, QStringLiteral("ENCERRAMENTO DO EXERCÍCIO"));
        entry(8, "31/12/2012", 3, "F12", "4.1.01", 0, 123.45, QStringLiteral("ENCERRAMENTO DO EXERCÍCIO"));
        entry(9, "31/12/2012", 3, "F12", "2.3.02", 0, 176.55, QStringLiteral("ENCERRAMENTO DO EXERCÍCIO"));
    }

    static QString month(const char *column, int mm)
    {
        return QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(mm, 2, 10, QLatin1Char('0'));
    }

    void allocate(const QString &account, const QVariant &referential)
    {
        exec(QStringLiteral("update C_PLANO set COD_CTA_REF = :p0 where COD_EMP = 7 and N_CONTA = :p1"),
             {referential, account});
    }

    static FcontInputs fcont(const QString &start = QStringLiteral("01/07/2012"),
                             const QString &end = QStringLiteral("31/12/2012"))
    {
        FcontInputs in;
        in.company = Company;
        in.periodStart = start;
        in.periodEnd = end;
        return in;
    }

    // The completed file's lines, decoded; the error list in `errors`.
    QStringList run(const FcontInputs &in, QStringList *errors = nullptr)
    {
        FcontRun r(dm.get(), in);
        QStringList found;
        r.onError = [&found](const QString &line) { found << line; };
        r.write();
        if (errors)
            *errors = found;
        QStringList lines = kx::win1252::decode(completed()).split(QStringLiteral("\r\n"));
        EXPECT_TRUE(lines.last().isEmpty()) << "the last line ends with CR LF too";
        lines.removeLast();
        return lines;
    }

    // The lines of one record, as written.
    static QStringList all(const QStringList &lines, const QString &code)
    {
        QStringList out;
        for (const QString &l : lines)
            if (l.startsWith(QLatin1Char('|') + code + QLatin1Char('|')))
                out << l;
        return out;
    }
};
