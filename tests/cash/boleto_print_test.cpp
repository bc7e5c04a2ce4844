#include "tests/cash/boleto_fixture.h"
#include "tests/support/TestPaths.h"

#include "cash/BoletoA4.h"
#include "cash/ReciboAvulso.h"
#include "common/NumberFormat.h"
#include "platform/report/ReportDocument.h"

#include <QCheckBox>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace kx::cash;
using kx::report::ReportDocument;
using kx::ui::Button;
using kx::report::ReportElement;

namespace {

QString output(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QStringLiteral("(timeout)");
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString zbar(const QImage &img)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("slip.png"));
    if (!img.save(png))
        return QStringLiteral("(not saved)");
    return output(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png}).trimmed();
}

int pdfPages(const QString &pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(output(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfText(const QString &pdf)
{
    return output(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

// The band stands at 38, 38 on the page; positions below are the band's.
constexpr double Band = 38;

// The texts placed at a band position with that alignment.
QStringList textsAt(const ReportDocument &doc, int page, double x, double y,
                    kx::report::TextAlign align = kx::report::TextAlign::Left)
{
    QStringList texts;
    for (const ReportElement &e : doc.page(page).elements)
        if (e.kind == ReportElement::Text && qFuzzyCompare(e.rect.x() - Band + 1, x + 1)
            && qFuzzyCompare(e.rect.y() - Band + 1, y + 1) && e.align == align)
            texts << e.text;
    return texts;
}

QStringList rightAt(const ReportDocument &doc, int page, double x, double y)
{
    return textsAt(doc, page, x, y, kx::report::TextAlign::Right);
}

// Every text of a page, joined, to look for what must not be there.
QString allTexts(const ReportDocument &doc, int page)
{
    return doc.pageTexts(page).join(QLatin1Char('|'));
}

} // namespace

// Slips of X_BOL written directly, as the transfer leaves them.
class BoletoPrintTest : public BoletoFormTest
{
protected:
    struct Slip
    {
        QString bank = QStringLiteral("341");
        QString agency = QStringLiteral("1234");
        QString account = QStringLiteral("56789");
        QString digit = QStringLiteral("0");
        QString payeeCode = QStringLiteral("1234567");
        QString ourNumber = QStringLiteral("12345678-9");
        QString document = QStringLiteral("00000001");
        QString bar;
        QString line;
        QString complement = QStringLiteral("SALA 2");
        QVariant additions;
        double value = 1234.5;
    };

    void addSlip(int order, const Slip &s)
    {
        exec(QStringLiteral(
                 "insert into X_BOL (VENCIMENTO, NUM_DOCUMENTO, NOSSO_NUM, LINHA_DIG, COD_BARRA, COD_BANCO, DV_BANCO, "
                 "NUM_AGENCIA, NUM_CONTA, DV_CONTA, CODIGOCARTEIRA, ESPECIEDOCUMENTO, ACEITE, CODIGOCEDENTE, EMISSAO, "
                 "VALOR, ACRESCIMOS, COMENT1, COMENT2, SACADO, OBSREC, RAZAO_SOCIAL, CPF_CNPJ, ENDERECO, NUMERO, "
                 "COMPLEMENTO, BAIRRO, CIDADE, ESTADO, CEP, LOCAL_PAG1, LOCAL_PAG2, ESTACAO, ORDEM) values "
                 "('2024-03-20', :p0, :p1, :p2, :p3, :p4, '7', :p5, :p6, :p7, '109', 'DM', 'N', :p8, '2024-02-20', "
                 ":p9, :p10, 'NAO RECEBER APOS 30 DIAS', 'MULTA DE 2%', 'PADARIA SÃO JOÃO LTDA', 'REF. MARCO', "
                 "'MERCADO BOM PRECO', '11.222.333/0001-81', ' RUA DAS ACACIAS ', '45', :p11, 'CENTRO', "
                 "'BELO HORIZONTE', 'MG', '30110-000', 'PAGAVEL EM QUALQUER BANCO', 'ATE O VENCIMENTO', :p12, :p13)"),
             {s.document, s.ourNumber, s.bar, s.line, s.bank, s.agency, s.account, s.digit, s.payeeCode, s.value,
              s.additions, s.complement, Desk, order});
    }

    // The slips of this desk, drawn as "Bol A4" draws them.
    ReportDocument draw(const TextosDoBoleto &textos = TextosDoBoleto())
    {
        Dataset bol(dm->DB_Main, dm->Tran_Main, QStringLiteral("X_BOL"));
        kx::data::reabre(&bol, TransfereBoletos(*dm, Desk).slipsDaEstacao());
        QList<DadosBoleto> slips;
        for (bol.first(); !bol.eof(); bol.next())
            slips << DadosBoleto::daLinha(bol);
        ReportDocument doc;
        BoletosA4(*dm, textos, QDate(2024, 3, 5)).monta(doc, slips);
        return doc;
    }
};

// Every bank with a rule: the bar code drawn under the compensation
// slip reads back as the 44 digits stored, and the digitable line above it
// is the one stored.
TEST_F(BoletoPrintTest, BarCodeReadsBackForEveryBank)
{
    const struct
    {
        const char *bank;
        ContaBoleto account;
    } banks[] = {
        {"341", {"1234", "56789", "0", "109", ""}},   {"104", {"", "", "", "", "123456"}},
        {"001", {"1234", "12345", "", "18", "123456"}}, {"237", {"1234", "1234567", "", "09", ""}},
        {"291", {"0123", "45678", "9", "001", ""}},   {"353", {"0123", "45678", "9", "001", ""}},
        {"021", {"", "12.345", "", "", ""}},
    };
    int order = 0;
    for (const auto &b : banks) {
        const auto rule = regraDoBanco(QLatin1String(b.bank), b.account);
        ASSERT_NE(rule, nullptr) << b.bank;
        const CodigosBoleto codes = rule->codigos({1000 + order, QDate(2024, 3, 20), 1234.5}, b.account, 7);
        ASSERT_TRUE(codigoBarrasValido(codes.barras)) << b.bank;
        Slip s;
        s.bank = QLatin1String(b.bank);
        s.bar = codes.barras;
        s.line = codes.linha;
        s.ourNumber = codes.nossoNum;
        addSlip(++order, s);
    }
    const ReportDocument doc = draw();
    ASSERT_EQ(doc.pageCount(), order);
    for (int page = 1; page <= order; ++page) {
        SCOPED_TRACE(banks[page - 1].bank);
        const QString stored =
            scalar(QStringLiteral("select LINHA_DIG from X_BOL where ESTACAO = :p0 and ORDEM = :p1"), {Desk, page}).toString();
        const QString line =
            scalar(QStringLiteral("select COD_BARRA from X_BOL where ESTACAO = :p0 and ORDEM = :p1"), {Desk, page}).toString();
        const QImage image = doc.pageImage(page, 300);
        const int top = int((982 + Band - 12) * 300 / 96);
        EXPECT_EQ(zbar(image.copy(0, top, image.width(), int((49 + 24) * 300 / 96))), stored);
        EXPECT_EQ(textsAt(doc, page, 233, 694), QStringList{line});
        EXPECT_EQ(linhaDigitavel(stored), line);
        // Nothing but the compensation slip carries the code.
        EXPECT_TRUE(textsAt(doc, page, 233, 694 - 355).isEmpty());
    }
}

// Each bank's codes as the run stores them, transferred and printed to a
// PDF: the bar code read back from the PDF by a bar-code reader is the code
// stored for the receivable, keys past 99.999 included.
TEST_F(BoletoPrintTest, PdfBarCodeReadsBackAsTheStoredCode)
{
    const struct
    {
        const char *bank;
        ContaBoleto account;
        qint64 key;
    } cases[] = {
        {"341", {"1234", "56789", "0", "109", ""}, 101},
        {"291", {"0123", "45678", "9", "001", ""}, 102},
        {"353", {"0123", "45678", "9", "001", ""}, 103},
        {"021", {"", "12.345", "", "", ""}, 104},
        {"104", {"", "", "", "", "123456"}, 2600000},
        {"001", {"1234", "12345", "", "18", "123456"}, 99999},
        {"001", {"1234", "12345", "", "18", "123456"}, 2600001},
        {"001", {"1234", "12345", "", "18", "1234567"}, 2600002},
        {"237", {"1234", "1234567", "", "06", ""}, 1},
        {"237", {"1234", "1234567", "", "9", ""}, 2600003},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.bank) + " " + std::to_string(c.key));
        const QDate due = QDate(2024, 4, 1).addDays(n++);
        addCpr(c.key, due, 1234.5 + n);
        kx::data::reabre(dm->XS_CPR, selecaoBoletos(PagadorBoleto::Cliente, Company, due, due));
        const auto res = CalculaBol(*dm).executa(*dm->XS_CPR, QLatin1String(c.bank), c.account, Company);
        ASSERT_EQ(res.processados, 1);
        ASSERT_TRUE(res.semCodigo.isEmpty()) << res.semCodigo.join('\n').toStdString();
        const QString stored =
            scalar(QStringLiteral("select LINHA_DIG from X_CPR where ID_CPR = :p0"), {c.key}).toString();
        ASSERT_EQ(stored.size(), 44);

        kx::data::reabre(dm->XS_CPR, selecaoBoletos(PagadorBoleto::Cliente, Company, due, due));
        CabecalhoBoleto cab;
        cab.codBanco = QLatin1String(c.bank);
        cab.conta = c.account;
        cab.codEmp = Company;
        ASSERT_TRUE(TransfereBoletos(*dm, Desk).executa(*dm->XS_CPR, {1}, cab).isEmpty());
        const QString pdf = dir.filePath(QStringLiteral("slip%1.pdf").arg(n));
        draw().savePdf(pdf);
        ASSERT_EQ(pdfPages(pdf), 1);
        const QString png = dir.filePath(QStringLiteral("slip%1").arg(n));
        // The bar code stands at the foot of the page: only the page's lower
        // third (A4 at 300 dpi is 2480 x 3508) is drawn and read, a third of
        // the time of the whole page.
        output(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                            QStringLiteral("-singlefile"), QStringLiteral("-y"), QStringLiteral("2330"),
                                            QStringLiteral("-H"), QStringLiteral("1178"), pdf, png});
        EXPECT_EQ(output(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png + QStringLiteral(".png")})
                      .trimmed(),
                  stored);
    }
}

