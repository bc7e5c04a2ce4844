#include "darf_fixture.h"

#include "common/DateRoutines.h"
#include "taxes/AcumuladoDarf.h"
#include "taxes/ProtocoloDarf.h"
#include "tests/support/LockMeetings.h"

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

using kx::taxes::ProtocoloDarf;
using kx::ui::Button;
using Kind = kx::ui::ScriptedDialogService::Kind;

namespace {

// Company 7, presumed profit (commerce row 01: 8 %), IRPJ "2089" and COFINS
// "2172" at 1 % of sales; the minimum of January to April 2024 is 10,00.
class Acumulado : public DarfTest
{
protected:
    void SetUp() override
    {
        DarfTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set CODIRPJM = '01', CODIRPJS = '02' where COD_EMP = :p0"), {Company});
        codigo("2172", "COFINS", 20, "P");
        for (int mes = 1; mes <= 4; ++mes)
            exec(QStringLiteral("insert into O_IM (ANO, MES, LIFED) values (2024, :p0, 10)"), {mes});
        p = std::make_unique<ProtocoloDarf>(*dm);
    }

    void TearDown() override
    {
        p.reset();
        DarfTest::TearDown();
    }

    // Sales of the month with the tax letters given, on the 15th.
    void vendas(int mes, double valor, const char *letras)
    {
        saida(Company, dia(15, mes, 2024), "NF", valor, letras);
    }

    // The company's DARF of the code for cp, as a desk computes it.
    static void calcula(ProtocoloDarf &d, TDM &m, const char *codDarf, const char *cp, int tag = 0)
    {
        d.Tag = tag;
        d.RadioGroup2 = kx::taxes::Nenhum;
        d.edtPesEmp = QString::number(Company);
        d.Pesquisa();
        ASSERT_EQ(codigos(d.IBQuery1), QList<int>{Company});
        ASSERT_TRUE(m.TS_CRDarf->locate(QStringLiteral("COD_DARF"), QLatin1String(codDarf)));
        d.cp = QLatin1String(cp);
        d.Atualiza();
        d.Calcula();
    }
    void calcula(const char *codDarf, const char *cp, int tag = 0) { calcula(*p, *dm, codDarf, cp, tag); }

    void pendente(int mes, const char *coluna, double valor, const char *marca = "*")
    {
        const QString c = QLatin1String(coluna);
        exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, %1, %1%2) values (:p0, :p1, :p2, :p3)")
                 .arg(c, QStringLiteral("1")),
             {Company, QDateTime(QDate(2024, mes, QDate(2024, mes, 1).daysInMonth()), QTime(0, 0)), valor,
              QLatin1String(marca)});
    }

    // Amount and flag of a month's row, as "6.00 *"; "-" without a row.
    QString linha(int mes, const char *coluna)
    {
        const QString c = QLatin1String(coluna);
        const QVariant v = scalar(QStringLiteral("select coalesce(cast(%1 as numeric(15,2)), 0) || ' ' || "
                                                 "coalesce(cast(%1%2 as varchar(1)), 'null') from O_ACM_MES where COD_EMP = :p0 and "
                                                 "DATAA >= :p1 and DATAA < :p2")
                                      .arg(c, QStringLiteral("1")),
                                  {Company, QDateTime(QDate(2024, mes, 1), QTime(0, 0)),
                                   QDateTime(QDate(2024, mes, 1).addMonths(1), QTime(0, 0))});
        return v.isNull() ? QStringLiteral("-") : v.toString();
    }

    int linhasDoMes(int mes)
    {
        return scalar(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = :p0 and DATAA >= :p1 and "
                                     "DATAA < :p2"),
                      {Company, QDateTime(QDate(2024, mes, 1), QTime(0, 0)),
                       QDateTime(QDate(2024, mes, 1).addMonths(1), QTime(0, 0))})
            .toInt();
    }

    double reais(const char *nome) const { return p->valor(QLatin1String(nome)) / 10000.0; }

    QStringList perguntas(int desde = 0) const
    {
        QStringList r;
        for (int i = desde; i < dialogos.shown().size(); ++i)
            r << dialogos.shown()[i].text;
        return r;
    }

    static QString pergunta(const char *cp, const char *valor, const char *mes)
    {
        return QStringLiteral("DARF MES %1\rImposto = 2089-IRPJ\r\r\rQuer acrescentar o acumulado de %2 do mês %3 ?")
            .arg(QLatin1String(cp), QLatin1String(valor), QLatin1String(mes));
    }

    static QString guarda(const char *imposto, const char *acumulado, const char *valor, const char *cp)
    {
        return QStringLiteral("Imposto: %1\r\n\r\nAcumulado: %2 < Limite: 10,00\r\n\r\nQuer acumular o valor: %3 do "
                              "mês: %4 p/ recolhimento futuro")
            .arg(QLatin1String(imposto), QLatin1String(acumulado), QLatin1String(valor), QLatin1String(cp));
    }

    std::unique_ptr<ProtocoloDarf> p;
};

} // namespace

