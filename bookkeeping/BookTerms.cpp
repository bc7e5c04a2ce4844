#include "bookkeeping/BookTerms.h"

#include "bookkeeping/BookFrame.h"
#include "common/DateRoutines.h"
#include "common/NumberWords.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::bookkeeping {

namespace {

constexpr int PageLines = 88;
constexpr int PageColumns = 96;
constexpr int FirstLine = 5;  // the page-number line
constexpr int BodyLine = 9;   // where the term, and a continuation page, begins

// Only a to z: the printer folds the accented capitals' small letters later.
QString upperAscii(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return out;
}

QString folded(const QString &text)
{
    return TextoImpressora(text);
}

// What the rows of the layouts print, worked out once.
struct TermText
{
    const TermInput &in;
    QString kind, bookText, startText, formText;
    QString first, last, order;
    QString wordsFirst, wordsLast, wordsOrder;
    QString year; // of the period lines
    QString openingDay, openingMonth, closingDay, closingMonth;
    QString place;
    bool registered = false;      // a registration number is given
    bool companyRegistry = false; // "32": the commercial registry's wording
    bool lastEntryGiven = false;

    const PartyRecord &party() const { return in.company.party; }
    QString street() const
    {
        return folded(party().address).trimmed() + QStringLiteral(", ") + party().number.trimmed();
    }
    QString complement() const { return folded(party().complement).trimmed(); }
    // "dd DE MONTH DE yyyy A dd DE MONTH DE yyyy" of the book's year.
    QString period() const
    {
        return openingDay + QStringLiteral(" DE ") + openingMonth + QStringLiteral(" DE ") + year
               + QStringLiteral(" A ") + closingDay + QStringLiteral(" DE ") + closingMonth + QStringLiteral(" DE ")
               + year;
    }
    QString pages() const
    {
        return first + QLatin1Char('(') + wordsFirst + QStringLiteral(")") + QStringLiteral(" A ") + last
               + QLatin1Char('(') + wordsLast + QLatin1Char(')');
    }
};

QString monthOf(const QString &date)
{
    return upperAscii(MostraMes(bookDate(date)));
}

QString placeLine(const PartyRecord &p)
{
    return AlinhaEsq(folded(p.district), 33).trimmed() + QStringLiteral(" - ") + AlinhaEsq(folded(p.city), 23).trimmed()
           + QStringLiteral(" - ") + AlinhaEsq(p.state, 14).trimmed() + QStringLiteral(" - ")
           + AlinhaEsq(p.zip, 10).trimmed();
}

enum class Style { Plain, Centred, Folded };

// One printed line of a layout: its content after `indent` blanks, then the
// advance of the line counter. A row with a condition that fails prints
// nothing and does not advance.
struct TermRow
{
    int advance;
    int indent;
    Style style;
    QString (*content)(const TermText &);
    bool (*when)(const TermText &) = nullptr;
};
using TermRows = QVector<TermRow>;

const TermRows &layoutA()
{
    constexpr int I = 11;
    static const TermRows rows{
        {2, 0, Style::Centred, [](const TermText &) { return QStringLiteral("TERMO DE AUTENTICAÇÃO - LIVRO DIGITAL"); }},
        {2, 0, Style::Centred, [](const TermText &t) { return QStringLiteral("TERMO DE ") + t.kind; }},
        {2, 0, Style::Centred, [](const TermText &) { return QStringLiteral("LIVRO DIARIO"); }},
        {3, 0, Style::Centred, [](const TermText &t) { return QStringLiteral("NUMERO DE ORDEM ") + t.order; }},
        {1, I, Style::Folded,
         [](const TermText &t) {
             return QStringLiteral("CONTEM ESTE CONJUNTO DE FORMULÁRIOS COM, ") + t.last + QLatin1Char('(') + t.wordsLast
                    + QLatin1Char(')') + QStringLiteral(" FOLHAS");
         }},
        {1, I, Style::Plain, [](const TermText &t) { return QStringLiteral("NUMERADAS MECANICAMENTE DE ") + t.pages(); }},
        {1, I, Style::Folded,
         [](const TermText &t) {
             return QStringLiteral("E SERVIRÁ DE LIVRO DIÁRIO GERAL DE NÚMERO ") + t.order
                    + QStringLiteral(" DA SOCIEDADE EMPRESARIAL");
         }},
        {1, I, Style::Folded, [](const TermText &t) { return t.party().name; }},
        {1, I, Style::Plain,
         [](const TermText &t) {
             return QStringLiteral("ESTABELECIDA À ") + t.street() + QStringLiteral(" - ") + t.complement();
         }},
        {1, I, Style::Plain, [](const TermText &t) { return t.place; }},
        {1, I, Style::Plain,
         [](const TermText &t) {
             return QStringLiteral("COM ") + t.in.registryWording.trimmed() + QLatin1Char(' ')
                    + t.in.company.registration;
         },
         [](const TermText &t) { return t.registered; }},
        {1, I, Style::Plain,
         [](const TermText &t) {
             return QStringLiteral("NA ") + t.in.dateWording.trimmed() + QLatin1Char(' ') + t.in.company.registrationDate;
         },
         [](const TermText &t) { return t.registered; }},
        {1, I, Style::Plain, [](const TermText &t) { return QStringLiteral("E CNPJ ") + t.party().cnpj; }},
        {2, I, Style::Plain,
         [](const TermText &t) { return QStringLiteral("PERÍODO ESCRITURADO: ") + t.period(); }},
        {1, I, Style::Plain,
         [](const TermText &) {
             return QStringLiteral("CONFORME DETERMINA A INSTRUÇÃO NORMATIVA Nº 82 DE 19 DE FEVEREIRO DE 2021");
         }},
        {1, I, Style::Plain,
         [](const TermText &) {
             return QStringLiteral("DO D.R.E.I, SEU ART. 5º, DECLARAMOS QUE O PRESENTE LIVRO ENCONTRA-SE");
         }},
        {3, I, Style::Plain,
         [](const TermText &) {
             return QStringLiteral("TOTALMENTE ESCRITURADO, DE ACORDO, COM A DOCUMENTAÇÃO QUE NOS FOI APRESENTADA.");
         }},
    };
    return rows;
}

// The declaration that closes layouts B and C.
const TermRows &declaration()
{
    constexpr int I = 20;
    static const TermRows rows{
        {1, I, Style::Plain,
         [](const TermText &) { return QStringLiteral("     CONFORME DETERMINA A INSTRUÇÃO NORMATIVA Nº 11 DE"); }},
        {1, I, Style::Plain,
         [](const TermText &) { return QStringLiteral("05/12/2013 DO D.R.E.I, DECLARAMOS QUE O PRESENTE LIVRO"); }},
        {1, I, Style::Plain,
         [](const TermText &) { return QStringLiteral("ENCONTRA-SE TOTALMENTE ESCRITURADO, DE  ACORDO  COM  A"); }},
        {2, I, Style::Plain, [](const TermText &) { return QStringLiteral("DOCUMENTAÇÃO QUE NOS FOI APRESENTADA."); }},
    };
    return rows;
}

const TermRows &layoutB()
{
    constexpr int I = 20;
    static const TermRows rows = TermRows{
        {4, 0, Style::Centred, [](const TermText &t) { return QStringLiteral("TERMO DE ") + t.kind; }},
        {2, 0, Style::Centred, [](const TermText &t) { return t.bookText; }},
        {4, 42, Style::Plain, [](const TermText &t) { return QStringLiteral("NUMERO DE ORDEM ") + t.order; }},
        {1, I, Style::Folded, [](const TermText &t) { return QStringLiteral("     ") + t.startText; }},
        {1, I, Style::Folded,
         [](const TermText &t) {
             return t.last + QLatin1Char('(') + t.wordsLast + QStringLiteral(") FOLHAS NUMERADAS");
         }},
        {1, I, Style::Plain, [](const TermText &t) { return t.formText + QLatin1Char(' ') + t.pages(); }},
        {1, I, Style::Folded,
         [](const TermText &t) {
             return (t.in.closing ? QStringLiteral("E SERVIU DE LIVRO DIARIO GERAL NUM. ")
                                  : QStringLiteral("E SERVIRA DE LIVRO DIARIO GERAL NUM. "))
                    + t.order + QLatin1Char('(') + t.wordsOrder + QLatin1Char(')');
         }},
        {2, I, Style::Plain, [](const TermText &) { return QStringLiteral("DA SOCIEDADE EMPRESARIA ABAIXO IDENTIFICADA:"); },
         [](const TermText &t) { return t.companyRegistry; }},
        {1, I, Style::Plain, [](const TermText &) { return QStringLiteral("DEVIDAMENTE REGISTRADA NO CARTORIO DE PESSOAS"); },
         [](const TermText &t) { return !t.companyRegistry; }},
        {2, I, Style::Plain, [](const TermText &) { return QStringLiteral("JURIDICAS ABAIXO IDENTIFICADA:"); },
         [](const TermText &t) { return !t.companyRegistry; }},
        {1, I, Style::Plain,
         [](const TermText &t) { return QStringLiteral("RAZAO SOCIAL....... : ") + folded(t.party().name); }},
        {1, I, Style::Plain, [](const TermText &t) { return QStringLiteral("ENDERECO........... : ") + t.street(); }},
        {1, I, Style::Plain, [](const TermText &t) { return Brancos(22) + QStringLiteral(" - ") + t.complement(); },
         [](const TermText &t) { return !t.complement().isEmpty(); }},
        {1, I, Style::Plain, [](const TermText &t) { return Brancos(22) + t.place; }},
        {1, I, Style::Plain, [](const TermText &t) { return QStringLiteral("CNPJ............... : ") + t.party().cnpj; }},
        {1, I, Style::Plain,
         [](const TermText &t) { return QStringLiteral("INSCRICAO ESTADUAL  : ") + t.party().stateRegistration; },
         [](const TermText &t) { return !t.party().stateRegistration.trimmed().isEmpty(); }},
        {1, I, Style::Plain,
         [](const TermText &t) { return QStringLiteral("INSCRICAO MUNICIPAL : ") + t.in.company.municipalRegistration; },
         [](const TermText &t) { return !t.in.company.municipalRegistration.trimmed().isEmpty(); }},
        {1, I, Style::Plain,
         [](const TermText &t) { return t.in.registryWording.trimmed() + QLatin1Char(' ') + t.in.company.registration; }},
        {2, I, Style::Plain,
         [](const TermText &t) { return t.in.dateWording.trimmed() + QLatin1Char(' ') + t.in.company.registrationDate; }},
        {2, I, Style::Plain,
         [](const TermText &t) {
             if (t.in.closing)
                 return QStringLiteral("PERIODO ESCRITURADO: ") + t.period();
             return QStringLiteral("ENCERRAMENTO DO EXERCICIO SOCIAL EM ") + t.closingDay + QStringLiteral(" DE ")
                    + t.closingMonth + QStringLiteral(" DE ") + t.year;
         }},
    } + declaration();
    return rows;
}

const TermRows &layoutC()
{
    constexpr int I = 20;
    static const TermRows rows = TermRows{
        // The opening term names the book where its order number would go.
        {3, 0, Style::Centred,
         [](const TermText &t) {
             return t.in.closing ? QStringLiteral("TERMO DE ") + t.kind + QStringLiteral(" DO ") + t.bookText
                                 : QStringLiteral("NUMERO DE ORDEM ") + StrZero(t.bookText, 2);
         }},
        {2, I, Style::Folded,
         [](const TermText &t) {
             return t.in.closing ? QStringLiteral("   PROCEDEREMOS, NESTA DATA, AO ENCERRAMENTO DO PRESENTE LIVRO,")
                                 : QStringLiteral("    PROCEDEREMOS, NESTA DATA, A ABERTURA DO PRESENTE LIVRO,");
         }},
        {2, I, Style::Folded,
         [](const TermText &t) {
             return QStringLiteral("DE NÚMERO ") + t.order + QStringLiteral(", ENUMERADAS ") + t.formText
                    + QLatin1Char(' ') + t.pages() + (t.in.closing ? QStringLiteral(" FOLHAS") : QString());
         }},
        {2, I, Style::Folded,
         [](const TermText &t) {
             if (t.in.book != TermInventory)
                 return QStringLiteral("FOLHAS, CONTENDO A ESCRITURAÇÃO RELATIVA AO PERIODO DE ") + t.in.openingDate;
             if (!t.lastEntryGiven)
                 return QStringLiteral("FOLHAS, RELATIVA AO ESTOQUE EM 31/12/") + t.in.year;
             return (t.in.closing ? QStringLiteral("FOLHAS, RELATIVA AO ESTOQUE EM ")
                                  : QStringLiteral("FOLHASV RELATIVA AO ESTOQUE EM "))
                    + t.in.lastEntry;
         }},
        {3, I, Style::Plain,
         [](const TermText &t) {
             return t.in.book == TermInventory ? QStringLiteral("DO CONTRIBUINTE ABAIXO IDENTIFICADO:")
                                               : QStringLiteral("A ") + t.in.closingDate
                                                     + QStringLiteral(" DO CONTRIBUINTE ABAIXO IDENTIFICADO:");
         }},
        {2, I, Style::Plain,
         [](const TermText &t) { return QStringLiteral("RAZAO SOCIAL....... : ") + folded(t.party().name); }},
        {1, I, Style::Plain,
         [](const TermText &t) {
             return QStringLiteral("ENDERECO........... : ") + t.street() + QStringLiteral(" - ") + t.complement();
         }},
        {2, I, Style::Plain, [](const TermText &t) { return Brancos(22) + t.place; }},
        {2, I, Style::Plain, [](const TermText &t) { return QStringLiteral("CNPJ............... : ") + t.party().cnpj; }},
        {2, I, Style::Plain,
         [](const TermText &t) { return QStringLiteral("INSCRICAO ESTADUAL  : ") + t.party().stateRegistration; }},
        {2, I, Style::Plain,
         [](const TermText &t) { return QStringLiteral("INSCRICAO MUNICIPAL : ") + t.in.company.municipalRegistration; }},
        {2, I, Style::Plain,
         [](const TermText &t) { return t.in.registryWording.trimmed() + QLatin1Char(' ') + t.in.company.registration; },
         [](const TermText &t) { return t.registered; }},
        {2, I, Style::Plain,
         [](const TermText &t) { return t.in.dateWording.trimmed() + QLatin1Char(' ') + t.in.company.registrationDate; },
         [](const TermText &t) { return t.registered; }},
        // On a closing term the line is kept blank when no last entry is given.
        {2, I, Style::Plain,
         [](const TermText &t) {
             return t.lastEntryGiven ? QStringLiteral("Ultimo lancamento efetuado em ") + t.in.lastEntry : QString();
         },
         [](const TermText &t) { return t.in.closing; }},
    } + declaration();
    return rows;
}

const TermRows &rowsOf(TermLayout layout)
{
    switch (layout) {
    case TermLayout::A: return layoutA();
    case TermLayout::C: return layoutC();
    case TermLayout::B: break;
    }
    return layoutB();
}

bool holdsDigit(const QString &text)
{
    for (QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

int checkedInteger(const QString &caption, const QString &text)
{
    try {
        return bookInteger(text);
    } catch (const BookFieldError &e) {
        throw BookFieldError(caption + QLatin1Char(' ') + e.message());
    }
}

void checkDate(const QString &caption, const QString &text)
{
    try {
        bookDate(text);
    } catch (const BookFieldError &e) {
        throw BookFieldError(caption + QLatin1Char(' ') + e.message());
    }
}

// Places the rows of one block on the page; the block is kept on one page.
class TermPage
{
public:
    explicit TermPage(kx::print::TextPageLayout &layout) : m_layout(layout) {}

    void put(int indent, const QString &text, int advance = 1)
    {
        m_layout.place(1, Brancos(indent) + text);
        m_layout.skip(advance);
    }
    void keep(int lines)
    {
        if (m_layout.line() + lines - 1 > m_layout.lastLine())
            m_layout.newPage();
    }
    void skip(int lines) { m_layout.skip(lines); }

private:
    kx::print::TextPageLayout &m_layout;
};

} // namespace

const QVector<TermBook> &termBooks()
{
    static const QVector<TermBook> books{
        {QStringLiteral("Diário"), QStringLiteral("LIVRO DIARIO"), TermLayout::A},
        {QStringLiteral("Razão"), QStringLiteral("LIVRO RAZAO"), TermLayout::B},
        {QStringLiteral("Caixa"), QStringLiteral("LIVRO CAIXA"), TermLayout::B},
        {QStringLiteral("Registro de Entradas"), QStringLiteral("LIVRO REGISTRO DE ENTRADAS"), TermLayout::C},
        {QStringLiteral("Registro de Saidas"), QStringLiteral("LIVRO REGISTRO DE SAIDAS"), TermLayout::C},
        {QStringLiteral("Registro de Apuração de I.C.M."), QStringLiteral("LIVRO REGISTRO DE APURACAO DE I.C.M."),
         TermLayout::C},
        {QStringLiteral("Registro de Apuração de I.P.I."), QStringLiteral("LIVRO REGISTRO DE APURACAO DE I.P.I."),
         TermLayout::C},
        {QStringLiteral("Livro de Prestação de Serviços"), QStringLiteral("LIVRO LIVRO DE PRESTACAO DE SERVICOS"),
         TermLayout::C},
        {QStringLiteral("Inventário"), QStringLiteral("LIVRO LIVRO DE INVENTÁRIO"), TermLayout::C},
        {QStringLiteral("Registro de Empregados"), QStringLiteral("LIVRO LIVRO REGISTRO DE EMPREGADOS"), TermLayout::B},
        {QStringLiteral("Controle Crédito ICMS Ativo Permanente - CIAP"),
         QStringLiteral("LIVRO CONTROLE CREDITO ICMS ATIVO PERMANENTE - CIAP"), TermLayout::B},
        {QStringLiteral("Registro de Controle da Produção e do Estoque"),
         QStringLiteral("LIVRO REGISTRO DE CONTROLE DA PRODUÇÃO E DO ESTOQUE"), TermLayout::B},
    };
    return books;
}

TermLayout termLayout(int book)
{
    return book >= 0 && book < termBooks().size() ? termBooks().at(book).layout : TermLayout::B;
}

RegistryWording registryWording(const QString &rjunta)
{
    const QString prefix = rjunta.trimmed().left(2);
    if (prefix == QLatin1String("32") || prefix == QLatin1String("33"))
        return {QStringLiteral("REGISTRO NA JUCEES - NIRE: "), 0, 0};
    return {QStringLiteral("REGISTRO NO CARTORIO SOB Nº: "), 1, 1};
}

int journalLastPage(const QVariant &journal, const QVariant &incomeStatement, const QVariant &balanceSheet)
{
    int pages = 0;
    for (const QVariant &v : {journal, incomeStatement, balanceSheet})
        if (!v.isNull() && v.toInt() > 0)
            pages += v.toInt();
    return pages;
}

int closingTermPage(int journalLastPage)
{
    return journalLastPage > 0 ? journalLastPage + 1 : 0;
}

QString lastPageWords(double page)
{
    QString words = extenso(page);
    if (words.left(3) == QLatin1String(" e "))
        words = words.mid(3);
    QString trimmed = words.trimmed();
    if (trimmed.endsWith(QLatin1String("Reais."))) {
        words = trimmed.left(trimmed.size() - 7);
        trimmed = words.trimmed();
    }
    if (trimmed.endsWith(QLatin1String("Centavos.")))
        words = trimmed.left(trimmed.size() - 10);
    return words;
}

QString termWords(double count, bool masculine)
{
    QString words = (masculine ? ExtensoMasculino(count) : ExtensoFeminino(count)).trimmed();
    if (words.startsWith(QLatin1String("e ")))
        words = words.mid(2);
    return upperAscii(words);
}

QStringList termExtraLines(const QString &year)
{
    return {QStringLiteral("DECLARAMOS AINDA, QUE O PRESENTE LIVRO ENCONTRA-SE"),
            QStringLiteral("TOTALMENTE ESCRITURADO, DE ACORDO COM A DOCUMENTA-"),
            QStringLiteral("ÇÃO QUE NOS FOI APRESENTADA NO ANO DE ") + year};
}

void checkTermInput(const TermInput &in)
{
    checkedInteger(QStringLiteral("Ano :"), in.year);
    checkedInteger(QStringLiteral("Número de Ordem :"), in.order);
    checkedInteger(QStringLiteral("Página Inicial :"), in.first);
    checkedInteger(QStringLiteral("Página Final :"), in.last);
    checkDate(QStringLiteral("Data de Abertura :"), in.openingDate);
    checkDate(QStringLiteral("Data de Enceramento :"), in.closingDate);
}

void setUpTermJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(PageLines);
    job.setColumns(PageColumns);
    job.setLinesPerInch(8);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);
    job.setCopies(1);
}

