#pragma once

#include "tests/cash/cash_fixture.h"

#include "cash/Boletos.h"
#include "cash/CalculaBol.h"
#include "cash/XQ_Boleto.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Company 7 keeps its slips at Itaú; company 8 is a condominium.
class BoletoFormTest : public CashTest
{
protected:
    static inline const QString Desk = QStringLiteral("DESK-A");

    void SetUp() override
    {
        CashTest::SetUp();
        kx::cash::registraBoleto();
        exec(QStringLiteral("insert into O_BANCO (COD_BANCO, DV_BANCO, NOMEBANCO, LOCAL_PAG1, LOCAL_PAG2) values "
                            "('341', '7', 'ITAU', 'PAGAVEL EM QUALQUER BANCO', 'ATE O VENCIMENTO')"));
        exec(QStringLiteral("insert into O_BANCO (COD_BANCO, DV_BANCO, NOMEBANCO) values ('001', '9', 'BRASIL')"));
        exec(QStringLiteral("insert into O_BANCO (COD_BANCO, DV_BANCO, NOMEBANCO) values ('104', '0', 'CAIXA')"));
        exec(QStringLiteral("insert into O_BANCO (COD_BANCO, DV_BANCO, NOMEBANCO) values ('237', '2', 'BRADESCO')"));
        addAccount(Company, QStringLiteral("341"), QStringLiteral("1234"), QStringLiteral("56789"), QStringLiteral("109"));
        exec(QStringLiteral("update O_EMPRESA set COD_BANCO = '341', CPF_CNPJ = '12.345.678/0001-95', "
                            "COMENT1 = 'NAO RECEBER APOS 30 DIAS', COMENT2 = 'MULTA DE 2%' where COD_EMP = 7"));
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, CIDADE) "
                            "values (7, 1, 'MERCADO BOM PRECO', 'BELO HORIZONTE')"));
        openCompany(Company);
    }

    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        CashTest::TearDown();
    }

    void addAccount(int company, const QString &bank, const QString &agency, const QString &account,
                    const QString &portfolio, const QString &beneficiary = QString())
    {
        exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA, DV_CONTA, CODIGOCARTEIRA, "
                            "COD_CEDENTE, ESPECIEDOCUMENTO, ACEITE, CODIGOCEDENTE) "
                            "values (:p0, :p1, :p2, :p3, '0', :p4, :p5, 'DM', 'N', '1234567')"),
             {company, bank, agency, account, portfolio, beneficiary.isEmpty() ? QVariant() : QVariant(beneficiary)});
    }

    void addCpr(qint64 id, const QDate &due, double value, int company = Company, const QVariant &apt = QVariant(),
                int client = 1)
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, EMISSAO, VENCIMENTO, VALOR, COD_CLIENTE, "
                            "NUM_DOCUMENTO, NUMAPT, OBSREC) values (:p0, :p1, 'R', '2024-02-20', :p2, :p3, :p4, :p5, :p6, "
                            "'REF. MARCO')"),
             {id, company, due.startOfDay(), value, client, QString::number(id).rightJustified(8, '0'), apt});
    }

    int slips(const QString &desk = Desk)
    {
        return count(QStringLiteral("select count(*) from X_BOL where ESTACAO = :p0"), {desk});
    }

    static void activate(TXF_Boleto *f)
    {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }

    // Types a date into the edit and leaves it with Tab.
    static void leave(TXF_Boleto *f, kx::ui::MaskedEdit *edit, const QString &date = QString())
    {
        edit->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(edit->hasFocus());
        if (!date.isEmpty())
            edit->setValue(date);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
        Q_UNUSED(f);
    }

    // Opens the form as the cash form's "Boletos" does and runs `steps`
    // while it is shown; `messages` messages answered Ok are expected then.
    void run(kx::test::ScriptedDialogs &dialogs, const std::function<void(TXF_Boleto *)> &steps, int messages = 0)
    {
        bool ran = false;
        dialogs.form(QStringLiteral("TXF_Boleto"), [&](QDialog *d) {
            auto *f = qobject_cast<TXF_Boleto *>(d);
            ASSERT_NE(f, nullptr);
            f->estacao = Desk;
            activate(f);
            steps(f);
            ran = true;
            if (f->isVisible())
                QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        });
        for (int i = 0; i < messages; ++i)
            dialogs.answer(kx::ui::Button::Ok);
        EXPECT_TRUE(kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_Boleto"), QStringLiteral("Boletos"), nullptr, 0));
        EXPECT_TRUE(ran);
    }

    static QStringList batches(TXF_Boleto *f)
    {
        QStringList texts;
        for (QAbstractButton *b : f->RadioGroup7Items->buttons())
            texts << b->text();
        return texts;
    }
};
