#pragma once

#include "esocial/returns/LeituraeSocial.h"

#include <QtGlobal>

// The frame every totaliser reader stands on: the interface through which
// the lot-processing return hands a totaliser's text to its reader, the
// wrapper that owns the event object, and the course of one reading.
namespace kx::esocial {

class IEventoeSocial
{
public:
    virtual ~IEventoeSocial() = default;
    virtual QString GetXml() const = 0;
    // The same text again does nothing; another one is read, its entries
    // appended to what earlier readings left.
    virtual void SetXml(const QString &texto) = 0;
    virtual TTipoEvento GetEventType() const = 0;
    // The wrapper itself: its event-object member holds what was read.
    virtual IEventoeSocial *GetEventObject() = 0;
    // Why the last reading stopped; empty when it ran to its end.
    virtual QString GetErroLeitura() const = 0;
};

// What every totaliser's event object begins with.
class TEventoTotalizador
{
public:
    TLeitor Leitor;
    QString Id;
    QString XML;
    QString ErroLeitura;
};

// A wrapper owns its event object (a member of the concrete class) and is
// held by shared ownership.
template <class Evento>
class TTotalizador : public IEventoeSocial
{
public:
    TTotalizador(const TTotalizador &) = delete;
    TTotalizador &operator=(const TTotalizador &) = delete;

    const TTipoEvento EventType;

    QString GetXml() const override { return m_evento.XML; }
    void SetXml(const QString &texto) override
    {
        if (texto == m_evento.XML)
            return;
        m_evento.XML = texto;
        m_evento.Leitor.Arquivo = texto;
        m_evento.ReadXml();
    }
    TTipoEvento GetEventType() const override { return EventType; }
    IEventoeSocial *GetEventObject() override { return this; }
    QString GetErroLeitura() const override { return m_evento.ErroLeitura; }

protected:
    TTotalizador(TTipoEvento tipo, Evento &evento) : EventType(tipo), m_evento(evento) {}

private:
    Evento &m_evento; // a member of the derived wrapper
};

// A money value held as a whole number of ten-thousandths, as the S-5013
// values are: the text read is rounded once to four places.
struct TCurrency {
    qint64 dezMilesimos = 0;
    double valor() const { return double(dezMilesimos) / 10000; }
    static TCurrency de(double valor);
    bool operator==(const TCurrency &) const = default;
};

// The course of a reading: XML from the reader's text; the layout version
// from the namespace after caminho (none for an empty caminho); the root
// group and its Id; then the declared groups. False, with the message kept
// in ErroLeitura and what was read before kept in place, when the root is
// missing or anything read does not convert.
template <class Evento>
bool LeTotalizador(Evento &e, const QString &raiz, const QString &caminho,
                   const std::vector<kx::xml::leitura::No<Evento>> &grupos)
{
    return LeituraProtegida(e.ErroLeitura, [&] {
        e.XML = e.Leitor.Arquivo;
        int versao = veS01_02_00;
        if constexpr (requires { e.Versao; }) {
            if (!caminho.isEmpty())
                e.Versao = VersaoDoNamespace(e.XML, caminho);
            versao = e.Versao;
        }
        if (e.Leitor.ExtractGroup(1, raiz).isEmpty()) {
            e.ErroLeitura = RaizAusente(raiz);
            return false;
        }
        e.Id = e.Leitor.ReadAttribute(QStringLiteral("Id="));
        kx::xml::leitura::Leitura leitura{e.Leitor, versao};
        kx::xml::leitura::LeGrupos(leitura, e, grupos);
        return true;
    });
}

} // namespace kx::esocial

namespace kx::xml::leitura {

template <>
struct ValorLido<kx::esocial::TCurrency> {
    static constexpr TFieldKind tipo = fkDecimal2;
    static kx::esocial::TCurrency de(const QVariant &v) { return kx::esocial::TCurrency::de(v.toDouble()); }
};

} // namespace kx::xml::leitura
