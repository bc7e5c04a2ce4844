#include "tests/cash/cash_fixture.h"

#include "cash/Remessa.h"
#include "cash/XU_Remessa.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kx::cash;
using kx::ui::Button;
using Shown = kx::ui::ScriptedDialogService::Shown;

// Company 7 sends its receivables to Bradesco, Banestes or Caixa.
class RemessaFormTest : public CashTest
{
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        registraRemessa();
        for (const char *bank : {"021", "104", "237", "341"})
            exec(QStringLiteral("insert into O_BANCO (COD_BANCO, DV_BANCO, NOMEBANCO) values (:p0, '0', :p0)"),
                 {QString::fromLatin1(bank)});
        exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA, CODIGOCARTEIRA, "
                            "COD_CEDENTE, COD_EMPRESA_BANCO) values (:p0, :p1, '1234', '1234567', '8', '09', '654321', "
                            "'4567890')"),
             {Company, QStringLiteral("237")});
        exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA) "
                            "values (:p0, '021', '0001', '12345678', '0')"),
             {Company});
        exec(QStringLiteral("update O_EMPRESA set COD_BANCO = '237', CPF_CNPJ = '12.345.678/0001-95' where COD_EMP = 7"));
        exec(QStringLiteral("update O_VARIAVEL set DC1 = 41"));
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, CPF_CNPJ, ENDERECO, NUMERO, CEP, "
                            "COD_SERVICO) values (7, 1, 'MERCADO BOM PRECO', '11.222.333/0001-81', 'RUA A', '10', "
                            "'30110-000', 'A')"));
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, CPF_CNPJ, COD_SERVICO) "
                            "values (7, 2, 'OUTRO SERVICO', '123.456.789-09', 'Z')"));
        openCompany(Company);
        kx::sys::setProgramFolder(program.path());
    }

    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        CashTest::TearDown();
    }

    void addCpr(qint64 id, const QDate &due, double value, int company = Company, int client = 1)
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, EMISSAO, VENCIMENTO, VALOR, COD_CLIENTE, "
                            "NUM_DOCUMENTO) values (:p0, :p1, 'R', '2024-02-20', :p2, :p3, :p4, :p5)"),
             {id, company, due.startOfDay(), value, client, QString::number(id).rightJustified(8, '0')});
    }

    static void activate(TXF_Remessa *f)
    {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }

    static void selectBank(const QString &bank)
    {
        ASSERT_TRUE(DM->OS_Banco->locate(QStringLiteral("COD_BANCO"), bank));
        QApplication::processEvents();
    }

    // Opens the form as the cash form's "Remessa" does and runs `steps`.
    void run(kx::test::ScriptedDialogs &dialogs, const std::function<void(TXF_Remessa *)> &steps)
    {
        bool ran = false;
        dialogs.form(QStringLiteral("TXF_Remessa"), [&](QDialog *d) {
            auto *f = qobject_cast<TXF_Remessa *>(d);
            ASSERT_NE(f, nullptr);
            activate(f);
            steps(f);
            ran = true;
            if (f->isVisible())
                QTest::mouseClick(f->btnFechar, Qt::LeftButton);
        });
        EXPECT_TRUE(kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_Remessa"), QStringLiteral("Remessa"), nullptr, 1));
        EXPECT_TRUE(ran);
    }

    int dc1() { return scalar(QStringLiteral("select DC1 from O_VARIAVEL")).toInt(); }

    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString editor() const { return QDir(program.path()).filePath(QStringLiteral("Editor.txt")); }
};

// Enter in the start date puts its month's last day in the end date and
// moves on.
TEST_F(RemessaFormTest, EnterInTheStartDateEndsItsMonth)
{
    kx::clock::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Remessa *f) {
        EXPECT_EQ(f->edtDatai->value(), QStringLiteral("01/03/2024"));
        EXPECT_EQ(f->edtDataf->value(), QStringLiteral("31/03/2024"));
        EXPECT_EQ(f->edtSeq->text(), QStringLiteral("41"));
        for (const auto &[start, end] : {std::pair{"10/02/2024", "29/02/2024"}, std::pair{"01/04/2023", "30/04/2023"},
                                         std::pair{"15/02/2023", "28/02/2023"}}) {
            f->edtDatai->setFocus();
            QApplication::processEvents();
            f->edtDatai->setValue(QLatin1String(start));
            QTest::keyClick(f->edtDatai, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(f->edtDataf->value(), QLatin1String(end));
            EXPECT_TRUE(f->edtDataf->hasFocus()) << start;
        }
    });
}

