#include "tests/esocial/generation/folha_fixture.h"

using namespace kx::esocial;

namespace {

// Employee 00012 dismissed on 05/03/2024 without just cause (T_CAF "01",
// eSocial reason "02"), his termination lines dated on the dismissal.
class DesligamentoFolha : public FolhaeSocialTest
{
protected:
    void SetUp() override
    {
        FolhaeSocialTest::SetUp();
        exec(QStringLiteral("insert into T_CAF (COD_CAF, MOT_DESL, DESCRICAO) values ('01', '02', 'DISPENSA SEM JUSTA "
                            "CAUSA')"));
        exec(QStringLiteral("insert into T_CAF (COD_CAF, MOT_DESL, DESCRICAO) values ('05', '11', 'TRANSFERENCIA "
                            "PARA OUTRA EMPRESA')"));
        exec(QStringLiteral("insert into T_CAF (COD_CAF, MOT_DESL, DESCRICAO) values ('09', '  ', 'SEM MOTIVO')"));
    }

    void demitido(const QString &mat, const QVariantMap &colunas = {})
    {
        QVariantMap v{{QStringLiteral("DEMISSAO"), QDate(2024, 3, 5)},
                      {QStringLiteral("CAUSA"), QStringLiteral("01")},
                      {QStringLiteral("AVISO"), QStringLiteral("I")},
                      {QStringLiteral("DTAVISO"), QDate(2024, 3, 5)},
                      {QStringLiteral("DIAS_AVISO"), 30}};
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
            v.insert(it.key(), it.value());
        empregado(mat, v);
    }

    TS2299Collection &eventos() { return comp.Eventos.NaoPeriodicos.S2299; }
    void gera2299(const QString &chaves) { gera<TConstrutorS2299>("S-2299", chaves); }
    QString xml(int i) { return xmlValido(eventos().Items(i).evtDeslig, "evtDeslig", schevtDeslig); }
};

QString verba(const char *codigo, const char *qtd, const char *valor)
{
    return QStringLiteral("<detVerbas><codRubr>%1</codRubr><ideTabRubr>1</ideTabRubr>").arg(QLatin1String(codigo))
           + (qtd ? QStringLiteral("<qtdRubr>%1</qtdRubr>").arg(QLatin1String(qtd)) : QString())
           + QStringLiteral("<vrRubr>%1</vrRubr><indApurIR>0</indApurIR></detVerbas>").arg(QLatin1String(valor));
}

} // namespace

// Indemnified notice of 30 days from 05/03/2024 ends on 04/04/2024; the
// first alimony line gives 30 % and its amount; alimony and income tax are
// no rubric lines of the termination.
TEST_F(DesligamentoFolha, RescisaoComAvisoIndenizadoEPensao)
{
    demitido(QStringLiteral("00012"));
    const QDate dia(2024, 3, 5);
    linha(QStringLiteral("00012"), "R", "101", "5", 333.33, dia);
    linha(QStringLiteral("00012"), "R", "253", "3/12", 500.00, dia);
    linha(QStringLiteral("00012"), "R", "501", "7,5", 62.50, dia);
    linha(QStringLiteral("00012"), "R", "560", "30%", 300.00, dia);
    linha(QStringLiteral("00012"), "R", "561", nullptr, 100.00, dia);
    linha(QStringLiteral("00012"), "R", "600", nullptr, 20.00, dia);
    linha(QStringLiteral("00012"), "M", "101", "30", 2000.00, QDate(2024, 2, 29));
    enviadas({"101", "253", "501"});

    gera2299(QStringLiteral("00012;"));

    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(eventos().Count(), 1);
    EXPECT_EQ(xml(0),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtDeslig/v_S_01_02_00\">"
                             "<evtDeslig Id=\"")
                  + id(1)
                  + QStringLiteral("\"><ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                                   "<verProc>1.0</verProc></ideEvento>"
                                   "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                                   "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>00012</matricula></ideVinculo>"
                                   "<infoDeslig><mtvDeslig>02</mtvDeslig><dtDeslig>2024-03-05</dtDeslig>"
                                   "<indPagtoAPI>S</indPagtoAPI><dtProjFimAPI>2024-04-04</dtProjFimAPI>"
                                   "<pensAlim>3</pensAlim><percAliment>30.00</percAliment><vrAlim>300.00</vrAlim>"
                                   "<verbasResc><dmDev><ideDmDev>R</ideDmDev><infoPerApur><ideEstabLot>"
                                   "<tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><codLotacao>7</codLotacao>")
                  + verba("101", "5.00", "333.33") + verba("253", "3.00", "500.00") + verba("501", "7.50", "62.50")
                  + QStringLiteral("<infoAgNocivo><grauExp>1</grauExp></infoAgNocivo></ideEstabLot></infoPerApur>"
                                   "</dmDev></verbasResc></infoDeslig></evtDeslig></eSocial>"));
}

