#include "esocial/generation/TrabalhadoreSocial.h"

#include "common/TextRoutines.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2210.h"

namespace kx::esocial {

namespace acidente2210 {

// hh:mm of a time column as hhmm.
QString hora(const LinhaeSocial &l, const char *coluna)
{
    return PreparaSefip(l.texto(coluna).left(5));
}

QString primeiroDigito(const LinhaeSocial &l, const char *coluna)
{
    return l.aparado(coluna).left(1);
}

int inteiro(const LinhaeSocial &l, const char *coluna)
{
    return PreparaSefip(l.texto(coluna)).toInt();
}

// The place's inscription as digits: 14 are a CNPJ, or a CAEPF when the
// typed text has "/" as its 12th character; 12 a CNO; any other a CPF.
TTpInsc inscricaoDoLocal(const QString &digitos, const QString &digitado)
{
    if (digitos.size() == 14)
        return digitado.mid(11, 1) == QLatin1String("/") ? TTpInsc(2) : TTpInsc(0);
    if (digitos.size() == 12)
        return TTpInsc(3);
    return TTpInsc(1);
}

class Construtor : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        for (const LinhaeSocial &empregado : empregadosSelecionados(g)) {
            const QList<LinhaeSocial> acidentes = registrosDaCompetencia(
                g, QStringLiteral("P_2210_ACIDENTE"), QStringLiteral("DTACID"), empregado.aparado("MAT"));
            if (acidentes.isEmpty())
                semRegistroNaCompetencia(g, empregado, QStringLiteral("acidente de trabalho"));
            // Every accident is its own communication.
            for (const LinhaeSocial &acidente : acidentes)
                geraAcidente(g, empregado, acidente);
        }
    }

private:
    [[noreturn]] static void obrigatorio(const LinhaeSocial &empregado, const QString &inicio)
    {
        paraComMensagem(inicio + nomeDoEmpregado(empregado)
                        + QStringLiteral("\r\n\r\nVá no cadastro do Evento S-2210\r\nCorrija e gere novamente"));
    }

