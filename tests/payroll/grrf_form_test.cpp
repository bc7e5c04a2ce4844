#include "payroll/PQ_GRFC.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using kx::payroll::TPR_GRFC;
using kx::ui::Button;

namespace {

// Types a value in a box and leaves it with Tab, as the user does.
void digita(QLineEdit *e, const QString &texto)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Tab);
}

} // namespace

// Company 7 (CNPJ, FPAS 515, real profit) and its employee dismissed on
// 15/04/2019 with an indemnified notice, cause "01" (movement "I1"); the
// indices of April 2019 (FGTS 8 % + 0,5 %). Today is 22/04/2019.
class GrrfFormTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'R', CONTATO = 'JOAO', ENDERECO = 'RUA DAS FLORES', "
                            "NUMERO = '10', BAIRRO = 'CENTRO', CEP = '29060-110', CIDADE = 'VITORIA', ESTADO = 'ES', "
                            "TELEFONES = '(27) 3325-4455', ATIVI = '1091-1/02' where COD_EMP = :p0"),
             {Company});
        exec(QStringLiteral("update O_VARIAVEL set CEI_CNPJ_VAL = '04.252.011/0001-10', CONTADOR = 'MARIA CONTADORA', "
                            "CONTATO = 'MARIA', ENDERECO = 'AV CENTRAL', NUMERO = '1', BAIRRO = 'CENTRO', "
                            "CEP = '29010-002', CIDADE = 'VITORIA', ESTADO = 'ES', TELEFONES = '(27)3222-1111'"));
        exec(QStringLiteral("insert into O_IM (ANO, MES, ALFGTS, ADFGTS, MUFGTS) values (2019, 4, 8, 0.5, 40)"));
        exec(QStringLiteral("insert into T_CAF (COD_CAF, CD_FGTS, CODSAQUE, DESCRICAO) values ('01', 'I1', '01', 'SEM JUSTA CAUSA')"));
        exec(QStringLiteral("insert into T_CAF (COD_CAF, CD_FGTS, CODSAQUE, DESCRICAO) values ('02', 'J ', '  ', 'PEDIDO')"));
        exec(QStringLiteral("insert into T_CAT (COD_CAT, COD_CAT_ANT, DESCRICAO) values (101, 1, 'EMPREGADO')"));
        const struct
        {
            const char *codch, *gprov, *fgts;
        } itens[] = {{"001", "SM", "S"}, {"002", "AI", "S"}, {"003", "FA", "N"}, {"004", "MF", "N"}, {"005", "PA", "N"}};
        for (const auto &i : itens)
            exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, GPROV, FGTS) values (:p0, 'ITEM', :p1, :p2)"),
                 {i.codch, i.gprov, i.fgts});
        employee(Employee, QStringLiteral("JOSE DA SILVA"), QDate(2015, 3, 10), QDate(2019, 4, 15));
        exec(QStringLiteral("update P_FOLHA set PIS = '120.12345.67-8', NCTPS = '12345', SCTPS = '00012', SEXO = 'M', "
                            "CBO = '7841-05', CPF = '123.456.789-09', AVISO = 'I', DAT_NAS = '1980-07-01', CAT = 101, "
                            "EXP1 = 45, EXP2 = 45, CAUSA = '01' where MAT = :p0"),
             {Employee});
        int id = 0;
        auto linha = [&](const char *codch, double v) {
            exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) "
                                "values (:p0, :p1, :p2, :p3, :p4, '2019-04-15', 'R')"),
                 {++id, Company, Employee, codch, v});
        };
        linha("001", 1500);
        linha("002", 2500);
        linha("003", 265.44);
        linha("004", 5000);
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) "
                            "values (1, :p0, :p1, '005', 30, '2019-04-01')"),
             {Company, Employee});
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
        kx::data::reabre(dm->OS_Im, {QStringLiteral("select * from O_IM where ANO = 2019 and MES = 4"), {}});
        QFile editor(editorTxt());
        ASSERT_TRUE(editor.open(QIODevice::WriteOnly));
        editor.write("ANTES");
    }

    void TearDown() override
    {
        kx::sys::setProgramRunner({});
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    QString editorTxt() const { return QDir(program.path()).filePath(QStringLiteral("Editor.txt")); }

    static QByteArray conteudo(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    kx::clock::FixedClock relogio{QDateTime(QDate(2019, 4, 22), QTime(10, 0))};
    kx::test::ScriptedDialogs dialogs;
};

TEST_F(GrrfFormTest, LoadsRecomputesCalculatesAndWritesTheFile)
{
    const QString destino = QDir(program.path()).filePath(QStringLiteral("GRRF.RE"));
    dialogs.mostra<TPR_GRFC>(
        0,
        [](TPR_GRFC *f) {
            EXPECT_EQ(f->lblEmpregado->text(), "JOSE DA SILVA");
            EXPECT_EQ(f->Edit1->text(), "04/2019");
            // The notice's line in the notice base; the absence off the month.
            EXPECT_EQ(f->edtRmes->text(), "1234,56");
            EXPECT_EQ(f->edtSmes->text(), "104,94"); // 1234,56 x 8,5 % = 104,9376
            EXPECT_EQ(f->edtRIden->text(), "2500,00");
            EXPECT_EQ(f->edtSIden->text(), "212,50");
            EXPECT_EQ(f->edtMulta->text(), "5000,00");
            EXPECT_EQ(f->edtSaldo->text(), "10000,00") << "40 % and the 10 % of a dismissal before 2020";
            EXPECT_EQ(f->edtAmes->text(), "104,94");
            EXPECT_EQ(f->edtTRem->text(), "13734,56");
            EXPECT_EQ(f->edtTSatu->text(), "5317,44");
            EXPECT_EQ(f->edtTAtual->text(), "5317,44");
            EXPECT_FALSE(f->edtFator->isHidden());
            EXPECT_EQ(f->edtDataGRRF->text(), "22/04/2019");

            digita(f->edtRant, QStringLiteral("2000"));
            EXPECT_EQ(f->edtSant->text(), "160,00") << "the month's rate alone";
            EXPECT_EQ(f->edtTSatu->text(), "5477,44");
            // Zero after a value keeps the deposit.
            digita(f->edtRant, QStringLiteral("0"));
            EXPECT_EQ(f->edtSant->text(), "160,00");
            digita(f->edtRant, QStringLiteral("2000"));
            // Tabbing through the balance leaves the fine as it was.
            digita(f->edtSaldo, QStringLiteral("10000,00"));
            EXPECT_EQ(f->edtMulta->text(), "5000,00");
            digita(f->edtSaldo, QStringLiteral("3000"));
            EXPECT_EQ(f->edtMulta->text(), "1500,00");

            digita(f->edtCoj, QStringLiteral("0,1"));
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_EQ(f->edtAant->text(), "176,00");
            EXPECT_EQ(f->edtAmes->text(), "115,43"); // 115,434
            EXPECT_EQ(f->edtAIden->text(), "233,75");
            EXPECT_EQ(f->edtAmulta->text(), "1500,00");
            EXPECT_EQ(f->edtTAtual->text(), "2025,18");

            f->RadioGroup9->setItemIndex(4);
            QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        },
        [&](kx::ui::ScriptedDialogService &s) { s.file(destino); });
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].text, "Text Files (*.RE)|*.RE");
    EXPECT_EQ(QDir::cleanPath(dialogs.shown()[1].value), QDir::cleanPath(destino)) << "proposed in the program folder";
    const QByteArray arquivo = conteudo(destino);
    EXPECT_EQ(arquivo, conteudo(editorTxt()));
    const QList<QByteArray> registros = arquivo.split('\n');
    ASSERT_EQ(registros.size(), 4);
    EXPECT_EQ(registros[0].mid(53, 16), "7104252011000110");
    EXPECT_EQ(registros[0].mid(291, 8), "22042019");
    EXPECT_EQ(registros[2].mid(162, 2), "I1");
    EXPECT_EQ(registros[2].mid(175, 1), "2");
    EXPECT_EQ(registros[2].mid(208, 45), "000000000200000" "000000000123456" "000000000250000");
    EXPECT_EQ(registros[2].mid(253, 6), "P03000");
    EXPECT_EQ(registros[2].mid(305, 15), "000000000300000");
    EXPECT_EQ(registros[3].size(), 360);
}

