#include "office/RU_ACM.h"
#include "office/RU_PROTO.h"
#include "platform/ui/MaskedEdit.h"
#include "office/TabelasTributos.h"
#include "platform/db/Field.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QComboBox>
#include <QStyledItemDelegate>
#include <QTest>

using kx::ui::Button;

class TabelasTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        DM = dm.get();
        openContext();
    }
    void TearDown() override
    {
        DM = nullptr;
        DmTest::TearDown();
    }
    kx::test::ScriptedDialogs dialogos;
};

TEST_F(TabelasTest, ThePresumedProfitGridSavesANewRowWithItsCode)
{
    dialogos.mostra<kx::office::TTF_LP>(0, [&](kx::office::TTF_LP *f) {
        Dataset *lp = DM->TS_Lp;
        ASSERT_TRUE(lp->isOpen());
        EXPECT_TRUE(lp->field(QStringLiteral("COD_DARF"))->isVisible());
        lp->append();
        lp->setValue(QStringLiteral("COD_LP"), QStringLiteral("01"));
        lp->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("COMERCIO"));
        lp->setValue(QStringLiteral("ALBC"), 8.0);
        lp->setValue(QStringLiteral("COD_DARF"), QStringLiteral("2089"));
        // closing with the row in edit saves it
    });
    EXPECT_FALSE(DM->TS_Lp->isOpen());
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from T_LP where COD_DARF = '2089' and COD_LP = '01'")).toString(),
              QStringLiteral("COMERCIO"));
}

TEST_F(TabelasTest, TheDarfCodesStayOpenByCodeAndTheRegimeKeepsItsLetter)
{
    exec(QStringLiteral("insert into T_CRDARF (COD_DARF, DESCRICAO, DVC) values ('2089', 'IRPJ', 31)"));
    exec(QStringLiteral("insert into T_CRDARF (COD_DARF, DESCRICAO, DVC) values ('0561', 'IRRF', 20)"));
    dialogos.mostra<kx::office::TTF_CRDARF>(0, [&](kx::office::TTF_CRDARF *f) {
        Dataset *ds = DM->TS_CRDarf;
        ASSERT_EQ(ds->recordCount(), 2);
        const int coluna = f->DBGrid1->datasetModel()->columnOfField(QStringLiteral("COD_TRIB"));
        ASSERT_GE(coluna, 0);
        auto *delegate = f->DBGrid1->itemDelegateForColumn(coluna);
        ASSERT_NE(delegate, nullptr);
        const QModelIndex celula = f->DBGrid1->model()->index(0, coluna);
        QStyleOptionViewItem opcao;
        std::unique_ptr<QWidget> editor(delegate->createEditor(f->DBGrid1, opcao, celula));
        auto *combo = qobject_cast<QComboBox *>(editor.get());
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 7);
        combo->setCurrentText(QStringLiteral("X (Presumido e Real)"));
        ds->first();
        ds->edit();
        delegate->setModelData(combo, f->DBGrid1->model(), celula);
        ds->post();
    });
    ASSERT_TRUE(DM->TS_CRDarf->isOpen());
    DM->TS_CRDarf->first();
    EXPECT_EQ(DM->TS_CRDarf->value(QStringLiteral("COD_DARF")).toString(), QStringLiteral("0561"));
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select COD_TRIB from T_CRDARF where COD_DARF = '0561'")).toString(), QStringLiteral("X"));
}

TEST_F(TabelasTest, TheTaxTablesAreRegisteredForTheTablesMenu)
{
    kx::ui::ModuleRegistry::limpa();
    kx::office::registraTabelasTributos();
    kx::office::registraAcumulados();
    for (const char *f : {"TTF_CRDARF", "TTF_LP", "TTF_ICMS", "TTF_GRCS", "TRF_ACM"})
        EXPECT_TRUE(kx::ui::ModuleRegistry::registrado(QLatin1String(f))) << f;
    kx::ui::ModuleRegistry::limpa();
}

