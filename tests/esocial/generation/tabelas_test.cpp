#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ConstrutoresTabelas.h"
#include "esocial/generation/PU_eSocial.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/esocial/apoio_esocial.h"
#include "tests/esocial/generation/geracao_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace kx::esocial;
using kx::ui::Button;

TEST(TabelaseSocial, InicioDeValidadePropostoERespondido)
{
    const struct
    {
        const char *grupo;
        QDate dataf;
        const char *proposto;
    } casos[] = {
        {"3", QDate(2018, 3, 15), "01/2019"},
        {"3", QDate(2018, 12, 31), "01/2019"},
        {"3", QDate(2019, 1, 1), "01/2019"},
        {"3", QDate(2021, 8, 2), "08/2021"},
        {"2", QDate(2020, 5, 10), "05/2020"},
        {"1", QDate(2016, 12, 31), "07/2018"},
        {"1", QDate(2017, 1, 1), "01/2017"},
        {"1", QDate(), "07/2018"},
        {"3", QDate(), "01/2019"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.grupo) + " " + c.dataf.toString().toStdString());
        EXPECT_EQ(inicioValidadeProposto(QLatin1String(c.grupo), c.dataf), c.proposto);
    }
    EXPECT_EQ(iniValidDaResposta(QStringLiteral("01/2019")), "2019-01");
    EXPECT_EQ(iniValidDaResposta(QStringLiteral("05/2020")), "2020-05");
    EXPECT_EQ(iniValidDaResposta(QStringLiteral("07/2018")), "2018-07");
    EXPECT_EQ(iniValidDaResposta(QStringLiteral(" 072018 ")), "2018-07");
}

TEST(TabelaseSocial, IndicadoresDoEmpregador)
{
    // classTrib: the layout's list of codes; 5 and 12 are none of them.
    const struct
    {
        int cnf1;
        const char *classTrib;
    } classes[] = {{1, "01"}, {2, "02"}, {3, "03"}, {4, "04"}, {5, "00"}, {6, "06"}, {12, "00"}, {13, "13"},
                   {21, "21"}, {22, "22"}, {60, "60"}, {85, "85"}, {99, "99"}, {0, "00"}, {100, "00"}};
    for (const auto &c : classes)
        EXPECT_EQ(ClassTribParaTexto(classTribDoCnf1(c.cnf1)), c.classTrib) << c.cnf1;

    EXPECT_TRUE(construcaoCivil(QStringLiteral("4120-4/00")));
    EXPECT_TRUE(construcaoCivil(QStringLiteral("4211101")));
    EXPECT_TRUE(construcaoCivil(QStringLiteral("4399103")));
    EXPECT_FALSE(construcaoCivil(QStringLiteral("4511-1/01")));
    EXPECT_FALSE(construcaoCivil(QString()));

    EXPECT_TRUE(pontoEletronico(QStringLiteral(" 04")));
    EXPECT_TRUE(pontoEletronico(QStringLiteral("06")));
    EXPECT_FALSE(pontoEletronico(QStringLiteral("4")));
    EXPECT_FALSE(pontoEletronico(QStringLiteral("05")));

    const struct
    {
        QVariant percentual;
        const char *codTrib;
        bool desonera;
    } folhas[] = {{QVariant(), "", false},    {QVariant(0.0), "", false}, {QVariant(QStringLiteral("0,00")), "", false},
                  {QVariant(1.0), "Y", false}, {QVariant(1.0), "", true}, {QVariant(QStringLiteral("1,5")), "1", true}};
    for (const auto &f : folhas)
        EXPECT_EQ(desoneracaoDaFolha(f.percentual, QLatin1String(f.codTrib)), f.desonera)
            << f.percentual.toString().toStdString() << " " << f.codTrib;
}

