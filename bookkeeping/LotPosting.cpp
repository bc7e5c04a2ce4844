#include "bookkeeping/LotPosting.h"
#include "bookkeeping/Savepoint.h"

#include "common/NumberFormat.h"
#include "data/DeletionLog.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"

#include <cmath>

namespace kx::bookkeeping {

namespace {

double lotSum(double value)
{
    return RoundHalfEven(value, 4);
}

// The key of IX_C_LANCAMENTOS_NUMERO, written exactly as the index is (the
// server uses the index only for the same expression): company, year and
// number, each padded to a fixed width (the number shifted past zero), so
// that its text order is the number's order within a company-year.
const QString NumberKey = QStringLiteral(
    "LPAD(COD_EMP, 11, '0') || LPAD(EXTRACT(YEAR FROM DATAL), 4, '0') || LPAD(N_LANCE + 2147483648, 10, '0')");

// The year's largest N_LANCE, 0 when the year has no entry: the first entry
// of the descending index on the company-year, however many it holds.
int largestNumber(const Ledger &ledger)
{
    const QString prefix = QString::number(ledger.company).rightJustified(11, QLatin1Char('0'))
                           + QString::number(ledger.year).rightJustified(4, QLatin1Char('0'));
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select first 1 N_LANCE from C_LANCAMENTOS where %1 between :lo and :hi order by %1 desc")
                 .arg(NumberKey));
    q.setParam(QStringLiteral("lo"), prefix + QStringLiteral("0000000000"));
    q.setParam(QStringLiteral("hi"), prefix + QStringLiteral("9999999999"));
    q.open();
    return q.eof() ? 0 : q.asInteger(QStringLiteral("N_LANCE"));
}

} // namespace

void holdCompany(const Ledger &ledger)
{
    Query lock(ledger.database, ledger.transaction);
    lock.setSql(QStringLiteral("update O_EMPRESA set MACON = MACON where COD_EMP = :emp"));
    lock.setParam(QStringLiteral("emp"), ledger.company);
    lock.exec();
}

int takeEntryNumbering(const Ledger &ledger)
{
    holdCompany(ledger);
    return largestNumber(ledger);
}

LotPosting::LotPosting(const Ledger &ledger, int user)
    : m_ledger(ledger)
    , m_user(user)
{
}

QString LotPosting::invalidDebitMessage()
{
    return QStringLiteral("Conta Débito Invalida, não é permitido fazer lançamento com o grau inferior ao grau máximo");
}

QString LotPosting::invalidCreditMessage()
{
    return QStringLiteral("Conta Crédito Invalida, não é permitido fazer lançamento com o grau inferior ao grau máximo");
}

void LotPosting::reset()
{
    m_rows.clear();
    m_settlements.clear();
    m_debitTotal = m_creditTotal = 0;
    m_rememberedDebit.clear();
    m_rememberedCredit.clear();
    m_started = false;
    m_lotNumber = m_rowCounter = 0;
}

void LotPosting::start()
{
    reset();
    m_highestGrade = highestGrade(m_ledger);
    const int last = largestNumber(m_ledger);
    m_lotNumber = last > 0 ? last + 1 : 1;
    m_rowCounter = last > 0 ? last : 0;
    m_started = true;
}

double LotPosting::difference() const
{
    return std::fabs(lotSum(m_creditTotal - m_debitTotal));
}

bool LotPosting::balanced() const
{
    return sameAmount(m_debitTotal, m_creditTotal);
}

LotRow LotPosting::makeRow(const LotEntry &e, const ChartAccount &account, const QString &counterpart) const
{
    LotRow row;
    row.date = e.date;
    row.account = account.code;
    row.title = account.title;
    row.idPlano = account.idPlano;
    row.counterpart = counterpart;
    row.historico = e.historico.trimmed().left(200);
    row.lote = e.lote.trimmed().left(3);
    row.loted = m_lotNumber > 0 ? m_lotNumber : 1;
    return row;
}

