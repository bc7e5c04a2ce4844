#pragma once

#include "esocial/events/FamiliaseSocial.h"
#include "esocial/model/ListaeSocial.h"

#include <array>

namespace kx::esocial {

class TKdxeSocial;

// A file written by the last SaveAll.
struct TGeradosCollectionItem {
    TTipoEvento TipoEvento = teS1000;
    QString NomeArquivo; // full name without ".xml"
    QString Xml;
    QString IdDigitos;
};

struct TGeradosCollection : TRecordList<TGeradosCollectionItem> {};

// Every event of the component, in its four families, and what the last
// save wrote. Each step runs the families in the order initial, tables,
// non-periodic, periodic and stops at the first failure.
class TEventos
{
public:
    explicit TEventos(TKdxeSocial *owner);
    TEventos(const TEventos &) = delete;
    TEventos &operator=(const TEventos &) = delete;

    TIniciais Iniciais;
    TTabelas Tabelas;
    TNaoPeriodicos NaoPeriodicos;
    TPeriodicos Periodicos;
    TGeradosCollection Gerados;

    // The families in visiting order.
    std::array<TFamiliaeSocial *, 4> Familias() { return {&Iniciais, &Tabelas, &NaoPeriodicos, &Periodicos}; }

    // Empties every list and Gerados; files already written stay.
    void ClearAll();
    void Generate();
    void Sign();
    void Validate();
    // Every event built before the first is signed, every one signed before
    // the first is checked.
    void GenerateSignValidate();
    // Gerados lists exactly what this call writes.
    void SaveAll();

private:
    void cadaFamilia(void (TFamiliaeSocial::*passo)());
};

} // namespace kx::esocial
