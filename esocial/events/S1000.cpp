#include "esocial/events/S1000.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s1000 {

using kx::xml::fkDate;
using kx::xml::fkDecimal2;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TevtInfoEmpregador;

bool empregadorCnpj(const Ev &e, const TInfoCadastro &)
{
    return TpInscricaoParaTexto(e.ideEmpregador().tpInsc) == QLatin1String("1");
}

bool classTribEm(const TInfoCadastro &r, std::initializer_list<const char *> codigos)
{
    const QString codigo = ClassTribParaTexto(r.classTrib);
    for (const char *c : codigos)
        if (codigo == QLatin1String(c))
            return true;
    return false;
}

const ElementoXml<Ev, TInfoCadastro> kInfoCadastro[] = {
    {"nmRazao", fkText, 1, 100, 1, [](const Ev &, const TInfoCadastro &r) -> QVariant { return r.nmRazao; }, nullptr,
     ve02_04_01, kAteS0205},
    {"classTrib", fkText, 2, 2, 1, [](const Ev &, const TInfoCadastro &r) -> QVariant { return ClassTribParaTexto(r.classTrib); }},
    {"natJurid", fkText, 4, 4, 0, [](const Ev &, const TInfoCadastro &r) -> QVariant { return r.natJurid; }, empregadorCnpj,
     ve02_04_01, kAteS0205},
    {"indCoop", fkText, 1, 1, 0, [](const Ev &, const TInfoCadastro &r) -> QVariant { return IndCoopParaTexto(r.indCoop); },
     empregadorCnpj},
    {"indConstr", fkText, 1, 1, 0, [](const Ev &, const TInfoCadastro &r) -> QVariant { return IndConstrParaTexto(r.indConstr); },
     empregadorCnpj},
    {"indDesFolha", fkText, 1, 1, 1,
     [](const Ev &, const TInfoCadastro &r) -> QVariant { return IndDesFolhaParaTexto(r.indDesFolha); }},
    {"indOpcCP", fkText, 1, 1, 0, [](const Ev &, const TInfoCadastro &r) -> QVariant { return IndOpcCPParaTexto(r.indOpcCP); },
     [](const Ev &, const TInfoCadastro &r) {
         return classTribEm(r, {"07", "08", "21"}) && !IndOpcCPParaTexto(r.indOpcCP).isEmpty();
     },
     ve02_05_00},
    {"indPorte", fkText, 1, 1, 0, [](const Ev &, const TInfoCadastro &) -> QVariant { return QStringLiteral("S"); },
     [](const Ev &, const TInfoCadastro &r) {
         return !classTribEm(r, {"21", "22"}) && SimNaoParaTexto(r.indPorte) == QLatin1String("S");
     },
     ve02_05_00},
    {"indOptRegEletron", fkText, 1, 1, 1,
     [](const Ev &, const TInfoCadastro &r) -> QVariant { return IndOptRegEletronParaTexto(r.indOptRegEletron); }},
    {"cnpjEFR", fkText, 14, 14, 0, [](const Ev &, const TInfoCadastro &r) -> QVariant { return r.cnpjEFR; }, nullptr, kDesdeS1},
    {"dtTrans11096", fkDate, 10, 10, 0, [](const Ev &, const TInfoCadastro &r) -> QVariant { return r.dtTrans11096; },
     nullptr, kDesdeS1},
    {"indTribFolhaPisCofins", fkText, 0, 1, 0, [](const Ev &, const TInfoCadastro &) -> QVariant { return QStringLiteral("S"); },
     [](const Ev &, const TInfoCadastro &r) {
         return SimNaoFacultativoParaTexto(r.indTribFolhaPisCofins) == QLatin1String("S");
     },
     veS01_01_00},
    {"indEntEd", fkText, 0, 1, 0,
     [](const Ev &, const TInfoCadastro &r) -> QVariant { return SimNaoFacultativoParaTexto(r.indEntEd); }, empregadorCnpj,
     ve02_04_01, kAteS0205},
    {"indEtt", fkText, 0, 1, 0, [](const Ev &, const TInfoCadastro &r) -> QVariant { return SimNaoFacultativoParaTexto(r.indEtt); },
     nullptr, ve02_04_01, kAteS0205},
    {"nrRegEtt", fkText, 0, 30, 0, [](const Ev &, const TInfoCadastro &r) -> QVariant { return r.nrRegEtt; }, nullptr,
     ve02_04_01, kAteS0205},
    {"contato", fkText, 0, 0, 0, nullptr,
     [](const Ev &e, const TInfoCadastro &r) { return e.LayoutVersion < ve02_05_00 || !r.contato().nmCtt.isEmpty(); },
     ve02_04_01, kAteS0205, [](Ev &e, const TInfoCadastro &r) { e.WriteContato(r.contato()); }},
    {"infoOP", fkText, 0, 0, 0, nullptr, [](const Ev &e, const TInfoCadastro &) { return e.TipoEmpregador() == teOrgaoPublico; },
     ve02_04_01, kAteS0205, [](Ev &e, const TInfoCadastro &r) { e.WriteInfoOP(r.infoOP()); }},
    {"dadosIsencao", fkText, 0, 0, 0, nullptr, [](const Ev &, const TInfoCadastro &r) { return r.HasDadosIsencao(); },
     ve02_04_01, veS01_02_00, [](Ev &e, const TInfoCadastro &r) { e.WriteDadosIsencao(r.dadosIsencao.get()); }},
    {"infoOrgInternacional", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const TInfoCadastro &r) { return r.HasInfoOrgInternacional(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const TInfoCadastro &r) { e.WriteInfoOrgInternacional(r.infoOrgInternacional.get()); }},
    {"softwareHouse", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, kAteS0205,
     [](Ev &e, const TInfoCadastro &r) { e.WriteSoftwareHouse(r.softwareHouse()); }},
};

