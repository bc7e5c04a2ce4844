#include "data/GravacaoComum.h"

#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

namespace kx::data {

namespace {

// Another desk's write of the same row: a conflict, a lock or its key.
bool daOutraMesa(const DbError &e)
{
    return dynamic_cast<const RecordConflict *>(&e) || e.isLockConflict() || e.isDuplicateKey();
}

template <class Escrita>
bool escreve(Dataset *ds, Escrita escrita)
{
    try {
        escrita();
        return true;
    } catch (const DbError &e) {
        if (!daOutraMesa(e))
            throw;
    }
    ds->cancel();
    ds->refresh();
    return false;
}

void atribui(Dataset *ds, const QVariantMap &valores)
{
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        ds->setValue(it.key(), it.value());
}

} // namespace

bool gravaComoAsOutrasMesas(Dataset *ds, const QVariantMap &valores)
{
    return escreve(ds, [&] {
        ds->edit();
        atribui(ds, valores);
        ds->post();
    });
}

bool incluiComoAsOutrasMesas(Dataset *ds, const QVariantMap &valores)
{
    return escreve(ds, [&] {
        ds->append();
        atribui(ds, valores);
        ds->post();
    });
}

bool apagaComoAsOutrasMesas(Dataset *ds)
{
    return escreve(ds, [&] { ds->remove(); });
}

qint64 gravaLinhasComoAsOutrasMesas(Database *db, Transaction *tr, const QString &tabela, const QString &chave,
                                    const QVariantList &chaves, const QString &atribuicoes, const QString &condicao,
                                    const QVariantMap &valores)
{
    // One text for every statement of the call: the last one is filled with
    // nulls, which match no key.
    constexpr int PorVez = 100;
    const QString onde = condicao.isEmpty() ? QString() : QStringLiteral(" and (%1)").arg(condicao);
    QStringList lista;
    for (int i = 0; i < std::min<qsizetype>(PorVez, chaves.size()); ++i)
        lista << QStringLiteral(":k%1").arg(i);
    if (lista.isEmpty())
        return 0;
    Query q(db, tr);
    q.setSql(QStringLiteral("update %1 set %2 where %3 in (%4)%5")
                 .arg(tabela, atribuicoes, chave, lista.join(QLatin1String(", ")), onde));
    qint64 gravadas = 0;
    for (qsizetype de = 0; de < chaves.size(); de += lista.size()) {
        q.setParams(valores);
        for (int i = 0; i < lista.size(); ++i)
            q.setParam(QStringLiteral("k%1").arg(i), de + i < chaves.size() ? chaves[de + i] : QVariant());
        try {
            q.exec();
            gravadas += q.rowsAffected();
            continue;
        } catch (const DbError &e) {
            if (!e.isLockConflict())
                throw;
        }
        Query uma(db, tr);
        uma.setSql(QStringLiteral("update %1 set %2 where %3 = :k0%4").arg(tabela, atribuicoes, chave, onde));
        for (qsizetype i = de; i < std::min<qsizetype>(de + lista.size(), chaves.size()); ++i) {
            uma.setParams(valores);
            uma.setParam(QStringLiteral("k0"), chaves[i]);
            try {
                uma.exec();
                gravadas += uma.rowsAffected();
            } catch (const DbError &e) {
                if (!e.isLockConflict())
                    throw;
            }
        }
    }
    return gravadas;
}

GravacaoEmLote::GravacaoEmLote(const QString &tabela, const QString &chave)
    : m_tabela(tabela)
    , m_chave(chave)
{
}

void GravacaoEmLote::inclui(const QVariant &chave, const QVariantMap &valores, const QVariantMap &lidos)
{
    Grupo linha;
    QString marca;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        const QVariant era = lidos.value(it.key());
        if (era.isNull() == it.value().isNull() && era.toString() == it.value().toString())
            continue;
        linha.valores.insert(it.key(), it.value());
        linha.lidos.insert(it.key(), era);
        // A null and an empty text are different rows' states.
        for (const QVariant &v : {it.value(), era})
            marca += it.key() + QLatin1Char('\x1f') + (v.isNull() ? QStringLiteral("\x1e") : v.toString()) + QLatin1Char('\x1f');
    }
    if (linha.valores.isEmpty())
        return;
    Grupo &g = m_grupos[marca];
    if (g.chaves.isEmpty()) {
        g.valores = linha.valores;
        g.lidos = linha.lidos;
    }
    g.chaves << chave;
}

qint64 GravacaoEmLote::grava(Database *db, Transaction *tr)
{
    qint64 gravadas = 0;
    for (const Grupo &g : std::as_const(m_grupos)) {
        QStringList sets, onde;
        QVariantMap params;
        int n = 0;
        for (auto it = g.valores.cbegin(); it != g.valores.cend(); ++it, ++n) {
            sets << QStringLiteral("%1 = :v%2").arg(it.key()).arg(n);
            params.insert(QStringLiteral("v%1").arg(n), it.value());
            const QVariant era = g.lidos.value(it.key());
            if (era.isNull()) {
                onde << QStringLiteral("%1 is null").arg(it.key());
            } else {
                onde << QStringLiteral("%1 = :l%2").arg(it.key()).arg(n);
                params.insert(QStringLiteral("l%1").arg(n), era);
            }
        }
        gravadas += gravaLinhasComoAsOutrasMesas(db, tr, m_tabela, m_chave, g.chaves, sets.join(QLatin1String(", ")),
                                                 onde.join(QLatin1String(" and ")), params);
    }
    m_grupos.clear();
    return gravadas;
}

} // namespace kx::data
