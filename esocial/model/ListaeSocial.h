#pragma once

#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kx::esocial {

// A sub-record its owner creates with itself and frees with itself.
//
// These and the lists hold plain pointers: a smart pointer per record type
// made every header of records slow to compile.
template <class T>
class TOwned
{
public:
    TOwned() : m_objeto(new T()) {}
    ~TOwned() { delete m_objeto; }
    TOwned(const TOwned &) = delete;
    TOwned &operator=(const TOwned &) = delete;
    T &operator()() { return *m_objeto; }
    const T &operator()() const { return *m_objeto; }

private:
    T *m_objeto;
};

// A sub-record that only exists once somebody asks for it: writers that
// leave an unfilled group out test exists() and never call the getter.
template <class T>
class TOnFirstUse
{
public:
    TOnFirstUse() = default;
    ~TOnFirstUse() { delete m_objeto; }
    TOnFirstUse(const TOnFirstUse &) = delete;
    TOnFirstUse &operator=(const TOnFirstUse &) = delete;
    T &operator()()
    {
        if (!m_objeto)
            m_objeto = new T();
        return *m_objeto;
    }
    bool exists() const { return m_objeto != nullptr; }
    // Only for an existing record: test exists() first.
    const T &get() const { return *m_objeto; }

private:
    T *m_objeto = nullptr;
};

// An owning list: it frees its items with itself or when cleared.
template <class Item>
class TKdxObjectList
{
public:
    TKdxObjectList() = default;
    TKdxObjectList(const TKdxObjectList &) = delete;
    TKdxObjectList &operator=(const TKdxObjectList &) = delete;
    virtual ~TKdxObjectList() { Clear(); }

    int Count() const { return int(m_itens.size()); }
    Item &Items(int indice) { return *static_cast<Item *>(m_itens.at(checked(indice))); }
    const Item &Items(int indice) const { return *static_cast<const Item *>(m_itens.at(checked(indice))); }
    void Clear()
    {
        for (void *item : m_itens)
            delete static_cast<Item *>(item);
        m_itens.clear();
    }

protected:
    // The list owns item from here on, even when it cannot keep it.
    Item &append(Item *item)
    {
        try {
            m_itens.push_back(item);
        } catch (...) {
            delete item;
            throw;
        }
        return *item;
    }
    Item &append(std::unique_ptr<Item> item) { return append(item.release()); }

private:
    std::size_t checked(int indice) const
    {
        if (indice < 0 || indice >= Count())
            throw std::out_of_range("List index out of bounds (" + std::to_string(indice) + ")");
        return std::size_t(indice);
    }

    std::vector<void *> m_itens; // each an Item; one vector type for every list
};

// A list whose callers append empty items and fill them.
template <class Item>
class TRecordList : public TKdxObjectList<Item>
{
public:
    Item &New() { return this->append(new Item()); }
    Item &Add() { return New(); }
};

class TKdxeSocial;

// The base of every event list of the component: it knows the component,
// which the events it creates reach their settings through.
template <class Item>
class TeSocialCollection : public TKdxObjectList<Item>
{
public:
    explicit TeSocialCollection(TKdxeSocial *owner = nullptr) : Owner(owner) {}
    TKdxeSocial *Owner; // not owned
};

} // namespace kx::esocial
