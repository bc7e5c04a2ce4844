#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kx::bookkeeping {
struct Ledger;
}

namespace kx::print {
class TextPageLayout;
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
    bool signs = true; // ASSINA = "S"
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
    QList<Signer> partners;   // the company's partners in their order, signing or not
    Accountant accountant;
    // A new page after a partner whose lines end past line 64; without it
    // the block turns the page only where a line would fall off it.
    bool breakPastLine64 = true;
};

// The block, from the line after `line`; `line` is left after the block.
// Past line 64 after a partner the block goes on at line 6 of a new page
// that `newPage` starts (no header). A partner's lines that would run off
// the page's last line go to the new page together.
void printSignatureBlock(kx::print::TextPrintJob &job, int &line, const SignatureInput &in,
                         const std::function<void()> &newPage);
// The same on a report's page layout: its own new page (header included).
void printSignature(kx::print::TextPageLayout &layout, const SignatureInput &in);

// The place-and-date line without the margin, 99 characters.
QString placeAndDate(const SignatureInput &in);

// The company's city and state, its partners in their order and the office's
// accountant (the parameters row), as the signature blocks print them.
SignatureInput statementSigners(const Ledger &ledger);

} // namespace kx::bookkeeping
