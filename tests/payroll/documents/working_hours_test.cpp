#include "payroll/documents/WorkingHours.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace kx::payroll::documentos;

namespace {

// The working-hour table: A a full day with its interval, B a morning without
// one, C a code whose entry time was left blank.
std::optional<Horario> tabela(const QString &codigo)
{
    static const QMap<QString, Horario> t{
        {QStringLiteral("A "), {QStringLiteral("08:00"), QStringLiteral("17:00"), QStringLiteral("12:00"), QStringLiteral("13:00")}},
        {QStringLiteral("B "), {QStringLiteral("08:00"), QStringLiteral("12:00"), QStringLiteral("  :  "), QStringLiteral("  :  ")}},
        {QStringLiteral("C "), {QStringLiteral("  :  "), QStringLiteral("17:00"), QString(), QString()}},
    };
    if (!t.contains(codigo))
        return std::nullopt;
    return t.value(codigo);
}

QString linhaA(const char *de, const char *ate)
{
    return QStringLiteral(" Entrada: 08:00 Saida: 17:00 (Interv.Inicio: 12:00 Fim: 13:00) de %1 a %2")
        .arg(QLatin1String(de), QLatin1String(ate));
}

QString linhaB(const char *de, const char *ate)
{
    return QStringLiteral(" Entrada: 08:00 Saida: 12:00 (Interv.Inicio:   :   Fim:   :  ) de %1 a %2")
        .arg(QLatin1String(de), QLatin1String(ate));
}

} // namespace

TEST(WorkingHours, OneLinePerRunOfDaysWithTheSameCode)
{
    const QString a = QStringLiteral("A "), b = QStringLiteral("B "), c = QStringLiteral("C "), x = QStringLiteral("X "),
                  n = QStringLiteral("  ");
    const struct {
        const char *caso;
        QStringList codigos;
        QStringList linhas; // linhaHorario1 .. 7
    } casos[] = {
        {"Monday to Friday A, Saturday B, Sunday blank",
         {a, a, a, a, a, b, n},
         {linhaA("SEG", "SEX"), {}, {}, {}, {}, linhaB("SAB", "SAB"), {}}},
        {"A, B, B, A, A, A, A",
         {a, b, b, a, a, a, a},
         {linhaA("SEG", "SEG"), linhaB("TER", "QUA"), {}, linhaA("QUI", "DOM"), {}, {}, {}}},
        {"the same code all week", {a, a, a, a, a, a, a}, {linhaA("SEG", "DOM"), {}, {}, {}, {}, {}, {}}},
        {"a blank entry time", {a, a, a, a, a, c, c}, {linhaA("SEG", "SEX"), {}, {}, {}, {}, QStringLiteral(" DOM"), {}}},
        {"a code missing from the table", {a, a, x, a, a, n, n},
         {linhaA("SEG", "TER"), {}, QStringLiteral(" "), linhaA("QUI", "SEX"), {}, QStringLiteral(" "), {}}},
        {"Monday's code missing", {x, a, a, a, a, b, n}, {{}, {}, {}, {}, {}, {}, {}}},
        {"a Sunday of its own", {a, a, a, a, a, a, b}, {linhaA("SEG", "SAB"), {}, {}, {}, {}, {}, linhaB("DOM", "DOM")}},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(SemanaTrabalho(caso.codigos, &tabela).linhas(), caso.linhas) << caso.caso;
}

TEST(WorkingHours, ContractClauseAndItsPartTimeWording)
{
    const QString a = QStringLiteral("A "), b = QStringLiteral("B "), n = QStringLiteral("  ");
    const QString abre = QStringLiteral("O horário de trabalho do CONTRATADO(A) será: ");
    const QString fecha = QStringLiteral("Podendo ser prorrogado pelo empregador em caso de necessidade, mediante acordo de "
                                         "compensação, ou adicional, obedecendo as formalidades legais.");
    const SemanaTrabalho semana({a, a, a, a, a, b, n}, &tabela);
    EXPECT_EQ(semana.clausulaContrato(), (QStringList{abre, linhaA("SEG", "SEX"), linhaB("SAB", "SAB"), fecha}));
    EXPECT_EQ(semana.clausulaTempoParcial(),
              (QStringList{QStringLiteral("      A jornada de trabalho será cumprida na jornada diária de 4hrs, "),
                           linhaA("SEG", "SEX"), linhaB("SAB", "SAB")}));
    // no Monday code: the first and the last sentence only
    EXPECT_EQ(SemanaTrabalho({QStringLiteral("Z "), a, a, a, a, a, a}, &tabela).clausulaContrato(), (QStringList{abre, fecha}));
}

TEST(WorkingHours, RecordCardLine)
{
    const QString a = QStringLiteral("A "), b = QStringLiteral("B "), c = QStringLiteral("C "), x = QStringLiteral("X "),
                  n = QStringLiteral("  ");
    const struct {
        const char *caso;
        QStringList codigos;
        QString linha;
    } casos[] = {
        {"the same code all week", {a, a, a, a, a, a, a}, linhaA("SEG", "DOM")},
        // the weekend's code has no hours: the last run is left out
        {"five days with hours, the weekend without", {a, a, a, a, a, c, c}, linhaA("SEG", "SEX")},
        {"a Tuesday without hours between days with", {a, c, a, a, a, a, a},
         linhaA("SEG", "SEG") + QStringLiteral(" TER") + linhaA("QUA", "DOM")},
        {"codes missing from the table stay in the run", {a, a, a, a, a, x, x}, linhaA("SEG", "DOM")},
        {"blank codes stay in the run", {a, a, a, a, a, n, n}, linhaA("SEG", "DOM")},
        // each day compares with the day before: back on A after X starts a run
        {"back from a missing code", {a, a, x, a, a, a, a}, linhaA("SEG", "QUA") + linhaA("QUI", "DOM")},
        {"Saturday with its own hours, Sunday without", {a, a, a, a, a, b, c}, linhaA("SEG", "SEX") + linhaB("SAB", "SAB")},
        {"Saturday without hours, Sunday with", {a, a, a, a, a, c, b},
         linhaA("SEG", "SEX") + QStringLiteral(" SAB") + linhaB("DOM", "DOM")},
        {"Monday's code missing", {x, a, a, a, a, a, a}, QString()},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(SemanaTrabalho(caso.codigos, &tabela).linhaFicha(), caso.linha) << caso.caso;
}
