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

// The invoices of the run's period whose value (C100's VL_DOC) differs from
// the sum of the VL_OPR of their C190 lines, one line each as the file
// would write them; empty when every one adds up.
QStringList documentosQueNaoSomam(Execucao &e);

} // namespace kx::fiscal::efd
