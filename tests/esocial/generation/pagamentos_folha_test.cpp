#include "tests/esocial/generation/folha_fixture.h"

using namespace kx::esocial;

namespace {

class PagamentosFolha : public FolhaeSocialTest
{
protected:
    void SetUp() override
    {
        FolhaeSocialTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = '1' where COD_EMP = :p0"), {Company});
    }
    TS1210Collection &eventos() { return comp.Eventos.Periodicos.S1210; }
    void gera1210(const QString &chaves) { gera<TConstrutorS1210>("S-1210", chaves); }
    QString xml(int i) { return xmlValido(eventos().Items(i).evtPgtos, "evtPgtos", schevtPgtos); }
};

QString pagamento(const char *data, int tp, const char *perRef, const char *dmDev, const char *liquido)
{
    return QStringLiteral("<infoPgto><dtPgto>%1</dtPgto><tpPgto>%2</tpPgto><perRef>%3</perRef><ideDmDev>%4</ideDmDev>"
                          "<vrLiq>%5</vrLiq></infoPgto>")
        .arg(QLatin1String(data))
        .arg(tp)
        .arg(QLatin1String(perRef), QLatin1String(dmDev), QLatin1String(liquido));
}

LinhaResultado paga(const char *tipo, const char *rd, const char *gprov, double valor, const QDate &datap,
                    const QDate &gpsp)
{
    LinhaResultado l;
    l.tipo = QLatin1String(tipo);
    l.rd = QLatin1String(rd);
    l.gprov = QLatin1String(gprov);
    l.gprovNulo = gprov == nullptr || !*gprov;
    l.valor = kx::Money::of(valor);
    l.datap = datap;
    l.gpsp = gpsp;
    return l;
}

} // namespace

// February's payroll paid on 05/03 (2.000,00 less 300,00) and a vacation
// paid on 01/03 (1.000,00 less 100,00): two payments, vacation first; the
// advance discount and the advance itself are no part of them.
TEST_F(PagamentosFolha, FeriasEFolhaMensalPagasNoMes)
{
    empregado(QStringLiteral("00012"));
    const QDate fev(2024, 2, 29), mar(2024, 3, 31), dia5(2024, 3, 5), dia1(2024, 3, 1);
    linha(QStringLiteral("00012"), "M", "101", "30", 2000.00, fev, dia5);
    linha(QStringLiteral("00012"), "M", "501", "7,5", 300.00, fev, dia5);
    linha(QStringLiteral("00012"), "M", "610", nullptr, 500.00, fev, dia5);
    linha(QStringLiteral("00012"), "A", "101", "40%", 500.00, fev, QDate(2024, 2, 20));
    linha(QStringLiteral("00012"), "F", "101", "30", 1000.00, mar, dia1);
    linha(QStringLiteral("00012"), "F", "501", "7,5", 100.00, mar, dia1);
    linha(QStringLiteral("00012"), "M", "101", "30", 2100.00, mar, QDate(2024, 4, 5)); // paid next month

    gera1210(QStringLiteral("00012;"));

    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(eventos().Count(), 1);
    EXPECT_EQ(xml(0), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                     "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtPgtos/v_S_01_02_00\">"
                                     "<evtPgtos Id=\"")
                          + id(1)
                          + QStringLiteral("\"><ideEvento><indRetif>1</indRetif><perApur>2024-03</perApur>"
                                           "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
                                           "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                                           "<ideBenef><cpfBenef>12345678909</cpfBenef>")
                          + pagamento("2024-03-01", 1, "2024-03", "F", "900.00")
                          + pagamento("2024-03-05", 1, "2024-02", "M", "1700.00")
                          + QStringLiteral("</ideBenef></evtPgtos></eSocial>"));
}

