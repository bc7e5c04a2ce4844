#include "bookkeeping/EcdOpening.h"

#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace kx::bookkeeping {

namespace {

QDate dateOf(const QVariant &value)
{
    if (value.isNull())
        return {};
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
}

} // namespace

int ecdOrderNumber(const QDate &foundation, int year)
{
    return year < foundation.year() ? 0 : year - foundation.year() + 1;
}

int ecdReferentialItem(const QString &taxRegime)
{
    const QString regime = taxRegime.trimmed();
    if (regime == QLatin1String("P"))
        return RefLucroPresumido;
    if (regime == QLatin1String("R"))
        return RefLucroReal;
    return RefImunesIsentas;
}

QString ecdCnpj(const QString &cpfCnpj)
{
    const QString digits = PreparaSefip(cpfCnpj.trimmed());
    return digits.size() == 14 ? digits : QString();
}

EcdOpeningValues ecdOpening(const EcdCompany &company, int year)
{
    EcdOpeningValues v;
    const QDate foundation = dateOf(company.foundation);
    if (foundation.isValid())
        v.orderNumber = ecdOrderNumber(foundation, year);
    else
        v.foundationMissing = true;
    v.referentialItem = ecdReferentialItem(company.taxRegime);
    v.eCnpj = ecdCnpj(company.cpfCnpj);
    const QString y = QString::number(year);
    v.periodStart = QStringLiteral("01/01/") + y;
    v.periodEnd = QStringLiteral("31/12/") + y;
    return v;
}

QString ecdProposedEnd(const EcdCompany &company, const QString &periodStart)
{
    const QString startYear = periodStart.mid(6, 4);
    const QDate end = dateOf(company.endOfActivity);
    if (end.isValid() && QString::number(end.year()).rightJustified(4, QLatin1Char('0')) == startYear)
        return end.toString(QStringLiteral("dd/MM/yyyy"));
    return QStringLiteral("31/12/") + startYear;
}

EcdNotes::EcdNotes(Dataset *acm, int company)
    : m_acm(acm)
    , m_company(company)
{
}

void EcdNotes::select(const QDate &from, const QDate &to)
{
    kx::data::reabre(m_acm, {QStringLiteral("select * from O_ACM_MES where COD_EMP = :emp "
                                            "and DATAA >= :de and DATAA < :ate order by DATAA"),
                             {{QStringLiteral("emp"), m_company},
                              {QStringLiteral("de"), from.startOfDay()},
                              {QStringLiteral("ate"), to.addDays(1).startOfDay()}}});
}

void EcdNotes::openYear(int year)
{
    select(QDate(year, 2, 1), QDate(year, 12, 31));
}

QString EcdNotes::load(int endYear)
{
    const int y = endYear - 1;
    select(QDate(y, 12, 1), QDate(y, 12, 31));
    if (m_acm->isEmpty()) {
        m_acm->append();
        m_acm->setValue(QStringLiteral("DATAA"), QDate(y, 12, 31).startOfDay());
        try {
            m_acm->post();
        } catch (const DbError &e) {
            // Another desk made the row since it was looked for: that one is
            // the notes row.
            m_acm->cancel();
            if (!e.isDuplicateKey() && !e.isLockConflict())
                throw;
            select(QDate(y, 12, 1), QDate(y, 12, 31));
            if (m_acm->isEmpty())
                throw;
        }
        m_acm->transaction()->commitRetaining();
    }
    m_rowDate = dateOf(m_acm->value(QStringLiteral("DATAA")));
    m_loaded = true;
    return m_acm->field(QStringLiteral("NOTA_EXPLICATIVA"))->asString().trimmed();
}

bool EcdNotes::onNotesRow() const
{
    return m_acm->isOpen() && m_acm->hasCurrentRow()
        && m_acm->value(QStringLiteral("COD_EMP")).toInt() == m_company
        && dateOf(m_acm->value(QStringLiteral("DATAA"))) == m_rowDate;
}

EcdNotes::SaveResult EcdNotes::save(const QString &text)
{
    if (!m_loaded)
        return SaveResult::NotLoaded;
    if (text.size() > MaxLength)
        return SaveResult::TooLong;
    // Another form may have moved the shared dataset since the row was loaded.
    if (!onNotesRow()) {
        select(m_rowDate, m_rowDate);
        if (m_acm->isEmpty())
            load(m_rowDate.year() + 1);
    }
    m_acm->edit();
    m_acm->setValue(QStringLiteral("NOTA_EXPLICATIVA"), text);
    m_acm->post();
    m_acm->transaction()->commitRetaining();
    return SaveResult::Saved;
}

QString EcdNotes::tooLongMessage()
{
    return QStringLiteral("As notas explicativas passam de %1 caracteres e não foram gravadas.\r\n"
                          "Reduza o texto e saia novamente.")
        .arg(MaxLength);
}

} // namespace kx::bookkeeping
