#include "app/UMain.h"

#include "app/Companies.h"
#include "app/DocumentosEscritorio.h"
#include "app/Lembretes.h"
#include "app/Notices.h"
#include "app/OU_Usuario.h"
#include "app/Rights.h"
#include "app/StartupFiles.h"
#include "app/UInicio.h"
#include "app/ULogin.h"
#include "common/PasswordHash.h"
#include "common/UFuncoes.h"
#include "common/Win1252.h"
#include "data/GravacaoComum.h"
#include "data/Permissoes.h"
#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextReportOutput.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Host.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Form.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/PrintFolder.h"

#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <optional>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TfrmMain *frmMain = nullptr;

namespace {

const QString PromptCaminho = QStringLiteral(
    "Confirme o caminho no Servidor: \r\nAo Fixar o caminho toda vez que formatar o PC irá mudar o IP,\r\n"
    "portanto é melhor não fixar e deixar Dinamico(padrão) \r\n\r\n"
    "Quer deixar o Caminho como Dinâmico, responda (OK), Fixar (Cancel) ?");

// Rows of companies that are not active show in red.
class InactiveCompanyDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    Dataset *dataset = nullptr;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!dataset || !dataset->isOpen())
            return;
        Field *ativa = dataset->findField(QStringLiteral("ATIVA"));
        if (ativa && dataset->valueAt(index.row(), ativa->index()).toString() != QLatin1String("S"))
            option->palette.setColor(QPalette::Text, QColor(255, 0, 0));
    }
};

QString fieldText(Dataset *ds, const char *column)
{
    if (!ds->isOpen() || ds->isEmpty() || ds->eof() && ds->recNo() == 0)
        return {};
    return ds->value(QLatin1String(column)).toString();
}

// The working company's folder under the program's document folder, where
// its books already go; what it prints to a file goes there too.
QString pastaDaEmpresa()
{
    const QString codigo = DM ? fieldText(DM->OS_Empresas, "COD_EMP").trimmed() : QString();
    if (codigo.isEmpty())
        return {};
    return QDir(kx::sys::programFolder()).filePath(QStringLiteral("LDIGITAL/") + StrZero(codigo, 5));
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QMainWindow(parent)
{
    if (!frmMain)
        frmMain = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kordex"));

    // Dates dd/MM/yyyy, decimal comma and thousands dot for the whole program.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    enderecoHost = [] { return kx::sys::firstIPv4Address(); };
    serialVolume = [](const QString &drive) { return SerialNum(drive); };
    impressoras = [] { return QPrinterInfo::availablePrinterNames(); };
    baixaArquivo = [](const QString &url, const QString &target) { return BaixaArquivo(url, target); };
    encerraAplicacao = [] { QCoreApplication::quit(); };
    if (frmMain == this)
        kx::ui::setPrintFolderProvider([] { return pastaDaEmpresa(); });

    montaTela();
    montaMenus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    Timer1->start();
}

TfrmMain::~TfrmMain()
{
    if (frmMain == this) {
        frmMain = nullptr;
        kx::ui::setPrintFolderProvider({});
    }
}

QToolButton *TfrmMain::botaoModulo(const char *name, const QString &caption, const QString &form)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumHeight(60);
    // a click keeps the focus on the module's button, where it returns when
    // the module closes (not on a button that sends something)
    b->setFocusPolicy(Qt::StrongFocus);
    registraControle(QLatin1String(name), b);
    if (!form.isEmpty())
        connect(b, &QToolButton::clicked, this, [this, form, caption] { abreModulo(form, caption); });
    return b;
}

QAction *TfrmMain::item(QMenu *menu, const char *name, const QString &caption, const QString &form)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    m_actions.insert(QLatin1String(name), a);
    registraControle(QLatin1String(name), a);
    if (!form.isEmpty())
        connect(a, &QAction::triggered, this, [this, form, caption] { abreModulo(form, caption); });
    return a;
}

void TfrmMain::registraControle(const QString &name, QObject *control)
{
    m_controls.insert(name, control);
}

void TfrmMain::habilita(const QString &name, bool on)
{
    if (QObject *c = m_controls.value(name))
        c->setProperty("enabled", on);
}

bool TfrmMain::habilitado(const QString &name) const
{
    QObject *c = m_controls.value(name);
    return c && c->property("enabled").toBool();
}

