#pragma once

#include "common/KordexIni.h"

#include <QDate>
#include <QString>

#include <optional>

class TDM;

namespace kx::reinf {

class TKdxReinf;

// A month of the form: its first and last days, the same as month-first
// SQL dates (shown only; the queries take them as parameters) and as the
// Reinf period "yyyy-mm".
struct PeriodoReinf
{
    QDate ini;
    QDate fim;
    QString iniSql;
    QString fimSql;
    QString perApur;
};

// "mm/yyyy" read as a month; nothing for a text that names none.
std::optional<PeriodoReinf> periodoDoMes(const QString &cp);

// The month the form starts on: that of the day 35 days before today, so
// that early in a month the office works on the month before the last.
QString mesInicialReinf(const QDate &hoje);

// A phone as the events take it: its first 14 characters cleaned of
// punctuation and blanks.
QString telefoneReinf(const QString &texto);

// What the builders read from the form besides the database.
struct ContextoReinf
{
    int empresa = 0;
    PeriodoReinf periodo;
    int operacao = -1;      // "Operação": 0 inclusion, 1 change, 2 exclusion; -1 none
    bool retificador = false;
    QString recibo;         // of the event a rectification replaces
    bool restrita = false;  // the restricted (test) environment is chosen
    bool temTomados = false;   // the month has taken invoices with retention
    bool temPrestados = false; // and provided ones
    kx::Desenvolvedor softwareHouse;
};

// The builders of the form's events: each empties its own list of the
// component and fills it from the working company's registers and its
// service invoices of the month. A builder that meets missing data shows
// its message and answers false: the run stops there.
class TConstrutoresReinf
{
public:
    TConstrutoresReinf(TDM &dm, TKdxReinf &reinf, const ContextoReinf &contexto)
        : m_dm(dm), m_reinf(reinf), m_ctx(contexto)
    {
    }

    bool GerarReinf1000();
    bool GerarReinf2010();
    bool GerarReinf2020();
    bool GerarReinf2098();
    bool GerarReinf2099();

    // Runs the builder of an event code ("R-1000" ...); true for a code
    // without builder.
    bool gera(const QString &evento);

    // The CPRB answer of a provider: "0" or "1", asked until it is one of
    // them; cancelling keeps "0".
    static QString perguntaCprb();

private:
    bool servicos(bool tomados);

    TDM &m_dm;
    TKdxReinf &m_reinf;
    ContextoReinf m_ctx;
};

} // namespace kx::reinf
