#include "tests/reinf/generation/reinf_fixture.h"

#include "reinf/model/ConversaoReinf.h"

using namespace kx::reinf;
using Kind = kx::ui::ScriptedDialogService::Kind;

namespace {

class ConstrutoresReinf : public ReinfTest
{
};

const QString kTituloCprb =
    QStringLiteral("Indicativo se o prestador é contribuinte da contribuição previdenciária sobre a receita bruta (CPRB)");

} // namespace

TEST_F(ConstrutoresReinf, TomadosUmEventoPorPrestadorComTotais)
{
    tomador("A", "12.345.678/0001-90");
    tomador("B", "123456789012", "2");
    nota(1, QDate(2024, 2, 20), 12, "A", 500.00, 55.00, QStringLiteral("T"));
    nota(2, QDate(2024, 2, 10), 11, "A", 1000.00, 110.00, QStringLiteral("T"));
    nota(3, QDate(2024, 2, 29), 20, "B", 300.00, 33.00, QStringLiteral("T"));
    // Outside the event: another month, no retention, a provided service.
    nota(4, QDate(2024, 3, 1), 30, "A", 700.00, 77.00, QStringLiteral("T"));
    nota(5, QDate(2024, 2, 15), 31, "A", 900.00, 0.0, QStringLiteral("T"));
    nota(6, QDate(2024, 2, 15), 32, "A", 800.00, 88.00, QStringLiteral("P"));

    dialogos.input(QStringLiteral("0")).input(QStringLiteral("1"));
    ASSERT_TRUE(construtores().GerarReinf2010());
    EXPECT_EQ(mensagens(Kind::Input).size(), 2); // asked once per provider

    TR2010Collection &lista = reinf.Events.EventLists.R2010;
    ASSERT_EQ(lista.Count(), 2);
    const TevtServTom &a = lista.Items(0).evtServTom;
    EXPECT_EQ(a.ideEvento.perApur, QStringLiteral("2024-02"));
    EXPECT_EQ(a.ideEvento.verProc, QStringLiteral("1.0"));
    EXPECT_EQ(a.ideContri.nrInsc, QStringLiteral("11222333000181"));
    const TideEstabObra &obraA = a.infoServTom.ideEstabObra;
    EXPECT_EQ(obraA.nrInscEstab, QStringLiteral("11222333000181"));
    EXPECT_EQ(obraA.idePrestServ.cnpjPrestador, QStringLiteral("12345678000190"));
    EXPECT_EQ(IndObraParaTexto(obraA.indObra), QStringLiteral("0"));
    EXPECT_EQ(IndCPRBParaTexto(obraA.idePrestServ.indCPRB), QStringLiteral("0"));
    // 1000,00 + 500,00 taken; 110,00 + 55,00 retained (11% of each).
    EXPECT_DOUBLE_EQ(obraA.idePrestServ.vlrTotalBruto, 1500.00);
    EXPECT_DOUBLE_EQ(obraA.idePrestServ.vlrTotalBaseRet, 1500.00);
    EXPECT_DOUBLE_EQ(obraA.idePrestServ.vlrTotalRetPrinc, 165.00);
    ASSERT_EQ(obraA.idePrestServ.nfs.Count(), 2);
    EXPECT_EQ(obraA.idePrestServ.nfs.Items(0).numDocto, QStringLiteral("11"));
    EXPECT_EQ(obraA.idePrestServ.nfs.Items(1).numDocto, QStringLiteral("12"));
    EXPECT_EQ(obraA.idePrestServ.nfs.Items(0).serie, QStringLiteral("1"));
    EXPECT_EQ(obraA.idePrestServ.nfs.Items(0).dtEmissaoNF, QDate(2024, 2, 10));
    EXPECT_EQ(obraA.idePrestServ.nfs.Items(1).infoTpServ.Items(0).tpServico, QStringLiteral("100000003"));
    EXPECT_DOUBLE_EQ(obraA.idePrestServ.nfs.Items(1).infoTpServ.Items(0).vlrRetencao, 55.00);

    const TideEstabObra &obraB = lista.Items(1).evtServTom.infoServTom.ideEstabObra;
    EXPECT_EQ(obraB.idePrestServ.cnpjPrestador, QStringLiteral("123456789012"));
    EXPECT_EQ(IndObraParaTexto(obraB.indObra), QStringLiteral("2"));
    EXPECT_EQ(IndCPRBParaTexto(obraB.idePrestServ.indCPRB), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(obraB.idePrestServ.vlrTotalRetPrinc, 33.00);

    // A works registration is no provider's CNPJ for the schema: B is given
    // one before both are checked.
    lista.Items(1).evtServTom.infoServTom.ideEstabObra.idePrestServ.cnpjPrestador = QStringLiteral("98765432000198");
    lista.Items(1).evtServTom.infoServTom.ideEstabObra.indObra = TIndObra(0);
    ASSERT_NO_THROW(validaTudo());
    const QString xml = lista.Items(0).evtServTom.XML;
    EXPECT_TRUE(xml.contains(QStringLiteral("<vlrTotalBruto>1500,00</vlrTotalBruto><vlrTotalBaseRet>1500,00</vlrTotalBaseRet>"
                                            "<vlrTotalRetPrinc>165,00</vlrTotalRetPrinc>")))
        << xml.toStdString();
}

TEST_F(ConstrutoresReinf, PrestadosPorTomadorComObraEInscricao)
{
    struct Caso
    {
        const char *codigo, *documento, *codchRsr;
        QVariant tomPre;
        const char *tpInscTomador, *nrInscTomador, *indObra;
    };
    // Provided: TOM_PRE anything but "T", empty and null included.
    const Caso casos[] = {
        {"T1", "12.345.678/0001-90", "2", QStringLiteral("P"), "1", "12345678000190", "0"},
        {"T2", "12.345.67890/12", "2", QVariant(), "4", "123456789012", "2"},
        {"T3", "123456789012", "0", QStringLiteral(""), "4", "123456789012", "1"},
        {"T4", "123456789012", "1", QStringLiteral("P"), "4", "123456789012", "1"},
    };
    int id = 1;
    for (const Caso &c : casos) {
        tomador(c.codigo, c.documento, c.codchRsr);
        nota(id, QDate(2024, 2, 5), 100 + id, c.codigo, 200.00, 22.00, c.tomPre);
        ++id;
    }
    tomador("T5", "98.765.432/0001-98");
    nota(id, QDate(2024, 2, 5), 200, "T5", 200.00, 22.00, QStringLiteral("T")); // taken, never provided

    for (int vez = 0; vez < 2; ++vez) {
        // A second run leaves the takers of that run only.
        ASSERT_TRUE(construtores().GerarReinf2020());
        TR2020Collection &lista = reinf.Events.EventLists.R2020;
        ASSERT_EQ(lista.Count(), 4);
        for (int i = 0; i < 4; ++i) {
            const TideTomador &t = lista.Items(i).evtServPrest.infoServPrest.ideEstabPrest.ideTomador;
            EXPECT_EQ(TipoInscricaoReinfParaTexto(t.tpInscTomador), QLatin1String(casos[i].tpInscTomador)) << i;
            EXPECT_EQ(t.nrInscTomador, QLatin1String(casos[i].nrInscTomador)) << i;
            EXPECT_EQ(IndObraParaTexto(t.indObra), QLatin1String(casos[i].indObra)) << i;
            EXPECT_DOUBLE_EQ(t.vlrTotalRetPrinc, 22.00) << i;
        }
    }
    EXPECT_TRUE(mensagens(Kind::Input).isEmpty()); // no CPRB question for provided services
    EXPECT_EQ(reinf.Events.EventLists.R2020.Items(0).evtServPrest.infoServPrest.ideEstabPrest.nrInscEstabPrest,
              QStringLiteral("11222333000181"));
}

TEST_F(ConstrutoresReinf, ContribuintePorRegimeDesoneracaoEValidade)
{
    struct Caso
    {
        const char *codTrib;
        QVariant perDesfol;
        QDate dataf;
        const char *mpiso;
        int operacao;
        bool restrita;
        const char *classTrib, *indEscrituracao, *indDesoneracao, *novaValidade, *verProc;
    };
    const Caso casos[] = {
        {"Y", QVariant(), QDate(), "1", 0, false, "01", "0", "0", "2017-01", "1.0"},
        {"P", 0.0, QDate(2016, 3, 15), "1", 0, false, "99", "1", "0", "2017-01", "1.0"},
        {"N", 10.0, QDate(2016, 3, 15), "3", 0, false, "99", "0", "1", "2019-01", "1.0"},
        {"R", QVariant(), QDate(2018, 9, 10), "3", 0, false, "99", "1", "0", "2024-02", "1.0"},
        {"C", QVariant(), QDate(2018, 9, 10), "1", -1, false, "99", "1", "0", "2024-02", "1.0"},
        // Removing the taxpayer only in the restricted environment; in
        // production a change keeps its regime.
        {"Y", QVariant(), QDate(2016, 3, 15), "1", 1, true, "00", "0", "0", "2017-01", "RemoverContribuinte"},
        {"Y", QVariant(), QDate(2016, 3, 15), "1", 1, false, "01", "0", "0", "2017-01", "1.0"},
    };
    for (const Caso &c : casos) {
        const std::string nome = std::string(c.codTrib) + " op " + std::to_string(c.operacao) + (c.restrita ? " restrita" : "");
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = :p0, PER_DESFOL = :p1, DATAF = :p2, MPISO = :p3 "
                            "where COD_EMP = :p4"),
             {QLatin1String(c.codTrib), c.perDesfol, c.dataf.isValid() ? QVariant(QDateTime(c.dataf, QTime(0, 0))) : QVariant(),
              QLatin1String(c.mpiso), Company});
        contexto();
        ctx.operacao = c.operacao;
        ctx.restrita = c.restrita;
        ASSERT_TRUE(construtores().GerarReinf1000()) << nome;
        ASSERT_EQ(reinf.Events.EventLists.R1000.Count(), 1) << nome;
        TevtInfoContri &e = reinf.Events.EventLists.R1000.Items(0).evtInfoContri;
        TInfoCadastro &cad = e.infoContri.infoCadastro();
        EXPECT_EQ(ClassTribParaTexto(cad.classTrib), QLatin1String(c.classTrib)) << nome;
        EXPECT_EQ(IndEscrituracaoParaTexto(cad.indEscrituracao), QLatin1String(c.indEscrituracao)) << nome;
        EXPECT_EQ(IndDesoneracaoParaTexto(cad.indDesoneracao), QLatin1String(c.indDesoneracao)) << nome;
        EXPECT_EQ(e.infoContri.novaValidade().iniValid, QLatin1String(c.novaValidade)) << nome;
        EXPECT_EQ(e.ideEvento.verProc, QLatin1String(c.verProc)) << nome;
        EXPECT_EQ(e.infoContri.idePeriodo.iniValid, QStringLiteral("2024-02")) << nome;
    }

    // The contact and the software house of the last one, and the change
    // with its new validity valid against the official schema.
    TevtInfoContri &e = reinf.Events.EventLists.R1000.Items(0).evtInfoContri;
    const TContato &contato = e.infoContri.infoCadastro().contato;
    EXPECT_EQ(contato.nmCtt, QStringLiteral("Jose da Silva"));
    EXPECT_EQ(contato.cpfCtt, QStringLiteral("98765432100"));
    EXPECT_EQ(contato.foneFixo, QStringLiteral("1134567890"));
    EXPECT_EQ(contato.foneCel, QStringLiteral("2733334444"));
    EXPECT_EQ(contato.email, QStringLiteral("padaria@exemplo.com"));
    const TSoftwareHouseCollectionItem &casa = e.infoContri.infoCadastro().softHouse.Items(0);
    EXPECT_EQ(casa.cnpjSoftHouse, QStringLiteral("33444555000106"));
    EXPECT_EQ(casa.nmRazao, QStringLiteral("KORDEX SISTEMAS LTDA"));
    EXPECT_EQ(casa.nmCont, QStringLiteral("ANA SOUZA"));
    EXPECT_EQ(casa.telefone, QStringLiteral("2730001000"));
    ASSERT_NO_THROW(validaTudo());
    EXPECT_TRUE(e.XML.contains(QStringLiteral("<alteracao>"))) << e.XML.toStdString();
    EXPECT_TRUE(e.XML.contains(QStringLiteral("<novaValidade><iniValid>2017-01</iniValid></novaValidade>")))
        << e.XML.toStdString();
}

