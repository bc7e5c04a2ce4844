#include "darf_fixture.h"

#include "common/DateRoutines.h"
#include "data/LiteralSearch.h"
#include "taxes/ProtocoloDarf.h"

using kx::taxes::ProtocoloDarf;

namespace {

class Protocolo : public DarfTest
{
protected:
    void SetUp() override
    {
        DarfTest::SetUp();
        p = std::make_unique<ProtocoloDarf>(*dm);
    }

    void TearDown() override
    {
        p.reset();
        DarfTest::TearDown();
    }

    // The company cod alone in the list, with the code given current.
    void escolhe(int cod, const char *codDarf = nullptr, int item = kx::taxes::Nenhum)
    {
        p->RadioGroup2 = item;
        p->edtPesEmp = QString::number(cod);
        p->Pesquisa();
        ASSERT_EQ(codigos(p->IBQuery1), QList<int>{cod});
        if (codDarf)
            ASSERT_TRUE(dm->TS_CRDarf->locate(QStringLiteral("COD_DARF"), QLatin1String(codDarf)));
    }

    int mensagens() const
    {
        int n = 0;
        for (const auto &s : dialogos.shown())
            n += s.kind == kx::ui::ScriptedDialogService::Kind::Message;
        return n;
    }

    std::unique_ptr<ProtocoloDarf> p;
};

const QString Centraliza = QStringLiteral("Existe matriz e filial cadastrada.\nO sistema irá centralizá-las para o "
                                          "cálculo do DARF.");

} // namespace

TEST_F(Protocolo, PesquisaListsCompaniesAndCodesByRegimeOrSearch)
{
    const struct
    {
        int tag;
        int item;
        QString busca;
        QList<int> empresas;
        QStringList codigos;
    } casos[] = {
        {0, kx::taxes::SimplesNacional, {}, {10}, {"6106"}},
        {0, kx::taxes::Presumido, {}, {7, 14, 17}, {"2089", "2372"}},
        {0, kx::taxes::Real, {}, {15}, {"5952"}},
        {0, kx::taxes::SemFinsLucrativos, {}, {13}, {}},
        {0, kx::taxes::DesoneracaoFolha, {}, {14}, {"2985", "2991"}},
        {0, kx::taxes::Todas, {}, {7, 10, 11, 12, 13, 14, 15, 17},
         {"2089", "2372", "2985", "2991", "5952", "6106"}},
        // A search ignores the regime and the head-office filter.
        {0, kx::taxes::Presumido, "12", {12}, {"5952"}},
        {0, kx::taxes::Nenhum, "silva", {10, 11}, {"6106"}},
        {0, kx::taxes::Nenhum, "SiLvA &", {10}, {"6106"}},
        {0, kx::taxes::Nenhum, "d'ávila", {17}, {"2089", "2372"}},
        {0, kx::taxes::Todas, "12 OR 1=1", {}, {"2089", "2372", "2985", "2991", "5952", "6106"}},
        {0, kx::taxes::DesoneracaoFolha, "zzz", {}, {"2985", "2991"}},
        {0, kx::taxes::Presumido, "16", {}, {}},
        // Service use: the working company and its regime's codes, whatever is typed.
        {1, kx::taxes::Nenhum, {}, {Company}, {"2089", "2372"}},
        {1, kx::taxes::Nenhum, "10", {Company}, {"2089", "2372"}},
        {1, kx::taxes::DesoneracaoFolha, {}, {Company}, {"2985", "2991"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("tag %1 item %2 busca '%3'").arg(c.tag).arg(c.item).arg(c.busca).toStdString());
        const int antes = mensagens();
        const bool nada = c.tag == 0 && !c.busca.isEmpty() && c.empresas.isEmpty();
        if (nada)
            dialogos.answer(kx::ui::Button::Ok);
        p->Tag = c.tag;
        p->RadioGroup2 = c.item;
        p->edtPesEmp = c.busca;
        p->Pesquisa();
        EXPECT_EQ(codigos(p->IBQuery1), c.empresas);
        EXPECT_EQ(textos(dm->TS_CRDarf, "COD_DARF"), c.codigos);
        EXPECT_TRUE(p->edtPesEmp.isEmpty());
        ASSERT_EQ(mensagens() - antes, nada ? 1 : 0);
        if (nada) {
            EXPECT_EQ(dialogos.shown().last().text, kx::data::MsgNadaEncontrado);
            EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Warning);
        }
    }
    EXPECT_TRUE(dm->TS_Lp->isOpen());
    EXPECT_EQ(textos(dm->TS_Lp, "COD_LP"), (QStringList{"01", "02"}));
}

