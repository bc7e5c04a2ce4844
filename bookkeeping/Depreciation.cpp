#include "bookkeeping/Depreciation.h"

#include "bookkeeping/ClosingStatus.h"
#include "bookkeeping/LotPosting.h"
#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/Savepoint.h"
#include "common/NumberFormat.h"
#include "data/DeletionLog.h"
#include "data/TabTxtI.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"

#include <QMap>
#include <QThread>
#include <array>

namespace kx::bookkeeping {

namespace {

const QString DepLot = QStringLiteral("DEP");

QDateTime dayStart(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

QDateTime dayEnd(const QDate &d)
{
    return QDateTime(d, QTime(23, 59, 59));
}

FixedAsset readAsset(const Query &q)
{
    FixedAsset a;
    a.id = q.asLargeInt(QStringLiteral("ID"));
    a.code = q.asString(QStringLiteral("COD_BEM")).trimmed();
    a.description = q.asString(QStringLiteral("DESCRICAO"));
    a.acquisition = q.asDate(QStringLiteral("DATA_AQUISICAO"));
    a.valueMissing = q.isNull(QStringLiteral("VALOR_AQUISICAO"));
    a.value = q.asDouble(QStringLiteral("VALOR_AQUISICAO"));
    a.depreciationStart = q.asDate(QStringLiteral("DATA_INICIO_DEP"));
    a.writeOff = q.asDate(QStringLiteral("DATA_BAIXA"));
    a.account = q.asString(QStringLiteral("N_CONTA")).trimmed();
    return a;
}

QList<FixedAsset> readAssets(Query &q)
{
    QList<FixedAsset> assets;
    q.open();
    for (; !q.eof(); q.next())
        assets.append(readAsset(q));
    q.close();
    return assets;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

int loadStandardRates(Database *database, Transaction *transaction, const QStringList &fileLines)
{
    Query count(database, transaction);
    count.setSql(QStringLiteral("select count(*) from T_TAXADEP"));
    count.open();
    if (count.value(0).toInt() > 0)
        return 0;
    const kx::tabtxt::Layout *layout = kx::tabtxt::layoutOf(QStringLiteral("T_TaxaDep"));
    Query ins(database, transaction);
    ins.setSql(QStringLiteral("insert into T_TAXADEP (DESCRICAO, TAXA) values (:descricao, :taxa)"));
    int added = 0;
    for (const QString &line : kx::tabtxt::sectionLines(fileLines, QStringLiteral("T_TaxaDep"),
                                                         kx::tabtxt::NameMatch::Exact)) {
        const QVariantMap row = kx::tabtxt::parseRecord(line, *layout);
        ins.setParam(QStringLiteral("descricao"), row.value(QStringLiteral("descricao")));
        ins.setParam(QStringLiteral("taxa"), row.value(QStringLiteral("taxa")));
        ins.exec();
        ++added;
    }
    return added;
}

QString fixedAssetsStart(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select N_CONTA, TITULO from C_PLANO where COD_EMP = :emp order by N_CONTA"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.open();
    for (; !q.eof(); q.next()) {
        const QString code = q.asString(QStringLiteral("N_CONTA")).trimmed();
        if (code.startsWith(QLatin1Char('2')))
            break;
        if (q.asString(QStringLiteral("TITULO")).trimmed().toUpper().startsWith(QLatin1String("IMOBIL")))
            return code;
    }
    return QString();
}

QList<FixedAsset> loadAccountAssets(const Ledger &ledger, const QString &account)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select * from F_ENTRADA_BEM where COD_EMP = :emp and N_CONTA = :conta "
                            "order by DATA_AQUISICAO, ORDEM"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("conta"), account.trimmed());
    return readAssets(q);
}

DepreciationCounterpart findDepreciationCounterpart(const Ledger &ledger, const QString &assetAccount,
                                                    const QString &title, int highestGrade)
{
    const QString key = assetTitleKey(title);
    DepreciationCounterpart result;
    if (key.isEmpty())
        return result;
    // The title is compared in code, not spliced into a LIKE: no wildcard in
    // a title can pick a wrong account.
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select N_CONTA, TITULO from C_PLANO where COD_EMP = :emp and GRAU = :grau "
                            "and N_CONTA <> :conta order by N_CONTA"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("grau"), highestGrade);
    q.setParam(QStringLiteral("conta"), assetAccount.trimmed());
    q.open();
    QStringList marked, bare;
    for (; !q.eof(); q.next()) {
        const QString t = q.asString(QStringLiteral("TITULO")).trimmed();
        if (assetTitleKey(t) != key)
            continue;
        const QString code = q.asString(QStringLiteral("N_CONTA")).trimmed();
        (t.startsWith(QLatin1String("(-)")) ? marked : bare).append(code);
    }
    const QStringList &candidates = marked.isEmpty() ? bare : marked;
    if (candidates.size() == 1) {
        result.status = DepreciationCounterpart::Status::Found;
        result.code = candidates.first();
    } else if (candidates.size() > 1) {
        result.status = DepreciationCounterpart::Status::Ambiguous;
        result.candidates = candidates;
    }
    return result;
}

QString missingCounterpartMessage(const QString &titleKey)
{
    return QStringLiteral("Não existe conta de Depreciação com o mesmo título do Imobilizado,\r\n"
                          "inclua no Plano de Contas/Depreciação a Conta com o \r\nTítulo da Conta : ")
           + titleKey + QStringLiteral("\r\n\r\n") + QStringLiteral("Atenção: O título tem que ser igual ou precedido de (-)");
}

QString ambiguousCounterpartMessage(const QString &titleKey, const QStringList &candidates)
{
    return QStringLiteral("Existe mais de uma conta de Depreciação com o título : ") + titleKey
           + QStringLiteral("\r\nContas: ") + candidates.join(QStringLiteral(", "))
           + QStringLiteral("\r\nDeixe apenas uma conta com esse título e depois retorne");
}

QString rateTooHighMessage(const DepreciableAccount &account)
{
    return QStringLiteral("A taxa de depreciação da conta: ") + account.code.trimmed() + QLatin1Char('-')
           + account.title.trimmed() + QStringLiteral(" é maior que 100%, corrija e depois retorne");
}

QString noRateMessage(const DepreciableAccount &account)
{
    return QStringLiteral("Não existe taxa de depreciação p/ conta: ") + account.code.trimmed() + QLatin1Char('-')
           + account.title.trimmed() + QStringLiteral(", inclua e depois retorne");
}

Depreciation::Depreciation(const Ledger &ledger, int user, const QString &logPath)
    : m_ledger(ledger)
    , m_user(user)
    , m_logPath(logPath)
{
}

// --- calculation -------------------------------------------------------------

QString Depreciation::assetsWithoutAccountMessage()
{
    return QStringLiteral("Existe Bens sem Conta cadastrados (listados acima) ou vazios\r\n"
                          "Exclua ou aloque a conta antes de calcular\r\n"
                          "Click no Botão Definir Conta ou mostrar todos bens");
}

QString Depreciation::duplicateMessage(const FixedAsset &asset)
{
    return QStringLiteral("Existe Duplicidade de bens lançados, exclua e retorne\r\nConta: ") + asset.account
           + QStringLiteral("\r\n") + QStringLiteral("Bem: ") + asset.code + QStringLiteral("\r\n")
           + QStringLiteral("Data aquisição: ") + asset.acquisition.toString(QStringLiteral("dd/MM/yyyy"));
}

QList<FixedAsset> Depreciation::assetsWithoutAccountOrDate() const
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select * from F_ENTRADA_BEM where COD_EMP = :emp and "
                            "(N_CONTA is null or trim(N_CONTA) = '' or DATA_AQUISICAO is null) "
                            "order by DATA_AQUISICAO"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    return readAssets(q);
}

