#include "common/FloatField.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "payroll/PayslipText.h"
#include "platform/print/TextPrintJob.h"
#include "tests/payroll/golden_text.h"
#include "tests/payroll/payroll_items.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace kx::payroll::recibo;

namespace {

EmpresaContraCheque empresaTexto()
{
    EmpresaContraCheque e;
    e.razaoSocial = QStringLiteral("PADARIA SAO JOAO LTDA");
    e.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    e.endereco = QStringLiteral("RUA DAS FLORES ");
    e.numero = QStringLiteral("120");
    e.complemento = QStringLiteral("SALA 2");
    e.bairro = QStringLiteral("CENTRO");
    e.cidade = QStringLiteral("CAMPINAS");
    e.estado = QStringLiteral("SP");
    return e;
}

EmpregadoContraCheque empregadoTexto(const QString &mat, const QString &nome, const QString &cat = QStringLiteral("101"))
{
    EmpregadoContraCheque e;
    e.mat = mat;
    e.empregado = nome;
    e.cbo = QStringLiteral("848305");
    e.cargo = QStringLiteral("PADEIRO");
    e.cat = cat;
    e.admissao = QDate(2019, 3, 4);
    e.nascimento = QDate(1990, 2, 10);
    e.nctps = QStringLiteral("12345");
    e.sctps = QStringLiteral("001");
    e.ectps = QStringLiteral("SP");
    e.salario.msind = false;
    return e;
}

// The month: the items, and for each employee a salary input and lines.
struct Mes
{
    MesContraCheque mes;

    Mes()
    {
        mes.itens.insere(item("001", "SALARIO MENSAL", "R", true, "SM"));
        mes.itens.insere(item("110", "HORAS EXTRAS 50%", "R", true));
        mes.itens.insere(item("150", "GRATIFICAÇÃO", "R", true));
        mes.itens.insere(item("160", "VALE CULTURA", "R", true, {}, true));
        mes.itens.insere(item("501", "INSS", "D", false, "IN"));
        mes.itens.insere(item("520", "FALTAS", "D", true, "FA"));
        mes.itens.insere(item("530", "VALE TRANSPORTE", "D", false));
        mes.aliquotaFgts = 8;
    }

    void linha(const QString &mat, const QString &codch, double valor, const QString &ref = {},
               const QString &comp = {})
    {
        mes.linhas[mat].append(LinhaResultado{mat, QStringLiteral("M"), codch, valor, ref, comp, {}});
    }

    void salario(const QString &mat, double valor)
    {
        mes.entradas[mat].append(kx::payroll::recibo::EntradaMes{mat, QStringLiteral("001"), valor, {}});
    }

    // The salary, `extras` earnings lines, then INSS and transport.
    void padrao(const QString &mat, int extras)
    {
        salario(mat, 2000);
        linha(mat, QStringLiteral("001"), 2000, QStringLiteral("30,00"));
        for (int i = 0; i < extras; ++i)
            linha(mat, QStringLiteral("150"), 10.5 + i, QString(), QString::number(i + 1));
        linha(mat, QStringLiteral("501"), 180.00, QStringLiteral("9,00"));
        linha(mat, QStringLiteral("530"), 120.00);
    }
};

OpcoesContraCheque opcoesTexto(const QDate &competencia = QDate(2025, 6, 1))
{
    OpcoesContraCheque o;
    o.competencia = competencia;
    o.enderecoCh = QStringLiteral("N");
    o.maniv = QStringLiteral("PARABENS, FELIZ ANIVERSARIO !");
    return o;
}

const ModeloContinuo &jandaia()
{
    return modelosPadrao().first();
}

kx::print::TextPrintJob continuo(const Mes &m, const QList<EmpregadoContraCheque> &empregados,
                                 const OpcoesContraCheque &o)
{
    kx::print::TextPrintJob job;
    ContraChequeContinuo::preparaJob(job);
    ContraChequeContinuo c(job, jandaia(), empresaTexto(), o);
    for (const EmpregadoContraCheque &e : empregados)
        c.escreve(dadosContraCheque(e, m.mes));
    return job;
}

kx::print::TextPrintJob avulso(const Mes &m, const QList<EmpregadoContraCheque> &empregados,
                               const OpcoesContraCheque &o)
{
    kx::print::TextPrintJob job;
    ContraChequeAvulso::preparaJob(job);
    ContraChequeAvulso c(job, jandaia(), empresaTexto(), o);
    for (const EmpregadoContraCheque &e : empregados)
        c.escreve(dadosContraCheque(e, m.mes));
    return job;
}

QString pagina(const kx::print::TextPrintJob &job, int p, int linhas)
{
    QStringList l;
    for (int i = 1; i <= linhas; ++i)
        l << job.lineText(p, i);
    return l.join(QLatin1Char('\n'));
}

} // namespace

