#include "app/ShellSettings.h"

#include "platform/sys/ProgramFolder.h"

#include <QSettings>

namespace kx::app {

ShellSettings ShellSettings::load(const QString &iniPath)
{
    const QString path = iniPath.isEmpty() ? kx::sys::programFile(QStringLiteral("kordex.ini")) : iniPath;
    QSettings ini(path, QSettings::IniFormat);
    auto text = [&ini](const char *key, const QString &fallback) {
        const QString v = ini.value(QLatin1String(key)).toString().trimmed();
        return v.isEmpty() ? fallback : v;
    };
    ShellSettings s;
    s.marcadorHospedado = text("Servidor/MarcadorHospedado", QStringLiteral("000.000.000.0")).left(13);
    s.enderecoHospedado = text("Servidor/EnderecoHospedado", QString());
    s.enderecoAvisos = text("Servidor/Avisos", QString());
    s.senhaInicialAdmin = text("Usuarios/SenhaInicial", QStringLiteral("QUBEX"));
    return s;
}

} // namespace kx::app
