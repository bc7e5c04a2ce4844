#pragma once

#include "payroll/documents/DocumentRun.h"

#include <QString>

#include <functional>

namespace kx::payroll::documentos {

// The lines the framed contracts share: the parties, the salary, the place
// and date and the signatures.
namespace linhasContrato {

// ", CNPJ ", ", CEI " or ", CPF " by the length of the formatted number;
// empty for any other length.
QString rotuloDocumento(const QString &cpfCnpj);
// "| Empresa: " with the company's document; empty when its length names no
// kind (the line then stays unprinted, frame and all).
QString empresa(const Ficha &empresa);
// The company's address: street, number, complement, district, city, state.
QString enderecoEmpresa(const Ficha &empresa);
QString empregado(const Ficha &empregado);
QString residencia(const Ficha &empregado);
// "| R$" and the salary (0,00 without one), per month or per hour, then `fim`.
QString salario(const Ficha &empregado, QChar fim);
// From box column 33.
LinhaMoldura localData(int linha, const Ficha &empresa, const QDate &data);
LinhaMoldura assinaturas(int linha);
LinhaMoldura nomes(int linha, const Ficha &empresa, const Ficha &empregado);

} // namespace linhasContrato

// The individual contract of a rural worker for the coffee harvest: one page
// per copy, each employee in a print job of his own.
class ContratoSafra : public DocumentoTexto
{
public:
    static constexpr Moldura moldura{4, 90};

    int vias = 2;
    QString moradia, alimentacao; // percentages of the minimum wage, as typed
    // Shown for an employee without a salary.
    std::function<void(const QString &aviso)> aviso;

    Quadro pagina(const Ficha &empregado, const Ficha &empresa) const;
    bool jobPorEmpregado() const override { return true; }
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;
};

} // namespace kx::payroll::documentos
