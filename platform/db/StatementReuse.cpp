#include "platform/db/StatementReuse.h"

#include "platform/db/Statement.h"

StatementReuse::StatementReuse(Database *database)
    : m_database(database)
{
    kxdb::beginReuse(m_database);
}

StatementReuse::~StatementReuse()
{
    kxdb::endReuse(m_database);
}
