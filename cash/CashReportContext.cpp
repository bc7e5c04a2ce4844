#include "cash/CashReportContext.h"

#include "cash/CashList.h"
#include "cash/XF_CAIXA.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"

#include <QComboBox>
#include <QLineEdit>

namespace kx::cash {

int CashReportContext::cashCompany() const
{
    return officeMode ? COD_EMP_ESCRITORIO : company;
}

CashReportContext currentCashReportContext()
{
    CashReportContext c;
    Dataset *empresas = DM->OS_Empresas;
    const bool hasCompany = empresas->isOpen() && empresas->hasCurrentRow();
    if (hasCompany)
        c.company = empresas->value(QStringLiteral("COD_EMP")).toInt();
    const bool condoCompany =
        hasCompany && empresas->value(QStringLiteral("MCONDO")).toString().trimmed() == QLatin1String("S");
    c.year = kx::clock::today().year();
    c.costCentre = AllCostCentres;
    if (XF_CAIXA) {
        if (XF_CAIXA->state.year > 0)
            c.year = XF_CAIXA->state.year;
        c.officeMode = XF_CAIXA->ModoEscritorio();
        c.formTag = XF_CAIXA->Tag();
        if (XF_CAIXA->cmbGrupo)
            c.costCentre = XF_CAIXA->cmbGrupo->currentText();
    }
    c.condominium = c.formTag == 2 || condoCompany;
    return c;
}

} // namespace kx::cash
