#include "esocial/events/S2230.h"
#include "esocial/generation/PU_eSocial.h"
#include "platform/ui/ModuleRegistry.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include "tests/esocial/generation/trabalhador_support.h"

using namespace kx::esocial;

namespace {

class Afastamento2230 : public ConstrutorTrabalhadorTest
{
protected:
    void ferias(const char *pfi, const char *pff, const char *dfi, const char *dff)
    {
        exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, PFI, PFF, DFI, DFF) values (:p0, '00012', :p1, :p2, "
                            ":p3, :p4)"),
             {Company, QLatin1String(pfi), QLatin1String(pff), QLatin1String(dfi),
              dff ? QVariant(QLatin1String(dff)) : QVariant()});
    }

    void afastamento(const char *afi, const char *aff, const char *motivo, const char *mesmo = "N",
                     const char *transito = "", const char *obs = "")
    {
        exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFF, CODMOTAFAST, INFOMESMOMTV, "
                            "TPACIDTRANSITO, OBSERVACAO) values (:p0, '00012', :p1, :p2, :p3, :p4, :p5, :p6)"),
             {Company, QLatin1String(afi), aff ? QVariant(QLatin1String(aff)) : QVariant(), QLatin1String(motivo),
              QLatin1String(mesmo), QLatin1String(transito), QLatin1String(obs)});
    }

    QString xml(int i)
    {
        return xmlValido(eventos().S2230.Items(i).evtAfastTemp, i + 1, QStringLiteral("evtAfastTemp"), schevtAfastTemp);
    }

    static inline const QString kCabecalho =
        QStringLiteral("<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc>"
                       "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                       "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>00012</matricula></ideVinculo>");
};

TEST_F(Afastamento2230, FeriasDoMesComAquisitivoEFim)
{
    estado.ChavesFerias = QStringLiteral("S");
    ferias("2023-02-01", "2024-01-31", "2024-03-04", "2024-03-23");
    ASSERT_TRUE(gera(QStringLiteral("S-2230"), QStringLiteral("03/2024"), QStringLiteral("00012;")));
    ASSERT_EQ(eventos().S2230.Count(), 1);
    confereXml(xml(0),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAfastTemp/v_S_01_02_00\">"
                             "<evtAfastTemp Id=\"ID1123456780000002024031514300500001\">")
                  + kCabecalho
                  + QStringLiteral("<infoAfastamento><iniAfastamento><dtIniAfast>2024-03-04</dtIniAfast>"
                                   "<codMotAfast>15</codMotAfast><observacao>Gozo de ferias</observacao>"
                                   "<perAquis><dtInicio>2023-02-01</dtInicio><dtFim>2024-01-31</dtFim></perAquis>"
                                   "</iniAfastamento><fimAfastamento><dtTermAfast>2024-03-23</dtTermAfast>"
                                   "</fimAfastamento></infoAfastamento></evtAfastTemp></eSocial>"));
    EXPECT_TRUE(mensagens().isEmpty());
}

// One event per fact: every vacation that starts in the month, each leave
// that starts or ends in it; the dates outside the month are not sent.
TEST_F(Afastamento2230, UmEventoPorFeriasEPorAfastamento)
{
    estado.ChavesFerias = QStringLiteral("S");
    estado.ChavesAfastamentos = QStringLiteral("S");
    ferias("2022-05-01", "2023-04-30", "2024-03-01", "2024-03-10");
    ferias("2023-05-01", "2024-04-30", "2024-03-20", "2024-04-08");
    afastamento("2024-03-10", "2024-05-20", "03", "S", "2", "Cirurgia");
    afastamento("2024-01-15", "2024-03-05", "36");
    afastamento("2024-04-02", "2024-04-09", "01");
    ASSERT_TRUE(gera(QStringLiteral("S-2230"), QStringLiteral("03/2024"), QStringLiteral("00012;")));
    ASSERT_EQ(eventos().S2230.Count(), 4);
    const QString fimDe10 = QStringLiteral("<fimAfastamento><dtTermAfast>2024-03-10</dtTermAfast></fimAfastamento>");
    const struct
    {
        const char *inicio;
        QString fim;
    } esperados[] = {
        {"<dtIniAfast>2024-03-01</dtIniAfast><codMotAfast>15</codMotAfast>", fimDe10},
        {"<dtIniAfast>2024-03-20</dtIniAfast><codMotAfast>15</codMotAfast>",
         QStringLiteral("<dtTermAfast>2024-04-08</dtTermAfast>")},
        // The leave of 15/01, ending on 05/03, is ordered by its start.
        {nullptr, QStringLiteral("<infoAfastamento><fimAfastamento><dtTermAfast>2024-03-05</dtTermAfast>"
                                 "</fimAfastamento></infoAfastamento>")},
        {"<iniAfastamento><dtIniAfast>2024-03-10</dtIniAfast><codMotAfast>03</codMotAfast><infoMesmoMtv>S</infoMesmoMtv>"
         "<tpAcidTransito>2</tpAcidTransito><observacao>Cirurgia</observacao></iniAfastamento></infoAfastamento>",
         QString()},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QString x = xml(i);
        if (esperados[i].inicio)
            EXPECT_TRUE(x.contains(QLatin1String(esperados[i].inicio))) << x.toStdString();
        else
            EXPECT_FALSE(x.contains(QLatin1String("<iniAfastamento>"))) << x.toStdString();
        if (!esperados[i].fim.isEmpty())
            EXPECT_TRUE(x.contains(esperados[i].fim)) << x.toStdString();
        else
            EXPECT_FALSE(x.contains(QLatin1String("<fimAfastamento>"))) << x.toStdString();
    }
    // Reason 36 of the register is sent as 12.
    afastamento("2024-06-03", "2024-06-28", "36");
    comp.Eventos.ClearAll();
    ASSERT_TRUE(gera(QStringLiteral("S-2230"), QStringLiteral("06/2024"), QStringLiteral("00012;")));
    ASSERT_EQ(eventos().S2230.Count(), 1);
    EXPECT_TRUE(xml(0).contains(QLatin1String("<codMotAfast>12</codMotAfast>")));
}

