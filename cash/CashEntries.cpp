#include "cash/CashEntries.h"

#include "cash/CashBalances.h"
#include "cash/CashYearOpening.h"
#include "data/DeletionLog.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"

namespace kx::cash {

const QString CashEntries::SaveConflict =
    QStringLiteral("O lançamento não foi gravado: outro usuário está gravando nesta conta ou alterou este "
                   "lançamento. Confira os dados e grave novamente.");
const QString CashEntries::DeleteConflict =
    QStringLiteral("O lançamento não foi excluído: outro usuário está gravando nesta conta ou alterou este "
                   "lançamento. Consulte a lista novamente e tente outra vez.");

namespace {

// A desk that meets another's pending total waits this long for it.
constexpr int Attempts = 5;
constexpr int WaitMs = 200;

QDate dateOf(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    return v.typeId() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}

bool isGap(QChar c)
{
    return c == QLatin1Char(' ') || c.category() == QChar::Other_Control;
}

} // namespace

CashRowAmounts CashRowAmounts::of(const Dataset &row)
{
    CashRowAmounts a;
    a.kind = row.value(QStringLiteral("COD_TIPO_LAN")).toString().trimmed().toUpper();
    a.account = row.value(QStringLiteral("COD_CONTA")).toString();
    a.bankAccount = row.value(QStringLiteral("NUM_CONTA")).toString().trimmed();
    a.paid = dateOf(row.value(QStringLiteral("DATA_PAGAMENTO")));
    a.valuePaid = row.value(QStringLiteral("VALOR_PAGO")).toDouble();
    a.due = dateOf(row.value(QStringLiteral("VENCIMENTO")));
    a.value = row.value(QStringLiteral("VALOR")).toDouble();
    return a;
}

std::optional<MonthTotal> monthTotalOf(const CashRowAmounts &row)
{
    const bool receipt = row.kind == QLatin1String("R");
    if (!receipt && row.kind != QLatin1String("P"))
        return std::nullopt;
    QString prefix;
    QDate date;
    double amount = 0;
    if (row.valuePaid > 0) {
        prefix = receipt ? QStringLiteral("V_DEB_") : QStringLiteral("V_CRE_");
        date = row.paid;
        amount = row.valuePaid;
    } else if (row.value > 0) {
        prefix = receipt ? QStringLiteral("RV_DEB_") : QStringLiteral("PV_CRE_");
        date = row.due;
        amount = row.value;
    }
    if (!date.isValid())
        return std::nullopt;
    return MonthTotal{prefix + QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')), date.year(), amount};
}

QString compactHistory(const QString &memo)
{
    const QString cut = memo.trimmed().left(199);
    QString out;
    out.reserve(cut.size());
    for (QChar c : cut)
        if (!isGap(c) || out.isEmpty() || !isGap(out.back()))
            out += c;
    return out.trimmed();
}

int historyCaret(const QString &memo)
{
    const QString text = memo.trimmed() + QLatin1Char(' ');
    for (int i = 1; i < text.size() && i < 199; ++i)
        if (text.at(i) == QLatin1Char(' ') && text.at(i - 1) == QLatin1Char(' '))
            return i;
    return std::min<int>(199, int(text.size()));
}

double serviceCustomerValue(double productValue, const QString &codServico, const QVariant &dataCadastro)
{
    const QDate registered = dateOf(dataCadastro);
    if (registered.isValid() && registered.year() <= 2004 && codServico.trimmed() == QLatin1String("A"))
        return productValue - 16;
    return productValue;
}

QString newDocumentNumber(const QVariant &idCpr)
{
    return idCpr.toString() + QStringLiteral("-1");
}

void asOneStep(TDM &dm, const QString &savepoint, const QString &conflict, const std::function<void()> &work)
{
    try {
        kx::data::inSavepointRetried(dm.DB_Main, dm.Tran_Main, savepoint, Attempts, WaitMs, work);
    } catch (const RecordConflict &) {
        throw EntryConflict(conflict);
    } catch (const DbError &e) {
        if (e.isLockConflict())
            throw EntryConflict(conflict);
        throw;
    }
}

CashEntries::CashEntries(TDM &dm)
    : m_dm(dm)
{
}

void CashEntries::applyToTotals(const CashState &state, int workingCompany, const CashRowAmounts &row, int sign)
{
    const std::optional<MonthTotal> total = monthTotalOf(row);
    if (!total)
        return;
    // Column names come from monthTotalOf alone, never from the row.
    const QString change = sign > 0 ? QStringLiteral("%1 = coalesce(%1, 0) + :valor")
                                    : QStringLiteral("%1 = case when coalesce(%1, 0) + 0.005 >= :valor "
                                                     "then %1 - :valor else %1 end");
    const int cashCompany = state.cashCompany(workingCompany);
    if (!row.account.trimmed().isEmpty()) {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("update X_CAX set ") + change.arg(total->column)
                 + QStringLiteral("\nwhere COD_EMP = :emp and ANO = :ano and COD_CONTA = :conta"));
        q.setParams({{QStringLiteral("valor"), total->amount},
                     {QStringLiteral("emp"), cashCompany},
                     {QStringLiteral("ano"), total->year},
                     {QStringLiteral("conta"), row.account}});
        q.exec();
    }
    // A bank account's sets hold the open year only.
    if (!row.bankAccount.isEmpty() && total->year == state.year) {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("update X_CON set ") + change.arg(total->column)
                 + QStringLiteral("\nwhere COD_EMP = :emp and NUM_CONTA = :numero"));
        q.setParams({{QStringLiteral("valor"), total->amount},
                     {QStringLiteral("emp"), cashCompany},
                     {QStringLiteral("numero"), row.bankAccount}});
        q.exec();
    }
}

