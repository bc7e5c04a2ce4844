#include "payroll/PQ_PedidoDemissao.h"

#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PersonnelWidgets.h"
#include "payroll/RecordPages.h"
#include "payroll/ResignationLetter.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace kx::payroll {

namespace {

bool temLinhaPedido(Dataset *ds)
{
    return ds->isOpen() && ds->hasCurrentRow();
}

EmpregadoCarta carta(Dataset &folha)
{
    return {folha.field(QStringLiteral("EMPREGADO"))->asString(), folha.field(QStringLiteral("CARGO"))->asString(),
            folha.field(QStringLiteral("ADMISSAO"))->asDate()};
}

} // namespace

void registraPedidoDemissao()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_PedidoDemissao"),
                                     &kx::ui::abreFormulario<TPR_PedidoDemissao>);
}

TPR_PedidoDemissao::TPR_PedidoDemissao(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_PedidoDemissao"));
    setWindowTitle(QStringLiteral("Pedido de Demissão"));
    auto *layout = new QVBoxLayout(this);

    layout->addLayout(montaCabecalhoEmpregado(this, lblMat, lblCargo, lblEmpregado, lblAdmissao));

    auto *campos = new QFormLayout;
    layout->addLayout(campos);
    auto dataEdit = [this](const char *nome) { return editData(this, nome); };
    edtDataAviso = dataEdit("edtDataAviso");
    campos->addRow(QStringLiteral("Data do Aviso.............:"), edtDataAviso);
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral("Tipo de Aviso"),
                                                 {QStringLiteral("Trabalhado"),
                                                  QStringLiteral("Não Cumpre Aviso ou Descontado do Empregado")},
                                                 this),
                          "RadioGroup1");
    campos->addRow(RadioGroup1);
    edtFinalAviso = dataEdit("edtFinalAviso");
    campos->addRow(QStringLiteral("Data Final do Aviso..............................................................:"),
                   edtFinalAviso);
    edtQtdVias = nomeado(new QLineEdit(QStringLiteral("2"), this), "edtQtdVias");
    edtQtdVias->setMaximumWidth(60);
    campos->addRow(QStringLiteral("Quantidade de Vias:"), edtQtdVias);

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Imprimir / Visualisar"), this), "BitBtn1");
    btnVis = nomeado(new QPushButton(QStringLiteral("Visualiza / Envia p/ E-mail"), this), "btnVis");
    btnVis->setEnabled(false);
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    for (QPushButton *b : {BitBtn1, btnVis, BtSair})
        botoes->addWidget(b);
    setCloseButton(BtSair);

    for (QRadioButton *b : RadioGroup1->findChildren<QRadioButton *>())
        aoSair(b, [this] { RadioGroup1Exit(); });
    connect(BitBtn1, &QPushButton::clicked, this, &TPR_PedidoDemissao::BitBtn1Click);
    connect(btnVis, &QPushButton::clicked, this, &TPR_PedidoDemissao::btnVisClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::accept);
}

TPR_PedidoDemissao::~TPR_PedidoDemissao() = default;

void TPR_PedidoDemissao::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TPR_PedidoDemissao::FormShow()
{
    Dataset *folha = DM->PS_Folha;
    mostraCabecalhoEmpregado(folha, lblMat, lblCargo, lblEmpregado, lblAdmissao);
    const QString aviso = textoDoCampo(folha, "AVISO");
    edtDataAviso->setValue(textoDeData(!aviso.isEmpty() ? folha->field(QStringLiteral("DTAVISO"))->asDate()
                                                      : kx::clock::today()));
    RadioGroup1->setItemIndex(aviso == QLatin1String("T") ? 0 : 1);
}

void TPR_PedidoDemissao::RadioGroup1Exit()
{
    const QDate d = QDate::fromString(dataComoDigitada(edtDataAviso).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (d.isValid())
        edtFinalAviso->setValue(textoDeData(d.addDays(29)));
}

void TPR_PedidoDemissao::BitBtn1Click()
{
    PedidoDemissao p;
    try {
        p.data = StrToDate(dataComoDigitada(edtDataAviso).trimmed());
    } catch (const EConvertError &e) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(e.what()));
        edtDataAviso->setFocus();
        return;
    }
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtQtdVias->text());
    if (!vias) {
        edtQtdVias->setFocus();
        return;
    }
    p.vias = *vias;
    p.razaoSocial = textoDoCampo(DM->OS_Empresas, "RAZAO_SOCIAL");
    p.dataDigitada = dataComoDigitada(edtDataAviso);
    p.finalDigitado = dataComoDigitada(edtFinalAviso);
    p.trabalhado = RadioGroup1->itemIndex() == 0;

    Dataset *folha = DM->PS_Folha;
    QList<EmpregadoCarta> empregados;
    if (PESSOAL && PESSOAL->DBGrid1->dataset() == folha && temLinhaPedido(folha)) {
        // the current employee is printed even when nobody was marked
        PESSOAL->DBGrid1->setMarked(folha->recNo() - 1, true);
        PESSOAL->DBGrid1->forEachMarked([&empregados](Dataset &ds) { empregados << carta(ds); });
    } else if (temLinhaPedido(folha)) {
        empregados << carta(*folha);
    }

    kx::print::TextPrintJob job;
    kx::print::useDefaultPrinter(job);
    preparaPedidoDemissao(job);
    job.setPreview(true);
    job.open();
    try {
        escrevePedidoDemissao(job, p, empregados);
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
        btnVis->setEnabled(true);
        job.close();
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TPR_PedidoDemissao::btnVisClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1);
}

} // namespace kx::payroll
