#include "office/RU_RECIBO.h"

#include "common/DocumentValidation.h"
#include "common/KordexIni.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "payroll/TributosFolha.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPrintJob.h"
#include "platform/print/TextReportOutput.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Clock.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kx::office {

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace {

QString campo(Dataset *ds, const char *coluna)
{
    if (!ds || !ds->isOpen() || !ds->hasCurrentRow())
        return QString();
    const Field *f = ds->findField(QLatin1String(coluna));
    return f ? f->value().toString().trimmed() : QString();
}

QVariant valor(Dataset *ds, const char *coluna)
{
    if (!ds || !ds->isOpen() || !ds->hasCurrentRow())
        return QVariant();
    const Field *f = ds->findField(QLatin1String(coluna));
    return f ? f->value() : QVariant();
}

QString semAcento(Dataset *ds, const char *coluna)
{
    return TiraAcentos(campo(ds, coluna)).trimmed();
}

QString juntaPartes(const QList<QPair<QString, QString>> &partes)
{
    QString s;
    for (const auto &[separador, texto] : partes) {
        if (texto.isEmpty())
            continue;
        if (!s.isEmpty())
            s += separador;
        s += texto;
    }
    return s;
}

Money dinheiro(const kx::ui::CurrencyEdit *e)
{
    return Money::of(e->amount());
}

kx::ui::CurrencyEdit *moeda(QWidget *pai, const char *nome)
{
    auto *e = nomeado(new kx::ui::CurrencyEdit(pai), nome);
    e->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
    return e;
}

} // namespace

QString linhaEndereco(Dataset *ds)
{
    return semAcento(ds, "ENDERECO") + QStringLiteral(", ") + semAcento(ds, "NUMERO") + QLatin1Char(' ')
           + semAcento(ds, "COMPLEMENTO") + QStringLiteral(", ") + semAcento(ds, "BAIRRO") + QStringLiteral(", ")
           + semAcento(ds, "CIDADE") + QStringLiteral(", ") + semAcento(ds, "ESTADO");
}

QStringList linhasEmitenteA4(Dataset *ds)
{
    return {juntaPartes({{QString(), campo(ds, "ENDERECO")},
                         {QStringLiteral(", "), campo(ds, "NUMERO")},
                         {QStringLiteral(" - "), campo(ds, "COMPLEMENTO")}}),
            juntaPartes({{QString(), campo(ds, "BAIRRO")},
                         {QStringLiteral(" - "), campo(ds, "CIDADE")},
                         {QStringLiteral(" - "), campo(ds, "ESTADO")}})};
}

Timbre timbreDoEscritorio(Dataset *v)
{
    Timbre t;
    t.escritorio = campo(v, "RAZAO_SOCIAL");
    t.contador = campo(v, "CONTADOR");
    t.contato = juntaPartes({{QString(), campo(v, "TELEFONES").isEmpty() ? QString()
                                                                          : QStringLiteral("Fone: ") + campo(v, "TELEFONES")},
                             {QStringLiteral(" - "), campo(v, "EMAIL").isEmpty() ? QString()
                                                                                  : QStringLiteral("E-mail: ") + campo(v, "EMAIL")}});
    const QStringList linhas = linhasEmitenteA4(v);
    t.rua = linhas.at(0);
    t.bairro = linhas.at(1);
    t.registro = juntaPartes({{QString(), QStringLiteral("CRC")},
                              {QStringLiteral("-"), campo(v, "ESTADO_CRC")},
                              {QStringLiteral(" "), campo(v, "NUM_CRC")}});
    t.cidade = campo(v, "CIDADE");
    t.estado = campo(v, "ESTADO");
    return t;
}

int proximoReciboA4(TDM &dm)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select max(NUM_RECIBO) from O_VARIAVEL"));
    q.open();
    return q.eof() ? 0 : q.value(0).toInt();
}

void reciboA4Emitido(TDM &dm, int numero)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("update O_VARIAVEL set NUM_RECIBO = :n where NUM_RECIBO is null or NUM_RECIBO < :n"));
    q.setParam(QStringLiteral("n"), numero + 1);
    q.exec();
    dm.Tran_Main->commitRetaining();
}

TRF_RECIBO::TRF_RECIBO(QWidget *parent)
    : kx::ui::Form(parent)
    , m_calculo(*DM)
{
    setObjectName(QStringLiteral("RF_RECIBO"));
    setWindowTitle(QStringLiteral("RECIBO"));
    monta();
    setCloseButton(BitBtn6);
}

TRF_RECIBO::~TRF_RECIBO() = default;

