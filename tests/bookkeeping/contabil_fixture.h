#pragma once

#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_PlanoConta.h"
#include "bookkeeping/LotPosting.h"
#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using kx::ui::Button;

// The bookkeeping form over a data module of the test's own: company 7 with
// the chart of five grades, user 3, the clock on 15/03/2024.
class ContabilFormTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATU_LAN, MCRED) values (7, 'PADARIA LTDA', 'S', 'N')"));
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'SEM PLANO LTDA')"));
        exec(QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (3, 'MARIA')"));
        const struct { const char *code; int grade; const char *title; } chart[] = {
            {"1", 1, "ATIVO"}, {"1.1.1.01", 4, "CAIXA E BANCOS"}, {"1.1.1.01.001", 5, "CAIXA"},
            {"3.1.1.01.001", 5, "RECEITA DE VENDAS"}, {"2.1.1.01.001", 5, "FORNECEDORES"}};
        for (const auto &a : chart)
            exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                                "values (7, :p0, :p1, :p2, gen_id(GEN_C_PLANO, 1))"),
                 {QString::fromLatin1(a.code), a.grade, QString::fromLatin1(a.title)});
        dm->OS_Usuario->open();
        dm->OS_Usuario->locate(QStringLiteral("COD_USUARIO"), 3);
        openCompany(Company);
    }

    void TearDown() override
    {
        form.reset();
        DmTest::TearDown();
    }

    void openCompany(int company)
    {
        dm->OS_Empresas->close();
        dm->OS_Empresas->open();
        ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), company));
    }

    // The form opened on a year, as the user leaves the year field.
    TCF_CONTABIL &open(const QString &year = QStringLiteral("2024"))
    {
        form = std::make_unique<TCF_CONTABIL>();
        form->FormShow();
        form->cpa->setText(year);
        form->cpaExit();
        return *form;
    }

    void value(TCF_CONTABIL &f, const QString &debit, const QString &credit, double amount)
    {
        if (!debit.isEmpty()) {
            f.edtConta_deb->setText(debit);
            f.edtConta_debExit();
        }
        if (!credit.isEmpty()) {
            f.edtConta_cre->setText(credit);
            f.edtConta_creExit();
        }
        f.edtValor->setAmount(amount);
        f.edtValorExit();
    }

    // A form created with the arguments given, shown and active.
    template <class F, class... A>
    std::unique_ptr<F> shown(A &&...args)
    {
        auto f = std::make_unique<F>(std::forward<A>(args)...);
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }

    // What the last text report left in Editor.txt.
    QByteArray editor() const
    {
        QFile file(program.filePath(QStringLiteral("Editor.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    kx::clock::FixedClock formDay{QDateTime(QDate(2024, 3, 15), QTime(10, 0))};
    std::unique_ptr<TCF_CONTABIL> form;
};