// January's IRPJ of 6,00 is kept; February's 7,00 takes it in, or leaves it
// pending and is kept itself.
TEST_F(Acumulado, AnAmountBelowTheMinimumIsKeptAndAddedToTheNextMonth)
{
    vendas(1, 7500, "I"); // 8 % of 7.500,00 at 1 %: 6,00
    vendas(2, 8750, "I"); // 7,00
    dialogos.answer(Button::Yes);
    calcula("2089", "01/2024");
    // No payment date is asked although January's slip fell due on 01/03.
    EXPECT_EQ(perguntas(), QStringList{guarda("2089-IRPJ", "6,00", "6,00", "01/2024")});
    EXPECT_EQ(linha(1, "IRPJ"), QStringLiteral("6.00 *"));
    EXPECT_DOUBLE_EQ(reais("edtDepo"), 6);
    EXPECT_DOUBLE_EQ(reais("edtTotal"), 6);
    EXPECT_EQ(p->caixa(QStringLiteral("edtPmulta")), QString());
    // The grid shows the month kept.
    ASSERT_TRUE(dm->OS_Acm->isOpen());
    EXPECT_EQ(dm->OS_Acm->recordCount(), 1);

    const struct
    {
        Button adiciona;
        double depo;
        const char *obs;
        const char *janeiro;
        const char *fevereiro;
    } casos[] = {
        {Button::Yes, 13, "ACM  016,00", "6.00  ", "0.00 null"},
        {Button::No, 7, "ACM ", "6.00 *", "7.00 *"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.adiciona == Button::Yes ? "sim" : "não");
        exec(QStringLiteral("update O_ACM_MES set IRPJ1 = '*' where DATAA = '2024-01-31'"));
        exec(QStringLiteral("delete from O_ACM_MES where DATAA = '2024-02-29'"));
        const int antes = int(dialogos.shown().size());
        dialogos.answer(c.adiciona);
        if (c.adiciona == Button::No)
            dialogos.answer(Button::Yes);
        calcula("2089", "02/2024");
        QStringList esperadas{pergunta("02/2024", "6,00", "01/2024")};
        if (c.adiciona == Button::No)
            esperadas << guarda("2089-IRPJ", "7,00", "7,00", "02/2024");
        EXPECT_EQ(perguntas(antes), esperadas);
        EXPECT_DOUBLE_EQ(reais("edtDepo"), c.depo);
        EXPECT_EQ(p->caixa(QStringLiteral("edtObs")), QLatin1String(c.obs));
        EXPECT_EQ(linha(1, "IRPJ"), QLatin1String(c.janeiro));
        EXPECT_EQ(linha(2, "IRPJ"), QLatin1String(c.fevereiro));
        if (c.adiciona == Button::Yes) {
            // Not late on 05/03: the slip's charges are zero.
            EXPECT_EQ(p->caixa(QStringLiteral("edtPmulta")), QStringLiteral("0"));
            EXPECT_EQ(p->caixa(QStringLiteral("edtPjuros")), QStringLiteral("0"));
            EXPECT_DOUBLE_EQ(reais("edtTotal"), 13);
        }
    }
}

