#include "esocial/returns/S5503.h"

namespace kx::esocial::s5503 {

namespace {

using namespace kx::xml::leitura;

const std::vector<No<TevtFGTSProcTrab>> &gruposS5503()
{
    using E = TevtFGTSProcTrab;
    using Ev = TIdeEvento5;
    using Em = TIdeEmpregador;
    using C = TinfoTrabFGTSCollectionItem;
    using F = TinfoFGTSProcTrab;
    using Es = TideEstab;
    using B = TbasePerRefCollectionItem;

    static const std::vector<No<E>> grupos = {
        Unico(2, "ideEvento", &E::ideEvento, {{"nrRecArqBase", &Ev::nrRecArqBase}, {"perApur", &Ev::perApur}}),
        Unico(2, "ideEmpregador", &E::ideEmpregador, {{"tpInsc", &Em::tpInsc}, {"nrInsc", &Em::nrInsc}}),
        Unico(2, "ideProc", &E::ideProc, {{"origem", &TideProc::origem}, {"nrProcTrab", &TideProc::nrProcTrab}}),
        Unico(2, "ideTrabalhador", &E::ideTrabalhador, {{"cpfTrab", &TideTrabalhador::cpfTrab}}),
        // Found in the whole event, inside ideTrabalhador or beside it.
        Lista(2, "infoTrabFGTS", &E::infoTrabFGTS,
              {{"matricula", &C::matricula}, {"codCateg", &C::codCateg}, {"categOrig", &C::categOrig}},
              {Unico(3, "infoFGTSProcTrab", &C::infoFGTSProcTrab, {{"totalFGTS", &F::totalFGTS}},
                     {Unico(4, "ideEstab", &F::ideEstab, {{"tpInsc", &Es::tpInsc}, {"nrInsc", &Es::nrInsc}},
                            {Lista(5, "basePerRef", &Es::basePerRef,
                                   {{"perRef", &B::perRef},
                                    {"codCateg", &B::codCateg},
                                    {"tpValorProcTrab", &B::tpValorProcTrab},
                                    {"remFGTSProcTrab", &B::remFGTSProcTrab},
                                    {"dpsFGTSProcTrab", &B::dpsFGTSProcTrab},
                                    {"remFGTSSefip", &B::remFGTSSefip},
                                    {"dpsFGTSSefip", &B::dpsFGTSSefip},
                                    {"remFGTSDecAnt", &B::remFGTSDecAnt},
                                    {"dpsFGTSDecAnt", &B::dpsFGTSDecAnt}})})})}),
    };
    return grupos;
}

} // namespace

bool TevtFGTSProcTrab::ReadXml()
{
    return LeTotalizador(*this, QStringLiteral("evtFGTSProcTrab"), QStringLiteral("/evt/evtFGTSProcTrab/"),
                         gruposS5503());
}

} // namespace kx::esocial::s5503
