#pragma once

#include "platform/net/FileTransfer.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kx::cert {
class SecretStore;
}

namespace kx {

// The maker's file-transfer server: nothing is built in. Section [Servidor]
// names the host, port, user and the folders by role; the password lives in
// the secret store.
struct ServidorRemoto
{
    kx::net::FtpSettings ftp;
    QString pastaAtualizacao;
    QString pastaBackup;
    QString pastaSuporte;
    QString pastaSchemaESocial;
    QString pastaSchemaReinf;
    QString servidorAtualizacao; // the name proposed in the update box
    // A file that exists only on the maker's support installation, which
    // then reaches the whole backup folder.
    QString marcadorSuporte;

    bool configurado() const { return !ftp.host.trimmed().isEmpty(); }
    bool instalacaoSuporte() const;
    // A client for one of the folders above.
    kx::net::FileTransfer cliente(const QString &pasta) const;

    static QString secretKey() { return QStringLiteral("Servidor/Pass"); }
    static QString naoConfigurado() { return QStringLiteral("O servidor da Vorlament não está configurado (kordex.ini, seção [Servidor])."); }
};

// Section [Email]: the mail form's server. The password is never kept in the
// file but in the secret store.
struct EmailSettings
{
    QString from;
    QString fromName = QStringLiteral("vorlament");
    QString host;
    QString port = QStringLiteral("587");
    QString user;
    bool tls = false;
    bool ssl = false;
    int defaultCharset = 27;
    int ideCharset = 15;
    bool hasPassword = false;

    static QString secretKey() { return QStringLiteral("Email/Pass"); }
};

// Sections [eSocial] and [Reinf]: what the document settings keep between
// runs, the version and the declarant type as ordinals. The two sections
// have the same keys but for the names of the declarant's.
struct DocumentoIni
{
    int versaoDF = 0;
    QString idTransmissor;
    QString idDeclarante;    // IdEmpregador, IdContribuinte
    int tipoDeclarante = 0;  // TipoEmpregador, TipoContribuinte
    bool emissaoPath = false; // EmissaoPatheSocial, EmissaoPathReinf
    QString path;             // PatheSocial, PathReinf
};
using ESocialIni = DocumentoIni;
using ReinfIni = DocumentoIni;

// [Reinf] hosts of the tax authority's endpoints, one per environment in
// each layout family, and the service namespace; empty until the office
// fills them, so nothing is ever sent to a guessed address.
struct ReinfEnderecos
{
    QString producao1;
    QString homologacao1;
    QString producao2;
    QString homologacao2;
    QString namespaceServico;
    // The wait for an answer; a large batch takes the authority a while to
    // receive, and giving up early makes the office send it twice.
    int tempoEsperaSegundos = 60;
    // A batch the service takes to process later is consulted this many
    // times, this far apart, before it is left for "Consultar Protocolo".
    int tentativasConsulta = 4;
    int intervaloConsultaSegundos = 5;
};

// [Desenvolvedor]: the software house that produces the government files
// where they name it (the MANAD record 0100, the Reinf taxpayer event);
// nothing is built in.
struct Desenvolvedor
{
    QString nome;
    QString cnpj;
    QString contato; // the person the tax authority reaches
    QString cpfResponsavel;
    QString telefone1;
    QString telefone2;
    QString email;
};

// kordex.ini, the installation's settings in the program folder, shared by
// the program, the updater and every module. Each key is read here, with the
// default that an installation without it has always had, so no two readers
// can disagree on one.
class KordexIni
{
public:
    // The program folder's file, or the file given.
    explicit KordexIni(const QString &path = QString());
    QString path() const { return m_path; }

    // [Banco] Usuario and Senha: the database account. A key left blank
    // counts as missing: no server takes an empty account.
    QString databaseUser() const;
    QString databasePassword() const;
    static QString defaultDatabaseUser() { return QStringLiteral("SYSDBA"); }
    static QString defaultDatabasePassword() { return QStringLiteral("plumbfowl"); }

    // [Servidor] MarcadorHospedado: a database name that begins with these 13
    // characters lives on the hosted database server, EnderecoHospedado.
    QString hostedPlaceholder() const;
    QString hostedServer() const;
    // [Servidor] Avisos: where the notices file is downloaded from.
    QString noticesAddress() const;
    // [Servidor]: the maker's file server. A password an office wrote in the
    // file moves to the secret store first.
    ServidorRemoto servidorRemoto(kx::cert::SecretStore *secrets) const;
    // [Servidor] PastaExtrato: the bank statements' area on that server.
    QString statementArea() const;

    // [Usuarios] SenhaInicial: the first administrator's password.
    QString initialAdminPassword() const;

    // [Email]; a password found in the file moves to the secret store.
    EmailSettings email(kx::cert::SecretStore *secrets) const;

    // [Suporte] SenhaProventos: the hash of the support password; Telefone.
    QString supportPasswordHash() const;
    QString supportPhone() const;

    // [Certificados] Pasta: the A1 certificates; by default the folder
    // Certificados beside the file.
    QString certificateFolder() const;

