#include "payroll/PayrollSheetA4.h"
#include "payroll/SalaryCreditFile.h"
#include "platform/report/ReportDocument.h"
#include "tests/payroll/payroll_sheet_fixture.h"

#include <QTemporaryDir>

using kx::payroll::recibo::ItemFolha;
using kx::payroll::recibo::LinhaResultado;

namespace {

ItemFolha itemA4(const char *cod, const char *rd, const char *gprov, bool inss = true, bool fgts = true,
                 bool informativo = false)
{
    ItemFolha i;
    i.codch = QLatin1String(cod);
    i.descricao = QStringLiteral("ITEM ") + i.codch;
    i.rd = QLatin1String(rd);
    i.gprov = QLatin1String(gprov);
    i.inss = inss;
    i.ir = inss;
    i.fgts = fgts;
    i.informativo = informativo;
    return i;
}

PessoaFolha pessoaA4(const QString &mat, const QString &cat, const QList<LinhaResultado> &linhas)
{
    PessoaFolha p;
    p.mat = mat;
    p.empregado = QStringLiteral("PESSOA ") + mat;
    p.cat = cat;
    p.linhas = linhas;
    return p;
}

LinhaResultado linhaA4(const QString &mat, const char *cod, double valor, const QString &tomador,
                       const char *tipo = "M")
{
    LinhaResultado l;
    l.mat = mat;
    l.codch = QLatin1String(cod);
    l.valor = valor;
    l.codTomador = tomador;
    l.tipo = QLatin1String(tipo);
    return l;
}

DadosFolhaA4 dadosA4()
{
    DadosFolhaA4 d;
    for (const ItemFolha &i : {itemA4("001", "R", "SM"), itemA4("002", "R", "HE"), itemA4("040", "D", "FA"),
                               itemA4("501", "D", "IN", false, false), itemA4("900", "R", "OR", false, false, true)})
        d.mes.itens.insere(i);
    d.mes.aliquotaFgts = 8;
    d.resumo.empresa.codTrib = QStringLiteral("P");
    d.resumo.tabelas.fpas = kx::payroll::folha::TabelasFechamento::Fpas{20, 20};
    d.resumo.tabelas.alFgts = 8;
    d.resumo.tabelas.aliquotasFgts = true;
    return d;
}

OpcoesFolhaA4 opcoesA4(bool separa = false)
{
    OpcoesFolhaA4 o;
    o.cp = QStringLiteral("03/2024");
    o.separaCategoria = separa;
    return o;
}

qint64 centavosA4(double v)
{
    return qRound64(v * 100);
}

} // namespace

TEST(PayrollSheetA4, SectionsByTakerAndCategory)
{
    const QList<PessoaFolha> pessoas = {
        pessoaA4("1", "101", {linhaA4("1", "001", 1000, "T1"), linhaA4("1", "002", 50, "T2")}),
        pessoaA4("2", "701", {linhaA4("2", "001", 3000, "T1")}),
        pessoaA4("3", "101", {linhaA4("3", "001", 700, QString())}),
    };
    // A taker with employees of "101" and "701" gives two sections when separated.
    const QList<SecaoFolhaA4> separadas = secoesFolhaA4(pessoas, true);
    QStringList chaves;
    for (const SecaoFolhaA4 &s : separadas)
        chaves << s.tomador + QLatin1Char('/') + s.cat + QLatin1Char(':') + QString::number(s.pessoas.size());
    EXPECT_EQ(chaves, QStringList({"/101:1", "T1/101:1", "T1/701:1", "T2/101:1"}));
    // The section without taker takes the lines of no taker alone.
    EXPECT_EQ(separadas.at(0).pessoas.at(0).mat, QStringLiteral("3"));
    EXPECT_EQ(separadas.at(0).pessoas.at(0).linhas.size(), 1);
    const QList<SecaoFolhaA4> juntas = secoesFolhaA4(pessoas, false);
    ASSERT_EQ(juntas.size(), 3);
    EXPECT_EQ(juntas.at(0).tomador, QString());
    EXPECT_EQ(juntas.at(0).pessoas.size(), 1);
    EXPECT_EQ(juntas.at(1).tomador, QStringLiteral("T1"));
    EXPECT_EQ(juntas.at(1).pessoas.size(), 2);
}

