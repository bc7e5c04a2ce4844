#include "payroll/HomologationSummary.h"
#include "payroll/PQ_Rescisao.h"
#include "payroll/TerminationSetup.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using kx::payroll::TPR_Rescisao;
using kx::ui::Button;
using namespace kx::payroll::rescisao;

class TerminationFormTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        clock = std::make_unique<kx::clock::FixedClock>(QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
        kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("PDF"); });
        exec(QStringLiteral("update O_EMPRESA set ENDERECO = 'RUA DAS FLORES', NUMERO = '10', BAIRRO = 'CENTRO', "
                            "CIDADE = 'VITORIA', ESTADO = 'ES', CODREC = '115' where COD_EMP = :p0"),
             {Company});
        const struct
        {
            const char *codch, *descricao, *rd, *gprov, *un;
        } itens[] = {
            {"001", "SALARIO MENSAL", "R", "SM", "D"}, {"150", "HORAS EXTRAS 50%", "R", "HE", "H"},
            {"210", "FERIAS INDENIZADAS", "R", "FI", "V"}, {"220", "13 SALARIO RESCISAO", "R", "R3", "V"},
            {"230", "AVISO PREVIO INDENIZADO", "R", "AI", "V"}, {"501", "INSS", "D", "IN", "V"},
            {"540", "PENSAO ALIMENTICIA", "D", "PA", "V"}, {"601", "ADIANTAMENTO", "D", "DA", "V"},
        };
        for (const auto &i : itens)
            exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, DESCR, RD, GPROV, UN) "
                                "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
                 {i.codch, QString::fromUtf8(i.descricao), QString::fromUtf8(i.descricao).left(7), i.rd, i.gprov, i.un});
        exec(QStringLiteral("insert into T_CAF (COD_CAF, DESCRICAO, CODSAQUE, CD_FGTS2) "
                            "values ('01', 'DISPENSA SEM JUSTA CAUSA', '01', 'SJ2')"));
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CARGO, ASSINA) values "
                            "(:p0, 1, 'ANA SOCIA', 'DIRETORA', 'S')"),
             {Company});
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CARGO, ASSINA) values "
                            "(:p0, 2, 'CARLOS SOCIO', 'ADMINISTRADOR', 'S')"),
             {Company});
        employee(Employee, QStringLiteral("JOSE DA SILVA"), QDate(2020, 2, 1), QDate(2024, 3, 6));
        exec(QStringLiteral("update P_FOLHA set AVISO = 'I', DTAVISO = '2024-03-06', DIAS_AVISO = 42, CAUSA = '01', "
                            "CAT = 101, TIPO_CONTR = '1', MEDIA = 300, SINDICALIZADO = 'N' "
                            "where COD_EMP = :p0 and MAT = :p1"),
             {Company, Employee});
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) "
                            "values (1, :p0, :p1, '001', 2500, '2024-03-01')"),
             {Company, Employee});
        // The termination: 5.533,33 of earnings, 380,00 of deductions.
        linha("001", 500, "6 D");
        linha("230", 4200, "42 D");
        linha("220", 625, "3/12");
        linha("210", 208.33, "1/12");
        linha("501", 80, "9,00");
        linha("540", 100, "20,00");
        linha("601", 200);
        dm->PS_Folha->open();
        ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), Employee));
    }

    void TearDown() override
    {
        kx::print::setDefaultPrinterNameSource({});
        kx::print::setTextPreviewHandler({});
        kx::sys::setDocumentOpener({});
        clock.reset();
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    void linha(const QString &codch, double valor, const QString &referencia = {},
               const QDate &data = QDate(2024, 3, 6), const QString &tipo = QStringLiteral("R"),
               const QString &mat = Employee)
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, REFERENCIA, DATAP, TIPO) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)"),
             {++m_id, Company, mat, codch, valor, referencia, data, tipo});
    }

    QString rubrica(const QString &codch)
    {
        return scalar(QStringLiteral("select RUBRICA from P_PTRD where CODCH = :p0"), {codch}).toString().trimmed();
    }

    std::unique_ptr<kx::clock::FixedClock> clock;
    kx::test::ScriptedDialogs dialogs;
    int m_id = 0;
};

