#include "bookkeeping/CQ_LDigital.h"

#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/DigitalBook.h"
#include "bookkeeping/RepresentationLetter.h"
#include "common/KordexIni.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx::bookkeeping {

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString Parent = QStringLiteral("..");

QPushButton *button(QWidget *form, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, form);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel *label(QWidget *form, const char *name, const QString &caption)
{
    auto *l = new QLabel(caption, form);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

TCF_LDigital::TCF_LDigital(int company, int year, QWidget *parent)
    : kx::ui::Form(parent)
    , m_company(company)
    , m_year(year)
{
    setObjectName(QStringLiteral("TCF_LDigital"));
    setWindowTitle(QStringLiteral("Livro Digital"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    top->addWidget(label(this, "Label73", QStringLiteral("Ano :")));
    cpat = new QLineEdit(this);
    cpat->setObjectName(QStringLiteral("cpat"));
    cpat->setReadOnly(true);
    cpat->setMaximumWidth(60);
    top->addWidget(cpat);
    top->addStretch();
    root->addLayout(top);

    auto *body = new QHBoxLayout;
    auto *lists = new QVBoxLayout;
    lblPasta = label(this, "lblPasta", QString());
    lblPasta->setWordWrap(true);
    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setToolTip(QStringLiteral("Selecione a Pasta de Origem"));
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    lists->addWidget(lblPasta);
    lists->addWidget(DirectoryListBox1, 1);
    lists->addWidget(FileListBox1, 2);
    body->addLayout(lists, 2);

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    btnAcrescenta = button(this, "btnAcrescenta", QStringLiteral("> (+)"));
    Button2 = button(this, "Button2", QStringLiteral("Limpe todos"));
    middle->addWidget(btnAcrescenta);
    middle->addWidget(Button2);
    middle->addStretch();
    body->addLayout(middle);

    auto *boxes = new QFormLayout;
    for (int i = 1; i <= DigitalBookBoxes; ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(i));
        boxes->addRow(QStringLiteral("%1° :").arg(i), e);
        Edits << e;
    }
    body->addLayout(boxes, 2);

    auto *help = new QVBoxLayout;
    help->addWidget(label(this, "Label11", QStringLiteral("Escolha o arquivo na esquerda(em ordem)")));
    help->addWidget(
        label(this, "Label12", QStringLiteral("Atenção: É necessário Gerar Individualmente cada Relatório para aparecer")));
    help->addWidget(label(this, "Label13", QStringLiteral("e clique no botão (+) e depois no botão Gerar")));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    help->addWidget(Memo1, 1);
    body->addLayout(help, 3);
    root->addLayout(body, 1);

    GroupBox4 = new QGroupBox(QStringLiteral("Nome do Arquivo a ser gerado:"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto *name = new QHBoxLayout(GroupBox4);
    arquivo = new QLineEdit(GroupBox4);
    arquivo->setObjectName(QStringLiteral("arquivo"));
    arquivo->setToolTip(QStringLiteral("Nome do Arquivo a ser Gerado"));
    name->addWidget(arquivo);
    BitBtn1 = button(this, "BitBtn1", QStringLiteral("&Gerar(Juntar todos)"));
    Button1 = button(this, "Button1", QStringLiteral("Mostrar Arquivo Gerado"));
    Button1->setEnabled(false);
    name->addWidget(BitBtn1);
    name->addWidget(Button1);
    root->addWidget(GroupBox4);

    auto *web = new QHBoxLayout;
    BitBtn2 = button(this, "BitBtn2", QStringLiteral("&Acessar Juces-ES p/ Enviar"));
    BitBtn3 = button(this, "BitBtn3", QStringLiteral("Link p/redimensionar arquivo gerado em tamanho A4(1ª opção)"));
    BitBtn4 = button(this, "BitBtn4", QStringLiteral("Link p/redimensionar arquivo gerado em tamanho A4(2º opção)"));
    BtSair = button(this, "BtSair", QStringLiteral("&Sair"));
    for (QPushButton *b : {BitBtn2, BitBtn3, BitBtn4})
        web->addWidget(b);
    web->addStretch();
    web->addWidget(BtSair);
    root->addLayout(web);

    dir_pdf = label(this, "dir_pdf", QString());
    dir_pdf->hide();

    connect(btnAcrescenta, &QPushButton::clicked, this, &TCF_LDigital::btnAcrescentaClick);
    connect(Button2, &QPushButton::clicked, this, &TCF_LDigital::Button2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TCF_LDigital::BitBtn1Click);
    connect(Button1, &QPushButton::clicked, this, &TCF_LDigital::Button1Click);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { openAddress(kx::KordexIni().registryPortalAddress()); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { openAddress(kx::KordexIni().pdfResizeAddress()); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { openAddress(kx::KordexIni().pdfArchiveAddress()); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(DirectoryListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        QDir dir(m_shown);
        if (item->text() == Parent ? dir.cdUp() : dir.cd(item->text()))
            showFolder(dir.path());
    });
}

void TCF_LDigital::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TCF_LDigital::FormShow()
{
    cpat->setText(QString::number(m_year));
    arquivo->setText(digitalBookName(m_company, m_year));
    dir_pdf->setText(digitalBookFolder(kx::sys::programFolder(), m_company, m_year));
    Memo1->setPlainText(digitalBookLegend().join(QLatin1Char('\n')));
    showFolder(dir_pdf->text());
}

void TCF_LDigital::showFolder(const QString &folder)
{
    m_shown = QDir::cleanPath(folder);
    lblPasta->setText(QDir::toNativeSeparators(m_shown));
    const QDir dir(m_shown);
    DirectoryListBox1->clear();
    DirectoryListBox1->addItem(Parent);
    DirectoryListBox1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    FileListBox1->clear();
    FileListBox1->addItems(dir.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name));
}

void TCF_LDigital::btnAcrescentaClick()
{
    const QListWidgetItem *item = FileListBox1->currentItem();
    if (!item)
        return;
    QStringList boxes;
    for (const QLineEdit *e : Edits)
        boxes << e->text();
    addToDigitalBook(boxes, item->text());
    for (int i = 0; i < Edits.size(); ++i)
        Edits[i]->setText(boxes[i]);
}

void TCF_LDigital::Button2Click()
{
    for (QLineEdit *e : Edits)
        e->clear();
}

void TCF_LDigital::BitBtn1Click()
{
    QStringList boxes;
    for (const QLineEdit *e : Edits)
        boxes << e->text();
    // The books are those of the company's folder, whatever the lists show.
    const kx::print::PdfJoinResult result = joinDigitalBook(dir_pdf->text(), boxes, arquivo->text());
    if (!result.ok) {
        dialogs().message(MessageKind::Error, result.message);
        return;
    }
    showFolder(QDir(kx::sys::programFolder()).filePath(QStringLiteral("LDIGITAL")));
    Button1->setEnabled(true);
    Button1->setFocus();
}

void TCF_LDigital::Button1Click()
{
    showFolder(dir_pdf->text());
}

void TCF_LDigital::openAddress(const QString &address)
{
    if (address.trimmed().isEmpty()) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("O endereço desta página não está configurado (kordex.ini, seção [Enderecos])."));
        return;
    }
    kx::sys::openDocument(address.trimmed());
}

void registraLivroDigital()
{
    // The book is of the company and year of the bookkeeping form beneath.
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCF_LDigital"), [](QWidget *parent, int) {
        if (auto *contabil = qobject_cast<TCF_CONTABIL *>(parent)) {
            const Ledger ledger = contabil->ledger();
            TCF_LDigital form(ledger.company, ledger.year, parent);
            form.showModal();
        }
    });
}

} // namespace kx::bookkeeping
