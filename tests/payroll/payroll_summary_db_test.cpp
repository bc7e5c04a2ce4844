#include "payroll/PayrollSheetSummary.h"
#include "tests/payroll/payroll_sheet_fixture.h"

namespace {

// Every amount printed after a label, over the job's pages.
QList<double> valores(const kx::print::TextPrintJob &job, const QString &rotulo, int largura = 14)
{
    QList<double> r;
    for (int p = 1; p <= job.pageCount(); ++p)
        for (int l = 1; l <= job.linesPerPage(); ++l) {
            const QString t = job.lineText(p, l);
            const int at = int(t.indexOf(rotulo));
            if (at < 0)
                continue;
            double v = 0;
            EXPECT_TRUE(TryStrToFloat(t.mid(at + rotulo.size(), largura), v)) << t.toStdString();
            r << v;
        }
    return r;
}

double soma(const QList<double> &v)
{
    double s = 0;
    for (double x : v)
        s += x;
    return RoundHalfEven(s, 2);
}

} // namespace

// The fixture's company of presumed profit, FPAS 515, FGTS 8 % + 0,5 %,
// with the code tables the summary reads.
class PayrollSummaryDbTest : public PayrollSheetDbTest
{
protected:
    void SetUp() override
    {
        PayrollSheetDbTest::SetUp();
        exec(QStringLiteral("insert into T_FPAS (COD_FPAS, PERC_EMP, PERC_TERC) values ('515', 20, 5.8)"));
        exec(QStringLiteral("insert into T_CAF (COD_CAF, CODSAQUE, CD_FGTS) values ('01', '01', 'I1')"));
        exec(QStringLiteral("insert into T_CAF (COD_CAF, CODSAQUE, CD_FGTS) values ('02', '01', '01')"));
        exec(QStringLiteral("insert into T_OCOR (COD_OCOR, PERC) values (2, 6)"));
        exec(QStringLiteral("insert into T_CRDARF (COD_DARF, DESCRICAO, AL_SER) values ('8301', 'PIS FOLHA', 1)"));
        insertItem("502", "IRRF", "IRRF", "D", "IR");
        empresa(QStringLiteral("COD_TRIB = 'P'"));
    }

    void empresa(const QString &sets)
    {
        exec(QStringLiteral("update O_EMPRESA set %1 where COD_EMP = :p0").arg(sets), {Company});
        dm->OS_Empresas->close();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    }

    void nota(const QString &tomador, double retido, const QVariant &tomPre = {}, const QDate &data = QDate(2024, 3, 10))
    {
        exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, DATA, COD_TOMADOR, VALOR_RTI, TOM_PRE) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
             {++m_id, Company, data, tomador, retido,
              tomPre.isValid() ? tomPre : QVariant(QMetaType(QMetaType::QString))});
    }

    // The fixture with a dismissal whose FGTS goes with the termination, a
    // harmful agent, the month's IRRF and invoices with withheld INSS.
    void mes()
    {
        fixture();
        exec(QStringLiteral("update O_IM set ADFGTS = 0.5 where ANO = 2024 and MES = 3"));
        exec(QStringLiteral("update P_FOLHA set CAUSA = '01' where MAT = '00003'"));
        exec(QStringLiteral("update P_FOLHA set AGNO = '2' where MAT = '00006'"));
        linha("00001", "502", 120.37, "T1", "M", {}, QDate(2024, 3, 5));
        linha("00004", "502", 700.12, "T2", "P", {}, QDate(2024, 3, 5));
        linha("00006", "502", 33, "T1", "M", {}, QDate(2024, 2, 28)); // February's, paid in March
        exec(QStringLiteral("update P_PROVENTOS set GPSP = DATAP + 5 where CODCH = '502'"));
        nota("T1", 5000);
        nota("T2", 100);
        nota("T2", 900, QStringLiteral("T")); // taken by the company: not withheld from it
        nota("T9", 77);                        // no result line of T9 in the month
        nota("T1", 3000, {}, QDate(2024, 4, 1));
        linha("00001", "502", 999, "T1", "M", {}, QDate(2024, 3, 30)); // paid in April
    }

    struct Run
    {
        kx::print::TextPrintJob job;
        QList<FigurasFechamento> figuras;
        QStringList agnoInvalido;
    };

    Run resume(const SelecaoFolha &s, const OpcoesFolha &o, bool zerar = false)
    {
        Run run;
        FolhaPagamentoTexto::preparaJob(run.job);
        FolhaPagamentoTexto folha(run.job, o, kx::payroll::recibo::empresaDoCadastro(*dm->OS_Empresas));
        ImpressaoFolha r = ImpressaoFolha::doBanco(dm->DB_Main, dm->Tran_Main, s);
        const MesResumo m =
            MesResumo::carrega(dm->DB_Main, dm->Tran_Main, Company, *dm->OS_Empresas, s.periodo, !r.tomadores.isEmpty());
        ResumoFolha resumo(m, s.periodo, zerar);
        folha.setResumo([&](FolhaPagamentoTexto &f) {
            resumo.imprime(f);
            run.figuras << resumo.figuras();
        });
        folha.abre();
        r.executa(folha, carregaMesFolha(dm->DB_Main, dm->Tran_Main, Company, s.periodo));
        run.agnoInvalido = resumo.agnoInvalido();
        return run;
    }

    OpcoesFolha opcoes(int opcao)
    {
        OpcoesFolha o;
        o.cp = QStringLiteral("03/2024");
        o.opcao = opcao;
        return o;
    }
};

