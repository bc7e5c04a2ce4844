#include "reinf/generation/ExecucaoReinf.h"

#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "esocial/generation/ArquivosGerados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "reinf/component/KdxReinf.h"
#include "reinf/generation/ConstrutoresReinf.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace kx::reinf {

namespace {

using kx::esocial::LinhaArquivoGerado;

// An event of an answer as the run reads it, whether R-9001/R-5001 totals
// or an R-9005 return came back for it.
struct EventoRetornado
{
    QString id;
    QString idRetorno;
    QString cdRetorno;
    QString descRetorno;
    QString recibo;
    const TRegOcorrsCollection *ocorrencias = nullptr;
    const retorno::TInfoRecEv *infoRecEv = nullptr;
};

EventoRetornado leEvento(const TeventoCollectionItem &item)
{
    EventoRetornado e;
    e.id = item.Id;
    const bool retencao = !item.evtRet.Id.isEmpty() || !item.evtRet.ideStatus.descRetorno.isEmpty();
    const TideStatus &status = retencao ? item.evtRet.ideStatus : item.evtTotal.ideStatus;
    e.idRetorno = retencao ? item.evtRet.Id : item.evtTotal.Id;
    e.cdRetorno = status.cdRetorno;
    e.descRetorno = status.descRetorno;
    e.ocorrencias = &status.regOcorrs;
    e.infoRecEv = retencao ? &item.evtRet.infoRecEv : &item.evtTotal.infoRecEv;
    // The 1.x totals carry the receipt in infoTotal, the 2.x returns in
    // infoRecEv.
    const QString total = retencao ? item.evtRet.infoTotal.nrRecArqBase : item.evtTotal.infoTotal.nrRecArqBase;
    e.recibo = !total.trimmed().isEmpty() ? total.trimmed() : e.infoRecEv->nrRecArqBase.trimmed();
    return e;
}

bool aceito(const EventoRetornado &e)
{
    return e.descRetorno.left(7).toUpper() == QLatin1String("SUCESSO");
}

// The line of an event id: the one whose file begins with the id's digits.
QString linhaDoId(const QStringList &linhas, const QString &id)
{
    const QString digitos = id.startsWith(QLatin1String("ID")) ? id.mid(2) : id;
    if (digitos.isEmpty())
        return QString();
    for (const QString &l : linhas)
        if (l.startsWith(digitos + QLatin1Char('-')))
            return l;
    return QString();
}

void esperaPadrao(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

// An answer's batch that the service still processes: received, no event
// returned yet.
bool aindaProcessando(const TRetEnvioLote &r)
{
    return r.status.cdStatus == 1 && r.retornoEventos.Count() == 0;
}

} // namespace

QStringList linhasDosEventos(const TGeradosCollection &gerados, const ContextoLinhasReinf &c)
{
    QStringList linhas;
    for (int i = 0; i < gerados.Count(); ++i) {
        const TGeradosCollectionItem &g = gerados.Items(i);
        const QString nome = QFileInfo(g.FileName).fileName() + QStringLiteral(".xml");
        const QString posicao = nome.section(QLatin1Char('-'), -1).section(QLatin1Char('.'), 0, 0);
        LinhaArquivoGerado linha{nome, QString(), QString()};
        if (g.EventKind == teR1000) {
            linha.identificador = c.perApur + QStringLiteral("  ") + c.nrInsc;
            linha.dados = c.razaoSocial + posicao;
        } else {
            linha.identificador = c.perApur + c.perApur;
            linha.dados = posicao;
        }
        linhas << kx::esocial::escreveLinhaArquivo(linha);
    }
    return linhas;
}

QString eventoDaLinha(const QString &linha)
{
    const QString nome = kx::esocial::leLinhaArquivo(linha).nomeArquivo;
    const qsizetype r = nome.indexOf(QLatin1String("-R-"));
    return r >= 0 ? nome.mid(r + 1, 6) : QString();
}

QStringList linhasDoLote(const TRetEnvioLote &retorno)
{
    QStringList l;
    l << QStringLiteral("ideTransmissor: ") + retorno.ideTransmissor.IdTransmissor
      << QStringLiteral("cdStatus      : ") + QString::number(retorno.status.cdStatus)
      << QStringLiteral("descRetorno   : ") + retorno.status.descRetorno << QStringLiteral(" **Ocorrencias");
    for (int i = 0; i < retorno.status.ocorrencias.Count(); ++i) {
        const TOcorrenciasCollectionItem &o = retorno.status.ocorrencias.Items(i);
        l << QStringLiteral("   tipo: ") + QString::number(o.tipo)
          << QStringLiteral("   localizacaoErroAviso: ") + o.localizacaoErroAviso
          << QStringLiteral("   codigo: ") + QString::number(o.codigo) << QStringLiteral("   descricao: ") + o.descricao;
    }
    l << QStringLiteral("retornoEventos");
    return l;
}

QString TExecucaoReinf::mensagemNadaAEnviar()
{
    return QStringLiteral("Nenhum evento foi gerado: nada foi enviado.");
}

QString TExecucaoReinf::mensagemConcluido()
{
    return QStringLiteral("Geração e envio concluídos!");
}

TExecucaoReinf::TExecucaoReinf(TDM &dm, TKdxReinf &reinf, int empresa)
    : espera(&esperaPadrao), m_dm(dm), m_reinf(reinf), m_empresa(empresa)
{
}

ResultadoReinf TExecucaoReinf::executa(TConstrutoresReinf &construtores, const QStringList &eventos,
                                       const ContextoLinhasReinf &contexto)
{
    const auto passo = [this](const char *texto) {
        if (progresso)
            progresso(QString::fromUtf8(texto));
    };
    ResultadoReinf r;
    TEventos &container = m_reinf.Events;
    container.ClearAll();

    passo(" - Selecionando eventos marcados");
    for (const QString &evento : eventos)
        if (!construtores.gera(evento))
            return r;
    if (container.EventLists.Count() == 0) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, mensagemNadaAEnviar());
        return r;
    }
    passo(" - Gerando XML dos eventos");
    container.GenerateSignValidate();
    passo(" - Salvando os arquivos gerados");
    container.SaveAll();
    passo(" - XML de Eventos Gerados com Sucesso!");
    const QString transmissor = PreparaSefip(m_reinf.SSL.DadosCertificado().cnpj);
    if (!transmissor.isEmpty())
        m_reinf.Configuracoes.Geral.IdTransmissor = transmissor;

    try {
        r.linhas = linhasDosEventos(container.Generated, contexto);
        m_reinf.SendLot();
        r.enviado = true;
        const TRetEnvioLote &retorno = *m_reinf.Services.EnvioLote.LotReturn;
        r.retornoXml = m_reinf.Services.EnvioLote.ResponseXml;
        r.dados = linhasDoLote(retorno);
        const bool assincrono = m_reinf.Configuracoes.Geral.VersaoDF >= v2_01_01;
        r.protocolo = assincrono ? retorno.dadosRecepcaoLote.protocoloEnvio.trimmed() : QString();
        if (!r.protocolo.isEmpty() && retorno.retornoEventos.Count() == 0) {
            // Kept with the protocol before it is consulted: should the
            // consultation fail or find the batch still in processing,
            // "Consultar Protocolo" completes the rows later.
            for (const QString &linha : r.linhas)
                gravaLinha(linha, QString(), r.protocolo);
            if (!consulta(r.protocolo, r, r.linhas) && r.emProcessamento)
                r.dados << QStringLiteral("Lote em processamento, protocolo ") + r.protocolo
                               + QStringLiteral(": use \"Consultar Protocolo\" para obter os recibos.");
        } else {
            leEventos(retorno, r.protocolo, r, r.linhas);
        }
    } catch (...) {
        container.ClearAll();
        throw;
    }
    container.ClearAll();
    return r;
}

