#include "payroll/PQ_PF13.h"
#include "payroll/ProvisaoDados.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using kx::payroll::TPR_PF13;
using namespace kx::payroll::provisao;
using Kind = kx::ui::ScriptedDialogService::Kind;

// Company 7 under real profit, FPAS 515 at 20 % + 5,8 % and PAT 2 %, and
// competence 03/2024 (the clock's month: no personnel form is open).
class ProvisionFormTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        clock = std::make_unique<kx::clock::FixedClock>(QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
        kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("PDF"); });
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'R', PAT = 2 where COD_EMP = 7"));
        exec(QStringLiteral("insert into T_FPAS (COD_FPAS, PERC_EMP, PERC_TERC) values ('515', 20, 5.8)"));
        exec(QStringLiteral("insert into O_IM (ANO, MES, SM, ALFGTS) values (2024, 3, 1412, 8)"));
        dm->OS_Empresas->close();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        insertItem(QStringLiteral("050"), QStringLiteral("HORAS EXTRAS"), QStringLiteral("HE"), QStringLiteral("R"),
                   QStringLiteral("HE"));
        insertItem(QStringLiteral("101"), QStringLiteral("SALARIO"), QStringLiteral("SAL"), QStringLiteral("R"),
                   QStringLiteral("SM"), QStringLiteral(", UN"), QStringLiteral(", 'V'"));
        insertItem(QStringLiteral("150"), QStringLiteral("COMISSOES"), QStringLiteral("COMIS"), QStringLiteral("R"),
                   QStringLiteral("CO"), QStringLiteral(", UN, FE13"), QStringLiteral(", 'V', 'M'"));
        insertItem(QStringLiteral("200"), QStringLiteral("ADICIONAL"), QStringLiteral("ADIC"), QStringLiteral("R"),
                   QStringLiteral("AD"), QStringLiteral(", UN, FE13"), QStringLiteral(", '2', 'M'"));
        insertItem(QStringLiteral("400"), QStringLiteral("FALTAS"), QStringLiteral("FALTAS"), QStringLiteral("D"),
                   QStringLiteral("FA"), QStringLiteral(", UN"), QStringLiteral(", 'H'"));
        insertItem(QStringLiteral("401"), QStringLiteral("DESCANSO SEMANAL"), QStringLiteral("DSR"),
                   QStringLiteral("D"), QStringLiteral("FA"), QStringLiteral(", UN"), QStringLiteral(", 'D'"));

        employee(QStringLiteral("00001"), QStringLiteral("ANA"), QDate(2023, 3, 10));
        employee(QStringLiteral("00002"), QStringLiteral("BIA"), QDate(2020, 1, 6), QDate(2024, 1, 31));
        employee(QStringLiteral("00003"), QStringLiteral("CAIO"), QDate(2020, 1, 6), {}, QStringLiteral("N"));
        employee(QStringLiteral("00004"), QStringLiteral("DINO"), QDate(2020, 1, 6));
        employee(QStringLiteral("00005"), QStringLiteral("EVA"), QDate(2021, 6, 1), QDate(2024, 3, 20));
        employee(QStringLiteral("00006"), QStringLiteral("FABIO"), QDate(2024, 4, 2));
        exec(QStringLiteral("update P_FOLHA set CAT = 101"));
        exec(QStringLiteral("update P_FOLHA set CAT = 701 where MAT = '00004'"));
        // An overtime input comes first; the salary is the "SM" input.
        movimento("00001", "050", 300);
        movimento("00001", "101", 2000);
        movimento("00005", "101", 2100);
        for (int m = 1; m <= 12; ++m)
            linha("00001", "150", 100.0 * m, QString(), QDate(2023, 3, 15).addMonths(m), "M");
        linha("00001", "150", 5000, QString(), QDate(2023, 3, 15), "M"); // before the window
        linha("00001", "200", 0, QStringLiteral("ABC"), QDate(2024, 2, 15), "M");
        linha("00001", "400", 0, QStringLiteral("16"), QDate(2024, 3, 15), "M");
        linha("00001", "401", 0, QStringLiteral("2"), QDate(2024, 3, 15), "M");
        dm->Tran_Main->commitRetaining();
    }

    void TearDown() override
    {
        kx::print::setDefaultPrinterNameSource({});
        clock.reset();
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    void movimento(const char *mat, const char *codch, double qtd)
    {
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD) "
                            "values (:p0, 7, :p1, '2024-03-01', :p2, :p3)"),
             {++m_id, QString::fromLatin1(mat), QString::fromLatin1(codch), qtd});
    }

    void linha(const char *mat, const char *codch, double valor, const QString &ref, const QDate &data,
               const char *tipo)
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, REFERENCIA, DATAP, TIPO) "
                            "values (:p0, 7, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {++m_id, QString::fromLatin1(mat), QString::fromLatin1(codch), valor, ref, data,
              QString::fromLatin1(tipo)});
    }

    QString editor() const
    {
        QFile f(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    std::unique_ptr<kx::clock::FixedClock> clock;
    kx::test::ScriptedDialogs dialogs;
    int m_id = 0;
};

TEST_F(ProvisionFormTest, ListAbsencesAndRate)
{
    const QList<EmpregadoLista> l = listaEmpregados(dm->DB_Main, dm->Tran_Main, Company, QDate(2024, 3, 1), 0);
    QStringList mats;
    for (const EmpregadoLista &e : l)
        mats << e.mat;
    // Dismissed before the month, inactive, a contributor and one admitted later stay out.
    EXPECT_EQ(mats, (QStringList{"00001", "00005"}));
    // 16 hours are two days; the rest day does not count.
    EXPECT_EQ(faltasNoIntervalo(dm->DB_Main, dm->Tran_Main, Company, QStringLiteral("00001"), QDate(2024, 3, 1),
                                QDate(2024, 3, 31)),
              2);
    EmpresaDados e;
    e.fpas = QStringLiteral("515");
    e.regime.codTrib = QStringLiteral("R");
    e.regime.pat = 2;
    EXPECT_DOUBLE_EQ(aliquotaInssDaEmpresa(dm->DB_Main, dm->Tran_Main, e, QDate(2024, 3, 1)), 27.8);
}

TEST_F(ProvisionFormTest, OrderOfThePersonnelForm)
{
    exec(QStringLiteral("update P_FOLHA set PIS = '2' where MAT = '00001'"));
    exec(QStringLiteral("update P_FOLHA set PIS = '1', CARGO = 'A' where MAT = '00005'"));
    exec(QStringLiteral("update P_FOLHA set CARGO = 'B' where MAT = '00001'"));
    const auto mats = [this](int ordem) {
        QStringList m;
        for (const EmpregadoLista &e : listaEmpregados(dm->DB_Main, dm->Tran_Main, Company, QDate(2024, 3, 1), ordem))
            m << e.mat;
        return m;
    };
    EXPECT_EQ(mats(0), (QStringList{"00001", "00005"})); // name
    EXPECT_EQ(mats(2), (QStringList{"00005", "00001"})); // job
    EXPECT_EQ(mats(4), (QStringList{"00005", "00001"})); // "CPF" sorts by PIS
    EXPECT_EQ(mats(5).size(), 2);
}

TEST_F(ProvisionFormTest, TheTextRunThroughTheFormNamesTheReferenceThatIsNoNumber)
{
    dialogs.mostra<TPR_PF13>(
        0,
        [](TPR_PF13 *f) {
            EXPECT_EQ(f->RadioGroup1->itemIndex(), 2);
            EXPECT_EQ(f->edtQtdVias->text(), QStringLiteral("1"));
            EXPECT_EQ(f->lista().size(), 2);
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            ASSERT_NE(f->ultimoJob(), nullptr);
            EXPECT_EQ(f->ultimoJob()->copies(), 1);
        },
        [](kx::ui::ScriptedDialogService &s) { s.answer(kx::ui::Button::Ok).preview(false); });
    const QString t = editor();
    // Salary 2.000,00 plus commissions averaging 650,00; one due period with its
    // third and a month of proportional vacation with its third.
    EXPECT_TRUE(t.contains(QStringLiteral("| 00001 | ANA                        | 10/03/23 |          |       "
                                          "2.650,00 | 01 | 01/12 |       3.827,77 |   1.064,12 |     306,22 |")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("|   28,00 %  |")));
    QStringList mensagens;
    for (const auto &s : dialogs.shown())
        if (s.kind == Kind::Message)
            mensagens << s.text;
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().contains(QStringLiteral("00001 ANA: 200 15/02/2024 'ABC'"))) << mensagens.first().toStdString();
}

