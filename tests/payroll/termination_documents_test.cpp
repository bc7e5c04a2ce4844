#include "common/NumberWords.h"
#include "payroll/TerminationPrint.h"
#include "payroll/TerminationSetup.h"
#include "payroll/TrctPlacement.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kx::payroll::rescisao;
namespace recibo = kx::payroll::recibo;

namespace {

recibo::TabelaItens itensFixos()
{
    recibo::TabelaItens t;
    t.insere({"001", "SALARIO MENSAL", "R", true, true, true, "SM", false});
    t.insere({"210", "FERIAS INDENIZADAS", "R", false, false, true, "FI", false});
    t.insere({"220", "13 SALARIO RESCISAO", "R", true, true, true, "R3", false});
    t.insere({"540", "PENSAO ALIMENTICIA", "D", false, false, false, "PA", false});
    return t;
}

recibo::LinhaResultado linha(const QString &codch, const QString &referencia, double valor = 100)
{
    return {"00012", "R", codch, valor, referencia, {}, {}};
}

LinhaTrct trct(const QString &gprov, const QString &rd, const QString &descricao, double valor,
               const QString &referencia = {}, const QString &comp = {}, const QString &un = QStringLiteral("V"))
{
    LinhaTrct l;
    l.codch = QStringLiteral("999");
    l.gprov = gprov;
    l.rd = rd;
    l.descricao = descricao;
    l.valor = valor;
    l.referencia = referencia;
    l.comp = comp;
    l.un = un;
    return l;
}

} // namespace

TEST(TerminationSetupTest, QuittanceDateMovesOffTheWeekend)
{
    const struct
    {
        const char *caso;
        QDate demissao;
        const char *aviso;
        QDate dtaviso;
        QDate quitacao;
    } casos[] = {
        // Wednesday 06/03/2024 + 10 = Saturday 16/03 -> Monday 18/03
        {"indenizado numa quarta", QDate(2024, 3, 6), "I", QDate(2024, 3, 6), QDate(2024, 3, 18)},
        // notice Friday 02/02/2024 + 30 = Sunday 03/03 -> Monday 04/03
        {"trabalhado termina no domingo", QDate(2024, 3, 2), "T", QDate(2024, 2, 2), QDate(2024, 3, 4)},
        {"trabalhado num dia util", QDate(2024, 3, 6), "T", QDate(2024, 2, 5), QDate(2024, 3, 6)},
        {"sem aviso num sabado", QDate(2024, 3, 9), " ", QDate(), QDate(2024, 3, 11)},
        {"sem aviso numa terca", QDate(2024, 3, 5), "", QDate(), QDate(2024, 3, 5)},
        {"trabalhado sem data do aviso", QDate(2024, 3, 5), "T", QDate(), QDate(2024, 3, 5)},
    };
    for (const auto &c : casos)
        EXPECT_EQ(dataQuitacao(c.demissao, QLatin1String(c.aviso), c.dtaviso), c.quitacao) << c.caso;
}

