#include "backup/OU_Backup.h"

#include "backup/BackupGeral.h"
#include "backup/BackupIndividual.h"
#include "backup/RestauracaoIndividual.h"
#include "common/RegistroFixo.h"
#include "platform/db/Dataset.h"
#include "registers/EscolhaEmpresa.h"
#include "backup/Esvaziamento.h"
#include "backup/ImportacaoDos.h"
#include "backup/LancamentosDos.h"
#include "backup/CopiasRemotas.h"
#include "backup/ExtratoMetadados.h"
#include "backup/LivrosDos.h"
#include "payroll/StandardPayrollItems.h"
#include "platform/cert/SecretStore.h"
#include "platform/db/Database.h"
#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "platform/db/DbError.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

namespace kx::backup {

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

QStringList unidadesMontadas()
{
    QStringList r;
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady())
            r << v.rootPath();
    r.sort();
    return r;
}

// Fills a folder list (".." and the subfolders) and a file list by the
// masks, no file chosen; the folder with its trailing separator.
QString listaPasta(QListWidget *pastas, QListWidget *arquivos, const QString &pasta, const QStringList &mascaras)
{
    QString p = QDir::cleanPath(QDir(pasta).absolutePath());
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    const QDir dir(p);
    pastas->clear();
    pastas->addItem(QStringLiteral(".."));
    pastas->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    const QSignalBlocker quieto(arquivos);
    arquivos->clear();
    arquivos->addItems(dir.entryList(mascaras, QDir::Files, QDir::Name | QDir::IgnoreCase));
    arquivos->setCurrentRow(-1);
    return p;
}

// The two period edits as dates; the conversion message and false when one is no date.
bool periodoDigitado(const kx::ui::MaskedEdit *inicio, const kx::ui::MaskedEdit *fim, QDate &de, QDate &ate)
{
    try {
        de = StrToDate(inicio->editText());
        ate = StrToDate(fim->editText());
    } catch (const EConvertError &e) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

QProgressBar *barraTransferencia(QWidget *pagina, const char *nome)
{
    auto *b = new QProgressBar(pagina);
    b->setObjectName(QLatin1String(nome));
    b->setTextVisible(false);
    b->setMaximumHeight(6);
    return b;
}

QPushButton *botaoOculto(QWidget *pagina, const QString &texto, const char *nome)
{
    auto *b = new QPushButton(texto, pagina);
    b->setObjectName(QLatin1String(nome));
    b->setVisible(false);
    return b;
}

// A transfer's bytes on a bar whose range is an int.
void poeBarraTransferencia(QProgressBar *barra, qint64 maximo, qint64 posicao)
{
    int escala = 0;
    while ((maximo >> escala) > std::numeric_limits<int>::max())
        ++escala;
    // An empty file or no size known yet: an empty bar rather than a busy one.
    barra->setRange(0, qMax(1, int(qMax<qint64>(maximo, 0) >> escala)));
    barra->setValue(int(qBound<qint64>(0, posicao, maximo) >> escala));
}

QLabel *aviso(const QString &texto, QWidget *parent)
{
    auto *l = new QLabel(texto, parent);
    l->setStyleSheet(QStringLiteral("QLabel { color: yellow; background: black; }"));
    return l;
}

const QString MascaraData = QStringLiteral("!99/99/0000;1;_");

} // namespace

TOF_Backup::TOF_Backup(QWidget *parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("OF_Backup"));
    setWindowTitle(QStringLiteral("Backup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(1008, 668);

    auto *layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);
    auto pagina = [this](const char *nome, const QString &titulo) {
        auto *p = new QWidget(PageControl1);
        p->setObjectName(QLatin1String(nome));
        PageControl1->addTab(p, titulo);
        return p;
    };
    TabSheet1 = pagina("TabSheet1", QStringLiteral("Backup GERAL"));
    TabSheet2 = pagina("TabSheet2", QStringLiteral("Restaura GERAL"));
    TabSheet3 = pagina("TabSheet3", QStringLiteral("Backup INDIVIDUAL"));
    TabSheet5 = pagina("TabSheet5", QStringLiteral("Restaura INDIVIDUAL"));
    TabSheet4 = pagina("TabSheet4", QStringLiteral("Esvaziar dados antigos em tabelas"));

    montaBackupGeral();
    montaRestauraGeral();
    montaBackupIndividual();
    montaRestauraIndividual();
    montaEsvaziar();
    setCloseButton(sbOk);

    ligaDialogos(BackupFile2);
    BackupFile2.RestoreMode = rmNewer;

    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        QWidget *p = PageControl1->widget(i);
        if (p == TabSheet1)
            TabSheet1Show();
        else if (p == TabSheet2)
            TabSheet2Show();
        else if (p == TabSheet3)
            TabSheet3Show();
        else if (p == TabSheet5)
            TabSheet5Show();
        else if (p == TabSheet4)
            TabSheet4Show();
    });
    FormCreate();
}

TOF_Backup::~TOF_Backup() = default;

QPushButton *TOF_Backup::botaoFechar(QWidget *pagina, const char *nome)
{
    auto *b = new QPushButton(QStringLiteral("Fechar"), pagina);
    b->setObjectName(QLatin1String(nome));
    connect(b, &QPushButton::clicked, this, &QDialog::reject);
    return b;
}

