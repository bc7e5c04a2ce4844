#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

class Dataset;

// What the ECD form proposes when it opens and as the period is typed, and
// the company's notes of the book (record J800), kept in a row of O_ACM_MES.
namespace kx::bookkeeping {

// The company's columns the proposals read.
struct EcdCompany
{
    QVariant foundation;  // DATAF, null when not set
    QVariant endOfActivity; // DEATI, null for an active company
    QString taxRegime;    // COD_TRIB
    QString cpfCnpj;      // CPF_CNPJ as typed
};

// Items of the referential chart choice ("Cód Plano Contas Referencial").
enum EcdReferentialItem { RefLucroReal = 0, RefLucroPresumido = 1, RefImunesIsentas = 4 };

struct EcdOpeningValues
{
    int orderNumber = 0;
    bool foundationMissing = false; // the warning is due
    int referentialItem = RefImunesIsentas;
    QString eCnpj;                  // 14 digits, or empty for a company with a CPF
    QString periodStart;            // dd/mm/yyyy
    QString periodEnd;
};

inline const QString EcdFoundationMissing = QStringLiteral(
    "Captura número de ordem\r\nNão foi possivel porque preenchido da data de fundação no cadastro de empresas\r\n"
    "Preencha e depois retorne");

// The book's order number: the years from the foundation's to the
// bookkeeping year, both counted; 0 when the year comes first.
int ecdOrderNumber(const QDate &foundation, int year);
// The item of the referential chart the tax regime chooses.
int ecdReferentialItem(const QString &taxRegime);
// The CNPJ's digits when the document is one, else empty.
QString ecdCnpj(const QString &cpfCnpj);
EcdOpeningValues ecdOpening(const EcdCompany &company, int year);
// The end proposed once the start is typed: the end of activity when it
// falls in the start's year, else 31/12 of that year.
QString ecdProposedEnd(const EcdCompany &company, const QString &periodStart);

// The company's notes of the book: the row of December of the year before
// the period's end year, made when missing. Saved only once that row was
// loaded, replacing what it held.
class EcdNotes
{
public:
    static constexpr int MaxLength = 8000;

    // Over the data module's O_ACM_MES dataset, for that company.
    EcdNotes(Dataset *acm, int company);

    // The rows of the bookkeeping year the form selects on opening.
    void openYear(int year);
    // Selects (making it when missing, committed) the notes row for a
    // period ending in endYear; its notes, trimmed.
    QString load(int endYear);
    bool loaded() const { return m_loaded; }
    QDate rowDate() const { return m_rowDate; }

    enum class SaveResult { Saved, NotLoaded, TooLong };
    // Writes the text into the notes row and commits; nothing is written
    // before a row was loaded, nor a text longer than the column.
    SaveResult save(const QString &text);

    static QString tooLongMessage();

private:
    void select(const QDate &from, const QDate &to);
    bool onNotesRow() const;

    Dataset *m_acm;
    int m_company;
    bool m_loaded = false;
    QDate m_rowDate;
};

} // namespace kx::bookkeeping
