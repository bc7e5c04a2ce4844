#include "services/CopiaMesAnterior.h"

#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "services/ServicoRegras.h"

#include <QDateTime>
#include <QHash>
#include <vector>

namespace kx::services {

namespace {

struct Anterior
{
    QVariant nota, codCliente, valor, vntis, vmater, iss, issRetido, valorRti, valord, valorIra, bcimp, codIr, obs;
};

struct Produto
{
    QString codigo, unidade;
    double valor = 0;
};

QVariant umValor(TDM &dm, const QString &sql, const QVariantMap &valores)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParams(valores);
    q.open();
    return q.eof() ? QVariant() : q.value(0);
}

} // namespace

ResultadoCopia copiaMesAnterior(TDM &dm, const QDate &inicio, const QDate &fim,
                                const std::function<bool(const QString &)> &pergunta)
{
    ResultadoCopia r;
    const QVariant codEmp = dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    const double aliss = dm.OS_Empresas->field(QStringLiteral("ALISS"))->asDouble();
    const QVariant usuario = dm.OS_Usuario->isOpen() ? dm.OS_Usuario->value(QStringLiteral("COD_USUARIO")) : QVariant();

    // The company's row is held until the first invoice is committed: a
    // second desk copying at the same moment is refused, and one that comes
    // after finds the period no longer empty.
    try {
        umValor(dm, QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = :emp with lock"),
                {{QStringLiteral("emp"), codEmp}});
    } catch (const DbError &e) {
        if (!e.isLockConflict())
            throw;
        r.recusa = MsgCapturaEmUso;
        return r;
    }
    const QVariant jaTem = umValor(dm,
                                   QStringLiteral("select first 1 NOTA from O_SERVICO where COD_EMP = :emp "
                                                  "and DATA >= :i and DATA <= :f and NOTA is not null"),
                                   {{QStringLiteral("emp"), codEmp},
                                    {QStringLiteral("i"), inicio.startOfDay()},
                                    {QStringLiteral("f"), fim.startOfDay()}});
    if (!jaTem.isNull()) {
        dm.Tran_Main->commitRetaining();
        r.recusa = MsgExisteNota;
        return r;
    }

    QHash<int, QString> servicoDoCliente; // active customers and their monthly service
    {
        Query q(dm.DB_Main, dm.Tran_Main);
        q.setSql(QStringLiteral("select COD_CLIENTE, COD_SERVICO from F_CLIENTE where COD_EMP = :emp "
                                "and coalesce(ATIVO, 'S') <> 'N'"));
        q.setParam(QStringLiteral("emp"), codEmp);
        for (q.open(); !q.eof(); q.next())
            servicoDoCliente.insert(q.asInteger(QStringLiteral("COD_CLIENTE")),
                                    q.asString(QStringLiteral("COD_SERVICO")).trimmed());
    }
    QHash<QString, Produto> produtos;
    {
        Query q(dm.DB_Main, dm.Tran_Main);
        q.setSql(QStringLiteral("select COD_PRODUTO, UNIDADE, VALOR from F_PRODUTO where COD_EMP = :emp"));
        q.setParam(QStringLiteral("emp"), codEmp);
        for (q.open(); !q.eof(); q.next()) {
            Produto p{q.asString(QStringLiteral("COD_PRODUTO")), q.asString(QStringLiteral("UNIDADE")),
                      q.asDouble(QStringLiteral("VALOR"))};
            produtos.insert(p.codigo.trimmed(), p);
        }
    }

    const QDate de = inicioMesAnterior(inicio), ate = fimMesAnterior(inicio);
    const QVariantMap mes{{QStringLiteral("emp"), codEmp},
                          {QStringLiteral("i"), de.startOfDay()},
                          {QStringLiteral("f"), ate.startOfDay()}};
    // Numbered on from the highest number of the month, whatever order the
    // rows come in.
    int numero = umValor(dm,
                         QStringLiteral("select max(NOTA) from O_SERVICO where COD_EMP = :emp "
                                        "and DATA >= :i and DATA <= :f"),
                         mes)
                     .toInt();
    std::vector<Anterior> anteriores;
    {
        Query q(dm.DB_Main, dm.Tran_Main);
        q.setSql(QStringLiteral("select * from O_SERVICO where COD_EMP = :emp and DATA >= :i and DATA <= :f "
                                "order by NOTA, ID_SERVICO"));
        q.setParams(mes);
        for (q.open(); !q.eof(); q.next()) {
            if (q.isNull(QStringLiteral("NOTA")))
                continue;
            auto v = [&q](const char *c) { return q.value(QLatin1String(c)); };
            anteriores.push_back({v("NOTA"), v("COD_CLIENTE"), v("VALOR"), v("VNTIS"), v("VMATER"), v("ISS"),
                                  v("ISS_RETIDO"), v("VALOR_RTI"), v("VALORD"), v("VALOR_IRA"), v("BCIMP"),
                                  v("COD_IR"), v("OBS")});
        }
    }

    bool semProdutoAceito = false;
    for (const Anterior &a : anteriores) {
        ++numero; // every row of the month takes its number, copied or not
        const auto cliente = servicoDoCliente.constFind(a.codCliente.toInt());
        if (a.codCliente.isNull() || cliente == servicoDoCliente.cend())
            continue;
        const auto produto = produtos.constFind(cliente.value());
        const bool temProduto = produto != produtos.cend();
        if (!temProduto && !semProdutoAceito) {
            semProdutoAceito = pergunta(MsgSemProduto);
            if (!semProdutoAceito)
                continue;
        }
        QVariantMap v{{QStringLiteral("emp"), codEmp},
                      {QStringLiteral("usu"), usuario},
                      {QStringLiteral("nota"), numero},
                      {QStringLiteral("data"), fim.startOfDay()},
                      {QStringLiteral("vntis"), a.vntis},
                      {QStringLiteral("vmater"), a.vmater},
                      {QStringLiteral("issr"), a.issRetido},
                      {QStringLiteral("rti"), a.valorRti},
                      {QStringLiteral("vd"), a.valord},
                      {QStringLiteral("ira"), a.valorIra},
                      {QStringLiteral("cli"), a.codCliente},
                      {QStringLiteral("codir"), a.codIr},
                      {QStringLiteral("obs"), a.obs}};
        if (temProduto) {
            const double preco = produto->valor;
            v.insert(QStringLiteral("valor"), preco);
            v.insert(QStringLiteral("bc"), preco);
            v.insert(QStringLiteral("bcimp"), preco);
            v.insert(QStringLiteral("iss"), preco * (aliss > 0 ? aliss : 5.0) / 100.0);
        } else {
            v.insert(QStringLiteral("valor"), a.valor);
            v.insert(QStringLiteral("bc"), a.valor);
            v.insert(QStringLiteral("bcimp"), a.bcimp);
            v.insert(QStringLiteral("iss"), a.iss);
        }
        try {
            kx::data::inSavepoint(dm.DB_Main, dm.Tran_Main, QStringLiteral("COPIA_SERVICO"), [&] {
                const int id = umValor(dm, QStringLiteral("select gen_id(GEN_O_SERVICO, 1) from RDB$DATABASE"), {})
                                   .toInt();
                v.insert(QStringLiteral("id"), id);
                Query ins(dm.DB_Main, dm.Tran_Main);
                ins.setSql(QStringLiteral(
                    "insert into O_SERVICO (ID_SERVICO, COD_EMP, COD_USUARIO, NOTA, DATA, VALOR, VALORBC, BCIMP, ISS, "
                    "VNTIS, VMATER, ISS_RETIDO, VALOR_RTI, VALORD, VALOR_IRA, COD_CLIENTE, COD_IR, OBS) values (:id, "
                    ":emp, :usu, :nota, :data, :valor, :bc, :bcimp, :iss, :vntis, :vmater, :issr, :rti, :vd, :ira, "
                    ":cli, :codir, :obs)"));
                ins.setParams(v);
                ins.exec();
                if (temProduto) {
                    Query item(dm.DB_Main, dm.Tran_Main);
                    item.setSql(QStringLiteral(
                        "insert into O_SERVICO_ITEM (COD_EMP, ID, ID_SERVICO, COD_PRODUTO, UNIDADE, VALOR_UNITARIO, "
                        "QUANTIDADE, SUB_TOTAL, ITEM) values (:emp, gen_id(GEN_O_SERVICO_ITEM, 1), :id, :prod, :un, "
                        ":valor, 1, :valor, 1)"));
                    item.setParams({{QStringLiteral("emp"), codEmp},
                                    {QStringLiteral("id"), id},
                                    {QStringLiteral("prod"), produto->codigo},
                                    {QStringLiteral("un"), produto->unidade.left(5)},
                                    {QStringLiteral("valor"), produto->valor}});
                    item.exec();
                }
            });
            dm.Tran_Main->commitRetaining();
            ++r.criadas;
        } catch (const DbError &) {
            ++r.falhas;
        }
    }
    dm.Tran_Main->commitRetaining(); // lets go of the company's row
    return r;
}

} // namespace kx::services