TEST_F(ProvisionFormTest, CopiesThatAreNoNumberPrintNothing)
{
    dialogs.mostra<TPR_PF13>(0, [](TPR_PF13 *f) {
        f->edtQtdVias->setText(QStringLiteral("x"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(f->ultimoJob(), nullptr);
    }, [](kx::ui::ScriptedDialogService &s) { s.answer(kx::ui::Button::Ok); });
    EXPECT_TRUE(editor().isEmpty());
}

TEST_F(ProvisionFormTest, EmailSendsTheChosenFile)
{
    QStringList anexos;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"),
                                     [&anexos](QWidget *, int, const QVariantMap &valores) {
                                         anexos = valores.value(QStringLiteral("anexos")).toStringList();
                                     });
    const QString escolhido = QDir(program.path()).filePath(QStringLiteral("PROVISAO.TXT"));
    dialogs.mostra<TPR_PF13>(
        0,
        [](TPR_PF13 *f) {
            f->RadioGroup1->setItemIndex(1);
            f->cbEnvia->setChecked(true);
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            EXPECT_FALSE(f->cbEnvia->isChecked());
        },
        [&escolhido](kx::ui::ScriptedDialogService &s) {
            s.answer(kx::ui::Button::Ok).preview(false).file(escolhido);
        });
    EXPECT_EQ(anexos, QStringList{escolhido});
    QFile copia(escolhido);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(copia.readAll()), editor());
    EXPECT_FALSE(editor().contains(QStringLiteral("ESCALA DE FERIAS")));
}

