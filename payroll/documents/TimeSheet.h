#pragma once

#include "payroll/documents/DocumentRun.h"
#include "payroll/documents/WorkingHours.h"

#include <QDate>
#include <QString>

#include <functional>

namespace kx::payroll::documentos {

// The hand-written attendance sheet of companies without a time clock: one
// framed page per employee with a row for every day of the period.
struct PeriodoPonto
{
    QDate inicio, fim;
};

// From the first day of the month that holds today + 30 days to its end.
PeriodoPonto periodoPadraoPonto(const QDate &hoje);
// A first day of a month runs to that month's end; any other to the same day
// of the next month, or that month's last day when it has no such day.
QDate fimDoPeriodoPonto(const QDate &inicio);

// The column title and the day-row mask of a company that has typed none.
QString tituloPontoPadrao();
QString mascaraPontoPadrao();

class FolhaPonto : public DocumentoTexto
{
public:
    static constexpr Moldura moldura{14, 97};
    static constexpr int linhasPagina = 88;

    PeriodoPonto periodo;
    QString mes;               // the month word of the title, trimmed when printed
    bool mascaraUsuario = false; // the typed title and mask instead of the fixed ones
    QString titulo, mascara;
    bool preencheFimDeSemana = false;
    SemanaTrabalho::BuscaHorario horario;
    // The employee's work place in the competence month, empty when none.
    std::function<QString(const Ficha &empregado)> localDeTrabalho;

    // 88 lines of 111 columns (the frame's width) at 8 lines and 17 characters per inch.
    void preparaPagina(kx::print::TextPrintJob &job) const override;
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;

    // The sheet's heading (line 0 is the top rule) and its body: two lines a
    // day, then the closing lines.
    Quadro cabecalho(const Ficha &empregado, const Ficha &empresa) const;
    Quadro corpo(const Ficha &empregado) const;
    QStringList linhasHorario(const Ficha &empregado) const;

private:
    QList<Trecho> linhaDoDia(const QDate &dia, const Ficha &empregado) const;
    bool folgaSemHorario(const QString &codigo) const;
};

} // namespace kx::payroll::documentos
