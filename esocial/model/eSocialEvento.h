#pragma once

#include "esocial/model/ConversaoeSocial.h"
#include "esocial/model/eSocialCommon.h"
#include "platform/xml/GeradorXml.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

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
    // The alert of a list written whole beyond the layout's occurrences.
    void AlertaOcorrencias(const QString &tag, const QString &descricao, int quantidade, int maximo = 99);

    // The worker. tipoEvento: 1 registration change, 2 admission, 3 start
    // without bond; tag trabalhador or dadosTrabalhador.
    void WriteTrabalhador(const TTrabalhador &trabalhador, TSimNao cadIni, const QString &tag, int tipoEvento,
                          int codCateg);
    void WriteNascimento(const TNascimento &nascimento, const QString &tag);
    void WriteDocumentos(const TDocumentos &documentos);
    void WriteCTPS(const TCTPS &ctps);
    void WriteRIC(const TRIC &ric);
    void WriteRG(const TRG &rg);
    void WriteRNE(const TRNE &rne);
    void WriteOC(const TOC &oc);
    void WriteCNH(const TCNH &cnh);
    void WriteContato(const TContatoTrabalhador &contato);
    void WriteMudancaCPF(const TMudancaCPF &mudanca);
    void WriteMudancaCPF2(const TMudancaCPF2 &mudanca);
    void WriteMudancaCPF3(const TMudancaCPF3 &mudanca);
    void WriteIdeTrabalhador(const TideTrabalhador &ideTrabalhador, bool withGroup);
    void WriteEndereco(const TEndereco &endereco);
    void WriteBrasil(const TBrasil &brasil, const QString &tag);
    void WriteEndExt(const TEndExt &endExt);
    void WriteTrabEstrangeiro(const TTrabEstrangeiro &trabEstrangeiro);
    void WriteTrabImig(const TtrabImig &trabImig);
    void WriteInfoDeficiencia(const TInfoDeficiencia &infoDeficiencia, int tipoEvento);
    void WriteDependente(const TDependenteCollection &dependentes);
    void WriteAposentadoria(const TAposentadoria &aposentadoria);

    // The employment bond. tipoEvento: 2 admission, 3 contract change; 1 as 2
    // except where a group says otherwise.
    void WriteVinculo(const TVinculo &vinculo, int tipoEvento);
    void WriteInfoRegimeTrab(const TInfoRegimeTrab &infoRegimeTrab);
    void WriteInfoCeletista(const TInfoCeletista &infoCeletista);
    void WriteInfoEstatutario(const TInfoEstatutario &infoEstatutario);
    void WriteInfoDecJud(const TInfoDecJud &infoDecJud);
    void WriteFGTS(const TFGTS &fgts);
    void WriteTrabTemporario(const TTrabTemporario &trabTemporario);
    void WriteIdeEstabVinc(const TIdeEstabVinc &ideEstabVinc);
    void WriteIdeTomadorServ(const TIdeTomadorServ &ideTomadorServ);
    void WriteIdeTrabSubstituido(const TIdeTrabSubstituidoCollection &substituidos);
    void WriteAprend(const TAprend &aprend);
    // The regime decides whether the contractual hours go in.
    void WriteInfoContrato(const TInfoContrato &infoContrato, int tipoEvento, const TInfoRegimeTrab &regime);
    void WriteRemuneracao(const TRemuneracao &remuneracao);
    void WriteDuracao(const TDuracao &duracao, int tipoEvento);
    void WriteFiliacaoSindical(const TFiliacaoSindical &filiacoes);
    void WriteAlvaraJudicial(const TAlvaraJudicial &alvara);
    void WriteObservacoes(const TObservacoesCollection &observacoes);
    void WriteTreiCap(const TtreiCapCollection &treinamentos);

    // Where and when the worker works, and the bond's situations.
    void WriteLocalTrabalho(const TLocalTrabalho &localTrabalho);
    void WriteLocalTrabGeral(const TLocalTrabGeral &localTrabGeral);
    void WriteLocalTrabDom(const TLocalTrabDom &localTrabDom);
    void WriteLocalTempDom(const TLocalTempDom &localTempDom);
    void WriteLocalTrabInterm(const TBrasil &local);
    void WriteHorContratual(const THorContratual &horContratual);
    void WriteHorario(const THorarioCollection &horarios);
    void WriteSucessaoVinc(const TSucessaoVinc &sucessao);
    void WriteTransfDom(const TtransfDom &transfDom);
    void WriteAfastamento(const TAfastamento &afastamento);
    void WriteDesligamento(const TDesligamento &desligamento);
    void WriteCessao(const Tcessao &cessao);
    void WriteQuarentena(const TQuarentena &quarentena);

    // Pay, payments and processes of the periodic and termination events.
    void WriteIdeVinculo(const TIdeVinculo &ideVinculo, bool withCodCateg);
    void WriteIdeVinculo2(const TIdeVinculo &ideVinculo, bool withCodCateg);
    void WriteIdeFolhaPagto(const TIdeFolhaPagto &ideFolhaPagto);
    void WriteIdeFolhaPagto2(const TIdeFolhaPagto &ideFolhaPagto);
    // tag: itensRemun, detVerbas, infoPgtoParc or retPgtoTot.
    void WriteItensRemun(const TRubricaCollection &itens, const QString &tag);
    void WriteIdeEstabLot(const TideEstabLotCollection &estabelecimentos);
    void WriteInfoAgNocivo(const TInfoAgNocivo &infoAgNocivo);
    void WriteInfoSaudeColet(const TInfoSaudeColet &infoSaudeColet);
    void WriteDetOper(const TDetOperCollection &operadoras);
    void WriteDetPlano(const TDetPlanoCollection &dependentes);
    void WriteRemunOutrEmpr(const TRemunOutrEmprCollection &outrosEmpregadores);
    void WriteInfoMV(const TInfoMV &infoMV);
    void WriteInfoSimples(const TinfoSimples &infoSimples);
    void WritePenAlim(const TPensaoAlimCollection &pensoes, const QString &tag);
    void WriteProcJudTrab(const TProcJudTrabCollection &processos, bool withTpTrib);
    void WriteEmitente(const TEmitente &emitente, TTipoEvento tipoEvento);
    void WriteIdePais(const TIdePais &idePais);
    void WriteInfoRRA(const TInfoRRA &infoRRA);
    void WriteDespProcJud(const TDespProcJud &despProcJud);
    void WriteIdeAdv(const TIdeAdvCollection &advogados);

    // The environment code of the settings: "1" production, "2" restricted.
    QString TpAmb() const;
    TEmpregador TipoEmpregador() const;

