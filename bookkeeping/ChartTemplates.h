#pragma once

#include "data/TabTxtI.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <vector>

// The chart templates shipped beside the program and the rows their import
// writes into the working company.
namespace kx::chart {

// Template file of the choice " Tipos de Planos " (0 "Padrão" … 4 "Simples");
// empty for any other item.
QString templateFileName(int item);
QString missingTemplateMessage(int item);

// The message of a file line that could not be stored; the import goes on.
QString lineError(const QString &line);

struct TemplateContents
{
    // Section name as written in the file (C_Plano, C_PLANOAUX, …) → rows.
    std::vector<std::pair<QString, std::vector<QVariantMap>>> sections;
    // One message per line that could not be converted; the import goes on.
    QStringList errors;
    // Per section, in the same order: the line each row came from, and the
    // messages of its own lines that could not be converted.
    std::vector<QStringList> sourceLines;
    std::vector<QStringList> sectionErrors;
};

// Reads every section the template import knows, in file order.
TemplateContents readTemplate(const QStringList &lines);

// The rows of a template's chart section (C_Plano, any case) and the lines
// they came from; empty when it has none.
struct TemplateChart
{
    std::vector<QVariantMap> rows;
    QStringList lines;
};
TemplateChart templateChart(const TemplateContents &contents);

// Accounts of a source chart that a missing-only copy appends: those whose
// code the target doesn't hold yet (codes compared without trailing blanks).
std::vector<QVariantMap> missingAccounts(const std::vector<QVariantMap> &source,
                                         const std::vector<QString> &targetCodes);

} // namespace kx::chart
