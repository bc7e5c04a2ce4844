#include "reinf/returns/RetornoEvtRet.h"

namespace kx::reinf {

namespace {

using namespace kx::reinf::retorno;
using Tot = TtotApurCollectionItem;

// The shape of a period item, its tags made from the period's suffix.
struct PeriodoEvtRet {
    const char *sufixo;
    TtotApurCollection TideEstab::*lista;
    std::variant<std::monostate, TPerApurQui Tot::*, TPerApurDec Tot::*, TPerApurSem Tot::*, QString Tot::*> periodo;
};

const PeriodoEvtRet kPeriodosEvtRet[] = {
    {"Men", &TideEstab::totApurMen, std::monostate{}},
    {"Qui", &TideEstab::totApurQui, &Tot::perApurQui},
    {"Dec", &TideEstab::totApurDec, &Tot::perApurDec},
    {"Sem", &TideEstab::totApurSem, &Tot::perApurSem},
    {"Dia", &TideEstab::totApurDia, &Tot::perApurDia},
};

std::vector<Campo<Tot>> camposDoPeriodo(const PeriodoEvtRet &p)
{
    const QString s = QLatin1String(p.sufixo);
    std::vector<Campo<Tot>> campos;
    std::visit(Visitas{[](std::monostate) {},
                       [&](auto membro) { campos.push_back({QStringLiteral("perApur") + s, membro}); }},
               p.periodo);
    campos.push_back({QStringLiteral("CR") + s, &Tot::CR});
    campos.push_back({QStringLiteral("vlrBaseCR") + s, &Tot::vlrBaseCR});
    campos.push_back({QStringLiteral("vlrBaseCR") + s + QStringLiteral("Susp"), &Tot::vlrBaseCRSusp});
    campos.push_back({QStringLiteral("natRend"), &Tot::natRend});
    return campos;
}

std::vector<Campo<TtotApurTrib>> camposDoTributo(const PeriodoEvtRet &p)
{
    const QString s = QLatin1String(p.sufixo);
    return {
        {QStringLiteral("vlrCR") + s + QStringLiteral("Inf"), &TtotApurTrib::vlrCRInf},
        {QStringLiteral("vlrCR") + s + QStringLiteral("Calc"), &TtotApurTrib::vlrCRCalc},
        {QStringLiteral("vlrCR") + s + QStringLiteral("SuspInf"), &TtotApurTrib::vlrCRSuspInf},
        {QStringLiteral("vlrCR") + s + QStringLiteral("SuspCalc"), &TtotApurTrib::vlrCRSuspCalc},
    };
}

const std::vector<Campo<TideEstab>> kIdeEstab = {
    {QStringLiteral("tpInsc"), &TideEstab::tpInsc},
    {QStringLiteral("nrInsc"), &TideEstab::nrInsc},
    {QStringLiteral("nrInscBenef"), &TideEstab::nrInscBenef},
    {QStringLiteral("nmBenef"), &TideEstab::nmBenef},
    {QStringLiteral("ideEvtAdic"), &TideEstab::ideEvtAdic},
};

} // namespace

bool TevtRet::ReadXml()
{
    try {
        TLeitor &l = Leitor;
        XML = l.Arquivo;
        l.Grupo = l.Arquivo;
        if (!Grupo(l, 1, QStringLiteral("evtRet")))
            return true;
        LeCabecalho(l, 1, {Id, ideEvento, ideContri, ideStatus});
        LeInfoRecEv(l, 2, infoRecEv, true, false);
        if (!Grupo(l, 2, QStringLiteral("infoTotal")))
            return true;
        infoTotal.nrRecArqBase = l.ReadField(kx::xml::fkText, QStringLiteral("nrRecArqBase")).toString();
        if (!Grupo(l, 3, QStringLiteral("ideEstab")))
            return true;
        TideEstab &estab = infoTotal.ideEstab;
        LeCampos(l, estab, kIdeEstab);
        for (const PeriodoEvtRet &p : kPeriodosEvtRet) {
            const auto campos = camposDoPeriodo(p);
            const auto tributo = camposDoTributo(p);
            // The tax fields lie in the item's totApurTrib child; the
            // first-occurrence rule finds them from the item itself.
            CadaGrupo(l, 4, QStringLiteral("totApur") + QLatin1String(p.sufixo), [&] {
                Tot &item = (estab.*p.lista).New();
                LeCampos(l, item, campos);
                LeCampos(l, item.totApurTrib, tributo);
            });
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace kx::reinf
