#include "services/SU_XML.h"

#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "services/ImportaNfse.h"
#include "services/ServicoRegras.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::Button;
using kx::ui::dialogs;
using kx::ui::MessageKind;
using namespace kx::services;

TSS_XML::TSS_XML(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("SS_XML"));
    setWindowTitle(QStringLiteral("Importa XML"));
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Importa XML"), this);
    titulo->setStyleSheet(QStringLiteral("background: navy; color: white; font-weight: bold; padding: 6px;"));
    layout->addWidget(titulo);

    auto *saidas = new QGroupBox(QStringLiteral("Saidas"), this);
    auto *grade = new QVBoxLayout(saidas);
    ldir2 = new QLabel(saidas);
    ldir2->setObjectName(QStringLiteral("ldir2"));
    ldir2->setVisible(false);
    FileListBox2 = new QListWidget(saidas);
    FileListBox2->setObjectName(QStringLiteral("FileListBox2"));
    FileListBox2->setToolTip(QStringLiteral("Selecione a Pasta de Origem"));
    grade->addWidget(FileListBox2, 1);
    auto *botoes = new QHBoxLayout;
    auto botao = [&](QPushButton *&b, const char *nome, const QString &texto, bool visivel) {
        b = new QPushButton(texto, saidas);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        b->setVisible(visivel);
        botoes->addWidget(b);
    };
    botao(btnCop_Sai, "btnCop_Sai", QStringLiteral("Copia XML"), true);
    botao(SpeedButton2, "SpeedButton2", QStringLiteral("Lança XML NFS-e Abrasf 2.04"), true);
    botao(btnLan_PMS, "btnLan_PMS", QStringLiteral("Lança XML PMC"), true);
    botao(btnLan_Sai, "btnLan_Sai", QStringLiteral("Lança XML PMV"), false);
    botao(SpeedButton1, "SpeedButton1", QStringLiteral("Lança XML Aracruz"), false);
    grade->addLayout(botoes);

    auto *lancadas = new QGroupBox(QStringLiteral("Notas já lançadas"), this);
    auto *l4 = new QVBoxLayout(lancadas);
    Memo4 = new QPlainTextEdit(lancadas);
    Memo4->setObjectName(QStringLiteral("Memo4"));
    l4->addWidget(Memo4);

    auto *meio = new QHBoxLayout;
    meio->addWidget(saidas, 1);
    meio->addWidget(lancadas, 1);
    layout->addLayout(meio, 1);

    auto *memos = new QHBoxLayout;
    auto memo = [&](QPlainTextEdit *&m, const char *nome) {
        m = new QPlainTextEdit(this);
        m->setObjectName(QLatin1String(nome));
        m->setReadOnly(true);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        memos->addWidget(m);
    };
    memo(MemoNota, "MemoNota");
    memo(Memo1, "Memo1");
    layout->addLayout(memos, 1);

    auto *barra = new QHBoxLayout;
    lblNotas = new QLabel(this);
    lblNotas->setObjectName(QStringLiteral("lblNotas"));
    pbNotas = new QProgressBar(this);
    pbNotas->setObjectName(QStringLiteral("pbNotas"));
    btnCancela = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancela->setObjectName(QStringLiteral("btnCancela"));
    btnCancela->setAutoDefault(false);
    for (QWidget *w : {static_cast<QWidget *>(lblNotas), static_cast<QWidget *>(pbNotas),
                       static_cast<QWidget *>(btnCancela)}) {
        w->setVisible(false);
        barra->addWidget(w);
    }
    barra->addStretch();
    btnFec = new QPushButton(QStringLiteral("Fechar"), this);
    btnFec->setObjectName(QStringLiteral("btnFec"));
    btnFec->setAutoDefault(false);
    barra->addWidget(btnFec);
    layout->addLayout(barra);
    setCloseButton(btnFec);

    connect(btnFec, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCop_Sai, &QPushButton::clicked, this, &TSS_XML::btnCop_SaiClick);
    connect(btnCancela, &QPushButton::clicked, this, [this] { m_cancelar = true; });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { lanca(LayoutNfse::Abrasf204); });
    connect(btnLan_PMS, &QPushButton::clicked, this, [this] { lanca(LayoutNfse::Pmc); });
    connect(btnLan_Sai, &QPushButton::clicked, this, [this] { lanca(LayoutNfse::Pmv); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { lanca(LayoutNfse::Aracruz); });
}

void TSS_XML::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

