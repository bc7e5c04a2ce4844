#include "common/Win1252.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Process.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "taxes/RU_DIRF.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/taxes/dirf_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class DirfForm : public DirfTest
{
protected:
    void SetUp() override
    {
        DirfTest::SetUp();
        empresa(1, "12.345.678/0001-90", "EMPRESA TESTE LTDA");
        empresa(5, "55.555.555/0001-55", "PADARIA CINCO LTDA");
        empresa(6, "66.666.666/0001-66", "PADARIA SEIS LTDA");
        empregado({1, "00001", "ANA LIMA", "111.111.111-11", QDate(2023, 5, 10)});
        empregado({1, "00002", "BRUNO ALVES", "222.222.222-22", QDate(2022, 3, 1), QDate(2022, 6, 30)});
        empregado({5, "00001", "CARLA DIAS", "333.333.333-33", QDate(2020, 1, 1)});
        item("001", "SM", "S", "R", "SALARIO");
        item("IR1", "IR", "N", "D", "IRRF");
        linha(1, "00001", "001", 1234.56, 6);
        linha(1, "00001", "IR1", 10, 6);
        trabalhaEm(1);
    }

    void mostra(const std::function<void(TRF_DIRF *)> &acao, const QList<kx::ui::Button> &respostas = {})
    {
        dialogos.mostra<TRF_DIRF>(0, acao, respostas);
    }

    static void escolhe(kx::ui::RadioGroup *g, int item)
    {
        const auto botoes = g->findChildren<QRadioButton *>();
        ASSERT_GT(botoes.size(), item);
        QTest::mouseClick(botoes.at(item), Qt::LeftButton, {}, QPoint(6, botoes.at(item)->height() / 2));
    }

    // Types into a box and leaves it with Enter, as the user does.
    static void digita(QLineEdit *e, const QString &texto)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
    }

    QList<kx::ui::ScriptedDialogService::Shown> mensagens() const
    {
        QList<kx::ui::ScriptedDialogService::Shown> m;
        for (const auto &d : dialogos.shown())
            if (d.kind == kx::ui::ScriptedDialogService::Kind::Message)
                m << d;
        return m;
    }

    kx::test::ScriptedDialogs dialogos;
};

} // namespace

