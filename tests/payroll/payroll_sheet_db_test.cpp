#include "tests/payroll/payroll_sheet_fixture.h"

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
    const auto soma = &PayrollSheetDbTest::somaRotulo;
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
