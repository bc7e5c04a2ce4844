#include "fiscal/InventarioRegras.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/LiteralSearch.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QMap>
#include <QSet>

namespace kx::fiscal {

namespace {

// Empty, zero and negative quantities and values all count as zero.
double positivoInventario(const QVariant &v)
{
    const double d = v.isNull() ? 0.0 : v.toDouble();
    return d > 0 ? d : 0.0;
}

QVariant sePositivo(double d)
{
    return d > 0 ? QVariant(d) : QVariant();
}

QVariant empresaDe(const TDM &dm)
{
    return dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
}

QVariantMap anoEmpresa(const QVariant &codEmp, int ano)
{
    return {{QStringLiteral("emp"), codEmp}, {QStringLiteral("vanoc"), ano}};
}

struct Somado
{
    double quantidade = 0;
    double valor = 0;
};

struct Linha
{
    QVariant qtdAnt, qtdEnt, qtdSai;
    QString posse;
};

// The year's rows of the company by product code.
QMap<QString, Linha> linhasDoAno(TDM &dm, const QVariant &emp, int ano)
{
    QMap<QString, Linha> r;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT COD_PROD, QTD_ANT, QTD_ENT, QTD_SAI, COD_POSSE FROM F_Inventario\n"
                            "Where cod_emp = :emp\nAND Ano = :vanoc"));
    q.setParams(anoEmpresa(emp, ano));
    for (q.open(); !q.eof(); q.next())
        r.insert(q.asString(QStringLiteral("COD_PROD")).trimmed(),
                 {q.value(QStringLiteral("QTD_ANT")), q.value(QStringLiteral("QTD_ENT")),
                  q.value(QStringLiteral("QTD_SAI")), q.asString(QStringLiteral("COD_POSSE")).trimmed()});
    return r;
}

void insereLinha(TDM &dm, const QVariant &emp, int ano, const QString &codProd, const QVariantMap &valores)
{
    QStringList colunas{QStringLiteral("COD_EMP"), QStringLiteral("ANO"), QStringLiteral("COD_PROD"),
                        QStringLiteral("COD_USUARIO")};
    QVariantMap params{{QStringLiteral("COD_EMP"), emp},
                       {QStringLiteral("ANO"), ano},
                       {QStringLiteral("COD_PROD"), codProd},
                       {QStringLiteral("COD_USUARIO"),
                        dm.OS_Usuario->isOpen() ? dm.OS_Usuario->value(QStringLiteral("COD_USUARIO")) : QVariant()}};
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        colunas << it.key();
        params.insert(it.key(), it.value());
    }
    QStringList marcas;
    for (const QString &c : colunas)
        marcas << QLatin1Char(':') + c;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("INSERT INTO F_Inventario (%1) VALUES (%2)").arg(colunas.join(u','), marcas.join(u',')));
    q.setParams(params);
    q.exec();
}

// The year's rows change all together, then are committed: a row another
// desk holds refuses the whole step, and none of the rows changed before it
// goes out with this desk's next commit.
template <class Passo>
void emUmaVez(TDM &dm, Passo passo)
{
    kx::data::inSavepoint(dm.DB_Main, dm.Tran_Main, QStringLiteral("INVENTARIO_ANO"), passo);
    dm.Tran_Main->commitRetaining();
}

void alteraLinha(TDM &dm, const QVariant &emp, int ano, const QString &codProd, const QVariantMap &valores)
{
    if (valores.isEmpty())
        return;
    QStringList sets;
    QVariantMap params = anoEmpresa(emp, ano);
    params.insert(QStringLiteral("prod"), codProd);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        sets << it.key() + QStringLiteral(" = :") + it.key();
        params.insert(it.key(), it.value());
    }
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("UPDATE F_Inventario SET %1\nWhere cod_emp = :emp\nAND Ano = :vanoc\nAND cod_prod = :prod")
                 .arg(sets.join(QStringLiteral(", "))));
    q.setParams(params);
    q.exec();
}

