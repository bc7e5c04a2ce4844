#pragma once

#include "data/ConsultaSql.h"

#include <QString>
#include <QList>
#include <QStringList>

#include <functional>

class Database;
class Transaction;

// The rules of the cash chart and the cash standard descriptions, without
// widgets: levels and reduced codes of the chart, its bookkeeping links, the
// lists and searches of both registers, the guarded deletions and the imports
// of the standard rows from TABTXTI.TXT.
namespace kx::cash {

using kx::data::ConsultaSql;

// --- chart ------------------------------------------------------------------

// Characters 1, 3-4 and 6-7 of a code are its three levels; a blank level
// makes the account a group.
enum class NivelConta { PrimeiroGrupo, SegundoGrupo, Completa };
NivelConta nivelConta(const QString &codConta);

// What REDUZ keeps: four blanks for a group, the code given for a complete account.
QString reduzGravado(const QString &codConta, const QString &reduz);

// The highest grade of the company's bookkeeping chart; 5 when it has none.
int grauMaximo(Database *database, Transaction *transaction, int empresa);

// The company's whole bookkeeping chart by number.
ConsultaSql planoContabil(int empresa);

// The cash chart of a company (the office's with 99999) by code.
ConsultaSql planoCaixa(int empresaCaixa);
// The accounts whose title holds the text, or whose reduced code holds the
// digits typed.
ConsultaSql buscaPlanoCaixa(int empresaCaixa, const QString &texto);

// Serialises the reduced-code numbering of a chart, and the import of the
// standard descriptions, between desks for the caller's transaction (until its commit): a second desk meets a lock
// conflict and tries again.
void tomaNumeracaoPlano(Database *database, Transaction *transaction, int empresaCaixa);

// Cash entries post to the account.
bool contaComMovimento(Database *database, Transaction *transaction, int empresaCaixa, const QString &codConta);
inline const QString MsgContaComMovimento =
    QStringLiteral("Esta conta tem lançamentos no Financeiro e não pode ser eliminada.");

// --- standard descriptions --------------------------------------------------

// The batches of the pages "HISTÓRICO", "IMP.ENTRADAS", "IMP. SAIDAS", "IMP. SERVIÇOS".
const QStringList &lotesHistorico();
// Batches that have a CFOP map.
bool loteComCfop(const QString &lote);

ConsultaSql listaHistoricos(int empresa, const QString &lote);
// The hand-typed descriptions ("NNN") whose code is the digits typed or whose
// text holds the text typed.
ConsultaSql pesquisaHistoricos(int empresa, const QString &texto);
ConsultaSql listaCfop(int empresa, const QString &codHist, const QString &lote);
ConsultaSql mapaCfop(int empresa);

// The code offered after the greatest one of the batch as stored now: what a
// new description takes when another desk saved the code it was offered.
QString proximoHistorico(Database *database, Transaction *transaction, int empresa, const QString &lote);

// A description that the CFOP map names under a batch without a map can't
// be deleted: its map rows would be left pointing at nothing.
bool historicoNoMapa(Database *database, Transaction *transaction, int empresa, const QString &codHist,
                     const QString &lote);
inline const QString MsgHistoricoNoMapa =
    QStringLiteral("Este histórico é usado no mapa de CFOP e não pode ser eliminado.");
// The map rows of the description (its batch's, of its company only).
void apagaCfopDoHistorico(Database *database, Transaction *transaction, int empresa, const QString &codHist,
                          const QString &lote);

// The standard rows of TABTXTI.TXT ("X_CHI" and "X_CHI_Cfop") into a company's
// tables. The file's lines are read by the caller first, so that a missing
// file changes nothing.
class ImportaHistoricos
{
public:
    ImportaHistoricos(Database *database, Transaction *transaction, int empresa, int usuario);

    // The company has descriptions, or CFOP-map rows.
    bool temHistoricos() const;
    bool temCfop() const;

    // Every line of the section "X_CHI" becomes a description of the
    // company, all or none; with `apagar` the company's descriptions and CFOP
    // map (no other company's) are emptied first, undone with the rows when
    // one is refused. `progresso` is told the share of the file read.
    // Returns the rows added.
    int importaHistoricos(const QStringList &linhas, bool apagar, const std::function<void(int)> &progresso = {});
    // The section "X_CHI_Cfop" into the company's map, the same way.
    int importaCfop(const QStringList &linhas, bool apagar);

private:
    struct Campo
    {
        const char *coluna;
        int de;
        int ate;
    };
    int importaSecao(const QStringList &linhas, const QString &secao, const QString &tabela,
                     const QList<Campo> &campos, const QStringList &esvaziar,
                     const std::function<void(int)> &progresso);
    int contagem(const QString &tabela) const;
    void apaga(const QString &tabela);

    Database *m_database;
    Transaction *m_transaction;
    int m_empresa;
    int m_usuario;
};

inline const QString MsgImportaHistoricos =
    QStringLiteral("Não existe históricos cadastrados, quer importar de históricos padrão ?");
inline const QString MsgApagaHistoricos =
    QStringLiteral("O arquivo Historico não está vazio. Deseja eliminar os registros para permitir a importação ? ");
inline const QString MsgImportacaoEmOutraEstacao =
    QStringLiteral("Outra estação está importando ou já importou os registros padrão desta empresa; nada foi importado "
                   "aqui. Feche e abra o Histórico do Financeiro novamente.");
inline const QString MsgImportaCfop = QStringLiteral("Não existe CFOP cadastrados, quer importar CFOP padrão ?");
inline const QString MsgApagaCfop =
    QStringLiteral("O arquivo XS_CHI_cfop não está vazio. Deseja eliminar os registros para permitir a importação ? ");

// The lines of the shipped TABTXTI.TXT; raises tabtxt::TabTxtError when it can't be read.
QStringList tabelasPadrao();

} // namespace kx::cash
