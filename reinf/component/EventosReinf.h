#pragma once

#include "reinf/events/FechamentoReinf.h"
#include "reinf/events/InfoContribuinte.h"
#include "reinf/events/ServicosRetidos.h"
#include "reinf/model/ListaReinf.h"

#include <functional>

namespace kx::reinf {

// A file written by the last save of the container.
class TGeradosCollectionItem
{
public:
    TTipoEventoReinf EventKind = teR1000;
    QString FileName; // full path without ".xml"
    QString XmlText;
    QString EventDigits; // the digits of the event's Id
};

class TGeradosCollection : public TRecordList<TGeradosCollectionItem>
{
};

// The twenty lists of Reinf events, in the order every step and the batch
// follow. A step stops at the first event that fails, leaving the earlier
// ones done and every list as it was.
class TReinfEventos
{
public:
    explicit TReinfEventos(TKdxReinf *kdxReinf);
    TReinfEventos(const TReinfEventos &) = delete;
    TReinfEventos &operator=(const TReinfEventos &) = delete;

    TR1000Collection R1000;
    TR1050Collection R1050;
    TR1070Collection R1070;
    TR2010Collection R2010;
    TR2020Collection R2020;
    TR2030Collection R2030;
    TR2040Collection R2040;
    TR2050Collection R2050;
    TR2055Collection R2055;
    TR2060Collection R2060;
    TR2070Collection R2070;
    TR2098Collection R2098;
    TR2099Collection R2099;
    TR3010Collection R3010;
    TR4010Collection R4010;
    TR4020Collection R4020;
    TR4040Collection R4040;
    TR4080Collection R4080;
    TR4099Collection R4099;
    TR9000Collection R9000;

    int Count() const;
    void Clear();
    void Generate();
    // Each event signed on its root element; its XML becomes the signed text.
    void Sign();
    void Validate();
    // Each event to folder + Id digits + "-" + code + "-" + its position in
    // its list + ".xml", noted in gerados.
    void Save(TGeradosCollection &gerados);

    // Every event with its kind and its position in its own list, in
    // container order.
    void ForEach(const std::function<void(TTipoEventoReinf, int, TReinfEvento &)> &passo);

private:
    TKdxReinf *m_kdxReinf;
};

// The container the component holds: the lists and the files of the last
// save.
class TEventos
{
public:
    explicit TEventos(TKdxReinf *kdxReinf) : EventLists(kdxReinf) {}

    TReinfEventos EventLists;
    TGeradosCollection Generated;

    void ClearAll();
    void GenerateXml() { EventLists.Generate(); }
    void SignXml() { EventLists.Sign(); }
    void ValidateXml() { EventLists.Validate(); }
    void GenerateSignValidate();
    void SaveAll();
};

} // namespace kx::reinf
