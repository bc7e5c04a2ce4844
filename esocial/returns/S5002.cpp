#include "esocial/returns/S5002.h"

namespace kx::esocial::s5002 {

namespace {

using namespace kx::xml::leitura;

// The complement stands once in ideTrabalhador, after the payment
// statements (its place in the official layout).
No<TideTrabalhador4> complementoDoIR()
{
    using IC = TinfoIRComplem;
    using D = TinfoDepItem;
    using CR = TinfoIRCRItem;
    using DD = TdedDepenItem;
    using PA = TpenAlimItem;
    using PC = TprevidComplItem;
    using PR = TinfoProcRetItem;
    using V = TinfoValoresItem;
    using DS = TdedSuspItem;
    using BP = TbenefPenItem;
    using PS = TplanSaudeItem;
    using DS2 = TinfoDepSauItem;
    using RM = TInfoReembMedItem;
    using R = TdetReembItem;
    using RD = TinfoReembDepItem;
    const std::vector<Campo<R>> reembolso = {
        {"tpInsc", &R::tpInsc}, {"nrInsc", &R::nrInsc}, {"vlrReemb", &R::vlrReemb}, {"vlrReembAnt", &R::vlrReembAnt}};

    return Unico(
        2, "infoIRComplem", &TideTrabalhador4::infoIRComplem, {{"dtLaudo", &IC::dtLaudo}},
        {
            Lista(3, "ideDep", &IC::ideDep,
                  {{"cpfDep", &D::cpfDep}, {"depIRRF", &D::depIRRF}, {"nome", &D::nome}, {"tpDep", &D::tpDep}, {"descrDep", &D::descrDep}}),
            Lista(3, "infoIRCR", &IC::infoIRCR, {{"tpCR", &CR::tpCR}},
                  {
                      Lista(4, "dedDepen", &CR::dedDepen, {{"tpRend", &DD::tpRend}, {"cpfDep", &DD::cpfDep}, {"vlrDedDep", &DD::vlrDedDep}}),
                      Lista(4, "penAlim", &CR::penAlim,
                            {{"tpRend", &PA::tpRend}, {"cpfDep", &PA::cpfDep}, {"vlrDedPenAlim", &PA::vlrDedPenAlim}}),
                      Lista(4, "previdCompl", &CR::previdCompl,
                            {{"tpPrev", &PC::tpPrev},
                             {"cnpjEntidPC", &PC::cnpjEntidPC},
                             {"vlrDedPC", &PC::vlrDedPC},
                             {"vlrPatrocFunp", &PC::vlrPatrocFunp}}),
                      Lista(4, "infoProcRet", &CR::infoProcRet,
                            {{"tpProcRet", &PR::tpProcRet}, {"nrProcRet", &PR::nrProcRet}, {"codSusp", &PR::codSusp}},
                            {Lista(5, "infoValores", &PR::infoValores,
                                   {{"indApuracao", &V::indApuracao},
                                    {"vlrNRetido", &V::vlrNRetido},
                                    {"vlrDepJud", &V::vlrDepJud},
                                    {"vlrCmpAnoCal", &V::vlrCmpAnoCal},
                                    {"vlrCmpAnoAnt", &V::vlrCmpAnoAnt},
                                    {"vlrRendSusp", &V::vlrRendSusp}},
                                   {Lista(6, "dedSusp", &V::dedSusp,
                                          {{"indTpDeducao", &DS::indTpDeducao},
                                           {"vlrDedSusp", &DS::vlrDedSusp},
                                           {"cnpjEntidPC", &DS::cnpjEntidPC},
                                           {"vlrPatrocFunp", &DS::vlrPatrocFunp}},
                                          {Lista(7, "benefPen", &DS::benefPen,
                                                 {{"cpfDep", &BP::cpfDep}, {"vlrDepenSusp", &BP::vlrDepenSusp}})})})}),
                  }),
            Lista(3, "planSaude", &IC::planSaude,
                  {{"cnpjOper", &PS::cnpjOper}, {"regANS", &PS::regANS}, {"vlrSaudeTit", &PS::vlrSaudeTit}},
                  {Lista(4, "infoDepSau", &PS::infoDepSau, {{"cpfDep", &DS2::cpfDep}, {"vlrSaudeDep", &DS2::vlrSaudeDep}})}),
            Lista(3, "infoReembMed", &IC::infoReembMed,
                  {{"indOrgReemb", &RM::indOrgReemb}, {"cnpjOper", &RM::cnpjOper}, {"regANS", &RM::regANS}},
                  {Lista(4, "detReembTit", &RM::detReembTit, reembolso),
                   Lista(4, "infoReembDep", &RM::infoReembDep, {{"cpfBenef", &RD::cpfBenef}},
                         {Lista(5, "detReembDep", &RD::detReembDep, reembolso)})}),
        },
        kLeDesdeS102);
}

No<TideTrabalhador4> demonstrativos()
{
    using D = TdmDevCollectionItem;
    using I = TinfoirCollectionItem;
    using J = TInfoProcJudRubCollectionItem;
    using M = TtotApurMenCollectionItem;
    using Di = TtotApurDiaCollectionItem;
    using A = TIdeAdvCollectionItem;
    using X = TInfoPgtoExt;
    using EX = TEndExtV110;

    return Lista(
        2, "dmDev", &TideTrabalhador4::dmDev,
        {{"perRef", &D::perRef}, {"ideDmDev", &D::ideDmDev}, {"tpPgto", &D::tpPgto}, {"dtPgto", &D::dtPgto}, {"codCateg", &D::codCateg}},
        {
            Lista(3, "infoIR", &D::infoIR, {{"tpInfoIR", &I::tpInfoIR}, {"valor", &I::valor}},
                  {Lista(4, "infoProcJudRub", &I::infoProcJudRub,
                         {{"nrProc", &J::nrProc}, {"ufVara", &J::ufVara}, {"codMunic", &J::codMunic}, {"idVara", &J::idVara}},
                         {}, kLeDesdeS102)}),
            Lista(3, "totApurMen", &D::totApurMen,
                  {{"CRMen", &M::CRMen}, {"vlrCRMen", &M::vlrCRMen}, {"vlrCRMenSusp", &M::vlrCRMenSusp, kLeAteS101}}),
            Lista(3, "totApurDia", &D::totApurDia,
                  {{"perApurDia", &Di::perApurDia},
                   {"CRDia", &Di::CRDia},
                   {"vlrCRDia", &Di::vlrCRDia},
                   {"vlrCRDiaSusp", &Di::vlrCRDiaSusp, kLeAteS101}}),
            Unico(3, "infoRRA", &D::infoRRA,
                  {{"tpProcRRA", &TInfoRRA::tpProcRRA},
                   {"nrProcRRA", &TInfoRRA::nrProcRRA},
                   {"descRRA", &TInfoRRA::descRRA},
                   {"qtdMesesRRA", &TInfoRRA::qtdMesesRRA}},
                  {Unico(4, "despProcJud", &TInfoRRA::despProcJud,
                         {{"vlrDespCustas", &TDespProcJud::vlrDespCustas}, {"vlrDespAdvogados", &TDespProcJud::vlrDespAdvogados}}),
                   Lista(4, "ideAdv", &TInfoRRA::ideAdv, {{"tpInsc", &A::tpInsc}, {"nrInsc", &A::nrInsc}, {"vlrAdv", &A::vlrAdv}})},
                  kLeDesdeS102),
            Unico(3, "infoPgtoExt", &D::infoPgtoExt,
                  {{"paisResidExt", &X::paisResidExt}, {"indNIF", &X::indNIF}, {"nifBenef", &X::nifBenef}, {"frmTribut", &X::frmTribut}},
                  {Unico(4, "endExt", &X::endExt,
                         {{"endDscLograd", &EX::endDscLograd},
                          {"endNrLograd", &EX::endNrLograd},
                          {"endComplem", &EX::endComplem},
                          {"endBairro", &EX::endBairro},
                          {"endCidade", &EX::endCidade},
                          {"endEstado", &EX::endEstado},
                          {"endCodPostal", &EX::endCodPostal},
                          {"telef", &EX::telef}})},
                  kLeDesdeS102),
        },
        kLeDesdeS100);
}

// Up to 02.05 the worker's groups go to the event itself.
No<TEvtIrrfBenef> porCategoria()
{
    using E = TEvtIrrfBenef;
    using I = TInfoIrrfCollectionItem;
    using B = TbasesIrrfCollectionItem;
    using R = TirrfCollectionItem;
    using P = TIdePais;
    using EX = TEndExt;

    return Unico(
        1, "ideTrabalhador", &Proprio<E>, {},
        {
            Unico(2, "infoDep", &E::infoDep, {{"vrDedDep", &TInfoDep::vrDedDep}}),
            Lista(2, "infoIrrf", &E::infoIrrf, {{"codCateg", &I::codCateg}, {"indResBr", &I::indResBr}},
                  {
                      Lista(3, "basesIrrf", &I::basesIrrf, {{"tpValor", &B::tpValor}, {"valor", &B::valor}}),
                      Lista(3, "irrf", &I::irrf, {{"tpCR", &R::tpCR}, {"vrIrrfDesc", &R::vrIrrfDesc}}),
                      Unico(3, "idePgtoExt", &I::idePgtoExt, {},
                            {Unico(4, "idePais", &TidePgtoExt::idePais,
                                   {{"codPais", &P::codPais}, {"indNIF", &P::indNIF}, {"nifBenef", &P::nifBenef}}),
                             Unico(4, "endExt", &TidePgtoExt::endExt,
                                   {{"dscLograd", &EX::dscLograd},
                                    {"nrLograd", &EX::nrLograd},
                                    {"complem", &EX::complem},
                                    {"bairro", &EX::bairro},
                                    {"nmCid", &EX::nmCid},
                                    {"codPostal", &EX::codPostal}})}),
                  }),
        },
        kLeAte0205);
}

// The header groups are sought in the whole text.
const std::vector<No<TEvtIrrfBenef>> &gruposS5002()
{
    using E = TEvtIrrfBenef;
    using Ev = TIdeEvento5;
    using Em = TIdeEmpregador;
    using Tr = TideTrabalhador4;

    static const std::vector<No<E>> grupos = {
        Unico(1, "ideEvento", &E::ideEvento,
              {{"nrRecArqBase", &Ev::nrRecArqBase}, {"IndApuracao", &Ev::indApuracao, kLeAte0205}, {"perApur", &Ev::perApur}}),
        Unico(1, "ideEmpregador", &E::ideEmpregador, {{"tpInsc", &Em::tpInsc}, {"nrInsc", &Em::nrInsc}}),
        Unico(1, "ideTrabalhador", &E::ideTrabalhador,
              {{"cpfTrab", &Tr::cpfTrab, kLeAte0205}, {"cpfBenef", &Tr::cpfBenef, kLeDesdeS100}},
              {demonstrativos(), complementoDoIR()}),
        porCategoria(),
    };
    return grupos;
}

} // namespace

bool TEvtIrrfBenef::ReadXml()
{
    return LeTotalizador(*this, QStringLiteral("evtIrrfBenef"), QStringLiteral("/evt/evtIrrfBenef/"), gruposS5002());
}

} // namespace kx::esocial::s5002
