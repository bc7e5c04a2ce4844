#include "esocial/returns/S5501.h"

namespace kx::esocial::s5501 {

namespace {

using namespace kx::xml::leitura;

const std::vector<No<TEvtTribProcTrab>> &gruposS5501()
{
    using E = TEvtTribProcTrab;
    using Em = TIdeEmpregador;
    using P = TIdeProc;
    using T = TInfoTributosCollectionItem;
    using C = TInfoCRContribCollectionItem;
    using I = TInfoCRIRRFCollectionItem;

    static const std::vector<No<E>> grupos = {
        Unico(2, "ideEvento", &E::ideEvento, {{"nrRecArqBase", &TIdeEvento5::nrRecArqBase}}),
        Unico(2, "ideEmpregador", &E::ideEmpregador, {{"tpInsc", &Em::tpInsc}, {"nrInsc", &Em::nrInsc}}),
        Unico(2, "ideProc", &E::ideProc, {{"nrProcTrab", &P::nrProcTrab}, {"perApur", &P::perApur}},
              {
                  Lista(3, "infoTributos", &P::infoTributos, {{"perRef", &T::perRef}},
                        {Lista(4, "infoCRContrib", &T::infoCRContrib, {{"tpCR", &C::tpCR}, {"vrCR", &C::vrCR}})}),
                  Lista(3, "infoCRIRRF", &P::infoCRIRRF, {{"tpCR", &I::tpCR}, {"vrCR", &I::vrCR}}),
              }),
    };
    return grupos;
}

} // namespace

bool TEvtTribProcTrab::ReadXml()
{
    return LeTotalizador(*this, QStringLiteral("evtTribProcTrab"), QString(), gruposS5501());
}

} // namespace kx::esocial::s5501
