#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "tests/registers/empresas_fixture.h"

#include <QTest>

using kx::ui::Button;

namespace {

// The company register on an office server with another desk at work on the
// same company.
class EmpresasEntreMesas : public EmpresasForm
{
protected:
    void SetUp() override
    {
        EmpresasForm::SetUp();
        if (!shareThroughServer())
            GTEST_SKIP() << "no Firebird server package";
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'N' where COD_EMP = 2"));
    }

    QString confirmado(const char *coluna)
    {
        // Column names come from the test itself.
        return committed(QStringLiteral("select %1 from O_EMPRESA where COD_EMP = 2").arg(QLatin1String(coluna)))
            .toString()
            .trimmed();
    }

    static void digita(kx::ui::DataEdit *edit, const QString &texto)
    {
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }
};

TEST_F(EmpresasEntreMesas, OutraColunaFicaComAsDuasAMesmaDizOConflitoEGuardaODigitado)
{
    loga(true);
    trabalhaCom(2);
    mostra(0, [&](TfrmEmpresas *f) {
        f->btnEdi->click();
        digita(f->edtCidade, QStringLiteral("SERRA"));
        execElsewhere(QStringLiteral("update O_EMPRESA set RAZAO_SOCIAL = 'PADARIA BETA LTDA' where COD_EMP = 2"));
        f->btnSal->click();
        EXPECT_EQ(dm->OS_Empresas->state(), Dataset::State::Browse);
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabPesquisa);

        f->btnEdi->click();
        digita(f->edtCidade, QStringLiteral("CARIACICA"));
        execElsewhere(QStringLiteral("update O_EMPRESA set CIDADE = 'VILA VELHA' where COD_EMP = 2"));
        f->btnSal->click();
        ASSERT_FALSE(mensagens().isEmpty());
        EXPECT_EQ(mensagens().last().text, QStringLiteral("O registro foi alterado por outro usuário"));
        EXPECT_EQ(dm->OS_Empresas->state(), Dataset::State::Edit);
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabCadastro);
        EXPECT_FALSE(f->PanelTopo->isVisible());
        EXPECT_EQ(f->edtCidade->text().trimmed(), QStringLiteral("CARIACICA"));
        f->btnCan->click();
    }, {Button::Ok});
    EXPECT_EQ(confirmado("RAZAO_SOCIAL"), QStringLiteral("PADARIA BETA LTDA"));
    EXPECT_EQ(confirmado("CIDADE"), QStringLiteral("VILA VELHA"));
}

// The order chosen for the company list is kept as the register closes, also
// after another desk kept its own order since this desk read the parameters.
TEST_F(EmpresasEntreMesas, AOrdemEscolhidaFicaMesmoDepoisDaOutraMesaGravarASua)
{
    loga(true);
    for (const int ordem : {2, 3}) {
        SCOPED_TRACE(ordem);
        execElsewhere(QStringLiteral("update O_VARIAVEL set ORDEM_EMPRESA = %1").arg(ordem - 2));
        mostra(0, [&](TfrmEmpresas *f) { f->rgOrdem->setItemIndex(ordem); });
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().first().text.toStdString();
        EXPECT_EQ(committed(QStringLiteral("select ORDEM_EMPRESA from O_VARIAVEL")).toInt(), ordem);
        EXPECT_EQ(dm->OS_Variavel->state(), Dataset::State::Browse);
    }
}

} // namespace
