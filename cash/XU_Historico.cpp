#include "cash/XU_Historico.h"

#include "cash/CashRegisters.h"
#include "cash/XF_CAIXA.h"
#include "cash/XU_PlanoConta.h"
#include "common/TextRoutines.h"
#include "data/LiteralSearch.h"
#include "data/TabTxtI.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "registers/OU_SINDRegras.h"
#include "registers/UEmpresasRegras.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using kx::cash::empresaCaixaAberta;
using kx::cash::empresaDeTrabalho;
using kx::data::reabre;
using kx::registers::BarraRegistro;
using kx::ui::dialogs;
using kx::ui::MessageKind;

const QString TXF_Historico::MsgTipoObrigatorio = QStringLiteral("LOTE é obrigatório preencher");

namespace {

const QStringList TitulosPaginas{QStringLiteral("HISTÓRICO"), QStringLiteral("IMP.ENTRADAS"),
                                 QStringLiteral("IMP. SAIDAS"), QStringLiteral("IMP. SERVIÇOS")};

BarraRegistro::Opcoes opcoes()
{
    BarraRegistro::Opcoes o;
    o.titulo = QStringLiteral("Histórico do Financeiro");
    o.pesquisa = TitulosPaginas.at(0);
    o.legendasMovimentos = {QStringLiteral("Pri&meiro"), QStringLiteral("&Anterior"), QStringLiteral("Pró&ximo"),
                            QStringLiteral("&Ultimo")};
    o.gravaNaBarra = false;
    o.abasEmBaixo = true;
    return o;
}

QString texto(Dataset *ds, const char *coluna)
{
    return ds->field(QString::fromLatin1(coluna))->asString();
}

// The cash form's progress bar, while the cash form is open.
QProgressBar *barraDoCaixa()
{
    return XF_CAIXA ? XF_CAIXA->findChild<QProgressBar *>() : nullptr;
}

} // namespace

TXF_Historico::TXF_Historico(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("XF_Historico"));
    setWindowTitle(QStringLiteral("Histórico do Financeiro"));
    auto *layout = new QVBoxLayout(this);
    Barra = new BarraRegistro(this, layout, opcoes());
    btnNov = Barra->btnNov, btnEdi = Barra->btnEdi, btnExc = Barra->btnExc, btnPri = Barra->btnPri;
    btnAnt = Barra->btnAnt, btnPro = Barra->btnPro, btnUlt = Barra->btnUlt, btnFec = Barra->btnFec;
    btnSalvar = Barra->btnSal, btnCancelar = Barra->btnCan;
    PageControl1 = Barra->PageControl1;
    setCloseButton(btnFec);
    buildPages();
    buildCard();

    connect(btnNov, &QPushButton::clicked, this, &TXF_Historico::btnNovClick);
    connect(btnEdi, &QPushButton::clicked, this, &TXF_Historico::btnEdiClick);
    connect(btnExc, &QPushButton::clicked, this, &TXF_Historico::btnExcClick);
    connect(btnFec, &QPushButton::clicked, this, [this] { close(); });
    auto move = [this](QPushButton *b, void (Dataset::*acao)(), BarraRegistro::Passo passo) {
        connect(b, &QPushButton::clicked, this, [this, acao, passo] {
            Dataset *chi = DM->XS_CHI;
            if (chi->isOpen() && BarraRegistro::executa([chi, acao] { (chi->*acao)(); }))
                Barra->movimento(passo, chi);
        });
    };
    move(btnPri, &Dataset::first, BarraRegistro::Passo::Primeiro);
    move(btnAnt, &Dataset::prior, BarraRegistro::Passo::Anterior);
    move(btnPro, &Dataset::next, BarraRegistro::Passo::Proximo);
    move(btnUlt, &Dataset::last, BarraRegistro::Passo::Ultimo);
    connect(btnSalvar, &QPushButton::clicked, this, &TXF_Historico::btnSalvarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TXF_Historico::btnCancelarClick);
    connect(btnFechar, &QPushButton::clicked, this, &TXF_Historico::btnFecharClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TXF_Historico::TabShow);
    // The CFOP list follows the description under the cursor.
    connect(DM->XS_CHI, &Dataset::currentChanged, this, [this] {
        const int page = PageControl1->currentIndex();
        if ((page == 1 || page == 2) && !editando())
            Atualiza_cfop();
    });
    resize(900, 560);
}

