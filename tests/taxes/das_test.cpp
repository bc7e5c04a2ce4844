#include "darf_fixture.h"
#include "tests/support/TestPaths.h"

#include "taxes/ImpostosDarf.h"
#include "taxes/ProtocoloDarf.h"
#include "taxes/ProtocoloDas.h"
#include "taxes/RU_DARF.h"
#include "taxes/RU_DAS.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "updater/lookup/LookupImport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <random>

using namespace kx::taxes;

namespace {

const QString Golden = (kx::test::sourceDir() + QStringLiteral("/tests/taxes/golden/"));

// The shipped Simples Nacional bands; company 30 works services (annex V),
// company 31 sells (annex I) and works services (annex III); the clock
// stands on 05/03/2024.
class Das : public DarfTest
{
protected:
    void SetUp() override
    {
        DarfTest::SetUp();
        const auto enviadas =
            kx::lookup::LookupDataFile::read((kx::test::sourceDir() + QStringLiteral("/updater/files/TabTxtD.txt")));
        kx::lookup::replaceTable(dm->DB_Main, QStringLiteral("T_AL_SN"), enviadas.sectionsOf(QStringLiteral("T_AL_SN")));
        simples(30, "CONSULTORIA R LTDA", "AX V", "", "N", "S");
        simples(31, "LOJA E OFICINA LTDA", "AX I", "AX III", "S", "S");
        exec(QStringLiteral("insert into P_PTRD (CODCH, RD, INSS, GPROV, DESCRICAO) values ('001', 'R', 'S', 'SA', 'SALARIO')"));
        exec(QStringLiteral("insert into P_PTRD (CODCH, RD, INSS, GPROV, DESCRICAO) values ('002', 'D', 'S', 'IN', 'INSS')"));
        exec(QStringLiteral("insert into P_PTRD (CODCH, RD, INSS, GPROV, DESCRICAO) values ('003', 'R', 'N', 'VT', 'AJUDA')"));
        exec(QStringLiteral("insert into P_PTRD (CODCH, RD, INSS, GPROV, DESCRICAO) values ('004', 'D', 'N', 'IR', 'IRRF')"));
    }

    void simples(int cod, const char *nome, const char *sn, const char *snSec, const char *micms, const char *miss)
    {
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, COD_TRIB, ATIVA, CPF_CNPJ, CPF_RESP, COD_ACESSO, "
                            "COD_SN, COD_SN_SEC, MICMS, MISS, CNPJ1, CNPJ2, DATAF) values (:p0, :p1, 'Y', 'S', :p2, "
                            "'123.456.789-09', '1234.5678-90', :p3, :p4, :p5, :p6, :p7, '0001', '2015-01-05')"),
             {cod, QLatin1String(nome), QStringLiteral("%1.000.000/0001-%1").arg(cod), QLatin1String(sn),
              *snSec ? QVariant(QLatin1String(snSec)) : QVariant(), QLatin1String(micms), QLatin1String(miss),
              QStringLiteral("%1.000.000").arg(cod)});
    }

    void empregado(int emp, const char *mat, const QVariant &ativo, const QDate &admissao, const QVariant &demissao = {})
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DEMISSAO, ATIVO) "
                            "values (:p0, :p1, :p1, :p2, :p3, :p4)"),
             {emp, QLatin1String(mat), admissao, demissao, ativo});
    }

    void linha(int emp, const char *mat, const char *codch, const QDate &data, double valor, const QVariant &tipo = "M")
    {
        static int id = 0;
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, DATAP, VALOR, TIPO) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {++id, emp, QLatin1String(mat), QLatin1String(codch), QDateTime(data, QTime(0, 0)), valor, tipo});
    }

    // The DARF of a code for a company and month, as a service caller reads it.
    double darf(ProtocoloDarf &p, int emp, const char *codDarf, const char *cp = "03/2024")
    {
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), emp);
        p.Tag = 1;
        p.RadioGroup2 = kx::taxes::Todas;
        p.Pesquisa();
        p.cp = QLatin1String(cp);
        p.Atualiza();
        EXPECT_TRUE(dm->TS_CRDarf->locate(QStringLiteral("COD_DARF"), QLatin1String(codDarf))) << codDarf;
        p.Calcula();
        return p.valor(QStringLiteral("edtDepo")) / 10000.0;
    }

    void codigoDarf(const char *cod, const char *descricao, double alSer)
    {
        exec(QStringLiteral("update or insert into T_CRDARF (COD_DARF, DESCRICAO, DVC, COD_TRIB, AL_COM, AL_SER) "
                            "values (:p0, :p1, 20, 'P', 0, :p2) matching (COD_DARF)"),
             {QLatin1String(cod), QLatin1String(descricao), alSer});
    }

    // A services window of company 30 for March 2024: 10.000,00 a month of
    // services provided, a gross payroll of 2.000,00 a month.
    void servicosDaJanela()
    {
        empregado(30, "00001", "S", QDate(2020, 1, 6));
        empregado(30, "00002", "N", QDate(2020, 1, 6));
        empregado(30, "00003", "S", QDate(2020, 1, 6), QDate(2022, 10, 31));
        for (int i = 0; i < 12; ++i) {
            const QDate m = QDate(2023, 3, 15).addMonths(i);
            servico(30, QDateTime(m, QTime(10, 0)), QStringLiteral("P"), 10000, "S", 10000);
            linha(30, "00001", "001", m, 2000);
            linha(30, "00001", "002", m, 220);           // no earning
            linha(30, "00002", "001", m, 1000);          // inactive employee
        }
        linha(30, "00001", "001", QDate(2023, 5, 20), 800, "A"); // an advance
        linha(30, "00001", "001", QDate(2023, 6, 20), 300, " "); // no calculation type
        linha(30, "00001", "001", QDate(2023, 7, 20), 300, {});  // nor here
        servico(30, dia(10, 6, 2023), QStringLiteral("T"), 50000, "S", 50000); // taken, never revenue
        servico(30, dia(10, 7, 2023), QVariant(), 2000, "S", 2000);            // provided
        servico(30, dia(12, 3, 2024), QStringLiteral("P"), 12000, "S", 12000);
        servico(30, dia(31, 3, 2024, 18), QVariant(), 1000, "S", 1000);
    }

    // The DAS of March 2024 standing on a company of the list.
    static void emMarco(ProtocoloDas &d, int cod)
    {
        d.FormShow();
        d.cp = QStringLiteral("03/2024");
        ASSERT_TRUE(d.IBQuery1->locate(QStringLiteral("COD_EMP"), cod));
    }

    static GpsMensal gpsFixo(double inss, double fgts, double cpp = 0)
    {
        return [inss, fgts, cpp](int, const QDate &) { return GpsDoMes{inss, fgts, cpp}; };
    }
};

} // namespace

