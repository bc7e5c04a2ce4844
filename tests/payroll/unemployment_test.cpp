#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"
#include "payroll/PQ_ISEG.h"
#include "payroll/UnemploymentFiles.h"
#include "payroll/UnemploymentInsurance.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace kx::payroll::seguro;
using kx::payroll::TPR_ISEG;
using kx::ui::Button;

TEST(UnemploymentSalariesTest, WindowOfTheThreeMonthsBeforeTheTermination)
{
    const struct
    {
        QDate demissao, hoje;
        QDate m, inicio, fim;
    } casos[] = {
        {QDate(2023, 3, 10), QDate(2024, 7, 1), QDate(2023, 2, 15), QDate(2022, 12, 1), QDate(2023, 2, 28)},
        {QDate(2024, 3, 10), QDate(2024, 7, 1), QDate(2024, 2, 15), QDate(2023, 12, 1), QDate(2024, 2, 29)},
        {QDate(2024, 1, 31), QDate(2024, 7, 1), QDate(2023, 12, 15), QDate(2023, 10, 1), QDate(2023, 12, 31)},
        // no termination: the month before today's
        {QDate(), QDate(2024, 7, 20), QDate(2024, 6, 15), QDate(2024, 4, 1), QDate(2024, 6, 30)},
    };
    for (const auto &c : casos) {
        const JanelaSalarios j = janelaSalarios(c.demissao, c.hoje);
        EXPECT_EQ(j.m, c.m) << c.demissao.toString().toStdString();
        EXPECT_EQ(j.inicio, c.inicio) << c.demissao.toString().toStdString();
        EXPECT_EQ(j.fim, c.fim) << c.demissao.toString().toStdString();
    }
}

TEST(UnemploymentSalariesTest, ThreeSalariesFromTheLinesOfEachMonth)
{
    const QDate m(2024, 2, 15);
    auto ganho = [](const QDate &d, double v) { return LinhaSalario{d, v, "SM", "R", true, true}; };
    auto inss = [](const QDate &d, double v) { return LinhaSalario{d, v, "IN", "D", true, true}; };
    const LinhaSalario semIncidencia{QDate(2024, 2, 29), 300, "VT", "R", false, true};
    const LinhaSalario faltaSemIncidencia{QDate(2024, 2, 29), 100, "FA", "D", false, false};
    const struct
    {
        const char *nome;
        QList<LinhaSalario> linhas;
        const char *meses[3];
        double valores[3];
    } casos[] = {
        {"três meses",
         {ganho(QDate(2024, 2, 29), 2000), inss(QDate(2024, 2, 29), 150), semIncidencia, faltaSemIncidencia,
          ganho(QDate(2024, 1, 31), 1900.5), ganho(QDate(2023, 12, 31), 1800)},
         {"02", "01", "12"},
         {1750, 1900.5, 1800}},
        {"fevereiro zerado",
         {ganho(QDate(2024, 2, 29), 100), LinhaSalario{QDate(2024, 2, 29), 100, "FA", "D", false, false},
          ganho(QDate(2024, 1, 31), 1900), ganho(QDate(2023, 12, 31), 1800)},
         {"", "01", "12"},
         {0, 1900, 1800}},
        {"sem fevereiro", {ganho(QDate(2024, 1, 31), 1900), ganho(QDate(2023, 12, 31), 1800)}, {"", "01", "12"}, {0, 1900, 1800}},
        {"nenhuma linha", {}, {"", "", ""}, {0, 0, 0}},
        {"rescisão e mês no mesmo mês",
         {ganho(QDate(2024, 2, 10), 600), ganho(QDate(2024, 2, 1), 0.1), ganho(QDate(2024, 2, 1), 0.2)},
         {"02", "", ""},
         {600.3, 0, 0}},
    };
    for (const auto &c : casos) {
        const TresSalarios t = tresSalarios(c.linhas, m);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(t.mes[i], QLatin1String(c.meses[i])) << c.nome << " " << i;
            EXPECT_DOUBLE_EQ(t.valor[i], c.valores[i]) << c.nome << " " << i;
        }
    }
    EXPECT_EQ(textoSalario(1234.56), "          1.234,56");
    EXPECT_EQ(textoSalario(0), "              0,00");
}

