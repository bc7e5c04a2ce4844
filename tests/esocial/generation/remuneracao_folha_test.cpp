#include "esocial/generation/FolhaeSocial.h"
#include "tests/esocial/generation/folha_fixture.h"

using namespace kx::esocial;

namespace {

class RemuneracaoFolha : public FolhaeSocialTest
{
protected:
    TS1200Collection &eventos() { return comp.Eventos.Periodicos.S1200; }
    void gera1200(const QString &chaves, const QString &cpfCnpj = QStringLiteral("12.345.678/0001-95"))
    {
        gera<TConstrutorS1200>("S-1200", chaves, cpfCnpj);
    }
    QString xml(int i) { return xmlValido(eventos().Items(i).evtRemun, "evtRemun", schevtRemun); }
};

QString itemRemun(const char *codigo, const char *qtd, const char *valor, bool indApurIR = true)
{
    return QStringLiteral("<itensRemun><codRubr>%1</codRubr><ideTabRubr>1</ideTabRubr>").arg(QLatin1String(codigo))
           + (qtd ? QStringLiteral("<qtdRubr>%1</qtdRubr>").arg(QLatin1String(qtd)) : QString())
           + QStringLiteral("<vrRubr>%1</vrRubr>").arg(QLatin1String(valor))
           + (indApurIR ? QStringLiteral("<indApurIR>0</indApurIR>") : QString()) + QStringLiteral("</itensRemun>");
}

} // namespace

// November: the 13th-salary advance (253 500,00 and 254 100,00) joins the
// monthly demonstrative as one 253 of 600,00 with the 253 line's eleven
// twelfths; the alimony withheld on it stays its own deduction.
TEST_F(RemuneracaoFolha, DecimoTerceiroDeNovembroNoDemonstrativoMensal)
{
    competencia("11/2024");
    empregado(QStringLiteral("00012"), {{QStringLiteral("AGNO"), QStringLiteral("2")}});
    const QDate fim(2024, 11, 30);
    linha(QStringLiteral("00012"), "M", "101", "30,00", 2000.00, fim);
    linha(QStringLiteral("00012"), "M", "501", "7,50", 150.00, fim);
    linha(QStringLiteral("00012"), "D", "253", "11/12", 500.00, fim);
    linha(QStringLiteral("00012"), "D", "254", nullptr, 100.00, fim);
    linha(QStringLiteral("00012"), "D", "560", "30%", 50.00, fim);
    linha(QStringLiteral("00012"), "A", "101", "40%", 800.00, fim); // the advance is never declared
    linha(QStringLiteral("00012"), "M", "600", nullptr, 0.00, fim);  // nothing to declare
    enviadas({"101", "501", "253", "560"});

    gera1200(QStringLiteral("00012;"));

    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(eventos().Count(), 1);
    EXPECT_EQ(eventos().Items(0).evtRemun.Sequencial, 0);
    EXPECT_EQ(xml(0),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/v_S_01_02_00\">"
                             "<evtRemun Id=\"")
                  + id(1)
                  + QStringLiteral("\"><ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao>"
                                   "<perApur>2024-11</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc>"
                                   "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                                   "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
                                   "<dmDev><ideDmDev>M</ideDmDev><codCateg>101</codCateg><infoPerApur><ideEstabLot>"
                                   "<tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><codLotacao>7</codLotacao>"
                                   "<remunPerApur><matricula>00012</matricula>")
                  + itemRemun("101", "30.00", "2000.00") + itemRemun("501", "7.50", "150.00")
                  + itemRemun("253", "11.00", "600.00") + itemRemun("560", "30.00", "50.00")
                  + QStringLiteral("<infoAgNocivo><grauExp>3</grauExp></infoAgNocivo></remunPerApur></ideEstabLot>"
                                   "</infoPerApur></dmDev></evtRemun></eSocial>"));
}

