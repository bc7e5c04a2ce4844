#include "esocial/returns/S5011.h"

namespace kx::esocial::s5011 {

namespace {

using namespace kx::xml::leitura;
using kx::xml::fkDecimal4;

const std::vector<No<TEvtCS>> &gruposS5011()
{
    using E = TEvtCS;
    using Ev = TIdeEvento5;
    using Em = TIdeEmpregador;
    using CS = TInfoCS;
    using Seg = TInfoCPSeg;
    using Ct = TInfoContrib;
    using PJ = TInfoPJ;
    using AC = TInfoAtConc;
    using Es = TideEstabCollectionItem;
    using IE = TInfoEstab;
    using Lo = TideLotacaoCollectionItem;
    using EP = TInfoEmprParcial;
    using OP = TdadosOpPort;
    using BR = TbasesremunCollectionItem;
    using Cp = TbasesCp;
    using AV = TbasesAvNport;
    using Aq = TbasesAquisCollectionItem;
    using Co = TbasesComercCollectionItem;
    using CE = TinfoCREstabCollectionItem;
    using CC = TInfoCRContribCollectionItem;

    static const std::vector<No<E>> grupos = {
        Unico(2, "ideEvento", &E::ideEvento, {{"IndApuracao", &Ev::indApuracao}, {"perApur", &Ev::perApur}}),
        Unico(2, "ideEmpregador", &E::ideEmpregador, {{"tpInsc", &Em::tpInsc}, {"nrInsc", &Em::nrInsc}}),
        Unico(
            2, "infoCS", &E::infoCS, {{"nrRecArqBase", &CS::nrRecArqBase}, {"indExistInfo", &CS::indExistInfo}},
            {
                Unico(3, "infoCPSeg", &CS::infoCPSeg, {{"vrDescCP", &Seg::vrDescCP}, {"vrCpSeg", &Seg::vrCpSeg}}),
                Unico(3, "infoContrib", &CS::infoContrib, {{"classTrib", &Ct::classTrib}},
                      {Unico(4, "infoPJ", &Ct::infoPJ,
                             {{"indCoop", &PJ::indCoop},
                              {"indConstr", &PJ::indConstr},
                              {"indSubstPatr", &PJ::indSubstPatr},
                              {"percRedContrib", &PJ::percRedContrib},
                              {"percTransf", &PJ::percTransf}},
                             {Unico(5, "infoAtConc", &PJ::infoAtConc,
                                    {{"fatorMes", &AC::fatorMes, fkDecimal4}, {"fator13", &AC::fator13}})})}),
                Lista(
                    3, "ideEstab", &CS::ideEstab, {{"tpInsc", &Es::tpInsc}, {"nrInsc", &Es::nrInsc}},
                    {
                        Unico(4, "infoEstab", &Es::infoEstab,
                              {{"cnaePrep", &IE::cnaePrep},
                               {"cnpjResp", &IE::cnpjResp},
                               {"AliqRat", &IE::aliqRat},
                               {"fap", &IE::fap, fkDecimal4},
                               {"aliqRatAjust", &IE::aliqRatAjust, fkDecimal4}},
                              {Unico(5, "infoComplObra", &IE::infoComplObra,
                                     {{"indSubstPatrObra", &TInfoComplObra::indSubstPatrObra}})}),
                        Lista(4, "ideLotacao", &Es::ideLotacao,
                              {{"codLotacao", &Lo::codLotacao},
                               {"fpas", &Lo::fpas},
                               {"codTercs", &Lo::codTercs},
                               {"codTercsSusp", &Lo::codTercsSusp}},
                              {
                                  Lista(5, "infoTercSusp", &Lo::infoTercSusp,
                                        {{"codTerc", &TInfoTercSuspCollectionItem::codTerc}}),
                                  Unico(5, "infoEmprParcial", &Lo::infoEmprParcial,
                                        {{"tpInscContrat", &EP::tpInscContrat},
                                         {"nrInscContrat", &EP::nrInscContrat},
                                         {"tpInscProp", &EP::tpInscProp},
                                         {"nrInscProp", &EP::nrInscProp},
                                         {"cnoObra", &EP::cnoObra, kLeDesdeS100}}),
                                  // Up to 02.05 the work's CNO belongs to the lotação.
                                  Unico(5, "infoEmprParcial", &Proprio<Lo>, {{"cnoObra", &Lo::cnoObra}}, {}, kLeAte0205),
                                  Unico(5, "dadosOpPort", &Lo::dadosOpPort,
                                        {{"cnpjOpPortuario", &OP::cnpjOpPortuario},
                                         {"AliqRat", &OP::aliqRat},
                                         {"fap", &OP::fap, fkDecimal4},
                                         {"aliqRatAjust", &OP::aliqRatAjust, fkDecimal4}}),
                                  Lista(5, "basesRemun", &Lo::basesRemun, {{"indIncid", &BR::indIncid}, {"codCateg", &BR::codCateg}},
                                        {Unico(6, "basesCp", &BR::basesCp,
                                               {{"vrBcCp00", &Cp::vrBcCp00},
                                                {"vrBcCp15", &Cp::vrBcCp15},
                                                {"vrBcCp20", &Cp::vrBcCp20},
                                                {"vrBcCp25", &Cp::vrBcCp25},
                                                {"vrSuspBcCp00", &Cp::vrSuspBcCp00},
                                                {"vrSuspBcCp15", &Cp::vrSuspBcCp15},
                                                {"vrSuspBcCp20", &Cp::vrSuspBcCp20},
                                                {"vrSuspBcCp25", &Cp::vrSuspBcCp25},
                                                {"vrBcCp00VA", &Cp::vrBcCp00VA, kLeDesdeS100},
                                                {"vrBcCp15VA", &Cp::vrBcCp15VA, kLeDesdeS100},
                                                {"vrBcCp20VA", &Cp::vrBcCp20VA, kLeDesdeS100},
                                                {"vrBcCp25VA", &Cp::vrBcCp25VA, kLeDesdeS100},
                                                {"vrSuspBcCp00VA", &Cp::vrSuspBcCp00VA, kLeDesdeS100},
                                                {"vrSuspBcCp15VA", &Cp::vrSuspBcCp15VA, kLeDesdeS100},
                                                {"vrSuspBcCp20VA", &Cp::vrSuspBcCp20VA, kLeDesdeS100},
                                                {"vrSuspBcCp25VA", &Cp::vrSuspBcCp25VA, kLeDesdeS100},
                                                {"vrDescSest", &Cp::vrDescSest},
                                                {"vrCalcSest", &Cp::vrCalcSest},
                                                {"vrDescSenat", &Cp::vrDescSenat},
                                                {"vrCalcSenat", &Cp::vrCalcSenat},
                                                {"vrSalFam", &Cp::vrSalFam},
                                                {"vrSalMat", &Cp::vrSalMat}})}),
                                  Unico(5, "basesAvNPort", &Lo::basesAvNPort,
                                        {{"vrBcCp00", &AV::vrBcCp00},
                                         {"vrBcCp15", &AV::vrBcCp15},
                                         {"vrBcCp20", &AV::vrBcCp20},
                                         {"vrBcCp25", &AV::vrBcCp25},
                                         {"vrBcCp13", &AV::vrBcCp13},
                                         {"vrBcFgts", &AV::vrBcFgts, kLeAte0205},
                                         {"vrDescCP", &AV::vrDescCP, kLeAte0205}}),
                                  Lista(5, "infoSubstPatrOpPort", &Lo::infoSubstPatrOpPort,
                                        {{"cnpjOpPortuario", &TinfoSubstPatrOpPortCollectionItem::cnpjOpPortuario}}),
                              }),
                        Lista(4, "basesAquis", &Es::basesAquis,
                              {{"indAquis", &Aq::indAquis},
                               {"vlrAquis", &Aq::vlrAquis},
                               {"vrCPDescPR", &Aq::vrCPDescPR},
                               {"vrCPNRet", &Aq::vrCPNRet},
                               {"vrRatNRet", &Aq::vrRatNRet},
                               {"vrSenarNRet", &Aq::vrSenarNRet},
                               {"vrCPCalcPR", &Aq::vrCPCalcPR},
                               {"vrRatDescPR", &Aq::vrRatDescPR},
                               {"vrRatCalcPR", &Aq::vrRatCalcPR},
                               {"vrSenarDesc", &Aq::vrSenarDesc},
                               {"vrSenarCalc", &Aq::vrSenarCalc}}),
                        Lista(4, "basesComerc", &Es::basesComerc,
                              {{"indComerc", &Co::indComerc},
                               {"vrBcComPr", &Co::vrBcComPr},
                               {"vrCPSusp", &Co::vrCPSusp},
                               {"vrRatSusp", &Co::vrRatSusp},
                               {"vrSenarSusp", &Co::vrSenarSusp}}),
                        Lista(4, "infoCREstab", &Es::infoCREstab,
                              {{"tpCR", &CE::tpCR}, {"vrCR", &CE::vrCR}, {"vrSuspCR", &CE::vrSuspCR}}),
                    }),
                Lista(3, "infoCRContrib", &CS::infoCRContrib,
                      {{"tpCR", &CC::tpCR}, {"vrCR", &CC::vrCR}, {"vrCRSusp", &CC::vrCRSusp}}),
            }),
    };
    return grupos;
}

} // namespace

bool TEvtCS::ReadXml()
{
    return LeTotalizador(*this, QStringLiteral("evtCS"), QStringLiteral("/evt/evtCS/"), gruposS5011());
}

} // namespace kx::esocial::s5011
