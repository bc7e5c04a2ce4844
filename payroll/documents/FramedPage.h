#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <initializer_list>
#include <utility>

class Dataset;

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

// The framed text page of the personnel documents: every line is printed at
// column 1 as a margin of blanks followed by a box with "|" in its first and
// last column. A document is a table of such lines; values are cut at the
// box edge and never wrap.
namespace kx::payroll::documentos {

// The current row of a dataset (an employee, the company) read by column
// name, so that the documents are written without the datasets.
class Ficha
{
public:
    Ficha() = default;
    explicit Ficha(const QVariantMap &valores);
    static Ficha daLinha(Dataset *ds); // empty without a current row

    void define(const QString &coluna, const QVariant &valor);
    // As stored; empty for a null or a column the row lacks.
    QString texto(const QString &coluna) const;
    QString aparado(const QString &coluna) const { return texto(coluna).trimmed(); }
    QVariant bruto(const QString &coluna) const { return m_valores.value(coluna.toUpper()); }
    QDate data(const QString &coluna) const;
    // An empty column counts as 0.
    double valor(const QString &coluna) const;
    bool vazia() const { return m_valores.isEmpty(); }

private:
    QVariantMap m_valores; // columns in upper case
};

struct Moldura
{
    int margem = 0;  // blanks before the box
    int largura = 0; // box columns, both "|" included
};

// A text placed from a box column (1 is the opening "|"); with a width, the
// text is filled with blanks or cut to it first.
struct Trecho
{
    int coluna = 2;
    QString texto;
    int largura = -1;
    bool negrito = false;
};

struct LinhaMoldura
{
    enum Tipo { Regra, Separador, Moldurada };
    int linha = 1; // from the start of the copy: 0 is its first line
    Tipo tipo = Moldurada;
    QList<Trecho> trechos;
    // The last box column texts reach; 0 is the column before the closing "|".
    int ultimaColuna = 0;
    QChar traco = QLatin1Char('='); // a rule's character
};
using Quadro = QList<LinhaMoldura>;

// A fixed text from box column 1 on its line, for the documents' tables.
struct LinhaFixa
{
    int linha;
    const char *texto; // UTF-8
};

// Shorthands of the tables.
LinhaMoldura regra(int linha, QChar traco = QLatin1Char('='));
LinhaMoldura separador(int linha, const QList<Trecho> &trechos = {});
LinhaMoldura vazia(int linha, const QList<Trecho> &trechos = {});
LinhaMoldura texto(int linha, int coluna, const QString &t);
LinhaMoldura dados(int linha, const QList<Trecho> &trechos, int ultimaColuna = 0);

// The line as printed from column 1: margin and box.
QString montaLinha(const Moldura &m, const LinhaMoldura &l);
// The table on the job's current page, its line 0 on `inicio`.
void imprimeQuadro(kx::print::TextPrintJob &job, const Moldura &m, const Quadro &q, int inicio);

// ">", "- " repeated and "<" over `largura` columns: printed between two
// copies on one page.
QString linhaDeCorte(int largura);

// "CIDADE - UF, DD de Mês de YYYY" with the company's city and state.
QString linhaLocalData(const QString &cidade, const QString &uf, const QDate &data);

// The amount with "." for thousands and "," for decimals, right-aligned in
// 14 characters.
QString textoValor(double valor);

// Texts placed over blanks at their page columns, the result starting at
// column `primeira`; a later text overwrites an earlier one.
QString textosEmColunas(std::initializer_list<std::pair<int, QString>> textos, int primeira = 1);

// Whether nothing was printed yet on the job's current page.
bool paginaEmBranco(const kx::print::TextPrintJob &job);

} // namespace kx::payroll::documentos
