#pragma once

#include "fiscal/EfdArquivo.h"

// Block H of the EFD ICMS/IPI file: the inventory at the end of the year
// the form names, item by item, or the empty inventory of the months that
// do not carry it.
namespace kx::fiscal::efd {

// The inventory date of a file without inventory: the last day of the month
// that holds the end date minus 75 days.
QDate dataInventarioVazio(const QDate &fim);

class BlocoH : public Bloco
{
public:
    QChar letra() const override { return QLatin1Char('H'); }
    QStringList registros() const override;
    void escreve(Execucao &e) override;
};

} // namespace kx::fiscal::efd
