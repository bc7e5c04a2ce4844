#include "payroll/documents/RegisterBook.h"
#include "platform/print/TextPrintJob.h"
#include "tests/payroll/documents/page_expect.h"
#include "tests/payroll/documents/row_fixture.h"

#include <gtest/gtest.h>

using namespace kx::payroll::documentos;
using kx::print::TextPrintJob;

namespace registerbacktest {

QString sp(int n)
{
    return QString(n, QLatin1Char(' '));
}
QString pad(const QString &s, int n)
{
    return s.leftJustified(n, QLatin1Char(' '), true);
}
QString amount(const char *s)
{
    return QString::fromLatin1(s).rightJustified(14, QLatin1Char(' '));
}

// The back side's line kinds, written from its layout: a 4-blank margin and
// a box of 91 columns.
const QString M = sp(4);
QString rule()
{
    return M + QString(91, QLatin1Char('-'));
}
QString heading(const QString &t)
{
    return M + QLatin1Char('|') + pad(t, 89) + QLatin1Char('|');
}
QString inner()
{
    return M + QLatin1Char('|') + QString(89, QLatin1Char('-')) + QLatin1Char('|');
}
QString valueColumns(const char *second)
{
    return M + QStringLiteral("|    DATA    |") + pad(QLatin1String(second), 59) + QStringLiteral("|       VALOR    |");
}

Ficha absence(const QDate &d, const char *ref = "1,00 ", double valor = 50)
{
    return linhaDe({{"DATAP", QDateTime(d, QTime(0, 0))},
                {"CODCH", QStringLiteral("040")},
                {"DESCRICAO", QStringLiteral("FALTAS")},
                {"REFERENCIA", QLatin1String(ref)},
                {"VALOR", valor}});
}

QString absenceLine(const char *date)
{
    return M + QLatin1Char('|') + sp(18) + QLatin1String(date) + QStringLiteral("  040  ") + pad(QStringLiteral("FALTAS"), 30)
           + QStringLiteral("  1,00   ") + amount("50,00") + QStringLiteral(" |");
}

// Everything but the data lines, in the layout's order; the data lines of
// each block are inserted where the block says.
struct BackBlocks
{
    QStringList salaries, fees, leaves, vacations, absences;
    QString dismissal = QString(37, QLatin1Char('.'));
};
QStringList backSide(const QString &nameLine, const BackBlocks &b)
{
    QStringList l{rule(), M + QStringLiteral("| ") + pad(nameLine, 87) + QStringLiteral(" |"), rule()};
    l << heading(QStringLiteral(" ALTERACAO DE SALARIO E CARGOS")) << inner() << valueColumns(" MOTIVO") << inner()
      << b.salaries << rule() << rule();
    l << heading(QStringLiteral(" CONTRIBUICAO SINDICAL")) << inner() << valueColumns(" DESCRICAO") << inner() << b.fees
      << rule() << rule();
    l << heading(QStringLiteral(" AFASTAMENTOS ACIDENTES OU DOENCAS")) << inner()
      << M + QStringLiteral("|   AFASTAMENTO") + sp(30) + QStringLiteral("|   RETORNO") + sp(34) + QLatin1Char('|') << inner()
      << b.leaves << rule() << rule();
    l << heading(QStringLiteral(" FERIAS E FALTAS CONCEDIDAS NO PERIODO")) << inner()
      << M + QLatin1Char('|') + sp(20) + QStringLiteral("GOZO") + sp(18) + QLatin1Char('|') + sp(20) + QStringLiteral("PERIODO")
             + sp(19) + QLatin1Char('|')
      << inner() << b.vacations << rule();
    l << heading(QStringLiteral(" FALTAS NO PERIODO")) << inner() << b.absences << rule() << rule();
    l << heading(QStringLiteral(" OBSERVACOES")) << inner();
    for (int i = 0; i < 5; ++i)
        l << heading(QString());
    l << rule() << rule();
    l << M + QStringLiteral("| Recebi os seguintes documentos que me pertencem : ") + QString(37, QLatin1Char('.')) + QStringLiteral(" |")
      << M + QStringLiteral("| ") + QString(87, QLatin1Char('.')) + QStringLiteral(" |")
      << M + QLatin1Char('|') + sp(33) + QStringLiteral("Data da Demissao: ") + b.dismissal + QStringLiteral(" |")
      << heading(QString()) << M + QLatin1Char('|') + sp(39) + QStringLiteral("Assinatura: ") + QString(37, QLatin1Char('.')) + QStringLiteral(" |")
      << rule();
    return l;
}

QMap<int, QString> numbered(const QStringList &lines, int from = 0, int count = -1, int firstLine = 1)
{
    QMap<int, QString> m;
    const int n = count < 0 ? int(lines.size()) - from : count;
    for (int i = 0; i < n; ++i)
        m.insert(firstLine + i, lines.at(from + i));
    return m;
}

QString firstDifference(const QString &a, const QString &b)
{
    const QStringList la = a.split(QStringLiteral("\r\n")), lb = b.split(QStringLiteral("\r\n"));
    for (int i = 0; i < std::max(la.size(), lb.size()); ++i)
        if (la.value(i) != lb.value(i))
            return QStringLiteral("line %1:\n[%2]\n[%3]").arg(i + 1).arg(la.value(i), lb.value(i));
    return QString();
}

QString runBack(const QList<Ficha> &employees, const QHash<QString, DadosLivro> &data, int *pages = nullptr)
{
    VersoRegistro v;
    v.causas = {{QStringLiteral("P1"), QStringLiteral("DOENCA ATE 15 DIAS")}};
    v.dados = [&data](const Ficha &e) { return data.value(e.texto(QStringLiteral("MAT"))); };
    TextPrintJob job;
    v.preparaPagina(job);
    job.setFillLastPage(false);
    job.open();
    v.escreveRodada(job, employees, Ficha());
    if (pages)
        *pages = job.pageCount();
    return job.plainText();
}

Ficha ana()
{
    return linhaDe({{"MAT", QStringLiteral("00001")}, {"EMPREGADO", QStringLiteral("ANA SOUZA")}, {"ADMISSAO", QDate(2023, 2, 1)}});
}


TEST(RegisterBook, CompetenceMonthFirstAndLastDay)
{
    const struct {
        QDate first, last;
    } cases[] = {
        {QDate(2024, 2, 1), QDate(2024, 2, 29)}, // leap year
        {QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {QDate(2024, 3, 1), QDate(2024, 3, 31)},
        {QDate(2024, 4, 1), QDate(2024, 4, 30)},
        {QDate(2023, 12, 1), QDate(2023, 12, 31)},
    };
    for (const auto &c : cases) {
        const MesCompetencia m = mesDaCompetencia(c.first);
        EXPECT_EQ(m.inicio, c.first);
        EXPECT_EQ(m.fim, c.last) << c.first.toString().toStdString();
    }
}

TEST(RegisterBookBack, PageByteForByte)
{
    DadosLivro d;
    auto sal = [](const QDate &dt, const char *motivo, double v) {
        return linhaDe({{"DATA", QDateTime(dt, QTime(0, 0))}, {"DESCRICAO", QLatin1String(motivo)}, {"VALOR", v}});
    };
    d.salarios = {sal(QDate(2023, 2, 1), "ADMISSAO", 1500), sal(QDate(2024, 1, 1), "REAJUSTE COLETIVO", 1650.5),
                  sal(QDate(2024, 3, 1), "MUDANCA DE CARGO", 0)};
    d.contribuicoes = {linhaDe({{"DATAP", QDateTime(QDate(2023, 3, 31), QTime(0, 0))},
                            {"DESCRICAO", QStringLiteral("CONTRIB. SINDICAL")},
                            {"VALOR", 0.0}})};
    d.afastamentos = {linhaDe({{"AFI", QDateTime(QDate(2023, 5, 10), QTime(0, 0))},
                           {"AFF", QDateTime(QDate(2023, 5, 20), QTime(0, 0))},
                           {"AFICA", QStringLiteral("P1")},
                           {"AFFCA", QStringLiteral("Z9")}})};
    auto ferias = [](const QDate &di, const QDate &df, const QDate &pi, const QDate &pf) {
        return linhaDe({{"DFI", di}, {"DFF", df}, {"PFI", pi}, {"PFF", pf}});
    };
    d.ferias = {ferias(QDate(2024, 2, 1), QDate(2024, 3, 1), QDate(2023, 2, 1), QDate(2024, 1, 31)),
                ferias(QDate(2023, 1, 2), QDate(2023, 1, 31), QDate(2021, 12, 1), QDate(2022, 11, 30))};
    d.faltasFerias = {{absence(QDate(2023, 6, 15))}, {}};
    d.faltas = {absence(QDate(2023, 6, 15)), absence(QDate(2024, 3, 4))};

    BackBlocks b;
    b.salaries = {M + QStringLiteral("| 01/02/2023 | ") + pad(QStringLiteral("ADMISSAO"), 57) + QStringLiteral(" | ") + amount("1.500,00") + QStringLiteral(" |"),
                  M + QStringLiteral("| 01/01/2024 | ") + pad(QStringLiteral("REAJUSTE COLETIVO"), 57) + QStringLiteral(" | ") + amount("1.650,50") + QStringLiteral(" |"),
                  // no amount: blanks under VALOR
                  M + QStringLiteral("| 01/03/2024 | ") + pad(QStringLiteral("MUDANCA DE CARGO"), 57) + QStringLiteral(" | ") + sp(15) + QLatin1Char('|')};
    // a fee of 0 is printed
    b.fees = {M + QStringLiteral("| 31/03/2023 | ") + pad(QStringLiteral("CONTRIB. SINDICAL"), 57) + QStringLiteral(" | ") + amount("0,00") + QStringLiteral(" |")};
    // the return cause is not in the table: blanks
    b.leaves = {M + QStringLiteral("| 10/05/2023  P1 ") + pad(QStringLiteral("DOENCA ATE 15 DIAS"), 27) + QStringLiteral(" | ")
                + QStringLiteral("20/05/2023  Z9 ") + sp(27) + QStringLiteral(" |")};
    b.vacations = {M + QLatin1Char('|') + sp(8) + QStringLiteral("01/02/2024  a    01/03/2024") + sp(7) + QLatin1Char('|') + sp(10)
                       + QStringLiteral("01/02/2023  a    31/01/2024") + sp(9) + QLatin1Char('|'),
                   absenceLine("15/06/2023"),
                   M + QLatin1Char('|') + sp(8) + QStringLiteral("02/01/2023  a    31/01/2023") + sp(7) + QLatin1Char('|') + sp(10)
                       + QStringLiteral("01/12/2021  a    30/11/2022") + sp(9) + QLatin1Char('|')};
    b.absences = {absenceLine("15/06/2023"), absenceLine("04/03/2024")};
    const QStringList expected = backSide(QStringLiteral("00001 - ANA SOUZA"), b);
    ASSERT_EQ(expected.at(7).size(), 95);
    for (const QString &l : expected)
        EXPECT_EQ(l.trimmed().right(1), l.trimmed().left(1) == QLatin1String("-") ? QStringLiteral("-") : QStringLiteral("|")) << l.toStdString();

    int pages = 0;
    EXPECT_EQ(firstDifference(runBack({ana()}, {{QStringLiteral("00001"), d}}, &pages), pagina::texto({numbered(expected), {}}, 88))
                  .toStdString(),
              "");
    // the page of the last employee is followed by a new one too
    EXPECT_EQ(pages, 2);
}

TEST(RegisterBookBack, NothingRecordedDismissedAndTwoEmployees)
{
    Ficha bia = linhaDe({{"MAT", QStringLiteral("00002")}, {"EMPREGADO", QStringLiteral("BIA LIMA")}, {"DEMISSAO", QDate(2024, 3, 10)}});
    BackBlocks demitida;
    demitida.dismissal = pad(QStringLiteral("10/03/2024"), 37);
    const QStringList a = backSide(QStringLiteral("00001 - ANA SOUZA"), {});
    const QStringList b = backSide(QStringLiteral("00002 - BIA LIMA"), demitida);
    EXPECT_EQ(a.size(), 45); // every heading, rule and closing line
    int pages = 0;
    EXPECT_EQ(firstDifference(runBack({ana(), bia}, {}, &pages), pagina::texto({numbered(a), numbered(b), {}}, 88)).toStdString(), "");
    EXPECT_EQ(pages, 3);
}

TEST(RegisterBookBack, LinesPastThePageGoOnUnderTheEmployeesHeading)
{
    for (int rows : {43, 44, 60}) {
        DadosLivro d;
        BackBlocks b;
        for (int i = 0; i < rows; ++i) {
            const QDate dt = QDate(2020, 1, 1).addMonths(i);
            d.salarios << linhaDe({{"DATA", dt}, {"DESCRICAO", QStringLiteral("REAJUSTE")}, {"VALOR", 1000.0 + i}});
            b.salaries << M + QStringLiteral("| ") + dt.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" | ")
                              + pad(QStringLiteral("REAJUSTE"), 57) + QStringLiteral(" | ")
                              + amount(QStringLiteral("1.%1,00").arg(i, 3, 10, QLatin1Char('0')).toLatin1().constData())
                              + QStringLiteral(" |");
        }
        const QStringList l = backSide(QStringLiteral("00001 - ANA SOUZA"), b);
        QList<QMap<int, QString>> expected;
        if (l.size() <= 88) {
            expected = {numbered(l), {}};
        } else {
            QMap<int, QString> cont = numbered(l, 0, 3);
            cont.insert(numbered(l, 88, -1, 4));
            expected = {numbered(l, 0, 88), cont, {}};
        }
        int pages = 0;
        EXPECT_EQ(firstDifference(runBack({ana()}, {{QStringLiteral("00001"), d}}, &pages), pagina::texto(expected, 88)).toStdString(), "")
            << rows;
        EXPECT_EQ(pages, rows + 45 > 88 ? 3 : 2) << rows;
    }
}

} // namespace registerbacktest
