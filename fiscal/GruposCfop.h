#pragma once

#include "fiscal/ApuracaoIcms.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// The period's breakdown lines summed by CFOP, as the assessment register
// prints them and the state declaration file carries them.
namespace kx::fiscal {

// A breakdown line with its document, in CFOP order.
struct LinhaCfop
{
    int documento = 0; // the document's place in the book
    double valorc = 0; // the document's accounting value
    QString cf, st;
    double vap = 0, icm = 0;
};

// How the accounting value of a run is formed.
enum class ValorContabil { BaseIsentasOutras, ValorLancado };

struct SomaCfop
{
    QString codigo; // the CFOP of the run, or the group code of the declaration
    QString ultimoCf;
    double valorContabil = 0, base = 0, icms = 0, isentas = 0, outras = 0;

    bool algumPositivo() const { return valorContabil > 0 || base > 0 || icms > 0 || isentas > 0 || outras > 0; }
    void soma(const SomaCfop &o);
};

// The lines of a book ordered by CFOP, each document's lines kept together.
QList<LinhaCfop> linhasPorCfop(const QList<DocumentoLivro> &documentos);

// The declaration's group of a CFOP d.ddd: its first three characters
// without the dot, then "0" when the next digit is 0 to 4 or "5" when it is
// 5 to 9, then "0" (1.152 is 1150, 5.405 is 5400). Empty for a CFOP of
// another form.
QString grupoDief(const QString &cf);

// Runs of consecutive lines with the same key, summed: a document's VALORC
// once per run, VAP by the class of its tax situation when positive (TR to
// the base with a positive ICM to the tax, IS to the exempt, any other class
// to the others), a situation not in classes adds nothing. Lines whose key
// is empty belong to no run and are passed over.
QList<SomaCfop> somaPorCfop(const QList<LinhaCfop> &linhas, const QHash<QString, QString> &classes,
                            ValorContabil escolha, const std::function<QString(const QString &)> &chave);

} // namespace kx::fiscal
