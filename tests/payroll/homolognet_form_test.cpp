#include "payroll/HomolognetData.h"
#include "payroll/PQ_Rescisao.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using kx::payroll::TPR_Rescisao;
using kx::ui::Button;
using Kind = kx::ui::ScriptedDialogService::Kind;
namespace hn = kx::payroll::homolognet;

// An employee dismissed on 20/03/2024 after four years, not unionised, with
// pay from the window, a vacation period, a leave and a dependant.
class HomolognetFormTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set CODREC = '115', MESDISSIDIO = 5, CEP = '29000-000' "
                            "where COD_EMP = :p0"),
             {Company});
        const struct
        {
            const char *codch, *descricao, *rd, *gprov, *un, *rubrica;
        } itens[] = {
            {"001", "SALARIO MENSAL", "R", "SM", "D", "001"}, {"150", "HORA EXTRA 50%", "R", "HE", "H", "002"},
            {"310", "PREMIO PRODUCAO", "R", "OU", "V", "120"}, {"501", "INSS", "D", "IN", "V", "013"},
            {"601", "ADIANTAMENTO", "D", "DA", "V", "014"},     {"720", "FALTAS", "D", "FA", "D", "015"},
        };
        for (const auto &i : itens)
            exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, DESCR, RD, GPROV, UN, RUBRICA, FGTS, INSS, IR, "
                                "FE13) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, 'S', 'S', 'N', 'S')"),
                 {i.codch, i.descricao, QString::fromLatin1(i.descricao).left(7), i.rd, i.gprov, i.un, i.rubrica});
        exec(QStringLiteral("insert into T_CAF (COD_CAF, DESCRICAO, CD_FGTS, CD_FGTS2) "
                            "values ('01', 'DISPENSA SEM JUSTA CAUSA', 'I1', 'SJ2')"));
        exec(QStringLiteral("insert into T_CAF (COD_CAF, DESCRICAO, CD_FGTS) values ('P1', 'DOENCA', 'P1')"));
        employee(Employee, QStringLiteral("JOSE DA SILVA"), QDate(2020, 2, 1), QDate(2024, 3, 20));
        exec(QStringLiteral("update P_FOLHA set CAUSA = '01', CAT = 101, TIPO_CONTR = '2', SINDICALIZADO = 'N', "
                            "COD_SALARIO = 'M', CBO = '848305', NUMERO = '0' where COD_EMP = :p0 and MAT = :p1"),
             {Company, Employee});
        exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME, DT_NASC) values (:p0, :p1, 'ANA', :p2)"),
             {Company, Employee, QDate(2014, 3, 1)});
        exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, DFI, PFI, PFF) values (:p0, :p1, :p2, :p3, :p4)"),
             {Company, Employee, QDate(2023, 3, 1), QDate(2022, 2, 1), QDate(2023, 1, 31)});
        exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFICA) values (:p0, :p1, :p2, 'P1')"),
             {Company, Employee, QDate(2024, 1, 8)});
        linha("720", 110, "2", QDate(2022, 6, 30), "M");
        linha("720", 55, "1,5", QDate(2024, 2, 29), "M");
        linha("001", 2000, "30", QDate(2024, 2, 29), "M");
        linha("150", 150, "50%", QDate(2024, 2, 29), "M");
        linha("310", 100, {}, QDate(2024, 2, 29), "M");
        linha("310", 60.5, {}, QDate(2024, 2, 29), "M");
        linha("001", 2000, "30", QDate(2024, 1, 31), "M");
        linha("001", 1333.33, "20", QDate(2024, 3, 20), "R");
        linha("501", 120, {}, QDate(2024, 3, 20), "R");
        linha("601", 100, {}, QDate(2024, 3, 20), "R");
        linha("601", 50.5, {}, QDate(2024, 3, 20), "R");
        linha("001", 999, "30", QDate(2024, 2, 29), "M", QStringLiteral("00099")); // another employee
        dm->PS_Folha->open();
        ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), Employee));
    }

    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    void linha(const QString &codch, double valor, const QString &referencia, const QDate &data, const char *tipo,
               const QString &mat = Employee)
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, REFERENCIA, DATAP, TIPO) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)"),
             {++m_id, Company, mat, codch, valor, referencia, data, QString::fromLatin1(tipo)});
    }

    kx::test::ScriptedDialogs dialogs;
    QTemporaryDir saida;
    int m_id = 0;
};

