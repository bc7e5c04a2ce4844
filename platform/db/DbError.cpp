#include "platform/db/DbError.h"

#include <algorithm>

namespace {
constexpr long kDeadlock = 335544336L;
constexpr long kLockConflict = 335544345L;
constexpr long kUpdateConflict = 335544451L;
constexpr long kLockTimeout = 335544878L;
constexpr long kNoDuplicate = 335544349L;          // unique index
constexpr long kUniqueKeyViolation = 335544665L; // primary or unique key constraint
}

DbError::DbError(const QString &message, int sqlCode, std::vector<long> gdsCodes)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_sqlCode(sqlCode)
    , m_gdsCodes(std::move(gdsCodes))
{
}

bool DbError::hasGdsCode(long code) const
{
    return std::find(m_gdsCodes.begin(), m_gdsCodes.end(), code) != m_gdsCodes.end();
}

bool DbError::isLockConflict() const
{
    return hasGdsCode(kLockConflict) || hasGdsCode(kUpdateConflict) || hasGdsCode(kDeadlock)
        || hasGdsCode(kLockTimeout);
}

bool DbError::isDuplicateKey(const QString &keyName) const
{
    if (!hasGdsCode(kNoDuplicate) && !hasGdsCode(kUniqueKeyViolation))
        return false;
    return keyName.isEmpty() || m_message.contains(QLatin1Char('"') + keyName + QLatin1Char('"'), Qt::CaseInsensitive);
}

RecordConflict::RecordConflict(Kind kind)
    : DbError(kind == Kind::Changed ? QStringLiteral("O registro foi alterado por outro usuário")
                                    : QStringLiteral("O registro foi excluído por outro usuário"))
    , m_kind(kind)
{
}
