#include "data/UDados.h"
#include "payroll/ContributionList.h"
#include "payroll/PQ_ContEmp.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/payroll/golden_text.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace kx::payroll::contribuicao;

namespace {

DadosLista lista(bool tomadores)
{
    DadosLista d;
    d.empresa.empresa = QStringLiteral("PADARIA SAO JOAO LTDA");
    d.empresa.cnpj = QStringLiteral("11.222.333/0001-81");
    d.empresa.rua = QStringLiteral("RUA DAS FLORES");
    d.empresa.numero = QStringLiteral("120");
    d.empresa.bairro = QStringLiteral("CENTRO");
    d.empresa.cidade = QStringLiteral("VITORIA");
    d.empresa.estado = QStringLiteral("ES");
    d.cpi = QStringLiteral("01/2024");
    d.cpf = QStringLiteral("03/2024");
    d.descricao = QStringLiteral("CONTRIB. SINDICAL");
    d.temTomadores = tomadores;
    PessoaLista ana;
    ana.mat = QStringLiteral("00001");
    ana.nome = QStringLiteral("ANA MARIA DE SOUZA");
    ana.cargo = QStringLiteral("BALCONISTA");
    ana.nctps = QStringLiteral("1234567");
    ana.admissao = QDate(2020, 1, 2);
    ana.temSalario = true;
    ana.entradas = {{QStringLiteral("SM"), 1800}};
    // Her first month is zero: still listed for the later ones.
    ana.linhas = {{QDate(2024, 1, 15), 0, QStringLiteral("T01")},
                  {QDate(2024, 2, 15), 50, QStringLiteral("T01")},
                  {QDate(2024, 3, 15), 100000, QStringLiteral("T02")}};
    PessoaLista bruno;
    bruno.mat = QStringLiteral("00002");
    bruno.nome = QStringLiteral("BRUNO COSTA");
    bruno.cargo = QStringLiteral("PADEIRO");
    bruno.admissao = QDate(2022, 7, 1);
    bruno.temSalario = true;
    bruno.pisoSindical = true;
    bruno.piso = PisoSindical{QStringLiteral("H"), 9.5}; // no monthly hours: 220
    bruno.entradas = {{QStringLiteral("SH"), 220}};
    bruno.linhas = {{QDate(2024, 2, 15), 35.9, QStringLiteral("T01")}};
    PessoaLista carla; // not a contributor
    carla.mat = QStringLiteral("00003");
    carla.nome = QStringLiteral("CARLA");
    carla.linhas = {{QDate(2024, 2, 15), -5, {}}};
    d.pessoas = {ana, bruno, carla};
    return d;
}

} // namespace

TEST(ContributionList, TwoCopiesEachFromANewPage)
{
    const DadosLista d = lista(false);
    EXPECT_DOUBLE_EQ(salarioBase(d.pessoas.at(1)), 2090) << "220 times the hourly floor";
    kx::print::TextPrintJob job;
    preparaJob(job);
    EXPECT_EQ(imprimeLista(job, d, 2), 2);
    EXPECT_EQ(job.pageCount(), 2);
    EXPECT_EQ(job.lineText(1, 2), job.lineText(2, 2));
    EXPECT_TRUE(job.plainText().contains(QStringLiteral("100.000,00")));
    golden(job, QStringLiteral("contribution_list_two_copies.txt"));
}

TEST(ContributionList, ServiceTakersTakeTheirColumnAfterTheWiderValue)
{
    kx::print::TextPrintJob job;
    preparaJob(job);
    imprimeLista(job, lista(true), 1);
    golden(job, QStringLiteral("contribution_list_takers.txt"));
}

TEST(ContributionList, BaseSalaryRules)
{
    PessoaLista p;
    p.entradas = {{QStringLiteral("SM"), 1500}, {QStringLiteral("HE"), 10}, {QStringLiteral("SM"), 1600}};
    EXPECT_EQ(salarioBase(p), 0) << "no salary line in the period";
    p.temSalario = true;
    EXPECT_EQ(salarioBase(p), 1600) << "the last salary input";
    p.pisoSindical = true;
    p.piso = PisoSindical{QStringLiteral("M"), 0};
    EXPECT_EQ(salarioBase(p), 0) << "a monthly floor of zero leaves the base as it was";
    p.piso = PisoSindical{QStringLiteral("M"), 1700};
    EXPECT_EQ(salarioBase(p), 1700);
    p.piso = PisoSindical{QStringLiteral("H"), 10};
    p.horasMes = 180;
    EXPECT_EQ(salarioBase(p), 1800);
}

class ContributionListForm : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("PDF"); });
        employee("00001", "ANA", QDate(2020, 1, 1));
        insertItem("100", "SALARIO", "SALARIO", "P", "SM");
        insertItem("640", "CONTRIB. SINDICAL", "SIND", "D", "CS");
        exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, VALOR, COD_ID, DATAP, TIPO) "
                            "values (:p0, '00001', '640', 45, 1, '2024-02-15', 'M')"),
             {Company});
        dm->PS_Folha->setSelectSql(QStringLiteral("select * from P_FOLHA where COD_EMP = :e order by MAT"));
        dm->PS_Folha->setParam(QStringLiteral("e"), Company);
        dm->PS_Folha->open();
    }
    void TearDown() override
    {
        kx::print::setDefaultPrinterNameSource({});
        PayrollTest::TearDown();
    }
    kx::test::ScriptedDialogs dialogs;
};

TEST_F(ContributionListForm, NoLineOfTheItemTellsAndPrintsNothing)
{
    kx::payroll::TPR_ContEmp f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.cpi->setValue(QStringLiteral("01/2024"));
    f.cpf->setValue(QStringLiteral("01/2024"));
    ASSERT_TRUE(f.itens->locate(QStringLiteral("CODCH"), QStringLiteral("640")));
    dialogs.answer(kx::ui::Button::Ok);
    f.BitBtn1->click();
    EXPECT_EQ(dialogs.shown().last().text, "Não existe nenhuma contribuição do código CONTRIB. SINDICAL nesse período !!");
    EXPECT_FALSE(f.BitBtn2->isEnabled());
}

TEST_F(ContributionListForm, MarkedModeWithNoMarkListsNobody)
{
    kx::payroll::TPR_ContEmp f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.cpi->setValue(QStringLiteral("02/2024"));
    f.cpf->setValue(QStringLiteral("02/2024"));
    ASSERT_TRUE(f.itens->locate(QStringLiteral("CODCH"), QStringLiteral("640")));
    f.RadioGroup1->setItemIndex(1);
    dialogs.preview(false);
    f.BitBtn1->click();
    EXPECT_FALSE(f.BitBtn2->isEnabled());
    QFile editor(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(editor.readAll());
    EXPECT_EQ(texto.count(QStringLiteral("             0 FUNCIONARIO\r\n")), 2) << "each copy";

    // Every employee: ANA listed, and the editor offered.
    f.RadioGroup1->setItemIndex(0);
    dialogs.preview(false);
    f.BitBtn1->click();
    EXPECT_TRUE(f.BitBtn2->isEnabled());
}
