#pragma once

#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

class TKdxeSocial;

struct TInfoSubstPatr {
    TIndSubstPatr indSubstPatr{}; // the first value: not informed
    double percRedContrib = 0;
};

struct TInfoAtivConcom {
    double fatorMes = 0;
    double fator13 = 0;
};

struct TinfoPercTransf11096 {
    int percTransf = 0;
};

struct TInfoSubstPatrOpPortItem {
    QString cnpjOpPortuario;
    QString codLotacao;
};
struct TInfoSubstPatrOpPortColecao : TRecordList<TInfoSubstPatrOpPortItem> {};

// S-1280: the complementary information of a period of assessment. Each
// group exists once asked for and is written in the layout's order.
class TEvtInfoComplPer : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOwned<TIdeEvento3> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOnFirstUse<TInfoSubstPatr> infoSubstPatr;
    TOnFirstUse<TInfoAtivConcom> infoAtivConcom;
    TOnFirstUse<TInfoSubstPatrOpPortColecao> infoSubstPatrOpPort;
    TOnFirstUse<TinfoPercTransf11096> infoPercTransf11096;
    bool HasInfoSubstPatr() const { return infoSubstPatr.exists(); }
    bool HasInfoAtivConcom() const { return infoAtivConcom.exists(); }
    bool HasInfoSubstPatrOpPort() const { return infoSubstPatrOpPort.exists(); }
    bool HasInfoPercTransf11096() const { return infoPercTransf11096.exists(); }

    bool BuildXml() override;
};

struct TS1280CollectionItem {
    explicit TS1280CollectionItem(TKdxeSocial *owner) : evtInfoComplPer(owner) {}
    TTipoEvento TipoEvento = teS1280;
    TEvtInfoComplPer evtInfoComplPer;
};

class TS1280Collection : public TeSocialCollection<TS1280CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1280CollectionItem &New() { return append(std::make_unique<TS1280CollectionItem>(Owner)); }
    TS1280CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
