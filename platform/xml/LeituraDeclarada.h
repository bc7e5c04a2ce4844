#pragma once

#include "platform/xml/LeitorXml.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <climits>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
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

// One field of a record: its tag (the first occurrence in the current
// group, in any letter case), the layout versions it is read in, and
// optionally a test on what the record already holds.
//
// A field is plain data, the same for every record type: the member pointer
// kept as its bytes and one reading function per record and member type.
// Tables of them compile as data, not as a callable object per entry.
class CampoLido
{
public:
    QString tag;
    Faixa faixa;

    // r is the record the field was declared for.
    void le(const TLeitor &l, void *r) const { m_le(*this, l, r); }

protected:
    using Funcao = void (*)(const CampoLido &, const TLeitor &, void *);

    CampoLido(const QString &t, Faixa f, Funcao leitura) : tag(t), faixa(f), m_le(leitura) {}

    template <class P>
    void guarda(const P &valor)
    {
        static_assert(sizeof valor <= sizeof m_membro && std::is_trivially_copyable_v<P>);
        std::memcpy(m_membro, &valor, sizeof valor);
    }
    template <class P>
    P guardado() const
    {
        P valor;
        std::memcpy(&valor, m_membro, sizeof valor);
        return valor;
    }

    Funcao m_le;
    TFieldKind m_tipo = fkText;
    void (*m_quando)() = nullptr; // the record type's own test, cast back on use
    unsigned char m_membro[2 * sizeof(void *)] = {};
    std::shared_ptr<const void> m_propria; // a routine of its own
};

// A field of the record type R.
template <class R>
class Campo : public CampoLido
{
public:
    using Leitura = std::function<void(const TLeitor &, R &)>;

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
        : CampoLido(t, f, &leMembro<T>)
    {
        m_tipo = tipo;
        m_quando = reinterpret_cast<void (*)()>(q);
        guarda<T R::*>(membro);
    }
    // Read by a routine of its own (an attribute, a checked conversion).
    template <class F>
        requires(!std::is_member_pointer_v<std::remove_cvref_t<F>>)
    Campo(const QString &t, F &&leitura, Faixa f = {}) : CampoLido(t, f, &lePropria)
    {
        m_propria = std::make_shared<const Leitura>(std::forward<F>(leitura));
    }

    void le(const TLeitor &l, R &r) const { m_le(*this, l, &r); }

private:
    template <class T>
    static void leMembro(const CampoLido &c, const TLeitor &l, void *registro)
    {
        const Campo &campo = static_cast<const Campo &>(c);
        R &r = *static_cast<R *>(registro);
        const auto quando = reinterpret_cast<bool (*)(const R &)>(campo.m_quando);
        if (quando && !quando(r))
            return;
        r.*campo.template guardado<T R::*>() = valorLido<T>(l, campo.m_tipo, campo.tag);
    }
    static void lePropria(const CampoLido &c, const TLeitor &l, void *registro)
    {
        const Campo &campo = static_cast<const Campo &>(c);
        (*static_cast<const Leitura *>(campo.m_propria.get()))(l, *static_cast<R *>(registro));
    }
};

// The fields given to a group: a list in the table, or one built apart.
template <class R>
struct CamposDe {
    std::vector<CampoLido> campos;

    CamposDe() = default;
    CamposDe(std::initializer_list<Campo<R>> lista)
        : campos(lista.begin(), lista.end())
    {
    }
    CamposDe(const std::vector<Campo<R>> &lista)
        : campos(lista.begin(), lista.end())
    {
    }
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
        if (c.faixa.contem(versao))
            c.le(l, r);
    }
}
// The same over fields kept as plain data; r is their record.
void LeCampos(const TLeitor &l, void *r, const std::vector<CampoLido> &campos, int versao);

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

// One step of a reading: a declared group, or a routine of its own. r is
// the record the step was declared for.
struct Passo {
    virtual ~Passo() = default;
    virtual void le(Leitura &leitura, void *r) const = 0;
};

// A step, the same for every record type; shared, so tables copy as
// pointers.
struct NoLido {
    std::shared_ptr<const Passo> passo;
    void le(Leitura &leitura, void *r) const { passo->le(leitura, r); }
};

template <class R>
struct PassoProprio final : Passo {
    std::function<void(Leitura &, R &)> funcao;
    explicit PassoProprio(std::function<void(Leitura &, R &)> f) : funcao(std::move(f)) {}
    void le(Leitura &leitura, void *r) const override { funcao(leitura, *static_cast<R *>(r)); }
};

template <class R, class B>
struct PassoDaBase final : Passo {
    std::shared_ptr<const Passo> base;
    explicit PassoDaBase(std::shared_ptr<const Passo> b) : base(std::move(b)) {}
    void le(Leitura &leitura, void *r) const override
    {
        B &daBase = *static_cast<R *>(r);
        base->le(leitura, &daBase);
    }
};

