#include "services/RetencaoLei10833.h"

#include "common/NumberFormat.h"

#include <cmath>

namespace kx::services {

namespace {

constexpr qint64 MinimoRetido = 1000; // R$ 10,00 or less is not withheld

qint64 centavosRetencao(double reais)
{
    return std::llround(RoundHalfEven(reais, 2) * 100);
}

// A share of cents: cents x numerator / denominator, back in reais so that
// the shared rounding takes it to the cent.
qint64 parte(qint64 base, qint64 numerador, qint64 denominador)
{
    return centavosRetencao(double(base * numerador) / double(denominador * 100));
}

// The three rates on the payment, before the minimum.
RetencaoLei10833 pelasAliquotas(double valorPago)
{
    const qint64 base = centavosRetencao(valorPago);
    RetencaoLei10833 r;
    r.pis = parte(base, 65, 10000);
    r.cofins = parte(base, 3, 100);
    r.csll = parte(base, 1, 100);
    return r;
}

} // namespace

RetencaoLei10833 retencaoLei10833(double valorPago)
{
    const RetencaoLei10833 r = pelasAliquotas(valorPago);
    return r.total() > MinimoRetido ? r : RetencaoLei10833();
}

RetencaoLei10833 parcelasDoRetido(double retido, double valorPago)
{
    const qint64 total = centavosRetencao(retido);
    const RetencaoLei10833 lei = pelasAliquotas(valorPago);
    if (lei.total() == total)
        return lei;
    RetencaoLei10833 r;
    r.pis = parte(total, 65, 465);
    r.csll = parte(total, 100, 465);
    r.cofins = total - r.pis - r.csll;
    return r;
}

} // namespace kx::services
