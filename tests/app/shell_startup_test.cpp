#include "app/Notices.h"
#include "app/Rights.h"
#include "app/StartupFiles.h"
#include "common/PasswordHash.h"
#include "tests/app/shell_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

const QStringList GatedControls{QStringLiteral("btnPessoal"),   QStringLiteral("btnFiscal"),
                                QStringLiteral("btnContabil"),  QStringLiteral("btnFinanceiro"),
                                QStringLiteral("btnServicos"),  QStringLiteral("btnCondominio"),
                                QStringLiteral("btnEmpresas"),  QStringLiteral("SpeedButton32"),
                                QStringLiteral("SpeedButton48"), QStringLiteral("btnRelatorios"),
                                QStringLiteral("btnTabelas")};

TEST_F(ShellTest, FreshProgramFolderCreatesTheFilesTheAdministratorAndTheRoutines)
{
    // The database file lies in the program folder, as the installer leaves it.
    ASSERT_TRUE(QFile::copy(db.path(), file(QStringLiteral("kordex.gdb"))));
    printers = {QStringLiteral("PDF"), QStringLiteral("\\\\SERVIDOR\\EPSON")};

    start();

    EXPECT_EQ(readFile(file(QStringLiteral("kordex_ser.txt"))),
              "D " + QFile::encodeName(folder()) + "kordex.gdb");
    EXPECT_EQ(readFile(file(QStringLiteral("kordex_imp.txt"))), QByteArray("LPT1"));
    EXPECT_EQ(win->caminhoBanco, folder() + QStringLiteral("kordex.gdb"));

    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_USUARIO")).toInt(), 1);
    const QString stored = scalar(QStringLiteral("select SENHA from O_USUARIO where LOGON = 'ADMIN'")).toString();
    EXPECT_NE(stored, QStringLiteral("QUBEX"));
    EXPECT_TRUE(kx::confereSenha(QStringLiteral("QUBEX"), stored));
    EXPECT_EQ(win->senhaAdmin, stored);
    EXPECT_EQ(win->codUsuarioLogado, scalar(QStringLiteral("select COD_USUARIO from O_USUARIO")).toInt());

    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_ROTINAS")).toInt(), 25);
    const QStringList &list = kx::app::listaRotinas();
    for (int i = 0; i < list.size(); ++i)
        EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from O_ROTINAS where COD_ROTINA = :p0"), {QString::number(i + 1)})
                      .toString(),
                  list[i]);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_PERMISSOES where COD_USUARIO = 1")).toInt(), 25);

    for (const auto &s : dialogs->shown())
        EXPECT_NE(s.kind, kx::ui::ScriptedDialogService::Kind::Form) << s.text.toStdString();
    for (const QString &name : GatedControls)
        EXPECT_TRUE(win->habilitado(name)) << name.toStdString();
    EXPECT_TRUE(win->habilitado(QStringLiteral("SpeedButton33")));
    EXPECT_TRUE(win->btnAtualizar->isEnabled()); // this machine holds kordex.gdb
    EXPECT_EQ(win->Label7->text(), QStringLiteral("Versão: ") + kx::app::versaoFormatada(kx::app::versaoInstalada));
    EXPECT_EQ(win->stsPainel2->text(), QStringLiteral("Usuário Interno: ADMINISTRADOR"));
    EXPECT_EQ(win->contadorAvisos, 599);
    EXPECT_EQ(win->backupNaSaida, QStringLiteral("N"));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("lembrete.txt"))));
}

