#include "payroll/RecordCard.h"
#include "tests/payroll/golden_text.h"

using namespace kx::payroll::ficha;

namespace {

DadosFicha ficha(int proventos, const QList<QDate> &meses, bool semInssNoUltimo = false)
{
    DadosFicha d;
    kx::payroll::inss::CabecalhoRelacao &c = d.cabecalho;
    c.empresa = QStringLiteral("PADARIA SAO JOAO LTDA");
    c.cnpj = QStringLiteral("11.222.333/0001-81");
    c.mat = QStringLiteral("00012");
    c.empregado = QStringLiteral("FABIO SOUZA");
    c.funcao = QStringLiteral("PADEIRO");
    c.admissao = QDate(2021, 5, 10);
    c.nctps = QStringLiteral("12345");
    c.sctps = QStringLiteral("001");
    c.ectps = QStringLiteral("ES");
    c.pis = QStringLiteral("123.45678.90-1");
    d.cpi = meses.first().toString(QStringLiteral("MM/yyyy"));
    d.cpf = meses.last().toString(QStringLiteral("MM/yyyy"));
    for (int i = 0; i < proventos; ++i)
        d.itens << ItemFicha{QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')), QStringLiteral("PROV%1").arg(i + 1)};
    d.itens << ItemFicha{QStringLiteral("500"), QStringLiteral("INSS")} << ItemFicha{QStringLiteral("501"), QStringLiteral("IRRF")};
    for (int m = 0; m < meses.size(); ++m) {
        for (int i = 0; i < proventos; ++i)
            d.linhas << LinhaFicha{meses[m], d.itens[i].codch, 100.0 * (i + 1) + m};
        if (!(semInssNoUltimo && m == meses.size() - 1))
            d.linhas << LinhaFicha{meses[m], QStringLiteral("500"), 75.5};
        d.linhas << LinhaFicha{meses[m].addDays(10), QStringLiteral("501"), 12.25}; // another date, same month
    }
    return d;
}

const QList<QDate> TresMeses = {QDate(2024, 1, 15), QDate(2024, 2, 15), QDate(2024, 3, 15)};

} // namespace

TEST(RecordCard, ElevenEarningsBeforeTheInssStayInOneTable)
{
    const DadosFicha d = ficha(11, TresMeses, true);
    EXPECT_EQ(marcaLargura(d.itens, 10), 15 + 12 * 11);
    const QStringList t = fichaFinanceira(d, 10);
    EXPECT_EQ(t.filter(QStringLiteral("     0")).size(), 3) << "one line a month, the second date too";
    goldenTexto(t.join(QLatin1Char('\n')), QStringLiteral("record_card_one_table.txt"));
}

TEST(RecordCard, TwelveEarningsMoveTheDeductionsToASecondTable)
{
    const DadosFicha d = ficha(12, TresMeses.mid(0, 2));
    EXPECT_GE(marcaLargura(d.itens, 10), 150);
    goldenTexto(fichaFinanceira(d, 10).join(QLatin1Char('\n')), QStringLiteral("record_card_two_tables.txt"));
}

TEST(RecordCard, MarkOfExactlyOneHundredFiftyTakesTheSecondTable)
{
    DadosFicha d = ficha(8, TresMeses.mid(0, 1));
    d.itens.removeLast();
    d.linhas.erase(std::remove_if(d.linhas.begin(), d.linhas.end(),
                                  [](const LinhaFicha &l) { return l.codch == QLatin1String("501"); }),
                   d.linhas.end());
    ASSERT_EQ(marcaLargura(d.itens, 14), 150);
    const QStringList t = fichaFinanceira(d, 14);
    EXPECT_EQ(t.filter(QStringLiteral("TOT DESC |")).size(), 1);
    EXPECT_TRUE(t.filter(QStringLiteral("TOT REC |")).first().trimmed().endsWith(QStringLiteral("TOT REC |")))
        << "the first table ends with the earnings total";
    goldenTexto(t.join(QLatin1Char('\n')), QStringLiteral("record_card_mark_150.txt"));
}

TEST(RecordCard, AmountsWidenTheColumnsNeverCut)
{
    DadosFicha d = ficha(2, TresMeses.mid(0, 1));
    d.linhas << LinhaFicha{QDate(2024, 1, 15), QStringLiteral("001"), 123456.78 - 100};
    const QStringList t = fichaFinanceira(d, 7);
    EXPECT_EQ(t.filter(QStringLiteral("123.456,78")).size(), 2) << "month and total";
    EXPECT_EQ(t.filter(QStringLiteral("123.456,")).size(), 2) << "no cut value";
}
