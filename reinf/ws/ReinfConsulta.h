#pragma once

#include "platform/xml/GeradorXml.h"
#include "reinf/model/ConversaoReinf.h"

#include <QDateTime>
#include <QString>

namespace kx::reinf {

// The request of a receipt consultation: the XML of the SOAP layouts and the
// path of the 2.x ones, from the event type and the documents and period
// the service gives it.
class TReinfConsulta
{
public:
    kx::xml::TGerador Gerador;
    QString EnvelopeAttributes;

    TTipoEventoReinf EventType = teR1000;
    QString tpInsc;
    QString nrInsc;
    QString tpInscEstab;
    QString nrInscEstab;
    QString perApur;
    QString cnpjPrestador;
    QString tpInscTomador;
    QString nrInscTomador;
    QDateTime dtApur;
    QString nrInscAdq;
    QString tpInscProd;
    QString CpfBeneficiario;
    QString InscricaoAdicional;

    // The inscription types and the contributor's root from the documents;
    // running it again changes nothing.
    void Derive();
    // True when the writer raised no alert; the XML is in
    // Gerador.ArquivoFormatoXML either way.
    bool BuildXml();
    // Appends "/R1000" and the segments of the event type to url.
    void BuildRestPath(QString &url);
};

} // namespace kx::reinf
