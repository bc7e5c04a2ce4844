#include "common/NumberFormat.h"
#include "payroll/PQ_FP.h"
#include "payroll/PayrollSheet.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/golden_text.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace kx::payroll::folha;
using kx::payroll::TPR_FP;
using kx::ui::Button;

class PayrollSheetDbTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        const QString incide = QStringLiteral(", INSS, IR, FGTS");
        const QString sim = QStringLiteral(", 'S', 'S', 'S'");
        insertItem("001", "SALARIO MENSAL", "SALARIO", "R", "SM", incide, sim);
        insertItem("002", "HORAS EXTRAS 50%", "HE50", "R", "HE", incide, sim);
        insertItem("040", "FALTAS", "FALTAS", "D", "FA", incide, sim);
        insertItem("501", "INSS", "INSS", "D", "IN");
        insertItem("600", "PRO-LABORE", "PROLAB", "R", "OR", QStringLiteral(", INSS, IR"), QStringLiteral(", 'S', 'S'"));
        insertItem("900", "VALE ALIMENTAÇÃO", "VALE", "R", "OR", QStringLiteral(", VERBAS_INFO"), QStringLiteral(", 'S'"));
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ, ATIVO) "
                            "values (:p0, 'T1', 'OBRA CENTRO', '22.333.444/0001-55', 'S')"),
             {Company});
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ, ATIVO) "
                            "values (:p0, 'T2', 'OBRA NORTE', '12.345.67890/12', NULL)"),
             {Company});
    }

    void pessoa(const QString &mat, const QString &nome, int cat, const QDate &admissao, const QVariant &demissao = {},
                const QVariant &ativo = QStringLiteral("S"))
    {
        employee(mat, nome, admissao, demissao, ativo);
        exec(QStringLiteral("update P_FOLHA set CAT = :p0, DAT_NAS = :p1, PIS = :p2, NCTPS = :p3, SCTPS = :p4, "
                            "ECTPS = 'SP', CBO = '411010', CARGO = :p5 where COD_EMP = :p6 and MAT = :p7"),
             {cat, QDate(1990, 5, mat.toInt() % 28 + 1), QStringLiteral("123.4567.%1-0").arg(mat.right(3)),
              QStringLiteral("12%1").arg(mat.right(3)), QStringLiteral("00%1").arg(mat.right(1)),
              cat > 700 ? QStringLiteral("SÓCIO ADMINISTRADOR") : QStringLiteral("AUXILIAR ADMINISTRATIVO"), Company,
              mat});
    }

    void linha(const QString &mat, const QString &codch, double valor, const QString &tomador = {},
               const QString &tipo = QStringLiteral("M"), const QString &ref = {}, const QDate &data = QDate(2024, 3, 31))
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, COD_TOMADOR, "
                            "REFERENCIA) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8)"),
             {++m_id, Company, mat, codch, valor, data, tipo,
              tomador.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(tomador), ref});
    }

    void entrada(const QString &mat, const QString &codch, double qtd, const QDate &data = QDate(2024, 3, 1))
    {
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
             {++m_id, Company, mat, codch, qtd, data});
    }

    // Two service takers, an apprentice, a partner and one dismissed in the month.
    void fixture()
    {
        exec(QStringLiteral("insert into O_IM (ANO, MES, ALFGTS) values (2024, 3, 8)"));
        pessoa("00001", "ANA CLARA SOUZA", 101, QDate(2020, 2, 3));
        entrada("00001", "001", 2500);
        linha("00001", "001", 2500, "T1", "M", "30D");
        linha("00001", "002", 300.55, "T1", "M", "10H");
        linha("00001", "501", 279.42, "T1", "M", "9%");
        linha("00001", "900", 200, "T1");
        pessoa("00002", "BRUNO LIMA", 103, QDate(2023, 6, 1));
        entrada("00002", "001", 1412);
        linha("00002", "001", 1412, "T2", "M", "30D");
        linha("00002", "040", 94.13, "T2", "M", "2D");
        linha("00002", "501", 99.23, "T2", "M", "7,5%");
        pessoa("00003", "CARLOS DEMITIDO", 101, QDate(2019, 1, 10), QDate(2024, 3, 15));
        entrada("00003", "001", 1250);
        linha("00003", "001", 625, "T1", "R", "15D");
        linha("00003", "501", 46.88, "T1", "R");
        pessoa("00004", "DIRCEU SÓCIO", 722, QDate(2015, 1, 1));
        linha("00004", "600", 5000, "T2", "P");
        linha("00004", "501", 550, "T2", "P", "11%");
        pessoa("00006", "FABIO ATIVO NULO", 101, QDate(2022, 8, 1), {}, QVariant(QMetaType(QMetaType::QString)));
        entrada("00006", "001", 1800);
        linha("00006", "001", 1800, "T1");
    }

    SelecaoFolha selecao(const QString &cp = QStringLiteral("03/2024"))
    {
        SelecaoFolha s;
        s.empresa = Company;
        s.periodo = *PeriodoFolha::daCompetencia(cp);
        return s;
    }

    QStringList mats(const SelecaoFolha &s)
    {
        QStringList m;
        for (const PessoaFolha &p : abreFolha(dm->DB_Main, dm->Tran_Main, s))
            m << p.mat;
        return m;
    }

    // The whole run as the print button makes it.
    kx::print::TextPrintJob imprime(const SelecaoFolha &s, const OpcoesFolha &o)
    {
        kx::print::TextPrintJob job;
        FolhaPagamentoTexto::preparaJob(job);
        FolhaPagamentoTexto folha(job, o, kx::payroll::recibo::empresaDoCadastro(*dm->OS_Empresas));
        folha.abre();
        ImpressaoFolha r = ImpressaoFolha::doBanco(dm->DB_Main, dm->Tran_Main, s);
        r.executa(folha, carregaMesFolha(dm->DB_Main, dm->Tran_Main, Company, s.periodo));
        return job;
    }

    int m_id = 0;
};