// December: "13º Salário" declares the year with the 13th-salary lines
// alone; "Mês Corrente" declares none of them; advances alone declare
// nothing.
TEST_F(RemuneracaoFolha, DezembroPeloMesDeApuracao)
{
    const QDate fim(2024, 12, 31);
    empregado(QStringLiteral("00012"));
    linha(QStringLiteral("00012"), "M", "101", "30", 3000.00, fim);
    linha(QStringLiteral("00012"), "D", "253", "12/12", 3000.00, fim);
    linha(QStringLiteral("00012"), "D", "501", "7,5", 225.00, fim);
    empregado(QStringLiteral("00020"));
    linha(QStringLiteral("00020"), "A", "101", "40%", 1200.00, fim);
    linha(QStringLiteral("00020"), "1", "101", nullptr, 300.00, fim);
    enviadas({"101", "253", "501"});
    const QString semRemuneracao = QStringLiteral("Não tem remuneração a enviar para esta matricula: 00020\r\n\r\n"
                                                  "(Mensal ou Férias) no mês: 12/2024\r\n\r\n"
                                                  "O evento para este empregado(a) não será enviado.");

    dialogs.answer(kx::ui::Button::Ok);
    competencia("12/2024", true);
    gera1200(QStringLiteral("00012;00020;"));
    EXPECT_EQ(mensagens(), QStringList{semRemuneracao});
    ASSERT_EQ(eventos().Count(), 1);
    teste::confereTrechos(xml(0), "13º salário",
                          {"<indApuracao>2</indApuracao><perApur>2024</perApur>", "<ideDmDev>D</ideDmDev>",
                           itemRemun("253", "12.00", "3000.00") + itemRemun("501", "7.50", "225.00")},
                          {"<ideDmDev>M</ideDmDev>", "<codRubr>101</codRubr>"});

    comp.Eventos.ClearAll();
    dialogs.answer(kx::ui::Button::Ok);
    competencia("12/2024", false);
    gera1200(QStringLiteral("00012;00020;"));
    ASSERT_EQ(eventos().Count(), 1);
    teste::confereTrechos(xml(0), "mês corrente",
                          {"<indApuracao>1</indApuracao><perApur>2024-12</perApur>", "<ideDmDev>M</ideDmDev>",
                           itemRemun("101", "30.00", "3000.00") + "<infoAgNocivo>"},
                          {"<ideDmDev>D</ideDmDev>", "<codRubr>253</codRubr>", "<codRubr>501</codRubr>"});

    // Nobody with lines: the box for each and the closing one.
    comp.Eventos.ClearAll();
    dialogs.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
    const int antes = dialogs.shown().size();
    gera1200(QStringLiteral("00020;"));
    EXPECT_EQ(eventos().Count(), 0);
    EXPECT_EQ(mensagens().mid(antes),
              (QStringList{semRemuneracao, QStringLiteral("Não tem nenhuma remuneração para os empregados "
                                                          "selecionados\r\n\r\n(Mensal ou Férias) no mês: 12/2024"
                                                          "\r\n\r\nO evento não será enviado.")}));
}

// A branch sends its codes with the branch, the folded 253 too.
TEST_F(RemuneracaoFolha, FilialEnviaOCodigoComAFilial)
{
    competencia("11/2024");
    empregado(QStringLiteral("00012"));
    const QDate fim(2024, 11, 30);
    linha(QStringLiteral("00012"), "M", "101", "30", 2000.00, fim);
    linha(QStringLiteral("00012"), "D", "253", "11/12", 916.67, fim);
    enviadas({"101-0002", "253-0002"});
    gera1200(QStringLiteral("00012;"), QStringLiteral("12.345.678/0002-76"));
    ASSERT_EQ(eventos().Count(), 1);
    teste::confereTrechos(xml(0), "filial 0002",
                          {itemRemun("101-0002", "30.00", "2000.00") + itemRemun("253-0002", "11.00", "916.67")}, {});
}

// The registration and the exposure grade by category and register.
TEST_F(RemuneracaoFolha, MatriculaEExposicaoPelaCategoria)
{
    const struct
    {
        const char *mat;
        int cat;
        const char *autoMatricula, *cctps, *agno;
        QStringList presentes, ausentes;
    } casos[] = {
        {"00012", 101, nullptr, nullptr, "2", {"<matricula>00012</matricula>", "<grauExp>3</grauExp>"}, {}},
        {"00013", 101, nullptr, "A-77", nullptr, {"<matricula>A-77</matricula>", "<grauExp>1</grauExp>"}, {}},
        {"00014", 701, "N", "B-1", "2", {"<codCateg>701</codCateg>"}, {"<matricula>", "<infoAgNocivo>"}},
        {"00015", 701, "S", nullptr, "2", {"<matricula>00015</matricula>"}, {"<infoAgNocivo>"}},
        {"00016", 780, "S", nullptr, "2", {"<codCateg>780</codCateg>"}, {"<matricula>", "<infoAgNocivo>"}},
    };
    QString chaves;
    for (const auto &c : casos) {
        QVariantMap colunas{{QStringLiteral("CAT"), c.cat}};
        if (c.autoMatricula)
            colunas.insert(QStringLiteral("AUTO_MATRICULA"), QLatin1String(c.autoMatricula));
        if (c.cctps)
            colunas.insert(QStringLiteral("CCTPS"), QLatin1String(c.cctps));
        if (c.agno)
            colunas.insert(QStringLiteral("AGNO"), QLatin1String(c.agno));
        empregado(QLatin1String(c.mat), colunas);
        linha(QLatin1String(c.mat), "M", "101", "30", 1500.00, QDate(2024, 3, 31));
        chaves += QLatin1String(c.mat) + QLatin1Char(';');
    }
    enviadas({"101"});
    gera1200(chaves);
    ASSERT_EQ(eventos().Count(), int(std::size(casos)));
    for (int i = 0; i < eventos().Count(); ++i)
        teste::confereTrechos(xml(i), casos[i].mat, casos[i].presentes, casos[i].ausentes);
}

