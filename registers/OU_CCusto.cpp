#include "registers/OU_CCusto.h"

#include "data/UDados.h"
#include "platform/db/Transaction.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "registers/UEmpresasPesquisa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kx::registers;

TOF_CCusto::TOF_CCusto(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("OF_CCusto"));
    setWindowTitle(QStringLiteral("Cadastro de Centro de Custos"));
    setEnterMovesFocus(false);
    auto *l = new QVBoxLayout(this);
    Panel1 = new QLabel(this);
    l->addWidget(Panel1);
    auto *nav = new QHBoxLayout;
    auto botao = [this, nav](const QString &texto, const QString &dica, std::function<void(Dataset &)> acao) {
        auto *b = new QToolButton(this);
        b->setText(texto);
        b->setToolTip(dica);
        connect(b, &QToolButton::clicked, this, [this, acao] { executa([acao] { acao(*DM->OS_Ccusto); }); });
        nav->addWidget(b);
        return b;
    };
    nbFirst = botao(QStringLiteral("|<"), QStringLiteral("Primeiro"), [](Dataset &d) { d.first(); });
    nbPrior = botao(QStringLiteral("<"), QStringLiteral("Anterior"), [](Dataset &d) { d.prior(); });
    nbNext = botao(QStringLiteral(">"), QStringLiteral("Próximo"), [](Dataset &d) { d.next(); });
    nbLast = botao(QStringLiteral(">|"), QStringLiteral("Último"), [](Dataset &d) { d.last(); });
    nbInsert = botao(QStringLiteral("+"), QStringLiteral("Incluir"), [](Dataset &d) { d.insert(); });
    nbDelete = botao(QStringLiteral("-"), QStringLiteral("Excluir"), [](Dataset &d) {
        if (!d.isEmpty() && kx::ui::dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
            d.remove();
    });
    nbEdit = botao(QStringLiteral("^"), QStringLiteral("Editar"), [](Dataset &d) { d.edit(); });
    nbPost = botao(QStringLiteral("\u2713"), QStringLiteral("Gravar"), [](Dataset &d) { d.post(); });
    nbCancel = botao(QStringLiteral("x"), QStringLiteral("Cancelar"), [](Dataset &d) { d.cancel(); });
    l->addLayout(nav);
    DBGrid1 = new kx::ui::DataGrid(this);
    DBGrid1->setDataset(DM->OS_Ccusto);
    l->addWidget(DBGrid1);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, [this] {
        if (Tag() == 0) {
            const QModelIndex i = DBGrid1->currentIndex();
            DBGrid1->setCurrentIndex(i.sibling(i.row(), i.column() + 1));
        }
    });
}

TOF_CCusto::~TOF_CCusto() = default;

void TOF_CCusto::executa(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const Abort &) {
    } catch (const DbError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
    }
}

void TOF_CCusto::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TOF_CCusto::FormShow()
{
    Dataset *emp = DM->OS_Empresas;
    const bool temEmpresa = emp->isOpen() && !emp->isEmpty();
    Panel1->setText(temEmpresa ? emp->field(QStringLiteral("RAZAO_SOCIAL"))->asString() : QString());
    if (Tag() != 1 && temEmpresa)
        executa([emp] { kx::data::reabre(DM->OS_Ccusto, consultaCCusto(emp->value(QStringLiteral("COD_EMP")))); });
    // An empty code is no code: the row would be a cost centre nobody can pick.
    if (Field *codigo = DM->OS_Ccusto->findField(QStringLiteral("COD_CCUSTO"))) {
        codigo->setRequired(true);
        codigo->setDisplayLabel(QStringLiteral("Código"));
    }
    DBGrid1->setFocus();
}

void TOF_CCusto::done(int result)
{
    Dataset *cc = DM->OS_Ccusto;
    try {
        if (cc->isOpen() && cc->state() != Dataset::State::Browse)
            cc->post();
        DM->Tran_Main->commitRetaining();
    } catch (const Abort &) {
        return;
    } catch (const DbError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
        return;
    }
    kx::ui::Form::done(result);
}
