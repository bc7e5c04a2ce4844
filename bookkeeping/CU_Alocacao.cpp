#include "bookkeeping/CU_Alocacao.h"

#include "data/UDados.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kx::bookkeeping;

TCF_Alocacao::TCF_Alocacao(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("CF_Alocacao"));
    setWindowTitle(QStringLiteral("Alocação do Plano de Contas - Receita Federal"));
    resize(1000, 600);
    m_allocation = new ReferentialAllocation(AllocationScreen::Alocacao, DM, this);

    lblAtencao = new QLabel(QStringLiteral("Atenção: Antes de gerar o SPED é necessário alocar as contas de referência "
                                           "da Receita Federal ao seu plano de contas"),
                            this);
    lblAtencao->setStyleSheet(QStringLiteral("color: red;"));
    lblAtencao->setWordWrap(true);
    auto *screen = new QWidget(this);
    const AllocationWidgets w = buildAllocationScreen(screen, m_allocation, lblAtencao);
    std::tie(DBGrid4, DBGrid1, BitBtn4, Button3, Button4, Button5, BitBtn1, Edit1) = w.controls();
    auto *root = new QVBoxLayout(this);
    root->addWidget(screen);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
    setCloseButton(BitBtn1);
}

void TCF_Alocacao::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TCF_Alocacao::FormShow()
{
    reloadReferentialChartOnOpening();
    const std::optional<AllocationContext> context = bookkeepingContext();
    if (!context)
        return;
    m_allocation->setContext(*context);
    m_allocation->openFromStart();
}

void TCF_Alocacao::Abregrid()
{
    m_allocation->open();
}