void TfrmMain::montaTela()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *PanelBotoes = new QWidget(central);
    PanelBotoes->setObjectName(QStringLiteral("PanelBotoes"));
    PanelBotoes->setFixedHeight(71);
    PanelBotoes->setAutoFillBackground(true);
    PanelBotoes->setStyleSheet(QStringLiteral("#PanelBotoes { background: white; }"));
    auto *bar = new QHBoxLayout(PanelBotoes);
    btnPessoal = botaoModulo("btnPessoal", QStringLiteral("Pessoal"), QStringLiteral("TPESSOAL"));
    btnFiscal = botaoModulo("btnFiscal", QStringLiteral("Fiscal"), QStringLiteral("TFF_FISCAL"));
    btnContabil = botaoModulo("btnContabil", QStringLiteral("Contábil"), QString());
    connect(btnContabil, &QToolButton::clicked, this, &TfrmMain::btnContabilClick);
    btnFinanceiro = botaoModulo("btnFinanceiro", QStringLiteral("Financeiro"), QStringLiteral("TXF_CAIXA"));
    btnServicos = botaoModulo("btnServicos", QStringLiteral("Serviços"), QStringLiteral("TSS_SERVICO"));
    btnCondominio = botaoModulo("btnCondominio", QStringLiteral("Condomínio"), QStringLiteral("TMF_CONDO"));
    btnRelatorios = botaoModulo("btnRelatorios", QStringLiteral("Relatórios Diversos"), QString());
    btnTabelas = botaoModulo("btnTabelas", QStringLiteral("Utilitários e Tabelas"), QString());
    btnBackup = botaoModulo("btnBackup", QStringLiteral("Backup"), QString());
    connect(btnBackup, &QToolButton::clicked, this, [this] {
        // The backup form follows the send button: both off on the hosted server.
        kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Backup"), QStringLiteral("Backup"), this, 0,
                                     {{QStringLiteral("EnviarHabilitado"), btnEnviar && btnEnviar->isEnabled()}});
    });
    btnSair = botaoModulo("btnSair", QStringLiteral(" Sair"), QString());
    connect(btnSair, &QToolButton::clicked, this, &TfrmMain::btnSairClick);
    for (QToolButton *b : {btnPessoal, btnFiscal, btnContabil, btnFinanceiro, btnServicos, btnCondominio})
        bar->addWidget(b);
    auto *line = new QFrame(PanelBotoes);
    line->setFrameShape(QFrame::VLine);
    bar->addWidget(line);
    for (QToolButton *b : {btnRelatorios, btnTabelas, btnBackup, btnSair})
        bar->addWidget(b);
    bar->addStretch();
    layout->addWidget(PanelBotoes);

    auto *Panel1 = new QWidget(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(58);
    Panel1->setStyleSheet(QStringLiteral("#Panel1 { background: #cfe8ff; }"));
    auto *companyBar = new QGridLayout(Panel1);
    Label11 = new QLabel(
        QStringLiteral("Digite o \"Código\" ou qualquer parte da \"Razão Social\" da Empresa e tecle ENTER"), Panel1);
    btnEmpresas = new QPushButton(QStringLiteral("Cadastro de Empresas"), Panel1);
    btnEmpresas->setObjectName(QStringLiteral("btnEmpresas"));
    registraControle(QStringLiteral("btnEmpresas"), btnEmpresas);
    connect(btnEmpresas, &QPushButton::clicked, this,
            [this] { abreModulo(QStringLiteral("TfrmEmpresas"), QStringLiteral("Cadastro de Empresas"), 0); });
    edtPesEmp = new QLineEdit(Panel1);
    edtPesEmp->setObjectName(QStringLiteral("edtPesEmp"));
    edtPesEmp->installEventFilter(this);
    connect(edtPesEmp, &QLineEdit::textChanged, this, &TfrmMain::edtPesEmpChange);
    DBText2 = new QLabel(Panel1);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    DBText3 = new QLabel(Panel1);
    DBText3->setObjectName(QStringLiteral("DBText3"));
    lbl_atu = new QLabel(Panel1);
    lbl_atu->setObjectName(QStringLiteral("lbl_atu"));
    companyBar->addWidget(Label11, 0, 0, 1, 4);
    companyBar->addWidget(btnEmpresas, 0, 4);
    companyBar->addWidget(edtPesEmp, 1, 0);
    companyBar->addWidget(DBText2, 1, 1);
    companyBar->addWidget(new QLabel(QStringLiteral("-"), Panel1), 1, 2);
    companyBar->addWidget(DBText3, 1, 3);
    companyBar->addWidget(lbl_atu, 1, 4);
    layout->addWidget(Panel1);

    Memo1 = new QPlainTextEdit(central);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setStyleSheet(QStringLiteral("background: #ffffe0;"));
    Memo1->setFont(QFont(QStringLiteral("Monospace")));
    layout->addWidget(Memo1, 1);

    // The grid is laid over the reminders while a search is on.
    GridEmpresas = new kx::ui::DataGrid(central);
    GridEmpresas->setObjectName(QStringLiteral("GridEmpresas"));
    GridEmpresas->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridEmpresas->setFixedWidth(790);
    GridEmpresas->hide();
    auto *delegate = new InactiveCompanyDelegate(GridEmpresas);
    GridEmpresas->setItemDelegate(delegate);
    connect(GridEmpresas, &QAbstractItemView::clicked, this, &TfrmMain::GridEmpresasCellClick);

    Memo3 = new QPlainTextEdit(central);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setPlainText(kx::app::listaRotinas().join(QLatin1Char('\n')));
    Memo3->hide();

    auto *Panel5 = new QWidget(central);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFixedHeight(50);
    auto *remote = new QHBoxLayout(Panel5);
    btnEnviar = new QPushButton(QStringLiteral("Enviar backup p/Vorlament"), Panel5);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    connect(btnEnviar, &QPushButton::clicked, this, [this] {
        abreModulo(QStringLiteral("btnEnviarClick"), QStringLiteral("Enviar backup p/Vorlament"));
    });
    btnAtualizar = new QPushButton(QStringLiteral("Atualizar sistema(Servidor)"), Panel5);
    btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    registraControle(QStringLiteral("btnAtualizar"), btnAtualizar);
    connect(btnAtualizar, &QPushButton::clicked, this, [this] {
        abreModulo(QStringLiteral("btnAtualizarClick"), QStringLiteral("Atualizar sistema(Servidor)"));
    });
    btnAcesso = new QPushButton(QStringLiteral("Acesso Remoto"), Panel5);
    btnAcesso->setObjectName(QStringLiteral("btnAcesso"));
    // Buttons that send or replace something are pressed on purpose, never by Enter.
    for (QPushButton *b : {btnEnviar, btnAtualizar, btnAcesso}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
    }
    connect(btnAcesso, &QPushButton::clicked, this, &TfrmMain::btnAcessoClick);
    btnCalculadora = new QPushButton(QStringLiteral("F10"), Panel5);
    btnCalculadora->setObjectName(QStringLiteral("btnCalculadora"));
    btnCalculadora->setToolTip(QStringLiteral("Calculadora"));
    connect(btnCalculadora, &QPushButton::clicked, this,
            [this] { abreModulo(QStringLiteral("TCalculatorForm"), QStringLiteral("Calculadora")); });
    btnEmail = new QPushButton(QStringLiteral("F11"), Panel5);
    btnEmail->setObjectName(QStringLiteral("btnEmail"));
    btnEmail->setToolTip(QStringLiteral("Enviar e-mail"));
    connect(btnEmail, &QPushButton::clicked, this,
            [this] { abreModulo(QStringLiteral("TFrmEmail"), QStringLiteral("Envio de E-mail")); });
    Label14 = new QLabel(QStringLiteral("Links Úteis:"), Panel5);
    Label14->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *importa = new QAction(QStringLiteral("Importa Permissões"), Label14);
    importa->setObjectName(QStringLiteral("ImportaPermisses1"));
    m_actions.insert(importa->objectName(), importa);
    connect(importa, &QAction::triggered, this, &TfrmMain::ImportaPermisses1Click);
    Label14->addAction(importa);
    ComboBox1 = new QComboBox(Panel5);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    BitBtn5 = new QPushButton(QStringLiteral("Ir"), Panel5);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    connect(BitBtn5, &QPushButton::clicked, this, &TfrmMain::BitBtn5Click);
    Label8 = new QLabel(QStringLiteral("<a href=\"https://anydesk.com/pt/downloads\">Click aqui p/baixar o Acesso "
                                       "remoto AnyDesk do site</a>"),
                        Panel5);
    Label8->setOpenExternalLinks(true);
    remote->addWidget(btnEnviar);
    remote->addWidget(btnAtualizar);
    remote->addWidget(btnAcesso);
    remote->addWidget(new QLabel(QStringLiteral("(Não instalar ao sair)"), Panel5));
    remote->addWidget(btnCalculadora);
    remote->addWidget(btnEmail);
    remote->addWidget(Label14);
    remote->addWidget(ComboBox1, 1);
    remote->addWidget(BitBtn5);
    remote->addWidget(Label8);
    layout->addWidget(Panel5);

    auto *Panel2 = new QWidget(central);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(140);
    auto *bottom = new QHBoxLayout(Panel2);
    auto *left = new QVBoxLayout;
    Label7 = new QLabel(Panel2);
    Label7->setObjectName(QStringLiteral("Label7"));
    stsMain = new QStatusBar(Panel2);
    stsMain->setObjectName(QStringLiteral("stsMain"));
    stsPainel1 = new QLabel(stsMain);
    stsPainel1->setFixedWidth(600);
    stsPainel2 = new QLabel(stsMain);
    stsPainel2->setFixedWidth(340);
    stsMain->addWidget(stsPainel1);
    stsMain->addWidget(stsPainel2);
    left->addWidget(Label7);
    left->addStretch();
    left->addWidget(stsMain);
    GroupBox2 = new QGroupBox(QStringLiteral("Atualização/Histórico(Atualiza On-Line a cada 30 Minutos"), Panel2);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *notices = new QVBoxLayout(GroupBox2);
    Memo4 = new QPlainTextEdit(GroupBox2);
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Memo4->setReadOnly(true);
    notices->addWidget(Memo4);
    bottom->addLayout(left, 1);
    bottom->addWidget(GroupBox2, 1);
    layout->addWidget(Panel2);

    GroupBox1 = new QGroupBox(QStringLiteral("Importação de dados da RAIS (Empresas/Pessoal/Salários)"), central);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *rais = new QVBoxLayout(GroupBox1);
    rais->addWidget(new QLabel(QStringLiteral("Primeira letra do nome do Arquivo = R e Extensao .txt"), GroupBox1));
    auto *raisImporta = new QPushButton(QStringLiteral("Importa"), GroupBox1);
    raisImporta->setObjectName(QStringLiteral("btnImpoRais"));
    connect(raisImporta, &QPushButton::clicked, this,
            [this] { abreModulo(QStringLiteral("ImportaRAIS"), QStringLiteral("Importação de dados da RAIS")); });
    auto *raisFecha = new QPushButton(QStringLiteral("&Fechar"), GroupBox1);
    raisFecha->setObjectName(QStringLiteral("btnFechaRais"));
    connect(raisFecha, &QPushButton::clicked, this, [this] {
        GroupBox1->hide();
        edtPesEmp->setFocus();
    });
    rais->addWidget(raisImporta);
    rais->addWidget(raisFecha);
    GroupBox1->hide();

    setCentralWidget(central);

    auto key = [this](int code, const QString &form, const QString &caption) {
        auto *s = new QShortcut(QKeySequence(code), this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, form, caption] { abreModulo(form, caption); });
    };
    key(Qt::Key_F9, QStringLiteral("TFEditor"), QStringLiteral("Editor"));
    key(Qt::Key_F10, QStringLiteral("TCalculatorForm"), QStringLiteral("Calculadora"));
    key(Qt::Key_F11, QStringLiteral("TFrmEmail"), QStringLiteral("Envio de E-mail"));
}