// "Só Resumo" by service taker: each summary on its own page and from zero;
// T1's withheld INSS exceeds its INSS to pay, T2's does not; the IRRF paid in
// the month and the payroll PIS close both.
TEST_F(PayrollSummaryDbTest, GoldenSummariesOfTwoServiceTakers)
{
    mes();
    empresa(QStringLiteral("RESUMO = 'Y'"));
    SelecaoFolha s = selecao();
    s.separa = false;
    const Run run = resume(s, opcoes(SoResumo));
    ASSERT_EQ(run.figuras.size(), 2);
    ASSERT_EQ(run.job.pageCount(), 2);
    EXPECT_TRUE(run.job.lineText(1, 7).contains(QStringLiteral("| Tomador............: T1 - OBRA CENTRO")));
    EXPECT_TRUE(run.job.lineText(2, 7).contains(QStringLiteral("| Tomador............: T2 - OBRA NORTE")));
    EXPECT_TRUE(run.job.lineText(2, 3).contains(QStringLiteral("Pagina: 0002")));

    const FigurasFechamento &t1 = run.figuras.at(0);
    // Carlos leaves in March for a GRRF cause; Fabio's line is under agent 2.
    EXPECT_DOUBLE_EQ(t1.baseFgtsGrrf, 625);
    EXPECT_DOUBLE_EQ(t1.baseFgts, 2500 + 300.55 + 1800);
    EXPECT_DOUBLE_EQ(t1.ratAgentes, 108);
    EXPECT_DOUBLE_EQ(t1.retidoNf, 5000);
    EXPECT_DOUBLE_EQ(t1.restituicao, -(t1.inssPagar - 5000));
    EXPECT_DOUBLE_EQ(t1.totalGps, t1.outrasEntidades);
    const FigurasFechamento &t2 = run.figuras.at(1);
    EXPECT_DOUBLE_EQ(t2.retidoNf, 100);
    EXPECT_DOUBLE_EQ(t2.restituicao, 0);
    EXPECT_DOUBLE_EQ(t2.baseFgtsAprendiz, 1412 - 94.13 - 94.13);
    EXPECT_DOUBLE_EQ(t2.baseInssAutonomos, 5000);
    EXPECT_DOUBLE_EQ(t2.totalGps, t2.inssPagar + t2.outrasEntidades - 100);
    EXPECT_DOUBLE_EQ(t2.pis, RoundHalfEven(t2.baseInssTotal() / 100, 2));
    // The IRRF of every taker paid in March, on both pages.
    EXPECT_EQ(valores(run.job, QStringLiteral("| TOT ")), (QList<double>{853.49, 853.49}));
    golden(run.job, QStringLiteral("resumo_tomadores.txt"));
}

