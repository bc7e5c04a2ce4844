#pragma once

#include "payroll/documents/FramedPage.h"

#include <QDate>
#include <QString>

#include <array>

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

namespace kx::office {

// One document line of the protocol as the form holds it.
struct DocumentoProtocolo
{
    QString descricao;
    QString referencia; // "MM/yyyy"
    QString valor;      // as typed, decimal comma
    QString vencimento; // "dd/MM/yyyy", empty when not filled
};

struct Protocolo
{
    QString escritorio, telefonesEscritorio;
    QString empresa, telefonesEmpresa;
    QString endereco, numero, complemento, bairro, cidade, estado;
    std::array<DocumentoProtocolo, 12> documentos;
    QString observacao;
};

// The descriptions the twelve lines start with.
const std::array<const char *, 12> &documentosPadrao();

// The delivery protocol of the month's slips: 31 framed lines after a
// margin of 9 (frame in columns 10 to 94), two protocols to an 88-line page.
class ProtocoloEntrega
{
public:
    static constexpr kx::payroll::documentos::Moldura moldura{9, 85};

    // Line 0 is the protocol's first.
    static kx::payroll::documentos::Quadro quadro(const Protocolo &p);
    // The amount column: blank for an empty, zero or negative amount or
    // one that is no number; never cut.
    static QString valorImpresso(const QString &valor);
    // The page set-up (88 lines of 96 columns at 8 lines and 12 characters
    // per inch, accents folded), then the copies.
    static void escreve(kx::print::TextPrintJob &job, const Protocolo &p, int vias);
};

} // namespace kx::office
