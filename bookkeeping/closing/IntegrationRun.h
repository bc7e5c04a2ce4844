#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/closing/IntegrationSource.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace kx::integration {

// What the import tab hands to a run.
struct IntegrationRequest
{
    kx::bookkeeping::Ledger ledger; // the working company and the year of the form
    int department = -1;            // item of " Departamento "; -1 when none is chosen
    int firstMonth = 0;
    int lastMonth = 0;              // below the first month nothing is written
    // "Individual": only the chosen company of the group; otherwise
    // "Todas (Matriz e Filiais)", the whole group.
    bool individual = false;
    int chosenCompany = 0;
    int user = 0;                   // COD_USUARIO of the rows
    QString logPath;                // the deletion log of the re-import guard
};

// One press of "Confirma Importação": for each month of the period, the
// re-import guard, then one pass per company of the group through the
// department's source, the month committed as a whole.
class IntegrationRun
{
public:
    enum class Outcome {
        Done,       // the period was run (also when nothing was chosen or written)
        YearClosed, // refused: the year is closed, nothing written
        NoSource,   // the department has no source in this program
        Stopped,    // a source ended the run; the months before stay
    };

    explicit IntegrationRun(const IntegrationRequest &request);

    // The source that writes; by default the one registered for the
    // department's lot code.
    void setSource(std::unique_ptr<IntegrationSource> source) { m_source = std::move(source); }
    // The month being processed, and the progress of its records (0 to 100).
    void onMonth(std::function<void(int month)> handler) { m_onMonth = std::move(handler); }
    void onProgress(std::function<void(int percent)> handler) { m_onProgress = std::move(handler); }
    // How often the company's numbering is tried while another desk holds it.
    void setRetry(int attempts, int delayMs)
    {
        m_attempts = attempts;
        m_delayMs = delayMs;
    }

    // A database error undoes the month it happened in and is thrown again,
    // naming the company and the month.
    Outcome run();

    // The working company's group: the active companies whose CNPJ holds
    // the first 10 characters of the working company's, in CNPJ order; the
    // working company alone when its CNPJ is blank.
    static QList<GroupCompany> companyGroup(const kx::bookkeeping::Ledger &ledger);
    // The select of that group (every column of O_EMPRESA), for a grid.
    struct Select
    {
        QString sql;
        QVariantMap params;
    };
    static Select companyGroupSelect(const kx::bookkeeping::Ledger &ledger);

    // The number of characters after the mask's last "."; 49 when its last
    // 49 characters hold none.
    static int maskWidth(const QString &mask);

    // The conversion error of a month that makes no date with the year;
    // empty when it does.
    static QString invalidMonth(const QString &month, const QString &year);

    static QString reimportQuestion(const QDate &first, const QDate &last);
    static QString failureMessage(const GroupCompany &company, int month, int year, const QString &error);

private:
    struct Replaced;
    // Without the whole group writing, only the rows of the companies that do.
    Replaced replacedRows(const QDate &first, const QDate &last, const QList<GroupCompany> &writing,
                          bool wholeGroup) const;
    void takeNumbering() const;
    bool runMonth(int month, const QList<GroupCompany> &companies, ChartIndex &chart, const QString &lote,
                  int maskWidth);

    IntegrationRequest m_request;
    std::unique_ptr<IntegrationSource> m_source;
    std::function<void(int)> m_onMonth, m_onProgress;
    QList<int> m_skipped; // companies the source gave up
    int m_attempts = 50;
    int m_delayMs = 100;
};

// The debit accounts (CONTAD) of a lot's standard descriptions that the
// chart does not hold; a code of nothing but blanks and punctuation is none.
QStringList debitAccountsMissing(const kx::bookkeeping::Ledger &ledger, const QString &descriptionsLot);

} // namespace kx::integration
