#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "registers/TU_PTRD.h"
#include "registers/TU_PtrdRegras.h"
#include "registers/TU_Rubrica.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using kx::ui::Button;
using kx::ui::MessageKind;

namespace {

const QString FalhaGravacao = QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");

class PtrdForm : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        openContext(); // new rows are stamped with the logged user
        exec("insert into P_UN (COD_UN, DESCRICAO) values ('4', 'Hora + Perc. Acumulado')");
        item("150", "R", "HORA EXTRA 50%", "HE", "4");
        item("620", "D", "VALE TRANSPORTE", "VT", "V");
        exec("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, DATAM) values (1, 1, '00001', '150', "
             "'2024-02-01')");
        exec("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, DATAM) values (2, 2, '00001', '150', "
             "'2024-02-01')");
        exec("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, DATAP) values (1, 2, '00001', '150', "
             "'2024-02-29')");
    }

    void item(const char *cod, const char *rd, const char *descricao, const char *gprov, const char *un)
    {
        exec("insert into P_PTRD (CODCH, RD, DESCRICAO, GPROV, UN, INSS, FGTS, IR, PERALT) "
             "values (:p0, :p1, :p2, :p3, :p4, 'S', 'S', 'N', 'S')",
             {cod, rd, QString::fromUtf8(descricao), gprov, un});
    }

    // Runs the form modally; the script works it and closes it.
    void abre(const std::function<void(TTF_Ptrd *)> &roteiro)
    {
        bool rodou = false;
        dialogos.form("TTF_Ptrd", [&](QDialog *d) {
            rodou = true;
            roteiro(qobject_cast<TTF_Ptrd *>(d));
            if (d->isVisible())
                d->accept();
        });
        TTF_Ptrd form;
        form.showModal();
        EXPECT_TRUE(rodou);
    }

    // Clicks the item's row, as the user picks it in one of the lists.
    static void escolhe(kx::ui::DataGrid *lista, const QString &codch)
    {
        ASSERT_TRUE(lista->dataset()->locate("CODCH", codch)) << codch.toStdString();
        const QRect celula = lista->visualRect(lista->model()->index(lista->dataset()->recNo() - 1, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, celula.center());
        ASSERT_EQ(lista->dataset()->value("CODCH").toString(), codch);
    }

    QStringList linhasDoLog() const
    {
        return QString::fromLatin1(logBytes()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    kx::test::ScriptedDialogs dialogos;
};

TEST_F(PtrdForm, AbreListandoRendimentosEDescontos)
{
    abre([&](TTF_Ptrd *f) {
        EXPECT_TRUE(dialogos.shown().size() == 1) << "nenhuma mensagem ao abrir";
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabLis);
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), 1);
        EXPECT_TRUE(f->btnEdi->isEnabled());
        EXPECT_TRUE(f->btnExc->isEnabled());
        EXPECT_FALSE(f->btnSal->isEnabled());
        EXPECT_FALSE(f->btnCan->isEnabled());
        // Only the list's columns, in its order, with the unit described.
        for (kx::ui::DataGrid *g : {f->DBGrid1, f->DBGrid2}) {
            QStringList titulos;
            for (int v = 0; v < g->model()->columnCount(); ++v) {
                const int c = g->horizontalHeader()->logicalIndex(v);
                if (!g->isColumnHidden(c))
                    titulos << g->model()->headerData(c, Qt::Horizontal).toString();
            }
            EXPECT_EQ(titulos, QStringList({"Código", "  Descrição", "Rub.eSocial", "Grupo", "UN", "Unidade", "INSS",
                                            "FGTS", "IR", "VI", "ACMHE", "PERALT"}));
        }
        EXPECT_EQ(f->QRendimentos->value("DESCUN").toString().trimmed(), QStringLiteral("Hora + Perc. Acumulado"));
        // Code or description, '%' and '_' as written, any length.
        const struct
        {
            QString texto;
            int rendimentos, descontos;
        } casos[] = {
            {QStringLiteral("transp"), 0, 1},
            {QStringLiteral("62"), 0, 1},
            {QStringLiteral("50%"), 1, 0},
            {QStringLiteral("%"), 1, 0},
            {QStringLiteral("_"), 0, 0},
            {QStringLiteral("HORA EXTRA 50%").leftJustified(60, u'X'), 0, 0},
        };
        for (const auto &c : casos) {
            f->edtPes->clear();
            QTest::keyClicks(f->edtPes, c.texto);
            EXPECT_EQ(f->DBGrid1->model()->rowCount(), c.rendimentos) << c.texto.toStdString();
            EXPECT_EQ(f->DBGrid2->model()->rowCount(), c.descontos) << c.texto.toStdString();
        }
        f->edtPes->clear();
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(dialogos.shown().size(), 1) << "nenhum erro na pesquisa";
    });
}