TEST_F(Protocolo, PesquisaFollowsTheOfficesCompanyOrder)
{
    const struct
    {
        int ordem;
        QList<int> empresas;
    } casos[] = {{0, {10, 11}}, {1, {11, 10}}, {3, {11, 10}}};
    exec(QStringLiteral("update O_EMPRESA set CIDADE = iif(COD_EMP = 10, 'B', 'A')"));
    for (const auto &c : casos) {
        exec(QStringLiteral("update O_VARIAVEL set ORDEM_EMPRESA = :p0"), {c.ordem});
        p->Mostra();
        p->edtPesEmp = QStringLiteral("silva");
        p->Pesquisa();
        EXPECT_EQ(codigos(p->IBQuery1), c.empresas) << c.ordem;
    }
}

TEST_F(Protocolo, AtualizaSumsTheYearByTaxLetter)
{
    empresa(20, QStringLiteral("COMERCIAL VINTE"), "P", "20.000.000", "0001");
    saida(20, dia(15, 3, 2024), "NF", 1000, "PCLI", 1200);
    saida(20, dia(10, 2, 2024), "CTRC", 500, "S", 500);
    saida(20, dia(10, 1, 2024), "NF", 0, "PCLIS", 80);
    saida(20, dia(2, 4, 2024), "NF", 9000, "PCLI", 9000);   // after the competence
    saida(20, dia(31, 12, 2023), "NF", 7000, "PCLI", 7000); // the year before
    saida(21, dia(15, 3, 2024), "NF", 4000, "PCLI", 4000);  // another company
    servico(20, dia(5, 3, 2024), QStringLiteral("T"), 700, "PCLIS", 700, 7, 7);
    servico(20, dia(20, 3, 2024), QVariant(), 300, "S", 350);
    servico(20, dia(21, 3, 2024), QStringLiteral(" "), 50, "C", 60);
    servico(20, dia(31, 3, 2024, 15, 30), QStringLiteral("P"), 0, "PCLI", 100, 15, 46.5);
    escolhe(20, "2089", kx::taxes::Presumido);
    p->cp = QStringLiteral("03/2024");
    p->Atualiza();

    auto box = [&](const char *n) { return p->caixa(QLatin1String(n)); };
    for (const char *n : {"vp03", "vc03", "vl03", "vi03"})
        EXPECT_EQ(box(n), QStringLiteral("      1.000,00")) << n;
    EXPECT_EQ(box("vs03"), QStringLiteral("          0,00"));
    EXPECT_EQ(box("ss02"), QStringLiteral("        500,00"));
    EXPECT_EQ(box("vs02"), QStringLiteral("          0,00"));
    EXPECT_EQ(box("ss03"), QStringLiteral("        300,00"));
    EXPECT_EQ(box("sc03"), QStringLiteral("         50,00"));
    EXPECT_EQ(box("sp03"), QStringLiteral("          0,00"));
    EXPECT_EQ(box("sr03"), QStringLiteral("         15,00"));
    EXPECT_EQ(box("sa03"), QStringLiteral("         46,50"));
    EXPECT_EQ(box("vp01"), QStringLiteral("          0,00"));
    for (int mes = 4; mes <= 12; ++mes)
        for (int c = 0; c < kx::taxes::NumColunasBase; ++c)
            ASSERT_EQ(p->caixa(kx::taxes::nomeCaixa(kx::taxes::ColunaBase(c), mes)), QStringLiteral("          0,00"));
    EXPECT_DOUBLE_EQ(p->VendasMes, 1200);
    EXPECT_DOUBLE_EQ(p->ServicosMes, 510);
    EXPECT_EQ(p->TemServico, QStringLiteral("S"));
    EXPECT_EQ(p->MatrizFilial, QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(p->BaseMes(kx::taxes::VendasPis, 3), 1000);
    EXPECT_EQ(p->DataIni, QDate(2024, 3, 1));
    EXPECT_EQ(p->DataFim, QDate(2024, 3, 31));
    EXPECT_EQ(p->FimMesSQL, QStringLiteral("03/31/2024"));
    EXPECT_EQ(box("edtPic"), QStringLiteral(" 8,00"));
    EXPECT_EQ(box("edtCic"), QStringLiteral("12,00"));
    EXPECT_EQ(box("edtPis"), QStringLiteral("32,00"));
    EXPECT_EQ(box("edtCis"), QStringLiteral("32,00"));
    EXPECT_EQ(box("edtVenc"), QStringLiteral("30/04/2024")); // 31/03 + 30
    EXPECT_FALSE(dm->TS_Simples->isOpen());
    EXPECT_EQ(mensagens(), 0);

    // Each run starts from zero; the boxes are read back as they show.
    p->setCaixa(QStringLiteral("vp03"), QStringLiteral("5,00"));
    p->Atualiza();
    EXPECT_DOUBLE_EQ(p->valorCaixa(QStringLiteral("vp03")), 1000);
    EXPECT_DOUBLE_EQ(p->valorCaixa(QStringLiteral("sa03")), 46.5);
}

TEST_F(Protocolo, TemServicoFollowsTheMonthOfTheLastExit)
{
    empresa(20, QStringLiteral("COMERCIAL VINTE"), "P", "20.000.000", "0001");
    saida(20, dia(15, 2, 2024), "NF", 100, "P");
    servico(20, dia(20, 3, 2024), QVariant(), 300, "S", 350);
    escolhe(20, "2089");
    p->cp = QStringLiteral("03/2024");
    p->Atualiza();
    EXPECT_EQ(p->TemServico, QStringLiteral("N")) << "February has no service base";
    saida(20, dia(16, 3, 2024), "NF", 100, "P");
    p->Atualiza();
    EXPECT_EQ(p->TemServico, QStringLiteral("S"));
    empresa(22, QStringLiteral("SEM NOTAS"), "P", "22.000.000", "0001");
    escolhe(22, "2089");
    p->Atualiza();
    EXPECT_EQ(p->TemServico, QStringLiteral("N"));
}

TEST_F(Protocolo, AHeadOfficeAndItsBranchesAreSummedAsOne)
{
    empresa(30, QStringLiteral("MATRIZ TRINTA"), "P", "30.000.000", "0001");
    empresa(31, QStringLiteral("FILIAL TRINTA"), "P", "30.000.000", "0002");
    empresa(32, QStringLiteral("FILIAL FECHADA"), "P", "30.000.000", "0003", "N");
    for (int emp : {30, 31, 32}) {
        saida(emp, dia(10, 3, 2024), "NF", 100, "P", 110);
        servico(emp, dia(11, 3, 2024), QVariant(), 10, "C", 20);
    }
    for (int tag : {0, 1}) {
        SCOPED_TRACE(tag);
        const int antes = mensagens();
        if (tag == 0)
            dialogos.answer(kx::ui::Button::Ok);
        p->Tag = 0;
        escolhe(30, "2089");
        p->Tag = tag;
        p->cp = QStringLiteral("03/2024");
        p->Atualiza();
        EXPECT_EQ(p->caixa(QStringLiteral("vp03")), QStringLiteral("        300,00"));
        EXPECT_EQ(p->caixa(QStringLiteral("sc03")), QStringLiteral("         30,00"));
        EXPECT_DOUBLE_EQ(p->VendasMes, 330);
        EXPECT_DOUBLE_EQ(p->ServicosMes, 60);
        EXPECT_EQ(p->MatrizFilial, QStringLiteral("S"));
        ASSERT_EQ(mensagens() - antes, tag == 0 ? 1 : 0);
        if (tag == 0)
            EXPECT_EQ(dialogos.shown().last().text, Centraliza);
    }
}

TEST_F(Protocolo, ACompanyWithoutACnpjRootIsAGroupOfItsOwn)
{
    empresa(40, QStringLiteral("SEM RAIZ A"), "P", "", "");
    empresa(41, QStringLiteral("SEM RAIZ B"), "P", "", "");
    saida(40, dia(10, 3, 2024), "NF", 100, "P");
    saida(41, dia(10, 3, 2024), "NF", 900, "P");
    escolhe(40, "2089");
    p->cp = QStringLiteral("03/2024");
    p->Atualiza();
    EXPECT_EQ(p->caixa(QStringLiteral("vp03")), QStringLiteral("        100,00"));
    EXPECT_EQ(p->MatrizFilial, QStringLiteral("N"));
    EXPECT_EQ(mensagens(), 0);
}

TEST_F(Protocolo, TheSimplesBandsFollowTheCompetenceAndTheCode)
{
    exec(QStringLiteral("insert into T_SIMPLES (CEMP, RI, RS, COD_DARF) values ('01', 0, 120000, '6106')"));
    exec(QStringLiteral("insert into T_SIMPLES (CEMP, RI, RS, COD_DARF) values ('02', 120000.01, 240000, '6106')"));
    exec(QStringLiteral("insert into T_SIMPLES (CEMP, RI, RS, COD_DARF) values ('01', 0, 99999, '7000')"));
    escolhe(10, "6106", kx::taxes::Todas);
    p->Tag = 1; // no centralisation message
    const struct
    {
        const char *cp;
        int linhas;
    } casos[] = {{"06/2007", 3}, {"07/2007", 2}, {"03/2024", 2}};
    for (const auto &c : casos) {
        p->cp = QLatin1String(c.cp);
        p->Atualiza();
        ASSERT_TRUE(dm->TS_Simples->isOpen());
        EXPECT_EQ(dm->TS_Simples->recordCount(), c.linhas) << c.cp;
    }
    // The selection follows the code current when Atualiza runs.
    ASSERT_TRUE(dm->TS_CRDarf->locate(QStringLiteral("COD_DARF"), QStringLiteral("2089")));
    EXPECT_EQ(dm->TS_Simples->recordCount(), 2);
    p->Atualiza();
    EXPECT_EQ(dm->TS_Simples->recordCount(), 0);
    // A presumed-profit company after a Simples one finds no selection.
    ASSERT_TRUE(dm->TS_CRDarf->locate(QStringLiteral("COD_DARF"), QStringLiteral("6106")));
    p->Atualiza();
    EXPECT_TRUE(dm->TS_Simples->hasCurrentRow());
    p->Tag = 0;
    escolhe(17, "2089");
    p->Atualiza();
    EXPECT_FALSE(dm->TS_Simples->isOpen() && dm->TS_Simples->hasCurrentRow());
}

TEST_F(Protocolo, TheDueDateIsTheCodesDaysAfterTheMonthOffTheWeekend)
{
    escolhe(10, "6106", kx::taxes::SimplesNacional);
    p->Tag = 1;
    p->cp = QStringLiteral("12/2023");
    p->Atualiza();
    EXPECT_EQ(p->caixa(QStringLiteral("edtVenc")), QStringLiteral("22/01/2024"));
    exec(QStringLiteral("update T_CRDARF set DVC = null where COD_DARF = '6106'"));
    dm->TS_CRDarf->refresh();
    p->cp = QStringLiteral("03/2024");
    p->Atualiza();
    EXPECT_EQ(p->caixa(QStringLiteral("edtVenc")), QStringLiteral("01/04/2024")); // Sunday 31/03
}

TEST_F(Protocolo, TheAccumulatedGridShowsPendingMonthsUpToTheCompetence)
{
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, SIMPLES, SIMPLES1) values (10, '2024-01-31', 5, '*')"));
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, PIS, PIS1) values (10, '2024-02-29', 6, '*')"));
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, IRPJ) values (10, '2024-03-31', 7)"));
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, IRPJ, IRPJ1) values (10, '2024-04-30', 8, '*')"));
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, COFINS, COFINS1) values (11, '2024-01-31', 9, '*')"));
    escolhe(10, "6106");
    p->Tag = 1;
    p->cp = QStringLiteral("03/2024");
    p->Atualiza();
    QList<QDate> datas;
    for (dm->OS_Acm->first(); !dm->OS_Acm->eof(); dm->OS_Acm->next())
        datas << dm->OS_Acm->field(QStringLiteral("DATAA"))->asDate();
    EXPECT_EQ(datas, (QList<QDate>{QDate(2024, 2, 29), QDate(2024, 1, 31)}));
}

