#include "payroll/PayrollSheetSummary.h"
#include "platform/print/TextPrintJob.h"
#include "tests/payroll/golden_text.h"
#include "tests/payroll/payroll_items.h"

#include <gtest/gtest.h>

using namespace kx::payroll::folha;
using kx::payroll::recibo::EmpresaContraCheque;
using kx::payroll::recibo::LinhaResultado;

namespace {

struct Linha
{
    QString codch;
    double valor;
    QString tipo;
    QString ref;
};

PessoaFolha pessoaResumo(const char *mat, const char *nome, const char *cat, const QList<Linha> &linhas)
{
    PessoaFolha p;
    p.mat = QLatin1String(mat);
    p.empregado = QLatin1String(nome);
    p.cargo = QStringLiteral("AUXILIAR");
    p.cat = QLatin1String(cat);
    p.admissao = QDate(2020, 1, 2);
    for (const Linha &l : linhas) {
        LinhaResultado r;
        r.mat = p.mat;
        r.codch = l.codch;
        r.valor = l.valor;
        r.tipo = l.tipo;
        r.referencia = l.ref;
        p.linhas << r;
    }
    return p;
}

// One sheet with its summary, the month's figures made by hand: a company
// of presumed profit, FPAS 515, FGTS 8 % + 0,5 %, no service takers.
struct Folha
{
    OpcoesFolha opcoes;
    MesFolha mes;
    MesResumo resumoMes;
    kx::print::TextPrintJob job;
    std::optional<FigurasFechamento> figuras;

    explicit Folha(int opcao, const char *cp = "03/2024", int tipo = TodosAcima)
    {
        opcoes.cp = QLatin1String(cp);
        opcoes.opcao = opcao;
        opcoes.tipo = tipo;
        mes.aliquotaFgts = 8;
        mes.itens.insere(item("001", "SALÁRIO MENSAL", "R", true, "SM"));
        mes.itens.insere(item("002", "HORAS EXTRAS", "R", true, "HE"));
        mes.itens.insere(item("040", "FALTAS", "D", true, "FA"));
        mes.itens.insere(item("313", "AFASTAMENTO DOENÇA", "R", true, "OR"));
        mes.itens.insere(item("501", "INSS", "D", false, "IN"));
        mes.itens.insere(item("510", "DESCONTO DIVERSO", "D", false, "OR"));
        mes.itens.insere(item("900", "VALE ALIMENTAÇÃO EMPRESA", "R", false, "OR", true));
        // "777" has lines of other sheets only; "888" no item at all.
        resumoMes.codigos = {"001", "002", "040", "313", "501", "510", "777", "888", "900"};
        resumoMes.empresa.codTrib = QStringLiteral("P");
        resumoMes.empresa.fpas = QStringLiteral("515");
        resumoMes.tabelas.fpas = TabelasFechamento::Fpas{20, 5.8};
        resumoMes.tabelas.alFgts = 8;
        resumoMes.tabelas.adFgts = 0.5;
    }

    void imprime(const QList<PessoaFolha> &pessoas)
    {
        const PeriodoFolha periodo = *PeriodoFolha::daCompetencia(opcoes.cp);
        FolhaPagamentoTexto::preparaJob(job);
        EmpresaContraCheque empresa;
        empresa.razaoSocial = QStringLiteral("COMERCIAL EXEMPLO LTDA");
        empresa.cpfCnpj = QStringLiteral("11.222.333/0001-81");
        FolhaPagamentoTexto folha(job, opcoes, empresa);
        ResumoFolha resumo(resumoMes, periodo, false);
        folha.setResumo([&](FolhaPagamentoTexto &f) {
            EXPECT_EQ(f.pagina().job().charsPerInch(), 20);
            resumo.imprime(f);
            figuras = resumo.figuras();
        });
        folha.abre();
        folha.Corpo(pessoas, mes, {});
        // Back to the sheet's pitch once the summary is done.
        EXPECT_EQ(job.charsPerInch(), 20);
    }

    int linhaCom(int pagina, const QString &texto) const
    {
        for (int l = 1; l <= job.linesPerPage(); ++l)
            if (job.lineText(pagina, l).contains(texto))
                return l;
        return 0;
    }
};

} // namespace