// The year's documents of one side summed per product: the quantities
// above zero added, the greatest unit value kept.
QMap<QString, Somado> somaDocumentos(TDM &dm, bool entradas, const QVariant &emp, int ano, int &documentos,
                                     const Progresso &progresso)
{
    const QString doc = entradas ? QStringLiteral("F_Entrada") : QStringLiteral("F_Saida");
    const QString id = entradas ? QStringLiteral("ID_ENTRADA") : QStringLiteral("ID_SAIDA");
    const QString data = entradas ? QStringLiteral("DATAE") : QStringLiteral("DATAS");
    const QVariantMap params{{QStringLiteral("emp"), emp},
                             {QStringLiteral("ini"), QDateTime(QDate(ano, 1, 1), QTime(0, 0))},
                             {QStringLiteral("fim"), QDateTime(QDate(ano + 1, 1, 1), QTime(0, 0))}};
    const QString doAno = QStringLiteral("FROM %1 d\nWHERE d.cod_emp = :emp\nAND d.%2 >= :ini\nAND d.%2 < :fim")
                              .arg(doc, data);
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT COUNT(*) ") + doAno);
    q.setParams(params);
    q.open();
    documentos = q.value(0).toInt();
    q.close();

    QMap<QString, Somado> r;
    q.setSql(QStringLiteral("SELECT d.%1, p.COD_PRODUTO, p.QTD, p.VALOR\nFROM %2 d\nJOIN %2_Produtos p ON p.%1 = d.%1\n"
                            "WHERE d.cod_emp = :emp\nAND d.%3 >= :ini\nAND d.%3 < :fim\nORDER BY d.%1")
                 .arg(id, doc, data));
    q.setParams(params);
    int feitos = 0;
    QVariant anterior;
    for (q.open(); !q.eof(); q.next()) {
        const QVariant atual = q.value(0);
        if (atual != anterior) {
            anterior = atual;
            if (progresso)
                progresso(++feitos, documentos);
        }
        const QString codigo = q.asString(QStringLiteral("COD_PRODUTO")).trimmed();
        if (codigo.isEmpty())
            continue;
        Somado &s = r[codigo];
        s.quantidade += positivoInventario(q.value(QStringLiteral("QTD")));
        s.valor = qMax(s.valor, positivoInventario(q.value(QStringLiteral("VALOR"))));
    }
    if (progresso)
        progresso(documentos, documentos);
    return r;
}

QStringList semCadastro(TDM &dm, const QVariant &emp, const QList<QString> &codigos)
{
    QSet<QString> cadastrados;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT cod_produto FROM F_Produto WHERE cod_emp = :emp"));
    q.setParam(QStringLiteral("emp"), emp);
    for (q.open(); !q.eof(); q.next())
        cadastrados.insert(q.value(0).toString().trimmed());
    QStringList r;
    for (const QString &c : codigos)
        if (!cadastrados.contains(c))
            r << c;
    return r;
}