// Shown on 15/01/2024: the year of 360 days back, the accountant of the
// parameters, the suggested limit; the list is not built yet.
TEST_F(DirfForm, ShowFillsTheYearAndTheResponsible)
{
    mostra([](TRF_DIRF *f) {
        EXPECT_EQ(f->cpa->text(), QStringLiteral("2023"));
        EXPECT_TRUE(f->cpa->hasFocus());
        EXPECT_EQ(f->anoBase().inicioAno, QDate(2023, 1, 1));
        EXPECT_EQ(f->anoBase().fimAno, QDate(2023, 12, 31));
        EXPECT_EQ(f->edtEmissao->value(), QStringLiteral("15/01/2024"));
        EXPECT_EQ(f->edtResp_Inf->text(), QStringLiteral("JOSÉ DA SILVA"));
        EXPECT_EQ(f->edtCPFResp->value(), QStringLiteral("123.456.789-09"));
        EXPECT_EQ(f->edtQvias->text(), QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(f->edtLimite->amount(), 30639.90);
        EXPECT_EQ(f->RadioGroup1->itemIndex(), 2);
        EXPECT_EQ(f->RadioGroup2->itemIndex(), 4);
        EXPECT_EQ(f->RadioGroup3->itemIndex(), 0);
        EXPECT_EQ(f->RadioGroup4->itemIndex(), 0);
        EXPECT_FALSE(f->QFolha->isOpen());
        EXPECT_FALSE(f->BitBtn3->isEnabled());
        EXPECT_FALSE(f->GroupBox1->isVisible());
        EXPECT_FALSE(f->edtNRec->isVisible());
        for (QLineEdit *e : f->caixas())
            EXPECT_EQ(e->text(), QStringLiteral("   0,00")) << e->objectName().toStdString();
        // Moving in the list before it is built totals nothing.
        QTest::keyClick(f->DBGrid2, Qt::Key_Down);
        EXPECT_EQ(f->edt03_01->text(), QStringLiteral("   0,00"));
    });
    EXPECT_FALSE(dm->TS_Cat->isOpen());
}

// The options show their boxes; "1-Individual" builds the list and the
// statement follows the row clicked in it.
TEST_F(DirfForm, OptionsAndTheListOfTheWorkingCompany)
{
    mostra([&](TRF_DIRF *f) {
        EXPECT_TRUE(dm->TS_Cat->isOpen());
        escolhe(f->RadioGroup2, 1);
        EXPECT_FALSE(f->edtPes->isVisible());
        EXPECT_FALSE(f->GroupBox2->isVisible());
        escolhe(f->RadioGroup2, 0);
        EXPECT_TRUE(f->Label35->isVisible());
        EXPECT_TRUE(f->edtPes->isVisible());
        EXPECT_TRUE(f->GroupBox2->isVisible());
        ASSERT_TRUE(f->QFolha->isOpen());
        EXPECT_EQ(f->QFolha->recordCount(), 1); // BRUNO left in 2022
        EXPECT_TRUE(f->DBGrid2->hasFocus());

        const QRect linha = f->DBGrid2->visualRect(f->DBGrid2->model()->index(0, 1));
        QTest::mouseClick(f->DBGrid2->viewport(), Qt::LeftButton, {}, linha.center());
        EXPECT_EQ(f->edt03_01->text(), QStringLiteral("          1.234,56"));
        EXPECT_EQ(f->edt03_05->text(), QStringLiteral("             10,00"));

        escolhe(f->RadioGroup3, 1);
        EXPECT_TRUE(f->GroupBox1->isVisible());
        EXPECT_TRUE(f->edtPesEmp->hasFocus());
        escolhe(f->RadioGroup3, 0);
        EXPECT_FALSE(f->GroupBox1->isVisible());
        escolhe(f->RadioGroup4, 1);
        EXPECT_TRUE(f->Label17->isVisible());
        EXPECT_TRUE(f->edtNRec->hasFocus());
        escolhe(f->RadioGroup4, 0);
        EXPECT_FALSE(f->edtNRec->isVisible());
    });
}

// Changing the year alone keeps the list; the next option click rebuilds
// it with the new bounds. A year that is no year is told once and the
// bounds stay.
TEST_F(DirfForm, TheYearTakesEffectAtTheNextRebuild)
{
    mostra(
        [&](TRF_DIRF *f) {
            escolhe(f->RadioGroup2, 0);
            EXPECT_EQ(f->QFolha->recordCount(), 1);
            digita(f->cpa, QStringLiteral("2022"));
            EXPECT_EQ(f->anoBase().fimAno, QDate(2022, 12, 31));
            EXPECT_EQ(f->QFolha->recordCount(), 1);
            escolhe(f->RadioGroup1, 0);
            ASSERT_EQ(f->QFolha->recordCount(), 1);
            EXPECT_EQ(f->QFolha->value(QStringLiteral("EMPREGADO")).toString(), QStringLiteral("BRUNO ALVES"));
            digita(f->cpa, QStringLiteral("22x"));
            EXPECT_EQ(f->anoBase().fimAno, QDate(2022, 12, 31));
        },
        {kx::ui::Button::Ok});
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().first().text, kx::taxes::dirf::msgAnoBaseInvalido(QStringLiteral("22x")));
}

