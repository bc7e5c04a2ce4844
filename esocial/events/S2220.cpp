#include "esocial/events/S2220.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s2220 {

using kx::xml::fkDate;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TevtMonit;

bool preenchido(const QString &texto)
{
    return !texto.trimmed().isEmpty();
}

using EX = TExameCollectionItem;
const ElementoXml<Ev, EX> kExame[] = {
    {"dtExm", fkDate, 10, 10, 1, [](const Ev &, const EX &r) -> QVariant { return r.dtExm; }},
    {"procRealizado", fkText, 1, 4, 1, [](const Ev &, const EX &r) -> QVariant { return r.procRealizado; }},
    {"obsProc", fkText, 1, 999, 0, [](const Ev &, const EX &r) -> QVariant { return r.obsProc; }},
    {"ordExame", fkInteger, 1, 1, 1, [](const Ev &, const EX &r) -> QVariant { return OrdExameParaTexto(r.ordExame).toInt(); },
     [](const Ev &, const EX &r) { return !OrdExameParaTexto(r.ordExame).isEmpty(); }},
    {"indResult", fkInteger, 1, 1, 0, [](const Ev &, const EX &r) -> QVariant { return IndResultParaTexto(r.indResult).toInt(); },
     [](const Ev &, const EX &r) { return !IndResultParaTexto(r.indResult).isEmpty(); }},
};

// From S-1.2 the physician's council registration is optional.
const ElementoXml<Ev, TMedico> kMedico[] = {
    {"cpfMed", fkText, 11, 11, 0, [](const Ev &, const TMedico &r) -> QVariant { return r.cpfMed; },
     [](const Ev &, const TMedico &r) { return preenchido(r.cpfMed); }, ve02_04_01, kAteS0205},
    {"nisMed", fkText, 1, 11, 0, [](const Ev &, const TMedico &r) -> QVariant { return r.nisMed; },
     [](const Ev &, const TMedico &r) { return preenchido(r.nisMed); }, ve02_04_01, kAteS0205},
    {"nmMed", fkText, 1, 70, 1, [](const Ev &, const TMedico &r) -> QVariant { return r.nmMed; }},
    {"nrCRM", fkText, 1, 10, 1, [](const Ev &, const TMedico &r) -> QVariant { return r.nrCRM; }, nullptr, ve02_04_01,
     veS01_01_00},
    {"nrCRM", fkText, 1, 10, 0, [](const Ev &, const TMedico &r) -> QVariant { return r.nrCRM; }, nullptr, veS01_02_00},
    {"ufCRM", fkText, 2, 2, 1, [](const Ev &, const TMedico &r) -> QVariant { return r.ufCRM; }, nullptr, ve02_04_01,
     veS01_01_00},
    {"ufCRM", fkText, 2, 2, 0, [](const Ev &, const TMedico &r) -> QVariant { return r.ufCRM; }, nullptr, veS01_02_00},
};

const ElementoXml<Ev, TAso> kAso[] = {
    {"dtAso", fkDate, 10, 10, 1, [](const Ev &, const TAso &r) -> QVariant { return r.dtAso; }},
    {"resAso", fkText, 1, 1, 1, [](const Ev &, const TAso &r) -> QVariant { return ResAsoParaTexto(r.resAso); },
     [](const Ev &, const TAso &r) { return !ResAsoParaTexto(r.resAso).isEmpty(); }},
    {"exame", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TAso &r) { EscreveLista(e, QStringLiteral("exame"), kExame, r.exame(), 99, QStringLiteral("Lista de Exames")); }},
    {"medico", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TAso &r) { EscreveGrupo(e, QStringLiteral("medico"), kMedico, r.medico()); }},
};

const ElementoXml<Ev, TRespMonit> kRespMonit[] = {
    {"cpfResp", fkText, 11, 11, 0, [](const Ev &, const TRespMonit &r) -> QVariant { return r.cpfResp; },
     [](const Ev &, const TRespMonit &r) { return preenchido(r.cpfResp); }},
    {"nmResp", fkText, 1, 70, 1, [](const Ev &, const TRespMonit &r) -> QVariant { return r.nmResp; }},
    {"nrCRM", fkText, 1, 10, 1, [](const Ev &, const TRespMonit &r) -> QVariant { return r.nrCRM; }},
    {"ufCRM", fkText, 2, 2, 1, [](const Ev &, const TRespMonit &r) -> QVariant { return r.ufCRM; }},
};

// The S-1 layouts leave out a responsible physician without name or council.
bool respMonitCompleto(const TRespMonit &r)
{
    return preenchido(r.nmResp) && preenchido(r.nrCRM) && preenchido(r.ufCRM);
}
const ElementoXml<Ev, TexMedOcup> kExMedOcup[] = {
    {"tpExameOcup", fkText, 1, 1, 1, [](const Ev &, const TexMedOcup &r) -> QVariant { return TpExameOcupParaTexto(r.tpExameOcup); }},
    {"aso", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const TexMedOcup &r) { EscreveGrupo(e, QStringLiteral("aso"), kAso, r.aso()); }},
    {"respMonit", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const TexMedOcup &r) { EscreveGrupo(e, QStringLiteral("respMonit"), kRespMonit, r.respMonit()); }},
    {"respMonit", fkText, 0, 0, 0, nullptr, [](const Ev &, const TexMedOcup &r) { return respMonitCompleto(r.respMonit()); },
     kDesdeS1, veS01_02_00,
     [](Ev &e, const TexMedOcup &r) { EscreveGrupo(e, QStringLiteral("respMonit"), kRespMonit, r.respMonit()); }},
};

} // namespace s2220

bool TevtMonit::BuildXml()
{
    return GerarEvento(teS2220, QStringLiteral("evtMonit"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        WriteIdeVinculo2(ideVinculo(), true);
        EscreveGrupo(*this, QStringLiteral("exMedOcup"), s2220::kExMedOcup, exMedOcup());
    });
}

} // namespace kx::esocial
