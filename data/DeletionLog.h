#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

// The deletion log Kordex.log: one line per deleted journal entry, company,
// employee or payroll line, in Windows-1252 with CR LF.
namespace kx::data {

// An amount as the log writes it: decimal comma, no thousands separator,
// empty for a null value.
QString logAmount(const QVariant &value);

// "dd/MM/yyyy hh:mm:ss".
QString logMoment(const QDateTime &moment);

QString journalEntryDeletedLine(const QString &conta, const QVariant &debito, const QVariant &credito,
                                const QString &historico, const QString &codEmp, const QDateTime &now);
QString employeeDeletedLine(const QString &mat, const QString &empregado, const QString &codEmp,
                            const QDateTime &now);
QString payrollLineDeletedLine(const QString &codch, const QString &descricao, const QString &mat,
                               const QString &codEmp, const QDateTime &now);
QString companyDeletedLine(const QString &codEmp, const QString &razaoSocial, const QDateTime &now);
// A cash row deleted in the cash view: its customer and due date.
QString cashRowDeletedLine(const QVariant &codCliente, const QVariant &vencimento, const QDateTime &now);
// An open item settled: the same, after "Baixa CPR: ".
QString cashRowSettledLine(const QVariant &codCliente, const QVariant &vencimento, const QDateTime &now);

// The line as written: marked as confirmed when the flag is "S", else
// followed by one blank.
QString finishedLogLine(const QString &line, const QString &exclusaoConfirmada);

// Appends the line and CR LF to the file (created when missing). Throws
// DbError when the file can't be opened or written, so that the deletion
// that asked for the line does not happen.
void appendLogLine(const QString &path, const QString &line);

// Appends the lines of a deletion that has committed, so that the log never
// names a row still in the database. The rows are gone whatever happens here:
// a file that can't be written throws DbError saying so.
void appendCommittedLogLines(const QString &path, const QStringList &lines);

} // namespace kx::data