// The company search: one company found becomes the working company without
// a dialog; a name part several share opens the register as the chooser.
TEST_F(DirfForm, CompanySearch)
{
    bool escolheu = false;
    const auto escolha = [&](QDialog *d) {
        escolheu = true;
        EXPECT_EQ(dm->OS_Empresas->recordCount(), 2);
        dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 6);
        d->accept();
    };
    dialogos.mostra<TRF_DIRF>(0, [&](TRF_DIRF *f) {
        escolhe(f->RadioGroup2, 0);
        escolhe(f->RadioGroup3, 1);
        digita(f->edtPesEmp, QStringLiteral("5"));
        EXPECT_FALSE(escolheu);
        EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 5);
        EXPECT_TRUE(f->edtPesEmp->text().isEmpty());
        ASSERT_EQ(f->QFolha->recordCount(), 1);
        EXPECT_EQ(f->QFolha->value(QStringLiteral("EMPREGADO")).toString(), QStringLiteral("CARLA DIAS"));
        digita(f->edtPesEmp, QStringLiteral("padaria"));
        EXPECT_TRUE(escolheu);
        EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 6);
        EXPECT_EQ(f->QFolha->recordCount(), 0);
    }, [&](kx::ui::ScriptedDialogService &s) { s.form(QStringLiteral("TfrmEmpresas"), escolha); });
}

// The official program of base year 2023 is that of 2024, looked for in
// the configured folders only, started and waited for.
TEST_F(DirfForm, OfficialProgram)
{
    QStringList rodados;
    const auto anterior = kx::sys::setProgramRunner([&](const QString &p, const QStringList &, const QString &) {
        rodados << p;
        return kx::sys::RunResult{true, 0, false};
    });
    mostra([](TRF_DIRF *f) { QTest::mouseClick(f->BitBtn4, Qt::LeftButton); }, {kx::ui::Button::Ok});
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().first().text,
              QStringLiteral("Não Existe o Programa DIRF do ano 2023 instalado neste Computador,\r\nInstale e Retorne"));
    EXPECT_EQ(mensagens().first().messageKind, kx::ui::MessageKind::Error);
    EXPECT_TRUE(rodados.isEmpty());

    QTemporaryDir programas;
    for (const char *nome : {"Dirf2024.exe", "pgdDirf.exe", "Dirf2023.exe"}) {
        QFile exe(QDir(programas.path()).filePath(QLatin1String(nome)));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    }
    {
        QFile ini(QDir(program.path()).filePath(QStringLiteral("kordex.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Programas]\nPasta1=" + programas.path().toUtf8() + "\n");
    }
    mostra([](TRF_DIRF *f) { QTest::mouseClick(f->BitBtn4, Qt::LeftButton); });
    EXPECT_EQ(rodados, QStringList{QDir(programas.path()).filePath(QStringLiteral("Dirf2024.exe"))});
    // Without the year's own program, the generic name.
    QFile::remove(QDir(programas.path()).filePath(QStringLiteral("Dirf2024.exe")));
    mostra([](TRF_DIRF *f) { QTest::mouseClick(f->BitBtn4, Qt::LeftButton); });
    EXPECT_EQ(rodados.last(), QDir(programas.path()).filePath(QStringLiteral("pgdDirf.exe")));
    kx::sys::setProgramRunner(anterior);
}

// "Gerar DIRF": the responsible's CPF and the layout's year are checked
// before anything is written; the company's file is proposed under its name
// in the program folder and copied; the view button opens afterwards.
TEST_F(DirfForm, GenerateThroughTheSaveDialog)
{
    socio(1, 1, "PEDRO", "987.654.321-00", "S");
    const QString editor = QDir(program.path()).filePath(QStringLiteral("Editor.txt"));
    QTemporaryDir destino;
    const QString arquivo = QDir(destino.path()).filePath(QStringLiteral("dirf.TXT"));
    dialogos.mostra<TRF_DIRF>(
        0,
        [&](TRF_DIRF *f) {
            f->edtCPFResp->setValue(QString());
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_FALSE(QFile::exists(editor));
            f->edtCPFResp->setValue(QStringLiteral("123.456.789-09"));
            f->cpa->setText(QStringLiteral("2012"));
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_FALSE(QFile::exists(editor));
            EXPECT_FALSE(f->BitBtn3->isEnabled());
            f->cpa->setText(QStringLiteral("2023"));
            escolhe(f->RadioGroup3, 1);
            QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
            EXPECT_TRUE(f->BitBtn3->isEnabled());
            EXPECT_EQ(f->Gauge1->value(), 0);
        },
        [&](kx::ui::ScriptedDialogService &s) {
            s.answer(kx::ui::Button::Ok);
            s.answer(kx::ui::Button::Ok);
            s.file(arquivo);
        });
    const auto m = mensagens();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].text, QStringLiteral("IMPORTANTE !!\r\nFalta cadastrar o CPF do responsável!!\r\nAcerte e retorne"));
    EXPECT_EQ(m[1].text, QStringLiteral("Não é possivel gerar Dirf para o ano 2012"));
    QString proposto;
    for (const auto &d : dialogos.shown())
        if (d.kind == kx::ui::ScriptedDialogService::Kind::SaveFile)
            proposto = d.value;
    EXPECT_EQ(proposto, QDir(program.path()).filePath(QStringLiteral("DIRF_ASS_AUT2023_EMPRESA TESTE L.TXT")));
    QFile copia(arquivo);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    const QByteArray texto = copia.readAll();
    EXPECT_TRUE(texto.startsWith("Dirf|2024|2023|N||B3VH8RQ|\r\nRESPO|12345678909|JOSE DA SILVA|11|34567890|"));
    EXPECT_TRUE(texto.contains("BPFDEC|11111111111|ANA LIMA||N|N|\r\nRTRT|0|0|0|0|0|123456|"));
    EXPECT_TRUE(texto.endsWith("FIMDirf|\r\n"));
}