// Sections of distinct takers split the sheet: their item totals, earnings
// and deductions add up to the whole to the cent, and each section's totals
// to its persons' nets.
TEST(PayrollSheetA4, SectionTotalsAddUpToTheSheet)
{
    QRandomGenerator rnd(87);
    const char *codigos[] = {"001", "002", "040", "501", "900", "777"};
    const QStringList cats = {"101", "103", "701", "722"};
    for (int rodada = 0; rodada < 40; ++rodada) {
        QList<PessoaFolha> pessoas;
        QHash<QString, qint64> todas;
        for (int p = 0; p < 1 + int(rnd.bounded(12)); ++p) {
            const QString mat = QString::number(p + 1).rightJustified(5, QLatin1Char('0'));
            QList<LinhaResultado> linhas;
            for (int l = 0; l < 1 + int(rnd.bounded(8)); ++l) {
                const char *cod = codigos[rnd.bounded(6)];
                const double valor = double(rnd.bounded(1, 500000)) / 100;
                linhas << linhaA4(mat, cod, valor, QStringLiteral("T%1").arg(rnd.bounded(1, 4)));
                todas[QLatin1String(cod)] += centavosA4(valor);
            }
            pessoas << pessoaA4(mat, cats.at(int(rnd.bounded(4))), linhas);
        }
        const DadosFolhaA4 dados = dadosA4();
        qint64 liquidoPessoas = 0;
        for (const PessoaFolha &p : pessoas)
            liquidoPessoas += centavosA4(figurasPessoaA4(p, dados.mes).liquido());
        for (bool separa : {false, true}) {
            QList<SecaoFolhaA4> secoes = secoesFolhaA4(pessoas, separa);
            QStringList ausentes;
            calculaSecoesA4(secoes, dados, opcoesA4(separa), &ausentes);
            QHash<QString, qint64> soma;
            qint64 liquidoSecoes = 0;
            for (const SecaoFolhaA4 &s : secoes) {
                qint64 liquidoBlocos = 0;
                for (const FigurasPessoaA4 &f : s.figuras)
                    liquidoBlocos += centavosA4(f.liquido());
                EXPECT_EQ(centavosA4(s.liquido()), liquidoBlocos);
                for (const LinhaResumoA4 &r : s.resumo)
                    soma[r.codch] += centavosA4(r.total);
                liquidoSecoes += centavosA4(s.liquido());
            }
            EXPECT_EQ(soma, todas) << rodada;
            EXPECT_EQ(liquidoSecoes, liquidoPessoas) << rodada;
            if (todas.contains(QStringLiteral("777")))
                EXPECT_EQ(ausentes, QStringList{QStringLiteral("777")});
        }
    }
}

// The invoices' withheld INSS of the section's own taker, every taker's with
// "Geral Todos Tomadores", none without a taker; the restitution as the text
// summary gives it.
TEST(PayrollSheetA4, WithheldInssPerSection)
{
    // INSS 400 withheld of the insured, 20 % of 1.000,00 for the company and
    // 20 % for the other entities: INSS to pay 600,00, other entities 200,00.
    const auto pessoas = [](const QString &tomador) {
        return QList<PessoaFolha>{pessoaA4("1", "101", {linhaA4("1", "001", 1000, tomador),
                                                         linhaA4("1", "501", 400, tomador)})};
    };
    struct Caso
    {
        QString tomador;
        int tomadores;
        double retido, diferenca, gps, restituicao;
    } casos[] = {
        {"T1", TodosTomadores, 100, 500, 700, 0},
        {"T2", TodosTomadores, 1000, -400, 200, 400},
        {"T1", GeralTodosTomadores, 1100, -500, 200, 500},
        {"", GeralTodosTomadores, 0, 600, 800, 0},
    };
    for (const Caso &c : casos) {
        DadosFolhaA4 dados = dadosA4();
        dados.resumo.notas = {{QStringLiteral("T1"), 100}, {QStringLiteral("T2"), 1000}};
        QList<SecaoFolhaA4> secoes = secoesFolhaA4(pessoas(c.tomador), false);
        OpcoesFolhaA4 o = opcoesA4();
        o.tomadores = c.tomadores;
        calculaSecoesA4(secoes, dados, o);
        ASSERT_EQ(secoes.size(), 1);
        const FigurasFechamento &f = secoes.at(0).fechamento;
        EXPECT_DOUBLE_EQ(f.inssPagar, 600) << c.tomador.toStdString();
        EXPECT_DOUBLE_EQ(f.outrasEntidades, 200);
        EXPECT_DOUBLE_EQ(f.retidoNf, c.retido) << c.tomador.toStdString();
        if (c.retido > 0)
            EXPECT_DOUBLE_EQ(f.inssMenosRetido, c.diferenca);
        EXPECT_DOUBLE_EQ(f.totalGps, c.gps) << c.tomador.toStdString();
        EXPECT_DOUBLE_EQ(f.restituicao, c.restituicao);
    }
}

