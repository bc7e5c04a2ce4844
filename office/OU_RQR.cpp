#include "office/OU_RQR.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/print/TextPrintJob.h"
#include "platform/print/TextReportOutput.h"
#include "platform/sys/Clock.h"
#include "platform/ui/BoxCheck.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kx::office {

using kx::ui::nomeado;

TOF_RQR::TOF_RQR(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("OF_RQR"));
    setWindowTitle(QStringLiteral("Requerimento de Registro de Livros Fiscais"));
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Requerimento de Registro de Livros Fiscais"), this));
    auto *campos = new QFormLayout;
    raiz->addLayout(campos);
    edtData = nomeado(new kx::ui::MaskedEdit(this), "edtData");
    edtData->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    campos->addRow(QStringLiteral("Confirme a data de Emissão do Requerimento..:"), edtData);
    edtordem = nomeado(new QLineEdit(QStringLiteral("02"), this), "edtordem");
    campos->addRow(QStringLiteral("NÚMERO DE ORDEM......................................:"), edtordem);
    static const char *const Livros[] = {
        "01 Livro de Entradas de Mercadorias, contendo 50 folhas", "01 Livro de Saidas de Mercadorias, contendo 50 folhas",
        "01 Livro de Apuracao de ICM, contendo 50 folhas", "01 Livro de Registro de Inventario, contendo 50 folhas",
        "01 Livro de Utilizacao dos Livros Fiscais e Termo de Ocorrêcias, contendo 50 folhas",
        "01 Livro de Registro de Caixa"};
    for (int i = 0; i < 6; ++i) {
        CheckBox[size_t(i)] = nomeado(new QCheckBox(QString::fromUtf8(Livros[i]), this),
                                      QByteArray("CheckBox" + QByteArray::number(i + 1)).constData());
        CheckBox[size_t(i)]->setChecked(true);
        raiz->addWidget(CheckBox[size_t(i)]);
    }
    auto *quantidades = new QFormLayout;
    raiz->addLayout(quantidades);
    edtQtdCai = nomeado(new QLineEdit(QStringLiteral("50"), this), "edtQtdCai");
    quantidades->addRow(QStringLiteral("Quantidade de páginas do Livro Caixa..............:"), edtQtdCai);
    edtQtdViasD = nomeado(new QLineEdit(QStringLiteral("2"), this), "edtQtdViasD");
    quantidades->addRow(QStringLiteral("Quantidade de Vias...........................................:"), edtQtdViasD);
    auto *botoes = new QHBoxLayout;
    BitBtn4 = nomeado(new QPushButton(QStringLiteral("&Imprimir / Visualizar"), this), "BitBtn4");
    BitBtn3 = nomeado(new QPushButton(QStringLiteral("&Fechar"), this), "BitBtn3");
    for (auto *b : {BitBtn4, BitBtn3}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    setCloseButton(BitBtn3);
    connect(BitBtn4, &QPushButton::clicked, this, &TOF_RQR::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
}

void TOF_RQR::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TOF_RQR::FormShow()
{
    edtData->setValue(kx::clock::today().toString(QStringLiteral("dd/MM/yyyy")));
}

RequerimentoLivros TOF_RQR::requerimento() const
{
    RequerimentoLivros r;
    r.data = edtData->value().trimmed();
    r.ordem = edtordem->text();
    for (int i = 0; i < 6; ++i)
        r.livros[size_t(i)] = CheckBox[size_t(i)]->isChecked();
    r.paginasCaixa = edtQtdCai->text();
    Dataset *e = DM ? DM->OS_Empresas : nullptr;
    if (e && e->isOpen() && e->hasCurrentRow()) {
        auto v = [e](const char *c) {
            const Field *f = e->findField(QLatin1String(c));
            return f ? f->value().toString() : QString();
        };
        r.razaoSocial = v("RAZAO_SOCIAL");
        r.endereco = v("ENDERECO");
        r.numero = v("NUMERO");
        r.complemento = v("COMPLEMENTO");
        r.bairro = v("BAIRRO");
        r.cidade = v("CIDADE");
        r.estado = v("ESTADO");
        r.cpfCnpj = v("CPF_CNPJ");
        r.inscricaoEstadual = v("INSCRICAO_ESTADUAL");
    }
    return r;
}

void TOF_RQR::BitBtn4Click()
{
    // The copies and the date are checked before a report is opened.
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtQtdViasD->text());
    if (!vias)
        return;
    const QString problema = kx::ui::dateProblem(edtData->value());
    if (!problema.isEmpty()) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, problema);
        edtData->setFocus();
        return;
    }
    const RequerimentoLivros r = requerimento();
    kx::print::previewTextReport(QStringLiteral("Termo de Abertura ou Encerramento - Contador"),
                                 [&](kx::print::TextPrintJob &job) {
                                     job.setCopies(*vias);
                                     r.escreve(job);
                                 });
}

void registraRequerimentoLivros()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TOF_RQR"), &kx::ui::abreFormulario<TOF_RQR>);
}

} // namespace kx::office
