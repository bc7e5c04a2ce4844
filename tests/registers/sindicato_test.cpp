#include "registers/OU_SIND.h"
#include "registers/OU_SINDRegras.h"
#include "tests/registers/empresas_fixture.h"

#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

using kx::ui::Button;
using namespace kx::registers;

TEST(SindicatoRegras, TipoDoPisoPeloValor)
{
    const struct
    {
        double valor;
        const char *tipo;
    } casos[] = {{0.0, "H"}, {9.99, "H"}, {10.0, "H"}, {10.004, "H"}, {10.01, "M"}, {1412.0, "M"}, {-5.0, "H"}};
    for (const auto &c : casos)
        EXPECT_EQ(tipoPiso(c.valor), QLatin1String(c.tipo)) << c.valor;
}

TEST(SindicatoRegras, GruposDoAdicionalPorTempoDeServico)
{
    EXPECT_EQ(gruposAts(QStringLiteral("F")), GruposAts::Faixas);
    EXPECT_EQ(gruposAts(QStringLiteral("P")), GruposAts::Sequencia);
    EXPECT_EQ(gruposAts(QString()), GruposAts::Inalterado);
    EXPECT_EQ(gruposAts(QStringLiteral("X")), GruposAts::Inalterado);
}

TEST(SindicatoRegras, PadraoDePesquisaTomaCuringasPorTexto)
{
    EXPECT_EQ(padraoContem(QStringLiteral("joão")), QStringLiteral("%JOÃO%"));
    EXPECT_EQ(padraoContem(QStringLiteral("50%_x")), QStringLiteral("%50\\%\\_X%"));
}

namespace {

class SindicatoTest : public EmpresasTest
{
protected:
    void SetUp() override
    {
        EmpresasTest::SetUp();
        exec(QStringLiteral("insert into O_SIND (CDSIND, NOMESIND, TIPOADIC) values ('01', 'COMERCIO', 'P')"));
        exec(QStringLiteral("insert into O_SIND (CDSIND, NOMESIND) values ('02', 'INDUSTRIA')"));
        exec(QStringLiteral("insert into O_PISO (CDSIND, CDPISO, DESCR, VALOR, TIPOPG) values "
                            "('01', 'A', 'BALCONISTA', 1500, 'M')"));
        loga(false);
    }
    kx::test::ScriptedDialogs dialogos;
};

// A floor's value changed, as typing it in the grid does.
void digitaValor(TTF_Sindicato *f, double valor)
{
    DM->OS_Piso->setValue(QStringLiteral("VALOR"), valor);
    f->ValorPisoAlterado();
}

} // namespace

TEST_F(SindicatoTest, TipoDoPisoSegueOValorUmaVezENaoAcadaEnter)
{
    dialogos.form(QStringLiteral("TTF_Sindicato"), [this](QDialog *d) {
        auto *f = qobject_cast<TTF_Sindicato *>(d);
        EXPECT_EQ(DM->OS_Sind->recordCount(), 2);
        f->btnNovClick();
        EXPECT_TRUE(DM->OS_Piso->isEmpty());
        f->edtCdSind->setText(QStringLiteral("03"));
        DM->OS_Sind->setValue(QStringLiteral("CDSIND"), QStringLiteral("03"));
        EXPECT_TRUE(f->btnSal->isEnabled());
        // A floor added before the union is saved carries the code typed so far.
        DM->OS_Piso->append();
        EXPECT_EQ(DM->OS_Piso->field(QStringLiteral("CDSIND"))->asString(), QStringLiteral("03"));
        DM->OS_Piso->setValue(QStringLiteral("CDPISO"), QStringLiteral("01"));
        digitaValor(f, 10.0);
        EXPECT_EQ(DM->OS_Piso->field(QStringLiteral("TIPOPG"))->asString(), QStringLiteral("H"));
        digitaValor(f, 10.01);
        EXPECT_EQ(DM->OS_Piso->field(QStringLiteral("TIPOPG"))->asString(), QStringLiteral("M"));
        // A kind chosen by hand survives Enter.
        DM->OS_Piso->setValue(QStringLiteral("TIPOPG"), QStringLiteral("H"));
        f->DBGrid2KeyEnter();
        f->DBGrid2KeyEnter();
        EXPECT_EQ(DM->OS_Piso->field(QStringLiteral("TIPOPG"))->asString(), QStringLiteral("H"));
        f->btnSalClick();
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        f->accept();
    });
    TTF_Sindicato form;
    form.showModal();
    EXPECT_EQ(scalar(QStringLiteral("select TIPOPG from O_PISO where CDSIND = '03' and CDPISO = '01'")).toString(),
              QStringLiteral("H"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from O_PISO where CDSIND = '03'")).toDouble(), 10.01);
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from O_SIND where CDSIND = '03'")).toInt(), Usuario);
}

TEST_F(SindicatoTest, MovimentosTrazemOsPisosEOsGruposDoAdicional)
{
    dialogos.form(QStringLiteral("TTF_Sindicato"), [](QDialog *d) {
        auto *f = qobject_cast<TTF_Sindicato *>(d);
        EXPECT_FALSE(f->btnExc->isEnabled());
        EXPECT_FALSE(f->PageControl1->isTabEnabled(1));
        f->btnPriClick();
        EXPECT_FALSE(f->btnPri->isEnabled());
        EXPECT_TRUE(f->btnUlt->isEnabled());
        EXPECT_EQ(DM->OS_Piso->recordCount(), 1);
        f->btnEdiClick();
        EXPECT_TRUE(f->gbSequencia1->isVisibleTo(f));
        EXPECT_FALSE(f->gbFaixas1->isVisibleTo(f));
        f->btnCanClick();
        f->btnUltClick();
        EXPECT_FALSE(f->btnPro->isEnabled());
        EXPECT_EQ(DM->OS_Piso->recordCount(), 0);
        // An empty kind keeps the groups of the union shown before.
        f->btnEdiClick();
        EXPECT_TRUE(f->gbSequencia1->isVisibleTo(f));
        f->btnCanClick();
        f->accept();
    });
    TTF_Sindicato form;
    form.showModal();
}

TEST_F(SindicatoTest, ExcluirTodosDeixaSoNovo)
{
    dialogos.form(QStringLiteral("TTF_Sindicato"), [](QDialog *d) {
        auto *f = qobject_cast<TTF_Sindicato *>(d);
        f->btnExcClick();
        EXPECT_TRUE(f->btnEdi->isEnabled());
        f->btnExcClick();
        EXPECT_TRUE(f->btnNov->isEnabled());
        EXPECT_FALSE(f->btnEdi->isEnabled());
        EXPECT_FALSE(f->btnExc->isEnabled());
        EXPECT_FALSE(f->btnPri->isEnabled());
        f->btnExcClick(); // nothing left to ask about
        f->accept();
    });
    dialogos.answer(Button::Yes).answer(Button::Yes);
    TTF_Sindicato form;
    form.showModal();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_SIND")).toInt(), 0);
    // Floors are left alone.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_PISO")).toInt(), 1);
}
