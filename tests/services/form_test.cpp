#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"
#include "data/LiteralSearch.h"
#include "services/CopiaMesAnterior.h"
#include "services/SU_SERVICO.h"
#include "servicos_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace kx::services;

namespace {

class ServicoForm : public ServicosTest
{
protected:
    void SetUp() override
    {
        ServicosTest::SetUp();
        exec(QStringLiteral("insert into F_FORMAPAG (COD_FORPAG, DESCRICAO, QTDPARCELAS, PRIMVENC, INTERVALODIAS) "
                            "values (1, '30/60/90', 3, 15, 30)"));
        // The customer chooser: takes the row the test names, or leaves the
        // one the search left current.
        kx::ui::ModuleRegistry::registra(QStringLiteral("TFF_Cliente"), [this](QWidget *, int tag) {
            choosers << tag;
            if (escolhe > 0)
                dm->FS_Cliente->locate(QStringLiteral("COD_CLIENTE"), escolhe);
            clientesVistos = dm->FS_Cliente->recordCount();
        });
        kx::ui::ModuleRegistry::registra(QStringLiteral("TFF_Produtos"), [this](QWidget *, int) {
            dm->FS_Produto->locate(QStringLiteral("COD_PRODUTO"), QStringLiteral("P02"));
        });
    }

    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        ServicosTest::TearDown();
    }

    // Shows the form; acao runs inside its event loop once its window has
    // the focus (leaving a field is what runs its step).
    void mostra(const std::function<void(TSS_SERVICO *)> &acao, const QList<kx::ui::Button> &respostas = {})
    {
        dialogos.mostra<TSS_SERVICO>(0, acao, respostas);
    }

    // Types into the focused control and leaves it with Tab.
    static void digita(QWidget *w, const QString &texto)
    {
        w->setFocus();
        QApplication::processEvents();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->selectAll();
        QTest::keyClicks(w, texto);
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // The period of February typed and left.
    static void fevereiro(TSS_SERVICO *f)
    {
        QTest::keyClick(f->edtDatai, Qt::Key_Tab);
        QApplication::processEvents();
        QTest::keyClick(f->edtDataf, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // A new invoice typed: number, day, customer search, total.
    void novaNota(TSS_SERVICO *f, const QString &numero, const QString &busca, const QString &valor)
    {
        QTest::mouseClick(f->btnNov_Ser, Qt::LeftButton);
        digita(f->sdtNNF, numero);
        digita(f->sdtDiaEnt, QStringLiteral("10"));
        digita(f->sdtCliente, busca);
        digita(f->sdtValorc, valor);
    }

    QList<int> choosers;
    int escolhe = 0;
    int clientesVistos = -1;
};

TEST_F(ServicoForm, PeriodoPropostoFimDoMesEPastaDosXml)
{
    mostra([&](TSS_SERVICO *f) {
        // The 5th of March: the previous month is proposed.
        EXPECT_EQ(f->edtDatai->text(), QStringLiteral("01/02/2024"));
        EXPECT_FALSE(f->btnNov_Ser->isEnabled());
        fevereiro(f);
        EXPECT_EQ(f->edtDataf->text(), QStringLiteral("29/02/2024"));
        EXPECT_TRUE(QDir(program.path()).exists(QStringLiteral("NFS_XML/00007/2024_02")));
        EXPECT_TRUE(f->btnNov_Ser->isEnabled());
        EXPECT_TRUE(f->btnRel->isEnabled());
        EXPECT_TRUE(dm->OS_Servico->isOpen());
    });
    // The series of service invoices was made for the company.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from F_AIDF where COD_EMP = :p0 and ESPECIE = 'NFS' "
                                   "and SERIE = 'B1' and COD_MODELO = '04'"),
                    {Company}),
              1);
}

