#include "registers/OU_SINDRegras.h"

#include <QtGlobal>

namespace kx::registers {

QString tipoPiso(double valor)
{
    return qRound64(valor * 100.0) > 1000 ? QStringLiteral("M") : QStringLiteral("H");
}

kx::data::ConsultaSql consultaSindicatos()
{
    return {QStringLiteral("select * from O_SIND ORDER BY cdsind"), {}};
}

kx::data::ConsultaSql consultaPisos(const QString &cdsind)
{
    if (cdsind.isEmpty())
        return {QStringLiteral("select * from O_PISO WHERE cdsind IS NULL ORDER BY cdsind,cdpiso"), {}};
    return {QStringLiteral("select * from O_PISO WHERE cdsind = :cdsind ORDER BY cdsind,cdpiso"),
            {{QStringLiteral("cdsind"), cdsind}}};
}

GruposAts gruposAts(const QString &tipoAdic)
{
    if (tipoAdic == QLatin1String("F"))
        return GruposAts::Faixas;
    if (tipoAdic == QLatin1String("P"))
        return GruposAts::Sequencia;
    return GruposAts::Inalterado;
}

} // namespace kx::registers
