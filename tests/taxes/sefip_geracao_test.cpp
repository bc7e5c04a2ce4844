#include "tests/taxes/sefip_fixture.h"

using kx::taxes::sefip::GeracaoSefip;
using kx::taxes::sefip::Mes12;

// One employee of a company of code 115 in 03/2024, blank modality: one pass
// with "00", "10", "30" and "90", the last without a line end.
TEST_F(SefipTest, OneWorkerOneFileByteForByte)
{
    folha("00001", 3, 2024);
    linha("00001", "501", 150, 3, 2024);
    const auto passadas = gera(opcoes(QStringLiteral("03/2024")));
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(passadas[0].marca, QStringLiteral("B"));
    EXPECT_EQ(passadas[0].bytes, golden(QStringLiteral("sefip_115_032024.RE")));
    EXPECT_FALSE(QFile::exists(GeracaoSefip::sefipReModalidade1(unidade.path())));
    for (const QByteArray &l : linhas(passadas[0].bytes))
        EXPECT_EQ(l.size(), l.startsWith("90") ? 360 : 361) << l.left(2).toStdString();
    EXPECT_FALSE(passadas[0].bytes.endsWith("\r\n"));
    EXPECT_EQ(ultimaEmpresa, Empresa);
    EXPECT_TRUE(recusas.isEmpty());
}

// " SEFIP - MÊS 12 " left on Comp 13 counts only in December: a March run is
// the normal one.
TEST_F(SefipTest, ThirteenthChoiceIgnoredOutsideDecember)
{
    folha("00001", 3, 2024);
    auto o = opcoes(QStringLiteral("03/2024"));
    o.mes12 = Mes12::Comp13;
    const auto passadas = gera(o);
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(passadas[0].bytes, golden(QStringLiteral("sefip_115_032024.RE")));
}

// December on "Comp 13": one thirteenth-salary pass, competence 202413,
// modality "1", blank FGTS indicator, only the 13th-salary lines.
TEST_F(SefipTest, Comp13InDecember)
{
    folha("00001", 12, 2024);
    linha("00001", "013", 3000, 12, 2024, "D");
    auto o = opcoes(QStringLiteral("12/2024"));
    o.mes12 = Mes12::Comp13;
    const auto passadas = gera(o);
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(passadas[0].marca, QStringLiteral("1"));
    EXPECT_EQ(passadas[0].bytes, golden(QStringLiteral("sefip_comp13_122024.RE")));
}

// December on "Normal - Só 13° Salário (FGTS)" with FPAS 868: modality "9"
// in the blank-modality file.
TEST_F(SefipTest, ThirteenthFgtsOnlyOfFpas868)
{
    exec(QStringLiteral("update O_EMPRESA set FPAS = '868' where COD_EMP = :p0"), {Empresa});
    linha("00001", "013", 3000, 12, 2024, "D");
    auto o = opcoes(QStringLiteral("12/2024"));
    o.mes12 = Mes12::SoTrezeFgts;
    const auto passadas = gera(o);
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(passadas[0].marca, QStringLiteral("B"));
    EXPECT_EQ(campo(passadas[0].bytes, "00", 302, 302), QByteArray("9"));
    EXPECT_EQ(campo(passadas[0].bytes, "30", 124, 134), QByteArray(11, ' ')) << "no registration with FPAS 868";
}

// A worker dismissed in the month with a cause below "10": pass 1 with the
// others in the blank modality, pass 2 with the dismissal in modality 1.
TEST_F(SefipTest, DismissalGoesToASecondPassOfModality1)
{
    ana();
    demite("00002", QDate(2024, 5, 10), "01");
    folha("00001", 5, 2024);
    linha("00002", "001", 1500, 5, 2024);
    const auto passadas = gera(opcoes(QStringLiteral("05/2024")));
    ASSERT_EQ(passadas.size(), 2);
    EXPECT_EQ(passadas[0].marca, QStringLiteral("B"));
    EXPECT_EQ(passadas[0].bytes, golden(QStringLiteral("sefip_demissao_pass1.RE")));
    EXPECT_EQ(passadas[1].marca, QStringLiteral("1"));
    EXPECT_EQ(passadas[1].bytes, golden(QStringLiteral("sefip_demissao_pass2.RE")));
    EXPECT_TRUE(QFile::exists(GeracaoSefip::sefipRe(unidade.path())));
    EXPECT_TRUE(QFile::exists(GeracaoSefip::sefipReModalidade1(unidade.path())));
}

