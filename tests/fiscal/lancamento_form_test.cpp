#include "fiscal/FR_Ciap.h"
#include "fiscal/FiscalPeriodo.h"
#include "fiscal/RegrasLancamento.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/fiscal/fiscal_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using kx::ui::Button;
namespace rl = kx::fiscal;

namespace {

// A company of São Paulo with its series, situations, CFOPs, a supplier, a
// customer and a payment form in three monthly instalments; the period of
// March 2024 confirmed.
class Lancamento : public FiscalTest
{
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, DESCRICAO) values (1, 7, 'NF', '1', 'MODELO 1')");
        exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, DESCRICAO) values (2, 7, 'NFE', '1', 'DANFE')");
        exec("insert into T_SITR (COD_SITR, DESCRICAO, OP, CFED, CFEF, CFSD, CFSF) "
             "values ('1700', 'TRIBUTADA', 'TR', '1.102', '2.102', '5.102', '6.102')");
        exec("insert into T_SITR (COD_SITR, DESCRICAO, OP, CFED, CFEF, CFSD, CFSF) "
             "values ('0700', 'TRIBUTADA 7', 'TR', '1.102', '2.102', '5.102', '6.102')");
        exec("insert into T_SITR (COD_SITR, DESCRICAO, OP, CFED, CFEF, CFSD, CFSF) "
             "values ('1200', 'TRIBUTADA 12', 'TR', '1.102', '2.102', '5.102', '6.102')");
        exec("insert into T_SITR (COD_SITR, DESCRICAO, OP, CFED, CFEF, CFSD, CFSF) "
             "values ('OU', 'OUTRAS', 'OU', '1.949', '2.949', '5.949', '6.949')");
        exec("insert into T_SITR (COD_SITR, DESCRICAO, OP, CFED, CFEF, CFSD, CFSF) "
             "values ('DEV', 'DEVOLUCAO', 'OU', '1.202', '2.202', '5.202', '6.202')");
        for (const char *c : {"1.102", "1.202", "1.949", "2.102", "5.102", "5.202", "5.949", "6.102", "6.202"})
            exec("insert into T_CFOP (COD_CFOP, DESCRICAO) values (:p0, 'X')", {QString::fromLatin1(c)});
        exec("insert into F_FORNECEDOR (COD_FORNECEDOR, RAZAO_SOCIAL, COD_EMP, COD_USUARIO, ESTADO) "
             "values (1, 'ACME LTDA', 7, 3, 'SP')");
        exec("insert into F_CLIENTE (COD_CLIENTE, RAZAO_SOCIAL, COD_EMP, COD_USUARIO, ESTADO) "
             "values (1, 'CLIENTE MINEIRO', 7, 3, 'MG')");
        exec("insert into F_FORMAPAG (COD_FORPAG, DESCRICAO, QTDPARCELAS, PRIMVENC, INTERVALODIAS) "
             "values (1, '30/60/90', 3, 30, 30)");
    }

    // Shows the form with March 2024 confirmed; acao runs inside its event loop.
    void mostraForm(const std::function<void(TFF_FISCAL *)> &acao)
    {
        mostra<TFF_FISCAL>(0, [&](TFF_FISCAL *f) {
            f->edtDatai->setText("01/03/2024");
            f->edtDataiExit();
            f->edtDatafExit();
            acao(f);
        });
    }

    // Types into a field and presses Enter, as the user does.
    static void digita(QWidget *campo, const QString &texto)
    {
        campo->setFocus();
        if (auto *e = qobject_cast<QLineEdit *>(campo)) {
            e->selectAll();
            QTest::keyClicks(e, texto);
        } else if (auto *c = qobject_cast<QComboBox *>(campo)) {
            c->setEditText(texto);
        }
        enter(campo);
    }

    // A new exit of the series given (its species, series and code).
    static void novaSaida(TFF_FISCAL *f, const QString &especie, const QString &descricao, int codigo)
    {
        QTest::mouseClick(f->btnNov_Sai, Qt::LeftButton);
        f->smbAidf->setEditText(rl::itemSerie(especie, "1", "", descricao, codigo));
        enter(f->smbAidf);
    }

    // The form active again once a chooser shown over it has closed.
    static void reativa(QWidget *f)
    {
        f->activateWindow();
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }

    static void enter(QWidget *campo)
    {
        QTest::keyClick(campo, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The head of a new entry from the keyboard: series NF 1, number, day 10,
    // the supplier chosen, the UF proposed, the accounting value.
    void cabecalhoEntrada(TFF_FISCAL *f, const QString &nnf, const QString &valorc, const QString &dia = "10")
    {
        QTest::mouseClick(f->btnNov_Ent, Qt::LeftButton);
        EXPECT_TRUE(f->cmbAidf->hasFocus());
        enter(f->cmbAidf);
        digita(f->edtNNF, nnf);
        digita(f->edtDiaEnt, dia);
        EXPECT_EQ(f->edtEmissao->text(), dia.rightJustified(2, '0') + QStringLiteral("/03/2024"));
        enter(f->edtEmissao);
        dialogos.form("TFF_Fornecedor", [](QDialog *d) { d->accept(); });
        digita(f->edtFornecedor, "1");
        reativa(f);
        EXPECT_EQ(f->edtUF->currentText(), QStringLiteral("SP"));
        f->edtUF->setFocus();
        enter(f->edtUF);
        EXPECT_EQ(f->cmbSitr->currentText(), QStringLiteral("1700    |  TRIBUTADA"));
        digita(f->edtValorc, valorc);
    }

    // The menu item whose text starts with the one given.
    static QAction *item(QMenu *menu, const QString &texto)
    {
        for (QAction *a : menu->actions())
            if (a->text().startsWith(texto))
                return a;
        return nullptr;
    }

    // One text from the database, as GoogleTest prints it.
    std::string texto(const QString &sql) { return scalar(sql).toString().toStdString(); }

    int comitadas(const QString &tabela)
    {
        return scalar(QStringLiteral("select count(*) from %1").arg(tabela)).toInt();
    }

    // The database served through a private server, for a second desk.
    bool duasMesas()
    {
        if (!shareThroughServer())
            return false;
        soOConfirmado();
        return true;
    }

    // The nine tables of the fiscal books, row counts and amounts, as committed.
    QString livros()
    {
        QStringList r;
        for (const char *t : {"F_ENTRADA", "F_ENTRADA_SITR", "F_ENTRADA_DUPL", "F_ENTRADA_PRODUTOS", "F_ENTRADA_BEM",
                              "F_SAIDA", "F_SAIDA_SITR", "F_SAIDA_FATU", "F_SAIDA_PRODUTOS"})
            r << committed(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))).toString();
        r << committed("select sum(VALORC) from F_ENTRADA").toString()
          << committed("select sum(VAP) || '/' || sum(ICM) from F_ENTRADA_SITR").toString();
        return r.join(QLatin1Char(' '));
    }

    // A click where the user points, which also moves the focus there.
    static void clica(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

// 1000,00 broken into 600,00 at 17 % and 400,00 of other: ICMS 102,00, the
// difference walks to zero, Enter on the waiting edit saves and commits.
TEST_F(Lancamento, EntradaEmDuasLinhasPeloTeclado)
{
    mostraForm([&](TFF_FISCAL *f) {
        cabecalhoEntrada(f, "1", "1000");
        EXPECT_EQ(f->edtDif->text(), QStringLiteral("1000,00"));
        enter(f->cmbSitr);
        EXPECT_EQ(f->cmbCfop->currentText(), QStringLiteral("1.102"));
        enter(f->cmbCfop);
        EXPECT_TRUE(f->edtValor->hasFocus());
        digita(f->edtValor, "600");
        EXPECT_EQ(f->edtDif->text(), QStringLiteral("400,00"));
        EXPECT_EQ(f->edtAl->text(), QStringLiteral("17,00"));
        EXPECT_EQ(f->edtICMS->text(), QStringLiteral("102,00"));
        EXPECT_TRUE(f->edtAl->hasFocus());
        enter(f->edtAl);
        EXPECT_EQ(f->edtICMS->text(), QStringLiteral("102,00"));
        enter(f->edtICMS);
        EXPECT_TRUE(f->cmbSitr->hasFocus());
        EXPECT_EQ(f->edtValor->text(), QStringLiteral("400,00"));
        digita(f->cmbSitr, "OU      |  OUTRAS");
        EXPECT_EQ(f->cmbCfop->currentText(), QStringLiteral("1.949"));
        enter(f->cmbCfop);
        enter(f->edtValor);
        EXPECT_EQ(f->edtDif->text(), QStringLiteral("0,00"));
        EXPECT_TRUE(f->edtSalvar->hasFocus());
        EXPECT_TRUE(f->btnSal->font().bold());
        enter(f->edtSalvar);
        // Saved: the page waits for the next document.
        EXPECT_TRUE(f->edtNNF->text().isEmpty());
        EXPECT_EQ(f->novaEntrada, QStringLiteral("S"));
        EXPECT_FALSE(f->btnSal->font().bold());
        EXPECT_TRUE(f->cmbAidf->hasFocus());
    });
    soOConfirmado();
    EXPECT_EQ(texto("select NNF || '/' || cast(VALORC as integer) || '/' || COD_FOR || '/' || UF || '/' || "
                     "extract(day from DATAE) || '/' || extract(day from DATAD) from F_ENTRADA"), "1/1000/1/SP/10/10");
    EXPECT_EQ(texto("select list(trim(ST) || ' ' || CF || ' ' || cast(VAP as integer) || ' ' || "
                     "coalesce(cast(ICM * 100 as integer), -1), ',') from (select * from F_ENTRADA_SITR order by ST)"), "1700 1.102 600 10200,OU 1.949 400 -1");
}

TEST_F(Lancamento, IcmsTruncadoNaPropostaEArredondadoNaAliquota)
{
    mostraForm([&](TFF_FISCAL *f) {
        cabecalhoEntrada(f, "2", "100");
        enter(f->cmbSitr);
        enter(f->cmbCfop);
        digita(f->edtValor, "10,57");
        EXPECT_EQ(f->edtICMS->text(), QStringLiteral("1,79"));
        // A rate below 1 is refused and the code's rate comes back.
        dialogos.answer(Button::Ok);
        digita(f->edtAl, "0");
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgAliquotaZero);
        EXPECT_EQ(f->edtAl->text(), QStringLiteral("17,00"));
        EXPECT_TRUE(f->edtAl->hasFocus());
        enter(f->edtAl);
        EXPECT_EQ(f->edtICMS->text(), QStringLiteral("1,80"));
        EXPECT_TRUE(f->edtICMS->hasFocus());
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
}

// The number left twice starts one header only; a day out of range keeps
// the focus in the day.
TEST_F(Lancamento, NumeroDeixadoDuasVezesUmCabecalhoSo)
{
    mostraForm([&](TFF_FISCAL *f) {
        QTest::mouseClick(f->btnNov_Ent, Qt::LeftButton);
        enter(f->cmbAidf);
        digita(f->edtNNF, "7");
        const int linhas = dm->FS_Entrada->recordCount();
        digita(f->edtDiaEnt, "10");
        f->edtNNF->setFocus();
        enter(f->edtNNF);
        EXPECT_EQ(dm->FS_Entrada->recordCount(), linhas);
        dialogos.answer(Button::Ok);
        digita(f->edtDiaEnt, "32");
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgDiaInvalido);
        EXPECT_TRUE(f->edtDiaEnt->hasFocus());
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
    soOConfirmado();
    EXPECT_EQ(comitadas("F_ENTRADA"), 0);
}

TEST_F(Lancamento, CfopDoLadoErradoERecusado)
{
    mostraForm([&](TFF_FISCAL *f) {
        QTest::mouseClick(f->btnNov_Ent, Qt::LeftButton);
        dialogos.answer(Button::Ok);
        digita(f->cmbCfop, "5.102");
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgCfopInvalido);
        EXPECT_TRUE(f->cmbCfop->hasFocus());
        QTest::mouseClick(f->btnFec, Qt::LeftButton);
        QTest::mouseClick(f->btnNov_Sai, Qt::LeftButton);
        const int antes = int(dialogos.shown().size());
        for (const char *cfop : {"1.102", "5102"}) {
            dialogos.answer(Button::Ok);
            digita(f->smbCfop, QString::fromLatin1(cfop));
            EXPECT_TRUE(f->smbCfop->hasFocus()) << cfop;
        }
        EXPECT_EQ(dialogos.shown().size(), antes + 2);
        digita(f->smbCfop, "5.102");
        EXPECT_FALSE(f->smbCfop->hasFocus());
        EXPECT_EQ(dialogos.shown().size(), antes + 2);
    });
}

// Term payment: 100,00 in three, issued 10/01/2024.
TEST_F(Lancamento, ParcelasDaEntradaGeradasESalvas)
{
    mostraForm([&](TFF_FISCAL *f) {
        cabecalhoEntrada(f, "1", "100");
        f->edtEmissao->setText("10/01/2024");
        f->edtValorcExit();
        enter(f->cmbSitr);
        enter(f->cmbCfop);
        enter(f->edtValor);
        enter(f->edtAl);
        enter(f->edtICMS);
        f->radForma_pg->setItemIndex(1);
        f->radForma_pgClick();
        EXPECT_FALSE(f->cmbFormaPag->isHidden());
        digita(f->cmbFormaPag, "30/60/90");
        EXPECT_EQ(coluna(dm->FS_Entrada_Dupl, "DUP"), QStringList({"1-1", "1-2", "1-3"}));
        // Leaving the form again makes the same three, not six.
        f->cmbFormaPag->setFocus();
        enter(f->cmbFormaPag);
        EXPECT_EQ(dm->FS_Entrada_Dupl->recordCount(), 3);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
    });
    soOConfirmado();
    EXPECT_EQ(texto("select list(trim(DUP) || ' ' || cast(VALOR * 100 as integer) || ' ' || "
                     "extract(day from DATAV) || '/' || extract(month from DATAV), ',') "
                     "from (select * from F_ENTRADA_DUPL order by DUP)"), "1-1 3333 9/2,1-2 3333 10/3,1-3 3334 9/4");
}

// Lines adding up to more than the document are refused and nothing is committed.
TEST_F(Lancamento, LinhasAlemDoValorContabilSaoRecusadas)
{
    mostraForm([&](TFF_FISCAL *f) {
        cabecalhoEntrada(f, "3", "100");
        enter(f->cmbSitr);
        enter(f->cmbCfop);
        digita(f->edtValor, "150");
        enter(f->edtAl);
        enter(f->edtICMS);
        EXPECT_EQ(f->edtDif->text(), QStringLiteral("-50,00"));
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgLinhasExcedem + "\nExcesso: 50,00");
        EXPECT_EQ(f->novaEntrada, QStringLiteral("S"));
        EXPECT_EQ(f->edtNNF->text(), QStringLiteral("3"));
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
    soOConfirmado();
    EXPECT_EQ(comitadas("F_ENTRADA"), 0);
    EXPECT_EQ(comitadas("F_ENTRADA_SITR"), 0);
}

TEST_F(Lancamento, SalvarSemNumeroOuFornecedorOuComDiferenca)
{
    mostraForm([&](TFF_FISCAL *f) {
        QTest::mouseClick(f->btnNov_Ent, Qt::LeftButton);
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgNfObrigatorio);
        enter(f->cmbAidf);
        digita(f->edtNNF, "4");
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgSemFornecedor);
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
        cabecalhoEntrada(f, "5", "100");
        enter(f->cmbSitr);
        enter(f->cmbCfop);
        digita(f->edtValor, "60");
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgDiferenca + "\nFalta lançar: 40,00");
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
    soOConfirmado();
    EXPECT_EQ(comitadas("F_ENTRADA"), 0);
}

// A save the database refuses leaves nothing behind, not even the header
// written as the value was left.
TEST_F(Lancamento, SalvarQueFalhaNaoDeixaNadaPendente)
{
    mostraForm([&](TFF_FISCAL *f) {
        cabecalhoEntrada(f, "6", "100");
        enter(f->cmbSitr);
        enter(f->cmbCfop);
        enter(f->edtValor);
        enter(f->edtAl);
        enter(f->edtICMS);
        f->cmbCcustoe->setEditText("CENTRO DE CUSTO LONGO");
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgErroGravacao);
        EXPECT_EQ(f->novaEntrada, QStringLiteral("S"));
        // What the next commit takes does not include the failed document.
        dm->Tran_Main->commitRetaining();
    });
    soOConfirmado();
    EXPECT_EQ(comitadas("F_ENTRADA"), 0);
    EXPECT_EQ(comitadas("F_ENTRADA_SITR"), 0);
}

// An amount typed with a dot for the decimal comma is no number: "Salvar"
// stops on it with the conversion message instead of storing nothing, and
// the corrected document is saved with it.
TEST_F(Lancamento, QuantiaQueNaoENumeroParaOSalvar)
{
    chave("MIPI", "S");
    // The text refused in the field, the document still on the page.
    auto recusada = [&](QLineEdit *e, const QString &texto, QLineEdit *numero, const QString &nnf) {
        const QString antes = e->text();
        e->setText(texto);
        dialogos.answer(Button::Ok);
        QTest::mouseClick(qobject_cast<TFF_FISCAL *>(e->window())->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("'%1' não é um número válido").arg(texto))
            << e->objectName().toStdString();
        EXPECT_TRUE(e->hasFocus()) << e->objectName().toStdString();
        EXPECT_EQ(numero->text(), nnf);
        e->setText(antes);
    };
    mostraForm([&](TFF_FISCAL *f) {
        cabecalhoEntrada(f, "1", "100");
        enter(f->cmbSitr);
        enter(f->cmbCfop);
        enter(f->edtValor);
        enter(f->edtAl);
        enter(f->edtICMS);
        EXPECT_TRUE(f->edtBC_IPI->hasFocus());
        for (QLineEdit *e : {f->edtBC_IPI, f->edtIMP_IPI, f->edtIS_IPI, f->edtOU_IPI})
            recusada(e, "10.5", f->edtNNF, "1");
        f->edtIMP_IPI->setText("10,50");
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_TRUE(f->edtNNF->text().isEmpty());

        novaSaida(f, "NF", "MODELO 1", 1);
        digita(f->sdtNNF, "150");
        digita(f->sdtDiaEnt, "15");
        dialogos.form("TFF_Cliente", [](QDialog *d) { d->accept(); });
        digita(f->sdtCliente, "1");
        reativa(f);
        f->sdtUF->setFocus();
        enter(f->sdtUF);
        digita(f->sdtValorc, "500");
        f->smbCfop->setEditText("6.102");
        enter(f->smbCfop);
        enter(f->sdtValor);
        enter(f->sdtAl);
        enter(f->sdtICMS);
        for (QLineEdit *e : {f->sdtBCImp, f->sdtBC_IPI, f->sdtIMP_IPI, f->sdtIS_IPI, f->sdtOU_IPI})
            recusada(e, "1.2.3", f->sdtNNF, "150");
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(f->sdtNNF->text(), QStringLiteral("151"));
    });
    soOConfirmado();
    EXPECT_EQ(texto("select cast(BCIPI * 100 as integer) || '/' || cast(ICIPI * 100 as integer) from F_ENTRADA"),
              "10000/1050");
    EXPECT_EQ(texto("select cast(VALORC as integer) || '/' || cast(BCIMP as integer) from F_SAIDA"), "500/500");
}

// A date that does not exist (a month 13, the 30th of February, the 31st of
// April) stops Salvar with the conversion message on its field instead of
// saving the document without it, out of every book of its period.
TEST_F(Lancamento, DataQueNaoExisteParaOSalvar)
{
    const int id = documento(true, QDate(2024, 3, 2), "90", 90.0);
    exec("update F_ENTRADA set COD_FOR = 1 where ID_ENTRADA = :p0", {id});
    mostraForm([&](TFF_FISCAL *f) {
        ASSERT_TRUE(dm->FS_Entrada->locate("NNF", "90"));
        QTest::mouseClick(f->btnEdi_Ent, Qt::LeftButton);
        const struct
        {
            const char *dia, *mes, *emissao, *data;
            QLineEdit *campo;
        } casos[] = {
            {"02", "13/2024", "02/03/2024", "02/13/2024", f->edtDatal},
            {"30", "02/2024", "02/03/2024", "30/02/2024", f->edtDiaEnt},
            {"02", "03/2024", "31/02/2024", "31/02/2024", f->edtEmissao},
        };
        for (const auto &c : casos) {
            f->edtDiaEnt->setText(c.dia);
            f->edtDatal->setText(c.mes);
            f->edtEmissao->setText(c.emissao);
            dialogos.answer(Button::Ok);
            QTest::mouseClick(f->btnSal, Qt::LeftButton);
            EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("'%1' não é uma data válida").arg(c.data)) << c.data;
            EXPECT_TRUE(c.campo->hasFocus()) << c.data;
            EXPECT_EQ(f->novaEntrada, QStringLiteral("N")) << c.data;
        }
        f->edtEmissao->setText("01/03/2024");
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(f->novaEntrada, QStringLiteral("S"));

        QTest::mouseClick(f->btnFec, Qt::LeftButton);
        f->edtDatai->setText("01/04/2024");
        f->edtDataiExit();
        f->edtDatafExit();
        novaSaida(f, "NF", "MODELO 1", 1);
        digita(f->sdtNNF, "150");
        f->sdtDiaEnt->setText("31");
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("'31/04/2024' não é uma data válida"));
        EXPECT_TRUE(f->sdtDiaEnt->hasFocus());
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
    soOConfirmado();
    EXPECT_EQ(scalar("select DATAE from F_ENTRADA where ID_ENTRADA = :p0", {id}).toDate(), QDate(2024, 3, 2));
    EXPECT_EQ(scalar("select DATAD from F_ENTRADA where ID_ENTRADA = :p0", {id}).toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(comitadas("F_SAIDA"), 0);
}

// Cancelling a new entry before the value was left removes nothing; after
// it, the header and its lines; an edited entry comes back as it was.
TEST_F(Lancamento, CancelarDesfazNovaERestauraEditada)
{
    const int existente = documento(true, QDate(2024, 3, 2), "90", 90.0);
    mostraForm([&](TFF_FISCAL *f) {
        cabecalhoEntrada(f, "8", "100");
        enter(f->cmbSitr);
        enter(f->cmbCfop);
        enter(f->edtValor);
        enter(f->edtAl);
        enter(f->edtICMS);
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
        EXPECT_TRUE(f->cmbAidf->hasFocus());
        EXPECT_TRUE(f->cmbSitr->currentText().isEmpty());
        QTest::mouseClick(f->btnFec, Qt::LeftButton);
        ASSERT_TRUE(dm->FS_Entrada->locate("NNF", "90"));
        QTest::mouseClick(f->btnEdi_Ent, Qt::LeftButton);
        EXPECT_EQ(f->edtValorc->text(), QStringLiteral("90,00"));
        EXPECT_EQ(f->novaEntrada, QStringLiteral("N"));
        digita(f->edtValorc, "95");
        digita(f->edtValor, "95");
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
    soOConfirmado();
    EXPECT_EQ(texto("select list(NNF) from F_ENTRADA"), "90");
    EXPECT_DOUBLE_EQ(scalar("select VALORC from F_ENTRADA where ID_ENTRADA = :p0", {existente}).toDouble(), 90.0);
    EXPECT_DOUBLE_EQ(scalar("select sum(VAP) from F_ENTRADA_SITR").toDouble(), 90.0);
    EXPECT_EQ(comitadas("F_ENTRADA_DUPL"), 1);
}

TEST_F(Lancamento, ExcluirEntradaLevaOsFilhosSoComSim)
{
    const int id = documento(true, QDate(2024, 3, 2), "90", 90.0);
    exec("insert into F_ENTRADA_BEM (COD_EMP, ID, ID_ENTRADA, ORDEM) values (7, 1, :p0, 1)", {id});
    mostraForm([&](TFF_FISCAL *f) {
        dialogos.answer(Button::No);
        QTest::mouseClick(f->btnExc_Ent, Qt::LeftButton);
        EXPECT_EQ(dm->FS_Entrada->recordCount(), 1);
        dialogos.answer(Button::Yes);
        QTest::mouseClick(f->btnExc_Ent, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgEliminaCorrente);
        EXPECT_EQ(dm->FS_Entrada->recordCount(), 0);
    });
    soOConfirmado();
    for (const char *t : {"F_ENTRADA", "F_ENTRADA_SITR", "F_ENTRADA_DUPL", "F_ENTRADA_BEM"})
        EXPECT_EQ(comitadas(QString::fromLatin1(t)), 0) << t;
}

// A Simples company: only "SIMPLES", checked; a DEV line of 100 lowers the
// base to 400; the next number follows the saved one.
TEST_F(Lancamento, SaidaDoSimplesComDevolucaoEProximoNumero)
{
    chave("COD_TRIB", "Y");
    mostraForm([&](TFF_FISCAL *f) {
        QTest::mouseClick(f->btnNov_Sai, Qt::LeftButton);
        EXPECT_FALSE(f->scbSimples->isHidden());
        EXPECT_TRUE(f->scbSimples->isChecked());
        for (QCheckBox *c : {f->scbPis, f->scbCofins, f->scbCSLL, f->scbIRPJ})
            EXPECT_TRUE(c->isHidden() && !c->isChecked());
        EXPECT_TRUE(f->sdtNNFF->isHidden());
        EXPECT_EQ(f->sdtDatal->text(), QStringLiteral("03/2024"));
        enter(f->smbAidf);
        digita(f->sdtNNF, "150");
        digita(f->sdtDiaEnt, "15");
        EXPECT_TRUE(f->sdtCliente->hasFocus());
        dialogos.form("TFF_Cliente", [](QDialog *d) { d->accept(); });
        digita(f->sdtCliente, "1");
        reativa(f);
        EXPECT_EQ(f->sdtUF->currentText(), QStringLiteral("MG"));
        f->sdtUF->setFocus();
        enter(f->sdtUF);
        EXPECT_EQ(f->smbSitr->currentText(), QStringLiteral("1200    |  TRIBUTADA 12"));
        digita(f->sdtValorc, "500");
        EXPECT_EQ(f->sdtBCImp->text(), QStringLiteral("500,00"));
        digita(f->smbSitr, "DEV     |  DEVOLUCAO");
        EXPECT_EQ(f->smbCfop->currentText(), QStringLiteral("6.202"));
        // A CFOP of the state for a customer of Minas Gerais is asked about.
        dialogos.answer(Button::Yes);
        f->smbCfop->setEditText("5.202");
        enter(f->smbCfop);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgCfopEstadoInterno.arg("5.202", "MG"));
        digita(f->sdtValor, "100");
        EXPECT_EQ(f->sdtBCImp->text(), QStringLiteral("400,00"));
        EXPECT_TRUE(f->smbSitr->hasFocus());
        digita(f->smbSitr, "1700    |  TRIBUTADA");
        dialogos.answer(Button::Yes);
        f->smbCfop->setEditText("5.102");
        enter(f->smbCfop);
        enter(f->sdtValor);
        enter(f->sdtAl);
        enter(f->sdtICMS);
        EXPECT_EQ(f->sdtDif->text(), QStringLiteral("0,00"));
        EXPECT_TRUE(f->edtSalvar->hasFocus());
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(f->sdtNNF->text(), QStringLiteral("151"));
        EXPECT_EQ(f->sdtDiaEnt->text(), QStringLiteral("15"));
    });
    soOConfirmado();
    EXPECT_EQ(texto("select NNF || ' ' || trim(COD_IR) || ' ' || cast(BCIMP as integer) || ' ' || COD_CLI "
                     "from F_SAIDA where NNF = '150'"), "150 S 400 1");
}

TEST_F(Lancamento, FaixaDeNumerosPropoeOFimMaisUm)
{
    exec("update O_VARIAVEL set NFFINAL = 'S'");
    dm->OS_Variavel->refresh();
    mostraForm([&](TFF_FISCAL *f) {
        QTest::mouseClick(f->btnNov_Sai, Qt::LeftButton);
        EXPECT_FALSE(f->sdtNNFF->isHidden());
        enter(f->smbAidf);
        digita(f->sdtNNF, "150");
        f->sdtNNFF->setText("175");
        f->sdtDiaEnt->setText("15");
        f->smbSitr->setEditText("OU      |  OUTRAS");
        f->smbCfop->setEditText("5.949");
        digita(f->sdtValorc, "10");
        f->sdtValor->setText("10");
        f->sdtValorExit();
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(f->sdtNNF->text(), QStringLiteral("176"));
        EXPECT_TRUE(f->sdtNNFF->text().isEmpty());
    });
    soOConfirmado();
    EXPECT_EQ(scalar("select NNF || '-' || NNFF from F_SAIDA where NNF = '150'").toString(), "150-175");
}

// "Ambos": 300,00 in term out of 1000,00, three instalments of 100,00.
TEST_F(Lancamento, AmbosDivideOValorAPrazo)
{
    mostraForm([&](TFF_FISCAL *f) {
        QTest::mouseClick(f->btnNov_Sai, Qt::LeftButton);
        enter(f->smbAidf);
        digita(f->sdtNNF, "160");
        f->sdtDiaEnt->setText("15");
        digita(f->sdtValorc, "1000");
        f->srdForma_pg->setItemIndex(2);
        f->srdForma_pgExit();
        EXPECT_TRUE(f->sdtValorPrazo->hasFocus());
        digita(f->sdtValorPrazo, "300");
        EXPECT_TRUE(f->smbFormaPag->hasFocus());
        digita(f->smbFormaPag, "30/60/90");
        EXPECT_EQ(coluna(dm->FS_Saida_Fatu, "VALOR"), QStringList({"100", "100", "100"}));
        EXPECT_EQ(coluna(dm->FS_Saida_Fatu, "DUP"), QStringList({"160-1", "160-2", "160-3"}));
        f->sdtValorPrazo->clear();
        f->smbFormaPagExit();
        EXPECT_EQ(coluna(dm->FS_Saida_Fatu, "VALOR"), QStringList({"333,33", "333,33", "333,34"}));
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
    soOConfirmado();
    EXPECT_EQ(comitadas("F_SAIDA_FATU"), 0);
}

// Editing an exit of NFE 1 shows NFE 1, not the NF 1 that shares the series.
TEST_F(Lancamento, EditarSaidaAchaASeriePelaEspecie)
{
    const int id = documento(false, QDate(2024, 3, 15), "700", 70.0);
    exec("update F_SAIDA set ENF = 'NFE', COD_IR = 'PC' where ID_SAIDA = :p0", {id});
    mostraForm([&](TFF_FISCAL *f) {
        ASSERT_TRUE(dm->FS_Saida->locate("NNF", "700"));
        QTest::mouseClick(f->btnEdi_Sai, Qt::LeftButton);
        EXPECT_TRUE(f->smbAidf->currentText().startsWith("NFE")) << f->smbAidf->currentText().toStdString();
        EXPECT_TRUE(f->scbPis->isChecked());
        EXPECT_TRUE(f->scbCofins->isChecked());
        EXPECT_FALSE(f->scbCSLL->isChecked() || f->scbIRPJ->isChecked() || f->scbSimples->isChecked());
        EXPECT_EQ(f->sdtNNF->text(), QStringLiteral("700"));
        EXPECT_EQ(f->novaSaida, QStringLiteral("N"));
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
}

TEST_F(Lancamento, OrdemFinalMenorQueAInicialERecusada)
{
    exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, DESCRICAO) values (3, 7, 'PDV', '1', 'CAIXA')");
    mostraForm([&](TFF_FISCAL *f) {
        novaSaida(f, "PDV", "CAIXA", 3);
        EXPECT_FALSE(f->GroupBox21->isHidden());
        f->sdtOrdemi->setText("12");
        dialogos.answer(Button::Ok);
        digita(f->sdtOrdemf, "10");
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgOrdemFinal);
        EXPECT_TRUE(f->sdtOrdemf->hasFocus());
    });
}

// --- items ---------------------------------------------------------------------

// Items of a company that records them: numbered from 1, the product's rate
// on Enter in "BC ICMS"; an item without quantity stops the save.
TEST_F(Lancamento, ItensNumeradosEQuantidadeObrigatoria)
{
    chave("MPROD", "S");
    exec("insert into F_PRODUTO (COD_PRODUTO, COD_EMP, DESCRICAO, AL_ICMS) values ('001', 7, 'PARAFUSO', 18)");
    exec("insert into F_PRODUTO (COD_PRODUTO, COD_EMP, DESCRICAO, AL_ICMS) values ('002', 7, 'PORCA', 12)");
    mostraForm([&](TFF_FISCAL *f) {
        cabecalhoEntrada(f, "20", "100");
        enter(f->cmbSitr);
        enter(f->cmbCfop);
        enter(f->edtValor);
        enter(f->edtAl);
        enter(f->edtICMS);
        EXPECT_TRUE(f->edtProde->hasFocus());
        dialogos.form("TFF_Produtos", [](QDialog *d) {
            ASSERT_TRUE(DM->FS_Produto->locate("COD_PRODUTO", "001"));
            d->accept();
        });
        digita(f->edtProde, "PARA");
        reativa(f);
        EXPECT_EQ(coluna(dm->FS_Entrada_Produtos, "ITEM"), QStringList({"1"}));
        EXPECT_TRUE(f->edtProde->text().isEmpty());
        f->DBEdit10->setFocus();
        QTest::keyClick(f->DBEdit10, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(dm->FS_Entrada_Produtos->field("AL_ICMS")->asDouble(), 18.0);
        dm->FS_Entrada_Produtos->setValue("QTD", 2.0);
        dm->FS_Entrada_Produtos->setValue("VALOR", 5.0);
        // The product button chooses; leaving the search then adds it without a second chooser.
        dialogos.form("TFF_Produtos", [](QDialog *d) {
            ASSERT_TRUE(DM->FS_Produto->locate("COD_PRODUTO", "002"));
            d->accept();
        });
        QTest::mouseClick(f->btnProde, Qt::LeftButton);
        reativa(f);
        EXPECT_EQ(f->edtProde->text(), QStringLiteral("002"));
        EXPECT_EQ(f->produtoEscolhido, QStringLiteral("S"));
        enter(f->edtProde);
        EXPECT_EQ(coluna(dm->FS_Entrada_Produtos, "COD_PRODUTO"), QStringList({"001", "002"}));
        EXPECT_EQ(coluna(dm->FS_Entrada_Produtos, "ITEM"), QStringList({"1", "2"}));
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgQuantidade);
        EXPECT_EQ(f->novaEntrada, QStringLiteral("S"));
        EXPECT_EQ(f->edtNNF->text(), QStringLiteral("20"));
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
    soOConfirmado();
    EXPECT_EQ(comitadas("F_ENTRADA_PRODUTOS"), 0);
    EXPECT_EQ(comitadas("F_ENTRADA"), 0);
}

// --- CIAP assets ------------------------------------------------------------------

// Entry day 05 of March and running number 12 give 05/03-0012, the credit
// is the entry's ICMS; the asset saved goes when the entry is cancelled.
TEST_F(Lancamento, BemDaEntradaPreenchidoESalvo)
{
    chave("MCIAP", "S");
    const int outra = documento(true, QDate(2024, 2, 1), "1", 1.0);
    exec("insert into F_ENTRADA_BEM (COD_EMP, ID, ID_ENTRADA, ORDEM, COD_BEM) values (7, 900, :p0, 11, 'X')", {outra});
    mostraForm([&](TFF_FISCAL *f) {
        cabecalhoEntrada(f, "30", "1000", "5");
        EXPECT_FALSE(f->GroupBox5->isHidden());
        enter(f->cmbSitr);
        enter(f->cmbCfop);
        digita(f->edtValor, "600");
        enter(f->edtAl);
        QTest::mouseClick(f->btnIncBem, Qt::LeftButton);
        EXPECT_EQ(f->PageControlBem->currentIndex(), 1);
        EXPECT_FALSE(f->TabBemLista->isEnabled());
        Dataset *bem = dm->FS_Entrada_Bem;
        EXPECT_EQ(bem->field("COD_BEM")->asString(), QStringLiteral("05/03-0012"));
        EXPECT_EQ(bem->value("DATA_AQUISICAO").toDate(), QDate(2024, 3, 5));
        EXPECT_DOUBLE_EQ(bem->field("VALOR_AQUISICAO")->asDouble(), 1000.0);
        EXPECT_DOUBLE_EQ(bem->field("VALOR_CREDITO")->asDouble(), 102.0);
        bem->setValue("DESCRICAO", "TORNO");
        QTest::mouseClick(f->btnSalBem, Qt::LeftButton);
        EXPECT_EQ(f->PageControlBem->currentIndex(), 0);
        EXPECT_EQ(scalar("select count(*) from F_ENTRADA_BEM where COD_BEM = '05/03-0012'").toInt(), 1);
        // No ICMS, no credit.
        f->edtICMS->setText("0,00");
        QTest::mouseClick(f->btnIncBem, Qt::LeftButton);
        EXPECT_TRUE(bem->value("VALOR_CREDITO").isNull());
        QTest::mouseClick(f->btnCanBem, Qt::LeftButton);
        EXPECT_EQ(bem->recordCount(), 1);
        dialogos.answer(Button::No);
        QTest::mouseClick(f->btnExcBem, Qt::LeftButton);
        EXPECT_EQ(bem->recordCount(), 1);
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
    soOConfirmado();
    EXPECT_EQ(comitadas("F_ENTRADA_BEM"), 1);
    EXPECT_EQ(comitadas("F_ENTRADA"), 1);
}

// --- the listing's tools --------------------------------------------------------

TEST_F(Lancamento, PesquisaPorNumeroDiaEValor)
{
    documento(true, QDate(2024, 3, 1), "100", 100.0);
    documento(true, QDate(2024, 3, 5), "101", 101.5);
    documento(false, QDate(2024, 3, 15), "500", 500.0);
    mostraForm([&](TFF_FISCAL *f) {
        EXPECT_FALSE(f->gbPesquisa->isHidden());
        auto pesquisa = [&](int tipo, const QString &texto) {
            f->cbTipo->setCurrentIndex(tipo);
            f->edtPes->setFocus();
            f->edtPes->clear();
            QTest::keyClicks(f->edtPes, texto);
            QTest::keyClick(f->edtPes, Qt::Key_Return);
            return coluna(f->rgEntSai->itemIndex() == 1 ? dm->FS_Saida : dm->FS_Entrada, "NNF");
        };
        EXPECT_EQ(pesquisa(0, "100"), QStringList({"100"}));
        EXPECT_EQ(f->GroupBox6->title(), QStringLiteral(" Entradas - 1 Notas "));
        // The number is compared as text: 0100 is not 100.
        EXPECT_EQ(pesquisa(0, "0100"), QStringList());
        // Letters are not taken in a number.
        EXPECT_EQ(pesquisa(0, "1x01"), QStringList({"101"}));
        EXPECT_EQ(pesquisa(1, "5"), QStringList({"101"}));
        EXPECT_EQ(pesquisa(2, "101,50"), QStringList({"101"}));
        EXPECT_EQ(pesquisa(0, ""), QStringList({"100", "101"}));
        f->rgEntSai->setItemIndex(1);
        EXPECT_EQ(pesquisa(0, "500"), QStringList({"500"}));
        EXPECT_EQ(f->GroupBox1->title(), QStringLiteral(" Saídas - 1 Notas "));
    });
}

TEST_F(Lancamento, ExcluirTodasAsEntradasListadasComOsFilhos)
{
    const int marco = documento(true, QDate(2024, 3, 1), "100", 100.0);
    exec("insert into F_ENTRADA_BEM (COD_EMP, ID, ID_ENTRADA, ORDEM) values (7, 1, :p0, 1)", {marco});
    documento(true, QDate(2024, 4, 1), "102", 102.0);
    mostraForm([&](TFF_FISCAL *f) {
        QAction *excluir = item(f->menuListas, "Excluir Todas as ENTRADAS");
        ASSERT_NE(excluir, nullptr);
        dialogos.answer(Button::No);
        excluir->trigger();
        EXPECT_EQ(dm->FS_Entrada->recordCount(), 1);
        dialogos.answer(Button::Yes);
        excluir->trigger();
        EXPECT_EQ(dialogos.shown().last().text,
                  QStringLiteral("Deseja realmente eliminar todos os registros de Entrada do período ?"));
        EXPECT_TRUE(dm->FS_Entrada->isEmpty());
    });
    soOConfirmado();
    EXPECT_EQ(texto("select list(NNF) from F_ENTRADA"), "102");
    EXPECT_EQ(scalar("select count(*) from F_ENTRADA_SITR where ID_ENTRADA = :p0", {marco}).toInt(), 0);
    EXPECT_EQ(comitadas("F_ENTRADA_BEM"), 0);
}

TEST_F(Lancamento, F5MudaAsSaidasListadasParaSimples)
{
    const int marco = documento(false, QDate(2024, 3, 15), "500", 500.0);
    const int abril = documento(false, QDate(2024, 4, 15), "501", 501.0);
    exec("update F_SAIDA set COD_IR = 'PC'");
    mostraForm([&](TFF_FISCAL *f) {
        dialogos.answer(Button::No);
        QTest::keyClick(f->DBGrid1, Qt::Key_F5);
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Confirma mudança de lançamentos para imposto SIMPLES ?"));
        EXPECT_EQ(texto("select trim(COD_IR) from F_SAIDA where NNF = '500'"), "PC");
        dialogos.answer(Button::Yes);
        QTest::keyClick(f->DBGrid1, Qt::Key_F5);
    });
    soOConfirmado();
    EXPECT_EQ(texto(QStringLiteral("select trim(COD_IR) from F_SAIDA where ID_SAIDA = %1").arg(marco)), "S");
    EXPECT_EQ(texto(QStringLiteral("select trim(COD_IR) from F_SAIDA where ID_SAIDA = %1").arg(abril)), "PC");
}

TEST_F(Lancamento, VerificacaoMostraORelatorioEEscEsconde)
{
    const int id = documento(true, QDate(2024, 3, 1), "100", 100.0);
    exec("update F_ENTRADA_SITR set VAP = 99.99 where ID_ENTRADA = :p0", {id});
    mostraForm([&](TFF_FISCAL *f) {
        QAction *verifica = item(f->menuListas, QStringLiteral("Verificar Diferença"));
        ASSERT_NE(verifica, nullptr);
        verifica->trigger();
        ASSERT_FALSE(f->memVerifica->isHidden());
        const QStringList linhas = f->memVerifica->toPlainText().split('\n');
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_TRUE(linhas[2].startsWith(QLatin1String("ENT CORRIGIDO 01/03/2024"))) << linhas[2].toStdString();
        EXPECT_EQ(coluna(dm->FS_Entrada_Sitr, "VAP"), QStringList({"100"}));
        QTest::keyClick(f->memVerifica, Qt::Key_Escape);
        EXPECT_TRUE(f->memVerifica->isHidden());
        EXPECT_TRUE(f->isVisible());
    });
}

TEST_F(Lancamento, DecendioTerceiroEscolhidoEm5DeMarco)
{
    chave("MIPI", "S");
    kx::clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    mostraForm([&](TFF_FISCAL *f) {
        QRadioButton *terceiro = nullptr;
        for (auto *r : f->RadioGroup8->findChildren<QRadioButton *>())
            if (r->text() == QStringLiteral("3°"))
                terceiro = r;
        ASSERT_NE(terceiro, nullptr);
        QTest::mouseClick(terceiro, Qt::LeftButton);
        EXPECT_EQ(f->edtDatai->text(), QStringLiteral("21/02/2024"));
        EXPECT_TRUE(f->edtDatai->hasFocus());
    });
}

TEST_F(Lancamento, RelatoriosPelasChavesDaEmpresa)
{
    chave("MMEPES", "S");
    mostraForm([&](TFF_FISCAL *f) {
        QStringList textos;
        QMap<QString, bool> ligado;
        for (QAction *a : f->menuRelatorios->actions())
            if (!a->isSeparator()) {
                textos << a->text();
                ligado[a->text()] = a->isEnabled();
            }
        EXPECT_EQ(textos.size(), 13);
        EXPECT_FALSE(ligado["CIAP - Modelo D"]);
        EXPECT_FALSE(ligado["Lista dos Bens Cadastrados - CIAP"]);
        EXPECT_TRUE(ligado["CIAP - Modelo C"]);
        EXPECT_FALSE(ligado["Registro de Apuração de ICMS - DIEF Normal"]);
        EXPECT_TRUE(ligado["Resumo DIEF Estimativa"]);
        // The PED warns first, then opens its draft form (registered as the
        // program registers it, whatever earlier tests of the process did).
        kx::fiscal::registraLivrosCiap();
        bool abriu = false;
        dialogos.answer(Button::Ok).form(QStringLiteral("TFR_PedUsoSE"), [&](QDialog *d) {
            abriu = true;
            d->reject();
        });
        f->menuRelatorios->actions().last()->trigger();
        ASSERT_GE(dialogos.shown().size(), 2);
        EXPECT_EQ(dialogos.shown().at(dialogos.shown().size() - 2).text,
                  QStringLiteral("O Pedido Uso de Sistema Eletrônico,\nsó poderá ser feito diretamente pelo site da "
                                 "sefaz,\neste é apenas um rascunho para impressão."));
        EXPECT_TRUE(abriu);
    });
}

TEST_F(Lancamento, TotalDaBaseDeIcmsDosItensDaSaida)
{
    chave("MPROD", "S");
    const int id = documento(false, QDate(2024, 3, 15), "500", 500.0);
    for (double b : {100.0, -5.0, 50.25})
        exec("insert into F_SAIDA_PRODUTOS (COD_EMP, ID, ID_SAIDA, ITEM, BCICMS) "
             "values (7, gen_id(GEN_F_SAIDA_PRODUTOS, 1), :p0, 1, :p1)",
             {id, b});
    mostraForm([&](TFF_FISCAL *f) {
        dialogos.answer(Button::Ok);
        f->menuItensSaida->actions().first()->trigger();
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("150,25"));
    });
}

TEST_F(Lancamento, AidfDuplicadasSaemSoComSim)
{
    exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, SUB_SERIE, DESCRICAO) "
         "values (5, 7, 'NF', '1', 'A', 'OUTRA')");
    mostraForm([&](TFF_FISCAL *f) {
        QAction *acao = item(f->menuListas, "Excluir Aidf Duplicadas");
        ASSERT_NE(acao, nullptr);
        dialogos.answer(Button::No);
        acao->trigger();
        EXPECT_EQ(f->cmbAidf->count(), 3);
        dialogos.answer(Button::Yes);
        acao->trigger();
        EXPECT_EQ(f->cmbAidf->count(), 2);
    });
    soOConfirmado();
    // One NF 1 stays, whichever sub-series; NFE 1 is another kind.
    EXPECT_EQ(scalar("select count(*) from F_AIDF where ESPECIE = 'NF'").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from F_AIDF where ESPECIE = 'NFE'").toInt(), 1);
}

// An entry under edit saved keeps its one header and takes the changes;
// "Fechar" on a page with a document not saved leaves nothing of it.
TEST_F(Lancamento, EdicaoSalvaEFecharSemSalvarNaoDeixaNada)
{
    const int id = documento(true, QDate(2024, 3, 2), "90", 90.0);
    exec("update F_ENTRADA set COD_FOR = 1 where ID_ENTRADA = :p0", {id});
    mostraForm([&](TFF_FISCAL *f) {
        ASSERT_TRUE(dm->FS_Entrada->locate("NNF", "90"));
        QTest::mouseClick(f->btnEdi_Ent, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->tabText(1), QStringLiteral("Lançamento ENTRADAS"));
        EXPECT_EQ(f->lblFornecedor->text(), QStringLiteral("1 - ACME LTDA"));
        f->edtObs->setText("CONFERIDA");
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(f->novaEntrada, QStringLiteral("S"));
        // A new one typed up to its lines, then the page closed.
        cabecalhoEntrada(f, "91", "50");
        enter(f->cmbSitr);
        enter(f->cmbCfop);
        enter(f->edtValor);
        dialogos.answer(Button::Yes);
        QTest::mouseClick(f->btnFec, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgDescartaDocumento);
        EXPECT_EQ(f->PageControl1->currentIndex(), 0);
        // Back on the listing the recording pages lose their captions.
        EXPECT_EQ(f->PageControl1->tabText(1), QString());
        EXPECT_EQ(f->PageControl1->tabText(2), QString());
        EXPECT_EQ(coluna(dm->FS_Entrada, "NNF"), QStringList({"90"}));
        // What a later commit takes does not bring it back.
        dm->Tran_Main->commitRetaining();
    });
    soOConfirmado();
    EXPECT_EQ(texto("select list(NNF || ' ' || trim(OBS)) from F_ENTRADA"), "90 CONFERIDA");
    EXPECT_EQ(comitadas("F_ENTRADA_SITR"), 1);
}

// F11 opens the e-mail to the company from the office.
TEST_F(Lancamento, F11AbreOEmailDaEmpresa)
{
    exec("update O_EMPRESA set EMAIL = 'padaria@exemplo.com.br' where COD_EMP = 7");
    dm->OS_Empresas->refresh();
    QVariantMap visto;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFrmEmail"),
                                     [&](QWidget *, int, const QVariantMap &valores) { visto = valores; });
    mostraForm([&](TFF_FISCAL *f) { QTest::keyClick(f->DBGrid1, Qt::Key_F11); });
    kx::ui::ModuleRegistry::limpa();
    EXPECT_EQ(visto.value("para").toString(), QStringLiteral("padaria@exemplo.com.br"));
    EXPECT_EQ(visto.value("nomeRemetente").toString(), QStringLiteral("ESCRITÓRIO MODELO"));
}

// A transport document keeps the document that covers the goods, tax ids
// with digits only, and its freight mode.
TEST_F(Lancamento, SaidaDeTransporteGuardaANotaQueAcobertaACarga)
{
    exec("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, DESCRICAO) values (4, 7, 'CTE', '1', 'CONHEC')");
    mostraForm([&](TFF_FISCAL *f) {
        novaSaida(f, "CTE", "CONHEC", 4);
        EXPECT_FALSE(f->GroupBox14->isHidden());
        EXPECT_TRUE(f->GroupBox21->isHidden());
        digita(f->sdtNNF, "300");
        EXPECT_FALSE(f->srdFrete->isHidden());
        f->sdtDiaEnt->setText("15");
        f->smbSitr->setEditText("OU      |  OUTRAS");
        f->smbCfop->setEditText("5.949");
        digita(f->sdtValorc, "10");
        f->sdtValor->setText("10");
        f->sdtValorExit();
        f->srdFrete->setItemIndex(1);
        f->edt_cnpj_ac->setText("11222333000181");
        f->edt_uf_ac->setText("SP");
        f->edt_nf_ac->setText("4567");
        f->edt_emissao_ac->setFocus();
        EXPECT_FALSE(f->edt_emissao_ac->inputMask().isEmpty());
        f->edt_emissao_ac->setText("12/03/2024");
        f->edt_valor_ac->setAmount(1234.5);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
    });
    soOConfirmado();
    EXPECT_EQ(texto("select trim(CNPJ_RD) || ' ' || trim(UF_RD) || ' ' || NNF_AC || ' ' || "
                    "extract(day from DATAE_AC) || ' ' || cast(VALORC_AC * 10 as integer) || ' ' || CIF_FOB "
                    "from F_SAIDA where NNF = '300'"),
              "11222333000181 SP 4567 12 12345 2");
}

// --- a document under edit, closing, other desks -----------------------------------

// An edit shows the line's situation and CFOP, so leaving the value never
// blanks the line: entry 90 (1700 / 1.102 / 90,00 / ICMS 15,30) becomes
// 95,00 with its line, by mouse on the entry and by keyboard on the exit. A
// value the lines do not add up to is refused with the difference.
TEST_F(Lancamento, EdicaoMostraALinhaEAGuardaComONovoValor)
{
    const int entrada = documento(true, QDate(2024, 3, 2), "90", 90.0);
    const int saida = documento(false, QDate(2024, 3, 2), "90", 90.0);
    exec("update F_ENTRADA set COD_FOR = 1, UF = 'SP' where ID_ENTRADA = :p0", {entrada});
    exec("update F_SAIDA set UF = 'SP' where ID_SAIDA = :p0", {saida});
    exec("update F_ENTRADA_SITR set ICM = 15.30");
    exec("update F_SAIDA_SITR set ICM = 15.30");
    mostraForm([&](TFF_FISCAL *f) {
        // Entry, by mouse.
        ASSERT_TRUE(dm->FS_Entrada->locate("NNF", "90"));
        clica(f->btnEdi_Ent);
        EXPECT_EQ(f->cmbSitr->currentText(), QStringLiteral("1700    |  TRIBUTADA"));
        EXPECT_EQ(f->cmbCfop->currentText(), QStringLiteral("1.102"));
        EXPECT_EQ(f->edtICMS->text(), QStringLiteral("15,30"));
        clica(f->edtValorc);
        f->edtValorc->selectAll();
        QTest::keyClicks(f->edtValorc, "85");
        clica(f->edtObs);
        dialogos.answer(Button::Ok);
        clica(f->btnSal);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgLinhasExcedem + "\nExcesso: 5,00");
        EXPECT_EQ(f->novaEntrada, QStringLiteral("N"));
        clica(f->edtValorc);
        f->edtValorc->selectAll();
        QTest::keyClicks(f->edtValorc, "95");
        clica(f->edtValor);
        EXPECT_EQ(f->edtValor->text(), QStringLiteral("95,00"));
        clica(f->edtAl);
        EXPECT_EQ(f->edtAl->text(), QStringLiteral("17,00"));
        clica(f->edtICMS);
        EXPECT_EQ(f->edtICMS->text(), QStringLiteral("16,15"));
        clica(f->edtObs);
        clica(f->btnSal);
        EXPECT_EQ(f->novaEntrada, QStringLiteral("S"));

        // Exit, by keyboard.
        QTest::mouseClick(f->btnFec, Qt::LeftButton);
        ASSERT_TRUE(dm->FS_Saida->locate("NNF", "90"));
        QTest::mouseClick(f->btnEdi_Sai, Qt::LeftButton);
        EXPECT_EQ(f->smbSitr->currentText(), QStringLiteral("1700    |  TRIBUTADA"));
        EXPECT_EQ(f->smbCfop->currentText(), QStringLiteral("5.102"));
        digita(f->sdtValorc, "95");
        f->smbSitr->setFocus();
        enter(f->smbSitr);
        EXPECT_EQ(f->smbCfop->currentText(), QStringLiteral("5.102"));
        enter(f->smbCfop);
        enter(f->sdtValor);
        enter(f->sdtAl);
        enter(f->sdtICMS);
        EXPECT_TRUE(f->edtSalvar->hasFocus());
        enter(f->edtSalvar);
        EXPECT_EQ(f->novaSaida, QStringLiteral("S"));
    });
    soOConfirmado();
    for (const char *t : {"ENTRADA", "SAIDA"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(texto(QStringLiteral("select cast(VALORC * 100 as integer) from F_%1").arg(QLatin1String(t))), "9500");
        EXPECT_EQ(texto(QStringLiteral("select list(trim(ST) || ' ' || CF || ' ' || cast(VAP * 100 as integer) || ' ' "
                                       "|| cast(ICM * 100 as integer)) from F_%1_SITR")
                            .arg(QLatin1String(t))),
                  std::string(t) == "ENTRADA" ? "1700 1.102 9500 1615" : "1700 5.102 9500 1615");
    }
}

// Fechar, Esc and the title bar's close all ask before dropping a document
// typed and not saved; No keeps it on the page, Yes leaves the fiscal books
// as they were, even after a later commit.
TEST_F(Lancamento, FecharDeQualquerJeitoPerguntaENaoDeixaMeioDocumento)
{
    const int id = documento(true, QDate(2024, 3, 2), "90", 90.0);
    exec("update F_ENTRADA set COD_FOR = 1 where ID_ENTRADA = :p0", {id});
    const QString antes = livros();
    const struct
    {
        const char *modo;
        bool edicao;
        std::function<void(TFF_FISCAL *)> fecha;
        bool formFecha;
    } modos[] = {
        {"Fechar", false, [](TFF_FISCAL *f) { QTest::mouseClick(f->btnFec, Qt::LeftButton); }, false},
        {"Esc", false,
         [](TFF_FISCAL *f) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Escape); },
         true},
        {"X", false, [](TFF_FISCAL *f) { f->close(); }, true},
        {"X na edição", true, [](TFF_FISCAL *f) { f->close(); }, true},
    };
    for (const auto &m : modos) {
        SCOPED_TRACE(m.modo);
        mostraForm([&](TFF_FISCAL *f) {
            if (m.edicao) {
                ASSERT_TRUE(dm->FS_Entrada->locate("NNF", "90"));
                QTest::mouseClick(f->btnEdi_Ent, Qt::LeftButton);
                digita(f->edtValorc, "95");
                f->cmbSitr->setFocus();
            } else {
                cabecalhoEntrada(f, "91", "50");
            }
            enter(f->cmbSitr);
            enter(f->cmbCfop);
            enter(f->edtValor);
            enter(f->edtAl);
            dialogos.answer(Button::No);
            m.fecha(f);
            EXPECT_EQ(dialogos.shown().last().text, rl::MsgDescartaDocumento);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->PageControl1->currentIndex(), 1);
            EXPECT_FALSE(f->edtNNF->text().isEmpty());
            dialogos.answer(Button::Yes);
            m.fecha(f);
            EXPECT_EQ(f->isVisible(), !m.formFecha);
            // A commit made afterwards takes nothing of the document.
            dm->Tran_Main->commitRetaining();
        });
        EXPECT_EQ(livros(), antes);
    }
}

// Another desk's note saved while this desk edits the entry stays; when both
// change the value, this desk is told which fields the other changed, keeps
// what it typed, and the next Salvar stores it knowingly.
TEST_F(Lancamento, EdicaoGuardaOQueOutraMesaGravou)
{
    if (!duasMesas())
        GTEST_SKIP() << "Firebird server (firebird3.0-server) not installed";
    const int id = documento(true, QDate(2024, 3, 2), "90", 90.0);
    exec("update F_ENTRADA set COD_FOR = 1 where ID_ENTRADA = :p0", {id});
    auto editaPara = [&](TFF_FISCAL *f, const QString &valor) {
        ASSERT_TRUE(dm->FS_Entrada->locate("NNF", "90"));
        QTest::mouseClick(f->btnEdi_Ent, Qt::LeftButton);
        digita(f->edtValorc, valor);
        f->cmbSitr->setFocus();
        enter(f->cmbSitr);
        enter(f->cmbCfop);
        enter(f->edtValor);
        enter(f->edtAl);
        enter(f->edtICMS);
    };
    mostraForm([&](TFF_FISCAL *f) {
        editaPara(f, "95");
        execElsewhere("update F_ENTRADA set OBS = 'CONFERIDA' where NNF = '90'");
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(f->novaEntrada, QStringLiteral("S"));
        EXPECT_EQ(committed("select cast(VALORC as integer) || ' ' || trim(OBS) from F_ENTRADA").toString(),
                  "95 CONFERIDA");

        QTest::mouseClick(f->btnFec, Qt::LeftButton);
        editaPara(f, "97");
        execElsewhere("update F_ENTRADA set VALORC = 80 where NNF = '90'");
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text,
                  "O registro foi alterado por outro usuário\n" + rl::MsgCamposAlterados.arg("Valor Contábil"));
        EXPECT_EQ(f->edtValorc->text(), QStringLiteral("97,00"));
        EXPECT_EQ(f->novaEntrada, QStringLiteral("N"));
        EXPECT_EQ(committed("select cast(VALORC as integer) from F_ENTRADA").toInt(), 80);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(f->novaEntrada, QStringLiteral("S"));
    });
    EXPECT_EQ(committed("select cast(VALORC as integer) || ' ' || trim(OBS) from F_ENTRADA").toString(), "97 CONFERIDA");
    EXPECT_EQ(committed("select list(cast(VAP as integer)) from F_ENTRADA_SITR").toString(), "97");
}

// A document another desk changed or cancelled since it was listed is not
// deleted, one by one nor all listed: the conflict is said and the list read again.
TEST_F(Lancamento, ExclusaoRecusaODocumentoQueOutraMesaMudou)
{
    if (!duasMesas())
        GTEST_SKIP() << "Firebird server (firebird3.0-server) not installed";
    documento(true, QDate(2024, 3, 2), "90", 90.0);
    documento(true, QDate(2024, 3, 3), "91", 91.0);
    const struct
    {
        const char *caso, *sql;
        bool todas;
    } casos[] = {
        {"editada", "update F_ENTRADA set OBS = 'CONFERIDA' where NNF = '90'", false},
        {"cancelada", "update F_ENTRADA_SITR set ST = 'CANC' where VAP = 90", false},
        {"todas", "update F_ENTRADA set VALORC = 92 where NNF = '91'", true},
    };
    mostraForm([&](TFF_FISCAL *f) {
        for (const auto &c : casos) {
            SCOPED_TRACE(c.caso);
            ASSERT_TRUE(dm->FS_Entrada->locate("NNF", "90"));
            f->Atualiza_E();
            execElsewhere(QString::fromLatin1(c.sql));
            dialogos.answer(Button::Yes).answer(Button::Ok);
            if (c.todas)
                item(f->menuListas, "Excluir Todas as ENTRADAS")->trigger();
            else
                QTest::mouseClick(f->btnExc_Ent, Qt::LeftButton);
            EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("O registro foi alterado por outro usuário"));
            EXPECT_EQ(dm->FS_Entrada->recordCount(), 2);
            EXPECT_EQ(committed("select count(*) from F_ENTRADA").toInt(), 2);
            EXPECT_EQ(committed("select count(*) from F_ENTRADA_SITR").toInt(), 2);
        }
        // As listed now, it goes.
        ASSERT_TRUE(dm->FS_Entrada->locate("NNF", "90"));
        f->Atualiza_E();
        dialogos.answer(Button::Yes);
        QTest::mouseClick(f->btnExc_Ent, Qt::LeftButton);
    });
    EXPECT_EQ(committed("select list(NNF) from F_ENTRADA").toString(), "91");
}

// The same invoice recorded twice is refused with the stored one's date, also
// while another desk is saving it at that very moment: one is left.
TEST_F(Lancamento, MesmaNotaDuasVezesERecusada)
{
    if (!duasMesas())
        GTEST_SKIP() << "Firebird server (firebird3.0-server) not installed";
    const int id = documento(true, QDate(2024, 3, 2), "90", 90.0);
    exec("update F_ENTRADA set COD_FOR = 1 where ID_ENTRADA = :p0", {id});
    auto linha = [&](TFF_FISCAL *f) {
        enter(f->cmbSitr);
        enter(f->cmbCfop);
        enter(f->edtValor);
        enter(f->edtAl);
        enter(f->edtICMS);
    };
    mostraForm([&](TFF_FISCAL *f) {
        cabecalhoEntrada(f, "90", "50");
        linha(f);
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgEntradaRepetida.arg("02/03/2024"));
        EXPECT_TRUE(f->edtNNF->hasFocus());
        QTest::mouseClick(f->btnCan, Qt::LeftButton);

        // Number 92, which another desk is saving right now.
        cabecalhoEntrada(f, "92", "50");
        linha(f);
        auto outra = otherDesk();
        Query q(outra->database.get(), outra->transaction.get());
        q.setSql("update O_EMPRESA set COD_EMP = COD_EMP where COD_EMP = 7");
        q.exec();
        q.setSql("insert into F_ENTRADA (COD_EMP, ID_ENTRADA, DATAE, ENF, SNF, NNF, VALORC, COD_FOR) "
                 "values (7, gen_id(GEN_F_ENTRADA, 1), '2024-03-04', 'NF', '1', '92', 50, 1)");
        q.exec();
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgDocumentoEmUso);
        outra->transaction->commit();
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgEntradaRepetida.arg("04/03/2024"));
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
    EXPECT_EQ(committed("select count(*) from F_ENTRADA where NNF = '90'").toInt(), 1);
    EXPECT_EQ(committed("select count(*) from F_ENTRADA where NNF = '92'").toInt(), 1);
}