void TfrmMain::montaMenus()
{
    MenuTabelas = new QMenu(this);
    MenuTabelas->setObjectName(QStringLiteral("MenuTabelas"));
    item(MenuTabelas, "SpeedButton48", QStringLiteral("Parâmetros do Sistema"), QStringLiteral("TOF_Parametros"));
    item(MenuTabelas, "SpeedButton32", QStringLiteral("Cadastro de Empresas"), QStringLiteral("TfrmEmpresas"));
    QAction *users = item(MenuTabelas, "SpeedButton33", QStringLiteral("Usuários Internos"), QString());
    connect(users, &QAction::triggered, this, [this] {
        TOF_Usuario form(this);
        form.setTag(0);
        form.showModal();
    });
    item(MenuTabelas, "SpeedButton35", QStringLiteral("Índices Mensais"), QStringLiteral("TTF_im"));
    MenuTabelas->addSeparator();
    item(MenuTabelas, "SpeedButton39", QStringLiteral("Séries e Modelos de Notas Fiscais"), QStringLiteral("TTF_Aidf"));
    item(MenuTabelas, "SpeedButton38", QStringLiteral("Natureza Jurídica"), QStringLiteral("TTF_Natuj"));
    item(MenuTabelas, "SpeedButton37", QStringLiteral("CNAE"), QStringLiteral("TTF_CNAE"));
    item(MenuTabelas, "SpeedButton36", QStringLiteral("Códigos DARF"), QStringLiteral("TTF_CRDARF"));
    item(MenuTabelas, "SpeedButton45", QStringLiteral("Tabela Progressiva ICMS por Estimativa"),
         QStringLiteral("TTF_ICMS"));
    item(MenuTabelas, "SpeedButton44", QStringLiteral("Lucro Presumido"), QStringLiteral("TTF_LP"));
    item(MenuTabelas, "SpeedButton43", QStringLiteral("Taxa de Depreciação"), QStringLiteral("TTF_TAXADEP"));
    item(MenuTabelas, "SpeedButton42", QStringLiteral("Municípios"), QStringLiteral("TTF_Muni"));
    item(MenuTabelas, "SpeedButton52", QStringLiteral("Contribuição Sindical - GRCS"), QStringLiteral("TTF_GRCS"));
    MenuTabelas->addSeparator();
    QAction *path = item(MenuTabelas, "SpeedButton11", QStringLiteral("Caminho do Banco de Dados"), QString());
    connect(path, &QAction::triggered, this, &TfrmMain::SpeedButton11Click);
    item(MenuTabelas, "SpeedButton15", QStringLiteral("Agenda Telefônica"), QStringLiteral("TOF_Agenda"));
    item(MenuTabelas, "SpeedButton46", QStringLiteral("Controle de Certidões"), QStringLiteral("TOF_Certidao"));
    item(MenuTabelas, "EnviodeEmail1", QStringLiteral("Envio de E-mail"), QStringLiteral("TFrmEmail"));
    btnTabelas->setMenu(MenuTabelas);
    btnTabelas->setPopupMode(QToolButton::InstantPopup);

    MenuRelatorios = new QMenu(this);
    MenuRelatorios->setObjectName(QStringLiteral("MenuRelatorios"));
    struct Entry
    {
        const char *name;
        const char *caption;
        const char *form;
    };
    static const Entry reports[] = {
        {"btnRel1", "GPS - INSS", "TRF_GPS"},
        {"btnRel2", "SEFIP - FGTS", "TRF_Sefip"},
        {"SpeedButton777", "DARF", "TRF_DARF"},
        {"SpeedButton50", "DARF - IRRF", "TOR_IrFonte"},
        {"SpeedButton16", "DAS - Simples Nacional", "TRF_DAS"},
        {"SpeedButton660", "Recibos - Honorário - Pro-labore - RPA - Autônomo", "TRF_RECIBO"},
        {"SpeedButton100", "Resumo Anual - IR - DOT - Faturamento", "TRF_FATANO"},
        {"SpeedButton999", "CAGED - Cadastro Geral de Empregados e Desempregados", "TRF_CAGED"},
        {"SpeedButton888", "RAIS - Relação Anual de Informações Sociais", "TRF_RAIS"},
        {"SpeedButton27", "DIRF", "TRF_DIRF"},
        {"SpeedButton12", "MANAD - Pessoal e Contábil", "TRF_SVA"},
        {"SpeedButton13", "DCTF - Mensal (Resumo de Impostos)", "TRF_DCTF"},
        {"SpeedButton23", "DACON Mensal", "TRF_DACON"},
        {"SpeedButton53", "EFD - Contribuições (PIS e Cofins)", "TRF_SpedPisCofins"},
        {"MenuReinf", "EFD - Reinf - Retenções e Outras Informações Fiscais", "TRF_Reinf"},
        {nullptr, nullptr, nullptr},
        {"SpeedButton51", "Tabela de Aculumados - GPS - IR - Salário Maternidade", "TRF_ACM"},
        {"SpeedButton22", "Quadro de Horário", "TRF_QHORA"},
        {"DCNNISPISFormulrioeLotesICP1", "DCN NIS PIS Formulário e Lotes ICP", "TRF_DCNNISPIS"},
        {"SpeedButton21", "GRCS - Sindicato", "TRF_GRCS"},
        {"SpeedButton19", "Formulário para abertura de Firma", ""},
        {"SpeedButton18", "Registro de Empregados", ""},
        {"SpeedButton17", "Requerimento de Registro de Livros", "TOF_RQR"},
        {"SpeedButton14", "Requerimento de Guarda de Livros - 06/11/2013", ""},
        {"SpeedButton31", "Procuração de Guarda de Livros - 06/11/2013", ""},
        {"SpeedButton47", "Requerimento de Alvará da Prefeitura", ""},
        {"SpeedButton30", "Controle de execução de serviços", ""},
        {"SpeedButton29", "Protocolo", "TRF_PROTO"},
        {"SpeedButton25", "Contrato de Serviços Contábeis", "TOF_ContSerCon"},
        {"SpeedButton24", "Importa dados da RAIS", ""},
        {nullptr, nullptr, nullptr},
        {"SpeedButton28", "Crie seu próprio relatório", "TOR_CriaRel"},
        {"SpeedButton26", "Etiqueta avulsa", "TOR_EtiqAvul"},
    };
    for (const Entry &e : reports) {
        if (!e.name) {
            MenuRelatorios->addSeparator();
            continue;
        }
        item(MenuRelatorios, e.name, QString::fromUtf8(e.caption), QString::fromLatin1(e.form));
    }
    connect(acao(QStringLiteral("SpeedButton24")), &QAction::triggered, this, &TfrmMain::SpeedButton24Click);
    connect(acao(QStringLiteral("SpeedButton19")), &QAction::triggered, this, &TfrmMain::SpeedButton19Click);
    connect(acao(QStringLiteral("SpeedButton18")), &QAction::triggered, this, &TfrmMain::SpeedButton18Click);
    connect(acao(QStringLiteral("SpeedButton14")), &QAction::triggered, this, &TfrmMain::SpeedButton14Click);
    connect(acao(QStringLiteral("SpeedButton31")), &QAction::triggered, this, &TfrmMain::SpeedButton31Click);
    connect(acao(QStringLiteral("SpeedButton47")), &QAction::triggered, this, &TfrmMain::SpeedButton47Click);
    connect(acao(QStringLiteral("SpeedButton30")), &QAction::triggered, this, &TfrmMain::SpeedButton30Click);
    btnRelatorios->setMenu(MenuRelatorios);
    btnRelatorios->setPopupMode(QToolButton::InstantPopup);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_iniciado)
        QTimer::singleShot(0, this, &TfrmMain::FormShow);
}

