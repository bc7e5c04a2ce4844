#include "taxes/RU_RAIS.h"

#include "taxes/ControlesForm.h"
#include "taxes/ImportaRais.h"

#include "common/DateRoutines.h"
#include "common/KordexIni.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/UEmpresasPesquisa.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QRegularExpression>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace kx::taxes::rais;
using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::taxes::controles::botao;
using kx::taxes::controles::grupo;

const QString MsgSemProgramaRaisGenerico =
    QStringLiteral("Não Existe o Programa RAIS Generico instalado neste Computador,\r\nInstale e Retorne");

QString msgSemProgramaRais(const QString &ano)
{
    return QStringLiteral("Não Existe o Programa RAIS do ano ") + ano +
           QStringLiteral(" instalado neste Computador,\r\nInstale e Retorne");
}

QString anoBaseRais(const QDate &hoje)
{
    return QString::number(hoje.addDays(-120).year());
}

namespace {

constexpr int AlturaFinalDaLista = 310;
constexpr int PassoDaLista = 14;

} // namespace

TRF_RAIS::TRF_RAIS(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("RF_RAIS"));
    setWindowTitle(QStringLiteral("Geração do Arquivo da RAIS"));
    IBQuery1 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery1"), this);
    montaTela();
}

void TRF_RAIS::montaTela()
{
    setStyleSheet(QStringLiteral("TRF_RAIS { background: black; } QLabel { color: white; }"));
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Geração do Arquivo RAIS"), this);
    titulo->setObjectName(QStringLiteral("Panel1"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("background: navy; color: white; font-weight: bold; padding: 4px;"));
    layout->addWidget(titulo);

    auto *corpo = new QHBoxLayout;
    layout->addLayout(corpo, 1);
    auto *esquerda = new QVBoxLayout;
    auto *anoLinha = new QHBoxLayout;
    anoLinha->addWidget(new QLabel(QStringLiteral("Ano :"), this));
    cpa = new QLineEdit(this);
    cpa->setObjectName(QStringLiteral("cpa"));
    cpa->setMaxLength(4);
    cpa->setStyleSheet(QStringLiteral("background: yellow; color: navy; font-weight: bold;"));
    cpa->setFixedWidth(cpa->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    anoLinha->addWidget(cpa);
    anoLinha->addStretch();
    esquerda->addLayout(anoLinha);
    RadioGroup1 = grupo(this, "RadioGroup1", QStringLiteral("Gerar"),
                        {QStringLiteral("&Todas Empresas"), QStringLiteral("&Individual")}, 0, 2);
    esquerda->addWidget(RadioGroup1);
    DBGrid1 = new kx::ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setDataset(IBQuery1);
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cod. Emp.")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")}});
    DBGrid1->setVisible(false);
    esquerda->addWidget(DBGrid1);
    Label3 = new QLabel(QStringLiteral("Selecione mais de uma empresa pressionando Ctrl e clicando nas empresas"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setStyleSheet(QStringLiteral("color: red;"));
    Label3->setWordWrap(true);
    Label3->setVisible(false);
    esquerda->addWidget(Label3);
    RadioGroup2 = grupo(this, "RadioGroup2", QStringLiteral(" Indicador de Envio "),
                        {QStringLiteral("&Responsável"), QStringLiteral("&Estabelecimento")});
    esquerda->addWidget(RadioGroup2);
    RadioGroup4 = grupo(this, "RadioGroup4", QStringLiteral(" Indicador de Retificação ? "),
                        {QStringLiteral("&Sim"), QStringLiteral("&Não")}, 1);
    esquerda->addWidget(RadioGroup4);
    RadioGroup3 = grupo(this, "RadioGroup3", QStringLiteral(" Movimento "),
                        {QStringLiteral("Todas com e sem Movimento"), QStringLiteral("Todas com Movimento"),
                         QStringLiteral("Todas sem Movimento")});
    esquerda->addWidget(RadioGroup3);
    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    for (const QFileInfo &drive : QDir::drives())
        DriveComboBox1->addItem(drive.absolutePath());
    esquerda->addWidget(DriveComboBox1);
    esquerda->addStretch();
    corpo->addLayout(esquerda, 1);

    auto *direita = new QVBoxLayout;
    auto *legenda = new QLabel(QStringLiteral("Cód Emp  -  Empregado  -  Descrição da Inconsistência"), this);
    legenda->setObjectName(QStringLiteral("Label2"));
    direita->addWidget(legenda);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    direita->addWidget(Memo1, 1);
    Label1 = new QLabel(
        QStringLiteral("Atenção : Só gera para empresas que estiverem marcadas como ativas no cadastro de empresas"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: yellow;"));
    Label1->setWordWrap(true);
    direita->addWidget(Label1);
    corpo->addLayout(direita, 2);

    auto *barras = new QGridLayout;
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: red; }"));
    Gauge2 = new QProgressBar(this);
    Gauge2->setObjectName(QStringLiteral("Gauge2"));
    Gauge2->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: blue; }"));
    for (QProgressBar *g : {Gauge1, Gauge2}) {
        g->setRange(0, 100);
        g->setValue(0);
    }
    barras->addWidget(Gauge1, 0, 0);
    barras->addWidget(Gauge2, 1, 0);
    layout->addLayout(barras);

    auto *botoes = new QGridLayout;
    BitBtn1 = botao(this, "BitBtn1", QStringLiteral("&Gerar RAIS"));
    BitBtn2 = botao(this, "BitBtn2", QStringLiteral("  &Acesso ao programa RAIS"));
    btnGenerico = botao(this, "btnGenerico", QStringLiteral("&Gerar RAIS GENÉRICO"));
    BitBtn3 = botao(this, "BitBtn3", QStringLiteral("  &Acesso prog RaisGenérico"));
    BtSair = botao(this, "BtSair", QStringLiteral("&Sair"));
    botoes->addWidget(BitBtn1, 0, 0);
    botoes->addWidget(BitBtn2, 0, 1);
    botoes->addWidget(btnGenerico, 1, 0);
    botoes->addWidget(BitBtn3, 1, 1);
    botoes->addWidget(BtSair, 0, 2, 2, 1);
    layout->addLayout(botoes);
    setCloseButton(BtSair);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);

    // Moving the mouse over these buttons gives them the focus.
    for (QPushButton *b : {BitBtn1, BitBtn2, BtSair})
        b->installEventFilter(this);

    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn1, &QPushButton::clicked, this, &TRF_RAIS::BitBtn1Click);
    connect(btnGenerico, &QPushButton::clicked, this, &TRF_RAIS::btnGenericoClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TRF_RAIS::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TRF_RAIS::BitBtn3Click);
    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, &TRF_RAIS::RadioGroup1Click);
    connect(Timer1, &QTimer::timeout, this, &TRF_RAIS::Timer1Timer);
}

