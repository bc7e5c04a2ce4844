#include "taxes/RU_CAGED.h"

#include "common/DateRoutines.h"
#include "common/KordexIni.h"
#include "common/RegistroFixo.h"
#include "common/Win1252.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/CagedArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

QDateTime meiaNoite(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

QPushButton *botao(QWidget *pai, const QString &texto, const char *nome)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QLabel *link(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(QStringLiteral("<a href=\"#\">") + texto + QStringLiteral("</a>"), pai);
    l->setObjectName(QLatin1String(nome));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return l;
}

} // namespace

TRF_CAGED::TRF_CAGED(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("RF_CAGED"));
    setWindowTitle(QStringLiteral("CAGED - Cadastro Geral de Empregados e Desempregados"));
    IBQuery1 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery1"), this);
    IBQuery1->setTableName(QStringLiteral("O_EMPRESA"));
    IBQuery5 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery5"), this);
    IBQuery5->setTableName(QStringLiteral("P_TOMADOR"));

    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Geração do Arquivo CAGED"), this);
    titulo->setObjectName(QStringLiteral("Panel2"));
    titulo->setAlignment(Qt::AlignCenter);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    layout->addWidget(titulo);

    auto *alto = new QHBoxLayout;
    RadioGroup1 = new kx::ui::RadioGroup(QStringLiteral(" Gerar "), {QStringLiteral("&Todas Empresas"), QStringLiteral("&Individual")}, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItemIndex(0);
    alto->addWidget(RadioGroup1);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Mês / Ano :"), this));
    cp = new kx::ui::MaskedEdit(this);
    cp->setObjectName(QStringLiteral("cp"));
    cp->setEditMask(QStringLiteral("99/9999;1;_"));
    cp->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00000")) + 12);
    periodo->addWidget(cp);
    alto->addLayout(periodo);
    RadioGroup5 = new kx::ui::RadioGroup(QStringLiteral(" TOMADORES "), {QStringLiteral("&Todos"), QStringLiteral("&Individual")}, this);
    RadioGroup5->setObjectName(QStringLiteral("RadioGroup5"));
    RadioGroup5->setItemIndex(0);
    RadioGroup5->setVisible(false);
    alto->addWidget(RadioGroup5);
    alto->addStretch();
    layout->addLayout(alto);

    auto *meio = new QHBoxLayout;
    DBGrid1 = new kx::ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setDataset(IBQuery1);
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cod. Emp.")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")}});
    DBGrid1->setVisible(false);
    meio->addWidget(DBGrid1, 2);
    GroupBox1 = new QGroupBox(QStringLiteral(" Tomadores "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *lt = new QVBoxLayout(GroupBox1);
    DBGrid3 = new kx::ui::DataGrid(GroupBox1);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid3->setDataset(IBQuery5);
    DBGrid3->setColumns({{QStringLiteral("COD_TOMADOR"), QStringLiteral("Cod.Tomador")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")}});
    lt->addWidget(DBGrid3);
    lt->addWidget(new QLabel(QStringLiteral("Segure o CTRL e clique para marcar mais de um."), GroupBox1));
    GroupBox1->setVisible(false);
    meio->addWidget(GroupBox1, 1);
    layout->addLayout(meio, 1);

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setValue(0);
    layout->addWidget(Gauge1);
    auto *links = new QHBoxLayout;
    Label2 = link(this, "Label2", QStringLiteral("Analisar arquivo na Web"));
    Label3 = link(this, "Label3", QStringLiteral("Transmitir arquivo na Web"));
    EnderNet = link(this, "EnderNet", QStringLiteral("Download do Programa CAGED"));
    for (QLabel *l : {Label2, Label3, EnderNet})
        links->addWidget(l);
    links->addStretch();
    layout->addLayout(links);
    auto *botoes = new QHBoxLayout;
    BitBtn1 = botao(this, QStringLiteral("&Gerar CAGED"), "BitBtn1");
    BitBtn3 = botao(this, QStringLiteral("&Listar Arquivo Gerado"), "BitBtn3");
    BitBtn3->setEnabled(false);
    BitBtn2 = botao(this, QStringLiteral("&Acesso ao programa CAGED"), "BitBtn2");
    BtSair = botao(this, QStringLiteral("&Sair"), "BtSair");
    for (QPushButton *b : {BitBtn1, BitBtn3, BitBtn2})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(BtSair);
    layout->addLayout(botoes);
    setCloseButton(BtSair);
    cp->installEventFilter(this);

    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup1Click(); });
    connect(RadioGroup5, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup5Click(); });
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { AbreTomador(); });
    connect(DBGrid3, &QAbstractItemView::clicked, this, [this] { DBGrid3CellClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(Label2, &QLabel::linkActivated, this, [this] { Label2Click(); });
    connect(Label3, &QLabel::linkActivated, this, [this] { Label3Click(); });
    connect(EnderNet, &QLabel::linkActivated, this, [this] { EnderNetClick(); });
}

TRF_CAGED::~TRF_CAGED() = default;

void TRF_CAGED::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    FormShow();
}

bool TRF_CAGED::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cp && event->type() == QEvent::FocusOut && isVisible()) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            cpExit();
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TRF_CAGED::FormShow()
{
    cp->setText(kx::clock::today().addDays(-12).toString(QStringLiteral("MM/yyyy")));
    RadioGroup1Click();
    cp->setFocus();
    cpExit();
}