// No leave lines: one net line. References 30 and 8,5 add up to 38,50, "1/2"
// adds nothing; an item of other sheets, one without item and the lines
// summing to 0 or less print nothing; the informative item stays out of the
// totals; a type whose earnings equal its deductions is left out of the
// totals by type, blank types go under "FGTS Rescisão", an unknown letter
// under "Outros".
TEST(PayrollSummaryTest, GoldenWithoutLeaveLines)
{
    Folha f(ListaNomesResumo);
    f.imprime({pessoaResumo("00001", "ANA", "101",
                            {{"001", 2000, "M", "1/2"}, {"002", 150.5, "M", "30"}, {"002", 10, "M", "8,5"},
                             {"501", 180.04, "M", "9%"}, {"900", 300, "M", ""}, {"888", 50, "M", ""},
                             {"510", -20, "M", ""}, {"001", 20, "B", ""}, {"501", 20, "B", ""}}),
               pessoaResumo("00002", "BETO", "101", {{"001", 1000, " ", "1,2,3"}, {"040", 33.33, "X", "1"}}),
               pessoaResumo("00003", "CAIO", "722", {{"001", 4000, "P", "30"}}),
               pessoaResumo("00004", "DORA", "701", {{"001", 1500, "P", ""}})});
    ASSERT_TRUE(f.figuras);
    // Earnings 2.000 + 160,50 + 20 + 1.000 + 4.000 + 1.500; deductions
    // 180,04 + 20 + 33,33; "510" sums nothing above 0.
    const int pagina = 1;
    const int liquido = f.linhaCom(pagina, QStringLiteral("LIQUIDO FOLHA"));
    ASSERT_GT(liquido, 0);
    const QString net = f.job.lineText(pagina, liquido).mid(FolhaPagamentoTexto::Margem);
    EXPECT_TRUE(net.startsWith(QStringLiteral("| LIQUIDO FOLHA.................:      8.447,13 |       8.680,50 |"
                                              "         233,37 ")));
    EXPECT_EQ(net.size(), ResumoFolha::Largura);
    EXPECT_EQ(f.linhaCom(pagina, QStringLiteral("| 510 |")), 0);
    EXPECT_TRUE(f.job.lineText(pagina, f.linhaCom(pagina, QStringLiteral("| 002 |"))).contains(QStringLiteral("|     38,50 |")));
    EXPECT_EQ(f.linhaCom(pagina, QStringLiteral("| 777 |")), 0);
    EXPECT_EQ(f.linhaCom(pagina, QStringLiteral("| 888 |")), 0);
    EXPECT_EQ(f.linhaCom(pagina, QStringLiteral("B - Dif")), 0);
    EXPECT_GT(f.linhaCom(pagina, QStringLiteral("  - FGTS Rescis")), 0);
    EXPECT_GT(f.linhaCom(pagina, QStringLiteral("  - Outros n")), 0);
    EXPECT_GT(f.linhaCom(pagina, QStringLiteral("| INSS A PAGAR (-DED)...........:")), 0);
    EXPECT_GT(f.linhaCom(pagina, QStringLiteral("Empregado(s): 2    Pro-Labore(s): 1    Autonomo(s): 1    Total: 4")), 0);
    golden(f.job, QStringLiteral("resumo_sem_afastamento.txt"));
}

// Leave lines: the four-line block with the net after leave.
TEST(PayrollSummaryTest, GoldenWithLeaveLines)
{
    Folha f(SoResumo);
    f.imprime({pessoaResumo("00001", "ANA", "101", {{"001", 1200, "M", "18"}, {"313", 800, "S", "12"}, {"501", 64, "S", ""}}),
               pessoaResumo("00002", "BETO", "101", {{"001", 2000, "M", "30"}, {"501", 150, "M", ""}})});
    const int liquido = f.linhaCom(1, QStringLiteral("| LIQUIDO FOLHA.......")) ;
    ASSERT_GT(liquido, 0);
    EXPECT_TRUE(f.job.lineText(1, liquido).contains(QStringLiteral("3.786,00 (4.000,00 - 214,00)")));
    EXPECT_TRUE(f.job.lineText(1, liquido + 1).contains(QStringLiteral("AFASTAMENTO RENDIMENTO........:        800,00")));
    EXPECT_TRUE(f.job.lineText(1, liquido + 2).contains(QStringLiteral("AFASTAMENTO DESCONTO..........:         64,00")));
    EXPECT_TRUE(f.job.lineText(1, liquido + 3).contains(QStringLiteral("3.050,00 (3.200,00 - 150,00)")));
    golden(f.job, QStringLiteral("resumo_afastamento.txt"));
}