TEST(PayslipContinuousTest, BodyThatFillsTheFormTakesOneForm)
{
    // 14 earnings, the separator and 2 deductions: the 17 lines of "J".
    Mes m;
    m.padrao(QStringLiteral("00001"), 13);
    const kx::print::TextPrintJob job = continuo(m, {empregadoTexto(QStringLiteral("00001"), QStringLiteral("ANA LIMA"))},
                                                 opcoesTexto());
    EXPECT_EQ(job.pageCount(), 1);
    EXPECT_FALSE(job.plainText().contains(QStringLiteral("Continua")));
    golden(job, QStringLiteral("continuo_j_17.txt"));
}

TEST(PayslipContinuousTest, OneLineMoreGoesOnToASecondFormWithTheTotalsOfAll)
{
    Mes m;
    m.padrao(QStringLiteral("00001"), 14);
    const kx::print::TextPrintJob job = continuo(m, {empregadoTexto(QStringLiteral("00001"), QStringLiteral("ANA LIMA"))},
                                                 opcoesTexto());
    ASSERT_EQ(job.pageCount(), 2);
    // Form 1: the body from line 10 on, "Continua..." where the totals go.
    EXPECT_TRUE(job.lineText(1, 27).contains(QStringLiteral("Continua...")));
    EXPECT_FALSE(job.lineText(1, 27).contains(QStringLiteral(",")));
    EXPECT_TRUE(job.lineText(2, 10).contains(QStringLiteral("Continuacao...")));
    // Every line is in the totals of the last form: 2000 + 10,50 + ... + 24,50.
    double ganhos = 2000;
    for (int i = 0; i < 14; ++i)
        ganhos += 10.5 + i;
    const QString totais = job.lineText(2, 27);
    EXPECT_TRUE(totais.contains(FormatFloatField(QStringLiteral("###,###,##0.00;;0.00"), ganhos)));
    EXPECT_TRUE(totais.contains(QStringLiteral("        300,00")));
    EXPECT_TRUE(job.lineText(2, 29).contains(FormatFloatField(QStringLiteral("###,###,##0.00;;0.00"), ganhos - 300)));
    golden(job, QStringLiteral("continuo_j_18.txt"));
}

TEST(PayslipContinuousTest, AddressOptions)
{
    Mes m;
    m.padrao(QStringLiteral("00001"), 0);
    for (const char *opcao : {"N", "S", "C"}) {
        OpcoesContraCheque o = opcoesTexto();
        o.enderecoCh = QString::fromLatin1(opcao);
        const kx::print::TextPrintJob job =
            continuo(m, {empregadoTexto(QStringLiteral("00001"), QStringLiteral("ANA LIMA"))}, o);
        golden(job, QStringLiteral("continuo_endereco_%1.txt").arg(QLatin1String(opcao)));
    }
}

