#include "registers/BarraRegistro.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "registers/OU_SINDRegras.h"
#include "registers/UEmpresasRegras.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kx::registers {

namespace {

class ListaEscolhaDelegate : public QStyledItemDelegate
{
public:
    ListaEscolhaDelegate(const QStringList &itens, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_itens(itens)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *combo = new QComboBox(parent);
        combo->addItems(m_itens);
        return combo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *combo = static_cast<QComboBox *>(editor);
        combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString().trimmed()));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *combo = static_cast<QComboBox *>(editor);
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentText(), Qt::EditRole);
    }

private:
    QStringList m_itens;
};

class SegueGrade : public QObject
{
public:
    SegueGrade(QObject *pai, std::function<void()> acao)
        : QObject(pai)
        , m_acao(std::move(acao))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            QMetaObject::invokeMethod(this, [this] { m_acao(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> m_acao;
};

} // namespace

void segueGrade(QAbstractItemView *grade, const std::function<void()> &acao)
{
    auto *filtro = new SegueGrade(grade, acao);
    grade->installEventFilter(filtro);
    grade->viewport()->installEventFilter(filtro);
}

const QStringList &siglasEstados()
{
    static const QStringList siglas{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return siglas;
}

void colunasGrade(kx::ui::DataGrid *grade, const QList<QPair<QString, QString>> &colunas)
{
    grade->setColumns(colunas);
}

void listaEscolha(kx::ui::DataGrid *grade, const QString &campo, const QStringList &itens)
{
    const int coluna = grade->datasetModel()->columnOfField(campo);
    if (coluna >= 0)
        grade->setItemDelegateForColumn(coluna, new ListaEscolhaDelegate(itens, grade));
}

NavegadorRegistro navegadorRegistro(QWidget *pai, QHBoxLayout *layout, const std::function<Dataset *()> &dataset,
                                    bool atualizar, const std::function<void()> &antes)
{
    auto botao = [pai, layout, dataset, antes](const QString &texto, const QString &dica, void (*acao)(Dataset &)) {
        auto *b = new QToolButton(pai);
        b->setText(texto);
        b->setToolTip(dica);
        QObject::connect(b, &QToolButton::clicked, pai, [dataset, acao, antes] {
            if (antes)
                antes();
            if (Dataset *d = dataset(); d && d->isOpen())
                BarraRegistro::executa([d, acao] { acao(*d); });
        });
        layout->addWidget(b);
        return b;
    };
    NavegadorRegistro n;
    n.nbFirst = botao(QStringLiteral("|<"), QStringLiteral("Primeiro"), [](Dataset &d) { d.first(); });
    n.nbPrior = botao(QStringLiteral("<"), QStringLiteral("Anterior"), [](Dataset &d) { d.prior(); });
    n.nbNext = botao(QStringLiteral(">"), QStringLiteral("Próximo"), [](Dataset &d) { d.next(); });
    n.nbLast = botao(QStringLiteral(">|"), QStringLiteral("Último"), [](Dataset &d) { d.last(); });
    n.nbInsert = botao(QStringLiteral("+"), QStringLiteral("Incluir"), [](Dataset &d) { d.insert(); });
    n.nbDelete = botao(QStringLiteral("-"), QStringLiteral("Excluir"), [](Dataset &d) {
        if (!d.isEmpty() && kx::ui::dialogs().confirm(MsgEliminaRegistro))
            d.remove();
    });
    n.nbEdit = botao(QStringLiteral("^"), QStringLiteral("Editar"), [](Dataset &d) { d.edit(); });
    n.nbPost = botao(QStringLiteral("\u2713"), QStringLiteral("Gravar"), [](Dataset &d) { d.post(); });
    n.nbCancel = botao(QStringLiteral("x"), QStringLiteral("Cancelar"), [](Dataset &d) { d.cancel(); });
    if (atualizar)
        n.nbRefresh = botao(QStringLiteral("\u21bb"), QStringLiteral("Atualizar"), [](Dataset &d) { d.refresh(); });
    return n;
}

bool gravaRegistro(Dataset *dataset)
{
    try {
        if (!dataset->updateRecord())
            return false;
        dataset->post();
        DM->Tran_Main->commitRetaining();
        return true;
    } catch (const Abort &) {
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, MsgErroGravacao);
    }
    return false;
}

bool confirmaExclusao(Dataset *dataset)
{
    return dataset->isOpen() && !dataset->isEmpty() && kx::ui::dialogs().confirm(MsgEliminaRegistro);
}

bool removeRegistro(Dataset *dataset, const std::function<bool()> &pode)
{
    bool feito = false;
    BarraRegistro::executa([&] {
        if (pode && !pode())
            return;
        dataset->remove();
        DM->Tran_Main->commitRetaining();
        feito = true;
    });
    return feito;
}

kx::ui::DataEdit *edicao(QWidget *pai, Dataset *dataset, const char *coluna, int largura)
{
    auto *e = new kx::ui::DataEdit(pai);
    e->setObjectName(QStringLiteral("edt") + QLatin1String(coluna));
    e->bind(dataset, QLatin1String(coluna));
    if (largura > 0)
        e->setMaximumWidth(largura);
    return e;
}

QString textoAtual(Dataset *dataset, const char *coluna)
{
    return dataset->isOpen() && dataset->hasCurrentRow() ? dataset->field(QLatin1String(coluna))->asString().trimmed()
                                                         : QString();
}

kx::ui::DataEdit *campo(QFormLayout *layout, const QString &rotulo, Dataset *dataset, const QString &nome)
{
    auto *e = new kx::ui::DataEdit(layout->parentWidget());
    e->setObjectName(QStringLiteral("edt") + nome);
    e->bind(dataset, nome);
    layout->addRow(rotulo, e);
    return e;
}

BarraRegistro::BarraRegistro(QWidget *form, QVBoxLayout *layout, const Opcoes &opcoes)
    : QObject(form)
    , m_form(form)
{
    PanelTopo = new QWidget(form);
    auto *topo = new QVBoxLayout(PanelTopo);
    topo->setContentsMargins(0, 0, 0, 0);
    PanelTitulo = new QLabel(opcoes.titulo, PanelTopo);
    PanelTitulo->setAlignment(Qt::AlignCenter);
    PanelTitulo->installEventFilter(this);
    PanelTitulo->setVisible(opcoes.mostraTitulo);
    topo->addWidget(PanelTitulo);

    auto *barra = LayoutBotoes = new QHBoxLayout;
    auto botao = [this, barra](const QString &texto) {
        auto *b = new QPushButton(texto, PanelTopo);
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    btnNov = botao(QStringLiteral("&Novo"));
    btnEdi = botao(QStringLiteral("E&ditar"));
    btnExc = botao(QStringLiteral("&Excluir"));
    if (opcoes.gravaNaBarra) {
        btnCan = botao(QStringLiteral("&Cancelar"));
        btnSal = botao(QStringLiteral("&Salvar"));
    } else {
        btnCan = new QPushButton(QStringLiteral("&Cancelar"), form);
        btnSal = new QPushButton(QStringLiteral("&Salvar"), form);
        btnCan->setAutoDefault(false);
        btnSal->setAutoDefault(false);
    }
    if (opcoes.movimentos) {
        btnPri = botao(opcoes.legendasMovimentos.value(0));
        btnAnt = botao(opcoes.legendasMovimentos.value(1));
        btnPro = botao(opcoes.legendasMovimentos.value(2));
        btnUlt = botao(opcoes.legendasMovimentos.value(3));
    }
    if (opcoes.pesquisar) {
        btnPsq = botao(QStringLiteral("Pesquisar"));
        btnPsq->setEnabled(false);
    }
    btnFec = botao(QStringLiteral("&Fechar"));
    barra->addStretch();
    topo->addLayout(barra);
    layout->addWidget(PanelTopo);

    PageControl1 = new QTabWidget(form);
    if (opcoes.abasEmBaixo)
        PageControl1->setTabPosition(QTabWidget::South);
    TabPesquisa = new QWidget(PageControl1);
    TabCadastro = new QWidget(PageControl1);
    PageControl1->addTab(TabPesquisa, opcoes.pesquisa);
    PageControl1->addTab(TabCadastro, opcoes.cadastro);
    layout->addWidget(PageControl1, 1);
}

void BarraRegistro::ligaMovimentos(bool on)
{
    for (QPushButton *b : {btnPri, btnAnt, btnPro, btnUlt})
        if (b)
            b->setEnabled(on);
}

void BarraRegistro::navegacao(bool vazio)
{
    btnNov->setEnabled(true);
    btnEdi->setEnabled(!vazio);
    btnExc->setEnabled(!vazio);
    btnCan->setEnabled(false);
    btnSal->setEnabled(false);
    ligaMovimentos(!vazio);
    PageControl1->setTabEnabled(0, true);
    PageControl1->setCurrentIndex(0);
    PageControl1->setTabEnabled(1, false);
}

void BarraRegistro::edicao(bool salvar)
{
    btnNov->setEnabled(false);
    btnEdi->setEnabled(false);
    btnExc->setEnabled(false);
    btnCan->setEnabled(true);
    btnSal->setEnabled(salvar);
    ligaMovimentos(false);
    PageControl1->setTabEnabled(1, true);
    PageControl1->setCurrentIndex(1);
    PageControl1->setTabEnabled(0, false);
}

void BarraRegistro::movimento(Passo passo, Dataset *dataset)
{
    if (!btnPri)
        return;
    bool inicio = false, fim = false;
    switch (passo) {
    case Passo::Primeiro: inicio = true; break;
    case Passo::Ultimo: fim = true; break;
    case Passo::Anterior: inicio = dataset->bof() || dataset->recNo() <= 1; break;
    case Passo::Proximo: fim = dataset->eof() || dataset->recNo() >= dataset->recordCount(); break;
    }
    btnPri->setEnabled(!inicio);
    btnAnt->setEnabled(!inicio);
    btnPro->setEnabled(!fim);
    btnUlt->setEnabled(!fim);
}

bool BarraRegistro::executa(const std::function<void()> &acao)
{
    try {
        acao();
        return true;
    } catch (const Abort &) {
    } catch (const DbError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
    }
    return false;
}

bool BarraRegistro::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PanelTitulo && event->type() == QEvent::MouseButtonDblClick) {
        m_form->setWindowState(m_form->windowState() ^ Qt::WindowMaximized);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

FormRegistro::FormRegistro(const QString &objeto, const BarraRegistro::Opcoes &opcoes, Dataset *TDM::*tabela,
                           QWidget *parent)
    : FormRegistro(objeto, opcoes, [tabela] { return DM->*tabela; }, parent)
{
}

FormRegistro::FormRegistro(const QString &objeto, const BarraRegistro::Opcoes &opcoes,
                           std::function<Dataset *()> tabela, QWidget *parent)
    : kx::ui::Form(parent)
    , m_tabela(std::move(tabela))
{
    setObjectName(objeto);
    setWindowTitle(opcoes.titulo);
    Barra = new BarraRegistro(this, new QVBoxLayout(this), opcoes);
    btnNov = Barra->btnNov, btnEdi = Barra->btnEdi, btnExc = Barra->btnExc, btnCan = Barra->btnCan;
    btnSal = Barra->btnSal, btnPri = Barra->btnPri, btnAnt = Barra->btnAnt, btnPro = Barra->btnPro;
    btnUlt = Barra->btnUlt, btnPsq = Barra->btnPsq, btnFec = Barra->btnFec;
    PageControl1 = Barra->PageControl1, TabPesquisa = Barra->TabPesquisa, TabCadastro = Barra->TabCadastro;

    connect(btnNov, &QPushButton::clicked, this, [this] { btnNovClick(); });
    connect(btnEdi, &QPushButton::clicked, this, [this] { btnEdiClick(); });
    connect(btnExc, &QPushButton::clicked, this, [this] { btnExcClick(); });
    connect(btnCan, &QPushButton::clicked, this, [this] { btnCanClick(); });
    connect(btnSal, &QPushButton::clicked, this, [this] { btnSalClick(); });
    connect(btnFec, &QPushButton::clicked, this, &FormRegistro::btnFecClick);
    if (opcoes.movimentos) {
        connect(btnPri, &QPushButton::clicked, this, &FormRegistro::btnPriClick);
        connect(btnAnt, &QPushButton::clicked, this, &FormRegistro::btnAntClick);
        connect(btnPro, &QPushButton::clicked, this, &FormRegistro::btnProClick);
        connect(btnUlt, &QPushButton::clicked, this, &FormRegistro::btnUltClick);
    }
}

FormRegistro::~FormRegistro() = default;

QPushButton *FormRegistro::botoesCadastro(QVBoxLayout *cadastro)
{
    auto *painel = new QHBoxLayout;
    painel->addStretch();
    painel->addWidget(btnSal);
    painel->addWidget(btnCan);
    auto *fecha = new QPushButton(QStringLiteral("&Fechar"), TabCadastro);
    fecha->setObjectName(QStringLiteral("btnFechaCad"));
    fecha->setAutoDefault(false);
    painel->addWidget(fecha);
    cadastro->addStretch();
    cadastro->addLayout(painel);
    connect(fecha, &QPushButton::clicked, this, [this] {
        PageControl1->setTabEnabled(0, true);
        PageControl1->setCurrentIndex(0);
    });
    return fecha;
}

Dataset *FormRegistro::tabela() const
{
    return m_tabela();
}

void FormRegistro::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void FormRegistro::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_fechaComEnter && enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const QWidget *foco = QApplication::focusWidget();
        if (!foco || foco == this) {
            event->accept();
            btnFecClick();
            return;
        }
    }
    kx::ui::Form::keyPressEvent(event);
}

void FormRegistro::mostraPesquisa()
{
    Barra->navegacao(!tabela()->isOpen() || tabela()->isEmpty());
}

void FormRegistro::novoRegistro()
{
    tabela()->append();
}

void FormRegistro::btnNovClick()
{
    if (!BarraRegistro::executa([this] { novoRegistro(); }))
        return;
    Barra->edicao(true);
    iniciaEdicao(true);
    if (focoNovo)
        focoNovo->setFocus();
}

void FormRegistro::btnEdiClick()
{
    if (!tabela()->isOpen() || tabela()->isEmpty() || !BarraRegistro::executa([this] { tabela()->edit(); }))
        return;
    Barra->edicao(true);
    iniciaEdicao(false);
    if (focoEdicao)
        focoEdicao->setFocus();
}

bool FormRegistro::grava()
{
    try {
        // The edits' text first, so that the steps before the post see it.
        if (!tabela()->updateRecord())
            return false;
        antesGravar();
        posta();
        DM->Tran_Main->commitRetaining();
        aposGravar();
        return true;
    } catch (const Abort &) {
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, MsgErroGravacao);
    }
    return false;
}