// The income-tax indicator of the rubric lines from 07/2021 for the month.
TEST_F(RemuneracaoFolha, IndicadorDeApuracaoDoIRPelaCompetencia)
{
    empregado(QStringLiteral("00012"));
    linha(QStringLiteral("00012"), "M", "101", "30", 1100.00, QDate(2021, 6, 30));
    linha(QStringLiteral("00012"), "M", "101", "30", 1100.00, QDate(2021, 7, 31));
    enviadas({"101"});
    competencia("06/2021");
    gera1200(QStringLiteral("00012;"));
    competencia("07/2021");
    gera1200(QStringLiteral("00012;"));
    ASSERT_EQ(eventos().Count(), 2);
    teste::confereTrechos(xml(0), "06/2021", {itemRemun("101", "30.00", "1100.00", false)}, {"<indApurIR>"});
    teste::confereTrechos(xml(1), "07/2021", {itemRemun("101", "30.00", "1100.00", true)}, {});
}

// With an earlier month, those dismissed since then declare their
// complementary termination as that month's remuneration; the others are
// passed over in silence.
TEST_F(RemuneracaoFolha, RescisaoComplementarNoPeriodoAnterior)
{
    competencia("03/2024", false, "01/2024");
    exec(QStringLiteral("update O_EMPRESA set CNF1 = '22' where COD_EMP = :p0"), {Company});
    empregado(QStringLiteral("00012"), {{QStringLiteral("DEMISSAO"), QDate(2024, 1, 20)}});
    linha(QStringLiteral("00012"), "T", "101", "2", 180.00, QDate(2024, 3, 31));
    linha(QStringLiteral("00012"), "T", "501", "7,5", 13.50, QDate(2024, 3, 31), {}, "TOM01");
    linha(QStringLiteral("00012"), "R", "101", "20", 1300.00, QDate(2024, 1, 20));
    empregado(QStringLiteral("00013"), {{QStringLiteral("DEMISSAO"), QDate(2023, 12, 15)}});
    linha(QStringLiteral("00013"), "T", "101", "2", 90.00, QDate(2024, 3, 31));
    empregado(QStringLiteral("00014"));
    linha(QStringLiteral("00014"), "T", "101", "2", 90.00, QDate(2024, 3, 31));
    enviadas({"101", "501"});

    dialogs.input(QStringLiteral("01/03/2024")).input(QStringLiteral("b"));
    gera1200(QStringLiteral("00012;00013;00014;"));
    ASSERT_EQ(eventos().Count(), 1);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].caption, "Inf.Per.Ant. EMPREGADO 00012");
    EXPECT_EQ(dialogs.shown()[0].text, "Data da Convenção: ");
    EXPECT_EQ(dialogs.shown()[0].value, "01/03/2024");
    EXPECT_EQ(dialogs.shown()[1].value, "F");
    EXPECT_EQ(estado.DataConvencao, "01/03/2024");
    teste::confereTrechos(
        xml(0), "período anterior",
        {"<perApur>2024-03</perApur><tpAmb>",
         "<dmDev><ideDmDev>T</ideDmDev><codCateg>101</codCateg><infoPerAnt><ideADC><dtAcConv>2024-03-01</dtAcConv>"
         "<tpAcConv>B</tpAcConv><dsc>Verbas pagas depois do desligamento</dsc><remunSuc>N</remunSuc>"
         "<idePeriodo><perRef>2024-01</perRef><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
         "<codLotacao>7</codLotacao><remunPerAnt><matricula>00012</matricula>"
             + itemRemun("101", "2.00", "180.00") + itemRemun("501", "7.50", "13.50")
             + "<infoAgNocivo><grauExp>1</grauExp></infoAgNocivo></remunPerAnt></ideEstabLot></idePeriodo></ideADC>"
               "</infoPerAnt></dmDev>"},
        {"<indGuia>", "<codRubr>101</codRubr><ideTabRubr>1</ideTabRubr><qtdRubr>20.00"});

    // The instrument's letter: A to F as given, anything else G.
    const struct
    {
        const char *resposta, *tipo;
    } respostas[] = {{"b", "B"}, {"F", "F"}, {"a ", "A"}, {"X", "G"}, {"", "G"}, {"AB", "G"}};
    for (const auto &r : respostas)
        EXPECT_EQ(TpAcConvParaTexto(tipoDoInstrumento(QLatin1String(r.resposta))), r.tipo) << r.resposta;
}

