#include "golden_text.h"
#include "payroll/ProvisaoRelatorio.h"
#include "platform/print/TextPrintJob.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace kx::payroll::provisao;

namespace {

QDate dt(const char *texto)
{
    return QDate::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy"));
}

EmpregadoBase base(const char *mat, const char *nome, const char *cargo, const char *cat, const char *admissao,
                   double salario, QList<RegistroFerias> ferias = {}, const char *demissao = nullptr)
{
    EmpregadoBase b;
    b.mat = QString::fromLatin1(mat);
    b.empregado = QString::fromLatin1(nome);
    b.cargo = QString::fromLatin1(cargo);
    b.categoria = QString::fromLatin1(cat);
    b.admissao = dt(admissao);
    if (demissao)
        b.demissao = dt(demissao);
    b.ferias = ferias;
    b.salarioAdicionais = salario;
    return b;
}

// Five employees of 03/2024: one without a record, one admitted in
// February (due in the 24th slot), two due in October 2024 (20th slot), the
// apprentice among them, and one dismissed in the month.
DadosRelatorio cincoEmpregados(const QDate &primeiroDia, Secoes secoes)
{
    ContextoProvisao c;
    c.primeiroDia = primeiroDia;
    c.aliquotaInss = 27.8;
    c.aliquotaFgts = 8;
    DadosRelatorio dados;
    dados.codEmp = 7;
    dados.razaoSocial = QStringLiteral("COMERCIO DE TECIDOS BOA VISTA LTDA");
    dados.cnpj = QStringLiteral("12.345.678/0001-90");
    dados.primeiroDia = primeiroDia;
    dados.secoes = secoes;
    dados.aliquotaInss = c.aliquotaInss;
    dados.periodosAnteriores = true;
    const QList<EmpregadoBase> bases = {
        base("00001", "ANA PAULA DE SOUZA", "VENDEDORA", "101", "10/03/2023", 2500),
        base("00002", "BRUNO CARVALHO MENDES", "GERENTE DE LOJA", "101", "11/10/2021", 4800.55,
             {{dt("11/10/2022"), dt("10/10/2023"), dt("02/01/2024"), dt("31/01/2024")},
              {dt("11/10/2021"), dt("10/10/2022"), dt("01/02/2023"), dt("02/03/2023")}}),
        base("00003", "CARLA NUNES", "CAIXA", "101", "05/02/2024", 1850.40),
        base("00004", "DAVI ALVES RIBEIRO", "APRENDIZ", "103", "11/10/2022", 1100,
             {{dt("11/10/2022"), dt("10/10/2023"), dt("05/02/2024"), dt("19/02/2024")}}),
        base("00005", "EVA MARTINS", "ESTOQUISTA", "101", "01/06/2021", 2100, {}, "20/03/2024"),
    };
    for (const EmpregadoBase &b : bases)
        dados.empregados.append(montaEmpregado(b, c));
    return dados;
}

} // namespace

TEST(ProvisionReport, GeneralPagesByteForByte)
{
    kx::print::TextPrintJob job;
    escreveProvisao(job, cincoEmpregados(dt("01/03/2024"), Secoes::Geral));
    golden(job, QStringLiteral("provisao_geral_032024.txt"));
}

TEST(ProvisionReport, YearBandOfJanuaryAndBars)
{
    kx::print::TextPrintJob job;
    escreveProvisao(job, cincoEmpregados(dt("01/01/2024"), Secoes::Ferias));
    // Two segments of 24 columns from column 92 (printer column 98).
    EXPECT_EQ(job.lineText(1, 7).mid(97),
              QStringLiteral("|----------24----------||----------25----------|"));
    kx::print::TextPrintJob marco;
    escreveProvisao(marco, cincoEmpregados(dt("01/03/2024"), Secoes::Ferias));
    EXPECT_EQ(marco.lineText(1, 7).mid(97), QStringLiteral("|--------24--------||----------25----------|26"));
    // Bars from column 86: October 2024 is slot 20, February 2025 slot 24.
    const auto barra = [&marco](int linha) { return marco.lineText(1, linha).mid(91); };
    EXPECT_EQ(barra(10), QString(40, QLatin1Char('-'))); // BRUNO, after ANA
    EXPECT_EQ(barra(13), QString(48, QLatin1Char('-'))); // CARLA, after BRUNO's two records
    EXPECT_EQ(barra(14), QString(40, QLatin1Char('-'))); // DAVI
    // The employee dismissed in the month is in the provision, not in the schedule.
    for (int l = 9; l <= 16; ++l)
        EXPECT_FALSE(marco.lineText(1, l).contains(QStringLiteral("EVA"))) << l;
    EXPECT_TRUE(marco.lineText(1, 32).contains(QStringLiteral("EVA MARTINS")));
}