void FormRegistro::posta()
{
    tabela()->post();
}

bool FormRegistro::btnSalClick()
{
    if (!grava())
        return false;
    mostraPesquisa();
    return true;
}

void FormRegistro::btnCanClick()
{
    BarraRegistro::executa([this] {
        tabela()->cancel();
        aposCancelar();
    });
    mostraPesquisa();
}

void FormRegistro::btnExcClick()
{
    if (!confirmaExclusao(tabela()))
        return;
    removeRegistro(tabela(), [this] { return podeExcluir(); });
    mostraPesquisa();
}

void FormRegistro::move(void (Dataset::*acao)(), BarraRegistro::Passo passo)
{
    if (!tabela()->isOpen() || !BarraRegistro::executa([this, acao] { (tabela()->*acao)(); }))
        return;
    Barra->movimento(passo, tabela());
    aposMovimento();
}

void FormRegistro::btnPriClick()
{
    move(&Dataset::first, BarraRegistro::Passo::Primeiro);
}

void FormRegistro::btnAntClick()
{
    move(&Dataset::prior, BarraRegistro::Passo::Anterior);
}

void FormRegistro::btnProClick()
{
    move(&Dataset::next, BarraRegistro::Passo::Proximo);
}

void FormRegistro::btnUltClick()
{
    move(&Dataset::last, BarraRegistro::Passo::Ultimo);
}

void FormRegistro::fechaEscolha()
{
    if (kx::ui::mayLeaveRecord(tabela()))
        accept();
}

void FormRegistro::btnFecClick()
{
    if (PageControl1->currentIndex() == 1) {
        PageControl1->setTabEnabled(0, true);
        PageControl1->setCurrentIndex(0);
    }
    accept();
}

} // namespace kx::registers
