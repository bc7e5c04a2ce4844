#include "registers/PU_tomador.h"
#include "registers/PU_tomadorRegras.h"
#include "tests/registers/empresas_fixture.h"

#include "platform/ui/DataControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using kx::ui::Button;
using namespace kx::registers;

TEST(TomadorRegras, CodigoDoPrimeiroTomadorSaoOsOitoPrimeirosDigitos)
{
    EXPECT_EQ(codigoTomadorInicial(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11222333"));
    EXPECT_EQ(codigoTomadorInicial(QStringLiteral("529.982.247-25")), QStringLiteral("52998224"));
    EXPECT_EQ(codigoTomadorInicial(QString()), QString());
}

TEST(TomadorRegras, TiposDeLotacaoEItensDeInscricao)
{
    ASSERT_EQ(tiposLotacao().size(), 14u);
    for (const TipoLotacao &t : tiposLotacao()) {
        EXPECT_EQ(t.curto.left(2), t.codigo);
        EXPECT_TRUE(t.longo.startsWith(t.curto));
    }
    EXPECT_EQ(textoCurtoLotacao(QStringLiteral("24")), QStringLiteral("24 Empregador Doméstico"));
    EXPECT_TRUE(textoCurtoLotacao(QStringLiteral("99")).isEmpty());
    EXPECT_TRUE(textoCurtoLotacao(QString()).isEmpty());

    const struct
    {
        const char *numero;
        int tomador, contratante;
    } casos[] = {{"11.222.333/0001-81", 0, 0}, {"529.982.247-25", 1, 1}, {"123.456.789/012-34", 2, -1},
                 {"11222333000181", 2, -1},     {"12.345.67.890/12", 3, -1}};
    for (const auto &c : casos) {
        EXPECT_EQ(itemInscricaoTomador(QLatin1String(c.numero)), c.tomador) << c.numero;
        EXPECT_EQ(itemInscricaoContratante(QLatin1String(c.numero)), c.contratante) << c.numero;
    }
    EXPECT_TRUE(faltaEnderecoTomador({QStringLiteral("RUA"), QStringLiteral("  ")}));
    EXPECT_FALSE(faltaEnderecoTomador({QStringLiteral("RUA"), QStringLiteral("1")}));
}

namespace {

class TomadorTest : public EmpresasTest
{
protected:
    void SetUp() override
    {
        EmpresasTest::SetUp();
        empresa(1, QStringLiteral("PADARIA ALFA"));
        empresa(2, QStringLiteral("MERCADO BETA"));
        exec(QStringLiteral("insert into O_PERMISSOES (COD_USUARIO, COD_ROTINA) values (:p0, '2')"), {Usuario});
        loga(false);
        trabalhaCom(1);
    }
    void provento(int emp, const QString &tomador, int id)
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, COMP, VALOR, COD_ID, DATAP, COD_TOMADOR) "
                            "values (:p0, '00001', '001', '201901', 100, :p1, '2019-01-31', :p2)"),
             {emp, id, tomador});
    }
    kx::test::ScriptedDialogs dialogos;
};

} // namespace

TEST_F(TomadorTest, PrimeiraAberturaCriaOTomadorDaEmpresa)
{
    dialogos.form(QStringLiteral("TPF_tomador"), [](QDialog *d) { qobject_cast<TPF_tomador *>(d)->accept(); });
    dialogos.form(QStringLiteral("TPF_tomador"), [](QDialog *d) { qobject_cast<TPF_tomador *>(d)->accept(); });
    for (int vez = 0; vez < 2; ++vez) {
        TPF_tomador form;
        form.showModal();
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_TOMADOR")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select COD_TOMADOR from P_TOMADOR where COD_EMP = 1")).toString(),
              QStringLiteral("11222333"));
    EXPECT_EQ(scalar(QStringLiteral("select ATIVO from P_TOMADOR where COD_EMP = 1")).toString(), QStringLiteral("N"));
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from P_TOMADOR where COD_EMP = 1")).toString(),
              QStringLiteral("PADARIA ALFA"));
    EXPECT_EQ(scalar(QStringLiteral("select CEI_CNPJ from P_TOMADOR where COD_EMP = 1")).toString().trimmed(),
              QStringLiteral("11.222.333/0001-81"));
}