// The agency box by bank, the our-number in its box and the payer's box,
// the payer's address with or without complement, and the additions boxes.
TEST_F(BoletoPrintTest, CaptionsComputedBeforeEachSlip)
{
    const struct
    {
        Slip slip;
        const char *agency;
        const char *address;
        const char *additions;
        const char *total;
    } cases[] = {
        {{"104", "12", "56789", "0", "1234567", "14000000000001234-5"}, "0012/1234567", "RUA DAS ACACIAS, 45 SALA 2", "", ""},
        {{"237", "12", "1234567", "8", "1234567", "09/00000001234-P", "00000002", "", "", ""}, "0012/1234567-8",
         "RUA DAS ACACIAS, 45 ", "", ""},
        {{"341", "1234", "56789", "0", "", "12345678-9", "00000003", "", "", "APTO 101", 15.25}, "1234/56789-0",
         "RUA DAS ACACIAS, 45 APTO 101", "15,25", "1.249,75"},
    };
    int order = 0;
    for (const auto &c : cases)
        addSlip(++order, c.slip);
    QFile bmp((kx::test::sourceDir() + QStringLiteral("/cash/files/Itau.bmp")));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    exec(QStringLiteral("update O_BANCO set LOGOTIPO = :p0 where COD_BANCO = '341'"), {bmp.readAll()});
    const ReportDocument doc = draw();
    ASSERT_EQ(doc.pageCount(), 3);
    // Only Itaú has a logo: in its box in both parts.
    for (int page = 1; page <= 3; ++page) {
        QStringList logos;
        for (const ReportElement &e : doc.page(page).elements)
            if (e.kind == ReportElement::Image && !e.image.isNull())
                logos << QStringLiteral("%1,%2 %3x%4").arg(e.rect.x() - Band).arg(e.rect.y() - Band).arg(e.rect.width()).arg(e.rect.height());
        const QStringList expected = page == 3 ? QStringList{"64,331 96x27", "65,686 96x27"} : QStringList();
        EXPECT_EQ(logos, expected) << page;
    }
    for (int page = 1; page <= 3; ++page) {
        const auto &c = cases[page - 1];
        SCOPED_TRACE(c.agency);
        const QString ourNumber = QStringLiteral("109/") + c.slip.ourNumber;
        // Receipt, then compensation slip.
        EXPECT_EQ(rightAt(doc, page, 700, 395), QStringList{QLatin1String(c.agency)});
        EXPECT_EQ(rightAt(doc, page, 702, 751), QStringList{QLatin1String(c.agency)});
        EXPECT_EQ(rightAt(doc, page, 700, 420), QStringList{ourNumber});
        EXPECT_EQ(rightAt(doc, page, 702, 774), QStringList{ourNumber});
        EXPECT_EQ(textsAt(doc, page, 574, 594), QStringList{ourNumber});
        EXPECT_EQ(textsAt(doc, page, 578, 950), QStringList{ourNumber});
        EXPECT_EQ(textsAt(doc, page, 100, 587), QStringList{QLatin1String(c.address)});
        EXPECT_EQ(textsAt(doc, page, 103, 943), QStringList{QLatin1String(c.address)});
        const QString second = QStringLiteral("30110-000       CENTRO - BELO HORIZONTE - MG");
        EXPECT_EQ(textsAt(doc, page, 100, 602), QStringList{second});
        EXPECT_EQ(textsAt(doc, page, 103, 959), QStringList{second});
        EXPECT_EQ(rightAt(doc, page, 700, 505), QStringList{QLatin1String(c.additions)});
        EXPECT_EQ(rightAt(doc, page, 703, 859), QStringList{QLatin1String(c.additions)});
        EXPECT_EQ(rightAt(doc, page, 700, 550), QStringList{QLatin1String(c.total)});
        EXPECT_EQ(rightAt(doc, page, 703, 904), QStringList{QLatin1String(c.total)});
        // The slip's own columns where the layout puts them.
        EXPECT_EQ(rightAt(doc, page, 700, 442), QStringList{QStringLiteral("1.234,50")});
        EXPECT_EQ(rightAt(doc, page, 702, 725), QStringList{QStringLiteral("20/03/2024")});
        EXPECT_EQ(textsAt(doc, page, 463, 421), QStringList{QStringLiteral("05/03/2024")});
        EXPECT_EQ(textsAt(doc, page, 74, 421), QStringList{QStringLiteral("20/02/2024")});
        EXPECT_EQ(textsAt(doc, page, 173, 421), QStringList{c.slip.document});
        EXPECT_EQ(textsAt(doc, page, 103, 927), QStringList{QStringLiteral("MERCADO BOM PRECO")});
        EXPECT_EQ(textsAt(doc, page, 561, 931), QStringList{QStringLiteral("11.222.333/0001-81")});
        EXPECT_EQ(textsAt(doc, page, 75, 752), QStringList{QStringLiteral("PADARIA SÃO JOÃO LTDA")});
        EXPECT_EQ(textsAt(doc, page, 594, 345), QStringList{QStringLiteral("RECIBO DO SACADO")});
        // Outside condominium mode there is no unit reference.
        EXPECT_FALSE(allTexts(doc, page).contains(QStringLiteral("REF. UNIDS")));
    }
}