TEST_F(GrrfFormTest, RefusalsLeaveEditorTxtAsItWas)
{
    bool parametros = false;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TOF_Parametros"),
                                     [&](QWidget *, int) { parametros = true; });
    // A resignation; an over-long work card; the office without its registration.
    exec(QStringLiteral("update P_FOLHA set CAUSA = '02' where MAT = :p0"), {Employee});
    dialogs.mostra<TPR_GRFC>(0, [&](TPR_GRFC *f) {
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        exec(QStringLiteral("update P_FOLHA set CAUSA = '01', NCTPS = '12345678' where MAT = :p0"), {Employee});
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        exec(QStringLiteral("update P_FOLHA set NCTPS = '1234567' where MAT = :p0"), {Employee});
        exec(QStringLiteral("update O_VARIAVEL set CEI_CNPJ_VAL = null"));
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
    }, {Button::Ok, Button::Ok, Button::Ok});
    ASSERT_EQ(dialogs.shown().size(), 4);
    EXPECT_EQ(dialogs.shown()[1].text,
              QString::fromUtf8("ATENÇÃO !!\r\n\r\nNão é possível gerar GRRF para Pedido de Demissão ou Dispensa por "
                                "Justa-Causa !"));
    EXPECT_TRUE(dialogs.shown()[2].text.contains(QString::fromUtf8("número da CTPS"))) << dialogs.shown()[2].text.toStdString();
    EXPECT_EQ(dialogs.shown()[3].text,
              QString::fromUtf8("IMPORTANTE !!\r\nTipo de inscrição para validação não está preenchido!!"));
    EXPECT_TRUE(parametros);
    EXPECT_EQ(conteudo(editorTxt()), "ANTES");
}

