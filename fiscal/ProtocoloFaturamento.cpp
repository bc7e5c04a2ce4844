#include "fiscal/ProtocoloFaturamento.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/DialogService.h"

namespace kx::fiscal {

ContextoResumo ContextoResumo::de(TDM &dm)
{
    ContextoResumo c;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select first 1 RAZAO_SOCIAL from O_VARIAVEL"));
    q.open();
    if (!q.eof())
        c.escritorio = q.asString(QStringLiteral("RAZAO_SOCIAL"));
    q.close();
    c.classes = classesSitr(dm.DB_Main, dm.Tran_Main);
    return c;
}

void imprimeEmpresa(ImpressaoResumo &impressao, TDM &dm, const ContextoResumo &contexto, const EmpresaResumo &empresa,
                    const PeriodoResumo &periodo, const OpcoesResumo &opcoes, ParametrosResumo parametros)
{
    ResumoAnual resumo(dm.DB_Main, dm.Tran_Main);
    const FigurasAnuais f = resumo.calcula(empresa, periodo, opcoes);
    parametros.escritorio = contexto.escritorio;
    impressao.empresa(empresa, f, contexto.classes, parametros);
}

ProtocoloFaturamento::ProtocoloFaturamento(TDM &dm) : m_dm(dm) {}

void ProtocoloFaturamento::escreve(kx::print::TextPrintJob &job, int codEmp, const QDate &periodoIni,
                                   const QDate &periodoFim)
{
    const PeriodoResumo periodo = PeriodoResumo::daDarf(periodoIni, periodoFim);
    ParametrosResumo p;
    p.ano = QString::number(periodo.ano);
    p.servico = true;
    p.periodoIni = periodoIni;
    ImpressaoResumo impressao(job);
    imprimeEmpresa(impressao, m_dm, ContextoResumo::de(m_dm), empresaResumo(m_dm.DB_Main, m_dm.Tran_Main, codEmp),
                   periodo, OpcoesResumo{}, p);
}

void ProtocoloFaturamento::imprime(int codEmp, const QDate &periodoIni, const QDate &periodoFim)
{
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        configuraResumo(job);
        escreve(job, codEmp, periodoIni, periodoFim);
        job.close();
    } catch (const kx::print::PrintError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
    }
}

} // namespace kx::fiscal
