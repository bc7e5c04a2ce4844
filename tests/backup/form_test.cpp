#include <gtest/gtest.h>

#include "backup/OU_Backup.h"
#include "tests/app/remoto_fixture.h"
#include "tests/backup/banco_na_pasta.h"
#include "tests/backup/individual_fixture.h"
#include "common/Win1252.h"
#include "tests/support/ScriptedDialogs.h"

#include "platform/ui/DataChoice.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace kx::backup;
using namespace geral_test;
using kx::ui::Button;

namespace form_test {

// Opens the form as the main window does, with the send button's state,
// and runs acao on it.
void abre(kx::test::ScriptedDialogs &d, bool enviarHabilitado, const std::function<void(TOF_Backup *)> &acao)
{
    d.form(QStringLiteral("kx::backup::TOF_Backup"), [&](QDialog *dlg) {
        auto *f = qobject_cast<TOF_Backup *>(dlg);
        ASSERT_NE(f, nullptr);
        acao(f);
        f->reject();
    });
    kx::ui::abreFormulario<TOF_Backup>(nullptr, 0, {{QStringLiteral("EnviarHabilitado"), enviarHabilitado}});
}

class FormBackup : public BancoNaPasta
{
protected:
    void SetUp() override
    {
        BancoNaPasta::SetUp();
        conecta(banco);
        DM = dm.get();
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, DATA_BACKUP) values (1, 'ESCRITÓRIO', '2024-01-02')"));
        dm->OS_Variavel->open();
    }
    void TearDown() override
    {
        DM = nullptr;
        BancoNaPasta::TearDown();
    }
    QDate dataBackup() { return scalar(QStringLiteral("select DATA_BACKUP from O_VARIAVEL")).toDate(); }
};

} // namespace form_test

using form_test::FormBackup;

TEST_F(FormBackup, PaginasFontesEBotaoQueSegueODeEnvio)
{
    for (bool enviar : {true, false}) {
        kx::test::ScriptedDialogs d;
        form_test::abre(d, enviar, [&](TOF_Backup *f) {
            QStringList paginas;
            for (int i = 0; i < f->PageControl1->count(); ++i)
                paginas << f->PageControl1->tabText(i);
            EXPECT_EQ(paginas, (QStringList{QStringLiteral("Backup GERAL"), QStringLiteral("Restaura GERAL"),
                                            QStringLiteral("Backup INDIVIDUAL"), QStringLiteral("Restaura INDIVIDUAL"),
                                            QStringLiteral("Esvaziar dados antigos em tabelas")}));
            EXPECT_EQ(f->PageControl1->currentIndex(), 0);
            QStringList fontes;
            for (int i = 0; i < f->FileListBox2->count(); ++i)
                fontes << f->FileListBox2->item(i)->text();
            EXPECT_EQ(fontes, (QStringList{QDir(program.path()).filePath(QStringLiteral("kordex.gdb")),
                                           QDir(program.path()).filePath(QStringLiteral("kordexc.sql")),
                                           QDir(program.path()).filePath(QStringLiteral("TabTxtC.txt"))}));
            EXPECT_EQ(f->Button2->isEnabled(), enviar);
            // Either answer shows the drive list, which stays.
            EXPECT_FALSE(f->DriveComboBox2->isVisible());
            f->RadioGroup2->setItemIndex(1);
            f->RadioGroup2Click();
            EXPECT_TRUE(f->Label15->isVisible());
            EXPECT_TRUE(f->DriveComboBox2->isVisible());
        });
    }
}

TEST_F(FormBackup, BarraDeProgressoAparecePorArquivoESomeNoFim)
{
    kx::test::ScriptedDialogs d;
    form_test::abre(d, true, [&](TOF_Backup *f) {
        struct Passo
        {
            QString arquivo;
            int percent;
            bool visivel;
            QString rotulo;
        };
        for (const Passo &p : {Passo{QString(), 0, true, QString()}, Passo{QStringLiteral("kordex.gdb"), 42, true, QStringLiteral("kordex.gdb")},
                               Passo{QString(), 100, false, QString()}}) {
            f->Backupfile1Progress(p.arquivo, p.percent);
            EXPECT_EQ(f->ProgressBar1->isVisible(), p.visivel) << p.percent;
            if (p.visivel)
                EXPECT_EQ(f->ProgressBar1->value(), p.percent);
            EXPECT_EQ(f->Label1->text(), p.rotulo);
        }
    });
}

