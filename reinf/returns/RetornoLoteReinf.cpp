#include "reinf/returns/RetornoLoteReinf.h"

namespace kx::reinf {

namespace retorno {

#define KX_CAMPO(Tipo, nome) Campo<Tipo>{QStringLiteral(#nome), &Tipo::nome}

const std::vector<Campo<TRTom>> &CamposRTom(bool comCno)
{
    static const std::vector<Campo<TRTom>> semCno = {
        KX_CAMPO(TRTom, cnpjPrestador), KX_CAMPO(TRTom, vlrTotalBaseRet), KX_CAMPO(TRTom, vlrTotalRetPrinc),
        KX_CAMPO(TRTom, vlrTotalRetAdic), KX_CAMPO(TRTom, vlrTotalNRetPrinc), KX_CAMPO(TRTom, vlrTotalNRetAdic),
    };
    static const std::vector<Campo<TRTom>> comCnoLista = [] {
        std::vector<Campo<TRTom>> campos = semCno;
        campos.insert(campos.begin() + 1, KX_CAMPO(TRTom, cno));
        return campos;
    }();
    return comCno ? comCnoLista : semCno;
}

const std::vector<Campo<TinfoCRTomCollectionItem>> &CamposInfoCRTom()
{
    using I = TinfoCRTomCollectionItem;
    static const std::vector<Campo<I>> campos = {KX_CAMPO(I, CRTom), KX_CAMPO(I, VlrCRTom), KX_CAMPO(I, VlrCRTomSusp)};
    return campos;
}

const std::vector<Campo<TRPrest>> &CamposRPrest()
{
    static const std::vector<Campo<TRPrest>> campos = {
        KX_CAMPO(TRPrest, tpInscTomador), KX_CAMPO(TRPrest, nrInscTomador), KX_CAMPO(TRPrest, vlrTotalBaseRet),
        KX_CAMPO(TRPrest, vlrTotalRetPrinc), KX_CAMPO(TRPrest, vlrTotalRetAdic), KX_CAMPO(TRPrest, vlrTotalNRetPrinc),
        KX_CAMPO(TRPrest, vlrTotalNRetAdic),
    };
    return campos;
}

const std::vector<Campo<TRRecRepADCollectionItem>> &CamposRRecRepAD()
{
    using I = TRRecRepADCollectionItem;
    static const std::vector<Campo<I>> campos = {
        KX_CAMPO(I, cnpjAssocDesp), KX_CAMPO(I, vlrTotalRep), KX_CAMPO(I, vlrTotalRet), KX_CAMPO(I, vlrTotalNRet),
        KX_CAMPO(I, CRRecRepAD), KX_CAMPO(I, vlrCRRecRepAD), KX_CAMPO(I, vlrCRRecRepADSusp),
    };
    return campos;
}

const std::vector<Campo<TRComlCollectionItem>> &CamposRComl()
{
    using I = TRComlCollectionItem;
    static const std::vector<Campo<I>> campos = {
        KX_CAMPO(I, vlrCPApur), KX_CAMPO(I, vlrRatApur), KX_CAMPO(I, vlrSenarApur), KX_CAMPO(I, vlrCPSusp),
        KX_CAMPO(I, vlrRatSusp), KX_CAMPO(I, vlrSenarSusp), KX_CAMPO(I, CRComl), KX_CAMPO(I, vlrCRComl),
        KX_CAMPO(I, vlrCRComlSusp),
    };
    return campos;
}

const std::vector<Campo<TRAquisCollectionItem>> &CamposRAquis()
{
    using I = TRAquisCollectionItem;
    static const std::vector<Campo<I>> campos = {KX_CAMPO(I, CRAquis), KX_CAMPO(I, vlrCRAquis), KX_CAMPO(I, vlrCRAquisSusp)};
    return campos;
}

const std::vector<Campo<TRCPRBCollectionItem>> &CamposRCPRB()
{
    using I = TRCPRBCollectionItem;
    static const std::vector<Campo<I>> campos = {
        KX_CAMPO(I, codRec), KX_CAMPO(I, vlrCPApurTotal), KX_CAMPO(I, vlrCPRBSusp),
        KX_CAMPO(I, CRCPRB), KX_CAMPO(I, vlrCRCPRB), KX_CAMPO(I, vlrCRCPRBSusp),
    };
    return campos;
}

} // namespace retorno

namespace {

using namespace kx::reinf::retorno;

void leTotaisR5001(TLeitor &l, TEvtTotal &t)
{
    LeCabecalho(l, 4, {t.Id, t.ideEvento, t.ideContri, t.ideStatus});
    LeInfoRecEv(l, 5, t.infoRecEv, false, false);
    if (!Grupo(l, 5, QStringLiteral("infoTotal")))
        return;
    TinfoTotal &info = t.infoTotal;
    info.nrRecArqBase = l.ReadField(kx::xml::fkText, QStringLiteral("nrRecArqBase")).toString();
    if (Grupo(l, 6, QStringLiteral("RTom"))) {
        LeCampos(l, info.RTom, CamposRTom(false));
        LeLista(l, 7, QStringLiteral("infoCRTom"), info.RTom.infoCRTom, CamposInfoCRTom());
    }
    if (Grupo(l, 6, QStringLiteral("RPrest")))
        LeCampos(l, info.RPrest, CamposRPrest());
    LeLista(l, 6, QStringLiteral("RRecRepAD"), info.RRecRepAD, CamposRRecRepAD());
    LeLista(l, 6, QStringLiteral("RComl"), info.RComl, CamposRComl());
    LeLista(l, 6, QStringLiteral("RAquis"), info.RAquis, CamposRAquis());
    LeLista(l, 6, QStringLiteral("RCPRB"), info.RCPRB, CamposRCPRB());
    if (Grupo(l, 6, QStringLiteral("RRecEspetDesp"))) {
        using R = TRRecEspetDesp;
        static const std::vector<Campo<R>> campos = {
            KX_CAMPO(R, vlrReceitaTotal), KX_CAMPO(R, vlrCPApurTotal), KX_CAMPO(R, vlrCPSuspTotal),
            KX_CAMPO(R, CRRecEspetDesp), KX_CAMPO(R, vlrCRRecEspetDesp), KX_CAMPO(R, vlrCRRecEspetDespSusp),
        };
        LeCampos(l, info.RRecEspetDesp, campos);
    }
}

#undef KX_CAMPO

// cdResposta and cdRetorno come as text; one that is no number stops the
// reading.
int codigoDoStatus(const TLeitor &l, const QString &tag)
{
    const QString texto = l.ReadField(kx::xml::fkText, tag).toString();
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    if (!ok && !texto.isEmpty())
        throw std::runtime_error("status");
    return codigo;
}

} // namespace

bool TRetEnvioLote::ReadXml()
{
    const QString &texto = Leitor.Arquivo;
    if (texto.contains(QLatin1String("retornoLoteEventosAssincrono")) || texto.contains(QLatin1String("retornoRecibosChaveEvento")))
        return ReadAsyncReturn();
    return ReadLotReturn();
}

bool TRetEnvioLote::ReadLotReturn()
{
    try {
        TLeitor &l = Leitor;
        l.Grupo = l.Arquivo;
        if (!Grupo(l, 1, QStringLiteral("retornoLoteEventos")))
            return true;
        Id = IdDoGrupo(l);
        if (Grupo(l, 2, QStringLiteral("ideTransmissor")))
            ideTransmissor.IdTransmissor = l.ReadField(kx::xml::fkText, QStringLiteral("IdTransmissor")).toString();
        if (Grupo(l, 2, QStringLiteral("status"))) {
            status.cdStatus = l.ReadField(kx::xml::fkInteger, QStringLiteral("cdStatus")).toInt();
            status.descRetorno = l.ReadField(kx::xml::fkText, QStringLiteral("descRetorno")).toString();
            if (Grupo(l, 3, QStringLiteral("dadosRegistroOcorrenciaLote"))) {
                using O = TOcorrenciasCollectionItem;
                static const std::vector<Campo<O>> campos = {
                    {QStringLiteral("tipo"), &O::tipo},
                    {QStringLiteral("localizacaoErroAviso"), &O::localizacaoErroAviso},
                    {QStringLiteral("codigo"), &O::codigo},
                    {QStringLiteral("descricao"), &O::descricao},
                };
                LeLista(l, 4, QStringLiteral("ocorrencias"), status.ocorrencias, campos);
            }
        }
        ReadEvents();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TRetEnvioLote::ReadAsyncReturn()
{
    try {
        TLeitor &l = Leitor;
        l.Grupo = l.Arquivo;
        if (Grupo(l, 1, QStringLiteral("retornoLoteEventosAssincrono"))) {
            if (Grupo(l, 2, QStringLiteral("ideContribuinte"))) {
                static const std::vector<Campo<TideContrib>> campos = {
                    {QStringLiteral("tpInsc"), &TideContrib::tpInsc},
                    {QStringLiteral("nrInsc"), &TideContrib::nrInsc},
                };
                LeCampos(l, ideContribuinte, campos);
            }
            if (Grupo(l, 2, QStringLiteral("status"))) {
                status.cdStatus = codigoDoStatus(l, QStringLiteral("cdResposta"));
                status.descRetorno = l.ReadField(kx::xml::fkText, QStringLiteral("descResposta")).toString();
                if (Grupo(l, 3, QStringLiteral("ocorrencias"))) {
                    using O = TOcorrenciasCollectionItem;
                    static const std::vector<Campo<O>> campos = {
                        {QStringLiteral("codigo"), &O::codigo},
                        {QStringLiteral("descricao"), &O::descricao},
                        {QStringLiteral("tipo"), &O::tipo},
                        {QStringLiteral("localizacao"), &O::localizacaoErroAviso},
                    };
                    LeLista(l, 4, QStringLiteral("ocorrencia"), status.ocorrencias, campos);
                }
            }
            if (Grupo(l, 2, QStringLiteral("dadosRecepcaoLote"))) {
                using D = TdadosRecepcaoLote;
                static const std::vector<Campo<D>> campos = {
                    {QStringLiteral("dhRecepcao"), &D::dhRecepcao},
                    {QStringLiteral("versaoAplicativoRecepcao"), &D::versaoAplicativoRecepcao},
                    {QStringLiteral("protocoloEnvio"), &D::protocoloEnvio},
                };
                LeCampos(l, dadosRecepcaoLote, campos);
            }
            if (Grupo(l, 2, QStringLiteral("dadosProcessamentoLote")))
                dadosProcessamentoLote.versaoAplicativoProcessamentoLote =
                    l.ReadField(kx::xml::fkText, QStringLiteral("versaoAplicativoProcessamentoLote")).toString();
            ReadEvents();
        } else if (Grupo(l, 1, QStringLiteral("Reinf"))) {
            if (Grupo(l, 2, QStringLiteral("ideStatus"))) {
                status.cdStatus = codigoDoStatus(l, QStringLiteral("cdRetorno"));
                status.descRetorno = l.ReadField(kx::xml::fkText, QStringLiteral("descRetorno")).toString();
            }
            ReadEvents();
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void TRetEnvioLote::ReadEvents()
{
    TLeitor &l = Leitor;
    if (!Grupo(l, 2, QStringLiteral("retornoEventos")))
        return;
    CadaGrupo(l, 3, QStringLiteral("evento"), [&] {
        TeventoCollectionItem &item = retornoEventos.New();
        const QString grupo = l.Grupo;
        // The layouts name it Id; a lower-case id would first match the
        // returned event's own attribute inside.
        item.Id = l.ReadAttribute(QStringLiteral("Id"), QStringLiteral("evento"));
        if (item.Id.isEmpty())
            item.Id = l.ReadAttribute(QStringLiteral("id"), QStringLiteral("evento"));
        const qsizetype maior = grupo.indexOf(QLatin1Char('>'));
        const qsizetype fim = grupo.indexOf(QLatin1String("</evento"));
        item.XML = grupo.mid(maior + 1, (fim >= 0 ? fim : grupo.size()) - maior - 1);
        if (Grupo(l, 4, QStringLiteral("evtRet"))) {
            item.evtRet.Leitor.Arquivo = item.XML;
            item.evtRet.ReadXml();
        } else if (Grupo(l, 4, QStringLiteral("evtTotal"))) {
            leTotaisR5001(l, item.evtTotal);
        }
    });
}

} // namespace kx::reinf