void TfrmMain::avanca()
{
    if (splash)
        splash->Gauge1->setValue(std::min(100, splash->Gauge1->value() + 5));
}

void TfrmMain::mostraEmpresa()
{
    Dataset *ds = DM ? DM->OS_Empresas : nullptr;
    const bool has = ds && ds->isOpen() && !ds->isEmpty() && ds->recNo() > 0;
    DBText2->setText(has ? ds->value(QStringLiteral("COD_EMP")).toString() : QString());
    DBText3->setText(has ? ds->value(QStringLiteral("RAZAO_SOCIAL")).toString() : QString());
}

bool TfrmMain::temgenerator(Query &query, const QString &generator)
{
    query.close();
    query.setSql(QStringLiteral("select rdb$generator_name from rdb$generators where rdb$generator_name = :nome"));
    query.setParam(QStringLiteral("nome"), generator.toUpper());
    query.open();
    return !query.eof();
}

void TfrmMain::recriaRotinas()
{
    kx::app::recriaRotinas(*DM);
}

// Steps that need no database: state, the printer-port and location files.
void TfrmMain::passosIniciais()
{
    pastaSistema = kx::sys::programFolder().trimmed();
    backupNaSaida = QStringLiteral("N");
    lbl_atu->clear();
    contadorAvisos = 599;
    avanca();

    const QString gdb = pastaSistema + QStringLiteral("kordex.gdb");
    const QString imp = pastaSistema + QStringLiteral("kordex_imp.txt");
    if (!QFile::exists(imp)) {
        const QString port = kx::app::portaImpressora(QFile::exists(gdb), impressoras());
        if (!kx::app::gravaLinhaUnica(imp, port))
            kx::ui::dialogs().message(kx::ui::MessageKind::Error, QStringLiteral("Não foi possivel criar o ") + imp);
    }
    avanca();

    const QString ser = pastaSistema + QStringLiteral("kordex_ser.txt");
    QString line;
    if (!QFile::exists(ser)) {
        if (!kx::app::gravaLinhaUnica(ser, kx::app::linhaLocalizacao(QStringLiteral("D"), gdb)))
            kx::ui::dialogs().message(kx::ui::MessageKind::Error, QStringLiteral("Não foi possivel criar o ") + ser);
    } else {
        kx::app::lePrimeiraLinha(ser, line);
    }
    kx::app::Localizacao loc = kx::app::interpretaLocalizacao(line);
    modoBanco = loc.modo;
    caminhoBanco = loc.caminho;
    avanca();

    const QString serialC = serialVolume(QStringLiteral("C"));
    const QString serialFolder = serialVolume(pastaSistema);
    if (!serialC.isEmpty() && serialC == serialFolder && modoBanco != QLatin1String("F")) {
        caminhoBanco = kx::app::caminhoNaMaquinaDoBanco(enderecoHost(), pastaSistema);
        kx::app::gravaLinhaUnica(ser, kx::app::linhaLocalizacao(QStringLiteral("D"), caminhoBanco));
    }
    avanca();

    line.clear();
    kx::app::lePrimeiraLinha(ser, line);
    caminhoBanco = kx::app::resolveHospedado(kx::app::interpretaLocalizacao(line).caminho, settings.hostedPlaceholder(),
                                             settings.hostedServer(), &bancoHospedado);
    try {
        if (DM->DB_Main->isOpen())
            DM->DB_Main->close();
        DM->DB_Main->setDatabaseName(caminhoBanco);
        DM->DB_Main->open();
        DM->Tran_Main->start();
    } catch (const DbError &) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                  QStringLiteral("Não foi possivel conectar o banco de dados ") + caminhoBanco);
    }
    avanca();
}

