#include "common/Win1252.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/CagedArquivo.h"
#include "taxes/RU_CAGED.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include "golden.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using namespace kx::taxes::caged;
using kx::ui::Button;

namespace {

QDateTime dia(int d, int m, int a)
{
    return QDateTime(QDate(a, m, d), QTime(0, 0));
}

Estabelecimento loja()
{
    Estabelecimento e;
    e.codEmp = 7;
    e.razaoSocial = QStringLiteral("PADARIA BOM PÃO LTDA");
    e.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    e.ativi = QStringLiteral("4711-3/01");
    return e;
}

Trabalhador ana()
{
    Trabalhador t;
    t.mat = QStringLiteral("00001");
    t.empregado = QStringLiteral("ANA LIMA");
    t.pis = QStringLiteral("123.45678.90-1");
    t.sexo = QStringLiteral("2");
    t.datNas = QDate(1990, 5, 15);
    t.admissao = QDate(2024, 3, 5);
    t.ectps = QStringLiteral("ES");
    t.cbo = QStringLiteral("5211-10");
    t.cat = QStringLiteral("101");
    return t;
}

QString campo(const QString &registro, int de, int ate)
{
    return registro.mid(de - 1, ate - de + 1);
}

} // namespace

TEST(Caged, SalaryHoursAndGradeOfAMovement)
{
    const QDate marco(2024, 3, 1);
    struct Caso
    {
        double sb, salario;
        const char *cat, *centavos, *horas;
    } casos[] = {
        {1518.50, 0, "101", "00151850", "44"},
        {1320.10, 0, "101", "00132010", "44"}, // truncating the product would give 00132009
        {0, 1100, "103", "00110000", "33"},
    };
    for (const Caso &c : casos) {
        Trabalhador t = ana();
        t.sb = c.sb;
        t.salario = c.salario;
        t.cat = QLatin1String(c.cat);
        const auto r = registroC(loja(), t, true, marco, 3);
        ASSERT_TRUE(r.cabe()) << r.naoCabem.join(',').toStdString();
        EXPECT_EQ(r.texto.size(), Tamanho);
        EXPECT_EQ(campo(r.texto, 48, 55), QLatin1String(c.centavos));
        EXPECT_EQ(campo(r.texto, 56, 57), QLatin1String(c.horas));
    }
    // The grade goes with two digits in both records, "05" when empty.
    Trabalhador t = ana();
    t.sb = 1000;
    t.demissao = QDate(2024, 3, 20);
    t.causaEncontrada = true;
    t.tipoDesligamento = QStringLiteral("31");
    EXPECT_EQ(campo(registroC(loja(), t, true, marco, 3).texto, 42, 47), QStringLiteral("05    "));
    EXPECT_EQ(campo(registroC(loja(), t, false, marco, 4).texto, 42, 47), QStringLiteral("05    "));
    t.gi = QStringLiteral("7");
    EXPECT_EQ(campo(registroC(loja(), t, false, marco, 4).texto, 42, 47), QStringLiteral("07    "));
    // The dismissal record takes its salary from the month, not the base salary.
    t.salario = 900;
    EXPECT_EQ(campo(registroC(loja(), t, false, marco, 4).texto, 48, 55), QStringLiteral("00090000"));
}

TEST(Caged, MovementTypeOfAnAdmission)
{
    const QList<QPair<const char *, const char *>> casos{{"05", "35"}, {"01", "10"}, {"04", "70"}, {"03", "70"},
                                                         {"02", "20"}, {"", "20"},   {"99", "20"}};
    for (const auto &[coda, tipo] : casos)
        EXPECT_EQ(tipoAdmissao(QLatin1String(coda)), QLatin1String(tipo)) << coda;
}

