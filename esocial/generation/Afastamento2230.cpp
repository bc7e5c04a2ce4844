#include "esocial/generation/TrabalhadoreSocial.h"

#include "common/TextRoutines.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2230.h"
#include "platform/ui/DialogService.h"


namespace kx::esocial {

namespace afastamento2230 {

const QDate kInicioDoEvento(2021, 5, 1);

QString dataTexto(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The leave reasons of the layout by the stored code; "36" is sent as "12".
// A reason missing or out of the table stops the run: sending the table's
// first reason would declare an accident at work.
TCodMotAfast motivo(const QString &codigo, const QDate &inicio)
{
    const QString c = codigo.trimmed() == QLatin1String("36") ? QStringLiteral("12") : codigo.trimmed();
    bool ok = true;
    const int posicao = posicaoDoCodigo(codigos(TCodMotAfast{}), c, ok);
    if (!ok || c.isEmpty())
        paraComMensagem(QStringLiteral("Motivo do afastamento \"%1\" não é um motivo do eSocial\r\n"
                                       "Data Inicio Afastamento:%2\r\n\r\n"
                                       "Vá em Pessoal no botão Afastamento(2230)\r\nCorrija e gere novamente")
                            .arg(codigo.trimmed(), dataTexto(inicio)));
    return TCodMotAfast(posicao);
}

// "1", "2" or "3" as typed; anything else is not informed.
TTpAcidTransito acidenteDeTransito(const QString &tipo)
{
    return TTpAcidTransito(mapeia(tipo, {{"1", "0"}, {"2", "1"}, {"3", "2"}}, "3").toInt());
}

class Construtor : public TConstrutoreSocial
{
public:
    void gera(TGeracaoeSocial &g) override
    {
        const bool ferias = g.estado.ChavesFerias == QLatin1String("S");
        const bool afastamentos = g.estado.ChavesAfastamentos == QLatin1String("S");
        const QList<LinhaeSocial> empregados = empregadosSelecionados(g);
        if (!ferias && !afastamentos) {
            kx::ui::dialogs().message(kx::ui::MessageKind::Plain,
                                      QStringLiteral("Não foi escolhido Férias ou Afastamento\r\nÉ obrigatório\r\n\r\n"
                                                     "Volte, escolha e gere novamente"));
            return;
        }
        for (const LinhaeSocial &empregado : empregados) {
            const QString mat = empregado.aparado("MAT");
            const QList<LinhaeSocial> periodos =
                ferias ? registrosDaCompetencia(g, QStringLiteral("P_FERIAS"), QStringLiteral("DFI"), mat)
                       : QList<LinhaeSocial>();
            const QList<LinhaeSocial> licencas = afastamentos ? registrosQueComecamOuTerminam(g, QStringLiteral("P_AFASTAMENTO"), QStringLiteral("AFI"),
                                                               QStringLiteral("AFF"), mat)
                             : QList<LinhaeSocial>();
            if (periodos.isEmpty() && licencas.isEmpty()) {
                semRegistroNaCompetencia(g, empregado, QStringLiteral("férias ou afastamento"));
                continue;
            }
            // Each vacation and each leave is its own fact: one event each.
            for (const LinhaeSocial &f : periodos)
                geraFerias(g, empregado, f);
            for (const LinhaeSocial &a : licencas)
                geraAfastamento(g, empregado, a);
        }
    }

private:
    static void portaoDaData(const TGeracaoeSocial &g, const QString &rotulo, const QDate &inicio)
    {
        if (g.estado.DtIniComp >= kInicioDoEvento)
            return;
        paraComMensagem(QStringLiteral("As informações só podem ser enviadas a partir de 01/05/2021\r\n\r\n") + rotulo
                        + dataTexto(inicio) + QStringLiteral("\r\nRazão Social:") + PreparaSefip(g.razaoSocial).trimmed()
                        + QStringLiteral("\r\n\r\nCorrija e gere novamente"));
    }

    static TEvtAfastTemp &novoEvento(TGeracaoeSocial &g, const LinhaeSocial &empregado)
    {
        const IdentificacaoEmpregador empregador = g.empregador();
        TEvtAfastTemp &e = iniciaEvento(g.componente.Eventos.NaoPeriodicos.S2230.New().evtAfastTemp, empregador);
        preencheVinculo(e.ideVinculo(), empregado);
        return e;
    }

    static void geraFerias(TGeracaoeSocial &g, const LinhaeSocial &empregado, const LinhaeSocial &f)
    {
        portaoDaData(g, QStringLiteral("Data Inicio Férias:"), f.data("DFI"));
        TEvtAfastTemp &e = novoEvento(g, empregado);
        TiniAfastamento &ini = e.infoAfastamento().iniAfastamento();
        ini.dtIniAfast = f.data("DFI");
        ini.codMotAfast = motivo(QStringLiteral("15"), {});
        ini.infoMesmoMtv = TSimNao(1);
        ini.tpAcidTransito = TTpAcidTransito(2);
        ini.observacao = QStringLiteral("Gozo de férias");
        ini.perAquis().dtInicio = f.data("PFI");
        ini.perAquis().dtFim = f.data("PFF");
        if (f.nulo("DFF"))
            kx::ui::dialogs().message(kx::ui::MessageKind::Plain,
                                      QStringLiteral("O preenchimento da\r\nFinal do Gozo de Férias\r\nÉ obrigatório\r\n\r\n"
                                                     "Vá em Pessoal na aba FÉRIAS(2206)\r\nCorrija e gere novamente"));
        else
            e.infoAfastamento().fimAfastamento().dtTermAfast = f.data("DFF");
    }

    static void geraAfastamento(TGeracaoeSocial &g, const LinhaeSocial &empregado, const LinhaeSocial &a)
    {
        portaoDaData(g, QStringLiteral("Data Inicio Afastamento:"), a.data("AFI"));
        const auto naCompetencia = [&g](const QDate &d) {
            return d.isValid() && d >= g.estado.DtIniComp && d <= g.estado.DtFimComp;
        };
        const bool comeca = naCompetencia(a.data("AFI"));
        // Checked before the event exists, so a stop leaves none half made.
        const TCodMotAfast razao = comeca ? motivo(a.texto("CODMOTAFAST"), a.data("AFI")) : TCodMotAfast(0);
        TEvtAfastTemp &e = novoEvento(g, empregado);
        if (comeca) {
            TiniAfastamento &ini = e.infoAfastamento().iniAfastamento();
            ini.dtIniAfast = a.data("AFI");
            ini.codMotAfast = razao;
            ini.infoMesmoMtv = a.sim("INFOMESMOMTV") ? TSimNao(0) : TSimNao(1);
            ini.tpAcidTransito = acidenteDeTransito(a.texto("TPACIDTRANSITO"));
            ini.observacao = a.texto("OBSERVACAO");
        }
        if (a.nulo("AFF"))
            kx::ui::dialogs().message(
                kx::ui::MessageKind::Plain,
                QStringLiteral("O preenchimento da\r\nData de Retorno de Afastamento\r\nÉ obrigatório\r\n\r\n"
                               "Vá em Pessoal no botão Afastamento(2230)\r\nCorrija e gere novamente"));
        else if (naCompetencia(a.data("AFF")))
            e.infoAfastamento().fimAfastamento().dtTermAfast = a.data("AFF");
    }
};

} // namespace afastamento2230

std::unique_ptr<TConstrutoreSocial> novoConstrutor2230()
{
    return std::make_unique<afastamento2230::Construtor>();
}

} // namespace kx::esocial
