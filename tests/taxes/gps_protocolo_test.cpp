#include "common/DateRoutines.h"
#include "taxes/RU_GPS.h"
#include "tests/support/LockMeetings.h"
#include "tests/taxes/gps_fixture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <utility>
#include <thread>

using kx::taxes::ProtocoloGps;
using kx::ui::Button;

TEST_F(GpsTest, ServiceCallReadsTotalAndFgtsWithoutAnyDialog)
{
    folha(3, 3000, 258.82);
    linha(Empresa, "00001", "001", 999, 2, 2024); // another month: not in
    ProtocoloGps g(*dm);
    servico(g, QStringLiteral("03/2024"));

    // 3000 x (20 % + 2 % x 1) = 660,00; other entities 3000 x 5,8 % = 174,00
    EXPECT_DOUBLE_EQ(reais(g, "edtSalEmp"), 3000);
    EXPECT_DOUBLE_EQ(reais(g, "edtEmp"), 660);
    EXPECT_DOUBLE_EQ(reais(g, "edtVrInss"), 918.82);
    EXPECT_DOUBLE_EQ(reais(g, "edtOutEnt"), 174);
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 1092.82);
    EXPECT_EQ(g.texto(QStringLiteral("edtCodRec")), QStringLiteral("2100"));
    EXPECT_EQ(g.texto(QStringLiteral("edtFgts")).trimmed(), QStringLiteral("240,00"));
    EXPECT_EQ(g.texto(QStringLiteral("edtVenc")), QStringLiteral("19/04/2024"));
    EXPECT_EQ(g.texto(QStringLiteral("edtQtdEmp")), QStringLiteral("1"));
    EXPECT_EQ(g.valor(QStringLiteral("edtMulta")), 0);
    EXPECT_EQ(g.valor(QStringLiteral("edtJuros")), 0);
    EXPECT_TRUE(dialogos.shown().isEmpty());

    onlyCommitted();
    EXPECT_DOUBLE_EQ(acm("GRPS", QDate(2024, 3, 31)).toDouble(), 918.82);
    EXPECT_DOUBLE_EQ(acm("GPSA", QDate(2024, 3, 31)).toDouble(), 918.82);
    EXPECT_DOUBLE_EQ(acm("GPS_COMP", QDate(2024, 3, 31)).toDouble(), 0);
}

