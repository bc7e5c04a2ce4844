#include "payroll/PQ_CH.h"
#include "payroll/PayslipA4.h"
#include "payroll/PayslipText.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using kx::payroll::TPR_CH;
using kx::ui::Button;

namespace {

const QDate Inicio(2024, 3, 1);
const QDate Fim(2024, 3, 31);

// A click on an item of a radio group, through the event loop.
void clica(kx::ui::RadioGroup *g, int item)
{
    const QList<QRadioButton *> botoes = g->findChildren<QRadioButton *>();
    ASSERT_LT(item, botoes.size());
    QTest::mouseClick(botoes.at(item), Qt::LeftButton, {}, QPoint(4, botoes.at(item)->height() / 2));
}

} // namespace

class PayslipSelectionTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        insertItem(QStringLiteral("001"), QStringLiteral("SALARIO MENSAL"), QStringLiteral("SALARIO"),
                   QStringLiteral("R"), QStringLiteral("SM"), QStringLiteral(", INSS, IR, FGTS"),
                   QStringLiteral(", 'S', 'S', 'S'"));
        insertItem(QStringLiteral("501"), QStringLiteral("INSS"), QStringLiteral("INSS"), QStringLiteral("D"),
                   QStringLiteral("IN"));
    }

    void pessoa(const QString &mat, const QString &nome, const QString &cat, const QDate &admissao,
                const QVariant &demissao = {})
    {
        employee(mat, nome, admissao, demissao);
        exec(QStringLiteral("update P_FOLHA set CAT = :p0 where COD_EMP = :p1 and MAT = :p2"), {cat.toInt(), Company, mat});
    }

    void provento(const QString &mat, const QString &tipo, const QDate &data, const QString &codch = QStringLiteral("001"),
                  double valor = 1000, const QString &tomador = {})
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, COD_TOMADOR) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)"),
             {++m_id, Company, mat, codch, valor, data, tipo,
              tomador.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(tomador)});
    }

    // Employees with lines dated in March 2024, unless said otherwise.
    void fixture()
    {
        pessoa("00001", "ZECA", "101", QDate(2020, 1, 1));
        pessoa("00002", "ANA DEMITIDA NO DIA 10", "101", QDate(2020, 1, 1), QDate(2024, 3, 10));
        pessoa("00003", "CARLA DEMITIDA NO MES ANTERIOR", "101", QDate(2020, 1, 1), QDate(2024, 2, 29));
        pessoa("00004", "DANIEL ADMITIDO NO MES SEGUINTE", "101", QDate(2024, 4, 1));
        pessoa("00005", "EDU AUTONOMO", "701", QDate(2021, 1, 1));
        pessoa("00006", "FLAVIA CATEGORIA 700", "700", QDate(2021, 1, 1));
        pessoa("00007", "GIL SEM PROVENTO NO MES", "101", QDate(2021, 1, 1));
        for (const char *mat : {"00001", "00002", "00003", "00004", "00006"})
            provento(QString::fromLatin1(mat), QStringLiteral("M"), QDate(2024, 3, 31));
        provento(QStringLiteral("00005"), QStringLiteral("P"), QDate(2024, 3, 31));
        provento(QStringLiteral("00007"), QStringLiteral("M"), QDate(2024, 2, 29));
    }

    QStringList lista(int tipo, bool separa, bool ordemMatricula = false, const QString &tomador = {})
    {
        kx::payroll::recibo::SelecaoContraCheque s;
        s.empresa = Company;
        s.inicio = Inicio;
        s.fim = Fim;
        s.tipo = tipo;
        s.separa = separa;
        s.ordemMatricula = ordemMatricula;
        s.tomador = tomador;
        Dataset q(dm->DB_Main, dm->Tran_Main);
        kx::data::reabre(&q, kx::payroll::recibo::consultaFolha(s));
        QStringList mats;
        for (q.first(); !q.eof(); q.next())
            mats << q.value(QStringLiteral("MAT")).toString().trimmed();
        return mats;
    }

    int m_id = 0;
};

