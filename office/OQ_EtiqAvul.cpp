#include "office/OQ_EtiqAvul.h"

#include "office/EtiquetaAvulsa.h"
#include "platform/print/Printer.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx::office {

using kx::ui::nomeado;

TOR_EtiqAvul::TOR_EtiqAvul(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("OR_EtiqAvul"));
    setWindowTitle(QStringLiteral("Vorlament"));
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Etiqueta Avulsa (70x23   2 Colunas)"), this));
    auto *grade = new QGridLayout;
    raiz->addLayout(grade);
    grade->addWidget(new QLabel(QStringLiteral("Tamanho Condensado"), this), 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Tamanho Normal"), this), 0, 2);
    static const char *const Exemplos[] = {"NOME DO DESTINATARIO", "RUA DO ENDERECO, 100 - SALA 1",
                                           "BAIRRO - CIDADE - UF - 00000-000"};
    QLineEdit **condensados[] = {&Edit2, &Edit3, &Edit4};
    QLineEdit **normais[] = {&Edit5, &Edit6, &Edit7};
    for (int i = 0; i < 3; ++i) {
        *condensados[i] = nomeado(new QLineEdit(QString::fromLatin1(Exemplos[i]), this),
                                  QByteArray("Edit" + QByteArray::number(2 + i)).constData());
        *normais[i] = nomeado(new QLineEdit(this), QByteArray("Edit" + QByteArray::number(5 + i)).constData());
        grade->addWidget(new QLabel(QStringLiteral("Linha %1").arg(i + 1), this), i + 1, 0);
        grade->addWidget(*condensados[i], i + 1, 1);
        grade->addWidget(*normais[i], i + 1, 2);
    }
    auto *nota = new QLabel(QStringLiteral("Obs: Insira somete um texto para cada linha"), this);
    nota->setStyleSheet(QStringLiteral("color: red"));
    grade->addWidget(nota, 4, 0, 1, 3);
    Edit1 = nomeado(new QLineEdit(QStringLiteral("192"), this), "Edit1");
    grade->addWidget(new QLabel(QStringLiteral("Quantidade(Mult.de 24)"), this), 5, 0);
    grade->addWidget(Edit1, 5, 1);
    auto *botoes = new QHBoxLayout;
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("Imprimir"), this), "BitBtn1");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("Fechar"), this), "BitBtn2");
    for (auto *b : {BitBtn1, BitBtn2}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    setCloseButton(BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, &TOR_EtiqAvul::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TOR_EtiqAvul::BitBtn1Click()
{
    // The quantity is checked before anything reaches the printer.
    const std::optional<int> quantidade = kx::ui::inteiroDigitado(Edit1->text());
    if (!quantidade)
        return;
    const QByteArray bytes = etiquetasAvulsas({LinhaEtiqueta{Edit2->text(), Edit5->text()},
                                               LinhaEtiqueta{Edit3->text(), Edit6->text()},
                                               LinhaEtiqueta{Edit4->text(), Edit7->text()}},
                                              *quantidade);
    try {
        kx::print::sendRaw(kx::print::readPrinterPort(kx::sys::programFolder()), bytes, QStringLiteral("Etiquetas"));
    } catch (const kx::print::PrintError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
    }
}

void registraEtiquetaAvulsa()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TOR_EtiqAvul"), &kx::ui::abreFormulario<TOR_EtiqAvul>);
}

} // namespace kx::office
