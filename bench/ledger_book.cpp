// The ledger of the whole chart for a year of 200,000 entry rows, against one
// bare read of the same rows by the same ordered select.
// Run by hand: bench_ledger_book <database template> [repeats].
#include "BenchDatabase.h"
#include "BookBench.h"

#include "bookkeeping/LedgerBook.h"

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    const int accounts = 300;
    bench::seedBookYear(*dm, accounts, 200000);

    using kx::bookkeeping::LedgerBook;
    kx::bookkeeping::BookCompany company;
    company.party.name = QStringLiteral("BENCH");
    company.mask = QStringLiteral("9.9.9.99.999");
    kx::bookkeeping::LedgerOptions options;
    options.year = 2024;
    options.first = QDate(2024, 1, 1);
    options.last = QDate(2024, 12, 31);
    options.initialAccount = bench::accountCode(0);
    options.finalAccount = bench::accountCode(accounts - 1);
    const kx::bookkeeping::Ledger ledger{dm->DB_Main, dm->Tran_Main, 7, 2024};
    const LedgerBook reference(ledger, company, options);
    bench::compareBook(
        *dm, "Ledger of the whole chart, 200000 entry rows, 300 accounts", "LedgerBook::write + Editor.txt",
        [&](kx::print::TextPrintJob &job) { LedgerBook(ledger, company, options).write(job); },
        reference.selectionSql(), reference.selectionParams(), argc > 2 ? atoi(argv[2]) : 5);
    return 0;
}