TEST_F(PayslipSelectionTest, KindSeparationAndCategory)
{
    fixture();
    using enum kx::payroll::recibo::TipoContraCheque;
    const struct
    {
        int tipo;
        bool separa;
        QStringList lista;
    } casos[] = {
        // "Mensal" with "Sim" hides the contributor; "Não" lists him (and 700).
        {Mensal, true, {"00002", "00001"}},
        {Mensal, false, {"00002", "00005", "00006", "00001"}},
        {ProLaboreAutonomo, true, {"00005"}},
        {ProLaboreAutonomo, false, {"00002", "00005", "00006", "00001"}},
        // Every other kind lists employees below "700" whatever the separation.
        {DecimoTerceiro, false, {"00002", "00001"}},
        {Afastamento, true, {"00002", "00001"}},
        // No kind chosen: no category clause.
        {SemTipo, true, {"00002", "00005", "00006", "00001"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(lista(c.tipo, c.separa), c.lista) << c.tipo << " " << c.separa;
}

TEST_F(PayslipSelectionTest, OrderByRegistrationOrByName)
{
    fixture();
    EXPECT_EQ(lista(kx::payroll::recibo::Mensal, true, true), (QStringList{"00001", "00002"}));
    EXPECT_EQ(lista(kx::payroll::recibo::Mensal, true, false), (QStringList{"00002", "00001"}));
}

TEST_F(PayslipSelectionTest, ServiceTakerNarrowsTheListAndTheLines)
{
    fixture();
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ, ATIVO) "
                        "values (:p0, 'T1', 'OBRA UM', '11.111.111/0001-11', NULL)"),
         {Company});
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) "
                        "values (:p0, 'T2', 'OBRA INATIVA', 'N')"),
         {Company});
    provento(QStringLiteral("00001"), QStringLiteral("M"), QDate(2024, 3, 31), QStringLiteral("501"), 80,
             QStringLiteral("T1"));
    provento(QStringLiteral("00002"), QStringLiteral("M"), QDate(2024, 3, 31), QStringLiteral("501"), 80,
             QStringLiteral("T2"));
    EXPECT_EQ(lista(kx::payroll::recibo::Mensal, true, true, QStringLiteral("T1")), QStringList{"00001"});

    // A taker with a null flag is active; the inactive one is not offered.
    Dataset q(dm->DB_Main, dm->Tran_Main);
    kx::data::reabre(&q, kx::payroll::recibo::consultaTomadores(Company, Inicio, Fim));
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.value(QStringLiteral("COD_TOMADOR")).toString().trimmed(), QStringLiteral("T1"));
    EXPECT_EQ(q.value(QStringLiteral("TOT_EMP")).toInt(), 1);

    kx::payroll::recibo::SelecaoContraCheque s{Company, Inicio, Fim, kx::payroll::recibo::Mensal, true, QStringLiteral("T1"), true};
    const kx::payroll::recibo::MesContraCheque mes = kx::payroll::recibo::carregaMes(dm->DB_Main, dm->Tran_Main, s);
    EXPECT_EQ(mes.linhas.keys(), QStringList{"00001"});
    EXPECT_EQ(mes.linhas.value(QStringLiteral("00001")).size(), 1);
}

TEST_F(PayslipSelectionTest, MonthLinesOfTheKindOnly)
{
    fixture();
    kx::payroll::recibo::SelecaoContraCheque s{Company, Inicio, Fim, kx::payroll::recibo::Mensal, true, {}, false};
    const kx::payroll::recibo::MesContraCheque mes = kx::payroll::recibo::carregaMes(dm->DB_Main, dm->Tran_Main, s);
    QStringList mats = mes.linhas.keys();
    mats.sort();
    EXPECT_EQ(mats, (QStringList{"00001", "00002", "00003", "00004", "00006"}));
    s.tipo = kx::payroll::recibo::Adiantamento;
    EXPECT_TRUE(kx::payroll::recibo::carregaMes(dm->DB_Main, dm->Tran_Main, s).vazio());
}

