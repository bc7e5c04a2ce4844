// The vacation panel of the personnel form and the employee's record tabs
// (vacations, salary base, events, leaves).
#include "payroll/PU_PESSOAL.h"

#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "payroll/EmployeeRegister.h"
#include "payroll/PersonnelTabs.h"
#include "payroll/RecordPages.h"
#include "payroll/VacationEntry.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::payroll::emRolagem;
using kx::payroll::LancamentoFerias;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

constexpr int TipoFeriasColetivas = 8;

QDate dataDePessoalFerias(kx::ui::MaskedEdit *e)
{
    return e->isBlank() ? QDate() : StrToDate(e->editText());
}

QString textoDataPessoalFerias(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A date edit's exit step: a text that is not a date stops it with the
// conversion message.
void comDatas(const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const EConvertError &e) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(e.what()));
    }
}

} // namespace

void TPESSOAL::montaRegistros()
{
    montaRescisao();
    montaFerias();

    abaFerias = new kx::payroll::AbaFerias(*DM, TabEventos);
    emRolagem(TabEventos->layout(), abaFerias);
    auto *la = new QVBoxLayout(TabAfastamento);
    abaAfastamento = new kx::payroll::AbaAfastamento(*DM, TabAfastamento);
    emRolagem(la, abaAfastamento);
    using Evento = kx::payroll::AbaSST::Evento;
    const std::pair<QWidget *, Evento> sst[] = {{TabAcidente, Evento::Acidente},
                                                {TabSaude, Evento::Saude},
                                                {TabRisco, Evento::AgenteNocivo},
                                                {TabPeri, Evento::Periculosidade}};
    for (int i = 0; i < 4; ++i) {
        auto *l = new QVBoxLayout(sst[i].first);
        abaSST[i] = new kx::payroll::AbaSST(*DM, sst[i].second, sst[i].first);
        emRolagem(l, abaSST[i]);
        connect(abaSST[i]->btnFechar, &QPushButton::clicked, this, &TPESSOAL::fechaAbaRegistro);
    }
    // The event dates share the admission date's year check.
    for (const char *coluna : {"DTACID", "DTOBITO", "ULTDIATRAB", "DTINICONDICAO", "DTFIMCONDICAO", "DTINICONDICAO_PI",
                               "DTALTCONDICAO_PA", "DTFIMCONDICAO_PF", "DTINICONDICAO_AI", "DTALTCONDICAO_AA",
                               "DTFIMCONDICAO_AF"})
        for (kx::payroll::AbaSST *aba : abaSST)
            if (QWidget *data = aba->Registros->ficha->controle(QLatin1String(coluna)))
                kx::payroll::aoSair(data, [this] {
                    Dataset *folha = DM->PS_Folha;
                    if (folha->isOpen() && folha->hasCurrentRow())
                        confereAnoAdmissao(
                            folha->field(QStringLiteral("ADMISSAO"))->asDate().toString(QStringLiteral("dd/MM/yyyy")));
                });
    auto *lp = new QVBoxLayout(TabPPP);
    abaPpp = new kx::payroll::AbaPpp(*DM, TabPPP);
    emRolagem(lp, abaPpp);
    connect(abaPpp->btnFechar, &QPushButton::clicked, this, [this] {
        abaPpp->fecha();
        PageControl1->setCurrentIndex(0);
        TabCad->setEnabled(false);
        TabPes->setEnabled(true);
        DBGrid1->setFocus();
    });
    connect(abaFerias->btnFecAfas, &QPushButton::clicked, this, &TPESSOAL::fechaAbaRegistro);
    connect(abaAfastamento->btnFec_Afastamento, &QPushButton::clicked, this, &TPESSOAL::fechaAbaRegistro);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget *aba = PageControl1->widget(index);
        if (aba == TabEventos) {
            PageControl1->setTabText(index, QStringLiteral("SALARIOS / FERIAS / AFASTAMENTO / EVENTOS"));
            cp->setEnabled(false);
            atualiza_ficha();
            abaFerias->mostra();
        } else if (aba == TabPPP) {
            PageControl1->setTabText(index, QStringLiteral("PPP"));
            cp->setEnabled(false);
            abaPpp->mostra();
        } else if (aba == TabAfastamento) {
            PageControl1->setTabText(index, QStringLiteral("AFASTAMENTO(2230)"));
            atualiza_ficha();
            abaAfastamento->mostra();
        } else {
            const QWidget *abas[] = {TabAcidente, TabSaude, TabRisco, TabPeri};
            for (int i = 0; i < 4; ++i) {
                if (abas[i] != aba)
                    continue;
                PageControl1->setTabText(index, abaSST[i]->legenda());
                atualiza_ficha();
                abaSST[i]->mostra();
            }
        }
    });
}

void TPESSOAL::fechaAbaRegistro()
{
    QWidget *aba = PageControl1->currentWidget();
    PageControl1->setCurrentIndex(0);
    aba->setEnabled(false);
    TabPes->setEnabled(true);
    atualiza();
}

