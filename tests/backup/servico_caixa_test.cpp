#include <gtest/gtest.h>

#include "backup/BackupIndividual.h"
#include "backup/RestauracaoIndividual.h"
#include "tests/backup/individual_fixture.h"
#include "tests/support/ScriptedDialogs.h"

using namespace kx::backup;
using individual_test::Individual;
using kx::ui::Button;

namespace servico_caixa_test {

using individual_test::arquivoCom;
using individual_test::campo;
using individual_test::daSecao;
using individual_test::dia;
using individual_test::inicioDoCampo;
using individual_test::linhaDe;
using individual_test::secaoDe;
using individual_test::textos;

QString brancos(int n)
{
    return QString(n, QLatin1Char(' '));
}

const SecaoIndividual &parcelas()
{
    return *secaoDe("O_Servico").detalhes.at(0);
}

const QString ServicoCab = QStringLiteral("O_Servico").leftJustified(20, QLatin1Char(' '));

QString cabecalho(const char *nome)
{
    return QString::fromLatin1(nome).leftJustified(20, QLatin1Char(' '));
}

} // namespace servico_caixa_test

using namespace servico_caixa_test;

TEST(BackupIndividual, LinhasDoServicoEDoCaixa)
{
    const QList<std::tuple<const SecaoIndividual *, int, QString, int>> casos{
        {&secaoDe("O_Servico"), 134, QStringLiteral("DATA"), 3},
        {&secaoDe("O_Servico"), 134, QStringLiteral("ISS"), 71},
        {&secaoDe("O_Servico"), 134, QStringLiteral("COD_CLIENTE"), 127},
        {&parcelas(), 28, QStringLiteral("DATAV"), 6},
        {&parcelas(), 28, QStringLiteral("VALOR"), 15},
        {&secaoDe("X_CAP"), 112, QStringLiteral("COD_IMP_NOTA"), 87},
        {&secaoDe("X_CAH"), 60, QStringLiteral("DESCRICAO"), 50},
        {&secaoDe("X_CPR"), 300, QStringLiteral("DATA_PAGAMENTO"), 25},
        {&secaoDe("X_CPR"), 300, QStringLiteral("COD_ESPECIE"), 98},
        {&secaoDe("X_CPR"), 300, QStringLiteral("HISTORICO"), 100},
    };
    for (const auto &[secao, largura, coluna, inicio] : casos) {
        SCOPED_TRACE(coluna.toStdString());
        EXPECT_EQ(secao->largura(), largura);
        EXPECT_EQ(linhaDe(*secao, {}).size(), largura);
        EXPECT_EQ(inicioDoCampo(*secao, coluna), inicio);
    }

    // A seven-digit number is cut to its first six and listed; a negative
    // amount keeps its sign; the client code ends the row with no blank.
    const LinhaIndividual g = escreveLinha(secaoDe("O_Servico"), [](const QString &c) -> QVariant {
        if (c == QLatin1String("NOTA"))
            return 1234567;
        if (c == QLatin1String("VALORD"))
            return -5.5;
        if (c == QLatin1String("COD_CLIENTE"))
            return QStringLiteral("4.2");
        return {};
    });
    EXPECT_EQ(g.texto.mid(11, 7), QStringLiteral("123456 "));
    EXPECT_EQ(g.texto.mid(55, 14), campo(QStringLiteral("-5,5"), 13));
    EXPECT_TRUE(g.texto.endsWith(QStringLiteral(" 42      ")));
    EXPECT_EQ(g.naoCabem, QStringList{QStringLiteral("NOTA")});
    // A negative amount is read and left out.
    QVariantMap v = leLinha(secaoDe("O_Servico"), g.texto);
    secaoDe("O_Servico").padroes(v, g.texto);
    EXPECT_FALSE(v.contains(QStringLiteral("VALORD")));
    EXPECT_EQ(v.value(QStringLiteral("NOTA")).toInt(), 123456);
    EXPECT_EQ(v.value(QStringLiteral("COD_CLIENTE")).toInt(), 42);
    // Only the first two characters of an instalment's DUP.
    EXPECT_EQ(linhaDe(parcelas(), {{QStringLiteral("DUP"), QStringLiteral("01/03   ")}}).mid(2, 3), QStringLiteral("01 "));

    // Cash chart rows end with two blanks; descriptions carry ten characters.
    const QString conta = linhaDe("X_CAP", {{QStringLiteral("COD_CONTA"), QStringLiteral("101")}});
    EXPECT_EQ(conta.left(8), QStringLiteral("101     "));
    EXPECT_TRUE(conta.endsWith(QStringLiteral("  ")));
    const QString hist = linhaDe("X_CAH", {{QStringLiteral("DESCRICAO"), QStringLiteral("PAGAMENTO DE FORNECEDORES")}});
    EXPECT_EQ(hist.mid(49), QStringLiteral("PAGAMENTO  "));
    EXPECT_FALSE(leLinha(secaoDe("X_CAH"), hist).contains(QStringLiteral("DESCRICAO")));
}

