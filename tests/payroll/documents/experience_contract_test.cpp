#include "payroll/documents/DocumentRun.h"
#include "payroll/documents/ExperienceContract.h"
#include "platform/print/TextPrintJob.h"
#include "tests/payroll/documents/page_expect.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace kx::payroll::documentos;
using kx::print::TextPrintJob;

namespace {

Ficha companhia(const QString &cpfCnpj = QStringLiteral("11.222.333/0001-81"))
{
    return Ficha({{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PADARIA SAO JOAO LTDA")},
                  {QStringLiteral("CPF_CNPJ"), cpfCnpj},
                  {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS FLORES")},
                  {QStringLiteral("NUMERO"), QStringLiteral("120")},
                  {QStringLiteral("COMPLEMENTO"), QStringLiteral("")},
                  {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                  {QStringLiteral("CIDADE"), QStringLiteral("Campinas")},
                  {QStringLiteral("ESTADO"), QStringLiteral("SP")},
                  {QStringLiteral("CEP"), QStringLiteral("13010-000")}});
}

Ficha contratado(int exp1, int exp2, const QVariant &sb = 1234.5, const QString &unidade = QStringLiteral("M"))
{
    return Ficha({{QStringLiteral("EMPREGADO"), QStringLiteral("ANA LIMA")},
                  {QStringLiteral("CIVIL"), QStringLiteral("Solteira")},
                  {QStringLiteral("NCTPS"), QStringLiteral("1234567")},
                  {QStringLiteral("SCTPS"), QStringLiteral("00123")},
                  {QStringLiteral("ECTPS"), QStringLiteral("SP")},
                  {QStringLiteral("ENDERECO"), QStringLiteral("RUA A 10")},
                  {QStringLiteral("BAIRRO"), QStringLiteral("VILA NOVA")},
                  {QStringLiteral("CIDADE"), QStringLiteral("CAMPINAS")},
                  {QStringLiteral("UF"), QStringLiteral("SP")},
                  {QStringLiteral("CEP"), QStringLiteral("13020-000")},
                  {QStringLiteral("CARGO"), QStringLiteral("ATENDENTE")},
                  {QStringLiteral("FUNCAO"), QStringLiteral("ATENDIMENTO")},
                  {QStringLiteral("SB"), sb},
                  {QStringLiteral("COD_SALARIO"), unidade},
                  {QStringLiteral("ADMISSAO"), QDate(2024, 3, 1)},
                  {QStringLiteral("DAT_NAS"), QDate(2000, 5, 10)},
                  {QStringLiteral("EXP1"), exp1},
                  {QStringLiteral("EXP2"), exp2}});
}

const QStringList CincoLinhas{QStringLiteral("O horario de trabalho do CONTRATADO(A) sera: "), QStringLiteral("h1"),
                              QStringLiteral("h2"), QStringLiteral("h3"), QStringLiteral("fim")};

// The page lines of a run, folded as printed, page by page (from 1).
QList<QStringList> rodaContrato(ContratoExperiencia &doc, const Ficha &empregado, const Ficha &empresa = companhia())
{
    TextPrintJob job;
    doc.preparaPagina(job);
    job.open();
    escreveDocumentos(job, doc, {empregado}, empresa);
    QList<QStringList> paginas;
    for (int p = 1; p <= job.pageCount(); ++p) {
        QStringList l{QString()};
        for (int i = 1; i <= job.linesPerPage(); ++i)
            l << job.lineText(p, i);
        paginas << l;
    }
    return paginas;
}

QString moldurada(const QString &t)
{
    return pagina::caixa(4, 90, {{1, t}});
}

} // namespace

TEST(ExperienceContract, FiveLineHoursAndASecondPeriodEndOnLine80)
{
    ContratoExperiencia doc;
    doc.vias = 1;
    doc.horario = [](const Ficha &) { return CincoLinhas; };
    const QList<QStringList> p = rodaContrato(doc, contratado(45, 45));
    ASSERT_EQ(p.size(), 1);
    const QStringList &l = p.first();
    const QString regra = QString(4, QLatin1Char(' ')) + QString(90, QLatin1Char('='));
    QMap<int, QString> esperadas{
        {2, regra},
        {3, moldurada(QStringLiteral("| CONTRATO DE EXPERIENCIA DE TRABALHO"))},
        {6, moldurada(QStringLiteral("| Empresa: PADARIA SAO JOAO LTDA, CNPJ 11.222.333/0001-81,"))},
        {7, moldurada(QStringLiteral("| sito a RUA DAS FLORES, 120 , CENTRO, Campinas-SP ,CEP.13010-000,"))},
        {9, moldurada(QStringLiteral("| empregado(a) ANA LIMA, Solteira, CTPS No 1234567-00123-SP,"))},
        {16, moldurada(QStringLiteral("| ATENDENTE e funcao de ATENDIMENTO,"))},
        {23, moldurada(QStringLiteral("| R$      1.234,50 por mes;"))},
        {30, moldurada(QStringLiteral("| CLAUSULA QUARTA"))},
        {31, moldurada(QStringLiteral("| O horario de trabalho do CONTRATADO(A) sera: "))},
        {35, moldurada(QStringLiteral("| fim"))},
        {36, moldurada(QStringLiteral("|"))},
        {37, moldurada(QStringLiteral("| CLAUSULA QUINTA"))},
        {38, moldurada(QStringLiteral("|      A duracao do presente contrato e de 45 dias, ate 14/04/2024."))},
        {45, moldurada(QStringLiteral("| CLAUSULA SETIMA"))},
        {49, moldurada(QStringLiteral("|"))},
        {55, pagina::caixa(4, 90, {{33, QStringLiteral("Campinas - SP, 01 de Marco de 2024")}})},
        {58, pagina::caixa(4, 90, {{3, QString(42, QLatin1Char('_'))}, {47, QString(42, QLatin1Char('_'))}})},
        {59, pagina::caixa(4, 90, {{3, QStringLiteral("PADARIA SAO JOAO LTDA")}, {47, QStringLiteral("ANA LIMA")}})},
        {60, pagina::caixa(4, 90, {{18, QStringLiteral("CONTRATANTE")}, {61, QStringLiteral("CONTRATADO(A)")}})},
        {63, pagina::caixa(4, 90, {{1, QStringLiteral("| Testemunha 1:")}, {47, QStringLiteral("Testemunha 2:")}})},
        {64, regra},
        {65, QString()},
        {67, QString()},
        {68, regra},
        {69, moldurada(QStringLiteral("| TERMO DE PRORROGACAO:"))},
        {70, moldurada(QStringLiteral("|     Fica este Contrato  de  Experiencia  de  Trabalho  prorrogado,  de  acordo  com  o"))},
        {71, moldurada(QStringLiteral("| dispositivo 445 da CLT, por um novo periodo de 45 dias, ate 29/05/2024."))},
        {74, pagina::caixa(4, 90, {{3, QString(42, QLatin1Char('_'))}, {47, QString(42, QLatin1Char('_'))}})},
        {79, pagina::caixa(4, 90, {{1, QStringLiteral("| Testemunha 1:")}, {47, QStringLiteral("Testemunha 2:")}})},
        {80, regra},
        {81, QString()},
    };
    for (auto it = esperadas.cbegin(); it != esperadas.cend(); ++it) {
        QString e = it.value();
        while (e.endsWith(QLatin1Char(' ')))
            e.chop(1);
        EXPECT_EQ(l.at(it.key()), e) << "line " << it.key();
    }
    for (int i = 2; i <= 80; ++i)
        if (i < 65 || i > 67)
            EXPECT_EQ(l.at(i).size(), 94) << "line " << i; // every line framed or ruled to column 94
}

TEST(ExperienceContract, DurationExtensionSalaryAndCompanyDocument)
{
    const struct {
        const char *caso;
        bool temporario;
        int exp1, exp2;
        QVariant sb;
        QString unidade, cpfCnpj;
        QStringList contem, naoContem;
    } casos[] = {
        {"no experience period, a second one of 30", false, 0, 30, 1234.5, QStringLiteral("M"), QStringLiteral("11.222.333/0001-81"),
         {QStringLiteral("|      O presente nao tem prazo de experiencia"), QStringLiteral("periodo de 30 dias, ate 30/03/2024.")}, {}},
        {"no second period", false, 45, 0, 1234.5, QStringLiteral("M"), QStringLiteral("11.222.333/0001-81"),
         {QStringLiteral("45 dias, ate 14/04/2024.")}, {QStringLiteral("TERMO DE PRORROGACAO")}},
        {"temporary with a second period", true, 45, 1, 1234.5, QStringLiteral("M"), QStringLiteral("11.222.333/0001-81"),
         {QStringLiteral("| CONTRATO INDIVIDUAL DE TRABALHO"), QStringLiteral("periodo de 1 dias, ate 15/04/2024."),
          QStringLiteral("| CONTRATANTE na cargo de ATENDENTE e funcao de ATENDIMENTO,")},
         {}},
        {"hourly", false, 45, 0, 10.0, QStringLiteral("H"), QStringLiteral("123.456.789-09"),
         {QStringLiteral("| R$         10,00 por hora;"), QStringLiteral("LTDA, CPF 123.456.789-09,")}, {}},
        {"blank unit", false, 45, 0, 10.0, QString(), QStringLiteral("12.345.67890/12"),
         {QStringLiteral("| R$         10,00 por hora;")}, {QStringLiteral("| Empresa:")}},
        {"no salary", false, 45, 0, QVariant(), QStringLiteral("M"), QStringLiteral("11.222.333/0001-81"),
         {QStringLiteral("| R$          0,00 por mes;")}, {}},
    };
    for (const auto &c : casos) {
        ContratoExperiencia doc;
        doc.vias = 1;
        doc.temporario = c.temporario;
        QStringList avisos;
        doc.aviso = [&avisos](const QString &a) { avisos << a; };
        const QString t = rodaContrato(doc, contratado(c.exp1, c.exp2, c.sb, c.unidade), companhia(c.cpfCnpj)).first().join(QLatin1Char('\n'));
        for (const QString &s : c.contem)
            EXPECT_TRUE(t.contains(s)) << c.caso << ": " << s.toStdString();
        for (const QString &s : c.naoContem)
            EXPECT_FALSE(t.contains(s)) << c.caso << ": " << s.toStdString();
        EXPECT_EQ(avisos.size(), c.sb.isNull() ? 1 : 0) << c.caso;
        if (c.sb.isNull() && !avisos.isEmpty())
            EXPECT_EQ(avisos.first(), QStringLiteral("Falta preencher o salário admissional no cadastro do empregado: \rANA LIMA"));
    }
    // a company document of another length leaves line 6 empty, frame and all
    ContratoExperiencia doc;
    doc.vias = 1;
    EXPECT_EQ(rodaContrato(doc, contratado(45, 0), companhia(QStringLiteral("123"))).first().at(6), QString());
}

TEST(ExperienceContract, AddedClausesMinorAndCopies)
{
    // the second memo alone, without the eighth clause: the ninth
    ContratoExperiencia doc;
    doc.vias = 1;
    doc.outras[1] = QStringList{QStringLiteral("Clausula digitada.")};
    QString t = rodaContrato(doc, contratado(45, 0)).first().join(QLatin1Char('\n'));
    EXPECT_TRUE(t.contains(QStringLiteral("| CLAUSULA NONA")));
    EXPECT_FALSE(t.contains(QStringLiteral("| CLAUSULA OITAVA")));
    // with it, the first memo is the ninth
    doc.clausulaOitava = true;
    doc.outras[0] = QStringList{QStringLiteral("Outra.")};
    t = rodaContrato(doc, contratado(45, 0)).first().join(QLatin1Char('\n'));
    for (const char *s : {"| CLAUSULA OITAVA", "| CLAUSULA NONA", "| CLAUSULA DECIMA"})
        EXPECT_TRUE(t.contains(QLatin1String(s))) << s;
    // ten empty lines in the third memo: a page break and no clause
    ContratoExperiencia dez;
    dez.vias = 1;
    dez.outras[2] = QStringList(10, QString());
    const QList<QStringList> p = rodaContrato(dez, contratado(45, 0));
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p.at(1).at(2), QString(4, QLatin1Char(' ')) + QString(90, QLatin1Char('-')));
    EXPECT_FALSE(p.at(1).join(QLatin1Char('\n')).contains(QStringLiteral("CLAUSULA OITAVA")));
    // a minor's responsible signs under the employee, in the contract and in the term
    ContratoExperiencia menor;
    menor.vias = 2;
    menor.responsavel = [](const Ficha &) { return QStringLiteral("JOSE LIMA"); };
    const QList<QStringList> vias = rodaContrato(menor, contratado(45, 45));
    ASSERT_EQ(vias.size(), 2); // each copy on its page
    EXPECT_EQ(vias.at(0).join(QLatin1Char('\n')).count(QStringLiteral("Responsavel: ")), 2);
    EXPECT_EQ(vias.at(0), vias.at(1));
    // minors by the calendar on the competence month's first day
    const struct {
        QDate nascimento;
        bool menor;
    } idades[] = {{QDate(2006, 1, 5), true}, {QDate(2006, 1, 1), false}, {QDate(2005, 12, 31), false}, {QDate(), false}};
    for (const auto &i : idades) {
        const Ficha f({{QStringLiteral("DAT_NAS"), i.nascimento.isValid() ? QVariant(i.nascimento) : QVariant()}});
        EXPECT_EQ(ContratoExperiencia::menorDeIdade(f, QDate(2024, 1, 1)), i.menor) << i.nascimento.toString().toStdString();
    }
}

TEST(ExperienceContract, WholePagesByteForByte)
{
    const QStringList horas{QStringLiteral("O horário de trabalho do CONTRATADO(A) será: "),
                            QStringLiteral(" Entrada: 08:00 Saida: 17:00 (Interv.Inicio: 12:00 Fim: 13:00) de SEG a SEX"),
                            QStringLiteral(" Entrada: 08:00 Saida: 12:00 (Interv.Inicio:       Fim:      ) de SAB a SAB"),
                            QStringLiteral("Podendo ser prorrogado pelo empregador em caso de necessidade, mediante acordo de "
                                           "compensação, ou adicional, obedecendo as formalidades legais."),
                            QString()};
    // the experience contract of five hours lines and a second period, ending on line 80
    ContratoExperiencia exp;
    exp.vias = 1;
    exp.horario = [&horas](const Ficha &) { return horas; };
    // a temporary contract of a minor with the eighth and an added clause
    // runs past the page and goes on to a second one
    ContratoExperiencia temp;
    temp.vias = 1;
    temp.temporario = true;
    temp.clausulaOitava = true;
    temp.outras[1] = QStringList{QStringLiteral("Clausula digitada um."), QStringLiteral("e sua segunda linha.")};
    temp.horario = [&horas](const Ficha &) { return horas.mid(0, 2); };
    temp.responsavel = [](const Ficha &) { return QStringLiteral("JOSE LIMA"); };
    const struct {
        ContratoExperiencia *doc;
        Ficha empregado;
        const char *fixture;
        int paginas;
    } casos[] = {{&exp, contratado(45, 45), "contrato_experiencia.txt", 1},
                 {&temp, contratado(0, 30), "contrato_temporario.txt", 2}};
    for (const auto &c : casos) {
        TextPrintJob job;
        c.doc->preparaPagina(job);
        job.setFillLastPage(false);
        job.open();
        escreveDocumentos(job, *c.doc, {c.empregado}, companhia());
        QFile f(kx::test::fixturesDir() + QStringLiteral("/payroll/") + QLatin1String(c.fixture));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.fixture;
        EXPECT_EQ(QString::fromLatin1(job.plainTextBytes()), QString::fromLatin1(f.readAll())) << c.fixture;
        EXPECT_EQ(job.pageCount(), c.paginas) << c.fixture;
    }
}
