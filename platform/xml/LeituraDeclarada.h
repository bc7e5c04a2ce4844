#pragma once

#include "platform/xml/LeitorXml.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <climits>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// Answers are read as declared tables over TLeitor: a field is its tag and
// the member it goes to, the member's type deciding how it is read; a group
// is its level, its tag, whether it repeats, the record it fills (reached
// from the enclosing one only when the group is there, so records made on
// first use stay absent) and its fields and nested groups. One driver runs
// every table; the readers of the eSocial and Reinf answers declare, they
// do not walk the text themselves.
namespace kx::xml::leitura {

// The layout versions a field or group exists in, as the ordinals of the
// document family's version enumeration.
struct Faixa {
    int desde = INT_MIN;
    int ate = INT_MAX;
    constexpr bool contem(int versao) const { return versao >= desde && versao <= ate; }
};

// How a code of a closed list turns back into its enumeration. Each module
// gives its enumerations; an unknown code is the first value, the found
// flag is not looked at.
template <class E>
struct CodigoLido;

// How a field of type T is read: the kind asked of TLeitor and the value
// made of what it gives.
template <class T>
struct ValorLido;

template <>
struct ValorLido<QString> {
    static constexpr TFieldKind tipo = fkText;
    static QString de(const QVariant &v) { return v.toString(); }
};
template <>
struct ValorLido<int> {
    static constexpr TFieldKind tipo = fkInteger;
    static int de(const QVariant &v) { return v.toInt(); }
};
// A byte keeps what is read modulo 256.
template <>
struct ValorLido<quint8> {
    static constexpr TFieldKind tipo = fkInteger;
    static quint8 de(const QVariant &v) { return quint8(v.toInt() & 0xFF); }
};
template <>
struct ValorLido<double> {
    static constexpr TFieldKind tipo = fkDecimal2;
    static double de(const QVariant &v) { return v.toDouble(); }
};
template <>
struct ValorLido<QDate> {
    static constexpr TFieldKind tipo = fkDate;
    static QDate de(const QVariant &v) { return v.toDate(); }
};
template <>
struct ValorLido<QDateTime> {
    static constexpr TFieldKind tipo = fkDateTime;
    static QDateTime de(const QVariant &v) { return v.toDateTime(); }
};

template <class T>
T valorLido(const TLeitor &l, TFieldKind tipo, const QString &tag)
{
    if constexpr (std::is_enum_v<T>)
        return CodigoLido<T>::de(l.ReadField(fkText, tag).toString());
    else
        return ValorLido<T>::de(l.ReadField(tipo, tag));
}

template <class T>
constexpr TFieldKind tipoPadrao()
{
    if constexpr (std::is_enum_v<T>)
        return fkText;
    else
        return ValorLido<T>::tipo;
}

// One field of a record R: its tag (the first occurrence in the current
// group, in any letter case), the layout versions it is read in, and
// optionally a test on what the record already holds.
template <class R>
struct Campo {
    using Leitura = std::function<void(const TLeitor &, R &)>;

    QString tag;
    Leitura le;
    Faixa faixa;
    bool (*quando)(const R &) = nullptr;

    // The member may be declared in a base of R.
    template <class T, class B>
        requires std::is_base_of_v<B, R>
    Campo(const QString &t, T B::*membro, Faixa f = {}, bool (*q)(const R &) = nullptr)
        : Campo(t, membro, tipoPadrao<T>(), f, q)
    {
    }
    // A kind other than the member type's own (fkDecimal4, a date read
    // from a date-time text).
    template <class T, class B>
        requires std::is_base_of_v<B, R>
    Campo(const QString &t, T B::*membro, TFieldKind tipo, Faixa f = {}, bool (*q)(const R &) = nullptr)
        : tag(t), le([t, membro, tipo](const TLeitor &l, R &r) { r.*membro = valorLido<T>(l, tipo, t); }), faixa(f),
          quando(q)
    {
    }
    // Read by a routine of its own (an attribute, a checked conversion).
    Campo(const QString &t, Leitura leitura, Faixa f = {}) : tag(t), le(std::move(leitura)), faixa(f) {}
};

// An attribute of the current group into a text member ("Id=" finds the
// first Id attribute).
template <class R>
Campo<R> Atributo(const QString &nome, QString R::*membro)
{
    return Campo<R>(nome, [nome, membro](const TLeitor &l, R &r) { r.*membro = l.ReadAttribute(nome); });
}

// The fields of a record from the current group, in table order.
template <class R>
void LeCampos(const TLeitor &l, R &r, const std::vector<Campo<R>> &campos, int versao = 0)
{
    for (const Campo<R> &c : campos) {
        if (c.faixa.contem(versao) && (!c.quando || c.quando(r)))
            c.le(l, r);
    }
}

// The first group of tag at level; it becomes the current group. False
// when absent.
inline bool Grupo(TLeitor &l, int nivel, const QString &tag)
{
    return !l.ExtractGroup(nivel, tag).isEmpty();
}

// Each occurrence of tag at level, in order, as the current group while
// porGrupo runs; the loop ends at the first one missing.
template <class F>
void CadaGrupo(TLeitor &l, int nivel, const QString &tag, F porGrupo)
{
    for (int n = 1; !l.ExtractGroup(nivel, tag, QString(), n).isEmpty(); ++n)
        porGrupo();
}

// Each occurrence of tag at level appended to the list, its fields read.
template <class Lista, class Item = std::remove_reference_t<decltype(std::declval<Lista &>().New())>>
void LeLista(TLeitor &l, int nivel, const QString &tag, Lista &lista, const std::vector<Campo<Item>> &campos,
             int versao = 0)
{
    CadaGrupo(l, nivel, tag, [&] { LeCampos(l, lista.New(), campos, versao); });
}

// ---- groups ----

// What a reading carries down the tree: the reader and the document's
// layout version.
struct Leitura {
    TLeitor &leitor;
    int versao = 0;
};

// One group read into (what is reached from) a record R.
template <class R>
struct No {
    std::function<void(Leitura &, R &)> le;

