#include "bookkeeping/StatementSignature.h"

#include "platform/print/TextPageLayout.h"

namespace kx::bookkeeping {

namespace {

constexpr int SignSpace = 2;      // blank lines left to sign in
constexpr int BlockLines = 5;     // rule, name, position, CPF, CI
constexpr int FootLines = 2;      // a block leaves the sheet's last lines free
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

void printSignature(kx::print::TextPageLayout &layout, const SignatureInput &in)
{
    const bool hasAccountant = !in.accountant.name.trimmed().isEmpty();
    QStringList information;
    if (in.signatures && in.information)
        for (const QString &text : in.informationLines)
            if (!text.trimmed().isEmpty() && information.size() < 6)
                information << text;
    // Signatures never stand alone on a page of their own, away from the
    // date they sign: the place-and-date line moves with the first block.
    int together = 3 + int(information.size());
    if (in.signatures && (!in.partners.isEmpty() || hasAccountant))
        together += SignSpace + BlockLines + FootLines;
    layout.keepTogether(together);
    layout.skip();
    layout.put(in.margin + placeAndDate(in));
    layout.skip();
    if (!in.signatures)
        return;
    for (const QString &text : std::as_const(information))
        layout.put(in.margin + text);
    auto block = [&](const QStringList &left, const QStringList &right) {
        layout.keepTogether(SignSpace + BlockLines + FootLines);
        layout.skip(SignSpace);
        for (int i = 0; i < BlockLines; ++i) {
            QString text = in.margin + left.value(i).leftJustified(SecondColumn);
            if (!right.isEmpty())
                text += right.value(i);
            if (!text.trimmed().isEmpty())
                layout.place(1, text);
            layout.skip();
        }
    };
    if (in.partners.isEmpty()) {
        if (hasAccountant)
            block(accountantLines(in.accountant), {});
        return;
    }
    for (int i = 0; i < in.partners.size(); ++i)
        block(signerLines(in.partners.at(i)), i == 0 && hasAccountant ? accountantLines(in.accountant) : QStringList());
}

} // namespace kx::bookkeeping