TEST(TerminationSetupTest, SignerCauseWordsTwelfthsAndAlimony)
{
    // Two partners flagged to sign: the last one visited signs.
    const Signatario dois = signatario({{"ANA SOCIA", "DIRETORA", true}, {"BRUNO", "CAIXA", false},
                                        {"CARLOS SOCIO", "ADMINISTRADOR", true}});
    EXPECT_EQ(dois.nome, "CARLOS SOCIO");
    EXPECT_EQ(dois.qualificacao, "ADMINISTRADOR");
    const Signatario nenhum = signatario({{"BRUNO", "CAIXA", false}});
    EXPECT_EQ(nenhum.nome, "");
    EXPECT_EQ(nenhum.qualificacao, "SÓCIO GERENTE       ");

    EXPECT_EQ(tipoDispensa("DISPENSA SEM JUSTA CAUSA", "I", QDate()), "DISPENSA SEM JUSTA CAUSA (AVISO INDENIZADO)");
    EXPECT_EQ(tipoDispensa("DISPENSA SEM JUSTA CAUSA", "T", QDate(2024, 3, 1)),
              "DISPENSA SEM JUSTA CAUSA (AVISO TRABALHADO)");
    EXPECT_EQ(tipoDispensa("PEDIDO", "T", QDate()), "PEDIDO");
    EXPECT_EQ(tipoDispensa("", " ", QDate()), "");

    EXPECT_EQ(liquidoPorExtenso("1.234,56"), extenso(1234.56));
    ASSERT_TRUE(extenso(150).startsWith(" e "));
    EXPECT_EQ(liquidoPorExtenso("150,00"), extenso(150).mid(3));
    EXPECT_EQ(liquidoPorExtenso("abc"), "");

    const recibo::TabelaItens itens = itensFixos();
    const struct
    {
        const char *caso;
        QList<recibo::LinhaResultado> linhas;
        const char *grupo;
        const char *qtde, *maiores;
    } avos[] = {
        {"5/12 e 11/12", {linha("210", "5/12"), linha("210", "11/12")}, "FI", "16", "8"},
        {"um avo", {linha("210", "1/12")}, "FI", "1", "1"},
        {"nenhum", {linha("001", "30 D")}, "FI", "0", "0"},
        {"treze", {linha("220", "7/12"), linha("210", "3/12")}, "R3", "7", "3"},
        {"referencia sem numero", {linha("220", "ab"), linha("220", "2/12")}, "R3", "2", "1"},
    };
    for (const auto &a : avos) {
        const Avos r = avosDoGrupo(a.linhas, itens, QLatin1String(a.grupo));
        EXPECT_EQ(r.quantidade(), a.qtde) << a.caso;
        EXPECT_EQ(r.maiores(), a.maiores) << a.caso;
    }
    EXPECT_EQ(pensaoAlimenticia({linha("001", "30")}, itens), "0,00");
    EXPECT_EQ(pensaoAlimenticia({linha("540", "20,00"), linha("540", "  "), linha("540", " 15,5")}, itens), "15,5");
}

TEST(TerminationSetupTest, PreviousRemunerationFromTheSalaryBase)
{
    const recibo::TabelaItens itens = itensFixos();
    recibo::TabelaPisos pisos;
    pisos.insere("01", "02", {"H", 10});
    pisos.insere("01", "03", {"M", 1800});
    const QList<recibo::EntradaMes> salario = {{"00012", "001", 2500, {}}};
    const QList<recibo::EntradaMes> semSalario = {{"00012", "540", 300, {}}};
    const struct
    {
        const char *caso;
        EmpregadoSalario empregado;
        QList<recibo::EntradaMes> entradas;
        double esperado;
    } casos[] = {
        {"sem piso", {"", "", 0, 0}, salario, 2500},
        {"sem piso com media", {"", "", 0, 320.5}, salario, 2820.5},
        {"piso horista sem horas", {"01", "02", 0, 0}, salario, 2200},
        {"piso horista com horas", {"01", "02", 180, 0}, salario, 1800},
        {"piso mensal", {"01", "03", 0, 0}, salario, 1800},
        {"sem linha de salario: a ultima entrada", {"", "", 0, 0}, semSalario, 300},
        {"nada", {"", "", 0, 0}, {}, 0},
    };
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(remuneracaoAnterior(c.empregado, c.entradas, itens, pisos), c.esperado) << c.caso;
    EXPECT_EQ(textoRemuneracao(2820.5), "          2.820,50");
    EXPECT_EQ(textoRemuneracao(0), RemuneracaoVazia);
}

