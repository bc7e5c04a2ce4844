#include "reinf/events/FechamentoReinf.h"

namespace kx::reinf {

namespace {

// One element of a group: its value, size bounds, occurrence and whether
// this event writes it at all.
struct CampoDeclarado {
    const char *elemento;
    QString valor;
    qint16 min;
    qint16 max;
    qint16 ocorrencia;
    bool escrito = true;
};

void escreveGrupoDeclarado(kx::xml::TGerador &g, const QString &grupo, std::initializer_list<CampoDeclarado> campos)
{
    g.WriteGroup(grupo);
    for (const CampoDeclarado &c : campos) {
        if (c.escrito)
            g.WriteField(kx::xml::fkText, QString(), QLatin1String(c.elemento), c.min, c.max, c.ocorrencia, c.valor);
    }
    g.WriteGroup(QLatin1Char('/') + grupo);
}

} // namespace

bool TevtReabreEvPer::GerarXML()
{
    return GerarEvento(QStringLiteral("evtReabreEvPer"), QStringLiteral("evtReabreEvPer"), ideContri, [this] {
        WriteIdeEvento2(ideEvento, true, false);
        WriteIdeContri(ideContri, true);
    });
}

bool TevtFechaEvPer::GerarXML()
{
    return GerarEvento(QStringLiteral("evtFechamento"), QStringLiteral("evtFechaEvPer"), ideContri, [this] {
        WriteIdeEvento2(ideEvento, true, false);
        WriteIdeContri(ideContri, true);
        if (!ideRespInf.nmResp.isEmpty() && !ideRespInf.cpfResp.isEmpty()) {
            escreveGrupoDeclarado(Gerador, QStringLiteral("ideRespInf"), {
                {"nmResp", ideRespInf.nmResp, 1, 70, 1},
                {"cpfResp", ideRespInf.cpfResp, 11, 11, 1},
                {"telefone", ideRespInf.telefone, 1, 13, 0},
                {"email", ideRespInf.email, 1, 60, 0},
            });
        }
        // Compared as text: an empty period counts as not after 2018-10.
        const bool ateOutubro2018 = ideEvento.perApur <= QLatin1String("2018-10");
        const bool pagamentos = ateOutubro2018 && VersaoDF <= v1_05_00;
        const auto sn = [](TSimNaoReinf v) { return SimNaoReinfParaTexto(v); };
        escreveGrupoDeclarado(Gerador, QStringLiteral("infoFech"), {
            {"evtServTm", sn(infoFech.evtServTm), 1, 1, 1},
            {"evtServPr", sn(infoFech.evtServPr), 1, 1, 1},
            {"evtAssDespRec", sn(infoFech.evtAssDespRec), 1, 1, 1},
            {"evtAssDespRep", sn(infoFech.evtAssDespRep), 1, 1, 1},
            {"evtComProd", sn(infoFech.evtComProd), 1, 1, 1},
            {"evtCPRB", sn(infoFech.evtCPRB), 1, 1, 1},
            {"evtAquis", sn(infoFech.evtAquis), 1, 1, 1, VersaoDF >= v1_05_00},
            {"evtPgtos", sn(infoFech.evtPgtos), 1, 1, 1, pagamentos},
            {"compSemMovto", infoFech.compSemMovto, 1, 7, 0, pagamentos && !infoFech.compSemMovto.isEmpty()},
        });
    });
}

} // namespace kx::reinf