TEST_F(PayslipSelectionTest, LayoutsAreSeededOnceInTheirOrder)
{
    EXPECT_TRUE(kx::payroll::recibo::semeiaModelos(dm->DB_Main, dm->Tran_Main));
    EXPECT_FALSE(kx::payroll::recibo::semeiaModelos(dm->DB_Main, dm->Tran_Main));
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select COD_FABRICANTE, FABRICANTE, LINHA_INICIAL, PULA_APOS_CORPO, PULA_FINAL_CH, "
                            "COL_INICIO, COL_REF from O_TIPOCH order by rdb$db_key"));
    QStringList linhas;
    for (q.open(); !q.eof(); q.next())
        linhas << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                      .arg(q.asString(QStringLiteral("COD_FABRICANTE")), q.asString(QStringLiteral("FABRICANTE")))
                      .arg(q.asInteger(QStringLiteral("LINHA_INICIAL")))
                      .arg(q.isNull(QStringLiteral("PULA_APOS_CORPO")) ? QStringLiteral("-") : QStringLiteral("?"))
                      .arg(q.asInteger(QStringLiteral("PULA_FINAL_CH")))
                      .arg(q.asInteger(QStringLiteral("COL_INICIO")))
                      .arg(q.asInteger(QStringLiteral("COL_REF")));
    EXPECT_EQ(linhas, (QStringList{"J JANDAIA 2 - 5 5 47", "G GRAMULLI 1 - 5 5 47", "M MODERNOS 1 - 5 5 47",
                                   "I INFORM 1 - 4 5 49", "P POLICROMO 2 - 5 4 47", "O OUTROS 2 - 5 6 47"}));
}

TEST_F(PayslipSelectionTest, NotesEmptiedOnlyForThoseGivenAndNotWhenTheyRepeat)
{
    fixture();
    exec(QStringLiteral("update P_FOLHA set OBS1 = 'UM', OBS3 = 'TRES'"));
    exec(QStringLiteral("update P_FOLHA set PPP_BRPDH = 'S' where MAT = '00002'"));
    using kx::payroll::recibo::NotasImpressas;
    const NotasImpressas um{"00001", {"UM", "", "TRES", ""}}, dois{"00002", {"UM", "", "TRES", ""}};
    EXPECT_EQ(kx::payroll::recibo::esvaziaObservacoes(dm->DB_Main, dm->Tran_Main, Company, {um, dois}), 1);
    EXPECT_TRUE(scalar(QStringLiteral("select OBS1 from P_FOLHA where MAT = '00001'")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("select OBS3 from P_FOLHA where MAT = '00001'")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("select OBS1 from P_FOLHA where MAT = '00002'")).toString(), QStringLiteral("UM"));
    EXPECT_EQ(scalar(QStringLiteral("select OBS1 from P_FOLHA where MAT = '00005'")).toString(), QStringLiteral("UM"));
}

// Notes another desk changed while the slips were on screen are still to be
// printed: they stay; the notes printed as they are go.
TEST_F(PayslipSelectionTest, NotesChangedAtAnotherDeskAfterPrintingStay)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    committedOnly();
    fixture();
    exec(QStringLiteral("update P_FOLHA set OBS1 = 'UM', OBS2 = 'DOIS'"));
    using kx::payroll::recibo::NotasImpressas;
    const QList<NotasImpressas> impressas = {{"00001", {"UM", "DOIS", "", ""}}, {"00005", {"UM", "DOIS", "", ""}},
                                             {"00006", {"UM", "DOIS", "", ""}}};
    execElsewhere(QStringLiteral("update P_FOLHA set OBS1 = 'NOVO' where MAT = '00005'"));
    execElsewhere(QStringLiteral("update P_FOLHA set OBS3 = 'MAIS' where MAT = '00006'"));
    EXPECT_EQ(kx::payroll::recibo::esvaziaObservacoes(dm->DB_Main, dm->Tran_Main, Company, impressas), 1);
    dm->Tran_Main->commitRetaining();
    EXPECT_TRUE(committed(QStringLiteral("select OBS1 from P_FOLHA where MAT = '00001'")).isNull());
    EXPECT_EQ(committed(QStringLiteral("select OBS1 || OBS2 from P_FOLHA where MAT = '00005'")).toString(), "NOVODOIS");
    EXPECT_EQ(committed(QStringLiteral("select OBS1 || OBS2 || OBS3 from P_FOLHA where MAT = '00006'")).toString(),
              "UMDOISMAIS");
}

