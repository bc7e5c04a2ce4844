#include "common/KordexIni.h"

#include "platform/cert/SecretStore.h"
#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kx {

namespace {

// A switch of the file is on when it holds a non-zero number.
bool readBool(const QSettings &ini, const QString &key, bool fallback)
{
    const QString text = ini.value(key).toString().trimmed();
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok)
        return n != 0;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return fallback;
}

int readInt(const QSettings &ini, const QString &key, int fallback)
{
    bool ok = false;
    const int n = ini.value(key).toString().trimmed().toInt(&ok);
    return ok ? n : fallback;
}

} // namespace

kx::net::FileTransfer ServidorRemoto::cliente(const QString &pasta) const
{
    kx::net::FtpSettings s = ftp;
    s.folder = pasta;
    return kx::net::FileTransfer(s);
}

KordexIni::KordexIni(const QString &path)
    : m_path(path.isEmpty() ? kx::sys::programFile(QStringLiteral("kordex.ini")) : path)
{
}

QVariant KordexIni::value(const QString &key, const QVariant &fallback) const
{
    return QSettings(m_path, QSettings::IniFormat).value(key, fallback);
}

QString KordexIni::text(const QString &key, const QString &fallback) const
{
    const QString v = value(key).toString().trimmed();
    return v.isEmpty() ? fallback : v;
}

QString KordexIni::databaseUser() const
{
    const QString user = value(QStringLiteral("Banco/Usuario")).toString();
    return user.isEmpty() ? defaultDatabaseUser() : user;
}

QString KordexIni::databasePassword() const
{
    const QString password = value(QStringLiteral("Banco/Senha")).toString();
    return password.isEmpty() ? defaultDatabasePassword() : password;
}

QString KordexIni::hostedPlaceholder() const
{
    return text(QStringLiteral("Servidor/MarcadorHospedado"), QStringLiteral("000.000.000.0")).left(13);
}

QString KordexIni::hostedServer() const
{
    return text(QStringLiteral("Servidor/EnderecoHospedado"));
}

QString KordexIni::noticesAddress() const
{
    return text(QStringLiteral("Servidor/Avisos"));
}

bool ServidorRemoto::instalacaoSuporte() const
{
    return !marcadorSuporte.isEmpty() && QFileInfo::exists(marcadorSuporte);
}

