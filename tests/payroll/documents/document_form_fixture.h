#pragma once

#include "payroll/PU_PESSOAL.h"
#include "platform/db/Dataset.h"
#include "platform/print/Printer.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

// The document forms over company 7 with three employees, the fixed clock
// on 05/03/2024 and a printer that is no Epson.
class DocumentFormTest : public PayrollTest
{
protected:
    using Kind = kx::ui::ScriptedDialogService::Kind;

    void SetUp() override
    {
        PayrollTest::SetUp();
        clock = std::make_unique<kx::clock::FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("PDF"); });
        exec(QStringLiteral("update O_EMPRESA set CIDADE = 'Campinas', ESTADO = 'SP' where COD_EMP = 7"));
        employee(QStringLiteral("00001"), QStringLiteral("ANA"), QDate(2023, 2, 1));
        employee(QStringLiteral("00002"), QStringLiteral("BIA"), QDate(2024, 6, 15));
        employee(QStringLiteral("00003"), QStringLiteral("CAIO"), QDate(2022, 8, 10));
        dm->OS_Empresas->close();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = 7 order by MAT"), {}});
    }

    void TearDown() override
    {
        pessoal.reset();
        kx::print::setDefaultPrinterNameSource({});
        clock.reset();
        kx::ui::ModuleRegistry::limpa();
        PayrollTest::TearDown();
    }

    // The personnel form open over the list, as when its menu opens a document.
    void comPessoal()
    {
        writeFile(standardFile());
        rights({QStringLiteral("1"), QStringLiteral("2")});
        pessoal = std::make_unique<TPESSOAL>();
        pessoal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pessoal.get()));
        kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where COD_EMP = 7 order by MAT"), {}});
        pessoal->DBGrid1->setDataset(dm->PS_Folha);
    }

    QString editorPath() const { return QDir(program.path()).filePath(QStringLiteral("Editor.txt")); }
    QByteArray editor() const
    {
        QFile f(editorPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }

    int contados(Kind kind) const
    {
        int n = 0;
        for (const auto &s : dialogs.shown())
            n += s.kind == kind;
        return n;
    }
    QStringList mensagens() const
    {
        QStringList m;
        for (const auto &s : dialogs.shown())
            if (s.kind == Kind::Message)
                m << s.text;
        return m;
    }

    std::unique_ptr<kx::clock::FixedClock> clock;
    std::unique_ptr<TPESSOAL> pessoal;
    kx::test::ScriptedDialogs dialogs;
};