bool TRF_RAIS::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter)
        if (auto *b = qobject_cast<QPushButton *>(watched))
            b->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

void TRF_RAIS::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TRF_RAIS::FormShow()
{
    cpa->setText(anoBaseRais(kx::clock::today()));
    listaEmpresas();
    cpa->setFocus();
}

void TRF_RAIS::listaEmpresas()
{
    kx::data::reabre(DM->OS_Variavel, {QStringLiteral("select * from O_Variavel"), {}});
    kx::registers::FiltroEmpresas f;
    f.atividade = 2;
    f.ordem = DM->OS_Variavel->hasCurrentRow() ? DM->OS_Variavel->value(QStringLiteral("ORDEM_EMPRESA")).toInt() : 0;
    f.semPesquisa = {QStringLiteral("ativa <> 'N'"), {}};
    kx::data::reabre(IBQuery1, kx::registers::consultaEmpresas(f));
    IBQuery1->first();
}

void TRF_RAIS::RadioGroup1Click()
{
    const bool individual = RadioGroup1->itemIndex() == 1;
    if (individual) {
        DBGrid1->setFixedHeight(1);
        Timer1->start();
    }
    listaEmpresas();
    RadioGroup3->setVisible(!individual);
    DBGrid1->setVisible(individual);
    Label3->setVisible(individual);
    if (individual) {
        DBGrid1->setFocus();
    } else {
        Timer1->stop();
        cpa->setFocus();
    }
}