TEST_F(GpsTest, FormDrivenAsAServiceShowsNothing)
{
    folha(3, 3000, 258.82);
    {
        TRF_GPS f;
        EXPECT_EQ(RF_GPS, &f);
        f.setTag(Empresa);
        f.protocolo.cp = QStringLiteral("03/2024");
        f.show();
        f.protocolo.cp = QStringLiteral("03/2024");
        f.Pesquisa();
        f.btnCalcularClick();
        EXPECT_TRUE(f.protocolo.edtFgtsVisivel);
        EXPECT_EQ(f.protocolo.Rd_calemp, 0); // real profit: the employer's part is computed
        EXPECT_DOUBLE_EQ(reais(f.protocolo, "edtTotal"), 1092.82);
        EXPECT_EQ(f.protocolo.texto(QStringLiteral("edtFgts")).trimmed(), QStringLiteral("240,00"));
    }
    EXPECT_EQ(RF_GPS, nullptr);
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(GpsTest, WorkersOutsideTheMonthOrInactiveNeverCount)
{
    folha(3, 3000, 258.82);
    empregado(Empresa, "00002", 101, QDate(2024, 4, 1));                       // admitted after
    empregado(Empresa, "00003", 101, QDate(2020, 1, 1), QDate(2024, 2, 28));   // dismissed before
    empregado(Empresa, "00004", 101, QDate(2020, 1, 1), QDate(2024, 3, 10));   // dismissed in the month: counts
    empregado(Empresa, "00005", 101, QDate(2020, 1, 1), {}, "N");              // inactive
    empregado(Empresa, "00006", 722, QDate(2020, 1, 1));                       // director: self-employed base
    for (const char *mat : {"00002", "00003", "00004", "00005", "00006"})
        linha(Empresa, mat, "001", 1000, 3, 2024);
    ProtocoloGps g(*dm);
    servico(g, QStringLiteral("03/2024"));
    EXPECT_DOUBLE_EQ(reais(g, "edtSalEmp"), 4000);
    EXPECT_DOUBLE_EQ(reais(g, "edtSalAut"), 1000);
    EXPECT_EQ(g.texto(QStringLiteral("edtQtdEmp")), QStringLiteral("3"));
}

TEST_F(GpsTest, DecemberServiceCountsEveryLineInteractiveSplitsThe13th)
{
    linha(Empresa, "00001", "001", 1000, 12, 2024, "N");
    linha(Empresa, "00001", "001", 2000, 12, 2024, "D");
    {
        ProtocoloGps g(*dm);
        servico(g, QStringLiteral("12/2024"));
        EXPECT_DOUBLE_EQ(reais(g, "edtSalEmp"), 3000);
        EXPECT_EQ(g.texto(QStringLiteral("edtVenc")), QStringLiteral("20/01/2025"));
    }
    struct Caso
    {
        int tipo;
        double base;
        const char *venc;
    } casos[] = {{kx::taxes::DecimoTerceiro, 2000, "20/12/2024"}, {kx::taxes::Normal, 1000, "20/01/2025"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        ProtocoloGps g(*dm);
        g.RadioGroup2 = c.tipo;
        interativo(g, QStringLiteral("12/2024"));
        EXPECT_DOUBLE_EQ(reais(g, "edtSalEmp"), c.base);
        EXPECT_EQ(g.texto(QStringLiteral("edtVenc")), QLatin1String(c.venc));
    }
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(GpsTest, TotalEqualToTheMinimumIsOfferedToCarryOneCentMoreIsPaid)
{
    linha(Empresa, "00001", "501", 10, 3, 2024);
    {
        dialogos.answer(Button::Yes).answer(Button::No);
        ProtocoloGps g(*dm);
        interativo(g, QStringLiteral("03/2024"), 1);
        ASSERT_EQ(dialogos.shown().size(), 2);
        EXPECT_EQ(dialogos.shown()[0].text, QStringLiteral("Acumulado: 10,00 <= Limite: 10,00\n\nQuer acumular o valor: "
                                                           "10,00 do mês: 03/2024 p/ recolhimento futuro"));
        EXPECT_EQ(dialogos.shown()[1].text, QStringLiteral("Deseja imprimir mesmo com valor menor que o permitido ?"));
        onlyCommitted();
        EXPECT_DOUBLE_EQ(acm("GPSA", QDate(2024, 3, 31)).toDouble(), 10);
        EXPECT_EQ(acm("GPSA1", QDate(2024, 3, 31)).toString(), QStringLiteral("*"));
    }
    // In service use nothing is offered and nothing is marked.
    exec(QStringLiteral("update O_ACM_MES set GPSA1 = null"));
    {
        ProtocoloGps g(*dm);
        servico(g, QStringLiteral("03/2024"));
        EXPECT_EQ(dialogos.shown().size(), 2);
        EXPECT_TRUE(acm("GPSA1", QDate(2024, 3, 31)).isNull());
    }
    linha(Empresa, "00001", "501", 0.01, 3, 2024);
    {
        ProtocoloGps g(*dm);
        interativo(g, QStringLiteral("03/2024"), 1);
        EXPECT_EQ(dialogos.shown().size(), 2);
        EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 10.01);
    }
}

TEST_F(GpsTest, PayingClearsOnlyTheCarriedMonthsAdded)
{
    acumulado(Empresa, QDate(2024, 1, 31), 50, "*");
    acumulado(Empresa, QDate(2024, 2, 29), 40, "*");
    folha(2, 1000, 75);
    folha(3, 3000, 258.82);
    dialogos.answer(Button::Yes).answer(Button::No);
    ProtocoloGps g(*dm);
    interativo(g, QStringLiteral("03/2024"));
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown()[0].text,
              QStringLiteral("GPS MÊS 03/2024\n\nQuer acrescentar o acumulado do mês 02/2024 no valor de 40,00 ?\n"));
    EXPECT_TRUE(dialogos.shown()[1].text.contains(QStringLiteral("01/2024 no valor de 50,00")));

    // February's lines are in: 4000 x 22 % + 333,82 and 4000 x 5,8 %.
    EXPECT_DOUBLE_EQ(reais(g, "edtSalEmp"), 4000);
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 1445.82);
    EXPECT_EQ(g.texto(QStringLiteral("edtObs")), QStringLiteral("ACM  02"));
    onlyCommitted();
    EXPECT_EQ(acm("GPSA1", QDate(2024, 1, 31)).toString(), QStringLiteral("*")); // declined: still to pay
    EXPECT_EQ(acm("GPSA1", QDate(2024, 2, 29)).toString(), QStringLiteral(" "));
    EXPECT_NE(acm("GPSA1", QDate(2024, 3, 31)).toString(), QStringLiteral("*"));
}