bool TExecucaoReinf::consulta(const QString &protocolo, ResultadoReinf &r, const QStringList &linhas)
{
    const int tentativas = qMax(1, m_reinf.Enderecos.tentativasConsulta);
    for (int t = 0; t < tentativas; ++t) {
        if (espera)
            espera(m_reinf.Enderecos.intervaloConsultaSegundos * 1000);
        TConsultar &c = m_reinf.Services.Consultar;
        c.Reset();
        c.Protocol = protocolo;
        c.Execute();
        r.retornoXml = c.ResponseXml;
        const TRetEnvioLote &retorno = *c.LotReturn;
        if (aindaProcessando(retorno)) {
            r.emProcessamento = true;
            continue;
        }
        r.emProcessamento = false;
        r.dados << linhasDoLote(retorno);
        leEventos(retorno, protocolo, r, linhas);
        return true;
    }
    return false;
}

void TExecucaoReinf::leEventos(const TRetEnvioLote &retorno, const QString &protocoloLote, ResultadoReinf &r,
                               const QStringList &linhas)
{
    for (int i = 0; i < retorno.retornoEventos.Count(); ++i) {
        const EventoRetornado e = leEvento(retorno.retornoEventos.Items(i));
        const retorno::TInfoRecEv &info = *e.infoRecEv;
        r.dados << QStringLiteral("Evento Id: ") + e.id << QStringLiteral("   Id...........: ") + e.idRetorno
                << QStringLiteral("   Cód Retorno..: ") + e.cdRetorno
                << QStringLiteral("   Descrição....: ") + e.descRetorno
                << QStringLiteral("   Nro Recibo...: ") + e.recibo << QStringLiteral(" **Ocorrencias");
        const QString linha = linhaDoId(linhas, e.id);
        const QString protocolo = protocoloLote.isEmpty() ? info.nrProtEntr : protocoloLote;
        // An id that names none of the batch's events has no row to keep.
        if (aceito(e) && !linha.isEmpty()) {
            gravaLinha(linha, e.recibo, protocolo);
            ++r.gravados;
            kx::ui::dialogs().message(kx::ui::MessageKind::Information, mensagemConcluido());
        } else {
            descartaPendente(linha, protocolo);
        }
        for (int k = 0; k < e.ocorrencias->Count(); ++k) {
            const TRegOcorrsCollectionItem &o = e.ocorrencias->Items(k);
            r.dados << QStringLiteral("   Tipo............: ") + QString::number(o.tpOcorr)
                    << QStringLiteral("   Local Erro Aviso: ") + o.localErroAviso
                    << QStringLiteral("   Código Resp.... : ") + o.codResp
                    << QStringLiteral("   Descricao Resp..: ") + o.dscResp;
        }
        r.dados << QStringLiteral(" **Informações de processamento dos eventos ")
                << QStringLiteral("   Num. Protocolo de Entrega do Evento.: ") + info.nrProtEntr
                << QStringLiteral("   Data/Hora do Processamento do Evento: ")
                       + info.dhProcess.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                << QStringLiteral("   Tipo do Evento......................: ") + info.tpEv
                << QStringLiteral("   ID do Evento........................: ") + info.idEv
                << QStringLiteral("   Hash do arquivo processado..........: ") + info.hash;
    }
}