namespace {

// The print's preview and printer, watched; Editor.txt of the program folder.
class DirfImprime : public DirfForm
{
protected:
    void SetUp() override
    {
        DirfForm::SetUp();
        anterior = kx::print::setTextPreviewHandler([this](const kx::print::TextPrintJob &job) {
            ++previas;
            titulo = job.title();
            vias = job.copies();
            modo = job.mode();
            porta = job.port();
            paginas = job.pageCount();
        });
        kx::print::setDefaultPrinterNameSource([this] { return impressora; });
        QFile::remove(editor());
    }

    void TearDown() override
    {
        kx::print::setTextPreviewHandler(anterior);
        kx::print::setDefaultPrinterNameSource({});
        DirfForm::TearDown();
    }

    static QString editor() { return kx::sys::programFile(QStringLiteral("Editor.txt")); }

    QString editorTxt() const
    {
        QFile f(editor());
        return f.open(QIODevice::ReadOnly) ? kx::win1252::decode(f.readAll()) : QString();
    }

    // The page lines of Editor.txt.
    QStringList linhasEditor() const
    {
        QStringList l = editorTxt().split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }

    // The beneficiary named on each page of Editor.txt, and its company.
    QStringList statements() const
    {
        QStringList r;
        const QStringList l = linhasEditor();
        for (int p = 0; p + 15 <= l.size(); p += 66)
            r << l[p + 14].trimmed().mid(15) + QStringLiteral(" / ") + l[p + 8].trimmed().mid(14);
        return r;
    }

    kx::print::TextPreviewHandler anterior;
    QString impressora = QStringLiteral("HP LaserJet");
    int previas = 0;
    QString titulo, porta;
    int vias = 0;
    int paginas = 0;
    kx::print::PrinterMode modo = kx::print::PrinterMode::Graphic;
};

} // namespace

