#include "recibo_fixture.h"

#include "common/NumberFormat.h"

using kx::Money;
using kx::office::CalculoRecibo;
using kx::office::PaginaRecibo;
using kx::office::PeriodoRecibo;
using kx::office::Recibo;
using kx::ui::Button;

namespace {

const QString Pis = QStringLiteral("120.12345.67-8"); // registration 45678

} // namespace

TEST(PeriodoReciboTest, MonthDaysAndTheProposedCompetence)
{
    const struct
    {
        const char *cp;
        QDate inicio, fim, fimSeguinte;
        const char *inicioSql, *fimSql;
    } casos[] = {
        {"03/2024", {2024, 3, 1}, {2024, 3, 31}, {2024, 4, 30}, "03/01/2024", "03/31/2024"},
        {"12/2024", {2024, 12, 1}, {2024, 12, 31}, {2025, 1, 31}, "12/01/2024", "12/31/2024"},
        {"02/2024", {2024, 2, 1}, {2024, 2, 29}, {2024, 3, 31}, "02/01/2024", "02/29/2024"},
        {"02/2023", {2023, 2, 1}, {2023, 2, 28}, {2023, 3, 31}, "02/01/2023", "02/28/2023"},
        {"01/2023", {2023, 1, 1}, {2023, 1, 31}, {2023, 2, 28}, "01/01/2023", "01/31/2023"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cp);
        const auto p = PeriodoRecibo::de(QLatin1String(c.cp));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->inicio, c.inicio);
        EXPECT_EQ(p->fim, c.fim);
        EXPECT_EQ(p->fimSeguinte, c.fimSeguinte);
        EXPECT_EQ(p->inicioSql, QLatin1String(c.inicioSql));
        EXPECT_EQ(p->fimSql, QLatin1String(c.fimSql));
    }
    for (const char *errado : {"13/2024", "  /    ", "00/2024", "ab/2024"})
        EXPECT_FALSE(PeriodoRecibo::de(QLatin1String(errado))) << errado;

    EXPECT_EQ(PeriodoRecibo::competenciaProposta({2024, 3, 12}), QStringLiteral("02/2024"));
    EXPECT_EQ(PeriodoRecibo::competenciaProposta({2024, 3, 13}), QStringLiteral("03/2024"));
    EXPECT_EQ(PeriodoRecibo::competenciaProposta({2024, 1, 5}), QStringLiteral("12/2023"));
}

