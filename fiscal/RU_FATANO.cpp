#include "fiscal/RU_FATANO.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/RegistroFixo.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "fiscal/ArquivoDot.h"
#include "fiscal/ImpressaoResumo.h"
#include "fiscal/ProtocoloFaturamento.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"
#include "platform/xml/DocumentoXml.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;
using namespace kx::fiscal;

namespace {

const QString FormatoValor = QStringLiteral(",0.00;(,0.00)");

QString valorMes(double v)
{
    return NumberField(v, 12, 14);
}

} // namespace

TRF_FATANO::TRF_FATANO(QWidget *parent) : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("RF_FATANO"));
    setWindowTitle(QStringLiteral("Resumo Anual para IR / DOT / Faturamento"));
    IBQuery1 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery1"), this);
    montaTela();
}

TRF_FATANO::~TRF_FATANO() = default;

void TRF_FATANO::montaTela()
{
    auto *layout = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    layout->addLayout(topo);

    auto *escolhas = new QFormLayout;
    topo->addLayout(escolhas);
    cpa = nomeado(new QLineEdit(this), "cpa");
    cpa->setMaxLength(4);
    cpa->setFixedWidth(60);
    escolhas->addRow(QStringLiteral("Ano :"), cpa);
    CheckBox1 = nomeado(new QCheckBox(QStringLiteral("Incluir CT(Conhecimento de Transporte) nas vendas"), this),
                        "CheckBox1");
    CheckBox1->setChecked(true);
    escolhas->addRow(CheckBox1);
    edtEstoquei = nomeado(new kx::ui::CurrencyEdit(this), "edtEstoquei");
    edtEstoquef = nomeado(new kx::ui::CurrencyEdit(this), "edtEstoquef");
    for (kx::ui::CurrencyEdit *e : {edtEstoquei, edtEstoquef}) {
        e->setDisplayFormat(FormatoValor);
        e->setFixedWidth(130);
    }
    escolhas->addRow(QStringLiteral("Estoque inicial (estoque final do ano anterior)        | 01 | :"), edtEstoquei);
    escolhas->addRow(QStringLiteral("Estoque Final   (Levantado no final do exercicio)   | 11 | :"), edtEstoquef);

    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral("Utiliza para DOT"),
                                                 {QStringLiteral("Valor &Contabil"), QStringLiteral("&Base de Cálculo")},
                                                 this),
                          "RadioGroup1");
    RadioGroup1->setItemIndex(0);
    topo->addWidget(RadioGroup1);
    RadioGroup2 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Listar "),
                                                 {QStringLiteral("&Todas Empresas"), QStringLiteral("&Individual")}, this),
                          "RadioGroup2");
    RadioGroup2->setItemIndex(1);
    topo->addWidget(RadioGroup2);

    auto *gerar = new QGroupBox(QStringLiteral("GERAR XML DOT"), this);
    auto *gerarLayout = new QVBoxLayout(gerar);
    RadioGroup6 = nomeado(new kx::ui::RadioGroup(QStringLiteral("Formas de Apresentação"),
                                                 {QStringLiteral(" 1 - Normal, no prazo regulamentar"),
                                                  QStringLiteral(" 2 - Normal, fora do prazo regulamentar"),
                                                  QStringLiteral(" 3 - Por retificação"),
                                                  QStringLiteral(" 4 - Por pedido de baixa de inscrição"),
                                                  QStringLiteral(" 5 - Por transferência de município")},
                                                 gerar),
                          "RadioGroup6");
    RadioGroup6->setItemIndex(0);
    gerarLayout->addWidget(RadioGroup6);
    btnGeraDOT = nomeado(new QPushButton(QStringLiteral("Gera DOT"), gerar), "btnGeraDOT");
    gerarLayout->addWidget(btnGeraDOT);
    dir_pdf = nomeado(new QLabel(gerar), "dir_pdf");
    dir_pdf->hide();
    topo->addWidget(gerar);

    auto *meio = new QHBoxLayout;
    layout->addLayout(meio, 1);
    DBGrid1 = nomeado(new kx::ui::DataGrid(this), "DBGrid1");
    DBGrid1->setDataset(IBQuery1);
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cód")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")},
                         {QStringLiteral("COD_TRIB"), QStringLiteral("Trib.")},
                         {QStringLiteral("MICMS"), QStringLiteral("ICMS")},
                         {QStringLiteral("MISS"), QStringLiteral("ISS")}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setMinimumWidth(380);
    DBGrid1->installEventFilter(this);
    DBGrid1->viewport()->installEventFilter(this);
    meio->addWidget(DBGrid1, 1);

    GroupBox5 = nomeado(new QGroupBox(QStringLiteral("MM          Compras              Vendas            Serviços    "
                                                     "Total(Ven+Serv)    Base Impostos"),
                                      this),
                        "GroupBox5");
    auto *meses = new QGridLayout(GroupBox5);
    meses->setVerticalSpacing(1);
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    const auto rotulo = [&](const QString &nome) {
        auto *l = new QLabel(GroupBox5);
        l->setObjectName(nome);
        l->setFont(fixa);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    for (int m = 0; m < 13; ++m) {
        const QString n = QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0'));
        auto *mes = new QLabel(m < 12 ? n + QLatin1Char('-') : QStringLiteral("TOT"), GroupBox5);
        mes->setFont(fixa);
        meses->addWidget(mes, m, 0);
        c[m] = rotulo(QStringLiteral("c") + n);
        v[m] = rotulo(QStringLiteral("v") + n);
        s[m] = rotulo(QStringLiteral("s") + n);
        t[m] = rotulo(QStringLiteral("t") + n);
        i[m] = rotulo(QStringLiteral("i") + n);
        QLabel *col[] = {c[m], v[m], s[m], t[m], i[m]};
        for (int k = 0; k < 5; ++k)
            meses->addWidget(col[k], m, k + 1);
    }
    meio->addWidget(GroupBox5);

    auto *rodape = new QHBoxLayout;
    layout->addLayout(rodape);
    auto *pessoal = new QFormLayout;
    rodape->addLayout(pessoal);
    Edit1 = nomeado(new QLineEdit(this), "Edit1");
    Edit2 = nomeado(new QLineEdit(this), "Edit2");
    hhfCurrencyEdit1 = nomeado(new kx::ui::CurrencyEdit(this), "hhfCurrencyEdit1");
    hhfCurrencyEdit2 = nomeado(new kx::ui::CurrencyEdit(this), "hhfCurrencyEdit2");
    for (QLineEdit *e : {Edit1, Edit2})
        e->setFixedWidth(60);
    for (kx::ui::CurrencyEdit *e : {hhfCurrencyEdit1, hhfCurrencyEdit2}) {
        e->setDisplayFormat(FormatoValor);
        e->setFixedWidth(130);
    }
    pessoal->addRow(QStringLiteral("Quant. empregados no Inicio do período :"), Edit1);
    pessoal->addRow(QStringLiteral("Quant. empregados no final   do período :"), Edit2);
    pessoal->addRow(QStringLiteral("Total de Retiradas pro-labore no período :"), hhfCurrencyEdit1);
    pessoal->addRow(QStringLiteral("Total Despesas no período(Balanço Enc):"), hhfCurrencyEdit2);

    auto *direita = new QVBoxLayout;
    rodape->addLayout(direita);
    GroupBox2 = nomeado(new QGroupBox(QStringLiteral(" Período para apuração da Folha "), this), "GroupBox2");
    auto *folha = new QHBoxLayout(GroupBox2);
    edtDatai = nomeado(new kx::ui::MaskedEdit(GroupBox2), "edtDatai");
    edtDataf = nomeado(new kx::ui::MaskedEdit(GroupBox2), "edtDataf");
    for (kx::ui::MaskedEdit *e : {edtDatai, edtDataf}) {
        e->setEditMask(QStringLiteral("!99/99/0000;1;_"));
        e->setFixedWidth(100);
        folha->addWidget(e);
    }
    GroupBox2->hide();
    direita->addWidget(GroupBox2);
    edtObs = nomeado(new QLineEdit(this), "edtObs");
    edtObs->setReadOnly(true);
    edtObs->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    direita->addWidget(edtObs);
    Label11 = nomeado(new QLabel(this), "Label11");
    direita->addWidget(Label11);
    Gauge1 = nomeado(new QProgressBar(this), "Gauge1");
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    direita->addWidget(Gauge1);

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Imprimir / Resumo DOT"), this), "BitBtn1");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("&Imprimir / Declaração de Faturamento"), this), "BitBtn2");
    BtSair = nomeado(new QPushButton(QStringLiteral("&Fechar"), this), "BtSair");
    for (QPushButton *b : {BitBtn1, BitBtn2, btnGeraDOT, BtSair}) {
        b->setAutoDefault(false);
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    botoes->addStretch();
    botoes->addWidget(BtSair);
    setCloseButton(BtSair);

    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, [this] { DBGrid1->setFocus(); });
    connect(RadioGroup2, &kx::ui::RadioGroup::itemClicked, this, &TRF_FATANO::RadioGroup2Click);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &TRF_FATANO::Atualiza);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentColumnChanged, edtObs, &QLineEdit::clear);
    connect(BitBtn1, &QPushButton::clicked, this, &TRF_FATANO::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TRF_FATANO::BitBtn2Click);
    connect(btnGeraDOT, &QPushButton::clicked, this, &TRF_FATANO::btnGeraDOTClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::close);
    // Enter in the start date proposes the end of the payroll period.
    connect(edtDatai, &QLineEdit::returnPressed, this, [this] {
        const QDate d = QDate::fromString(edtDatai->value(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            return;
        const QDate depois = d.addDays(360);
        const QDate mes = QDate(depois.year(), depois.month(), 1).addDays(45);
        edtDataf->setValue(mes.addDays(-mes.day()).toString(QStringLiteral("dd/MM/yyyy")));
    });
    resize(1240, 680);
}

void TRF_FATANO::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

bool TRF_FATANO::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter)
        if (auto *b = qobject_cast<QPushButton *>(watched); b && b->isEnabled())
            b->setFocus();
    // A click, a double click or a key in the grid recomputes its company.
    if (watched == DBGrid1->viewport() &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick))
        QMetaObject::invokeMethod(this, &TRF_FATANO::Atualiza, Qt::QueuedConnection);
    if (watched == DBGrid1 && event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
        QMetaObject::invokeMethod(this, &TRF_FATANO::Atualiza, Qt::QueuedConnection);
    return kx::ui::Form::eventFilter(watched, event);
}

