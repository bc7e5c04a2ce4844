#include "registers/OU_SINDRegras.h"

#include <QtGlobal>

namespace kx::registers {

QString padraoContem(const QString &texto)
{
    QString p;
    p.reserve(texto.size() + 4);
    for (QChar c : texto.toUpper()) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            p += QLatin1Char('\\');
        p += c;
    }
    return QLatin1Char('%') + p + QLatin1Char('%');
}

QString tipoPiso(double valor)
{
    return qRound64(valor * 100.0) > 1000 ? QStringLiteral("M") : QStringLiteral("H");
}

ConsultaSql consultaSindicatos()
{
    return {QStringLiteral("select * from O_SIND ORDER BY cdsind"), {}};
}

ConsultaSql consultaPisos(const QString &cdsind)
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
