#include "taxes/RU_GRCS.h"
#include "taxes/RU_QHORA.h"

#include "common/Win1252.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/GuiaGrcs.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using kx::taxes::TRF_GRCS;
using kx::taxes::TRF_QHORA;
using kx::ui::ModuleRegistry;

namespace {

void umaVisualizacao(kx::ui::ScriptedDialogService &s)
{
    s.preview();
}

// Company 7 ("00012", admitted in 2020) on 10/04/2025.
class Formularios : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        openContext();
        relogio = std::make_unique<kx::clock::FixedClock>(QDateTime(QDate(2025, 4, 10), QTime(9, 0)));
        exec(QStringLiteral("update O_EMPRESA set ATIVA = 'S', CIDADE = 'SERRA', ESTADO = 'ES', CDSIND = '02' "
                            "where COD_EMP = :p0"),
             {Company});
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA) values (8, 'SEM MOVIMENTO LTDA', 'S')"));
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CAT) values "
                            "(8, '00001', 'QUIETO', '2019-01-01', 101)"));
        exec(QStringLiteral("update P_FOLHA set CAT = 101, LETRA = 'A', LETRA2 = 'A', LETRA3 = 'A', LETRA4 = 'A', "
                            "LETRA5 = 'A' where COD_EMP = :p0"),
             {Company});
        exec(QStringLiteral("insert into P_HORARIO (LETRA, HENT, HSAI, IENT, ISAI) values "
                            "('A', '08:00', '17:00', '12:00', '13:00')"));
        for (const char *s : {"01", "02"})
            exec(QStringLiteral("insert into O_SIND (CDSIND, NOMESIND, NOMENT, CODENT) values (:p0, :p1, :p2, :p3)"),
                 {QString::fromLatin1(s), QStringLiteral("SIND %1").arg(QLatin1String(s)),
                  QStringLiteral("ENTIDADE %1").arg(QLatin1String(s)), QStringLiteral("000.000.0%1").arg(QLatin1String(s))});
        dm->OS_Empresas->refresh();
    }

    void TearDown() override
    {
        ModuleRegistry::limpa();
        relogio.reset();
        DmTest::TearDown();
    }

    QString editorTxt()
    {
        QFile f(kx::sys::programFile(QStringLiteral("Editor.txt")));
        return f.open(QIODevice::ReadOnly) ? kx::win1252::decode(f.readAll()) : QString();
    }

    std::unique_ptr<kx::clock::FixedClock> relogio;
};