bool Depreciation::findDuplicate(FixedAsset *duplicate) const
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select * from F_ENTRADA_BEM where COD_EMP = :emp "
                            "order by N_CONTA, COD_BEM, DATA_AQUISICAO"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    const QList<FixedAsset> assets = readAssets(q);
    bool found = false;
    for (int i = 1; i < assets.size(); ++i) {
        const FixedAsset &a = assets.at(i), &before = assets.at(i - 1);
        if (a.account == before.account && a.code == before.code) {
            found = true;
            if (duplicate)
                *duplicate = a; // the last one found is the one reported
        }
    }
    return found;
}

Depreciation::CalculationResult Depreciation::calculate(const QList<DepreciableAccount> &accounts)
{
    CalculationResult result;
    if (!assetsWithoutAccountOrDate().isEmpty()) {
        result.stop = CalculationStop::AssetsWithoutAccount;
        result.message = assetsWithoutAccountMessage();
        return result;
    }
    FixedAsset duplicate;
    if (findDuplicate(&duplicate)) {
        result.stop = CalculationStop::DuplicateAsset;
        result.message = duplicateMessage(duplicate);
        return result;
    }
    const DepreciableAccount tooHigh = firstRateTooHigh(accounts);
    if (!tooHigh.code.isEmpty()) {
        result.stop = CalculationStop::RateTooHigh;
        result.message = rateTooHighMessage(tooHigh);
        return result;
    }
    for (const DepreciableAccount &account : accounts) {
        rebuildMap(account);
        ++result.accounts;
    }
    m_ledger.transaction->commitRetaining();
    return result;
}

