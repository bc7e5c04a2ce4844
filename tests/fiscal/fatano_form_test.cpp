// The annual revenue form: a click on a company shows its year; the summary,
// the declaration and the DOT file from the form; the DARF's run without a
// window.

#include "fiscal/RU_FATANO.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"
#include "common/DateRoutines.h"
#include "common/Win1252.h"
#include "tests/fiscal/resumo_anual_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class FaturamentoAnualForm : public ResumoAnualTest
{
protected:
    void SetUp() override
    {
        ResumoAnualTest::SetUp();
        exec("update O_EMPRESA set RAZAO_SOCIAL = '  Comercial Exemplo de Alimentos Ltda', CIDADE = 'SERRA', "
             "INSCRICAO_ESTADUAL = '', MISS = 'S' where COD_EMP = :p0",
             {Company});
        exec("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ESTADO) values (8, 'SEM MOVIMENTO LTDA', 'SP')");
        exec("update O_VARIAVEL set ORDEM_EMPRESA = 0, CONTADOR = 'JOSE CONTADOR', QUALIFICACAO = 'TC', "
             "NUM_CRC = '12345', ESTADO_CRC = 'ES'");
        sitr("1700", "TR");
        documento(true, QDate(2024, 2, 5), "NF", "SP", 500, {{"1700", "1.102", 500, 85}});
        documento(true, QDate(2024, 2, 6), "NF", "MG", 250, {{"1700", "2.102", 250, 30}});
        documento(false, QDate(2024, 3, 10), "NF", "SP", 900, {{"1700", "5.102", 900, 153}}, 900);
        documento(false, QDate(2024, 5, 10), "NF", "RJ", 100, {{"1700", "6.102", 100, 12}}, 100);
        documento(false, QDate(2025, 2, 10), "NF", "SP", 40, {}, 40);
        documento(false, QDate(2025, 4, 10), "NF", "SP", 70, {}, 70);
        empregado("00101", QDate(2024, 6, 1), {}, "S");
        socio(1, "JOAO DA SILVA", "123.456.789-09", 100, "SOCIO GERENTE", "S");
    }

    // Clicks the grid's row of the company and lets the queued run happen.
    static void clica(TRF_FATANO *f, int codEmp)
    {
        ASSERT_TRUE(f->IBQuery1->locate(QStringLiteral("COD_EMP"), codEmp));
        const QModelIndex idx = f->DBGrid1->model()->index(f->IBQuery1->recNo() - 1, 1);
        QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, f->DBGrid1->visualRect(idx).center());
        QCoreApplication::processEvents();
    }

    kx::clock::FixedClock relogio{QDateTime(QDate(2025, 6, 30), QTime(10, 0))};
};

} // namespace

TEST_F(FaturamentoAnualForm, AClickShowsTheCompanysYearAndANoticeWithoutMovement)
{
    mostra<TRF_FATANO>(0, [&](TRF_FATANO *f) {
        EXPECT_EQ(f->cpa->text(), "2025"); // 180 days before today
        EXPECT_EQ(f->Label11->text(), "Clique na Empresa para aparecer o faturamento");
        f->cpa->setText("2024");
        clica(f, Company);
        EXPECT_EQ(f->c[1]->text(), "        750,00");
        EXPECT_EQ(f->v[2]->text(), "        900,00");
        EXPECT_EQ(f->t[12]->text(), "      1.000,00");
        EXPECT_EQ(f->i[12]->text(), "      1.000,00");
        EXPECT_EQ(f->Edit1->text(), "0");
        EXPECT_EQ(f->Edit2->text(), "1");
        EXPECT_TRUE(f->edtObs->text().isEmpty());
        EXPECT_TRUE(f->GroupBox2->isVisible());
        EXPECT_EQ(f->Label11->text(), "7-  Comercial Exemplo de Alimentos Ltda");

        // A year that is no number stops before anything changes.
        f->cpa->setText("20x4");
        EXPECT_THROW(f->Atualiza(), EConvertError);
        EXPECT_EQ(f->Label11->text(), "Buscando dados ...");
        EXPECT_EQ(f->c[1]->text(), "        750,00");
        f->cpa->setText("2024");

        clica(f, 8);
        EXPECT_EQ(f->edtObs->text(), "Sem Movimento neste ano");
        EXPECT_EQ(f->c[12]->text(), "          0,00");
        EXPECT_FALSE(f->GroupBox2->isVisible());
    });
}