// edtSeq 41: Bradesco's file number 42, proposed as CB + ddMM + 0000042.REM,
// copied where the user confirms; only ticked rows with an our-number go.
TEST_F(RemessaFormTest, BradescoFileFromTheForm)
{
    kx::clock::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    addCpr(1, {2024, 3, 10}, 1234.5);
    addCpr(2, {2024, 3, 12}, 20);
    addCpr(3, {2024, 3, 15}, 30);
    addCpr(4, {2024, 3, 15}, 40, Company, 2); // a customer of another service: not listed
    QTemporaryDir target;
    const QString chosen = QDir(target.path()).filePath(QStringLiteral("CB05030000042.REM"));
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Remessa *f) {
        dialogs.answer(Button::Ok).file(chosen);
        selectBank(QStringLiteral("237"));
        ASSERT_EQ(dm->XS_CON->recordCount(), 1);
        QTest::keyClick(f->edtDataf, Qt::Key_Return);
        ASSERT_EQ(dm->XS_CPR->recordCount(), 3);
        f->DBGrid1->setMarked(0, true);
        f->DBGrid1->setMarked(2, true);
        QTest::mouseClick(f->btnGerar, Qt::LeftButton);
        EXPECT_EQ(f->edtSeq->text(), QStringLiteral("42"));
    });
    EXPECT_EQ(dc1(), 42);
    ASSERT_GE(dialogs.shown().size(), 2);
    const Shown &done = dialogs.shown().at(dialogs.shown().size() - 2);
    EXPECT_EQ(done.text, QStringLiteral("Geração concluída!\r\n\r\nTotal de títulos gerados: 2\r\nTotal de títulos NÃO "
                                        "gerados: 1\r\nValor total dos títulos gerados: 1.264,50"));
    EXPECT_EQ(dialogs.shown().last().kind, kx::ui::ScriptedDialogService::Kind::SaveFile);
    EXPECT_EQ(dialogs.shown().last().value, QStringLiteral("CB05030000042.REM"));
    const QByteArray file = readAll(chosen);
    EXPECT_EQ(file, readAll(editor()));
    const QList<QByteArray> lines = file.split('\n');
    ASSERT_EQ(lines.size(), 5); // four records and the empty rest
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines.at(i).size(), 401);
        EXPECT_EQ(lines.at(i).mid(394, 7), QByteArray("00000") + char('1' + i) + '\r');
    }
    EXPECT_EQ(lines.at(0).mid(26, 20), QByteArray("00000000000004567890"));
    EXPECT_EQ(lines.at(0).mid(108, 9), QByteArray("MX0000042"));
    EXPECT_EQ(lines.at(1).mid(126, 13), QByteArray("0000000123450"));
    EXPECT_EQ(lines.at(1).mid(234, 17), QByteArray("MERCADO BOM PRECO"));
    EXPECT_EQ(lines.at(1).mid(218, 16), QByteArray("0211222333000181"));
    EXPECT_EQ(lines.at(2).mid(110, 10), QByteArray("0000000003"));
}

