#pragma once

#include "esocial/model/eSocialEvento.h"

namespace kx::esocial {

class TKdxeSocial;

struct TInfoEFR {
    TSimNao ideEFR{};
    QString cnpjEFR;
};

struct TInfoEnte {
    QString nmEnte;
    QString uf;
    int codMunic = 0;
    TSimNao indRPPS{};
    double vrSubteto = 0;
};

struct TInfoOP {
    QString nrSiafi;
    TOwned<TInfoEFR> infoEFR;
    TOwned<TInfoEnte> infoEnte;
    bool HasInfoEFR() const { return true; }
    bool HasInfoEnte() const { return true; }
};

struct TDadosIsencao {
    QString ideMinLei;
    QString nrCertif;
    QDate dtEmisCertif;
    QDate dtVencCertif;
    QString nrProtRenov;
    QDate dtProtRenov;
    QDate dtDou;
    QString pagDou;
};

struct TInfoOrgInternacional {
    TIndAcordoIsenMulta indAcordoIsenMulta{};
};

struct TSoftwareHouseCollectionItem {
    QString cnpjSoftHouse;
    QString nmRazao;
    QString nmCont;
    QString telefone;
    QString email;
};
struct TSoftwareHouseCollection : TRecordList<TSoftwareHouseCollectionItem> {};

struct TInfoCadastro {
    QString nmRazao;
    QString natJurid;
    TClassTrib classTrib{};
    TIndCoop indCoop{};
    TIndConstr indConstr{};
    TIndDesFolha indDesFolha{};
    TIndOptRegEletron indOptRegEletron{};
    TIndOpcCP indOpcCP{};
    TSimNao indPorte{};
    TSimNaoFacultativo indEntEd{};
    TSimNaoFacultativo indEtt{};
    QString nrRegEtt;
    TOnFirstUse<TDadosIsencao> dadosIsencao;
    TOwned<TContato> contato;
    TOwned<TInfoOP> infoOP;
    TOnFirstUse<TInfoOrgInternacional> infoOrgInternacional;
    TOwned<TSoftwareHouseCollection> softwareHouse;
    QString cnpjEFR;
    QDate dtTrans11096;
    TSimNaoFacultativo indTribFolhaPisCofins{};

    bool HasDadosIsencao() const { return dadosIsencao.exists(); }
    bool HasInfoOrgInternacional() const { return infoOrgInternacional.exists(); }
};

struct TInfoEmpregador {
    TOwned<TIdePeriodo> idePeriodo;
    TOnFirstUse<TInfoCadastro> infoCadastro;
    TOnFirstUse<TIdePeriodo> novaValidade;
    bool HasNovaValidade() const { return novaValidade.exists(); }
};

// S-1000: the employer's registration data for a validity period.
class TevtInfoEmpregador : public TeSocialEvento
{
public:
    using TeSocialEvento::TeSocialEvento;

    TOperation Operation = opInclusao;
    TOwned<TIdeEvento> ideEvento;
    TOwned<TIdeEmpregador> ideEmpregador;
    TOwned<TInfoEmpregador> infoEmpregador;

    bool BuildXml() override;

    void WriteInfoCadastro(const TInfoCadastro &infoCadastro);
    void WriteContato(const TContato &contato);
    void WriteInfoOP(const TInfoOP &infoOP);
    void WriteDadosIsencao(const TDadosIsencao &dadosIsencao);
    void WriteInfoOrgInternacional(const TInfoOrgInternacional &infoOrg);
    void WriteSoftwareHouse(const TSoftwareHouseCollection &lista);
};

struct TS1000CollectionItem {
    explicit TS1000CollectionItem(TKdxeSocial *owner) : evtInfoEmpregador(owner) {}
    TTipoEvento TipoEvento = teS1000;
    TevtInfoEmpregador evtInfoEmpregador;
};

class TS1000Collection : public TeSocialCollection<TS1000CollectionItem>
{
public:
    using TeSocialCollection::TeSocialCollection;
    TS1000CollectionItem &New() { return append(std::make_unique<TS1000CollectionItem>(Owner)); }
    TS1000CollectionItem &Add() { return New(); }
};

} // namespace kx::esocial
