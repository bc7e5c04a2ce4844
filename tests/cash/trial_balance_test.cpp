#include "tests/cash/cash_fixture.h"
#include "tests/cash/cash_print_fixture.h"

#include "cash/CashTrialBalance.h"
#include "platform/print/TextPrintJob.h"

using kx::cash::CashAccount;
using kx::cash::TrialBalanceData;
using kx::cash::TrialMovement;

// The trial balance's lines: labels from column 18 behind 17 blanks, plain
// amounts in columns 63-78, those in parentheses in 61-78.
namespace trialpage {

inline QString m(const QString &text)
{
    return QString(17, QLatin1Char(' ')) + text;
}

inline QString amount(const QString &label, const QString &value)
{
    return cashprint::at(m(label), 63, value.rightJustified(16, QLatin1Char(' ')));
}

inline QString paren(const QString &label, const QString &value)
{
    return cashprint::at(m(label), 61, (QLatin1Char('(') + value + QLatin1Char(')')).rightJustified(18, QLatin1Char(' ')));
}

inline QString valueRule(QChar c)
{
    return m(QString(45, QLatin1Char(' ')) + QString(16, c));
}

inline QString fullRule(QChar c)
{
    return m(QString(61, c));
}

// The heading of every page, lines 2 to 7.
inline QMap<int, QString> heading(const QString &from, const QString &to, const QString &who = QStringLiteral("EMPRESA...: PADARIA BOM PAO LTDA"))
{
    return {{2, m(QStringLiteral("BALANCETE DEMONSTRATIVO      Periodo: ") + from + QStringLiteral(" a ") + to)},
            {3, m(QStringLiteral("                             Emitido em: 05/03/2024"))},
            {5, m(who)},
            {6, m(QStringLiteral("CNPJ......: 12.345.678/0001-95"))},
            {7, fullRule(QLatin1Char('='))}};
}

} // namespace trialpage

namespace {

using namespace trialpage;

TrialBalanceData february()
{
    TrialBalanceData d;
    d.companyName = QStringLiteral("PADARIA BOM PAO LTDA");
    d.cnpj = QStringLiteral("12.345.678/0001-95");
    d.from = {2024, 2, 1};
    d.to = {2024, 2, 29};
    d.today = {2024, 3, 5};
    d.banks = {{QStringLiteral("CAIXA"), 1000, 1300}};
    d.chart = {{QStringLiteral("1.  .  "), QStringLiteral("RECEITAS")},
               {QStringLiteral("1.01.  "), QStringLiteral("RECEITAS OPERACIONAIS")},
               {QStringLiteral("1.01.01"), QStringLiteral("VENDAS")},
               {QStringLiteral("2.  .  "), QStringLiteral("DESPESAS")},
               {QStringLiteral("2.01.  "), QStringLiteral("DESPESAS GERAIS")},
               {QStringLiteral("2.01.01"), QStringLiteral("FORNECEDORES")},
               {QStringLiteral("2.01.02"), QStringLiteral("ALUGUEL")}};
    d.movements = {{QStringLiteral("1.01.01"), QStringLiteral("R"), 500},
                   {QStringLiteral("2.01.01"), QStringLiteral("P"), 200}};
    d.partners = {{QStringLiteral("JOAO DA SILVA"), QStringLiteral("SOCIO")}};
    d.accountant = QStringLiteral("MARIA CONTADORA");
    d.accountantLine = QStringLiteral("CONTADOR  N° CRC: 12345-MG");
    return d;
}

kx::print::TextPrintJob written(const TrialBalanceData &d)
{
    kx::print::TextPrintJob job;
    kx::cash::writeTrialBalance(job, d);
    return job;
}

// The signatures from `line`: the partner's, then the accountant's.
void signatures(QMap<int, QString> &page, int line)
{
    page[line] = m(QString(40, QLatin1Char('-')));
    page[line + 1] = m(QStringLiteral("             JOAO DA SILVA"));
    page[line + 2] = m(QStringLiteral("                 SOCIO"));
    page[line + 4] = m(QString(40, QLatin1Char('-')));
    page[line + 5] = m(QStringLiteral("            MARIA CONTADORA"));
    page[line + 6] = m(QStringLiteral("       CONTADOR  No CRC: 12345-MG"));
}

} // namespace

