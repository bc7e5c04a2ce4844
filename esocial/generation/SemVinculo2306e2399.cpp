#include "esocial/generation/SemVinculoeSocial.h"

#include "common/TextRoutines.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2306.h"
#include "esocial/events/S2399.h"


namespace kx::esocial {

const QString kDescricaoSalarioSemVinculo = QStringLiteral("Autonomo em geral");

TUndSalFixo unidadeDoSalario(const QString &codSalario)
{
    return TUndSalFixo(codSalario.trimmed() == QLatin1String("M") ? 4 : 0);
}

void preencheLocalDaSede(TLocalTrabGeral &local, const TGeracaoeSocial &geracao)
{
    const IdentificacaoEmpregador empregador = geracao.empregador();
    local.tpInsc = empregador.tpInsc;
    local.nrInsc = empregador.nrInsc;
    local.descComp = QStringLiteral("Sede da empresa");
}

void preencheCargo(TcargoFuncao &cargo, const LinhaeSocial &trabalhador)
{
    cargo.nmCargo = trabalhador.aparado("CARGO");
    cargo.CBOCargo = PreparaSefip(trabalhador.texto("CBO"));
}

void preencheTrabalhadorSemVinculo(TideTrabSemVinc &ide, const LinhaeSocial &trabalhador)
{
    ide.cpfTrab = PreparaSefip(trabalhador.texto("CPF"));
    // The registration the start event sent: the government finds the
    // worker by it.
    ide.matricula = trabalhador.aparado("MAT");
    ide.codCateg = trabalhador.aparado("CAT").toInt();
}

namespace alteracao2306 {

class Construtor : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        for (const LinhaeSocial &trabalhador : empregadosSelecionados(g)) {
            const QList<LinhaeSocial> salarios = registrosDaCompetencia(
                g, QStringLiteral("P_SBASE"), QStringLiteral("DATA"), trabalhador.aparado("MAT"));
            if (salarios.isEmpty()) {
                semRegistroNaCompetencia(g, trabalhador, QStringLiteral("alteração salarial"));
                continue;
            }
            geraAlteracao(g, trabalhador, salarios.last());
        }
    }

private:
    // The latest change of the month is what the worker's terms now are.
    static void geraAlteracao(TGeracaoeSocial &g, const LinhaeSocial &trabalhador, const LinhaeSocial &salario)
    {
        const IdentificacaoEmpregador empregador = g.empregador();
        TEvtTSVAltContr &e = iniciaEvento(g.componente.Eventos.NaoPeriodicos.S2306.New().evtTSVAltContr, empregador);
        preencheTrabalhadorSemVinculo(e.ideTrabSemVinculo(), trabalhador);
        TinfoTSVAlteracao &alt = e.infoTSVAlteracao();
        alt.dtAlteracao = salario.data("DATA");
        TinfoComplementaresS2306 &compl_ = alt.infoComplementares();
        preencheCargo(compl_.cargoFuncao(), trabalhador);
        TRemuneracao &rem = compl_.remuneracao();
        rem.vrSalFx = salario.numero("VALOR") > 0 ? salario.numero("VALOR") : trabalhador.numero("SB");
        rem.undSalFixo = unidadeDoSalario(trabalhador.texto("COD_SALARIO"));
        rem.dscSalVar = kDescricaoSalarioSemVinculo;
        preencheLocalDaSede(compl_.localTrabGeral(), g);
    }
};

} // namespace alteracao2306

namespace termino2399 {

class Construtor : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        for (const LinhaeSocial &trabalhador : empregadosSelecionados(g)) {
            const IdentificacaoEmpregador empregador = g.empregador();
            TEvtTSVTermino &e = iniciaEvento(g.componente.Eventos.NaoPeriodicos.S2399.New().evtTSVTermino, empregador);
            preencheTrabalhadorSemVinculo(e.ideTrabSemVinculo(), trabalhador);
            TInfoTSVTermino &fim = e.infoTSVTermino();
            fim.dtTerm = trabalhador.data("DEMISSAO");
            // A director with FGTS leaves at the end of his mandate.
            if (trabalhador.aparado("CAT") == QLatin1String("721"))
                fim.mtvDesligTSV = QStringLiteral("02");
        }
    }
};

} // namespace termino2399

std::unique_ptr<TConstrutoreSocial> novoConstrutor2306()
{
    return std::make_unique<alteracao2306::Construtor>();
}

std::unique_ptr<TConstrutoreSocial> novoConstrutor2399()
{
    return std::make_unique<termino2399::Construtor>();
}

} // namespace kx::esocial
