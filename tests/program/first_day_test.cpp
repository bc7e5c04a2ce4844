#include "app/Modulos.h"
#include "tests/support/TestPaths.h"
#include "bookkeeping/CU_CONTABIL.h"
#include "cash/XF_CAIXA.h"
#include "cash/XQ_Boleto.h"
#include "fiscal/FU_FISCAL.h"
#include "payroll/PQ_CH.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PayslipData.h"
#include "payroll/RegisterTab.h"
#include "registers/UEmpresas.h"
#include "platform/sys/Clock.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/DataChoice.h"
#include "tests/app/shell_fixture.h"
#include "updater/lookup/LookupImport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTest>

namespace {

// A new office: the database as the installer leaves it (the structure, the
// shipped official tables, the parameters row) and the program folder with
// the files shipped beside the program. Nothing is typed into a table.
class FirstDay : public ShellTest
{
protected:
    void install()
    {
        for (const char *name : {"TabTxtV.txt", "TabTxtD.txt", "TABTXTI.TXT", "C__PADRAO.TXT"}) {
            const QString from = QDir(kx::test::programDir()).filePath(QLatin1String(name));
            ASSERT_TRUE(QFile::copy(from, file(QLatin1String(name)))) << name;
        }
        db.open();
        kx::lookup::LookupImport(db.database(), folder()).run(kx::lookup::LookupImport::Scope::AllTables);
        seedOffice();
    }

    std::unique_ptr<kx::clock::FixedClock> clock =
        std::make_unique<kx::clock::FixedClock>(QDateTime(QDate(2024, 3, 25), QTime(9, 0)));
};

QString linhas(TDM &dm, const QString &mat)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select list(CODCH || '=' || cast(VALOR as numeric(15,2)), ' ') from "
                            "(select * from P_PROVENTOS where MAT = :m and TIPO = 'M' order by CODCH)"));
    q.setParam(QStringLiteral("m"), mat);
    q.open();
    return q.value(0).toString();
}

// Closes a form the way the test's steps end; one that refuses (a question
// left unanswered) is a fault of the step, and is closed all the same so
// that the test goes on instead of waiting for a click.
void fecha(QDialog *d, QStringList &faults, kx::ui::ScriptedDialogService &dialogs, int result = QDialog::Rejected)
{
    d->done(result);
    if (d->isVisible()) {
        QStringList last;
        for (qsizetype i = std::max<qsizetype>(0, dialogs.shown().size() - 4); i < dialogs.shown().size(); ++i)
            last << dialogs.shown().at(i).text;
        faults << QStringLiteral("the form refused to close: ") + QLatin1String(d->metaObject()->className())
                      + QStringLiteral(" (last dialogs: ") + last.join(QStringLiteral(" | ")) + QLatin1Char(')');
        d->QDialog::done(result);
    }
}

} // namespace

