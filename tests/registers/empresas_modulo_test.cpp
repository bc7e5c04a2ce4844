#include "platform/ui/ModuleRegistry.h"
#include "registers/UEmpresas.h"
#include "registers/UEmpresasModulo.h"
#include "tests/registers/empresas_fixture.h"

#include <QPushButton>

class EmpresasModulo : public EmpresasTest
{
protected:
    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        EmpresasTest::TearDown();
    }
};

TEST_F(EmpresasModulo, RegistraEAbreComOTag)
{
    const QStringList formularios{QStringLiteral("TfrmEmpresas"), QStringLiteral("TOF_CCusto"),
                                  QStringLiteral("TOR_Empresas"), QStringLiteral("TOF_SN")};
    kx::ui::ModuleRegistry::limpa();
    for (const QString &f : formularios)
        EXPECT_FALSE(kx::ui::ModuleRegistry::registrado(f));
    kx::registers::registraEmpresas();
    for (const QString &f : formularios)
        EXPECT_TRUE(kx::ui::ModuleRegistry::registrado(f)) << f.toStdString();

    empresa(1, QStringLiteral("PADARIA ALFA"));
    loga(true);
    trabalhaCom(1);
    kx::test::ScriptedDialogs dialogos;
    int tag = -1;
    dialogos.form(QStringLiteral("TfrmEmpresas"), [&](QDialog *d) {
        auto *f = qobject_cast<TfrmEmpresas *>(d);
        tag = f->Tag();
        f->btnFec->click();
    });
    EXPECT_TRUE(kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("TfrmEmpresas"), nullptr, 1));
    EXPECT_EQ(tag, 1);
}
