#include "gps_fixture.h"

#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "taxes/RU_GPS.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using kx::taxes::ProtocoloGps;
using kx::ui::Button;

namespace {

QDateTime dia(int d, int m, int a)
{
    return QDateTime(QDate(a, m, d), QTime(0, 0));
}

} // namespace

class GpsFormTest : public GpsTest
{
protected:
    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        GpsTest::TearDown();
    }

    // The company found and clicked for a competence.
    void clica(ProtocoloGps &g, const QString &cp)
    {
        g.FormShow();
        g.RadioGroup1 = 1;
        g.edtPesEmp = QString::number(Empresa);
        g.Pesquisa();
        g.cp = cp;
        g.cpExit();
        g.DBGrid2CellClick();
    }
};

TEST_F(GpsFormTest, CompanyClickPreparesWindowCodeExonerationAndServiceTakers)
{
    exec(QStringLiteral("update O_EMPRESA set PER_DESFOL = 1.5, FAP = 0"));
    int id = 0;
    for (const auto &[data, base] : {std::pair{dia(5, 3, 2024), 1000.0}, {dia(31, 3, 2024), 500.5}, {dia(1, 4, 2024), 9999.0}})
        exec(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, ENF, SNF, NNF, DATAS, BCIMP) "
                            "values (:p0, :p1, 'NF', '1', :p0, :p2, :p3)"),
             {++id, Empresa, data, base});
    for (const auto &[tomPre, base] : {std::pair{QVariant(), 200.0}, {QVariant(QStringLiteral("P")), 300.0},
                                       {QVariant(QStringLiteral("T")), 999.0}})
        exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, DATA, BCIMP, TOM_PRE) values (:p0, :p1, :p2, :p3, :p4)"),
             {++id, Empresa, dia(10, 3, 2024), base, tomPre});
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ, ATIVO) "
                        "values (:p0, '0001', 'CONSTRUTORA ALFA', '30.000.000/0001-30', 'S')"), {Empresa});
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) "
                        "values (:p0, '0002', 'OBRA PARADA', 'N')"), {Empresa});
    folha(3, 3000, 258.82, 2024, QStringLiteral("0001"));
    linha(Empresa, "00001", "001", 100, 3, 2024, "N", QStringLiteral("0002"));

    ProtocoloGps g(*dm);
    clica(g, QStringLiteral("03/2024"));
    EXPECT_TRUE(g.empresaEscolhida);
    EXPECT_EQ(g.JanelaInicio, QStringLiteral("04/01/2023"));
    EXPECT_EQ(g.JanelaFim, QStringLiteral("03/31/2024"));
    EXPECT_EQ(g.Rd_calemp, 0); // real profit
    EXPECT_DOUBLE_EQ(g.FatorFap, 1.0);
    EXPECT_EQ(g.texto(QStringLiteral("edtCodRec")), QStringLiteral("2100"));
    EXPECT_TRUE(g.GroupBox6Visivel);
    EXPECT_EQ(g.texto(QStringLiteral("Edit1")), QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(reais(g, "fatu"), 2000.5);   // the month's exits and the services not taken
    EXPECT_DOUBLE_EQ(reais(g, "valor_fd"), 30.01); // 30,0075
    ASSERT_EQ(g.QTomProv->recordCount(), 1);       // an inactive taker is left out
    EXPECT_EQ(g.QTomProv->value(QStringLiteral("COD_TOMADOR")).toString().trimmed(), QStringLiteral("0001"));
    EXPECT_EQ(g.QTomProv->value(QStringLiteral("TOT_EMP")).toInt(), 1);
    EXPECT_TRUE(g.RadioGroup5Visivel);
    EXPECT_EQ(g.ModoTomador, QStringLiteral("T"));

    // Choosing one service taker, then all of them again.
    g.RadioGroup5 = 1;
    g.RadioGroup5Click();
    EXPECT_TRUE(g.GroupBox1Visivel && g.GroupBox7Visivel);
    EXPECT_EQ(g.ModoTomador, QStringLiteral("I"));
    g.RadioGroup5 = 0;
    g.RadioGroup5Click();
    EXPECT_FALSE(g.GroupBox1Visivel || g.GroupBox7Visivel);
    EXPECT_EQ(g.ModoTomador, QStringLiteral("T"));

    // Without exoneration the box is hidden; an invalid competence changes nothing.
    exec(QStringLiteral("update O_EMPRESA set PER_DESFOL = null"));
    clica(g, QStringLiteral("03/2024"));
    EXPECT_FALSE(g.GroupBox6Visivel);
    g.cp = QStringLiteral("13/2024");
    EXPECT_ANY_THROW(g.DBGrid2CellClick());
    EXPECT_TRUE(dialogos.shown().isEmpty());
}

