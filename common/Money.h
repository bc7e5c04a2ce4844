#pragma once

#include <QtGlobal>

#include <compare>

// An amount held exactly as a decimal, so that a half cent is a true half and
// rounding to the cent never depends on floating-point noise. Amounts come
// in as written (15 significant digits, as the books print them), are
// added, multiplied by rates and divided by counts of days or months in
// millionths of a real, and leave rounded once to the cent.
namespace kx {

class Money
{
public:
    constexpr Money() = default;

    // The value as written with 15 significant digits; 0 for no number.
    static Money of(double valor);
    static constexpr Money fromCents(qint64 cents) { return Money(cents * 10000); }

    double toDouble() const;
    // To the cent, a half cent to the even one (ABNT NBR 5891).
    qint64 cents() const;
    Money rounded() const { return fromCents(cents()); }
    // The rounded amount as the double the datasets store.
    double centavos() const { return double(cents()) / 100; }

    Money operator+(Money o) const { return Money(m_micro + o.m_micro); }
    Money operator-(Money o) const { return Money(m_micro - o.m_micro); }
    Money operator-() const { return Money(-m_micro); }
    Money &operator+=(Money o) { m_micro += o.m_micro; return *this; }
    Money &operator-=(Money o) { m_micro -= o.m_micro; return *this; }
    // By a rate or a count taken as written; the result to the millionth.
    Money operator*(double fator) const;
    // By a divisor taken as written; the result to the millionth. 0 when the
    // divisor is 0.
    Money operator/(double divisor) const;

    auto operator<=>(const Money &) const = default;
    bool operator==(const Money &) const = default;

private:
    explicit constexpr Money(qint64 micro) : m_micro(micro) {}
    qint64 m_micro = 0; // millionths of a real
};

// The one rounding of an amount to the cent: the value as written, a half
// cent to the even cent; 0 for what is no number.
double centavos(double valor);

} // namespace kx