// The notice and the intermittent day by the register.
TEST_F(DesligamentoFolha, AvisoPrevioEIntermitente)
{
    const struct
    {
        const char *mat;
        QVariantMap colunas;
        QStringList presentes, ausentes;
    } casos[] = {
        {"00012",
         {{QStringLiteral("AVISO"), QStringLiteral("T")}},
         {"<indPagtoAPI>N</indPagtoAPI><pensAlim>0</pensAlim>"},
         {"<dtProjFimAPI>", "<infoInterm>"}},
        {"00013",
         {{QStringLiteral("DIAS_AVISO"), 0}, {QStringLiteral("DTAVISO"), QDate(2024, 2, 20)}},
         {"<indPagtoAPI>S</indPagtoAPI><dtProjFimAPI>2024-02-20</dtProjFimAPI>"},
         {}},
        {"00014",
         {{QStringLiteral("DIAS_AVISO"), 0}, {QStringLiteral("DTAVISO"), QVariant(QMetaType(QMetaType::QDateTime))}},
         {"<dtProjFimAPI>2024-03-05</dtProjFimAPI>"},
         {}},
        {"00015",
         {{QStringLiteral("TIPO_CONTR"), QStringLiteral("4")}, {QStringLiteral("DEMISSAO"), QDate(2024, 3, 18)}},
         {"<infoInterm><dia>18</dia></infoInterm>"},
         {}},
    };
    QString chaves;
    for (const auto &c : casos) {
        demitido(QLatin1String(c.mat), c.colunas);
        linha(QLatin1String(c.mat), "R", "101", "5", 333.33, QDate(2024, 3, 5));
        chaves += QLatin1String(c.mat) + QLatin1Char(';');
    }
    enviadas({"101"});
    gera2299(chaves);
    ASSERT_EQ(eventos().Count(), int(std::size(casos)));
    for (int i = 0; i < eventos().Count(); ++i)
        teste::confereTrechos(xml(i), casos[i].mat, casos[i].presentes, casos[i].ausentes);
}

// The termination pay goes only for groups 2 (from 2019) and 3 (from
// 05/2021).
TEST_F(DesligamentoFolha, VerbasPeloGrupoDaEmpresa)
{
    const struct
    {
        const char *grupo, *cp;
        bool verbas;
    } casos[] = {{"1", "03/2024", false}, {"4", "03/2024", false}, {"2", "01/2019", true}, {"2", "12/2018", false},
                 {"3", "04/2021", false}, {"3", "05/2021", true}, {"", "03/2024", false}};
    demitido(QStringLiteral("00012"));
    enviadas({"101"});
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.grupo) + " " + c.cp);
        exec(QStringLiteral("update O_EMPRESA set MPISO = :p0 where COD_EMP = :p1"), {QLatin1String(c.grupo), Company});
        competencia(c.cp);
        const QDate inicio = estado.DtIniComp;
        exec(QStringLiteral("delete from P_PROVENTOS"));
        exec(QStringLiteral("update P_FOLHA set DEMISSAO = :p0"), {inicio});
        linha(QStringLiteral("00012"), "R", "101", "1", 66.67, inicio);
        comp.Eventos.ClearAll();
        gera2299(QStringLiteral("00012;"));
        ASSERT_EQ(eventos().Count(), 1);
        EXPECT_EQ(eventos().Items(0).evtDeslig.infoDeslig().HasVerbasResc(), c.verbas);
        EXPECT_EQ(xml(0).contains(QLatin1String("<verbasResc>")), c.verbas);
    }
}

TEST_F(DesligamentoFolha, MotivoObrigatorio)
{
    demitido(QStringLiteral("00012"), {{QStringLiteral("CAUSA"), QStringLiteral("09")}});
    dialogs.answer(kx::ui::Button::Ok);
    EXPECT_THROW(gera2299(QStringLiteral("00012;")), Abort);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("É obrigatório o Motivo de desligamento\r\n\r\n"
                                                      "Vá em Tabelas/Causa de Afastamento, corrija e gere novamente")});
    EXPECT_EQ(eventos().Count(), 0);
}

