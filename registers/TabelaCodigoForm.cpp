#include "registers/TabelaCodigoForm.h"

#include "registers/BarraRegistro.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kx::registers {

namespace {

// What a column without a title of its own is called on the grid and in the
// messages about it: a code is "Código", not its column name.
QString legendaDoCampo(const QString &campo)
{
    const QString c = campo.toUpper();
    if (c.startsWith(QLatin1String("COD_")))
        return QStringLiteral("Código");
    if (c == QLatin1String("DESCRICAO"))
        return QStringLiteral("Descrição");
    if (c == QLatin1String("PERC"))
        return QStringLiteral("Percentual");
    return campo;
}

} // namespace

TabelaCodigoForm::TabelaCodigoForm(const TabelaCodigo &tabela, QWidget *parent)
    : kx::ui::Form(parent), m_tabela(tabela)
{
    setObjectName(tabela.objeto);
    setWindowTitle(tabela.titulo);
    setEnterMovesFocus(false);
    m_layout = new QVBoxLayout(this);
    if (tabela.navegador) {
        auto *nav = new QHBoxLayout;
        const NavegadorRegistro n = navegadorRegistro(
            this, nav, [this] { return this->tabela(); }, false, [this] { navegadorUsado(); });
        nbFirst = n.nbFirst, nbPrior = n.nbPrior, nbNext = n.nbNext, nbLast = n.nbLast, nbInsert = n.nbInsert;
        nbDelete = n.nbDelete, nbEdit = n.nbEdit, nbPost = n.nbPost, nbCancel = n.nbCancel;
        nav->addStretch();
        m_layout->addLayout(nav);
    }
    DBGrid1 = new kx::ui::DataGrid(this);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->setEditable(true);
    m_layout->addWidget(DBGrid1, 1);
    if (!tabela.navegador) {
        if (tabela.enterFecha)
            connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, [this] { accept(); });
        return;
    }
    // A double click chooses, so cells are edited by typing or F2.
    DBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &TabelaCodigoForm::escolhe);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TabelaCodigoForm::escolhe);
    connect(nbInsert, &QToolButton::clicked, this, &TabelaCodigoForm::focaPrimeiraColuna);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    btnEscolher = new QPushButton(QStringLiteral("&Escolher"), this);
    btnEscolher->setObjectName(QStringLiteral("btnEscolher"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton *b : {btnEscolher, btnFechar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    m_layout->addLayout(botoes);
    connect(btnEscolher, &QPushButton::clicked, this, &TabelaCodigoForm::escolhe);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    setCloseButton(btnFechar);
}

void TabelaCodigoForm::escolhe()
{
    if (!DBGrid1->commitOpenCell())
        return;
    accept();
}

void TabelaCodigoForm::focaPrimeiraColuna()
{
    const QModelIndex atual = DBGrid1->currentIndex();
    const int coluna = DBGrid1->horizontalHeader()->logicalIndex(0);
    if (coluna < 0)
        return;
    const int linha = atual.isValid() ? atual.row() : 0;
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(linha, coluna));
    DBGrid1->setFocus();
}

void TabelaCodigoForm::dimensiona()
{
    DBGrid1->resizeColumnsToContents();
    QHeaderView *cabecalho = DBGrid1->horizontalHeader();
    int largura = DBGrid1->verticalHeader()->width() + 2 * DBGrid1->frameWidth()
                  + DBGrid1->verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < cabecalho->count(); ++i) {
        if (cabecalho->isSectionHidden(i))
            continue;
        // a long description wraps the form's width, not the screen's
        cabecalho->resizeSection(i, qMin(cabecalho->sectionSize(i), 420));
        largura += cabecalho->sectionSize(i);
    }
    const int altura = cabecalho->sizeHint().height() + 10 * DBGrid1->verticalHeader()->defaultSectionSize()
                       + 2 * DBGrid1->frameWidth() + DBGrid1->horizontalScrollBar()->sizeHint().height();
    DBGrid1->setMinimumHeight(altura);
    const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    const int margens = m_layout->contentsMargins().left() + m_layout->contentsMargins().right();
    // wide tables scroll sideways: the chooser opens off the main window's centre
    const int w = qBound(qMin(480, tela.width()), largura + margens, tela.width() * 3 / 4);
    const int h = qMin(m_layout->sizeHint().height(), tela.height() - 60);
    resize(qMax(w, m_layout->minimumSize().width()), h);
}

