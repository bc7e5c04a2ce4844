#include "cash/BaixaTitulos.h"

#include "cash/CashBalances.h"
#include "cash/CashYearOpening.h"
#include "common/NumberFormat.h"
#include "data/DeletionLog.h"
#include "data/Permissoes.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"

#include <algorithm>
#include <cmath>

namespace kx::cash {

const QString BaixaTitulos::Success = QStringLiteral("Baixa efetuada com sucesso");
const QString BaixaTitulos::NoRight =
    QStringLiteral("Este usuário não tem permissão para baixar títulos (rotina 8 - Financeiro - Alteração).");
const QString BaixaTitulos::InCashView = QStringLiteral("Na exibição Caixa não há títulos a baixar.");
const QString BaixaTitulos::NothingMarked = QStringLiteral("Marque os títulos a baixar.");
const QString BaixaTitulos::BadDate = QStringLiteral("Informe uma data de quitação válida.");
const QString BaixaTitulos::NothingPaid = QStringLiteral("Informe o valor pago, maior que zero.");
const QString BaixaTitulos::Conflict =
    QStringLiteral("Nada foi baixado: um dos títulos marcados já foi baixado, alterado ou excluído (nesta ou em "
                   "outra estação), ou outro usuário está gravando nele. Saia da baixa para consultar a lista "
                   "novamente.");

namespace {

qint64 cents(double value)
{
    return std::llround(RoundHalfEven(value, 2) * 100);
}

double money(qint64 cents)
{
    return double(cents) / 100;
}

// The amount spread over the weights pro rata, in cents, the last taking
// what is left; equal parts when the weights add up to nothing.
QList<qint64> prorate(qint64 amount, const QList<qint64> &weights)
{
    qint64 total = 0;
    for (qint64 w : weights)
        total += w;
    QList<qint64> parts;
    qint64 given = 0;
    for (int i = 0; i < weights.size(); ++i) {
        qint64 part;
        if (i == weights.size() - 1)
            part = amount - given;
        else if (total != 0)
            part = std::llround(RoundHalfEven(double(amount) * double(weights.at(i)) / double(total), 0));
        else
            part = std::llround(RoundHalfEven(double(amount) / double(weights.size()), 0));
        parts << part;
        given += part;
    }
    return parts;
}

} // namespace

void SettlementAmount::start(double total)
{
    m_running = total;
}

double SettlementAmount::adjusted(double additions, double discounts) const
{
    return RoundHalfEven(m_running + additions - discounts, 4);
}

void SettlementAmount::typed(double paid)
{
    m_running = paid;
}

QList<SettlementShare> spreadSettlement(const QList<double> &amounts, double paid, double additions, double discounts)
{
    QList<qint64> values;
    qint64 total = 0;
    for (double a : amounts) {
        values << cents(a);
        total += values.back();
    }
    const QList<qint64> extra = prorate(cents(paid) - total, values);
    const QList<qint64> added = prorate(cents(additions), values);
    const QList<qint64> taken = prorate(cents(discounts), values);
    QList<SettlementShare> shares;
    for (int i = 0; i < values.size(); ++i) {
        const qint64 paidCents = values.at(i) + extra.at(i);
        const qint64 due = values.at(i) + added.at(i) - taken.at(i);
        const qint64 open = std::clamp<qint64>(due - paidCents, 0, std::max<qint64>(values.at(i), 0));
        shares.append({money(paidCents), money(values.at(i) - open), money(open)});
    }
    return shares;
}

SettlementRefused::SettlementRefused(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

BaixaTitulos::BaixaTitulos(TDM &dm)
    : m_dm(dm)
{
}

QList<SettledRow> BaixaTitulos::settle(const CashState &state, int workingCompany, const SettlementRequest &request)
{
    if (!kx::data::rotinasDe(m_dm).contains(QStringLiteral("8")))
        throw SettlementRefused(NoRight);
    if (state.view == CashView::Caixa)
        throw SettlementRefused(InCashView);
    if (request.ids.isEmpty())
        throw SettlementRefused(NothingMarked);
    if (!request.date.isValid())
        throw SettlementRefused(BadDate);
    if (cents(request.paid) <= 0)
        throw SettlementRefused(NothingPaid);

    const int cashCompany = state.cashCompany(workingCompany);
    Dataset *users = m_dm.OS_Usuario;
    const QVariant user = users->isOpen() && users->hasCurrentRow() ? users->value(QStringLiteral("COD_USUARIO")) : QVariant();
    const bool posting = CashYearOpening::isPostingAccount(request.account);
    const QString kind = state.view == CashView::ContasPagar ? QStringLiteral("P") : QStringLiteral("R");
    QList<SettledRow> result;
    asOneStep(m_dm, QStringLiteral("KX_CASH_BAIXA"), Conflict, [&] {
        result.clear();
        struct Stored
        {
            double value;
            QVariant customer, due;
            QString account;
        };
        QList<Stored> rows;
        // Locked as read: what is spread is what is stored, and no other
        // desk settles the rows meanwhile.
        for (const QVariant &id : request.ids) {
            Query q(m_dm.DB_Main, m_dm.Tran_Main);
            q.setSql(QStringLiteral("select VALOR, DATA_PAGAMENTO, COD_CLIENTE, VENCIMENTO, COD_CONTA from X_CPR\n"
                                    "where ID_CPR = :id and COD_EMP = :emp and COD_TIPO_LAN = :tipo\nwith lock"));
            q.setParams({{QStringLiteral("id"), id},
                         {QStringLiteral("emp"), cashCompany},
                         {QStringLiteral("tipo"), kind}});
            q.open();
            if (q.eof())
                throw RecordConflict(RecordConflict::Kind::Deleted);
            if (!q.value(1).isNull())
                throw RecordConflict(RecordConflict::Kind::Changed);
            rows.append({q.value(0).toDouble(), q.value(2), q.value(3), q.value(4).toString()});
        }
        QList<double> amounts;
        for (const Stored &r : std::as_const(rows))
            amounts << r.value;
        const QList<SettlementShare> shares =
            spreadSettlement(amounts, request.paid, request.additions, request.discounts);

        QStringList accounts;
        if (posting)
            accounts << request.account;
        QStringList lines;
        const QDateTime now = kx::clock::now();
        for (int i = 0; i < rows.size(); ++i) {
            const QVariant id = request.ids.at(i);
            SettledRow settled{id, shares.at(i), QVariant()};
            if (shares.at(i).remainder > 0) {
                Query next(m_dm.DB_Main, m_dm.Tran_Main);
                next.setSql(QStringLiteral("select gen_id(GEN_X_CPR, 1) from RDB$DATABASE"));
                next.open();
                settled.remainderId = next.value(0);
                next.close();
                // The shortfall stays open: same counterpart, document,
                // due date and account; no slip, which was for the whole.
                Query open(m_dm.DB_Main, m_dm.Tran_Main);
                open.setSql(QStringLiteral(
                    "insert into X_CPR (ID_CPR, COD_EMP, EMISSAO, VENCIMENTO, NUM_DOCUMENTO, VALOR, COD_USUARIO, "
                    "NUMAPT, COD_TIPO_LAN, COD_CONTA, COD_FORNECEDOR, HISTORICO, ID_CAP, COD_CLIENTE, COD_CCUSTO, "
                    "LOTE, NUM_CONTA, OBSREC)\n"
                    "select :novo, COD_EMP, EMISSAO, VENCIMENTO, NUM_DOCUMENTO, :resto, :usuario, NUMAPT, "
                    "COD_TIPO_LAN, COD_CONTA, COD_FORNECEDOR, HISTORICO, ID_CAP, COD_CLIENTE, COD_CCUSTO, LOTE, "
                    "NUM_CONTA, OBSREC from X_CPR where ID_CPR = :id"));
                open.setParams({{QStringLiteral("novo"), settled.remainderId},
                                {QStringLiteral("resto"), shares.at(i).remainder},
                                {QStringLiteral("usuario"), user},
                                {QStringLiteral("id"), id}});
                open.exec();
            }
            Query pay(m_dm.DB_Main, m_dm.Tran_Main);
            pay.setSql(QStringLiteral("update X_CPR set VALOR_PAGO = :pago, DATA_PAGAMENTO = :data, VALOR = :valor, "
                                      "COD_ESPECIE = :especie")
                       + (posting ? QStringLiteral(", COD_CONTA = :conta") : QString())
                       + QStringLiteral("\nwhere ID_CPR = :id"));
            QVariantMap params{{QStringLiteral("pago"), shares.at(i).paid},
                               {QStringLiteral("data"), request.date.startOfDay()},
                               {QStringLiteral("valor"), shares.at(i).settled},
                               {QStringLiteral("especie"), request.especie},
                               {QStringLiteral("id"), id}};
            if (posting)
                params.insert(QStringLiteral("conta"), request.account);
            pay.setParams(params);
            pay.exec();
            const QString account = rows.at(i).account;
            if (!account.trimmed().isEmpty() && !accounts.contains(account))
                accounts << account;
            lines << kx::data::cashRowSettledLine(rows.at(i).customer, rows.at(i).due, now);
            result.append(settled);
        }

        // The row leaves its due-date sets for the chosen account's and
        // enters the cash set of its payment month: every set of every
        // touched account is rebuilt, then the bank accounts.
        CashBalances balances(m_dm);
        balances.recomputeAccountsWhole(state, workingCompany, accounts);
        for (CashView v : {CashView::Caixa, state.view}) {
            CashState set = state;
            set.view = v;
            balances.recomputeBankAccounts(set, workingCompany);
        }
        // Last: a log that can't be written undoes the settlement.
        for (const QString &line : std::as_const(lines))
            kx::data::appendLogLine(m_dm.logFilePath(), line);
    });
    m_dm.Tran_Main->commitRetaining();
    return result;
}

} // namespace kx::cash