TEST_F(PayrollSheetDbTest, WhoIsSelected)
{
    fixture();
    pessoa("00005", "EVA INATIVA", 101, QDate(2020, 1, 1), {}, QStringLiteral("N"));
    linha("00005", "001", 1000);
    pessoa("00007", "GIL DEMITIDO ANTES", 101, QDate(2020, 1, 1), QDate(2024, 2, 20));
    linha("00007", "001", 1000);
    pessoa("00008", "HELENA ADMITIDA DEPOIS", 101, QDate(2024, 4, 2));
    linha("00008", "001", 1000);
    pessoa("00009", "IVO CATEGORIA 700", 700, QDate(2020, 1, 1));
    linha("00009", "001", 1000);
    linha("00001", "001", 999, {}, "M", {}, QDate(2024, 4, 1)); // next month

    SelecaoFolha s = selecao();
    s.tomadores = GeralTodosTomadores;
    s.separa = false;
    EXPECT_EQ(mats(s), (QStringList{"00001", "00002", "00003", "00004", "00006", "00009"}));
    s.separa = true;
    s.periodo.Classe = QStringLiteral("E");
    EXPECT_EQ(mats(s), (QStringList{"00001", "00002", "00003", "00006"}));
    s.periodo.Classe = QStringLiteral("P");
    EXPECT_EQ(mats(s), QStringList{"00004"});
    s.periodo.Classe = QStringLiteral("E");
    // The personnel form's earlier bound brings back one dismissed before.
    s.demissaoMinima = QDate(2024, 2, 29);
    EXPECT_FALSE(mats(s).contains(QStringLiteral("00007")));
    s.demissaoMinima = QDate(2024, 2, 20);
    EXPECT_TRUE(mats(s).contains(QStringLiteral("00007")));
    s.demissaoMinima = {};
    // By registration; the lines of one person by type and item.
    s.ordemNome = false;
    s.tomadores = TodosTomadores;
    s.tomador = QStringLiteral("T1");
    const QList<PessoaFolha> t1 = abreFolha(dm->DB_Main, dm->Tran_Main, s);
    ASSERT_EQ(t1.size(), 3);
    EXPECT_EQ(t1.at(0).mat, QStringLiteral("00001"));
    QStringList codigos;
    for (const auto &l : t1.at(0).linhas)
        codigos << l.codch;
    EXPECT_EQ(codigos, (QStringList{"001", "002", "501", "900"}));
    // "Geral Todos Tomadores" ignores the taker of the grid.
    s.tomadores = GeralTodosTomadores;
    EXPECT_EQ(mats(s).size(), 4);
}