TEST(UnemploymentSalariesTest, LastSalaryFromTheRegister)
{
    using namespace kx::payroll::recibo;
    kx::payroll::recibo::TabelaItens itens;
    itens.insere({"001", "SALARIO", "R", true, true, true, "SM", false});
    TabelaPisos pisos;
    pisos.insere("01", "H1", {"H", 10});
    pisos.insere("01", "M1", {"M", 1500});
    const QList<kx::payroll::recibo::EntradaMes> entradas = {{"00012", "001", 2200, ""}};
    const struct
    {
        const char *nome;
        SalarioEmpregado empregado;
        double media;
        QList<kx::payroll::recibo::EntradaMes> entradas;
        double esperado;
    } casos[] = {
        {"sem piso", {false, "01", "", 0}, 0, entradas, 2200},
        {"piso por hora sem horas", {true, "01", "H1", 0}, 300, entradas, 10 * 220 + 300},
        {"piso por hora com horas", {true, "01", "H1", 180}, 0, entradas, 1800},
        {"piso mensal", {true, "01", "M1", 0}, 0, entradas, 1500},
        {"sem entrada de salário", {false, "01", "", 0}, 250, {{"00012", "999", 50, ""}}, 250},
        {"nada", {false, "01", "", 0}, 0, {}, 0},
    };
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(ultimoSalarioCadastro(c.empregado, c.media, c.entradas, itens, pisos), c.esperado) << c.nome;
}

TEST(UnemploymentSalariesTest, MonthsWorked)
{
    const QDate adm(2020, 1, 1);
    const struct
    {
        int dias, meses;
    } casos[] = {{200, 7}, {195, 6}, {196, 7}, {1200, 36}, {15, 0}, {16, 1}, {0, 0}, {-5, 0}};
    for (const auto &c : casos)
        EXPECT_EQ(mesesTrabalhados(adm, adm.addDays(c.dias)), c.meses) << c.dias;
    EXPECT_EQ(mesesTrabalhados(QDate(), adm), 36) << "no admission";
}

namespace {

EmpresaSeguro padaria()
{
    return {QStringLiteral("PADARIA SAO JOAO LTDA"), QStringLiteral("11.222.333/0001-81"), QString()};
}

EmpregadoSeguro jose()
{
    EmpregadoSeguro f;
    f.nome = QStringLiteral("JOSÉ DA SILVA");
    f.cpf = QStringLiteral("123.456.789-09");
    f.endereco = QStringLiteral("RUA DAS FLORES, 10");
    f.cep = QStringLiteral("29000-100");
    f.uf = QStringLiteral("ES");
    f.fone = QStringLiteral("(00) 1234-5678");
    f.mae = QStringLiteral("MARIA DA SILVA");
    f.pis = QStringLiteral("120.12345.67-8");
    f.nctps = QStringLiteral("1234567");
    f.sctps = QStringLiteral("00012");
    f.ectps = QStringLiteral("ES");
    f.cbo = QStringLiteral("7841-05");
    f.sexo = QStringLiteral("M");
    f.gi = QStringLiteral("7");
    f.admissao = QDate(2015, 3, 10);
    f.demissao = QDate(2024, 3, 10);
    f.nascimento = QDate(1980, 7, 1);
    f.aviso = QStringLiteral("I");
    f.banco = QStringLiteral("104 CAIXA ECONOMICA");
    f.agencia = QStringLiteral("2041");
    f.conta = QStringLiteral("12349-2");
    f.tipoConta = QStringLiteral("0");
    return f;
}

const CamposSeguro Campos{QStringLiteral("12"), QStringLiteral("       1.234,56"), QStringLiteral("1500"),
                          QStringLiteral("          2.000,00")};

QString pad(const QString &s, int n)
{
    return s.leftJustified(n, QLatin1Char(' '), true);
}

} // namespace