// The figures of the law in 2024: INSS ceiling 7.786,02 (11 % of it
// 856,46); IRRF brackets from 02/2024 (exempt up to 2.259,20; 15 % less
// 381,44 up to 3.751,05; 22,5 % less 662,77 up to 4.664,68; 27,5 % less
// 896,00 above); 189,59 a dependant; simplified discount 564,80.
TEST_F(ReciboTest, WithholdingsOfTheReceiptsOf2024)
{
    const struct
    {
        const char *caso;
        PaginaRecibo pagina;
        double valor;
        bool frete;
        const char *dependentes;
        double baseInss, retencao, terceiros, baseIrrf, irrf;
        const char *linhaIrrf;
    } casos[] = {
        {"fee 1.000,00: 11 %, exempt", PaginaRecibo::Honorario, 1000, false, "", 1000, 110, 0, 890, 0, ""},
        // 9.143,54 x 27,5 % - 896,00 = 1.618,47; simplified (9.435,20) gives 1.698,68
        {"fee 10.000,00: held to the ceiling", PaginaRecibo::Honorario, 10000, false, "", 10000, 856.46, 0, 9143.54,
         1618.47, "IR na Fonte 27,5%"},
        // 5.000,00 - 550,00 - 2 x 189,59 = 4.070,82 x 22,5 % - 662,77 = 253,16
        {"service with two dependants", PaginaRecibo::RpaFrete, 5000, false, "2", 5000, 550, 0, 4070.82, 253.16,
         "IR na Fonte 22,5%"},
        // a fifth of the freight, a tenth taxed: 100,00 - 22,00 = 78,00
        {"freight 1.000,00", PaginaRecibo::RpaFrete, 1000, true, "", 200, 22, 5, 78, 0, ""},
        // 4.000,00 - 856,46 = 3.143,54 x 15 % - 381,44 = 90,09
        {"freight 40.000,00", PaginaRecibo::RpaFrete, 40000, true, "", 8000, 856.46, 200, 3143.54, 90.09,
         "IR na Fonte 15%"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        CalculoRecibo calculo(*dm);
        Recibo r = recibo(c.pagina, c.valor, QStringLiteral("PEDRO AUTONOMO"), Pis, c.frete);
        r.descontaInss = true;
        r.dependentes = QLatin1String(c.dependentes);
        dialogos.answer(Button::No); // not put on the payroll
        if (c.frete)
            dialogos.answer(Button::No);
        ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
        const auto &ret = calculo.retencoes();
        EXPECT_DOUBLE_EQ(reais(ret.baseInss), c.baseInss);
        EXPECT_DOUBLE_EQ(reais(ret.retencao), c.retencao);
        EXPECT_DOUBLE_EQ(reais(ret.terceiros), c.terceiros);
        EXPECT_DOUBLE_EQ(reais(ret.baseIrrf), c.baseIrrf);
        EXPECT_DOUBLE_EQ(reais(ret.irrf), c.irrf);
        EXPECT_EQ(r.descontos[0].descricao, QStringLiteral("INSS RETENCAO 11%"));
        EXPECT_DOUBLE_EQ(reais(r.descontos[0].valor), c.retencao);
        int n = 1;
        if (c.frete) {
            EXPECT_EQ(r.descontos[1].descricao, QStringLiteral("INSS TERCEIROS 2,5%"));
            EXPECT_DOUBLE_EQ(reais(r.descontos[1].valor), c.terceiros);
            n = 2;
        }
        if (c.irrf > 0) {
            EXPECT_EQ(r.descontos[n].descricao, QLatin1String(c.linhaIrrf));
            EXPECT_DOUBLE_EQ(reais(r.descontos[n].valor), c.irrf);
        } else {
            EXPECT_TRUE(r.descontos[n].descricao.isEmpty()) << "no line in the exempt bracket";
        }
        const double descontos = c.retencao + c.terceiros + c.irrf;
        EXPECT_DOUBLE_EQ(reais(r.totalRendimentos), c.valor);
        EXPECT_DOUBLE_EQ(reais(r.totalDescontos), descontos);
        EXPECT_DOUBLE_EQ(reais(r.liquido), RoundHalfEven(c.valor - descontos));
        EXPECT_FALSE(r.extenso.isEmpty());
        EXPECT_FALSE(r.extenso.startsWith(QLatin1Char(' ')));
        if (c.frete) {
            EXPECT_EQ(r.descontos[3].descricao, QStringLiteral("ADIANTAMENTO "));
            EXPECT_EQ(r.adiantamento, 3);
            EXPECT_EQ(r.titulo, QStringLiteral("Recibo/Ordem de Pagamento"));
        }
    }
    // Nothing was posted: every answer was No.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_PROVENTOS")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_FOLHA")).toInt(), 1);
}

TEST_F(ReciboTest, TheRetentionStopsAtTheCeilingLessWhatTheMonthAlreadyWithheld)
{
    pessoa("45678", "PEDRO AUTONOMO", "120.12345.67-8", 701);
    linha("45678", "501", 500.00);
    CalculoRecibo calculo(*dm);
    Recibo r = recibo(PaginaRecibo::RpaFrete, 10000, QStringLiteral("PEDRO AUTONOMO"), Pis);
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    EXPECT_DOUBLE_EQ(reais(calculo.retencoes().retencao), 356.46); // 856,46 - 500,00
    // 10.000,00 - 356,46 - 500,00 = 9.143,54
    EXPECT_DOUBLE_EQ(reais(calculo.retencoes().baseIrrf), 9143.54);
    EXPECT_EQ(linhas(QStringLiteral("45678")),
              (QStringList{"110 10000.00 |", "501 356.46 |11%", "501 500.00 |", "550 1618.47 |27,5%"}));

    // 2025: the ceiling is 8.157,41 and 11 % of it 897,32.
    exec(QStringLiteral("delete from P_PROVENTOS"));
    for (int m = 1; m <= 12; ++m)
        exec(QStringLiteral("insert into O_IM (ANO, MES, SM) values (2025, :p0, 1518)"), {m});
    calculo.novoRecibo();
    r = recibo(PaginaRecibo::RpaFrete, 10000, QStringLiteral("PEDRO AUTONOMO"), Pis);
    r.cp = QStringLiteral("03/2025");
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2025")), Company));
    EXPECT_DOUBLE_EQ(reais(calculo.retencoes().retencao), 897.32);
}

TEST_F(ReciboTest, AFeeIsPostedOnTheAccountantsNewRegisterAndACalculationAgainReplacesOnlyItsOwnLines)
{
    CalculoRecibo calculo(*dm);
    Recibo r = recibo(PaginaRecibo::Honorario, 1000, QStringLiteral("Antonio Contador"), Pis);
    dialogos.answer(Button::Yes);
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown().at(0).text,
              QStringLiteral("O Contador ANTONIO CONTADOR não está na Folha de Pagamento, deseja anexar ? "));
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select * from P_FOLHA where COD_EMP = :e and MAT = '45678'"));
    q.setParam(QStringLiteral("e"), Company);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asString(QStringLiteral("EMPREGADO")), QStringLiteral("Antonio Contador"));
    EXPECT_EQ(q.asInteger(QStringLiteral("CAT")), 701);
    EXPECT_EQ(q.asString(QStringLiteral("CARGO")), QStringLiteral("CONTADOR"));
    EXPECT_EQ(q.asString(QStringLiteral("CBO")), QStringLiteral("2522-10"));
    EXPECT_EQ(q.asString(QStringLiteral("PIS")).trimmed(), Pis);
    EXPECT_EQ(q.asDate(QStringLiteral("ADMISSAO")), QDate(2024, 3, 1));
    q.close();
    EXPECT_EQ(linhas(QStringLiteral("45678")), (QStringList{"110 1000.00 |", "501 110.00 |11%"}));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_MOVIMENTACAO where MAT = '45678' and CODCH = '110' "
                                    "and QTD = 1000 and FIXO = 'S'")).toInt(), 1);

    // The same receipt again, with another amount: its lines are replaced.
    r.rendimentos[0] = Money::of(2000);
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    EXPECT_EQ(linhas(QStringLiteral("45678")), (QStringList{"110 2000.00 |", "501 220.00 |11%"}));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_MOVIMENTACAO where MAT = '45678'")).toInt(), 1);
    EXPECT_TRUE(logBytes().contains("110-110/MATR: 45678/EMP: 7 no dia"));

    // Another receipt of the month adds to them, and the month's tax is on
    // both: 3.000,00 less the simplified 564,80 = 2.435,20 x 7,5 % - 169,44
    // = 13,20 (the deductions, 330,00, give 30,81).
    calculo.novoRecibo();
    Recibo outro = recibo(PaginaRecibo::Honorario, 1000, QStringLiteral("Antonio Contador"), Pis);
    ASSERT_TRUE(calculo.calcula(outro, mes(QStringLiteral("03/2024")), Company));
    EXPECT_EQ(linhas(QStringLiteral("45678")), (QStringList{"110 1000.00 |", "110 2000.00 |", "501 110.00 |11%",
                                                            "501 220.00 |11%", "550 13.20 |7,5%"}));
    onlyCommitted();
    EXPECT_EQ(linhas(QStringLiteral("45678")).size(), 5) << "committed";
}

