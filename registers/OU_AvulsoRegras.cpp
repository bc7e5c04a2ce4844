#include "registers/OU_AvulsoRegras.h"

#include "registers/OU_SINDRegras.h"

namespace kx::registers {

ConsultaSql consultaAvulsos(const QString &pesquisa)
{
    if (pesquisa.isEmpty())
        return {QStringLiteral("select * from O_Avulso"), {}};
    return {QStringLiteral("select * from O_Avulso where upper(Razao_social) like cast(:nome as varchar(300)) escape '\\'"),
            {{QStringLiteral("nome"), padraoContem(pesquisa)}}};
}

ConsultaSql consultaAvulsosVazia()
{
    return {QStringLiteral("select * from O_Avulso where cod_avulso = 0"), {}};
}

} // namespace kx::registers