TEST_F(GpsFormTest, OnePersonOfTheEmployeeRegister)
{
    empregado(Empresa, "00700", 701, QDate(2020, 1, 1));
    empregado(Empresa, "00780", 780, QDate(2020, 1, 1));
    empregado(Empresa, "00702", 702, QDate(2020, 1, 1), QDate(2024, 2, 28)); // dismissed before the month
    exec(QStringLiteral("update P_FOLHA set EMPREGADO = 'A DIRETOR', PIS = '123.45678.90-1', CPF = '111.222.333-44' "
                        "where MAT = '00700'"));
    exec(QStringLiteral("update P_FOLHA set EMPREGADO = 'B AUTONOMO', ENDERECO = 'RUA B', NUMERO = '5', CIDADE = 'SUMARE', "
                        "UF = 'SP', FONE = '(19)1111-2222' where MAT = '00780'"));
    linha(Empresa, "00700", "001", 1500, 3, 2024);
    linha(Empresa, "00700", "501", 165, 3, 2024);
    linha(Empresa, "00780", "001", 800, 3, 2024);
    linha(Empresa, "00780", "501", 88, 3, 2024);
    acumulado(Empresa, QDate(2024, 2, 29), 0, " ", 500);

    ProtocoloGps g(*dm);
    clica(g, QStringLiteral("03/2024"));
    g.RadioGroup2 = kx::taxes::SociosFolha;
    g.RadioGroup2Click();
    EXPECT_TRUE(g.GroupBox3Visivel);
    ASSERT_EQ(g.IBQuery2->recordCount(), 2);
    g.IBQuery2->first();
    EXPECT_EQ(g.IBQuery2->value(QStringLiteral("MAT")).toString(), QStringLiteral("00700"));
    g.DBGrid5CellClick();
    EXPECT_EQ(g.texto(QStringLiteral("edtQtdEmp")), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(reais(g, "edtSalAut"), 1500);
    EXPECT_DOUBLE_EQ(reais(g, "edtSeg"), 165);
    EXPECT_DOUBLE_EQ(reais(g, "edtEmp"), 300); // 20 % of FPAS 515
    EXPECT_DOUBLE_EQ(reais(g, "edtVrInss"), 465);
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 465);
    EXPECT_EQ(g.texto(QStringLiteral("edtCodRec")), QStringLiteral("1007"));
    EXPECT_TRUE(g.BitBtn1);
    EXPECT_EQ(g.GuiaNome, QStringLiteral("A DIRETOR"));
    EXPECT_EQ(g.GuiaIdentificador, QStringLiteral("123.45678.90-1"));
    // Without an address of their own the company's is printed.
    EXPECT_EQ(g.GuiaEndereco, QStringLiteral("RUA DAS FLORES, 10-SALA 2"));
    EXPECT_EQ(g.GuiaCidade, QStringLiteral("CAMPINAS"));
    const QDate marco(2024, 3, 31);
    EXPECT_DOUBLE_EQ(acm("GPSA", marco).toDouble(), 465);
    EXPECT_DOUBLE_EQ(acm("GRPS", marco).toDouble(), 465);
    EXPECT_DOUBLE_EQ(acm("GPS_COMP", marco).toDouble(), 35); // 500 brought from February, 465 used

    // Category 780: no self-employed base, the insured's part all the same;
    // its own address.
    g.IBQuery2->next();
    g.DBGrid5CellClick();
    EXPECT_DOUBLE_EQ(reais(g, "edtSalAut"), 0);
    EXPECT_DOUBLE_EQ(reais(g, "edtVrInss"), 88);
    EXPECT_EQ(g.GuiaEndereco, QStringLiteral("RUA B, 5-"));
    EXPECT_EQ(g.GuiaCidade, QStringLiteral("SUMARE"));
    EXPECT_EQ(g.GuiaFone, QStringLiteral("(19)1111-2222"));
    // The month's row keeps the last person calculated, committed.
    onlyCommitted();
    EXPECT_DOUBLE_EQ(acm("GPSA", marco).toDouble(), 88);
    EXPECT_DOUBLE_EQ(acm("GPS_COMP", marco).toDouble(), 412);
}