void TOF_Backup::montaBackupGeral()
{
    auto *g = new QGridLayout(TabSheet1);
    auto *GroupBox2 = new QGroupBox(QStringLiteral("ORIGEM"), TabSheet1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    FileListBox2 = new QListWidget(GroupBox2);
    FileListBox2->setObjectName(QStringLiteral("FileListBox2"));
    FileListBox2->setToolTip(QStringLiteral("Arquivos da Pasta de Origem Selecionada"));
    (new QVBoxLayout(GroupBox2))->addWidget(FileListBox2);
    FileListBox2->installEventFilter(this);

    Panel2 = new QWidget(TabSheet1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setVisible(false);
    auto *livros = new QHBoxLayout(Panel2);
    Button16 = new QPushButton(QStringLiteral("Saída"), Panel2);
    Button16->setObjectName(QStringLiteral("Button16"));
    connect(Button16, &QPushButton::clicked, this, &TOF_Backup::Button16Click);
    Button4 = new QPushButton(QStringLiteral("Entrada"), Panel2);
    Button4->setObjectName(QStringLiteral("Button4"));
    connect(Button4, &QPushButton::clicked, this, &TOF_Backup::Button4Click);
    livros->addWidget(Button16);
    livros->addWidget(Button4);

    RadioGroup2 = new kx::ui::RadioGroup(QStringLiteral("Copia p/ Unidade Móvel ?"),
                                         {QStringLiteral("Sim"), QStringLiteral("Não")}, TabSheet1);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setItemIndex(1);
    connect(RadioGroup2, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup2Click(); });
    Label15 = new QLabel(QStringLiteral("Unidade de Destino:"), TabSheet1);
    Label15->setObjectName(QStringLiteral("Label15"));
    DriveComboBox2 = new QComboBox(TabSheet1);
    DriveComboBox2->setObjectName(QStringLiteral("DriveComboBox2"));
    DriveComboBox2->addItems(unidadesMontadas());
    Label15->setVisible(false);
    DriveComboBox2->setVisible(false);
    connect(DriveComboBox2, qOverload<int>(&QComboBox::activated), this, [this] { DriveComboBox1Click(); });

    auto *GroupBox4 = new QGroupBox(QStringLiteral("Nome do Arquivo a ser gerado:"), TabSheet1);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    arquivo = new QLineEdit(QStringLiteral("Kordex"), GroupBox4);
    arquivo->setObjectName(QStringLiteral("arquivo"));
    arquivo->setToolTip(QStringLiteral("Nome do Arquivo de Backup a ser Gerado"));
    (new QVBoxLayout(GroupBox4))->addWidget(arquivo);

    Button2 = new QPushButton(QStringLiteral("Gera Back-up c/extensão bck !"), TabSheet1);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button2, &QPushButton::clicked, this, &TOF_Backup::Button2Click);
    BitBtn1 = new QPushButton(QStringLiteral("Gera Back-up c/extensão zip !"), TabSheet1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setVisible(false);
    Button1 = new QPushButton(TabSheet1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setVisible(false);
    Button1->setEnabled(false);
    ProgressBar1 = new QProgressBar(TabSheet1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar2 = barraTransferencia(TabSheet1, "ProgressBar2");
    Button17 = botaoOculto(TabSheet1, QStringLiteral("Button17"), "Button17");
    connect(Button17, &QPushButton::clicked, this, &TOF_Backup::Button17Click);
    Label1 = new QLabel(QStringLiteral("Label1"), TabSheet1);
    Label1->setObjectName(QStringLiteral("Label1"));

    auto *conselhos = new QVBoxLayout;
    conselhos->addWidget(new QLabel(QStringLiteral("Não deixe para depois, não faça como muitos,  que"), TabSheet1));
    conselhos->addWidget(new QLabel(QStringLiteral("só dão valor quando perde, faça o BACK-UP agora !"), TabSheet1));
    conselhos->addWidget(new QLabel(QStringLiteral("Preferêncialmente faça em disquete ou CD"), TabSheet1));
    conselhos->addWidget(aviso(QStringLiteral("Depois de fazer o Back-up o programa não mais"), TabSheet1));
    conselhos->addWidget(aviso(QStringLiteral("solicitará ao encerrar o programa."), TabSheet1));
    Memo1 = new QPlainTextEdit(TabSheet1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral(
        "Para levar o sistema para outro servidor: faça o Back-up GERAL, instale o sistema no novo servidor, "
        "restaure o Back-up na pasta do programa e aponte as estações para o novo servidor em kordex_ser.txt."));
    sbOk = botaoFechar(TabSheet1, "sbOk");

    g->addWidget(GroupBox2, 0, 0, 3, 1);
    g->addWidget(RadioGroup2, 0, 1);
    g->addWidget(Label15, 1, 1);
    g->addWidget(DriveComboBox2, 2, 1);
    g->addWidget(GroupBox4, 3, 0, 1, 2);
    g->addWidget(Button2, 4, 0);
    g->addWidget(BitBtn1, 4, 1);
    g->addWidget(Button1, 4, 1);
    g->addWidget(ProgressBar1, 5, 0, 1, 2);
    g->addWidget(ProgressBar2, 10, 0, 1, 2);
    g->addWidget(Button17, 10, 1);
    g->addWidget(Label1, 6, 0, 1, 2);
    g->addLayout(conselhos, 7, 0, 1, 2);
    g->addWidget(Memo1, 8, 0, 1, 2);
    g->addWidget(Panel2, 9, 0);
    g->addWidget(sbOk, 9, 1, Qt::AlignRight);
}

void TOF_Backup::montaRestauraGeral()
{
    auto *g = new QGridLayout(TabSheet2);
    g->addWidget(aviso(QStringLiteral("Atenção : Antes de Restaurar Geral é necessário ir na pasta (C:\\VORLAMENT\\KORDEX) "
                                      "ou onde o programa está instalado, "),
                       TabSheet2),
                 0, 0, 1, 3);
    g->addWidget(aviso(QStringLiteral("através do Windows Explorer ou PROMPT-DOS eliminar o arquivo KORDEX.GDB."), TabSheet2),
                 1, 0, 1, 3);
    DriveComboBox1 = new QComboBox(TabSheet2);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->addItems(unidadesMontadas());
    connect(DriveComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { DriveComboBox1Click(); });
    DirectoryListBox1 = new QListWidget(TabSheet2);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setToolTip(QStringLiteral("Selecione a Pasta de Origem"));
    connect(DirectoryListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *i) {
        mostraPasta(QDir(m_pasta).absoluteFilePath(i->text()));
    });
    FileListBox1 = new QListWidget(TabSheet2);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    connect(FileListBox1, &QListWidget::currentRowChanged, this, [this] { FileListBox1Change(); });

    auto *GroupBox8 = new QGroupBox(QStringLiteral("Conteudo:"), TabSheet2);
    GroupBox8->setObjectName(QStringLiteral("GroupBox8"));
    Edit1 = new QLineEdit(GroupBox8);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    MeFiles = new QPlainTextEdit(GroupBox8);
    MeFiles->setObjectName(QStringLiteral("MeFiles"));
    MeFiles->setReadOnly(true);
    auto *c = new QVBoxLayout(GroupBox8);
    c->addWidget(Edit1);
    c->addWidget(MeFiles);

    Button3 = new QPushButton(QStringLiteral("Restaura Back-up c/extensão bck !"), TabSheet2);
    Button3->setObjectName(QStringLiteral("Button3"));
    connect(Button3, &QPushButton::clicked, this, &TOF_Backup::Button3Click);
    Button5 = new QPushButton(QStringLiteral("Restaura Back-up c/extensão zip !"), TabSheet2);
    Button5->setObjectName(QStringLiteral("Button5"));
    connect(Button5, &QPushButton::clicked, this, &TOF_Backup::Button5Click);
    SpeedButton1 = botaoFechar(TabSheet2, "SpeedButton1");

    // The office's copies on the remote server, listed each time the page shows.
    ListBox4 = new QListWidget(TabSheet2);
    ListBox4->setObjectName(QStringLiteral("ListBox4"));
    ListBox4->setSortingEnabled(true);
    ListBox5 = new QListWidget(TabSheet2);
    ListBox5->setObjectName(QStringLiteral("ListBox5"));
    ListBox5->setSortingEnabled(true);
    ListBox5->setVisible(false);
    // Shown nowhere: the copies are restored from the archive restore above.
    btnSalvarBK = new QPushButton(TabSheet2);
    btnSalvarBK->setObjectName(QStringLiteral("btnSalvarBK"));
    btnSalvarBK->setVisible(false);
    btnSalvarBK->setEnabled(false);
    connect(btnSalvarBK, &QPushButton::clicked, this, &TOF_Backup::btnSalvarBKClick);

    // The support installation's view of the whole remote folder; hidden
    // elsewhere. The listing comes sorted without regard to case.
    const auto listaSuporte = [this](const char *nome) {
        auto *l = new QListWidget(TabSheet2);
        l->setObjectName(QLatin1String(nome));
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setMaximumHeight(150);
        l->setVisible(false);
        return l;
    };
    ListBox2 = listaSuporte("ListBox2");
    ListBox3 = listaSuporte("ListBox3");
    SpeedButton4 = botaoOculto(TabSheet2, QStringLiteral("Acessar Pasta Remota"), "SpeedButton4");
    connect(SpeedButton4, &QPushButton::clicked, this, &TOF_Backup::SpeedButton4Click);
    SpeedButton5 = botaoOculto(TabSheet2, QStringLiteral("Copia Arquivo do Site"), "SpeedButton5");
    connect(SpeedButton5, &QPushButton::clicked, this, &TOF_Backup::SpeedButton5Click);
    ProgressBar3 = barraTransferencia(TabSheet2, "ProgressBar3");
    ProgressBar3->setRange(0, 1);
    ProgressBar3->setValue(0);

    g->addWidget(DriveComboBox1, 2, 0);
    g->addWidget(DirectoryListBox1, 3, 0);
    g->addWidget(FileListBox1, 3, 1);
    g->addWidget(GroupBox8, 3, 2);
    g->addWidget(ListBox4, 2, 2);
    g->addWidget(ListBox5, 2, 1);
    g->addWidget(Button3, 4, 0);
    g->addWidget(Button5, 4, 1);
    g->addWidget(ListBox2, 5, 0);
    g->addWidget(ListBox3, 5, 1, 1, 2);
    g->addWidget(SpeedButton4, 6, 0);
    g->addWidget(SpeedButton5, 6, 1);
    g->addWidget(SpeedButton1, 6, 2, Qt::AlignRight);
    g->addWidget(ProgressBar3, 7, 0, 1, 3);
}

void TOF_Backup::montaEsvaziar()
{
    auto *g = new QGridLayout(TabSheet4);
    RadioGroup5 = new kx::ui::RadioGroup(QStringLiteral("Opções"), opcoesEsvaziamento(), TabSheet4);
    RadioGroup5->setObjectName(QStringLiteral("RadioGroup5"));
    RadioGroup5->setItemIndex(0);
    Memo2 = new QPlainTextEdit(TabSheet4);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setPlainText(QStringList{
        QStringLiteral("Depois de muitos anos de uso o banco de dados (kordex.gdb) cresce muito, "),
        QStringLiteral("dependendo da quantidade de informações que são armazenadas nas tabelas"),
        QStringLiteral("Algumas crescem muito e não precisam de ficar com informações muito antigas"), QString(),
        QStringLiteral("A sugestão que esta opção seja executada com muita responsabilidade, portanto "),
        QStringLiteral("sugerimos fazer um backup antes de executar esta tarefa"), QString(),
        QStringLiteral("Não será permitido excluir dados com datas até 5 anos")}
                            .join(QLatin1Char('\n')));
    edtDataef = new kx::ui::MaskedEdit(TabSheet4);
    edtDataef->setObjectName(QStringLiteral("edtDataef"));
    edtDataef->setEditMask(MascaraData);
    edtDataei = new kx::ui::MaskedEdit(TabSheet4);
    edtDataei->setObjectName(QStringLiteral("edtDataei"));
    edtDataei->setEditMask(QStringLiteral("!90/99/0000;1;_"));
    edtDataei->setVisible(false);
    Button18 = new QPushButton(QStringLiteral("Confirme Esvaziamento de tabelas"), TabSheet4);
    Button18->setObjectName(QStringLiteral("Button18"));
    connect(Button18, &QPushButton::clicked, this, &TOF_Backup::Button18Click);
    Gauge3 = new QProgressBar(TabSheet4);
    Gauge3->setObjectName(QStringLiteral("Gauge3"));
    Gauge3->setRange(0, 100);
    Gauge3->setValue(0);
    SpeedButton6 = botaoFechar(TabSheet4, "SpeedButton6");

    g->addWidget(RadioGroup5, 0, 0, 4, 1);
    g->addWidget(Memo2, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Até a data :"), TabSheet4), 1, 1);
    g->addWidget(edtDataef, 1, 2);
    g->addWidget(edtDataei, 2, 2);
    g->addWidget(Button18, 3, 1);
    g->addWidget(Gauge3, 4, 0, 1, 3);
    g->addWidget(SpeedButton6, 5, 2, Qt::AlignRight);
}

void TOF_Backup::FormCreate()
{
    FileListBox2->clear();
    FileListBox2->addItems(arquivosDoSistema(kx::sys::programFolder()));
}

void TOF_Backup::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TOF_Backup::FormShow()
{
    Button2->setEnabled(EnviarHabilitado);
    QApplication::restoreOverrideCursor();
    TabSheet1Show();
}

void TOF_Backup::TabSheet1Show()
{
    m_pastaSalvar = kx::sys::programFolder();
}

void TOF_Backup::TabSheet2Show()
{
    mostraPasta(kx::sys::programFolder());
    const bool suporte = servidorRemoto().instalacaoSuporte();
    for (QWidget *w : std::initializer_list<QWidget *>{ListBox2, ListBox3, SpeedButton4, SpeedButton5})
        w->setVisible(suporte);
    listaCopiasRemotas();
}

void TOF_Backup::SpeedButton4Click()
{
    PastaRemotaSuporte &ftp = pastaSuporte();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PastaRemotaSuporte::Listagem l = ftp.lista();
    QApplication::restoreOverrideCursor();
    if (!l.erro.isEmpty()) {
        // The lists keep what they showed.
        dialogs().message(MessageKind::Error, l.erro);
    } else {
        ListBox2->clear();
        ListBox2->addItems(l.nomes);
        ListBox3->clear();
        ListBox3->addItems(l.detalhes);
    }
    SpeedButton2->setEnabled(ftp.conectado());
    SpeedButton3->setEnabled(ftp.conectado());
    if (!ftp.conectado())
        dialogs().message(MessageKind::Warning, PastaRemotaSuporte::naoConectado());
}

void TOF_Backup::SpeedButton5Click()
{
    QListWidgetItem *escolhido = ListBox2->currentItem();
    if (!escolhido || !escolhido->isSelected())
        escolhido = ListBox2->selectedItems().value(0);
    const QString erro = pastaSuporte().busca(escolhido ? escolhido->text() : QString(), kx::sys::programFolder(),
                                              arquivoDaConexao(DM ? DM->DB_Main : nullptr),
                                              [this](qint64 maximo, qint64 posicao) {
                                                  poeBarraTransferencia(ProgressBar3, maximo, posicao);
                                                  QCoreApplication::processEvents();
                                              });
    if (!erro.isEmpty())
        dialogs().message(MessageKind::Error, erro);
}

PastaRemotaSuporte &TOF_Backup::pastaSuporte()
{
    if (!Ftp1) {
        const kx::ServidorRemoto servidor = servidorRemoto();
        Ftp1 = std::make_unique<PastaRemotaSuporte>(servidor.cliente(servidor.pastaBackup));
    }
    return *Ftp1;
}

kx::ServidorRemoto TOF_Backup::servidorRemoto()
{
    if (!m_servidor) {
        kx::cert::SecretStore segredos;
        m_servidor = kx::KordexIni().servidorRemoto(&segredos);
    }
    return *m_servidor;
}

void TOF_Backup::listaCopiasRemotas()
{
    btnSalvarBK->setEnabled(false);
    const kx::ServidorRemoto servidor = servidorRemoto();
    // An installation without the maker's server has no remote copies to list.
    if (!servidor.configurado())
        return;
    const QString codigo = codigoCliente(DM->OS_Variavel->value(QStringLiteral("TEXTO_BOLETO")).toString());
    kx::net::FileTransfer ftp = servidor.cliente(servidor.pastaBackup);
    ProgressBar2->setRange(0, 0);
    const CopiasRemotas r = listaCopias(ftp, codigo);
    ProgressBar2->setRange(0, 1);
    ProgressBar2->setValue(1);
    if (!r.erro.isEmpty()) {
        dialogs().message(kx::ui::MessageKind::Error, r.erro);
        return;
    }
    ListBox5->clear();
    ListBox5->addItems(r.todas);
    ListBox4->clear();
    ListBox4->addItems(r.doEscritorio);
    btnSalvarBK->setEnabled(r.temCopias);
}

void TOF_Backup::TabSheet4Show()
{
    const PeriodoEsvaziamento p = periodoSugerido(kx::clock::today());
    m_inicio = p.inicio;
    m_fim = p.fim;
    edtDataei->setValue(p.inicio.toString(QStringLiteral("dd/MM/yyyy")));
    edtDataef->setValue(p.fim.toString(QStringLiteral("dd/MM/yyyy")));
}

void TOF_Backup::DriveComboBox1Click()
{
    // Either drive list moves the folder list to DriveComboBox1's drive.
    if (!DriveComboBox1->currentText().isEmpty())
        mostraPasta(DriveComboBox1->currentText());
}

void TOF_Backup::RadioGroup2Click()
{
    Label15->setVisible(true);
    DriveComboBox2->setVisible(true);
}

void TOF_Backup::mostraPasta(const QString &pasta)
{
    m_pasta = listaPasta(DirectoryListBox1, FileListBox1, pasta,
                         {QStringLiteral("*.bck"), QStringLiteral("*.zip"), QStringLiteral("*.002"), QStringLiteral("*.003"),
                          QStringLiteral("*.004"), QStringLiteral("*.005"), QStringLiteral("*.006"), QStringLiteral("*.007"),
                          QStringLiteral("*.008")});
}

QString TOF_Backup::selecionado(const QListWidget *arquivos, const QString &pasta)
{
    const QListWidgetItem *i = arquivos->currentItem();
    return i && arquivos->currentRow() >= 0 ? pasta + i->text() : QString();
}

QString TOF_Backup::arquivoSelecionado() const
{
    return selecionado(FileListBox1, m_pasta);
}

void TOF_Backup::Backupfile1Progress(const QString &fileName, int percent)
{
    ProgressBar1->setVisible(percent < 100);
    if (percent < 100)
        ProgressBar1->setValue(percent);
    Label1->setText(percent < 100 ? fileName : QString());
}

void TOF_Backup::Button2Click()
{
    const QString pasta = kx::sys::programFolder();
    if (FileListBox2->count() == 0) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Nenhum arquivo adicinado"));
        return;
    }
    QString destino = dialogs().saveFile(QString(), m_pastaSalvar + arquivo->text() + QStringLiteral(".bck"),
                                         QStringLiteral("Backup archives (*.bck)|*.bck"));
    if (destino.isEmpty())
        return;
    if (QFileInfo(destino).suffix().isEmpty())
        destino += QStringLiteral(".bck");

    ArquivoGeral geral(DM ? DM->DB_Main : nullptr);
    ligaDialogos(geral.arquivador);
    geral.arquivador.RestoreMode = rmAll;
    geral.arquivador.OnProgress = [this](const QString &f, int p, bool &) { Backupfile1Progress(f, p); };
    if (destino.left(1).toUpper() == QLatin1String("A")) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Coloque um Disquete vazio na unidade A"));
        geral.arquivador.MaxSize = 1400000;
    }
    geral.arquivador.BackupTitle = arquivo->text();
    QStringList arquivos;
    for (int i = 0; i < FileListBox2->count(); ++i)
        arquivos << FileListBox2->item(i)->text();

    if (!geral.gera(arquivos, destino, pasta)) {
        if (!geral.erro().isEmpty())
            dialogs().message(MessageKind::Error, geral.erro());
        dialogs().message(MessageKind::Warning, QStringLiteral("Backup falhou ou foi abortado"));
        return;
    }
    const int taxa = geral.arquivador.CompressionRate();
    const QString pastaMostrada = QDir::toNativeSeparators(pasta);
    if (RadioGroup2->itemIndex() == 0) {
        const QString unidade = DriveComboBox2->currentText();
        if (copiaParaUnidade(QDir(pasta).filePath(nomeGeracao(0)), unidade)) {
            dialogs().message(MessageKind::Warning, mensagemBackupCopiado(taxa, pastaMostrada, unidade));
        } else {
            dialogs().message(MessageKind::Warning, mensagemBackupCompleto(taxa, pastaMostrada));
            dialogs().message(MessageKind::Error,
                              QStringLiteral("O Backup não foi copiado para a unidade : ") + unidade);
        }
    } else {
        dialogs().message(MessageKind::Warning, mensagemBackupCompleto(taxa, pastaMostrada));
    }
    if (DM)
        gravaDataBackup(*DM);
}

void TOF_Backup::Button3Click()
{
    if (!dialogs().confirm(QStringLiteral("Todos os dados antigos serão perdidos, Confirma a Restauração ?")))
        return;
    RestauracaoGeral r(DM);
    ligaDialogos(r.arquivador);
    r.arquivador.RestoreMode = rmNewer;
    const RestauracaoGeral::Resultado resultado = r.restaura(arquivoSelecionado(), kx::sys::programFolder());
    dialogs().message(resultado == RestauracaoGeral::Resultado::Feito ? MessageKind::Information : MessageKind::Warning,
                      r.mensagem(resultado));
}

void TOF_Backup::FileListBox1Change()
{
    MeFiles->clear();
    const ConteudoArquivo c = conteudoArquivo(BackupFile2, arquivoSelecionado());
    Edit1->setText(c.resumo);
    if (!c.resumo.isEmpty())
        MeFiles->setPlainText(c.linhas.join(QLatin1Char('\n')));
}

void TOF_Backup::Button5Click()
{
    if (!extraiZip(kx::sys::programFolder(), m_pasta.isEmpty() ? kx::sys::programFolder() : m_pasta))
        dialogs().message(MessageKind::Error, QStringLiteral("Não é possível criar o arquivo compactado."));
}

void TOF_Backup::Button18Click()
{
    QDate inicio, fim;
    if (!periodoDigitado(edtDataei, edtDataef, inicio, fim))
        return;
    m_inicio = inicio;
    m_fim = fim;
    Esvaziamento e(*DM);
    e.onGauge = [this](int v) { Gauge3->setValue(v); };
    e.executa(RadioGroup5->itemIndex(), inicio, fim);
}

// --- per-company text backup ---------------------------------------------------

namespace {

const QString MascaraInicio = QStringLiteral("!90/99/0000;1;_");
const QString DicaPesquisa = QStringLiteral(
    "Digite o    Código da Empresa    ou    qualquer parte da Razão Social da Empresa     e    tecle ENTER");

kx::ui::MaskedEdit *dataEdit(const char *nome, const QString &mascara, QWidget *parent)
{
    auto *e = new kx::ui::MaskedEdit(parent);
    e->setObjectName(QLatin1String(nome));
    e->setEditMask(mascara);
    return e;
}

QString textoData(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

void TOF_Backup::montaBackupIndividual()
{
    auto *g = new QGridLayout(TabSheet3);
    g->addWidget(new QLabel(QStringLiteral("Digite Cód. Empresa ou QQ parte da Razâo Social"), TabSheet3), 0, 0, 1, 2);
    edtPesEmp = new QLineEdit(TabSheet3);
    edtPesEmp->setObjectName(QStringLiteral("edtPesEmp"));
    edtPesEmp->setToolTip(DicaPesquisa);
    connect(edtPesEmp, &QLineEdit::returnPressed, this, &TOF_Backup::edtPesEmpExit);
    DBText2 = new QLabel(TabSheet3);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    DBText6 = new QLabel(TabSheet3);
    DBText6->setObjectName(QStringLiteral("DBText6"));
    RadioGroup3 = new kx::ui::RadioGroup(QStringLiteral("Cria Arquivo Texto de Back-up Individual"), opcoesDepartamento(),
                                         TabSheet3);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    connect(RadioGroup3, &kx::ui::RadioGroup::itemClicked, this, [this] {
        RadioGroup3Click();
        RadioGroup3Exit();
    });
    auto *caixaNome = new QGroupBox(QStringLiteral("Nome do Arquivo a ser gerado:"), TabSheet3);
    Edit3 = new QLineEdit(caixaNome);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setVisible(false);
    (new QVBoxLayout(caixaNome))->addWidget(Edit3);
    Label34 = new QLabel(QStringLiteral("Ex: BK999_TodosDep"), TabSheet3);
    Label34->setObjectName(QStringLiteral("Label34"));
    Label34->setVisible(false);
    edtDatabi = dataEdit("edtDatabi", MascaraInicio, TabSheet3);
    edtDatabf = dataEdit("edtDatabf", MascaraData, TabSheet3);
    Button7 = new QPushButton(QStringLiteral("Confirme o Back-up individual"), TabSheet3);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button7->setVisible(false);
    connect(Button7, &QPushButton::clicked, this, &TOF_Backup::Button7Click);
    btnVis = new QPushButton(QStringLiteral("Visualizar / Envia p/ E-mail"), TabSheet3);
    btnVis->setObjectName(QStringLiteral("btnVis"));
    connect(btnVis, &QPushButton::clicked, this, &TOF_Backup::btnVisClick);
    Gauge1 = new QProgressBar(TabSheet3);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);

    g->addWidget(edtPesEmp, 1, 0);
    g->addWidget(DBText2, 1, 1);
    g->addWidget(DBText6, 1, 2);
    g->addWidget(RadioGroup3, 2, 0, 3, 1);
    g->addWidget(caixaNome, 2, 1, 1, 2);
    g->addWidget(Label34, 3, 1, 1, 2);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Período:"), TabSheet3));
    periodo->addWidget(edtDatabi);
    periodo->addWidget(new QLabel(QStringLiteral("a"), TabSheet3));
    periodo->addWidget(edtDatabf);
    g->addLayout(periodo, 4, 1, 1, 2);
    g->addWidget(Button7, 5, 0);
    g->addWidget(btnVis, 5, 1);
    g->addWidget(Gauge1, 6, 0, 1, 3);
    SpeedButton3 = botaoFechar(TabSheet3, "SpeedButton3");
    g->addWidget(SpeedButton3, 7, 2, Qt::AlignRight);
}

void TOF_Backup::montaRestauraIndividual()
{
    auto *g = new QGridLayout(TabSheet5);
    auto *arquivos = new QGroupBox(QStringLiteral("Drive, dir e arquivos locais"), TabSheet5);
    DriveComboBox3 = new QComboBox(arquivos);
    DriveComboBox3->setObjectName(QStringLiteral("DriveComboBox3"));
    DriveComboBox3->addItems(unidadesMontadas());
    connect(DriveComboBox3, qOverload<int>(&QComboBox::activated), this,
            [this] { mostraPastaIndividual(DriveComboBox3->currentText()); });
    DirectoryListBox3 = new QListWidget(arquivos);
    DirectoryListBox3->setObjectName(QStringLiteral("DirectoryListBox3"));
    connect(DirectoryListBox3, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *i) {
        mostraPastaIndividual(QDir(m_pastaIndividual).absoluteFilePath(i->text()));
    });
    FileListBox5 = new QListWidget(arquivos);
    FileListBox5->setObjectName(QStringLiteral("FileListBox5"));
    auto *la = new QVBoxLayout(arquivos);
    la->addWidget(DriveComboBox3);
    la->addWidget(DirectoryListBox3);
    la->addWidget(FileListBox5);

    RadioGroup1 = new kx::ui::RadioGroup(QStringLiteral("Opção p/ Restaurar"),
                                         {QStringLiteral("Copiar Plano de Contas Padrão"),
                                          QStringLiteral("Copiar Plano de Contas de outra empresa"),
                                          QStringLiteral("Restaurar Back-up "), QStringLiteral("Importar de Sistema Comercial")},
                                         TabSheet5);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItemIndex(2);
    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, &TOF_Backup::RadioGroup1Click);
    Label3 = new QLabel(QStringLiteral("Digite Cód. Empresa ou QQ parte da Razâo Social"), TabSheet5);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setVisible(false);
    edtPesEmpr = new QLineEdit(TabSheet5);
    edtPesEmpr->setObjectName(QStringLiteral("edtPesEmpr"));
    edtPesEmpr->setToolTip(DicaPesquisa);
    edtPesEmpr->setVisible(false);
    connect(edtPesEmpr, &QLineEdit::returnPressed, this, &TOF_Backup::edtPesEmprExit);
    DBText1 = new QLabel(TabSheet5);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText3 = new QLabel(TabSheet5);
    DBText3->setObjectName(QStringLiteral("DBText3"));
    RadioGroup4 = new kx::ui::RadioGroup(
        QStringLiteral("Restaura Back-up INDIVIDUAL"),
        opcoesDepartamento() << QStringLiteral("&Empresas/Sócios(Cadastro),Sócios,Sind (DOS)"), TabSheet5);
    RadioGroup4->setObjectName(QStringLiteral("RadioGroup4"));
    RadioGroup4->setItemIndex(0);
    connect(RadioGroup4, &kx::ui::RadioGroup::itemClicked, this, &TOF_Backup::RadioGrou4Click);
    edtDatari = dataEdit("edtDatari", MascaraInicio, TabSheet5);
    edtDatarf = dataEdit("edtDatarf", MascaraData, TabSheet5);
    Button8 = new QPushButton(QStringLiteral("Confirme Restauração INDIVIDUAL"), TabSheet5);
    Button8->setObjectName(QStringLiteral("Button8"));
    connect(Button8, &QPushButton::clicked, this, &TOF_Backup::Button8Click);
    Gauge2 = new QProgressBar(TabSheet5);
    Gauge2->setObjectName(QStringLiteral("Gauge2"));
    Gauge2->setRange(0, 100);
    Gauge2->setValue(0);

    g->addWidget(arquivos, 0, 0, 6, 1);
    g->addWidget(RadioGroup1, 0, 1);
    g->addWidget(Label3, 1, 1);
    g->addWidget(edtPesEmpr, 2, 1);
    auto *empresa = new QHBoxLayout;
    empresa->addWidget(DBText1);
    empresa->addWidget(DBText3);
    g->addLayout(empresa, 3, 1);
    g->addWidget(RadioGroup4, 0, 2, 4, 1);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Período :"), TabSheet5));
    periodo->addWidget(edtDatari);
    periodo->addWidget(new QLabel(QStringLiteral("a"), TabSheet5));
    periodo->addWidget(edtDatarf);
    g->addLayout(periodo, 4, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Click no arquivo a ser restaura-\ndo e depois no botão confirme"), TabSheet5), 5, 1);
    g->addWidget(Button8, 5, 2);
    g->addWidget(Gauge2, 6, 0, 1, 3);
    SpeedButton2 = botaoFechar(TabSheet5, "SpeedButton2");
    g->addWidget(SpeedButton2, 7, 2, Qt::AlignRight);
    montaCargasDos(g);
    montaTransferencia(g);
}

void TOF_Backup::mostraEmpresa()
{
    Dataset *e = DM ? DM->OS_Empresas : nullptr;
    const bool tem = e && e->isOpen() && e->hasCurrentRow();
    const QString codigo = tem ? e->value(QStringLiteral("COD_EMP")).toString() : QString();
    const QString nome = tem ? e->value(QStringLiteral("RAZAO_SOCIAL")).toString() : QString();
    DBText2->setText(codigo);
    DBText6->setText(nome);
    DBText1->setText(codigo);
    DBText3->setText(nome);
}

void TOF_Backup::TabSheet3Show()
{
    const PeriodoIndividual p = periodoBackupIndividual(kx::clock::today());
    edtDatabi->setValue(textoData(p.inicio));
    edtDatabf->setValue(textoData(p.fim));
    mostraEmpresa();
}

void TOF_Backup::edtPesEmpExit()
{
    kx::registers::escolheEmpresa(this, edtPesEmp->text());
    edtPesEmp->clear();
    mostraEmpresa();
    if (RadioGroup3->itemIndex() >= 0 && DM && DM->OS_Empresas->hasCurrentRow())
        Edit3->setText(nomeSugerido(DM->OS_Empresas->value(QStringLiteral("COD_EMP")), RadioGroup3->itemIndex()));
    Button7->setFocus();
}

void TOF_Backup::RadioGroup3Click()
{
    Edit3->setVisible(true);
    Button7->setVisible(true);
}

void TOF_Backup::RadioGroup3Exit()
{
    Label34->setVisible(RadioGroup3->itemIndex() == 2);
    TabSheet3Show();
    if (RadioGroup3->itemIndex() >= 0 && DM && DM->OS_Empresas->hasCurrentRow())
        Edit3->setText(nomeSugerido(DM->OS_Empresas->value(QStringLiteral("COD_EMP")), RadioGroup3->itemIndex()));
}

void TOF_Backup::Button7Click()
{
    btnVis->setEnabled(true);
    const int opcao = RadioGroup3->itemIndex();
    QDate inicio, fim;
    if (!periodoDigitado(edtDatabi, edtDatabf, inicio, fim))
        return;
    EscritorIndividual escritor(*DM);
    escritor.onGauge = [this](int v) { Gauge1->setValue(v); };
    escritor.onDepartamentoFeito = [](const QString &m) { dialogs().message(MessageKind::Warning, m); };
    escritor.escreve(opcao, inicio, fim);
    if (opcao == 0)
        dialogs().message(MessageKind::Warning, mensagemBackupFeito(opcao));
    if (!escritor.naoCabem().isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Números que não cabem no seu campo e foram gravados cortados:\r")
                              + escritor.naoCabem().join(QLatin1Char('\r')));
    kx::arquivo::entregaEditorTxt(Edit3->text(), kx::sys::programFolder(), QStringLiteral("Backup archives (*.txt)|*.txt"));
    Gauge1->setValue(0);
    btnVis->setFocus();
}

void TOF_Backup::btnVisClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("8")}});
}

