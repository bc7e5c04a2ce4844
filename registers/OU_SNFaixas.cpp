#include "registers/OU_SNFaixas.h"

namespace kx::registers {

QDate limiteFaixasSN(const QDate &hoje)
{
    const QDate adiante = hoje.addDays(45);
    return adiante.addDays(-adiante.day());
}

kx::data::ConsultaSql consultaFaixasSN(const QString &codSn, const QDate &hoje)
{
    kx::data::ConsultaSql c;
    c.sql = QStringLiteral("select * from T_AL_SN\n"
                           "Where (cod_sn = :cod AND periodoi <= :hoje AND periodof >= :limite)\n"
                           "OR (cod_sn = :cod AND periodoi <= :hoje AND periodof IS NULL)\n"
                           "ORDER BY cod_sn,rs");
    c.params.insert(QStringLiteral("cod"), codSn);
    c.params.insert(QStringLiteral("hoje"), hoje);
    c.params.insert(QStringLiteral("limite"), limiteFaixasSN(hoje));
    return c;
}

} // namespace kx::registers
