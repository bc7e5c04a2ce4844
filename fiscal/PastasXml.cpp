#include "fiscal/PastasXml.h"

#include "common/TextRoutines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kx::fiscal {

QString pastaXml(const QString &pastaPrograma, int codEmp, const QDate &fimPeriodo, bool entrada)
{
    return QDir(pastaCaptura(pastaPrograma))
        .filePath(StrZero(QString::number(codEmp), 5) + QLatin1Char('/') + fimPeriodo.toString(QStringLiteral("yyyy_MM"))
                  + (entrada ? QStringLiteral("/Entrada") : QStringLiteral("/Saida")));
}

QString pastaCaptura(const QString &pastaPrograma)
{
    return QDir(pastaPrograma).filePath(QStringLiteral("NFE_XML"));
}

QString erroAoCopiar(const QString &origem, const QString &destino)
{
    return QStringLiteral("Erro ao copiar \\") + QDir::toNativeSeparators(origem) + QStringLiteral(" para \\")
           + QDir::toNativeSeparators(destino);
}

bool copiaSubstituindo(const QString &origem, const QString &destino)
{
    const QString novo = destino + QStringLiteral(".novo");
    QFile::remove(novo);
    if (!QFile::copy(origem, novo))
        return false;
    if (QFile::exists(destino) && !QFile::remove(destino)) {
        QFile::remove(novo);
        return false;
    }
    return QFile::rename(novo, destino);
}

QStringList moveXml(const QString &origem, const QString &destino)
{
    QStringList erros;
    const QDir dir(origem);
    for (const QString &nome : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Unsorted)) {
        const QString de = dir.filePath(nome);
        const QString para = QDir(destino).filePath(nome);
        if (QFileInfo::exists(para) || !QFile::copy(de, para))
            erros << erroAoCopiar(de, para);
        else
            QFile::remove(de);
    }
    return erros;
}

} // namespace kx::fiscal