// Each demonstrative paid on its own; the 13th salary on its own in
// December; a line without item a deduction of the vacation and the
// termination and no part of the monthly net; nothing above zero, no
// payment.
TEST(PagamentosDoEmpregado, UmPagamentoPorDemonstrativo)
{
    const QDate nov(2024, 11, 30), dez(2024, 12, 31);
    const QDate d5(2024, 12, 5), d20(2024, 12, 20), d10(2024, 12, 10);
    const struct Caso
    {
        const char *caso;
        QList<LinhaResultado> linhas;
        bool dezembro;
        QStringList pagamentos; // letter, date, type, reference, net
    } casos[] = {
        {"mensal e licença",
         {paga("S", "R", "SM", 800, nov, d5), paga("M", "R", "SM", 1500, nov, d5), paga("M", "D", "IN", 120, nov, d5)},
         true,
         {"S 2024-12-05 1 2024-11 800", "M 2024-12-05 1 2024-11 1380"}},
        {"13º em dezembro",
         {paga("M", "R", "SM", 1500, nov, d5), paga("D", "R", "13", 1500, dez, d20), paga("D", "D", "IN", 120, dez, d20)},
         true,
         {"M 2024-12-05 1 2024-11 1500", "D 2024-12-20 1 2024 1380"}},
        {"13º fora de dezembro",
         {paga("M", "R", "SM", 1500, nov, d5), paga("D", "R", "13", 750, nov, d5)},
         false,
         {"M 2024-12-05 1 2024-11 2250"}},
        {"sem item",
         {paga("F", "R", "SM", 1000, dez, d10), paga("F", "", "", 50, dez, d10), paga("R", "R", "SM", 900, dez, d20),
          paga("R", "", "", 100, dez, d20), paga("M", "R", "SM", 300, nov, d5), paga("M", "", "", 40, nov, d5)},
         true,
         {"F 2024-12-10 1 2024-12 950", "M 2024-12-05 1 2024-11 300", "R 2024-12-20 2 2024-12 800"}},
        {"adiantamento descontado e só descontos",
         {paga("M", "D", "IN", 120, nov, d5), paga("M", "D", "DA", 500, nov, d5), paga("A", "R", "SM", 500, nov, d5)},
         true,
         {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        QStringList vistos;
        for (const PagamentoFolha &p : pagamentosDoEmpregado(c.linhas, c.dezembro, std::nullopt))
            vistos << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(p.ideDmDev, p.dtPgto.toString(Qt::ISODate))
                          .arg(p.tpPgto)
                          .arg(p.perRef)
                          .arg(p.liquido.centavos());
        EXPECT_EQ(vistos, c.pagamentos);
    }
}

// A complementary termination paid in the competence is paid as the user
// says it was declared: "2" a termination of the dismissal month, "1" a
// remuneration of the month it was calculated; unpaid, it is said and the
// other payments go.
TEST_F(PagamentosFolha, RescisaoComplementarPelaResposta)
{
    competencia("03/2024", false, "01/2024");
    empregado(QStringLiteral("00012"), {{QStringLiteral("DEMISSAO"), QDate(2024, 1, 20)}});
    linha(QStringLiteral("00012"), "T", "101", "2", 180.00, QDate(2024, 2, 29), QDate(2024, 3, 8));
    linha(QStringLiteral("00012"), "T", "501", "7,5", 13.50, QDate(2024, 2, 29), QDate(2024, 3, 8));
    empregado(QStringLiteral("00013"), {{QStringLiteral("DEMISSAO"), QDate(2024, 2, 10)}});
    linha(QStringLiteral("00013"), "M", "101", "10", 700.00, QDate(2024, 2, 29), QDate(2024, 3, 5));

    dialogs.input(QStringLiteral("2")).answer(kx::ui::Button::Ok);
    gera1210(QStringLiteral("00012;00013;"));
    ASSERT_EQ(eventos().Count(), 2);
    EXPECT_EQ(dialogs.shown()[0].caption, "tpPgto EMPREGADO 00012");
    EXPECT_EQ(dialogs.shown()[0].value, "1");
    EXPECT_EQ(dialogs.shown()[1].text,
              "Não existe Pagamentos para o Mês anterior(Rescisão Complementar): 01/2024\r\n\r\nInformar a data de "
              "pagamento. Validação: A data informada deve estar compreendida no período de apuração (perApur): 03/2024");
    teste::confereTrechos(xml(0), "resposta 2", {pagamento("2024-03-08", 2, "2024-01", "T", "166.50")}, {});
    teste::confereTrechos(xml(1), "sem complementar paga", {pagamento("2024-03-05", 1, "2024-02", "M", "700.00")}, {});

    comp.Eventos.ClearAll();
    dialogs.input(QStringLiteral("1")).answer(kx::ui::Button::Ok);
    gera1210(QStringLiteral("00012;00013;"));
    teste::confereTrechos(xml(0), "resposta 1", {pagamento("2024-03-08", 1, "2024-02", "T", "166.50")}, {});
}

// Nothing paid, or only deductions: no event, the employee's box and the
// closing one; a company without its tax regime sends nothing.
TEST_F(PagamentosFolha, SemPagamentoOuSemCodigoDeTributacao)
{
    empregado(QStringLiteral("00012"));
    linha(QStringLiteral("00012"), "M", "501", "7,5", 120.00, QDate(2024, 2, 29), QDate(2024, 3, 5));
    empregado(QStringLiteral("00013"));
    dialogs.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
    gera1210(QStringLiteral("00012;00013;"));
    EXPECT_EQ(eventos().Count(), 0);
    EXPECT_EQ(mensagens(),
              (QStringList{QStringLiteral("Não tem pagamentos a enviar para esta matricula: 00012\r\n\r\n(Mensal, "
                                          "Rescisão ou Férias) no mês: 03/2024\r\n\r\nO evento para este empregado(a) "
                                          "não será enviado."),
                           QStringLiteral("Não tem pagamentos a enviar para esta matricula: 00013\r\n\r\n(Mensal, "
                                          "Rescisão ou Férias) no mês: 03/2024\r\n\r\nO evento para este empregado(a) "
                                          "não será enviado."),
                           QStringLiteral("Não tem nenhum pagamento para os empregados selecionados\r\n\r\n(Mensal, "
                                          "Rescisão ou Férias) no mês: 03/2024\r\n\r\nO evento não será enviado.")}));

    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = ' ' where COD_EMP = :p0"), {Company});
    linha(QStringLiteral("00013"), "M", "101", "10", 700.00, QDate(2024, 2, 29), QDate(2024, 3, 5));
    dialogs.answer(kx::ui::Button::Ok);
    EXPECT_THROW(gera1210(QStringLiteral("00013;")), Abort);
    EXPECT_EQ(eventos().Count(), 0);
    EXPECT_EQ(mensagens().last(), "Não foi encontrado o Código de Tributação da empresa!\r\nVá no cadastro de empresas "
                                  "e na aba Fiscal e preencha.\r\nO evento não será enviado.");
}