// A taker company of code 155: a CNPJ taker carries the company's GPS code,
// a CEI taker "2208"; each taker's workers follow its record "20".
TEST_F(SefipTest, ServiceTakersOfCode155)
{
    exec(QStringLiteral("update O_EMPRESA set CODREC = '155' where COD_EMP = :p0"), {Empresa});
    ana();
    tomador("T2", "OBRA BETA", "12.345.67890/12", "2", "RUA DOIS", "2", "BAIRRO B", "29300-000", "CARIACICA");
    alfa();
    folha("00001", 3, 2024, QStringLiteral("T1"));
    linha("00002", "001", 1500, 3, 2024, "N", QStringLiteral("T2"));
    const auto passadas = gera(opcoes(QStringLiteral("03/2024"), QStringLiteral("155")));
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(passadas[0].bytes, golden(QStringLiteral("sefip_155_tomadores.RE")));
}

// Each company of the run reads its own compensation: the second company's
// record "12" comes from its own row, not from the company under the cursor.
TEST_F(SefipTest, EachCompanyCarriesItsOwnCompensation)
{
    empresa(8, "22.333.444/0001-05", "115", "MERCADO DOIS LTDA");
    empregado("00001", "JOÃO PEREIRA", "123.45678.90-1", QDate(2020, 2, 1), QDate(1990, 5, 15), "1234567", "00012",
              "7841-05", 8);
    folha("00001", 3, 2024);
    folha("00001", 3, 2024, {}, 8);
    compensacao(8, QDate(2024, 3, 31), 321.5);
    compensacao(Empresa, QDate(2024, 2, 29), 999); // another month: not this run's
    auto o = opcoes(QStringLiteral("03/2024"));
    o.empresasMarcadas = {Empresa, 8};
    const auto passadas = gera(o);
    ASSERT_EQ(passadas.size(), 2);
    // In CNPJ order: company 7 (11...) first.
    EXPECT_EQ(campo(passadas[0].bytes, "10", 3, 17), QByteArray("111222333000181"));
    EXPECT_EQ(campo(passadas[0].bytes, "12", 1, 2), QByteArray("(sem registro)"));
    EXPECT_EQ(campo(passadas[1].bytes, "10", 3, 17), QByteArray("122333444000105"));
    EXPECT_EQ(campo(passadas[1].bytes, "12", 1, 17), QByteArray("12122333444000105"));
    EXPECT_EQ(campo(passadas[1].bytes, "12", 54, 68), QByteArray("000000000000000"));
    EXPECT_EQ(linhas(passadas[1].bytes).size(), 5);
    EXPECT_EQ(ultimaEmpresa, 8);
}

// A taker with a retention in a company whose code is not 115: record "21"
// follows "20" with the retention and the competence as its period; the
// company's own compensation wins when there is one.
TEST_F(SefipTest, TakerCompensationRecord)
{
    exec(QStringLiteral("update O_EMPRESA set CODREC = '150' where COD_EMP = :p0"), {Empresa});
    alfa();
    folha("00001", 3, 2024, QStringLiteral("T1"));
    retencao(123.45);
    auto passadas = gera(opcoes(QStringLiteral("03/2024"), QStringLiteral("150")));
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(tipos(passadas[0].bytes), (QList<QByteArray>{"00", "10", "20", "21", "30", "90"}));
    EXPECT_EQ(campo(passadas[0].bytes, "21", 18, 32), QByteArray("133444555000166"));
    EXPECT_EQ(campo(passadas[0].bytes, "21", 54, 80), QByteArray("000000000012345202403202403"));
    EXPECT_EQ(campo(passadas[0].bytes, "21", 81, 155), QByteArray(75, '0'));

    compensacao(Empresa, QDate(2024, 3, 31), 50);
    passadas = gera(opcoes(QStringLiteral("03/2024"), QStringLiteral("150")));
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(campo(passadas[0].bytes, "21", 54, 68), QByteArray("000000000005000"));
}

