#include "taxes/Browser.h"

#include "common/KordexIni.h"

namespace kx::taxes {

QString portalSimplesNacional()
{
    return QStringLiteral("https://") + kx::KordexIni().portalSimplesHost() + QStringLiteral("/SimplesNacional/");
}

QString entradaSimplesNacional(int ano)
{
    return portalSimplesNacional() + QStringLiteral("controleacesso/autentica.aspx?id=")
        + (ano > 2011 ? QStringLiteral("20") : QStringLiteral("5"));
}

} // namespace kx::taxes