TEST_F(PtrdForm, NovoItemGravadoComALinhaDoLog)
{
    abre([&](TTF_Ptrd *f) {
        f->btnNov->click();
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabCad);
        EXPECT_FALSE(f->TabLis->isEnabled());
        EXPECT_FALSE(f->btnNov->isEnabled());
        EXPECT_TRUE(f->btnSal->isEnabled());
        Dataset *ds = dm->PS_Ptrd;
        ds->setValue("CODCH", "160");
        ds->setValue("DESCRICAO", QStringLiteral("HORA EXTRA 100%"));
        ds->setValue("RD", "R");
        ds->setValue("GPROV", "HE");
        ds->setValue("UN", "4");
        EXPECT_TRUE(f->btnSalClick());
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabLis);
        EXPECT_FALSE(f->btnSal->isEnabled());
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 2);
        EXPECT_EQ(f->QRendimentos->value("CODCH").toString(), QStringLiteral("160"));
    });
    onlyCommitted();
    EXPECT_EQ(scalar("select DESCRICAO from P_PTRD where CODCH = '160'").toString(), QStringLiteral("HORA EXTRA 100%"));
    // A new row takes the data module's defaults: no incidence until ticked.
    EXPECT_EQ(scalar("select INSS || FGTS || IR from P_PTRD where CODCH = '160'").toString(), QStringLiteral("NNN"));
    EXPECT_EQ(linhasDoLog(),
              QStringList{QStringLiteral("Alteração na Tabela Proventos(Post) código(INSS/FGTS/IR/UN/RUB.ESOCIAL: "
                                         "160-HORA EXTRA 100%-HE-4-N-N-N- no dia 05/03/2024 14:30:00 (confirmado "
                                         "pelo usuário)")});
}

TEST_F(PtrdForm, RegraRecusadaDeixaOItemEmEdicao)
{
    abre([&](TTF_Ptrd *f) {
        f->btnNov->click();
        Dataset *ds = dm->PS_Ptrd;
        ds->setValue("CODCH", "499");
        ds->setValue("RD", "D");
        ds->setValue("GPROV", "VT");
        ds->setValue("UN", "V");
        dialogos.answer(Button::Ok);
        EXPECT_FALSE(f->btnSalClick());
        EXPECT_EQ(dialogos.shown().last().text,
                  QStringLiteral("Para TIPO DE PROVENTO igual a DESCONTO o código deve estar entre 500 e 999!"));
        EXPECT_EQ(ds->state(), Dataset::State::Insert);
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabCad);
        // Cancel drops the new row: nothing reaches the table.
        f->btnCan->click();
        EXPECT_EQ(ds->state(), Dataset::State::Browse);
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabLis);
    });
    onlyCommitted();
    EXPECT_EQ(scalar("select count(*) from P_PTRD").toInt(), 2);
    EXPECT_TRUE(logBytes().isEmpty());
}

TEST_F(PtrdForm, TrocaDeCodigoPeloFormulario)
{
    abre([&](TTF_Ptrd *f) {
        escolhe(f->DBGrid1, "150");
        f->btnEdi->click();
        EXPECT_TRUE(f->btnCod->isVisible());
        EXPECT_TRUE(f->DBEdit4->isReadOnly());
        // Out of the earning range: refused before anything moves.
        dialogos.input("500").answer(Button::Ok);
        f->btnCod->click();
        EXPECT_EQ(dialogos.shown().last().text,
                  QStringLiteral("Para TIPO DE PROVENTO igual a RENDIMENTO o código deve estar entre 100 e 499!"));
        // Taken by another item.
        item("151", "R", "OUTRO", "OR", "V");
        dialogos.input("151").answer(Button::Ok);
        f->btnCod->click();
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Código 151 já existe! Escolha outro código."));
        exec("delete from P_PTRD where CODCH = '151'");
        EXPECT_EQ(scalar("select count(*) from P_MOVIMENTACAO where CODCH = '150'").toInt(), 2);

        dialogos.input(" 151 ");
        f->btnCod->click();
        EXPECT_EQ(dialogos.shown().size(), 6) << dialogos.shown().last().text.toStdString();
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabLis);
        EXPECT_EQ(f->QRendimentos->value("CODCH").toString(), QStringLiteral("151"));
    });
    onlyCommitted();
    EXPECT_EQ(scalar("select count(*) from P_PTRD where CODCH = '151'").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from P_PTRD where CODCH = '150'").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from P_MOVIMENTACAO where CODCH = '151'").toInt(), 2);
    EXPECT_EQ(scalar("select count(*) from P_PROVENTOS where CODCH = '151'").toInt(), 1);
    const QStringList log = linhasDoLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("Alteração na Tabela Proventos(Post) código(INSS/FGTS/IR/UN/RUB.ESOCIAL: "
                                                 "151-HORA EXTRA 50%-HE-4-S-S-N-")))
        << log[0].toStdString();
}

