#include "darf_fixture.h"

#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/RU_DARF.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class DarfForm : public DarfTest
{
protected:
    void SetUp() override
    {
        DarfTest::SetUp();
        empresa(20, QStringLiteral("COMERCIAL VINTE"), "P", "20.000.000", "0001");
        saida(20, dia(15, 3, 2024), "NF", 1000, "PCLI", 1200);
        for (int mes = 1; mes <= 3; ++mes)
            exec(QStringLiteral("insert into O_IM (ANO, MES) values (2024, :p0)"), {mes});
    }

    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        DarfTest::TearDown();
    }

    void mostra(const std::function<void(TRF_DARF *)> &acao)
    {
        dialogos.mostra<TRF_DARF>(0, acao);
    }

    static void escolheRegime(TRF_DARF *f, int item)
    {
        const QList<QRadioButton *> botoes = f->RadioGroup2->findChildren<QRadioButton *>();
        ASSERT_GT(botoes.size(), item);
        QTest::mouseClick(botoes.at(item), Qt::LeftButton);
    }

    // The company's row of the list, clicked once or twice.
    static void clicaEmpresa(TRF_DARF *f, int cod, bool duplo = false)
    {
        const QList<int> lista = codigos(f->protocolo.IBQuery1);
        const int linha = int(lista.indexOf(cod));
        ASSERT_GE(linha, 0);
        const QRect r = f->DBGrid1->visualRect(f->DBGrid1->model()->index(linha, 1));
        QSignalSpy c(f->DBGrid1, &QAbstractItemView::clicked), d(f->DBGrid1, &QAbstractItemView::doubleClicked);
        if (duplo) {
            // The system's order: press, release, double click, release.
            QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseRelease(f->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
        } else
            QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        EXPECT_EQ(c.count(), 1);
        EXPECT_EQ(d.count(), duplo ? 1 : 0);
    }

    static void sai(QWidget *w)
    {
        w->setFocus();
        QApplication::processEvents();
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(DarfForm, OpeningProposesThePeriodAndTheProvisionalDueDate)
{
    const struct
    {
        QDate hoje;
        const char *cp;
        const char *venc;
    } casos[] = {{QDate(2024, 3, 22), "02/2024", "04/03/2024"}, {QDate(2024, 3, 23), "03/2024", "02/04/2024"}};
    for (const auto &c : casos) {
        kx::clock::FixedClock relogio(QDateTime(c.hoje, QTime(10, 0)));
        mostra([&](TRF_DARF *f) {
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Impressão de DARF"));
            EXPECT_EQ(f->cp->value(), QLatin1String(c.cp));
            EXPECT_EQ(f->edtVenc->value(), QLatin1String(c.venc));
            EXPECT_EQ(f->RadioGroup2->itemIndex(), -1);
            EXPECT_EQ(f->rdTipoi->itemIndex(), 2);
            EXPECT_EQ(RF_DARF, f);
        });
    }
    EXPECT_EQ(RF_DARF, nullptr);
}

TEST_F(DarfForm, ARegimeListsItsCompaniesAndAClickFillsTheBoxes)
{
    mostra([&](TRF_DARF *f) {
        escolheRegime(f, kx::taxes::Presumido);
        EXPECT_EQ(codigos(f->protocolo.IBQuery1), (QList<int>{7, 14, 17, 20}));
        EXPECT_EQ(textos(dm->TS_CRDarf, "COD_DARF"), (QStringList{"2089", "2372"}));
        EXPECT_TRUE(f->DBGrid2->hasFocus());
        EXPECT_TRUE(f->cbEnvia->isVisible());
        EXPECT_FALSE(f->BitBtn1->isVisible());
        f->cp->setValue(QStringLiteral("03/2024"));
        dialogos.answer(kx::ui::Button::No); // IRPJ of 0,80 not kept
        clicaEmpresa(f, 20);
        for (const char *n : {"vp03", "vc03", "vl03", "vi03"})
            EXPECT_EQ(f->caixa(QLatin1String(n))->text().trimmed(), QStringLiteral("1.000,00")) << n;
        EXPECT_EQ(f->caixa(QStringLiteral("vs03"))->text().trimmed(), QStringLiteral("0,00"));
        EXPECT_EQ(f->edtPic->text(), QStringLiteral(" 8,00"));
        EXPECT_EQ(f->edtVenc->value(), QStringLiteral("30/04/2024"));

        // What the user corrects is what is read back.
        f->caixa(QStringLiteral("vp03"))->setText(QStringLiteral("2.000,00"));
        f->edtDepo->setValue(55'0000);
        escolheRegime(f, kx::taxes::SimplesNacional);
        EXPECT_TRUE(f->BitBtn1->isVisible());
        EXPECT_TRUE(f->Memo1->isVisible());
        EXPECT_TRUE(f->LabelRES->isVisible());
        EXPECT_FALSE(f->cbEnvia->isVisible());
        EXPECT_EQ(f->protocolo.caixa(QStringLiteral("vp03")), QStringLiteral("2.000,00"));
        EXPECT_EQ(f->protocolo.valor(QStringLiteral("edtDepo")), 55'0000);
    });
}

TEST_F(DarfForm, ADoubleClickClearsTheSummaryButNotTheCsllPercentages)
{
    mostra([&](TRF_DARF *f) {
        escolheRegime(f, kx::taxes::Presumido);
        f->cp->setValue(QStringLiteral("03/2024"));
        for (const QString &n : kx::taxes::ProtocoloDarf::resumo())
            f->caixa(n)->setText(QStringLiteral("5,00"));
        dialogos.answer(kx::ui::Button::No); // the single click's 0,80 not kept
        clicaEmpresa(f, 20, true);
        // Then the IRPJ of the first code is computed on the cleared
        // percentages: what it writes is its own, the rest stays cleared.
        const QStringList calculadas{"edtVMes", "edtSmes", "edtAlc", "edtAls"};
        for (const QString &n : kx::taxes::ProtocoloDarf::resumo())
            if (!calculadas.contains(n))
                EXPECT_EQ(f->caixa(n)->text(), QStringLiteral("0,00")) << n.toStdString();
        EXPECT_EQ(f->edtVMes->text().trimmed(), QStringLiteral("1.000,00"));
        EXPECT_EQ(f->edtAlc->text(), QStringLiteral(" 1,00"));
        EXPECT_EQ(f->edtDepo->value(), 0); // a single click gives 0,80 (8 % of 1.000,00 at 1 %)
        EXPECT_EQ(f->edtCic->text(), QStringLiteral("12,00"));
        EXPECT_EQ(f->edtCis->text(), QStringLiteral("32,00"));
        EXPECT_EQ(f->caixa(QStringLiteral("vp03"))->text().trimmed(), QStringLiteral("1.000,00"));
    });
}

TEST_F(DarfForm, EnterInTheSearchAndTheListRunTheirSteps)
{
    mostra([&](TRF_DARF *f) {
        f->cp->setValue(QStringLiteral("03/2024"));
        f->edtPesEmp->setFocus();
        QTest::keyClicks(f->edtPesEmp, QStringLiteral("vinte"));
        QTest::keyClick(f->edtPesEmp, Qt::Key_Return);
        EXPECT_EQ(codigos(f->protocolo.IBQuery1), QList<int>{20});
        EXPECT_TRUE(f->edtPesEmp->text().isEmpty());
        EXPECT_TRUE(f->DBGrid2->hasFocus());
        f->DBGrid1->setFocus();
        dialogos.answer(kx::ui::Button::No); // IRPJ of 0,80 not kept
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        EXPECT_EQ(f->caixa(QStringLiteral("vi03"))->text().trimmed(), QStringLiteral("1.000,00"));

        // Enter in the period recomputes only once a regime is chosen.
        f->caixa(QStringLiteral("vi03"))->setText(QStringLiteral("1,00"));
        f->cp->setFocus();
        QTest::keyClick(f->cp, Qt::Key_Return);
        EXPECT_EQ(f->caixa(QStringLiteral("vi03"))->text(), QStringLiteral("1,00"));
        f->RadioGroup2->setItemIndex(kx::taxes::Todas);
        f->cp->setFocus();
        QTest::keyClick(f->cp, Qt::Key_Return);
        EXPECT_EQ(f->caixa(QStringLiteral("vi03"))->text().trimmed(), QStringLiteral("1.000,00"));
    });
}

TEST_F(DarfForm, LeavingABoxRewritesItsAmount)
{
    mostra([&](TRF_DARF *f) {
        f->edtCic->setText(QStringLiteral("32"));
        sai(f->edtCic);
        EXPECT_EQ(f->edtCic->text(), QStringLiteral("32,00"));
        f->caixa(QStringLiteral("ss07"))->setText(QStringLiteral("1234567,5"));
        sai(f->caixa(QStringLiteral("ss07")));
        EXPECT_EQ(f->caixa(QStringLiteral("ss07"))->text(), QStringLiteral("1.234.567,50"));
        dialogos.answer(kx::ui::Button::Ok);
        f->edtVMes->setText(QStringLiteral("abc"));
        sai(f->edtVMes);
        EXPECT_EQ(f->edtVMes->text(), QStringLiteral("abc"));
        ASSERT_FALSE(dialogos.shown().isEmpty());
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("'abc' não é um valor numérico válido."));
    });
}

TEST_F(DarfForm, LeavingAFineOrInterestComputesTheTotal)
{
    mostra([&](TRF_DARF *f) {
        f->edtDepo->setValue(1000'0000);
        f->edtVira->setValue(100'0000);
        f->edtMulta->setFocus();
        QApplication::processEvents();
        f->edtMulta->selectAll();
        QTest::keyClicks(f->edtMulta, QStringLiteral("20,50"));
        QTest::keyClick(f->edtMulta, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(f->edtTotal->value(), 920'5000);
    });
}

// Whichever amount is typed last, the total printed is the principal less the
// advance plus the fine and the interest.
TEST_F(DarfForm, TypingAnyAmountOfTheSlipKeepsTheTotalTheirSum)
{
    const struct
    {
        const char *caixa, *digitado;
        qint64 total;
    } casos[] = {
        {"edtDepo", "1.500,25", 1500'2500 - 100'0000 + 20'5000 + 3'1000},
        {"edtVira", "0,75", 1000'0000 - 7500 + 20'5000 + 3'1000},
        {"edtMulta", "0", 1000'0000 - 100'0000 + 3'1000},
        {"edtJuros", "12,34", 1000'0000 - 100'0000 + 20'5000 + 12'3400},
    };
    for (const auto &c : casos)
        mostra([&](TRF_DARF *f) {
            f->edtDepo->setValue(1000'0000);
            f->edtVira->setValue(100'0000);
            f->edtMulta->setValue(20'5000);
            f->edtJuros->setValue(3'1000);
            f->edtTotal->setValue(0);
            auto *caixa = f->findChild<kx::ui::CurrencyEdit *>(QLatin1String(c.caixa));
            ASSERT_NE(caixa, nullptr);
            caixa->setFocus();
            QApplication::processEvents();
            caixa->selectAll();
            QTest::keyClicks(caixa, QString::fromUtf8(c.digitado));
            dialogos.answer(kx::ui::Button::Ok); // no company chosen: the print stops with its warning
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(f->edtTotal->value(), c.total) << c.caixa;
        });
}

TEST_F(DarfForm, EnterMovesOnAndF10OpensTheCalculator)
{
    int calculadora = 0;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCalculatorForm"), [&](QWidget *, int) { ++calculadora; });
    mostra([&](TRF_DARF *f) {
        f->edtRef->setFocus();
        QApplication::processEvents();
        QTest::keyClick(f->edtRef, Qt::Key_Return);
        EXPECT_TRUE(f->edtObs->hasFocus());
        f->caixa(QStringLiteral("vs01"))->setFocus();
        QApplication::processEvents();
        QTest::keyClick(f->caixa(QStringLiteral("vs01")), Qt::Key_Return);
        EXPECT_FALSE(f->caixa(QStringLiteral("vs01"))->hasFocus());
        QTest::keyClick(f, Qt::Key_F10);
        EXPECT_EQ(calculadora, 1);
    });
}

TEST_F(DarfForm, AMonthWithoutIndicesOpensTheIndicesForm)
{
    int aberturas = 0;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TTF_im"), [&](QWidget *, int) {
        ++aberturas;
        exec(QStringLiteral("insert into O_IM (ANO, MES, LIFED) values (2024, 4, 10)"));
    });
    mostra([&](TRF_DARF *f) {
        f->cp->setValue(QStringLiteral("03/2024"));
        sai(f->cp);
        EXPECT_EQ(aberturas, 0);
        f->cp->setValue(QStringLiteral("04/2024"));
        sai(f->cp);
        EXPECT_EQ(aberturas, 1);
        EXPECT_EQ(dm->OS_Im->recordCount(), 1);
        EXPECT_DOUBLE_EQ(dm->OS_Im->value(QStringLiteral("LIFED")).toDouble(), 10);
    });
}

TEST_F(DarfForm, ClickingACodeComputesItsTaxFromTheBoxes)
{
    mostra([&](TRF_DARF *f) {
        escolheRegime(f, kx::taxes::Presumido);
        f->cp->setValue(QStringLiteral("03/2024"));
        dialogos.answer(kx::ui::Button::No);
        clicaEmpresa(f, 20);
        // The click on the company computed the first code, IRPJ at 1 %: 8 % of 1.000,00.
        EXPECT_EQ(f->edtDepo->value(), 8000);
        EXPECT_FALSE(f->Label36->isVisible());
        EXPECT_TRUE(f->Panel6->isVisible());

        f->caixa(QStringLiteral("vi03"))->setText(QStringLiteral("300.000,00"));
        auto clicaCodigo = [&](int linha) {
            const QRect r = f->DBGrid2->visualRect(f->DBGrid2->model()->index(linha, 0));
            QTest::mouseClick(f->DBGrid2->viewport(), Qt::LeftButton, {}, r.center());
            QApplication::processEvents();
        };
        clicaCodigo(0);
        EXPECT_EQ(f->edtDepo->value(), 640'0000); // 240,00 and the additional of 400,00
        EXPECT_EQ(f->edtTotal->value(), 640'0000);
        EXPECT_TRUE(f->Label36->isVisible());
        EXPECT_EQ(f->Label36->text(), QStringLiteral("Atenção:Ad.IR(10%)fat>20.000,00"));
        EXPECT_EQ(f->Label37->text(), QStringLiteral("4.000,00x10% = 400,00"));
        EXPECT_EQ(f->edtVMes->text().trimmed(), QStringLiteral("300.000,00"));
        EXPECT_EQ(f->edtAlc->text(), QStringLiteral(" 1,00"));
        EXPECT_TRUE(f->edtVenc->hasFocus());

        // CSLL: 12 % of the 1.000,00 of March at 1 %; the additional's labels go.
        dialogos.answer(kx::ui::Button::No);
        clicaCodigo(1);
        EXPECT_EQ(f->edtDepo->value(), 1'2000);
        EXPECT_FALSE(f->Label36->isVisible());
        EXPECT_FALSE(f->Label6->isVisible());
        EXPECT_EQ(dm->TS_CRDarf->value(QStringLiteral("COD_DARF")).toString().trimmed(), QStringLiteral("2372"));
    });
}

TEST_F(DarfForm, LeavingTheDueDateTeachesTheCodeItsDueDayAndShowsTheWeekday)
{
    exec(QStringLiteral("update T_CRDARF set DVC = 17 where COD_DARF = '2089'"));
    mostra([&](TRF_DARF *f) {
        escolheRegime(f, kx::taxes::Presumido);
        f->cp->setValue(QStringLiteral("01/2024"));
        clicaEmpresa(f, 20); // January has no tax: nothing asked
        EXPECT_EQ(f->edtVenc->value(), QStringLiteral("19/02/2024")); // 17/02 is a Saturday
        EXPECT_TRUE(f->edtVenc->hasFocus());
        sai(f->edtVenc);
        EXPECT_EQ(f->lblVenc->text(), QStringLiteral("Segunda-feira"));
        EXPECT_EQ(scalar(QStringLiteral("select DVC from T_CRDARF where COD_DARF = '2089'")).toInt(), 17);
        f->edtVenc->setValue(QStringLiteral("16/02/2024"));
        sai(f->edtVenc);
        EXPECT_EQ(f->lblVenc->text(), QStringLiteral("Sexta-feira"));
        EXPECT_EQ(scalar(QStringLiteral("select DVC from T_CRDARF where COD_DARF = '2089'")).toInt(), 14);
        EXPECT_EQ(dm->TS_CRDarf->value(QStringLiteral("DVC")).toInt(), 14);
    });
}

TEST_F(DarfForm, ClickingACompanyAddsThePendingAmountTheUserAccepts)
{
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, IRPJ, IRPJ1) values (20, '2024-02-29', 9.5, '*')"));
    mostra([&](TRF_DARF *f) {
        escolheRegime(f, kx::taxes::Presumido);
        f->cp->setValue(QStringLiteral("03/2024"));
        dialogos.answer(kx::ui::Button::Yes);
        clicaEmpresa(f, 20); // IRPJ of March: 0,80, with February's 9,50
        EXPECT_EQ(dialogos.shown().last().text,
                  QStringLiteral("DARF MES 03/2024\rImposto = 2089-IRPJ\r\r\rQuer acrescentar o acumulado de 9,50 do "
                                 "mês 02/2024 ?"));
        EXPECT_EQ(f->edtDepo->value(), 10'3000);
        EXPECT_EQ(f->edtTotal->value(), 10'3000);
        EXPECT_EQ(f->edtObs->text(), QStringLiteral("ACM  029,50"));
        EXPECT_EQ(f->edtPmulta->text(), QStringLiteral("0"));
        EXPECT_EQ(f->edtPjuros->text(), QStringLiteral("0"));
        EXPECT_EQ(dm->OS_Acm->recordCount(), 0); // nothing pending any more
    });
}
