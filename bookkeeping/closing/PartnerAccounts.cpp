#include "bookkeeping/closing/PartnerAccounts.h"

#include "bookkeeping/ChartAccountCodes.h"
#include "common/DocumentValidation.h"
#include "common/TextRoutines.h"
#include "data/Savepoint.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QThread>

#include <algorithm>

namespace kx::integration {

using kx::bookkeeping::Ledger;

const PartnerKind Suppliers = {QStringLiteral("F_FORNECEDOR"), QStringLiteral("COD_FORNECEDOR"),
                               QStringLiteral("FORNECEDORES DIVERSOS"), QLatin1Char('2'), 3, true};
const PartnerKind Customers = {QStringLiteral("F_CLIENTE"), QStringLiteral("COD_CLIENTE"),
                               QStringLiteral("CLIENTES DIVERSOS"), QLatin1Char('1'), 4, false};
const PartnerKind ServiceCustomers = {QStringLiteral("F_CLIENTE"), QStringLiteral("COD_CLIENTE"),
                                      QStringLiteral("CLIENTES DIVERSOS"), QLatin1Char('1'), 3, false, 3};

namespace {

// Letters a to z only: accented letters stay as they are.
QString upperAscii(QString text)
{
    for (QChar &c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return text;
}

bool allDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// A title as the walk compares it with a partner's name.
QString titleKey(const QString &title)
{
    return upperAscii(title.trimmed()).left(40).trimmed();
}

QString separatorsOut(const QString &code)
{
    return PreparaSefip(code).trimmed();
}

} // namespace

PartnerNames::PartnerNames(const Ledger &ledger, const PartnerKind &kind, int company)
    : m_ledger(ledger)
    , m_kind(kind)
    , m_company(company)
{
}

QString PartnerNames::asTitle(const QString &tradeName, const QString &legalName)
{
    const QString trade = tradeName.trimmed();
    return upperAscii(trade.isEmpty() ? legalName.trimmed() : trade).left(35);
}

QString PartnerNames::name(const QVariant &code)
{
    bool ok = false;
    const int key = code.isNull() ? 0 : code.toString().trimmed().toInt(&ok);
    if (!ok)
        return m_kind.anyone;
    const auto known = m_names.constFind(key);
    if (known != m_names.constEnd())
        return *known;
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select NOME_FANTASIA, RAZAO_SOCIAL from %1 where COD_EMP = :emp and %2 = :code")
                 .arg(m_kind.table, m_kind.codeColumn));
    q.setParam(QStringLiteral("emp"), m_company);
    q.setParam(QStringLiteral("code"), key);
    q.open();
    const QString name = q.eof() ? m_kind.anyone
                                 : asTitle(q.asString(QStringLiteral("NOME_FANTASIA")),
                                           q.asString(QStringLiteral("RAZAO_SOCIAL")));
    m_names.insert(key, name);
    return name;
}

ChartRules ChartRules::read(const Ledger &ledger, int maskWidth)
{
    ChartRules rules;
    rules.width = maskWidth;
    rules.highestGrade = kx::bookkeeping::highestGrade(ledger);
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select MASCARA, MDVCONTA, MDVREDUZ from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.open();
    if (!q.eof()) {
        rules.mask = q.asString(QStringLiteral("MASCARA")).trimmed();
        rules.checkDigit = q.asString(QStringLiteral("MDVCONTA")).trimmed() == QLatin1String("S");
        rules.reducedCheckDigit = q.asString(QStringLiteral("MDVREDUZ")).trimmed() == QLatin1String("S");
    }
    Query var(ledger.database, ledger.transaction);
    var.setSql(QStringLiteral("select first 1 SEQREDUZ from O_VARIAVEL"));
    var.open();
    rules.groupReduced = rules.reducedCheckDigit
                         || (!var.eof() && var.asString(QStringLiteral("SEQREDUZ")).trimmed() == QLatin1String("N"));
    return rules;
}

PartnerAccounts::PartnerAccounts(const Ledger &ledger, const ChartRules &rules, const PartnerKind &kind, int user)
    : m_ledger(ledger)
    , m_rules(rules)
    , m_kind(kind)
    , m_user(user)
{
    load();
}

void PartnerAccounts::load()
{
    m_chart.clear();
    m_found.clear();
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select N_CONTA, TITULO, GRAU, REDUZ from C_PLANO where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    for (q.open(); !q.eof(); q.next()) {
        Account a{q.asString(QStringLiteral("N_CONTA")).trimmed(), q.asString(QStringLiteral("TITULO")),
                  q.asInteger(QStringLiteral("GRAU")), q.asString(QStringLiteral("REDUZ"))};
        m_chart.emplace(a.code, a);
    }
}

const PartnerAccounts::Account *PartnerAccounts::find(const QString &code) const
{
    const auto at = m_chart.find(code.trimmed());
    return at == m_chart.end() ? nullptr : &at->second;
}

bool PartnerAccounts::analytic(const QString &code) const
{
    const Account *a = find(code);
    return a && a->grade == m_rules.highestGrade;
}

QString PartnerAccounts::lastUnder(const QString &control, const QString &name, QString *match) const
{
    const QString key = control.trimmed();
    const QString group = separatorsOut(key);
    const QString wanted = name.trimmed();
    QString last = key;
    for (auto it = m_chart.lower_bound(key); it != m_chart.end(); ++it) {
        if (!separatorsOut(it->first).startsWith(group))
            break;
        last = it->first;
        if (it->second.grade == m_rules.highestGrade && titleKey(it->second.title) == wanted) {
            *match = it->first;
            break;
        }
    }
    return last;
}

QString PartnerAccounts::nextCode(const QString &last, const ChartRules &rules, QString *error)
{
    const int size = int(rules.mask.size());
    const int width = std::clamp(rules.width, 0, size);
    const QString spread = kx::chart::maskedText(last, rules.mask);
    const QString part = spread.mid(size - width, width).trimmed();
    if (!part.isEmpty() && !allDigits(part)) {
        *error = QStringLiteral("A conta %1 do Plano de Contas não termina em número: a conta seguinte não pode ser "
                                "criada")
                     .arg(last.trimmed());
        return {};
    }
    const qint64 next = part.isEmpty() ? 1 : part.toLongLong() + 1;
    QString code = spread.left(size - width) + StrZero(QString::number(next), width);
    if (rules.checkDigit)
        code += QLatin1Char('-') + Modulo11(separatorsOut(code));
    return code;
}

QString PartnerAccounts::reducedCode(const QString &code, QString *error) const
{
    auto notANumber = [&](const Account &a) {
        *error = QStringLiteral("O código reduzido \"%1\" da conta %2 não é um número: o código reduzido da nova "
                                "conta não pode ser calculado")
                     .arg(a.reduz.trimmed(), a.code);
        return QString();
    };
    qint64 highest = 0;
    if (m_rules.groupReduced) {
        // Within the account's class; the digits after the lead of the reduced codes,
        // read before the check-digit tail of a code that has one.
        const QString lead = code.trimmed().left(1);
        for (auto it = m_chart.lower_bound(lead); it != m_chart.end() && it->first.startsWith(lead); ++it) {
            const Account &a = it->second;
            if (a.grade != m_rules.highestGrade || a.reduz.mid(1, m_kind.groupRead).trimmed().isEmpty())
                continue;
            const QString base = a.reduz.trimmed().section(QLatin1Char('-'), 0, 0);
            const QString digits = (m_kind.groupStripsSeparators ? PreparaSefip(base) : base).mid(1, m_kind.groupRead).trimmed();
            if (!allDigits(digits))
                return notANumber(a);
            highest = std::max(highest, digits.toLongLong());
        }
        QString reduz = QString(m_kind.groupLead) + StrZero(QString::number(highest + 1), m_kind.groupDigits);
        if (m_rules.reducedCheckDigit)
            reduz += QLatin1Char('-') + Modulo11(reduz);
        return reduz;
    }
    for (const auto &[key, a] : m_chart) {
        const QString reduz = a.reduz.trimmed();
        if (a.grade != m_rules.highestGrade || reduz.isEmpty()
            || (a.reduz.size() > 4 && a.reduz.at(4) == QLatin1Char('-')))
            continue;
        if (!allDigits(reduz))
            return notANumber(a);
        highest = std::max(highest, reduz.toLongLong());
    }
    return QString::number(highest + 1);
}

bool PartnerAccounts::insert(const Account &account, int *attempt)
{
    try {
        kx::data::inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_CONTA_PARCEIRO"), [&] {
            Query q(m_ledger.database, m_ledger.transaction);
            q.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, TITULO, GRAU, REDUZ, ID_PLANO, "
                                    "COD_USUARIO) values (:emp, :conta, :titulo, :grau, :reduz, "
                                    "gen_id(GEN_C_PLANO, 1), :usu)"));
            q.setParam(QStringLiteral("emp"), m_ledger.company);
            q.setParam(QStringLiteral("conta"), account.code);
            q.setParam(QStringLiteral("titulo"), account.title.left(40));
            q.setParam(QStringLiteral("grau"), account.grade);
            q.setParam(QStringLiteral("reduz"), account.reduz);
            q.setParam(QStringLiteral("usu"), m_user > 0 ? QVariant(m_user) : QVariant());
            q.exec();
        });
    } catch (const DbError &e) {
        // Another desk took the code or the reduced code: read the chart
        // again, with what it committed, and number anew.
        if (!(e.isDuplicateKey() || e.isLockConflict()) || ++*attempt >= m_attempts)
            throw;
        kx::data::reportLockMet();
        QThread::msleep(static_cast<unsigned long>(m_delayMs));
        load();
        return false;
    }
    m_chart.emplace(account.code, account);
    return true;
}

