// Database layer against the bare client library, run by hand:
//   bench_db_bench [journal rows, default 1000000] [appended rows, default 10000,100000] [repeats, default 5]
// - reading a journal-sized select: the scrollable Dataset and the ForwardDataset
//   against a cursor of the client library, and the memory each one takes;
// - appending rows through a Dataset (generator field, post, one commit retaining
//   at the end) against a prepared INSERT executed through IStatement.

#include "Compare.h"

#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/ForwardDataset.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <ibase.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstring>

using namespace Firebird;

namespace {

const char *kSelect = "select * from c_lancamentos";

struct Bare
{
    IAttachment *att;
    ITransaction *tra;
};

// The select read with nothing but the client library, adding up VR_DEBITO
// straight from the message as the layer's readers add it up from the field.
double bareRead(Bare b, long long &rows)
{
    kxdb::Status st;
    IStatement *stmt = b.att->prepare(&st, b.tra, 0, kSelect, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata *meta = stmt->getOutputMetadata(&st);
    unsigned col = 0;
    while (std::strcmp(meta->getField(&st, col), "VR_DEBITO") != 0)
        ++col;
    const unsigned off = meta->getOffset(&st, col), nullOff = meta->getNullOffset(&st, col);
    std::vector<unsigned char> buf(meta->getMessageLength(&st));
    IResultSet *rs = stmt->openCursor(&st, b.tra, nullptr, nullptr, meta, 0);
    double sum = 0;
    rows = 0;
    while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
        ++rows;
        short isNull;
        std::memcpy(&isNull, buf.data() + nullOff, sizeof isNull);
        if (!isNull) {
            ISC_INT64 v;
            std::memcpy(&v, buf.data() + off, sizeof v);
            sum += v / 100.0;
        }
    }
    rs->close(&st);
    meta->release();
    stmt->free(&st);
    return sum;
}

double layerRead(Dataset &ds, long long &rows)
{
    ds.setSelectSql(QString::fromLatin1(kSelect));
    ds.open();
    const Field *debit = ds.field(QStringLiteral("VR_DEBITO"));
    double sum = 0;
    rows = 0;
    for (ds.first(); !ds.eof(); ds.next()) {
        ++rows;
        sum += debit->asDouble();
    }
    ds.close();
    return sum;
}

// The same rows inserted through a statement prepared once, its message
// filled in place; the key comes from the generator inside the statement.
void bareInsert(Bare b, int rows, int emp)
{
    kxdb::Status st;
    const char *sql = "insert into c_lancamentos (id, cod_emp, data_lan, n_conta, vr_debito, vr_credito, historico) "
                      "values (gen_id(gen_c_lanca, 1), ?, ?, ?, ?, ?, ?)";
    IStatement *stmt = b.att->prepare(&st, b.tra, 0, sql, 3, 0);
    IMessageMetadata *meta = stmt->getInputMetadata(&st);
    std::vector<unsigned char> msg(meta->getMessageLength(&st), 0);
    auto at = [&](unsigned i) { return msg.data() + meta->getOffset(&st, i); };
    auto varchar = [](unsigned char *p, const char *text) {
        const unsigned short len = static_cast<unsigned short>(std::strlen(text));
        std::memcpy(p, &len, sizeof len);
        std::memcpy(p + 2, text, len);
    };
    for (int i = 0; i < rows; ++i) {
        const ISC_LONG e = emp;
        std::memcpy(at(0), &e, sizeof e);
        const ISC_DATE d = ISC_DATE(QDate(2024, 3, 5).toJulianDay() - 2400001);
        std::memcpy(at(1), &d, sizeof d);
        varchar(at(2), "1.1.01");
        const ISC_INT64 debit = 15000, credit = 0;
        std::memcpy(at(3), &debit, sizeof debit);
        std::memcpy(at(4), &credit, sizeof credit);
        varchar(at(5), "PAGTO");
        stmt->execute(&st, b.tra, meta, msg.data(), nullptr, nullptr);
    }
    meta->release();
    stmt->free(&st);
}

// The program's way: append, fill the fields the user typed, post.
void layerAppend(Database &db, Transaction &tr, int rows, int emp)
{
    Dataset novo(&db, &tr, QStringLiteral("CS_LANCA"));
    novo.setSelectSql(QStringLiteral("select * from c_lancamentos where cod_emp = :emp"));
    novo.setParam(QStringLiteral("emp"), emp);
    novo.setTableName(QStringLiteral("C_LANCAMENTOS"));
    novo.setGeneratorField(QStringLiteral("ID"), QStringLiteral("GEN_C_LANCA"));
    novo.open();
    for (int i = 0; i < rows; ++i) {
        novo.append();
        novo.field(QStringLiteral("COD_EMP"))->setValue(emp);
        novo.field(QStringLiteral("DATA_LAN"))->setValue(QDate(2024, 3, 5));
        novo.field(QStringLiteral("N_CONTA"))->setValue(QStringLiteral("1.1.01"));
        novo.field(QStringLiteral("VR_DEBITO"))->setValue(150.0);
        novo.field(QStringLiteral("VR_CREDITO"))->setValue(0.0);
        novo.field(QStringLiteral("HISTORICO"))->setValue(QStringLiteral("PAGTO"));
        novo.post();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? atoi(argv[1]) : 1000000;
    // One comparison per count of appended rows.
    QList<int> appends;
    for (const QByteArray &n : QByteArray(argc > 2 ? argv[2] : "10000,100000").split(','))
        appends << n.toInt();
    const int repeats = argc > 3 ? atoi(argv[3]) : 5;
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
    // The appending datasets select their company's rows, as the program's do.
    q.setSql(QStringLiteral("create index c_lancamentos_emp on c_lancamentos (cod_emp)"));
    q.exec();
    tr.commitRetaining();
    q.setSql(QStringLiteral(
        "create procedure fill (n integer) as declare i integer = 1; begin while (i <= n) do begin "
        "insert into c_lancamentos values (gen_id(gen_c_lanca, 1), mod(:i, 50) + 1, mod(:i, 900), :i / 100, "
        "dateadd(mod(:i, 365) day to date '2024-01-01'), '1.1.01.' || mod(:i, 97), mod(:i, 1000) * 1.25, 0, "
        "'PAGTO FORNECEDOR CONFORME NOTA FISCAL ' || :i, 1); i = i + 1; end end"));
    q.exec();
    tr.commitRetaining();
    const double fillMs = bench::timeMs([&] {
        q.setSql(QStringLiteral("execute procedure fill(:n)"));
        q.setParam(QStringLiteral("n"), rows);
        q.exec();
        tr.commitRetaining();
    });
    std::printf("journal filled: %d rows in %.1f s\n\n", rows, fillMs / 1000);
    auto bare = [&] { return Bare{db.attachment(), tr.handle()}; };

    long long bareRows = 0, dsRows = 0, fwdRows = 0;
    double bareSum = 0, dsSum = 0, fwdSum = 0;
    {
        Dataset lanca(&db, &tr, QStringLiteral("CS_LANCA"));
        bench::compare("reading every row, one field added up per row", "Dataset (scrollable)",
                       [&] { dsSum = layerRead(lanca, dsRows); }, "bare cursor (IStatement/IResultSet)",
                       [&] { bareSum = bareRead(bare(), bareRows); }, repeats);
        ForwardDataset reader(&db, &tr, QStringLiteral("CS_LANCA"));
        bench::compare("reading every row, one field added up per row", "ForwardDataset",
                       [&] { fwdSum = layerRead(reader, fwdRows); }, "bare cursor (IStatement/IResultSet)",
                       [&] { bareSum = bareRead(bare(), bareRows); }, repeats);
        if (dsRows != bareRows || fwdRows != bareRows || qAbs(dsSum - bareSum) > 0.005 || qAbs(fwdSum - bareSum) > 0.005)
            std::printf("  MISMATCH: rows %lld/%lld/%lld sums %.2f/%.2f/%.2f\n", bareRows, dsRows, fwdRows, bareSum,
                        dsSum, fwdSum);

        // Peak memory of one read each, from the same starting point.
        for (Dataset *ds : {static_cast<Dataset *>(&reader), &lanca}) {
            bench::resetPeak();
            const long before = bench::peakKb();
            layerRead(*ds, dsRows);
            std::printf("  peak memory of one read through %s: +%ld kB over %lld rows\n",
                        ds == &reader ? "ForwardDataset" : "Dataset", bench::peakKb() - before, dsRows);
        }
        bench::resetPeak();
        const long before = bench::peakKb();
        bareRead(bare(), bareRows);
        std::printf("  peak memory of one read through the bare cursor: +%ld kB\n\n", bench::peakKb() - before);
    }

    int emp = 1000;
    for (const int count : std::as_const(appends))
        bench::compare(QStringLiteral("appending %1 rows, one commit retaining at the end").arg(count).toUtf8().constData(),
                       "Dataset append/post (generator)", [&] {
                           layerAppend(db, tr, count, ++emp);
                           tr.commitRetaining();
                       },
                       "bare prepared INSERT (IStatement)", [&] {
                           bareInsert(bare(), count, ++emp);
                           tr.commitRetaining();
                       },
                       repeats);
    db.close();
    return 0;
}
