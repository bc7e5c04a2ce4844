#include "reinf/model/ReinfEvento.h"

#include "common/TextRoutines.h"
#include "esocial/model/eSocialEvento.h"
#include "platform/sys/Clock.h"
#include "platform/xml/DocumentoXml.h"
#include "platform/xml/LeitorXml.h"
#include "reinf/component/KdxReinf.h"


namespace kx::reinf {

namespace {

const QString kCrLfReinf = QStringLiteral("\r\n");

void campoReinf(kx::xml::TGerador &g, const QString &tag, qint16 min, qint16 max, qint16 ocorrencia,
                const QString &valor)
{
    g.WriteField(kx::xml::fkText, QString(), tag, min, max, ocorrencia, valor);
}

QString nomeOperacao(TOperacaoReinf operacao)
{
    switch (operacao) {
    case opAlteracao:
        return QStringLiteral("alteracao");
    case opExclusao:
        return QStringLiteral("exclusao");
    default:
        return QStringLiteral("inclusao");
    }
}

} // namespace

TReinfEvento::TReinfEvento(TKdxReinf *kdxReinf)
    : m_kdxReinf(kdxReinf)
{
    if (!kdxReinf)
        throw kx::esocial::EKdxException(QStringLiteral("Parâmetro AKdxReinf precisa ser do tipo TKdxReinf."));
    Gerador.ArquivoFormatoXML.clear();
    // Reinf amounts carry a decimal comma: "1500,50".
    Gerador.Opcoes.DecimalChar = QLatin1Char(',');
    VersaoDF = kdxReinf->Configuracoes.Geral.VersaoDF;
}

QString TReinfEvento::TpAmb() const
{
    return kx::esocial::TpAmbToStr(m_kdxReinf->Configuracoes.WebServices.Ambiente);
}

QString TReinfEvento::VersaoTexto() const
{
    const TVersaoReinf versao = m_kdxReinf->Configuracoes.Geral.VersaoDF;
    return VersaoReinfParaTexto(versao == v1_05_01 ? v2_01_02 : versao);
}

QString TReinfEvento::MakeEventId(const QString &documento, int sequencia, TTipoInscricaoReinf tipo,
                                  const QDateTime &momento)
{
    if (Id.size() == 36)
        return Id;
    // Digits only: a formatted document gives the id of its digits.
    const QString digitos = SoDigitos(documento);
    const QString raiz = m_kdxReinf->Configuracoes.Geral.TipoContribuinte == tcPessoaJuridica ? digitos.left(8) : digitos;
    const QString prefixo = QStringLiteral("ID") + TipoInscricaoReinfParaTexto(tipo)
        + raiz.leftJustified(14, QLatin1Char('0'), true) + momento.toString(QStringLiteral("yyyyMMddHHmmss"));
    // Sequence 0 takes the next one of this taxpayer and second, never a
    // random one: two events of one second would otherwise share an id.
    return kx::esocial::IdSemRepeticao(prefixo, sequencia);
}

bool TReinfEvento::GerarEvento(const QString &schema, const QString &elemento, const TideContri &ideContri,
                               const std::function<void()> &corpo)
{
    try {
        const TGeralConfReinf &geral = m_kdxReinf->Configuracoes.Geral;
        VersaoDF = geral.VersaoDF;
        Gerador.Opcoes.FormatoAlerta = geral.FormatoAlerta;
        Id = MakeEventId(ideContri.nrInsc, Sequencial, ideContri.tpInsc, kx::clock::now());
        WriteHeader(schema);
        Gerador.WriteGroup(elemento + QStringLiteral(" id=\"") + Id + QLatin1Char('"'));
        corpo();
        Gerador.WriteGroup(QLatin1Char('/') + elemento);
        WriteFooter();
        XML = Gerador.ArquivoFormatoXML;
        return !XML.isEmpty();
    } catch (const std::exception &e) {
        const auto *nosso = dynamic_cast<const kx::esocial::EKdxException *>(&e);
        const QString mensagem = nosso ? nosso->mensagem() : QString::fromUtf8(e.what());
        throw kx::esocial::EKdxException(QStringLiteral("ID: ") + Id + kCrLfReinf + QLatin1Char(' ') + mensagem);
    }
}

void TReinfEvento::WriteHeader(const QString &schema)
{
    const QString espaco = QLatin1String(kRaizNamespaceReinf) + QStringLiteral("/schemas/") + schema
        + QStringLiteral("/v") + VersaoTexto();
    m_kdxReinf->SSL.NameSpaceURI = espaco;
    Gerador.WriteGroup(QStringLiteral("?xml version=\"1.0\" encoding=\"UTF-8\"?"), QString(), false);
    Gerador.WriteGroup(QStringLiteral("Reinf xmlns=\"") + espaco + QLatin1Char('"'));
}

void TReinfEvento::WriteFooter()
{
    Gerador.WriteGroup(QStringLiteral("/Reinf"));
}

void TReinfEvento::WriteIdeEvento(const TIdeEvento &ideEvento, bool comGrupo)
{
    if (comGrupo)
        Gerador.WriteGroup(QStringLiteral("ideEvento"));
    campoReinf(Gerador, QStringLiteral("tpAmb"), 1, 1, 1, TpAmb());
    campoReinf(Gerador, QStringLiteral("procEmi"), 1, 1, 1, ProcEmiParaTexto(ideEvento.procEmi));
    campoReinf(Gerador, QStringLiteral("verProc"), 1, 20, 1, ideEvento.verProc);
    if (comGrupo)
        Gerador.WriteGroup(QStringLiteral("/ideEvento"));
}

void TReinfEvento::WriteIdeEvento2(const TIdeEvento2 &ideEvento, bool comGrupo, bool comIndRetif)
{
    if (comGrupo)
        Gerador.WriteGroup(QStringLiteral("ideEvento"));
    const QString indRetif = IndRetificacaoParaTexto(ideEvento.indRetif);
    if (comIndRetif)
        campoReinf(Gerador, QStringLiteral("indRetif"), 1, 1, 1, indRetif);
    if (indRetif == QLatin1String("2"))
        campoReinf(Gerador, QStringLiteral("nrRecibo"), 1, 40, 0, ideEvento.nrRecibo);
    campoReinf(Gerador, QStringLiteral("perApur"), 7, 7, 1, ideEvento.perApur);
    WriteIdeEvento(ideEvento, false);
    if (comGrupo)
        Gerador.WriteGroup(QStringLiteral("/ideEvento"));
}

void TReinfEvento::WriteOperacaoAbre(TOperacaoReinf operacao)
{
    Gerador.WriteGroup(nomeOperacao(operacao));
}

void TReinfEvento::WriteOperacaoFecha(TOperacaoReinf operacao)
{
    Gerador.WriteGroup(QLatin1Char('/') + nomeOperacao(operacao));
}

void TReinfEvento::WriteIdePeriodo(const TidePeriodo &periodo, const QString &grupo)
{
    Gerador.WriteGroup(grupo);
    campoReinf(Gerador, QStringLiteral("iniValid"), 7, 7, 1, periodo.iniValid);
    campoReinf(Gerador, QStringLiteral("fimValid"), 7, 7, 0, periodo.fimValid);
    Gerador.WriteGroup(QLatin1Char('/') + grupo);
}

void TReinfEvento::WriteIdeContri(const TideContri &ideContri, bool comGrupo)
{
    if (comGrupo)
        Gerador.WriteGroup(QStringLiteral("ideContri"));
    campoReinf(Gerador, QStringLiteral("tpInsc"), 1, 1, 1, TipoInscricaoReinfParaTexto(ideContri.tpInsc));
    const QString numero = SoDigitos(ideContri.nrInsc);
    const TContribuinte tipo = m_kdxReinf->Configuracoes.Geral.TipoContribuinte;
    if (tipo == tcOrgaoPublico || tipo == tcPessoaFisica)
        campoReinf(Gerador, QStringLiteral("nrInsc"), 14, 14, 1, numero);
    else if (ideContri.tpInsc == insCPF)
        campoReinf(Gerador, QStringLiteral("nrInsc"), 11, 11, 1, numero);
    else
        campoReinf(Gerador, QStringLiteral("nrInsc"), 8, 8, 1, numero.left(8));
    if (!ideContri.infoComplContri.natJur.isEmpty()) {
        Gerador.WriteGroup(QStringLiteral("infoComplContri"));
        campoReinf(Gerador, QStringLiteral("natJur"), 1, 4, 0, ideContri.infoComplContri.natJur);
        Gerador.WriteGroup(QStringLiteral("/infoComplContri"));
    }
    if (comGrupo)
        Gerador.WriteGroup(QStringLiteral("/ideContri"));
}

QString TReinfEvento::Sign(const QString &xml, const QString &elemento)
{
    const TGeralConfReinf &geral = m_kdxReinf->Configuracoes.Geral;
    if (geral.SSLCryptLib != cryOpenSSL && geral.SSLCryptLib != cryWinCrypt)
        throw EKdxReinfException(QStringLiteral(
            "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib."));
    if (geral.SSLXmlSignLib != xsXmlSec && geral.SSLXmlSignLib != xsLibXml2)
        throw EKdxReinfException(QStringLiteral(
            "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib."));
    // Converted to UTF-8 once, here; the signed bytes travel unchanged after.
    const QString inicio = xml.left(50).toLower();
    const qsizetype encoding = inicio.indexOf(QLatin1String("encoding"));
    const bool declarado = encoding >= 0 && inicio.indexOf(QLatin1String("utf-8"), encoding) >= 0;
    const QByteArray utf8 = declarado ? xml.toUtf8()
                                      : QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + xml.toUtf8();
    kx::xml::OpcoesAssinatura opcoes;
    opcoes.elementoPai = QStringLiteral("Reinf");
    opcoes.elementoAssinado = elemento;
    opcoes.atributoId = QStringLiteral("id");
    try {
        TextoAssinado = QString::fromUtf8(m_kdxReinf->SSL.Assinar(utf8, opcoes));
    } catch (const kx::xml::ErroXml &e) {
        throw EKdxReinfException(e.mensagem());
    }
    return kx::esocial::RemoverDeclaracaoXml(TextoAssinado);
}

void TReinfEvento::LoadXml(const QString &xml)
{
    XML = xml;
    if (xml.toLower().contains(QLatin1String("<signature")))
        return;
    bool achou = false;
    const TTipoEventoReinf tipo = TextoXMLParaTipoEventoReinf(achou, xml);
    XML = Sign(xml, TipoEventoReinfParaRaiz(tipo));
    kx::xml::TLeitor leitor;
    leitor.Arquivo = XML;
    leitor.Grupo = XML;
    Id = leitor.ReadAttribute(QStringLiteral("id="));
    Validate(TipoEventoReinfParaSchema(tipo));
}

void TReinfEvento::Validate(TReinfSchema schema)
{
    const QString nome = SchemaReinfParaTexto(schema) + QStringLiteral("-v") + VersaoTexto();
    if (TextoAssinado.isEmpty()) {
        bool achou = false;
        Sign(XML, TipoEventoReinfParaRaiz(TextoXMLParaTipoEventoReinf(achou, XML)));
    }
    const QString arquivo = m_kdxReinf->Configuracoes.Arquivos.PathSchemas() + nome + QStringLiteral(".xsd");
    QString erro;
    if (m_kdxReinf->SSL.Validar(TextoAssinado.toUtf8(), arquivo, erro))
        return;
    MensagemValidacao = QStringLiteral("Falha na validação dos dados do evento: ") + nome + kCrLfReinf;
    MensagemValidacaoCompleta = MensagemValidacao + kCrLfReinf + erro;
    throw EKdxReinfException(m_kdxReinf->Configuracoes.Geral.ExibirErroSchema ? MensagemValidacaoCompleta
                                                                             : MensagemValidacao);
}

void TReinfEvento::SaveToFile(const QString &arquivo) const
{
    try {
        kx::esocial::GravaXmlEmLinhas(XML, arquivo);
    } catch (const kx::esocial::EKdxException &e) {
        throw EKdxReinfException(e.mensagem());
    }
}

} // namespace kx::reinf