TEST_F(GpsTest, LatePaymentFineAndSelicInterest)
{
    folha(1, 3000, 258.82); // total 1092,82, due 20/02/2024; today 05/03/2024
    exec(QStringLiteral("update O_IM set SELIC = 0.83 where ANO = 2024 and MES = 3"));
    exec(QStringLiteral("update O_IM set SELIC = 0.89 where ANO = 2024 and MES = 4"));
    struct Caso
    {
        const char *pagamento;
        const char *jurosOferecidos;
        double multa, juros, total;
        const char *pmulta;
    } casos[] = {
        // 10 days: 3,3 %; the next month: 1 %
        {"01/03/2024", "1", 36.06, 10.93, 1139.81, "3,3"},
        // capped at 20 %; SELIC of March and April + 1
        {"20/05/2024", "2,72", 218.56, 29.72, 1341.10, "20"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pagamento);
        dialogos.input(QLatin1String(c.pagamento)).input(QLatin1String(c.jurosOferecidos));
        const int antes = dialogos.shown().size();
        ProtocoloGps g(*dm);
        interativo(g, QStringLiteral("01/2024"));
        ASSERT_EQ(dialogos.shown().size(), antes + 2);
        EXPECT_EQ(dialogos.shown()[antes].caption, QStringLiteral("Confirme"));
        EXPECT_EQ(dialogos.shown()[antes].value, QStringLiteral("05/03/2024"));
        EXPECT_EQ(dialogos.shown()[antes + 1].value, QLatin1String(c.jurosOferecidos));
        EXPECT_EQ(dialogos.shown()[antes + 1].text, QStringLiteral("Confirme o percentual de juros, taxa selic(%) : "));
        EXPECT_DOUBLE_EQ(reais(g, "edtMulta"), c.multa);
        EXPECT_DOUBLE_EQ(reais(g, "edtJuros"), c.juros);
        EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), c.total);
        EXPECT_EQ(g.texto(QStringLiteral("edtPmulta")), QLatin1String(c.pmulta));
    }
}

TEST_F(GpsTest, LatePaymentWithoutTheSelicOfAMonthIsRefused)
{
    folha(1, 3000, 258.82);
    acumulado(Empresa, QDate(2023, 12, 31), 5, "*");
    exec(QStringLiteral("update O_IM set SELIC = 0.83 where ANO = 2024 and MES = 3"));
    dialogos.answer(Button::Yes).input(QStringLiteral("20/05/2024")).answer(Button::Ok);
    ProtocoloGps g(*dm);
    interativo(g, QStringLiteral("01/2024"));
    ASSERT_EQ(dialogos.shown().size(), 3);
    EXPECT_TRUE(dialogos.shown()[2].text.contains(QStringLiteral("04/2024")));
    EXPECT_EQ(g.valor(QStringLiteral("edtTotal")), 0);
    EXPECT_EQ(g.valor(QStringLiteral("edtJuros")), 0);
    onlyCommitted();
    EXPECT_EQ(acm("GPSA1", QDate(2023, 12, 31)).toString(), QStringLiteral("*")); // nothing paid
}

TEST_F(GpsTest, FamilyAllowanceAndMaternityMeetTheirMonthsRow)
{
    acumulado(Empresa, QDate(2024, 2, 29), 0, " ");
    folha(3, 3000, 258.82);
    linha(Empresa, "00001", "030", 62.04, 3, 2024);
    linha(Empresa, "00001", "040", 1000, 3, 2024);
    linha(Empresa, "00001", "030", 30, 2, 2024);
    ProtocoloGps g(*dm);
    servico(g, QStringLiteral("03/2024"));
    EXPECT_DOUBLE_EQ(reais(g, "edtDed"), 1062.04);
    EXPECT_DOUBLE_EQ(reais(g, "edtVrInss"), 918.82 - 1062.04);
    onlyCommitted();
    EXPECT_DOUBLE_EQ(acm("SALMAT", QDate(2024, 3, 31)).toDouble(), 1062.04);
    EXPECT_DOUBLE_EQ(acm("SALMAT", QDate(2024, 2, 29)).toDouble(), 30);
}