// Only the cash account: opening 1.000,00, receipts 500,00, payments 200,00
// on a "2" account (positive there); no subtotal of the balances, of a
// group of one moved account, nor of the second group, whose first-level
// sum is positive; the unmoved rent prints nothing; "TOTAL GERAL"
// 1.000 + 500 - 200 = 1.300,00.
TEST(TrialBalance, OnlyTheCashAccount)
{
    const kx::print::TextPrintJob job = written(february());
    ASSERT_EQ(job.pageCount(), 1);
    QMap<int, QString> page = heading(QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024"));
    page.insert(10, m(QStringLiteral("SALDO INICIAL")));
    page.insert(11, amount(QStringLiteral("CAIXA"), QStringLiteral("1.000,00")));
    page.insert(12, m(QStringLiteral("RECEITAS")));
    page.insert(13, m(QStringLiteral("  RECEITAS OPERACIONAIS")));
    page.insert(14, amount(QStringLiteral("    VENDAS"), QStringLiteral("500,00")));
    page.insert(15, valueRule(QLatin1Char('=')));
    page.insert(16, amount(QStringLiteral("ST RECEITAS"), QStringLiteral("500,00")));
    page.insert(17, fullRule(QLatin1Char('=')));
    page.insert(18, m(QStringLiteral("DESPESAS")));
    page.insert(19, m(QStringLiteral("  DESPESAS GERAIS")));
    page.insert(20, amount(QStringLiteral("    FORNECEDORES"), QStringLiteral("200,00")));
    // The rent's row has no movement: the group's last value is 0 and its
    // sum 200,00, so the subtotal prints.
    page.insert(21, valueRule(QLatin1Char('-')));
    page.insert(22, amount(QStringLiteral("  ST DESPESAS GERAIS"), QStringLiteral("200,00")));
    page.insert(23, fullRule(QLatin1Char('-')));
    page.insert(24, valueRule(QLatin1Char('=')));
    page.insert(25, amount(QStringLiteral("ST DESPESAS"), QStringLiteral("200,00")));
    page.insert(26, fullRule(QLatin1Char('=')));
    page.insert(27, m(QStringLiteral("SALDO FINAL EM 29/02/2024")));
    page.insert(28, amount(QStringLiteral("CAIXA"), QStringLiteral("1.300,00")));
    page.insert(30, valueRule(QLatin1Char('=')));
    page.insert(31, amount(QStringLiteral("TOTAL GERAL"), QStringLiteral("1.300,00")));
    page.insert(32, fullRule(QLatin1Char('=')));
    signatures(page, 38);
    cashprint::expectPage(job, 1, page);
}

// A second-level group whose one moved account is its last row has no
// subtotal; a receipt on a "2" account prints in parentheses; two bank
// accounts get "ST SALDO", an overdraft in parentheses and subtracted.
TEST(TrialBalance, SubtotalsOverdraftAndReceiptOnAnExpense)
{
    TrialBalanceData d = february();
    d.chart.removeLast(); // the rent: the suppliers are the group's last row
    d.movements = {{QStringLiteral("1.01.01"), QStringLiteral("R"), 500},
                   {QStringLiteral("2.01.01"), QStringLiteral("R"), 50}};
    d.banks = {{QStringLiteral("CAIXA"), 1000, 1250},
               {QStringLiteral("BANCO X 1234/5678-9"), -300, -300},
               {QStringLiteral("BANCO Y 4321/1111-0"), 0, 0}};
    const kx::print::TextPrintJob job = written(d);
    ASSERT_EQ(job.pageCount(), 1);
    QMap<int, QString> page = heading(QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024"));
    page.insert(10, m(QStringLiteral("SALDO INICIAL")));
    page.insert(11, amount(QStringLiteral("CAIXA"), QStringLiteral("1.000,00")));
    page.insert(12, paren(QStringLiteral("BANCO X 1234/5678-9"), QStringLiteral("300,00")));
    // Line 13: the account without a balance.
    page.insert(14, valueRule(QLatin1Char('-')));
    page.insert(15, amount(QStringLiteral("  ST SALDO"), QStringLiteral("700,00")));
    page.insert(16, fullRule(QLatin1Char('-')));
    page.insert(17, m(QStringLiteral("RECEITAS")));
    page.insert(18, m(QStringLiteral("  RECEITAS OPERACIONAIS")));
    page.insert(19, amount(QStringLiteral("    VENDAS"), QStringLiteral("500,00")));
    page.insert(20, valueRule(QLatin1Char('=')));
    page.insert(21, amount(QStringLiteral("ST RECEITAS"), QStringLiteral("500,00")));
    page.insert(22, fullRule(QLatin1Char('=')));
    page.insert(23, m(QStringLiteral("DESPESAS")));
    page.insert(24, m(QStringLiteral("  DESPESAS GERAIS")));
    page.insert(25, paren(QStringLiteral("    FORNECEDORES"), QStringLiteral("50,00")));
    page.insert(26, m(QStringLiteral("SALDO FINAL EM 29/02/2024")));
    page.insert(27, amount(QStringLiteral("CAIXA"), QStringLiteral("1.250,00")));
    page.insert(28, paren(QStringLiteral("BANCO X 1234/5678-9"), QStringLiteral("300,00")));
    page.insert(30, valueRule(QLatin1Char('-')));
    page.insert(31, amount(QStringLiteral("  ST SALDO"), QStringLiteral("950,00")));
    page.insert(32, fullRule(QLatin1Char('-')));
    // 700 + 550 received = 1.250,00.
    page.insert(34, valueRule(QLatin1Char('=')));
    page.insert(35, amount(QStringLiteral("TOTAL GERAL"), QStringLiteral("1.250,00")));
    page.insert(36, fullRule(QLatin1Char('=')));
    signatures(page, 42);
    cashprint::expectPage(job, 1, page);
    EXPECT_EQ(job.page(0).lines.at(11).at(77).ink, kx::print::Ink::Red);
}

namespace {

// `n` shops of 10,00 under one group, and the cash account closing with
// their sum.
TrialBalanceData shops(int n)
{
    TrialBalanceData d = february();
    d.chart = {{QStringLiteral("1.  .  "), QStringLiteral("RECEITAS")}, {QStringLiteral("1.01.  "), QStringLiteral("VENDAS")}};
    d.movements.clear();
    for (int i = 1; i <= n; ++i) {
        const QString code = QStringLiteral("1.01.%1").arg(i, 2, 10, QLatin1Char('0'));
        d.chart.append({code, QStringLiteral("LOJA %1").arg(i)});
        d.movements.append({code, QStringLiteral("R"), 10});
    }
    d.banks = {{QStringLiteral("CAIXA"), 0, n * 10.0}};
    return d;
}

} // namespace

// Movements past line 56 go on on a new page under the heading, from line
// 9: the cash account without opening balance leaves line 10 empty, and the
// shop on line 56 is the last of the first page.
TEST(TrialBalance, MovementsPastLine56)
{
    const kx::print::TextPrintJob job = written(shops(50));
    ASSERT_EQ(job.pageCount(), 2);
    QMap<int, QString> first = heading(QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024"));
    first.insert(11, m(QStringLiteral("RECEITAS")));
    first.insert(12, m(QStringLiteral("  VENDAS")));
    for (int i = 1; i <= 44; ++i)
        first.insert(12 + i, amount(QStringLiteral("    LOJA %1").arg(i), QStringLiteral("10,00")));
    cashprint::expectPage(job, 1, first);
    QMap<int, QString> second = heading(QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024"));
    for (int i = 45; i <= 50; ++i)
        second.insert(i - 36, amount(QStringLiteral("    LOJA %1").arg(i), QStringLiteral("10,00")));
    second.insert(15, valueRule(QLatin1Char('-')));
    second.insert(16, amount(QStringLiteral("  ST VENDAS"), QStringLiteral("500,00")));
    second.insert(17, fullRule(QLatin1Char('-')));
    second.insert(18, valueRule(QLatin1Char('=')));
    second.insert(19, amount(QStringLiteral("ST RECEITAS"), QStringLiteral("500,00")));
    second.insert(20, fullRule(QLatin1Char('=')));
    second.insert(21, m(QStringLiteral("SALDO FINAL EM 29/02/2024")));
    second.insert(22, amount(QStringLiteral("CAIXA"), QStringLiteral("500,00")));
    second.insert(24, valueRule(QLatin1Char('=')));
    second.insert(25, amount(QStringLiteral("TOTAL GERAL"), QStringLiteral("500,00")));
    second.insert(26, fullRule(QLatin1Char('=')));
    signatures(second, 32);
    cashprint::expectPage(job, 2, second);
}

// The total block of 26 shops ends on line 50: the signatures follow five
// lines down; of 27 shops on line 51, past the limit: they go on a new page.
TEST(TrialBalance, SignaturesAfterLine51)
{
    const kx::print::TextPrintJob stays = written(shops(26));
    ASSERT_EQ(stays.pageCount(), 1);
    EXPECT_EQ(stays.lineText(1, 49), amount(QStringLiteral("TOTAL GERAL"), QStringLiteral("260,00")));
    EXPECT_EQ(stays.lineText(1, 56), m(QString(40, QLatin1Char('-'))));
    EXPECT_EQ(stays.lineText(1, 62), m(QStringLiteral("       CONTADOR  No CRC: 12345-MG")));

    const kx::print::TextPrintJob moves = written(shops(27));
    ASSERT_EQ(moves.pageCount(), 2);
    EXPECT_EQ(moves.lineText(1, 50), amount(QStringLiteral("TOTAL GERAL"), QStringLiteral("270,00")));
    QMap<int, QString> second = heading(QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024"));
    signatures(second, 14);
    cashprint::expectPage(moves, 2, second);
}

// What the trial balance reads: the cash account labelled "CAIXA", a bank by
// name, agency, account and digit; the balances of the period's first and
// last months; the paid titles of the period, of the cost centre chosen
// (the balances stay whole); the partners who sign and the accountant.
class TrialBalanceData_ : public CashTest
{
};

TEST_F(TrialBalanceData_, ReadFromTheDatabase)
{
    exec(QStringLiteral("insert into O_BANCO (COD_BANCO, NOMEBANCO) values ('341', 'ITAU')"));
    exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA, S_ANT_01, S_ATU_01, "
                        "S_ANT_02, S_ATU_02, S_ATU_12) values (7, '000', 'CAIX', '00000000001', null, 10, 20, 30, 40, 50)"));
    exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA, S_ANT_01, S_ATU_12) "
                        "values (7, '341', '1234', '00000056789', '5', -300, 70)"));
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CARGO, ASSINA) values (7, 1, 'JOAO', 'SOCIO', 'S')"));
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CARGO, ASSINA) values (7, 2, 'PEDRO', 'SOCIO', 'N')"));
    exec(QStringLiteral("update O_VARIAVEL set CONTADOR = 'MARIA', QUALIFICACAO = 'CONTADOR', NUM_CRC = '12345', "
                        "ESTADO_CRC = 'MG'"));
    const auto paid = [&](int id, const QDate &day, double value, const QVariant &centre) {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, VALOR, "
                            "VALOR_PAGO, COD_CLIENTE, COD_FORNECEDOR, COD_CONTA, COD_CCUSTO) values "
                            "(:p0, 7, 'R', :p1, :p1, :p2, :p2, 99999, 99999, '1.01.01', :p3)"),
             {id, day.startOfDay(), value, centre});
    };
    paid(1, {2024, 2, 1}, 100, QStringLiteral("1.01"));
    paid(2, {2024, 2, 29}, 200, QStringLiteral("1.02"));
    paid(3, {2024, 3, 1}, 400, QStringLiteral("1.01"));
    paid(4, {2024, 2, 10}, 0, QStringLiteral("1.01"));

    kx::cash::CashReportContext c;
    c.company = 7;
    c.year = 2024;
    c.costCentre = QStringLiteral(" TODOS CENTRO DE CUSTOS");
    const TrialBalanceData february = kx::cash::loadTrialBalance(dm->DB_Main, dm->Tran_Main, c, {2024, 2, 1}, {2024, 2, 29});
    ASSERT_EQ(february.banks.size(), 2);
    EXPECT_EQ(february.banks.at(0).label, QStringLiteral("CAIXA"));
    EXPECT_EQ(february.banks.at(0).opening, 30);
    EXPECT_EQ(february.banks.at(0).closing, 40);
    EXPECT_EQ(february.banks.at(1).label, QStringLiteral("ITAU 1234/00000056789-5"));
    EXPECT_EQ(february.movements.size(), 2);
    EXPECT_EQ(february.partners.size(), 1);
    EXPECT_EQ(february.accountant, QStringLiteral("MARIA"));
    EXPECT_EQ(february.accountantLine, QStringLiteral("CONTADOR  N° CRC: 12345-MG"));

    // The year: January's opening, December's closing.
    const TrialBalanceData year = kx::cash::loadTrialBalance(dm->DB_Main, dm->Tran_Main, c, {2024, 1, 1}, {2024, 12, 31});
    EXPECT_EQ(year.banks.at(0).opening, 10);
    EXPECT_EQ(year.banks.at(0).closing, 50);
    EXPECT_EQ(year.banks.at(1).opening, -300);
    EXPECT_EQ(year.banks.at(1).closing, 70);
    EXPECT_EQ(year.movements.size(), 3);

    c.costCentre = QStringLiteral("1.01");
    const TrialBalanceData centre = kx::cash::loadTrialBalance(dm->DB_Main, dm->Tran_Main, c, {2024, 2, 1}, {2024, 2, 29});
    ASSERT_EQ(centre.movements.size(), 1);
    EXPECT_EQ(centre.movements.first().paid, 100);
    EXPECT_EQ(centre.banks.at(0).opening, 30);
}

// The default start: the first of last month in the cash form's year; in
// January, December of it.
TEST(TrialBalance, DefaultStart)
{
    EXPECT_EQ(kx::cash::trialBalanceStart({2024, 3, 5}, 2024), QDate(2024, 2, 1));
    EXPECT_EQ(kx::cash::trialBalanceStart({2024, 1, 31}, 2024), QDate(2024, 12, 1));
    EXPECT_EQ(kx::cash::trialBalanceStart({2025, 1, 2}, 2024), QDate(2024, 12, 1));
}
