#pragma once

#include "payroll/documents/DocumentRun.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace kx::payroll::documentos {

// The experience contract and the temporary contract as framed text: the
// clauses, the working hours of the employee, the added clauses, the
// responsible adult of a minor and the extension term of a second period.
// Every copy starts on a page of its own.
class ContratoExperiencia : public DocumentoTexto
{
public:
    static constexpr Moldura moldura{4, 90};

    bool temporario = false; // the temporary contract instead of the experience one
    int vias = 2;
    bool clausulaOitava = false;
    std::array<QStringList, 3> outras; // the added clauses, line by line
    // The working-hours clause of each employee.
    std::function<QStringList(const Ficha &empregado)> horario;
    // The name of a minor's responsible adult; empty: none.
    std::function<QString(const Ficha &empregado)> responsavel;
    // Shown for an employee without a salary.
    std::function<void(const QString &aviso)> aviso;

    static QString avisoSemSalario(const Ficha &empregado);
    // Under 18 on the competence month's first day, by the calendar; an
    // employee without a birth date counts as an adult.
    static bool menorDeIdade(const Ficha &empregado, const QDate &competencia);

    // One copy's pages, each from its line 2 on.
    QList<Quadro> paginas(const Ficha &empregado, const Ficha &empresa, const QString &responsavelNome) const;
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;
};

} // namespace kx::payroll::documentos
