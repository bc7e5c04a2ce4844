#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2300.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

// Carlos, born 10/05/1970, living in Vila Velha (ES); the events of a
// worker without a bond that start with his personal data.
void trabalhadorSemVinculo(TTrabalhador &t)
{
    t.cpfTrab = QStringLiteral("12345678909");
    t.nisTrab = QStringLiteral("12345678901");
    t.nmTrab = QStringLiteral("Carlos Pereira");
    t.sexo = QStringLiteral("M");
    t.racaCor = 1;
    t.grauInstr = QStringLiteral("09");
    t.nascimento().dtNascto = QDate(1970, 5, 10);
    t.nascimento().codMunic = 3205200;
    t.nascimento().uf = QStringLiteral("ES");
    t.nascimento().paisNascto = QStringLiteral("105");
    t.nascimento().paisNac = QStringLiteral("105");
    TBrasil &b = t.endereco().brasil();
    b.tpLograd = QStringLiteral("R");
    b.dscLograd = QStringLiteral("das Palmeiras");
    b.nrLograd = QStringLiteral("200");
    b.bairro = QStringLiteral("Praia");
    b.cep = QStringLiteral("29100000");
    b.codMunic = 3205200;
    b.uf = QStringLiteral("ES");
    TInfoDeficiencia &d = t.infoDeficiencia();
    for (TSimNao *def : {&d.defFisica, &d.defVisual, &d.defAuditiva, &d.defMental, &d.defIntelectual, &d.reabReadap})
        *def = TSimNao(1);
    t.contato().fonePrinc = QStringLiteral("27988887777");
}

class S2300 : public teste::EventoDeTeste<TEvtTSVInicio>
{
protected:
    S2300() : EventoDeTeste(QDateTime(QDate(2024, 3, 1), QTime(9, 0, 0))) {}

    // A director (721) starting on 01/03/2024 with nothing complementary.
    TEvtTSVInicio &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtTSVInicio &e = lista.Add().evtTSVInicio;
        e.Sequencial = 1;
        e.ideEvento().procEmi = TProcEmi(0);
        e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
        e.ideEmpregador().tpInsc = TTpInsc(0);
        e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");
        trabalhadorSemVinculo(e.trabalhador());
        TinfoTSVInicio &i = e.infoTSVInicio();
        i.cadIni = TSimNao(1);
        i.codCateg = 721;
        i.dtInicio = QDate(2024, 3, 1);
        i.matricula = QStringLiteral("DIR001");
        return e;
    }

    // The director's position, 8.000,00 a month, FGTS from the start and a
    // mandate up to 28/02/2026; the nature of the activity is set but a
    // director has none.
    static void diretor(TEvtTSVInicio &e)
    {
        TinfoTSVInicio &i = e.infoTSVInicio();
        i.natAtividade = TNatAtividade(1);
        TinfoComplementaresS2300 &c = i.infoComplementares();
        c.cargoFuncao().codCargo = QStringLiteral("DIR");
        c.cargoFuncao().nmCargo = QStringLiteral("Diretor administrativo");
        c.cargoFuncao().CBOCargo = QStringLiteral("121010");
        c.remuneracao().vrSalFx = 8000;
        c.remuneracao().undSalFixo = TUndSalFixo(4); // "5": a month
        c.FGTS().opcFGTS = TOpcFGTS(0);
        c.FGTS().dtOpcFGTS = QDate(2024, 3, 1);
        i.termino().dtTerm = QDate(2026, 2, 28);
    }

    // A compulsory higher-education traineeship (901) from 04/03/2024 to
    // 03/03/2025 through an agency, at the employer's address.
    static void estagiario(TEvtTSVInicio &e)
    {
        TinfoTSVInicio &i = e.infoTSVInicio();
        i.codCateg = 901;
        i.dtInicio = QDate(2024, 3, 4);
        i.matricula = QStringLiteral("EST001");
        i.natAtividade = TNatAtividade(1);
        TinfoEstagiario &es = i.infoComplementares().infoEstagiario();
        es.natEstagio = TNatEstagio(0); // "O"
        es.nivEstagio = TNivEstagio(3); // "4": higher education
        es.areaAtuacao = QStringLiteral("Contabilidade");
        es.nrApol = QStringLiteral("AP2024001");
        es.vlrBolsa = 1200;
        es.dtPrevTerm = QDate(2025, 3, 3);
        TinstEnsino &inst = es.instEnsino();
        inst.cnpjInstEnsino = QStringLiteral("11222333000181");
        inst.nmRazao = QStringLiteral("Faculdade Capixaba");
        inst.dscLograd = QStringLiteral("Av. Central");
        inst.nrLograd = QStringLiteral("1000");
        inst.bairro = QStringLiteral("Centro");
        inst.cep = QStringLiteral("29010100");
        inst.codMunic = 3205309;
        inst.uf = QStringLiteral("ES");
        TageIntegracao &ag = es.ageIntegracao();
        ag.cnpjAgntInteg = QStringLiteral("33444555000166");
        ag.nmRazao = QStringLiteral("Agencia de Estagios");
        ag.dscLograd = QStringLiteral("Rua Sete");
        ag.nrLograd = QStringLiteral("70");
        ag.bairro = QStringLiteral("Centro");
        ag.cep = QStringLiteral("29010200");
        ag.codMunic = 3205309;
        ag.uf = QStringLiteral("ES");
        es.supervisorEstagio().cpfSupervisor = QStringLiteral("11144477735");
        es.supervisorEstagio().nmSuperv = QStringLiteral("Joao Souza");
        i.infoComplementares().localTrabGeral().tpInsc = TTpInsc(0);
        i.infoComplementares().localTrabGeral().nrInsc = QStringLiteral("12345678000190");
    }

    TS2300Collection lista{&comp};
};