// A period date that does not exist is told, its field keeps the focus, and
// the list stays on the period it showed.
TEST_F(ServicoForm, DataDoPeriodoQueNaoExisteEAvisada)
{
    const struct
    {
        const char *caso, *texto;
        bool inicio;
    } casos[] = {{"início", "31/04/2024", true}, {"fim", "30/02/2024", false}, {"fim em branco", "", false}};
    for (const auto &c : casos) {
        mostra(
            [&](TSS_SERVICO *f) {
                fevereiro(f);
                QLineEdit *campo = c.inicio ? f->edtDatai : f->edtDataf;
                campo->setFocus();
                QApplication::processEvents();
                campo->setText(QString::fromLatin1(c.texto));
                QTest::keyClick(campo, Qt::Key_Tab);
                QApplication::processEvents();
                EXPECT_EQ(QApplication::focusWidget(), campo) << c.caso;
                if (c.inicio)
                    EXPECT_EQ(f->edtDataf->text(), QStringLiteral("29/02/2024")) << c.caso;
            },
            {kx::ui::Button::Ok});
        ASSERT_FALSE(dialogos.shown().isEmpty()) << c.caso;
        EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Error) << c.caso;
        EXPECT_TRUE(dialogos.shown().last().text.endsWith(QStringLiteral("' não é uma data válida"))) << c.caso;
        EXPECT_TRUE(dialogos.shown().last().text.startsWith(QLatin1Char('\'') + QString::fromLatin1(c.texto)))
            << c.caso;
    }
}

TEST_F(ServicoForm, EmpresaSemIssFechaOFormulario)
{
    exec(QStringLiteral("update O_EMPRESA set MISS = 'N' where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->refresh();
    bool aberto = true;
    mostra([&](TSS_SERVICO *f) {
        QTest::keyClick(f->edtDatai, Qt::Key_Tab);
        QApplication::processEvents();
        aberto = f->isVisible();
    }, {kx::ui::Button::Ok});
    EXPECT_FALSE(aberto);
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_TRUE(dialogos.shown().last().text.startsWith(QStringLiteral("Não está marcado no cadastro de empresas")));
}

TEST_F(ServicoForm, BuscasDeCliente)
{
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        QTest::mouseClick(f->btnNov_Ser, Qt::LeftButton);
        digita(f->sdtNNF, QStringLiteral("1"));
        digita(f->sdtDiaEnt, QStringLiteral("1"));
        // A code, part of a name, a text with a quote: the chooser opens each time.
        digita(f->sdtCliente, QStringLiteral("12"));
        EXPECT_EQ(clientesVistos, 1);
        EXPECT_EQ(f->lblCliente->text(), QStringLiteral("12 - DOZE TRANSPORTES"));
        digita(f->sdtCliente, QStringLiteral("ab"));
        EXPECT_EQ(clientesVistos, 1);
        EXPECT_EQ(f->clienteEscolhido, 1);
        digita(f->sdtCliente, QStringLiteral("d'ou"));
        EXPECT_EQ(clientesVistos, 1);
        EXPECT_EQ(f->clienteEscolhido, 3);
        dialogos.answer(kx::ui::Button::Ok);
        digita(f->sdtCliente, QStringLiteral("zzz"));
        EXPECT_EQ(clientesVistos, 0);
        f->btnFec_SerClick();
    });
    EXPECT_EQ(choosers, (QList<int>{1, 1, 1, 1}));
    EXPECT_EQ(dialogos.shown().last().text, kx::data::MsgNadaEncontrado);
}

TEST_F(ServicoForm, DiaObrigatorioEInvalido)
{
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        QTest::mouseClick(f->btnNov_Ser, Qt::LeftButton);
        digita(f->sdtNNF, QStringLiteral("1"));
        for (const char *dia : {"0", "32"}) {
            f->sdtDiaEnt->setText(QLatin1String(dia));
            EXPECT_FALSE(f->sdtDiaEntExit());
        }
        f->sdtDiaEnt->setText(QStringLiteral("31"));
        EXPECT_TRUE(f->sdtDiaEntExit());
        f->btnFec_SerClick();
    }, {kx::ui::Button::Ok, kx::ui::Button::Ok});
    ASSERT_EQ(dialogos.shown().size(), 3); // the form and two messages
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(dialogos.shown().at(i).text, QStringLiteral("Dia Inválido"));
}

