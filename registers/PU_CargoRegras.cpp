#include "registers/PU_CargoRegras.h"

#include "registers/OU_SINDRegras.h"

namespace kx::registers {

ConsultaSql consultaCargos(const QString &pesquisa)
{
    if (pesquisa.isEmpty())
        return {QStringLiteral("select * from P_Cargo ORDER BY cargo"), {}};
    return {QStringLiteral("select * from P_Cargo WHERE upper(cargo) like cast(:cargo as varchar(300)) escape '\\' ORDER BY cargo"),
            {{QStringLiteral("cargo"), padraoContem(pesquisa)}}};
}

ConsultaSql consultaFuncoes()
{
    return {QStringLiteral("select * from P_Funcao ORDER BY funcao"), {}};
}

ConsultaSql consultaCbos()
{
    return {QStringLiteral("select * from T_CBO"), {}};
}

ConsultaSql consultaCbo(const QString &texto)
{
    if (!texto.isEmpty() && texto.at(0).isDigit())
        return {QStringLiteral("select * from T_CBO WHERE upper(cod_cbo) like cast(:texto as varchar(300)) escape '\\' ORDER BY cod_cbo"),
                {{QStringLiteral("texto"), padraoContem(texto)}}};
    return {QStringLiteral("select * from T_CBO WHERE upper(descricao) like cast(:texto as varchar(300)) escape '\\' ORDER BY descricao"),
            {{QStringLiteral("texto"), padraoContem(texto)}}};
}

QString mascaraBuscaCbo(const QString &texto)
{
    if (!texto.isEmpty() && texto.at(0).isDigit())
        return QStringLiteral("9999-99;1;_");
    return QString();
}

} // namespace kx::registers