TEST(UnemploymentFilesTest, RequirementFileRecordByRecord)
{
    const ArquivoSeguro a = requerimentoSD(padaria(), jose(), Campos);
    ASSERT_TRUE(a.ok()) << a.erro.toStdString();
    ASSERT_EQ(a.linhas.size(), 3);
    const QString r00 = QStringLiteral("00") + "1" + "11222333000181" + "001" + QString(280, ' ');
    const QString r01 = QStringLiteral("01") + "12345678909" + pad("JOSE DA SILVA", 40) + pad("RUA DAS FLORES 10", 40)
                      + pad("CASA", 16) + "29000100" + "ES" + "00" + "012345678" + pad("MARIA DA SILVA", 40)
                      + "12012345678" + "01234567" + "00012" + "ES" + "784105" + "10032015" + "10032024" + "M"
                      + "07" + "01071980" + "12" + "0000123456" + "0000001500" + "0000200000" + "00" + "0" + "1"
                      + "104" + "2041" + "0" + QString(27, ' ');
    const QString r99 = QStringLiteral("99") + "00001" + QString(293, ' ');
    EXPECT_EQ(a.linhas[0], r00);
    EXPECT_EQ(a.linhas[1], r01);
    EXPECT_EQ(a.linhas[2], r99);
    for (const QString &l : a.linhas)
        EXPECT_EQ(l.size(), 300);

    // Written: CR LF after 00 and 01, nothing after 99.
    QTemporaryDir pasta;
    kx::sys::setProgramFolder(pasta.path());
    kx::arquivo::gravaEditorTxt(a.linhas, false);
    QFile f(pasta.filePath(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), (r00 + "\r\n" + r01 + "\r\n" + r99).toLatin1());
    kx::sys::setProgramFolder(QString());
}

TEST(UnemploymentFilesTest, RequirementFileCases)
{
    // A CEI in the registry office's column: kind 2, "00" and its 12 digits.
    EmpresaSeguro cei = padaria();
    cei.cartorio = QStringLiteral("12.345.67890/12");
    ArquivoSeguro a = requerimentoSD(cei, jose(), Campos);
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.linhas[0].mid(2, 15), "200123456789012");
    EmpresaSeguro ceiNoCnpj{QStringLiteral("OBRA"), QStringLiteral("123456789012"), QString()};
    EXPECT_EQ(requerimentoSD(ceiNoCnpj, jose(), Campos).linhas.value(0).mid(2, 15), "200123456789012");

    // A CPF, or any other number: the message, no file.
    for (const char *numero : {"123.456.789-09", "", "1234"}) {
        const ArquivoSeguro cpf = requerimentoSD({"JOAO", QLatin1String(numero), ""}, jose(), Campos);
        EXPECT_FALSE(cpf.ok());
        EXPECT_EQ(cpf.erro, MsgInscricao);
        EXPECT_TRUE(cpf.linhas.isEmpty());
    }
    EXPECT_EQ(MsgInscricao, "IMPORTANTE !!\r\nTipo de inscrição só pode ser CEI ou CNPJ!!\r\nAcertar no Cadastro de "
                            "Empresas");

    // The complement when there is one; the notice not indemnified; no bank or agency.
    EmpregadoSeguro f = jose();
    f.complemento = QStringLiteral("APTO 101");
    f.aviso = QStringLiteral("T");
    f.banco.clear();
    f.agencia.clear();
    a = requerimentoSD(padaria(), f, Campos);
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.linhas[1].mid(93, 16), pad("APTO 101", 16));
    EXPECT_EQ(a.linhas[1].mid(264, 8), "20000000");

    // Wider than its positions: reported, nothing written.
    f = jose();
    f.cpf = QStringLiteral("123.456.789-091");
    f.sexo = QString();
    const ArquivoSeguro largo = requerimentoSD(padaria(), f, {"120", "1.234,56", "1500", "999.999.999,99"});
    EXPECT_FALSE(largo.ok());
    EXPECT_TRUE(largo.linhas.isEmpty());
    for (const char *campo : {"CPF", "Sexo", "Meses Trabalhados", "Último Salário"})
        EXPECT_TRUE(largo.erro.contains(QString::fromUtf8(campo))) << campo;
    EXPECT_FALSE(largo.erro.contains("Penúltimo"));
    // A date the file needs that is not there.
    f = jose();
    f.demissao = QDate();
    EXPECT_TRUE(requerimentoSD(padaria(), f, Campos).erro.contains("Demissão"));
}

