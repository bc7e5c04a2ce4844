#pragma once

#include "payroll/documents/DocumentRun.h"

#include <QDate>

namespace kx::payroll::documentos {

// The work card's delivery receipt and, below it, the proof of its return:
// one page per copy, lines 4 to 60.
class ReciboCtps : public DocumentoTexto
{
public:
    static constexpr Moldura moldura{4, 88};

    int vias = 2;
    QDate emissao;

    void preparaPagina(kx::print::TextPrintJob &job) const override;
    Quadro quadro(const Ficha &empregado, const Ficha &empresa) const; // page lines
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;
};

} // namespace kx::payroll::documentos