TEST_F(ReciboTest, FreightsOfAPersonAreNumberedWithinTheYearAndAddUp)
{
    CalculoRecibo calculo(*dm);
    Recibo r = recibo(PaginaRecibo::RpaFrete, 1000, QStringLiteral("CARLOS CAMINHAO"), Pis, true);
    dialogos.answer(Button::Yes).answer(Button::Yes);
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    EXPECT_EQ(dialogos.shown().at(1).text,
              QStringLiteral("O Autonomo CARLOS CAMINHAO possui frete, deseja anexar na folha ? "));
    EXPECT_EQ(r.numero, QStringLiteral("00001"));
    EXPECT_EQ(scalar(QStringLiteral("select CAT from P_FOLHA where MAT = '45678'")).toInt(), 712);
    EXPECT_EQ(linhas(QStringLiteral("45678")),
              (QStringList{"113 1000.00 |00001", "501 22.00 |11%", "501 5.00 Terc.|2.5%"}));

    // The second freight of the month: the retention up to the ceiling's
    // 856,46 less the 22,00 withheld; the tax on a tenth of both freights
    // less both retentions: 4.100,00 - 834,46 - 22,00 = 3.243,54 x 15 % -
    // 381,44 = 105,09 (simplified: 3.535,20 gives 148,84).
    calculo.novoRecibo();
    Recibo segundo = recibo(PaginaRecibo::RpaFrete, 40000, QStringLiteral("CARLOS CAMINHAO"), Pis, true);
    dialogos.answer(Button::Yes);
    ASSERT_TRUE(calculo.calcula(segundo, mes(QStringLiteral("03/2024")), Company));
    EXPECT_EQ(segundo.numero, QStringLiteral("00002"));
    EXPECT_DOUBLE_EQ(reais(calculo.retencoes().retencao), 834.46); // 856,46 - 22,00
    EXPECT_DOUBLE_EQ(reais(calculo.retencoes().baseIrrf), 3243.54);
    EXPECT_DOUBLE_EQ(reais(calculo.retencoes().irrf), 105.09);

    // Declining the freight question posts nothing, registered or not.
    calculo.novoRecibo();
    Recibo terceiro = recibo(PaginaRecibo::RpaFrete, 500, QStringLiteral("CARLOS CAMINHAO"), Pis, true);
    dialogos.answer(Button::No);
    ASSERT_TRUE(calculo.calcula(terceiro, mes(QStringLiteral("03/2024")), Company));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_PROVENTOS where CODCH = '113'")).toInt(), 2);
}