TEST_F(ProvisionFormTest, VacationPlanningPreviewCountsLeavesByCause)
{
    exec(QStringLiteral("insert into T_CAF (COD_CAF, CD_FGTS) values ('10', 'P1')"));
    exec(QStringLiteral("insert into T_CAF (COD_CAF, CD_FGTS) values ('82', 'P1')"));
    // An open illness leave counts from its 16th day to the range's end; the
    // hour-reduction agreement never.
    exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFICA) values (7, '00001', '2024-03-10', '10')"));
    exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFF, AFICA) "
                        "values (7, '00005', '2023-01-10', '2023-12-31', '82')"));
    dm->Tran_Main->commitRetaining();
    int previews = 0;
    dialogs.mostra<TPR_PF13>(
        0,
        [&previews](TPR_PF13 *f) {
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            const QStringList t = f->documento().pageTexts(1);
            EXPECT_TRUE(t.contains(QStringLiteral("ANA(00001)")));
            EXPECT_TRUE(t.contains(QStringLiteral("EVA(00005)")));
            // 25/03/2024 to 09/03/2025 in ANA's first row.
            EXPECT_TRUE(t.contains(QStringLiteral("350"))) << t.join(QLatin1Char('|')).toStdString();
            // EVA's agreement would give 127 and 215 days in her first two rows.
            EXPECT_FALSE(t.contains(QStringLiteral("127")));
            EXPECT_FALSE(t.contains(QStringLiteral("215")));
            previews = f->documento().pageCount();
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
    EXPECT_EQ(previews, 1);
    int n = 0;
    for (const auto &s : dialogs.shown())
        n += s.kind == Kind::Preview;
    EXPECT_EQ(n, 1);
}
