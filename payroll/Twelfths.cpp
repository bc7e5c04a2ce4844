#include "payroll/Twelfths.h"

#include <algorithm>

namespace kx::payroll {

QDate fimProjetado(const QDate &demissao, int diasAviso)
{
    return demissao.isValid() ? demissao.addDays(std::max(diasAviso, 0)) : demissao;
}

int avosDecimo(const QDate &ini, const QDate &fim)
{
    if (!ini.isValid() || !fim.isValid() || fim < ini)
        return 0;
    int avos = 0;
    for (QDate mes(ini.year(), ini.month(), 1); mes <= fim; mes = mes.addMonths(1)) {
        const QDate de = std::max(ini, mes);
        const QDate ate = std::min(fim, QDate(mes.year(), mes.month(), mes.daysInMonth()));
        if (de.daysTo(ate) + 1 >= 15)
            ++avos;
    }
    return avos;
}

int avosFerias(const QDate &inicioPeriodo, const QDate &fim)
{
    if (!inicioPeriodo.isValid() || !fim.isValid() || fim < inicioPeriodo)
        return 0;
    // each month from the period's own day, not from the one before it, so
    // that a 31st does not drift to the 28th
    int meses = 0;
    while (inicioPeriodo.addMonths(meses + 1) <= fim.addDays(1))
        ++meses;
    const QDate resto = inicioPeriodo.addMonths(meses);
    return meses + (resto.daysTo(fim) + 1 > 14 ? 1 : 0);
}

} // namespace kx::payroll