TEST(UnemploymentFilesTest, BenefitFile)
{
    const AcordoBem reducao{QStringLiteral("82"), QStringLiteral("91"), QStringLiteral("50"), QString(),
                            QDate(2024, 4, 1), QDate(2024, 6, 30)};
    const ArquivoSeguro a = beneficioBEM(padaria(), jose(), Campos, reducao);
    ASSERT_TRUE(a.ok());
    ASSERT_EQ(a.linhas.size(), 2);
    EXPECT_EQ(a.linhas[0],
              "\"Tipo Inscricao\";\"CNPJ/CEI\";\"CNO\";\"Data Admissao\";\"CPF Trabalhador\";\"PIS/PASEP "
              "Trabalhador\";\"Nome Trabalhador\";\"Nome Mae Trabalhador\";\"Data Nascimento Trabalhador\";\"Tipo "
              "Adesao\";\"Data Acordo\";\"Percentual Reducao Carga Horaria\";\"Dias Duracao\";\"Codigo "
              "Banco\";\"Agencia Bancaria\";\"DV Agencia Bancaria\";\"Conta Bancaria\";\"DV Conta Bancaria\";\"Tipo "
              "Conta\";\"Ultimo Salario\";\"Penultimo Salario\";\"Antepenultimo Salario\"");
    EXPECT_EQ(a.linhas[1], "\"1\";\"11222333000181\";\"\";\"10/03/2015\";\"12345678909\";\"12012345678\";\"JOSE DA "
                           "SILVA\";\"MARIA DA SILVA\";\"01/07/1980\";\"1\";\"01/04/2024\";\"50\";\"91\";\"104\";"
                           "\"2041\";\"0\";\"12349\";\"2\";\"0\";\"0000200000\";\"0000001500\";\"0000123456\"");

    const struct
    {
        const char *nome;
        AcordoBem acordo;
        int coluna;
        const char *valor;
    } casos[] = {
        {"suspensão", {"81", "", "", "", QDate(2024, 4, 1), QDate()}, 9, "0"},
        {"outra causa", {"15", "", "", "", QDate(2024, 4, 1), QDate()}, 9, ""},
        {"dias informados", {"81", "92", "", "60", QDate(2024, 4, 1), QDate(2024, 6, 30)}, 12, "60"},
        {"retorno 92", {"81", "92", "", "", QDate(2024, 4, 1), QDate(2024, 4, 30)}, 12, "30"},
        {"sem retorno", {"81", "", "", "", QDate(2024, 4, 1), QDate(2024, 6, 30)}, 12, ""},
    };
    for (const auto &c : casos) {
        const QStringList campos =
            beneficioBEM(padaria(), jose(), Campos, c.acordo).linhas.value(1).mid(1).chopped(1).split("\";\"");
        ASSERT_EQ(campos.size(), 22) << c.nome;
        EXPECT_EQ(campos[c.coluna], QLatin1String(c.valor)) << c.nome;
    }

    // No account: the bank columns stay empty, bank and agency though filled.
    EmpregadoSeguro semConta = jose();
    semConta.conta = QStringLiteral("  ");
    QStringList campos = beneficioBEM(padaria(), semConta, Campos, reducao).linhas.value(1).mid(1).chopped(1).split("\";\"");
    ASSERT_EQ(campos.size(), 22);
    EXPECT_EQ(campos.mid(13, 6), QStringList(6, QString()));
    // A quote inside a name stays in its field.
    EmpregadoSeguro aspas = jose();
    aspas.nome = QStringLiteral("JOSE \"ZE\" DA SILVA");
    const QString linha = beneficioBEM(padaria(), aspas, Campos, reducao).linhas.value(1);
    EXPECT_TRUE(linha.contains(";\"JOSE \"\"ZE\"\" DA SILVA\";"));
    // A CPF company: the message.
    EXPECT_EQ(beneficioBEM({"JOAO", "123.456.789-09", ""}, jose(), Campos, reducao).erro, MsgInscricao);
}

