#include "esocial/events/S2300.h"
#include "esocial/events/S2306.h"
#include "esocial/events/S2399.h"
#include "esocial/events/S3000.h"
#include "esocial/generation/ListaChaves.h"
#include "esocial/generation/SemVinculoeSocial.h"
#include "tests/esocial/exemplo_admissao.h"
#include "tests/esocial/generation/trabalhador_support.h"

using namespace kx::esocial;

namespace {

class Exclusao3000 : public ConstrutorTrabalhadorTest
{
protected:
    QString xml(int i)
    {
        return xmlValido(eventos().S3000.Items(i).evtExclusao, i + 1, QStringLiteral("evtExclusao"), schevtExclusao);
    }
};

// The entries of the selection, each its own exclusion in the dialog's order,
// the worker and the period by the kind excluded.
TEST_F(Exclusao3000, UmEventoPorEntradaNaOrdem)
{
    const QString recibo1200 = QStringLiteral("1.2.0000000000123456789");
    const QString chaves =
        entradaS3000(QStringLiteral("S-2230"), QStringLiteral("1.1.0000000000111111111"),
                     QStringLiteral("123.456.789-09"), QStringLiteral("120.54321.98-7"))
        + entradaS3000(QStringLiteral("S-1280"), QStringLiteral("1.3.0000000000222222222"), QString(), QString())
        + entradaS3000(QStringLiteral("S-1200"), recibo1200, QStringLiteral("123.456.789-09"), QString());
    ASSERT_EQ(chaves.size(), 3 * 74);
    const auto ideEvento = [] {
        return QStringLiteral("<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
                              "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>");
    };

    ASSERT_TRUE(gera(QStringLiteral("S-3000"), QStringLiteral("12/2023"), chaves));
    ASSERT_EQ(eventos().S3000.Count(), 3);
    confereXml(xml(0), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtExclusao/v_S_01_02_00\">"
                                      "<evtExclusao Id=\"ID1123456780000002024031514300500001\">")
                           + ideEvento()
                           + QStringLiteral("<infoExclusao><tpEvento>S-2230</tpEvento>"
                                            "<nrRecEvt>1.1.0000000000111111111</nrRecEvt>"
                                            "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
                                            "</infoExclusao></evtExclusao></eSocial>"));
    const QString s1280 = xml(1);
    EXPECT_TRUE(s1280.contains(QLatin1String("<infoExclusao><tpEvento>S-1280</tpEvento><nrRecEvt>1.3.0000000000222222222"
                                             "</nrRecEvt><ideFolhaPagto><indApuracao>1</indApuracao>"
                                             "<perApur>2023-12</perApur></ideFolhaPagto></infoExclusao>")))
        << s1280.toStdString();
    EXPECT_TRUE(xml(2).contains(QLatin1String("<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
                                              "<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2023-12</perApur>")));
    EXPECT_TRUE(estado.ChavesPendentes.isEmpty());

    // The remuneration of the 13th salary is excluded by the year.
    comp.Eventos.ClearAll();
    estado.DecimoTerceiro = true;
    ASSERT_TRUE(gera(QStringLiteral("S-3000"), QStringLiteral("12/2023"), chaves.mid(2 * 74)));
    ASSERT_EQ(eventos().S3000.Count(), 1);
    EXPECT_TRUE(xml(0).contains(QLatin1String("<ideFolhaPagto><indApuracao>2</indApuracao><perApur>2023</perApur>")));
    EXPECT_TRUE(mensagens().isEmpty());
}

// Directors and self-employed workers, category 721 and 701.
class SemVinculo : public ConstrutorTrabalhadorTest
{
protected:
    void SetUp() override
    {
        ConstrutorTrabalhadorTest::SetUp();
        empregado(QStringLiteral("00030"), QStringLiteral("CARLOS DIRETOR"), 721);
        empregado(QStringLiteral("00031"), QStringLiteral("PAULO AUTONOMO"), 701);
        exec(QStringLiteral("update P_FOLHA set CARGO = 'DIRETOR', CBO = '1210-10', SB = 5000, COD_SALARIO = 'M', "
                            "DEMISSAO = '2024-03-25' where MAT in ('00030', '00031')"));
    }

