#include "common/NumberFormat.h"
#include "tests/support/TestPaths.h"
#include "fiscal/FU_INVENTARIO.h"
#include "fiscal/InventarioRegras.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"
#include "tests/fiscal/fiscal_fixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace kx::fiscal;
using kx::ui::Button;

namespace {

QByteArray leGolden(const char *nome)
{
    QFile f((kx::test::fixturesDir() + QStringLiteral("/fiscal/")) + QLatin1String(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Inventario : public FiscalTest
{
protected:
    void produto(const QString &cod, const QString &descricao, const QString &un = QStringLiteral("UN"),
                 const QString &clFisc = {})
    {
        exec(QStringLiteral("insert into F_PRODUTO (COD_PRODUTO, COD_EMP, DESCRICAO, UNIDADE, CL_FISC) "
                            "values (:p0, :p1, :p2, :p3, :p4)"),
             {cod, Company, descricao, un, clFisc});
    }
    // A document of the side given with one product line.
    void item(bool entrada, const QDate &data, const QString &cod, double qtd, double valor, int empresa = Company)
    {
        const int id = documento(entrada, data, QString::number(++m_nota), qtd * valor, empresa);
        exec(QStringLiteral("insert into %1 (ID, %2, COD_EMP, COD_PRODUTO, QTD, VALOR) "
                            "values (gen_id(%3, 1), :p0, :p1, :p2, :p3, :p4)")
                 .arg(entrada ? QStringLiteral("F_ENTRADA_PRODUTOS") : QStringLiteral("F_SAIDA_PRODUTOS"),
                      entrada ? QStringLiteral("ID_ENTRADA") : QStringLiteral("ID_SAIDA"),
                      entrada ? QStringLiteral("GEN_F_ENTRADA_PRODUTOS") : QStringLiteral("GEN_F_SAIDA_PRODUTOS")),
             {id, empresa, cod, qtd, valor});
    }
    void linha(int ano, const QString &cod, const QVariant &ant, const QVariant &ent, const QVariant &sai,
               const QVariant &atu, const QVariant &valor, const QVariant &posse = QVariant())
    {
        exec(QStringLiteral("insert into F_INVENTARIO (COD_EMP, ANO, COD_PROD, QTD_ANT, QTD_ENT, QTD_SAI, QTD_ATU, "
                            "VALOR, COD_POSSE) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8)"),
             {Company, ano, cod, ant, ent, sai, atu, valor, posse});
    }
    // ANT/ENT/SAI/ATU/VALOR of a row, empty columns as "-".
    QString row(int ano, const QString &cod)
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select QTD_ANT, QTD_ENT, QTD_SAI, QTD_ATU, VALOR from F_INVENTARIO "
                                "where COD_EMP = :e and ANO = :a and COD_PROD = :c"));
        q.setParams({{"e", Company}, {"a", ano}, {"c", cod}});
        q.open();
        if (q.eof())
            return QStringLiteral("none");
        QStringList r;
        for (int i = 0; i < 5; ++i)
            r << (q.value(i).isNull() ? QStringLiteral("-") : QString::number(q.value(i).toDouble()));
        return r.join(u'/');
    }
    int linhasDoAno(int ano)
    {
        return scalar(QStringLiteral("select count(*) from F_INVENTARIO where COD_EMP = :p0 and ANO = :p1"),
                      {Company, ano})
            .toInt();
    }
    ParametrosLivroInventario parametros() const
    {
        ParametrosLivroInventario p;
        p.razaoSocial = QStringLiteral("COMÉRCIO DE GRÃOS BOA SAFRA LTDA");
        p.inscricaoEstadual = QStringLiteral("110.042.490.114");
        p.cpfCnpj = QStringLiteral("12.345.678/0001-95");
        p.ano = 2024;
        return p;
    }
    static QList<ItemInventario> itens(int n)
    {
        QList<ItemInventario> r;
        for (int i = 1; i <= n; ++i) {
            ItemInventario it;
            it.codProd = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
            it.descricao = QStringLiteral("PRODUTO %1").arg(i);
            it.unidade = QStringLiteral("UN");
            it.qtdAtu = i;
            it.valor = 1.5;
            r << it;
        }
        return r;
    }
    int m_nota = 0;
};

// A product in three documents of the year and no row gets one row with
// their sum and the greatest unit value; a row held as "I" takes the year's
// entries again on every run; any other row keeps its entries; documents of
// another year or company do not count; a code the register lacks is
// reported and still gets its row.
TEST_F(Inventario, ExtracaoDeEntradasSomaEIdempotente)
{
    produto("P1", "ARROZ");
    produto("P2", "FEIJÃO");
    produto("P3", "MILHO");
    item(true, QDate(2024, 1, 10), "P1", 2, 10);
    item(true, QDate(2024, 6, 1), "P1", 3, 12);
    item(true, QDate(2024, 12, 31), "P1", 5, 11);
    item(true, QDate(2023, 12, 31), "P1", 100, 50);
    item(true, QDate(2024, 5, 5), "P1", 100, 50, Company + 1);
    item(true, QDate(2024, 3, 3), "P2", 4, 8);
    item(true, QDate(2024, 3, 4), "P3", 6, 9);
    item(true, QDate(2024, 3, 5), "P9", 1, 0);
    linha(2024, "P2", 1, 99, QVariant(), QVariant(), 3, "I");
    linha(2024, "P3", QVariant(), 7, QVariant(), QVariant(), 2);

    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        QList<int> passos;
        const ResultadoExtracao r = extraiEntradas(*dm, 2024, [&passos](int feito, int) { passos << feito; });
        EXPECT_EQ(r.documentos, 6);
        EXPECT_EQ(passos.last(), 6);
        EXPECT_EQ(r.semCadastro, QStringList{"P9"});
        EXPECT_EQ(row(2024, "P1"), "-/10/-/-/12");
        EXPECT_EQ(row(2024, "P2"), "1/4/-/-/8");
        EXPECT_EQ(row(2024, "P3"), "-/7/-/-/9");
        EXPECT_EQ(row(2024, "P9"), "-/1/-/-/-");
    }
    // Committed: another desk's connection sees the rows.
    soOConfirmado();
    EXPECT_EQ(row(2024, "P1"), "-/10/-/-/12");
}

