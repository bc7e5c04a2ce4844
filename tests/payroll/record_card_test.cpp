#include "data/UDados.h"
#include "payroll/PQ_FICHAF.h"
#include "payroll/RecordCard.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/golden_text.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace kx::payroll::ficha;

namespace {

DadosFicha ficha(int proventos, const QList<QDate> &meses, bool semInssNoUltimo = false)
{
    DadosFicha d;
    kx::payroll::inss::CabecalhoRelacao &c = d.cabecalho;
    c.empresa = QStringLiteral("PADARIA SAO JOAO LTDA");
    c.cnpj = QStringLiteral("11.222.333/0001-81");
    c.mat = QStringLiteral("00012");
    c.empregado = QStringLiteral("FABIO SOUZA");
    c.funcao = QStringLiteral("PADEIRO");
    c.admissao = QDate(2021, 5, 10);
    c.nctps = QStringLiteral("12345");
    c.sctps = QStringLiteral("001");
    c.ectps = QStringLiteral("ES");
    c.pis = QStringLiteral("123.45678.90-1");
    d.cpi = meses.first().toString(QStringLiteral("MM/yyyy"));
    d.cpf = meses.last().toString(QStringLiteral("MM/yyyy"));
    for (int i = 0; i < proventos; ++i)
        d.itens << ItemFicha{QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')), QStringLiteral("PROV%1").arg(i + 1)};
    d.itens << ItemFicha{QStringLiteral("500"), QStringLiteral("INSS")} << ItemFicha{QStringLiteral("501"), QStringLiteral("IRRF")};
    for (int m = 0; m < meses.size(); ++m) {
        for (int i = 0; i < proventos; ++i)
            d.linhas << LinhaFicha{meses[m], d.itens[i].codch, 100.0 * (i + 1) + m};
        if (!(semInssNoUltimo && m == meses.size() - 1))
            d.linhas << LinhaFicha{meses[m], QStringLiteral("500"), 75.5};
        d.linhas << LinhaFicha{meses[m].addDays(10), QStringLiteral("501"), 12.25}; // another date, same month
    }
    return d;
}

const QList<QDate> TresMeses = {QDate(2024, 1, 15), QDate(2024, 2, 15), QDate(2024, 3, 15)};

} // namespace

TEST(RecordCard, ElevenEarningsBeforeTheInssStayInOneTable)
{
    const DadosFicha d = ficha(11, TresMeses, true);
    EXPECT_EQ(marcaLargura(d.itens, 10), 15 + 12 * 11);
    const QStringList t = fichaFinanceira(d, 10);
    EXPECT_EQ(t.filter(QStringLiteral("     0")).size(), 3) << "one line a month, the second date too";
    goldenTexto(t.join(QLatin1Char('\n')), QStringLiteral("record_card_one_table.txt"));
}

TEST(RecordCard, TwelveEarningsMoveTheDeductionsToASecondTable)
{
    const DadosFicha d = ficha(12, TresMeses.mid(0, 2));
    EXPECT_GE(marcaLargura(d.itens, 10), 150);
    goldenTexto(fichaFinanceira(d, 10).join(QLatin1Char('\n')), QStringLiteral("record_card_two_tables.txt"));
}

TEST(RecordCard, MarkOfExactlyOneHundredFiftyTakesTheSecondTable)
{
    DadosFicha d = ficha(8, TresMeses.mid(0, 1));
    d.itens.removeLast();
    d.linhas.erase(std::remove_if(d.linhas.begin(), d.linhas.end(),
                                  [](const LinhaFicha &l) { return l.codch == QLatin1String("501"); }),
                   d.linhas.end());
    ASSERT_EQ(marcaLargura(d.itens, 14), 150);
    const QStringList t = fichaFinanceira(d, 14);
    EXPECT_EQ(t.filter(QStringLiteral("TOT DESC |")).size(), 1);
    EXPECT_TRUE(t.filter(QStringLiteral("TOT REC |")).first().trimmed().endsWith(QStringLiteral("TOT REC |")))
        << "the first table ends with the earnings total";
    goldenTexto(t.join(QLatin1Char('\n')), QStringLiteral("record_card_mark_150.txt"));
}

TEST(RecordCard, AmountsWidenTheColumnsNeverCut)
{
    DadosFicha d = ficha(2, TresMeses.mid(0, 1));
    d.linhas << LinhaFicha{QDate(2024, 1, 15), QStringLiteral("001"), 123456.78 - 100};
    const QStringList t = fichaFinanceira(d, 7);
    EXPECT_EQ(t.filter(QStringLiteral("123.456,78")).size(), 2) << "month and total";
    EXPECT_EQ(t.filter(QStringLiteral("123.456,")).size(), 2) << "no cut value";
}

// The form on FABIO: the period's lines loaded in the order chosen, the
// card in Editor.txt opened in the editor at font 7, the form closed after.
class RecordCardForm : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        employee("00001", "ANA", QDate(2020, 1, 1));
        employee("00012", "FABIO", QDate(2021, 5, 10));
        insertItem("001", "SALARIO", "SALARIO", "P", "01");
        insertItem("002", "ADIANTAMENTO", "ADIANT", "P", "01");
        insertItem("500", "INSS", "INSS", "D", "IN");
        int id = 1;
        auto linha = [&](const char *mat, const char *codch, const char *data, double valor, const char *tipo) {
            exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, VALOR, COD_ID, DATAP, TIPO) "
                                "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
                 {Company, mat, codch, valor, id++, QDate::fromString(data, "yyyy-MM-dd"), tipo});
        };
        linha("00012", "500", "2024-01-15", 160, "M");
        linha("00012", "001", "2024-01-15", 2000, "M");
        linha("00012", "002", "2024-01-20", 800, "A");
        linha("00001", "001", "2024-01-15", 5000, "M");
        dm->PS_Folha->setSelectSql(QStringLiteral("select * from P_FOLHA where COD_EMP = :e order by MAT"));
        dm->PS_Folha->setParam(QStringLiteral("e"), Company);
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
        dm->PS_SBASE->setSelectSql(QStringLiteral("select * from P_SBASE where MAT = '00012'"));
        dm->PS_SBASE->open();
        dm->PS_Ptrd->setSelectSql(QStringLiteral("select * from P_PTRD order by CODCH"));
        dm->PS_Ptrd->open();
        kx::ui::ModuleRegistry::registra(QStringLiteral("TFEditor"),
                                         [this](QWidget *, int tag, const QVariantMap &valores) {
                                             editor = QStringLiteral("%1 %2").arg(tag).arg(
                                                 valores.value(QStringLiteral("FontSize")).toString());
                                         });
    }
    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }
    kx::test::ScriptedDialogs dialogs;
    QString editor;
};

