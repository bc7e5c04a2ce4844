#include "payroll/documents/PQ_IMVale.h"

#include "data/UDados.h"
#include "payroll/PersonnelWidgets.h"
#include "payroll/documents/VoucherStatement.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace kx::payroll {

namespace {

documentos::Ficha tomadorDaEmpresa(const QString &codigo)
{
    documentos::Ficha f;
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select COD_TOMADOR, CEI_CNPJ from P_TOMADOR where COD_EMP = :emp and COD_TOMADOR = :cod"));
    q.setParams({{QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP"))},
                 {QStringLiteral("cod"), codigo}});
    q.open();
    if (!q.eof()) {
        f.define(QStringLiteral("COD_TOMADOR"), q.value(QStringLiteral("COD_TOMADOR")));
        f.define(QStringLiteral("CEI_CNPJ"), q.value(QStringLiteral("CEI_CNPJ")));
    }
    return f;
}

} // namespace

void registraValeTransporte()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_IMVale"), &kx::ui::abreFormulario<TPR_IMVale>);
}

TPR_IMVale::TPR_IMVale(QWidget *parent)
    : DocumentForm({"PR_IMVale", QStringLiteral("Impressão do Formulário de Utilização do Vale Transporte"),
                    QStringLiteral("Formulário de Utilização do Vale Transporte"), "BitBtn1", QString()},
                   parent)
{
    edtQtdVias = novoEditVias();
    campos()->addRow(QStringLiteral("Quantidade de Vias.........................:"), edtQtdVias);
    RadioGroup1 = kx::ui::nomeado(new kx::ui::RadioGroup(QString(),
                                                         {QStringLiteral("Usa Vale Transporte"),
                                                          QStringLiteral("Dispensa o Uso de Vale Transporte")},
                                                         this),
                                  "RadioGroup1");
    RadioGroup1->setColumns(2);
    RadioGroup1->setItemIndex(0);
    campos()->addRow(RadioGroup1);
    edtDataini = novoEditData("edtDataini");
    campos()->addRow(QStringLiteral("Confirme a data de início da concessão do Vale Transporte............:"), edtDataini);
    botaoImprimir->setText(QStringLiteral("&Visualisar Relatório"));
}

void TPR_IMVale::FormShow()
{
    DocumentForm::FormShow();
    edtDataini->setValue(textoDeData(dataDoCampo(DM->PS_Folha, "ADMISSAO")));
}

std::unique_ptr<documentos::DocumentoTexto> TPR_IMVale::documento()
{
    const std::optional<int> vias = viasDe(edtQtdVias);
    if (!vias)
        return nullptr;
    auto doc = std::make_unique<documentos::DeclaracaoValeTransporte>();
    doc->vias = *vias;
    doc->dispensa = RadioGroup1->itemIndex() == 1;
    doc->dataDigitada = dataComoDigitada(edtDataini); // printed as typed, never read as a date
    doc->tomador = &tomadorDaEmpresa;
    return doc;
}

} // namespace kx::payroll
