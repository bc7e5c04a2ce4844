#include "payroll/documents/VoucherSheet.h"
#include "platform/print/TextPrintJob.h"
#include "tests/payroll/documents/page_expect.h"

#include <gtest/gtest.h>

using namespace kx::payroll::documentos;
using kx::print::TextPrintJob;

namespace {

Ficha firmaVales()
{
    return Ficha({{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PADARIA SAO JOAO LTDA")},
                  {QStringLiteral("CPF_CNPJ"), QStringLiteral("11.222.333/0001-81")},
                  {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS FLORES")},
                  {QStringLiteral("NUMERO"), QStringLiteral("120")},
                  {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                  {QStringLiteral("CIDADE"), QStringLiteral("Campinas")},
                  {QStringLiteral("ESTADO"), QStringLiteral("SP")}});
}

Ficha funcionario(const QString &mat, const QString &nome, int cat = 101)
{
    return Ficha({{QStringLiteral("MAT"), mat}, {QStringLiteral("EMPREGADO"), nome}, {QStringLiteral("CAT"), cat}});
}

ReciboVales vales(ReciboVales::Tipo tipo = ReciboVales::ValeTransporte)
{
    ReciboVales r;
    r.tipo = tipo;
    r.competencia = QDate(2024, 3, 1);
    r.passagens = {QStringLiteral("   0,00"), QStringLiteral(" 4,40 "), QStringLiteral("   0,00")};
    r.dias = QStringLiteral("5");
    return r;
}

TextPrintJob rodaVales(ReciboVales &r, const QList<Ficha> &lista)
{
    TextPrintJob job;
    r.preparaPagina(job);
    job.setFillLastPage(false);
    job.open();
    r.escreveRodada(job, lista, firmaVales());
    return job;
}

QString vm(int n)
{
    return QString(n, QLatin1Char(' '));
}

// A page line from its texts at page columns.
QString aColunas(std::initializer_list<std::pair<int, QString>> textos)
{
    QString s;
    for (const auto &[coluna, texto] : textos) {
        if (s.size() < coluna - 1)
            s = s.leftJustified(coluna - 1, QLatin1Char(' '));
        s = s.left(coluna - 1) + texto + s.mid(coluna - 1 + texto.size());
    }
    return s;
}

QMap<int, QString> cabecalhoVales(bool cesta)
{
    auto cx = [](pagina::Textos t) { return pagina::caixa(7, 86, t); };
    QMap<int, QString> p;
    p[2] = vm(7) + QString(86, QLatin1Char('-'));
    p[3] = cx({{2, cesta ? QStringLiteral("  CONTROLE DE ENTREGA DE CESTA BÁSICA") : QStringLiteral("  CONTROLE DE ENTREGA DE VALE TRANSPORTE")},
               {54, QStringLiteral("Março/2024")}});
    p[4] = p[2];
    p[5] = cx({{2, QStringLiteral("  Empresa: PADARIA SAO JOAO LTDA       CNPJ/CEI: 11.222.333/0001-81")}});
    p[6] = cx({{2, QStringLiteral(" Endereco: RUA DAS FLORES, 120 , CENTRO, Campinas, SP")}});
    p[7] = vm(7) + QString(86, QLatin1Char('='));
    const QString nome = vm(7) + QStringLiteral("-------NOME DO FUNCIONARIO---------- ");
    if (cesta) {
        p[9] = nome + QStringLiteral("| ASSINATURA");
    } else {
        p[8] = aColunas({{45, QStringLiteral("----QTD VALES P/ MES----")}});
        p[9] = aColunas({{1, nome}, {45, QStringLiteral("||    |4,40|    ||DIAS | ASSINATURA")}});
    }
    p[10] = p[2];
    return p;
}

void entradaVale(QMap<int, QString> &p, int k, const QString &nome)
{
    p[k] = aColunas({{45, QStringLiteral("||    |    |    ||     |")}});
    p[k + 1] = aColunas({{8, nome.leftJustified(37, QLatin1Char(' '), true)},
                         {45, QStringLiteral("||____|____|____||  05 |")},
                         {69, QString(25, QLatin1Char('_'))}});
}

void rodapeVales(QMap<int, QString> &p, int contador, int n)
{
    p[contador + 1] = vm(7) + QString::number(n) + QStringLiteral(" Funcionarios");
    p[contador + 2] = vm(7) + QStringLiteral("OBSERVACOES:") + QString(74, QLatin1Char('_'));
    p[contador + 4] = vm(7) + QString(86, QLatin1Char('_'));
    p[contador + 6] = vm(7) + QStringLiteral("EXECUTADO POR:") + QString(30, QLatin1Char('_')) + QStringLiteral("   VISTO:")
                      + QString(33, QLatin1Char('_'));
}

QString folhaVales(const QList<QMap<int, QString>> &paginas)
{
    return kx::print::foldAccents(pagina::texto(paginas, 88));
}

} // namespace

TEST(VoucherSheet, WholeMonthlySheetOfTheEmployeesWithTheMonthsInput)
{
    ReciboVales r = vales();
    r.comLancamento = {QStringLiteral("00001"), QStringLiteral("00003"), QStringLiteral("00004")};
    const TextPrintJob job = rodaVales(r, {funcionario(QStringLiteral("00001"), QStringLiteral("ANA")),
                                            funcionario(QStringLiteral("00002"), QStringLiteral("BIA")),
                                            funcionario(QStringLiteral("00003"), QStringLiteral("CAIO COM UM NOME LONGO DEMAIS PARA A COLUNA")),
                                            // category 700 is never listed, input or not
                                            funcionario(QStringLiteral("00004"), QStringLiteral("DORA"), 700)});
    QMap<int, QString> p = cabecalhoVales(false);
    entradaVale(p, 11, QStringLiteral("ANA"));
    entradaVale(p, 13, QStringLiteral("CAIO COM UM NOME LONGO DEMAIS PARA A COLUNA"));
    rodapeVales(p, 15, 2);
    EXPECT_EQ(job.plainText(), folhaVales({p}));
    EXPECT_EQ(r.contados(), 2);

    // every salaried employee, days of three digits printed whole
    r.todos = true;
    r.dias = QStringLiteral("100");
    const TextPrintJob todos = rodaVales(r, {funcionario(QStringLiteral("00002"), QStringLiteral("BIA")),
                                              funcionario(QStringLiteral("00004"), QStringLiteral("DORA"), 701)});
    EXPECT_EQ(todos.lineText(1, 12), aColunas({{8, QStringLiteral("BIA")}, {45, QStringLiteral("||____|____|____||  100 |")}})
                                         .left(68) + QString(25, QLatin1Char('_')));
    EXPECT_EQ(todos.lineText(1, 14), vm(7) + QStringLiteral("1 Funcionarios"));
}

TEST(VoucherSheet, FoodBasketAndWeeklyEntries)
{
    ReciboVales r = vales(ReciboVales::CestaBasica);
    r.todos = true;
    const TextPrintJob job = rodaVales(r, {funcionario(QStringLiteral("00001"), QStringLiteral("ANA"))});
    QMap<int, QString> p = cabecalhoVales(true);
    p[11] = aColunas({{45, QStringLiteral("|")}});
    p[12] = aColunas({{8, QStringLiteral("ANA")}, {45, QStringLiteral("| ") + QString(22, QLatin1Char('_'))},
                      {69, QString(25, QLatin1Char('_'))}});
    rodapeVales(p, 13, 1);
    EXPECT_EQ(job.plainText(), folhaVales({p}));

    ReciboVales s = vales();
    s.semanal = true;
    s.todos = true;
    s.passagens = {QStringLiteral("x")}; // not printed weekly, so not checked
    EXPECT_FALSE(s.passagemInvalida());
    const TextPrintJob semanal = rodaVales(s, {funcionario(QStringLiteral("00001"), QStringLiteral("ANA"))});
    EXPECT_EQ(semanal.lineText(1, 8), aColunas({{45, QStringLiteral("VALOR ==QTD P/ SEMANA==")}}));
    EXPECT_EQ(semanal.lineText(1, 9), aColunas({{8, QStringLiteral("-------NOME DO FUNCIONARIO---------- ")},
                                                {45, QStringLiteral("|PASS.|| 1a| 2a| 3a| 4a| ASSINATURA")}}));
    EXPECT_EQ(semanal.lineText(1, 11), aColunas({{45, QStringLiteral("|     ||   |   |   |   |")}}));
    EXPECT_EQ(semanal.lineText(1, 12), aColunas({{8, QStringLiteral("ANA")}, {45, QStringLiteral("|_____||___|___|___|___|")},
                                                 {69, QString(25, QLatin1Char('_'))}}));
}

TEST(VoucherSheet, PagesOpenOnlyForEntriesAndTheFooterStaysWhole)
{
    auto lista = [](int n) {
        QList<Ficha> l;
        for (int i = 1; i <= n; ++i)
            l << funcionario(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("EMPREGADO %1").arg(i));
        return l;
    };
    const struct {
        const char *caso;
        int listados, naoListados;
        int paginas;
        int linhaContagem;     // of the count, on the last page
        QString ultimaNaPrimeira; // the name on line 84 of the first page
    } casos[] = {
        // 37 entries from line 11 to 84; the footer of seven lines no longer fits
        {"37 entries", 37, 0, 2, 12, QStringLiteral("EMPREGADO 37")},
        {"38 entries", 38, 0, 2, 14, QStringLiteral("EMPREGADO 37")},
        // rows not listed after a full page open no page of heading alone
        {"30 entries, then rows not listed", 30, 20, 1, 72, QString()},
        {"35 entries: the footer ends on line 87", 35, 0, 1, 82, QString()},
        {"36 entries: the footer would end on line 89", 36, 0, 2, 12, QString()},
    };
    for (const auto &c : casos) {
        ReciboVales r = vales();
        r.todos = true;
        QList<Ficha> l = lista(c.listados);
        for (int i = 0; i < c.naoListados; ++i)
            l << funcionario(QStringLiteral("9%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("SOCIO"), 701);
        const TextPrintJob job = rodaVales(r, l);
        ASSERT_EQ(job.pageCount(), c.paginas) << c.caso;
        for (int pg = 1; pg <= job.pageCount(); ++pg)
            EXPECT_TRUE(job.lineText(pg, 3).contains(QStringLiteral("CONTROLE DE ENTREGA"))) << c.caso << pg;
        EXPECT_EQ(job.lineText(c.paginas, c.linhaContagem), vm(7) + QStringLiteral("%1 Funcionarios").arg(c.listados)) << c.caso;
        if (!c.ultimaNaPrimeira.isEmpty())
            EXPECT_TRUE(job.lineText(1, 84).startsWith(vm(7) + c.ultimaNaPrimeira)) << c.caso;
        EXPECT_EQ(r.contados(), c.listados) << c.caso;
    }
    // the 38th entry heads the second page
    ReciboVales r = vales();
    r.todos = true;
    const TextPrintJob job = rodaVales(r, lista(38));
    EXPECT_TRUE(job.lineText(2, 12).startsWith(vm(7) + QStringLiteral("EMPREGADO 38")));
}

TEST(VoucherSheet, AnEmptyListGivesTheHeadingAndNoEntriesAndFaresAreCheckedFirst)
{
    ReciboVales r = vales();
    const TextPrintJob job = rodaVales(r, {});
    QMap<int, QString> p = cabecalhoVales(false);
    rodapeVales(p, 11, 0);
    EXPECT_EQ(job.plainText(), folhaVales({p}));

    const struct {
        QString passagem;
        bool valida;
    } passagens[] = {{QStringLiteral("1,x"), false}, {QString(), false}, {QStringLiteral(" 12,50"), true},
                     {QStringLiteral("1.234,50"), true}, {QStringLiteral("abc"), false}};
    for (const auto &p : passagens) {
        ReciboVales v = vales();
        v.passagens[1] = p.passagem;
        const std::optional<QString> erro = v.passagemInvalida();
        EXPECT_EQ(!erro, p.valida) << p.passagem.toStdString();
        if (erro)
            EXPECT_EQ(*erro, QStringLiteral("'%1' não é um valor numérico válido.").arg(p.passagem.trimmed()));
    }
}
