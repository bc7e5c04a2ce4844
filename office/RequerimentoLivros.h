#pragma once

#include <QDate>
#include <QString>

#include <array>

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

namespace kx::office {

// The request to the state treasury to register a company's new fiscal books.
struct RequerimentoLivros
{
    QString data; // "dd/MM/yyyy" as typed; day and year are printed from it
    QString ordem;
    std::array<bool, 6> livros{true, true, true, true, true, true};
    QString paginasCaixa; // the cash book's pages as typed
    // The working company.
    QString razaoSocial, endereco, numero, complemento, bairro, cidade, estado, cpfCnpj, inscricaoEstadual;

    // 88 lines of 96 columns, margin of 11, on a job not yet opened.
    void escreve(kx::print::TextPrintJob &job) const;
};

} // namespace kx::office
