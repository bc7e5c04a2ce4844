#pragma once

#include "esocial/model/ConversaoeSocial.h"
#include "platform/xml/GeradorXml.h"
#include "reinf/model/ConversaoReinf.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace kx::reinf {

class TKdxReinf;

// A signing or schema failure of a Reinf event.
class EKdxReinfException : public kx::esocial::EKdxException
{
public:
    using EKdxException::EKdxException;
};

// The root of the Reinf schema namespaces, as the published layout fixes it.
inline constexpr const char *kRaizNamespaceReinf = "http://www.reinf.esocial.gov.br";

enum TOperacaoReinf { opInclusao, opAlteracao, opExclusao };

class TInscricao
{
public:
    TTipoInscricaoReinf tpInsc = insCNPJ;
    QString nrInsc;
};

class TinfoComplContri
{
public:
    QString natJur;
};

class TideContri : public TInscricao
{
public:
    TinfoComplContri infoComplContri;
};

class TIdeEvento
{
public:
    TProcEmiReinf procEmi = pe1;
    QString verProc;
};

class TIdeEvento2 : public TIdeEvento
{
public:
    TIndRetificacao indRetif = irOriginal;
    QString nrRecibo;
    QString perApur; // "yyyy-mm"
};

class TidePeriodo
{
public:
    QString iniValid; // "yyyy-mm"
    QString fimValid; // may stay empty
};

class TReinf
{
public:
    virtual ~TReinf() = default;

    QString Id;         // 36 characters once made
    int Sequencial = 0; // the last 5 digits of a new Id; 0 takes the next free one
};

// The base of every Reinf event: its writer, its id, the Reinf frame, and
// signing, schema check, loading and saving.
class TReinfEvento : public TReinf
{
public:
    // A plain exception when there is no component.
    explicit TReinfEvento(TKdxReinf *kdxReinf);
    TReinfEvento(const TReinfEvento &) = delete;
    TReinfEvento &operator=(const TReinfEvento &) = delete;

    QString TextoAssinado;
    QString MensagemValidacao;
    QString MensagemValidacaoCompleta;
    TVersaoReinf VersaoDF = v1_03_00;
    kx::xml::TGerador Gerador;
    QString XML;

    TKdxReinf *KdxReinf() const { return m_kdxReinf; }

    // Each kind writes its own event; the base writes nothing.
    virtual bool GerarXML() { return false; }

    // "ID", the inscription type, 14 digits of the taxpayer, the moment and
    // 5 digits of sequence; a 36-character Id is kept.
    QString MakeEventId(const QString &documento, int sequencia, TTipoInscricaoReinf tipo, const QDateTime &momento);
    // The version text of namespaces and schema files: v1_05_01 has the
    // files of 2_01_02.
    QString VersaoTexto() const;

    void WriteHeader(const QString &schema);
    void WriteFooter();
    void WriteIdeEvento(const TIdeEvento &ideEvento, bool comGrupo);
    void WriteIdeEvento2(const TIdeEvento2 &ideEvento, bool comGrupo, bool comIndRetif);
    void WriteOperacaoAbre(TOperacaoReinf operacao);
    void WriteOperacaoFecha(TOperacaoReinf operacao);
    void WriteIdePeriodo(const TidePeriodo &periodo, const QString &grupo);
    void WriteIdeContri(const TideContri &ideContri, bool comGrupo);

    // The signed text without its declaration; TextoAssinado keeps it whole.
    // EKdxReinfException when the settings name a library that cannot sign
    // with SHA-256.
    QString Sign(const QString &xml, const QString &elemento);
    // XML takes the text; an unsigned one is signed, its id read and checked.
    void LoadXml(const QString &xml);
    // EKdxReinfException when TextoAssinado fails the schema.
    void Validate(TReinfSchema schema);
    // XML in UTF-8 lines ending in CR LF, under the name with ".xml".
    void SaveToFile(const QString &arquivo) const;

    // The environment code: "1" production, "2" restricted production.
    QString TpAmb() const;

protected:
    // The frame every event shares: version, Id from ideContri, header, the
    // event element with its id, the body, footer, XML. A failure comes back
    // as "ID: " + Id + CR LF + " " + its message.
    bool GerarEvento(const QString &schema, const QString &elemento, const TideContri &ideContri,
                     const std::function<void()> &corpo);

private:
    TKdxReinf *m_kdxReinf;
};

} // namespace kx::reinf