TEST_F(ReciboTest, ThePersonIsFoundByRegistrationAndPisOrByTheExactName)
{
    pessoa("00501", "MARIA JOSEFA", "999.88888.77-6", 701);
    linha("00501", "001", 1000.00);
    linha(Employee.toLatin1().constData(), "001", 2500.00);

    // "JOSE" is not MARIA JOSEFA: asked, and No leaves her alone.
    CalculoRecibo calculo(*dm);
    Recibo r = recibo(PaginaRecibo::RpaFrete, 1000, QStringLiteral("JOSE"), QStringLiteral("555.44444.33-2"));
    dialogos.answer(Button::No);
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    EXPECT_EQ(dialogos.shown().last().text,
              QStringLiteral("O Autonomo JOSE não está na Folha de Pagamento, deseja anexar ? "));
    EXPECT_EQ(linhas(QStringLiteral("00501")), QStringList{"001 1000.00 |"});

    // A blank name is refused.
    r = recibo(PaginaRecibo::RpaFrete, 1000, QStringLiteral("  "), QStringLiteral("555.44444.33-2"));
    dialogos.answer(Button::Ok);
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    EXPECT_EQ(dialogos.shown().last().kind, kx::ui::ScriptedDialogService::Kind::Message);
    EXPECT_TRUE(dialogos.shown().last().text.contains(QStringLiteral("PIS/NIT")));
    // So is a blank PIS/NIT.
    r = recibo(PaginaRecibo::RpaFrete, 1000, QStringLiteral("MARIA JOSEFA"), QString());
    const int antes = dialogos.shown().size();
    dialogos.answer(Button::Ok);
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    ASSERT_EQ(dialogos.shown().size(), antes + 1);
    EXPECT_EQ(dialogos.shown().last().kind, kx::ui::ScriptedDialogService::Kind::Message);

    // A PIS/NIT ending in 00012 is not the employee 00012 of another one: the
    // new person takes a free registration number.
    const QString pis12 = QStringLiteral("123.45600.01-2");
    r = recibo(PaginaRecibo::RpaFrete, 1000, QStringLiteral("ANA DIARISTA"), pis12);
    dialogos.answer(Button::Yes);
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    EXPECT_EQ(linhas(Employee), QStringList{"001 2500.00 |"});
    EXPECT_EQ(scalar(QStringLiteral("select EMPREGADO from P_FOLHA where MAT = :p0"), {Employee}).toString(),
              QStringLiteral("JOSÉ DA SILVA"));
    const QString nova = scalar(QStringLiteral("select MAT from P_FOLHA where EMPREGADO = 'ANA DIARISTA'")).toString();
    EXPECT_EQ(nova, QStringLiteral("00502"));
    EXPECT_EQ(linhas(nova), (QStringList{"110 1000.00 |", "501 110.00 |11%"}));

    // Found by registration and the same PIS/NIT, whatever the name: no question.
    calculo.novoRecibo();
    pessoa("88776", "PAULO P. PINTOR", "111.22288.77-6", 701);
    r = recibo(PaginaRecibo::RpaFrete, 300, QStringLiteral("PAULO PINTOR"), QStringLiteral("111.22288.77-6"));
    const int perguntas = dialogos.shown().size();
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    EXPECT_EQ(dialogos.shown().size(), perguntas);
    EXPECT_EQ(linhas(QStringLiteral("88776")), (QStringList{"110 300.00 |", "501 33.00 |11%"}));

    // An employee found by the exact name is never posted into.
    calculo.novoRecibo();
    r = recibo(PaginaRecibo::RpaFrete, 700, QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("777.66666.55-4"));
    dialogos.answer(Button::Ok);
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    EXPECT_TRUE(dialogos.shown().last().text.contains(QStringLiteral("é empregado da empresa")));
    EXPECT_EQ(linhas(Employee), QStringList{"001 2500.00 |"});
}