// The checks of the start: the accountant's CPF, a company under the cursor
// that is not marked. Nothing is generated and the old files are gone.
TEST_F(SefipTest, StartChecksStopTheRun)
{
    folha("00001", 3, 2024);
    QDir(unidade.path()).mkpath(QStringLiteral("Sefip"));
    QFile velho(GeracaoSefip::sefipRe(unidade.path()));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("antigo");
    velho.close();

    auto o = opcoes(QStringLiteral("03/2024"));
    o.empresaCorrenteMarcada = false;
    dialogos.answer(kx::ui::Button::Ok);
    EXPECT_TRUE(gera(o).isEmpty());
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Nenhuma empresa foi escolhida! Marque a empresa e retorne."));
    EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Error);
    EXPECT_FALSE(QFile::exists(GeracaoSefip::sefipRe(unidade.path())));
    EXPECT_TRUE(QDir(unidade.path()).exists(QStringLiteral("Sefip/Modalidade1")));

    exec(QStringLiteral("update O_VARIAVEL set CPF_CNPJ_CONTADOR = '123.456.789-0'"));
    dialogos.answer(kx::ui::Button::Ok);
    EXPECT_TRUE(gera(opcoes(QStringLiteral("03/2024"))).isEmpty());
    EXPECT_EQ(dialogos.shown().last().text,
              QStringLiteral("IMPORTANTE !!\r\nO CPF do contador é inválido!!\r\nAcertar no Utilitário/Parâmetro do Sistema"));
    EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Information);

    // The office's own CEI/CNPJ makes the accountant's CPF unnecessary.
    exec(QStringLiteral("update O_VARIAVEL set CEI_CNPJ_VAL = '44.555.666/0001-77'"));
    const auto passadas = gera(opcoes(QStringLiteral("03/2024")));
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(campo(passadas[0].bytes, "00", 54, 69), QByteArray("1144555666000177"));
}

// Paid late, the FGTS or the INSS goes with the date typed; a date that is
// none stops the run with a message before any file is touched.
TEST_F(SefipTest, ALatePaymentWithoutAValidDateStopsTheRun)
{
    folha("00001", 3, 2024);
    const QDate valida(2024, 4, 25);
    const QDate invalida = QDate::fromString(QStringLiteral("31/02/2024"), QStringLiteral("dd/MM/yyyy"));
    const struct
    {
        bool fgtsNoPrazo;
        QDate dataFgts;
        bool inssNoPrazo;
        QDate dataInss;
        const char *mensagem; // none: the file is written with the dates
    } casos[] = {
        {false, invalida, true, QDate(), "Data de pagamento do FGTS inválida!"},
        {false, QDate(), true, QDate(), "Data de pagamento do FGTS inválida!"},
        {true, QDate(), false, invalida, "Data de pagamento do INSS inválida!"},
        {false, valida, false, QDate(), "Data de pagamento do INSS inválida!"},
        {false, valida, false, valida, nullptr},
        {true, invalida, true, invalida, nullptr}, // on time: the dates count for nothing
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "gera");
        QFile::remove(GeracaoSefip::sefipRe(unidade.path()));
        auto o = opcoes(QStringLiteral("03/2024"));
        o.fgtsNoPrazo = c.fgtsNoPrazo;
        o.dataFgts = c.dataFgts;
        o.inssNoPrazo = c.inssNoPrazo;
        o.dataInss = c.dataInss;
        const qsizetype antes = dialogos.shown().size();
        if (c.mensagem)
            dialogos.answer(kx::ui::Button::Ok);
        const auto passadas = gera(o);
        if (c.mensagem) {
            EXPECT_TRUE(passadas.isEmpty());
            ASSERT_EQ(dialogos.shown().size(), antes + 1);
            EXPECT_EQ(dialogos.shown().last().text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Error);
            EXPECT_FALSE(QFile::exists(GeracaoSefip::sefipRe(unidade.path())));
        } else {
            ASSERT_EQ(passadas.size(), 1);
            EXPECT_EQ(dialogos.shown().size(), antes);
            EXPECT_EQ(campo(passadas[0].bytes, "00", 303, 310), c.fgtsNoPrazo ? QByteArray(8, ' ') : QByteArray("25042024"));
            EXPECT_EQ(campo(passadas[0].bytes, "00", 312, 319), c.inssNoPrazo ? QByteArray(8, ' ') : QByteArray("25042024"));
        }
    }
}

