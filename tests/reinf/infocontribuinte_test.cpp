#include "reinf/events/InfoContribuinte.h"

#include "tests/reinf/ReinfTeste.h"

using namespace kx::reinf;

namespace kx::reinf::teste {

class InfoContribuinteReinf : public kx::reinf::teste::EventoReinfTeste
{
protected:
    // A legal entity with its contact, ready for any operation.
    void preenche(TevtInfoContri &e)
    {
        identifica(e);
        e.infoContri.idePeriodo.iniValid = QStringLiteral("2024-01");
        TInfoCadastro &cad = e.infoContri.infoCadastro();
        cad.classTrib = TClassTrib(19);
        cad.indEscrituracao = TIndEscrituracao(1);
        cad.contato.nmCtt = QStringLiteral("Maria Souza");
        cad.contato.cpfCtt = QStringLiteral("12345678909");
        cad.contato.foneFixo = QStringLiteral("2733334444");
        cad.contato.email = QStringLiteral("maria@cliente.teste");
    }
};

} // namespace kx::reinf::teste

using kx::reinf::teste::InfoContribuinteReinf;

namespace {

const char *const kCadastroR1000 =
    "<infoCadastro><classTrib>99</classTrib><indEscrituracao>1</indEscrituracao><indDesoneracao>0</indDesoneracao>"
    "<indAcordoIsenMulta>0</indAcordoIsenMulta><indSitPJ>0</indSitPJ>"
    "<contato><nmCtt>Maria Souza</nmCtt><cpfCtt>12345678909</cpfCtt><foneFixo>2733334444</foneFixo>"
    "<email>maria@cliente.teste</email></contato>";

} // namespace

TEST_F(InfoContribuinteReinf, InclusaoPorInteiro)
{
    TR1000Collection lista(&reinf);
    TR1000CollectionItem &item = lista.Add();
    EXPECT_EQ(item.TipoEvento, teR1000);
    TevtInfoContri &e = item.evtInfoContri;
    preenche(e);
    TSoftwareHouseCollectionItem &soft = e.infoContri.infoCadastro().softHouse.Add();
    soft.cnpjSoftHouse = QStringLiteral("11222333000181");
    soft.nmRazao = QStringLiteral("Kordex Sistemas Ltda");
    soft.nmCont = QStringLiteral("João  Lima");
    soft.telefone = QStringLiteral("2733335555");
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(e.XML, kx::reinf::teste::kDeclaracaoReinf
        + QStringLiteral("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtInfoContribuinte/v2_01_02\">"
                         "<evtInfoContri id=\"ID1123456780000002024030514070900001\">"
                         "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"
                         "<ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri>"
                         "<infoContri><inclusao><idePeriodo><iniValid>2024-01</iniValid></idePeriodo>")
        + QLatin1String(kCadastroR1000)
        + QStringLiteral("<softHouse><cnpjSoftHouse>11222333000181</cnpjSoftHouse><nmRazao>Kordex Sistemas Ltda</nmRazao>"
                         "<nmCont>Joao Lima</nmCont><telefone>2733335555</telefone></softHouse>"
                         "</infoCadastro></inclusao></infoContri></evtInfoContri></Reinf>"));
    EXPECT_TRUE(e.Gerador.ListaDeAlertas.isEmpty()) << alertas(e).toStdString();
    confereSchema(e, QStringLiteral("evtInfoContri"), schevtInfoContribuinte);
}