TEST_F(GrrfFormTest, FgtsDigitalWarningAndTheCompanyAsSender)
{
    // Dismissed in March 2024: the warning, the file only on confirmation.
    exec(QStringLiteral("update P_FOLHA set DEMISSAO = '2024-03-02', AVISO = 'T', DTAVISO = '2024-02-01' where MAT = :p0"),
         {Employee});
    exec(QStringLiteral("update P_PROVENTOS set DATAP = '2024-03-02'"));
    exec(QStringLiteral("update O_EMPRESA set CONTATO = null where COD_EMP = :p0"), {Company});
    const QString destino = QDir(program.path()).filePath(QStringLiteral("GRRF.RE"));
    dialogs.mostra<TPR_GRFC>(
        0,
        [](TPR_GRFC *f) {
            EXPECT_EQ(f->edtSaldo->text(), "12500,00") << "40 % alone from 2020";
            QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
            f->RadioGroup2->setItemIndex(1);
            QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        },
        [&](kx::ui::ScriptedDialogService &s) {
            s.answer(Button::No).answer(Button::Ok).answer(Button::Yes).file(destino);
        });
    ASSERT_EQ(dialogs.shown().size(), 5);
    EXPECT_TRUE(dialogs.shown()[1].text.contains("FGTS Digital"));
    EXPECT_EQ(dialogs.shown()[2].text,
              QString::fromUtf8("IMPORTANTE !!\r\nContato do \"Estabelecimento\" não está preenchido!!"));
    const QList<QByteArray> registros = conteudo(destino).split('\n');
    ASSERT_EQ(registros.size(), 4);
    EXPECT_EQ(registros[0].mid(54, 15), "111222333000181") << "the company sends it";
    EXPECT_EQ(registros[0].mid(99, 20), QByteArray(20, ' '));
    EXPECT_EQ(registros[2].mid(175, 9), "101022024");
}

