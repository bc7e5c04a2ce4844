// The whole digital journal (ECD) of a company with a large journal, as the
// form writes it (blocks 0, I, J and 9, then the completed copy), against a
// bare read of the same rows through the client library written as the same
// I200 and I250 lines. The journal grows to each size in turn (100,000 and
// 500,000 rows, then the size asked for), and at each one file is written
// with its peak resident memory: flat when the rows are read forward.
// Run by hand:
//   bench_ecd_file <installed template database> [journal rows, default 1000000] [repeats, default 5]
#include "BenchDatabase.h"
#include "Compare.h"
#include "EcdBench.h"

#include "bookkeeping/EcdBlocoJ.h"
#include "bookkeeping/EcdResultBalances.h"
#include "common/SpedFile.h"
#include "common/Win1252.h"
#include "platform/db/Statement.h"

#include <ibase.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

using namespace Firebird;

namespace {

constexpr int ClosingRows = 4 * 200;

// Four quarterly closing lots of 100 two-row entries on the result accounts.
void seedClosings(TDM &dm, const std::vector<QString> &analytic)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, N_LANCE, LOTE, LOTED, VR_DEBITO, "
                            "VR_CREDITO, HISTORICO, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, :d, :c, :n, :lote, "
                            ":loted, :deb, :cre, 'ENCERRAMENTO', 0)"));
    const size_t firstResult = analytic.size() / 2; // groups 3 and 4
    for (int quarter = 1; quarter <= 4; ++quarter) {
        const QDate end = QDate(2024, quarter * 3, 1).addMonths(1).addDays(-1);
        for (int k = 0; k < 200; ++k) {
            q.setParam(QStringLiteral("d"), end.startOfDay());
            q.setParam(QStringLiteral("c"), analytic[firstResult + size_t(k)]);
            q.setParam(QStringLiteral("n"), 9000000 + quarter * 1000 + k / 2);
            q.setParam(QStringLiteral("lote"), QStringLiteral("F%1").arg(quarter * 3, 2, 10, QLatin1Char('0')));
            q.setParam(QStringLiteral("loted"), 9000000 + quarter);
            q.setParam(QStringLiteral("deb"), k % 2 ? 0.0 : 50.0);
            q.setParam(QStringLiteral("cre"), k % 2 ? 50.0 : 0.0);
            q.exec();
        }
    }
    dm.Tran_Main->commitRetaining();
}

// Entries of two rows (a debit and its credit) on the 2880 analytic accounts,
// spread over the year in lots of 50 entries, inserted by the server.
void createJournalFiller(TDM &dm)
{
    bench::exec(dm, QStringLiteral(
        "create procedure BENCH_JOURNAL (FIRST_ENTRY integer, ENTRIES integer) as "
        "declare e integer; declare r integer; declare k integer; declare v double precision; "
        "declare d timestamp; declare h varchar(200); declare c varchar(20); "
        "begin e = FIRST_ENTRY; while (e < FIRST_ENTRY + ENTRIES) do begin "
        "d = dateadd(((e - FIRST_ENTRY) * 366 / ENTRIES) day to timestamp '2024-01-01 00:00:00'); "
        "v = mod(e, 9973) + 0.01 * mod(e, 100); "
        "h = 'PAGAMENTO REFERENTE A NOTA FISCAL ' || e || ' CONFORME CONTRATO'; r = 0; "
        "while (r < 2) do begin "
        "k = mod((2 * (e - 1)) * 7 + 13 * r, 2880); "
        "c = (k / 720 + 1) || '.1.1.' || lpad(mod(k, 720) / 48 + 1, 2, '0') || '.' || lpad(mod(k, 48) + 1, 3, '0'); "
        "insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, N_LANCE, LOTE, LOTED, VR_DEBITO, VR_CREDITO, "
        "HISTORICO, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, :d, :c, :e, '001', :e / 50 + 1, "
        "iif(:r = 0, :v, 0), iif(:r = 0, 0, :v), :h, 0); r = r + 1; end "
        "e = e + 1; end end"));
    dm.Tran_Main->commitRetaining();
}

