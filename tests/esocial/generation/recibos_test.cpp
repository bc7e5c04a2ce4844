#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S2300.h"
#include "esocial/generation/ArquivosGerados.h"
#include "esocial/generation/RecibosSocial.h"
#include "tests/esocial/generation/esocial_fixture.h"

using namespace kx::esocial;

// The batches and receipts of company 7's eSocial form.
class RecibosSocialTest : public ESocialTest
{
protected:
    QString linha(int n, int indice, const QString &identificador, const QString &dados) const
    {
        return escreveLinhaArquivo({nomeArquivoEvento(id(n), estado.EventoAtual, indice), identificador, dados});
    }

    QStringList recibos(const QString &evento, int empresa = Company)
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select IDENTIFICADOR, NUM_RECIBO, MAT, DADOS from P_ENVIO_ESOCIAL "
                                "where COD_EMP = :e and TIPO_EVENTO = :t order by ID"));
        q.setParam(QStringLiteral("e"), empresa);
        q.setParam(QStringLiteral("t"), evento);
        QStringList l;
        for (q.open(); !q.eof(); q.next())
            l << q.asString(QStringLiteral("IDENTIFICADOR")).trimmed() + QLatin1Char('|')
                     + q.asString(QStringLiteral("NUM_RECIBO")).trimmed() + QLatin1Char('|')
                     + q.asString(QStringLiteral("MAT")).trimmed();
        return l;
    }
};

TEST_F(RecibosSocialTest, LoteRecusadoUmaLinhaPorOcorrencia)
{
    THistoricoLotes lotes(*dm, Company);
    const QDateTime agora = kx::clock::now();
    lotes.gravaRecusa(QStringLiteral("S-2200"), QString(),
                      {{QStringLiteral("401"), QStringLiteral("Lote inválido"), QStringLiteral("1"), QString()},
                       {QStringLiteral("402"), QStringLiteral("Certificado inválido"), QStringLiteral("1"), QString()}},
                      QStringLiteral("00012;00007;"), agora);
    lotes.gravaRecusa(QStringLiteral("S-2200"), QString(), {}, QStringLiteral("00012;"), agora);
    soConfirmado();
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select PROTOCOLO, OCORRENCIA, DADOS, HORA_EVENTO, DATA_EVENTO, COD_EMP from P_EVENTO_ESOCIAL "
                            "order by OCORRENCIA"));
    QStringList linhas;
    for (q.open(); !q.eof(); q.next())
        linhas << QStringList{q.asString(QStringLiteral("PROTOCOLO")), q.asString(QStringLiteral("OCORRENCIA")),
                              q.asString(QStringLiteral("DADOS")), q.asString(QStringLiteral("HORA_EVENTO")),
                              q.asDate(QStringLiteral("DATA_EVENTO")).toString(Qt::ISODate),
                              q.asString(QStringLiteral("COD_EMP"))}
                      .join(QLatin1Char('|'));
    EXPECT_EQ(linhas, (QStringList{"0|401 - Lote inválido|00012;00007;|14:30|2024-03-15|7",
                                   "0|402 - Certificado inválido|00012;00007;|14:30|2024-03-15|7"}));
}

