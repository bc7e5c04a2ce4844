#include "entry_invoice_fixture.h"

#include "bookkeeping/closing/EntryInvoiceSource.h"
#include "bookkeeping/closing/FiscalDocuments.h"
#include "tests/bookkeeping/property_seed.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFile>

#include <random>

using kx::integration::IntegrationRun;
using kx::ui::Button;
using Outcome = IntegrationRun::Outcome;

// One month of the head office and its branch: a supplier's first invoice
// with instalments (a new account), a cash purchase, an invoice with a
// discount line, a cancelled invoice, a known supplier, a branch's invoice.
TEST_F(EntryInvoiceTest, AMonthOfInvoicesGivesTheseEntriesAndPendingDuplicates)
{
    kx::test::ScriptedDialogs dialogs;
    addEntry(QDate(Year, 1, 20), Caixa, 1.0, QVariant(), 57, 57, QStringLiteral("PES")); // another lot of the year
    exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (7, '0001', 'LOJA')"));
    description("001", "COMPRA DE MERCADORIAS", Estoque, Caixa, Fornecedores, {"1.102", "2.102"});
    description("002", "MATERIAL DE CONSUMO", Consumo, Caixa, Fornecedores, {"1.556"});
    invoice(Company, march(5), "1001", 1, {{"1700", "1.102", 250.10}, {"OU", "1.556", 49.90}},
            {{"1001-1", QDate(2024, 4, 4), 150.0}, {"1001-2", QDate(2024, 5, 4), 150.0}}, QStringLiteral("0001"));
    invoice(Company, march(8), "77", QVariant(), {{"1700", "1.102", 100.0}});
    invoice(Company, march(10), "88", 3, {{"1700", "1.102", 200.0}, {"DESC", "1.102", 20.0}},
            {{"88-1", QDate(2024, 4, 10), 180.0}});
    invoice(Company, march(12), "90", 2, {{"CANC", "1.102", 500.0}}, {{"90-1", QDate(2024, 4, 12), 500.0}});
    invoice(Company, march(15), "95", 3, {{"1700", "2.102", 80.0}, {"1700", "1.102", 0.0}},
            {{"95-1", QDate(2024, 4, 15), 80.0}});
    invoice(Branch, march(6), "500", 1, {{"1700", "1.102", 60.0}}, {{"500-1", QDate(2024, 4, 6), 60.0}});
    invoice(Company, QDate(2024, 4, 1), "2001", 1, {{"1700", "1.102", 10.0}}); // April: not this run

    EXPECT_EQ(run(3, 3), Outcome::Done);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // Numbers follow the year's other lots; every description takes one,
    // posting or not; the discount pair shares its number.
    const QStringList expected = {
        "58/58 D 250.10 1.1.3.01.0001 2.1.1.01.0008 | COMPRA DE MERCADORIAS NF 1001 {0001}",
        "59/58 C 150.00 2.1.1.01.0008 1.1.3.01.0001 | COMPRA DE MERCADORIAS - DUPL 1001-1 {0001}",
        "60/58 C 150.00 2.1.1.01.0008 1.1.3.01.0001 | COMPRA DE MERCADORIAS - DUPL 1001-2 {0001}",
        "62/58 D 49.90 3.2.1.01.0001 2.1.1.01.0008 | MATERIAL DE CONSUMO NF 1001 {0001}",
        "63/63 D 100.00 1.1.3.01.0001 1.1.1.01.001 | COMPRA DE MERCADORIAS NF 77",
        "64/63 C 100.00 1.1.1.01.001 1.1.3.01.0001 | COMPRA DE MERCADORIAS NF 77",
        "65/65 D 20.00 1.1.3.01.0001 1.1.1.01.001 | COMPRA DE MERCADORIAS NF 88",
        "65/65 C 20.00 1.1.1.01.001 1.1.3.01.0001 | COMPRA DE MERCADORIAS NF 88",
        "66/66 D 80.00 1.1.3.01.0001 2.1.1.01.0007 | COMPRA DE MERCADORIAS NF 95",
        "67/66 C 80.00 2.1.1.01.0007 1.1.3.01.0001 | COMPRA DE MERCADORIAS - DUPL 95-1",
        "68/68 D 60.00 1.1.3.01.0001 2.1.1.01.0008 | COMPRA DE MERCADORIAS NF 500 - filial 0002 [0002]",
        "69/68 C 60.00 2.1.1.01.0008 1.1.3.01.0001 | COMPRA DE MERCADORIAS - DUPL 500-1 - filial 0002 [0002]",
    };
    EXPECT_EQ(journal(), expected);
    EXPECT_TRUE(journal(4).isEmpty());

    // The supplier's new account, numbered after 0007 with the next reduced
    // code; the branch's invoice of the same supplier found it by title.
    EXPECT_EQ(scalar(QStringLiteral("select TITULO || '/' || GRAU || '/' || REDUZ || '/' || COD_USUARIO from C_PLANO "
                                    "where COD_EMP = 7 and N_CONTA = '2.1.1.01.0008'")).toString(),
              QStringLiteral("MOINHO SUL/5/26/3"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where N_CONTA starting with '2.1.1.01.'")).toInt(), 2);
    EXPECT_EQ(pending(), (QStringList{"95-1 2.1.1.01.0007 80.00 15/04/2024", "1001-1 2.1.1.01.0008 150.00 04/04/2024",
                                      "1001-2 2.1.1.01.0008 150.00 04/05/2024", "500-1 2.1.1.01.0008 60.00 06/04/2024"}));
    // Each row carries its own account's chart reference.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS L join C_PLANO P on P.COD_EMP = L.COD_EMP "
                                    "and P.N_CONTA = L.N_CONTA where L.LOTE = 'ENT' and L.ID_PLANO = P.ID_PLANO"))
                  .toInt(),
              expected.size());
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'ENT'")).toInt(),
              expected.size());
}