// Slips printed at Caixa, then the Bradesco file chosen without reading the
// list again: the file carries Bradesco's our-numbers, computed for it.
TEST_F(RemessaFormTest, FileOfAnotherBankThanTheCodesTakesItsOwnCodes)
{
    kx::clock::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    exec(QStringLiteral("delete from X_CON where COD_BANCO = '021'"));
    addCpr(5, {2024, 3, 10}, 100);
    addCpr(6, {2024, 3, 12}, 200);
    const ContaBoleto caixa{"0765", "1111", "0", "", "123456"};
    for (const qint64 id : {5, 6}) {
        const CodigosBoleto c = regraDoBanco(QStringLiteral("104"), caixa)->codigos({id, QDate(2024, 3, 10), 100}, caixa, 7);
        exec(QStringLiteral("update X_CPR set NOSSO_NUM = :p0, LINHA_DIG = :p1, COD_BARRA = :p2 where ID_CPR = :p3"),
             {c.nossoNum, c.barras, c.linha, id});
    }
    QTemporaryDir target;
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Remessa *f) {
        selectBank(QStringLiteral("237"));
        ASSERT_EQ(dm->XS_CPR->recordCount(), 2);
        f->DBGrid1->setMarked(1, true);
        dialogs.answer(Button::Ok).file(QDir(target.path()).filePath(QStringLiteral("b.REM")));
        QTest::mouseClick(f->btnGerar, Qt::LeftButton);
        EXPECT_EQ(f->DBGrid1->markedRows(), QList<int>{1});
    });
    const QList<QByteArray> lines = readAll(editor()).split('\n');
    ASSERT_EQ(lines.size(), 4) << dialogs.shown().last().text.toStdString();
    EXPECT_EQ(lines.at(1).mid(70, 11), QByteArray("00000000006"));
    EXPECT_EQ(lines.at(1).mid(126, 13), QByteArray("0000000020000"));
    EXPECT_EQ(scalar(QStringLiteral("select NOSSO_NUM from X_CPR where ID_CPR = 6")).toString(),
              QStringLiteral("0900000000006-") + QString::fromLatin1(lines.at(1).mid(81, 1)));
    EXPECT_TRUE(scalar(QStringLiteral("select LINHA_DIG from X_CPR where ID_CPR = 6")).toString().startsWith("2379"));
}

// Another desk pays one ticked receivable, deletes one and changes the amount of
// another after the list was read: the paid and the deleted ones are not sent,
// the changed one goes with its new amount.
TEST_F(RemessaFormTest, ReceivablesPaidOrChangedAtAnotherDeskMeanwhile)
{
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    openCompany(Company);
    kx::clock::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    addCpr(1, {2024, 3, 10}, 100);
    addCpr(2, {2024, 3, 12}, 200);
    addCpr(3, {2024, 3, 14}, 300);
    dm->Tran_Main->commitRetaining();
    QTemporaryDir target;
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Remessa *f) {
        selectBank(QStringLiteral("237"));
        QTest::keyClick(f->edtDataf, Qt::Key_Return);
        ASSERT_EQ(dm->XS_CPR->recordCount(), 3);
        f->DBGrid1->markAll();
        dm->Tran_Main->commitRetaining();
        kx::test::Desk other(server->location(db.path()), server->password());
        Query q(other.database.get(), other.transaction.get());
        for (const char *sql : {"update X_CPR set VALOR = 150, VENCIMENTO = '2024-03-11' where ID_CPR = 1",
                                "update X_CPR set DATA_PAGAMENTO = '2024-03-05', VALOR_PAGO = 200 where ID_CPR = 2",
                                "delete from X_CPR where ID_CPR = 3"}) {
            q.setSql(QLatin1String(sql));
            q.exec();
        }
        other.transaction->commit();
        dialogs.answer(Button::Ok).answer(Button::Ok).file(QDir(target.path()).filePath(QStringLiteral("b.REM")));
        QTest::mouseClick(f->btnGerar, Qt::LeftButton);
    });
    const QList<Shown> &shown = dialogs.shown();
    ASSERT_GE(shown.size(), 3);
    EXPECT_TRUE(shown.at(shown.size() - 3).text.contains(QStringLiteral("Total de títulos NÃO gerados: 2")));
    EXPECT_TRUE(shown.at(shown.size() - 3).text.contains(QStringLiteral("Valor total dos títulos gerados: 150,00")));
    const QString refused = shown.at(shown.size() - 2).text;
    EXPECT_EQ(refused.count(QStringLiteral("pago ou excluído em outra estação")), 2) << refused.toStdString();
    const QList<QByteArray> lines = readAll(editor()).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(1).mid(70, 11), QByteArray("00000000001"));
    EXPECT_EQ(lines.at(1).mid(120, 6), QByteArray("110324"));
    EXPECT_EQ(lines.at(1).mid(126, 13), QByteArray("0000000015000"));
}