// "1-Individual": the row clicked and marked in the list, with the boxes as
// the user typed them over, printed on a page of 66 lines and saved to
// Editor.txt byte for byte; two copies put the cut line four lines below
// the signature; an EPSON L printer is driven in text mode on its own queue.
TEST_F(DirfImprime, IndividualStatementByteForByte)
{
    exec(QStringLiteral("update O_EMPRESA set TELEFONES = '(11) 3333-4444', ENDERECO = 'RUA DAS FLORES', NUMERO = '100', "
                        "COMPLEMENTO = 'SALA 2', BAIRRO = 'CENTRO', CIDADE = 'SAO PAULO', ESTADO = 'SP' where COD_EMP = 1"));
    trabalhaEm(1);
    impressora = QStringLiteral("EPSON LX-300+");
    mostra(
        [&](TRF_DIRF *f) {
            escolhe(f->RadioGroup2, 0);
            f->DBGrid2->clearMarks();
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            EXPECT_EQ(previas, 0);
            EXPECT_TRUE(f->DBGrid2->hasFocus());

            const QRect linha = f->DBGrid2->visualRect(f->DBGrid2->model()->index(0, 1));
            QTest::mouseClick(f->DBGrid2->viewport(), Qt::LeftButton, {}, linha.center());
            ASSERT_TRUE(f->DBGrid2->isMarked(0));
            EXPECT_EQ(f->edt03_01->text(), QStringLiteral("          1.234,56"));
            f->edt03_01->setText(QStringLiteral("36.000,00"));
            f->edt03_02->setText(QStringLiteral("3.960,00"));
            f->edt03_05->setText(QStringLiteral("1.234,56"));
            f->edt04_07->setText(QStringLiteral("500,00"));
            f->edt04_07e->setText(QStringLiteral("UNIMED PLANO DE SAUDE COLETIVO EMPRESARIAL NACIONAL,Lucros Distr."));
            f->edt05_01->setText(QStringLiteral("3.000,00"));
            f->edt07_01->setPlainText(QStringLiteral("PLANO DE SAUDE UNIMED\nCNPJ 12.345.678/0001-90"));
            f->edtQvias->setText(QStringLiteral("2"));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            // The boxes stay as typed: nothing was computed.
            EXPECT_EQ(f->edt03_01->text(), QStringLiteral("36.000,00"));
            EXPECT_EQ(f->Gauge1->value(), 0);
        },
        {kx::ui::Button::Ok});
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().first().text,
              QStringLiteral("Nenhum funcionário foi escolhido, escolha clicando no GRID(funcionários) e depois imprima."));
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(titulo, QStringLiteral("DIRF - Contador"));
    EXPECT_EQ(vias, 2);
    EXPECT_EQ(modo, kx::print::PrinterMode::EpsonText);
    EXPECT_EQ(porta, QStringLiteral("EPSON LX-300+"));
    EXPECT_EQ(paginas, 1);

    // The page as printed: accents folded for the printer.
    const QString m(15, QLatin1Char(' '));
    const QString zero = QStringLiteral("           0,00");
    QStringList esperado(66);
    const QList<QPair<int, QString>> linhas{
        {2, m + "MINISTERIO DA FAZENDA                     COMPROVANTE DE RENDIMENTOS PAGOS E DE"},
        {3, m + "SECRETARIA DA RECEITA FEDERAL             RETENCAO DE IMPOSTO DE RENDA NA FONTE"},
        {5, m + "ANO CALENDARIO: 2023"},
        {7, m + "1- FONTE PAGADORA PESSOA JURIDICA OU PESSOA FISICA"},
        {8, m + "   CNPJ: 12.345.678/0001-90     TELEFONE: (11) 3333-4444"},
        {9, m + "   RAZAO SOCIAL: EMPRESA TESTE LTDA"},
        {10, m + "   ENDERECO: RUA DAS FLORES, 100 SALA 2"},
        {11, m + "             CENTRO - SAO PAULO - SP"},
        {13, m + "2- PESSOA FISICA BENEFICIARIA DOS RENDIMENTOS"},
        {14, m + "   CPF: 111.111.111-11"},
        {15, m + "   NOME COMPLETO: ANA LIMA"},
        {16, m + "   NATUREZA DO RENDIMENTO: RENDIMENTO DE PRO-LABORE E/OU DISTRIBUICAO DE LUCROS"},
        {18, m + "3- RENDIMENTOS TRIBUTAVEIS, DEDUCOES E IMPOSTO                 VALORES EM REAIS"},
        {19, m + "   RETIDO NA FONTE"},
        {20, m + "   01- TOTAL DOS RENDIMENTOS (INCLUSIVE FERIAS)                       36.000,00"},
        {21, m + "   02- CONTRIBUICAO PREVIDENCIARIA OFICIAL                             3.960,00"},
        {22, m + "   03- CONTRIBUICAO PREVIDENCIARIA PRIVADA                      " + zero},
        {23, m + "   04- PENSAO JUDICIAL (INFORMAR O BENEFIARIO NO CAMPO 06)      " + zero},
        {24, m + "   05- IMPOSTO RETIDO NA FONTE                                         1.234,56"},
        {26, m + "4- RENDIMENTOS ISENTOS E NAO TRIBUTAVEIS                       VALORES EM REAIS"},
        {27, m + "   01- PARTE DOS PROVENTOS DE APOSENTADORIA, RESERVA, REFORMA"},
        {28, m + "       E PENSAO(65 ANOS OU MAIS)                                " + zero},
        {29, m + "   02- DIARIAS E AJUDAS DE CUSTO                                " + zero},
        {30, m + "   03- PROVENTOS DE PENSAO, APOSENTADORIA OU REFORMA POR"},
        {31, m + "       MOLESTIA GRAVE OU POR INVALIDEZ PERMANETE                " + zero},
        {32, m + "   04- LUCROS E DIVIDENDOS A PARTIR DE 1996,"},
        {33, m + "       (LUCRO REAL, PRESUMIDO OU ARBITRADO)                     " + zero},
        {34, m + "   05- VALORES PAGOS AO TITULAR OU SOCIOS,"},
        {35, m + "       (MICROEMPRESA E EMPRESA PEQUENO PORTE)                   " + zero},
        {36, m + "   06- INDENIZACAO P/ RESCISAO E POR ACIDENTE TRABALHO          " + zero},
        {37, m + "   07- OUTROS(UNIMED PLANO DE SAUDE COLETIVO EMPRESARIAL NACION)         500,00"},
        {39, m + "5- RENDIMENTOS SUJEITOS A TRIBUTACAO EXCLUSIVA(RENDIMENTO      VALORES EM REAIS"},
        {40, m + "   LIQUIDO)"},
        {41, m + "   01- DECIMO TERCEIRO SALARIO                                         3.000,00"},
        {42, m + "   02. IMPOSTO S/ A RENDA RETIDO NA FONTE SOBRE 13o SAL         " + zero},
        {43, m + "   03- OUTROS                                                   " + zero},
        {45, m + "6- RENDIMENTOS SUJEITOS A TRIBUTACAO EXCLUSIVA(RECEBIDOS ACUM) VALORES EM REAIS"},
        {46, m + "   01- TOTAL DOS RENDIMENTOS (INCLUSIVE FERIAS)                 " + zero},
        {47, m + "   02. EXCLUSAO DESPESAS COM ACAO JUDICIAL                      " + zero},
        {48, m + "   03. DEDUCAO CONTRIBUICAO PREVIDENCIA OFICIAL                 " + zero},
        {49, m + "   04. DEDUCAO PENSAO ALIMENTICIA(INF. NO CAMPO 07)             " + zero},
        {50, m + "   05. IMPOSTO RETIDO NA FONTE                                  " + zero},
        {51, m + "   06. RENDIMENTOS ISENTOS PENSAO/APOSENTADORIA/AFAST.          " + zero},
        {53, m + "7- INFORMACOES COMPLEMENTARES"},
        // The memo's lines on the statement's one line.
        {55, m + "   PLANO DE SAUDE UNIMED CNPJ 12.345.678/0001-90"},
        {56, m + "9- RESPONSAVEL PELAS INFORMACOES"},
        {57, m + "   NOME: JOSE DA SILVA                 15/01/2024  ____________________________"},
        {58, m + "                                                            ASSINATURA"},
    };
    for (const auto &[n, texto] : linhas)
        esperado[n - 1] = texto;
    // The cut line: 69 dashes between blanks, from ">" to "<", without margin.
    QString corte = QString(8, QLatin1Char(' ')) + QLatin1Char('>');
    for (int i = 0; i < 68; ++i)
        corte += QStringLiteral("- ");
    esperado[61] = corte + QStringLiteral("-<");
    EXPECT_EQ(esperado[61].size(), 147);
    QFile f(editor());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kx::win1252::encode(esperado.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// "&Todas Empresas": each head office's group in turn, the branch's
// employee with his head office's group but under the branch that paid him,
// each statement under its own company, one per page; the working company
// stays. Rows the filter rejects at the end of the list still leave the
// statements printed before them in Editor.txt.
TEST_F(DirfImprime, EveryCompanyUnderItsOwnHeader)
{
    empresa(7, "12.345.678/0002-71", "FILIAL TESTE LTDA");
    empregado({7, "00009", "DIEGO ROCHA", "444.444.444-44", QDate(2021, 2, 1)});
    linha(7, "00009", "001", 2000, 5);
    trabalhaEm(5);
    QStringList primeira, segunda;
    mostra([&](TRF_DIRF *f) {
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        primeira = statements();
        EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 5);
        EXPECT_EQ(f->Gauge1->value(), 0);
        // The boxes show the last beneficiary computed.
        EXPECT_EQ(f->edt03_01->text().trimmed(), QStringLiteral("0,00"));

        QFile::remove(editor());
        escolhe(f->RadioGroup2, 1);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        segunda = statements();
        EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 5);
    });
    EXPECT_EQ(primeira, (QStringList{QStringLiteral("ANA LIMA / EMPRESA TESTE LTDA"),
                                     QStringLiteral("DIEGO ROCHA / FILIAL TESTE LTDA"),
                                     QStringLiteral("CARLA DIAS / PADARIA CINCO LTDA")}));
    EXPECT_EQ(segunda, QStringList{QStringLiteral("ANA LIMA / EMPRESA TESTE LTDA")});
    EXPECT_EQ(linhasEditor().size(), 66);
    EXPECT_EQ(previas, 2);
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(modo, kx::print::PrinterMode::Graphic);
}

