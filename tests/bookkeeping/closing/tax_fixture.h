#pragma once

#include "integration_fixture.h"
#include "sales_invoice_fixture.h"

#include "bookkeeping/closing/TaxSource.h"
#include "tests/support/ScriptedDialogs.h"

// The tax modules standing in with fixed figures, and what was asked of them.
class FakeTaxes : public kx::integration::TaxServices
{
public:
    QHash<int, Gps> slips;             // by company
    QList<Darf> codes;                 // the regime's codes, amounts as computed
    QHash<QString, double> dasByAnnex;
    bool documents = true;             // the fiscal books hold a document in the month
    double normalIcms = 0, estimateIcms = 0;
    QStringList calls;
    std::function<void()> computing; // what the slip's calculation does besides (the real one commits)

    Gps gps(int company, const QDate &month) override
    {
        calls << QStringLiteral("gps %1 %2").arg(company).arg(month.toString(QStringLiteral("MM/yyyy")));
        if (computing)
            computing();
        return slips.value(company);
    }
    QList<Darf> darfs(const QDate &, bool calculate) override
    {
        calls << QStringLiteral("darfs %1").arg(calculate ? "calcula" : "sem calculo");
        QList<Darf> out = codes;
        if (!calculate)
            for (Darf &d : out)
                d.amount = 0;
        return out;
    }
    double das(const QString &annex, const QDate &) override
    {
        calls << QStringLiteral("das ") + annex;
        return dasByAnnex.value(annex);
    }
    bool hasFiscalDocuments(const QDate &, const QDate &) override
    {
        calls << QStringLiteral("documentos");
        return documents;
    }
    double icms(bool estimate, const QDate &, const QDate &) override
    {
        calls << QStringLiteral("icms %1").arg(estimate ? "estimativa" : "normal");
        return estimate ? estimateIcms : normalIcms;
    }
};

// Company 7 (presumed profit, service tax at 2 %, ICMS payer) and its branch
// 9 in 2012, with the standard descriptions of lot "IMP" and the tax modules
// replaced by FakeTaxes.
class TaxSourceTest : public SalesInvoiceTest
{
protected:
    static constexpr int TaxItem = 6; // " Departamento " item of "IMP"
    static constexpr int TaxYear = 2012;

    static inline const QString InssDespesa = QStringLiteral("3.3.1.01.0001");
    static inline const QString InssRecolher = QStringLiteral("2.1.2.01.0001");
    static inline const QString InssCompensar = QStringLiteral("1.1.2.06.0009");
    static inline const QString FgtsDespesa = QStringLiteral("3.3.1.01.0002");
    static inline const QString FgtsRecolher = QStringLiteral("2.1.2.01.0002");
    static inline const QString IssDespesa = QStringLiteral("3.3.1.01.0005");
    static inline const QString IssRecolher = QStringLiteral("2.1.3.01.0002");
    static inline const QString IrpjDespesa = QStringLiteral("3.4.1.01.0001");
    static inline const QString IrpjRecolher = QStringLiteral("2.1.3.01.0003");
    static inline const QString CofinsDespesa = QStringLiteral("3.1.2.01.0002");
    static inline const QString CofinsRecolher = QStringLiteral("2.1.3.01.0004");
    static inline const QString CsllDespesa = QStringLiteral("3.4.1.01.0002");
    static inline const QString CsllRecolher = QStringLiteral("2.1.3.01.0005");
    static inline const QString IcmsDespesa = QStringLiteral("3.1.2.01.0001");
    static inline const QString IcmsRecolher = QStringLiteral("2.1.3.01.0001");

    std::shared_ptr<FakeTaxes> taxes = std::make_shared<FakeTaxes>();

    void SetUp() override
    {
        SalesInvoiceTest::SetUp();
        departmentItem = TaxItem;
        ledger.year = TaxYear;
        company("R", "S", "S", "N", 2.0);
    }

    void company(const char *codTrib, const char *miss, const char *micms, const char *mmepes, const QVariant &aliss,
                 const char *annex = "", const char *secondAnnex = "")
    {
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = :p0, MISS = :p1, MICMS = :p2, MMEPES = :p3, ALISS = :p4, "
                            "COD_SN = :p5, COD_SN_SEC = :p6 where COD_EMP = :p7"),
             {QString::fromLatin1(codTrib), QString::fromLatin1(miss), QString::fromLatin1(micms),
              QString::fromLatin1(mmepes), aliss, QString::fromLatin1(annex), QString::fromLatin1(secondAnnex),
              Company});
    }

    void tax(const char *code, const char *text, const char *descricao, const QString &debit, const QString &credit)
    {
        description(code, text, debit, credit, QString(), {}, "IMP", descricao);
    }

    // The lot as an office keeps it: the withheld INSS before the INSS due,
    // whose key it also holds.
    void descriptions()
    {
        tax("002", "ISS A RECOLHER", "ISS A RECOLHER", IssDespesa, IssRecolher);
        tax("003", "INSS RETIDO A COMPENSAR", "INSS RETIDO", InssCompensar, InssRecolher);
        tax("004", "FGTS A RECOLHER", "FGTS", FgtsDespesa, FgtsRecolher);
        tax("005", "INSS A RECOLHER", "INSS", InssDespesa, InssRecolher);
        tax("006", "IRPJ A RECOLHER", "IRPJ", IrpjDespesa, IrpjRecolher);
        tax("007", "COFINS A RECOLHER", "Cofins", CofinsDespesa, CofinsRecolher);
        tax("008", "ICMS A RECOLHER", "ICMS", IcmsDespesa, IcmsRecolher);
        tax("009", "CSLL A RECOLHER", "CSLL", CsllDespesa, CsllRecolher);
    }

    kx::integration::IntegrationRun::Outcome runTaxes(int first, int last, bool individual = false,
                                                      int chosen = Company)
    {
        kx::integration::IntegrationRequest r = request(first, last);
        r.individual = individual;
        r.chosenCompany = chosen;
        kx::integration::IntegrationRun run(r);
        run.setSource(std::make_unique<kx::integration::TaxSource>(taxes));
        return run.run();
    }

    // The lot's rows of the month, one a line (as journal() gives them).
    std::string taxRows(int month = 3) { return lines(journal(month, QStringLiteral("IMP"))); }
    static std::string lines(const QStringList &rows) { return rows.join(QLatin1Char('\n')).toStdString(); }

    static QDate in2012(int month, int day) { return QDate(TaxYear, month, day); }
};
