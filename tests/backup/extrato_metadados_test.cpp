#include <gtest/gtest.h>

#include "backup/ExtratoMetadados.h"
#include "platform/sys/ProgramEnvironment.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace extrato_metadados_test {

using kx::backup::ExtratoMetadados;
using kx::ui::Button;

TEST(ExtratoMetadados, OProgramaDasPastasComASenhaNoAmbiente)
{
    QTemporaryDir pastas;
    ASSERT_TRUE(pastas.isValid());
    QDir(pastas.path()).mkpath(QStringLiteral("vazia"));
    QDir(pastas.path()).mkpath(QStringLiteral("bin"));
    const QString isql = QDir(pastas.path()).filePath(QStringLiteral("bin/isql-fb"));
    QFile(isql).open(QIODevice::WriteOnly);
    QList<kx::sys::ProgramCall> chamadas;
    const kx::sys::ProgramStarter antes = kx::sys::setProgramStarter([&](const kx::sys::ProgramCall &c) {
        chamadas << c;
        return true;
    });
    ExtratoMetadados e{{pastas.filePath(QStringLiteral("vazia")), pastas.filePath(QStringLiteral("bin"))},
                       QStringLiteral("KORDEX"),
                       QStringLiteral("s3gr3do"),
                       QStringLiteral("127.0.0.1:/dados/kordex.gdb"),
                       QStringLiteral("/opt/kordex/")};
    {
        kx::test::ScriptedDialogs d;
        EXPECT_TRUE(e.executa());
        EXPECT_TRUE(d.shown().isEmpty());
    }
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].program, isql);
    EXPECT_EQ(chamadas[0].arguments, (QStringList{QStringLiteral("-extract"), QStringLiteral("-output"),
                                                  QStringLiteral("/opt/kordex/metadatateste.sql"),
                                                  QStringLiteral("127.0.0.1:/dados/kordex.gdb")}));
    EXPECT_FALSE(chamadas[0].arguments.join(QLatin1Char(' ')).contains(QStringLiteral("s3gr3do")));
    EXPECT_EQ(chamadas[0].environment.value(QStringLiteral("ISC_USER")), QStringLiteral("KORDEX"));
    EXPECT_EQ(chamadas[0].environment.value(QStringLiteral("ISC_PASSWORD")), QStringLiteral("s3gr3do"));

    // Not in the listed folders: the message, and nothing started.
    e.pastasProgramas = {pastas.filePath(QStringLiteral("vazia"))};
    {
        kx::test::ScriptedDialogs d;
        d.answer(Button::Ok);
        EXPECT_FALSE(e.executa());
        ASSERT_EQ(d.shown().size(), 1);
        EXPECT_EQ(d.shown()[0].text, QStringLiteral("Programa isql não encontrado nas pastas de [Programas] do kordex.ini."));
    }
    EXPECT_EQ(chamadas.size(), 1);
    kx::sys::setProgramStarter(antes);
}

} // namespace extrato_metadados_test