QString termPdfName(bool closing)
{
    return closing ? QStringLiteral("TE.PDF") : QStringLiteral("TA.PDF");
}

void writeTerm(kx::print::TextPrintJob &job, const TermInput &in)
{
    checkTermInput(in);
    TermText t{in};
    t.kind = in.closing ? QStringLiteral("ENCERRAMENTO") : QStringLiteral("ABERTURA");
    t.bookText = upperAscii(in.bookName.trimmed());
    t.startText = upperAscii(in.startText.trimmed());
    t.formText = upperAscii(in.formText.trimmed());
    t.first = in.first.trimmed();
    t.last = in.last.trimmed();
    t.order = in.order.trimmed();
    t.wordsFirst = termWords(bookInteger(t.first));
    t.wordsLast = termWords(bookInteger(t.last));
    t.wordsOrder = termWords(bookInteger(t.order), true);
    t.year = in.bookYear;
    t.openingDay = in.openingDate.left(2);
    t.openingMonth = monthOf(in.openingDate);
    t.closingDay = in.closingDate.left(2);
    t.closingMonth = monthOf(in.closingDate);
    t.place = placeLine(in.company.party);
    t.registered = !in.company.registration.trimmed().isEmpty();
    t.companyRegistry = in.company.registration.trimmed().startsWith(QLatin1String("32"));
    t.lastEntryGiven = holdsDigit(in.lastEntry);

    setUpTermJob(job);
    kx::print::TextPageLayout layout(job);
    layout.setTopLine(BodyLine);
    layout.setLastLine(PageLines);
    layout.start(FirstLine);
    TermPage page(layout);
    if (!in.digitalFile) {
        const int number = bookInteger(in.closing ? in.last : in.first);
        page.put(62, QStringLiteral("    Paginas/Folhas: ") + StrZero(QString::number(number), 4), 0);
    }
    page.skip(BodyLine - FirstLine);

    for (const TermRow &row : rowsOf(termLayout(in.book))) {
        if (row.when && !row.when(t))
            continue;
        QString text = row.content(t);
        if (row.style == Style::Centred)
            text = Centraliza(text, PageColumns);
        else if (row.style == Style::Folded)
            text = folded(text);
        page.put(row.indent, text, row.advance);
    }

    page.skip(2);
    if (in.extraLines && !in.closing) {
        page.skip(1);
        for (const QString &line : in.extra) {
            if (line.trimmed().isEmpty())
                break;
            page.put(20, line);
        }
        page.skip(1);
    }
    page.skip(2);

    const QString &date = in.closing ? in.closingDate : in.openingDate;
    const PartyRecord &p = in.company.party;
    page.put(30,
             AlinhaEsq(upperAscii(folded(p.city).trimmed()) + QStringLiteral(" - ") + p.state.trimmed()
                           + QStringLiteral(", ") + date.left(2) + QStringLiteral(" DE ") + monthOf(date)
                           + QStringLiteral(" DE ") + date.mid(6, 4),
                       99 - 30),
             4);

    const QString rule = Replica(QLatin1Char('-'), 40);
    for (const Signer &s : in.partners) {
        if (!s.signs)
            continue;
        const bool cpf = !s.cpf.trimmed().isEmpty();
        const bool ci = !s.ci.trimmed().isEmpty();
        page.keep(3 + (cpf ? 1 : 0) + (ci ? 1 : 0));
        page.put(30, rule);
        page.put(35, AlinhaEsq(folded(s.name), 44));
        page.put(35, Brancos(22 - int(s.name.trimmed().size())) + AlinhaEsq(s.position, 44));
        if (cpf)
            page.put(25, Centraliza(QStringLiteral("CPF: ") + s.cpf, 40));
        if (ci)
            page.put(25, Centraliza(QStringLiteral("CI: ") + s.ci, 40));
        page.skip(3);
    }

    const Accountant &a = in.accountant;
    page.keep(4);
    page.put(30, rule);
    page.put(35, AlinhaEsq(folded(a.name), 44));
    page.put(30, AlinhaEsq(Brancos(22 - int(a.name.trimmed().size())) + a.qualification.trimmed()
                               + folded(QStringLiteral("  N° CRC: ")) + a.crc.trimmed() + QLatin1Char('-')
                               + a.crcState.trimmed(),
                           44));
    page.put(35, AlinhaEsq(folded(QStringLiteral("CPF: ") + a.cpf), 44), 4);
}

} // namespace kx::bookkeeping
