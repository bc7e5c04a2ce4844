#include "tests/support/ScriptedDialogs.h"
#include "tests/taxes/efd_contribuicoes_fixture.h"
#include "tests/taxes/golden.h"

#include <QDir>
#include <QFile>

using namespace kx::taxes::efdcontrib;

namespace {

// Two customers (the second also taking services, one of Santa Bárbara
// d'Oeste), a product in "UN", a rented room in "cx", a service whose
// product is not registered, CFOPs 5102 and 5405 and a chart of two
// accounts; outside the file: an exit of February, a service taken and
// another company's product of the same code.
class EfdContribuicoesArquivo : public EfdContribuicoesTest
{
protected:
    void movimento()
    {
        regime("P", "S", "17.01");
        cliente({10, "CLIENTE UM LTDA", "44.555.666/0001-99", "123.456.789", "SP", "Santa Bárbara d'Oeste",
                 "AV. BRASIL", "250", "LOJA 1", "CENTRO"});
        cliente({20, "MARIA DA SILVA", "123.456.789-09", "ISENTO", "ES", "CIDADE INEXISTENTE", "RUA B", "S/N", "",
                 "PRAIA"});
        cliente({30, "FORA DO PERIODO", "55.666.777/0001-88"});
        produto("P1", "MERCADORIA TESTE", "UN");
        produto("S1", "ALUGUEL DE SALA", "cx");
        exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, DESCRICAO, UNIDADE) values (99, 'X9', "
                            "'DE OUTRA EMPRESA', 'KG')"));
        cfop("5102", "Venda de mercadoria adquirida");
        cfop("5405", "Vend. merc. com ST");
        saida(1, em(5, 3, 2024), 10, 2000.00, "P1", "5102");
        saida(2, em(31, 3, 2024, 18), 20, 500.50, "P1", "5405");
        saida(3, em(29, 2, 2024), 30, 70.00, "P1", "6102");
        servico(1, em(10, 3, 2024), 20, 300.00, "S1");
        servico(2, em(12, 3, 2024), 20, 1000.00, "X9", QStringLiteral("P"));
        servico(3, em(13, 3, 2024), 30, 999.00, "S1", QStringLiteral("T"));
        conta("1", 1, "ATIVO");
        conta("1.1", 2, "CAIXA");
    }
};

} // namespace

// A non-profit company without exits or services in March 2024: 0120 with
// "01", only the generic participant, unit and item and the fixed nature;
// block 0 holds 0000, 0001, 0100, 0110, 0120, 0140, 0150, 0190, 0200, 0400,
// 0900 and 0990 = 12 lines; blocks A, C, D, F, I, M, P and 1 two lines each
// = 16; block 9: 9001, 29 count lines for the 29 codes written, three more
// for 9900, 9990 and 9999 (so 9900 counts 32), 9990 and 9999 = 35; the
// file 12 + 16 + 35 = 63.
TEST_F(EfdContribuicoesTest, PeriodWithoutMovementMatchesGolden)
{
    regime("C");
    QStringList avisos;
    EXPECT_EQ(arquivo(opcoes(), &avisos), goldenTaxes(QStringLiteral("efd_contribuicoes_sem_movimento.txt")));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(QLatin1Char('\n')).toStdString();
}

// The customers of the exits, then those only of the services; units from
// the exits then the services ("cx" as CX, described "cx cx"); goods "00",
// services "09" with the company's service code; an unregistered product
// is not listed but its service counts in block A. Revenue: C = 2000,00 +
// 500,50 = 2500,50; F = the rented room, 300,00; A = the other service,
// 1000,00; D = 0; total 3800,50. Block 0: 5 + 3 participants + 2 units + 3
// items + 3 natures + 2 accounts + 0900 + 0990 = 20; block 9 as without
// movement (12 block-0 codes) = 35; the file 20 + 16 + 35 = 71.
TEST_F(EfdContribuicoesArquivo, PeriodWithExitsAndServicesMatchesGolden)
{
    movimento();
    QStringList avisos;
    EXPECT_EQ(arquivo(opcoes(), &avisos), goldenTaxes(QStringLiteral("efd_contribuicoes_movimento.txt")));
    // The document blocks say "no documents": the run says they are still to be done.
    EXPECT_EQ(avisos, QStringList{msgBlocosSemDocumentos()});
}

// A rectifying file carries its type and the receipt it replaces; an
// original one neither.
TEST_F(EfdContribuicoesTest, RectifyingFileNamesTheReceiptReplaced)
{
    auto o = opcoes();
    o.retificadora = true;
    o.reciboAnterior = QStringLiteral(" 12.34.56.78.90-12 ");
    EXPECT_EQ(registros(arquivo(o), "0000").value(0),
              QByteArray("|0000|006|1||12.34.56.78.90-12|01032024|31032024|EMPRESA MODELO LTDA|11222333000181|ES|"
                         "3205309||00|9|"));
    o.retificadora = false;
    EXPECT_TRUE(registros(arquivo(o), "0000").value(0).startsWith("|0000|006|0|||01032024|"));
}

