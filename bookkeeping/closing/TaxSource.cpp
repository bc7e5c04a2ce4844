#include "bookkeeping/closing/TaxSource.h"

#include "bookkeeping/closing/FiscalDocuments.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

namespace kx::integration {

using kx::bookkeeping::Ledger;
using kx::bookkeeping::roundCents;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

// The working company's columns that decide which taxes it pays.
struct TaxProfile
{
    bool simples = false; // COD_TRIB "Y"
    QString name;
    QString annex, secondAnnex;
    bool iss = false, icms = false, estimate = false;
    double issRate = 0;

    static TaxProfile of(const Ledger &ledger)
    {
        Query q(ledger.database, ledger.transaction);
        q.setSql(QStringLiteral("select COD_TRIB, RAZAO_SOCIAL, COD_SN, COD_SN_SEC, MISS, MICMS, MMEPES, ALISS from O_EMPRESA "
                                "where COD_EMP = :emp"));
        q.setParam(QStringLiteral("emp"), ledger.company);
        q.open();
        TaxProfile p;
        if (q.eof())
            return p;
        auto flag = [&q](const char *column) {
            return q.asString(QString::fromLatin1(column)).trimmed() == QLatin1String("S");
        };
        p.simples = q.asString(QStringLiteral("COD_TRIB")).trimmed() == QLatin1String("Y");
        p.name = q.asString(QStringLiteral("RAZAO_SOCIAL")).trimmed();
        p.annex = q.asString(QStringLiteral("COD_SN")).trimmed();
        p.secondAnnex = q.asString(QStringLiteral("COD_SN_SEC")).trimmed();
        p.iss = flag("MISS");
        p.icms = flag("MICMS");
        p.estimate = flag("MMEPES");
        p.issRate = q.asDouble(QStringLiteral("ALISS"));
        return p;
    }

    // Service tax and ICMS left the Simples Nacional company's books with
    // the DAS of 2008.
    bool paysStateAndCity(int year) const { return !simples || year < 2008; }
};

// The month's service-tax base: the positive bases of the invoices the
// company issued (not those it took).
double serviceTaxBase(const Ledger &ledger, const QDate &first, const QDate &last)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select sum(VALORBC) as BASE from O_SERVICO where COD_EMP = :emp and DATA >= :ini "
                            "and DATA < :fim and (TOM_PRE is null or TOM_PRE <> 'T') and VALORBC > 0"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("ini"), QDateTime(first, QTime(0, 0)));
    q.setParam(QStringLiteral("fim"), QDateTime(last.addDays(1), QTime(0, 0)));
    q.open();
    return q.eof() ? 0 : q.asDouble(QStringLiteral("BASE"));
}

// The description a tax takes: every visit starts empty, so that a tax
// never keeps the accounts of another.
struct Match
{
    bool found = false;
    QString debit, credit, text;

    bool noAccounts() const { return debit.isEmpty() && credit.isEmpty(); }
};

enum class Rule { First, Last };

Match visit(const QList<FiscalDescription> &descriptions, const QString &key, Rule rule)
{
    Match m;
    for (const FiscalDescription &d : descriptions) {
        if (!TaxSource::keyMatches(d.description, key))
            continue;
        m = {true, d.debit, d.credit, d.text};
        if (rule == Rule::First)
            break;
    }
    return m;
}

} // namespace

TaxSource::TaxSource()
    : m_services(moduleTaxServices())
{
}

TaxSource::TaxSource(std::shared_ptr<TaxServices> services)
    : m_services(std::move(services))
{
}

bool TaxSource::keyMatches(const QString &description, const QString &key)
{
    if (key.isEmpty())
        return false;
    const QString upper = description.toUpper();
    for (qsizetype at = upper.indexOf(key); at >= 0; at = upper.indexOf(key, at + 1))
        if (at == 0 || !upper.at(at - 1).isLetterOrNumber())
            return true;
    return false;
}

QString TaxSource::notFoundMessage(const QString &tax)
{
    return QStringLiteral("Não foi localizado o histórico de impostos de %1.\r\nInclua e importe novamente.").arg(tax);
}

QString TaxSource::noIssRateMessage(int company, const QString &name, const QDate &month)
{
    return QStringLiteral("A empresa %1 - %2 não tem alíquota de ISS no cadastro: o ISS de %3 não foi contabilizado.\r\n"
                          "Informe a alíquota no cadastro da empresa e importe novamente.")
        .arg(company)
        .arg(name, month.toString(QStringLiteral("MM/yyyy")));
}

