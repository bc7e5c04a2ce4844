#include "esocial/generation/ExecucaoeSocial.h"

#include "esocial/generation/ArquivosGerados.h"
#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/returns/RetornoLote.h"
#include "platform/db/DbError.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"

#include <QRegularExpression>

#include <stdexcept>

namespace kx::esocial {

VerificacaoSelecao verificaSelecao(const QStringList &eventosEscolhidos, const QString &chaves)
{
    VerificacaoSelecao v;
    if (chaves == QLatin1String("cancelar")) {
        v.temErro = true;
        v.esvaziaChaves = true;
        return v;
    }
    if (!chaves.isEmpty())
        return v;
    static const char *const kExigemSelecao[] = {"S-1010", "S-2190", "S-2200", "S-2300", "S-2306"};
    for (const char *evento : kExigemSelecao) {
        if (!eventosEscolhidos.contains(QLatin1String(evento)))
            continue;
        v.temErro = true;
        const bool rubrica = QLatin1String(evento) == QLatin1String("S-1010");
        v.mensagens << QStringLiteral("Para evento %1 é obrigatório selecionar pelo menos um %2!")
                           .arg(QLatin1String(evento), rubrica ? QStringLiteral("Provento") : QStringLiteral("Empregado"));
        v.reabreRubricas = v.reabreRubricas || rubrica;
    }
    return v;
}

QString paradaDoPagamento(const QString &evento, bool decimoTerceiro)
{
    return evento == QLatin1String("S-1210") && decimoTerceiro
               ? QStringLiteral("Não é necessário enviar pagamento de 13º salário, apenas Remuneração(S-1200)")
               : QString();
}

QString confirmacaoDoEnvio(const QString &evento)
{
    return evento == QLatin1String("S-2190") || evento == QLatin1String("S-2306")
               ? QStringLiteral("Confirma o envio do evento %1 ?").arg(evento)
               : QString();
}

const QStringList &linhasDeProgresso()
{
    static const QStringList linhas = {
        QStringLiteral(" - Selecionando eventos marcados"), QStringLiteral(" - Gerando XML dos eventos"),
        QStringLiteral(" - Salvando os arquivos gerados"), QStringLiteral(" - XML de Eventos Gerados com Sucesso!"),
        QStringLiteral(" - Carregando XML de Eventos")};
    return linhas;
}

QStringList linhasOcorrencias(const QList<OcorrenciaLote> &ocorrencias)
{
    QStringList l;
    for (int k = 0; k < ocorrencias.size(); ++k) {
        const OcorrenciaLote &o = ocorrencias[k];
        l << QStringLiteral(" Ocorrencia ") + QString::number(k) << QStringLiteral("   Código.....: ") + o.codigo
          << QStringLiteral("   Descrição..: ") + o.descricao << QStringLiteral("   Tipo.......: ") + o.tipo
          << QStringLiteral("   Localização: ") + o.localizacao;
    }
    return l;
}

QList<std::pair<int, int>> partesDoLote(int eventos, int maximo)
{
    QList<std::pair<int, int>> partes;
    for (int inicio = 0; inicio < eventos; inicio += maximo)
        partes.append({inicio, qMin(maximo, eventos - inicio)});
    return partes;
}

} // namespace kx::esocial

