#include "common/DateRoutines.h"
#include "fiscal/FiscalPeriodo.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/fiscal/fiscal_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class FiscalForm : public FiscalTest
{
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        // Entries of March, one on each side of it and one of another company.
        documento(true, QDate(2024, 3, 1), "100", 100.0);
        documento(true, QDate(2024, 3, 31), "101", 101.0);
        documento(true, QDate(2024, 4, 1), "102", 102.0);
        documento(true, QDate(2024, 2, 29), "99", 99.0);
        exec("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'OUTRA')");
        documento(true, QDate(2024, 3, 10), "800", 800.0, 8);
        documento(false, QDate(2024, 3, 15), "500", 500.0);
        documento(false, QDate(2024, 4, 2), "501", 501.0);
    }

    // Shows the form modally; acao runs inside its event loop, where the
    // messages it shows get the answers given.
    void mostra(const std::function<void(TFF_FISCAL *)> &acao, const QList<kx::ui::Button> &respostas = {})
    {
        dialogos.form("TFF_FISCAL", [&](QDialog *d) {
            auto *f = qobject_cast<TFF_FISCAL *>(d);
            acao(f);
            if (f->isVisible())
                f->accept();
        });
        for (kx::ui::Button b : respostas)
            dialogos.answer(b);
        TFF_FISCAL form;
        form.showModal();
    }

    // The period typed and confirmed as the user leaves the two edits.
    static void periodo(TFF_FISCAL *f, const QString &inicio)
    {
        f->edtDatai->setText(inicio);
        f->edtDataiExit();
        f->edtDatafExit();
    }

    double valorDaLinha() { return dm->FS_Entrada_Sitr->field("VAP")->asDouble(); }
};

TEST_F(FiscalForm, PeriodoPropostoNoDia5ENoDia20)
{
    const struct { QDate hoje; const char *inicio; } casos[] = {
        {QDate(2024, 3, 5), "01/02/2024"}, {QDate(2024, 3, 20), "01/03/2024"}, {QDate(2024, 1, 2), "01/12/2023"}};
    for (const auto &c : casos) {
        kx::clock::setFixed(QDateTime(c.hoje, QTime(9, 0)));
        mostra([&](TFF_FISCAL *f) { EXPECT_EQ(f->edtDatai->text(), QString::fromLatin1(c.inicio)); });
    }
    // The last period used comes back whatever the day.
    exec("update O_VARIAVEL set FISCAL_INI = '2023-11-01'");
    dm->OS_Variavel->refresh();
    mostra([&](TFF_FISCAL *f) { EXPECT_EQ(f->edtDatai->text(), QStringLiteral("01/11/2023")); });
}

