#pragma once

#include "payroll/documents/DocumentRun.h"

#include <QDate>
#include <QHash>

namespace kx::payroll::documentos {

// The family-allowance record, or the employee's term of responsibility, of
// the children the allowance is paid for: nine slots a page, a further page
// for the tenth child on.
class FichaSalarioFamilia : public DocumentoTexto
{
public:
    static constexpr int vagas = 9;

    bool termo = false;  // the term instead of the record
    int vias = 1;
    QDate referencia;    // first day of the competence month
    QDate emissao;
    // P_DEPENDENTE rows by MAT, in the order they are printed.
    QHash<QString, QList<Ficha>> dependentes;

    Moldura moldura() const { return termo ? Moldura{7, 88} : Moldura{8, 129}; }
    void preparaPagina(kx::print::TextPrintJob &job) const override;
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;
    bool jobPorEmpregado() const override { return true; }

    // The children under 14 on the reference day.
    QList<Ficha> filhos(const Ficha &empregado) const;
    // One page of the document with up to nine children, the first of them
    // numbered `primeiro`; line 0 is line 3.
    Quadro pagina(const Ficha &empregado, const Ficha &empresa, const QList<Ficha> &nove, int primeiro = 1) const;

private:
    Quadro ficha(const Ficha &empregado, const Ficha &empresa, const QList<Ficha> &nove, int primeiro) const;
    Quadro termoDeResponsabilidade(const Ficha &empregado, const Ficha &empresa, const QList<Ficha> &nove) const;
    QString localEData(const Ficha &empresa) const;
};

} // namespace kx::payroll::documentos
