#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2200.h"

#include "tests/esocial/apoio_esocial.h"
#include "tests/esocial/exemplo_admissao.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

class S2200 : public teste::EventoDeTeste<TEvtAdmissao>
{
protected:
    S2200() : EventoDeTeste(QDateTime(QDate(2024, 3, 18), QTime(14, 30, 0))) {}

    // The shared admission example.
    TEvtAdmissao &novo(TVersaoeSocial versao) override
    {
        comp.Configuracoes.Geral.VersaoDF = versao;
        TEvtAdmissao &e = lista.Add().evtAdmissao;
        e.Sequencial = 1;
        e.ideEvento().procEmi = TProcEmi(0);
        e.ideEvento().verProc = QStringLiteral("Kordex 1.0");
        e.ideEmpregador().tpInsc = TTpInsc(0);
        e.ideEmpregador().nrInsc = QStringLiteral("12345678000190");

        teste::exemploTrabalhador(e.trabalhador());
        teste::exemploVinculo(e.vinculo());
        return e;
    }

    TS2200Collection lista{&comp};
};

const char *const kRaizAdmissao = "<evtAdmissao Id=\"ID1123456780000002024031814300000001\">"
                                  "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                                  "<verProc>Kordex 1.0</verProc></ideEvento>"
                                  "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>";

