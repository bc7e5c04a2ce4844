#include "payroll/documents/Labels.h"
#include "platform/print/TextPrintJob.h"
#include "tests/payroll/documents/page_expect.h"
#include "tests/payroll/documents/row_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace kx::payroll::documentos;
using kx::print::TextPrintJob;

namespace labelstest {

const Ficha firma = linhaDe({{"RAZAO_SOCIAL", QStringLiteral("PADARIA SAO JOAO LTDA")},
                            {"CPF_CNPJ", QStringLiteral("11.222.333/0001-81")},
                            {"ENDERECO", QStringLiteral(" RUA DAS FLORES ")},
                            {"NUMERO", QStringLiteral("120")},
                            {"COMPLEMENTO", QStringLiteral("SALA 2")},
                            {"CEP", QStringLiteral("13010-000")},
                            {"BAIRRO", QStringLiteral("CENTRO")},
                            {"CIDADE", QStringLiteral("Campinas")},
                            {"ESTADO", QStringLiteral("SP")}});

Ficha trabalhador(const char *mat, const char *nome, const char *horario, const char *letra)
{
    return linhaDe({{"MAT", QLatin1String(mat)},
                   {"EMPREGADO", QLatin1String(nome)},
                   {"CARGO", QStringLiteral("PADEIRO")},
                   {"NCTPS", QStringLiteral("1234567 ")},
                   {"SCTPS", QStringLiteral("00012")},
                   {"ECTPS", QStringLiteral("SP")},
                   {"COD_TOMADOR", QStringLiteral("OBRA 1")},
                   {"COD_HORARIO", QLatin1String(horario)},
                   {"LETRA", QLatin1String(letra)}});
}

// Texts at page columns over blanks.
QString naColuna(std::initializer_list<std::pair<int, QString>> textos)
{
    QString s;
    for (const auto &[c, t] : textos) {
        if (s.size() < c - 1 + t.size())
            s = s.leftJustified(c - 1 + t.size(), QLatin1Char(' '));
        s.replace(c - 1, t.size(), t);
    }
    return s;
}

const QString modelo = QStringLiteral("Entr:__:__ Saida:__:__ Interv:__:__");

// The label's lines at slot column c, from its layout; `horario` is line 6's
// schedule part.
QMap<int, QString> rotulo(QMap<int, QString> pagina, int c, const char *mat, const char *nome, const QString &horario)
{
    auto poe = [&](int linha, int coluna, const QString &t) {
        pagina[linha] = naColuna({{1, pagina.value(linha)}, {coluna, t}});
    };
    poe(1, c, QStringLiteral("PADARIA SAO JOAO LTDA"));
    poe(2, c, QStringLiteral("RUA DAS FLORES, 120 SALA 2"));
    poe(3, c, QStringLiteral("CENTRO-Campinas-SP CNPJ:11.222.333/0001-81"));
    poe(4, c, QLatin1String(mat) + QLatin1Char(' ') + QLatin1String(nome) + QStringLiteral("    OBRA 1"));
    poe(5, c, QStringLiteral("PADEIRO      CTPS:1234567-00012-SP"));
    if (!horario.isEmpty())
        poe(6, c, horario);
    poe(6, c + 40, QStringLiteral("MES:03/2024"));
    return pagina;
}

QString matricial(int colunas, const QList<Ficha> &empregados, int *paginas = nullptr)
{
    EtiquetasMatriciais e;
    e.colunas = colunas;
    e.competencia = QStringLiteral("03/2024");
    e.horario = [](const QString &l) -> std::optional<HorarioEtiqueta> {
        if (l == QLatin1String("A "))
            return HorarioEtiqueta{QStringLiteral("08:00"), QStringLiteral("17:00"), QStringLiteral(" 1:00")};
        return std::nullopt;
    };
    e.letrasEscala = {QStringLiteral("X")};
    TextPrintJob job;
    e.preparaPagina(job);
    job.setFillLastPage(false);
    job.open();
    e.escreve(job, empregados, firma);
    if (paginas)
        *paginas = job.pageCount();
    EXPECT_EQ(job.columns(), EtiquetasMatriciais::larguraPagina(colunas));
    EXPECT_EQ(job.linesPerPage(), 8);
    EXPECT_EQ(job.charsPerInch(), 20);
    return job.plainText();
}

const QList<Ficha> cinco{trabalhador("00001", "ANA", "M", "A "), trabalhador("00002", "BIA", "M", "Z "),
                         trabalhador("00003", "CAIO", "H", "X"), trabalhador("00004", "DANI", "D", "Y"),
                         trabalhador("00005", "EDU", "", "A ")};
const QString horasA = QStringLiteral("Entr:08:00 Saida:17:00 Interv:1:00");

TEST(MatrixLabels, TwoAcrossFiveEmployees)
{
    // fixed hours found; a letter missing from the hours; a scale letter
    // found (nothing there); one not found; no kind (nothing there)
    const QMap<int, QString> p1 = rotulo(rotulo({}, 1, "00001", "ANA", horasA), 60, "00002", "BIA", modelo);
    const QMap<int, QString> p2 = rotulo(rotulo({}, 1, "00003", "CAIO", {}), 60, "00004", "DANI", modelo);
    const QMap<int, QString> p3 = rotulo({}, 1, "00005", "EDU", {});
    int paginas = 0;
    EXPECT_EQ(matricial(2, cinco, &paginas), pagina::texto({p1, p2, p3}, 8));
    EXPECT_EQ(paginas, 3); // no new page after the last label
    EXPECT_EQ(rotulo({}, 60, "00002", "BIA", modelo).value(6).size(), 110);
}

TEST(MatrixLabels, OneAcrossEachOnItsPageAndThreeAcross)
{
    QList<QMap<int, QString>> umaPorPagina;
    const char *mats[] = {"00001", "00002", "00003", "00004", "00005"};
    const char *nomes[] = {"ANA", "BIA", "CAIO", "DANI", "EDU"};
    const QString horas[] = {horasA, modelo, {}, modelo, {}};
    for (int i = 0; i < 5; ++i)
        umaPorPagina << rotulo({}, 1, mats[i], nomes[i], horas[i]);
    umaPorPagina << QMap<int, QString>{};
    int paginas = 0;
    EXPECT_EQ(matricial(1, cinco, &paginas), pagina::texto(umaPorPagina, 8));
    EXPECT_EQ(paginas, 6); // a new page after the last label too

    const QMap<int, QString> t1 = rotulo(rotulo(rotulo({}, 1, "00001", "ANA", horasA), 60, "00002", "BIA", modelo), 120,
                                         "00003", "CAIO", {});
    const QMap<int, QString> t2 = rotulo(rotulo({}, 1, "00004", "DANI", modelo), 60, "00005", "EDU", {});
    EXPECT_EQ(matricial(3, cinco, &paginas), pagina::texto({t1, t2}, 8));
    EXPECT_EQ(paginas, 2);
}

TEST(MatrixLabels, ALongTextStaysInItsSlotAndNoEmployeeGivesAnEmptyJob)
{
    const QList<Ficha> dois{trabalhador("00001", "ANA MARIA DOS SANTOS DE OLIVEIRA E SOUZA FILHA", "", ""),
                            trabalhador("00002", "BIA", "", "")};
    const QStringList linhas = matricial(2, dois).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas.at(3), (QStringLiteral("00001 ANA MARIA DOS SANTOS DE OLIVEIRA E SOUZA FILHA    OBRA 1").left(59)
                             + QStringLiteral("BIA    OBRA 1").prepend(QStringLiteral("00002 "))));
    int paginas = 0;
    EXPECT_EQ(matricial(2, {}, &paginas), QStringLiteral("\r\n"));
    EXPECT_EQ(paginas, 1);
}