void TExecucaoReinf::gravaLinha(const QString &textoLinha, const QString &recibo, const QString &protocolo)
{
    const LinhaArquivoGerado linha = kx::esocial::leLinhaArquivo(textoLinha);
    const QString nome = linha.nomeArquivo.left(60);
    // A row kept while the batch was processed gets its receipt; another
    // desk that completed it first leaves nothing to do.
    if (!nome.isEmpty() && !protocolo.isEmpty()) {
        Query pendente(m_dm.DB_Main, m_dm.Tran_Main);
        pendente.setSql(QStringLiteral("select count(*) from P_ENVIO_ESOCIAL where cod_emp = :emp and PROTOCOLO = :protocolo "
                                       "and NOME_ARQUIVO = :nome"));
        pendente.setParams({{QStringLiteral("emp"), m_empresa},
                            {QStringLiteral("protocolo"), protocolo.left(40)},
                            {QStringLiteral("nome"), nome}});
        pendente.open();
        const bool existe = pendente.value(0).toInt() > 0;
        pendente.close();
        if (existe) {
            if (recibo.isEmpty())
                return;
            Query q(m_dm.DB_Main, m_dm.Tran_Main);
            q.setSql(QStringLiteral("update P_ENVIO_ESOCIAL set NUM_RECIBO = :recibo where cod_emp = :emp and "
                                    "PROTOCOLO = :protocolo and NOME_ARQUIVO = :nome and "
                                    "(NUM_RECIBO is null or NUM_RECIBO = '')"));
            q.setParams({{QStringLiteral("recibo"), recibo.left(40)},
                         {QStringLiteral("emp"), m_empresa},
                         {QStringLiteral("protocolo"), protocolo.left(40)},
                         {QStringLiteral("nome"), nome}});
            q.exec();
            m_dm.Tran_Main->commitRetaining();
            return;
        }
    }
    const QDateTime agora = kx::clock::now();
    Dataset *envio = m_dm.PS_ENVIO_ESOCIAL;
    kx::data::reabre(envio, {QStringLiteral("select * from P_ENVIO_ESOCIAL where 1 = 0"), {}});
    envio->append();
    envio->setValue(QStringLiteral("TIPO_EVENTO"), eventoDaLinha(textoLinha));
    envio->setValue(QStringLiteral("DATA_EVENTO"), agora.date());
    envio->setValue(QStringLiteral("HORA_EVENTO"), agora.toString(QStringLiteral("HH:mm")));
    envio->setValue(QStringLiteral("NUM_RECIBO"), recibo.left(40));
    envio->setValue(QStringLiteral("PROTOCOLO"), protocolo.left(40));
    envio->setValue(QStringLiteral("NOME_ARQUIVO"), nome);
    envio->setValue(QStringLiteral("IDENTIFICADOR"), linha.identificador.left(30));
    envio->setValue(QStringLiteral("DADOS"), linha.dados.left(300));
    envio->post();
    m_dm.Tran_Main->commitRetaining();
}