TEST(PayslipContinuousTest, AgreementNoteWhileTheAgreementLasts)
{
    Mes m;
    m.padrao(QStringLiteral("00001"), 0);
    EmpregadoContraCheque e = empregadoTexto(QStringLiteral("00001"), QStringLiteral("ANA LIMA"));
    e.obs[2] = QStringLiteral("NOTA TRES");
    e.tpadesao = QStringLiteral("1");
    e.dataAcordo = QDate(2020, 12, 1);
    e.diasAcordo = 60;
    e.percReducao = 25;
    const struct
    {
        QDate competencia;
        bool nota;
    } casos[] = {{QDate(2020, 12, 1), true}, {QDate(2021, 1, 1), true}, {QDate(2021, 2, 1), false}};
    for (const auto &c : casos) {
        EXPECT_EQ(notaAcordo(e, c.competencia),
                  c.nota ? QStringLiteral("Acordo(Covid19): Redução carga horária-Data:01/12/2020-Dias:60-Red:25%")
                         : QString());
        // On the form the net pay, at the deductions column, covers the note's end.
        const kx::print::TextPrintJob job = continuo(m, {e}, opcoesTexto(c.competencia));
        const QString linha = job.lineText(1, 29);
        const QString inicio = c.nota ? QStringLiteral("Acordo(Covid19): Reducao carga horaria-Data:01/12/2020-Dias:60-Red:")
                                      : QStringLiteral("NOTA TRES ");
        EXPECT_EQ(linha.mid(5, inicio.size()), inicio) << linha.toStdString();
        EXPECT_TRUE(linha.endsWith(QStringLiteral("      1.700,00")));
        if (c.competencia == QDate(2021, 1, 1))
            golden(job, QStringLiteral("continuo_acordo.txt"));
    }
    e.tpadesao = QStringLiteral("0");
    EXPECT_EQ(notaAcordo(e, QDate(2021, 1, 1)),
              QStringLiteral("Acordo(Covid19): Suspensão-Data:01/12/2020 - Dias:60"));
    e.tpadesao = QStringLiteral("2");
    EXPECT_EQ(notaAcordo(e, QDate(2021, 1, 1)), QString());
}

TEST(PayslipContinuousTest, BirthdayMessageInTheMonthChosen)
{
    Mes m;
    m.padrao(QStringLiteral("00001"), 0);
    m.padrao(QStringLiteral("00002"), 0);
    EmpregadoContraCheque julho = empregadoTexto(QStringLiteral("00001"), QStringLiteral("ANA LIMA"));
    julho.nascimento = QDate(1990, 7, 21);
    julho.obs[0] = QStringLiteral("NOTA UM");
    julho.obs[1] = QStringLiteral("NOTA DOIS");
    EmpregadoContraCheque junho = empregadoTexto(QStringLiteral("00002"), QStringLiteral("BRUNO SOUZA"));
    junho.nascimento = QDate(1985, 6, 3);
    junho.obs[0] = QStringLiteral("NOTA UM");
    junho.obs[1] = QStringLiteral("NOTA DOIS");

    OpcoesContraCheque anterior = opcoesTexto(QDate(2025, 6, 1));
    const kx::print::TextPrintJob job = continuo(m, {julho, junho}, anterior);
    EXPECT_TRUE(job.lineText(1, 27).mid(5).startsWith(QStringLiteral("Especialmente no dia: 21/07")));
    EXPECT_TRUE(job.lineText(1, 28).mid(5).startsWith(QStringLiteral("PARABENS, FELIZ ANIVERSARIO !")));
    EXPECT_TRUE(job.lineText(2, 27).mid(5).startsWith(QStringLiteral("NOTA UM")));
    EXPECT_TRUE(job.lineText(2, 28).mid(5).startsWith(QStringLiteral("NOTA DOIS")));
    golden(job, QStringLiteral("continuo_aniversario.txt"));

    OpcoesContraCheque mesmo = anterior;
    mesmo.aniversarioMesAnterior = false;
    const kx::print::TextPrintJob job2 = continuo(m, {julho, junho}, mesmo);
    EXPECT_TRUE(job2.lineText(1, 27).mid(5).startsWith(QStringLiteral("NOTA UM")));
    EXPECT_TRUE(job2.lineText(2, 27).mid(5).startsWith(QStringLiteral("Especialmente no dia: 03/06")));

    // The month of the birthday without a message: neither it nor the second note.
    OpcoesContraCheque semMensagem = anterior;
    semMensagem.maniv.clear();
    const kx::print::TextPrintJob job3 = continuo(m, {julho}, semMensagem);
    EXPECT_TRUE(job3.lineText(1, 27).mid(5).startsWith(QStringLiteral("NOTA UM")));
    EXPECT_EQ(job3.lineText(1, 28).trimmed(), QString());
}

