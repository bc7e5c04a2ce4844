#pragma once

#include "fiscal/EfdArquivo.h"

// Block C of the EFD ICMS/IPI file: the invoices of the period with their
// items and analytical lines, then the fiscal-printer days. Feeds the ICMS
// debit and credit totals of the run.
namespace kx::fiscal::efd {

class BlocoC : public Bloco
{
public:
    QChar letra() const override { return QLatin1Char('C'); }
    QStringList registros() const override;
    void escreve(Execucao &e) override;
};

} // namespace kx::fiscal::efd