    void salario(const char *mat, const char *data, double valor)
    {
        exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, VALOR) values (:p0, :p1, :p2, :p3)"),
             {Company, QLatin1String(mat), QLatin1String(data), valor});
    }
};

// The change of the month is its latest: the 20th's date and salary.
TEST_F(SemVinculo, AlteracaoPelaUltimaDoMes)
{
    salario("00030", "2024-03-05", 6000);
    salario("00030", "2024-03-20", 6500);
    salario("00030", "2024-04-01", 7000);
    salario("00031", "2024-03-31", 0);
    ASSERT_TRUE(gera(QStringLiteral("S-2306"), QStringLiteral("03/2024"), QStringLiteral("00031;00030;")));
    ASSERT_EQ(eventos().S2306.Count(), 2);
    confereXml(
        xmlValido(eventos().S2306.Items(0).evtTSVAltContr, 1, QStringLiteral("evtTSVAltContr"), schevtTSVAltContr),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVAltContr/v_S_01_02_00\">"
                       "<evtTSVAltContr Id=\"ID1123456780000002024031514300500001\">"
                       "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc>"
                       "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                       "<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab><matricula>00030</matricula>"
                       "</ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-20</dtAlteracao>"
                       "<infoComplementares><cargoFuncao><nmCargo>DIRETOR</nmCargo><CBOCargo>121010</CBOCargo>"
                       "</cargoFuncao><remuneracao><vrSalFx>6500.00</vrSalFx><undSalFixo>5</undSalFixo>"
                       "<dscSalVar>Autonomo em geral</dscSalVar></remuneracao><localTrabGeral><tpInsc>1</tpInsc>"
                       "<nrInsc>12345678000195</nrInsc><descComp>Sede da empresa</descComp></localTrabGeral>"
                       "</infoComplementares></infoTSVAlteracao></evtTSVAltContr></eSocial>"));
    // A row without value keeps the register's salary.
    const QString autonomo =
        xmlValido(eventos().S2306.Items(1).evtTSVAltContr, 2, QStringLiteral("evtTSVAltContr"), schevtTSVAltContr);
    EXPECT_TRUE(autonomo.contains(QLatin1String("<dtAlteracao>2024-03-31</dtAlteracao>"))) << autonomo.toStdString();
    EXPECT_TRUE(autonomo.contains(QLatin1String("<vrSalFx>5000.00</vrSalFx>"))) << autonomo.toStdString();

    // No change in the month: no event, a line.
    comp.Eventos.ClearAll();
    ASSERT_TRUE(gera(QStringLiteral("S-2306"), QStringLiteral("02/2024"), QStringLiteral("00030;")));
    EXPECT_EQ(eventos().S2306.Count(), 0);
    EXPECT_EQ(processamento, QStringList{QStringLiteral("S-2306: 00030 - CARLOS DIRETOR sem alteração salarial em "
                                                        "02/2024; nenhum evento gerado.")});
}

// The end of a director's mandate carries its motive and no alimony; a
// self-employed worker's end neither.
TEST_F(SemVinculo, TerminoConformeACategoria)
{
    ASSERT_TRUE(gera(QStringLiteral("S-2399"), QStringLiteral("03/2024"), QStringLiteral("00030;00031;")));
    ASSERT_EQ(eventos().S2399.Count(), 2);
    confereXml(
        xmlValido(eventos().S2399.Items(0).evtTSVTermino, 1, QStringLiteral("evtTSVTermino"), schevtTSVTermino),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVTermino/v_S_01_02_00\">"
                       "<evtTSVTermino Id=\"ID1123456780000002024031514300500001\">"
                       "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc>"
                       "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                       "<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab><matricula>00030</matricula>"
                       "</ideTrabSemVinculo><infoTSVTermino><dtTerm>2024-03-25</dtTerm>"
                       "<mtvDesligTSV>02</mtvDesligTSV><pensAlim>0</pensAlim></infoTSVTermino></evtTSVTermino>"
                       "</eSocial>"));
    const QString autonomo =
        xmlValido(eventos().S2399.Items(1).evtTSVTermino, 2, QStringLiteral("evtTSVTermino"), schevtTSVTermino);
    EXPECT_TRUE(autonomo.contains(QLatin1String("<infoTSVTermino><dtTerm>2024-03-25</dtTerm></infoTSVTermino>")))
        << autonomo.toStdString();
}

} // namespace

