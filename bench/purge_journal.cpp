// The purge of 100,000 journal entries through the data module, each with
// its deletion-log line, against one bare DELETE of the same rows.
// Run by hand: bench_purge_journal <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "backup/Esvaziamento.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Yes to every question, nothing shown.
class Sempre : public kx::ui::DialogService
{
public:
    void message(kx::ui::MessageKind, const QString &, const QString &) override {}
    kx::ui::Button ask(kx::ui::MessageKind, const QString &, kx::ui::Buttons, const QString &) override
    {
        return kx::ui::Button::Yes;
    }
    bool inputQuery(const QString &, const QString &, QString &) override { return false; }
    QString password(const QString &, const QString &) override { return {}; }
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    bool preview(const QString &, const kx::ui::PaintPages &) override { return false; }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    Sempre sempre;
    kx::ui::setDialogService(&sempre);
    kx::clock::FixedClock hoje{QDateTime(QDate(2024, 6, 20), QTime(9, 0))};
    bench::exec(*dm, QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (7, 'BENCH')"));
    dm->Tran_Main->commitRetaining();
    dm->OS_Empresas->open();

    const int rows = 100000;
    auto enche = [&] {
        bench::exec(*dm, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                        "insert into C_LANCAMENTOS (COD_EMP, ID, DATAL, N_CONTA, N_LANCE, ID_PLANO, "
                                        "VR_DEBITO, HISTORICO) values (7, gen_id(GEN_C_LANCA, 1), "
                                        "dateadd(mod(:i, 3000) day to timestamp '2005-01-01'), '1.1.1', :i, 0, 10.5, "
                                        "'BENCH'); i = i + 1; end end")
                             .arg(rows));
        dm->Tran_Main->commitRetaining();
        QFile::remove(dm->logFilePath());
    };
    const int repeats = argc > 2 ? atoi(argv[2]) : 3;
    std::vector<double> ours, bare;
    for (int r = 0; r < repeats; ++r) {
        enche();
        ours.push_back(bench::timeMs([&] {
            kx::backup::Esvaziamento(*dm).executa(5, QDate(1969, 1, 1), QDate(2014, 5, 31));
        }));
        enche();
        bare.push_back(bench::timeMs([&] {
            bench::exec(*dm, QStringLiteral("delete from C_LANCAMENTOS where DATAL >= '1969-01-01' and DATAL < '2014-06-01'"));
            dm->Tran_Main->commitRetaining();
        }));
    }
    const bench::Spread a = bench::spread(ours), b = bench::spread(bare);
    std::printf("purge of %d journal entries (%d repeats, ms min/median/max)\n", rows, repeats);
    std::printf("  %-34s %9.1f %9.1f %9.1f\n", "Esvaziamento, option 5, with log", a.min, a.median, a.max);
    std::printf("  %-34s %9.1f %9.1f %9.1f\n", "one bare DELETE", b.min, b.median, b.max);
    std::printf("  ratio of the medians: %.2fx\n", a.median / b.median);
    return 0;
}