TEST(TabelaseSocial, InscricaoDoEstabelecimentoELotacao)
{
    const struct
    {
        const char *numero, *tpInsc;
    } casos[] = {
        {"12.345.678/0002-76", "1"},     // CNPJ, "/" at 11
        {"12345678000276", "1"},         // digits only: CNPJ
        {"123.456.789/123-45", "3"},     // CAEPF, "/" at 12
        {"12.345.67890/12", "4"},        // 12 digits: CNO
        {"123.456.789-09", "2"},         // CPF
    };
    for (const auto &c : casos)
        EXPECT_EQ(TpInscricaoParaTexto(inscricaoDoNumero(QLatin1String(c.numero))), c.tpInsc) << c.numero;
    EXPECT_EQ(cnaePreponderante(QStringLiteral(" 4120-4/00 ")), "4120400");
    EXPECT_TRUE(informaFap(QStringLiteral("s")));
    EXPECT_TRUE(informaFap(QStringLiteral(" Sim")));
    EXPECT_FALSE(informaFap(QStringLiteral("N")));
    EXPECT_FALSE(informaFap(QString()));
}

// The payroll item's flags into the rubric type and its incidences, as the
// layout's table 21 names them.
TEST(TabelaseSocial, TraducaoDaRubrica)
{
    const struct
    {
        const char *caso;
        ItemFolhaRubrica item; // rd, info, inss, ir, fgts, gprov, descr
        const char *tpRubr, *cp, *irrf, *fgts;
    } casos[] = {
        {"horas extras tributadas", {"R", "N", "S", "S", "S", "HE", ""}, "1", "11", "11", "11"},
        {"provento informativo", {"R", "S", "S", "S", "S", "HE", ""}, "3", "00", "09", "00"},
        {"desconto informativo", {"D", "S", "N", "N", "N", "DA", ""}, "4", "00", "09", "00"},
        {"INSS do 13º", {"D", "N", "N", "N", "N", "IN", "13SAL"}, "2", "32", "09", "00"},
        {"INSS mensal", {"D", "N", "N", "N", "N", "IN", "INSS"}, "2", "31", "09", "00"},
        {"INSS retido", {"D", "N", "N", "N", "N", "IA", ""}, "2", "31", "09", "00"},
        {"faltas", {"D", "N", "N", "N", "N", "FA", ""}, "2", "11", "11", "11"},
        {"pensão das férias", {"D", "N", "N", "N", "N", "PA", "FERIAS"}, "2", "00", "53", "00"},
        {"pensão do 13º", {"D", "N", "N", "N", "N", "PA", "13SAL"}, "2", "00", "52", "00"},
        {"pensão", {"D", "N", "N", "N", "N", "PA", ""}, "2", "00", "51", "00"},
        {"abono pecuniário", {"R", "N", "N", "N", "N", "AP", ""}, "1", "00", "75", "00"},
        {"1/3 do abono", {"R", "N", "N", "N", "N", "A1", ""}, "1", "00", "75", "00"},
        {"13º salário", {"R", "N", "S", "S", "S", "13", ""}, "1", "12", "12", "12"},
        {"13º na rescisão", {"R", "N", "S", "S", "S", "R3", ""}, "1", "12", "12", "12"},
        {"férias", {"R", "N", "S", "S", "S", "FE", ""}, "1", "11", "13", "11"},
        {"1/3 de férias", {"R", "N", "S", "S", "S", "F1", ""}, "1", "11", "13", "11"},
        {"maternidade", {"R", "N", "S", "S", "S", "AM", ""}, "1", "21", "11", "11"},
        {"maternidade do 13º", {"R", "N", "N", "N", "N", "AM", "13SAL"}, "1", "22", "09", "00"},
        {"salário-família", {"R", "N", "N", "N", "N", "SF", ""}, "1", "51", "09", "00"},
        {"IR retido", {"D", "N", "N", "N", "N", "IR", ""}, "2", "00", "31", "00"},
        {"IR do 13º", {"D", "N", "N", "N", "N", "IR", "13SAL"}, "2", "00", "32", "00"},
        {"IR das férias", {"D", "N", "N", "N", "N", "IR", "FERIAS"}, "2", "00", "33", "00"},
        {"pensão com IR", {"D", "N", "N", "S", "N", "PA", "FERIAS"}, "2", "00", "53", "00"},
        {"vale-transporte", {"D", "N", "N", "N", "N", "VT", ""}, "2", "00", "09", "00"},
        {"flags em minúscula não contam", {"R", "N", "s", "s", "s", "HE", ""}, "1", "00", "09", "00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const CodigosRubrica r = codigosDaRubrica(c.item);
        EXPECT_EQ(r.tpRubr, c.tpRubr);
        EXPECT_EQ(r.codIncCP, c.cp);
        EXPECT_EQ(r.codIncIRRF, c.irrf);
        EXPECT_EQ(r.codIncFGTS, c.fgts);
    }
    EXPECT_EQ(novaValidadeDaRubrica(QDate(2018, 7, 1)), "2019-01");
    EXPECT_EQ(novaValidadeDaRubrica(QDate(2021, 3, 10)), "2021-03");
}

// Company 7 with its eSocial register, a signing partner and the office's
// telephones.
class TabelasGeracao : public ConstrutorTeste
{
protected:
    void SetUp() override
    {
        ConstrutorTeste::SetUp();
        exec(QStringLiteral("update O_EMPRESA set MPISO = '2', DATAF = '2020-05-10', CNF1 = '99', NATUJ = '2062', "
                            "ATIVI = '4120-4/00', PER_DESFOL = 0, COD_TRIB = '1', PONTO = '04', RESUMO = 'N', "
                            "TELEFONES = '(27) 3333-4444', EMAIL = 'padaria@exemplo.com.br', FAP = 1.2345, "
                            "FPAS = '507', CODTER = '0079' where COD_EMP = :p0"),
             {Company});
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CPF, ASSINA) "
                            "values (:p0, 1, 'JOAO SEM ASSINATURA', '111.111.111-11', 'N')"),
             {Company});
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CPF, ASSINA) "
                            "values (:p0, 2, 'MARIA DA SILVA', '123.456.789-09', 'S')"),
             {Company});
    }

    void gera(const char *evento, const QString &chaves = {}, int empresa = Company,
              const QString &cpfCnpj = QStringLiteral("12.345.678/0001-95"))
    {
        roda(*construtorDeTabela(QLatin1String(evento)), evento, chaves, empresa, cpfCnpj);
    }
};