QString documentoInicio(const char *versao, bool leiauteS1, const QString &info)
{
    const QString nis = leiauteS1 ? QString() : QStringLiteral("<nisTrab>12345678901</nisTrab>");
    const QString municipio = leiauteS1 ? QString() : QStringLiteral("<codMunic>3205200</codMunic><uf>ES</uf>");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVInicio/")
        + QLatin1String(versao)
        + QStringLiteral("\"><evtTSVInicio Id=\"ID1123456780000002024030109000000001\">"
                         "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                         "<verProc>Kordex 1.0</verProc></ideEvento>"
                         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                         "<trabalhador><cpfTrab>12345678909</cpfTrab>")
        + nis
        + QStringLiteral("<nmTrab>Carlos Pereira</nmTrab><sexo>M</sexo><racaCor>1</racaCor><grauInstr>09</grauInstr>"
                         "<nascimento><dtNascto>1970-05-10</dtNascto>")
        + municipio
        + QStringLiteral("<paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>"
                         "<endereco><brasil><tpLograd>R</tpLograd><dscLograd>das Palmeiras</dscLograd><nrLograd>200</nrLograd>"
                         "<bairro>Praia</bairro><cep>29100000</cep><codMunic>3205200</codMunic><uf>ES</uf></brasil></endereco>"
                         "<contato><fonePrinc>27988887777</fonePrinc></contato></trabalhador>")
        + info + QStringLiteral("</evtTSVInicio></eSocial>");
}

TEST_F(S2300, DiretorNosLeiautesS12E0205)
{
    EXPECT_EQ(xmlDe(veS01_02_00, diretor),
              documentoInicio("v_S_01_02_00", true,
                              QStringLiteral("<infoTSVInicio><cadIni>N</cadIni><matricula>DIR001</matricula><codCateg>721</codCateg>"
                                             "<dtInicio>2024-03-01</dtInicio><infoComplementares><cargoFuncao>"
                                             "<nmCargo>Diretor administrativo</nmCargo><CBOCargo>121010</CBOCargo></cargoFuncao>"
                                             "<remuneracao><vrSalFx>8000.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"
                                             "<FGTS><dtOpcFGTS>2024-03-01</dtOpcFGTS></FGTS></infoComplementares>"
                                             "<termino><dtTerm>2026-02-28</dtTerm></termino></infoTSVInicio>")));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(xmlDe(ve02_05_00, diretor),
              documentoInicio("v02_05_00", false,
                              QStringLiteral("<infoTSVInicio><cadIni>N</cadIni><codCateg>721</codCateg>"
                                             "<dtInicio>2024-03-01</dtInicio><infoComplementares><cargoFuncao>"
                                             "<codCargo>DIR</codCargo></cargoFuncao>"
                                             "<remuneracao><vrSalFx>8000.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"
                                             "<fgts><opcFGTS>1</opcFGTS><dtOpcFGTS>2024-03-01</dtOpcFGTS></fgts>"
                                             "</infoComplementares><termino><dtTerm>2026-02-28</dtTerm></termino>"
                                             "</infoTSVInicio>")));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtTSVInicio &assinado = novo(veS01_02_00);
    diretor(assinado);
    teste::confereNoSchema(assinado, QStringLiteral("evtTSVInicio"), schevtTSVInicio, "diretor");
}