TEST_F(ServicoForm, NovaNotaAVistaGravaEPropoeAProxima)
{
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        novaNota(f, QStringLiteral("123"), QStringLiteral("12"), QStringLiteral("1000"));
        // The total left: the federal base, and the ISS rate of the company.
        EXPECT_DOUBLE_EQ(f->sdtVBCimp->amount(), 1000.0);
        EXPECT_DOUBLE_EQ(f->sdtAl->amount(), 5.0);
        EXPECT_TRUE(f->srdForma_pg->isVisible());
        digita(f->sdtBc, QStringLiteral("600"));
        digita(f->sdtAl, QStringLiteral("5"));
        EXPECT_DOUBLE_EQ(f->sdtISS->amount(), 30.0);
        digita(f->sdtAlira, QStringLiteral("4,65"));
        EXPECT_DOUBLE_EQ(f->sdtVirant->amount(), 46.5);
        QTest::mouseClick(f->btnSal_Ser, Qt::LeftButton);
        EXPECT_EQ(f->sdtNNF->text(), QStringLiteral("124"));
        EXPECT_TRUE(f->sdtDiaEnt->text().isEmpty());
        EXPECT_DOUBLE_EQ(f->sdtValorc->amount(), 0.0);
        EXPECT_TRUE(f->modoNovo);
        f->btnFec_SerClick();
        EXPECT_EQ(dm->OS_Servico->recordCount(), 1);
    });
    onlyCommitted();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where NOTA = 123 and COD_CLIENTE = 12 "
                                   "and DATA = '2024-02-10' and VALORBC = 600 and ISS = 30 and VALOR_IRA = 46.5 "
                                   "and COD_IR = 'PCLI' and COD_IRA = 'Ax V' and TOM_PRE = 'P'")),
              1);
    // The receivable is net of the Lei 10.833 retention.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from X_CPR where trim(NUM_DOCUMENTO) = '123'")).toDouble(),
                     953.5);
}

// Leaving the Lei 10.833 rate gives 0,65 % + 3 % + 1 %, each to the cent,
// whatever rate was typed, and nothing when that makes R$ 10,00 or less.
TEST_F(ServicoForm, RetencaoDaLei10833PelasSuasAliquotasQualquerQueSejaADigitada)
{
    const struct
    {
        const char *total;
        double retido; // worked out by hand from the law
    } totais[] = {{"2345,67", 109.08}, {"333,33", 15.50}, {"215,05", 0.0}};
    const char *aliquotas[] = {"1", "4,65", ""};
    int numero = 500;
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        QTest::mouseClick(f->btnNov_Ser, Qt::LeftButton);
        for (const auto &t : totais)
            for (const char *aliquota : aliquotas) {
                SCOPED_TRACE(std::string(t.total) + " a " + aliquota);
                digita(f->sdtNNF, QString::number(++numero));
                digita(f->sdtDiaEnt, QStringLiteral("10"));
                digita(f->sdtCliente, QStringLiteral("12"));
                digita(f->sdtValorc, QLatin1String(t.total));
                f->sdtVirant->setAmount(99); // what leaving the rate must replace
                f->sdtAlira->setFocus();
                QApplication::processEvents();
                f->sdtAlira->selectAll();
                QTest::keyClick(f->sdtAlira, Qt::Key_Backspace);
                QTest::keyClicks(f->sdtAlira, QLatin1String(aliquota));
                QTest::keyClick(f->sdtAlira, Qt::Key_Tab);
                QApplication::processEvents();
                EXPECT_DOUBLE_EQ(f->sdtVirant->amount(), t.retido);
                QTest::mouseClick(f->btnSal_Ser, Qt::LeftButton);
            }
    });
    numero = 500;
    for (const auto &t : totais)
        for (const char *aliquota : aliquotas) {
            SCOPED_TRACE(std::string(t.total) + " a " + aliquota);
            EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR_IRA from O_SERVICO where NOTA = :p0"), {++numero})
                                 .toDouble(),
                             t.retido);
        }
}

// The same number on the same day again: the save is refused with the
// stored invoice named, and the entry keeps what was typed.
TEST_F(ServicoForm, MesmaNotaDuasVezesEhRecusada)
{
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        novaNota(f, QStringLiteral("123"), QStringLiteral("12"), QStringLiteral("1000"));
        QTest::mouseClick(f->btnSal_Ser, Qt::LeftButton);
        digita(f->sdtNNF, QStringLiteral("123"));
        digita(f->sdtDiaEnt, QStringLiteral("10"));
        digita(f->sdtCliente, QStringLiteral("1"));
        digita(f->sdtValorc, QStringLiteral("250"));
        dialogos.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->btnSal_Ser, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(f->sdtValorc->amount(), 250.0);
        EXPECT_EQ(f->sdtNNF->text(), QStringLiteral("123"));
        f->btnFec_SerClick();
    });
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown().last().text,
              QStringLiteral("A nota 123 de 10/02/2024 já está lançada (cliente 12 - DOZE TRANSPORTES, valor "
                             "1.000,00).\r\nA nota não foi gravada."));
    onlyCommitted();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where NOTA = 123")), 1);
}