namespace kx::esocial {

namespace {

template <class Colecao>
QList<OcorrenciaLote> ocorrenciasDe(const Colecao &lidas)
{
    QList<OcorrenciaLote> l;
    for (int i = 0; i < lidas.Count(); ++i) {
        const TOcorrenciasCollectionItem &o = lidas.Items(i);
        l.append({QString::number(o.codigo), o.descricao, QString::number(o.tipo), o.localizacao});
    }
    return l;
}

} // namespace

RespostaEnvioLote respostaDoEnvio(const TRetEnvioLote &retorno)
{
    RespostaEnvioLote r{retorno.status.cdResposta, retorno.status.descResposta,
                        ocorrenciasDe(retorno.status.ocorrencias), retorno.dadosRecepcaoLote.protocoloEnvio, {}, {}};
    const TDadosRecepcaoLote &recepcao = retorno.dadosRecepcaoLote;
    r.recepcao << QStringLiteral("ideEmpregador")
               << QStringLiteral(" - TpInsc: ") + TpInscricaoParaTexto(retorno.ideEmpregador.tpInsc)
               << QStringLiteral(" - NrInsc: ") + retorno.ideEmpregador.nrInsc << QStringLiteral("ideTransmissor")
               << QStringLiteral(" - TpInsc: ") + TpInscricaoParaTexto(retorno.ideTransmissor.tpInsc)
               << QStringLiteral(" - NrInsc: ") + retorno.ideTransmissor.nrInsc << QStringLiteral("dadosRecepcaoLote")
               << QStringLiteral(" - dhRecepcao..............: ")
                      + recepcao.dhRecepcao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
               << QStringLiteral(" - versaoAplicativoRecepcao: ") + recepcao.versaoAplicativoRecepcao
               << QStringLiteral(" - protocoloEnvio..........: ") + recepcao.protocoloEnvio;
    return r;
}

RespostaConsultaLote respostaDaConsulta(const TRetConsultaLote &retorno)
{
    RespostaConsultaLote r{retorno.status.cdResposta, retorno.status.descResposta,
                           ocorrenciasDe(retorno.status.ocorrencias), {}};
    const auto data = [](const QDateTime &d) { return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); };
    r.detalhes << QStringLiteral("ideEmpregador") << QStringLiteral(" - TpInsc: ") + TpInscricaoParaTexto(retorno.ideEmpregador.tpInsc)
               << QStringLiteral(" - NrInsc: ") + retorno.ideEmpregador.nrInsc << QStringLiteral("ideTransmissor")
               << QStringLiteral(" - TpInsc: ") + TpInscricaoParaTexto(retorno.ideTransmissor.tpInsc)
               << QStringLiteral(" - NrInsc: ") + retorno.ideTransmissor.nrInsc << QStringLiteral("dadosRecepcaoLote")
               << QStringLiteral(" - dhRecepcao..............: ") + data(retorno.dadosRecepcaoLote.dhRecepcao)
               << QStringLiteral(" - versaoAplicativoRecepcao: ") + retorno.dadosRecepcaoLote.versaoAplicativoRecepcao
               << QStringLiteral(" - protocoloEnvio..........: ") + retorno.dadosRecepcaoLote.protocoloEnvio;
    for (int i = 0; i < retorno.retornoEventos.Count(); ++i) {
        const TRetEventosCollectionItem &e = retorno.retornoEventos.Items(i);
        r.eventos.append({e.Id, e.recibo.nrRecibo});
        const TProcessamento &p = e.processamento;
        r.detalhes << QStringLiteral("Processamento")
                   << QStringLiteral(" - cdResposta.........: ") + QString::number(p.cdResposta)
                   << QStringLiteral(" - descResposta.......: ") + p.descResposta
                   << QStringLiteral(" - versaoAplicProcLote: ") + p.versaoAppProcessamento
                   << QStringLiteral(" - dhProcessamento....: ") + data(p.dhProcessamento);
        if (p.ocorrencias.Count() > 0)
            r.detalhes << QStringLiteral("Ocorrencias do Processamento") << linhasOcorrencias(ocorrenciasDe(p.ocorrencias));
        r.detalhes << QStringLiteral("Recibo") << QStringLiteral(" - nrRecibo: ") + e.recibo.nrRecibo
                   << QStringLiteral(" - hash....: ") + e.recibo.hash;
    }
    return r;
}