TEST_F(InfoContribuinteReinf, OperacoesENovaValidade)
{
    const QString periodo = QStringLiteral("<idePeriodo><iniValid>2024-01</iniValid></idePeriodo>");
    struct Caso {
        const char *caso;
        TOperacaoReinf operacao;
        int novaValidade; // 0 never asked for, 1 asked and left empty, 2 filled
        const char *depoisDoCadastro; // what follows infoCadastro, or the whole group after the period
        bool cadastro;
        bool alerta;
    };
    const Caso casos[] = {
        {"exclusão", opExclusao, 2, "</exclusao>", false, false},
        {"alteração sem nova validade", opAlteracao, 0, "</alteracao>", true, false},
        {"alteração com nova validade vazia", opAlteracao, 1, "<novaValidade><iniValid/></novaValidade></alteracao>", true, true},
        {"alteração com nova validade", opAlteracao, 2,
         "<novaValidade><iniValid>2024-06</iniValid><fimValid>2024-12</fimValid></novaValidade></alteracao>", true, false},
        {"inclusão com nova validade", opInclusao, 2, "</inclusao>", true, false},
    };
    for (const Caso &c : casos) {
        TevtInfoContri e(&reinf);
        preenche(e);
        e.Operacao = c.operacao;
        if (c.novaValidade > 0)
            EXPECT_TRUE(e.infoContri.novaValidade().iniValid.isEmpty());
        if (c.novaValidade == 2) {
            e.infoContri.novaValidade().iniValid = QStringLiteral("2024-06");
            e.infoContri.novaValidade().fimValid = QStringLiteral("2024-12");
        }
        EXPECT_EQ(e.infoContri.TemNovaValidade(), c.novaValidade > 0) << c.caso;
        ASSERT_TRUE(e.GerarXML()) << c.caso;
        const QString esperado = periodo + (c.cadastro ? QLatin1String(kCadastroR1000) + QStringLiteral("</infoCadastro>") : QString())
            + QLatin1String(c.depoisDoCadastro) + QStringLiteral("</infoContri>");
        EXPECT_TRUE(e.XML.contains(esperado)) << c.caso << "\n" << e.XML.toStdString();
        EXPECT_EQ(alertas(e).contains(QStringLiteral("novaValidade")), c.alerta) << c.caso << alertas(e).toStdString();
        if (c.alerta)
            EXPECT_TRUE(alertas(e).contains(QStringLiteral("Nenhum valor informado")));
    }
}

TEST_F(InfoContribuinteReinf, CamposPorInscricaoVersaoEContribuinte)
{
    struct Caso {
        const char *caso;
        TVersaoReinf versao;
        TContribuinte contribuinte;
        TTipoInscricaoReinf inscricao;
        const char *documento;
        bool efrInformado;
        const char *presente;
        const char *ausente;
    };
    const Caso casos[] = {
        {"CPF sem situação de PJ", v2_01_02, tcPessoaJuridica, insCPF, "12345678909", false, "<indAcordoIsenMulta>0</indAcordoIsenMulta><indUniao>1</indUniao>",
         "indSitPJ"},
        {"2.1.2 com datas", v2_01_02, tcPessoaJuridica, insCNPJ, "12345678000190", false,
         "<indSitPJ>0</indSitPJ><indUniao>1</indUniao><dtTransfFinsLucr>2024-01-31</dtTransfFinsLucr>"
         "<dtObito>2024-02-15</dtObito><contato>", "infoEFR"},
        {"1.5.1 sem os campos de 2.1", v1_05_01, tcPessoaJuridica, insCNPJ, "12345678000190", false,
         "<indSitPJ>0</indSitPJ><contato>", "indUniao"},
        {"1.5.1 sem datas", v1_05_01, tcPessoaJuridica, insCNPJ, "12345678000190", false, "<contato>", "dtObito"},
        {"órgão público informado", v2_01_02, tcOrgaoPublico, insCNPJ, "12345678000190", true,
         "</contato><infoEFR><ideEFR>N</ideEFR><cnpjEFR>98765432000198</cnpjEFR></infoEFR></infoCadastro>", "<ideEFR>S"},
        {"órgão público sem informar", v2_01_02, tcOrgaoPublico, insCNPJ, "12345678000190", false, "</contato></infoCadastro>",
         "infoEFR"},
        {"pessoa jurídica informada", v2_01_02, tcPessoaJuridica, insCNPJ, "12345678000190", true, "</contato></infoCadastro>",
         "infoEFR"},
    };
    for (const Caso &c : casos) {
        reinf.Configuracoes.Geral.VersaoDF = c.versao;
        reinf.Configuracoes.Geral.TipoContribuinte = c.contribuinte;
        TevtInfoContri e(&reinf);
        preenche(e);
        e.ideContri.tpInsc = c.inscricao;
        e.ideContri.nrInsc = QLatin1String(c.documento);
        TInfoCadastro &cad = e.infoContri.infoCadastro();
        cad.indUniao = QStringLiteral("1");
        cad.dtTransfFinsLucr = QDate(2024, 1, 31);
        cad.dtObito = QDate(2024, 2, 15);
        cad.infoEFR.ideEFR = snNao;
        cad.infoEFR.cnpjEFR = QStringLiteral("98765432000198");
        cad.infoEFR.Informado = c.efrInformado;
        ASSERT_TRUE(e.GerarXML()) << c.caso;
        EXPECT_TRUE(e.XML.contains(QLatin1String(c.presente))) << c.caso << "\n" << e.XML.toStdString();
        EXPECT_FALSE(e.XML.contains(QLatin1String(c.ausente))) << c.caso << "\n" << e.XML.toStdString();
    }
}

