#pragma once

#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

class TKdxeSocial;

struct TIdeEstab {
    TTpInsc tpInsc{};
    QString nrInsc;
    QString iniValid;
    QString fimValid;
};

struct TinfoCaepf {
    TTpCaepf tpCaepf{}; // the first value is "not informed"
};

struct TInfoObra {
    TIndSubstPatrObra indSubstPatrObra{}; // the first value is "not informed"
};

struct TInfoEntEducCollectionItem {
    QString nrInsc;
};
struct TInfoEntEducCollection : TKdxObjectList<TInfoEntEducCollectionItem> {};

struct TInfoApr {
    QString nrProcJud;
    TOwned<TInfoEntEducCollection> infoEntEduc;
};

struct TInfoPCD {
    QString nrProcJud;
};

struct TInfoTrab {
    TOnFirstUse<TInfoApr> infoApr;
    TOnFirstUse<TInfoPCD> infoPCD;
    bool HasInfoApr() const { return infoApr.exists(); }
    bool HasInfoPCD() const { return infoPCD.exists(); }
};

struct TDadosEstab {
    QString cnaePrep;
    QString cnpjResp;
    TOwned<TAliqGilRat> aliqGilrat;
    TOnFirstUse<TinfoCaepf> infoCaepf;
    TOnFirstUse<TInfoObra> infoObra;
    TOwned<TInfoTrab> infoTrab;
    bool HasInfoCaepf() const { return infoCaepf.exists(); }
    bool HasInfoObra() const { return infoObra.exists(); }
};

struct TInfoEstab {
    TOwned<TIdeEstab> ideEstab;
    TOnFirstUse<TDadosEstab> dadosEstab;
    TOnFirstUse<TIdePeriodo> novaValidade;
    bool HasNovaValidade() const { return novaValidade.exists(); }
};

// S-1005: one establishment, worksite or CAEPF unit of the employer.
class TEvtTabEstab : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOperation Operation = opInclusao;
    TOwned<TIdeEvento> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TInfoEstab> infoEstab;

    bool BuildXml() override;

    void WriteDadosEstab(const TDadosEstab &dadosEstab);
    void WriteInfoTrab(const TInfoTrab &infoTrab);
};

struct TS1005CollectionItem {
    explicit TS1005CollectionItem(TKdxeSocial *owner) : evtTabEstab(owner) {}
    TTipoEvento TipoEvento = teS1005;
    TEvtTabEstab evtTabEstab;
};

class TS1005Collection : public TeSocialCollection<TS1005CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1005CollectionItem &New() { return append(std::make_unique<TS1005CollectionItem>(Owner)); }
    TS1005CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