// A leave of 10/03 to 20/05 by competence: its start in March, its end in
// May, nothing in April (the employee is named in "Processamento").
TEST_F(Afastamento2230, AfastamentoDeTresMeses)
{
    estado.ChavesAfastamentos = QStringLiteral("S");
    afastamento("2024-03-10", "2024-05-20", "03");
    const struct
    {
        const char *competencia;
        int eventos;
        bool inicio, fim;
    } casos[] = {{"03/2024", 1, true, false}, {"04/2024", 0, false, false}, {"05/2024", 1, false, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.competencia);
        comp.Eventos.ClearAll();
        ASSERT_TRUE(gera(QStringLiteral("S-2230"), QLatin1String(c.competencia), QStringLiteral("00012;")));
        ASSERT_EQ(eventos().S2230.Count(), c.eventos);
        if (c.eventos == 0) {
            EXPECT_EQ(processamento, QStringList{QStringLiteral("S-2230: 00012 - JOSÉ DA SILVA sem férias ou "
                                                                "afastamento em 04/2024; nenhum evento gerado.")});
            continue;
        }
        EXPECT_TRUE(processamento.isEmpty());
        const QString x = xml(0);
        EXPECT_EQ(x.contains(QLatin1String("<dtIniAfast>2024-03-10</dtIniAfast>")), c.inicio);
        EXPECT_EQ(x.contains(QLatin1String("<dtTermAfast>2024-05-20</dtTermAfast>")), c.fim);
    }
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(Afastamento2230, MensagensDoConstrutor)
{
    // A vacation without its end: the message, and the event without end.
    estado.ChavesFerias = QStringLiteral("S");
    ferias("2023-02-01", "2024-01-31", "2024-03-04", nullptr);
    dialogs.answer(kx::ui::Button::Ok);
    ASSERT_TRUE(gera(QStringLiteral("S-2230"), QStringLiteral("03/2024"), QStringLiteral("00012;")));
    ASSERT_EQ(eventos().S2230.Count(), 1);
    EXPECT_FALSE(xml(0).contains(QLatin1String("fimAfastamento")));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("O preenchimento da\r\nFinal do Gozo de Férias\r\nÉ obrigatório\r\n"
                                                      "\r\nVá em Pessoal na aba FÉRIAS(2206)\r\nCorrija e gere novamente")});

    // Before May 2021 nothing is sent: a row stops the run, none is silent.
    comp.Eventos.ClearAll();
    ferias("2020-02-01", "2021-01-31", "2021-04-12", "2021-05-01");
    EXPECT_TRUE(gera(QStringLiteral("S-2230"), QStringLiteral("03/2021"), QStringLiteral("00012;")));
    EXPECT_EQ(mensagens().size(), 1);
    dialogs.answer(kx::ui::Button::Ok);
    EXPECT_FALSE(gera(QStringLiteral("S-2230"), QStringLiteral("04/2021"), QStringLiteral("00012;")));
    EXPECT_EQ(mensagens().last(),
              QStringLiteral("As informações só podem ser enviadas a partir de 01/05/2021\r\n\r\nData Inicio Férias:"
                             "12/04/2021\r\nRazão Social:PADARIA\r\n\r\nCorrija e gere novamente"));
    EXPECT_EQ(eventos().S2230.Count(), 0);

    // Neither source chosen: the message and no event, the run goes on.
    estado.ChavesFerias.clear();
    dialogs.answer(kx::ui::Button::Ok);
    EXPECT_TRUE(gera(QStringLiteral("S-2230"), QStringLiteral("03/2024"), QStringLiteral("00012;")));
    EXPECT_EQ(mensagens().last(), QStringLiteral("Não foi escolhido Férias ou Afastamento\r\nÉ obrigatório\r\n\r\n"
                                                 "Volte, escolha e gere novamente"));
    EXPECT_EQ(eventos().S2230.Count(), 0);
}