// Each tax keeps its own column; an amount the user did not add stays
// pending while the one added, and the month's own, leave.
TEST_F(Acumulado, EachTaxKeepsItsOwnColumnAndADeclinedAmountStaysPending)
{
    vendas(3, 400, "C");   // COFINS of March: 4,00
    vendas(4, 10000, "I"); // IRPJ of April: 8,00
    dialogos.answer(Button::Yes);
    calcula("2172", "03/2024");
    EXPECT_EQ(perguntas(), QStringList{guarda("2172-COFINS", "4,00", "4,00", "03/2024")});
    EXPECT_EQ(linha(3, "COFINS"), QStringLiteral("4.00 *"));
    EXPECT_EQ(linha(3, "IRPJ"), QStringLiteral("0.00 null"));

    // April's IRPJ is not offered March's COFINS: it is only asked to be kept.
    dialogos.answer(Button::No);
    calcula("2089", "04/2024");
    EXPECT_EQ(perguntas(1), QStringList{guarda("2089-IRPJ", "8,00", "8,00", "04/2024")});
    EXPECT_EQ(linha(4, "IRPJ"), QStringLiteral("0.00  ")); // declined: flag cleared, nothing kept
    dialogos.answer(Button::Yes);
    calcula("2089", "04/2024");
    EXPECT_EQ(linha(4, "IRPJ"), QStringLiteral("8.00 *"));
    EXPECT_EQ(linha(3, "COFINS"), QStringLiteral("4.00 *"));

    // IRPJ pending in January (3,00) and February (4,00): April adds
    // January's only, and its 11,00 go to the slip.
    pendente(1, "IRPJ", 3);
    pendente(2, "IRPJ", 4);
    dialogos.answer(Button::No).answer(Button::Yes);
    calcula("2089", "04/2024");
    EXPECT_EQ(perguntas(3), (QStringList{pergunta("04/2024", "4,00", "02/2024"), pergunta("04/2024", "3,00", "01/2024")}));
    EXPECT_DOUBLE_EQ(reais("edtDepo"), 11);
    EXPECT_EQ(p->caixa(QStringLiteral("edtObs")), QStringLiteral("ACM  013,00"));
    EXPECT_EQ(linha(1, "IRPJ"), QStringLiteral("3.00  "));
    EXPECT_EQ(linha(2, "IRPJ"), QStringLiteral("4.00 *"));
    EXPECT_EQ(linha(4, "IRPJ"), QStringLiteral("8.00  "));
    EXPECT_EQ(linha(3, "COFINS"), QStringLiteral("4.00 *"));
}

// A service caller creates the month's row and asks and changes nothing.
TEST_F(Acumulado, AServiceCallerOnlyCreatesTheMonthsRow)
{
    vendas(2, 3750, "I"); // 3,00, below the minimum
    pendente(1, "IRPJ", 6);
    for (int vez = 0; vez < 2; ++vez) {
        calcula("2089", "02/2024", 1);
        EXPECT_TRUE(dialogos.shown().isEmpty());
        EXPECT_EQ(linhasDoMes(2), 1);
        EXPECT_EQ(linha(2, "IRPJ"), QStringLiteral("0.00 null"));
        EXPECT_EQ(linha(1, "IRPJ"), QStringLiteral("6.00 *"));
        EXPECT_DOUBLE_EQ(reais("edtDepo"), 3);
    }
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from O_ACM_MES where DATAA = '2024-02-29'")).toInt(), User);
}

// Without the month's minimum the legal one holds, and the question says so.
// Only a total below 10,00 waits (Lei 9.430/1996, art. 68): 10,00 is paid.
TEST_F(Acumulado, AMonthWithoutItsMinimumTakesTheLegalOne)
{
    exec(QStringLiteral("update O_IM set LIFED = null where MES = 2"));
    vendas(2, 12487.5, "I"); // 9,99: below the minimum
    vendas(3, 12500, "I");   // 10,00: the minimum itself
    dialogos.answer(Button::Yes);
    calcula("2089", "02/2024");
    EXPECT_EQ(perguntas(), QStringList{QStringLiteral(
                               "Imposto: 2089-IRPJ\r\n\r\nAcumulado: 9,99 < Limite: 10,00\r\n(os índices do mês não "
                               "têm o valor mínimo do DARF: vale o de R$ 10,00 da Lei 9.430/1996, art. 68)\r\n\r\nQuer "
                               "acumular o valor: 9,99 do mês: 02/2024 p/ recolhimento futuro")});
    EXPECT_EQ(linha(2, "IRPJ"), QStringLiteral("9.99 *"));

    // 10,00 in March is paid on its own when the user leaves February's 9,99 pending.
    exec(QStringLiteral("delete from O_IM where MES = 3"));
    dialogos.answer(Button::No);
    calcula("2089", "03/2024");
    EXPECT_EQ(perguntas(1), QStringList{pergunta("03/2024", "9,99", "02/2024")});
    EXPECT_DOUBLE_EQ(reais("edtDepo"), 10.00);
    EXPECT_EQ(p->caixa(QStringLiteral("edtObs")), QString());
    EXPECT_EQ(linha(2, "IRPJ"), QStringLiteral("9.99 *"));
    EXPECT_EQ(linha(3, "IRPJ"), QStringLiteral("0.00 null"));
}