TEST_F(RecordCardForm, OrderChangesTheListingAndTheCardGoesToTheEditor)
{
    kx::payroll::TPR_FICHAF f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.coluna->text(), "10");
    f.cpi->setValue(QStringLiteral("01/2024"));
    f.cpf->setValue(QStringLiteral("01/2024"));
    ASSERT_TRUE(f.cpfExit());
    EXPECT_EQ(dm->PS_Prov->recordCount(), 2) << "not the advance, not ANA";
    dm->PS_Prov->first();
    EXPECT_EQ(dm->PS_Prov->field(QStringLiteral("CODCH"))->asString(), "001");
    f.RadioGroup9->setItemIndex(2);
    emit f.RadioGroup9->itemClicked(2);
    dm->PS_Prov->first();
    EXPECT_EQ(dm->PS_Prov->field(QStringLiteral("CODCH"))->asString(), "500") << "INSS before SALARIO by description";

    f.BitBtn1->click();
    EXPECT_EQ(editor, "1 7");
    EXPECT_EQ(f.result(), QDialog::Accepted);
    QFile arquivo(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(arquivo.readAll()).split(QStringLiteral("\r\n"));
    const QStringList mes = linhas.filter(QStringLiteral("     01/2024"));
    ASSERT_EQ(mes.size(), 1);
    // The advance's item has its column, blank.
    EXPECT_EQ(mes.first().toStdString(),
              "     01/2024   2.000,00              2.000,00 |     160,00     160,00 |   1.840,00 |");
}
