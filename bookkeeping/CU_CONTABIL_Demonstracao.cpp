#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/BalanceSheet.h"
#include "bookkeeping/ClosingSheet.h"
#include "bookkeeping/IncomeStatement.h"
#include "bookkeeping/RepresentationLetter.h"
#include "bookkeeping/TrialBalanceBook.h"
#include "platform/print/TextReportOutput.h"
#include "bookkeeping/YearEndClosing.h"
#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/DialogService.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>

using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

QString parameter(const char *column)
{
    Dataset *var = DM->OS_Variavel;
    if (!var->isOpen())
        var->open();
    return var->isEmpty() ? QString() : var->field(QString::fromLatin1(column))->asString();
}

int positiveCounter(const QVariant &v)
{
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

SignatureInput TCF_CONTABIL::signatureInput()
{
    SignatureInput s = statementSigners(ledger());
    s.signatures = CheckBox3->isChecked();
    s.information = CheckBox7->isChecked();
    s.informationLines = MemoINF->toPlainText().split(QLatin1Char('\n'));
    return s;
}

bool TCF_CONTABIL::statementOptions(QLineEdit *page, QLineEdit *copies, StatementOptions &options)
{
    bool ok = false;
    options.firstPage = page->text().trimmed().toInt(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error, notAnInteger(page->text()));
        return false;
    }
    options.copies = copies->text().trimmed().toInt(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error, notAnInteger(copies->text()));
        return false;
    }
    options.firstMonth = edtMesi->text().trimmed().toInt();
    options.finalMonth = edtmesf->text().trimmed().toInt();
    if (options.firstMonth < 1 || options.firstMonth > 12 || options.finalMonth < 1 || options.finalMonth > 12) {
        dialogs().message(MessageKind::Error, QStringLiteral("Informe o mês inicial e o mês final (01 a 12)."));
        return false;
    }
    // Backwards, the balances read are none and the statement would print zeros.
    if (const QString problem = monthsProblem(options.firstMonth, options.finalMonth); !problem.isEmpty()) {
        dialogs().message(MessageKind::Error, problem);
        return false;
    }
    return true;
}

void TCF_CONTABIL::statementWarnings()
{
    if (sSocioAssina != QLatin1String("S"))
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Falta preencher o sócio que assina no cadastro de empresas"));
    for (const char *column : {"CONTADOR", "QUALIFICACAO", "NUM_CRC", "ESTADO_CRC"})
        if (parameter(column).trimmed().isEmpty()) {
            dialogs().message(MessageKind::Information,
                              QStringLiteral("Falta preencher os dados do contador que assina no parâmetros do sistema"));
            break;
        }
}

void TCF_CONTABIL::fillStatement(StatementPrint &p, const StatementOptions &options)
{
    const int year = ledger().year;
    const QDate deati = company(QStringLiteral("DEATI")).toDate();
    p.firstPage = options.firstPage;
    p.year = year;
    p.firstMonth = options.firstMonth;
    p.finalMonth = options.finalMonth;
    p.periodEnd = deati.isValid() ? deati : closingDate(year, options.finalMonth);
    p.firstMonthName = MostraMes(QDate(year, options.firstMonth, 15));
    p.finalMonthName = MostraMes(QDate(year, options.finalMonth, 15));
    p.digitalFile = cb_arqdig->isChecked();
    p.address = CheckBox2->isChecked();
    p.company = {company(QStringLiteral("RAZAO_SOCIAL")).toString(),
                 company(QStringLiteral("CPF_CNPJ")).toString(),
                 company(QStringLiteral("INSCRICAO_ESTADUAL")).toString(),
                 company(QStringLiteral("RJUNTA")).toString(),
                 company(QStringLiteral("LOCALREG")).toString(),
                 company(QStringLiteral("DTJUNTA")).toDate(),
                 company(QStringLiteral("ENDERECO")).toString(),
                 company(QStringLiteral("NUMERO")).toString(),
                 company(QStringLiteral("COMPLEMENTO")).toString(),
                 company(QStringLiteral("BAIRRO")).toString(),
                 company(QStringLiteral("CIDADE")).toString(),
                 company(QStringLiteral("ESTADO")).toString(),
                 company(QStringLiteral("CEP")).toString()};
}

std::function<void(kx::print::TextPrintJob &)> TCF_CONTABIL::digitalBookCopy(const QString &file) const
{
    return [this, file](kx::print::TextPrintJob &job) {
        if (!cb_arqdig->isChecked())
            return;
        QDir().mkpath(dir_pdf->text());
        job.savePdf(QDir(dir_pdf->text()).filePath(file));
    };
}

QString TCF_CONTABIL::chosenClosingLot() const
{
    return QFF->isOpen() && !QFF->isEmpty() ? QFF->field(QStringLiteral("LOTE"))->asString() : QString();
}

void TCF_CONTABIL::btnConfDRClick()
{
    printIncomeStatement(false);
}

void TCF_CONTABIL::btnCompClick()
{
    printIncomeStatement(true);
}

