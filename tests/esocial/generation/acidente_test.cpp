#include "esocial/events/S2210.h"
#include "tests/esocial/generation/trabalhador_support.h"

#include <functional>

using namespace kx::esocial;

namespace {

// A fall in the kitchen on 12/03/2024 at 14:35, everything typed.
class Acidente2210 : public ConstrutorTrabalhadorTest
{
protected:
    void acidente(int id, const char *data, const std::function<void(QVariantMap &)> &ajusta = {})
    {
        QVariantMap c{{"DTACID", QLatin1String(data)},
                      {"COD_CODACI", "1"},
                      {"HRACID", "14:35:00"},
                      {"HRSTRABANTESACID", "06:30:00"},
                      {"TPCAT", "1"},
                      {"INDCATOBITO", "N"},
                      {"INDCOMUNPOLICIA", "N"},
                      {"COD_SITGER", "200004300"},
                      {"INICIATCAT", "1"},
                      {"OBS_CAT", "Queda no piso molhado"},
                      {"ULTDIATRAB", QLatin1String(data)},
                      {"HOUVEAFAST", "S"},
                      {"TPLOCAL", "1"},
                      {"DSCLOCAL", "Cozinha"},
                      {"DSCLOGRAD", "av. Brasil"},
                      {"NRLOGRAD", "100"},
                      {"BAIRRO", "Centro"},
                      {"CEP", "29000000"},
                      {"CODMUNIC", "3205309"},
                      {"UF", "es"},
                      {"CNPJLOCALACID", "12345678000195"},
                      {"COD_PARCOR", "753030000"},
                      {"LATERALIDADE", "3"},
                      {"COD_AGECAU", "302010300"},
                      {"DTATENDIMENTO", QLatin1String(data)},
                      {"HRATENDIMENTO", "15:10:00"},
                      {"INDINTERNACAO", "N"},
                      {"DURTRAT", "3"},
                      {"INDAFAST", "S"},
                      {"COD_NATLES", "702000000"},
                      {"DSCCOMPLESAO", "Corte"},
                      {"DIAGPROVAVEL", "Corte superficial"},
                      {"CODCID", "S610"},
                      {"NMEMIT", "Joao Souza"},
                      {"IDEOC", "1"},
                      {"NROC", "12345"},
                      {"UFOC", "ES"}};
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
        exec(QStringLiteral("insert into P_2210_ACIDENTE (%1) values (%2)")
                 .arg(colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
             valores);
    }

    QString xml(int i) { return xmlValido(eventos().S2210.Items(i).evtCAT, i + 1, QStringLiteral("evtCAT"), schevtCAT); }

    bool geraMarco() { return gera(QStringLiteral("S-2210"), QStringLiteral("03/2024"), QStringLiteral("00012;")); }
};

// Each accident of the month is its own communication, in date order.
TEST_F(Acidente2210, DoisAcidentesDoisEventos)
{
    acidente(2, "2024-03-20", [](QVariantMap &c) { c["OBS_CAT"] = "Segundo"; });
    acidente(1, "2024-03-12");
    acidente(3, "2024-04-01");
    ASSERT_TRUE(geraMarco());
    ASSERT_EQ(eventos().S2210.Count(), 2);
    confereXml(xml(0),
              QStringLiteral(
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                  "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtCAT/v_S_01_02_00\">"
                  "<evtCAT Id=\"ID1123456780000002024031514300500001\">"
                  "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
                  "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                  "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>00012</matricula></ideVinculo>"
                  "<cat><dtAcid>2024-03-12</dtAcid><tpAcid>1</tpAcid><hrAcid>1435</hrAcid>"
                  "<hrsTrabAntesAcid>0630</hrsTrabAntesAcid><tpCat>1</tpCat><indCatObito>N</indCatObito>"
                  "<indComunPolicia>N</indComunPolicia><codSitGeradora>200004300</codSitGeradora>"
                  "<iniciatCAT>1</iniciatCAT><obsCAT>Queda no piso molhado</obsCAT>"
                  "<ultDiaTrab>2024-03-12</ultDiaTrab><houveAfast>S</houveAfast>"
                  "<localAcidente><tpLocal>1</tpLocal><dscLocal>Cozinha</dscLocal><tpLograd>AV</tpLograd>"
                  "<dscLograd>av. Brasil</dscLograd><nrLograd>100</nrLograd><bairro>Centro</bairro><cep>29000000</cep>"
                  "<codMunic>3205309</codMunic><uf>ES</uf>"
                  "<ideLocalAcid><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc></ideLocalAcid></localAcidente>"
                  "<parteAtingida><codParteAting>753030000</codParteAting><lateralidade>2</lateralidade></parteAtingida>"
                  "<agenteCausador><codAgntCausador>302010300</codAgntCausador></agenteCausador>"
                  "<atestado><dtAtendimento>2024-03-12</dtAtendimento><hrAtendimento>1510</hrAtendimento>"
                  "<indInternacao>N</indInternacao><durTrat>3</durTrat><indAfast>S</indAfast>"
                  "<dscLesao>702000000</dscLesao><dscCompLesao>Corte</dscCompLesao>"
                  "<diagProvavel>Corte superficial</diagProvavel><codCID>S610</codCID>"
                  "<emitente><nmEmit>Joao Souza</nmEmit><ideOC>1</ideOC><nrOC>12345</nrOC><ufOC>ES</ufOC></emitente>"
                  "</atestado></cat></evtCAT></eSocial>"));
    EXPECT_TRUE(xml(1).contains(QLatin1String("<dtAcid>2024-03-20</dtAcid>")));
    EXPECT_TRUE(xml(1).contains(QLatin1String("<obsCAT>Segundo</obsCAT>")));
    EXPECT_TRUE(mensagens().isEmpty());
}

// The codes as the register stores them and as the layout takes them.
TEST_F(Acidente2210, CodigosDoCadastro)
{
    const struct
    {
        const char *coluna, *valor, *trecho;
    } casos[] = {
        {"TPLOCAL", "9", "<tpLocal>9</tpLocal>"},
        {"TPLOCAL", "5", "<tpLocal>5</tpLocal>"},
        {"LATERALIDADE", "1", "<lateralidade>0</lateralidade>"},
        {"LATERALIDADE", "4", "<lateralidade>3</lateralidade>"},
        {"TPCAT", "3", "<tpCat>3</tpCat>"},
        {"DSCLOGRAD", "Rua Sete", "<tpLograd>R</tpLograd>"},
        {"DSCLOGRAD", "Alameda Santos", "<tpLograd>R</tpLograd>"},
        // Typed with dots, the inscription is sent as its digits: 12 are a CNO.
        {"CNPJLOCALACID", "12.345.6780001", "<ideLocalAcid><tpInsc>4</tpInsc><nrInsc>123456780001</nrInsc>"},
    };
    int id = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.trecho);
        comp.Eventos.ClearAll();
        exec(QStringLiteral("delete from P_2210_ACIDENTE"));
        acidente(++id, "2024-03-12", [&c](QVariantMap &m) { m[QLatin1String(c.coluna)] = QLatin1String(c.valor); });
        ASSERT_TRUE(geraMarco());
        ASSERT_EQ(eventos().S2210.Count(), 1);
        const QString x = xml(0);
        EXPECT_TRUE(x.contains(QLatin1String(c.trecho))) << x.toStdString();
    }
}

