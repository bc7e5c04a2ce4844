#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2306.h"

#include "tests/esocial/apoio_esocial.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S2306 : public teste::EventoDeTeste<TEvtTSVAltContr>
{
protected:
    S2306() : EventoDeTeste(QDateTime(QDate(2024, 9, 2), QTime(10, 15, 0))) {}

    // The trainee EST001 (901) whose change dates from 01/09/2024, with
    // nothing changed yet.
    TEvtTSVAltContr &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtTSVAltContr &e = lista.Add().evtTSVAltContr;
        teste::identificaSemVinculo(e, "EST001", 901);
        e.infoTSVAlteracao().dtAlteracao = QDate(2024, 9, 1);
        return e;
    }

    // The traineeship extended to 31/08/2025 at another school, under a new
    // title.
    static void prorrogacao(TEvtTSVAltContr &e)
    {
        TinfoComplementaresS2306 &c = e.infoTSVAlteracao().infoComplementares();
        c.cargoFuncao().codCargo = QStringLiteral("EST");
        c.cargoFuncao().nmCargo = QStringLiteral("Estagiario de contabilidade");
        TinfoEstagiario &es = c.infoEstagiario();
        es.natEstagio = TNatEstagio(0);
        es.nivEstagio = TNivEstagio(3);
        es.dtPrevTerm = QDate(2025, 8, 31);
        es.instEnsino().nmRazao = QStringLiteral("Instituto Tecnico");
        es.instEnsino().dscLograd = QStringLiteral("Rua Um");
        es.instEnsino().nrLograd = QStringLiteral("5");
        es.instEnsino().bairro = QStringLiteral("Centro");
        es.instEnsino().cep = QStringLiteral("29010300");
        es.instEnsino().codMunic = 3205309;
        es.instEnsino().uf = QStringLiteral("ES");
        es.supervisorEstagio().cpfSupervisor = QStringLiteral("11144477735");
    }

    TS2306Collection lista{&comp};
};

const char *const kRaizAlteracao = "<evtTSVAltContr Id=\"ID1123456780000002024090210150000001\">"
                                   "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                                   "<verProc>Kordex 1.0</verProc></ideEvento>"
                                   "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";

