#include "reinf/returns/RetornoConsultaReinf.h"

namespace kx::reinf {

namespace {

using namespace kx::reinf::retorno;
using Rec = TRetornoEventosCollectionItem;

std::vector<Campo<Rec>> camposDoRecibo(bool ligacao)
{
    std::vector<Campo<Rec>> campos = {
        {QStringLiteral("iniValid"), &Rec::iniValid},
        {QStringLiteral("fimValid"), &Rec::fimValid},
        {QStringLiteral("dtHoraRecebimento"), &Rec::dtHoraRecebimento},
        {QStringLiteral("nrProtocolo"), &Rec::nrProtocolo},
        {QStringLiteral("nrRecibo"), &Rec::nrRecibo},
        {QStringLiteral("situacaoEvento"), &Rec::situacaoEvento},
        {QStringLiteral("aplicacaoRecepcao"), &Rec::aplicacaoRecepcao},
    };
    if (ligacao) {
        campos.push_back({QStringLiteral("tpEntLig"), &Rec::tpEntLig});
        campos.push_back({QStringLiteral("cnpjLig"), &Rec::cnpjLig});
        campos.push_back({QStringLiteral("tpProc"), &Rec::tpProc});
        campos.push_back({QStringLiteral("nrProc"), &Rec::nrProc});
    }
    return campos;
}

// The receipt list: root Reinf with the status and one entry per event.
void leListaDeRecibos(TLeitor &l, TideStatus &status, TRetornoEventosCollection &recibos, bool ligacao)
{
    if (Grupo(l, 2, QStringLiteral("ideStatus")))
        LeIdeStatus(l, 2, status);
    if (!Grupo(l, 2, QStringLiteral("retornoEventos")))
        return;
    const auto campos = camposDoRecibo(ligacao);
    CadaGrupo(l, 3, QStringLiteral("evento"), [&] {
        Rec &r = recibos.New();
        r.Id = IdDoGrupo(l);
        LeCampos(l, r, campos);
    });
}

using Cons = TtotApurConsCollectionItem;

struct PeriodoConsulta {
    const char *sufixo;
    TtotApurConsCollection TinfoTotalCR::*lista;
};

const PeriodoConsulta kPeriodosConsulta[] = {
    {"Men", &TinfoTotalCR::totApurMen}, {"Qui", &TinfoTotalCR::totApurQui}, {"Dec", &TinfoTotalCR::totApurDec},
    {"Sem", &TinfoTotalCR::totApurSem}, {"Dia", &TinfoTotalCR::totApurDia},
};

// The period item's tags; infoTotalCR carries only the period, the code and
// the two DCTF amounts.
std::vector<Campo<Cons>> camposDoPeriodoConsulta(const PeriodoConsulta &p, bool completo)
{
    const QString s = QLatin1String(p.sufixo);
    const QString vlr = QStringLiteral("vlrCR") + s;
    std::vector<Campo<Cons>> campos;
    if (s != QLatin1String("Men"))
        campos.push_back({QStringLiteral("perApur") + s, &Cons::perApur});
    campos.push_back({QStringLiteral("CR") + s, &Cons::CR});
    if (completo) {
        campos.push_back({vlr + QStringLiteral("Inf"), &Cons::vlrCRInf});
        campos.push_back({vlr + QStringLiteral("Calc"), &Cons::vlrCRCalc});
    }
    campos.push_back({vlr + QStringLiteral("DCTF"), &Cons::vlrCRDCTF});
    if (completo) {
        campos.push_back({vlr + QStringLiteral("SuspInf"), &Cons::vlrCRSuspInf});
        campos.push_back({vlr + QStringLiteral("SuspCalc"), &Cons::vlrCRSuspCalc});
    }
    campos.push_back({vlr + QStringLiteral("SuspDCTF"), &Cons::vlrCRSuspDCTF});
    if (completo)
        campos.push_back({QStringLiteral("natRend"), &Cons::natRend});
    return campos;
}

void lePeriodos(TLeitor &l, TinfoTotalCR &info, bool completo)
{
    for (const PeriodoConsulta &p : kPeriodosConsulta)
        LeLista(l, 3, QStringLiteral("totApur") + QLatin1String(p.sufixo), info.*p.lista, camposDoPeriodoConsulta(p, completo));
}

} // namespace

bool TRetConsultaTotalContrib::Le(const Forma &forma)
{
    try {
        TLeitor &l = Leitor;
        l.Grupo = l.Arquivo;
        XML = l.Arquivo;
        TEvtTotalContrib &t = evtTotalContrib;
        if (Grupo(l, 1, QStringLiteral("evtTotalContrib"))) {
            LeCabecalho(l, 1, {t.Id, t.ideEvento, t.ideContri, t.ideStatus});
            LeInfoRecEv(l, 2, t.infoRecEv, false, false);
            if (Grupo(l, 2, QStringLiteral("infoTotalContrib"))) {
                using I = TInfoTotalContrib;
                std::vector<Campo<I>> campos = {{QStringLiteral("nrRecArqBase"), &I::nrRecArqBase},
                                                {QStringLiteral("indExistInfo"), &I::indExistInfo}};
                if (forma.identEscritDCTF)
                    campos.push_back({QStringLiteral("identEscritDCTF"), &I::identEscritDCTF});
                TInfoTotalContrib &info = t.infoTotalContrib;
                LeCampos(l, info, campos);
                CadaGrupo(l, 3, QStringLiteral("RTom"), [&] {
                    TRTom &tom = info.RTom.New();
                    LeCampos(l, tom, CamposRTom(forma.cno));
                    LeLista(l, 4, QStringLiteral("infoCRTom"), tom.infoCRTom, CamposInfoCRTom());
                });
                LeLista(l, 3, QStringLiteral("RPrest"), info.RPrest, CamposRPrest());
                LeLista(l, 3, QStringLiteral("RRecRepAD"), info.RRecRepAD, CamposRRecRepAD());
                LeLista(l, 3, QStringLiteral("RComl"), info.RComl, CamposRComl());
                LeLista(l, 3, QStringLiteral("RAquis"), info.RAquis, CamposRAquis());
                LeLista(l, 3, QStringLiteral("RCPRB"), info.RCPRB, CamposRCPRB());
            }
        } else if (Grupo(l, 1, QStringLiteral("Reinf"))) {
            leListaDeRecibos(l, t.ideStatus, t.RetornoEventos, forma.ligacao);
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TRetConsulta_R9015::ReadXml()
{
    try {
        TLeitor &l = Leitor;
        l.Grupo = l.Arquivo;
        XML = l.Arquivo;
        TevtRetCons &r = evtRetCons;
        if (Grupo(l, 1, QStringLiteral("evtRetCons"))) {
            LeCabecalho(l, 1, {r.Id, r.ideEvento, r.ideContri, r.ideStatus});
            LeInfoRecEv(l, 2, r.infoRecEv, true, true);
            if (Grupo(l, 2, QStringLiteral("infoCR_CNR"))) {
                using I = TinfoCR_CNR;
                static const std::vector<Campo<I>> campos = {
                    {QStringLiteral("nrRecArqBase"), &I::nrRecArqBase},
                    {QStringLiteral("indExistInfo"), &I::indExistInfo},
                    {QStringLiteral("identEscritDCTF"), &I::identEscritDCTF},
                };
                LeCampos(l, r.infoCR_CNR, campos);
                lePeriodos(l, r.infoCR_CNR, true);
            }
            if (Grupo(l, 2, QStringLiteral("infoTotalCR")))
                lePeriodos(l, r.infoTotalCR, false);
        } else if (Grupo(l, 1, QStringLiteral("Reinf"))) {
            leListaDeRecibos(l, r.ideStatus, r.RetornoEventos, false);
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace kx::reinf
