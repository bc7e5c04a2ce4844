#include "registers/TabelaCodigoForm.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>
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
        auto botao = [this, nav](const QString &texto, const QString &dica, std::function<void(Dataset &)> acao) {
            auto *b = new QToolButton(this);
            b->setText(texto);
            b->setToolTip(dica);
            connect(b, &QToolButton::clicked, this, [this, acao] {
                navegadorUsado();
                if (Dataset *ds = this->tabela())
                    executa([ds, acao] { acao(*ds); });
            });
            nav->addWidget(b);
            return b;
        };
        nbFirst = botao(QStringLiteral("|<"), QStringLiteral("Primeiro"), [](Dataset &d) { d.first(); });
        nbPrior = botao(QStringLiteral("<"), QStringLiteral("Anterior"), [](Dataset &d) { d.prior(); });
        nbNext = botao(QStringLiteral(">"), QStringLiteral("Próximo"), [](Dataset &d) { d.next(); });
        nbLast = botao(QStringLiteral(">|"), QStringLiteral("Último"), [](Dataset &d) { d.last(); });
        nbInsert = botao(QStringLiteral("+"), QStringLiteral("Incluir"), [](Dataset &d) { d.insert(); });
        nbDelete = botao(QStringLiteral("-"), QStringLiteral("Excluir"), [](Dataset &d) {
            if (d.isOpen() && !d.isEmpty() && kx::ui::dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
                d.remove();
        });
        nbEdit = botao(QStringLiteral("^"), QStringLiteral("Editar"), [](Dataset &d) { d.edit(); });
        nbPost = botao(QStringLiteral("\u2713"), QStringLiteral("Gravar"), [](Dataset &d) { d.post(); });
        nbCancel = botao(QStringLiteral("x"), QStringLiteral("Cancelar"), [](Dataset &d) { d.cancel(); });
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
    return executaNoBanco(acao);
}

bool executaNoBanco(const std::function<void()> &acao)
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