TEST_F(Individual, NotasDeServicoIdaEVolta)
{
    auto nota = [&](int id, const char *data, int numero, const QVariant &valord, const QVariant &tomPre) {
        exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, DATA, NOTA, NOTAF, VALOR, VALORBC, VALORD, ISS, "
                            "COD_CLIENTE, TOM_PRE, COD_IR) values (:p0, 5, :p1, :p2, :p2, 1000.25, 1000, :p3, 50, 42, :p4, 'X')"),
             {id, QString::fromLatin1(data), numero, valord, tomPre});
    };
    nota(9001, "2024-03-10", 1234567, -5.5, QString());
    nota(9002, "2024-03-11", 7, 0.0, QStringLiteral("T")); // taken: never written, never replaced
    nota(9003, "2024-02-20", 5, 0.0, QVariant());
    auto parcela = [&](int id, int servico, const char *dup, const char *datav, double valor) {
        exec(QStringLiteral("insert into O_SERVICO_FATU (ID, COD_EMP, ID_SERVICO, DUP, DATAV, VALOR) values (:p0, 5, :p1, :p2, :p3, :p4)"),
             {id, servico, QString::fromLatin1(dup), QString::fromLatin1(datav), valor});
    };
    parcela(9101, 9001, "1/3", "2024-04-10", 150.5);
    parcela(9102, 9001, "2/3", "2024-05-10", 400);
    parcela(9103, 9001, "3/3", "2024-06-10", 449.75);
    parcela(9104, 9003, "1", "2024-03-20", 1000.25);
    exec(QStringLiteral("insert into O_SERVICO_ITEM (ID, COD_EMP, ID_SERVICO, ITEM, COD_PRODUTO) values (9201, 5, 9001, 1, 'A')"));

    EscritorIndividual escritor(*dm);
    QStringList mensagens;
    escritor.onDepartamentoFeito = [&](const QString &m) { mensagens << m; };
    const QStringList arquivo = escritor.escreve(4, QDate(2024, 2, 1), QDate(2024, 3, 31));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Back-up INDIVIDUAL de SERVIÇOS Realizada com Sucesso")});
    auto g = [](const char *data, const char *numero, const char *valord) {
        return QStringLiteral("G ") + campo(QString::fromLatin1(data), 8) + campo(QString::fromLatin1(numero), 6)
               + campo(QString::fromLatin1(numero), 6) + campo(QStringLiteral("1000,25"), 14) + campo(QStringLiteral("1000"), 14)
               + campo(QString::fromLatin1(valord), 14) + campo(QStringLiteral("50"), 10) + campo(QString(), 14)
               + campo(QString(), 14) + campo(QString(), 14) + QStringLiteral("42      ");
    };
    auto h = [](const char *dup, const char *datav, const char *valor) {
        return QStringLiteral("H ") + campo(QString::fromLatin1(dup), 2) + campo(QString::fromLatin1(datav), 8)
               + campo(QString::fromLatin1(valor), 13);
    };
    const QStringList esperado{g("20022024", "5", "0"), h("1", "20032024", "1000,25"),
                               g("10032024", "123456", "-5,5"), h("1/", "10042024", "150,5"),
                               h("2/", "10052024", "400"), h("3/", "10062024", "449,75")};
    EXPECT_EQ(daSecao(arquivo, ServicoCab), esperado);
    EXPECT_EQ(arquivo.last(), QStringLiteral("*"));
    EXPECT_EQ(escritor.naoCabem(), (QStringList{QStringLiteral("O_Servico, linha 2: NOTA"), QStringLiteral("O_Servico, linha 2: NOTAF")}));

    // March only, twice, under each regime: the March invoice is replaced
    // with its instalments, February's and the taken service stay.
    const QString copia = arquivoDe(QStringLiteral("BK005_Servicos.TXT"), arquivo);
    const QList<std::pair<const char *, const char *>> regimes{{"Y", "S"}, {"P", "PCLI"}};
    for (const auto &[trib, ir] : regimes) {
        SCOPED_TRACE(trib);
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = :p0 where COD_EMP = 5"), {QString::fromLatin1(trib)});
        dm->OS_Empresas->refresh();
        kx::test::ScriptedDialogs d;
        d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes); // company, partners
        d.answer(Button::Yes).answer(Button::Ok);
        RestauracaoIndividual r(*dm);
        ASSERT_TRUE(r.restaura(copia, 2, 4, QDate(2024, 3, 1), QDate(2024, 3, 31)));
        EXPECT_EQ(textos(d).last(), QStringLiteral("Importaçao do SERVIÇOS Realizada com Sucesso"));
        EXPECT_EQ(linhas(QStringLiteral("select DATA, NOTA, NOTAF, VALOR, VALORBC, VALORD, ISS, COD_CLIENTE, COD_IR, TOM_PRE "
                                        "from O_SERVICO where COD_EMP = 5 order by DATA")),
                  (QStringList{QStringLiteral("20/02/2024|5|5|1000.25|1000|0|50|42|X|"),
                               QStringLiteral("10/03/2024|123456|123456|1000.25|1000||50|42|%1|").arg(QString::fromLatin1(ir)),
                               QStringLiteral("11/03/2024|7|7|1000.25|1000|0|50|42|X|T")}));
        EXPECT_EQ(linhas(QStringLiteral("select f.DUP, f.DATAV, f.VALOR from O_SERVICO_FATU f join O_SERVICO s "
                                        "on s.ID_SERVICO = f.ID_SERVICO where s.NOTA = 123456 order by f.DATAV")),
                  (QStringList{QStringLiteral("1/|10/04/2024|150.5"), QStringLiteral("2/|10/05/2024|400"),
                               QStringLiteral("3/|10/06/2024|449.75")}));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_SERVICO_FATU")).toInt(), 4);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_SERVICO_ITEM")).toInt(), 0);
    }
}