TEST(PayslipContinuousTest, ContributorGetsNoFgtsFigures)
{
    Mes m;
    m.padrao(QStringLiteral("00001"), 0);
    m.padrao(QStringLiteral("00002"), 0);
    const kx::print::TextPrintJob job =
        continuo(m,
                 {empregadoTexto(QStringLiteral("00001"), QStringLiteral("ANA LIMA")),
                  empregadoTexto(QStringLiteral("00002"), QStringLiteral("CARLOS AUTONOMO"), QStringLiteral("701"))},
                 opcoesTexto());
    // Salary base (column 3), INSS base (20), FGTS base (34), deposit (51)
    // and IRRF base (61); the contributor's line has no FGTS base and deposit.
    const QString v = QStringLiteral("      2.000,00");
    EXPECT_EQ(job.lineText(1, 31), QStringLiteral("  ") + v + QStringLiteral("   ") + v + v + QStringLiteral("   ")
                                       + QStringLiteral("    160,00") + v);
    EXPECT_EQ(job.lineText(2, 31),
              QStringLiteral("  ") + v + QStringLiteral("   ") + v + QString(27, QLatin1Char(' ')) + v);
}

TEST(PayslipContinuousTest, LayoutOutsideTheFormIsRefused)
{
    EXPECT_EQ(modeloForaDaPagina(jandaia()), QString());
    for (const ModeloContinuo &m : modelosPadrao())
        EXPECT_EQ(modeloForaDaPagina(m), QString()) << m.codigo.toStdString();
    ModeloContinuo longo = jandaia();
    longo.qtdLinhasCorpo = 30;
    EXPECT_NE(modeloForaDaPagina(longo), QString());
    ModeloContinuo esquerda = jandaia();
    esquerda.colInicio = 2;
    EXPECT_NE(modeloForaDaPagina(esquerda), QString());
    ModeloContinuo direita = jandaia();
    direita.colDesc = 90;
    EXPECT_NE(modeloForaDaPagina(direita), QString());
}

TEST(PayslipBodyTest, SeparatorBeforeDeductionsAndMissingItems)
{
    Mes m;
    const QString mat = QStringLiteral("00001");
    m.linha(mat, QStringLiteral("001"), 1000);
    m.linha(mat, QStringLiteral("160"), 50);  // informative earning
    m.linha(mat, QStringLiteral("999"), 7);   // no such item
    m.linha(mat, QStringLiteral("501"), 80);
    const QList<LinhaCorpo> c = linhasCorpo(m.mes.linhas.value(mat), m.mes.itens);
    ASSERT_EQ(c.size(), 6);
    EXPECT_FALSE(c[0].separador);
    EXPECT_EQ(c[1].descricao, QStringLiteral("VALE CULTURA (Informativo)"));
    EXPECT_TRUE(c[2].separador);
    EXPECT_EQ(c[3].codch, QStringLiteral("999"));
    EXPECT_EQ(c[3].descricao, QString());
    EXPECT_TRUE(c[3].desconto);
    // The missing item counts in no total, so the real deduction is
    // separated again.
    EXPECT_TRUE(c[4].separador);
    EXPECT_EQ(c[5].codch, QStringLiteral("501"));
}