TEST(LabelRemuneration, RuleOfTheWorkCardLabel)
{
    auto r = [](const QVariant &sb, const char *tipo) {
        ExtensoDaRodada extenso;
        return remuneracaoEtiqueta(linhaDe({{"SB", sb}, {"COD_SALARIO", QLatin1String(tipo)}}), extenso).value_or(QStringLiteral("(none)"));
    };
    // words of a whole amount under one thousand come without " e "
    EXPECT_EQ(r(950.0, "M"), QStringLiteral("R$ 950,00 (Novecentos e Cinquenta Reais.) por mês."));
    EXPECT_EQ(r(15.0, "H"), QStringLiteral("R$ 15,00 (Quinze Reais.) por hora."));
    EXPECT_EQ(r(1234.56, "M"),
              QStringLiteral("R$ 1.234,56 (Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos) por mês."));
    EXPECT_EQ(r(0.0, "M"), QStringLiteral("(none)"));
    EXPECT_EQ(r(QVariant(), "M"), QStringLiteral("(none)"));
    EXPECT_EQ(r(950.0, "S"), QStringLiteral("(none)"));
    EXPECT_EQ(estabelecimentoEtiqueta(QStringLiteral(" ") + QString(150, QLatin1Char('x'))), QString(112, QLatin1Char('x')));
    EXPECT_EQ(estabelecimentoEtiqueta(QStringLiteral(" PADARIA ")), QStringLiteral("PADARIA"));
}

