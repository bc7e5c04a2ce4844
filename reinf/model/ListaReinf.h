#pragma once

#include "esocial/model/ListaeSocial.h"
#include "reinf/model/ConversaoReinf.h"

#include <memory>

namespace kx::reinf {

class TKdxReinf;

using kx::esocial::TKdxObjectList;
using kx::esocial::TRecordList;

// An owning list of event entries: freeing or clearing it frees the
// entries and their events. It keeps the component its events are bound to.
template <class Item>
class TReinfCollection : public TKdxObjectList<Item>
{
public:
    explicit TReinfCollection(TKdxReinf *kdxReinf) : m_kdxReinf(kdxReinf) {}
    TKdxReinf *KdxReinf() const { return m_kdxReinf; }

private:
    TKdxReinf *m_kdxReinf; // not owned
};

// The list of a kind this system writes: each new entry creates its event
// with the list's component.
template <class Item>
class TReinfEventoCollection : public TReinfCollection<Item>
{
public:
    using TReinfCollection<Item>::TReinfCollection;
    Item &New() { return this->append(std::make_unique<Item>(this->KdxReinf())); }
    Item &Add() { return New(); }
};

// An entry of a kind this system writes no event of; its lists are read
// only and stay empty.
class TReinfItemSemEvento
{
public:
    TTipoEventoReinf TipoEvento = teR1000;
};

using TR1050Collection = TReinfCollection<TReinfItemSemEvento>;
using TR1070Collection = TReinfCollection<TReinfItemSemEvento>;
using TR2030Collection = TReinfCollection<TReinfItemSemEvento>;
using TR2040Collection = TReinfCollection<TReinfItemSemEvento>;
using TR2050Collection = TReinfCollection<TReinfItemSemEvento>;
using TR2055Collection = TReinfCollection<TReinfItemSemEvento>;
using TR2060Collection = TReinfCollection<TReinfItemSemEvento>;
using TR2070Collection = TReinfCollection<TReinfItemSemEvento>;
using TR3010Collection = TReinfCollection<TReinfItemSemEvento>;
using TR4010Collection = TReinfCollection<TReinfItemSemEvento>;
using TR4020Collection = TReinfCollection<TReinfItemSemEvento>;
using TR4040Collection = TReinfCollection<TReinfItemSemEvento>;
using TR4080Collection = TReinfCollection<TReinfItemSemEvento>;
using TR4099Collection = TReinfCollection<TReinfItemSemEvento>;
using TR9000Collection = TReinfCollection<TReinfItemSemEvento>;

} // namespace kx::reinf
