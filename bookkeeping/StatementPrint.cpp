#include "bookkeeping/StatementPrint.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPrintJob.h"

#include <cmath>

namespace kx::bookkeeping {

void StatementPrint::place(int column, const QString &text, bool red)
{
    job.print(line, column, text, false, red ? kx::print::Ink::Red : kx::print::Ink::Black);
}

void StatementPrint::put(const QString &text)
{
    if (!text.isEmpty())
        place(1, margin + text);
    ++line;
}

QString statementAmount(double value)
{
    return NumberField(value, 15, 18);
}

QString statementTitle(const QString &title, int width)
{
    return title.leftJustified(width, QLatin1Char(' '), true);
}

bool startStatementPage(StatementPrint &p)
{
    const bool first = p.page == p.firstPage;
    if (!first)
        p.job.newPage();
    p.line = 3;
    return first;
}

void printStatementTitle(StatementPrint &p, const QString &title, int width)
{
    QString heading = statementTitle(title, width);
    if (!p.digitalFile)
        heading += QStringLiteral("Pag: ") + StrZero(QString::number(p.page), 4);
    p.put(heading);
}

QString statementPeriod(const StatementPrint &p)
{
    const QString year = QString::number(p.year);
    if (p.firstMonth == 1 && p.finalMonth == 12)
        return QStringLiteral("ENCERRADO EM ") + p.periodEnd.toString(QStringLiteral("dd")) + QStringLiteral(" de ")
               + p.finalMonthName + QStringLiteral(" de ") + year;
    if (p.firstMonth != p.finalMonth)
        return QStringLiteral("ENCERRADO NO PERIODO DE ") + p.firstMonthName + QStringLiteral(" a ")
               + p.finalMonthName + QStringLiteral(" de ") + year;
    return QStringLiteral("ENCERRADO EM ") + p.finalMonthName + QStringLiteral(" de ") + year;
}

void printStatementCompany(StatementPrint &p, bool first)
{
    const StatementCompany &c = p.company;
    p.put(statementTitle(c.name, 60));
    QString cnpj = QStringLiteral("          CNPJ: ") + c.cnpj;
    if (!c.stateRegistration.trimmed().isEmpty())
        cnpj += QStringLiteral("     INSC. ESTADUAL: ") + c.stateRegistration;
    p.put(cnpj);
    p.put(QStringLiteral("N° Reg. ") + c.registry + QLatin1Char(' ') + c.registryPlace.trimmed().toUpper()
          + QStringLiteral(" em ") + c.registryDate.toString(QStringLiteral("dd/MM/yyyy")));
    if (first && p.address) {
        p.put(QStringLiteral("Endereco: ") + c.street.trimmed() + QStringLiteral(", ") + c.number.trimmed()
              + QStringLiteral(" - ") + c.complement.trimmed() + QStringLiteral(" - "));
        p.put(QString(10, QLatin1Char(' ')) + statementTitle(c.district.trimmed(), 33) + QStringLiteral(" - ")
              + statementTitle(c.city.trimmed(), 23) + QStringLiteral(" - ") + statementTitle(c.state.trimmed(), 14)
              + QStringLiteral(" - ") + statementTitle(c.zip.trimmed(), 10));
    }
}

void printStatementYears(StatementPrint &p, int gap, const QString &after)
{
    p.place(61, p.margin + QString::number(p.year) + QString(gap, QLatin1Char(' ')) + QString::number(p.year - 1)
                    + after);
    ++p.line;
}

void printIncomeStatementHeader(StatementPrint &p)
{
    const bool first = startStatementPage(p);
    const QString title = p.comparative ? QStringLiteral("DEMONSTRACAO DE RESULTADO COMPARADO")
                                        : QStringLiteral("DEMONSTRACAO DE RESULTADO DO EXERCICIO");
    printStatementTitle(p, title, p.job.columns() - int(p.margin.size()) - (p.comparative ? 10 : 13));
    p.put(QString(32, QLatin1Char(' ')) + statementPeriod(p));
    if (first)
        p.put();
    printStatementCompany(p, first);
    if (p.comparative)
        printStatementYears(p, 14);
    p.put(QString(p.comparative ? 83 : 67, QLatin1Char('-')));
    p.put();
    ++p.page;
}

QString signedStatementAmount(double value)
{
    return statementAmount(std::abs(value)) + (value > 0 ? QStringLiteral(" D") : QStringLiteral(" C"));
}

int printStatementCopies(StatementPrint &p, int copies, const std::function<void()> &copy)
{
    for (int n = 1; n <= copies; ++n) {
        if (n > 1)
            p.job.newPage();
        p.page = p.firstPage;
        p.line = 1;
        copy();
    }
    return p.page;
}

void printStatementSignature(StatementPrint &p, const SignatureInput &in)
{
    SignatureInput signature = in;
    signature.margin = p.margin;
    signature.periodEnd = p.periodEnd;
    signature.finalMonthName = p.finalMonthName;
    printSignatureBlock(p.job, p.line, signature, [&] { p.job.newPage(); });
}

} // namespace kx::bookkeeping
