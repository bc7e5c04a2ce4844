#include "payroll/documents/PersonnelDocuments.h"

#include "payroll/documents/PQ_Adver.h"
#include "payroll/documents/PQ_CTPS.h"
#include "payroll/documents/PQ_Etiqueta.h"
#include "payroll/documents/PQ_ContratoExp.h"
#include "payroll/documents/PQ_FichaSF.h"
#include "payroll/documents/PQ_IMVale.h"
#include "payroll/documents/PQ_LisFun.h"
#include "payroll/documents/PQ_LivroR.h"
#include "payroll/documents/PQ_Ponto.h"
#include "payroll/documents/PQ_Preposto.h"
#include "payroll/documents/PQ_RVale.h"
#include "payroll/documents/PQ_RecES.h"
#include "payroll/documents/PQ_SolExame.h"

namespace kx::payroll {

void registraDocumentosPessoais()
{
    registraAdvertencia();
    registraReciboEquipamento();
    registraReciboCtps();
    registraSolicitacaoExame();
    registraValeTransporte();
    registraCartaPreposto();
    registraContratoTrabalho();
    registraPonto();
    registraReciboVales();
    registraFichaSalarioFamilia();
    registraListaFuncionarios();
    registraLivroRegistro();
    registraEtiquetas();
}

} // namespace kx::payroll
