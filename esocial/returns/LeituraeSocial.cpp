#include "esocial/returns/LeituraeSocial.h"

namespace kx::esocial {

QString MensagemDaFalha(const std::exception &erro)
{
    return QString::fromStdString(erro.what());
}

QString MensagemDaFalha()
{
    return QStringLiteral("Erro desconhecido na leitura do retorno.");
}

QString RaizAusente(const QString &raiz)
{
    return QStringLiteral("Elemento raiz %1 não encontrado.").arg(raiz);
}

TVersaoeSocial VersaoDoNamespace(const QString &xml, const QString &caminho)
{
    const qsizetype p = xml.indexOf(caminho);
    QString texto = p >= 0 ? xml.mid(p + caminho.size(), 16) : QString();
    const qsizetype aspas = texto.indexOf(QLatin1Char('"'));
    if (aspas >= 0)
        texto.truncate(aspas);
    return TextoParaVersaoeSocial(texto);
}

} // namespace kx::esocial
