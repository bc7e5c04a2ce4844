#include "data/LiteralSearch.h"
#include "fiscal/FU_Produtos.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "tests/fiscal/fiscal_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using kx::ui::Button;

namespace {

class Produtos : public FiscalTest
{
protected:
    void produto(const QString &cod, const QString &descricao, int empresa = Company)
    {
        exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, DESCRICAO, UNIDADE, AL_ICMS) "
                            "values (:p0, :p1, :p2, 'KG', 18)"),
             {empresa, cod, descricao});
    }
    void mostra(int tag, const std::function<void(TFF_Produtos *)> &acao) { FiscalTest::mostra<TFF_Produtos>(tag, acao); }
    static void pesquisa(TFF_Produtos *f, const QString &texto)
    {
        f->edtPesquisa->setFocus();
        f->edtPesquisa->setText(texto);
        QTest::keyClick(f->edtPesquisa, Qt::Key_Return);
    }
};

// Digits are found anywhere in the code, other text anywhere in the
// description, a quote as itself; nothing found leaves only Novo.
TEST_F(Produtos, PesquisaPorParteDoCodigoOuDaDescricao)
{
    produto("012", "ARROZ");
    produto("120", "CAFÉ TORRADO");
    produto("300", "Café d'Ouro");
    produto("400", "FEIJAO");
    produto("1200", "OUTRA EMPRESA", Company + 1);
    mostra(1, [&](TFF_Produtos *f) {
        EXPECT_EQ(coluna(dm->FS_Produto, "COD_PRODUTO").join(','), "012,120,300,400");
        struct Caso
        {
            QString texto, esperado;
        };
        for (const Caso &c : {Caso{"12", "012,120"}, Caso{"caf", "120,300"}, Caso{"D'OU", "300"}, Caso{"", "012,120,300,400"}}) {
            pesquisa(f, c.texto);
            EXPECT_EQ(coluna(dm->FS_Produto, "COD_PRODUTO").join(','), c.esperado) << c.texto.toStdString();
            EXPECT_TRUE(f->edtPesquisa->text().isEmpty());
        }
        dialogos.answer(Button::Ok);
        pesquisa(f, "XYZ");
        EXPECT_TRUE(dm->FS_Produto->isEmpty());
        EXPECT_TRUE(f->btnNov->isEnabled());
        EXPECT_FALSE(f->btnEdi->isEnabled() || f->btnExc->isEnabled() || f->btnPri->isEnabled()
                     || f->btnUlt->isEnabled());
    });
    EXPECT_EQ(dialogos.shown().last().text, kx::data::MsgNadaEncontrado);
    // "&Fechar" leaves the whole list, on the first product.
    mostra(1, [&](TFF_Produtos *f) {
        pesquisa(f, "400");
        QTest::mouseClick(f->btnFec, Qt::LeftButton);
    });
    EXPECT_EQ(dm->FS_Produto->value("COD_PRODUTO").toString().trimmed(), "012");
}

// Unit "UN" and ICMS 0 on a new product; an empty unit or ICMS rate is
// refused with its message, nothing written; a second Novo saves the first
// row with the same checks.
TEST_F(Produtos, NovoProdutoComUnidadeEAliquota)
{
    produto("001", "SAL");
    mostra(1, [&](TFF_Produtos *f) {
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_TRUE(f->btnNov->isEnabled() && f->btnSal->isEnabled());
        f->edtCodigo->setFocus();
        QTest::keyClicks(f->edtCodigo, "002");
        f->edtUnidade->setFocus();
        f->edtUnidade->selectAll();
        QTest::keyClick(f->edtUnidade, Qt::Key_Delete);
        f->edtCodigo->setFocus();
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, MsgUnidadeObrigatoria);
        EXPECT_EQ(dm->FS_Produto->state(), Dataset::State::Insert);
        dm->FS_Produto->setValue("UNIDADE", "UN");
        dm->FS_Produto->setValue("AL_ICMS", QVariant());
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, MsgIcmsObrigatorio);
        dm->FS_Produto->setValue("AL_ICMS", 0);
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_EQ(dm->FS_Produto->state(), Dataset::State::Insert);
        EXPECT_EQ(dm->FS_Produto->value("UNIDADE").toString(), "UN");
        f->btnCanClick();
    });
    soOConfirmado();
    EXPECT_EQ(scalar("select UNIDADE || '/' || AL_ICMS from F_PRODUTO where COD_EMP = 7 and COD_PRODUTO = '002'")
                  .toString(),
              "UN/0");
    EXPECT_EQ(scalar("select count(*) from F_PRODUTO").toInt(), 2);
}

// Tag 3 keeps the caller's list.
TEST_F(Produtos, Tag3MostraSoOQueOChamadorEscolheu)
{
    produto("001", "SAL");
    produto("002", "ACUCAR");
    produto("003", "OLEO");
    kx::data::reabre(dm->FS_Produto, {"select * from F_PRODUTO where COD_EMP = 7 and COD_PRODUTO <> '002' order by 1", {}});
    mostra(3, [&](TFF_Produtos *f) {
        EXPECT_EQ(coluna(dm->FS_Produto, "COD_PRODUTO").join(','), "001,003");
        dm->FS_Produto->last();
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(dm->FS_Produto->value("COD_PRODUTO").toString().trimmed(), "003");
}

} // namespace
