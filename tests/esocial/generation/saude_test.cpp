#include "esocial/events/S2220.h"
#include "esocial/events/S2240.h"
#include "tests/esocial/generation/trabalhador_support.h"

#include <functional>

using namespace kx::esocial;

namespace {

class ConstrutorComLinhas : public ConstrutorTrabalhadorTest
{
protected:
    void insere(const QString &tabela, int id, QVariantMap c, const std::function<void(QVariantMap &)> &ajusta)
    {
        if (ajusta)
            ajusta(c);
        QStringList colunas{QStringLiteral("COD_EMP"), QStringLiteral("MAT"), QStringLiteral("ID")};
        QStringList marcas{QStringLiteral(":p0"), QStringLiteral(":p1"), QStringLiteral(":p2")};
        QVariantList valores{Company, QStringLiteral("00012"), id};
        for (auto it = c.cbegin(); it != c.cend(); ++it) {
            colunas << it.key();
            marcas << QStringLiteral(":p%1").arg(valores.size());
            valores << it.value();
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)")
                 .arg(tabela, colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
             valores);
    }
};

// A periodic examination on 05/03/2024 with one audiometry.
class Saude2220 : public ConstrutorComLinhas
{
protected:
    void exame(int id, const char *data, const std::function<void(QVariantMap &)> &ajusta = {})
    {
        insere(QStringLiteral("P_2220_SAUDE"), id,
               {{"DTASO", QLatin1String(data)},
                {"TPASO", "1"},
                {"RESASO", "1"},
                {"DTEXM", QLatin1String(data)},
                {"PROCREALIZADO", "0281"},
                {"OBSPROC", " Normal "},
                {"ORDEXAME", "1"},
                {"INDRESULT", "1"},
                {"NMMED", "Joao Souza"},
                {"NRCRM", "12345"},
                {"UFCRM", "ES"},
                {"NMRESP", "Ana Lima"},
                {"NRCONSCLASSE", "54321"},
                {"UFCONSCLASSE", "ES"}},
               ajusta);
    }

    QString xml(int i)
    {
        return xmlValido(eventos().S2220.Items(i).evtMonit, i + 1, QStringLiteral("evtMonit"), schevtMonit);
    }

    bool geraMarco() { return gera(QStringLiteral("S-2220"), QStringLiteral("03/2024"), QStringLiteral("00012;")); }
};

TEST_F(Saude2220, CadaExameDoMesSeuEvento)
{
    exame(1, "2024-03-05");
    exame(2, "2024-03-28", [](QVariantMap &c) { c["TPASO"] = "9"; });
    exame(3, "2024-02-28");
    ASSERT_TRUE(geraMarco());
    ASSERT_EQ(eventos().S2220.Count(), 2);
    confereXml(xml(0),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_02_00\">"
                             "<evtMonit Id=\"ID1123456780000002024031514300500001\">"
                             "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                             "<verProc>1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>00012</matricula></ideVinculo>"
                             "<exMedOcup><tpExameOcup>1</tpExameOcup><aso><dtAso>2024-03-05</dtAso><resAso>1</resAso>"
                             "<exame><dtExm>2024-03-05</dtExm><procRealizado>0281</procRealizado>"
                             "<obsProc>Normal</obsProc><ordExame>1</ordExame><indResult>1</indResult></exame>"
                             "<medico><nmMed>Joao Souza</nmMed><nrCRM>12345</nrCRM><ufCRM>ES</ufCRM></medico></aso>"
                             "<respMonit><nmResp>Ana Lima</nmResp><nrCRM>54321</nrCRM><ufCRM>ES</ufCRM></respMonit>"
                             "</exMedOcup></evtMonit></eSocial>"));
    EXPECT_TRUE(xml(1).contains(QLatin1String("<tpExameOcup>9</tpExameOcup><aso><dtAso>2024-03-28</dtAso>")));
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Saude2220, CodigosDoCadastro)
{
    const struct
    {
        const char *coluna;
        QVariant valor;
        const char *trecho;
    } casos[] = {
        {"TPASO", "7", "<tpExameOcup>0</tpExameOcup>"},
        {"TPASO", QVariant(), "<tpExameOcup>0</tpExameOcup>"},
        {"RESASO", "2", "<resAso>2</resAso>"},
        {"RESASO", QVariant(), "<resAso>1</resAso>"},
        {"RESASO", "", "<resAso>2</resAso>"},
        {"ORDEXAME", "2", "<ordExame>2</ordExame>"},
        {"INDRESULT", QVariant(), "<indResult>1</indResult>"},
        {"INDRESULT", "3", "<indResult>3</indResult>"},
        {"INDRESULT", "8", "<indResult>4</indResult>"},
    };
    int id = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.trecho);
        comp.Eventos.ClearAll();
        exec(QStringLiteral("delete from P_2220_SAUDE"));
        exame(++id, "2024-03-05", [&c](QVariantMap &m) { m[QLatin1String(c.coluna)] = c.valor; });
        ASSERT_TRUE(geraMarco());
        ASSERT_EQ(eventos().S2220.Count(), 1);
        const QString x = xml(0);
        EXPECT_TRUE(x.contains(QLatin1String(c.trecho))) << x.toStdString();
    }
    // A person employer is named by the CPF without the company message.
    comp.Eventos.ClearAll();
    cpfCnpj = QStringLiteral("123.456.789-09");
    comp.Configuracoes.Geral.TipoEmpregador = tePessoaFisica;
    ASSERT_TRUE(geraMarco());
    const QString pessoa = xml(0);
    EXPECT_TRUE(pessoa.contains(QLatin1String("<ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc>")))
        << pessoa.toStdString();
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Saude2220, MedicosObrigatorios)
{
    const QString fim =
        QStringLiteral(":\r\n\r\nEste campo é de preenchimento obrigatório\r\n\r\nFuncionário:JOSE DA SILVA\r\n\r\n"
                       "Vá no Pessoal botão(S-2220-Saude Trab.), acerte e gere novamente");
    const struct
    {
        const char *coluna, *campo;
    } casos[] = {
        {"NRCRM", "Número de inscrição do médico emitente do ASO no Conselho Regional de Medicina (CRM)"},
        {"NMRESP", "Nome do médico responsável/coordenador do PCMSO"},
        {"NRCONSCLASSE", "Número de inscrição do médico responsável/coordenador do PCMSO no CRM"},
    };
    int id = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.coluna);
        comp.Eventos.ClearAll();
        exec(QStringLiteral("delete from P_2220_SAUDE"));
        exame(++id, "2024-03-05", [&c](QVariantMap &m) { m[QLatin1String(c.coluna)] = QStringLiteral(" "); });
        dialogs.answer(kx::ui::Button::Ok);
        EXPECT_FALSE(geraMarco());
        ASSERT_FALSE(mensagens().isEmpty());
        EXPECT_EQ(mensagens().last(), QString::fromUtf8(c.campo) + fim);
    }
    // Without an examination in the month: no event, a line, no stop.
    comp.Eventos.ClearAll();
    exec(QStringLiteral("delete from P_2220_SAUDE"));
    EXPECT_TRUE(geraMarco());
    EXPECT_EQ(eventos().S2220.Count(), 0);
    EXPECT_EQ(processamento, QStringList{QStringLiteral("S-2220: 00012 - JOSÉ DA SILVA sem exame ocupacional em "
                                                        "03/2024; nenhum evento gerado.")});
}