void TPESSOAL::montaFerias()
{
    auto conta = [](QWidget *pai, const char *nome) {
        auto *l = new QLabel(pai);
        l->setObjectName(QLatin1String(nome));
        l->setEnabled(false);
        pai->layout()->addWidget(l);
        return l;
    };
    Dias_gozo = conta(edDff->parentWidget(), "Dias_gozo");
    dias_periodo = conta(GroupBox27, "dias_periodo");
    kx::payroll::aoSair(edDfi, [this] { comDatas([this] { edDfiExit(); }); });
    kx::payroll::aoSair(edDff, [this] { comDatas([this] { edDffExit(); }); });
    kx::payroll::aoSair(edPfi, [this] { comDatas([this] { edPfiExit(); }); });
    kx::payroll::aoSair(edPff, [this] { comDatas([this] { edPffExit(); }); });
    kx::payroll::aoSair(edDiasVend, [this] { comDatas([this] { edDiasVendExit(); }); });
}

void TPESSOAL::edDfiExit()
{
    if (edDfi->isBlank() || !GroupBox25->isVisible())
        return;
    const bool coletivas = RadioGroup1->itemIndex() == TipoFeriasColetivas;
    const QDate inicio = dataDePessoalFerias(edDfi);
    const kx::payroll::PropostaFerias p = LancamentoFerias(*DM).propoe(inicio, dFimMes, coletivas);
    m_feriasEncontrada = p.encontrada;
    if (!p.encontrada || !coletivas)
        edPfi->setValue(textoDataPessoalFerias(p.pfi));
    if (p.outroMes) {
        dialogs().message(MessageKind::Error, kx::payroll::mensagemMesFerias(edDfi->editText()));
        GroupBox25->hide();
        cp->setFocus();
    }
    edDff->setValue(textoDataPessoalFerias(p.dff));
    Dias_gozo->setText(QString::number(kx::payroll::diasCorridos(inicio, p.dff)));
    edtPgtoF->setValue(textoDataPessoalFerias(p.pagamento));
}

void TPESSOAL::edDffExit()
{
    Dias_gozo->setText(QString::number(kx::payroll::diasCorridos(dataDePessoalFerias(edDfi), dataDePessoalFerias(edDff))));
}

void TPESSOAL::edPfiExit()
{
    const int dias = kx::payroll::diasCorridos(dataDePessoalFerias(edDfi), dataDePessoalFerias(edDff));
    m_fimAquisitivo = kx::payroll::fimAquisitivo(dataDePessoalFerias(edPfi), dias);
    edPff->setValue(textoDataPessoalFerias(m_fimAquisitivo));
    dias_periodo->setText(QString::number(kx::payroll::diasCorridos(dataDePessoalFerias(edPfi), m_fimAquisitivo)));
}

void TPESSOAL::edPffExit()
{
    const QDate fim = dataDePessoalFerias(edPff);
    if (m_fimAquisitivo.isValid() && fim > m_fimAquisitivo) {
        dialogs().message(MessageKind::Information, kx::payroll::MsgPeriodoExcede);
        edPfi->setFocus();
    }
    dias_periodo->setText(QString::number(kx::payroll::diasCorridos(dataDePessoalFerias(edPfi), fim)));
}

void TPESSOAL::edDiasVendExit()
{
    if (edDiasVend->text().trimmed().toInt() > kx::payroll::MaxDiasVendidos) {
        dialogs().message(MessageKind::Error, kx::payroll::MsgDiasVendidos);
        edDiasVend->setText(QString::number(kx::payroll::MaxDiasVendidos));
        edDiasVend->setFocus();
    }
    if (edDiasVend->text().trimmed().toInt() > 0 && !edPfi->isBlank()) {
        const QDate fim = dataDePessoalFerias(edPfi).addDays(364);
        edPff->setValue(textoDataPessoalFerias(fim));
        dias_periodo->setText(QString::number(kx::payroll::diasCorridos(dataDePessoalFerias(edPfi), fim)));
    }
}

void TPESSOAL::btnConfirmaFerClick()
{
    const bool coletivas = RadioGroup1->itemIndex() == TipoFeriasColetivas;
    try {
        kx::payroll::PeriodoFerias p;
        p.dfi = dataDePessoalFerias(edDfi);
        p.dff = dataDePessoalFerias(edDff);
        p.pfi = dataDePessoalFerias(edPfi);
        p.pff = dataDePessoalFerias(edPff);
        // Nothing is recorded or calculated over a period typed wrong.
        const QString falta = kx::payroll::faltaNoPeriodoFerias(p.dfi, p.dff, edDiasVend->text());
        if (!falta.isEmpty()) {
            dialogs().message(MessageKind::Error, falta);
            return;
        }
        p.diasVendidos = edDiasVend->text().trimmed().toInt();
        if (DM->PS_Folha->isOpen() && DM->PS_Folha->hasCurrentRow())
            LancamentoFerias(*DM).registraPagamento(p, m_feriasEncontrada, coletivas);
    } catch (const DbError &) {
        // nothing is calculated over a period that was not recorded
        dialogs().message(MessageKind::Error, kx::payroll::MsgErroGravacao);
        return;
    } catch (const EConvertError &) {
        dialogs().message(MessageKind::Error, kx::payroll::MsgErroGravacao);
        return;
    }
    GroupBox25->hide();
    Calcular();
}
