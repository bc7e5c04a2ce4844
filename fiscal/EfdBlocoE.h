#pragma once

#include "fiscal/EfdArquivo.h"

// Block E of the EFD ICMS/IPI file: the period's ICMS assessment from the
// debits and credits the document blocks summed and the balance carried in,
// the ICMS to pay, and for an industrial company the IPI assessment of the
// period's items.
namespace kx::fiscal::efd {

// A tax's assessment in cents: the ICMS of E110 and E116, the IPI of E520
// and of the IPI register alike.
struct ApuracaoEfd
{
    double debitos = 0, creditos = 0, saldoAnterior = 0;
    double apurado = 0;     // to pay: debits above credits and balance
    double transportar = 0; // credit carried to the next period
};

ApuracaoEfd apuraSaldo(double debitos, double creditos, double saldoAnterior);

class BlocoE : public Bloco
{
public:
    QChar letra() const override { return QLatin1Char('E'); }
    QStringList registros() const override;
    void escreve(Execucao &e) override;
};

} // namespace kx::fiscal::efd
