#include "platform/ui/PrintFolder.h"

#include <QDir>
#include <QRegularExpression>

namespace kx::ui {

namespace {

PrintFolderProvider &folderProvider()
{
    static PrintFolderProvider provider;
    return provider;
}

// Long enough for "Folha de Pagamento", short enough to read in a list.
constexpr int MaxNameLength = 32;

} // namespace

PrintFolderProvider setPrintFolderProvider(PrintFolderProvider provider)
{
    PrintFolderProvider previous = std::move(folderProvider());
    folderProvider() = std::move(provider);
    return previous;
}

QString shortPdfName(const QString &title)
{
    QString name = title.section(QStringLiteral(" - "), -1).trimmed();
    static const QRegularExpression printOf(QStringLiteral("^Impress[ãa]o (d[aoe]s?\\s+)?"),
                                            QRegularExpression::CaseInsensitiveOption);
    name.remove(printOf);
    // Letters without their accents, digits; anything else parts words.
    QStringList words;
    QString word;
    for (const QChar c : name.normalized(QString::NormalizationForm_D)) {
        if (c.unicode() < 128 && c.isLetterOrNumber()) {
            word += c;
        } else if (!c.isMark() && !word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    QString out;
    for (const QString &w : std::as_const(words)) {
        const QString longer = out.isEmpty() ? w : out + QLatin1Char('_') + w;
        if (longer.size() > MaxNameLength)
            break;
        out = longer;
    }
    if (out.isEmpty())
        out = words.isEmpty() ? QStringLiteral("Documento") : words.first().left(MaxNameLength);
    return out + QStringLiteral(".pdf");
}

QString proposedPdfFile(const QString &title)
{
    const QString folder = folderProvider() ? folderProvider()() : QString();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    return QDir(folder).filePath(shortPdfName(title));
}

} // namespace kx::ui
