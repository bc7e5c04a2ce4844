#include "payroll/EmployeeRegister.h"
#include "payroll/InputPages.h"
#include "payroll/MonthInputs.h"
#include "payroll/PF_Ajuste.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PersonnelTabs.h"
#include "payroll/RecordPages.h"
#include "payroll/RegisterTab.h"
#include "payroll/TerminationEntry.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/sys/Process.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/TabelaCodigoForm.h"
#include "registers/TabelasCodigoModulo.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using kx::payroll::AbaCadastro;
using kx::ui::Button;

// The register tab of the personnel form on March 2026, with the code
// tables its boxes list.
class RegisterTabTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        writeFile(standardFile());
        const char *codigos[] = {
            "update or insert into T_CODA (COD_CODA, DESCRICAO) values ('02', 'ADMISSAO') matching (COD_CODA)",
            "update or insert into T_VINC (COD_VINC, DESCRICAO) values ('10', 'CLT') matching (COD_VINC)",
            "update or insert into T_VINC (COD_VINC, DESCRICAO) values ('80', 'DIRETOR') matching (COD_VINC)",
            "update or insert into T_CAT (COD_CAT, DESCRICAO) values (101, 'EMPREGADO') matching (COD_CAT)",
            "update or insert into T_CAT (COD_CAT, DESCRICAO) values (722, 'CONTRIBUINTE') matching (COD_CAT)",
            "update or insert into T_NAC (COD_NAC, DESCRICAO) values ('10', 'BRASILEIRA') matching (COD_NAC)",
            "update or insert into T_GRI (COD_GRI, DESCRICAO) values (5, 'MEDIO') matching (COD_GRI)",
            "update or insert into T_RACA (COD_RACA, DESCRICAO) values ('8', 'PARDA') matching (COD_RACA)",
            "update or insert into T_OCOR (COD_OCOR, DESCRICAO) values (0, 'NENHUMA') matching (COD_OCOR)",
            "update or insert into T_CBO (COD_CBO, DESCRICAO) values ('5132-05', 'COZINHEIRO GERAL') "
            "matching (COD_CBO)",
        };
        for (const char *sql : codigos)
            exec(QString::fromUtf8(sql));
        employee("00001", "ANA", QDate(2020, 1, 1));
        // ANA's register holds what the save checks ask for.
        exec("update P_FOLHA set DAT_NAS = '1990-05-10', CODA = '02', VINCULO = '10', CAT = 101, CBO = '5132-05', "
             "CODNAC = '10', GI = '5', RACA = '8', AGNO = '0', SEXO = '2', COD_SALARIO = 'M' where MAT = '00001'");
        rights({QStringLiteral("1"), QStringLiteral("2")});
    }

    void TearDown() override
    {
        form.reset();
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    TPESSOAL &open()
    {
        form = std::make_unique<TPESSOAL>();
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->cp->setText(QStringLiteral("03/2026"));
        form->cpExit();
        return *form;
    }

    AbaCadastro &aba() { return *form->abaCadastro; }

    // ANA's register edited on a fresh form, one column typed and "&Salvar"
    // pressed: saved, or refused with the message given and abandoned. Only
    // what was committed is left current.
    void salvaAna(const QString &coluna, const QString &texto, const QString &recusa)
    {
        rights({QStringLiteral("1"), QStringLiteral("2")});
        TPESSOAL &f = open();
        ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
        f.btnEdi->click();
        digita(coluna, texto);
        digita("PIS", "120.12345.67-8");
        const int antes = dialogs.shown().size();
        if (!recusa.isEmpty())
            dialogs.answer(Button::Ok);
        aba().btnSalCad->click();
        if (recusa.isEmpty()) {
            EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPes);
        } else {
            ASSERT_EQ(dialogs.shown().size(), antes + 1);
            EXPECT_EQ(dialogs.shown().last().text, recusa);
            EXPECT_EQ(f.PageControl1->currentWidget(), f.TabCad) << "the tab stays open";
            aba().btnDesCad->click();
        }
        committedOnly();
    }

    void digita(const QString &coluna, const QString &texto) { aba().defineTexto(coluna, texto); }

    // Typing the occupation code and Enter: the one occupation found goes to
    // the row without a dialog.
    void cbo(const QString &codigo)
    {
        aba().edtPesCbo->setFocus();
        QTest::keyClicks(aba().edtPesCbo, codigo);
        QTest::keyClick(aba().edtPesCbo, Qt::Key_Return);
    }

    // Scripts the code-table form's next showing: one row typed through its
    // grid, then closed (which saves it).
    void incluiNaTabela(const QString &forma, const QList<QPair<QString, QString>> &valores, bool *visto)
    {
        dialogs.form(forma, [valores, visto](QDialog *d) {
            *visto = true;
            auto *t = qobject_cast<kx::registers::TabelaCodigoForm *>(d);
            ASSERT_NE(t, nullptr);
            auto *m = t->DBGrid1->datasetModel();
            t->nbInsert->click();
            const int linha = t->tabela()->recNo() - 1;
            for (const auto &[campo, valor] : valores)
                EXPECT_TRUE(m->setData(m->index(linha, m->columnOfField(campo)), valor)) << campo.toStdString();
            d->accept();
        });
    }

    kx::test::ScriptedDialogs dialogs;
    std::unique_ptr<TPESSOAL> form;
};

