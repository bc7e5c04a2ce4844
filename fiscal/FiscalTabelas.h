#pragma once

#include <QString>
#include <QStringList>

class Dataset;

// The rows the fiscal books guarantee in their code tables and the company's
// own tables, written through the data module's datasets and committed at once.
namespace kx::fiscal {

// Opens the catalogue of document kinds (TS_Aidf) in kind and series order
// and adds the NFE and DACT kinds that are missing.
void garanteEspeciesCatalogo();

// Opens the company's series (FS_Aidf) in kind and series order; a company
// without any receives the catalogue's NF 1, NF D and NF 2 (the catalogue
// must be open).
void garanteSeriesEmpresa();

// Opens the tax situations (TS_Sitr) in code order, gives the cancelled-
// document situations without CFOPs the x.949 codes and a blank operation
// class "OU", and returns the situation list's items.
QStringList ajustaSituacoes();

// Opens the company's natures (FS_Natu) by description; a company without
// any receives the six usual ones.
void garanteNaturezas();

// The series items of the company's series dataset, walked from its first row.
QStringList itensSeries();

// Every value of a column of an open dataset, walked from its first row.
QStringList valores(Dataset *ds, const QString &coluna);

// A document's kind and series in the company's series (FS_Aidf as open):
// the first row whose kind begins with the document's kind and whose series
// begins with its series (trailing blanks aside, letter case kept).
struct SerieAidf
{
    bool encontrada = false;
    QString modelo = QStringLiteral("  "); // COD_MODELO, two characters
    QString tipo = QStringLiteral("  ");   // TIPO_REGISTRO, two characters
    QString numSerieEcf;
    QString descricao; // a fiscal printer's model text
    QString subSerie;  // a fiscal printer's cash-register number
};
SerieAidf serieAidf(const QString &enf, const QString &snf);

// Sum of the exit's lines (FS_Saida_Sitr as open) with a positive value
// whose situation is of class "TR" in TS_Sitr.
double somaTributadaSaida();

} // namespace kx::fiscal
