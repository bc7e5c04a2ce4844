#include "common/NumberFormat.h"
#include "payroll/PayrollSheet.h"
#include "platform/print/TextPrintJob.h"
#include "tests/payroll/payroll_items.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace kx::payroll::folha;
using kx::payroll::recibo::LinhaResultado;

namespace {

MesFolha mesDeItens()
{
    MesFolha m;
    m.itens.insere(item("001", "ITEM 001", "R", true, "SM"));
    m.itens.insere(item("002", "ITEM 002", "R", true, "HE"));
    m.itens.insere(item("040", "ITEM 040", "D", true, "FA"));
    m.itens.insere(item("041", "ITEM 041", "D", false, "FA"));
    m.itens.insere(item("350", "ITEM 350", "D", false, "3D"));
    m.itens.insere(item("501", "ITEM 501", "D", false, "IN"));
    m.itens.insere(item("900", "ITEM 900", "R", true, "OR", true));
    return m;
}

PessoaFolha pessoa(const QString &cat, const QList<std::pair<QString, double>> &linhas)
{
    PessoaFolha p;
    p.mat = QStringLiteral("00001");
    p.cat = cat;
    for (const auto &[codch, valor] : linhas) {
        LinhaResultado l;
        l.mat = p.mat;
        l.codch = codch;
        l.valor = valor;
        p.linhas << l;
    }
    return p;
}

} // namespace

// --- the period and the kinds of lines -------------------------------------------

TEST(PayrollSheetPeriodTest, DatesOfTheMonth)
{
    const struct
    {
        const char *cp;
        QDate fim;
        const char *iniSql;
        const char *fimSql;
    } casos[] = {
        {"02/2024", QDate(2024, 2, 29), "02/01/2024", "02/29/2024"},
        {"02/2023", QDate(2023, 2, 28), "02/01/2023", "02/28/2023"},
        {"12/2024", QDate(2024, 12, 31), "12/01/2024", "12/31/2024"},
        {"04/2024", QDate(2024, 4, 30), "04/01/2024", "04/30/2024"},
    };
    for (const auto &c : casos) {
        const auto p = PeriodoFolha::daCompetencia(QLatin1String(c.cp), 1.5);
        ASSERT_TRUE(p) << c.cp;
        EXPECT_EQ(p->DataIni, QDate(c.fim.year(), c.fim.month(), 1));
        EXPECT_EQ(p->DataFim, c.fim) << c.cp;
        EXPECT_EQ(p->DataIniSQL, QLatin1String(c.iniSql));
        EXPECT_EQ(p->DataFimSQL, QLatin1String(c.fimSql));
        EXPECT_DOUBLE_EQ(p->FatorFAP, 1.5);
    }
    for (const char *ruim : {"13/2024", "", "  /    ", "2/2024"})
        EXPECT_FALSE(PeriodoFolha::daCompetencia(QLatin1String(ruim))) << ruim;
}

TEST(PayrollSheetPeriodTest, TypeLinesOfEachChoice)
{
    const auto tipos = [](int tipo, const char *cp, bool decimo) {
        SelecaoFolha s;
        s.tipo = tipo;
        s.periodo.cp = QLatin1String(cp);
        s.decimoNoTodos = decimo;
        QString letras;
        for (const QString &l : condicoesTipo(s))
            letras += (l.contains(QStringLiteral("<>")) ? QStringLiteral("-") : QStringLiteral("=")) + l.at(l.size() - 2);
        return letras;
    };
    EXPECT_EQ(tipos(Mensal, "03/2024", false), QStringLiteral("-R-F-D-E-Q-B-A-1-2-3-4- "));
    EXPECT_EQ(tipos(Rescisao, "03/2024", false), QStringLiteral("=R"));
    EXPECT_EQ(tipos(Ferias, "03/2024", false), QStringLiteral("=F"));
    EXPECT_EQ(tipos(DecimoTerceiro, "12/2024", false), QStringLiteral("=D"));
    EXPECT_EQ(tipos(Adiantamento, "03/2024", false), QStringLiteral("=A"));
    EXPECT_EQ(tipos(Quinzenal, "03/2024", false), QStringLiteral("=Q"));
    EXPECT_EQ(tipos(DiferencaSalarial, "03/2024", false), QStringLiteral("=B"));
    EXPECT_EQ(tipos(DecimoTerceiroComplementar, "12/2024", false), QStringLiteral("=E"));
    // "Todos Acima" drops the 13th salary in months 10 to 12 unless asked.
    EXPECT_EQ(tipos(TodosAcima, "09/2024", false), QStringLiteral("-A-1-2-3-4- "));
    EXPECT_EQ(tipos(TodosAcima, "10/2024", false), QStringLiteral("-A-1-2-3-4- -D"));
    EXPECT_EQ(tipos(TodosAcima, "11/2024", true), QStringLiteral("-A-1-2-3-4- "));
}

// --- a person's figures ------------------------------------------------------------

