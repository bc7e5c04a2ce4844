// Start-up to a ready main window over an embedded database of 500 companies
// (or as many as asked), repeated over fresh copies of the database: the
// first start (the day's passes write every company), the second, the later
// ones, and the first start of the next day (nothing left to write).
// Run by hand: bench_startup_main <template database> [companies] [repeats]
// (the tests' installed template, build*/tests/kordex_test_template.fdb).
#include "app/UMain.h"
#include "bench/Compare.h"
#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/ProgramFolder.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The process's processor time of the last start: on a loaded machine the
// elapsed time also counts the waits for a free core.
double lastCpu = 0;

double startOnce()
{
    const double cpu = cpuMs();
    QElapsedTimer t;
    t.start();
    TfrmMain win;
    TDM dm;
    win.Timer1->stop();
    win.serialVolume = [](const QString &drive) { return drive; };
    win.impressoras = [] { return QStringList(); };
    win.FormShow();
    lastCpu = cpuMs() - cpu;
    return t.nsecsElapsed() / 1e6;
}

void execute(const QString &db, const QString &sql, const QVariantMap &params)
{
    TDM dm;
    dm.DB_Main->setDatabaseName(db);
    dm.DB_Main->open();
    dm.Tran_Main->start();
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParams(params);
    q.exec();
    dm.Tran_Main->commit();
    dm.DB_Main->close();
}

void print(const char *what, const std::vector<double> &ms, const std::vector<double> &cpu)
{
    const bench::Spread s = bench::spread(ms), c = bench::spread(cpu);
    std::printf("  %-44s %9.1f %9.1f %9.1f   %9.1f %9.1f %9.1f\n", what, s.min, s.median, s.max, c.min, c.median,
                c.max);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <banco modelo> [empresas] [repeticoes]\n", argv[0]);
        return 2;
    }
    const int companies = argc > 2 ? std::atoi(argv[2]) : 500;
    const int repeats = argc > 3 ? std::atoi(argv[3]) : 5;
    QTemporaryDir dir;
    kx::sys::setProgramFolder(dir.path());
    const QString db = kx::sys::programFile(QStringLiteral("kordex.gdb"));
    const QString seeded = dir.filePath(QStringLiteral("seeded.fdb"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), seeded)) {
        std::fprintf(stderr, "não foi possível copiar o banco modelo\n");
        return 1;
    }
    {
        TDM seed;
        seed.DB_Main->setDatabaseName(seeded);
        seed.DB_Main->open();
        seed.Tran_Main->start();
        Query q(seed.DB_Main, seed.Tran_Main);
        q.setSql(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, DIAS_AVISO, DIAS_CTEXP, DIAS_FERIAS, "
                                "DIAS_PAGAR, DIAS_ANIV, DIAS_CAGED) values (1, 'ESCRITORIO', 10, 10, 30, 5, 7, 7)"));
        q.exec();
        q.setSql(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA, COD_TRIB, COD_SN, MQUINQUENIO) "
                                "values (:c, :n, :cnpj, 'S', :t, :sn, 'S')"));
        for (int i = 1; i <= companies; ++i) {
            q.setParam(QStringLiteral("c"), i);
            q.setParam(QStringLiteral("n"), QStringLiteral("EMPRESA %1 LTDA").arg(i));
            q.setParam(QStringLiteral("cnpj"), QStringLiteral("%1.222.333/000%2-00").arg(10 + i % 80).arg(1 + i % 3));
            q.setParam(QStringLiteral("t"), i % 2 ? QStringLiteral("Y") : QStringLiteral("P"));
            q.setParam(QStringLiteral("sn"), QString::number(1 + i % 5));
            q.exec();
        }
        seed.Tran_Main->commit();
        seed.DB_Main->close();
    }
    QFile ser(kx::sys::programFile(QStringLiteral("kordex_ser.txt")));
    ser.open(QIODevice::WriteOnly);
    ser.write("F " + QFile::encodeName(db));
    ser.close();

    std::vector<double> first, second, later, nextDay, firstCpu, secondCpu, laterCpu, nextDayCpu;
    auto timed = [](std::vector<double> &ms, std::vector<double> &cpu) {
        ms.push_back(startOnce());
        cpu.push_back(lastCpu);
    };
    for (int r = 0; r < repeats; ++r) {
        QFile::remove(db);
        QFile::remove(kx::sys::programFile(QStringLiteral("lembrete.txt")));
        QFile::copy(seeded, db);
        timed(first, firstCpu);
        timed(second, secondCpu);
        timed(later, laterCpu);
        timed(later, laterCpu);
        // Yesterday's reminders: the day's passes run again, with every company already up to date.
        execute(db, QStringLiteral("update O_VARIAVEL set DATA_LEMBRETE = :d"),
                {{QStringLiteral("d"), QDate::currentDate().addDays(-1)}});
        timed(nextDay, nextDayCpu);
    }
    std::printf("partida com %d empresas (%d repetições, ms mín/mediana/máx: decorrido, processador)\n", companies,
                repeats);
    print("primeira (lembretes; cada empresa a ajustar)", first, firstCpu);
    print("segunda", second, secondCpu);
    print("seguintes", later, laterCpu);
    print("primeira do dia seguinte (nada a ajustar)", nextDay, nextDayCpu);
    return 0;
}