    static void geraAcidente(TGeracaoeSocial &g, const LinhaeSocial &empregado, const LinhaeSocial &a)
    {
        const IdentificacaoEmpregador empregador = g.empregador();
        TEvtCAT &e = iniciaEvento(g.componente.Eventos.NaoPeriodicos.S2210.New().evtCAT, empregador);
        preencheVinculo(e.ideVinculo(), empregado);

        TCat &cat = e.cat();
        cat.dtAcid = a.data("DTACID");
        cat.tpAcid = a.nulo("COD_CODACI") ? QStringLiteral("1") : a.aparado("COD_CODACI");
        cat.hrAcid = hora(a, "HRACID");
        cat.hrsTrabAntesAcid = hora(a, "HRSTRABANTESACID");
        cat.tpCat = TTpCat(mapeia(primeiroDigito(a, "TPCAT"), {{"2", "1"}, {"3", "2"}}, "0").toInt());
        cat.indCatObito = a.sim("INDCATOBITO") ? TSimNao(0) : TSimNao(1);
        cat.dtObito = a.data("DTOBITO");
        cat.indComunPolicia = a.sim("INDCOMUNPOLICIA") ? TSimNao(0) : TSimNao(1);
        if (PreparaSefip(a.texto("COD_SITGER")).isEmpty())
            obrigatorio(empregado, QStringLiteral("O preenchimento do codSitGeradora é obrigatório\r\n Empregado:"));
        cat.codSitGeradora = inteiro(a, "COD_SITGER");
        cat.iniciatCAT = TIniciatCAT(mapeia(primeiroDigito(a, "INICIATCAT"), {{"2", "1"}, {"3", "2"}}, "0").toInt());
        cat.obsCAT = a.aparado("OBS_CAT");
        const QDate ultimoDia = a.data("ULTDIATRAB");
        if (!ultimoDia.isValid() || cat.dtAcid > ultimoDia)
            obrigatorio(empregado, QStringLiteral("O preenchimento do campo Último dia trabalhado(%1) deve ser >= data "
                                                  "do acidente\r\n Empregado:")
                                       .arg(ultimoDia.isValid() ? ultimoDia.toString(QStringLiteral("dd/MM/yyyy"))
                                                                : QString()));
        cat.ultDiaTrab = ultimoDia;
        cat.houveAfast = a.sim("HOUVEAFAST") ? TSimNao(0) : TSimNao(1);

        TLocalAcidente &local = cat.localAcidente();
        // Types 1 to 6 as typed and 9; none typed is 1.
        local.tpLocal = TTpLocal(
            mapeia(primeiroDigito(a, "TPLOCAL"), {{"2", "1"}, {"3", "2"}, {"4", "3"}, {"5", "4"}, {"6", "5"}, {"9", "6"}},
                   "0")
                .toInt());
        local.dscLocal = a.texto("DSCLOCAL");
        local.tpLograd = a.aparado("DSCLOGRAD").toUpper().startsWith(QLatin1String("AV")) ? QStringLiteral("AV")
                                                                                            : QStringLiteral("R");
        if (a.aparado("DSCLOGRAD").isEmpty())
            obrigatorio(empregado, QStringLiteral("O preenchimento da Descrição do logradouro:(DSCLOGRAD) é "
                                                  "obrigatório\r\n Empregado:"));
        local.dscLograd = a.aparado("DSCLOGRAD");
        if (a.aparado("NRLOGRAD").isEmpty())
            obrigatorio(empregado, QStringLiteral("O preenchimento do Número do logradouro:(NrLograd) é "
                                                  "obrigatório\r\n Empregado:"));
        local.nrLograd = a.aparado("NRLOGRAD");
        local.complemento = a.aparado("COMPLEMENTO");
        local.bairro = a.aparado("BAIRRO");
        local.cep = PreparaSefip(a.texto("CEP"));
        if (!a.aparado("CODMUNIC").isEmpty())
            local.codMunic = inteiro(a, "CODMUNIC");
        local.uf = a.aparado("UF").toUpper();
        // The schema takes the inscription's digits only.
        const QString inscricao = SoNumeros(a.texto("CNPJLOCALACID"));
        if (!inscricao.isEmpty()) {
            local.ideLocalAcid().tpInsc = inscricaoDoLocal(inscricao, a.aparado("CNPJLOCALACID"));
            local.ideLocalAcid().nrInsc = inscricao;
        }

        TParteAtingidaItem &parte = cat.parteAtingida().Add();
        if (!a.aparado("COD_PARCOR").isEmpty())
            parte.codParteAting = inteiro(a, "COD_PARCOR");
        // Stored 1 to 4 for not applicable, left, right, both.
        parte.lateralidade =
            TLateralidade(mapeia(primeiroDigito(a, "LATERALIDADE"), {{"2", "1"}, {"3", "2"}, {"4", "3"}}, "0").toInt());
        TAgenteCausadorItem &agente = cat.agenteCausador().Add();
        if (!a.aparado("COD_AGECAU").isEmpty())
            agente.codAgntCausador = inteiro(a, "COD_AGECAU");

        TAtestado &atestado = cat.atestado();
        atestado.dtAtendimento = a.data("DTATENDIMENTO");
        atestado.hrAtendimento = hora(a, "HRATENDIMENTO");
        atestado.indInternacao = a.sim("INDINTERNACAO") ? TSimNao(0) : TSimNao(1);
        atestado.durTrat = inteiro(a, "DURTRAT");
        atestado.indAfast = a.sim("INDAFAST") ? TSimNao(0) : TSimNao(1);
        if (PreparaSefip(a.texto("COD_NATLES")).isEmpty())
            obrigatorio(empregado, QStringLiteral("O preenchimento do Cód.Natureza da lesão(COD_NATLES) é "
                                                  "obrigatório\r\n Empregado:"));
        atestado.dscLesao = inteiro(a, "COD_NATLES");
        atestado.dscCompLesao = a.aparado("DSCCOMPLESAO");
        atestado.diagProvavel = a.aparado("DIAGPROVAVEL");
        atestado.codCID = a.aparado("CODCID");
        atestado.observacao = a.aparado("OBS_ATESTADO");
        TEmitente &emitente = atestado.emitente();
        emitente.nmEmit = a.aparado("NMEMIT");
        emitente.ideOC = TIdeOC(mapeia(primeiroDigito(a, "IDEOC"), {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"9", "5"}}, "0")
                                 .toInt());
        if (a.aparado("NROC").isEmpty())
            obrigatorio(empregado, QStringLiteral("O preenchimento do Número de Inscrição no órgão de classe(NrOc) é "
                                                  "obrigatório\r\n Empregado:"));
        emitente.nrOC = a.aparado("NROC");
        emitente.ufOC = a.aparado("UFOC");
        if (!a.aparado("NRCATORIG").isEmpty())
            cat.catOrigem().nrRecCatOrig = a.aparado("NRCATORIG");
    }
};

} // namespace acidente2210

std::unique_ptr<TConstrutoreSocial> novoConstrutor2210()
{
    return std::make_unique<acidente2210::Construtor>();
}

} // namespace kx::esocial