// --- the form -------------------------------------------------------------------

class PayslipFormTest : public PayslipSelectionTest
{
protected:
    void SetUp() override
    {
        PayslipSelectionTest::SetUp();
        clock = std::make_unique<kx::clock::FixedClock>(QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
        kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("PDF"); });
    }

    void TearDown() override
    {
        kx::print::setDefaultPrinterNameSource({});
        clock.reset();
        kx::ui::ModuleRegistry::limpa();
        PayslipSelectionTest::TearDown();
    }

    QString editor() const
    {
        QFile f(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    std::unique_ptr<kx::clock::FixedClock> clock;
    kx::test::ScriptedDialogs dialogs;
};

TEST_F(PayslipFormTest, NoKindChosenAsksForOne)
{
    fixture();
    dialogs.mostra<TPR_CH>(0, [](TPR_CH *f) { QTest::mouseClick(f->BitBtn4, Qt::LeftButton); },
                           {Button::Ok});
    // The form, then its message.
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Escolha o Tipo e depois retorne"));
    EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("Editor.txt"))));
}

TEST_F(PayslipFormTest, NoLinesOfTheKindSaysSo)
{
    fixture();
    dialogs.mostra<TPR_CH>(
        0,
        [](TPR_CH *f) {
            f->RadioGroup1->setItemIndex(kx::payroll::recibo::Adiantamento);
            f->RadioGroup1Click();
            QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        },
        {Button::Ok});
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().last().text,
              QStringLiteral("Não possui provento calculado para o parâmetro escolhido, calcule e retorne"));
}

TEST_F(PayslipFormTest, OpeningSeedsTheLayoutsAndPurgesNothing)
{
    exec(QStringLiteral("insert into O_TIPOCH (COD_FABRICANTE, FABRICANTE, COL_DESC, QTD_LINHAS_CORPO) "
                        "values ('X', 'DO ESCRITORIO', 69, 10)"));
    dialogs.mostra<TPR_CH>(0, [](TPR_CH *) {});
    // A table with a row is not seeded, and the office's row stays.
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_TIPOCH")), 1);
    exec(QStringLiteral("delete from O_TIPOCH"));
    dialogs.mostra<TPR_CH>(0, [](TPR_CH *f) {
        EXPECT_EQ(f->DBGrid2->dataset()->recordCount(), 6);
        EXPECT_EQ(f->DBGrid2->dataset()->value(QStringLiteral("COD_FABRICANTE")).toString(), QStringLiteral("G"));
    });
    committedOnly();
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_TIPOCH")), 6);
}

TEST_F(PayslipFormTest, KindAndSeparationRebuildTheList)
{
    fixture();
    dialogs.mostra<TPR_CH>(0, [](TPR_CH *f) {
        EXPECT_EQ(f->QFolha->recordCount(), 4);
        clica(f->RadioGroup1, kx::payroll::recibo::Mensal);
        EXPECT_EQ(f->QFolha->recordCount(), 2);
        clica(f->RadioGroup2, 1);
        EXPECT_EQ(f->QFolha->recordCount(), 4);
        clica(f->RadioGroup1, kx::payroll::recibo::ProLaboreAutonomo);
        clica(f->RadioGroup2, 0);
        EXPECT_EQ(f->QFolha->recordCount(), 1);
        // No service taker with lines: the group is hidden.
        EXPECT_FALSE(f->RadioGroup3->isVisible());
    });
}

