#pragma once

#include "bookkeeping/Ledger.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

// What the fiscal sources of the integration (entry and exit invoices,
// service invoices) read: their lot's standard descriptions with the CFOPs of
// each, and a month's documents of one company with their breakdown lines
// and instalments, each table read once for the whole month.
namespace kx::integration {

struct FiscalDescription
{
    QString code;       // COD_HIST
    QString text;       // HISTORICO, trimmed
    QString debit;      // CONTAD, trimmed
    QString credit;     // CONTAC, trimmed
    QString instalment; // CONTAR, trimmed: the control account of suppliers or customers
    QString description; // DESCRICAO, trimmed
    QSet<QString> cfops; // C_HISTORICO_CFOP of the description, trimmed
};

struct FiscalDescriptions
{
    QList<FiscalDescription> list; // in COD_HIST order
    QSet<QString> cfops;           // the lot's CFOP map: every CFOP tied to a description code
};

// The working company's descriptions of the lot.
FiscalDescriptions fiscalDescriptions(const kx::bookkeeping::Ledger &ledger, const QString &lote);

struct BreakdownLine
{
    bool hasSituation = false; // ST not null
    QString situation;         // ST, trimmed
    QString cfop;              // CF, trimmed ("1.102")
    double amount = 0;         // VAP

    // The first four characters of ST upper-cased: "CANC" and "DESC" mark
    // a cancelled invoice and a discount line.
    QString kind() const { return situation.left(4).toUpper(); }
};

struct Instalment
{
    QString number; // DUP, trimmed
    QDate due;      // DATAV; invalid when not filled
    double value = 0;
};

struct FiscalDocument
{
    int id = 0;
    QDate date;
    QString number;     // NNF, trimmed
    QString lastNumber; // NNFF, trimmed, for the tables that have it
    QVariant partner;   // supplier or customer code; null when not filled
    QString costCentre; // COD_CCUSTO, trimmed
    QHash<QString, double> amounts; // the tables' `amounts`, a null one as 0
    QList<BreakdownLine> lines;
    QList<Instalment> instalments;
};

// Where a source's documents are. Table and column names are the program's
// own constants.
struct DocumentTables
{
    QString header;       // F_ENTRADA
    QString key;          // ID_ENTRADA
    QString date;         // DATAE
    QString partner;      // COD_FOR
    QString lastNumber;   // NNFF; empty when the table has none
    QString value;        // VALORC: only documents of a positive value are read; empty reads all
    QString lines;        // F_ENTRADA_SITR
    bool positiveLines = true; // only lines of a positive amount
    QString lineOrder;    // an extra ordering column of the lines, before their ID
    QString instalments;  // F_ENTRADA_DUPL
    QString number = QStringLiteral("NNF");
    QString order = QStringLiteral("ENF, SNF, NNF"); // after the date
    QString condition;    // a further condition on the documents; empty for none
    QStringList amounts;  // further value columns the source reads
};

extern const DocumentTables EntryInvoices;
extern const DocumentTables ExitInvoices;
extern const DocumentTables ServiceInvoices;

// The documents of the company dated in first..last, in date and then the
// tables' order.
QList<FiscalDocument> fiscalDocuments(const kx::bookkeeping::Ledger &ledger, const DocumentTables &tables,
                                      int company, const QDate &first, const QDate &last);

// The guidance shown when a breakdown line's CFOP is tied to no description
// of the lot.
QString cfopMissingMessage(const QString &cfop, const QDate &date, const QString &number, const QString &lote);

// "Não Existe Conta: " ... for an instalment account the chart lacks; the
// sales and services put no blank before "no".
QString accountMissingMessage(const QString &code, bool blankBeforeNo = true);

// An error that leaves a document out, with the document named.
QString notImportedMessage(const QString &error, const QString &number, const QDate &date);

// Whether every breakdown line's CFOP is tied to a description of the lot;
// each line that is not shows its guidance. False stops the run.
bool cfopsMapped(const FiscalDescriptions &descriptions, const FiscalDocument &document, const QString &lote);

// Whether the working company keeps cost centres.
bool keepsCostCentres(const kx::bookkeeping::Ledger &ledger);

// HIST_NF of the parameters row, trimmed: the word before an invoice number.
QString invoiceWord(const kx::bookkeeping::Ledger &ledger);

} // namespace kx::integration
