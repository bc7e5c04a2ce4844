#include "payroll/PU_PESSOAL.h"
#include "payroll/documents/PQ_Adver.h"
#include "payroll/documents/PQ_CTPS.h"
#include "payroll/documents/PQ_IMVale.h"
#include "payroll/documents/PQ_Preposto.h"
#include "payroll/documents/PQ_RecES.h"
#include "payroll/documents/PQ_SolExame.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/documents/document_form_fixture.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using kx::payroll::TPR_Adver;
using kx::payroll::TPR_CTPS;
using kx::payroll::TPR_IMVale;
using kx::payroll::TPR_Preposto;
using kx::payroll::TPR_SolExame;
using kx::payroll::TPR_RecES;
using Kind = kx::ui::ScriptedDialogService::Kind;


TEST_F(DocumentFormTest, MarkedEmployeesInListOrderEachOnItsPageAndTheCurrentOneStaysMarked)
{
    comPessoal();
    const struct {
        const char *caso;
        QList<int> marcadas; // rows marked before the run, in the order marked
        int atual;           // the current row
        QStringList nomes;   // the letters, page by page
        QList<int> depois;   // the rows marked after the run
    } casos[] = {
        {"nobody marked", {}, 1, {QStringLiteral("BIA")}, {1}},
        {"rows 3 and 1 marked", {2, 0}, 2, {QStringLiteral("ANA"), QStringLiteral("CAIO")}, {0, 2}},
        {"the current one joins the marks", {2}, 0, {QStringLiteral("ANA"), QStringLiteral("CAIO")}, {0, 2}},
    };
    for (const auto &c : casos) {
        for (int r = 0; r < 3; ++r)
            pessoal->DBGrid1->setMarked(r, false);
        for (int r : c.marcadas)
            pessoal->DBGrid1->setMarked(r, true);
        dm->PS_Folha->setRecNo(c.atual + 1);
        QStringList nomes;
        dialogs.mostra<TPR_Adver>(
            0,
            [&nomes](TPR_Adver *f) {
                EXPECT_EQ(f->edtConData->value(), QStringLiteral("05/03/2024"));
                QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
                const kx::print::TextPrintJob *job = f->ultimoJob();
                ASSERT_NE(job, nullptr);
                for (int p = 1; p <= job->pageCount(); ++p)
                    nomes << job->lineText(p, 61).mid(5, 10).trimmed();
            },
            [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
        EXPECT_EQ(nomes, c.nomes) << c.caso;
        EXPECT_EQ(pessoal->DBGrid1->markedRows(), c.depois) << c.caso;
        // the letter's date line, accents folded
        EXPECT_TRUE(QString::fromLatin1(editor()).contains(QStringLiteral("|") + QString(31, QLatin1Char(' '))
                                                            + QStringLiteral("Campinas - SP, 05 de Marco de 2024")))
            << c.caso << QString::fromLatin1(editor()).split(QStringLiteral("\r\n")).value(45).toStdString();
    }
    EXPECT_EQ(contados(Kind::Preview), 3);
}

TEST_F(DocumentFormTest, InputsThatDoNotHoldStopTheRunBeforeAnyJob)
{
    QFile::remove(editorPath());
    // an emptied date
    dialogs.mostra<TPR_Adver>(0, [](TPR_Adver *f) {
        f->edtConData->setValue(QString());
        QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
        EXPECT_EQ(f->ultimoJob(), nullptr);
    }, {kx::ui::Button::Ok});
    // copies that are no whole number, on both forms with copies
    dialogs.mostra<TPR_RecES>(0, [](TPR_RecES *f) {
        f->edtQtdVias->setText(QStringLiteral("x"));
        QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
        EXPECT_EQ(f->ultimoJob(), nullptr);
    }, {kx::ui::Button::Ok});
    dialogs.mostra<TPR_CTPS>(0, [](TPR_CTPS *f) {
        f->edtQtdVias->setText(QStringLiteral("1,5"));
        QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
        EXPECT_EQ(f->ultimoJob(), nullptr);
    }, {kx::ui::Button::Ok});
    const QStringList m = mensagens();
    ASSERT_EQ(m.size(), 3) << m.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(m.at(0).contains(QStringLiteral("não é uma data válida"))) << m.at(0).toStdString();
    EXPECT_EQ(m.at(1), QStringLiteral("'x' não é um valor inteiro válido."));
    EXPECT_EQ(m.at(2), QStringLiteral("'1,5' não é um valor inteiro válido."));
    EXPECT_EQ(contados(Kind::Preview), 0);
    EXPECT_FALSE(QFile::exists(editorPath()));
}

TEST_F(DocumentFormTest, NoCopiesGiveAnEmptyTextAndAnEmptyPreview)
{
    int paginas = -1;
    dialogs.mostra<TPR_RecES>(0, [&paginas](TPR_RecES *f) {
        f->edtQtdVias->setText(QStringLiteral("0"));
        QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
        ASSERT_NE(f->ultimoJob(), nullptr);
        paginas = f->ultimoJob()->pageCount();
        EXPECT_TRUE(f->ultimoJob()->lineText(1, 2).isEmpty());
    }, [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(editor(), QByteArray("\r\n"));
    EXPECT_EQ(contados(Kind::Preview), 1);
}

TEST_F(DocumentFormTest, PrinterModeFollowsTheDefaultPrinter)
{
    const struct {
        const char *impressora;
        kx::print::PrinterMode modo;
    } casos[] = {
        {"EPSON FX-890", kx::print::PrinterMode::EpsonText},
        {"Epson LX-300+", kx::print::PrinterMode::EpsonText},
        {"epson lq-590", kx::print::PrinterMode::EpsonText}, // any name from "EPSON L"
        {"EPSON TM-T20", kx::print::PrinterMode::Graphic},
        {"EPSON Stylus C92", kx::print::PrinterMode::Graphic},
        {"EPSON", kx::print::PrinterMode::Graphic},
        {"HP LaserJet 1020", kx::print::PrinterMode::Graphic},
    };
    for (const auto &c : casos) {
        kx::print::setDefaultPrinterNameSource([&c] { return QString::fromLatin1(c.impressora); });
        kx::print::PrinterMode modo{};
        dialogs.mostra<TPR_CTPS>(0, [&modo](TPR_CTPS *f) {
            QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
            ASSERT_NE(f->ultimoJob(), nullptr);
            modo = f->ultimoJob()->mode();
        }, [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
        EXPECT_EQ(modo, c.modo) << c.impressora;
    }
}

TEST_F(DocumentFormTest, EmailCopiesTheTextToTheChosenFileOrStopsWithTheBoxTicked)
{
    QStringList anexos;
    int emails = 0;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"), [&](QWidget *, int, const QVariantMap &v) {
        ++emails;
        anexos = v.value(QStringLiteral("anexos")).toStringList();
    });
    const QString escolhido = QDir(program.path()).filePath(QStringLiteral("ADVERTENCIA.TXT"));
    const QString semPasta = QDir(program.path()).filePath(QStringLiteral("nao/existe/ADVERTENCIA.TXT"));
    const struct {
        const char *caso;
        QString arquivo; // the save dialog's answer; empty: cancelled
        bool erro;       // the copy fails and says so
        bool enviado;
    } casos[] = {
        {"cancelled", QString(), false, false},
        {"unwritable target", semPasta, true, false},
        {"chosen", escolhido, false, true},
    };
    for (const auto &c : casos) {
        emails = 0;
        bool marcada = false;
        const qsizetype desde = dialogs.shown().size();
        dialogs.mostra<TPR_Adver>(0, [&marcada](TPR_Adver *f) {
            f->cbEnvia->setChecked(true);
            QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
            marcada = f->cbEnvia->isChecked();
        }, [&c](kx::ui::ScriptedDialogService &s) {
            s.preview(false).file(c.arquivo);
            if (c.erro)
                s.answer(kx::ui::Button::Ok);
        });
        EXPECT_EQ(emails, c.enviado ? 1 : 0) << c.caso;
        EXPECT_EQ(marcada, !c.enviado) << c.caso;
        const QList<kx::ui::ScriptedDialogService::Shown> vistos = dialogs.shown().mid(desde);
        QStringList erros;
        QString proposto;
        for (const auto &v : vistos) {
            if (v.kind == Kind::Message)
                erros << v.text;
            if (v.kind == Kind::SaveFile)
                proposto = v.value;
        }
        EXPECT_EQ(proposto, QDir(QDir::homePath()).filePath(QStringLiteral("ADVERTENCIA.TXT"))) << c.caso;
        EXPECT_EQ(erros.size(), c.erro ? 1 : 0) << c.caso;
        if (c.erro && !erros.isEmpty())
            EXPECT_TRUE(erros.first().contains(semPasta)) << erros.first().toStdString();
    }
    EXPECT_EQ(anexos, QStringList{escolhido});
    QFile copia(escolhido);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), editor());
    EXPECT_FALSE(QFile::exists(semPasta));
}

TEST_F(DocumentFormTest, ExamAmountThatIsNoNumberOrAMillionIsRefusedBeforeAnyJob)
{
    QFile::remove(editorPath());
    for (const char *valor : {"abc", "1.000.000,00"}) {
        dialogs.mostra<TPR_SolExame>(0, [valor](TPR_SolExame *f) {
            EXPECT_EQ(f->edtValor->text(), QStringLiteral("      0,00"));
            f->edtValor->setText(QString::fromLatin1(valor));
            QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
            EXPECT_EQ(f->ultimoJob(), nullptr);
        }, {kx::ui::Button::Ok});
    }
    const QStringList m = mensagens();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m.at(0), QStringLiteral("'abc' não é um valor válido."));
    EXPECT_EQ(m.at(1), QStringLiteral("O valor entregue ao empregado deve estar entre 0,00 e 999.999,99."));
    EXPECT_FALSE(QFile::exists(editorPath()));
    // 150,00 goes through, whole and with its words
    dialogs.mostra<TPR_SolExame>(0, [](TPR_SolExame *f) {
        f->edtQtdVias->setText(QStringLiteral("1"));
        f->edtValor->setText(QStringLiteral("150,00"));
        QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
    }, [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
    EXPECT_TRUE(QString::fromLatin1(editor()).contains(QStringLiteral("R$150,00(Cento e Cinquenta Reais.)")));
}

TEST_F(DocumentFormTest, VoucherStatementNamesTheEmployeesServiceTaker)
{
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ) "
                        "values (7, 'OBRA1', 'OBRA DO CENTRO', '22.333.444/0001-55')"));
    exec(QStringLiteral("update P_FOLHA set COD_TOMADOR = 'OBRA1' where COD_EMP = 7 and MAT = '00002'"));
    kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = 7 order by MAT"), {}});
    dm->PS_Folha->setRecNo(2);
    dialogs.mostra<TPR_IMVale>(0, [](TPR_IMVale *f) {
        EXPECT_EQ(f->edtDataini->value(), QStringLiteral("15/06/2024")); // the employee's admission
        f->edtQtdVias->setText(QStringLiteral("1"));
        QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
    }, [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
    const QString t = QString::fromLatin1(editor());
    EXPECT_TRUE(t.contains(QStringLiteral("Tomador(Setor).: OBRA1     CNPJ/CEI do Tomador: 22.333.444/0001-55"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Data de Inicio do Beneficio: 15/06/2024")));
}

TEST_F(DocumentFormTest, ProxyLetterNamesOnlyTheCurrentEmployeeWithTheTypedDate)
{
    comPessoal();
    dm->PS_Folha->setRecNo(2);
    pessoal->DBGrid1->setMarked(0, true);
    pessoal->DBGrid1->setMarked(2, true);
    QStringList textos;
    dialogs.mostra<TPR_Preposto>(0, [&textos](TPR_Preposto *f) {
        EXPECT_EQ(f->edtDataini->value(), QStringLiteral("05/03/2024"));
        f->edtNome->setText(QStringLiteral("JOAO"));
        f->edtDataini->setValue(QStringLiteral("10/04/2024"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        textos = f->documento().pageTexts(1);
    }, [](kx::ui::ScriptedDialogService &s) { s.preview(false); });
    EXPECT_TRUE(textos.contains(QStringLiteral("BIA, CTPS Nº /-."))) << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Campinas - SP, 10/04/2024")));
    EXPECT_TRUE(textos.contains(QStringLiteral("JOAO, CI: , CPF: .   .   -")));
    EXPECT_FALSE(textos.join(QLatin1Char('|')).contains(QStringLiteral("ANA")));
    EXPECT_EQ(pessoal->DBGrid1->markedRows(), (QList<int>{0, 2})); // nothing marked by the letter
    EXPECT_EQ(contados(Kind::Preview), 1);
}