void Depreciation::rebuildMap(const DepreciableAccount &account)
{
    const QString code = account.code.trimmed();
    Query del(m_ledger.database, m_ledger.transaction);
    del.setSql(QStringLiteral("delete from C_MAPADEP where COD_EMP = :emp and N_CONTA = :conta"));
    del.setParam(QStringLiteral("emp"), m_ledger.company);
    del.setParam(QStringLiteral("conta"), code);
    del.exec();

    QString columns, values;
    for (int m = 1; m <= 12; ++m) {
        columns += QStringLiteral(", DP") + twoDigits(m);
        values += QStringLiteral(", :dp") + twoDigits(m);
    }
    Query ins(m_ledger.database, m_ledger.transaction);
    ins.setSql(QStringLiteral("insert into C_MAPADEP (COD_EMP, N_CONTA, COD_BEM, ANO") + columns
               + QStringLiteral(") values (:emp, :conta, :bem, :ano") + values + QStringLiteral(")"));
    for (const FixedAsset &asset : loadAccountAssets(m_ledger, code)) {
        QMap<int, std::array<QVariant, 12>> years;
        for (const MonthlyQuota &q : monthlySchedule(asset, account.rate))
            years[q.year][q.month - 1] = q.quota;
        for (auto it = years.cbegin(); it != years.cend(); ++it) {
            ins.setParam(QStringLiteral("emp"), m_ledger.company);
            ins.setParam(QStringLiteral("conta"), code);
            ins.setParam(QStringLiteral("bem"), asset.code);
            ins.setParam(QStringLiteral("ano"), it.key());
            for (int m = 1; m <= 12; ++m)
                ins.setParam(QStringLiteral("dp") + twoDigits(m), it.value()[m - 1]);
            ins.exec();
        }
    }
}

// --- posting -------------------------------------------------------------------

QString Depreciation::existingEntriesText(int firstMonth, int lastMonth)
{
    return QStringLiteral("Já Existe Lancamento neste período:") + twoDigits(firstMonth) + QStringLiteral(" a ")
           + twoDigits(lastMonth) + QStringLiteral(".") + QStringLiteral("\r\n");
}

QString Depreciation::invalidMonthsMessage()
{
    return QStringLiteral("Informe o Mês Início e o Mês Fim entre 01 e 12, o início antes do fim.");
}

// The rows of lot "DEP" in the period, with the columns asked for.
static void openPeriodPostings(Query &q, const Ledger &ledger, const QDate &from, const QDate &to,
                               const QString &columns, const QString &order = QString())
{
    q.setSql(QStringLiteral("select ") + columns
             + QStringLiteral(" from C_LANCAMENTOS where COD_EMP = :emp and DATAL between :ini and :fim "
                              "and LOTE = :lote ")
             + order);
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("ini"), dayStart(from));
    q.setParam(QStringLiteral("fim"), dayEnd(to));
    q.setParam(QStringLiteral("lote"), DepLot);
    q.open();
}

int Depreciation::countEarlierPostings(const QDate &from, const QDate &to) const
{
    Query q(m_ledger.database, m_ledger.transaction);
    openPeriodPostings(q, m_ledger, from, to, QStringLiteral("count(*)"));
    return q.value(0).toInt();
}

