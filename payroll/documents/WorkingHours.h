#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kx::payroll::documentos {

// A working-hour code's times as stored, "hh:mm" or blanks.
struct Horario
{
    QString entrada, saida, inicioIntervalo, fimIntervalo;
    QString intervalo;         // HINT, h:mm
    QString minutosIntervalo;  // DURINTERV
    // Entry and exit both hold a time.
    bool comHoras() const;
};

// Something besides blanks and the ":" of the mask.
bool horaPreenchida(const QString &t);

// An employee's week, the working-hour codes of Monday to Sunday, summed up
// as one line per run of days with the same code. The contracts print the
// lines in their own wording; other documents word them their own way.
class SemanaTrabalho
{
public:
    using BuscaHorario = std::function<std::optional<Horario>(const QString &codigo)>;

    // `codigos`: LETRA (Monday) to LETRA7 (Sunday).
    SemanaTrabalho(const QStringList &codigos, BuscaHorario busca);
    virtual ~SemanaTrabalho() = default;

    static const QStringList &dias(); // "SEG" .. "DOM"

    // linhaHorario1 .. linhaHorario7: the line of the run starting on that
    // day, empty where no run starts; a run whose code is not in the table is
    // a single blank.
    const QStringList &linhas() const;
    // The lines that hold something, as they are.
    QStringList linhasPreenchidas() const;

    // The working-hours clause of the contracts.
    QStringList clausulaContrato() const;
    // The same clause for a part-time contract.
    QStringList clausulaTempoParcial() const;

    // The week as the record card prints it, on one line: a day whose code
    // differs from the day before and is in the table starts a run (a code
    // missing from the table does not), the runs follow each other without
    // a separator and a last run without hours is left out. Empty without
    // Monday's code in the table.
    QString linhaFicha() const;

protected:
    // One run's line from its times (none: not in the table).
    virtual QString linhaDoTrecho(const Horario &h, int primeiroDia, int ultimoDia) const;

private:
    void monta() const;

    QStringList m_codigos;
    BuscaHorario m_busca;
    mutable std::optional<QStringList> m_linhas; // built on first use, with the variant's wording
};

} // namespace kx::payroll::documentos
