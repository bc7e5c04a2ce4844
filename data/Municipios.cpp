#include "data/Municipios.h"

#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Query.h"

namespace kx::data {

QString codigoMunicipio(const QString &estado, const QString &cidade)
{
    const QString uf = PreparaSefip(estado.trimmed()).toUpper();
    const QString cid = PreparaSefip(cidade.trimmed()).toUpper();
    if (uf.isEmpty() || cid.isEmpty())
        return QString();
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select COD_MUNIR from T_MUNI\n"
                            "where position(:uf in upper(UF)) > 0 and position(:cidade in upper(CIDADE)) > 0\n"
                            "order by case when upper(CIDADE) = :cidade then 0 else 1 end, CIDADE"));
    q.setParam(QStringLiteral("uf"), uf);
    q.setParam(QStringLiteral("cidade"), cid);
    q.open();
    return q.eof() ? QString() : q.asString(QStringLiteral("COD_MUNIR")).trimmed();
}

QString codigoMunicipioPeloNome(const QString &estado, const QString &cidade)
{
    const QString uf = PreparaSefip(estado.trimmed()).toUpper();
    const QString cid = PreparaSefip(cidade.trimmed()).toUpper();
    if (uf.isEmpty() || cid.isEmpty())
        return QString();
    // The table's names may keep their accents: compared once cleaned.
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select CIDADE, COD_MUNIR from T_MUNI where upper(UF) = :uf order by CIDADE"));
    q.setParam(QStringLiteral("uf"), uf);
    for (q.open(); !q.eof(); q.next())
        if (PreparaSefip(q.asString(QStringLiteral("CIDADE")).trimmed()).toUpper() == cid)
            return q.asString(QStringLiteral("COD_MUNIR")).trimmed();
    return QString();
}

QString municipioCompleto(const QString &estado, const QString &cidade)
{
    const QString cod = codigoMunicipio(estado, cidade);
    return cod.isEmpty() ? QStringLiteral("0000000") : StrZero(cod.trimmed(), 7);
}

} // namespace kx::data
