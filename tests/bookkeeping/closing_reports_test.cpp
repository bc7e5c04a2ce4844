#include "report_golden.h"

#include "bookkeeping/CashBalanceReport.h"
#include "bookkeeping/RepresentationLetter.h"
#include "bookkeeping/SupplierBalanceList.h"
#include "platform/print/TextPrintJob.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kx::bookkeeping;
using kx::print::PrinterMode;
using kx::print::TextPrintJob;

namespace {

LetterInput letter()
{
    LetterInput in;
    in.auditor = QStringLiteral("AUDITORES ASSOCIADOS S/S");
    in.auditorAddress = QStringLiteral("Rua Sete, 120 - Vitória - ES");
    in.page = 55;
    in.officeName = QStringLiteral("ESCRITÓRIO MODELO LTDA");
    SignatureInput &s = in.signature;
    s.city = QStringLiteral("VITÓRIA ");
    s.state = QStringLiteral("ES");
    s.periodEnd = QDate(2024, 2, 29);
    s.finalMonthName = QStringLiteral("Fevereiro");
    s.signatures = true;
    s.information = true;
    s.informationLines = {QStringLiteral("Sob as penas da lei, declaramos que as informações aqui contidas são verdadeiras;"),
                          QString(), QStringLiteral("A sociedade não possui Conselho Fiscal instalado;")};
    s.partners = {{QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("SÓCIO ADMINISTRADOR"),
                   QStringLiteral("123.456.789-09"), QStringLiteral("1.234.567")},
                  {QStringLiteral("MARIA SOUZA"), QStringLiteral("SÓCIA"), QStringLiteral("987.654.321-00"),
                   QStringLiteral("7.654.321")}};
    s.accountant = {QStringLiteral("PEDRO CONTADOR"), QStringLiteral("CONTADOR"), QStringLiteral("ES-012345"),
                    QStringLiteral("ES"), QStringLiteral("111.222.333-44")};
    return in;
}

TextPrintJob letterJob(const LetterInput &in)
{
    TextPrintJob job;
    setUpLetterJob(job);
    job.setFoldAccents(false);
    writeRepresentationLetter(job, in);
    return job;
}

} // namespace

TEST(RepresentationLetter, TextMatchesGoldenFile)
{
    const TextPrintJob job = letterJob(letter());
    expectMatchesGolden(job.plainTextBytes(), QStringLiteral("representation_letter.txt"));
    EXPECT_EQ(job.lineText(1, 2), QStringLiteral("    ") + QString(66, QLatin1Char(' '))
                                      + QStringLiteral("    Paginas/Folhas: 0055"));
    EXPECT_EQ(job.lineText(1, 9), QStringLiteral("    ") + QString(36, QLatin1Char(' ')) + QStringLiteral("em 29/02/2024."));
}

TEST(RepresentationLetter, AddresseeAndPageAreOptional)
{
    LetterInput in = letter();
    in.auditor = QStringLiteral("   ");
    in.auditorAddress.clear();
    in.digitalFile = true;
    in.signature.periodEnd = QDate(2024, 12, 31);
    in.signature.finalMonthName = QStringLiteral("Dezembro");
    const TextPrintJob job = letterJob(in);
    EXPECT_TRUE(job.lineText(1, 2).isEmpty());
    EXPECT_EQ(job.lineText(1, 3), QStringLiteral("    À"));
    EXPECT_TRUE(job.lineText(1, 4).trimmed().startsWith(QStringLiteral("REFERENTE: Carta de  Responsabilidade")));
    EXPECT_TRUE(job.lineText(1, 7).endsWith(QStringLiteral("em 31/12/2024.")));
    EXPECT_TRUE(job.plainText().contains(QStringLiteral("findo em 31 de Dezembro de 2024 e está sendo emitida")));
}

TEST(RepresentationLetter, SignaturesFollowTheOptions)
{
    LetterInput in = letter();
    in.signature.signatures = false;
    QString text = letterJob(in).plainText();
    EXPECT_TRUE(text.contains(QStringLiteral("VITÓRIA - ES, 29 de Fevereiro de 2024")));
    EXPECT_FALSE(text.contains(QStringLiteral("JOSÉ DA SILVA")));

    in.signature.signatures = true;
    in.signature.information = false;
    text = letterJob(in).plainText();
    EXPECT_FALSE(text.contains(QStringLiteral("Conselho Fiscal")));
    EXPECT_TRUE(text.contains(QStringLiteral("CONTADOR  N° CRC: ES-012345-ES")));
}