// Accepted and still queued: the protocol is kept at once; the consultation
// that finds it processed records the receipts and the outcome, file name kept.
TEST_F(RecibosSocialTest, AceitoEmProcessamentoDepoisConsultado)
{
    estado.EventoAtual = QStringLiteral("S-1010");
    const QStringList lista = {linha(1, 0, QStringLiteral("100"), QStringLiteral("100 - SALARIO")),
                               linha(2, 1, QStringLiteral("150"), QStringLiteral("150 - HORAS EXTRAS")),
                               linha(3, 2, QStringLiteral("501"), QStringLiteral("501 - INSS"))};
    THistoricoLotes lotes(*dm, Company);
    lotes.gravaAceito(QStringLiteral("S-1010"), QStringLiteral("0"), QStringLiteral("1.2.202403.0000001"),
                      nomeArquivoLote(kx::clock::now()), lista.join(QStringLiteral("\r\n")), kx::clock::now());
    soConfirmado();
    EXPECT_EQ(scalar(QStringLiteral("select OCORRENCIA || '|' || HASH || '|' || OPERACAO from P_EVENTO_ESOCIAL")).toString(),
              "Em processamento|20240315143005-env-lot.xml|0");
    EXPECT_EQ(scalar(QStringLiteral("select DADOS from P_EVENTO_ESOCIAL")).toString(), lista.join(QStringLiteral("\r\n")));
    EXPECT_TRUE(recibos(QStringLiteral("S-1010")).isEmpty());

    // Later: two receipts and one refusal, in another order than sent.
    TRecibosSocial gravador(*dm, estado, Company);
    const TRecibosSocial::Contagem c = gravador.grava(
        {{id(3), QStringLiteral("1.1.0000000000000000003")}, {id(1), QStringLiteral("1.1.0000000000000000001")},
         {id(2), QString()}},
        lista);
    EXPECT_EQ(c.sucessos, 2);
    EXPECT_EQ(c.erros, 1);
    EXPECT_EQ(textoResultado(c.sucessos, c.erros), "Sucessos(2) - Erros(1)");
    EXPECT_TRUE(lotes.gravaResultado(QStringLiteral("1.2.202403.0000001"), textoResultado(c.sucessos, c.erros),
                                     lista.join(QStringLiteral("\r\n"))));
    EXPECT_FALSE(lotes.gravaResultado(QStringLiteral("1.2.202403.0000001"), QStringLiteral("Sucessos(9)"), QString()))
        << "a batch already recorded is not recorded again";
    soConfirmado();
    EXPECT_EQ(scalar(QStringLiteral("select OCORRENCIA || '|' || HASH from P_EVENTO_ESOCIAL")).toString(),
              "Sucessos(2) - Erros(1)|20240315143005-env-lot.xml");
    EXPECT_EQ(recibos(QStringLiteral("S-1010")),
              (QStringList{"501|1.1.0000000000000000003|", "100|1.1.0000000000000000001|"}));
    EXPECT_EQ(scalar(QStringLiteral("select DADOS || '|' || NOME_ARQUIVO || '|' || HORA_EVENTO from P_ENVIO_ESOCIAL "
                                    "where IDENTIFICADOR = '100'"))
                  .toString(),
              "100 - SALARIO|1123456780000002024031514300500001-S-1010-0.xml|14:30");
}

TEST_F(RecibosSocialTest, ResultadoPelasContagens)
{
    const struct
    {
        int sucessos, erros;
        const char *texto;
    } casos[] = {{2, 1, "Sucessos(2) - Erros(1)"}, {3, 0, "Sucessos(3)"}, {0, 2, "Erros(2)"}, {0, 0, ""}};
    for (const auto &c : casos)
        EXPECT_EQ(textoResultado(c.sucessos, c.erros), c.texto);
}

