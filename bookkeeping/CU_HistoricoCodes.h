#pragma once

#include <QString>

#include <vector>

// Code proposals of the standard descriptions and the rebuild of the PCH
// descriptions from the payroll items paid in the year.
namespace kx::historico {

// Code offered for a new description after the last one of its list:
// "001" for an empty list, the next number when the last code is numeric,
// three blanks otherwise.
QString proposeCode(const QString &lastCode, bool listEmpty);

struct PaidItem
{
    QString codch;     // CODCH of P_PTRD
    QString descricao; // its description
};

struct PchDescription
{
    QString codHist;
    QString descricao;
    QString historico;
};

struct PchRebuild
{
    std::vector<PchDescription> descriptions; // to append to C_HISTORICO
    std::vector<QString> links;               // CODCH = COD_HIST rows of C_HISTORICO_CODCH
};

// What the rebuild writes, given the PCH description codes already stored.
// The PCH links are emptied first, so every paid item gets its link again.
PchRebuild planPchRebuild(const std::vector<QString> &existingCodes,
                          const std::vector<PaidItem> &paid);

} // namespace kx::historico