namespace {

// The start group of S-2300 from the register, in an event whose worker
// group is the sample one, so that the whole event meets the official schema.
class InicioSemVinculo : public SemVinculo
{
protected:
    QString inicio(const char *mat, const char *mpiso = "2")
    {
        TEvtTSVInicio &e = iniciaEvento(eventos().S2300.New().evtTSVInicio, *identificaEmpregador(cpfCnpj));
        teste::exemploTrabalhador(e.trabalhador());
        const QList<LinhaeSocial> linhas = leLinhas(
            {QStringLiteral("select * from P_FOLHA where COD_EMP = :e and MAT = :m"), {{"e", Company}, {"m", mat}}});
        EXPECT_EQ(linhas.size(), 1);
        estado.defineCompetencia(QStringLiteral("03/2024"));
        TGeracaoeSocial geracao{estado, comp, Company, cpfCnpj, QStringLiteral("PADARIA")};
        preencheInicioSemVinculo(e.infoTSVInicio(), linhas.value(0), QLatin1String(mpiso), geracao);
        const QString xml = xmlValido(e, eventos().S2300.Count(), QStringLiteral("evtTSVInicio"), schevtTSVInicio);
        const int a = xml.indexOf(QLatin1String("<infoTSVInicio>"));
        return xml.mid(a, xml.indexOf(QLatin1String("</infoTSVInicio>")) + 16 - a);
    }
};

TEST_F(InicioSemVinculo, DiretorEAutonomo)
{
    const QString sede = QStringLiteral("<localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
                                        "<descComp>Sede da empresa</descComp></localTrabGeral>");
    confereXml(inicio("00030"),
               QStringLiteral("<infoTSVInicio><cadIni>N</cadIni><matricula>00030</matricula><codCateg>721</codCateg>"
                              "<dtInicio>2020-02-01</dtInicio><infoComplementares><cargoFuncao><nmCargo>DIRETOR"
                              "</nmCargo><CBOCargo>121010</CBOCargo></cargoFuncao><remuneracao><vrSalFx>5000.00"
                              "</vrSalFx><undSalFixo>5</undSalFixo><dscSalVar>Autonomo em geral</dscSalVar>"
                              "</remuneracao><FGTS><dtOpcFGTS>2020-02-01</dtOpcFGTS></FGTS>")
                   + sede + QStringLiteral("</infoComplementares></infoTSVInicio>"));
    // No fixed pay is invented: 0 and "not applicable"; no FGTS but for 721.
    exec(QStringLiteral("update P_FOLHA set SB = 0, COD_SALARIO = null where MAT = '00031'"));
    confereXml(inicio("00031"),
               QStringLiteral("<infoTSVInicio><cadIni>N</cadIni><matricula>00031</matricula><codCateg>701</codCateg>"
                              "<dtInicio>2020-02-01</dtInicio><infoComplementares><cargoFuncao><nmCargo>DIRETOR"
                              "</nmCargo><CBOCargo>121010</CBOCargo></cargoFuncao><remuneracao><vrSalFx>0.00</vrSalFx>"
                              "<undSalFixo>7</undSalFixo><dscSalVar>Autonomo em geral</dscSalVar></remuneracao>")
                   + sede + QStringLiteral("</infoComplementares></infoTSVInicio>"));
}

// Workers who started before their group's eSocial are of the initial load.
TEST_F(InicioSemVinculo, CargaInicialPeloGrupo)
{
    const struct
    {
        const char *admissao, *grupo, *cadIni;
    } casos[] = {{"2018-06-30", "2", "S"}, {"2018-07-01", "2", "N"}, {"2018-12-31", "3", "S"},
                 {"2019-01-01", "3", "N"}, {"2018-07-01", "1", "N"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.admissao);
        exec(QStringLiteral("update P_FOLHA set ADMISSAO = :p0 where MAT = '00030'"), {QLatin1String(c.admissao)});
        EXPECT_TRUE(inicio("00030", c.grupo).startsWith(QStringLiteral("<infoTSVInicio><cadIni>%1</cadIni>")
                                                            .arg(QLatin1String(c.cadIni))));
    }
}

// An intern's level as the layout codes it; without an expected end no
// internship is sent.
TEST_F(InicioSemVinculo, Estagiario)
{
    empregado(QStringLiteral("00040"), QStringLiteral("BIA ESTAGIARIA"), 901);
    exec(QStringLiteral("update P_FOLHA set SB = 1200, COD_SALARIO = 'M', INFOESTAGIARIO_NATESTAGIO = 'O', "
                        "INFOESTAGIARIO_AREAATUACAO = 'Contabilidade', INFOESTAGIARIO_NRAPOL = 'AP123', "
                        "INFOESTAGIARIO_DTPREVTERM = '2025-02-28', INSTENSINO_CNPJINSTENSINO = '11.222.333/0001-81', "
                        "SUPERVISORESTAGIO_CPF = '123.456.789-09' where MAT = '00040'"));
    const struct
    {
        QVariant nivel;
        const char *enviado;
    } casos[] = {{"5", "8"}, {"3", "3"}, {QVariant(), "9"}, {"7", "9"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.enviado);
        exec(QStringLiteral("update P_FOLHA set INFOESTAGIARIO_NIVESTAGIO = :p0 where MAT = '00040'"), {c.nivel});
        const QString x = inicio("00040");
        EXPECT_TRUE(x.contains(QStringLiteral("<infoEstagiario><natEstagio>O</natEstagio><nivEstagio>%1</nivEstagio>"
                                              "<areaAtuacao>Contabilidade</areaAtuacao><nrApol>AP123</nrApol>"
                                              "<dtPrevTerm>2025-02-28</dtPrevTerm><instEnsino><cnpjInstEnsino>"
                                              "11222333000181</cnpjInstEnsino></instEnsino><supervisorEstagio>"
                                              "<cpfSupervisor>12345678909</cpfSupervisor></supervisorEstagio>"
                                              "</infoEstagiario>")
                                   .arg(QLatin1String(c.enviado))))
            << x.toStdString();
    }
    exec(QStringLiteral("update P_FOLHA set INFOESTAGIARIO_DTPREVTERM = null where MAT = '00040'"));
    EXPECT_FALSE(inicio("00040").contains(QLatin1String("infoEstagiario")));
}

TEST_F(InicioSemVinculo, ConjugeSemCpf)
{
    const auto dependente = [this](const char *tipo, const char *nascimento, const QVariant &cpf) {
        exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, TIPODEP, NOME, DT_NASC, CPF) values "
                            "(:p0, '00030', :p1, :p2, :p3, :p4)"),
             {Company, QLatin1String(tipo), QLatin1String(tipo) + QLatin1String(nascimento), QLatin1String(nascimento),
              cpf});
    };
    EXPECT_EQ(avisoCpfDoConjuge(Company, QStringLiteral("00030")), QString());
    dependente("03", "2010-01-01", QVariant());
    dependente("11", "1980-01-01", QStringLiteral("   .   .   -  "));
    EXPECT_EQ(avisoCpfDoConjuge(Company, QStringLiteral("00030")),
              QStringLiteral("O preenchimento do CFP do Dependente é obrigatório\r\n\r\nVá no cadastro do empregado\r\n"
                             "Corrija e gere novamente"));
    EXPECT_EQ(avisoCpfDoConjuge(Company, QStringLiteral("00031")), QString());
}

} // namespace

