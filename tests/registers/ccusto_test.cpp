#include "registers/OU_CCusto.h"
#include "registers/UEmpresasPesquisa.h"
#include "tests/registers/empresas_fixture.h"

#include <QLabel>

using kx::ui::Button;

namespace {

class CCustoTest : public EmpresasTest
{
protected:
    void SetUp() override
    {
        EmpresasTest::SetUp();
        empresa(1, QStringLiteral("PADARIA ALFA"));
        empresa(2, QStringLiteral("MERCADO BETA"));
        exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (2, '001', 'LOJA')"));
        loga(true);
        trabalhaCom(1);
    }
    kx::test::ScriptedDialogs dialogos;
};

} // namespace

TEST_F(CCustoTest, MesmoCodigoEmDuasEmpresasEGravaAoFechar)
{
    dialogos.form(QStringLiteral("TOF_CCusto"), [this](QDialog *d) {
        auto *f = qobject_cast<TOF_CCusto *>(d);
        EXPECT_EQ(f->Panel1->text(), QStringLiteral("PADARIA ALFA"));
        EXPECT_TRUE(dm->OS_Ccusto->isEmpty());
        dm->OS_Ccusto->append();
        dm->OS_Ccusto->setValue(QStringLiteral("COD_CCUSTO"), QStringLiteral("001"));
        dm->OS_Ccusto->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("FÁBRICA"));
        f->accept();
    });
    TOF_CCusto form;
    form.showModal();
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from O_CCUSTO where COD_EMP = 1 and COD_CCUSTO = '001'"))
                  .toString(),
              QStringLiteral("FÁBRICA"));
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from O_CCUSTO where COD_EMP = 1")).toInt(), Usuario);
    // Committed: another connection sees the row.
    dm->Tran_Main->rollback();
    dm->Tran_Main->start();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_CCUSTO")).toInt(), 2);
}

TEST_F(CCustoTest, CodigoVazioNaoGravaEFormFicaAberto)
{
    bool aberto = false;
    dialogos.form(QStringLiteral("TOF_CCusto"), [&](QDialog *d) {
        auto *f = qobject_cast<TOF_CCusto *>(d);
        dm->OS_Ccusto->append();
        dm->OS_Ccusto->setValue(QStringLiteral("COD_CCUSTO"), QString());
        dm->OS_Ccusto->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("SEM CODIGO"));
        f->accept();
        aberto = f->isVisible();
        dm->OS_Ccusto->cancel();
        f->accept();
    });
    dialogos.answer(Button::Ok);
    TOF_CCusto form;
    form.showModal();
    EXPECT_TRUE(aberto);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_CCUSTO where COD_EMP = 1")).toInt(), 0);
}

TEST_F(CCustoTest, Tag1MostraALIstaDoChamador)
{
    kx::data::reabre(dm->OS_Ccusto, kx::registers::consultaCCusto(2));
    int linhas = -1;
    dialogos.form(QStringLiteral("TOF_CCusto"), [&](QDialog *d) {
        linhas = dm->OS_Ccusto->recordCount();
        qobject_cast<TOF_CCusto *>(d)->accept();
    });
    TOF_CCusto form;
    form.setTag(1);
    form.showModal();
    EXPECT_EQ(linhas, 1);
}