void TRF_RECIBO::monta()
{
    auto *raiz = new QHBoxLayout(this);
    auto *esquerda = new QVBoxLayout;
    raiz->addLayout(esquerda, 1);

    PageControl1 = nomeado(new QTabWidget(this), "PageControl1");
    TabHono = nomeado(new QWidget, "TabHono");
    TabProl = nomeado(new QWidget, "TabProl");
    TabRpa = nomeado(new QWidget, "TabRpa");
    TabAvul = nomeado(new QWidget, "TabAvul");
    TabFec = nomeado(new QWidget, "TabFec");
    PageControl1->addTab(TabHono, QStringLiteral("Honorário"));
    PageControl1->addTab(TabProl, QStringLiteral("Pro-Labore"));
    PageControl1->addTab(TabRpa, QStringLiteral("RPA / Frete"));
    PageControl1->addTab(TabAvul, QStringLiteral("Avulso"));
    PageControl1->addTab(TabFec, QStringLiteral("Fechar"));
    // the pro-labore page is off in this form; its tab can't be chosen
    PageControl1->setTabEnabled(1, false);
    PageControl1->setMaximumHeight(30);
    esquerda->addWidget(PageControl1);

    GroupBox8 = nomeado(new QGroupBox(QStringLiteral("Escolha o Emitente"), this), "GroupBox8");
    auto *g8 = new QVBoxLayout(GroupBox8);
    DBGrid1 = nomeado(new kx::ui::DataGrid(GroupBox8), "DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setDataset(DM->OS_Empresas);
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cod.")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razao Social")}});
    g8->addWidget(DBGrid1);
    esquerda->addWidget(GroupBox8, 1);

    GroupBox12 = nomeado(new QGroupBox(QStringLiteral(" Contas a Receber "), this), "GroupBox12");
    montaReceber(GroupBox12);
    esquerda->addWidget(GroupBox12, 1);

    GroupBox2 = nomeado(new QGroupBox(QStringLiteral(" SÓCIOS "), this), "GroupBox2");
    auto *g2 = new QHBoxLayout(GroupBox2);
    DBGrid5 = nomeado(new kx::ui::DataGrid(GroupBox2), "DBGrid5");
    DBGrid5->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid5->setDataset(DM->OS_Socios);
    DBGrid5->setColumns({{QStringLiteral("NOME_SOCIO"), QStringLiteral("Nome Sócio")},
                         {QStringLiteral("CARGO"), QStringLiteral("Cargo")},
                         {QStringLiteral("PERC_CAPITAL"), QStringLiteral("%Capital")}});
    BitBtn5 = nomeado(new QPushButton(QStringLiteral("..."), GroupBox2), "BitBtn5");
    g2->addWidget(DBGrid5, 1);
    g2->addWidget(BitBtn5);
    esquerda->addWidget(GroupBox2, 1);

    GroupBox4 = nomeado(new QGroupBox(QStringLiteral(" Escolha o Favorecido "), this), "GroupBox4");
    auto *g4 = new QHBoxLayout(GroupBox4);
    edtRpa = nomeado(new QLineEdit(GroupBox4), "edtRpa");
    edtRpa->setToolTip(QStringLiteral("Digite Cód.Cliente ou QQ parte do nome e tecle ENTER"));
    edtRpa->setPlaceholderText(edtRpa->toolTip());
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("..."), GroupBox4), "BitBtn2");
    g4->addWidget(edtRpa, 1);
    g4->addWidget(BitBtn2);
    esquerda->addWidget(GroupBox4);

    auto avulso = [this, esquerda](QGroupBox *&box, const char *nomeBox, const QString &titulo, QLineEdit *&edit,
                                  const char *nomeEdit, const QString &dica, QPushButton *&botao, const char *nomeBotao) {
        box = nomeado(new QGroupBox(titulo, this), nomeBox);
        auto *l = new QHBoxLayout(box);
        edit = nomeado(new QLineEdit(box), nomeEdit);
        edit->setToolTip(dica);
        edit->setPlaceholderText(dica);
        botao = nomeado(new QPushButton(QStringLiteral("..."), box), nomeBotao);
        l->addWidget(edit, 1);
        l->addWidget(botao);
        esquerda->addWidget(box);
    };
    avulso(GroupBox3, "GroupBox3", QStringLiteral("Favorecido"), edtAvulsoF, "edtAvulsoF",
           QStringLiteral("Digite Qualquer Parte do Nome do Favorecido:"), BitBtn3, "BitBtn3");
    avulso(GroupBox11, "GroupBox11", QStringLiteral("Emitente"), edtAvulsoE, "edtAvulsoE",
           QStringLiteral("Digite Qualquer Parte do Nome do Emitente:"), BitBtn4, "BitBtn4");

    // the receipt panel
    auto *Panel2 = nomeado(new QWidget(this), "Panel2");
    auto *direita = new QVBoxLayout(Panel2);
    direita->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(Panel2, 1);
    Panel3 = nomeado(new QWidget(Panel2), "Panel3");
    montaA4(Panel3);
    direita->addWidget(Panel3);

    auto *grade = new QGridLayout;
    direita->addLayout(grade);
    int linha = 0;
    auto rotulo = [&](const QString &texto, QWidget *w, int coluna = 0, int vao = 3) {
        grade->addWidget(new QLabel(texto, Panel2), linha, coluna);
        grade->addWidget(w, linha, coluna + 1, 1, vao);
    };
    auto texto = [&](const char *nome) { return nomeado(new QLineEdit(Panel2), nome); };
    edtNomeE = texto("edtNomeE");
    rotulo(QStringLiteral("Emitente - Razão Social :"), edtNomeE);
    ++linha;
    edtInscE = texto("edtInscE");
    edtEnderecoE = texto("edtEnderecoE");
    rotulo(QStringLiteral("CNPJ/CPF/CEI :"), edtInscE, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Endereço:"), Panel2), linha, 2);
    grade->addWidget(edtEnderecoE, linha, 3);
    ++linha;
    edtNomeF = nomeado(new QComboBox(Panel2), "edtNomeF");
    edtNomeF->setEditable(true);
    rotulo(QStringLiteral("Favorecido - Razão Social :"), edtNomeF);
    ++linha;
    edtInscF = nomeado(new QComboBox(Panel2), "edtInscF");
    edtInscF->setEditable(true);
    edtEnderecoF = texto("edtEnderecoF");
    rotulo(QStringLiteral("CNPJ/CPF/CEI :"), edtInscF, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Endereço:"), Panel2), linha, 2);
    grade->addWidget(edtEnderecoF, linha, 3);
    ++linha;
    edtInscINSS = nomeado(new kx::ui::MaskedEdit(Panel2), "edtInscINSS");
    edtInscINSS->setEditMask(QStringLiteral("999.99999.99-9;1;_"));
    edtQDepIR = texto("edtQDepIR");
    rotulo(QStringLiteral("PIS / NIT :"), edtInscINSS, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Quantidade dependentes Imp.Renda :"), Panel2), linha, 2);
    grade->addWidget(edtQDepIR, linha, 3);
    ++linha;
    edtPensao = moeda(Panel2, "edtPensao");
    cp = nomeado(new kx::ui::MaskedEdit(Panel2), "cp");
    cp->setEditMask(QStringLiteral("99/9999;1;_"));
    rotulo(QStringLiteral("Valor da Pensão p/ Ded. IR :"), edtPensao, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Período :"), Panel2), linha, 2);
    grade->addWidget(cp, linha, 3);
    ++linha;
    CheckBox1 = nomeado(new QCheckBox(QStringLiteral("Desconta INSS (11%) ?"), Panel2), "CheckBox1");
    CheckBox2 = nomeado(new QCheckBox(QStringLiteral("Desconta Terceiros p/ FRETE (2,5%) ?"), Panel2), "CheckBox2");
    CheckBox3 = nomeado(new QCheckBox(QStringLiteral("Autorização para outra pessoa receber ?"), Panel2), "CheckBox3");
    grade->addWidget(CheckBox1, linha, 0, 1, 2);
    grade->addWidget(CheckBox2, linha, 2, 1, 2);
    ++linha;
    grade->addWidget(CheckBox3, linha, 0, 1, 2);
    ++linha;
    edtNumeroR = texto("edtNumeroR");
    edtNomeR = texto("edtNomeR");
    rotulo(QStringLiteral("Número:"), edtNumeroR, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Nome do Recibo :"), Panel2), linha, 2);
    grade->addWidget(edtNomeR, linha, 3);
    ++linha;

    auto *linhas = new QGridLayout;
    direita->addLayout(linhas);
    linhas->addWidget(new QLabel(QStringLiteral("RENDIMENTOS"), Panel2), 0, 0, 1, 2);
    linhas->addWidget(new QLabel(QStringLiteral("DESCONTOS"), Panel2), 0, 2, 1, 2);
    for (int i = 0; i < 5; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        edtDRend[i] = nomeado(new QLineEdit(Panel2), QByteArray("edtDRend" + n).constData());
        edtVRend[i] = moeda(Panel2, QByteArray("edtVRend" + n).constData());
        edtDDesc[i] = nomeado(new QLineEdit(Panel2), QByteArray("edtDDesc" + n).constData());
        edtVDesc[i] = moeda(Panel2, QByteArray("edtVDesc" + n).constData());
        linhas->addWidget(edtDRend[i], i + 1, 0);
        linhas->addWidget(edtVRend[i], i + 1, 1);
        linhas->addWidget(edtDDesc[i], i + 1, 2);
        linhas->addWidget(edtVDesc[i], i + 1, 3);
        connect(edtVRend[i], &QLineEdit::editingFinished, this, &TRF_RECIBO::totaisRendimentos);
        connect(edtVDesc[i], &QLineEdit::editingFinished, this, &TRF_RECIBO::totaisDescontos);
    }
    edtVRendT = moeda(Panel2, "edtVRendT");
    edtVDescT = moeda(Panel2, "edtVDescT");
    edtLiquido = moeda(Panel2, "edtLiquido");
    for (auto *t : {edtVRendT, edtVDescT, edtLiquido})
        t->setEnabled(false);
    auto *totais = new QHBoxLayout;
    totais->addWidget(new QLabel(QStringLiteral("Total de Rend. :"), Panel2));
    totais->addWidget(edtVRendT);
    totais->addWidget(new QLabel(QStringLiteral("Total de Desc. :"), Panel2));
    totais->addWidget(edtVDescT);
    totais->addWidget(new QLabel(QStringLiteral("Líquido :"), Panel2));
    totais->addWidget(edtLiquido);
    direita->addLayout(totais);

    auto *finais = new QGridLayout;
    direita->addLayout(finais);
    edtExtenso = texto("edtExtenso");
    edtReferente = texto("edtReferente");
    edtQvias = texto("edtQvias");
    edtQvias->setText(QStringLiteral("2"));
    finais->addWidget(new QLabel(QStringLiteral("Extenso :"), Panel2), 0, 0);
    finais->addWidget(edtExtenso, 0, 1, 1, 3);
    finais->addWidget(new QLabel(QStringLiteral("Referente :"), Panel2), 1, 0);
    finais->addWidget(edtReferente, 1, 1, 1, 3);
    finais->addWidget(new QLabel(QStringLiteral("Só transfere para Folha de Pagamento de se tiver preenchido o N° "
                                                 "Insc. INSS\ne marcar: Desconta INSS (11%) ? "),
                                 Panel2),
                      2, 0, 1, 2);
    finais->addWidget(new QLabel(QStringLiteral("Qtd Vias:"), Panel2), 2, 2);
    finais->addWidget(edtQvias, 2, 3);

    auto *botoes = new QHBoxLayout;
    sbOk = nomeado(new QPushButton(QStringLiteral("Calcular"), Panel2), "sbOk");
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Imprimir / Visualizar"), Panel2), "BitBtn1");
    Button2 = nomeado(new QPushButton(QStringLiteral("Imprimir A4"), Panel2), "Button2");
    BitBtn6 = nomeado(new QPushButton(QStringLiteral("&Fechar"), Panel2), "BitBtn6");
    for (auto *b : {sbOk, BitBtn1, Button2, BitBtn6}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    direita->addLayout(botoes);
    direita->addStretch();

    connect(PageControl1, &QTabWidget::currentChanged, this, &TRF_RECIBO::mostraPagina);
    connect(DBGrid1, &QAbstractItemView::clicked, this, &TRF_RECIBO::DBGrid1CellClick);
    connect(DM->OS_Empresas, &Dataset::currentChanged, this, [this] {
        if (m_mostrado && PageControl1->currentIndex() <= 2)
            Atualiza();
    });
    connect(DBGrid5, &QAbstractItemView::clicked, this, &TRF_RECIBO::AtualizaP);
    connect(BitBtn5, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TfrmEmpresas"), QStringLiteral("Empresas"), this, 1);
    });
    connect(edtRpa, &QLineEdit::editingFinished, this, &TRF_RECIBO::edtRpaExit);
    connect(BitBtn2, &QPushButton::clicked, this, &TRF_RECIBO::BitBtn2Click);
    connect(edtAvulsoF, &QLineEdit::editingFinished, this, &TRF_RECIBO::edtAvulsoFExit);
    connect(edtAvulsoE, &QLineEdit::editingFinished, this, &TRF_RECIBO::edtAvulsoEExit);
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Avulso"), QStringLiteral("Avulsos"), this, 1);
        favorecidoDe(DM->OS_Avulso, "PIS_NIT");
    });
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Avulso"), QStringLiteral("Avulsos"), this, 1);
        emitenteAvulso();
    });
    connect(edtNomeF, QOverload<int>::of(&QComboBox::activated), this, &TRF_RECIBO::edtNomeFExit);
    connect(edtInscINSS, &QLineEdit::editingFinished, this, &TRF_RECIBO::edtInscINSSExit);
    connect(edtPensao, &QLineEdit::editingFinished, this, &TRF_RECIBO::totaisRendimentos);
    connect(cp, &QLineEdit::editingFinished, this, &TRF_RECIBO::cpExit);
    connect(sbOk, &QPushButton::clicked, this, &TRF_RECIBO::sbOkClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TRF_RECIBO::BitBtn1Click);
    connect(Button2, &QPushButton::clicked, this, &TRF_RECIBO::Button2Click);
    connect(BitBtn6, &QPushButton::clicked, this, &QDialog::reject);
}