// A total that is no number is refused at the save with what was typed, and
// stays in its box to be put right; nothing is saved as 0,00.
TEST_F(ServicoForm, TotalQueNaoEhNumeroEhRecusado)
{
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        novaNota(f, QStringLiteral("140"), QStringLiteral("12"), QString());
        f->sdtValorc->setFocus();
        QApplication::processEvents();
        f->sdtValorc->setText(QStringLiteral("abc"));
        QTest::keyClick(f->sdtValorc, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(f->sdtValorc->text(), QStringLiteral("abc"));
        dialogos.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->btnSal_Ser, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), f->sdtValorc);
        EXPECT_EQ(f->sdtNNF->text(), QStringLiteral("140"));
        f->btnFec_SerClick();
    });
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("'abc' não é um valor válido"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO")), 0);
}

TEST_F(ServicoForm, VendaAPrazoPelaFormaDePagamento)
{
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        novaNota(f, QStringLiteral("77"), QStringLiteral("1"), QStringLiteral("100"));
        f->srdForma_pg->setItemIndex(1);
        emit f->srdForma_pg->itemClicked(1);
        EXPECT_TRUE(f->GroupBoxFaturas->isVisible());
        f->smbFormaPag->setFocus();
        QApplication::processEvents();
        f->btnSal_Ser->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(f->DBGridFaturas->rowCount(), 3);
        EXPECT_EQ(f->DBGridFaturas->item(0, 0)->text(), QStringLiteral("77-1"));
        EXPECT_EQ(f->DBGridFaturas->item(0, 1)->text(), QStringLiteral("25/02/2024"));
        EXPECT_EQ(f->DBGridFaturas->item(2, 2)->text(), QStringLiteral("33,34"));
        // A due date typed over in the grid is what is saved.
        f->DBGridFaturas->item(2, 1)->setText(QStringLiteral("30/04/2024"));
        QTest::mouseClick(f->btnSal_Ser, Qt::LeftButton);
        EXPECT_EQ(f->srdForma_pg->itemIndex(), 0);
        EXPECT_FALSE(f->GroupBoxFaturas->isVisible());
    });
    onlyCommitted();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_FATU")), 3);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from X_CPR where COD_CLIENTE = 1 and COD_TIPO_LAN = 'R'")), 3);
    EXPECT_EQ(scalar(QStringLiteral("select DATAV from O_SERVICO_FATU where trim(DUP) = '77-3'")).toDate(),
              QDate(2024, 4, 30));
}

TEST_F(ServicoForm, ItensPeloProduto)
{
    exec(QStringLiteral("update O_EMPRESA set MPROD = 'S' where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->refresh();
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        novaNota(f, QStringLiteral("300"), QStringLiteral("1"), QStringLiteral("841"));
        EXPECT_TRUE(f->GroupBoxItens->isVisible());
        f->edtProds->setFocus();
        QTest::keyClicks(f->edtProds, QStringLiteral("assess"));
        QTest::keyClick(f->edtProds, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(f->sdt_qtd->amount(), 1.0);
        EXPECT_DOUBLE_EQ(f->sdt_vunit->amount(), 420.5);
        digita(f->sdt_qtd, QStringLiteral("2"));
        QTest::keyClick(f->sdt_vunit, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(f->DBGridItens->rowCount(), 1);
        EXPECT_EQ(f->DBGridItens->item(0, 4)->text(), QStringLiteral("841,00"));
        QTest::mouseClick(f->btnSal_Ser, Qt::LeftButton);
    });
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_ITEM where trim(COD_PRODUTO) = 'P02' "
                                   "and QUANTIDADE = 2 and SUB_TOTAL = 841 and ITEM = 1")),
              1);
    EXPECT_EQ(scalar(QStringLiteral("select trim(OBSREC) from X_CPR")).toString(), QStringLiteral("P02"));
}

