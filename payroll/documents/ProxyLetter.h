#pragma once

#include "payroll/documents/FramedPage.h"
#include "platform/report/ReportDocument.h"

#include <QString>

namespace kx::payroll::documentos {

// The company's appointment of a proxy for the homologation of one
// employee's termination: an A4 page of labels.
struct CartaPreposto
{
    QString nome, ci, cpf; // the proxy, the CPF as its box shows it
    QString data;          // the letter's date as typed
    QString assina;        // who signs for the company

    // The filled labels.
    QString lNome() const;
    static QString lEndereco(const Ficha &empresa);
    static QString lNomeEmpre(const Ficha &empregado);
    QString lData(const Ficha &empresa) const;

    kx::report::ReportDocument documento(const Ficha &empregado, const Ficha &empresa) const;
};

} // namespace kx::payroll::documentos