// With or without addressee each signer's block stays whole on a page, the
// accountant beside the first partner, and every page the letter takes is
// numbered and counted.
TEST(RepresentationLetter, SignatureBlocksStayWholeOnNumberedPages)
{
    const QString place = QStringLiteral("VITÓRIA - ES, 29 de Fevereiro de 2024");
    for (const bool addressee : {true, false}) {
        SCOPED_TRACE(addressee ? "com destinatário" : "sem destinatário");
        LetterInput in = letter();
        if (!addressee) {
            in.auditor.clear();
            in.auditorAddress.clear();
        }
        TextPrintJob job;
        setUpLetterJob(job);
        job.setFoldAccents(false);
        const int last = writeRepresentationLetter(job, in);
        EXPECT_EQ(last, in.page + job.pageCount() - 1);
        int placePage = 0, firstRulePage = 0, accountantPage = 0;
        for (int page = 1; page <= job.pageCount(); ++page) {
            EXPECT_TRUE(job.lineText(page, 2).endsWith(
                QStringLiteral("Paginas/Folhas: %1").arg(in.page + page - 1, 4, 10, QLatin1Char('0'))))
                << "página " << page << " sem número";
            for (int line = 1; line <= 66; ++line) {
                const QString text = job.lineText(page, line);
                if (text.contains(place))
                    placePage = page;
                if (!firstRulePage && text.trimmed().startsWith(QString(40, QLatin1Char('-'))))
                    firstRulePage = page;
                if (text.contains(QStringLiteral("PEDRO CONTADOR")))
                    accountantPage = page;
            }
        }
        ASSERT_GT(placePage, 0);
        EXPECT_GE(firstRulePage, placePage);
        EXPECT_EQ(accountantPage, firstRulePage);
        // Every line fits the page.
        for (int page = 1; page <= job.pageCount(); ++page)
            for (int line = 1; line <= 66; ++line)
                EXPECT_LE(job.lineText(page, line).size(), 96);
    }
}

TEST(RepresentationLetter, PdfIsProduced)
{
    QTemporaryDir dir;
    const QString folder = digitalBookFolder(dir.path(), 7, 2024);
    EXPECT_TRUE(folder.endsWith(QStringLiteral("LDIGITAL/00007/2024")));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pdf = QDir(folder).filePath(QStringLiteral("CR.PDF"));
    LetterInput in = letter();
    in.digitalFile = true;
    letterJob(in).savePdf(pdf);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    EXPECT_GT(file.size(), 1000);
}

namespace {

CashBalanceInput cashBalance()
{
    CashBalanceInput in;
    in.year = 2024;
    in.companyName = QStringLiteral("PADARIA PÃO QUENTE LTDA");
    in.cnpj = QStringLiteral(" 12.345.678/0001-95 ");
    in.address = QStringLiteral("Avenida Beira Mar");
    in.number = QStringLiteral("100");
    in.complement = QStringLiteral("Loja 2");
    in.district = QStringLiteral("Praia do Canto");
    in.city = QStringLiteral("Vitória");
    in.state = QStringLiteral("ES");
    in.today = QDate(2024, 3, 15);
    BalanceRow &b = in.balances;
    MonthlyBalances::chain(b, 0);
    b.vDeb[0] = 1500;
    b.vCre[0] = 250.5;
    b.vDeb[1] = 1234567.89;
    b.vCre[2] = 3000000;
    MonthlyBalances::chain(b, 0);
    return in;
}

} // namespace

TEST(CashBalanceReport, BothCopiesShareOneGraphicPage)
{
    TextPrintJob job;
    setUpCashBalanceJob(job, PrinterMode::Graphic);
    writeCashBalance(job, cashBalance());
    EXPECT_EQ(job.pageCount(), 1);
    expectMatchesGolden(job.plainTextBytes(), QStringLiteral("cash_balance.txt"));
}

TEST(CashBalanceReport, EpsonPrintersGetOneCopyAPage)
{
    TextPrintJob job;
    setUpCashBalanceJob(job, PrinterMode::EpsonText);
    writeCashBalance(job, cashBalance());
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_EQ(job.linesPerPage(), 33);
    EXPECT_TRUE(job.lineText(1, 33).trimmed().startsWith(QStringLiteral(">- -")));
    EXPECT_EQ(job.lineText(1, 2), job.lineText(2, 2));
    EXPECT_EQ(job.lineText(2, 2), QStringLiteral("       | SALDO CONTABIL DO CAIXA         Ano: 2024")
                                      + QString(42, QLatin1Char(' ')) + QStringLiteral(" |"));
}

