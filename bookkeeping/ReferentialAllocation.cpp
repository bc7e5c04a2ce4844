#include "bookkeeping/ReferentialAllocation.h"

#include "bookkeeping/ReferentialChart.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QSet>

namespace kx::bookkeeping {

namespace {

constexpr int AccountWidth = 20;
constexpr int RowsAfterRemembered = 9;
constexpr int TitleWindows = 19;
constexpr int WindowWidth = 4;

QString month(const char *prefix, int m)
{
    return QString::fromLatin1(prefix) + QString::number(m).rightJustified(2, QLatin1Char('0'));
}

QStringList monthColumns(std::initializer_list<const char *> prefixes)
{
    QStringList columns;
    for (const char *prefix : prefixes)
        for (int m = 1; m <= 12; ++m)
            columns << month(prefix, m);
    return columns;
}

// The balance columns whose value marks an account with movement in the year.
QStringList movementColumns(AllocationScreen screen)
{
    QStringList columns;
    if (screen == AllocationScreen::Sped)
        columns << QStringLiteral("S_ATU_12") << QStringLiteral("X_ATU_12");
    else
        columns << monthColumns({"S_ATU_", "X_ATU_"});
    return columns + monthColumns({"V_DEB_", "V_CRE_"});
}

// The year's balance columns the list carries.
QStringList balanceColumns(AllocationScreen screen)
{
    if (screen == AllocationScreen::Alocacao)
        return {QStringLiteral("S_ATU_12"), QStringLiteral("X_ATU_12")};
    QStringList columns;
    for (int m = 1; m <= 12; ++m)
        for (const char *prefix : {"S_ANT_", "V_DEB_", "V_CRE_", "S_ATU_", "X_ANT_", "X_DEB_", "X_CRE_", "X_ATU_"})
            columns << month(prefix, m);
    return columns;
}

QString chopTrailing(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString padded(const QString &account)
{
    return account.leftJustified(AccountWidth, QLatin1Char(' '), true);
}

} // namespace

QString referentialListLetter(const QString &taxRegime, AllocationScreen screen)
{
    const QString regime = taxRegime.trimmed();
    if (regime == QLatin1String("R") || regime == QLatin1String("P"))
        return regime;
    if (regime == QLatin1String("C"))
        return QStringLiteral("I");
    return screen == AllocationScreen::Sped ? QStringLiteral("P") : QStringLiteral("I");
}

QString standardMappingLetter(const QString &taxRegime)
{
    return referentialListLetter(taxRegime, AllocationScreen::Alocacao);
}

ReferentialAllocation::ReferentialAllocation(AllocationScreen screen, TDM *dm, QObject *parent)
    : QObject(parent)
    , m_screen(screen)
    , m_dm(dm)
    , m_accounts(new Dataset(dm->DB_Main, dm->Tran_Main, QStringLiteral("IBQuery1"), this))
{
    m_accounts->addField(QStringLiteral("N_CONTA"), FieldType::String, AccountWidth)->setDisplayLabel(QStringLiteral("Conta"));
    m_accounts->addField(QStringLiteral("TITULO"), FieldType::String, 40)->setDisplayLabel(QStringLiteral("Titulo"));
    m_accounts->addField(QStringLiteral("GRAU"), FieldType::Integer)->setVisible(false);
    m_accounts->addField(QStringLiteral("COD_CTA_REF"), FieldType::String, 20)->setDisplayLabel(QStringLiteral("Conta Ref."));
    if (screen == AllocationScreen::Sped)
        m_accounts->addField(QStringLiteral("ANO"), FieldType::Integer)->setVisible(false);
    for (const QString &column : balanceColumns(screen))
        m_accounts->addField(column, FieldType::Double)->setVisible(false);
    m_accounts->addLookupField(QStringLiteral("tituloref"), dm->CS_PLANO_REF, QStringLiteral("COD_CTA_REF"),
                               QStringLiteral("COD_CTA_REF"), QStringLiteral("DESCR_CTA_REF"), FieldType::String, 50)
        ->setDisplayLabel(QStringLiteral("Titulo Conta Referencial"));
}

void ReferentialAllocation::setContext(const AllocationContext &context)
{
    m_context = context;
}

Dataset *ReferentialAllocation::referential() const
{
    return m_dm->CS_PLANO_REF;
}

void ReferentialAllocation::openReferential(const QString &extraSql, const QVariantMap &params)
{
    QVariantMap values = params;
    values.insert(QStringLiteral("trib"), referentialListLetter(m_context.taxRegime, m_screen));
    kx::data::reabre(referential(), {QStringLiteral("select * from C_PLANO_REF where TRIB = :trib") + extraSql
                                         + QStringLiteral(" order by COD_CTA_REF"),
                                     values});
}

void ReferentialAllocation::openAccounts()
{
    QStringList select{QStringLiteral("p.N_CONTA"), QStringLiteral("p.TITULO"), QStringLiteral("p.GRAU"),
                       QStringLiteral("p.COD_CTA_REF")};
    if (m_screen == AllocationScreen::Sped)
        select << QStringLiteral("a.ANO");
    for (const QString &column : balanceColumns(m_screen))
        select << QStringLiteral("a.") + column;
    QString sql = QStringLiteral("select ") + select.join(QLatin1Char(','))
        + QStringLiteral(" from C_PLANO p inner join C_PLANOAUX a on a.COD_EMP = p.COD_EMP and a.N_CONTA = p.N_CONTA"
                         " where p.COD_EMP = :emp and a.ANO = :vanoc");
    QVariantMap params{{QStringLiteral("emp"), m_context.company}, {QStringLiteral("vanoc"), m_context.year}};
    // The ECD's whole chart takes every account with a balance row; the
    // other lists keep the synthetic accounts and the analytic ones that
    // moved or hold a balance.
    if (m_screen == AllocationScreen::Alocacao || m_mode == ContasComMovimento) {
        QStringList moved{QStringLiteral("p.GRAU < :vgm")};
        for (const QString &column : movementColumns(m_screen))
            moved << QStringLiteral("a.") + column + QStringLiteral(" <> 0");
        sql += QStringLiteral(" and (") + moved.join(QStringLiteral(" or ")) + QLatin1Char(')');
        params.insert(QStringLiteral("vgm"), m_context.highestGrade);
    }
    kx::data::reabre(m_accounts, {sql + QStringLiteral(" order by p.N_CONTA"), params});
}

void ReferentialAllocation::position()
{
    if (!locateAccount(m_accounts, m_account))
        m_accounts->first();
    // A next() past the end leaves the last row current.
    for (int i = 0; i < RowsAfterRemembered && !m_accounts->eof(); ++i)
        m_accounts->next();
}

bool ReferentialAllocation::locateAccount(Dataset *ds, const QString &account)
{
    return ds->isOpen() && ds->locate(QStringLiteral("N_CONTA"), padded(account));
}

void ReferentialAllocation::open()
{
    openReferential();
    openAccounts();
    position();
}

void ReferentialAllocation::openFromStart()
{
    openReferential();
    chart()->first();
    referential()->first();
    m_account = QStringLiteral("1");
    open();
}

Dataset *ReferentialAllocation::chart()
{
    Dataset *plano = m_dm->CS_Plano;
    const bool ours = plano->isOpen() && plano->param(QStringLiteral("emp")).toInt() == m_context.company;
    if (!ours)
        kx::data::reabre(plano, {QStringLiteral("select * from C_PLANO where COD_EMP = :emp order by N_CONTA"),
                                 {{QStringLiteral("emp"), m_context.company}}});
    return plano;
}

void ReferentialAllocation::writeChart(const std::function<void(Dataset *)> &work)
{
    Dataset *plano = chart();
    try {
        kx::data::inSavepoint(m_dm->DB_Main, m_dm->Tran_Main, QStringLiteral("ALOCACAO"), [&] { work(plano); });
    } catch (...) {
        if (plano->state() != Dataset::State::Browse)
            plano->cancel();
        plano->refresh();
        throw;
    }
    // Left uncommitted, the rows would stay locked against the other desks.
    m_dm->Tran_Main->commitRetaining();
}

void ReferentialAllocation::allocate()
{
    if (!m_accounts->isOpen() || !m_accounts->hasCurrentRow())
        return;
    m_account = m_accounts->field(QStringLiteral("N_CONTA"))->asString();
    Dataset *ref = referential();
    m_referential = ref->isOpen() && ref->hasCurrentRow() ? ref->field(QStringLiteral("COD_CTA_REF"))->asString()
                                                           : QString();
    writeChart([this](Dataset *plano) {
        if (!locateAccount(plano, m_account))
            return;
        plano->edit();
        plano->setValue(QStringLiteral("COD_CTA_REF"), m_referential.isEmpty() ? QVariant() : QVariant(m_referential));
        plano->post();
    });
    open();
    if (!m_referential.isEmpty())
        referential()->locate(QStringLiteral("COD_CTA_REF"), m_referential);
    if (m_screen == AllocationScreen::Sped)
        locateAccount(m_accounts, m_account);
}

void ReferentialAllocation::removeAllocation(const QStringList &accounts)
{
    writeChart([&](Dataset *plano) {
        for (const QString &account : accounts) {
            if (!locateAccount(plano, account))
                continue;
            plano->edit();
            plano->setValue(QStringLiteral("COD_CTA_REF"), QVariant());
            plano->post();
        }
    });
    chart()->first();
    open();
}

void ReferentialAllocation::showWholeReferential()
{
    openReferential();
}

QString ReferentialAllocation::sideFilter() const
{
    // Result accounts go with result referential accounts, the balance
    // sheet's with the balance sheet's. Without a current account there is
    // no side to keep.
    if (!m_accounts->isOpen() || !m_accounts->hasCurrentRow())
        return {};
    const QString account = m_accounts->field(QStringLiteral("N_CONTA"))->asString().trimmed();
    const int group = account.isEmpty() ? 0 : account.left(1).toInt();
    return group > 2 ? QStringLiteral(" and COD_CTA_REF >= '3'") : QStringLiteral(" and COD_CTA_REF < '3'");
}

void ReferentialAllocation::search(const QString &text)
{
    QString extra;
    QVariantMap params;
    if (!text.trimmed().isEmpty()) {
        const kx::data::SqlCondition c = kx::data::containsText(QStringLiteral("DESCR_CTA_REF"), QStringLiteral("busca"), text);
        extra = QStringLiteral(" and ") + c.sql;
        params = c.params;
    }
    if (m_screen == AllocationScreen::Alocacao)
        extra += sideFilter();
    openReferential(extra, params);
    referential()->first();
    chart();
}

int ReferentialAllocation::importStandard(const QStringList &tabTxtLines)
{
    const QString letter = standardMappingLetter(m_context.taxRegime);
    const auto sections = standardMappingSections(tabTxtLines);
    // The whole chart of the mapping's letter, whatever the list shows.
    QSet<QString> valid;
    {
        Query q(m_dm->DB_Main, m_dm->Tran_Main);
        q.setSql(QStringLiteral("select COD_CTA_REF from C_PLANO_REF where TRIB = :trib"));
        q.setParam(QStringLiteral("trib"), letter);
        for (q.open(); !q.eof(); q.next())
            valid.insert(chopTrailing(q.value(0).toString()));
    }
    writeChart([&](Dataset *plano) {
        auto setCode = [plano](const QVariant &code) {
            plano->edit();
            plano->setValue(QStringLiteral("COD_CTA_REF"), code);
            plano->post();
        };
        for (const auto &section : sections)
            for (const StandardMapping &m : section)
                if (m.letter == letter && locateAccount(plano, m.account))
                    setCode(m.code);
        // A chart not loaded tells nothing of which codes are wrong.
        if (valid.isEmpty())
            return;
        for (plano->first(); !plano->eof(); plano->next()) {
            const QString code = chopTrailing(plano->field(QStringLiteral("COD_CTA_REF"))->asString());
            if (!code.isEmpty() && !valid.contains(code))
                setCode(QVariant());
        }
    });
    chart()->first();
    open();
    return int(sections.size());
}

void ReferentialAllocation::neighbourSearch()
{
    if (!m_accounts->isOpen() || !m_accounts->hasCurrentRow())
        return;
    const QString noted = m_accounts->field(QStringLiteral("N_CONTA"))->asString();
    openReferential();
    auto codeHere = [this] { return m_accounts->field(QStringLiteral("COD_CTA_REF"))->asString().trimmed(); };
    QString code;
    for (bool more = true; more && code.isEmpty();) {
        code = codeHere();
        more = m_accounts->recNo() > 1;
        if (more)
            m_accounts->prior();
    }
    if (code.isEmpty())
        for (m_accounts->first(); code.isEmpty() && !m_accounts->eof(); m_accounts->next())
            code = codeHere();
    if (!code.isEmpty())
        referential()->locate(QStringLiteral("COD_CTA_REF"), code);
    locateAccount(m_accounts, noted);
}

void ReferentialAllocation::titleSearch()
{
    if (!m_accounts->isOpen() || !m_accounts->hasCurrentRow())
        return;
    const QString code = m_accounts->field(QStringLiteral("COD_CTA_REF"))->asString();
    Dataset *ref = referential();
    if (!chopTrailing(code).isEmpty() && ref->isOpen()
        && !ref->lookup(QStringLiteral("COD_CTA_REF"), {code}, QStringLiteral("COD_CTA_REF")).isNull())
        return;
    const QString title = m_accounts->field(QStringLiteral("TITULO"))->asString();
    for (int start = 0; start < TitleWindows; ++start) {
        const QString window = title.mid(start, WindowWidth).toUpper().trimmed();
        if (window.size() < WindowWidth)
            continue;
        const kx::data::SqlCondition c = kx::data::containsText(QStringLiteral("DESCR_CTA_REF"), QStringLiteral("busca"), window);
        openReferential(QStringLiteral(" and ") + c.sql + sideFilter(), c.params);
        if (!ref->isEmpty())
            break;
    }
    if (ref->isOpen())
        ref->first();
    chart();
}

bool ReferentialAllocation::hasMovement(int row)
{
    for (const QString &column : movementColumns(AllocationScreen::Sped)) {
        const Field *f = m_accounts->findField(column);
        if (f && m_accounts->valueAt(row, f->index()).toDouble() != 0)
            return true;
    }
    return false;
}

QString ReferentialAllocation::importQuestion()
{
    return QStringLiteral("Deseja substituir todas as contas referenciais já alocadas p/ permitir a importação do Padrão? ");
}

QString ReferentialAllocation::importDone()
{
    return QStringLiteral("Arquivo Padrão importado com sucesso !!!");
}

} // namespace kx::bookkeeping