TEST_F(HomolognetFormTest, ReadsTheWindowsOfTheEmployee)
{
    hn::Entradas en;
    en.primeiroDiaMes = QDate(2024, 3, 1);
    en.quitacao = QDate(2024, 3, 28);
    const hn::DadosHomolognet d = hn::leHomolognet(dm->DB_Main, dm->Tran_Main, Company, Employee, en, false,
                                                   hn::espacoDoEndereco(QStringLiteral("https://h.exemplo.gov.br/x/y")));
    EXPECT_EQ(d.espacoNomes, QStringLiteral("https://h.exemplo.gov.br/homolog-net_4_10"));
    EXPECT_EQ(d.salarios.size(), 6); // monthly and termination earnings, not the other employee's
    ASSERT_EQ(d.ferias.size(), 1);
    EXPECT_EQ(d.ferias[0].faltas.size(), 1);
    ASSERT_EQ(d.faltas13.size(), 1);
    EXPECT_EQ(d.faltas13[0].referencia.trimmed(), QStringLiteral("1,5"));
    ASSERT_EQ(d.afastamentos.size(), 1);
    EXPECT_TRUE(d.afastamentos[0].inicioAchado);
    EXPECT_EQ(d.mes.size(), 4);
    ASSERT_EQ(d.codigos.size(), 1);
    EXPECT_EQ(d.codigos[0].rubrica, QStringLiteral("120"));
    EXPECT_EQ(d.empresa.mesdissidio, QStringLiteral("5"));
    EXPECT_EQ(d.empregado.dependentes.size(), 1);
}

TEST_F(HomolognetFormTest, WorksiteOfTheMonthsServiceTakerAndCodesOfThePaidMonths)
{
    exec(QStringLiteral("update O_EMPRESA set CODREC = '150' where COD_EMP = :p0"), {Company});
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ) "
                        "values (:p0, 'OBRA1', 'OBRA DO CENTRO', '12.345.67890/12')"),
         {Company});
    exec(QStringLiteral("update P_PROVENTOS set COD_TOMADOR = 'OBRA1' where MAT = :p0 and DATAP = :p1"),
         {Employee, QDate(2024, 3, 20)});
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV, RUBRICA) values ('320', 'GRATIFICACAO', "
                        "'R', 'OU', '130')"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV, RUBRICA) values ('330', 'BONUS ANTIGO', "
                        "'R', 'OU', '140')"));
    linha("330", 70, {}, QDate(2019, 12, 31), "M"); // before the admission: not in the list
    linha("320", 10, {}, QDate(2024, 1, 31), "M");
    hn::Entradas en;
    en.primeiroDiaMes = QDate(2024, 3, 1);
    const hn::DadosHomolognet d =
        hn::leHomolognet(dm->DB_Main, dm->Tran_Main, Company, Employee, en, false, QStringLiteral("urn:x"));
    EXPECT_TRUE(d.tomador.achado);
    EXPECT_EQ(hn::textoLimpo(d.tomador.ceiCnpj), QStringLiteral("123456789012"));
    QStringList codigos;
    for (const hn::Codigo &c : d.codigos)
        codigos << c.rubrica + c.rd;
    EXPECT_EQ(codigos, (QStringList{"120R", "130R"}));
    const auto lido = kx::xml::leXml(hn::documento(d));
    EXPECT_EQ(lido.raiz.procura(QStringLiteral("TPInscricaoTomadorObra"))->texto, QStringLiteral("2"));
}

