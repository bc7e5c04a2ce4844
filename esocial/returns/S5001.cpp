#include "esocial/returns/S5001.h"

namespace kx::esocial::s5001 {

namespace {

using namespace kx::xml::leitura;

const std::vector<No<TEvtBasesTrab>> &gruposS5001()
{
    using E = TEvtBasesTrab;
    using Ev = TIdeEvento5;
    using Em = TIdeEmpregador;
    using Tr = TIdeTrabalhador4;
    using PJ = TProcJudTrabCollectionItem;
    using CC = TInfoCpCalcCollectionItem;
    using Cp = TInfoCp;
    using EL = TIdeEstabLotCollectionItem;
    using CI = TInfoCategIncidCollectionItem;
    using BC = TInfoBaseCSCollectionItem;
    using CT = TCalcTercCollectionItem;
    using PR = TInfoPerRefCollectionItem;
    using DP = TDetInfoPerRefCollectionItem;

    static const std::vector<No<E>> grupos = {
        Unico(2, "ideEvento", &E::ideEvento,
              {{"nrRecArqBase", &Ev::nrRecArqBase}, {"IndApuracao", &Ev::indApuracao}, {"perApur", &Ev::perApur}}),
        Unico(2, "ideEmpregador", &E::ideEmpregador, {{"tpInsc", &Em::tpInsc}, {"nrInsc", &Em::nrInsc}}),
        Unico(2, "ideTrabalhador", &E::ideTrabalhador, {{"cpfTrab", &Tr::cpfTrab}},
              {Lista(3, "procJudTrab", &Tr::procJudTrab, {{"nrProcJud", &PJ::nrProcJud}, {"codSusp", &PJ::codSusp}})}),
        Lista(2, "infoCpCalc", &E::infoCpCalc, {{"tpCR", &CC::tpCR}, {"vrCpSeg", &CC::vrCpSeg}, {"vrDescSeg", &CC::vrDescSeg}}),
        Unico(2, "infoCp", &E::infoCp, {{"classTrib", &Cp::classTrib}},
              {Lista(3, "ideEstabLot", &Cp::ideEstabLot,
                     {{"tpInsc", &EL::tpInsc}, {"nrInsc", &EL::nrInsc}, {"codLotacao", &EL::codLotacao}},
                     {Lista(4, "infoCategIncid", &EL::infoCategIncid,
                            {{"matricula", &CI::matricula}, {"codCateg", &CI::codCateg}, {"indSimples", &CI::indSimples}},
                            {
                                Lista(5, "infoBaseCS", &CI::infoBaseCS,
                                      {{"ind13", &BC::ind13}, {"tpValor", &BC::tpValor}, {"valor", &BC::valor}}),
                                Lista(5, "calcTerc", &CI::calcTerc,
                                      {{"tpCR", &CT::tpCR}, {"vrCsSegTerc", &CT::vrCsSegTerc}, {"vrDescTerc", &CT::vrDescTerc}}),
                                Lista(5, "infoPerRef", &CI::infoPerRef, {{"perRef", &PR::perRef}},
                                      {Lista(6, "detInfoPerRef", &PR::detInfoPerRef,
                                             {{"ind13", &DP::ind13}, {"tpVrPerRef", &DP::tpVrPerRef}, {"vrPerRef", &DP::vrPerRef}})}),
                            })})}),
    };
    return grupos;
}

} // namespace

bool TEvtBasesTrab::ReadXml()
{
    return LeTotalizador(*this, QStringLiteral("evtBasesTrab"), QString(), gruposS5001());
}

} // namespace kx::esocial::s5001
