#include "taxes/Browser.h"

#include "common/DateRoutines.h"
#include "common/KordexIni.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "taxes/DarfBases.h"
#include "taxes/RU_DAS.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kx::taxes {

QString portalSimplesNacional()
{
    return QStringLiteral("https://") + kx::KordexIni().portalSimplesHost() + QStringLiteral("/SimplesNacional/");
}

QString entradaSimplesNacional()
{
    return portalSimplesNacional() + QStringLiteral("controleacesso/autentica.aspx?id=20");
}

QString entradaSimplesNacional(int ano)
{
    return ano > 2011 ? entradaSimplesNacional()
                      : portalSimplesNacional() + QStringLiteral("controleacesso/autentica.aspx?id=5");
}

void poeNoTopo(QStringList &lista, const QString &endereco)
{
    for (qsizetype i = lista.size() - 1; i >= 0; --i)
        if (lista.at(i).compare(endereco, Qt::CaseInsensitive) == 0)
            lista.removeAt(i);
    lista.prepend(endereco);
}

} // namespace kx::taxes

namespace {

QString valorDoPortal(const QString &texto)
{
    return PreparaSefip(texto).trimmed();
}

} // namespace

TFrmInternet::TFrmInternet(QWidget *parent) : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmInternet"));
    setWindowTitle(QStringLiteral("Internet - Kordex"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // Enter in the address box opens the address.
    setEnterMovesFocus(false);

    auto *layout = new QVBoxLayout(this);
    auto *endereco = new QHBoxLayout;
    endereco->addWidget(new QLabel(QStringLiteral("Endereço"), this));
    URLs = new QComboBox(this);
    URLs->setObjectName(QStringLiteral("URLs"));
    URLs->setEditable(true);
    URLs->setInsertPolicy(QComboBox::NoInsert);
    URLs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    endereco->addWidget(URLs, 1);
    layout->addLayout(endereco);

    auto *acesso = new QGroupBox(QStringLiteral("Acesso ao Portal (Copiar e Colar(CTRL+V))"), this);
    auto *grade = new QGridLayout(acesso);
    auto linha = [&](int l, const QString &rotulo, QLineEdit *&campo, const char *nomeCampo, QPushButton *&botao,
                     const QString &legenda, const char *nomeBotao) {
        grade->addWidget(new QLabel(rotulo, acesso), l, 0);
        campo = new QLineEdit(acesso);
        campo->setObjectName(QLatin1String(nomeCampo));
        campo->setReadOnly(true);
        grade->addWidget(campo, l, 1);
        botao = new QPushButton(legenda, acesso);
        botao->setObjectName(QLatin1String(nomeBotao));
        grade->addWidget(botao, l, 2);
        connect(botao, &QPushButton::clicked, this, [campo] { QApplication::clipboard()->setText(campo->text()); });
    };
    linha(0, QStringLiteral("CNPJ"), edtCnpj, "edtCnpj", BitBtnCnpj, QStringLiteral("Copiar CNPJ"), "BitBtnCnpj");
    linha(1, QStringLiteral("CPF do Responsável"), edtCpfResp, "edtCpfResp", BitBtnCpf,
          QStringLiteral("Copiar CPF do Responsável"), "BitBtnCpf");
    linha(2, QStringLiteral("Código de Acesso"), edtCodAcesso, "edtCodAcesso", BitBtnAcesso,
          QStringLiteral("Copiar Código de Acesso"), "BitBtnAcesso");
    grade->setColumnStretch(1, 1);
    layout->addWidget(acesso);
    auto *ajuda = new QLabel(QStringLiteral("O portal abre no navegador do computador. Copie cada valor acima e cole-o "
                                            "no campo correspondente da página de acesso; depois digite os caracteres "
                                            "de segurança."),
                             this);
    ajuda->setWordWrap(true);
    layout->addWidget(ajuda);
    layout->addStretch();

    auto *rodape = new QHBoxLayout;
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    rodape->addWidget(StatusBar1, 1);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("BtSair"));
    rodape->addWidget(fechar);
    layout->addLayout(rodape);
    setCloseButton(fechar);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // Enter in the box is taken here, before the box looks the text up in
    // its list; a choice from the list comes as activated.
    URLs->lineEdit()->installEventFilter(this);
    connect(URLs, &QComboBox::activated, this, [this] { NavegaEndereco(); });

    Dataset *empresa = DM ? DM->OS_Empresas : nullptr;
    if (empresa && empresa->isOpen() && empresa->hasCurrentRow())
        setValores(empresa->value(QStringLiteral("CPF_CNPJ")).toString(),
                   empresa->value(QStringLiteral("CPF_RESP")).toString(),
                   empresa->value(QStringLiteral("COD_ACESSO")).toString());
    // The login page once the window is up.
    QTimer::singleShot(0, this, [this] { paginaInicial(); });
}

void TFrmInternet::setValores(const QString &cpfCnpj, const QString &cpfResp, const QString &codAcesso)
{
    edtCnpj->setText(valorDoPortal(cpfCnpj));
    edtCpfResp->setText(valorDoPortal(cpfResp));
    edtCodAcesso->setText(valorDoPortal(codAcesso));
}

int TFrmInternet::anoDoPortal()
{
    if (RF_DAS) {
        try {
            return kx::taxes::competencia(RF_DAS->cp->value()).ano;
        } catch (const EConvertError &) {
            // no period typed: the current year's page
        }
    }
    return kx::clock::today().year();
}

void TFrmInternet::paginaInicial()
{
    URLs->setEditText(kx::taxes::entradaSimplesNacional(anoDoPortal()));
    NavegaEndereco();
}

bool TFrmInternet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == URLs->lineEdit() && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            NavegaEndereco();
            return true;
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

TFrmInternet *TFrmInternet::abre(QWidget *dono)
{
    auto *janela = new TFrmInternet(dono);
    janela->showMaximized();
    return janela;
}

void TFrmInternet::solta(QWidget *dono)
{
    for (TFrmInternet *janela : dono->findChildren<TFrmInternet *>(Qt::FindDirectChildrenOnly)) {
        const bool visivel = janela->isVisible();
        janela->setParent(nullptr, janela->windowFlags());
        if (visivel)
            janela->showMaximized();
    }
}

QStringList TFrmInternet::lista() const
{
    QStringList r;
    for (int i = 0; i < URLs->count(); ++i)
        r << URLs->itemText(i);
    return r;
}

void TFrmInternet::NavegaEndereco()
{
    const QString endereco = URLs->currentText().trimmed();
    if (endereco.isEmpty())
        return;
    QStringList enderecos = lista();
    kx::taxes::poeNoTopo(enderecos, endereco);
    {
        const QSignalBlocker quieto(URLs);
        URLs->clear();
        URLs->addItems(enderecos);
        URLs->setCurrentIndex(0);
    }
    StatusBar1->setText(endereco);
    if (!kx::sys::openDocument(endereco))
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning,
                                  QStringLiteral("Não foi possível abrir o endereço no navegador:\n") + endereco);
}
