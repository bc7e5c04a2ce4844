// The month's payroll of a company of 1,000 employees: salary, overtime with
// its weekly rest, absences and dependants typed as the personnel form stores
// them, the month opened as the form opens it, and the monthly run of every
// employee through the run the form calls (INSS, income tax, family allowance,
// FGTS deposit, rounding); against bare prepared inserts of the same result
// lines, same columns, in one transaction. Then the peak memory of a run of
// 100, 500 and 1,000 employees, each in a process of its own.
// Run by hand: bench_payroll_1000 <database template> [repeats]
// The shipped tables are read from KX_BENCH_TABELAS, else from the checkout's
// updater/files/TabTxtD.txt found above the executable.
#include "BenchDatabase.h"
#include "Compare.h"

#include "data/ConsultaSql.h"
#include "payroll/EmployeeList.h"
#include "payroll/MonthOpening.h"
#include "payroll/PayrollRun.h"
#include "payroll/PayrollSteps.h"
#include "payroll/PersonnelOpening.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "updater/lookup/LookupImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int kEmpresa = 1;
const QString kCompetencia = QStringLiteral("03/2026");
const QDate kDiaDoMes(2026, 3, 10);

QString tabelasEnviadas()
{
    const QString dada = qEnvironmentVariable("KX_BENCH_TABELAS");
    if (!dada.isEmpty())
        return dada;
    for (QDir d(QCoreApplication::applicationDirPath()); !d.isRoot(); d.cdUp()) {
        const QString f = d.filePath(QStringLiteral("updater/files/TabTxtD.txt"));
        if (QFileInfo::exists(f))
            return f;
    }
    return {};
}

QString matricula(int e)
{
    return QStringLiteral("%1").arg(e, 5, 10, QLatin1Char('0'));
}

