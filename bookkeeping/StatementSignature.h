#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kx::print {
class TextPrintJob;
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

// Prints from the line after `line` and returns the line that follows the
// last one printed. Signature blocks that would pass line 64 start a new page.
int printSignature(kx::print::TextPrintJob &job, int line, const SignatureInput &in);

// The place-and-date line without the margin.
QString placeAndDate(const SignatureInput &in);

} // namespace kx::bookkeeping