TEST_F(GpsFormTest, WithoutAnOlderRowTheMonthsOwnCreditCounts)
{
    empregado(Empresa, "00700", 701, QDate(2020, 1, 1));
    linha(Empresa, "00700", "501", 165, 3, 2024);
    acumulado(Empresa, QDate(2024, 3, 31), 0, " ", 1000);
    acumulado(Empresa, QDate(2023, 3, 31), 0, " ", 7777); // outside the window
    ProtocoloGps g(*dm);
    clica(g, QStringLiteral("03/2024"));
    g.RadioGroup2 = kx::taxes::SociosFolha;
    g.RadioGroup2Click();
    g.DBGrid5CellClick();
    EXPECT_DOUBLE_EQ(acm("GPS_COMP", QDate(2024, 3, 31)).toDouble(), 835);
    EXPECT_DOUBLE_EQ(acm("GPS_COMP", QDate(2023, 3, 31)).toDouble(), 7777);
}

TEST_F(GpsFormTest, OneOffPayeeOnlyForItsOwnKind)
{
    exec(QStringLiteral("update O_IM set SM = 1412 where ANO = 2024 and MES = 3"));
    exec(QStringLiteral("insert into O_AVULSO (COD_AVULSO, RAZAO_SOCIAL, PIS_NIT, CPF_CNPJ, ENDERECO, NUMERO, CIDADE, ESTADO) "
                        "values (1, 'JOSÉ D''ÁVILA', '987.65432.10-9', '555.666.777-88', 'RUA C', '7', 'VALINHOS', 'SP')"));
    QList<int> escolhas;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TOF_Avulso"),
                                     [&](QWidget *, int tag, const QVariantMap &) { escolhas << tag; });
    ProtocoloGps g(*dm);
    clica(g, QStringLiteral("03/2024"));

    // With the company's kind a payee changes nothing.
    g.edtAvulsoE = QStringLiteral("D'ÁVILA");
    g.edtAvulsoEExit();
    EXPECT_TRUE(escolhas.isEmpty());
    EXPECT_EQ(g.texto(QStringLiteral("edtCodRec")), QStringLiteral("2100"));

    g.RadioGroup2 = kx::taxes::Avulso;
    g.RadioGroup2Click();
    EXPECT_TRUE(g.GroupBox4Visivel);
    EXPECT_EQ(g.foco, QStringLiteral("edtAvulsoE"));
    g.BitBtn1 = false;
    g.edtAvulsoEExit();
    EXPECT_EQ(escolhas, QList<int>{1});
    EXPECT_EQ(g.texto(QStringLiteral("edtCodRec")), QStringLiteral("1007"));
    EXPECT_EQ(g.GuiaNome, QStringLiteral("JOSÉ D'ÁVILA"));
    EXPECT_EQ(g.GuiaIdentificador, QStringLiteral("987.65432.10-9"));
    EXPECT_EQ(g.GuiaEndereco, QStringLiteral("RUA C, 7-"));
    EXPECT_DOUBLE_EQ(reais(g, "edtSalAut"), 1412);
    EXPECT_DOUBLE_EQ(reais(g, "edtSeg"), 282.4);
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 282.4);
    EXPECT_TRUE(g.BitBtn1);
    EXPECT_FALSE(g.GroupBox4Visivel);
    EXPECT_TRUE(dialogos.shown().isEmpty());

    // Nobody found: said, and the chooser opens all the same.
    dialogos.answer(Button::Ok);
    g.edtAvulsoE = QStringLiteral("NINGUÉM");
    g.edtAvulsoEExit();
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown()[0].text, QStringLiteral("Nada foi encontrado para esta condição de pesquisa."));
    EXPECT_EQ(escolhas.size(), 2);
    // An empty name does nothing.
    g.edtAvulsoE = QStringLiteral("  ");
    g.edtAvulsoEExit();
    EXPECT_EQ(escolhas.size(), 2);
}

