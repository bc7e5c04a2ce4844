#include "esocial/generation/VisualizadorXml.h"

#include "common/TextRoutines.h"
#include "platform/xml/ArvoreXml.h"

#include <QDir>

namespace kx::esocial {

bool NoArvoreXml::negrito() const
{
    return texto.contains(QLatin1Char('=')) && !texto.startsWith(QLatin1Char('['))
           && !texto.startsWith(QLatin1String("Signature"));
}

NoArvoreXml DomToTree(const kx::xml::ElementoXml &elemento)
{
    NoArvoreXml no;
    no.texto = elemento.filhos.isEmpty() && !elemento.texto.isEmpty()
                   ? elemento.nome + QStringLiteral(" = ") + elemento.texto
                   : elemento.nome;
    for (const auto &[nome, valor] : elemento.atributos)
        no.filhos.append({QStringLiteral("[") + nome + QStringLiteral(" = \"") + valor + QStringLiteral("\"]"), {}});
    for (const kx::xml::ElementoXml &filho : elemento.filhos)
        no.filhos.append(DomToTree(filho));
    return no;
}

ArvoreDoArquivo arvoreDoXml(const QByteArray &conteudo)
{
    const kx::xml::LeituraXml leitura = kx::xml::leXml(conteudo);
    if (!leitura.lida())
        return {{}, leitura.erro};
    return {DomToTree(leitura.raiz), {}};
}

QString caminhoLote(const QString &pastaPrograma, const QString &hash)
{
    return QDir(pastaPrograma).filePath(QStringLiteral("eSocial/Logs/") + hash.trimmed());
}

QString caminhoEvento(const QString &pastaPrograma, const QString &cpfCnpj, const QDate &dataEvento,
                      const QString &nomeArquivo)
{
    return QDir(pastaPrograma).filePath(QStringLiteral("eSocial/") + SoNumeros(cpfCnpj) + QLatin1Char('/')
                                        + dataEvento.toString(QStringLiteral("yyyyMM")) + QLatin1Char('/')
                                        + nomeArquivo.trimmed());
}

QString mensagemXmlNaoEncontrado(const QString &caminho)
{
    return QStringLiteral("Não foi possível encontrar o XML gerado!\r\n\r\n") + caminho;
}

} // namespace kx::esocial
