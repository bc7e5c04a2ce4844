#include "esocial/events/GruposSemVinculo.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace gruposTSV {

using kx::xml::fkDate;
using kx::xml::fkDecimal2;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TeSocialEvento;

using IT = TideTrabSemVinc;
const ElementoXml<Ev, IT> kIdeTrabSemVinculo[] = {
    {"cpfTrab", fkText, 11, 11, 1, [](const Ev &, const IT &r) -> QVariant { return r.cpfTrab; }},
    {"nisTrab", fkText, 1, 11, 0, [](const Ev &, const IT &r) -> QVariant { return r.nisTrab; }, nullptr, ve02_04_01,
     kAteS0205},
    {"matricula", fkText, 1, 30, 0, [](const Ev &, const IT &r) -> QVariant { return r.matricula; }, nullptr, kDesdeS1},
    // From S-1 the registration number already tells the category.
    {"codCateg", fkText, 1, 3, 1, [](const Ev &, const IT &r) -> QVariant { return QString::number(r.codCateg); },
     [](const Ev &e, const IT &r) { return e.LayoutVersion <= kAteS0205 || r.matricula.isEmpty(); }},
};

using CF = TcargoFuncao;
const ElementoXml<Ev, CF> kCargoFuncao[] = {
    {"codCargo", fkText, 1, 30, 1, [](const Ev &, const CF &r) -> QVariant { return r.codCargo; }, nullptr, ve02_04_01,
     kAteS0205},
    {"codFuncao", fkText, 1, 30, 0, [](const Ev &, const CF &r) -> QVariant { return r.codFuncao; }, nullptr, ve02_04_01,
     kAteS0205},
    {"nmCargo", fkText, 0, 100, 0, [](const Ev &, const CF &r) -> QVariant { return r.nmCargo; }, nullptr, kDesdeS1},
    {"CBOCargo", fkText, 0, 6, 0, [](const Ev &, const CF &r) -> QVariant { return r.CBOCargo; }, nullptr, kDesdeS1},
    {"nmFuncao", fkText, 0, 100, 0, [](const Ev &, const CF &r) -> QVariant { return r.nmFuncao; }, nullptr, kDesdeS1},
    {"CBOFuncao", fkText, 0, 6, 0, [](const Ev &, const CF &r) -> QVariant { return r.CBOFuncao; }, nullptr, kDesdeS1},
};

using RM = TRemuneracao;
const ElementoXml<Ev, RM> kRemuneracao[] = {
    {"vrSalFx", fkDecimal2, 1, 14, 1, [](const Ev &, const RM &r) -> QVariant { return r.vrSalFx; }},
    {"undSalFixo", fkText, 1, 1, 1, [](const Ev &, const RM &r) -> QVariant { return UndSalFixoParaTexto(r.undSalFixo); }},
    {"dscSalVar", fkText, 1, 255, 0, [](const Ev &, const RM &r) -> QVariant { return r.dscSalVar; }},
};

struct ArgsInstEnsino {
    const TinstEnsino &r;
    bool enderecoSemCnpj;
};
using AI = ArgsInstEnsino;
bool enderecoDaInstituicao(const Ev &e, const AI &a)
{
    return e.LayoutVersion <= kAteS0205 || (a.enderecoSemCnpj && a.r.cnpjInstEnsino.isEmpty());
}
const ElementoXml<Ev, AI> kInstEnsino[] = {
    {"cnpjInstEnsino", fkText, 14, 14, 0, [](const Ev &, const AI &a) -> QVariant { return a.r.cnpjInstEnsino; }},
    {"nmRazao", fkText, 1, 100, 1, [](const Ev &, const AI &a) -> QVariant { return a.r.nmRazao; }, enderecoDaInstituicao},
    {"dscLograd", fkText, 1, 80, 0, [](const Ev &, const AI &a) -> QVariant { return a.r.dscLograd; }, enderecoDaInstituicao},
    {"nrLograd", fkText, 1, 10, 0, [](const Ev &, const AI &a) -> QVariant { return a.r.nrLograd; }, enderecoDaInstituicao},
    {"bairro", fkText, 1, 60, 0, [](const Ev &, const AI &a) -> QVariant { return a.r.bairro; }, enderecoDaInstituicao},
    {"cep", fkText, 1, 8, 0, [](const Ev &, const AI &a) -> QVariant { return a.r.cep; }, enderecoDaInstituicao},
    {"codMunic", fkInteger, 7, 7, 0, [](const Ev &, const AI &a) -> QVariant { return a.r.codMunic; }, enderecoDaInstituicao},
    {"uf", fkText, 2, 2, 0, [](const Ev &, const AI &a) -> QVariant { return a.r.uf; }, enderecoDaInstituicao},
};

