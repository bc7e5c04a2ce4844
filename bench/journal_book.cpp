// The journal of a year for a company with 200,000 entry rows, against one
// bare read of the same rows with the same join.
// Run by hand: bench_journal_book <database template> [repeats].
#include "BenchDatabase.h"
#include "BookBench.h"

#include "bookkeeping/JournalBook.h"

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    bench::seedBookYear(*dm, 300, 200000);

    using kx::bookkeeping::JournalBook;
    kx::bookkeeping::JournalCompany company;
    company.party.name = QStringLiteral("BENCH");
    company.mask = QStringLiteral("9.9.9.99.999");
    kx::bookkeeping::JournalOptions options;
    options.year = 2024;
    options.orderNumber = QStringLiteral("1");
    options.first = QDate(2024, 1, 1);
    options.last = QDate(2024, 12, 31);
    const kx::bookkeeping::Ledger ledger{dm->DB_Main, dm->Tran_Main, 7, 2024};
    const JournalBook reference(ledger, company, options);
    bench::compareBook(*dm, "Journal of a year, 200000 entry rows, 300 accounts", "JournalBook::write + Editor.txt",
                       [&](kx::print::TextPrintJob &job) { JournalBook(ledger, company, options).write(job); },
                       JournalBook::selectionSql(), reference.selectionParams(), argc > 2 ? atoi(argv[2]) : 5);
    return 0;
}