TEST_F(PayslipFormTest, LooseRunPrintsTheMarkedAndEmptiesTheirNotesOncePrinted)
{
    fixture();
    exec(QStringLiteral("update P_FOLHA set OBS1 = 'LEMBRETE'"));
    for (bool imprime : {false, true}) {
        dialogs.mostra<TPR_CH>(
            0,
            [](TPR_CH *f) {
                clica(f->RadioGroup1, kx::payroll::recibo::Mensal);
                clica(f->RadioGroup7, 1);
                EXPECT_TRUE(f->SMDBGrid1->multiSelect());
                ASSERT_EQ(f->QFolha->recordCount(), 2);
                f->SMDBGrid1->setMarked(1, true);
                f->QFolha->first(); // the cursor on an unmarked row
                f->edtQVias->setText(QStringLiteral("1"));
                QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
            },
            [imprime](kx::ui::ScriptedDialogService &s) { s.preview(imprime); });
        // Only the marked employee (the second by name) is on the slip.
        EXPECT_TRUE(editor().contains(QStringLiteral("ZECA")));
        EXPECT_FALSE(editor().contains(QStringLiteral("ANA DEMITIDA")));
        committedOnly();
        EXPECT_EQ(scalar(QStringLiteral("select OBS1 from P_FOLHA where MAT = '00001'")).isNull(), imprime);
        EXPECT_EQ(scalar(QStringLiteral("select OBS1 from P_FOLHA where MAT = '00002'")).toString(),
                  QStringLiteral("LEMBRETE"));
    }
}

TEST_F(PayslipFormTest, ContinuousRunWritesEditorTxtForEveryListedEmployee)
{
    fixture();
    dialogs.mostra<TPR_CH>(
        0,
        [](TPR_CH *f) {
            clica(f->RadioGroup1, kx::payroll::recibo::Mensal);
            clica(f->rdTipoi, 0);
            EXPECT_TRUE(f->GroupBox1->isVisible());
            EXPECT_FALSE(f->GroupBox2->isVisible());
            QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(true); });
    const QString texto = editor();
    EXPECT_TRUE(texto.contains(QStringLiteral("ZECA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ANA DEMITIDA")));
    EXPECT_EQ(texto.count(QStringLiteral("\r\n")), 2 * 33);
}

TEST_F(PayslipFormTest, LeavingTheContinuousParametersSavesTheAddressOption)
{
    exec(QStringLiteral("update O_VARIAVEL set ENDERECO_CH = 'N'"));
    dm->OS_Variavel->close();
    dm->OS_Variavel->open();
    dialogs.mostra<TPR_CH>(0, [](TPR_CH *f) {
        clica(f->rdTipoi, 0);
        clica(f->DBRadioGroup1, 1);
        f->SMDBGrid1->setFocus();
        QCoreApplication::processEvents();
    });
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select ENDERECO_CH from O_VARIAVEL")).toString().trimmed(), QStringLiteral("S"));
}

TEST_F(PayslipFormTest, LineOfAMissingItemIsPrintedAndNamedAfterTheRun)
{
    fixture();
    provento(QStringLiteral("00001"), QStringLiteral("M"), QDate(2024, 3, 31), QStringLiteral("999"), 45);
    dialogs.mostra<TPR_CH>(
        0,
        [](TPR_CH *f) {
            clica(f->RadioGroup1, kx::payroll::recibo::Mensal);
            QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(false).answer(Button::Ok); });
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_TRUE(dialogs.shown().last().text.contains(QStringLiteral("00001 - ZECA: item 999")));
    EXPECT_TRUE(editor().contains(QStringLiteral("| 999 |                                        |       |                "
                                                 "|          45,00 |")));
    // Out of the totals: ZECA's deductions are none.
    EXPECT_TRUE(editor().contains(QStringLiteral("|       1.000,00 |           0,00 |")));
}

