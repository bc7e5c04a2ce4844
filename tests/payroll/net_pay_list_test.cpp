#include "tests/payroll/net_pay_fixture.h"

using namespace kx::payroll::recibo;
using kx::payroll::folha::ListaLiquido;
using kx::payroll::folha::OpcoesLiquido;

class NetPayListTest : public NetPayDbTest
{
protected:
    kx::print::TextPrintJob lista(const SelecaoFolha &s)
    {
        kx::print::TextPrintJob job;
        ListaLiquido::preparaJob(job);
        ListaLiquido l(job, {s.periodo.cp, s.tipo, s.tomadores}, empresaDoCadastro(*dm->OS_Empresas));
        kx::payroll::folha::imprimeLiquido(execucao(s), l, itens());
        return job;
    }

    static QStringList linhasCom(const kx::print::TextPrintJob &job, const QString &texto)
    {
        QStringList r;
        for (const QString &l : job.plainText().split(QLatin1Char('\n')))
            if (l.contains(texto))
                r << l;
        return r;
    }
};

// Employees, then the contributors from a new page, each pass with its
// heading and total; the negative net listed under the total; the dismissed
// person with day and month; the informative item left out of the net.
TEST_F(NetPayListTest, EmployeesThenContributorsFromANewPage)
{
    semTomadores();
    const kx::print::TextPrintJob job = lista(mensal());
    golden(job, QStringLiteral("liquido_separados.txt"));
    EXPECT_EQ(job.pageCount(), 2);
    const QStringList bruno = linhasCom(job, QStringLiteral("BRUNO CARTEIRA"));
    ASSERT_EQ(bruno.size(), 1);
    EXPECT_EQ(bruno.first().mid(76, 10), QStringLiteral("  1.234,56"));
    const QStringList elza = linhasCom(job, QStringLiteral("ELZA DEMITIDA"));
    ASSERT_EQ(elza.size(), 1);
    EXPECT_EQ(elza.first().mid(87, 7), QStringLiteral("10/03 |"));
    EXPECT_EQ(linhasCom(job, QStringLiteral("ANA IDENTIDADE")).first().mid(76, 10), QStringLiteral("  2.274,50"));
    // 2.274,50 + 1.234,56 + 5,00 + 800,00; the negative net is not taken off.
    EXPECT_TRUE(linhasCom(job, QStringLiteral("|  TOTAL")).first().contains(QStringLiteral("4.314,06")));
    EXPECT_EQ(linhasCom(job, QStringLiteral("DANILO NEGATIVO")).first().mid(76, 10), QStringLiteral("    -50,00"));
}

// The second service taker has no rows: two passes, the summary lists the
// other two and their sum.
TEST_F(NetPayListTest, AllServiceTakersWithTheirSummaryPage)
{
    comTomadores();
    const kx::print::TextPrintJob job = lista(mensal());
    golden(job, QStringLiteral("liquido_tomadores.txt"));
    EXPECT_EQ(job.pageCount(), 3);
    EXPECT_EQ(linhasCom(job, QStringLiteral("Tomador............:")).size(), 2);
    EXPECT_TRUE(linhasCom(job, QStringLiteral("| T1  ")).value(0).contains(QStringLiteral("2.840,00")));
    EXPECT_TRUE(linhasCom(job, QStringLiteral("| T3  ")).value(0).contains(QStringLiteral("4.230,00")));
    EXPECT_TRUE(linhasCom(job, QStringLiteral("| TOTAL")).first().contains(QStringLiteral("7.070,00")));
    EXPECT_EQ(linhasCom(job, QStringLiteral("| T2 ")).size(), 0);
}

TEST(NetPayListNet, InformativeItemsAndTypes)
{
    kx::payroll::recibo::TabelaItens t;
    t.insere({QStringLiteral("001"), QStringLiteral("SALARIO"), QStringLiteral("R")});
    ItemFolha vale{QStringLiteral("900"), QStringLiteral("VALE"), QStringLiteral("R")};
    vale.informativo = true;
    t.insere(vale);
    PessoaFolha p;
    p.cat = QStringLiteral("101");
    const auto linha = [&p](const char *tipo, const char *codch, double valor) {
        LinhaResultado l;
        l.tipo = QLatin1String(tipo);
        l.codch = QLatin1String(codch);
        l.valor = valor;
        p.linhas.append(l);
    };
    linha("M", "001", 1000);
    linha("M", "900", 300);
    linha("D", "001", 500);
    linha("M", "999", 70); // no such item
    using kx::payroll::folha::liquidoDaPessoa;
    using kx::payroll::folha::tiposDoLiquido;
    EXPECT_DOUBLE_EQ(liquidoDaPessoa(p, t, tiposDoLiquido(kx::payroll::folha::Mensal)), 1000);
    EXPECT_DOUBLE_EQ(liquidoDaPessoa(p, t, tiposDoLiquido(kx::payroll::folha::TodosAcima)), 1000);
    EXPECT_DOUBLE_EQ(liquidoDaPessoa(p, t, tiposDoLiquido(kx::payroll::folha::DecimoTerceiro)), 1500);
}

// Row 84 is never printed on: the person goes to a new page under a fresh
// heading. A cost centre takes the service taker's place in the heading.
TEST(NetPayListPages, NewPageBeforeRow84AndCostCentreHeading)
{
    kx::payroll::recibo::TabelaItens t;
    t.insere({QStringLiteral("001"), QStringLiteral("SALARIO"), QStringLiteral("R")});
    QList<PessoaFolha> pessoas;
    for (int i = 1; i <= 80; ++i) {
        PessoaFolha p;
        p.mat = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        p.empregado = QStringLiteral("PESSOA %1").arg(i);
        p.cat = QStringLiteral("101");
        LinhaResultado l;
        l.tipo = QStringLiteral("M");
        l.codch = QStringLiteral("001");
        l.valor = 1000 + i;
        p.linhas.append(l);
        pessoas.append(p);
    }
    EmpresaContraCheque empresa;
    empresa.razaoSocial = QStringLiteral("PADARIA");
    empresa.codrec = QStringLiteral("115");
    empresa.marcaCcusto = QStringLiteral("S");
    kx::print::TextPrintJob job;
    ListaLiquido::preparaJob(job);
    ListaLiquido lista(job, {QStringLiteral("03/2024"), kx::payroll::folha::Mensal, kx::payroll::folha::Individual},
                       empresa);
    const double total = lista.Corpo(pessoas, t, {QStringLiteral("C1"), QStringLiteral("SETOR A"), {}, 80});
    EXPECT_DOUBLE_EQ(total, 80 * 1000 + 80 * 81 / 2);
    ASSERT_EQ(job.pageCount(), 2);
    const QStringList linhas = job.plainText().split(QLatin1Char('\n'));
    // Heading rows 2 to 10 with the cost centre's one row; data from row 11 to 83.
    EXPECT_TRUE(linhas.at(6).contains(QStringLiteral("| Centro de Custo....: C1 - SETOR A")));
    EXPECT_FALSE(job.plainText().contains(QStringLiteral("CNPJ/CEI do Tomador")));
    EXPECT_TRUE(linhas.at(82).contains(QStringLiteral("PESSOA 73 ")));
    EXPECT_TRUE(linhas.at(83).trimmed().isEmpty());
    EXPECT_TRUE(linhas.at(88 + 1).contains(QStringLiteral("------------------")));
    EXPECT_TRUE(linhas.at(88 + 10).contains(QStringLiteral("PESSOA 74 ")));
}