TEST(PayrollSheetA4, ServiceTakerText)
{
    struct Caso
    {
        const char *registro, *empresa, *esperado;
    } casos[] = {
        {"22.333.444/0001-55", "11.222.333/0001-81", "Tomador: (12) OBRA          CNPJ: 22.333.444/0001-55"},
        {"22.333.444/0001-55", "111.222.333-44", "Tomador: (12) OBRA          CAEPF: 22.333.444/0001-55"},
        {"123.456.789-09", "11.222.333/0001-81", "Tomador: (12) OBRA          CPF: 123.456.789-09"},
        {"12.345.67890/12", "11.222.333/0001-81", "Tomador: (12) OBRA          CNO: 12.345.67890/12"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(textoTomadorA4({QStringLiteral("12 "), QStringLiteral("OBRA "), QLatin1String(c.registro), 1},
                                 QLatin1String(c.empresa)),
                  QLatin1String(c.esperado));
}

// --- on the database ----------------------------------------------------------------

class PayrollSheetA4Test : public PayrollSheetDbTest
{
protected:
    FolhaA4 folha(const OpcoesFolhaA4 &o)
    {
        return FolhaA4::carrega(dm->DB_Main, dm->Tran_Main, Company, *dm->OS_Empresas, o);
    }

    static QStringList tipos(const FolhaA4 &f)
    {
        QStringList t;
        for (const SecaoFolhaA4 &s : f.secoes)
            for (const PessoaFolha &p : s.pessoas)
                for (const LinhaResultado &l : p.linhas)
                    if (!t.contains(l.tipo.trimmed()))
                        t << l.tipo.trimmed();
        std::sort(t.begin(), t.end());
        return t;
    }
};

TEST_F(PayrollSheetA4Test, SectionFiguresMatchTheTextSummary)
{
    fixture();
    exec(QStringLiteral("update O_IM set ADFGTS = 0 where ANO = 2024 and MES = 3"));
    exec(QStringLiteral("insert into T_FPAS (COD_FPAS, PERC_EMP, PERC_TERC) values ('515', 20, 5.8)"));
    exec(QStringLiteral("update O_EMPRESA set FPAS = '515', COD_TRIB = 'P' where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->close();
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    const FolhaA4 f = folha(opcoesA4());
    ASSERT_EQ(f.secoes.size(), 2);
    const MesResumo &mes = f.dados.resumo;
    for (const SecaoFolhaA4 &s : f.secoes) {
        // The text summary's class with its own options over the same lines:
        // every value here is above zero, every category a number.
        FechamentoFolha texto(mes.empresa, mes.tabelas, QStringLiteral("03/2024"), 1,
                              OpcoesFechamento::folhaTexto(false));
        for (const PessoaFolha &p : s.pessoas)
            for (const LinhaResultado &l : p.linhas)
                if (const ItemFolha *i = f.dados.mes.itens.busca(l.codch))
                    texto.soma(l, *i, {p.mat, p.cat, p.demissao, p.causa, p.agno, p.valet});
        const FigurasFechamento t = texto.fecha(mes.notas, s.tomador, {s.tomador});
        EXPECT_GT(s.fechamento.empresa, 0);
        EXPECT_DOUBLE_EQ(s.fechamento.fgtsRecolher, t.fgtsRecolher) << s.tomador.toStdString();
        EXPECT_DOUBLE_EQ(s.fechamento.inssPagar, t.inssPagar) << s.tomador.toStdString();
        EXPECT_DOUBLE_EQ(s.fechamento.totalGps, t.totalGps) << s.tomador.toStdString();
    }
    // The person of an unset ATIVO is on the sheet.
    bool fabio = false;
    for (const PessoaFolha &p : f.secoes.at(0).pessoas)
        fabio = fabio || p.mat == QLatin1String("00006");
    EXPECT_TRUE(fabio);
}

TEST_F(PayrollSheetA4Test, ApprenticesShowTheirOwnFgts)
{
    exec(QStringLiteral("insert into O_IM (ANO, MES, ALFGTS) values (2024, 3, 8)"));
    pessoa("00010", "APRENDIZ UM", 103, QDate(2023, 1, 2));
    pessoa("00011", "APRENDIZ DOIS", 103, QDate(2023, 1, 2));
    pessoa("00012", "EMPREGADO", 101, QDate(2023, 1, 2));
    linha("00010", "001", 1000, "T1");
    linha("00011", "001", 1500, "T1");
    linha("00012", "001", 1000, "T1");
    const FolhaA4 f = folha(opcoesA4());
    ASSERT_EQ(f.secoes.size(), 1);
    const SecaoFolhaA4 &s = f.secoes.at(0);
    ASSERT_EQ(s.figuras.size(), 3);
    // By name: "APRENDIZ DOIS" first.
    EXPECT_DOUBLE_EQ(s.figuras.at(0).baseFgts, 1500);
    EXPECT_DOUBLE_EQ(s.figuras.at(0).deposito, 30);
    EXPECT_DOUBLE_EQ(s.figuras.at(1).baseFgts, 1000);
    EXPECT_DOUBLE_EQ(s.figuras.at(1).deposito, 20);
    EXPECT_DOUBLE_EQ(s.figuras.at(2).deposito, 80);
    EXPECT_DOUBLE_EQ(s.fechamento.baseFgtsAprendiz, 2500);
    EXPECT_DOUBLE_EQ(s.fechamento.fgtsRecolher, 80 + 50);
}

TEST_F(PayrollSheetA4Test, KindsOfLines)
{
    pessoa("00001", "ANA", 101, QDate(2020, 1, 2));
    const QDate nov(2024, 11, 30);
    for (const char *t : {"M", "P", "S", "T", "D", "A", "R", "F", "1"})
        linha("00001", "001", 100, "T1", QLatin1String(t), {}, nov);
    struct Caso
    {
        int tipo;
        bool decimo;
        QStringList esperado;
    } casos[] = {
        {TodosAcima, false, {"F", "M", "P", "R", "S", "T"}},
        {TodosAcima, true, {"D", "F", "M", "P", "R", "S", "T"}},
        {Mensal, false, {"M", "P", "S", "T"}},
        {DecimoTerceiro, false, {"D"}},
    };
    for (const Caso &c : casos) {
        OpcoesFolhaA4 o = opcoesA4();
        o.cp = QStringLiteral("11/2024");
        o.tipo = c.tipo;
        o.decimoNoTodos = c.decimo;
        EXPECT_EQ(tipos(folha(o)), c.esperado) << c.tipo;
    }
}

// Two sections of the fixture's takers, page by page: title with its own
// taker, the list, the blocks, the summary page and the closing band.
TEST_F(PayrollSheetA4Test, GoldenTwoSections)
{
    fixture();
    exec(QStringLiteral("update P_FOLHA set PIS_BANCO = '341', PIS_AGENCIA = '0123', KORDEX = '45678-9' "
                         "where COD_EMP = :p0 and MAT = '00001'"),
         {Company});
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, COD_TOMADOR) "
                        "values (990, :p0, '00001', '999', 12.5, :p1, 'M', 'T1')"),
         {Company, QDate(2024, 3, 31)});
    OpcoesFolhaA4 o = opcoesA4();
    o.assinatura = true;
    const FolhaA4 f = folha(o);
    ASSERT_EQ(f.secoes.size(), 2);
    EXPECT_EQ(f.itensAusentes, QStringList{QStringLiteral("999")});
    kx::report::ReportDocument doc;
    desenhaFolhaA4(doc, f, o);
    const QString dump = doc.dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("Tomador: (T1) OBRA CENTRO          CNPJ: 22.333.444/0001-55")));
    EXPECT_TRUE(dump.contains(QStringLiteral("Tomador: (T2) OBRA NORTE          CNO: 12.345.67890/12")));
    EXPECT_TRUE(dump.contains(QStringLiteral("VALE ALIMENTAÇÃO (Informativo)")));
    EXPECT_TRUE(dump.contains(QStringLiteral("Assinatura do Funcionário")));
    EXPECT_TRUE(dump.contains(QStringLiteral("Conta Bancária: 341-0123/45678-9")));
    EXPECT_FALSE(dump.contains(QStringLiteral("Vorlament")));
    // Each section's summary starts a page of its own with its own taker.
    int resumos = 0;
    for (int p = 1; p <= doc.pageCount(); ++p) {
        const QStringList textos = doc.pageTexts(p);
        if (!textos.contains(QStringLiteral("RESUMO DA FOLHA DE PAGAMENTO")))
            continue;
        ++resumos;
        EXPECT_EQ(textos.indexOf(QStringLiteral("RESUMO DA FOLHA DE PAGAMENTO")), 0);
        EXPECT_TRUE(textos.contains(resumos == 1 ? f.secoes.at(0).textoTomador : f.secoes.at(1).textoTomador));
        EXPECT_TRUE(textos.contains(QStringLiteral("Total da GPS: ")));
    }
    EXPECT_EQ(resumos, 2);
    goldenTexto(dump, QStringLiteral("a4_folha_duas_secoes.dump"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("folha.pdf"));
    doc.savePdf(pdf, QStringLiteral("Folha de Pagamento"));
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.readAll().startsWith("%PDF"));
}