TEST_F(ReciboTest, AFailureInThePostingLeavesNothingOfTheReceipt)
{
    exec(QStringLiteral("create exception KX_FALHA_TESTE 'falha forcada'"));
    exec(QStringLiteral("create trigger KX_FALHA_IRRF for P_PROVENTOS before insert as begin "
                        "if (new.CODCH = '550') then exception KX_FALHA_TESTE; end"));
    CalculoRecibo calculo(*dm);
    Recibo r = recibo(PaginaRecibo::Honorario, 10000, QStringLiteral("ANTONIO CONTADOR"), Pis);
    dialogos.answer(Button::Yes);
    EXPECT_THROW(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company), DbError);
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_FOLHA where MAT = '45678'")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_PROVENTOS")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_MOVIMENTACAO")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_CPR")).toInt(), 0);
    EXPECT_EQ(r.descontos[0].descricao, QStringLiteral("INSS RETENCAO 11%")) << "the lines on the receipt stay";
}

TEST_F(ReciboTest, TheFeeReceivableIsWrittenOnceAMonthAndFallsDueOnTheCollectionDay)
{
    exec(QStringLiteral("insert into X_CAP (ID_CAP, COD_EMP, COD_CONTA, DESCRICAO) values (1, 99999, '1.  .  ', 'ATIVO')"));
    exec(QStringLiteral("insert into X_CAP (ID_CAP, COD_EMP, COD_CONTA, DESCRICAO) values (2, 99999, '1.01.  ', 'RECEITAS')"));
    exec(QStringLiteral("insert into X_CAP (ID_CAP, COD_EMP, COD_CONTA, DESCRICAO) values (3, 99999, '1.01.02', 'HONORARIOS')"));
    exec(QStringLiteral("insert into X_CAP (ID_CAP, COD_EMP, COD_CONTA, DESCRICAO) values (4, 99999, '1.01.05', 'OUTRAS')"));
    CalculoRecibo calculo(*dm);
    Recibo r = recibo(PaginaRecibo::Honorario, 1000, QStringLiteral("ANTONIO CONTADOR"), Pis);
    r.descontaInss = false;
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    ASSERT_TRUE(calculo.receberGravado());
    const int id = *calculo.receberGravado();
    const auto coluna = [&](const char *c) {
        return scalar(QStringLiteral("select %1 from X_CPR where ID_CPR = :p0").arg(QLatin1String(c)), {id});
    };
    EXPECT_EQ(coluna("COD_EMP").toInt(), 99999);
    EXPECT_EQ(coluna("COD_CLIENTE").toInt(), Company);
    EXPECT_EQ(coluna("COD_TIPO_LAN").toString(), QStringLiteral("R"));
    EXPECT_EQ(coluna("EMISSAO").toDateTime().date(), QDate(2024, 3, 31));
    EXPECT_EQ(coluna("VENCIMENTO").toDateTime().date(), QDate(2024, 3, 6)); // no collection day: the 6th
    EXPECT_DOUBLE_EQ(coluna("VALOR").toDouble(), 1000.00);
    EXPECT_EQ(coluna("HISTORICO").toString(), QStringLiteral("VR. REF. DOC. %1").arg(id));
    EXPECT_EQ(coluna("NUM_DOCUMENTO").toString().trimmed(), QString::number(id));
    EXPECT_EQ(coluna("COD_CONTA").toString(), QStringLiteral("1.01.02"));
    EXPECT_EQ(coluna("ID_CAP").toInt(), 1);

    // Again for the month, on the 31st of a 30-day month: the same row.
    exec(QStringLiteral("update O_EMPRESA set DIA_COBRANCA = 31 where COD_EMP = :p0"), {Company});
    r.rendimentos[0] = Money::of(1500);
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    EXPECT_EQ(*calculo.receberGravado(), id);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_CPR")).toInt(), 1);
    EXPECT_DOUBLE_EQ(coluna("VALOR").toDouble(), 1500.00);
    EXPECT_EQ(coluna("VENCIMENTO").toDateTime().date(), QDate(2024, 4, 30));

    // A month without a receivable gets its own; a net of zero none.
    r.cp = QStringLiteral("04/2024");
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("04/2024")), Company));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_CPR")).toInt(), 2);
    EXPECT_EQ(coluna("VENCIMENTO").toDateTime().date(), QDate(2024, 4, 30)) << "March's row untouched";
    r.rendimentos[0] = Money();
    r.cp = QStringLiteral("05/2024");
    ASSERT_TRUE(calculo.calcula(r, mes(QStringLiteral("05/2024")), Company));
    EXPECT_FALSE(calculo.receberGravado());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_CPR")).toInt(), 2);

    EXPECT_EQ(CalculoRecibo::vencimentoHonorario(mes(QStringLiteral("01/2024")), 31), QDate(2024, 2, 29));
    EXPECT_EQ(CalculoRecibo::vencimentoHonorario(mes(QStringLiteral("12/2024")), 10), QDate(2025, 1, 10));
}