// PIS on the payroll: earnings subject to INSS of the month, of active
// employees still employed after the month's first day, at AL_SER.
TEST_F(Das, PisOnThePayrollCountsTheMonthsEmployeesStillOnTheBooks)
{
    codigoDarf("8301", "PIS S/ FOLHA", 1);
    empregado(Company, "00101", "S", QDate(2020, 1, 6));
    linha(Company, "00101", "001", QDate(2024, 3, 15), 10000);
    linha(Company, "00101", "003", QDate(2024, 3, 15), 999);  // not subject to INSS
    linha(Company, "00101", "002", QDate(2024, 3, 15), 888);  // no earning
    linha(Company, "00101", "001", QDate(2024, 2, 15), 777);  // another month
    ProtocoloDarf p(*dm);
    EXPECT_DOUBLE_EQ(darf(p, Company, "8301"), 100.00);

    struct Caso
    {
        const char *descricao;
        QVariant ativo;
        QVariant demissao;
        double imposto;
    };
    const Caso casos[] = {
        {"dismissed on the 1st", "S", QDateTime(QDate(2024, 3, 1), QTime(0, 0)), 100.00},
        {"dismissed on the 2nd", "S", QDateTime(QDate(2024, 3, 2), QTime(0, 0)), 130.00},
        {"dismissed in February", "S", QDateTime(QDate(2024, 2, 15), QTime(0, 0)), 100.00},
        {"ATIVO null", QVariant(), QVariant(), 100.00},
        {"inactive", "N", QVariant(), 100.00},
        {"active", "S", QVariant(), 130.00},
    };
    for (const Caso &c : casos) {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DEMISSAO, ATIVO) "
                            "values (:p0, '00102', 'OUTRO', '2021-01-01', :p1, :p2)"),
             {Company, c.demissao, c.ativo});
        linha(Company, "00102", "001", QDate(2024, 3, 15), 3000);
        EXPECT_DOUBLE_EQ(darf(p, Company, "8301"), c.imposto) << c.descricao;
        exec(QStringLiteral("delete from P_PROVENTOS where MAT = '00102'"));
        exec(QStringLiteral("delete from P_FOLHA where MAT = '00102'"));
    }
}

