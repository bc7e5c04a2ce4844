#include "fiscal/FU_XML.h"

#include "common/KordexIni.h"
#include "data/UDados.h"
#include "fiscal/FU_FISCAL.h"
#include "fiscal/ImportaXmlEntrada.h"
#include "fiscal/ImportaXmlSaida.h"
#include "fiscal/PastasXml.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Nomeado.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::Button;
using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace {

QLabel *link(const QString &texto, QWidget *pai, const char *nome)
{
    auto *l = nomeado(new QLabel(QStringLiteral("<a href=\"#\">") + texto.toHtmlEscaped() + QStringLiteral("</a>"), pai),
                      nome);
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    return l;
}

QPushButton *botao(const QString &texto, QWidget *pai, const char *nome)
{
    auto *b = nomeado(new QPushButton(texto, pai), nome);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFF_XML::TFF_XML(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("FF_XML"));
    setWindowTitle(QStringLiteral("Importa XML"));
    resize(1060, 620);
    auto *layout = new QVBoxLayout(this);

    Panel10 = nomeado(new QLabel(QStringLiteral("Importa XML"), this), "Panel10");
    Panel10->setStyleSheet(QStringLiteral("background: navy; color: white; font-weight: bold; padding: 6px;"));
    layout->addWidget(Panel10);

    auto *meio = new QHBoxLayout;
    GroupBox1 = montaColuna(true);
    GroupBox2 = montaColuna(false);
    meio->addWidget(GroupBox1, 3);
    meio->addWidget(GroupBox2, 3);

    auto *direita = new QVBoxLayout;
    Label3 = nomeado(new QLabel(QStringLiteral("Erros no arquivo de importação"), this), "Label3");
    Memo4 = nomeado(new QPlainTextEdit(this), "Memo4");
    Memo4->setReadOnly(true);
    Memo4->setLineWrapMode(QPlainTextEdit::NoWrap);
    Gauge1 = nomeado(new QProgressBar(this), "Gauge1");
    Gauge1->setValue(0);
    direita->addWidget(Label3);
    direita->addWidget(Memo4, 1);
    direita->addWidget(Gauge1);
    meio->addLayout(direita, 2);
    layout->addLayout(meio, 1);

    Memo3 = nomeado(new QPlainTextEdit(this), "Memo3");
    Memo3->setReadOnly(true);
    Memo3->setMaximumHeight(64);
    Memo3->setPlainText(
        QStringLiteral("Atenção: Não é permitido baixar XML pelo Site sem certificado, por isso estamos "
                       "disponibilizando programa externo para captura de XML, portanto a \n"
                       "Vorlament não responsabiliza por softwares de terceiros. Informamos que a partir de "
                       "Janeiro de 2019, nem o link disponinibilizado acima está funcionando "));
    layout->addWidget(Memo3);

    auto *rodape = new QHBoxLayout;
    Label31 = link(QStringLiteral("Para adquirir Leitor de código de barras (Veja este como modelo)"), this, "Label31");
    Label5 = link(QStringLiteral("Link p/ Imprimir NFe/DANFE"), this, "Label5");
    btnFec = botao(QStringLiteral("Fechar"), this, "btnFec");
    btnCancela = botao(QStringLiteral("Cancelar"), this, "btnCancela");
    btnCancela->setEnabled(false);
    rodape->addWidget(Label31);
    rodape->addWidget(Label5);
    rodape->addStretch();
    rodape->addWidget(btnCancela);
    rodape->addWidget(btnFec);
    layout->addLayout(rodape);
    setCloseButton(btnFec);

    connect(btnFec, &QPushButton::clicked, this, &TFF_XML::btnFecClick);
    connect(btnCancela, &QPushButton::clicked, this, [this] {
        if (m_leitura)
            m_leitura->cancela();
    });
    connect(Label4, &QLabel::linkActivated, this, &TFF_XML::Label4Click);
    connect(Label5, &QLabel::linkActivated, this, &TFF_XML::Label5Click);
    connect(Label31, &QLabel::linkActivated, this, &TFF_XML::Label31Click);
    connect(btnCop_Ent, &QPushButton::clicked, this, &TFF_XML::btnCop_EntClick);
    connect(btnCop_Sai, &QPushButton::clicked, this, &TFF_XML::btnCop_SaiClick);
    connect(btnBai_Ent, &QPushButton::clicked, this, &TFF_XML::btnBai_EntClick);
    connect(btnBai_Sai, &QPushButton::clicked, this, &TFF_XML::btnBai_SaiClick);
    connect(Button1, &QPushButton::clicked, this, &TFF_XML::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFF_XML::Button2Click);
}

QGroupBox *TFF_XML::montaColuna(bool entrada)
{
    auto *grupo = nomeado(new QGroupBox(entrada ? QStringLiteral("Entradas") : QStringLiteral("Saidas"), this),
                          entrada ? "GroupBox1" : "GroupBox2");
    auto *g = new QGridLayout(grupo);
    auto *drive = nomeado(new QComboBox(grupo), entrada ? "DriveComboBox1" : "DriveComboBox2");
    for (const QFileInfo &d : QDir::drives())
        drive->addItem(QDir::toNativeSeparators(d.absolutePath()));
    auto *pastas = nomeado(new QListWidget(grupo), entrada ? "DirectoryListBox1" : "DirectoryListBox2");
    pastas->setToolTip(QStringLiteral("Selecione a Pasta de Origem"));
    auto *arquivos = nomeado(new QListWidget(grupo), entrada ? "FileListBox1" : "FileListBox2");
    auto *pasta = nomeado(new QLabel(grupo), entrada ? "Label1" : "Label2");
    pasta->setVisible(false);
    auto *abre = botao(QStringLiteral("Abre Pasta"), grupo, entrada ? "Button1" : "Button2");
    auto *copiaXml = botao(QStringLiteral("Copia XML"), grupo, entrada ? "btnCop_Ent" : "btnCop_Sai");
    auto *baixaXml = botao(QStringLiteral("Baixa XML SEFAZ"), grupo, entrada ? "btnBai_Ent" : "btnBai_Sai");

    g->addWidget(drive, 0, 0);
    g->addWidget(pastas, 1, 0);
    g->addWidget(abre, 2, 0);
    g->addWidget(arquivos, 0, 1, 3, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(copiaXml);
    botoes->addWidget(baixaXml);
    g->addLayout(botoes, 3, 0, 1, 2);
    g->setRowStretch(1, 1);
    g->addWidget(pasta, 5, 0, 1, 2);

    if (entrada) {
        DriveComboBox1 = drive, DirectoryListBox1 = pastas, FileListBox1 = arquivos, Label1 = pasta;
        Button1 = abre, btnCop_Ent = copiaXml, btnBai_Ent = baixaXml;
        Label4 = link(QStringLiteral("Link p/ baixar XML"), grupo, "Label4");
        g->addWidget(Label4, 4, 0, 1, 2);
        btnLan_Ent = botao(QStringLiteral("Lança Entrada(s)"), grupo, "btnLan_Ent");
        botoes->addWidget(btnLan_Ent);
        connect(btnLan_Ent, &QPushButton::clicked, this, &TFF_XML::btnLan_EntClick);
    } else {
        DriveComboBox2 = drive, DirectoryListBox2 = pastas, FileListBox2 = arquivos, Label2 = pasta;
        Button2 = abre, btnCop_Sai = copiaXml, btnBai_Sai = baixaXml;
        btnLan_Sai = botao(QStringLiteral("Lança Saida(s)"), grupo, "btnLan_Sai");
        botoes->addWidget(btnLan_Sai);
        connect(btnLan_Sai, &QPushButton::clicked, this, &TFF_XML::btnLan_SaiClick);
    }
    coluna(entrada) = Coluna{drive, pastas, arquivos, pasta, QString()};

    connect(drive, &QComboBox::activated, this, [this, entrada, drive] { mostraPasta(entrada, drive->currentText()); });
    connect(pastas, &QListWidget::itemActivated, this, [this, entrada](QListWidgetItem *item) {
        mostraPasta(entrada, QDir(pastaNavegada(entrada)).absoluteFilePath(item->text()));
    });
    return grupo;
}

void TFF_XML::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

// The month is taken once: a change of period or company needs the form
// opened again.
void TFF_XML::FormShow()
{
    const QString dataf = FF_FISCAL ? FF_FISCAL->edtDataf->text() : property("edtDataf").toString();
    const QDate fim = QDate::fromString(dataf.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!fim.isValid() || !DM || !DM->OS_Empresas->isOpen())
        return;
    const int codEmp = DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    for (bool entrada : {true, false}) {
        const QString pasta = kx::fiscal::pastaXml(kx::sys::programFolder(), codEmp, fim, entrada);
        coluna(entrada).pasta->setText(QDir::toNativeSeparators(pasta));
        mostraPasta(entrada, pasta);
    }
}

QString TFF_XML::pastaNavegada(bool entrada) const
{
    return coluna(entrada).navegada;
}

void TFF_XML::mostraPasta(bool entrada, const QString &pasta)
{
    Coluna &c = coluna(entrada);
    const QDir dir(QDir::cleanPath(QDir::fromNativeSeparators(pasta)));
    c.navegada = dir.absolutePath();
    c.pastas->clear();
    if (!dir.isRoot())
        c.pastas->addItem(QStringLiteral(".."));
    c.pastas->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    c.arquivos->clear();
    c.arquivos->addItems(dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString TFF_XML::pastaDoMes(bool entrada)
{
    const QString pasta = QDir::fromNativeSeparators(coluna(entrada).pasta->text());
    if (pasta.isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Abra o módulo fiscal no período desejado antes de trazer os arquivos XML."));
    else
        QDir().mkpath(pasta); // the fiscal form makes it; a month opened otherwise may lack it
    return pasta;
}

// The files always go to the month's folder, whatever folder is browsed; the
// column then shows that folder again.
void TFF_XML::copia(bool entrada)
{
    const QString pasta = pastaDoMes(entrada);
    if (pasta.isEmpty())
        return;
    for (const QString &origem : dialogs().openFiles(QString(), QString(), QStringLiteral("Arquivo XML|*.XML"))) {
        const QString destino = QDir(pasta).filePath(QFileInfo(origem).fileName());
        if (QFileInfo(origem).canonicalFilePath() == QFileInfo(destino).canonicalFilePath())
            continue; // already there: nothing to copy
        if (QFileInfo::exists(destino)
            && dialogs().ask(MessageKind::Confirmation,
                             QStringLiteral("Já existe o arquivo na pasta de destino, deseja subscrever ? "),
                             Button::Yes | Button::No)
                   != Button::Yes)
            continue;
        if (!kx::fiscal::copiaSubstituindo(origem, destino))
            dialogs().message(MessageKind::Error, kx::fiscal::erroAoCopiar(origem, destino));
    }
    mostraPasta(entrada, pasta);
}

// Nothing is fetched from outside: the office names its own downloader. The
// files already waiting in NFE_XML are moved even when it can't be run.
void TFF_XML::baixa(bool entrada)
{
    const QString pasta = pastaDoMes(entrada);
    if (pasta.isEmpty())
        return;
    const QString programa = kx::KordexIni().xmlDownloader();
    if (programa.isEmpty()) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("O programa de captura de XML não está configurado (kordex.ini, seção "
                                         "[Programas], BaixadorXml)."));
    } else if (!QFileInfo(programa).isFile()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("O programa de captura de XML não foi encontrado: ")
                                                    + QDir::toNativeSeparators(programa));
    } else if (!kx::sys::runAndWait(programa, {}, QFileInfo(programa).absolutePath()).started) {
        dialogs().message(MessageKind::Error, QStringLiteral("Não foi possível executar o programa de captura de XML: ")
                                                  + QDir::toNativeSeparators(programa));
    }
    for (const QString &erro : kx::fiscal::moveXml(kx::fiscal::pastaCaptura(kx::sys::programFolder()), pasta))
        dialogs().message(MessageKind::Error, erro);
    mostraPasta(entrada, pasta);
}

void TFF_XML::closeEvent(QCloseEvent *event)
{
    if (m_leitura) {
        m_leitura->cancela();
        event->ignore();
        return;
    }
    kx::ui::Form::closeEvent(event);
}

void TFF_XML::reject()
{
    if (m_leitura) {
        m_leitura->cancela();
        return;
    }
    kx::ui::Form::reject();
}

void TFF_XML::importaArquivos(bool entrada, const std::function<std::optional<Resultado>(const QByteArray &)> &antes,
                              const std::function<Resultado(const kx::fiscal::DocumentoEletronico &)> &grava,
                              const std::function<void(const Resultado &)> &mostra)
{
    QListWidget *lista = coluna(entrada).arquivos;
    const int n = lista->count();
    Gauge1->setMaximum(n);
    const QDir pasta(pastaNavegada(entrada));
    kx::fiscal::LeituraAParte leitura;
    m_leitura = &leitura;
    const QList<QWidget *> bloqueados{GroupBox1, GroupBox2, btnFec};
    for (QWidget *w : bloqueados)
        w->setEnabled(false);
    btnCancela->setEnabled(true);
    for (int i = 0; i < n && !leitura.cancelada(); ++i) {
        Gauge1->setValue(i + 1);
        lista->setCurrentRow(i);
        const QString nome = lista->item(i)->text();
        QFile arquivo(pasta.filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly)) {
            mostra(kx::fiscal::resultadoXml(Resultado::Situacao::Erro, QStringLiteral("Erro na leitura-> Arquivo: ") + nome
                                                                           + QStringLiteral(" (") + arquivo.errorString()
                                                                           + QLatin1Char(')')));
            continue;
        }
        const QByteArray conteudo = arquivo.readAll();
        arquivo.close();
        if (const std::optional<Resultado> r = antes(conteudo)) {
            mostra(*r);
            continue;
        }
        const std::optional<kx::fiscal::DocumentoEletronico> doc = leitura.le(conteudo, arquivo.fileName());
        if (!doc)
            break;
        mostra(grava(*doc));
    }
    m_leitura = nullptr;
    for (QWidget *w : bloqueados)
        w->setEnabled(true);
    btnCancela->setEnabled(false);
    if (leitura.cancelada())
        Memo4->appendPlainText(QStringLiteral("Importação cancelada pelo usuário."));
    Gauge1->setValue(0);
}

// The files listed are those of the folder browsed, and are read from it. A
// file already recorded under its access key is refused before it is read.
void TFF_XML::btnLan_EntClick()
{
    Gauge1->setValue(0);
    Memo4->clear();
    if (FileListBox1->count() == 0) {
        dialogs().message(MessageKind::Information, QStringLiteral("Nenhum arquivo adicinado"));
        return;
    }
    kx::fiscal::ImportaXmlEntrada importa(*DM);
    importaArquivos(
        true,
        [&importa](const QByteArray &conteudo) -> std::optional<Resultado> {
            const QString lancada = importa.jaLancadaPelaChave(kx::fiscal::chaveSemLer(conteudo));
            if (lancada.isEmpty())
                return std::nullopt;
            return kx::fiscal::resultadoXml(Resultado::Situacao::JaLancado, lancada);
        },
        [&importa](const kx::fiscal::DocumentoEletronico &doc) { return importa.importa(doc); },
        [this](const Resultado &r) {
            if (!r.mensagem.isEmpty())
                Memo4->appendPlainText(r.mensagem);
        });
}

// Every line is followed by an empty one; the lines of earlier runs stay.
void TFF_XML::btnLan_SaiClick()
{
    Gauge1->setValue(0);
    Memo4->appendPlainText(QString());
    if (FileListBox2->count() == 0) {
        dialogs().message(MessageKind::Information, QStringLiteral("Nenhum arquivo adicinado"));
        return;
    }
    kx::fiscal::ImportaXmlSaida importa(*DM);
    importaArquivos(
        false,
        [](const QByteArray &conteudo) -> std::optional<Resultado> {
            if (!conteudo.trimmed().isEmpty())
                return std::nullopt;
            return kx::fiscal::resultadoXml(Resultado::Situacao::Vazio, QString());
        },
        [&importa](const kx::fiscal::DocumentoEletronico &doc) { return importa.importa(doc); },
        [this](const Resultado &r) {
            QStringList linhas = r.avisos;
            if (!r.mensagem.isEmpty())
                linhas.prepend(r.mensagem);
            for (const QString &linha : std::as_const(linhas))
                Memo4->appendPlainText(linha + QLatin1Char('\n'));
        });
}

void TFF_XML::abrePasta(bool entrada)
{
    const QString pasta = pastaNavegada(entrada);
    if (!pasta.isEmpty() && !kx::sys::openDocument(pasta))
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Não foi possível abrir a pasta ") + QDir::toNativeSeparators(pasta));
}

void TFF_XML::abrePagina(const QString &endereco, const QString &chave)
{
    if (endereco.isEmpty()) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("O endereço desta página não está configurado (kordex.ini, seção "
                                         "[Enderecos], %1).")
                              .arg(chave));
        return;
    }
    if (!kx::sys::openDocument(endereco))
        dialogs().message(MessageKind::Warning, QStringLiteral("Não foi possível abrir a página ") + endereco);
}

void TFF_XML::Label4Click()
{
    abrePagina(kx::KordexIni().xmlDownloadAddress(), QStringLiteral("BaixaXml"));
}

void TFF_XML::Label5Click()
{
    abrePagina(kx::KordexIni().danfePrintAddress(), QStringLiteral("ImprimeDanfe"));
}

void TFF_XML::Label31Click()
{
    abrePagina(kx::KordexIni().barcodeReaderAddress(), QStringLiteral("LeitorCodigoBarras"));
}

void TFF_XML::btnFecClick()
{
    close();
}
