#include "esocial/model/eSocialEvento.h"

#include "common/TextRoutines.h"
#include "esocial/component/KdxeSocial.h"
#include "platform/sys/Clock.h"
#include "platform/xml/DocumentoXml.h"
#include "platform/xml/LeitorXml.h"

#include <QFileInfo>
#include <QSaveFile>

#include <map>
#include <mutex>
#include <set>

namespace kx::esocial {

namespace {

const QString kCrLfEvento = QStringLiteral("\r\n");

// The Ids the program has handed out, so that two events of one employer in
// one second never share one: the government would take the second for a
// copy of the first.
class RegistroDeIds
{
public:
    int proximo(const QString &prefixo)
    {
        std::lock_guard trava(m_trava);
        int &ultimo = m_ultimo[prefixo];
        do {
            ultimo = ultimo % 99999 + 1;
        } while (m_usados.count(prefixo + sequencia5(ultimo)) && ultimo != 99999);
        return ultimo;
    }
    void usa(const QString &id)
    {
        std::lock_guard trava(m_trava);
        m_usados.insert(id);
    }
    static QString sequencia5(int n) { return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')).right(5); }

private:
    std::mutex m_trava;
    std::map<QString, int> m_ultimo;
    std::set<QString> m_usados;
};

RegistroDeIds &registroDeIds()
{
    static RegistroDeIds registro;
    return registro;
}

} // namespace

QString RemoverDeclaracaoXml(QString texto)
{
    texto.remove(QString::fromLatin1(kx::xml::kDeclaracaoAssinado));
    texto.remove(QStringLiteral("<?xml version=\"1.0\"?>"));
    return texto;
}

QString NomeDoEventoSalvo(const QString &pasta, const QString &id, const QString &codigo, int posicao)
{
    return pasta + SoDigitos(id) + QLatin1Char('-') + codigo + QLatin1Char('-') + QString::number(posicao);
}

namespace {

// Blanks and control characters at both ends.
QString semBrancosNasPontas(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 0x20)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

} // namespace

QStringList DocumentosDoTexto(const QString &texto, const QString &fechamento)
{
    QStringList documentos;
    QString resto = texto;
    qsizetype p = resto.indexOf(fechamento);
    while (p >= 0) {
        documentos.append(resto.left(p + fechamento.size()));
        resto = semBrancosNasPontas(resto.mid(p + fechamento.size()));
        p = resto.indexOf(fechamento);
    }
    return documentos;
}

QString IdDoEventoNoLote(const QString &xml, const QString &atributo)
{
    const qsizetype p = xml.indexOf(atributo);
    if (p < 0)
        return QString();
    return QStringLiteral("ID") + SoDigitos(xml.mid(p + atributo.size() + 1, 38));
}

QString SemPrimeiraDeclaracao(const QString &xml)
{
    const qsizetype inicio = xml.indexOf(QLatin1String("<?"));
    if (inicio < 0)
        return xml;
    const qsizetype fim = xml.indexOf(QLatin1String("?>"), inicio);
    if (fim < 0)
        return xml;
    return xml.left(inicio) + xml.mid(fim + 2);
}

TeSocialEvento::TeSocialEvento(TKdxeSocial *owner)
    : m_owner(owner)
{
    if (!owner)
        throw EKdxException(QStringLiteral("Parâmetro AOwner precisa ser do tipo TKdxeSocial."));
    Gerador.ArquivoFormatoXML.clear();
    LayoutVersion = versaoConfigurada();
}

TVersaoeSocial TeSocialEvento::versaoConfigurada() const
{
    return m_owner->Configuracoes.Geral.VersaoDF;
}

bool TeSocialEvento::BuildXml()
{
    const TGeralConfeSocial &geral = m_owner->Configuracoes.Geral;
    LayoutVersion = geral.VersaoDF;
    Gerador.Opcoes.FormatoAlerta = geral.FormatoAlerta;
    Gerador.Opcoes.RetirarAcentos = geral.RetirarAcentos;
    Gerador.Opcoes.RetirarEspacos = geral.RetirarEspacos;
    Gerador.Opcoes.IdentarXML = geral.IdentarXML;
    return false;
}

bool TeSocialEvento::GerarEvento(TTipoEvento tipo, const QString &nomeEvento, const QString &nrInscEmpregador,
                                 const std::function<void()> &grupos, const QString &detalhe)
{
    try {
        TeSocialEvento::BuildXml();
        // Each build writes one whole document: a second one never lands
        // behind the first.
        Gerador.ArquivoFormatoXML.clear();
        Gerador.ListaDeAlertas.clear();
        Gerador.LevelPath.clear();
        Gerador.Opcoes.IndentLevel = 0;
        Id = MakeEventId(nrInscEmpregador, Sequencial, kx::clock::now());
        if (!TipoEventoExisteNaVersao(tipo, LayoutVersion))
            throw EKdxException(QStringLiteral("O evento %1 não existe no leiaute %2.")
                                    .arg(TipoEventoParaTexto(tipo), VersaoeSocialParaTexto(LayoutVersion)));
        WriteHeader(nomeEvento);
        Gerador.WriteGroup(nomeEvento + QStringLiteral(" Id=\"") + Id + QLatin1Char('"'));
        grupos();
        Gerador.WriteGroup(QLatin1Char('/') + nomeEvento);
        WriteFooter();
        Xml = Gerador.ArquivoFormatoXML;
        return !Xml.isEmpty();
    } catch (const std::exception &e) {
        const QString mensagem = dynamic_cast<const EKdxException *>(&e)
            ? static_cast<const EKdxException &>(e).mensagem()
            : QString::fromUtf8(e.what());
        throw EKdxException(QStringLiteral("ID: ") + Id + kCrLfEvento + detalhe + QLatin1Char(' ') + mensagem);
    }
}

QString TeSocialEvento::MakeEventId(const QString &inscricao, int sequencia, const QDateTime &momento)
{
    if (Id.size() == 36)
        return Id;
    // A formatted number would leave punctuation in the Id.
    const QString digitos = SoDigitos(inscricao);
    QString raiz;
    switch (m_owner->Configuracoes.Geral.TipoEmpregador) {
    case tePessoaJuridica:
    case teOrgaoPublico:
        raiz = digitos.left(8);
        break;
    default:
        raiz = digitos;
        break;
    }
    const QString prefixo = QStringLiteral("ID")
        + (digitos.size() == 8 || digitos.size() == 14 ? QLatin1Char('1') : QLatin1Char('2'))
        + raiz.leftJustified(14, QLatin1Char('0'), true) + momento.toString(QStringLiteral("yyyyMMddHHmmss"));
    return IdSemRepeticao(prefixo, sequencia);
}

QString IdSemRepeticao(const QString &prefixo, int sequencia)
{
    RegistroDeIds &registro = registroDeIds();
    const QString id = prefixo + RegistroDeIds::sequencia5(sequencia != 0 ? sequencia : registro.proximo(prefixo));
    registro.usa(id);
    return id;
}

void TeSocialEvento::WriteHeader(const QString &eventName)
{
    const QString espaco = QLatin1String(kRaizNamespaceeSocial) + QStringLiteral("/schema/evt/") + eventName
        + QLatin1Char('/') + VersaoeSocialParaTexto(versaoConfigurada());
    m_owner->SSL.NameSpaceURI = espaco;
    Gerador.WriteGroup(QStringLiteral("?xml version=\"1.0\" encoding=\"UTF-8\"?"), QString(), false);
    Gerador.WriteGroup(QStringLiteral("eSocial xmlns=\"") + espaco + QLatin1Char('"'), QString(), true);
}

void TeSocialEvento::WriteFooter()
{
    Gerador.WriteGroup(QStringLiteral("/eSocial"));
}

QString TeSocialEvento::Sign(const QString &xmlText, const QString &elementName)
{
    Q_UNUSED(elementName); // the reference covers the whole eSocial document
    // Converted to UTF-8 once, here; the signed bytes then travel unchanged.
    const QByteArray utf8 = xmlText.toUtf8();
    SignerInput = xmlText;
    const TGeralConfeSocial &geral = m_owner->Configuracoes.Geral;
    if (geral.SSLCryptLib != cryOpenSSL)
        throw EKdxeSocialException(QStringLiteral(
            "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib."));
    if (geral.SSLXmlSignLib != xsXmlSec)
        throw EKdxeSocialException(QStringLiteral(
            "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib."));
    kx::xml::OpcoesAssinatura opcoes;
    opcoes.elementoPai = QStringLiteral("eSocial");
    const QString assinado = QString::fromUtf8(m_owner->SSL.Assinar(utf8, opcoes));
    SignedXml = assinado;
    SignerInput = assinado;
    return RemoverDeclaracaoXml(assinado);
}

void TeSocialEvento::Validate(TeSocialSchema schema)
{
    const QString evento = SchemaParaTexto(schema) + QLatin1Char('-') + VersaoeSocialParaTexto(versaoConfigurada());
    const QString arquivo = m_owner->Configuracoes.Arquivos.PathSchemas() + evento + QStringLiteral(".xsd");
    QString mensagem;
    const QString documento = SignedXml.isEmpty() ? Xml : SignedXml;
    if (m_owner->SSL.Validar(documento.toUtf8(), arquivo, mensagem))
        return;
    ValidationError = QStringLiteral("Falha na validação dos dados do evento: ") + evento + kCrLfEvento;
    ValidationErrorFull = ValidationError + kCrLfEvento + mensagem;
    throw EKdxeSocialException(m_owner->Configuracoes.Geral.ExibirErroSchema ? ValidationErrorFull : ValidationError);
}

void TeSocialEvento::SaveToFile(const QString &fileName) const
{
    GravaXmlEmLinhas(Xml, fileName);
}

void GravaXmlEmLinhas(const QString &xml, const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString destino = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".xml");
    QString texto = xml;
    texto.replace(kCrLfEvento, QStringLiteral("\n"));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    QSaveFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EKdxeSocialException(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(destino, arquivo.errorString()));
    for (const QString &linha : std::as_const(linhas))
        arquivo.write((linha + kCrLfEvento).toUtf8());
    if (!arquivo.commit())
        throw EKdxeSocialException(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(destino, arquivo.errorString()));
}

void TeSocialEvento::LoadXml(const QString &xmlText)
{
    Xml = xmlText;
    if (xmlText.toLower().contains(QLatin1String("<signature")))
        return;
    bool achou = false;
    const TVersaoeSocial versao = versaoConfigurada();
    const TTipoEvento tipo = XmlParaTipoEvento(achou, xmlText, versao);
    Xml = Sign(xmlText, TipoEventoParaNomeEvento(tipo, versao));
    kx::xml::TLeitor leitor;
    leitor.Arquivo = Xml;
    leitor.Grupo = Xml;
    Id = leitor.ReadAttribute(QStringLiteral("Id="));
    Validate(TipoEventoParaSchema(tipo, versao));
}

} // namespace kx::esocial