// A long section lets the report break pages; a block that opens a page
// carries the month and page line.
TEST_F(PayrollSheetA4Test, BlockOpeningAPageShowsThePageLine)
{
    exec(QStringLiteral("insert into O_IM (ANO, MES, ALFGTS) values (2024, 3, 8)"));
    for (int i = 1; i <= 12; ++i) {
        const QString mat = QString::number(i).rightJustified(5, QLatin1Char('0'));
        pessoa(mat, QStringLiteral("PESSOA %1").arg(i, 2, 10, QLatin1Char('0')), 101, QDate(2020, 1, 2));
        for (int l = 0; l < 4; ++l)
            linha(mat, "001", 100 + l, "T1");
    }
    const FolhaA4 f = folha(opcoesA4());
    kx::report::ReportDocument doc;
    desenhaFolhaA4(doc, f, opcoesA4());
    ASSERT_GE(doc.pageCount(), 3);
    const QString linhaPagina = QStringLiteral("Mês: 03/2024       Página: 2");
    EXPECT_TRUE(doc.pageTexts(2).contains(linhaPagina));
    EXPECT_FALSE(doc.pageTexts(1).join(QLatin1Char('|')).contains(QStringLiteral("Mês: 03/2024       Página:")));
    // Every block prints whole figures: the section's net is the blocks' sum.
    double soma = 0;
    for (const FigurasPessoaA4 &p : f.secoes.at(0).figuras)
        soma += p.liquido();
    EXPECT_EQ(centavosA4(soma), centavosA4(f.secoes.at(0).liquido()));
}