TEST(BoletoSummary, WindowOfTheMonthsSummedUp)
{
    const struct
    {
        QDate start, from, to;
    } cases[] = {
        {{2024, 3, 1}, {2024, 2, 1}, {2024, 2, 29}},   {{2024, 3, 20}, {2024, 3, 1}, {2024, 3, 31}},
        {{2024, 1, 10}, {2023, 12, 1}, {2023, 12, 31}}, {{2024, 3, 31}, {2024, 3, 1}, {2024, 3, 31}},
        {{2024, 3, 17}, {2024, 3, 1}, {2024, 3, 31}},  {{2023, 3, 1}, {2023, 2, 1}, {2023, 2, 28}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString());
        const JanelaResumo j = janelaResumo(c.start);
        EXPECT_EQ(j.inicio, c.from);
        EXPECT_EQ(j.fim, c.to);
    }
}

// A condominium's slip: the unit reference, and with RESUMO "S" the first
// eight lines of the unit's apportionment of the month before in both
// parts; a slip whose receivable the list does not hold gets neither.
TEST_F(BoletoPrintTest, CondominiumUnitAndSummary)
{
    Slip s;
    s.ourNumber = QStringLiteral("00000077-1");
    s.document = QStringLiteral("00000077");
    addSlip(1, s);
    Slip other = s;
    other.ourNumber = QStringLiteral("00000078-2");
    other.document = QStringLiteral("00000078");
    addSlip(2, other);
    // Ten February lines of unit 101 in scrambled order (one late on the
    // last day), one of January, one of March and one of another unit.
    const int items[] = {7, 2, 10, 5, 1, 9, 3, 8, 4, 6};
    int id = 0;
    for (int item : items)
        exec(QStringLiteral("insert into M_ORCA_MES (ID, COD_EMP, NUMAPT, DATAL, ITEM, DESCRICAO, VALOR) "
                            "values (:p0, 8, '101', :p1, :p2, :p3, :p4)"),
             {++id, item == 8 ? QDateTime(QDate(2024, 2, 29), QTime(23, 0)) : QDate(2024, 2, item + 10).startOfDay(),
              QStringLiteral("%1").arg(item, 2, 10, QLatin1Char('0')), QStringLiteral("RATEIO ITEM %1").arg(item),
              item * 1000.5});
    const struct
    {
        const char *apt;
        QDate date;
        const char *item;
    } outside[] = {{"101", {2024, 1, 31}, "00"}, {"101", {2024, 3, 1}, "00"}, {"102", {2024, 2, 15}, "00"}};
    for (const auto &o : outside)
        exec(QStringLiteral("insert into M_ORCA_MES (ID, COD_EMP, NUMAPT, DATAL, ITEM, DESCRICAO, VALOR) "
                            "values (:p0, 8, :p1, :p2, :p3, 'FORA', 1)"),
             {++id, QLatin1String(o.apt), o.date.startOfDay(), QLatin1String(o.item)});

    CondominioBoleto condo;
    condo.ativo = true;
    condo.resumo = true;
    condo.inicioPeriodo = QDate(2024, 3, 1);
    condo.lista = {{QStringLiteral("00000077-1"), QStringLiteral("00000077"), QStringLiteral("101")}};
    condo.orcamento = [this](const QString &apt, const JanelaResumo &j) { return orcamentoDoMes(*dm, Condo, apt, j); };

    const ReportDocument doc = draw(TextosDoBoleto(condo));
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(rightAt(doc, 1, 556, 552), QStringList{QStringLiteral("REF. UNIDS: 101")});
    EXPECT_EQ(rightAt(doc, 1, 552, 907), QStringList{QStringLiteral("REF. UNIDS: 101")});
    const double leftTops[] = {462, 476, 490, 504};
    const double rightTops[] = {462, 477, 491, 505};
    for (int slot = 0; slot < 8; ++slot) {
        const int item = slot + 1;
        SCOPED_TRACE(item);
        const bool left = slot < 4;
        const double top = left ? leftTops[slot] : rightTops[slot - 4];
        const QString text = QStringLiteral("%1 RATEIO ITEM %2").arg(item, 2, 10, QLatin1Char('0')).arg(item);
        const QString value = FormatStr(QStringLiteral("%12s"), FormatFloat(QStringLiteral("#,##0.00"), item * 1000.5));
        ASSERT_EQ(value.size(), 12);
        EXPECT_EQ(textsAt(doc, 1, left ? 117 : 340, top), QStringList{text});
        EXPECT_EQ(rightAt(doc, 1, left ? 300 : 523, top), QStringList{value});
        EXPECT_EQ(textsAt(doc, 1, left ? 119 : 342, top + 355), QStringList{text});
        EXPECT_EQ(rightAt(doc, 1, left ? 302 : 525, top + 355), QStringList{value});
    }
    const QString page1 = allTexts(doc, 1);
    EXPECT_FALSE(page1.contains(QStringLiteral("RATEIO ITEM 9"))) << page1.toStdString();
    EXPECT_FALSE(page1.contains(QStringLiteral("RATEIO ITEM 10")));
    EXPECT_FALSE(page1.contains(QStringLiteral("FORA")));
    // The remark and comments keep their own lines below the summary.
    EXPECT_EQ(textsAt(doc, 1, 117, 522), QStringList{QStringLiteral("REF. MARCO")});
    EXPECT_EQ(textsAt(doc, 1, 119, 908), QStringList{QStringLiteral("MULTA DE 2%")});

    // The second slip's receivable is not in the list.
    const QString page2 = allTexts(doc, 2);
    EXPECT_FALSE(page2.contains(QStringLiteral("REF. UNIDS"))) << page2.toStdString();
    EXPECT_FALSE(page2.contains(QStringLiteral("RATEIO")));

    // Without RESUMO "S" only the unit reference.
    condo.resumo = false;
    const ReportDocument plain = draw(TextosDoBoleto(condo));
    EXPECT_EQ(rightAt(plain, 1, 556, 552), QStringList{QStringLiteral("REF. UNIDS: 101")});
    EXPECT_FALSE(allTexts(plain, 1).contains(QStringLiteral("RATEIO")));

    // The same company with the cash form opened normally: nothing of the unit.
    condo.ativo = false;
    condo.resumo = true;
    const ReportDocument normal = draw(TextosDoBoleto(condo));
    EXPECT_FALSE(allTexts(normal, 1).contains(QStringLiteral("REF. UNIDS")));
    EXPECT_FALSE(allTexts(normal, 1).contains(QStringLiteral("RATEIO")));
}