ResultadoExtracao extrai(TDM &dm, bool entradas, int ano, const Progresso &progresso)
{
    const QVariant emp = empresaDe(dm);
    const QString coluna = entradas ? QStringLiteral("QTD_ENT") : QStringLiteral("QTD_SAI");
    ResultadoExtracao resultado;
    QMap<QString, Somado> somas;
    emUmaVez(dm, [&] {
        Query zera(dm.DB_Main, dm.Tran_Main);
        zera.setSql(QStringLiteral("UPDATE F_Inventario SET %1 = 0\nWhere cod_emp = :emp\nAND Ano = :vanoc\n"
                                   "AND COD_POSSE = 'I'")
                        .arg(coluna));
        zera.setParams(anoEmpresa(emp, ano));
        zera.exec();

        somas = somaDocumentos(dm, entradas, emp, ano, resultado.documentos, progresso);
        const QMap<QString, Linha> linhas = linhasDoAno(dm, emp, ano);
        for (auto it = somas.cbegin(); it != somas.cend(); ++it) {
            const double qtd = it->quantidade;
            const double valor = it->valor;
            const auto linha = linhas.constFind(it.key());
            if (linha == linhas.cend()) {
                if (entradas)
                    insereLinha(dm, emp, ano, it.key(),
                                {{QStringLiteral("QTD_ENT"), sePositivo(qtd)},
                                 {QStringLiteral("VALOR"), sePositivo(valor)}});
                else
                    insereLinha(dm, emp, ano, it.key(),
                                {{QStringLiteral("QTD_SAI"), qtd}, {QStringLiteral("QTD_ATU"), -qtd},
                                 {QStringLiteral("VALOR"), valor}});
                continue;
            }
            QVariantMap muda;
            if (entradas) {
                // Rows held as "I" take the year's entries (zeroed above); other
                // rows keep the entries they were given.
                if (linha->posse == QLatin1String("I"))
                    muda.insert(QStringLiteral("QTD_ENT"), qtd);
                if (valor > 0)
                    muda.insert(QStringLiteral("VALOR"), valor);
            } else {
                // The year's exits replace what the row held, so that running
                // the extraction again leaves the same exits.
                muda.insert(QStringLiteral("QTD_SAI"), qtd);
                muda.insert(QStringLiteral("QTD_ATU"), positivoInventario(linha->qtdAnt) + positivoInventario(linha->qtdEnt) - qtd);
                muda.insert(QStringLiteral("VALOR"), valor);
            }
            alteraLinha(dm, emp, ano, it.key(), muda);
        }
    });
    resultado.produtos = int(somas.size());
    resultado.semCadastro = semCadastro(dm, emp, somas.keys());
    return resultado;
}

QString texto(const QString &t, int largura)
{
    return t.trimmed().left(largura).leftJustified(largura, QLatin1Char(' '));
}

// The columns' titles over the widths of the item line.
QString cabecalhoColunas()
{
    const QChar b = QLatin1Char(' ');
    return QStringLiteral("CLASS.FISC ") + QStringLiteral("DESCRICAO DOS PRODUTOS").leftJustified(41, b)
           + QStringLiteral("COD.PROD.").leftJustified(15, b) + QStringLiteral("UN.").leftJustified(7, b)
           + QStringLiteral("QTD.").rightJustified(11, b) + b + QStringLiteral("VALOR UNIT") + b
           + QStringLiteral("VALOR TOTAL").rightJustified(14, b) + b + QStringLiteral("OBSERVACAO").leftJustified(20, b);
}

} // namespace

kx::data::ConsultaSql consultaInventario(const QVariant &codEmp, int ano)
{
    return {QStringLiteral("SELECT * FROM F_Inventario\nWhere F_Inventario.cod_emp = :emp\n"
                           "AND F_Inventario.Ano = :vanoc\nORDER BY F_Inventario.cod_prod"),
            anoEmpresa(codEmp, ano)};
}

kx::data::ConsultaSql consultaProdutosEmpresa(const QVariant &codEmp)
{
    return {QStringLiteral("Select * from F_Produto\nWhere cod_emp = :emp\nORDER BY cod_produto"),
            {{QStringLiteral("emp"), codEmp}}};
}

kx::data::ConsultaSql consultaProdutos(const QVariant &codEmp, const QString &texto)
{
    const kx::data::SearchKey chave = kx::data::searchKey(texto);
    if (chave.kind == kx::data::SearchKey::Kind::Empty)
        return consultaProdutosEmpresa(codEmp);
    // A code is found wherever it holds the typed digits.
    const kx::data::SqlCondition c = kx::data::containsText(
        chave.kind == kx::data::SearchKey::Kind::Code ? QStringLiteral("cod_produto") : QStringLiteral("descricao"),
        QStringLiteral("pesquisa"), chave.text);
    kx::data::ConsultaSql q{QStringLiteral("SELECT * FROM F_Produto\nwhere cod_emp = :emp\nAND ") + c.sql
                                + QStringLiteral("\nORDER BY cod_produto"),
                            c.params};
    q.params.insert(QStringLiteral("emp"), codEmp);
    return q;
}

