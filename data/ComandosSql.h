#pragma once

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QString>
#include <QVariantMap>

// Statements on the data module's shared transaction, values bound.
namespace kx::data {

inline void executa(TDM &dm, const QString &sql, const QVariantMap &valores = {})
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParams(valores);
    q.exec();
}

// The first column of the first row; null when there is none.
inline QVariant primeiro(TDM &dm, const QString &sql, const QVariantMap &valores = {})
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParams(valores);
    q.open();
    const QVariant v = q.eof() ? QVariant() : q.value(0);
    q.close();
    return v;
}

// The generator's next value (the generator's name is the code's own).
inline int geraChave(TDM &dm, const char *gerador)
{
    return primeiro(dm, QStringLiteral("select gen_id(%1, 1) from RDB$DATABASE").arg(QLatin1String(gerador))).toInt();
}

// The logged user, stamped on the rows written.
inline QVariant usuarioAtual(TDM &dm)
{
    return dm.OS_Usuario->isOpen() ? dm.OS_Usuario->value(QStringLiteral("COD_USUARIO")) : QVariant();
}

} // namespace kx::data
