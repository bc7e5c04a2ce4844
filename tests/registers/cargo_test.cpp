#include "registers/PU_Cargo.h"
#include "registers/UEmpresasRegras.h"
#include "registers/PU_CargoRegras.h"
#include "registers/PU_Funcao.h"
#include "tests/registers/empresas_fixture.h"

#include "platform/ui/DataControls.h"
#include "platform/ui/MaskedEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using kx::ui::Button;
using namespace kx::registers;

namespace {

class CargoTest : public EmpresasTest
{
protected:
    void SetUp() override
    {
        EmpresasTest::SetUp();
        exec(QStringLiteral("delete from T_CBO"));
        exec(QStringLiteral("insert into T_CBO (COD_CBO, DESCRICAO) values ('4211-25', 'Operador de caixa')"));
        exec(QStringLiteral("insert into T_CBO (COD_CBO, DESCRICAO) values ('5211-10', 'Vendedor de comercio')"));
        exec(QStringLiteral("insert into T_CBO (COD_CBO, DESCRICAO) values ('5211-15', 'Promotor de vendas')"));
        exec(QStringLiteral("insert into P_CARGO (CARGO, CBO) values ('CAIXA', '4211-25')"));
        exec(QStringLiteral("insert into P_CARGO (CARGO, CBO) values ('GERENTE', '')"));
        loga(false);
    }
    int achados(const kx::data::ConsultaSql &c, Dataset *ds)
    {
        kx::data::reabre(ds, c);
        return ds->recordCount();
    }
    kx::test::ScriptedDialogs dialogos;
};

} // namespace

TEST_F(CargoTest, PesquisasDeCargoEDeCbo)
{
    const struct
    {
        const char *texto;
        int cargos, cbos;
    } casos[] = {{"", 2, 3}, {"caixa", 1, 1}, {"5211", 0, 2}, {"5211-1_", 0, 0}, {"vend", 0, 2}, {"%", 0, 0}};
    for (const auto &c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(achados(consultaCargos(t), dm->PS_Cargo), c.cargos) << c.texto;
        if (!t.isEmpty())
            EXPECT_EQ(achados(consultaCbo(t), dm->TS_Cbo), c.cbos) << c.texto;
    }
    EXPECT_EQ(mascaraBuscaCbo(QStringLiteral("5")), QStringLiteral("9999-99;1;_"));
    EXPECT_TRUE(mascaraBuscaCbo(QStringLiteral("v")).isEmpty());
}

TEST_F(CargoTest, CboSoQuandoEscolhido)
{
    dialogos.form(QStringLiteral("TPF_Cargo"), [this](QDialog *d) {
        auto *f = qobject_cast<TPF_Cargo *>(d);
        EXPECT_EQ(dm->PS_Cargo->recordCount(), 2);
        // A new title saved without choosing keeps an empty CBO.
        f->btnNovClick();
        dm->PS_Cargo->setValue(QStringLiteral("CARGO"), QStringLiteral("ESTAGIARIO"));
        f->btnSalClick();
        // One hit of the search becomes the title's CBO without the CBO form.
        f->btnNovClick();
        dm->PS_Cargo->setValue(QStringLiteral("CARGO"), QStringLiteral("VENDEDOR"));
        f->edtPesCbo->setText(QStringLiteral("comercio"));
        f->edtPesCboEnter();
        EXPECT_TRUE(f->edtPesCbo->text().isEmpty());
        f->btnSalClick();
        // Editar finds the title's own CBO and keeps it.
        ASSERT_TRUE(dm->PS_Cargo->locate(QStringLiteral("CARGO"), QStringLiteral("CAIXA")));
        f->btnEdiClick();
        EXPECT_EQ(f->lblOcupacao->text(), QStringLiteral("Operador de caixa"));
        f->btnSalClick();
        f->accept();
    });
    TPF_Cargo form;
    form.showModal();
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(CBO, '') from P_CARGO where CARGO = 'ESTAGIARIO'")).toString(),
              QString());
    EXPECT_EQ(scalar(QStringLiteral("select CBO from P_CARGO where CARGO = 'VENDEDOR'")).toString(),
              QStringLiteral("5211-10"));
    EXPECT_EQ(scalar(QStringLiteral("select CBO from P_CARGO where CARGO = 'CAIXA'")).toString(),
              QStringLiteral("4211-25"));
}