TXF_Historico::~TXF_Historico() = default;

void TXF_Historico::buildPages()
{
    auto lista = [this](QWidget *pagina, bool comDescricao) {
        auto *grade = new kx::ui::DataGrid(pagina);
        grade->setObjectName(QStringLiteral("DBGrid%1").arg(Listas.size() + 1));
        grade->setDataset(DM->XS_CHI);
        QList<QPair<QString, QString>> colunas{{QStringLiteral("COD_HIST"), QStringLiteral("Cd.Hist.")}};
        if (comDescricao)
            colunas.append({QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")});
        colunas.append({{QStringLiteral("HISTORICO"), QStringLiteral("Histórico")},
                        {QStringLiteral("RP"), QStringLiteral("R/P")},
                        {QStringLiteral("COD_CONTA"), QStringLiteral("Conta")},
                        {QStringLiteral("tituloc"), QStringLiteral("Título")}});
        kx::registers::colunasGrade(grade, colunas);
        Listas.append(grade);
        return grade;
    };

    auto *hist = new QVBoxLayout(Barra->TabPesquisa);
    kx::ui::DataGrid *principal = lista(Barra->TabPesquisa, false);
    hist->addWidget(principal, 1);
    connect(principal, &kx::ui::DataGrid::enterPressed, this, [this] { close(); });
    auto *grupo = new QGroupBox(QStringLiteral("Digite o    Código do Histórico    ou    qualquer parte do Histórico   "
                                               "e    tecle ENTER    ou    (ENTER) para todos"),
                                Barra->TabPesquisa);
    auto *g = new QHBoxLayout(grupo);
    edtPes = new QLineEdit(grupo);
    edtPes->setObjectName(QStringLiteral("edtPes"));
    edtPes->installEventFilter(this);
    g->addWidget(edtPes);
    hist->addWidget(grupo);

    const QStringList grupos{
        QStringLiteral("Cadastro dos Históricos para Importação de Notas Fiscais de ENTRADA - Lote : ENT"),
        QStringLiteral("Cadastro dos Históricos para Importação de Notas Fiscais de SAIDA - Lote : SAI"),
        QStringLiteral("Cadastro dos Históricos para Importação de Notas Fiscais de SERVIÇOS - Lote : SER")};
    for (int i = 1; i <= 3; ++i) {
        auto *pagina = new QWidget(PageControl1);
        auto *v = new QVBoxLayout(pagina);
        v->addWidget(lista(pagina, true), 1);
        auto *caixa = new QGroupBox(grupos.at(i - 1), pagina);
        v->addWidget(caixa, i == 3 ? 0 : 1);
        if (i < 3) {
            auto *c = new QVBoxLayout(caixa);
            auto *cfop = new kx::ui::DataGrid(caixa);
            cfop->setObjectName(QStringLiteral("DBGridCfop%1").arg(i));
            cfop->setEditable(true);
            cfop->setDataset(DM->XS_CHI_Cfop);
            kx::registers::colunasGrade(cfop, {{QStringLiteral("CFOP"), QStringLiteral("CFOP")},
                                               {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}});
            c->addWidget(cfop, 1);
            auto *nav = new QHBoxLayout;
            const kx::registers::NavegadorRegistro n =
                kx::registers::navegadorRegistro(caixa, nav, [] { return DM->XS_CHI_Cfop; }, false);
            for (QToolButton *b : {n.nbFirst, n.nbPrior, n.nbNext, n.nbLast})
                b->setVisible(false);
            n.nbInsert->setToolTip(QStringLiteral("Novo Registro"));
            n.nbDelete->setToolTip(QStringLiteral("Exclui o registro atual"));
            n.nbEdit->setToolTip(QStringLiteral("Edita o Registro atual"));
            n.nbPost->setToolTip(QStringLiteral("Salva o Registro"));
            n.nbCancel->setToolTip(QStringLiteral("Cacela Todas as Alterações do registro"));
            nav->addStretch();
            c->addLayout(nav);
            GradesCfop.append(cfop);
            NavegadoresCfop.append(n);
        }
        PageControl1->insertTab(i, pagina, TitulosPaginas.at(i));
    }
}

void TXF_Historico::buildCard()
{
    QWidget *card = Barra->TabCadastro;
    auto *v = new QVBoxLayout(card);
    auto *form = new QFormLayout;
    v->addLayout(form);
    Dataset *chi = DM->XS_CHI;
    edtCod_Hist = kx::registers::campo(form, QStringLiteral("Código do Histórico :"), chi, QStringLiteral("COD_HIST"));
    edtHistorico = kx::registers::campo(form, QStringLiteral("Histórico :"), chi, QStringLiteral("HISTORICO"));
    lblConta = new QLabel(card);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    form->addRow(QStringLiteral("Conta :"), lblConta);
    edtPesConta = new QLineEdit(card);
    edtPesConta->setObjectName(QStringLiteral("edtPesConta"));
    edtPesConta->installEventFilter(this);
    form->addRow(QStringLiteral("Código Reduzido ou qualquer parte da Descrição :"), edtPesConta);
    rgTipo = new kx::ui::DataRadioGroup(card);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    rgTipo->setTitle(QStringLiteral("Tipo"));
    rgTipo->setItems({QStringLiteral("Recebimento"), QStringLiteral("Pagamento")});
    rgTipo->setValues({QStringLiteral("R"), QStringLiteral("P")});
    rgTipo->setColumns(2);
    rgTipo->bind(chi, QStringLiteral("RP"));
    form->addRow(rgTipo);
    edtDescricao = new kx::ui::DataEdit(card);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->bind(chi, QStringLiteral("DESCRICAO"));
    lblDescricao = new QLabel(QStringLiteral("Descrição :"), card);
    form->addRow(lblDescricao, edtDescricao);
    rgLote = new kx::ui::DataRadioGroup(card);
    rgLote->setObjectName(QStringLiteral("rgLote"));
    rgLote->setTitle(QStringLiteral("LOTE"));
    rgLote->setItems({QStringLiteral("Normal"), QStringLiteral("Entradas"), QStringLiteral("Saidas"),
                      QStringLiteral("Serviços")});
    rgLote->setValues(kx::cash::lotesHistorico());
    rgLote->setColumns(4);
    rgLote->bind(chi, QStringLiteral("COD_LOTE"));
    form->addRow(rgLote);
    connect(rgLote, &kx::ui::RadioGroup::itemClicked, this, [this](int index) {
        lblDescricao->setVisible(index != 0);
        edtDescricao->setVisible(index != 0);
    });

    auto *painel = new QHBoxLayout;
    painel->addStretch();
    btnSalvar->setParent(card);
    btnCancelar->setParent(card);
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), card);
    btnFechar->setAutoDefault(false);
    for (QPushButton *b : {btnSalvar, btnCancelar, btnFechar})
        painel->addWidget(b);
    v->addStretch();
    v->addLayout(painel);
}