void TfrmMain::passosBanco()
{
    // 6. A generator older databases lack.
    {
        Query query(DM->DB_Main, DM->Tran_Main);
        if (!temgenerator(query, QStringLiteral("GEN_O_SERVICO_ITEM"))) {
            Query IBSQL(DM->DB_Main, DM->Tran_Main);
            IBSQL.setSql(QStringLiteral(" CREATE GENERATOR GEN_O_SERVICO_ITEM "));
            IBSQL.exec();
        }
    }
    avanca();

    // 7. Shared datasets.
    kx::app::reconsultaEmpresas(*DM, kx::app::consultaAtivas());
    Dataset *variavel = DM->OS_Variavel;
    variavel->close();
    variavel->setSelectSql(QStringLiteral("select * from O_Variavel"));
    variavel->open();
    if (!DM->OS_Empresas->isEmpty() && DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt() > 0)
        kx::app::abreSocios(*DM, DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
    avanca();

    // 8-9.
    const QString leftover = pastaSistema + QStringLiteral("UKORDEX.EXE");
    if (QFile::exists(leftover))
        QFile::remove(leftover);
    avanca();
    Label7->setText(QStringLiteral("Versão: ") + kx::app::versaoFormatada(kx::app::versaoInstalada));
    avanca();

    // 10. Users.
    Dataset *users = DM->OS_Usuario;
    users->close();
    users->setSelectSql(QStringLiteral("select * from O_Usuario"));
    users->open();
    users->first();
    if (users->isEmpty()) {
        users->append();
        users->setValue(QStringLiteral("NOME_COMPLETO"), QStringLiteral("ADMINISTRADOR"));
        users->setValue(QStringLiteral("LOGON"), QStringLiteral("ADMIN"));
        users->setValue(QStringLiteral("SENHA"), kx::hashSenha(settings.initialAdminPassword()));
        users->post();
        DM->Tran_Main->commitRetaining();
    }
    const QVariant admin = users->lookup(QStringLiteral("LOGON"), {QStringLiteral("ADMIN")}, QStringLiteral("SENHA"));
    if (!admin.isNull())
        senhaAdmin = admin.toString();
    users->last();
    if (users->recordCount() > 1) {
        users->first();
        if (splash)
            splash->close();
        loginAbortado = 0;
        TFrmLogin login(this);
        login.setTag(0);
        login.showModal();
        loginAbortado = login.loginAbortado;
        if (loginAbortado == 1 || login.encerrarPrograma) {
            encerra();
            return;
        }
    }
    if (users->value(QStringLiteral("COD_USUARIO")).toInt() > 0)
        codUsuarioLogado = users->value(QStringLiteral("COD_USUARIO")).toInt();
    habilita(QStringLiteral("SpeedButton33"), users->value(QStringLiteral("LOGON")).toString() == QLatin1String("ADMIN"));
    avanca();

    // 11. Routines.
    recriaRotinas();
    avanca();

    // 12. Rights.
    Dataset *rights = DM->OS_Permissao;
    rights->close();
    rights->setSelectSql(QStringLiteral("SELECT * from O_PERMISSOES\nWHERE cod_usuario = :usu"));
    rights->setParam(QStringLiteral("usu"), users->value(QStringLiteral("COD_USUARIO")));
    rights->open();
    rights->first();
    rights->last();
    const int routines = DM->OS_Rotina->recordCount();
    const int userCode = users->value(QStringLiteral("COD_USUARIO")).toInt();
    if (rights->recordCount() < routines && userCode == 1) {
        // User 1 always ends a start-up holding every routine.
        rights->first();
        while (!rights->isEmpty())
            rights->remove();
        for (int i = 1; i <= routines; ++i) {
            rights->append();
            rights->setValue(QStringLiteral("COD_USUARIO"), userCode);
            rights->setValue(QStringLiteral("COD_ROTINA"), QString::number(i));
            rights->post();
        }
        DM->Tran_Main->commitRetaining();
    }
    const QString fullName = users->value(QStringLiteral("NOME_COMPLETO")).toString().trimmed();
    if (!fullName.isEmpty())
        stsPainel2->setText(QStringLiteral("Usuário Interno: ") + users->value(QStringLiteral("NOME_COMPLETO")).toString());
    aplicaDireitos();
    avanca();

    // 13. Monthly indices and the remote buttons.
    Dataset *im = DM->OS_Im;
    im->close();
    im->setSelectSql(QStringLiteral("select * from O_IM"));
    im->open();
    if (bancoHospedado) {
        btnAtualizar->setEnabled(true);
        btnEnviar->setEnabled(false);
    } else {
        btnAtualizar->setEnabled(QFile::exists(pastaSistema + QStringLiteral("kordex.gdb")));
    }
    avanca();

    // 14. Daily reminders.
    const QStringList reminders = kx::app::Lembretes(*DM, kx::clock::now()).executa(pastaSistema);
    Memo1->setPlainText(reminders.join(QLatin1Char('\n')));
    avanca();

    // 15. Parameter defaults.
    if (!variavel->isEmpty()) {
        const std::pair<const char *, const char *> defaults[] = {
            {"HIST_NF", "NF"}, {"INSS_RES", "N"}, {"CAL_SALDO_SAL", "N"}, {"MEDIA_PROP", "N"}};
        for (const auto &d : defaults) {
            if (variavel->value(QLatin1String(d.first)).toString().trimmed().isEmpty()) {
                kx::data::gravaComoAsOutrasMesas(variavel, {{QLatin1String(d.first), QLatin1String(d.second)}});
                DM->Tran_Main->commitRetaining();
            }
        }
    }
    avanca();

    // 16. Links.
    QFile links(pastaSistema + QStringLiteral("TABTXTK.TXT"));
    if (links.open(QIODevice::ReadOnly)) {
        ComboBox1->clear();
        for (const QByteArray &raw : links.readAll().split('\n')) {
            const QString text = kx::win1252::decode(raw).trimmed();
            if (!text.isEmpty() || !links.atEnd())
                ComboBox1->addItem(text);
        }
        while (ComboBox1->count() > 0 && ComboBox1->itemText(ComboBox1->count() - 1).isEmpty())
            ComboBox1->removeItem(ComboBox1->count() - 1);
        ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
    }
    avanca();

    // 17. Per-company settings, judged now and written with the annex codes of 19.
    kx::app::reconsultaEmpresas(*DM, kx::app::consultaAtivas());
    kx::app::AjustesDasEmpresas ajustes(*DM);
    avanca();

    // 18. A user restricted to one company sees only that one.
    DM->OS_Empresas->first();
    std::optional<QSet<int>> so;
    if (usuarioRestrito()) {
        kx::app::reconsultaEmpresas(*DM, kx::app::consultaEmpresa(users->value(QStringLiteral("COD_EMP"))));
        so.emplace();
        for (DM->OS_Empresas->first(); !DM->OS_Empresas->eof(); DM->OS_Empresas->next())
            so->insert(DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt());
    }
    avanca();

    // 19. Annex codes and indicator of the companies OS_Empresas now holds.
    ajustes.grava(so ? &*so : nullptr);
    avanca();

    // 20. Standard descriptions without a lot kind are payroll ones.
    Dataset *hist = DM->CS_Historico_Codch;
    hist->close();
    hist->setSelectSql(QStringLiteral("select * from C_Historico_codch\nwhere cod_lote = '  '\nOR cod_lote IS NULL"));
    hist->open();
    // A row another desk has in hand is left to it until the next start.
    for (hist->first(); !hist->eof(); hist->next())
        kx::data::gravaComoAsOutrasMesas(hist, {{QStringLiteral("COD_LOTE"), QStringLiteral("PES")}});
    DM->Tran_Main->commitRetaining();
    avanca();
}

void TfrmMain::FormShow()
{
    if (m_iniciado)
        return;
    m_iniciado = true;
    settings = kx::KordexIni();
    passosIniciais();
    try {
        passosBanco();
    } catch (...) {
        // The sequence ends at the failing step; the window stays usable.
        kx::ui::handleUncaught(std::current_exception());
    }
    if (encerrado)
        return;
    // 21. Ready.
    if (DM->OS_Empresas->isOpen()) {
        GridEmpresas->setDataset(DM->OS_Empresas);
        static_cast<InactiveCompanyDelegate *>(GridEmpresas->itemDelegate())->dataset = DM->OS_Empresas;
        connect(DM->OS_Empresas, &Dataset::currentChanged, this, &TfrmMain::mostraEmpresa, Qt::UniqueConnection);
        connect(DM->OS_Empresas, &Dataset::opened, this, &TfrmMain::mostraEmpresa, Qt::UniqueConnection);
        connect(DM->OS_Empresas, &Dataset::closed, this, &TfrmMain::mostraEmpresa, Qt::UniqueConnection);
        GridEmpresas->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Código")},
                                  {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("  Razão Social")},
                                  {QStringLiteral("CPF_CNPJ"), QStringLiteral("CNPJ - CPF")}});
        if (!m_colunasLigadas) {
            m_colunasLigadas = true;
            // The grid sets its columns as the dataset opens; the widths come after.
            connect(GridEmpresas->datasetModel(), &QAbstractItemModel::modelReset, this, [this] {
                const struct { const char *name; int width; } widths[] = {
                    {"COD_EMP", 60}, {"RAZAO_SOCIAL", 550}, {"CPF_CNPJ", 140}};
                // The whole CNPJ, whatever the font.
                const int cnpj = GridEmpresas->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000/0000-00")) + 24;
                for (const auto &w : widths) {
                    const int c = GridEmpresas->datasetModel()->columnOfField(QLatin1String(w.name));
                    if (c >= 0)
                        GridEmpresas->setColumnWidth(c, qstrcmp(w.name, "CPF_CNPJ") == 0 ? std::max(w.width, cnpj) : w.width);
                }
            });
        }
        emit DM->OS_Empresas->opened();
    }
    mostraEmpresa();
    GridEmpresas->setFixedHeight(360);
    empresaSelecionada = DBText2->text();
    if (splash)
        splash->close();
    edtPesEmp->setFocus();
}