TaxSource::Figures TaxSource::gather(const IntegrationMonth &month)
{
    Figures f;
    f.gps = m_services->gps(month.company.code, month.first);
    // The DARF or DAS is paid by the head office for the whole group, and
    // the service tax and ICMS are the working company's: a branch pass of
    // the group posts only its own social-security slip.
    if (!month.workingCompany())
        return f;
    f.working = true;
    const TaxProfile profile = TaxProfile::of(month.ledger);
    f.simples = profile.simples;
    f.darfs = m_services->darfs(month.first, !profile.simples);
    if (profile.simples && !f.darfs.isEmpty()) {
        const double primary = m_services->das(profile.annex, month.first);
        f.das = primary > 0 ? primary : 0;
        if (!profile.secondAnnex.isEmpty()) {
            const double second = m_services->das(profile.secondAnnex, month.first);
            f.das = f.das > 0 ? f.das + second : second;
        }
    }
    if (!profile.paysStateAndCity(month.ledger.year))
        return f;
    if (profile.iss) {
        const double base = serviceTaxBase(month.ledger, month.first, month.last);
        // The rate is the town's, not ours to guess: without it the tax waits for the register.
        if (base > 0 && profile.issRate > 0)
            f.iss = roundCents(base * profile.issRate / 100);
        else if (base > 0)
            dialogs().message(MessageKind::Warning,
                              noIssRateMessage(month.ledger.company, profile.name, month.last));
    }
    if (profile.icms && m_services->hasFiscalDocuments(month.first, month.last))
        f.icms = roundCents(m_services->icms(profile.estimate, month.first, month.last));
    return f;
}

void TaxSource::beforeMonth(const QList<IntegrationMonth> &passes)
{
    // The tax modules commit their own work as they compute: asked here,
    // before the month is written, they never cut through its rows.
    m_ready.clear();
    for (const IntegrationMonth &pass : passes)
        m_ready.insert(pass.company.code, gather(pass));
}

IntegrationSource::Outcome TaxSource::writeMonth(const IntegrationMonth &month, IntegrationWriter &writer)
{
    const Figures f = m_ready.contains(month.company.code) ? m_ready.take(month.company.code) : gather(month);
    const QList<FiscalDescription> descriptions = fiscalDescriptions(month.ledger, month.lote).list;
    const QString period = QLatin1Char(' ') + month.last.toString(QStringLiteral("MM/yyyy"));
    writer.startLot();

    IntegrationRow row;
    row.date = month.last;
    auto post = [&](const Match &m, double amount) {
        row.historico = m.text + period;
        writer.write(row, m.debit, m.credit, amount, 0);
        writer.write(row, m.credit, m.debit, 0, amount);
    };
    // The slip's amounts are rows that are cancelled, their numbers spent,
    // when they round to nothing.
    auto postOrSpend = [&](const Match &m, double amount) {
        if (amount > 0) {
            post(m, amount);
        } else {
            writer.skipEntry();
            writer.skipEntry();
        }
    };

    const TaxServices::Gps &gps = f.gps;
    if (gps.total > 0 && gps.total - (gps.fine + gps.interest) > 0) {
        const Match m = visit(descriptions, QStringLiteral("INSS"), Rule::Last);
        if (!m.found || m.noAccounts())
            dialogs().message(MessageKind::Error, notFoundMessage(QStringLiteral("INSS")));
        else
            postOrSpend(m, roundCents(gps.total - (gps.fine + gps.interest)));
    }
    if (gps.withheld > 0) {
        const Match m = visit(descriptions, QStringLiteral("INSS RE"), Rule::Last);
        if (m.found)
            postOrSpend(m, roundCents(gps.withheld));
    }
    if (gps.fgts > 0) {
        const Match m = visit(descriptions, QStringLiteral("FGTS"), Rule::Last);
        const double amount = roundCents(gps.fgts);
        if (!m.found || PreparaSefip(m.debit).trimmed().isEmpty())
            writer.skipEntry();
        else if (amount > 0)
            post(m, amount);
    }
    if (!f.working)
        return Outcome::Done;

    bool dasPosted = false;
    for (const TaxServices::Darf &darf : f.darfs) {
        const double amount = roundCents(f.simples ? f.das : darf.amount);
        if (amount <= 0 || dasPosted)
            continue;
        const Match m = visit(descriptions, darf.description.left(3).toUpper().trimmed(), Rule::First);
        if (m.text.isEmpty())
            continue;
        post(m, amount);
        // One DAS a month, whatever the number of codes it stands for.
        dasPosted = f.simples;
    }

    const struct { double amount; const char *key, *tax; } stateAndCity[] = {
        {f.iss, "ISS", "ISS"},
        {f.icms, "ICM", "ICMS"},
    };
    for (const auto &t : stateAndCity) {
        if (t.amount <= 0)
            continue;
        const Match m = visit(descriptions, QString::fromLatin1(t.key), Rule::Last);
        if (m.noAccounts())
            dialogs().message(MessageKind::Error, notFoundMessage(QString::fromLatin1(t.tax)));
        else
            post(m, t.amount);
    }
    return Outcome::Done;
}

} // namespace kx::integration
