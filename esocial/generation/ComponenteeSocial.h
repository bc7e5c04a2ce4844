#pragma once

#include "esocial/component/ConfiguracoeseSocial.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace kx::esocial {

// The company's stored environment (O_EMPRESA.AMBIENTE): 1 production,
// anything else, empty included, restricted production.
TpAmb ambienteDaEmpresa(const QVariant &ambiente);
// How the form names the environment in use.
QString textoAmbiente(TpAmb ambiente);

// The component as the eSocial form uses it: layout S-1.2, the event files
// under the program folder's eSocial (a folder per employer and month), the
// schemas in eSocial/Schemas, the sent batches in eSocial/Logs, the
// company's environment and employer type.
void configuraComponente(TConfiguracoeseSocial &configuracoes, const QString &pastaPrograma, const QString &cpfCnpj,
                         TpAmb ambiente);

// Which certificate signs and who transmits: the company's serial first,
// else the parameters' serial with the transmitter the certificate's holder.
// A label left empty keeps its design text.
struct EscolhaCertificado
{
    enum Origem { Nenhum, Empresa, Parametros };
    Origem origem = Nenhum;
    QString numeroSerie;
    QString idEmpregador;
    QString idTransmissor;
    std::optional<QString> lblCertificadoEmp, lblCertificadoPar, lblCertificadoNao;
};

// cnpjDoCertificado gives the holder's CNPJ of a serial's certificate
// (empty when it cannot be opened).
EscolhaCertificado escolheCertificado(const QString &serieEmpresa, const QString &serieParametros,
                                      const QString &cpfCnpj,
                                      const std::function<QString(const QString &serie)> &cnpjDoCertificado);

// The choice into the component's settings.
void aplicaCertificado(TConfiguracoeseSocial &configuracoes, const EscolhaCertificado &escolha);

} // namespace kx::esocial

namespace kx::cert {
class CertificateStore;
}

namespace kx::esocial {

// The holder's CNPJ of the store's certificate of that serial; empty when
// the store cannot open it.
QString cnpjDoCertificado(const kx::cert::CertificateStore &store, const QString &serie);

} // namespace kx::esocial
