#pragma once

#include "cash/CashReportData.h"
#include "platform/print/TextPrintJob.h"

#include <gtest/gtest.h>

#include <QMap>

// Lines of the cash prints composed by column, as the layout places them:
// margin 5, date from column 6, history from 12, entries 53, exits 67,
// balance 81 and its letter 95.
namespace cashprint {

inline QString at(QString line, int column, const QString &text)
{
    if (line.size() < column - 1 + text.size())
        line = line.leftJustified(column - 1 + text.size(), QLatin1Char(' '));
    line.replace(column - 1, text.size(), text);
    return line;
}

// An amount as typed here ("1.500,00"), right-aligned in 13 and a blank.
inline QString v(const QString &amount)
{
    return amount.rightJustified(13, QLatin1Char(' ')) + QLatin1Char(' ');
}

inline QString margin(const QString &text)
{
    return QStringLiteral("     ") + text;
}

inline QString rule()
{
    return margin(QString(90, QLatin1Char('-')));
}

// An entry line: date, history slice, entry, exit, balance and letter; an
// empty amount leaves its column blank.
inline QString entry(const QString &date, const QString &history, const QString &in, const QString &out,
                     const QString &balance, const QString &letter)
{
    QString l = margin(date + QLatin1Char(' '));
    l = at(l, 12, history.leftJustified(40, QLatin1Char(' ')) + QLatin1Char(' '));
    if (!in.isEmpty() || !out.isEmpty()) {
        l = at(l, 53, in.isEmpty() ? QString(14, QLatin1Char(' ')) : v(in));
        l = at(l, 67, out.isEmpty() ? QString(14, QLatin1Char(' ')) : v(out));
    }
    l = at(l, 81, v(balance));
    if (!letter.isEmpty())
        l = at(l, 95, letter);
    return l;
}

inline QString withBalance(const QString &text, const QString &balance, const QString &letter)
{
    QString l = at(margin(text), 81, v(balance));
    return letter.isEmpty() ? l : at(l, 95, letter);
}

inline QString totals(const QString &in, const QString &out, const QString &balance, const QString &letter)
{
    QString l = margin(QStringLiteral("TOTAIS DOS LANCAMENTOS E SALDO ATUAL           "));
    l = at(l, 53, v(in));
    l = at(l, 67, v(out));
    l = at(l, 81, v(balance));
    return letter.isEmpty() ? l : at(l, 95, letter);
}

inline QString trimmedRight(QString s)
{
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

// The whole page: the lines given, every other line empty.
inline void expectPage(const kx::print::TextPrintJob &job, int page, const QMap<int, QString> &lines)
{
    for (int line = 1; line <= job.linesPerPage(); ++line)
        EXPECT_EQ(job.lineText(page, line), trimmedRight(lines.value(line))) << "page " << page << " line " << line;
}

inline kx::cash::CashCompany bakery()
{
    kx::cash::CashCompany c;
    c.code = 7;
    c.razaoSocial = QStringLiteral("PADARIA BOM PAO LTDA");
    c.cpfCnpj = QStringLiteral("12.345.678/0001-95");
    c.inscricaoEstadual = QStringLiteral("062.123.456");
    c.endereco = QStringLiteral("RUA DAS FLORES");
    c.numero = QStringLiteral("100");
    c.complemento = QStringLiteral("SALA 2");
    c.bairro = QStringLiteral("CENTRO");
    c.cidade = QStringLiteral("BELO HORIZONTE");
    c.estado = QStringLiteral("MG");
    c.cep = QStringLiteral("30100-000");
    return c;
}

inline kx::cash::CashTitle paidTitle(const QDate &paid, const QString &kind, double amount, const QString &history)
{
    kx::cash::CashTitle t;
    t.paid = paid;
    t.kind = kind;
    t.paidValue = amount;
    t.value = amount;
    t.history = history;
    return t;
}

} // namespace cashprint