void TRF_RECIBO::montaReceber(QWidget *pai)
{
    auto *l = new QVBoxLayout(pai);
    PageControl3 = nomeado(new QTabWidget(pai), "PageControl3");
    PageControl3->setTabPosition(QTabWidget::East);
    l->addWidget(PageControl3);
    TabLis_cr = nomeado(new QWidget, "TabLis_cr");
    TabEdi_cr = nomeado(new QWidget, "TabEdi_cr");
    TabBai_cr = nomeado(new QWidget, "TabBai_cr");
    PageControl3->addTab(TabLis_cr, QStringLiteral("Lista"));
    PageControl3->addTab(TabEdi_cr, QStringLiteral("Edição"));
    PageControl3->addTab(TabBai_cr, QStringLiteral("Baixa"));

    auto *lista = new QVBoxLayout(TabLis_cr);
    DBGrid4 = nomeado(new kx::ui::DataGrid(TabLis_cr), "DBGrid4");
    DBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid4->setDataset(DM->XS_CPR);
    DBGrid4->setColumns({{QStringLiteral("VENCIMENTO"), QStringLiteral("Vencimento")},
                         {QStringLiteral("NUM_DOCUMENTO"), QStringLiteral("Doc.")},
                         {QStringLiteral("EMISSAO"), QStringLiteral("Dt.Emissão")},
                         {QStringLiteral("VALOR"), QString()}});
    lista->addWidget(DBGrid4, 1);
    auto *bl = new QHBoxLayout;
    auto botao = [](QWidget *p, const QString &t, const char *n) {
        auto *b = nomeado(new QPushButton(t, p), n);
        b->setAutoDefault(false);
        return b;
    };
    btnInc_cr = botao(TabLis_cr, QStringLiteral("I&ncluir"), "btnInc_cr");
    btnAlt_cr = botao(TabLis_cr, QStringLiteral("A&lterar"), "btnAlt_cr");
    btnExc_cr = botao(TabLis_cr, QStringLiteral("Excl&uir"), "btnExc_cr");
    btnBai_cr = botao(TabLis_cr, QStringLiteral("&Baixa"), "btnBai_cr");
    BitBtn7 = botao(TabLis_cr, QStringLiteral("&Financ."), "BitBtn7");
    for (auto *b : {btnInc_cr, btnAlt_cr, btnExc_cr, btnBai_cr, BitBtn7})
        bl->addWidget(b);
    lista->addLayout(bl);

    auto edita = [](QWidget *p, const char *n, const char *coluna) {
        auto *e = nomeado(new kx::ui::DataEdit(p), n);
        e->bind(DM->XS_CPR, QLatin1String(coluna));
        return e;
    };
    auto *ed = new QGridLayout(TabEdi_cr);
    edtNum = edita(TabEdi_cr, "edtNum", "NUM_DOCUMENTO");
    DBEdit4 = edita(TabEdi_cr, "DBEdit4", "EMISSAO");
    DBEdit5 = edita(TabEdi_cr, "DBEdit5", "VENCIMENTO");
    edtValor = edita(TabEdi_cr, "edtValor", "VALOR");
    const QList<QPair<QString, QWidget *>> campos{{QStringLiteral("Num. Doc. :"), edtNum},
                                                 {QStringLiteral("Emissão :"), DBEdit4},
                                                 {QStringLiteral("Vencimento :"), DBEdit5},
                                                 {QStringLiteral("Valor :"), edtValor}};
    for (int i = 0; i < campos.size(); ++i) {
        ed->addWidget(new QLabel(campos[i].first, TabEdi_cr), i, 0);
        ed->addWidget(campos[i].second, i, 1);
    }
    btnCon_cr = botao(TabEdi_cr, QStringLiteral("&Confirma"), "btnCon_cr");
    btnDes_cr = botao(TabEdi_cr, QStringLiteral("&Desiste"), "btnDes_cr");
    ed->addWidget(btnCon_cr, 4, 0);
    ed->addWidget(btnDes_cr, 4, 1);

    auto *ba = new QGridLayout(TabBai_cr);
    DBEdit10 = edita(TabBai_cr, "DBEdit10", "DATA_PAGAMENTO");
    DBEdit11 = edita(TabBai_cr, "DBEdit11", "VALOR_PAGO");
    DBLookupComboBox15 = nomeado(new kx::ui::DataLookupCombo(TabBai_cr), "DBLookupComboBox15");
    DBLookupComboBox15->setListSource(DM->OS_Especie, QStringLiteral("COD_ESPECIE"), QStringLiteral("DESCRICAO"));
    DBLookupComboBox15->bind(DM->XS_CPR, QStringLiteral("COD_ESPECIE"));
    ba->addWidget(new QLabel(QStringLiteral("Data Pagamento :"), TabBai_cr), 0, 0);
    ba->addWidget(DBEdit10, 0, 1);
    ba->addWidget(new QLabel(QStringLiteral("Valor Pago :"), TabBai_cr), 1, 0);
    ba->addWidget(DBEdit11, 1, 1);
    ba->addWidget(new QLabel(QStringLiteral("Espécie :"), TabBai_cr), 2, 0);
    ba->addWidget(DBLookupComboBox15, 2, 1);
    btnConBai_cr = botao(TabBai_cr, QStringLiteral("&Confirma a Baixa"), "btnConBai_cr");
    btnDesBai_cr = botao(TabBai_cr, QStringLiteral("&Desiste da Baixa"), "btnDesBai_cr");
    ba->addWidget(btnConBai_cr, 3, 0);
    ba->addWidget(btnDesBai_cr, 3, 1);

    connect(btnInc_cr, &QPushButton::clicked, this, &TRF_RECIBO::btnInc_crClick);
    connect(btnAlt_cr, &QPushButton::clicked, this, &TRF_RECIBO::btnAlt_crClick);
    connect(btnExc_cr, &QPushButton::clicked, this, &TRF_RECIBO::btnExc_crClick);
    connect(btnBai_cr, &QPushButton::clicked, this, &TRF_RECIBO::btnBai_crClick);
    connect(BitBtn7, &QPushButton::clicked, this, &TRF_RECIBO::BitBtn7Click);
    for (auto *b : {btnCon_cr, btnConBai_cr})
        connect(b, &QPushButton::clicked, this, &TRF_RECIBO::confirmaReceber);
    for (auto *b : {btnDes_cr, btnDesBai_cr})
        connect(b, &QPushButton::clicked, this, &TRF_RECIBO::desisteReceber);
    estadoReceber(0);
}