TEST_F(TerminationFormTest, OpeningFillsTheInputsAndClosingRemembersTheDateChoice)
{
    exec(QStringLiteral("update O_VARIAVEL set AFAST_RESC = '2'"));
    dm->OS_Variavel->refresh();
    dialogs.mostra<TPR_Rescisao>(0, [](TPR_Rescisao *f) {
        EXPECT_EQ(f->edtDataQuitacao->editText(), "18/03/2024") << "Wednesday + 10 = Saturday, shown as Monday";
        EXPECT_EQ(f->edtLiquido->text(), "5.153,33");
        EXPECT_EQ(f->edtExtenso->text(), liquidoPorExtenso("5.153,33"));
        EXPECT_FALSE(f->edtExtenso->text().isEmpty());
        EXPECT_EQ(f->edtPrepo->text(), "CARLOS SOCIO");
        EXPECT_EQ(f->edtQualif->text(), "ADMINISTRADOR");
        EXPECT_EQ(f->edtTipoDisp->text(), "DISPENSA SEM JUSTA CAUSA (AVISO INDENIZADO)");
        EXPECT_EQ(f->edtMaiorRem->text(), "          2.800,00");
        EXPECT_EQ(f->edt28->text(), "20,00");
        EXPECT_EQ(f->edt29->text(), "20,00");
        EXPECT_EQ(f->Edit1->text(), "1");
        EXPECT_EQ(f->Edit2->text(), "1");
        EXPECT_EQ(f->Edit3->text(), "3");
        EXPECT_EQ(f->Edit4->text(), "1");
        EXPECT_EQ(f->Edit5->text(), Cnpj);
        EXPECT_TRUE(f->CheckBox1->isVisible());
        EXPECT_TRUE(f->CheckBox1->isChecked());
        EXPECT_TRUE(f->CheckBox2->isChecked());
        EXPECT_EQ(f->RadioGroup5->itemIndex(), 2);
        f->RadioGroup5->setItemIndex(3);
        QTest::mouseClick(f->BtSair, Qt::LeftButton);
    });
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select AFAST_RESC from O_VARIAVEL")).toString(), "3");
    // The items got their codes when the form opened.
    EXPECT_EQ(rubrica("001"), "001");
    EXPECT_EQ(rubrica("150"), "004");
    EXPECT_EQ(rubrica("210"), "100");
    EXPECT_EQ(rubrica("601"), "105");
}

TEST_F(TerminationFormTest, RubricCodes)
{
    exec(QStringLiteral("delete from P_PTRD"));
    const struct
    {
        const char *codch, *descricao, *gprov, *rubrica;
    } itens[] = {
        {"001", "SALARIO", "SM", nullptr},        {"110", "HORAS EXTRAS 50%", "HE", nullptr},
        {"113", "HORA EXTRA 100%", "HE", ""},     {"300", "GRATIFICACAO ANUAL", "OR", "120"},
        {"301", "GRATIFICACAO SEMESTRAL", "OR", "000"}, {"400", "VALE", "VT", nullptr},
        {"401", "PREMIO", "OR", "000"},           {"402", "BONUS", "OR", " "},
    };
    for (const auto &i : itens)
        exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV, RUBRICA) values (:p0, :p1, 'R', :p2, :p3)"),
             {i.codch, i.descricao, i.gprov, i.rubrica ? QVariant(QString::fromLatin1(i.rubrica)) : QVariant(QMetaType(QMetaType::QString))});
    EXPECT_EQ(numeraRubricas(dm->DB_Main, dm->Tran_Main), 6);
    committedOnly();
    const struct
    {
        const char *codch, *rubrica;
    } esperados[] = {{"001", "001"}, {"110", "004"}, {"113", "004"}, {"300", "120"},
                     {"301", "017"}, {"400", "121"}, {"401", "000"}, {"402", "122"}};
    for (const auto &e : esperados)
        EXPECT_EQ(rubrica(e.codch), e.rubrica) << e.codch;
    EXPECT_EQ(numeraRubricas(dm->DB_Main, dm->Tran_Main), 0) << "a kept 000 is selected again but not rewritten";
    EXPECT_EQ(rubrica("401"), "000");

    // No code above 099 in use: the employer's list starts at 100; after 153 comes 154.
    exec(QStringLiteral("delete from P_PTRD"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV, RUBRICA) values ('001', 'SALARIO', 'R', 'SM', '001')"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV) values ('500', 'VALE', 'D', 'VT')"));
    numeraRubricas(dm->DB_Main, dm->Tran_Main);
    EXPECT_EQ(rubrica("500"), "100");
    exec(QStringLiteral("update P_PTRD set RUBRICA = '153' where CODCH = '500'"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV) values ('501', 'CESTA', 'D', 'VT')"));
    numeraRubricas(dm->DB_Main, dm->Tran_Main);
    EXPECT_EQ(rubrica("501"), "154");
}

