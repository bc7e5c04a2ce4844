#include "esocial/events/S1020.h"

#include "esocial/events/EventoTabela.h"
#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s1020 {

using kx::xml::fkDecimal4;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TevtTabLotacao;

const ElementoXml<Ev, TIdeLotacao> kIdeLotacao[] = {
    {"codLotacao", fkText, 1, 30, 1, [](const Ev &, const TIdeLotacao &r) -> QVariant { return r.codLotacao; }},
    {"iniValid", fkText, 7, 7, 1, [](const Ev &, const TIdeLotacao &r) -> QVariant { return r.iniValid; }},
    {"fimValid", fkText, 7, 7, 0, [](const Ev &, const TIdeLotacao &r) -> QVariant { return r.fimValid; }},
};

const ElementoXml<Ev, TProcJudTerceiroCollectionItem> kProcJudTerceiro[] = {
    {"codTerc", fkText, 1, 4, 1, [](const Ev &, const TProcJudTerceiroCollectionItem &r) -> QVariant { return r.codTerc; }},
    {"nrProcJud", fkText, 1, 20, 1, [](const Ev &, const TProcJudTerceiroCollectionItem &r) -> QVariant { return r.nrProcJud; }},
    {"codSusp", fkInteger, 1, 14, 1, [](const Ev &, const TProcJudTerceiroCollectionItem &r) -> QVariant { return r.codSusp; },
     [](const Ev &, const TProcJudTerceiroCollectionItem &r) { return !r.codSusp.trimmed().isEmpty(); }},
};

const ElementoXml<Ev, TFPasLotacao> kFpasLotacao[] = {
    {"fpas", fkText, 1, 3, 1, [](const Ev &, const TFPasLotacao &r) -> QVariant { return r.fpas; }},
    {"codTercs", fkText, 1, 4, 1, [](const Ev &, const TFPasLotacao &r) -> QVariant { return r.codTercs; }},
    {"codTercsSusp", fkText, 1, 4, 0, [](const Ev &, const TFPasLotacao &r) -> QVariant { return r.codTercsSusp; }},
    {"infoProcJudTerceiros", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const TFPasLotacao &r) {
         return r.infoProcJudTerceiros.exists() && r.infoProcJudTerceiros.get().procJudTerceiro().Count() > 0;
     },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const TFPasLotacao &r) {
         const TProcJudTerceiroCollection &lista = r.infoProcJudTerceiros.get().procJudTerceiro();
         e.Gerador.WriteGroup(QStringLiteral("infoProcJudTerceiros"));
         for (int i = 0; i < lista.Count(); ++i)
             EscreveGrupo(e, QStringLiteral("procJudTerceiro"), kProcJudTerceiro, lista.Items(i));
         e.AlertaOcorrencias(QStringLiteral("infoProcJudTerceiros"), QStringLiteral("Lista de Processos Judic. Terceiros"),
                             lista.Count());
         e.Gerador.WriteGroup(QStringLiteral("/infoProcJudTerceiros"));
     }},
};

bool temProprietario(const Ev &e, const TInfoEmprParcial &r)
{
    return e.LayoutVersion <= kAteS0205 || !r.nrInscProp.isEmpty();
}

const ElementoXml<Ev, TInfoEmprParcial> kInfoEmprParcial[] = {
    {"tpInscContrat", fkText, 1, 1, 1,
     [](const Ev &, const TInfoEmprParcial &r) -> QVariant { return TpInscContratParaTexto(r.tpInscContrat); }},
    {"nrInscContrat", fkText, 1, 14, 1, [](const Ev &, const TInfoEmprParcial &r) -> QVariant { return r.nrInscContrat; }},
    {"tpInscProp", fkText, 1, 1, 1, [](const Ev &, const TInfoEmprParcial &r) -> QVariant { return TpInscPropParaTexto(r.tpInscProp); },
     temProprietario},
    {"nrInscProp", fkText, 1, 14, 1, [](const Ev &, const TInfoEmprParcial &r) -> QVariant { return r.nrInscProp; },
     temProprietario},
};

const ElementoXml<Ev, TdadosOpPort> kDadosOpPort[] = {
    {"aliqRat", fkText, 1, 1, 1, [](const Ev &, const TdadosOpPort &r) -> QVariant { return AliqRatParaTexto(r.aliqRat); }},
    {"fap", fkDecimal4, 1, 5, 1, [](const Ev &, const TdadosOpPort &r) -> QVariant { return r.fap; }},
};

// The lotação type as a number; a code that is none stops the build
// naming the lotação.
int tipoDaLotacao(const Ev &e, const TDadosLotacao &r)
{
    bool ok = false;
    const int tipo = r.tpLotacao.trimmed().toInt(&ok);
    if (!ok)
        throw EKdxException(QStringLiteral("O tipo da lotação %1 (\"%2\") não é um número.")
                                .arg(e.infoLotacao().ideLotacao().codLotacao, r.tpLotacao));
    return tipo;
}

const ElementoXml<Ev, TDadosLotacao> kDadosLotacao[] = {
    {"tpLotacao", fkText, 2, 2, 1, [](const Ev &, const TDadosLotacao &r) -> QVariant { return r.tpLotacao; }},
    // Only the types of a lotação with its own inscription (02 to 09) carry it.
    {"tpInsc", fkText, 1, 1, 0, [](const Ev &, const TDadosLotacao &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); },
     [](const Ev &e, const TDadosLotacao &r) {
         const int tipo = tipoDaLotacao(e, r);
         return tipo >= 2 && tipo <= 9;
     }},
    {"nrInsc", fkText, 1, 15, 0, [](const Ev &, const TDadosLotacao &r) -> QVariant { return r.nrInsc; }},
    {"fpasLotacao", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TDadosLotacao &r) { EscreveGrupo(e, QStringLiteral("fpasLotacao"), kFpasLotacao, r.fpasLotacao()); }},
    {"infoEmprParcial", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const TDadosLotacao &r) { return !r.infoEmprParcial().nrInscContrat.isEmpty(); }, ve02_04_01,
     veS01_02_00,
     [](Ev &e, const TDadosLotacao &r) {
         EscreveGrupo(e, QStringLiteral("infoEmprParcial"), kInfoEmprParcial, r.infoEmprParcial());
     }},
    {"dadosOpPort", fkText, 0, 0, 0, nullptr, [](const Ev &, const TDadosLotacao &r) { return r.dadosOpPort().fap > 0; },
     kDesdeS1, veS01_02_00,
     [](Ev &e, const TDadosLotacao &r) { EscreveGrupo(e, QStringLiteral("dadosOpPort"), kDadosOpPort, r.dadosOpPort()); }},
};

} // namespace s1020

bool TevtTabLotacao::BuildXml()
{
    return GerarEvento(teS1020, QStringLiteral("evtTabLotacao"), ideEmpregador().nrInsc, [this] {
        EscreveEventoDeTabela(
            *this, Operation, ideEvento(), ideEmpregador(), QStringLiteral("infoLotacao"),
            [this] { EscreveGrupo(*this, QStringLiteral("ideLotacao"), s1020::kIdeLotacao, infoLotacao().ideLotacao()); },
            [this] { WriteDadosLotacao(infoLotacao().dadosLotacao()); }, [this] { return NovaValidadeDe(infoLotacao()); });
    });
}

void TevtTabLotacao::WriteDadosLotacao(TDadosLotacao &dadosLotacao)
{
    dadosLotacao.fpasLotacao().infoProcJudTerceiros();
    EscreveGrupo(*this, QStringLiteral("dadosLotacao"), s1020::kDadosLotacao, dadosLotacao);
}

} // namespace kx::esocial