TEST_F(FormBackup, BackupFeitoMostraATaxaEGravaAData_CanceladoNaoMexeEmNada)
{
    const QString atual = QDir(program.path()).filePath(QStringLiteral("Kordex.bck"));
    grava(atual, "o anterior");
    kx::test::ScriptedDialogs d;
    form_test::abre(d, true, [&](TOF_Backup *f) {
        // Cancelled at the save dialog.
        d.file(QString());
        f->Button2->click();
        EXPECT_EQ(conteudo(atual), "o anterior");
        EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("Kordex1.bck"))));
        EXPECT_EQ(dataBackup(), QDate(2024, 1, 2));

        d.file(atual).answer(Button::Ok);
        f->Button2->click();
        const auto &mostrado = d.shown().last();
        const QRegularExpression esperado(QStringLiteral("^Backup completado com Taxa de compressão = \\d+ %\r\n\r\n"
                                                         "Feito na pasta: ")
                                          + QRegularExpression::escape(program.path() + QLatin1Char('/')) + QLatin1Char('$'));
        EXPECT_TRUE(esperado.match(mostrado.text).hasMatch()) << mostrado.text.toStdString();
        EXPECT_EQ(conteudo(QDir(program.path()).filePath(QStringLiteral("Kordex1.bck"))), "o anterior");
        TBackupFile leitor;
        EXPECT_EQ(leitor.GetArchiveInfo(atual), QStringLiteral("Kordex"));
        EXPECT_EQ(dataBackup(), QDate(2024, 3, 5));
        EXPECT_FALSE(f->ProgressBar1->isVisible());
    });
}

TEST_F(FormBackup, CopiaParaUnidadeQueFalhaEAvisadaENaoAnunciada)
{
    kx::test::ScriptedDialogs d;
    form_test::abre(d, true, [&](TOF_Backup *f) {
        f->RadioGroup2->setItemIndex(0);
        f->RadioGroup2Click();
        f->DriveComboBox2->addItem(QStringLiteral("/nao/montada"));
        f->DriveComboBox2->setCurrentIndex(f->DriveComboBox2->count() - 1);
        d.file(QDir(program.path()).filePath(QStringLiteral("Kordex.bck"))).answer(Button::Ok).answer(Button::Ok);
        f->Button2->click();
        ASSERT_GE(d.shown().size(), 3);
        const auto &completo = d.shown().at(d.shown().size() - 2);
        EXPECT_FALSE(completo.text.contains(QStringLiteral("copiado também"))) << completo.text.toStdString();
        EXPECT_EQ(d.shown().last().text, QStringLiteral("O Backup não foi copiado para a unidade : /nao/montada"));
    });
}

TEST_F(FormBackup, RestauraESeuConteudo)
{
    // A volume file, an archive of this system and no file chosen.
    grava(QDir(program.path()).filePath(QStringLiteral("Kordex.002")), QByteArray("EC2\0", 4) + QByteArray(64, 'x'));
    TBackupFile escritor;
    escritor.BackupTitle = QStringLiteral("Kordex");
    ASSERT_TRUE(escritor.Backup({QDir(program.path()).filePath(QStringLiteral("kordexc.sql"))},
                                QDir(program.path()).filePath(QStringLiteral("Kordex.bck"))));
    kx::test::ScriptedDialogs d;
    form_test::abre(d, true, [&](TOF_Backup *f) {
        f->PageControl1->setCurrentWidget(f->TabSheet2);
        EXPECT_EQ(f->pastaRestauracao(), program.path() + QLatin1Char('/'));

        d.answer(Button::Yes).answer(Button::Ok);
        const int antes = d.shown().size();
        f->Button3->click();
        ASSERT_EQ(d.shown().size(), antes + 2);
        EXPECT_EQ(d.shown().last().text, QStringLiteral("Restauração falhou ou usuário cancelou"));

        const auto linha = [&](const QString &nome) {
            const auto achados = f->FileListBox1->findItems(nome, Qt::MatchExactly);
            return achados.isEmpty() ? -1 : f->FileListBox1->row(achados.first());
        };
        d.answer(Button::Ok);
        f->FileListBox1->setCurrentRow(linha(QStringLiteral("Kordex.002")));
        EXPECT_EQ(d.shown().last().text, QStringLiteral("Tipo de arquivo inválido"));
        EXPECT_TRUE(f->Edit1->text().isEmpty());

        f->FileListBox1->setCurrentRow(linha(QStringLiteral("Kordex.bck")));
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("1 files, 0 KB total"));
        EXPECT_EQ(f->MeFiles->toPlainText(), QStringLiteral("Nenhuma informação estendida neste arquivo"));
    });
}

