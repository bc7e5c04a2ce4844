#pragma once

#include <QIODevice>
#include <QString>

#include <functional>
#include <stdexcept>

// Filling, alignment, cleaning and folding of texts for fixed-width report
// lines and government files. Texts hold Windows-1252 characters; every
// routine works character by character and counts positions from 1 where
// its name says so. Counts of zero or less give the empty or unchanged text.

// Raised when a text print file can't be written.
class EInOutError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Filling and alignment.
QString StrZero(const QString &text, int n);
QString Right(const QString &text, int n);
QString Replica(QChar ch, int n);
QString Espacos(int n);
QString Brancos(int n);
QString AlinhaEsq(const QString &text, int n);
QString AlinhaDir(const QString &text, int n);
QString AlinhaDirB(const QString &text, int n);
QString Centraliza(const QString &text, int n);
// The three-character code offered after the last one of a list: "001"
// for an empty list, the next number when the last code begins with a digit,
// three blanks otherwise.
QString ProximoCodigo(const QString &ultimo, bool listaVazia);
QString EspacaLetras(const QString &text);
// A text that can't reach n characters by widening its blanks comes back unchanged.
QString JustificaTexto(const QString &text, int n);

// Cleaning.
QString SoNumeros(const QString &text);
QString SoDigitos(const QString &text);
QString TiraPontos(const QString &text);
QString RemovePontos(const QString &text);
QString TiraEspacos(const QString &text);
QString RemoveEspaco(const QString &text);
QString TiraVirgulaHifen(const QString &text);
QString PontoParaVirgula(const QString &text);
QString VirgulaParaPonto(const QString &text);
QString TiraZerosEsq(const QString &text);
QString RetiraEnter(const QString &text);
QString RetiraEnter1(const QString &text);
QString RetiraEnter2(const QString &text);
QString RetiraEnter3(const QString &text);

// Folding for files and printers.
QString TiraAcentos(const QString &text);
QString PreparaSefip(const QString &text);

// The printer accent setting (RDI of the parameters row) as the data module
// sees it. Until a provider is installed, texts are folded (setting 0).
using PrinterSettingProvider = std::function<int()>;
void setPrinterSettingProvider(PrinterSettingProvider provider);
QString TextoImpressora(const QString &text);
QString TextoImpressora(const QString &text, int rdi);

// Writes value at row and column of a dot-matrix print file; currentRow
// follows the lines written. Raises EInOutError when the file refuses a write.
void ImprimeEm(int row, int column, int &currentRow, QIODevice &file, const QString &value);