// Exits replace the row's exits and recompute its current quantity, so a
// second run changes nothing; a product with exits only starts negative.
TEST_F(Inventario, ExtracaoDeSaidasNaoDobra)
{
    produto("P1", "ARROZ");
    produto("P2", "FEIJÃO");
    item(false, QDate(2024, 2, 1), "P1", 3, 20);
    item(false, QDate(2024, 8, 1), "P1", 4, 25);
    item(false, QDate(2024, 9, 1), "P2", 2.5, 7);
    linha(2024, "P1", 10, 5, 1, 14, 18);

    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const ResultadoExtracao r = extraiSaidas(*dm, 2024);
        EXPECT_EQ(r.documentos, 3);
        EXPECT_TRUE(r.semCadastro.isEmpty());
        EXPECT_EQ(row(2024, "P1"), "10/5/7/8/25");
        EXPECT_EQ(row(2024, "P2"), "-/-/2.5/-2.5/7");
    }
}

// The entries and then the exits of a year give each product its current
// quantity.
TEST_F(Inventario, EntradasDepoisSaidasDaoOSaldo)
{
    produto("P1", "ARROZ");
    item(true, QDate(2024, 1, 2), "P1", 10, 4);
    item(false, QDate(2024, 1, 3), "P1", 3.25, 6);
    extraiEntradas(*dm, 2024);
    extraiSaidas(*dm, 2024);
    EXPECT_EQ(row(2024, "P1"), "-/10/3.25/6.75/6");
}

