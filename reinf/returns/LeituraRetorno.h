#pragma once

#include "platform/xml/LeitorXml.h"
#include "reinf/model/ConversaoReinf.h"
#include "reinf/model/RegistrosRetorno.h"

#include <QDateTime>
#include <QString>

#include <variant>
#include <vector>

// The Reinf answers are read as declared tables: each field of a record is
// its tag and the member it goes to, the member's type deciding how it is
// read (text, integer, amount with two places, date-time, or a code
// converted by its table). The groups are cut by level with the shared
// reader, and the shapes that repeat between answers are read by one
// routine each.
namespace kx::reinf::retorno {

using kx::xml::TLeitor;

template <class R>
struct Campo {
    QString tag;
    std::variant<QString R::*, int R::*, double R::*, QDateTime R::*, TTipoInscricaoReinf R::*, TIndExistInfo R::*,
                 TIndFechRet R::*, TPerApurQui R::*, TPerApurDec R::*, TPerApurSem R::*>
        destino;
};

template <class... F>
struct Visitas : F... {
    using F::operator()...;
};
template <class... F>
Visitas(F...) -> Visitas<F...>;

template <class Enumeracao>
Enumeracao convertido(Enumeracao (*conversao)(bool &, const QString &), const TLeitor &l, const QString &tag)
{
    bool ok = false;
    return conversao(ok, l.ReadField(kx::xml::fkText, tag).toString());
}

// The fields of a record from the current group; each tag's first
// occurrence in it.
template <class R>
void LeCampos(const TLeitor &l, R &r, const std::vector<Campo<R>> &campos)
{
    using namespace kx::xml;
    for (const Campo<R> &c : campos) {
        const QString &t = c.tag;
        std::visit(Visitas{
                       [&](QString R::*m) { r.*m = l.ReadField(fkText, t).toString(); },
                       [&](int R::*m) { r.*m = l.ReadField(fkInteger, t).toInt(); },
                       [&](double R::*m) { r.*m = l.ReadField(fkDecimal2, t).toDouble(); },
                       [&](QDateTime R::*m) { r.*m = l.ReadField(fkDateTime, t).toDateTime(); },
                       [&](TTipoInscricaoReinf R::*m) { r.*m = convertido(TextoParaTipoInscricaoReinf, l, t); },
                       [&](TIndExistInfo R::*m) { r.*m = convertido(TextoParaIndExistInfo, l, t); },
                       [&](TIndFechRet R::*m) { r.*m = convertido(TextoParaIndFechRet, l, t); },
                       [&](TPerApurQui R::*m) { r.*m = convertido(TextoParaPerApurQui, l, t); },
                       [&](TPerApurDec R::*m) { r.*m = convertido(TextoParaPerApurDec, l, t); },
                       [&](TPerApurSem R::*m) { r.*m = convertido(TextoParaPerApurSem, l, t); },
                   },
                   c.destino);
    }
}

// The first group of tag at level; it becomes the current group. False
// when absent.
bool Grupo(TLeitor &l, int nivel, const QString &tag);

// Each occurrence of tag at level, in order, as the current group while
// porGrupo runs; the loop ends at the first one missing.
template <class F>
void CadaGrupo(TLeitor &l, int nivel, const QString &tag, F porGrupo)
{
    for (int n = 1; !l.ExtractGroup(nivel, tag, QString(), n).isEmpty(); ++n) {
        porGrupo();
    }
}

// Each occurrence of tag at level appended to the list, its fields read.
template <class Lista, class Item = typename std::remove_reference_t<decltype(std::declval<Lista &>().Items(0))>>
void LeLista(TLeitor &l, int nivel, const QString &tag, Lista &lista, const std::vector<Campo<Item>> &campos)
{
    CadaGrupo(l, nivel, tag, [&] { LeCampos(l, lista.New(), campos); });
}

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
