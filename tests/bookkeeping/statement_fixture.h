#pragma once

#include "bookkeeping/StatementPrint.h"
#include "bookkeeping/StatementSignature.h"

// The company and the signers the statements' tests print with.
inline kx::bookkeeping::StatementCompany bakery()
{
    return {QStringLiteral("PADARIA PÃO QUENTE LTDA"), QStringLiteral("11.222.333/0001-81"), QStringLiteral("123.456.789"),
            QStringLiteral("35200012345"), QStringLiteral(" junta comercial "), QDate(2010, 5, 3),
            QStringLiteral("RUA DAS FLORES "), QStringLiteral("100"), QStringLiteral("SALA 2"), QStringLiteral("CENTRO"),
            QStringLiteral("São Paulo"), QStringLiteral("SP"), QStringLiteral("01000-000")};
}

// One signing partner beside the accountant, in São Paulo.
inline kx::bookkeeping::SignatureInput bakerySignature()
{
    kx::bookkeeping::SignatureInput s;
    s.city = QStringLiteral("São Paulo");
    s.state = QStringLiteral("SP");
    s.partners = {{QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("SÓCIO ADMINISTRADOR"),
                   QStringLiteral("123.456.789-09"), QString(), true}};
    s.accountant = {QStringLiteral("PEDRO CONTADOR"), QStringLiteral("CONTADOR"), QStringLiteral("12345"),
                    QStringLiteral("SP"), QStringLiteral("111.222.333-44")};
    return s;
}

// The month names the statements head their pages with.
inline QString monthName(int month)
{
    const char *names[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                           "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    return QString::fromUtf8(names[month - 1]);
}
