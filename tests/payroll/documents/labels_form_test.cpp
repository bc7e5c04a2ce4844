#include "payroll/documents/PQ_Etiqueta.h"
#include "platform/print/TextPrintJob.h"
#include "platform/report/ReportDocument.h"
#include "platform/ui/DataChoice.h"
#include "tests/payroll/documents/document_form_fixture.h"

#include <QPlainTextEdit>
#include <QPushButton>

using kx::payroll::TPR_Etiqueta;

namespace labelsformtest {

class LabelsFormTest : public DocumentFormTest
{
};

TEST_F(LabelsFormTest, EstablishmentAndRemunerationBoxes)
{
    comPessoal();
    exec(QStringLiteral("insert into T_CNAE (COD_CNAE, DESCRICAO) values ('1091-1/02', :p0)"),
         {QStringLiteral("FABRICACAO DE PRODUTOS DE PANIFICACAO ").repeated(4).left(150)});
    exec(QStringLiteral("update O_EMPRESA set ATIVI = '1091-1/02' where COD_EMP = 7"));
    exec(QStringLiteral("update P_FOLHA set SB = 950, COD_SALARIO = 'M' where MAT = '00002'"));
    dm->OS_Empresas->close();
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = 7 order by MAT"), {}});
    pessoal->DBGrid1->setDataset(dm->PS_Folha);
    QCoreApplication::processEvents();
    dm->PS_Folha->setRecNo(2);
    dialogs.mostra<TPR_Etiqueta>(0, [](TPR_Etiqueta *f) {
        EXPECT_EQ(f->edtEsta->toPlainText(),
                  QStringLiteral("FABRICACAO DE PRODUTOS DE PANIFICACAO ").repeated(4).left(112));
        EXPECT_TRUE(f->Memo1->isVisible());
        f->RadioGroup1->setItemIndex(1);
        f->RadioGroup1Click();
        EXPECT_TRUE(f->Memo1->isVisible());
        EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("R$ 950,00 (Novecentos e Cinquenta Reais.) por mês."));
        f->RadioGroup1->setItemIndex(0);
        f->RadioGroup1Click();
        EXPECT_FALSE(f->Memo1->isVisible());
        EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("R$ 950,00 (Novecentos e Cinquenta Reais.) por mês."));
    });
}

TEST_F(LabelsFormTest, MarkedModesServeOnlyTheMarkedRowsInListOrder)
{
    comPessoal();
    exec(QStringLiteral("update P_FOLHA set TIPO_CONTR = '2', EXP2 = 15 where MAT = '00003'"));
    exec(QStringLiteral("update P_FOLHA set TIPO_CONTR = '2', EXP1 = 30 where MAT = '00002'"));
    kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = 7 order by MAT"), {}});
    pessoal->DBGrid1->setDataset(dm->PS_Folha);
    QCoreApplication::processEvents();
    dm->PS_Folha->setRecNo(1); // ANA is current and not marked
    pessoal->DBGrid1->setMarked(2, true);
    pessoal->DBGrid1->setMarked(1, true);
    QStringList matriz, todos, contratos;
    dialogs.mostra<TPR_Etiqueta>(
        0,
        [&](TPR_Etiqueta *f) {
            f->MODELO->setItemIndex(1);
            f->RadioGroup7->setItemIndex(1);
            QTest::mouseClick(f->Button6, Qt::LeftButton);
            ASSERT_TRUE(f->ultimoJob());
            matriz << f->ultimoJob()->lineText(1, 4);
            f->RadioGroup7->setItemIndex(0);
            QTest::mouseClick(f->Button6, Qt::LeftButton);
            for (int p = 1; p <= f->ultimoJob()->pageCount(); ++p)
                todos << f->ultimoJob()->lineText(p, 4);
            f->RadioGroup2->setItemIndex(1);
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            ASSERT_TRUE(f->ultimoA4());
            contratos = f->ultimoA4()->pageTexts(1).filter(QStringLiteral("O portador"));
        },
        [](kx::ui::ScriptedDialogService &s) {
            s.preview(false);
            s.preview(false);
            s.answer(kx::ui::Button::Ok);
            s.preview(false);
        });
    ASSERT_EQ(matriz.size(), 1);
    EXPECT_TRUE(matriz.at(0).startsWith(QStringLiteral("00002 BIA")));
    EXPECT_EQ(matriz.at(0).mid(59, 9), QStringLiteral("00003 CAI"));
    EXPECT_EQ(todos.size(), 2);
    EXPECT_TRUE(todos.at(0).startsWith(QStringLiteral("00001 ANA")));
    // CAIO's prorogation has no first term: named, and no label
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Prorrogação sem o primeiro prazo do contrato no cadastro do empregado: CAIO. "
                                                    "A etiqueta de contrato dele não foi impressa.")))
        << mensagens().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(contratos.size(), 1);
    EXPECT_TRUE(contratos.at(0).contains(QStringLiteral("término no dia 14/07/2024")));
    EXPECT_FALSE(pessoal->DBGrid1->isMarked(0));
}

} // namespace labelsformtest
