#pragma once

#include "esocial/model/ConversaoeSocial.h"
#include "platform/xml/CampoXml.h"
#include "platform/xml/GeradorXml.h"

#include <QDate>
#include <QVariant>

#include <span>
#include <type_traits>

namespace kx::esocial {

// The first and last layout versions of a document family; an element
// exists in all of them unless its table says otherwise.
template <class Versao>
struct FaixaDeVersoes;

template <>
struct FaixaDeVersoes<TVersaoeSocial> {
    static constexpr TVersaoeSocial primeira = ve02_04_01;
    static constexpr TVersaoeSocial ultima = veS01_02_00;
};

// One element of a group's layout: the field with its kind, sizes and
// occurrence, where its value comes from, when it is written (a named
// predicate and the layout versions it exists in), or a nested group that
// its own writer writes. Every group of every event is a table of these,
// run by EscreveElementos.
template <class Evento, class Registro, class Versao = TVersaoeSocial>
struct ElementoXml {
    const char *tag;
    kx::xml::TFieldKind tipo;
    qint16 minimo;
    qint16 maximo;
    qint16 ocorrencia;
    QVariant (*valor)(const Evento &, const Registro &);
    bool (*condicao)(const Evento &, const Registro &) = nullptr; // none: always
    Versao desde = FaixaDeVersoes<Versao>::primeira;
    Versao ate = FaixaDeVersoes<Versao>::ultima;
    void (*grupo)(Evento &, const Registro &) = nullptr; // a nested group instead of a field
};

// A date after the empty one (null, or the zero date 30/12/1899).
inline bool DataInformada(const QDate &data)
{
    return data.isValid() && data > QDate(1899, 12, 30);
}

// The versions an element exists in.
inline constexpr TVersaoeSocial kAteS0205 = ve02_05_00;
inline constexpr TVersaoeSocial kDesdeS1 = veS01_00_00;

template <class Evento, class Registro, class Versao>
void EscreveElementos(Evento &evento, kx::xml::TGerador &gerador, Versao versao,
                      std::type_identity_t<std::span<const ElementoXml<Evento, Registro, Versao>>> tabela,
                      const Registro &registro)
{
    for (const ElementoXml<Evento, Registro, Versao> &e : tabela) {
        if (versao < e.desde || versao > e.ate)
            continue;
        if (e.condicao && !e.condicao(evento, registro))
            continue;
        if (e.grupo) {
            e.grupo(evento, registro);
            continue;
        }
        gerador.WriteField(e.tipo, QString(), QLatin1String(e.tag), e.minimo, e.maximo, e.ocorrencia,
                           e.valor(evento, registro));
    }
}

// The layout an event is written in: eSocial events keep it in
// LayoutVersion, Reinf events in VersaoDF.
template <class Evento>
auto VersaoDoLeiaute(const Evento &evento)
{
    if constexpr (requires { evento.LayoutVersion; })
        return evento.LayoutVersion;
    else
        return evento.VersaoDF;
}

// The group: its tag, the elements of its table, and the closing tag.
template <class Evento, class Registro, class Versao, std::size_t N>
void EscreveGrupo(Evento &evento, const QString &tag, const ElementoXml<Evento, Registro, Versao> (&tabela)[N],
                  const Registro &registro)
{
    evento.Gerador.WriteGroup(tag);
    EscreveElementos<Evento, Registro>(evento, evento.Gerador, VersaoDoLeiaute(evento), tabela, registro);
    evento.Gerador.WriteGroup(QLatin1Char('/') + tag);
}

// A list longer than its layout allows is still written whole; the alert
// tells the office which list to cut.
inline void AlertaOcorrencias(kx::xml::TGerador &gerador, const QString &tag, const QString &descricao,
                              int quantidade, int limite)
{
    if (quantidade > limite)
        gerador.AddAlert(QString(), tag, descricao,
                         QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ")
                             + QString::number(limite));
}

// One group per list entry, in list order, then the alert of its limit.
template <class Evento, class Registro, class Versao, std::size_t N, class Lista>
void EscreveLista(Evento &evento, const QString &tag, const ElementoXml<Evento, Registro, Versao> (&tabela)[N],
                  const Lista &lista, int limite, const QString &descricao)
{
    for (int i = 0; i < lista.Count(); ++i)
        EscreveGrupo(evento, tag, tabela, lista.Items(i));
    AlertaOcorrencias(evento.Gerador, tag, descricao, lista.Count(), limite);
}

} // namespace kx::esocial
