#include "tests/cash/cash_fixture.h"

#include "cash/CashSummary.h"
#include "platform/print/TextPrintJob.h"

// The summary of May 2024 for the shop: open items of 150,00 due in May on
// one account; a receivable due in April paid in May counts among the
// arrears, one due in June paid in May does not; five open items of one
// customer and one of another; the cash account "CAIX" and an overdrawn
// bank with May's columns.
class CashSummaryTest : public CashTest
{
protected:
    void title(int id, const QString &kind, const QDate &due, const QVariant &paid, double value, int customer,
               const QString &account = QStringLiteral("1.01.01"), const QString &history = {})
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, VALOR, "
                            "VALOR_PAGO, COD_CLIENTE, COD_FORNECEDOR, COD_CONTA, HISTORICO) values "
                            "(:p0, 7, :p1, :p2, :p3, :p4, :p5, :p6, 99999, :p7, :p8)"),
             {id, kind, due.startOfDay(), paid.isNull() ? QVariant() : QVariant(paid.toDate().startOfDay()), value,
              paid.isNull() ? QVariant() : QVariant(value), customer, account, history});
    }
};

TEST_F(CashSummaryTest, MayOfTheShop)
{
    int id = 1;
    for (const auto &[code, name] : {std::pair{"1.  .  ", "RECEITAS"}, std::pair{"1.01.  ", "VENDAS"},
                                     std::pair{"1.01.01", "BALCAO"}})
        exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP, DESCRICAO) values (7, :p0, :p1, :p2)"),
             {QLatin1String(code), id++, QLatin1String(name)});
    exec(QStringLiteral("insert into O_BANCO (COD_BANCO, NOMEBANCO) values ('341', 'ITAU')"));
    exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, S_ANT_05, V_DEB_05, V_CRE_05, "
                        "S_ATU_05, S_ATU_06) values (7, '000', 'CAIX', '00000000001', 100, 50, 20, 130, 999)"));
    exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA, S_ANT_05, V_CRE_05, "
                        "S_ATU_05) values (7, '341', '1234', '00000056789', '5', 0, 300, -300)"));
    title(1, QStringLiteral("R"), {2024, 5, 10}, {}, 100, 10);
    title(2, QStringLiteral("R"), {2024, 5, 20}, {}, 50, 10);
    title(3, QStringLiteral("R"), {2024, 4, 10}, QDate(2024, 5, 3), 40, 11);
    title(4, QStringLiteral("R"), {2024, 6, 10}, QDate(2024, 5, 4), 25, 11);
    title(5, QStringLiteral("P"), {2024, 5, 5}, QDate(2024, 5, 5), 60, 0, QStringLiteral("1.01.01"),
          QStringLiteral("ALUGUEL DE MAIO"));
    for (int i = 6; i <= 8; ++i)
        title(i, QStringLiteral("R"), {2024, 8, i}, {}, 10, 10);
    title(9, QStringLiteral("R"), {2024, 8, 1}, {}, 10, 12);

    kx::cash::CashReportContext c;
    c.company = 7;
    c.year = 2024;
    kx::cash::CashSummaryData d = kx::cash::loadCashSummary(dm->DB_Main, dm->Tran_Main, c, {2024, 5, 1}, {2024, 6, 30});
    d.today = {2024, 7, 1};
    kx::print::TextPrintJob job;
    kx::cash::writeCashSummary(job, d);
    ASSERT_EQ(job.pageCount(), 1);
    QStringList lines;
    for (int line = 1; line <= job.linesPerPage(); ++line)
        lines << job.lineText(1, line);
    const QString m(12, QLatin1Char(' '));
    const auto has = [&](const QString &line) {
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join(QLatin1Char('\n')).toStdString();
    };
    // 1: the open items due in the period at what is due: 150,00.
    has(m + QStringLiteral("RECEITAS"));
    has(QString(57, QLatin1Char(' ')) + (m + QStringLiteral("    BALCAO")).leftJustified(45) + QLatin1Char(' ')
        + QStringLiteral("150,00").rightJustified(16));
    // 2 and 4: 25,00 due in June was received in the period; 40,00 due in
    // April is among the arrears.
    const auto dotted = [&](const char *text, const char *value) {
        return m + QString::fromUtf8(text).leftJustified(50, QLatin1Char('.')) + QLatin1Char(' ')
               + QString::fromLatin1(value).rightJustified(14);
    };
    has(dotted("(=)RECEITAS PREVISTAS E RECEBIDAS NO MES", "25,00"));
    has(dotted("(+)RECEITAS RECEBIDAS DE OUTROS MESES EM ATRASO", "40,00"));
    has(dotted("(=)RECEITA TOTAL", "65,00"));
    // 6: the rent.
    has(m + QStringLiteral("| 05/05 | ") + QStringLiteral("ALUGUEL DE MAIO").leftJustified(38) + QStringLiteral(" | ")
        + QStringLiteral("60,00").rightJustified(14) + QStringLiteral(" |"));
    // 7: customer 10 owes five, 12 one.
    has(m + QStringLiteral("Quantidade de parcelas devendo           1 : 1"));
    has(m + QStringLiteral("Quantidade de parcelas devendo         >=3 : 1"));
    // 8: what is due in the period to be received: 150,00.
    has((QStringLiteral("          | TOTAL DE RECEBIMENTO NO MES          ") + QStringLiteral("150,00").rightJustified(16))
            .leftJustified(93)
        + QLatin1Char('|'));
    // 9: May's columns under the heading's; the overdraft shown and counted.
    const auto row = [&](const char *label, const char *a, const char *b, const char *c, const char *e) {
        return m + QStringLiteral("| ") + QString::fromLatin1(label).leftJustified(30) + QStringLiteral(" |")
               + QString::fromLatin1(a).rightJustified(13) + QStringLiteral(" |")
               + QString::fromLatin1(b).rightJustified(12) + QStringLiteral(" |")
               + QString::fromLatin1(c).rightJustified(12) + QStringLiteral(" |")
               + QString::fromLatin1(e).rightJustified(12) + QStringLiteral(" |");
    };
    has(m + QStringLiteral("| CONTA                          |   SALDO ANT. |     RECEITA |     DESPESA | SALDO ATUAL |"));
    has(row("CAIXA", "100,00", "50,00", "20,00", "130,00"));
    has(row("ITAU 1234/00000056789-5", "", "", "300,00", "-300,00"));
    has(row("SALDO TOTAL", "100,00", "50,00", "320,00", "-170,00"));
}

