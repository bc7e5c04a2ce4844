#pragma once

// Every module's forms into the module registry: the program does this at
// start, and the tests that walk every form do the same, so a module
// registered here is walked too.

#include "app/URemoto.h"
#include "backup/OU_Backup.h"
#include "bookkeeping/CQ_Balancete.h"
#include "bookkeeping/CQ_Diario.h"
#include "bookkeeping/CQ_Disponivel.h"
#include "bookkeeping/CR_DUP.h"
#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_SPED.h"
#include "bookkeeping/closing/CU_DFC.h"
#include "bookkeeping/closing/CU_DMPL.h"
#include "cash/XF_CAIXA.h"
#include "esocial/generation/PU_eSocial.h"
#include "fiscal/FU_FISCAL.h"
#include "fiscal/RU_FATANO.h"
#include "office/OQ_CriaRel.h"
#include "office/OQ_EtiqAvul.h"
#include "office/OU_Agenda.h"
#include "office/OU_Certidao.h"
#include "office/OU_ContSerCon.h"
#include "office/OU_IrFonte.h"
#include "office/OU_RQR.h"
#include "office/RU_ACM.h"
#include "office/RU_PROTO.h"
#include "office/RU_RECIBO.h"
#include "office/TabelasTributos.h"
#include "payroll/PQ_AvisoPrevio.h"
#include "payroll/PQ_CH.h"
#include "payroll/PQ_FP.h"
#include "payroll/PQ_PF13.h"
#include "payroll/PQ_ContEmp.h"
#include "payroll/PQ_FICHAF.h"
#include "payroll/PQ_RINSS.h"
#include "payroll/PQ_Ferias.h"
#include "payroll/PQ_GRFC.h"
#include "payroll/PQ_ISEG.h"
#include "payroll/PQ_PedidoDemissao.h"
#include "payroll/PQ_Rescisao.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/documents/PersonnelDocuments.h"
#include "registers/CadastrosPessoal.h"
#include "registers/TabelasCodigoModulo.h"
#include "registers/UEmpresasModulo.h"
#include "reinf/generation/RU_Reinf.h"
#include "services/SU_SERVICO.h"
#include "taxes/RU_DARF.h"
#include "taxes/RU_CAGED.h"
#include "taxes/RU_DAS.h"
#include "taxes/RU_DCTF.h"
#include "taxes/RU_SpedPisCofins.h"
#include "taxes/RU_SVA.h"
#include "taxes/RU_DCNNISPIS.h"
#include "taxes/RU_DIRF.h"
#include "taxes/RU_GPS.h"
#include "taxes/RU_GRCS.h"
#include "taxes/RU_QHORA.h"
#include "taxes/RU_RAIS.h"
#include "taxes/RU_SEFIP.h"

namespace kx {

inline void registraModulos()
{
    kx::app::registraServicos();
    kx::backup::registraBackup();
    kx::registers::registraEmpresas();
    kx::registers::registraCadastrosPessoal();
    kx::registers::registraTabelasCodigo();
    kx::bookkeeping::registraContabil();
    kx::bookkeeping::registraLivros();
    kx::bookkeeping::registraBalancete();
    kx::bookkeeping::registraSped();
    kx::bookkeeping::registraDemonstracoesAnuais();
    kx::bookkeeping::registraFluxoCaixa();
    kx::bookkeeping::registraDisponivel();
    kx::bookkeeping::registraDuplicatas();
    kx::cash::registraCaixa();
    kx::esocial::registraeSocial();
    kx::fiscal::registraFiscal();
    kx::reinf::registraReinf();
    kx::fiscal::registraFaturamentoAnual();
    kx::office::registraRecibos();
    kx::office::registraTabelasTributos();
    kx::office::registraAcumulados();
    kx::office::registraProtocolo();
    kx::office::registraIrFonte();
    kx::office::registraRequerimentoLivros();
    kx::office::registraEtiquetaAvulsa();
    kx::office::registraAgenda();
    kx::office::registraContrato();
    kx::office::registraCriaRelatorio();
    kx::office::registraCertidoes();
    kx::payroll::registraPessoal();
    kx::payroll::registraContraCheque();
    kx::payroll::registraFolhaPagamento();
    kx::payroll::registraRescisao();
    kx::payroll::registraAvisoPrevio();
    kx::payroll::registraReciboFerias();
    kx::payroll::registraProvisaoFerias13();
    kx::payroll::registraRelacaoInss();
    kx::payroll::registraFichaFinanceira();
    kx::payroll::registraListaContribuicao();
    kx::payroll::registraPedidoDemissao();
    kx::payroll::registraDocumentosPessoais();
    kx::payroll::registraSeguroDesemprego();
    kx::payroll::registraGrrf();
    kx::services::registraServicos();
    kx::taxes::registraDarf();
    kx::taxes::registraDas();
    kx::taxes::registraNisPis();
    kx::taxes::registraContribuicaoSindical();
    kx::taxes::registraQuadroHorario();
    kx::taxes::registraSefip();
    kx::taxes::registraRais();
    kx::taxes::registraDirf();
    kx::taxes::registraManad();
    kx::taxes::registraDeclaracoesExternas();
    kx::taxes::registraEfdContribuicoes();
    kx::taxes::registraCaged();
    kx::taxes::registraGps();
}

} // namespace kx
