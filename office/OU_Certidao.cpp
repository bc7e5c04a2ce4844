#include "office/OU_Certidao.h"

#include "data/CalcFields.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "office/ControleCertidoes.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/BoxCheck.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"
#include "registers/BarraRegistro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kx::office {

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace {

QPushButton *botaoCertidao(QWidget *pai, const QString &texto, const char *nome)
{
    auto *b = nomeado(new QPushButton(texto, pai), nome);
    b->setAutoDefault(false);
    return b;
}

bool emEdicao(Dataset *d)
{
    return d && d->isOpen() && d->state() != Dataset::State::Browse;
}

} // namespace

TOF_Certidao::TOF_Certidao(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("OF_Certidao"));
    setWindowTitle(QStringLiteral("Controle de Certidões"));
    IBQuery1 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery1"), this);
    // Declared fields: a calculated one stands beside them.
    for (const char *c : {"COD_EMP", "CERTIDAO", "DATAV", "DIASV", "EMPRESA"})
        IBQuery1->addField(QLatin1String(c), FieldType::Unknown);
    IBQuery1->addCalculatedField(QStringLiteral("Dias"), FieldType::Integer);
    IBQuery1->onCalcFields = [](Dataset &d) {
        d.setValue(QStringLiteral("Dias"), kx::data::daysUntil(d.value(QStringLiteral("DATAV")), kx::clock::today()));
    };

    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Controle de Certidões"), this));
    auto *colunas = new QHBoxLayout;
    raiz->addLayout(colunas, 1);

    auto *gbTodas = new QGroupBox(QStringLiteral("Certidões  -  Todas Empresas"), this);
    auto *lt = new QVBoxLayout(gbTodas);
    DBGrid4 = nomeado(new kx::ui::DataGrid(gbTodas), "DBGrid4");
    DBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid4->setDataset(IBQuery1);
    lt->addWidget(DBGrid4, 1);
    BitBtn5 = botaoCertidao(gbTodas, QStringLiteral("Fechar Tela Certidão"), "BitBtn5");
    lt->addWidget(BitBtn5);
    colunas->addWidget(gbTodas, 2);

    auto *gbEmpresas = new QGroupBox(QStringLiteral("Empresas            (Click na empresa para escolher)"), this);
    auto *le = new QVBoxLayout(gbEmpresas);
    DBGrid2 = nomeado(new kx::ui::DataGrid(gbEmpresas), "DBGrid2");
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setDataset(DM->OS_Empresas);
    le->addWidget(DBGrid2, 1);
    colunas->addWidget(gbEmpresas, 2);

    auto *direita = new QVBoxLayout;
    colunas->addLayout(direita, 3);

    auto *gbCert = new QGroupBox(QStringLiteral(" Certidão"), this);
    auto *lc = new QVBoxLayout(gbCert);
    pgCert = nomeado(new QTabWidget(gbCert), "pgCert");
    DBGrid3 = nomeado(new kx::ui::DataGrid(pgCert), "DBGrid3");
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    pgCert->addTab(DBGrid3, QStringLiteral("Listagem"));
    auto *edicaoCert = new QWidget(pgCert);
    auto *fc = new QFormLayout(edicaoCert);
    DBLookupComboBox11 = nomeado(new QComboBox(edicaoCert), "DBLookupComboBox11");
    fc->addRow(QStringLiteral("Certidão :"), DBLookupComboBox11);
    edtEmissao = nomeado(new kx::ui::MaskedEdit(edicaoCert), "edtEmissao");
    edtEmissao->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    fc->addRow(QStringLiteral("Data emissão :"), edtEmissao);
    edtVenc = kx::registers::edicao(edicaoCert, DM->OS_Cert, "DATAV");
    edtVenc->setObjectName(QStringLiteral("edtVenc"));
    fc->addRow(QStringLiteral("Data Vencimento :"), edtVenc);
    auto *bc = new QHBoxLayout;
    btnCon_mov = botaoCertidao(edicaoCert, QStringLiteral("&Confirma"), "btnCon_mov");
    btnDes_mov = botaoCertidao(edicaoCert, QStringLiteral("&Desiste"), "btnDes_mov");
    bc->addWidget(btnCon_mov);
    bc->addWidget(btnDes_mov);
    fc->addRow(bc);
    pgCert->addTab(edicaoCert, QStringLiteral("Edição"));
    lc->addWidget(pgCert, 1);
    auto *bm = new QHBoxLayout;
    btnInc_mov = botaoCertidao(gbCert, QStringLiteral("I&ncluir"), "btnInc_mov");
    btnAlt_mov = botaoCertidao(gbCert, QStringLiteral("A&lterar"), "btnAlt_mov");
    btnExc_mov = botaoCertidao(gbCert, QStringLiteral("Excl&uir"), "btnExc_mov");
    for (auto *b : {btnInc_mov, btnAlt_mov, btnExc_mov})
        bm->addWidget(b);
    lc->addLayout(bm);
    direita->addWidget(gbCert, 1);
    setTabOrder(edtEmissao, edtVenc);
    setTabOrder(edtVenc, btnCon_mov);
    setTabOrder(btnCon_mov, btnDes_mov);
    setTabOrder(btnDes_mov, DBLookupComboBox11);

    auto *gbTipos = new QGroupBox(QStringLiteral(" Tipos de Certidão"), this);
    auto *lk = new QVBoxLayout(gbTipos);
    pgTipo = nomeado(new QTabWidget(gbTipos), "pgTipo");
    DBGrid1 = nomeado(new kx::ui::DataGrid(pgTipo), "DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    pgTipo->addTab(DBGrid1, QStringLiteral("Listagem"));
    auto *edicaoTipo = new QWidget(pgTipo);
    auto *fk = new QFormLayout(edicaoTipo);
    DBEdit1 = kx::registers::edicao(edicaoTipo, DM->OS_CriaRel, "CAMPO");
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    fk->addRow(QStringLiteral("Certidão :"), DBEdit1);
    DBEdit2 = kx::registers::edicao(edicaoTipo, DM->OS_CriaRel, "TAMANHO");
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    fk->addRow(QStringLiteral("Prazo de Validade :"), DBEdit2);
    auto *bk = new QHBoxLayout;
    btnCon_tc = botaoCertidao(edicaoTipo, QStringLiteral("&Confirma"), "btnCon_tc");
    btnDes_tc = botaoCertidao(edicaoTipo, QStringLiteral("&Desiste"), "btnDes_tc");
    bk->addWidget(btnCon_tc);
    bk->addWidget(btnDes_tc);
    fk->addRow(bk);
    pgTipo->addTab(edicaoTipo, QStringLiteral("Edição"));
    lk->addWidget(pgTipo, 1);
    auto *bt = new QHBoxLayout;
    btnInc_tc = botaoCertidao(gbTipos, QStringLiteral("I&ncluir"), "btnInc_tc");
    btnAlt_tc = botaoCertidao(gbTipos, QStringLiteral("A&lterar"), "btnAlt_tc");
    btnExc_tc = botaoCertidao(gbTipos, QStringLiteral("Excl&uir"), "btnExc_tc");
    for (auto *b : {btnInc_tc, btnAlt_tc, btnExc_tc})
        bt->addWidget(b);
    lk->addLayout(bt);
    direita->addWidget(gbTipos, 1);

    setCloseButton(BitBtn5);
    modoEdicao(pgCert, false);
    modoEdicao(pgTipo, false);
    // Certificates belong to a company: none can be added before one is chosen.
    btnInc_mov->setEnabled(false);

    connect(BitBtn5, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid2, &QAbstractItemView::clicked, this, &TOF_Certidao::DBGrid2CellClick);
    connect(btnInc_mov, &QPushButton::clicked, this, &TOF_Certidao::btnInc_movClick);
    connect(btnAlt_mov, &QPushButton::clicked, this, &TOF_Certidao::btnAlt_movClick);
    connect(btnCon_mov, &QPushButton::clicked, this, &TOF_Certidao::btnCon_movClick);
    connect(btnDes_mov, &QPushButton::clicked, this, &TOF_Certidao::btnDes_movClick);
    connect(btnExc_mov, &QPushButton::clicked, this, &TOF_Certidao::btnExc_movClick);
    connect(edtEmissao, &kx::ui::MaskedEdit::editingFinished, this, &TOF_Certidao::edtEmissaoExit);
    connect(btnInc_tc, &QPushButton::clicked, this, &TOF_Certidao::btnInc_tcClick);
    connect(btnAlt_tc, &QPushButton::clicked, this, &TOF_Certidao::btnAlt_tcClick);
    connect(btnCon_tc, &QPushButton::clicked, this, &TOF_Certidao::btnCon_tcClick);
    connect(btnDes_tc, &QPushButton::clicked, this, &TOF_Certidao::btnDes_tcClick);
    connect(btnExc_tc, &QPushButton::clicked, this, &TOF_Certidao::btnExc_tcClick);
    connect(DBLookupComboBox11, &QComboBox::activated, this, [this](int i) {
        // The kinds list follows the kind chosen.
        DM->OS_CriaRel->locate(QStringLiteral("CAMPO"), DBLookupComboBox11->itemText(i));
    });
}