void fillJournal(TDM &dm, int firstEntry, int entries)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("execute procedure BENCH_JOURNAL(:f, :n)"));
    q.setParam(QStringLiteral("f"), firstEntry);
    q.setParam(QStringLiteral("n"), entries);
    q.exec();
    dm.Tran_Main->commitRetaining();
}

// The journal's rows in the order of the book and the chart with its
// balances, read through the client library; the journal written as I200 and
// I250 lines (each entry here being a debit and its credit of one amount).
struct BareWriter
{
    IAttachment *att;
    ITransaction *tra;
    QString path;
    long long rows = 0;

    static void varchar(const unsigned char *p, QByteArray &out)
    {
        unsigned short len;
        std::memcpy(&len, p, sizeof len);
        const char *text = reinterpret_cast<const char *>(p + 2);
        bool ascii = true;
        for (unsigned short i = 0; i < len && ascii; ++i)
            ascii = static_cast<unsigned char>(text[i]) < 0x80;
        if (ascii)
            out.append(text, len);
        else
            out.append(kx::win1252::encode(QString::fromUtf8(text, len)));
    }

    static QByteArray trimmed(const unsigned char *p)
    {
        QByteArray t;
        varchar(p, t);
        return t.trimmed();
    }

    static void amount(double v, int decimals, QByteArray &out)
    {
        QByteArray t = decimals ? QByteArray::number(v, 'f', decimals) : QByteArray::number(v, 'g', 15);
        t.replace('.', ',');
        out += t;
    }

    void run()
    {
        kxdb::Status st;
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        IStatement *stmt = att->prepare(
            &st, tra, 0,
            "select l.N_CONTA, l.COD_CCUSTO, l.VR_DEBITO, l.VR_CREDITO, l.HISTORICO, l.N_LANCE, l.DATAL, l.LOTED, "
            "l.LOTE, p.N_CONTA as NO_PLANO from C_LANCAMENTOS l "
            "left join C_PLANO p on p.COD_EMP = l.COD_EMP and p.N_CONTA = l.N_CONTA "
            "where l.COD_EMP = 7 and l.DATAL >= '2024-01-01' and l.DATAL < '2025-01-01' "
            "order by l.LOTE, l.DATAL, l.LOTED, l.N_LANCE",
            3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata *meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        const auto at = [&](unsigned c) { return buf.data() + meta->getOffset(&st, c); };
        const auto isNull = [&](unsigned c) {
            short n;
            std::memcpy(&n, buf.data() + meta->getNullOffset(&st, c), sizeof n);
            return n != 0;
        };
        IResultSet *rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        QByteArray out;
        out.reserve(1 << 17);
        rows = 0;
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
            double debit, credit;
            std::memcpy(&debit, at(2), sizeof debit);
            std::memcpy(&credit, at(3), sizeof credit);
            if (isNull(2))
                debit = 0;
            if (isNull(3))
                credit = 0;
            const double value = debit > 0 ? debit : credit;
            if (rows++ % 2 == 0) {
                ISC_INT64 number = 0;
                ISC_LONG n;
                std::memcpy(&n, at(5), sizeof n);
                number = n;
                ISC_TIMESTAMP ts;
                std::memcpy(&ts, at(6), sizeof ts);
                const QDate date = QDate::fromJulianDay(ts.timestamp_date + 2400001);
                char day[9];
                std::snprintf(day, sizeof day, "%02d%02d%04d", date.day(), date.month(), date.year());
                out += "|I200|";
                out += QByteArray::number(number);
                out += '|';
                out.append(day, 8);
                out += '|';
                amount(value, 2, out);
                out += trimmed(at(8)).startsWith('F') ? "|E||\r\n" : "|N||\r\n";
            }
            out += "|I250|";
            out += trimmed(at(0));
            out += '|';
            if (!isNull(1))
                out += trimmed(at(1));
            out += '|';
            amount(value, 0, out);
            out += debit > 0 ? "|D|||" : "|C|||";
            out += trimmed(at(4));
            out += "||\r\n";
            if (out.size() > (1 << 16)) {
                file.write(out);
                out.clear();
            }
        }
        file.write(out);
        rs->close(&st);
        meta->release();
        stmt->free(&st);

        // The chart with its balances, read as the chart's records read them.
        stmt = att->prepare(&st, tra, 0,
                            "select p.*, a.* from C_PLANO p left join C_PLANOAUX a on a.COD_EMP = p.COD_EMP "
                            "and a.N_CONTA = p.N_CONTA and a.ANO = 2024 where p.COD_EMP = 7 order by p.N_CONTA",
                            3, IStatement::PREPARE_PREFETCH_METADATA);
        meta = stmt->getOutputMetadata(&st);
        buf.assign(meta->getMessageLength(&st), 0);
        rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK)
            ++rows;
        rs->close(&st);
        meta->release();
        stmt->free(&st);
    }
};

