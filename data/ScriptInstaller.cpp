#include "data/ScriptInstaller.h"

#include "common/Win1252.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

ScriptError::ScriptError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

ScriptInstaller::ScriptInstaller(Database *database, Transaction *transaction, const QString &programFolder)
    : m_database(database)
    , m_transaction(transaction)
    , m_programFolder(programFolder)
{
}

QStringList ScriptInstaller::readScript(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ScriptError(QStringLiteral("Não foi possível ler o arquivo %1").arg(QDir::toNativeSeparators(path)));
    const QString text = kx::win1252::decode(file.readAll());
    if (text.isEmpty())
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // A terminator after the last line does not start another line.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool ScriptInstaller::isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

QList<QStringList> ScriptInstaller::splitBlocks(const QStringList &lines)
{
    QList<QStringList> blocks;
    QString carried;
    qsizetype next = 0;
    while (next < lines.size()) {
        QStringList block{carried};
        carried.clear();
        while (next < lines.size()) {
            const QString &line = lines.at(next++);
            block.append(line);
            if (isBlank(line)) {
                carried = next < lines.size() ? lines.at(next++) : QString();
                break;
            }
        }
        blocks.append(block);
    }
    // The read-ahead may take the script's last line: a one-line last block
    // (a generator) must still run.
    if (!isBlank(carried))
        blocks.append(QStringList{carried});
    return blocks;
}

QString ScriptInstaller::workFilePath() const
{
    return QDir(m_programFolder).filePath(WorkFileName);
}

void ScriptInstaller::executeBlock(const QStringList &block)
{
    const QString path = workFilePath();
    QFile work(path);
    if (!work.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ScriptError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(QDir::toNativeSeparators(path)));
    work.write(kx::win1252::encode(block.join(QStringLiteral("\r\n"))));
    work.close();

    if (!work.open(QIODevice::ReadOnly))
        throw ScriptError(QStringLiteral("Não foi possível ler o arquivo %1").arg(QDir::toNativeSeparators(path)));
    const QString statement = kx::win1252::decode(work.readAll());
    work.close();

    Query query(m_database, m_transaction);
    query.setSql(statement);
    query.exec();
    query.close();
    m_transaction->commitRetaining();
}

void ScriptInstaller::install(const QString &scriptPath)
{
    m_executed = 0;
    const QList<QStringList> blocks = splitBlocks(readScript(scriptPath));
    for (const QStringList &block : blocks) {
        executeBlock(block);
        ++m_executed;
    }
}