TEST_F(RecibosSocialTest, TabelaAlteradaExcluidaEExclusaoDeEvento)
{
    TRecibosSocial gravador(*dm, estado, Company);
    estado.EventoAtual = QStringLiteral("S-1010");
    estado.Operacao = 0;
    const QStringList lista = {linha(1, 0, QStringLiteral("100"), QStringLiteral("100 - SALARIO")),
                               linha(2, 1, QStringLiteral("150"), QStringLiteral("150 - HE")),
                               linha(3, 2, QStringLiteral("501"), QStringLiteral("501 - INSS"))};
    gravador.grava({{id(1), QStringLiteral("R100")}, {id(2), QStringLiteral("R150")}, {id(3), QStringLiteral("R501")}},
                   lista);
    estado.Operacao = 1;
    gravador.grava({{id(4), QStringLiteral("R150-ALT")}}, {linha(4, 0, QStringLiteral("150"), QStringLiteral("150 - HE"))});
    soConfirmado();
    EXPECT_EQ(recibos(QStringLiteral("S-1010")), (QStringList{"100|R100|", "150|R150-ALT|", "501|R501|"}));

    estado.Operacao = 2;
    const auto c = gravador.grava({{id(5), QStringLiteral("R501-EXC")}},
                                  {linha(5, 0, QStringLiteral("501"), QStringLiteral("501 - INSS"))});
    EXPECT_EQ(c.sucessos, 1);
    soConfirmado();
    EXPECT_EQ(recibos(QStringLiteral("S-1010")), (QStringList{"100|R100|", "150|R150-ALT|"}));

    // An S-3000 of an admission's receipt: the admission's row goes, the
    // exclusion keeps its own.
    estado.Operacao = -1;
    estado.EventoAtual = QStringLiteral("S-2200");
    gravador.grava({{id(6), QStringLiteral("1.1.0000000000000000066")}, {id(7), QStringLiteral("1.1.0000000000000000077")}},
                   {linha(6, 0, QStringLiteral("00012"), QStringLiteral("00012 - ANA")),
                    linha(7, 1, QStringLiteral("00013"), QStringLiteral("00013 - BIA"))});
    estado.EventoAtual = QStringLiteral("S-3000");
    gravador.grava({{id(8), QStringLiteral("1.1.0000000000000000088")}},
                   {linha(8, 0, QStringLiteral("12345678909"),
                          QStringLiteral("S-2200 1.1.0000000000000000066 12345678909"))});
    soConfirmado();
    EXPECT_EQ(recibos(QStringLiteral("S-2200")), QStringList{"00013|1.1.0000000000000000077|"});
    EXPECT_EQ(recibos(QStringLiteral("S-3000")), QStringList{"12345678909|1.1.0000000000000000088|"});
}

TEST_F(RecibosSocialTest, TrabalhadorPelaAdmissaoDaCompetenciaEReciboDoRegistroPreliminar)
{
    // Admitted twice: 2019 (dismissed) and again after the competence.
    for (const auto &[mat, admissao] : {std::pair{"00003", QDate(2019, 2, 1)}, std::pair{"00020", QDate(2024, 2, 10)},
                                        std::pair{"00031", QDate(2024, 4, 1)}})
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF) "
                            "values (:p0, :p1, 'ANA', :p2, '123.456.789-09')"),
             {Company, QString::fromLatin1(mat), admissao});
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF) "
                        "values (8, '00099', 'ANA', '2024-03-01', '123.456.789-09')"));
    estado.EventoAtual = QStringLiteral("S-1200");
    TRecibosSocial gravador(*dm, estado, Company);
    const auto c = gravador.grava(
        {{id(1), QStringLiteral("R1200")}},
        {linha(1, 0, QStringLiteral("03/2024"), QStringLiteral("00020-ANA 123.456.789-09"))});
    EXPECT_EQ(c.sucessos, 1);
    soConfirmado();
    EXPECT_EQ(recibos(QStringLiteral("S-1200")), QStringList{"03/2024|R1200|00020"});

    // The receipt of a preliminary admission lands on the employee of its key.
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF) "
                        "values (:p0, '00040', 'BIA', '2024-03-20', '987.654.321-00')"),
         {Company});
    estado.EventoAtual = QStringLiteral("S-2190");
    estado.ChavesSelecionadas = QStringLiteral("00031;00040;");
    gravador.grava({{id(2), QString()}, {id(3), QStringLiteral("1.1.0000000000000002190")}},
                   {linha(2, 0, QStringLiteral("12345678909"), QStringLiteral("CPF: 123.456.789-09")),
                    linha(3, 1, QStringLiteral("98765432100"), QStringLiteral("CPF: 987.654.321-00"))});
    soConfirmado();
    EXPECT_EQ(scalar(QStringLiteral("select RECIBO_ESOCIAL from P_FOLHA where COD_EMP = :p0 and MAT = '00040'"), {Company})
                  .toString(),
              "1.1.0000000000000002190");
    EXPECT_TRUE(scalar(QStringLiteral("select RECIBO_ESOCIAL from P_FOLHA where COD_EMP = :p0 and MAT = '00031'"), {Company})
                    .isNull());

    // The admission, the accident and the examinations keep one row per event.
    for (const char *kind : {"S-2205", "S-2210", "S-2220", "S-2240"}) {
        estado.EventoAtual = QLatin1String(kind);
        gravador.grava({{id(4), QStringLiteral("A")}, {id(5), QStringLiteral("B")}},
                       {linha(4, 0, QStringLiteral("03/2024"), QStringLiteral("00020-ANA 123.456.789-09")),
                        linha(5, 1, QStringLiteral("03/2024"), QStringLiteral("00040-BIA 987.654.321-00"))});
        soConfirmado();
        EXPECT_EQ(recibos(QLatin1String(kind)), (QStringList{"03/2024|A|00020", "03/2024|B|00040"})) << kind;
    }
}