TEST_F(FiscalForm, PeriodoConfirmadoListaGuardaECriaPastas)
{
    mostra([&](TFF_FISCAL *f) {
        EXPECT_TRUE(f->btnTab->isVisible());
        EXPECT_FALSE(f->btnNov_Sai->isEnabled());
        periodo(f, "01/03/2024");
        EXPECT_EQ(f->edtDataf->text(), QStringLiteral("31/03/2024"));
        EXPECT_EQ(f->dataIniSQL, QStringLiteral("03/01/2024"));
        EXPECT_EQ(f->dataFimSQL, QStringLiteral("03/31/2024"));
        EXPECT_TRUE(f->btnNov_Sai->isEnabled());
        EXPECT_EQ(coluna(dm->FS_Entrada, "NNF"), QStringList({"100", "101"}));
        EXPECT_EQ(coluna(dm->FS_Saida, "NNF"), QStringList({"500"}));
        EXPECT_EQ(f->GroupBox6->title(), QStringLiteral(" Entradas - 2 Notas "));
        EXPECT_EQ(f->GroupBox1->title(), QStringLiteral(" Saídas - 1 Notas "));
        // The breakdown of the first entry and of the exit.
        EXPECT_EQ(coluna(dm->FS_Entrada_Sitr, "VAP"), QStringList({"100"}));
        EXPECT_EQ(coluna(dm->FS_Entrada_Dupl, "DUP"), QStringList({"100-1"}));
        EXPECT_EQ(coluna(dm->FS_Saida_Sitr, "VAP"), QStringList({"500"}));
        EXPECT_FALSE(f->GroupBox2->isVisible());
    });
    onlyCommitted();
    EXPECT_EQ(scalar("select FISCAL_INI from O_VARIAVEL").toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(scalar("select FISCAL_FIM from O_VARIAVEL").toDate(), QDate(2024, 3, 31));
    const QDir pasta(program.path());
    for (const char *p : {"LDIGITAL/00007/2024", "NFE_XML/00007/2024_03/Entrada", "NFE_XML/00007/2024_03/Saida"})
        EXPECT_TRUE(pasta.exists(QString::fromLatin1(p))) << p;
    // Closing the form closes the lists.
    EXPECT_FALSE(dm->FS_Entrada->isOpen());
    EXPECT_FALSE(dm->FS_Saida->isOpen());
}

// The user types the start, and Enter walks on through the two edits: the
// end is proposed and the lists open, as leaving each edit does.
TEST_F(FiscalForm, EnterNasDatasConfirmaOPeriodo)
{
    mostra([&](TFF_FISCAL *f) {
        f->activateWindow();
        QApplication::setActiveWindow(f);
        f->edtDatai->setFocus();
        f->edtDatai->selectAll();
        QTest::keyClicks(f->edtDatai, QStringLiteral("01032024"));
        QTest::keyClick(f->edtDatai, Qt::Key_Return);
        EXPECT_TRUE(f->edtDataf->hasFocus());
        EXPECT_EQ(f->edtDataf->text(), QStringLiteral("31/03/2024"));
        QTest::keyClick(f->edtDataf, Qt::Key_Return);
        EXPECT_EQ(coluna(dm->FS_Entrada, "NNF"), QStringList({"100", "101"}));
        EXPECT_EQ(f->GroupBox6->title(), QStringLiteral(" Entradas - 2 Notas "));
    });
}

TEST_F(FiscalForm, DecendiosDoContribuinteDeIpi)
{
    chave("MIPI", "S");
    mostra([&](TFF_FISCAL *f) {
        EXPECT_FALSE(f->RadioGroup8->isHidden());
        const struct { int decendio; const char *inicio, *fim; } casos[] = {
            {2, "01/03/2024", "20/03/2024"}, {3, "01/03/2024", "31/03/2024"}, {1, "01/03/2024", "10/03/2024"},
            {0, "01/02/2024", "29/02/2024"}};
        for (const auto &c : casos) {
            f->RadioGroup8->setItemIndex(c.decendio);
            f->edtDatai->setText(QString::fromLatin1(c.inicio));
            f->edtDataiExit();
            EXPECT_EQ(f->edtDataf->text(), QString::fromLatin1(c.fim)) << c.decendio;
        }
        f->RadioGroup8->setItemIndex(2);
        periodo(f, "01/03/2024");
        EXPECT_EQ(coluna(dm->FS_Entrada, "NNF"), QStringList({"100"}));
        EXPECT_FALSE(f->GroupBox2->isHidden());
    });
    soOConfirmado();
    EXPECT_EQ(scalar("select FISCAL_IPI from O_VARIAVEL").toString(), QStringLiteral("2"));
    EXPECT_EQ(scalar("select FISCAL_FIM from O_VARIAVEL").toDate(), QDate(2024, 3, 20));
    // The choice comes back the next time.
    mostra([&](TFF_FISCAL *f) { EXPECT_EQ(f->RadioGroup8->itemIndex(), 2); });
}

// The period row is shared by the desks: one changed meanwhile by another
// desk does not make this desk's next confirmations fail, and the row keeps
// the period confirmed last.
TEST_F(FiscalForm, PeriodoConfirmadoDepoisDoDeOutraMesa)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    soOConfirmado();
    mostra([&](TFF_FISCAL *f) {
        periodo(f, "01/03/2024");
        for (const char *inicio : {"01/04/2024", "01/02/2024"}) {
            execElsewhere("update O_VARIAVEL set FISCAL_INI = '2024-05-01', FISCAL_FIM = '2024-05-31'");
            periodo(f, QString::fromLatin1(inicio));
            EXPECT_EQ(committed("select FISCAL_INI from O_VARIAVEL").toDate(),
                      QDate::fromString(QString::fromLatin1(inicio), QStringLiteral("dd/MM/yyyy")))
                << inicio;
        }
        for (const auto &m : dialogos.shown())
            EXPECT_NE(m.text, QStringLiteral("Erro na edição \"Variável\"!"));
    });
    EXPECT_EQ(committed("select FISCAL_FIM from O_VARIAVEL").toDate(), QDate(2024, 2, 29));
}