TabelaCodigoForm::~TabelaCodigoForm() = default;

bool TabelaCodigoForm::executa(const std::function<void()> &acao)
{
    return BarraRegistro::executa(acao);
}

void TabelaCodigoForm::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TabelaCodigoForm::reabre(const QString &selecao)
{
    Dataset *ds = tabela();
    executa([ds, selecao] {
        ds->close();
        ds->setSelectSql(selecao);
        ds->open();
        ds->first();
    });
    aplicaColunas();
}

void TabelaCodigoForm::aplicaColunas()
{
    Dataset *ds = tabela();
    if (!ds || !ds->isOpen())
        return;
    // Only the table's listed columns are shown, with their titles.
    for (int i = 0; i < ds->fieldCount(); ++i)
        ds->fieldAt(i)->setVisible(false);
    for (const auto &[nome, titulo] : m_tabela.colunas) {
        if (Field *f = ds->findField(nome)) {
            f->setVisible(true);
            f->setDisplayLabel(titulo.isEmpty() ? legendaDoCampo(nome) : titulo);
        }
    }
    // The first column is the table's code: a row without it is refused by
    // its caption before the database names the column.
    if (!m_tabela.colunas.isEmpty())
        if (Field *f = ds->findField(m_tabela.colunas.first().first))
            f->setRequired(true);
    for (const auto &[nome, mascara] : m_tabela.mascaras)
        if (Field *f = ds->findField(nome))
            f->setEditMask(mascara);
    for (const auto &[nome, formato] : m_tabela.formatos)
        if (Field *f = ds->findField(nome))
            f->setDisplayFormat(formato);
    DBGrid1->setDataset(nullptr);
    DBGrid1->setDataset(ds);
    // The grid shows the columns in the table's order, whatever the select's.
    QHeaderView *cabecalho = DBGrid1->horizontalHeader();
    int posicao = 0;
    for (const auto &col : m_tabela.colunas) {
        const int logico = DBGrid1->datasetModel()->columnOfField(col.first);
        if (logico < 0)
            continue;
        cabecalho->moveSection(cabecalho->visualIndex(logico), posicao++);
    }
}

void TabelaCodigoForm::FormShow()
{
    Dataset *ds = tabela();
    const bool reabrir = !m_tabela.selecao.isEmpty() && (!m_tabela.reabreSoComTag0 || Tag() == 0);
    if (reabrir)
        reabre(m_tabela.selecao);
    else if (!ds->isOpen())
        // Nobody opened it for us: the whole table rather than an empty grid.
        reabre(QStringLiteral("select * from ") + ds->tableName());
    else
        aplicaColunas();
    if (m_tabela.navegador)
        dimensiona();
    DBGrid1->setFocus();
}

void TabelaCodigoForm::FormClose()
{
    Dataset *ds = tabela();
    if (ds->isOpen() && ds->state() != Dataset::State::Browse)
        ds->post();
    if (m_tabela.commitAoFechar)
        DM->Tran_Main->commitRetaining();
    if (m_tabela.fechaComTag0 && Tag() == 0)
        ds->close();
}

void TabelaCodigoForm::done(int result)
{
    // A refused row keeps the form open on it, so nothing typed is lost.
    if (!executa([this] { FormClose(); }))
        return;
    kx::ui::Form::done(result);
}

} // namespace kx::registers