TEST_F(S2300, EstagiarioNosLeiautesS12E0205)
{
    EXPECT_EQ(xmlDe(veS01_02_00, estagiario),
              documentoInicio(
                  "v_S_01_02_00", true,
                  QStringLiteral("<infoTSVInicio><cadIni>N</cadIni><matricula>EST001</matricula><codCateg>901</codCateg>"
                                 "<dtInicio>2024-03-04</dtInicio><infoComplementares><infoEstagiario>"
                                 "<natEstagio>O</natEstagio><nivEstagio>4</nivEstagio><areaAtuacao>Contabilidade</areaAtuacao>"
                                 "<nrApol>AP2024001</nrApol><dtPrevTerm>2025-03-03</dtPrevTerm>"
                                 "<instEnsino><cnpjInstEnsino>11222333000181</cnpjInstEnsino></instEnsino>"
                                 "<ageIntegracao><cnpjAgntInteg>33444555000166</cnpjAgntInteg></ageIntegracao>"
                                 "<supervisorEstagio><cpfSupervisor>11144477735</cpfSupervisor></supervisorEstagio>"
                                 "</infoEstagiario><localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
                                 "</localTrabGeral></infoComplementares></infoTSVInicio>")));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    // The workplace is an S-1.2 group, but it still brings infoComplementares.
    EXPECT_EQ(xmlDe(ve02_05_00, estagiario),
              documentoInicio(
                  "v02_05_00", false,
                  QStringLiteral("<infoTSVInicio><cadIni>N</cadIni><codCateg>901</codCateg>"
                                 "<dtInicio>2024-03-04</dtInicio><infoComplementares><infoEstagiario>"
                                 "<natEstagio>O</natEstagio><nivEstagio>4</nivEstagio><areaAtuacao>Contabilidade</areaAtuacao>"
                                 "<nrApol>AP2024001</nrApol><vlrBolsa>1200.00</vlrBolsa><dtPrevTerm>2025-03-03</dtPrevTerm>"
                                 "<instEnsino><cnpjInstEnsino>11222333000181</cnpjInstEnsino>"
                                 "<nmRazao>Faculdade Capixaba</nmRazao><dscLograd>Av. Central</dscLograd><nrLograd>1000</nrLograd>"
                                 "<bairro>Centro</bairro><cep>29010100</cep><codMunic>3205309</codMunic><uf>ES</uf></instEnsino>"
                                 "<ageIntegracao><cnpjAgntInteg>33444555000166</cnpjAgntInteg>"
                                 "<nmRazao>Agencia de Estagios</nmRazao><dscLograd>Rua Sete</dscLograd><nrLograd>70</nrLograd>"
                                 "<bairro>Centro</bairro><cep>29010200</cep><codMunic>3205309</codMunic><uf>ES</uf>"
                                 "</ageIntegracao><supervisorEstagio><cpfSupervisor>11144477735</cpfSupervisor>"
                                 "<nmSuperv>Joao Souza</nmSuperv></supervisorEstagio></infoEstagiario>"
                                 "</infoComplementares></infoTSVInicio>")));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtTSVInicio &assinado = novo(veS01_02_00);
    estagiario(assinado);
    teste::confereNoSchema(assinado, QStringLiteral("evtTSVInicio"), schevtTSVInicio, "estagiário");
}