TEST_F(InfoContribuinteReinf, CemSoftwareHouses)
{
    TevtInfoContri e(&reinf);
    preenche(e);
    ASSERT_TRUE(e.GerarXML());
    EXPECT_FALSE(e.XML.contains(QStringLiteral("softHouse")));

    for (int i = 0; i < 100; ++i) {
        TSoftwareHouseCollectionItem &s = e.infoContri.infoCadastro().softHouse.Add();
        s.cnpjSoftHouse = QStringLiteral("11222333000181");
        s.nmRazao = QStringLiteral("Casa %1").arg(i);
        s.nmCont = QStringLiteral("Contato");
    }
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(e.XML.count(QStringLiteral("<softHouse>")), 100);
    EXPECT_TRUE(e.XML.contains(QStringLiteral("<nmRazao>Casa 0</nmRazao>")));
    EXPECT_TRUE(e.XML.contains(QStringLiteral("<nmRazao>Casa 99</nmRazao>")));
    EXPECT_LT(e.XML.indexOf(QStringLiteral("Casa 0<")), e.XML.indexOf(QStringLiteral("Casa 99<")));
    ASSERT_EQ(e.Gerador.ListaDeAlertas.size(), 1) << alertas(e).toStdString();
    EXPECT_TRUE(alertas(e).contains(QStringLiteral(
        "/softHouse(Lista de Software House) - Número de ocorrências maior que o máximo permitido - Máximo 99.")))
        << alertas(e).toStdString();
}

TEST_F(InfoContribuinteReinf, FaltasSaoAlertasEElementosVazios)
{
    TevtInfoContri e(&reinf);
    preenche(e);
    e.infoContri.infoCadastro().contato.nmCtt.clear();
    e.infoContri.infoCadastro().contato.cpfCtt = QStringLiteral("123");
    e.infoContri.infoCadastro().softHouse.Add().nmRazao = QStringLiteral("Casa");
    ASSERT_TRUE(e.GerarXML());
    EXPECT_TRUE(e.XML.contains(QStringLiteral("<contato><nmCtt/><cpfCtt>123</cpfCtt>")));
    EXPECT_TRUE(e.XML.contains(QStringLiteral("<softHouse><cnpjSoftHouse/><nmRazao>Casa</nmRazao><nmCont/></softHouse>")));
    EXPECT_TRUE(alertas(e).contains(QStringLiteral("/nmCtt() - Nenhum valor informado")));
    EXPECT_TRUE(alertas(e).contains(QStringLiteral("/cpfCtt() - Tamanho menor que o mínimo permitido [123]")));
    EXPECT_TRUE(alertas(e).contains(QStringLiteral("/cnpjSoftHouse() - Nenhum valor informado")));
}
