#pragma once

#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

class TKdxeSocial;

struct TIdeLotacao {
    QString codLotacao;
    QString iniValid;
    QString fimValid;
};

struct TProcJudTerceiroCollectionItem {
    QString nrProcJud;
    QString codSusp;
    QString codTerc;
};
struct TProcJudTerceiroCollection : TRecordList<TProcJudTerceiroCollectionItem> {};

struct TInfoProcJudTerceiros {
    TOwned<TProcJudTerceiroCollection> procJudTerceiro;
};

struct TFPasLotacao {
    QString fpas;
    QString codTercs;
    QString codTercsSusp;
    TOnFirstUse<TInfoProcJudTerceiros> infoProcJudTerceiros;
};

// The contracting party and the owner of the work, for a lotação of a
// partial contract.
struct TInfoEmprParcial {
    TTpInscContrat tpInscContrat{};
    QString nrInscContrat;
    TTpInscProp tpInscProp{};
    QString nrInscProp;
};

struct TdadosOpPort {
    TAliqRat aliqRat{};
    double fap = 0;
};

struct TDadosLotacao {
    QString tpLotacao; // the two-digit code of the lotação type
    TTpInsc tpInsc{};
    QString nrInsc;
    TOwned<TFPasLotacao> fpasLotacao;
    TOwned<TInfoEmprParcial> infoEmprParcial;
    TOwned<TdadosOpPort> dadosOpPort;
};

struct TInfoLotacao {
    TOwned<TIdeLotacao> ideLotacao;
    TOnFirstUse<TDadosLotacao> dadosLotacao;
    TOnFirstUse<TIdePeriodo> novaValidade;
    bool HasNovaValidade() const { return novaValidade.exists(); }
};

// S-1020: one tax lotação of the employer.
class TevtTabLotacao : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOperation Operation = opInclusao;
    TOwned<TIdeEvento> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TInfoLotacao> infoLotacao;

    bool BuildXml() override;

    void WriteDadosLotacao(TDadosLotacao &dadosLotacao);
};

struct TS1020CollectionItem {
    explicit TS1020CollectionItem(TKdxeSocial *owner) : evtTabLotacao(owner) {}
    TTipoEvento TipoEvento = teS1020;
    TevtTabLotacao evtTabLotacao;
};

class TS1020Collection : public TeSocialCollection<TS1020CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1020CollectionItem &New() { return append(std::make_unique<TS1020CollectionItem>(Owner)); }
    TS1020CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
