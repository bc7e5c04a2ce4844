#include "esocial/generation/AberturaeSocial.h"

namespace kx::esocial {

const QStringList &eventosComMovimento()
{
    static const QStringList eventos = {
        QStringLiteral("S-1010"), QStringLiteral("S-2190"), QStringLiteral("S-2200"), QStringLiteral("S-2205"),
        QStringLiteral("S-2206"), QStringLiteral("S-2210"), QStringLiteral("S-2220"), QStringLiteral("S-2230"),
        QStringLiteral("S-2240"), QStringLiteral("S-2299"), QStringLiteral("S-2300"), QStringLiteral("S-2306"),
        QStringLiteral("S-2399"), QStringLiteral("S-3000"), QStringLiteral("S-1200"), QStringLiteral("S-1210"),
        QStringLiteral("S-1280")};
    return eventos;
}

const QStringList &eventosDaMatriz()
{
    static const QStringList eventos = {QStringLiteral("S-1000"), QStringLiteral("S-1298"), QStringLiteral("S-1299")};
    return eventos;
}

bool eventoDeTabela(const QString &evento)
{
    return evento.mid(2, 2) == QLatin1String("10");
}

MesApuracao mesApuracaoInicial(const QString &cp, const QDate &hoje)
{
    const QString c = cp.trimmed();
    if (c.left(2) != QLatin1String("12"))
        return {};
    const QDate dia15(c.mid(3, 4).toInt(), 12, 15);
    return {true, hoje >= dia15 ? 0 : 1};
}

QString rotuloUsuario(const QString &textoBoleto)
{
    return QStringLiteral("Usuário: ") + textoBoleto.trimmed().left(4);
}

} // namespace kx::esocial