// Noise in the kitchen from 04/03/2024, measured, with ear protection.
class Agentes2240 : public ConstrutorComLinhas
{
protected:
    void SetUp() override
    {
        ConstrutorComLinhas::SetUp();
        exec(QStringLiteral("insert into T_FATORES_RISCO (COD_FATRIS, DESCRICAO) values ('02.01.001', 'Ruído')"));
    }

    void condicao(int id, const char *inicio, const char *fim, const std::function<void(QVariantMap &)> &ajusta = {})
    {
        insere(QStringLiteral("P_2240_AGNOCIVO"), id,
               {{"DTINICONDICAO", QLatin1String(inicio)},
                {"DTFIMCONDICAO", fim ? QVariant(QLatin1String(fim)) : QVariant()},
                {"LOCALAMB", "1"},
                {"DSCSETOR", "Cozinha"},
                {"TPINSC", "1"},
                {"NRINSC", "12345678000195"},
                {"DSCATIVDES", "Preparo de massas"},
                {"CODAGNOC", "02.01.001"},
                {"TPAVAL", "1"},
                {"INTCONC", 85.5},
                {"LIMTOL", 85},
                {"UNMED", "1"},
                {"TECMEDICAO", "NHO 01"},
                {"UTILIZEPC", "0"},
                {"UTILIZEPI", "2"},
                {"EFICEPI", "S"},
                {"DOCAVAL", "CA 12345"},
                {"MEDPROTECAO", "S"},
                {"CONDFUNCTO", "S"},
                {"USOININT", "S"},
                {"PRZVALID", "S"},
                {"PERIODICTROCA", "S"},
                {"HIGIENIZACAO", "N"},
                {"CPFRESP", "12345678909"},
                {"IDEOC", "4"},
                {"NROC", "98765"},
                {"UFOC", "es"},
                {"OBSCOMPL", "Medido em março"}},
               ajusta);
    }

    QString xml(int i)
    {
        return xmlValido(eventos().S2240.Items(i).evtExpRisco, i + 1, QStringLiteral("evtExpRisco"), schevtExpRisco);
    }

    bool geraMarco() { return gera(QStringLiteral("S-2240"), QStringLiteral("03/2024"), QStringLiteral("00012;")); }
};

