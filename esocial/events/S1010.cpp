#include "esocial/events/S1010.h"

#include "esocial/events/EventoTabela.h"
#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s1010 {

using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TEvtTabRubrica;

const ElementoXml<Ev, TIdeRubrica> kIdeRubrica[] = {
    {"codRubr", fkText, 1, 30, 1, [](const Ev &, const TIdeRubrica &r) -> QVariant { return r.codRubr; }},
    {"ideTabRubr", fkText, 1, 8, 1, [](const Ev &, const TIdeRubrica &r) -> QVariant { return r.ideTabRubr; },
     [](const Ev &, const TIdeRubrica &r) { return !r.ideTabRubr.isEmpty(); }, ve02_04_01, kAteS0205},
    {"ideTabRubr", fkText, 1, 8, 1, [](const Ev &, const TIdeRubrica &r) -> QVariant { return r.ideTabRubr; }, nullptr,
     kDesdeS1},
    {"iniValid", fkText, 7, 7, 1, [](const Ev &, const TIdeRubrica &r) -> QVariant { return r.iniValid; }},
    {"fimValid", fkText, 7, 7, 0, [](const Ev &, const TIdeRubrica &r) -> QVariant { return r.fimValid; }},
};

const ElementoXml<Ev, TIdeProcessoCPCollectionItem> kIdeProcessoCP[] = {
    {"tpProc", fkText, 1, 1, 1, [](const Ev &, const TIdeProcessoCPCollectionItem &r) -> QVariant { return TpProcParaTexto(r.tpProc); }},
    {"nrProc", fkText, 1, 21, 1, [](const Ev &, const TIdeProcessoCPCollectionItem &r) -> QVariant { return r.nrProc; }},
    {"extDecisao", fkText, 1, 1, 1,
     [](const Ev &, const TIdeProcessoCPCollectionItem &r) -> QVariant { return ExtDecisaoParaTexto(r.extDecisao); }},
    {"codSusp", fkText, 1, 14, 1, [](const Ev &, const TIdeProcessoCPCollectionItem &r) -> QVariant { return r.codSusp; },
     [](const Ev &, const TIdeProcessoCPCollectionItem &r) { return !r.codSusp.trimmed().isEmpty(); }, ve02_04_01,
     kAteS0205},
    {"codSusp", fkText, 1, 14, 1, [](const Ev &, const TIdeProcessoCPCollectionItem &r) -> QVariant { return r.codSusp; },
     nullptr, kDesdeS1},
};

// One list of processes written whole, with the alert past 99.
void escreveProcessos(Ev &e, const QString &tag, const TProcessoCollection &lista)
{
    for (int i = 0; i < lista.Count(); ++i)
        e.WriteIdeProcesso(tag, lista.Items(i));
    e.AlertaOcorrencias(tag, QStringLiteral("Lista de Processos: ") + tag, lista.Count());
}

const ElementoXml<Ev, TDadosRubrica> kDadosRubrica[] = {
    {"dscRubr", fkText, 1, 100, 1, [](const Ev &, const TDadosRubrica &r) -> QVariant { return r.dscRubr; }},
    {"natRubr", fkInteger, 1, 4, 1, [](const Ev &, const TDadosRubrica &r) -> QVariant { return r.natRubr; }},
    {"tpRubr", fkText, 1, 1, 1, [](const Ev &, const TDadosRubrica &r) -> QVariant { return TpRubrParaTexto(r.tpRubr); }},
    {"codIncCP", fkText, 2, 2, 1, [](const Ev &, const TDadosRubrica &r) -> QVariant { return CodIncCPParaTexto(r.codIncCP); }},
    {"codIncIRRF", fkText, 2, 2, 1,
     [](const Ev &, const TDadosRubrica &r) -> QVariant { return CodIncIRRFParaTexto(r.codIncIRRF); }, nullptr, ve02_04_01,
     kAteS0205},
    // From the S-1 layouts on the code is a number: "00" is 0, "9011" is 9011.
    {"codIncIRRF", fkInteger, 1, 4, 1,
     [](const Ev &, const TDadosRubrica &r) -> QVariant { return CodIncIRRFParaTexto(r.codIncIRRF).toInt(); }, nullptr,
     kDesdeS1},
    {"codIncFGTS", fkText, 2, 2, 1,
     [](const Ev &, const TDadosRubrica &r) -> QVariant { return CodIncFGTSParaTexto(r.codIncFGTS); }},
    {"codIncCPRP", fkText, 2, 2, 1,
     [](const Ev &, const TDadosRubrica &r) -> QVariant { return CodIncCPRPParaTexto(r.codIncCPRP); },
     [](const Ev &, const TDadosRubrica &r) { return int(r.codIncCPRP) != kValores<TCodIncCPRP> - 1; }, kDesdeS1},
    {"tetoRemun", fkText, 1, 1, 1,
     [](const Ev &, const TDadosRubrica &r) -> QVariant { return SimNaoFacultativoParaTexto(r.tetoRemun); },
     [](const Ev &, const TDadosRubrica &r) { return int(r.tetoRemun) != 0; }, kDesdeS1},
    {"observacao", fkText, 0, 255, 0, [](const Ev &, const TDadosRubrica &r) -> QVariant { return r.observacao; }},
    {"ideProcessoCP", fkText, 0, 0, 0, nullptr, [](const Ev &, const TDadosRubrica &r) { return r.HasIdeProcessoCP(); },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const TDadosRubrica &r) {
         const TIdeProcessoCPCollection &lista = r.ideProcessoCP.get();
         for (int i = 0; i < lista.Count(); ++i)
             EscreveGrupo(e, QStringLiteral("ideProcessoCP"), kIdeProcessoCP, lista.Items(i));
         e.AlertaOcorrencias(QStringLiteral("ideProcessoCP"), QStringLiteral("Lista de Processos"), lista.Count());
     }},
    {"ideProcessoIRRF", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TDadosRubrica &r) { escreveProcessos(e, QStringLiteral("ideProcessoIRRF"), r.ideProcessoIRRF.get()); }},
    {"ideProcessoFGTS", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TDadosRubrica &r) { escreveProcessos(e, QStringLiteral("ideProcessoFGTS"), r.ideProcessoFGTS.get()); }},
    {"ideProcessoSIND", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const TDadosRubrica &r) { escreveProcessos(e, QStringLiteral("ideProcessoSIND"), r.ideProcessoSIND.get()); }},
};

} // namespace s1010

bool TEvtTabRubrica::BuildXml()
{
    return GerarEvento(teS1010, QStringLiteral("evtTabRubrica"), ideEmpregador().nrInsc, [this] {
        EscreveEventoDeTabela(
            *this, Operation, ideEvento(), ideEmpregador(), QStringLiteral("infoRubrica"),
            [this] { EscreveGrupo(*this, QStringLiteral("ideRubrica"), s1010::kIdeRubrica, infoRubrica().ideRubrica()); },
            [this] { WriteDadosRubrica(infoRubrica().dadosRubrica()); }, [this] { return NovaValidadeDe(infoRubrica()); });
    });
}

void TEvtTabRubrica::WriteDadosRubrica(TDadosRubrica &dadosRubrica)
{
    // The lists the table writes are there after the build, filled or not.
    dadosRubrica.ideProcessoIRRF();
    dadosRubrica.ideProcessoFGTS();
    if (LayoutVersion <= kAteS0205)
        dadosRubrica.ideProcessoSIND();
    EscreveGrupo(*this, QStringLiteral("dadosRubrica"), s1010::kDadosRubrica, dadosRubrica);
}

} // namespace kx::esocial
