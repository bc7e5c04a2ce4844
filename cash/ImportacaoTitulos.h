#pragma once

#include "cash/CashState.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

class TDM;

namespace kx::cash {

// The options of "Escolha a Opção", in their order.
enum class ImportSource { Entradas = 0, Saidas = 1, Servicos = 2 };

// The batch of the standard descriptions and of the rows of a source:
// "ENT", "SAI", "SER".
QString importBatch(ImportSource source);

struct ImportRequest
{
    ImportSource source = ImportSource::Entradas;
    int firstMonth = 1;
    int lastMonth = 12;
    QString costCentre;  // of the rows created; empty or " TODOS CENTRO DE CUSTOS": none
    QString serviceHist; // services: the description chosen in the page's list
};

struct ImportResult
{
    int created = 0;
    QStringList skipped;   // documents without a standard description
    QList<int> monthsKept; // months left as they were
};

// An import refused before anything was written.
class ImportRefused : public std::runtime_error
{
public:
    explicit ImportRefused(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Turns a company's entry and exit invoices and rendered services of a
// range of months of the open year into payables and receivables (X_CPR).
// Each month is whole or nothing and commits; the three sets of the cash
// accounts it touched are rebuilt once at the end of the month.
class ImportacaoTitulos
{
public:
    explicit ImportacaoTitulos(TDM &dm);

    static const QString NoServiceHist;
    static const QString BadMonths;
    static const QString Busy;

    // Asked when a month already holds imported rows (the text of the
    // question); true replaces them, false keeps the month as it is.
    std::function<bool(const QString &question)> replaceMonth;
    // The month being imported and the share of its documents done (0-100).
    std::function<void(int month, int percent)> progress;

    // The question for a month: first and last day as "MM/dd/yyyy".
    static QString question(const QDate &first, const QDate &last);

    // Throws ImportRefused, or DbError when the database refuses a month;
    // the months before it stay imported.
    ImportResult run(const CashState &state, int workingCompany, const ImportRequest &request);

private:
    TDM &m_dm;
};

} // namespace kx::cash
