#include "taxes/RU_SEFIP.h"

#include "common/KordexIni.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/LinhaAtual.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace kx::taxes::sefip;
using kx::ui::dialogs;
using kx::ui::MessageKind;

const QString ProgramaSefip = QStringLiteral("sefip.exe");
const QString MsgSemProgramaSefip =
    QStringLiteral("Não Existe o Programa SEFIP instalado neste Computador,\r\nInstale e Retorne");

using kx::taxes::temLinha;

namespace {

kx::ui::MaskedEdit *dataEdit(QWidget *pai, const char *nome)
{
    auto *e = new kx::ui::MaskedEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    return e;
}

kx::ui::RadioGroup *grupoSefip(QWidget *pai, const char *nome, const QString &titulo, const QStringList &itens,
                          int colunas = 1)
{
    auto *g = new kx::ui::RadioGroup(titulo, itens, pai);
    g->setObjectName(QLatin1String(nome));
    g->setColumns(colunas);
    g->setItemIndex(0);
    return g;
}

QTableWidget *lista(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(QLatin1String(nome));
    t->setHorizontalHeaderLabels(titulos);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// A row whose first cell carries the mark.
void linhaMarcavel(QTableWidget *t, const QStringList &celulas)
{
    const int r = t->rowCount();
    t->insertRow(r);
    for (int c = 0; c < celulas.size(); ++c) {
        auto *item = new QTableWidgetItem(celulas.at(c));
        if (c == 0) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        t->setItem(r, c, item);
    }
}

QSet<QString> marcados(const QTableWidget *t)
{
    QSet<QString> s;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->checkState() == Qt::Checked)
            s.insert(t->item(r, 0)->text());
    return s;
}

QString corrente(const QTableWidget *t)
{
    return t->currentRow() >= 0 ? t->item(t->currentRow(), 0)->text() : QString();
}

} // namespace

TRF_Sefip::TRF_Sefip(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("RF_Sefip"));
    setWindowTitle(QStringLiteral("SEFIP - FGTS"));
    IBQuery1 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery1"), this);
    m_geracao = std::make_unique<GeracaoSefip>(DM->DB_Main, DM->Tran_Main);
    // The folder the generation wrote to: a blank typed around it is none of its name.
    m_geracao->jogaMemos = [this](const QString &marca) { consolidacao.jogaMemos(marca, edt_vdir->text().trimmed()); };
    m_geracao->geraRE = [this](int) {
        QList<EmpresaDaGeracao> empresas;
        for (const kx::taxes::sefip::Empresa &e : m_geracao->empresas())
            empresas.push_back({e.codEmp, e.razaoSocial});
        const Fechamento f =
            consolidacao.geraRE(edt_vdir->text().trimmed(), Destino(RadioGroup1->itemIndex()), kx::sys::programFolder(),
                                empresas, Periodo::de(cp->text()));
        dialogs().message(f.falhou ? MessageKind::Warning : MessageKind::Information, f.mensagem);
    };
    m_geracao->progresso = [this](const QString &barra, int posicao) {
        QProgressBar *b = barra == QLatin1String("Empresa") ? GaugeEmpresa
                          : barra == QLatin1String("Tomador") ? GaugeTomador
                                                              : GaugeEmpregado;
        b->setValue(posicao);
    };
    montaTela();
}

TRF_Sefip::~TRF_Sefip()
{
    if (DM) {
        DM->TS_CRFgts->close();
    }
}