TEST_F(RegisterTabTest, NewEmployeeSavedThroughTheTab)
{
    TPESSOAL &f = open();
    f.btnNov->click();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabCad);
    EXPECT_EQ(f.PageControl1->tabText(f.PageControl1->currentIndex()), "CADASTRO");
    EXPECT_FALSE(f.TabPes->isEnabled());
    EXPECT_FALSE(f.cp->isEnabled());
    EXPECT_FALSE(aba().GroupBox10->isVisibleTo(&aba())) << "no termination data for a new employee";
    EXPECT_TRUE(aba().controle("MAT")->isEnabled());
    // The register's defaults, shown in their boxes.
    const std::pair<const char *, const char *> padroes[] = {
        {"CODA", "02"}, {"VINCULO", "10"}, {"CAT", "101"}, {"CODNAC", "10"}, {"GI", "5"},
        {"RACA", "8"},  {"AGNO", "0"},     {"TIPO_CONTR", "1"}, {"COD_SALARIO", "M"}, {"MSIND", "S"}};
    for (const auto &[coluna, valor] : padroes)
        EXPECT_EQ(aba().texto(coluna), valor) << coluna;
    EXPECT_EQ(aba().texto("QTD_SAL"), "220,00");

    // The checks in their order, the focus on the field.
    dialogs.answer(Button::Ok);
    aba().btnSalCad->click();
    EXPECT_EQ(dialogs.shown().last().text,
              "Matrícula é campo obrigatório, digite letras ou números Ex: 01-02(Livro - página do Livro)");
    EXPECT_EQ(QApplication::focusWidget(), aba().controle("MAT"));
    digita("MAT", "00020");
    digita("EMPREGADO", "JOSE DA SILVA");
    digita("DAT_NAS", "10/02/1990");
    digita("ADMISSAO", "02/03/2026");
    digita("SB", "1.500,00");
    dialogs.answer(Button::Ok);
    aba().btnSalCad->click();
    EXPECT_EQ(dialogs.shown().last().text, "CBO não foi preenchido");
    EXPECT_EQ(dialogs.shown().last().messageKind, kx::ui::MessageKind::Information);
    EXPECT_EQ(dialogs.shown().last().caption, "Informação");

    cbo("513205");
    EXPECT_EQ(aba().lblCbo->text(), "5132-05");
    dialogs.answer(Button::Ok);
    aba().btnSalCad->click();
    EXPECT_EQ(dialogs.shown().last().text, "Sexo não foi preenchido");
    digita("SEXO", "1");
    const int antes = dialogs.shown().size();
    dialogs.answer(Button::Ok); // the PIS notice; the save goes on
    aba().btnSalCad->click();
    ASSERT_EQ(dialogs.shown().size(), antes + 1);
    EXPECT_EQ(dialogs.shown().last().text,
              "O PIS não foi preenchido, providencie imprimindo em relatórios DCT - Cadastro de PIS)");
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPes);
    EXPECT_FALSE(f.TabCad->isEnabled());

    committedOnly();
    EXPECT_EQ(scalar("select EMPREGADO || '/' || CAT || '/' || CBO || '/' || CODA || '/' || SEXO || '/' || "
                     "coalesce(MSIND, '-') || '/' || coalesce(CPF, '-') from P_FOLHA where MAT = '00020'")
                  .toString()
                  .trimmed()
                  .toStdString(),
              "JOSE DA SILVA/101/5132-05/02/1/-/-")
        << "no union: the floor question is cleared; an empty CPF stays empty";
    EXPECT_EQ(count("select count(*) from P_MOVIMENTACAO where MAT = '00020'"), 1);
    EXPECT_EQ(scalar("select CODCH || '/' || FIXO from P_MOVIMENTACAO where MAT = '00020'").toString(), "100/S");
    EXPECT_DOUBLE_EQ(scalar("select QTD from P_MOVIMENTACAO where MAT = '00020'").toDouble(), 1500);
}

TEST_F(RegisterTabTest, CancelledRegistrationLeavesNoDependant)
{
    TPESSOAL &f = open();
    f.btnNov->click();
    digita("MAT", "00030");
    aba().edt_matExit();
    auto *dep = aba().Dependentes;
    dep->btnInc->click();
    EXPECT_EQ(dep->currentWidget(), dep->Edicao);
    dep->ficha->defineTexto("NOME", "ANA DA SILVA");
    dep->ficha->defineTexto("DT_NASC", "01/05/2015");
    dep->btnSal->click();
    EXPECT_EQ(dep->currentWidget(), dep->Listagem);
    EXPECT_EQ(count("select count(*) from P_DEPENDENTE where MAT = '00030'"), 1) << "committed at once";

    aba().btnDesCad->click();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPes);
    committedOnly();
    EXPECT_EQ(count("select count(*) from P_DEPENDENTE where MAT = '00030'"), 0);
    EXPECT_EQ(count("select count(*) from P_FOLHA where MAT = '00030'"), 0);
}

