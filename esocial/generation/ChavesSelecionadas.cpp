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

kx::data::ConsultaSql consultaPorChaves(const QString &tabela, const QString &colunaChave, int empresa,
                                        const QStringList &chaves, const QString &ordem)
{
    kx::data::ConsultaSql c;
    QStringList marcadores;
    for (int i = 0; i < chaves.size(); ++i) {
        const QString nome = QStringLiteral("k%1").arg(i);
        marcadores << QLatin1Char(':') + nome;
        c.params.insert(nome, chaves[i]);
    }
    c.params.insert(QStringLiteral("emp"), empresa);
    c.sql = QStringLiteral("select * from %1 where cod_emp = :emp and ").arg(tabela)
            + (chaves.isEmpty() ? QStringLiteral("1 = 0")
                                : QStringLiteral("%1 in (%2)").arg(colunaChave, marcadores.join(QStringLiteral(", "))))
            + QStringLiteral(" order by ") + ordem;
    return c;
}

} // namespace kx::esocial
