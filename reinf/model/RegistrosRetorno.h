#pragma once

#include "reinf/model/ListaReinf.h"
#include "reinf/model/ReinfEvento.h"

namespace kx::reinf {

// The taxpayer as an answer names it.
class TideContrib : public TInscricao
{
};

// The period as an answer names it.
class TIdeEvento1
{
public:
    QString perApur;
};

class TIdeTransmissor
{
public:
    QString IdTransmissor;
};

class TRegOcorrsCollectionItem
{
public:
    int tpOcorr = 0;
    QString localErroAviso;
    QString codResp;
    QString dscResp;
};

class TRegOcorrsCollection : public TRecordList<TRegOcorrsCollectionItem>
{
};

// The status of an event or batch in the answers of layout 2.
class TideStatus
{
public:
    QString cdRetorno;
    QString descRetorno;
    TRegOcorrsCollection regOcorrs;
};

class TOcorrenciasCollectionItem
{
public:
    int codigo = 0;
    QString descricao;
    int tipo = 0;
    QString localizacaoErroAviso;
};

class TOcorrenciasCollection : public TRecordList<TOcorrenciasCollectionItem>
{
};

// The status of a batch in the answers of layout 1.
class TStatus
{
public:
    int cdStatus = 0;
    QString descRetorno;
    TOcorrenciasCollection ocorrencias;
};

} // namespace kx::reinf