using AG = TageIntegracao;
const ElementoXml<Ev, AG> kAgeIntegracao[] = {
    {"cnpjAgntInteg", fkText, 14, 14, 1, [](const Ev &, const AG &r) -> QVariant { return r.cnpjAgntInteg; }},
    {"nmRazao", fkText, 1, 100, 1, [](const Ev &, const AG &r) -> QVariant { return r.nmRazao; }, nullptr, ve02_04_01, kAteS0205},
    {"dscLograd", fkText, 1, 80, 1, [](const Ev &, const AG &r) -> QVariant { return r.dscLograd; }, nullptr, ve02_04_01,
     kAteS0205},
    {"nrLograd", fkText, 1, 10, 1, [](const Ev &, const AG &r) -> QVariant { return r.nrLograd; }, nullptr, ve02_04_01,
     kAteS0205},
    {"bairro", fkText, 1, 60, 0, [](const Ev &, const AG &r) -> QVariant { return r.bairro; }, nullptr, ve02_04_01, kAteS0205},
    {"cep", fkText, 1, 8, 1, [](const Ev &, const AG &r) -> QVariant { return r.cep; }, nullptr, ve02_04_01, kAteS0205},
    // A zero municipality is none, not the code "0".
    {"codMunic", fkText, 7, 7, 0,
     [](const Ev &, const AG &r) -> QVariant { return r.codMunic > 0 ? QString::number(r.codMunic) : QString(); }, nullptr,
     ve02_04_01, kAteS0205},
    {"uf", fkText, 2, 2, 1, [](const Ev &, const AG &r) -> QVariant { return r.uf; }, nullptr, ve02_04_01, kAteS0205},
};

using SE = TsupervisorEstagio;
const ElementoXml<Ev, SE> kSupervisorEstagio[] = {
    {"cpfSupervisor", fkText, 11, 11, 1, [](const Ev &, const SE &r) -> QVariant { return r.cpfSupervisor; }},
    {"nmSuperv", fkText, 1, 70, 1, [](const Ev &, const SE &r) -> QVariant { return r.nmSuperv; }, nullptr, ve02_04_01,
     kAteS0205},
};

struct ArgsEstagio {
    const TinfoEstagiario &r;
    bool enderecoSemCnpj;
};
using AE = ArgsEstagio;
const ElementoXml<Ev, AE> kInfoEstagiario[] = {
    {"natEstagio", fkText, 1, 1, 1, [](const Ev &, const AE &a) -> QVariant { return NatEstagioParaTexto(a.r.natEstagio); }},
    {"nivEstagio", fkText, 1, 1, 1, [](const Ev &, const AE &a) -> QVariant { return NivEstagioParaTexto(a.r.nivEstagio); }},
    {"areaAtuacao", fkText, 1, 50, 0, [](const Ev &, const AE &a) -> QVariant { return a.r.areaAtuacao; }},
    {"nrApol", fkText, 1, 30, 0, [](const Ev &, const AE &a) -> QVariant { return a.r.nrApol; }},
    {"vlrBolsa", fkDecimal2, 1, 14, 0, [](const Ev &, const AE &a) -> QVariant { return a.r.vlrBolsa; }, nullptr, ve02_04_01,
     kAteS0205},
    {"dtPrevTerm", fkDate, 10, 10, 1, [](const Ev &, const AE &a) -> QVariant { return a.r.dtPrevTerm; }},
    {"instEnsino", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const AE &a) {
         EscreveGrupo(e, QStringLiteral("instEnsino"), kInstEnsino, AI{a.r.instEnsino(), a.enderecoSemCnpj});
     }},
    {"ageIntegracao", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const AE &a) { return !a.r.ageIntegracao().cnpjAgntInteg.isEmpty(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const AE &a) { EscreveGrupo(e, QStringLiteral("ageIntegracao"), kAgeIntegracao, a.r.ageIntegracao()); }},
    {"supervisorEstagio", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const AE &a) { return !a.r.supervisorEstagio().cpfSupervisor.isEmpty(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const AE &a) {
         EscreveGrupo(e, QStringLiteral("supervisorEstagio"), kSupervisorEstagio, a.r.supervisorEstagio());
     }},
};

} // namespace gruposTSV

void EscreveIdeTrabSemVinculo(TeSocialEvento &evento, const TideTrabSemVinc &ide)
{
    EscreveGrupo(evento, QStringLiteral("ideTrabSemVinculo"), gruposTSV::kIdeTrabSemVinculo, ide);
}

bool CargoFuncaoInformado(const TcargoFuncao &cargo)
{
    return !cargo.codCargo.isEmpty() || !cargo.nmCargo.isEmpty() || !cargo.CBOCargo.isEmpty() || !cargo.nmFuncao.isEmpty()
        || !cargo.CBOFuncao.isEmpty();
}

void EscreveCargoFuncaoSemVinculo(TeSocialEvento &evento, const TcargoFuncao &cargo)
{
    EscreveGrupo(evento, QStringLiteral("cargoFuncao"), gruposTSV::kCargoFuncao, cargo);
}

void EscreveRemuneracaoSemVinculo(TeSocialEvento &evento, const TRemuneracao &remuneracao)
{
    EscreveGrupo(evento, QStringLiteral("remuneracao"), gruposTSV::kRemuneracao, remuneracao);
}

void EscreveInfoEstagiario(TeSocialEvento &evento, const TinfoEstagiario &estagio, bool enderecoSemCnpj)
{
    EscreveGrupo(evento, QStringLiteral("infoEstagiario"), gruposTSV::kInfoEstagiario,
                 gruposTSV::ArgsEstagio{estagio, enderecoSemCnpj});
}

} // namespace kx::esocial
