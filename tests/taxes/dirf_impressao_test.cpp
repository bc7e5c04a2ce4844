#include "platform/print/TextPrintJob.h"
#include "taxes/DirfImpressao.h"
#include "tests/taxes/dirf_fixture.h"

using namespace kx::taxes::dirf;

namespace {

class DirfImpressao : public DirfTest
{
protected:
    void SetUp() override
    {
        DirfTest::SetUp();
        empresa(1, "12.345.678/0001-90", "EMPRESA TESTE LTDA");
        item("001", "SM", "S", "R", "SALARIO");
        item("IR1", "IR", "N", "D", "IRRF");
        // ALFA earned 6.000,00 without tax, BETA 5.999,99 with 10,00 of tax,
        // GAMA nothing: the list is ordered by CPF.
        empregado({1, "00001", "ALFA", "111.111.111-11", QDate(2020, 1, 1)});
        empregado({1, "00002", "BETA", "222.222.222-22", QDate(2020, 1, 1)});
        empregado({1, "00003", "GAMA", "333.333.333-33", QDate(2020, 1, 1)});
        linha(1, "00001", "001", 3000.00, 3);
        linha(1, "00001", "001", 3000.00, 4);
        linha(1, "00002", "001", 5999.99, 3);
        linha(1, "00002", "IR1", 10.00, 3);
    }

    QList<Registro> lista()
    {
        FiltroBeneficiarios f;
        f.codEmp = 1;
        f.cpfCnpj = QStringLiteral("12.345.678/0001-90");
        f.ano = *AnoBase::de(QStringLiteral("2023"));
        return leRegistros(dm->DB_Main, dm->Tran_Main, f);
    }
};

// The name of the beneficiary on each page of the job.
QStringList nomes(const kx::print::TextPrintJob &job)
{
    QStringList r;
    for (int p = 1; p <= job.pageCount(); ++p) {
        const QString linha = job.lineText(p, 15).trimmed();
        if (!linha.isEmpty())
            r << linha.mid(QStringLiteral("NOME COMPLETO: ").size());
    }
    return r;
}

} // namespace

// The options' filters and the copies: option 2 wants withheld tax, option 3
// a taxable income of 6.000 whole reais, options 4 and 5 take every row; one
// statement per page, the cut line four lines below the signature of the
// first (copies − 1) statements.
TEST_F(DirfImpressao, FiltersCopiesAndPages)
{
    QString corte = QString(8, QLatin1Char(' ')) + QLatin1Char('>');
    for (int i = 0; i < 68; ++i)
        corte += QStringLiteral("- ");
    corte += QStringLiteral("-<");
    ASSERT_EQ(corte.size(), 147);

    const struct
    {
        Inclusao opcao;
        int vias;
        QStringList impressos;
        int paginasComCorte;
    } casos[] = {
        {Inclusao::ComIrrf, 1, {QStringLiteral("BETA")}, 0},
        {Inclusao::ComIrrf, 2, {QStringLiteral("BETA")}, 1},
        {Inclusao::Todos, 1, {QStringLiteral("ALFA")}, 0},
        {Inclusao::Limite, 1, {QStringLiteral("ALFA"), QStringLiteral("BETA"), QStringLiteral("GAMA")}, 0},
        {Inclusao::Limite, 2, {QStringLiteral("ALFA"), QStringLiteral("BETA"), QStringLiteral("GAMA")}, 1},
        {Inclusao::IrrfOuLimite, 3, {QStringLiteral("ALFA"), QStringLiteral("BETA"), QStringLiteral("GAMA")}, 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.opcao) << " vias " << c.vias);
        kx::print::TextPrintJob job;
        preparaComprovantes(job, c.vias);
        OpcoesComprovantes o;
        o.ano = *AnoBase::de(QStringLiteral("2023"));
        o.beneficiario = c.opcao;
        o.vias = c.vias;
        o.emissao = QStringLiteral("15/01/2024");
        ImpressaoComprovantes impressao(dm->DB_Main, dm->Tran_Main, job, o);
        QList<int> progresso;
        impressao.progresso = [&](int v) { progresso << v; };
        QStringList impostos;
        impressao.calculado = [&](const CaixasComprovante &caixas, const QString &) {
            impostos << caixas[4].trimmed();
        };
        impressao.imprimeLista(lista());

        EXPECT_EQ(nomes(job), c.impressos);
        EXPECT_EQ(job.pageCount(), c.impressos.size());
        EXPECT_EQ(impressao.impressos(), c.impressos.size());
        for (int p = 1; p <= job.pageCount(); ++p) {
            EXPECT_EQ(job.lineText(p, 58).trimmed(), QStringLiteral("ASSINATURA"));
            EXPECT_EQ(job.lineText(p, 62), p <= c.paginasComCorte ? corte : QString()) << p;
        }
        EXPECT_EQ(impostos, (QStringList{QStringLiteral("0,00"), QStringLiteral("10,00"), QStringLiteral("0,00")}));
        EXPECT_EQ(progresso, (QList<int>{0, 33, 66, 100}));
        EXPECT_EQ(job.copies(), c.vias);
        EXPECT_EQ(job.linesPerPage(), 66);
        EXPECT_EQ(job.columns(), 96);
        EXPECT_EQ(job.charsPerInch(), 12);
    }
}