void TRF_Sefip::montaTela()
{
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(
        QStringLiteral("SEFIP  -  Sistema Empresa de Recolhimento do FGTS e Informações à Previdência Social"), this);
    titulo->setObjectName(QStringLiteral("Panel2"));
    titulo->setAlignment(Qt::AlignCenter);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    layout->addWidget(titulo);

    auto *corpo = new QHBoxLayout;
    layout->addLayout(corpo, 1);

    // Left: FGTS code, options and period.
    auto *esquerda = new QVBoxLayout;
    DBGrid1 = new kx::ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setDataset(DM->TS_CRFgts);
    DBGrid1->setColumns({{QStringLiteral("COD_RFGTS"), QStringLiteral("Código")},
                         {QStringLiteral("DESCRICAO"),
                          QStringLiteral("Descrição   -   Clique no código de FGTS abaixo para exibir as empresas "
                                         "relacionadas")}});
    DBGrid1->setMaximumHeight(110);
    esquerda->addWidget(DBGrid1);
    RadioGroup9 = grupoSefip(this, "RadioGroup9", QStringLiteral(" Modalidade FGTS "),
                        {QStringLiteral("Branco - Recolhimento ao FGTS e Declaração à Previdência"),
                         QStringLiteral("1 - Declaração ao FGTS e à Previdência"),
                         QStringLiteral("9 - Confirmação de informações anteriores - Rec/Decl FGTS e à Previdência")});
    esquerda->addWidget(RadioGroup9);
    auto *opcoesLinha = new QHBoxLayout;
    RadioGroup2 = grupoSefip(this, "RadioGroup2", QStringLiteral(" Indicador de Envio "),
                        {QStringLiteral("&Responsável"), QStringLiteral("&Estabelecimento")});
    opcoesLinha->addWidget(RadioGroup2);
    RadioGroup3 = grupoSefip(this, "RadioGroup3", QStringLiteral(" FGTS no prazo ? "),
                        {QStringLiteral("&Sim"), QStringLiteral("&Não")});
    opcoesLinha->addWidget(RadioGroup3);
    RadioGroup4 = grupoSefip(this, "RadioGroup4", QStringLiteral(" INSS no prazo ? "),
                        {QStringLiteral("&Sim"), QStringLiteral("&Não")});
    opcoesLinha->addWidget(RadioGroup4);
    esquerda->addLayout(opcoesLinha);
    auto *datasLinha = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("Data pagamento FGTS"), this);
    edtDataFGTS = dataEdit(this, "edtDataFGTS");
    Label3 = new QLabel(QStringLiteral("Data pagamento do INSS"), this);
    edtDataINSS = dataEdit(this, "edtDataINSS");
    datasLinha->addWidget(Label2);
    datasLinha->addWidget(edtDataFGTS);
    datasLinha->addWidget(Label3);
    datasLinha->addWidget(edtDataINSS);
    datasLinha->addStretch();
    esquerda->addLayout(datasLinha);
    auto *periodoLinha = new QHBoxLayout;
    periodoLinha->addWidget(new QLabel(QStringLiteral("Período - Mês e Ano : "), this));
    cp = new kx::ui::MaskedEdit(this);
    cp->setObjectName(QStringLiteral("cp"));
    cp->setEditMask(QStringLiteral("99/9999;1;_"));
    cp->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00000")) + 12);
    periodoLinha->addWidget(cp);
    periodoLinha->addStretch();
    esquerda->addLayout(periodoLinha);
    RadioGroup8 = grupoSefip(this, "RadioGroup8", QStringLiteral(" SEFIP - MÊS 12 "),
                        {QStringLiteral("Normal com 13° Salário"), QStringLiteral("Normal sem 13° Salário"),
                         QStringLiteral("Normal    - Só 13° Salário (FGTS)"),
                         QStringLiteral("Comp 13 - Só 13° Salário (INSS)")},
                        2);
    esquerda->addWidget(RadioGroup8);
    auto *tomadorLinha = new QHBoxLayout;
    RadioGroup5 = grupoSefip(this, "RadioGroup5", QStringLiteral("Tomador"), {QStringLiteral("Todos"), QStringLiteral("Indiv.")}, 2);
    RadioGroup7 = grupoSefip(this, "RadioGroup7", QStringLiteral("CNPJ/CEI ? "),
                        {QStringLiteral("Todos (150/155)"), QStringLiteral("150"), QStringLiteral("155")}, 3);
    tomadorLinha->addWidget(RadioGroup5);
    tomadorLinha->addWidget(RadioGroup7);
    esquerda->addLayout(tomadorLinha);
    RadioGroup1 = grupoSefip(this, "RadioGroup1", QStringLiteral("Destino de gravação"),
                        {QStringLiteral("L (local) "), QStringLiteral("S (Servidor)"), QStringLiteral("N |(Não gravar)")},
                        3);
    esquerda->addWidget(RadioGroup1);
    auto *pastaLinha = new QHBoxLayout;
    pastaLinha->addWidget(new QLabel(QStringLiteral("Unidade de Gravação:"), this));
    edt_vdir = new QLineEdit(this);
    edt_vdir->setObjectName(QStringLiteral("edt_vdir"));
    pastaLinha->addWidget(edt_vdir, 1);
    esquerda->addLayout(pastaLinha);
    auto *nota = new QLabel(QStringLiteral(" Para gerar mais de uma empresa, selecione as empresas e clique em Gerar "
                                           "Sefip\r\n Empresa sem movimento não pode ser gerada. Movimento tem que ser "
                                           "feito por Entrada de Dados diretamente na SEFIP."),
                            this);
    nota->setObjectName(QStringLiteral("Label10"));
    nota->setWordWrap(true);
    esquerda->addWidget(nota);
    esquerda->addStretch();
    corpo->addLayout(esquerda, 1);

    // Right: companies, employees, service takers and compensation.
    auto *direita = new QVBoxLayout;
    auto *pesquisa = new QGroupBox(
        QStringLiteral(" Pesquisa - Digite Código Empresa ou qualquer parte da Razão Social e tecle ENTER "), this);
    pesquisa->setObjectName(QStringLiteral("GroupBox3"));
    auto *lp = new QHBoxLayout(pesquisa);
    edtPesEmp = new QLineEdit(pesquisa);
    edtPesEmp->setObjectName(QStringLiteral("edtPesEmp"));
    lp->addWidget(edtPesEmp);
    direita->addWidget(pesquisa);
    DBGrid2 = new kx::ui::DataGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setMultiSelect(true);
    DBGrid2->setDataset(IBQuery1);
    DBGrid2->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Código")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")},
                         {QStringLiteral("CPF_CNPJ"), QStringLiteral("CNPJ")}});
    direita->addWidget(DBGrid2, 2);
    auto *marcar = new QLabel(QStringLiteral("Clique com o botão direito para MARCAR ou DESMARCAR todos os registros"), this);
    marcar->setObjectName(QStringLiteral("Label1"));
    direita->addWidget(marcar);
    cbEmpregado = new QCheckBox(QStringLiteral("Gera empregado(s) Selecionado(s) ?"), this);
    cbEmpregado->setObjectName(QStringLiteral("cbEmpregado"));
    direita->addWidget(cbEmpregado);
    auto *listas = new QHBoxLayout;
    GroupBox2 = new QGroupBox(QStringLiteral(" Lista de Empregados para SEFIP "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *l2 = new QVBoxLayout(GroupBox2);
    DBGrid4 = lista(GroupBox2, "DBGrid4",
                    {QStringLiteral("MAT"), QStringLiteral("EMPREGADO"), QStringLiteral("CARGO"), QStringLiteral("PIS")});
    l2->addWidget(DBGrid4);
    GroupBox2->setVisible(false);
    listas->addWidget(GroupBox2, 1);
    GroupBox1 = new QGroupBox(QStringLiteral("Tomadores (Clique para Calcular Individual)"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *l1 = new QVBoxLayout(GroupBox1);
    DBGrid3 = lista(GroupBox1, "DBGrid3", {QStringLiteral("Código Tomador"), QStringLiteral("Razão Social Tomador")});
    l1->addWidget(DBGrid3);
    GroupBox1->setVisible(false);
    listas->addWidget(GroupBox1, 1);
    direita->addLayout(listas, 1);
    auto *comp = new QGroupBox(QStringLiteral("Compensação Salário Maternidade/Salário Famila (Últimos 12 meses)"), this);
    comp->setObjectName(QStringLiteral("GroupBox5"));
    auto *l5 = new QVBoxLayout(comp);
    DBGrid5 = new kx::ui::DataGrid(comp);
    DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
    DBGrid5->setDataset(DM->OD_Acm.DataSet);
    DBGrid5->setEditable(true);
    DBGrid5->setColumns({{QStringLiteral("DATAA"), QStringLiteral("Mês/Ano")},
                         {QStringLiteral("GRPS"), QStringLiteral("SEG+EMP")},
                         {QStringLiteral("SALMAT"), QStringLiteral("DED(sm+sf)")},
                         {QStringLiteral("GPSA"), QStringLiteral("INSS Rec.")},
                         {QStringLiteral("GPS_COMP"), QStringLiteral("Saldo Comp.")}});
    l5->addWidget(DBGrid5);
    auto *aviso = new QLabel(QStringLiteral("Atenção: P/ Gerar Compensação é necessário Calcular GPS primeiro"), comp);
    aviso->setObjectName(QStringLiteral("Label7"));
    l5->addWidget(aviso);
    direita->addWidget(comp, 2);
    corpo->addLayout(direita, 1);

    // Bottom: progress and buttons.
    auto *base = new QHBoxLayout;
    auto *barras = new QGridLayout;
    const auto barra = [&](int linha, const QString &texto, const char *nome, QLabel **rotulo) {
        auto *r = new QLabel(texto, this);
        barras->addWidget(r, linha, 0);
        auto *b = new QProgressBar(this);
        b->setObjectName(QLatin1String(nome));
        b->setRange(0, 100);
        b->setValue(0);
        barras->addWidget(b, linha, 1);
        if (rotulo)
            *rotulo = r;
        return b;
    };
    GaugeTomador = barra(0, QStringLiteral("Tomador"), "GaugeTomador", &LabelTomador);
    GaugeEmpregado = barra(1, QStringLiteral("Empregado"), "GaugeEmpregado", nullptr);
    GaugeEmpresa = barra(2, QStringLiteral("Empresa"), "GaugeEmpresa", nullptr);
    base->addLayout(barras, 2);
    auto *obs = new QLabel(QStringLiteral("Obs: Comp.13 envia em Janeiro \r\nde cada ano separado do normal"), this);
    obs->setObjectName(QStringLiteral("Memo1"));
    base->addWidget(obs);
    Label31 = new QLabel(QStringLiteral("<a href=\"fap\">Consultar FAP</a>"), this);
    Label31->setObjectName(QStringLiteral("Label31"));
    base->addWidget(Label31);
    BitBtn1 = new QPushButton(QStringLiteral("&Gerar Sefip"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Acessar SEFIP"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    base->addWidget(BitBtn1);
    base->addWidget(BitBtn2);
    base->addWidget(BtSair);
    layout->addLayout(base);
    setCloseButton(BtSair);

    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn1, &QPushButton::clicked, this, &TRF_Sefip::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TRF_Sefip::BitBtn2Click);
    connect(Label31, &QLabel::linkActivated, this, &TRF_Sefip::Label31Click);
    connect(cp, &QLineEdit::textChanged, this, [this](const QString &t) { RadioGroup8->setVisible(mostraMes12(t)); });
    connect(cp, &QLineEdit::editingFinished, this, &TRF_Sefip::cpExit);
    connect(edtPesEmp, &QLineEdit::textChanged, this, &TRF_Sefip::Pesquisa);
    connect(edt_vdir, &QLineEdit::editingFinished, this,
            [this] { kx::KordexIni().setSefipRecordingFolder(edt_vdir->text()); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_posicionando)
            return;
        cbEmpregado->setChecked(false);
        GroupBox2->setVisible(false);
        AbreEmpresa();
    });
    connect(DBGrid2, &QAbstractItemView::clicked, this, &TRF_Sefip::DBGrid2CellClick);
    DBGrid2->setRightClickMarksAll(true);
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TRF_Sefip::DBGrid2ChangeSelection);
    // The service takers follow the employee the list stands on.
    connect(DBGrid4, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior) {
        if (linha != anterior)
            abreTomador();
    });
    connect(DBGrid4, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == 0 && item->row() == DBGrid4->currentRow())
            abreTomador();
    });
    connect(cbEmpregado, &QCheckBox::clicked, this, &TRF_Sefip::cbEmpregadoClick);
    connect(RadioGroup2, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup3->setFocus(); });
    connect(RadioGroup3, &kx::ui::RadioGroup::itemClicked, this, [this](int i) {
        Label2->setVisible(i == 1);
        edtDataFGTS->setVisible(i == 1);
        if (i == 1) {
            edtDataFGTS->setText(kx::clock::today().toString(QStringLiteral("dd/MM/yyyy")));
            edtDataFGTS->setFocus();
        } else {
            RadioGroup4->setFocus();
        }
    });
    connect(RadioGroup4, &kx::ui::RadioGroup::itemClicked, this, &TRF_Sefip::RadioGroup4Click);
    connect(RadioGroup9, &kx::ui::RadioGroup::itemClicked, this, &TRF_Sefip::RadioGroup4Click);
    connect(RadioGroup5, &kx::ui::RadioGroup::itemClicked, this,
            [this](int i) { GroupBox1->setVisible(i == 1); });
}

