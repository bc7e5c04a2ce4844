#include "payroll/documents/PQ_Adver.h"

#include "payroll/PersonnelWidgets.h"
#include "payroll/documents/WarningLetter.h"
#include "platform/sys/Clock.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace kx::payroll {

void registraAdvertencia()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_Adver"), &kx::ui::abreFormulario<TPR_Adver>);
}

TPR_Adver::TPR_Adver(QWidget *parent)
    : DocumentForm({"PR_Adver", QStringLiteral("Impressão da Carta de Advertência"), QStringLiteral("Advertência"),
                    "BitBtn1", QStringLiteral("ADVERTENCIA.TXT")},
                   parent)
{
    campos()->addRow(kx::ui::nomeado(new QLabel(QStringLiteral("ESCREVA O MOTIVO DA OCORRÊNCIA"), this), "StaticText1"));
    for (auto [edit, nome] : {std::pair{&edtOcor1, "edtOcor1"}, {&edtOcor2, "edtOcor2"}, {&edtOcor3, "edtOcor3"}}) {
        *edit = kx::ui::nomeado(new QLineEdit(this), nome);
        campos()->addRow(*edit);
    }
    edtConData = novoEditData("edtConData");
    campos()->addRow(QStringLiteral("CONFIRME A DATA DE EMISSÃO.............:"), edtConData);
}

void TPR_Adver::FormShow()
{
    DocumentForm::FormShow();
    edtConData->setValue(textoDeData(kx::clock::today()));
}

std::unique_ptr<documentos::DocumentoTexto> TPR_Adver::documento()
{
    const std::optional<QDate> emissao = dataDe(edtConData);
    if (!emissao)
        return nullptr;
    auto carta = std::make_unique<documentos::CartaAdvertencia>();
    carta->ocorrencia1 = edtOcor1->text();
    carta->ocorrencia2 = edtOcor2->text();
    carta->ocorrencia3 = edtOcor3->text();
    carta->emissao = *emissao;
    return carta;
}

} // namespace kx::payroll
