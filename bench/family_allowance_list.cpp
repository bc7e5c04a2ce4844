// The family-allowance record and term and the full employee list for a
// company of 3,000 employees with 4,000 dependants and five years of
// vacations, against bare reads of the same rows.
// Run by hand: bench_family_allowance_list <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "data/UDados.h"
#include "payroll/documents/DocumentForm.h"
#include "payroll/documents/EmployeeListing.h"
#include "payroll/documents/FamilyAllowance.h"
#include "payroll/documents/PQ_FichaSF.h"
#include "payroll/documents/PQ_LisFun.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPrintJob.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace kx::payroll;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    const int company = 7, employees = 3000;
    bench::exec(*dm, QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, CIDADE, ESTADO) "
                                    "values (7, 'EMPRESA BENCH LTDA', '12.345.678/0001-95', 'SAO PAULO', 'SP')"));
    Query emp(dm->DB_Main, dm->Tran_Main);
    emp.setSql(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF, ATIVO, CARGO) "
                              "values (:e, :m, :n, :a, :cpf, 'S', :c)"));
    Query dep(dm->DB_Main, dm->Tran_Main);
    dep.setSql(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME, DT_NASC, TIPODEP, SEXO) "
                              "values (:e, :m, :n, :d, '03', 'F')"));
    Query fer(dm->DB_Main, dm->Tran_Main);
    fer.setSql(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI, DFF, PFI, PFF) values (:e, :m, :di, :df, :pi, :pf)"));
    const auto at = [](const QDate &d) { return QDateTime(d, QTime(0, 0)); };
    for (int i = 1; i <= employees; ++i) {
        const QString mat = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        const QDate admission(2015, 1 + i % 12, 1 + i % 28);
        emp.setParams({{QStringLiteral("e"), company},
                       {QStringLiteral("m"), mat},
                       {QStringLiteral("n"), QStringLiteral("EMPREGADO NUMERO %1 DA SILVA").arg(i)},
                       {QStringLiteral("a"), at(admission)},
                       {QStringLiteral("cpf"), QStringLiteral("123.456.%1-00").arg(i % 1000, 3, 10, QLatin1Char('0'))},
                       {QStringLiteral("c"), QStringLiteral("CARGO %1").arg(i % 12)}});
        emp.exec();
        // The first thousand have two children, the others one: 4,000,
        // born between 2006 and 2023, so most are under 14.
        for (int k = 0; k < (i <= 1000 ? 2 : 1); ++k) {
            dep.setParams({{QStringLiteral("e"), company},
                           {QStringLiteral("m"), mat},
                           {QStringLiteral("n"), QStringLiteral("FILHO %1 DO EMPREGADO %2").arg(k + 1).arg(i)},
                           {QStringLiteral("d"), at(QDate(2006 + (i + 7 * k) % 18, 1 + k * 5 + i % 6, 1 + i % 28))}});
            dep.exec();
        }
        for (int y = 2019; y <= 2023; ++y) {
            const QDate start = admission.addYears(y - 2015 + 1);
            fer.setParams({{QStringLiteral("e"), company},
                           {QStringLiteral("m"), mat},
                           {QStringLiteral("di"), at(start.addMonths(2))},
                           {QStringLiteral("df"), at(start.addMonths(2).addDays(29))},
                           {QStringLiteral("pi"), at(start.addYears(-1))},
                           {QStringLiteral("pf"), at(start.addDays(-1))}});
            fer.exec();
        }
    }
    dm->Tran_Main->commitRetaining();

    const auto firstRow = [&](const QString &sql) {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(sql);
        q.setParam(QStringLiteral("emp"), company);
        q.open();
        return fichaDaConsulta(q);
    };
    const documentos::Ficha empresa = firstRow(QStringLiteral("select * from O_EMPRESA where COD_EMP = :emp"));
    const auto personnelList = [&] {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select * from P_FOLHA where COD_EMP = :emp order by EMPREGADO"));
        q.setParam(QStringLiteral("emp"), company);
        QList<documentos::Ficha> l;
        for (q.open(); !q.eof(); q.next())
            l << fichaDaConsulta(q);
        return l;
    };

    int pages = 0, served = 0;
    // Record and term of every employee with dependants, each in a job of
    // his own appended to the editor text, as the form runs them.
    const auto familyAllowance = [&](bool termo) {
        documentos::FichaSalarioFamilia doc;
        doc.termo = termo;
        doc.vias = 1;
        doc.referencia = QDate(2024, 3, 1);
        doc.emissao = QDate(2024, 3, 5);
        doc.dependentes = dependentesDaEmpresa(company);
        kx::print::TextPrintJob texto;
        doc.preparaPagina(texto);
        texto.open();
        served = 0;
        for (const documentos::Ficha &e : personnelList()) {
            if (!doc.dependentes.contains(e.aparado(QStringLiteral("MAT"))))
                continue;
            kx::print::TextPrintJob job;
            doc.preparaPagina(job);
            job.open();
            doc.escreveEmpregado(job, e, empresa);
            documentos::acrescentaPaginas(job, texto);
            ++served;
        }
        pages += texto.pageCount();
    };
    const auto employeeList = [&] {
        documentos::OpcoesListaFuncionarios o;
        o.opcao = documentos::OpcoesListaFuncionarios::Ativos;
        o.periodo = true;
        o.inicio = QDate(2000, 1, 1);
        o.fim = QDate(2024, 12, 31);
        documentos::ListaFuncionarios doc;
        doc.opcoes = o;
        doc.listaFerias = true;
        doc.hoje = QDate(2024, 3, 5);
        const QList<documentos::Ficha> listed = empregadosDaLista(*documentos::selecaoListaFuncionarios(company, o));
        doc.dados = dadosDaLista(company, o);
        kx::print::TextPrintJob job;
        doc.preparaPagina(job);
        job.open();
        doc.escreveRodada(job, listed, empresa);
        pages += job.pageCount();
    };

    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    qint64 rows = 0;
    const auto bareRead = [&](const QStringList &tables) {
        for (const QString &table : tables) {
            Query q(dm->DB_Main, dm->Tran_Main);
            q.setSql(QStringLiteral("select * from %1 where COD_EMP = :emp").arg(table));
            q.setParam(QStringLiteral("emp"), company);
            for (q.open(); !q.eof(); q.next())
                ++rows;
        }
    };
    bench::compare("Family-allowance record and term, 3000 employees, 4000 dependants", "FichaSalarioFamilia x2",
                   [&] {
                       pages = 0;
                       familyAllowance(false);
                       familyAllowance(true);
                   },
                   "bare reads of employees and dependants, twice",
                   [&] {
                       rows = 0;
                       bareRead({QStringLiteral("P_FOLHA"), QStringLiteral("P_DEPENDENTE"), QStringLiteral("P_FOLHA"),
                                 QStringLiteral("P_DEPENDENTE")});
                   },
                   repeats);
    std::printf("  (%d employees served, %lld rows read, %d pages printed)\n", served, rows, pages);
    bench::compare("Employee list with full data and vacations, 3000 employees", "ListaFuncionarios",
                   [&] {
                       pages = 0;
                       employeeList();
                   },
                   "bare reads of employees, dependants and vacations",
                   [&] {
                       rows = 0;
                       bareRead({QStringLiteral("P_FOLHA"), QStringLiteral("P_DEPENDENTE"), QStringLiteral("P_FERIAS")});
                   },
                   repeats);
    std::printf("  (%lld rows read, %d pages printed)\n", rows, pages);
    return 0;
}