TEST(ProvisionReport, ThirteenthAloneStartsAtTheTop)
{
    kx::print::TextPrintJob job;
    escreveProvisao(job, cincoEmpregados(dt("01/03/2024"), Secoes::Decimo));
    EXPECT_EQ(job.lineText(1, 1).trimmed(), QString(117, QLatin1Char('=')));
    EXPECT_TRUE(job.lineText(1, 2).contains(QStringLiteral("Decimo Terceiro Proporcional ate 31/03/2024")));
    EXPECT_FALSE(job.plainText().contains(QStringLiteral("ESCALA DE FERIAS")));
}

namespace {

qint64 centavosDoCampo(const QString &linha, int coluna, int largura)
{
    QString t = linha.mid(6 + coluna - 1, largura).trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return qRound64(t.toDouble() * 100);
}

} // namespace

// Many employees over several pages: each total is the sum of its column.
TEST(ProvisionReport, TotalsAreTheSumOfTheLinesToTheCent)
{
    QRandomGenerator rng(8813);
    for (int rodada = 0; rodada < 5; ++rodada) {
        ContextoProvisao c;
        c.primeiroDia = dt("01/03/2024");
        c.aliquotaInss = 20 + rng.bounded(1000) / 100.0;
        c.aliquotaFgts = 8;
        DadosRelatorio dados;
        dados.codEmp = 1;
        dados.razaoSocial = QStringLiteral("EMPRESA");
        dados.primeiroDia = c.primeiroDia;
        dados.aliquotaInss = c.aliquotaInss;
        const int n = 30 + int(rng.bounded(120));
        for (int i = 0; i < n; ++i) {
            EmpregadoBase b;
            b.mat = QString::number(i + 1).rightJustified(5, QLatin1Char('0'));
            b.empregado = QStringLiteral("EMPREGADO %1").arg(i);
            b.categoria = rng.bounded(5) == 0 ? QStringLiteral("103") : QStringLiteral("101");
            b.admissao = c.primeiroDia.addDays(-int(rng.bounded(2000)));
            b.salarioAdicionais = 1000 + rng.bounded(900000) / 100.0;
            dados.empregados.append(montaEmpregado(b, c));
        }
        kx::print::TextPrintJob job;
        escreveProvisao(job, dados);
        // Vacation columns (62, 92, 109, 122) and 13th columns (51, 76, 93, 106).
        struct Secao
        {
            QString marca;
            int colunas[4];
            int larguras[4];
        };
        const Secao secoes[] = {{QStringLiteral("/12 | "), {62, 92, 109, 122}, {14, 14, 10, 10}},
                                {QStringLiteral("/12 | "), {51, 76, 93, 106}, {14, 14, 10, 10}}};
        qint64 somas[2][4] = {};
        qint64 totais[2][4] = {};
        int secao = 0;
        for (int pg = 1; pg <= job.pageCount(); ++pg) {
            for (int l = 1; l <= 88; ++l) {
                const QString linha = job.lineText(pg, l);
                const Secao &s = secoes[secao];
                const bool ehTotal = linha.contains(QStringLiteral("T O T A L"));
                const bool ehLinha = linha.startsWith(QStringLiteral("      | 0"));
                if (!ehTotal && !ehLinha)
                    continue;
                for (int k = 0; k < 4; ++k) {
                    const qint64 v = centavosDoCampo(linha, s.colunas[k], s.larguras[k]);
                    (ehTotal ? totais : somas)[secao][k] += v;
                }
                if (ehTotal)
                    ++secao;
            }
        }
        ASSERT_EQ(secao, 2);
        // Every page opens with a section heading.
        for (int pg = 1; pg <= job.pageCount(); ++pg)
            EXPECT_TRUE(job.lineText(pg, 1).contains(QStringLiteral("=====")) ||
                        job.lineText(pg, 2).contains(QStringLiteral("=====")))
                << "page " << pg;
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(somas[s][k], totais[s][k]) << "round " << rodada << " section " << s << " column " << k;
        EXPECT_GT(job.pageCount(), 1);
    }
}
