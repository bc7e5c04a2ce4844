#include "updater/DataFixups.h"

#include "data/SchemaCatalog.h"

#include "platform/db/Query.h"
#include "platform/sys/Clock.h"

namespace kx::updater {

namespace {

void exec(Database *db, Transaction *tr, const QString &sql)
{
    Query q(db, tr);
    q.setSql(sql);
    q.exec();
}

} // namespace

const QList<DataFixup> &dataFixups()
{
    static const QList<DataFixup> fixups = {
        // The pay-slip form used to delete, at every opening, the continuous
        // layouts whose deductions column lies left of column 70 (the old
        // makers' rows). Done once here; a layout without that column stays.
        {QStringLiteral("O_TIPOCH COL_DESC < 70"), QStringLiteral("O_TIPOCH"),
         [](Database *db, Transaction *tr) { exec(db, tr, QStringLiteral("DELETE FROM O_TIPOCH WHERE COL_DESC < 70")); }},
    };
    return fixups;
}

QStringList applyDataFixups(Database *db, Transaction *tr, const QList<DataFixup> &fixups)
{
    QStringList applied;
    const kx::schema::SchemaCatalog catalog(db, tr);
    if (!catalog.tableExists(QStringLiteral("O_AJUSTE")))
        return applied;
    for (const DataFixup &f : fixups) {
        if (!f.table.isEmpty() && !catalog.tableExists(f.table))
            continue;
        Query done(db, tr);
        done.setSql(QStringLiteral("SELECT NOME FROM O_AJUSTE WHERE NOME = :nome"));
        done.setParam(QStringLiteral("nome"), f.name);
        done.open();
        if (!done.eof())
            continue;
        f.apply(db, tr);
        Query record(db, tr);
        record.setSql(QStringLiteral("INSERT INTO O_AJUSTE (NOME, APLICADO) VALUES (:nome, :quando)"));
        record.setParam(QStringLiteral("nome"), f.name);
        record.setParam(QStringLiteral("quando"), kx::clock::now());
        record.exec();
        applied << f.name;
    }
    return applied;
}

} // namespace kx::updater
