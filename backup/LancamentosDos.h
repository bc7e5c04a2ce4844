#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

class TDM;

// The older DOS system's journal: one single-sided entry a line, up to a
// line ending in "*".
namespace kx::backup::dos {

struct LancamentoDos
{
    QDate data;
    QString conta;      // the credit account when filled, else the debit one; empty: none
    bool credito = false;
    QVariant valor;     // invalid: the line carries no amount
    QString historico;  // empty: null
};

// EConvertError when the date or the amount can't be read.
LancamentoDos leLancamento(const QString &linha);
bool ehFimDosLancamentos(const QString &linha);

// Appends the file's entries to the working company's journal, numbered
// after each year's highest entry in file order, each on its account's chart
// row; a line that fails is shown and passed over; the balances of the
// months touched are rebuilt, and everything commits once at the end.
class LancamentosDos
{
public:
    explicit LancamentosDos(TDM &dm) : m_dm(dm) {}
    // The number of entries stored; -1 when the file can't be read.
    int importa(const QString &arquivo);

private:
    TDM &m_dm;
};

} // namespace kx::backup::dos
