// Start-up to a ready main window over an embedded database of 500 companies
// (or as many as asked).
// Run by hand: bench_startup_main <template database> [companies] (the tests'
// installed template, build*/tests/kordex_test_template.fdb).
#include "app/UMain.h"
#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/ProgramFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <banco modelo> [empresas]\n", argv[0]);
        return 2;
    }
    const int companies = argc > 2 ? std::atoi(argv[2]) : 500;
    QTemporaryDir dir;
    kx::sys::setProgramFolder(dir.path());
    const QString db = kx::sys::programFile(QStringLiteral("kordex.gdb"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), db)) {
        std::fprintf(stderr, "não foi possível copiar o banco modelo\n");
        return 1;
    }
    {
        TDM seed;
        seed.DB_Main->setDatabaseName(db);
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

    for (int run = 1; run <= 4; ++run) {
        QElapsedTimer t;
        t.start();
        TfrmMain win;
        TDM dm;
        win.Timer1->stop();
        win.serialVolume = [](const QString &drive) { return drive; };
        win.impressoras = [] { return QStringList(); };
        win.FormShow();
        const qint64 ms = t.elapsed();
        std::printf("partida %d (%s): %lld ms\n", run, run == 1 ? "primeira do dia, com lembretes" : "lembretes do dia prontos",
                    static_cast<long long>(ms));
    }
    return 0;
}
