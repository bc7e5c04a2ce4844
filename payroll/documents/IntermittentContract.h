#pragma once

#include "payroll/documents/DocumentRun.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace kx::payroll::documentos {

// The contract of intermittent work: the notice for cancelling a call and the
// fine for breaking it as typed, up to three added clauses and the forum
// clause after them. Two pages per copy, more when the added clauses need
// them; each employee in a print job of his own.
class ContratoIntermitente : public DocumentoTexto
{
public:
    static constexpr Moldura moldura{4, 90};

    int vias = 2;
    QString prazoAviso = QStringLiteral("10"), unidadeAviso = QStringLiteral("dias"), multa = QStringLiteral("5");
    std::array<QStringList, 3> outras; // the added clauses, line by line
    // Shown for an employee without a salary.
    std::function<void(const QString &aviso)> aviso;

    // A number in capital words, feminine, without the leading "E ": "10"
    // gives "DEZ", "0" nothing.
    static QString numeroPorExtenso(const QString &numero);

    // One copy's pages, each from its line 1.
    QList<Quadro> paginas(const Ficha &empregado, const Ficha &empresa) const;
    bool jobPorEmpregado() const override { return true; }
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;
};

} // namespace kx::payroll::documentos