// The company, its items, the shipped tax tables and indices, and n
// employees with their month: a salary from 1.400 to about 12.000, overtime
// for one in three, absences for one in five, up to three children for one
// in four (the family allowance reaches the low salaries among them).
bool prepara(TDM &dm, int n)
{
    const QString arquivo = tabelasEnviadas();
    if (arquivo.isEmpty()) {
        std::fprintf(stderr, "TabTxtD.txt não encontrado (KX_BENCH_TABELAS)\n");
        return false;
    }
    const auto enviadas = kx::lookup::LookupDataFile::read(arquivo);
    for (const char *t : {"T_INSS", "T_IRRF", "T_IRRF_REDUCAO", "O_IM"})
        kx::lookup::replaceTable(dm.DB_Main, QLatin1String(t), enviadas.sectionsOf(QLatin1String(t)));

    bench::exec(dm, QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, FPAS, ARRED) values "
                                   "(1, 'INDUSTRIA DE PAES LTDA', '11.222.333/0001-81', '515', '2')"));
    bench::exec(dm, QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (1, 'MARIA')"));
    bench::exec(dm, QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, TCF) values (1, 'ESCRITORIO', 'S')"));

    Query item(dm.DB_Main, dm.Tran_Main);
    item.setSql(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, DESCR, RD, GPROV, UN, PERC, INSS, IR, FGTS, "
                               "RSR, ACMHE) values (:c, :d, :dr, :rd, :g, :un, :perc, :inss, :ir, :fgts, :rsr, :acmhe)"));
    const struct
    {
        const char *codch, *descricao, *descr, *rd, *gprov, *un;
        double perc;
        const char *inss, *ir, *fgts, *rsr, *acmhe;
    } itens[] = {
        {"001", "SALARIO MENSAL", "SALARIO", "R", "SM", "V", 0, "S", "S", "S", "N", "N"},
        {"020", "FALTAS", "FALTAS", "D", "FA", "D", 0, "S", "S", "S", "N", "N"},
        {"110", "HORAS EXTRAS 50%", "HE 50%", "R", "HE", "4", 50, "S", "S", "S", "S", "N"},
        {"138", "REPOUSO REMUNERADO", "DSR", "R", "RM", "V", 0, "S", "S", "S", "N", "N"},
        {"420", "SALARIO FAMILIA", "SAL FAM", "R", "SF", "V", 0, "N", "N", "N", "N", "N"},
        {"441", "FGTS DEPOSITO", "FGTSDEP", "R", "FD", "V", 0, "N", "N", "N", "N", "N"},
        {"501", "INSS", "INSS", "D", "IN", "V", 0, "N", "N", "N", "N", "N"},
        {"503", "INSS 13 SALARIO", "13SAL  ", "D", "IN", "V", 0, "N", "N", "N", "N", "N"},
        {"550", "IRRF", "IRRF", "D", "IR", "V", 0, "N", "N", "N", "N", "N"},
        {"552", "IRRF 13 SALARIO", "13SAL  ", "D", "IR", "V", 0, "N", "N", "N", "N", "N"},
        {"950", "ARREDONDAMENTO", "ARRED", "R", "WR", "V", 0, "N", "N", "N", "N", "N"},
        {"951", "ARREDONDAMENTO ANTERIOR", "ARRANT", "D", "WD", "V", 0, "N", "N", "N", "N", "N"},
    };
    for (const auto &i : itens) {
        item.setParams({{QStringLiteral("c"), QLatin1String(i.codch)},
                        {QStringLiteral("d"), QLatin1String(i.descricao)},
                        {QStringLiteral("dr"), QLatin1String(i.descr)},
                        {QStringLiteral("rd"), QLatin1String(i.rd)},
                        {QStringLiteral("g"), QLatin1String(i.gprov)},
                        {QStringLiteral("un"), QLatin1String(i.un)},
                        {QStringLiteral("perc"), i.perc},
                        {QStringLiteral("inss"), QLatin1String(i.inss)},
                        {QStringLiteral("ir"), QLatin1String(i.ir)},
                        {QStringLiteral("fgts"), QLatin1String(i.fgts)},
                        {QStringLiteral("rsr"), QLatin1String(i.rsr)},
                        {QStringLiteral("acmhe"), QLatin1String(i.acmhe)}});
        item.exec();
    }

    Query folha(dm.DB_Main, dm.Tran_Main);
    folha.setSql(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CAT, COD_SALARIO, QTD_SAL, "
                                "TIPO_CONTR, ATIVO, CPF) values (1, :m, :nome, :adm, 101, 'M', 220, '1', 'S', "
                                "'123.456.789-09')"));
    Query mov(dm.DB_Main, dm.Tran_Main);
    mov.setSql(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM, FIXO, COD_USUARIO) "
                              "values (gen_id(GEN_P_MOVIMENTACAO, 1), 1, :m, :c, :q, :d, :f, 1)"));
    Query dep(dm.DB_Main, dm.Tran_Main);
    dep.setSql(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME, DT_NASC, TIPODEP, COD_USUARIO) "
                              "values (1, :m, :nome, :nasc, '03', 1)"));
    auto entrada = [&](const QString &mat, const char *codch, double qtd, bool fixo) {
        mov.setParams({{QStringLiteral("m"), mat},
                       {QStringLiteral("c"), QLatin1String(codch)},
                       {QStringLiteral("q"), qtd},
                       {QStringLiteral("d"), kDiaDoMes},
                       {QStringLiteral("f"), fixo ? QStringLiteral("S") : QStringLiteral("N")}});
        mov.exec();
    };
    for (int e = 1; e <= n; ++e) {
        const QString mat = matricula(e);
        folha.setParams({{QStringLiteral("m"), mat},
                         {QStringLiteral("nome"), QStringLiteral("EMPREGADO %1").arg(mat)},
                         {QStringLiteral("adm"), QDate(2015 + e % 10, 1 + e % 12, 1 + e % 28)}});
        folha.exec();
        // 1.400,00 upwards in steps of 10,57 on a cycle of 1.000
        entrada(mat, "001", 1400 + (e * 37 % 1000) * 10.57, true);
        if (e % 3 == 0)
            entrada(mat, "110", 2 + e % 20 + (e % 4) * 0.15, false);
        if (e % 5 == 0)
            entrada(mat, "020", 1 + e % 3, false);
        if (e % 4 == 0)
            for (int f = 0; f <= e % 3; ++f) {
                dep.setParams({{QStringLiteral("m"), mat},
                               {QStringLiteral("nome"), QStringLiteral("FILHO %1 DE %2").arg(f + 1).arg(mat)},
                               {QStringLiteral("nasc"), QDate(2012 + f * 4 + e % 3, 1 + e % 12, 10)}});
                dep.exec();
            }
    }
    dm.Tran_Main->commitRetaining();
    return true;
}