QList<ItemInventario> leInventario(Database *db, Transaction *tr, const QVariant &codEmp, int ano)
{
    QList<ItemInventario> r;
    Query q(db, tr);
    // The product's company goes into the join, so that a row whose product
    // is not registered is still listed.
    q.setSql(QStringLiteral("SELECT F_Inventario.*, F_Produto.DESCRICAO, F_Produto.UNIDADE, F_Produto.CL_FISC\n"
                            "FROM F_Inventario\nLEFT OUTER JOIN F_Produto\n"
                            "ON F_Inventario.cod_prod = F_Produto.cod_produto\nAND F_Produto.cod_emp = :emp\n"
                            "Where F_Inventario.cod_emp = :emp\nAND F_Inventario.Ano = :vanoc\n"
                            "ORDER BY F_Inventario.cod_prod"));
    q.setParams(anoEmpresa(codEmp, ano));
    for (q.open(); !q.eof(); q.next()) {
        ItemInventario i;
        i.clFisc = q.asString(QStringLiteral("CL_FISC"));
        i.descricao = q.asString(QStringLiteral("DESCRICAO"));
        i.codProd = q.asString(QStringLiteral("COD_PROD")).trimmed();
        i.unidade = q.asString(QStringLiteral("UNIDADE"));
        i.obs = q.asString(QStringLiteral("OBS"));
        i.qtdAnt = q.asDouble(QStringLiteral("QTD_ANT"));
        i.qtdEnt = q.asDouble(QStringLiteral("QTD_ENT"));
        i.qtdSai = q.asDouble(QStringLiteral("QTD_SAI"));
        i.qtdAtu = q.asDouble(QStringLiteral("QTD_ATU"));
        i.valor = q.asDouble(QStringLiteral("VALOR"));
        r << i;
    }
    return r;
}

QString avisoSemCadastro(const QStringList &codigos)
{
    return QStringLiteral("Produtos das notas que não estão no cadastro de produtos (saem no livro sem descrição, "
                          "unidade e classificação fiscal até serem cadastrados):\n")
           + codigos.join(QStringLiteral(", "));
}

ResultadoExtracao extraiEntradas(TDM &dm, int ano, const Progresso &progresso)
{
    return extrai(dm, true, ano, progresso);
}

ResultadoExtracao extraiSaidas(TDM &dm, int ano, const Progresso &progresso)
{
    return extrai(dm, false, ano, progresso);
}

int recuperaSaldoAnterior(TDM &dm, int ano, const Progresso &progresso)
{
    const QVariant emp = empresaDe(dm);
    struct Saldo
    {
        QString codProd;
        double quantidade, valor;
    };
    QList<Saldo> anteriores;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT * FROM F_Inventario\nWhere cod_emp = :emp\nAND Ano = :vanoc\nORDER BY cod_prod"));
    q.setParams(anoEmpresa(emp, ano - 1));
    for (q.open(); !q.eof(); q.next())
        anteriores << Saldo{q.asString(QStringLiteral("COD_PROD")).trimmed(), positivoInventario(q.value(QStringLiteral("QTD_ATU"))),
                            positivoInventario(q.value(QStringLiteral("VALOR")))};
    q.close();
    emUmaVez(dm, [&] {
        const QMap<QString, Linha> linhas = linhasDoAno(dm, emp, ano);
        int feitos = 0;
        for (const Saldo &s : anteriores) {
            const auto linha = linhas.constFind(s.codProd);
            if (linha == linhas.cend())
                insereLinha(dm, emp, ano, s.codProd,
                            {{QStringLiteral("QTD_ENT"), 0.0}, {QStringLiteral("QTD_SAI"), 0.0},
                             {QStringLiteral("QTD_ANT"), s.quantidade}, {QStringLiteral("QTD_ATU"), s.quantidade},
                             {QStringLiteral("VALOR"), s.valor}});
            else
                alteraLinha(dm, emp, ano, s.codProd,
                            {{QStringLiteral("QTD_ANT"), s.quantidade},
                             {QStringLiteral("QTD_ATU"),
                              s.quantidade + positivoInventario(linha->qtdEnt) - positivoInventario(linha->qtdSai)},
                             {QStringLiteral("VALOR"), s.valor}});
            if (progresso)
                progresso(++feitos, int(anteriores.size()));
        }
    });
    return int(anteriores.size());
}