TEST_F(HomolognetFormTest, UnionWarningOnceThenTheFileWhereTheUserSaysAndTheMessageNamesIt)
{
    const QString destino = QDir(saida.path()).filePath(QStringLiteral("escolhido.xml"));
    dialogs.mostra<TPR_Rescisao>(
        0,
        [](TPR_Rescisao *f) {
            f->edtDataQuitacao->setValue(QStringLiteral("28/03/2024"));
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        },
        [&](kx::ui::ScriptedDialogService &s) { s.answer(Button::No).file(destino).answer(Button::Ok); });
    QList<kx::ui::ScriptedDialogService::Shown> vistos;
    for (const auto &v : dialogs.shown())
        if (v.kind != Kind::Form)
            vistos << v;
    ASSERT_EQ(vistos.size(), 3);
    EXPECT_EQ(vistos[0].kind, Kind::Question);
    EXPECT_EQ(vistos[0].text, hn::MsgSindicato);
    EXPECT_EQ(vistos[1].kind, Kind::SaveFile);
    EXPECT_TRUE(vistos[1].value.contains(QDir(program.path()).filePath(QStringLiteral("Homolognet/TRCT_00012.xml"))))
        << vistos[1].value.toStdString();
    EXPECT_EQ(vistos[2].text, QStringLiteral("XML escolhido.xml gerada com sucesso na pasta ")
                                  + QDir::toNativeSeparators(QFileInfo(destino).absolutePath()));
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto lido = kx::xml::leXml(f.readAll());
    ASSERT_TRUE(lido.lida());
    const auto texto = [&](const char *nome) {
        const auto *e = lido.raiz.procura(QString::fromLatin1(nome));
        return e ? e->texto : QStringLiteral("<ausente>");
    };
    EXPECT_EQ(texto("NRCnpjEspCees"), QStringLiteral("<ausente>"));
    EXPECT_EQ(texto("DTQuitacaoRescisao"), QStringLiteral("20240328")); // not the dismissal
    EXPECT_EQ(texto("VLAdiantamentoSalarial"), QStringLiteral("150.5"));
    EXPECT_EQ(texto("VLContribuicaoPrevidenciaPrivada"), QStringLiteral("0.00"));
    EXPECT_EQ(texto("VLVerbaRescisoria"), QStringLiteral("160.50"));
    EXPECT_EQ(texto("CDMotivo"), QStringLiteral("P1"));
    EXPECT_EQ(texto("NRDependentesSalarioFamilia"), QStringLiteral("1"));
    EXPECT_EQ(lido.raiz.todos(QStringLiteral("Salario")).size(), 3);
}

TEST_F(HomolognetFormTest, YesToTheUnionWarningOrARefusedRecordWritesNothing)
{
    dialogs.mostra<TPR_Rescisao>(0, [](TPR_Rescisao *f) { QTest::mouseClick(f->BitBtn3, Qt::LeftButton); },
                                 {Button::Yes});
    exec(QStringLiteral("update P_FOLHA set SINDICALIZADO = 'S', CDSIND = '01', CAUSA = '99' "
                         "where COD_EMP = :p0 and MAT = :p1"),
         {Company, Employee});
    exec(QStringLiteral("insert into O_SIND (CDSIND, CODENT, CNPJENT, NOMENT) values ('01', '123', "
                        "'12345678000190', 'SINDICATO')"));
    dm->PS_Folha->close();
    dm->PS_Folha->open();
    ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), Employee));
    dialogs.mostra<TPR_Rescisao>(0, [](TPR_Rescisao *f) { QTest::mouseClick(f->BitBtn3, Qt::LeftButton); },
                                 {Button::Ok});
    QStringList textos;
    for (const auto &v : dialogs.shown()) {
        EXPECT_NE(v.kind, Kind::SaveFile);
        if (v.kind != Kind::Form)
            textos << v.text;
    }
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[1].contains(QStringLiteral("\"99\""))) << textos[1].toStdString();
    EXPECT_FALSE(QDir(QDir(program.path()).filePath(QStringLiteral("Homolognet"))).exists(QStringLiteral("TRCT_00012.xml")));
}