TEST_F(GpsFormTest, LeavingAValueEnablesPrintingOnlyAboveTheMinimum)
{
    ProtocoloGps g(*dm);
    clica(g, QStringLiteral("03/2024"));
    g.BitBtn1 = false;
    g.setValor(QStringLiteral("edtOutVr1"), kx::taxes::paraMoeda(10)); // the minimum is 10,00
    g.edtOutVr1Exit();
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 10);
    EXPECT_FALSE(g.BitBtn1);
    g.setValor(QStringLiteral("edtOutVr1"), kx::taxes::paraMoeda(10.01));
    g.edtOutVr1Exit();
    EXPECT_TRUE(g.BitBtn1);

    // Field 9 with a negative total pays the other entities alone.
    g.setValor(QStringLiteral("edtVrInssRet"), kx::taxes::paraMoeda(-100));
    g.setValor(QStringLiteral("edtOutEnt"), kx::taxes::paraMoeda(40));
    g.setValor(QStringLiteral("edtOutVr1"), 0);
    g.edtOutEntExit();
    EXPECT_EQ(g.texto(QStringLiteral("edtCodRec")), QStringLiteral("2119"));
    EXPECT_DOUBLE_EQ(reais(g, "edtTotal"), 40);
    // Printed with the company's CNPJ as a slip of other entities alone.
    const kx::taxes::GuiaGps guia = g.guia(kx::taxes::TomadorGuia::Nenhum);
    EXPECT_EQ(guia.codigo, QStringLiteral("2119"));
    EXPECT_DOUBLE_EQ(guia.valor9, 40);
}

// Through the window: a company clicked, calculated, printed on the drawn
// slip and on the A4 page, each sent by e-mail.
TEST_F(GpsFormTest, PrintingFromTheWindowMovesToTheNextCompany)
{
    empresa(21, "R", "515", "2100");
    folha(3, 3000, 258.82);
    QList<QVariantMap> mails;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"),
                                     [&](QWidget *, int, const QVariantMap &v) { mails << v; });
    const QString programa = kx::sys::programFolder();
    struct Caso
    {
        int forma;
        const char *arquivo;
    } casos[] = {{1, "enviada.txt"}, {2, "enviada"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.forma);
        mails.clear();
        const QString destino = QDir(programa).filePath(QLatin1String(c.arquivo));
        dialogos.mostra<TRF_GPS>(0, [&](TRF_GPS *f) {
            f->cp->setFocus();
            f->cp->selectAll();
            QTest::keyClicks(f->cp, QStringLiteral("032024"));
            QTest::keyClick(f->cp, Qt::Key_Tab); // leaving the competence reads its indices
            int coluna = 0;
            while (f->DBGrid2->isColumnHidden(coluna))
                ++coluna;
            const QRect linha = f->DBGrid2->visualRect(f->DBGrid2->model()->index(0, coluna));
            QTest::mouseClick(f->DBGrid2->viewport(), Qt::LeftButton, {}, linha.center());
            EXPECT_EQ(f->edtCodRec->text(), QStringLiteral("2100"));
            QTest::mouseClick(f->btnCalcular, Qt::LeftButton);
            EXPECT_DOUBLE_EQ(f->moeda.value(QStringLiteral("edtTotal"))->amount(), 1092.82);
            ASSERT_TRUE(f->BitBtn1->isEnabled());
            f->rdTipoi->setItemIndex(c.forma);
            f->cbEnvia->setChecked(true);
            dialogos.preview();
            dialogos.file(destino);
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            EXPECT_FALSE(f->BitBtn1->isEnabled());
            EXPECT_FALSE(f->cbEnvia->isChecked());
            EXPECT_EQ(f->protocolo.QEmp->value(QStringLiteral("COD_EMP")).toInt(), 21);
        });
        // The save dialog proposed the program folder.
        const auto &vistos = dialogos.shown();
        const auto salvar = std::find_if(vistos.cbegin(), vistos.cend(), [](const auto &s) {
            return s.kind == kx::ui::ScriptedDialogService::Kind::SaveFile;
        });
        ASSERT_NE(salvar, vistos.cend());
        EXPECT_TRUE(salvar->value.startsWith(QDir(programa).filePath(QStringLiteral("GPS.")))) << salvar->value.toStdString();
        ASSERT_EQ(mails.size(), 1);
        const QString anexo = mails[0].value(QStringLiteral("anexos")).toStringList().value(0);
        QFile f(anexo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << anexo.toStdString();
        const QByteArray conteudo = f.readAll();
        if (c.forma == 1) {
            QFile editor(kx::sys::programFile(QStringLiteral("Editor.txt")));
            ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
            EXPECT_EQ(conteudo, editor.readAll());
            EXPECT_TRUE(conteudo.contains("|      GUIA & FILHOS LTDA"));
            EXPECT_TRUE(conteudo.contains("11 - T O T A L                        |           1.092,82 |"));
        } else {
            EXPECT_EQ(anexo, destino + QStringLiteral(".PDF"));
            EXPECT_TRUE(conteudo.startsWith("%PDF"));
        }
    }
}
