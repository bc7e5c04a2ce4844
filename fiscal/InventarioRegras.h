#pragma once

#include "data/ConsultaSql.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class Database;
class Dataset;
class TDM;
class Transaction;

namespace kx::print {
class TextPrintJob;
}

// The yearly inventory of a company (stock at 31 December, one row per
// product) and its register book, apart from the form.
namespace kx::fiscal {

// The year's rows for FS_Inventario, by product code; description, unit and
// fiscal classification come from FS_Produto.
kx::data::ConsultaSql consultaInventario(const QVariant &codEmp, int ano);

// The company's products for FS_Produto, by code.
kx::data::ConsultaSql consultaProdutosEmpresa(const QVariant &codEmp);

// The product searches of the register and the inventory: a text beginning
// with a digit is part of the code, any other part of the description, both
// taken literally; an empty text, every product of the company.
kx::data::ConsultaSql consultaProdutos(const QVariant &codEmp, const QString &texto);

struct ItemInventario
{
    QString clFisc, descricao, codProd, unidade, obs;
    double qtdAnt = 0, qtdEnt = 0, qtdSai = 0, qtdAtu = 0, valor = 0;
};

// The year's rows with their products, by product code. A row whose product
// is missing from the register is listed too, without description.
QList<ItemInventario> leInventario(Database *db, Transaction *tr, const QVariant &codEmp, int ano);

// Called with the documents done and the documents in all.
using Progresso = std::function<void(int, int)>;

struct ResultadoExtracao
{
    int documentos = 0;
    int produtos = 0;
    // Codes found in the documents' lines that the product register lacks.
    QStringList semCadastro;
};

// The warning that names the codes the product register lacks.
QString avisoSemCadastro(const QStringList &codigos);

// The year's entry (or exit) documents summed per product into the year's
// rows, committed. Running either twice gives the same rows.
ResultadoExtracao extraiEntradas(TDM &dm, int ano, const Progresso &progresso = {});
ResultadoExtracao extraiSaidas(TDM &dm, int ano, const Progresso &progresso = {});

// The previous year's closing quantities and unit values into the year's
// rows, committed. Returns how many rows were read.
int recuperaSaldoAnterior(TDM &dm, int ano, const Progresso &progresso = {});

// Removes every row of the company's year, committed.
void excluiInventarioAno(TDM &dm, int ano);

// Saves the item being edited in `inventario` (its row in insert or edit):
// an entry or exit quantity is written only when above zero, the current
// quantity follows them. Posted and committed.
void gravaItemInventario(TDM &dm, Dataset *inventario, int ano, const QString &codProd, double entrada,
                         double saida, double valor, const QString &obs);

// Before the book: empty or negative quantities of the year written as 0,
// and a current quantity that is empty or below zero replaced by previous +
// entries - exits when that is above zero. Committed.
void atualizaQuantidadeAtual(TDM &dm, int ano);

struct ParametrosLivroInventario
{
    QString razaoSocial, inscricaoEstadual, cpfCnpj;
    int ano = 0;
    int primeiraPagina = 1;
    int vias = 1;
    bool semNumeroPagina = false; // the digital book's PDF carries no page numbers
};

inline constexpr int LinhasLivroInventario = 88;

// The book's pages: 88 lines by 160 columns, 8 lines and 20 characters per
// inch, accents folded. Opens the job.
void escreveLivroInventario(kx::print::TextPrintJob &job, const ParametrosLivroInventario &p,
                            const QList<ItemInventario> &itens);

// The folder of the year's digital book under the program folder, made when
// missing: LDIGITAL/<company, 5 digits>/<year>.
QString pastaLivroDigital(const QVariant &codEmp, int ano);

} // namespace kx::fiscal
