#include "bookkeeping/HistoricoListing.h"
#include "platform/report/ReportDocument.h"
#include "tests/bookkeeping/bk_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace kx::chart;
using kx::report::ReportDocument;

namespace {

DescriptionListingCompany padaria()
{
    DescriptionListingCompany c;
    c.company.razaoSocial = QStringLiteral("PADARIA PÃO QUENTE LTDA");
    c.company.cpfCnpj = QStringLiteral("12.345.678/0001-95");
    c.company.endereco = QStringLiteral("RUA DAS FLORES");
    c.company.numero = QStringLiteral("120");
    c.company.complemento = QStringLiteral("LOJA 2");
    c.company.bairro = QStringLiteral("CENTRO");
    c.company.cidade = QStringLiteral("VITORIA");
    c.company.estado = QStringLiteral("ES");
    c.company.cep = QStringLiteral("29010-000");
    c.telefones = QStringLiteral("(27) 3222-1000");
    c.fax = QStringLiteral("(27) 3222-1001");
    c.email = QStringLiteral("contato@paoquente.com.br");
    return c;
}

std::vector<ListedDescription> numbered(int count)
{
    std::vector<ListedDescription> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("1.1.1.01.001-2"),
                        QStringLiteral("3.1.1.01.001-0"), QStringLiteral("HISTORICO %1").arg(i)});
    return rows;
}

// The texts of a page that stand in the header, before the column captions.
QStringList headerTexts(const ReportDocument &doc, int page)
{
    const QStringList texts = doc.pageTexts(page);
    return texts.mid(0, texts.indexOf(QStringLiteral("C.Hist.")));
}

// The description codes placed on a page: the first of each detail's four
// texts after the column captions.
QStringList detailCodes(const ReportDocument &doc, int page)
{
    QStringList codes;
    const QStringList texts = doc.pageTexts(page);
    for (int i = texts.indexOf(QStringLiteral("Descrição")) + 1; i > 0 && i + 3 < texts.size(); i += 4)
        codes << texts.at(i);
    return codes;
}

} // namespace

TEST(HistoricoListing, HeaderCarriesTheCompanyTheDateAndThePageOnEveryPage)
{
    ReportDocument doc;
    buildHistoricoListing(doc, padaria(), QDate(2024, 3, 5), numbered(80));
    ASSERT_EQ(doc.pageCount(), 2);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QStringList header = headerTexts(doc, page);
        EXPECT_EQ(header,
                  (QStringList{QStringLiteral("LISTA  DE HISTORICOS"), QStringLiteral("Data: 05/03/2024"),
                               QStringLiteral("Pág: %1").arg(page), QStringLiteral("PADARIA PÃO QUENTE LTDA"),
                               QStringLiteral("RUA DAS FLORES, 120 - LOJA 2 - CENTRO"),
                               QStringLiteral("VITORIA - ES - 29010-000"), QStringLiteral("Tel.: (27) 3222-1000"),
                               QStringLiteral("Fax.: (27) 3222-1001"),
                               QStringLiteral("E-Mail.: contato@paoquente.com.br"),
                               QStringLiteral("CPF/CNPJ: 12.345.678/0001-95")}));
        EXPECT_EQ(doc.pageTexts(page).mid(header.size(), 4),
                  (QStringList{QStringLiteral("C.Hist."), QStringLiteral("Conta Déb."), QStringLiteral("Conta Créd."),
                               QStringLiteral("Descrição")}));
    }
}

TEST(HistoricoListing, OneDetailPerDescriptionInTheGivenOrderBreakingPagesWhenFull)
{
    // A page holds 60 descriptions.
    const struct { int count; int pages; int onFirst; } cases[] = {{0, 1, 0},   {3, 1, 3},   {60, 1, 60},
                                                                   {61, 2, 60}, {80, 2, 60}, {150, 3, 60}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        const std::vector<ListedDescription> rows = numbered(c.count);
        ReportDocument doc;
        buildHistoricoListing(doc, padaria(), QDate(2024, 3, 5), rows);
        ASSERT_EQ(doc.pageCount(), c.pages);
        QStringList codes;
        for (int page = 1; page <= doc.pageCount(); ++page) {
            const QStringList onPage = detailCodes(doc, page);
            EXPECT_FALSE(onPage.isEmpty() && c.count > 0) << "a page with no description";
            if (page == 1)
                EXPECT_EQ(onPage.size(), c.onFirst);
            codes << onPage;
        }
        QStringList expected;
        for (const ListedDescription &d : rows)
            expected << d.code;
        EXPECT_EQ(codes, expected);
    }
}

