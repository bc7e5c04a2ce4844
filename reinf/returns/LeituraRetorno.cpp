#include "reinf/returns/LeituraRetorno.h"

namespace kx::reinf::retorno {

QString IdDoGrupo(const TLeitor &l)
{
    return l.ReadAttribute(QStringLiteral("id="));
}

void LeIdeStatus(TLeitor &l, int nivel, TideStatus &status)
{
    using S = TideStatus;
    static const std::vector<Campo<S>> kStatus = {
        {QStringLiteral("cdRetorno"), &S::cdRetorno},
        {QStringLiteral("descRetorno"), &S::descRetorno},
    };
    using O = TRegOcorrsCollectionItem;
    static const std::vector<Campo<O>> kOcorrencia = {
        {QStringLiteral("tpOcorr"), &O::tpOcorr},
        {QStringLiteral("localErroAviso"), &O::localErroAviso},
        {QStringLiteral("codResp"), &O::codResp},
        {QStringLiteral("dscResp"), &O::dscResp},
    };
    LeCampos(l, status, kStatus);
    LeLista(l, nivel + 1, QStringLiteral("regOcorrs"), status.regOcorrs, kOcorrencia);
}

void LeCabecalho(TLeitor &l, int nivel, const CabecalhoRetorno &c)
{
    c.Id = IdDoGrupo(l);
    if (Grupo(l, nivel + 1, QStringLiteral("ideEvento")))
        c.ideEvento.perApur = l.ReadField(kx::xml::fkText, QStringLiteral("perApur")).toString();
    if (Grupo(l, nivel + 1, QStringLiteral("ideContri"))) {
        static const std::vector<Campo<TideContrib>> kContri = {
            {QStringLiteral("tpInsc"), &TideContrib::tpInsc},
            {QStringLiteral("nrInsc"), &TideContrib::nrInsc},
        };
        LeCampos(l, c.ideContri, kContri);
    }
    if (Grupo(l, nivel + 1, QStringLiteral("ideRecRetorno")) && Grupo(l, nivel + 2, QStringLiteral("ideStatus")))
        LeIdeStatus(l, nivel + 2, c.ideStatus);
}

void LeInfoRecEv(TLeitor &l, int nivel, TInfoRecEv &info, bool protocoloDoLote, bool comFechRet)
{
    if (!Grupo(l, nivel, QStringLiteral("infoRecEv")))
        return;
    using I = TInfoRecEv;
    std::vector<Campo<I>> campos = {
        {QStringLiteral("nrRecArqBase"), &I::nrRecArqBase},
        protocoloDoLote ? Campo<I>{QStringLiteral("nrProtLote"), &I::nrProtLote}
                        : Campo<I>{QStringLiteral("nrProtEntr"), &I::nrProtEntr},
        {QStringLiteral("dhProcess"), &I::dhProcess},
        {QStringLiteral("dhRecepcao"), &I::dhRecepcao},
        {QStringLiteral("tpEv"), &I::tpEv},
        {QStringLiteral("idEv"), &I::idEv},
        {QStringLiteral("hash"), &I::hash},
    };
    if (comFechRet)
        campos.push_back({QStringLiteral("fechRet"), &I::fechRet});
    LeCampos(l, info, campos);
}

} // namespace kx::reinf::retorno