TEST_F(TabelasGeracao, S1000DoCadastroDaEmpresa)
{
    dialogos.input(QStringLiteral("05/2020"));
    gera("S-1000");
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].caption, "Início de validade");
    EXPECT_EQ(dialogos.shown()[0].value, "05/2020");
    EXPECT_EQ(dialogos.shown()[0].text,
              "Grupo 3 = 01/2019 outros grupos = 07/2018, mudança na Classificação Tributária colocar período que "
              "mudou\r\n\r\nGrupo desta empresa no cadastrado de empresas : 2\r\n\r\n"
              "Confirme o periodo de inicio de validade : ");
    ASSERT_EQ(comp.Eventos.Iniciais.S1000.Count(), 1);
    TevtInfoEmpregador &e = comp.Eventos.Iniciais.S1000.Items(0).evtInfoEmpregador;
    EXPECT_EQ(e.Sequencial, 0) << "the writer draws the sequence";
    EXPECT_EQ(xmlDe(e),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_02_00\">"
                             "<evtInfoEmpregador Id=\"")
                  + id(1)
                  + QStringLiteral("\"><ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
                                   "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                                   "<infoEmpregador><inclusao><idePeriodo><iniValid>2020-05</iniValid></idePeriodo>"
                                   "<infoCadastro><classTrib>99</classTrib><indCoop>0</indCoop><indConstr>1</indConstr>"
                                   "<indDesFolha>0</indDesFolha><indPorte>S</indPorte>"
                                   "<indOptRegEletron>1</indOptRegEletron></infoCadastro>"
                                   "</inclusao></infoEmpregador></evtInfoEmpregador></eSocial>"));
    // The older layouts' contact: the signing partner and both telephones.
    const TContato &contato = e.infoEmpregador().infoCadastro().contato();
    EXPECT_EQ(contato.nmCtt, "MARIA DA SILVA");
    EXPECT_EQ(contato.cpfCtt, "12345678909");
    EXPECT_EQ(contato.foneFixo, "2733334444");
    EXPECT_EQ(contato.email, "padaria@exemplo.com.br");
    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    valida(e, QStringLiteral("evtInfoEmpregador"), schevtInfoEmpregador, "S-1000");

    // Exoneration, payroll PIS/COFINS and Cancel keeping the proposal.
    exec(QStringLiteral("update O_EMPRESA set PER_DESFOL = 1, RESUMO = 'Y', MPISO = '3', DATAF = '2018-03-15', "
                        "ATIVI = '4511-1/01', CNF1 = '12' where COD_EMP = :p0"),
         {Company});
    comp.Eventos.ClearAll();
    estado.Operacao = 1;
    dialogos.cancelInput();
    gera("S-1000");
    TevtInfoEmpregador &a = comp.Eventos.Iniciais.S1000.Items(0).evtInfoEmpregador;
    EXPECT_EQ(a.Operation, opAlteracao);
    EXPECT_EQ(a.infoEmpregador().idePeriodo().iniValid, "2019-01");
    const QString xml = xmlDe(a);
    teste::confereTrechos(xml, "alteração",
                          {"<classTrib>00</classTrib>", "<indConstr>0</indConstr>", "<indDesFolha>1</indDesFolha>",
                           "<indTribFolhaPisCofins>S</indTribFolhaPisCofins>"},
                          {});
}