// The list menu's bulk deletions are all or nothing: while another desk holds
// the last row, the deletion is refused, this desk's next commit takes none
// of the rows deleted before, and the list shows them all again.
TEST_F(FiscalForm, ExclusaoEmMassaRecusadaNaoDeixaMeiaExclusao)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    soOConfirmado();
    for (int i = 1; i <= 3; ++i) {
        exec("insert into F_PRODUTO (COD_PRODUTO, COD_EMP, DESCRICAO) values (:p0, :p1, 'PRODUTO')",
             {QStringLiteral("P%1").arg(i), Company});
        exec("insert into F_INVENTARIO (COD_EMP, ANO, COD_PROD, QTD_ATU) values (:p0, 2024, :p1, 1)",
             {Company, QStringLiteral("P%1").arg(i)});
        exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE) values (:p0, :p1, 'NF', '1')", {i, Company});
    }
    const struct
    {
        const char *caso;
        void (TFF_FISCAL::*exclui)();
        const char *prende, *conta;
        Dataset *TDM::*lista;
    } casos[] = {
        {"produtos", &TFF_FISCAL::excluiProdutos, "update F_PRODUTO set DESCRICAO = 'OUTRA' where COD_PRODUTO = 'P3'",
         "select count(*) from F_PRODUTO where COD_EMP = 7", &TDM::FS_Produto},
        {"inventário", &TFF_FISCAL::excluiInventario, "update F_INVENTARIO set QTD_ATU = 2 where COD_PROD = 'P3'",
         "select count(*) from F_INVENTARIO where COD_EMP = 7 and ANO = 2024", &TDM::FS_Inventario},
        {"séries repetidas", &TFF_FISCAL::excluiAidfDuplicadas,
         "update F_AIDF set DESCRICAO = 'OUTRA' where COD_AIDF = 3 and COD_EMP = 7",
         "select count(*) from F_AIDF where COD_EMP = 7 and ESPECIE = 'NF'", &TDM::FS_Aidf},
    };
    for (const auto &c : casos) {
        mostra(
            [&](TFF_FISCAL *f) {
                periodo(f, "01/03/2024");
                auto outra = otherDesk();
                Query q(outra->database.get(), outra->transaction.get());
                q.setSql(QString::fromUtf8(c.prende));
                q.exec();
                EXPECT_THROW((f->*c.exclui)(), DbError) << c.caso;
                dm->Tran_Main->commitRetaining();
                EXPECT_EQ(((*dm).*c.lista)->recordCount(), 3) << c.caso;
            },
            {kx::ui::Button::Yes});
        EXPECT_EQ(committed(QString::fromUtf8(c.conta)).toInt(), 3) << c.caso;
    }
}

TEST_F(FiscalForm, DataInvalidaNaoMudaNada)
{
    mostra([&](TFF_FISCAL *f) {
        periodo(f, "01/03/2024");
        f->edtDatai->setText("31/02/2024");
        f->edtDataiExit();
        EXPECT_EQ(f->edtDataf->text(), QStringLiteral("31/03/2024"));
        f->edtDataf->setText("99/99/9999");
        f->edtDatafExit();
        EXPECT_EQ(coluna(dm->FS_Entrada, "NNF"), QStringList({"100", "101"}));
    }, {kx::ui::Button::Ok, kx::ui::Button::Ok});
    // Each date is refused in the user's words, not by the conversion's error.
    QStringList ditas;
    for (const auto &s : dialogos.shown())
        if (s.kind == kx::ui::ScriptedDialogService::Kind::Message)
            ditas << s.text;
    EXPECT_EQ(ditas, QStringList({QStringLiteral("'31/02/2024' não é uma data válida"),
                                  QStringLiteral("'99/99/9999' não é uma data válida")}));
    onlyCommitted();
    EXPECT_EQ(scalar("select FISCAL_INI from O_VARIAVEL").toDate(), QDate(2024, 3, 1));
}

