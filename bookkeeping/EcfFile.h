#pragma once

#include "common/SpedFile.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TDM;

// One run of the yearly income-tax return (ECF) of the working company: the
// taxation parameters of block 0, the empty blocks of the full bookkeeping,
// the presumed-profit quarters of block P (from the DARF calculation), the
// cash book of block Q, the partners of block Y and block 9.
namespace kx::bookkeeping {

// The form's choices, each as the code its item begins with.
struct EcfInputs
{
    int company = 0;
    QString year;                        // the bookkeeping year, four digits
    QString highestGrade = QStringLiteral("5"); // the chart's highest grade as shown
    QString periodStart = QStringLiteral("01/01"); // dd/mm as typed
    QString periodEnd = QStringLiteral("31/12");
    QString specialSituation = QStringLiteral("0");
    QString startIndicator = QStringLiteral("0");
    bool rectifying = false;
    QString previousReceipt;
    QString refis = QStringLiteral("N");
    QString paes = QStringLiteral("N");
    int regime = 5;                      // "Forma de Tributação do Lucro", 1 to 9
    QString bookkeepingType = QStringLiteral("C"); // "C" or "L"
    QString revenueCriterion = QStringLiteral("2");
    bool cashBookFromBooks = true;       // "Contábil" rather than "Financeiro"
    QString exemptType = QStringLiteral("99");
    QString exemptIrpj = QStringLiteral("D");
    QString exemptCsll = QStringLiteral("D");
    QString abroad = QStringLiteral("N");
    QString rural = QStringLiteral("N");
    QString eCnpj;                       // as shown
};

// What the DARF calculation showed for one code of the quarter, as the text
// of its boxes.
struct EcfDarfCode
{
    QString description;
    QString vtrim, strim; // the quarter's bases of goods and of services
    QString pic, pis;     // the IRPJ presumption percentages
    double withheld = 0;  // income tax withheld at source
};
// The codes of the company's regime, in code order, computed for the
// quarter ending in month h of the year.
using EcfQuarterSource = std::function<QList<EcfDarfCode>(int year, int h)>;
// Through the DARF calculation on the working company (service use).
EcfQuarterSource ecfDarfQuarters(TDM &dm);

// The layout version of the year ("0002" for 2015 ... "0010").
QString ecfVersion(int year);
// The name the save dialog proposes.
QString ecfDefaultName(const QString &year, const QString &companyName);

class EcfRun
{
public:
    EcfRun(TDM *dm, EcfInputs inputs, EcfQuarterSource quarters = {});
    ~EcfRun();

    // The e-CNPJ is chosen; false (after the warning) when not.
    bool checks();
    // Writes Editor.txt and its completed copy. Problems in the data go to
    // the error list, never stop the run. A period day/month that is no date
    // of the year raises EConvertError before anything is written.
    void write();
    QString defaultName() const;

    std::function<void(const QString &)> onError;

    static QString noEcnpjMessage();

private:
    bool exempt() const { return m_in.regime == 8 || m_in.regime == 9; }
    void blockZero();
    void blockP();
    void blockQ();
    void blockY();
    void error(const QString &line);
    kx::sped::Escritor &out();
    QString company(const char *column) const;

    TDM *m_dm;
    EcfInputs m_in;
    EcfQuarterSource m_quarters;
    std::unique_ptr<kx::sped::Entrega> m_entrega;
    int m_year = 0;
    QDate m_start, m_end;
};

} // namespace kx::bookkeeping
