#include "bookkeeping/AllocationScreen.h"

#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/ReferentialChart.h"
#include "data/TabTxtI.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Nomeado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace kx::bookkeeping {

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

// The ECD's accounts with a balance or movement in the year show in blue.
class MovementDelegate : public QStyledItemDelegate
{
public:
    MovementDelegate(ReferentialAllocation *allocation, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_allocation(allocation)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_allocation->hasMovement(index.row()))
            option->palette.setColor(QPalette::Text, Qt::blue);
    }

private:
    ReferentialAllocation *m_allocation;
};

} // namespace

AllocationWidgets buildAllocationScreen(QWidget *host, ReferentialAllocation *allocation, QWidget *extra)
{
    const bool sped = allocation->screen() == AllocationScreen::Sped;
    AllocationWidgets w;
    auto *root = new QVBoxLayout(host);
    if (extra)
        root->addWidget(extra);

    auto *grids = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    w.DBGrid4 = new kx::ui::DataGrid(host);
    w.DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    w.DBGrid4->setMultiSelect(true);
    w.DBGrid4->setDataset(allocation->accounts());
    w.DBGrid4->setColumns({{QStringLiteral("N_CONTA"), QStringLiteral("Conta")},
                           {QStringLiteral("TITULO"), QString()},
                           {QStringLiteral("COD_CTA_REF"), QStringLiteral("Conta Ref.")},
                           {QStringLiteral("tituloref"), QStringLiteral("Titulo Conta Referencial")}});
    if (sped)
        w.DBGrid4->setItemDelegate(new MovementDelegate(allocation, w.DBGrid4));
    left->addWidget(w.DBGrid4, 1);
    w.hint = new QLabel(QStringLiteral("Click Duplo no Grid acima para pesquisar no plano referencial as contas que "
                                       "assemelham com o título da conta não alocada"),
                        host);
    w.hint->setWordWrap(true);
    left->addWidget(w.hint);
    grids->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Consulta Plano Referêncial:"), host));
    w.search = new QLineEdit(host);
    w.search->setObjectName(sped ? QStringLiteral("Edit2") : QStringLiteral("Edit1"));
    searchRow->addWidget(w.search, 1);
    right->addLayout(searchRow);
    w.DBGrid1 = new kx::ui::DataGrid(host);
    w.DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    w.DBGrid1->setDataset(allocation->referential());
    w.DBGrid1->setColumns({{QStringLiteral("COD_CTA_REF"), QStringLiteral(" Conta(RF)")},
                           {QStringLiteral("DESCR_CTA_REF"), QStringLiteral("  Descrição da Conta (RF)")}});
    right->addWidget(w.DBGrid1, 1);
    grids->addLayout(right, 2);
    root->addLayout(grids, 1);

    auto *buttons = new QGridLayout;
    w.BitBtn4 = kx::ui::nomeado(new QPushButton(QStringLiteral("Alocar"), host), "BitBtn4");
    w.Button3 =
        kx::ui::nomeado(new QPushButton(QStringLiteral("Retirar alocação (Selecionada(s))"), host), "Button3");
    w.Button4 = kx::ui::nomeado(new QPushButton(QStringLiteral("Mostrar todo Plano Referencial"), host), "Button4");
    w.Button5 = kx::ui::nomeado(new QPushButton(sped ? QStringLiteral("Importa contas Referêncial Padrão")
                                                     : QStringLiteral("Importa contas Referências Padrão"),
                                                host),
                                "Button5");
    w.close = kx::ui::nomeado(new QPushButton(QStringLiteral("Fechar"), host), sped ? "BitBtn5" : "BitBtn1");
    buttons->addWidget(w.BitBtn4, 0, 0);
    buttons->addWidget(w.Button3, 0, 1);
    buttons->addWidget(w.Button4, 0, 2);
    buttons->addWidget(w.Button5, 0, 3);
    buttons->addWidget(w.close, 0, 4);
    root->addLayout(buttons);

    QObject::connect(w.BitBtn4, &QPushButton::clicked, host, [allocation] { allocation->allocate(); });
    QObject::connect(w.Button3, &QPushButton::clicked, host,
                     [allocation, grid = w.DBGrid4] { removeMarkedAllocations(allocation, grid); });
    QObject::connect(w.Button4, &QPushButton::clicked, host, [allocation] { allocation->showWholeReferential(); });
    QObject::connect(w.Button5, &QPushButton::clicked, host, [allocation] { importStandardAllocation(allocation); });
    QObject::connect(w.search, &QLineEdit::textChanged, host, [allocation](const QString &text) { allocation->search(text); });
    if (sped) {
        for (kx::ui::DataGrid *grid : {w.DBGrid4, w.DBGrid1})
            QObject::connect(grid, &QAbstractItemView::doubleClicked, host, [allocation] { allocation->neighbourSearch(); });
    } else {
        QObject::connect(w.DBGrid4, &QAbstractItemView::doubleClicked, host, [allocation] { allocation->titleSearch(); });
    }
    return w;
}

void reloadReferentialChartOnOpening()
{
    const ReloadResult reload = reloadReferentialChart(DM->DB_Main, DM->Tran_Main, kx::sys::programFolder());
    if (reload.status == ReloadResult::Status::Missing)
        dialogs().message(MessageKind::Warning, missingReferentialFilesMessage(reload.missing));
}

std::optional<AllocationContext> bookkeepingContext()
{
    const std::optional<int> year = kx::ui::inteiroDigitado(CF_CONTABIL ? CF_CONTABIL->cpa->text().left(4) : QString());
    if (!year)
        return std::nullopt;
    AllocationContext context;
    context.company = DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    context.year = *year;
    context.highestGrade = CF_CONTABIL->edtGraumx->text().trimmed().toInt();
    context.taxRegime = DM->OS_Empresas->field(QStringLiteral("COD_TRIB"))->asString();
    return context;
}

void importStandardAllocation(ReferentialAllocation *allocation)
{
    if (!dialogs().confirm(ReferentialAllocation::importQuestion()))
        return;
    const QStringList lines = kx::tabtxt::readLines(kx::tabtxt::shippedFile(QStringLiteral("TABTXTI.TXT")));
    const int sections = allocation->importStandard(lines);
    for (int i = 0; i < sections; ++i)
        dialogs().message(MessageKind::Information, ReferentialAllocation::importDone());
}

void removeMarkedAllocations(ReferentialAllocation *allocation, kx::ui::DataGrid *grid)
{
    QStringList accounts;
    grid->forEachMarked([&accounts](Dataset &ds) { accounts << ds.field(QStringLiteral("N_CONTA"))->asString(); });
    allocation->removeAllocation(accounts);
}

} // namespace kx::bookkeeping
