#pragma once

#include "payroll/documents/DocumentRun.h"

namespace kx::payroll::documentos {

// The receipt of uniform and safety equipment: two copies to a page with the
// cut line between, every copy dated with its employee's admission.
class ReciboEquipamento : public DocumentoTexto
{
public:
    static constexpr Moldura moldura{5, 84};
    static constexpr int primeiraLinha = 2;
    static constexpr int passo = 42; // from one copy's first line to the next one's

    int vias = 2;

    Quadro quadro(const Ficha &empregado, const Ficha &empresa) const; // line 0: the copy's rule
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;
};

} // namespace kx::payroll::documentos
