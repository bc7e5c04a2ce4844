#pragma once

#include "common/RegistroFixo.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// The bank's NIS registration batch: workers without a PIS, one record of
// 280 characters per field of their register.
namespace kx::taxes::nispis {

inline constexpr int TamanhoRegistro = 280;

// One row of the worker list: the company columns and every P_FOLHA column,
// by upper-case name (dates as QDate).
struct LinhaTrabalhador
{
    int codEmp = 0;
    QString razaoSocial;
    QString cpfCnpj;
    QHash<QString, QVariant> folha;
    bool marcado = false;
};

struct DadosLote
{
    QString nisResponsavel;   // as typed, with its mask
    QString cpfResponsavel;
    QString nomeArquivo;      // also written into the trailer
    QString razaoEscritorio;  // the office's name, from the parameters row
    bool retificadora = false;
    bool individual = false;  // one company listed
    QDate hoje;
};

// COD_MUNIR of the first municipality matching the state and city; nothing
// when none matches.
using BuscaMunicipio = std::function<std::optional<QString>(const QString &uf, const QString &cidade)>;

struct Lote
{
    QStringList registros;   // each of 280 characters, without line ends
    QStringList erros;       // the error list, starting with its rule
    int empresas = 0;        // companies with a marked worker
    bool variasEmpresas = false;
};

// The one record layout of the file; the fields are named "seq", "nis",
// "grupo", "item", "campo", "sub" and "valor".
const kx::arquivo::Layout &layoutRegistro();

// Text normalised as every value of the file: trimmed, folded, upper case.
QString valorNormalizado(const QString &texto);

// Writes the batch of the marked rows, company block by block (rows of equal
// CNPJ follow one another in the list). `progresso` is told each marked
// worker written.
Lote geraLote(const DadosLote &dados, const QList<LinhaTrabalhador> &linhas, const BuscaMunicipio &municipio,
              const std::function<void(int)> &progresso = {});

// The value of a column of a worker row as the file reads it: dates as
// "dd/MM/yyyy", the rest as text.
QString textoColuna(const LinhaTrabalhador &linha, const QString &coluna);

} // namespace kx::taxes::nispis