// Esc on the register being edited asks, and on Yes does what Cancelar does.
TEST_F(RegisterTabTest, EscAsksAndCancelsTheRegisterLikeCancelar)
{
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    f.btnEdi->click();
    ASSERT_EQ(f.PageControl1->currentWidget(), f.TabCad);
    digita("EMPREGADO", "ANA MARIA");
    QWidget *nome = aba().controle(QStringLiteral("EMPREGADO"));
    nome->setFocus();
    dialogs.answer(Button::No);
    QTest::keyClick(nome, Qt::Key_Escape);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().last().kind, kx::ui::ScriptedDialogService::Kind::Question);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabCad) << "No keeps the register as typed";
    EXPECT_EQ(aba().texto(QStringLiteral("EMPREGADO")).trimmed(), "ANA MARIA");
    dialogs.answer(Button::Yes);
    QTest::keyClick(nome, Qt::Key_Escape);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPes);
    EXPECT_TRUE(f.isVisible());
    committedOnly();
    EXPECT_EQ(scalar("select EMPREGADO from P_FOLHA where MAT = '00001'").toString().trimmed(), "ANA");
}

TEST_F(RegisterTabTest, EditKeepsTheNumberAndShowsTheCategoryRule)
{
    exec("update P_FOLHA set CAT = 722, AUTO_MATRICULA = null where MAT = '00001'");
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    f.btnEdi->click();
    EXPECT_FALSE(aba().controle("MAT")->isEnabled());
    EXPECT_TRUE(aba().GroupBox10->isVisibleTo(&aba()));
    EXPECT_TRUE(aba().controle("IDEPE")->isVisibleTo(&aba())) << "722 lies between 700 and 780";
    EXPECT_EQ(aba().texto("AUTO_MATRICULA"), "N");
    digita("CAT", "101");
    aba().mostraCategoria();
    EXPECT_FALSE(aba().controle("IDEPE")->isVisibleTo(&aba()));

    // The internship tab keeps what was typed in the row the register saves.
    aba().btnEstagio->click();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabEstagio);
    EXPECT_EQ(f.PageControl1->tabText(f.PageControl1->currentIndex()), "ESTÁGIO");
    auto *cnpj = qobject_cast<kx::ui::MaskedEdit *>(f.abaEstagio->ficha->controle("INSTENSINO_CNPJINSTENSINO"));
    ASSERT_NE(cnpj, nullptr);
    EXPECT_EQ(cnpj->editMask(), "00.000.000/0000-00;1;_");
    f.abaEstagio->ficha->defineTexto("INSTENSINO_CNPJINSTENSINO", "11.222.333/0001-81");
    f.abaEstagio->ficha->defineTexto("INFOESTAGIARIO_NATESTAGIO", "N");
    f.abaEstagio->btnFechar->click();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabCad);
    EXPECT_FALSE(f.TabEstagio->isEnabled());
    digita("PIS", "120.12345.67-8");
    aba().btnSalCad->click();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPes) << (dialogs.shown().isEmpty() ? QString() : dialogs.shown().last().text).toStdString();
    committedOnly();
    EXPECT_EQ(scalar("select INSTENSINO_CNPJINSTENSINO || '/' || INFOESTAGIARIO_NATESTAGIO || '/' || CAT || '/' || "
                     "AUTO_MATRICULA from P_FOLHA where MAT = '00001'")
                  .toString()
                  .toStdString(),
              "11.222.333/0001-81/N/101/N");
}

TEST_F(RegisterTabTest, ConflictWithAnotherDeskKeepsWhatWasTyped)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "sem servidor Firebird";
    committedOnly();
    rights({QStringLiteral("1"), QStringLiteral("2")});
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    f.btnEdi->click();
    digita("EMPREGADO", "ANA MARIA");
    digita("PIS", "120.12345.67-8");
    execElsewhere("update P_FOLHA set EMPREGADO = 'ANA PAULA' where MAT = '00001'");

    dialogs.answer(Button::Ok);
    aba().btnSalCad->click();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.shown().last().text.startsWith(kx::payroll::MsgErroGravacao));
    EXPECT_TRUE(dialogs.shown().last().text.contains("alterado por outro usuário"));
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabCad) << "the tab stays open";
    EXPECT_EQ(aba().texto("EMPREGADO"), "ANA MARIA");
    EXPECT_NE(dm->PS_Folha->state(), Dataset::State::Browse);

    aba().btnDesCad->click();
    committedOnly();
    EXPECT_EQ(scalar("select EMPREGADO from P_FOLHA where MAT = '00001'").toString(), "ANA PAULA");
}