TEST_F(Inventario, RecuperaSaldoDoAnoAnterior)
{
    // No previous year: nothing changes.
    linha(2024, "P1", QVariant(), 5, 2, 3, 9);
    EXPECT_EQ(recuperaSaldoAnterior(*dm, 2024), 0);
    EXPECT_EQ(row(2024, "P1"), "-/5/2/3/9");

    linha(2023, "P1", 0, 0, 0, 20, 4);
    linha(2023, "P2", 0, 0, 0, -3, -1); // below zero counts as zero
    linha(2023, "P3", 0, 0, 0, 7.5, QVariant());
    QList<int> passos;
    EXPECT_EQ(recuperaSaldoAnterior(*dm, 2024, [&passos](int f, int) { passos << f; }), 3);
    EXPECT_EQ(passos, (QList<int>{1, 2, 3}));
    EXPECT_EQ(row(2024, "P1"), "20/5/2/23/4");
    EXPECT_EQ(row(2024, "P2"), "0/0/0/0/0");
    EXPECT_EQ(row(2024, "P3"), "7.5/0/0/7.5/0");
    EXPECT_EQ(linhasDoAno(2024), 3);
}

TEST_F(Inventario, AtualizaQuantidadeAtualAntesDoLivro)
{
    linha(2024, "A", 10, 5, 3, -1, 1);          // negative: replaced
    linha(2024, "B", 10, 5, 3, 4, 1);           // positive: kept
    linha(2024, "C", QVariant(), 2, QVariant(), QVariant(), 1); // empty: replaced
    linha(2024, "D", -2, 1, 5, -4, 1);          // nothing left: kept
    atualizaQuantidadeAtual(*dm, 2024);
    EXPECT_EQ(row(2024, "A"), "10/5/3/12/1");
    EXPECT_EQ(row(2024, "B"), "10/5/3/4/1");
    EXPECT_EQ(row(2024, "C"), "0/2/0/2/1");
    EXPECT_EQ(row(2024, "D"), "0/1/5/-4/1");
}

TEST_F(Inventario, ExcluiTodosOsItensDoAno)
{
    linha(2024, "A", 1, 1, 1, 1, 1);
    linha(2024, "B", 1, 1, 1, 1, 1);
    linha(2023, "A", 1, 1, 1, 1, 1);
    excluiInventarioAno(*dm, 2024);
    soOConfirmado();
    EXPECT_EQ(linhasDoAno(2024), 0);
    EXPECT_EQ(linhasDoAno(2023), 1);
}

// A saved item writes entries and exits only when above zero; the current
// quantity is previous + entry - exit.
TEST_F(Inventario, GravaItem)
{
    linha(2024, "P1", 10, 4, 1, 13, 2);
    Dataset *inv = dm->FS_Inventario;
    kx::data::reabre(inv, consultaInventario(Company, 2024));
    ASSERT_TRUE(inv->locate(QStringLiteral("COD_PROD"), QStringLiteral("P1")));
    gravaItemInventario(*dm, inv, 2024, QStringLiteral("P1"), 0, 0, 3, QStringLiteral("OBS"));
    EXPECT_EQ(row(2024, "P1"), "10/4/1/10/3");
    inv->append();
    gravaItemInventario(*dm, inv, 2024, QStringLiteral(" P2 "), 2.5, 1, 0, {});
    soOConfirmado();
    EXPECT_EQ(row(2024, "P2"), "-/2.5/1/1.5/0");
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from F_INVENTARIO where COD_PROD = 'P2'")).toInt(), User);
}

// The box's search: digits anywhere in the code, other text anywhere in the
// description, a quote taken as itself.
TEST_F(Inventario, PesquisaDeProduto)
{
    produto("0120", "PORCA");
    produto("3412", "PARAFUSO 12MM");
    produto("500", "D'AGUA MINERAL");
    produto("600", "ARRUELA");
    struct Caso
    {
        QString texto, esperado;
    } casos[] = {{"12", "0120,3412"}, {"d'ag", "500"}, {"12mm", "3412"}, {"", "0120,3412,500,600"}, {"'", "500"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        kx::data::reabre(dm->FS_Produto, consultaProdutos(Company, c.texto));
        EXPECT_EQ(coluna(dm->FS_Produto, QStringLiteral("COD_PRODUTO")).join(u','), c.esperado);
    }
}

// The year's list joins the products and keeps rows whose product is not
// registered.
TEST_F(Inventario, LeituraDoAnoComProdutos)
{
    produto("P1", "ARROZ", "KG", "1006.30");
    linha(2024, "P1", 0, 0, 0, 3, 2);
    linha(2024, "P0", 0, 0, 0, 1, 1);
    const auto lista = leInventario(dm->DB_Main, dm->Tran_Main, Company, 2024);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].codProd, "P0");
    EXPECT_TRUE(lista[0].descricao.isEmpty());
    EXPECT_EQ(lista[1].descricao, "ARROZ");
    EXPECT_EQ(lista[1].unidade, "KG");
    EXPECT_EQ(lista[1].clFisc, "1006.30");
}