// One group read into (what is reached from) a record R.
template <class R>
struct No : NoLido {
    No(std::function<void(Leitura &, R &)> leitura) : NoLido{novo(new PassoProprio<R>(std::move(leitura)))} {}
    // A group of a base of R serves R.
    template <class B>
        requires(std::is_base_of_v<B, R> && !std::is_same_v<B, R>)
    No(const No<B> &base) : NoLido{novo(new PassoDaBase<R, B>(base.passo))}
    {
    }
    explicit No(const Passo *p) : NoLido{novo(p)} {}

    void le(Leitura &leitura, R &r) const { passo->le(leitura, &r); }

private:
    // Held through the base: one control block type serves every step.
    static std::shared_ptr<const Passo> novo(const Passo *p) { return std::shared_ptr<const Passo>(p); }
};

template <class R>
void LeGrupos(Leitura &leitura, R &r, const std::vector<No<R>> &grupos)
{
    for (const No<R> &g : grupos)
        g.le(leitura, r);
}
// The same over steps kept as plain data; r is their record.
void LeGrupos(Leitura &leitura, void *r, const std::vector<NoLido> &grupos);

// The nested groups given to a group.
template <class R>
struct GruposDe {
    std::vector<NoLido> grupos;

    GruposDe() = default;
    GruposDe(std::initializer_list<No<R>> lista)
        : grupos(lista.begin(), lista.end())
    {
    }
    GruposDe(const std::vector<No<R>> &lista)
        : grupos(lista.begin(), lista.end())
    {
    }
};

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

// How a declared group repeats.
enum class Repeticao { Unico, Lista, Cada };

// What a declared group reads into its record: the fields, then the
// nested groups. r is their record.
void LeGrupoDeclarado(Leitura &leitura, void *r, const std::vector<CampoLido> &campos,
                      const std::vector<NoLido> &filhos);

// A declared group: its level and tag, the record the accessor reaches,
// the fields (of the record, or of each new list entry) and nested groups.
template <Repeticao modo, class A, class R, class T>
struct PassoGrupo final : Passo {
    int nivel;
    QString tag;
    A acesso;
    std::vector<CampoLido> campos;
    std::vector<NoLido> filhos;
    Faixa faixa;

    PassoGrupo(int n, const QString &t, A a, CamposDe<T> &&c, GruposDe<T> &&f, Faixa fx)
        : nivel(n), tag(t), acesso(a), campos(std::move(c.campos)), filhos(std::move(f.grupos)), faixa(fx)
    {
    }

    void le(Leitura &leitura, void *registro) const override
    {
        if (!faixa.contem(leitura.versao))
            return;
        R &r = *static_cast<R *>(registro);
        if constexpr (modo == Repeticao::Unico) {
            if (Grupo(leitura.leitor, nivel, tag))
                leAlvo(leitura, Acesso<A>::alcanca(acesso, r));
        } else {
            for (int n = 1; !leitura.leitor.ExtractGroup(nivel, tag, QString(), n).isEmpty(); ++n) {
                if constexpr (modo == Repeticao::Lista)
                    leAlvo(leitura, Acesso<A>::alcanca(acesso, r).New());
                else
                    leAlvo(leitura, Acesso<A>::alcanca(acesso, r));
            }
        }
    }

private:
    void leAlvo(Leitura &leitura, T &alvo) const { LeGrupoDeclarado(leitura, &alvo, campos, filhos); }
};

// A group read once (item 1) into the record the accessor reaches; its
// nested groups follow its fields. Absent, it is skipped with all it holds.
template <class A, class R = typename Acesso<A>::Pai, class T = typename Acesso<A>::Alvo>
No<R> Unico(int nivel, const QString &tag, A acesso, std::type_identity_t<CamposDe<T>> campos = {},
            std::type_identity_t<GruposDe<T>> filhos = {}, Faixa faixa = {})
{
    return No<R>(new PassoGrupo<Repeticao::Unico, A, R, T>(nivel, tag, acesso, std::move(campos), std::move(filhos),
                                                           faixa));
}

// A repeated group: items 1, 2, 3 ... until one is missing, each appended
// to the list as a new entry before its fields and nested groups are read
// into it. The list is reached at the first item only.
template <class A, class R = typename Acesso<A>::Pai, class L = typename Acesso<A>::Alvo, class I = ItemDe<L>>
No<R> Lista(int nivel, const QString &tag, A acesso, std::type_identity_t<CamposDe<I>> campos = {},
            std::type_identity_t<GruposDe<I>> filhos = {}, Faixa faixa = {})
{
    return No<R>(new PassoGrupo<Repeticao::Lista, A, R, I>(nivel, tag, acesso, std::move(campos), std::move(filhos),
                                                           faixa));
}

// A repeated group whose every item is read into one record, the entries
// of its nested lists appended in document order.
template <class A, class R = typename Acesso<A>::Pai, class T = typename Acesso<A>::Alvo>
No<R> Cada(int nivel, const QString &tag, A acesso, std::type_identity_t<CamposDe<T>> campos = {},
           std::type_identity_t<GruposDe<T>> filhos = {}, Faixa faixa = {})
{
    return No<R>(new PassoGrupo<Repeticao::Cada, A, R, T>(nivel, tag, acesso, std::move(campos), std::move(filhos),
                                                          faixa));
}

} // namespace kx::xml::leitura
