#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/ClosingSheet.h"
#include "bookkeeping/IncomeStatement.h"
#include "bookkeeping/RepresentationLetter.h"
#include "bookkeeping/TextReportOutput.h"
#include "bookkeeping/YearEndClosing.h"
#include "common/DateRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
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
    SignatureInput s;
    s.city = company(QStringLiteral("CIDADE")).toString();
    s.state = company(QStringLiteral("ESTADO")).toString();
    s.signatures = CheckBox3->isChecked();
    s.information = CheckBox7->isChecked();
    s.informationLines = MemoINF->toPlainText().split(QLatin1Char('\n'));
    s.accountant = {parameter("CONTADOR"), parameter("QUALIFICACAO"), parameter("NUM_CRC"), parameter("ESTADO_CRC"),
                    parameter("CPF_CNPJ_CONTADOR")};
    const Ledger books = ledger();
    Query socios(books.database, books.transaction);
    socios.setSql(QStringLiteral("select NOME_SOCIO, CARGO, CPF, CI, ASSINA from O_SOCIOS where COD_EMP = :emp "
                                 "order by COD_SOCIO"));
    socios.setParam(QStringLiteral("emp"), books.company);
    for (socios.open(); !socios.eof(); socios.next())
        s.partners << Signer{socios.asString(QStringLiteral("NOME_SOCIO")), socios.asString(QStringLiteral("CARGO")),
                             socios.asString(QStringLiteral("CPF")), socios.asString(QStringLiteral("CI")),
                             socios.asString(QStringLiteral("ASSINA")) == QLatin1String("S")};
    return s;
}

void TCF_CONTABIL::btnConfDRClick()
{
    bool ok = false;
    const int firstPage = edtNPP->text().trimmed().toInt(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error, notAnInteger(edtNPP->text()));
        return;
    }
    const int copies = edtQvias->text().trimmed().toInt(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error, notAnInteger(edtQvias->text()));
        return;
    }
    const int first = edtMesi->text().trimmed().toInt();
    const int last = edtmesf->text().trimmed().toInt();
    if (first < 1 || first > 12 || last < 1 || last > 12) {
        dialogs().message(MessageKind::Error, QStringLiteral("Informe o mês inicial e o mês final (01 a 12)."));
        return;
    }
    const Ledger books = ledger();
    dir_pdf->setText(digitalBookFolder(sPastaPrograma, books.company, books.year));
    Label_dem->setEnabled(true);

    if (sSocioAssina != QLatin1String("S"))
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Falta preencher o sócio que assina no cadastro de empresas"));
    for (const char *column : {"CONTADOR", "QUALIFICACAO", "NUM_CRC", "ESTADO_CRC"})
        if (parameter(column).trimmed().isEmpty()) {
            dialogs().message(MessageKind::Information,
                              QStringLiteral("Falta preencher os dados do contador que assina no parâmetros do sistema"));
            break;
        }

    const QDate deati = company(QStringLiteral("DEATI")).toDate();
    const QDate periodEnd = deati.isValid() ? deati : closingDate(books.year, last);
    const QString lot = QFF->isOpen() && !QFF->isEmpty() ? QFF->field(QStringLiteral("LOTE"))->asString() : QString();

    IncomeStatementInput in;
    in.copies = copies;
    in.signatureEveryPage = CheckBox6->isChecked();
    in.revenueDigit = sGrupoReceita.isEmpty() ? QStringLiteral("3") : sGrupoReceita;
    in.expenseDigit = sGrupoDespesa.isEmpty() ? QStringLiteral("4") : sGrupoDespesa;
    in.taxRegime = company(QStringLiteral("COD_TRIB")).toString();
    in.chart = readChart(books);
    in.highestGrade = highestGrade(books);
    in.items = incomeStatementItems(books);
    in.allocations = incomeStatementAllocations(books);
    in.amounts = closingLotAmounts(books, lot);
    in.signature = signatureInput();

    int nextPage = firstPage;
    const bool printed = previewTextReport(
        QStringLiteral("DR"),
        [&](kx::print::TextPrintJob &job) {
            job.setTitle(QStringLiteral("DR"));
            job.setLinesPerPage(66);
            job.setLinesPerInch(6);
            job.setColumns(96);
            job.setCharsPerInch(12);
            job.setFoldAccents(printerFoldsAccents());
            job.open();
            StatementPrint p(job);
            p.firstPage = firstPage;
            p.year = books.year;
            p.firstMonth = first;
            p.finalMonth = last;
            p.periodEnd = periodEnd;
            p.firstMonthName = MostraMes(QDate(books.year, first, 15));
            p.finalMonthName = MostraMes(QDate(books.year, last, 15));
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
            nextPage = writeIncomeStatement(p, in);
        },
        [&](kx::print::TextPrintJob &job) {
            if (!cb_arqdig->isChecked())
                return;
            QDir().mkpath(dir_pdf->text());
            job.savePdf(QDir(dir_pdf->text()).filePath(QStringLiteral("DR.PDF")));
        });
    if (!printed)
        return;
    const int journal = positiveCounter(company(QStringLiteral("DIARIO_PF")));
    const int pages = statementPageCount(nextPage, journal);
    setCompany(QStringLiteral("DR_PF"), pages);
    edtNPPB->setText(QString::number(proposePages({journal, pages, 0}).balanceSheet));
}