void TRF_FATANO::FormShow()
{
    Label11->setText(QStringLiteral("Clique na Empresa para aparecer o faturamento"));
    cpa->setText(QString::number(kx::clock::today().addDays(-180).year()));
    kx::data::reabre(DM->OS_Variavel, {QStringLiteral("select * from O_Variavel"), {}});
    reabreEmpresas();
    cpa->setFocus();
}

void TRF_FATANO::reabreEmpresas()
{
    Dataset *var = DM->OS_Variavel;
    const QVariant ordem =
        var->isOpen() && var->hasCurrentRow() ? var->value(QStringLiteral("ORDEM_EMPRESA")) : QVariant();
    kx::data::reabre(IBQuery1, {QStringLiteral("select * From O_Empresa") + kx::data::ordemEmpresas(ordem), {}});
}

int TRF_FATANO::ano() const
{
    bool ok = false;
    const int a = cpa->text().trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(("'" + cpa->text() + "' não é um valor inteiro válido").toStdString());
    return a;
}

OpcoesResumo TRF_FATANO::opcoes() const
{
    return {RadioGroup1->itemIndex() == 1, CheckBox1->isChecked()};
}

ParametrosResumo TRF_FATANO::parametros() const
{
    ParametrosResumo p;
    p.ano = cpa->text();
    p.estoqueInicial = edtEstoquei->amount();
    p.estoqueFinal = edtEstoquef->amount();
    p.baseCalculo = RadioGroup1->itemIndex() == 1;
    return p;
}

