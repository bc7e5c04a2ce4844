#pragma once

#include <QMap>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Database;
class Dataset;
class Transaction;

namespace kx::data {

// Writes values to the current row that every desk would write alike (a
// default, a day's stamp, a flag the start-up sets). When another desk has
// changed those columns since they were read, or holds the row at this
// moment, its write stands: the row is read again and false returned, and
// the caller goes on. Any other error is the caller's.
bool gravaComoAsOutrasMesas(Dataset *ds, const QVariantMap &valores);

// The same for a row every desk would add alike: when another desk has added
// it already, or is adding it at this moment, nothing is added here.
bool incluiComoAsOutrasMesas(Dataset *ds, const QVariantMap &valores);

// The same for a row every desk would remove alike: one another desk has
// changed, removed or holds is left to it. The row after the removed one is
// current when true is returned; the same row otherwise.
bool apagaComoAsOutrasMesas(Dataset *ds);

// The same change written to many rows of a table at once, a few statements
// for all of them: the rows whose key is listed and that still meet
// `condicao` (the rule they were chosen by, so that a row another desk has
// brought up to date since is not written again) get `atribuicoes`. Both are
// SQL of the caller's own, naming their values as :parameters of `valores`.
// A row another desk holds at this moment is left to it: the statement that
// meets one is taken back and its rows are then written one by one. Returns
// the rows written.
qint64 gravaLinhasComoAsOutrasMesas(Database *db, Transaction *tr, const QString &tabela, const QString &chave,
                                    const QVariantList &chaves, const QString &atribuicoes,
                                    const QString &condicao = QString(), const QVariantMap &valores = {});

// Rows of one table read together, each with the values it is to get and
// those its columns held when read, written in a few statements: rows alike
// go together. As gravaComoAsOutrasMesas, a row is written only while the
// columns it changes still hold what was read, and a row another desk holds
// is left to it. Column names are the caller's own, never data.
class GravacaoEmLote
{
public:
    GravacaoEmLote(const QString &tabela, const QString &chave);

    // Only the columns whose value differs from what was read are written.
    void inclui(const QVariant &chave, const QVariantMap &valores, const QVariantMap &lidos);
    bool isEmpty() const { return m_grupos.isEmpty(); }
    // Returns the rows written; the lot is empty afterwards.
    qint64 grava(Database *db, Transaction *tr);

private:
    struct Grupo
    {
        QVariantMap valores, lidos;
        QVariantList chaves;
    };
    QString m_tabela, m_chave;
    QMap<QString, Grupo> m_grupos;
};

} // namespace kx::data