TEST_F(PayrollSheetDbTest, KindsOfLinesSelected)
{
    pessoa("00001", "ANA", 101, QDate(2020, 1, 1));
    const QString tipos = QStringLiteral("MPSTRFDEQBA1234 ");
    for (const QChar t : tipos)
        linha("00001", "001", 1, {}, QString(t));
    linha("00001", "001", 1, {}, QString()); // null
    const auto letras = [this](int tipo, const QString &cp, bool decimo) {
        SelecaoFolha s = selecao(cp);
        s.tipo = tipo;
        s.decimoNoTodos = decimo;
        // The lines stay in March: only the month text of the period changes.
        s.periodo.DataIni = QDate(2024, 3, 1);
        s.periodo.DataFim = QDate(2024, 3, 31);
        QString r;
        const QList<PessoaFolha> p = abreFolha(dm->DB_Main, dm->Tran_Main, s);
        for (const auto &l : p.isEmpty() ? QList<kx::payroll::recibo::LinhaResultado>() : p.first().linhas)
            r += l.tipo.isEmpty() ? QStringLiteral("0") : l.tipo;
        return r;
    };
    EXPECT_EQ(letras(Mensal, "03/2024", false), QStringLiteral("MPST"));
    EXPECT_EQ(letras(Rescisao, "03/2024", false), QStringLiteral("R"));
    EXPECT_EQ(letras(TodosAcima, "03/2024", false), QStringLiteral("BDEFMPQRST"));
    EXPECT_EQ(letras(TodosAcima, "10/2024", false), QStringLiteral("BEFMPQRST"));
    EXPECT_EQ(letras(TodosAcima, "11/2024", true), QStringLiteral("BDEFMPQRST"));
}

// Separated by service taker; not separated, all takers together, as a list
// of names or with every block, without the CBO and with the signature.
TEST_F(PayrollSheetDbTest, GoldenSheetsOfTheFixture)
{
    fixture();
    const struct
    {
        const char *arquivo;
        bool separa;
        int tomadores;
        int opcao;
        bool semCbo;
    } casos[] = {
        {"folha_geral_tomadores.txt", true, TodosTomadores, Geral, false},
        {"folha_lista_nomes.txt", false, GeralTodosTomadores, ListaNomesResumo, false},
        {"folha_sem_cbo_assinatura.txt", false, GeralTodosTomadores, Geral, true},
    };
    for (const auto &c : casos) {
        SelecaoFolha s = selecao();
        s.separa = c.separa;
        s.tomadores = c.tomadores;
        OpcoesFolha o;
        o.cp = s.periodo.cp;
        o.opcao = c.opcao;
        o.semCbo = c.semCbo;
        o.assinatura = c.semCbo;
        golden(imprime(s, o), QLatin1String(c.arquivo));
    }
}

TEST_F(PayrollSheetDbTest, GoldenListBreaksAfterLine85)
{
    exec(QStringLiteral("delete from P_TOMADOR"));
    for (int i = 1; i <= 80; ++i) {
        const QString mat = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        pessoa(mat, QStringLiteral("EMPREGADO %1").arg(i, 3, 10, QLatin1Char('0')), 101, QDate(2020, 1, 1));
        linha(mat, "001", 1000 + i * 10.01);
    }
    SelecaoFolha s = selecao();
    OpcoesFolha o;
    o.cp = s.periodo.cp;
    o.opcao = ListaNomesResumo;
    const kx::print::TextPrintJob job = imprime(s, o);
    // 76 names from line 10 to line 85, the rest under the title again.
    EXPECT_TRUE(job.lineText(1, 85).contains(QStringLiteral("EMPREGADO 076")));
    EXPECT_TRUE(job.lineText(1, 86).isEmpty());
    EXPECT_TRUE(job.lineText(2, 3).contains(QStringLiteral("Pagina: 0002")));
    EXPECT_TRUE(job.lineText(2, 10).contains(QStringLiteral("EMPREGADO 077")));
    golden(job, QStringLiteral("folha_lista_quebra.txt"));
}

TEST_F(PayrollSheetDbTest, GoldenThirteenthInDecember)
{
    exec(QStringLiteral("delete from P_TOMADOR"));
    pessoa("00001", "ANA CLARA SOUZA", 101, QDate(2020, 2, 3));
    linha("00001", "001", 2500, {}, "D", "12/12", QDate(2024, 12, 20));
    linha("00001", "501", 190.5, {}, "D", {}, QDate(2024, 12, 20));
    // Too many lines for the rest of the page: her block starts the next one.
    pessoa("00002", "BIANCA MUITAS LINHAS", 101, QDate(2021, 3, 1));
    for (int i = 0; i < 60; ++i)
        linha("00002", "002", 10 + i / 100.0, {}, "D", {}, QDate(2024, 12, 20));
    SelecaoFolha s = selecao(QStringLiteral("12/2024"));
    s.tipo = DecimoTerceiro;
    OpcoesFolha o;
    o.cp = s.periodo.cp;
    o.tipo = DecimoTerceiro;
    const kx::print::TextPrintJob job = imprime(s, o);
    EXPECT_TRUE(job.lineText(1, 3).contains(QStringLiteral(" MES: 13/2024")));
    EXPECT_TRUE(job.lineText(2, 3).contains(QStringLiteral(" MES: 13/2024")));
    EXPECT_TRUE(job.lineText(2, 5).contains(QStringLiteral("BIANCA")));
    golden(job, QStringLiteral("folha_decimo_dezembro.txt"));
}