// --- the form ---------------------------------------------------------------------

#include "payroll/PQ_FP2.h"

using kx::payroll::TPR_FP2;

class PayrollSheetA4FormTest : public PayrollSheetFormTest
{
};

TEST_F(PayrollSheetA4FormTest, GenerateSectionsByCategoryAndNameMissingItems)
{
    fixture();
    exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, COD_TOMADOR) "
                        "values (990, :p0, '00004', '999', 12.5, :p1, 'P', 'T2')"),
         {Company, QDate(2024, 3, 31)});
    for (bool separa : {false, true}) {
        int resumos = 0;
        bool assinatura = false;
        dialogs.mostra<TPR_FP2>(
            0,
            [&](TPR_FP2 *f) {
                EXPECT_EQ(f->RadioGroup1->itemIndex(), TodosAcima);
                EXPECT_EQ(f->RadioGroup3->itemIndex(), TodosTomadores);
                EXPECT_FALSE(f->CheckBox2->isChecked());
                ASSERT_TRUE(f->periodo.has_value());
                EXPECT_EQ(f->periodo->cp, QStringLiteral("03/2024"));
                f->cbSeparaCAT->setChecked(separa);
                QTest::mouseClick(f->cbAssinatura, Qt::LeftButton, {}, QPoint(5, 5));
                QTest::mouseClick(f->btnGerar, Qt::LeftButton);
                const kx::report::ReportDocument &d = f->documento();
                for (int p = 1; p <= d.pageCount(); ++p)
                    resumos += d.pageTexts(p).count(QStringLiteral("RESUMO DA FOLHA DE PAGAMENTO"));
                assinatura = d.dump().contains(QStringLiteral("Assinatura do Funcionário"));
            },
            [](kx::ui::ScriptedDialogService &s) { s.preview(false).answer(Button::Ok); });
        // T2 has an apprentice ("103") and a partner ("722"): one more section apart.
        EXPECT_EQ(resumos, separa ? 3 : 2);
        EXPECT_TRUE(assinatura);
    }
}