TEST_F(TabelasGeracao, S1000ParaSemSocioQueAssinaOuCadastroInutilizavel)
{
    exec(QStringLiteral("update O_SOCIOS set ASSINA = 's' where COD_EMP = :p0"), {Company});
    dialogos.input(QStringLiteral("05/2020")).answer(Button::Ok);
    EXPECT_THROW(gera("S-1000"), Abort);
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown()[1].messageKind, kx::ui::MessageKind::Error);
    EXPECT_EQ(dialogos.shown()[1].text,
              "Não foi encontrado o CPF do sócio que assina!\r\nVá no cadastro de empresas e inclua as informações do "
              "sócio que assina.\r\nO evento não será enviado.");

    // CNF1 that is no number: the conversion message and the stop.
    exec(QStringLiteral("update O_SOCIOS set ASSINA = 'S' where COD_EMP = :p0"), {Company});
    exec(QStringLiteral("update O_EMPRESA set CNF1 = 'X' where COD_EMP = :p0"), {Company});
    dialogos.input(QStringLiteral("05/2020")).answer(Button::Ok);
    EXPECT_THROW(gera("S-1000"), Abort);
    EXPECT_EQ(dialogos.shown().last().text, "'X' não é um valor inteiro válido.");
}

// "Remover Empregador" clears the employer in restricted production; in
// production it would be an ordinary S-1000 and is refused before anything.
TEST_F(TabelasGeracao, S1000RemoverEmpregadorSoNaProducaoRestrita)
{
    estado.RemoverEmpregador = true;
    comp.Configuracoes.WebServices.Ambiente = taProducao;
    dialogos.answer(Button::Ok);
    EXPECT_THROW(gera("S-1000"), Abort);
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].text, "Remover Empregador só é permitido no ambiente de produção restrita.\r\n"
                                        "O evento não será gerado.");
    EXPECT_EQ(comp.Eventos.Iniciais.S1000.Count(), 0);

    comp.Configuracoes.WebServices.Ambiente = taHomologacao;
    dialogos.input(QStringLiteral("05/2020"));
    gera("S-1000");
    ASSERT_EQ(comp.Eventos.Iniciais.S1000.Count(), 1);
    EXPECT_EQ(comp.Eventos.Iniciais.S1000.Items(0).evtInfoEmpregador.infoEmpregador().infoCadastro().nmRazao,
              "RemoverEmpregadorDaBaseDeDadosDaProducaoRestrita");
}