TEST_F(RegisterTabTest, MonthInputTypedThroughTheEditPage)
{
    insertItem("301", "DIAS DE FALTA", "FALTAS", "D", "FA", ", UN", ", 'D'");
    insertItem("302", "GRATIFICACAO", "GRATIF", "R", "OR", ", UN, FIXA", ", 'V', 'S'");
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    f.atualiza();
    kx::payroll::PaginasMovimento *m = f.PageControl2;
    m->btnInc_mov->click();
    EXPECT_EQ(m->currentWidget(), m->TabEdi_mov);
    EXPECT_FALSE(m->btnInc_mov->isEnabled());
    EXPECT_TRUE(m->btnCon_mov->isEnabled());
    m->edtCodch->setFocus();
    QTest::keyClicks(m->edtCodch, "301");
    EXPECT_TRUE(m->GridMov->isVisibleTo(m)) << "typing searches the items";
    QTest::keyClick(m->edtCodch, Qt::Key_Return);
    EXPECT_FALSE(m->GridMov->isVisibleTo(m));
    EXPECT_EQ(m->edtMov->text(), " Quantidade Dias:");
    m->DBEdit14->setFocus();
    QTest::keyClicks(m->DBEdit14, "2,5");
    m->DBEdit14Exit();
    EXPECT_EQ(m->DBEdit14->text(), "2") << "days are whole";
    m->btnCon_mov->click();
    EXPECT_EQ(m->currentWidget(), m->TabLis_mov);
    EXPECT_TRUE(m->btnInc_mov->isEnabled());

    // A value item: the dot typed is dropped, the item's fixed mark comes along.
    m->btnInc_mov->click();
    m->edtCodch->setFocus();
    QTest::keyClicks(m->edtCodch, "GRATIF");
    QTest::keyClick(m->edtCodch, Qt::Key_Return);
    EXPECT_EQ(m->edtMov->text(), "  Digite o Valor:");
    EXPECT_EQ(m->DBRadioGroup4->itemIndex(), 0);
    m->DBEdit14->clear();
    m->DBEdit14->setFocus();
    QTest::keyClicks(m->DBEdit14, "1.234,56");
    EXPECT_EQ(m->DBEdit14->text(), "1234,56");
    m->btnCon_mov->click();

    committedOnly();
    EXPECT_DOUBLE_EQ(scalar("select QTD from P_MOVIMENTACAO where MAT = '00001' and CODCH = '301'").toDouble(), 2);
    EXPECT_EQ(scalar("select cast(DATAM as date) from P_MOVIMENTACAO where MAT = '00001' and CODCH = '301'").toDate(),
              QDate(2026, 3, 31));
    EXPECT_DOUBLE_EQ(scalar("select QTD from P_MOVIMENTACAO where MAT = '00001' and CODCH = '302'").toDouble(),
                     1234.56);
    EXPECT_EQ(scalar("select FIXO from P_MOVIMENTACAO where MAT = '00001' and CODCH = '302'").toString(), "S");
}

TEST_F(RegisterTabTest, HandLineRefusesANegativeValueWithAMessage)
{
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    f.atualiza();
    kx::payroll::PaginasProventos *p = f.PageControl3;
    f.btnInc_prov->click();
    EXPECT_EQ(p->currentWidget(), p->TabEdi_prov);
    EXPECT_FALSE(f.btnExc_prov->isEnabled());
    p->edtCodchp->setFocus();
    QTest::keyClicks(p->edtCodchp, "001");
    QTest::keyClick(p->edtCodchp, Qt::Key_Return);
    p->DBRadioGroup6->setItemIndex(0);
    p->DBEdit2->setText("-1");
    dialogs.answer(Button::Ok);
    p->btnCon_prov->click();
    EXPECT_EQ(dialogs.shown().last().text, kx::payroll::MsgValorNegativo);
    EXPECT_EQ(p->currentWidget(), p->TabEdi_prov) << "the line stays for correction";
    EXPECT_EQ(dm->PS_Prov->state(), Dataset::State::Insert);

    p->DBEdit2->setText("0");
    p->btnCon_prov->click();
    EXPECT_EQ(p->currentWidget(), p->TabLis_prov);
    EXPECT_TRUE(f.btnExc_prov->isEnabled());
    committedOnly();
    EXPECT_EQ(scalar("select CODCH || '/' || TIPO from P_PROVENTOS where MAT = '00001'").toString(), "001/M");
    EXPECT_DOUBLE_EQ(scalar("select VALOR from P_PROVENTOS where MAT = '00001'").toDouble(), 0);
}

TEST_F(RegisterTabTest, ReadjustmentListOrdersByNameOrJobEitherWay)
{
    employee("00002", "BRUNO", QDate(2021, 1, 1));
    employee("00003", "CARLA", QDate(2021, 1, 1), {}, QStringLiteral("N"));
    employee("00004", "DANIEL", QDate(2021, 1, 1), {}, QVariant(QMetaType(QMetaType::QString)));
    exec("update P_FOLHA set CARGO = case MAT when '00001' then 'PADEIRO' when '00002' then 'ATENDENTE' "
         "else 'CAIXA' end");
    open();
    TPF_Ajuste a;
    auto nomes = [this] {
        QStringList r;
        Dataset *d = dm->PS_Folha;
        for (int i = 0; i < d->recordCount(); ++i)
            r << d->valueAt(i, d->field("EMPREGADO")->index()).toString().trimmed();
        return r;
    };
    const struct
    {
        QPushButton *botao;
        QStringList ordem;
    } passos[] = {
        {a.btnEmp, {"ANA", "BRUNO", "DANIEL"}}, // the inactive one left out, a null flag counts as active
        {a.btnEmp, {"DANIEL", "BRUNO", "ANA"}}, // the same button reverses
        {a.btnCar, {"BRUNO", "DANIEL", "ANA"}}, // the other starts ascending
        {a.btnEmp, {"ANA", "BRUNO", "DANIEL"}},
    };
    for (const auto &p : passos) {
        p.botao->click();
        EXPECT_EQ(nomes(), p.ordem);
    }
    EXPECT_FALSE(a.btnEmp->icon().isNull());
    EXPECT_TRUE(a.btnCar->icon().isNull());
}