// The slip form opened from the condominium register: the units' slips
// carry their reference and the summary of the month before the period.
TEST_F(BoletoPrintTest, CondominiumModeThroughTheForm)
{
    exec(QStringLiteral("update O_EMPRESA set COD_BANCO = '341', RESUMO = 'S' where COD_EMP = 8"));
    openCompany(Condo);
    addAccount(Condo, QStringLiteral("341"), QStringLiteral("1111"), QStringLiteral("22222"), QStringLiteral("109"));
    for (const auto &[id, apt, name] : {std::tuple{1, "101", "ANA"}, std::tuple{2, "102", "BRUNO"}})
        exec(QStringLiteral("insert into M_APARTAMENTO (ID, NUMAPT, COD_EMP, RAZAO_SOCIAL) values (:p0, :p1, 8, :p2)"),
             {id, QString::fromLatin1(apt), QString::fromLatin1(name)});
    for (int item = 1; item <= 3; ++item)
        exec(QStringLiteral("insert into M_ORCA_MES (ID, COD_EMP, NUMAPT, DATAL, ITEM, DESCRICAO, VALOR) "
                            "values (:p0, 8, '101', '2024-02-10', :p1, :p2, 10)"),
             {item, QStringLiteral("0%1").arg(item), QStringLiteral("TAXA %1").arg(item)});
    addCpr(1, {2024, 3, 10}, 500, Condo, QStringLiteral("101"));
    addCpr(2, {2024, 3, 10}, 500, Condo, QStringLiteral("102"));
    QList<QVariantMap> mails;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"),
                                     [&](QWidget *, int, const QVariantMap &v) { mails << v; });
    for (int tag : {2, 0}) {
        SCOPED_TRACE(tag);
        mails.clear();
        TXF_CAIXA caixa;
        caixa.setTag(tag);
        kx::test::ScriptedDialogs dialogs;
        run(dialogs, [&](TXF_Boleto *f) {
            leave(f, f->edtDataf);
            f->DBGrid1->markAll();
            QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
            f->cbEnvia->setChecked(true);
            dialogs.preview();
            QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        });
        ASSERT_EQ(mails.size(), 2);
        const QString ana = pdfText(mails[0].value(QStringLiteral("anexos")).toStringList().value(0));
        const QString bruno = pdfText(mails[1].value(QStringLiteral("anexos")).toStringList().value(0));
        EXPECT_TRUE(ana.contains(QStringLiteral("ANA"))) << ana.toStdString();
        EXPECT_TRUE(bruno.contains(QStringLiteral("BRUNO"))) << bruno.toStdString();
        EXPECT_EQ(ana.contains(QStringLiteral("REF. UNIDS: 101")), tag == 2);
        EXPECT_EQ(ana.contains(QStringLiteral("03 TAXA 3")), tag == 2);
        EXPECT_EQ(bruno.contains(QStringLiteral("REF. UNIDS: 102")), tag == 2);
        EXPECT_FALSE(bruno.contains(QStringLiteral("TAXA")));
    }
}