TEST(PayslipLooseTest, OneCopyTwoEmployeesShareAPage)
{
    Mes m;
    m.padrao(QStringLiteral("00001"), 2);
    m.padrao(QStringLiteral("00002"), 0);
    OpcoesContraCheque o = opcoesTexto();
    o.vias = 1;
    o.enderecoCh = QStringLiteral("S");
    EmpregadoContraCheque ana = empregadoTexto(QStringLiteral("00001"), QStringLiteral("ANA LIMA"));
    ana.obs[0] = QStringLiteral("FERIAS EM JULHO");
    const kx::print::TextPrintJob job =
        avulso(m, {ana, empregadoTexto(QStringLiteral("00002"), QStringLiteral("BRUNO SOUZA"))}, o);
    ASSERT_EQ(job.pageCount(), 1);
    EXPECT_EQ(job.lineText(1, 42), QString());
    EXPECT_TRUE(job.lineText(1, 46).endsWith(QString(90, QLatin1Char('='))));
    EXPECT_FALSE(job.plainText().contains(QStringLiteral(">- - -")));
    golden(job, QStringLiteral("avulso_1via.txt"));
}

TEST(PayslipLooseTest, TwoCopiesAreCutApartOnLine42)
{
    Mes m;
    m.padrao(QStringLiteral("00001"), 2);
    m.padrao(QStringLiteral("00002"), 0);
    OpcoesContraCheque o = opcoesTexto();
    o.vias = 2;
    const kx::print::TextPrintJob job = avulso(
        m,
        {empregadoTexto(QStringLiteral("00001"), QStringLiteral("ANA LIMA")),
         empregadoTexto(QStringLiteral("00002"), QStringLiteral("BRUNO SOUZA"))},
        o);
    ASSERT_EQ(job.pageCount(), 2);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_TRUE(job.lineText(p, 42).startsWith(QStringLiteral("    >- - - -"))) << p;
        EXPECT_TRUE(job.lineText(p, 45).endsWith(QString(90, QLatin1Char('=')))) << p;
    }
    golden(job, QStringLiteral("avulso_2vias.txt"));
}

TEST(PayslipLooseTest, MarginOfMoreThan20GivesTwenty)
{
    Mes m;
    m.padrao(QStringLiteral("00001"), 0);
    OpcoesContraCheque o = opcoesTexto();
    o.vias = 1;
    o.margem = 25;
    const kx::print::TextPrintJob job = avulso(m, {empregadoTexto(QStringLiteral("00001"), QStringLiteral("ANA LIMA"))}, o);
    EXPECT_EQ(job.lineText(1, 1), QString(20, QLatin1Char(' ')) + QString(90, QLatin1Char('=')));
    o.margem = 0;
    const kx::print::TextPrintJob semMargem =
        avulso(m, {empregadoTexto(QStringLiteral("00001"), QStringLiteral("ANA LIMA"))}, o);
    EXPECT_EQ(semMargem.lineText(1, 1), QString(90, QLatin1Char('=')));
}

TEST(PayslipLooseTest, LinesBeyondTheBodyGoOnToAFurtherSlip)
{
    Mes m;
    m.padrao(QStringLiteral("00001"), 15); // 16 earnings, separator, 2 deductions: 19 lines
    OpcoesContraCheque o = opcoesTexto();
    o.vias = 1;
    const kx::print::TextPrintJob job = avulso(m, {empregadoTexto(QStringLiteral("00001"), QStringLiteral("ANA LIMA"))}, o);
    const QString texto = pagina(job, 1, 88);
    EXPECT_EQ(texto.count(QStringLiteral("Continua...")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("Continuacao...")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("Liquido a Receber:")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("| 530 |")), 1);
    double ganhos = 2000;
    for (int i = 0; i < 15; ++i)
        ganhos += 10.5 + i;
    EXPECT_TRUE(texto.contains(QStringLiteral("Liquido a Receber:")
                               + AlinhaDir(FormatFloat(QStringLiteral("#,##0.00"), ganhos - 300), 15)));
}
