// A month of purchase invoices of a large company into the books: 5,000
// invoices with 15,000 breakdown lines and 10,000 instalments, 500 suppliers
// (100 of them without an account yet), against a bare read of the same rows
// and a bare insert of the same journal rows.
// Run by hand: bench_integration_entries <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "bookkeeping/closing/IntegrationRun.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr int Invoices = 5000;
constexpr int Suppliers = 500;

void run(Query &q, const QString &sql)
{
    q.setSql(sql);
    q.exec();
}

void seed(TDM &dm)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    run(q, QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA, MASCARA, MDVCONTA, MDVREDUZ) "
                          "values (7, 'BENCH', '11.222.333/0001-81', 'S', '9.9.9.99.9999', 'N', 'N')"));
    run(q, QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, HIST_NF, SEQREDUZ) values (1, 'X', 'NF', 'S')"));
    q.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, REDUZ, ID_PLANO) "
                            "values (7, :c, :g, :t, :r, gen_id(GEN_C_PLANO, 1))"));
    const struct { const char *code; int grade; const char *title; } chart[] = {
        {"1.1.1.01.0001", 5, "CAIXA"}, {"1.1.3.01.0001", 5, "ESTOQUE"}, {"1.1.2.05.0001", 5, "ICMS A RECUPERAR"},
        {"3.2.1.01.0001", 5, "MATERIAL DE CONSUMO"}, {"2.1.1.01", 4, "FORNECEDORES"},
        {"2.1.1.02.0001", 5, "CONTAS A PAGAR"}};
    int reduz = 1;
    for (const auto &a : chart) {
        q.setParam(QStringLiteral("c"), QString::fromLatin1(a.code));
        q.setParam(QStringLiteral("g"), a.grade);
        q.setParam(QStringLiteral("t"), QString::fromLatin1(a.title));
        q.setParam(QStringLiteral("r"), QString::number(reduz++));
        q.exec();
    }
    for (int s = 1; s <= Suppliers - 100; ++s) {
        q.setParam(QStringLiteral("c"), QStringLiteral("2.1.1.01.%1").arg(s, 4, 10, QLatin1Char('0')));
        q.setParam(QStringLiteral("g"), 5);
        q.setParam(QStringLiteral("t"), QStringLiteral("FORNECEDOR %1").arg(s));
        q.setParam(QStringLiteral("r"), QString::number(reduz++));
        q.exec();
    }
    q.setSql(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, NOME_FANTASIA, RAZAO_SOCIAL, "
                            "COD_USUARIO, ESTADO) values (7, :s, :n, :n, 1, 'SP')"));
    for (int s = 1; s <= Suppliers; ++s) {
        q.setParam(QStringLiteral("s"), s);
        q.setParam(QStringLiteral("n"), QStringLiteral("Fornecedor %1").arg(s));
        q.exec();
    }
    const struct { const char *code, *text, *debit, *instalment, *cfop; } descriptions[] = {
        {"001", "COMPRA DE MERCADORIAS", "1.1.3.01.0001", "2.1.1.01", "1.102"},
        {"002", "ICMS S/ COMPRAS", "1.1.2.05.0001", "2.1.1.01", "1.407"},
        {"003", "MATERIAL DE CONSUMO", "3.2.1.01.0001", "2.1.1.02.0001", "1.556"}};
    for (const auto &d : descriptions) {
        q.setSql(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, CONTAC, "
                                "CONTAR) values (7, 'ENT', :h, :t, :d, '1.1.1.01.0001', :r)"));
        q.setParam(QStringLiteral("h"), QString::fromLatin1(d.code));
        q.setParam(QStringLiteral("t"), QString::fromLatin1(d.text));
        q.setParam(QStringLiteral("d"), QString::fromLatin1(d.debit));
        q.setParam(QStringLiteral("r"), QString::fromLatin1(d.instalment));
        q.exec();
        q.setSql(QStringLiteral("insert into C_HISTORICO_CFOP (COD_EMP, COD_HIST, COD_LOTE, CFOP) values (7, :h, 'ENT', :c)"));
        q.setParam(QStringLiteral("h"), QString::fromLatin1(d.code));
        q.setParam(QStringLiteral("c"), QString::fromLatin1(d.cfop));
        q.exec();
    }
    Query inv(dm.DB_Main, dm.Tran_Main), line(dm.DB_Main, dm.Tran_Main), dup(dm.DB_Main, dm.Tran_Main);
    inv.setSql(QStringLiteral("insert into F_ENTRADA (COD_EMP, ID_ENTRADA, ENF, SNF, NNF, DATAE, COD_FOR) "
                              "values (7, :id, 'NF', '1', :n, :d, :s)"));
    line.setSql(QStringLiteral("insert into F_ENTRADA_SITR (COD_EMP, ID, ID_ENTRADA, ST, CF, VAP) "
                               "values (7, :id, :e, '1700', :cf, :v)"));
    dup.setSql(QStringLiteral("insert into F_ENTRADA_DUPL (COD_EMP, ID, ID_ENTRADA, DUP, DATAV, VALOR) "
                              "values (7, :id, :e, :dup, :d, :v)"));
    const char *cfops[] = {"1.102", "1.407", "1.556"};
    int ids = 0;
    for (int i = 1; i <= Invoices; ++i) {
        const QDateTime date(QDate(2024, 3, 1 + i % 31), QTime(0, 0));
        inv.setParam(QStringLiteral("id"), i);
        inv.setParam(QStringLiteral("n"), QString::number(100000 + i));
        inv.setParam(QStringLiteral("d"), date);
        inv.setParam(QStringLiteral("s"), 1 + i % Suppliers);
        inv.exec();
        double total = 0;
        for (int l = 0; l < 3; ++l) {
            const double v = 10 + (i * 7 + l * 13) % 5000 + 0.01 * (i % 100);
            total += v;
            line.setParam(QStringLiteral("id"), ++ids);
            line.setParam(QStringLiteral("e"), i);
            line.setParam(QStringLiteral("cf"), QString::fromLatin1(cfops[l]));
            line.setParam(QStringLiteral("v"), v);
            line.exec();
        }
        const double first = std::round(total * 50) / 100;
        for (int d = 1; d <= 2; ++d) {
            dup.setParam(QStringLiteral("id"), ++ids);
            dup.setParam(QStringLiteral("e"), i);
            dup.setParam(QStringLiteral("dup"), QStringLiteral("%1-%2").arg(i).arg(d));
            dup.setParam(QStringLiteral("d"), date.addDays(30 * d));
            dup.setParam(QStringLiteral("v"), d == 1 ? first : total - first);
            dup.exec();
        }
    }
    dm.Tran_Main->commitRetaining();
}