const ElementoXml<Ev, TContato> kContato[] = {
    {"nmCtt", fkText, 1, 70, 1, [](const Ev &, const TContato &r) -> QVariant { return r.nmCtt; }},
    {"cpfCtt", fkText, 11, 11, 1, [](const Ev &, const TContato &r) -> QVariant { return r.cpfCtt; }},
    {"foneFixo", fkText, 1, 13, 0, [](const Ev &, const TContato &r) -> QVariant { return r.foneFixo; }},
    {"foneCel", fkText, 1, 13, 0, [](const Ev &, const TContato &r) -> QVariant { return r.foneCel; }},
    {"email", fkText, 1, 60, 0, [](const Ev &, const TContato &r) -> QVariant { return r.email; }},
};

const ElementoXml<Ev, TInfoEFR> kInfoEFR[] = {
    {"ideEFR", fkText, 1, 1, 1, [](const Ev &, const TInfoEFR &r) -> QVariant { return SimNaoParaTexto(r.ideEFR); }},
    {"cnpjEFR", fkText, 14, 14, 0, [](const Ev &, const TInfoEFR &r) -> QVariant { return r.cnpjEFR; }},
};

const ElementoXml<Ev, TInfoEnte> kInfoEnte[] = {
    {"nmEnte", fkText, 1, 100, 1, [](const Ev &, const TInfoEnte &r) -> QVariant { return r.nmEnte; }},
    {"uf", fkText, 2, 2, 1, [](const Ev &, const TInfoEnte &r) -> QVariant { return r.uf; }},
    {"codMunic", fkInteger, 7, 7, 0, [](const Ev &, const TInfoEnte &r) -> QVariant { return r.codMunic; }},
    {"indRPPS", fkText, 1, 1, 1, [](const Ev &, const TInfoEnte &r) -> QVariant { return SimNaoParaTexto(r.indRPPS); }},
    {"vrSubteto", fkDecimal2, 1, 14, 1, [](const Ev &, const TInfoEnte &r) -> QVariant { return r.vrSubteto; }},
};

const ElementoXml<Ev, TDadosIsencao> kDadosIsencao[] = {
    {"ideMinLei", fkText, 1, 70, 1, [](const Ev &, const TDadosIsencao &r) -> QVariant { return r.ideMinLei; }},
    {"nrCertif", fkText, 1, 40, 1, [](const Ev &, const TDadosIsencao &r) -> QVariant { return r.nrCertif; }},
    {"dtEmisCertif", fkDate, 10, 10, 1, [](const Ev &, const TDadosIsencao &r) -> QVariant { return r.dtEmisCertif; }},
    {"dtVencCertif", fkDate, 10, 10, 1, [](const Ev &, const TDadosIsencao &r) -> QVariant { return r.dtVencCertif; }},
    {"nrProtRenov", fkText, 0, 40, 0, [](const Ev &, const TDadosIsencao &r) -> QVariant { return r.nrProtRenov; }},
    {"dtProtRenov", fkDate, 10, 10, 0, [](const Ev &, const TDadosIsencao &r) -> QVariant { return r.dtProtRenov; }},
    {"dtDou", fkDate, 10, 10, 0, [](const Ev &, const TDadosIsencao &r) -> QVariant { return r.dtDou; }},
    {"pagDou", fkText, 1, 5, 0, [](const Ev &, const TDadosIsencao &r) -> QVariant { return r.pagDou; }},
};