// The first hour of a new office: the company created in its register, its
// standard chart imported and a lot posted, an employee registered choosing his bond, category, occupation and schooling
// from the shipped tables, and his month calculated from the shipped payroll
// items and brackets; a purchase invoice on a shipped series and a bank slip
// at a shipped bank.
TEST_F(FirstDay, AnEmployeeIsRegisteredAndPaidWithoutTypingATable)
{
    install();
    pointAtDatabase();
    // What the forms only tell (the PIS notice, the payment dates) is taken as read.
    dialogs->setFailureHandler([](const QString &) {});
    start();
    kx::registraModulos();

    QStringList faults;
    bool visto = false, slipShown = false, registered = false;
    // the company created in its register, as typed
    kx::ui::ModalHandler previous = kx::ui::setModalHandler([&](QDialog *d) {
        auto *f = qobject_cast<TfrmEmpresas *>(d);
        if (!f) {
            fecha(d, faults, *dialogs);
            return;
        }
        registered = true;
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        f->edtRazao->setFocus();
        QTest::keyClicks(f->edtRazao, QStringLiteral("PADARIA MODELO LTDA"));
        f->rgTipoInscricao->findChildren<QRadioButton *>().at(0)->click(); // CNPJ
        f->edtInscricao->setFocus();
        f->edtInscricao->setCursorPosition(0);
        QTest::keyClicks(f->edtInscricao, QStringLiteral("11222333000181"));
        QTest::keyClick(f->edtInscricao, Qt::Key_Tab);
        f->cmbEstado->setCurrentIndex(f->cmbEstado->findText(QStringLiteral("SP")));
        f->rgTributacao->findChildren<QRadioButton *>().at(0)->click(); // Nenhum
        f->chkICMS->click();
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
        QTest::mouseClick(f->btnFec, Qt::LeftButton);
        if (f->isVisible())
            fecha(d, faults, *dialogs);
    });
    QTest::mouseClick(win->btnEmpresas, Qt::LeftButton);
    kx::ui::setModalHandler(previous);
    ASSERT_TRUE(registered);
    ASSERT_EQ(scalar(QStringLiteral("select COD_EMP || ' ' || RAZAO_SOCIAL || ' ' || CPF_CNPJ || ' ' || COD_TRIB from O_EMPRESA"))
                  .toString(),
              QStringLiteral("1 PADARIA MODELO LTDA 11.222.333/0001-81 N"));

    // the standard chart, imported on the offer the bookkeeping form makes
    dialogs->answer(kx::ui::Button::Yes);
    int gauge = -1;
    previous = kx::ui::setModalHandler([&](QDialog *d) {
        if (auto *f = qobject_cast<TCF_CONTABIL *>(d)) {
            // the year chosen, the form offers a standard chart
            f->cpa->setText(QStringLiteral("2024"));
            f->cpaExit();
            if (!f->PanelImpPlano->isVisible())
                faults << QStringLiteral("no chart import offered");
            f->RadioGroup8->setItemIndex(0);
            f->RadioGroup8Click();
            QTest::mouseClick(f->Button9, Qt::LeftButton);
            gauge = f->GaugeImp->value();

            // a lot typed from the keyboard, each field left with Tab: the
            // imported chart is posted to by reduced codes (cash 1001, the
            // paid-up capital 2008)
            f->activateWindow();
            if (!QTest::qWaitForWindowActive(f))
                faults << QStringLiteral("the bookkeeping form is not active");
            QTest::mouseClick(f->btnLan, Qt::LeftButton);
            QTest::keyClick(f->edtDatal, Qt::Key_Tab);
            if (!f->edtConta_deb->hasFocus())
                faults << QStringLiteral("Tab does not lead from the date to the debit");
            QTest::keyClicks(f->edtConta_deb, QStringLiteral("1001"));
            QTest::keyClick(f->edtConta_deb, Qt::Key_Tab);
            if (!f->edtConta_cre->hasFocus())
                faults << QStringLiteral("Tab does not lead from the debit to the credit");
            QTest::keyClicks(f->edtConta_cre, QStringLiteral("2008"));
            QTest::keyClick(f->edtConta_cre, Qt::Key_Tab);
            if (!f->lblTitulod->text().contains(QStringLiteral("CAIXA GERAL"))
                || !f->lblTituloc->text().contains(QStringLiteral("CAPITAL SOCIAL INTEGRALIZADO")))
                faults << QStringLiteral("accounts not found: ") + f->lblTitulod->text() + QStringLiteral(" / ")
                              + f->lblTituloc->text();
            f->Memo1->setFocus();
            QTest::keyClicks(f->Memo1, QStringLiteral("CAPITAL INTEGRALIZADO"));
            f->edtValor->setFocus();
            f->edtValor->selectAll();
            QTest::keyClicks(f->edtValor, QStringLiteral("10.000,00"));
            QTest::keyClick(f->edtValor, Qt::Key_Tab);
            if (!f->btnConfirma->hasFocus())
                faults << QStringLiteral("the balanced lot does not wait on Salvar");
            QTest::keyClick(f->btnConfirma, Qt::Key_Return);
        }
        fecha(d, faults, *dialogs);
    });
    kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("TCF_CONTABIL"), win.get(), 0);
    kx::ui::setModalHandler(previous);
    EXPECT_EQ(gauge, 100) << "the import's gauge stays full once done";
    EXPECT_EQ(scalar(QStringLiteral("select list(trim(N_CONTA) || '=' || cast(coalesce(VR_DEBITO, 0) as numeric(15,2)) || '/' || "
                                    "cast(coalesce(VR_CREDITO, 0) as numeric(15,2)), ' ') from (select * from C_LANCAMENTOS "
                                    "where COD_EMP = 1 order by N_CONTA)"))
                  .toString(),
              QStringLiteral("1.1.1.01.001-2=10000.00/0.00 2.3.1.01.001-0=0.00/10000.00"));
    Query plano(dm->DB_Main, dm->Tran_Main);
    plano.setSql(QStringLiteral("select count(*) from C_PLANO where COD_EMP = 1"));
    plano.open();
    // every account of the shipped standard chart: its lines between the C_Plano heading and "*"
    QFile padrao(file(QStringLiteral("C__PADRAO.TXT")));
    ASSERT_TRUE(padrao.open(QIODevice::ReadOnly));
    const QStringList chartLines = QString::fromLatin1(padrao.readAll()).split(QStringLiteral("\r\n"));
    qsizetype heading = 0;
    while (heading < chartLines.size() && chartLines.at(heading).trimmed() != QLatin1String("C_Plano"))
        ++heading;
    qsizetype end = heading;
    while (end < chartLines.size() && chartLines.at(end).trimmed() != QLatin1String("*"))
        ++end;
    ASSERT_LT(end, chartLines.size());
    EXPECT_EQ(plano.value(0).toInt(), end - heading - 1);

    // a purchase invoice of the month on the first shipped series, from the
    // keyboard (its tax situation typed, as no table of them ships)
    // A fresh install ships no CFOP table and the entry needs a supplier:
    // the office records its supplier and the CFOP it uses first.
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("insert into F_FORNECEDOR (COD_FORNECEDOR, RAZAO_SOCIAL, COD_EMP, COD_USUARIO, ESTADO) "
                                "values (1, 'MOINHO PAULISTA LTDA', 1, 1, 'SP')"));
        q.exec();
        q.setSql(QStringLiteral("insert into T_CFOP (COD_CFOP, DESCRICAO) values ('1.102', 'Compra para comercializacao')"));
        q.exec();
        dm->Tran_Main->commitRetaining();
    }
    bool fiscalShown = false;
    previous = kx::ui::setModalHandler([&](QDialog *d) {
        auto *f = qobject_cast<TFF_FISCAL *>(d);
        if (!f) {
            // the supplier chooser, on the one supplier found
            fecha(d, faults, *dialogs,
                  d->metaObject()->className() == QByteArray("TFF_Fornecedor") ? QDialog::Accepted : QDialog::Rejected);
            return;
        }
        fiscalShown = true;
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f))
            faults << QStringLiteral("the fiscal form is not active");
        auto enter = [](QWidget *w) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
        };
        auto type = [&](QWidget *w, const QString &text) {
            w->setFocus();
            if (auto *e = qobject_cast<QLineEdit *>(w)) {
                e->selectAll();
                QTest::keyClicks(e, text);
            } else if (auto *c = qobject_cast<QComboBox *>(w)) {
                c->setEditText(text);
            }
            enter(w);
        };
        f->edtDatai->setText(QStringLiteral("01/03/2024"));
        f->edtDataiExit();
        f->edtDatafExit();
        QTest::mouseClick(f->btnNov_Ent, Qt::LeftButton);
        if (f->cmbAidf->count() == 0 || !f->cmbAidf->itemText(0).contains(QStringLiteral("NOTA FISCAL MODELO 1/1A")))
            faults << QStringLiteral("no shipped series offered: ") + f->cmbAidf->itemText(0);
        enter(f->cmbAidf);
        type(f->edtNNF, QStringLiteral("123"));
        type(f->edtDiaEnt, QStringLiteral("10"));
        enter(f->edtEmissao);
        type(f->edtFornecedor, QStringLiteral("1"));
        // the chooser opens once the focus has left the field
        if (!QTest::qWaitFor([f] { return !f->lblFornecedor->text().isEmpty(); }, 10000))
            faults << QStringLiteral("the supplier typed by its code is not chosen");
        // back on the invoice once the chooser has closed
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f))
            faults << QStringLiteral("the fiscal form is not active after the supplier chooser");
        enter(f->edtUF);
        type(f->edtValorc, QStringLiteral("1000"));
        type(f->cmbSitr, QStringLiteral("OU"));
        type(f->cmbCfop, QStringLiteral("1.102"));
        enter(f->edtValor);
        if (!f->edtSalvar->hasFocus())
            faults << QStringLiteral("the invoice does not wait on Salvar");
        QTest::keyClick(f->edtSalvar, Qt::Key_Return);
        fecha(d, faults, *dialogs);
    });
    QTest::mouseClick(win->btnFiscal, Qt::LeftButton);
    kx::ui::setModalHandler(previous);
    EXPECT_TRUE(fiscalShown);
    EXPECT_EQ(scalar(QStringLiteral("select trim(ENF) || '/' || trim(SNF) || ' ' || NNF || ' ' || cast(VALORC as numeric(15,2)) "
                                    "|| ' ' || extract(day from DATAE) || '/' || extract(month from DATAE) from F_ENTRADA "
                                    "where COD_EMP = 1"))
                  .toString(),
              QStringLiteral("NF/1 123 1000.00 10/3"));
    EXPECT_EQ(scalar(QStringLiteral("select trim(ST) || ' ' || CF || ' ' || cast(VAP as numeric(15,2)) from F_ENTRADA_SITR"))
                  .toString(),
              QStringLiteral("OU 1.102 1000.00"));

    previous = kx::ui::setModalHandler([&](QDialog *d) {
        if (auto *ch = qobject_cast<kx::payroll::TPR_CH *>(d)) {
            slipShown = true;
            ch->RadioGroup1->setItemIndex(kx::payroll::recibo::Mensal);
            emit ch->RadioGroup1->itemClicked(kx::payroll::recibo::Mensal);
            dialogs->preview(true);
            QTest::mouseClick(ch->BitBtn1, Qt::LeftButton);
            fecha(d, faults, *dialogs);
            return;
        }
        auto *f = qobject_cast<TPESSOAL *>(d);
        if (!f) {
            faults << QStringLiteral("unexpected form ") + QLatin1String(d->metaObject()->className());
            fecha(d, faults, *dialogs);
            return;
        }
        visto = true;
        EXPECT_EQ(f->cp->text(), QStringLiteral("03/2024"));
        // the month opens by itself once the form is up
        EXPECT_TRUE(QTest::qWaitFor([f] { return f->lblEnc->text() == QLatin1String("Em Aberto"); }, 10000));
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        kx::payroll::AbaCadastro &aba = *f->abaCadastro;
        aba.defineTexto(QStringLiteral("MAT"), QStringLiteral("00001"));
        aba.defineTexto(QStringLiteral("EMPREGADO"), QStringLiteral("JOAO PADEIRO"));
        aba.defineTexto(QStringLiteral("DAT_NAS"), QStringLiteral("10/02/1990"));
        aba.defineTexto(QStringLiteral("ADMISSAO"), QStringLiteral("01/03/2024"));
        aba.defineTexto(QStringLiteral("SB"), QStringLiteral("3.000,00"));
        aba.defineTexto(QStringLiteral("SEXO"), QStringLiteral("1"));
        // bond, category and schooling chosen among the shipped rows
        const struct
        {
            const char *coluna, *codigo, *texto;
        } escolhas[] = {{"VINCULO", "10", "Trabalhador urbano vinculado a empregador pessoa jurídica"},
                        {"CAT", "101", "Empregado - Geral"},
                        {"GI", "7", "Médio completo"}};
        for (const auto &e : escolhas) {
            auto *cb = qobject_cast<QComboBox *>(aba.controle(QLatin1String(e.coluna)));
            if (!cb) {
                faults << QLatin1String(e.coluna) + QStringLiteral(" is no list");
                continue;
            }
            const int i = cb->findData(QLatin1String(e.codigo));
            if (i < 0 || !cb->itemText(i).contains(QString::fromUtf8(e.texto)))
                faults << QLatin1String(e.coluna) + QStringLiteral(" lacks ") + QLatin1String(e.codigo);
            cb->setCurrentIndex(i);
            emit cb->activated(i);
        }
        aba.edtPesCbo->setFocus();
        QTest::keyClicks(aba.edtPesCbo, QStringLiteral("848305"));
        QTest::keyClick(aba.edtPesCbo, Qt::Key_Return);
        EXPECT_EQ(aba.lblCbo->text(), QStringLiteral("8483-05"));
        QTest::mouseClick(aba.btnSalCad, Qt::LeftButton);
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabPes) << "saved";

        // the month calculated
        QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
        f->RadioGroup7->setItemIndex(0);
        f->RadioGroup1->setItemIndex(0);
        emit f->RadioGroup1->itemClicked(0);
        // its pay slip printed, as the report menu's first item does
        kx::ui::ModuleRegistry::abre(QStringLiteral("TPR_CH"), QStringLiteral("01 - Contra-Cheque"), f, 0);
        fecha(d, faults, *dialogs, QDialog::Accepted);
    });
    QTest::mouseClick(win->btnPessoal, Qt::LeftButton);
    kx::ui::setModalHandler(previous);
    ASSERT_TRUE(visto);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(scalar(QStringLiteral("select VINCULO || '/' || CAT || '/' || CBO || '/' || GI from P_FOLHA where MAT = '00001'"))
                  .toString(),
              QStringLiteral("10/101/8483-05/7"));
    // 3.000,00 of salary; INSS of March 2024 (Portaria MPS/MF 2/2024):
    // 1.412,00 × 7,5 % + 1.254,68 × 9 % + 333,32 × 12 % = 105,90 + 112,9212 + 39,9984 = 258,82
    const QString calculado = linhas(*dm, QStringLiteral("00001"));
    EXPECT_TRUE(calculado.contains(QStringLiteral("100=3000.00"))) << calculado.toStdString();
    // the INSS goes in one line per band: 105,90, 112,92 and 40,00
    EXPECT_EQ(scalar(QStringLiteral("select cast(cast(sum(VALOR) as numeric(15,2)) as varchar(20)) from P_PROVENTOS where MAT = '00001' "
                                    "and TIPO = 'M' and CODCH = '500'"))
                  .toString(),
              QStringLiteral("258.82"))
        << calculado.toStdString();

    // the slip printed to a file goes to the company's folder under a short name
    EXPECT_TRUE(slipShown);
    const QString pdf = file(QStringLiteral("LDIGITAL/00001/Contracheque.pdf"));
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString slip = QString::fromUtf8(text.readAllStandardOutput());
    // IRRF of March 2024 with the simplified discount, larger than the INSS:
    // (3.000,00 - 564,80) x 7,5 % - 169,44 = 13,20; net 3.000,00 - 258,82 - 13,20 = 2.727,98
    for (const char *seen :
         {"JOAO PADEIRO", "PADARIA MODELO LTDA", "8483-05", "3.000,00", "105,90", "112,92", "40,00", "13,20", "2.727,98"})
        EXPECT_TRUE(slip.contains(QLatin1String(seen))) << seen << "\n" << slip.toStdString();

    // a bank slip for a customer's invoice, at the company's account in one
    // of the banks the cash form brings from the shipped standard tables: the
    // account, the customer and the receivable are the office's own records
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA, CODIGOCARTEIRA, "
                                "ESPECIEDOCUMENTO, ACEITE) values (1, '341', '1234', '56789', '0', '109', 'DM', 'N')"));
        q.exec();
        q.setSql(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, CIDADE, ESTADO) "
                                "values (1, 1, 'MERCADO BOM PRECO', 'SAO PAULO', 'SP')"));
        q.exec();
        q.setSql(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, EMISSAO, VENCIMENTO, VALOR, COD_CLIENTE, "
                                "NUM_DOCUMENTO) values (1, 1, 'R', '2024-03-25', '2024-03-29', 350, 1, '000123')"));
        q.exec();
        dm->Tran_Main->commitRetaining();
    }
    bool boletoShown = false;
    previous = kx::ui::setModalHandler([&](QDialog *d) {
        if (qobject_cast<TXF_CAIXA *>(d)) {
            QTest::mouseClick(qobject_cast<TXF_CAIXA *>(d)->SpeedButton3, Qt::LeftButton);
            fecha(d, faults, *dialogs);
            return;
        }
        auto *f = qobject_cast<TXF_Boleto *>(d);
        if (!f) {
            faults << QStringLiteral("unexpected form ") + QLatin1String(d->metaObject()->className());
            fecha(d, faults, *dialogs);
            return;
        }
        boletoShown = true;
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f))
            faults << QStringLiteral("the slip form is not active");
        // the bank chosen by a click on its row
        int itau = -1;
        QStringList banks;
        const int name = f->DBGrid2->datasetModel()->columnOfField(QStringLiteral("NOMEBANCO"));
        for (int row = 0; row < f->DBGrid2->model()->rowCount(); ++row) {
            banks << f->DBGrid2->model()->index(row, name).data().toString().trimmed();
            if (banks.last() == QLatin1String("ITAU UNIBANCO"))
                itau = row;
        }
        if (itau < 0) {
            faults << QStringLiteral("no shipped bank ITAU UNIBANCO among: ") + banks.join(QStringLiteral(", "));
        } else {
            const QRect cell = f->DBGrid2->visualRect(f->DBGrid2->model()->index(itau, name));
            QTest::mouseClick(f->DBGrid2->viewport(), Qt::LeftButton, {}, cell.center());
        }
        // the month's receivables, their codes computed on leaving the period
        f->edtDataf->setFocus();
        QTest::keyClick(f->edtDataf, Qt::Key_Tab);
        if (f->qtdBoletos != 1)
            faults << QStringLiteral("slips computed: %1").arg(f->qtdBoletos);
        if (f->RadioGroup7Items->buttons().isEmpty())
            faults << QStringLiteral("no batch offered");
        else
            QTest::mouseClick(f->RadioGroup7Items->buttons().at(0), Qt::LeftButton);
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
        dialogs->preview(true);
        QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        if (f->isVisible())
            fecha(d, faults, *dialogs);
    });
    QTest::mouseClick(win->btnFinanceiro, Qt::LeftButton);
    kx::ui::setModalHandler(previous);
    EXPECT_TRUE(boletoShown);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The bar code: bank 341, currency 9, the general check digit, the
    // due-date factor (days since 07/10/1997), the amount in cents in ten
    // digits, then the bank's free field.
    const QString barra = scalar(QStringLiteral("select LINHA_DIG from X_BOL where COD_BANCO = '341'")).toString();
    ASSERT_EQ(barra.size(), 44) << barra.toStdString();
    const int fator = int(QDate(1997, 10, 7).daysTo(QDate(2024, 3, 29)));
    EXPECT_EQ(fator, 9670); // 85 days of 1997 + 26 years of 365 and 6 leap days + 89 days of 2024
    EXPECT_EQ(barra.left(4), QStringLiteral("3419"));
    EXPECT_EQ(barra.mid(5, 14), QString::number(fator) + QStringLiteral("0000035000"));
    // general check digit: modulo 11 of the other 43 digits, weights 2 to 9
    // from the right; 0, 1 and 10 give 1
    const QString semDv = barra.left(4) + barra.mid(5);
    int soma = 0;
    for (int i = 0; i < semDv.size(); ++i)
        soma += semDv.at(semDv.size() - 1 - i).digitValue() * (2 + i % 8);
    const int resto = 11 - soma % 11;
    EXPECT_EQ(barra.at(4).digitValue(), resto == 0 || resto >= 10 ? 1 : resto);
    const QString boletoPdf = file(QStringLiteral("LDIGITAL/00001/Boleto_Bancario.pdf"));
    ASSERT_TRUE(QFile::exists(boletoPdf)) << boletoPdf.toStdString();
    QProcess boletoText;
    boletoText.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), boletoPdf, QStringLiteral("-")});
    ASSERT_TRUE(boletoText.waitForFinished(30000));
    const QString boleto = QString::fromUtf8(boletoText.readAllStandardOutput());
    // the bank and its check digit are drawn as two texts
    EXPECT_TRUE(boleto.contains(QRegularExpression(QStringLiteral("341\\s*-7")))) << boleto.toStdString();
    for (const char *seen : {"MERCADO BOM PRECO", "PADARIA MODELO LTDA", "29/03/2024", "350,00"})
        EXPECT_TRUE(boleto.contains(QString::fromUtf8(seen))) << seen << "\n" << boleto.toStdString();

    for (const auto &s : dialogs->shown())
        EXPECT_NE(s.messageKind, kx::ui::MessageKind::Error) << s.text.toStdString();
}
