#include "bookkeeping/CU_HistoricoCodes.h"

#include "common/TextRoutines.h"

#include <algorithm>

namespace kx::historico {

namespace {
constexpr int HistoricoWidth = 40; // C_HISTORICO.HISTORICO
}

QString proposeCode(const QString &lastCode, bool listEmpty)
{
    return ProximoCodigo(lastCode, listEmpty);
}

PchRebuild planPchRebuild(const std::vector<QString> &existingCodes,
                          const std::vector<PaidItem> &paid)
{
    PchRebuild plan;
    std::vector<QString> known;
    for (const QString &code : existingCodes)
        known.push_back(code.trimmed());
    for (const PaidItem &item : paid) {
        const QString code = item.codch.trimmed();
        if (std::find(known.begin(), known.end(), code) == known.end()) {
            known.push_back(code);
            plan.descriptions.push_back(
                {code, item.descricao.trimmed(),
                 (QStringLiteral("VR REF ") + item.descricao.trimmed() + QStringLiteral(" MES")).left(HistoricoWidth)});
        }
        if (std::find(plan.links.begin(), plan.links.end(), code) == plan.links.end())
            plan.links.push_back(code);
    }
    return plan;
}

} // namespace kx::historico
