#pragma once

class Database;

// While an object of this class lives, a statement closed on the connection
// stays prepared, and the next query or dataset of the same text takes it
// back instead of asking the server to prepare it again: a run that goes
// through the same statements for each of many rows pays for preparing them
// once. Scopes nest; when the last one ends, the kept statements are freed.
// The connection's DDL and its closing free them as well.
class StatementReuse
{
public:
    explicit StatementReuse(Database *database);
    ~StatementReuse();
    StatementReuse(const StatementReuse &) = delete;
    StatementReuse &operator=(const StatementReuse &) = delete;

private:
    Database *m_database;
};
