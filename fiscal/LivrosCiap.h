#pragma once

#include "fiscal/ApuracaoIcms.h"
#include "fiscal/LivrosRegistro.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class Database;
class Transaction;

namespace kx::print {
class TextPrintJob;
}

// The control of the ICMS credit of fixed assets (CIAP): model D of Ajuste
// SINIEF 3/01, 1/48 of the credit a month scaled by the share of taxed and
// export exits (Lei Complementar 87/1996, art. 20, par. 5, as Lei
// Complementar 102/2000 wrote it, from 01/01/2001); model C of Ajuste SINIEF
// 8/97 for the assets bought before, whose credit was taken whole and
// reversed by 1/60 a month in the share of exempt and untaxed exits; the
// list of the assets and the monthly summary of the credits.
namespace kx::fiscal {

// The first day of the 1/48 regime.
inline const QDate InicioCiapD{2001, 1, 1};

struct BemCiapLivro
{
    int ordem = 0;
    QString codBem, descricao;
    QDate aquisicao, baixa;
    double valorAquisicao = 0;
    std::optional<double> credito; // VALOR_CREDITO; none when empty
    // The entry that bought it and its supplier.
    QString especie, serie, numero;
    QDate dataEntrada;
    QString fornecedor;
};

// The company's assets with their entry, in ORDEM order (those whose entry
// is gone left out, as the ICMS assessment does).
QList<BemCiapLivro> leBensCiap(Database *db, Transaction *tr, int codEmp);

// A credit in cents split in equal fractions, truncated to the cent, the
// last carrying the difference: they add up to the credit.
QList<qint64> fracoesCiap(qint64 credito, int parcelas);

// The exits of a month as the ICMS assessment classifies their lines:
// the accounting value of the documents, the taxed lines, and the lines of a
// CFOP 7.xxx not taxed (exports).
struct SaidasMes
{
    QDate mes;
    qint64 total = 0, tributadas = 0, exportacao = 0;
    // (taxed + exports) / total; 0 without exits.
    double coeficiente() const;
    double coeficienteNaoTributado() const;
    // A value in that share, rounded to the cent (halves to even).
    qint64 parte(qint64 valor) const;
    // A value in the share of the rest (exempt and untaxed exits).
    qint64 parteNaoTributada(qint64 valor) const;
};
QList<SaidasMes> saidasPorMes(const QDate &inicio, const QDate &fim, const QList<DocumentoLivro> &saidas,
                              const QHash<QString, QString> &classes);

enum class ModeloCiap { C, D };

// A month of an asset: its fraction's number, the fraction and what it
// gives: the credit (model D) or the reversal (model C).
struct ParcelaCiap
{
    QDate mes;
    int numero = 0;
    qint64 fracao = 0, valor = 0;
    SaidasMes saidas;
};

// The asset's months among those given, within its 48 (D) or 60 (C) months
// from the month of acquisition and before its write-off. Nothing for an
// asset without credit or of the other model.
QList<ParcelaCiap> parcelasCiap(const BemCiapLivro &bem, ModeloCiap modelo, const QList<SaidasMes> &meses);
bool doModelo(const BemCiapLivro &bem, ModeloCiap modelo);

struct DadosCiap
{
    CabecalhoLivro cabecalho;
    QList<BemCiapLivro> bens;
    QList<SaidasMes> meses; // the months of the period
};

// The books, every copy; each returns the total it printed, in cents.
qint64 imprimeCiap(kx::print::TextPrintJob &job, const DadosCiap &dados, ModeloCiap modelo);
qint64 imprimeListaBensCiap(kx::print::TextPrintJob &job, const DadosCiap &dados);
// The months with the model D credits of each.
qint64 imprimeResumoCiap(kx::print::TextPrintJob &job, const DadosCiap &dados);

} // namespace kx::fiscal
