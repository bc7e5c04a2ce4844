#include "esocial/returns/S5003.h"

namespace kx::esocial::s5003 {

namespace {

using namespace kx::xml::leitura;

// A lotação of types 02 to 09 names the inscription it stands for.
bool lotacaoComInscricao(const TideLotacaoCollectionItem &l)
{
    bool numero = false;
    const int tipo = l.tpLotacao.toInt(&numero);
    return numero && tipo >= 2 && tipo <= 9;
}

template <class Base>
No<Base> rubricasSuspensas(int nivel)
{
    using R = TdetRubrSuspCollectionItem;
    using P = TideProcessoFGTSCollectionItem;
    return Lista(nivel, "detRubrSusp", &Base::detRubrSusp,
                 {{"codRubr", &R::codRubr}, {"ideTabRubr", &R::ideTabRubr}, {"vrRubr", &R::vrRubr}},
                 {Lista(nivel + 1, "ideProcessoFGTS", &R::ideProcessoFGTS, {{"nrProc", &P::nrProc}})});
}

TBasePerApurCollection &basesDoContrato(TInfoTrabFGTSCollectionItem &contrato)
{
    return contrato.infoBaseFGTS().basePerApur();
}

const std::vector<No<TEvtBasesFGTS>> &gruposS5003()
{
    using E = TEvtBasesFGTS;
    using Ev = TIdeEvento5;
    using Em = TIdeEmpregador;
    using Tr = TideTrabalhador2;
    using F = TInfoFGTS;
    using Es = TIdeEstabCollectionItem;
    using Lo = TideLotacaoCollectionItem;
    using C = TInfoTrabFGTSCollectionItem;
    using S = TsucessaoVinc;
    using B = TBasePerApurCollectionItem;
    using AE = TinfoBasePerAntECollectionItem;
    using BE = TBasePerAntECollectionItem;
    using EL = TIdeEstabLot2CollectionItem;
    using Dp = TInfoDpsFGTS;
    using TD = TInfoTrabDpsCollectionItem;
    using D = TDpsPerApurCollectionItem;

    static const std::vector<No<E>> grupos = {
        Unico(2, "ideEvento", &E::ideEvento,
              {{"nrRecArqBase", &Ev::nrRecArqBase}, {"IndApuracao", &Ev::indApuracao}, {"perApur", &Ev::perApur}}),
        Unico(2, "ideEmpregador", &E::ideEmpregador, {{"tpInsc", &Em::tpInsc}, {"nrInsc", &Em::nrInsc}}),
        Unico(2, "ideTrabalhador", &E::ideTrabalhador, {{"cpfTrab", &Tr::cpfTrab}, {"nisTrab", &Tr::nisTrab, kLeAte0205}}),
        Unico(2, "infoFGTS", &E::infoFGTS, {{"dtVenc", &F::dtVenc}},
              {
                  Lista(3, "ideEstab", &F::ideEstab, {{"tpInsc", &Es::tpInsc}, {"nrInsc", &Es::nrInsc}},
                        {Lista(4, "ideLotacao", &Es::ideLotacao,
                               {{"codLotacao", &Lo::codLotacao},
                                {"tpLotacao", &Lo::tpLotacao},
                                {"tpInsc", &Lo::tpInsc, Faixa{}, lotacaoComInscricao},
                                {"nrInsc", &Lo::nrInsc, Faixa{}, lotacaoComInscricao}},
                               {Lista(5, "infoTrabFGTS", &Lo::infoTrabFGTS,
                                      {{"matricula", &C::matricula},
                                       {"codCateg", &C::codCateg},
                                       {"categOrig", &C::categOrig},
                                       {"tpRegTrab", &C::tpRegTrab},
                                       {"remunSuc", &C::remunSuc},
                                       {"dtDeslig", &C::dtDeslig},
                                       {"mtvDeslig", &C::mtvDeslig},
                                       {"dtTerm", &C::dtTerm},
                                       {"mtvDesligTSV", &C::mtvDesligTSV}},
                                      {
                                          Unico(6, "sucessaoVinc", &C::sucessaoVinc,
                                                {{"tpInsc", &S::tpInsc},
                                                 {"nrInsc", &S::nrInsc},
                                                 {"matricAnt", &S::matricAnt},
                                                 {"dtAdm", &S::dtAdm}}),
                                          Unico(6, "infoBaseFGTS", &C::infoBaseFGTS, {},
                                                {
                                                    Lista(7, "basePerApur", &TInfoBaseFGTS::basePerApur,
                                                          {{"tpValor", &B::tpValor},
                                                           {"indIncid", &B::indIncid},
                                                           {"remFGTS", &B::remFGTS},
                                                           {"dpsFGTS", &B::dpsFGTS}},
                                                          {rubricasSuspensas<B>(8)}),
                                                    Lista(7, "infoBasePerAntE", &TInfoBaseFGTS::infoBasePerAntE,
                                                          {{"perRef", &AE::perRef}, {"tpAcConv", &AE::tpAcConv}},
                                                          {Lista(8, "basePerAntE", &AE::basePerAntE,
                                                                 {{"tpValorE", &BE::tpValorE},
                                                                  {"indIncidE", &BE::indIncidE},
                                                                  {"remFGTSE", &BE::remFGTSE},
                                                                  {"dpsFGTSE", &BE::dpsFGTSE}},
                                                                 {rubricasSuspensas<BE>(9)})}),
                                                }),
                                          // Read with or without the bases: the process stands beside them.
                                          Unico(6, "procCS", &C::procCS, {{"nrProcJud", &TProcCS::nrProcJud}}),
                                      })})},
                        kLeDesdeS100),
                  Lista(3, "ideEstabLot", &F::ideEstabLot,
                        {{"tpInsc", &EL::tpInsc}, {"nrInsc", &EL::nrInsc}, {"codLotacao", &EL::codLotacao}},
                        {Lista(4, "infoTrabFGTS", &EL::infoTrabFGTS,
                               {{"matricula", &C::matricula},
                                {"codCateg", &C::codCateg},
                                {"dtAdm", &C::dtAdm},
                                {"dtDeslig", &C::dtDeslig},
                                {"dtInicio", &C::dtInicio},
                                {"mtvDeslig", &C::mtvDeslig},
                                {"dtTerm", &C::dtTerm},
                                {"mtvDesligTSV", &C::mtvDesligTSV}},
                               {Lista(5, "basePerApur", &basesDoContrato,
                                      {{"tpValor", &B::tpValor}, {"remFGTS", &B::remFGTS}})})},
                        kLeAte0205),
                  // Every occurrence adds its workers to the one deposits record.
                  Cada(3, "infoDpsFGTS", &F::infoDpsFGTS, {},
                       {Lista(4, "infoTrabDps", &Dp::infoTrabDps, {{"matricula", &TD::matricula}, {"codCateg", &TD::codCateg}},
                              {Lista(5, "dpsPerApur", &TD::dpsPerApur, {{"tpDps", &D::tpDps}, {"dpsFGTS", &D::dpsFGTS}})})},
                       kLeAte0205),
              }),
    };
    return grupos;
}

} // namespace

bool TEvtBasesFGTS::ReadXml()
{
    return LeTotalizador(*this, QStringLiteral("evtBasesFGTS"), QStringLiteral("/evt/evtBasesFGTS/"), gruposS5003());
}

} // namespace kx::esocial::s5003
