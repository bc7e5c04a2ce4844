#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "registers/TU_PTRD.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using kx::ui::Button;

namespace {

// A register's save after another desk changed or deleted the same row: the
// form shows the conflict in its own words instead of the generic save
// message, and what the user typed stays on screen to be looked at again.
class ConflitoGravacao : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        if (!shareThroughServer())
            GTEST_SKIP() << "no Firebird server package";
        openContext();
        exec("insert into P_PTRD (CODCH, RD, DESCRICAO, GPROV, UN, PERALT) values "
             "('150', 'R', 'HORA EXTRA 50%', 'HE', 'V', 'S')");
        exec("insert into P_PTRD (CODCH, RD, DESCRICAO, GPROV, UN, PERALT) values "
             "('620', 'D', 'VALE TRANSPORTE', 'VT', 'V', 'S')");
    }

    kx::test::ScriptedDialogs dialogos;
};

TEST_F(ConflitoGravacao, SalvarDepoisDaOutraMesaDizOConflitoEGuardaODigitado)
{
    const struct
    {
        const char *codch;
        bool desconto;
        const char *outraMesa;
        QString mensagem;
    } casos[] = {
        {"150", false, "update P_PTRD set DESCRICAO = 'HORA EXTRA NORMAL' where CODCH = '150'",
         QStringLiteral("O registro foi alterado por outro usuário")},
        {"620", true, "delete from P_PTRD where CODCH = '620'",
         QStringLiteral("O registro foi excluído por outro usuário")},
    };
    bool rodou = false;
    dialogos.form("TTF_Ptrd", [&](QDialog *d) {
        rodou = true;
        auto *f = qobject_cast<TTF_Ptrd *>(d);
        for (const auto &c : casos) {
            SCOPED_TRACE(c.codch);
            kx::ui::DataGrid *lista = c.desconto ? f->DBGrid2 : f->DBGrid1;
            ASSERT_TRUE(lista->dataset()->locate("CODCH", c.codch));
            const QRect celula = lista->visualRect(lista->model()->index(lista->dataset()->recNo() - 1, 0));
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, celula.center());
            f->btnEdi->click();
            ASSERT_EQ(f->PageControl1->currentWidget(), f->TabCad);
            f->edtDescricao->selectAll();
            QTest::keyClicks(f->edtDescricao, QStringLiteral("DIGITADO NESTA MESA"));
            execElsewhere(QString::fromLatin1(c.outraMesa));

            dialogos.answer(Button::Ok);
            f->btnSal->click();
            ASSERT_FALSE(dialogos.shown().isEmpty());
            EXPECT_EQ(dialogos.shown().last().text, c.mensagem);
            EXPECT_EQ(dm->PS_Ptrd->state(), Dataset::State::Edit);
            EXPECT_EQ(f->PageControl1->currentWidget(), f->TabCad);
            EXPECT_EQ(f->edtDescricao->text().trimmed(), QStringLiteral("DIGITADO NESTA MESA"));
            EXPECT_EQ(dm->PS_Ptrd->value("DESCRICAO").toString().trimmed(), QStringLiteral("DIGITADO NESTA MESA"));
            f->btnCan->click();
        }
        d->accept();
    });
    TTF_Ptrd form;
    form.showModal();
    EXPECT_TRUE(rodou);
    // The other desk's work stands; nothing of this desk's edit was written.
    EXPECT_EQ(committed("select DESCRICAO from P_PTRD where CODCH = '150'").toString().trimmed(),
              QStringLiteral("HORA EXTRA NORMAL"));
    EXPECT_EQ(committed("select count(*) from P_PTRD where CODCH = '620'").toInt(), 0);
    EXPECT_TRUE(logBytes().isEmpty());
}

} // namespace