TEST_F(ConstrutoresReinf, ReaberturaEFechamentoDoMes)
{
    ctx.temTomados = true;
    ctx.temPrestados = false;
    TConstrutoresReinf c = construtores();
    ASSERT_TRUE(c.gera(QStringLiteral("R-2098")));
    ASSERT_TRUE(c.gera(QStringLiteral("R-2099")));
    EXPECT_TRUE(c.gera(QStringLiteral("R-9000"))); // nothing is built for it
    const TevtFechaEvPer &f = reinf.Events.EventLists.R2099.Items(0).evtFechaEvPer;
    EXPECT_EQ(f.ideRespInf.nmResp, QStringLiteral("JOAO CONTADOR"));
    EXPECT_EQ(f.ideRespInf.cpfResp, QStringLiteral("12345678909"));
    EXPECT_EQ(f.ideRespInf.telefone, QStringLiteral("2733334444"));
    EXPECT_EQ(f.ideRespInf.email, QStringLiteral("escritorio@exemplo.com"));
    EXPECT_EQ(reinf.Events.EventLists.Count(), 2);
    ASSERT_NO_THROW(validaTudo());
    EXPECT_TRUE(f.XML.contains(QStringLiteral("<infoFech><evtServTm>S</evtServTm><evtServPr>N</evtServPr>"
                                              "<evtAssDespRec>N</evtAssDespRec><evtAssDespRep>N</evtAssDespRep>"
                                              "<evtComProd>N</evtComProd><evtCPRB>N</evtCPRB><evtAquis>N</evtAquis>"
                                              "</infoFech>")))
        << f.XML.toStdString();
    EXPECT_TRUE(reinf.Events.EventLists.R2098.Items(0).evtReabreEvPer.XML.contains(
        QStringLiteral("<perApur>2024-02</perApur>")));
}

