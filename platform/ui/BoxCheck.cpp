#include "platform/ui/BoxCheck.h"

#include "platform/db/Field.h"

namespace kx::ui {

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

QDate typedDate(const QString &text)
{
    const QDate d = QDate::fromString(text.trimmed(), DateFormat);
    return d.isValid() && d >= FirstAcceptedDate && d <= LastAcceptedDate ? d : QDate();
}

QString dateProblem(const QString &text)
{
    if (typedDate(text).isValid())
        return QString();
    if (!QDate::fromString(text.trimmed(), DateFormat).isValid())
        return QStringLiteral("'%1' não é uma data válida").arg(text.trimmed());
    return QStringLiteral("A data %1 está fora do intervalo aceito, de %2 a %3.")
        .arg(text.trimmed(), FirstAcceptedDate.toString(DateFormat), LastAcceptedDate.toString(DateFormat));
}

QString lengthProblem(const Field *field, const QString &text, const QString &label)
{
    const int most = field && field->dataType() == FieldType::String ? field->size() : 0;
    if (most <= 0 || text.size() <= most)
        return QString();
    return QStringLiteral("%1 tem %2 caracteres e o máximo é %3.").arg(label).arg(text.size()).arg(most);
}

} // namespace kx::ui