TEST_F(FiscalForm, EmpresaSemIcmsEAvisadaEOFormularioFecha)
{
    chave("MICMS", "N");
    bool fechou = false;
    mostra([&](TFF_FISCAL *f) {
        f->edtDatai->setText("01/03/2024");
        f->edtDataiExit();
        fechou = !f->isVisible();
        EXPECT_EQ(f->edtDataf->text(), QStringLiteral("31/03/2024"));
    }, {kx::ui::Button::Ok});
    EXPECT_TRUE(fechou);
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown().at(1).text,
              QStringLiteral("Não está marcado no cadastro de empresas no quadro FISCAL a opção ICMS\n"
                             "Vá no cadastro de empresas edite, marque e depois retorne"));
    EXPECT_EQ(dialogos.shown().at(1).messageKind, kx::ui::MessageKind::Error);
}

// Another module creates the form without showing it, writes the period and
// walks the lists; after the user confirmed one period, a module that writes
// another gets the one it wrote.
TEST_F(FiscalForm, OutroModuloConduzOFormularioSemMostrar)
{
    TFF_FISCAL f;
    f.setTag(1);
    EXPECT_EQ(FF_FISCAL, &f);
    f.edtDatai->setText("01/03/2024");
    f.edtDataf->setText("31/03/2024");
    f.abreEntSai();
    QStringList vistas;
    for (dm->FS_Entrada->first(); !dm->FS_Entrada->eof(); dm->FS_Entrada->next()) {
        f.Atualiza_E();
        vistas << dm->FS_Entrada->field("NNF")->asString() + "=" + QString::number(valorDaLinha());
    }
    EXPECT_EQ(vistas, QStringList({"100=100", "101=101"}));
    EXPECT_EQ(coluna(dm->FS_Saida, "NNF"), QStringList({"500"}));
    f.Atualiza_S();
    EXPECT_EQ(coluna(dm->FS_Saida_Sitr, "VAP"), QStringList({"500"}));

    f.edtDatai->setText("01/04/2024");
    f.edtDataf->setText("30/04/2024");
    f.abreEntSai();
    EXPECT_EQ(coluna(dm->FS_Entrada, "NNF"), QStringList({"102"}));
    EXPECT_EQ(coluna(dm->FS_Saida, "NNF"), QStringList({"501"}));
    EXPECT_EQ(f.dataIniSQL, QStringLiteral("04/01/2024"));

    // A period without documents: both lists empty, and no lines of a
    // document no longer listed.
    f.Atualiza_E();
    f.edtDatai->setText("01/01/2024");
    f.edtDataf->setText("31/01/2024");
    f.abreEntSai();
    EXPECT_TRUE(dm->FS_Entrada->isEmpty());
    EXPECT_TRUE(dm->FS_Saida->isEmpty());
    f.Atualiza_E();
    EXPECT_TRUE(dm->FS_Entrada_Sitr->isEmpty());
}

TEST_F(FiscalForm, DocumentoDeIdZeroNaoCarregaNada)
{
    exec("insert into F_ENTRADA (COD_EMP, ID_ENTRADA, DATAE, ENF, SNF, NNF, VALORC) "
         "values (7, 0, '2024-03-01', 'NF', '1', '001', 1)");
    exec("insert into F_ENTRADA_SITR (COD_EMP, ID, ID_ENTRADA, ST, CF, VAP) values (7, 999, 0, '1700', '1.102', 1)");
    TFF_FISCAL f;
    f.edtDatai->setText("01/03/2024");
    f.edtDataf->setText("31/03/2024");
    f.abreEntSai();
    ASSERT_EQ(coluna(dm->FS_Entrada, "NNF"), QStringList({"001", "100", "101"}));
    dm->FS_Entrada->next();
    f.Atualiza_E();
    EXPECT_EQ(coluna(dm->FS_Entrada_Sitr, "VAP"), QStringList({"100"}));
    dm->FS_Entrada->first();
    f.Atualiza_E();
    EXPECT_EQ(coluna(dm->FS_Entrada_Sitr, "VAP"), QStringList({"100"}));
    // A new document's lists hold what refers to id 0: here the one line.
    f.Atualiza_EV();
    EXPECT_EQ(coluna(dm->FS_Entrada_Sitr, "ID"), QStringList({"999"}));
    EXPECT_TRUE(dm->FS_Entrada_Dupl->isEmpty());
}

