#include <gtest/gtest.h>

#include "backup/LancamentosDos.h"
#include "common/DateRoutines.h"
#include "tests/backup/individual_fixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace dos_lancamentos_test {

using namespace kx::backup::dos;
using individual_test::Individual;
using individual_test::textos;
using kx::ui::Button;

// An entry line: debit account (1-15), credit account (16-30), dd/mm/yyyy at
// 31, the amount right-aligned in 42-49, the history from 51.
QString lancamento(const QString &debito, const QString &credito, const QString &data, const QString &valor,
                   const QString &historico = QStringLiteral("VENDA A VISTA"))
{
    return debito.leftJustified(15) + credito.leftJustified(15) + data + QLatin1Char(' ') + valor.rightJustified(8) + QLatin1Char(' ')
           + historico;
}

TEST(DosLancamentos, LinhasDoDiario)
{
    const LancamentoDos d = leLancamento(lancamento(QStringLiteral("1.1.1"), QString(), QStringLiteral("15/03/2024"), QStringLiteral("150,00")));
    EXPECT_EQ(d.conta, QStringLiteral("1.1.1"));
    EXPECT_FALSE(d.credito);
    EXPECT_DOUBLE_EQ(d.valor.toDouble(), 150.0);
    EXPECT_EQ(d.data, QDate(2024, 3, 15));
    EXPECT_EQ(d.historico, QStringLiteral("VENDA A VISTA"));
    // Both accounts: a credit entry.
    const LancamentoDos c = leLancamento(lancamento(QStringLiteral("1.1.1"), QStringLiteral("4.1.1"), QStringLiteral("15/03/2024"), QStringLiteral("1,50")));
    EXPECT_EQ(c.conta, QStringLiteral("4.1.1"));
    EXPECT_TRUE(c.credito);
    EXPECT_DOUBLE_EQ(c.valor.toDouble(), 1.5);
    // No comma at 43-47: no amount.
    EXPECT_FALSE(leLancamento(lancamento(QStringLiteral("1.1.1"), QString(), QStringLiteral("15/03/2024"), QStringLiteral("150"))).valor.isValid());
    // A thousands point, a blank line: not read.
    EXPECT_THROW(leLancamento(lancamento(QStringLiteral("1.1.1"), QString(), QStringLiteral("15/03/2024"), QStringLiteral("1.234,56"))), EConvertError);
    EXPECT_THROW(leLancamento(QString()), EConvertError);
    EXPECT_TRUE(ehFimDosLancamentos(QStringLiteral("FIM *")));
    EXPECT_FALSE(ehFimDosLancamentos(QStringLiteral("FIM *  ")));
}

class DiarioDos : public Individual
{
protected:
    void SetUp() override
    {
        Individual::SetUp();
        for (const char *conta : {"1.1.1", "4.1.1"})
            exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) values (5, :p0, 5, 'CONTA', gen_id(GEN_C_PLANO, 1))"),
                 {QString::fromLatin1(conta)});
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, N_LANCE, VR_DEBITO, VR_CREDITO, ID_PLANO, LOTE) "
                            "values (gen_id(GEN_C_LANCA, 1), 5, '2024-01-10', '1.1.1', 120, 10, 0, "
                            "(select ID_PLANO from C_PLANO where COD_EMP = 5 and N_CONTA = '1.1.1'), '001')"));
    }
};

TEST_F(DiarioDos, LancamentosNumeradosDepoisDosDoAnoComSaldos)
{
    const QString arquivo = arquivoDe(
        QStringLiteral("DIARIO.TXT"),
        {lancamento(QStringLiteral("1.1.1"), QString(), QStringLiteral("15/03/2024"), QStringLiteral("150,00")),
         lancamento(QStringLiteral("1.1.1"), QString(), QStringLiteral("16/03/2024"), QStringLiteral("1.234,56")),
         lancamento(QStringLiteral("1.1.1"), QStringLiteral("4.1.1"), QStringLiteral("16/03/2024"), QStringLiteral("150,00")),
         lancamento(QStringLiteral("9.9.9"), QString(), QStringLiteral("16/03/2024"), QStringLiteral("1,00")),
         lancamento(QStringLiteral("1.1.1"), QString(), QStringLiteral("20/03/2024"), QStringLiteral("2,00"), QStringLiteral("COM * NO MEIO *  ")),
         QStringLiteral("*"), lancamento(QStringLiteral("1.1.1"), QString(), QStringLiteral("20/03/2024"), QStringLiteral("9,00"))});
    kx::test::ScriptedDialogs d;
    d.answer(Button::Ok).answer(Button::Ok);
    LancamentosDos l(*dm);
    EXPECT_EQ(l.importa(arquivo), 3);
    // The thousands point and the account outside the chart: the row message.
    ASSERT_EQ(textos(d).size(), 2);
    EXPECT_TRUE(textos(d).at(0).startsWith(QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha1.1.1")));
    EXPECT_TRUE(textos(d).at(1).startsWith(QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha9.9.9")));
    EXPECT_EQ(linhas(QStringLiteral("select l.N_LANCE, l.N_CONTA, l.VR_DEBITO, l.VR_CREDITO, l.LOTE, p.N_CONTA, l.COD_USUARIO "
                                    "from C_LANCAMENTOS l join C_PLANO p on p.ID_PLANO = l.ID_PLANO "
                                    "where l.COD_EMP = 5 and l.N_LANCE > 120 order by l.N_LANCE")),
              (QStringList{QStringLiteral("121|1.1.1|150|0||1.1.1|3"), QStringLiteral("122|4.1.1|0|150||4.1.1|3"),
                           QStringLiteral("123|1.1.1|2|0||1.1.1|3")}));
    // March's balances hold the loaded entries.
    EXPECT_EQ(linhas(QStringLiteral("select p.N_CONTA, a.V_DEB_03, a.V_CRE_03 from C_PLANOAUX a join C_PLANO p on p.ID_PLANO = a.ID_PLANO "
                                    "where a.COD_EMP = 5 and a.ANO = 2024 order by p.N_CONTA")),
              (QStringList{QStringLiteral("1.1.1|152|0"), QStringLiteral("4.1.1|0|150")}));
}

TEST_F(DiarioDos, PrimeiraLinhaDeFimNadaImporta)
{
    kx::test::ScriptedDialogs d;
    LancamentosDos l(*dm);
    EXPECT_EQ(l.importa(arquivoDe(QStringLiteral("DIARIO.TXT"),
                                  {QStringLiteral("   *"), lancamento(QStringLiteral("1.1.1"), QString(), QStringLiteral("15/03/2024"), QStringLiteral("1,00"))})),
              0);
    EXPECT_TRUE(textos(d).isEmpty());
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from C_LANCAMENTOS")), QStringList{QStringLiteral("1")});
}

} // namespace dos_lancamentos_test