TEST(LabelRemuneration, AnAmountWithoutWordsIsAnnouncedOncePerPrint)
{
    kx::test::ScriptedDialogs dialogs;
    ExtensoDaRodada extenso;
    const Ficha alto = linhaDe({{"SB", 1200000.0}, {"COD_SALARIO", QStringLiteral("M")}});
    dialogs.answer(kx::ui::Button::Ok);
    EXPECT_EQ(remuneracaoEtiqueta(alto, extenso).value_or(QString()), QStringLiteral("R$ 1.200.000,00 por mês."));
    EXPECT_EQ(remuneracaoEtiqueta(alto, extenso).value_or(QString()), QStringLiteral("R$ 1.200.000,00 por mês."));
    EXPECT_EQ(dialogs.shown().size(), 1);
    ExtensoDaRodada outra;
    dialogs.answer(kx::ui::Button::Ok);
    remuneracaoEtiqueta(alto, outra);
    EXPECT_EQ(dialogs.shown().size(), 2);
}

Ficha contratado(const char *tipo, const QVariant &exp1, const QVariant &exp2, const QDate &adm = QDate(2021, 3, 1))
{
    return linhaDe({{"EMPREGADO", QStringLiteral("ANA")}, {"TIPO_CONTR", QLatin1String(tipo)}, {"EXP1", exp1},
                   {"EXP2", exp2}, {"ADMISSAO", adm}});
}

TEST(ContractLabel, TextsByKindAndTerms)
{
    const QString desde = QStringLiteral("Desde que nenhuma das partes se manifeste, na data de vencimento do primeiro.");
    const QString determinado = QStringLiteral("Contrato de Trabalho por Tempo Determinado");
    const QDate jan20(2024, 1, 20);
    const struct {
        const char *caso;
        Ficha e;
        QString titulo;
        QStringList linhas;
    } casos[] = {
        {"experience 45 and 45", contratado("1", 45, 45), QStringLiteral("Contrato de Trabalho a título de experiência"),
         {QStringLiteral("O portador da presente, foi admitido em 01/03/2021 com contrato de experiência por 45(Quarenta e Cinco) "
                         "dias  e prorrogável, automaticamente, por mais 45(Quarenta e Cinco) dias "),
          desde}},
        // 35 is not a count of the table: the line ends after the date
        {"experience 35", contratado("1", 35, QVariant(), jan20), QStringLiteral("Contrato de Trabalho a título de experiência"),
         {QStringLiteral("O portador da presente, foi admitido em 20/01/2024"), desde}},
        {"fixed term 90", contratado("2", 90, QVariant()), determinado,
         {QStringLiteral("O portador da presente, foi admitido em 01/03/2021 com contrato de Tempo Determinado pela lei 9.601/98 "
                         "pelo prazo de 90(Noventa) dias. conforme documento em nosso poder, tendo-se o término no dia 29/05/2021.")}},
        // 20/01 plus 30 calendar days, the first one counted: 18/02
        {"kind 2 across a month", contratado("2", 30, QVariant(), jan20), determinado,
         {QStringLiteral("O portador da presente, foi admitido em 20/01/2024 com contrato de Tempo Determinado pela lei 9.601/98 "
                         "pelo prazo de 30(Trinta) dias. conforme documento em nosso poder, tendo-se o término no dia 18/02/2024.")}},
        {"kind 3 across a month, prorogued", contratado("3", 30, 15, jan20), determinado,
         {QStringLiteral("O portador da presente, foi admitido em 20/01/2024 com contrato de Tempo Determinado pela lei 9.601/98 "
                         "pelo prazo de 30(Trinta) dias. conforme documento em nosso poder, tendo-se o término no dia 18/02/2024."
                         " E podendo ser prorrogado por mais 15(Quinze) dias. tendo-se com término no dia 04/03/2024.")}},
        {"intermittent", contratado("4", 21, QVariant(), jan20), QStringLiteral("Contrato Individual de Trabalho Intermitente"),
         {QStringLiteral("O portador da presente, foi admitido em 20/01/2024 Contrato de trabalho Intermitente (Sem dia e horário "
                         "fixo de trabalho) pelo prazo de 21(Vinte e Uma) dias. conforme documento em nosso poder, tendo-se o "
                         "término no dia 09/02/2024.")}},
        {"no terms", contratado("2", 0, QVariant()), determinado,
         {QStringLiteral("O portador da presente, foi admitido em 01/03/2021")}},
    };
    for (const auto &c : casos) {
        const std::optional<TextoContrato> t = textoEtiquetaContrato(c.e);
        ASSERT_TRUE(t) << c.caso;
        EXPECT_EQ(t->titulo, c.titulo) << c.caso;
        EXPECT_EQ(t->linhas, c.linhas) << c.caso;
    }
    // a prorogation with no first term to count from
    EXPECT_FALSE(textoEtiquetaContrato(contratado("2", QVariant(), 15)));
    EXPECT_FALSE(textoEtiquetaContrato(contratado("4", 0, 15)));
    EXPECT_TRUE(textoEtiquetaContrato(contratado("1", QVariant(), 45)));
}