// What the personnel form does before its first run: its registers and
// parameters, the month opened as leaving the month field opens it, and the
// list of the month's employees.
void abreMes(TDM &dm, kx::payroll::EstadoCalculo &e, const QString &programa)
{
    kx::data::reabre(dm.OS_Empresas, {QStringLiteral("select * from O_EMPRESA where COD_EMP = :e"),
                                      {{QStringLiteral("e"), kEmpresa}}});
    kx::data::reabre(dm.OS_Usuario, {QStringLiteral("select * from O_USUARIO where COD_USUARIO = 1"), {}});
    if (!dm.OS_Variavel->isOpen())
        dm.OS_Variavel->open();
    kx::payroll::PersonnelOpening abertura(dm, QDir(programa).filePath(QStringLiteral("TABTXTI.TXT")));
    abertura.ajustaTomadores();
    abertura.abreConsultas();
    abertura.abreTabelasCodigo();
    abertura.ajustaParametros();
    kx::data::reabre(dm.PS_Ptrd, {QStringLiteral("select * from P_PTRD ORDER BY codch"), {}});
    kx::payroll::FiltroEmpregados f;
    f.empresa = kEmpresa;
    f.ordem = 1;
    f.iniMes = QDate(kDiaDoMes.year(), kDiaDoMes.month(), 1);
    f.fimMes = QDate(kDiaDoMes.year(), kDiaDoMes.month(), kDiaDoMes.daysInMonth());
    kx::data::reabre(dm.PS_Folha, kx::payroll::consultaEmpregados(f));

    kx::payroll::AberturaMes mes(dm, e);
    mes.calendario(kCompetencia, 0);
    mes.tomadores();
    mes.datasDePagamento(kCompetencia, e.data_pagto);
    mes.abreRubricas();
    mes.mesAcumulado();
    mes.tabelasDoMes();
    mes.feriadosMunicipais();
    mes.indices();
    mes.movimentoDoMes();
    mes.copiaFixos();
    mes.migraCadastros();

    dm.PS_Folha->first();
}

// The month's run of every employee of the list, as "&Mensal" over "Todos".
int calcula(TDM &dm, kx::payroll::EstadoCalculo &e)
{
    kx::payroll::ParametrosExecucao p;
    p.tipo = 0;
    p.modo = 0;
    p.cp = kCompetencia;
    p.pgtoMensal = e.data_pagto.toString(QStringLiteral("dd/MM/yyyy"));
    kx::payroll::PassosFolha passos;
    kx::payroll::ExecucaoFolha run(dm, e, passos, [](const QString &, const QString &, QString &) { return true; });
    const auto falhas = run.executa(p, {});
    for (const auto &f : falhas)
        std::fprintf(stderr, "%s: %s\n", qPrintable(f.mat), qPrintable(f.mensagem));
    return int(falhas.size());
}

void apagaLinhas(TDM &dm)
{
    bench::exec(dm, QStringLiteral("delete from P_PROVENTOS where COD_EMP = 1"));
    dm.Tran_Main->commitRetaining();
    // the old versions are swept here, not inside the next timed side
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select count(*) from P_PROVENTOS"));
    q.open();
}

struct Linha
{
    QVariant mat, codch, comp, valor, referencia, usuario, datap, tomador, gpsp, tipo;
};

QVector<Linha> linhasDoMes(TDM &dm)
{
    QVector<Linha> r;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select MAT, CODCH, COMP, VALOR, REFERENCIA, COD_USUARIO, DATAP, COD_TOMADOR, GPSP, TIPO "
                            "from P_PROVENTOS where COD_EMP = 1 order by COD_ID"));
    for (q.open(); !q.eof(); q.next())
        r.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6), q.value(7),
                  q.value(8), q.value(9)});
    return r;
}