// Only a company registered with a CNPJ gets a file, and only for a period
// whose layout version is known; either refusal leaves Editor.txt as it was.
TEST_F(EfdContribuicoesTest, RefusesACpfCompanyAndAnUnknownLayout)
{
    const QString editor = QDir(program.path()).filePath(QStringLiteral("Editor.txt"));
    {
        QFile f(editor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    const struct
    {
        const char *cpfCnpj;
        const char *inicio;
        const char *fim;
        QString mensagem;
    } casos[] = {
        {"123.456.789-09", "01/03/2024", "31/03/2024", msgInscricaoNaoCnpj()},
        {"11222333000181", "01/03/2024", "31/03/2024", msgInscricaoNaoCnpj()},
        {"11.222.333/0001-81", "01/12/2022", "31/12/2022", msgVersaoDesconhecida(QDate(2022, 12, 1))},
    };
    for (const auto &c : casos) {
        empresa(c.cpfCnpj);
        kx::test::ScriptedDialogs dialogos;
        dialogos.answer(kx::ui::Button::Ok);
        GeracaoEfdContribuicoes g(dm->DB_Main, dm->Tran_Main, opcoes(c.inicio, c.fim));
        EXPECT_FALSE(g.geraEditorTxt()) << c.cpfCnpj;
        ASSERT_EQ(dialogos.shown().size(), 1);
        EXPECT_EQ(dialogos.shown()[0].text, c.mensagem);
        QFile f(editor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("anterior"));
    }
    EXPECT_EQ(msgInscricaoNaoCnpj(),
              QStringLiteral("IMPORTANTE !!\r\nTipo de inscrição só pode ser CNPJ!!\r\nAcertar no Cadastro da Empresa."));
    EXPECT_EQ(versaoLeiaute(QDate(2023, 1, 1)), QStringLiteral("006"));
    EXPECT_EQ(versaoLeiaute(QDate(2024, 12, 1)), QStringLiteral("006"));
}

// Register 0900 before December 2019 has no amount for block F: A, C and D
// and their sum; from then on the four amounts and their sum.
TEST_F(EfdContribuicoesTest, RevenueCompositionByPeriodStart)
{
    Receitas r;
    r.a = kx::Money::of(1000.00);
    r.c = kx::Money::of(2500.50);
    r.d = kx::Money::of(10.00);
    r.f = kx::Money::of(300.00);
    const struct
    {
        const char *inicio;
        const char *fim;
        const char *linha;
    } casos[] = {
        // 1000,00 + 2500,50 + 10,00 = 3510,50
        {"30/11/2019", "30/11/2019", "|0900|1000,00|0|2500,50|0|10,00|0|0|0|0|0|0|0|3510,50|0|"},
        // 3510,50 + 300,00 = 3810,50
        {"01/12/2019", "31/12/2019", "|0900|1000,00|0|2500,50|0|10,00|0|300,00|0|0|0|0|0|3810,50|0|"},
    };
    for (const auto &c : casos) {
        const QByteArray b = bloco0(opcoes(c.inicio, c.fim), r);
        EXPECT_EQ(registros(b, "0900"), QList<QByteArray>{c.linha}) << c.inicio;
        EXPECT_EQ(QByteArray(c.linha).count('|') - 1, 15);
    }
    auto sem = opcoes();
    sem.gera0900 = false;
    EXPECT_TRUE(registros(bloco0(sem, r), "0900").isEmpty());
}

// In account order, the group-2 accounts before the first one titled as
// equity are liabilities (02), that one and those after it equity (03);
// the highest grade is analytic; an account without title is left out.
TEST_F(EfdContribuicoesTest, ChartNaturesAndAnalyticAccounts)
{
    conta("1", 1, "ATIVO");
    conta("2", 1, "PASSIVO");
    conta("2.1", 2, "CIRCULANTE");
    conta("2.2", 2, "");
    conta("2.3", 2, "PATRIMONIO LIQUIDO");
    conta("2.3.1", 3, "CAPITAL SOCIAL");
    conta("3", 1, "RESULTADO");
    conta("5", 1, "COMPENSACAO");
    const QList<QByteArray> esperado{
        "|0500|01032024|01|S|1|1|ATIVO|||",          "|0500|01032024|02|S|1|2|PASSIVO|||",
        "|0500|01032024|02|S|2|2.1|CIRCULANTE|||",   "|0500|01032024|03|S|2|2.3|PATRIMONIO LIQUIDO|||",
        "|0500|01032024|03|A|3|2.3.1|CAPITAL SOCIAL|||", "|0500|01032024|04|S|1|3|RESULTADO|||",
        "|0500|01032024|09|S|1|5|COMPENSACAO|||",
    };
    EXPECT_EQ(registros(bloco0(opcoes()), "0500"), esperado);
}

// A state registration is written only when it starts with a digit 1 to 9;
// a customer without a document gets two memo lines and its line all the
// same, as does one whose document has neither CPF nor CNPJ length.
TEST_F(EfdContribuicoesArquivo, ParticipantRegistrationsAndDocuments)
{
    const struct
    {
        int codigo;
        const char *documento;
        const char *ie;
        const char *linha;
        int avisos;
    } casos[] = {
        {1, "44.555.666/0001-99", "ISENTO", "|0150|1|C1|1058|44555666000199|||", 0},
        {2, "44.555.666/0001-99", "012.345.678", "|0150|2|C2|1058|44555666000199|||", 0},
        {3, "44.555.666/0001-99", "912.345.678", "|0150|3|C3|1058|44555666000199||912345678|", 0},
        {4, "", "", "|0150|4|C4|1058||||", 2},
        {5, "123.456", "", "|0150|5|C5|1058||||", 1},
    };
    for (const auto &c : casos) {
        const QByteArray nome = "C" + QByteArray::number(c.codigo);
        cliente({c.codigo, nome.constData(), c.documento, c.ie, "ES", "VITORIA"});
        saida(c.codigo, em(10, 3, 2024), c.codigo, 1.0, "P1", "5102");
    }
    QStringList avisos;
    const QList<QByteArray> linhas = registros(bloco0(opcoes(), {}, &avisos), "0150");
    ASSERT_EQ(linhas.size(), 6); // the five and the generic one
    QStringList esperados;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(linhas[i].startsWith(casos[i].linha)) << linhas[i].constData();
        EXPECT_TRUE(linhas[i].endsWith("|3205309||||||")) << linhas[i].constData();
        for (int n = 0; n < casos[i].avisos; ++n)
            esperados << msgDocumentoInvalido(QStringLiteral("C%1").arg(casos[i].codigo));
    }
    EXPECT_EQ(avisos, esperados);
}

// With the short-description option every item description is cut to 20
// characters; without it the description stays whole.
TEST_F(EfdContribuicoesArquivo, ShortDescriptionOption)
{
    cliente({1, "C1", "44.555.666/0001-99"});
    produto("P2", "PARAFUSO  SEXTAVADO\r\nACO INOX 10MM", "PC");
    saida(1, em(10, 3, 2024), 1, 1.0, "P2", "5102");
    auto o = opcoes();
    EXPECT_EQ(registros(bloco0(o), "0200").value(0), QByteArray("|0200|P2|PARAFUSO SEXTAVADO ACO INOX 10MM|||PC|00||||||"));
    o.descricao20 = true;
    const QList<QByteArray> curtas = registros(bloco0(o), "0200");
    ASSERT_EQ(curtas.size(), 2);
    EXPECT_EQ(curtas[0], QByteArray("|0200|P2|PARAFUSO SEXTAVADO A|||PC|00||||||"));
    EXPECT_EQ(curtas[1], QByteArray("|0200|99999|PRODUTOS DIVERSOS|||UN|00||||||"));
    // The generic item's unit is listed although no document uses it.
    EXPECT_EQ(registros(bloco0(o), "0190"),
              (QList<QByteArray>{"|0190|PC|PECA|", "|0190|UN|UNIDADE|"}));
}

// Exits of a series of model 57 are transport revenue (block D).
TEST_F(EfdContribuicoesArquivo, TransportSeriesGoToBlockD)
{
    movimento();
    exec(QStringLiteral("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, COD_MODELO) values (1, :p0, 'NF', '2', "
                        "'57')"),
         {Company});
    saida(4, em(15, 3, 2024), 10, 120.25, "P1", "5102", "2");
    const Receitas r = receitasDoPeriodo(dm->DB_Main, dm->Tran_Main, Company, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(r.c, kx::Money::of(2500.50));
    EXPECT_EQ(r.d, kx::Money::of(120.25));
    EXPECT_EQ(r.a, kx::Money::of(1000.00));
    EXPECT_EQ(r.f, kx::Money::of(300.00));
}

// The generic item is in UN: UN is listed even when the services listed
// units of their own and no document uses it, so that every item's unit is
// in the file; one listed by the documents is not repeated.
TEST_F(EfdContribuicoesArquivo, TheGenericItemsUnitIsAlwaysListed)
{
    cliente({1, "C1", "44.555.666/0001-99"});
    produto("H1", "CONSULTORIA", "HR");
    servico(1, em(10, 3, 2024), 1, 100.0, "H1");
    const QByteArray b = bloco0(opcoes());
    EXPECT_EQ(registros(b, "0190"), (QList<QByteArray>{"|0190|HR|HORA|", "|0190|UN|UNIDADE|"}));
    EXPECT_EQ(registros(b, "0200"), (QList<QByteArray>{"|0200|H1|CONSULTORIA|||HR|09||||||",
                                                        "|0200|99999|PRODUTOS DIVERSOS|||UN|00||||||"}));
    produto("U1", "PECA AVULSA", "un");
    servico(2, em(11, 3, 2024), 1, 100.0, "U1");
    EXPECT_EQ(registros(bloco0(opcoes()), "0190"), (QList<QByteArray>{"|0190|HR|HORA|", "|0190|UN|un un|"}));
}