TEST_F(TabelasGeracao, S1005DasLotacoesEscolhidas)
{
    for (const auto &[codigo, inscricao] : {std::pair{"MATRIZ", "12.345.678/0001-95"}, std::pair{"RURAL", "123.456.789/123-45"},
                                            std::pair{"OBRA", "12.345.67890/12"}, std::pair{"OUTRA", "98.765.432/0001-98"}})
        exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO, NRINSC) values (:p0, :p1, :p2)"),
             {Company, QLatin1String(codigo), QLatin1String(inscricao)});
    exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO, NRINSC) values (8, 'MATRIZ', '98.765.432/0001-98')"));
    auto chave = [](const char *c) { return QString::fromLatin1(c).leftJustified(32, QLatin1Char(' ')) + QLatin1Char(';'); };

    dialogos.input(QStringLiteral("05/2020")).input(QStringLiteral("N"));
    gera("S-1005", chave("RURAL") + chave("OBRA") + chave("MATRIZ"));
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown()[0].caption, "Início de validade");
    EXPECT_TRUE(dialogos.shown()[0].text.startsWith("Grupo 3 = 01/2019 outros grupos = 07/2018, \r\nMas por orientação"));
    EXPECT_TRUE(dialogos.shown()[0].text.endsWith(": 2\r\n\r\nConfirme o periodo de inicio de validade : "));
    EXPECT_EQ(dialogos.shown()[1].caption, "Informações apuração alíq.GILRAT");
    EXPECT_EQ(dialogos.shown()[1].value, "N");
    ASSERT_EQ(comp.Eventos.Iniciais.S1005.Count(), 3);

    // In code order: the head office, the work and the rural unit.
    const struct
    {
        const char *tpInsc, *nrInsc;
        bool obra;
    } esperados[] = {{"1", "12345678000195", false}, {"4", "123456789012", true}, {"3", "12345678912345", false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TEvtTabEstab &e = comp.Eventos.Iniciais.S1005.Items(i).evtTabEstab;
        EXPECT_EQ(TpInscricaoParaTexto(e.infoEstab().ideEstab().tpInsc), esperados[i].tpInsc);
        EXPECT_EQ(e.infoEstab().ideEstab().nrInsc, esperados[i].nrInsc);
        EXPECT_EQ(e.infoEstab().ideEstab().iniValid, "2020-05");
        EXPECT_EQ(e.infoEstab().dadosEstab().cnaePrep, "4120400");
        EXPECT_EQ(e.infoEstab().dadosEstab().HasInfoObra(), esperados[i].obra);
    }
    TEvtTabEstab &matriz = comp.Eventos.Iniciais.S1005.Items(0).evtTabEstab;
    EXPECT_EQ(xmlDe(matriz),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabEstab/v_S_01_02_00\">"
                             "<evtTabEstab Id=\"")
                  + id(1)
                  + QStringLiteral("\"><ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
                                   "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                                   "<infoEstab><inclusao><ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
                                   "<iniValid>2020-05</iniValid></ideEstab><dadosEstab><cnaePrep>4120400</cnaePrep>"
                                   "</dadosEstab></inclusao></infoEstab></evtTabEstab></eSocial>"));
    const QString obra = xmlDe(comp.Eventos.Iniciais.S1005.Items(1).evtTabEstab);
    teste::confereTrechos(obra, "obra", {"<infoObra><indSubstPatrObra>1</indSubstPatrObra></infoObra>"}, {"<fap>"});
    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    for (int i = 0; i < 3; ++i)
        valida(comp.Eventos.Iniciais.S1005.Items(i).evtTabEstab, QStringLiteral("evtTabEstab"), schevtTabEstab, "S-1005");
}

TEST_F(TabelasGeracao, S1005PerguntaDoFapEInscricoesRecusadas)
{
    exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO, NRINSC) values (:p0, 'MATRIZ', '12.345.678/0001-95')"),
         {Company});
    const QString matriz = QStringLiteral("MATRIZ").leftJustified(32, QLatin1Char(' ')) + QLatin1Char(';');
    const struct
    {
        const char *resposta; // nullptr: Cancel
        bool informa;
    } respostas[] = {{"s", true}, {"S", true}, {"N", false}, {"", false}, {nullptr, false}};
    for (const auto &r : respostas) {
        SCOPED_TRACE(r.resposta ? r.resposta : "Cancelar");
        comp.Eventos.ClearAll();
        dialogos.input(QStringLiteral("05/2020"));
        if (r.resposta)
            dialogos.input(QLatin1String(r.resposta));
        else
            dialogos.cancelInput();
        gera("S-1005", matriz);
        ASSERT_EQ(comp.Eventos.Iniciais.S1005.Count(), 1);
        const QString xml = xmlDe(comp.Eventos.Iniciais.S1005.Items(0).evtTabEstab);
        EXPECT_EQ(xml.contains(QLatin1String("<aliqGilrat><fap>1.2345</fap></aliqGilrat>")), r.informa) << xml.toStdString();
    }

    // Informed without a FAP in the register.
    exec(QStringLiteral("update O_EMPRESA set FAP = 0 where COD_EMP = :p0"), {Company});
    dialogos.input(QStringLiteral("05/2020")).input(QStringLiteral("S")).answer(Button::Ok);
    EXPECT_THROW(gera("S-1005", matriz), Abort);
    EXPECT_EQ(dialogos.shown().last().text,
              "No cadastro de empresas é necessário cadastrar na aba Pessoal (% FAP)\r\n Razão Social:PADARIA"
              "\r\n\r\nVá no cadastro da empresa e corrija\r\nE gere novamente");

    // A CPF is no establishment.
    exec(QStringLiteral("update O_LOTACAO set NRINSC = '123.456.789-09' where COD_EMP = :p0"), {Company});
    dialogos.input(QStringLiteral("05/2020")).input(QStringLiteral("N")).answer(Button::Ok);
    EXPECT_THROW(gera("S-1005", matriz), Abort);
    EXPECT_EQ(dialogos.shown().last().text,
              "Não pode enviar CPF, somente CNPJ,CAEPF ou CNO\r\n Razão Social:PADARIA\r\n\r\n"
              "Vá no cadastro da empresa(cadastro S-1005), corrija e gere novamente");

    // Nothing ticked: no event.
    comp.Eventos.ClearAll();
    dialogos.input(QStringLiteral("05/2020")).input(QStringLiteral("N"));
    gera("S-1005", QString());
    EXPECT_EQ(comp.Eventos.Iniciais.S1005.Count(), 0);
}

