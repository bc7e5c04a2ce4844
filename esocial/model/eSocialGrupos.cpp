#include "esocial/model/GrupoXml.h"
#include "esocial/model/eSocialEvento.h"

#include "common/TextRoutines.h"
#include "esocial/component/KdxeSocial.h"

namespace kx::esocial {

using kx::xml::fkDecimal4;
using kx::xml::fkText;

// File-local names live in a named namespace: the library compiles in batches.
namespace grupos {

using Ev = TeSocialEvento;

const ElementoXml<Ev, TIdeEvento> kCamposIdeEvento[] = {
    {"tpAmb", fkText, 1, 1, 1, [](const Ev &e, const TIdeEvento &) -> QVariant { return e.TpAmb(); }},
    {"procEmi", fkText, 1, 1, 1, [](const Ev &, const TIdeEvento &r) -> QVariant { return ProcEmiParaTexto(r.procEmi); }},
    {"verProc", fkText, 1, 20, 1, [](const Ev &, const TIdeEvento &r) -> QVariant { return r.verProc; }},
};

struct ArgsIdeEvento2 {
    const TIdeEvento2 &r;
    bool withIndRetif;
    bool withIndGuia;
};
const ElementoXml<Ev, ArgsIdeEvento2> kCamposIdeEvento2[] = {
    {"indRetif", fkText, 1, 1, 1,
     [](const Ev &, const ArgsIdeEvento2 &a) -> QVariant { return IndRetifParaTexto(a.r.indRetif); },
     [](const Ev &, const ArgsIdeEvento2 &a) { return a.withIndRetif; }},
    // A rectification names the receipt of what it rectifies, with or without indRetif.
    {"nrRecibo", fkText, 1, 40, 0, [](const Ev &, const ArgsIdeEvento2 &a) -> QVariant { return a.r.nrRecibo; },
     [](const Ev &, const ArgsIdeEvento2 &a) { return IndRetifParaTexto(a.r.indRetif) == QLatin1String("2"); }},
    {"indGuia", fkText, 1, 1, 0, [](const Ev &, const ArgsIdeEvento2 &a) -> QVariant { return a.r.indGuia; },
     [](const Ev &, const ArgsIdeEvento2 &a) { return a.withIndGuia && !a.r.indGuia.isEmpty(); }, kDesdeS1},
};

// The period fields of the periodic events' identification.
template <class Registro>
struct ArgsApuracao {
    const Registro &r;
    bool withIndApuracao;
    bool withIndGuia;
};
template <class Registro>
const ElementoXml<Ev, ArgsApuracao<Registro>> kCamposApuracao[] = {
    {"indApuracao", fkText, 1, 1, 1,
     [](const Ev &, const ArgsApuracao<Registro> &a) -> QVariant { return IndApuracaoParaTexto(a.r.indApuracao); },
     [](const Ev &, const ArgsApuracao<Registro> &a) { return a.withIndApuracao; }},
    {"perApur", fkText, 7, 7, 1, [](const Ev &, const ArgsApuracao<Registro> &a) -> QVariant { return a.r.perApur; }},
    {"indGuia", fkText, 1, 1, 0, [](const Ev &, const ArgsApuracao<Registro> &a) -> QVariant { return a.r.indGuia; },
     [](const Ev &, const ArgsApuracao<Registro> &a) { return a.withIndGuia && !a.r.indGuia.isEmpty(); }, kDesdeS1},
};

// A legal entity or public body is identified by the root of its CNPJ.
bool porRaizDoCnpj(const Ev &e)
{
    return e.TipoEmpregador() == tePessoaJuridica || e.TipoEmpregador() == teOrgaoPublico;
}

const ElementoXml<Ev, TIdeEmpregador> kCamposIdeEmpregador[] = {
    {"tpInsc", fkText, 1, 1, 1, [](const Ev &, const TIdeEmpregador &r) -> QVariant { return TpInscricaoParaTexto(r.tpInsc); }},
    // The first 8 digits: a formatted number has punctuation among its first 8 characters.
    {"nrInsc", fkText, 8, 8, 1, [](const Ev &, const TIdeEmpregador &r) -> QVariant { return SoDigitos(r.nrInsc).left(8); },
     [](const Ev &e, const TIdeEmpregador &) { return porRaizDoCnpj(e); }},
    {"nrInsc", fkText, 14, 14, 1, [](const Ev &, const TIdeEmpregador &r) -> QVariant { return r.nrInsc; },
     [](const Ev &e, const TIdeEmpregador &) { return !porRaizDoCnpj(e); }},
};

const ElementoXml<Ev, TIdePeriodo> kCamposIdePeriodo[] = {
    {"iniValid", fkText, 7, 7, 1, [](const Ev &, const TIdePeriodo &r) -> QVariant { return r.iniValid; }},
    {"fimValid", fkText, 7, 7, 0, [](const Ev &, const TIdePeriodo &r) -> QVariant { return r.fimValid; }},
};

const ElementoXml<Ev, TIdeRespInf> kCamposIdeRespInf[] = {
    {"nmResp", fkText, 1, 70, 1, [](const Ev &, const TIdeRespInf &r) -> QVariant { return r.nmResp; }},
    {"cpfResp", fkText, 11, 11, 1, [](const Ev &, const TIdeRespInf &r) -> QVariant { return r.cpfResp; }},
    {"telefone", fkText, 1, 13, 1, [](const Ev &, const TIdeRespInf &r) -> QVariant { return r.telefone; }},
    {"email", fkText, 1, 60, 0, [](const Ev &, const TIdeRespInf &r) -> QVariant { return r.email; }},
};

template <class Processo>
const ElementoXml<Ev, Processo> kCamposProcAdmJud[] = {
    {"tpProc", fkText, 1, 1, 1, [](const Ev &, const Processo &r) -> QVariant { return TpProcParaTexto(r.tpProc); }},
    {"nrProc", fkText, 1, 20, 1, [](const Ev &, const Processo &r) -> QVariant { return r.nrProc; }},
    {"codSusp", fkText, 1, 14, 0, [](const Ev &, const Processo &r) -> QVariant { return r.codSusp; }},
};

const ElementoXml<Ev, TProcesso> kCamposIdeProcesso[] = {
    {"nrProc", fkText, 1, 21, 1, [](const Ev &, const TProcesso &r) -> QVariant { return r.nrProc; }},
    {"codSusp", fkText, 1, 14, 0, [](const Ev &, const TProcesso &r) -> QVariant { return r.codSusp; }},
};

struct ArgsAliqGilrat {
    const TIdeEmpregador &empregador;
    const TAliqGilRat &aliq;
    bool processoRat;
    bool processoFap;
    bool estabelecimentoCaepf; // establishment inscription type "4"
};
bool empregadorCnpj(const Ev &, const ArgsAliqGilrat &a)
{
    return TpInscricaoParaTexto(a.empregador.tpInsc) == QLatin1String("1");
}
const ElementoXml<Ev, ArgsAliqGilrat> kCamposAliqGilrat[] = {
    {"aliqRat", fkText, 1, 1, 1, [](const Ev &, const ArgsAliqGilrat &a) -> QVariant { return AliqRatParaTexto(a.aliq.aliqRat); },
     [](const Ev &e, const ArgsAliqGilrat &a) { return a.processoRat || e.LayoutVersion <= kAteS0205; }},
    {"fap", fkDecimal4, 1, 5, 0, [](const Ev &, const ArgsAliqGilrat &a) -> QVariant { return a.aliq.fap; },
     [](const Ev &e, const ArgsAliqGilrat &a) {
         return empregadorCnpj(e, a) && (a.processoFap || a.aliq.fap > 0 || a.estabelecimentoCaepf);
     }},
    {"aliqRatAjust", fkDecimal4, 1, 5, 0, [](const Ev &, const ArgsAliqGilrat &a) -> QVariant { return a.aliq.aliqRatAjust; },
     empregadorCnpj, ve02_04_01, kAteS0205},
    {"procAdmJudRat", fkText, 0, 0, 0, nullptr, [](const Ev &, const ArgsAliqGilrat &a) { return a.aliq.HasProcAdmJudRat(); },
     ve02_04_01, veS01_02_00, [](Ev &e, const ArgsAliqGilrat &a) { e.WriteProcAdmJudRat(a.aliq.procAdmJudRat.get()); }},
    {"procAdmJudFap", fkText, 0, 0, 0, nullptr, [](const Ev &, const ArgsAliqGilrat &a) { return a.aliq.HasProcAdmJudFap(); },
     ve02_04_01, veS01_02_00, [](Ev &e, const ArgsAliqGilrat &a) { e.WriteProcAdmJudFap(a.aliq.procAdmJudFap.get()); }},
};

} // namespace grupos

QString TeSocialEvento::TpAmb() const
{
    return TpAmbToStr(m_owner->Configuracoes.WebServices.Ambiente);
}

TEmpregador TeSocialEvento::TipoEmpregador() const
{
    return m_owner->Configuracoes.Geral.TipoEmpregador;
}

void TeSocialEvento::WriteIdeEvento(const TIdeEvento &ideEvento, bool withGroup)
{
    if (withGroup)
        Gerador.WriteGroup(QStringLiteral("ideEvento"));
    EscreveElementos<TeSocialEvento, TIdeEvento>(*this, Gerador, LayoutVersion, grupos::kCamposIdeEvento, ideEvento);
    if (withGroup)
        Gerador.WriteGroup(QStringLiteral("/ideEvento"));
}

void TeSocialEvento::WriteIdeEvento2(const TIdeEvento2 &ideEvento, bool withGroup, bool withIndRetif, bool withIndGuia)
{
    if (withGroup)
        Gerador.WriteGroup(QStringLiteral("ideEvento"));
    EscreveElementos<TeSocialEvento, grupos::ArgsIdeEvento2>(*this, Gerador, LayoutVersion, grupos::kCamposIdeEvento2,
                                                             {ideEvento, withIndRetif, withIndGuia});
    if (withGroup) {
        WriteIdeEvento(ideEvento, false);
        Gerador.WriteGroup(QStringLiteral("/ideEvento"));
    }
}

void TeSocialEvento::WriteIdeEvento3(const TIdeEvento3 &ideEvento, bool withIndRetif, bool withIndApuracao,
                                     bool withIndGuia)
{
    Gerador.WriteGroup(QStringLiteral("ideEvento"));
    WriteIdeEvento2(ideEvento, false, withIndRetif, false);
    using Args = grupos::ArgsApuracao<TIdeEvento3>;
    EscreveElementos<TeSocialEvento, Args>(*this, Gerador, LayoutVersion, grupos::kCamposApuracao<TIdeEvento3>,
                                           {ideEvento, withIndApuracao, withIndGuia});
    WriteIdeEvento(ideEvento, false);
    Gerador.WriteGroup(QStringLiteral("/ideEvento"));
}

void TeSocialEvento::WriteIdeEvento4(const TIdeEvento4 &ideEvento, bool withIndApuracao, bool withIndGuia)
{
    Gerador.WriteGroup(QStringLiteral("ideEvento"));
    using Args = grupos::ArgsApuracao<TIdeEvento4>;
    EscreveElementos<TeSocialEvento, Args>(*this, Gerador, LayoutVersion, grupos::kCamposApuracao<TIdeEvento4>,
                                           {ideEvento, withIndApuracao, withIndGuia});
    WriteIdeEvento(ideEvento, false);
    Gerador.WriteGroup(QStringLiteral("/ideEvento"));
}

void TeSocialEvento::WriteIdeEmpregador(const TIdeEmpregador &ideEmpregador)
{
    EscreveGrupo(*this, QStringLiteral("ideEmpregador"), grupos::kCamposIdeEmpregador, ideEmpregador);
}

void TeSocialEvento::WriteIdePeriodo(const TIdePeriodo &periodo, const QString &tag)
{
    EscreveGrupo(*this, tag, grupos::kCamposIdePeriodo, periodo);
}

namespace {
QString grupoDaOperacao(TOperation operacao)
{
    switch (operacao) {
    case opAlteracao: return QStringLiteral("alteracao");
    case opExclusao: return QStringLiteral("exclusao");
    default: return QStringLiteral("inclusao");
    }
}
} // namespace

void TeSocialEvento::WriteOperationOpen(TOperation operacao)
{
    Gerador.WriteGroup(grupoDaOperacao(operacao));
}

void TeSocialEvento::WriteOperationClose(TOperation operacao)
{
    Gerador.WriteGroup(QLatin1Char('/') + grupoDaOperacao(operacao));
}

void TeSocialEvento::WriteIdeRespInf(const TIdeRespInf &ideRespInf)
{
    EscreveGrupo(*this, QStringLiteral("ideRespInf"), grupos::kCamposIdeRespInf, ideRespInf);
}

void TeSocialEvento::WriteAliqGilrat(const TIdeEmpregador &empregador, TTpInsc tpInscEstab,
                                     const TAliqGilRat &aliqGilrat, const QString &tag)
{
    const grupos::ArgsAliqGilrat args{
        empregador, aliqGilrat,
        aliqGilrat.HasProcAdmJudRat() && !aliqGilrat.procAdmJudRat.get().nrProc.isEmpty(),
        aliqGilrat.HasProcAdmJudFap() && !aliqGilrat.procAdmJudFap.get().nrProc.isEmpty(),
        TpInscricaoParaTexto(tpInscEstab) == QLatin1String("4")};
    if (LayoutVersion >= kDesdeS1 && !args.processoRat && !args.processoFap && !args.estabelecimentoCaepf
        && !(aliqGilrat.fap > 0))
        return;
    EscreveGrupo(*this, tag, grupos::kCamposAliqGilrat, args);
}

void TeSocialEvento::WriteProcAdmJudRat(const TProcAdmJudRat &processo)
{
    EscreveGrupo(*this, QStringLiteral("procAdmJudRat"), grupos::kCamposProcAdmJud<TProcAdmJudRat>, processo);
}

void TeSocialEvento::WriteProcAdmJudFap(const TProcAdmJudFap &processo)
{
    EscreveGrupo(*this, QStringLiteral("procAdmJudFap"), grupos::kCamposProcAdmJud<TProcAdmJudFap>, processo);
}

void TeSocialEvento::WriteIdeProcesso(const QString &tag, const TProcesso &processo)
{
    EscreveGrupo(*this, tag, grupos::kCamposIdeProcesso, processo);
}

void TeSocialEvento::AlertaOcorrencias(const QString &tag, const QString &descricao, int quantidade, int maximo)
{
    kx::esocial::AlertaOcorrencias(Gerador, tag, descricao, quantidade, maximo);
}

} // namespace kx::esocial