void TRF_FATANO::Atualiza()
{
    if (!IBQuery1->isOpen() || !IBQuery1->hasCurrentRow())
        return;
    Label11->setText(QStringLiteral("Buscando dados ..."));
    edtObs->clear();
    const int a = ano();
    const EmpresaResumo empresa = EmpresaResumo::de(IBQuery1);
    ResumoAnual resumo(DM->DB_Main, DM->Tran_Main);
    m_figuras = resumo.calcula(empresa, PeriodoResumo::doAno(a), opcoes());

    Edit1->setText(QString::number(m_figuras.empregadosInicio));
    Edit2->setText(QString::number(m_figuras.empregadosFim));
    hhfCurrencyEdit1->setAmount(m_figuras.proLabore);
    hhfCurrencyEdit2->setAmount(m_figuras.despesas);
    if (RadioGroup2->itemIndex() == 1)
        mostraMeses();
    if (m_figuras.semMovimento())
        edtObs->setText(QStringLiteral("Sem Movimento neste ano"));
    const bool iss = empresa.MISS == QLatin1String("S");
    GroupBox2->setVisible(iss);
    if (iss) {
        edtDatai->setValue(QStringLiteral("01/01/") + cpa->text());
        edtDataf->setValue(QStringLiteral("31/12/") + cpa->text());
    }
    Gauge1->setValue(0);
    Label11->setText(QString::number(empresa.COD_EMP) + QLatin1Char('-') + empresa.RAZAO_SOCIAL);
}

void TRF_FATANO::mostraMeses()
{
    const FigurasAnuais &f = m_figuras;
    for (size_t m = 1; m <= 12; ++m) {
        c[m - 1]->setText(valorMes(f.compras[m]));
        v[m - 1]->setText(valorMes(f.vendas[m]));
        s[m - 1]->setText(valorMes(f.servicos[m]));
        t[m - 1]->setText(valorMes(f.vendasServicos(int(m))));
        i[m - 1]->setText(valorMes(f.base[m]));
    }
    c[12]->setText(valorMes(f.totalCompras));
    v[12]->setText(valorMes(f.totalVendas));
    s[12]->setText(valorMes(f.totalServicos));
    t[12]->setText(valorMes(f.totalVendasServicos));
    i[12]->setText(valorMes(f.totalBase));
}