namespace {

// The scripted dialogs, with the preview painted into a PDF file so that
// its pages can be counted.
class PreviewToPdf : public kx::test::ScriptedDialogs
{
public:
    explicit PreviewToPdf(QString path)
        : m_path(std::move(path))
    {
    }
    bool preview(const QString &caption, const kx::ui::PaintPages &paint) override
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_path);
        paint(&printer);
        return ScriptedDialogs::preview(caption, paint);
    }

private:
    QString m_path;
};

} // namespace

// Slips of customers whose names look alike: each e-mail gets a PDF of its
// payer's slips only and the address of the customer with that document.
class BoletoEmailTest : public BoletoPrintTest
{
protected:
    void SetUp() override
    {
        BoletoPrintTest::SetUp();
        exec(QStringLiteral("update F_CLIENTE set CPF_CNPJ = '11.222.333/0001-81', EMAIL = 'compras@mercado.com.br' "
                            "where COD_EMP = 7 and COD_CLIENTE = 1"));
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, CPF_CNPJ, EMAIL, CIDADE) values "
                            "(7, 2, 'MERCADO BOM PRECO FILIAL', '22.333.444/0001-90', 'filial@mercado.com.br', 'CONTAGEM')"));
        // Another company's customer with the first one's document.
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (9, 'OUTRA')"));
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, CPF_CNPJ, EMAIL) values "
                            "(9, 1, 'MERCADO BOM PRECO', '11222333000181', 'outra@empresa.com.br')"));
        addCpr(1, {2024, 3, 5}, 100, Company, {}, 1);
        addCpr(2, {2024, 3, 10}, 200, Company, {}, 2);
        addCpr(3, {2024, 3, 20}, 300, Company, {}, 1);
        addCpr(4, {2024, 3, 25}, 400, Company, {}, 2);
        kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"), [this](QWidget *, int, const QVariantMap &v) {
            mails << v;
        });
    }

    // Lists the period, transfers every receivable and spoils the stored
    // bar code of document 4.
    void transferAll(TXF_Boleto *f)
    {
        leave(f, f->edtDataf);
        f->DBGrid1->markAll();
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
        ASSERT_EQ(slips(), 4);
        exec(QStringLiteral("update X_BOL set LINHA_DIG = substring(LINHA_DIG from 1 for 4) || "
                            "case when substring(LINHA_DIG from 5 for 1) = '1' then '2' else '1' end || "
                            "substring(LINHA_DIG from 6 for 39) where NUM_DOCUMENTO = '00000004'"));
        f->IBQuery1->close();
        f->IBQuery1->open();
    }

    QList<QVariantMap> mails;
};

