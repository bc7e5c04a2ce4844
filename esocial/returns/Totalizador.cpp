#include "esocial/returns/Totalizador.h"

#include "common/NumberFormat.h"

#include <cmath>

namespace kx::esocial {

TCurrency TCurrency::de(double valor)
{
    if (!std::isfinite(valor))
        return {};
    return {qRound64(::RoundHalfEven(valor, 4) * 10000)};
}

} // namespace kx::esocial
