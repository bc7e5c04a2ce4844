#pragma once

#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

class TKdxeSocial;

struct TIdeRubrica {
    QString codRubr;
    QString ideTabRubr;
    QString iniValid;
    QString fimValid;
};

struct TIdeProcessoCPCollectionItem : TProcesso {
    TTpProc tpProc{};
    TExtDecisao extDecisao{};
};
struct TIdeProcessoCPCollection : TRecordList<TIdeProcessoCPCollectionItem> {};

struct TProcessoCollection : TRecordList<TProcesso> {};
struct TIdeProcessoIRRFCollection : TProcessoCollection {};
struct TIdeProcessoFGTSCollection : TProcessoCollection {};
struct TIdeProcessoSindCollection : TProcessoCollection {};

struct TDadosRubrica {
    QString dscRubr;
    int natRubr = 0;
    TTpRubr tpRubr{};
    TCodIncCP codIncCP{};
    TCodIncIRRF codIncIRRF{};
    TCodIncFGTS codIncFGTS{};
    TCodIncCPRP codIncCPRP = TCodIncCPRP(kValores<TCodIncCPRP> - 1); // "99": not informed
    TSimNaoFacultativo tetoRemun{};                                   // empty: not informed
    QString observacao;
    TOnFirstUse<TIdeProcessoCPCollection> ideProcessoCP;
    TOnFirstUse<TIdeProcessoIRRFCollection> ideProcessoIRRF;
    TOnFirstUse<TIdeProcessoFGTSCollection> ideProcessoFGTS;
    TOnFirstUse<TIdeProcessoSindCollection> ideProcessoSIND;
    bool HasIdeProcessoCP() const { return ideProcessoCP.exists(); }
};

struct TInfoRubrica {
    TOnFirstUse<TDadosRubrica> dadosRubrica;
    TOwned<TIdeRubrica> ideRubrica;
    TOnFirstUse<TIdePeriodo> novaValidade;
    bool HasNovaValidade() const { return novaValidade.exists(); }
};

// S-1010: one rubric of the employer's payroll.
class TEvtTabRubrica : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOperation Operation = opInclusao;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TIdeEvento> ideEvento;
    TOwned<TInfoRubrica> infoRubrica;

    bool BuildXml() override;

    void WriteDadosRubrica(TDadosRubrica &dadosRubrica);
};

struct TS1010CollectionItem {
    explicit TS1010CollectionItem(TKdxeSocial *owner) : evtTabRubrica(owner) {}
    TTipoEvento TipoEvento = teS1010;
    TEvtTabRubrica evtTabRubrica;
};

class TS1010Collection : public TeSocialCollection<TS1010CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1010CollectionItem &New() { return append(std::make_unique<TS1010CollectionItem>(Owner)); }
    TS1010CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