TEST(UnemploymentFilesTest, ProposedNames)
{
    EXPECT_EQ(nomeRequerimento(" PADARIA SAO JOAO LTDA", "JOSE DA SILVA SAURO"), "SEGU_PADARIA SAO JOA_JOSE DA SILVA S.SD");
    EXPECT_EQ(nomeRequerimento("A/B: C*D", "JOSE"), "SEGU_A_B_ C_D_JOSE.SD");
    EXPECT_EQ(nomeBeneficio(QDate(2024, 4, 1), "JOSE \"ZE\"?"), "BEM_01_04_JOSE _ZE__.CSV");
    EXPECT_NE(nomeBeneficio(QDate(2024, 4, 1), "JOSE"), nomeBeneficio(QDate(2024, 7, 1), "JOSE"));
}

class UnemploymentFormTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        const struct
        {
            const char *codch, *rd, *gprov, *inss, *fgts;
        } itens[] = {{"001", "R", "SM", "S", "S"}, {"501", "D", "IN", "S", "S"}, {"301", "D", "FA", "N", "N"},
                     {"401", "R", "VT", "N", "N"}};
        for (const auto &i : itens)
            exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV, INSS, FGTS) "
                                "values (:p0, 'ITEM', :p1, :p2, :p3, :p4)"),
                 {i.codch, i.rd, i.gprov, i.inss, i.fgts});
        employee(Employee, QStringLiteral("JOSE DA SILVA"), QDate(2015, 3, 10), QDate(2024, 3, 10));
        exec(QStringLiteral("update P_FOLHA set CARGO = 'PADEIRO', CPF = '123.456.789-09', ENDERECO = 'RUA A', "
                            "CEP = '29000-100', UF = 'ES', FONE = '(27) 3333-4444', MAE = 'MARIA', "
                            "PIS = '120.12345.67-8', NCTPS = '1234567', SCTPS = '00012', ECTPS = 'ES', "
                            "CBO = '784105', SEXO = 'M', GI = '7', DAT_NAS = '1980-07-01', AVISO = 'I', "
                            "PIS_BANCO = '104 CEF', PIS_AGENCIA = '2041', KORDEX = '12349-2', TPCONTA = 1 "
                            "where MAT = :p0"),
             {Employee});
        int id = 0;
        auto linha = [&](const char *codch, const QDate &d, double v, const char *tipo) {
            exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) "
                                "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
                 {++id, Company, Employee, codch, v, d, tipo});
        };
        linha("001", QDate(2024, 3, 10), 700, "R"); // the termination's month: outside
        linha("001", QDate(2024, 2, 29), 2000, "M");
        linha("501", QDate(2024, 2, 29), 150, "M");
        linha("301", QDate(2024, 2, 29), 66.67, "M");
        linha("401", QDate(2024, 2, 29), 300, "M");
        linha("001", QDate(2024, 1, 31), 1900, "M");
        linha("001", QDate(2023, 12, 31), 1800, "D"); // the 13th salary is no month's salary
        linha("001", QDate(2023, 12, 29), 1850, "M");
        linha("001", QDate(2023, 11, 30), 1700, "M"); // before the window
        exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFF, AFICA, AFFCA, PERC_REDUCAO) "
                            "values (:p0, :p1, '2023-04-01', '2023-06-30', '82', '91', 50)"),
             {Company, Employee});
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
        kx::sys::setDocumentOpener([this](const QUrl &u) {
            abertos << u.toString();
            return true;
        });
    }

    void TearDown() override
    {
        kx::sys::setDocumentOpener({});
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    QByteArray conteudo(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    kx::test::ScriptedDialogs dialogs;
    QStringList abertos; // the addresses handed to the desktop
};

TEST_F(UnemploymentFormTest, SalariesFilesAndLinks)
{
    const QString sd = QDir(program.path()).filePath(QStringLiteral("seguro.sd"));
    const QString csv = QDir(program.path()).filePath(QStringLiteral("bem.csv"));
    dialogs.mostra<TPR_ISEG>(
        0,
        [](TPR_ISEG *f) {
            EXPECT_EQ(f->lblEmpregado->text(), "JOSE DA SILVA");
            EXPECT_EQ(f->edtMes_Ult->text(), "02");
            EXPECT_EQ(f->edtSal_Ult->text(), "          1.783,33");
            EXPECT_EQ(f->edtMes_Pen->text(), "01");
            EXPECT_EQ(f->edtSal_Pen->text(), "          1.900,00");
            EXPECT_EQ(f->edtMes_Ant->text(), "12");
            EXPECT_EQ(f->edtSal_Ant->text(), "          1.850,00");
            EXPECT_EQ(f->edtQmt->text(), "36");
            EXPECT_EQ(f->edtConta->text(), "12349-2");
            EXPECT_EQ(f->DBGrid11->dataset()->recordCount(), 1);
            // The user corrects a salary before the file is written.
            f->edtSal_Ant->setText(QStringLiteral("1.234,56"));
            QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
            QTest::mouseClick(f->BitBtn8, Qt::LeftButton);
            QTest::mouseClick(f->BitBtn7, Qt::LeftButton);
        },
        [&](kx::ui::ScriptedDialogService &s) { s.file(sd).file(csv); });
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[1].text, "Text Files (SEG*.*)|SEG*.*");
    EXPECT_EQ(dialogs.shown()[2].text, "Text Files (BEM*.CSV)|BEM*.CSV");
    EXPECT_TRUE(dialogs.shown()[1].value.contains("SEGU_PADARIA SAO JOA_JOSE DA SILVA.SD"))
        << dialogs.shown()[1].value.toStdString();
    EXPECT_TRUE(dialogs.shown()[2].value.contains("BEM_01_04_JOSE DA SILVA.CSV")) << dialogs.shown()[2].value.toStdString();
    const QByteArray requerimento = conteudo(sd);
    ASSERT_EQ(requerimento.size(), 300 * 3 + 4);
    EXPECT_FALSE(requerimento.endsWith("\r\n"));
    const QList<QByteArray> registros = requerimento.split('\n');
    ASSERT_EQ(registros.size(), 3);
    EXPECT_EQ(registros[1].mid(119, 11), "27033334444");
    EXPECT_EQ(registros[1].mid(229, 32), "36" "0000123456" "0000190000" "0000178333");
    const QByteArray bem = conteudo(csv);
    EXPECT_TRUE(bem.endsWith("\"0000178333\";\"0000190000\";\"0000123456\""));
    EXPECT_TRUE(bem.contains("\"1\";\"01/04/2023\";\"50\";\"91\";\"104\";\"2041\";\"0\";\"12349\";\"2\";\"1\""));
    EXPECT_EQ(abertos, QStringList{"https://sd.maisemprego.mte.gov.br/sdweb/empregadorweb/index.jsf"});
}