TEST_F(BoletoEmailTest, OnePdfPerPayerAndTheRecipientByDocument)
{
    QTemporaryDir dir;
    const QString previewPdf = dir.filePath(QStringLiteral("preview.pdf"));
    PreviewToPdf dialogs(previewPdf);
    run(dialogs, [&](TXF_Boleto *f) {
        transferAll(f);
        f->cbEnvia->setChecked(true);
        dialogs.answer(Button::Ok).preview();
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        EXPECT_FALSE(f->cbEnvia->isChecked());
    });
    const auto &shown = dialogs.shown();
    const auto skipped = std::find_if(shown.begin(), shown.end(), [](const auto &s) {
        return s.text.contains(QStringLiteral("não impressos"));
    });
    ASSERT_NE(skipped, shown.end());
    EXPECT_TRUE(skipped->text.contains(QStringLiteral("Doc. 00000004, vencimento 25/03/2024"))) << skipped->text.toStdString();
    EXPECT_EQ(pdfPages(previewPdf), 3);

    ASSERT_EQ(mails.size(), 2);
    const struct
    {
        const char *to;
        const char *file;
        int pages;
        const char *has;
        const char *hasNot;
    } expected[] = {
        {"compras@mercado.com.br", "BOLETO_11222333000181.PDF", 2, "BELO HORIZONTE", "CONTAGEM"},
        {"filial@mercado.com.br", "BOLETO_22333444000190.PDF", 1, "CONTAGEM", "BELO HORIZONTE"},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString path = QDir(program.path()).filePath(QLatin1String(expected[i].file));
        EXPECT_EQ(mails[i].value(QStringLiteral("para")).toString(), QLatin1String(expected[i].to));
        EXPECT_EQ(mails[i].value(QStringLiteral("anexos")).toStringList(), QStringList{path});
        EXPECT_EQ(pdfPages(path), expected[i].pages);
        const QString text = pdfText(path);
        EXPECT_TRUE(text.contains(QLatin1String(expected[i].has))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String(expected[i].hasNot)));
        EXPECT_FALSE(text.contains(QStringLiteral("00000004")));
    }
}