void TRF_RECIBO::montaA4(QWidget *pai)
{
    auto *l = new QGridLayout(pai);
    l->setContentsMargins(0, 0, 0, 0);
    MaskEdit1 = nomeado(new kx::ui::MaskedEdit(pai), "MaskEdit1");
    MaskEdit1->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    edtNumRecibo = nomeado(new QLineEdit(pai), "edtNumRecibo");
    Memo2 = nomeado(new QPlainTextEdit(pai), "Memo2");
    Memo2->setMaximumHeight(40);
    l->addWidget(new QLabel(QStringLiteral("Data do Recibo"), pai), 0, 0);
    l->addWidget(MaskEdit1, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Nº Recibo"), pai), 0, 2);
    l->addWidget(edtNumRecibo, 0, 3);
    l->addWidget(new QLabel(QStringLiteral("Observações"), pai), 1, 0);
    l->addWidget(Memo2, 1, 1, 1, 3);
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Emitente... "),
                                                 {QStringLiteral("Avulso"), QStringLiteral("Empresa (listagem ao lado)")},
                                                 pai),
                          "RadioGroup1");
    RadioGroup1->setItemIndex(0);
    l->addWidget(RadioGroup1, 2, 0, 1, 4);

    GroupBox1 = nomeado(new QGroupBox(QStringLiteral(" Dados do Emitente "), pai), "GroupBox1");
    auto *g1 = new QVBoxLayout(GroupBox1);
    DBText1 = nomeado(new QLabel(GroupBox1), "DBText1");
    LabelEnd_Emp = nomeado(new QLabel(GroupBox1), "LabelEnd_Emp");
    LabelBairro = nomeado(new QLabel(GroupBox1), "LabelBairro");
    for (auto *w : {DBText1, LabelEnd_Emp, LabelBairro})
        g1->addWidget(w);
    l->addWidget(GroupBox1, 3, 0, 1, 4);

    GroupBox5 = nomeado(new QGroupBox(QStringLiteral(" Dados do Emitente "), pai), "GroupBox5");
    auto *g5 = new QGridLayout(GroupBox5);
    edtAvulso = nomeado(new QLineEdit(GroupBox5), "edtAvulso");
    edtAvulso->setToolTip(QStringLiteral("Digite o Código do Emitente ou qualquer parte do nome e tecle ENTER"));
    Button1 = nomeado(new QPushButton(QStringLiteral("..."), GroupBox5), "Button1");
    DBLookupComboBox1 = nomeado(new kx::ui::DataLookupCombo(GroupBox5), "DBLookupComboBox1");
    DBLookupComboBox1->setListSource(DM->OS_Avulso, QStringLiteral("COD_AVULSO"), QStringLiteral("RAZAO_SOCIAL"));
    DBText2 = nomeado(new QLabel(GroupBox5), "DBText2");
    LabelEnd_Avulso = nomeado(new QLabel(GroupBox5), "LabelEnd_Avulso");
    LabelBairro_Avulso = nomeado(new QLabel(GroupBox5), "LabelBairro_Avulso");
    g5->addWidget(edtAvulso, 0, 0);
    g5->addWidget(Button1, 0, 1);
    g5->addWidget(DBLookupComboBox1, 1, 0, 1, 2);
    g5->addWidget(DBText2, 2, 0, 1, 2);
    g5->addWidget(LabelEnd_Avulso, 3, 0, 1, 2);
    g5->addWidget(LabelBairro_Avulso, 4, 0, 1, 2);
    l->addWidget(GroupBox5, 4, 0, 1, 4);
    GroupBox1->hide();

    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, &TRF_RECIBO::RadioGroup1Click);
    connect(edtAvulso, &QLineEdit::returnPressed, this, &TRF_RECIBO::edtAvulsoEnter);
    connect(Button1, &QPushButton::clicked, this, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Avulso"), QStringLiteral("Avulsos"), this, 1);
    });
    connect(DBLookupComboBox1, &kx::ui::DataLookupCombo::keyChosen, this, [this](const QVariant &key) {
        if (DM->OS_Avulso->locate(QStringLiteral("COD_AVULSO"), key))
            labelsAvulso();
    });
}