TEST_F(UnemploymentFormTest, RegisterSalaryAndMissingLinks)
{
    // A monthly input with an hourly floor without hours: 220 hours, plus the average.
    exec(QStringLiteral("insert into O_SIND (CDSIND, NOMESIND) values ('01', 'SIND')"));
    exec(QStringLiteral("insert into O_PISO (CDSIND, CDPISO, TIPOPG, VALOR) values ('01', 'H1', 'H', 10)"));
    exec(QStringLiteral("update P_FOLHA set CDSIND = '01', CDPISO = 'H1', MEDIA = 300, DEMISSAO = null "
                        "where MAT = :p0"),
         {Employee});
    exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) "
                        "values (1, :p0, :p1, '001', 2500, '2024-03-01')"),
         {Company, Employee});
    dm->PS_Folha->refresh();
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), Employee));
    {
        QSettings ini(QDir(program.path()).filePath(QStringLiteral("kordex.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Enderecos/EmpregadorWeb"), QString());
        ini.setValue(QStringLiteral("Enderecos/OrientacaoBEM"), QStringLiteral("https://exemplo.gov.br/bem"));
    }
    dialogs.mostra<TPR_ISEG>(
        0,
        [](TPR_ISEG *f) {
            // No termination: the months before today's (March 2024).
            EXPECT_EQ(f->edtMes_Ult->text(), "02");
            EXPECT_EQ(f->edtSal_Ult->text(), "          2.500,00");
            EXPECT_EQ(f->edtQmt->text(), "36");
            QTest::mouseClick(f->BitBtn7, Qt::LeftButton);
            QTest::mouseClick(f->Label18, Qt::LeftButton);
        },
        {Button::Ok});
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown()[1].text.contains("EmpregadorWeb"));
    EXPECT_EQ(abertos, QStringList{"https://exemplo.gov.br/bem"});
}
