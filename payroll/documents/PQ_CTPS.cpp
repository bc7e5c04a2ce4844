#include "payroll/documents/PQ_CTPS.h"

#include "payroll/PersonnelWidgets.h"
#include "payroll/documents/WorkCardReceipt.h"
#include "platform/sys/Clock.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QFormLayout>
#include <QLineEdit>

namespace kx::payroll {

void registraReciboCtps()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_CTPS"), &kx::ui::abreFormulario<TPR_CTPS>);
}

TPR_CTPS::TPR_CTPS(QWidget *parent)
    : DocumentForm({"PR_CTPS", QStringLiteral("Impressão do RECIBO DE ENTREGA/DEVOLUCÃO DA CTPS"),
                    QStringLiteral("RECIBO CTPS"), "btnImp", QStringLiteral("RECIBO CTPS.TXT")},
                   parent)
{
    edtQtdVias = novoEditVias();
    campos()->addRow(QStringLiteral("Quantidade de Vias :"), edtQtdVias);
    edtEmissao = novoEditData("edtEmissao");
    campos()->addRow(QStringLiteral("Confirme a data de Emissão :"), edtEmissao);
}

void TPR_CTPS::FormShow()
{
    DocumentForm::FormShow();
    edtEmissao->setValue(textoDeData(kx::clock::today()));
}

std::unique_ptr<documentos::DocumentoTexto> TPR_CTPS::documento()
{
    const std::optional<QDate> emissao = dataDe(edtEmissao);
    if (!emissao)
        return nullptr;
    const std::optional<int> vias = viasDe(edtQtdVias);
    if (!vias)
        return nullptr;
    auto recibo = std::make_unique<documentos::ReciboCtps>();
    recibo->emissao = *emissao;
    recibo->vias = *vias;
    return recibo;
}

} // namespace kx::payroll
