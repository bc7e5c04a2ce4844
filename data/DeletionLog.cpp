#include "data/DeletionLog.h"

#include "common/Win1252.h"
#include "platform/db/DbError.h"

#include <QFile>

namespace kx::data {

QString logAmount(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    QString text = QString::number(value.toDouble(), 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString logMoment(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString journalEntryDeletedLine(const QString &conta, const QVariant &debito, const QVariant &credito,
                                const QString &historico, const QString &codEmp, const QDateTime &now)
{
    return QStringLiteral("Deletado lançamento ") + conta + QLatin1Char('-') + logAmount(debito)
        + QStringLiteral(" // ") + logAmount(credito) + QLatin1Char('-') + historico + QStringLiteral("/EMP: ")
        + codEmp + QStringLiteral(" no dia ") + logMoment(now);
}

QString employeeDeletedLine(const QString &mat, const QString &empregado, const QString &codEmp,
                            const QDateTime &now)
{
    return QStringLiteral("Deletado empregado ") + mat + QLatin1Char('-') + empregado + QStringLiteral("/EMP: ")
        + codEmp + QStringLiteral(" no dia ") + logMoment(now);
}

QString payrollLineDeletedLine(const QString &codch, const QString &descricao, const QString &mat,
                               const QString &codEmp, const QDateTime &now)
{
    return QStringLiteral("Deletado código ") + codch + QLatin1Char('-') + descricao + QStringLiteral("/MATR: ")
        + mat + QStringLiteral("/EMP: ") + codEmp + QStringLiteral(" no dia ") + logMoment(now);
}

QString companyDeletedLine(const QString &codEmp, const QString &razaoSocial, const QDateTime &now)
{
    return QStringLiteral("Deletado código ") + codEmp + QLatin1Char('-') + razaoSocial
        + QStringLiteral(" no dia ") + logMoment(now);
}

namespace {

QString cashRowLine(const QString &prefix, const QVariant &codCliente, const QVariant &vencimento, const QDateTime &now)
{
    const QDate due = vencimento.typeId() == QMetaType::QDate ? vencimento.toDate() : vencimento.toDateTime().date();
    return prefix + (codCliente.isNull() ? QString() : codCliente.toString()) + QLatin1Char('-')
        + (vencimento.isNull() ? QString() : due.toString(QStringLiteral("dd/MM/yyyy"))) + QStringLiteral(" no dia ")
        + logMoment(now);
}

} // namespace

QString cashRowDeletedLine(const QVariant &codCliente, const QVariant &vencimento, const QDateTime &now)
{
    return cashRowLine(QStringLiteral("Deletado CPR: "), codCliente, vencimento, now);
}

QString cashRowSettledLine(const QVariant &codCliente, const QVariant &vencimento, const QDateTime &now)
{
    return cashRowLine(QStringLiteral("Baixa CPR: "), codCliente, vencimento, now);
}

QString finishedLogLine(const QString &line, const QString &exclusaoConfirmada)
{
    return line
        + (exclusaoConfirmada == QLatin1String("S") ? QStringLiteral(" (confirmado pelo usuário)")
                                                     : QStringLiteral(" "));
}

void appendLogLine(const QString &path, const QString &line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw DbError(QStringLiteral("Não foi possível abrir o arquivo de registro de exclusões %1: %2")
                          .arg(path, file.errorString()));
    const QByteArray bytes = kx::win1252::encode(line) + QByteArrayLiteral("\r\n");
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw DbError(QStringLiteral("Não foi possível gravar o arquivo de registro de exclusões %1: %2")
                          .arg(path, file.errorString()));
}

void appendCommittedLogLines(const QString &path, const QStringList &lines)
{
    try {
        for (const QString &line : lines)
            appendLogLine(path, line);
    } catch (const DbError &e) {
        throw DbError(QStringLiteral("Os registros foram excluídos, mas o arquivo de registro de exclusões não foi "
                                     "atualizado.\r\n")
                      + e.message());
    }
}

} // namespace kx::data