void TOF_Backup::TabSheet5Show()
{
    const PeriodoIndividual p = periodoBackupIndividual(kx::clock::today());
    edtDatari->setValue(textoData(p.inicio));
    edtDatarf->setValue(textoData(p.fim));
    if (m_mascaraIndividual.isEmpty())
        m_mascaraIndividual = {QStringLiteral("BK*.TXT"), QStringLiteral("BK*.IND")};
    mostraPastaIndividual(kx::sys::programFolder());
    mostraEmpresa();
}

void TOF_Backup::mostraPastaIndividual(const QString &pasta)
{
    // The masks are of a system that ignored letter case.
    QStringList mascaras;
    for (const QString &m : m_mascaraIndividual)
        mascaras << m << m.toLower();
    m_pastaIndividual = listaPasta(DirectoryListBox3, FileListBox5, pasta, mascaras);
}

QString TOF_Backup::arquivoIndividual() const
{
    return selecionado(FileListBox5, m_pastaIndividual);
}

void TOF_Backup::RadioGroup1Click()
{
    const int opcao = RadioGroup1->itemIndex();
    Label3->setVisible(false);
    edtPesEmpr->setVisible(false);
    DBText1->setVisible(false);
    for (QWidget *w : {static_cast<QWidget *>(edtDatari), static_cast<QWidget *>(edtDatarf)})
        w->setVisible(true);
    static const QList<QStringList> mascaras{{QStringLiteral("C_*.TXT")},
                                             {QStringLiteral("BK*.TXT")},
                                             {QStringLiteral("BK*.TXT"), QStringLiteral("BK*.IND")},
                                             {QStringLiteral("BK*.TXT"), QStringLiteral("BK*.IND")}};
    if (opcao >= 0 && opcao < mascaras.size())
        m_mascaraIndividual = mascaras[opcao];
    mostraPastaIndividual(kx::sys::programFolder());
    if (opcao == 0 || opcao == 1) {
        RadioGroup4->setItemIndex(3);
        DBText1->setVisible(true);
        Label3->setVisible(opcao == 1);
        edtPesEmpr->setVisible(opcao == 1);
        edtDatari->setVisible(false);
        edtDatarf->setVisible(false);
    } else if (opcao == 2 || opcao == 3) {
        RadioGroup4->setItemIndex(0);
        Label3->setVisible(true);
        edtPesEmpr->setVisible(true);
        DBText1->setVisible(true);
        if (opcao == 3)
            DBText3->setVisible(true);
        const PeriodoIndividual p = periodoRestauracaoIndividual(kx::clock::today());
        edtDatari->setValue(textoData(p.inicio));
        edtDatarf->setValue(textoData(p.fim));
    }
}