void excluiInventarioAno(TDM &dm, int ano)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("DELETE FROM F_Inventario\nWhere cod_emp = :emp\nAND Ano = :vanoc"));
    q.setParams(anoEmpresa(empresaDe(dm), ano));
    q.exec();
    dm.Tran_Main->commitRetaining();
}

void gravaItemInventario(TDM &dm, Dataset *inv, int ano, const QString &codProd, double entrada, double saida,
                         double valor, const QString &obs)
{
    if (inv->state() != Dataset::State::Insert && inv->state() != Dataset::State::Edit)
        inv->edit();
    if (!codProd.trimmed().isEmpty())
        inv->setValue(QStringLiteral("COD_PROD"), codProd.trimmed());
    if (entrada > 0)
        inv->setValue(QStringLiteral("QTD_ENT"), entrada);
    if (saida > 0)
        inv->setValue(QStringLiteral("QTD_SAI"), saida);
    inv->setValue(QStringLiteral("VALOR"), valor);
    inv->setValue(QStringLiteral("QTD_ATU"), positivoInventario(inv->value(QStringLiteral("QTD_ANT"))) + entrada - saida);
    inv->setValue(QStringLiteral("OBS"), obs);
    inv->setValue(QStringLiteral("ANO"), ano);
    inv->post();
    dm.Tran_Main->commitRetaining();
}

void atualizaQuantidadeAtual(TDM &dm, int ano)
{
    const QVariant emp = empresaDe(dm);
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT COD_PROD, QTD_ANT, QTD_ENT, QTD_SAI, QTD_ATU FROM F_Inventario\n"
                            "Where cod_emp = :emp\nAND Ano = :vanoc"));
    q.setParams(anoEmpresa(emp, ano));
    struct Muda
    {
        QString codProd;
        QVariantMap valores;
    };
    QList<Muda> mudancas;
    for (q.open(); !q.eof(); q.next()) {
        const double ant = positivoInventario(q.value(QStringLiteral("QTD_ANT")));
        const double ent = positivoInventario(q.value(QStringLiteral("QTD_ENT")));
        const double sai = positivoInventario(q.value(QStringLiteral("QTD_SAI")));
        QVariantMap v{{QStringLiteral("QTD_ANT"), ant}, {QStringLiteral("QTD_ENT"), ent},
                      {QStringLiteral("QTD_SAI"), sai}};
        const double quantidade = ant + ent - sai;
        // An empty current quantity is as good as a negative one.
        const QVariant atual = q.value(QStringLiteral("QTD_ATU"));
        if (quantidade > 0 && (atual.isNull() || atual.toDouble() < 0))
            v.insert(QStringLiteral("QTD_ATU"), quantidade);
        mudancas << Muda{q.asString(QStringLiteral("COD_PROD")).trimmed(), v};
    }
    q.close();
    emUmaVez(dm, [&] {
        for (const Muda &m : mudancas)
            alteraLinha(dm, emp, ano, m.codProd, m.valores);
    });
}