ResultadoEnvio TEnvioLoteeSocial::envia(TServicoLoteeSocial &servico, int grupo, const QStringList &linhas,
                                        const QDateTime &momento, ParteDoLote parte)
{
    ResultadoEnvio r;
    const RespostaEnvioLote envio = servico.envia(grupo, parte);
    r.resposta = envio.xml;
    r.dados << QString() << QStringLiteral("Código Retorno: ") + QString::number(envio.cdResposta)
            << QStringLiteral("Mensagem: ") + envio.descResposta;
    THistoricoLotes lotes(m_dm, m_empresa);
    if (envio.cdResposta != 201 && envio.cdResposta != 202) {
        r.dados << linhasOcorrencias(envio.ocorrencias);
        r.processamento << QStringLiteral(" - Falha no envio do lote") << QStringLiteral(" - Evento não processado");
        lotes.gravaRecusa(m_estado.EventoAtual, m_estado.operacaoTexto(), envio.ocorrencias,
                          m_estado.ChavesSelecionadas, momento);
        for (int i = 0; i < envio.ocorrencias.size(); ++i)
            r.mensagens << QStringLiteral("Falha no envio do Evento!");
        return r;
    }
    r.aceito = true;
    r.protocolo = envio.protocoloEnvio;
    r.dados << envio.recepcao;
    r.processamento << QStringLiteral(" - Lote processado com sucesso") << QStringLiteral(" - Envio concluído!");
    const QString lista = linhas.join(QStringLiteral("\r\n"));
    // Kept before the consultation: an accepted protocol is never lost.
    // The history opens the lot by the name its file was saved under.
    const QString arquivo = envio.arquivo.isEmpty() ? nomeArquivoLote(momento) : envio.arquivo;
    lotes.gravaAceito(m_estado.EventoAtual, m_estado.operacaoTexto(), r.protocolo, arquivo, lista, momento);
    r.ocorrencia = kEmProcessamento;

    RespostaConsultaLote consulta;
    try {
        consulta = servico.consulta(r.protocolo);
    } catch (const std::exception &e) {
        r.mensagens << QString::fromUtf8(e.what());
        return r;
    }
    r.resposta = consulta.xml;
    if (consulta.cdResposta == 101)
        return r;
    if (consulta.cdResposta == 201 || consulta.cdResposta == 202) {
        const TRecibosSocial::Contagem c = TRecibosSocial(m_dm, m_estado, m_empresa).grava(consulta.eventos, linhas);
        m_estado.QtdSucessos = r.sucessos = c.sucessos;
        m_estado.QtdErros = r.erros = c.erros;
        r.ocorrencia = textoResultado(c.sucessos, c.erros);
    } else {
        r.ocorrencia.clear();
    }
    lotes.gravaResultado(r.protocolo, r.ocorrencia, lista);
    return r;
}

ResultadoEnvio TEnvioLoteeSocial::consulta(TServicoLoteeSocial &servico, const QString &protocolo,
                                           const QString &ocorrencia, const QString &dados)
{
    ResultadoEnvio r;
    if (protocolo.trimmed().isEmpty()) {
        r.mensagens << QStringLiteral("Não existe Protocolo para o evento selecionado!");
        return r;
    }
    r.protocolo = protocolo.trimmed();
    r.ocorrencia = ocorrencia;
    const RespostaConsultaLote resposta = servico.consulta(r.protocolo);
    r.resposta = resposta.xml;
    r.dados << QString() << QStringLiteral("Código Retorno: ") + QString::number(resposta.cdResposta)
            << QStringLiteral("Mensagem: ") + resposta.descResposta;
    if (resposta.cdResposta != 201 && resposta.cdResposta != 202) {
        r.dados << linhasOcorrencias(resposta.ocorrencias);
        return r;
    }
    r.aceito = true;
    if (ocorrencia.trimmed() != kEmProcessamento) {
        r.dados << resposta.detalhes;
        return r;
    }
    const QStringList linhas = dados.split(QRegularExpression(QStringLiteral("\\r?\\n")), Qt::SkipEmptyParts);
    const TRecibosSocial::Contagem c = TRecibosSocial(m_dm, m_estado, m_empresa).grava(resposta.eventos, linhas);
    m_estado.QtdSucessos = r.sucessos = c.sucessos;
    m_estado.QtdErros = r.erros = c.erros;
    r.ocorrencia = textoResultado(c.sucessos, c.erros);
    THistoricoLotes(m_dm, m_empresa).gravaResultado(r.protocolo, r.ocorrencia, dados);
    r.dados << resposta.detalhes;
    return r;
}

} // namespace kx::esocial