// Two descriptions sharing a CFOP each debit the line; the instalments are
// credited once. Under an analytic instalment account the texts name the
// supplier: each invoice its own, with instalments or not.
TEST_F(EntryInvoiceTest, DescriptionsSharingACfopEachDebitAndTheInstalmentsAreCreditedOnce)
{
    kx::test::ScriptedDialogs dialogs;
    description("001", "COMPRA", Estoque, Caixa, ContasPagar, {"1.102"});
    description("002", "ICMS S/COMPRA", Icms, Caixa, ContasPagar, {"1.102"});
    description("003", "DEVOLUCAO", Consumo, Caixa, ContasPagar, {"1.202"});
    invoice(Company, march(4), "10", 1, {{"1700", "1.102", 100.0}},
            {{"10-1", QDate(2024, 4, 4), 60.0}, {"10-2", QDate(2024, 5, 4), 40.0}});
    invoice(Company, march(9), "11", 3, {{"1700", "1.102", 50.0}});
    invoice(Company, march(9), "12", 2, {{QVariant(), "1.202", 30.0}}); // no situation: passed over

    const int chart = scalar(QStringLiteral("select count(*) from C_PLANO")).toInt();
    EXPECT_EQ(run(3, 3), Outcome::Done);
    EXPECT_EQ(journal(), (QStringList{
                             "1/1 D 100.00 1.1.3.01.0001 2.1.1.02.0001 | COMPRA NF 10 - MOINHO SUL",
                             "2/1 C 60.00 2.1.1.02.0001 1.1.3.01.0001 | COMPRA - DUPL 10-1 - MOINHO SUL",
                             "3/1 C 40.00 2.1.1.02.0001 1.1.3.01.0001 | COMPRA - DUPL 10-2 - MOINHO SUL",
                             "5/1 D 100.00 1.1.2.05.0001 2.1.1.02.0001 | ICMS S/COMPRA NF 10 - MOINHO SUL",
                             "6/6 D 50.00 1.1.3.01.0001 1.1.1.01.001 | COMPRA NF 11 - MOINHO NORTE",
                             "7/6 C 50.00 1.1.1.01.001 1.1.3.01.0001 | COMPRA NF 11",
                             "9/6 D 50.00 1.1.2.05.0001 1.1.1.01.001 | ICMS S/COMPRA NF 11 - MOINHO NORTE",
                             "10/6 C 50.00 1.1.1.01.001 1.1.2.05.0001 | ICMS S/COMPRA NF 11",
                         }));
    EXPECT_EQ(pending(), (QStringList{"10-1 2.1.1.02.0001 60.00 04/04/2024", "10-2 2.1.1.02.0001 40.00 04/05/2024"}));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO")).toInt(), chart)
        << "no account created for an analytic instalment account";
}