// Two desks coding at once never hand out one number twice: while one holds
// its uncoded items the other waits, then reads the code the first committed.
TEST_F(TerminationFormTest, TwoDesksNumberRubricsOnce)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    exec(QStringLiteral("delete from P_PTRD"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV, RUBRICA) values ('500', 'VALE', 'D', 'VT', '153')"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV) values ('501', 'CESTA', 'D', 'VT')"));
    FirebirdServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    const QString path = server.dataDir() + QStringLiteral("/kordex.gdb");
    dm.reset();
    ASSERT_TRUE(QFile::copy(db.path(), path));
    auto a = deskModule(server, path);
    auto b = deskModule(server, path);
    // Desk A is halfway: it locked the uncoded item and gave it 154.
    Query trava(a->DB_Main, a->Tran_Main);
    trava.setSql(QStringLiteral("select CODCH from P_PTRD where RUBRICA <= '000' or RUBRICA is null with lock"));
    trava.open();
    trava.close();
    Query grava(a->DB_Main, a->Tran_Main);
    grava.setSql(QStringLiteral("update P_PTRD set RUBRICA = '154' where CODCH = '501'"));
    grava.exec();
    // Meanwhile another item appears, committed by a third desk.
    {
        auto c = deskModule(server, path);
        Query novo(c->DB_Main, c->Tran_Main);
        novo.setSql(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV) values ('502', 'LANCHE', 'D', 'VT')"));
        novo.exec();
        c->Tran_Main->commit();
    }
    try {
        numeraRubricas(b->DB_Main, b->Tran_Main);
        ADD_FAILURE() << "desk B coded while desk A held the items";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    a->Tran_Main->commit();
    EXPECT_EQ(numeraRubricas(b->DB_Main, b->Tran_Main), 1);
    Query q(b->DB_Main, b->Tran_Main);
    q.setSql(QStringLiteral("select CODCH, RUBRICA from P_PTRD order by CODCH"));
    QStringList codigos;
    for (q.open(); !q.eof(); q.next())
        codigos << q.asString(QStringLiteral("CODCH")).trimmed() + QLatin1Char('=') + q.asString(QStringLiteral("RUBRICA")).trimmed();
    EXPECT_EQ(codigos, (QStringList{"500=153", "501=154", "502=155"}));
}

TEST_F(TerminationFormTest, StatementFromTheStoredLinesAndItsEmailCopy)
{
    QStringList anexos;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"),
                                     [&anexos](QWidget *, int, const QVariantMap &valores) {
                                         anexos = valores.value(QStringLiteral("anexos")).toStringList();
                                     });
    const QString escolhido = QDir(program.path()).filePath(QStringLiteral("rescisao"));
    dialogs.mostra<TPR_Rescisao>(
        0,
        [](TPR_Rescisao *f) {
            f->cbEnvia->setChecked(true);
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_FALSE(f->cbEnvia->isChecked());
            // A second print starts again from free numbered lines.
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            const ModeloTrct &m = f->modelo();
            EXPECT_DOUBLE_EQ(m.campo("50"), 500);
            EXPECT_DOUBLE_EQ(m.campo("69"), 3000);
            ASSERT_EQ(m.proventos.size(), 1);
            EXPECT_EQ(m.proventos[0].texto, "72   Aviso Indenizado Lei 12.506 de 11/10/2011 (12 Dias)");
            EXPECT_DOUBLE_EQ(m.proventos[0].valor, 1200);
            EXPECT_DOUBLE_EQ(m.campo("63"), 625);
            EXPECT_DOUBLE_EQ(m.campo("65"), 208.33);
            EXPECT_DOUBLE_EQ(m.campo("112.1"), 80);
            EXPECT_DOUBLE_EQ(m.campo("100"), 100);
            EXPECT_DOUBLE_EQ(m.campo("101"), 200);
            EXPECT_DOUBLE_EQ(m.bruto, 5533.33);
            EXPECT_DOUBLE_EQ(m.deducoes, 380);
            EXPECT_DOUBLE_EQ(m.liquido, 5153.33);
            EXPECT_EQ(f->cabecalhoImpresso().f23, "2.800,00");
            EXPECT_EQ(f->cabecalhoImpresso().f27, "01 (SJ2)");
            EXPECT_EQ(f->primeiroDiaMes(), QDate(2024, 3, 1));
        },
        [&escolhido](kx::ui::ScriptedDialogService &s) { s.preview(false).file(escolhido).preview(false); });
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos[0], escolhido + ".PDF");
    EXPECT_GT(QFileInfo(anexos[0]).size(), 1000);
    // The union question is not asked after the labour reform.
    for (const auto &d : dialogs.shown())
        EXPECT_NE(d.kind, kx::ui::ScriptedDialogService::Kind::Question);
}