void TOF_Backup::edtPesEmprExit()
{
    kx::registers::escolheEmpresa(this, edtPesEmpr->text());
    edtPesEmpr->clear();
    mostraEmpresa();
    if (Button8->isVisible())
        Button8->setFocus();
    else
        RadioGroup4->setFocus();
}

void TOF_Backup::RadioGrou4Click()
{
    Button8->setVisible(true);
    Gauge2->setVisible(true);
}

void TOF_Backup::Button8Click()
{
    QDate inicio, fim;
    if (!periodoDigitado(edtDatari, edtDatarf, inicio, fim))
        return;
    RestauracaoIndividual r(*DM);
    r.onGauge = [this](int v) { Gauge2->setValue(v); };
    r.onFoco = [this](RestauracaoIndividual::Foco f) {
        if (f == RestauracaoIndividual::Foco::Empresa)
            edtPesEmpr->setFocus();
        else
            FileListBox5->setFocus();
    };
    r.restaura(arquivoIndividual(), RadioGroup1->itemIndex(), RadioGroup4->itemIndex(), inicio, fim);
    Gauge2->setValue(0);
    mostraEmpresa();
}

void TOF_Backup::montaCargasDos(QGridLayout *g)
{
    auto *linha = new QHBoxLayout;
    auto botao = [&](QPushButton *&b, const char *nome, const QString &texto, void (TOF_Backup::*clique)()) {
        b = new QPushButton(texto, TabSheet5);
        b->setObjectName(QString::fromLatin1(nome));
        b->setVisible(false);
        connect(b, &QPushButton::clicked, this, clique);
        linha->addWidget(b);
    };
    botao(Button6, "Button6", QStringLiteral("Pessoal 01"), &TOF_Backup::Button6Click);
    botao(Button11, "Button11", QStringLiteral("Dependentes 02"), &TOF_Backup::Button11Click);
    botao(Button9, "Button9", QStringLiteral("Férias 03"), &TOF_Backup::Button9Click);
    botao(Button10, "Button10", QStringLiteral("Ficha Fin. 04"), &TOF_Backup::Button10Click);
    botao(Button12, "Button12", QStringLiteral("Incluir Tabela Cargo"), &TOF_Backup::Button12Click);
    botao(Button13, "Button13", QStringLiteral("Incluir Cargo Pessoal"), &TOF_Backup::Button13Click);
    botao(Button14, "Button14", QStringLiteral("Pessoal TXT"), &TOF_Backup::Button14Click);
    botao(Button15, "Button15", QStringLiteral("Importa Contábil"), &TOF_Backup::Button15Click);
    // The tab's popup item is the only way to show the journal load.
    ImportaContbil1 = new QAction(QStringLiteral("Importa Contábil"), TabSheet5);
    ImportaContbil1->setObjectName(QStringLiteral("ImportaContbil1"));
    connect(ImportaContbil1, &QAction::triggered, this, [this] { Button15->setVisible(true); });
    TabSheet5->addAction(ImportaContbil1);
    TabSheet5->setContextMenuPolicy(Qt::ActionsContextMenu);
    g->addLayout(linha, 8, 0, 1, 3);
}