QString Depreciation::earlierPostings(const QDate &from, const QDate &to) const
{
    Query q(m_ledger.database, m_ledger.transaction);
    openPeriodPostings(q, m_ledger, from, to, QStringLiteral("count(*), max(ID)"));
    return q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
}

bool Depreciation::holdPeriodAsSeen(const QDate &from, const QDate &to, const QString &seen)
{
    struct Changed {};
    constexpr int attempts = 50, delayMs = 100;
    for (int attempt = 1;; ++attempt) {
        try {
            inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_DEPRECIA"), [&] {
                takeEntryNumbering(m_ledger);
                if (earlierPostings(from, to) != seen)
                    throw Changed();
            });
            return true;
        } catch (const Changed &) {
            return false;
        } catch (const DbError &e) {
            if (!e.isLockConflict() || attempt >= attempts)
                throw;
            QThread::msleep(delayMs);
        }
    }
}

int Depreciation::deleteEarlierPostings(const QDate &from, const QDate &to)
{
    struct Row { qint64 id; QString account; QVariant debit, credit; QString historico; QDate date; };
    QList<Row> rows;
    {
        Query q(m_ledger.database, m_ledger.transaction);
        openPeriodPostings(q, m_ledger, from, to, QStringLiteral("ID, N_CONTA, VR_DEBITO, VR_CREDITO, HISTORICO, DATAL"),
                           QStringLiteral("order by DATAL, N_LANCE"));
        for (; !q.eof(); q.next())
            rows.append({q.asLargeInt(QStringLiteral("ID")), q.asString(QStringLiteral("N_CONTA")).trimmed(),
                         q.value(QStringLiteral("VR_DEBITO")), q.value(QStringLiteral("VR_CREDITO")),
                         q.asString(QStringLiteral("HISTORICO")), q.asDate(QStringLiteral("DATAL"))});
    }
    QStringList logLines;
    inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_DEPRECIA"), [&] {
        Query del(m_ledger.database, m_ledger.transaction);
        del.setSql(QStringLiteral("delete from C_LANCAMENTOS where ID = :id"));
        TouchedMonths touched;
        const QDateTime now = kx::clock::now();
        for (const Row &r : std::as_const(rows)) {
            logLines << kx::data::finishedLogLine(kx::data::journalEntryDeletedLine(r.account, r.debit, r.credit,
                                                                                    r.historico,
                                                                                    QString::number(m_ledger.company), now),
                                                  QStringLiteral("S"));
            del.setParam(QStringLiteral("id"), r.id);
            del.exec();
            touched.add(r.account, r.date.month());
        }
        MonthlyBalances(m_ledger).recompute(touched);
    });
    m_ledger.transaction->commitRetaining();
    kx::data::appendCommittedLogLines(m_logPath, logLines);
    return int(rows.size());
}