TEST_F(S2306, ProrrogacaoDoEstagioNosLeiautesS12E0205)
{
    EXPECT_EQ(xmlDe(veS01_02_00, prorrogacao),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVAltContr/v_S_01_02_00\">")
                  + QLatin1String(kRaizAlteracao)
                  + QStringLiteral("<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab><matricula>EST001</matricula>"
                                   "</ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-09-01</dtAlteracao>"
                                   "<infoComplementares><cargoFuncao><nmCargo>Estagiario de contabilidade</nmCargo>"
                                   "</cargoFuncao><infoEstagiario><natEstagio>O</natEstagio><nivEstagio>4</nivEstagio>"
                                   "<dtPrevTerm>2025-08-31</dtPrevTerm><instEnsino><nmRazao>Instituto Tecnico</nmRazao>"
                                   "<dscLograd>Rua Um</dscLograd><nrLograd>5</nrLograd><bairro>Centro</bairro>"
                                   "<cep>29010300</cep><codMunic>3205309</codMunic><uf>ES</uf></instEnsino>"
                                   "<supervisorEstagio><cpfSupervisor>11144477735</cpfSupervisor></supervisorEstagio>"
                                   "</infoEstagiario></infoComplementares></infoTSVAlteracao></evtTSVAltContr></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    // The supervisor's name is required up to 02.05 and missing here.
    EXPECT_EQ(xmlDe(ve02_05_00, prorrogacao),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVAltContr/v02_05_00\">")
                  + QLatin1String(kRaizAlteracao)
                  + QStringLiteral("<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab>"
                                   "<codCateg>901</codCateg></ideTrabSemVinculo><infoTSVAlteracao>"
                                   "<dtAlteracao>2024-09-01</dtAlteracao><infoComplementares><cargoFuncao>"
                                   "<codCargo>EST</codCargo></cargoFuncao><infoEstagiario><natEstagio>O</natEstagio>"
                                   "<nivEstagio>4</nivEstagio><dtPrevTerm>2025-08-31</dtPrevTerm><instEnsino>"
                                   "<nmRazao>Instituto Tecnico</nmRazao><dscLograd>Rua Um</dscLograd><nrLograd>5</nrLograd>"
                                   "<bairro>Centro</bairro><cep>29010300</cep><codMunic>3205309</codMunic><uf>ES</uf>"
                                   "</instEnsino><supervisorEstagio><cpfSupervisor>11144477735</cpfSupervisor>"
                                   "<nmSuperv/></supervisorEstagio></infoEstagiario></infoComplementares>"
                                   "</infoTSVAlteracao></evtTSVAltContr></eSocial>"));
    EXPECT_EQ(alertas.size(), 1) << alertas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(alertas.join(QString()).contains(QStringLiteral("nmSuperv"))) << alertas.join(QLatin1Char('\n')).toStdString();

    // Every S-1 group at once passes the official schema in its order.
    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    TEvtTSVAltContr &assinado = novo(veS01_02_00);
    prorrogacao(assinado);
    TinfoComplementaresS2306 &c = assinado.infoTSVAlteracao().infoComplementares();
    c.remuneracao().vrSalFx = 1500;
    c.remuneracao().undSalFixo = TUndSalFixo(4);
    c.infoMandElet().indRemunCargo = TSimNaoFacultativo(2);
    c.infoMandElet().tpRegPrev = TTpRegPrev(0);
    c.infoDirigenteSindical().tpRegPrev = TTpRegPrevFacultativo(1);
    c.infoTrabCedido().tpRegPrev = TTpRegPrevFacultativo(1);
    c.localTrabGeral().tpInsc = TTpInsc(0);
    c.localTrabGeral().nrInsc = QStringLiteral("12345678000190");
    teste::confereNoSchema(assinado, QStringLiteral("evtTSVAltContr"), schevtTSVAltContr, "todos os grupos");
    EXPECT_TRUE(assinado.Xml.contains(QStringLiteral(
        "</remuneracao><infoDirigenteSindical><tpRegPrev>1</tpRegPrev></infoDirigenteSindical><infoTrabCedido>"
        "<tpRegPrev>1</tpRegPrev></infoTrabCedido><infoMandElet><indRemunCargo>N</indRemunCargo><tpRegPrev>1</tpRegPrev>"
        "</infoMandElet><infoEstagiario>")))
        << assinado.Xml.toStdString();
}

