#pragma once

#include "payroll/documents/DocumentRun.h"

#include <QDate>
#include <QString>

namespace kx::payroll::documentos {

// The warning and suspension letter: one letter per employee on lines 2 to 74
// of a page, the penalty ticked by hand.
class CartaAdvertencia : public DocumentoTexto
{
public:
    static constexpr Moldura moldura{2, 93};

    QString ocorrencia1, ocorrencia2, ocorrencia3; // printed as typed
    QDate emissao;

    Quadro quadro(const Ficha &empregado, const Ficha &empresa) const;
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;
};

} // namespace kx::payroll::documentos
