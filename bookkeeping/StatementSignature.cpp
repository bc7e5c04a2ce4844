#include "bookkeeping/StatementSignature.h"

#include "platform/print/TextPrintJob.h"

namespace kx::bookkeeping {

namespace {

constexpr int LastLine = 64;
constexpr int SignSpace = 2;      // blank lines left to sign in
constexpr int BlockLines = 5;     // rule, name, position, CPF, CI
constexpr int SecondColumn = 48;  // where the accountant signs, after the margin

QStringList signerLines(const Signer &s)
{
    return {QString(40, QLatin1Char('-')), s.name.trimmed(), s.position.trimmed(),
            QStringLiteral("CPF: ") + s.cpf.trimmed(), QStringLiteral("CI: ") + s.ci.trimmed()};
}

QStringList accountantLines(const Accountant &a)
{
    return {QString(40, QLatin1Char('-')), a.name.trimmed(),
            a.qualification.trimmed() + QStringLiteral("  N° CRC: ") + a.crc.trimmed() + QLatin1Char('-')
                + a.crcState.trimmed(),
            QStringLiteral("CPF: ") + a.cpf.trimmed()};
}

} // namespace

QString placeAndDate(const SignatureInput &in)
{
    const QString text = QString(15, QLatin1Char(' ')) + in.city.trimmed() + QStringLiteral(" - ") + in.state.trimmed()
                         + QStringLiteral(", ") + in.periodEnd.toString(QStringLiteral("dd")) + QStringLiteral(" de ")
                         + in.finalMonthName.trimmed() + QStringLiteral(" de ")
                         + in.periodEnd.toString(QStringLiteral("yyyy"));
    return text.left(99);
}

int printSignature(kx::print::TextPrintJob &job, int line, const SignatureInput &in)
{
    job.print(line + 1, 1, in.margin + placeAndDate(in));
    line += 3;
    if (!in.signatures)
        return line;
    if (in.information) {
        int shown = 0;
        for (const QString &text : in.informationLines) {
            if (text.trimmed().isEmpty())
                continue;
            job.print(line++, 1, in.margin + text);
            if (++shown == 6)
                break;
        }
    }
    const bool hasAccountant = !in.accountant.name.trimmed().isEmpty();
    auto block = [&](const QStringList &left, const QStringList &right) {
        if (line + SignSpace + BlockLines > LastLine) {
            job.newPage();
            line = 2;
        }
        line += SignSpace;
        for (int i = 0; i < BlockLines; ++i) {
            QString text = in.margin + left.value(i).leftJustified(SecondColumn);
            if (!right.isEmpty())
                text += right.value(i);
            text = text.trimmed().isEmpty() ? QString() : text;
            if (!text.isEmpty())
                job.print(line + i, 1, text);
        }
        line += BlockLines;
    };
    if (in.partners.isEmpty()) {
        if (hasAccountant)
            block(accountantLines(in.accountant), {});
        return line;
    }
    for (int i = 0; i < in.partners.size(); ++i)
        block(signerLines(in.partners.at(i)), i == 0 && hasAccountant ? accountantLines(in.accountant) : QStringList());
    return line;
}

} // namespace kx::bookkeeping