    No(std::function<void(Leitura &, R &)> leitura) : le(std::move(leitura)) {}
    // A group of a base of R serves R.
    template <class B>
        requires(std::is_base_of_v<B, R> && !std::is_same_v<B, R>)
    No(const No<B> &base) : le([l = base.le](Leitura &leitura, R &r) { l(leitura, r); })
    {
    }
};

template <class R>
void LeGrupos(Leitura &leitura, R &r, const std::vector<No<R>> &grupos)
{
    for (const No<R> &g : grupos)
        g.le(leitura, r);
}

// How a group's record is reached from the enclosing one: a member (a
// record made with its owner, or a holder that makes it when called) or
// a function (+[](Pai &p) -> Filho & { ... }).
template <class A>
struct Acesso;

template <class M, class R>
struct Acesso<M R::*> {
    using Pai = R;
    static decltype(auto) alcanca(M R::*membro, R &r)
    {
        if constexpr (requires { (r.*membro)(); })
            return ((r.*membro)());
        else
            return (r.*membro);
    }
    using Alvo = std::remove_reference_t<decltype(alcanca(std::declval<M R::*>(), std::declval<R &>()))>;
};

template <class T, class R>
struct Acesso<T &(*)(R &)> {
    using Pai = R;
    using Alvo = T;
    static T &alcanca(T &(*funcao)(R &), R &r) { return funcao(r); }
};

// The enclosing record itself: a group whose fields go to the record that
// holds it.
template <class R>
R &Proprio(R &r)
{
    return r;
}

template <class Lista>
using ItemDe = std::remove_reference_t<decltype(std::declval<Lista &>().New())>;

// A group read once (item 1) into the record the accessor reaches; its
// nested groups follow its fields. Absent, it is skipped with all it holds.
template <class A, class R = typename Acesso<A>::Pai, class T = typename Acesso<A>::Alvo>
No<R> Unico(int nivel, const QString &tag, A acesso, std::type_identity_t<std::vector<Campo<T>>> campos = {},
            std::type_identity_t<std::vector<No<T>>> filhos = {}, Faixa faixa = {})
{
    return No<R>([=](Leitura &leitura, R &r) {
        if (!faixa.contem(leitura.versao) || !Grupo(leitura.leitor, nivel, tag))
            return;
        T &alvo = Acesso<A>::alcanca(acesso, r);
        LeCampos(leitura.leitor, alvo, campos, leitura.versao);
        LeGrupos(leitura, alvo, filhos);
    });
}

// A repeated group: items 1, 2, 3 ... until one is missing, each appended
// to the list as a new entry before its fields and nested groups are read
// into it. The list is reached at the first item only.
template <class A, class R = typename Acesso<A>::Pai, class L = typename Acesso<A>::Alvo, class I = ItemDe<L>>
No<R> Lista(int nivel, const QString &tag, A acesso, std::type_identity_t<std::vector<Campo<I>>> campos = {},
            std::type_identity_t<std::vector<No<I>>> filhos = {}, Faixa faixa = {})
{
    return No<R>([=](Leitura &leitura, R &r) {
        if (!faixa.contem(leitura.versao))
            return;
        CadaGrupo(leitura.leitor, nivel, tag, [&] {
            I &item = Acesso<A>::alcanca(acesso, r).New();
            LeCampos(leitura.leitor, item, campos, leitura.versao);
            LeGrupos(leitura, item, filhos);
        });
    });
}

// A repeated group whose every item is read into one record, the entries
// of its nested lists appended in document order.
template <class A, class R = typename Acesso<A>::Pai, class T = typename Acesso<A>::Alvo>
No<R> Cada(int nivel, const QString &tag, A acesso, std::type_identity_t<std::vector<Campo<T>>> campos = {},
           std::type_identity_t<std::vector<No<T>>> filhos = {}, Faixa faixa = {})
{
    return No<R>([=](Leitura &leitura, R &r) {
        if (!faixa.contem(leitura.versao))
            return;
        CadaGrupo(leitura.leitor, nivel, tag, [&] {
            T &alvo = Acesso<A>::alcanca(acesso, r);
            LeCampos(leitura.leitor, alvo, campos, leitura.versao);
            LeGrupos(leitura, alvo, filhos);
        });
    });
}

} // namespace kx::xml::leitura
