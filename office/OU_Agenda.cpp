#include "office/OU_Agenda.h"

#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "office/AgendaTelefonica.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace kx::office {

using kx::ui::nomeado;

TOF_Agenda::TOF_Agenda(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("OF_Agenda"));
    setWindowTitle(QStringLiteral("AGENDA"));
    auto *raiz = new QVBoxLayout(this);
    DBGrid1 = nomeado(new kx::ui::DataGrid(this), "DBGrid1");
    DBGrid1->setEditable(true);
    DBGrid1->setDataset(DM->OS_Agenda);
    raiz->addWidget(DBGrid1, 1);
    auto *barra = new QHBoxLayout;
    DBNavigator1 = kx::registers::navegadorRegistro(this, barra, [] { return DM->OS_Agenda; }, false,
                                                    [this] { DBGrid1->commitOpenCell(); });
    // Only first, last, insert, delete, edit, post and cancel.
    DBNavigator1.nbPrior->hide();
    DBNavigator1.nbNext->hide();
    DBNavigator1.nbFirst->setToolTip(QStringLiteral("Primeiro Registro"));
    DBNavigator1.nbLast->setToolTip(QStringLiteral("Ultimo Registro"));
    DBNavigator1.nbInsert->setToolTip(QStringLiteral("Novo Registro"));
    DBNavigator1.nbDelete->setToolTip(QStringLiteral("Exclui o registro atual"));
    DBNavigator1.nbEdit->setToolTip(QStringLiteral("Edita o Registro atual"));
    DBNavigator1.nbPost->setToolTip(QStringLiteral("Salva o Registro"));
    DBNavigator1.nbCancel->setToolTip(QStringLiteral("Cacela Todas as Alterações do registro"));
    RadioGroup1 = nomeado(new kx::ui::RadioGroup(QStringLiteral("Ordem"), {QStringLiteral("Nome"), QStringLiteral("Local")}, this),
                          "RadioGroup1");
    RadioGroup1->setItemIndex(0);
    barra->addWidget(RadioGroup1);
    BitBtn1 = nomeado(new QPushButton(QStringLiteral("&Relatório"), this), "BitBtn1");
    BitBtn2 = nomeado(new QPushButton(QStringLiteral("&Fechar"), this), "BitBtn2");
    for (auto *b : {BitBtn1, BitBtn2}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    raiz->addLayout(barra);
    setCloseButton(BitBtn2);
    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, &TOF_Agenda::RadioGroup1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TOF_Agenda::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TOF_Agenda::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TOF_Agenda::abre()
{
    const bool porLocal = RadioGroup1->itemIndex() == 1;
    try {
        kx::data::reabre(DM->OS_Agenda, {QStringLiteral("select * from O_Agenda\n")
                                             + (porLocal ? QStringLiteral("Order By Local,Nome") : QStringLiteral("Order By Nome")),
                                         {}});
    } catch (const DbError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
        return;
    }
    DBGrid1->setColumns({{QStringLiteral("NOME"), QString()},
                         {QStringLiteral("LOCAL"), QString()},
                         {QStringLiteral("TELEFONES"), QString()},
                         {QStringLiteral("EMAIL"), QStringLiteral("E-MAIL")},
                         {QStringLiteral("DATA_NASC"), QString()}});
}

void TOF_Agenda::FormShow()
{
    RadioGroup1->setItemIndex(0);
    abre();
}

void TOF_Agenda::RadioGroup1Click()
{
    DBGrid1->commitOpenCell();
    abre();
}

void TOF_Agenda::BitBtn1Click()
{
    const bool porLocal = RadioGroup1->itemIndex() == 1;
    try {
        // The book as stored, in the grid's order.
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("select NOME, LOCAL, TELEFONES, EMAIL from O_AGENDA order by ")
                 + (porLocal ? QStringLiteral("LOCAL, NOME") : QStringLiteral("NOME")));
        QList<EntradaAgenda> entradas;
        for (q.open(); !q.eof(); q.next())
            entradas << EntradaAgenda{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                      q.value(3).toString()};
        Query o(DM->DB_Main, DM->Tran_Main);
        o.setSql(QStringLiteral("select first 1 RAZAO_SOCIAL from O_VARIAVEL"));
        o.open();
        const QString escritorio = o.eof() ? QString() : o.value(0).toString();
        kx::arquivo::gravaEditorTxt(listaAgenda(entradas, porLocal, escritorio));
    } catch (const DbError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, e.message());
        return;
    } catch (const EInOutError &e) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                 {{QStringLiteral("FontSize"), QStringLiteral("7")}});
}

void registraAgenda()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TOF_Agenda"), &kx::ui::abreFormulario<TOF_Agenda>);
}

} // namespace kx::office