TEST_F(PayslipFormTest, EmailCopyIsSavedAttachedAndCountsAsDelivered)
{
    fixture();
    exec(QStringLiteral("update P_FOLHA set OBS2 = 'AVISO'"));
    QStringList anexos;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"),
                                     [&anexos](QWidget *, int, const QVariantMap &valores) {
                                         anexos = valores.value(QStringLiteral("anexos")).toStringList();
                                     });
    const QString copia = QDir(program.path()).filePath(QStringLiteral("CONTRA CHEQUE.TXT"));
    for (const QString &escolhido : {QString(), copia}) {
        bool marcadoDepois = false;
        dialogs.mostra<TPR_CH>(
            0,
            [&marcadoDepois](TPR_CH *f) {
                clica(f->RadioGroup1, kx::payroll::recibo::Mensal);
                f->cbEnvia->setChecked(true);
                QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
                marcadoDepois = f->cbEnvia->isChecked();
            },
            [&escolhido](kx::ui::ScriptedDialogService &s) { s.preview(false).file(escolhido); });
        committedOnly();
        if (escolhido.isEmpty()) {
            // Cancelled: nothing sent, the option stays and so do the notes.
            EXPECT_TRUE(anexos.isEmpty());
            EXPECT_TRUE(marcadoDepois);
            EXPECT_EQ(scalar(QStringLiteral("select OBS2 from P_FOLHA where MAT = '00001'")).toString(),
                      QStringLiteral("AVISO"));
        } else {
            EXPECT_EQ(anexos, QStringList{copia});
            EXPECT_FALSE(marcadoDepois);
            QFile f(copia);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromLatin1(f.readAll()), editor());
            EXPECT_TRUE(scalar(QStringLiteral("select OBS2 from P_FOLHA where MAT = '00001'")).isNull());
            EXPECT_TRUE(scalar(QStringLiteral("select OBS2 from P_FOLHA where MAT = '00002'")).isNull());
            // Not on a slip: kept.
            EXPECT_EQ(scalar(QStringLiteral("select OBS2 from P_FOLHA where MAT = '00005'")).toString(),
                      QStringLiteral("AVISO"));
        }
    }
}

// --- the A4 slip ------------------------------------------------------------------

TEST_F(PayslipFormTest, A4RunPrintsEveryListedEmployeeAndEmptiesTheNotesOncePrinted)
{
    fixture();
    exec(QStringLiteral("update P_FOLHA set OBS1 = 'LEMBRETE'"));
    for (bool imprime : {false, true}) {
        QStringList textos;
        int paginas = 0;
        dialogs.mostra<TPR_CH>(
            0,
            [&](TPR_CH *f) {
                EXPECT_EQ(f->BitBtn1->text(), QStringLiteral("&Gerar Jato de Tinta/Laser"));
                clica(f->RadioGroup1, kx::payroll::recibo::Mensal);
                QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
                ASSERT_NE(f->contraChequeA4(), nullptr);
                paginas = f->contraChequeA4()->documento().pageCount();
                for (int p = 1; p <= paginas; ++p)
                    textos << f->contraChequeA4()->documento().pageTexts(p);
                EXPECT_EQ(f->Gauge1->value(), 0);
            },
            [imprime](kx::ui::ScriptedDialogService &s) { s.preview(imprime); });
        EXPECT_EQ(dialogs.shown().last().caption,
                  QStringLiteral("Impressão do Recibo de Pagamento de Salário - Contracheque"));
        // Both listed employees (by name), the notes on each copy.
        EXPECT_EQ(paginas, 2);
        EXPECT_EQ(textos.count(QStringLiteral("ANA DEMITIDA NO DIA 10")), 2);
        EXPECT_EQ(textos.count(QStringLiteral("ZECA")), 2);
        EXPECT_EQ(textos.count(QStringLiteral("LEMBRETE")), 4);
        EXPECT_EQ(textos.count(QStringLiteral("Março/2024")), 4);
        committedOnly();
        for (const char *mat : {"00001", "00002"})
            EXPECT_EQ(scalar(QStringLiteral("select OBS1 from P_FOLHA where MAT = :p0"), {QString::fromLatin1(mat)})
                          .isNull(),
                      imprime);
        // Not on a slip: kept.
        EXPECT_EQ(scalar(QStringLiteral("select OBS1 from P_FOLHA where MAT = '00005'")).toString(),
                  QStringLiteral("LEMBRETE"));
    }
}

