#include "bookkeeping/CU_PlanoConta.h"

#include "bookkeeping/CU_CONTABIL.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

TCF_PlanoConta *CF_PlanoConta = nullptr;

namespace {

// Accounts of the highest grade in red, the others in blue.
class GradeDelegate : public QStyledItemDelegate
{
public:
    GradeDelegate(TCF_PlanoConta *form, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_form(form)
    {
    }

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        Dataset *ds = m_form->DBGrid1->dataset();
        const int grau = ds ? ds->findField(QStringLiteral("GRAU"))->index() : -1;
        const bool red = m_form->Tag() != 4 && grau >= 0 && ds->valueAt(index.row(), grau).toInt() == m_form->grauMax();
        option->palette.setColor(QPalette::Text, red ? Qt::red : Qt::blue);
        option->palette.setColor(QPalette::HighlightedText, red ? Qt::red : Qt::blue);
        option->palette.setColor(QPalette::Highlight, Qt::white);
        option->font.setBold(true);
    }

private:
    TCF_PlanoConta *m_form;
};

} // namespace

TCF_PlanoConta::TCF_PlanoConta(QWidget *parent)
    : kx::ui::Form(parent)
{
    CF_PlanoConta = this;
    setWindowTitle(QStringLiteral("Cadastro de Plano de Contas"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setEnterMovesFocus(false);
    auto *layout = new QVBoxLayout(this);
    DBGrid1 = new kx::ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { background: #ffffe1; }"));
    DBGrid1->setItemDelegate(new GradeDelegate(this, DBGrid1));
    setDataset(DM ? DM->CS_Plano : nullptr);
    layout->addWidget(DBGrid1);
    Panel1 = new QLabel(QStringLiteral("Escolha a conta(vermelha) e tecle ENTER ou dê dois cliques"), this);
    Panel1->setStyleSheet(QStringLiteral("background: black; color: white; padding: 4px;"));
    layout->addWidget(Panel1);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &TCF_PlanoConta::DBGrid1DblClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    resize(640, 420);
}

void TCF_PlanoConta::setDataset(Dataset *dataset)
{
    DBGrid1->setDataset(dataset);
    DBGrid1->setColumns({{QStringLiteral("N_CONTA"), QStringLiteral("CONTA")},
                         {QStringLiteral("GRAU"), QString()},
                         {QStringLiteral("TITULO"), QString()},
                         {QStringLiteral("REDUZ"), QStringLiteral("COD.REDUZ.")}});
}

QString TCF_PlanoConta::lastGradeWarning()
{
    return QStringLiteral("Só pode fazer lançamento para conta de último grau, escolha outra conta(vermelha) !");
}

void TCF_PlanoConta::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TCF_PlanoConta::FormShow()
{
    Dataset *plano = DBGrid1->dataset();
    if (Tag() != 4) {
        m_grauMax = CF_CONTABIL ? CF_CONTABIL->edtGraumx->text().trimmed().toInt() : 0;
        if (m_grauMax <= 0)
            m_grauMax = 5;
        if (plano && plano->isOpen()) {
            if (plano->eof())
                plano->first();
            while (!plano->eof() && plano->field(QStringLiteral("GRAU"))->asInteger() != m_grauMax)
                plano->next();
        }
    }
    DBGrid1->setFocus();
}

bool TCF_PlanoConta::choiceAllowed()
{
    if (Tag() != 3)
        return true;
    Dataset *plano = DBGrid1->dataset();
    const bool analytic = plano && plano->hasCurrentRow()
                          && plano->field(QStringLiteral("GRAU"))->asInteger() == m_grauMax;
    if (!analytic)
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, lastGradeWarning());
    return analytic;
}

void TCF_PlanoConta::DBGrid1DblClick()
{
    if (choiceAllowed())
        accept();
}

void TCF_PlanoConta::reject()
{
    // A list without any analytic account can always be left: there is
    // nothing to choose, and the caller refuses the row it is left on.
    Dataset *plano = DBGrid1->dataset();
    bool anyAnalytic = false;
    if (Tag() == 3 && plano && plano->isOpen()) {
        const int grau = plano->field(QStringLiteral("GRAU"))->index();
        for (int row = 0, n = plano->recordCount(); row < n && !anyAnalytic; ++row)
            anyAnalytic = plano->valueAt(row, grau).toInt() == m_grauMax;
    }
    if (!anyAnalytic || choiceAllowed())
        kx::ui::Form::reject();
}