// A condominium's month: the budget items are the forecast, the quotas paid
// by apartments the received part, a receipt without apartment among the
// other receipts with its listing.
TEST_F(CashSummaryTest, MonthOfACondominium)
{
    exec(QStringLiteral("insert into M_ORCAMENTO (ID, COD_EMP, DATAL, ITEM, DESCRICAO, VALORT) values "
                        "(1, 8, '2024-05-01', '01', 'AGUA', 300)"));
    exec(QStringLiteral("insert into M_ORCAMENTO (ID, COD_EMP, DATAL, ITEM, DESCRICAO, VALORT) values "
                        "(2, 8, '2024-06-01', '01', 'AGUA JUNHO', 999)"));
    const auto paid = [&](int id, const QVariant &apartment, double value, const QString &history) {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, VALOR, "
                            "VALOR_PAGO, COD_CLIENTE, COD_FORNECEDOR, COD_CONTA, NUMAPT, HISTORICO) values "
                            "(:p0, 8, 'R', '2024-05-10', '2024-05-12', :p1, :p1, 99999, 99999, '1.01.01', :p2, :p3)"),
             {id, value, apartment, history});
    };
    paid(1, QStringLiteral("101"), 200, QStringLiteral("COTA 101"));
    paid(2, {}, 35, QStringLiteral("ALUGUEL DO SALAO"));
    kx::cash::CashReportContext c;
    c.company = 8;
    c.year = 2024;
    c.condominium = true;
    kx::cash::CashSummaryData d = kx::cash::loadCashSummary(dm->DB_Main, dm->Tran_Main, c, {2024, 5, 1}, {2024, 5, 31});
    d.today = {2024, 6, 1};
    kx::print::TextPrintJob job;
    kx::cash::writeCashSummary(job, d);
    QStringList lines;
    for (int line = 1; line <= job.linesPerPage(); ++line)
        lines << job.lineText(1, line);
    const QString m(12, QLatin1Char(' '));
    const auto dotted = [&](const char *text, const char *value) {
        return m + QString::fromUtf8(text).leftJustified(50, QLatin1Char('.')) + QLatin1Char(' ')
               + QString::fromLatin1(value).rightJustified(14);
    };
    for (const QString &line :
         {m + QStringLiteral("CONDOMINIO: CONDOMINIO ED. SOL         CNPJ/CPF:"),
          m + QStringLiteral("AGUA").leftJustified(50) + QLatin1Char(' ') + QStringLiteral("300,00").rightJustified(14),
          dotted("(+)TOTAL DE RECEITAS PREVISTAS NO MES", "300,00"),
          dotted("(-)RECEITAS PREVISTAS E NAO RECEBIDAS NO MES", "100,00"),
          dotted("(=)RECEITAS PREVISTAS E RECEBIDAS NO MES", "200,00"),
          dotted("(+)OUTRAS RECEITAS RECEBIDAS NO MES", "35,00"),
          m + QStringLiteral("| 12/05 | ") + QStringLiteral("ALUGUEL DO SALAO").leftJustified(38) + QStringLiteral(" | ")
              + QStringLiteral("35,00").rightJustified(14) + QStringLiteral(" |"),
          dotted("(=)RECEITA TOTAL", "235,00")})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join(QLatin1Char('\n')).toStdString();
}