// Cancel in edit mode brings the invoice back as saved; a save in edit mode
// shows the saved number, and leaving it makes no invoice.
TEST_F(ServicoForm, EdicaoCanceladaERegravada)
{
    notaGravada(55, QDate(2024, 2, 15), 500.0, 2);
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        ASSERT_EQ(dm->OS_Servico->recordCount(), 1);
        QTest::mouseClick(f->btnEdi_Ser, Qt::LeftButton);
        EXPECT_EQ(f->sdtNNF->text(), QStringLiteral("55"));
        EXPECT_EQ(f->sdtDiaEnt->text(), QStringLiteral("15"));
        EXPECT_DOUBLE_EQ(f->sdtValorc->amount(), 500.0);
        EXPECT_FALSE(f->GroupBoxTomador->isVisible());
        EXPECT_DOUBLE_EQ(f->sdtVrti->amount(), 0.0);
        digita(f->sdtValorc, QStringLiteral("999"));
        QTest::mouseClick(f->btnCan_Ser, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(f->sdtValorc->amount(), 500.0);
        EXPECT_FALSE(f->modoNovo);
        digita(f->sdtObs, QStringLiteral("REVISTA"));
        QTest::mouseClick(f->btnSal_Ser, Qt::LeftButton);
        EXPECT_EQ(f->sdtNNF->text(), QStringLiteral("55"));
        digita(f->sdtNNF, QStringLiteral("55"));
        EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO")), 1);
    });
    onlyCommitted();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where OBS = 'REVISTA' and VALOR = 500")), 1);
}

TEST_F(ServicoForm, ExcluirLevaANotaInteira)
{
    const int id = notaGravada(60, QDate(2024, 2, 15), 90.0, 1);
    exec(QStringLiteral("insert into O_SERVICO_ITEM (COD_EMP, ID, ID_SERVICO, ITEM) values (:p0, 1, :p1, 1)"),
         {Company, id});
    exec(QStringLiteral("insert into O_SERVICO_FATU (COD_EMP, ID, ID_SERVICO, DUP, VALOR) values (:p0, 1, :p1, '60-1', 90)"),
         {Company, id});
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, NUM_DOCUMENTO, COD_CLIENTE, VALOR) "
                        "values (1, :p0, 'R', '60-1', 1, 90)"),
         {Company});
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        EXPECT_TRUE(f->GroupBox9->isVisible());
        QTest::mouseClick(f->btnExc_Ser, Qt::LeftButton);
        EXPECT_EQ(dm->OS_Servico->recordCount(), 0);
    }, {kx::ui::Button::Yes});
    EXPECT_EQ(dialogos.shown().at(1).text, QStringLiteral("Elimina o registro corrente ?"));
    onlyCommitted();
    for (const char *t : {"O_SERVICO", "O_SERVICO_ITEM", "O_SERVICO_FATU", "X_CPR"})
        EXPECT_EQ(conta(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), 0) << t;
}

TEST_F(ServicoForm, CaixaDeReceberIncluiEBaixa)
{
    exec(QStringLiteral("insert into O_ESPECIE (COD_ESPECIE, DESCRICAO) values (1, 'DINHEIRO')"));
    // Customer 2 owes one receivable; customer 1 another; one of 2 is paid.
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, NUM_DOCUMENTO, COD_CLIENTE, VALOR) "
                        "values (501, :p0, 'R', '40', 2, 40)"), {Company});
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, NUM_DOCUMENTO, COD_CLIENTE, VALOR) "
                        "values (502, :p0, 'R', '41', 1, 41)"), {Company});
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, NUM_DOCUMENTO, COD_CLIENTE, VALOR, "
                        "DATA_PAGAMENTO) values (503, :p0, 'R', '42', 2, 42, '2024-01-10')"), {Company});
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        novaNota(f, QStringLiteral("90"), QStringLiteral("2"), QStringLiteral("10"));
        EXPECT_TRUE(f->GroupBox8->isVisible());
        // The chosen customer's open receivables.
        ASSERT_EQ(dm->XS_CPR->recordCount(), 1);
        EXPECT_EQ(dm->XS_CPR->value(QStringLiteral("ID_CPR")).toInt(), 501);
        EXPECT_TRUE(f->lblContaReceita->text().contains(QStringLiteral("3.01.02")));
        QTest::mouseClick(f->btnInc_cr, Qt::LeftButton);
        EXPECT_EQ(f->PageControl2->currentIndex(), 1);
        EXPECT_FALSE(f->PageControl2->isTabEnabled(0));
        digita(f->edtNumDoc_cr, QStringLiteral("AVULSO"));
        digita(f->edtVencimento_cr, QStringLiteral("20/03/2024"));
        digita(f->edtValor_cr, QStringLiteral("75"));
        QTest::mouseClick(f->btnCon_cr, Qt::LeftButton);
        EXPECT_EQ(f->PageControl2->currentIndex(), 0);
        // Settling: the payment is posted and committed, back to the list.
        QTest::mouseClick(f->btnBai_cr, Qt::LeftButton);
        EXPECT_EQ(f->PageControl2->currentIndex(), 2);
        digita(f->edtDataPag_cr, QStringLiteral("21/03/2024"));
        digita(f->edtValorPago_cr, QStringLiteral("75"));
        QTest::mouseClick(f->btnConBai_cr, Qt::LeftButton);
        EXPECT_EQ(f->PageControl2->currentIndex(), 0);
        f->btnFec_SerClick();
    });
    onlyCommitted();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from X_CPR where trim(NUM_DOCUMENTO) = 'AVULSO' "
                                   "and COD_TIPO_LAN = 'R' and COD_CLIENTE = 2 and COD_EMP = :p0 and VALOR = 75 "
                                   "and DATA_PAGAMENTO = '2024-03-21' and VALOR_PAGO = 75 and ID_CAP = 12"),
                    {Company}),
              1);
}