TEST_F(ReciboTest, DependantsThatAreNoNumberStopTheCalculation)
{
    CalculoRecibo calculo(*dm);
    Recibo r = recibo(PaginaRecibo::RpaFrete, 1000, QStringLiteral("PEDRO"), Pis);
    r.dependentes = QStringLiteral("dois");
    dialogos.answer(Button::Ok);
    EXPECT_FALSE(calculo.calcula(r, mes(QStringLiteral("03/2024")), Company));
    EXPECT_EQ(dialogos.shown().size(), 1);
    EXPECT_TRUE(r.descontos[0].descricao.isEmpty());
}

TEST_F(ReciboTest, APersonAnotherDeskIsPostingToIsNotPostedToAtTheSameTime)
{
    pessoa("45678", "PEDRO AUTONOMO", "120.12345.67-8", 701);
    auto desk = otherDesk();
    Query trava(desk->database.get(), desk->transaction.get());
    trava.setSql(QStringLiteral("update P_FOLHA set CARGO = 'OUTRA MESA' where MAT = '45678'"));
    trava.exec();

    CalculoRecibo calculo(*dm);
    Recibo r = recibo(PaginaRecibo::RpaFrete, 1000, QStringLiteral("PEDRO AUTONOMO"), Pis);
    try {
        calculo.calcula(r, mes(QStringLiteral("03/2024")), Company);
        ADD_FAILURE() << "posted while the other desk held the person";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLockConflict());
    }
    EXPECT_TRUE(linhas(QStringLiteral("45678")).isEmpty());

    desk->transaction->commit();
    calculo.calcula(r, mes(QStringLiteral("03/2024")), Company);
    EXPECT_EQ(linhas(QStringLiteral("45678")), (QStringList{"110 1000.00 |", "501 110.00 |11%"}));
}