// Lines spread over service takers: the takers' sheets add up, to the cent,
// to the sheet of all takers together.
TEST_F(PayrollSheetDbTest, ServiceTakerSheetsAddUpToTheWhole)
{
    exec(QStringLiteral("insert into O_IM (ANO, MES, ALFGTS) values (2024, 3, 8)"));
    QRandomGenerator gerador(84);
    for (int i = 1; i <= 6; ++i) {
        const QString mat = QStringLiteral("0000%1").arg(i);
        pessoa(mat, QStringLiteral("PESSOA %1").arg(i), i == 6 ? 722 : 101, QDate(2020, 1, 1));
        for (const char *codch : {"001", "002", "040", "501"})
            for (const char *tomador : {"T1", "T2"})
                linha(mat, QLatin1String(codch), gerador.bounded(1, 300000) / 100.0, QLatin1String(tomador));
    }
    const auto soma = [](const kx::print::TextPrintJob &job, const QString &rotulo, int largura) {
        double total = 0;
        for (int p = 1; p <= job.pageCount(); ++p)
            for (int l = 1; l <= job.linesPerPage(); ++l) {
                const QString t = job.lineText(p, l);
                const int at = t.indexOf(rotulo);
                if (at < 0)
                    continue;
                double v = 0;
                EXPECT_TRUE(TryStrToFloat(t.mid(at + rotulo.size(), largura), v)) << t.toStdString();
                total += v;
            }
        return RoundHalfEven(total, 2);
    };
    SelecaoFolha s = selecao();
    s.separa = false;
    OpcoesFolha o;
    o.cp = s.periodo.cp;
    const kx::print::TextPrintJob porTomador = imprime(s, o);
    s.tomadores = GeralTodosTomadores;
    const kx::print::TextPrintJob geral = imprime(s, o);
    for (const auto &[rotulo, largura] : {std::pair{QStringLiteral("Liquido a Receber:"), 15},
                                          std::pair{QStringLiteral("BASE DE CALCULO INSS: "), 15}}) {
        const double partes = soma(porTomador, rotulo, largura);
        EXPECT_NE(partes, 0);
        EXPECT_DOUBLE_EQ(partes, soma(geral, rotulo, largura)) << rotulo.toStdString();
    }
    // The whole's net is the sum of the lines, to the cent.
    double liquido = 0;
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select CODCH, VALOR from P_PROVENTOS"));
    for (q.open(); !q.eof(); q.next())
        liquido += (q.asString(QStringLiteral("CODCH")).trimmed() == QLatin1String("001")
                    || q.asString(QStringLiteral("CODCH")).trimmed() == QLatin1String("002"))
                       ? q.asDouble(QStringLiteral("VALOR"))
                       : -q.asDouble(QStringLiteral("VALOR"));
    EXPECT_DOUBLE_EQ(soma(geral, QStringLiteral("Liquido a Receber:"), 15), RoundHalfEven(liquido, 2));
}

// --- the form ------------------------------------------------------------------------

class PayrollSheetFormTest : public PayrollSheetDbTest
{
protected:
    void SetUp() override
    {
        PayrollSheetDbTest::SetUp();
        setMonth(QDate(2024, 3, 20));
        kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("PDF"); });
    }

    void TearDown() override
    {
        kx::print::setDefaultPrinterNameSource({});
        clock.reset();
        kx::ui::ModuleRegistry::limpa();
        PayrollSheetDbTest::TearDown();
    }

    void setMonth(const QDate &d)
    {
        // One fixed clock at a time: the old one restores the real clock as it goes.
        clock.reset();
        clock = std::make_unique<kx::clock::FixedClock>(QDateTime(d, QTime(10, 0)));
    }

    std::unique_ptr<kx::clock::FixedClock> clock;
    kx::test::ScriptedDialogs dialogs;
};

TEST_F(PayrollSheetFormTest, ThirteenthOptionByMonth)
{
    const struct
    {
        QDate hoje;
        bool visivel;
        bool marcado;
    } casos[] = {{QDate(2024, 9, 5), false, false},
                 {QDate(2024, 10, 5), true, false},
                 {QDate(2024, 11, 5), true, true},
                 {QDate(2024, 12, 5), true, false}};
    for (const auto &c : casos) {
        setMonth(c.hoje);
        dialogs.mostra<TPR_FP>(0, [&c](TPR_FP *f) {
            EXPECT_EQ(f->CheckBox2->isVisible(), c.visivel) << c.hoje.month();
            EXPECT_EQ(f->CheckBox2->isChecked(), c.marcado) << c.hoje.month();
            EXPECT_EQ(f->RadioGroup1->itemIndex(), TodosAcima);
            EXPECT_FALSE(f->BitBtn4->isEnabled());
        });
    }
}