TEST_F(TabelasGeracao, S1010DosProventosEscolhidos)
{
    const QVariantList itens[] = {
        {"101", "SALARIO", "1000", "R", "N", "S", "S", "S", "SM", ""},
        {"501", "INSS", "9201", "D", "N", "N", "N", "N", "IN", "13SAL"},
        {"502", "NAO ESCOLHIDO", "9201", "D", "N", "N", "N", "N", "IN", ""},
    };
    for (const QVariantList &i : itens)
        exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RUBRICA_ESOCIAL, RD, VERBAS_INFO, INSS, IR, FGTS, "
                            "GPROV, DESCR) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9)"),
             i);
    dialogos.input(QStringLiteral("05/2020"));
    gera("S-1010", QStringLiteral("501;101;"));
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].caption, "S-1010 - Início de validade");
    EXPECT_EQ(dialogos.shown()[0].text, "Grupo 3 = 01/2019 outros grupos = 07/2018, \r\n\r\nGrupo desta empresa no "
                                        "cadastrado de empresas : 2\r\n\r\nConfirme o periodo de inicio de validade : ");
    ASSERT_EQ(comp.Eventos.Tabelas.S1010.Count(), 2);
    TEvtTabRubrica &salario = comp.Eventos.Tabelas.S1010.Items(0).evtTabRubrica;
    EXPECT_EQ(xmlDe(salario),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_02_00\">"
                             "<evtTabRubrica Id=\"")
                  + id(1)
                  + QStringLiteral("\"><ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
                                   "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                                   "<infoRubrica><inclusao><ideRubrica><codRubr>101</codRubr><ideTabRubr>1</ideTabRubr>"
                                   "<iniValid>2020-05</iniValid></ideRubrica><dadosRubrica><dscRubr>SALARIO</dscRubr>"
                                   "<natRubr>1000</natRubr><tpRubr>1</tpRubr><codIncCP>11</codIncCP>"
                                   "<codIncIRRF>11</codIncIRRF><codIncFGTS>11</codIncFGTS></dadosRubrica>"
                                   "</inclusao></infoRubrica></evtTabRubrica></eSocial>"));
    TEvtTabRubrica &inss = comp.Eventos.Tabelas.S1010.Items(1).evtTabRubrica;
    EXPECT_EQ(inss.infoRubrica().ideRubrica().codRubr, "501");
    EXPECT_EQ(CodIncCPParaTexto(inss.infoRubrica().dadosRubrica().codIncCP), "32");
    EXPECT_FALSE(inss.infoRubrica().HasNovaValidade()) << "an inclusion";
    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    valida(inss, QStringLiteral("evtTabRubrica"), schevtTabRubrica, "inclusão");

    // A branch's alteration: the branch in the code and the new validity.
    comp.Eventos.ClearAll();
    estado.Operacao = 1;
    dialogos.input(QStringLiteral("05/2020"));
    gera("S-1010", QStringLiteral("101;"), Company, QStringLiteral("12.345.678/0002-76"));
    ASSERT_EQ(comp.Eventos.Tabelas.S1010.Count(), 1);
    TEvtTabRubrica &filial = comp.Eventos.Tabelas.S1010.Items(0).evtTabRubrica;
    EXPECT_EQ(filial.infoRubrica().ideRubrica().codRubr, "101-0002");
    EXPECT_EQ(filial.Operation, opAlteracao);
    ASSERT_TRUE(filial.infoRubrica().HasNovaValidade());
    EXPECT_EQ(filial.infoRubrica().novaValidade().iniValid, "2020-05");
    teste::confereTrechos(xmlDe(filial), "alteração", {"<alteracao>", "<novaValidade><iniValid>2020-05</iniValid>"}, {});
    valida(filial, QStringLiteral("evtTabRubrica"), schevtTabRubrica, "alteração");
}

