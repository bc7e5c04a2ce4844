#include "bookkeeping/CQ_Disponivel.h"
#include "bookkeeping/CashBanksSummary.h"
#include "platform/ui/DataChoice.h"
#include "platform/print/TextPrintJob.h"
#include "tests/bookkeeping/bk_fixture.h"
#include "tests/bookkeeping/report_golden.h"

#include <QLineEdit>

using namespace kx::bookkeeping;

namespace {

// March of the working year: cash and two banks (one overdrawn) under their
// groups, sales and services against them, supplier and rent paid from them.
class CashBanksTest : public BooksTest
{
protected:
    static inline const QString Filial = QStringLiteral("1.1.1.01.002");
    static inline const QString Bancos = QStringLiteral("1.1.1.02");
    static inline const QString Brasil = QStringLiteral("1.1.1.02.001");
    static inline const QString Itau = QStringLiteral("1.1.1.02.002");
    static inline const QString Clientes = QStringLiteral("1.1.2.01.001");
    static inline const QString Aluguel = QStringLiteral("3.2.1.01.001");
    static inline const QString Vendas = QStringLiteral("4.1.1.01.001");
    static inline const QString Servicos = QStringLiteral("4.1.1.01.002");

    void SetUp() override
    {
        BooksTest::SetUp();
        exec(QStringLiteral("update C_PLANO set TITULO = 'CAIXA GERAL' where N_CONTA = :p0"), {Disponivel});
        exec(QStringLiteral("update C_PLANO set TITULO = 'CAIXA FILIAL' where N_CONTA = :p0"), {Filial});
        exec(QStringLiteral("update C_PLANO set TITULO = 'CUSTO DAS MERCADORIAS' where N_CONTA = :p0"), {Receita});
        addAccount(Bancos, 4, QStringLiteral("BANCOS CONTA MOVIMENTO"));
        addAccount(Brasil, 5, QStringLiteral("BANCO DO BRASIL S/A"));
        addAccount(Itau, 5, QStringLiteral("BANCO ITAÚ"));
        addAccount(Clientes, 5, QStringLiteral("CLIENTES"));
        addAccount(Aluguel, 5, QStringLiteral("ALUGUÉIS"));
        addAccount(Vendas, 5, QStringLiteral("VENDAS DE MERCADORIAS"));
        addAccount(Servicos, 5, QStringLiteral("SERVIÇOS PRESTADOS"));

        const QDate march(Year, 3, 10);
        post(march, Vendas, 0, 1000, Caixa);
        post(march, Vendas, 200, 0, Caixa); // the reversal of part of it
        post(march.addDays(5), Servicos, 0, 500, Brasil);
        post(march, Servicos, 0, 700, Clientes); // not through cash or banks
        post(QDate(Year, 3, 31), Servicos, 0, 250, Caixa);
        post(QDate(Year, 2, 28), Servicos, 0, 999, Caixa);  // another month
        post(QDate(Year, 4, 1), Vendas, 0, 888, Caixa);     // another month
        post(march, Fornecedor, 400, 0, Brasil);
        post(march, Aluguel, 300.5, 0, Caixa);
        post(march, Caixa, 100, 0, Brasil); // a transfer
        post(march, Brasil, 0, 100, Caixa);

        balances(Disponivel, 1000, 1500);
        balances(Caixa, 1000, 1500);
        balances(Filial, 0, 0);
        balances(Bancos, 2000, 1700);
        balances(Brasil, 2000, 2000);
        balances(Itau, 0, -300);
    }

    void post(const QDate &date, const QString &account, double debit, double credit, const QString &counterpart)
    {
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, CPARTI, "
                            "N_LANCE, LOTED, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), :p0, :p1, :p2, :p3, :p4, :p5, "
                            "1, 1, 0)"),
             {Company, QDateTime(date, QTime(0, 0)), account, debit, credit, counterpart});
    }

    void balances(const QString &account, double march1, double march31)
    {
        exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_03, S_ATU_03) "
                            "values (gen_id(GEN_C_PLANOAUX, 1), :p0, :p1, :p2, 0, :p3, :p4)"),
             {Company, account, Year, march1, march31});
    }

    CashBanksInput input(bool withAccountant)
    {
        CashBanksInput in;
        in.year = Year;
        in.firstMonth = in.lastMonth = 3;
        in.company = bakeryBooks().party;
        in.figures = readCashBanks(ledger, cashBanksGroup(ledger).code, 3, 3);
        in.withAccountant = withAccountant;
        Signer notSigning{QStringLiteral("JOSÉ SEM ASSINATURA"), QStringLiteral("SÓCIO"), QStringLiteral("111.111.111-11")};
        notSigning.signs = false;
        in.partners = {notSigning,
                       {QStringLiteral("MARIA DA SILVA"), QStringLiteral("SÓCIA-ADMINISTRADORA"), QStringLiteral("222.222.222-22")},
                       {QStringLiteral("PEDRO SOUZA"), QStringLiteral("SÓCIO"), QStringLiteral("333.333.333-33")}};
        in.accountant = {QStringLiteral("ANA CONTADORA"), QStringLiteral("CONTADORA "), QStringLiteral(" 12345 "),
                         QStringLiteral("ES"), QStringLiteral("444.444.444-44")};
        return in;
    }

    static QByteArray print(const CashBanksInput &in)
    {
        kx::print::TextPrintJob job;
        setUpCashBanksJob(job);
        writeCashBanksSummary(job, in);
        return job.plainTextBytes();
    }
};

} // namespace