void escreveLivroInventario(kx::print::TextPrintJob &job, const ParametrosLivroInventario &p,
                            const QList<ItemInventario> &itens)
{
    job.setLinesPerPage(LinhasLivroInventario);
    job.setColumns(160);
    job.setLinesPerInch(8);
    job.setCharsPerInch(20);
    job.setFoldAccents(true);

    constexpr int Margem = 17;          // the first column after the 16 blanks
    constexpr int UltimaLinhaItens = 85; // the page's 88 lines less three
    // Quantities keep their three decimals: the column is 11 wide, taken
    // from the description's width.
    auto quantidade = [](double q) { return NumberField(q, 15, 11, 3); };

    kx::print::TextPageLayout pagina(job);
    pagina.setFirstPage(p.primeiraPagina);
    pagina.setHeader([&p](kx::print::TextPageLayout &l) {
        l.setLine(2);
        l.place(Margem, QString(132, QLatin1Char('=')));
        l.setLine(3);
        QString titulo = QStringLiteral("LIVRO DE REGISTRO DE INVENTARIO").leftJustified(120, QLatin1Char(' '));
        if (!p.semNumeroPagina)
            titulo += QStringLiteral("Pagina: ") + l.pageNumber(4);
        l.place(Margem, titulo);
        l.setLine(5);
        l.place(Margem, QStringLiteral("EMPRESA: ") + p.razaoSocial.left(48).leftJustified(48, QLatin1Char(' '))
                            + QStringLiteral(" INSCRICAO ESTADUAL: ") + p.inscricaoEstadual.trimmed()
                            + QStringLiteral("         CNPJ:") + p.cpfCnpj.trimmed());
        l.setLine(7);
        l.place(Margem, QStringLiteral("ESTOQUES EXISTENTES EM: 31/12/") + QString::number(p.ano));
        l.setLine(8);
        l.place(Margem, QString(132, QLatin1Char('-')));
        l.setLine(9);
        l.place(Margem, cabecalhoColunas());
        l.setLine(10);
        l.place(Margem, QStringLiteral("========== ======================================== ============== ====== "
                                       "----------- ---------- -------------- --------------------"));
        l.setLine(11);
    });

    for (int via = 1; via <= qMax(1, p.vias); ++via) {
        if (via == 1)
            pagina.start();
        else
            pagina.startCopy();
        if (itens.isEmpty()) {
            pagina.setLine(12);
            pagina.place(Margem, QStringLiteral("                            N Ã O   H O U V E   M O V I M E N T O"));
            continue;
        }
        double totalQtd = 0, totalValor = 0, ultimoValor = 0;
        auto totais = [&](const QString &rotulo) {
            pagina.place(Margem, rotulo);
            if (totalQtd > 0 || totalValor > 0 || ultimoValor > 0) {
                pagina.place(91, quantidade(totalQtd));
                if (totalValor > 0)
                    pagina.place(114, NumberField(totalValor, 12, 14, 2));
            }
            pagina.skip();
        };
        for (int i = 0; i < itens.size(); ++i) {
            // The page is closed only when another item follows, so that the
            // total never falls off the last page.
            if (i > 0 && pagina.line() > UltimaLinhaItens) {
                pagina.skip();
                totais(QStringLiteral("A TRANSPORTAR"));
                pagina.newPage();
                totais(QStringLiteral("DE TRANSPORTE"));
                pagina.skip();
            }
            const ItemInventario &it = itens.at(i);
            const double qtd = it.qtdAtu > 0 ? it.qtdAtu : 0.0;
            pagina.place(Margem, texto(it.clFisc, 10));
            pagina.place(28, texto(it.descricao, 40));
            pagina.place(69, texto(it.codProd, 14));
            pagina.place(84, texto(it.unidade, 6));
            pagina.place(91, quantidade(qtd));
            totalQtd += qtd;
            if (it.valor > 0) {
                const double total = RoundHalfAway(qtd * it.valor, 2);
                pagina.place(103, NumberField(it.valor, 8, 10, 2));
                pagina.place(114, NumberField(total, 12, 14, 2));
                totalValor += total;
            }
            ultimoValor = it.valor;
            pagina.place(129, texto(it.obs, 20));
            pagina.skip();
        }
        pagina.skip();
        totais(QStringLiteral("TOTAL        "));
    }
}

QString pastaLivroDigital(const QVariant &codEmp, int ano)
{
    const QString pasta = kx::sys::programFolder() + QStringLiteral("LDIGITAL/")
                          + StrZero(codEmp.toString(), 5) + QLatin1Char('/') + QString::number(ano);
    QDir().mkpath(pasta);
    return pasta;
}

} // namespace kx::fiscal
