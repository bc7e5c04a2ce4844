#include "app/OU_Suporte.h"
#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"
#include "tests/data/dm_fixture.h"
#include "tests/app/remoto_fixture.h"
#include "tests/support/ScriptedDialogs.h"

using namespace kx::app;

TEST(SuporteArquivosTest, RequestNamesLinesAndAnswers)
{
    struct Nome { int cod; const char *nome; };
    for (const Nome &n : {Nome{7, "Envio0815_0007.TXT"}, Nome{1234, "Envio0815_1234.TXT"},
                          Nome{12345, "Envio0815_12345.TXT"}}) // never cut
        EXPECT_EQ(nomeArquivoSolicitacao(QStringLiteral("0815"), n.cod), QString::fromLatin1(n.nome));
    EXPECT_EQ(linhaSolicitacao(QDate(2024, 3, 5), QTime(9, 7, 3), QStringLiteral("Folha de março\r\nerrada")),
              QStringLiteral("05/03/2024 09:07:03 Folha de março\r\nerrada"));

    struct Caso { QString linha; QDate data; QTime hora; QString andamento; };
    const Caso casos[] = {
        {QStringLiteral("10/03/2024 15:20:00 Corrigido na versão 4.2   "), QDate(2024, 3, 10), QTime(15, 20), QStringLiteral("Corrigido na versão 4.2")},
        {QStringLiteral("                    Em análise"), QDate(), QTime(), QStringLiteral("Em análise")},
        {QStringLiteral("10/03/2024          ") + QString(450, QLatin1Char('x')), QDate(2024, 3, 10), QTime(), QString(400, QLatin1Char('x'))},
    };
    for (const Caso &c : casos) {
        const RetornoSuporte r = lerRetorno(c.linha);
        EXPECT_EQ(r.dataFim, c.data);
        EXPECT_EQ(r.horaFim, c.hora);
        EXPECT_EQ(r.andamento, c.andamento);
    }
    EXPECT_EQ(numeroDoRetorno(QStringLiteral("Retorno0815_0007.TXT")), 7);
    EXPECT_EQ(numeroDoRetorno(QStringLiteral("Retorno0815-1234.TXT")), 1234);
}

namespace {

class SuporteTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        ASSERT_TRUE(ftp.start({QStringLiteral("suporte")})) << ftp.server.log().toStdString();
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, TEXTO_BOLETO) values (1, 'ESCRITORIO', '0815')"));
        exec(QStringLiteral("insert into O_PENDENCIAS (COD_PEN, COD_CLIENTE, DATA_INI, HORA_INI, ATENDENTE, DESCRICAO) "
                            "values (7, 815, '2024-03-01', '08:30:15', 'ANA', :p0)"),
             {QStringLiteral("Relatório da folha\r\nsem totais")});
    }

    ServidorRemoto servidor(const QString &senha = QStringLiteral("senha-ftp")) const
    {
        ServidorRemoto s = ftp.servidor(senha);
        s.pastaSuporte = QStringLiteral("suporte");
        return s;
    }

    LoopbackFtp ftp;
};

} // namespace

TEST_F(SuporteTest, RequestIsMarkedSentOnlyWhenUploaded)
{
    struct Caso { QString senha; bool enviado; QString mensagem; };
    const Caso casos[] = {
        {QStringLiteral("errada"), false, QStringLiteral("Arquivo não foi enviado ! Verifique sua conexão e tente novamente.")},
        {QStringLiteral("senha-ftp"), true, QStringLiteral("Arquivo enviado com sucesso !!!")},
    };
    for (const Caso &c : casos) {
        kx::test::ScriptedDialogs script;
        script.answer(kx::ui::Button::Ok);
        TOF_Suporte form(servidor(c.senha));
        EXPECT_EQ(form.enviaSolicitacao(7), c.enviado);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.shown().at(0).text, c.mensagem);
        EXPECT_EQ(scalar(QStringLiteral("select CONCLUIDO from O_PENDENCIAS where COD_PEN = 7")).toString(),
                  c.enviado ? QStringLiteral("S") : QString());
    }
    EXPECT_EQ(kxtest::readFile(ftp.path(QStringLiteral("suporte/Envio0815_0007.TXT"))),
              kx::win1252::encode(QStringLiteral("01/03/2024 08:30:15 Relatório da folha\r\nsem totais\r\n")));
}

