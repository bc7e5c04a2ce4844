#include "esocial/events/S1005.h"

#include "esocial/events/EventoTabela.h"
#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s1005 {

using kx::xml::fkText;
using Ev = TEvtTabEstab;

const ElementoXml<Ev, TIdeEstab> kIdeEstab[] = {
    {"tpInsc", fkText, 1, 1, 1, [](const Ev &, const TIdeEstab &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }},
    {"nrInsc", fkText, 1, 15, 1, [](const Ev &, const TIdeEstab &r) -> QVariant { return r.nrInsc; }},
    {"iniValid", fkText, 7, 7, 1, [](const Ev &, const TIdeEstab &r) -> QVariant { return r.iniValid; }},
    {"fimValid", fkText, 7, 7, 0, [](const Ev &, const TIdeEstab &r) -> QVariant { return r.fimValid; }},
};

// infoTrab: always up to ve02_05_00 (empty when nothing was filled); from
// the S-1 layouts on only with an apprentice group or a disabled-worker
// group that names its process.
bool temInfoPCD(const Ev &e, const TInfoTrab &r)
{
    return r.HasInfoPCD() && (e.LayoutVersion <= kAteS0205 || !r.infoPCD.get().nrProcJud.isEmpty());
}

const ElementoXml<Ev, TinfoCaepf> kInfoCaepf[] = {
    {"tpCaepf", fkText, 1, 1, 1, [](const Ev &, const TinfoCaepf &r) -> QVariant { return TpCaepfParaTexto(r.tpCaepf); }},
};

const ElementoXml<Ev, TInfoObra> kInfoObra[] = {
    {"indSubstPatrObra", fkText, 1, 1, 1,
     [](const Ev &, const TInfoObra &r) -> QVariant { return IndSubstPatrObraParaTexto(r.indSubstPatrObra); }},
};

const ElementoXml<Ev, TInfoPCD> kInfoPCD[] = {
    {"nrProcJud", fkText, 0, 20, 0, [](const Ev &, const TInfoPCD &r) -> QVariant { return r.nrProcJud; }},
};

const ElementoXml<Ev, TInfoEntEducCollectionItem> kInfoEntEduc[] = {
    {"nrInsc", fkText, 1, 15, 1, [](const Ev &, const TInfoEntEducCollectionItem &r) -> QVariant { return r.nrInsc; }},
};

const ElementoXml<Ev, TInfoApr> kInfoApr[] = {
    {"nrProcJud", fkText, 1, 20, 0, [](const Ev &, const TInfoApr &r) -> QVariant { return r.nrProcJud; }},
    {"infoEntEduc", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TInfoApr &r) {
         const TInfoEntEducCollection &entidades = r.infoEntEduc();
         for (int i = 0; i < entidades.Count(); ++i)
             EscreveGrupo(e, QStringLiteral("infoEntEduc"), kInfoEntEduc, entidades.Items(i));
         e.AlertaOcorrencias(QStringLiteral("infoEntEduc"), QStringLiteral("Lista de Informações das Entidades Educativas"),
                             entidades.Count());
     }},
};

const ElementoXml<Ev, TDadosEstab> kDadosEstab[] = {
    {"cnaePrep", fkText, 1, 7, 1, [](const Ev &, const TDadosEstab &r) -> QVariant { return r.cnaePrep; }},
    {"cnpjResp", fkText, 1, 14, 1, [](const Ev &, const TDadosEstab &r) -> QVariant { return r.cnpjResp; },
     [](const Ev &, const TDadosEstab &r) { return !r.cnpjResp.isEmpty(); }, kDesdeS1},
    {"aliqGilrat", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TDadosEstab &r) {
         e.WriteAliqGilrat(e.ideEmpregador(), e.infoEstab().ideEstab().tpInsc, r.aliqGilrat(), QStringLiteral("aliqGilrat"));
     }},
    {"infoCaepf", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const TDadosEstab &r) { return r.HasInfoCaepf() && int(r.infoCaepf.get().tpCaepf) != 0; },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const TDadosEstab &r) { EscreveGrupo(e, QStringLiteral("infoCaepf"), kInfoCaepf, r.infoCaepf.get()); }},
    {"infoObra", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const TDadosEstab &r) { return r.HasInfoObra() && int(r.infoObra.get().indSubstPatrObra) != 0; },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const TDadosEstab &r) { EscreveGrupo(e, QStringLiteral("infoObra"), kInfoObra, r.infoObra.get()); }},
    {"infoTrab", fkText, 0, 0, 0, nullptr,
     [](const Ev &e, const TDadosEstab &r) {
         return e.LayoutVersion <= kAteS0205 || r.infoTrab().HasInfoApr() || temInfoPCD(e, r.infoTrab());
     },
     ve02_04_01, veS01_02_00, [](Ev &e, const TDadosEstab &r) { e.WriteInfoTrab(r.infoTrab()); }},
};

const ElementoXml<Ev, TInfoTrab> kInfoTrab[] = {
    {"infoApr", fkText, 0, 0, 0, nullptr, [](const Ev &, const TInfoTrab &r) { return r.HasInfoApr(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const TInfoTrab &r) { EscreveGrupo(e, QStringLiteral("infoApr"), kInfoApr, r.infoApr.get()); }},
    {"infoPCD", fkText, 0, 0, 0, nullptr, temInfoPCD, ve02_04_01, veS01_02_00,
     [](Ev &e, const TInfoTrab &r) { EscreveGrupo(e, QStringLiteral("infoPCD"), kInfoPCD, r.infoPCD.get()); }},
};

} // namespace s1005

bool TEvtTabEstab::BuildXml()
{
    return GerarEvento(teS1005, QStringLiteral("evtTabEstab"), ideEmpregador().nrInsc, [this] {
        EscreveEventoDeTabela(
            *this, Operation, ideEvento(), ideEmpregador(), QStringLiteral("infoEstab"),
            [this] { EscreveGrupo(*this, QStringLiteral("ideEstab"), s1005::kIdeEstab, infoEstab().ideEstab()); },
            [this] { WriteDadosEstab(infoEstab().dadosEstab()); }, [this] { return NovaValidadeDe(infoEstab()); });
    });
}

void TEvtTabEstab::WriteDadosEstab(const TDadosEstab &dadosEstab)
{
    EscreveGrupo(*this, QStringLiteral("dadosEstab"), s1005::kDadosEstab, dadosEstab);
}

void TEvtTabEstab::WriteInfoTrab(const TInfoTrab &infoTrab)
{
    EscreveGrupo(*this, QStringLiteral("infoTrab"), s1005::kInfoTrab, infoTrab);
}

} // namespace kx::esocial