TEST_F(FaturamentoAnualForm, TheDotFileOfTheClickedCompanyWithItsMessage)
{
    dialogos.mostra<TRF_FATANO>(
        0,
        std::function<void(TRF_FATANO *)>([&](TRF_FATANO *f) {
            f->cpa->setText("2024");
            f->edtEstoquei->setAmount(1000);
            clica(f, Company);
            f->RadioGroup6->setItemIndex(2);
            QTest::mouseClick(f->btnGeraDOT, Qt::LeftButton);
        }),
        std::function<void(kx::ui::ScriptedDialogService &)>(
            [](kx::ui::ScriptedDialogService &s) { s.answer(kx::ui::Button::Ok); }));
    const QString pasta = program.path() + "/DOT/00007/2024";
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown().last().text,
              "XML DOT2024_Comercial Exemp gerada com sucesso na pasta " + pasta);
    QFile f(pasta + "/DOT2024_Comercial Exemp.xml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    EXPECT_TRUE(xml.contains("<NUM_INSCEST>ISENTO   </NUM_INSCEST>"));
    EXPECT_TRUE(xml.contains("<CODG_MUNICIPIO>50502</CODG_MUNICIPIO>"));
    EXPECT_TRUE(xml.contains("<CODG_APRESENTACAO>3</CODG_APRESENTACAO>"));
    EXPECT_TRUE(xml.contains("<VALR_ESTOQUE_INICIAL>1000.00</VALR_ESTOQUE_INICIAL>"));
    EXPECT_TRUE(xml.contains("<VALR_COMPRA_DEVOL_TRANSF>500.00</VALR_COMPRA_DEVOL_TRANSF>"));
    EXPECT_TRUE(xml.contains("<VALR_VENDA_FORA_ESTADO>100.00</VALR_VENDA_FORA_ESTADO>"));
}

TEST_F(FaturamentoAnualForm, TheDeclarationGoesToTheEditorAtSize10)
{
    QVariantMap aberto;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFEditor"),
                                     [&](QWidget *, int tag, const QVariantMap &v) {
                                         aberto = v;
                                         aberto.insert(QStringLiteral("tag"), tag);
                                     });
    mostra<TRF_FATANO>(0, [&](TRF_FATANO *f) {
        f->cpa->setText("2024");
        clica(f, Company);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    });
    EXPECT_EQ(aberto.value("FontSize").toString(), "10");
    EXPECT_EQ(aberto.value("tag").toInt(), 1);
    QFile f(program.path() + "/Editor.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = kx::win1252::decode(f.readAll());
    EXPECT_TRUE(texto.contains("declara para os devidos fins que obteve no ano 2024 o seguinte faturamento:\r\n"));
    EXPECT_TRUE(texto.contains("        03" + QString(14, QLatin1Char(' ')) + "900,00\r\n"));
    EXPECT_TRUE(texto.contains("JOAO DA SILVA"));
    EXPECT_TRUE(texto.contains("SERRA - SP, 30 de Junho de 2025"));
    EXPECT_TRUE(texto.contains("TC  N° CRC: 12345-ES"));
}

TEST_F(FaturamentoAnualForm, EveryCompanyOnItsOwnPages)
{
    QList<QStringList> paginas;
    const auto anterior = kx::print::setTextPreviewHandler([&](const kx::print::TextPrintJob &job) {
        for (int p = 1; p <= job.pageCount(); ++p) {
            QStringList linhas;
            for (int l = 1; l <= job.linesPerPage(); ++l)
                linhas << job.lineText(p, l);
            paginas << linhas;
        }
    });
    mostra<TRF_FATANO>(0, [&](TRF_FATANO *f) {
        f->cpa->setText("2024");
        f->RadioGroup2->setItemIndex(0);
        f->RadioGroup2Click();
        EXPECT_FALSE(f->DBGrid1->isVisible());
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    });
    kx::print::setTextPreviewHandler(anterior);
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0][3].contains("Empresa: Comercial Exemplo de Alimentos Ltda"));
    EXPECT_TRUE(paginas[1][3].contains("Empresa: SEM MOVIMENTO LTDA"));
    EXPECT_FALSE(paginas[0].filter("|02|").isEmpty());
    EXPECT_TRUE(paginas[1].filter("|02|").isEmpty());
}

// The DARF of 03/2025 asks for its summary through the registry: its own
// year's headcount and months up to March, nothing after.
TEST_F(FaturamentoAnualForm, TheDarfsRunPrintsItsOwnYearWithoutAWindow)
{
    kx::fiscal::registraFaturamentoAnual();
    QStringList linhas;
    const auto anterior = kx::print::setTextPreviewHandler([&](const kx::print::TextPrintJob &job) {
        for (int l = 1; l <= job.linesPerPage(); ++l)
            linhas << job.lineText(1, l);
    });
    kx::ui::ModuleRegistry::abre(QStringLiteral("TRF_FATANO"), QString(), nullptr, 1,
                                 {{QStringLiteral("CodEmpServico"), Company},
                                  {QStringLiteral("PeriodoIni"), QDate(2025, 1, 1)},
                                  {QStringLiteral("PeriodoFim"), QDate(2025, 3, 31)}});
    kx::print::setTextPreviewHandler(anterior);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas[1].contains("Ano: 2025"));
    EXPECT_TRUE(linhas.filter("| 02/2025").value(0).contains("40,00"));
    const QString abril = linhas.filter("| 04/2025").value(0);
    EXPECT_EQ(abril.count("0,00"), 5) << abril.toStdString();
    EXPECT_TRUE(linhas.filter("Inicio do per").value(0).contains(": 1"));
}