TEST(CashBalanceReport, ZeroAndCreditBalancesReadC)
{
    TextPrintJob job;
    setUpCashBalanceJob(job, PrinterMode::Graphic);
    writeCashBalance(job, cashBalance());
    // January opens at zero and closes in debit; March closes in credit.
    const QString january = job.lineText(1, 8);
    EXPECT_EQ(january.mid(14, 20), QStringLiteral("              0,00 C"));
    EXPECT_EQ(january.right(4), QStringLiteral(" D |"));
    const QString march = job.lineText(1, 10);
    EXPECT_EQ(march.mid(72), QStringLiteral("      1.764.182,61 C |"));
}

namespace {

SupplierListInput supplierList()
{
    SupplierListInput in;
    in.company = {QStringLiteral("PADARIA PAO QUENTE LTDA"), QStringLiteral("12.345.678/0001-95"),
                  QStringLiteral("081.234.56-7"), QStringLiteral("Avenida Beira Mar"), QStringLiteral("100"),
                  QStringLiteral("Loja 2"), QStringLiteral("Praia do Canto"), QStringLiteral("Vitoria"),
                  QStringLiteral("ES"), QStringLiteral("29055-000")};
    in.year = 2024;
    in.copies = 2;
    in.accounts = {{QStringLiteral("2.1.1.01.001-1"), QStringLiteral("Moinho Sul Ltda"), true, -1234.5},
                   {QStringLiteral("2.1.1.01.002-0"), QStringLiteral("MOINHO SUL"), true, 980.1},
                   {QStringLiteral("2.1.1.01.003-8"), QStringLiteral("LATICINIOS SERRA"), true, 0.001},
                   {QStringLiteral("2.1.1.01.004-6"), QStringLiteral("EMBALAGENS NORTE"), false, 0}};
    in.suppliers = {{QStringLiteral("MOINHO SUL LTDA"), QStringLiteral("98.765.432/0001-10"), QStringLiteral("ISENTO"),
                     QStringLiteral("Rodovia BR 101, km 5"), QStringLiteral("s/n"), QString(),
                     QStringLiteral("Distrito Industrial da Serra e Arredores"), QStringLiteral("Serra"),
                     QStringLiteral("ES"), QStringLiteral("29160-000")}};
    return in;
}

} // namespace

TEST(SupplierBalanceList, ListMatchesGoldenFile)
{
    TextPrintJob job;
    setUpSupplierListJob(job);
    job.setFoldAccents(false);
    writeSupplierList(job, supplierList());
    ASSERT_EQ(job.pageCount(), 2);
    expectMatchesGolden(job.plainTextBytes(), QStringLiteral("supplier_list.txt"));
    // A credit of 1234,5 ends just before column 140.
    const QString line = job.lineText(1, 9);
    EXPECT_EQ(line.mid(119), QStringLiteral("          1.234,50 C"));
    EXPECT_TRUE(job.lineText(2, 2).endsWith(QStringLiteral("Pagina: 0002")));
}

TEST(SupplierBalanceList, LongListsGoOnUnderANewHeader)
{
    SupplierListInput in = supplierList();
    in.copies = 1;
    in.accounts.clear();
    for (int i = 0; i < 45; ++i)
        in.accounts << SupplierAccount{QStringLiteral("2.1.1.01.%1").arg(i, 3, 10, QLatin1Char('0')),
                                       QStringLiteral("FORNECEDOR %1").arg(i), true, double(i + 1)};
    TextPrintJob job;
    setUpSupplierListJob(job);
    writeSupplierList(job, in);
    ASSERT_EQ(job.pageCount(), 2);
    // 39 accounts fit on lines 8 to 84; the 40th opens page 2 under its header.
    EXPECT_TRUE(job.lineText(1, 84).startsWith(QStringLiteral("           FORNECEDOR 38")));
    EXPECT_TRUE(job.lineText(2, 2).endsWith(QStringLiteral("Pagina: 0002")));
    EXPECT_TRUE(job.lineText(2, 8).startsWith(QStringLiteral("           FORNECEDOR 39")));
}