TEST(PayrollSheetFiguresTest, BasesTotalsAndDeposit)
{
    const MesFolha m = mesDeItens();
    using L = QList<std::pair<QString, double>>;
    const struct
    {
        const char *caso;
        const char *cat;
        L linhas;
        double aliquota;
        double proventos, descontos, inss, fgts, irrf, deposito;
    } casos[] = {
        // A zero line after a valued one adds nothing; a negative one neither.
        {"zero", "101", L{{"001", 1000}, {"002", 0}, {"002", -50}}, 8, 1000, 0, 1000, 1000, 1000, 80},
        // Absences whose item bears every incidence lower each base once:
        // 1.328,69 less 94,13 is 1.234,56, and 8 % of it 98,7648.
        {"faltas", "101", L{{"001", 1328.69}, {"040", 94.13}}, 8, 1328.69, 94.13, 1234.56, 1234.56, 1234.56, 98.76},
        // Absences whose item bears nothing still leave the INSS and FGTS bases.
        {"faltas sem incidência", "101", L{{"001", 1328.69}, {"041", 94.13}}, 8, 1328.69, 94.13, 1234.56, 1234.56,
         1328.69, 98.76},
        // INSS withheld above the IRRF base: 0.
        {"irrf", "101", L{{"001", 100}, {"501", 150}}, 8, 100, 150, 100, 100, 0, 8},
        // The 13th advance leaves the FGTS base only.
        {"13", "101", L{{"001", 1000}, {"350", 300}}, 8, 1000, 300, 1000, 700, 1000, 56},
        // Informative lines count in the bases, not in the totals.
        {"info", "101", L{{"001", 1000}, {"900", 200}}, 8, 1000, 0, 1200, 1200, 1200, 96},
        // Contributor: no FGTS even with absences.
        {"autonomo", "722", L{{"001", 5000}, {"040", 100}}, 8, 5000, 100, 4900, 0, 4900, 0},
        // Apprentice: 2 % whatever the month's rate, to the cent.
        {"aprendiz", "103", L{{"001", 1234.56}}, 8.5, 1234.56, 0, 1234.56, 1234.56, 1234.56, 24.69},
        // No rate for the month: 8 %, to the cent; a rate: the product rounded.
        {"sem taxa", "101", L{{"001", 1234.56}}, 0, 1234.56, 0, 1234.56, 1234.56, 1234.56, 98.76},
        {"taxa 8", "101", L{{"001", 1234.56}}, 8, 1234.56, 0, 1234.56, 1234.56, 1234.56, 98.76},
        {"taxa 8,5", "101", L{{"001", 1234.56}}, 8.5, 1234.56, 0, 1234.56, 1234.56, 1234.56, 104.94},
        // An unknown item counts in nothing.
        {"ausente", "101", L{{"001", 1000}, {"777", 500}, {"", 20}}, 8, 1000, 0, 1000, 1000, 1000, 80},
    };
    for (const auto &c : casos) {
        MesFolha mes = m;
        mes.aliquotaFgts = c.aliquota;
        const FigurasPessoa f = figurasPessoa(pessoa(QLatin1String(c.cat), c.linhas), mes);
        EXPECT_DOUBLE_EQ(f.figuras.proventos, c.proventos) << c.caso;
        EXPECT_DOUBLE_EQ(f.figuras.descontos, c.descontos) << c.caso;
        EXPECT_DOUBLE_EQ(f.baseInssBloco, c.inss) << c.caso;
        EXPECT_DOUBLE_EQ(f.figuras.baseFgts, c.fgts) << c.caso;
        EXPECT_DOUBLE_EQ(f.baseIrrfBloco, c.irrf) << c.caso;
        EXPECT_DOUBLE_EQ(f.deposito, c.deposito) << c.caso;
        EXPECT_DOUBLE_EQ(f.deposito, RoundHalfEven(f.deposito, 2)) << c.caso;
    }
}

TEST(PayrollSheetFiguresTest, SalaryBaseFromTheInputsOfSalaryItems)
{
    MesFolha m = mesDeItens();
    PessoaFolha p = pessoa(QStringLiteral("101"), {{"001", 1}});
    m.entradas[p.mat] = {{p.mat, QStringLiteral("001"), 2500, {}},
                         {p.mat, QStringLiteral("777"), 9999, {}},   // item missing: not a salary
                         {p.mat, QStringLiteral("002"), 3000, {}}};  // not a salary item
    EXPECT_DOUBLE_EQ(figurasPessoa(p, m).salarioBase, 2500);
    p.salario.msind = true;
    p.salario.cdsind = QStringLiteral("01");
    p.salario.cdpiso = QStringLiteral("02");
    m.pisos.insere(QStringLiteral("01"), QStringLiteral("02"), {QStringLiteral("H"), 10.5});
    EXPECT_DOUBLE_EQ(figurasPessoa(p, m).salarioBase, 10.5 * 220);
}

