#include "tests/cash/condo_month_fixture.h"

using kx::ui::MessageKind;
using Kind = kx::ui::ScriptedDialogService::Kind;

// Opening the month carries January's fixed item; "C&alcular" asks again
// after a wrong letter, proposes the day of collection in the next month and
// charges every unit of the list.
TEST_F(CondoMonthTest, CalculateAsksTheUnitsAndTheDueDate)
{
    apt(1, QStringLiteral("101"), 60);
    apt(2, QStringLiteral("102"), 40);
    item(Jan, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 1000, true, true);
    account(Condo, QStringLiteral("3.01.01"), QStringLiteral("TAXAS"), QStringLiteral("0001"), 5);
    exec(QStringLiteral("update O_EMPRESA set EMI_COND_DFM = 'S', DIA_COBCOND = 10, COD_CONTAR = '3.01.01' "
                        "where COD_EMP = 8"));
    openCompany(Condo);
    condo(0, [&](TMF_CONDO *f) {
        for (QPushButton *b : {f->btnCalcular, f->btnImprLanc})
            EXPECT_FALSE(b->isEnabled());
        openMonth(f, QStringLiteral("02/2025"));
        for (QPushButton *b : {f->btnCalcular, f->btnImprLanc})
            EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(DM->MS_Orcamento->recordCount(), 1);
        dialogs.input(QStringLiteral("x")).answer(kx::ui::Button::Ok).input(QStringLiteral("t")).input(QStringLiteral("10/03/2025"));
        click(f->btnCalcular);
        QList<Shown> s;
        for (const Shown &d : dialogs.shown())
            if (d.kind != Kind::Form)
                s << d;
        ASSERT_EQ(s.size(), 4);
        EXPECT_EQ(s[0].caption, QStringLiteral("CALCULANDO..."));
        EXPECT_EQ(s[0].text, QStringLiteral("Quer calcular apartamentos marcados(M) ou todos(T): "));
        EXPECT_EQ(s[0].value, QStringLiteral("T"));
        EXPECT_EQ(s[1].text, QStringLiteral("Entre com a letra correta e tente novamente M ou T"));
        EXPECT_EQ(s[1].messageKind, MessageKind::Warning);
        EXPECT_EQ(s[2].value, QStringLiteral("x"));
        EXPECT_EQ(s[3].caption, QStringLiteral("VENCIMENTO DAS FATURAS"));
        EXPECT_EQ(s[3].text, QStringLiteral("Confirme a data de Vencimento: (dd/mm/aaaa)"));
        EXPECT_EQ(s[3].value, QStringLiteral("10/03/2025"));
        // The list is back on its first unit, showing its receivable.
        EXPECT_EQ(DM->MS_Apartamento->value(QStringLiteral("NUMAPT")).toString(), QStringLiteral("101"));
        ASSERT_EQ(DM->XS_CPR->recordCount(), 1);
        EXPECT_EQ(DM->XS_CPR->value(QStringLiteral("VALOR")).toDouble(), 500.0);
        EXPECT_EQ(DM->MS_Orca_Mes->recordCount(), 1);
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where VENCIMENTO = '2025-03-10' "
                                   "and COD_CONTA = '3.01.01' and NUM_CONTA = 'CAIXA'")),
              2);
}

// The due date is checked before any unit is touched; an empty answer to the
// first question takes the marked units, the current one among them.
TEST_F(CondoMonthTest, CalculateStopsOnABadDueDateAndTakesTheMarkedUnits)
{
    apt(1, QStringLiteral("101"), 60);
    apt(2, QStringLiteral("102"), 40);
    item(Feb, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 1000, true, true);
    exec(QStringLiteral("update O_EMPRESA set EMI_COND_DFM = 'S' where COD_EMP = 8"));
    openCompany(Condo);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2025"));
        const struct
        {
            const char *typed;
            const char *message;
        } bad[] = {{"", "Entre com a data correta !"}, {"31/02/2025", "'31/02/2025' não é uma data válida"}};
        for (const auto &b : bad) {
            dialogs.input(QStringLiteral("T")).input(QString::fromLatin1(b.typed)).answer(kx::ui::Button::Ok);
            click(f->btnCalcular);
            EXPECT_EQ(dialogs.shown().last().text, QString::fromUtf8(b.message));
            EXPECT_EQ(dialogs.shown()[dialogs.shown().size() - 2].value, QStringLiteral("06/03/2025"));
        }
        EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCA_MES")), 0);

        clickRow(f->DBGrid1, QStringLiteral("NUMAPT"), QStringLiteral("102"));
        dialogs.input(QString()).input(QStringLiteral("06/03/2025"));
        click(f->btnCalcular);
    });
    EXPECT_EQ(open(QStringLiteral("102")), QList<double>{500});
    EXPECT_TRUE(open(QStringLiteral("101")).isEmpty());
}

