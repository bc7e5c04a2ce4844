#include "esocial/component/KdxeSocial.h"

#include <QFile>

namespace kx::esocial {

QString ListaServicoseSocial()
{
    QFile recurso(QStringLiteral(":/esocial/KdxeSocialServicos.ini"));
    return recurso.open(QIODevice::ReadOnly) ? QString::fromLatin1(recurso.readAll()) : QString();
}

TKdxeSocial::TKdxeSocial(QObject *parent)
    : QObject(parent), Eventos(this), WebServices(this)
{
}

void TKdxeSocial::SetStatus(TeSocialStatus status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit OnStatusChange();
}

bool TKdxeSocial::SendLot(int grupo, int inicio, int quantidade)
{
    WebServices.EnvioLote.Clear();
    WebServices.EnvioLote.Lote.Inicio = inicio;
    WebServices.EnvioLote.Lote.Quantidade = quantidade;
    return WebServices.SendLot(quint8(grupo));
}

bool TKdxeSocial::QueryLot(const QString &protocolo)
{
    return WebServices.QueryLot(protocolo);
}

QString TKdxeSocial::NamespaceServico()
{
    return QLatin1Char(' ') + QLatin1String(kRaizNamespaceeSocial)
           + QStringLiteral("/servicos/empregador/lote/eventos/envio/v1_1_0");
}

void TKdxeSocial::GetURL(TServicoeSocial servico, double &versao, QString &url)
{
    // Loaded once: the settings' text, else an existing services file,
    // else the list built into the program.
    if (!m_servicosLidos) {
        const QString params = Configuracoes.WebServices.Params;
        QFile arquivo(Configuracoes.Arquivos.IniServicos());
        if (!params.trimmed().isEmpty())
            m_servicos = params;
        else if (arquivo.exists() && arquivo.open(QIODevice::ReadOnly))
            m_servicos = QString::fromUtf8(arquivo.readAll());
        else
            m_servicos = ListaServicoseSocial();
        m_servicosLidos = true;
    }
    const QString secao = Configuracoes.WebServices.Ambiente == taHomologacao ? QStringLiteral("eSocial_H")
                                                                               : QStringLiteral("eSocial_P");
    const QString chave = ServicoeSocialParaTexto(servico);
    url.clear();
    for (const auto &[nome, valor] : EntradasDaSecao(m_servicos, secao)) {
        if (nome.compare(chave, Qt::CaseInsensitive) == 0) {
            url = valor;
            break;
        }
    }
    versao = VersaoeSocialParaNumero(Configuracoes.Geral.VersaoDF);
}

} // namespace kx::esocial