TEST_F(CargoTest, CargoRepetidoAvisaUmaVezEFicaEmEdicao)
{
    dialogos.form(QStringLiteral("TPF_Cargo"), [this](QDialog *d) {
        auto *f = qobject_cast<TPF_Cargo *>(d);
        f->btnNovClick();
        QTest::keyClicks(f->edtCargo, QStringLiteral("CAIXA"));
        f->btnSal->setFocus();
        f->btnSalClick();
        EXPECT_EQ(dm->PS_Cargo->state(), Dataset::State::Insert);
        EXPECT_EQ(f->PageControl1->currentIndex(), 1);
        EXPECT_TRUE(f->btnSal->isEnabled());
        // Put right, the same entry is saved.
        f->edtCargo->setFocus();
        QTest::keyClicks(f->edtCargo, QStringLiteral(" II"));
        f->btnSal->setFocus();
        f->btnSalClick();
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        f->accept();
    });
    dialogos.answer(Button::Ok);
    TPF_Cargo form;
    form.showModal();
    int erros = 0;
    for (const auto &m : dialogos.shown())
        erros += m.kind == kx::ui::ScriptedDialogService::Kind::Message;
    EXPECT_EQ(erros, 1);
    EXPECT_EQ(dialogos.shown().value(1).text, MsgErroGravacao);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_CARGO where CARGO = 'CAIXA II'")).toInt(), 1);
}

TEST_F(CargoTest, ExcluirUltimoCargoDeixaSoNovo)
{
    dialogos.form(QStringLiteral("TPF_Cargo"), [this](QDialog *d) {
        auto *f = qobject_cast<TPF_Cargo *>(d);
        f->btnExcClick();
        f->btnExcClick();
        EXPECT_TRUE(f->btnNov->isEnabled());
        EXPECT_FALSE(f->btnEdi->isEnabled());
        EXPECT_FALSE(f->btnExc->isEnabled());
        f->accept();
    });
    dialogos.answer(Button::Yes).answer(Button::Yes);
    TPF_Cargo form;
    form.showModal();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_CARGO")).toInt(), 0);
}

TEST_F(CargoTest, FuncaoListaTudoQualquerQueSejaATag)
{
    exec(QStringLiteral("insert into P_FUNCAO (FUNCAO, ATIVIDADE) values ('CAIXA', 'Recebe')"));
    exec(QStringLiteral("insert into P_FUNCAO (FUNCAO, ATIVIDADE) values ('ARQUIVISTA', 'Arquiva')"));
    kx::data::reabre(dm->PS_Funcao, {QStringLiteral("select * from P_FUNCAO where FUNCAO = 'CAIXA'"), {}});
    dialogos.form(QStringLiteral("TPF_Funcao"), [this](QDialog *d) {
        auto *f = qobject_cast<TPF_Funcao *>(d);
        EXPECT_EQ(dm->PS_Funcao->recordCount(), 2);
        EXPECT_EQ(dm->PS_Funcao->field(QStringLiteral("FUNCAO"))->asString(), QStringLiteral("ARQUIVISTA"));
        EXPECT_FALSE(f->btnExc->isEnabled());
        f->btnNovClick();
        dm->PS_Funcao->setValue(QStringLiteral("FUNCAO"), QStringLiteral("MOTORISTA"));
        f->btnSalClick();
        EXPECT_TRUE(f->btnExc->isEnabled());
        f->accept();
    });
    TPF_Funcao form;
    form.setTag(1);
    form.showModal();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_FUNCAO")).toInt(), 3);
    EXPECT_TRUE(dm->PS_Funcao->isOpen());
}