void TRF_RECIBO::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        m_exibindo = true;
        FormShow();
        m_exibindo = false;
    }
}

int TRF_RECIBO::codEmp() const
{
    return valor(DM->OS_Empresas, "COD_EMP").toInt();
}

double TRF_RECIBO::salarioMinimo() const
{
    const double sm = valor(DM->OS_Im, "SM").toDouble();
    return sm > 0 ? sm : 0;
}

void TRF_RECIBO::abreIndices()
{
    if (!periodo)
        return;
    kx::data::reabre(DM->OS_Im, {QStringLiteral("select * from O_IM WHERE mes = :mes AND ano = :ano"),
                                 {{QStringLiteral("mes"), periodo->inicio.month()},
                                  {QStringLiteral("ano"), periodo->inicio.year()}}});
}

void TRF_RECIBO::pedeIndices()
{
    kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("TTF_im"), this);
    abreIndices();
}

void TRF_RECIBO::FormShow()
{
    variante4 = kx::KordexIni().receiptsOnA4();
    kx::data::reabre(DM->OS_Variavel, {QStringLiteral("select * from O_Variavel"), {}});
    edtNumRecibo->setText(QString::number(proximoReciboA4(*DM)));
    BitBtn1->setVisible(!variante4);
    BitBtn1->setEnabled(false);
    Panel3->setVisible(variante4);
    Button2->setVisible(variante4);
    cp->setValue(PeriodoRecibo::competenciaProposta(kx::clock::today()));
    MaskEdit1->setValue(kx::clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    periodo = PeriodoRecibo::de(cp->editText());
    kx::data::reabre(DM->FS_Cliente, {QStringLiteral("select * from F_Cliente where cod_emp = :emp"),
                                      {{QStringLiteral("emp"), codEmp()}}});
    kx::data::reabre(DM->PS_Ptrd, {QStringLiteral("select * from P_PTRD ORDER BY codch"), {}});
    if (periodo)
        kx::payroll::abreTabelasDoMes(*DM, periodo->inicio, periodo->fim);
    abreIndices();
    kx::data::reabre(DM->OS_Avulso, {QStringLiteral("select * from O_Avulso"), {}});
    kx::data::reabre(DM->OS_Especie, {QStringLiteral("select * from O_ESPECIE order by DESCRICAO"), {}});
    for (auto *l : {LabelEnd_Emp, LabelBairro, LabelEnd_Avulso, LabelBairro_Avulso})
        l->clear();
    mostraPagina(0);
    edtVRend[0]->setFocus();
}

void TRF_RECIBO::limpaPagina()
{
    for (QComboBox *c : {edtNomeF, edtInscF}) {
        c->clear();
        c->setEditText(QString());
    }
    for (QLineEdit *e : {edtEnderecoF, edtNomeE, edtInscE, edtEnderecoE, edtQDepIR})
        e->clear();
    edtPensao->setValue(0);
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3})
        c->setChecked(false);
}

void TRF_RECIBO::mostraPagina(int pagina)
{
    if (pagina == 4) {
        reject();
        return;
    }
    if (!m_mostrado)
        return;
    const QSignalBlocker bloqueio(PageControl1);
    PageControl1->setCurrentIndex(pagina);
    limpaPagina();
    GroupBox8->setVisible(pagina != 3);
    GroupBox12->setVisible(pagina == 0);
    GroupBox2->setVisible(pagina == 1);
    GroupBox4->setVisible(pagina == 2);
    GroupBox3->setVisible(pagina == 3);
    GroupBox11->setVisible(pagina == 3);
    const double sm = salarioMinimo();
    const double smpg = valor(DM->OS_Empresas, "SMPG").toDouble();
    const auto referente = [](const char *t) { return QString::fromUtf8(t).leftJustified(75); };
    switch (pagina) {
    case 0:
        edtNomeR->setText(QStringLiteral("RECIBO DE HONORARIOS CONTABEIS"));
        edtReferente->setText(referente("Proveniente de Servicos Contabeis, com descontos exigidos em lei."));
        edtDRend[0]->setText(QStringLiteral("HONORARIO CONTABIL").leftJustified(20));
        edtVRend[0]->setAmount(sm > 0 && smpg > 0 ? (Money::of(sm) * smpg / 100).toDouble() : 0);
        edtInscINSS->setValue(campo(DM->OS_Variavel, "IINSS"));
        CheckBox3->hide();
        Atualiza();
        break;
    case 1:
        edtNomeR->setText(QStringLiteral("RECIBO DE PRO-LABORE"));
        edtReferente->setText(referente("Proveniente de Servicos Prestados, com descontos exigidos em lei."));
        edtDRend[0]->setText(QStringLiteral("PRO-LABORE").leftJustified(20));
        edtVRend[0]->setAmount(sm);
        edtInscINSS->setValue(campo(DM->OS_Variavel, "IINSS"));
        CheckBox3->hide();
        Atualiza();
        break;
    case 2:
        edtNomeR->setText(QStringLiteral("RECIBO DE PAGAMENTO A AUTONOMO - RPA"));
        edtReferente->setText(referente("Proveniente de Servicos Prestados, com descontos exigidos em lei."));
        edtDRend[0]->setText(QStringLiteral("SERVICO PRESTADO").leftJustified(20));
        edtVRend[0]->setAmount(0);
        edtInscINSS->setValue(QString());
        Atualiza();
        edtRpa->setFocus();
        break;
    case 3:
        edtNomeR->setText(QStringLiteral("RECIBO AVULSO"));
        edtReferente->setText(referente("Proveniente de Servicos Prestados."));
        edtAvulsoF->setFocus();
        break;
    }
    totaisRendimentos();
}

