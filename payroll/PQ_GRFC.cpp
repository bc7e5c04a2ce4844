#include "payroll/PQ_GRFC.h"

#include "common/KordexIni.h"
#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PersonnelWidgets.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;
namespace grrf = kx::taxes::grrf;

namespace kx::payroll {

namespace {

const QString IndiceZero = QStringLiteral(" 000,000000000");
const QString ProgramaConectividade = QStringLiteral("cnsini.exe");
const QString MsgSemConectividade =
    QStringLiteral("Não Existe o Programa Conectividade Social instalado neste Computador,\r\nInstale e Retorne");

bool temLinhaGrfc(Dataset *ds)
{
    return ds && ds->isOpen() && ds->hasCurrentRow();
}

double indice(Dataset *im, const char *coluna)
{
    return temLinhaGrfc(im) ? im->field(QLatin1String(coluna))->asDouble() : 0.0;
}

// The personnel form's competence, today's month without one.
QString competenciaGrfc()
{
    return PESSOAL ? PESSOAL->cp->text().trimmed() : kx::clock::today().toString(QStringLiteral("MM/yyyy"));
}

QLineEdit *valorGrfc(QWidget *pai, const char *nome, bool somenteLeitura)
{
    auto *e = nomeado(new QLineEdit(QStringLiteral("0,00"), pai), nome);
    e->setAlignment(Qt::AlignRight);
    e->setReadOnly(somenteLeitura);
    e->setMaximumWidth(130);
    return e;
}

} // namespace

void registraGrrf()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_GRFC"), &kx::ui::abreFormulario<TPR_GRFC>);
}