void TOF_Backup::montaTransferencia(QGridLayout *g)
{
    auto *grupo = new QGroupBox(QStringLiteral("Transferir Empregado de uma empresa para outra"), TabSheet5);
    grupo->setObjectName(QStringLiteral("GroupBoxTransferencia"));
    auto *l = new QGridLayout(grupo);
    auto edit = [&](QLineEdit *&e, const char *nome, const QString &rotulo, int coluna) {
        e = new QLineEdit(grupo);
        e->setObjectName(QString::fromLatin1(nome));
        l->addWidget(new QLabel(rotulo, grupo), 0, coluna);
        l->addWidget(e, 1, coluna);
    };
    edit(LabeledEdit1, "LabeledEdit1", QStringLiteral("Código empresa origem"), 0);
    DBLookupComboBox1 = new QComboBox(grupo);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMaxVisibleItems(60);
    DBLookupComboBox1->view()->setMinimumWidth(400);
    l->addWidget(DBLookupComboBox1, 1, 1);
    edit(LabeledEdit2, "LabeledEdit2", QStringLiteral("Código empresa Destino"), 2);
    edit(LabeledEdit3, "LabeledEdit3", QStringLiteral("Marticula a transportar"), 3);
    LabeledEdit3->setMaxLength(5);
    BitBtn2 = new QPushButton(QStringLiteral("Transfere Pessoal (deletando os dados da origem)"), grupo);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QStringLiteral("Transfere Pessoal (preservando os dados da origem)"), grupo);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    l->addWidget(BitBtn2, 2, 0, 1, 2);
    l->addWidget(BitBtn3, 2, 2, 1, 2);
    connect(LabeledEdit1, &QLineEdit::textChanged, this, &TOF_Backup::LabeledEdit1Change);
    connect(LabeledEdit2, &QLineEdit::textChanged, this, &TOF_Backup::LabeledEdit1Change);
    connect(LabeledEdit1, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(LabeledEdit1, &QLineEdit::editingFinished, this, &TOF_Backup::LabeledEdit1Exit);
    connect(DBLookupComboBox1, qOverload<int>(&QComboBox::activated), this, &TOF_Backup::DBLookupComboBox1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TOF_Backup::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TOF_Backup::BitBtn3Click);
    g->addWidget(grupo, 9, 0, 1, 3);
}