TEST_F(RecibosSocialTest, EventoSemLinhaContaComoErro)
{
    estado.EventoAtual = QStringLiteral("S-1010");
    TRecibosSocial gravador(*dm, estado, Company);
    const auto c = gravador.grava({{id(1), QStringLiteral("R1")}, {id(9), QStringLiteral("R9")}},
                                  {linha(1, 0, QStringLiteral("100"), QStringLiteral("100 - SALARIO"))});
    EXPECT_EQ(c.sucessos, 1);
    EXPECT_EQ(c.erros, 1);
    soConfirmado();
    EXPECT_EQ(recibos(QStringLiteral("S-1010")), QStringList{"100|R1|"});
}

TEST_F(RecibosSocialTest, HistoricoDoEventoEDaCompetencia)
{
    const kx::data::ConsultaSql lotes = consultaLotes(Company, QStringLiteral("S-1010"));
    EXPECT_FALSE(lotes.sql.contains(QStringLiteral("S-1010")));
    const QVariantList linhas[] = {{7, 1, "S-1200", "03/2024", "A"}, {7, 2, "S-1200", "13/2023", "B"},
                                   {7, 3, "S-1010", "100", "C"}, {8, 1, "S-1200", "03/2024", "D"}};
    for (const QVariantList &l : linhas)
        exec(QStringLiteral("insert into P_ENVIO_ESOCIAL (COD_EMP, ID, TIPO_EVENTO, IDENTIFICADOR, NUM_RECIBO) "
                            "values (:p0, :p1, :p2, :p3, :p4)"),
             l);
    const auto recibosDa = [this](const kx::data::ConsultaSql &c) {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(c.sql);
        q.setParams(c.params);
        QStringList l;
        for (q.open(); !q.eof(); q.next())
            l << q.asString(QStringLiteral("NUM_RECIBO")).trimmed();
        return l;
    };
    EXPECT_EQ(recibosDa(consultaRecibos(Company, QStringLiteral("S-1200"), QStringLiteral("03/2024"), false)),
              QStringList{"A"});
    EXPECT_EQ(recibosDa(consultaRecibos(Company, QStringLiteral("S-1200"), QStringLiteral("12/2023"), true)),
              QStringList{"B"});
    EXPECT_EQ(recibosDa(consultaRecibos(Company, QStringLiteral("S-1010"), QStringLiteral("03/2024"), true)),
              QStringList{"C"});
}