// Three items (one without unit value, one with decimals) and an empty year,
// byte for byte.
TEST_F(Inventario, LivroGolden)
{
    QList<ItemInventario> tres(3);
    tres[0] = {"1006.30", "ARROZ AGULHINHA TIPO 1 PACOTE 5KG", "P001", "PCT", "", 0, 0, 0, 1234.567, 12.5};
    tres[1] = {"0713.33", "FEIJÃO CARIOCA", "P002", "KG", "SEM NOTA", 0, 0, 0, 20, 0};
    tres[2] = {"", "MILHO", "P003", "SC", "", 0, 0, 0, -5, 30};
    kx::print::TextPrintJob job;
    escreveLivroInventario(job, parametros(), tres);
    EXPECT_EQ(job.plainTextBytes(), leGolden("livro_inventario_3_itens.txt")) << job.plainText().toStdString();
    EXPECT_EQ(job.pageCount(), 1);
    // The quantity keeps its decimals.
    EXPECT_TRUE(job.lineText(1, 11).contains(QStringLiteral("1.234,567")));

    kx::print::TextPrintJob vazio;
    escreveLivroInventario(vazio, parametros(), {});
    EXPECT_EQ(vazio.plainTextBytes(), leGolden("livro_inventario_vazio.txt")) << vazio.plainText().toStdString();
}

// 75 items fill the first page; the next pages hold 73 after the carried
// line; the carried totals equal, and the total covers the whole list.
TEST_F(Inventario, LivroTransportaTotaisEntrePaginas)
{
    const auto lista = itens(160);
    kx::print::TextPrintJob job;
    escreveLivroInventario(job, parametros(), lista);
    ASSERT_EQ(job.pageCount(), 3);
    EXPECT_TRUE(job.lineText(1, 11).contains(QStringLiteral("P001")));
    EXPECT_TRUE(job.lineText(1, 85).contains(QStringLiteral("P075")));
    EXPECT_TRUE(job.lineText(1, 86).trimmed().isEmpty());
    EXPECT_TRUE(job.lineText(1, 87).trimmed().startsWith(QStringLiteral("A TRANSPORTAR")));
    EXPECT_TRUE(job.lineText(2, 11).trimmed().startsWith(QStringLiteral("DE TRANSPORTE")));
    EXPECT_TRUE(job.lineText(2, 13).contains(QStringLiteral("P076")));
    EXPECT_TRUE(job.lineText(2, 85).contains(QStringLiteral("P148")));
    EXPECT_TRUE(job.lineText(3, 13).contains(QStringLiteral("P149")));
    auto totais = [](const QString &l) { return l.mid(90).trimmed(); };
    EXPECT_EQ(totais(job.lineText(1, 87)), totais(job.lineText(2, 11)));
    EXPECT_EQ(totais(job.lineText(2, 87)), totais(job.lineText(3, 11)));
    // 1 + 2 + ... + 75 and its value at 1,50 each.
    EXPECT_EQ(totais(job.lineText(1, 87)).simplified(), QStringLiteral("2.850,000 4.275,00"));
    double qtd = 0, valor = 0;
    for (const auto &i : lista) {
        qtd += i.qtdAtu;
        valor += i.qtdAtu * i.valor;
    }
    EXPECT_EQ(totais(job.lineText(3, 26)).simplified(),
              QStringLiteral("%1 %2").arg(NumberField(qtd, 15, 11, 3).trimmed(), NumberField(valor, 12, 14, 2).trimmed()));
    EXPECT_TRUE(job.lineText(3, 26).trimmed().startsWith(QStringLiteral("TOTAL")));
    EXPECT_TRUE(job.lineText(3, 24).contains(QStringLiteral("P160")));
}

