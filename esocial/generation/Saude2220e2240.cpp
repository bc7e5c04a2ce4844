#include "esocial/generation/TrabalhadoreSocial.h"

#include "common/TextRoutines.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2220.h"
#include "esocial/events/S2240.h"


namespace kx::esocial {

namespace saude2220 {

[[noreturn]] void obrigatorio(const LinhaeSocial &empregado, const QString &campo)
{
    paraComMensagem(campo + QStringLiteral(":\r\n\r\nEste campo é de preenchimento obrigatório\r\n\r\nFuncionário:")
                    + PreparaSefip(empregado.texto("EMPREGADO")).trimmed()
                    + QStringLiteral("\r\n\r\nVá no Pessoal botão(S-2220-Saude Trab.), acerte e gere novamente"));
}

// The health events name the employer by the number of digits alone.
IdentificacaoEmpregador empregadorPelosDigitos(const QString &cpfCnpj)
{
    const QString numero = PreparaSefip(cpfCnpj);
    return {numero.size() == 14 ? TTpInsc(0) : TTpInsc(1), numero};
}

class Construtor : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        for (const LinhaeSocial &empregado : empregadosSelecionados(g)) {
            const QList<LinhaeSocial> exames = registrosDaCompetencia(g, QStringLiteral("P_2220_SAUDE"),
                                                                      QStringLiteral("DTASO"), empregado.aparado("MAT"));
            if (exames.isEmpty())
                semRegistroNaCompetencia(g, empregado, QStringLiteral("exame ocupacional"));
            for (const LinhaeSocial &exame : exames)
                geraExame(g, empregado, exame);
        }
    }

private:
    static void geraExame(TGeracaoeSocial &g, const LinhaeSocial &empregado, const LinhaeSocial &s)
    {
        TevtMonit &e = iniciaEvento(g.componente.Eventos.NaoPeriodicos.S2220.New().evtMonit, empregadorPelosDigitos(g.cpfCnpj));
        preencheVinculo(e.ideVinculo(), empregado);

        TexMedOcup &ocup = e.exMedOcup();
        ocup.tpExameOcup = TTpExameOcup(
            mapeia(s.texto("TPASO"), {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"9", "5"}}, "0")
                .toInt());
        TAso &aso = ocup.aso();
        aso.dtAso = s.data("DTASO");
        // A null result is fit; any text but "1", an empty one too, is unfit.
        aso.resAso = TResAso(s.nulo("RESASO") || s.aparado("RESASO") == QLatin1String("1") ? 0 : 1);
        TExameCollectionItem &exame = aso.exame().Add();
        exame.dtExm = s.data("DTEXM");
        if (!s.aparado("PROCREALIZADO").isEmpty())
            exame.procRealizado = s.texto("PROCREALIZADO");
        exame.obsProc = s.aparado("OBSPROC");
        exame.ordExame = TOrdExame(s.nulo("ORDEXAME") || s.aparado("ORDEXAME") == QLatin1String("1") ? 0 : 1);
        exame.indResult = TIndResult(
            s.nulo("INDRESULT") ? 0 : mapeia(s.texto("INDRESULT"), {{"1", "0"}, {"2", "1"}, {"3", "2"}}, "3").toInt());

        TMedico &medico = aso.medico();
        medico.cpfMed = PreparaSefip(s.texto("CPFMED"));
        medico.nisMed = PreparaSefip(s.texto("NISMED"));
        medico.nmMed = s.aparado("NMMED");
        if (PreparaSefip(s.texto("NRCRM")).isEmpty())
            obrigatorio(empregado, QStringLiteral("Número de inscrição do médico emitente do ASO no Conselho Regional de "
                                                  "Medicina (CRM)"));
        medico.nrCRM = PreparaSefip(s.texto("NRCRM"));
        medico.ufCRM = s.aparado("UFCRM");

        TRespMonit &resp = ocup.respMonit();
        resp.cpfResp = PreparaSefip(s.texto("CPFRESP"));
        if (s.aparado("NMRESP").isEmpty())
            obrigatorio(empregado, QStringLiteral("Nome do médico responsável/coordenador do PCMSO"));
        resp.nmResp = s.aparado("NMRESP");
        if (PreparaSefip(s.texto("NRCONSCLASSE")).isEmpty())
            obrigatorio(empregado, QStringLiteral("Número de inscrição do médico responsável/coordenador do PCMSO no CRM"));
        resp.nrCRM = PreparaSefip(s.texto("NRCONSCLASSE"));
        resp.ufCRM = s.aparado("UFCONSCLASSE");
    }
};

} // namespace saude2220

