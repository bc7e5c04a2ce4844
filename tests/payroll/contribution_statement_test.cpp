#include "data/UDados.h"
#include "payroll/ContributionStatement.h"
#include "payroll/HandEntry.h"
#include "payroll/PQ_RINSS.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/payroll/golden_text.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

using namespace kx::payroll::inss;

namespace {

// Fourteen months of a bakery employee: eight items with INSS incidence
// (absences among them), the INSS withheld and the INSS of the 13th.
DadosRelacao quatorzeMeses()
{
    DadosRelacao d;
    CabecalhoRelacao &c = d.cabecalho;
    c.empresa = QStringLiteral("PADARIA SAO JOAO LTDA");
    c.cnpj = QStringLiteral("11.222.333/0001-81");
    c.rua = QStringLiteral("RUA DAS FLORES ");
    c.numero = QStringLiteral("120");
    c.complemento = QStringLiteral("LOJA 2");
    c.bairro = QStringLiteral("CENTRO");
    c.cidade = QStringLiteral("VITORIA");
    c.estado = QStringLiteral("ES");
    c.tomador = QStringLiteral("T01");
    c.cnpjTomador = QStringLiteral("22.333.444/0001-05");
    c.mat = QStringLiteral("00012");
    c.empregado = QStringLiteral("FABIO SOUZA");
    c.cbo = QStringLiteral("848305");
    c.funcao = QStringLiteral("PADEIRO");
    c.nctps = QStringLiteral("12345");
    c.sctps = QStringLiteral("001");
    c.ectps = QStringLiteral("ES");
    c.pis = QStringLiteral("123.45678.90-1");
    c.admissao = QDate(2021, 5, 10);
    const QStringList codigos = {"001", "002", "003", "004", "005", "006", "007", "008", "500", "501"};
    const QStringList descr = {"SALARIO", "H.EXTRA", "AD.NOT", "INSALUB", "PERICUL", "COMISS", "DSR", "FALTAS",
                               "INSS", "INSS RT"};
    const QStringList grupos = {"01", "02", "03", "04", "05", "06", "07", "FA", "IN", "IA"};
    for (int i = 0; i < codigos.size(); ++i)
        d.itens << ItemRelacao{codigos[i], descr[i], grupos[i]};
    for (int m = 0; m < 14; ++m) {
        const QDate dia = QDate(2023, 1, 15).addMonths(m);
        const double base = 1800 + 10 * m;
        d.linhas << LinhaRelacao{dia, "001", "01", base};
        d.linhas << LinhaRelacao{dia, "002", "02", 123.45 + m};
        if (m != 2) // March lacks the night bonus
            d.linhas << LinhaRelacao{dia, "003", "03", 60.5};
        d.linhas << LinhaRelacao{dia, "004", "04", 264};
        if (m % 3 == 0)
            d.linhas << LinhaRelacao{dia, "005", "05", 540};
        d.linhas << LinhaRelacao{dia, "006", "06", 87.3};
        d.linhas << LinhaRelacao{dia, "007", "07", 24.69};
        if (m == 2)
            d.linhas << LinhaRelacao{dia, "008", "FA", 80};
        d.linhas << LinhaRelacao{dia, "500", "IN", 212.33 + m};
        if (m == 5) // June's lines dated twice: still one month line
            d.linhas << LinhaRelacao{QDate(2023, 6, 30), "002", "02", 10};
    }
    d.faltas[QDate(2023, 3, 1)] = 80 + 40; // the second line of type Q
    d.historico << SalarioHistorico{QDate(2021, 5, 10), QStringLiteral("CONTRATUAL"), 1500}
                << SalarioHistorico{QDate(2022, 5, 1), QStringLiteral("REAJUSTE CONVENCAO COLETIVA 2022"), 1650}
                << SalarioHistorico{QDate(2023, 1, 1), QStringLiteral("AUMENTO"), 1800};
    return d;
}

kx::print::TextPrintJob imprime(const DadosRelacao &d, int largura)
{
    kx::print::TextPrintJob job;
    preparaJob(job);
    const QuadroRelacao q = montaQuadro(d, largura);
    EXPECT_TRUE(cabeNaPagina(q));
    imprimeRelacao(job, d, q);
    return job;
}

} // namespace