void TRF_Sefip::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TRF_Sefip::closeEvent(QCloseEvent *event)
{
    DM->TS_Cat->close();
    DM->TS_CRFgts->close();
    kx::ui::Form::closeEvent(event);
}

void TRF_Sefip::RadioGroup4Click()
{
    const bool foraDoPrazo = RadioGroup4->itemIndex() == 1;
    Label3->setVisible(foraDoPrazo);
    edtDataINSS->setVisible(foraDoPrazo);
    if (foraDoPrazo) {
        edtDataINSS->setText(kx::clock::today().toString(QStringLiteral("dd/MM/yyyy")));
        edtDataINSS->setFocus();
    } else {
        BitBtn1->setFocus();
    }
    ModoEmpregados = cbEmpregado->isChecked() ? QStringLiteral("I") : QStringLiteral("T");
    GroupBox2->setVisible(cbEmpregado->isChecked());
}

void TRF_Sefip::FormShow()
{
    edt_vdir->setText(kx::KordexIni().sefipRecordingFolder());
    cp->setText(periodoPadrao(kx::clock::today()));
    RadioGroup8->setVisible(mostraMes12(cp->text()));
    Label2->setVisible(false);
    edtDataFGTS->setVisible(false);
    Label3->setVisible(false);
    edtDataINSS->setVisible(false);
    mostraTomadores(false);
    m_posicionando = true;
    kx::data::reabre(DM->TS_CRFgts, {QStringLiteral("select * from T_CRFGTS\nWhere cod_rfgts in (Select DISTINCT "
                                                    "CODREC from O_empresa)\nORDER BY cod_rfgts"),
                                     {}});
    kx::data::reabre(DM->OS_Variavel, {QStringLiteral("select * from O_Variavel"), {}});
    kx::data::reabre(DM->PS_Ptrd, {QStringLiteral("select * from P_PTRD\nORDER BY codch"), {}});
    kx::data::reabre(DM->TS_Cat, {QStringLiteral("select * from T_Cat\nORDER BY cod_cat"), {}});
    kx::data::reabre(DM->TS_Fpas, {QStringLiteral("select * from T_Fpas\nORDER BY cod_fpas"), {}});
    kx::data::reabre(DM->TS_Caf, {QStringLiteral("select * from T_Caf\nORDER BY cod_caf"), {}});
    DM->TS_CRFgts->first();
    m_posicionando = false;
    ModoEmpregados = QStringLiteral("T");
    datas = DatasPeriodo::de(cp->text());
    AbreEmpresa();
}