TEST(Caged, SalaryOfTheMonthWithoutBaseSalary)
{
    EntradaSalario e;
    EXPECT_DOUBLE_EQ(salarioCaged(e), 0); // no input in the month
    e.temEntrada = true;
    e.qtdEntrada = 1750;
    EXPECT_DOUBLE_EQ(salarioCaged(e), 1750); // no floor: the input's quantity
    e.cdpiso = QStringLiteral("01");
    e.valorPiso = 5;
    e.tipoPiso = QStringLiteral("H");
    e.itemSalario = true;
    EXPECT_DOUBLE_EQ(salarioCaged(e), 1100); // hourly floor, 220 hours
    e.qtdSal = 180;
    EXPECT_DOUBLE_EQ(salarioCaged(e), 900);
    e.tipoPiso = QStringLiteral("M");
    e.valorPiso = 1600;
    EXPECT_DOUBLE_EQ(salarioCaged(e), 1600);
    e.itemSalario = false;
    EXPECT_DOUBLE_EQ(salarioCaged(e), 0);
    // A floor the union does not have gives no salary rather than another floor's.
    e.itemSalario = true;
    e.valorPiso.reset();
    EXPECT_DOUBLE_EQ(salarioCaged(e), 0);
    e.qtdEntrada = 0;
    e.cdpiso.clear();
    EXPECT_DOUBLE_EQ(salarioCaged(e), 0);
}

TEST(Caged, RecordsThatDoNotFitAreRefused)
{
    const QDate marco(2024, 3, 1);
    Trabalhador semNascimento = ana();
    semNascimento.sb = 1000;
    semNascimento.datNas = {};
    EXPECT_TRUE(registroC(loja(), semNascimento, true, marco, 3).naoCabem.contains(QStringLiteral("nascimento")));
    Trabalhador semCausa = ana();
    semCausa.sb = 1000;
    semCausa.demissao = QDate(2024, 3, 20);
    EXPECT_TRUE(registroC(loja(), semCausa, false, marco, 3).naoCabem.contains(QStringLiteral("tipo")));
    Estabelecimento outraInscricao = loja();
    outraInscricao.cpfCnpj = QStringLiteral("123.456");
    EXPECT_FALSE(registroB(outraInscricao, 2, 1).cabe());
    Estabelecimento outroCnae = loja();
    outroCnae.ativi = QStringLiteral("4711-3");
    EXPECT_FALSE(registroB(outroCnae, 2, 1).cabe());
    // Without a CNAE the field is left blank.
    Estabelecimento semCnae = loja();
    semCnae.ativi.clear();
    const auto b = registroB(semCnae, 2, 1);
    ASSERT_TRUE(b.cabe());
    EXPECT_EQ(campo(b.texto, 145, 151), QStringLiteral("       "));
}

TEST(Caged, FileNameOfThePeriod)
{
    EXPECT_EQ(nomeArquivo(QDate(2024, 3, 1)), QStringLiteral("CGED2024.M03"));
    EXPECT_EQ(nomeArquivo(QDate(2024, 12, 1)), QStringLiteral("CGED2024.M12"));
}