// The folder is made when missing, so that a month never entered in the
// service form can still receive its files.
void TSS_XML::FormShow()
{
    const QDate fim = QDate::fromString(property("edtDataf").toString(), QStringLiteral("dd/MM/yyyy"));
    if (!fim.isValid())
        return; // no month, no folder: nothing to list
    const int codEmp = DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    ldir2->setText(QDir::toNativeSeparators(criaPastaXml(kx::sys::programFolder(), codEmp, fim)));
    listaArquivos();
}

void TSS_XML::listaArquivos()
{
    FileListBox2->clear();
    const QDir pasta(QDir::fromNativeSeparators(ldir2->text()));
    FileListBox2->addItems(pasta.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name));
}

void TSS_XML::btnCop_SaiClick()
{
    const QString pasta = QDir::fromNativeSeparators(ldir2->text());
    const QString escolhido = dialogs().openFile(QString(), QString(), QStringLiteral("Arquivo XML|*.XML"));
    for (const QString &origem : escolhido.isEmpty() ? QStringList() : QStringList{escolhido}) {
        const QString destino = QDir(pasta).filePath(QFileInfo(origem).fileName());
        if (QFileInfo::exists(destino)) {
            if (dialogs().ask(MessageKind::Confirmation,
                              QStringLiteral("Já existe o arquivo na pasta de destino, deseja subscrever ? "),
                              Button::Yes | Button::No) != Button::Yes)
                continue;
            QFile::remove(destino);
        }
        if (!QFile::copy(origem, destino))
            dialogs().message(MessageKind::Error, QStringLiteral("Erro ao copiar o arquivo ") + origem);
    }
    listaArquivos();
}

void TSS_XML::lanca(LayoutNfse layout)
{
    m_lancadas << QString(); // each run's list starts after a blank line
    Memo4->setPlainText(m_lancadas.join(QLatin1Char('\n')));
    if (FileListBox2->count() == 0) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Nenhum arquivo adicinado"));
        return;
    }
    const QString pasta = QDir::fromNativeSeparators(ldir2->text());
    QStringList arquivos;
    for (int i = 0; i < FileListBox2->count(); ++i)
        arquivos << QDir(pasta).filePath(FileListBox2->item(i)->text());

    // A long run shows where it is and can be stopped; the rest of the form
    // waits meanwhile.
    m_cancelar = false;
    pbNotas->setValue(0);
    for (QWidget *w : {static_cast<QWidget *>(lblNotas), static_cast<QWidget *>(pbNotas),
                       static_cast<QWidget *>(btnCancela)})
        w->setVisible(true);
    for (QPushButton *b : {btnCop_Sai, SpeedButton2, btnLan_PMS, btnLan_Sai, SpeedButton1, btnFec})
        b->setEnabled(false);
    bool cancelada = false;
    const QList<ImportacaoArquivo> resultados =
        ImportaNfse(*DM).importa(arquivos, layout,
                                 [this](int feitas, int total) {
                                     pbNotas->setMaximum(qMax(total, 1));
                                     pbNotas->setValue(feitas);
                                     lblNotas->setText(QStringLiteral("Nota %1 de %2").arg(feitas).arg(total));
                                     QApplication::processEvents();
                                     return !m_cancelar;
                                 },
                                 &cancelada);
    for (QPushButton *b : {btnCop_Sai, SpeedButton2, btnLan_PMS, btnLan_Sai, SpeedButton1, btnFec})
        b->setEnabled(true);
    for (QWidget *w : {static_cast<QWidget *>(pbNotas), static_cast<QWidget *>(btnCancela)})
        w->setVisible(false);

    QStringList relatorio;
    for (const ImportacaoArquivo &r : resultados) {
        MemoNota->setPlainText(r.texto);
        Memo1->setPlainText(r.ultimaNota);
        m_lancadas << r.jaLancadas;
        relatorio << r.resumo;
        for (const QString &m : r.mensagens)
            relatorio << QStringLiteral("   ") + m;
    }
    Memo4->setPlainText(m_lancadas.join(QLatin1Char('\n')));
    kx::data::reabre(DM->FS_Cliente, {QStringLiteral("select * from F_Cliente where cod_emp = :emp"),
                                      {{QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP"))}}});
    if (cancelada) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Importação cancelada; nenhuma nota foi lançada."));
        return;
    }
    dialogs().message(MessageKind::Information, relatorio.join(QStringLiteral("\r\n")));
}
