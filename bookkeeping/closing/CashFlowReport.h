#pragma once

#include "bookkeeping/StatementSignature.h"
#include "bookkeeping/closing/CashFlowStatement.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kx::report {
class ReportDocument;
struct ReportFont;
}

// The cash-flow statement laid down as a banded A4 report.
namespace kx::cashflow {

struct CashFlowPage
{
    QString company;   // RAZAO_SOCIAL
    QString cnpj;      // CPF_CNPJ
    QString periodFrom; // "01/01/2024"
    QString periodTo;
    QString page = QStringLiteral("1");
    QString city;
    QString state;
    QDate issued;
    QList<kx::bookkeeping::Signer> partners; // in their order; those that sign print
    kx::bookkeeping::Accountant accountant;
};

// The place-and-date line and the signatures under the summary.
QStringList signatureMemo(const CashFlowPage &page);

void printCashFlow(kx::report::ReportDocument &document, const CashFlowFigures &figures, const CashFlowPage &page);

} // namespace kx::cashflow