// The office; company 7 (CNPJ) with an admission dismissed in the same month,
// a dismissal and one employee in service; company 8 (CEI) with an hourly
// admission on the union's floor; company 9 without movement.
class CagedTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral(
            "insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, CEI_CNPJ_VAL, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CEP, "
            "CIDADE, ESTADO, TELEFONES, EMAIL, CONTADOR, CPF_CNPJ_CONTADOR, ORDEM_EMPRESA) values (1, 'ESCRITÓRIO "
            "CONTÁBIL', '12.345.678/0001-95', 'RUA DAS PALMEIRAS', '100', 'SALA 5', 'CENTRO', '29000-000', "
            "'VITÓRIA', 'ES', '(27) 3222-1111', 'contato@escritorio.com.br', 'JOSÉ DA SILVA', '123.456.789-09', 0)"));
        empresa(7, "11.222.333/0001-81", "PADARIA BOM PÃO LTDA");
        empresa(8, "51.234.56789/01", "OBRA DO EDIFÍCIO SOL");
        empresa(9, "33.444.555/0001-66", "LOJA PARADA LTDA");
        exec(QStringLiteral("insert into T_CAF (COD_CAF, CD_CAGED) values ('01', '31')"));
        exec(QStringLiteral("insert into T_CAF (COD_CAF, CD_CAGED) values ('P1', '40')"));
        exec(QStringLiteral("insert into O_PISO (CDSIND, CDPISO, TIPOPG, VALOR) values ('01', '01', 'H', 5)"));
        exec(QStringLiteral("insert into P_PTRD (CODCH, GPROV, DESCRICAO) values ('001', 'SM', 'SALARIO')"));

        empregado(7, "00001", "ANA LIMA", dia(5, 3, 2024));
        exec(QStringLiteral("update P_FOLHA set SB = 1518.50, CODA = '05', DEMISSAO = :p0, CAUSA = '01', GI = '7', "
                            "RACA = '2', SEXO = '2' where COD_EMP = 7 and MAT = '00001'"),
             {dia(20, 3, 2024)});
        empregado(7, "00002", "BRUNO ALVES", dia(1, 6, 2020));
        exec(QStringLiteral("update P_FOLHA set SB = 2200, DEMISSAO = :p0, CAUSA = 'P1', DFISICO = '1', VINCULO = '55' "
                            "where COD_EMP = 7 and MAT = '00002'"),
             {dia(10, 3, 2024)});
        empregado(7, "00003", "CÉLIA DIAS", dia(1, 1, 2019));
        empregado(8, "00001", "DÉBORA SANTOS", dia(11, 3, 2024));
        exec(QStringLiteral("update P_FOLHA set CAT = 103, CDSIND = '01', CDPISO = '01', CBO = '7821-10', "
                            "CODA = '01' where COD_EMP = 8"));
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, DATAM, QTD) "
                            "values (1, 8, '00001', '001', :p0, 1)"),
             {dia(15, 3, 2024)});
        empregado(9, "00001", "EVA LOPES", dia(1, 1, 2020));
        empregado(9, "00002", "FABIO PARADO", dia(1, 1, 2020));
        exec(QStringLiteral("update P_FOLHA set ATIVO = 'N', ADMISSAO = :p0 where COD_EMP = 9 and MAT = '00002'"),
             {dia(4, 3, 2024)}); // inactive: never a movement
    }

    void empresa(int cod, const char *cnpj, const char *nome)
    {
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA, ATIVI, CEP, ENDERECO, "
                            "NUMERO, COMPLEMENTO, BAIRRO, ESTADO, COD_TRIB, PORTE, TELEFONES, EMAIL) values (:p0, :p1, "
                            ":p2, 'S', '4711-3/01', '29100-000', 'AV. CENTRAL', '200', 'LOJA 1', 'PRAIA', 'ES', 'S', "
                            "'1', '(27) 3333-4444', 'loja@exemplo.com.br')"),
             {cod, QString::fromUtf8(nome), QLatin1String(cnpj)});
    }

    void empregado(int emp, const char *mat, const char *nome, const QDateTime &admissao)
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CAT, ATIVO, PIS, SEXO, DAT_NAS, "
                            "ECTPS, NCTPS, SCTPS, CPF, CEP, CBO, SB) values (:p0, :p1, :p2, :p3, 101, 'S', "
                            "'123.45678.90-1', '1', :p4, 'ES', '1234567', '001-0', '111.222.333-44', '29100-000', "
                            "'5211-10', 0)"),
             {emp, QLatin1String(mat), QString::fromUtf8(nome), admissao, dia(15, 5, 1990)});
    }

    Resultado gera(const QList<int> &empresas, const QDate &inicio = QDate(2024, 3, 1))
    {
        GeracaoCaged g(dm->DB_Main, dm->Tran_Main);
        Opcoes o;
        o.inicio = inicio;
        o.empresas = empresas;
        o.autorizacao = QStringLiteral("123456789");
        return g.gera(o);
    }

    static QByteArray arquivo(const Resultado &r)
    {
        return kx::win1252::encode(r.registros.join(QStringLiteral("\r\n")));
    }
};

