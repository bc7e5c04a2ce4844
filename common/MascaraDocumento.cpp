#include "common/DocumentValidation.h"

// Apart from the checks, which reach the dialog layer: the NFS-e reader's
// fuzzer builds these alone.
QString mascaraCpf(const QString &t)
{
    return t.mid(0, 3) + QLatin1Char('.') + t.mid(3, 3) + QLatin1Char('.') + t.mid(6, 3) + QLatin1Char('-') +
           t.mid(9, 2);
}

QString mascaraCnpj(const QString &t)
{
    return t.mid(0, 2) + QLatin1Char('.') + t.mid(2, 3) + QLatin1Char('.') + t.mid(5, 3) + QLatin1Char('/') +
           t.mid(8, 4) + QLatin1Char('-') + t.mid(12, 2);
}
