#include "registers/PU_CargoRegras.h"

#include "data/LiteralSearch.h"

namespace kx::registers {

kx::data::ConsultaSql consultaCargos(const QString &pesquisa)
{
    if (pesquisa.isEmpty())
        return {QStringLiteral("select * from P_Cargo ORDER BY cargo"), {}};
    const kx::data::SqlCondition cargo = kx::data::containsText(QStringLiteral("cargo"), QStringLiteral("cargo"), pesquisa);
    return {QStringLiteral("select * from P_Cargo WHERE ") + cargo.sql + QStringLiteral(" ORDER BY cargo"), cargo.params};
}

kx::data::ConsultaSql consultaFuncoes()
{
    return {QStringLiteral("select * from P_Funcao ORDER BY funcao"), {}};
}

kx::data::ConsultaSql consultaCbos()
{
    return {QStringLiteral("select * from T_CBO"), {}};
}

kx::data::ConsultaSql consultaCbo(const QString &texto)
{
    const QString coluna = !texto.isEmpty() && texto.at(0).isDigit() ? QStringLiteral("cod_cbo") : QStringLiteral("descricao");
    const kx::data::SqlCondition busca = kx::data::containsText(coluna, QStringLiteral("texto"), texto);
    return {QStringLiteral("select * from T_CBO WHERE ") + busca.sql + QStringLiteral(" ORDER BY ") + coluna, busca.params};
}

QString mascaraBuscaCbo(const QString &texto)
{
    if (!texto.isEmpty() && texto.at(0).isDigit())
        return QStringLiteral("9999-99;1;_");
    return QString();
}

} // namespace kx::registers