TEST_F(GpsTest, RetentionAboveTheInssBecomesCompensation)
{
    folha(3, 3000, 258.82);
    const auto servicoPrestado = [&](const QVariant &tomPre, double rti) {
        exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, NOTA, DATA, TOM_PRE, VALOR_RTI) "
                            "values (gen_id(GEN_O_SERVICO, 1), :p0, 1, :p1, :p2, :p3)"),
             {Empresa, QDateTime(QDate(2024, 3, 31), QTime(16, 0)), tomPre, rti});
    };
    servicoPrestado(QVariant(), 1500);
    servicoPrestado(QStringLiteral("P"), 100);
    servicoPrestado(QStringLiteral("T"), 999); // taken, not provided
    ProtocoloGps g(*dm);
    servico(g, QStringLiteral("03/2024"));
    EXPECT_DOUBLE_EQ(reais(g, "edtVrRetInss"), 1600);
    EXPECT_DOUBLE_EQ(reais(g, "edtVrInssRet"), 0);
    EXPECT_DOUBLE_EQ(reais(g, "edtVrCompRest"), 681.18); // 1600 - 918,82
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 174);         // other entities only
}

TEST_F(GpsTest, BalanceOfTheMonthBeforeIsDeducted)
{
    acumulado(Empresa, QDate(2024, 2, 29), 0, " ", 300);
    folha(3, 3000, 258.82);
    ProtocoloGps g(*dm);
    servico(g, QStringLiteral("03/2024"));
    EXPECT_DOUBLE_EQ(reais(g, "edtVrCompRest"), 300);
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 792.82); // 918,82 + 174 - 300
    onlyCommitted();
    EXPECT_DOUBLE_EQ(acm("GPS_COMP", QDate(2024, 3, 31)).toDouble(), 0);
}

TEST_F(GpsTest, MonthComputationBeforeAnyCompanyCalculationWritesOnlyItsOwnRow)
{
    acumulado(Company, QDate(2024, 2, 29), 77, "*");
    kx::data::reabre(dm->OS_Acm, {QStringLiteral("select * from O_ACM_MES where COD_EMP = :e"),
                                  {{QStringLiteral("e"), Company}}});
    ASSERT_TRUE(dm->OS_Acm->hasCurrentRow());
    folha(3, 3000, 258.82);
    ProtocoloGps g(*dm);
    g.Tag = Empresa;
    g.cp = QStringLiteral("03/2024");
    g.FormShow();
    g.Pesquisa();
    g.MesCalculo = QStringLiteral("03/2024");
    g.Calculad();
    onlyCommitted();
    EXPECT_DOUBLE_EQ(acm("GPSA", QDate(2024, 2, 29), Company).toDouble(), 77);
    EXPECT_EQ(acm("GPSA1", QDate(2024, 2, 29), Company).toString(), QStringLiteral("*"));
    EXPECT_DOUBLE_EQ(acm("GPSA", QDate(2024, 3, 31)).toDouble(), 918.82);
}

TEST_F(GpsTest, NoCompanyChosenIsRefused)
{
    dialogos.answer(Button::Ok);
    ProtocoloGps g(*dm);
    g.FormShow();
    g.cp = QStringLiteral("03/2024");
    g.btnCalcularClick();
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].text,
              QStringLiteral("Nenhuma empresa foi escolhida, escolha clicando no GRID(empresas) e depois retorne"));
    EXPECT_EQ(g.foco, QStringLiteral("DBGrid2"));
    EXPECT_FALSE(acm("COD_EMP", QDate(2024, 3, 31)).isValid());
}

