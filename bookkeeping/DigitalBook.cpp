#include "bookkeeping/DigitalBook.h"

#include "common/TextRoutines.h"

#include <QDir>

namespace kx::bookkeeping {

QString digitalBookName(int company, int year)
{
    return QStringLiteral("AD_") + StrZero(QString::number(company), 5) + QLatin1Char('_') + QString::number(year);
}

QString digitalBookFileName(const QString &typed)
{
    return typed.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? typed : typed + QStringLiteral(".PDF");
}

void addToDigitalBook(QStringList &boxes, const QString &fileName)
{
    while (boxes.size() < DigitalBookBoxes)
        boxes << QString();
    for (int i = 0; i < DigitalBookBoxes - 1; ++i) {
        if (boxes[i].trimmed().isEmpty()) {
            boxes[i] = fileName;
            return;
        }
    }
    boxes[DigitalBookBoxes - 1] = fileName;
}

QStringList digitalBookLegend()
{
    return {QStringLiteral("BC - Balanço Patrimonial - Comparado"),
            QStringLiteral("BL - Balancete"),
            QStringLiteral("BP - Balanço Patrimonial"),
            QStringLiteral("CR - Carta de Responsabilidade da Administração"),
            QStringLiteral("DC - Demonstração de Resultados - Comparado"),
            QStringLiteral("DI - Diário"),
            QStringLiteral("DR - Demonstração de Resultados"),
            QStringLiteral("IV - Inventário"),
            QStringLiteral("NE - Nota Explicativa"),
            QStringLiteral("PL - Plano de Contas"),
            QStringLiteral("RZ - Razão"),
            QStringLiteral("TA - Termo de Abertura"),
            QStringLiteral("TE - Termo de Encerramento"),
            QStringLiteral("AD - Arquivo digital Gerado com todos acima juntos (escolhidos)")};
}

kx::print::PdfJoinResult joinDigitalBook(const QString &folder, const QStringList &boxes, const QString &typedName)
{
    if (boxes.value(0).trimmed().isEmpty())
        return {false, QString(), MsgNenhumArquivo};
    const QDir dir(folder);
    QStringList inputs;
    for (const QString &box : boxes)
        if (!box.trimmed().isEmpty())
            inputs << dir.filePath(box.trimmed());
    return kx::print::joinPdfFiles(inputs, dir.filePath(digitalBookFileName(typedName.trimmed())));
}

} // namespace kx::bookkeeping