void TRF_RECIBO::Atualiza()
{
    const int pagina = PageControl1->currentIndex();
    if (!cp->editText().left(2).trimmed().isEmpty()) {
        abreIndices();
        // Not while the window is being shown: a missing month is asked for
        // once the user works in it.
        if (DM->OS_Im->isEmpty() && !m_exibindo)
            pedeIndices();
    }
    Dataset *emp = DM->OS_Empresas;
    edtNomeE->setText(semAcento(emp, "RAZAO_SOCIAL"));
    edtInscE->setText(campo(emp, "CPF_CNPJ"));
    edtEnderecoE->setText(linhaEndereco(emp));
    if (pagina == 0 || pagina == 2) {
        const double sm = salarioMinimo();
        const double smpg = valor(emp, "SMPG").toDouble();
        edtVRend[0]->setAmount(sm > 0 && smpg > 0 ? (Money::of(sm) * smpg / 100).toDouble() : 0);
        kx::data::reabre(DM->XS_CPR,
                         {QStringLiteral("SELECT X_CPR.*, O_Empresa.cpf_cnpj, O_Empresa.razao_social, O_Empresa.endereco, "
                                         "O_Empresa.numero, O_Empresa.complemento, O_Empresa.bairro, O_Empresa.cidade, "
                                         "O_Empresa.estado, O_Empresa.cep FROM X_CPR\nLEFT OUTER JOIN O_Empresa\n"
                                         "ON X_CPR.cod_cliente = O_Empresa.cod_emp\nWHERE X_CPR.cod_emp = :office\n"
                                         "AND X_CPR.cod_cliente = :emp\nAND data_pagamento IS NULL\nORDER BY vencimento"),
                          {{QStringLiteral("office"), CodEmpEscritorio}, {QStringLiteral("emp"), codEmp()}}});
        kx::data::reabre(DM->XS_CAP, {QStringLiteral("SELECT * FROM X_CAP\nwhere cod_emp = :office\nORDER BY cod_conta"),
                                      {{QStringLiteral("office"), CodEmpEscritorio}}});
        Dataset *v = DM->OS_Variavel;
        favorecido(semAcento(v, "CONTADOR"), campo(v, "CPF_CNPJ_CONTADOR"), linhaEndereco(v), campo(v, "IINSS"),
                   valor(v, "NUM_DEP"), valor(v, "PENSAO"), campo(v, "DESC_INSS") == QLatin1String("S"));
    }
    if (pagina == 1) {
        kx::data::reabre(DM->OS_Socios, {QStringLiteral("SELECT * from O_Socios where cod_emp = :emp"),
                                         {{QStringLiteral("emp"), codEmp()}}});
        AtualizaP();
    }
    edtVRend[0]->setFocus();
}

void TRF_RECIBO::favorecido(const QString &nome, const QString &insc, const QString &endereco, const QString &pis,
                            const QVariant &dependentes, const QVariant &pensao, bool descontaInss)
{
    edtNomeF->clear();
    edtNomeF->addItem(nome);
    edtNomeF->setEditText(nome);
    edtInscF->clear();
    edtInscF->addItem(insc);
    edtInscF->setEditText(insc);
    edtEnderecoF->setText(endereco);
    edtInscINSS->setValue(pis);
    edtQDepIR->setText(dependentes.isNull() ? QString() : dependentes.toString());
    if (pensao.toDouble() > 0)
        edtPensao->setAmount(pensao.toDouble());
    CheckBox1->setChecked(descontaInss);
}

void TRF_RECIBO::AtualizaP()
{
    Dataset *s = DM->OS_Socios;
    favorecido(semAcento(s, "NOME_SOCIO"), campo(s, "CPF"), linhaEndereco(DM->OS_Empresas), campo(s, "INSC_INSS"),
               valor(s, "NUM_DEP"), valor(s, "PENSAO"), campo(s, "DESC_INSS") == QLatin1String("S"));
    edtVRend[0]->setFocus();
}

void TRF_RECIBO::favorecidoDe(Dataset *ds, const char *pis)
{
    favorecido(semAcento(ds, "RAZAO_SOCIAL"), campo(ds, "CPF_CNPJ"), linhaEndereco(ds), campo(ds, pis),
               valor(ds, "NUM_DEP"), valor(ds, "PENSAO"), campo(ds, "DESC_INSS") == QLatin1String("S"));
}

void TRF_RECIBO::edtNomeFExit()
{
    // The accountant chosen from the list on the fee page receives as the
    // office; another page's payee keeps his own document.
    if (PageControl1->currentIndex() != 0)
        return;
    const bool escritorio = edtNomeF->currentIndex() == 0 && edtNomeF->currentText() == edtNomeF->itemText(0);
    edtInscF->setEditText(campo(DM->OS_Variavel, escritorio ? "CPF_CNPJ" : "CPF_CNPJ_CONTADOR"));
}

void TRF_RECIBO::edtRpaExit()
{
    const QString t = edtRpa->text().trimmed();
    if (t.isEmpty()) {
        edtVRend[0]->setFocus();
        return;
    }
    // A code, or part of the name taken literally.
    const kx::data::SqlCondition busca = kx::data::codeOrName(QStringLiteral("cod_Cliente"), QStringLiteral("Razao_social"), t);
    kx::data::ConsultaSql c{QStringLiteral("select * from F_Cliente where cod_emp = :emp\nand ") + busca.sql, busca.params};
    c.params.insert(QStringLiteral("emp"), codEmp());
    kx::data::reabre(DM->FS_Cliente, c);
    if (DM->FS_Cliente->isEmpty())
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    BitBtn2Click();
    edtVRend[0]->setFocus();
}

void TRF_RECIBO::BitBtn2Click()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Cliente"), QStringLiteral("Clientes"), this, 1);
    Dataset *c = DM->FS_Cliente;
    if (!c->isOpen() || !c->hasCurrentRow())
        return;
    favorecidoDe(c, "PIS_NIT");
    const bool frete = campo(c, "DESC_TERC") == QLatin1String("S");
    CheckBox2->setChecked(frete);
    CheckBox3->setVisible(frete);
    CheckBox3->setChecked(frete);
}

