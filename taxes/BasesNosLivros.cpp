#include "taxes/BasesNosLivros.h"

#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <functional>

#include <QDateTime>

#include <cmath>

namespace kx::taxes {

namespace {

// The letters of the taxes in the order of the boxes of a row of the grid.
const char Letras[] = {'S', 'C', 'P', 'L', 'I'};

// What a placeholder must hold.
struct Alvo
{
    QString codIr;
    double bcimp = 0;
    double valor = 0;    // VALORC of an exit, VALOR of a service
    double valord = 0;   // the service's withheld amounts
    double valorIra = 0;
};

// One placeholder per distinct value of the month's positive boxes, with the
// letters of the boxes holding it. The month's value (the last positive box)
// and the withheld amounts go on the one placeholder carrying its letter, so
// that the month's revenue is counted once.
QList<Alvo> alvosDe(const double caixas[5], double valord, double valorIra)
{
    QList<Alvo> r;
    QList<qint64> centavos;
    int doValor = -1;
    for (int i = 0; i < 5; ++i) {
        if (caixas[i] <= 0)
            continue;
        const qint64 c = emCentavos(caixas[i]);
        qsizetype k = centavos.indexOf(c);
        if (k < 0) {
            k = r.size();
            centavos << c;
            r.append({QString(), caixas[i]});
        }
        r[k].codIr += QLatin1Char(Letras[i]);
        doValor = int(k);
    }
    if (doValor >= 0) {
        r[doValor].valor = r[doValor].bcimp;
        r[doValor].valord = valord;
        r[doValor].valorIra = valorIra;
    }
    return r;
}

int comuns(const QString &a, const QString &b)
{
    int n = 0;
    for (QChar c : a)
        n += b.contains(c);
    return n;
}

// Where a book keeps what a placeholder holds.
struct Livro
{
    Dataset *ds;
    QString select;
    const char *numero; // NNF, NOTA
    const char *valor;  // VALORC, VALOR
    bool vendas;
    bool podeIncluir; // a month without documents gets placeholders
    std::function<void(Dataset *)> novo;
    QList<ColunaBase> colunas;
};

struct Linha
{
    Dataset::Bookmark marca;
    Alvo tem;
};

double numero(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asDouble();
}

bool difere(const Alvo &a, const Alvo &b, bool retidos)
{
    return a.codIr != b.codIr || emCentavos(a.bcimp) != emCentavos(b.bcimp) || emCentavos(a.valor) != emCentavos(b.valor)
        || (retidos && (emCentavos(a.valord) != emCentavos(b.valord) || emCentavos(a.valorIra) != emCentavos(b.valorIra)));
}

bool iguais(const Livro &l, int mes, const BaseMes &a, const BaseMes &b)
{
    for (ColunaBase c : l.colunas)
        if (emCentavos(a(c, mes)) != emCentavos(b(c, mes)))
            return false;
    return true;
}

void escreve(const Livro &l, const Alvo &a)
{
    l.ds->setValue(QStringLiteral("COD_IR"), a.codIr);
    l.ds->setValue(QStringLiteral("BCIMP"), a.bcimp);
    l.ds->setValue(QLatin1String(l.valor), a.valor);
    if (!l.vendas) {
        l.ds->setValue(QStringLiteral("VALORD"), a.valord);
        l.ds->setValue(QStringLiteral("VALOR_IRA"), a.valorIra);
    }
    l.ds->post();
}

// Brings the month's placeholders of one book to the boxes. With grava,
// true when the month is the DARF's to write (and now written); without, true
// when something would be written.
bool sincronizaMes(const Livro &l, const QVariantMap &params, int mes, const BaseMes &caixas, const BaseMes *lidas,
                   bool grava)
{
    const double valores[5] = {caixas(l.colunas[0], mes), caixas(l.colunas[1], mes), caixas(l.colunas[2], mes),
                               caixas(l.colunas[3], mes), caixas(l.colunas[4], mes)};
    const QList<Alvo> alvos = l.vendas ? alvosDe(valores, 0, 0)
                                       : alvosDe(valores, caixas(ServicosIrRetido, mes),
                                                 caixas(ServicosRetAntecipado, mes));
    if (alvos.isEmpty())
        return false;
    // What the user did not change is left to the books.
    if (lidas && iguais(l, mes, caixas, *lidas))
        return false;

    kx::data::reabre(l.ds, {l.select, params});
    QList<Linha> linhas;
    BaseMes livros; // what the placeholders say now
    for (l.ds->first(); !l.ds->eof(); l.ds->next()) {
        if (l.ds->field(QLatin1String(l.numero))->asString().trimmed() != QString::number(NumeroProvisorio))
            return false; // a real document: the month is the books' own
        Alvo a;
        a.codIr = l.ds->field(QStringLiteral("COD_IR"))->asString().trimmed();
        a.bcimp = numero(l.ds, "BCIMP");
        a.valor = numero(l.ds, l.valor);
        if (l.vendas) {
            acumulaSaida(livros, mes, l.ds->field(QStringLiteral("ENF"))->asString(), a.bcimp, a.codIr);
        } else {
            a.valord = numero(l.ds, "VALORD");
            a.valorIra = numero(l.ds, "VALOR_IRA");
            acumulaServico(livros, mes, a.bcimp, a.valord, a.valorIra, a.codIr);
        }
        linhas.append({l.ds->bookmark(), a});
    }
    if (linhas.isEmpty() && !l.podeIncluir)
        return false;
    // Changed here and, since they were read, by another desk too.
    if (lidas && !iguais(l, mes, livros, *lidas) && !iguais(l, mes, livros, caixas))
        throw RecordConflict(RecordConflict::Kind::Changed);

    // Each value goes to the placeholder sharing most of its letters; a
    // placeholder left over keeps its letters with no base.
    QList<Alvo> quer(linhas.size());
    QList<bool> usada(linhas.size(), false);
    QList<Alvo> novos;
    for (int i = 0; i < linhas.size(); ++i)
        quer[i].codIr = linhas[i].tem.codIr;
    for (const Alvo &a : alvos) {
        int melhor = -1, maior = 0;
        for (int i = 0; i < linhas.size(); ++i) {
            const int n = usada[i] ? 0 : comuns(a.codIr, linhas[i].tem.codIr);
            if (n > maior) {
                maior = n;
                melhor = i;
            }
        }
        if (melhor < 0) {
            novos.append(a);
        } else {
            usada[melhor] = true;
            quer[melhor] = a;
        }
    }
    bool muda = !novos.isEmpty();
    for (int i = 0; i < linhas.size(); ++i) {
        if (!difere(linhas[i].tem, quer[i], !l.vendas))
            continue;
        muda = true;
        if (!grava)
            continue;
        l.ds->gotoBookmark(linhas[i].marca);
        l.ds->edit();
        escreve(l, quer[i]);
    }
    if (!grava)
        return muda;
    for (const Alvo &a : novos) {
        l.ds->append();
        l.novo(l.ds);
        escreve(l, a);
    }
    return true;
}

QVariantMap parametrosDoMes(const EntradaDarf &e, int mes, QDate &ultimo)
{
    const QDate primeiro(competencia(e.cp).ano, mes, 1);
    ultimo = ultimoDiaDoMes(primeiro);
    return {{QStringLiteral("emp"), e.empresa.COD_EMP},
            {QStringLiteral("ini"), primeiro.startOfDay()},
            {QStringLiteral("fim"), ultimo.addDays(1).startOfDay()}};
}

} // namespace

BasesNosLivros::BasesNosLivros(TDM &dm)
    : m_dm(dm)
{
}

double BasesNosLivros::grava(const EntradaDarf &e, BaseMes *lidas)
{
    const double total = compras(e);
    if (e.MatrizFilial != QLatin1String("N") || sincroniza(e, lidas, false).isEmpty())
        return total;
    // The company's row is held while its months are written: a second desk
    // doing the same waits, then reads what this one wrote.
    Sincronizados feitos;
    kx::data::inSavepointRetried(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_DARF_BASES"), tentativas, esperaMs,
                                 [&] {
                                     Query trava(m_dm.DB_Main, m_dm.Tran_Main);
                                     trava.setSql(QStringLiteral(
                                         "select COD_EMP from O_EMPRESA where COD_EMP = :emp with lock"));
                                     trava.setParam(QStringLiteral("emp"), e.empresa.COD_EMP);
                                     trava.open();
                                     trava.close();
                                     feitos = sincroniza(e, lidas, true);
                                 });
    m_dm.Tran_Main->commitRetaining();
    if (lidas)
        for (const auto &[mes, vendas] : feitos) {
            const int primeira = vendas ? VendasSimples : ServicosSimples;
            const int ultima = vendas ? VendasIrpj : ServicosRetAntecipado;
            for (int c = primeira; c <= ultima; ++c)
                (*lidas)(ColunaBase(c), mes) = e.caixas(ColunaBase(c), mes);
        }
    return total;
}

BasesNosLivros::Sincronizados BasesNosLivros::sincroniza(const EntradaDarf &e, const BaseMes *lidas, bool escreve)
{
    Sincronizados r;
    for (int mes = 1; mes <= 12; ++mes) {
        QDate ultimo;
        const QVariantMap params = parametrosDoMes(e, mes, ultimo);
        const Livro saidas{m_dm.FS_Saida,
                           QStringLiteral("SELECT * FROM F_Saida\nwhere cod_emp = :emp\nAND datas >= :ini\n"
                                          "AND datas < :fim\nORDER BY datas, id_saida"),
                           "NNF",
                           "VALORC",
                           true,
                           true,
                           [&](Dataset *ds) {
                               ds->setValue(QStringLiteral("COD_EMP"), e.empresa.COD_EMP);
                               ds->setValue(QStringLiteral("DATAS"), ultimo.startOfDay());
                               ds->setValue(QStringLiteral("ENF"), QStringLiteral("NF"));
                               ds->setValue(QStringLiteral("SNF"), QStringLiteral("D"));
                               ds->setValue(QStringLiteral("NNF"), QString::number(NumeroProvisorio));
                           },
                           {VendasSimples, VendasCofins, VendasPis, VendasCsll, VendasIrpj}};
        if (sincronizaMes(saidas, params, mes, e.caixas, lidas, escreve))
            r.append({mes, true});
        const Livro servicos{m_dm.OS_Servico,
                             QStringLiteral("SELECT * FROM O_Servico\nwhere cod_emp = :emp\nAND data >= :ini\n"
                                            "AND data < :fim\nAND (TOM_PRE <> 'T' OR TOM_PRE IS NULL)\n"
                                            "ORDER BY data, id_servico"),
                             "NOTA",
                             "VALOR",
                             false,
                             e.TemServico == QLatin1String("N"),
                             [&](Dataset *ds) {
                                 ds->setValue(QStringLiteral("COD_EMP"), e.empresa.COD_EMP);
                                 ds->setValue(QStringLiteral("DATA"), ultimo.startOfDay());
                                 ds->setValue(QStringLiteral("NOTA"), NumeroProvisorio);
                             },
                             {ServicosSimples, ServicosCofins, ServicosPis, ServicosCsll, ServicosIrpj,
                              ServicosIrRetido, ServicosRetAntecipado}};
        if (sincronizaMes(servicos, params, mes, e.caixas, lidas, escreve))
            r.append({mes, false});
    }
    return r;
}

double BasesNosLivros::compras(const EntradaDarf &e)
{
    if (e.empresa.COD_TRIB.trimmed() != QLatin1String("R"))
        return 0;
    const Competencia comp = competencia(e.cp);
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select sum(VALORC) from F_ENTRADA where COD_EMP = :emp and DATAE >= :ini and DATAE < :fim"));
    q.setParam(QStringLiteral("emp"), e.empresa.COD_EMP);
    q.setParam(QStringLiteral("ini"), comp.DataIni.startOfDay());
    q.setParam(QStringLiteral("fim"), comp.DataFim.addDays(1).startOfDay());
    q.open();
    return q.eof() ? 0 : q.value(0).toDouble();
}

} // namespace kx::taxes