bool TfrmMain::usuarioRestrito() const
{
    Dataset *users = DM ? DM->OS_Usuario : nullptr;
    if (!users || !users->isOpen() || users->isEmpty())
        return false;
    return !users->value(QStringLiteral("COD_EMP")).toString().trimmed().isEmpty();
}

void TfrmMain::aplicaDireitos()
{
    const QSet<QString> held = kx::data::rotinasDe(*DM);
    for (const kx::app::Direito &d : kx::app::tabelaDireitos())
        habilita(QLatin1String(d.controle), kx::data::possui(held, d.rotinas));
}

void TfrmMain::reaplicaDireitos()
{
    Dataset *rights = DM->OS_Permissao;
    rights->close();
    rights->setSelectSql(QStringLiteral("SELECT * from O_PERMISSOES\nWHERE cod_usuario = :usu"));
    rights->setParam(QStringLiteral("usu"), codUsuarioLogado);
    rights->open();
    const QSet<QString> held = kx::data::rotinasDe(*DM);
    for (const kx::app::Direito &d : kx::app::tabelaDireitosUsuarios())
        habilita(QLatin1String(d.controle), kx::data::possui(held, d.rotinas));
}

void TfrmMain::edtPesEmpEnter()
{
    empresaSelecionada = DBText2->text();
}