// A single-side row typed before its other side names the first account
// that answers it.
void LotPosting::fillCounterparts(const QString &account, bool debitSide)
{
    for (LotRow &r : m_rows)
        if (r.counterpart.isEmpty() && (debitSide ? r.credit > 0 : r.debit > 0))
            r.counterpart = account;
}

LotPosting::Outcome LotPosting::post(const LotEntry &e)
{
    if (!m_started)
        start();
    if (!e.date.isValid() || e.date.year() != m_ledger.year)
        throw DbError(QStringLiteral("A data do lançamento deve estar no ano de trabalho."));

    const QString debitCode = e.debit.trimmed(), creditCode = e.credit.trimmed();
    ChartAccount debit, credit;
    if (!debitCode.isEmpty()) {
        debit = findAccount(m_ledger, debitCode);
        if (!debit.found || debit.grade != m_highestGrade)
            return Outcome::InvalidDebit;
    }
    if (!creditCode.isEmpty()) {
        credit = findAccount(m_ledger, creditCode);
        if (!credit.found || credit.grade != m_highestGrade)
            return Outcome::InvalidCredit;
    }
    const double value = RoundHalfEven(e.value, 2);
    if (value <= 0 || (debitCode.isEmpty() && creditCode.isEmpty()))
        return Outcome::Nothing;

    if (!debitCode.isEmpty()) {
        if (m_rememberedDebit.isEmpty())
            m_rememberedDebit = debit.code;
        fillCounterparts(debit.code, true);
    }
    if (!creditCode.isEmpty()) {
        if (m_rememberedCredit.isEmpty())
            m_rememberedCredit = credit.code;
        fillCounterparts(credit.code, false);
    }

    auto append = [&](const ChartAccount &account, const QString &counterpart, bool debitSide, bool paired,
                      const QString &costCentre) {
        LotRow row = makeRow(e, account, counterpart);
        (debitSide ? row.debit : row.credit) = value;
        row.nLance = ++m_rowCounter;
        if (paired) {
            row.nDoc = e.nDoc.trimmed().left(10);
            row.costCentre = costCentre.trimmed();
        }
        m_rows.append(row);
        double &total = debitSide ? m_debitTotal : m_creditTotal;
        total = lotSum(total + value);
    };
    const bool paired = !debitCode.isEmpty() && !creditCode.isEmpty();
    if (!debitCode.isEmpty())
        append(debit, paired ? credit.code : m_rememberedCredit, true, paired, e.costCentreDebit);
    if (!creditCode.isEmpty())
        append(credit, paired ? debit.code : m_rememberedDebit, false, paired, e.costCentreCredit);
    return Outcome::Posted;
}

