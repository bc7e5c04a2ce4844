// The per-company text backup of a company with 1,000 employees and 150,000
// payroll result lines, and its restore into another company, against a bare
// read of the same rows and a bare parameterised insert of them.
// Run by hand: bench_individual_backup <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "backup/BackupIndividual.h"
#include "backup/RestauracaoIndividual.h"
#include "data/ConsultaSql.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QDir>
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

const char *const ColunasProventos = "MAT, DATAP, CODCH, TIPO, COMP, REFERENCIA, VALOR, COD_TOMADOR";
const char *const ColunasLancamentos = "DATAL, LOTE, N_LANCE, HISTORICO, N_CONTA, CPARTI, VR_DEBITO, VR_CREDITO, N_DOC, LOTED";

// Every row of the select, each as its values.
std::vector<QVariantList> leLinhas(TDM &dm, const QString &sql)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    std::vector<QVariantList> rows;
    for (q.open(); !q.eof(); q.next()) {
        QVariantList r;
        for (int i = 0; i < q.fieldCount(); ++i)
            r << q.value(i);
        rows.push_back(r);
    }
    return rows;
}

// A bare read of the select, every value touched.
void leSoValores(TDM &dm, const QString &sql)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    qint64 n = 0;
    for (q.open(); !q.eof(); q.next())
        for (int i = 0; i < q.fieldCount(); ++i)
            n += q.value(i).isNull() ? 0 : 1;
    if (n == 0)
        std::fprintf(stderr, "no rows read\n");
}

// The insert of the rows, its parameters p0, p1, ... in the rows' order, then the commit.
void insereLinhas(TDM &dm, const QString &sql, const std::vector<QVariantList> &rows)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    for (const QVariantList &r : rows) {
        for (int i = 0; i < r.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), r[i]);
        q.exec();
    }
    dm.Tran_Main->commitRetaining();
}

int contaLinhas(TDM &dm, const QString &sql)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.open();
    return q.value(0).toInt();
}