TEST_F(CashBanksTest, FiguresNetEachAccountAgainstCashAndBanks)
{
    EXPECT_EQ(cashBanksGroup(ledger).code, QStringLiteral("1.1.1"));
    const CashBanksFigures f = readCashBanks(ledger, QStringLiteral("1.1.1"), 3, 3);
    ASSERT_EQ(f.receipts.accounts.size(), 2);
    EXPECT_DOUBLE_EQ(f.receipts.accounts[0].amount, 800); // 1.000,00 less the 200,00 reversed
    EXPECT_DOUBLE_EQ(f.receipts.accounts[1].amount, 750); // through cash and through a bank
    ASSERT_EQ(f.payments.accounts.size(), 2);
    EXPECT_EQ(f.payments.accounts[0].title, QStringLiteral("FORNECEDORES"));
    EXPECT_DOUBLE_EQ(f.payments.accounts[1].amount, 300.5);
    ASSERT_EQ(f.cash.size(), 1) << "the empty branch and the next group's own row stay out";
    ASSERT_EQ(f.banks.size(), 2);
    EXPECT_DOUBLE_EQ(f.banks[1].current, -300);
}

TEST_F(CashBanksTest, MarchMatchesGoldenPages)
{
    expectMatchesGolden(print(input(false)), QStringLiteral("caixa_bancos_marco.txt"));

    // Payments above receipts, a smaller closing balance and the accountant's signature.
    post(QDate(Year, 3, 20), Aluguel, 2000, 0, Brasil);
    exec(QStringLiteral("update C_PLANOAUX set S_ATU_03 = 500 where N_CONTA = :p0"), {Caixa});
    expectMatchesGolden(print(input(true)), QStringLiteral("caixa_bancos_negativo.txt"));
}

TEST_F(CashBanksTest, MonthsWithoutEntriesPrintTheResultAndBalancesOnly)
{
    CashBanksInput in = input(false);
    in.figures = readCashBanks(ledger, cashBanksGroup(ledger).code, 6, 6);
    EXPECT_FALSE(in.figures.receipts.present);
    EXPECT_FALSE(in.figures.payments.present);
    in.partners.clear();
    kx::print::TextPrintJob job;
    setUpCashBanksJob(job);
    writeCashBanksSummary(job, in);
    EXPECT_EQ(job.lineText(1, 9), QStringLiteral("     SALDO (RECEITAS-DESPESAS)").leftJustified(55) + QStringLiteral("(0,00)").rightJustified(18));
    EXPECT_EQ(job.page(0).lines[8][70].ink, kx::print::Ink::Red) << "the result prints in red";
    EXPECT_EQ(job.lineText(1, 12).trimmed(), QStringLiteral("SALDO ANTERIOR      SALDO ATUAL"));
    EXPECT_EQ(job.lineText(1, 14).trimmed(), QStringLiteral("0,00") + QString(13, QLatin1Char(' ')) + QStringLiteral("0,00"));
    EXPECT_EQ(job.lineText(1, 15), QStringLiteral("     Houve diminuicao no saldo(Caixa+Bancos) de             0,00"));
}

// Many accounts against cash run onto a second page under the shorter heading.
TEST_F(CashBanksTest, LongSectionsBreakBetweenAccounts)
{
    for (int i = 1; i <= 70; ++i) {
        const QString code = QStringLiteral("4.2.1.01.%1").arg(i, 3, 10, QLatin1Char('0'));
        addAccount(code, 5, QStringLiteral("RECEITA %1").arg(i));
        post(QDate(Year, 3, 1), code, 0, i, Caixa);
    }
    kx::print::TextPrintJob job;
    setUpCashBanksJob(job);
    writeCashBanksSummary(job, input(false));
    ASSERT_GE(job.pageCount(), 2);
    EXPECT_EQ(job.lineText(1, 62).trimmed(), QString());
    EXPECT_EQ(job.lineText(2, 4), QStringLiteral("     PADARIA PAO QUENTE LTDA"));
    EXPECT_EQ(job.lineText(2, 5), QStringLiteral("     ") + QString(90, QLatin1Char('-')));
    EXPECT_TRUE(job.lineText(2, 6).startsWith(QStringLiteral("     .RECEITA"))) << job.lineText(2, 6).toStdString();
    // The receipts total is the sum of what was printed above it, to the cent.
    double printed = 0, total = -1;
    for (int p = 1; p <= job.pageCount() && total < 0; ++p)
        for (int l = 1; l <= 66 && total < 0; ++l) {
            const QString text = job.lineText(p, l);
            const double value = text.mid(55).trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            if (text.startsWith(QStringLiteral("     .")))
                printed += value;
            else if (text.startsWith(QStringLiteral("     TOTAL DE RECEITAS")))
                total = value;
        }
    EXPECT_DOUBLE_EQ(roundCents(printed), roundCents(total));
    EXPECT_DOUBLE_EQ(total, 1550 + 70 * 71 / 2);
}

// In January the month before is December of the book year, in both groups.
TEST_F(CashBanksTest, FormOpenedInJanuaryChoosesDecember)
{
    kx::clock::FixedClock january{QDateTime(QDate(2025, 1, 10), QTime(9, 0))};
    TCR_Disponivel form(ledger);
    form.show();
    EXPECT_EQ(form.edtContaDis->text(), QStringLiteral("1.1.1   DISPONIVEL"));
    EXPECT_FALSE(form.edtContaDis->isEnabled());
    for (kx::ui::RadioGroup *group : {form.RadioGroup1, form.RadioGroup2}) {
        ASSERT_EQ(group->itemIndex(), 11);
        EXPECT_EQ(group->items().at(group->itemIndex()), QStringLiteral("Dezembro"));
    }
}