TEST_F(TabelasGeracao, S1020DaPropriaLotacaoPeloCodigoExatoEDosTomadores)
{
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, MPISO, DATAF, FPAS, CODTER) "
                        "values (12, 'OFICINA', '11.222.333/0001-81', '2', '2020-05-10', '507', '0079')"));
    const QVariantList tomadores[] = {
        {"12", "N", "01", "", "", ""},
        {"112", "N", "01", "", "", ""},
        {"120", "N", "01", "", "", ""},
        {"212", "N", "01", "", "", ""},
        {"T1", "S", "02", "98.765.432/0001-98", "11.222.333/0001-81", "123.456.789-09"},
        {"T2", "S", "10", "98.765.432/0001-98", "", ""},
        {"T3", "S", "04", "123.456.789-09", "", ""},
    };
    for (const QVariantList &t : tomadores)
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO, TPLOTACAO, CEI_CNPJ, "
                            "NRINSCCONTRAT, NRINSCPROP) values (12, :p0, 'TOMADOR', :p1, :p2, :p3, :p4, :p5)"),
             t);
    auto chave = [](const char *c) { return QString::fromLatin1(c).leftJustified(12, QLatin1Char(' ')) + QLatin1Char(';'); };
    auto codigos = [this] {
        QStringList l;
        for (int i = 0; i < comp.Eventos.Tabelas.S1020.Count(); ++i)
            l << comp.Eventos.Tabelas.S1020.Items(i).evtTabLotacao.infoLotacao().ideLotacao().codLotacao;
        return l;
    };

    dialogos.input(QStringLiteral("05/2020"));
    gera("S-1020", chave("T2") + chave("T1") + chave("T3"), 12, QStringLiteral("11.222.333/0001-81"));
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].caption, "S-1020 - Início de validade");
    EXPECT_EQ(codigos(), (QStringList{"12", "T1", "T2", "T3"}));

    TevtTabLotacao &propria = comp.Eventos.Tabelas.S1020.Items(0).evtTabLotacao;
    TevtTabLotacao &parcial = comp.Eventos.Tabelas.S1020.Items(1).evtTabLotacao;
    TevtTabLotacao &tipo10 = comp.Eventos.Tabelas.S1020.Items(2).evtTabLotacao;
    TevtTabLotacao &tipo04 = comp.Eventos.Tabelas.S1020.Items(3).evtTabLotacao;
    EXPECT_EQ(xmlDe(parcial),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabLotacao/v_S_01_02_00\">"
                             "<evtTabLotacao Id=\"ID1112223330000002024031514300500001\">"
                             "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideEmpregador>"
                             "<infoLotacao><inclusao><ideLotacao><codLotacao>T1</codLotacao><iniValid>2020-05</iniValid>"
                             "</ideLotacao><dadosLotacao><tpLotacao>02</tpLotacao><tpInsc>1</tpInsc>"
                             "<nrInsc>98765432000198</nrInsc><fpasLotacao><fpas>507</fpas><codTercs>0079</codTercs>"
                             "</fpasLotacao><infoEmprParcial><tpInscContrat>1</tpInscContrat>"
                             "<nrInscContrat>11222333000181</nrInscContrat><tpInscProp>2</tpInscProp>"
                             "<nrInscProp>12345678909</nrInscProp></infoEmprParcial></dadosLotacao></inclusao>"
                             "</infoLotacao></evtTabLotacao></eSocial>"))
        << "a partial contract names its contractor and the work's owner";
    teste::confereTrechos(xmlDe(propria), "tipo 01", {"<dadosLotacao><tpLotacao>01</tpLotacao><fpasLotacao>"}, {});
    teste::confereTrechos(xmlDe(tipo10), "tipo 10", {"<tpLotacao>10</tpLotacao><fpasLotacao>"}, {});
    teste::confereTrechos(xmlDe(tipo04), "tipo 04", {"<tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc>"}, {});
    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    for (int i = 0; i < 4; ++i)
        valida(comp.Eventos.Tabelas.S1020.Items(i).evtTabLotacao, QStringLiteral("evtTabLotacao"), schevtTabLotacao,
               "S-1020");

    // The company's own lotation alone.
    comp.Eventos.ClearAll();
    dialogos.input(QStringLiteral("05/2020"));
    gera("S-1020", QStringLiteral("1020EMPRESA"), 12, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(codigos(), QStringList{"12"});

    // A partial contract without its contractor stops the run.
    exec(QStringLiteral("update P_TOMADOR set NRINSCCONTRAT = null where COD_EMP = 12 and COD_TOMADOR = 'T1'"));
    comp.Eventos.ClearAll();
    dialogos.input(QStringLiteral("05/2020")).answer(Button::Ok);
    EXPECT_THROW(gera("S-1020", chave("T1"), 12, QStringLiteral("11.222.333/0001-81")), Abort);
    EXPECT_EQ(dialogos.shown().last().text,
              "A NRINSCCONTRAT(Tipo de Inscrição Contratante Empreitada Parcial) é obrigatório\r\nPara o Tipo de "
              "Lotação 02\r\nRazão Social:OFICINA\r\n\r\nVá no cadastro de Tomador/Lotação(S-1020) e corrija\r\n"
              "E gere novamente");
}