bool TRF_RECIBO::procuraAvulso(const QString &texto)
{
    const kx::data::SqlCondition busca =
        kx::data::containsText(QStringLiteral("Razao_social"), QStringLiteral("nome"), texto);
    kx::data::reabre(DM->OS_Avulso, {QStringLiteral("select * from O_Avulso\nWHERE ") + busca.sql, busca.params});
    const bool achou = !DM->OS_Avulso->isEmpty();
    if (!achou)
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    return achou;
}

void TRF_RECIBO::edtAvulsoFExit()
{
    const QString t = edtAvulsoF->text().trimmed();
    if (t.isEmpty())
        return;
    procuraAvulso(t);
    kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Avulso"), QStringLiteral("Avulsos"), this, 1);
    favorecidoDe(DM->OS_Avulso, "PIS_NIT");
}

void TRF_RECIBO::edtAvulsoEExit()
{
    const QString t = edtAvulsoE->text().trimmed();
    if (t.isEmpty())
        return;
    procuraAvulso(t);
    kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Avulso"), QStringLiteral("Avulsos"), this, 1);
    emitenteAvulso();
}

void TRF_RECIBO::emitenteAvulso()
{
    Dataset *a = DM->OS_Avulso;
    edtNomeE->setText(semAcento(a, "RAZAO_SOCIAL"));
    edtInscE->setText(campo(a, "CPF_CNPJ"));
    edtEnderecoE->setText(linhaEndereco(a));
}

void TRF_RECIBO::edtInscINSSExit()
{
    if (!m_mascaraPis)
        return;
    if (edtInscINSS->isBlank()) {
        // left empty: the field takes free text from now on
        m_mascaraPis = false;
        edtInscINSS->setEditMask(QString());
        edtInscINSS->clear();
        return;
    }
    if (!ValidaPIS(PreparaSefip(edtInscINSS->editText())))
        edtInscINSS->setFocus();
}

void TRF_RECIBO::totaisRendimentos()
{
    Money total;
    for (auto *e : edtVRend)
        total += dinheiro(e);
    edtVRendT->setAmount(total.toDouble());
    edtLiquido->setAmount((total - dinheiro(edtVDescT)).toDouble());
}

void TRF_RECIBO::totaisDescontos()
{
    Money total;
    for (auto *e : edtVDesc)
        total += dinheiro(e);
    edtVDescT->setAmount(total.toDouble());
    edtLiquido->setAmount((dinheiro(edtVRendT) - total).toDouble());
}

void TRF_RECIBO::cpExit()
{
    const std::optional<PeriodoRecibo> p = PeriodoRecibo::de(cp->editText());
    if (!p) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1' não é uma competência válida.").arg(cp->editText().trimmed()));
        return;
    }
    periodo = p;
    kx::payroll::abreTabelasDoMes(*DM, periodo->inicio, periodo->fim);
    abreIndices();
    if (DM->OS_Im->isEmpty())
        pedeIndices();
    Calcula();
}

Recibo TRF_RECIBO::recibo() const
{
    Recibo r;
    r.pagina = PaginaRecibo(std::clamp(PageControl1->currentIndex(), 0, 3));
    r.cp = cp->editText();
    for (int i = 0; i < 5; ++i) {
        r.rendimentos[i] = dinheiro(edtVRend[i]);
        r.descontos[i] = {edtDDesc[i]->text(), dinheiro(edtVDesc[i])};
    }
    r.descontaInss = CheckBox1->isChecked();
    r.frete = CheckBox2->isChecked();
    r.nome = edtNomeF->currentText();
    r.inscricao = edtInscF->currentText();
    r.pisNit = edtInscINSS->value();
    r.dependentes = edtQDepIR->text();
    r.codSocio = valor(DM->OS_Socios, "COD_SOCIO").toInt();
    r.numero = edtNumeroR->text();
    r.titulo = edtNomeR->text();
    return r;
}

void TRF_RECIBO::mostraRecibo(const Recibo &r)
{
    for (int i = 0; i < 5; ++i) {
        edtDDesc[i]->setText(r.descontos[i].descricao);
        edtVDesc[i]->setAmount(r.descontos[i].valor.toDouble());
    }
    edtVRendT->setAmount(r.totalRendimentos.toDouble());
    edtVDescT->setAmount(r.totalDescontos.toDouble());
    edtLiquido->setAmount(r.liquido.toDouble());
    if (r.liquido > Money())
        edtExtenso->setText(r.extenso);
    edtNumeroR->setText(r.numero);
    edtNomeR->setText(r.titulo);
    if (r.adiantamento >= 0)
        edtVDesc[r.adiantamento]->setFocus();
}

void TRF_RECIBO::Calcula()
{
    if (!periodo)
        periodo = PeriodoRecibo::de(cp->editText());
    if (!periodo)
        return;
    Recibo r = recibo();
    try {
        const bool feito = m_calculo.calcula(r, *periodo, codEmp());
        mostraRecibo(r);
        if (!feito)
            return;
    } catch (const DbError &e) {
        mostraRecibo(r);
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    if (const std::optional<int> id = m_calculo.receberGravado()) {
        DM->XS_CPR->refresh();
        DM->XS_CPR->locate(QStringLiteral("ID_CPR"), *id);
    }
}

void TRF_RECIBO::sbOkClick()
{
    Calcula();
    BitBtn1->setEnabled(true);
}

ReciboImpresso TRF_RECIBO::impresso() const
{
    ReciboImpresso p;
    p.titulo = edtNomeR->text();
    p.numero = edtNumeroR->text();
    p.cp = cp->editText();
    p.nomeEmitente = edtNomeE->text();
    p.inscEmitente = edtInscE->text();
    p.enderecoEmitente = edtEnderecoE->text();
    p.nomeFavorecido = edtNomeF->currentText();
    p.inscFavorecido = edtInscF->currentText();
    p.enderecoFavorecido = edtEnderecoF->text();
    p.pisNit = edtInscINSS->value().trimmed().isEmpty() ? QString() : edtInscINSS->editText();
    p.dependentes = edtQDepIR->text();
    for (int i = 0; i < 5; ++i) {
        p.rendimentos[i] = {edtDRend[i]->text(), edtVRend[i]->amount()};
        p.descontos[i] = {edtDDesc[i]->text(), edtVDesc[i]->amount()};
    }
    p.totalRendimentos = edtVRendT->amount();
    p.totalDescontos = edtVDescT->amount();
    p.liquido = edtLiquido->amount();
    p.extenso = edtExtenso->text();
    p.referente = edtReferente->text();
    p.autorizacao = CheckBox3->isChecked();
    Dataset *lugar = edtAvulsoE->text().trimmed().isEmpty() ? DM->OS_Empresas : DM->OS_Avulso;
    p.cidade = campo(lugar, "CIDADE");
    p.estado = campo(lugar, "ESTADO");
    return p;
}

void TRF_RECIBO::BitBtn1Click()
{
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtQvias->text());
    if (!vias)
        return;
    const ReciboImpresso r = impresso();
    kx::print::previewTextReport(QStringLiteral("Impressão de Recibos"), [&](kx::print::TextPrintJob &job) {
        ReciboTexto::escreve(job, r, *vias);
    });
    m_calculo.novoRecibo();
    Dataset *emp = DM->OS_Empresas;
    if (emp->isOpen() && !emp->eof())
        emp->next();
    BitBtn1->setEnabled(false);
}