TEST_F(S2200, AdmissaoNosLeiautesS12E0205)
{
    EXPECT_EQ(
        xmlDe(veS01_02_00, [](TEvtAdmissao &) {}),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_02_00\">")
            + QLatin1String(kRaizAdmissao)
            + QStringLiteral(
                "<trabalhador><cpfTrab>12345678909</cpfTrab><nmTrab>Maria da Silva</nmTrab><sexo>F</sexo><racaCor>1</racaCor>"
                "<estCiv>1</estCiv><grauInstr>07</grauInstr><nmSoc>Maria</nmSoc><nascimento><dtNascto>1995-07-20</dtNascto>"
                "<paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>"
                "<endereco><brasil><tpLograd>R</tpLograd><dscLograd>das Flores</dscLograd><nrLograd>10</nrLograd>"
                "<bairro>Centro</bairro><cep>29010000</cep><codMunic>3205309</codMunic><uf>ES</uf></brasil></endereco>"
                "<dependente><tpDep>03</tpDep><nmDep>Pedro da Silva</nmDep><dtNascto>2020-01-15</dtNascto>"
                "<cpfDep>98765432100</cpfDep><depIRRF>S</depIRRF><depSF>S</depSF><incTrab>N</incTrab></dependente>"
                "<contato><fonePrinc>27999990000</fonePrinc><emailPrinc>maria@exemplo.com.br</emailPrinc></contato>"
                "</trabalhador>"
                "<vinculo><matricula>000123</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev><cadIni>N</cadIni>"
                "<infoRegimeTrab><infoCeletista><dtAdm>2024-04-01</dtAdm><tpAdmissao>1</tpAdmissao>"
                "<indAdmissao>1</indAdmissao><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade><dtBase>5</dtBase>"
                "<cnpjSindCategProf>11222333000181</cnpjSindCategProf><FGTS><dtOpcFGTS>2024-04-01</dtOpcFGTS></FGTS>"
                "</infoCeletista></infoRegimeTrab>"
                "<infoContrato><nmCargo>Auxiliar contabil</nmCargo><CBOCargo>413110</CBOCargo><codCateg>101</codCateg>"
                "<remuneracao><vrSalFx>2500.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"
                "<duracao><tpContr>1</tpContr></duracao>"
                "<localTrabalho><localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></localTrabGeral>"
                "</localTrabalho><horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc>"
                "<horNoturno>N</horNoturno><dscJorn>Segunda a sexta, 8h as 17h</dscJorn></horContratual>"
                "</infoContrato></vinculo></evtAdmissao></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(
        xmlDe(ve02_05_00, [](TEvtAdmissao &) {}),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v02_05_00\">")
            + QLatin1String(kRaizAdmissao)
            + QStringLiteral(
                "<trabalhador><cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab><nmTrab>Maria da Silva</nmTrab>"
                "<sexo>F</sexo><racaCor>1</racaCor><estCiv>1</estCiv><grauInstr>07</grauInstr><indPriEmpr>S</indPriEmpr>"
                "<nmSoc>Maria</nmSoc><nascimento><dtNascto>1995-07-20</dtNascto><codMunic>3205309</codMunic><uf>ES</uf>"
                "<paisNascto>105</paisNascto><paisNac>105</paisNac><nmMae>Ana da Silva</nmMae></nascimento>"
                "<documentos><CTPS><nrCtps>1234567</nrCtps><serieCtps>00123</serieCtps><ufCtps>ES</ufCtps></CTPS>"
                "</documentos>"
                "<endereco><brasil><tpLograd>R</tpLograd><dscLograd>das Flores</dscLograd><nrLograd>10</nrLograd>"
                "<bairro>Centro</bairro><cep>29010000</cep><codMunic>3205309</codMunic><uf>ES</uf></brasil></endereco>"
                "<dependente><tpDep>03</tpDep><nmDep>Pedro da Silva</nmDep><dtNascto>2020-01-15</dtNascto>"
                "<cpfDep>98765432100</cpfDep><sexoDep>M</sexoDep><depIRRF>S</depIRRF><depSF>S</depSF><incTrab>N</incTrab>"
                "</dependente>"
                "<contato><fonePrinc>27999990000</fonePrinc><emailPrinc>maria@exemplo.com.br</emailPrinc></contato>"
                "</trabalhador>"
                "<vinculo><matricula>000123</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev><cadIni>N</cadIni>"
                "<infoRegimeTrab><infoCeletista><dtAdm>2024-04-01</dtAdm><tpAdmissao>1</tpAdmissao>"
                "<indAdmissao>1</indAdmissao><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade><dtBase>5</dtBase>"
                "<cnpjSindCategProf>11222333000181</cnpjSindCategProf><FGTS><opcFGTS>1</opcFGTS>"
                "<dtOpcFGTS>2024-04-01</dtOpcFGTS></FGTS></infoCeletista></infoRegimeTrab>"
                "<infoContrato><codCargo>AUX</codCargo><codCateg>101</codCateg>"
                "<remuneracao><vrSalFx>2500.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"
                "<duracao><tpContr>1</tpContr></duracao>"
                "<localTrabalho><localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></localTrabGeral>"
                "</localTrabalho><horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc>"
                "<horario><dia>1</dia><codHorContrat>H1</codHorContrat></horario></horContratual>"
                "<filiacaoSindical><cnpjSindTrab>11222333000181</cnpjSindTrab></filiacaoSindical>"
                "</infoContrato></vinculo></evtAdmissao></eSocial>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();
}

TEST_F(S2200, AssinadoPassaNoSchemaOficialS12)
{
    const kx::test::CertificadoTeste cert;
    teste::usaCertificado(comp, cert);
    struct Variante {
        const char *caso;
        std::function<void(TEvtAdmissao &)> ajusta;
    };
    const Variante variantes[] = {
        {"admissão", [](TEvtAdmissao &) {}},
        {"carga inicial retificada, contrato a prazo, aprendiz e deficiente", [](TEvtAdmissao &e) {
             e.ideEvento().indRetif = TIndRetif(1);
             e.ideEvento().nrRecibo = QStringLiteral("1.1.1234567890123456789");
             e.vinculo().cadIni = TSimNao(0);
             e.trabalhador().infoDeficiencia().defFisica = TSimNao(0);
             e.trabalhador().infoDeficiencia().infoCota = TSimNaoFacultativo(1);
             e.trabalhador().trabImig().tmpResid = TTmpResid(1);
             e.trabalhador().trabImig().condIng = TCondIng(1);
             e.trabalhador().dependente().Items(0).descrDep = QStringLiteral("Filho");
             TDuracao &d = e.vinculo().infoContrato().duracao();
             d.tpContr = TTpContr(1);
             d.dtTerm = QDate(2024, 6, 29);
             d.clauAssec = TSimNao(1);
             TAprend &a = e.vinculo().infoRegimeTrab().infoCeletista().aprend();
             a.indAprend = TIndAprend(0);
             a.tpInsc = TTpInsc(0);
             a.nrInsc = QStringLiteral("44555666000177");
             e.vinculo().infoContrato().treiCap().Add().codTreiCap = 1006;
             e.vinculo().infoContrato().observacoes().Add().observacao = QStringLiteral("Contrato de experiencia");
             e.vinculo().sucessaoVinc().tpInsc = TTpInsc(0);
             e.vinculo().sucessaoVinc().nrInsc = QStringLiteral("99888777000166");
             e.vinculo().sucessaoVinc().dtTransf = QDate(2023, 12, 31);
             e.vinculo().afastamento().dtIniAfast = QDate(2024, 3, 1);
             e.vinculo().afastamento().codMotAfast = TCodMotAfast(0);
         }},
    };
    for (const Variante &v : variantes) {
        TEvtAdmissao &ev = novo(veS01_02_00);
        v.ajusta(ev);
        teste::confereNoSchema(ev, QStringLiteral("evtAdmissao"), schevtAdmissao, v.caso);
    }
}

TEST_F(S2200, PrimeiroEmpregoSoNaAdmissaoQueNaoECargaInicial)
{
    EXPECT_TRUE(xmlDe(ve02_05_00, [](TEvtAdmissao &) {}).contains(QLatin1String("<indPriEmpr>S</indPriEmpr>")));
    const QString carga = xmlDe(ve02_05_00, [](TEvtAdmissao &e) { e.vinculo().cadIni = TSimNao(0); });
    EXPECT_FALSE(carga.contains(QLatin1String("indPriEmpr")));
    EXPECT_TRUE(carga.contains(QLatin1String("<cadIni>S</cadIni>")));
}

} // namespace