TEST(ContributionStatement, FourteenMonthsWithTenItemsInColumnsOfEight)
{
    const DadosRelacao d = quatorzeMeses();
    const QuadroRelacao q = montaQuadro(d, 7);
    EXPECT_EQ(q.largura, 8);
    ASSERT_EQ(q.colunas.size(), 8);
    ASSERT_EQ(q.meses.size(), 14) << "one line a month, June's two dates together";
    const MesRelacao &marco = q.meses.at(2);
    EXPECT_EQ(marco.valores.at(2), 0) << "March has no night bonus";
    EXPECT_DOUBLE_EQ(marco.valores.at(3), 264) << "the later items stay under their own headings";
    EXPECT_DOUBLE_EQ(marco.faltas, 120);
    EXPECT_DOUBLE_EQ(q.meses.at(5).valores.at(1), 128.45 + 10);
    golden(imprime(d, 7), QStringLiteral("contribution_statement_14_months.txt"));
}

TEST(ContributionStatement, AWideAmountWidensTheColumnsInsteadOfBeingCut)
{
    DadosRelacao d = quatorzeMeses();
    d.linhas << LinhaRelacao{QDate(2023, 12, 15), "006", "06", 123456.78 - 87.3};
    const QuadroRelacao q = montaQuadro(d, 7);
    EXPECT_EQ(q.largura, 10);
    const kx::print::TextPrintJob job = imprime(d, 7);
    EXPECT_TRUE(job.plainText().contains(QStringLiteral("123.456,78")));
    golden(job, QStringLiteral("contribution_statement_wide.txt"));

    // Eleven items keep the width typed, and the wide amount no longer fits.
    d.itens.insert(7, ItemRelacao{"009", "GRATIF", "09"});
    const QuadroRelacao largo = montaQuadro(d, 7);
    EXPECT_EQ(largo.colunas.size(), 9);
    EXPECT_EQ(montaQuadro(DadosRelacao{d.cabecalho, d.itens, {}, {}, {}}, 7).largura, 7);
    EXPECT_EQ(largo.largura, 10);
    EXPECT_FALSE(cabeNaPagina(largo));
}

// Month totals add up to the grand total, and each item's months to its
// total, to the cent, whatever the amounts.
TEST(ContributionStatement, MonthTotalsAddUpToTheGrandTotal)
{
    QRandomGenerator gen(20240515);
    for (int rodada = 0; rodada < 200; ++rodada) {
        DadosRelacao d;
        const int itens = 1 + gen.bounded(9);
        for (int i = 0; i < itens; ++i)
            d.itens << ItemRelacao{QString::number(100 + i), QStringLiteral("IT%1").arg(i),
                                   i == 0 ? QStringLiteral("FA") : QStringLiteral("01")};
        const int linhas = gen.bounded(60);
        for (int l = 0; l < linhas; ++l)
            d.linhas << LinhaRelacao{QDate(2023, 1 + gen.bounded(12), 1 + gen.bounded(28)),
                                     QString::number(100 + gen.bounded(itens)), QString(),
                                     gen.bounded(10000000) / 100.0};
        for (LinhaRelacao &l : d.linhas)
            l.gprov = d.itens.at(l.codch.toInt() - 100).gprov;
        const QuadroRelacao q = montaQuadro(d, 7);
        qint64 meses = 0;
        QList<qint64> porItem(q.colunas.size(), 0);
        for (const MesRelacao &m : q.meses) {
            meses += qRound64(m.total * 100);
            for (int k = 0; k < m.valores.size(); ++k)
                porItem[k] += qRound64(m.valores.at(k) * 100);
        }
        ASSERT_EQ(meses, qRound64(q.totalGeral * 100)) << rodada;
        for (int k = 0; k < porItem.size(); ++k)
            ASSERT_EQ(porItem.at(k), qRound64(q.totaisItem.at(k) * 100)) << rodada;
    }
}

