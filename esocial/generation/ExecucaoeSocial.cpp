#include "esocial/generation/ExecucaoeSocial.h"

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
