#include "platform/ui/DataControls.h"
#include "registers/TU_Im.h"
#include "registers/TU_Rubrica.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QPushButton>
#include <QTest>

using kx::ui::Button;

namespace {

class RubricaForm : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        exec("insert into T_RUBRICA (RUBRICA_ESOCIAL, TITULO) values ('1000', 'Salário')");
    }
    kx::test::ScriptedDialogs dialogos;
};

TEST_F(RubricaForm, NovaRubricaGravadaECommitada)
{
    dialogos.form("TTF_RUBRICA", [&](QDialog *d) {
        auto *f = qobject_cast<TTF_RUBRICA *>(d);
        f->btnNov->click();
        QTest::keyClicks(f->edtCod, "9201");
        QTest::keyClicks(f->edtTitulo, "Contribuicao previdenciaria");
        f->btnSal->click();
        EXPECT_FALSE(f->btnSal->isEnabled());
        EXPECT_TRUE(f->btnNov->isEnabled());
        d->accept();
    });
    TTF_RUBRICA form;
    form.showModal();
    onlyCommitted();
    EXPECT_EQ(scalar("select TITULO from T_RUBRICA where RUBRICA_ESOCIAL = '9201'").toString(),
              QStringLiteral("Contribuicao previdenciaria"));
}

TEST_F(RubricaForm, TagDecideSeAListaFicaAberta)
{
    for (int tag : {0, 1}) {
        dialogos.form("TTF_RUBRICA", [](QDialog *d) { d->accept(); });
        TTF_RUBRICA form;
        form.setTag(tag);
        form.showModal();
        EXPECT_EQ(dm->TS_RUBRICA->isOpen(), tag == 1) << tag;
        if (tag == 1)
            EXPECT_EQ(dm->TS_RUBRICA->recordCount(), 1);
    }
}

TEST_F(RubricaForm, SemCodigoNaoSalvaEDepoisDaUltimaExclusaoSoNovo)
{
    dialogos.form("TTF_RUBRICA", [&](QDialog *d) {
        auto *f = qobject_cast<TTF_RUBRICA *>(d);
        EXPECT_FALSE(f->btnExc->isEnabled());
        f->btnNov->click();
        EXPECT_FALSE(f->btnSal->isEnabled());
        QTest::keyClicks(f->edtCod, "9");
        EXPECT_TRUE(f->btnSal->isEnabled());
        QTest::keyClick(f->edtCod, Qt::Key_Backspace);
        EXPECT_FALSE(f->btnSal->isEnabled());
        f->btnCan->click();
        EXPECT_EQ(dm->TS_RUBRICA->recordCount(), 1);

        // A code already taken: the save fails and the row stays in edit.
        f->btnNov->click();
        QTest::keyClicks(f->edtCod, "1000");
        dialogos.answer(Button::Ok);
        f->btnSal->click();
        EXPECT_EQ(dialogos.shown().last().text,
                  QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente"));
        EXPECT_EQ(dm->TS_RUBRICA->state(), Dataset::State::Insert);
        f->btnCan->click();

        dialogos.answer(Button::Yes);
        f->btnExc->click();
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Elimina o registro corrente ?"));
        EXPECT_TRUE(f->btnNov->isEnabled());
        for (QPushButton *b : {f->btnEdi, f->btnExc, f->btnCan, f->btnSal, f->btnPri, f->btnAnt, f->btnPro, f->btnUlt})
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        d->accept();
    });
    TTF_RUBRICA form;
    form.showModal();
    onlyCommitted();
    EXPECT_EQ(scalar("select count(*) from T_RUBRICA").toInt(), 0);
}

TEST_F(RubricaForm, IndicesNovoMesDepoisDeDezembro)
{
    exec("insert into O_IM (ANO, MES, SM, SF, SF1, SELIC) values (2024, 11, 1400, 60, 40, 0.8)");
    exec("insert into O_IM (ANO, MES, SM, SF, SF1, SELIC) values (2024, 12, 1412, 0, 62.04, 0.9)");
    dialogos.form("TTF_im", [&](QDialog *d) {
        auto *f = qobject_cast<TTF_im *>(d);
        EXPECT_FALSE(f->btnPri->isEnabled());
        EXPECT_TRUE(f->btnExc->isEnabled());
        f->btnNov->click();
        Dataset *im = dm->OS_Im;
        EXPECT_EQ(im->value("ANO").toInt(), 2025);
        EXPECT_EQ(im->value("MES").toInt(), 1);
        EXPECT_EQ(im->value("DFM").toInt(), 4);
        EXPECT_EQ(im->value("DUM").toInt(), 27);
        EXPECT_DOUBLE_EQ(im->value("SM").toDouble(), 1412);
        EXPECT_DOUBLE_EQ(im->value("SF").toDouble(), 0);
        EXPECT_TRUE(im->value("SELIC").isNull());
        EXPECT_TRUE(f->btnSal->isEnabled());
        f->btnSal->click();
        EXPECT_EQ(im->value("ANO").toInt(), 2025); // latest first again
        d->accept();
    });
    TTF_im form;
    form.showModal();
    EXPECT_TRUE(dm->OS_Im->isOpen());
    onlyCommitted();
    EXPECT_EQ(scalar("select DUM || '/' || DFM from O_IM where ANO = 2025 and MES = 1").toString(), "27/4");
}

} // namespace