TEST_F(ServicoForm, CapturaEImprimeAsNotas)
{
    kx::clock::setFixed(QDateTime(QDate(2024, 3, 25), QTime(9, 0)));
    notaGravada(101, QDate(2024, 2, 5), 100.0, 1);
    notaGravada(102, QDate(2024, 2, 10), 200.0, 2);
    notaGravada(103, QDate(2024, 2, 20), 300.0, 3);
    int paginas = 0;
    const auto anterior = kx::print::setTextPreviewHandler([&](const kx::print::TextPrintJob &job) {
        paginas = job.pageCount();
    });
    kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("Epson LX-300"); });
    mostra([&](TSS_SERVICO *f) {
        EXPECT_EQ(f->edtDatai->text(), QStringLiteral("01/03/2024"));
        fevereiro(f);
        QTest::mouseClick(f->btnCap, Qt::LeftButton);
        EXPECT_EQ(dm->OS_Servico->recordCount(), 3);
        QTest::mouseClick(f->btnRel, Qt::LeftButton);
        QTest::mouseClick(f->SpeedButton5, Qt::LeftButton);
        EXPECT_EQ(paginas, 3);
        QTest::mouseClick(f->btnRel, Qt::LeftButton);
        QTest::mouseClick(f->SpeedButton4, Qt::LeftButton);
        EXPECT_EQ(paginas, 1);
        // A second copy is refused.
        dialogos.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->btnCap, Qt::LeftButton);
    });
    kx::print::setTextPreviewHandler(anterior);
    kx::print::setDefaultPrinterNameSource({});
    EXPECT_EQ(dialogos.shown().last().text, MsgExisteNota);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where DATA = '2024-03-31'")), 3);
}

TEST_F(ServicoForm, OrdemGuardadaAoFechar)
{
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        f->RadioGroup9->setItemIndex(1);
    });
    EXPECT_EQ(conta(QStringLiteral("select ORDEM_SERVICO from O_VARIAVEL")), 1);
    mostra([&](TSS_SERVICO *f) {
        EXPECT_EQ(f->RadioGroup9->itemIndex(), 0);
        fevereiro(f);
        EXPECT_EQ(f->RadioGroup9->itemIndex(), 1);
    });
}

} // namespace

namespace {

TEST_F(ServicoForm, TeclasDoFormulario)
{
    notaGravada(10, QDate(2024, 2, 5), 100.0, 1);
    notaGravada(11, QDate(2024, 2, 6), 100.0, 2);
    QStringList abertos;
    for (const char *f : {"TFEditor", "TCalculatorForm", "TFrmEmail"}) {
        const QString nome = QLatin1String(f);
        kx::ui::ModuleRegistry::registra(nome, [&abertos, nome](QWidget *, int tag, const QVariantMap &v) {
            abertos << nome + QLatin1Char('/') + QString::number(tag) + QLatin1Char('/')
                           + v.value(QStringLiteral("nomeRemetente")).toString();
        });
    }
    QStringList linhas;
    const auto anterior = kx::print::setTextPreviewHandler([&](const kx::print::TextPrintJob &job) {
        linhas << job.lineText(1, 3) << job.lineText(1, 5);
    });
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        f->DBGrid1->setFocus();
        QTest::keyClick(f->DBGrid1, Qt::Key_F5);
        for (Qt::Key k : {Qt::Key_F9, Qt::Key_F10, Qt::Key_F11})
            QTest::keyClick(f->DBGrid1, k);
    });
    kx::print::setTextPreviewHandler(anterior);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("  10 - ABACAXI COMERCIO LTDA"),
                                   QStringLiteral("  11 - BANANA SERVICOS ME")}));
    EXPECT_EQ(abertos, (QStringList{QStringLiteral("TFEditor/1/"), QStringLiteral("TCalculatorForm/0/"),
                                    QStringLiteral("TFrmEmail/0/ESCRITÓRIO MODELO")}));
}

} // namespace