void TfrmMain::edtPesEmpChange(const QString &text)
{
    if (usuarioRestrito() || text.isEmpty())
        return;
    GridEmpresas->show();
    GridEmpresas->raise();
    GridEmpresas->move(0, 71 + 58);
    try {
        const QVariant order = DM->OS_Variavel->isOpen() && !DM->OS_Variavel->isEmpty()
            ? DM->OS_Variavel->value(QStringLiteral("ORDEM_EMPRESA"))
            : QVariant();
        kx::app::reconsultaEmpresas(*DM, kx::app::consultaPesquisa(text, order));
    } catch (const DbError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
    }
    mostraEmpresa();
}

void TfrmMain::edtPesEmpKeyDown(int key)
{
    Dataset *ds = DM->OS_Empresas;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !DBText2->text().isEmpty()) {
        GridEmpresas->hide();
        edtPesEmp->clear();
        empresaSelecionada = DBText2->text();
        if (!ds->eof())
            kx::app::abreSocios(*DM, empresaSelecionada.toInt());
    } else if (edtPesEmp->text().isEmpty()) {
        GridEmpresas->hide();
    } else if (key == Qt::Key_Down && ds->isOpen()) {
        ds->next();
    } else if (key == Qt::Key_Up && ds->isOpen()) {
        ds->prior();
    }
    if (key == Qt::Key_Escape && !empresaSelecionada.isEmpty()) {
        GridEmpresas->hide();
        edtPesEmp->clear();
        kx::app::reconsultaEmpresas(*DM, kx::app::consultaEmpresa(empresaSelecionada));
    }
    mostraEmpresa();
}