TEST_F(CagedTest, TwoCompaniesWithMovementAndOneWithout)
{
    const Resultado r = gera({7, 8, 9});
    ASSERT_TRUE(r.parada.isEmpty()) << r.parada.toStdString();
    EXPECT_TRUE(r.recusados.isEmpty()) << r.recusados.join('\n').toStdString();
    EXPECT_EQ(r.estabelecimentos, 2);
    EXPECT_EQ(r.movimentos, 4);
    EXPECT_EQ(arquivo(r), goldenTaxes(QStringLiteral("caged_032024.txt")));
    QStringList tipos;
    for (int i = 0; i < r.registros.size(); ++i) {
        const QString &l = r.registros[i];
        EXPECT_EQ(l.size(), Tamanho) << i;
        tipos << l.left(1);
        if (i + 1 < r.registros.size())
            EXPECT_EQ(campo(l, 17, 21), QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'))) << i;
    }
    EXPECT_EQ(tipos.join(QString()), QStringLiteral("ABCCCBCZ"));
    // Ana: admitted on the 5th and dismissed on the 20th: the admission
    // carries the day, then the dismissal; Bruno's dismissal follows.
    EXPECT_EQ(campo(r.registros[2], 66, 69), QStringLiteral("3520"));
    EXPECT_EQ(campo(r.registros[3], 66, 69), QStringLiteral("3120"));
    EXPECT_EQ(campo(r.registros[4], 66, 69), QStringLiteral("4010"));
    EXPECT_EQ(campo(r.registros[1], 139, 143), QStringLiteral("00002")); // Bruno and Célia on the 1st
    // The hourly floor without contract hours, on a CEI.
    EXPECT_EQ(campo(r.registros[5], 2, 16), QStringLiteral("2  512345678901"));
    EXPECT_EQ(campo(r.registros[6], 48, 57), QStringLiteral("0011000033"));
    EXPECT_EQ(campo(r.registros[6], 160, 210), QString(17, QLatin1Char(' ')) + QString(22, QLatin1Char('0')) +
                                                   QString(12, QLatin1Char(' ')));
}

TEST_F(CagedTest, RefusedRecordsAreListedAndLeftOut)
{
    exec(QStringLiteral("update P_FOLHA set DAT_NAS = null where COD_EMP = 7 and MAT = '00001'"));
    exec(QStringLiteral("update P_FOLHA set CAUSA = 'ZZ' where COD_EMP = 7 and MAT = '00002'"));
    const Resultado r = gera({7, 8});
    ASSERT_TRUE(r.parada.isEmpty());
    ASSERT_EQ(r.recusados.size(), 3);
    EXPECT_TRUE(r.recusados[0].contains(QStringLiteral("ANA LIMA")));
    EXPECT_TRUE(r.recusados[2].contains(QStringLiteral("BRUNO ALVES")));
    EXPECT_EQ(r.movimentos, 1);
    EXPECT_EQ(r.estabelecimentos, 1);
    ASSERT_EQ(r.registros.size(), 4);
    EXPECT_EQ(campo(r.registros[0], 139, 148), QStringLiteral("0000100001"));
    for (const QString &l : r.registros)
        EXPECT_EQ(l.size(), Tamanho);
}

TEST_F(CagedTest, StopsForTheExamPisAndWorkCard)
{
    struct Caso
    {
        const char *sql;
        const char *mensagem;
        const char *desfaz;
    } casos[] = {
        {"update P_FOLHA set CBO = '7823-10' where COD_EMP = 8", "Exame não cadastrado inclua na aba PPP! Acerte e Retorne.",
         "update P_FOLHA set CBO = '7821-10' where COD_EMP = 8 and :p0 is not null"},
        {"update P_FOLHA set PIS = null where COD_EMP = 8", "Nº de PIS não preenchido! Acerte e Retorne.",
         "update P_FOLHA set PIS = '123.45678.90-1' where COD_EMP = 8 and :p0 is not null"},
        {"update P_FOLHA set ECTPS = null where COD_EMP = 8", "UF da Carteira de Trabalho em branco! Acerte e Retorne.",
         "update P_FOLHA set ECTPS = 'ES' where COD_EMP = 8 and :p0 is not null"},
        {"delete from P_MOVIMENTACAO", "Remuneração em branco ou zerado! Acerte e Retorne.",
         "insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, DATAM, QTD) values (1, 8, '00001', '001', :p0, 1)"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        exec(QLatin1String(c.sql));
        const Resultado r = gera({7, 8});
        EXPECT_EQ(r.parada, QStringLiteral("Empresa: OBRA DO EDIFÍCIO SOL\r\nFuncionário: DÉBORA SANTOS\r\n") +
                                QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(r.registros.isEmpty());
        exec(QLatin1String(c.desfaz), {dia(15, 3, 2024)});
    }
    // A heavy-vehicle driver with an exam whose code is one digit short.
    exec(QStringLiteral("update P_FOLHA set CBO = '7824-10' where COD_EMP = 8"));
    exec(QStringLiteral("insert into P_EXAMES (COD_EMP, MAT, DATAE, TIPOEXAME, NATUREZA, COD_EXAME, REGISTRO) "
                        "values (8, '00001', :p0, '1', 'TOXICOLOGICO', '1234567890123456', 'CRM-12345')"),
         {dia(2, 3, 2024)});
    exec(QStringLiteral("insert into P_RESPBIO (COD_EMP, PERIODOI, NOME, REGISTRO, CNPJ_LAB, UF_CRM) "
                        "values (8, :p0, 'DR. LUIZ', 'CRM-12345', '55.666.777/0001-88', 'ES')"),
         {dia(1, 1, 2024)});
    EXPECT_TRUE(gera({8}).parada.endsWith(QStringLiteral("O tamanho do código do exame tem que ter 17 dígitos! Acerte e Retorne.")));
    exec(QStringLiteral("update P_EXAMES set COD_EXAME = '12345678901234567'"));
    const Resultado r = gera({8});
    ASSERT_TRUE(r.parada.isEmpty()) << r.parada.toStdString();
    EXPECT_EQ(campo(r.registros[2], 160, 213),
              QStringLiteral("123456789012345670203202455666777000188ES12345     222"));
}

TEST_F(CagedTest, TheOfficeMustBeACnpjOrCei)
{
    exec(QStringLiteral("update O_VARIAVEL set CEI_CNPJ_VAL = '123.456.789-09'"));
    EXPECT_TRUE(gera({7}).parada.contains(QStringLiteral("Tipo de inscrição só pode ser CEI ou CNPJ!!")));
    exec(QStringLiteral("update O_VARIAVEL set CEI_CNPJ_VAL = null"));
    EXPECT_TRUE(gera({7}).parada.startsWith(QStringLiteral("IMPORTANTE !!, falta preencher o campo")));
}

TEST_F(CagedTest, ConferencePrint)
{
    const Resultado r = gera({7, 8, 9});
    kx::print::TextPrintJob job;
    listaCaged(job, r.registros);
    const QString texto = job.plainText();
    EXPECT_EQ(job.lineText(1, 2), QStringLiteral("           COMPETENCIA: 03/2024"));
    for (const char *esperado :
         {"           TOTAL DE ESTABELECIMENTOS INFORMADOS: 00002", "           EMPRESA: PADARIA BOM PAO LTDA",
          "           TOTAL DE EMPREGADOS EXISTENTES NO PRIMEIRO DIA :00002",
          "           GRAU DE INSTRUCAO: 7 - 2o grau (colegial) completo.", "           REMUNERACAO: 00151850",
          "           TIPO DE MOVIMENTO: 35 - Reintegracao", "           DIA DE DESLIGAMENTO: 20",
          "           PORTADOR DE DEFICIENCIA: 1 - SIM", "           APRENDIZ: 1 - SIM",
          "           GRAU DE INSTRUCAO: 5 - 1o grau (ginasial) completo.", "           RACA/COR: 8 - Parda"})
        EXPECT_TRUE(texto.contains(QLatin1String(esperado))) << esperado;
    EXPECT_EQ(job.pageCount(), 1);
    EXPECT_FALSE(texto.contains(QStringLiteral("JOSE DA SILVA"))); // record Z is not printed

    // Past line 73 the next movement starts a page.
    kx::print::TextPrintJob longa;
    listaCaged(longa, {r.registros[0], r.registros[1], r.registros[2], r.registros[2], r.registros[2],
                       r.registros[2], r.registros[2]});
    ASSERT_EQ(longa.pageCount(), 2);
    EXPECT_EQ(longa.lineText(1, 82), QString());
    EXPECT_TRUE(longa.lineText(1, 81).contains(QStringLiteral("APRENDIZ")));
    EXPECT_EQ(longa.lineText(2, 3), QStringLiteral("           NOME DO EMPREGADO: ANA LIMA"));
}

// Through the window: a month without movement says so and saves nothing;
// with movement the save dialog proposes the period's name.
TEST_F(CagedTest, GeneratingFromTheWindow)
{
    kx::test::ScriptedDialogs dialogos;
    dialogos.mostra<TRF_CAGED>(0, [&](TRF_CAGED *f) {
        EXPECT_EQ(f->cp->text(), QStringLiteral("02/2024")); // twelve days before 05/03/2024
        EXPECT_FALSE(f->BitBtn3->isEnabled());
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(f->BitBtn3->isEnabled());
        f->cp->setFocus();
        f->cp->setText(QStringLiteral("03/2024"));
        QTest::keyClick(f->cp, Qt::Key_Tab);
        EXPECT_EQ(f->DataIni, QDate(2024, 3, 1));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
    }, [](kx::ui::ScriptedDialogService &s) {
        s.answer(Button::Ok);
        s.file(QString());
        s.preview();
    });
    const auto &vistos = dialogos.shown();
    ASSERT_EQ(vistos.size(), 4); // the form, then its dialogs
    EXPECT_EQ(vistos[1].text, QStringLiteral("Não existe empregados para admitidos ou demitido para o mês 02/2024"));
    EXPECT_TRUE(vistos[2].value.endsWith(QStringLiteral("CGED2024.M03"))) << vistos[2].value.toStdString();
    EXPECT_EQ(vistos[2].text, QStringLiteral("Text Files (CGED*.*)|CGED*.*"));
    EXPECT_EQ(vistos[3].caption, QStringLiteral("Impressão da Lista CAGED - Contador"));
    QFile editor(kx::sys::programFile(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    const QByteArray bytes = editor.readAll();
    EXPECT_TRUE(bytes.startsWith("AL2009  1032024100001"));
    EXPECT_TRUE(bytes.endsWith("000000000")); // the authorisation setting's default; no line end
    EXPECT_FALSE(bytes.endsWith("\r\n"));
}

// The ministry's program is the configured one, never searched for; the
// pages open with the desktop's opener.
TEST_F(CagedTest, ProgramAndPagesFromTheSettings)
{
    QStringList rodados;
    const auto anterior = kx::sys::setProgramRunner([&](const QString &programa, const QStringList &, const QString &) {
        rodados << programa;
        return kx::sys::RunResult{};
    });
    QList<QUrl> abertos;
    const auto abridor = kx::sys::setDocumentOpener([&](const QUrl &u) {
        abertos << u;
        return true;
    });
    kx::test::ScriptedDialogs dialogos;
    dialogos.mostra<TRF_CAGED>(0, [&](TRF_CAGED *f) {
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton); // not installed yet
        QFile ini(kx::sys::programFile(QStringLiteral("kordex.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Programas]\nCaged=AciWin/aci.exe\n[Enderecos]\nCagedAnalise=https://exemplo.gov.br/analise\n");
        ini.close();
        QDir(kx::sys::programFolder()).mkpath(QStringLiteral("AciWin"));
        QFile programa(kx::sys::programFile(QStringLiteral("AciWin/aci.exe")));
        ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
        programa.close();
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        emit f->Label2->linkActivated(QStringLiteral("#"));
    }, [](kx::ui::ScriptedDialogService &s) { s.answer(Button::Ok); });
    kx::sys::setProgramRunner(anterior);
    kx::sys::setDocumentOpener(abridor);
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown()[1].text,
              QStringLiteral("Não Existe o Programa Gaged instalado neste Computador,\r\nInstale e Retorne"));
    ASSERT_EQ(rodados.size(), 1);
    EXPECT_TRUE(rodados[0].endsWith(QStringLiteral("AciWin/aci.exe")));
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0].toString(), QStringLiteral("https://exemplo.gov.br/analise"));
}