void CashEntries::save(const CashState &state, int workingCompany, Dataset &row)
{
    const bool inserting = row.state() == Dataset::State::Insert;
    if (!inserting && row.state() != Dataset::State::Edit)
        row.edit();
    // The office's rows carry the office's code, or its lists never show them.
    if (inserting && state.officeMode)
        row.setValue(QStringLiteral("COD_EMP"), COD_EMP_ESCRITORIO);

    const auto orGeneric = [&row](const char *column) {
        const QString name = QLatin1String(column);
        if (row.value(name).toInt() == 0)
            row.setValue(name, COD_EMP_ESCRITORIO);
    };
    const QString kind = row.value(QStringLiteral("COD_TIPO_LAN")).toString().trimmed().toUpper();
    if (state.view != CashView::Caixa && kind == QLatin1String("P")) {
        orGeneric("COD_FORNECEDOR");
        row.setValue(QStringLiteral("COD_CLIENTE"), COD_EMP_ESCRITORIO);
    } else {
        orGeneric("COD_CLIENTE");
    }

    const CashRowAmounts now = CashRowAmounts::of(row);
    const QVariant id = row.value(QStringLiteral("ID_CPR"));
    asOneStep(m_dm, QStringLiteral("KX_CASH_GRAVA"), SaveConflict, [&] {
        if (!inserting) {
            // What the totals hold of the row is what was stored, not what
            // the form read.
            Query previous(m_dm.DB_Main, m_dm.Tran_Main);
            previous.setSql(QStringLiteral("select COD_TIPO_LAN, COD_CONTA, NUM_CONTA, DATA_PAGAMENTO, VALOR_PAGO, "
                                           "VENCIMENTO, VALOR from X_CPR where ID_CPR = :id with lock"));
            previous.setParam(QStringLiteral("id"), id);
            previous.open();
            if (previous.eof())
                throw RecordConflict(RecordConflict::Kind::Deleted);
            CashRowAmounts before;
            before.kind = previous.value(0).toString().trimmed().toUpper();
            before.account = previous.value(1).toString();
            before.bankAccount = previous.value(2).toString().trimmed();
            before.paid = dateOf(previous.value(3));
            before.valuePaid = previous.value(4).toDouble();
            before.due = dateOf(previous.value(5));
            before.value = previous.value(6).toDouble();
            previous.close();
            applyToTotals(state, workingCompany, before, -1);
        }
        applyToTotals(state, workingCompany, now, 1);
        keepLastAccount(state, workingCompany, row);
        // Last, so that a refusal before it leaves the row in edit.
        row.post();
    });
    m_dm.Tran_Main->commitRetaining();
}

void CashEntries::keepLastAccount(const CashState &state, int workingCompany, const Dataset &row)
{
    const QString account = row.value(QStringLiteral("COD_CONTA")).toString();
    if (state.view == CashView::Caixa || !CashYearOpening::isPostingAccount(account))
        return;
    const bool payable = state.view == CashView::ContasPagar;
    const QVariant code = row.value(payable ? QStringLiteral("COD_FORNECEDOR") : QStringLiteral("COD_CLIENTE"));
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(payable ? QStringLiteral("update F_FORNECEDOR set COD_CONTA = :conta where COD_EMP = :emp and "
                                      "COD_FORNECEDOR = :codigo")
                     : QStringLiteral("update F_CLIENTE set COD_CONTA = :conta where COD_EMP = :emp and "
                                      "COD_CLIENTE = :codigo"));
    q.setParams({{QStringLiteral("conta"), account},
                 {QStringLiteral("emp"), state.cashCompany(workingCompany)},
                 {QStringLiteral("codigo"), code}});
    q.exec();
}

void CashEntries::remove(const CashState &state, int workingCompany, Dataset &rows)
{
    const CashRowAmounts amounts = CashRowAmounts::of(rows);
    const QString line = kx::data::cashRowDeletedLine(rows.value(QStringLiteral("COD_CLIENTE")),
                                            rows.value(QStringLiteral("VENCIMENTO")), kx::clock::now());
    const QVariant id = rows.value(QStringLiteral("ID_CPR"));
    CashBalances balances(m_dm);
    asOneStep(m_dm, QStringLiteral("KX_CASH_EXCLUI"), DeleteConflict, [&] {
        // A second attempt finds the row gone from the list it was read in.
        if (!rows.locate(QStringLiteral("ID_CPR"), id))
            throw RecordConflict(RecordConflict::Kind::Deleted);
        applyToTotals(state, workingCompany, amounts, -1);
        rows.remove();
        // The account the row was in, not the one the chart shows.
        if (!amounts.account.trimmed().isEmpty()) {
            try {
                balances.recomputeAccount(state, workingCompany, amounts.account, WholeYear);
            } catch (const RecomputeRefused &) {
                // An account no longer in the chart has no balance row to rebuild.
            }
        }
        // Last: a log that can't be written undoes the deletion.
        if (state.view == CashView::Caixa)
            kx::data::appendLogLine(m_dm.logFilePath(), line);
    });
    m_dm.Tran_Main->commitRetaining();
}

} // namespace kx::cash
