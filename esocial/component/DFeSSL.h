#pragma once

#include "platform/cert/CertificateStore.h"
#include "platform/xml/AssinaturaXml.h"

#include <QByteArray>
#include <QString>

namespace kx::esocial {

// The signer of a component: the certificate it signs with, the namespace
// of the document being signed, and the schema check.
class TDFeSSL
{
public:
    QString NameSpaceURI;

    void setCertificado(const kx::cert::LoadedCertificate &certificado) { m_certificado = certificado; }
    // The store's certificate of that serial; false with the store's message.
    bool CarregarCertificado(const kx::cert::CertificateStore &store, const QString &numeroSerie,
                             QString *erro = nullptr);
    bool TemCertificado() const { return m_certificado.key && m_certificado.certificate; }
    const kx::cert::CertificateInfo &DadosCertificado() const { return m_certificado.info; }
    // The whole certificate, as a client connection presents it.
    const kx::cert::LoadedCertificate &Certificado() const { return m_certificado; }

    // The signed UTF-8 document; kx::xml::ErroXml when it cannot be signed.
    QByteArray Assinar(const QByteArray &documentoUtf8, const kx::xml::OpcoesAssinatura &opcoes) const;
    // True when the document passes the schema file; otherwise false with
    // the validator's messages, one a line.
    bool Validar(const QByteArray &documentoUtf8, const QString &arquivoXsd, QString &mensagem) const;

private:
    kx::cert::LoadedCertificate m_certificado;
};

} // namespace kx::esocial