TEST_F(FiscalForm, ItensECiapConformeAEmpresa)
{
    chave("MPROD", "S");
    chave("MCIAP", "S");
    const int id = scalar("select ID_ENTRADA from F_ENTRADA where NNF = '100'").toInt();
    for (int item : {1, 2, 3})
        exec("insert into F_ENTRADA_PRODUTOS (COD_EMP, ID, ID_ENTRADA, ITEM) values (7, :p0, :p1, :p2)",
             {100 + item, id, double(item)});
    exec("insert into F_ENTRADA_BEM (COD_EMP, ID, ID_ENTRADA, COD_BEM, ORDEM) values (7, 1, :p0, '00001', 1)", {id});
    TFF_FISCAL f;
    f.edtDatai->setText("01/03/2024");
    f.edtDataf->setText("31/03/2024");
    f.abreEntSai();
    f.Atualiza_E();
    EXPECT_EQ(coluna(dm->FS_Entrada_Produtos, "ITEM"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(f.proxItemEntrada, 4);
    EXPECT_EQ(coluna(dm->FS_Entrada_Bem, "COD_BEM"), QStringList({"00001"}));
    dm->FS_Entrada->next();
    f.Atualiza_E();
    EXPECT_TRUE(dm->FS_Entrada_Produtos->isEmpty());
    EXPECT_EQ(f.proxItemEntrada, 1);
}

TEST_F(FiscalForm, TecladoNaListaMostraAsLinhasDoDocumento)
{
    mostra([&](TFF_FISCAL *f) {
        periodo(f, "01/03/2024");
        EXPECT_EQ(valorDaLinha(), 100.0);
        QTest::keyClick(f->DBGrid1, Qt::Key_Down);
        EXPECT_EQ(dm->FS_Entrada->field("NNF")->asString(), QStringLiteral("101"));
        EXPECT_EQ(valorDaLinha(), 101.0);
        QTest::keyClick(f->DBGrid1, Qt::Key_Up);
        EXPECT_EQ(valorDaLinha(), 100.0);
    });
}

TEST_F(FiscalForm, SeriesMostradasComOCodigoNoFim)
{
    exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, DESCRICAO) values (12, 7, 'NF', '1', 'MODELO 1')");
    exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, DESCRICAO) values (1234, 7, 'NFE', '1', 'DANFE')");
    mostra([&](TFF_FISCAL *f) {
        ASSERT_EQ(f->cmbAidf->count(), 2);
        EXPECT_EQ(f->cmbAidf->currentText(), f->cmbAidf->itemText(0));
        EXPECT_TRUE(f->cmbAidf->itemText(0).endsWith(" 012")) << f->cmbAidf->itemText(0).toStdString();
        EXPECT_EQ(kx::fiscal::codigoDoItemSerie(f->cmbAidf->itemText(0)), 12);
        EXPECT_EQ(kx::fiscal::codigoDoItemSerie(f->smbAidf->itemText(1)), 1234);
        // The catalogue gained its two kinds; the company already had series.
        EXPECT_EQ(scalar("select count(*) from T_AIDF").toInt(), 2);
        EXPECT_EQ(scalar("select count(*) from F_AIDF where COD_EMP = 7").toInt(), 2);
    });
}

// The series register opened from the "Tabelas" menu: a series added
// there is in both series lists when it closes.
TEST_F(FiscalForm, SerieAcrescentadaPeloMenuEntraNasListas)
{
    exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, DESCRICAO) values (1, 7, 'NF', '1', 'MODELO 1')");
    mostra([&](TFF_FISCAL *f) {
        ASSERT_EQ(f->cmbAidf->count(), 1);
        QAction *aidf = nullptr;
        for (QAction *a : f->menuTabelas->actions())
            if (a->text() == QLatin1String("AIDF"))
                aidf = a;
        ASSERT_NE(aidf, nullptr);
        QStringList itens;
        for (QAction *a : f->menuTabelas->actions())
            itens << a->text();
        EXPECT_EQ(itens, QStringList({"AIDF", "CFOP", "Situação Triburária (Alíquotas)",
                                      "Código de Situação Tributária do Produto", "Fornecedores", "Clientes",
                                      "Formas de Pagamento", "Produtos", "Natureza de Operação"}));
        dialogos.form("TFF_Aidf", [&](QDialog *d) {
            exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, DESCRICAO) values (2, 7, 'NFE', '1', 'DANFE')");
            dm->FS_Aidf->refresh();
            d->accept();
        });
        aidf->trigger();
        ASSERT_EQ(f->cmbAidf->count(), 2);
        EXPECT_EQ(kx::fiscal::codigoDoItemSerie(f->smbAidf->itemText(1)), 2);
    });
}