void TRF_CAGED::cpExit()
{
    DataIni = QDate::fromString(QStringLiteral("01/") + cp->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    DataFim = DataIni.isValid() ? QDate(DataIni.year(), DataIni.month(), DataIni.daysInMonth()) : QDate();
}

void TRF_CAGED::RadioGroup1Click()
{
    QVariant ordem;
    {
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("select ORDEM_EMPRESA from O_VARIAVEL"));
        q.open();
        if (!q.eof())
            ordem = q.value(0);
    }
    kx::data::reabre(IBQuery1, {QStringLiteral("SELECT * from O_Empresa\nWHERE (ativa is null or ativa <> 'N')") +
                                    kx::data::ordemEmpresas(ordem),
                                {}});
    IBQuery1->first();
    m_matriculas.reset();
    const bool individual = RadioGroup1->itemIndex() == 1;
    DBGrid1->setVisible(individual);
    BitBtn1->setEnabled(!individual);
    if (individual) {
        cp->setFocus();
    } else {
        RadioGroup5->setVisible(false);
        GroupBox1->setVisible(false);
    }
}

void TRF_CAGED::AbreTomador()
{
    if (!IBQuery1->isOpen() || !IBQuery1->hasCurrentRow())
        return;
    cpExit();
    m_matriculas.reset();
    const QVariant codEmp = IBQuery1->value(QStringLiteral("COD_EMP"));
    kx::data::reabre(IBQuery5, {QStringLiteral("select DISTINCT P_Tomador.COD_TOMADOR, P_Tomador.RAZAO_SOCIAL, "
                                               "P_Tomador.CEI_CNPJ from P_Tomador\nINNER JOIN P_Proventos\n"
                                               "ON P_Tomador.cod_emp = P_proventos.cod_emp\n"
                                               "AND P_Tomador.cod_tomador = P_proventos.cod_tomador\n"
                                               "WHERE P_Tomador.cod_emp = :emp\nAND P_proventos.datap >= :inicio\n"
                                               "AND P_proventos.datap < :depois\n"
                                               "ORDER BY P_Tomador.cei_cnpj,P_Tomador.cod_tomador"),
                                {{QStringLiteral("emp"), codEmp},
                                 {QStringLiteral("inicio"), meiaNoite(DataIni)},
                                 {QStringLiteral("depois"), meiaNoite(DataFim.addDays(1))}}});
    const bool temTomadores = !IBQuery5->isEmpty();
    GroupBox1->setVisible(false);
    RadioGroup5->setVisible(temTomadores);
    RadioGroup5->setItemIndex(0);
    BitBtn1->setEnabled(true);
}

void TRF_CAGED::RadioGroup5Click()
{
    const bool individual = RadioGroup5->itemIndex() == 1;
    GroupBox1->setVisible(individual);
    if (!individual) {
        m_matriculas.reset();
        BitBtn1->setEnabled(true);
    }
}

void TRF_CAGED::DBGrid3CellClick()
{
    if (!IBQuery5->isOpen() || !IBQuery5->hasCurrentRow() || !IBQuery1->hasCurrentRow())
        return;
    cpExit();
    // The employees allocated to the service taker by their inputs of the
    // month: in service through the month, admitted in it or dismissed in it.
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("SELECT DISTINCT P_FOLHA.MAT, P_FOLHA.EMPREGADO FROM P_MOVIMENTACAO\n"
                            "INNER JOIN P_FOLHA ON P_FOLHA.cod_emp = P_MOVIMENTACAO.cod_emp\n"
                            "AND P_FOLHA.mat = P_MOVIMENTACAO.mat\n"
                            "WHERE P_MOVIMENTACAO.cod_emp = :emp\nAND P_MOVIMENTACAO.cod_tomador = :tomador\n"
                            "AND P_MOVIMENTACAO.datam >= :inicio AND P_MOVIMENTACAO.datam < :depois\n"
                            "AND (P_FOLHA.ativo IS NULL OR P_FOLHA.ativo <> 'N')\n"
                            "AND ((P_FOLHA.demissao IS NULL AND P_FOLHA.admissao >= :inicio)\n"
                            "  OR (P_FOLHA.demissao >= :inicio AND P_FOLHA.demissao < :depois AND P_FOLHA.admissao <= :inicio))\n"
                            "ORDER BY P_FOLHA.EMPREGADO"));
    q.setParam(QStringLiteral("emp"), IBQuery1->value(QStringLiteral("COD_EMP")));
    q.setParam(QStringLiteral("tomador"), IBQuery5->value(QStringLiteral("COD_TOMADOR")));
    q.setParam(QStringLiteral("inicio"), meiaNoite(DataIni));
    q.setParam(QStringLiteral("depois"), meiaNoite(DataFim.addDays(1)));
    QStringList mats;
    for (q.open(); !q.eof(); q.next())
        mats << q.asString(QStringLiteral("MAT")).trimmed();
    if (mats.isEmpty()) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Não foi encontrado nenhum empregado alocado neste mês p/ este tomador."));
        BitBtn1->setEnabled(false);
        m_matriculas.reset();
        return;
    }
    m_matriculas = mats;
    BitBtn1->setEnabled(true);
}