TEST_F(TerminationFormTest, UnionQuestionOnlyBeforeTheLabourReform)
{
    exec(QStringLiteral("update P_FOLHA set ADMISSAO = '2015-01-05', DEMISSAO = '2017-11-10', AVISO = ' ' "
                        "where COD_EMP = :p0 and MAT = :p1"),
         {Company, Employee});
    // Yes: fix the register first; nothing prints.
    dialogs.mostra<TPR_Rescisao>(
        0, [](TPR_Rescisao *f) { QTest::mouseClick(f->BitBtn2, Qt::LeftButton); }, {Button::Yes});
    ASSERT_GE(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].text, PerguntaSindicato);
    EXPECT_EQ(dialogs.shown()[1].messageKind, kx::ui::MessageKind::Error);
    EXPECT_EQ(dialogs.shown().size(), 2) << "no preview";

    // No: the statement prints without the union's fields.
    dialogs.mostra<TPR_Rescisao>(
        0,
        [](TPR_Rescisao *f) {
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_TRUE(f->cabecalhoImpresso().f31.isEmpty());
            EXPECT_TRUE(f->cabecalhoImpresso().f32Cnpj.isEmpty());
            EXPECT_EQ(f->cabecalhoImpresso().f26, "10/11/2017");
        },
        [](kx::ui::ScriptedDialogService &s) { s.answer(Button::No).preview(false); });
    EXPECT_EQ(dialogs.shown().last().kind, kx::ui::ScriptedDialogService::Kind::Preview);

    exec(QStringLiteral("update P_FOLHA set DEMISSAO = '2017-11-11' where COD_EMP = :p0 and MAT = :p1"),
         {Company, Employee});
    const int antes = dialogs.shown().size();
    dialogs.mostra<TPR_Rescisao>(
        0, [](TPR_Rescisao *f) { QTest::mouseClick(f->BitBtn2, Qt::LeftButton); },
        [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
    ASSERT_EQ(dialogs.shown().size(), antes + 2);
    EXPECT_EQ(dialogs.shown().last().kind, kx::ui::ScriptedDialogService::Kind::Preview);
}

TEST_F(TerminationFormTest, HomologationTermUnionChecksAndNet)
{
    // Under a year of service and not unionised: printed without a question.
    exec(QStringLiteral("update P_FOLHA set ADMISSAO = '2023-06-01' where COD_EMP = :p0 and MAT = :p1"),
         {Company, Employee});
    dialogs.mostra<TPR_Rescisao>(
        0, [](TPR_Rescisao *f) { QTest::mouseClick(f->BitBtn4, Qt::LeftButton); },
        [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].kind, kx::ui::ScriptedDialogService::Kind::Preview);
    exec(QStringLiteral("update P_FOLHA set ADMISSAO = '2020-02-01' where COD_EMP = :p0 and MAT = :p1"),
         {Company, Employee});

    exec(QStringLiteral("insert into O_SIND (CDSIND, CODENT, CNPJENT, NOMENT) values ('01', '123', "
                        "'11.111.111/0001-11', null)"));
    exec(QStringLiteral("update P_FOLHA set SINDICALIZADO = 'S', CDSIND = '01' where COD_EMP = :p0 and MAT = :p1"),
         {Company, Employee});
    dialogs.mostra<TPR_Rescisao>(
        0, [](TPR_Rescisao *f) { QTest::mouseClick(f->BitBtn4, Qt::LeftButton); }, {Button::No});
    ASSERT_EQ(dialogs.shown().size(), 4);
    EXPECT_TRUE(dialogs.shown()[3].text.contains(QStringLiteral("O Nome da Entidade Sindical é obrigatório na Homologação")));

    exec(QStringLiteral("update O_SIND set NOMENT = 'SINDICATO DOS PADEIROS'"));
    // A negative net: 100,00 of salary, 250,00 of advance.
    exec(QStringLiteral("delete from P_PROVENTOS"));
    linha("001", 100, "2 D");
    linha("601", 250);
    const int antes = dialogs.shown().size();
    for (const bool zero : {true, false}) {
        dialogs.mostra<TPR_Rescisao>(
            0,
            [zero](TPR_Rescisao *f) {
                f->CheckBox2->setChecked(zero);
                QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
                ASSERT_EQ(f->memoHomologacao().size(), 3);
                EXPECT_TRUE(f->memoHomologacao()[2].startsWith(zero ? "no corpo do TRCT, no valor líquido de R$ 0,00,"
                                                                    : "no corpo do TRCT, no valor líquido de R$ -150,00,"));
                EXPECT_EQ(f->cabecalhoImpresso().f31, "123");
                EXPECT_EQ(f->cabecalhoImpresso().f32Nome, "SINDICATO DOS PADEIROS");
            },
            [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
    }
    EXPECT_EQ(dialogs.shown().size(), antes + 4) << "form and preview, twice; no question";
}

TEST_F(TerminationFormTest, QuittanceMemoWithAndWithoutTheNet)
{
    for (const bool comLiquido : {true, false}) {
        dialogs.mostra<TPR_Rescisao>(
            0,
            [comLiquido](TPR_Rescisao *f) {
                f->CheckBox3->setChecked(comLiquido);
                QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
                if (comLiquido) {
                    EXPECT_TRUE(f->memoQuitacao().startsWith("No dia 18/03/2024 foi realizado"));
                    EXPECT_TRUE(f->memoQuitacao().contains("R$ 5.153,33(" + f->edtExtenso->text().trimmed() + "),o qual"));
                } else {
                    EXPECT_TRUE(f->memoQuitacao().startsWith("No dia ____/____/________"));
                    EXPECT_FALSE(f->memoQuitacao().contains("5.153,33"));
                }
                EXPECT_EQ(f->cabecalhoImpresso().f27, "01 (SJ2)");
                EXPECT_TRUE(f->cabecalhoImpresso().f31.isEmpty());
            },
            [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
    }
}

TEST_F(TerminationFormTest, SummaryAndPortal)
{
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV) values ('710', 'SINDICATO ANUAL', 'D', 'SA')"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV) values ('711', 'SINDICATO ADMISSIONAL', 'D', 'SC')"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV, UN) values ('720', 'FALTAS', 'D', 'FA', 'D')"));
    linha("711", 35.5, {}, QDate(2020, 2, 29), QStringLiteral("M"));
    linha("710", 41.25, {}, QDate(2021, 3, 31), QStringLiteral("M"));
    linha("710", 99, {}, QDate(2021, 3, 31), QStringLiteral("M"), QStringLiteral("00099")); // another employee
    linha("720", 80, "1", QDate(2023, 5, 31), QStringLiteral("M"));
    QStringList impresso;
    kx::print::setTextPreviewHandler([&impresso](const kx::print::TextPrintJob &job) {
        for (int l = 1; l <= job.linesPerPage(); ++l)
            impresso << job.lineText(1, l);
        EXPECT_EQ(job.columns(), 96);
        EXPECT_EQ(job.linesPerPage(), 88);
        EXPECT_EQ(job.charsPerInch(), 12);
        EXPECT_EQ(job.linesPerInch(), 8);
    });
    QStringList abertos;
    kx::sys::setDocumentOpener([&abertos](const QUrl &u) {
        abertos << u.toString();
        return true;
    });
    dialogs.mostra<TPR_Rescisao>(0, [](TPR_Rescisao *f) {
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(f->BitBtn7, Qt::LeftButton);
    });
    const QString texto = impresso.join('\n');
    EXPECT_TRUE(texto.contains("    | 00012 - JOSE DA SILVA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("    | 29/02/2020 | SINDICATO ADMISSIONAL"));
    EXPECT_TRUE(texto.contains("    | 31/03/2021 | SINDICATO ANUAL"));
    EXPECT_FALSE(texto.contains("99,00")) << "another employee's union fee";
    EXPECT_TRUE(texto.contains("    | PERIODO: 01/02/2020 a 31/01/2021               GOZO:"));
    EXPECT_TRUE(texto.contains("05/2023  720  FALTAS"));
    EXPECT_TRUE(texto.contains("Data da Demissao: 06/03/2024"));
    EXPECT_EQ(abertos, QStringList{"https://homolognet.mte.gov.br/homolognet/pages/principal/home.seam"});
    // The address is the office's setting.
    QFile ini(QDir(program.path()).filePath("kordex.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Enderecos]\nHomolognet=https://homolognet.exemplo.gov.br/\n");
    ini.close();
    abertos.clear();
    dialogs.mostra<TPR_Rescisao>(0, [](TPR_Rescisao *f) { QTest::mouseClick(f->BitBtn7, Qt::LeftButton); });
    EXPECT_EQ(abertos, QStringList{"https://homolognet.exemplo.gov.br/"});
}