void TCF_CONTABIL::printIncomeStatement(bool comparative)
{
    StatementOptions options;
    if (!statementOptions(edtNPP, edtQvias, options))
        return;
    const Ledger books = ledger();
    dir_pdf->setText(digitalBookFolder(sPastaPrograma, books.company, books.year));
    Label_dem->setEnabled(true);
    statementWarnings();

    const QString lot = chosenClosingLot();
    IncomeStatementInput in;
    in.copies = options.copies;
    in.signatureEveryPage = CheckBox6->isChecked();
    in.revenueDigit = sGrupoReceita.isEmpty() ? QStringLiteral("3") : sGrupoReceita;
    in.expenseDigit = sGrupoDespesa.isEmpty() ? QStringLiteral("4") : sGrupoDespesa;
    in.taxRegime = company(QStringLiteral("COD_TRIB")).toString();
    in.chart = readChart(books);
    in.highestGrade = highestGrade(books);
    in.items = incomeStatementItems(books);
    in.allocations = incomeStatementAllocations(books);
    in.amounts = closingLotAmounts(books, lot);
    if (comparative) {
        Ledger before = books;
        before.year -= 1;
        in.previousAmounts = closingLotAmounts(before, lot);
    }
    in.signature = signatureInput();

    const QString title = comparative ? QStringLiteral("DR Comparado") : QStringLiteral("DR");
    int nextPage = options.firstPage;
    const bool printed = kx::print::previewTextReport(
        title,
        [&](kx::print::TextPrintJob &job) {
            job.setTitle(title);
            job.setLinesPerPage(66);
            job.setLinesPerInch(6);
            job.setColumns(96);
            job.setCharsPerInch(12);
            job.setFoldAccents(printerFoldsAccents());
            job.open();
            StatementPrint p(job);
            p.comparative = comparative;
            fillStatement(p, options);
            nextPage = writeIncomeStatement(p, in);
        },
        digitalBookCopy(comparative ? QStringLiteral("DC.PDF") : QStringLiteral("DR.PDF")));
    if (!printed)
        return;
    const int journal = positiveCounter(company(QStringLiteral("DIARIO_PF")));
    const int pages = statementPageCount(nextPage, journal);
    setCompany(QStringLiteral("DR_PF"), pages);
    edtNPPB->setText(QString::number(proposePages({journal, pages, 0}).balanceSheet));
}

void TCF_CONTABIL::btnConfirmaEnciClick()
{
    printBalanceSheet(false);
}

void TCF_CONTABIL::btnCompBClick()
{
    printBalanceSheet(true);
}

void TCF_CONTABIL::printBalanceSheet(bool comparative)
{
    StatementOptions options;
    if (!statementOptions(edtNPPB, edtQviasB, options))
        return;
    const Ledger books = ledger();
    dir_pdf->setText(digitalBookFolder(sPastaPrograma, books.company, books.year));
    if (!comparative)
        Label_bal->setEnabled(true);
    statementWarnings();
    if (!closingLotPosted(books, chosenClosingLot())) {
        dialogs().message(MessageKind::Error, noClosingMessage());
        return;
    }

    BalanceSheetInput in;
    in.copies = options.copies;
    in.signatureEveryPage = CheckBox6->isChecked();
    in.variation = comparative && CheckBox8->isChecked();
    in.chart = balanceSheetChart(readChart(books));
    in.highestGrade = highestGrade(books);
    in.balances = balanceSheetBalances(books, options.firstMonth, options.finalMonth);
    in.signature = signatureInput();

    const QString title = comparative ? QStringLiteral("Balanco Comparado") : QStringLiteral("Balanco");
    BalanceSheetResult result;
    const bool printed = kx::print::previewTextReport(
        title,
        [&](kx::print::TextPrintJob &job) {
            job.setTitle(title);
            const QString printer = kx::print::defaultPrinterName().left(7).toUpper();
            job.setMode(printer == QLatin1String("EPSON F") || printer == QLatin1String("EPSON L")
                            ? kx::print::PrinterMode::EpsonText
                            : kx::print::PrinterMode::Graphic);
            job.setLinesPerPage(comparative ? 88 : 66);
            job.setLinesPerInch(comparative ? 8 : 6);
            job.setColumns(comparative ? 160 : 96);
            job.setCharsPerInch(comparative ? 20 : 12);
            job.setFoldAccents(printerFoldsAccents());
            job.open();
            StatementPrint p(job);
            p.comparative = comparative;
            fillStatement(p, options);
            result = writeBalanceSheet(p, in);
        },
        digitalBookCopy(comparative ? QStringLiteral("BC.PDF") : QStringLiteral("BP.PDF")));
    if (!printed)
        return;
    PageCounters counters{positiveCounter(company(QStringLiteral("DIARIO_PF"))),
                          positiveCounter(company(QStringLiteral("DR_PF"))), 0};
    counters.balanceSheet = letterPageCount(result.nextPage, counters);
    setCompany(QStringLiteral("BALANCO_PF"), counters.balanceSheet);
    Edit2->setText(QString::number(proposePages(counters).letter));
    if (!comparative)
        Memo6->setPlainText(result.ratios.lines().join(QLatin1Char('\n')));
}