// A leave whose reason is missing or not in the layout's table stops the run
// naming it: sent as the table's first code it would declare an accident at
// work.
TEST_F(Afastamento2230, MotivoForaDaTabelaParaAGeracao)
{
    estado.ChavesAfastamentos = QStringLiteral("S");
    for (const char *codigo : {"", "99", "X"}) {
        comp.Eventos.ClearAll();
        exec(QStringLiteral("delete from P_AFASTAMENTO"));
        afastamento("2024-03-10", "2024-03-25", codigo);
        dialogs.answer(kx::ui::Button::Ok);
        EXPECT_FALSE(gera(QStringLiteral("S-2230"), QStringLiteral("03/2024"), QStringLiteral("00012;"))) << codigo;
        EXPECT_EQ(mensagens().last(),
                  QStringLiteral("Motivo do afastamento \"%1\" não é um motivo do eSocial\r\n"
                                 "Data Inicio Afastamento:10/03/2024\r\n\r\n"
                                 "Vá em Pessoal no botão Afastamento(2230)\r\nCorrija e gere novamente")
                      .arg(QLatin1String(codigo)));
        EXPECT_EQ(eventos().S2230.Count(), 0) << codigo;
    }
    // "03" (illness) goes as typed; "36" is sent as "12".
    for (const auto &[guardado, enviado] : {std::pair{"03", "03"}, std::pair{"36", "12"}}) {
        comp.Eventos.ClearAll();
        exec(QStringLiteral("delete from P_AFASTAMENTO"));
        afastamento("2024-03-10", "2024-03-25", guardado);
        ASSERT_TRUE(gera(QStringLiteral("S-2230"), QStringLiteral("03/2024"), QStringLiteral("00012;"))) << guardado;
        ASSERT_EQ(eventos().S2230.Count(), 1);
        EXPECT_TRUE(xml(0).contains(QStringLiteral("<codMotAfast>%1</codMotAfast>").arg(QLatin1String(enviado))))
            << guardado;
    }
}

} // namespace

namespace {

// The form's hidden button runs the builder; the employee without a leave is
// named in "Processamento".
TEST_F(Afastamento2230, PeloBotaoDoFormulario)
{
    exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, TEXTO_BOLETO) values (1, 'ESCRITORIO', "
                        "'MARIA')"));
    dm->OS_Variavel->open();
    empregado(QStringLiteral("00020"), QStringLiteral("MARIA SOUZA"), 101);
    afastamento("2024-03-10", "2024-05-20", "03");
    dialogs.form(QStringLiteral("PF_eSocial"), [&](QDialog *d) {
        auto *f = qobject_cast<TPF_eSocial *>(d);
        ASSERT_NE(f, nullptr);
        f->estado.ChavesAfastamentos = QStringLiteral("S");
        f->estado.ChavesSelecionadas = QStringLiteral("00012;00020;");
        f->construtorDoEvento(QStringLiteral("S-2230"))->click();
        EXPECT_EQ(f->KdxeSocial1.Eventos.NaoPeriodicos.S2230.Count(), 1);
        EXPECT_TRUE(f->MemoProcessamento->toPlainText().endsWith(
            QStringLiteral("S-2230: 00020 - MARIA SOUZA sem férias ou afastamento em 03/2024; nenhum evento gerado.")))
            << f->MemoProcessamento->toPlainText().toStdString();
        f->reject();
    });
    kx::ui::abreFormulario<TPF_eSocial>(nullptr, 0,
                                        {{QStringLiteral("cp"), QStringLiteral("03/2024")},
                                         {QStringLiteral("cp_infperant"), QString()},
                                         {QStringLiteral("encerrado"), false}});
}

} // namespace
