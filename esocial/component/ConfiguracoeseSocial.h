#pragma once

#include "esocial/model/ConversaoeSocial.h"
#include "platform/xml/GeradorXml.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace kx {
class KordexIni;
struct DocumentoIni;
using ESocialIni = DocumentoIni;
}

namespace kx::esocial {

// The signing libraries: this system has one of each, the OpenSSL crypto
// and the xmlsec signer; "none" leaves an event unsigned with a message.
enum TSSLCryptLib { cryNone, cryOpenSSL };
enum TSSLXmlSignLib { xsNone, xsXmlSec };

// The web-service environment: "1" production, "2" restricted production.
enum TpAmb { taProducao, taHomologacao };
QString TpAmbToStr(TpAmb ambiente);

class TGeralConfeSocial
{
public:
    TVersaoeSocial VersaoDF = veS01_01_00;
    QString IdEmpregador;
    QString IdTransmissor;
    TEmpregador TipoEmpregador = tePessoaJuridica;

    bool Salvar = true;
    bool ExibirErroSchema = true;
    QString FormatoAlerta = kx::xml::TGeradorOpcoes().FormatoAlerta;
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    TSSLCryptLib SSLCryptLib = cryOpenSSL;
    TSSLXmlSignLib SSLXmlSignLib = xsXmlSec;
};

// The levels of the dated folder, when a caller wants an order of its own.
enum TTagOrdenacaoPath { opCNPJ, opIE, opModelo, opData, opLiteral };

class TArquivosConfeSocial
{
public:
    bool EmissaoPatheSocial = false; // kept and saved only
    QString PatheSocial;
    bool Salvar = true;
    bool SepararPorCNPJ = false;
    bool SepararPorIE = false;
    bool SepararPorModelo = false;
    bool SepararPorAno = false;
    bool SepararPorMes = false;
    bool SepararPorDia = false;
    bool AdicionarLiteral = false;
    QList<TTagOrdenacaoPath> OrdenacaoPath;

    void setPathSalvar(const QString &pasta) { m_pathSalvar = pasta; }
    void setPathSchemas(const QString &pasta) { m_pathSchemas = pasta; }
    void setIniServicos(const QString &arquivo) { m_iniServicos = arquivo; }
    // With a trailing separator; the program folder's Docs when not set.
    QString PathSalvar() const;
    // With a trailing separator; the program folder's Schemas when not set.
    QString PathSchemas() const;
    // The program folder's KdxeSocialServicos.ini when not set.
    QString IniServicos() const;

    // The folder of an employer's event files for a moment: PatheSocial (or
    // PathSalvar) and the levels switched on; created when missing.
    QString GetPatheSocial(const QString &documento, const QDateTime &momento) const;
    // The dated folder rule over any base (PathSalvar when blank) and literal;
    // the Reinf files use it too.
    QString PastaDatada(const QString &base, const QString &literal, const QString &documento,
                        const QDateTime &momento) const;

private:
    QString m_pathSalvar;
    QString m_pathSchemas;
    QString m_iniServicos;
};

class TWebServicesConf
{
public:
    TpAmb Ambiente = taHomologacao; // production only when a caller chooses it
    bool Visualizar = false;
    bool Salvar = false;
    // ms the line may stay silent: a 50-event lot takes the government a while
    // to receive, and a lot cut short is sent again with new Ids.
    int TimeOut = 60000;
    QString Params;     // the services list text
    QString UF;
    int AguardarConsultaRet = 0; // ms before the first consultation
    QString QuebradeLinha = QStringLiteral("|");
};

class TCertificadosConf
{
public:
    QString NumeroSerie;
    bool VerificarValidade = true; // an expired certificate sends nothing
};

class TConfiguracoeseSocial
{
public:
    TGeralConfeSocial Geral;
    TArquivosConfeSocial Arquivos;
    TWebServicesConf WebServices;
    TCertificadosConf Certificados;

    static QString SecaoIni() { return QStringLiteral("eSocial"); }
    static QString ArquivoServicos() { return QStringLiteral("KdxeSocialServicos"); }

    void SaveToIni(const kx::KordexIni &ini) const;
    void LoadFromIni(const kx::KordexIni &ini);

private:
    kx::ESocialIni valoresIni() const;
};

} // namespace kx::esocial