TEST_F(TabelasTest, AccumulationsNewestFirstForTheCompaniesThatHaveThem)
{
    exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, ORDEM_EMPRESA) values (1, 'ESCRITORIO', 0)"));
    DM->OS_Variavel->open();
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'SEM ACUMULADO')"));
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (9, 'JA PAGOU')"));
    const auto acm = [&](int emp, const char *data, const QVariant &gpsa, const char *paga = nullptr) {
        exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, GPSA, GPSA1) values (:p0, :p1, :p2, :p3)"),
             {emp, QString::fromLatin1(data), gpsa, paga ? QVariant(QLatin1String(paga)) : QVariant()});
    };
    acm(Company, "2024-01-31", 12.5);
    acm(Company, "2024-03-31", QVariant());
    acm(Company, "2024-02-29", 8.0);
    acm(8, "2024-01-31", 0.0);
    acm(9, "2024-01-31", 20.0, "*");
    dialogos.mostra<kx::office::TRF_ACM>(0, [&](kx::office::TRF_ACM *f) {
        Dataset *q = f->IBQuery1;
        QList<int> empresas;
        for (q->first(); !q->eof(); q->next())
            empresas << q->value(QStringLiteral("COD_EMP")).toInt();
        EXPECT_EQ(empresas, (QList<int>{Company, 9}));
        q->first();
        f->AbreAcm();
        QStringList meses;
        Dataset *m = DM->OS_Acm;
        for (m->first(); !m->eof(); m->next())
            meses << m->value(QStringLiteral("DATAA")).toDateTime().date().toString(QStringLiteral("MM/yyyy"));
        EXPECT_EQ(meses, (QStringList{"03/2024", "02/2024", "01/2024"}));

        f->RadioGroup2->setItemIndex(1);
        f->RadioGroup2Click();
        EXPECT_EQ(q->recordCount(), 3);
    });
}

TEST_F(TabelasTest, WithoutAccumulationsBothGridsAreEmpty)
{
    dialogos.mostra<kx::office::TRF_ACM>(0, [&](kx::office::TRF_ACM *f) {
        EXPECT_EQ(f->IBQuery1->recordCount(), 0);
        EXPECT_TRUE(DM->OS_Acm->isOpen());
        EXPECT_EQ(DM->OS_Acm->recordCount(), 0);
    });
}

TEST_F(TabelasTest, TheProtocolFillsTheMonthsSlipsAndLeavesTheLinesOfAMissingMonth)
{
    exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, ORDEM_EMPRESA) values (1, 'ESCRITORIO', 0)"));
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, GRPS, GPSV, FGTS, FGTSV, SIMPLES) "
                        "values (:p0, '2024-03-15', 1234.5, '2024-04-19', 80, '2024-04-05', null)"),
         {Company});
    for (const auto &[dia, referencia] : {std::pair{13, "03/2024"}, {12, "02/2024"}}) {
        kx::clock::FixedClock relogio(QDateTime(QDate(2024, 3, dia), QTime(9, 0)));
        dialogos.mostra<kx::office::TRF_PROTO>(0, [&](kx::office::TRF_PROTO *f) {
            ASSERT_TRUE(f->IBQuery1->locate(QStringLiteral("COD_EMP"), Company));
            f->AbreArquivo();
            EXPECT_EQ(f->edtRef[0]->value(), QLatin1String(referencia));
            EXPECT_EQ(f->edtRef[9]->value(), QLatin1String(referencia));
            EXPECT_TRUE(f->edtRef[10]->value().isEmpty());
            if (dia == 13) {
                EXPECT_EQ(f->edtValor[0]->text(), QStringLiteral("1234,5"));
                EXPECT_EQ(f->edtVenc[0]->value(), QStringLiteral("19/04/2024"));
                EXPECT_EQ(f->edtValor[1]->text(), QStringLiteral("80"));
                EXPECT_EQ(f->edtValor[2]->text(), QStringLiteral("   0,00")) << "an empty amount leaves the line";
                EXPECT_TRUE(f->edtVenc[2]->value().isEmpty());
            } else {
                EXPECT_EQ(f->edtValor[0]->text(), QStringLiteral("   0,00")) << "no row in February";
            }
        });
    }
}
