#include "bookkeeping/BookFrame.h"
#include "bookkeeping/BookTerms.h"

#include "platform/print/TextPrintJob.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace kx::bookkeeping;

namespace {

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// A whole page of the job's plain text: the lines given, the others empty.
QString page(const std::map<int, QString> &lines)
{
    QString out;
    for (int i = 1; i <= 88; ++i) {
        auto it = lines.find(i);
        out += (it == lines.end() ? QString() : it->second) + QStringLiteral("\r\n");
    }
    return out;
}

TermInput sample(int book, bool closing)
{
    TermInput in;
    in.book = book;
    in.closing = closing;
    in.startText = QStringLiteral(" Contem este conjunto de formularios com");
    in.formText = QStringLiteral(" mecanicamente de");
    in.year = QStringLiteral("2024");
    in.bookYear = QStringLiteral("2024");
    in.bookName = termBooks().value(book).name;
    in.openingDate = QStringLiteral("01/01/2024");
    in.closingDate = QStringLiteral("31/12/2024");
    in.lastEntry = QStringLiteral("__/__/____");
    in.order = QStringLiteral("3");
    in.first = QStringLiteral("1");
    in.last = QStringLiteral("50");
    in.registryWording = QStringLiteral("REGISTRO NA JUCEES - NIRE: ");
    in.dateWording = TermDateWording;
    in.extra = termExtraLines(QStringLiteral("2024"));
    in.company.party = {QStringLiteral("PADARIA SÃO JOSÉ LTDA"), QStringLiteral("11.222.333/0001-81"),
                        QStringLiteral("123456789"),            QStringLiteral("RUA DAS FLORES"),
                        QStringLiteral("100"),                  QStringLiteral("SALA 2"),
                        QStringLiteral("CENTRO"),               QStringLiteral("VITÓRIA"),
                        QStringLiteral("ES"),                   QStringLiteral("29000-000")};
    in.company.municipalRegistration = QStringLiteral("4455");
    in.company.registration = QStringLiteral("32200012345");
    in.company.registrationDate = QStringLiteral("10/05/2010");
    in.partners = {Signer{QStringLiteral("JOSE DA SILVA"), QStringLiteral("SOCIO ADMINISTRADOR"),
                          QStringLiteral("123.456.789-09"), QStringLiteral("1234567"), true},
                   Signer{QStringLiteral("MARIA SOUZA"), QStringLiteral("SOCIA"), QStringLiteral("222.333.444-55"),
                          QString(), false}};
    in.accountant = {QStringLiteral("ANA CONTADORA"), QStringLiteral("CONTADORA"), QStringLiteral("ES-012345"),
                     QStringLiteral("ES"), QStringLiteral("987.654.321-00")};
    return in;
}

kx::print::TextPrintJob written(const TermInput &in)
{
    kx::print::TextPrintJob job;
    writeTerm(job, in);
    return job;
}

// The place-and-date line and the signatures of the sample from `line`.
void addSignatures(std::map<int, QString> &lines, int line, const QString &date)
{
    lines[line] = blanks(30) + QStringLiteral("VITORIA - ES, ") + date;
    line += 4;
    lines[line++] = blanks(30) + QString(40, QLatin1Char('-'));
    lines[line++] = blanks(35) + QStringLiteral("JOSE DA SILVA");
    lines[line++] = blanks(35 + 9) + QStringLiteral("SOCIO ADMINISTRADOR");
    lines[line++] = blanks(25 + 10) + QStringLiteral("CPF: 123.456.789-09");
    lines[line++] = blanks(25 + 14) + QStringLiteral("CI: 1234567");
    line += 3;
    lines[line++] = blanks(30) + QString(40, QLatin1Char('-'));
    lines[line++] = blanks(35) + QStringLiteral("ANA CONTADORA");
    lines[line++] = blanks(30 + 9) + QStringLiteral("CONTADORA  No CRC: ES-012345-ES");
    lines[line++] = blanks(35) + QStringLiteral("CPF: 987.654.321-00");
}

} // namespace

