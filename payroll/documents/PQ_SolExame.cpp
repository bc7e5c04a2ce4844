#include "payroll/documents/PQ_SolExame.h"

#include "payroll/PersonnelWidgets.h"
#include "payroll/documents/ExamRequest.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QLineEdit>

namespace kx::payroll {

void registraSolicitacaoExame()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_SolExame"), &kx::ui::abreFormulario<TPR_SolExame>);
}

TPR_SolExame::TPR_SolExame(QWidget *parent)
    : DocumentForm({"PR_SolExame", QStringLiteral("Impressão da SOLICITAÇÃO DE ATESTADO MÉDICO"),
                    QStringLiteral("SOLICITAÇÃO DE EXAME MÉDICO"), "BitBtn1",
                    QStringLiteral("SOLICITACAO DE EXAME MEDICO.TXT")},
                   parent)
{
    edtQtdVias = novoEditVias();
    campos()->addRow(QStringLiteral("Quantidade de Vias :"), edtQtdVias);
    edtEmissao = novoEditData("edtEmissao");
    campos()->addRow(QStringLiteral("Confirme a data de Emissão :"), edtEmissao);
    edtClinica = kx::ui::nomeado(new QLineEdit(this), "edtClinica");
    campos()->addRow(QStringLiteral("Clínica :"), edtClinica);
    edtEndereco = kx::ui::nomeado(new QLineEdit(this), "edtEndereco");
    campos()->addRow(QStringLiteral("Endereço da Clinica :"), edtEndereco);
    edtValor = kx::ui::nomeado(new QLineEdit(QStringLiteral("      0,00"), this), "edtValor");
    edtValor->setMaximumWidth(120);
    campos()->addRow(QStringLiteral("Valor entregue ao empregado :"), edtValor);
}

void TPR_SolExame::FormShow()
{
    DocumentForm::FormShow();
    edtEmissao->setValue(textoDeData(kx::clock::today()));
}

std::unique_ptr<documentos::DocumentoTexto> TPR_SolExame::documento()
{
    const std::optional<QDate> emissao = dataDe(edtEmissao);
    if (!emissao)
        return nullptr;
    QString erro;
    const std::optional<double> valor = documentos::SolicitacaoExame::leValor(edtValor->text(), erro);
    if (!valor) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, erro);
        edtValor->setFocus();
        return nullptr;
    }
    const std::optional<int> vias = viasDe(edtQtdVias);
    if (!vias)
        return nullptr;
    auto doc = std::make_unique<documentos::SolicitacaoExame>();
    doc->emissao = *emissao;
    doc->vias = *vias;
    doc->clinica = edtClinica->text();
    doc->endereco = edtEndereco->text();
    doc->valor = *valor;
    return doc;
}

} // namespace kx::payroll