Depreciation::PostingResult Depreciation::post(const PostingRequest &request, const PostingQuestions &questions)
{
    PostingResult result;
    auto stop = [&result](PostingStatus status, const QString &message = QString()) {
        result.status = status;
        result.message = message;
        return result;
    };
    if (isYearClosed(m_ledger, request.endOfActivity))
        return stop(PostingStatus::ClosedYear);
    if (request.firstMonth < 1 || request.lastMonth > 12 || request.firstMonth > request.lastMonth)
        return stop(PostingStatus::InvalidMonths, invalidMonthsMessage());
    if (request.accounts.isEmpty())
        return stop(PostingStatus::NoAccounts, noAccountsMessage());

    const int grade = highestGrade(m_ledger);
    const ChartAccount debit = findAccount(m_ledger, request.debitAccount);
    if (request.debitAccount.trimmed().isEmpty() || !debit.found || debit.grade != grade)
        return stop(PostingStatus::InvalidDebit, LotPosting::invalidDebitMessage());
    const DepreciableAccount tooHigh = firstRateTooHigh(request.accounts);
    if (!tooHigh.code.isEmpty())
        return stop(PostingStatus::RateTooHigh, rateTooHighMessage(tooHigh));

    // Every account must have its counterpart before anything is deleted or
    // posted, so that a posting never stops halfway.
    QStringList counterparts;
    for (const DepreciableAccount &account : request.accounts) {
        const DepreciationCounterpart c = findDepreciationCounterpart(m_ledger, account.code, account.title, grade);
        if (c.status == DepreciationCounterpart::Status::Missing)
            return stop(PostingStatus::NoCounterpart, missingCounterpartMessage(assetTitleKey(account.title)));
        if (c.status == DepreciationCounterpart::Status::Ambiguous)
            return stop(PostingStatus::AmbiguousCounterpart,
                        ambiguousCounterpartMessage(assetTitleKey(account.title), c.candidates));
        counterparts.append(c.code);
    }

    const QDate from(m_ledger.year, request.firstMonth, 1);
    const QDate to = QDate(m_ledger.year, request.lastMonth, 1).addMonths(1).addDays(-1);
    QString seen = earlierPostings(from, to);
    if (countEarlierPostings(from, to) > 0) {
        const QString first = existingEntriesText(request.firstMonth, request.lastMonth);
        if (!questions.appendToExisting || !questions.appendToExisting(first + QStringLiteral("Deseja anexar novos registros a ele ? ")))
            return stop(PostingStatus::Declined);
        if (questions.deleteExisting && questions.deleteExisting(first + QStringLiteral("Deseja eliminar os registros existentes ? "))) {
            result.deleted = deleteEarlierPostings(from, to);
            seen = earlierPostings(from, to);
        }
    }
    // Held until the first lot commits: a desk posting the same period
    // meanwhile finds this one's rows, or this one finds its rows.
    if (!holdPeriodAsSeen(from, to, seen))
        return stop(PostingStatus::ChangedElsewhere, changedElsewhereMessage());

    // Whatever way the posting ends, the numbering is let go.
    try {
        const int months = request.lastMonth - request.firstMonth + 1;
        for (int i = 0; i < request.accounts.size(); ++i) {
            const DepreciableAccount &account = request.accounts.at(i);
            const YearTotals totals = yearTotals(loadAccountAssets(m_ledger, account.code), account.rate, m_ledger.year);
            if (questions.progress)
                questions.progress(0);
            for (int m = request.firstMonth; m <= request.lastMonth; ++m) {
                if (questions.progress)
                    questions.progress((m - request.firstMonth) * 100 / months);
                const double value = roundCents(totals.depreciation[m - 1]);
                if (value <= 0)
                    continue;
                const QDate date = QDate(m_ledger.year, m, 1).addMonths(1).addDays(-1);
                LotPosting lot(m_ledger, m_user);
                lot.keepBalances();
                lot.start();
                LotEntry entry;
                entry.date = date;
                entry.debit = debit.code;
                entry.credit = counterparts.at(i);
                entry.value = value;
                entry.historico = request.historico.trimmed();
                entry.lote = DepLot;
                const LotPosting::Outcome outcome = lot.post(entry);
                if (outcome == LotPosting::Outcome::InvalidCredit) {
                    m_ledger.transaction->commitRetaining();
                    return stop(PostingStatus::InvalidCredit, LotPosting::invalidCreditMessage());
                }
                if (outcome != LotPosting::Outcome::Posted)
                    continue;
                lot.save();
                result.balancesOutdated = result.balancesOutdated || lot.balancesOutdated();
                ++result.lots;
            }
            if (questions.progress)
                questions.progress(0);
        }
    } catch (...) {
        m_ledger.transaction->commitRetaining();
        throw;
    }
    m_ledger.transaction->commitRetaining();
    if (result.lots == 0)
        return stop(PostingStatus::NothingPosted, nothingPostedMessage(request.firstMonth, request.lastMonth));
    return result;
}

QString Depreciation::changedElsewhereMessage()
{
    return QStringLiteral("Outro terminal lançou ou eliminou a depreciação deste período enquanto esta era "
                          "preparada: nada foi lançado. Confira os lançamentos e lance de novo.");
}

QString Depreciation::noAccountsMessage()
{
    return QStringLiteral("Nenhuma conta do imobilizado com taxa de depreciação foi escolhida: nada foi lançado.");
}

QString Depreciation::nothingPostedMessage(int firstMonth, int lastMonth)
{
    return QStringLiteral("Não há depreciação a lançar nos meses %1 a %2: nada foi lançado.")
        .arg(firstMonth, 2, 10, QLatin1Char('0'))
        .arg(lastMonth, 2, 10, QLatin1Char('0'));
}

} // namespace kx::bookkeeping
