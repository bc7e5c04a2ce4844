#include "office/DarfIrFonte.h"
#include "office/OU_IrFonte.h"
#include "platform/ui/MaskedEdit.h"
#include "taxes/AcrescimosLegais.h"
#include "taxes/ImpressaoDarf.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestPaths.h"
#include "updater/lookup/LookupImport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

using kx::office::DarfIrFonte;
using kx::ui::Button;

class DarfIrFonteTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        DM = dm.get();
        openContext();
        const auto shipped =
            kx::lookup::LookupDataFile::read(kx::test::sourceDir() + QStringLiteral("/updater/files/TabTxtD.txt"));
        kx::lookup::replaceTable(dm->DB_Main, QStringLiteral("T_FERIADO"), shipped.sectionsOf(QStringLiteral("T_FERIADO")));
        for (const auto &[codch, gprov] : {std::pair{"550", "IR"}, {"551", "IR"}, {"552", "IR"}, {"001", "SA"}})
            exec(QStringLiteral("insert into P_PTRD (CODCH, GPROV) values (:p0, :p1)"), {QLatin1String(codch), QLatin1String(gprov)});
        exec(QStringLiteral("insert into T_CRDARF (COD_DARF, DESCRICAO, DVC) values ('0561', 'IRRF', 20)"));
    }
    void TearDown() override
    {
        DM = nullptr;
        DmTest::TearDown();
    }

    void linha(int emp, const char *mat, const char *codch, double valor, const QDate &datap, const QDate &gpsp,
               const char *tipo = "M")
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, GPSP, TIPO) values "
                            "(gen_id(GEN_P_PROVENTOS, 1), :p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {emp, QLatin1String(mat), QLatin1String(codch), valor, QDateTime(datap, QTime(0, 0)),
              QDateTime(gpsp, QTime(0, 0)), QLatin1String(tipo)});
    }

    kx::test::ScriptedDialogs dialogos;
};

TEST(DarfIrFontePeriodo, DueDatesMoveBackOverWeekendsAndNationalHolidays)
{
    const kx::taxes::Feriados feriados({{20, 11, QDate(2024, 1, 1), QDate()}, {25, 12, QDate(1900, 1, 1), QDate()}});
    const struct
    {
        QDate fim, venc;
    } casos[] = {
        {{2024, 10, 31}, {2024, 11, 19}}, // 20/11 a national holiday since 2024
        {{2024, 6, 30}, {2024, 7, 19}},   // 20/07 a Saturday
        {{2024, 9, 30}, {2024, 10, 18}},  // 20/10 a Sunday
        {{2024, 12, 31}, {2025, 1, 20}},
        {{2023, 10, 31}, {2023, 11, 20}}, // not yet a holiday
    };
    for (const auto &c : casos)
        EXPECT_EQ(DarfIrFonte::vencimento(c.fim, 20, feriados), c.venc) << c.fim.toString().toStdString();
    EXPECT_EQ(DarfIrFonte::inicioProposto({2024, 3, 10}), QDate(2024, 2, 1));
    EXPECT_EQ(DarfIrFonte::fimDoPeriodo({2024, 2, 1}), QDate(2024, 2, 29));
    EXPECT_EQ(DarfIrFonte::fimDoPeriodo({2023, 2, 1}), QDate(2023, 2, 28));
    EXPECT_EQ(kx::office::valorDigitado(QStringLiteral("1.000,00")), 1000.0);
    EXPECT_EQ(kx::office::valorDigitado(QStringLiteral("   0,00")), 0.0);
    EXPECT_FALSE(kx::office::valorDigitado(QStringLiteral("abc")));
}

