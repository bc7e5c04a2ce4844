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

} // namespace kx::data
