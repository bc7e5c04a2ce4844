#include "payroll/TabelaFaltas.h"

#include "platform/db/Query.h"

namespace kx::payroll {

QList<FaixaFaltas> carregaTabelaFaltas(Database *db, Transaction *tr)
{
    QList<FaixaFaltas> tabela;
    Query q(db, tr);
    q.setSql(QStringLiteral("select * from T_FALTASI order by FAI, FAS"));
    for (q.open(); !q.eof(); q.next()) {
        FaixaFaltas f;
        f.fai = q.asInteger(QStringLiteral("FAI"));
        f.fas = q.asInteger(QStringLiteral("FAS"));
        f.dias = q.asInteger(QStringLiteral("DIAS"));
        for (int k = 0; k < 12; ++k) {
            f.di[k] = q.asDouble(QStringLiteral("DI%1").arg(k + 1));
            f.fp[k] = q.asDouble(QStringLiteral("FP%1").arg(k + 1));
        }
        tabela.append(f);
    }
    return tabela;
}

const FaixaFaltas *faixaDasFaltas(const QList<FaixaFaltas> &tabela, int faltas)
{
    for (const FaixaFaltas &f : tabela)
        if (f.fai <= faltas && faltas <= f.fas)
            return &f;
    return tabela.isEmpty() ? nullptr : &tabela.last();
}

} // namespace kx::payroll