// The generated file's I200 and I250 lines against the bare writer's file;
// the first line that differs, empty when none does.
QString firstDifference(const QString &generated, const QString &bare)
{
    QFile g(generated), b(bare);
    g.open(QIODevice::ReadOnly);
    b.open(QIODevice::ReadOnly);
    long long n = 0;
    while (!g.atEnd()) {
        const QByteArray line = g.readLine();
        if (!line.startsWith("|I200|") && !line.startsWith("|I250|"))
            continue;
        ++n;
        const QByteArray other = b.readLine();
        if (line != other)
            return QStringLiteral("journal line %1: %2 / %3")
                .arg(n)
                .arg(QString::fromLatin1(line.trimmed()), QString::fromLatin1(other.trimmed()));
    }
    return b.atEnd() ? QString() : QStringLiteral("the bare file has more lines");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    const int rows = argc > 2 ? atoi(argv[2]) : 1000000;
    const int repeats = argc > 3 ? atoi(argv[3]) : 5;
    const std::vector<QString> analytic = bench::seedEcdCompany(*dm);
    seedClosings(*dm, analytic);
    createJournalFiller(*dm);
    bench::EcdBenchRun choices(dm.get());

    using namespace kx::bookkeeping;
    EcdSections sections;
    sections.blockI = writeEcdBlockI;
    sections.blockJ = writeEcdBlockJ;
    long long errors = 0, lines = 0;
    const auto generate = [&] {
        EcdRun run(dm.get(), EcdGeneration::Ecd2018, choices.inputs, choices.book, choices.allocation->accounts());
        errors = 0;
        run.onError = [&errors](const QString &) { ++errors; };
        run.write(sections);
        lines = run.writer().linhas();
    };
    BareWriter bare{dm->DB_Main->attachment(), dm->Tran_Main->handle(), dir.filePath(QStringLiteral("bare.txt"))};
    const QString completed = kx::sped::Entrega::completa();

    int entries = 0;
    for (int size : {100000, 500000, rows}) {
        if (size > rows || (size == rows && entries * 2 + ClosingRows >= rows))
            continue;
        const int add = (size - ClosingRows) / 2 - entries;
        const double fillMs = bench::timeMs([&] { fillJournal(*dm, entries + 1, add); });
        entries += add;
        bench::resetPeak();
        const long before = bench::peakKb();
        const double ms = bench::timeMs(generate);
        const long peak = bench::peakKb();
        bare.run();
        const QString difference = firstDifference(completed, bare.path);
        std::printf("%d journal rows (filled in %.1f s): the file in %.0f ms, %lld lines, %.1f MB, %lld errors listed; "
                    "resident peak %ld MB, %+ld kB over the %ld MB before; journal lines %s\n",
                    entries * 2 + ClosingRows, fillMs / 1000, ms, lines, QFileInfo(completed).size() / 1e6, errors,
                    peak / 1024, peak - before, before / 1024,
                    difference.isEmpty() ? "the same as the bare writer's" : qPrintable(difference));
        std::fflush(stdout);
    }

    bench::compare(QStringLiteral("the ECD file of %1 journal rows, 2952 accounts, four closings")
                       .arg(entries * 2 + ClosingRows)
                       .toUtf8()
                       .constData(),
                   "EcdRun::write (blocks 0, I, J, 9)", generate, "bare cursor written as I200/I250",
                   [&] { bare.run(); }, repeats);
    return 0;
}
