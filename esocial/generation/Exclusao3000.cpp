#include "esocial/generation/TrabalhadoreSocial.h"

#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S3000.h"
#include "esocial/generation/ListaChaves.h"

namespace kx::esocial {

namespace exclusao3000 {

constexpr int kLarguraEntrada = 74;

class Construtor : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        QString &pendentes = g.estado.ChavesPendentes;
        while (!pendentes.isEmpty()) {
            const EntradaS3000 entrada = leEntradaS3000(pendentes, 0);
            pendentes.remove(0, kLarguraEntrada);
            geraExclusao(g, entrada);
        }
    }

private:
    static void geraExclusao(TGeracaoeSocial &g, const EntradaS3000 &entrada)
    {
        const IdentificacaoEmpregador empregador = g.empregador();
        TEvtExclusao &e = iniciaEvento(g.componente.Eventos.NaoPeriodicos.S3000.New().evtExclusao, empregador);
        TInfoExclusao &info = e.infoExclusao();
        bool ok = true;
        info.tpEvento = TextoParaTipoEvento(ok, entrada.evento);
        info.nrRecEvt = entrada.recibo;
        const QString competencia = g.estado.DtIniComp.toString(QStringLiteral("yyyy-MM"));
        if (entrada.evento == QLatin1String("S-1280")) {
            info.ideFolhaPagto().indApuracao = TIndApuracao(0);
            info.ideFolhaPagto().perApur = competencia;
            return;
        }
        info.ideTrabalhador().cpfTrab = entrada.cpf;
        if (entrada.evento == QLatin1String("S-1200") || entrada.evento == QLatin1String("S-1210")) {
            info.ideFolhaPagto().indApuracao = TIndApuracao(g.estado.DecimoTerceiro ? 1 : 0);
            info.ideFolhaPagto().perApur =
                g.estado.DecimoTerceiro ? QString::number(g.estado.DtIniComp.year()) : competencia;
        }
    }
};

} // namespace exclusao3000

std::unique_ptr<TConstrutoreSocial> novoConstrutor3000()
{
    return std::make_unique<exclusao3000::Construtor>();
}

} // namespace kx::esocial