void TRF_Sefip::listaEmpresas(const QString &pesquisa)
{
    const QString codRec = temLinha(DM->TS_CRFgts) ? DM->TS_CRFgts->value(QStringLiteral("COD_RFGTS")).toString() : QString();
    const int ordem = temLinha(DM->OS_Variavel) ? DM->OS_Variavel->value(QStringLiteral("ORDEM_EMPRESA")).toInt() : 0;
    kx::data::reabre(IBQuery1, consultaEmpresas(codRec, pesquisa, ordem));
    IBQuery1->first();
}

void TRF_Sefip::AbreEmpresa()
{
    listaEmpresas(QString());
}

void TRF_Sefip::Pesquisa()
{
    listaEmpresas(edtPesEmp->text());
    if (!IBQuery1->isEmpty())
        mostraTomadores(!m_tomadores.isEmpty());
}

void TRF_Sefip::mostraTomadores(bool temLinhas)
{
    RadioGroup5->setVisible(temLinhas);
    RadioGroup7->setVisible(temLinhas);
    LabelTomador->setVisible(temLinhas);
    GaugeTomador->setVisible(temLinhas);
    GroupBox1->setVisible(temLinhas && RadioGroup5->itemIndex() == 1);
}

int TRF_Sefip::empresaCorrente() const
{
    return temLinha(IBQuery1) ? IBQuery1->value(QStringLiteral("COD_EMP")).toInt() : 0;
}

