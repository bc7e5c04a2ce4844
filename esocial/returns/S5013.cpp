#include "esocial/returns/S5013.h"

#include "platform/xml/DocumentoXml.h"

namespace kx::esocial::s5013 {

namespace {

using namespace kx::xml::leitura;

// The type of a lotação is a number; one that is not stops the reading.
void leTipoDeLotacao(const TLeitor &l, TIdeLotacaoCollectionItem &lotacao)
{
    lotacao.tpLotacao = l.ReadField(kx::xml::fkText, QStringLiteral("tpLotacao")).toString();
    bool numero = false;
    lotacao.tpLotacao.toInt(&numero);
    if (!numero)
        throw kx::xml::ErroXml(QStringLiteral("Tag <TPLOTACAO> com conteúdo inválido. ") + lotacao.tpLotacao);
}

bool lotacaoComInscricao(const TIdeLotacaoCollectionItem &l)
{
    const int tipo = l.tpLotacao.toInt();
    return tipo >= 2 && tipo <= 9;
}

const std::vector<No<TEvtFGTS>> &gruposS5013()
{
    using E = TEvtFGTS;
    using Ev = TIdeEvento5;
    using Em = TIdeEmpregador;
    using F = TInfoFGTS;
    using Es = TIdeEstabCollectionItem;
    using Lo = TIdeLotacaoCollectionItem;
    using IB = TInfoBaseFGTS;
    using B = TBasePerApurCollectionItem;
    using AE = TInfoBasePerAntECollectionItem;
    using BE = TBasePerAntECollectionItem;
    using D = TDpsPerApurCollectionItem;

    static const std::vector<No<E>> grupos = {
        Unico(2, "ideEvento", &E::ideEvento, {{"indApuracao", &Ev::indApuracao, kLeDesdeS100}, {"perApur", &Ev::perApur}}),
        Unico(2, "ideEmpregador", &E::ideEmpregador, {{"tpInsc", &Em::tpInsc}, {"nrInsc", &Em::nrInsc}}),
        Unico(2, "infoFGTS", &E::infoFGTS, {{"nrRecArqBase", &F::nrRecArqBase}, {"indExistInfo", &F::indExistInfo}},
              {
                  Lista(3, "ideEstab", &F::ideEstab, {{"tpInsc", &Es::tpInsc}, {"nrInsc", &Es::nrInsc}},
                        {Lista(4, "ideLotacao", &Es::ideLotacao,
                               {{"codLotacao", &Lo::codLotacao},
                                {"tpLotacao", &leTipoDeLotacao},
                                {"tpInsc", &Lo::tpInsc, Faixa{}, lotacaoComInscricao},
                                {"nrInsc", &Lo::nrInsc, Faixa{}, lotacaoComInscricao}},
                               {Unico(5, "infoBaseFGTS", &Lo::infoBaseFGTS, {},
                                      {Lista(6, "basePerApur", &IB::basePerApur,
                                             {{"tpValor", &B::tpValor},
                                              {"indIncid", &B::indIncid},
                                              {"baseFGTS", &B::baseFGTS},
                                              {"vrFGTS", &B::vrFGTS}}),
                                       // Every earlier period the government returns, not the first alone.
                                       Lista(6, "infoBasePerAntE", &IB::infoBasePerAntE,
                                             {{"perRef", &AE::perRef}, {"tpAcConv", &AE::tpAcConv}},
                                             {Lista(7, "basePerAntE", &AE::basePerAntE,
                                                    {{"tpValorE", &BE::tpValorE},
                                                     {"indIncidE", &BE::indIncidE},
                                                     {"baseFGTSE", &BE::baseFGTSE},
                                                     {"vrFGTSE", &BE::vrFGTSE}})})})})},
                        kLeDesdeS100),
                  Unico(3, "infoBaseFGTS", &F::infoBaseFGTS, {},
                        {Lista(4, "basePerApur", &IB::basePerApur, {{"tpValor", &B::tpValor}, {"baseFGTS", &B::baseFGTS}})},
                        kLeAte0205),
                  Unico(3, "infoDpsFGTS", &F::infoDpsFGTS, {},
                        {Lista(4, "dpsPerApur", &TInfoDpsFGTS::dpsPerApur, {{"tpDps", &D::tpDps}, {"vrFGTS", &D::vrFGTS}})},
                        kLeAte0205),
              }),
    };
    return grupos;
}

} // namespace

bool TEvtFGTS::ReadXml()
{
    return LeTotalizador(*this, QStringLiteral("evtFGTS"), QStringLiteral("/evt/evtFGTS/"), gruposS5013());
}

} // namespace kx::esocial::s5013