void TRF_FATANO::RadioGroup2Click()
{
    reabreEmpresas();
    const bool individual = RadioGroup2->itemIndex() == 1;
    DBGrid1->setVisible(individual);
    GroupBox5->setVisible(individual);
    if (individual)
        cpa->setFocus();
}

void TRF_FATANO::BitBtn1Click()
{
    const bool todas = RadioGroup2->itemIndex() == 0;
    if (todas) {
        reabreEmpresas();
        IBQuery1->first();
    }
    if (!IBQuery1->hasCurrentRow())
        return;
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        configuraResumo(job);
        ImpressaoResumo impressao(job);
        const ContextoResumo contexto = ContextoResumo::de(*DM);
        if (todas) {
            const PeriodoResumo periodo = PeriodoResumo::doAno(ano());
            for (IBQuery1->first(); !IBQuery1->eof(); IBQuery1->next())
                imprimeEmpresa(impressao, *DM, contexto, EmpresaResumo::de(IBQuery1), periodo, opcoes(), parametros());
        } else {
            ParametrosResumo p = parametros();
            p.escritorio = contexto.escritorio;
            impressao.empresa(EmpresaResumo::de(IBQuery1), m_figuras, contexto.classes, p);
        }
        job.close();
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TRF_FATANO::BitBtn2Click()
{
    if (!IBQuery1->hasCurrentRow())
        return;
    const EmpresaResumo empresa = EmpresaResumo::de(IBQuery1);
    Dataset *var = DM->OS_Variavel;
    Contador contador;
    if (var->isOpen() && var->hasCurrentRow())
        contador = {var->value(QStringLiteral("CONTADOR")).toString(),
                    var->value(QStringLiteral("QUALIFICACAO")).toString(),
                    var->value(QStringLiteral("NUM_CRC")).toString(), var->value(QStringLiteral("ESTADO_CRC")).toString()};
    ResumoAnual resumo(DM->DB_Main, DM->Tran_Main);
    kx::arquivo::gravaEditorTxt(declaracaoFaturamento(empresa, m_figuras, cpa->text(), resumo.socios(empresa.COD_EMP),
                                                      contador, kx::clock::today()));
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("10")}});
}

void TRF_FATANO::btnGeraDOTClick()
{
    if (!IBQuery1->hasCurrentRow())
        return;
    const EmpresaResumo empresa = EmpresaResumo::de(IBQuery1);
    DadosDot d;
    d.codEmp = empresa.COD_EMP;
    d.razaoSocial = empresa.RAZAO_SOCIAL;
    d.inscricaoEstadual = empresa.INSCRICAO_ESTADUAL;
    d.cidade = empresa.CIDADE;
    d.ano = ano();
    d.apresentacao = RadioGroup6->itemIndex() + 1;
    d.estoqueInicial = edtEstoquei->amount();
    d.estoqueFinal = edtEstoquef->amount();
    d.comprasEstado = m_figuras.comprasEstado;
    d.comprasOutros = m_figuras.comprasOutros;
    d.vendasEstado = m_figuras.vendasEstado;
    d.vendasOutros = m_figuras.vendasOutros;
    const QString pasta = pastaDot(kx::sys::programFolder(), d.codEmp, d.ano);
    dir_pdf->setText(pasta);
    try {
        gravaDot(kx::sys::programFolder(), d);
    } catch (const kx::xml::ErroXml &e) {
        dialogs().message(MessageKind::Error, e.mensagem());
        return;
    }
    dialogs().message(MessageKind::Information, QStringLiteral("XML ") + nomeDot(d.ano, d.razaoSocial) +
                                                    QStringLiteral(" gerada com sucesso na pasta ") + pasta);
}

namespace kx::fiscal {

void registraFaturamentoAnual()
{
    kx::ui::ModuleRegistry::registra(
        QStringLiteral("TRF_FATANO"), [](QWidget *parent, int tag, const QVariantMap &valores) {
            if (tag == 1) {
                ProtocoloFaturamento(*DM).imprime(valores.value(QStringLiteral("CodEmpServico")).toInt(),
                                                  valores.value(QStringLiteral("PeriodoIni")).toDate(),
                                                  valores.value(QStringLiteral("PeriodoFim")).toDate());
                return;
            }
            kx::ui::abreFormulario<TRF_FATANO>(parent, tag, valores);
        });
}

} // namespace kx::fiscal