// The form's hidden S-1000 button runs the builder with the form's
// "Remover Empregador" box: in restricted production the removal name, in
// production the refusal and nothing added.
TEST_F(TabelasGeracao, OBotaoDoFormularioLevaARemocaoDoEmpregador)
{
    exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL) values (1, 'ESCRITORIO MODELO')"));
    dm->OS_Variavel->open();
    // Another test of this process may have put a stand-in in its place.
    registraConstrutor(QStringLiteral("S-1000"), [] { return construtorDeTabela(QStringLiteral("S-1000")); });
    bool visto = false;
    dialogos.form(QStringLiteral("PF_eSocial"), [&](QDialog *d) {
        auto *f = qobject_cast<TPF_eSocial *>(d);
        ASSERT_NE(f, nullptr);
        visto = true;
        f->cbS1000->click();
        f->rdgOperacao->setItemIndex(0);
        f->rdgOperacaoClick();
        f->Checb_ZeraBase->setChecked(true);
        dialogos.input(QStringLiteral("05/2020"));
        f->construtorDoEvento(QStringLiteral("S-1000"))->click();
        ASSERT_EQ(f->KdxeSocial1.Eventos.Iniciais.S1000.Count(), 1);
        EXPECT_EQ(f->KdxeSocial1.Eventos.Iniciais.S1000.Items(0).evtInfoEmpregador.infoEmpregador().infoCadastro().nmRazao,
                  "RemoverEmpregadorDaBaseDeDadosDaProducaoRestrita");

        f->KdxeSocial1.Configuracoes.WebServices.Ambiente = taProducao;
        dialogos.answer(Button::Ok);
        f->construtorDoEvento(QStringLiteral("S-1000"))->click();
        EXPECT_EQ(dialogos.shown().last().text, "Remover Empregador só é permitido no ambiente de produção restrita.\r\n"
                                                "O evento não será gerado.");
        EXPECT_EQ(f->KdxeSocial1.Eventos.Iniciais.S1000.Count(), 1);
        f->reject();
    });
    kx::ui::abreFormulario<TPF_eSocial>(nullptr, 0,
                                        {{QStringLiteral("cp"), QStringLiteral("03/2024")},
                                         {QStringLiteral("cp_infperant"), QString()},
                                         {QStringLiteral("encerrado"), false}});
    EXPECT_TRUE(visto);
}