// Rows that differ from the routine list are brought to it: a wrong
// description, a code written another way, a routine no longer in the list.
TEST_F(ShellTest, TheRoutineListIsBroughtBackToTheFixedList)
{
    seed(QStringLiteral("insert into O_ROTINAS values ('1', 'ERRADA')"));
    seed(QStringLiteral("insert into O_ROTINAS values ('01', 'Pessoal - Consulta')"));
    seed(QStringLiteral("insert into O_ROTINAS values ('26', 'Antiga')"));
    seed(QStringLiteral("insert into O_ROTINAS values ('5', 'Contabil - Consulta')"));
    pointAtDatabase();
    start();
    const QStringList &list = kx::app::listaRotinas();
    QStringList expected;
    for (int i = 0; i < list.size(); ++i)
        expected << QString::number(i + 1) + QLatin1Char('=') + list[i];
    expected.sort();
    QStringList stored;
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select COD_ROTINA, DESCRICAO from O_ROTINAS"));
    for (q.open(); !q.eof(); q.next())
        stored << q.asString(QStringLiteral("COD_ROTINA")) + QLatin1Char('=') + q.asString(QStringLiteral("DESCRICAO"));
    stored.sort();
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(dm->OS_Rotina->recordCount(), 25);
}

TEST_F(ShellTest, TheFirstAdministratorsPasswordIsASetting)
{
    writeFile(file(QStringLiteral("kordex.ini")), "[Usuarios]\r\nSenhaInicial=Outra#1\r\n");
    pointAtDatabase();
    start();
    const QString stored = scalar(QStringLiteral("select SENHA from O_USUARIO where LOGON = 'ADMIN'")).toString();
    EXPECT_TRUE(kx::confereSenha(QStringLiteral("Outra#1"), stored));
    EXPECT_FALSE(kx::confereSenha(QStringLiteral("QUBEX"), stored));
}

