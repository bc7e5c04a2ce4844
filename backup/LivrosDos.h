#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

class TDM;

// The older DOS system's printed fiscal books: exits one document a line,
// entries three lines a document, day and month only (the year is asked).
namespace kx::backup::dos {

enum class LivroDos { Saidas, Entradas };

// A rate as the breakdown's tax-situation code: its hundredths, with a "0"
// in front when they make three digits (7 gives 0700, 17 gives 1700).
QString codigoDaAliquota(double aliquota);

// A breakdown row handed over as soon as it is read, so that a later field
// that can't be read keeps the rows read before it.
using GravaItem = std::function<void(const QVariantMap &)>;

bool ehSaida(const QString &linha);
// The exit's document row; EConvertError when its date or an amount can't be read.
QVariantMap documentoSaida(const QString &linha, const QString &ano);
void itensSaida(const QString &linha, const GravaItem &grava);

bool ehEntrada(const QString &linha);
QVariantMap documentoEntrada(const QString &linha, const QString &ano);
// The first breakdown row, from the document's first line.
void primeiroItemEntrada(const QString &linha, const GravaItem &grava);
// The "N" row, its amount from the document's third line.
void segundoItemEntrada(const QString &primeira, const QString &terceira, const GravaItem &grava);

struct ResultadoLivroDos
{
    int documentos = 0; // stored
    int repetidos = 0;  // already in the book, passed over
    int falhas = 0;     // shown and passed over
};

// Appends a file's documents to the working company's book, each document
// committed as soon as it is stored. A document the book already holds is
// passed over, so that loading a file again, or from two desks at once,
// stores nothing twice.
class LivrosDos
{
public:
    explicit LivrosDos(TDM &dm) : m_dm(dm) {}

    // Asks for the file and the year; nothing when the file is not chosen.
    void importa(LivroDos livro);
    // The row message for each failing document; -1 in documentos when the
    // file can't be read.
    ResultadoLivroDos carrega(LivroDos livro, const QString &arquivo, const QString &ano);

    // How long a document waits for another desk storing into the same company.
    void setEspera(int tentativas, int esperaMs)
    {
        m_tentativas = tentativas;
        m_esperaMs = esperaMs;
    }

private:
    // The document row, in its own savepoint under the company's lock; false
    // when the book already holds it.
    bool gravaDocumento(LivroDos livro, QVariantMap documento, int &id);
    void gravaItem(LivroDos livro, int id, QVariantMap item);
    void falha(const QString &linha);

    TDM &m_dm;
    int m_tentativas = 40;
    int m_esperaMs = 250;
};

} // namespace kx::backup::dos