TEST_F(S2306, AlteracaoConformeOCaso)
{
    const auto matricula = [](const char *m) {
        return [m](TEvtTSVAltContr &e) { e.ideTrabSemVinculo().matricula = QLatin1String(m); };
    };
    const auto salario = [](double valor) {
        return [valor](TEvtTSVAltContr &e) {
            e.infoTSVAlteracao().infoComplementares().remuneracao().vrSalFx = valor;
            e.infoTSVAlteracao().infoComplementares().remuneracao().undSalFixo = TUndSalFixo(6); // "7"
            e.infoTSVAlteracao().infoComplementares().cargoFuncao().codCargo = QStringLiteral("EST");
        };
    };
    const auto escola = [](const char *cnpj) {
        return [cnpj](TEvtTSVAltContr &e) {
            e.infoTSVAlteracao().infoComplementares().infoEstagiario().dtPrevTerm = QDate(2025, 8, 31);
            e.infoTSVAlteracao().infoComplementares().infoEstagiario().instEnsino().cnpjInstEnsino = QLatin1String(cnpj);
            e.infoTSVAlteracao().infoComplementares().infoEstagiario().instEnsino().nmRazao = QStringLiteral("Instituto");
            e.infoTSVAlteracao().infoComplementares().infoEstagiario().instEnsino().uf = QStringLiteral("ES");
        };
    };
    const auto regimes = [](TEvtTSVAltContr &e) {
        TinfoComplementaresS2306 &c = e.infoTSVAlteracao().infoComplementares();
        c.cargoFuncao().codCargo = QStringLiteral("EST");
        c.infoMandElet().indRemunCargo = TSimNaoFacultativo(1);
        c.infoDirigenteSindical().tpRegPrev = TTpRegPrevFacultativo(1);
        c.infoTrabCedido().tpRegPrev = TTpRegPrevFacultativo(1);
    };
    const auto cargo = [](TEvtTSVAltContr &e) { e.infoTSVAlteracao().infoComplementares().cargoFuncao().codCargo = QStringLiteral("EST"); };
    const auto natureza = [](int codCateg) {
        return [codCateg](TEvtTSVAltContr &e) {
            e.ideTrabSemVinculo().codCateg = codCateg;
            e.infoTSVAlteracao().natAtividade = TNatAtividade(2);
        };
    };
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        std::function<void(TEvtTSVAltContr &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const Caso casos[] = {
        {"matrícula sem categoria no S-1.0", veS01_00_00, matricula("EST001"), {"<matricula>EST001</matricula></ideTrabSemVinculo>"},
         {"<codCateg>"}},
        {"sem matrícula, a categoria", veS01_00_00, matricula(""), {"<cpfTrab>12345678909</cpfTrab><codCateg>901</codCateg>"}, {}},
        {"matrícula e categoria em 02.05", ve02_05_00, matricula("EST001"), {"<nisTrab>12345678901</nisTrab><codCateg>901</codCateg>"},
         {"<matricula>"}},
        {"salário zero de unidade 7", veS01_02_00, salario(0), {"<infoComplementares><cargoFuncao></cargoFuncao></infoComplementares>"},
         {"<remuneracao>"}},
        {"salário acima de zero", veS01_02_00, salario(900),
         {"<remuneracao><vrSalFx>900.00</vrSalFx><undSalFixo>7</undSalFixo></remuneracao>"}, {}},
        {"escola com CNPJ no S-1.0", veS01_00_00, escola("11222333000181"),
         {"<instEnsino><cnpjInstEnsino>11222333000181</cnpjInstEnsino></instEnsino>"}, {"<nmRazao>"}},
        {"escola sem CNPJ no S-1.0", veS01_00_00, escola(""), {"<instEnsino><nmRazao>Instituto</nmRazao><uf>ES</uf></instEnsino>"}, {}},
        {"escola com CNPJ em 02.05", ve02_05_00, escola("11222333000181"),
         {"<instEnsino><cnpjInstEnsino>11222333000181</cnpjInstEnsino><nmRazao>Instituto</nmRazao><uf>ES</uf></instEnsino>"}, {}},
        {"regimes no S-1.0", veS01_00_00, regimes,
         {"<infoDirigenteSindical><tpRegPrev>1</tpRegPrev></infoDirigenteSindical>",
          "<infoTrabCedido><tpRegPrev>1</tpRegPrev></infoTrabCedido>",
          "<infoMandElet><indRemunCargo>S</indRemunCargo><tpRegPrev>1</tpRegPrev></infoMandElet>"},
         {}},
        {"regimes nunca em 02.05", ve02_05_00, regimes, {"<infoComplementares><cargoFuncao><codCargo>EST</codCargo>"},
         {"<infoMandElet>", "<infoDirigenteSindical>", "<infoTrabCedido>"}},
        {"só o código do cargo no S-1.0", veS01_00_00, cargo,
         {"<dtAlteracao>2024-09-01</dtAlteracao><infoComplementares><cargoFuncao></cargoFuncao></infoComplementares>"}, {"<codCargo>"}},
        {"categoria 771 sem natureza", veS01_02_00, natureza(771), {}, {"<natAtividade>"}},
        {"categoria 701 com natureza", veS01_02_00, natureza(701),
         {"<dtAlteracao>2024-09-01</dtAlteracao><natAtividade>2</natAtividade></infoTSVAlteracao>"}, {}},
    };
    for (const Caso &c : casos)
        teste::confereTrechos(xmlDe(c.versao, c.ajusta), c.caso, c.presentes, c.ausentes);
}

} // namespace