TEST_F(FormBackup, PaginaDeEsvaziarPropoeOPeriodoEEsvazia)
{
    openContext();
    exec(QStringLiteral("insert into C_LANCAMENTOS (COD_EMP, ID, DATAL, N_CONTA, N_LANCE, ID_PLANO) "
                        "values (7, 1, '2012-01-02', '1.1', 1, 0)"));
    kx::clock::FixedClock hoje{QDateTime(QDate(2024, 6, 20), QTime(9, 0))};
    kx::test::ScriptedDialogs d;
    form_test::abre(d, true, [&](TOF_Backup *f) {
        f->PageControl1->setCurrentWidget(f->TabSheet4);
        EXPECT_EQ(f->edtDataef->editText(), QStringLiteral("31/05/2014"));
        EXPECT_EQ(f->edtDataei->editText(), QStringLiteral("01/01/1969"));
        f->RadioGroup5->setItemIndex(5);
        d.answer(Button::Yes).answer(Button::Ok);
        f->Button18->click();
        EXPECT_EQ(d.shown().last().text, QStringLiteral("tabela C_LANCAMENTOS esvaziada com sucesso !!!"));
        EXPECT_EQ(f->Gauge3->value(), 0);
    });
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt(), 0);
}

TEST_F(FormBackup, ZipExtraidoPeloProgramaDasPastasDaInstalacaoSemEsperar)
{
    kx::test::ScriptedDialogs d;
    form_test::abre(d, true, [&](TOF_Backup *f) {
        // No extractor in the listed folders.
        d.answer(Button::Ok);
        f->Button5->click();
        EXPECT_EQ(d.shown().last().text, QStringLiteral("Não é possível criar o arquivo compactado."));

        // One in "programas": it is started with the program folder's kordex.zip and the folder shown.
        const QDir programas(QDir(program.path()).filePath(QStringLiteral("programas")));
        ASSERT_TRUE(QDir().mkpath(programas.path()));
        const QString saida = QDir(program.path()).filePath(QStringLiteral("argumentos.txt"));
        grava(programas.filePath(QStringLiteral("unzip")), ("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + saida + "'\n").toUtf8());
        QFile::setPermissions(programas.filePath(QStringLiteral("unzip")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        grava(QDir(program.path()).filePath(QStringLiteral("kordex.ini")), "[Programas]\nPasta1=programas\n");
        f->PageControl1->setCurrentWidget(f->TabSheet2);
        const int antes = d.shown().size();
        f->Button5->click();
        EXPECT_EQ(d.shown().size(), antes);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(saida).size() > 0, 5000);
        EXPECT_EQ(conteudo(saida).trimmed(), ("-n\n" + QDir(program.path()).filePath(QStringLiteral("kordex.zip")) + "\n-d\n"
                                              + program.path() + "/")
                                                 .toUtf8());
    });
}

TEST_F(FormBackup, BackupIndividualDaEmpresaProcuradaERestauracaoEmCodigoNovo)
{
    openContext(5);
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CPF) values (5, 1, 'ANA', '111.222.333-44')"));
    kx::clock::FixedClock hoje{QDateTime(QDate(2024, 6, 20), QTime(9, 0))};
    const QString copia = QDir(program.path()).filePath(QStringLiteral("BK005_Fiscal.TXT"));
    kx::test::ScriptedDialogs d;
    form_test::abre(d, true, [&](TOF_Backup *f) {
        f->PageControl1->setCurrentWidget(f->TabSheet3);
        EXPECT_EQ(f->edtDatabi->editText(), QStringLiteral("01/01/2014"));
        EXPECT_EQ(f->edtDatabf->editText(), QStringLiteral("30/06/2024"));
        EXPECT_FALSE(f->Button7->isVisible());
        f->edtPesEmp->setText(QStringLiteral("5"));
        f->edtPesEmpExit();
        EXPECT_EQ(f->DBText2->text(), QStringLiteral("5"));
        f->RadioGroup3->setItemIndex(2);
        f->RadioGroup3Click();
        f->RadioGroup3Exit();
        EXPECT_TRUE(f->Button7->isVisible());
        EXPECT_TRUE(f->Label34->isVisible());
        EXPECT_EQ(f->Edit3->text(), QStringLiteral("BK005_Fiscal.TXT"));

        d.answer(Button::Ok).file(copia);
        f->Button7->click();
        EXPECT_EQ(d.shown().at(d.shown().size() - 2).text, QStringLiteral("Back-up INDIVIDUAL do FISCAL Realizada com Sucesso"));
        ASSERT_TRUE(QFile::exists(copia));

        f->PageControl1->setCurrentWidget(f->TabSheet5);
        EXPECT_EQ(f->RadioGroup1->itemIndex(), 2);
        const auto achados = f->FileListBox5->findItems(QStringLiteral("BK005_Fiscal.TXT"), Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1);
        f->FileListBox5->setCurrentItem(achados.first());
        f->RadioGroup4->setItemIndex(7);
        d.answer(Button::No).input(QStringLiteral("12")).answer(Button::Yes);
        f->Button8->click();
        EXPECT_EQ(d.shown().last().text, QStringLiteral("Será restaurado para empresa Nova Codigo: 12  Confirma a Restauração ?"));
        EXPECT_EQ(f->DBText1->text(), QStringLiteral("12"));
    });
    EXPECT_EQ(scalar(QStringLiteral("select NOME_SOCIO from O_SOCIOS where COD_EMP = 12")).toString(), QStringLiteral("ANA"));
}

TEST_F(FormBackup, RestauracaoSemArquivoEscolhido)
{
    kx::test::ScriptedDialogs d;
    form_test::abre(d, true, [&](TOF_Backup *f) {
        f->PageControl1->setCurrentWidget(f->TabSheet5);
        d.answer(Button::Ok);
        f->Button8->click();
        EXPECT_EQ(d.shown().last().text, QStringLiteral("o arquivo não foi escolhido, click no arquivo e retorne"));
    });
}

TEST_F(FormBackup, BackupIndividualDoPessoalMoveABarraPorEmpregado)
{
    openContext(5);
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO) values (5, '00013', 'ANA', '2021-01-01')"));
    kx::clock::FixedClock hoje{QDateTime(QDate(2024, 6, 20), QTime(9, 0))};
    const QString copia = QDir(program.path()).filePath(QStringLiteral("BK005_Pessoal.TXT"));
    kx::test::ScriptedDialogs d;
    form_test::abre(d, true, [&](TOF_Backup *f) {
        f->PageControl1->setCurrentWidget(f->TabSheet3);
        f->edtPesEmp->setText(QStringLiteral("5"));
        f->edtPesEmpExit();
        f->RadioGroup3->setItemIndex(1);
        f->RadioGroup3Click();
        f->RadioGroup3Exit();
        QList<int> barra;
        QObject::connect(f->Gauge1, &QProgressBar::valueChanged, [&](int v) { barra << v; });
        d.answer(Button::Ok).file(copia);
        f->Button7->click();
        EXPECT_EQ(barra, (QList<int>{50, 100, 0}));
        EXPECT_EQ(d.shown().at(d.shown().size() - 2).text, QStringLiteral("Back-up INDIVIDUAL do PESSOAL Realizada com Sucesso"));
    });
    QFile f(copia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\r\nP_Folha\r\n00012 "));
}

TEST_F(FormBackup, CargasDoSistemaDosOcultasCarregamOArquivoEscolhido)
{
    openContext(5);
    // One employee: registration, name, admission, salary, hours, category.
    QString linha(2680, QLatin1Char(' '));
    for (const auto &[p, t] : QList<std::pair<int, QString>>{{4, QStringLiteral("00044")}, {17, QStringLiteral("CARLA")},
                                                             {73, QStringLiteral("01032021")}, {130, QStringLiteral("120000")},
                                                             {145, QStringLiteral("22000")}, {2677, QStringLiteral("1")}})
        linha.replace(p - 1, t.size(), t);
    QFile arquivo(QDir(program.path()).filePath(QStringLiteral("BKDOS01.TXT")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(linha.toLatin1() + "\r\n");
    arquivo.close();
    kx::test::ScriptedDialogs d;
    form_test::abre(d, true, [&](TOF_Backup *f) {
        f->PageControl1->setCurrentWidget(f->TabSheet5);
        const QList<std::pair<QPushButton *, QString>> botoes{
            {f->Button6, QStringLiteral("Pessoal 01")},           {f->Button11, QStringLiteral("Dependentes 02")},
            {f->Button9, QStringLiteral("Férias 03")},            {f->Button10, QStringLiteral("Ficha Fin. 04")},
            {f->Button12, QStringLiteral("Incluir Tabela Cargo")}, {f->Button13, QStringLiteral("Incluir Cargo Pessoal")},
            {f->Button14, QStringLiteral("Pessoal TXT")},         {f->Button15, QStringLiteral("Importa Contábil")}};
        for (const auto &[b, texto] : botoes) {
            EXPECT_FALSE(b->isVisible());
            EXPECT_EQ(b->text(), texto);
        }
        // The popup item shows the journal load.
        f->ImportaContbil1->trigger();
        EXPECT_TRUE(f->Button15->isVisible());
        const auto achados = f->FileListBox5->findItems(QStringLiteral("BKDOS01.TXT"), Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1);
        f->FileListBox5->setCurrentItem(achados.first());
        d.answer(Button::Ok);
        f->Button6->click();
        EXPECT_EQ(d.shown().last().text, QStringLiteral("Importação realizada com sucesso !"));
        EXPECT_EQ(f->Gauge2->value(), 0);
    });
    EXPECT_EQ(scalar(QStringLiteral("select list(MAT || ':' || EMPREGADO) from P_FOLHA where COD_EMP = 5")).toString(),
              QStringLiteral("00044:CARLA"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select SB from P_FOLHA where COD_EMP = 5")).toDouble(), 1200.0);
}

TEST_F(FormBackup, LivrosDoSistemaDosAparecemComUmaTeclaNaOrigem)
{
    openContext(5);
    kx::test::ScriptedDialogs d;
    form_test::abre(d, true, [&](TOF_Backup *f) {
        EXPECT_FALSE(f->Panel2->isVisible());
        EXPECT_EQ(f->Button16->text(), QStringLiteral("Saída"));
        EXPECT_EQ(f->Button4->text(), QStringLiteral("Entrada"));
        QTest::keyClick(f->FileListBox2, Qt::Key_Down);
        EXPECT_TRUE(f->Panel2->isVisible());
        // A cancelled file dialog: nothing else is asked or shown.
        d.file(QString());
        f->Button16->click();
        d.file(QString());
        f->Button4->click();
        QList<kx::ui::ScriptedDialogService::Kind> tipos;
        for (const auto &s : d.shown())
            tipos << s.kind;
        using K = kx::ui::ScriptedDialogService::Kind;
        EXPECT_EQ(tipos, (QList<K>{K::Form, K::SaveFile, K::SaveFile}));
    });
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from F_SAIDA")).toInt() + scalar(QStringLiteral("select count(*) from F_ENTRADA")).toInt(), 0);
}

TEST_F(FormBackup, TransferenciaDeEmpregadoPelosCodigosEPelaLista)
{
    openContext(5);
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO) values (5, '00010', 'ANA', '2021-04-01')"));
    kx::test::ScriptedDialogs d;
    form_test::abre(d, true, [&](TOF_Backup *f) {
        f->PageControl1->setCurrentWidget(f->TabSheet5);
        EXPECT_FALSE(f->BitBtn2->isEnabled());
        EXPECT_FALSE(f->BitBtn3->isEnabled());
        f->LabeledEdit1->setFocus();
        QTest::keyClicks(f->LabeledEdit1, QStringLiteral("5"));
        EXPECT_FALSE(f->BitBtn2->isEnabled());
        EXPECT_FALSE(f->BitBtn3->isEnabled());
        // Enter leaves the origin: the focus moves and the list is filled.
        QTest::keyClick(f->LabeledEdit1, Qt::Key_Return);
        EXPECT_FALSE(f->LabeledEdit1->hasFocus());
        QStringList lista;
        for (int i = 0; i < f->DBLookupComboBox1->count(); ++i)
            lista << f->DBLookupComboBox1->itemData(i).toString();
        EXPECT_EQ(lista, (QStringList{QStringLiteral("00010"), Employee}));
        QTest::keyClicks(f->LabeledEdit2, QStringLiteral("8"));
        EXPECT_TRUE(f->BitBtn2->isEnabled());
        EXPECT_TRUE(f->BitBtn3->isEnabled());
        f->DBLookupComboBox1->setCurrentIndex(0);
        emit f->DBLookupComboBox1->activated(0);
        EXPECT_EQ(f->LabeledEdit3->text(), QStringLiteral("00010"));
        QTest::keyClicks(f->LabeledEdit3, QStringLiteral("123"));
        EXPECT_EQ(f->LabeledEdit3->text(), QStringLiteral("00010"));
        f->LabeledEdit3->setText(QStringLiteral("00077"));
        d.answer(Button::Ok);
        f->BitBtn2->click();
        EXPECT_EQ(d.shown().last().text, QStringLiteral("Operação Concluída !"));
    });
    EXPECT_EQ(scalar(QStringLiteral("select list(COD_EMP || '/' || MAT) from P_FOLHA where EMPREGADO = 'ANA'")).toString(),
              QStringLiteral("8/00077"));
}

// The published load of the standard payroll items: the file's row replaces
// the item of its code whole (a blank field stays blank, a blank percentage
// empty); other sections are passed over.
TEST_F(FormBackup, ImportaCarregaOsProventosPadraoDoArquivo)
{
    openContext(5);
    exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, FGTS, RUBRICA_ESOCIAL, PERC) values ('110', 'ANTIGA', 'S', '1000', 5)"));
    using individual_test::comTextos;
    const QStringList linhas{
        QStringLiteral("P_OUTRA"), comTextos({{1, QStringLiteral("999")}, {5, QStringLiteral("DE OUTRA SECAO")}}), QStringLiteral("*"),
        QStringLiteral("P_PTRD"),
        comTextos({{1, QStringLiteral("110")}, {5, QStringLiteral("HORAS EXTRAS 50%")}, {34, QStringLiteral("HE 50%")}, {42, QStringLiteral("R")},
                   {116, QStringLiteral("HE")}, {122, QStringLiteral("1003")}}),
        comTextos({{1, QStringLiteral("120")}, {5, QStringLiteral("ADICIONAL NOTURNO")}, {42, QStringLiteral("R")}, {46, QStringLiteral("20")},
                   {62, QStringLiteral("S")}}),
        QStringLiteral("*"),
        // The whole file is read: a later section of the items loads too.
        QStringLiteral("P_CARGO"), comTextos({{1, QStringLiteral("998")}, {5, QStringLiteral("DE OUTRA SECAO")}}), QStringLiteral("*"),
        QStringLiteral("P_Ptrd"), comTextos({{1, QStringLiteral("130")}, {5, QStringLiteral("GRATIFICACAO")}, {42, QStringLiteral("R")}}),
        QStringLiteral("*")};
    QFile f(QDir(program.path()).filePath(QStringLiteral("TABTXTI.TXT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kx::win1252::encode(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    f.close();
    TOF_Backup form;
    form.importa();
    const auto linha = [&](const char *codch) {
        return scalar(QStringLiteral("select DESCRICAO || '|' || coalesce(nullif(trim(FGTS), ''), '-') || '|' || "
                                     "coalesce(nullif(trim(RUBRICA_ESOCIAL), ''), '-') || '|' || coalesce(cast(PERC as integer), -1) "
                                     "|| '|' || coalesce(nullif(trim(GPROV), ''), '-') from P_PTRD where CODCH = :p0"),
                      {QString::fromLatin1(codch)})
            .toString();
    };
    EXPECT_EQ(linha("110"), QStringLiteral("HORAS EXTRAS 50%|-|1003|-1|HE"));
    EXPECT_EQ(linha("120"), QStringLiteral("ADICIONAL NOTURNO|S|-|20|-"));
    EXPECT_EQ(linha("130"), QStringLiteral("GRATIFICACAO|-|-|-1|-"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from P_PTRD where CODCH in ('998', '999')")).toInt(), 0);
}

// Showing "Restaura GERAL" lists the office's copies on the remote server.
TEST_F(FormBackup, RestauraGeralListaAsCopiasRemotasDoEscritorio)
{
    LoopbackFtp ftp;
    if (!ftp.start({QStringLiteral("Backup")}))
        GTEST_SKIP() << "sem pyftpdlib";
    for (const char *nome : {"BK0114ESCRITORIO.BCK", "BK0200OUTRO.BCK"}) {
        QFile f(ftp.path(QStringLiteral("Backup/") + QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    kx::ServidorRemoto servidor = ftp.servidor();
    servidor.pastaBackup = QStringLiteral("Backup");
    struct Caso
    {
        const char *boleto;
        QStringList doEscritorio;
    };
    for (const Caso &c : QList<Caso>{{"0114 ESCRITORIO", {QStringLiteral("BK0114ESCRITORIO.BCK")}}, {"011", {}}, {"0999", {}}}) {
        SCOPED_TRACE(c.boleto);
        exec(QStringLiteral("update O_VARIAVEL set TEXTO_BOLETO = :p0"), {QString::fromLatin1(c.boleto)});
        dm->OS_Variavel->refresh();
        kx::test::ScriptedDialogs d;
        form_test::abre(d, true, [&](TOF_Backup *f) {
            f->setServidorRemoto(servidor);
            f->PageControl1->setCurrentWidget(f->TabSheet2);
            const auto itens = [](QListWidget *l) {
                QStringList r;
                for (int i = 0; i < l->count(); ++i)
                    r << l->item(i)->text();
                return r;
            };
            EXPECT_EQ(itens(f->ListBox5), (QStringList{QStringLiteral("BK0114ESCRITORIO.BCK"), QStringLiteral("BK0200OUTRO.BCK")}));
            EXPECT_EQ(itens(f->ListBox4), c.doEscritorio);
            EXPECT_EQ(f->btnSalvarBK->isEnabled(), !c.doEscritorio.isEmpty());
            EXPECT_FALSE(f->btnSalvarBK->isVisible());
        });
    }
}

// On the support installation "Restaura GERAL" lists the whole remote folder
// and fetches the chosen file into the program folder with ProgressBar3;
// elsewhere the support controls never show.
TEST_F(FormBackup, InstalacaoDeSuporteListaEBuscaDaPastaRemota)
{
    auto ftp = std::make_unique<LoopbackFtp>();
    if (!ftp->start({QStringLiteral("Backup")}))
        GTEST_SKIP() << "sem pyftpdlib";
    const QByteArray copia(200000, 'c');
    ASSERT_TRUE(grava(ftp->path(QStringLiteral("Backup/BK0114ESCRITORIO.BCK")), copia));
    ASSERT_TRUE(grava(ftp->path(QStringLiteral("Backup/kordex.gdb")), "banco do site"));
    const QString local = QDir(program.path()).filePath(QStringLiteral("BK0114ESCRITORIO.BCK"));
    ASSERT_TRUE(grava(local, "copia antiga"));
    const QByteArray bancoAntes = conteudo(banco);
    const QString marca = QDir(program.path()).filePath(QStringLiteral("suporte.marca"));
    kx::ServidorRemoto servidor = ftp->servidor();
    servidor.pastaBackup = QStringLiteral("Backup");
    servidor.marcadorSuporte = marca;
    const auto itens = [](QListWidget *l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    };
    const auto suporteVisivel = [](TOF_Backup *f) {
        QList<bool> r;
        for (QWidget *w : std::initializer_list<QWidget *>{f->ListBox2, f->ListBox3, f->SpeedButton4, f->SpeedButton5})
            r << !w->isHidden();
        return r;
    };

    // Without the marker file the page is the office's.
    {
        kx::test::ScriptedDialogs d;
        form_test::abre(d, true, [&](TOF_Backup *f) {
            f->setServidorRemoto(servidor);
            f->PageControl1->setCurrentWidget(f->TabSheet2);
            EXPECT_EQ(suporteVisivel(f), (QList<bool>{false, false, false, false}));
        });
    }

    ASSERT_TRUE(grava(marca, "suporte"));
    kx::test::ScriptedDialogs d;
    // The messages shown, the form itself left out.
    const auto mensagens = [&d] {
        QList<kx::ui::ScriptedDialogService::Shown> r;
        for (const auto &s : d.shown())
            if (s.kind == kx::ui::ScriptedDialogService::Kind::Message)
                r << s;
        return r;
    };
    form_test::abre(d, true, [&](TOF_Backup *f) {
        f->setServidorRemoto(servidor);
        f->PageControl1->setCurrentWidget(f->TabSheet2);
        EXPECT_EQ(suporteVisivel(f), (QList<bool>{true, true, true, true}));
        EXPECT_FALSE(f->ProgressBar3->isHidden());

        // Nothing listed, nothing chosen.
        d.answer(Button::Ok);
        QTest::mouseClick(f->SpeedButton5, Qt::LeftButton);
        ASSERT_EQ(mensagens().size(), 1);
        EXPECT_EQ(mensagens().last().text, QStringLiteral("Escolha o arquivo a copiar."));

        QTest::mouseClick(f->SpeedButton4, Qt::LeftButton);
        EXPECT_EQ(mensagens().size(), 1) << kx::ui::ScriptedDialogService::describe(mensagens().last()).toStdString();
        EXPECT_EQ(itens(f->ListBox2), (QStringList{QStringLiteral("BK0114ESCRITORIO.BCK"), QStringLiteral("kordex.gdb")}));
        const QStringList detalhes = itens(f->ListBox3);
        ASSERT_EQ(detalhes.size(), 2);
        EXPECT_EQ(detalhes.filter(QRegularExpression(QStringLiteral(" 200000 .* BK0114ESCRITORIO\\.BCK$"))).size(), 1)
            << detalhes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(f->SpeedButton2->isEnabled());
        EXPECT_TRUE(f->SpeedButton3->isEnabled());

        f->ListBox2->setCurrentRow(0);
        QTest::mouseClick(f->SpeedButton5, Qt::LeftButton);
        EXPECT_EQ(mensagens().size(), 1);
        EXPECT_EQ(conteudo(local), copia);
        EXPECT_EQ(f->ProgressBar3->maximum(), copia.size());
        EXPECT_EQ(f->ProgressBar3->value(), copia.size());

        // The database in use stays, whatever the server holds under its name.
        d.answer(Button::Ok);
        f->ListBox2->setCurrentRow(1);
        QTest::mouseClick(f->SpeedButton5, Qt::LeftButton);
        ASSERT_EQ(mensagens().size(), 2);
        EXPECT_EQ(mensagens().last().text,
                  QStringLiteral("O arquivo kordex.gdb é o banco de dados em uso e não pode ser substituído."));
        EXPECT_EQ(conteudo(banco), bancoAntes);

        // The server gone: the lists keep what they showed, the "Fechar" of
        // the two individual pages turn off and the user is told.
        ftp.reset();
        d.answer(Button::Ok).answer(Button::Ok);
        QTest::mouseClick(f->SpeedButton4, Qt::LeftButton);
        ASSERT_EQ(mensagens().size(), 4);
        EXPECT_EQ(mensagens()[2].messageKind, kx::ui::MessageKind::Error);
        EXPECT_EQ(mensagens()[3].text, QStringLiteral("NÃO Conectado !!"));
        EXPECT_EQ(itens(f->ListBox2).size(), 2);
        EXPECT_EQ(itens(f->ListBox3).size(), 2);
        EXPECT_FALSE(f->SpeedButton2->isEnabled());
        EXPECT_FALSE(f->SpeedButton3->isEnabled());
        // Nor is a file fetched while not connected.
        ASSERT_TRUE(grava(local, "copia antiga"));
        d.answer(Button::Ok);
        f->ListBox2->setCurrentRow(0);
        QTest::mouseClick(f->SpeedButton5, Qt::LeftButton);
        ASSERT_EQ(mensagens().size(), 5);
        EXPECT_EQ(mensagens().last().text, QStringLiteral("NÃO Conectado !!"));
        EXPECT_EQ(conteudo(local), QByteArray("copia antiga"));
    });
}