namespace {

// Simples Nacional: "&SIMPLES" ticked and stored, the federal withholding
// fields hidden; the annex group only for CNF1 "03".
TEST_F(ServicoForm, EmpresaDoSimplesNacional)
{
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'Y', CNF1 = '03' where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->refresh();
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        novaNota(f, QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("100"));
        EXPECT_TRUE(f->RadioGroup3->isVisible());
        EXPECT_TRUE(f->sdtSimples->isVisible());
        EXPECT_TRUE(f->sdtSimples->isChecked());
        EXPECT_FALSE(f->sdtPis->isChecked());
        EXPECT_FALSE(f->sdtAlira->isVisible());
        EXPECT_FALSE(f->sdtVdir->isVisible());
        f->RadioGroup3->setItemIndex(2);
        QTest::mouseClick(f->btnSal_Ser, Qt::LeftButton);
    });
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where COD_IR = 'S' and COD_IRA = 'Ax III'")), 1);
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'L', CNF1 = '01' where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->refresh();
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        QTest::mouseClick(f->btnNov_Ser, Qt::LeftButton);
        EXPECT_FALSE(f->RadioGroup3->isVisible());
        EXPECT_FALSE(f->sdtSimples->isVisible());
        EXPECT_TRUE(f->sdtPis->isChecked() && f->sdtIRPJ->isChecked());
        EXPECT_TRUE(f->sdtAlira->isVisible());
        f->btnFec_SerClick();
    });
}

// "Gravar" keeps the company's rates and the month's Lei 10.833 rate and
// gives them to the entry.
TEST_F(ServicoForm, GravarIndicesDaEmpresa)
{
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        QTest::mouseClick(f->btnNov_Ser, Qt::LeftButton);
        digita(f->sdtNNF, QStringLiteral("8"));
        digita(f->sdtDiaEnt, QStringLiteral("3"));
        f->edtAliss->setAmount(3.0);
        f->edtIrrfs->setAmount(1.5);
        f->edtDedbc->setAmount(40.0);
        f->edtAlimpfr->setAmount(0.0);
        QTest::mouseClick(f->Button6, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(f->sdtAl->amount(), 3.0);
        EXPECT_DOUBLE_EQ(f->sdtAlirrf->amount(), 1.5);
        EXPECT_DOUBLE_EQ(f->sdtAlira->amount(), 4.65);
        // The reduction now cuts the base when the total is left.
        digita(f->sdtValorc, QStringLiteral("1000"));
        EXPECT_DOUBLE_EQ(f->sdtBc->amount(), 600.0);
        f->edtAlimpfr->setAmount(4.0);
        QTest::mouseClick(f->Button6, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(f->sdtAlira->amount(), 4.0);
        f->btnFec_SerClick();
    });
    onlyCommitted();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_EMPRESA where COD_EMP = :p0 and ALISS = 3 and IRRFS = 1.5 "
                                   "and DEDBC = 40"),
                    {Company}),
              1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select ALIMPFR from O_IM where ANO = 2024 and MES = 2")).toDouble(), 4.0);
}

} // namespace

namespace {

TEST_F(ServicoForm, ListaEditadaNaGrade)
{
    const int id = notaGravada(70, QDate(2024, 2, 15), 500.0, 1);
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        auto *m = f->DBGrid1->datasetModel();
        const int obs = m->columnOfField(QStringLiteral("OBS"));
        ASSERT_GE(obs, 0);
        ASSERT_TRUE(m->setData(m->index(0, obs), QStringLiteral("NA GRADE")));
        EXPECT_EQ(dm->OS_Servico->state(), Dataset::State::Edit);
        f->DBGrid1->setFocus();
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
        EXPECT_EQ(dm->OS_Servico->state(), Dataset::State::Browse);
        EXPECT_EQ(scalar(QStringLiteral("select OBS from O_SERVICO where ID_SERVICO = :p0"), {id}).toString(),
                  QStringLiteral("NA GRADE"));
    });
    // Closing the form commits.
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select OBS from O_SERVICO where ID_SERVICO = :p0"), {id}).toString(),
              QStringLiteral("NA GRADE"));
}

} // namespace