namespace agentes2240 {

TSimNaoFacultativo respostaEpi(const LinhaeSocial &l, const char *coluna)
{
    return l.sim(coluna) ? TSimNaoFacultativo(1) : TSimNaoFacultativo(2);
}

class Construtor : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        for (const LinhaeSocial &empregado : empregadosSelecionados(g)) {
            const QList<LinhaeSocial> condicoes = registrosQueComecamOuTerminam(
                g, QStringLiteral("P_2240_AGNOCIVO"), QStringLiteral("DTINICONDICAO"), QStringLiteral("DTFIMCONDICAO"),
                empregado.aparado("MAT"));
            if (condicoes.isEmpty())
                semRegistroNaCompetencia(g, empregado, QStringLiteral("condição ambiental que comece ou termine"));
            for (const LinhaeSocial &condicao : condicoes)
                geraCondicao(g, empregado, condicao);
        }
    }

private:
    static QString descricaoDoAgente(const QString &codigo)
    {
        const QList<LinhaeSocial> r = leLinhas({QStringLiteral("select DESCRICAO from T_FATORES_RISCO where COD_FATRIS = :c"),
                                                {{QStringLiteral("c"), codigo}}});
        return r.isEmpty() ? QString() : r.first().aparado("DESCRICAO");
    }

    static void geraCondicao(TGeracaoeSocial &g, const LinhaeSocial &empregado, const LinhaeSocial &c)
    {
        const IdentificacaoEmpregador empregador = g.empregador();
        TEvtExpRisco &e = iniciaEvento(g.componente.Eventos.NaoPeriodicos.S2240.New().evtExpRisco, empregador);
        preencheVinculo(e.ideVinculo(), empregado);

        TinfoExpRisco &info = e.infoExpRisco();
        info.dtIniCondicao = c.data("DTINICONDICAO");
        info.dtFimCondicao = c.data("DTFIMCONDICAO");
        TInfoAmbCollectionItem &amb = info.infoAmb().Add();
        amb.localAmb = TLocalAmb(c.aparado("LOCALAMB") == QLatin1String("2") ? 1 : 0);
        amb.dscSetor = c.aparado("DSCSETOR");
        amb.tpInsc = TTpInsc(mapeia(c.texto("TPINSC"), {{"3", "2"}, {"4", "3"}}, "0").toInt());
        amb.nrInsc = c.aparado("NRINSC");
        info.infoAtiv().dscAtivDes = c.aparado("DSCATIVDES");

        TAgNocCollectionItem &agente = info.agNoc().Add();
        agente.codAgNoc = c.aparado("CODAGNOC");
        agente.dscAgNoc = descricaoDoAgente(agente.codAgNoc);
        agente.tpAval = TTpAval(c.aparado("TPAVAL") == QLatin1String("1") ? 0 : 1);
        agente.intConc = qMax(0.0, c.numero("INTCONC"));
        agente.limTol = qMax(0.0, c.numero("LIMTOL"));
        agente.unMed = c.aparado("UNMED").toInt();
        agente.tecMedicao = c.aparado("TECMEDICAO");
        TEpcEpi &protecao = agente.epcEpi();
        protecao.utilizEPC = TUtilizEPC(mapeia(c.texto("UTILIZEPC"), {{"1", "1"}, {"2", "2"}}, "0").toInt());
        protecao.utilizEPI = TUtilizEPI(mapeia(c.texto("UTILIZEPI"), {{"1", "1"}, {"2", "2"}}, "0").toInt());
        protecao.eficEpc = c.sim("EFICEPC") ? TSimNao(0) : TSimNao(1);
        protecao.eficEpi = respostaEpi(c, "EFICEPI");
        protecao.epi().Add().docAval = c.aparado("DOCAVAL");
        TEpiCompl &compl_ = protecao.epiCompl();
        compl_.medProtecao = respostaEpi(c, "MEDPROTECAO");
        compl_.condFuncto = respostaEpi(c, "CONDFUNCTO");
        compl_.usoInint = respostaEpi(c, "USOININT");
        compl_.przValid = respostaEpi(c, "PRZVALID");
        compl_.periodicTroca = respostaEpi(c, "PERIODICTROCA");
        compl_.higienizacao = respostaEpi(c, "HIGIENIZACAO");

        TRespRegCollectionItem &resp = info.respReg().Add();
        resp.cpfResp = SoNumeros(c.texto("CPFRESP"));
        // "1" and "4" as typed, "9" or none for another council; any other
        // council is sent without one.
        resp.ideOC = TIdeOC(c.nulo("IDEOC") ? 5 : mapeia(c.texto("IDEOC"), {{"1", "1"}, {"4", "4"}, {"9", "5"}}, "0").toInt());
        if (int(resp.ideOC) != 0) {
            resp.dscOC = c.aparado("DSCOC");
            resp.nrOC = c.aparado("NROC");
            resp.ufOC = c.aparado("UFOC").toUpper();
        }
        info.obs().obsCompl = c.aparado("OBSCOMPL");
    }
};

} // namespace agentes2240

std::unique_ptr<TConstrutoreSocial> novoConstrutor2220()
{
    return std::make_unique<saude2220::Construtor>();
}

std::unique_ptr<TConstrutoreSocial> novoConstrutor2240()
{
    return std::make_unique<agentes2240::Construtor>();
}

} // namespace kx::esocial