// An agreement date that is no date says so and stops the run; an
// earlier-month employee without "T" lines gets his box and no event.
TEST_F(RemuneracaoFolha, PeriodoAnteriorSemLinhasOuDataInvalida)
{
    competencia("03/2024", false, "01/2024");
    empregado(QStringLiteral("00012"), {{QStringLiteral("DEMISSAO"), QDate(2024, 2, 10)}});
    dialogs.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
    gera1200(QStringLiteral("00012;"));
    EXPECT_EQ(eventos().Count(), 0);
    ASSERT_FALSE(mensagens().isEmpty());
    EXPECT_EQ(mensagens().first(), "Não tem remuneração a enviar para esta matricula: 00012\r\n\r\nno mês informado: "
                                   "01/2024\r\n\r\nO evento para este empregado(a) não será enviado.");

    linha(QStringLiteral("00012"), "T", "101", "2", 180.00, QDate(2024, 3, 31));
    enviadas({"101"});
    dialogs.input(QStringLiteral("31/02/2024")).answer(kx::ui::Button::Ok);
    EXPECT_THROW(gera1200(QStringLiteral("00012;")), Abort);
    EXPECT_EQ(mensagens().last(), "'31/02/2024' não é uma data válida");
}

// The sent check takes the rubric's code whole: an S-1010 of 101 described
// "HORAS EXTRAS 150%" does not make 150 sent. The box comes at the end and
// the events stay.
TEST_F(RemuneracaoFolha, RubricaNaoEnviadaAvisadaNoFim)
{
    empregado(QStringLiteral("00012"));
    linha(QStringLiteral("00012"), "M", "101", "30", 2000.00, QDate(2024, 3, 31));
    linha(QStringLiteral("00012"), "M", "150", "10", 300.00, QDate(2024, 3, 31));
    rubricaEnviada(QStringLiteral("ID1123456780000002024010110000"), QStringLiteral("101 - HORAS EXTRAS 150%"));
    dialogs.answer(kx::ui::Button::Ok);
    gera1200(QStringLiteral("00012;"));
    EXPECT_EQ(eventos().Count(), 1);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Rúbrica(s): 150 \r\r não foi(ram) enviada(s) para o E-social"
                                                      "\r\rverifique e tente novamente.")});
    EXPECT_EQ(dialogs.shown()[0].messageKind, kx::ui::MessageKind::Error);
}

// A line on the company itself needs the company's own taker row.
TEST_F(RemuneracaoFolha, SemTomadorProprioParaALotacao)
{
    exec(QStringLiteral("delete from P_TOMADOR"));
    empregado(QStringLiteral("00012"));
    linha(QStringLiteral("00012"), "M", "101", "30", 2000.00, QDate(2024, 3, 31), {}, "TOM01");
    linha(QStringLiteral("00012"), "F", "101", "30", 2000.00, QDate(2024, 3, 31));
    enviadas({"101"});
    dialogs.answer(kx::ui::Button::Ok);
    EXPECT_THROW(gera1200(QStringLiteral("00012;")), Abort);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não tem tomador cadastrado em Cadastro de Tomadores com o mesmo "
                                                      "número da empresa: 7\r\n\r\nVá em Tomadores/Lotaçoes(1020), "
                                                      "inclua e gere novamente")});
}

TEST(FolhaeSocial, QuantidadeDaReferencia)
{
    const struct
    {
        const char *referencia;
        std::optional<double> quantidade;
    } casos[] = {{"30", 30},     {"30,00", 30},  {"8,33", 8.33},        {"5/12", 5},
                 {"30%", 30},    {" 7,5 ", 7.5}, {"", std::nullopt},   {"DSR", std::nullopt},
                 {"0", 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.referencia);
        const std::optional<double> q = quantidadeDaReferencia(QLatin1String(c.referencia));
        ASSERT_EQ(q.has_value(), c.quantidade.has_value());
        if (q)
            EXPECT_DOUBLE_EQ(*q, *c.quantidade);
    }
}

TEST(FolhaeSocial, InscricaoDoEstabelecimento)
{
    const struct
    {
        const char *nrInsc, *tpInsc, *numero;
    } casos[] = {
        {"12.345.678/0001-95", "1", "12345678000195"},
        {"123.456.789/001-23", "3", "12345678900123"}, // CAEPF: "/" as the 12th character
        {"123.456.789-09", "2", "12345678909"},
        {"12.345.67890/12", "4", "123456789012"},
    };
    for (const auto &c : casos) {
        const EstabelecimentoeSocial e = estabelecimentoDaInscricao(QLatin1String(c.nrInsc));
        EXPECT_EQ(TpInscricaoParaTexto(e.tpInsc), c.tpInsc) << c.nrInsc;
        EXPECT_EQ(e.nrInsc, c.numero) << c.nrInsc;
    }
}
