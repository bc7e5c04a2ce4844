#include "data/ConsultaSql.h"

#include "platform/db/Dataset.h"

namespace kx::data {

void reabre(Dataset *dataset, const ConsultaSql &consulta)
{
    dataset->close();
    dataset->setSelectSql(consulta.sql);
    dataset->setParams(consulta.params);
    dataset->open();
}

QString ordemEmpresas(const QVariant &ordemEmpresa)
{
    if (ordemEmpresa.isNull())
        return {};
    bool ok = false;
    const int n = ordemEmpresa.toInt(&ok);
    if (!ok)
        return {};
    switch (n) {
    case 0: return QStringLiteral("\nORDER BY cod_emp");
    case 1: return QStringLiteral("\nORDER BY razao_social");
    case 2: return QStringLiteral("\nORDER BY cpf_cnpj");
    case 3: return QStringLiteral("\nORDER BY cidade,bairro");
    default: return {};
    }
}

} // namespace kx::data