QList<LotRow> LotPosting::writeOnce()
{
    const int last = takeEntryNumbering(m_ledger);

    Query settle(m_ledger.database, m_ledger.transaction);
    settle.setSql(QStringLiteral("delete from C_CONC where ID = (select first 1 ID from C_CONC where COD_EMP = :emp "
                                 "and N_CONTA = :conta and DOC = :doc order by DOC, DATAV, ID)"));
    for (const Settlement &s : std::as_const(m_settlements)) {
        settle.setParam(QStringLiteral("emp"), m_ledger.company);
        settle.setParam(QStringLiteral("conta"), s.account);
        settle.setParam(QStringLiteral("doc"), s.doc);
        settle.exec();
    }

    QList<LotRow> rows = m_rows;
    const int first = last + 1;
    for (int i = 0; i < rows.size(); ++i) {
        rows[i].nLance = first + i;
        rows[i].loted = first;
    }

    Query ins(m_ledger.database, m_ledger.transaction);
    ins.setSql(QStringLiteral(
        "insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, CPARTI, VR_DEBITO, VR_CREDITO, HISTORICO, "
        "N_LANCE, LOTED, LOTE, N_DOC, COD_CCUSTO, ID_PLANO, COD_USUARIO) values (gen_id(GEN_C_LANCA, 1), :emp, "
        ":datal, :conta, :cparti, :deb, :cre, :hist, :n, :loted, :lote, :doc, :cc, :plano, :usu) returning ID"));
    for (LotRow &r : rows) {
        ins.setParam(QStringLiteral("emp"), m_ledger.company);
        ins.setParam(QStringLiteral("datal"), QDateTime(r.date, QTime(0, 0)));
        ins.setParam(QStringLiteral("conta"), r.account);
        ins.setParam(QStringLiteral("cparti"), r.counterpart.isEmpty() ? QVariant() : QVariant(r.counterpart));
        ins.setParam(QStringLiteral("deb"), r.debit > 0 ? QVariant(r.debit) : QVariant());
        ins.setParam(QStringLiteral("cre"), r.credit > 0 ? QVariant(r.credit) : QVariant());
        ins.setParam(QStringLiteral("hist"), r.historico);
        ins.setParam(QStringLiteral("n"), r.nLance);
        ins.setParam(QStringLiteral("loted"), r.loted);
        ins.setParam(QStringLiteral("lote"), r.lote.isEmpty() ? QVariant() : QVariant(r.lote));
        ins.setParam(QStringLiteral("doc"), r.nDoc.isEmpty() ? QVariant() : QVariant(r.nDoc));
        ins.setParam(QStringLiteral("cc"), r.costCentre.isEmpty() ? QVariant() : QVariant(r.costCentre));
        ins.setParam(QStringLiteral("plano"), r.idPlano);
        ins.setParam(QStringLiteral("usu"), m_user > 0 ? QVariant(m_user) : QVariant());
        ins.exec();
        r.id = ins.asLargeInt(QStringLiteral("ID"));
    }
    return rows;
}

void LotPosting::keepBalances(MonthlyBalances::Closing closing, int finalMonth)
{
    m_keepBalances = true;
    m_closing = closing;
    m_finalMonth = finalMonth;
}

template <typename Step> void LotPosting::inRetriedSavepoint(const QString &name, Step step)
{
    kx::bookkeeping::inRetriedSavepoint(m_ledger, name, m_attempts, m_delayMs, step);
}

bool LotPosting::updateBalances(const QList<LotRow> &saved)
{
    TouchedMonths touched;
    for (const LotRow &r : saved)
        touched.add(r.account, r.date.month());
    try {
        inRetriedSavepoint(QStringLiteral("KX_SALDO"),
                           [&] { MonthlyBalances(m_ledger).recompute(touched, m_closing, m_finalMonth); });
    } catch (const DbError &) {
        // The lot is in the books already; its balances wait for a rebuild.
        return false;
    }
    return true;
}

QList<LotRow> LotPosting::save()
{
    m_balancesOutdated = false;
    if (m_rows.isEmpty()) {
        reset();
        return {};
    }
    QList<LotRow> saved;
    inRetriedSavepoint(QStringLiteral("KX_LOTE"), [&] { saved = writeOnce(); });
    reset();
    if (m_keepBalances)
        m_balancesOutdated = !updateBalances(saved);
    return saved;
}

QString LotPosting::balancesOutdatedMessage()
{
    return QStringLiteral("O lote foi gravado, mas o saldo de algumas contas não pôde ser atualizado "
                          "(outro terminal estava usando estes saldos).\r\n"
                          "Click no botão \"Atualiz Saldo\" para reorganizar os saldos !");
}

void LotPosting::cancel(const QString &logPath)
{
    const QDateTime now = kx::clock::now();
    for (const LotRow &r : std::as_const(m_rows)) {
        const QString line = kx::data::journalEntryDeletedLine(
            r.account, r.debit > 0 ? QVariant(r.debit) : QVariant(), r.credit > 0 ? QVariant(r.credit) : QVariant(),
            r.historico, QString::number(m_ledger.company), now);
        kx::data::appendLogLine(logPath, kx::data::finishedLogLine(line, QStringLiteral("S")));
    }
    reset();
}

} // namespace kx::bookkeeping
