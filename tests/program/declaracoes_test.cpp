#include "app/Modulos.h"
#include "platform/ui/DataChoice.h"
#include "taxes/RU_DCTF.h"
#include "taxes/RU_SpedPisCofins.h"
#include "tests/app/shell_fixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

class DeclaracoesExternas : public ShellTest
{
};

} // namespace

// The DCTF and DACON items of the report menu open their forms modally over
// the working company, saying that the return is filed in the authority's
// own program, and "Fechar" closes them.
TEST_F(DeclaracoesExternas, MenuItemsOpenAndCloseTheirForms)
{
    seedOffice();
    seedCompany(1, QStringLiteral("EMPRESA MODELO LTDA"), QStringLiteral("11.222.333/0001-81"));
    pointAtDatabase();
    start();
    kx::registraModulos();

    const struct
    {
        const char *acao;
        const char *form;
        const char *titulo;
    } casos[] = {{"SpeedButton13", "TRF_DCTF", "DCTF - Mensal (Resumo de Impostos)"},
                 {"SpeedButton23", "TRF_DACON", "DACON Mensal"}};
    for (const auto &c : casos) {
        bool visto = false;
        dialogs->form(QLatin1String(c.form), [&](QDialog *d) {
            visto = true;
            auto *f = qobject_cast<FormDeclaracaoExterna *>(d);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->isModal());
            EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titulo));
            EXPECT_EQ(f->lblRazao->text(), QStringLiteral("EMPRESA MODELO LTDA"));
            EXPECT_EQ(f->lblAviso->text(), msgDeclaracaoExterna());
            EXPECT_EQ(f->BitBtn1->text(), QStringLiteral("&Fechar"));
            f->BitBtn1->click();
            EXPECT_FALSE(f->isVisible());
        });
        win->acao(QLatin1String(c.acao))->trigger();
        EXPECT_TRUE(visto) << c.form;
    }
}

// The EFD-Contribuições item of the report menu opens its form modally and
// "Sair" closes it.
TEST_F(DeclaracoesExternas, EfdContribuicoesItemOpensItsForm)
{
    seedOffice();
    seedCompany(1, QStringLiteral("EMPRESA MODELO LTDA"), QStringLiteral("11.222.333/0001-81"));
    pointAtDatabase();
    start();
    kx::registraModulos();

    bool visto = false;
    dialogs->form(QStringLiteral("TRF_SpedPisCofins"), [&](QDialog *d) {
        visto = true;
        auto *f = qobject_cast<TRF_SpedPisCofins *>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isModal());
        EXPECT_EQ(f->windowTitle(), QStringLiteral("EFD - Contribuições (PIS e Cofins)"));
        f->BtSair->click();
        EXPECT_FALSE(f->isVisible());
    });
    win->acao(QStringLiteral("SpeedButton53"))->trigger();
    EXPECT_TRUE(visto);
}
