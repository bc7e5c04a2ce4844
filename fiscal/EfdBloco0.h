#pragma once

#include "fiscal/EfdArquivo.h"

// Block 0 of the EFD ICMS/IPI file: the company, its accountant, the
// participants, units, products and natures of operation of the period.
namespace kx::fiscal::efd {

// The municipality code of a state and city (both matched after PreparaSefip,
// in upper case, as parts of the table's names, a whole name first); empty
// when nothing matches or either is blank.
QString codigoMunicipio(const QString &estado, const QString &cidade);
// The same code in seven digits; "0000000" when nothing matches.
QString municipioCompleto(const QString &estado, const QString &cidade);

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