// A CFOP no description holds stops the run with its guidance, the
// department choice cleared, and nothing of the month kept: neither the
// invoices before it nor the guard's deletions.
TEST_F(EntryInvoiceTest, AMissingCfopStopsTheRunAndLeavesNothingOfTheMonth)
{
    kx::test::ScriptedDialogs dialogs;
    description("001", "COMPRA", Estoque, Caixa, Fornecedores, {"1.102"});
    invoice(Company, march(4), "10", 1, {{"1700", "1.102", 100.0}}, {{"10-1", QDate(2024, 4, 4), 100.0}});
    invoice(Company, QDate(2024, 4, 2), "20", 1, {{"1700", "1.102", 70.0}}, {{"20-1", QDate(2024, 5, 2), 70.0}});
    ASSERT_EQ(run(3, 4), Outcome::Done);
    const QStringList marchRows = journal(3), aprilRows = journal(4), duplicates = pending();
    ASSERT_EQ(aprilRows.size(), 2);

    invoice(Company, QDate(2024, 4, 20), "321", 3, {{"1700", "1.949", 5.0}, {"CANC", "1.403", 1.0}});
    invoice(Company, QDate(2024, 4, 25), "322", 3, {{"1700", "1.102", 9.0}});
    dialogs.answer(Button::No).answer(Button::Yes).answer(Button::Ok).answer(Button::Ok);
    EXPECT_EQ(run(3, 5), Outcome::Stopped);
    ASSERT_EQ(dialogs.shown().size(), 4);
    EXPECT_EQ(dialogs.shown()[2].text,
              QStringLiteral("A importação foi interrompida, pois não existe CFOP: 1.949\r\n"
                             "cadastrado no Histórico correspondente ao\r\n"
                             "lançado no Fiscal na data de:20/04/2024 - Nota:321\r\n"
                             "Vá em Históricos, na aba ENT, inclua o CFOP\r\n"
                             "Verifique em qual histórico encaixa o CFOP\r\n"
                             "Depois que feito isso importe novamente"));
    EXPECT_TRUE(dialogs.shown()[3].text.startsWith(
        QStringLiteral("A importação foi interrompida, pois não existe CFOP: 1.403\r\n")));
    EXPECT_EQ(journal(3), marchRows);
    EXPECT_EQ(journal(4), aprilRows) << "the April rows the guard had deleted are back";
    EXPECT_EQ(pending(), duplicates);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'ENT'")).toInt(),
              marchRows.size() + aprilRows.size());
    QFile log(folder.filePath(QStringLiteral("Kordex.log")));
    EXPECT_FALSE(log.exists() && log.size() > 0) << "no deletion of the undone month is logged";
}

// An instalment account missing from the chart skips the rest of that
// invoice (the descriptions before it stay) and the run goes on.
TEST_F(EntryInvoiceTest, AMissingInstalmentAccountSkipsTheRestOfTheInvoice)
{
    kx::test::ScriptedDialogs dialogs;
    description("001", "CONSUMO", Consumo, Caixa, ContasPagar, {"1.556"});
    description("002", "COMPRA", Estoque, Caixa, QStringLiteral("2.9.9.99"), {"1.102"});
    description("003", "ICMS", Icms, Caixa, ContasPagar, {"1.102"});
    description("004", "SEM PRAZO", Icms, Caixa, QString(), {"1.407"});
    invoice(Company, march(4), "10", 1, {{"1700", "1.556", 30.0}, {"1700", "1.102", 70.0}},
            {{"10-1", QDate(2024, 4, 4), 100.0}});
    invoice(Company, march(5), "11", 1, {{"1700", "1.407", 12.0}}, {{"11-1", QDate(2024, 4, 5), 12.0}});
    invoice(Company, march(6), "12", QVariant(), {{"1700", "1.102", 8.0}});
    dialogs.answer(Button::Ok).answer(Button::Ok);
    EXPECT_EQ(run(3, 3), Outcome::Done);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Não Existe Conta: 2.9.9.99 no Plano de Contas, inclua e retorne "));
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Não Existe Conta:  no Plano de Contas, inclua e retorne "));
    EXPECT_EQ(journal(), (QStringList{
                             "1/1 D 30.00 3.2.1.01.0001 2.1.1.02.0001 | CONSUMO NF 10 - MOINHO SUL",
                             "2/1 C 100.00 2.1.1.02.0001 3.2.1.01.0001 | CONSUMO - DUPL 10-1 - MOINHO SUL",
                             "4/3 D 8.00 1.1.3.01.0001 1.1.1.01.001 | COMPRA NF 12",
                             "5/3 C 8.00 1.1.1.01.001 1.1.3.01.0001 | COMPRA NF 12",
                             "7/3 D 8.00 1.1.2.05.0001 1.1.1.01.001 | ICMS NF 12 - FORNECEDORES DIVERSOS",
                             "8/3 C 8.00 1.1.1.01.001 1.1.2.05.0001 | ICMS NF 12",
                         }));
}