// Each blank required field stops the run at its place, naming the employee;
// nothing is left in the list.
TEST_F(Acidente2210, CamposObrigatorios)
{
    const QString fim = QStringLiteral("00012 - JOSÉ DA SILVA\r\n\r\nVá no cadastro do Evento S-2210\r\n"
                                       "Corrija e gere novamente");
    const struct
    {
        const char *coluna;
        QVariant valor;
        const char *mensagem;
    } casos[] = {
        {"COD_SITGER", " ", "O preenchimento do codSitGeradora é obrigatório\r\n Empregado:"},
        {"ULTDIATRAB", "2024-03-11",
         "O preenchimento do campo Último dia trabalhado(11/03/2024) deve ser >= data do acidente\r\n Empregado:"},
        {"ULTDIATRAB", QVariant(),
         "O preenchimento do campo Último dia trabalhado() deve ser >= data do acidente\r\n Empregado:"},
        {"DSCLOGRAD", "", "O preenchimento da Descrição do logradouro:(DSCLOGRAD) é obrigatório\r\n Empregado:"},
        {"NRLOGRAD", QVariant(), "O preenchimento do Número do logradouro:(NrLograd) é obrigatório\r\n Empregado:"},
        {"COD_NATLES", "", "O preenchimento do Cód.Natureza da lesão(COD_NATLES) é obrigatório\r\n Empregado:"},
        {"NROC", " ", "O preenchimento do Número de Inscrição no órgão de classe(NrOc) é obrigatório\r\n Empregado:"},
    };
    int id = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.coluna);
        comp.Eventos.ClearAll();
        exec(QStringLiteral("delete from P_2210_ACIDENTE"));
        acidente(++id, "2024-03-12", [&c](QVariantMap &m) { m[QLatin1String(c.coluna)] = c.valor; });
        dialogs.answer(kx::ui::Button::Ok);
        EXPECT_FALSE(geraMarco());
        ASSERT_FALSE(mensagens().isEmpty());
        EXPECT_EQ(mensagens().last(), QString::fromUtf8(c.mensagem) + fim);
    }
    EXPECT_EQ(mensagens().size(), 7);

    // The last day worked on the day of the accident, or after it, passes.
    comp.Eventos.ClearAll();
    exec(QStringLiteral("delete from P_2210_ACIDENTE"));
    acidente(9, "2024-03-12", [](QVariantMap &m) { m["ULTDIATRAB"] = "2024-03-13"; });
    EXPECT_TRUE(geraMarco());
    EXPECT_EQ(eventos().S2210.Count(), 1);
}

// An employee chosen without an accident in the month gets no event and a
// line in "Processamento"; the others are still built.
TEST_F(Acidente2210, EmpregadoSemAcidenteNaCompetencia)
{
    empregado(QStringLiteral("00020"), QStringLiteral("MARIA SOUZA"), 101);
    acidente(1, "2024-03-12");
    ASSERT_TRUE(gera(QStringLiteral("S-2210"), QStringLiteral("03/2024"), QStringLiteral("00020;00012;")));
    EXPECT_EQ(eventos().S2210.Count(), 1);
    EXPECT_EQ(processamento, QStringList{QStringLiteral("S-2210: 00020 - MARIA SOUZA sem acidente de trabalho em "
                                                        "03/2024; nenhum evento gerado.")});
    EXPECT_TRUE(mensagens().isEmpty());
}

} // namespace
