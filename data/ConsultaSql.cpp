#include "data/ConsultaSql.h"

#include "data/Savepoint.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QThread>

namespace kx::data {

void reabre(Dataset *dataset, const ConsultaSql &consulta)
{
    dataset->close();
    dataset->setSelectSql(consulta.sql);
    dataset->setParams(consulta.params);
    dataset->open();
}

QString ordemEmpresas(const QVariant &ordemEmpresa)
{
    if (ordemEmpresa.isNull())
        return {};
    bool ok = false;
    const int n = ordemEmpresa.toInt(&ok);
    if (!ok)
        return {};
    switch (n) {
    case 0: return QStringLiteral("\nORDER BY cod_emp");
    case 1: return QStringLiteral("\nORDER BY razao_social");
    case 2: return QStringLiteral("\nORDER BY cpf_cnpj");
    case 3: return QStringLiteral("\nORDER BY cidade,bairro");
    default: return {};
    }
}

void insereSeFaltar(Query &insere, Transaction *tr)
{
    constexpr int Tentativas = 10;
    for (int tentativa = 1;; ++tentativa) {
        try {
            insere.exec();
            tr->commitRetaining();
            return;
        } catch (const DbError &e) {
            if (!(e.isDuplicateKey() || e.isLockConflict()) || tentativa == Tentativas)
                throw;
        }
        reportLockMet();
        QThread::msleep(150);
    }
}

} // namespace kx::data