TEST(TermWords, PageCountsInWordsAsTheFormAndTheTermsWriteThem)
{
    const struct { double n; const char *beside; const char *printed; } cases[] = {
        {0, "", ""},
        {1, "Um Real.", "UMA"},
        {2, "Dois", "DUAS"},
        {50, "Cinquenta", "CINQUENTA"},
        {1000, "Um Mil", "UMA MIL"},
        {1234, "Um Mil,  e Duzentos e Trinta e Quatro", "UMA MIL,  E DUZENTOS E TRINTA E QUATRO"},
        {2.5, "Dois Reais, e Cinquenta Centavos", "DUAS, E CINQUENTA"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(lastPageWords(c.n), QString::fromUtf8(c.beside));
        EXPECT_EQ(termWords(c.n), QString::fromUtf8(c.printed));
    }
    EXPECT_EQ(termWords(3, true), QStringLiteral("TRES"));
    EXPECT_EQ(termWords(2, true), QStringLiteral("DOIS"));
}

TEST(TermBooks, TwelveBooksWithTheirNamesLayoutsAndRegistryWording)
{
    ASSERT_EQ(termBooks().size(), 12);
    EXPECT_EQ(termBooks()[0].name, QStringLiteral("LIVRO DIARIO"));
    EXPECT_EQ(termBooks()[8].item, QStringLiteral("Inventário"));
    EXPECT_EQ(termBooks()[8].name, QStringLiteral("LIVRO LIVRO DE INVENTÁRIO"));
    EXPECT_EQ(termBooks()[9].item, QStringLiteral("Registro de Empregados"));
    const TermLayout layouts[] = {TermLayout::A, TermLayout::B, TermLayout::B, TermLayout::C,
                                  TermLayout::C, TermLayout::C, TermLayout::C, TermLayout::C,
                                  TermLayout::C, TermLayout::B, TermLayout::B, TermLayout::B};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(termLayout(i), layouts[i]) << i;
    EXPECT_EQ(termLayout(-1), TermLayout::B);

    const struct { const char *rjunta; const char *wording; int start, form; } registries[] = {
        {"32200012345", "REGISTRO NA JUCEES - NIRE: ", 0, 0},
        {" 33200012345", "REGISTRO NA JUCEES - NIRE: ", 0, 0},
        {"1234", "REGISTRO NO CARTORIO SOB Nº: ", 1, 1},
        {"", "REGISTRO NO CARTORIO SOB Nº: ", 1, 1},
    };
    for (const auto &r : registries) {
        const RegistryWording w = registryWording(QString::fromLatin1(r.rjunta));
        EXPECT_EQ(w.wording, QString::fromUtf8(r.wording)) << r.rjunta;
        EXPECT_EQ(w.start, r.start) << r.rjunta;
        EXPECT_EQ(w.form, r.form) << r.rjunta;
    }

    EXPECT_EQ(journalLastPage(QVariant(40), QVariant(3), QVariant(2)), 45);
    EXPECT_EQ(journalLastPage(QVariant(40), QVariant(), QVariant(-1)), 40);
    EXPECT_EQ(journalLastPage(QVariant(), QVariant(), QVariant()), 0);

    // Opening term page 1, journal pages 2 to 10: the closing term is page
    // 11 of a book of 11 pages.
    const struct
    {
        int journalLast, closing;
    } books[] = {{10, 11}, {45, 46}, {1, 2}, {0, 0}};
    for (const auto &b : books)
        EXPECT_EQ(closingTermPage(b.journalLast), b.closing) << b.journalLast;
}

TEST(TermPages, AuthenticationTermOfTheDigitalJournal)
{
    const kx::print::TextPrintJob job = written(sample(TermJournal, false));
    EXPECT_EQ(job.linesPerPage(), 88);
    EXPECT_EQ(job.columns(), 96);
    EXPECT_EQ(job.charsPerInch(), 12);
    EXPECT_EQ(job.linesPerInch(), 8);
    std::map<int, QString> lines{
        {5, blanks(66) + QStringLiteral("Paginas/Folhas: 0001")},
        {9, blanks(29) + QStringLiteral("TERMO DE AUTENTICACAO - LIVRO DIGITAL")},
        {11, blanks(39) + QStringLiteral("TERMO DE ABERTURA")},
        {13, blanks(42) + QStringLiteral("LIVRO DIARIO")},
        {15, blanks(39) + QStringLiteral("NUMERO DE ORDEM 3")},
        {18, blanks(11) + QStringLiteral("CONTEM ESTE CONJUNTO DE FORMULARIOS COM, 50(CINQUENTA) FOLHAS")},
        {19, blanks(11) + QStringLiteral("NUMERADAS MECANICAMENTE DE 1(UMA) A 50(CINQUENTA)")},
        {20, blanks(11) + QStringLiteral("E SERVIRA DE LIVRO DIARIO GERAL DE NUMERO 3 DA SOCIEDADE EMPRESARIAL")},
        {21, blanks(11) + QStringLiteral("PADARIA SAO JOSE LTDA")},
        {22, blanks(11) + QStringLiteral("ESTABELECIDA A RUA DAS FLORES, 100 - SALA 2")},
        {23, blanks(11) + QStringLiteral("CENTRO - VITORIA - ES - 29000-000")},
        {24, blanks(11) + QStringLiteral("COM REGISTRO NA JUCEES - NIRE: 32200012345")},
        {25, blanks(11) + QStringLiteral("NA DATA DO ARQUIVAMENTO DOS ATOS CONSTITUTIVOS: 10/05/2010")},
        {26, blanks(11) + QStringLiteral("E CNPJ 11.222.333/0001-81")},
        {27, blanks(11) + QStringLiteral("PERIODO ESCRITURADO: 01 DE JANEIRO DE 2024 A 31 DE DEZEMBRO DE 2024")},
        {29, blanks(11) + QStringLiteral("CONFORME DETERMINA A INSTRUCAO NORMATIVA No 82 DE 19 DE FEVEREIRO DE 2021")},
        {30, blanks(11) + QStringLiteral("DO D.R.E.I, SEU ART. 5o, DECLARAMOS QUE O PRESENTE LIVRO ENCONTRA-SE")},
        {31, blanks(11)
                 + QStringLiteral("TOTALMENTE ESCRITURADO, DE ACORDO, COM A DOCUMENTACAO QUE NOS FOI APRESENTADA.")},
    };
    addSignatures(lines, 38, QStringLiteral("01 DE JANEIRO DE 2024"));
    ASSERT_EQ(job.pageCount(), 1);
    EXPECT_EQ(job.plainText(), page(lines));

    // Without a registration number its two lines are left out.
    TermInput unregistered = sample(TermJournal, false);
    unregistered.company.registration.clear();
    const kx::print::TextPrintJob other = written(unregistered);
    std::map<int, QString> shifted;
    for (const auto &[line, text] : lines)
        if (line < 24)
            shifted[line] = text;
        else if (line > 25)
            shifted[line - 2] = text;
    EXPECT_EQ(other.plainText(), page(shifted));
}

TEST(TermPages, GeneralBookOpeningAndClosing)
{
    // A "33" number is the commercial registry's on the form, yet only "32"
    // gives the company wording on the term.
    TermInput in = sample(TermLedger, false);
    in.company.registration = QStringLiteral("33200012345");
    std::map<int, QString> lines{
        {5, blanks(66) + QStringLiteral("Paginas/Folhas: 0001")},
        {9, blanks(39) + QStringLiteral("TERMO DE ABERTURA")},
        {13, blanks(42) + QStringLiteral("LIVRO RAZAO")},
        {15, blanks(42) + QStringLiteral("NUMERO DE ORDEM 3")},
        {19, blanks(20) + QStringLiteral("     CONTEM ESTE CONJUNTO DE FORMULARIOS COM")},
        {20, blanks(20) + QStringLiteral("50(CINQUENTA) FOLHAS NUMERADAS")},
        {21, blanks(20) + QStringLiteral("MECANICAMENTE DE 1(UMA) A 50(CINQUENTA)")},
        {22, blanks(20) + QStringLiteral("E SERVIRA DE LIVRO DIARIO GERAL NUM. 3(TRES)")},
        {23, blanks(20) + QStringLiteral("DEVIDAMENTE REGISTRADA NO CARTORIO DE PESSOAS")},
        {24, blanks(20) + QStringLiteral("JURIDICAS ABAIXO IDENTIFICADA:")},
        {26, blanks(20) + QStringLiteral("RAZAO SOCIAL....... : PADARIA SAO JOSE LTDA")},
        {27, blanks(20) + QStringLiteral("ENDERECO........... : RUA DAS FLORES, 100")},
        {28, blanks(42) + QStringLiteral(" - SALA 2")},
        {29, blanks(42) + QStringLiteral("CENTRO - VITORIA - ES - 29000-000")},
        {30, blanks(20) + QStringLiteral("CNPJ............... : 11.222.333/0001-81")},
        {31, blanks(20) + QStringLiteral("INSCRICAO ESTADUAL  : 123456789")},
        {32, blanks(20) + QStringLiteral("INSCRICAO MUNICIPAL : 4455")},
        {33, blanks(20) + QStringLiteral("REGISTRO NA JUCEES - NIRE: 33200012345")},
        {34, blanks(20) + QStringLiteral("DATA DO ARQUIVAMENTO DOS ATOS CONSTITUTIVOS: 10/05/2010")},
        {36, blanks(20) + QStringLiteral("ENCERRAMENTO DO EXERCICIO SOCIAL EM 31 DE DEZEMBRO DE 2024")},
        {38, blanks(20) + QStringLiteral("     CONFORME DETERMINA A INSTRUCAO NORMATIVA No 11 DE")},
        {39, blanks(20) + QStringLiteral("05/12/2013 DO D.R.E.I, DECLARAMOS QUE O PRESENTE LIVRO")},
        {40, blanks(20) + QStringLiteral("ENCONTRA-SE TOTALMENTE ESCRITURADO, DE  ACORDO  COM  A")},
        {41, blanks(20) + QStringLiteral("DOCUMENTACAO QUE NOS FOI APRESENTADA.")},
    };
    addSignatures(lines, 47, QStringLiteral("01 DE JANEIRO DE 2024"));
    EXPECT_EQ(written(in).plainText(), page(lines));

    // The closing term: its page is the last, the journal still named on
    // line 22, the whole period written out; "32" names the company.
    in.closing = true;
    in.company.registration = QStringLiteral("32200012345");
    in.company.municipalRegistration = QStringLiteral("  ");
    std::map<int, QString> closing;
    for (const auto &[line, text] : lines)
        if (line <= 21 || (line >= 26 && line <= 31))
            closing[line <= 21 ? line : line - 1] = text;
    closing[5] = blanks(66) + QStringLiteral("Paginas/Folhas: 0050");
    closing[9] = blanks(37) + QStringLiteral("TERMO DE ENCERRAMENTO");
    closing[22] = blanks(20) + QStringLiteral("E SERVIU DE LIVRO DIARIO GERAL NUM. 3(TRES)");
    closing[23] = blanks(20) + QStringLiteral("DA SOCIEDADE EMPRESARIA ABAIXO IDENTIFICADA:");
    closing[31] = blanks(20) + QStringLiteral("REGISTRO NA JUCEES - NIRE: 32200012345");
    closing[32] = blanks(20) + QStringLiteral("DATA DO ARQUIVAMENTO DOS ATOS CONSTITUTIVOS: 10/05/2010");
    closing[34] =
        blanks(20) + QStringLiteral("PERIODO ESCRITURADO: 01 DE JANEIRO DE 2024 A 31 DE DEZEMBRO DE 2024");
    for (int i = 0; i < 4; ++i)
        closing[36 + i] = lines[38 + i];
    addSignatures(closing, 45, QStringLiteral("31 DE DEZEMBRO DE 2024"));
    EXPECT_EQ(written(in).plainText(), page(closing));
}

TEST(TermPages, FiscalBooksInventoryAndEntries)
{
    // Inventory opening without the last entry's date: the year's end.
    TermInput in = sample(TermInventory, false);
    std::map<int, QString> lines{
        {5, blanks(66) + QStringLiteral("Paginas/Folhas: 0001")},
        {9, blanks(27) + QStringLiteral("NUMERO DE ORDEM LIVRO LIVRO DE INVENTARIO")},
        {12, blanks(20) + QStringLiteral("    PROCEDEREMOS, NESTA DATA, A ABERTURA DO PRESENTE LIVRO,")},
        {14, blanks(20) + QStringLiteral("DE NUMERO 3, ENUMERADAS MECANICAMENTE DE 1(UMA) A 50(CINQUENTA)")},
        {16, blanks(20) + QStringLiteral("FOLHAS, RELATIVA AO ESTOQUE EM 31/12/2024")},
        {18, blanks(20) + QStringLiteral("DO CONTRIBUINTE ABAIXO IDENTIFICADO:")},
        {21, blanks(20) + QStringLiteral("RAZAO SOCIAL....... : PADARIA SAO JOSE LTDA")},
        {23, blanks(20) + QStringLiteral("ENDERECO........... : RUA DAS FLORES, 100 - SALA 2")},
        {24, blanks(42) + QStringLiteral("CENTRO - VITORIA - ES - 29000-000")},
        {26, blanks(20) + QStringLiteral("CNPJ............... : 11.222.333/0001-81")},
        {28, blanks(20) + QStringLiteral("INSCRICAO ESTADUAL  : 123456789")},
        {30, blanks(20) + QStringLiteral("INSCRICAO MUNICIPAL : 4455")},
        {32, blanks(20) + QStringLiteral("REGISTRO NA JUCEES - NIRE: 32200012345")},
        {34, blanks(20) + QStringLiteral("DATA DO ARQUIVAMENTO DOS ATOS CONSTITUTIVOS: 10/05/2010")},
        {36, blanks(20) + QStringLiteral("     CONFORME DETERMINA A INSTRUCAO NORMATIVA No 11 DE")},
        {37, blanks(20) + QStringLiteral("05/12/2013 DO D.R.E.I, DECLARAMOS QUE O PRESENTE LIVRO")},
        {38, blanks(20) + QStringLiteral("ENCONTRA-SE TOTALMENTE ESCRITURADO, DE  ACORDO  COM  A")},
        {39, blanks(20) + QStringLiteral("DOCUMENTACAO QUE NOS FOI APRESENTADA.")},
    };
    addSignatures(lines, 45, QStringLiteral("01 DE JANEIRO DE 2024"));
    EXPECT_EQ(written(in).plainText(), page(lines));

    // With the last entry's date the opening keeps its odd wording.
    in.lastEntry = QStringLiteral("15/12/2024");
    EXPECT_EQ(written(in).lineText(1, 16), blanks(20) + QStringLiteral("FOLHASV RELATIVA AO ESTOQUE EM 15/12/2024"));

    // The closing term names the last entry after the registration.
    in.closing = true;
    const kx::print::TextPrintJob closing = written(in);
    EXPECT_EQ(closing.lineText(1, 5), blanks(66) + QStringLiteral("Paginas/Folhas: 0050"));
    EXPECT_EQ(closing.lineText(1, 9), blanks(23) + QStringLiteral("TERMO DE ENCERRAMENTO DO LIVRO LIVRO DE INVENTARIO"));
    EXPECT_EQ(closing.lineText(1, 12),
              blanks(20) + QStringLiteral("   PROCEDEREMOS, NESTA DATA, AO ENCERRAMENTO DO PRESENTE LIVRO,"));
    EXPECT_EQ(closing.lineText(1, 14),
              blanks(20) + QStringLiteral("DE NUMERO 3, ENUMERADAS MECANICAMENTE DE 1(UMA) A 50(CINQUENTA) FOLHAS"));
    EXPECT_EQ(closing.lineText(1, 16), blanks(20) + QStringLiteral("FOLHAS, RELATIVA AO ESTOQUE EM 15/12/2024"));
    EXPECT_EQ(closing.lineText(1, 36), blanks(20) + QStringLiteral("Ultimo lancamento efetuado em 15/12/2024"));
    EXPECT_EQ(closing.lineText(1, 38), blanks(20) + QStringLiteral("     CONFORME DETERMINA A INSTRUCAO NORMATIVA No 11 DE"));
    EXPECT_EQ(closing.lineText(1, 47), blanks(30) + QStringLiteral("VITORIA - ES, 31 DE DEZEMBRO DE 2024"));

    // Without it the closing term keeps the line blank.
    in.lastEntry = QStringLiteral("__/__/____");
    const kx::print::TextPrintJob blank = written(in);
    EXPECT_EQ(blank.lineText(1, 36), QString());
    EXPECT_EQ(blank.lineText(1, 38), closing.lineText(1, 38));

    // The entries book: its period, and both registrations even when empty.
    TermInput entries = sample(3, false);
    entries.company.party.stateRegistration.clear();
    entries.company.municipalRegistration.clear();
    entries.company.registration.clear();
    const kx::print::TextPrintJob e = written(entries);
    EXPECT_EQ(e.lineText(1, 9), blanks(27) + QStringLiteral("NUMERO DE ORDEM LIVRO REGISTRO DE ENTRADAS"));
    EXPECT_EQ(e.lineText(1, 16),
              blanks(20) + QStringLiteral("FOLHAS, CONTENDO A ESCRITURACAO RELATIVA AO PERIODO DE 01/01/2024"));
    EXPECT_EQ(e.lineText(1, 18), blanks(20) + QStringLiteral("A 31/12/2024 DO CONTRIBUINTE ABAIXO IDENTIFICADO:"));
    EXPECT_EQ(e.lineText(1, 28), blanks(20) + QStringLiteral("INSCRICAO ESTADUAL  :"));
    EXPECT_EQ(e.lineText(1, 30), blanks(20) + QStringLiteral("INSCRICAO MUNICIPAL :"));
    EXPECT_EQ(e.lineText(1, 32), blanks(20) + QStringLiteral("     CONFORME DETERMINA A INSTRUCAO NORMATIVA No 11 DE"));
}

TEST(TermPages, DigitalFileStartsAtLineNineAndZeroPagesPrintEmptyWords)
{
    TermInput in = sample(TermLedger, true);
    in.digitalFile = true;
    in.last = QStringLiteral("0");
    const kx::print::TextPrintJob job = written(in);
    for (int line = 1; line < 9; ++line)
        EXPECT_EQ(job.lineText(1, line), QString()) << line;
    EXPECT_EQ(job.lineText(1, 9), blanks(37) + QStringLiteral("TERMO DE ENCERRAMENTO"));
    EXPECT_EQ(job.lineText(1, 20), blanks(20) + QStringLiteral("0() FOLHAS NUMERADAS"));
    EXPECT_EQ(job.lineText(1, 21), blanks(20) + QStringLiteral("MECANICAMENTE DE 1(UMA) A 0()"));
    EXPECT_EQ(termPdfName(true), QStringLiteral("TE.PDF"));
    EXPECT_EQ(termPdfName(false), QStringLiteral("TA.PDF"));
}

TEST(TermPages, ExtraLinesOnlyOnOpeningTermsUpToTheFirstEmptyLine)
{
    TermInput in = sample(TermLedger, false);
    in.extraLines = true;
    in.extra = {QStringLiteral("PRIMEIRA"), QStringLiteral("SEGUNDA"), QString(), QStringLiteral("NUNCA")};
    const kx::print::TextPrintJob job = written(in);
    // After the declaration ends at 40 (+2): +2, +1, the lines, +1, +2.
    EXPECT_EQ(job.lineText(1, 45), blanks(20) + QStringLiteral("PRIMEIRA"));
    EXPECT_EQ(job.lineText(1, 46), blanks(20) + QStringLiteral("SEGUNDA"));
    EXPECT_EQ(job.lineText(1, 50), blanks(30) + QStringLiteral("VITORIA - ES, 01 DE JANEIRO DE 2024"));
    EXPECT_FALSE(job.plainText().contains(QStringLiteral("NUNCA")));

    in.closing = true;
    EXPECT_FALSE(written(in).plainText().contains(QStringLiteral("PRIMEIRA")));
}

TEST(TermPages, OnlyPartnersWhoSignPrintAndTheRoleFollowsTheNameLength)
{
    TermInput in = sample(TermLedger, false);
    in.partners = {Signer{QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"), QStringLiteral("DIRETOR"), QString(), QString(), true},
                   Signer{QStringLiteral("MINUSCULO"), QStringLiteral("SOCIO"), QString(), QString(), false},
                   Signer{QStringLiteral("VAZIO"), QStringLiteral("SOCIO"), QString(), QString(), false}};
    const kx::print::TextPrintJob job = written(in);
    EXPECT_EQ(job.lineText(1, 50), blanks(30) + QString(40, QLatin1Char('-')));
    EXPECT_EQ(job.lineText(1, 51), blanks(35) + QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"));
    EXPECT_EQ(job.lineText(1, 52), blanks(35) + QStringLiteral("DIRETOR"));
    // No CPF or CI lines: the accountant follows three lines later.
    EXPECT_EQ(job.lineText(1, 56), blanks(30) + QString(40, QLatin1Char('-')));
    EXPECT_EQ(job.lineText(1, 57), blanks(35) + QStringLiteral("ANA CONTADORA"));
    EXPECT_FALSE(job.plainText().contains(QStringLiteral("MINUSCULO")));
    EXPECT_FALSE(job.plainText().contains(QStringLiteral("VAZIO")));
}

TEST(TermPages, SignaturesPastTheLastLineGoOnANewPage)
{
    TermInput in = sample(TermLedger, false);
    in.partners.clear();
    for (int i = 1; i <= 6; ++i)
        in.partners << Signer{QStringLiteral("SOCIO %1").arg(i), QStringLiteral("SOCIO"),
                              QStringLiteral("000.000.000-0%1").arg(i), QStringLiteral("CI %1").arg(i), true};
    kx::print::TextPrintJob job;
    ASSERT_NO_THROW(writeTerm(job, in));
    ASSERT_EQ(job.pageCount(), 2);
    // Partners of 8 lines from line 50: the fifth ends at line 86, the
    // sixth would run past the page's 88 lines.
    EXPECT_EQ(job.lineText(1, 83), blanks(35) + QStringLiteral("SOCIO 5"));
    EXPECT_EQ(job.lineText(1, 86), blanks(25 + 16) + QStringLiteral("CI: CI 5"));
    EXPECT_EQ(job.lineText(1, 88), QString());
    EXPECT_EQ(job.lineText(2, 9), blanks(30) + QString(40, QLatin1Char('-')));
    EXPECT_EQ(job.lineText(2, 10), blanks(35) + QStringLiteral("SOCIO 6"));
    EXPECT_EQ(job.lineText(2, 17), blanks(30) + QString(40, QLatin1Char('-')));
    EXPECT_EQ(job.lineText(2, 18), blanks(35) + QStringLiteral("ANA CONTADORA"));
    for (int line = 1; line < 9; ++line)
        EXPECT_EQ(job.lineText(2, line), QString()) << line;
}

TEST(TermPages, BoxesThatDoNotConvertAreNamedBeforeAnythingIsPrinted)
{
    const struct { const char *caption; void (*spoil)(TermInput &); } cases[] = {
        {"Página Inicial :", [](TermInput &in) { in.first = QStringLiteral("1a"); }},
        {"Página Final :", [](TermInput &in) { in.last.clear(); }},
        {"Número de Ordem :", [](TermInput &in) { in.order = QStringLiteral("x"); }},
        {"Data de Abertura :", [](TermInput &in) { in.openingDate = QStringLiteral("31/02/2024"); }},
        {"Data de Enceramento :", [](TermInput &in) { in.closingDate = QStringLiteral("__/__/____"); }},
        {"Ano :", [](TermInput &in) { in.year = QStringLiteral("20x4"); }},
    };
    for (const auto &c : cases) {
        TermInput in = sample(TermLedger, false);
        c.spoil(in);
        kx::print::TextPrintJob job;
        try {
            writeTerm(job, in);
            ADD_FAILURE() << c.caption;
        } catch (const BookFieldError &e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.caption))) << e.message().toStdString();
        }
        EXPECT_FALSE(job.isOpen()) << c.caption;
    }
}