TEST_F(Individual, NotaDeServicoQueFalhaNaoLevaSuasParcelasAOutra)
{
    const SecaoIndividual &o = secaoDe("O_Servico");
    auto g = [&](const QVariant &data, double valor) {
        return linhaDe(o, {{QStringLiteral("DATA"), data}, {QStringLiteral("NOTA"), 1}, {QStringLiteral("VALOR"), valor}});
    };
    auto h = [&](const char *dup, const QVariant &datav, double valor) {
        return linhaDe(parcelas(), {{QStringLiteral("DUP"), QString::fromLatin1(dup)}, {QStringLiteral("DATAV"), datav},
                                    {QStringLiteral("VALOR"), valor}});
    };
    QString falha = g(dia(2024, 3, 5), 10);
    falha.replace(25, 4, QStringLiteral("DEZ "));
    const QString h1 = h("1", dia(2024, 4, 5), 5);
    const QString h2 = h("2", dia(2024, 5, 5), 5);
    const QString semData = h("9", QVariant(), 7);
    const QString fora = g(dia(2024, 4, 1), 30);
    const QString deFora = h("4", dia(2024, 5, 1), 30);
    // A date that can't be read fails its row, not the section.
    QString ilegivel = g(dia(2024, 3, 7), 40);
    ilegivel.replace(2, 8, QStringLiteral("31022024"));
    const QString h4 = h("5", dia(2024, 4, 7), 40);
    const QString copia = arquivoDe(QStringLiteral("BK005_Servicos.TXT"),
                                    arquivoCom({{ServicoCab, {falha, h1, h2, g(dia(2024, 3, 6), 20), h("3", dia(2024, 4, 6), 20),
                                                              semData, fora, deFora, ilegivel, h4}}}));
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes);
    for (int i = 0; i < 5; ++i)
        d.answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 4, QDate(2024, 3, 1), QDate(2024, 3, 31)));
    const QStringList t = textos(d);
    ASSERT_EQ(t.size(), 7);
    EXPECT_EQ(t[2], QStringLiteral("Houve erro na gravação no SERVIÇO, favor verifique os dados\rLinha: 1 e tente novamente\r") + falha);
    EXPECT_EQ(t[3], QStringLiteral("Houve erro na gravação na SERVICO_FATU, favor verifique os dados\rLinha: 6 e tente novamente\r")
                        + semData);
    EXPECT_EQ(t[4], QStringLiteral("Houve erro na gravação no SERVIÇO, favor verifique os dados\rLinha: 9 e tente novamente\r")
                        + ilegivel);
    EXPECT_EQ(t[5], QStringLiteral("Linhas de uma nota que não foi gravada, não importadas:\r") + h1 + QLatin1Char('\r') + h2
                        + QLatin1Char('\r') + h4);
    EXPECT_EQ(linhas(QStringLiteral("select s.VALOR, f.DUP, f.VALOR from O_SERVICO s left join O_SERVICO_FATU f "
                                    "on f.ID_SERVICO = s.ID_SERVICO where s.COD_EMP = 5")),
              QStringList{QStringLiteral("20|3|20")});
}

