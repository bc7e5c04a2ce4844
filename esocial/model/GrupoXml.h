#pragma once

#include "esocial/model/ConversaoeSocial.h"
#include "platform/xml/CampoXml.h"
#include "platform/xml/GeradorXml.h"

#include <QDate>
#include <QVariant>

#include <span>

namespace kx::esocial {

// One element of a group's layout: the field with its kind, sizes and
// occurrence, where its value comes from, when it is written (a named
// predicate and the layout versions it exists in), or a nested group that
// its own writer writes. Every group of every event is a table of these,
// run by EscreveElementos.
template <class Evento, class Registro>
struct ElementoXml {
    const char *tag;
    kx::xml::TFieldKind tipo;
    qint16 minimo;
    qint16 maximo;
    qint16 ocorrencia;
    QVariant (*valor)(const Evento &, const Registro &);
    bool (*condicao)(const Evento &, const Registro &) = nullptr; // none: always
    TVersaoeSocial desde = ve02_04_01;
    TVersaoeSocial ate = veS01_02_00;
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

template <class Evento, class Registro>
void EscreveElementos(Evento &evento, kx::xml::TGerador &gerador, TVersaoeSocial versao,
                      std::span<const ElementoXml<Evento, Registro>> tabela, const Registro &registro)
{
    for (const ElementoXml<Evento, Registro> &e : tabela) {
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

// The group: its tag, the elements of its table, and the closing tag.
template <class Evento, class Registro, std::size_t N>
void EscreveGrupo(Evento &evento, const QString &tag, const ElementoXml<Evento, Registro> (&tabela)[N],
                  const Registro &registro)
{
    evento.Gerador.WriteGroup(tag);
    EscreveElementos<Evento, Registro>(evento, evento.Gerador, evento.LayoutVersion, tabela, registro);
    evento.Gerador.WriteGroup(QLatin1Char('/') + tag);
}

} // namespace kx::esocial