// Without a configured server a request is neither written nor marked sent.
TEST_F(SuporteTest, WithoutAServerTheRequestSaysSoFirst)
{
    kx::test::ScriptedDialogs script;
    script.answer(kx::ui::Button::Ok);
    TOF_Suporte form{ServidorRemoto{}};
    EXPECT_FALSE(form.enviaSolicitacao(7));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown().at(0).text, ServidorRemoto::naoConfigurado());
    EXPECT_FALSE(QFile::exists(kx::sys::programFile(QStringLiteral("Suporte/Envio0815_0007.TXT"))));
    EXPECT_EQ(scalar(QStringLiteral("select CONCLUIDO from O_PENDENCIAS where COD_PEN = 7")).toString(), QString());
}

TEST_F(SuporteTest, GridListsRequestsWithTheirAgeInDays)
{
    exec(QStringLiteral("insert into O_PENDENCIAS (COD_PEN, COD_CLIENTE, DATA_INI, HORA_INI, DESCRICAO) "
                        "values (8, 815, '2024-02-04', '10:00:00', 'Outra')"));
    TOF_Suporte form(servidor());
    form.carregaGrade();
    Dataset *g = form.grade();
    ASSERT_EQ(g->recordCount(), 2);
    g->first();
    // Newest first; the clock stands at 5 March 2024.
    EXPECT_EQ(g->value(QStringLiteral("COD_PEN")).toInt(), 7);
    EXPECT_EQ(g->value(QStringLiteral("DIAS")).toInt(), 4);
    g->next();
    EXPECT_EQ(g->value(QStringLiteral("COD_PEN")).toInt(), 8);
    EXPECT_EQ(g->value(QStringLiteral("DIAS")).toInt(), 30);
    EXPECT_EQ(g->field(QStringLiteral("CONCLUIDO"))->displayLabel(), QStringLiteral("Envidado ?"));
}

TEST_F(SuporteTest, AnswersAreAppliedToTheirRequests)
{
    kxtest::writeFile(ftp.path(QStringLiteral("suporte/Retorno0815_0007.TXT")),
                      kx::win1252::encode(QStringLiteral("10/03/2024 15:20:00 Corrigido na versão 4.2\r\nsegunda linha\r\n")));
    kxtest::writeFile(ftp.path(QStringLiteral("suporte/Retorno0815_0099.TXT")), "11/03/2024 10:00:00 Sem pedido\r\n");
    kxtest::writeFile(ftp.path(QStringLiteral("suporte/Retorno9999_0007.TXT")), "12/03/2024 10:00:00 Outro cliente\r\n");

    for (int vez = 0; vez < 2; ++vez) { // pressing twice gives the same result
        kx::test::ScriptedDialogs script;
        script.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
        TOF_Suporte form(servidor());
        EXPECT_EQ(form.recebeRetornos(), 1);
        ASSERT_EQ(script.shown().size(), 2);
        EXPECT_TRUE(script.shown().at(0).text.contains(QStringLiteral("Retorno0815_0099.TXT")));
        EXPECT_EQ(script.shown().at(1).text, QStringLiteral("Arquivo de Retorno recebido com sucesso!"));
        EXPECT_EQ(scalar(QStringLiteral("select ANDAMENTO from O_PENDENCIAS where COD_PEN = 7")).toString(),
                  QStringLiteral("Corrigido na versão 4.2"));
        EXPECT_EQ(scalar(QStringLiteral("select DATA_FIM from O_PENDENCIAS where COD_PEN = 7")).toDate(), QDate(2024, 3, 10));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_PENDENCIAS")).toInt(), 1);
    }
}