    // [Enderecos] FAP: the social-security FAP query page.
    QString fapAddress() const;
    // [Enderecos] PortalIssPmv and PortalNfsePmv: the municipality's ISS
    // declaration site and its electronic-invoice site.
    QString portalIssAddress() const;
    QString portalNfseAddress() const;
    // [Enderecos] CadastroNis, ConectividadeSocial and ValidadorNis: the bank's
    // NIS registration page, its connectivity portal and the NIS-file
    // validation page (none by default).
    QString nisRegistrationAddress() const;
    QString connectivityPortalAddress() const;
    QString nisValidationAddress() const;
    // [Enderecos] GRCS: the login page of the union-contribution slip portal.
    QString grcsAddress() const;
    // [Enderecos] GpsAtrasoIndividual and GpsAtrasoEmpresa: the revenue
    // service's calculators of late contributions, for individual
    // contributors and for companies.
    QString gpsLateIndividualAddress() const;
    QString gpsLateCompanyAddress() const;
    // [Enderecos] Homolognet: the labour ministry's homologation application.
    QString homolognetAddress() const;
    // [Enderecos] EmpregadorWeb and OrientacaoBEM: the unemployment insurance's
    // employer portal and the article on sending the benefit agreements; a key
    // written blank leaves none.
    QString empregadorWebAddress() const;
    QString orientacaoBemAddress() const;
    // [Enderecos] ReceitaFederal: the federal revenue service's site, named
    // where a late DARF's SELIC interest is confirmed.
    QString receitaFederalAddress() const;
    // [Enderecos] PortalSimples: the host of the Simples Nacional portal.
    QString portalSimplesHost() const;
    // [Enderecos] ExplicacaoFerias: the page the vacation panel's link opens
    // (vacations in months of 28 and 29 days); none by default.
    QString vacationExplanationAddress() const;
    // [Enderecos] JuntaComercial, RedimensionaPdf and ConvertePdfA: the
    // commercial registry's portal that receives the digital book, and the
    // web tools that resize a PDF to A4 and convert it to PDF/A (none by
    // default).
    QString registryPortalAddress() const;
    QString pdfResizeAddress() const;
    QString pdfArchiveAddress() const;

    // [Enderecos] BaixaXml, ImprimeDanfe and LeitorCodigoBarras: the pages the
    // XML import form's links open (the national NF-e portal; none for the
    // other two by default).
    QString xmlDownloadAddress() const;
    QString danfePrintAddress() const;
    QString barcodeReaderAddress() const;

    // [Enderecos] DownloadSva: the tax authority's page from which the MANAD
    // validation program is downloaded.
    QString svaDownloadAddress() const;

    // [Enderecos] PortalESocial, DctfWeb and FgtsDigital: the pages the
    // eSocial form's portal buttons open (the eSocial portal's login, the
    // revenue service's portal where the DCTFWeb is listed, the FGTS Digital
    // login).
    QString esocialPortalAddress() const;
    QString dctfWebAddress() const;
    QString fgtsDigitalAddress() const;

    // [Desenvolvedor] Nome, Cnpj, Contato, CpfResponsavel, Telefone1, Telefone2, Email.
    Desenvolvedor desenvolvedor() const;

    // [Sefip] CnpjFornecedorFolha: the CNPJ of the payroll software's
    // supplier in the header of the FGTS return.
    QString cnpjFornecedorFolha() const;
    // [Sefip] PastaGravacao: where the FGTS return form writes its files; by
    // default the folder of this file (the program folder).
    QString sefipRecordingFolder() const;
    void setSefipRecordingFolder(const QString &folder) const;

    // [Programas] Pasta1, Pasta2, ... up to the first missing number: where
    // the external programs are looked for; relative paths start at the
    // file's folder.
    QStringList programFolders() const;
    // [Programas] BaixadorXml: the program that captures NF-e XML files into
    // the NFE_XML folder; a relative path starts at the file's folder. None
    // by default.
    QString xmlDownloader() const;
    // [Programas] Rais and RaisGenerico: the start files of the labour
    // ministry's yearly RAIS program ("{ano}" stands for the base year) and of
    // its generic program; DeclaracoesRais: where the RAIS files are proposed
    // to be saved. Relative paths start at the file's folder.
    QString raisProgram(const QString &ano) const;
    QString raisGenericProgram() const;
    QString raisDeclarationsFolder() const;
    // [Programas] Caged: the start file of the labour ministry's CAGED
    // program; relative paths start at the file's folder.
    QString cagedProgram() const;
    // [Caged] Autorizacao: the nine-digit authorisation number of the
    // declaring software, written in every CAGED file.
    QString cagedAuthorization() const;
    // [Enderecos] CagedDownload, CagedAnalise and CagedTransmissao: the
    // ministry's pages to download the CAGED program, analyse a file and
    // send one.
    QString cagedDownloadAddress() const;
    QString cagedAnalysisAddress() const;
    QString cagedTransmissionAddress() const;

    // [Recibos] Impressao: "A4" prints the receipts form's receipts on A4
    // sheets; anything else, or nothing, as framed text.
    bool receiptsOnA4() const;

    // [eSocial]; a key that is missing keeps the value given.
    ESocialIni esocial(const ESocialIni &atuais) const;
    void setESocial(const ESocialIni &valores) const;
    // [Reinf]; a key that is missing keeps the value given.
    ReinfIni reinf(const ReinfIni &atuais) const;
    void setReinf(const ReinfIni &valores) const;
    // [Reinf] HostProducao1, HostHomologacao1, HostProducao2,
    // HostHomologacao2, NamespaceServico and TempoEsperaSegundos.
    ReinfEnderecos reinfEnderecos() const;

    // Moves a password written by hand under section/key to the secret store
    // and takes it out of the file. It stays where it was when the store
    // cannot take it.
    void movePasswordToStore(const QString &section, const QString &key, const QString &secretKey,
                             kx::cert::SecretStore *secrets) const;

private:
    QVariant value(const QString &key, const QVariant &fallback = QVariant()) const;
    // Trimmed; blank counts as missing.
    QString text(const QString &key, const QString &fallback = QString()) const;
    // A path under [Programas], from the file's folder when relative.
    QString programPath(const QString &key, const QString &fallback) const;

    QString m_path;
};

} // namespace kx