TEST_F(ShellTest, TheLocationFileIsRewrittenOnlyOnTheDatabaseMachineInDynamicMode)
{
    struct Case
    {
        const char *label;
        QByteArray mode;
        bool sameVolume;
        bool rewritten;
    } cases[] = {
        {"fixed on the database machine", "F", true, false},
        {"dynamic on another machine", "D", false, false},
        {"dynamic on the database machine", "D", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray line = c.mode + " " + QFile::encodeName(db.path());
        writeFile(file(QStringLiteral("kordex_ser.txt")), line);
        serialFolder = c.sameVolume ? serialC : QStringLiteral("0000000F");
        if (c.rewritten)
            dialogs->answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
        // The rewritten name goes to a server on this host, which the test does not run.
        hostAddress = QStringLiteral("127.0.0.1");
        start();
        const QByteArray expected =
            c.rewritten ? "D 127.0.0.1:" + QFile::encodeName(folder()) + "kordex.gdb" : line;
        EXPECT_EQ(readFile(file(QStringLiteral("kordex_ser.txt"))), expected);
        if (c.rewritten) {
            ASSERT_FALSE(dialogs->shown().isEmpty());
            EXPECT_EQ(dialogs->shown().first().text,
                      QStringLiteral("Não foi possivel conectar o banco de dados 127.0.0.1:") + folder()
                          + QStringLiteral("kordex.gdb"));
        } else {
            EXPECT_TRUE(dm->DB_Main->isOpen());
        }
        win.reset();
        dm.reset();
    }
}

TEST(ShellFiles, LocationNamesAndPrinterPorts)
{
    EXPECT_EQ(kx::app::caminhoNaMaquinaDoBanco(QStringLiteral("10.0.0.5"), QStringLiteral("/opt/kordex/")),
              QStringLiteral("10.0.0.5:/opt/kordex/kordex.gdb"));
    EXPECT_EQ(kx::app::caminhoNaMaquinaDoBanco(QString(), QStringLiteral("/opt/kordex/")),
              QStringLiteral("localhost:/opt/kordex/kordex.gdb"));

    const kx::app::Localizacao loc =
        kx::app::interpretaLocalizacao(QStringLiteral("F ") + QString(95, QLatin1Char('x')));
    EXPECT_EQ(loc.modo, QStringLiteral("F"));
    EXPECT_EQ(loc.caminho.size(), 90);

    const QString marcador = QStringLiteral("000.000.000.0");
    const QString endereco = QStringLiteral("bd.exemplo");
    bool hosted = false;
    EXPECT_EQ(kx::app::resolveHospedado(QStringLiteral("000.000.000.0:/dados/k.gdb"), marcador, endereco, &hosted),
              QStringLiteral("bd.exemplo:/dados/k.gdb"));
    EXPECT_TRUE(hosted);
    EXPECT_EQ(kx::app::resolveHospedado(QStringLiteral("10.0.0.1:/dados/k.gdb"), marcador, endereco, &hosted),
              QStringLiteral("10.0.0.1:/dados/k.gdb"));
    EXPECT_FALSE(hosted);

    struct
    {
        bool databaseMachine;
        QStringList printers;
        const char *port;
    } cases[] = {
        {true, {QStringLiteral("\\\\X\\Y")}, "LPT1"},
        {false, {QStringLiteral("PDF"), QStringLiteral("Epson LPT1:")}, "LPT1"},
        {false, {QStringLiteral("Rede em \\\\SERV\\EPSON"), QStringLiteral("LPT2")}, "\\\\SERV\\EPSON"},
        {false, {QStringLiteral("PDF")}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::app::portaImpressora(c.databaseMachine, c.printers), QString::fromLatin1(c.port));
}

TEST_F(ShellTest, RightsEnableTheModuleButtons)
{
    struct Case
    {
        const char *label;
        const char *fullName;
        QStringList routines;
        QStringList enabled;
    } cases[] = {
        {"consult rights", "MARIA SOUZA",
         {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("11"),
          QStringLiteral("13"), QStringLiteral("17")},
         {QStringLiteral("btnPessoal"), QStringLiteral("btnFiscal"), QStringLiteral("btnContabil"),
          QStringLiteral("btnFinanceiro"), QStringLiteral("btnServicos"), QStringLiteral("btnCondominio"),
          QStringLiteral("btnEmpresas"), QStringLiteral("SpeedButton32")}},
        {"alteration rights and menus", "MARIA SOUZA",
         {QStringLiteral("2"), QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("23"), QStringLiteral("24")},
         {QStringLiteral("btnPessoal"), QStringLiteral("btnEmpresas"), QStringLiteral("SpeedButton32"),
          QStringLiteral("SpeedButton48"), QStringLiteral("btnRelatorios"), QStringLiteral("btnTabelas")}},
        {"routines that gate nothing here", "MARIA SOUZA",
         {QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("21"), QStringLiteral("25")},
         {}},
        // Without a full name the user still gets only what he holds.
        {"no full name", "", {QStringLiteral("4")}, {QStringLiteral("btnFiscal")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        {
            TestDatabase fresh(TestDatabase::Template::Installed, true);
            Query q(fresh.database(), fresh.transaction());
            q.setSql(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON, SENHA) "
                                    "values (5, :nome, 'MARIA', 'x')"));
            q.setParam(QStringLiteral("nome"), QString::fromUtf8(c.fullName));
            q.exec();
            for (const QString &r : c.routines) {
                q.setSql(QStringLiteral("insert into O_PERMISSOES (COD_USUARIO, COD_ROTINA) values (5, :r)"));
                q.setParam(QStringLiteral("r"), r);
                q.exec();
            }
            fresh.transaction()->commit();
            fresh.close();
            writeFile(file(QStringLiteral("kordex_ser.txt")), "F " + QFile::encodeName(fresh.path()));
            start();
            for (const QString &name : GatedControls)
                EXPECT_EQ(win->habilitado(name), c.enabled.contains(name)) << name.toStdString();
            EXPECT_FALSE(win->habilitado(QStringLiteral("SpeedButton33")));
            EXPECT_EQ(win->stsPainel2->text().isEmpty(), QString::fromUtf8(c.fullName).isEmpty());
            win.reset();
            dm.reset();
        }
    }
}

TEST_F(ShellTest, UserOneGetsEveryRoutineBackAndTheUpdateButtonNeedsTheDatabaseFile)
{
    seed(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON) values (1, '', 'CHEFE')"));
    seed(QStringLiteral("insert into O_PERMISSOES values (1, '19')"));
    pointAtDatabase();
    start();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_PERMISSOES where COD_USUARIO = 1")).toInt(), 25);
    for (const QString &name : GatedControls)
        EXPECT_TRUE(win->habilitado(name)) << name.toStdString();
    // The program folder holds no kordex.gdb: no updates from this machine.
    EXPECT_FALSE(win->btnAtualizar->isEnabled());
}

TEST_F(ShellTest, PerCompanySettingsAreBroughtUpToDate)
{
    seedOffice();
    struct Company
    {
        int code;
        const char *trib;
        const char *cnpj;
        const char *sn;
        const char *ativi;
        const char *sat;
        const char *mpiso;
        const char *cnf1;
        const char *natuj;
        const char *resumo;
        // expected
        const char *sat2;
        const char *mpiso2;
        const char *cnf12;
        const char *sn2;
        const char *resumo2;
    } companies[] = {
        // The annex is mended after the contribution flag is judged: that waits for the next start.
        {1, "Y", "11.222.333/0001-81", "4", "4120-4/00", "", "", "", "", "S", "", "3", "01", "AX IV", "N"},
        {8, "Y", "11.222.333/0001-81", "AX IV", "4120-4/00", "", "", "", "", "", "S", "3", "02", "AX IV", ""},
        {2, "Y", "11.222.333/0002-62", "AX IV", "4520-0/01", "N", "7", "", "", "N", "N", "3", "01", "AX IV", "N"},
        {3, "M", "22.333.444/0001-00", "", "", "", "", "", "", "", "", "2", "04", "", ""},
        {4, "P", "123.456.789-09", "", "", "", "1", "", "", "", "", "1", "21", "", ""},
        {5, "P", "33.444.555/0001-00", "", "", "", "", "", "412-4", "", "", "2", "07", "", ""},
        {6, "R", "44.555.666/0001-00", "2", "", "", "4", "", "", "", "", "4", "99", "AX II", ""},
        {7, "N", "55.666.777/0001-00", "", "", "", "", "13", "", "", "", "2", "13", "", ""},
    };
    auto v = [](const char *s) { return *s ? QVariant(QString::fromUtf8(s)) : QVariant(); };
    for (const Company &c : companies)
        seed(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA, COD_TRIB, CPF_CNPJ, COD_SN, ATIVI, "
                            "SAT, MPISO, CNF1, NATUJ, RESUMO) values (:p0, 'EMPRESA', 'S', :p1, :p2, :p3, :p4, :p5, "
                            ":p6, :p7, :p8, :p9)"),
             {c.code, v(c.trib), v(c.cnpj), v(c.sn), v(c.ativi), v(c.sat), v(c.mpiso), v(c.cnf1), v(c.natuj),
              v(c.resumo)});
    pointAtDatabase();
    start();
    for (const Company &c : companies) {
        SCOPED_TRACE(c.code);
        auto col = [&](const char *name) {
            return scalar(QStringLiteral("select %1 from O_EMPRESA where COD_EMP = :p0").arg(QLatin1String(name)), {c.code})
                .toString()
                .trimmed();
        };
        EXPECT_EQ(col("SAT"), QString::fromUtf8(c.sat2));
        EXPECT_EQ(col("MPISO"), QString::fromUtf8(c.mpiso2));
        EXPECT_EQ(col("CNF1"), QString::fromUtf8(c.cnf12));
        EXPECT_EQ(col("COD_SN"), QString::fromUtf8(c.sn2));
        EXPECT_EQ(col("RESUMO"), QString::fromUtf8(c.resumo2));
    }
    // The first active company is the working company.
    EXPECT_EQ(win->DBText2->text(), QStringLiteral("1"));
    EXPECT_EQ(win->empresaSelecionada, QStringLiteral("1"));
}

TEST_F(ShellTest, StandardDescriptionsWithoutLotKindBecomePayrollOnes)
{
    seed(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, CODCH, COD_HIST, COD_LOTE) values (1, '101', '001', '  ')"));
    seed(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, CODCH, COD_HIST, COD_LOTE) values (1, '102', '001', 'PDT')"));
    pointAtDatabase();
    start();
    EXPECT_EQ(scalar(QStringLiteral("select COD_LOTE from C_HISTORICO_CODCH where CODCH = '101'")).toString(),
              QStringLiteral("PES"));
    EXPECT_EQ(scalar(QStringLiteral("select COD_LOTE from C_HISTORICO_CODCH where CODCH = '102'")).toString(),
              QStringLiteral("PDT"));
}

TEST_F(ShellTest, ParameterDefaultsAndLinksAndTheLeftoverUpdater)
{
    seedOffice();
    seed(QStringLiteral("update O_VARIAVEL set INSS_RES = 'S'"));
    writeFile(file(QStringLiteral("UKORDEX.EXE")), "MZ");
    writeFile(file(QStringLiteral("TABTXTK.TXT")),
              QByteArray("Receita Federal").leftJustified(60, ' ') + "https://www.gov.br/receitafederal  \r\n"
                  + QByteArray("eSocial").leftJustified(60, ' ') + "https://www.gov.br/esocial\r\n");
    pointAtDatabase();
    start();
    EXPECT_EQ(scalar(QStringLiteral("select HIST_NF from O_VARIAVEL")).toString(), QStringLiteral("NF"));
    EXPECT_EQ(scalar(QStringLiteral("select INSS_RES from O_VARIAVEL")).toString(), QStringLiteral("S"));
    EXPECT_EQ(scalar(QStringLiteral("select CAL_SALDO_SAL from O_VARIAVEL")).toString(), QStringLiteral("N"));
    EXPECT_EQ(scalar(QStringLiteral("select MEDIA_PROP from O_VARIAVEL")).toString(), QStringLiteral("N"));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("UKORDEX.EXE"))));
    ASSERT_EQ(win->ComboBox1->count(), 2);
    EXPECT_TRUE(win->ComboBox1->currentText().startsWith(QStringLiteral("eSocial")));
    EXPECT_EQ(win->ComboBox1->itemText(0).mid(60), QStringLiteral("https://www.gov.br/receitafederal"));
}

