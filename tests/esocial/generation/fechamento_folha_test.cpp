#include "esocial/generation/ArquivosGerados.h"
#include "tests/esocial/generation/folha_fixture.h"
#include "tests/esocial/generation/servico_roteirizado.h"

using namespace kx::esocial;

namespace {

class FechamentoFolha : public FolhaeSocialTest
{
protected:
    void SetUp() override
    {
        FolhaeSocialTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set NATUJ = '206-2', TELEFONES = '(11) 3333-4444 / 5555', "
                            "EMAIL = 'rh@padaria.com.br', ATIVICO = 'Compe' where COD_EMP = :p0"),
             {Company});
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CPF, ASSINA) values (:p0, 1, "
                            "'JOSÉ DA SILVA', '123.456.789-09', 'S')"),
             {Company});
    }

    TEvtFechaEvPer &fechamento(int i = 0) { return comp.Eventos.Periodicos.S1299.Items(i).evtFechaEvPer; }

    // The batch of the run's one event sent and processed: accepted with
    // its receipt, or refused.
    void enviaLote(const char *evento, bool aceito)
    {
        ServicoRoteirizado servico;
        servico.envio = aceito ? RespostaEnvioLote{201, QStringLiteral("Lote Recebido com Sucesso."), {},
                                                   QStringLiteral("1.2.202403.0000001")}
                               : RespostaEnvioLote{401, QStringLiteral("Lote Incorreto"), {}, {}};
        servico.resposta = {201, QStringLiteral("Lote processado"), {}, {{id(1), QStringLiteral("R1")}}};
        const QStringList linhas{escreveLinhaArquivo(
            {nomeArquivoEvento(id(1), QLatin1String(evento), 0), QStringLiteral("2024-03"), QStringLiteral("2024-03")})};
        TEnvioLoteeSocial(*dm, estado, Company).envia(servico, 3, linhas, kx::clock::now());
        soConfirmado();
    }

    QString folha()
    {
        return scalar(QStringLiteral("select list(cast(DATAA as date) || '|' || coalesce(FECHA_FOLHA, 'n')) from "
                                     "O_ACM_MES where COD_EMP = :p0"),
                      {Company})
            .toString();
    }

    const QString pergunta = QStringLiteral("Confirmação do encerramento da folha de pagamento\r\n"
                                            "Após este procedimento vai desabilitar o botão calcular no pessoal\r\n"
                                            "Para voltar a habilitar somente executanto o Evento S-1298\r\n"
                                            "Portanto, não poderá ser feito modificações após envio para o e-social");
};

} // namespace

// A branch's active employees count for the head office's closing; another
// root, inactive employees and another month do not; payments count from
// the month the company's regime and group declare them.
TEST_F(FechamentoFolha, PreVerificacaoPelaRaizDoCnpj)
{
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ) values (9, 'PADARIA FILIAL', "
                        "'12.345.678/0002-76')"));
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO) values (9, '00001', 'ANA', "
                        "'2020-01-01')"));
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, TIPO, CODCH, VALOR, DATAP, GPSP) values "
                        "(900, 9, '00001', 'M', '101', 1500, :p0, :p1)"),
         {QDateTime(QDate(2021, 6, 30), QTime()), QDateTime(QDate(2021, 6, 5), QTime())});
    // Lines that do not count: another root, and an inactive employee.
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO) values (8, '00001', 'RUI', "
                        "'2020-01-01')"));
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, TIPO, CODCH, VALOR, DATAP, GPSP) values "
                        "(901, 8, '00001', 'M', '101', 1500, :p0, :p1)"),
         {QDateTime(QDate(2021, 5, 31), QTime()), QDateTime(QDate(2021, 5, 5), QTime())});
    empregado(QStringLiteral("00012"), {{QStringLiteral("ATIVO"), QStringLiteral("N")}});
    linha(QStringLiteral("00012"), "M", "101", "30", 1500, QDate(2021, 5, 31), QDate(2021, 5, 5));

    const struct
    {
        const char *ativico, *grupo, *cp;
        bool decimo, semMovimento;
        bool remun, pagto;
    } casos[] = {
        {"Caixa", "3", "06/2021", false, false, true, true},
        {"Caixa", "3", "05/2021", false, false, false, false}, // only the other root and the inactive one
        {"Compe", "3", "06/2021", false, false, true, true},
        {"Caixa", "1", "06/2021", false, false, true, false},
        {"Caixa", "4", "06/2021", false, false, true, false},
        {"Caixa", "3", "06/2021", false, true, false, false},
        {"Caixa", "3", "06/2021", true, false, true, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.ativico) + " " + c.grupo + " " + c.cp);
        exec(QStringLiteral("update O_EMPRESA set ATIVICO = :p0, MPISO = :p1 where COD_EMP = :p2"),
             {QLatin1String(c.ativico), QLatin1String(c.grupo), Company});
        competencia(c.cp, c.decimo);
        estado.SemMovimento = c.semMovimento;
        const PreVerificacaoFechamento p = preVerificaFechamento(*dm, Company, estado);
        EXPECT_EQ(p.temRemun, c.remun);
        EXPECT_EQ(p.temPagto, c.pagto);
    }

    // The gates by regime and group at their first months.
    const struct
    {
        const char *ativico, *grupo, *cp;
        bool pagto;
    } portas[] = {{"Compe", "2", "12/2018", false}, {"Compe", "2", "01/2019", true}, {"Caixa", "2", "01/2019", false},
                  {"Caixa", "2", "02/2019", true},  {"Compe", "3", "04/2021", false}, {"Compe", "3", "05/2021", true}};
    exec(QStringLiteral("delete from P_PROVENTOS"));
    for (const auto &c : portas) {
        SCOPED_TRACE(std::string(c.ativico) + " " + c.grupo + " " + c.cp);
        exec(QStringLiteral("update O_EMPRESA set ATIVICO = :p0, MPISO = :p1 where COD_EMP = :p2"),
             {QLatin1String(c.ativico), QLatin1String(c.grupo), Company});
        competencia(c.cp);
        estado.SemMovimento = false;
        exec(QStringLiteral("delete from P_PROVENTOS"));
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, TIPO, CODCH, VALOR, DATAP, GPSP) values "
                            "(902, 9, '00001', 'M', '101', 1500, :p0, :p0)"),
             {QDateTime(estado.DtFimComp, QTime())});
        EXPECT_EQ(preVerificaFechamento(*dm, Company, estado).temPagto, c.pagto);
    }
}