TEST_F(GpsTest, TwoDesksCalculatingTheSameMonthShareOneRow)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    folha(3, 3000, 258.82);
    auto outra = deskModule(*server, db.path());

    // The other desk inserts the month's row and commits once this desk has met it.
    Query q(outra->DB_Main, outra->Tran_Main);
    q.setSql(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, GPSA) values (:e, :d, 1)"));
    q.setParam(QStringLiteral("e"), Empresa);
    q.setParam(QStringLiteral("d"), QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
    q.exec();
    kx::test::LockMeetings encontros;
    bool esperou = false;
    std::thread confirma([&] {
        esperou = encontros.waitFor();
        outra->Tran_Main->commitRetaining();
    });
    try {
        ProtocoloGps g(*dm);
        servico(g, QStringLiteral("03/2024"));
        EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 1092.82);
    } catch (const DbError &e) {
        ADD_FAILURE() << e.message().toStdString();
    }
    confirma.join();
    EXPECT_TRUE(esperou) << "esta mesa não encontrou a linha da outra";

    // Then the other desk calculates the same month on its own connection.
    {
        ProtocoloGps g(*outra);
        servico(g, QStringLiteral("03/2024"));
        EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 1092.82);
    }
    EXPECT_EQ(committed(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = 20")).toInt(), 1);
    EXPECT_DOUBLE_EQ(committed(QStringLiteral("select GPSA from O_ACM_MES where COD_EMP = 20")).toDouble(), 918.82);
}

namespace {

// The dialogs of the test, where the first question first lets the other
// desk run its whole calculation (its dialogs answered from the same script).
class AntesDaPergunta : public kx::ui::ScriptedDialogService
{
public:
    AntesDaPergunta(TDM &outra, const std::function<void(ProtocoloGps &)> &calcula)
    {
        setFailureHandler([](const QString &what) { ADD_FAILURE() << what.toStdString(); });
        antes = [this, &outra, calcula] {
            ProtocoloGps g(outra);
            calcula(g);
            totalOutra = g.valor(QStringLiteral("edtTotal")) / 10000.0;
        };
    }

    Button ask(kx::ui::MessageKind kind, const QString &text, kx::ui::Buttons buttons,
               const QString &caption = {}) override
    {
        if (const auto a = std::exchange(antes, {}))
            a();
        return ScriptedDialogService::ask(kind, text, buttons, caption);
    }

    double totalOutra = 0;

private:
    std::function<void()> antes;
};

} // namespace

// Both desks are asked to add February's carried amount; the second to say
// yes is told another desk took it, and its slip pays March alone.
TEST_F(GpsTest, TwoDesksNeverPayTheSameCarriedMonth)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    acumulado(Empresa, QDate(2024, 2, 29), 40, "*");
    folha(2, 1000, 75);
    folha(3, 3000, 258.82);
    auto outra = deskModule(*server, db.path());
    AntesDaPergunta script(*outra, [&](ProtocoloGps &g) { interativo(g, QStringLiteral("03/2024")); });
    script.answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    ProtocoloGps g(*dm);
    interativo(g, QStringLiteral("03/2024"));

    EXPECT_DOUBLE_EQ(script.totalOutra, 1445.82);
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 1092.82);
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[2].text, QStringLiteral("O acumulado do mês 02/2024 já foi acrescentado a uma GPS em "
                                                     "outro terminal e não entra nesta."));
    EXPECT_EQ(committed(QStringLiteral("select GPSA1 from O_ACM_MES where COD_EMP = 20 and DATAA = '2024-02-29'"))
                  .toString(),
              QStringLiteral(" "));
}

// A carried month added to a slip that is not paid (kept for later, or the
// calculation stopped by an error) waits for a later slip again, with the
// amount and balance it had.
TEST_F(GpsTest, ACarriedMonthOfASlipNotPaidWaitsAgainAsItWas)
{
    empregado(Empresa, "00002", 101, QDate(2020, 1, 1));
    const struct
    {
        const char *caso;
        const char *agno; // of the worker whose lines are February's
        QList<Button> respostas;
    } casos[] = {
        {"guardada para depois", "0", {Button::Yes, Button::No, Button::No}},
        {"parada por um erro", "X", {Button::Yes}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        exec(QStringLiteral("delete from O_ACM_MES"));
        exec(QStringLiteral("delete from P_PROVENTOS"));
        exec(QStringLiteral("update P_FOLHA set AGNO = :p0 where MAT = '00002'"), {QLatin1String(c.agno)});
        acumulado(Empresa, QDate(2024, 2, 29), 3, "*", 1.25);
        linha(Empresa, "00002", "501", 3, 2, 2024);
        linha(Empresa, "00001", "501", 2, 3, 2024);
        kx::test::ScriptedDialogs script;
        for (Button b : c.respostas)
            script.answer(b);
        ProtocoloGps g(*dm);
        if (QLatin1String(c.agno) == QLatin1String("X")) {
            EXPECT_THROW(interativo(g, QStringLiteral("03/2024"), 1), EConvertError);
        } else {
            interativo(g, QStringLiteral("03/2024"), 1);
            ASSERT_EQ(script.shown().size(), 3);
            EXPECT_TRUE(script.shown()[1].text.startsWith(QStringLiteral("Acumulado: 5,00 <= Limite: 10,00")));
        }
        EXPECT_EQ(acm("GPSA1", QDate(2024, 2, 29)).toString(), QStringLiteral("*"));
        EXPECT_DOUBLE_EQ(acm("GPSA", QDate(2024, 2, 29)).toDouble(), 3);
        EXPECT_DOUBLE_EQ(acm("GPS_COMP", QDate(2024, 2, 29)).toDouble(), 1.25);
        EXPECT_TRUE(acm("GRPS", QDate(2024, 2, 29)).isNull());
    }
}

class GpsTomadorTest : public GpsTest
{
protected:
    void SetUp() override
    {
        GpsTest::SetUp();
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ) "
                            "values (20, 'T1', 'OBRA CENTRO', '11.111.111/0001-11')"));
    }

    void carregado(const QDate &fim, double gps, const char *marca)
    {
        exec(QStringLiteral("insert into P_TOMADOR_RET (COD_EMP, COD_TOMADOR, DATAT, GPS, GPS1) values (20, 'T1', :p0, :p1, :p2)"),
             {fim, gps, QLatin1String(marca)});
    }

    QVariant ret(const char *coluna, const QDate &fim)
    {
        return scalar(QStringLiteral("select %1 from P_TOMADOR_RET where COD_EMP = 20 and COD_TOMADOR = 'T1' "
                                     "and DATAT = :p0").arg(QLatin1String(coluna)),
                      {fim});
    }

    void calculaTomador(ProtocoloGps &g, bool marcado)
    {
        interativo(g, QStringLiteral("03/2024"), 0, [&] {
            kx::data::reabre(g.QTomProv, {QStringLiteral("select * from P_TOMADOR where COD_EMP = :e"),
                                          {{QStringLiteral("e"), Empresa}}});
            g.ModoTomador = QStringLiteral("I");
            g.tomadorMarcado = marcado;
        });
    }
};