TEST_F(RegisterTabTest, VacationExplanationOpensTheConfiguredAddressOnly)
{
    QList<QUrl> abertos;
    const auto anterior = kx::sys::setDocumentOpener([&](const QUrl &u) {
        abertos << u;
        return true;
    });
    TPESSOAL &f = open();
    EXPECT_EQ(f.lblLinkFerias->text(), "Confira neste link uma explicação, clicando aqui");
    EXPECT_EQ(f.lblLinkFerias->cursor().shape(), Qt::PointingHandCursor);
    auto clica = [&f] {
        QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(f.lblLinkFerias, &solta);
    };
    dialogs.answer(Button::Ok);
    clica();
    EXPECT_TRUE(abertos.isEmpty()) << "no address of our own";
    EXPECT_TRUE(dialogs.shown().last().text.contains("ExplicacaoFerias"));

    {
        QFile ini(QDir(program.path()).filePath("kordex.ini"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("\n[Enderecos]\nExplicacaoFerias=http://127.0.0.1/ferias28e29.html\n");
    }
    clica();
    kx::sys::setDocumentOpener(anterior);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos.first(), QUrl("http://127.0.0.1/ferias28e29.html"));
}

TEST_F(RegisterTabTest, HealthAndSafetyCodeButtonOpensItsTableAndListsItAgain)
{
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    f.atualiza_ficha();
    f.btnS2210->click();
    kx::payroll::PaginasRegistro *p = f.abaSST[0]->Registros;
    p->btnInc->click();
    QStringList abertos;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TTF_Agente_Causador"),
                                     [&](QWidget *, int tag, const QVariantMap &) {
                                         abertos << QStringLiteral("TTF_Agente_Causador %1").arg(tag);
                                         exec("insert into T_AGENTE_CAUSADOR (COD_AGECAU, DESCRICAO) "
                                              "values ('999999999', 'AGENTE NOVO')");
                                     });
    auto *cb = qobject_cast<QComboBox *>(p->ficha->controle("COD_AGECAU"));
    ASSERT_NE(cb, nullptr);
    EXPECT_LT(cb->findData("999999999"), 0);
    auto *botao = f.abaSST[0]->findChild<QPushButton *>("btnCOD_AGECAU");
    ASSERT_NE(botao, nullptr);
    botao->click();
    EXPECT_EQ(abertos, QStringList{"TTF_Agente_Causador 0"});
    EXPECT_GE(cb->findData("999999999"), 0) << "the table's rows listed again";
    EXPECT_EQ(p->currentWidget(), p->Edicao) << "the record being typed stays open";
}

// The code tables behind the health-and-safety and leave records have forms
// of their own: a code added there is offered by the record being typed.
TEST_F(RegisterTabTest, RecordCodeButtonsOpenTheTableFormsAndOfferTheNewCode)
{
    TPESSOAL &f = open();
    kx::registers::registraTabelasCodigo();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    f.atualiza_ficha();
    struct Caso
    {
        QPushButton *menu;
        kx::payroll::PaginasRegistro *paginas;
        const char *coluna, *forma, *chave, *codigo;
    };
    const Caso casos[] = {
        {f.btnS2210, f.abaSST[0]->Registros, "COD_PARCOR", "TTF_Parte_Corpo", "COD_PARCOR", "753030000"},
        {f.btnS2210, f.abaSST[0]->Registros, "COD_NATLES", "TTF_Natureza_Lesao", "COD_NATLES", "702000000"},
        {f.btnS2240, f.abaSST[2]->Registros, "CODAGNOC", "TTF_Fatores_Risco", "COD_FATRIS", "01.01.001"},
        {f.btnS2230, f.abaAfastamento->Afastamentos, "CODMOTAFAST", "TTF_Motivos_Afast", "COD_MOTAFA", "03"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.forma);
        c.menu->click();
        if (c.paginas->currentWidget() != c.paginas->Edicao)
            c.paginas->btnInc->click();
        auto *cb = qobject_cast<QComboBox *>(c.paginas->ficha->controle(QLatin1String(c.coluna)));
        ASSERT_NE(cb, nullptr);
        EXPECT_LT(cb->findData(QLatin1String(c.codigo)), 0);
        bool visto = false;
        incluiNaTabela(QLatin1String(c.forma),
                       {{QLatin1String(c.chave), QLatin1String(c.codigo)}, {"DESCRICAO", QStringLiteral("NOVO")}},
                       &visto);
        auto *botao = c.paginas->findChild<QPushButton *>(QStringLiteral("btn") + QLatin1String(c.coluna));
        ASSERT_NE(botao, nullptr);
        botao->click();
        EXPECT_TRUE(visto);
        EXPECT_GE(cb->findData(QLatin1String(c.codigo)), 0) << "the new code offered";
        EXPECT_EQ(c.paginas->currentWidget(), c.paginas->Edicao) << "the record being typed stays open";
    }
}