namespace kx::esocial {

RespostaEnvioLote TServicoDoComponente::envia(int grupo, ParteDoLote parte)
{
    m_componente.SendLot(grupo, parte.inicio, parte.quantidade);
    RespostaEnvioLote r = respostaDoEnvio(*m_componente.WebServices.EnvioLote.RetEnvioLote);
    r.xml = m_componente.WebServices.EnvioLote.ResultXml;
    r.arquivo = m_componente.WebServices.EnvioLote.ArquivoPedido;
    return r;
}

RespostaConsultaLote TServicoDoComponente::consulta(const QString &protocolo)
{
    m_componente.QueryLot(protocolo);
    RespostaConsultaLote r = respostaDaConsulta(*m_componente.WebServices.ConsultaLote.RetConsultaLote);
    r.xml = m_componente.WebServices.ConsultaLote.ResultXml;
    return r;
}

QStringList idsDosEventos(TKdxeSocial &componente)
{
    QStringList ids;
    for (TFamiliaeSocial *familia : componente.Eventos.Familias())
        familia->ForEach([&ids](const TMembroFamilia &, int, TeSocialEvento &e) {
            ids << IdDoEventoNoLote(e.Xml, QStringLiteral("Id="));
        });
    return ids;
}

QStringList linhasDosEventos(const QStringList &linhas, const QStringList &ids)
{
    QStringList l;
    for (const QString &linha : linhas) {
        const QString nome = leLinhaArquivo(linha).nomeArquivo;
        for (const QString &id : ids)
            if (!id.isEmpty() && nome.startsWith(id.mid(2) + QLatin1Char('-'))) {
                l << linha;
                break;
            }
    }
    return l;
}

namespace {

// The events whose run opens the selection dialog (the table events open it
// when their operation is chosen).
bool abreSelecaoNaExecucao(const QString &evento)
{
    static const QStringList eventos = {
        QStringLiteral("S-1200"), QStringLiteral("S-1210"), QStringLiteral("S-2190"), QStringLiteral("S-2200"),
        QStringLiteral("S-2206"), QStringLiteral("S-2205"), QStringLiteral("S-2210"), QStringLiteral("S-2220"),
        QStringLiteral("S-2230"), QStringLiteral("S-2240"), QStringLiteral("S-2299"), QStringLiteral("S-2300"),
        QStringLiteral("S-2306"), QStringLiteral("S-2399"), QStringLiteral("S-3000")};
    return eventos.contains(evento);
}

void mostraErro(const QString &texto)
{
    kx::ui::dialogs().message(kx::ui::MessageKind::Error, texto);
}

// Whatever ends the run, the component keeps no event of it.
struct EsvaziaEventos
{
    TKdxeSocial &componente;
    ~EsvaziaEventos() { componente.Eventos.ClearAll(); }
};

} // namespace

bool TExecucaoeSocial::prepara(const QStringList &eventosEscolhidos)
{
    TEstadoeSocial &estado = m_geracao.estado;
    const QString evento = estado.EventoAtual;
    const QString parada = paradaDoPagamento(evento, estado.DecimoTerceiro);
    if (!parada.isEmpty()) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Information, parada);
        return false;
    }
    if (abreSelecaoNaExecucao(evento)) {
        estado.ChavesSelecionadas.clear();
        estado.Operacao = 0;
        m_tela.selecao(evento);
        const QString pergunta = confirmacaoDoEnvio(evento);
        if (!pergunta.isEmpty() && estado.ChavesSelecionadas != QLatin1String("cancelar")
            && !kx::ui::dialogs().confirm(pergunta))
            return false;
    }
    const VerificacaoSelecao v = verificaSelecao(eventosEscolhidos, estado.ChavesSelecionadas);
    estado.TemErro = v.temErro ? QStringLiteral("S") : QStringLiteral("N");
    for (const QString &m : v.mensagens)
        mostraErro(m);
    if (v.esvaziaChaves)
        estado.ChavesSelecionadas.clear();
    if (v.reabreRubricas)
        m_tela.reabreOperacao();
    return !v.temErro;
}

