#include "esocial/returns/RetornoLote.h"

#include "esocial/returns/S5001.h"
#include "esocial/returns/S5002.h"
#include "esocial/returns/S5003.h"
#include "esocial/returns/S5011.h"
#include "esocial/returns/S5012.h"
#include "esocial/returns/S5013.h"
#include "esocial/returns/S5501.h"
#include "esocial/returns/S5503.h"
#include "platform/xml/DocumentoXml.h"

namespace kx::xml::leitura {

// The environment of a receipt: "2" restricted production, anything else
// production.
template <>
struct CodigoLido<kx::esocial::TpAmb> {
    static kx::esocial::TpAmb de(const QString &texto)
    {
        return texto.trimmed() == QLatin1String("2") ? kx::esocial::taHomologacao : kx::esocial::taProducao;
    }
};

} // namespace kx::xml::leitura

namespace kx::esocial {

namespace {

using namespace kx::xml::leitura;

template <class R>
No<R> inscricaoDoRetorno(int nivel, const char *tag, TInscricao R::*membro)
{
    return Unico(nivel, tag, membro, {{"tpInsc", &TInscricao::tpInsc}, {"nrInsc", &TInscricao::nrInsc}});
}

// ocorrencias, then each ocorrencia one level below, into the list.
template <class R, class L>
No<R> ocorrenciasDoRetorno(int nivel, L R::*lista)
{
    using O = TOcorrenciasCollectionItem;
    return Unico(nivel, "ocorrencias", &Proprio<R>, {},
                 {Lista(nivel + 1, "ocorrencia", lista,
                        {{"codigo", &O::codigo}, {"descricao", &O::descricao}, {"tipo", &O::tipo}, {"localizacao", &O::localizacao}})});
}

template <class R>
No<R> statusDoRetorno(TStatus R::*membro, bool comTempoEstimado)
{
    std::vector<Campo<TStatus>> campos = {{"cdResposta", &TStatus::cdResposta}, {"descResposta", &TStatus::descResposta}};
    if (comTempoEstimado)
        campos.push_back({"tempoEstimadoConclusao", &TStatus::tempoEstimadoConclusao});
    return Unico(2, "status", membro, campos, {ocorrenciasDoRetorno(3, &TStatus::ocorrencias)});
}

template <class R>
No<R> recepcaoDoLote(TDadosRecepcaoLote R::*membro)
{
    using D = TDadosRecepcaoLote;
    return Unico(2, "dadosRecepcaoLote", membro,
                 {{"dhRecepcao", &D::dhRecepcao},
                  {"versaoAplicativoRecepcao", &D::versaoAplicativoRecepcao},
                  {"protocoloEnvio", &D::protocoloEnvio}});
}

// A Boolean attribute: a number (not zero is true) or true/false in any
// letter case; anything else does not convert.
bool booleanoDoAtributo(const QString &texto, const QString &nome)
{
    bool numero = false;
    const int n = texto.trimmed().toInt(&numero);
    if (numero)
        return n != 0;
    if (texto.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (texto.trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    throw kx::xml::ErroXml(QStringLiteral("Atributo %1 com conteúdo inválido. %2").arg(nome, texto));
}

// An element the receipt names otherwise than the event that was sent
// (dscFuncao, clauAsseg): its own name, else the event's.
template <class R, class T>
Campo<R> nomeDoRecibo(const char *doRecibo, const char *doEvento, T R::*membro)
{
    return Campo<R>(QLatin1String(doRecibo), [=](const TLeitor &l, R &r) {
        const bool proprio = !l.ReadField(kx::xml::fkText, QLatin1String(doRecibo)).toString().isEmpty();
        r.*membro = valorLido<T>(l, tipoPadrao<T>(), QLatin1String(proprio ? doRecibo : doEvento));
    });
}

// The receipt's contract, as an admission's receipt carries it.
No<TRecibo> contratoDoRecibo()
{
    using C = TContrato;
    using T = TTrabalhadorConsulta;
    using CL = TInfoCeletistaConsulta;
    using ES = TInfoEstatutarioConsulta;
    using IC = TinfoContratoConsulta;
    using LT = TLocalTrabGeralConsulta;
    using H = THorContratualConsulta;
    using HO = THorarioConsultaCollectionItem;
    using I = THorarioIntervaloCollectionItem;
    return Unico(
        7, "contrato", &TRecibo::contrato, {},
        {
            Unico(8, "ideEmpregador", &C::ideEmpregador, {{"tpInsc", &TInscricao::tpInsc}, {"nrInsc", &TInscricao::nrInsc}}),
            Unico(8, "trabalhador", &C::trabalhador, {{"cpfTrab", &T::cpfTrab}, {"nisTrab", &T::nisTrab}, {"nmTrab", &T::nmTrab}}),
            Unico(8, "infoDeficiencia", &C::infoDeficiencia, {{"infoCota", &TInfoDeficienciaConsulta::infoCota}}),
            Unico(8, "vinculo", &C::vinculo, {{"matricula", &TVinculoConsulta::matricula}}),
            Unico(8, "infoCeletista", &C::infoCeletista,
                  {{"dtAdm", &CL::dtAdm}, {"tpRegJor", &CL::tpRegJor}, {"dtBase", &CL::dtBase}, {"cnpjSindCategProf", &CL::cnpjSindCategProf}}),
            Unico(8, "infoEstatutario", &C::infoEstatutario, {{"dtPosse", &ES::dtPosse}, {"dtExercicio", &ES::dtExercicio}}),
            Unico(8, "infoContrato", &C::infoContrato, {{"codCateg", &IC::codCateg}},
                  {Unico(9, "cargo", &IC::cargo, {{"codCargo", &TCargo::codCargo}, {"nmCargo", &TCargo::nmCargo}, {"codCBO", &TCargo::codCBO}}),
                   Unico(9, "funcao", &IC::funcao,
                         {{"codFuncao", &TFuncao::codFuncao}, nomeDoRecibo("dscFuncao", "nmFuncao", &TFuncao::nmFuncao), {"codCBO", &TFuncao::codCBO}})}),
            Unico(8, "remuneracao", &C::remuneracao,
                  {{"vrSalFx", &TRemuneracao::vrSalFx}, {"undSalFixo", &TRemuneracao::undSalFixo}, {"dscSalVar", &TRemuneracao::dscSalVar}}),
            Unico(8, "duracao", &C::duracao,
                  {{"tpContr", &TDuracao::tpContr}, {"dtTerm", &TDuracao::dtTerm}, nomeDoRecibo("clauAsseg", "clauAssec", &TDuracao::clauAssec)}),
            Unico(8, "localTrabGeral", &C::localTrabGeral, {{"tpInsc", &LT::tpInsc}, {"nrInsc", &LT::nrInsc}, {"cnae", &LT::cnae}}),
            Unico(8, "horContratual", &C::horContratual,
                  {{"qtdHrsSem", &H::qtdHrsSem}, {"tpJornada", &H::tpJornada}, {"dscTpJorn", &H::dscTpJorn}, {"tmpParc", &H::tmpParc}},
                  {Lista(9, "horario", &H::horario,
                         {{"dia", &HO::dia},
                          {"codHorContrat", &HO::codHorContrat},
                          {"hrEntr", &HO::hrEntr},
                          {"hrSaida", &HO::hrSaida},
                          {"durJornada", &HO::durJornada},
                          {"perHorFlexivel", &HO::perHorFlexivel}},
                         {Lista(10, "horarioIntervalo", &HO::horarioIntervalo,
                                {{"durInterv", &I::durInterv}, {"iniInterv", &I::iniInterv}, {"termInterv", &I::termInterv}})})}),
        });
}

// One event's result: its attributes and, inside its eSocial document,
// the reception, processing and receipt.
const std::vector<Campo<TRetEventosCollectionItem>> &camposDoEvento()
{
    using E = TRetEventosCollectionItem;
    static const std::vector<Campo<E>> campos = {
        Atributo<E>(QStringLiteral("Id="), &E::Id),
        Campo<E>(QStringLiteral("evtDupl"),
                 [](const TLeitor &l, E &e) {
                     const QString texto = l.ReadAttribute(QStringLiteral("evtDupl="));
                     if (!texto.isEmpty())
                         e.evtDupl = booleanoDoAtributo(texto, QStringLiteral("evtDupl"));
                 }),
    };
    return campos;
}

const std::vector<No<TRetEventosCollectionItem>> &gruposDoEvento()
{
    using E = TRetEventosCollectionItem;
    using R = TRecepcao;
    using P = TProcessamento;
    static const std::vector<No<E>> grupos = {
        Unico(4, "eSocial", &Proprio<E>, {},
              {Unico(5, "retornoEvento", &Proprio<E>, {},
                     {
                         inscricaoDoRetorno(6, "ideEmpregador", &E::ideEmpregador),
                         Unico(6, "recepcao", &E::recepcao,
                               {{"tpAmb", &R::tpAmb},
                                {"dhRecepcao", &R::dhRecepcao},
                                {"versaoAppRecepcao", &R::versaoAppRecepcao},
                                {"protocoloEnvioLote", &R::protocoloEnvioLote}}),
                         Unico(6, "processamento", &E::processamento,
                               {{"cdResposta", &P::cdResposta},
                                {"descResposta", &P::descResposta},
                                {"versaoAppProcessamento", &P::versaoAppProcessamento},
                                {"dhProcessamento", &P::dhProcessamento}},
                               {ocorrenciasDoRetorno(7, &P::ocorrencias)}),
                         Unico(6, "recibo", &E::recibo, {{"nrRecibo", &TRecibo::nrRecibo}, {"hash", &TRecibo::hash}}, {contratoDoRecibo()}),
                     })}),
    };
    return grupos;
}

// The totalisers of the event: their text, and each known one read by its
// reader; one that fails is listed with the event and the reason.
void leTotalizadores(TLeitor &l, TRetEventosCollectionItem &evento, TTotalizadoresNaoLidos &naoLidos)
{
    CadaGrupo(l, 4, QStringLiteral("tot"), [&] {
        TtotCollectionItem &tot = evento.tot.New();
        tot.tipo = l.ReadAttribute(QStringLiteral("tipo="));
        const QString &grupo = l.Grupo;
        const qsizetype inicio = grupo.indexOf(QLatin1Char('>')) + 1;
        const qsizetype fim = grupo.indexOf(QLatin1String("</tot>"), inicio);
        tot.XML = grupo.mid(inicio, (fim >= 0 ? fim : grupo.size()) - inicio);
        tot.Evento = TotalizadorDoTipo(tot.tipo);
        if (!tot.Evento)
            return;
        tot.Evento->SetXml(tot.XML);
        if (!tot.Evento->GetErroLeitura().isEmpty()) {
            TTotalizadorNaoLidoItem &falha = naoLidos.New();
            falha.Id = evento.Id;
            falha.tipo = tot.tipo;
            falha.mensagem = tot.Evento->GetErroLeitura();
        }
    });
}

No<TRetConsultaLote> eventosDoLote()
{
    return No<TRetConsultaLote>([](Leitura &leitura, TRetConsultaLote &r) {
        TLeitor &l = leitura.leitor;
        if (!Grupo(l, 2, QStringLiteral("retornoEventos")))
            return;
        QStringList falhas;
        CadaGrupo(l, 3, QStringLiteral("evento"), [&] {
            TRetEventosCollectionItem &evento = r.retornoEventos.New();
            // One result that does not read loses no other event's receipt.
            LeituraProtegida(evento.ErroLeitura, [&] {
                LeCampos(l, evento, camposDoEvento());
                LeGrupos(leitura, evento, gruposDoEvento());
                return true;
            });
            leTotalizadores(l, evento, r.TotalizadoresNaoLidos);
            if (!evento.ErroLeitura.isEmpty())
                falhas << QStringLiteral("Evento %1: %2").arg(evento.Id, evento.ErroLeitura);
        });
        if (!falhas.isEmpty())
            throw kx::xml::ErroXml(falhas.join(QLatin1Char('\n')));
    });
}

} // namespace

std::shared_ptr<IEventoeSocial> TotalizadorDoTipo(const QString &tipo)
{
    if (tipo == QLatin1String("S5001"))
        return std::make_shared<TS5001>();
    if (tipo == QLatin1String("S5002"))
        return std::make_shared<TS5002>();
    if (tipo == QLatin1String("S5003"))
        return std::make_shared<TS5003>();
    if (tipo == QLatin1String("S5011"))
        return std::make_shared<TS5011>();
    if (tipo == QLatin1String("S5012"))
        return std::make_shared<TS5012>();
    if (tipo == QLatin1String("S5013"))
        return std::make_shared<TS5013>();
    if (tipo == QLatin1String("S5501"))
        return std::make_shared<TS5501>();
    if (tipo == QLatin1String("S5503"))
        return std::make_shared<TS5503>();
    return {};
}

bool TRetEnvioLote::ReadXml()
{
    using R = TRetEnvioLote;
    static const std::vector<No<R>> grupos = {
        Unico(2, "ideEmpregador", &R::ideEmpregador, {{"tpInsc", &TInscricao::tpInsc}, {"nrInsc", &TInscricao::nrInsc}}),
        Unico(2, "ideTransmissor", &R::ideTransmissor, {{"tpInsc", &TInscricao::tpInsc}, {"nrInsc", &TInscricao::nrInsc}}),
        statusDoRetorno(&R::status, false),
        recepcaoDoLote(&R::dadosRecepcaoLote),
    };
    return LeRetorno(*this, QStringLiteral("retornoEnvioLoteEventos"), grupos);
}

bool TRetConsultaLote::ReadXml()
{
    using R = TRetConsultaLote;
    static const std::vector<No<R>> grupos = {
        inscricaoDoRetorno(2, "ideEmpregador", &R::ideEmpregador),
        inscricaoDoRetorno(2, "ideTransmissor", &R::ideTransmissor),
        statusDoRetorno(&R::status, true),
        recepcaoDoLote(&R::dadosRecepcaoLote),
        Unico(2, "dadosProcessamentoLote", &R::dadosProcLote,
              {{"versaoAplicativoProcessamentoLote", &TdadosProcLote::versaoAplicativoProcessamentoLote}}),
        eventosDoLote(),
    };
    return LeRetorno(*this, QStringLiteral("retornoProcessamentoLoteEventos"), grupos);
}

} // namespace kx::esocial
