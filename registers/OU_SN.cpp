#include "registers/OU_SN.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "registers/OU_SNFaixas.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kx::registers;

TOF_SN::TOF_SN(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("OF_SN"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Tabela do SIMPLES NACIONAL"), this));
    DBGrid1 = new kx::ui::DataGrid(this);
    DBGrid1->setDataset(DM->TS_ATIV_SN);
    DBGrid2 = new kx::ui::DataGrid(this);
    DBGrid2->setDataset(DM->TS_AL_SN);
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setAutoDefault(false);
    btnSair->installEventFilter(this);
    l->addWidget(DBGrid1);
    l->addWidget(DBGrid2);
    l->addWidget(btnSair);
    connect(DBGrid1, &QAbstractItemView::clicked, this, &TOF_SN::DBGrid1CellClick);
    connect(btnSair, &QPushButton::clicked, this, &TOF_SN::btnSairClick);
}

void TOF_SN::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        abreFaixas();
    }
}

bool TOF_SN::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == btnSair && event->type() == QEvent::Enter)
        btnSair->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

void TOF_SN::abreFaixas()
{
    Dataset *emp = DM->OS_Empresas;
    const QString codSn =
        emp->isOpen() && !emp->isEmpty() ? emp->field(QStringLiteral("COD_SN"))->asString() : QString();
    kx::data::reabre(DM->TS_AL_SN, consultaFaixasSN(codSn, kx::clock::today()));
}

void TOF_SN::DBGrid1CellClick()
{
    Dataset *ativ = DM->TS_ATIV_SN;
    Dataset *emp = DM->OS_Empresas;
    if (!ativ->isOpen() || ativ->isEmpty() || !emp->isOpen() || emp->isEmpty() || (Tag() != 1 && Tag() != 2))
        return;
    if (emp->state() == Dataset::State::Browse)
        emp->edit();
    emp->setValue(Tag() == 1 ? QStringLiteral("COD_SN") : QStringLiteral("COD_SN_SEC"),
                  ativ->value(QStringLiteral("COD_SN")));
    abreFaixas();
}

void TOF_SN::btnSairClick()
{
    if (Tag() == 1 || Tag() == 2) {
        try {
            kx::data::reabre(DM->TS_ATIV_SN, {QStringLiteral("select * from T_ATIV_SN\nORDER BY cod_sn"), {}});
            DM->TS_ATIV_SN->recordCount();
        } catch (const DbError &e) {
            kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
        }
    }
    accept();
}