// Negative amounts, a CFOP the table lacks and (asked once) a CFOP of the
// wrong side of the state line, each at its field.
TEST_F(Lancamento, ValoresImpossiveisRecusadosNoCampo)
{
    mostraForm([&](TFF_FISCAL *f) {
        cabecalhoEntrada(f, "93", "500");
        dialogos.answer(Button::Ok);
        digita(f->edtValorc, "-500");
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgValorNegativo);
        EXPECT_TRUE(f->edtValorc->hasFocus());
        EXPECT_EQ(f->edtDif->text(), QStringLiteral("500,00"));
        digita(f->edtValorc, "500");
        enter(f->cmbSitr);
        dialogos.answer(Button::Ok);
        digita(f->cmbCfop, "1.556");
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgCfopInexistente.arg("1.556"));
        EXPECT_TRUE(f->cmbCfop->hasFocus());
        // A supplier of Minas Gerais with a CFOP of São Paulo: asked, once.
        f->edtUF->setEditText("MG");
        dialogos.answer(Button::Yes);
        digita(f->cmbCfop, "1.102");
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgCfopEstadoInterno.arg("1.102", "MG"));
        const qsizetype perguntas = dialogos.shown().size();
        f->cmbCfopExit();
        EXPECT_EQ(dialogos.shown().size(), perguntas);
        dialogos.answer(Button::Ok);
        digita(f->edtValor, "-10");
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgValorNegativo);
        EXPECT_TRUE(f->edtValor->hasFocus());
        EXPECT_EQ(f->edtDif->text(), QStringLiteral("500,00"));
        // The reverse, refused: the focus goes back to the CFOP.
        f->edtUF->setEditText("SP");
        f->cmbCfop->setEditText("2.102");
        dialogos.answer(Button::No);
        f->cmbCfopExit();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgCfopEstadoExterno.arg("2.102", "SP"));
        EXPECT_TRUE(f->cmbCfop->hasFocus());
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
    soOConfirmado();
    EXPECT_EQ(comitadas("F_ENTRADA"), 0);
    EXPECT_EQ(comitadas("F_ENTRADA_SITR"), 0);
}