TEST(HistoricoListing, DetailShowsTheCodeTheAccountsAndTheTextInTheirColumns)
{
    const std::vector<ListedDescription> rows = {
        {QStringLiteral("001"), QStringLiteral("1.1.1.01.001-2"), QStringLiteral("3.1.1.01.001-0"),
         QStringLiteral("VENDA A VISTA CONF. CUPOM FISCAL")},
        // No accounts and a text filling the whole column.
        {QStringLiteral("010"), QString(), QString(), QStringLiteral("TARIFA BANCARIA S/ EXTRATO DO MES CORREN")},
    };
    ReportDocument doc;
    buildHistoricoListing(doc, padaria(), QDate(2024, 3, 5), rows);
    const QStringList texts = doc.pageTexts(1);
    const int first = texts.indexOf(QStringLiteral("Descrição")) + 1;
    EXPECT_EQ(texts.mid(first),
              (QStringList{QStringLiteral("001"), QStringLiteral("1.1.1.01.001-2"), QStringLiteral("3.1.1.01.001-0"),
                           QStringLiteral("VENDA A VISTA CONF. CUPOM FISCAL"), QStringLiteral("010"), QString(),
                           QString(), QStringLiteral("TARIFA BANCARIA S/ EXTRATO DO MES CORREN")}));
    // Each value under its caption, the second line below the first.
    const QString dump = doc.pageDump(1);
    auto left = [&](const QString &text) {
        const QRegularExpression re(QStringLiteral("text ([0-9.]+),([0-9.]+) left (bold )?\"")
                                    + QRegularExpression::escape(text) + QLatin1Char('"'));
        const QRegularExpressionMatch m = re.match(dump);
        EXPECT_TRUE(m.hasMatch()) << text.toStdString();
        return QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
    };
    EXPECT_EQ(left(QStringLiteral("001")).x(), left(QStringLiteral("C.Hist.")).x());
    EXPECT_EQ(left(QStringLiteral("1.1.1.01.001-2")).x(), left(QStringLiteral("Conta Déb.")).x());
    EXPECT_EQ(left(QStringLiteral("3.1.1.01.001-0")).x(), left(QStringLiteral("Conta Créd.")).x());
    EXPECT_EQ(left(QStringLiteral("VENDA A VISTA CONF. CUPOM FISCAL")).x(), left(QStringLiteral("Descrição")).x());
    EXPECT_GT(left(QStringLiteral("010")).y(), left(QStringLiteral("001")).y());
    EXPECT_GT(left(QStringLiteral("001")).y(), left(QStringLiteral("C.Hist.")).y());
}

TEST(HistoricoListing, PdfCarriesTheAccentedCaptionsAndTheDescriptions)
{
    ReportDocument doc;
    buildHistoricoListing(doc, padaria(), QDate(2024, 3, 5), numbered(61));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("historicos.pdf"));
    doc.savePdf(pdf, QStringLiteral("Lista de Históricos"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    for (const QString &caption : {QStringLiteral("Conta Créd."), QStringLiteral("Descrição"),
                                   QStringLiteral("PADARIA PÃO QUENTE LTDA")}) {
        EXPECT_TRUE(pages[0].contains(caption)) << caption.toStdString();
        EXPECT_TRUE(pages[1].contains(caption)) << caption.toStdString();
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Pág: 1")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Pág: 2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("HISTORICO 61")));
}

class HistoricoListingBooks : public BooksTest
{
};

TEST_F(HistoricoListingBooks, ReadsOnlyTheCompanysNormalDescriptionsInCodeOrder)
{
    const char *rows[][4] = {{"7", "NNN", "002", "SEGUNDO"}, {"7", "NNN", "001", "PRIMEIRO"},
                             {"7", "PES", "001", "FOLHA"}, {"8", "NNN", "003", "OUTRA EMPRESA"}};
    for (const auto &r : rows)
        exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD) "
                            "values (:p0, :p1, :p2, :p3, :p4)"),
             {QString::fromLatin1(r[0]).toInt(), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
              QString::fromLatin1(r[3]), Caixa});
    exec(QStringLiteral("update O_EMPRESA set TELEFONES = '3222-1000', EMAIL = 'a@b.com' where COD_EMP = :p0"), {Company});
    const std::vector<ListedDescription> listed = loadListedDescriptions(ledger);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].code, QStringLiteral("001"));
    EXPECT_EQ(listed[0].text, QStringLiteral("PRIMEIRO"));
    EXPECT_EQ(listed[0].debit, Caixa);
    EXPECT_EQ(listed[1].code, QStringLiteral("002"));
    const DescriptionListingCompany c = loadDescriptionListingCompany(ledger);
    EXPECT_EQ(c.company.razaoSocial, QStringLiteral("PADARIA LTDA"));
    EXPECT_EQ(c.telefones, QStringLiteral("3222-1000"));
    EXPECT_EQ(c.email, QStringLiteral("a@b.com"));
}

TEST_F(HistoricoListingBooks, PreviewShowsTheCompanysNormalDescriptionsDatedToday)
{
    for (const char *code : {"002", "001"})
        exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (:p0, 'NNN', :p1, 'X')"),
             {Company, QString::fromLatin1(code)});
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (:p0, 'PES', '003', 'X')"),
         {Company});
    const ReportDocument doc = historicoListing(ledger);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(detailCodes(doc, 1), (QStringList{QStringLiteral("001"), QStringLiteral("002")}));
    EXPECT_TRUE(doc.pageTexts(1).contains(QStringLiteral("Data: 15/03/2024")));
    EXPECT_TRUE(doc.pageTexts(1).contains(QStringLiteral("PADARIA LTDA")));

    kx::test::ScriptedDialogs dialogs;
    dialogs.preview();
    previewHistoricoListing(ledger);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].kind, kx::ui::ScriptedDialogService::Kind::Preview);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Lista de Históricos"));
}

TEST_F(HistoricoListingBooks, DatabaseFailureIsReportedInsteadOfThePreview)
{
    Database closed;
    Transaction none(&closed);
    const kx::bookkeeping::Ledger broken{&closed, &none, Company, Year};
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(kx::ui::Button::Ok);
    previewHistoricoListing(broken);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].messageKind, kx::ui::MessageKind::Error);
    EXPECT_FALSE(dialogs.shown()[0].text.isEmpty());
}