ServidorRemoto KordexIni::servidorRemoto(kx::cert::SecretStore *secrets) const
{
    movePasswordToStore(QStringLiteral("Servidor"), QStringLiteral("Pass"), ServidorRemoto::secretKey(), secrets);
    ServidorRemoto r;
    QSettings ini(m_path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Servidor"));
    r.ftp.host = ini.value(QStringLiteral("Host")).toString().trimmed();
    r.ftp.port = ini.value(QStringLiteral("Port"), 21).toInt();
    r.ftp.user = ini.value(QStringLiteral("User")).toString();
    r.ftp.implicitTls = ini.value(QStringLiteral("FTPS"), false).toBool();
    r.ftp.caFile = ini.value(QStringLiteral("CaFile")).toString();
    r.ftp.passive = true;
    // Honoured by the client only for this machine.
    r.ftp.allowPlainText = true;
    r.pastaAtualizacao = ini.value(QStringLiteral("PastaAtualizacao")).toString();
    r.pastaBackup = ini.value(QStringLiteral("PastaBackup")).toString();
    r.pastaSuporte = ini.value(QStringLiteral("PastaSuporte")).toString();
    r.pastaSchemaESocial = ini.value(QStringLiteral("PastaSchemaESocial")).toString();
    r.pastaSchemaReinf = ini.value(QStringLiteral("PastaSchemaReinf")).toString();
    r.servidorAtualizacao = ini.value(QStringLiteral("ServidorAtualizacao"), r.ftp.host).toString();
    r.marcadorSuporte = ini.value(QStringLiteral("MarcadorSuporte")).toString().trimmed();
    ini.endGroup();
    if (secrets)
        r.ftp.password = secrets->value(ServidorRemoto::secretKey());
    return r;
}

QString KordexIni::statementArea() const
{
    return value(QStringLiteral("Servidor/PastaExtrato")).toString().trimmed();
}

QString KordexIni::initialAdminPassword() const
{
    return text(QStringLiteral("Usuarios/SenhaInicial"), QStringLiteral("QUBEX"));
}

EmailSettings KordexIni::email(kx::cert::SecretStore *secrets) const
{
    EmailSettings s;
    {
        QSettings ini(m_path, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Email"));
        s.from = ini.value(QStringLiteral("From"), s.from).toString();
        s.fromName = ini.value(QStringLiteral("FromName"), s.fromName).toString();
        s.host = ini.value(QStringLiteral("Host"), s.host).toString();
        s.port = ini.value(QStringLiteral("Port"), s.port).toString();
        s.user = ini.value(QStringLiteral("User"), s.user).toString();
        s.tls = readBool(ini, QStringLiteral("TLS"), s.tls);
        s.ssl = readBool(ini, QStringLiteral("SSL"), s.ssl);
        s.defaultCharset = readInt(ini, QStringLiteral("DefaultCharset"), s.defaultCharset);
        s.ideCharset = readInt(ini, QStringLiteral("IdeCharset"), s.ideCharset);
        ini.endGroup();
    }
    movePasswordToStore(QStringLiteral("Email"), QStringLiteral("Pass"), EmailSettings::secretKey(), secrets);
    s.hasPassword = secrets && !secrets->value(EmailSettings::secretKey()).isEmpty();
    return s;
}

QString KordexIni::supportPasswordHash() const
{
    return value(QStringLiteral("Suporte/SenhaProventos")).toString().trimmed();
}

QString KordexIni::supportPhone() const
{
    return value(QStringLiteral("Suporte/Telefone")).toString();
}

QString KordexIni::certificateFolder() const
{
    return value(QStringLiteral("Certificados/Pasta"), QFileInfo(m_path).dir().filePath(QStringLiteral("Certificados")))
        .toString();
}

bool KordexIni::receiptsOnA4() const
{
    return text(QStringLiteral("Recibos/Impressao")).compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0;
}

QString KordexIni::fapAddress() const
{
    return value(QStringLiteral("Enderecos/FAP"), QStringLiteral("https://www2.dataprev.gov.br/FapWeb/pages/login.xhtml"))
        .toString();
}

QString KordexIni::portalIssAddress() const
{
    return text(QStringLiteral("Enderecos/PortalIssPmv"), QStringLiteral("https://www.vitoria.es.gov.br/"));
}

QString KordexIni::portalNfseAddress() const
{
    return text(QStringLiteral("Enderecos/PortalNfsePmv"), QStringLiteral("https://www.vitoria.es.gov.br/"));
}

QString KordexIni::nisRegistrationAddress() const
{
    return text(QStringLiteral("Enderecos/CadastroNis"),
                QStringLiteral("https://www.caixa.gov.br/cadastros/nis/Paginas/default.aspx"));
}

QString KordexIni::connectivityPortalAddress() const
{
    return text(QStringLiteral("Enderecos/ConectividadeSocial"), QStringLiteral("https://conectividadesocial.caixa.gov.br"));
}

QString KordexIni::nisValidationAddress() const { return text(QStringLiteral("Enderecos/ValidadorNis")); }

QString KordexIni::grcsAddress() const
{
    return text(QStringLiteral("Enderecos/GRCS"), QStringLiteral("https://sindical.caixa.gov.br/SITRS/login.do"));
}

QString KordexIni::gpsLateIndividualAddress() const
{
    return text(QStringLiteral("Enderecos/GpsAtrasoIndividual"),
                QStringLiteral("https://sal.rfb.gov.br/PortalSalInternet/faces/pages/calcContribuicoesCI/"
                               "filiadosApos/selecionarOpcoesCalculoApos.xhtml"));
}

QString KordexIni::gpsLateCompanyAddress() const
{
    return text(QStringLiteral("Enderecos/GpsAtrasoEmpresa"),
                QStringLiteral("https://sal.rfb.gov.br/PortalSalInternet/faces/pages/index.xhtml"));
}

QString KordexIni::svaDownloadAddress() const
{
    return text(QStringLiteral("Enderecos/DownloadSva"),
                QStringLiteral("http://www.receita.fazenda.gov.br/previdencia/ArquivosDigitais/default.htm"));
}

QString KordexIni::esocialPortalAddress() const
{
    return text(QStringLiteral("Enderecos/PortalESocial"), QStringLiteral("https://login.esocial.gov.br/login.aspx"));
}

QString KordexIni::dctfWebAddress() const
{
    return text(QStringLiteral("Enderecos/DctfWeb"), QStringLiteral("https://cav.receita.fazenda.gov.br/autenticacao/login"));
}

QString KordexIni::fgtsDigitalAddress() const
{
    return text(QStringLiteral("Enderecos/FgtsDigital"), QStringLiteral("https://fgtsdigital.sistema.gov.br/portal/login"));
}

Desenvolvedor KordexIni::desenvolvedor() const
{
    Desenvolvedor d;
    d.nome = text(QStringLiteral("Desenvolvedor/Nome"));
    d.cnpj = text(QStringLiteral("Desenvolvedor/Cnpj"));
    d.contato = text(QStringLiteral("Desenvolvedor/Contato"));
    d.cpfResponsavel = text(QStringLiteral("Desenvolvedor/CpfResponsavel"));
    d.telefone1 = text(QStringLiteral("Desenvolvedor/Telefone1"));
    d.telefone2 = text(QStringLiteral("Desenvolvedor/Telefone2"));
    d.email = text(QStringLiteral("Desenvolvedor/Email"));
    return d;
}

QString KordexIni::cnpjFornecedorFolha() const
{
    return text(QStringLiteral("Sefip/CnpjFornecedorFolha"), QStringLiteral("00000000000000"));
}

QString KordexIni::vacationExplanationAddress() const
{
    return text(QStringLiteral("Enderecos/ExplicacaoFerias")).trimmed();
}

QString KordexIni::xmlDownloadAddress() const
{
    return text(QStringLiteral("Enderecos/BaixaXml"), QStringLiteral("https://www.nfe.fazenda.gov.br/portal/principal.aspx"));
}

QString KordexIni::danfePrintAddress() const { return text(QStringLiteral("Enderecos/ImprimeDanfe")); }

QString KordexIni::barcodeReaderAddress() const { return text(QStringLiteral("Enderecos/LeitorCodigoBarras")); }

QString KordexIni::registryPortalAddress() const { return text(QStringLiteral("Enderecos/JuntaComercial")); }

QString KordexIni::pdfResizeAddress() const { return text(QStringLiteral("Enderecos/RedimensionaPdf")); }

QString KordexIni::pdfArchiveAddress() const { return text(QStringLiteral("Enderecos/ConvertePdfA")); }

QString KordexIni::homolognetAddress() const
{
    return text(QStringLiteral("Enderecos/Homolognet"),
                QStringLiteral("https://homolognet.mte.gov.br/homolognet/pages/principal/home.seam"));
}

// A key written blank removes the address; an absent one keeps the default.
QString KordexIni::empregadorWebAddress() const
{
    return value(QStringLiteral("Enderecos/EmpregadorWeb"),
                 QStringLiteral("https://sd.maisemprego.mte.gov.br/sdweb/empregadorweb/index.jsf"))
        .toString()
        .trimmed();
}

QString KordexIni::orientacaoBemAddress() const
{
    return value(QStringLiteral("Enderecos/OrientacaoBEM"),
                 QStringLiteral("https://www.gov.br/trabalho-e-emprego/pt-br/servicos/empregador/"
                                "programa-emergencial-de-manutencao-do-emprego-e-da-renda"))
        .toString()
        .trimmed();
}

QString KordexIni::sefipRecordingFolder() const
{
    return text(QStringLiteral("Sefip/PastaGravacao"), QFileInfo(m_path).absolutePath());
}

void KordexIni::setSefipRecordingFolder(const QString &folder) const
{
    QSettings ini(m_path, QSettings::IniFormat);
    ini.setValue(QStringLiteral("Sefip/PastaGravacao"), folder.trimmed());
}

QString KordexIni::receitaFederalAddress() const
{
    return text(QStringLiteral("Enderecos/ReceitaFederal"), QStringLiteral("www.gov.br/receitafederal"));
}

QString KordexIni::portalSimplesHost() const
{
    return text(QStringLiteral("Enderecos/PortalSimples"), QStringLiteral("www8.receita.fazenda.gov.br"));
}

QStringList KordexIni::programFolders() const
{
    QSettings ini(m_path, QSettings::IniFormat);
    const QDir base = QFileInfo(m_path).absoluteDir();
    QStringList folders;
    ini.beginGroup(QStringLiteral("Programas"));
    for (int n = 1;; ++n) {
        const QString key = QStringLiteral("Pasta%1").arg(n);
        if (!ini.contains(key))
            break;
        // An unquoted comma makes the value a list; it was part of the path.
        const QString folder = QDir::fromNativeSeparators(ini.value(key).toStringList().join(QLatin1Char(',')).trimmed());
        if (!folder.isEmpty())
            folders << QDir::cleanPath(base.absoluteFilePath(folder));
    }
    return folders;
}

QString KordexIni::xmlDownloader() const
{
    // An unquoted comma makes the value a list; it was part of the path.
    const QString programa = QDir::fromNativeSeparators(
        value(QStringLiteral("Programas/BaixadorXml")).toStringList().join(QLatin1Char(',')).trimmed());
    return programa.isEmpty() ? programa : QDir::cleanPath(QFileInfo(m_path).absoluteDir().absoluteFilePath(programa));
}

QString KordexIni::programPath(const QString &key, const QString &fallback) const
{
    // An unquoted comma makes the value a list; it was part of the path.
    const QString written = value(QStringLiteral("Programas/") + key).toStringList().join(QLatin1Char(',')).trimmed();
    const QString path = QDir::fromNativeSeparators(written.isEmpty() ? fallback : written);
    return QDir::cleanPath(QFileInfo(m_path).absoluteDir().absoluteFilePath(path));
}

QString KordexIni::raisProgram(const QString &ano) const
{
    return programPath(QStringLiteral("Rais"), QStringLiteral("GDRais{ano}/gdrais.bat"))
        .replace(QStringLiteral("{ano}"), ano.trimmed());
}

QString KordexIni::raisGenericProgram() const
{
    return programPath(QStringLiteral("RaisGenerico"), QStringLiteral("Generico2013_v1.0/gdrais.bat"));
}

QString KordexIni::raisDeclarationsFolder() const
{
    return programPath(QStringLiteral("DeclaracoesRais"), QStringLiteral("GDRais/declaracoes"));
}

QString KordexIni::cagedProgram() const
{
    return programPath(QStringLiteral("Caged"), QStringLiteral("AciWin/aci.exe"));
}

QString KordexIni::cagedAuthorization() const
{
    return text(QStringLiteral("Caged/Autorizacao"), QStringLiteral("000000000"));
}

QString KordexIni::cagedDownloadAddress() const
{
    return text(QStringLiteral("Enderecos/CagedDownload"), QStringLiteral("https://www.gov.br/trabalho-e-emprego/pt-br"));
}

QString KordexIni::cagedAnalysisAddress() const
{
    return text(QStringLiteral("Enderecos/CagedAnalise"), QStringLiteral("https://www.gov.br/trabalho-e-emprego/pt-br"));
}

QString KordexIni::cagedTransmissionAddress() const
{
    return text(QStringLiteral("Enderecos/CagedTransmissao"), QStringLiteral("https://www.gov.br/trabalho-e-emprego/pt-br"));
}

namespace {

// The document sections [eSocial] and [Reinf] keep the same six kinds of
// key under names of their own.
struct ChavesDocumento {
    QString secao, versao, transmissor, id, tipo, emissao, pasta;
};

const ChavesDocumento &chavesESocial()
{
    static const ChavesDocumento chaves{QStringLiteral("eSocial"), QStringLiteral("VersaoDF"),
        QStringLiteral("IdTransmissor"), QStringLiteral("IdEmpregador"), QStringLiteral("TipoEmpregador"),
        QStringLiteral("EmissaoPatheSocial"), QStringLiteral("PatheSocial")};
    return chaves;
}

const ChavesDocumento &chavesReinf()
{
    static const ChavesDocumento chaves{QStringLiteral("Reinf"), QStringLiteral("VersaoDF"),
        QStringLiteral("IdTransmissor"), QStringLiteral("IdContribuinte"), QStringLiteral("TipoContribuinte"),
        QStringLiteral("EmissaoPathReinf"), QStringLiteral("PathReinf")};
    return chaves;
}

DocumentoIni leDocumento(const QString &arquivo, const ChavesDocumento &k, const DocumentoIni &atuais)
{
    QSettings ini(arquivo, QSettings::IniFormat);
    ini.beginGroup(k.secao);
    DocumentoIni l;
    l.versaoDF = ini.value(k.versao, atuais.versaoDF).toInt();
    l.idTransmissor = ini.value(k.transmissor, atuais.idTransmissor).toString();
    l.idDeclarante = ini.value(k.id, atuais.idDeclarante).toString();
    l.tipoDeclarante = ini.value(k.tipo, atuais.tipoDeclarante).toInt();
    l.emissaoPath = ini.value(k.emissao, atuais.emissaoPath).toBool();
    l.path = ini.value(k.pasta, atuais.path).toString();
    return l;
}

void gravaDocumento(const QString &arquivo, const ChavesDocumento &k, const DocumentoIni &v)
{
    QSettings ini(arquivo, QSettings::IniFormat);
    ini.beginGroup(k.secao);
    ini.setValue(k.versao, v.versaoDF);
    ini.setValue(k.transmissor, v.idTransmissor);
    ini.setValue(k.id, v.idDeclarante);
    ini.setValue(k.tipo, v.tipoDeclarante);
    ini.setValue(k.emissao, v.emissaoPath);
    ini.setValue(k.pasta, v.path);
}

} // namespace

ESocialIni KordexIni::esocial(const ESocialIni &atuais) const
{
    return leDocumento(m_path, chavesESocial(), atuais);
}

void KordexIni::setESocial(const ESocialIni &valores) const
{
    gravaDocumento(m_path, chavesESocial(), valores);
}

ReinfIni KordexIni::reinf(const ReinfIni &atuais) const
{
    return leDocumento(m_path, chavesReinf(), atuais);
}

void KordexIni::setReinf(const ReinfIni &valores) const
{
    gravaDocumento(m_path, chavesReinf(), valores);
}

ReinfEnderecos KordexIni::reinfEnderecos() const
{
    ReinfEnderecos e;
    e.producao1 = text(QStringLiteral("Reinf/HostProducao1"));
    e.homologacao1 = text(QStringLiteral("Reinf/HostHomologacao1"));
    e.producao2 = text(QStringLiteral("Reinf/HostProducao2"));
    e.homologacao2 = text(QStringLiteral("Reinf/HostHomologacao2"));
    e.namespaceServico = text(QStringLiteral("Reinf/NamespaceServico"));
    QSettings ini(m_path, QSettings::IniFormat);
    const int espera = readInt(ini, QStringLiteral("Reinf/TempoEsperaSegundos"), e.tempoEsperaSegundos);
    if (espera > 0)
        e.tempoEsperaSegundos = espera;
    const int tentativas = readInt(ini, QStringLiteral("Reinf/TentativasConsulta"), e.tentativasConsulta);
    if (tentativas > 0)
        e.tentativasConsulta = tentativas;
    const int intervalo = readInt(ini, QStringLiteral("Reinf/IntervaloConsultaSegundos"), e.intervaloConsultaSegundos);
    if (intervalo >= 0)
        e.intervaloConsultaSegundos = intervalo;
    return e;
}

void KordexIni::movePasswordToStore(const QString &section, const QString &key, const QString &secretKey,
                                    kx::cert::SecretStore *secrets) const
{
    QSettings ini(m_path, QSettings::IniFormat);
    const QString path = section + QLatin1Char('/') + key;
    if (!secrets || !ini.contains(path))
        return;
    const QString pass = ini.value(path).toString();
    if (pass.isEmpty() || secrets->setValue(secretKey, pass)) {
        ini.remove(path);
        ini.sync();
    }
}

} // namespace kx