PartnerAccounts::Result PartnerAccounts::partnerAccount(const QString &control, const QString &name)
{
    const QString key = control.trimmed() + QLatin1Char('\n') + name.trimmed();
    if (const auto known = m_found.constFind(key); known != m_found.constEnd())
        return {*known};
    for (int attempt = 0;;) {
        QString match;
        const QString last = lastUnder(control, name, &match);
        if (!match.isEmpty()) {
            m_found.insert(key, match);
            return {match};
        }
        Result r;
        r.code = nextCode(last, m_rules, &r.error);
        if (!r.ok())
            return r;
        Account a{r.code, name.trimmed(), m_rules.highestGrade, reducedCode(r.code, &r.error)};
        if (!r.ok())
            return r;
        if (insert(a, &attempt)) {
            m_found.insert(key, r.code);
            r.created = true;
            return r;
        }
    }
}

PartnerAccounts::Result PartnerAccounts::ensure(const QString &code, const QString &title)
{
    for (int attempt = 0;;) {
        Result r{code.trimmed()};
        if (find(r.code))
            return r;
        Account a{r.code, title.trimmed(), m_rules.highestGrade, reducedCode(r.code, &r.error)};
        if (!r.ok())
            return r;
        if (insert(a, &attempt)) {
            r.created = true;
            return r;
        }
    }
}

} // namespace kx::integration