namespace {

// The start of each chosen worker without bond, in registration order, the
// worker group as the admission sends it; the register is left unmarked.
TEST_F(InicioSemVinculo, InicioPeloConstrutor)
{
    exec(QStringLiteral("update O_EMPRESA set MPISO = '2', ESTADO = 'ES', CIDADE = 'VITORIA' where COD_EMP = :p0"),
         {Company});
    exec(QStringLiteral("insert into T_MUNI (UF, CIDADE, COD_MUNIR) values ('ES', 'VITORIA', '3205309')"));
    exec(QStringLiteral("update P_FOLHA set SEXO = '1', RACA = '2', GI = '9', CIVIL = 'Casado', DAT_NAS = '1970-05-10', "
                        "ENDERECO = 'Rua das Palmeiras', NUMERO = '200', BAIRRO = 'Praia', CEP = '29100-000', "
                        "CIDADE = 'Vitória', UF = 'es', FONE = '(27) 98888-7777' where MAT in ('00030', '00031')"));
    exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, TIPODEP, NOME, DT_NASC) values (:p0, '00030', '11', "
                        "'ANA', '1972-01-01')"),
         {Company});
    dialogs.answer(kx::ui::Button::Ok);
    ASSERT_TRUE(gera(QStringLiteral("S-2300"), QStringLiteral("03/2024"), QStringLiteral("00031;00030;")));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("O preenchimento do CFP do Dependente é obrigatório\r\n\r\nVá no "
                                                      "cadastro do empregado\r\nCorrija e gere novamente")});
    ASSERT_EQ(eventos().S2300.Count(), 2);
    confereXml(
        xmlValido(eventos().S2300.Items(0).evtTSVInicio, 1, QStringLiteral("evtTSVInicio"), schevtTSVInicio),
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVInicio/v_S_01_02_00\">"
            "<evtTSVInicio Id=\"ID1123456780000002024031514300500001\">"
            "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
            "<trabalhador><cpfTrab>12345678909</cpfTrab><nmTrab>CARLOS DIRETOR</nmTrab><sexo>M</sexo>"
            "<racaCor>1</racaCor><estCiv>2</estCiv><grauInstr>09</grauInstr>"
            "<nascimento><dtNascto>1970-05-10</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac>"
            "</nascimento><endereco><brasil><tpLograd>R</tpLograd><dscLograd>Rua das Palmeiras</dscLograd>"
            "<nrLograd>200</nrLograd><bairro>Praia</bairro><cep>29100000</cep><codMunic>3205309</codMunic>"
            "<uf>ES</uf></brasil></endereco>"
            "<dependente><tpDep>01</tpDep><nmDep>ANA</nmDep><dtNascto>1972-01-01</dtNascto><depIRRF>S</depIRRF>"
            "<depSF>N</depSF><incTrab>N</incTrab></dependente>"
            "<contato><fonePrinc>27988887777</fonePrinc></contato></trabalhador>"
            "<infoTSVInicio><cadIni>N</cadIni><matricula>00030</matricula><codCateg>721</codCateg>"
            "<dtInicio>2020-02-01</dtInicio><infoComplementares><cargoFuncao><nmCargo>DIRETOR</nmCargo>"
            "<CBOCargo>121010</CBOCargo></cargoFuncao><remuneracao><vrSalFx>5000.00</vrSalFx>"
            "<undSalFixo>5</undSalFixo><dscSalVar>Autonomo em geral</dscSalVar></remuneracao>"
            "<FGTS><dtOpcFGTS>2020-02-01</dtOpcFGTS></FGTS><localTrabGeral><tpInsc>1</tpInsc>"
            "<nrInsc>12345678000195</nrInsc><descComp>Sede da empresa</descComp></localTrabGeral>"
            "</infoComplementares></infoTSVInicio></evtTSVInicio></eSocial>"));
    EXPECT_EQ(eventos().S2300.Items(1).evtTSVInicio.infoTSVInicio().matricula, "00031");
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_FOLHA where IDEPE = 'S'")).toInt(), 0);
}

} // namespace
