#pragma once

#include "payroll/documents/DocumentRun.h"

#include <QString>

#include <functional>

namespace kx::payroll::documentos {

// The employee's request for the transport voucher, or the statement that he
// does not want it: two copies to a page with the cut line between.
class DeclaracaoValeTransporte : public DocumentoTexto
{
public:
    static constexpr Moldura moldura{7, 81};
    static constexpr int primeiraLinha = 2;
    static constexpr int passo = 46; // the second copy on line 48, the cut line on 45

    int vias = 2;
    bool dispensa = false; // the waiver instead of the request
    QString dataDigitada;  // printed as typed
    // The working company's service taker of that code (empty when none).
    std::function<Ficha(const QString &codigo)> tomador;

    Quadro quadro(const Ficha &empregado, const Ficha &empresa) const; // line 0: the copy's rule
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;
};

} // namespace kx::payroll::documentos
