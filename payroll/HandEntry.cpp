#include "payroll/HandEntry.h"

#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "payroll/PersonnelRecords.h"
#include "payroll/RecordPages.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace kx::payroll {

const QList<QPair<QString, QString>> &tiposLancamento()
{
    static const QList<QPair<QString, QString>> tipos = {
        {QStringLiteral("M"), QStringLiteral("Mensal (M)")},
        {QStringLiteral("R"), QStringLiteral("Rescisão (R)")},
        {QStringLiteral("F"), QStringLiteral("Férias (F)")},
        {QStringLiteral("D"), QStringLiteral("Décimo Terceiro (D)")},
        {QStringLiteral("A"), QStringLiteral("Adiant. Salarial (A)")},
        {QStringLiteral("Q"), QStringLiteral("Quinzena (Q)")},
        {QStringLiteral("B"), QStringLiteral("Diferença Salarial (B)")}};
    return tipos;
}

QString faltaNaLinha(Dataset *prov)
{
    const bool semData = prov->field(QStringLiteral("DATAP"))->isNull();
    const bool semItem = prov->field(QStringLiteral("CODCH"))->asString().trimmed().isEmpty();
    return semData || semItem ? MsgLinhaIncompleta : QString();
}

void gravaLinhaManual(TDM &dm, const QString &mat)
{
    Dataset *prov = dm.PS_Prov;
    if (prov->state() == Dataset::State::Browse)
        prov->edit();
    prov->setValue(QStringLiteral("MAT"), mat);
    prov->post();
    dm.Tran_Main->commitRetaining();
}

void gravaSalarioBase(TDM &dm, const QString &descricao)
{
    Dataset *sb = dm.PS_SBASE;
    if (sb->state() == Dataset::State::Browse)
        sb->edit();
    sb->setValue(QStringLiteral("DESCRICAO"), descricao.left(50));
    sb->post();
    dm.Tran_Main->commitRetaining();
}

namespace {

void nomeiaBotoes(PaginasRegistro *p, const QString &sufixo)
{
    p->btnInc->setObjectName(QStringLiteral("btnInc_") + sufixo);
    p->btnAlt->setObjectName(QStringLiteral("btnAlt_") + sufixo);
    p->btnExc->setObjectName(QStringLiteral("btnExc_") + sufixo);
    p->btnSal->setObjectName(QStringLiteral("btnSal_") + sufixo);
    p->btnCan->setObjectName(QStringLiteral("btnCan_") + sufixo);
}

} // namespace