void TRF_Sefip::abreTomador()
{
    DBGrid3->setRowCount(0);
    m_tomadores.clear();
    if (empresaCorrente() == 0)
        return;
    m_tomadores = m_geracao->abreTomador(empresaCorrente(), opcoes());
    for (const Tomador &t : m_tomadores)
        linhaMarcavel(DBGrid3, {t.codTomador, t.razaoSocial});
    mostraTomadores(!m_tomadores.isEmpty());
}

void TRF_Sefip::cpExit()
{
    datas = DatasPeriodo::de(cp->text());
    if (!datas.valido())
        return;
    DBGrid2CellClick();
}

void TRF_Sefip::DBGrid2CellClick()
{
    empresaEscolhida(true);
}

void TRF_Sefip::DBGrid2ChangeSelection()
{
    const int linha = DBGrid2->currentIndex().row();
    empresaEscolhida(linha >= 0 && DBGrid2->isMarked(linha));
}

void TRF_Sefip::empresaEscolhida(bool compensacao)
{
    datas = DatasPeriodo::de(cp->text());
    if (!datas.valido() || !temLinha(IBQuery1))
        return;
    if (compensacao) {
        kx::data::reabre(DM->OS_Acm, consultaAcmMes(empresaCorrente(), datas));
        DM->OS_Acm->first();
        for (; !DM->OS_Acm->eof(); DM->OS_Acm->next())
            if (DM->OS_Acm->value(QStringLiteral("DATAA")).toDate() == datas.dataFim)
                break;
        if (DM->OS_Acm->eof())
            DM->OS_Acm->first();
    }
    const QString codRec = IBQuery1->value(QStringLiteral("CODREC")).toString();
    m_posicionando = true;
    DM->TS_CRFgts->locate(QStringLiteral("COD_RFGTS"), codRec);
    m_posicionando = false;
    abreTomador();
}