// Withheld income tax: the lines of the income-tax group of the employees on
// the books some day of the month, not rounded; 0561 and 0588 alike, and the
// advance box keeps what it showed.
TEST_F(Das, WithheldIncomeTaxSumsTheMonthsEmployeesAlikeForBothCodes)
{
    codigoDarf("0561", "IRRF TRABALHO ASSALARIADO", 0);
    codigoDarf("0588", "IRRF TRABALHO SEM VINCULO", 0);
    empregado(Company, "00101", "S", QDate(2020, 1, 6));
    empregado(Company, "00102", "S", QDate(2024, 4, 10));                       // admitted after
    empregado(Company, "00103", "S", QDate(2020, 1, 6), QDate(2024, 2, 20));    // gone before
    empregado(Company, "00104", "N", QDate(2020, 1, 6), QDate(2024, 3, 5));     // leaves in the month
    linha(Company, "00101", "004", QDate(2024, 3, 15), 150.3749);
    linha(Company, "00101", "001", QDate(2024, 3, 15), 5000);
    linha(Company, "00102", "004", QDate(2024, 3, 15), 50);
    linha(Company, "00103", "004", QDate(2024, 3, 15), 30);
    linha(Company, "00104", "004", QDate(2024, 3, 5), 20);
    linha(Company, "00101", "004", QDate(2024, 4, 15), 99);
    ProtocoloDarf p(*dm);
    p.setValor(QStringLiteral("edtVira"), 12'3400);
    EXPECT_DOUBLE_EQ(darf(p, Company, "0561"), 170.3749);
    EXPECT_EQ(p.valor(QStringLiteral("edtVira")), 12'3400);
    EXPECT_DOUBLE_EQ(darf(p, Company, "0588"), 170.3749);
    ProtocoloDarf semFolha(*dm);
    EXPECT_DOUBLE_EQ(darf(semFolha, 30, "0561"), 0);
}

// The contribution on gross revenue: services (2985) or sales (2991) of the
// month at the company's rate; the services box shows the services either way.
TEST_F(Das, ContributionOnGrossRevenueTakesServicesOrSalesAtTheCompanysRate)
{
    exec(QStringLiteral("update T_CRDARF set DESCRICAO = 'CONTR PREV S/ RECEITA BRUTA', COD_TRIB = 'P' "
                         "where COD_DARF in ('2985', '2991')"));
    codigoDarf("2986", "CONTR PREV OUTRA", 0);
    exec(QStringLiteral("update O_EMPRESA set ALISS = 2 where COD_EMP = :p0"), {Company});
    saida(Company, dia(10, 3, 2024), "NF", 10000, "P", 10000);
    ProtocoloDarf p(*dm);
    EXPECT_DOUBLE_EQ(darf(p, Company, "2985"), 0);
    EXPECT_TRUE(p.ultimoCalculo.Panel6);
    EXPECT_DOUBLE_EQ(darf(p, Company, "2991"), 200.00);
    EXPECT_EQ(p.caixa(QStringLiteral("edtSmes")).trimmed(), QStringLiteral("0,00"));
    EXPECT_EQ(p.caixa(QStringLiteral("edtAls")).trimmed(), QStringLiteral("2,00"));

    servico(Company, dia(12, 3, 2024), QStringLiteral("P"), 5000, "P", 5000);
    EXPECT_DOUBLE_EQ(darf(p, Company, "2985"), 100.00);
    EXPECT_DOUBLE_EQ(darf(p, Company, "2991"), 200.00);
    EXPECT_EQ(p.caixa(QStringLiteral("edtSmes")).trimmed(), QStringLiteral("5.000,00"));
    EXPECT_DOUBLE_EQ(darf(p, Company, "2986"), 0);
}

// A Simples company whose revenue of the year passed 750.000,00 pays, at the
// quarter's end, the IRPJ additional on the excess under code 2089.
TEST_F(Das, TheSimplesAdditionalAtTheQuartersEndUnderTheIrpjCode)
{
    ProtocoloDarf p(*dm);
    auto prepara = [&](const char *cp) {
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), 10);
        p.Tag = 1;
        p.RadioGroup2 = kx::taxes::Nenhum;
        p.Pesquisa();
        p.cp = QLatin1String(cp);
        p.Atualiza();
        p.setCaixa(QStringLiteral("vs01"), QStringLiteral("200.000,00"));
        p.setCaixa(QStringLiteral("vs02"), QStringLiteral("300.000,00"));
        p.setCaixa(QStringLiteral("vs03"), QStringLiteral("250.000,00"));
        p.setCaixa(QStringLiteral("ss03"), QStringLiteral("50.000,00"));
        ASSERT_TRUE(dm->TS_CRDarf->locate(QStringLiteral("COD_DARF"), QStringLiteral("6106")));
    };
    prepara("02/2024");
    p.Calcula();
    EXPECT_EQ(p.valor(QStringLiteral("edtDepo")), 0);
    EXPECT_TRUE(p.ultimoCalculo.SimplesVisivel);
    EXPECT_EQ(textos(dm->TS_CRDarf, "COD_DARF"), QStringList{"6106"});

    prepara("03/2024");
    p.Calcula();
    EXPECT_EQ(p.valor(QStringLiteral("edtDepo")), 400'0000); // 50.000,00 x 8 % x 10 %
    EXPECT_EQ(textos(dm->TS_CRDarf, "COD_DARF"), QStringList{"2089"});
    const ResultadoDarf &r = p.ultimoCalculo;
    EXPECT_TRUE(r.Label36Visivel);
    EXPECT_EQ(r.Label36, QStringLiteral("Atenção:Ad.IR(10%)fat>750.000,00"));
    EXPECT_EQ(r.Label37, QStringLiteral("50.000,00x8%/4.000,00x10%"));
    EXPECT_EQ(p.caixa(QStringLiteral("edtTacm")).trimmed(), QStringLiteral("800.000,00"));
    EXPECT_EQ(p.caixa(QStringLiteral("edtVtrim")).trimmed(), QStringLiteral("750.000,00"));
    EXPECT_EQ(p.caixa(QStringLiteral("edtStrim")).trimmed(), QStringLiteral("50.000,00"));
    ASSERT_TRUE(r.Memo1.has_value());
    EXPECT_TRUE(r.Memo1->endsWith(QStringLiteral("Simples a pagar:           0,00")));
}

// The Simples additional is the excess of the year over what the earlier
// quarters paid on (over 750.000,00 in March), rounded to cents.
// The bases hold the year up to the month, as the books give them; only
// the revenue above the limit pays, in the quarter it came.
TEST_F(Das, TheSimplesAdditionalIsTheExcessOfEachQuarterEnd)
{
    struct Caso
    {
        int mes;
        double porMes; // revenue of every month up to mes
        double imposto;
    };
    const Caso casos[] = {
        // 12 x 70.000,00 = 840.000,00: the limit is passed in the last quarter.
        {3, 70000, 0},       {6, 70000, 0},       {9, 70000, 0},          {11, 70000, 0},     {12, 70000, 720.00},
        // 3 x 300.000,00 passes it in the first: each later quarter pays whole.
        {3, 300000, 1200.00}, {6, 300000, 7200.00}, {12, 300000, 7200.00},
        {12, 65000, 240.00},  {12, 62500, 0},      {12, 62500.01, 0.00},   {3, 250000.03, 0.00},
    };
    BlocosImpostos b(*dm, [](const EntradaDarf &) { return SimplesDoMes{}; });
    for (const Caso &c : casos) {
        EntradaDarf e;
        e.cp = QStringLiteral("%1/2024").arg(c.mes, 2, 10, QLatin1Char('0'));
        e.empresa.COD_TRIB = QStringLiteral("Y");
        for (int m = 1; m <= c.mes; ++m)
            e.caixas(m % 2 ? VendasSimples : ServicosSimples, m) = c.porMes;
        ResultadoDarf r;
        EXPECT_EQ(emCentavos(b.simples(e, r)), emCentavos(c.imposto)) << c.mes << " " << c.porMes;
        const bool excedeu = c.mes % 3 == 0 && emCentavos(c.mes * c.porMes) > emCentavos(750000);
        EXPECT_EQ(r.Label36Visivel, excedeu) << c.mes << " " << c.porMes;
    }
}

// Whatever the months bring, the four quarters' slips add up to the year's
// additional (10 % of 8 % of the revenue above the limit) to the cent.
TEST_F(Das, TheQuartersSimplesAdditionalAddsUpToTheYears)
{
    std::mt19937 sorte(20241214);
    std::uniform_int_distribution<int> reais(0, 250000);
    std::uniform_int_distribution<int> parteVendas(0, 100);
    BlocosImpostos b(*dm, [](const EntradaDarf &) { return SimplesDoMes{}; });
    for (int rodada = 0; rodada < 300; ++rodada) {
        // Whole reais: the year's additional never falls on half a cent.
        double vendas[13] = {}, servicos[13] = {};
        qint64 ano = 0;
        for (int m = 1; m <= 12; ++m) {
            const int total = reais(sorte);
            vendas[m] = total * parteVendas(sorte) / 100;
            servicos[m] = total - vendas[m];
            ano += total;
        }
        qint64 quartos = 0;
        for (int fim = 3; fim <= 12; fim += 3) {
            EntradaDarf e;
            e.cp = QStringLiteral("%1/2024").arg(fim, 2, 10, QLatin1Char('0'));
            e.empresa.COD_TRIB = QStringLiteral("Y");
            for (int m = 1; m <= fim; ++m) {
                e.caixas(VendasSimples, m) = vendas[m];
                e.caixas(ServicosSimples, m) = servicos[m];
            }
            ResultadoDarf r;
            const qint64 quarto = emCentavos(b.simples(e, r));
            EXPECT_GE(quarto, 0) << rodada << " " << fim;
            quartos += quarto;
        }
        const qint64 acima = std::max<qint64>(0, ano - 750000);
        EXPECT_EQ(quartos, (acima * 8 + 5) / 10) << rodada << " ano " << ano; // cents of acima x 0,8 %
    }
}

// The services calculation reads the twelve months before the period once:
// provided services only, earnings of active employees without advances or
// untyped lines; the GPS of each month through the service given. The
// factor r counts the employer's contribution, not the slip's total.
TEST_F(Das, TheServicesCalculationReadsTheWindowOnce)
{
    servicosDaJanela();
    struct Caso
    {
        double inss, cpp; // the slip's total and the employer's part of it
        const char *anexo;
        double valor;
    };
    // RBT12 122.000,00; FS12 12 x (2.000,00 + CPP + 160,00); the month 13.000,00.
    // CPP 440,00: r = 31.200 / 122.000 = 0,2557, annex V at 15,5 % = 2.015,00.
    // CPP 800,00: r = 35.520 / 122.000 = 0,2911, annex III at 6 % = 780,00.
    // A slip of 800,00 of the employees' share alone: r = 25.920 / 122.000, annex V.
    const Caso casos[] = {{440, 440, "AX V", 2015.00}, {800, 800, "AX III", 780.00}, {800, 0, "AX V", 2015.00}};
    for (const Caso &c : casos) {
        ProtocoloDas d(*dm);
        QList<QDate> meses;
        d.setGps([&](int emp, const QDate &mes) {
            EXPECT_EQ(emp, 30);
            meses << mes;
            return GpsDoMes{c.inss, 160, c.cpp};
        });
        emMarco(d, 30);
        d.Anexo = QStringLiteral("AX V");
        d.Calcula_Servico();
        EXPECT_EQ(d.Anexo, QLatin1String(c.anexo)) << c.inss << " " << c.cpp;
        EXPECT_EQ(emCentavos(d.ValorDAS), emCentavos(c.valor)) << c.inss << " " << c.cpp;
        ASSERT_EQ(meses.size(), 12);
        EXPECT_EQ(meses.first(), QDate(2023, 3, 1));
        EXPECT_EQ(meses.last(), QDate(2024, 2, 1));
        EXPECT_EQ(d.Memo1[2], QStringLiteral("03/2023   10.000,00    2.000,00%1    160,00%2")
                                  .arg(valorServico(c.cpp).rightJustified(10), valorServico(2160 + c.cpp).rightJustified(12)));
        EXPECT_TRUE(d.Memo1[6].startsWith(QStringLiteral("07/2023   12.000,00    2.000,00"))) << d.Memo1[6].toStdString();
    }
}

// The working of a services company clicked in the list, as printed.
TEST_F(Das, TheWorkingOfAServicesCompanyMatchesTheGoldenText)
{
    servicosDaJanela();
    ProtocoloDas d(*dm);
    d.setGps(gpsFixo(440, 160, 440));
    emMarco(d, 30);
    d.clicaEmpresa();
    EXPECT_EQ(emCentavos(d.ValorDAS), 2015'00);
    QFile golden(Golden + QStringLiteral("das_servicos.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.Memo1.join(QLatin1Char('\n')).toStdString(), QString::fromUtf8(golden.readAll()).trimmed().toStdString());
}

// Company 31: sales of 600.000,00 and services of 60.000,00 over the twelve
// months before 03/2024, so an RBT12 of 660.000,00 for both activities; in
// March sales of 50.000,00 (annex I) and services of 8.000,00 (annex III),
// no payroll.
class DasDuasAtividades : public Das
{
protected:
    void SetUp() override
    {
        Das::SetUp();
        for (int i = 0; i < 9; ++i)
            saida(31, QDateTime(QDate(2023, 3, 20).addMonths(i), QTime(9, 0)), "NF", 60000, "S");
        saida(31, dia(20, 2, 2023), "NF", 99999, "S"); // before the window
        saida(31, dia(20, 1, 2024), "NF", 20000, "S");
        saida(31, dia(20, 2, 2024), "NF", 40000, "S");
        saida(31, dia(20, 3, 2024), "NF", 45000, "S");
        saida(31, dia(21, 3, 2024), "NF", 5000, "P"); // in the base, not in the table
        for (int i = 0; i < 12; ++i)
            servico(31, QDateTime(QDate(2023, 3, 10).addMonths(i), QTime(9, 0)), QStringLiteral("P"), 5000, "S", 5000);
        servico(31, dia(10, 3, 2024), QStringLiteral("P"), 8000, "S", 8000);
    }
};

// Each activity's revenue at its annex's effective rate on the company's
// RBT12 of 660.000,00 (third band of every annex):
//   annex I:   (660.000 x 9,5 % - 13.860) / 660.000 = 7,4 %      x 50.000 = 3.700,00
//   annex III: (660.000 x 13,5 % - 17.640) / 660.000 = 10,8273 % x 8.000 = 866,18
//   annex V:   (660.000 x 19,5 % - 9.900) / 660.000 = 18 %       x 8.000 = 1.440,00
// Clicked, the main annex goes to the commerce calculation and annex III to
// the factor r (no payroll: annex V); through the service protocol annex III
// goes to the commerce calculation (annex III itself).
TEST_F(DasDuasAtividades, AClickAndTheServiceProtocolAddTheTwoAnnexes)
{
    ProtocoloDas d(*dm);
    d.setGps(gpsFixo(0, 0));
    emMarco(d, 31);
    d.clicaEmpresa();
    EXPECT_EQ(emCentavos(d.ValorDAS), 5140'00);
    EXPECT_EQ(emCentavos(d.TotalDAS), 5140'00);
    const QStringList &m = d.Memo1;
    EXPECT_EQ(m.mid(0, 5), (QStringList{QStringLiteral("RAZÃO SOCIAL.: LOJA E OFICINA LTDA"),
                                        QStringLiteral("CNPJ.........: 31.000.000/0001-31"),
                                        QStringLiteral("CPF RESP.....: 123.456.789-09"),
                                        QStringLiteral("CODIGO ACESSO: 1234567890"), QString()}));
    EXPECT_EQ(m[5], QStringLiteral("  MÊS/ANO           FATURAMENTO VENDAS"));
    EXPECT_EQ(m[9], QStringLiteral("| 03/2024 |           45.000,00 |"));
    EXPECT_TRUE(m.contains(QStringLiteral("Base de Cálculo:      50.000,00")));
    EXPECT_TRUE(m.contains(QStringLiteral("Simples a pagar:       3.700,00")));
    EXPECT_TRUE(m.contains(QStringLiteral("MÊS/ANO FATURAMENTO FOLHA BRUTA  INSS EMP      FGTS FOLHA TOTAL")));
    EXPECT_TRUE(m.contains(QStringLiteral("Apuração do Simples Nacional do MÊS/ANO:03/2024 Anexo:AX V")));
    EXPECT_EQ(m.mid(m.size() - 2), (QStringList{QString(), QStringLiteral("Simples Total a pagar:       5.140,00")}));

    ProtocoloDas s(*dm);
    s.setGps([](int, const QDate &) -> GpsDoMes {
        ADD_FAILURE() << "the service protocol computes no GPS for annexes I and III";
        return {};
    });
    s.Tag = 2;
    s.EmpresaDarf = 31;
    s.cp = QStringLiteral("03/2024");
    s.FormShow();
    s.cp = QStringLiteral("03/2024");
    EXPECT_EQ(emCentavos(s.valorDoMes()), 3700'00 + 866'18);
    EXPECT_TRUE(s.Memo1.contains(QStringLiteral("  MÊS/ANO           FATURAMENTO SERVIÇOS")));
    EXPECT_TRUE(s.Memo1.contains(QStringLiteral("| 03/2024 |            8.000,00 |")));

    // A company that is not in the Simples list is not worked in another's place.
    s.EmpresaDarf = Company;
    s.FormShow();
    s.cp = QStringLiteral("03/2024");
    EXPECT_EQ(s.valorDoMes(), 0);
    EXPECT_TRUE(s.Memo1.isEmpty());
}

// A commerce company not subject to ICMS: no table, base 0, nothing due.
TEST_F(DasDuasAtividades, ACommerceCompanyWithoutIcmsOwesNothing)
{
    exec(QStringLiteral("update O_EMPRESA set MICMS = 'N', COD_SN_SEC = null where COD_EMP = 31"));
    ProtocoloDas d(*dm);
    d.setGps(gpsFixo(0, 0));
    emMarco(d, 31);
    d.clicaEmpresa();
    EXPECT_EQ(d.ValorDAS, 0);
    EXPECT_EQ(d.Memo1.mid(5), (QStringList{QStringLiteral("Base de Cálculo:           0,00"),
                                           QStringLiteral("       Alíquota:           0,00"),
                                           QStringLiteral("Simples a pagar:           0,00")}));
}

// The form: the list of the Simples companies; a click and the arrow keys
// give the same working.
TEST_F(DasDuasAtividades, MovingWithTheArrowKeysGivesTheWorkingOfAClick)
{
    servicosDaJanela();
    kx::test::ScriptedDialogs script;
    script.mostra<TRF_DAS>(0, [&](TRF_DAS *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("DAS - SIMPLES NACIONAL"));
        EXPECT_EQ(f->cp->value(), QStringLiteral("02/2024")); // 25 days before 05/03/2024
        const QList<int> lista = codigos(f->protocolo.IBQuery1);
        EXPECT_EQ(lista, (QList<int>{10, 11, 16, 18, 30, 31}));
        f->protocolo.setGps(gpsFixo(440, 160));
        f->cp->setValue(QStringLiteral("03/2024"));
        auto clica = [&](int cod) {
            int coluna = 0;
            while (f->DBGrid1->isColumnHidden(coluna))
                ++coluna;
            const QRect r = f->DBGrid1->visualRect(f->DBGrid1->model()->index(int(lista.indexOf(cod)), coluna));
            QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
            QApplication::processEvents();
            return f->Memo1->toPlainText();
        };
        const QString servicos = clica(30);
        const QString duas = clica(31);
        EXPECT_TRUE(servicos.contains(QStringLiteral("Valor do Simples a Recolher    : 13.000,00 * 15,50% = 2.015,00")));
        EXPECT_TRUE(duas.endsWith(QStringLiteral("Simples Total a pagar:       5.140,00")));
        f->DBGrid1->setFocus();
        QTest::keyClick(f->DBGrid1, Qt::Key_Up);
        QApplication::processEvents();
        EXPECT_EQ(f->protocolo.IBQuery1->value(QStringLiteral("COD_EMP")).toInt(), 30);
        EXPECT_EQ(f->Memo1->toPlainText(), servicos);
        QTest::keyClick(f->DBGrid1, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(f->Memo1->toPlainText(), duas);
    });
}

// "Acessar Portal DAS 2" opens the portal's login page with the desktop's
// handler and leaves the company's CNPJ, responsible CPF and access code,
// without punctuation, for the copy buttons; "&Imprimir" prints the working.
TEST_F(DasDuasAtividades, ThePortalOpensWithTheCompanysFieldsReadyToCopy)
{
    QUrl aberto;
    const auto abridor = kx::sys::setDocumentOpener([&](const QUrl &u) {
        aberto = u;
        return true;
    });
    QStringList impresso;
    const auto visualizacao = kx::print::setTextPreviewHandler([&](const kx::print::TextPrintJob &job) {
        for (int l = 1; l <= job.linesPerPage(); ++l)
            impresso << job.lineText(1, l);
    });
    kx::test::ScriptedDialogs script;
    script.mostra<TRF_DAS>(0, [&](TRF_DAS *f) {
        f->protocolo.setGps(gpsFixo(0, 0));
        f->cp->setValue(QStringLiteral("03/2024"));
        ASSERT_TRUE(f->protocolo.IBQuery1->locate(QStringLiteral("COD_EMP"), 31));
        f->DBGrid1CellClick();
        QTest::mouseClick(f->BitBtnPortal2, Qt::LeftButton);
        EXPECT_EQ(aberto.toString(),
                  QStringLiteral("https://www8.receita.fazenda.gov.br/SimplesNacional/controleacesso/autentica.aspx?id=20"));
        const QList<QPair<QPushButton *, QString>> copias{{f->BitBtnCnpj, QStringLiteral("31000000000131")},
                                                          {f->BitBtnCpf, QStringLiteral("12345678909")},
                                                          {f->BitBtnAcesso, QStringLiteral("1234567890")}};
        for (const auto &[botao, texto] : copias) {
            QTest::mouseClick(botao, Qt::LeftButton);
            EXPECT_EQ(QApplication::clipboard()->text(), texto);
        }
        QTest::mouseClick(f->BitBtnImprimir, Qt::LeftButton);
        const QStringList memo = f->Memo1->toPlainText().split(QLatin1Char('\n'));
        ASSERT_GE(impresso.size(), memo.size() + 1);
        EXPECT_EQ(impresso[0], QString());
        EXPECT_EQ(impresso[1], QStringLiteral("          RAZAO SOCIAL.: LOJA E OFICINA LTDA")); // accents removed
        EXPECT_EQ(impresso[memo.size()], QStringLiteral("          ") + memo.last());
    });
    kx::sys::setDocumentOpener(abridor);
    kx::print::setTextPreviewHandler(visualizacao);
}

// The portal's second way in goes to today's login page whatever the
// machine's clock says; only the browser form follows the period's year.
TEST_F(DasDuasAtividades, ThePortalsSecondWayInIgnoresTheClocksYear)
{
    for (const int ano : {2011, 2024}) {
        kx::clock::FixedClock relogio(QDateTime(QDate(ano, 5, 10), QTime(9, 0)));
        QUrl aberto;
        const auto abridor = kx::sys::setDocumentOpener([&](const QUrl &u) {
            aberto = u;
            return true;
        });
        kx::test::ScriptedDialogs script;
        script.mostra<TRF_DAS>(0, [&](TRF_DAS *f) {
            f->protocolo.setGps(gpsFixo(0, 0));
            ASSERT_TRUE(f->protocolo.IBQuery1->locate(QStringLiteral("COD_EMP"), 31));
            f->DBGrid1CellClick();
            QTest::mouseClick(f->BitBtnPortal2, Qt::LeftButton);
        });
        kx::sys::setDocumentOpener(abridor);
        EXPECT_TRUE(aberto.toString().endsWith(QStringLiteral("/SimplesNacional/controleacesso/autentica.aspx?id=20")))
            << ano << ' ' << aberto.toString().toStdString();
    }
}

// The DARF of a Simples company shows the DAS working below, while the slip
// keeps the Simples branch's own amount.
TEST_F(DasDuasAtividades, TheDarfFormShowsTheDasWorkingOfASimplesCompany)
{
    kx::test::ScriptedDialogs script;
    script.mostra<TRF_DARF>(0, [&](TRF_DARF *f) {
        f->cp->setValue(QStringLiteral("03/2024"));
        EXPECT_FALSE(f->Memo1->isVisible());
        const QList<QRadioButton *> itens = f->RadioGroup2->findChildren<QRadioButton *>();
        ASSERT_GT(itens.size(), kx::taxes::SimplesNacional);
        QTest::mouseClick(itens.at(kx::taxes::SimplesNacional), Qt::LeftButton);
        const QList<int> lista = codigos(f->protocolo.IBQuery1);
        ASSERT_TRUE(lista.contains(31));
        QApplication::processEvents();
        int coluna = 0;
        while (f->DBGrid1->isColumnHidden(coluna))
            ++coluna;
        const QRect r = f->DBGrid1->visualRect(f->DBGrid1->model()->index(int(lista.indexOf(31)), coluna));
        QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        EXPECT_TRUE(f->Memo1->isVisible());
        EXPECT_TRUE(f->LabelRES->isVisible());
        EXPECT_TRUE(f->BitBtn1->isVisible());
        const QString memo = f->Memo1->toPlainText();
        EXPECT_TRUE(memo.startsWith(QStringLiteral("MÊS/ANO           FATURAMENTO VENDAS"))) << memo.toStdString();
        EXPECT_TRUE(memo.contains(QStringLiteral("  MÊS/ANO           FATURAMENTO SERVIÇOS")));
        EXPECT_TRUE(memo.endsWith(QStringLiteral("Simples a pagar:         866,18")));
        EXPECT_EQ(f->edtDepo->value(), 0); // March, no additional: the DAS is paid apart
    });
}

// The DARF form's Simples Nacional routine: the main and the secondary
// annex added into the deposit box, the DAS working in the memo.
TEST_F(DasDuasAtividades, TheDarfsSimplesRoutineAddsBothAnnexes)
{
    kx::test::ScriptedDialogs script;
    script.mostra<TRF_DARF>(0, [&](TRF_DARF *f) {
        const QList<QRadioButton *> itens = f->RadioGroup2->findChildren<QRadioButton *>();
        QTest::mouseClick(itens.at(kx::taxes::SimplesNacional), Qt::LeftButton);
        ASSERT_TRUE(f->protocolo.IBQuery1->locate(QStringLiteral("COD_EMP"), 31));
        f->cp->setValue(QStringLiteral("03/2024"));
        f->SimplesNacional();
        EXPECT_EQ(f->edtDepo->value(), (3700'00 + 866'18) * 100);
        const QString memo = f->Memo1->toPlainText();
        EXPECT_TRUE(memo.startsWith(QStringLiteral("MÊS/ANO           FATURAMENTO VENDAS")));
        EXPECT_TRUE(memo.contains(QStringLiteral("  MÊS/ANO           FATURAMENTO SERVIÇOS")));
        EXPECT_EQ(memo, memo.trimmed());
    });
}

// A company in its first twelve months: RBT12 is the average of its months
// of activity times 12, its first month's own revenue times 12; the start
// comes from its register. Company 32 (annex I) began on 10/12/2023 and
// sells 30.000,00 a month: RBT12 360.000,00 every month, 5,65 % = 1.695,00
// (summing what there is would give 4 % of 30.000,00 = 1.200,00 from January).
TEST_F(Das, AYoungCompanysRevenueIsTheAverageOfItsMonthsTimesTwelve)
{
    simples(32, "LOJA NOVA LTDA", "AX I", "", "S", "N");
    exec(QStringLiteral("update O_EMPRESA set DATAF = '2023-12-10' where COD_EMP = 32"));
    for (int i = 0; i < 4; ++i)
        saida(32, QDateTime(QDate(2023, 12, 12).addMonths(i), QTime(9, 0)), "NF", 30000, "S");
    for (const char *cp : {"12/2023", "01/2024", "02/2024", "03/2024"}) {
        ProtocoloDas form(*dm);
        form.setGps(gpsFixo(0, 0));
        form.FormShow();
        form.cp = QLatin1String(cp);
        ASSERT_TRUE(form.IBQuery1->locate(QStringLiteral("COD_EMP"), 32));
        form.clicaEmpresa();
        EXPECT_EQ(emCentavos(form.ValorDAS), 1695'00) << cp;
        EXPECT_TRUE(form.Memo1.join(QLatin1Char('\n')).contains(QStringLiteral("Início de atividade: RBT12 = ")))
            << cp;

        ProtocoloDas darf(*dm);
        darf.Tag = 2;
        darf.EmpresaDarf = 32;
        darf.FormShow();
        darf.cp = QLatin1String(cp);
        EXPECT_EQ(emCentavos(darf.valorDoMes()), 1695'00) << cp;
    }
}

// An empty start of activity is asked for once and recorded in the register;
// without an answer nothing is calculated and the working says why.
TEST_F(Das, AnEmptyStartOfActivityIsAskedForAndRecorded)
{
    simples(33, "SEM INICIO LTDA", "AX I", "AX III", "S", "S");
    exec(QStringLiteral("update O_EMPRESA set DATAF = null where COD_EMP = 33"));
    saida(33, dia(20, 2, 2024), "NF", 30000, "S");
    saida(33, dia(20, 3, 2024), "NF", 30000, "S");
    servico(33, dia(21, 3, 2024), QStringLiteral("P"), 5000, "S", 5000);
    auto calcula = [&] {
        ProtocoloDas d(*dm);
        d.setGps(gpsFixo(0, 0));
        d.Tag = 2;
        d.EmpresaDarf = 33;
        d.FormShow();
        d.cp = QStringLiteral("03/2024");
        const double valor = d.valorDoMes();
        return std::pair{valor, d.Memo1};
    };
    {
        kx::test::ScriptedDialogs dialogos;
        dialogos.cancelInput();
        const auto [valor, memo] = calcula();
        EXPECT_EQ(valor, 0);
        EXPECT_TRUE(memo.contains(
            QStringLiteral("Sem a data de início de atividade da empresa o Simples Nacional não foi calculado.")));
        ASSERT_EQ(dialogos.shown().size(), 1); // once for both annexes
        EXPECT_TRUE(dialogos.shown()[0].text.startsWith(
            QStringLiteral("A empresa 33 - SEM INICIO LTDA não tem a data de início de atividade no cadastro.")));
        EXPECT_TRUE(scalar(QStringLiteral("select DATAF from O_EMPRESA where COD_EMP = 33")).isNull());
    }
    {
        kx::test::ScriptedDialogs dialogos;
        dialogos.input(QStringLiteral("31/02/2024")).answer(kx::ui::Button::Ok).input(QStringLiteral("15/02/2024"));
        const auto [valor, memo] = calcula();
        // One month of activity before March: RBT12 = 30.000,00 x 12 = 360.000,00.
        // Annex I: 5,65 % x 30.000,00 = 1.695,00; annex III on the services'
        // base: (360.000 x 11,2 % - 9.360) / 360.000 = 8,6 % x 5.000,00 = 430,00.
        EXPECT_EQ(emCentavos(valor), 1695'00 + 430'00);
        EXPECT_EQ(scalar(QStringLiteral("select DATAF from O_EMPRESA where COD_EMP = 33")).toDate(), QDate(2024, 2, 15));
    }
    kx::test::ScriptedDialogs nada; // recorded: not asked again
    EXPECT_EQ(emCentavos(calcula().first), 1695'00 + 430'00);
}
