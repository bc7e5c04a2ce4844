#pragma once

#include "common/NumberFormat.h"
#include "payroll/PQ_FP.h"
#include "payroll/PayrollSheet.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/payroll/golden_text.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/ScriptedDialogs.h"
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace kx::payroll::folha;
using kx::payroll::TPR_FP;
using kx::ui::Button;

// A company with two service takers and the payroll items of the sheets.
class PayrollSheetDbTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        const QString incide = QStringLiteral(", INSS, IR, FGTS");
        const QString sim = QStringLiteral(", 'S', 'S', 'S'");
        insertItem("001", "SALARIO MENSAL", "SALARIO", "R", "SM", incide, sim);
        insertItem("002", "HORAS EXTRAS 50%", "HE50", "R", "HE", incide, sim);
        insertItem("040", "FALTAS", "FALTAS", "D", "FA", incide, sim);
        insertItem("501", "INSS", "INSS", "D", "IN");
        insertItem("600", "PRO-LABORE", "PROLAB", "R", "OR", QStringLiteral(", INSS, IR"), QStringLiteral(", 'S', 'S'"));
        insertItem("900", "VALE ALIMENTAÇÃO", "VALE", "R", "OR", QStringLiteral(", VERBAS_INFO"), QStringLiteral(", 'S'"));
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ, ATIVO) "
                            "values (:p0, 'T1', 'OBRA CENTRO', '22.333.444/0001-55', 'S')"),
             {Company});
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ, ATIVO) "
                            "values (:p0, 'T2', 'OBRA NORTE', '12.345.67890/12', NULL)"),
             {Company});
    }

    void pessoa(const QString &mat, const QString &nome, int cat, const QDate &admissao, const QVariant &demissao = {},
                const QVariant &ativo = QStringLiteral("S"))
    {
        employee(mat, nome, admissao, demissao, ativo);
        exec(QStringLiteral("update P_FOLHA set CAT = :p0, DAT_NAS = :p1, PIS = :p2, NCTPS = :p3, SCTPS = :p4, "
                            "ECTPS = 'SP', CBO = '411010', CARGO = :p5 where COD_EMP = :p6 and MAT = :p7"),
             {cat, QDate(1990, 5, mat.toInt() % 28 + 1), QStringLiteral("123.4567.%1-0").arg(mat.right(3)),
              QStringLiteral("12%1").arg(mat.right(3)), QStringLiteral("00%1").arg(mat.right(1)),
              cat > 700 ? QStringLiteral("SÓCIO ADMINISTRADOR") : QStringLiteral("AUXILIAR ADMINISTRATIVO"), Company,
              mat});
    }

    void linha(const QString &mat, const QString &codch, double valor, const QString &tomador = {},
               const QString &tipo = QStringLiteral("M"), const QString &ref = {}, const QDate &data = QDate(2024, 3, 31))
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, COD_TOMADOR, "
                            "REFERENCIA) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8)"),
             {++m_id, Company, mat, codch, valor, data, tipo,
              tomador.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(tomador), ref});
    }

    void entrada(const QString &mat, const QString &codch, double qtd, const QDate &data = QDate(2024, 3, 1))
    {
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
             {++m_id, Company, mat, codch, qtd, data});
    }

    // Two service takers, an apprentice, a partner and one dismissed in the month.
    void fixture()
    {
        exec(QStringLiteral("insert into O_IM (ANO, MES, ALFGTS) values (2024, 3, 8)"));
        pessoa("00001", "ANA CLARA SOUZA", 101, QDate(2020, 2, 3));
        entrada("00001", "001", 2500);
        linha("00001", "001", 2500, "T1", "M", "30D");
        linha("00001", "002", 300.55, "T1", "M", "10H");
        linha("00001", "501", 279.42, "T1", "M", "9%");
        linha("00001", "900", 200, "T1");
        pessoa("00002", "BRUNO LIMA", 103, QDate(2023, 6, 1));
        entrada("00002", "001", 1412);
        linha("00002", "001", 1412, "T2", "M", "30D");
        linha("00002", "040", 94.13, "T2", "M", "2D");
        linha("00002", "501", 99.23, "T2", "M", "7,5%");
        pessoa("00003", "CARLOS DEMITIDO", 101, QDate(2019, 1, 10), QDate(2024, 3, 15));
        entrada("00003", "001", 1250);
        linha("00003", "001", 625, "T1", "R", "15D");
        linha("00003", "501", 46.88, "T1", "R");
        pessoa("00004", "DIRCEU SÓCIO", 722, QDate(2015, 1, 1));
        linha("00004", "600", 5000, "T2", "P");
        linha("00004", "501", 550, "T2", "P", "11%");
        pessoa("00006", "FABIO ATIVO NULO", 101, QDate(2022, 8, 1), {}, QVariant(QMetaType(QMetaType::QString)));
        entrada("00006", "001", 1800);
        linha("00006", "001", 1800, "T1");
    }

    SelecaoFolha selecao(const QString &cp = QStringLiteral("03/2024"))
    {
        SelecaoFolha s;
        s.empresa = Company;
        s.periodo = *PeriodoFolha::daCompetencia(cp);
        return s;
    }

    QStringList mats(const SelecaoFolha &s)
    {
        QStringList m;
        for (const PessoaFolha &p : abreFolha(dm->DB_Main, dm->Tran_Main, s))
            m << p.mat;
        return m;
    }

    // The whole run as the print button makes it.
    kx::print::TextPrintJob imprime(const SelecaoFolha &s, const OpcoesFolha &o)
    {
        kx::print::TextPrintJob job;
        FolhaPagamentoTexto::preparaJob(job);
        FolhaPagamentoTexto folha(job, o, kx::payroll::recibo::empresaDoCadastro(*dm->OS_Empresas));
        folha.abre();
        ImpressaoFolha r = ImpressaoFolha::doBanco(dm->DB_Main, dm->Tran_Main, s);
        r.executa(folha, carregaMesFolha(dm->DB_Main, dm->Tran_Main, Company, s.periodo));
        return job;
    }

    // The sum of the amounts that follow the label, in the width, over the job.
    static double somaRotulo(const kx::print::TextPrintJob &job, const QString &rotulo, int largura)
    {
        double total = 0;
        for (int p = 1; p <= job.pageCount(); ++p)
            for (int l = 1; l <= job.linesPerPage(); ++l) {
                const QString t = job.lineText(p, l);
                const int at = t.indexOf(rotulo);
                if (at < 0)
                    continue;
                double v = 0;
                EXPECT_TRUE(TryStrToFloat(t.mid(at + rotulo.size(), largura), v)) << t.toStdString();
                total += v;
            }
        return RoundHalfEven(total, 2);
    }

    int m_id = 0;
};

// The form on the fixture, with a fixed clock and a PDF default printer.
class PayrollSheetFormTest : public PayrollSheetDbTest
{
protected:
    void SetUp() override
    {
        PayrollSheetDbTest::SetUp();
        setMonth(QDate(2024, 3, 20));
        kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("PDF"); });
    }

    void TearDown() override
    {
        kx::print::setDefaultPrinterNameSource({});
        clock.reset();
        kx::ui::ModuleRegistry::limpa();
        PayrollSheetDbTest::TearDown();
    }

    void setMonth(const QDate &d)
    {
        // One fixed clock at a time: the old one restores the real clock as it goes.
        clock.reset();
        clock = std::make_unique<kx::clock::FixedClock>(QDateTime(d, QTime(10, 0)));
    }

    std::unique_ptr<kx::clock::FixedClock> clock;
    kx::test::ScriptedDialogs dialogs;
};