// The copy proposes the month before; it refuses a month with a budget and a
// text that is no month; a month without fixed items is reported.
TEST_F(CondoMonthTest, CopyOfAnotherMonth)
{
    apt(1, QStringLiteral("101"), 60);
    const kx::cash::MesCondominio nov{QDate(2024, 11, 1), QDate(2024, 11, 30)};
    item(nov, QStringLiteral("01"), QStringLiteral("CONDOMINIO"), QStringLiteral("R"), 800, true, true);
    item(nov, QStringLiteral("02"), QStringLiteral("AGUA"), QStringLiteral("I"), 0, true, false);
    item(nov, QStringLiteral("03"), QStringLiteral("EXTRA"), QStringLiteral("R"), 100, false, true);
    line(nov, QStringLiteral("101"), QStringLiteral("02"), QStringLiteral("AGUA"), 35);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("01/2025"));
        dialogs.input(QStringLiteral("12/2024")).answer(kx::ui::Button::Yes).answer(kx::ui::Button::No);
        click(f->btnCapItens);
        EXPECT_EQ(dialogs.shown()[1].caption, QStringLiteral("CAPTURANDO ITENS DE OUTRO MÊS"));
        EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Digite o mês/ano que você quer capturar (MM/AAAA): "));
        EXPECT_EQ(dialogs.shown()[1].value, QStringLiteral("12/2024"));
        EXPECT_EQ(texts(dialogs).mid(1, 2), QStringList({"O mês escolhido para captura não possui ORÇAMENTO !",
                                                      "O mês escolhido para captura não possui orçamento individual !"}));

        dialogs.input(QStringLiteral("11-2024")).answer(kx::ui::Button::Yes);
        click(f->btnCapItens);
        EXPECT_EQ(texts(dialogs).last(), QStringLiteral("Mês e Ano Digitado errado !"));

        dialogs.input(QStringLiteral("11/2024"));
        click(f->btnCapItens);
        EXPECT_EQ(DM->MS_Orcamento->recordCount(), 2);
        EXPECT_EQ(DM->MS_Orca_Mes->recordCount(), 1);

        dialogs.answer(kx::ui::Button::Yes);
        click(f->btnCapItens);
        EXPECT_EQ(texts(dialogs).last(), QStringLiteral("Possui itens no mês em curso, elimine e retorne !"));
    });
    const kx::cash::MesCondominio jan{QDate(2025, 1, 1), QDate(2025, 1, 31)};
    EXPECT_EQ(budget(jan), QStringList({"01", "02"}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCA_MES where DATAL = '2025-01-31' and VALOR = 35")), 1);
}

// "C&alcular" shows the fractions' difference before writing: "Não" leaves
// the month as it was, "Sim" calculates it as the fractions are.
TEST_F(CondoMonthTest, CalculateShowsFractionsThatDoNotMakeAHundredPercent)
{
    apt(1, QStringLiteral("101"), 60, QStringLiteral("A"));
    apt(2, QStringLiteral("102"), 40, QStringLiteral("B"));
    fraction(QStringLiteral("A"), QStringLiteral("TIPO A"), 50);
    fraction(QStringLiteral("B"), QStringLiteral("TIPO B"), 49.99);
    item(Feb, QStringLiteral("01"), QStringLiteral("SEGURO"), QStringLiteral("D"), 500, true, true);
    openCompany(Condo);
    condo(0, [&](TMF_CONDO *f) {
        openMonth(f, QStringLiteral("02/2025"));
        dialogs.input(QStringLiteral("T")).answer(kx::ui::Button::No);
        click(f->btnCalcular);
        const Shown &s = dialogs.shown().last();
        EXPECT_EQ(s.messageKind, MessageKind::Warning);
        EXPECT_TRUE(s.text.startsWith(QStringLiteral("As frações ideais das unidades somam 99,9900 %")))
            << s.text.toStdString();
        EXPECT_TRUE(s.text.contains(QStringLiteral("rateia 499,95 de 500,00, diferença de 0,05."))) << s.text.toStdString();
        EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where COD_EMP = 8")), 0);
        EXPECT_EQ(count(QStringLiteral("select count(*) from M_ORCA_MES where COD_EMP = 8")), 0);

        dialogs.input(QStringLiteral("T")).answer(kx::ui::Button::Yes);
        click(f->btnCalcular);
    });
    EXPECT_EQ(open(QStringLiteral("101")), QList<double>{250});
    EXPECT_EQ(open(QStringLiteral("102")), QList<double>{249.95});
}
