#pragma once

#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kx::esocial {

// A sub-record its owner creates with itself and frees with itself.
template <class T>
class TOwned
{
public:
    TOwned() : m_objeto(std::make_unique<T>()) {}
    T &operator()() { return *m_objeto; }
    const T &operator()() const { return *m_objeto; }

private:
    std::unique_ptr<T> m_objeto;
};

// A sub-record that only exists once somebody asks for it: writers that
// leave an unfilled group out test exists() and never call the getter.
template <class T>
class TOnFirstUse
{
public:
    T &operator()()
    {
        if (!m_objeto)
            m_objeto = std::make_unique<T>();
        return *m_objeto;
    }
    bool exists() const { return m_objeto != nullptr; }
    // Only for an existing record: test exists() first.
    const T &get() const { return *m_objeto; }

private:
    std::unique_ptr<T> m_objeto;
};

// An owning list: it frees its items with itself or when cleared.
template <class Item>
class TKdxObjectList
{
public:
    TKdxObjectList() = default;
    TKdxObjectList(const TKdxObjectList &) = delete;
    TKdxObjectList &operator=(const TKdxObjectList &) = delete;
    virtual ~TKdxObjectList() = default;

    int Count() const { return int(m_itens.size()); }
    Item &Items(int indice) { return *m_itens.at(checked(indice)); }
    const Item &Items(int indice) const { return *m_itens.at(checked(indice)); }
    void Clear() { m_itens.clear(); }

protected:
    Item &append(std::unique_ptr<Item> item)
    {
        m_itens.push_back(std::move(item));
        return *m_itens.back();
    }

private:
    std::size_t checked(int indice) const
    {
        if (indice < 0 || indice >= Count())
            throw std::out_of_range("List index out of bounds (" + std::to_string(indice) + ")");
        return std::size_t(indice);
    }

    std::vector<std::unique_ptr<Item>> m_itens;
};

// A list whose callers append empty items and fill them.
template <class Item>
class TRecordList : public TKdxObjectList<Item>
{
public:
    Item &New() { return this->append(std::make_unique<Item>()); }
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