TEST_F(GpsTomadorTest, CarriedMonthsOfTheServiceTakerAndTheirMarks)
{
    carregado(QDate(2024, 1, 31), 7, "*");
    carregado(QDate(2024, 2, 29), 8, "*");
    folha(2, 1000, 75, 2024, QStringLiteral("T1"));
    folha(3, 3000, 258.82, 2024, QStringLiteral("T1"));
    folha(3, 5000, 500); // another service taker's lines: not in
    dialogos.answer(Button::Yes).answer(Button::No);
    ProtocoloGps g(*dm);
    calculaTomador(g, true);
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown()[0].text,
              QStringLiteral("GPS MES 03/2024\nTomador: I\n\n\nQuer acrescentar o acumulado do mês 02/2024 ?"));
    EXPECT_DOUBLE_EQ(reais(g, "edtSalEmp"), 4000);
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 1445.82);
    EXPECT_EQ(g.texto(QStringLiteral("edtObs")), QStringLiteral("ACM  02"));
    EXPECT_EQ(g.GuiaIdentificador, QStringLiteral("11.111.111/0001-11"));
    onlyCommitted();
    EXPECT_EQ(ret("GPS1", QDate(2024, 1, 31)).toString(), QStringLiteral("*"));
    EXPECT_EQ(ret("GPS1", QDate(2024, 2, 29)).toString(), QStringLiteral(" "));
    EXPECT_TRUE(ret("COD_EMP", QDate(2024, 3, 31)).isValid());
    EXPECT_NE(ret("GPS1", QDate(2024, 3, 31)).toString(), QStringLiteral("*"));
}

// The service taker's carried month is taken by one desk's slip only.
TEST_F(GpsTomadorTest, TwoDesksNeverPayTheSameCarriedMonthOfTheServiceTaker)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    carregado(QDate(2024, 2, 29), 8, "*");
    folha(2, 1000, 75, 2024, QStringLiteral("T1"));
    folha(3, 3000, 258.82, 2024, QStringLiteral("T1"));
    auto outra = deskModule(*server, db.path());
    AntesDaPergunta script(*outra, [&](ProtocoloGps &g) { calculaTomador(g, true); });
    script.answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    ProtocoloGps g(*dm);
    calculaTomador(g, true);

    EXPECT_DOUBLE_EQ(script.totalOutra, 1445.82);
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 1092.82);
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[2].kind, kx::ui::ScriptedDialogService::Kind::Message);
    EXPECT_TRUE(script.shown()[2].text.startsWith(QStringLiteral("O acumulado do mês 02/2024 já foi acrescentado")));
    EXPECT_EQ(committed(QStringLiteral("select GPS1 from P_TOMADOR_RET where COD_EMP = 20 and DATAT = '2024-02-29'"))
                  .toString(),
              QStringLiteral(" "));
}