TEST_F(PayslipFormTest, A4MarkedModeWithoutAMarkSaysSoAndPrintsNothing)
{
    fixture();
    int gauge = -1;
    dialogs.mostra<TPR_CH>(
        0,
        [&gauge](TPR_CH *f) {
            clica(f->RadioGroup1, kx::payroll::recibo::Mensal);
            clica(f->RadioGroup7, 1);
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            EXPECT_EQ(f->contraChequeA4(), nullptr);
            gauge = f->Gauge1->value();
        },
        {Button::Ok});
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().last().text,
              QStringLiteral("Nenhum empregado está marcado na lista; marque-o e depois retorne"));
    EXPECT_EQ(gauge, 0);
}

TEST_F(PayslipFormTest, A4WithoutAKindAsksForOne)
{
    fixture();
    dialogs.mostra<TPR_CH>(0, [](TPR_CH *f) { QTest::mouseClick(f->BitBtn1, Qt::LeftButton); }, {Button::Ok});
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Escolha o Tipo e depois retorne"));
}

TEST_F(PayslipFormTest, A4MarkedEmployeeSinceAdmissionWithLogo)
{
    pessoa("00001", "ZECA", "101", QDate(2023, 12, 5));
    pessoa("00002", "ANA", "101", QDate(2023, 11, 1));
    exec(QStringLiteral("update P_FOLHA set OBS2 = 'AVISO'"));
    for (const QDate &d : {QDate(2023, 12, 31), QDate(2024, 2, 29), QDate(2024, 3, 31)}) {
        provento(QStringLiteral("00001"), QStringLiteral("M"), d);
        provento(QStringLiteral("00002"), QStringLiteral("M"), d);
    }
    QImage logo(20, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray bmp;
    QBuffer buf(&bmp);
    buf.open(QIODevice::WriteOnly);
    logo.save(&buf, "BMP");
    exec(QStringLiteral("update O_EMPRESA set LOGOTIPO = :p0 where COD_EMP = :p1"), {bmp, Company});
    dm->OS_Empresas->close();
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    QStringList meses;
    QString dump;
    dialogs.mostra<TPR_CH>(
        0,
        [&](TPR_CH *f) {
            clica(f->RadioGroup1, kx::payroll::recibo::Mensal);
            clica(f->RadioGroup7, 1);
            ASSERT_EQ(f->QFolha->recordCount(), 2);
            f->SMDBGrid1->setMarked(1, true); // ZECA, second by name
            QTest::mouseClick(f->CheckBox2, Qt::LeftButton);
            QTest::mouseClick(f->cbLogo, Qt::LeftButton);
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            const kx::report::ReportDocument &doc = f->contraChequeA4()->documento();
            for (int p = 1; p <= doc.pageCount(); ++p)
                for (const QString &t : doc.pageTexts(p))
                    if (!t.at(0).isDigit() && (t.endsWith(QLatin1String("/2023")) || t.endsWith(QLatin1String("/2024"))))
                        meses << t;
            dump = doc.dump();
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(true); });
    // December, February, March: January has no line; each month on both copies.
    EXPECT_EQ(meses, (QStringList{"Dezembro/2023", "Dezembro/2023", "Fevereiro/2024", "Fevereiro/2024",
                                  "Março/2024", "Março/2024"}));
    EXPECT_FALSE(dump.contains(QStringLiteral("\"ANA\"")));
    EXPECT_EQ(dump.count(QStringLiteral("image 58,20 66x60")), 3) << dump.left(3000).toStdString();
    EXPECT_EQ(dump.count(QStringLiteral("\"AVISO\"")), 6);
    committedOnly();
    EXPECT_TRUE(scalar(QStringLiteral("select OBS2 from P_FOLHA where MAT = '00001'")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("select OBS2 from P_FOLHA where MAT = '00002'")).toString(),
              QStringLiteral("AVISO"));
}

TEST_F(PayslipFormTest, A4PdfIsNamedAttachedAndTheOptionClearedOnlyWhenSaved)
{
    fixture();
    QStringList anexos;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"),
                                     [&anexos](QWidget *, int, const QVariantMap &valores) {
                                         anexos = valores.value(QStringLiteral("anexos")).toStringList();
                                     });
    const QDir dir(program.path());
    const struct
    {
        QString escolhido, gravado;
    } casos[] = {
        {QString(), QString()},
        {dir.filePath(QStringLiteral("folha")), dir.filePath(QStringLiteral("folha.PDF"))},
        {dir.filePath(QStringLiteral("Recibo.pdf")), dir.filePath(QStringLiteral("Recibo.pdf"))},
    };
    for (const auto &c : casos) {
        anexos.clear();
        bool marcadoDepois = false;
        QString proposto;
        dialogs.mostra<TPR_CH>(
            0,
            [&marcadoDepois](TPR_CH *f) {
                clica(f->RadioGroup1, kx::payroll::recibo::Mensal);
                QTest::mouseClick(f->cbEnvia, Qt::LeftButton);
                QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
                marcadoDepois = f->cbEnvia->isChecked();
            },
            [&c](kx::ui::ScriptedDialogService &s) { s.preview(false).file(c.escolhido); });
        EXPECT_EQ(dialogs.shown().last().kind, kx::ui::ScriptedDialogService::Kind::SaveFile);
        EXPECT_TRUE(dialogs.shown().last().value.contains(QStringLiteral("CONTRACHEQUE.PDF")));
        committedOnly();
        if (c.gravado.isEmpty()) {
            EXPECT_TRUE(marcadoDepois);
            EXPECT_TRUE(anexos.isEmpty());
            // Neither printed nor sent: the notes stay (none here), nothing written.
            EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("folha.PDF"))));
            continue;
        }
        EXPECT_FALSE(marcadoDepois);
        EXPECT_EQ(anexos, QStringList{c.gravado});
        QFile f(c.gravado);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.gravado.toStdString();
        EXPECT_TRUE(f.read(5).startsWith("%PDF-"));
    }
}

TEST_F(PayslipFormTest, A4LineOfAMissingItemIsNamedAfterThePreview)
{
    fixture();
    provento(QStringLiteral("00001"), QStringLiteral("M"), QDate(2024, 3, 31), QStringLiteral("999"), 45);
    QString dump;
    dialogs.mostra<TPR_CH>(
        0,
        [&dump](TPR_CH *f) {
            clica(f->RadioGroup1, kx::payroll::recibo::Mensal);
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            dump = f->contraChequeA4()->documento().pageDump(2); // ZECA, after ANA
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(false).answer(Button::Ok); });
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_TRUE(dialogs.shown().last().text.contains(QStringLiteral("00001 - ZECA: item 999")));
    EXPECT_EQ(dump.count(QStringLiteral("left \"999\"")), 2);
    EXPECT_EQ(dump.count(QStringLiteral("right \"45,00\"")), 2);
    // Out of the totals: ZECA's deductions are none, his net his salary.
    EXPECT_TRUE(dump.contains(QStringLiteral("text 686,431 right \"0,00\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("text 686,457 right bold \"1.000,00\"")));
}