TPR_GRFC::TPR_GRFC(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_GRFC"));
    setWindowTitle(QStringLiteral("GRRF - Guia de Recolhimento Rescisório do FGTS"));
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("GRRF - Guia de Recolhimento Rescisório do FGTS"), this);
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(titulo);
    layout->addLayout(montaCabecalhoEmpregado(this, lblMat, lblCargo, lblEmpregado, lblAdmissao));

    auto *dados = new QGroupBox(QStringLiteral("DADOS RECOLHIMENTO"), this);
    auto *g = new QGridLayout(dados);
    const char *colunas[] = {"MM/AA", "Remuneração", "Recolh.Original", "Recolh.após Cálculo"};
    for (int c = 0; c < 4; ++c)
        g->addWidget(new QLabel(QString::fromUtf8(colunas[c]), dados), 0, c + 1, Qt::AlignCenter);
    auto linha = [&](int l, const char *legenda) {
        g->addWidget(new QLabel(QString::fromUtf8(legenda), dados), l, 0);
    };
    linha(1, "MES ANT. A RESCISAO .:");
    edtRant = valorGrfc(dados, "edtRant", false);
    edtSant = valorGrfc(dados, "edtSant", true);
    edtAant = valorGrfc(dados, "edtAant", false);
    g->addWidget(edtRant, 1, 2);
    g->addWidget(edtSant, 1, 3);
    g->addWidget(edtAant, 1, 4);
    linha(2, "MES DE RESCISAO ........:");
    Edit1 = nomeado(new QLineEdit(dados), "Edit1");
    Edit1->setReadOnly(true);
    Edit1->setMaximumWidth(80);
    edtRmes = valorGrfc(dados, "edtRmes", false);
    edtSmes = valorGrfc(dados, "edtSmes", true);
    edtAmes = valorGrfc(dados, "edtAmes", false);
    g->addWidget(Edit1, 2, 1);
    g->addWidget(edtRmes, 2, 2);
    g->addWidget(edtSmes, 2, 3);
    g->addWidget(edtAmes, 2, 4);
    linha(3, "AVISO INDENIZADO ......:");
    edtRIden = valorGrfc(dados, "edtRIden", false);
    edtSIden = valorGrfc(dados, "edtSIden", true);
    edtAIden = valorGrfc(dados, "edtAIden", false);
    g->addWidget(edtRIden, 3, 2);
    g->addWidget(edtSIden, 3, 3);
    g->addWidget(edtAIden, 3, 4);
    linha(4, "MULTA RESCISORIA .....:");
    edtMulta = valorGrfc(dados, "edtMulta", true);
    edtAmulta = valorGrfc(dados, "edtAmulta", false);
    g->addWidget(edtMulta, 4, 3);
    g->addWidget(edtAmulta, 4, 4);
    linha(5, "SALDO FGTS .................:");
    edtSaldo = valorGrfc(dados, "edtSaldo", false);
    g->addWidget(edtSaldo, 5, 2);
    linha(6, "SOMATORIO ..................:");
    edtTRem = valorGrfc(dados, "edtTRem", true);
    edtTSatu = valorGrfc(dados, "edtTSatu", true);
    edtTAtual = valorGrfc(dados, "edtTAtual", false);
    g->addWidget(edtTRem, 6, 2);
    g->addWidget(edtTSatu, 6, 3);
    g->addWidget(edtTAtual, 6, 4);
    layout->addWidget(dados);

    // The indices stand apart from the grid, next in the Tab order.
    auto *indices = new QHBoxLayout;
    auto *lblCoj = new QLabel(QStringLiteral("Indice Mes/Verb.Indeniz:"), this);
    edtCoj = nomeado(new QLineEdit(IndiceZero, this), "edtCoj");
    auto *lblCom = new QLabel(QStringLiteral("Indice Multa FGTS:"), this);
    edtCom = nomeado(new QLineEdit(IndiceZero, this), "edtCom");
    lblFator = new QLabel(QStringLiteral("Fator Fixo:"), this);
    edtFator = nomeado(new QLineEdit(IndiceZero, this), "edtFator");
    for (QWidget *w : std::initializer_list<QWidget *>{lblCoj, edtCoj, lblCom, edtCom, lblFator, edtFator})
        indices->addWidget(w);
    for (QLineEdit *e : {edtCoj, edtCom, edtFator}) {
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(120);
    }
    indices->addStretch(1);
    layout->addLayout(indices);

    auto *opcoes = new QHBoxLayout;
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Tipo de Rescisão "),
                                                 {QStringLiteral("&Normal"), QStringLiteral("&Complementar")}, this),
                          "RadioGroup1");
    RadioGroup1->setItemIndex(0);
    RadioGroup9 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Tipo de Remessa "),
                                                 {QStringLiteral("  2 - GRRF"),
                                                  QStringLiteral("  4 - Comunicar Movomentação"),
                                                  QStringLiteral("  5 - CSE - Extrato Rescisório"),
                                                  QStringLiteral("  6 - Emissão de TRCT"),
                                                  QStringLiteral("  7 - Simular Cálculo GRRF")},
                                                 this),
                          "RadioGroup9");
    RadioGroup9->setItemIndex(0);
    RadioGroup2 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Indicador de Envio "),
                                                 {QStringLiteral("&Responsável"), QStringLiteral("&Estabelecimento")},
                                                 this),
                          "RadioGroup2");
    RadioGroup2->setItemIndex(0);
    auto *lateral = new QVBoxLayout;
    lateral->addWidget(RadioGroup1);
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("&Calcular"), this), "BitBtn2");
    lateral->addWidget(BitBtn2);
    lateral->addWidget(new QLabel(QStringLiteral("Data pagamento da GRRF:"), this));
    edtDataGRRF = editData(this, "edtDataGRRF");
    lateral->addWidget(edtDataGRRF);
    lateral->addStretch(1);
    opcoes->addLayout(lateral);
    opcoes->addWidget(RadioGroup9);
    opcoes->addWidget(RadioGroup2, 0, Qt::AlignTop);
    layout->addLayout(opcoes);

    auto *botoes = new QHBoxLayout;
    BitBtn4 = nomeado(new QPushButton(QStringLiteral("&Gerar arquivo GRRF"), this), "BitBtn4");
    BitBtn6 = nomeado(new QPushButton(QStringLiteral("Acessar Conectividade Social"), this), "BitBtn6");
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    for (QPushButton *b : {BitBtn2, BitBtn4, BitBtn6, BtSair}) {
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    botoes->addWidget(BitBtn4);
    botoes->addWidget(BitBtn6);
    botoes->addStretch(1);
    botoes->addWidget(BtSair);
    layout->addLayout(botoes);
    setCloseButton(BtSair);

    connect(edtRant, &QLineEdit::editingFinished, this, &TPR_GRFC::edtRantExit);
    connect(edtRmes, &QLineEdit::editingFinished, this, &TPR_GRFC::edtRmesExit);
    connect(edtRIden, &QLineEdit::editingFinished, this, &TPR_GRFC::edtRIdenExit);
    connect(edtSaldo, &QLineEdit::editingFinished, this, &TPR_GRFC::edtSaldoExit);
    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, [this] { atualiza(); });
    connect(BitBtn2, &QPushButton::clicked, this, &TPR_GRFC::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TPR_GRFC::BitBtn4Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TPR_GRFC::BitBtn6Click);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::accept);
}

TPR_GRFC::~TPR_GRFC() = default;

void TPR_GRFC::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

bool TPR_GRFC::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        for (QPushButton *b : {BitBtn2, BitBtn4, BitBtn6, BtSair})
            if (watched == b)
                b->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