int TXF_Historico::empresaDaPagina(int index) const
{
    // Only the hand-typed descriptions are the office's in office mode.
    return index == 0 ? empresaCaixaAberta() : empresaDeTrabalho();
}

QString TXF_Historico::loteDaPagina(int index) const
{
    return kx::cash::lotesHistorico().value(index);
}

bool TXF_Historico::editando() const
{
    const Dataset::State s = DM->XS_CHI->state();
    return s == Dataset::State::Insert || s == Dataset::State::Edit;
}

void TXF_Historico::ligaBarra(bool on)
{
    for (QPushButton *b : {btnNov, btnEdi, btnExc, btnPri, btnAnt, btnPro, btnUlt})
        b->setEnabled(on);
}

void TXF_Historico::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    BarraRegistro::executa([] {
        reabre(DM->TS_Cfop, {QStringLiteral("SELECT * FROM T_Cfop\nORDER BY cod_Cfop"), {}});
        // The account titles of the lists come from the chart.
        if (!DM->XS_CAP->isOpen())
            reabre(DM->XS_CAP, kx::cash::planoCaixa(empresaCaixaAberta()));
    });
    PageControl1->setTabEnabled(TabCadastro, false);
    // The first page once the window is up: its list may ask for the import.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const int page = Tag() >= 1 && Tag() <= 3 ? Tag() : 0;
            if (PageControl1->currentIndex() == page)
                TabShow(page);
            else
                PageControl1->setCurrentIndex(page);
            if (isVisible())
                Listas.at(page)->setFocus();
        },
        Qt::QueuedConnection);
}

