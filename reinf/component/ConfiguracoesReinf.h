#pragma once

#include "esocial/component/ConfiguracoeseSocial.h"
#include "reinf/model/ConversaoReinf.h"
#include "platform/xml/GeradorXml.h"

#include <QDate>
#include <QString>

namespace kx {
class KordexIni;
struct DocumentoIni;
using ReinfIni = DocumentoIni;
}

namespace kx::reinf {

using kx::esocial::TpAmb;
using kx::esocial::taHomologacao;
using kx::esocial::taProducao;

// The library choices a settings file may name. This system has one crypto
// (OpenSSL), one XML signer (xmlsec over libxml2) and one HTTPS client
// (libcurl): the choices below are accepted and all map to them; the "none"
// values and anything unknown are refused when an event is signed.
enum TSSLLib { libNone, libOpenSSL, libWinCrypt };
enum TSSLCryptLib { cryNone, cryOpenSSL, cryWinCrypt };
enum TSSLHttpLib { httpNone, httpOpenSSL, httpWinHttp };
enum TSSLXmlSignLib { xsNone, xsXmlSec, xsLibXml2 };

class TGeralConfReinf
{
public:
    TVersaoReinf VersaoDF = v1_03_00;
    QString IdContribuinte; // CNPJ 14 or CPF 11 digits
    QString IdTransmissor;
    TContribuinte TipoContribuinte = tcPessoaJuridica;

    bool Salvar = true;
    bool ExibirErroSchema = true;
    QString FormatoAlerta = kx::xml::TGeradorOpcoes().FormatoAlerta;
    bool IdentarXML = false;
    TSSLLib SSLLib = libOpenSSL;
    TSSLCryptLib SSLCryptLib = cryOpenSSL;
    TSSLHttpLib SSLHttpLib = httpOpenSSL;
    TSSLXmlSignLib SSLXmlSignLib = xsXmlSec;
};

// The save folders and their dated levels are the ones the eSocial files
// follow; Reinf adds its own folder.
class TArquivosConfReinf : public kx::esocial::TArquivosConfeSocial
{
public:
    bool EmissaoPathReinf = false; // kept and saved only
    QString PathReinf;

    // The folder of a contributor's Reinf files for a date: PathReinf (or
    // PathSalvar) with the levels switched on; created when missing.
    QString PathForContributor(const QString &documento, const QDate &data) const;
};

class TConfiguracoesReinf
{
public:
    TConfiguracoesReinf() { WebServices.TimeOut = 60000; } // a large batch takes the authority a while

    TGeralConfReinf Geral;
    TArquivosConfReinf Arquivos;
    kx::esocial::TWebServicesConf WebServices;
    kx::esocial::TCertificadosConf Certificados;

    static QString SecaoIni() { return QStringLiteral("Reinf"); }
    static QString ArquivoServicos() { return QStringLiteral("KdxReinfServicos"); }

    // The values the Reinf form starts from; the form fills the office's
    // documents, environment, certificate and folders at run time.
    static TConfiguracoesReinf DoFormulario();

    void SaveToIni(const kx::KordexIni &ini) const;
    // A missing key keeps the current value; an ordinal outside its list too.
    void LoadFromIni(const kx::KordexIni &ini);

private:
    kx::ReinfIni valoresIni() const;
};

} // namespace kx::reinf