void TExecucaoReinf::descartaPendente(const QString &textoLinha, const QString &protocolo)
{
    const QString nome = kx::esocial::leLinhaArquivo(textoLinha).nomeArquivo.left(60);
    if (nome.isEmpty() || protocolo.isEmpty())
        return;
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("delete from P_ENVIO_ESOCIAL where cod_emp = :emp and PROTOCOLO = :protocolo and "
                            "NOME_ARQUIVO = :nome and (NUM_RECIBO is null or NUM_RECIBO = '')"));
    q.setParams({{QStringLiteral("emp"), m_empresa},
                 {QStringLiteral("protocolo"), protocolo.left(40)},
                 {QStringLiteral("nome"), nome}});
    q.exec();
    m_dm.Tran_Main->commitRetaining();
}

QStringList TExecucaoReinf::linhasPendentes(const QString &protocolo) const
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select NOME_ARQUIVO, IDENTIFICADOR, DADOS from P_ENVIO_ESOCIAL where cod_emp = :emp and "
                            "PROTOCOLO = :protocolo and (NUM_RECIBO is null or NUM_RECIBO = '') order by ID"));
    q.setParams({{QStringLiteral("emp"), m_empresa}, {QStringLiteral("protocolo"), protocolo.left(40)}});
    QStringList linhas;
    for (q.open(); !q.eof(); q.next())
        linhas << kx::esocial::escreveLinhaArquivo({q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                                                    q.value(2).toString()});
    return linhas;
}

ResultadoReinf TExecucaoReinf::consultaProtocolo(const QString &protocolo)
{
    ResultadoReinf r;
    r.protocolo = protocolo.trimmed();
    r.linhas = linhasPendentes(r.protocolo);
    TConsultar &c = m_reinf.Services.Consultar;
    c.Reset();
    c.Protocol = r.protocolo;
    c.Execute();
    r.enviado = true;
    r.retornoXml = c.ResponseXml;
    const TRetEnvioLote &retorno = *c.LotReturn;
    r.dados = linhasDoLote(retorno);
    r.emProcessamento = aindaProcessando(retorno);
    leEventos(retorno, r.protocolo, r, r.linhas);
    return r;
}

} // namespace kx::reinf
