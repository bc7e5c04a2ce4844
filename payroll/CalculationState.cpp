#include "payroll/CalculationState.h"

namespace kx::payroll {

namespace {

// A local time is worked out by the C library, which reads the zone file
// again each time; a run binds the same few days for every employee and line,
// so the last ones are kept.
template <int Hora, int Minuto, int Segundo, int Milesimo> QDateTime instanteDoDia(const QDate &d)
{
    struct Visto
    {
        QDate dia;
        QDateTime instante;
    };
    thread_local Visto vistos[4];
    thread_local int proximo = 0;
    if (!d.isValid())
        return QDateTime(d, QTime(Hora, Minuto, Segundo, Milesimo));
    for (const Visto &v : vistos)
        if (v.dia == d)
            return v.instante;
    Visto &novo = vistos[proximo];
    proximo = (proximo + 1) % 4;
    novo = {d, QDateTime(d, QTime(Hora, Minuto, Segundo, Milesimo))};
    return novo.instante;
}

} // namespace

QDateTime inicioDoDia(const QDate &d)
{
    return instanteDoDia<0, 0, 0, 0>(d);
}

QDateTime fimDoDia(const QDate &d)
{
    return instanteDoDia<23, 59, 59, 999>(d);
}

QString textoMesPrimeiro(const QDate &d)
{
    return d.toString(QStringLiteral("MM/dd/yyyy"));
}

std::optional<QDate> primeiroDiaCompetencia(const QString &cp)
{
    const QDate d = QDate::fromString(QStringLiteral("01/") + cp.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

bool datasDoMes(EstadoCalculo &e, const QString &cp)
{
    const auto ini = primeiroDiaCompetencia(cp);
    if (!ini)
        return false;
    e.mes_ini = *ini;
    e.data_ats = ini->addDays(15);
    const QDate d45 = ini->addDays(45);
    e.mes_fim = d45.addDays(-d45.day());
    e.mes_ini_txt = cp.trimmed().left(2) + QStringLiteral("/01/") + cp.trimmed().mid(3, 4);
    e.mes_fim_txt = textoMesPrimeiro(e.mes_fim);
    return true;
}

bool abreCalendario(EstadoCalculo &e, const QString &cp, int mesesDemitidos)
{
    if (!datasDoMes(e, cp))
        return false;
    const QDate ant = e.data_ats.addDays(-30);
    e.mes_ant_ini = ant.addDays(-ant.day() + 1);
    e.mes_ant_fim = e.data_ats.addDays(-e.data_ats.day());
    e.mes_ant_ini_txt = textoMesPrimeiro(e.mes_ant_ini);
    e.mes_ant_fim_txt = textoMesPrimeiro(e.mes_ant_fim);
    const QDate dem = e.data_ats.addDays(-30 * qint64(mesesDemitidos));
    e.demitidos_ini = QDate(dem.year(), dem.month(), 1);
    e.demitidos_ini_txt = textoMesPrimeiro(e.demitidos_ini);
    e.demitidos_fim_txt = textoMesPrimeiro(e.demitidos_ini.addMonths(1).addDays(-1));
    e.media_fim = e.mes_ant_fim;
    const QDate m = e.mes_ant_fim.addDays(-350);
    e.media_ini = QDate(m.year(), m.month(), 1);
    e.media_ini_txt = textoMesPrimeiro(e.media_ini);
    e.media_fim_txt = textoMesPrimeiro(e.media_fim);
    e.ano_ini = QDate(e.mes_ini.year(), 1, 1);
    e.ano_fim = QDate(e.mes_ini.year(), 12, 31);
    return true;
}

QDate recuaFimDeSemana(const QDate &d)
{
    switch (d.dayOfWeek()) {
    case Qt::Sunday:
        return d.addDays(-2);
    case Qt::Saturday:
        return d.addDays(-1);
    default:
        return d;
    }
}

QDate pagamentoMensalSugerido(const QDate &mesFim, const QString &regime)
{
    return recuaFimDeSemana(regime.trimmed() == QLatin1String("Compe") ? mesFim : mesFim.addDays(5));
}

QDate pagamentoRescisao(const QDate &demissao, const QString &aviso)
{
    return recuaFimDeSemana(demissao.addDays(aviso == QLatin1String("I") ? 9 : 1));
}

QDate pagamentoFerias(const QDate &inicio)
{
    switch (inicio.dayOfWeek()) {
    case Qt::Sunday:
        return inicio.addDays(-4);
    case Qt::Saturday:
        return inicio.addDays(-3);
    default:
        return inicio.addDays(-2);
    }
}

QDate pagamentoDecimoTerceiro(const QDate &mesIni)
{
    return recuaFimDeSemana(QDate(mesIni.year(), mesIni.month(), 20));
}

} // namespace kx::payroll