// The form on FABIO: the period loaded from the database, an absence of
// type Q counted, another employee's lines left out, the increase box from
// the salary history.
class ContributionStatementForm : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("PDF"); });
        employee("00001", "ANA", QDate(2020, 1, 1));
        employee("00012", "FABIO", QDate(2021, 5, 10));
        insertItem("001", "SALARIO", "SALARIO", "P", "01", QStringLiteral(", INSS"), QStringLiteral(", 'S'"));
        insertItem("008", "FALTAS", "FALTAS", "D", "FA", QStringLiteral(", INSS"), QStringLiteral(", 'S'"));
        insertItem("500", "INSS", "INSS", "D", "IN");
        insertItem("600", "VALE", "VALE", "D", "VT");
        int id = 1;
        auto linha = [&](const char *mat, const char *codch, const char *data, double valor, const char *tipo) {
            exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, VALOR, COD_ID, DATAP, TIPO) "
                                "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
                 {Company, mat, codch, valor, id++, QDate::fromString(data, "yyyy-MM-dd"), tipo});
        };
        linha("00012", "001", "2024-01-15", 2000, "M");
        linha("00012", "500", "2024-01-15", 160, "M");
        linha("00012", "001", "2024-02-15", 1900, "M");
        linha("00012", "001", "2024-02-28", 100, "R");
        linha("00012", "008", "2024-02-15", 50, "Q");
        linha("00012", "600", "2024-02-15", 30, "M");
        linha("00001", "001", "2024-02-15", 5000, "M");
        exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, VALOR, DESCRICAO) "
                            "values (:p0, '00012', '2024-01-01', 2000, 'AUMENTO')"),
             {Company});
        dm->PS_Folha->setSelectSql(QStringLiteral("select * from P_FOLHA where COD_EMP = :e order by MAT"));
        dm->PS_Folha->setParam(QStringLiteral("e"), Company);
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
        dm->PS_SBASE->setSelectSql(QStringLiteral("select * from P_SBASE where MAT = '00012' order by DATA"));
        dm->PS_SBASE->open();
        dm->PS_Ptrd->setSelectSql(QStringLiteral("select * from P_PTRD order by CODCH"));
        dm->PS_Ptrd->open();
    }
    void TearDown() override
    {
        kx::print::setDefaultPrinterNameSource({});
        PayrollTest::TearDown();
    }
    kx::test::ScriptedDialogs dialogs;
};

TEST_F(ContributionStatementForm, PrintsThePeriodLoadedEvenBeforeTheFinalMonthWasLeft)
{
    kx::payroll::TPR_RINSS f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.cpi->editText(), "05/2021");
    EXPECT_FALSE(f.paineis->GroupBox1->isVisible()) << "results hidden until the period is loaded";
    f.cpi->setValue(QStringLiteral("01/2024"));
    f.cpf->setValue(QStringLiteral("02/2024"));

    dialogs.preview(false);
    f.BitBtn1->click();
    EXPECT_TRUE(f.paineis->GroupBox1->isVisible());
    EXPECT_EQ(f.coluna->text(), "8");
    EXPECT_EQ(dm->PS_Prov->recordCount(), 4) << "FABIO's lines with incidence and his INSS; not type Q, not VALE";

    QFile editor(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(editor.readAll()).split(QStringLiteral("\r\n"));
    QStringList meses;
    for (const QString &l : linhas)
        if (l.startsWith(QStringLiteral("      | 0")) && l.mid(15, 3) != QStringLiteral(" | "))
            meses << l;
    ASSERT_EQ(meses.size(), 2) << "one line a month";
    // One item column of 8 from column 18, the total in 10, INSS and
    // absences in 9 each.
    EXPECT_EQ(meses.at(0).left(46).toStdString(), "      | 01/2024  2.000,00    2.000,00   160,00");
    EXPECT_EQ(meses.at(1).left(55).toStdString(), "      | 02/2024  2.000,00    2.000,00             50,00");
    EXPECT_TRUE(linhas.join('\n').contains(QStringLiteral("| 01/2024 | AUMENTO              |  2.000,00 |")));
}

TEST_F(ContributionStatementForm, ABadMonthLoadsNothing)
{
    kx::payroll::TPR_RINSS f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.cpf->setValue(QStringLiteral("13/2024"));
    dialogs.answer(kx::ui::Button::Ok);
    EXPECT_FALSE(f.cpfExit());
    EXPECT_EQ(dialogs.shown().last().text, "'13/2024' não é um mês válido");
    EXPECT_FALSE(f.paineis->GroupBox1->isVisible());
}