TEST_F(DarfIrFonteTest, EveryWithheldLineOfThePaymentMonthsCounts)
{
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, ATIVO) values (:p0, '00020', 'DEMITIDO', "
                        "'2020-01-01', 'N')"), {Company});
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO) values (:p0, '00030', 'SEM ATIVO', "
                        "'2020-01-01')"), {Company});
    linha(Company, "00012", "550", 100.00, {2024, 1, 31}, {2024, 2, 5});         // January's payroll paid in February
    linha(Company, "00012", "551", 40.00, {2024, 2, 15}, {2024, 2, 10}, "F");   // vacation
    linha(Company, "00020", "552", 30.00, {2024, 2, 29}, {2024, 2, 20}, "R");   // termination, dismissed
    linha(Company, "00030", "550", 20.00, {2024, 2, 29}, {2024, 2, 29}, "D");   // 13th, ATIVO null
    linha(Company, "00099", "550", 5.00, {2024, 2, 29}, {2024, 2, 29});         // no register row
    linha(Company, "00012", "001", 3000.00, {2024, 2, 29}, {2024, 2, 29});      // not group IR
    linha(Company, "00012", "550", 70.00, {2024, 2, 29}, {2024, 3, 5});         // February's paid in March

    DarfIrFonte darf(*dm);
    auto e = darf.empresas({2024, 2, 1}, {2024, 2, 29});
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].codEmp, Company);
    EXPECT_EQ(e[0].mes, 2);
    EXPECT_DOUBLE_EQ(e[0].total, 195.00);
    EXPECT_EQ(darf.linhas({2024, 2, 1}, {2024, 2, 29}).size(), 5);

    // A longer period: one row per payment month, each with its company.
    exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '12.345.678/0001-95', TELEFONES = '3333-4444' where COD_EMP = :p0"),
         {Company});
    linha(Company + 1, "00001", "550", 9.00, {2024, 2, 29}, {2024, 2, 29}); // no company row
    e = darf.empresas({2024, 2, 1}, {2024, 3, 31});
    ASSERT_EQ(e.size(), 3);
    EXPECT_DOUBLE_EQ(e[0].total, 195.00);
    EXPECT_EQ(e[1].mes, 3);
    EXPECT_DOUBLE_EQ(e[1].total, 70.00);
    for (int i : {0, 1}) {
        EXPECT_EQ(e[i].razaoSocial, QStringLiteral("PADARIA SÃO JOÃO LTDA"));
        EXPECT_EQ(e[i].cpfCnpj, QStringLiteral("12.345.678/0001-95"));
        EXPECT_EQ(e[i].telefones, QStringLiteral("3333-4444"));
        EXPECT_EQ(e[i].ano, 2024);
    }
    EXPECT_EQ(e[2].codEmp, Company + 1);
    EXPECT_EQ(e[2].mes, 2);
    EXPECT_DOUBLE_EQ(e[2].total, 9.00);
    EXPECT_TRUE(e[2].razaoSocial.isEmpty());
}

TEST_F(DarfIrFonteTest, TheFormProposesThePreviousMonthAndNeverWritesTheCodeTable)
{
    kx::clock::FixedClock relogio(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
    exec(QStringLiteral("update T_CRDARF set DVC = 15"));
    linha(Company, "00012", "550", 123.45, {2024, 1, 31}, {2024, 2, 5});
    dialogos.mostra<kx::office::TOR_IrFonte>(0, [&](kx::office::TOR_IrFonte *f) {
        EXPECT_EQ(f->edtDatai->editText(), QStringLiteral("01/02/2024"));
        EXPECT_EQ(f->edtDataf->editText(), QStringLiteral("29/02/2024"));
        f->edtDatafExit();
        ASSERT_EQ(f->DBGrid2->rowCount(), 1);
        f->escolhe();
        EXPECT_EQ(f->edtDepo->text(), QStringLiteral("123,45"));
        EXPECT_EQ(f->edtTotal->text(), QStringLiteral("123,45"));
        EXPECT_EQ(f->edtVenc->editText(), QStringLiteral("15/03/2024"));

        f->edtMulta->setText(QStringLiteral("1.000,00"));
        auto d = f->dados();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->multa, 1000 * 10000);
        EXPECT_EQ(d->imposto, 1234500);
        EXPECT_EQ(d->codDarf, QStringLiteral("0561"));
        EXPECT_EQ(d->periodo, QDate(2024, 2, 29));

        // A cancelled save: nothing is sent.
        f->cbEnvia->setChecked(true);
        dialogos.preview();
        dialogos.file(QString());
        f->BitBtn1Click();
        EXPECT_TRUE(f->cbEnvia->isChecked());
    });
    EXPECT_EQ(scalar(QStringLiteral("select DVC from T_CRDARF where COD_DARF = '0561'")).toInt(), 15);

    exec(QStringLiteral("delete from T_CRDARF"));
    dialogos.mostra<kx::office::TOR_IrFonte>(0, [&](kx::office::TOR_IrFonte *f) {
        dialogos.answer(Button::Ok);
        f->edtDatafExit();
        EXPECT_TRUE(dialogos.shown().last().text.contains(QStringLiteral("0561")));
    });
}