TEST(HomolognetRubricTest, FixedKindsAndTheEmployersListStart)
{
    const struct
    {
        const char *gprov, *descricao, *codigo;
    } casos[] = {
        {"SM", "GRATIFICACAO QUALQUER", "001"}, {"SH", "HORAS EXTRAS", "005"},
        {"HE", "HORAS EXTRAS 50%", "004"},      {"HE", "Hora Extra 100%", "004"},
        {"AN", "ADICIONAL NOTURNO 20%", "012"}, {"", "INSALUBRIDADE", "013"},
        {"", "PERICULOSIDADE", "014"},          {"", "ADICIONAL TEMPO SERVICO", "018"},
        {"", "ADICIONAL DE TRANSFERENCIA", "019"}, {"", "ADICIONAL TRANSFERENCIA", "019"},
        {"", "QUEBRA DE CAIXA", "026"},         {"", "VIAGENS", "010"},
        {"", "AJUDA DE CUSTO", "023"},          {"", "GRATIFICAÇÃO", "017"},
        {"OR", "VALE REFEICAO", ""},            {"", "EXTRA HORA", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(rubricaFixa(QLatin1String(c.gprov), QString::fromUtf8(c.descricao)), c.codigo) << c.descricao;
    EXPECT_EQ(inicioListaEmpregador({}), 99);
    EXPECT_EQ(inicioListaEmpregador({"001", "004", "099"}), 99);
    EXPECT_EQ(inicioListaEmpregador({"100", "153", "017"}), 153);
    EXPECT_EQ(inicioListaEmpregador({"ABC", "1X2", "120"}), 120);
}

TEST(TrctPlacementTest, FieldsOfTheModel)
{
    const LinhaTrct aviso = trct("AI", "R", "AVISO PREVIO INDENIZADO", 4500, "45 D");
    struct Caso
    {
        const char *caso;
        QList<LinhaTrct> linhas;
        OpcoesTrct opcoes;
        std::function<void(const ModeloTrct &)> confere;
    };
    const Caso casos[] = {
        {"45 dias com aviso separado", {trct("SM", "R", "SALARIO", 1000, "10 D"), aviso}, {"I", 45, "1", true},
         [](const ModeloTrct &m) {
             EXPECT_DOUBLE_EQ(m.campo("69"), 3000);
             EXPECT_EQ(m.legendas.value(legenda::Aviso69), "Indenizado (30 Dias)");
             ASSERT_EQ(m.proventos.size(), 1);
             EXPECT_EQ(m.proventos[0].texto, "72   Aviso Indenizado Lei 12.506 de 11/10/2011 (15 Dias)");
             EXPECT_DOUBLE_EQ(m.proventos[0].valor, 1500);
             EXPECT_EQ(m.legendas.value(legenda::Dias50), "10 Dias Salário");
         }},
        {"45 dias sem aviso separado", {aviso}, {"I", 45, "1", false},
         [](const ModeloTrct &m) {
             EXPECT_DOUBLE_EQ(m.campo("69"), 4500);
             EXPECT_EQ(m.legendas.value(legenda::Aviso69), "Indenizado (45 Dias)");
             EXPECT_TRUE(m.proventos.isEmpty());
         }},
        {"aviso trabalhado de 36 dias com a caixa", {aviso}, {"T", 36, "1", true},
         [](const ModeloTrct &m) {
             EXPECT_DOUBLE_EQ(m.campo("69"), 0);
             ASSERT_EQ(m.proventos.size(), 1);
             EXPECT_EQ(m.proventos[0].texto, "72   Aviso Indenizado Lei 12.506 de 11/10/2011 (6 Dias)");
             EXPECT_DOUBLE_EQ(m.proventos[0].valor, 4500);
         }},
        {"intermitente: base de 15 dias", {aviso}, {"I", 45, "4", true},
         [](const ModeloTrct &m) {
             EXPECT_DOUBLE_EQ(m.campo("69"), 1500);
             EXPECT_EQ(m.legendas.value(legenda::Aviso69), "Indenizado (15 Dias)");
             ASSERT_EQ(m.proventos.size(), 1);
             EXPECT_TRUE(m.proventos[0].texto.endsWith("(30 Dias)"));
             EXPECT_DOUBLE_EQ(m.proventos[0].valor, 3000);
         }},
        {"horas extras em tres campos",
         {trct("HE", "R", "HORAS EXTRAS 100%", 100, "10", {}, "H"), trct("HE", "R", "HORAS EXTRAS 50%", 200, "5", {}, "H"),
          trct("HE", "R", "DOMINGOS E FERIADOS", 300, "8", {}, "F"), trct("HE", "R", "HORAS EXTRAS 70%", 50, "2")},
         {},
         [](const ModeloTrct &m) {
             EXPECT_DOUBLE_EQ(m.campo("56.1"), 100);
             EXPECT_EQ(m.legendas.value(legenda::Horas561), "10");
             EXPECT_EQ(m.legendas.value(legenda::Perc561), "100%");
             EXPECT_DOUBLE_EQ(m.campo("56.2"), 200);
             EXPECT_EQ(m.legendas.value(legenda::Titulo562), "56.2 HORAS EXTRAS 50%");
             EXPECT_EQ(m.legendas.value(legenda::Horas562), "5 horas");
             EXPECT_DOUBLE_EQ(m.campo("56.3"), 350);
             EXPECT_EQ(m.legendas.value(legenda::Titulo563), "56.3 HORAS EXTRAS 70%");
         }},
        {"domingos e feriados no 56.2",
         {trct("HE", "R", "DOMINGOS E FERIADOS", 300, "8", {}, "F"), trct("HE", "R", "HORAS EXTRAS 50%", 100, "10")},
         {},
         [](const ModeloTrct &m) {
             EXPECT_DOUBLE_EQ(m.campo("56.2"), 300);
             EXPECT_EQ(m.legendas.value(legenda::Titulo562), "56.2 DOMINGOS E");
             EXPECT_EQ(m.legendas.value(legenda::Horas562), "FERIADOS 8");
             EXPECT_DOUBLE_EQ(m.campo("56.1"), 100);
         }},
        {"previdencia e IR do 13",
         {trct("IN", "D", "INSS", 80, "9,00", "13"), trct("IN", "D", "INSS", 90, "9,00", "03/24"),
          trct("IN", "D", "INSS-CONTRIBUIÇÃO - 13SAL", 5), trct("IR", "D", "IR NA FONTE - 13SAL", 7),
          trct("IR", "D", "IRRF", 11)},
         {},
         [](const ModeloTrct &m) {
             EXPECT_DOUBLE_EQ(m.campo("112.2"), 85);
             EXPECT_DOUBLE_EQ(m.campo("112.1"), 90);
             EXPECT_DOUBLE_EQ(m.campo("114.2"), 7);
             EXPECT_DOUBLE_EQ(m.campo("114.1"), 11);
         }},
        {"informativas e nao positivas ficam de fora",
         {[] {
              LinhaTrct l = trct("SM", "R", "SALARIO", 999, "30 D");
              l.informativo = true;
              return l;
          }(),
          trct("OR", "R", "BONUS", 0), trct("OR", "D", "DESCONTO", -5), trct("SM", "R", "SALARIO", 10, "1 D")},
         {},
         [](const ModeloTrct &m) {
             EXPECT_DOUBLE_EQ(m.campo("50"), 10);
             EXPECT_TRUE(m.proventos.isEmpty());
             EXPECT_TRUE(m.descontos.isEmpty());
             EXPECT_DOUBLE_EQ(m.bruto, 10);
         }},
        {"avos, ferias e outros",
         {trct("R3", "R", "13 SALARIO", 500, "5/12"), trct("R3", "R", "13 SALARIO", 1100, "11/12"),
          trct("FI", "R", "FERIAS", 300, "3/12"), trct("FI", "R", "FERIAS VENCIDAS 12", 1200, "12/12"),
          trct("FV", "R", "FERIAS VENCIDAS", 1000), trct("F1", "R", "1/3 FERIAS", 100),
          trct("FA", "D", "FALTAS", 70, "2", {}, "D"), trct("OR", "D", "VALE", 30, "", "03/24"),
          trct("SF", "R", "SAL FAMILIA", 60, "2", "30"), trct("AN", "R", "ADICIONAL NOTURNO 100%", 40, "10 H")},
         {"", 0, "1", false, true, "01/01/2023 a 31/12/2023"},
         [](const ModeloTrct &m) {
             EXPECT_DOUBLE_EQ(m.campo("63"), 1600);
             EXPECT_EQ(m.legendas.value(legenda::Avos63), "16/12 avos");
             EXPECT_DOUBLE_EQ(m.campo("65"), 300);
             EXPECT_EQ(m.legendas.value(legenda::Avos65), "3/12 avos");
             EXPECT_DOUBLE_EQ(m.campo("66"), 1000);
             EXPECT_EQ(m.legendas.value(legenda::Periodo66), "01/01/2023 a 31/12/2023");
             EXPECT_DOUBLE_EQ(m.campo("68"), 100);
             ASSERT_EQ(m.proventos.size(), 1);
             EXPECT_EQ(m.proventos[0].texto, "72 FERIAS VENCIDAS 12 (12/12)");
             ASSERT_EQ(m.descontos.size(), 2);
             EXPECT_EQ(m.descontos[0].texto, "115 FALTAS (2)");
             EXPECT_EQ(m.descontos[1].texto, "116 VALE 03/24");
             EXPECT_EQ(m.legendas.value(legenda::Faltas50), "2 d /faltas e DSR)");
             EXPECT_EQ(m.legendas.value(legenda::Qtd62), "2");
             EXPECT_EQ(m.legendas.value(legenda::Dias62), "30");
             EXPECT_EQ(m.legendas.value(legenda::Horas55), "10 Horas a 100%");
         }},
        {"liquido negativo com e sem a caixa",
         {trct("SM", "R", "SALARIO", 100, "3 D"), trct("DA", "D", "ADIANTAMENTO", 250)},
         {},
         [](const ModeloTrct &m) {
             EXPECT_DOUBLE_EQ(m.liquidoCalculado, -150);
             EXPECT_DOUBLE_EQ(m.liquido, 0);
             EXPECT_DOUBLE_EQ(m.campo("101"), 250);
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        c.confere(preencheTrct(c.linhas, c.opcoes));
    }
    OpcoesTrct semZero;
    semZero.negativoZero = false;
    EXPECT_DOUBLE_EQ(preencheTrct({trct("SM", "R", "SALARIO", 100), trct("DA", "D", "ADIANTAMENTO", 250)}, semZero).liquido,
                     -150);
}

// Twelve other earnings: eleven fill lines 72 to 82, the twelfth starts a
// second page at line 72; the totals count both pages.
TEST(TrctPlacementTest, MoreThanElevenOtherLinesGoOnASecondPage)
{
    QList<LinhaTrct> linhas;
    for (int i = 1; i <= 12; ++i)
        linhas << trct("OR", "R", QStringLiteral("PREMIO %1").arg(i), 10 * i);
    linhas << trct("OR", "D", "DESCONTO", 5);
    const ModeloTrct m = preencheTrct(linhas, {});
    ASSERT_EQ(m.paginas(), 2);
    ASSERT_EQ(m.proventosDaPagina(1).size(), 11);
    EXPECT_EQ(m.proventosDaPagina(1).first().texto, "72 PREMIO 1 ");
    EXPECT_EQ(m.proventosDaPagina(1).last().texto, "82 PREMIO 11 ");
    ASSERT_EQ(m.proventosDaPagina(2).size(), 1);
    EXPECT_EQ(m.proventosDaPagina(2).first().numero, 72);
    EXPECT_EQ(m.proventosDaPagina(2).first().texto, "72 PREMIO 12 ");
    EXPECT_DOUBLE_EQ(m.bruto, 780);
    EXPECT_DOUBLE_EQ(m.deducoes, 5);
    EXPECT_DOUBLE_EQ(m.liquido, 775);

    const kx::report::ReportDocument doc = documentoTrct({}, m, false);
    ASSERT_EQ(doc.pageCount(), 2);
    for (int p = 1; p <= 2; ++p)
        EXPECT_TRUE(doc.pageTexts(p).contains(QStringLiteral("TERMO DE RESCISÃO DO CONTRATO DE TRABALHO"))) << p;
    EXPECT_TRUE(doc.pageTexts(1).contains("82 PREMIO 11 "));
    EXPECT_TRUE(doc.pageTexts(2).contains("72 PREMIO 12 "));
    EXPECT_TRUE(doc.pageTexts(2).contains("120,00"));
    EXPECT_TRUE(doc.pageTexts(2).contains("780,00"));
    EXPECT_TRUE(doc.pageTexts(2).contains("775,00"));
    EXPECT_FALSE(doc.pageTexts(1).contains("780,00")) << "the totals print once, on the last page";
}

// Whatever the lines, every positive line of a paid item lands in exactly
// one field, the fields add up to the totals and gross − deductions = net to
// the cent.
TEST(TrctPlacementTest, TotalsAddUpToTheCent)
{
    const char *grupos[] = {"SM", "SH", "R3", "DI", "FP", "FV", "FI", "F1", "F2", "SF", "AN", "HE", "RH", "PA",
                            "DA", "IN", "IR", "3D", "AT", "AS", "AI", "OR", "FA", "VT"};
    QRandomGenerator rng(20240514);
    for (int rodada = 0; rodada < 300; ++rodada) {
        QList<LinhaTrct> linhas;
        double proventos = 0, descontos = 0;
        const int n = rng.bounded(1, 30);
        for (int i = 0; i < n; ++i) {
            const QString g = QLatin1String(grupos[rng.bounded(int(std::size(grupos)))]);
            const bool desconto = g == "PA" || g == "DA" || g == "IN" || g == "IR" || g == "3D" || g == "AT"
                                  || g == "FA" || g == "VT";
            const double valor = rng.bounded(-2000, 500000) / 100.0;
            LinhaTrct l = trct(g, desconto ? "D" : "R", QStringLiteral("ITEM %1").arg(i), valor,
                               QStringLiteral("%1/12").arg(rng.bounded(1, 13)), rng.bounded(2) ? "13" : "");
            l.informativo = rng.bounded(10) == 0;
            if (!l.informativo && valor > 0)
                (desconto ? descontos : proventos) += valor;
            linhas << l;
        }
        OpcoesTrct o{rng.bounded(2) ? "I" : "T", rng.bounded(0, 91), rng.bounded(2) ? "4" : "1", rng.bounded(2) == 1,
                     rng.bounded(2) == 1, {}};
        const ModeloTrct m = preencheTrct(linhas, o);
        SCOPED_TRACE(rodada);
        EXPECT_NEAR(m.bruto, proventos, 0.005);
        EXPECT_NEAR(m.deducoes, descontos, 0.005);
        EXPECT_EQ(qRound64(m.liquidoCalculado * 100), qRound64(m.bruto * 100) - qRound64(m.deducoes * 100));
        EXPECT_DOUBLE_EQ(m.liquido, m.liquidoCalculado < 0 && o.negativoZero ? 0 : m.liquidoCalculado);
        EXPECT_DOUBLE_EQ(liquidoHomologacao(linhas, false), m.liquidoCalculado);
    }
}

TEST(TrctFieldsTest, DatesAndCauseCode)
{
    const QDate aviso(2024, 3, 1), demissao(2024, 4, 15);
    const struct
    {
        const char *tipo;
        int escolha;
        const char *f25, *f26;
    } casos[] = {
        {"I", 0, "01/03/2024", "01/03/2024"}, {"I", 1, "01/03/2024", "31/03/2024"},
        {"I", 2, "01/03/2024", "15/04/2024"}, {"I", 3, "01/03/2024", "15/04/2024"},
        {"I", 4, "", "15/04/2024"},           {"T", 0, "01/03/2024", "15/04/2024"},
        {"T", 4, "01/03/2024", "15/04/2024"}, {" ", 1, "01/03/2024", "15/04/2024"},
    };
    for (const auto &c : casos) {
        const DatasTrct d = datasTrct(QLatin1String(c.tipo), aviso, demissao, 45, c.escolha);
        EXPECT_EQ(d.aviso, c.f25) << c.tipo << c.escolha;
        EXPECT_EQ(d.afastamento, c.f26) << c.tipo << c.escolha;
    }
    EXPECT_EQ(datasTrct("I", QDate(), demissao, 45, 1).aviso, "");
    EXPECT_EQ(datasTrct("I", QDate(), demissao, 45, 1).afastamento, "");

    const struct
    {
        const char *causa;
        const char *trct, *termos;
    } causas[] = {
        {"10", "10 - Não (J)", "10 - Não (J)"},
        {"20", "20 - Não (J)", "01 (J)"},
        {"11", "01 (J)", "01 (J)"},
    };
    for (const auto &c : causas) {
        EXPECT_EQ(codigoAfastamento(QLatin1String(c.causa), " 01 ", " J ", DocumentoCausa::Trct), QString::fromUtf8(c.trct));
        EXPECT_EQ(codigoAfastamento(QLatin1String(c.causa), " 01 ", " J ", DocumentoCausa::Termos),
                  QString::fromUtf8(c.termos));
    }
    EXPECT_EQ(tipoContrato("1"), "1 - Contrato de trabalho por prazo indeterminado");
    EXPECT_TRUE(tipoContrato("").startsWith("4-Contrato de trabalho Intermitente"));
}

TEST(TrctFieldsTest, UnionQuestionEndsWithTheLabourReform)
{
    const QDate admissao(2015, 1, 5);
    EXPECT_TRUE(perguntaSindicatoTrct(admissao, QDate(2017, 11, 10)));
    EXPECT_FALSE(perguntaSindicatoTrct(admissao, QDate(2017, 11, 11)));
    EXPECT_FALSE(perguntaSindicatoTrct(QDate(2017, 1, 5), QDate(2017, 11, 10))) << "under a year";
    EXPECT_TRUE(maisDeUmAno(admissao, QDate(2024, 1, 1)));
    EXPECT_FALSE(maisDeUmAno(QDate(2023, 1, 2), QDate(2024, 1, 1)));
    EXPECT_FALSE(maisDeUmAno(admissao, QDate()));
}

TEST(TerminationTermsTest, MemosOfTheTerms)
{
    const QStringList memo = memoHomologacao(0);
    ASSERT_EQ(memo.size(), 3);
    EXPECT_EQ(memo[2], "no corpo do TRCT, no valor líquido de R$ 0,00, o qual, devidamente rubricado pelas partes, é "
                       "parte integrante do presente Termo de Homologação.");
    EXPECT_TRUE(memoHomologacao(1234.5)[2].contains("R$ 1.234,50,"));
    EXPECT_EQ(memoQuitacao(true, "18/03/2024", "1.234,56", " Um Real "),
              "No dia 18/03/2024 foi realizado, nos termos do art. 23 da Instrução Normativa/SRT n.º 15/2010, o "
              "efetivo pagamento das verbas rescisórias especificadas no corpo do TRCT, no valor líquido de R$ "
              "1.234,56(Um Real),o qual, devidamente rubricado pelas partes, é parte integrante do presente Termo de "
              "Quitação.");
    const QString semValor = memoQuitacao(false, "18/03/2024", "1.234,56", "Um Real");
    EXPECT_TRUE(semValor.startsWith("No dia ____/____/________ foi realizado"));
    EXPECT_TRUE(semValor.contains("R$ ________________,o qual"));
    EXPECT_FALSE(semValor.contains("1.234,56"));
}

TEST(TerminationTermsTest, HeaderFieldsAndDocuments)
{
    Cadastros c;
    c.empresa = {7, "PADARIA SAO JOAO LTDA", "11.222.333/0001-81", "", "RUA A", "10", "SALA 2", "CENTRO",
                 "VITORIA", "ES", "29000-000", "1091-1/01", "115"};
    c.empregado.nome = "JOSE DA SILVA";
    c.empregado.nctps = " 12345 ";
    c.empregado.sctps = "001";
    c.empregado.ectps = "ES";
    c.empregado.causa = "20";
    c.empregado.aviso = "I";
    c.empregado.dtaviso = QDate(2024, 3, 1);
    c.empregado.demissao = QDate(2024, 3, 1);
    c.empregado.admissao = QDate(2020, 2, 1);
    c.causa = {true, "DISPENSA", "01", "I1"};
    c.categoria = {true, 1, " EMPREGADO "};
    c.sindicato = {true, "123", "11.111.111/0001-11", "SINDICATO DOS PADEIROS"};
    EntradasCabecalho en;
    en.preposto = "JOÃO SÓCIO";
    en.qualificacao = "SÓCIO GERENTE       ";
    en.pensaoTrct = " 10,00 ";
    en.pensaoFgts = " 5,00 ";
    en.escolhaData = 1;
    en.comSindicato = true;
    const CabecalhoRescisao cab = cabecalho(c, en, DocumentoCausa::Trct);
    EXPECT_EQ(cab.f01, "11222333000181");
    EXPECT_EQ(cab.f03, "RUA A, 10 - SALA 2");
    EXPECT_EQ(cab.f17, "12345/001-ES");
    EXPECT_EQ(cab.f26, "31/03/2024");
    EXPECT_EQ(cab.f27, "20 - Não (I1)");
    EXPECT_EQ(cab.f28, "10,00");
    EXPECT_EQ(cab.f29, "") << "left blank on the statement";
    EXPECT_EQ(cab.f30, "01 - EMPREGADO");
    EXPECT_EQ(cab.f31, "123");
    EXPECT_EQ(cab.signatario, "JOAO SOCIO(SOCIO GERENTE)");
    const CabecalhoRescisao termos = cabecalho(c, en, DocumentoCausa::Termos);
    EXPECT_EQ(termos.f27, "01 (I1)");
    EXPECT_EQ(termos.f29, "5,00");
    c.empresa.cartorio = "12.345.67890/12";
    EXPECT_EQ(inscricaoEmpresa(c.empresa), "123456789012");

    const kx::report::ReportDocument h = documentoHomologacao(termos, memoHomologacao(10));
    const QStringList th = h.pageTexts(1);
    for (const char *t : {"TERMO DE HOMOLOGAÇÃO DO CONTRATO DE TRABALHO", "01 (I1)", "31 Código Sindical", "123",
                          "150 Assinatura do empregador ou preposto", "JOAO SOCIO(SOCIO GERENTE)",
                          "155 Ressalvas", "A ASSISTÊNCIA NO ATO DE RESCISÃO CONTRATUAL É GRATUITA."})
        EXPECT_TRUE(th.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(h.dump().contains("R$ 10,00")) << "the memo";
    const kx::report::ReportDocument q = documentoQuitacao(termos, memoQuitacao(false, {}, {}, {}));
    const QStringList tq = q.pageTexts(1);
    EXPECT_TRUE(tq.contains(QStringLiteral("TERMO DE QUITAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO"))) << tq.join('\n').toStdString();
    EXPECT_FALSE(tq.contains(QStringLiteral("31 Código Sindical")));
    EXPECT_FALSE(tq.contains("155 Ressalvas"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("RESCISAO.PDF");
    const kx::report::ReportDocument rescisao =
        documentoTrct(cab, preencheTrct({trct("SM", "R", "SALARIO", 1234.56, "30 D")}, {}), true);
    const QStringList tr = rescisao.pageTexts(1);
    for (const char *t : {"TERMO DE RESCISÃO DO CONTRATO DE TRABALHO (RESCISÃO COMPLEMENTAR)", "RUA A, 10 - SALA 2",
                          "20 - Não (I1)", "30 Dias Salário", "1.234,56", "50 Saldo de", "0,00"})
        EXPECT_TRUE(tr.contains(QString::fromUtf8(t))) << t;
    rescisao.savePdf(pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}