TEST_F(GpsTomadorTest, RetentionCompensationIsKeptForTheServiceTaker)
{
    folha(3, 3000, 258.82, 2024, QStringLiteral("T1"));
    exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, NOTA, DATA, COD_TOMADOR, VALOR_RTI) "
                        "values (gen_id(GEN_O_SERVICO, 1), 20, 1, '2024-03-10', 'T1', 1000)"));
    exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, NOTA, DATA, COD_TOMADOR, VALOR_RTI) "
                        "values (gen_id(GEN_O_SERVICO, 1), 20, 2, '2024-03-10', 'T2', 5000)"));
    ProtocoloGps g(*dm);
    calculaTomador(g, true);
    EXPECT_DOUBLE_EQ(reais(g, "edtVrRetInss"), 1000);
    EXPECT_DOUBLE_EQ(reais(g, "edtVrCompRest"), 81.18);
    onlyCommitted();
    EXPECT_DOUBLE_EQ(ret("BINSS", QDate(2024, 3, 31)).toDouble(), 81.18);
}

TEST_F(GpsTomadorTest, WithoutAMarkedServiceTakerNothingIsComputed)
{
    folha(3, 3000, 258.82, 2024, QStringLiteral("T1"));
    ProtocoloGps g(*dm);
    calculaTomador(g, false);
    for (const QString &nome : ProtocoloGps::nomesMoeda())
        EXPECT_EQ(g.valor(nome), 0) << nome.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_TOMADOR_RET")).toInt(), 0);
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(GpsTest, CompanySearchAndTheListByPaymentCode)
{
    empresa(21, "Y", "515", "2003");
    exec(QStringLiteral("insert into T_CRINSS (COD_RINSS, DESCRICAO) values ('2003', 'SIMPLES')"));
    ProtocoloGps g(*dm);
    g.FormShow();
    EXPECT_EQ(g.foco, QStringLiteral("cp"));
    EXPECT_EQ(g.cp, QStringLiteral("02/2024")); // 22 days before 05/03/2024
    EXPECT_EQ(g.texto(QStringLiteral("edtVenc")), QStringLiteral("20/03/2024"));
    // The list holds the companies of the current payment code.
    ASSERT_TRUE(dm->TS_CRInss->locate(QStringLiteral("COD_RINSS"), QStringLiteral("2003")));
    g.Atualiza_cr();
    EXPECT_EQ(g.QEmp->recordCount(), 1);
    EXPECT_EQ(g.QEmp->value(QStringLiteral("COD_EMP")).toInt(), 21);

    dialogos.answer(Button::Ok);
    g.edtPesEmp = QStringLiteral("D'ÁVILA");
    g.Pesquisa();
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].text, QStringLiteral("Nada foi encontrado para esta condição de pesquisa."));
    EXPECT_TRUE(g.edtPesEmp.isEmpty());

    g.edtPesEmp = QStringLiteral("20");
    g.Pesquisa();
    EXPECT_EQ(g.QEmp->recordCount(), 1);
    EXPECT_EQ(dm->TS_CRInss->value(QStringLiteral("COD_RINSS")).toString().trimmed(), QStringLiteral("2100"));
    EXPECT_EQ(g.ModoTomador, QStringLiteral("T"));
    EXPECT_EQ(g.foco, QStringLiteral("BitBtn1"));
}

TEST_F(GpsTest, LeavingTheEditsRecomputesTheTotal)
{
    ProtocoloGps g(*dm);
    servico(g, QStringLiteral("03/2024")); // no lines: every value 0
    g.setValor(QStringLiteral("edtVrInss"), 10000000);      // 1000,00
    g.setValor(QStringLiteral("edtVrRetInss"), 3000000);    // 300,00
    g.setValor(QStringLiteral("edtComp"), 500000);          // 50,00
    g.setValor(QStringLiteral("edtOutVr1"), 100000);        // 10,00
    g.edtVrInssExit();
    EXPECT_DOUBLE_EQ(reais(g, "edtVrInssRet"), 650);
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 660);
    g.setValor(QStringLiteral("edtMulta"), 130000);         // 13,00
    g.setValor(QStringLiteral("edtOutEnt"), 1740000);       // 174,00
    g.edtMultaExit();
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 847);            // 650 + 10 + 174 + 13
    EXPECT_EQ(g.texto(QStringLiteral("edtCodRec")), QStringLiteral("2100"));
    g.setTexto(QStringLiteral("edtVenc"), QStringLiteral("19/04/2024"));
    g.edtVencExit();
    EXPECT_EQ(g.texto(QStringLiteral("lblVenc")), QStringLiteral("Sexta-feira"));
}

