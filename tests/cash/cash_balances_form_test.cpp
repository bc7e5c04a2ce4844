#include "tests/cash/cash_form_fixture.h"

#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The reports panel: button, caption, the form it opens.
const struct
{
    const char *button, *caption, *form;
} Reports[] = {
    {"btnRel2", "Boletim de Caixa", "TXR_BolCai"},
    {"SpeedButton4", "Balancete", "TXR_Balancete"},
    {"SpeedButton5", "Lista Plano de Contas", "TXR_Plano"},
    {"SpeedButton6", "Lista Históricos", "TXR_Historico"},
    {"SpeedButton7", "Termo Abertura / Encerramento", "TRF_Termo"},
    {"SpeedButton9", "Contas a Pagar", "TXR_ContasPagar"},
    {"SpeedButton10", "Contas a Receber", "TXR_ContasReceber"},
    {"SpeedButton11", "Razão", "TXR_Razao"},
    {"SpeedButton12", "Fluxo de Caixa (Pagar X Receber)", "TXR_FluxoCx"},
};

QString label(TXF_CAIXA *f, const char *name)
{
    auto *l = f->findChild<QLabel *>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("?");
}

int missingReports()
{
    int missing = 0;
    for (const auto &r : Reports)
        missing += kx::ui::ModuleRegistry::registrado(QLatin1String(r.form)) ? 0 : 1;
    return missing;
}

} // namespace

// Each report button opens its form with Tag 0 while the cash form is open
// in XF_CAIXA; a report form the installation doesn't have is said so.
TEST_F(CashFormTest, ReportButtonsOpenTheirFormsOrSayTheyAreMissing)
{
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        const auto press = [f](const char *name) {
            QTest::mouseClick(f->btnRel, Qt::LeftButton);
            EXPECT_FALSE(f->PNRel->isHidden());
            auto *b = f->PNRel->findChild<QPushButton *>(QLatin1String(name));
            if (!b) {
                ADD_FAILURE() << name;
                return;
            }
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_TRUE(f->PNRel->isHidden()) << name;
        };
        // The forms the installation has are opened by the tests of their own.
        for (const auto &r : Reports) {
            if (kx::ui::ModuleRegistry::registrado(QLatin1String(r.form)))
                continue;
            press(r.button);
            ASSERT_FALSE(dialogs.shown().isEmpty());
            EXPECT_EQ(dialogs.shown().last().text,
                      QStringLiteral("O módulo \"%1\" ainda não está disponível nesta versão.")
                          .arg(QString::fromUtf8(r.caption)));
        }
        QStringList opened;
        for (const auto &r : Reports) {
            const QString form = QLatin1String(r.form);
            kx::ui::ModuleRegistry::registra(form, [&opened, form, f](QWidget *parent, int tag) {
                EXPECT_EQ(XF_CAIXA, f);
                EXPECT_EQ(parent, f);
                EXPECT_EQ(tag, 0);
                opened << form;
            });
        }
        for (const auto &r : Reports)
            press(r.button);
        QStringList expected;
        for (const auto &r : Reports)
            expected << QLatin1String(r.form);
        EXPECT_EQ(opened, expected);
    }, missingReports());
}

// "&Importa" shows the import page for a company; for the office and for a
// condominium opened by the condominium form it does nothing.
TEST_F(CashFormTest, ImportShowsItsPageButNotForTheOfficeOrACondominium)
{
    const struct
    {
        int tag, company;
        bool shows;
    } cases[] = {{0, Company, true}, {1, Company, false}, {2, Condo, false}, {0, Condo, true}};
    for (const auto &c : cases) {
        openCompany(c.company);
        kx::test::ScriptedDialogs dialogs;
        run(c.tag, dialogs, [&](TXF_CAIXA *f) {
            ASSERT_EQ(f->pgc_Caixa->currentWidget(), f->TabPes);
            f->SpeedButton13->click();
            EXPECT_EQ(f->pgc_Caixa->currentWidget() == f->TabImpo, c.shows) << c.tag << " " << c.company;
        });
    }
}

// Keys in the chart grid: the list and the twelve months follow the account
// under the cursor, the list limited to it again after a change of view.
TEST_F(CashFormTest, TheChartGridsKeysMoveTheListAndThePanel)
{
    grant({QStringLiteral("7"), QStringLiteral("8")});
    exec(QStringLiteral("update O_EMPRESA set MFINANCEIRO = 'C' where COD_EMP = 7"));
    openCompany(Company);
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, "
                        "VALOR, VALOR_PAGO, COD_CLIENTE) values (1, 7, '1.01.01', 'R', :p0, :p0, 1234.56, 1234.56, 99999)"),
         {QDateTime(QDate(2024, 3, 10), QTime())});
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, "
                        "VALOR, VALOR_PAGO, COD_CLIENTE) values (2, 7, '1.01.02', 'P', :p0, :p0, 200, 200, 99999)"),
         {QDateTime(QDate(2024, 5, 2), QTime())});
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        // The one row listed, or minus how many.
        const auto listed = [] {
            Dataset *list = DM->XS_CPR;
            return list->recordCount() == 1 ? list->value(QStringLiteral("ID_CPR")).toInt() : -list->recordCount();
        };
        const auto account = [] { return DM->XS_CAP->value(QStringLiteral("COD_CONTA")).toString().trimmed(); };
        ASSERT_EQ(account(), QStringLiteral("1.01.01"));
        EXPECT_EQ(listed(), 1);
        EXPECT_EQ(label(f, "edtV_DEB_03"), QStringLiteral("      1.234,56"));

        QTest::keyClick(f->gridPlano, Qt::Key_Down);
        EXPECT_EQ(account(), QStringLiteral("1.01.02"));
        EXPECT_EQ(f->state.refreshOrigin, QStringLiteral("G"));
        EXPECT_EQ(listed(), 2);
        EXPECT_EQ(label(f, "edtV_DEB_03"), QStringLiteral("          0,00"));
        EXPECT_EQ(label(f, "edtV_CRE_05"), QStringLiteral("        200,00"));
        EXPECT_EQ(label(f, "edtS_ATU_12"), QStringLiteral("       -200,00"));

        // A change of view lists every account until the chart is touched.
        f->setView(kx::cash::CashView::ContasPagar);
        f->setView(kx::cash::CashView::Caixa);
        EXPECT_EQ(f->state.refreshOrigin, QStringLiteral("E"));
        EXPECT_EQ(listed(), -2);
        QTest::keyClick(f->gridPlano, Qt::Key_Up);
        EXPECT_EQ(account(), QStringLiteral("1.01.01"));
        EXPECT_EQ(f->state.refreshOrigin, QStringLiteral("G"));
        EXPECT_EQ(listed(), 1);
        EXPECT_EQ(label(f, "edtS_ATU_12"), QStringLiteral("      1.234,56"));
    });
}