// The conditions that begin or end in the month, one event each by start.
TEST_F(Agentes2240, CondicoesQueComecamOuTerminamNoMes)
{
    condicao(1, "2024-03-04", nullptr);
    condicao(2, "2023-06-01", "2024-03-15", [](QVariantMap &c) { c["DSCSETOR"] = "Forno"; });
    condicao(3, "2023-01-02", nullptr, [](QVariantMap &c) { c["DSCSETOR"] = "Antiga"; });
    ASSERT_TRUE(geraMarco());
    ASSERT_EQ(eventos().S2240.Count(), 2);
    EXPECT_TRUE(xml(0).contains(QLatin1String("<dtIniCondicao>2023-06-01</dtIniCondicao><dtFimCondicao>2024-03-15"
                                              "</dtFimCondicao><infoAmb><localAmb>1</localAmb><dscSetor>Forno")));
    confereXml(xml(1),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtExpRisco/v_S_01_02_00\">"
                             "<evtExpRisco Id=\"ID1123456780000002024031514300500002\">"
                             "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                             "<verProc>1.0</verProc></ideEvento>"
                             "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                             "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>00012</matricula></ideVinculo>"
                             "<infoExpRisco><dtIniCondicao>2024-03-04</dtIniCondicao>"
                             "<infoAmb><localAmb>1</localAmb><dscSetor>Cozinha</dscSetor><tpInsc>1</tpInsc>"
                             "<nrInsc>12345678000195</nrInsc></infoAmb>"
                             "<infoAtiv><dscAtivDes>Preparo de massas</dscAtivDes></infoAtiv>"
                             "<agNoc><codAgNoc>02.01.001</codAgNoc><dscAgNoc>Ruido</dscAgNoc><tpAval>1</tpAval>"
                             "<intConc>85.5000</intConc><limTol>85.0000</limTol><unMed>1</unMed><tecMedicao>NHO 01</tecMedicao>"
                             "<epcEpi><utilizEPC>0</utilizEPC><utilizEPI>2</utilizEPI><eficEpi>S</eficEpi>"
                             "<epi><docAval>CA 12345</docAval></epi>"
                             "<epiCompl><medProtecao>S</medProtecao><condFuncto>S</condFuncto><usoInint>S</usoInint>"
                             "<przValid>S</przValid><periodicTroca>S</periodicTroca><higienizacao>N</higienizacao>"
                             "</epiCompl></epcEpi></agNoc>"
                             "<respReg><cpfResp>12345678909</cpfResp><ideOC>4</ideOC><nrOC>98765</nrOC><ufOC>ES</ufOC>"
                             "</respReg><obs><obsCompl>Medido em marco</obsCompl></obs></infoExpRisco>"
                             "</evtExpRisco></eSocial>"));

    // In April neither starts nor ends: no event, a line.
    comp.Eventos.ClearAll();
    ASSERT_TRUE(gera(QStringLiteral("S-2240"), QStringLiteral("04/2024"), QStringLiteral("00012;")));
    EXPECT_EQ(eventos().S2240.Count(), 0);
    EXPECT_EQ(processamento.size(), 1);
}

TEST_F(Agentes2240, CodigosDoCadastro)
{
    const struct
    {
        const char *coluna;
        QVariant valor;
        const char *presente, *ausente;
    } casos[] = {
        {"CODAGNOC", "01.01.001", "<codAgNoc>01.01.001</codAgNoc><tpAval>", "<dscAgNoc>"},
        {"TPINSC", "2", "<tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>", nullptr},
        {"TPINSC", "4", "<tpInsc>4</tpInsc>", nullptr},
        {"IDEOC", "2", "<respReg><cpfResp>12345678909</cpfResp></respReg>", "<nrOC>"},
        {"IDEOC", QVariant(), "<ideOC>9</ideOC>", nullptr},
        {"LOCALAMB", "2", "<localAmb>2</localAmb>", nullptr},
        {"TPAVAL", "3", "<tpAval>2</tpAval>", nullptr},
        {"UTILIZEPI", "7", "<utilizEPI>0</utilizEPI>", "<epiCompl>"},
    };
    int id = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.presente);
        comp.Eventos.ClearAll();
        exec(QStringLiteral("delete from P_2240_AGNOCIVO"));
        condicao(++id, "2024-03-04", nullptr, [&c](QVariantMap &m) {
            m[QLatin1String(c.coluna)] = c.valor;
            if (QLatin1String(c.coluna) == QLatin1String("IDEOC") && c.valor.isNull())
                m["DSCOC"] = "CREA";
        });
        ASSERT_TRUE(geraMarco());
        ASSERT_EQ(eventos().S2240.Count(), 1);
        const QString x = eventos().S2240.Items(0).evtExpRisco.BuildXml() ? eventos().S2240.Items(0).evtExpRisco.Xml
                                                                           : QString();
        EXPECT_TRUE(x.contains(QLatin1String(c.presente))) << x.toStdString();
        if (c.ausente)
            EXPECT_FALSE(x.contains(QLatin1String(c.ausente))) << x.toStdString();
    }
}

} // namespace