TEST_F(Formularios, BoardOfEveryCompanyWithChangesGoesToTheEditorAtSize7)
{
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DEMISSAO, CAT) values "
                        "(:p0, '00020', 'ANA DEMITIDA', '2019-05-02', '2025-03-10', 101)"),
         {Company});
    int tagEditor = -1;
    QVariantMap valoresEditor;
    ModuleRegistry::registra(QStringLiteral("TFEditor"), [&](QWidget *, int tag, const QVariantMap &valores) {
        tagEditor = tag;
        valoresEditor = valores;
    });
    kx::test::ScriptedDialogs script;
    script.mostra<TRF_QHORA>(0, [&](TRF_QHORA *f) {
        // Twelve days back from 10/04 is still March.
        EXPECT_EQ(f->cp->value(), QStringLiteral("03/2025"));
        EXPECT_EQ(f->edtDataEmi->value(), QStringLiteral("10/04/2025"));
        EXPECT_EQ(f->RadioGroup1->itemIndex(), 0);
        EXPECT_FALSE(f->btnVis->isEnabled());
        f->Edit1->setText(QStringLiteral("AFIXAR EM LOCAL VISIVEL"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(f->btnVis->isEnabled());
        QTest::mouseClick(f->btnVis, Qt::LeftButton);
    }, umaVisualizacao);
    const QString texto = editorTxt();
    EXPECT_TRUE(texto.contains(QStringLiteral("PADARIA SAO JOAO LTDA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ANA DEMITIDA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("JOSE DA SILVA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("AFIXAR EM LOCAL VISIVEL")));
    EXPECT_TRUE(texto.contains(QStringLiteral("SERRA - ES, 10 de Abril de 2025")));
    EXPECT_FALSE(texto.contains(QStringLiteral("SEM MOVIMENTO")));
    EXPECT_EQ(tagEditor, 1);
    EXPECT_EQ(valoresEditor.value(QStringLiteral("FontSize")).toString(), QStringLiteral("7"));
}

TEST_F(Formularios, IndividualBoardOfTheCompanyChosenInTheGrid)
{
    kx::test::ScriptedDialogs script;
    script.mostra<TRF_QHORA>(0, [&](TRF_QHORA *f) {
        f->RadioGroup1->setItemIndex(1);
        f->RadioGroup1Click();
        EXPECT_TRUE(f->DBGrid1->isVisible());
        ASSERT_TRUE(f->empresas()->locate(QStringLiteral("COD_EMP"), 8));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    }, umaVisualizacao);
    const QString texto = editorTxt();
    EXPECT_TRUE(texto.contains(QStringLiteral("SEM MOVIMENTO LTDA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("QUIETO")));
    EXPECT_FALSE(texto.contains(QStringLiteral("JOSE DA SILVA")));
}

TEST_F(Formularios, SlipOfTheEmployerClearsOldValuesAndChargesWhatIsPrinted)
{
    exec(QStringLiteral("update O_EMPRESA set CAPITAL = 50000 where COD_EMP = :p0"), {Company});
    exec(QStringLiteral("insert into T_GRCS (PERIODOI, FAIXA, RI, RS, AL, ADIC) values "
                        "('2024-01-01', 1, 0.01, 10000, 0, 50)"));
    exec(QStringLiteral("insert into T_GRCS (PERIODOI, FAIXA, RI, RS, AL, ADIC) values "
                        "('2024-01-01', 2, 10000.01, 100000, 0.8, 0)"));
    dm->OS_Empresas->refresh();
    kx::test::ScriptedDialogs script;
    script.mostra<TRF_GRCS>(0, [&](TRF_GRCS *f) {
        // The previous month, its due date, and no category yet.
        EXPECT_EQ(f->cp->value(), QStringLiteral("03/2025"));
        EXPECT_EQ(f->edtVenc->value(), QStringLiteral("30/04/2025"));
        EXPECT_EQ(f->RadioGroup1->itemIndex(), -1);
        f->RadioGroup1->setItemIndex(0);
        f->RadioGroup1Click();
        EXPECT_EQ(dm->OS_Sind->value(QStringLiteral("CDSIND")).toString(), QStringLiteral("01"));
        // A click on the company takes its own union.
        QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {},
                          f->DBGrid1->visualRect(f->DBGrid1->currentIndex()).center());
        EXPECT_EQ(dm->OS_Sind->value(QStringLiteral("CDSIND")).toString(), QStringLiteral("02"));
        EXPECT_TRUE(f->capitais->isVisible());
        EXPECT_FALSE(f->empregados->isVisible());
        EXPECT_DOUBLE_EQ(f->edtCap_Soc_Emp->amount(), 50000);
        EXPECT_DOUBLE_EQ(f->edtValor_Doc->amount(), 400);
        EXPECT_DOUBLE_EQ(f->edtValor_Cob->amount(), 400);

        // An adjustment left recomputes the value charged.
        f->edtDesc->setFocus();
        f->edtDesc->setAmount(10);
        f->edtMulta->setFocus();
        EXPECT_DOUBLE_EQ(f->edtValor_Cob->amount(), 390);
        // A new document value is charged on the slip even without leaving an adjustment.
        f->edtValor_Doc->setAmount(500);
        const kx::taxes::GuiaGrcs g = f->guia();
        EXPECT_EQ(g.valorCobrado, QStringLiteral("490,00"));
        EXPECT_EQ(g.exercicio, QStringLiteral("2025"));
        EXPECT_EQ(g.entidade.nomEnt, QStringLiteral("ENTIDADE 02"));
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);

        // A company without capital shows nothing of the one before.
        exec(QStringLiteral("update O_EMPRESA set CAPITAL = 0 where COD_EMP = :p0"), {Company});
        dm->OS_Empresas->refresh();
        f->empresaEscolhida();
        EXPECT_DOUBLE_EQ(f->edtCap_Soc_Emp->amount(), 0);
        EXPECT_DOUBLE_EQ(f->edtValor_Doc->amount(), 0);
        EXPECT_DOUBLE_EQ(f->edtValor_Cob->amount(), 0);
        EXPECT_DOUBLE_EQ(f->edtDesc->amount(), 0);
    }, umaVisualizacao);
    ASSERT_FALSE(script.shown().isEmpty());
    EXPECT_EQ(script.shown().last().kind, kx::ui::ScriptedDialogService::Kind::Preview);
}

// A period typed that is no month is told when it is left and again on
// printing: no slip goes out with the year typed over the values and due date
// of the month before.
TEST_F(Formularios, NoSlipIsPrintedForAPeriodThatIsNoMonth)
{
    exec(QStringLiteral("update O_EMPRESA set CAPITAL = 50000 where COD_EMP = :p0"), {Company});
    exec(QStringLiteral("insert into T_GRCS (PERIODOI, FAIXA, RI, RS, AL, ADIC) values "
                        "('2024-01-01', 1, 0.01, 100000, 0.8, 0)"));
    dm->OS_Empresas->refresh();
    kx::test::ScriptedDialogs script;
    script.mostra<TRF_GRCS>(0, [&](TRF_GRCS *f) {
        f->RadioGroup1->setItemIndex(0);
        f->RadioGroup1Click();
        ASSERT_DOUBLE_EQ(f->edtValor_Doc->amount(), 400);
        for (const char *ruim : {"13/2026", "  /    "}) {
            SCOPED_TRACE(ruim);
            f->cp->setFocus();
            QApplication::processEvents();
            f->cp->setValue(QLatin1String(ruim));
            const qsizetype antes = script.shown().size();
            QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(script.shown().size(), antes + 2);
            for (qsizetype i = antes; i < script.shown().size(); ++i) {
                EXPECT_EQ(script.shown().at(i).kind, kx::ui::ScriptedDialogService::Kind::Message);
                EXPECT_EQ(script.shown().at(i).messageKind, kx::ui::MessageKind::Error);
            }
            EXPECT_EQ(f->edtVenc->value(), QStringLiteral("30/04/2025"));
        }
        // A month again: the slip is shown.
        f->cp->setValue(QStringLiteral("03/2025"));
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
    }, [](kx::ui::ScriptedDialogService &s) {
        for (int i = 0; i < 4; ++i)
            s.answer(kx::ui::Button::Ok);
        s.preview();
    });
    ASSERT_FALSE(script.shown().isEmpty());
    EXPECT_EQ(script.shown().last().kind, kx::ui::ScriptedDialogService::Kind::Preview);
    int previas = 0;
    for (const auto &d : script.shown())
        previas += d.kind == kx::ui::ScriptedDialogService::Kind::Preview;
    EXPECT_EQ(previas, 1);
}

TEST_F(Formularios, EmployerWithoutBandsForThePeriodIsTold)
{
    exec(QStringLiteral("update O_EMPRESA set CAPITAL = 50000 where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->refresh();
    kx::test::ScriptedDialogs script;
    script.mostra<TRF_GRCS>(0, [&](TRF_GRCS *f) {
        f->RadioGroup1->setItemIndex(0);
        f->RadioGroup1Click();
        EXPECT_DOUBLE_EQ(f->edtValor_Doc->amount(), 0);
    }, {kx::ui::Button::Ok});
    QStringList mensagens;
    for (const auto &m : script.shown())
        if (m.kind == kx::ui::ScriptedDialogService::Kind::Message)
            mensagens << m.text;
    EXPECT_EQ(mensagens,
              QStringList{QStringLiteral("Não há faixas da contribuição sindical cadastradas para o período 03/2025.")});
}

TEST_F(Formularios, ContributionListRowFillsTheEmployeeSlip)
{
    exec(QStringLiteral("insert into P_PTRD (CODCH, GPROV) values ('501', 'SD')"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, GPROV) values ('100', 'SM')"));
    exec(QStringLiteral("update P_FOLHA set CDSIND = '01' where COD_EMP = :p0"), {Company});
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP) values "
                        "(1, :p0, :p1, '501', 45.5, '2025-03-31')"),
         {Company, Employee});
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP) values "
                        "(2, :p0, :p1, '100', 1516.67, '2025-03-31')"),
         {Company, Employee});
    kx::test::ScriptedDialogs script;
    script.mostra<TRF_GRCS>(0, [&](TRF_GRCS *f) {
        f->RadioGroup1->setItemIndex(1);
        f->RadioGroup1Click();
        EXPECT_FALSE(f->capitais->isVisible());
        EXPECT_TRUE(f->empregados->isVisible());
        // The list follows the category when the period is left.
        f->cpExit();
        ASSERT_TRUE(f->lista()->hasCurrentRow());
        f->DBGrid2CellClick();
        EXPECT_DOUBLE_EQ(f->edtValor_Doc->amount(), 45.5);
        EXPECT_DOUBLE_EQ(f->edtValor_Cob->amount(), 45.5);
        EXPECT_DOUBLE_EQ(f->edtRem_Cont->amount(), 1516.67);
        EXPECT_EQ(f->edtNum_Emp_Cont->text(), QStringLiteral("1"));
        EXPECT_EQ(f->edtTot_Emp->text(), QStringLiteral("1"));
        EXPECT_EQ(dm->OS_Sind->value(QStringLiteral("CDSIND")).toString(), QStringLiteral("01"));
        f->RadioGroup1->setItemIndex(3);
        f->RadioGroup1Click();
        EXPECT_FALSE(f->capitais->isVisible());
        EXPECT_FALSE(f->empregados->isVisible());
    });
}

} // namespace