// A re-import updates the pending duplicates the deleted rows left,
// linking them to the new rows; one settled meanwhile is not raised again.
TEST_F(EntryInvoiceTest, AReimportUpdatesThePendingDuplicatesInsteadOfAddingASecondSet)
{
    kx::test::ScriptedDialogs dialogs;
    description("001", "COMPRA", Estoque, Caixa, Fornecedores, {"1.102"});
    invoice(Company, march(4), "12345678", 1, {{"1700", "1.102", 90.0}},
            {{"345678-1", QDate(2024, 4, 4), 30.0}, {"345678-2", QDate(2024, 5, 4), 30.0},
             {"345678-3", QDate(2024, 6, 4), 30.0}});
    ASSERT_EQ(run(3, 3), Outcome::Done);
    const QString ids = scalar(QStringLiteral("select list(ID, ',') from (select ID from C_CONC order by DOC)")).toString();
    exec(QStringLiteral("delete from C_CONC where DOC = '345678-2'")); // paid: settled by its posting

    dialogs.answer(Button::Yes);
    ASSERT_EQ(run(3, 3), Outcome::Done);
    EXPECT_EQ(pending(), (QStringList{"345678-1 2.1.1.01.0008 30.00 04/04/2024",
                                      "345678-3 2.1.1.01.0008 30.00 04/06/2024"}));
    const QStringList before = ids.split(QLatin1Char(','));
    EXPECT_EQ(scalar(QStringLiteral("select ID from C_CONC where DOC = '345678-1'")).toString(), before.value(0));
    EXPECT_EQ(scalar(QStringLiteral("select ID from C_CONC where DOC = '345678-3'")).toString(), before.value(2));
}

// With the mend of the texts: every debit, credit and instalment row of a
// branch's invoice ends with the branch; the head office's carry none.
TEST_F(EntryInvoiceTest, EveryTextOfABranchInvoiceEndsWithTheBranch)
{
    kx::test::ScriptedDialogs dialogs;
    description("001", "COMPRA", Estoque, Caixa, ContasPagar, {"1.102"});
    description("002", "DESCONTO", Consumo, Caixa, ContasPagar, {"1.910"});
    invoice(Branch, march(4), "40", 1, {{"1700", "1.102", 10.0}, {"DESC", "1.910", 2.5}},
            {{"40-1", QDate(2024, 4, 4), 10.0}});
    invoice(Branch, march(5), "41", 1, {{"1700", "1.102", 4.0}});
    invoice(Company, march(6), "42", 1, {{"1700", "1.102", 4.0}});
    run(3, 3);
    const QStringList rows = journal();
    ASSERT_EQ(rows.size(), 8);
    for (const QString &row : rows)
        EXPECT_EQ(row.endsWith(QStringLiteral(" - filial 0002 [0002]")), !row.contains(QStringLiteral("NF 42")))
            << row.toStdString();
    EXPECT_EQ(rows.value(2), QStringLiteral("3/3 D 10.00 1.1.3.01.0001 2.1.1.02.0001 | COMPRA NF 40 - MOINHO SUL - "
                                            "filial 0002 [0002]"));
}

