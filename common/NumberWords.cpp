#include "common/NumberWords.h"

#include "common/NumberFormat.h"
#include "platform/ui/DialogService.h"

namespace {

enum class Style { Currency, Feminine, Masculine };

const char *const kUnits[] = {"", "Um", "Dois", "Tres", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove"};
const char *const kUnitsFeminine[] = {"", "Uma", "Duas", "Tres", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove"};
const char *const kTeens[] = {"", "Onze", "Doze", "Treze", "Quatorze", "Quinze", "Dezesseis", "Dezessete", "Dezoito", "Dezenove"};
const char *const kTens[] = {"", "Dez", "Vinte", "Trinta", "Quarenta", "Cinquenta", "Sessenta", "Setenta", "Oitenta", "Noventa"};
const char *const kHundreds[] = {"", "Cento", "Duzentos", "Trezentos", "Quatrocentos", "Quinhentos", "Seiscentos",
                                 "Setecentos", "Oitocentos", "Novecentos"};

// Words of a group of three digits ("000" gives the empty text).
QString groupWords(const QString &three, bool feminine)
{
    const int h = three.at(0).unicode() - '0';
    const int t = three.at(1).unicode() - '0';
    const int u = three.at(2).unicode() - '0';
    QString tens;
    QString units;
    if (t == 1 && u != 0) {
        units = QLatin1String(kTeens[u]);
    } else {
        tens = QLatin1String(kTens[t]);
        units = QLatin1String(feminine ? kUnitsFeminine[u] : kUnits[u]);
    }
    QString hundreds;
    if (h == 1 && tens.isEmpty() && units.isEmpty())
        hundreds = QStringLiteral("Cem");
    else
        hundreds = QLatin1String(kHundreds[h]);

    QString out = hundreds;
    if (!hundreds.isEmpty() && (!tens.isEmpty() || !units.isEmpty()))
        out += QStringLiteral(" e ");
    out += tens;
    if (!tens.isEmpty() && !units.isEmpty())
        out += QStringLiteral(" e ");
    return out + units;
}

QString inWords(double x, Style style)
{
    if (!(x >= 0 && x <= 999999.99)) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Information,
                                  QStringLiteral("O valor está fora do intervalo permitido.")
                                      + QStringLiteral("O número deve ser maior ou igual a zero e menor que 999.999,99.")
                                      + QStringLiteral(" Se não for corrigido o número não será escrito por extenso."));
        return QString();
    }
    if (x == 0)
        return QString();

    const QString s = FormatFloat(QStringLiteral("000000.00"), x);
    // Above 999.999,99 nothing fits; below half a cent there is nothing to write.
    if (s.size() != 9 || s == QLatin1String("000000,00"))
        return QString();
    const bool feminine = style == Style::Feminine;
    const bool currency = style == Style::Currency;
    const QString thousands = s.mid(0, 3);
    const QString units = s.mid(3, 3);
    const QString T = groupWords(thousands, feminine);
    const QString U = groupWords(units, feminine);
    const QString C = groupWords(QLatin1Char('0') + s.mid(7, 2), feminine);

    QString out = T;
    if (!T.isEmpty()) {
        if (units == QLatin1String("000"))
            out += currency ? QStringLiteral(" Mil Reais") : QStringLiteral(" Mil");
        else
            out += QStringLiteral(" Mil, ");
    }
    if (!U.isEmpty()
        && ((units.left(2) == QLatin1String("00") && !T.isEmpty() && units.at(2) != QLatin1Char('0'))
            || C.isEmpty()))
        out += QStringLiteral(" e ");
    out += U;
    if (currency) {
        if (T.isEmpty() && units == QLatin1String("001"))
            out += QStringLiteral(" Real");
        else if (units != QLatin1String("000"))
            out += QStringLiteral(" Reais");
    }
    if (C.isEmpty()) {
        if (currency)
            out += QLatin1Char('.');
    } else {
        if (!T.isEmpty() || !U.isEmpty())
            out += QStringLiteral(", e ") + C;
        else
            out = C;
        if (currency)
            out += s.mid(7, 2) == QLatin1String("01") ? QStringLiteral(" Centavo") : QStringLiteral(" Centavos");
    }
    return out;
}

} // namespace

QString extenso(double amount)
{
    return inWords(amount, Style::Currency);
}

QString extensoImpresso(double amount)
{
    const QString words = extenso(amount);
    return words.startsWith(QLatin1String(" e ")) ? words.mid(3) : words;
}

QString ExtensoFeminino(double number)
{
    return inWords(number, Style::Feminine);
}

QString ExtensoMasculino(double number)
{
    return inWords(number, Style::Masculine);
}