// A worker whose record would not be 360 characters is left out and listed;
// the others are written. A later pass left without workers is not copied.
TEST_F(SefipTest, RefusedWorkersAreListedAndLeftOut)
{
    empregado("00002", "ANA SOUZA", "222.22222.22-2", QDate(2021, 3, 1), QDate(), "7654321", "00034", "4110-10");
    rui();
    demite("00003", QDate(2024, 3, 10), "07"); // a motive without a row
    folha("00001", 3, 2024);
    folha("00002", 3, 2024);
    folha("00003", 3, 2024);
    dialogos.answer(kx::ui::Button::Ok);
    const auto passadas = gera(opcoes(QStringLiteral("03/2024")));
    ASSERT_EQ(passadas.size(), 1) << "pass 2 had no worker left and is not copied";
    EXPECT_EQ(passadas[0].marca, QStringLiteral("B"));
    EXPECT_FALSE(QFile::exists(GeracaoSefip::sefipReModalidade1(unidade.path())));
    EXPECT_EQ(tipos(passadas[0].bytes), (QList<QByteArray>{"00", "10", "30", "90"}));
    EXPECT_EQ(campo(passadas[0].bytes, "30", 54, 65), QByteArray("JOAO PEREIRA"));
    ASSERT_EQ(recusas.size(), 2);
    EXPECT_EQ(recusas[0].texto(), QStringLiteral("Empresa 7, empregado 00002 - ANA SOUZA: data de nascimento"));
    EXPECT_EQ(recusas[1].texto(),
              QStringLiteral("Empresa 7, empregado 00003 - RUI COSTA: motivo de desligamento \"07\" sem cadastro"));
    EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Warning);
    EXPECT_TRUE(dialogos.shown().last().text.contains(recusas[1].texto()));
}

// A company whose inscription has none of the known lengths gives no file.
TEST_F(SefipTest, CompanyWithABadInscriptionGivesNoFile)
{
    exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '11.222.333/00' where COD_EMP = :p0"), {Empresa});
    folha("00001", 3, 2024);
    dialogos.answer(kx::ui::Button::Ok);
    EXPECT_TRUE(gera(opcoes(QStringLiteral("03/2024"))).isEmpty());
    EXPECT_FALSE(QFile::exists(GeracaoSefip::sefipRe(unidade.path())));
    ASSERT_EQ(recusas.size(), 1);
    EXPECT_EQ(recusas[0].texto(), QStringLiteral("Empresa 7 - PADARIA BOM PÃO LTDA: inscrição da empresa"));
}

// A copy that fails is reported and the run goes on.
TEST_F(SefipTest, FailedCopyIsReported)
{
    folha("00001", 3, 2024);
    QDir(unidade.path()).mkpath(QStringLiteral("Sefip/SEFIP.RE")); // a folder where the file should go
    dialogos.answer(kx::ui::Button::Ok);
    gera(opcoes(QStringLiteral("03/2024")));
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown().first().text,
              QStringLiteral("Erro ao copiar arquivo Editor.TXT p/ ") + GeracaoSefip::sefipRe(unidade.path()));
    EXPECT_EQ(ultimaEmpresa, Empresa);
}

// The restriction to marked employees: only they get records.
TEST_F(SefipTest, OnlyMarkedEmployees)
{
    ana();
    rui();
    folha("00001", 3, 2024);
    folha("00002", 3, 2024);
    folha("00003", 3, 2024);
    auto o = opcoes(QStringLiteral("03/2024"));
    o.cbEmpregado = true;
    o.empregadosMarcados = {QStringLiteral("00001"), QStringLiteral("00003")};
    const auto passadas = gera(o);
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(campo(passadas[0].bytes, "30", 54, 65, 0), QByteArray("JOAO PEREIRA"));
    EXPECT_EQ(campo(passadas[0].bytes, "30", 54, 62, 1), QByteArray("RUI COSTA"));
    EXPECT_EQ(campo(passadas[0].bytes, "30", 1, 2, 2), QByteArray("(sem registro)"));
}

// The service takers are read for each company of the run: a second company
// with a taker and a retention gets "20" and "21", the first none.
TEST_F(SefipTest, EachCompanyReadsItsOwnServiceTakers)
{
    empresa(8, "22.333.444/0001-05", "150", "MERCADO DOIS LTDA");
    empregado("00001", "JOÃO PEREIRA", "123.45678.90-1", QDate(2020, 2, 1), QDate(1990, 5, 15), "1234567", "00012",
              "7841-05", 8);
    alfa(8);
    folha("00001", 3, 2024);
    folha("00001", 3, 2024, QStringLiteral("T1"), 8);
    retencao(80, 8);
    auto o = opcoes(QStringLiteral("03/2024"));
    o.empresasMarcadas = {Empresa, 8};
    const auto passadas = gera(o);
    ASSERT_EQ(passadas.size(), 2);
    EXPECT_EQ(tipos(passadas[0].bytes), (QList<QByteArray>{"00", "10", "30", "90"}));
    EXPECT_EQ(tipos(passadas[1].bytes), (QList<QByteArray>{"00", "10", "20", "21", "30", "90"}));
    EXPECT_EQ(campo(passadas[1].bytes, "21", 54, 68), QByteArray("000000000008000"));
    EXPECT_EQ(campo(passadas[1].bytes, "30", 18, 32), QByteArray("133444555000166"));
}