TEST_F(ConstrutoresReinf, ParadasComSuasMensagens)
{
    struct Caso
    {
        const char *nome;
        const char *evento;
        std::function<void(ReinfTest &)> prepara;
        QString mensagem;
    };
    const Caso casos[] = {
        {"sem sócio que assina", "R-1000",
         [](ReinfTest &t) { t.exec(QStringLiteral("update O_SOCIOS set ASSINA = 'N'")); },
         QStringLiteral("Não foi encontrado o CPF do sócio que assina!\nVá no cadastro de empresas e inclua as "
                        "informações do sócio que assina.\nO evento não será enviado.")},
        {"código em branco", "R-2010",
         [](ReinfTest &t) { t.nota(1, QDate(2024, 2, 5), 7, "", 100.0, 11.0, QStringLiteral("T")); },
         QStringLiteral("O Tomador é obrigatorio e está em branco\nEste evento não será enviado, vá em serviços e "
                        "inclua, acerte e retorne.")},
        {"código sem cadastro", "R-2010",
         [](ReinfTest &t) { t.nota(1, QDate(2024, 2, 5), 7, "X9", 100.0, 11.0, QStringLiteral("T")); },
         QStringLiteral("O Tomador da nota não tem no cadastro de tomadores\nCod.Tomador da nota: X9\n\nEste evento "
                        "não será enviado, vá em serviços, edita a nota, corrija e retorne.")},
        {"prestador sem documento", "R-2010",
         [](ReinfTest &t) {
             t.tomador("C", "");
             t.nota(1, QDate(2024, 2, 5), 7, "C", 100.0, 11.0, QStringLiteral("T"));
         },
         QStringLiteral("É obrigátorio preencher os dados do tomador para gerar este evento\nPara toda as notas "
                        "fiscais de serviço que tiveram retenção de INSS.\nO evento não será enviado.")},
        {"tomador sem documento", "R-2020",
         [](ReinfTest &t) {
             t.tomador("C", "  ");
             t.nota(1, QDate(2024, 2, 5), 7, "C", 100.0, 11.0, QVariant());
         },
         QStringLiteral("É obrigátorio preencher os dados do tomador para gerar este evento\nPara toda as notas "
                        "fiscais de serviço que tiveram retenção de INSS.\nO evento não será enviado.")},
        {"nota sem tipo de serviço", "R-2010",
         [](ReinfTest &t) {
             t.tomador("A", "12.345.678/0001-90");
             t.nota(1, QDate(2024, 2, 5), 7, "A", 100.0, 11.0, QStringLiteral("T"), "");
         },
         QStringLiteral("É obrigátorio preencher o tipo de serviço(tpservico) no cadastro da nota\nVá em serviços, "
                        "edita a nota:7 e preeencha\nO evento não será enviado.")},
    };
    for (const Caso &c : casos) {
        exec(QStringLiteral("delete from O_SERVICO"));
        exec(QStringLiteral("delete from P_TOMADOR"));
        exec(QStringLiteral("update O_SOCIOS set ASSINA = 'S'"));
        c.prepara(*this);
        const qsizetype antes = dialogos.shown().size();
        if (QLatin1String(c.evento) == QLatin1String("R-2010"))
            dialogos.input(QStringLiteral("0"));
        dialogos.answer(kx::ui::Button::Ok);
        EXPECT_FALSE(construtores().gera(QLatin1String(c.evento))) << c.nome;
        const auto mostrados = dialogos.shown().mid(antes);
        ASSERT_FALSE(mostrados.isEmpty()) << c.nome;
        EXPECT_EQ(mostrados.last().kind, Kind::Message) << c.nome;
        EXPECT_EQ(mostrados.last().messageKind, kx::ui::MessageKind::Error) << c.nome;
        EXPECT_EQ(mostrados.last().text, c.mensagem) << c.nome;
    }
}

TEST_F(ConstrutoresReinf, CprbSoZeroOuUm)
{
    // Anything but 0 or 1 is asked again; cancelling keeps 0.
    dialogos.input(QStringLiteral("2")).input(QStringLiteral("x")).input(QStringLiteral(" 1 "));
    EXPECT_EQ(TConstrutoresReinf::perguntaCprb(), QStringLiteral("1"));
    dialogos.cancelInput();
    EXPECT_EQ(TConstrutoresReinf::perguntaCprb(), QStringLiteral("0"));
    const auto mostrados = dialogos.shown();
    ASSERT_EQ(mostrados.size(), 4);
    EXPECT_EQ(mostrados[0].caption, kTituloCprb);
    EXPECT_EQ(mostrados[0].value, QStringLiteral("0"));
    EXPECT_EQ(mostrados[0].text, QStringLiteral("A qual reduz a alíquota de 11% para 3,5% na retenção de contribuição "
                                                "previdenciária:\n0 - Não é contribuinte da CPRB - retenção de 11%\n"
                                                "1 - É contribuinte da CPRB - retenção de 3,5%.\n\nDigite a opção (0 ou 1): "));
}
