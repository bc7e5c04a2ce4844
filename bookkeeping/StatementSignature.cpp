#include "bookkeeping/StatementSignature.h"

#include "bookkeeping/Ledger.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::bookkeeping {

namespace {

constexpr int Width = 40;        // each signer's column
constexpr int BreakAfter = 64;   // a block that ends below it continues on a new page
constexpr int ContinueAt = 6;

QString centred(const QString &text)
{
    return Centraliza(text, Width);
}

} // namespace

QString placeAndDate(const SignatureInput &in)
{
    const QString text = QString(15, QLatin1Char(' ')) + in.city.trimmed() + QStringLiteral(" - ") + in.state.trimmed()
                         + QStringLiteral(", ") + in.periodEnd.toString(QStringLiteral("dd")) + QStringLiteral(" de ")
                         + in.finalMonthName.trimmed() + QStringLiteral(" de ")
                         + in.periodEnd.toString(QStringLiteral("yyyy"));
    return text.leftJustified(99, QLatin1Char(' '), true);
}

void printSignatureBlock(kx::print::TextPrintJob &job, int &line, const SignatureInput &in,
                         const std::function<void()> &newPage)
{
    auto breakPage = [&] {
        newPage();
        line = ContinueAt;
    };
    auto put = [&](const QString &text) {
        if (line > job.linesPerPage())
            breakPage();
        job.print(line, 1, in.margin + text);
        ++line;
    };
    ++line;
    put(placeAndDate(in));
    line += 2;
    if (!in.signatures)
        return;
    if (in.information) {
        for (int i = 0; i < 6; ++i)
            if (const QString text = in.informationLines.value(i); !text.isEmpty())
                put(text);
        line += 3;
    }
    const Accountant &a = in.accountant;
    const QString crc = a.qualification.trimmed() + QStringLiteral("  N° CRC: ") + a.crc.trimmed()
                        + QLatin1Char('-') + a.crcState.trimmed();
    const QString gap(2, QLatin1Char(' '));
    bool first = true;
    for (const Signer &s : in.partners) {
        if (s.signs) {
            const bool ci = !s.ci.trimmed().isEmpty();
            if (line + (ci ? 5 : 4) - 1 > job.linesPerPage())
                breakPage();
            const QString rule(Width, QLatin1Char('-'));
            put(first ? rule + gap + rule : rule);
            put(first ? centred(s.name) + gap + centred(a.name) : centred(s.name));
            put(first ? centred(s.position) + gap + centred(crc) : centred(s.position));
            put(first ? centred(QStringLiteral("CPF: ") + s.cpf) + gap + centred(QStringLiteral("CPF: ") + a.cpf)
                      : centred(QStringLiteral("CPF: ") + s.cpf));
            if (ci)
                put(centred(QStringLiteral("CI: ") + s.ci));
            ++line;
            first = false;
        }
        if (in.breakPastLine64 && line > BreakAfter)
            breakPage();
    }
}

void printSignature(kx::print::TextPageLayout &layout, const SignatureInput &in)
{
    int line = layout.line();
    printSignatureBlock(layout.job(), line, in, [&] { layout.newPage(); });
    layout.setLine(line);
}

SignatureInput statementSigners(const Ledger &ledger)
{
    SignatureInput s;
    const QVariantMap company{{QStringLiteral("emp"), ledger.company}};
    auto emp = openQuery(ledger, QStringLiteral("select CIDADE, ESTADO from O_EMPRESA where COD_EMP = :emp"), company);
    if (!emp->eof()) {
        s.city = emp->asString(QStringLiteral("CIDADE"));
        s.state = emp->asString(QStringLiteral("ESTADO"));
    }
    auto socios = openQuery(ledger,
                            QStringLiteral("select NOME_SOCIO, CARGO, CPF, CI, ASSINA from O_SOCIOS "
                                           "where COD_EMP = :emp order by COD_SOCIO"),
                            company);
    for (; !socios->eof(); socios->next())
        s.partners << Signer{socios->asString(QStringLiteral("NOME_SOCIO")), socios->asString(QStringLiteral("CARGO")),
                             socios->asString(QStringLiteral("CPF")), socios->asString(QStringLiteral("CI")),
                             socios->asString(QStringLiteral("ASSINA")) == QLatin1String("S")};
    auto var = openQuery(ledger,
                         QStringLiteral("select first 1 CONTADOR, QUALIFICACAO, NUM_CRC, ESTADO_CRC, "
                                        "CPF_CNPJ_CONTADOR from O_VARIAVEL"),
                         {});
    if (!var->eof())
        s.accountant = {var->asString(QStringLiteral("CONTADOR")), var->asString(QStringLiteral("QUALIFICACAO")),
                        var->asString(QStringLiteral("NUM_CRC")), var->asString(QStringLiteral("ESTADO_CRC")),
                        var->asString(QStringLiteral("CPF_CNPJ_CONTADOR"))};
    return s;
}

} // namespace kx::bookkeeping
