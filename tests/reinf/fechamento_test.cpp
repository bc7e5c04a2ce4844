#include "reinf/events/FechamentoReinf.h"

#include "tests/reinf/ReinfTeste.h"

using namespace kx::reinf;

using FechamentoReinf = kx::reinf::teste::EventoReinfTeste;

namespace {

const QString kCabecalhoReinf = kx::reinf::teste::kDeclaracaoReinf;

} // namespace

TEST_F(FechamentoReinf, ReaberturaPorInteiro)
{
    TevtReabreEvPer e(&reinf);
    identifica(e, "2024-02");
    e.ideEvento.nrRecibo = QStringLiteral("1.2.3"); // an original event takes no receipt
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(e.XML, kCabecalhoReinf
        + QStringLiteral("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtReabreEvPer/v2_01_02\">"
                         "<evtReabreEvPer id=\"ID1123456780000002024030514070900001\">"
                         "<ideEvento><perApur>2024-02</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                         "<verProc>Kordex 1.0</verProc></ideEvento>"
                         "<ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri>"
                         "</evtReabreEvPer></Reinf>"));
    EXPECT_TRUE(e.Gerador.ListaDeAlertas.isEmpty()) << e.Gerador.ListaDeAlertas.join('\n').toStdString();
    confereSchema(e, QStringLiteral("evtReabreEvPer"), schevtReabreEvPer);

    TevtReabreEvPer retificadora(&reinf);
    identifica(retificadora, "2024-02");
    retificadora.ideEvento.indRetif = irRetificacao;
    retificadora.ideEvento.nrRecibo = QStringLiteral("1.2.3");
    ASSERT_TRUE(retificadora.GerarXML());
    EXPECT_TRUE(retificadora.XML.contains(QStringLiteral("<ideEvento><nrRecibo>1.2.3</nrRecibo><perApur>")));
    EXPECT_FALSE(retificadora.XML.contains(QStringLiteral("indRetif")));
}

TEST_F(FechamentoReinf, FechamentoPorInteiro)
{
    TevtFechaEvPer e(&reinf);
    identifica(e, "2024-02");
    e.ideRespInf.nmResp = QStringLiteral("Maria Souza");
    e.ideRespInf.cpfResp = QStringLiteral("12345678909");
    e.ideRespInf.email = QStringLiteral("maria@escritorio.teste");
    e.infoFech.evtServTm = snSim;
    e.infoFech.evtServPr = snNao;
    e.infoFech.evtAssDespRec = snNao;
    e.infoFech.evtAssDespRep = snNao;
    e.infoFech.evtComProd = snNao;
    e.infoFech.evtCPRB = snNao;
    e.infoFech.evtAquis = snNao;
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(e.XML, kCabecalhoReinf
        + QStringLiteral("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtFechamento/v2_01_02\">"
                         "<evtFechaEvPer id=\"ID1123456780000002024030514070900001\">"
                         "<ideEvento><perApur>2024-02</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                         "<verProc>Kordex 1.0</verProc></ideEvento>"
                         "<ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri>"
                         "<ideRespInf><nmResp>Maria Souza</nmResp><cpfResp>12345678909</cpfResp>"
                         "<email>maria@escritorio.teste</email></ideRespInf>"
                         "<infoFech><evtServTm>S</evtServTm><evtServPr>N</evtServPr><evtAssDespRec>N</evtAssDespRec>"
                         "<evtAssDespRep>N</evtAssDespRep><evtComProd>N</evtComProd><evtCPRB>N</evtCPRB>"
                         "<evtAquis>N</evtAquis></infoFech>"
                         "</evtFechaEvPer></Reinf>"));
    confereSchema(e, QStringLiteral("evtFechaEvPer"), schevtFechamento);
}

TEST_F(FechamentoReinf, GruposPorVersaoEPeriodo)
{
    struct Caso {
        const char *caso;
        TVersaoReinf versao;
        const char *periodo;
        const char *infoFech; // what follows the six flags
    };
    const char *seis = "<infoFech><evtServTm>S</evtServTm><evtServPr>S</evtServPr><evtAssDespRec>S</evtAssDespRec>"
                       "<evtAssDespRep>S</evtAssDespRep><evtComProd>S</evtComProd><evtCPRB>S</evtCPRB>";
    const Caso casos[] = {
        {"2.1.2", v2_01_02, "2018-10", "<evtAquis>S</evtAquis></infoFech>"},
        {"1.5 até 2018-10", v1_05_00, "2018-10", "<evtAquis>S</evtAquis><evtPgtos>S</evtPgtos><compSemMovto>2018-07</compSemMovto></infoFech>"},
        {"1.5 depois de 2018-10", v1_05_00, "2018-11", "<evtAquis>S</evtAquis></infoFech>"},
        {"1.4 em 2018-05", v1_04_00, "2018-05", "<evtPgtos>S</evtPgtos><compSemMovto>2018-07</compSemMovto></infoFech>"},
        {"1.4 sem período", v1_04_00, "", "<evtPgtos>S</evtPgtos><compSemMovto>2018-07</compSemMovto></infoFech>"},
    };
    for (const auto &c : casos) {
        reinf.Configuracoes.Geral.VersaoDF = c.versao;
        TevtFechaEvPer e(&reinf);
        identifica(e, c.periodo);
        e.infoFech.compSemMovto = QStringLiteral("2018-07");
        ASSERT_TRUE(e.GerarXML()) << c.caso;
        EXPECT_TRUE(e.XML.contains(QLatin1String(seis) + QLatin1String(c.infoFech))) << c.caso << "\n" << e.XML.toStdString();
    }

    // The person responsible only with name and CPF; an empty phone is left out.
    struct Resp { const char *nome; const char *cpf; bool grupo; };
    const Resp resps[] = {{"Maria", "", false}, {"", "12345678909", false}, {"Maria", "12345678909", true}};
    reinf.Configuracoes.Geral.VersaoDF = v2_01_02;
    for (const auto &r : resps) {
        TevtFechaEvPer e(&reinf);
        identifica(e, "2024-02");
        e.ideRespInf.nmResp = QLatin1String(r.nome);
        e.ideRespInf.cpfResp = QLatin1String(r.cpf);
        ASSERT_TRUE(e.GerarXML());
        EXPECT_EQ(e.XML.contains(QStringLiteral("<ideRespInf><nmResp>Maria</nmResp><cpfResp>12345678909</cpfResp></ideRespInf>")),
                  r.grupo) << r.nome << "/" << r.cpf;
        EXPECT_EQ(e.XML.contains(QStringLiteral("ideRespInf")), r.grupo);
        EXPECT_FALSE(e.XML.contains(QStringLiteral("telefone")));
    }
}