ReciboFolha TRF_RECIBO::folhaA4(int numero) const
{
    ReciboFolha f;
    f.numero = numero;
    f.data = QDate::fromString(MaskEdit1->editText(), QStringLiteral("dd/MM/yyyy"));
    if (RadioGroup1->itemIndex() == 1)
        f.pagador = {DBText1->text(), LabelEnd_Emp->text(), LabelBairro->text()};
    else
        f.pagador = {DBText2->text(), LabelEnd_Avulso->text(), LabelBairro_Avulso->text()};
    for (int i = 0; i < 5; ++i)
        if (!edtDRend[i]->text().trimmed().isEmpty())
            f.itens.append({edtDRend[i]->text(), edtVRend[i]->text(), false});
    for (int i = 0; i < 4; ++i)
        if (!edtDDesc[i]->text().trimmed().isEmpty())
            f.itens.append({edtDDesc[i]->text(), edtVDesc[i]->text(), true});
    f.totalRendimentos = edtVRendT->text();
    f.totalDescontos = edtVDescT->text();
    f.liquido = edtLiquido->text();
    f.observacao = Memo2->toPlainText();
    return f;
}

void TRF_RECIBO::Button2Click()
{
    const std::optional<int> numero = kx::ui::inteiroDigitado(edtNumRecibo->text());
    if (!numero)
        return;
    const ReciboFolha f = folhaA4(*numero);
    if (!f.data.isValid() || f.data.year() < 1900 || f.data.year() > 2099) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1' não é uma data válida.").arg(MaskEdit1->editText().trimmed()));
        return;
    }
    kx::report::ReportDocument doc;
    ReciboA4::monta(doc, timbreDoEscritorio(DM->OS_Variavel), f);
    try {
        reciboA4Emitido(*DM, *numero);
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    edtNumRecibo->setText(QString::number(*numero + 1));
    doc.preview(QStringLiteral("RECIBO - Contador"));
    m_calculo.novoRecibo();
}

void TRF_RECIBO::RadioGroup1Click()
{
    const bool empresa = RadioGroup1->itemIndex() == 1;
    GroupBox1->setVisible(empresa);
    GroupBox5->setVisible(!empresa);
    if (empresa)
        DBGrid1CellClick();
}

void TRF_RECIBO::DBGrid1CellClick()
{
    if (PageControl1->currentIndex() == 2)
        Atualiza();
    if (RadioGroup1->itemIndex() != 1)
        return;
    const QStringList l = linhasEmitenteA4(DM->OS_Empresas);
    DBText1->setText(campo(DM->OS_Empresas, "RAZAO_SOCIAL"));
    LabelEnd_Emp->setText(l.at(0));
    LabelBairro->setText(l.at(1));
}

void TRF_RECIBO::labelsAvulso()
{
    const QStringList l = linhasEmitenteA4(DM->OS_Avulso);
    DBText2->setText(campo(DM->OS_Avulso, "RAZAO_SOCIAL"));
    LabelEnd_Avulso->setText(l.at(0));
    LabelBairro_Avulso->setText(l.at(1));
}

void TRF_RECIBO::edtAvulsoEnter()
{
    if (!procuraAvulso(edtAvulso->text().trimmed()))
        return;
    if (DM->OS_Avulso->recordCount() > 1)
        kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Avulso"), QStringLiteral("Avulsos"), this, 1);
    labelsAvulso();
}

void TRF_RECIBO::estadoReceber(int pagina)
{
    PageControl3->setCurrentIndex(pagina);
    PageControl3->setTabEnabled(0, pagina == 0);
    PageControl3->setTabEnabled(1, pagina == 1);
    PageControl3->setTabEnabled(2, pagina == 2);
}

void TRF_RECIBO::btnInc_crClick()
{
    Dataset *cpr = DM->XS_CPR;
    if (!cpr->isOpen())
        return;
    estadoReceber(1);
    cpr->append();
    cpr->setValue(QStringLiteral("COD_EMP"), CodEmpEscritorio);
    cpr->setValue(QStringLiteral("COD_CLIENTE"), codEmp());
    cpr->setValue(QStringLiteral("COD_TIPO_LAN"), QStringLiteral("R"));
    edtNum->setFocus();
}

void TRF_RECIBO::btnAlt_crClick()
{
    Dataset *cpr = DM->XS_CPR;
    if (!cpr->isOpen() || !cpr->hasCurrentRow())
        return;
    estadoReceber(1);
    edtNum->setFocus();
    cpr->edit();
}

void TRF_RECIBO::btnExc_crClick()
{
    Dataset *cpr = DM->XS_CPR;
    if (!cpr->isOpen() || !cpr->hasCurrentRow())
        return;
    if (!dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
        return;
    try {
        cpr->remove();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TRF_RECIBO::btnBai_crClick()
{
    if (!DM->XS_CPR->isOpen() || !DM->XS_CPR->hasCurrentRow())
        return;
    estadoReceber(2);
    DBEdit10->setFocus();
}

void TRF_RECIBO::confirmaReceber()
{
    Dataset *cpr = DM->XS_CPR;
    try {
        if (cpr->state() == Dataset::State::Edit || cpr->state() == Dataset::State::Insert)
            cpr->post();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    estadoReceber(0);
}

void TRF_RECIBO::desisteReceber()
{
    Dataset *cpr = DM->XS_CPR;
    if (cpr->state() == Dataset::State::Edit || cpr->state() == Dataset::State::Insert)
        cpr->cancel();
    estadoReceber(0);
}

void TRF_RECIBO::BitBtn7Click()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_CAIXA"), QStringLiteral("Financeiro"), this, 1);
}

void TRF_RECIBO::done(int result)
{
    if (!m_fechado) {
        m_fechado = true;
        Dataset *cpr = DM->XS_CPR;
        if (cpr->isOpen() && (cpr->state() == Dataset::State::Edit || cpr->state() == Dataset::State::Insert))
            cpr->cancel();
        DM->PS_Ptrd->close();
        DM->FS_Cliente->close();
        // a number typed by hand is kept for the next receipt; the counter never goes back
        bool ok = false;
        const int n = edtNumRecibo->text().trimmed().toInt(&ok);
        if (ok && n > proximoReciboA4(*DM)) {
            try {
                reciboA4Emitido(*DM, n - 1);
            } catch (const DbError &) {
                // the number typed is only a proposal; nothing is lost
            }
        }
    }
    kx::ui::Form::done(result);
}

void registraRecibos()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_RECIBO"), &kx::ui::abreFormulario<TRF_RECIBO>);
}

} // namespace kx::office