// Whichever value the user leaves, the slip's box 11 is what boxes 6 to 10
// print: the INSS after retention less the amount to compensate, the other
// values, the other entities, the fine and the interest.
TEST_F(GpsTest, AnyValueLeftKeepsTheSlipsBoxesAddingUpToItsTotal)
{
    ProtocoloGps g(*dm);
    servico(g, QStringLiteral("03/2024"));
    quint32 semente = 20240301;
    auto sorteia = [&](int ate) {
        semente = semente * 1103515245u + 12345u;
        return qint64((semente >> 8) % quint32(ate)) * 100; // whole cents, amounts x 10000
    };
    const std::pair<const char *, void (ProtocoloGps::*)()> saidas[] = {
        {"edtOutVr1", &ProtocoloGps::edtOutVr1Exit}, {"edtOutVr2", &ProtocoloGps::edtOutVr2Exit},
        {"edtOutEnt", &ProtocoloGps::edtOutEntExit}, {"edtMulta", &ProtocoloGps::edtMultaExit},
        {"edtJuros", &ProtocoloGps::edtJurosExit},   {"edtVrInss", &ProtocoloGps::edtVrInssExit},
        {"edtVrInssRet", &ProtocoloGps::edtOutVr2Exit}, // the INSS after retention leaves as field 8 does
    };
    for (int i = 0; i < 300; ++i)
        for (const auto &[caixa, saida] : saidas) {
            const qint64 inss = sorteia(500000);
            const qint64 retencao = sorteia(100000);
            const qint64 compensacao = sorteia(100000);
            g.setValor(QStringLiteral("edtVrInss"), inss);
            g.setValor(QStringLiteral("edtComp"), 0);
            g.setValor(QStringLiteral("edtVrRetInss"), retencao);
            // Box 6 never negative: a slip of other entities alone is another rule.
            g.setValor(QStringLiteral("edtVrInssRet"), std::max(inss - retencao, compensacao));
            g.setValor(QStringLiteral("edtVrCompRest"), compensacao);
            for (const char *outro : {"edtOutVr1", "edtOutVr2", "edtOutEnt", "edtMulta", "edtJuros"})
                g.setValor(QLatin1String(outro), sorteia(50000));
            (g.*saida)();
            const kx::taxes::GuiaGps guia = g.guia(kx::taxes::TomadorGuia::Nenhum);
            const auto centavos = [](double v) { return std::llround(v * 100); };
            SCOPED_TRACE(QStringLiteral("%1 INSS %2 ret %3 comp %4").arg(QLatin1String(caixa)).arg(inss).arg(retencao)
                             .arg(compensacao).toStdString());
            ASSERT_EQ(centavos(guia.total), centavos(guia.campo6) + centavos(guia.valor7) + centavos(guia.valor8)
                                                + centavos(guia.valor9) + centavos(guia.campo10));
        }
}

TEST_F(GpsTest, MicroEntrepreneurPaysThreePercentOfTheBases)
{
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'M' where COD_EMP = 20"));
    folha(3, 1000, 80);
    ProtocoloGps g(*dm);
    servico(g, QStringLiteral("03/2024"));
    EXPECT_EQ(g.Rd_calemp, 1);
    EXPECT_DOUBLE_EQ(reais(g, "edtOutEnt"), 0);
    EXPECT_DOUBLE_EQ(reais(g, "edtVrCompRest"), -30);
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 110); // 80 + 3 % of 1000
    EXPECT_DOUBLE_EQ(g.Figuras.TotalGuia, 110);
}

TEST_F(GpsTest, ExposureCodeAddsItsRateToTheEmployerPart)
{
    exec(QStringLiteral("insert into T_OCOR (COD_OCOR, PERC, DESCRICAO) values (4, 6, 'APOSENTADORIA 25 ANOS')"));
    exec(QStringLiteral("update P_FOLHA set AGNO = '4' where COD_EMP = 20"));
    folha(3, 3000, 258.82);
    ProtocoloGps g(*dm);
    servico(g, QStringLiteral("03/2024"));
    EXPECT_DOUBLE_EQ(reais(g, "edtEmp"), 840); // 660 + 3000 x 6 %
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 1272.82);

    exec(QStringLiteral("update P_FOLHA set AGNO = 'X' where COD_EMP = 20"));
    ProtocoloGps h(*dm);
    EXPECT_THROW(servico(h, QStringLiteral("03/2024")), EConvertError);
}
