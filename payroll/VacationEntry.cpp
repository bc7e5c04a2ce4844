#include "payroll/VacationEntry.h"

#include "data/UDados.h"
#include "payroll/CalculationState.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"

namespace kx::payroll {

namespace {

QVariant dataOuNuloEntradaFerias(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

} // namespace

QString mensagemMesFerias(const QString &textoInicio)
{
    return QStringLiteral("O mês de inicio das Ferias não corresponde ao mês de Calculo\r\nEntre com o mes ") + textoInicio
         + QStringLiteral(" e calcule novamente");
}

QDate fimAquisitivo(const QDate &inicio, int diasGozo)
{
    if (!inicio.isValid())
        return {};
    // the fractions of the proportions are dropped
    switch (diasGozo) {
    case 30:
        return inicio.addDays(364);
    case 20:
        return inicio.addDays(241);
    case 15:
        return inicio.addDays(181);
    case 10:
        return inicio.addDays(120);
    default:
        return inicio.addDays(qint64(diasGozo) * 12);
    }
}

QDate pagamentoPainelFerias(const QDate &inicioGozo)
{
    return inicioGozo.isValid() ? recuaFimDeSemana(pagamentoFerias(inicioGozo)) : QDate();
}

int diasCorridos(const QDate &inicio, const QDate &fim)
{
    if (!inicio.isValid() || !fim.isValid())
        return 0;
    return int(inicio.daysTo(fim)) + 1;
}

QString faltaNoPeriodoFerias(const QDate &inicioGozo, const QDate &fimGozo, const QString &diasVendidos)
{
    if (inicioGozo.isValid() && fimGozo.isValid() && fimGozo < inicioGozo)
        return MsgGozoInvertido;
    const QString t = diasVendidos.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    const int dias = t.toInt(&ok);
    if (!ok || dias < 0)
        return MsgDiasVendidosInvalidos;
    return dias > MaxDiasVendidos ? MsgDiasVendidos : QString();
}

PropostaFerias LancamentoFerias::propoe(const QDate &inicioGozo, const QDate &fimMes, bool coletivas)
{
    PropostaFerias p;
    Dataset *fer = m_dm.PS_Ferias;
    if (fer->isOpen()) {
        for (fer->first(); !fer->eof(); fer->next()) {
            if (fer->field(QStringLiteral("DFI"))->asDate() == inicioGozo) {
                p.encontrada = true;
                if (!coletivas)
                    p.pfi = fer->field(QStringLiteral("PFI"))->asDate();
                break;
            }
        }
    }
    if (!p.encontrada) {
        // the new period follows the latest acquisition period recorded
        if (!fer->isOpen() || fer->isEmpty()) {
            p.pfi = m_dm.PS_Folha->field(QStringLiteral("ADMISSAO"))->asDate();
        } else {
            fer->first();
            const QDate pff = fer->field(QStringLiteral("PFF"))->asDate();
            p.pfi = pff.isValid() ? pff.addDays(1) : QDate();
        }
    }
    p.outroMes = !(inicioGozo.month() == fimMes.month() && inicioGozo.year() == fimMes.year());
    p.dff = inicioGozo.addDays(29);
    p.pagamento = pagamentoPainelFerias(inicioGozo);
    return p;
}

bool LancamentoFerias::registraPagamento(const PeriodoFerias &p, bool encontrada, bool coletivas)
{
    if (coletivas || m_dm.PS_Folha->field(QStringLiteral("CAT"))->asInteger() >= 700)
        return false;
    Dataset *fer = m_dm.PS_Ferias;
    try {
        // the matched row is found again by its start, wherever the list went
        if (encontrada && fer->locate(QStringLiteral("DFI"), p.dfi))
            fer->edit();
        else
            fer->append();
        grava(p, false);
    } catch (...) {
        if (fer->state() != Dataset::State::Browse)
            fer->cancel();
        throw;
    }
    return true;
}

void LancamentoFerias::grava(const PeriodoFerias &p, bool todos)
{
    Dataset *fer = m_dm.PS_Ferias;
    fer->setValue(QStringLiteral("DFI"), dataOuNuloEntradaFerias(p.dfi));
    fer->setValue(QStringLiteral("DFF"), dataOuNuloEntradaFerias(p.dff));
    fer->setValue(QStringLiteral("PFI"), dataOuNuloEntradaFerias(p.pfi));
    fer->setValue(QStringLiteral("PFF"), dataOuNuloEntradaFerias(p.pff));
    if (todos) {
        fer->setValue(QStringLiteral("DIASVENDIDOS"), p.diasVendidos);
        fer->setValue(QStringLiteral("FALTAS"), p.faltas);
        fer->setValue(QStringLiteral("DIASREMU"), p.diasRemu);
        fer->setValue(QStringLiteral("ENVIOU"), p.enviou.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                                   : QVariant(p.enviou));
    } else if (p.diasVendidos > 0) {
        fer->setValue(QStringLiteral("DIASVENDIDOS"), p.diasVendidos);
    }
    fer->post();
    m_dm.Tran_Main->commitRetaining();
}

void LancamentoFerias::inclui()
{
    m_dm.PS_Ferias->append();
}

PeriodoFerias LancamentoFerias::altera()
{
    Dataset *fer = m_dm.PS_Ferias;
    fer->edit();
    PeriodoFerias p;
    p.pfi = fer->field(QStringLiteral("PFI"))->asDate();
    p.pff = fer->field(QStringLiteral("PFF"))->asDate();
    p.dfi = fer->field(QStringLiteral("DFI"))->asDate();
    p.dff = fer->field(QStringLiteral("DFF"))->asDate();
    p.diasVendidos = fer->field(QStringLiteral("DIASVENDIDOS"))->asInteger();
    p.faltas = fer->field(QStringLiteral("FALTAS"))->asInteger();
    p.diasRemu = fer->field(QStringLiteral("DIASREMU"))->asInteger();
    p.enviou = fer->field(QStringLiteral("ENVIOU"))->asString().trimmed();
    return p;
}

void LancamentoFerias::confirma(const PeriodoFerias &p)
{
    Dataset *fer = m_dm.PS_Ferias;
    if (fer->state() == Dataset::State::Browse)
        fer->edit();
    grava(p, true);
}

void LancamentoFerias::desiste()
{
    Dataset *fer = m_dm.PS_Ferias;
    if (fer->state() != Dataset::State::Browse)
        fer->cancel();
    fer->close();
    fer->open();
}

void LancamentoFerias::exclui()
{
    m_dm.PS_Ferias->remove();
    m_dm.Tran_Main->commitRetaining();
}

bool LancamentoFerias::vazio() const
{
    return !m_dm.PS_Ferias->isOpen() || m_dm.PS_Ferias->isEmpty();
}

} // namespace kx::payroll
