#pragma once

#include "platform/xml/LeituraDeclarada.h"
#include "reinf/model/ConversaoReinf.h"
#include "reinf/model/RegistrosRetorno.h"

#include <QDateTime>
#include <QString>

#include <variant>
#include <vector>

// The Reinf answers are read as declared tables on the shared driver: each
// field of a record is its tag and the member it goes to, the member's type
// deciding how it is read (text, integer, amount with two places,
// date-time, or a code converted by its table). The shapes that repeat
// between answers are read by one routine each.
namespace kx::xml::leitura {

template <class E, E (*conversao)(bool &, const QString &)>
struct CodigoReinf {
    static E de(const QString &texto)
    {
        bool ok = false;
        return conversao(ok, texto);
    }
};

template <>
struct CodigoLido<kx::reinf::TTipoInscricaoReinf>
    : CodigoReinf<kx::reinf::TTipoInscricaoReinf, kx::reinf::TextoParaTipoInscricaoReinf> {};
template <>
struct CodigoLido<kx::reinf::TIndExistInfo> : CodigoReinf<kx::reinf::TIndExistInfo, kx::reinf::TextoParaIndExistInfo> {};
template <>
struct CodigoLido<kx::reinf::TIndFechRet> : CodigoReinf<kx::reinf::TIndFechRet, kx::reinf::TextoParaIndFechRet> {};
template <>
struct CodigoLido<kx::reinf::TPerApurQui> : CodigoReinf<kx::reinf::TPerApurQui, kx::reinf::TextoParaPerApurQui> {};
template <>
struct CodigoLido<kx::reinf::TPerApurDec> : CodigoReinf<kx::reinf::TPerApurDec, kx::reinf::TextoParaPerApurDec> {};
template <>
struct CodigoLido<kx::reinf::TPerApurSem> : CodigoReinf<kx::reinf::TPerApurSem, kx::reinf::TextoParaPerApurSem> {};

} // namespace kx::xml::leitura

namespace kx::reinf::retorno {

using kx::xml::TLeitor;
using kx::xml::leitura::CadaGrupo;
using kx::xml::leitura::Campo;
using kx::xml::leitura::Grupo;
using kx::xml::leitura::LeCampos;
using kx::xml::leitura::LeLista;

template <class... F>
struct Visitas : F... {
    using F::operator()...;
};
template <class... F>
Visitas(F...) -> Visitas<F...>;

// The first id attribute of the current group.
QString IdDoGrupo(const TLeitor &l);

// The status of an event (ideStatus) and its occurrences, one level below.
void LeIdeStatus(TLeitor &l, int nivel, TideStatus &status);

class TInfoRecEv
{
public:
    QString nrRecArqBase;
    QString nrProtEntr;
    QString nrProtLote;
    QDateTime dhProcess;
    QDateTime dhRecepcao;
    QString tpEv;
    QString idEv;
    QString hash;
    TIndFechRet fechRet{};
};

// The head every return event shares: id, period, taxpayer and, under
// ideRecRetorno, the status.
struct CabecalhoRetorno {
    QString &Id;
    TIdeEvento1 &ideEvento;
    TideContrib &ideContri;
    TideStatus &ideStatus;
};
void LeCabecalho(TLeitor &l, int nivel, const CabecalhoRetorno &cabecalho);

// infoRecEv with the receipt fields of the answer (the protocol field and
// fechRet differ between answers).
void LeInfoRecEv(TLeitor &l, int nivel, TInfoRecEv &info, bool protocoloDoLote, bool comFechRet);

} // namespace kx::reinf::retorno