namespace {

// An INSS retention shows the takers; the one current in their grid is the
// invoice's taker, and the retentions worked out from the typed rates.
TEST_F(ServicoForm, RetencaoDeInssComTomador)
{
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ) values "
                        "(:p0, 'T01', 'CONSTRUTORA ALFA', '98.765.432/0001-10')"), {Company});
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ) values "
                        "(:p0, 'T02', 'CONSTRUTORA BETA', '11.111.111/0001-11')"), {Company});
    exec(QStringLiteral("update O_EMPRESA set IRRFS = 1.5 where COD_EMP = :p0"), {Company});
    exec(QStringLiteral("update O_IM set ALIMPFR = 4.65 where ANO = 2024 and MES = 2"));
    dm->OS_Empresas->refresh();
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        novaNota(f, QStringLiteral("400"), QStringLiteral("1"), QStringLiteral("1000"));
        EXPECT_DOUBLE_EQ(f->sdtAlirrf->amount(), 1.5);
        EXPECT_DOUBLE_EQ(f->sdtAlira->amount(), 4.65);
        EXPECT_FALSE(f->GroupBoxTomador->isVisible());
        digita(f->sdtVrti, QStringLiteral("110"));
        EXPECT_TRUE(f->GroupBoxTomador->isVisible());
        EXPECT_DOUBLE_EQ(f->sdtVdir->amount(), 15.0);
        EXPECT_DOUBLE_EQ(f->sdtVirant->amount(), 46.5);
        ASSERT_TRUE(dm->PS_Tomador->locate(QStringLiteral("COD_TOMADOR"), QStringLiteral("T02")));
        QTest::mouseClick(f->btnSal_Ser, Qt::LeftButton);
    });
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO where COD_TOMADOR = 'T02' and VALOR_RTI = 110 "
                                   "and VALORD = 15 and VALOR_IRA = 46.5")),
              1);
    // Received net of the four retentions.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from X_CPR where trim(NUM_DOCUMENTO) = '400'")).toDouble(),
                     828.5);
}

TEST_F(ServicoForm, ExcluirUmReceberPerguntaEConfirma)
{
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, NUM_DOCUMENTO, COD_CLIENTE, VALOR) "
                        "values (601, :p0, 'R', '60', 2, 60)"), {Company});
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, NUM_DOCUMENTO, COD_CLIENTE, VALOR) "
                        "values (602, :p0, 'R', '61', 2, 61)"), {Company});
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        novaNota(f, QStringLiteral("91"), QStringLiteral("2"), QStringLiteral("10"));
        ASSERT_EQ(dm->XS_CPR->recordCount(), 2);
        dialogos.answer(kx::ui::Button::No);
        QTest::mouseClick(f->btnExc_cr, Qt::LeftButton);
        EXPECT_EQ(dm->XS_CPR->recordCount(), 2);
        dialogos.answer(kx::ui::Button::Yes);
        QTest::mouseClick(f->btnExc_cr, Qt::LeftButton);
        EXPECT_EQ(dm->XS_CPR->recordCount(), 1);
        EXPECT_EQ(committed(QStringLiteral("select count(*) from X_CPR")).toInt(), 1);
        f->btnFec_SerClick();
    });
}

} // namespace

namespace {

TEST_F(ServicoForm, PaineisSomem)
{
    mostra([&](TSS_SERVICO *f) {
        fevereiro(f);
        QTest::mouseClick(f->btnRel, Qt::LeftButton);
        EXPECT_TRUE(f->PNRel->isVisible());
        QEvent entra(QEvent::Enter);
        QApplication::sendEvent(f->DBGrid1->viewport(), &entra);
        EXPECT_FALSE(f->PNRel->isVisible());
        QTest::mouseClick(f->btnTab, Qt::LeftButton);
        EXPECT_TRUE(f->PNTab->isVisible());
        f->btnTabClientes->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(f->PNTab->isVisible());
        f->DBGrid1->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(f->PNTab->isVisible());
    });
}

} // namespace
