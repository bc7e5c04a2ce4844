// Database layer figures over a journal-sized table, run by hand:
//   time to the first row of a dataset and the memory it takes,
//   fetching every row through a dataset against a bare client cursor,
//   appends with post and commit retaining against a bare prepared insert.

#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace Firebird;

namespace {

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

const char *kSelect = "select * from c_lancamentos";

// The same select read with nothing but the client library.
long long bareFetchAll(Database &db, Transaction &tr)
{
    kxdb::Status st;
    IStatement *stmt = db.attachment()->prepare(&st, tr.handle(), 0, kSelect, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata *meta = stmt->getOutputMetadata(&st);
    std::vector<unsigned char> buf(meta->getMessageLength(&st));
    IResultSet *rs = stmt->openCursor(&st, tr.handle(), nullptr, nullptr, meta, 0);
    long long rows = 0;
    while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK)
        ++rows;
    rs->close(&st);
    meta->release();
    stmt->free(&st);
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? atoi(argv[1]) : 1000000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.fdb"));
    Database::createDatabase(path, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"));
    Database db;
    Transaction tr(&db);
    db.setDatabaseName(path);
    db.setDefaultTransaction(&tr);
    db.open();
    tr.start();

    Query q(&db, &tr);
    q.setSql(QStringLiteral("create table c_lancamentos (id integer not null primary key, cod_emp integer not null, "
                            "id_plano integer, lote integer, data_lan date, n_conta varchar(20), "
                            "vr_debito numeric(15,2), vr_credito numeric(15,2), historico varchar(200), "
                            "cod_usuario integer)"));
    q.exec();
    q.setSql(QStringLiteral("create generator gen_c_lanca"));
    q.exec();
    tr.commitRetaining();
    QElapsedTimer t;
    t.start();
    q.setSql(QStringLiteral(
        "create procedure fill (n integer) as declare i integer = 1; begin while (i <= n) do begin "
        "insert into c_lancamentos values (gen_id(gen_c_lanca, 1), mod(:i, 50) + 1, mod(:i, 900), :i / 100, dateadd(mod(:i, 365) day to date '2024-01-01'), "
        "'1.1.01.' || mod(:i, 97), mod(:i, 1000) * 1.25, 0, 'PAGTO FORNECEDOR CONFORME NOTA FISCAL ' || :i, 1); "
        "i = i + 1; end end"));
    q.exec();
    tr.commitRetaining();
    q.setSql(QStringLiteral("execute procedure fill(:n)"));
    q.setParam(QStringLiteral("n"), rows);
    q.exec();
    tr.commitRetaining();
    std::printf("table filled: %d rows in %.1f s\n", rows, t.elapsed() / 1000.0);

    // 1. First row and memory.
    Dataset lanca(&db, &tr, QStringLiteral("CS_LANCA"));
    lanca.setSelectSql(QString::fromLatin1(kSelect));
    lanca.setTableName(QStringLiteral("C_LANCAMENTOS"));
    const long before = residentKb();
    t.restart();
    lanca.open();
    const QString firstHist = lanca.field(QStringLiteral("HISTORICO"))->asString();
    const double firstMs = t.nsecsElapsed() / 1e6;
    const long afterOpen = residentKb();
    std::printf("first row: %.2f ms (rows read %d), memory +%ld kB\n", firstMs, lanca.fetchedCount(),
                afterOpen - before);
    Q_UNUSED(firstHist);

    // 2. Every row, dataset against bare cursor.
    t.restart();
    const int counted = lanca.recordCount();
    const double dsMs = t.elapsed();
    t.restart();
    const long long bare = bareFetchAll(db, tr);
    const double bareMs = t.elapsed();
    const long afterAll = residentKb();
    t.restart();
    double sum = 0;
    for (lanca.first(); !lanca.eof(); lanca.next())
        sum += lanca.field(QStringLiteral("VR_DEBITO"))->asDouble();
    const double walkMs = t.elapsed();
    std::printf("fetch all: bare cursor %lld rows %.0f ms; dataset %d rows %.0f ms (%.2fx), buffer %ld kB "
                "(%.0f bytes/row)\n",
                bare, bareMs, counted, dsMs, dsMs / bareMs, afterAll - afterOpen,
                double(afterAll - afterOpen) * 1024 / counted);
    std::printf("walk all with a field read per row: %.0f ms (sum %.2f)\n", walkMs, sum);
    lanca.close();

    // 3. Appends with post and commit retaining.
    const int appends = 10000;
    Dataset novo(&db, &tr, QStringLiteral("CS_LANCA"));
    novo.setSelectSql(QStringLiteral("select * from c_lancamentos where cod_emp = :emp"));
    novo.setParam(QStringLiteral("emp"), 999);
    novo.setTableName(QStringLiteral("C_LANCAMENTOS"));
    novo.setGeneratorField(QStringLiteral("ID"), QStringLiteral("GEN_C_LANCA"));
    novo.open();
    Query ins(&db, &tr);
    ins.setSql(QStringLiteral("insert into c_lancamentos (id, cod_emp, data_lan, n_conta, vr_debito, vr_credito, historico) "
                              "values (next value for gen_c_lanca, :e, :d, :c, :vd, :vc, :h)"));
    // With a commit retaining after every row (the program's way) and with
    // one at the end (the layer's own cost, without the disk flush).
    for (const bool commitEach : {true, false}) {
        t.restart();
        for (int i = 0; i < appends; ++i) {
            novo.append();
            novo.field(QStringLiteral("COD_EMP"))->setValue(999);
            novo.field(QStringLiteral("DATA_LAN"))->setValue(QDate(2024, 3, 5));
            novo.field(QStringLiteral("N_CONTA"))->setValue(QStringLiteral("1.1.01"));
            novo.field(QStringLiteral("VR_DEBITO"))->setValue(150.0);
            novo.field(QStringLiteral("VR_CREDITO"))->setValue(0.0);
            novo.field(QStringLiteral("HISTORICO"))->setValue(QStringLiteral("PAGTO"));
            novo.post();
            if (commitEach)
                tr.commitRetaining();
        }
        tr.commitRetaining();
        const double dsAppendMs = t.elapsed();
        t.restart();
        for (int i = 0; i < appends; ++i) {
            ins.setParam(QStringLiteral("e"), 998);
            ins.setParam(QStringLiteral("d"), QDate(2024, 3, 5));
            ins.setParam(QStringLiteral("c"), QStringLiteral("1.1.01"));
            ins.setParam(QStringLiteral("vd"), 150.0);
            ins.setParam(QStringLiteral("vc"), 0.0);
            ins.setParam(QStringLiteral("h"), QStringLiteral("PAGTO"));
            ins.exec();
            if (commitEach)
                tr.commitRetaining();
        }
        tr.commitRetaining();
        const double bareInsMs = t.elapsed();
        std::printf("%d appends+post%s: dataset %.0f rows/s; prepared insert %.0f rows/s (%.2fx the time)\n", appends,
                    commitEach ? "+commit retaining each" : ", one commit retaining", appends * 1000.0 / dsAppendMs,
                    appends * 1000.0 / bareInsMs, dsAppendMs / bareInsMs);
    }
    db.close();
    return 0;
}