TEST_F(PtrdForm, ExclusaoComDuasConfirmacoesESoNovoDepoisDaUltima)
{
    abre([&](TTF_Ptrd *f) {
        // Neither list chosen: nothing is asked.
        f->btnExc->click();
        EXPECT_EQ(dialogos.shown().size(), 1);

        escolhe(f->DBGrid2, "620");
        dialogos.answer(Button::Yes).answer(Button::No);
        f->btnExc->click();
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), 1);
        const QString detalhe = QStringLiteral("\r\n\r\nCódigo: 620\r\nDescrição: VALE TRANSPORTE");
        EXPECT_EQ(dialogos.shown()[1].text, QStringLiteral("Elimina o registro corrente ?") + detalhe);
        EXPECT_EQ(dialogos.shown()[2].text, QStringLiteral("Confirma a exclusão do registro corrente ?") + detalhe);

        dialogos.answer(Button::Yes).answer(Button::Yes);
        f->btnExc->click();
        EXPECT_EQ(f->DBGrid2->model()->rowCount(), 0);
        EXPECT_TRUE(f->btnEdi->isEnabled()); // the earning is still there

        escolhe(f->DBGrid1, "150");
        dialogos.answer(Button::Yes).answer(Button::Yes);
        f->btnExc->click();
        EXPECT_TRUE(f->btnNov->isEnabled());
        EXPECT_FALSE(f->btnEdi->isEnabled());
        EXPECT_FALSE(f->btnExc->isEnabled());
        EXPECT_FALSE(f->btnSal->isEnabled());
        EXPECT_FALSE(f->btnCan->isEnabled());
    });
    onlyCommitted();
    EXPECT_EQ(scalar("select count(*) from P_PTRD").toInt(), 0);
    // Rows of other tables that use a deleted code stay as they were.
    EXPECT_EQ(scalar("select count(*) from P_MOVIMENTACAO where CODCH = '150'").toInt(), 2);
    EXPECT_EQ(linhasDoLog(),
              (QStringList{QStringLiteral("Deletado Tabela Proventos código: 620-VALE TRANSPORTE no dia 05/03/2024 "
                                          "14:30:00 (confirmado pelo usuário)"),
                           QStringLiteral("Deletado Tabela Proventos código: 150-HORA EXTRA 50% no dia 05/03/2024 "
                                          "14:30:00 (confirmado pelo usuário)")}));
}

TEST_F(PtrdForm, RubricaIncluidaPeloBotaoJaApareceNaLista)
{
    exec("insert into T_RUBRICA (RUBRICA_ESOCIAL, TITULO, DESCRICAO) values ('1003', 'Horas extraordinárias', "
         "'Horas além da jornada')");
    abre([&](TTF_Ptrd *f) {
        EXPECT_EQ(f->DBLookupRubrica->count(), 2); // the blank choice and 1003
        escolhe(f->DBGrid1, "150");
        f->btnEdi->click();
        dialogos.form("TTF_RUBRICA", [&](QDialog *d) {
            auto *r = qobject_cast<TTF_RUBRICA *>(d);
            r->btnNov->click();
            QTest::keyClicks(r->edtCod, "9201");
            QTest::keyClicks(r->edtTitulo, "Contribuicao");
            r->btnSal->click();
            d->accept();
        });
        f->Button2->click();
        EXPECT_TRUE(dm->TS_RUBRICA->isOpen());
        ASSERT_EQ(f->DBLookupRubrica->count(), 3);
        f->DBLookupRubrica->setCurrentIndex(f->DBLookupRubrica->findData("1003"));
        EXPECT_EQ(f->lblRubricaTitulo->text(), QStringLiteral("Horas extraordinárias\nHoras além da jornada"));
        EXPECT_GE(f->DBLookupRubrica->findData("9201"), 0);
        f->btnCan->click();
    });
}

TEST_F(PtrdForm, ItemTravadoSoDepoisDaSenha)
{
    exec("update P_PTRD set PERALT = 'N' where CODCH = '150'");
    abre([&](TTF_Ptrd *f) {
        escolhe(f->DBGrid1, "150");
        f->btnEdi->click();
        EXPECT_FALSE(f->GroupIncide->isEnabled());
        EXPECT_FALSE(f->GroupUnidade->isEnabled());
        f->btnCan->click();
        // An unlocked item has its settings open.
        escolhe(f->DBGrid2, "620");
        f->btnEdi->click();
        EXPECT_TRUE(f->GroupIncide->isEnabled());
        f->btnCan->click();

        dialogos.password("0000").answer(Button::Ok);
        f->Button1->click();
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Senha não confere,\r\nDigite Novamente"));
        EXPECT_FALSE(f->desbloqueado());

        dialogos.password(kx::registers::ptrd::senhaSuportePadrao(QDate(2024, 3, 5)));
        f->Button1->click();
        EXPECT_TRUE(f->desbloqueado());
        escolhe(f->DBGrid1, "150");
        f->btnEdi->click();
        EXPECT_TRUE(f->GroupIncide->isEnabled());
        f->btnCan->click();
    });
}

} // namespace