// The closing of the month, its responsible partner and what it says was
// sent; the legal nature 412-4 and "Sem" send no DCTFWeb transmission.
TEST_F(FechamentoFolha, EventoDeFechamento)
{
    estado.TemRemun = true;
    estado.TemPagto = true;
    exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, FECHA_FOLHA) values (:p0, '2024-03-31', '*')"),
         {Company});
    gera<TConstrutorS1299>("S-1299", QString());
    ASSERT_EQ(comp.Eventos.Periodicos.S1299.Count(), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "a closed month asks nothing";
    EXPECT_EQ(fechamento().ideRespInf().nmResp, "JOSE DA SILVA");
    EXPECT_EQ(fechamento().ideRespInf().cpfResp, "12345678909");
    EXPECT_EQ(fechamento().ideRespInf().telefone, "1133334444");
    EXPECT_EQ(xmlValido(fechamento(), "evtFechaEvPer", schevtFechaEvPer),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtFechaEvPer/v_S_01_02_00\">"
                             "<evtFechaEvPer Id=\"")
                  + id(1)
                  + QStringLiteral("\"><ideEvento><indApuracao>1</indApuracao><perApur>2024-03</perApur>"
                                   "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
                                   "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                                   "<infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>N</evtComProd>"
                                   "<evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer>"
                                   "<transDCTFWeb>S</transDCTFWeb></infoFech></evtFechaEvPer></eSocial>"));

    const struct
    {
        const char *caso, *natuj;
        bool sem, decimo;
        QStringList presentes, ausentes;
    } casos[] = {
        {"412-4", "412-4", false, false, {"<evtPgtos>S</evtPgtos>"}, {"<transDCTFWeb>"}},
        {"sem movimento", "206-2", true, false, {"<evtRemun>S</evtRemun><evtPgtos>N</evtPgtos>"}, {"<transDCTFWeb>"}},
        {"13º", "206-2", false, true,
         {"<indApuracao>2</indApuracao><perApur>2024</perApur>", "<evtPgtos>N</evtPgtos>", "<transDCTFWeb>S"}, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        exec(QStringLiteral("update O_EMPRESA set NATUJ = :p0 where COD_EMP = :p1"), {QLatin1String(c.natuj), Company});
        competencia("03/2024", c.decimo);
        estado.SemMovimento = c.sem;
        comp.Eventos.ClearAll();
        gera<TConstrutorS1299>("S-1299", QString());
        teste::confereTrechos(xmlValido(fechamento(), "evtFechaEvPer", schevtFechaEvPer), c.caso, c.presentes,
                              c.ausentes);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The payroll month closes when the government accepts the closing the
// office confirmed, and opens again when it accepts the reopening; a
// refused batch changes nothing.
TEST_F(FechamentoFolha, FolhaFechadaEReabertaPeloRecibo)
{
    dialogs.answer(kx::ui::Button::Yes);
    gera<TConstrutorS1299>("S-1299", QString());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, pergunta);
    EXPECT_EQ(folha(), "") << "nothing is written while the event is built";
    enviaLote("S-1299", false);
    EXPECT_EQ(folha(), "") << "a refused closing leaves the month open";
    enviaLote("S-1299", true);
    EXPECT_EQ(folha(), "2024-03-31|*");

    // Reopening: No sends the event and leaves the month closed; Yes opens it.
    comp.Eventos.ClearAll();
    dialogs.answer(kx::ui::Button::No);
    gera<TConstrutorS1298>("S-1298", QString());
    ASSERT_EQ(comp.Eventos.Periodicos.S1298.Count(), 1);
    EXPECT_EQ(dialogs.shown().last().text, "Quer voltar a folha de pagamento para condição de Aberta ?");
    teste::confereTrechos(xmlValido(comp.Eventos.Periodicos.S1298.Items(0).evtReabreEvPer, "evtReabreEvPer",
                                    schevtReabreEvper),
                          "reabertura", {"<indApuracao>1</indApuracao><perApur>2024-03</perApur>"}, {"<indGuia>"});
    enviaLote("S-1298", true);
    EXPECT_EQ(folha(), "2024-03-31|*");

    comp.Eventos.ClearAll();
    dialogs.answer(kx::ui::Button::Yes);
    gera<TConstrutorS1298>("S-1298", QString());
    enviaLote("S-1298", false);
    EXPECT_EQ(folha(), "2024-03-31|*");
    enviaLote("S-1298", true);
    EXPECT_EQ(folha(), "2024-03-31| ");

    // The 13th salary closes no payroll month and asks nothing.
    comp.Eventos.ClearAll();
    const int antes = dialogs.shown().size();
    competencia("12/2024", true);
    gera<TConstrutorS1299>("S-1299", QString());
    EXPECT_EQ(dialogs.shown().size(), antes);
    EXPECT_TRUE(estado.FolhaNoRecibo.isEmpty());
}