void imprime(const char *titulo, int linhas, int repeats, const char *nosso, const std::vector<double> &ours,
             const std::vector<double> &bare)
{
    const bench::Spread a = bench::spread(ours), b = bench::spread(bare);
    std::printf("%s, %d rows restored (%d repeats, ms min/median/max)\n", titulo, linhas, repeats);
    std::printf("  %-34s %9.1f %9.1f %9.1f\n", nosso, a.min, a.median, a.max);
    std::printf("  %-34s %9.1f %9.1f %9.1f\n", "bare parameterised insert", b.min, b.median, b.max);
    std::printf("  ratio of the medians: %.2fx\n", a.median / b.median);
}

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
    const int empregados = 1000;
    const int linhas = 150000;
    bench::exec(*dm, QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (1, 'BENCH')"));
    for (int emp : {7, 8, 9})
        bench::exec(*dm, QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (%1, 'BENCH %1')").arg(emp));
    bench::exec(*dm, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                    "insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, SB) values (7, "
                                    "lpad(:i + 1, 5, '0'), 'EMPREGADO ' || :i, date '2010-01-01', 1500); "
                                    "i = i + 1; end end")
                         .arg(empregados));
    bench::exec(*dm, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                    "insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, DATAP, CODCH, TIPO, COMP, "
                                    "REFERENCIA, VALOR) values (gen_id(GEN_P_PROVENTOS, 1), 7, "
                                    "lpad(mod(:i, %2) + 1, 5, '0'), dateadd(:i / %2 month to date '2012-01-28'), "
                                    "lpad(100 + mod(:i, 7), 3, '0'), 'M', '012012', '30', 1500.25 + mod(:i, 100)); "
                                    "i = i + 1; end end")
                         .arg(linhas)
                         .arg(empregados));
    dm->Tran_Main->commitRetaining();
    dm->OS_Usuario->open();
    dm->OS_Empresas->open();
    // A restore leaves the company list on its target alone: the whole list first.
    auto empresa = [&](int cod) {
        kx::data::reabre(dm->OS_Empresas, {QStringLiteral("select * from O_EMPRESA"), {}});
        dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), cod);
    };
    const QDate inicio(2000, 1, 1), fim(2030, 12, 31);
    const int repeats = argc > 2 ? atoi(argv[2]) : 3;

    // Writing: the personnel department against reading the same result lines.
    bench::compare(
        "backup of 1,000 employees and 150,000 result lines", "EscritorIndividual, personnel",
        [&] {
            empresa(7);
            kx::backup::EscritorIndividual(*dm).escreve(1, inicio, fim);
        },
        "bare select of the result lines",
        [&] {
            leSoValores(*dm, QStringLiteral("select %1 from P_PROVENTOS where COD_EMP = 7 order by DATAP, TIPO, CODCH")
                                 .arg(QLatin1String(ColunasProventos)));
        },
        repeats);
    const QString copia = QDir(dir.path()).filePath(QStringLiteral("BK007_Pessoal.TXT"));
    QFile::remove(copia);
    QFile::copy(QDir(dir.path()).filePath(QStringLiteral("Editor.txt")), copia);

    // Restoring into an empty company 8 against inserting the same rows into 9.
    const std::vector<QVariantList> rows =
        leLinhas(*dm, QStringLiteral("select %1 from P_PROVENTOS where COD_EMP = 7").arg(QLatin1String(ColunasProventos)));
    auto esvazia = [&](int emp) {
        bench::exec(*dm, QStringLiteral("delete from P_PROVENTOS where COD_EMP = %1").arg(emp));
        bench::exec(*dm, QStringLiteral("delete from P_FOLHA where COD_EMP = %1").arg(emp));
        dm->Tran_Main->commitRetaining();
    };
    auto restaura = [&] {
        empresa(8);
        kx::backup::RestauracaoIndividual(*dm).restaura(copia, 3, 1, inicio, fim);
    };
    auto insere = [&] {
        insereLinhas(*dm,
                     QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, COD_USUARIO, %1) values "
                                    "(gen_id(GEN_P_PROVENTOS, 1), 9, 1, :p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)")
                         .arg(QLatin1String(ColunasProventos)),
                     rows);
    };
    std::vector<double> ours, bare;
    for (int r = 0; r < repeats; ++r) {
        esvazia(8);
        esvazia(9);
        ours.push_back(bench::timeMs(restaura));
        bare.push_back(bench::timeMs(insere));
    }
    imprime("restore of 1,000 employees and their result lines",
            contaLinhas(*dm, QStringLiteral("select count(*) from P_PROVENTOS where COD_EMP = 8")), repeats,
            "RestauracaoIndividual, personnel", ours, bare);

    // The bookkeeping: 100,000 entries of one year on a chart of 200 accounts.
    const int lancamentos = 100000;
    bench::exec(*dm, QStringLiteral("execute block as declare i integer = 0; begin while (i < 200) do begin "
                                    "insert into C_PLANO (COD_EMP, ID_PLANO, N_CONTA, TITULO, GRAU) values (7, "
                                    "gen_id(GEN_C_PLANO, 1), '1.1.1.01.' || lpad(:i + 1, 3, '0'), 'CONTA ' || :i, 5); "
                                    "i = i + 1; end end"));
    bench::exec(*dm, QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                    "insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, LOTE, N_LANCE, LOTED, HISTORICO, "
                                    "N_CONTA, CPARTI, VR_DEBITO, VR_CREDITO, N_DOC, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, "
                                    "dateadd(mod(:i, 365) day to date '2023-01-01'), 'DIG', :i + 1, :i + 1 - mod(:i, 2), "
                                    "'HISTORICO DO LANCAMENTO ' || :i, '1.1.1.01.' || lpad(mod(:i, 200) + 1, 3, '0'), "
                                    "'1.1.1.01.' || lpad(mod(:i + 1, 200) + 1, 3, '0'), iif(mod(:i, 2) = 0, 150.25, null), "
                                    "iif(mod(:i, 2) = 1, 150.25, null), 'NF' || :i, "
                                    "(select ID_PLANO from C_PLANO where COD_EMP = 7 and N_CONTA = '1.1.1.01.' || lpad(mod(:i, 200) + 1, 3, '0'))); "
                                    "i = i + 1; end end")
                         .arg(lancamentos));
    bench::exec(*dm, QStringLiteral("insert into C_PLANO (COD_EMP, ID_PLANO, N_CONTA, TITULO, GRAU) "
                                    "select 9, gen_id(GEN_C_PLANO, 1), N_CONTA, TITULO, GRAU from C_PLANO where COD_EMP = 7"));
    dm->Tran_Main->commitRetaining();
    const QDate ano(2023, 1, 1), fimAno(2023, 12, 31);
    bench::compare(
        "backup of 100,000 journal entries", "EscritorIndividual, bookkeeping",
        [&] {
            empresa(7);
            kx::backup::EscritorIndividual(*dm).escreve(3, ano, fimAno);
        },
        "bare select of the entries",
        [&] {
            leSoValores(*dm, QStringLiteral("select %1 from C_LANCAMENTOS where COD_EMP = 7 order by DATAL, N_LANCE")
                                 .arg(QLatin1String(ColunasLancamentos)));
        },
        repeats);
    const QString contabil = QDir(dir.path()).filePath(QStringLiteral("BK007_Contabil.TXT"));
    QFile::remove(contabil);
    QFile::copy(QDir(dir.path()).filePath(QStringLiteral("Editor.txt")), contabil);
    const std::vector<QVariantList> partidas =
        leLinhas(*dm, QStringLiteral("select %1 from C_LANCAMENTOS where COD_EMP = 7").arg(QLatin1String(ColunasLancamentos)));
    auto esvaziaContabil = [&](int emp) {
        bench::exec(*dm, QStringLiteral("delete from C_LANCAMENTOS where COD_EMP = %1").arg(emp));
        if (emp == 8)
            bench::exec(*dm, QStringLiteral("delete from C_PLANO where COD_EMP = 8"));
        dm->Tran_Main->commitRetaining();
    };
    auto restauraContabil = [&] {
        empresa(8);
        kx::backup::RestauracaoIndividual(*dm).restaura(contabil, 3, 3, ano, fimAno);
    };
    // The bare insert looks up the chart row of each entry as the restore does.
    auto insereContabil = [&] {
        insereLinhas(*dm,
                     QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, COD_USUARIO, ID_PLANO, %1) values "
                                    "(gen_id(GEN_C_LANCA, 1), 9, 1, (select ID_PLANO from C_PLANO where COD_EMP = 9 and "
                                    "N_CONTA = :p4), :p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9)")
                         .arg(QLatin1String(ColunasLancamentos)),
                     partidas);
    };
    std::vector<double> nossoL, puroL;
    for (int r = 0; r < repeats; ++r) {
        esvaziaContabil(8);
        esvaziaContabil(9);
        nossoL.push_back(bench::timeMs(restauraContabil));
        puroL.push_back(bench::timeMs(insereContabil));
    }
    imprime("restore of the chart and 100,000 journal entries",
            contaLinhas(*dm, QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = 8")), repeats,
            "RestauracaoIndividual, bookkeeping", nossoL, puroL);
    return 0;
}