// The column of each tax; the codes of withheld income tax before PIS, a
// non-profit body's PIS under the payroll's first.
TEST(ColunasDoImposto, FollowTheDescriptionTheCodeAndTheRegime)
{
    const struct
    {
        const char *codigo;
        const char *descricao;
        const char *regime;
        bool simples;
        QStringList colunas;
    } casos[] = {
        {"2089", "IRPJ", "P", false, {"IRPJ"}},
        {"2172", "cofins", "P", false, {"COFINS"}},
        {"2372", "CSLL", "P", false, {"CSOCIAL"}},
        {"2484", "CONTRIBUICAO SOCIAL", "R", false, {"CSOCIAL"}},
        {"2985", "CONTR PREV RECEITA BRUTA", "P", false, {}},
        {"0561", "IRRF TRABALHO", "P", false, {"IRFONTE"}},
        {"0588", "IRRF SEM VINCULO", "C", false, {"IRFONTE"}},
        {"8109", "PIS", "P", false, {"PIS"}},
        {"8301", "PIS FOLHA", "C", false, {"PISFOLHA", "PIS"}},
        {"6106", "SIMPLES", "Y", true, {"SIMPLES"}},
        {"6106", "IRPJ SIMPLES", "Y", true, {"SIMPLES"}},
        {"6106", "SIMPLES", "Y", false, {}},
        {"1234", "TAXA", "P", false, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.descricao);
        kx::taxes::EntradaDarf e;
        e.codigo.COD_DARF = QLatin1String(c.codigo);
        e.codigo.DESCRICAO = QLatin1String(c.descricao);
        e.empresa.COD_TRIB = QLatin1String(c.regime);
        e.faixasSimples = c.simples;
        QStringList colunas;
        for (const kx::taxes::ColunaAcumulada &col : kx::taxes::colunasDoImposto(e)) {
            EXPECT_EQ(col.marca, col.valor + QLatin1Char('1'));
            colunas << col.valor;
        }
        EXPECT_EQ(colunas, c.colunas);
    }
}

// A non-profit body's PIS takes a pending payroll PIS first, else a PIS one.
TEST_F(Acumulado, ANonProfitsPisTakesThePayrollColumnFirst)
{
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'C' where COD_EMP = :p0"), {Company});
    codigo("8301", "PIS FOLHA", 20, "C");
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, PIS, PIS1, PISFOLHA, PISFOLHA1) values "
                        "(:p0, '2024-01-31', 5, '*', 2, '*')"),
         {Company});
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, PIS, PIS1) values (:p0, '2024-02-29', 6, '*')"),
         {Company});
    kx::taxes::AcumuladoMes acm(dm->DB_Main, dm->Tran_Main, Company);
    kx::taxes::EntradaDarf e;
    e.codigo = {QStringLiteral("8301"), QStringLiteral("PIS FOLHA"), 0, 0, 20};
    e.empresa.COD_TRIB = QStringLiteral("C");
    const QList<kx::taxes::Pendente> lista = acm.pendentes(QDate(2024, 3, 1), kx::taxes::colunasDoImposto(e));
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].dataa.date(), QDate(2024, 2, 29));
    EXPECT_EQ(lista[0].coluna.valor, QStringLiteral("PIS"));
    EXPECT_DOUBLE_EQ(lista[0].valor, 6);
    EXPECT_EQ(lista[1].coluna.valor, QStringLiteral("PISFOLHA"));
    EXPECT_DOUBLE_EQ(lista[1].valor, 2);
    // Taken: only that column leaves, and only once.
    EXPECT_TRUE(acm.consome(lista[1].dataa, lista[1].coluna));
    EXPECT_FALSE(acm.consome(lista[1].dataa, lista[1].coluna));
    EXPECT_EQ(linha(1, "PISFOLHA"), QStringLiteral("2.00  "));
    EXPECT_EQ(linha(1, "PIS"), QStringLiteral("5.00 *"));
}

