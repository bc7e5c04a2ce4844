#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kx::print {
class TextPageLayout;
}

// The place-and-date line and the signatures that close the statements and
// the representation letter.
namespace kx::bookkeeping {

struct Signer
{
    QString name;
    QString position;
    QString cpf;
    QString ci;
};

struct Accountant
{
    QString name;          // CONTADOR
    QString qualification; // QUALIFICACAO
    QString crc;           // NUM_CRC
    QString crcState;      // ESTADO_CRC
    QString cpf;           // CPF_CNPJ_CONTADOR
};

struct SignatureInput
{
    QString margin;
    QString city;
    QString state;
    QDate periodEnd;
    QString finalMonthName;
    bool signatures = true;   // "Imprime Assinatura na Demonstração e no Balanço ?"
    bool information = false; // "Imprime Informações junto com assinatura ?"
    QStringList informationLines;
    QList<Signer> partners;   // those with ASSINA = "S", in their order
    Accountant accountant;
};

// Prints from the line after the layout's current line and leaves it on the
// line that follows the last one printed. A signature block that would reach
// into the last two lines of the page starts a new page; the place-and-date
// line and the information lines go with the first block.
void printSignature(kx::print::TextPageLayout &layout, const SignatureInput &in);

// The place-and-date line without the margin.
QString placeAndDate(const SignatureInput &in);

} // namespace kx::bookkeeping