void TfrmMain::GridEmpresasCellClick()
{
    GridEmpresas->hide();
    const QSignalBlocker block(edtPesEmp);
    edtPesEmp->clear();
    mostraEmpresa();
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtPesEmp) {
        if (event->type() == QEvent::FocusIn)
            edtPesEmpEnter();
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const int code = key->key();
            edtPesEmpKeyDown(code);
            if (code == Qt::Key_Up || code == Qt::Key_Down || code == Qt::Key_Return || code == Qt::Key_Enter
                || code == Qt::Key_Escape)
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

TfrmMain::EntradaContabil TfrmMain::regraContabil(const QString &cpfCnpj, const QString &codTrib)
{
    const QString cnpj = cpfCnpj.trimmed();
    if (cnpj.size() == 18 && cnpj.mid(11, 4) == QLatin1String("0001")
        && (codTrib == QLatin1String("Y") || codTrib == QLatin1String("P") || codTrib == QLatin1String("R")))
        return EntradaContabil::Abre;
    if (codTrib != QLatin1String("N") && codTrib != QLatin1String("C") && !codTrib.isEmpty()
        && codTrib != QLatin1String(" "))
        return EntradaContabil::Pergunta;
    return EntradaContabil::Abre;
}

void TfrmMain::btnContabilClick()
{
    Dataset *ds = DM->OS_Empresas;
    const QString cnpj = fieldText(ds, "CPF_CNPJ");
    const QString trib = fieldText(ds, "COD_TRIB");
    if (regraContabil(cnpj, trib) == EntradaContabil::Pergunta
        && !kx::ui::dialogs().confirm(QStringLiteral(
            "Só é permitido entrar no contabil para empresa cujo CNPJ na posição 10(4) seja = 0001 (Matriz) ou não "
            "foi escolhido no cadastro de empresas a opção codigo de tributação. Quer entrar assim mesmo ? ")))
        return;
    abreModulo(QStringLiteral("TCF_CONTABIL"), QStringLiteral("Contábil"));
}

void TfrmMain::abreModulo(const QString &form, const QString &caption, int tag)
{
    const QPointer<QWidget> origem = qobject_cast<QWidget *>(sender());
    kx::ui::ModuleRegistry::abre(form, caption, this, tag);
    if (origem && origem->isVisible() && origem->focusPolicy() != Qt::NoFocus)
        origem->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::Timer1Timer()
{
    if (kx::app::horaDeFechar(kx::clock::now().time())) {
        Timer1->stop();
        close();
        encerra();
        return;
    }
    ++contadorAvisos;
    GroupBox2->setTitle(QStringLiteral("Atualização/Histórico(Atualiza On-Line a cada 30 Min(%1)").arg(contadorAvisos / 20));
    if (contadorAvisos == 600)
        baixaAvisos();
}

void TfrmMain::baixaAvisos()
{
    // Whatever happens, the next try comes one interval later.
    contadorAvisos = 0;
    Memo4->clear();
    const QString path = (pastaSistema.isEmpty() ? kx::sys::programFolder() : pastaSistema) + QStringLiteral("Avisos.txt");
    QFile::remove(path);
    // The maker's host is configuration; without it there is nothing to fetch.
    const QString endereco = settings.noticesAddress();
    if (endereco.isEmpty())
        return;
    baixaArquivo(endereco, path);
    QStringList lines;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray all = f.readAll();
        for (const QByteArray &raw : all.split('\n'))
            lines << kx::win1252::decode(raw).trimmed();
        if (all.endsWith('\n'))
            lines.removeLast();
    }
    Memo4->setPlainText(lines.join(QLatin1Char('\n')));
    versaoServidor = kx::app::versaoDosAvisos(lines);
    if (kx::app::versaoMaisRecente(versaoServidor)) {
        lbl_atu->setText(QStringLiteral("Existe uma atualização mais recente: ") + versaoServidor);
        lbl_atu->setStyleSheet(QStringLiteral("background: yellow;"));
    } else {
        lbl_atu->clear();
        lbl_atu->setStyleSheet(QString());
    }
    Memo4->verticalScrollBar()->setValue(0);
}

void TfrmMain::FormClose()
{
    if (m_fechando)
        return;
    m_fechando = true;
    if (!bancoHospedado) {
        backupNaSaida = QStringLiteral("S");
        kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("btnEnviarClick"), this, 0);
    }
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfrmMain::encerra()
{
    encerrado = true;
    if (encerraAplicacao)
        encerraAplicacao();
}

void TfrmMain::btnSairClick()
{
    close();
    encerra();
}

void TfrmMain::SpeedButton11Click()
{
    const QString ser = kx::sys::programFile(QStringLiteral("kordex_ser.txt"));
    QString line;
    kx::app::lePrimeiraLinha(ser, line);
    const kx::app::Localizacao loc = kx::app::interpretaLocalizacao(line);
    QString edited = loc.caminho;
    if (kx::ui::dialogs().inputQuery(QStringLiteral("Caminho do \\Kordex_ser.txt"), PromptCaminho, edited)) {
        modoBanco = QStringLiteral("D");
        caminhoBanco = edited;
    } else {
        modoBanco = QStringLiteral("F");
        caminhoBanco = loc.caminho;
    }
    if (!kx::app::gravaLinhaUnica(ser, kx::app::linhaLocalizacao(modoBanco, caminhoBanco)))
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QStringLiteral("Não foi possivel criar o ") + ser);
}

void TfrmMain::ImportaPermisses1Click()
{
    recriaRotinas();
    kx::ui::dialogs().showMessage(QStringLiteral("Concluído!"));
}

void TfrmMain::BitBtn5Click()
{
    const QString address = ComboBox1->currentText().mid(60, 200).trimmed();
    if (!address.isEmpty())
        Executa(address);
}

void TfrmMain::btnAcessoClick()
{
    // The remote-access tool is installed by hand; the program only starts it.
    const QString tool = BuscaArquivo(pastaSistema, QStringLiteral("AnyDesk*"), false);
    if (!tool.isEmpty()) {
        Executa(tool);
        return;
    }
    abreModulo(QStringLiteral("btnAcessoClick"), QStringLiteral("Acesso Remoto"));
}

void TfrmMain::SpeedButton24Click()
{
    GroupBox1->show();
    GroupBox1->raise();
    if (auto *b = GroupBox1->findChild<QPushButton *>(QStringLiteral("btnImpoRais")))
        b->setFocus();
}

// The office's documents of the reports menu; they read the working company
// and never move it.
void TfrmMain::SpeedButton19Click()
{
    kx::print::previewTextReport(QStringLiteral("Relatório"), [](kx::print::TextPrintJob &job) {
        kx::app::documentos::aberturaFirma(job, kx::app::leEscritorio(*DM));
    });
}

void TfrmMain::SpeedButton18Click()
{
    kx::print::previewTextReport(QStringLiteral("Relatório"),
                                 [](kx::print::TextPrintJob &job) { kx::app::documentos::admissaoEmpregados(job); });
}

void TfrmMain::SpeedButton14Click()
{
    kx::print::previewTextReport(QStringLiteral("Relatório"), [](kx::print::TextPrintJob &job) {
        const kx::app::EmpresaCarta e = kx::app::leEmpresaCarta(*DM);
        kx::app::documentos::requerimentoGuarda(job, kx::app::leEscritorio(*DM), e, kx::app::leSocios(*DM, e.codigo),
                                                kx::clock::today());
    });
}

void TfrmMain::SpeedButton31Click()
{
    kx::print::previewTextReport(QStringLiteral("Relatório"), [](kx::print::TextPrintJob &job) {
        const kx::app::EmpresaCarta e = kx::app::leEmpresaCarta(*DM);
        kx::app::documentos::procuracaoGuarda(job, kx::app::leEscritorio(*DM), e, kx::app::leSocios(*DM, e.codigo),
                                              kx::clock::today());
    });
}

void TfrmMain::SpeedButton47Click()
{
    kx::print::previewTextReport(QStringLiteral("Relatório"), [](kx::print::TextPrintJob &job) {
        const kx::app::EmpresaCarta e = kx::app::leEmpresaCarta(*DM);
        kx::app::documentos::requerimentoAlvara(job, e, kx::app::leSocios(*DM, e.codigo), kx::clock::today());
    });
}

void TfrmMain::SpeedButton30Click()
{
    kx::print::previewTextReport(QStringLiteral("Relatório"), [](kx::print::TextPrintJob &job) {
        const QDate hoje = kx::clock::today();
        kx::app::documentos::controleExecucao(job, kx::app::leEmpresasControle(*DM, hoje), hoje);
    });
}