TEST_F(S2300, InicioConformeCategoriaEVersao)
{
    const auto categoria = [](int codCateg) {
        return [codCateg](TEvtTSVInicio &e) {
            e.infoTSVInicio().codCateg = codCateg;
            e.infoTSVInicio().natAtividade = TNatAtividade(1);
        };
    };
    // An elected official (or 305) with an amount, so that the group opens.
    const auto mandato = [](int codCateg, bool comRemuneracao) {
        return [codCateg, comRemuneracao](TEvtTSVInicio &e) {
            e.infoTSVInicio().codCateg = codCateg;
            TinfoMandEletS2300 &m = e.infoTSVInicio().infoComplementares().infoMandElet();
            m.cnpjOrig = QStringLiteral("99888777000166");
            m.categOrig = 301;
            m.matricOrig = QStringLiteral("M77");
            m.dtExercOrig = QDate(2010, 2, 1);
            if (comRemuneracao) {
                e.infoTSVInicio().infoComplementares().remuneracao().vrSalFx = 15000;
                e.infoTSVInicio().infoComplementares().remuneracao().undSalFixo = TUndSalFixo(4);
            }
        };
    };
    const auto fgts = [](TEvtTSVInicio &e) { e.infoTSVInicio().infoComplementares().FGTS().dtOpcFGTS = QDate(2024, 3, 1); };
    const auto salario = [](double valor, int unidade) {
        return [valor, unidade](TEvtTSVInicio &e) {
            e.infoTSVInicio().infoComplementares().remuneracao().vrSalFx = valor;
            e.infoTSVInicio().infoComplementares().remuneracao().undSalFixo = TUndSalFixo(unidade);
        };
    };
    const auto cpfAnterior = [](int cadIni) {
        return [cadIni](TEvtTSVInicio &e) {
            e.infoTSVInicio().cadIni = TSimNao(cadIni);
            e.infoTSVInicio().mudancaCPF().cpfAnt = QStringLiteral("98765432100");
            e.infoTSVInicio().mudancaCPF().dtAltCPF = QDate(2024, 2, 1);
        };
    };
    const auto sindicato = [](int categOrig) {
        return [categOrig](TEvtTSVInicio &e) {
            e.infoTSVInicio().codCateg = 401;
            TinfoDirSindS2300 &d = e.infoTSVInicio().infoComplementares().infoDirigenteSindical();
            d.categOrig = categOrig;
            d.tpInsc = TTpInsc(0);
            d.nrInsc = QStringLiteral("99888777000166");
            d.tpRegTrab = TTpRegTrab(0);
            d.tpRegPrev = TTpRegPrev(0);
        };
    };
    // An agency whose municipality was not typed.
    const auto agenciaSemMunicipio = [](TEvtTSVInicio &e) {
        estagiario(e);
        e.infoTSVInicio().infoComplementares().infoEstagiario().ageIntegracao().codMunic = 0;
    };
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtTSVInicio &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const Caso casos[] = {
        {"diretor sem natureza", veS01_02_00, categoria(721), {"<dtInicio>2024-03-01</dtInicio></infoTSVInicio>"}, {"<natAtividade>"}},
        {"contribuinte 701 com natureza", veS01_02_00, categoria(701),
         {"<dtInicio>2024-03-01</dtInicio><natAtividade>1</natAtividade></infoTSVInicio>"}, {}},
        {"mandato 304 no S-1.0", veS01_00_00, mandato(304, true),
         {"</remuneracao><infoMandElet><categOrig>301</categOrig><cnpjOrig>99888777000166</cnpjOrig><matricOrig>M77</matricOrig>"
          "<dtExercOrig>2010-02-01</dtExercOrig><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev></infoMandElet>"
          "</infoComplementares>"},
         {}},
        {"mandato 304 em 02.05", ve02_05_00, mandato(304, true), {"</remuneracao></infoComplementares>"}, {"<infoMandElet>"}},
        {"categoria 305 nunca", veS01_00_00, mandato(305, true), {"</remuneracao></infoComplementares>"}, {"<infoMandElet>"}},
        {"só o mandato não abre o grupo", veS01_02_00, mandato(304, false), {}, {"<infoComplementares>", "<infoMandElet>"}},
        {"fgts em 02.05", ve02_05_00, fgts,
         {"<infoComplementares><fgts><opcFGTS>1</opcFGTS><dtOpcFGTS>2024-03-01</dtOpcFGTS></fgts></infoComplementares>"}, {"<FGTS>"}},
        {"FGTS no S-1.0", veS01_00_00, fgts,
         {"<infoComplementares><FGTS><dtOpcFGTS>2024-03-01</dtOpcFGTS></FGTS></infoComplementares>"}, {"<fgts>", "<opcFGTS>"}},
        {"salário zero de unidade 7", veS01_02_00, salario(0, 6),
         {"<infoComplementares><remuneracao><vrSalFx>0.00</vrSalFx><undSalFixo>7</undSalFixo></remuneracao>"
          "</infoComplementares>"},
         {}},
        {"salário zero por mês", veS01_02_00, salario(0, 4), {}, {"<infoComplementares>", "<remuneracao>"}},
        {"carga inicial sem mudança de CPF", veS01_02_00, cpfAnterior(0), {"<cadIni>S</cadIni>"}, {"<mudancaCPF>"}},
        {"CPF anterior fora da carga inicial", veS01_02_00, cpfAnterior(1),
         {"</dtInicio><mudancaCPF><cpfAnt>98765432100</cpfAnt><dtAltCPF>2024-02-01</dtAltCPF></mudancaCPF></infoTSVInicio>"}, {}},
        {"dirigente vindo da categoria 201", veS01_00_00, sindicato(201),
         {"<infoDirigenteSindical><categOrig>201</categOrig><tpInsc>1</tpInsc><nrInsc>99888777000166</nrInsc>"
          "<tpRegPrev>1</tpRegPrev></infoDirigenteSindical>"},
         {"<tpRegTrab>"}},
        {"dirigente vindo da categoria 101", veS01_00_00, sindicato(101),
         {"<nrInsc>99888777000166</nrInsc><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev></infoDirigenteSindical>"}, {}},
        {"dirigente em 02.05", ve02_05_00, sindicato(101),
         {"<infoDirigenteSindical><categOrig>101</categOrig><cnpjOrigem>99888777000166</cnpjOrigem></infoDirigenteSindical>"},
         {"<tpRegPrev>"}},
        {"agência sem município em 02.05", ve02_05_00, agenciaSemMunicipio,
         {"<bairro>Centro</bairro><cep>29010200</cep><uf>ES</uf></ageIntegracao>"}, {"<codMunic>0</codMunic>"}},
    };
    for (const Caso &c : casos)
        teste::confereTrechos(xmlDe(c.versao, c.ajusta), c.caso, c.presentes, c.ausentes);
}

} // namespace