protected:
    // The writing of one event: Id, envelope, root with its Id, the groups,
    // and Xml. A kind the configured version lacks is refused; any failure
    // comes back as "ID: " + Id + CR LF + detalhe + " " + message, and Xml
    // keeps what it had. detalhe: lines of the event's own that name it
    // further, each ending in CR LF.
    bool GerarEvento(TTipoEvento tipo, const QString &nomeEvento, const QString &nrInscEmpregador,
                     const std::function<void()> &grupos, const QString &detalhe = QString());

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

// The name of a saved event without extension: folder, the digits of its
// Id, "-", its code, "-" and its position in its list; eSocial and Reinf.
QString NomeDoEventoSalvo(const QString &pasta, const QString &id, const QString &codigo, int posicao);

// The complete documents of a text, each up to and including the closing
// tag; what follows the last one is dropped. A lot takes one entry each.
QStringList DocumentosDoTexto(const QString &texto, const QString &fechamento);

// "ID" and the digits of the 38 characters that follow the first
// atributo ("Id=", "id=") and its quote; empty when there is none.
QString IdDoEventoNoLote(const QString &xml, const QString &atributo);

// The document without its first declaration ("<?" to the next "?>").
QString SemPrimeiraDeclaracao(const QString &xml);

} // namespace kx::esocial
