#pragma once

#include "esocial/model/ConversaoeSocial.h"
#include "esocial/model/eSocialCommon.h"
#include "platform/xml/GeradorXml.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace kx::esocial {

class TKdxeSocial;

// The operation of a table event: the group inclusao, alteracao or exclusao.
enum TOperation { opInclusao, opAlteracao, opExclusao };

// A signing or schema failure of an event.
class EKdxeSocialException : public EKdxException
{
public:
    using EKdxException::EKdxException;
};

// The root of every eSocial namespace, as published with the layout.
inline constexpr const char *kRaizNamespaceeSocial = "http://www.esocial.gov.br";

class TeSocial
{
public:
    virtual ~TeSocial() = default;

    QString Id;         // 36 characters once built
    int Sequencial = 0; // the last 5 digits of a new Id; 0 draws one
};

// The base of every event writer: the event's field writer, its identifier,
// the envelope, and signing, schema check and saving.
class TeSocialEvento : public TeSocial
{
public:
    // EKdxException when there is no component.
    explicit TeSocialEvento(TKdxeSocial *owner);
    ~TeSocialEvento() override = default;
    TeSocialEvento(const TeSocialEvento &) = delete;
    TeSocialEvento &operator=(const TeSocialEvento &) = delete;

    QString SignedXml;
    QString SignerInput;
    QString ValidationError;
    QString ValidationErrorFull;
    TVersaoeSocial LayoutVersion = veS01_01_00;
    kx::xml::TGerador Gerador;
    QString Xml;

    TKdxeSocial *Owner() const { return m_owner; }

    // Prepares the writer from the settings; the events build on it.
    virtual bool BuildXml();

    // "ID", the inscription type, 14 digits of the employer, the moment and
    // a 5-digit sequence. An Id already built is kept. Sequence 0 takes the
    // next one of this employer and second that the program has not used.
    QString MakeEventId(const QString &inscricao, int sequencia, const QDateTime &momento);
    void WriteHeader(const QString &eventName);
    void WriteFooter();
    // The signed text, without its XML declaration; EKdxeSocialException
    // when the settings name a signing library this system lacks.
    QString Sign(const QString &xmlText, const QString &elementName);
    // Checks SignedXml (Xml when not signed yet) against the schema file of
    // the configured version; EKdxeSocialException when it fails.
    void Validate(TeSocialSchema schema);
    void SaveToFile(const QString &fileName) const;
    void LoadXml(const QString &xmlText);

    // The groups that open nearly every event.
    void WriteIdeEvento(const TIdeEvento &ideEvento, bool withGroup = true);
    void WriteIdeEvento2(const TIdeEvento2 &ideEvento, bool withGroup, bool withIndRetif, bool withIndGuia);
    void WriteIdeEvento3(const TIdeEvento3 &ideEvento, bool withIndRetif, bool withIndApuracao, bool withIndGuia);
    void WriteIdeEvento4(const TIdeEvento4 &ideEvento, bool withIndApuracao, bool withIndGuia);
    void WriteIdeEmpregador(const TIdeEmpregador &ideEmpregador);
    void WriteIdePeriodo(const TIdePeriodo &periodo, const QString &tag);
    void WriteOperationOpen(TOperation operacao);
    void WriteOperationClose(TOperation operacao);
    void WriteIdeRespInf(const TIdeRespInf &ideRespInf);
    void WriteAliqGilrat(const TIdeEmpregador &empregador, TTpInsc tpInscEstab, const TAliqGilRat &aliqGilrat,
                         const QString &tag);
    void WriteProcAdmJudRat(const TProcAdmJudRat &processo);
    void WriteProcAdmJudFap(const TProcAdmJudFap &processo);
    void WriteIdeProcesso(const QString &tag, const TProcesso &processo);
    // The alert of a list written whole beyond the layout's 99 occurrences.
    void AlertaOcorrencias(const QString &tag, const QString &descricao, int quantidade);

    // The environment code of the settings: "1" production, "2" restricted.
    QString TpAmb() const;
    TEmpregador TipoEmpregador() const;

protected:
    // The writing of one event: Id, envelope, root with its Id, the groups,
    // and Xml. A kind the configured version lacks is refused; any failure
    // comes back as "ID: " + Id + CR LF + " " + message, and Xml keeps what
    // it had.
    bool GerarEvento(TTipoEvento tipo, const QString &nomeEvento, const QString &nrInscEmpregador,
                     const std::function<void()> &grupos);

private:
    TVersaoeSocial versaoConfigurada() const;

    TKdxeSocial *m_owner;
};

// prefixo + the 5-digit sequence; 0 takes the next one of this prefix (one
// declarant and second) that the program has not handed out, for eSocial
// and Reinf alike.
QString IdSemRepeticao(const QString &prefixo, int sequencia);

// The text in UTF-8 lines ending in CR LF, under the name with its
// extension made ".xml"; an existing file is replaced whole.
void GravaXmlEmLinhas(const QString &xml, const QString &fileName);

// Takes out every declaration of the two forms the signer writes.
QString RemoverDeclaracaoXml(QString texto);

} // namespace kx::esocial