// A transfer asks for the successor: a masked valid CNPJ or CPF passes, a
// wrong one or another length stops the run.
TEST_F(DesligamentoFolha, SucessoraDaTransferencia)
{
    demitido(QStringLiteral("00012"), {{QStringLiteral("CAUSA"), QStringLiteral("05")}});
    linha(QStringLiteral("00012"), "R", "101", "5", 333.33, QDate(2024, 3, 5));
    enviadas({"101"});
    const QString semDocumento = QStringLiteral("É obrigatório o CNPJ ou CPF da Sucessora\r\n empregado(a):"
                                                "EMPREGADO 00012\r\n\r\nPreencha e gere novamente");
    const struct
    {
        const char *resposta;
        const char *mensagem; // none: accepted
        const char *sucessao;
    } casos[] = {
        {"11.222.333/0001-81", nullptr, "<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></sucessaoVinc>"},
        {"123.456.789-09", nullptr, "<sucessaoVinc><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></sucessaoVinc>"},
        {"11.222.333/0001-82", "CNPJ Inválido", nullptr},
        {"123.456.789-00", "CPF Inválido", nullptr},
        {"1122233300018", "", nullptr},
        {"", "", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.resposta);
        comp.Eventos.ClearAll();
        dialogs.input(QLatin1String(c.resposta));
        const int antes = dialogs.shown().size();
        if (c.mensagem) {
            dialogs.answer(kx::ui::Button::Ok);
            EXPECT_THROW(gera2299(QStringLiteral("00012;")), Abort);
            EXPECT_EQ(eventos().Count(), 0);
            ASSERT_EQ(dialogs.shown().size(), antes + 2);
            const auto &aviso = dialogs.shown().last();
            EXPECT_EQ(aviso.text, *c.mensagem ? QString::fromUtf8(c.mensagem) : semDocumento);
            if (*c.mensagem)
                EXPECT_EQ(aviso.caption, "Informação");
            continue;
        }
        gera2299(QStringLiteral("00012;"));
        ASSERT_EQ(eventos().Count(), 1);
        EXPECT_EQ(dialogs.shown()[antes].caption, "CNPJ ou CPF da Sucessora");
        EXPECT_EQ(dialogs.shown()[antes].text, "Para onde o(a) EMPREGADO 00012\r\nfoi transferido(a)\r\n\r\n"
                                               "Digite sem mascara o CNPJ ou CPF: ");
        // Reason 11 moves the bond with its amounts: no termination pay.
        teste::confereTrechos(xml(0), c.resposta, {"<mtvDeslig>11</mtvDeslig>", c.sucessao}, {"<verbasResc>"});
    }
}

// No termination rubric line (none, or only alimony and income tax): the
// dismissal goes without termination pay, as the layout allows no empty
// demonstrative. A line on the company itself needs the company's own
// taker row, or the run stops.
TEST_F(DesligamentoFolha, SemLinhasDeVerbasETomadorProprio)
{
    demitido(QStringLiteral("00012"));
    linha(QStringLiteral("00012"), "R", "560", "30%", 300.00, QDate(2024, 3, 5));
    linha(QStringLiteral("00012"), "R", "600", nullptr, 20.00, QDate(2024, 3, 5));
    gera2299(QStringLiteral("00012;"));
    ASSERT_EQ(eventos().Count(), 1);
    teste::confereTrechos(xml(0), "sem verbas", {"<pensAlim>3</pensAlim><percAliment>30.00</percAliment>"},
                          {"<verbasResc>", "<detVerbas>"});

    linha(QStringLiteral("00012"), "R", "101", "5", 333.33, QDate(2024, 3, 5));
    enviadas({"101"});
    exec(QStringLiteral("delete from P_TOMADOR"));
    comp.Eventos.ClearAll();
    dialogs.answer(kx::ui::Button::Ok);
    EXPECT_THROW(gera2299(QStringLiteral("00012;")), Abort);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não tem tomador cadastrado em Cadastro de Tomadores com o mesmo "
                                                      "número da empresa: 7\r\n\r\nVá em Tomadores/Lotaçoes(1020), "
                                                      "inclua e gere novamente")});
}

// With an earlier month: the complementary termination of those dismissed
// since then, under the earlier period; the others pass in silence, and one
// without lines gets his box and no event.
TEST_F(DesligamentoFolha, RescisaoComplementar)
{
    competencia("03/2024", false, "01/2024");
    demitido(QStringLiteral("00012"), {{QStringLiteral("DEMISSAO"), QDate(2024, 1, 20)}, {QStringLiteral("CAT"), 721}});
    linha(QStringLiteral("00012"), "T", "101", "2", 180.00, QDate(2024, 3, 31));
    demitido(QStringLiteral("00013"), {{QStringLiteral("DEMISSAO"), QDate(2023, 12, 15)}});
    linha(QStringLiteral("00013"), "T", "101", "2", 90.00, QDate(2024, 3, 31));
    demitido(QStringLiteral("00014"), {{QStringLiteral("DEMISSAO"), QDate(2024, 2, 10)}});
    enviadas({"101"});
    dialogs.input(QStringLiteral("15/03/2024")).input(QStringLiteral("x")).answer(kx::ui::Button::Ok);
    gera2299(QStringLiteral("00012;00013;00014;"));
    ASSERT_EQ(eventos().Count(), 1);
    EXPECT_EQ(mensagens().last(), "Não tem remuneração a enviar para esta matricula: 00014\r\n\r\nno mês informado: "
                                  "01/2024\r\n\r\nO evento para este empregado(a) não será enviado.");
    teste::confereTrechos(xml(0), "complementar",
                          {"<dtDeslig>2024-01-20</dtDeslig>",
                           "<verbasResc><dmDev><ideDmDev>T</ideDmDev><infoPerAnt><ideADC><dtAcConv>2024-03-15</dtAcConv>"
                           "<tpAcConv>G</tpAcConv><dsc>Verbas pagas depois do desligamento</dsc><idePeriodo>"
                           "<perRef>2024-01</perRef><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
                           "<codLotacao>7</codLotacao>"
                               + verba("101", "2.00", "180.00") + "</ideEstabLot>"},
                          {"<infoAgNocivo>"});
}
