#include "tests/esocial/generation/folha_fixture.h"

using namespace kx::esocial;

namespace {

class ComplementaresFolha : public FolhaeSocialTest
{
protected:
    TEvtInfoComplPer &evento() { return comp.Eventos.Periodicos.S1280.Items(0).evtInfoComplPer; }
    QString xml() { return xmlValido(evento(), "evtInfoComplPer", schevtInfoComplPer); }

    void classificacao(const char *cnf1, const QVariant &perDesfol = QVariant(QMetaType(QMetaType::Double)))
    {
        exec(QStringLiteral("update O_EMPRESA set CNF1 = :p0, PER_DESFOL = :p1 where COD_EMP = :p2"),
             {QLatin1String(cnf1), perDesfol, Company});
    }

    void venda(int id, const QDate &dia, double total, double cancelado = 0)
    {
        exec(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, ENF, SNF, NNF, DATAS, VALORC) values (:p0, :p1, "
                            "'NF', '1', :p0, :p2, :p3)"),
             {id, Company, QDateTime(dia, QTime()), total});
        if (cancelado > 0)
            exec(QStringLiteral("insert into F_SAIDA_SITR (ID, ID_SAIDA, COD_EMP, ST, VAP) values (:p0, :p0, :p1, "
                                "'canc', :p2)"),
                 {id, Company, cancelado});
    }

    void servico(int id, const QDate &dia, double valor, const char *anexo, const char *tomPre = "P")
    {
        exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, DATA, VALOR, COD_IRA, TOM_PRE) values (:p0, "
                            ":p1, :p2, :p3, :p4, :p5)"),
             {id, Company, QDateTime(dia, QTime()), valor, QLatin1String(anexo), QLatin1String(tomPre)});
    }
};

} // namespace

// Classification 02 without exoneration: the period and the employer alone.
TEST_F(ComplementaresFolha, SoIdentificacaoSemDesoneracao)
{
    classificacao("02");
    gera<TConstrutorS1280>("S-1280", QString());
    ASSERT_EQ(comp.Eventos.Periodicos.S1280.Count(), 1);
    EXPECT_EQ(xml(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoComplPer/"
                                    "v_S_01_02_00\"><evtInfoComplPer Id=\"")
                         + id(1)
                         + QStringLiteral("\"><ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao>"
                                          "<perApur>2024-03</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                                          "<verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
                                          "<nrInsc>12345678</nrInsc></ideEmpregador></evtInfoComplPer></eSocial>"));

    // 50 % of exoneration, whatever the classification.
    classificacao("99", 50.0);
    comp.Eventos.ClearAll();
    gera<TConstrutorS1280>("S-1280", QString());
    teste::confereTrechos(xml(), "desoneração",
                          {"<infoSubstPatr><indSubstPatr>1</indSubstPatr><percRedContrib>0.00</percRedContrib>"
                           "</infoSubstPatr>"},
                          {"<infoAtivConcom>"});
}

TEST_F(ComplementaresFolha, ClassificacaoQueNaoGera)
{
    const struct
    {
        const char *cnf1, *mensagem;
    } casos[] = {
        {"05", "No cadastro de empresas, na aba Fiscal mudar a classificação tributária(só pode gerar p/ 02,03 e 99)"
               "\r\n\r\nClassificação Tributária não pode gerar este evento: 05\r\n\r\nRazão Social: PADARIA\r\n\r\n"
               "Vá no cadastro da empresa, corrija e gere novamente"},
        {"99", "No cadastro de empresas, na aba Pessoal é necessário preencher com o percentual de desoneração da folha"
               "\r\n\r\nIndicativo de Desoneração da Folha: 0 - Não Aplicável\r\nRazão Social: PADARIA\r\n\r\n"
               "Vá no cadastro da empresa, corrija e gere novamente"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cnf1);
        classificacao(c.cnf1);
        dialogs.answer(kx::ui::Button::Ok);
        EXPECT_THROW(gera<TConstrutorS1280>("S-1280", QString()), Abort);
        EXPECT_EQ(comp.Eventos.Periodicos.S1280.Count(), 0);
        EXPECT_EQ(mensagens().last(), QString::fromUtf8(c.mensagem));
    }
}

// Classification 03: sales of 10.000,00 less 1.000,00 cancelled plus
// services of 11.000,00 make 20.000,00, of which 6.000,00 of Annex IV: 30;
// 6.500,00 of Annex IV: 32,5 cut to 32. Services taken count nowhere.
TEST_F(ComplementaresFolha, FatorDeAtividadesConcomitantes)
{
    classificacao("03");
    const QDate dia(2024, 3, 10);
    venda(1, dia, 6000.00, 1000.00);
    venda(2, dia, 4000.00);
    venda(3, QDate(2024, 2, 28), 9000.00); // another month
    servico(1, dia, 6000.00, "Ax IV");
    servico(2, dia, 5000.00, "Ax III");
    servico(3, dia, 7000.00, "Ax IV", "T");

    ReceitasAtividadeConcomitante r = receitasDoPeriodo(*dm, Company, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(r.total, kx::Money::fromCents(2000000));
    EXPECT_EQ(r.anexoIV, kx::Money::fromCents(600000));
    EXPECT_EQ(r.fatorProposto(), 30);
    r.anexoIV = kx::Money::fromCents(650000);
    EXPECT_EQ(r.fatorProposto(), 32);
    EXPECT_EQ(ReceitasAtividadeConcomitante{}.fatorProposto(), 0) << "no revenue proposes 0";

    dialogs.input(QStringLiteral("31"));
    gera<TConstrutorS1280>("S-1280", QString());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].caption, "Fator do Mês");
    EXPECT_EQ(dialogs.shown()[0].text, "Receita do anexo IV:6.000,00\r\n\r\nDividido pela\r\n\r\nReceita Total:"
                                       "20.000,00\r\n\r\n Confirme o valor: ");
    EXPECT_EQ(dialogs.shown()[0].value, "30");
    teste::confereTrechos(xml(), "mês", {"<infoAtivConcom><fatorMes>31.00</fatorMes><fator13>0.00</fator13>"}, {});

    // The 13th salary: January to December, into fator13.
    competencia("12/2024", true);
    venda(4, QDate(2024, 1, 15), 4000.00);
    servico(4, QDate(2024, 12, 2), 1000.00, "Ax IV");
    comp.Eventos.ClearAll();
    dialogs.input(QStringLiteral("25"));
    gera<TConstrutorS1280>("S-1280", QString());
    EXPECT_EQ(dialogs.shown().last().value, "20") << "7.000,00 of 34.000,00";
    teste::confereTrechos(xml(), "13º",
                          {"<indApuracao>2</indApuracao><perApur>2024</perApur>",
                           "<fatorMes>0.00</fatorMes><fator13>25.00</fator13>"},
                          {});
}
