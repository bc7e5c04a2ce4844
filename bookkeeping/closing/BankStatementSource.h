#pragma once

#include "bookkeeping/closing/IntegrationSource.h"

#include <QStringList>

// A bank statement copied into a text file, into the books ("Extrato",
// lot "EXT"): each line of a month of the run that holds a keyword of the
// standard descriptions of lot "NNN" becomes one entry of its own on the
// description's accounts.
namespace kx::integration {

// A standard description of the keyword lot.
struct KeywordDescription
{
    QString code;        // COD_HIST
    QStringList keywords; // EXTRATO1 to EXTRATO4, trimmed; an empty one never matches
    QString debit, credit;
    QString historico;   // trimmed
};

// One line of a statement file, normalised: dots removed, tabs and line
// breaks made blanks, runs of blanks collapsed, trimmed.
class StatementLine
{
public:
    explicit StatementLine(const QString &raw = QString());

    static QString normalise(const QString &raw);

    const QString &text() const { return m_text; }

    // The line's own date is of the month: characters 4-5 and 7-10.
    bool ofMonth(int month, int year) const;
    // A date of the month stands anywhere among the first 49 characters
    // (a heading with the period starts the month as a line of it does).
    bool mentionsMonth(int month, int year) const;

    // The date read at the first "/" with another "/" three characters on;
    // invalid when those characters make no date.
    QDate date() const;
    QString dateText() const;

    // A ";" before the first ",": the fields are separated by ";".
    bool separatorMode() const;

    struct Amount
    {
        bool found = false; // some digits, a comma and two digits
        bool valid = false; // and that piece, back to a blank or ";", is a number
        double value = 0;
        QString text;       // the piece as in the line
    };
    // The first group of digits followed by a comma and two digits, however
    // many the digits; a comma not followed by two digits is text.
    Amount amount() const;

    // The text of the movement: from the first character among the first 49
    // that is no blank, digit, ",", "/", "R$" nor followed by a blank, 50
    // characters, trimmed; in separator mode, its first field after a ";".
    QString piece() const;

    // The first description (in the order given) with a keyword in the
    // upper-case line; -1 for none.
    int match(const QList<KeywordDescription> &descriptions) const;

private:
    int dateSlash() const; // index of the date's first "/", -1 for none

    QString m_text;
};

class BankStatementSource : public IntegrationSource
{
public:
    // The statement file chosen on the tab (full path); none posts nothing.
    explicit BankStatementSource(const QString &file = QString());

    QString refusal(const kx::bookkeeping::Ledger &ledger) override;
    Outcome checkMonth(const IntegrationMonth &month) override;
    void beforeMonth(const QList<IntegrationMonth> &passes) override;
    Outcome writeMonth(const IntegrationMonth &month, IntegrationWriter &writer) override;

    static QList<KeywordDescription> keywordDescriptions(const kx::bookkeeping::Ledger &ledger);
    // The month's lines that were matched but could not be posted.
    static QString leftOutMessage(const QDate &last, const QStringList &lines);
    static QString unreadableMessage(const QString &file);

private:
    int firstLineOf(int month, int year) const;

    QString m_file;
    QList<StatementLine> m_lines;
    int m_handled = 0; // lines gone through in the whole run, for the progress bar
    int m_reader = 0;  // the company whose pass posts the month
};

} // namespace kx::integration
