#include "registers/TabelaCodigoForm.h"

#include "registers/BarraRegistro.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kx::registers {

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
    if (tabela.enterFecha)
        connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, [this] { accept(); });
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
            if (!titulo.isEmpty())
                f->setDisplayLabel(titulo);
        }
    }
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