// The 13th salary titles its summary "13/" and the year in any month.
TEST(PayrollSummaryTest, GoldenThirteenthTitle)
{
    Folha f(SoResumo, "12/2024", DecimoTerceiro);
    f.resumoMes.codigos = {"001", "501"};
    f.imprime({pessoaResumo("00001", "ANA", "101", {{"001", 2500, "D", "12/12"}, {"501", 190.5, "D", ""}})});
    EXPECT_TRUE(f.job.lineText(1, 3).contains(QStringLiteral("MES: 13/2024 ")));
    golden(f.job, QStringLiteral("resumo_decimo_dezembro.txt"));

    Folha novembro(SoResumo, "11/2024", DecimoTerceiro);
    novembro.imprime({pessoaResumo("00001", "ANA", "101", {{"001", 1250, "D", ""}})});
    EXPECT_TRUE(novembro.job.lineText(1, 3).contains(QStringLiteral("MES: 13/2024")));
    Folha complementar(SoResumo, "12/2024", DecimoTerceiroComplementar);
    complementar.imprime({pessoaResumo("00001", "ANA", "101", {{"001", 50, "E", ""}})});
    EXPECT_TRUE(complementar.job.lineText(1, 3).contains(QStringLiteral("MES: 13/2024 COMPLEMENTAR")));
    Folha mensal(SoResumo, "11/2024", Mensal);
    mensal.imprime({pessoaResumo("00001", "ANA", "101", {{"001", 50, "M", ""}})});
    EXPECT_TRUE(mensal.job.lineText(1, 3).contains(QStringLiteral("MES: 11/2024 ")));
    EXPECT_TRUE(mensal.job.lineText(1, 3).endsWith(QStringLiteral("       Pagina: 0001 |")));
}

// A listing longer than the page goes on under the summary's title.
TEST(PayrollSummaryTest, LongListingContinuesUnderTheTitle)
{
    Folha f(SoResumo);
    QList<Linha> linhas;
    QStringList codigos;
    for (int i = 100; i < 190; ++i) {
        const QString c = QString::number(i);
        f.mes.itens.insere(item(c, QStringLiteral("ITEM ") + c, QStringLiteral("R"), true, QStringLiteral("OR")));
        codigos << c;
        linhas.append({c, 10, QStringLiteral("M"), QString()});
    }
    f.resumoMes.codigos = codigos;
    f.imprime({pessoaResumo("00001", "ANA", "101", linhas)});
    // Its first page is the sheet's: no empty page before it.
    ASSERT_GE(f.job.pageCount(), 2);
    EXPECT_TRUE(f.job.lineText(1, 3).contains(QStringLiteral("Pagina: 0001")));
    EXPECT_TRUE(f.job.lineText(2, 3).contains(QStringLiteral("RESUMO DA FOLHA DE PAGAMENTO")));
    EXPECT_TRUE(f.job.lineText(2, 3).contains(QStringLiteral("Pagina: 0002")));
    // Every item printed once, in code order, the page's last line used.
    int impressos = 0;
    for (int p = 1; p <= f.job.pageCount(); ++p)
        for (int l = 1; l <= f.job.linesPerPage(); ++l)
            if (f.job.lineText(p, l).contains(QStringLiteral(" | ITEM 1")))
                ++impressos;
    EXPECT_EQ(impressos, 90);
    EXPECT_FALSE(f.job.lineText(1, FolhaPagamentoTexto::LinhasPagina).isEmpty());
    EXPECT_DOUBLE_EQ(f.figuras->baseInssEmpregados, 900);
}