void TXF_Historico::TabShow(int index)
{
    if (index < 0 || index >= TabCadastro || m_fechando || editando())
        return;
    const bool vazia = !BarraRegistro::executa([this, index] {
        reabre(DM->XS_CHI, kx::cash::listaHistoricos(empresaDaPagina(index), loteDaPagina(index)));
        DM->XS_CHI->first();
    }) || DM->XS_CHI->isEmpty();
    if (vazia && DM->XS_CHI->isOpen()) {
        if (Importa())
            return;
    }
    if (index == 1 || index == 2) {
        Atualiza_cfop();
        if (DM->XS_CHI_Cfop->isOpen() && DM->XS_CHI_Cfop->isEmpty())
            Importa_cfop();
    }
}

void TXF_Historico::Atualiza_cfop()
{
    Dataset *chi = DM->XS_CHI;
    const QString hist = chi->isOpen() && chi->hasCurrentRow() ? texto(chi, "COD_HIST") : QString();
    const QString lote = chi->isOpen() && chi->hasCurrentRow() ? texto(chi, "COD_LOTE")
                                                                : loteDaPagina(PageControl1->currentIndex());
    BarraRegistro::executa(
        [&] { reabre(DM->XS_CHI_Cfop, kx::cash::listaCfop(empresaDeTrabalho(), hist, lote)); });
}

namespace {

// A failed import (file missing, row refused) is shown; what it wrote is undone.
bool relatado(const std::function<void()> &importacao)
{
    try {
        importacao();
        return true;
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    } catch (const kx::tabtxt::TabTxtError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
    }
    return false;
}

int usuario()
{
    Dataset *u = DM->OS_Usuario;
    return u->isOpen() && u->hasCurrentRow() ? u->value(QStringLiteral("COD_USUARIO")).toInt() : 0;
}

} // namespace

namespace {

// The question, then the standard-tables file, read before anything is
// emptied: a missing file changes nothing.
bool importacaoAceita(const QString &pergunta, QStringList &linhas)
{
    return dialogs().confirm(pergunta) && relatado([&] { linhas = kx::cash::tabelasPadrao(); });
}

} // namespace

bool TXF_Historico::Importa()
{
    QStringList linhas;
    if (!importacaoAceita(kx::cash::MsgImportaHistoricos, linhas))
        return false;
    kx::cash::ImportaHistoricos importa(DM->DB_Main, DM->Tran_Main, empresaCaixaAberta(), usuario());
    const bool apagar = importa.temHistoricos() || importa.temCfop();
    if (!apagar || dialogs().confirm(kx::cash::MsgApagaHistoricos)) {
        QProgressBar *barra = barraDoCaixa();
        if (barra)
            barra->setVisible(true);
        const bool ok = relatado([&] {
            importa.importaHistoricos(linhas, apagar, [barra](int p) {
                if (barra)
                    barra->setValue(p);
            });
        });
        if (barra) {
            barra->setValue(0);
            barra->setVisible(false);
        }
        if (!ok)
            return false;
    }
    DM->Tran_Main->commitRetaining();
    m_fechando = true;
    // Shown from the page's first showing, the close waits for the event loop.
    QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
    return true;
}

bool TXF_Historico::Importa_cfop()
{
    QStringList linhas;
    if (!importacaoAceita(kx::cash::MsgImportaCfop, linhas))
        return false;
    kx::cash::ImportaHistoricos importa(DM->DB_Main, DM->Tran_Main, empresaDeTrabalho(), usuario());
    const bool apagar = importa.temCfop();
    if (apagar && !dialogs().confirm(kx::cash::MsgApagaCfop))
        return false;
    const bool ok = relatado([&] {
        importa.importaCfop(linhas, apagar);
        DM->Tran_Main->commitRetaining();
    });
    BarraRegistro::executa([] { reabre(DM->XS_CHI_Cfop, kx::cash::mapaCfop(empresaDeTrabalho())); });
    return ok;
}