TEST_F(GrrfFormTest, ConnectivityClientFromTheConfiguredFolderOnly)
{
    QStringList rodados;
    kx::sys::setProgramRunner([&](const QString &p, const QStringList &, const QString &pasta) {
        rodados << p << pasta;
        return kx::sys::RunResult{true, 0};
    });
    dialogs.mostra<TPR_GRFC>(0, [](TPR_GRFC *f) { QTest::mouseClick(f->BitBtn6, Qt::LeftButton); }, {Button::Ok});
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].text,
              QString::fromUtf8("Não Existe o Programa Conectividade Social instalado neste Computador,\r\nInstale e Retorne"));
    EXPECT_TRUE(rodados.isEmpty());

    QDir(program.path()).mkpath(QStringLiteral("cns"));
    const QString cliente = QDir(program.path()).filePath(QStringLiteral("cns/cnsini.exe"));
    QFile(cliente).open(QIODevice::WriteOnly);
    {
        QSettings ini(QDir(program.path()).filePath(QStringLiteral("kordex.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Programas/Pasta1"), QDir(program.path()).filePath(QStringLiteral("cns")));
    }
    kx::test::ScriptedDialogs outra;
    outra.mostra<TPR_GRFC>(0, [](TPR_GRFC *f) { QTest::mouseClick(f->BitBtn6, Qt::LeftButton); });
    ASSERT_EQ(rodados.size(), 2);
    EXPECT_EQ(QFileInfo(rodados[0]), QFileInfo(cliente));
    EXPECT_EQ(QFileInfo(rodados[1]), QFileInfo(QDir(program.path()).filePath(QStringLiteral("cns"))));
}

TEST_F(GrrfFormTest, SimplesAndFpas604DepositAtTheMonthRateWithoutTheFactor)
{
    for (const char *mudanca : {"COD_TRIB = 'Y', COD_SN = 'AX I'", "COD_TRIB = 'R', FPAS = '604'"}) {
        exec(QStringLiteral("update O_EMPRESA set %1 where COD_EMP = :p0").arg(QLatin1String(mudanca)), {Company});
        kx::test::ScriptedDialogs d;
        d.mostra<TPR_GRFC>(0, [&](TPR_GRFC *f) {
            EXPECT_TRUE(f->edtFator->isHidden()) << mudanca;
            EXPECT_EQ(f->edtFator->text(), "1,000000000") << mudanca;
            EXPECT_EQ(f->edtSmes->text(), "98,76") << mudanca; // 1234,56 x 8 %
            EXPECT_EQ(f->edtSaldo->text(), "12500,00") << mudanca << ": 40 %, no contribution";
            // Leaving the balance gives the fine back: one rate both ways.
            digita(f->edtSaldo, f->edtSaldo->text());
            EXPECT_EQ(f->edtMulta->text(), "5000,00") << mudanca;
        });
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'R', FPAS = '515', COD_SN = null where COD_EMP = :p0"),
             {Company});
    }
}

TEST_F(GrrfFormTest, RegisterRowsTheFileReads)
{
    namespace grrf = kx::taxes::grrf;
    const QDate abril(2019, 4, 1);
    grrf::Cadastro c = grrf::leCadastro(dm->DB_Main, dm->Tran_Main, Company, Employee, abril);
    ASSERT_TRUE(c.causa);
    EXPECT_EQ(c.causa->cdFgts, "I1");
    EXPECT_EQ(c.categoria.value_or(QString()), "1");
    EXPECT_EQ(c.pensao.value_or(-1), 30);
    EXPECT_TRUE(c.inscricaoTomador.isEmpty());
    EXPECT_EQ(c.escritorio.nome, "MARIA CONTADORA");
    EXPECT_EQ(c.empregado.exp1, 45);
    // Another month's inputs are not this month's.
    EXPECT_FALSE(grrf::leCadastro(dm->DB_Main, dm->Tran_Main, Company, Employee, QDate(2019, 5, 1)).pensao);

    // The month's first input names a service taker; cause and category without rows.
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ) values (:p0, 'T1', 'OBRA', '22.333.444/0001-90')"),
         {Company});
    exec(QStringLiteral("update P_MOVIMENTACAO set COD_TOMADOR = 'T1'"));
    exec(QStringLiteral("update P_FOLHA set CAUSA = '99', CAT = 999 where MAT = :p0"), {Employee});
    c = grrf::leCadastro(dm->DB_Main, dm->Tran_Main, Company, Employee, abril);
    EXPECT_EQ(c.inscricaoTomador, "22.333.444/0001-90");
    EXPECT_FALSE(c.causa);
    EXPECT_FALSE(c.categoria);
    const grrf::Arquivo a = grrf::monta(grrf::dados(c, {}));
    EXPECT_FALSE(a.ok());
    EXPECT_TRUE(a.erro.contains(QStringLiteral("causa")));
}
