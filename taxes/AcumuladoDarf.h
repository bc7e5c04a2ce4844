#pragma once

#include "taxes/CalculoDarf.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class Database;
class TDM;
class Transaction;

// A federal tax too small to be paid in its month is kept in the company's
// O_ACM_MES row of the month and offered to a later DARF of the same tax; a
// DARF paid after its due date carries the fine and the SELIC interest.
namespace kx::taxes {

// The least amount a DARF is paid with when the month's indices give none
// (Lei 9.430/1996, art. 68).
inline constexpr double MinimoDarf = 10.0;

// An amount column of O_ACM_MES and the flag beside it ("*": kept for later).
struct ColunaAcumulada
{
    QString valor;
    QString marca;
    bool operator==(const ColunaAcumulada &) const = default;
};

// Where a DARF's tax is kept, and where its pending amounts are looked for,
// in that order: a row pending in the first column is taken from it, else
// from the next. Empty for a DARF whose tax is never kept.
QList<ColunaAcumulada> colunasDoImposto(const EntradaDarf &e);

// An amount of an earlier month still waiting for a DARF.
struct Pendente
{
    QDateTime dataa; // the row's key with the company
    ColunaAcumulada coluna;
    double valor = 0;
};

// The O_ACM_MES rows of one company, each column written by the row's key,
// so that what other modules keep in the same row is left alone.
class AcumuladoMes
{
public:
    AcumuladoMes(Database *db, Transaction *tr, int codEmp);

    // The key of the month's row: the first row of the month, inserted on its
    // last day when the month has none (another desk inserting it at the
    // same moment is waited for, and its row taken).
    QDateTime garanteMes(const QDate &umDiaDoMes, const QVariant &usuario);
    // Rows before the given day with an amount pending in the columns,
    // newest first; a pending flag beside no amount offers nothing.
    QList<Pendente> pendentes(const QDate &antesDe, const QList<ColunaAcumulada> &colunas) const;
    // The month's tax kept for later ("*"), or, declined, its flag cleared
    // with the amount left as it was.
    void guarda(const QDateTime &mes, const ColunaAcumulada &coluna, double valor);
    void recusa(const QDateTime &mes, const ColunaAcumulada &coluna);
    // The amount goes into a DARF: false when it was no longer pending
    // (another desk added it to a DARF of its own first).
    bool consome(const QDateTime &dataa, const ColunaAcumulada &coluna);

private:
    void grava(const QString &sets, const QDateTime &dataa, const QVariant &valor);

    Database *m_db;
    Transaction *m_tr;
    int m_emp;
};

// The data module's accumulated rows of a company (the DARF form's grid):
// those with an amount pending, before the day given, newest first.
void abreAcumulados(TDM &dm, const QVariant &codEmp, const QDate &antesDe);

// The minimum of the month: O_IM.LIFED, or the legal one when the month has
// none.
struct MinimoMes
{
    double valor = MinimoDarf;
    bool legal = true; // the month's indices gave no minimum
};
MinimoMes minimoDoMes(Database *db, Transaction *tr, int ano, int mes);

// The blocks of the DARF calculation that keep the amounts below the
// minimum, add the pending ones and charge the late payment. The payroll,
// gross-revenue and Simples taxes come from the blocks given.
class BlocosAcumulado : public BlocosDarf
{
public:
    explicit BlocosAcumulado(TDM &dm, std::unique_ptr<BlocosDarf> impostos = std::make_unique<BlocosNaoConstruidos>());

    void preparaAcumulado(const EntradaDarf &e) override;
    double folha(const EntradaDarf &e, ResultadoDarf &r) override { return m_impostos->folha(e, r); }
    double receitaBruta(const EntradaDarf &e, ResultadoDarf &r) override { return m_impostos->receitaBruta(e, r); }
    double simples(const EntradaDarf &e, ResultadoDarf &r) override { return m_impostos->simples(e, r); }
    Acumulacao acumula(const EntradaDarf &e, double imposto, ResultadoDarf &r) override;
    Encargos atraso(const EntradaDarf &e, double principal, ResultadoDarf &r) override;

private:
    QDateTime linhaDoMes(AcumuladoMes &acm, const QDate &inicio) const;
    QDate dataDoPagamento(const QDate &vencimento) const;
    double jurosConfirmados(const QString &cp, const QDate &vencimento, const QDate &pagamento) const;

    TDM &m_dm;
    std::unique_ptr<BlocosDarf> m_impostos;
};

} // namespace kx::taxes
