#pragma once

#include "payroll/documents/FramedPage.h"
#include "platform/report/ReportDocument.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The contract documents printed on A4 for the current employee: the
// internship commitment term, the part-time contract and the experience
// contract. Built from the rows and the form's inputs, without widgets.
namespace kx::payroll::documentos {

struct EntradaContratoA4
{
    Ficha empregado, empresa;
    Ficha instituicao;     // the teaching institution chosen on the form
    QList<Ficha> socios;   // the company's partners
    QStringList horario;   // the working-hours clause as the form shows it
    QStringList linhasSemana; // the week's lines, Monday's run first (linhaHorario1 .. 7)
    bool clausulaOitava = false;
    std::array<QStringList, 3> outras; // the added clauses, line by line
    QDate fimEstagio;
    QString curso, setor, supervisor;
};

// The partner who signs for the company, "NAME(ROLE)": the last one marked to
// sign; empty without one.
QString socioRepresentante(const QList<Ficha> &socios);

// Three pages; the end date must be there.
kx::report::ReportDocument termoEstagio(const EntradaContratoA4 &e);
kx::report::ReportDocument contratoTempoParcial(const EntradaContratoA4 &e);
kx::report::ReportDocument contratoExperienciaA4(const EntradaContratoA4 &e);

} // namespace kx::payroll::documentos