TEST_F(TomadorTest, ExcluirTomadorComFolhaERecusado)
{
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values "
                         "(1, 'OBRA1', 'OBRA UM', 'S')"));
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values "
                         "(1, 'OBRA2', 'OBRA DOIS', 'S')"));
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values "
                         "(2, 'OBRA2', 'OUTRA EMPRESA', 'S')"));
    provento(1, QStringLiteral("OBRA1"), 1);
    provento(2, QStringLiteral("OBRA2"), 2); // another company's line does not hold OBRA2 of company 1

    EXPECT_TRUE(tomadorTemFolha(dm->DB_Main, dm->Tran_Main, 1, QStringLiteral("OBRA1")));
    EXPECT_FALSE(tomadorTemFolha(dm->DB_Main, dm->Tran_Main, 1, QStringLiteral("OBRA2")));

    dialogos.form(QStringLiteral("TPF_tomador"), [this](QDialog *d) {
        auto *f = qobject_cast<TPF_tomador *>(d);
        EXPECT_TRUE(f->btnExc->isEnabled());
        ASSERT_TRUE(dm->PS_Tomador->locate(QStringLiteral("COD_TOMADOR"), QStringLiteral("OBRA1")));
        f->btnExcClick();
        ASSERT_TRUE(dm->PS_Tomador->locate(QStringLiteral("COD_TOMADOR"), QStringLiteral("OBRA2")));
        f->btnExcClick();
        f->accept();
    });
    dialogos.answer(Button::Yes).answer(Button::Ok).answer(Button::Yes);
    TPF_tomador form;
    form.showModal();
    bool recusou = false;
    for (const auto &s : dialogos.shown())
        recusou = recusou || s.text == MsgTomadorComFolha;
    EXPECT_TRUE(recusou);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_TOMADOR where COD_EMP = 1 and COD_TOMADOR = 'OBRA1'"))
                  .toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_TOMADOR where COD_EMP = 1 and COD_TOMADOR = 'OBRA2'"))
                  .toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_TOMADOR where COD_EMP = 2")).toInt(), 1);
}

TEST_F(TomadorTest, NovoSemEnderecoAvisaEGravaComTipoDeLotacao)
{
    dialogos.form(QStringLiteral("TPF_tomador"), [this](QDialog *d) {
        auto *f = qobject_cast<TPF_tomador *>(d);
        f->btnNovClick();
        EXPECT_EQ(dm->PS_Tomador->field(QStringLiteral("ATIVO"))->asString(), QStringLiteral("S"));
        f->edtCodTomador->setText(QStringLiteral("CLI9"));
        dm->PS_Tomador->setValue(QStringLiteral("COD_TOMADOR"), QStringLiteral("CLI9"));
        f->edtRazao->setText(QStringLiteral("CLIENTE NOVE"));
        dm->PS_Tomador->setValue(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CLIENTE NOVE"));
        EXPECT_TRUE(f->btnSal->isEnabled());
        const int item = f->cmbTpLotacao->findData(QStringLiteral("24"));
        ASSERT_GE(item, 0);
        f->cmbTpLotacao->activated(item);
        f->cmbTpLotacaoExit();
        EXPECT_EQ(f->cmbTpLotacao->currentText(), QStringLiteral("24 Empregador Doméstico"));
        f->btnSalClick();
        f->accept();
    });
    dialogos.answer(Button::Ok);
    TPF_tomador form;
    form.showModal();
    bool avisou = false;
    for (const auto &s : dialogos.shown())
        avisou = avisou || s.text == MsgEnderecoTomador;
    EXPECT_TRUE(avisou);
    EXPECT_EQ(scalar(QStringLiteral("select TPLOTACAO from P_TOMADOR where COD_TOMADOR = 'CLI9'")).toString(),
              QStringLiteral("24"));
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from P_TOMADOR where COD_TOMADOR = 'CLI9'")).toInt(), Usuario);
}

TEST_F(TomadorTest, SemRotinaDoisSoNavega)
{
    exec(QStringLiteral("delete from O_PERMISSOES"));
    loga(false);
    dialogos.form(QStringLiteral("TPF_tomador"), [](QDialog *d) {
        auto *f = qobject_cast<TPF_tomador *>(d);
        EXPECT_FALSE(f->btnNov->isEnabled());
        EXPECT_FALSE(f->btnEdi->isEnabled());
        EXPECT_FALSE(f->btnExc->isEnabled());
        f->accept();
    });
    TPF_tomador form;
    form.setTag(1);
    form.showModal();
}