void TRF_CAGED::BitBtn1Click()
{
    cpExit();
    if (!DataIni.isValid()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Informe o mês e o ano do CAGED (MM/AAAA)."));
        return;
    }
    kx::taxes::caged::Opcoes o;
    o.inicio = DataIni;
    o.autorizacao = kx::KordexIni().cagedAuthorization();
    if (RadioGroup1->itemIndex() == 0) {
        for (IBQuery1->first(); !IBQuery1->eof(); IBQuery1->next())
            o.empresas << IBQuery1->value(QStringLiteral("COD_EMP")).toInt();
        IBQuery1->first();
    } else {
        if (!IBQuery1->hasCurrentRow())
            return;
        o.empresas << IBQuery1->value(QStringLiteral("COD_EMP")).toInt();
        // Only a clicked service taker restricts the run; before the click the whole company goes.
        if (GroupBox1->isVisible() && m_matriculas)
            o.matriculas = m_matriculas;
    }
    kx::taxes::caged::GeracaoCaged g(DM->DB_Main, DM->Tran_Main);
    const kx::taxes::caged::Resultado r = g.gera(
        o, [this](int feitas, int total) { Gauge1->setValue(total ? feitas * 100 / total : 0); },
        [](const QString &texto) { dialogs().message(MessageKind::Information, texto); });
    Gauge1->setValue(0);
    if (!r.parada.isEmpty()) {
        dialogs().message(r.parada.startsWith(QLatin1String("IMPORTANTE")) ? MessageKind::Information
                                                                         : MessageKind::Error,
                          r.parada);
        return;
    }
    if (!r.recusados.isEmpty())
        dialogs().message(MessageKind::Warning, QStringLiteral("Não foram gravados no arquivo (dados que não cabem "
                                                               "no leiaute):\r\n") +
                                                    r.recusados.join(QStringLiteral("\r\n")));
    BitBtn3->setEnabled(true);
    if (r.semMovimento()) {
        dialogs().message(MessageKind::Plain,
                          QStringLiteral("Não existe empregados para admitidos ou demitido para o mês ") + cp->text());
        return;
    }
    kx::arquivo::gravaEditorTxt(r.registros, false);
    const QString pasta = QFileInfo(kx::KordexIni().cagedProgram()).absolutePath();
    kx::arquivo::entregaEditorTxt(kx::taxes::caged::nomeArquivo(DataIni), pasta,
                                  QStringLiteral("Text Files (CGED*.*)|CGED*.*"));
}

void TRF_CAGED::BitBtn3Click()
{
    QFile f(kx::sys::programFile(QStringLiteral("Editor.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QStringList linhas = kx::win1252::decode(f.readAll()).split(QStringLiteral("\r\n"));
    kx::print::TextPrintJob job;
    kx::taxes::caged::listaCaged(job, linhas);
    dialogs().preview(QStringLiteral("Impressão da Lista CAGED - Contador"),
                      [&job](QPrinter *printer) { job.paint(printer); });
}

void TRF_CAGED::BitBtn2Click()
{
    const QString programa = kx::KordexIni().cagedProgram();
    if (!QFileInfo::exists(programa)) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("Não Existe o Programa Gaged instalado neste Computador,\r\nInstale e Retorne"));
        return;
    }
    kx::sys::runAndWait(programa);
}

void TRF_CAGED::EnderNetClick()
{
    kx::sys::openDocument(kx::KordexIni().cagedDownloadAddress());
}

void TRF_CAGED::Label2Click()
{
    kx::sys::openDocument(kx::KordexIni().cagedAnalysisAddress());
}

void TRF_CAGED::Label3Click()
{
    kx::sys::openDocument(kx::KordexIni().cagedTransmissionAddress());
}

namespace kx::taxes {

void registraCaged()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_CAGED"), &kx::ui::abreFormulario<TRF_CAGED>);
}

} // namespace kx::taxes
