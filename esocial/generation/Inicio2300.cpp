#include "esocial/generation/SemVinculoeSocial.h"

#include "common/TextRoutines.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2300.h"
#include "esocial/generation/ConstrutoresTabelas.h"
#include "esocial/generation/GruposTrabalhador.h"
#include "platform/ui/DialogService.h"

namespace kx::esocial {

namespace inicio2300 {

const QString kCategoriaEstagiario = QStringLiteral("901");
const QString kCategoriaDiretorComFgts = QStringLiteral("721");

void preencheEstagio(TinfoEstagiario &estagio, const LinhaeSocial &t)
{
    estagio.natEstagio = TNatEstagio(t.aparado("INFOESTAGIARIO_NATESTAGIO") == QLatin1String("N") ? 1 : 0);
    // Levels 1 to 4 as typed, 5 (higher education) is "8", any other "9".
    estagio.nivEstagio = TNivEstagio(
        mapeia(t.texto("INFOESTAGIARIO_NIVESTAGIO"), {{"1", "0"}, {"2", "1"}, {"3", "2"}, {"4", "3"}, {"5", "4"}}, "5")
            .toInt());
    estagio.areaAtuacao = t.aparado("INFOESTAGIARIO_AREAATUACAO");
    estagio.nrApol = t.aparado("INFOESTAGIARIO_NRAPOL");
    estagio.dtPrevTerm = t.data("INFOESTAGIARIO_DTPREVTERM");
    estagio.instEnsino().cnpjInstEnsino = PreparaSefip(t.aparado("INSTENSINO_CNPJINSTENSINO"));
    const QString agente = PreparaSefip(t.aparado("AGEINTEGRACAO_CNPJAGNTINTEG"));
    if (!agente.isEmpty())
        estagio.ageIntegracao().cnpjAgntInteg = agente;
    const QString supervisor = PreparaSefip(t.aparado("SUPERVISORESTAGIO_CPF"));
    if (!supervisor.isEmpty())
        estagio.supervisorEstagio().cpfSupervisor = supervisor;
}

// One start per worker, in registration order; the register is not marked
// here: only the start's receipt does that.
class Construtor : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const CadastroEmpresaeSocial empresa = leCadastroEmpresa(g.empresa);
        for (const LinhaeSocial &t : empregadosSelecionados(g)) {
            TEvtTSVInicio &e = iniciaEvento(g.componente.Eventos.NaoPeriodicos.S2300.New().evtTSVInicio, g.empregador());
            preencheTrabalhador(e.trabalhador(), t, empresa, g.estado.DtIniComp);
            const QString aviso = avisoCpfDoConjuge(g.empresa, t.aparado("MAT"));
            if (!aviso.isEmpty())
                kx::ui::dialogs().message(kx::ui::MessageKind::Plain, aviso);
            preencheInicioSemVinculo(e.infoTSVInicio(), t, empresa.mpiso, g);
        }
    }
};

} // namespace inicio2300

std::unique_ptr<TConstrutoreSocial> novoConstrutor2300()
{
    return std::make_unique<inicio2300::Construtor>();
}

QDate inicioDoGrupo(const QString &mpiso)
{
    return mpiso.trimmed() == QLatin1String("3") ? QDate(2019, 1, 1) : QDate(2018, 7, 1);
}

void preencheInicioSemVinculo(TinfoTSVInicio &inicio, const LinhaeSocial &t, const QString &mpiso,
                              const TGeracaoeSocial &geracao)
{
    const QDate admissao = t.data("ADMISSAO");
    inicio.cadIni = admissao < inicioDoGrupo(mpiso) ? TSimNao(0) : TSimNao(1);
    inicio.matricula = t.aparado("MAT");
    inicio.codCateg = t.aparado("CAT").toInt();
    inicio.dtInicio = admissao;

    TinfoComplementaresS2300 &compl_ = inicio.infoComplementares();
    preencheCargo(compl_.cargoFuncao(), t);
    TRemuneracao &rem = compl_.remuneracao();
    if (t.numero("SB") > 0) {
        rem.vrSalFx = t.numero("SB");
        rem.undSalFixo = unidadeDoSalario(t.texto("COD_SALARIO"));
    } else {
        // Nothing is invented: without a fixed pay the unit is "not applicable".
        rem.vrSalFx = 0;
        rem.undSalFixo = TUndSalFixo(6);
    }
    rem.dscSalVar = kDescricaoSalarioSemVinculo;
    if (t.aparado("CAT") == inicio2300::kCategoriaDiretorComFgts)
        compl_.FGTS().dtOpcFGTS = admissao;
    if (t.aparado("CAT") == inicio2300::kCategoriaEstagiario && t.data("INFOESTAGIARIO_DTPREVTERM").isValid())
        inicio2300::preencheEstagio(compl_.infoEstagiario(), t);
    preencheLocalDaSede(compl_.localTrabGeral(), geracao);
}

QString avisoCpfDoConjuge(int empresa, const QString &mat)
{
    const QList<LinhaeSocial> conjuges =
        leLinhas({QStringLiteral("select CPF from P_DEPENDENTE where cod_emp = :emp and mat = :mat and TIPODEP = '11' "
                                 "order by DT_NASC"),
                  {{QStringLiteral("emp"), empresa}, {QStringLiteral("mat"), mat}}});
    if (conjuges.isEmpty() || !PreparaSefip(conjuges.first().texto("CPF")).isEmpty())
        return {};
    return QStringLiteral("O preenchimento do CFP do Dependente é obrigatório\r\n\r\nVá no cadastro do empregado\r\n"
                          "Corrija e gere novamente");
}

} // namespace kx::esocial