void TXF_Historico::mostraConta()
{
    Dataset *cap = DM->XS_CAP;
    if (!cap->isOpen() || !cap->hasCurrentRow()) {
        lblConta->clear();
        return;
    }
    lblConta->setText(texto(cap, "COD_CONTA").trimmed() + QStringLiteral(" / ") + texto(cap, "DESCRICAO").trimmed());
}

void TXF_Historico::btnNovClick()
{
    const int page = PageControl1->currentIndex();
    if (page < 0 || page >= TabCadastro)
        return;
    Dataset *chi = DM->XS_CHI;
    if (!chi->isOpen())
        return;
    const bool vazia = chi->isEmpty();
    QString ultimo;
    if (!vazia) {
        chi->last();
        ultimo = texto(chi, "COD_HIST");
    }
    m_codigoProposto = ProximoCodigo(ultimo, vazia);
    nTabAnterior = page;
    if (!BarraRegistro::executa([&] {
            chi->append();
            chi->setValue(QStringLiteral("COD_LOTE"), loteDaPagina(page));
            chi->setValue(QStringLiteral("RP"), QStringLiteral("P"));
            chi->setValue(QStringLiteral("COD_HIST"), m_codigoProposto);
        }))
        return;
    abreCadastro(page == 0);
}

void TXF_Historico::btnEdiClick()
{
    const int page = PageControl1->currentIndex();
    Dataset *chi = DM->XS_CHI;
    if (page < 0 || page >= TabCadastro || !chi->isOpen() || chi->isEmpty())
        return;
    nTabAnterior = page;
    m_codigoProposto.clear();
    if (!BarraRegistro::executa([chi] { chi->edit(); }))
        return;
    const QString conta = texto(chi, "COD_CONTA");
    if (DM->XS_CAP->isOpen())
        DM->XS_CAP->locate(QStringLiteral("COD_CONTA"), conta);
    abreCadastro(texto(chi, "COD_LOTE").trimmed() == QLatin1String("NNN"));
}

void TXF_Historico::abreCadastro(bool normal)
{
    lblDescricao->setVisible(!normal);
    edtDescricao->setVisible(!normal);
    mostraConta();
    PageControl1->setTabEnabled(TabCadastro, true);
    PageControl1->setCurrentIndex(TabCadastro);
    ligaBarra(false);
    edtCod_Hist->setStyleSheet(QStringLiteral("background: lime;"));
    edtCod_Hist->setFocus();
}

void TXF_Historico::btnSalvarClick()
{
    Dataset *chi = DM->XS_CHI;
    if (!chi->isOpen())
        return;
    if (!chi->updateRecord())
        return;
    const QString rp = texto(chi, "RP").trimmed();
    if (rp != QLatin1String("R") && rp != QLatin1String("P")) {
        dialogs().message(MessageKind::Information, MsgTipoObrigatorio, QStringLiteral("Informação"));
        rgTipo->setFocus();
        return;
    }
    try {
        if (chi->state() == Dataset::State::Browse)
            chi->edit();
        // The row belongs to the company of the list it was started from.
        chi->setValue(QStringLiteral("COD_EMP"), empresaDaPagina(nTabAnterior));
        Dataset *cap = DM->XS_CAP;
        if (cap->isOpen() && cap->hasCurrentRow()
            && kx::cash::nivelConta(texto(cap, "COD_CONTA")) == kx::cash::NivelConta::Completa)
            chi->setValue(QStringLiteral("COD_CONTA"), cap->value(QStringLiteral("COD_CONTA")));
        const bool inserindo = chi->state() == Dataset::State::Insert;
        for (int tentativa = 0;; ++tentativa) {
            try {
                chi->post();
                break;
            } catch (const DbError &e) {
                // The code offered was saved by another desk meanwhile: the next free one.
                const bool proposto = inserindo && !m_codigoProposto.trimmed().isEmpty()
                                      && texto(chi, "COD_HIST") == m_codigoProposto;
                if (!proposto || !e.isDuplicateKey() || tentativa >= 10)
                    throw;
                m_codigoProposto = kx::cash::proximoHistorico(DM->DB_Main, DM->Tran_Main,
                                                              chi->value(QStringLiteral("COD_EMP")).toInt(),
                                                              texto(chi, "COD_LOTE"));
                chi->setValue(QStringLiteral("COD_HIST"), m_codigoProposto);
            }
        }
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, kx::registers::MsgErroGravacao);
        return;
    }
    edtCod_Hist->setStyleSheet(QString());
    ligaBarra(true);
    if (PageControl1->currentIndex() == nTabAnterior)
        TabShow(nTabAnterior);
    else
        PageControl1->setCurrentIndex(nTabAnterior);
    PageControl1->setTabEnabled(TabCadastro, false);
}