TEST(LabelSheets, SixCellsToAPage)
{
    kx::test::ScriptedDialogs dialogs;
    QList<Ficha> sete;
    for (int i = 1; i <= 7; ++i) {
        Ficha e = trabalhador(QStringLiteral("0000%1").arg(i).toLatin1().constData(),
                              QStringLiteral("EMPREGADO %1").arg(i).toLatin1().constData(), "M", "A ");
        e.define(QStringLiteral("SB"), i == 7 ? 15.0 : 950.0);
        e.define(QStringLiteral("COD_SALARIO"), i == 7 ? QStringLiteral("H") : QStringLiteral("M"));
        e.define(QStringLiteral("ADMISSAO"), QDate(2024, 1, 20));
        e.define(QStringLiteral("TIPO_CONTR"), QStringLiteral("2"));
        e.define(QStringLiteral("EXP1"), 30);
        sete << e;
    }
    auto nomes = [](const kx::report::ReportDocument &doc, int p) {
        return doc.pageTexts(p).filter(QRegularExpression(QStringLiteral("^EMPREGADO \\d$")));
    };
    ExtensoDaRodada extenso;
    kx::report::ReportDocument ctps;
    etiquetasCtps(ctps, sete, firma, {QStringLiteral("PADARIA"), QString()}, extenso);
    ASSERT_EQ(ctps.pageCount(), 2);
    EXPECT_EQ(nomes(ctps, 1).size(), 6);
    EXPECT_EQ(nomes(ctps, 2), QStringList{QStringLiteral("EMPREGADO 7")});
    EXPECT_TRUE(ctps.pageTexts(1).contains(QStringLiteral("R$ 950,00 (Novecentos e Cinquenta Reais.) por mês.")));
    EXPECT_TRUE(ctps.pageTexts(2).contains(QStringLiteral("R$ 15,00 (Quinze Reais.) por hora.")));
    EXPECT_TRUE(ctps.pageTexts(1).contains(QStringLiteral("RUA DAS FLORES, 120 SALA 2 13010-000 - CENTRO - Campinas - SP")));
    EXPECT_TRUE(ctps.pageTexts(1).contains(QStringLiteral("Campinas, 20/01/2024")));

    // the typed remuneration on every label, the hourly one's too
    kx::report::ReportDocument digitado;
    etiquetasCtps(digitado, sete, firma, {QString(), QStringLiteral("SALARIO POR PRODUCAO")}, extenso);
    EXPECT_EQ(digitado.pageTexts(1).count(QStringLiteral("SALARIO POR PRODUCAO")), 6);
    EXPECT_EQ(digitado.pageTexts(2).count(QStringLiteral("SALARIO POR PRODUCAO")), 1);
    EXPECT_FALSE(digitado.pageTexts(2).contains(QStringLiteral("R$ 15,00 (Quinze Reais.) por hora.")));

    kx::report::ReportDocument contrato;
    etiquetasContrato(contrato, sete, firma);
    ASSERT_EQ(contrato.pageCount(), 2);
    EXPECT_EQ(contrato.pageTexts(1).count(QStringLiteral("Contrato de Trabalho por Tempo Determinado")), 6);
    EXPECT_EQ(contrato.pageTexts(2).count(QStringLiteral("Contrato de Trabalho por Tempo Determinado")), 1);
    EXPECT_TRUE(contrato.pageTexts(1).contains(QStringLiteral("Campinas - SP, 20 de Janeiro de 2024")));

    // nobody: one page without cells
    for (bool ehContrato : {false, true}) {
        kx::report::ReportDocument vazio;
        if (ehContrato)
            etiquetasContrato(vazio, {}, firma);
        else
            etiquetasCtps(vazio, {}, firma, {}, extenso);
        ASSERT_EQ(vazio.pageCount(), 1);
        EXPECT_TRUE(vazio.pageTexts(1).isEmpty());
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace labelstest
