#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

class Database;
class Dataset;
class Transaction;

// The assessment record F_RAP of a company and period: one row per company
// and period (first and last day), created by whichever register form opens
// the period first and edited by the others. The assessment, the register
// prints, the state declaration files, the digital tax books and the
// bookkeeping of taxes all read it through this class.
namespace kx::fiscal {

// A day as the timestamp columns of the books hold it.
QDateTime meiaNoite(const QDate &d);
// An amount that counts only when positive: empty counts 0.
double positivo(const QVariant &v);

// The page columns of the four registers kept in the row.
inline const QString PaginaApuracao = QStringLiteral("PAGA");
inline const QString PaginaEntradas = QStringLiteral("PAGINAE");
inline const QString PaginaSaidas = QStringLiteral("PAGINAS");
inline const QString PaginaIpi = QStringLiteral("PAGI");

// The row of the period before: the one ending the day before the period
// starts (nothing else links two periods).
struct PeriodoAnterior
{
    bool existe = false;
    QVariant SCRED;
    QVariant PAGA, PAGINAE, PAGINAS, PAGI;

    QVariant pagina(const QString &coluna) const;
};

// The credit balance a period takes over from the one before: its SCRED when
// positive, and only for the debit/credit regime (MMEPES "N"); the estimate
// regime and an empty regime carry nothing.
double creditoATransportar(const PeriodoAnterior &anterior, const QString &mmepes);

// The first page a register proposes for the period ending on fim: the
// previous row's page column; "2" without a previous row or when the period
// ends in January.
QString primeiraPagina(const PeriodoAnterior &anterior, const QString &coluna, const QDate &fim);

// The fourteen lines of the assessment that the totals step derives from
// the others (the column names are the row's).
struct TotaisApuracao
{
    double TOTALD = 0;  // 004
    double TOTALCA = 0; // 008
    double TOTALC = 0;  // 010
    double SDEV = 0;    // 011
    double IREC = 0;    // 013
    double SCRED = 0;   // 014
};

// The ICMS balances of a period over a row read by column name, for the
// assessment and for its totals step alike: every term counts only when
// positive (an empty value counts 0); the deductions of line 012 lessen the
// tax to pay down to 0 and never become credit; no balance below 0.
TotaisApuracao calculaTotais(const std::function<QVariant(const QString &)> &coluna);

// Stores the totals in the row being edited. In the estimate regime the
// debit balance and the tax to pay are the estimate the assessment wrote and
// stay as they are.
void escreveTotais(Dataset &rap, const TotaisApuracao &t, bool estimativa);

// The row of a company and period in the data module's dataset of the
// record, and the previous period read beside it.
class RegistroApuracao
{
public:
    // rap: the data module's dataset of F_RAP, written with its stamps.
    RegistroApuracao(Dataset *rap, Database *db, Transaction *tr);

    PeriodoAnterior anterior(int codEmp, const QDate &inicio) const;

    // Leaves the dataset on the period's row, appending it when the period
    // has none. Another desk appending the same period at the same moment is
    // waited for and its row taken.
    void abrePeriodo(int codEmp, const QDate &inicio, const QDate &fim);
    bool aberto() const;

    // Edit, the changes, post and commit, on the row as stored now unless the
    // user has typed into it. When another desk saves the row in between, it
    // is read again and the changes made on it once more; what the user typed
    // is not retried: the conflict is reported and the typing kept.
    void salva(const std::function<void(Dataset &)> &muda);

    Dataset *dataset() const { return m_rap; }

private:
    void posiciona();

    Dataset *m_rap;
    Database *m_db;
    Transaction *m_tr;
    int m_emp = 0;
    QDate m_inicio, m_fim;
};

} // namespace kx::fiscal