// Everything a run leaves, so that the next one starts from the same books.
void undo(TDM &dm)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    run(q, QStringLiteral("delete from C_LANCAMENTOS where LOTE = 'ENT'"));
    run(q, QStringLiteral("delete from C_CONC"));
    run(q, QStringLiteral("delete from C_PLANO where COD_EMP = 7 and TITULO starting with 'FORNECEDOR '"
                          " and N_CONTA > '2.1.1.01.0400'"));
    dm.Tran_Main->commitRetaining();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    seed(*dm);

    kx::integration::IntegrationRequest request;
    request.ledger = {dm->DB_Main, dm->Tran_Main, 7, 2024};
    request.department = 3;
    request.firstMonth = request.lastMonth = 3;
    request.logPath = dir.filePath(QStringLiteral("Kordex.log"));
    kx::integration::IntegrationRun(request).run();
    Query count(dm->DB_Main, dm->Tran_Main);
    count.setSql(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'ENT'"));
    count.open();
    const int rows = count.asInteger(QStringLiteral("COUNT"));
    std::printf("journal rows of the month: %d\n", rows);
    undo(*dm);

    auto reference = [&] {
        // The month's invoices, lines and instalments, every column read.
        Query read(dm->DB_Main, dm->Tran_Main);
        for (const char *sql :
             {"select * from F_ENTRADA where COD_EMP = 7 and DATAE >= '2024-03-01' and DATAE < '2024-04-01' "
              "order by DATAE, ENF, SNF, NNF",
              "select S.* from F_ENTRADA_SITR S join F_ENTRADA E on E.ID_ENTRADA = S.ID_ENTRADA where E.COD_EMP = 7 "
              "and E.DATAE >= '2024-03-01' and E.DATAE < '2024-04-01'",
              "select D.* from F_ENTRADA_DUPL D join F_ENTRADA E on E.ID_ENTRADA = D.ID_ENTRADA where E.COD_EMP = 7 "
              "and E.DATAE >= '2024-03-01' and E.DATAE < '2024-04-01'"}) {
            read.setSql(QString::fromLatin1(sql));
            for (read.open(); !read.eof(); read.next())
                for (int c = 0; c < 6; ++c)
                    read.value(c);
        }
        // The same number of journal rows, inserted one by one.
        Query ins(dm->DB_Main, dm->Tran_Main);
        ins.setSql(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, CPARTI, VR_DEBITO, HISTORICO, "
                                  "N_LANCE, LOTED, LOTE, ID_PLANO, COD_USUARIO) values (gen_id(GEN_C_LANCA, 1), 7, :d, "
                                  "'1.1.3.01.0001', '2.1.1.01.0001', :v, :h, :n, :n, 'ENT', 1, 1)"));
        for (int r = 0; r < rows; ++r) {
            ins.setParam(QStringLiteral("d"), QDateTime(QDate(2024, 3, 1 + r % 31), QTime(0, 0)));
            ins.setParam(QStringLiteral("v"), 10.0 + r);
            ins.setParam(QStringLiteral("h"), QStringLiteral("COMPRA DE MERCADORIAS NF %1").arg(100000 + r));
            ins.setParam(QStringLiteral("n"), r + 1);
            ins.exec();
        }
        dm->Tran_Main->commitRetaining();
    };
    bench::compare("Purchase invoices of a month: 5000 invoices, 15000 lines, 10000 instalments",
                   "IntegrationRun (ENT)", [&] { kx::integration::IntegrationRun(request).run(); },
                   "bare read + bare insert", reference, argc > 2 ? atoi(argv[2]) : 5, [&] { undo(*dm); });
    return 0;
}