void TOF_Certidao::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TOF_Certidao::FormShow()
{
    try {
        abreTiposCertidao(*DM);
        kx::data::reabre(IBQuery1, {selecaoTodasCertidoes(), {}});
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    DBGrid1->setDataset(DM->OS_CriaRel);
    kx::registers::colunasGrade(DBGrid1, {{QStringLiteral("CAMPO"), QStringLiteral("Certidão")},
                                          {QStringLiteral("TAMANHO"), QStringLiteral("Prazo Validade")}});
    kx::registers::colunasGrade(DBGrid4, {{QStringLiteral("Dias"), QStringLiteral("Dias p/ Vencer")},
                                          {QStringLiteral("CERTIDAO"), QStringLiteral("Certidão")},
                                          {QStringLiteral("EMPRESA"), QStringLiteral("Empresa")}});
    kx::registers::colunasGrade(DBGrid2, {{QStringLiteral("COD_EMP"), QStringLiteral("Cód")},
                                          {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")}});
    DBGrid3->setDataset(DM->OS_Cert);
    kx::registers::colunasGrade(DBGrid3, {{QStringLiteral("Dias"), QStringLiteral("Dias p/ Vencer")},
                                          {QStringLiteral("CERTIDAO"), QStringLiteral("Certidão")},
                                          {QStringLiteral("DATAV"), QStringLiteral("Data Vencimento")}});
    enchePrazos();
}

void TOF_Certidao::enchePrazos()
{
    DBLookupComboBox11->clear();
    Dataset *t = DM->OS_CriaRel;
    if (!t->isOpen())
        return;
    const int campo = t->field(QStringLiteral("CAMPO"))->index();
    for (int i = 0, n = t->recordCount(); i < n; ++i)
        DBLookupComboBox11->addItem(t->valueAt(i, campo).toString().trimmed());
}

void TOF_Certidao::DBGrid2CellClick()
{
    Dataset *e = DM->OS_Empresas;
    if (!e->isOpen() || !e->hasCurrentRow())
        return;
    try {
        kx::data::reabre(DM->OS_Cert, {selecaoCertidoesEmpresa(), {{QStringLiteral("emp"), e->value(QStringLiteral("COD_EMP"))}}});
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    m_empresaEscolhida = true;
    if (!emEdicao(DM->OS_Cert))
        btnInc_mov->setEnabled(true);
}

void TOF_Certidao::modoEdicao(QTabWidget *pagina, bool editando)
{
    const bool cert = pagina == pgCert;
    QPushButton *inc = cert ? btnInc_mov : btnInc_tc, *alt = cert ? btnAlt_mov : btnAlt_tc,
                *exc = cert ? btnExc_mov : btnExc_tc, *con = cert ? btnCon_mov : btnCon_tc,
                *des = cert ? btnDes_mov : btnDes_tc;
    pagina->setCurrentIndex(editando ? 1 : 0);
    pagina->setTabEnabled(0, !editando);
    pagina->setTabEnabled(1, editando);
    inc->setEnabled(!editando && (!cert || m_empresaEscolhida));
    alt->setEnabled(!editando);
    exc->setEnabled(!editando);
    con->setEnabled(editando);
    des->setEnabled(editando);
}

void TOF_Certidao::btnInc_movClick()
{
    if (!m_empresaEscolhida)
        return;
    try {
        DM->OS_Cert->append();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    modoEdicao(pgCert, true);
    edtEmissao->setValue(kx::clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    edtEmissao->setFocus();
}

void TOF_Certidao::btnAlt_movClick()
{
    Dataset *c = DM->OS_Cert;
    if (!c->isOpen() || !c->hasCurrentRow())
        return;
    c->edit();
    modoEdicao(pgCert, true);
    edtEmissao->setValue(kx::clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    edtEmissao->setFocus();
}

void TOF_Certidao::edtEmissaoExit()
{
    Dataset *c = DM->OS_Cert, *t = DM->OS_CriaRel;
    if (!emEdicao(c) || !t->isOpen() || !t->hasCurrentRow())
        return;
    const QDate emissao = kx::ui::typedDate(edtEmissao->value());
    if (!emissao.isValid()) {
        dialogs().message(MessageKind::Error, kx::ui::dateProblem(edtEmissao->value()));
        return;
    }
    const QVariant dias = t->value(QStringLiteral("TAMANHO"));
    if (dias.isNull()) {
        dialogs().message(MessageKind::Error, QStringLiteral("'' não é um valor inteiro válido."));
        return;
    }
    c->setValue(QStringLiteral("DATAV"), QDateTime(vencimentoCertidao(emissao, dias.toInt()), QTime(0, 0)));
}

void TOF_Certidao::btnCon_movClick()
{
    Dataset *c = DM->OS_Cert, *t = DM->OS_CriaRel;
    if (!c->isOpen())
        return;
    if (c->state() == Dataset::State::Browse)
        c->edit();
    if (t->isOpen() && t->hasCurrentRow())
        c->setValue(QStringLiteral("CERTIDAO"), t->value(QStringLiteral("CAMPO")));
    if (!kx::registers::gravaRegistro(c))
        return; // the row stays in edit
    modoEdicao(pgCert, false);
    // The list stays in expiry order, on the row just saved.
    const QVariant certidao = c->value(QStringLiteral("CERTIDAO"));
    DBGrid2CellClick();
    c->locate(QStringLiteral("CERTIDAO"), certidao);
}

void TOF_Certidao::btnDes_movClick()
{
    if (emEdicao(DM->OS_Cert))
        DM->OS_Cert->cancel();
    modoEdicao(pgCert, false);
}

void TOF_Certidao::btnExc_movClick()
{
    if (kx::registers::confirmaExclusao(DM->OS_Cert))
        kx::registers::removeRegistro(DM->OS_Cert);
}

void TOF_Certidao::btnInc_tcClick()
{
    try {
        DM->OS_CriaRel->append();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    modoEdicao(pgTipo, true);
    DBEdit1->setFocus();
}

void TOF_Certidao::btnAlt_tcClick()
{
    Dataset *t = DM->OS_CriaRel;
    if (!t->isOpen() || !t->hasCurrentRow())
        return;
    t->edit();
    modoEdicao(pgTipo, true);
    DBEdit1->setFocus();
}

void TOF_Certidao::btnCon_tcClick()
{
    Dataset *t = DM->OS_CriaRel;
    if (t->state() == Dataset::State::Browse)
        t->edit();
    t->setValue(QStringLiteral("ORDENA"), QStringLiteral("*"));
    if (!kx::registers::gravaRegistro(t))
        return;
    modoEdicao(pgTipo, false);
    enchePrazos();
}

void TOF_Certidao::btnDes_tcClick()
{
    if (emEdicao(DM->OS_CriaRel))
        DM->OS_CriaRel->cancel();
    modoEdicao(pgTipo, false);
}

void TOF_Certidao::btnExc_tcClick()
{
    if (kx::registers::confirmaExclusao(DM->OS_CriaRel) && kx::registers::removeRegistro(DM->OS_CriaRel))
        enchePrazos();
}

void registraCertidoes()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TOF_Certidao"), &kx::ui::abreFormulario<TOF_Certidao>);
}

} // namespace kx::office