// "Tomador" on "Indiv.": only the marked takers; "CNPJ/CEI ? " on "155":
// only the takers of that code, and the run's code becomes "155".
TEST_F(SefipTest, TakerChoices)
{
    ana();
    alfa();
    tomador("T2", "OBRA BETA", "12.345.67890/12", "2", "RUA DOIS", "2", "BAIRRO B", "29300-000", "CARIACICA");
    exec(QStringLiteral("update P_TOMADOR set COD_REC_FGTS = '155' where COD_TOMADOR = 'T2'"));
    folha("00001", 3, 2024, QStringLiteral("T1"));
    linha("00002", "001", 1500, 3, 2024, "N", QStringLiteral("T2"));

    auto o = opcoes(QStringLiteral("03/2024"), QStringLiteral("150"));
    o.tomadorIndividual = true;
    o.tomadoresMarcados = {QStringLiteral("T2")};
    o.tomadorCorrente = QStringLiteral("T2");
    auto passadas = gera(o);
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(campo(passadas[0].bytes, "20", 54, 62), QByteArray("OBRA BETA"));
    EXPECT_EQ(campo(passadas[0].bytes, "20", 1, 2, 1), QByteArray("(sem registro)"));
    EXPECT_EQ(campo(passadas[0].bytes, "30", 54, 62), QByteArray("ANA SOUZA"));
    EXPECT_EQ(campo(passadas[0].bytes, "00", 298, 300), QByteArray("150"));

    o = opcoes(QStringLiteral("03/2024"), QStringLiteral("150"));
    o.cnpjCei = 2;
    passadas = gera(o);
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(campo(passadas[0].bytes, "00", 298, 300), QByteArray("155"));
    EXPECT_EQ(campo(passadas[0].bytes, "20", 18, 32), QByteArray("2  123456789012"));
    EXPECT_EQ(campo(passadas[0].bytes, "20", 194, 197), QByteArray("2208"));
    EXPECT_EQ(campo(passadas[0].bytes, "20", 1, 2, 1), QByteArray("(sem registro)"));
}

// An individual micro-entrepreneur whose compensation was not calculated:
// the message, and the company is left out.
TEST_F(SefipTest, MicroEntrepreneurWithoutCompensation)
{
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'M', CODREC = '150' where COD_EMP = :p0"), {Empresa});
    alfa();
    folha("00001", 3, 2024, QStringLiteral("T1"));
    retencao(80);
    dialogos.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
    EXPECT_TRUE(gera(opcoes(QStringLiteral("03/2024"), QStringLiteral("150"))).isEmpty());
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown()[0].text, QStringLiteral("Não existe valor de compensação para o MEI.\r\n\r\nVá na tela de "
                                                       "GPS e calcule a GPS para gerar o valor de compensação."));
    EXPECT_EQ(dialogos.shown()[0].messageKind, kx::ui::MessageKind::Error);
    ASSERT_EQ(recusas.size(), 1);
    EXPECT_EQ(recusas[0].motivo, QStringLiteral("compensação do MEI não calculada"));
}

// A leave read from the register: February gives the departure, March the
// departure and the return, after the worker's "30".
TEST_F(SefipTest, LeavesFromTheRegister)
{
    exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFF, AFICA, AFFCA) values (:p0, '00001', :p1, "
                        ":p2, 'P1', 'Z5')"),
         {Empresa, QDateTime(QDate(2024, 2, 10), QTime(0, 0)), QDateTime(QDate(2024, 3, 20), QTime(0, 0))});
    folha("00001", 2, 2024);
    folha("00001", 3, 2024);
    auto passadas = gera(opcoes(QStringLiteral("02/2024")));
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(campo(passadas[0].bytes, "32", 124, 134), QByteArray("P109022024 "));
    EXPECT_EQ(campo(passadas[0].bytes, "32", 1, 2, 1), QByteArray("(sem registro)"));
    passadas = gera(opcoes(QStringLiteral("03/2024")));
    ASSERT_EQ(passadas.size(), 1);
    EXPECT_EQ(campo(passadas[0].bytes, "32", 124, 133, 0), QByteArray("P109022024"));
    EXPECT_EQ(campo(passadas[0].bytes, "32", 124, 133, 1), QByteArray("Z520032024"));
}
