#pragma once

#include "fiscal/EfdArquivo.h"

// Block D of the EFD ICMS/IPI file: the transport documents the company
// took (entries) and issued (exits), each with its analytical lines. Adds
// their ICMS to the run's credit and debit totals.
namespace kx::fiscal::efd {

class BlocoD : public Bloco
{
public:
    QChar letra() const override { return QLatin1Char('D'); }
    QStringList registros() const override;
    void escreve(Execucao &e) override;
};

} // namespace kx::fiscal::efd