// No service takers in the month: nothing withheld, "INSS A PAGAR (-DED)";
// no IRRF paid in the month: no IRRF block. The payroll PIS takes both INSS
// bases at the rate of code "8301", only for the companies that pay it.
TEST_F(PayrollSummaryDbTest, NoTakersNoIrrfAndPayrollPis)
{
    exec(QStringLiteral("delete from P_TOMADOR"));
    exec(QStringLiteral("insert into O_IM (ANO, MES, ALFGTS) values (2024, 3, 8)"));
    pessoa("00001", "ANA", 101, QDate(2020, 1, 1));
    linha("00001", "001", 6000);
    pessoa("00002", "DIRCEU", 722, QDate(2020, 1, 1));
    linha("00002", "600", 4000);
    nota(QString(), 500);
    SelecaoFolha s = selecao();
    s.separa = false;
    const struct
    {
        const char *empresa;
        const char *pis; // the line expected, or none
    } casos[] = {
        {"RESUMO = 'Y'", "| PIS FOLHA - Base de Cálculo: 10.000,00   Al(%): 1,00   Valor a Recolher: 100,00"},
        {"RESUMO = 'N'", nullptr},
        {"RESUMO = NULL", nullptr},
    };
    for (const auto &c : casos) {
        empresa(QLatin1String(c.empresa));
        const Run run = resume(s, opcoes(SoResumo));
        ASSERT_EQ(run.figuras.size(), 1);
        const QString texto = QString::fromLatin1(run.job.plainTextBytes());
        EXPECT_TRUE(texto.contains(QStringLiteral("| INSS A PAGAR (-DED)...........:"))) << c.empresa;
        EXPECT_FALSE(texto.contains(QStringLiteral("VR RETIDO NF"))) << c.empresa;
        EXPECT_FALSE(texto.contains(QStringLiteral("Valor IR Retido"))) << c.empresa;
        EXPECT_EQ(texto.contains(QStringLiteral("Base de C")), c.pis != nullptr) << c.empresa;
        if (c.pis)
            EXPECT_TRUE(texto.contains(kx::print::foldAccents(QString::fromUtf8(c.pis)))) << texto.toStdString();
        EXPECT_DOUBLE_EQ(run.figuras.first().pis, c.pis ? 100 : 0) << c.empresa;
    }
    // Without the DARF code no PIS line.
    empresa(QStringLiteral("RESUMO = 'Y'"));
    exec(QStringLiteral("delete from T_CRDARF"));
    EXPECT_FALSE(QString::fromLatin1(resume(s, opcoes(SoResumo)).job.plainTextBytes()).contains(QStringLiteral("Base de C")));
}

// Lines spread at random over persons, service takers and types: the
// takers' summaries add up, to the cent, to the summary of all takers
// together, and its totals are the lines' own.
TEST_F(PayrollSummaryDbTest, TakerSummariesAddUpToTheLinesToTheCent)
{
    exec(QStringLiteral("insert into O_IM (ANO, MES, ALFGTS, ADFGTS) values (2024, 3, 8, 0.5)"));
    QRandomGenerator gerador(85);
    double rendimentos = 0, descontos = 0;
    for (int i = 1; i <= 7; ++i) {
        const QString mat = QStringLiteral("0000%1").arg(i);
        pessoa(mat, QStringLiteral("PESSOA %1").arg(i), i == 7 ? 722 : (i == 6 ? 103 : 101), QDate(2020, 1, 1));
        for (const char *codch : {"001", "002", "040", "501", "600", "900"})
            for (const char *tomador : {"T1", "T2"}) {
                const double v = gerador.bounded(1, 300000) / 100.0;
                linha(mat, QLatin1String(codch), v, QLatin1String(tomador), i == 7 ? "P" : "M");
                const QString c = QLatin1String(codch);
                if (c == QLatin1String("040") || c == QLatin1String("501"))
                    descontos += v;
                else if (c != QLatin1String("900"))
                    rendimentos += v;
            }
    }
    SelecaoFolha s = selecao();
    s.separa = false;
    const Run porTomador = resume(s, opcoes(SoResumo));
    s.tomadores = GeralTodosTomadores;
    const Run geral = resume(s, opcoes(SoResumo));
    ASSERT_EQ(porTomador.figuras.size(), 2);
    ASSERT_EQ(geral.figuras.size(), 1);

    const QString liquido = QStringLiteral("| LIQUIDO FOLHA.................:");
    const auto colunas = [&liquido](const kx::print::TextPrintJob &job) {
        QList<double> tot = {0, 0, 0};
        for (int p = 1; p <= job.pageCount(); ++p)
            for (int l = 1; l <= job.linesPerPage(); ++l) {
                const QString t = job.lineText(p, l);
                const int at = int(t.indexOf(liquido));
                if (at < 0)
                    continue;
                for (int k = 0; k < 3; ++k) {
                    double v = 0;
                    EXPECT_TRUE(TryStrToFloat(t.mid(at + liquido.size() + k * 17, 14), v)) << t.toStdString();
                    tot[k] += v;
                }
            }
        for (double &v : tot)
            v = RoundHalfEven(v, 2);
        return tot;
    };
    const QList<double> todos = colunas(geral.job);
    EXPECT_DOUBLE_EQ(todos.at(1), RoundHalfEven(rendimentos, 2));
    EXPECT_DOUBLE_EQ(todos.at(2), RoundHalfEven(descontos, 2));
    EXPECT_DOUBLE_EQ(todos.at(0), RoundHalfEven(rendimentos - descontos, 2));
    EXPECT_EQ(colunas(porTomador.job), todos);
    for (const char *rotulo : {"| BASE FGTS TOTAL...............:", "| BASE INSS(Empregado+Autonomos):",
                               "| SEGURADOS.....................:", "| Falta INSS....................:"}) {
        const QString r = QString::fromUtf8(rotulo);
        EXPECT_NE(soma(valores(geral.job, r)), 0) << rotulo;
        EXPECT_DOUBLE_EQ(soma(valores(porTomador.job, r)), soma(valores(geral.job, r))) << rotulo;
    }
    // The item lines add up to the net's totals, informative items aside.
    const QRegularExpression codigo(QStringLiteral("^\\| \\d{3} \\|"));
    double rend = 0, desc = 0;
    for (int l = 1; l <= geral.job.linesPerPage(); ++l) {
        const QString t = geral.job.lineText(1, l).mid(FolhaPagamentoTexto::Margem);
        if (!codigo.match(t).hasMatch() || t.contains(QStringLiteral("(Inform")))
            continue;
        double v = 0;
        EXPECT_TRUE(TryStrToFloat(t.mid(50, 14), v));
        rend += v;
        EXPECT_TRUE(TryStrToFloat(t.mid(67, 14), v));
        desc += v;
    }
    EXPECT_DOUBLE_EQ(RoundHalfEven(rend, 2), todos.at(1));
    EXPECT_DOUBLE_EQ(RoundHalfEven(desc, 2), todos.at(2));
}

