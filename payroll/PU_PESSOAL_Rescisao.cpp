// The termination panel of the personnel form: notice, termination date,
// cause and the undoing of a termination or transfer.
#include "payroll/PU_PESSOAL.h"

#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "payroll/PayrollRun.h"
#include "payroll/RecordPages.h"
#include "payroll/TerminationEntry.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kx::payroll::ChecagemDemissao;
using kx::payroll::LancamentoRescisao;
using kx::payroll::TipoAviso;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

QString textoPessoalRescisao(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

bool temLinhaPessoalRescisao(Dataset *ds)
{
    return ds->isOpen() && ds->hasCurrentRow();
}

// A blank edit is no date; a typed one that does not read raises the
// conversion error, as every date edit.
QDate dataDePessoalRescisao(kx::ui::MaskedEdit *e)
{
    return e->isBlank() ? QDate() : StrToDate(e->editText());
}

QString textoDataPessoalRescisao(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

TipoAviso tipoDoGrupo(int indice, Dataset *folha)
{
    switch (indice) {
    case 0:
        return TipoAviso::Indenizado;
    case 1:
        return TipoAviso::Trabalhado;
    case 2:
        return TipoAviso::Descontado;
    default:
        return kx::payroll::tipoAvisoDe(textoPessoalRescisao(folha, "AVISO"));
    }
}

// The payment date proposed from a termination date: days after it for an
// indemnified notice, the next day otherwise.
void propoePagamento(TPESSOAL &f, const QDate &demissao, int diasIndenizado)
{
    if (!demissao.isValid())
        return;
    const bool indenizado = kx::payroll::tipoAvisoDe(textoPessoalRescisao(DM->PS_Folha, "AVISO")) == TipoAviso::Indenizado;
    f.edtPgtoR->setValue(textoDataPessoalRescisao(kx::payroll::propostaPagamentoRescisao(demissao, indenizado ? diasIndenizado : 1,
                                                                  f.dFimMes)));
}

// The notice stored by the kind chosen or the notice date typed; the
// termination date and the payment date follow.
void gravaAviso(TPESSOAL &f, TipoAviso tipo, bool gravaTipo, bool propoe = true)
{
    Dataset *folha = DM->PS_Folha;
    LancamentoRescisao r(*DM);
    const QDate aviso = dataDePessoalRescisao(f.DBEdit83);
    f.nDiasAviso = r.diasAviso(tipo, aviso, folha->field(QStringLiteral("DEMISSAO"))->asDate());
    r.gravaAviso({tipo, aviso, f.nDiasAviso, gravaTipo});
    f.carregaRescisao();
    if (propoe)
        propoePagamento(f, folha->field(QStringLiteral("DEMISSAO"))->asDate(), 10);
}

// The termination date typed, checked against the competence and the
// admission: stored when it holds, emptied when it precedes the admission;
// another month offers to open that month.
ChecagemDemissao trataDemissao(TPESSOAL &f)
{
    LancamentoRescisao r(*DM);
    const QDate demissao = dataDePessoalRescisao(f.DBEdit84);
    const ChecagemDemissao c =
        kx::payroll::checaDemissao(demissao, DM->PS_Folha->field(QStringLiteral("ADMISSAO"))->asDate(), f.dFimMes);
    switch (c) {
    case ChecagemDemissao::Vazia:
        r.gravaDemissao({});
        break;
    case ChecagemDemissao::OutroMes:
        if (dialogs().confirm(kx::payroll::perguntaMesRescisao(demissao))) {
            r.gravaDemissao({});
            f.GroupBox22->hide();
            f.cp->setText(demissao.toString(QStringLiteral("MM/yyyy")));
            f.cp->setFocus();
        } else {
            f.DBEdit84->setFocus();
        }
        break;
    case ChecagemDemissao::AntesDaAdmissao:
        dialogs().message(MessageKind::Error, kx::payroll::MsgDemissaoAntesAdmissao);
        r.gravaDemissao({});
        f.DBEdit84->setValue(QString());
        f.DBEdit83->setFocus();
        break;
    case ChecagemDemissao::Valida:
        r.gravaDemissao(demissao);
        f.btnConfirmaRes->setFocus();
        break;
    }
    return c;
}

} // namespace

void TPESSOAL::montaRescisao()
{
    auto *l22 = static_cast<QVBoxLayout *>(GroupBox22->layout());
    GroupBox22->setToolTip(QStringLiteral("P/ atender o E-Social, o mês data de pgto tem que ser <= ao mês da rescisão"));
    l22->insertWidget(0, new QLabel(QStringLiteral("P/ atender o E-Social, o mês data de pgto tem que ser <= ao mês da "
                                                   "rescisão"),
                                    GroupBox22));
    const int depoisDaDemissao = l22->indexOf(DBEdit84) + 1;
    auto *dias = new QHBoxLayout;
    dias->addWidget(new QLabel(QStringLiteral("Quantidade Dias Aviso Indenizado:"), GroupBox22));
    DBEdit40 = new QLineEdit(GroupBox22);
    DBEdit40->setObjectName(QStringLiteral("DBEdit40"));
    DBEdit40->setMaximumWidth(60);
    dias->addWidget(DBEdit40);
    l22->insertLayout(depoisDaDemissao, dias);
    l22->insertWidget(l22->indexOf(DBEdit83), new QLabel(QStringLiteral("Data Aviso :"), GroupBox22));
    l22->insertWidget(l22->indexOf(DBEdit84), new QLabel(QStringLiteral("Data Demissão :"), GroupBox22));
    RadioGroup10 = new kx::ui::RadioGroup(QStringLiteral("Quer calcular Aviso p/ descontar do empregado?"),
                                          {QStringLiteral("Sim"), QStringLiteral("Não")}, GroupBox22);
    RadioGroup10->setObjectName(QStringLiteral("RadioGroup10"));
    RadioGroup10->setItemIndex(1);
    RadioGroup10->hide();
    l22->addWidget(RadioGroup10);
    Panel35 = new QWidget(GroupBox22);
    Panel35->setObjectName(QStringLiteral("Panel35"));
    auto *lb = new QHBoxLayout(Panel35);
    btnConfirmaRes = new QPushButton(QStringLiteral("&Confirmar"), Panel35);
    btnConfirmaRes->setObjectName(QStringLiteral("btnConfirmaRes"));
    btnCancelaRes = new QPushButton(QStringLiteral("&Cancelar"), Panel35);
    btnCancelaRes->setObjectName(QStringLiteral("btnCancelaRes"));
    lb->addWidget(btnConfirmaRes);
    lb->addWidget(btnCancelaRes);
    l22->addWidget(Panel35);

    connect(DBRadioGroup10, &kx::ui::RadioGroup::itemClicked, this, [this] { DBRadioGroup10Click(); });
    for (QRadioButton *b : DBRadioGroup10->findChildren<QRadioButton *>())
        kx::payroll::aoSair(b, [this] {
            // Moving between the kinds is not leaving the group.
            if (!DBRadioGroup10->isAncestorOf(QApplication::focusWidget()))
                DBRadioGroup10Exit();
        });
    kx::payroll::aoEnter(DBEdit83, [this] { DBEdit83KeyDown(); });
    kx::payroll::aoSair(DBEdit83, [this] { DBEdit83Exit(); });
    kx::payroll::aoEnter(DBEdit84, [this] { DBEdit84KeyDown(); });
    kx::payroll::aoSair(DBEdit84, [this] { DBEdit84Exit(); });
    kx::payroll::aoEnter(DBEdit40, [this] { DBEdit40KeyDown(); });
    connect(btnConfirmaRes, &QPushButton::clicked, this, &TPESSOAL::btnConfirmaResClick);
    connect(btnCancelaRes, &QPushButton::clicked, this, &TPESSOAL::btnCancelaResClick);
    connect(btnExr_prov, &QPushButton::clicked, this, &TPESSOAL::btnExr_provClick);
}

void TPESSOAL::carregaRescisao()
{
    Dataset *folha = DM->PS_Folha;
    if (!temLinhaPessoalRescisao(folha))
        return;
    DBEdit83->setValue(textoDataPessoalRescisao(folha->field(QStringLiteral("DTAVISO"))->asDate()));
    DBEdit84->setValue(textoDataPessoalRescisao(folha->field(QStringLiteral("DEMISSAO"))->asDate()));
    DBEdit40->setText(folha->field(QStringLiteral("DIAS_AVISO"))->isNull()
                          ? QString()
                          : QString::number(folha->field(QStringLiteral("DIAS_AVISO"))->asInteger()));
    const QString aviso = folha->field(QStringLiteral("AVISO"))->asString();
    DBRadioGroup10->setItemIndex(folha->field(QStringLiteral("AVISO"))->isNull() ? -1
                                 : aviso.trimmed() == QLatin1String("I")          ? 0
                                 : aviso.trimmed() == QLatin1String("T")          ? 1
                                                                                  : 2);
    RadioGroup10->setVisible(DBRadioGroup10->itemIndex() == 2);
    nDiasAviso = folha->field(QStringLiteral("DIAS_AVISO"))->asInteger();
}

void TPESSOAL::DBRadioGroup10Click()
{
    Dataset *folha = DM->PS_Folha;
    if (!temLinhaPessoalRescisao(folha))
        return;
    const TipoAviso tipo = tipoDoGrupo(DBRadioGroup10->itemIndex(), folha);
    RadioGroup10->setVisible(tipo == TipoAviso::Descontado);
    gravaAviso(*this, tipo, true);
    DBEdit83->setFocus();
}

// Leaving the kind of notice stores it as the click does, without proposing
// a payment date. With no kind chosen, passing through stores nothing.
void TPESSOAL::DBRadioGroup10Exit()
{
    Dataset *folha = DM->PS_Folha;
    if (!temLinhaPessoalRescisao(folha) || DBRadioGroup10->itemIndex() < 0)
        return;
    const TipoAviso tipo = tipoDoGrupo(DBRadioGroup10->itemIndex(), folha);
    RadioGroup10->setVisible(tipo == TipoAviso::Descontado);
    gravaAviso(*this, tipo, true, false);
    DBEdit83->setFocus();
}

void TPESSOAL::DBEdit83KeyDown()
{
    Dataset *folha = DM->PS_Folha;
    if (!temLinhaPessoalRescisao(folha))
        return;
    gravaAviso(*this, kx::payroll::tipoAvisoDe(textoPessoalRescisao(folha, "AVISO")), false);
    DBEdit84->setFocus();
}

void TPESSOAL::DBEdit83Exit()
{
    if (!DBEdit84->isBlank())
        propoePagamento(*this, dataDePessoalRescisao(DBEdit84), 10);
}

void TPESSOAL::DBEdit40KeyDown()
{
    Dataset *folha = DM->PS_Folha;
    if (!temLinhaPessoalRescisao(folha))
        return;
    bool ok = false;
    const int dias = DBEdit40->text().trimmed().toInt(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1' não é um valor inteiro válido.").arg(DBEdit40->text().trimmed()));
        DBEdit40->setFocus();
        return;
    }
    nDiasAviso = dias;
    LancamentoRescisao(*DM).gravaDiasAviso(tipoDoGrupo(DBRadioGroup10->itemIndex(), folha), dataDePessoalRescisao(DBEdit83), dias);
    carregaRescisao();
    DBEdit84->setFocus();
}

void TPESSOAL::DBEdit84KeyDown()
{
    if (temLinhaPessoalRescisao(DM->PS_Folha))
        trataDemissao(*this);
}

void TPESSOAL::DBEdit84Exit()
{
    if (!DBEdit84->isBlank())
        propoePagamento(*this, dataDePessoalRescisao(DBEdit84), 9);
}

void TPESSOAL::btnConfirmaResClick()
{
    if (!temLinhaPessoalRescisao(DM->PS_Folha) || trataDemissao(*this) != ChecagemDemissao::Valida)
        return;
    LancamentoRescisao r(*DM);
    // Long enjoyments are deleted only when the user says so.
    const QList<kx::payroll::FeriasLonga> longas = r.feriasLongas();
    if (!longas.isEmpty()) {
        QStringList periodos;
        for (const auto &f : longas)
            periodos << textoDataPessoalRescisao(f.dfi) + QStringLiteral(" a ") + textoDataPessoalRescisao(f.dff);
        if (dialogs().confirm(QStringLiteral("Existem férias com gozo de mais de 35 dias:\r\n")
                              + periodos.join(QStringLiteral("\r\n"))
                              + QStringLiteral("\r\nDeseja eliminá-las antes do cálculo da rescisão ?")))
            r.excluiFerias(longas);
    }
    if (temLinhaPessoalRescisao(DM->TS_Caf))
        r.gravaCausa(textoPessoalRescisao(DM->TS_Caf, "COD_CAF"));
    GroupBox22->hide();
    Calcular();
}

void TPESSOAL::btnCancelaResClick()
{
    GroupBox22->hide();
}

void TPESSOAL::btnExr_provClick()
{
    Dataset *folha = DM->PS_Folha;
    if (!temLinhaPessoalRescisao(folha))
        return;
    if (!kx::payroll::noMesDaCompetencia(folha->field(QStringLiteral("DEMISSAO"))->asDate(), dFimMes)) {
        dialogs().message(MessageKind::Warning, kx::payroll::MsgExclusaoForaDoMes);
        return;
    }
    if (!dialogs().confirm(kx::payroll::PerguntaExclusaoRescisao))
        return;
    try {
        LancamentoRescisao(*DM).excluiRescisao(dIniMes, dFimMes);
    } catch (const kx::payroll::ErroEntrada &e) {
        dialogs().message(MessageKind::Warning, e.mensagem());
    }
    atualiza();
}
