#include "esocial/generation/ExecucaoeSocial.h"

#include "esocial/generation/ArquivosGerados.h"
#include "esocial/returns/RetornoLote.h"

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

QList<OcorrenciaLote> ocorrenciasDe(const TOcorrenciasCollection &lidas)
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
    return {retorno.status.cdResposta, retorno.status.descResposta, ocorrenciasDe(retorno.status.ocorrencias),
            retorno.dadosRecepcaoLote.protocoloEnvio};
}

RespostaConsultaLote respostaDaConsulta(const TRetConsultaLote &retorno)
{
    RespostaConsultaLote r{retorno.status.cdResposta, retorno.status.descResposta,
                           ocorrenciasDe(retorno.status.ocorrencias), {}};
    for (int i = 0; i < retorno.retornoEventos.Count(); ++i) {
        const TRetEventosCollectionItem &e = retorno.retornoEventos.Items(i);
        r.eventos.append({e.Id, e.recibo.nrRecibo});
    }
    return r;
}

ResultadoEnvio TEnvioLoteeSocial::envia(TServicoLoteeSocial &servico, int grupo, const QStringList &linhas,
                                        const QDateTime &momento)
{
    ResultadoEnvio r;
    const RespostaEnvioLote envio = servico.envia(grupo);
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
    r.processamento << QStringLiteral(" - Lote processado com sucesso") << QStringLiteral(" - Envio concluído!");
    const QString lista = linhas.join(QStringLiteral("\r\n"));
    // Kept before the consultation: an accepted protocol is never lost.
    lotes.gravaAceito(m_estado.EventoAtual, m_estado.operacaoTexto(), r.protocolo, nomeArquivoLote(momento), lista,
                      momento);
    r.ocorrencia = kEmProcessamento;

    RespostaConsultaLote consulta;
    try {
        consulta = servico.consulta(r.protocolo);
    } catch (const std::exception &e) {
        r.mensagens << QString::fromUtf8(e.what());
        return r;
    }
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
    r.dados << QString() << QStringLiteral("Código Retorno: ") + QString::number(resposta.cdResposta)
            << QStringLiteral("Mensagem: ") + resposta.descResposta;
    if (resposta.cdResposta != 201 && resposta.cdResposta != 202) {
        r.dados << linhasOcorrencias(resposta.ocorrencias);
        return r;
    }
    r.aceito = true;
    if (ocorrencia.trimmed() != kEmProcessamento)
        return r;
    const QStringList linhas = dados.split(QRegularExpression(QStringLiteral("\\r?\\n")), Qt::SkipEmptyParts);
    const TRecibosSocial::Contagem c = TRecibosSocial(m_dm, m_estado, m_empresa).grava(resposta.eventos, linhas);
    m_estado.QtdSucessos = r.sucessos = c.sucessos;
    m_estado.QtdErros = r.erros = c.erros;
    r.ocorrencia = textoResultado(c.sucessos, c.erros);
    THistoricoLotes(m_dm, m_empresa).gravaResultado(r.protocolo, r.ocorrencia, dados);
    return r;
}

} // namespace kx::esocial
