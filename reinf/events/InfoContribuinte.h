#pragma once

#include "reinf/model/ListaReinf.h"
#include "reinf/model/ReinfEvento.h"

#include <QDate>

namespace kx::reinf {

class TContato
{
public:
    QString nmCtt;
    QString cpfCtt;
    QString foneFixo;
    QString foneCel;
    QString email;
};

// The software house that made the program sending the event.
class TSoftwareHouseCollectionItem
{
public:
    QString cnpjSoftHouse;
    QString nmRazao;
    QString nmCont;
    QString telefone;
    QString email;
};

class TSoftwareHouseCollection : public TRecordList<TSoftwareHouseCollectionItem>
{
};

// Only a public body with Informado set writes it.
class TInfoEFR
{
public:
    TSimNaoReinf ideEFR = snSim;
    QString cnpjEFR;
    bool Informado = false;
};

class TInfoCadastro
{
public:
    TClassTrib classTrib{};
    TIndEscrituracao indEscrituracao{};
    TIndDesoneracao indDesoneracao{};
    TIndAcordoIsenMulta indAcordoIsenMulta{};
    TIndSitPJ indSitPJ{};
    QString indUniao;
    QDate dtTransfFinsLucr; // null: none
    QDate dtObito;          // null: none
    TContato contato;
    TSoftwareHouseCollection softHouse;
    TInfoEFR infoEFR;
};

class TinfoContribuinte
{
public:
    TidePeriodo idePeriodo;
    TInfoCadastro &infoCadastro() { return m_infoCadastro(); }
    // The new validity of a change; only a change that asked for it writes it.
    TidePeriodo &novaValidade() { return m_novaValidade(); }
    bool TemNovaValidade() const { return m_novaValidade.exists(); }
    const TidePeriodo &novaValidadeExistente() const { return m_novaValidade.get(); }

private:
    kx::esocial::TOnFirstUse<TInfoCadastro> m_infoCadastro;
    kx::esocial::TOnFirstUse<TidePeriodo> m_novaValidade;
};

// R-1000: who the taxpayer is and how it is taxed, for a validity period.
class TevtInfoContri : public TReinfEvento
{
public:
    using TReinfEvento::TReinfEvento;

    TOperacaoReinf Operacao = opInclusao;
    TIdeEvento ideEvento;
    TideContri ideContri;
    TinfoContribuinte infoContri;

    bool GerarXML() override;
};

class TR1000CollectionItem
{
public:
    explicit TR1000CollectionItem(TKdxReinf *kdxReinf) : evtInfoContri(kdxReinf) {}
    const TTipoEventoReinf TipoEvento = teR1000;
    TevtInfoContri evtInfoContri;
};

using TR1000Collection = TReinfEventoCollection<TR1000CollectionItem>;

} // namespace kx::reinf
