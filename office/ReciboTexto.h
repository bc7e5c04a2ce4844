#pragma once

#include "payroll/documents/FramedPage.h"

#include <QString>

#include <array>
#include <optional>

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

namespace kx::office {

// What the text receipt prints, as the form's fields hold it.
struct ReciboImpresso
{
    QString titulo, numero, cp;
    QString nomeEmitente, inscEmitente, enderecoEmitente;
    QString nomeFavorecido, inscFavorecido, enderecoFavorecido;
    QString pisNit, dependentes;
    struct Linha
    {
        QString descricao;
        double valor = 0;
    };
    std::array<Linha, 5> rendimentos{}, descontos{};
    double totalRendimentos = 0, totalDescontos = 0, liquido = 0;
    QString extenso, referente;
    QString cidade, estado; // of the place line
    bool autorizacao = false;
};

// The framed receipt of the dot-matrix printers: 85 columns after a margin
// of 9, 30 lines a copy, two copies to a 66-line sheet with a cut line
// after the first; in Epson text mode pages of 33 lines, one copy each.
class ReciboTexto
{
public:
    static constexpr kx::payroll::documentos::Moldura moldura{9, 85};

    // The lines of one copy from its first (line 0); the authorisation to
    // another person replaces the declaration.
    static kx::payroll::documentos::Quadro quadro(const ReciboImpresso &r, bool autorizacao);

    // The page set-up (96 columns, 12 per inch, 6 lines per inch, accents
    // folded; 33 or 66 lines by the job's mode), then the copies.
    static void escreve(kx::print::TextPrintJob &job, const ReciboImpresso &r, int vias);
};

// The money of the receipt: thousands dots, decimal comma, right-aligned in 15.
QString valorRecibo(double valor);

} // namespace kx::office
