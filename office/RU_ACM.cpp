#include "office/RU_ACM.h"

#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace kx::office {

using kx::ui::nomeado;

TRF_ACM::TRF_ACM(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("RF_ACM"));
    setWindowTitle(QStringLiteral("Acumulados"));
    IBQuery1 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery1"), this);

    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Acumulados (GPS<=29,00, IR<=20,00, SL.MAT<=30% do SB)"), this));
    auto *corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);

    auto *esquerda = new QVBoxLayout;
    RadioGroup2 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Listar "),
                                                 {QStringLiteral("Empresas com acumulado(s)"), QStringLiteral("Todas Empresas")},
                                                 this),
                          "RadioGroup2");
    RadioGroup2->setItemIndex(0);
    esquerda->addWidget(RadioGroup2);
    DBGrid1 = nomeado(new kx::ui::DataGrid(this), "DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setDataset(IBQuery1);
    esquerda->addWidget(DBGrid1, 1);
    esquerda->addWidget(new QLabel(QStringLiteral("Clique na Empresa para aparecer os acumulados"), this));
    corpo->addLayout(esquerda, 1);

    auto *GroupBox1 = nomeado(new QGroupBox(QStringLiteral("Acumulado(s)"), this), "GroupBox1");
    auto *direita = new QVBoxLayout(GroupBox1);
    DBGrid7 = nomeado(new kx::ui::DataGrid(GroupBox1), "DBGrid7");
    DBGrid7->setEditable(true);
    direita->addWidget(DBGrid7, 1);
    auto *navegador = new QHBoxLayout;
    nbEdit = nomeado(new QToolButton(GroupBox1), "nbEdit");
    nbEdit->setText(QStringLiteral("Editar"));
    nbEdit->setToolTip(QStringLiteral("Edita o Registro atual"));
    nbPost = nomeado(new QToolButton(GroupBox1), "nbPost");
    nbPost->setText(QStringLiteral("Salvar"));
    nbPost->setToolTip(QStringLiteral("Salva o Registro"));
    navegador->addWidget(nbEdit);
    navegador->addWidget(nbPost);
    navegador->addStretch();
    direita->addLayout(navegador);
    direita->addWidget(new QLabel(QStringLiteral("Obs: ? = Se estiver marcado com * significa que pagou o Acumulado"),
                                  GroupBox1));
    corpo->addWidget(GroupBox1, 3);

    BtSair = nomeado(new QPushButton(QStringLiteral("&Fechar"), this), "BtSair");
    BtSair->setAutoDefault(false);
    raiz->addWidget(BtSair, 0, Qt::AlignRight);
    setCloseButton(BtSair);

    connect(RadioGroup2, &kx::ui::RadioGroup::itemClicked, this, &TRF_ACM::RadioGroup2Click);
    connect(DBGrid1, &QAbstractItemView::clicked, this, &TRF_ACM::DBGrid1CellClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    const auto acao = [](const std::function<void(Dataset *)> &f) {
        try {
            f(DM->OS_Acm);
        } catch (const DbError &e) {
            kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
        }
    };
    connect(nbEdit, &QToolButton::clicked, this, [acao] {
        acao([](Dataset *ds) {
            if (ds->isOpen() && ds->hasCurrentRow())
                ds->edit();
        });
    });
    connect(nbPost, &QToolButton::clicked, this, [this, acao] {
        DBGrid7->commitOpenCell();
        acao([](Dataset *ds) {
            if (ds->isOpen() && ds->state() != Dataset::State::Browse) {
                ds->post();
                DM->Tran_Main->commitRetaining();
            }
        });
    });
}

TRF_ACM::~TRF_ACM() = default;

void TRF_ACM::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TRF_ACM::FormShow()
{
    AbreEmpresa();
    AbreAcm();
}

void TRF_ACM::AbreEmpresa()
{
    const QVariant ordem = DM->OS_Variavel->isOpen() && DM->OS_Variavel->hasCurrentRow()
                               ? DM->OS_Variavel->value(QStringLiteral("ORDEM_EMPRESA"))
                               : QVariant();
    QString sql;
    if (RadioGroup2->itemIndex() == 1) {
        sql = QStringLiteral("select * From O_Empresa");
    } else {
        // Each company once, whatever the number of its months with an amount, paid or not.
        sql = QStringLiteral("select * From O_Empresa\nwhere exists (select 1 from O_Acm_Mes a where a.cod_emp = "
                             "O_Empresa.cod_emp and (a.simples > 0 or a.cofins > 0 or a.pis > 0 or a.csocial > 0 "
                             "or a.irpj > 0 or a.pisfolha > 0 or a.irfonte > 0 or a.gpsa > 0 or a.salmat > 0))");
    }
    const QString ordena = kx::data::ordemEmpresas(ordem);
    if (!ordena.isEmpty())
        sql += QLatin1Char('\n') + ordena;
    kx::data::reabre(IBQuery1, {sql, {}});
    DBGrid1->setColumns({{QStringLiteral("COD_EMP"), QStringLiteral("Cód")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")}});
}

void TRF_ACM::AbreAcm()
{
    // No company listed: no months either.
    const QVariant emp = IBQuery1->isOpen() && IBQuery1->hasCurrentRow() ? IBQuery1->value(QStringLiteral("COD_EMP"))
                                                                           : QVariant();
    kx::data::reabre(DM->OS_Acm, {QStringLiteral("select * from O_Acm_Mes\nWHERE cod_emp = :emp\nORDER BY dataa DESC"),
                                  {{QStringLiteral("emp"), emp}}});
    DBGrid7->setDataset(DM->OS_Acm);
    DBGrid7->setColumns({{QStringLiteral("DATAA"), QStringLiteral("Mês/Ano")},
                         {QStringLiteral("SIMPLES"), QStringLiteral("Simples")},
                         {QStringLiteral("SIMPLES1"), QStringLiteral("*")},
                         {QStringLiteral("COFINS"), QStringLiteral("Cofins")},
                         {QStringLiteral("COFINS1"), QStringLiteral("*")},
                         {QStringLiteral("PIS"), QStringLiteral("PIS")},
                         {QStringLiteral("PIS1"), QStringLiteral("*")},
                         {QStringLiteral("CSOCIAL"), QStringLiteral("CSocial")},
                         {QStringLiteral("CSOCIAL1"), QStringLiteral("*")},
                         {QStringLiteral("IRPJ"), QStringLiteral("IRPJ")},
                         {QStringLiteral("IRPJ1"), QStringLiteral("*")},
                         {QStringLiteral("PISFOLHA"), QStringLiteral("PisFolha")},
                         {QStringLiteral("PISFOLHA1"), QStringLiteral("*")},
                         {QStringLiteral("IRFONTE"), QStringLiteral("IRFonte")},
                         {QStringLiteral("IRFONTE1"), QStringLiteral("*")},
                         {QStringLiteral("SALMAT"), QStringLiteral("SALMAT")},
                         {QStringLiteral("GPSA"), QStringLiteral("GPSA")},
                         {QStringLiteral("GPSA1"), QStringLiteral("?")},
                         {QStringLiteral("GPS_COMP"), QStringLiteral("Cp.")}});
}

void TRF_ACM::RadioGroup2Click()
{
    AbreEmpresa();
    AbreAcm();
}

void TRF_ACM::DBGrid1CellClick()
{
    AbreAcm();
}

void TRF_ACM::done(int result)
{
    Dataset *ds = DM->OS_Acm;
    if (ds->isOpen() && ds->state() != Dataset::State::Browse) {
        try {
            DBGrid7->commitOpenCell();
            ds->post();
            DM->Tran_Main->commitRetaining();
        } catch (const DbError &e) {
            kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
            return;
        }
    }
    kx::ui::Form::done(result);
}

void registraAcumulados()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_ACM"), &kx::ui::abreFormulario<TRF_ACM>);
}

} // namespace kx::office
