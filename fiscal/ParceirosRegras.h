#pragma once

#include "data/ConsultaSql.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class Dataset;
class TDM;

// The supplier and customer registers share their search and their removal
// of duplicates; only the table and its code column differ.
namespace kx::fiscal {

struct TabelaParceiro
{
    QString tabela;            // "F_FORNECEDOR"
    QString codigo;            // "COD_FORNECEDOR"
    QStringList ordens;        // the order option's clauses, by item
    // Tables whose rows name the partner by its code (re-pointed when a
    // duplicate is removed), each with the same code column.
    QStringList referencias;
};

const TabelaParceiro &tabelaFornecedor();
const TabelaParceiro &tabelaCliente();

// Active: "S" or empty.
inline const QString CondicaoAtivo = QStringLiteral("(ativo = 'S' or ativo is null or trim(ativo) = '')");

// "Ativos e Inativos na Consulta" items.
enum class Situacao { Ativos = 0, Inativos = 1, Todos = 2 };

// The register's search: the typed code exactly, or part of the name taken
// literally; active means "S" or empty.
kx::data::ConsultaSql consultaParceiros(const TabelaParceiro &t, const QVariant &codEmp, const QString &pesquisa,
                                        Situacao situacao, int ordem);

inline const QString PerguntaDuplicidade = QStringLiteral(
    "Serão excluídos os registros repetidos (mesma Razão Social e mesmo CPF/CNPJ), ficando o primeiro de cada um.\n"
    "Confirma a retirada das duplicidades ?");

// Removes, from the rows of the dataset's current result, every row whose
// name and CPF/CNPJ (punctuation aside, not empty) equal those of an
// earlier row; what named the removed code names the kept one. Posted and
// committed. Returns how many rows were removed.
int retiraDuplicidade(TDM &dm, Dataset *ds, const TabelaParceiro &t);

} // namespace kx::fiscal
