#include <gtest/gtest.h>

#include "backup/BackupIndividual.h"
#include "backup/RestauracaoIndividual.h"
#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "tests/backup/individual_fixture.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

using namespace kx::backup;
using kx::ui::Button;

TEST(BackupIndividual, NomeSugerido)
{
    struct Caso
    {
        QVariant codigo;
        int opcao;
        QString nome;
    };
    for (const Caso &c : {Caso{5, 2, QStringLiteral("BK005_Fiscal.TXT")}, Caso{7, 1, QStringLiteral("BK007_Pessoal.TXT")},
                          Caso{1234, 0, QStringLiteral("BK1234_TodosDep.TXT")},
                          Caso{12, 4, QStringLiteral("BK012_Servicos.TXT")}})
        EXPECT_EQ(nomeSugerido(c.codigo, c.opcao), c.nome);
}

TEST(BackupIndividual, CamposEscritosELidosDeVolta)
{
    struct Caso
    {
        const char *nome;
        const SecaoIndividual &secao;
        QString coluna;
        QVariant valor;
        QString escrito;  // the field's span
        QVariant lido;    // invalid: not assigned
    };
    const QList<Caso> casos{
        {"CPF sem pontuação e de volta", secaoSocios(), QStringLiteral("CPF"), QStringLiteral("123.456.789-01"),
         QStringLiteral("12345678901"), QStringLiteral("123.456.789-01")},
        {"NIT pontuado", secaoSocios(), QStringLiteral("INSC_INSS"), QStringLiteral("12345678901"),
         QStringLiteral("12345678901"), QStringLiteral("123.45678.90-1")},
        {"data", secaoEmpresas(), QStringLiteral("DATAF"), QDateTime(QDate(2021, 3, 15), QTime(0, 0)),
         QStringLiteral("15032021"), QDate(2021, 3, 15)},
        {"sem data", secaoEmpresas(), QStringLiteral("DATAF"), QVariant(), QStringLiteral("        "), QVariant()},
        {"máscara em branco", secaoEmpresas(), QStringLiteral("MASCARA"), QString(), QString(20, QLatin1Char(' ')),
         QStringLiteral("9.9.9.99.999")},
        {"nome de 55 cortado em 50", secaoEmpresas(), QStringLiteral("RAZAO_SOCIAL"), QString(50, QLatin1Char('A')) + QStringLiteral("BCDEF"),
         QString(50, QLatin1Char('A')), QString(50, QLatin1Char('A'))},
        {"número com vírgula", secaoEmpresas(), QStringLiteral("SMPG"), 1234.5, QStringLiteral("1234,5"), 1234.5},
        {"quebra de linha e tabulação", secaoEmpresas(), QStringLiteral("COMENT1"), QStringLiteral("A\r\nB\nC\tD"),
         QStringLiteral("A B C D").leftJustified(50, QLatin1Char(' ')), QStringLiteral("A B C D")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const LinhaIndividual l = escreveLinha(c.secao, [&](const QString &col) { return col == c.coluna ? c.valor : QVariant(); });
        ASSERT_EQ(l.texto.size(), c.secao.largura());
        EXPECT_TRUE(l.naoCabem.isEmpty()) << l.naoCabem.join(QLatin1Char(',')).toStdString();
        int inicio = 0;
        int largura = 0;
        for (const CampoSecao &f : c.secao.campos) {
            if (f.coluna == c.coluna) {
                largura = f.largura;
                break;
            }
            inicio += f.largura + 1;
        }
        EXPECT_EQ(l.texto.mid(inicio, largura), c.escrito);
        const QVariantMap lido = leLinha(c.secao, l.texto);
        EXPECT_EQ(lido.value(c.coluna), c.lido);
    }
    // Eight zeros are no date either.
    QString linha = escreveLinha(secaoEmpresas(), [](const QString &) { return QVariant(); }).texto;
    linha.replace(371, 8, QStringLiteral("00000000"));
    EXPECT_FALSE(leLinha(secaoEmpresas(), linha).contains(QStringLiteral("DATAF")));
}

TEST(BackupIndividual, NumeroQueNaoCabeEListado)
{
    const LinhaIndividual l = escreveLinha(secaoEmpresas(), [](const QString &c) {
        return c == QLatin1String("SMPG") ? QVariant(1234567.5) : QVariant();
    });
    EXPECT_EQ(l.naoCabem, QStringList{QStringLiteral("SMPG")});
}


using individual_test::Individual;

TEST_F(Individual, ArquivoDaEmpresaESeusSocios)
{
    EscritorIndividual escritor(*dm);
    const QStringList linhas = escritor.escreve(2, QDate(2014, 1, 1), QDate(2024, 6, 30));
    // The company sections, then the five fiscal sections' lone end lines.
    ASSERT_EQ(linhas.size(), 12);
    EXPECT_EQ(linhas.mid(7), QStringList(5, QStringLiteral("*")));
    EXPECT_EQ(linhas[0], QStringLiteral("O_EMPRESAS") + QString(10, QLatin1Char(' ')) + QStringLiteral("0005"));
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("5      PADARIA SÃO JOÃO LTDA"))) << linhas[1].toStdString();
    EXPECT_EQ(linhas[1].size(), 528);
    EXPECT_EQ(linhas[1].mid(371, 8), QStringLiteral("29022020"));
    EXPECT_EQ(linhas[1].mid(364, 7), QStringLiteral("1500   "));
    EXPECT_EQ(linhas[2], QStringLiteral("*"));
    EXPECT_EQ(linhas[3], QStringLiteral("O_SOCIOS") + QString(12, QLatin1Char(' ')) + QStringLiteral("0005"));
    EXPECT_EQ(linhas[4], QStringLiteral("000005 ") + QStringLiteral("JOÃO DA SILVA").leftJustified(29) + QLatin1Char(' ')
                             + QStringLiteral("SÓCIO").leftJustified(12) + QStringLiteral(" 12345678901 12345678901 "));
    EXPECT_EQ(linhas[5].size(), 74);
    EXPECT_TRUE(linhas[5].startsWith(QStringLiteral("000005 MARIA SOUZA")));
    EXPECT_EQ(linhas[6], QStringLiteral("*"));
    // The hand-over file: Windows-1252, CR LF after every line.
    EXPECT_EQ(editor(), kx::win1252::encode(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

TEST_F(Individual, EmpresaSemSociosDeixaUmFimSozinhoQueARestauracaoPula)
{
    exec(QStringLiteral("delete from O_SOCIOS"));
    EscritorIndividual escritor(*dm);
    const QStringList linhas = escritor.escreve(0, QDate(2014, 1, 1), QDate(2024, 6, 30));
    ASSERT_GE(linhas.size(), 4);
    EXPECT_EQ(linhas[2], QStringLiteral("*"));
    EXPECT_EQ(linhas[3], QStringLiteral("*"));

    kx::test::ScriptedDialogs d;
    d.answer(Button::No).input(QStringLiteral("12")).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    EXPECT_TRUE(r.restaura(QDir(program.path()).filePath(QStringLiteral("Editor.txt")), 2, 0, QDate(2024, 1, 1),
                           QDate(2024, 12, 31)));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_EMPRESA where COD_EMP = 12")).toInt(), 1);
}

TEST_F(Individual, RestauradoEmCodigoNovoDaOMesmoArquivoMenosOCodigo)
{
    // A row in every personnel table, written as it comes back.
    exec(QStringLiteral("update P_FOLHA set DFISICO = '1', PPP_BRPDH = 'S', COD_SALARIO = 'M', COD_HORARIO = 'H', "
                        "SB = 1412.5, DCTPS = '2020-03-15' where COD_EMP = 5"));
    for (const char *sql :
         {"insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD, FIXO) values (gen_id(GEN_P_MOVIMENTACAO, 1), 5, '00012', '2024-03-31', '101', 8.5, 'S')",
          "insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, DATAP, CODCH, TIPO, COMP, REFERENCIA, VALOR) "
          "values (gen_id(GEN_P_PROVENTOS, 1), 5, '00012', '2024-03-31', '101', 'M', '032024', '30', 1412.5)",
          "insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ) values (5, 'T1', 'OBRA', '12.345.678/0001-95')",
          "insert into P_DEPENDENTE (COD_EMP, MAT, NOME, TIPODEP, DT_NASC) values (5, '00012', 'PEDRO', '03', '2015-06-01')",
          "insert into P_FERIAS (COD_EMP, MAT, PFI, PFF, DFI, DFF, DIASVENDIDOS) "
          "values (5, '00012', '2022-02-01', '2023-01-31', '2023-07-01', '2023-07-20', 10)",
          "insert into P_AFASTAMENTO (COD_EMP, MAT, AFICA, AFI, AFFCA, AFF) values (5, '00012', 'P1', '2024-01-08', 'Z5', '2024-01-20')",
          "insert into P_SBASE (COD_EMP, MAT, DATA, DESCRICAO, VALOR) values (5, '00012', '2024-01-01', 'REAJUSTE', 1412.5)",
          "insert into P_EVENTOS (COD_EMP, MAT, DATA, DESCRICAO) values (5, '00012', '2024-02-01', 'PROMOVIDO')",
          "insert into P_PTRD (CODCH, DESCRICAO, DESCR, RD, PERC, INSS, RUBRICA_ESOCIAL, VERBAS_INFO) "
          "values ('101', 'SALARIO', 'SAL', 'R', 100, 'S', '1000', 'S')"})
        exec(QString::fromLatin1(sql));
    EscritorIndividual escritor(*dm);
    const QStringList antes = escritor.escreve(0, QDate(2014, 1, 1), QDate(2024, 6, 30));
    for (const SecaoIndividual *s : secoesDepartamento())
        if (s->departamento == 1)
            EXPECT_EQ(antes.count(s->nome), 1) << s->nome.toStdString();
    const QString copia = arquivo(QStringLiteral("BK005_TodosDep.TXT"), editor());

    kx::test::ScriptedDialogs d;
    d.answer(Button::No).input(QStringLiteral("12")).answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 0, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    QStringList textos;
    for (const auto &s : d.shown())
        textos << s.text;
    EXPECT_EQ(textos, (QStringList{QStringLiteral("Já existe uma empresa com este código: 0005\rRazão Social: PADARIA SÃO JOÃO LTDA\r"
                                                  "(Sim) Restaura para esta empresa,  (Não)Restaura para outro código"),
                                   QStringLiteral("Confirme o código empresa: "),
                                   QStringLiteral("Será restaurado para empresa Nova Codigo: 12  Confirma a Restauração ?"),
                                   QStringLiteral("O arquivo P_Ptrd não está vazio. Deseja eliminar os registros para permitir a importação ? "),
                                   QStringLiteral("Importaçao de TODOS DEPARTAMENTOS Realizada com Sucesso")}));
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 12);
    EXPECT_EQ(socios(12), (QStringList{QStringLiteral("JOÃO DA SILVA|123.456.789-01"), QStringLiteral("MARIA SOUZA|987.654.321-00")}));

    const QStringList depois = escritor.escreve(0, QDate(2014, 1, 1), QDate(2024, 6, 30));
    QStringList esperado = antes;
    esperado[0].replace(QStringLiteral("0005"), QStringLiteral("0012"));
    esperado[1].replace(0, 6, QStringLiteral("12    "));
    for (int i = 4; i <= 5; ++i)
        esperado[i].replace(0, 6, QStringLiteral("000012"));
    esperado[3].replace(QStringLiteral("0005"), QStringLiteral("0012"));
    EXPECT_EQ(depois, esperado);
}

TEST_F(Individual, NaoNaConfirmacaoParaSemNadaGravar)
{
    EscritorIndividual(*dm).escreve(0, QDate(2014, 1, 1), QDate(2024, 6, 30));
    const QString copia = arquivo(QStringLiteral("BK005.TXT"), editor());
    kx::test::ScriptedDialogs d;
    d.answer(Button::No).input(QStringLiteral("12")).answer(Button::No);
    RestauracaoIndividual r(*dm);
    EXPECT_FALSE(r.restaura(copia, 2, 0, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    EXPECT_EQ(d.shown().size(), 3);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_EMPRESA where COD_EMP = 12")).toInt(), 0);
}

TEST_F(Individual, SoEmpresasComSimECodigoVazioPara)
{
    EscritorIndividual(*dm).escreve(0, QDate(2014, 1, 1), QDate(2024, 6, 30));
    const QString copia = arquivo(QStringLiteral("BK005.TXT"), editor());
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    EXPECT_FALSE(r.restaura(copia, 2, 7, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    ASSERT_EQ(d.shown().size(), 2);
    EXPECT_EQ(d.shown().at(1).text, QStringLiteral("'' não é um valor inteiro válido."));
}

TEST_F(Individual, OpcaoTresPassaPelasSecoesDaEmpresa)
{
    EscritorIndividual(*dm).escreve(0, QDate(2014, 1, 1), QDate(2024, 6, 30));
    const QString copia = arquivo(QStringLiteral("BK005.TXT"), editor());
    kx::test::ScriptedDialogs d;
    d.answer(Button::No).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    EXPECT_TRUE(r.restaura(copia, 3, 1, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    // Straight to the working company's employees.
    ASSERT_EQ(d.shown().size(), 2);
    EXPECT_EQ(d.shown().at(0).text,
              QStringLiteral("O arquivo P_Folha não está vazio. Deseja eliminar os registros para permitir a importação ? "));
    EXPECT_EQ(d.shown().at(1).text, QStringLiteral("Importaçao do PESSOAL Realizada com Sucesso"));
}

TEST_F(Individual, SociosNaMesmaEmpresaSubstituidosUmaParadaNoMeioDeixaOsDeAntes)
{
    // Three partners, the section header in other letters and padding.
    const QString linhaSocio = escreveLinha(secaoSocios(), [](const QString &c) {
                                   return c == QLatin1String("COD_EMP") ? QVariant(5)
                                        : c == QLatin1String("NOME_SOCIO") ? QVariant(QStringLiteral("NOVO"))
                                                                           : QVariant();
                               }).texto;
    QStringList l{cabecalhoSecao(secaoEmpresas(), QStringLiteral("5")),
                  escreveLinha(secaoEmpresas(), [](const QString &) { return QVariant(); }).texto, QStringLiteral("*"),
                  QStringLiteral("o_socios            0005"), linhaSocio, linhaSocio, linhaSocio, QStringLiteral("*")};
    const QString copia = arquivo(QStringLiteral("BK005.TXT"), kx::win1252::encode(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));

    {
        // Stopped at the second row after "Sim": the partners stay as they were.
        kx::test::ScriptedDialogs d;
        d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes);
        RestauracaoIndividual r(*dm);
        int chamadas = 0;
        r.onGauge = [&](int v) {
            if (v > 0 && ++chamadas == 2)
                throw EInOutError("falha de leitura");
        };
        EXPECT_THROW(r.restaura(copia, 2, 1, QDate(2024, 1, 1), QDate(2024, 12, 31)), EInOutError);
        EXPECT_EQ(d.shown().last().text,
                  QStringLiteral("O arquivo o_socios não está vazio. Deseja eliminar os registros para permitir a importação ? "));
        dm->Tran_Main->commitRetaining();
        EXPECT_EQ(socios(5).size(), 2);
    }
    // The whole section replaces them.
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    EXPECT_TRUE(r.restaura(copia, 2, 1, QDate(2024, 1, 1), QDate(2024, 12, 31)));
    EXPECT_EQ(socios(5), (QStringList{QStringLiteral("NOVO|"), QStringLiteral("NOVO|"), QStringLiteral("NOVO|")}));
    // The existing company's register row is left as it was.
    EXPECT_EQ(scalar(QStringLiteral("select CIDADE from O_EMPRESA where COD_EMP = 5")).toString(), QStringLiteral("VITÓRIA"));
}

TEST(BackupIndividual, PeriodosSugeridos)
{
    struct Caso
    {
        QDate hoje;
        bool restauracao;
        QDate inicio, fim;
    };
    for (const Caso &c : {Caso{QDate(2025, 1, 10), true, QDate(2024, 1, 1), QDate(2024, 12, 31)},
                          Caso{QDate(2025, 1, 13), true, QDate(2025, 1, 1), QDate(2025, 12, 31)},
                          Caso{QDate(2024, 2, 10), false, QDate(2014, 1, 1), QDate(2024, 2, 29)},
                          Caso{QDate(2024, 6, 20), false, QDate(2014, 1, 1), QDate(2024, 6, 30)}}) {
        const PeriodoIndividual p = c.restauracao ? periodoRestauracaoIndividual(c.hoje) : periodoBackupIndividual(c.hoje);
        EXPECT_EQ(p.inicio, c.inicio) << c.hoje.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(p.fim, c.fim) << c.hoje.toString(Qt::ISODate).toStdString();
    }
}