TEST_F(PayrollSheetFormTest, SeparationIsStoredOnCloseAndShownNextTime)
{
    exec(QStringLiteral("update O_VARIAVEL set FP_AUTEMP = 'S'"));
    dm->OS_Variavel->close();
    dm->OS_Variavel->open();
    dialogs.mostra<TPR_FP>(0, [](TPR_FP *f) {
        EXPECT_EQ(f->RadioGroup2->itemIndex(), 0);
        f->RadioGroup2->setItemIndex(1);
        QTest::mouseClick(f->BtSair, Qt::LeftButton);
    });
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select FP_AUTEMP from O_VARIAVEL")).toString(), QStringLiteral("N"));
    dialogs.mostra<TPR_FP>(0, [](TPR_FP *f) { EXPECT_EQ(f->RadioGroup2->itemIndex(), 1); });
}

TEST_F(PayrollSheetFormTest, PrintWritesEditorTxtAndMailsOnlyWhenASaveIsChosen)
{
    fixture();
    QStringList anexos;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"),
                                     [&anexos](QWidget *, int, const QVariantMap &valores) {
                                         anexos = valores.value(QStringLiteral("anexos")).toStringList();
                                     });
    int editor = 0;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFEditor"),
                                     [&editor](QWidget *, int tag, const QVariantMap &valores) {
                                         EXPECT_EQ(tag, 1);
                                         EXPECT_EQ(valores.value(QStringLiteral("FontSize")).toString(), "7");
                                         ++editor;
                                     });
    const QString copia = QDir(program.path()).filePath(QStringLiteral("FOLHA DE PAGAMENTO.TXT"));
    for (const QString &escolhido : {QString(), copia}) {
        bool marcado = false;
        dialogs.mostra<TPR_FP>(
            0,
            [&marcado](TPR_FP *f) {
                f->cbEnvia->setChecked(true);
                QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
                marcado = f->cbEnvia->isChecked();
                EXPECT_TRUE(f->BitBtn4->isEnabled());
                QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
                EXPECT_FALSE(f->BitBtn4->isEnabled());
            },
            [&escolhido](kx::ui::ScriptedDialogService &s) { s.preview(false).file(escolhido); });
        QFile f(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        EXPECT_TRUE(texto.contains("ANA CLARA SOUZA"));
        EXPECT_TRUE(texto.contains("Tomador........: T2 - OBRA NORTE"));
        if (escolhido.isEmpty()) {
            EXPECT_TRUE(marcado);
            EXPECT_TRUE(anexos.isEmpty());
        } else {
            EXPECT_FALSE(marcado);
            EXPECT_EQ(anexos, QStringList{copia});
            QFile c(copia);
            ASSERT_TRUE(c.open(QIODevice::ReadOnly));
            EXPECT_EQ(c.readAll(), texto);
        }
    }
    EXPECT_EQ(editor, 2);
}

TEST_F(PayrollSheetFormTest, IndividualServiceTakerPrintsTheGridsOne)
{
    fixture();
    dialogs.mostra<TPR_FP>(
        0,
        [](TPR_FP *f) {
            EXPECT_TRUE(f->RadioGroup3->isVisible());
            EXPECT_TRUE(f->Gauge2->isVisible());
            EXPECT_FALSE(f->GroupBox1->isVisible());
            const QList<QRadioButton *> itens = f->RadioGroup3->findChildren<QRadioButton *>();
            ASSERT_EQ(itens.size(), 3);
            QTest::mouseClick(itens.at(Individual), Qt::LeftButton, {}, QPoint(4, itens.at(Individual)->height() / 2));
            EXPECT_TRUE(f->GroupBox1->isVisible());
            f->QTomProv->last(); // T2 chosen in the grid
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            // Separation is off: one selection, everyone of T2.
            QStringList mats;
            for (const PessoaFolha &p : f->QFolha)
                mats << p.mat;
            EXPECT_EQ(mats, (QStringList{"00002", "00004"}));
        },
        [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
    QFile f(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    EXPECT_TRUE(texto.contains("Tomador........: T2 - OBRA NORTE"));
    EXPECT_FALSE(texto.contains("OBRA CENTRO"));
    EXPECT_FALSE(texto.contains("ANA CLARA"));
}
