#include "registers/UEmpresas.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "tests/registers/empresas_fixture.h"

#include <QPushButton>
#include <QTabWidget>

using kx::ui::Button;

namespace {

const QString PerguntaSalvarEmpresa = QStringLiteral(
    "Para incluir o sócio é necessário salvar o cadastro da empresa !!\r\nConfirma a inclusão da empresa ?");

class SociosTest : public EmpresasTest
{
protected:
    void SetUp() override
    {
        EmpresasTest::SetUp();
        empresa(1, QStringLiteral("PADARIA ALFA"));
        loga(true);
        trabalhaCom(1);
    }

    void mostra(const std::function<void(TfrmEmpresas *)> &acao, const QList<Button> &respostas = {})
    {
        dialogos.form(QStringLiteral("TfrmEmpresas"), [acao](QDialog *d) {
            auto *f = qobject_cast<TfrmEmpresas *>(d);
            acao(f);
            if (f->isVisible())
                f->btnFec->click();
        });
        for (Button b : respostas)
            dialogos.answer(b);
        TfrmEmpresas form;
        form.showModal();
    }

    void novoSocio(TfrmEmpresas *f, const QString &nome)
    {
        f->btnIncluirSocioClick();
        dm->OS_Socios->setValue(QStringLiteral("NOME_SOCIO"), nome);
        f->btnSalvarSocioClick();
    }

    QVariantList socios(int emp)
    {
        QVariantList r;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select COD_SOCIO, NOME_SOCIO, ASSINA from O_SOCIOS where COD_EMP = :e order by 1"));
        q.setParam(QStringLiteral("e"), emp);
        q.open();
        while (!q.eof()) {
            r << QVariant(QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
            q.next();
        }
        return r;
    }

    kx::test::ScriptedDialogs dialogos;
};

} // namespace

TEST_F(SociosTest, NumeracaoSeguidaTambemAposExclusao)
{
    mostra([&](TfrmEmpresas *f) {
        f->btnEdiClick();
        novoSocio(f, QStringLiteral("ANA"));
        EXPECT_TRUE(f->btnAlterarSocio->isEnabled());
        EXPECT_FALSE(f->btnSalvarSocio->isEnabled());
        novoSocio(f, QStringLiteral("BIA"));
        novoSocio(f, QStringLiteral("CAIO"));
        ASSERT_TRUE(dm->OS_Socios->locate(QStringLiteral("COD_SOCIO"), 2));
        f->btnExcluirSocioClick();
        novoSocio(f, QStringLiteral("DINO"));
        f->btnCanClick();
    }, {Button::Yes});
    EXPECT_EQ(socios(1), (QVariantList{QStringList{"1", "ANA", "N"}, QStringList{"3", "CAIO", "N"},
                                       QStringList{"4", "DINO", "N"}}));
}

TEST_F(SociosTest, EmpresaNovaPrecisaSerSalvaAntes)
{
    // Refused: nothing is added.
    mostra([&](TfrmEmpresas *f) {
        f->btnNovClick();
        dm->OS_Empresas->setValue(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOVA"));
        f->btnIncluirSocioClick();
        EXPECT_FALSE(f->btnSalvarSocio->isEnabled());
        EXPECT_NE(dm->OS_Socios->state(), Dataset::State::Insert);
        f->btnCanClick();
    }, {Button::No});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_EMPRESA where COD_EMP = 2")).toInt(), 0);
    EXPECT_EQ(dialogos.shown().at(1).text, PerguntaSalvarEmpresa);

    // Accepted: the company is saved and the partner belongs to it.
    mostra([&](TfrmEmpresas *f) {
        f->btnNovClick();
        dm->OS_Empresas->setValue(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOVA"));
        novoSocio(f, QStringLiteral("EVA"));
        f->btnCanClick();
    }, {Button::Yes});
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from O_EMPRESA where COD_EMP = 2")).toString(),
              QStringLiteral("NOVA"));
    EXPECT_EQ(socios(2), (QVariantList{QStringList{"1", "EVA", "N"}}));
}

TEST_F(SociosTest, FalhaAoSalvarEmpresaNaoIncluiSocio)
{
    mostra([&](TfrmEmpresas *f) {
        f->btnNovClick();
        // The code of an existing company: the save of the company fails.
        dm->OS_Empresas->setValue(QStringLiteral("COD_EMP"), 1);
        f->btnIncluirSocioClick();
        EXPECT_NE(dm->OS_Socios->state(), Dataset::State::Insert);
        EXPECT_FALSE(f->btnSalvarSocio->isEnabled());
        f->btnCanClick();
    }, {Button::Yes, Button::Ok});
    ASSERT_EQ(dialogos.shown().size(), 3);
    EXPECT_EQ(dialogos.shown().at(2).text,
              QStringLiteral("Houve erro na gravação da empresa, favor verifique os dados\re tente novamente"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_SOCIOS")).toInt(), 0);
}

TEST_F(SociosTest, AlterarEscolheOTipoPeloNumeroGravado)
{
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, CPF) values (1, 1, '11.222.333/0001-81')"));
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, CPF) values (1, 2, '52998224725')"));
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, CPF) values (1, 3, '123')"));
    struct Caso
    {
        int socio, tipo;
    } casos[] = {{1, 1}, {2, 0}, {3, -1}};
    mostra([&](TfrmEmpresas *f) {
        f->btnEdiClick();
        for (const Caso &c : casos) {
            ASSERT_TRUE(dm->OS_Socios->locate(QStringLiteral("COD_SOCIO"), c.socio));
            f->btnAlterarSocioClick();
            EXPECT_EQ(f->rgTipoSocio->itemIndex(), c.tipo) << c.socio;
            EXPECT_EQ(f->edtInscInss->editMask(), QStringLiteral("000.00000.00-0;1;_"));
            f->btnCancelarSocioClick();
        }
        f->btnCanClick();
    });
}

TEST_F(SociosTest, TipoEscolhidoPontuaONumero)
{
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, CPF) values (1, 1, '11222333000181')"));
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, CPF) values (1, 2, '52998224725')"));
    struct Caso
    {
        int socio, tipo;
        QString gravado;
    } casos[] = {{1, 1, QStringLiteral("11.222.333/0001-81")}, {2, 0, QStringLiteral("529.982.247-25")}};
    mostra([&](TfrmEmpresas *f) {
        f->btnEdiClick();
        for (const Caso &c : casos) {
            ASSERT_TRUE(dm->OS_Socios->locate(QStringLiteral("COD_SOCIO"), c.socio));
            f->btnAlterarSocioClick();
            f->rgTipoSocio->setItemIndex(c.tipo);
            f->rgTipoSocioExit();
            f->btnSalvarSocioClick();
        }
        f->btnCanClick();
    });
    for (const Caso &c : casos)
        EXPECT_EQ(scalar(QStringLiteral("select CPF from O_SOCIOS where COD_EMP = 1 and COD_SOCIO = :p0"), {c.socio})
                      .toString()
                      .trimmed(),
                  c.gravado);
}