void TXF_Historico::btnCancelarClick()
{
    Dataset *chi = DM->XS_CHI;
    BarraRegistro::executa([chi] {
        chi->cancel();
        chi->close();
        chi->open();
    });
    ligaBarra(true);
    edtCod_Hist->setStyleSheet(QString());
}

void TXF_Historico::btnFecharClick()
{
    ligaBarra(true);
    PageControl1->setCurrentIndex(nTabAnterior);
}

void TXF_Historico::btnExcClick()
{
    Dataset *chi = DM->XS_CHI;
    if (!chi->isOpen() || chi->isEmpty() || !dialogs().confirm(kx::registers::MsgEliminaRegistro))
        return;
    const int empresa = chi->value(QStringLiteral("COD_EMP")).toInt();
    const QString hist = texto(chi, "COD_HIST");
    const QString lote = texto(chi, "COD_LOTE").trimmed();
    if (kx::cash::historicoNoMapa(DM->DB_Main, DM->Tran_Main, empresa, hist, lote)) {
        dialogs().message(MessageKind::Warning, kx::cash::MsgHistoricoNoMapa);
        return;
    }
    BarraRegistro::executa([&] {
        if (kx::cash::loteComCfop(lote))
            kx::cash::apagaCfopDoHistorico(DM->DB_Main, DM->Tran_Main, empresa, hist, lote);
        chi->remove();
        DM->Tran_Main->commitRetaining();
    });
    const int page = PageControl1->currentIndex();
    if (page == 1 || page == 2)
        Atualiza_cfop();
    ligaBarra(true);
}

void TXF_Historico::edtPesExit()
{
    const QString t = edtPes->text().trimmed();
    if (t.isEmpty())
        return;
    Dataset *chi = DM->XS_CHI;
    BarraRegistro::executa([&] { reabre(chi, kx::cash::pesquisaHistoricos(empresaDeTrabalho(), t)); });
    const bool nada = !chi->isOpen() || chi->isEmpty();
    if (nada)
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    for (QPushButton *b : {btnEdi, btnExc, btnPri, btnAnt, btnPro, btnUlt})
        b->setEnabled(!nada);
}

void TXF_Historico::edtPesContaExit()
{
    const QString t = edtPesConta->text().trimmed();
    if (t.isEmpty())
        return;
    Dataset *cap = DM->XS_CAP;
    const int empresa = empresaCaixaAberta();
    if (!BarraRegistro::executa([&] {
            reabre(cap, kx::cash::buscaPlanoCaixa(empresa, t));
            if (cap->isEmpty()) {
                dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
                reabre(cap, kx::cash::planoCaixa(empresa));
            }
        }))
        return;
    TXF_PlanoConta escolha(this);
    escolha.setTag(1);
    escolha.showModal();
    mostraConta();
}

bool TXF_Historico::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == edtPes || watched == edtPesConta) && !m_saindo) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            m_saindo = true;
            if (watched == edtPes)
                edtPesExit();
            else
                edtPesContaExit();
            m_saindo = false;
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TXF_Historico::done(int result)
{
    m_fechando = true;
    DM->TS_Cfop->close();
    if (Tag() == 0)
        BarraRegistro::executa([] {
            if (DM->XS_CHI->isOpen() && DM->XS_CHI->state() != Dataset::State::Browse)
                DM->XS_CHI->cancel();
            DM->XS_CHI->close();
        });
    kx::ui::Form::done(result);
}
