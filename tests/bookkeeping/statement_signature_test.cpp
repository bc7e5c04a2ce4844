#include "bookkeeping/StatementSignature.h"
#include "platform/print/TextPrintJob.h"

#include <gtest/gtest.h>

using namespace kx::bookkeeping;
using kx::print::TextPrintJob;

namespace {

const QString Margin(10, QLatin1Char(' '));

SignatureInput block()
{
    SignatureInput in;
    in.margin = Margin;
    in.city = QStringLiteral(" São Paulo ");
    in.state = QStringLiteral("SP");
    in.periodEnd = QDate(2024, 12, 31);
    in.finalMonthName = QStringLiteral("Dezembro");
    in.partners = {{QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("SÓCIO ADMINISTRADOR"), QStringLiteral("123.456.789-09"),
                    QStringLiteral("12.345.678"), true},
                   {QStringLiteral("ANTONIO NAO ASSINA"), QStringLiteral("SÓCIO"), QStringLiteral("1"), QString(), false},
                   {QStringLiteral("MARIA SOUZA"), QStringLiteral("SÓCIA"), QStringLiteral("987.654.321-00"), QString(),
                    true}};
    in.accountant = {QStringLiteral("PEDRO CONTADOR"), QStringLiteral("CONTADOR"), QStringLiteral("12345"),
                     QStringLiteral("SP"), QStringLiteral("111.222.333-44")};
    in.informationLines = {QStringLiteral("PRIMEIRA"), QString(), QStringLiteral("TERCEIRA"), QStringLiteral("QUARTA"),
                           QStringLiteral("QUINTA"), QStringLiteral("SEXTA"), QStringLiteral("SETIMA")};
    return in;
}

struct Signed
{
    std::unique_ptr<TextPrintJob> job = std::make_unique<TextPrintJob>();
    int line = 0;
    int pagesStarted = 0;
};

Signed run(const SignatureInput &in, int line)
{
    Signed r;
    r.job->setLinesPerPage(66);
    r.job->setColumns(96);
    r.job->setFoldAccents(false);
    r.job->open();
    r.line = line;
    printSignatureBlock(*r.job, r.line, in, [&r] {
        r.job->newPage();
        ++r.pagesStarted;
    });
    return r;
}

QString centred(const QString &text)
{
    const int left = (40 - int(text.size())) / 2;
    return QString(left, QLatin1Char(' ')) + text + QString(40 - int(text.size()) - left, QLatin1Char(' '));
}

// The line as the page keeps it: without trailing blanks.
QString chomp(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace

TEST(StatementSignature, TwoSignersTheFirstBesideTheAccountant)
{
    const Signed r = run(block(), 20);
    const TextPrintJob &job = *r.job;
    EXPECT_EQ(job.lineText(1, 21),
              Margin + QString(15, QLatin1Char(' ')) + QStringLiteral("São Paulo - SP, 31 de Dezembro de 2024"));
    const QString rule(40, QLatin1Char('-'));
    EXPECT_EQ(job.lineText(1, 24), Margin + rule + QStringLiteral("  ") + rule);
    EXPECT_EQ(job.lineText(1, 25), chomp(Margin + centred(QStringLiteral("JOSÉ DA SILVA")) + QStringLiteral("  ")
                                         + centred(QStringLiteral("PEDRO CONTADOR"))));
    EXPECT_EQ(job.lineText(1, 26), chomp(Margin + centred(QStringLiteral("SÓCIO ADMINISTRADOR")) + QStringLiteral("  ")
                                         + centred(QStringLiteral("CONTADOR  N° CRC: 12345-SP"))));
    EXPECT_EQ(job.lineText(1, 27), chomp(Margin + centred(QStringLiteral("CPF: 123.456.789-09")) + QStringLiteral("  ")
                                         + centred(QStringLiteral("CPF: 111.222.333-44"))));
    EXPECT_EQ(job.lineText(1, 28), chomp(Margin + centred(QStringLiteral("CI: 12.345.678"))));
    EXPECT_TRUE(job.lineText(1, 29).isEmpty());
    // The second signer alone in the left column, without an identity line.
    EXPECT_EQ(job.lineText(1, 30), Margin + rule);
    EXPECT_EQ(job.lineText(1, 31), chomp(Margin + centred(QStringLiteral("MARIA SOUZA"))));
    EXPECT_TRUE(job.lineText(1, 33).contains(QStringLiteral("CPF: 987.654.321-00")));
    EXPECT_TRUE(job.lineText(1, 34).isEmpty());
    EXPECT_EQ(r.line, 35);
    EXPECT_FALSE(job.plainText().contains(QStringLiteral("ANTONIO")));
    EXPECT_FALSE(job.plainText().contains(QStringLiteral("PRIMEIRA")));
}

TEST(StatementSignature, OptionsAndLongNames)
{
    SignatureInput in = block();
    in.signatures = false;
    in.information = true;
    Signed r = run(in, 10);
    EXPECT_EQ(r.line, 14);
    EXPECT_EQ(r.job->plainText().count(QStringLiteral("SP, 31")), 1);
    EXPECT_FALSE(r.job->plainText().contains(QStringLiteral("JOSÉ")));

    // Of the first six information lines the filled ones, then three lines on.
    in.signatures = true;
    r = run(in, 10);
    EXPECT_EQ(r.job->lineText(1, 14), Margin + QStringLiteral("PRIMEIRA"));
    EXPECT_EQ(r.job->lineText(1, 15), Margin + QStringLiteral("TERCEIRA"));
    EXPECT_EQ(r.job->lineText(1, 18), Margin + QStringLiteral("SEXTA"));
    EXPECT_FALSE(r.job->plainText().contains(QStringLiteral("SETIMA")));
    EXPECT_TRUE(r.job->lineText(1, 22).startsWith(Margin + QString(40, QLatin1Char('-'))));

    // A name over 40 characters is cut to 40.
    in = block();
    in.partners[0].name = QString(38, QLatin1Char('N')) + QStringLiteral("XYZ");
    r = run(in, 10);
    EXPECT_EQ(r.job->lineText(1, 15).mid(10, 42), QString(38, QLatin1Char('N')) + QStringLiteral("XY  "));

    // Nobody signs: neither partners nor accountant.
    in = block();
    for (Signer &s : in.partners)
        s.signs = false;
    r = run(in, 10);
    EXPECT_FALSE(r.job->plainText().contains(QStringLiteral("PEDRO")));
    EXPECT_EQ(r.line, 14);
}

// A block that ends past line 64 sends the next partner to line 6 of a new
// page; a partner's lines that would run off the page move as a whole.
TEST(StatementSignature, PastLine64TheNextPartnerStartsAtLine6)
{
    const Signed r = run(block(), 55);
    // Place on 56, first block 59..63 and its blank 64: on line 65 the next
    // partner (who does not sign) breaks the page.
    EXPECT_TRUE(r.job->lineText(1, 59).startsWith(Margin + QString(40, QLatin1Char('-'))));
    EXPECT_EQ(r.pagesStarted, 1);
    EXPECT_EQ(r.job->lineText(2, 6), Margin + QString(40, QLatin1Char('-')));
    EXPECT_TRUE(r.job->lineText(2, 7).contains(QStringLiteral("MARIA SOUZA")));
    EXPECT_EQ(r.line, 11);

    const Signed late = run(block(), 59);
    // Place on 60; the first block would run from 63 to 67: it starts the new page.
    EXPECT_EQ(late.pagesStarted, 1);
    EXPECT_TRUE(late.job->lineText(1, 60).contains(QStringLiteral("São Paulo - SP")));
    for (int line = 61; line <= 66; ++line)
        EXPECT_TRUE(late.job->lineText(1, line).isEmpty()) << line;
    EXPECT_EQ(late.job->lineText(2, 6), Margin + QString(40, QLatin1Char('-')) + QStringLiteral("  ")
                                            + QString(40, QLatin1Char('-')));
    EXPECT_TRUE(late.job->lineText(2, 10).contains(QStringLiteral("CI: 12.345.678")));
}
