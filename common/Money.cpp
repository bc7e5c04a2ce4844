#include "common/Money.h"

#include "common/NumberFormat.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace kx {

namespace {

using Wide = __int128;

// A decimal as written: mantissa × 10^expoente, 15 significant digits.
struct Escrito
{
    Wide mantissa = 0;
    int expoente = 0;
};

Escrito escrito(double v)
{
    if (!std::isfinite(v) || v == 0)
        return {};
    // "-d.dddddddddddddde+XX", a half in the 16th digit rounded away from
    // zero as QByteArray::number writes it; the C++ library writes the rest
    // alike in a fraction of its time, but rounds such a half to even
    char texto[64];
    const char *fim = std::to_chars(texto, texto + sizeof texto, v, std::chars_format::scientific, 15).ptr;
    const char *e = std::find(static_cast<const char *>(texto), fim, 'e');
    if (e[-1] == '5') {
        const QByteArray t = QByteArray::number(v, 'e', 14);
        std::memcpy(texto, t.constData(), size_t(t.size()));
        fim = texto + t.size();
    } else {
        fim = std::to_chars(texto, texto + sizeof texto, v, std::chars_format::scientific, 14).ptr;
    }
    e = std::find(static_cast<const char *>(texto), fim, 'e');
    Escrito r;
    bool negativo = false;
    for (const char *c = texto; c < e; ++c) {
        if (*c == '-')
            negativo = true;
        else if (*c >= '0' && *c <= '9')
            r.mantissa = r.mantissa * 10 + (*c - '0');
    }
    int expoente = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fim, expoente);
    r.expoente = expoente - 14;
    if (negativo)
        r.mantissa = -r.mantissa;
    return r;
}

Wide potencia(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// n ÷ d to the nearest integer, a half to the even one.
Wide divideParaPar(Wide n, Wide d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Wide q = n / d, r = n % d;
    if (r < 0) {
        --q;
        r += d;
    }
    const Wide dobro = 2 * r;
    if (dobro > d || (dobro == d && (q % 2 != 0)))
        ++q;
    return q;
}

// value × 10^expoente as an integer, rounded half to even.
Wide escala(Wide valor, int expoente)
{
    if (expoente >= 0)
        return valor * potencia(expoente);
    // beyond 30 digits down nothing is left of a 15-digit mantissa
    if (expoente < -30)
        return 0;
    return divideParaPar(valor, potencia(-expoente));
}

qint64 estreita(Wide v)
{
    const Wide maximo = std::numeric_limits<qint64>::max();
    return qint64(v > maximo ? maximo : v < -maximo ? -maximo : v);
}

} // namespace

Money Money::of(double valor)
{
    const Escrito e = escrito(valor);
    return Money(estreita(escala(e.mantissa, e.expoente + 6)));
}

double Money::toDouble() const
{
    return double(m_micro) / 1e6;
}

qint64 Money::cents() const
{
    return estreita(divideParaPar(m_micro, 10000));
}

Money Money::operator*(double fator) const
{
    const Escrito f = escrito(fator);
    return Money(estreita(escala(Wide(m_micro) * f.mantissa, f.expoente)));
}

Money Money::operator/(double divisor) const
{
    const Escrito d = escrito(divisor);
    if (d.mantissa == 0)
        return {};
    // (m ÷ (M × 10^E)) = m × 10^-E ÷ M
    if (d.expoente <= 0)
        return Money(estreita(divideParaPar(Wide(m_micro) * potencia(-d.expoente), d.mantissa)));
    return Money(estreita(divideParaPar(Wide(m_micro), d.mantissa * potencia(d.expoente))));
}

double centavos(double valor)
{
    return std::isfinite(valor) ? RoundHalfEven(valor, 2) : 0.0;
}

} // namespace kx
