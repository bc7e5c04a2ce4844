#include "payroll/documents/PQ_Preposto.h"

#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "payroll/PersonnelWidgets.h"
#include "payroll/documents/ProxyLetter.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using kx::ui::nomeado;

namespace kx::payroll {

void registraCartaPreposto()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_Preposto"), &kx::ui::abreFormulario<TPR_Preposto>);
}

TPR_Preposto::TPR_Preposto(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_Preposto"));
    setWindowTitle(QStringLiteral("Impressão da CARTA DE PREPOSTO"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(montaCabecalhoEmpregado(this, lblMat, lblCargo, lblEmpregado, lblAdmissao));
    auto *campos = new QFormLayout;
    layout->addLayout(campos);
    edtNome = nomeado(new QLineEdit(this), "edtNome");
    campos->addRow(QStringLiteral("Nome do Preposto............. :"), edtNome);
    edtCI = nomeado(new QLineEdit(this), "edtCI");
    campos->addRow(QStringLiteral("Carteira de Identidade........ :"), edtCI);
    edtCPF = nomeado(new kx::ui::MaskedEdit(this), "edtCPF");
    edtCPF->setEditMask(QStringLiteral("999.999.999-99;1;_"));
    edtCPF->setMaximumWidth(140);
    campos->addRow(QStringLiteral("CPF.................................... :"), edtCPF);
    edtDataini = editData(this, "edtDataini");
    campos->addRow(QStringLiteral("Data da Emissão.................:"), edtDataini);
    edtAssina = nomeado(new QLineEdit(this), "edtAssina");
    campos->addRow(QStringLiteral("Responsável que Assina.... :"), edtAssina);
    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Gerar no Editor / Visualisar"), this), "BitBtn1");
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BtSair);
    setCloseButton(BtSair);
    connect(BitBtn1, &QPushButton::clicked, this, &TPR_Preposto::BitBtn1Click);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::accept);
}

void TPR_Preposto::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TPR_Preposto::FormShow()
{
    mostraCabecalhoEmpregado(DM->PS_Folha, lblMat, lblCargo, lblEmpregado, lblAdmissao);
    edtDataini->setValue(textoDeData(kx::clock::today()));
}

void TPR_Preposto::BitBtn1Click()
{
    // The letter carries the date typed, once it is a date.
    const QString data = dataComoDigitada(edtDataini);
    try {
        StrToDate(data.trimmed());
    } catch (const EConvertError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromUtf8(e.what()));
        edtDataini->setFocus();
        return;
    }
    documentos::CartaPreposto carta;
    carta.nome = edtNome->text();
    carta.ci = edtCI->text();
    carta.cpf = edtCPF->editText().replace(QLatin1Char('_'), QLatin1Char(' '));
    carta.data = data;
    carta.assina = edtAssina->text();
    // Only the employee current in the list, whatever is marked.
    m_documento = carta.documento(documentos::Ficha::daLinha(DM->PS_Folha), documentos::Ficha::daLinha(DM->OS_Empresas));
    m_documento.preview(windowTitle());
}

} // namespace kx::payroll