// Random invoices as the fiscal form leaves them (lines of distinct
// descriptions, instalments summing to the invoice): every lot balances,
// both sides equal the invoice to the cent, and so do its duplicates.
TEST_F(EntryInvoiceTest, EveryLotBalancesAndEqualsItsInvoiceToTheCent)
{
    kx::test::ScriptedDialogs dialogs;
    std::mt19937 random(propertySeed());
    const char *cfops[] = {"1.102", "1.556", "1.407", "2.102"};
    description("001", "COMPRA", Estoque, Caixa, Fornecedores, {"1.102", "2.102"});
    description("002", "CONSUMO", Consumo, Caixa, ContasPagar, {"1.556"});
    description("003", "ICMS", Icms, Caixa, Fornecedores, {"1.407"});
    QMap<QString, qint64> totals; // cents, by invoice number
    for (int n = 0; n < 40; ++n) {
        QList<Line> lines;
        qint64 cents = 0;
        for (int l = std::uniform_int_distribution<int>(1, 4)(random); l > 0; --l) {
            const qint64 c = std::uniform_int_distribution<qint64>(1, 999999)(random);
            lines << Line{QStringLiteral("1700"), cfops[random() % 4], c / 100.0};
            cents += c;
        }
        QList<Dup> dups;
        QList<QByteArray> names;
        const int parts = std::uniform_int_distribution<int>(0, 5)(random);
        qint64 left = cents;
        for (int p = 1; p <= parts; ++p) {
            const qint64 part = p == parts ? left : std::uniform_int_distribution<qint64>(0, left)(random);
            left -= part;
            names << QStringLiteral("%1-%2").arg(n).arg(p).toLatin1();
            dups << Dup{names.last().constData(), march(1).addMonths(p), part / 100.0};
        }
        const QByteArray number = QByteArray::number(100 + n);
        invoice(n % 3 ? Company : Branch, march(1 + n % 28), number.constData(), 1 + n % 3, lines, dups);
        totals.insert(QString::fromLatin1(number), cents);
    }
    ASSERT_EQ(run(3, 3), Outcome::Done);

    Query q(db.database(), db.transaction());
    q.setSql(QStringLiteral("select LOTED, round(sum(coalesce(VR_DEBITO, 0)) * 100, 0) as D, "
                            "round(sum(coalesce(VR_CREDITO, 0)) * 100, 0) as C, "
                            "max(case when VR_DEBITO is not null then HISTORICO end) as H "
                            "from C_LANCAMENTOS where LOTE = 'ENT' group by LOTED"));
    int lots = 0;
    for (q.open(); !q.eof(); q.next(), ++lots) {
        const QString number = q.asString(QStringLiteral("H")).section(QStringLiteral(" NF "), 1).section(' ', 0, 0);
        EXPECT_EQ(qint64(q.asDouble(QStringLiteral("D"))), qint64(q.asDouble(QStringLiteral("C")))) << number.toStdString();
        EXPECT_EQ(qint64(q.asDouble(QStringLiteral("D"))), totals.value(number)) << number.toStdString();
    }
    EXPECT_EQ(lots, totals.size());
    EXPECT_EQ(qint64(scalar(QStringLiteral("select round(sum(VALOR) * 100, 0) from C_CONC")).toDouble()),
              qint64(scalar(QStringLiteral("select round(sum(VALOR) * 100, 0) from F_ENTRADA_DUPL")).toDouble()));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_CONC")).toInt(),
              scalar(QStringLiteral("select count(*) from F_ENTRADA_DUPL")).toInt());
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct N_LANCE) from C_LANCAMENTOS")).toInt(),
              scalar(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt());
}

TEST(EntryInvoiceTexts, CfopMessageAndReading)
{
    EXPECT_EQ(kx::integration::EntryInvoiceSource::accountMissingMessage(QStringLiteral(" 2.1.1.01  ")),
              QStringLiteral("Não Existe Conta: 2.1.1.01 no Plano de Contas, inclua e retorne "));
    kx::integration::BreakdownLine line;
    line.situation = QStringLiteral("desc10");
    EXPECT_EQ(line.kind(), QStringLiteral("DESC"));
}

// A cash purchase credited to an account the chart lacks creates it, titled
// with that invoice's own supplier.
TEST_F(EntryInvoiceTest, AMissingCreditAccountIsCreatedWithTheInvoicesSupplier)
{
    kx::test::ScriptedDialogs dialogs;
    const QString bank = QStringLiteral("1.1.1.02.0001");
    description("001", "COMPRA", Estoque, bank, ContasPagar, {"1.102"});
    invoice(Company, march(4), "10", 1, {{"1700", "1.102", 5.0}}, {{"10-1", QDate(2024, 4, 4), 5.0}});
    invoice(Company, march(5), "11", 3, {{"1700", "1.102", 7.0}});
    invoice(Company, march(6), "12", 1, {{"1700", "1.102", 2.0}});
    EXPECT_EQ(run(3, 3), Outcome::Done);
    EXPECT_EQ(scalar(QStringLiteral("select TITULO || '/' || GRAU || '/' || REDUZ from C_PLANO where COD_EMP = 7 "
                                    "and N_CONTA = :p0"),
                     {bank})
                  .toString(),
              QStringLiteral("MOINHO NORTE/5/26"));
    EXPECT_EQ(journal().value(3), QStringLiteral("4/3 C 7.00 1.1.1.02.0001 1.1.3.01.0001 | COMPRA NF 11"));
    EXPECT_EQ(journal().size(), 6);
}