void TRF_Sefip::cbEmpregadoClick()
{
    if (!cbEmpregado->isChecked()) {
        ModoEmpregados = QStringLiteral("T");
        GroupBox2->setVisible(false);
        return;
    }
    const int linha = DBGrid2->currentIndex().row();
    if (!temLinha(IBQuery1) || linha < 0 || !DBGrid2->isMarked(linha)) {
        dialogs().message(MessageKind::Error, QStringLiteral("Nenhuma empresa foi escolhida! Marque a empresa e retorne."));
        cbEmpregado->setChecked(false);
        DBGrid2->setFocus();
        return;
    }
    GroupBox2->setTitle(QStringLiteral(" Lista de Empregados para SEFIP - ")
                        + IBQuery1->value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed() + QLatin1Char(' '));
    ModoEmpregados = QStringLiteral("I");
    DBGrid4->setRowCount(0);
    for (const Trabalhador &w : m_geracao->abreFolha(empresaCorrente(), 1, QString(), opcoes()))
        linhaMarcavel(DBGrid4, {w.mat, w.empregado, w.cargo, w.pis});
    GroupBox2->setVisible(true);
}

OpcoesGeracao TRF_Sefip::opcoes()
{
    OpcoesGeracao o;
    o.cp = cp->text();
    o.modalidade = RadioGroup9->itemIndex();
    o.responsavel = RadioGroup2->itemIndex() == 0;
    o.fgtsNoPrazo = RadioGroup3->itemIndex() != 1;
    o.dataFgts = QDate::fromString(edtDataFGTS->text(), QStringLiteral("dd/MM/yyyy"));
    o.inssNoPrazo = RadioGroup4->itemIndex() != 1;
    o.dataInss = QDate::fromString(edtDataINSS->text(), QStringLiteral("dd/MM/yyyy"));
    o.mes12 = Mes12(std::max(0, RadioGroup8->itemIndex()));
    o.tomadorIndividual = RadioGroup5->itemIndex() == 1;
    o.cnpjCei = std::max(0, RadioGroup7->itemIndex());
    o.cbEmpregado = ModoEmpregados == QLatin1String("I");
    o.empregadosMarcados = marcados(DBGrid4);
    o.empregadoCorrente = corrente(DBGrid4);
    o.tomadoresMarcados = marcados(DBGrid3);
    o.tomadorCorrente = corrente(DBGrid3);
    o.codRecolhimento =
        temLinha(DM->TS_CRFgts) ? DM->TS_CRFgts->value(QStringLiteral("COD_RFGTS")).toString() : QString();
    if (temLinha(IBQuery1)) {
        const int linha = DBGrid2->currentIndex().row();
        o.empresaCorrenteMarcada = linha >= 0 && DBGrid2->isMarked(linha);
        DBGrid2->forEachMarked([&o](Dataset &d) { o.empresasMarcadas << d.value(QStringLiteral("COD_EMP")).toInt(); });
    } else {
        o.empresaCorrenteMarcada = false;
    }
    o.unidade = edt_vdir->text().trimmed();
    return o;
}

void TRF_Sefip::BitBtn1Click()
{
    if (edt_vdir->text().trimmed().isEmpty()) {
        dialogs().message(MessageKind::Error, QStringLiteral("Informe a pasta da unidade de gravação."));
        edt_vdir->setFocus();
        return;
    }
    consolidacao.limpa();
    try {
        m_geracao->executa(opcoes());
    } catch (const EInOutError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
    }
    DBGrid2->clearMarks();
    GaugeEmpresa->setValue(0);
}

void TRF_Sefip::BitBtn2Click()
{
    // Only the configured program: a whole-disk search could run whatever copy it met first.
    const QString programa = kx::sys::ProgramLocator(kx::KordexIni().programFolders()).find(ProgramaSefip);
    if (programa.isEmpty()) {
        dialogs().message(MessageKind::Error, MsgSemProgramaSefip);
        return;
    }
    kx::sys::runAndWait(programa);
}

void TRF_Sefip::Label31Click()
{
    kx::sys::openDocument(kx::KordexIni().fapAddress());
}

namespace kx::taxes {

void registraSefip()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_Sefip"), &kx::ui::abreFormulario<TRF_Sefip>);
}

} // namespace kx::taxes