void TOF_Backup::LabeledEdit1Change()
{
    const bool ambos = !LabeledEdit1->text().trimmed().isEmpty() && !LabeledEdit2->text().trimmed().isEmpty();
    BitBtn2->setEnabled(ambos);
    BitBtn3->setEnabled(ambos);
}

void TOF_Backup::LabeledEdit1Exit()
{
    DBLookupComboBox1->clear();
    for (const auto &[mat, nome] : TransferenciaEmpregado(*DM).empregados(LabeledEdit1->text()))
        DBLookupComboBox1->addItem(mat + QStringLiteral("  ") + nome, mat);
}

void TOF_Backup::DBLookupComboBox1Click()
{
    LabeledEdit3->setText(DBLookupComboBox1->currentData().toString());
}

TransferenciaEmpregado::Pedido TOF_Backup::pedidoTransferencia() const
{
    return {LabeledEdit1->text(), LabeledEdit2->text(), DBLookupComboBox1->currentData().toString(), LabeledEdit3->text()};
}

void TOF_Backup::BitBtn2Click()
{
    TransferenciaEmpregado(*DM).move(pedidoTransferencia());
}

void TOF_Backup::BitBtn3Click()
{
    TransferenciaEmpregado(*DM).copia(pedidoTransferencia());
}