// A bank without a writer takes no number and shows nothing; a cancelled
// save keeps the number taken and the file in Editor.txt.
TEST_F(RemessaFormTest, OtherBankDoesNothingAndCancelKeepsTheNumber)
{
    kx::clock::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA, CODIGOCARTEIRA) "
                        "values (7, '341', '1234', '56789', '0', '109')"));
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Remessa *f) {
        selectBank(QStringLiteral("341"));
        const auto before = dialogs.shown().size();
        QTest::mouseClick(f->btnGerar, Qt::LeftButton);
        EXPECT_EQ(dialogs.shown().size(), before);
        EXPECT_EQ(f->edtSeq->text(), QStringLiteral("41"));
        selectBank(QStringLiteral("021"));
        f->edtSeq->setText(QStringLiteral("4x"));
        dialogs.answer(Button::Ok);
        QTest::mouseClick(f->btnGerar, Qt::LeftButton);
        EXPECT_EQ(dc1(), 41);
        f->edtSeq->setText(QStringLiteral("41"));
        dialogs.answer(Button::Ok).file(QString());
        QTest::mouseClick(f->btnGerar, Qt::LeftButton);
    });
    EXPECT_EQ(dc1(), 42);
    EXPECT_TRUE(QFile::exists(editor()));
    const QByteArray file = readAll(editor());
    EXPECT_EQ(file.size(), 2 * 402);
    EXPECT_TRUE(file.endsWith(QByteArray("000002\r\n")));
}

// The office's receivables carry the client company's name and CNPJ; an
// amount the Banestes file can't hold is listed, not written.
TEST_F(RemessaFormTest, OfficeModePayerAndAmountThatDoesNotFit)
{
    kx::clock::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ENDERECO, CEP) "
                        "values (12, 'FARMACIA CENTRAL', '11.111.111/0001-11', 'AV CENTRAL', '29000-000')"));
    exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA) "
                        "values (:p0, '021', '0002', '87654321', '0')"),
         {Office});
    addCpr(1, {2024, 3, 10}, 300, Office, 12);
    addCpr(2, {2024, 3, 11}, 150000000.0, Office, 12);
    // The slip codes refuse the amount too, so both keep codes stored earlier.
    exec(QStringLiteral("update X_CPR set NOSSO_NUM = '6111000' || ID_CPR || '-45'"));
    TXF_CAIXA caixa;
    caixa.state.officeMode = 1;
    QTemporaryDir target;
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok); // the codes refused on opening
    run(dialogs, [&](TXF_Remessa *f) {
        selectBank(QStringLiteral("021"));
        ASSERT_EQ(dm->XS_CON->recordCount(), 1);
        EXPECT_EQ(dm->XS_CON->value(QStringLiteral("NUM_AGENCIA")).toString(), QStringLiteral("0002"));
        ASSERT_EQ(dm->XS_CPR->recordCount(), 2);
        f->DBGrid1->markAll();
        dialogs.answer(Button::Ok).answer(Button::Ok).file(QDir(target.path()).filePath(QStringLiteral("x.REM")));
        QTest::mouseClick(f->btnGerar, Qt::LeftButton);
    });
    const QList<Shown> &shown = dialogs.shown();
    ASSERT_GE(shown.size(), 3);
    EXPECT_TRUE(shown.at(shown.size() - 3).text.contains(QStringLiteral("Total de títulos NÃO gerados: 1")));
    EXPECT_TRUE(shown.at(shown.size() - 2).text.contains(QStringLiteral("Doc. 00000002")));
    EXPECT_TRUE(shown.at(shown.size() - 2).text.contains(QStringLiteral("não cabe no arquivo: valor")));
    const QList<QByteArray> lines = readAll(editor()).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(1).mid(92, 15), QByteArray("211111111000111"));
    EXPECT_EQ(lines.at(1).mid(234, 16), QByteArray("FARMACIA CENTRAL"));
    EXPECT_EQ(lines.at(1).mid(274, 10), QByteArray("AV CENTRAL"));
    EXPECT_EQ(lines.at(1).mid(17, 11), QByteArray("00087654321"));
}

