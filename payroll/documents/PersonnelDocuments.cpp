#include "payroll/documents/PersonnelDocuments.h"

#include "payroll/documents/PQ_Adver.h"
#include "payroll/documents/PQ_CTPS.h"
#include "payroll/documents/PQ_RecES.h"

namespace kx::payroll {

void registraDocumentosPessoais()
{
    registraAdvertencia();
    registraReciboEquipamento();
    registraReciboCtps();
}

} // namespace kx::payroll