// A last item on the page's last line still gets its total below it.
TEST_F(Inventario, LivroTotalDepoisDoUltimoItemDaPagina)
{
    kx::print::TextPrintJob job;
    escreveLivroInventario(job, parametros(), itens(75));
    ASSERT_EQ(job.pageCount(), 1);
    EXPECT_TRUE(job.lineText(1, 87).trimmed().startsWith(QStringLiteral("TOTAL")));
}

// Two copies from page 5 are numbered 5, 6 twice; the digital book's PDF
// carries no page number.
TEST_F(Inventario, LivroViasENumeracao)
{
    ParametrosLivroInventario p = parametros();
    p.primeiraPagina = 5;
    p.vias = 2;
    kx::print::TextPrintJob job;
    escreveLivroInventario(job, p, itens(80));
    ASSERT_EQ(job.pageCount(), 4);
    QStringList paginas;
    for (int i = 1; i <= 4; ++i)
        paginas << job.lineText(i, 3).right(4);
    EXPECT_EQ(paginas, (QStringList{"0005", "0006", "0005", "0006"}));

    p.semNumeroPagina = true;
    p.vias = 1;
    kx::print::TextPrintJob pdf;
    escreveLivroInventario(pdf, p, itens(3));
    EXPECT_FALSE(pdf.lineText(1, 3).contains(QStringLiteral("Pagina")));
    EXPECT_TRUE(pdf.lineText(1, 3).contains(QStringLiteral("LIVRO DE REGISTRO DE INVENTARIO")));
}

// The form through the keyboard: leaving the year opens it; an item is
// searched by part of its description (a quote taken as itself), typed and
// saved with Enter in the observation; a product the year already has is
// told and its row edited instead of a second one.
// Deleting the marked rows is all or nothing: while another desk holds the
// last of them the deletion is refused with the database's message, and this
// desk's next commit takes none of the rows deleted before.
TEST_F(Inventario, ExclusaoDosMarcadosRecusadaNaoDeixaMeiaExclusao)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    soOConfirmado();
    for (const char *cod : {"P1", "P2", "P3"})
        linha(2024, QString::fromLatin1(cod), 1, 0, 0, 1, 1);
    dialogos.mostra<TFF_Inventario>(
        0,
        [&](TFF_Inventario *f) {
            f->edtAno->setFocus();
            f->edtAno->setText(QStringLiteral("2024"));
            QTest::keyClick(f->edtAno, Qt::Key_Tab);
            ASSERT_EQ(dm->FS_Inventario->recordCount(), 3);
            auto outra = otherDesk();
            Query q(outra->database.get(), outra->transaction.get());
            q.setSql(QStringLiteral("update F_INVENTARIO set QTD_ATU = 2 where COD_PROD = 'P3'"));
            q.exec();
            f->DBGrid1->markAll();
            QTest::mouseClick(f->btnExcluirMarcados, Qt::LeftButton);
            dm->Tran_Main->commitRetaining();
            EXPECT_EQ(dm->FS_Inventario->recordCount(), 3);
        },
        {Button::Ok});
    ASSERT_FALSE(dialogos.shown().isEmpty());
    EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Error);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from F_INVENTARIO where COD_EMP = 7 and ANO = 2024")).toInt(), 3);
}

