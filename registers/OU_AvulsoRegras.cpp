#include "registers/OU_AvulsoRegras.h"

#include "data/LiteralSearch.h"

namespace kx::registers {

kx::data::ConsultaSql consultaAvulsos(const QString &pesquisa)
{
    if (pesquisa.isEmpty())
        return {QStringLiteral("select * from O_Avulso"), {}};
    const kx::data::SqlCondition nome = kx::data::containsText(QStringLiteral("Razao_social"), QStringLiteral("nome"), pesquisa);
    return {QStringLiteral("select * from O_Avulso where ") + nome.sql, nome.params};
}

kx::data::ConsultaSql consultaAvulsosVazia()
{
    return {QStringLiteral("select * from O_Avulso where cod_avulso = 0"), {}};
}

} // namespace kx::registers
