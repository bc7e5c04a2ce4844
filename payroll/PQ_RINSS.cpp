#include "payroll/PQ_RINSS.h"

#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "payroll/ContributionStatement.h"
#include "platform/db/Dataset.h"
#include "platform/print/TextReportOutput.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace kx::payroll {

void registraRelacaoInss()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_RINSS"), &kx::ui::abreFormulario<TPR_RINSS>);
}

TPR_RINSS::TPR_RINSS(QWidget *parent)
    : FormularioPeriodo(QStringLiteral("Impressão da Relação de Contribuição para o INSS"), QStringLiteral("7"), parent)
{
    setObjectName(QStringLiteral("PR_RINSS"));
    connect(BitBtn1, &QPushButton::clicked, this, &TPR_RINSS::BitBtn1Click);
}

void TPR_RINSS::abreProv()
{
    kx::data::reabre(
        DM->PS_Prov,
        {QStringLiteral("SELECT * FROM P_PROVENTOS\n"
                        "WHERE COD_EMP = :emp AND MAT = :mat AND DATAP >= :ini AND DATAP <= :fim\n"
                        "AND ((TIPO <> ' ' AND TIPO <> 'Q' AND CODCH IN (SELECT CODCH FROM P_PTRD WHERE INSS = 'S'))\n"
                        "  OR CODCH IN (SELECT CODCH FROM P_PTRD WHERE GPROV IN ('IN', 'IA')))\n"
                        "ORDER BY DATAP, CODCH"),
         {{QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP"))},
          {QStringLiteral("mat"), mat()},
          {QStringLiteral("ini"), m_inicio},
          {QStringLiteral("fim"), QDateTime(m_fim, QTime(23, 59, 59))}}});
}

void TPR_RINSS::BitBtn1Click()
{
    if (!periodoCarregado())
        return;
    const int c = largura();
    if (c <= 0)
        return;
    const inss::DadosRelacao dados = inss::carregaRelacao(*DM, m_inicio, m_fim);
    const inss::QuadroRelacao quadro = inss::montaQuadro(dados, c);
    if (dados.itens.size() < 11)
        coluna->setText(QStringLiteral("8"));
    if (!inss::cabeNaPagina(quadro)) {
        dialogs().message(MessageKind::Warning, inss::MsgLarguraExcedida);
        return;
    }
    kx::print::previewTextReport(QStringLiteral("Teste da Nova Versão"), [&](kx::print::TextPrintJob &job) {
        inss::preparaJob(job);
        inss::imprimeRelacao(job, dados, quadro);
    });
}

} // namespace kx::payroll