TEST_F(PayrollSheetA4FormTest, NothingToPrintSaysSo)
{
    dialogs.mostra<TPR_FP2>(
        0, [](TPR_FP2 *f) { QTest::mouseClick(f->btnGerar, Qt::LeftButton); },
        [](kx::ui::ScriptedDialogService &s) { s.answer(Button::Ok); });
}

// A month without FGTS rates still closes, at 0 for the sheet and 8 % for the
// deposits, and the closing band says so; the IRRF paid in the month and the
// payroll PIS are its notes.
TEST_F(PayrollSheetA4Test, ClosingNotesAndAMonthWithoutRates)
{
    insertItem("560", "IRRF", "IRRF", "D", "IR");
    exec(QStringLiteral("insert into T_CRDARF (COD_DARF, DESCRICAO, AL_SER) values ('8301', 'PIS FOLHA', 1)"));
    exec(QStringLiteral("update O_EMPRESA set RESUMO = 'Y' where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->close();
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    pessoa("00001", "ANA", 101, QDate(2020, 1, 2));
    linha("00001", "001", 2000, "T1");
    linha("00001", "560", 33.45, "T1");
    exec(QStringLiteral("update P_PROVENTOS set GPSP = DATAP where COD_EMP = :p0"), {Company});
    const FolhaA4 f = folha(opcoesA4());
    ASSERT_EQ(f.secoes.size(), 1);
    const SecaoFolhaA4 &s = f.secoes.at(0);
    EXPECT_DOUBLE_EQ(s.figuras.at(0).deposito, 160);
    EXPECT_DOUBLE_EQ(s.fechamento.fgtsRecolher, 0);
    EXPECT_DOUBLE_EQ(s.fechamento.pis, 20);
    kx::report::ReportDocument doc;
    desenhaFolhaA4(doc, f, opcoesA4());
    const QString fechamento = doc.pageDump(doc.pageCount());
    for (const char *nota : {"\"Valor IR Retido para\"", "\"pagamento no mês (03/2024)\"", "\" M          33,45\"",
                             "\" TOT          33,45\"",
                             "\"PIS FOLHA - Base Cálculo: 2.000,00   Al(%): 1,00   Valor a Recolher: 20,00\"",
                             "sem alíquota ou adicional de FGTS"})
        EXPECT_TRUE(fechamento.contains(QString::fromUtf8(nota))) << nota;
}

// Two takers and employees of no taker, one of them also working for a
// taker: the text sheet, the A4 sheet and the bank file show each line once,
// in its own section, and the sections add up to the company.
TEST_F(PayrollSheetA4Test, LinesOfNoTakerHaveTheirOwnSectionInEveryOutput)
{
    fixture();
    pessoa("00007", "GILDA SEM TOMADOR", 101, QDate(2021, 4, 1));
    entrada("00007", "001", 2000);
    linha("00007", "001", 2000, {}, "M", "30D");
    linha("00007", "501", 150, {}, "M", "7,5%");
    pessoa("00008", "HUGO DIVIDIDO", 101, QDate(2021, 4, 1));
    entrada("00008", "001", 1500);
    linha("00008", "001", 1000, "T2", "M", "20D");
    linha("00008", "001", 500, {}, "M", "10D");
    exec(QStringLiteral("update P_FOLHA set KORDEX = '1234-5' where COD_EMP = :p0"), {Company});

    // The A4 sheet: a section of no taker beside the takers', each line in one.
    const OpcoesFolhaA4 o = opcoesA4();
    const FolhaA4 f = folha(o);
    QStringList tomadores;
    QHash<QString, int> linhasNasSecoes;
    for (const SecaoFolhaA4 &s : f.secoes) {
        tomadores << s.tomador;
        for (const PessoaFolha &p : s.pessoas)
            linhasNasSecoes[p.mat] += int(p.linhas.size());
    }
    EXPECT_EQ(tomadores, QStringList({QString(), QStringLiteral("T1"), QStringLiteral("T2")}));
    const QList<PessoaFolha> todas = abreFolha(dm->DB_Main, dm->Tran_Main, selecaoFolhaA4(Company, o));
    QHash<QString, int> linhasDoMes;
    for (const PessoaFolha &p : todas)
        linhasDoMes[p.mat] += int(p.linhas.size());
    EXPECT_EQ(linhasNasSecoes, linhasDoMes);
    // The GPS of the sections is the company's: one section of every line.
    QList<SecaoFolhaA4> empresa(1);
    empresa[0].pessoas = todas;
    calculaSecoesA4(empresa, f.dados, o, nullptr);
    qint64 gpsSecoes = 0;
    for (const SecaoFolhaA4 &s : f.secoes)
        gpsSecoes += centavosA4(s.fechamento.totalGps);
    EXPECT_GT(gpsSecoes, 0);
    EXPECT_EQ(gpsSecoes, centavosA4(empresa.at(0).fechamento.totalGps));

    // The text sheet by taker holds the employees of no taker once, and its
    // nets and bases are the whole sheet's.
    SelecaoFolha s = selecao();
    s.separa = false;
    OpcoesFolha of;
    of.cp = s.periodo.cp;
    const kx::print::TextPrintJob porTomador = imprime(s, of);
    s.tomadores = GeralTodosTomadores;
    const kx::print::TextPrintJob geral = imprime(s, of);
    const QString texto = QString::fromUtf8(porTomador.plainTextBytes());
    EXPECT_EQ(texto.count(QStringLiteral("Nome: GILDA SEM TOMADOR")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("Nome: HUGO DIVIDIDO")), 2);
    for (const QString &rotulo : {QStringLiteral("Liquido a Receber:"), QStringLiteral("BASE DE CALCULO INSS: ")}) {
        EXPECT_NE(somaRotulo(porTomador, rotulo, 15), 0) << rotulo.toStdString();
        EXPECT_DOUBLE_EQ(somaRotulo(porTomador, rotulo, 15), somaRotulo(geral, rotulo, 15)) << rotulo.toStdString();
    }

    // The bank file by taker credits the lines of no taker too: its total is
    // the one of the file of all takers together.
    const auto credito = [this](int modo, QStringList &registros) {
        SelecaoFolha c = selecao();
        c.tipo = Mensal;
        c.separa = false;
        c.tomadores = modo;
        DadosCredito d;
        d.formaPagamento = QStringLiteral("3");
        d.tipoRemessa = QStringLiteral("1");
        d.cp = c.periodo.cp;
        const kx::payroll::recibo::TabelaItens itens = kx::payroll::recibo::TabelaItens::carrega(dm->DB_Main, dm->Tran_Main);
        ArquivoCredito arquivo(d, itens);
        registros = geraCredito(ExecucaoPassos::doBanco(dm->DB_Main, dm->Tran_Main, c), arquivo);
        EXPECT_TRUE(arquivo.problemas().isEmpty());
        return arquivo.totalCentavos();
    };
    QStringList registrosTomadores, registrosGeral;
    const qint64 totalTomadores = credito(TodosTomadores, registrosTomadores);
    EXPECT_GT(totalTomadores, 0);
    EXPECT_EQ(totalTomadores, credito(GeralTodosTomadores, registrosGeral));
    EXPECT_EQ(registrosTomadores.join(QString()).count(QStringLiteral("GILDA SEM TOMADOR")), 1);
}
