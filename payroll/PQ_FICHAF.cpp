#include "payroll/PQ_FICHAF.h"

#include "common/Win1252.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "payroll/HandEntry.h"
#include "payroll/RecordCard.h"
#include "payroll/RecordPages.h"
#include "platform/db/Dataset.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QDateTime>

#include <algorithm>
#include <QFile>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace kx::payroll {

void registraFichaFinanceira()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_FICHAF"), &kx::ui::abreFormulario<TPR_FICHAF>);
}

TPR_FICHAF::TPR_FICHAF(QWidget *parent)
    : FormularioPeriodo(QStringLiteral("Impressão da Ficha Financeira"), QStringLiteral("10"), parent)
{
    setObjectName(QStringLiteral("PR_FICHAF"));
    RadioGroup9 = kx::ui::nomeado(
        new kx::ui::RadioGroup(QStringLiteral("  Forma de Ordenar"),
                               {QStringLiteral("Datap"), QStringLiteral("Codch"), QStringLiteral("Descrição")},
                               paineis->Proventos->Listagem),
        "RadioGroup9");
    RadioGroup9->setColumns(3);
    RadioGroup9->setItemIndex(0);
    paineis->Proventos->layoutListagem->addWidget(RadioGroup9);
    connect(RadioGroup9, &kx::ui::RadioGroup::itemClicked, this, [this] {
        if (m_inicio.isValid())
            cpfExit();
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TPR_FICHAF::BitBtn1Click);
}

void TPR_FICHAF::abreProv()
{
    static const QString ordens[] = {
        QStringLiteral("ORDER BY DATAP, CODCH"), QStringLiteral("ORDER BY CODCH, DATAP"),
        QStringLiteral("ORDER BY (SELECT FIRST 1 DESCRICAO FROM P_PTRD WHERE P_PTRD.CODCH = P_PROVENTOS.CODCH)")};
    const int ordem = std::clamp(RadioGroup9->itemIndex(), 0, 2);
    kx::data::reabre(DM->PS_Prov,
                     {QStringLiteral("SELECT * FROM P_PROVENTOS\n"
                                     "WHERE COD_EMP = :emp AND MAT = :mat AND DATAP >= :ini AND DATAP <= :fim\n"
                                     "AND TIPO NOT IN (' ', 'Q', 'A', '1', '2', '3', '4')\n")
                          + ordens[ordem],
                      {{QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP"))},
                       {QStringLiteral("mat"), mat()},
                       {QStringLiteral("ini"), m_inicio},
                       {QStringLiteral("fim"), QDateTime(m_fim, QTime(23, 59, 59))}}});
}

void TPR_FICHAF::BitBtn1Click()
{
    if (!periodoCarregado())
        return;
    const int c = largura();
    if (c <= 0)
        return;
    const ficha::DadosFicha dados = ficha::carregaFicha(*DM, m_inicio, m_fim);
    const QString texto = ficha::fichaFinanceira(dados, c).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QFile arquivo(kx::sys::programFile(QStringLiteral("Editor.txt")));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(kx::win1252::encode(texto)) < 0) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo.fileName()));
        return;
    }
    arquivo.close();
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("7")}});
    accept();
}

} // namespace kx::payroll