// The main window's "Fiscal" button and its series menu item open the
// forms through the module registry.
TEST_F(FiscalForm, AbertosPeloRegistroDeModulos)
{
    kx::ui::ModuleRegistry::limpa();
    kx::fiscal::registraFiscal();
    int tagVisto = -1;
    dialogos.form("TFF_FISCAL", [&](QDialog *d) {
        tagVisto = qobject_cast<TFF_FISCAL *>(d)->Tag();
        EXPECT_EQ(FF_FISCAL, d);
        d->accept();
    });
    EXPECT_TRUE(kx::ui::ModuleRegistry::abre("TFF_FISCAL", "Fiscal", nullptr));
    EXPECT_EQ(tagVisto, 0);
    EXPECT_EQ(FF_FISCAL, nullptr);
    dialogos.form("TTF_Aidf", [&](QDialog *d) { d->accept(); });
    EXPECT_TRUE(kx::ui::ModuleRegistry::abre("TTF_Aidf", "Séries e Modelos de Notas Fiscais", nullptr));
    kx::ui::ModuleRegistry::limpa();
}

TEST_F(FiscalForm, ListasDeCfopSituacaoEFormasDePagamento)
{
    exec("insert into T_CFOP (COD_CFOP, DESCRICAO) values ('5.102', 'VENDA')");
    exec("insert into T_CFOP (COD_CFOP, DESCRICAO) values ('1.102', 'COMPRA')");
    exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('1700', 'TRIBUTADA', 'TR')");
    exec("insert into F_FORMAPAG (COD_FORPAG, DESCRICAO, QTDPARCELAS) values (2, '30/60', 2)");
    exec("insert into F_FORMAPAG (COD_FORPAG, DESCRICAO, QTDPARCELAS) values (1, 'A VISTA', 1)");
    exec("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (7, '001', 'LOJA')");
    mostra([&](TFF_FISCAL *f) {
        EXPECT_EQ(f->cmbCfop->currentText(), QStringLiteral("1.102"));
        EXPECT_EQ(f->smbCfop->count(), 2);
        EXPECT_EQ(f->cmbSitr->itemText(0), QStringLiteral("1700    |  TRIBUTADA"));
        EXPECT_EQ(f->cmbFormaPag->currentText(), QStringLiteral("A VISTA"));
        EXPECT_EQ(f->smbFormaPag->itemText(1), QStringLiteral("30/60"));
        EXPECT_EQ(f->cmbCcustoe->itemText(0), QStringLiteral("001"));
        EXPECT_TRUE(dm->FS_Natu->isOpen());
        EXPECT_TRUE(dm->FS_Fornecedor->isOpen() && dm->FS_Fornecedor->isEmpty());
    });
}

TEST_F(FiscalForm, BaseFederalConfereComAsLinhasTributadas)
{
    exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('1700', 'TRIBUTADA', 'TR')");
    exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('ISEN', 'ISENTA', 'IS')");
    exec("insert into T_SITR (COD_SITR, DESCRICAO, OP) values ('1200', 'TRIBUTADA 12', 'TR')");
    const int id = scalar("select ID_SAIDA from F_SAIDA where NNF = '500'").toInt();
    exec("insert into F_SAIDA_SITR (COD_EMP, ID, ID_SAIDA, ST, VAP) values (7, 901, :p0, 'ISEN', 200)", {id});
    exec("insert into F_SAIDA_SITR (COD_EMP, ID, ID_SAIDA, ST, VAP) values (7, 902, :p0, '1200', 0.1)", {id});
    exec("insert into F_SAIDA_SITR (COD_EMP, ID, ID_SAIDA, ST, VAP) values (7, 903, :p0, '1200', -50)", {id});
    dm->TS_Sitr->open();
    TFF_FISCAL f;
    f.edtDatai->setText("01/03/2024");
    f.edtDataf->setText("31/03/2024");
    f.abreEntSai();
    f.Atualiza_S();
    const struct { const char *base; bool confere; } casos[] = {
        {"500,10", true}, {"500,1", true}, {"700,10", false}, {"500,00", false}, {"", false}};
    for (const auto &c : casos) {
        f.sdtBCImp->setText(QString::fromLatin1(c.base));
        EXPECT_EQ(f.VerificaBase("S"), c.confere) << c.base;
        EXPECT_TRUE(f.VerificaBase("E")) << c.base;
    }
}

} // namespace