// "Zerar Outras Entidades" clicked on the form zeroes the third parties of
// every summary printed; it is hidden for Simples companies. A harmful-agent
// code that is not a whole number is named after the print.
TEST_F(PayrollSheetFormTest, ZeroingThirdPartiesAndHarmfulAgentWarning)
{
    fixture();
    exec(QStringLiteral("insert into T_FPAS (COD_FPAS, PERC_EMP, PERC_TERC) values ('515', 20, 5.8)"));
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'P' where COD_EMP = :p0"), {Company});
    exec(QStringLiteral("update P_FOLHA set AGNO = 'X' where MAT = '00006'"));
    dm->OS_Empresas->close();
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    const auto outras = [this] {
        QFile f(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QList<double> r;
        const QString rotulo = QStringLiteral("| OUTRAS ENTIDADES..............:");
        for (const QString &l : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"))) {
            const int at = int(l.indexOf(rotulo));
            double v = 0;
            if (at >= 0 && TryStrToFloat(l.mid(at + rotulo.size(), 14), v))
                r << v;
        }
        return r;
    };
    for (const bool zerar : {false, true}) {
        dialogs.mostra<TPR_FP>(
            0,
            [zerar](TPR_FP *f) {
                EXPECT_TRUE(f->CheckBox3->isVisible());
                EXPECT_FALSE(f->CheckBox3->isChecked());
                if (zerar)
                    QTest::mouseClick(f->CheckBox3, Qt::LeftButton, {}, QPoint(4, f->CheckBox3->height() / 2));
                EXPECT_EQ(f->CheckBox3->isChecked(), zerar);
                QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            },
            [](kx::ui::ScriptedDialogService &s) { s.preview(false).answer(Button::Ok); });
        const QList<double> v = outras();
        ASSERT_EQ(v.size(), 2) << zerar; // T1 and T2, separation off
        for (double x : v)
            EXPECT_EQ(x == 0, zerar) << x;
        const auto &mostrados = dialogs.shown();
        ASSERT_FALSE(mostrados.isEmpty());
        EXPECT_EQ(mostrados.last().messageKind, kx::ui::MessageKind::Warning);
        EXPECT_TRUE(mostrados.last().text.contains(QStringLiteral("00006"))) << mostrados.last().text.toStdString();
    }
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'Y' where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->close();
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    dialogs.mostra<TPR_FP>(0, [](TPR_FP *f) { EXPECT_FALSE(f->CheckBox3->isVisible()); });
}