TEST_F(RegisterTabTest, EnterMovesOnInTheVacationEdits)
{
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    f.atualiza_ficha();
    f.btnS2206->click();
    kx::payroll::AbaFerias *aba = f.abaFerias;
    aba->btnInc_fer->click();
    aba->edtPfi->setValue("01/01/2025");
    aba->edtPff->setValue("31/12/2025");
    aba->edtDfi->setValue("02/03/2026");
    aba->edtDff->setValue("31/03/2026");
    aba->edtDiasVend->setText("0");
    aba->edtFaltas->setText("0");
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{aba->edtPfi, aba->edtPff, aba->edtDfi, aba->edtDff,
                                                           aba->edtDiasVend, aba->edtFaltas, aba->edtRemu}) {
        e->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), e);
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), e) << e->objectName().toStdString();
        EXPECT_TRUE(aba->isAncestorOf(QApplication::focusWidget())) << e->objectName().toStdString();
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The screen check of the whole program, on the personnel form alone: on a
// 1366x768 notebook every button is in view or in a scrolled area.
TEST_F(RegisterTabTest, FormFitsANotebookScreen)
{
    TPESSOAL &f = open();
    const QSize tela(1366, 768 - 40);
    EXPECT_LE(f.minimumSizeHint().width(), tela.width());
    EXPECT_LE(f.minimumSizeHint().height(), tela.height());
    f.resize(tela);
    for (QWidget *aba : {f.TabPes, f.TabCad, f.TabEstagio}) {
        f.PageControl1->setCurrentWidget(aba);
        QCoreApplication::processEvents();
        for (QAbstractButton *b : f.findChildren<QAbstractButton *>()) {
            if (!b->isVisible() || b->window() != &f)
                continue;
            bool rola = false;
            for (const QWidget *p = b->parentWidget(); p && p != &f; p = p->parentWidget())
                rola = rola || qobject_cast<const QAbstractScrollArea *>(p);
            if (rola)
                continue;
            const QRect r(b->mapTo(&f, QPoint(0, 0)), b->size());
            EXPECT_TRUE(f.rect().contains(r)) << b->objectName().toStdString() << " " << b->text().toStdString();
        }
    }
}

TEST(AdmissionYear, AfterTheCompetenceYearOnly)
{
    struct Caso
    {
        const char *admissao, *competencia;
        bool depois;
    };
    const Caso casos[] = {{"10/01/2027", "03/2026", true},  {"31/12/2026", "03/2026", false},
                          {"01/01/2025", "03/2026", false}, {"  /  /    ", "03/2026", false},
                          {"10/01/20  ", "03/2026", false}, {"10/01/2027", "  /    ", false}};
    for (const Caso &c : casos)
        EXPECT_EQ(kx::payroll::admissaoAposCompetencia(QLatin1String(c.admissao), QLatin1String(c.competencia)),
                  c.depois)
            << c.admissao << " " << c.competencia;
}

// Leaving the admission date: a year after the competence's is pointed out,
// and the union-day box is asked only in the admission month when the office
// pays that day by the year. The accident date shares the check.
TEST_F(RegisterTabTest, LeavingTheAdmissionDateChecksItsYear)
{
    exec("update O_VARIAVEL set CALSIA = 'S'");
    dm->OS_Variavel->refresh();
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    f.btnEdi->click();
    QWidget *admissao = aba().controle("ADMISSAO");
    QWidget *nome = aba().controle("EMPREGADO");

    digita("ADMISSAO", "15/03/2026");
    admissao->setFocus();
    nome->setFocus();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(aba().controle("ISIND")->isVisibleTo(&aba())) << "admitted in the competence month";

    digita("ADMISSAO", "10/01/2027");
    dialogs.answer(Button::Ok);
    admissao->setFocus();
    nome->setFocus();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().last().text, kx::payroll::MsgAnoAdmissao);
    EXPECT_EQ(dialogs.shown().last().messageKind, kx::ui::MessageKind::Information);
    EXPECT_FALSE(aba().controle("ISIND")->isVisibleTo(&aba()));
    aba().btnDesCad->click();

    // the list leaves out who is admitted after the month: the row as read
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    dm->PS_Folha->edit();
    dm->PS_Folha->setValue("ADMISSAO", QDate(2027, 1, 10));
    dm->PS_Folha->post();
    f.atualiza_ficha();
    f.btnS2210->click();
    kx::payroll::PaginasRegistro *p = f.abaSST[0]->Registros;
    p->btnInc->click();
    dialogs.answer(Button::Ok);
    p->ficha->controle("DTACID")->setFocus();
    p->ficha->controle("HRACID")->setFocus();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().last().text, kx::payroll::MsgAnoAdmissao);
}

