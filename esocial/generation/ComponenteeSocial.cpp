#include "esocial/generation/ComponenteeSocial.h"

#include "common/TextRoutines.h"
#include "esocial/generation/EmpregadoreSocial.h"

#include <QDir>

namespace kx::esocial {

TpAmb ambienteDaEmpresa(const QVariant &ambiente)
{
    return !ambiente.isNull() && ambiente.toString().trimmed() == QLatin1String("1") ? taProducao : taHomologacao;
}

QString textoAmbiente(TpAmb ambiente)
{
    return ambiente == taProducao ? QStringLiteral("Ambiente: Produção") : QStringLiteral("Ambiente: Produção restrita");
}

void configuraComponente(TConfiguracoeseSocial &c, const QString &pastaPrograma, const QString &cpfCnpj, TpAmb ambiente)
{
    c.Geral.VersaoDF = veS01_02_00;
    c.Geral.SSLCryptLib = cryOpenSSL;
    c.Geral.SSLXmlSignLib = xsXmlSec;
    c.Geral.FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    c.Geral.TipoEmpregador = tipoEmpregador(cpfCnpj);
    c.Arquivos.SepararPorCNPJ = true;
    c.Arquivos.SepararPorMes = true;
    const QDir programa(pastaPrograma);
    c.Arquivos.PatheSocial = programa.filePath(QStringLiteral("eSocial"));
    c.Arquivos.setPathSchemas(programa.filePath(QStringLiteral("eSocial/Schemas")));
    c.Arquivos.setPathSalvar(programa.filePath(QStringLiteral("eSocial/Logs")));
    c.WebServices.UF = QStringLiteral("SP");
    c.WebServices.Ambiente = ambiente;
    c.WebServices.AguardarConsultaRet = 0;
    c.WebServices.QuebradeLinha = QStringLiteral("|");
}

EscolhaCertificado escolheCertificado(const QString &serieEmpresa, const QString &serieParametros,
                                      const QString &cpfCnpj,
                                      const std::function<QString(const QString &serie)> &cnpjDoCertificado)
{
    EscolhaCertificado e;
    const QString empresa = PreparaSefip(serieEmpresa);
    const QString parametros = PreparaSefip(serieParametros);
    const QString documento = PreparaSefip(cpfCnpj);
    if (!empresa.isEmpty()) {
        e.origem = EscolhaCertificado::Empresa;
        e.numeroSerie = empresa;
        e.idEmpregador = documento;
        e.idTransmissor = documento;
        e.lblCertificadoEmp = QStringLiteral("Certificado Empresa: ") + empresa;
    } else if (!parametros.isEmpty()) {
        e.origem = EscolhaCertificado::Parametros;
        e.numeroSerie = parametros;
        e.idEmpregador = documento;
        e.idTransmissor = PreparaSefip(cnpjDoCertificado ? cnpjDoCertificado(parametros) : QString());
        e.lblCertificadoNao = QString();
        e.lblCertificadoPar = QStringLiteral("Certificado Parâmetros: ") + parametros;
    } else {
        e.lblCertificadoNao = QStringLiteral("O certificado é obrigatório para envio");
    }
    return e;
}

void aplicaCertificado(TConfiguracoeseSocial &c, const EscolhaCertificado &e)
{
    if (e.origem == EscolhaCertificado::Nenhum)
        return;
    c.Certificados.NumeroSerie = e.numeroSerie;
    c.Geral.IdEmpregador = e.idEmpregador;
    c.Geral.IdTransmissor = e.idTransmissor;
}

} // namespace kx::esocial

#include "platform/cert/CertificateStore.h"

namespace kx::esocial {

QString cnpjDoCertificado(const kx::cert::CertificateStore &store, const QString &serie)
{
    kx::cert::LoadedCertificate certificado;
    return store.load(serie, &certificado) ? certificado.info.cnpj : QString();
}

} // namespace kx::esocial