// The worker events' lines name the worker of the latest admission with the
// CPF, and end with his masked CPF, which the receipts read back.
TEST_F(RecibosSocialTest, LinhaDoTrabalhadorPeloCpf)
{
    for (const auto &[mat, admissao] : {std::pair{"00003", QDate(2019, 2, 1)}, std::pair{"00020", QDate(2024, 2, 10)}})
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF) "
                            "values (:p0, :p1, 'ANA DA SILVA', :p2, '123.456.789-09')"),
             {Company, QString::fromLatin1(mat), admissao});
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF) "
                        "values (8, '00099', 'OUTRA', '2024-03-01', '123.456.789-09')"));
    EXPECT_EQ(trabalhadorDaLinha(Company, QStringLiteral("123.456.789-09")), "00020-ANA DA SILVA 123.456.789-09");
    EXPECT_EQ(trabalhadorDaLinha(Company, QStringLiteral("987.654.321-00")), QString());

    TKdxeSocial comp;
    const ContextoLinhas contexto{QStringLiteral("12/2023"), true,
                                  [](const QString &cpf) { return trabalhadorDaLinha(Company, cpf); }};
    TEvtRemun remuneracao(&comp);
    remuneracao.ideTrabalhador().cpfTrab = QStringLiteral("12345678909");
    auto l = identificacaoDoEvento(remuneracao, contexto);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->identificador, "13/2023");
    EXPECT_EQ(l->dados, "00020-ANA DA SILVA 123.456.789-09");

    TevtMonit exame(&comp);
    exame.ideVinculo().cpfTrab = QStringLiteral("12345678909");
    l = identificacaoDoEvento(exame, contexto);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->identificador, "12/2023") << "the competence, not the 13th";
    const QString linha = escreveLinhaArquivo({QStringLiteral("x-S-2220-0.xml"), l->identificador, l->dados});
    EXPECT_EQ(linha.right(14), "123.456.789-09");

    TEvtTSVInicio inicio(&comp);
    inicio.trabalhador().cpfTrab = QStringLiteral("98765432100");
    inicio.trabalhador().nmTrab = QStringLiteral("BIA SOCIA");
    l = identificacaoDoEvento(inicio, contexto);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->identificador, "98765432100");
    EXPECT_EQ(l->dados, "98765432100 - BIA SOCIA");
}

// The start of a worker without bond marks his registration as known to the
// government when its receipt comes, not when it is built: an unanswered or
// refused start leaves the register as it was.
TEST_F(RecibosSocialTest, InicioSemVinculoAceitoMarcaAMatricula)
{
    for (const char *valores : {"'00030', 'CARLOS', '2024-03-01', '123.456.789-09', 721",
                                "'00031', 'PAULO', '2024-03-01', '987.654.321-00', 701",
                                "'00012', 'CARLOS', '2015-03-01', '123.456.789-09', 101"})
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF, CAT) values (:p0, %1)")
                 .arg(QLatin1String(valores)),
             {Company});
    estado.EventoAtual = QStringLiteral("S-2300");
    TRecibosSocial gravador(*dm, estado, Company);
    const auto c = gravador.grava({{id(1), QStringLiteral("1.1.0000000000000002300")}, {id(2), QString()}},
                                  {linha(1, 0, QStringLiteral("12345678909"), QStringLiteral("12345678909 - CARLOS")),
                                   linha(2, 1, QStringLiteral("98765432100"), QStringLiteral("98765432100 - PAULO"))});
    EXPECT_EQ(c.sucessos, 1);
    EXPECT_EQ(c.erros, 1);
    soConfirmado();
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select MAT, IDEPE from P_FOLHA where COD_EMP = :e order by MAT"));
    q.setParam(QStringLiteral("e"), Company);
    QStringList marcas;
    for (q.open(); !q.eof(); q.next())
        marcas << q.asString(QStringLiteral("MAT")).trimmed() + QLatin1Char('|') + q.asString(QStringLiteral("IDEPE"));
    EXPECT_EQ(marcas, (QStringList{"00012|", "00030|S", "00031|"}));
}