// Leaving the union box re-queries the floors to the union chosen.
TEST_F(RegisterTabTest, LeavingTheUnionListsItsFloors)
{
    exec("insert into O_SIND (CDSIND, NOMESIND) values ('01', 'COMERCIO')");
    exec("insert into O_SIND (CDSIND, NOMESIND) values ('02', 'INDUSTRIA')");
    exec("insert into O_PISO (CDSIND, CDPISO, DESCR, VALOR, TIPOPG) values ('01', '01', 'BALCONISTA', 1800, 'M')");
    exec("insert into O_PISO (CDSIND, CDPISO, DESCR, VALOR, TIPOPG) values ('02', '01', 'OPERADOR', 2100, 'M')");
    exec("insert into O_PISO (CDSIND, CDPISO, DESCR, VALOR, TIPOPG) values ('02', '02', 'TORNEIRO', 2600, 'M')");
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    f.btnEdi->click();
    digita("CDSIND", "02");
    aba().controle("CDSIND")->setFocus();
    aba().controle("EMPREGADO")->setFocus();
    Dataset *pisos = dm->OS_Piso;
    ASSERT_TRUE(pisos->isOpen());
    QStringList lidos;
    for (pisos->first(); !pisos->eof(); pisos->next())
        lidos << pisos->field("CDSIND")->asString().trimmed() + "/" + pisos->field("DESCR")->asString().trimmed();
    EXPECT_EQ(lidos, (QStringList{"02/OPERADOR", "02/TORNEIRO"}));
    auto *cb = qobject_cast<QComboBox *>(aba().controle("CDPISO"));
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->count(), 2);
    EXPECT_GE(cb->findData("02"), 0);
    aba().btnDesCad->click();
}

// "..." beside the code boxes opens each code table in its normal mode; a
// code added there is offered on return.
TEST_F(RegisterTabTest, CodeBoxButtonsOpenTheirTables)
{
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    f.btnEdi->click();
    struct Caso
    {
        const char *coluna, *chave, *insercao, *codigo;
    };
    const Caso casos[] = {
        {"CODA", "TTF_Coda", "insert into T_CODA (COD_CODA, DESCRICAO) values ('99', 'NOVA')", "99"},
        {"VINCULO", "TTF_Vinc", "insert into T_VINC (COD_VINC, DESCRICAO) values ('90', 'NOVO')", "90"},
        {"CAT", "TTF_Cat", "insert into T_CAT (COD_CAT, DESCRICAO) values (901, 'NOVA')", "901"},
        {"CODNAC", "TTF_Nac", "insert into T_NAC (COD_NAC, DESCRICAO) values ('99', 'NOVA')", "99"},
        {"GI", "TTF_Gri", "insert into T_GRI (COD_GRI, DESCRICAO) values (9, 'NOVO')", "9"},
        {"RACA", "TTF_Raca", "insert into T_RACA (COD_RACA, DESCRICAO) values ('9', 'NOVA')", "9"},
        {"AGNO", "TTF_Ocor", "insert into T_OCOR (COD_OCOR, DESCRICAO) values (9, 'NOVA')", "9"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        QStringList abertos;
        kx::ui::ModuleRegistry::registra(QLatin1String(c.chave), [&](QWidget *, int tag, const QVariantMap &) {
            abertos << QStringLiteral("%1 %2").arg(QLatin1String(c.chave)).arg(tag);
            exec(QLatin1String(c.insercao));
        });
        auto *cb = qobject_cast<QComboBox *>(aba().controle(QLatin1String(c.coluna)));
        ASSERT_NE(cb, nullptr);
        const QString antes = cb->currentData().toString();
        EXPECT_LT(cb->findData(QLatin1String(c.codigo)), 0);
        auto *botao = aba().findChild<QPushButton *>(QStringLiteral("btn") + QLatin1String(c.coluna));
        ASSERT_NE(botao, nullptr);
        botao->click();
        EXPECT_EQ(abertos, QStringList{QStringLiteral("%1 0").arg(QLatin1String(c.chave))});
        EXPECT_GE(cb->findData(QLatin1String(c.codigo)), 0) << "the new code offered";
        EXPECT_EQ(cb->currentData().toString(), antes) << "nothing copied back";
    }
    aba().btnDesCad->click();
}

// The month's inputs list shows the item's description, information mark
// and unit beside its code.
TEST_F(RegisterTabTest, MonthInputsListColumns)
{
    TPESSOAL &f = open();
    QStringList titulos;
    QHeaderView *h = f.DBGrid2->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int c = h->logicalIndex(v);
        if (!f.DBGrid2->isColumnHidden(c))
            titulos << f.DBGrid2->model()->headerData(c, Qt::Horizontal).toString();
    }
    EXPECT_EQ(titulos, (QStringList{"C CH", "Descrição", "Vi", "UN", "QTD/VR", "Fixo", "TOMADOR"}));
}