// Two desks: a number another desk took meanwhile is not handed out twice.
TEST_F(RemessaFormTest, TwoDesksNeverShareAFileNumber)
{
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server package";
    QVariant atual;
    kx::test::Desk other(server->location(db.path()), server->password());
    // The other desk is taking number 42 and holds the row.
    Query q(other.database.get(), other.transaction.get());
    q.setSql(QStringLiteral("update O_VARIAVEL set DC1 = 42"));
    q.exec();
    EXPECT_FALSE(tomaSequencia(dm->DB_Main, dm->Tran_Main, 41, 42, atual));
    EXPECT_EQ(atual.toInt(), 41);
    other.transaction->commit();
    // Taken: this desk, still believing 41, is told 42.
    EXPECT_FALSE(tomaSequencia(dm->DB_Main, dm->Tran_Main, 41, 42, atual));
    EXPECT_EQ(atual.toInt(), 42);
    EXPECT_TRUE(tomaSequencia(dm->DB_Main, dm->Tran_Main, atual, 43, atual));
    EXPECT_EQ(atual.toInt(), 43);
    EXPECT_EQ(dc1(), 43);
}

// "Gerar em TESTE" at Caixa warns that production can't go back to test,
// and the file carries "REM.TST" under the same name.
TEST_F(RemessaFormTest, CaixaTestMode)
{
    kx::clock::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA, COD_CEDENTE) "
                        "values (7, '104', '0765', '1111', '0', '123456')"));
    QTemporaryDir target;
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Remessa *f) {
        selectBank(QStringLiteral("104"));
        dialogs.answer(Button::Ok);
        QTest::mouseClick(f->cbTeste, Qt::LeftButton);
        EXPECT_TRUE(f->cbTeste->isChecked());
        const Shown warned = dialogs.shown().last();
        EXPECT_EQ(warned.messageKind, kx::ui::MessageKind::Information);
        EXPECT_EQ(warned.text, QStringLiteral("Obs.: após a alteração da situação do Beneficiário de TESTE para PRODUÇÃO "
                                              "não haverá a possibilidade de retorno ao status de Testes/Simulado."));
        dialogs.answer(Button::Ok).file(QDir(target.path()).filePath(QStringLiteral("E05000042.REM")));
        QTest::mouseClick(f->btnGerar, Qt::LeftButton);
        // Another bank's account: no warning.
        selectBank(QStringLiteral("237"));
        const auto before = dialogs.shown().size();
        QTest::mouseClick(f->cbTeste, Qt::LeftButton);
        EXPECT_EQ(dialogs.shown().size(), before);
    });
    EXPECT_EQ(dialogs.shown().last().value, QStringLiteral("E05000042.REM"));
    const QByteArray header = readAll(editor()).left(400);
    EXPECT_EQ(header.mid(2, 7), QByteArray("REM.TST"));
    EXPECT_EQ(header.mid(26, 10), QByteArray("0765123456"));
    EXPECT_EQ(header.mid(389, 5), QByteArray("00042"));
}

// A condominium's receivables are paid by their units: the unit's name and
// document go to the file, not a customer's of the same code.
TEST_F(RemessaFormTest, CondominiumUnitsArePayers)
{
    kx::clock::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '98.765.432/0001-10' where COD_EMP = 8"));
    exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA) "
                        "values (8, '021', '0003', '11112222', '0')"));
    exec(QStringLiteral("insert into M_APARTAMENTO (ID, NUMAPT, COD_EMP, RAZAO_SOCIAL, CPF_CNPJ) "
                        "values (1, '101', 8, 'ANA MORADORA', '123.456.789-09')"));
    exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, CPF_CNPJ, COD_SERVICO) "
                        "values (8, 1, 'CLIENTE ERRADO', '11.222.333/0001-81', 'A')"));
    addCpr(1, {2024, 3, 10}, 500, Condo, 1);
    exec(QStringLiteral("update X_CPR set NUMAPT = '101'"));
    openCompany(Condo);
    QTemporaryDir target;
    kx::test::ScriptedDialogs dialogs;
    run(dialogs, [&](TXF_Remessa *f) {
        EXPECT_EQ(f->pagador(), PagadorBoleto::Condominio);
        selectBank(QStringLiteral("021"));
        ASSERT_EQ(dm->XS_CPR->recordCount(), 1);
        f->DBGrid1->markAll();
        dialogs.answer(Button::Ok).file(QDir(target.path()).filePath(QStringLiteral("c.REM")));
        QTest::mouseClick(f->btnGerar, Qt::LeftButton);
    });
    const QList<QByteArray> lines = readAll(editor()).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(1).mid(234, 12), QByteArray("ANA MORADORA"));
    EXPECT_EQ(lines.at(1).mid(92, 15), QByteArray("100012345678909"));
}
