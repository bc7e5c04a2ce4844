#pragma once

#include "payroll/documents/DocumentRun.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <optional>

namespace kx::payroll::documentos {

// The month's delivery sheet on which the employees sign for their transport
// vouchers or their food basket: a heading on every page, two lines per
// employee and a footer with the count.
class ReciboVales : public DocumentoTexto
{
public:
    static constexpr Moldura moldura{7, 86};
    static constexpr int ultimaEntrada = 83; // an entry starting past it opens a page

    enum Tipo { ValeTransporte, CestaBasica };
    Tipo tipo = ValeTransporte;
    bool semanal = false;
    bool todos = false;             // every salaried employee, not only those with the month's input
    QSet<QString> comLancamento;    // MAT of those with an input of the group in the month
    QDate competencia;              // first day of the month
    QStringList passagens;          // the three fares as typed
    QString dias;                   // printed as typed

    // Salaried employees (category below 700) the sheet lists.
    bool listado(const Ficha &empregado) const;
    // A fare that is not a number: the message for it.
    std::optional<QString> passagemInvalida() const;

    void escreveRodada(kx::print::TextPrintJob &job, const QList<Ficha> &empregados, const Ficha &empresa) override;
    void escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa) override;

    int contados() const { return m_contados; }

private:
    void cabecalho(kx::print::TextPrintJob &job, const Ficha &empresa) const;
    QString celula(const QString &passagem) const;

    int m_linha = 0;
    int m_contados = 0;
};

} // namespace kx::payroll::documentos