// "Cadastrar Horários (S-1050)" opens the schedules; one added there is
// offered by the weekday boxes on return.
TEST_F(RegisterTabTest, ScheduleButtonOpensTheSchedulesAndOffersTheNewOne)
{
    TPESSOAL &f = open();
    kx::registers::registraTabelasCodigo();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    f.btnEdi->click();
    auto *segunda = qobject_cast<QComboBox *>(aba().controle("LETRA"));
    ASSERT_NE(segunda, nullptr);
    EXPECT_LT(segunda->findData("Z"), 0);
    bool visto = false;
    incluiNaTabela("TTF_Horario", {{"LETRA", QStringLiteral("Z")}, {"HENT", QStringLiteral("08:00")}}, &visto);
    aba().btnHorarios->click();
    EXPECT_TRUE(visto);
    EXPECT_GE(segunda->findData("Z"), 0);
    aba().btnDesCad->click();
}

// The admission salary as a new user may type it: a dot groups thousands
// only, so a dot standing for the decimal comma is refused with the
// save-error message and the salary on record stays.
TEST_F(RegisterTabTest, AdmissionSalaryTypedWithADotIsRefusedNotMultiplied)
{
    exec("update P_FOLHA set SB = 1000 where MAT = '00001'");
    const struct
    {
        const char *digitado;
        bool grava;
        double sb;
    } casos[] = {
        {"1.500,50", true, 1500.50}, {"2500,5", true, 2500.50},  {"3000", true, 3000.00},
        {"1500.50", false, 3000.00}, {"1.5", false, 3000.00},    {"12,34.5", false, 3000.00},
        {"mil", false, 3000.00},     {"", true, 0.00},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        salvaAna("SB", QString::fromUtf8(c.digitado), c.grava ? QString() : kx::payroll::MsgErroGravacao);
        EXPECT_DOUBLE_EQ(scalar("select coalesce(SB, 0) from P_FOLHA where MAT = '00001'").toDouble(), c.sb);
    }
}

// A termination date typed on the register before the admission (ANA was
// admitted on 01/01/2020) is refused as the termination panel refuses it.
TEST_F(RegisterTabTest, TerminationDateBeforeTheAdmissionIsRefused)
{
    const struct
    {
        const char *demissao;
        bool grava;
        const char *gravada;
    } casos[] = {
        {"31/12/2019", false, ""},
        {"01/01/2020", true, "2020-01-01"},
        {"02/01/2015", false, ""},
        {"10/03/2026", true, "2026-03-10"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.demissao);
        // each case on an employee still employed, as the list shows him
        exec("update P_FOLHA set DEMISSAO = null where MAT = '00001'");
        salvaAna("DEMISSAO", QString::fromLatin1(c.demissao),
                 c.grava ? QString() : kx::payroll::MsgDemissaoAntesAdmissao);
        EXPECT_EQ(scalar("select coalesce(cast(cast(DEMISSAO as date) as varchar(10)), '') from P_FOLHA "
                         "where MAT = '00001'")
                      .toString()
                      .toStdString(),
                  c.gravada);
    }
}

// Another desk changed the company row since this one read it: editing an
// employee still opens, and the company row keeps what that desk wrote.
TEST_F(RegisterTabTest, EditOpensWhileAnotherDeskChangedTheCompany)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    committedOnly();
    rights({QStringLiteral("1"), QStringLiteral("2")});
    employee("00002", "BRUNO", QDate(2021, 5, 10));
    TPESSOAL &f = open();
    ASSERT_TRUE(f.btnEdi->isEnabled());
    execElsewhere(QStringLiteral("update O_EMPRESA set MAT = '00099', EMAIL = 'outra@mesa.com.br' where COD_EMP = 7"));
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00002"));
    f.btnEdi->click();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabCad);
    EXPECT_EQ(dm->PS_Folha->state(), Dataset::State::Edit);
    EXPECT_EQ(committed(QStringLiteral("select MAT || '|' || EMAIL from O_EMPRESA where COD_EMP = 7")).toString(),
              "00099|outra@mesa.com.br");
    aba().btnDesCad->click();
    EXPECT_EQ(dm->PS_Folha->field("MAT")->asString(), "00002") << "the list comes back to the employee edited";
}

// An opening refused on the way (here the list refusing the edit, as a
// failing server would) leaves the list, its tab and its buttons as they
// were; once the cause is gone the edit opens.
TEST_F(RegisterTabTest, FailedEditLeavesTheBarAsItWas)
{
    TPESSOAL &f = open();
    ASSERT_TRUE(dm->PS_Folha->locate("MAT", "00001"));
    ASSERT_TRUE(f.btnNov->isEnabled());
    ASSERT_TRUE(f.btnEdi->isEnabled());
    ASSERT_TRUE(f.btnExc->isEnabled());
    const auto before = dm->PS_Folha->beforeEdit;
    dm->PS_Folha->beforeEdit = [](Dataset &) { throw DbError(QStringLiteral("connection lost")); };
    EXPECT_THROW(f.btnEdiClick(), DbError);
    dm->PS_Folha->beforeEdit = before;
    for (QPushButton *b : {f.btnNov, f.btnEdi, f.btnExc})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPes);
    EXPECT_TRUE(f.TabPes->isEnabled());
    EXPECT_FALSE(f.TabCad->isEnabled());
    EXPECT_EQ(dm->PS_Folha->state(), Dataset::State::Browse);

    f.btnEdi->click();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabCad);
    EXPECT_FALSE(f.btnEdi->isEnabled());
}
