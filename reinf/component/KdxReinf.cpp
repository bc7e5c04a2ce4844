#include "reinf/component/KdxReinf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cmath>

namespace kx::reinf {

namespace {

int centesimos(double versao) { return int(std::lround(versao * 100.0)); }

} // namespace

// The services table ships inside the program; the paths are fixed, the
// hosts are the office's settings.
QString TabelaServicosReinf()
{
    QFile recurso(QStringLiteral(":/reinf/KdxReinfServicos.ini"));
    return recurso.open(QIODevice::ReadOnly) ? QString::fromLatin1(recurso.readAll()) : QString();
}

void TKdxReinf::CarregarEnderecos(const kx::KordexIni &ini)
{
    Enderecos = ini.reinfEnderecos();
    Configuracoes.WebServices.TimeOut = Enderecos.tempoEsperaSegundos * 1000;
}

bool TKdxReinf::SendLot()
{
    Services.EnvioLote.Reset();
    return Services.SendLot();
}

void TKdxReinf::GravarArquivo(const QString &nome, const QString &texto) const
{
    if (nome.trimmed().isEmpty())
        throw EKdxDFeException(QStringLiteral("Nome de arquivo não informado"));
    const QFileInfo info(nome);
    const QString caminho = info.isAbsolute() || nome.contains(QLatin1Char('/'))
        ? nome
        : Configuracoes.Arquivos.PathSalvar() + nome;
    kx::esocial::GravaTextoDFe(caminho, texto);
}

void TKdxReinf::SetStatus(quint8 status)
{
    if (status == m_status)
        return;
    m_status = status;
    if (OnStatusChange)
        OnStatusChange();
}

QString TKdxReinf::SchemaForService(const QString &servico)
{
    bool ok = false;
    const TServicoReinf s = TextoParaServicoReinf(ok, servico);
    return ok ? SchemaReinfParaTexto(ServicoReinfParaSchema(s)) : QString();
}

QString TKdxReinf::VersionToText(double versao)
{
    if (versao <= 0)
        return QString();
    const QString digitos = QString::number(versao, 'f', 2).remove(QLatin1Char('.'));
    return QStringList{digitos.mid(0, 1), digitos.mid(1, 1), digitos.mid(2, 1)}.join(QLatin1Char('_'));
}

double TKdxReinf::TextToVersion(const QString &texto)
{
    if (texto.isEmpty())
        return 0;
    const QString digitos = QString(texto).remove(QLatin1Char('_')).leftJustified(3, QLatin1Char('0'), true);
    bool ok = false;
    const double numero = (digitos.left(1) + QLatin1Char('.') + digitos.mid(1)).toDouble(&ok);
    return ok ? numero : 0;
}

void TKdxReinf::ReadServiceParams(int layout, double &versao, QString &url) const
{
    const bool homologacao = Configuracoes.WebServices.Ambiente == taHomologacao;
    const QString secao = homologacao ? QStringLiteral("Reinf_H") : QStringLiteral("Reinf_P");
    const QString servico = ServicoReinfParaTexto(layout == 0 ? srEnviarLoteEventos : srConsultarLoteEventos);
    const QString prefixo = servico + QLatin1Char('_');
    const int pedida = centesimos(versao);

    // The exact key first, else the highest version not above the one asked.
    int achada = -1;
    QString caminho;
    for (const auto &[chave, valor] : kx::esocial::EntradasDaSecao(TabelaServicosReinf(), secao)) {
        if (!chave.startsWith(prefixo, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const int v = centesimos(chave.mid(prefixo.size()).toDouble(&ok));
        if (ok && v <= pedida && v > achada && !valor.isEmpty()) {
            achada = v;
            caminho = valor;
        }
    }

    url.clear();
    if (achada >= 0) {
        const bool familia2 = achada >= 200;
        const QString host = familia2 ? (homologacao ? Enderecos.homologacao2 : Enderecos.producao2)
                                      : (homologacao ? Enderecos.homologacao1 : Enderecos.producao1);
        // No host configured: no address, so the service stops before sending.
        QString base = host.trimmed();
        while (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        if (!base.isEmpty())
            url = base + caminho;
    }
    versao = VersaoReinfParaNumero(Configuracoes.Geral.VersaoDF);
}

QString TKdxReinf::ReadServiceVersion(int /*layout*/) const
{
    return QString::number(VersaoReinfParaNumero(Configuracoes.Geral.VersaoDF), 'f', 2);
}

} // namespace kx::reinf