void TPR_GRFC::FormShow()
{
    Dataset *folha = DM->PS_Folha;
    mostraCabecalhoEmpregado(folha, lblMat, lblCargo, lblEmpregado, lblAdmissao);
    if (PESSOAL && temLinhaGrfc(folha) && PESSOAL->DBGrid1->multiSelect() && PESSOAL->DBGrid1->dataset() == folha)
        PESSOAL->DBGrid1->setMarked(folha->recNo() - 1, true);
    atualiza();
}

void TPR_GRFC::atualiza()
{
    m_codEmp = temLinhaGrfc(DM->OS_Empresas) ? DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt() : 0;
    m_mat = textoDoCampo(DM->PS_Folha, "MAT");
    const QDate mes = QDate::fromString(QStringLiteral("01/") + competenciaGrfc(), QStringLiteral("dd/MM/yyyy"));
    m_cadastro = grrf::leCadastro(DM->DB_Main, DM->Tran_Main, m_codEmp, m_mat,
                                  mes.isValid() ? mes : kx::clock::today());
    const grrf::Empresa &e = m_cadastro.empresa;
    const grrf::Empregado &f = m_cadastro.empregado;
    m_periodo = grrf::periodoRescisao(f.demissao);

    const bool adicional = grrf::comAdicional(e.codTrib, e.fpas);
    m_alfgts = indice(DM->OS_Im, "ALFGTS");
    m_taxaDeposito = grrf::taxaDeposito({m_alfgts, indice(DM->OS_Im, "ADFGTS")}, adicional);
    m_taxaMulta = grrf::taxaMulta(e.codTrib, e.fpas,
                                  m_cadastro.causa ? std::optional<QString>(m_cadastro.causa->cdFgts) : std::nullopt,
                                  f.demissao);
    const grrf::Selecao selecao{RadioGroup1->itemIndex() == 1, competenciaGrfc().left(2) == QLatin1String("12")};
    const grrf::Somas somas = grrf::soma(
        grrf::leProventos(DM->DB_Main, DM->Tran_Main, m_codEmp, m_mat, selecao, m_periodo), f.aviso == QLatin1String("I"));
    const grrf::Carga c = grrf::carrega(somas, m_taxaDeposito, m_taxaMulta);

    lblFator->setVisible(adicional);
    edtFator->setVisible(adicional);
    if (!adicional)
        edtFator->setText(QStringLiteral("1,000000000"));
    edtDataGRRF->setText(kx::clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    Edit1->setText(f.demissao.isValid() ? f.demissao.toString(QStringLiteral("MM/yyyy")) : QString());
    edtRmes->setText(grrf::texto(c.baseMes));
    edtSmes->setText(grrf::texto(c.depositoMes));
    edtRIden->setText(grrf::texto(c.baseAviso));
    edtSIden->setText(grrf::texto(c.depositoAviso));
    edtMulta->setText(grrf::texto(c.multa));
    edtSaldo->setText(grrf::texto(c.saldo));
    edtAant->setText(edtSant->text());
    edtAmes->setText(edtSmes->text());
    edtAIden->setText(edtSIden->text());
    edtAmulta->setText(edtMulta->text());
    totais();
    totaisDaColuna();
}

// An empty field counts as zero.
bool TPR_GRFC::lido(QLineEdit *e, double &v)
{
    v = 0;
    if (e->text().trimmed().isEmpty())
        return true;
    const std::optional<double> lido = grrf::valor(e->text());
    if (!lido) {
        dialogs().message(MessageKind::Error, QStringLiteral("'%1' não é um valor válido.").arg(e->text().trimmed()));
        e->setFocus();
        return false;
    }
    v = *lido;
    return true;
}

std::optional<double> TPR_GRFC::valorDe(QLineEdit *e)
{
    double v = 0;
    if (!lido(e, v))
        return std::nullopt;
    return v;
}

// The remuneration and deposit columns' totals.
void TPR_GRFC::totais()
{
    double soma[2] = {0, 0};
    QLineEdit *colunas[2][4] = {{edtRant, edtRmes, edtRIden, edtSaldo}, {edtSant, edtSmes, edtSIden, edtMulta}};
    for (int c = 0; c < 2; ++c)
        for (QLineEdit *e : colunas[c]) {
            double v = 0;
            if (!lido(e, v))
                return;
            soma[c] += v;
        }
    edtTRem->setText(grrf::texto(soma[0]));
    edtTSatu->setText(grrf::texto(soma[1]));
}

void TPR_GRFC::totaisDaColuna()
{
    double soma = 0;
    for (QLineEdit *e : {edtAant, edtAmes, edtAIden, edtAmulta}) {
        double v = 0;
        if (!lido(e, v))
            return;
        soma += v;
    }
    edtTAtual->setText(grrf::texto(soma));
}

void TPR_GRFC::edtRantExit()
{
    if (!edtRant->text().trimmed().isEmpty()) {
        const std::optional<double> v = valorDe(edtRant);
        if (!v)
            return;
        if (const std::optional<double> d = grrf::depositoMesAnterior(*v, m_alfgts))
            edtSant->setText(grrf::texto(*d));
    }
    totais();
}

void TPR_GRFC::edtRmesExit()
{
    const std::optional<double> v = valorDe(edtRmes);
    if (!v)
        return;
    edtSmes->setText(grrf::texto(grrf::deposito(*v, m_taxaDeposito)));
    totais();
}

void TPR_GRFC::edtRIdenExit()
{
    const std::optional<double> v = valorDe(edtRIden);
    if (!v)
        return;
    edtSIden->setText(grrf::texto(grrf::deposito(*v, m_taxaDeposito)));
    totais();
}

void TPR_GRFC::edtSaldoExit()
{
    const std::optional<double> v = valorDe(edtSaldo);
    if (!v)
        return;
    edtMulta->setText(grrf::texto(grrf::multaDoSaldo(*v, m_taxaMulta)));
    totais();
}

void TPR_GRFC::BitBtn2Click()
{
    grrf::Deposito original;
    double saldo = 0;
    grrf::Indice i;
    i.fatorEmBranco = edtFator->text().trimmed().isEmpty();
    if (!lido(edtSant, original.anterior) || !lido(edtSmes, original.mes) || !lido(edtSIden, original.aviso)
        || !lido(edtMulta, original.multa) || !lido(edtSaldo, saldo) || !lido(edtCoj, i.coj) || !lido(edtCom, i.com)
        || (!i.fatorEmBranco && !lido(edtFator, i.fator)))
        return;
    const grrf::Deposito a = grrf::ajusta(original, saldo, i);
    edtAant->setText(grrf::texto(a.anterior));
    edtAmes->setText(grrf::texto(a.mes));
    edtAIden->setText(grrf::texto(a.aviso));
    edtAmulta->setText(grrf::texto(a.multa));
    totais();
    totaisDaColuna();
}

void TPR_GRFC::BitBtn4Click()
{
    // The register as it stands now: another desk may have changed it.
    const QDate mes = QDate::fromString(QStringLiteral("01/") + competenciaGrfc(), QStringLiteral("dd/MM/yyyy"));
    m_cadastro = grrf::leCadastro(DM->DB_Main, DM->Tran_Main, m_codEmp, m_mat, mes.isValid() ? mes : kx::clock::today());
    const QString recusa = grrf::recusa(m_cadastro.empresa, m_cadastro.causa);
    if (!recusa.isEmpty()) {
        dialogs().message(MessageKind::Information, recusa);
        return;
    }
    grrf::Campos campos;
    campos.estabelecimento = RadioGroup2->itemIndex() == 1;
    campos.tipoRemessa = RadioGroup9->items().value(std::max(0, RadioGroup9->itemIndex()));
    campos.dataPagamento = QDate::fromString(edtDataGRRF->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!lido(edtRant, campos.remAnterior) || !lido(edtRmes, campos.remMes) || !lido(edtRIden, campos.remAviso)
        || !lido(edtSaldo, campos.saldo))
        return;
    if (!campos.estabelecimento && m_cadastro.escritorio.inscricao.trimmed().isEmpty()) {
        dialogs().message(MessageKind::Information, grrf::MsgSemInscricaoValidacao);
        kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("TOF_Parametros"), this);
        return;
    }
    if (campos.estabelecimento && m_cadastro.empresa.contato.trimmed().isEmpty())
        dialogs().message(MessageKind::Information, grrf::MsgSemContato);
    const QDate demissao = m_cadastro.empregado.demissao;
    if (demissao.isValid() && demissao >= grrf::InicioFgtsDigital && !dialogs().confirm(grrf::MsgFgtsDigital))
        return;

    const grrf::Arquivo a = grrf::monta(grrf::dados(m_cadastro, campos));
    if (!a.ok()) {
        dialogs().message(MessageKind::Error, a.erro);
        return;
    }
    try {
        kx::arquivo::gravaEditorTxt(a.registros, false);
    } catch (const EInOutError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    kx::arquivo::entregaEditorTxt(QStringLiteral("GRRF.RE"), kx::sys::programFolder(),
                                  QStringLiteral("Text Files (*.RE)|*.RE"));
}

void TPR_GRFC::BitBtn6Click()
{
    // Only the configured folders: a whole-disk search could run whatever copy it met first.
    const QString programa = kx::sys::ProgramLocator(kx::KordexIni().programFolders()).find(ProgramaConectividade);
    if (programa.isEmpty()) {
        dialogs().message(MessageKind::Error, MsgSemConectividade);
        return;
    }
    kx::sys::runAndWait(programa, {}, QFileInfo(programa).absolutePath());
}

} // namespace kx::payroll