TEST_F(Protocolo, WithNoCompanyAtualizaDoesNothing)
{
    p->RadioGroup2 = kx::taxes::Todas;
    p->edtPesEmp = QStringLiteral("zzz");
    dialogos.answer(kx::ui::Button::Ok);
    p->Pesquisa();
    ASSERT_TRUE(p->IBQuery1->isEmpty());
    const int antes = mensagens();
    p->setCaixa(QStringLiteral("vp03"), QStringLiteral("123,00"));
    p->cp = QStringLiteral("03/2024");
    EXPECT_NO_THROW(p->Atualiza());
    EXPECT_EQ(mensagens(), antes);
    EXPECT_EQ(p->caixa(QStringLiteral("vp03")), QStringLiteral("123,00"));
    EXPECT_FALSE(dm->OS_Acm->isOpen());
}

TEST_F(Protocolo, BasesOfABillionOrMoreAreShownWholeAndReadBackExactly)
{
    empresa(20, QStringLiteral("GRANDE VINTE"), "R", "20.000.000", "0001");
    saida(20, dia(15, 3, 2024), "NF", 1234567890.12, "P");
    saida(20, dia(16, 3, 2024), "NF", 999999999.99, "C");
    escolhe(20, "5952");
    p->cp = QStringLiteral("03/2024");
    p->Atualiza();
    EXPECT_EQ(p->caixa(QStringLiteral("vp03")), QStringLiteral("1.234.567.890,12"));
    EXPECT_DOUBLE_EQ(p->valorCaixa(QStringLiteral("vp03")), 1234567890.12);
    EXPECT_EQ(p->caixa(QStringLiteral("vc03")), QStringLiteral("999.999.999,99"));
}

