#include "payroll/documents/ContractA4.h"
#include "platform/print/PdfJoin.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

using namespace kx::payroll::documentos;
using kx::report::ReportDocument;

namespace {

EntradaContratoA4 entrada()
{
    EntradaContratoA4 e;
    e.empregado = Ficha({{QStringLiteral("EMPREGADO"), QStringLiteral("ANA LIMA")},
                         {QStringLiteral("MAT"), QStringLiteral("00001")},
                         {QStringLiteral("CPF"), QStringLiteral("123.456.789-09")},
                         {QStringLiteral("ENDERECO"), QStringLiteral("RUA A ")},
                         {QStringLiteral("NUMERO"), QStringLiteral("10")},
                         {QStringLiteral("COMPLEMENTO"), QStringLiteral("CASA 2")},
                         {QStringLiteral("CARGO"), QStringLiteral("AUXILIAR ")},
                         {QStringLiteral("FUNCAO"), QStringLiteral("ATENDIMENTO")},
                         {QStringLiteral("SB"), 1000.0},
                         {QStringLiteral("COD_SALARIO"), QStringLiteral("M")},
                         {QStringLiteral("QTD_SAL"), 25.0},
                         {QStringLiteral("EXP1"), 45},
                         {QStringLiteral("EXP2"), 45},
                         {QStringLiteral("ADMISSAO"), QDate(2024, 3, 1)}});
    e.empresa = Ficha({{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PADARIA SÃO JOÃO LTDA")},
                       {QStringLiteral("CPF_CNPJ"), QStringLiteral("11.222.333/0001-81")},
                       {QStringLiteral("CIDADE"), QStringLiteral("Campinas")},
                       {QStringLiteral("ESTADO"), QStringLiteral("SP")}});
    e.instituicao = Ficha({{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ESCOLA TECNICA CENTRAL")}});
    e.horario = {QStringLiteral("O horário de trabalho do CONTRATADO(A) será: "), QStringLiteral(" Entrada: 08:00 ...")};
    e.fimEstagio = QDate(2025, 2, 28);
    return e;
}

QStringList textos(const ReportDocument &d)
{
    QStringList t;
    for (int p = 1; p <= d.pageCount(); ++p)
        t << d.pageTexts(p);
    return t;
}

// The text placed right after `rotulo` (a box's value).
QString depoisDe(const QStringList &t, const QString &rotulo)
{
    const int i = t.indexOf(rotulo);
    return i >= 0 ? t.value(i + 1, QStringLiteral("<none>")) : QStringLiteral("<no label>");
}

const QString Fundamento = QStringLiteral(
    "O presente contrato de trabalho em tempo parcial tem como fundamento legal o artigo 58-A da CLT. Parágrafo único: "
    "Considera-se trabalho a tempo parcial, aquele cuja jornada semanal não exceder a ");

using Documento = ReportDocument (*)(const EntradaContratoA4 &);

} // namespace

TEST(ContractA4, TextsOfTheDocuments)
{
    const struct {
        const char *caso;
        Documento doc;
        std::function<void(EntradaContratoA4 &)> muda;
        QStringList tem, naoTem;
    } casos[] = {
        {"grant 1000", termoEstagio, {},
         {QStringLiteral("Fica estabelecida a Bolsa Auxílio de       1.000,00 + Auxílio Transporte por mês, sendo este valor "
                         "pago pela CONTRATANTE.")}, {}},
        {"no grant", termoEstagio, [](EntradaContratoA4 &e) { e.empregado.define(QStringLiteral("SB"), QVariant()); },
         {QStringLiteral("Fica estabelecida a Bolsa Auxílio de           0,00 + Auxílio Transporte por mês, sendo este valor "
                         "pago pela CONTRATANTE.")}, {}},
        {"25 hours", contratoTempoParcial, {}, {Fundamento + QStringLiteral("25 horas.")}, {}},
        {"44 hours", contratoTempoParcial, [](EntradaContratoA4 &e) { e.empregado.define(QStringLiteral("QTD_SAL"), 44.0); },
         {Fundamento + QStringLiteral("30 horas.")}, {}},
        {"no hours", contratoTempoParcial, [](EntradaContratoA4 &e) { e.empregado.define(QStringLiteral("QTD_SAL"), QVariant()); },
         {Fundamento + QStringLiteral("30 horas.")}, {}},
        {"part-time post and hours clause", contratoTempoParcial, {},
         {QStringLiteral("O empregador admite aos seus serviços, na modalidade de contrato de trabalho por prazo indeterminado e "
                         "em regime de tempo parcial o empregado, no cargo de AUXILIAR"),
          QStringLiteral(" Entrada: 08:00 ...")}, {}},
        {"part-time without salary", contratoTempoParcial, [](EntradaContratoA4 &e) { e.empregado.define(QStringLiteral("SB"), 0.0); },
         {QStringLiteral("O empregado receberá a quantia de R$          0,00 por mês, efetuados os devidos descontos permitidos "
                         "por lei.")}, {}},
        {"part-time hourly", contratoTempoParcial, [](EntradaContratoA4 &e) {
             e.empregado.define(QStringLiteral("SB"), 12.0);
             e.empregado.define(QStringLiteral("COD_SALARIO"), QStringLiteral("H"));
         },
         {QStringLiteral("O empregado receberá a quantia de R$         12,00(Doze Reais.) por hora, efetuados os devidos descontos "
                         "permitidos por lei.")}, {}},
        {"45 and 45 days", contratoExperienciaA4, {},
         {QStringLiteral("A duração do presente contrato é de 45 dias, até 14/04/2024."),
          QStringLiteral("Fica este Contrato de Experiencia de Trabalho prorrogado,  de acordo com o dispositivo 445 da CLT, "
                         "por um novo periodo de 45 dias, até 29/05/2024."),
          QStringLiteral("O CONTRATANTE pagará pontualmente ao CONTRATADO(A), o salário de R$      1.000,00 por mês."),
          QStringLiteral("O(A) CONTRATADO(A), trabalhará a titulo provisório e de experiência, conforme Letra C $2o. do Art. "
                         "443 da CLT, para o CONTRATANTE no cargo de AUXILIAR e função de ATENDIMENTO.")}, {}},
        {"no experience period", contratoExperienciaA4, [](EntradaContratoA4 &e) {
             e.empregado.define(QStringLiteral("EXP1"), 0);
             e.empregado.define(QStringLiteral("EXP2"), 30);
             e.empregado.define(QStringLiteral("FUNCAO"), QStringLiteral("  "));
         },
         {QStringLiteral("O presente não tem prazo de experiência"),
          QStringLiteral("Fica este Contrato de Experiencia de Trabalho prorrogado,  de acordo com o dispositivo 445 da CLT, "
                         "por um novo periodo de 30 dias, até 30/03/2024."),
          QStringLiteral("O(A) CONTRATADO(A), trabalhará a titulo provisório e de experiência, conforme Letra C $2o. do Art. "
                         "443 da CLT, para o CONTRATANTE no cargo de AUXILIAR.")}, {}},
        {"no salary, hourly", contratoExperienciaA4, [](EntradaContratoA4 &e) {
             e.empregado.define(QStringLiteral("SB"), 0.0);
             e.empregado.define(QStringLiteral("COD_SALARIO"), QStringLiteral("H"));
         },
         {QStringLiteral("O CONTRATANTE pagará pontualmente ao CONTRATADO(A), o salário de R$          0,00 por hora.")}, {}},
        {"eighth clause and the first memo", contratoExperienciaA4, [](EntradaContratoA4 &e) {
             e.clausulaOitava = true;
             e.outras[0] = QStringList{QStringLiteral("Clausula digitada.")};
         },
         {QStringLiteral("CLÁUSULA OITAVA"), QStringLiteral("CLÁUSULA NONA"), QStringLiteral("Clausula digitada.")},
         {QStringLiteral("CLÁUSULA DECIMA")}},
        {"the first memo alone", contratoExperienciaA4,
         [](EntradaContratoA4 &e) { e.outras[0] = QStringList{QStringLiteral("Clausula digitada.")}; },
         {QStringLiteral("CLÁUSULA OITAVA"), QStringLiteral("Clausula digitada.")}, {QStringLiteral("CLÁUSULA NONA")}},
        {"the second memo alone", contratoExperienciaA4,
         [](EntradaContratoA4 &e) { e.outras[1] = QStringList{QStringLiteral("Clausula digitada.")}; },
         {QStringLiteral("CLÁUSULA NONA")}, {QStringLiteral("CLÁUSULA OITAVA")}},
    };
    for (const auto &c : casos) {
        EntradaContratoA4 e = entrada();
        if (c.muda)
            c.muda(e);
        const QStringList t = textos(c.doc(e));
        for (const QString &s : c.tem)
            EXPECT_TRUE(t.contains(s)) << c.caso << ": " << s.toStdString();
        for (const QString &s : c.naoTem)
            EXPECT_FALSE(t.contains(s)) << c.caso << ": " << s.toStdString();
    }
    // the eighth clause's heading comes before its memo's
    EntradaContratoA4 e = entrada();
    e.clausulaOitava = true;
    e.outras[0] = QStringList{QStringLiteral("Clausula digitada.")};
    const QStringList t = textos(contratoExperienciaA4(e));
    EXPECT_EQ(t.value(t.indexOf(QStringLiteral("CLÁUSULA NONA")) + 1), QStringLiteral("Clausula digitada."));
}

TEST(ContractA4, SigningPartner)
{
    auto socio = [](const char *nome, const char *cargo, const char *assina) {
        return Ficha({{QStringLiteral("NOME_SOCIO"), QString::fromUtf8(nome)},
                      {QStringLiteral("CARGO"), QString::fromUtf8(cargo)},
                      {QStringLiteral("ASSINA"), QLatin1String(assina)}});
    };
    const struct {
        const char *caso;
        QList<Ficha> socios;
        QString representante;
    } casos[] = {
        {"none", {}, QString()},
        {"none signs", {socio("JOSÉ", "SÓCIO", "N")}, QString()},
        {"the last who signs", {socio("JOSÉ DA SILVA", "SÓCIO-GERENTE", "S"), socio("ANA", "DIRETORA", "N"),
                                socio(" MARIA  SOUZA ", "ADM.", "S")},
         QStringLiteral("MARIA SOUZA(ADM)")},
        {"one", {socio("JOSÉ DA SILVA", "SÓCIO-GERENTE", "S")}, QStringLiteral("JOSE DA SILVA(SOCIOGERENTE)")},
    };
    for (const auto &c : casos) {
        EntradaContratoA4 e = entrada();
        e.socios = c.socios;
        EXPECT_EQ(depoisDe(textos(termoEstagio(e)), QStringLiteral("Representante:")), c.representante) << c.caso;
    }
}

TEST(ContractA4, InternshipTermHasThreePagesAndTheWholeWeek)
{
    EntradaContratoA4 e = entrada();
    e.linhasSemana = {QStringLiteral(" Entrada: 08:00 Saida: 17:00 (Interv.Inicio: 12:00 Fim: 13:00) de SEG a SEX"), QString(),
                      QString(), QString(), QString(),
                      QStringLiteral(" Entrada: 08:00 Saida: 12:00 (Interv.Inicio:       Fim:      ) de SAB a SAB"),
                      QStringLiteral(" Entrada: 09:00 Saida: 13:00 (Interv.Inicio:       Fim:      ) de DOM a DOM")};
    const ReportDocument d = termoEstagio(e);
    ASSERT_EQ(d.pageCount(), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(d.pageTexts(p).contains(QStringLiteral("%1/3").arg(p))) << p;
    EXPECT_TRUE(d.pageTexts(1).contains(
        QStringLiteral("A jornada de atividade do(a) estagiário(a), compatíveis com o seu horário escolar e com o horário do(a) "
                       "CONTRATANTE será: Entrada: 08:00 Saida: 17:00 (Interv.Inicio: 12:00 Fim: 13:00) de SEG a SEX; "
                       "Entrada: 08:00 Saida: 12:00 (Interv.Inicio:       Fim:      ) de SAB a SAB; "
                       "Entrada: 09:00 Saida: 13:00 (Interv.Inicio:       Fim:      ) de DOM a DOM. "
                       "O termo de compromisso terá início em 01/03/2024 e término em 28/02/2025. Podendo ser interrompido a "
                       "qualquer momento, unilateralmente, mediante comunicação escrita. Nos períodos de férias escolares, a "
                       "jornada de estágio será estabelecida de comum acordo entre o(a) estagiário(a), o(a) CONTRATANTE e a "
                       "INSTITUIÇÃO DE ENSINO.")));
    EXPECT_TRUE(d.pageTexts(2).contains(QStringLiteral("CLÁUSULA QUINTA")));
    EXPECT_TRUE(d.pageTexts(2).contains(QStringLiteral("CLÁUSULA SEXTA")));
    const QStringList p3 = d.pageTexts(3);
    for (const char *s : {"CLÁUSULA SETIMA", "Campinas - SP, 01 de Março de 2024", "PADARIA SÃO JOÃO LTDA",
                          "ESCOLA TECNICA CENTRAL", "ANA LIMA", "TESTEMUNHAS"})
        EXPECT_TRUE(p3.contains(QString::fromUtf8(s))) << s;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("termo.pdf"));
    d.savePdf(pdf);
    EXPECT_EQ(kx::print::pdfPageCount(pdf), 3);
    // the other documents are a page each
    EXPECT_EQ(contratoTempoParcial(e).pageCount(), 1);
    EXPECT_EQ(contratoExperienciaA4(e).pageCount(), 1);
}
