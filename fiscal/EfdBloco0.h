#pragma once

#include "data/Municipios.h"
#include "fiscal/EfdArquivo.h"

// Block 0 of the EFD ICMS/IPI file: the company, its accountant, the
// participants, units, products and natures of operation of the period.
namespace kx::fiscal::efd {

using kx::data::codigoMunicipio;
using kx::data::municipioCompleto;

// The description of a unit in record 0190.
QString descricaoUnidade(const QString &unidade);

class Bloco0 : public Bloco
{
public:
    QChar letra() const override { return QLatin1Char('0'); }
    QStringList registros() const override;
    void escreve(Execucao &e) override;

private:
    void r0000(Execucao &e);
    void r0005(Execucao &e);
    void r0100(Execucao &e);
    void r0150(Execucao &e);
    void r0190(Execucao &e);
    void r0200(Execucao &e);
    void r0400(Execucao &e);
};

} // namespace kx::fiscal::efd