// Day 30 in a February period, "Prazo" without an issue date and a page
// without series each get their own message at the field, before anything
// is posted.
TEST_F(Lancamento, MensagensPropriasNoCampo)
{
    mostraForm([&](TFF_FISCAL *f) {
        f->edtDatai->setText("01/02/2024");
        f->edtDataiExit();
        f->edtDatafExit();
        QTest::mouseClick(f->btnNov_Ent, Qt::LeftButton);
        enter(f->cmbAidf);
        digita(f->edtNNF, "94");
        dialogos.answer(Button::Ok);
        digita(f->edtDiaEnt, "30");
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgDiaInvalido);
        EXPECT_TRUE(f->edtDiaEnt->hasFocus());
        // Reached by mouse all the same, the value posts nothing.
        f->edtValorc->setText("100");
        dialogos.answer(Button::Ok);
        f->edtValorcExit();
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgDiaInvalido);
        EXPECT_EQ(dm->FS_Entrada->state(), Dataset::State::Insert);

        digita(f->edtDiaEnt, "10");
        f->edtEmissao->clear();
        digita(f->edtValorc, "100");
        f->radForma_pg->setItemIndex(1);
        f->radForma_pgClick();
        dialogos.answer(Button::Ok);
        digita(f->cmbFormaPag, "30/60/90");
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgEmissaoObrigatoria);
        EXPECT_TRUE(f->edtEmissao->hasFocus());
        EXPECT_TRUE(dm->FS_Entrada_Dupl->isEmpty());
        QTest::mouseClick(f->btnCan, Qt::LeftButton);
    });
    // A fresh install: no series for the company, none to copy.
    exec("delete from F_AIDF");
    exec("delete from T_AIDF where trim(ESPECIE) = 'NF'");
    mostraForm([&](TFF_FISCAL *f) {
        QTest::mouseClick(f->btnNov_Ent, Qt::LeftButton);
        EXPECT_TRUE(f->cmbAidf->currentText().isEmpty());
        dialogos.answer(Button::Ok);
        f->edtNNF->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgSerieObrigatoria);
        EXPECT_TRUE(f->cmbAidf->hasFocus());
        f->edtNNF->setText("95");
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, rl::MsgSerieObrigatoria);
    });
    soOConfirmado();
    EXPECT_EQ(comitadas("F_ENTRADA"), 0);
}

} // namespace
