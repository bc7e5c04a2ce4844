#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <stdexcept>

class Database;
class Transaction;

// Due dates of federal slips and what a late payment adds to them: the fine
// by day of delay and the SELIC interest of the months in between. One
// routine for every slip (GPS, DARF).
namespace kx::taxes {

// The national holidays in force on a date, as T_FERIADO ships them: a day
// and month, valid from a first date and, when it has one, up to a last.
class Feriados
{
public:
    struct Feriado
    {
        int dia = 0;
        int mes = 0;
        QDate inicio;
        QDate fim; // null: still in force
    };

    Feriados() = default;
    explicit Feriados(QList<Feriado> lista) : m_lista(std::move(lista)) {}
    static Feriados carrega(Database *db, Transaction *tr);

    bool feriado(const QDate &data) const;
    // Saturday, Sunday or a national holiday.
    bool semExpediente(const QDate &data) const;

private:
    QList<Feriado> m_lista;
};

// The date itself, or the nearest working day before it.
QDate diaUtilAnterior(const QDate &data, const Feriados &feriados);

// The GPS of a competence falls due on the 20th of the next month (the 15th
// for the code "2127"); the 13th salary of December on 20 December. A day
// without bank business moves it back to the working day before.
QDate vencimentoGps(int mes, int ano, const QString &codigo, bool decimoTerceiro, const Feriados &feriados);

// Fine for late payment: 0,33 % per day after the due date, at most 20 %.
double percentualMulta(const QDate &vencimento, const QDate &pagamento);

// SELIC of each month, by year * 100 + month; a month without a positive
// rate is absent.
using SelicMensal = QMap<int, double>;
SelicMensal carregaSelic(Database *db, Transaction *tr, const QDate &de, const QDate &ate);

// A month whose SELIC is needed and not registered.
class SelicFaltante : public std::runtime_error
{
public:
    explicit SelicFaltante(const QDate &mes);
    QDate mes() const { return m_mes; }
    QString mensagem() const;

private:
    QDate m_mes;
};

// The months whose SELIC a late payment owes: every month after the due
// date's month up to the month before the payment (their first days).
QList<QDate> mesesEmAtraso(const QDate &vencimento, const QDate &pagamento);

// Interest for late payment: the SELIC of every month after the due date's
// month up to the month before the payment, plus 1 % for the month of the
// payment; 0 when both fall in one month. Throws SelicFaltante for a month
// in between without its rate.
double percentualJuros(const QDate &vencimento, const QDate &pagamento, const SelicMensal &selic);

// The same, reading the months from O_IM.
double percentualJuros(Database *db, Transaction *tr, const QDate &vencimento, const QDate &pagamento);

} // namespace kx::taxes