// Without the tick nothing is written or mailed; a file that cannot be
// written stops before the e-mail form and keeps the tick.
TEST_F(BoletoEmailTest, NoTickNoMailAndAnUnwritableFileStops)
{
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Boleto *f) {
        transferAll(f);
        dialogs.answer(Button::Ok).preview();
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        EXPECT_TRUE(mails.isEmpty());
        EXPECT_TRUE(QDir(program.path()).entryList({QStringLiteral("BOLETO*")}).isEmpty());

        kx::sys::setProgramFolder(program.path() + QStringLiteral("/no/such/folder/"));
        f->cbEnvia->setChecked(true);
        dialogs.answer(Button::Ok).preview().answer(Button::Ok);
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        EXPECT_TRUE(mails.isEmpty());
        EXPECT_TRUE(f->cbEnvia->isChecked());
        kx::sys::setProgramFolder(program.path());
    });
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().messageKind, kx::ui::MessageKind::Error);
    EXPECT_TRUE(dialogs.shown().last().text.contains(QStringLiteral("BOLETO_11222333000181.PDF")));
}

// "Avulso": one receipt per marked receivable in list order, sent to the
// printer of impressora.txt at once.
TEST_F(BoletoPrintTest, AvulsoPrintsTheMarkedReceiptsAtOnce)
{
    exec(QStringLiteral("update O_EMPRESA set ENDERECO = 'RUA DA BAHIA, 100', BAIRRO = 'CENTRO', ESTADO = 'MG' "
                        "where COD_EMP = 7"));
    openCompany(Company);
    addCpr(11, {2024, 3, 10}, 150.4);
    addCpr(12, {2024, 3, 15}, 300);
    addCpr(13, {2024, 3, 20}, 80);
    addCpr(14, {2024, 3, 25}, 1234.56);
    QTemporaryDir printer;
    const QString port = printer.filePath(QStringLiteral("porta.prn"));
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Boleto *f) {
        leave(f, f->edtDataf);
        for (int row : {0, 1, 3})
            f->DBGrid1->setMarked(row, true);
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
        ASSERT_TRUE(f->BitBtn3->isEnabled());

        // No printer file: nothing printed, and the user is told.
        dialogs.answer(Button::Ok);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        EXPECT_FALSE(QFile::exists(port));

        auto name = [&](const QString &printer) {
            QFile list(QDir(program.path()).filePath(QStringLiteral("impressora.txt")));
            ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
            list.write((QStringLiteral("  ") + printer + QStringLiteral("  \r\nLPT2\r\n")).toLocal8Bit());
        };
        // A port that cannot be opened: told, nothing printed.
        name(printer.filePath(QStringLiteral("no/such/porta.prn")));
        dialogs.answer(Button::Ok);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);

        name(port);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    });
    // The form, then the two messages.
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown().at(1).messageKind, kx::ui::MessageKind::Error);
    EXPECT_TRUE(dialogs.shown().at(1).text.contains(QStringLiteral("impressora.txt")));
    EXPECT_EQ(dialogs.shown().at(2).messageKind, kx::ui::MessageKind::Error);
    EXPECT_TRUE(dialogs.shown().at(2).text.contains(QStringLiteral("no/such/porta.prn")));
    QFile golden((kx::test::sourceDir() + QStringLiteral("/tests/cash/golden/recibos_avulsos.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QFile printed(port);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_EQ(printed.readAll(), golden.readAll());
}

// The receipt's lines as the layout gives them, whatever the texts' widths.
TEST(ReciboAvulso, ThirtyLinesOfFixedWidths)
{
    const EmitenteRecibo emitente{QStringLiteral("X"), QString(), QString(), QString(), QString()};
    const QString r = reciboAvulso(emitente, {QStringLiteral("1"), QDate(2024, 1, 2), 0.01});
    const QStringList lines = r.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 31); // the last CR LF closes line 30
    EXPECT_TRUE(lines.last().isEmpty());
    const int widths[] = {85, 83, 85, 83, 83, 85, 83, 85, 85, 1, 85, 69, 83, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85,
                          0,  0,  0,  0,  85, 0};
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(lines.at(i).size(), widths[i]) << "line " << i + 1;
    EXPECT_EQ(lines.at(12), QStringLiteral("          | Um Centavo").leftJustified(82) + QLatin1Char('|'));
    EXPECT_EQ(lines.at(1).mid(44, 8), QStringLiteral("1       "));
    // A name longer than the frame is not cut.
    const QString longName(90, QLatin1Char('A'));
    EXPECT_TRUE(reciboAvulso({longName, {}, {}, {}, {}}, {}).contains(longName + QLatin1Char('|')));
}
