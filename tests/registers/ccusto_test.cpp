#include "registers/OU_CCusto.h"
#include "registers/UEmpresasPesquisa.h"
#include "tests/registers/empresas_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QtTest/QTest>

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

// Typed through the grid as the user would: code and description in their
// cells, the risk factor chosen by its description and stored by its code.
TEST_F(CCustoTest, GridTypedWithTheRiskFactorChosenByDescription)
{
    exec(QStringLiteral("insert into T_FATORES_RISCO (COD_FATRIS, DESCRICAO) values ('99.01.001', 'RUIDO DE TESTE')"));
    exec(QStringLiteral("insert into T_FATORES_RISCO (COD_FATRIS, DESCRICAO) values ('99.01.002', 'POEIRA DE TESTE')"));
    QStringList titulos;
    dialogos.form(QStringLiteral("TOF_CCusto"), [&](QDialog *d) {
        auto *f = qobject_cast<TOF_CCusto *>(d);
        kx::ui::DataGrid *grade = f->DBGrid1;
        auto *modelo = grade->datasetModel();
        for (int v = 0; v < grade->horizontalHeader()->count(); ++v) {
            const int c = grade->horizontalHeader()->logicalIndex(v);
            if (!grade->isColumnHidden(c))
                titulos << modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        QTest::mouseClick(f->nbInsert, Qt::LeftButton);
        const auto digita = [&](const char *campo, const QString &texto) {
            grade->setFocus();
            grade->setCurrentIndex(modelo->index(grade->currentIndex().row(), modelo->columnOfField(QString::fromLatin1(campo))));
            QTest::keyClick(grade, texto.at(0).toLatin1());
            QWidget *celula = QApplication::focusWidget();
            ASSERT_TRUE(celula && celula != grade) << "the key opened no editor";
            QTest::keyClicks(celula, texto.mid(1));
            QTest::keyClick(celula, Qt::Key_Tab);
        };
        digita("COD_CCUSTO", QStringLiteral("010"));
        digita("DESCRICAO", QStringLiteral("ESCRITORIO"));
        grade->setFocus();
        grade->setCurrentIndex(modelo->index(grade->currentIndex().row(), modelo->columnOfField(QStringLiteral("risco1"))));
        QTest::keyClick(grade, Qt::Key_F2);
        auto *escolha = qobject_cast<QComboBox *>(QApplication::focusWidget());
        ASSERT_NE(escolha, nullptr) << "the risk factor is chosen from a list";
        const int item = escolha->findText(QStringLiteral("POEIRA DE TESTE"));
        ASSERT_GE(item, 0);
        escolha->setCurrentIndex(item);
        QTest::keyClick(escolha, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view commits a chosen item on its next turn
        EXPECT_EQ(dm->OS_Ccusto->value(QStringLiteral("risco1")).toString(), QStringLiteral("POEIRA DE TESTE"));
        f->accept();
    });
    TOF_CCusto form;
    form.showModal();
    EXPECT_EQ(titulos, QStringList({QStringLiteral("Código"), QStringLiteral("DESCRIÇÃO"), QStringLiteral("Código Fator Risco 1"),
                                    QStringLiteral("Código Fator Risco 2"), QStringLiteral("Código Fator Risco 3"),
                                    QStringLiteral("Código Fator Risco 4")}));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_CCUSTO where COD_EMP = 1")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select trim(COD_CCUSTO) || '|' || DESCRICAO || '|' || coalesce(CODFATRIS, '-') || '|' "
                                    "|| trim(CODFATRIS1) from O_CCUSTO where COD_EMP = 1"))
                  .toString(),
              QStringLiteral("010|ESCRITORIO|-|99.01.002"));
}