void TRF_RAIS::Timer1Timer()
{
    DBGrid1->setFixedHeight(DBGrid1->height() + PassoDaLista);
    if (DBGrid1->height() >= AlturaFinalDaLista)
        Timer1->stop();
}

OpcoesRais TRF_RAIS::opcoes()
{
    OpcoesRais o;
    o.ano = cpa->text();
    o.individual = RadioGroup1->itemIndex() == 1;
    o.movimento = Movimento(std::max(0, RadioGroup3->itemIndex()));
    o.retificacao = RadioGroup4->itemIndex() == 0;
    o.envioResponsavel = RadioGroup2->itemIndex() == 0;
    if (o.individual) {
        DBGrid1->forEachMarked([&o](Dataset &d) { o.empresas << d.value(QStringLiteral("COD_EMP")).toInt(); });
    } else {
        for (IBQuery1->first(); !IBQuery1->eof(); IBQuery1->next())
            o.empresas << IBQuery1->value(QStringLiteral("COD_EMP")).toInt();
    }
    return o;
}

void TRF_RAIS::gera(Leiaute l)
{
    GeracaoRais g(DM->DB_Main, DM->Tran_Main);
    g.progressoEmpresas = [this](int v) { Gauge1->setValue(v); };
    g.progressoEmpregados = [this](int v) { Gauge2->setValue(v); };
    const OpcoesRais o = opcoes();
    try {
        g.geraEditorTxt(l, o);
    } catch (const EConvertError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
        return;
    } catch (const EInOutError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    for (const QString &linha : g.inconsistencias())
        Memo1->appendPlainText(linha);
    kx::arquivo::entregaEditorTxt(GeracaoRais::nomeArquivo(l, o, g.ultimaEmpresa()),
                                  kx::KordexIni().raisDeclarationsFolder(), QStringLiteral("Text Files (*.DEC)|*.DEC"));
    Gauge1->setValue(0);
    Gauge2->setValue(0);
    IBQuery1->first();
}

void TRF_RAIS::BitBtn1Click()
{
    gera(Leiaute::Rais);
}

void TRF_RAIS::btnGenericoClick()
{
    gera(Leiaute::Generico);
}

void TRF_RAIS::iniciaPrograma(const QString &arquivo, const QString &mensagem)
{
    if (!QFileInfo(arquivo).absoluteDir().exists()) {
        dialogs().message(MessageKind::Error, mensagem);
        return;
    }
    kx::sys::runAndWait(arquivo);
}

void TRF_RAIS::BitBtn2Click()
{
    // Only a year names the program's folder: other text typed could lead the path out of it.
    static const QRegularExpression ano(QStringLiteral("^[0-9]{4}$"));
    if (!ano.match(cpa->text().trimmed()).hasMatch()) {
        dialogs().message(MessageKind::Error, msgSemProgramaRais(cpa->text()));
        return;
    }
    iniciaPrograma(kx::KordexIni().raisProgram(cpa->text()), msgSemProgramaRais(cpa->text()));
}

void TRF_RAIS::BitBtn3Click()
{
    iniciaPrograma(kx::KordexIni().raisGenericProgram(), MsgSemProgramaRaisGenerico);
}

namespace kx::taxes {

void registraRais()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_RAIS"), &kx::ui::abreFormulario<TRF_RAIS>);
    kx::ui::ModuleRegistry::registra(QStringLiteral("ImportaRAIS"),
                                     [](QWidget *parent, int) { rais::importaRaisInterativo(parent); });
}

} // namespace kx::taxes
