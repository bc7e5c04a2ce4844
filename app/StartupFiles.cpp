#include "app/StartupFiles.h"

#include "common/Win1252.h"

#include <QFile>
#include <QSaveFile>

namespace kx::app {

bool gravaLinhaUnica(const QString &path, const QString &line)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(kx::win1252::encode(line));
    return f.commit();
}

bool lePrimeiraLinha(const QString &path, QString &line)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = f.readLine();
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    line = kx::win1252::decode(bytes);
    return true;
}

Localizacao interpretaLocalizacao(const QString &line)
{
    Localizacao loc;
    loc.modo = line.left(1);
    loc.caminho = line.mid(2, 90).trimmed();
    return loc;
}

QString linhaLocalizacao(const QString &modo, const QString &caminho)
{
    return modo + QLatin1Char(' ') + caminho;
}

QString caminhoNaMaquinaDoBanco(const QString &endereco, const QString &pastaSistema)
{
    const QString local = pastaSistema + QStringLiteral("kordex.gdb");
    if (!endereco.trimmed().isEmpty())
        return (endereco.trimmed() + QLatin1Char(':') + local).trimmed();
    return QStringLiteral("localhost:") + local;
}

QString resolveHospedado(const QString &caminho, const QString &marcador, const QString &endereco, bool *hospedado)
{
    const bool hosted = marcador.size() == 13 && caminho.left(13) == marcador;
    if (hospedado)
        *hospedado = hosted;
    // With no hosted server configured the location is left as written, so the
    // connection fails with the client's message instead of opening a local file.
    if (!hosted || endereco.isEmpty())
        return caminho;
    return (endereco + caminho.mid(13)).trimmed();
}

QString portaImpressora(bool maquinaDoBanco, const QStringList &impressoras)
{
    if (maquinaDoBanco)
        return QStringLiteral("LPT1");
    for (const QString &name : impressoras) {
        if (name.contains(QLatin1String("LPT")))
            return QStringLiteral("LPT1");
        const int share = name.indexOf(QLatin1String("\\\\"));
        if (share >= 0)
            return name.mid(share);
    }
    return {};
}

} // namespace kx::app
