#include "esocial/component/DFeSSL.h"

#include "platform/xml/DocumentoXml.h"
#include "platform/xml/EsquemaXml.h"

namespace kx::esocial {

bool TDFeSSL::CarregarCertificado(const kx::cert::CertificateStore &store, const QString &numeroSerie, QString *erro)
{
    kx::cert::LoadedCertificate carregado;
    if (!store.load(numeroSerie, &carregado, erro))
        return false;
    m_certificado = carregado;
    return true;
}

QByteArray TDFeSSL::Assinar(const QByteArray &documentoUtf8, const kx::xml::OpcoesAssinatura &opcoes) const
{
    if (!TemCertificado())
        throw kx::xml::ErroXml(QStringLiteral("Certificado digital não informado ou não carregado."));
    return kx::xml::assinaEnvelopado(documentoUtf8, m_certificado.key.get(), m_certificado.certificate.get(), opcoes);
}

bool TDFeSSL::Validar(const QByteArray &documentoUtf8, const QString &arquivoXsd, QString &mensagem) const
{
    const QStringList erros = kx::xml::validaEsquema(arquivoXsd, documentoUtf8);
    mensagem = erros.join(QLatin1Char('\n'));
    return erros.isEmpty();
}

} // namespace kx::esocial