TEST_F(ShellTest, AnUnreachableDatabaseIsReportedAndTheWindowStaysInItsDesignedState)
{
    writeFile(file(QStringLiteral("kordex_ser.txt")), "F " + QFile::encodeName(folder()) + "nao_existe.gdb");
    dialogs->answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
    start();
    ASSERT_GE(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown().first().text,
              QStringLiteral("Não foi possivel conectar o banco de dados ") + folder() + QStringLiteral("nao_existe.gdb"));
    EXPECT_EQ(win->codUsuarioLogado, 0);
    EXPECT_TRUE(win->btnPessoal->isEnabled());
}

} // namespace

#include "tests/support/FirebirdServer.h"

namespace {

TEST_F(ShellTest, AHostedDatabaseIsReachedThroughItsServerAndClosingRunsNoBackup)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    FirebirdServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    const QString hosted = server.dataDir() + QStringLiteral("/kordex.gdb");
    ASSERT_TRUE(QFile::copy(db.path(), hosted));
    writeFile(file(QStringLiteral("kordex.ini")),
              "[Banco]\r\nSenha=" + server.password().toUtf8() + "\r\n[Servidor]\r\nMarcadorHospedado=000.000.000.0\r\n"
                  + "EnderecoHospedado=127.0.0.1/" + QByteArray::number(server.port()) + "\r\n");
    writeFile(file(QStringLiteral("kordex_ser.txt")), "D 000.000.000.0:" + QFile::encodeName(hosted));
    start();
    EXPECT_TRUE(win->bancoHospedado);
    EXPECT_EQ(win->caminhoBanco, server.location(hosted));
    EXPECT_EQ(readFile(file(QStringLiteral("kordex_ser.txt"))), "D 000.000.000.0:" + QFile::encodeName(hosted));
    EXPECT_TRUE(win->btnAtualizar->isEnabled());
    EXPECT_FALSE(win->btnEnviar->isEnabled());
    int backups = 0;
    kx::ui::ModuleRegistry::registra(QStringLiteral("btnEnviarClick"), [&backups](QWidget *, int) { ++backups; });
    win->btnSairClick();
    EXPECT_EQ(backups, 0);
    EXPECT_EQ(terminations, 1);
    win.reset();
    dm.reset();
}

} // namespace