// The month's row: one per month, whatever day another module dated it.
TEST_F(Acumulado, TheMonthsRowIsCreatedOnceOnItsLastDay)
{
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, GRPS) values (:p0, '2024-03-15', 99)"), {Company});
    kx::taxes::AcumuladoMes acm(dm->DB_Main, dm->Tran_Main, Company);
    EXPECT_EQ(acm.garanteMes(QDate(2024, 3, 20), User), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    EXPECT_EQ(linhasDoMes(3), 1);
    EXPECT_EQ(acm.garanteMes(QDate(2024, 2, 1), User), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_EQ(acm.garanteMes(QDate(2024, 2, 29), User), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_EQ(linhasDoMes(2), 1);
    // Keeping writes only the tax's columns.
    acm.guarda(QDateTime(QDate(2024, 3, 15), QTime(0, 0)), {QStringLiteral("IRPJ"), QStringLiteral("IRPJ1")}, 6);
    EXPECT_EQ(linha(3, "IRPJ"), QStringLiteral("6.00 *"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select GRPS from O_ACM_MES where DATAA = '2024-03-15'")).toDouble(), 99);
}

TEST_F(Acumulado, TwoDesksCreateOneMonthRow)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    auto outra = deskModule(*server, db.path());
    // The other desk inserts the month's row and commits once this desk has met it.
    Query q(outra->DB_Main, outra->Tran_Main);
    q.setSql(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, GRPS) values (:e, '2024-03-31', 1)"));
    q.setParam(QStringLiteral("e"), Company);
    q.exec();
    kx::test::LockMeetings encontros;
    bool esperou = false;
    std::thread confirma([&] {
        esperou = encontros.waitFor();
        outra->Tran_Main->commitRetaining();
    });
    QDateTime linhaMes;
    try {
        kx::taxes::AcumuladoMes acm(dm->DB_Main, dm->Tran_Main, Company);
        linhaMes = acm.garanteMes(QDate(2024, 3, 1), User);
    } catch (const DbError &e) {
        ADD_FAILURE() << e.message().toStdString();
    }
    confirma.join();
    EXPECT_TRUE(esperou) << "esta mesa não encontrou a linha da outra";
    EXPECT_EQ(linhaMes, QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
    EXPECT_EQ(committed(QStringLiteral("select count(*) from O_ACM_MES where COD_EMP = 7")).toInt(), 1);
    EXPECT_EQ(committed(QStringLiteral("select GRPS from O_ACM_MES where COD_EMP = 7")).toInt(), 1);
}

namespace {

// Runs something once, the moment the next question is shown.
class DialogosComAcao : public kx::test::ScriptedDialogs
{
public:
    std::function<void()> antes;
    Button ask(kx::ui::MessageKind kind, const QString &text, kx::ui::Buttons buttons, const QString &caption) override
    {
        if (auto f = std::exchange(antes, nullptr))
            f();
        return ScriptedDialogs::ask(kind, text, buttons, caption);
    }
};

} // namespace

// Two desks offered January's 6,00: the one that takes it first pays it; the
// other is told and leaves it out.
TEST_F(Acumulado, TwoDesksNeverAddTheSamePendingAmount)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    vendas(2, 8750, "I"); // 7,00
    pendente(1, "IRPJ", 6);
    auto outra = deskModule(*server, db.path());
    outra->OS_Variavel->open();
    ProtocoloDarf po(*outra);
    DialogosComAcao d;
    // While this desk asks, the other one adds January's 6,00 to its slip.
    d.antes = [&] { calcula(po, *outra, "2089", "02/2024"); };
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    calcula("2089", "02/2024");
    ASSERT_EQ(d.shown().size(), 3);
    EXPECT_EQ(d.shown()[0].text, pergunta("02/2024", "6,00", "01/2024")); // the other desk's
    EXPECT_EQ(d.shown()[1].text, pergunta("02/2024", "6,00", "01/2024"));
    EXPECT_EQ(d.shown()[2].text, QStringLiteral("O acumulado de 01/2024 (6,00) já foi acrescentado a um DARF em outro "
                                                "terminal e não entra neste."));
    EXPECT_DOUBLE_EQ(po.valor(QStringLiteral("edtDepo")) / 10000.0, 13);
    EXPECT_EQ(po.caixa(QStringLiteral("edtObs")), QStringLiteral("ACM  016,00"));
    EXPECT_DOUBLE_EQ(reais("edtDepo"), 7);
    EXPECT_EQ(p->caixa(QStringLiteral("edtObs")), QString());
    EXPECT_EQ(committed(QStringLiteral("select IRPJ1 from O_ACM_MES where DATAA = '2024-01-31'")).toString(),
              QStringLiteral(" "));
}

namespace {

// The late-payment block alone: a principal of 1.000,00 due on 20/02/2024,
// the SELIC of March 0,83, April 0,89 and May 0,79.
class Atraso : public Acumulado
{
protected:
    void SetUp() override
    {
        Acumulado::SetUp();
        exec(QStringLiteral("update O_IM set SELIC = 0.83 where ANO = 2024 and MES = 3"));
        exec(QStringLiteral("update O_IM set SELIC = 0.89 where ANO = 2024 and MES = 4"));
        exec(QStringLiteral("insert into O_IM (ANO, MES, SELIC) values (2024, 5, 0.79)"));
    }

    kx::taxes::Encargos atraso(kx::taxes::ResultadoDarf &r)
    {
        kx::taxes::BlocosAcumulado blocos(*dm);
        kx::taxes::EntradaDarf e;
        e.cp = QStringLiteral("01/2024");
        r.vencimento = {QDate(2024, 2, 20), 0};
        return blocos.atraso(e, 1000, r);
    }

    static QString titulo(const char *pagamento)
    {
        return QStringLiteral("Visite o site www.gov.br/receitafederal,\rpara o período em atrazo\rPeríodo:01/2024 "
                              ",Rec:") +
            QLatin1String(pagamento);
    }
};

} // namespace

TEST_F(Atraso, FineByTheDayAndSelicOfTheMonthsBetween)
{
    const struct
    {
        const char *caso;
        QDateTime agora;
        QStringList datas;     // typed in turn; "" keeps today's
        const char *proposto;  // the interest proposed; nullptr: not asked
        const char *juros;     // typed; "" keeps the proposal
        const char *pmulta, *pjuros;
        double multa, valorJuros;
        int avisos;
    } casos[] = {
        {"19 dias", dia(12, 3, 2024, 9), {"10/03/2024"}, "1", "", "6,27", "1", 62.70, 10, 0},
        {"85 dias", dia(20, 5, 2024, 9), {"15/05/2024"}, "2,72", "", "20", "2,72", 200, 27.20, 0},
        {"juros corrigidos", dia(20, 5, 2024, 9), {"15/05/2024"}, "2,72", "3,5", "20", "3,5", 200, 35, 0},
        {"mesmo mês", dia(29, 2, 2024, 9), {""}, nullptr, nullptr, "2,97", "0", 29.70, 0, 0},
        {"no vencimento", dia(20, 2, 2024, 9), {""}, nullptr, nullptr, "0", "0", 0, 0, 0},
        {"antes do vencimento", dia(12, 3, 2024, 9), {"15/02/2024", "20/02/2024"}, nullptr, nullptr, "0", "0", 0, 0, 1},
        {"data inválida", dia(12, 3, 2024, 9), {"31/02/2024", "10/03/2024"}, "1", "", "6,27", "1", 62.70, 10, 1},
        {"juros inválidos", dia(12, 3, 2024, 9), {"10/03/2024"}, "1", "x", "6,27", "1", 62.70, 10, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        kx::clock::FixedClock relogio(c.agora);
        for (const QString &d : c.datas) {
            if (d.isEmpty())
                dialogos.cancelInput();
            else
                dialogos.input(d);
            if (&d != &c.datas.last())
                dialogos.answer(Button::Ok);
        }
        if (c.proposto) {
            if (QLatin1String(c.juros).isEmpty()) {
                dialogos.cancelInput();
            } else {
                dialogos.input(QLatin1String(c.juros));
                if (QLatin1String(c.juros) == QLatin1String("x"))
                    dialogos.answer(Button::Ok).cancelInput();
            }
        }
        const int antes = int(dialogos.shown().size());
        kx::taxes::ResultadoDarf r;
        const kx::taxes::Encargos enc = atraso(r);
        EXPECT_DOUBLE_EQ(enc.multa, c.multa);
        EXPECT_DOUBLE_EQ(enc.juros, c.valorJuros);
        EXPECT_EQ(r.caixas.value(QStringLiteral("edtPmulta")), QLatin1String(c.pmulta));
        EXPECT_EQ(r.caixas.value(QStringLiteral("edtPjuros")), QLatin1String(c.pjuros));
        EXPECT_DOUBLE_EQ(r.moeda.value(QStringLiteral("edtMulta")), c.multa);
        EXPECT_DOUBLE_EQ(r.moeda.value(QStringLiteral("edtJuros")), c.valorJuros);

        QList<kx::ui::ScriptedDialogService::Shown> vistos = dialogos.shown().mid(antes);
        ASSERT_FALSE(vistos.isEmpty());
        const auto data = vistos.takeFirst();
        EXPECT_EQ(data.kind, Kind::Input);
        EXPECT_EQ(data.caption, QStringLiteral("Confirme"));
        EXPECT_EQ(data.text, QStringLiteral("Data do Pagamento: "));
        EXPECT_EQ(data.value, c.agora.date().toString(QStringLiteral("dd/MM/yyyy")));
        int avisos = 0;
        bool perguntouJuros = false;
        for (const auto &v : vistos) {
            if (v.kind == Kind::Message) {
                ++avisos;
            } else if (v.kind == Kind::Input && v.text.startsWith(QLatin1String("Confirme o percentual"))) {
                if (perguntouJuros)
                    continue;
                perguntouJuros = true;
                EXPECT_EQ(v.text, QStringLiteral("Confirme o percentual de juros, taxa selic(%) : "));
                EXPECT_EQ(v.caption, titulo(qPrintable(c.datas.last())));
                EXPECT_EQ(v.value, QLatin1String(c.proposto));
            }
        }
        EXPECT_EQ(perguntouJuros, c.proposto != nullptr);
        EXPECT_EQ(avisos, c.avisos);
    }
    const QList<kx::ui::ScriptedDialogService::Shown> &todos = dialogos.shown();
    QStringList mensagens;
    for (const auto &v : todos)
        if (v.kind == Kind::Message)
            mensagens << v.text;
    EXPECT_EQ(mensagens, (QStringList{QStringLiteral("A data do pagamento (15/02/2024) é anterior ao vencimento "
                                                     "(20/02/2024).\nInforme a data em que o DARF será pago."),
                                      QStringLiteral("'31/02/2024' não é uma data válida"),
                                      QStringLiteral("'x' não é um valor numérico válido.")}));
}

TEST_F(Atraso, NotYetDueAsksNothingAndAMissingSelicIsTold)
{
    {
        kx::clock::FixedClock relogio(dia(19, 2, 2024, 23, 59));
        kx::taxes::ResultadoDarf r;
        const kx::taxes::Encargos enc = atraso(r);
        EXPECT_TRUE(dialogos.shown().isEmpty());
        EXPECT_DOUBLE_EQ(enc.multa + enc.juros, 0);
        EXPECT_EQ(r.caixas.value(QStringLiteral("edtPmulta")), QStringLiteral("0"));
        EXPECT_EQ(r.caixas.value(QStringLiteral("edtPjuros")), QStringLiteral("0"));
    }
    exec(QStringLiteral("update O_IM set SELIC = null where MES = 4"));
    kx::clock::FixedClock relogio(dia(20, 5, 2024, 9));
    dialogos.input(QStringLiteral("15/05/2024")).answer(Button::Ok).cancelInput();
    kx::taxes::ResultadoDarf r;
    EXPECT_DOUBLE_EQ(atraso(r).juros, 18.30);
    ASSERT_EQ(dialogos.shown().size(), 3);
    EXPECT_EQ(dialogos.shown()[1].text, QStringLiteral("A taxa SELIC de 04/2024 não está nos índices mensais.\n"
                                                       "Confira o percentual de juros proposto."));
    EXPECT_EQ(dialogos.shown()[2].value, QStringLiteral("1,83"));
}

// Through the whole calculation: a real-profit PIS of 1.000,00 less 200,00
// of purchases pays its fine and interest on the 1.000,00.
TEST_F(Atraso, ChargesFallOnThePrincipalBeforeThePurchasesDeduction)
{
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'R' where COD_EMP = :p0"), {Company});
    codigo("8109", "PIS", 20, "R");
    vendas(1, 100000, "P");
    exec(QStringLiteral("insert into F_ENTRADA (ID_ENTRADA, COD_EMP, ENF, SNF, NNF, DATAE, VALORC) values "
                        "(gen_id(GEN_F_ENTRADA, 1), :p0, 'NF', '1', '1', '2024-01-10', 20000)"),
         {Company});
    kx::clock::FixedClock relogio(dia(12, 3, 2024, 9));
    dialogos.input(QStringLiteral("10/03/2024")).cancelInput();
    calcula("8109", "01/2024");
    EXPECT_EQ(p->caixa(QStringLiteral("edtVenc")), QStringLiteral("20/02/2024"));
    EXPECT_DOUBLE_EQ(reais("edtDed_Real"), 200);
    EXPECT_DOUBLE_EQ(reais("edtDepo"), 800);
    EXPECT_DOUBLE_EQ(reais("edtMulta"), 62.70);
    EXPECT_DOUBLE_EQ(reais("edtJuros"), 10);
    EXPECT_DOUBLE_EQ(reais("edtTotal"), 872.70);
    EXPECT_EQ(p->caixa(QStringLiteral("edtPmulta")), QStringLiteral("6,27"));
    EXPECT_EQ(p->caixa(QStringLiteral("edtPjuros")), QStringLiteral("1"));
    EXPECT_EQ(dialogos.shown().size(), 2);
}

// The due date off the weekend, and the due day learned from the user's
// correction.
TEST_F(Acumulado, TheDueDateAndTheDueDayLearnedFromACorrection)
{
    const struct
    {
        int dvc;
        const char *venc;
        int deslocamento;
        const char *digitado;
        const char *semana;
        int aprendido;
    } casos[] = {
        {20, "20/02/2024", 0, "22/02/2024", "Quinta-feira", 22},
        {17, "19/02/2024", 2, "16/02/2024", "Sexta-feira", 14},
        {18, "19/02/2024", 1, "21/02/2024", "Quarta-feira", 20},
        {20, "20/02/2024", 0, "20/02/2024", "Terça-feira", 20}, // unchanged: nothing learned
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dvc);
        exec(QStringLiteral("update T_CRDARF set DVC = :p0 where COD_DARF = '2089'"), {c.dvc});
        calcula("2089", "01/2024", 1);
        EXPECT_EQ(p->caixa(QStringLiteral("edtVenc")), QLatin1String(c.venc));
        EXPECT_EQ(p->Vencimento.data.toString(QStringLiteral("dd/MM/yyyy")), QLatin1String(c.venc));
        EXPECT_EQ(p->Vencimento.deslocamento, c.deslocamento);
        // The code's row moves on meanwhile: the code computed is the one taught.
        ASSERT_TRUE(dm->TS_CRDarf->locate(QStringLiteral("COD_DARF"), QStringLiteral("2372")));
        p->setCaixa(QStringLiteral("edtVenc"), QLatin1String(c.digitado));
        EXPECT_EQ(p->edtVencExit(), QString::fromUtf8(c.semana));
        EXPECT_EQ(scalar(QStringLiteral("select DVC from T_CRDARF where COD_DARF = '2089'")).toInt(), c.aprendido);
        EXPECT_EQ(scalar(QStringLiteral("select DVC from T_CRDARF where COD_DARF = '2372'")).toInt(), 30);
    }
    p->setCaixa(QStringLiteral("edtVenc"), QStringLiteral("  /  /    "));
    EXPECT_THROW(p->edtVencExit(), EConvertError);
}
