#include "esocial/generation/ArquivosGerados.h"

#include "common/RegistroFixo.h"

namespace kx::esocial {

namespace {

using kx::arquivo::Campo;
using kx::arquivo::Formato;

// The columns after a file name of `nome` characters; the data only when
// there is some.
kx::arquivo::Layout layoutDaLinha(int nome, int dados)
{
    kx::arquivo::Layout l = {
        Campo{1, nome, Formato::Exato, QStringLiteral("arquivo")},
        Campo{nome + 1, 2, Formato::Brancos, {}},
        Campo{nome + 3, kLarguraIdentificador, Formato::Esquerda, QStringLiteral("identificador")},
    };
    if (dados > 0)
        l.push_back(Campo{nome + 3 + kLarguraIdentificador, dados, Formato::Esquerda, QStringLiteral("dados")});
    return l;
}

} // namespace

QString nomeArquivoEvento(const QString &idEvento, const QString &evento, int indice)
{
    const QString digitos = idEvento.startsWith(QLatin1String("ID")) ? idEvento.mid(2) : idEvento;
    return digitos + QLatin1Char('-') + evento + QLatin1Char('-') + QString::number(indice) + QStringLiteral(".xml");
}

QString nomeArquivoLote(const QDateTime &momento)
{
    return momento.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("-env-lot.xml");
}

QString identificadorDaCompetencia(const QString &cp, bool decimoTerceiro)
{
    return decimoTerceiro ? QStringLiteral("13") + cp.mid(2, 5) : cp;
}

QString escreveLinhaArquivo(const LinhaArquivoGerado &linha)
{
    const int nome = int(linha.nomeArquivo.size());
    const int dados = int(linha.dados.size());
    const kx::arquivo::Registro r = kx::arquivo::monta(
        layoutDaLinha(nome, dados),
        {{QStringLiteral("arquivo"), linha.nomeArquivo}, {QStringLiteral("identificador"), linha.identificador},
         {QStringLiteral("dados"), linha.dados}},
        nome + 2 + kLarguraIdentificador + dados);
    return r.texto;
}

LinhaArquivoGerado leLinhaArquivo(const QString &linha)
{
    // The name ends at its extension; a line without one is read at the
    // width of a name with a one-digit index.
    const int fimNome = int(linha.indexOf(QLatin1String(".xml")));
    const int nome = fimNome >= 0 ? fimNome + 4 : 47;
    const int dados = qMax(0, int(linha.size()) - nome - 2 - kLarguraIdentificador);
    const QHash<QString, QString> campos = kx::arquivo::separa(layoutDaLinha(nome, dados), linha);
    return {campos.value(QStringLiteral("arquivo")).trimmed(), campos.value(QStringLiteral("identificador")).trimmed(),
            campos.value(QStringLiteral("dados")).trimmed()};
}

} // namespace kx::esocial