// The same lines, one prepared insert each, committed once.
void insereLinhas(TDM &dm, const QVector<Linha> &linhas)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, COMP, VALOR, REFERENCIA, "
                            "COD_USUARIO, DATAP, COD_TOMADOR, GPSP, TIPO) values (gen_id(GEN_P_PROVENTOS, 1), 1, :m, "
                            ":c, :comp, :v, :r, :u, :d, :t, :g, :tipo)"));
    for (const Linha &l : linhas) {
        q.setParam(QStringLiteral("m"), l.mat);
        q.setParam(QStringLiteral("c"), l.codch);
        q.setParam(QStringLiteral("comp"), l.comp);
        q.setParam(QStringLiteral("v"), l.valor);
        q.setParam(QStringLiteral("r"), l.referencia);
        q.setParam(QStringLiteral("u"), l.usuario);
        q.setParam(QStringLiteral("d"), l.datap);
        q.setParam(QStringLiteral("t"), l.tomador);
        q.setParam(QStringLiteral("g"), l.gpsp);
        q.setParam(QStringLiteral("tipo"), l.tipo);
        q.exec();
    }
    dm.Tran_Main->commitRetaining();
}

long maxRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// One run of n employees in this process: "n rss_antes hwm_da_execucao
// ru_maxrss linhas" on the standard output.
int memoria(int argc, char **argv, int n)
{
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm || !prepara(*dm, n))
        return 2;
    kx::payroll::EstadoCalculo e;
    abreMes(*dm, e, dir.path());
    const long antes = bench::residentKb();
    bench::resetPeak();
    const int falhas = calcula(*dm, e);
    const long pico = bench::peakKb();
    const int linhas = linhasDoMes(*dm).size();
    std::printf("%d %ld %ld %ld %d\n", n, antes, pico, maxRssKb(), linhas);
    return falhas == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 3 && qstrcmp(argv[2], "--memoria") == 0) {
        char *args[] = {argv[0], argv[1]};
        return memoria(2, args, std::atoi(argv[3]));
    }
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 5;
    constexpr int kEmpregados = 1000;
    if (!prepara(*dm, kEmpregados))
        return 2;
    kx::payroll::EstadoCalculo e;
    abreMes(*dm, e, dir.path());

    if (calcula(*dm, e) != 0)
        return 1;
    const QVector<Linha> linhas = linhasDoMes(*dm);
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select r.GPROV, count(*), sum(p.VALOR) from P_PROVENTOS p join P_PTRD r on r.CODCH "
                                "= p.CODCH where p.COD_EMP = 1 group by 1 order by 1"));
        std::printf("%d empregados, %d linhas de resultado:", kEmpregados, int(linhas.size()));
        for (q.open(); !q.eof(); q.next())
            std::printf(" %s %d (%.2f)", qPrintable(q.value(0).toString().trimmed()), q.value(1).toInt(),
                        q.value(2).toDouble());
        std::printf("\n");
    }

    int falhas = 0;
    const double ratio = bench::compare(
        "Folha mensal de 1.000 empregados", "cálculo do mês", [&] { falhas += calcula(*dm, e); },
        "inserção das mesmas linhas", [&] { insereLinhas(*dm, linhas); }, repeats, [&] { apagaLinhas(*dm); });
    std::printf("  razão: %.2fx (limite 3x)%s\n", ratio, falhas ? " — houve falhas" : "");

    // the month calculated again: the earlier lines removed through the dataset
    apagaLinhas(*dm);
    calcula(*dm, e);
    std::vector<double> denovo;
    for (int r = 0; r < 3; ++r)
        denovo.push_back(bench::timeMs([&] { calcula(*dm, e); }));
    const bench::Spread s = bench::spread(denovo);
    std::printf("  recálculo com as linhas do mês já gravadas: %.1f %.1f %.1f ms\n", s.min, s.median, s.max);
    std::fflush(stdout);

    std::printf("Memória de uma execução (kB: residente antes, pico da execução VmHWM, ru_maxrss do processo)\n");
    for (int n : {100, 500, 1000}) {
        QProcess p;
        p.start(QString::fromLocal8Bit(argv[0]),
                {QString::fromLocal8Bit(argv[1]), QStringLiteral("--memoria"), QString::number(n)});
        p.waitForFinished(-1);
        const QStringList v = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char(' '));
        if (p.exitCode() != 0 || v.size() < 5) {
            std::printf("  %5d empregados: falhou (%s)\n", n, p.readAllStandardError().constData());
            continue;
        }
        std::printf("  %5d empregados: %8s %8s %8s  (%s linhas)\n", n, qPrintable(v.at(1)), qPrintable(v.at(2)),
                    qPrintable(v.at(3)), qPrintable(v.at(4).trimmed()));
    }
    return falhas == 0 ? 0 : 1;
}
