#include "reinf/events/InfoContribuinte.h"

#include "reinf/component/KdxReinf.h"
#include "reinf/model/GrupoReinf.h"

namespace kx::reinf {

namespace r1000 {

using kx::esocial::EscreveGrupo;
using kx::esocial::EscreveLista;
using kx::xml::fkDate;
using kx::xml::fkText;
using Ev = TevtInfoContri;

const ElementoReinf<Ev, TContato> kContato[] = {
    {"nmCtt", fkText, 1, 70, 1, [](const Ev &, const TContato &r) -> QVariant { return r.nmCtt; }},
    {"cpfCtt", fkText, 11, 11, 1, [](const Ev &, const TContato &r) -> QVariant { return r.cpfCtt; }},
    {"foneFixo", fkText, 1, 13, 0, [](const Ev &, const TContato &r) -> QVariant { return r.foneFixo; }},
    {"foneCel", fkText, 1, 13, 0, [](const Ev &, const TContato &r) -> QVariant { return r.foneCel; }},
    {"email", fkText, 1, 60, 0, [](const Ev &, const TContato &r) -> QVariant { return r.email; }},
};

using Soft = TSoftwareHouseCollectionItem;
const ElementoReinf<Ev, Soft> kSoftHouse[] = {
    {"cnpjSoftHouse", fkText, 14, 14, 1, [](const Ev &, const Soft &r) -> QVariant { return r.cnpjSoftHouse; }},
    {"nmRazao", fkText, 1, 100, 1, [](const Ev &, const Soft &r) -> QVariant { return r.nmRazao; }},
    {"nmCont", fkText, 1, 70, 1, [](const Ev &, const Soft &r) -> QVariant { return r.nmCont; }},
    {"telefone", fkText, 1, 13, 0, [](const Ev &, const Soft &r) -> QVariant { return r.telefone; }},
    {"email", fkText, 1, 60, 0, [](const Ev &, const Soft &r) -> QVariant { return r.email; }},
};

const ElementoReinf<Ev, TInfoEFR> kInfoEFR[] = {
    {"ideEFR", fkText, 1, 1, 1, [](const Ev &, const TInfoEFR &r) -> QVariant { return SimNaoReinfParaTexto(r.ideEFR); }},
    {"cnpjEFR", fkText, 14, 14, 0, [](const Ev &, const TInfoEFR &r) -> QVariant { return r.cnpjEFR; }},
};

using Cad = TInfoCadastro;
const ElementoReinf<Ev, Cad> kInfoCadastro[] = {
    {"classTrib", fkText, 2, 2, 1, [](const Ev &, const Cad &r) -> QVariant { return ClassTribParaTexto(r.classTrib); }},
    {"indEscrituracao", fkText, 1, 1, 1,
     [](const Ev &, const Cad &r) -> QVariant { return IndEscrituracaoParaTexto(r.indEscrituracao); }},
    {"indDesoneracao", fkText, 1, 1, 1,
     [](const Ev &, const Cad &r) -> QVariant { return IndDesoneracaoParaTexto(r.indDesoneracao); }},
    {"indAcordoIsenMulta", fkText, 1, 1, 1,
     [](const Ev &, const Cad &r) -> QVariant { return IndAcordoIsenMultaParaTexto(r.indAcordoIsenMulta); }},
    {"indSitPJ", fkText, 1, 1, 0, [](const Ev &, const Cad &r) -> QVariant { return IndSitPJParaTexto(r.indSitPJ); },
     [](const Ev &e, const Cad &) { return e.ideContri.tpInsc == insCNPJ; }},
    {"indUniao", fkText, 1, 1, 0, [](const Ev &, const Cad &r) -> QVariant { return r.indUniao; }, nullptr, v2_01_01},
    {"dtTransfFinsLucr", fkDate, 10, 10, 0, [](const Ev &, const Cad &r) -> QVariant { return r.dtTransfFinsLucr; },
     nullptr, v2_01_01},
    {"dtObito", fkDate, 10, 10, 0, [](const Ev &, const Cad &r) -> QVariant { return r.dtObito; }, nullptr, v2_01_01},
    {"contato", fkText, 0, 0, 0, nullptr, nullptr, v1_03_00, v2_01_02,
     [](Ev &e, const Cad &r) { EscreveGrupo(e, QStringLiteral("contato"), kContato, r.contato); }},
    {"softHouse", fkText, 0, 0, 0, nullptr, nullptr, v1_03_00, v2_01_02,
     [](Ev &e, const Cad &r) {
         EscreveLista(e, QStringLiteral("softHouse"), kSoftHouse, r.softHouse, 99, QStringLiteral("Lista de Software House"));
     }},
    {"infoEFR", fkText, 0, 0, 0, nullptr,
     [](const Ev &e, const Cad &r) {
         return e.KdxReinf()->Configuracoes.Geral.TipoContribuinte == tcOrgaoPublico && r.infoEFR.Informado;
     },
     v1_03_00, v2_01_02, [](Ev &e, const Cad &r) { EscreveGrupo(e, QStringLiteral("infoEFR"), kInfoEFR, r.infoEFR); }},
};

} // namespace r1000

bool TevtInfoContri::GerarXML()
{
    return GerarEvento(QStringLiteral("evtInfoContribuinte"), QStringLiteral("evtInfoContri"), ideContri, [this] {
        WriteIdeEvento(ideEvento, true);
        WriteIdeContri(ideContri, true);
        Gerador.WriteGroup(QStringLiteral("infoContri"));
        WriteOperacaoAbre(Operacao);
        WriteIdePeriodo(infoContri.idePeriodo, QStringLiteral("idePeriodo"));
        if (Operacao != opExclusao) {
            kx::esocial::EscreveGrupo(*this, QStringLiteral("infoCadastro"), r1000::kInfoCadastro,
                                      infoContri.infoCadastro());
            if (Operacao == opAlteracao && infoContri.TemNovaValidade())
                WriteIdePeriodo(infoContri.novaValidadeExistente(), QStringLiteral("novaValidade"));
        }
        WriteOperacaoFecha(Operacao);
        Gerador.WriteGroup(QStringLiteral("/infoContri"));
    });
}

} // namespace kx::reinf