TEST_F(Protocolo, AnInvalidCompetenceChangesNothing)
{
    escolhe(17, "2089");
    p->setCaixa(QStringLiteral("edtPic"), QStringLiteral("1,00"));
    p->cp = QStringLiteral("13/2024");
    EXPECT_THROW(p->Atualiza(), EConvertError);
    EXPECT_EQ(p->caixa(QStringLiteral("edtPic")), QStringLiteral("1,00"));
}

TEST_F(Protocolo, TheShowStepProposesThePeriodAndTheProvisionalDueDate)
{
    const struct
    {
        QDate hoje;
        const char *cp;
        const char *venc;
    } casos[] = {
        {QDate(2024, 3, 22), "02/2024", "04/03/2024"},
        {QDate(2024, 3, 23), "03/2024", "02/04/2024"},
        {QDate(2024, 6, 10), "05/2024", "03/06/2024"},
    };
    for (const auto &c : casos) {
        kx::clock::FixedClock relogio(QDateTime(c.hoje, QTime(9, 0)));
        p->MatrizFilial = QStringLiteral("S");
        p->Mostra();
        EXPECT_EQ(p->cp, QLatin1String(c.cp));
        EXPECT_EQ(p->caixa(QStringLiteral("edtVenc")), QLatin1String(c.venc));
        EXPECT_EQ(p->MatrizFilial, QStringLiteral("N"));
        EXPECT_TRUE(dm->OS_Variavel->isOpen());
    }
}

TEST_F(Protocolo, ThePeriodCheckLooksForTheMonthsIndices)
{
    exec(QStringLiteral("insert into O_IM (ANO, MES, LIFED) values (2024, 3, 10)"));
    p->cp = QStringLiteral("03/2024");
    EXPECT_TRUE(p->indicesDoMes());
    EXPECT_DOUBLE_EQ(dm->OS_Im->value(QStringLiteral("LIFED")).toDouble(), 10);
    p->cp = QStringLiteral("04/2024");
    EXPECT_FALSE(p->indicesDoMes());
}

TEST_F(Protocolo, TheTotalIsTheDepositLessTheAdvanceWithFineAndInterest)
{
    p->setValor(QStringLiteral("edtDepo"), 1000'0000);
    p->setValor(QStringLiteral("edtVira"), 150'5000);
    p->setValor(QStringLiteral("edtMulta"), 20'0000);
    p->setValor(QStringLiteral("edtJuros"), 3'2100);
    p->Total();
    EXPECT_EQ(p->valor(QStringLiteral("edtTotal")), 872'7100);
}
