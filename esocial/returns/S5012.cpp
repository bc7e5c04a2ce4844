#include "esocial/returns/S5012.h"

namespace kx::esocial::s5012 {

namespace {

using namespace kx::xml::leitura;

const std::vector<No<TEvtIrrf>> &gruposS5012()
{
    using E = TEvtIrrf;
    using Em = TIdeEmpregador;
    using I = TInfoIRRF;
    using C = TInfoCRContribCollectionItem;
    using M = TInfoCRMenCollectionItem;
    using D = TInfoCRDiaCollectionItem;

    static const std::vector<No<E>> grupos = {
        Unico(2, "ideEvento", &E::ideEvento, {{"perApur", &TIdeEvento5::perApur}}),
        Unico(2, "ideEmpregador", &E::ideEmpregador, {{"tpInsc", &Em::tpInsc}, {"nrInsc", &Em::nrInsc}}),
        Unico(2, "infoIRRF", &E::infoIRRF, {{"nrRecArqBase", &I::nrRecArqBase}, {"indExistInfo", &I::indExistInfo}},
              {
                  Lista(3, "infoCRContrib", &I::infoCRContrib, {{"tpCR", &C::tpCR}, {"vrCR", &C::vrCR}}, {}, kLeAte0205),
                  Lista(3, "infoCRMen", &I::infoCRMen,
                        {{"CRMen", &M::CRMen}, {"vrCRMen", &M::vrCRMen}, {"vrCRMenSusp", &M::vrCRMenSusp, kLeSoS101}}, {},
                        kLeDesdeS101),
                  Lista(3, "infoCRDia", &I::infoCRDia,
                        {{"perApurDia", &D::perApurDia},
                         {"CRDia", &D::CRDia},
                         {"vrCRDia", &D::vrCRDia},
                         {"vrCRDiaSusp", &D::vrCRDiaSusp, kLeSoS101}},
                        {}, kLeDesdeS101),
              }),
    };
    return grupos;
}

} // namespace

bool TEvtIrrf::ReadXml()
{
    return LeTotalizador(*this, QStringLiteral("evtIrrf"), QStringLiteral("/evt/evtIrrf/"), gruposS5012());
}

} // namespace kx::esocial::s5012