bool TExecucaoeSocial::gera(const QStringList &eventosEscolhidos)
{
    TEstadoeSocial &estado = m_geracao.estado;
    TKdxeSocial &componente = m_geracao.componente;
    const QStringList &passos = linhasDeProgresso();
    m_tela.processamento(passos.at(0));
    if (estado.EventoAtual == QLatin1String("S-1299"))
        estado.Operacao = 0;
    componente.Eventos.ClearAll();
    for (const QString &evento : ordemDosConstrutores()) {
        if (!eventosEscolhidos.contains(evento))
            continue;
        m_geracao.processamento.clear();
        const bool gerou = executaConstrutor(evento, m_geracao);
        for (const QString &linha : std::as_const(m_geracao.processamento))
            m_tela.processamento(linha);
        if (!gerou) {
            mostraErro(QStringLiteral("O evento %1 ainda não pode ser gerado.").arg(evento));
            return false;
        }
    }
    if (!componente.SSL.TemCertificado() && carregaCertificado) {
        const QString erro = carregaCertificado();
        if (!erro.isEmpty()) {
            mostraErro(erro);
            return false;
        }
    }
    // The transmitter is the holder of the certificate that signs.
    const QString transmissor = componente.SSL.DadosCertificado().cnpj;
    if (!transmissor.trimmed().isEmpty())
        componente.Configuracoes.Geral.IdTransmissor = transmissor;
    m_tela.processamento(passos.at(1));
    componente.Eventos.GenerateSignValidate();
    m_tela.processamento(passos.at(2));
    componente.Eventos.SaveAll();
    m_tela.processamento(passos.at(3));
    return true;
}

bool TExecucaoeSocial::envia()
{
    TEstadoeSocial &estado = m_geracao.estado;
    TKdxeSocial &componente = m_geracao.componente;
    m_tela.processamento(linhasDeProgresso().at(4));
    const int empresa = m_geracao.empresa;
    const ContextoLinhas contexto{estado.Competencia, estado.DecimoTerceiro,
                                  [empresa](const QString &cpf) { return trabalhadorDaLinha(empresa, cpf); }};
    const QStringList linhas = linhasArquivosGerados(componente, estado.EventoAtual, contexto);
    const QStringList ids = idsDosEventos(componente);
    const int grupo = estado.Grupo + 1;
    TEnvioLoteeSocial envio(m_dm, estado, empresa);
    bool aceito = false;
    QList<std::pair<int, int>> partes = partesDoLote(int(ids.size()));
    if (partes.isEmpty())
        partes.append({0, -1}); // the component says there is nothing to send
    for (const auto &[inicio, quantidade] : partes) {
        const QStringList doLote = linhasDosEventos(linhas, ids.mid(inicio, quantidade));
        const QDateTime momento = kx::clock::now();
        m_tela.arquivos(doLote, nomeArquivoLote(momento));
        const ResultadoEnvio r = envio.envia(m_servico, grupo, doLote, momento, {inicio, quantidade});
        m_tela.resposta(r.resposta);
        m_tela.dados(r.dados);
        for (const QString &linha : r.processamento)
            m_tela.processamento(linha);
        for (const QString &m : r.mensagens)
            mostraErro(m);
        aceito = aceito || r.aceito;
    }
    m_tela.fim(aceito);
    if (aceito)
        kx::ui::dialogs().message(kx::ui::MessageKind::Information, QStringLiteral("Geração e envio concluídos!"));
    return aceito;
}

bool TExecucaoeSocial::executa(const QStringList &eventosEscolhidos)
{
    TEstadoeSocial &estado = m_geracao.estado;
    if (!prepara(eventosEscolhidos))
        return false;
    m_tela.inicio();
    estado.QtdSucessos = 0;
    estado.QtdErros = 0;
    EsvaziaEventos esvazia{m_geracao.componente};
    try {
        if (!gera(eventosEscolhidos))
            return false;
        return envia();
    } catch (const Abort &) {
        return false; // the builder has said why
    } catch (const EKdxException &e) {
        mostraErro(e.mensagem());
    } catch (const std::exception &e) {
        mostraErro(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace kx::esocial