TEST_F(Individual, CaixaIdaEVolta)
{
    // A company without cash data: the three headers, each closed at once.
    EscritorIndividual escritor(*dm);
    const QStringList vazio = escritor.escreve(5, QDate(2024, 1, 1), QDate(2024, 12, 31));
    ASSERT_GE(vazio.size(), 6);
    EXPECT_EQ(vazio.mid(vazio.size() - 6),
              (QStringList{cabecalho("X_CAP"), QStringLiteral("*"), cabecalho("X_CAH"), QStringLiteral("*"), cabecalho("X_CPR"),
                           QStringLiteral("*")}));

    exec(QStringLiteral("insert into X_CAP (ID_CAP, COD_EMP, COD_CONTA, DESCRICAO, REDUZ, CONTAP_IMP, COD_IMP_NOTA) values "
                        "(9001, 5, '101', 'CAIXA', '0001', '1.1.1.01.001', 'NF')"));
    exec(QStringLiteral("insert into X_CAP (ID_CAP, COD_EMP, COD_CONTA, DESCRICAO, REDUZ) values (9002, 5, '2010001', 'BANCO', '0003')"));
    exec(QStringLiteral("insert into X_CAP (ID_CAP, COD_EMP, COD_CONTA, DESCRICAO) values (9003, 5, '3010001', 'VENDAS')"));
    exec(QStringLiteral("insert into X_CHI (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, RP, COD_CONTA, DESCRICAO) values "
                        "(5, '1', '01', 'PAGTO FORNECEDOR', 'P', '101', 'PAGAMENTO DE FORNECEDORES')"));
    exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL) values (5, 42, 'CLIENTE QUARENTA E DOIS')"));
    auto item = [&](int id, const char *tipo, const char *venc, double valor, const QVariant &pago, int fornecedor,
                    int cliente, const char *hist) {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, VALOR, DATA_PAGAMENTO, VALOR_PAGO, "
                            "COD_CONTA, COD_FORNECEDOR, COD_CLIENTE, NUM_DOCUMENTO, NOSSO_NUM, COD_ESPECIE, HISTORICO) values "
                            "(:p0, 5, :p1, :p2, :p3, :p4, :p5, '101', :p6, :p7, 'DOC1', '123', 2, :p8)"),
             {id, QString::fromLatin1(tipo), QString::fromLatin1(venc), valor, pago, pago.isNull() ? QVariant() : QVariant(valor),
              fornecedor, cliente, QString::fromLatin1(hist)});
    };
    item(9101, "R", "2024-03-12", 0, QStringLiteral("2024-03-15"), 0, 42, "RECEBIDO NO MES");
    item(9102, "P", "2024-03-10", 100, QVariant(), 77, 0, "ALUGUEL");
    item(9103, "R", "2023-12-10", 80, QStringLiteral("2023-12-20"), 0, 42, "RECEBIDO ANTES");
    item(9104, "R", "2023-06-01", 60, QVariant(), 0, 43, "EM ABERTO");

    const QStringList arquivo = escritor.escreve(5, QDate(2024, 1, 1), QDate(2024, 12, 31));
    EXPECT_EQ(daSecao(arquivo, cabecalho("X_CAP")),
              (QStringList{campo(QStringLiteral("101"), 7) + campo(QStringLiteral("CAIXA"), 30) + campo(QStringLiteral("0001"), 4)
                               + campo(QStringLiteral("1.1.1.01.001"), 20) + campo(QString(), 20) + campo(QStringLiteral("NF"), 24)
                               + QLatin1Char(' '),
                           campo(QStringLiteral("2010001"), 7) + campo(QStringLiteral("BANCO"), 30) + campo(QStringLiteral("0003"), 4)
                               + brancos(68),
                           campo(QStringLiteral("3010001"), 7) + campo(QStringLiteral("VENDAS"), 30) + brancos(73)}));
    EXPECT_EQ(daSecao(arquivo, cabecalho("X_CAH")),
              QStringList{QStringLiteral("1   01  ") + campo(QStringLiteral("PAGTO FORNECEDOR"), 30) + QStringLiteral("P ")
                          + campo(QStringLiteral("101"), 7) + campo(QStringLiteral("PAGAMENTO "), 10)});
    auto cpr = [](const char *tipo, const char *venc, const char *valor, const char *pago, const char *parceiro,
                  const QString &receber, const char *hist) {
        return QString::fromLatin1(tipo) + QLatin1Char(' ') + campo(QString::fromLatin1(venc), 8) + campo(QString::fromLatin1(valor), 12)
               + campo(QString::fromLatin1(pago), 8) + campo(QString::fromLatin1(*pago ? valor : ""), 12)
               + campo(QStringLiteral("101"), 7) + campo(QString(), 5) + campo(QString(), 7) + campo(QString::fromLatin1(parceiro), 8)
               + receber + campo(QString::fromLatin1(hist), 200);
    };
    const QString recebe = campo(QStringLiteral("DOC1"), 8) + campo(QStringLiteral("123"), 10) + campo(QStringLiteral("2"), 1);
    EXPECT_EQ(daSecao(arquivo, cabecalho("X_CPR")),
              (QStringList{cpr("P", "10032024", "100", "", "77", brancos(22), "ALUGUEL"),
                           cpr("R", "01062023", "60", "", "43", recebe, "EM ABERTO"),
                           cpr("R", "10122023", "80", "20122023", "42", recebe, "RECEBIDO ANTES"),
                           cpr("R", "12032024", "0", "15032024", "42", recebe, "RECEBIDO NO MES")}));

    // March into the same company: the open items are replaced too, so
    // each comes back once; the one settled in December stays as it was.
    const QString copia = arquivoDe(QStringLiteral("BK005_Financeiro.TXT"), arquivo);
    kx::test::ScriptedDialogs d;
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes); // company, partners
    d.answer(Button::Yes).answer(Button::Yes).answer(Button::Yes).answer(Button::Ok);
    RestauracaoIndividual r(*dm);
    ASSERT_TRUE(r.restaura(copia, 2, 5, QDate(2024, 3, 1), QDate(2024, 3, 31)));
    EXPECT_EQ(textos(d).last(), QStringLiteral("Importaçao do FINANCEIRO Realizada com Sucesso"));
    EXPECT_EQ(linhas(QStringLiteral("select COD_CONTA, octet_length(COD_CONTA), DESCRICAO, REDUZ, CONTAP_IMP, COD_IMP_NOTA "
                                    "from X_CAP where COD_EMP = 5 order by COD_CONTA")),
              (QStringList{QStringLiteral("101|7|CAIXA|0001|1.1.1.01.001|NF"), QStringLiteral("2010001|7|BANCO|0003||"),
                           QStringLiteral("3010001|7|VENDAS|0004||")}));
    EXPECT_EQ(linhas(QStringLiteral("select COD_LOTE, COD_HIST, HISTORICO, RP, COD_CONTA, DESCRICAO from X_CHI where COD_EMP = 5")),
              QStringList{QStringLiteral("1|01|PAGTO FORNECEDOR|P|101|")});
    EXPECT_EQ(linhas(QStringLiteral("select COD_TIPO_LAN, VENCIMENTO, VALOR, DATA_PAGAMENTO, VALOR_PAGO, COD_FORNECEDOR, "
                                    "COD_CLIENTE, NUM_DOCUMENTO, NOSSO_NUM, COD_ESPECIE, HISTORICO from X_CPR where COD_EMP = 5 "
                                    "order by COD_TIPO_LAN, VENCIMENTO")),
              (QStringList{QStringLiteral("P|10/03/2024|100|||77|99999||||ALUGUEL"),
                           QStringLiteral("R|01/06/2023|60||||99999|DOC1|123|2|EM ABERTO"),
                           QStringLiteral("R|10/12/2023|80|20/12/2023|80|0|42|DOC1|123|2|RECEBIDO ANTES"),
                           QStringLiteral("R|12/03/2024||15/03/2024|||42|DOC1|123|2|RECEBIDO NO MES")}));
}