const ElementoXml<Ev, TSoftwareHouseCollectionItem> kSoftwareHouse[] = {
    {"cnpjSoftHouse", fkText, 14, 14, 1,
     [](const Ev &, const TSoftwareHouseCollectionItem &r) -> QVariant { return r.cnpjSoftHouse; }},
    {"nmRazao", fkText, 1, 100, 1, [](const Ev &, const TSoftwareHouseCollectionItem &r) -> QVariant { return r.nmRazao; }},
    {"nmCont", fkText, 1, 70, 1, [](const Ev &, const TSoftwareHouseCollectionItem &r) -> QVariant { return r.nmCont; }},
    {"telefone", fkText, 1, 13, 1, [](const Ev &, const TSoftwareHouseCollectionItem &r) -> QVariant { return r.telefone; }},
    {"email", fkText, 1, 60, 0, [](const Ev &, const TSoftwareHouseCollectionItem &r) -> QVariant { return r.email; }},
};


const ElementoXml<Ev, TInfoOP> kInfoOP[] = {
    {"nrSiafi", fkText, 1, 6, 1, [](const Ev &, const TInfoOP &r) -> QVariant { return r.nrSiafi; }},
    {"infoEFR", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const TInfoOP &r) { return r.HasInfoEFR() && !r.infoEFR().cnpjEFR.isEmpty(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const TInfoOP &r) { EscreveGrupo(e, QStringLiteral("infoEFR"), kInfoEFR, r.infoEFR()); }},
    {"infoEnte", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const TInfoOP &r) { return r.HasInfoEnte() && !r.infoEnte().nmEnte.isEmpty(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const TInfoOP &r) { EscreveGrupo(e, QStringLiteral("infoEnte"), kInfoEnte, r.infoEnte()); }},
};

const ElementoXml<Ev, TInfoOrgInternacional> kInfoOrgInternacional[] = {
    {"indAcordoIsenMulta", fkText, 1, 1, 1,
     [](const Ev &, const TInfoOrgInternacional &r) -> QVariant { return IndAcordoIsenMultaParaTexto(r.indAcordoIsenMulta); }},
};

} // namespace s1000

bool TevtInfoEmpregador::BuildXml()
{
    return GerarEvento(teS1000, QStringLiteral("evtInfoEmpregador"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento(ideEvento());
        WriteIdeEmpregador(ideEmpregador());
        Gerador.WriteGroup(QStringLiteral("infoEmpregador"));
        WriteOperationOpen(Operation);
        WriteIdePeriodo(infoEmpregador().idePeriodo(), QStringLiteral("idePeriodo"));
        if (Operation != opExclusao) {
            const TInfoCadastro &cadastro = infoEmpregador().infoCadastro();
            const bool semCadastro = LayoutVersion == veS01_02_00
                && ClassTribParaTexto(cadastro.classTrib) == QLatin1String("00")
                && ProcEmiParaTexto(ideEvento().procEmi) == QLatin1String("8");
            if (!semCadastro)
                WriteInfoCadastro(cadastro);
            if (Operation == opAlteracao && infoEmpregador().HasNovaValidade())
                WriteIdePeriodo(infoEmpregador().novaValidade.get(), QStringLiteral("novaValidade"));
        }
        WriteOperationClose(Operation);
        Gerador.WriteGroup(QStringLiteral("/infoEmpregador"));
    });
}

void TevtInfoEmpregador::WriteInfoCadastro(const TInfoCadastro &infoCadastro)
{
    EscreveGrupo(*this, QStringLiteral("infoCadastro"), s1000::kInfoCadastro, infoCadastro);
}

void TevtInfoEmpregador::WriteContato(const TContato &contato)
{
    EscreveGrupo(*this, QStringLiteral("contato"), s1000::kContato, contato);
}

void TevtInfoEmpregador::WriteInfoOP(const TInfoOP &infoOP)
{
    EscreveGrupo(*this, QStringLiteral("infoOP"), s1000::kInfoOP, infoOP);
}

void TevtInfoEmpregador::WriteDadosIsencao(const TDadosIsencao &dadosIsencao)
{
    EscreveGrupo(*this, QStringLiteral("dadosIsencao"), s1000::kDadosIsencao, dadosIsencao);
}

void TevtInfoEmpregador::WriteInfoOrgInternacional(const TInfoOrgInternacional &infoOrg)
{
    EscreveGrupo(*this, QStringLiteral("infoOrgInternacional"), s1000::kInfoOrgInternacional, infoOrg);
}

void TevtInfoEmpregador::WriteSoftwareHouse(const TSoftwareHouseCollection &lista)
{
    for (int i = 0; i < lista.Count(); ++i)
        EscreveGrupo(*this, QStringLiteral("softwareHouse"), s1000::kSoftwareHouse, lista.Items(i));
    AlertaOcorrencias(QStringLiteral("softwareHouse"), QStringLiteral("Lista de Software House"), lista.Count());
}

} // namespace kx::esocial