PaineisLancamento::PaineisLancamento(TDM &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PaginasRegistro::Legendas legendas;
    legendas.salvar = QStringLiteral("Salva&r");
    legendas.desistir = QStringLiteral("&Cancelar");

    GroupBox1 = new QGroupBox(QStringLiteral("Proventos"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *lp = new QVBoxLayout(GroupBox1);
    Proventos = new PaginasRegistro(GroupBox1, dm.PS_Prov,
                                    {{QStringLiteral("DATAP"), QStringLiteral("DATAP")},
                                     {QStringLiteral("TIPO"), QStringLiteral("Tipo")},
                                     {QStringLiteral("CODCH"), QStringLiteral("C.Ch")},
                                     {QStringLiteral("descricao"), QStringLiteral("Descrição")},
                                     {QStringLiteral("COMP"), QStringLiteral("Compl.")},
                                     {QStringLiteral("REFERENCIA"), QStringLiteral("Ref.")},
                                     {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                                     {QStringLiteral("GPSP"), QStringLiteral("Data Rec.")}},
                                    legendas);
    Proventos->setObjectName(QStringLiteral("PageControl3"));
    nomeiaBotoes(Proventos, QStringLiteral("prov"));
    lp->addWidget(Proventos);
    Proventos->usaFicha({{QStringLiteral("DATAP"), QStringLiteral("Período :"), CampoFicha::Data},
                         {QStringLiteral("CODCH"), QStringLiteral("Cod.CH :"), CampoFicha::Escolha},
                         {QStringLiteral("un"), QStringLiteral("Un. :"), CampoFicha::Leitura}});
    DBLookupComboBox1 = qobject_cast<QComboBox *>(Proventos->ficha->controle(QStringLiteral("CODCH")));
    QStringList tipos;
    for (const auto &t : tiposLancamento())
        tipos << t.second;
    DBRadioGroup6 = new kx::ui::RadioGroup(QStringLiteral("Tipo :"), tipos, Proventos->Edicao);
    DBRadioGroup6->setObjectName(QStringLiteral("DBRadioGroup6"));
    DBRadioGroup6->setColumns(4);
    // The type is chosen with the mouse: Enter runs from the item straight on.
    for (QAbstractButton *b : DBRadioGroup6->findChildren<QAbstractButton *>())
        b->setFocusPolicy(Qt::NoFocus);
    DBRadioGroup6->setFocusPolicy(Qt::NoFocus);
    Proventos->campos->addRow(DBRadioGroup6);
    m_resto = new FichaCampos(Proventos->campos,
                              {{QStringLiteral("COMP"), QStringLiteral("Complemento :"), CampoFicha::Texto, {}, 6},
                               {QStringLiteral("REFERENCIA"), QStringLiteral("Referência :"), CampoFicha::Texto, {}, 5},
                               {QStringLiteral("VALOR"), QStringLiteral("Valor :"), CampoFicha::Numero},
                               {QStringLiteral("GPSP"), QStringLiteral("Data do Recolhimento :"), CampoFicha::Data}});
    // The results panel has no way back but saving.
    Proventos->btnCan->hide();
    Proventos->aoIncluir = [this] {
        carregaLinha();
        Proventos->ficha->controle(QStringLiteral("DATAP"))->setFocus();
    };
    Proventos->aoAlterar = Proventos->aoIncluir;
    Proventos->antesDeSalvar = [this] {
        // The typed values go into the row first, so what lacks is judged
        // on what will be stored; a value that does not read stays typed.
        const bool leu = gravaComAviso([this] { gravaCampos(); });
        if (!leu)
            return false;
        const QString falta = faltaNaLinha(m_dm.PS_Prov);
        if (!falta.isEmpty()) {
            dialogs().message(MessageKind::Error, falta);
            return false;
        }
        return true;
    };
    Proventos->grava = [this] { gravaLinhaManual(m_dm, matAtual()); };
    Proventos->aposSalvar = [this] { Proventos->grade->setFocus(); };
    btnInc_prov = Proventos->btnInc;
    btnAlt_prov = Proventos->btnAlt;
    btnSal_prov = Proventos->btnSal;
    btnExc_prov = Proventos->btnExc;
    GroupBox1->hide();
    layout->addWidget(GroupBox1, 3);

    GroupBox13 = new QGroupBox(QStringLiteral("   S A L Á  R I  O   B A S E   "), this);
    GroupBox13->setObjectName(QStringLiteral("GroupBox13"));
    auto *ls = new QVBoxLayout(GroupBox13);
    SalarioBase = new PaginasRegistro(GroupBox13, dm.PS_SBASE,
                                      {{QStringLiteral("DATA"), QStringLiteral("Data")},
                                       {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                                       {QStringLiteral("VALOR"), QStringLiteral("VALOR")}},
                                      legendas);
    SalarioBase->setObjectName(QStringLiteral("PageControl7"));
    nomeiaBotoes(SalarioBase, QStringLiteral("sb"));
    ls->addWidget(SalarioBase);
    SalarioBase->usaFicha({{QStringLiteral("DATA"), QStringLiteral("Data :"), CampoFicha::Data}});
    cmbDescSB = new QComboBox(SalarioBase->Edicao);
    cmbDescSB->setObjectName(QStringLiteral("cmbDescSB"));
    cmbDescSB->setEditable(true);
    SalarioBase->campos->addRow(QStringLiteral("Descrição:"), cmbDescSB);
    m_salario = new FichaCampos(SalarioBase->campos,
                                {{QStringLiteral("VALOR"), QStringLiteral("Salário Base :"), CampoFicha::Numero}});
    SalarioBase->aoIncluir = [this] {
        m_salario->carrega(m_dm.PS_SBASE);
        cmbDescSB->setEditText(QString());
        SalarioBase->ficha->controle(QStringLiteral("DATA"))->setFocus();
    };
    // An alteration that leaves the description alone keeps it.
    SalarioBase->aoAlterar = [this] {
        m_salario->carrega(m_dm.PS_SBASE);
        cmbDescSB->setEditText(m_dm.PS_SBASE->field(QStringLiteral("DESCRICAO"))->asString());
        SalarioBase->ficha->controle(QStringLiteral("DATA"))->setFocus();
    };
    SalarioBase->grava = [this] {
        Dataset *sb = m_dm.PS_SBASE;
        if (sb->state() == Dataset::State::Browse)
            sb->edit();
        SalarioBase->ficha->grava(sb);
        m_salario->grava(sb);
        gravaSalarioBase(m_dm, cmbDescSB->currentText());
    };
    btnInc_sb = SalarioBase->btnInc;
    btnAlt_sb = SalarioBase->btnAlt;
    btnCan_sb = SalarioBase->btnCan;
    btnSal_sb = SalarioBase->btnSal;
    btnExc_sb = SalarioBase->btnExc;
    layout->addWidget(GroupBox13, 2);
}

QString PaineisLancamento::matAtual() const
{
    Dataset *folha = m_dm.PS_Folha;
    return folha->isOpen() && folha->hasCurrentRow() ? folha->field(QStringLiteral("MAT"))->asString() : QString();
}

void PaineisLancamento::recarrega()
{
    QList<QPair<QString, QString>> itens;
    Dataset *ptrd = m_dm.PS_Ptrd;
    // The item list and the lines' descriptions read the items register.
    if (!ptrd->isOpen())
        kx::data::reabre(ptrd, {QStringLiteral("select * from P_PTRD ORDER BY codch"), {}});
    {
        const Dataset::Bookmark marca = ptrd->hasCurrentRow() ? ptrd->bookmark() : -1;
        for (ptrd->first(); !ptrd->eof(); ptrd->next())
            itens.append({ptrd->field(QStringLiteral("CODCH"))->asString().trimmed(),
                          ptrd->field(QStringLiteral("CODCH"))->asString().trimmed() + QStringLiteral(" - ")
                              + ptrd->field(QStringLiteral("DESCRICAO"))->asString().trimmed()});
        if (marca >= 0)
            ptrd->gotoBookmark(marca);
    }
    Proventos->ficha->defineItens(QStringLiteral("CODCH"), itens);
    const QString texto = cmbDescSB->currentText();
    cmbDescSB->clear();
    cmbDescSB->addItems(sugestoesDescricao(m_dm, ListaDescricao::SalarioBaseLancamento));
    cmbDescSB->setEditText(texto);
    SalarioBase->listagem();
}

void PaineisLancamento::mostraProventos()
{
    GroupBox1->show();
    Proventos->listagem();
}

void PaineisLancamento::carregaLinha()
{
    Dataset *prov = m_dm.PS_Prov;
    Proventos->ficha->carrega(prov);
    m_resto->carrega(prov);
    const QString tipo = prov->field(QStringLiteral("TIPO"))->asString().trimmed();
    int indice = -1;
    for (int i = 0; i < tiposLancamento().size(); ++i)
        if (tiposLancamento().at(i).first == tipo)
            indice = i;
    DBRadioGroup6->setItemIndex(indice);
}

void PaineisLancamento::gravaCampos()
{
    Dataset *prov = m_dm.PS_Prov;
    if (prov->state() == Dataset::State::Browse)
        prov->edit();
    Proventos->ficha->grava(prov);
    m_resto->grava(prov);
    const int i = DBRadioGroup6->itemIndex();
    prov->setValue(QStringLiteral("TIPO"), i >= 0 ? QVariant(tiposLancamento().at(i).first)
                                                  : QVariant(QMetaType(QMetaType::QString)));
}

} // namespace kx::payroll
