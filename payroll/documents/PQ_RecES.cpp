#include "payroll/documents/PQ_RecES.h"

#include "payroll/documents/SafetyReceipt.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace kx::payroll {

void registraReciboEquipamento()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_RecES"), &kx::ui::abreFormulario<TPR_RecES>);
}

TPR_RecES::TPR_RecES(QWidget *parent)
    : DocumentForm({"PR_RecES", QStringLiteral("Impressão do Recibo de Equipamentos de Segurança"),
                    QStringLiteral("Recibo Equipamento de Segurança"), "BitBtn1", QStringLiteral("RECIBO.TXT")},
                   parent)
{
    edtQtdVias = novoEditVias();
    campos()->addRow(QStringLiteral("Quantidade de Vias :"), edtQtdVias);
    setEnterMovesFocus(false);
    setTabOrder(botaoImprimir, BtSair);
    setTabOrder(BtSair, edtQtdVias);
    setTabOrder(edtQtdVias, cbEnvia);
}

void TPR_RecES::FormShow()
{
    DocumentForm::FormShow();
    botaoImprimir->setFocus();
}

std::unique_ptr<documentos::DocumentoTexto> TPR_RecES::documento()
{
    const std::optional<int> vias = viasDe(edtQtdVias);
    if (!vias)
        return nullptr;
    auto recibo = std::make_unique<documentos::ReciboEquipamento>();
    recibo->vias = *vias;
    return recibo;
}

} // namespace kx::payroll