TEST(PayrollSheetFiguresTest, AmountsKeepTheirCentsAndWidths)
{
    const struct
    {
        double valor;
        int largura;
        const char *texto;
    } casos[] = {
        {12345.67, 9, "12.345,67"}, {12345.67, 8, "12345,67"}, {1234567.89, 9, "*********"},
        {0, 8, "    0,00"},         {98.765, 8, "   98,76"},  {1234567.891, 14, "  1.234.567,89"},
        {-10.5, 15, "         -10,50"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(valorColuna(c.valor, c.largura), QLatin1String(c.texto)) << c.valor;
}

TEST(PayrollSheetFiguresTest, MonthOfTheTitles)
{
    OpcoesFolha o;
    o.cp = QStringLiteral("12/2024");
    o.tipo = DecimoTerceiro;
    EXPECT_EQ(mesDoTitulo(o), QStringLiteral("13/2024"));
    o.tipo = DecimoTerceiroComplementar;
    EXPECT_EQ(mesDoTitulo(o), QStringLiteral("13/2024 COMPLEMENTAR"));
    o.tipo = Mensal;
    EXPECT_EQ(mesDoTitulo(o), QStringLiteral("12/2024"));
    o.cp = QStringLiteral("11/2024");
    o.tipo = DecimoTerceiro;
    EXPECT_EQ(mesDoTitulo(o), QStringLiteral("11/2024"));
}

// --- the passes of a run -------------------------------------------------------------

namespace {

struct Passes
{
    QStringList chamadas;
    kx::print::TextPrintJob job;

    // Every call opens one person of the class and taker, unless told none.
    QStringList executa(int tipo, bool separa, int tomadores, const QList<TomadorFolha> &lista,
                        const QStringList &vazias = {})
    {
        FolhaPagamentoTexto::preparaJob(job);
        OpcoesFolha o;
        o.cp = QStringLiteral("03/2024");
        o.opcao = ListaNomesResumo;
        FolhaPagamentoTexto folha(job, o, {});
        folha.abre();
        ImpressaoFolha r;
        r.selecao.tipo = tipo;
        r.selecao.separa = separa;
        r.selecao.tomadores = tomadores;
        r.tomadores = lista;
        if (!lista.isEmpty())
            r.escolhido = lista.last();
        r.abre = [&](const SelecaoFolha &s) {
            const QString chamada = s.periodo.Classe + s.tomador;
            chamadas << chamada;
            PessoaFolha p;
            p.mat = chamada;
            p.empregado = QStringLiteral("PESSOA ") + chamada;
            return vazias.contains(chamada) ? QList<PessoaFolha>() : QList<PessoaFolha>{p};
        };
        MesFolha mes;
        r.executa(folha, mes);
        QStringList paginas;
        for (int i = 1; i <= job.pageCount(); ++i) {
            const QRegularExpression nome(QStringLiteral("PESSOA (\\S+)"));
            QStringList nesta;
            for (int l = 1; l <= job.linesPerPage(); ++l) {
                const auto m = nome.match(job.lineText(i, l));
                if (m.hasMatch())
                    nesta << m.captured(1);
            }
            paginas << nesta.join(QLatin1Char(','));
        }
        return paginas;
    }
};

const QList<TomadorFolha> DoisTomadores = {{QStringLiteral("T1"), QStringLiteral("OBRA UM"), {}, 1},
                                           {QStringLiteral("T2"), QStringLiteral("OBRA DOIS"), {}, 1}};

} // namespace

TEST(PayrollSheetRunTest, PassesByClassAndServiceTaker)
{
    const struct
    {
        const char *caso;
        int tipo;
        bool separa;
        int tomadores;
        QList<TomadorFolha> lista;
        QStringList vazias;
        QStringList chamadas;
        QStringList paginas;
    } casos[] = {
        {"rescisao sem tomadores", Rescisao, true, TodosTomadores, {}, {}, {"E"}, {"E"}},
        {"mensal sem tomadores", Mensal, true, TodosTomadores, {}, {}, {"E", "P"}, {"E", "P"}},
        {"mensal sem separar", Mensal, false, TodosTomadores, {}, {}, {"E"}, {"E"}},
        {"todos os tomadores",
         TodosAcima,
         true,
         TodosTomadores,
         DoisTomadores,
         {},
         {"ET1", "ET2", "E", "PT1", "PT2", "P"},
         {"ET1", "ET2", "E", "PT1", "PT2", "P"}},
        // A pass without rows leaves no empty page.
        {"sem contribuintes", TodosAcima, true, TodosTomadores, DoisTomadores, {"PT1", "PT2", "P"},
         {"ET1", "ET2", "E", "PT1", "PT2", "P"}, {"ET1", "ET2", "E"}},
        {"sem empregados", Mensal, true, TodosTomadores, {}, {"E"}, {"E", "P"}, {"P"}},
        {"individual", Ferias, true, Individual, DoisTomadores, {}, {"ET2", "PT2"}, {"ET2", "PT2"}},
        {"geral", Mensal, true, GeralTodosTomadores, DoisTomadores, {}, {"E", "P"}, {"E", "P"}},
    };
    for (const auto &c : casos) {
        Passes p;
        const QStringList paginas = p.executa(c.tipo, c.separa, c.tomadores, c.lista, c.vazias);
        EXPECT_EQ(p.chamadas, c.chamadas) << c.caso;
        EXPECT_EQ(paginas, c.paginas) << c.caso;
    }
}