// The steps that rework the year's rows are all or nothing: when another
// desk holds a row the step needs, it is refused and this desk's next commit
// takes none of the rows it changed before.
TEST_F(Inventario, PassoRecusadoNaoDeixaOAnoPelaMetade)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    soOConfirmado();
    produto("P1", "FARINHA");
    produto("P2", "FERMENTO");
    linha(2023, "P1", 0, 7, 0, 7, 1);
    linha(2023, "P2", 0, 8, 0, 8, 1);
    linha(2024, "P1", 0, 5, 0, -1, 1, "I");
    linha(2024, "P3", 1, 1, 0, QVariant(), 1);
    item(true, QDate(2024, 5, 2), "P1", 3, 2);
    item(true, QDate(2024, 5, 3), "P2", 4, 2);
    const QString outroP2 = QStringLiteral("insert into F_INVENTARIO (COD_EMP, ANO, COD_PROD) values (7, 2024, 'P2')");
    const struct
    {
        const char *caso;
        QString prende;
        std::function<void()> passo;
    } casos[] = {
        {"entradas", outroP2, [&] { extraiEntradas(*dm, 2024, {}); }},
        {"saldo anterior", outroP2, [&] { recuperaSaldoAnterior(*dm, 2024, {}); }},
        {"quantidade atual", QStringLiteral("update F_INVENTARIO set OBS = 'OUTRA' where ANO = 2024 and COD_PROD = 'P3'"),
         [&] { atualizaQuantidadeAtual(*dm, 2024); }},
    };
    for (const auto &c : casos) {
        auto outra = otherDesk();
        Query q(outra->database.get(), outra->transaction.get());
        q.setSql(c.prende);
        q.exec();
        EXPECT_THROW(c.passo(), DbError) << c.caso;
        dm->Tran_Main->commitRetaining();
        outra->letGo();
        EXPECT_EQ(row(2024, "P1"), "0/5/0/-1/1") << c.caso;
        EXPECT_EQ(linhasDoAno(2024), 2) << c.caso;
    }
}

TEST_F(Inventario, FormularioIncluiItensPeloTeclado)
{
    produto("500", "D'AGUA MINERAL", "GF");
    produto("600", "ARRUELA");
    linha(2024, "600", 2, 0, 0, 2, 1);
    QString rotulo;
    dialogos.mostra<TFF_Inventario>(
        0,
        [&](TFF_Inventario *f) {
            EXPECT_FALSE(f->btnEntradas->isEnabled());
            f->edtAno->setFocus();
            f->edtAno->setText(QStringLiteral("2024"));
            QTest::keyClick(f->edtAno, Qt::Key_Tab);
            EXPECT_TRUE(f->btnEntradas->isEnabled());
            EXPECT_EQ(dm->FS_Inventario->recordCount(), 1);

            auto item = [&](const char *produto, const char *ent, const char *sai, const char *valor,
                            const char *obs) {
                QTest::mouseClick(f->btnIncluir, Qt::LeftButton);
                EXPECT_FALSE(f->btnIncluir->isEnabled());
                f->edtProduto->setFocus();
                QTest::keyClicks(f->edtProduto, QString::fromUtf8(produto));
                QTest::keyClick(f->edtProduto, Qt::Key_Return);
                rotulo = f->lblProduto->text();
                for (auto [edit, texto] : {std::pair{f->edtQtdEnt, ent}, std::pair{f->edtQtdSai, sai},
                                           std::pair{f->edtValor, valor}}) {
                    edit->setFocus();
                    edit->selectAll();
                    QTest::keyClicks(edit, QString::fromLatin1(texto));
                }
                f->edtObs->setFocus();
                QTest::keyClicks(f->edtObs, QString::fromLatin1(obs));
                QTest::keyClick(f->edtObs, Qt::Key_Return);
                EXPECT_TRUE(f->btnIncluir->isEnabled());
                EXPECT_FALSE(f->edtProduto->isEnabled());
            };
            item("d'ag", "10,5", "2", "3,25", "CONTADO");
            EXPECT_EQ(rotulo, QStringLiteral("500 / D'AGUA MINERAL"));
            item("600", "3", "0", "1", "");
            EXPECT_EQ(dm->FS_Inventario->recordCount(), 2);
        },
        {Button::Ok});
    EXPECT_EQ(dialogos.shown().last().text, MsgProdutoNoPeriodo);
    soOConfirmado();
    EXPECT_EQ(row(2024, "500"), "-/10.5/2/8.5/3.25");
    EXPECT_EQ(row(2024, "600"), "2/3/0/5/1");
    EXPECT_EQ(linhasDoAno(2024), 2);
}

} // namespace
