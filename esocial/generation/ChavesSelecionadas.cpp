#include "esocial/generation/ChavesSelecionadas.h"

namespace kx::esocial {

QStringList chavesDaLista(const QString &lista, int largura)
{
    QStringList chaves;
    for (int i = 0; i < lista.size(); i += largura + 1) {
        const QString chave = lista.mid(i, largura).trimmed();
        if (!chave.isEmpty())
            chaves << chave;
    }
    return chaves;
}

QString tiraChave(QString &pendentes, int largura)
{
    const QString chave = pendentes.left(largura).trimmed();
    pendentes.remove(0, largura + 1);
    return chave;
}

QString condicaoDasChaves(const QString &colunaChave, const QStringList &chaves, QVariantMap &valores)
{
    if (chaves.isEmpty())
        return QStringLiteral("1 = 0");
    QStringList marcadores;
    for (int i = 0; i < chaves.size(); ++i) {
        const QString nome = QStringLiteral("k%1").arg(i);
        marcadores << QLatin1Char(':') + nome;
        valores.insert(nome, chaves[i]);
    }
    return QStringLiteral("%1 in (%2)").arg(colunaChave, marcadores.join(QStringLiteral(", ")));
}

kx::data::ConsultaSql consultaPorChaves(const QString &tabela, const QString &colunaChave, int empresa,
                                        const QStringList &chaves, const QString &ordem)
{
    kx::data::ConsultaSql c;
    c.params.insert(QStringLiteral("emp"), empresa);
    c.sql = QStringLiteral("select * from %1 where cod_emp = :emp and ").arg(tabela)
            + condicaoDasChaves(colunaChave, chaves, c.params) + QStringLiteral(" order by ") + ordem;
    return c;
}

} // namespace kx::esocial
