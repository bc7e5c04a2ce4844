#include "fiscal/FQ_ModelosLivros.h"

#include "data/TabTxtI.h"
#include "data/UDados.h"
#include "fiscal/ModelosLivros.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace {

kx::fiscal::EmpresaModelo empresaModelo()
{
    kx::fiscal::EmpresaModelo e;
    Dataset *emp = DM->OS_Empresas;
    if (!emp->isOpen() || !emp->hasCurrentRow())
        return e;
    e.razaoSocial = emp->field(QStringLiteral("RAZAO_SOCIAL"))->asString();
    e.inscricaoEstadual = emp->field(QStringLiteral("INSCRICAO_ESTADUAL"))->asString();
    e.cpfCnpj = emp->field(QStringLiteral("CPF_CNPJ"))->asString();
    return e;
}

} // namespace

TFR_ModeloLivros::TFR_ModeloLivros(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("FR_ModeloLivros"));
    setWindowTitle(QStringLiteral("Impressão dos Modelos de Livros Fiscais"));
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    edtVias = nomeado(new QLineEdit(QStringLiteral("3"), this), "edtVias");
    f->addRow(QStringLiteral("QTD de Vias :"), edtVias);
    l->addLayout(f);
    rgModelos = nomeado(new kx::ui::RadioGroup(QStringLiteral("Modelos"),
                                               {QStringLiteral("P1, P2"), QStringLiteral("P1/A, P2/A")}, this),
                        "rgModelos");
    rgModelos->setItemIndex(1);
    rgImpressao = nomeado(new kx::ui::RadioGroup(QStringLiteral("Impressão"),
                                                 {QStringLiteral("Com valores"), QStringLiteral("Sem valores")}, this),
                          "rgImpressao");
    rgImpressao->setItemIndex(0);
    l->addWidget(rgModelos);
    l->addWidget(rgImpressao);
    auto *b = new QHBoxLayout;
    btnImprimir = nomeado(new QPushButton(QStringLiteral("&Imprimir / Visualizar"), this), "btnImprimir");
    btnFechar = nomeado(new QPushButton(QStringLiteral("&Fechar"), this), "btnFechar");
    for (QPushButton *p : {btnImprimir, btnFechar}) {
        p->setAutoDefault(false);
        b->addWidget(p);
    }
    l->addLayout(b);
    setCloseButton(btnFechar);
    connect(btnImprimir, &QPushButton::clicked, this, &TFR_ModeloLivros::btnImprimirClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
}

void TFR_ModeloLivros::btnImprimirClick()
{
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtVias->text());
    if (!vias)
        return;
    const QString arquivo = rgImpressao->itemIndex() == 1 ? kx::fiscal::ArquivoSemValores : kx::fiscal::ArquivoComValores;
    try {
        const QStringList linhas = kx::tabtxt::readLines(kx::sys::programFile(arquivo));
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        job.setTitle(QStringLiteral("Modelo dos Livros Fiscais"));
        job.setPreview(true);
        kx::fiscal::escreveModelosLivros(job, linhas,
                                         rgModelos->itemIndex() == 0 ? kx::fiscal::Modelos::P1P2
                                                                     : kx::fiscal::Modelos::P1AP2A,
                                         empresaModelo(), *vias);
        job.setMode(kx::print::PrinterMode::EpsonText);
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
        job.close();
    } catch (const kx::tabtxt::TabTxtError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
        return;
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    accept();
}

namespace kx::fiscal {

void imprimeModeloControleEstoque(const QString &inicio, const QString &fim)
{
    const QString pagina =
        dialogs().inputBox(QStringLiteral("PÁGINA DO RELATÓRIO"), QStringLiteral("Confirme a página do relatório: "),
                           QStringLiteral("2"));
    try {
        kx::print::TextPrintJob job;
        job.setTitle(QStringLiteral("Registro de Controle da Produção e do Estoque"));
        job.setPreview(true);
        escreveModeloControleEstoque(job, empresaModelo(), pagina, inicio, fim);
        job.close();
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

} // namespace kx::fiscal
