#include "esocial/generation/EstadoeSocial.h"

namespace kx::esocial {

namespace {

// The last day of the month of d, by the day arithmetic the builders rely
// on: 45 days on always lands in the next month.
QDate ultimoDiaDoMes(const QDate &primeiro)
{
    const QDate adiante = primeiro.addDays(45);
    return adiante.addDays(-adiante.day());
}

QDate primeiroDiaDoMesDe(const QDate &qualquer)
{
    return qualquer.addDays(1 - qualquer.day());
}

} // namespace

QString dataMesPrimeiro(const QDate &data)
{
    return data.toString(QStringLiteral("MM/dd/yyyy"));
}

std::optional<DatasCompetencia> DatasCompetencia::daCompetencia(const QString &cp)
{
    const QDate inicio = QDate::fromString(QStringLiteral("01/") + cp.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!inicio.isValid())
        return std::nullopt;
    DatasCompetencia d;
    d.DtIniComp = inicio;
    d.DtFimComp = ultimoDiaDoMes(inicio);
    d.DtIniAnt = primeiroDiaDoMesDe(inicio.addDays(15 - 30));
    d.DtFimAnt = ultimoDiaDoMes(d.DtIniAnt);
    d.DtIniProx = primeiroDiaDoMesDe(inicio.addDays(15 + 30));
    d.DtFimProx = ultimoDiaDoMes(d.DtIniProx);
    d.DtIniProx2 = primeiroDiaDoMesDe(inicio.addDays(15 + 60));
    d.DtFimProx2 = ultimoDiaDoMes(d.DtIniProx2);
    d.IniCompSQL = dataMesPrimeiro(d.DtIniComp);
    d.FimCompSQL = dataMesPrimeiro(d.DtFimComp);
    d.IniAntSQL = dataMesPrimeiro(d.DtIniAnt);
    d.FimAntSQL = dataMesPrimeiro(d.DtFimAnt);
    d.IniProxSQL = dataMesPrimeiro(d.DtIniProx);
    d.FimProxSQL = dataMesPrimeiro(d.DtFimProx);
    d.IniProx2SQL = dataMesPrimeiro(d.DtIniProx2);
    d.FimProx2SQL = dataMesPrimeiro(d.DtFimProx2);
    return d;
}

bool TEstadoeSocial::defineCompetencia(const QString &cp)
{
    const std::optional<DatasCompetencia> d = daCompetencia(cp);
    if (!d)
        return false;
    static_cast<DatasCompetencia &>(*this) = *d;
    Competencia = cp.trimmed();
    return true;
}

void TEstadoeSocial::iniciaConstrutor(const QString &evento, int grupo)
{
    EventoAtual = evento;
    Grupo = qBound(int(glIniciaisTabelas), grupo, int(glPeriodicos));
    ChavesPendentes = ChavesSelecionadas;
}

} // namespace kx::esocial