// A box that holds no number is named and nothing is shown or saved; so
// are copies that are no whole number. A click on the company box prints.
TEST_F(DirfImprime, WhatStopsAPrintAndTheCompanyBoxClick)
{
    mostra(
        [&](TRF_DIRF *f) {
            escolhe(f->RadioGroup2, 0);
            const QRect linha = f->DBGrid2->visualRect(f->DBGrid2->model()->index(0, 1));
            QTest::mouseClick(f->DBGrid2->viewport(), Qt::LeftButton, {}, linha.center());
            f->edt04_07->setText(QStringLiteral("abc"));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            f->edt04_07->setText(QStringLiteral("0,00"));
            f->edtQvias->setText(QStringLiteral("x"));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            EXPECT_EQ(previas, 0);
            EXPECT_FALSE(QFile::exists(editor()));

            f->edtQvias->setText(QStringLiteral("1"));
            escolhe(f->RadioGroup3, 1);
            QTest::mouseClick(f->GroupBox1, Qt::LeftButton, {}, QPoint(2, f->GroupBox1->height() - 2));
            EXPECT_EQ(previas, 1);
        },
        {kx::ui::Button::Ok, kx::ui::Button::Ok});
    const auto m = mensagens();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].text,
              QStringLiteral("O quadro 04.07 não contém um valor válido.\r\nCorrija o valor e imprima novamente."));
    EXPECT_EQ(m[1].text, QStringLiteral("'x' não é um valor inteiro válido."));
    EXPECT_EQ(statements(), QStringList{QStringLiteral("ANA LIMA / EMPRESA TESTE LTDA")});
}