dos::ImportacaoDos TOF_Backup::cargaDos()
{
    dos::ImportacaoDos i(*DM);
    i.onGauge = [this](int v) { Gauge2->setValue(v); };
    return i;
}

void TOF_Backup::Button6Click()
{
    cargaDos().pessoal01(arquivoIndividual());
}

void TOF_Backup::Button11Click()
{
    cargaDos().dependentes02(arquivoIndividual());
}

void TOF_Backup::Button9Click()
{
    cargaDos().ferias03(arquivoIndividual());
}

void TOF_Backup::Button10Click()
{
    QDate inicio, fim;
    if (!periodoDigitado(edtDatari, edtDatarf, inicio, fim))
        return;
    cargaDos().fichaFin04(arquivoIndividual(), inicio, fim);
}

void TOF_Backup::Button12Click()
{
    cargaDos().cargos(arquivoIndividual());
}

void TOF_Backup::Button13Click()
{
    cargaDos().cargoPessoal(arquivoIndividual());
}

void TOF_Backup::Button15Click()
{
    dos::LancamentosDos(*DM).importa(arquivoIndividual());
}

void TOF_Backup::Button14Click()
{
    cargaDos().pessoalTxt(arquivoIndividual());
}

bool TOF_Backup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FileListBox2 && event->type() == QEvent::KeyPress)
        FileListBox2KeyDown();
    return kx::ui::Form::eventFilter(watched, event);
}

void TOF_Backup::FileListBox2KeyDown()
{
    Panel2->setVisible(true);
}

void TOF_Backup::Button17Click()
{
    const kx::KordexIni ini;
    ExtratoMetadados{ini.programFolders(), ini.databaseUser(), ini.databasePassword(), DM->DB_Main->databaseName(),
                     kx::sys::programFolder()}
        .executa();
}

void TOF_Backup::importa()
{
    kx::payroll::importaProventos(*DM, kx::sys::programFile(QStringLiteral("TABTXTI.TXT")), kx::payroll::ImportMode::Whole);
}

void TOF_Backup::Button16Click()
{
    dos::LivrosDos(*DM).importa(dos::LivroDos::Saidas);
}

void TOF_Backup::Button4Click()
{
    dos::LivrosDos(*DM).importa(dos::LivroDos::Entradas);
}

void registraBackup()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TOF_Backup"), &kx::ui::abreFormulario<TOF_Backup>);
}

} // namespace kx::backup
