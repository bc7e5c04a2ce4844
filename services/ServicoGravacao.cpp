#include "services/ServicoGravacao.h"

#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "services/ServicoSql.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace kx::services {

namespace {

QDateTime diaSemHora(const QDate &d)
{
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

QVariant empresaAtual(TDM &dm)
{
    return dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
}

bool iguais(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() || (a.toString().trimmed().isEmpty() && b.toString().trimmed().isEmpty());
    const int ta = a.typeId(), tb = b.typeId();
    const auto numerico = [](int t) {
        return t == QMetaType::Double || t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Float;
    };
    if (numerico(ta) && numerico(tb))
        return std::abs(a.toDouble() - b.toDouble()) < 1e-9;
    if (ta == QMetaType::QDateTime || tb == QMetaType::QDateTime || ta == QMetaType::QDate || tb == QMetaType::QDate)
        return a.toDateTime() == b.toDateTime();
    return a.toString().trimmed() == b.toString().trimmed();
}

QVariant emColuna(const QString &coluna, const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return diaSemHora(v.toDate());
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty() && coluna != QLatin1String("TOM_PRE"))
        return QVariant();
    return v;
}

// The labels of the invoice's instalments as they are in the table.
QStringList duplicatasGravadas(TDM &dm, int idServico)
{
    QStringList r;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select DUP from O_SERVICO_FATU where ID_SERVICO = :id order by DUP"));
    q.setParam(QStringLiteral("id"), idServico);
    q.open();
    for (; !q.eof(); q.next())
        r << q.asString(QStringLiteral("DUP")).trimmed();
    return r;
}

// Receivables of a customer's documents; with `abertos`, the unsettled only,
// with `baixados` the settled only.
enum class Situacao { Todos, Abertos, Baixados };
QList<int> receberDosDocumentos(TDM &dm, const QVariant &codEmp, const QVariant &codCliente,
                                const QStringList &documentos, Situacao situacao)
{
    QList<int> r;
    QString sql = QStringLiteral("select ID_CPR from X_CPR where COD_EMP = :emp and COD_TIPO_LAN = 'R'\n"
                                 "and COD_CLIENTE is not distinct from :cli and trim(NUM_DOCUMENTO) = :doc");
    if (situacao == Situacao::Abertos)
        sql += QStringLiteral("\nand DATA_PAGAMENTO is null");
    else if (situacao == Situacao::Baixados)
        sql += QStringLiteral("\nand DATA_PAGAMENTO is not null");
    for (const QString &doc : documentos) {
        if (doc.isEmpty())
            continue;
        Query q(dm.DB_Main, dm.Tran_Main);
        q.setSql(sql + QStringLiteral("\norder by VENCIMENTO, ID_CPR"));
        q.setParam(QStringLiteral("emp"), codEmp);
        q.setParam(QStringLiteral("cli"), codCliente.toInt() > 0 ? codCliente : QVariant());
        q.setParam(QStringLiteral("doc"), doc.left(8));
        q.open();
        for (; !q.eof(); q.next())
            if (!r.contains(q.asInteger(QStringLiteral("ID_CPR"))))
                r << q.asInteger(QStringLiteral("ID_CPR"));
    }
    return r;
}

struct Cabecalho
{
    QVariant codEmp, codCliente;
    QString nota;
};

Cabecalho cabecalhoGravado(TDM &dm, int idServico)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select COD_EMP, COD_CLIENTE, NOTA from O_SERVICO where ID_SERVICO = :id"));
    q.setParam(QStringLiteral("id"), idServico);
    q.open();
    if (q.eof())
        return {};
    return {q.value(QStringLiteral("COD_EMP")), q.value(QStringLiteral("COD_CLIENTE")),
            q.value(QStringLiteral("NOTA")).isNull() ? QString() : q.asString(QStringLiteral("NOTA")).trimmed()};
}

// Holds the invoice's row for this desk until the commit: two desks never
// write the same invoice at once. False when the row is gone.
bool travaNota(TDM &dm, int idServico)
{
    return !primeiro(dm, QStringLiteral("select ID_SERVICO from O_SERVICO where ID_SERVICO = :id with lock"),
                     {{QStringLiteral("id"), idServico}})
                .isNull();
}

// The same invoice saved before: a provided one by its number and date, a
// taken one by number, date and the party that issued it. The company's row
// is held until the commit, so that of two desks saving it at once the
// second sees the first's.
void recusaRepetida(TDM &dm, const NotaServico &nota)
{
    static const QStringList chave{QStringLiteral("NOTA"), QStringLiteral("DATA"), QStringLiteral("TOM_PRE"),
                                   QStringLiteral("COD_CLIENTE")};
    if (nota.idServico != 0
        && std::all_of(chave.begin(), chave.end(),
                       [&](const QString &c) { return iguais(nota.campos.value(c), nota.lidos.value(c)); }))
        return;
    kx::data::inSavepointRetried(dm.DB_Main, dm.Tran_Main, QStringLiteral("TRAVA_NOTA_EMPRESA"), 40, 250, [&] {
        primeiro(dm, QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = :emp with lock"),
                 {{QStringLiteral("emp"), empresaAtual(dm)}});
    });
    const bool tomada = nota.valor(QStringLiteral("TOM_PRE")).toString().trimmed() == QLatin1String("T");
    const QVariant cliente = nota.valor(QStringLiteral("COD_CLIENTE"));
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select first 1 s.NOTA, s.DATA, s.VALOR, s.COD_CLIENTE, c.RAZAO_SOCIAL from O_SERVICO s\n"
                            "left join F_CLIENTE c on c.COD_EMP = s.COD_EMP and c.COD_CLIENTE = s.COD_CLIENTE\n"
                            "where s.COD_EMP = :emp and s.NOTA = :nota and s.DATA = :data and s.ID_SERVICO <> :id\n")
             + (tomada ? QStringLiteral("and s.TOM_PRE = 'T' and s.COD_CLIENTE is not distinct from :cli")
                       : QStringLiteral("and (s.TOM_PRE is null or s.TOM_PRE <> 'T')")));
    q.setParam(QStringLiteral("emp"), empresaAtual(dm));
    q.setParam(QStringLiteral("nota"), nota.valor(QStringLiteral("NOTA")));
    q.setParam(QStringLiteral("data"), diaSemHora(nota.valor(QStringLiteral("DATA")).toDate()));
    q.setParam(QStringLiteral("id"), nota.idServico);
    if (tomada)
        q.setParam(QStringLiteral("cli"), cliente.toInt() > 0 ? cliente : QVariant());
    q.open();
    if (q.eof())
        return;
    const QString quem = q.isNull(QStringLiteral("COD_CLIENTE"))
                             ? QStringLiteral("sem cliente")
                             : QStringLiteral("cliente %1 - %2")
                                   .arg(q.asString(QStringLiteral("COD_CLIENTE")).trimmed(),
                                        q.asString(QStringLiteral("RAZAO_SOCIAL")).trimmed());
    throw RecusaServico(MsgNotaRepetida.arg(q.asString(QStringLiteral("NOTA")).trimmed(),
                                            q.asDate(QStringLiteral("DATA")).toString(QStringLiteral("dd/MM/yyyy")),
                                            quem, FormatFloat(QStringLiteral("#,##0.00"),
                                                              q.asDouble(QStringLiteral("VALOR")))));
}

void gravaCabecalho(TDM &dm, NotaServico &nota)
{
    const QStringList &colunas = colunasNota();
    if (nota.idServico == 0) {
        nota.idServico = geraChave(dm, "GEN_O_SERVICO");
        QStringList nomes{QStringLiteral("ID_SERVICO"), QStringLiteral("COD_EMP"), QStringLiteral("COD_USUARIO")};
        QVariantMap valores{{QStringLiteral("ID_SERVICO"), nota.idServico},
                            {QStringLiteral("COD_EMP"), empresaAtual(dm)},
                            {QStringLiteral("COD_USUARIO"), usuarioAtual(dm)}};
        for (const QString &c : colunas)
            if (nota.campos.contains(c)) {
                nomes << c;
                valores.insert(c, emColuna(c, nota.campos.value(c)));
            }
        QStringList marcas;
        for (const QString &n : nomes)
            marcas << QLatin1Char(':') + n;
        executa(dm,
                QStringLiteral("insert into O_SERVICO (%1) values (%2)").arg(nomes.join(QLatin1Char(',')),
                                                                             marcas.join(QLatin1Char(','))),
                valores);
        return;
    }
    // Only what the entry changed is written, and only over what this desk
    // read: another desk's change since then refuses the save.
    QStringList mudadas;
    for (const QString &c : colunas)
        if (nota.campos.contains(c) && !iguais(nota.campos.value(c), nota.lidos.value(c)))
            mudadas << c;
    if (mudadas.isEmpty())
        return;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select %1 from O_SERVICO where ID_SERVICO = :id").arg(mudadas.join(QLatin1Char(','))));
    q.setParam(QStringLiteral("id"), nota.idServico);
    q.open();
    for (const QString &c : mudadas)
        if (!iguais(emColuna(c, q.value(c)), emColuna(c, nota.lidos.value(c))))
            throw RecusaServico(MsgNotaAlterada);
    q.close();
    QStringList sets;
    QVariantMap valores{{QStringLiteral("id"), nota.idServico}};
    for (const QString &c : mudadas) {
        sets << QStringLiteral("%1 = :%1").arg(c);
        valores.insert(c, emColuna(c, nota.campos.value(c)));
    }
    executa(dm, QStringLiteral("update O_SERVICO set %1 where ID_SERVICO = :id").arg(sets.join(QStringLiteral(", "))),
            valores);
}

void gravaItens(TDM &dm, NotaServico &nota)
{
    for (int id : std::as_const(nota.itensExcluidos))
        executa(dm, QStringLiteral("delete from O_SERVICO_ITEM where ID = :id and ID_SERVICO = :s"),
                {{QStringLiteral("id"), id}, {QStringLiteral("s"), nota.idServico}});
    for (ItemServico &it : nota.itens) {
        if (it.id != 0)
            continue;
        // Numbered on from the highest item in the table, under the invoice's
        // lock, so that no number is handed out twice.
        const QVariant max = primeiro(dm,
                                      QStringLiteral("select max(ITEM) from O_SERVICO_ITEM where COD_EMP = :emp "
                                                     "and ID_SERVICO = :s"),
                                      {{QStringLiteral("emp"), empresaAtual(dm)}, {QStringLiteral("s"), nota.idServico}});
        it.item = max.isNull() || max.toInt() < 1 ? 1 : max.toInt() + 1;
        it.id = geraChave(dm, "GEN_O_SERVICO_ITEM");
        executa(dm,
                QStringLiteral("insert into O_SERVICO_ITEM (COD_EMP, ID, ID_SERVICO, COD_PRODUTO, UNIDADE, "
                               "VALOR_UNITARIO, QUANTIDADE, SUB_TOTAL, ITEM) values (:emp, :id, :s, :prod, :un, "
                               ":vu, :qt, :st, :item)"),
                {{QStringLiteral("emp"), empresaAtual(dm)}, {QStringLiteral("id"), it.id},
                 {QStringLiteral("s"), nota.idServico}, {QStringLiteral("prod"), it.codProduto},
                 {QStringLiteral("un"), it.unidade.left(5)}, {QStringLiteral("vu"), it.valorUnitario},
                 {QStringLiteral("qt"), it.quantidade}, {QStringLiteral("st"), it.subTotal},
                 {QStringLiteral("item"), it.item}});
    }
    nota.itensExcluidos.clear();
}

std::vector<Parcela> parcelasGravadas(TDM &dm, int idServico)
{
    std::vector<Parcela> r;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select * from O_SERVICO_FATU where ID_SERVICO = :id order by DATAV, ID"));
    q.setParam(QStringLiteral("id"), idServico);
    q.open();
    for (; !q.eof(); q.next())
        r.push_back({q.asString(QStringLiteral("DUP")).trimmed(), q.asDate(QStringLiteral("DATAV")),
                     q.asDouble(QStringLiteral("VALOR"))});
    return r;
}

bool mesmasParcelas(const std::vector<Parcela> &a, const std::vector<Parcela> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Parcela &x, const Parcela &y) {
        return x.dup.trimmed() == y.dup.trimmed() && x.vencimento == y.vencimento
               && centavos(x.valor) == centavos(y.valor);
    });
}

std::vector<Parcela> parcelasDaNota(const NotaServico &nota)
{
    return nota.aPrazo ? nota.parcelas : std::vector<Parcela>();
}

// An edited invoice's instalments are rewritten only when this desk changed
// them, and only over the ones it read.
void gravaParcelas(TDM &dm, const NotaServico &nota, bool editada)
{
    if (editada) {
        if (mesmasParcelas(parcelasDaNota(nota), nota.parcelasLidas))
            return;
        if (!mesmasParcelas(parcelasGravadas(dm, nota.idServico), nota.parcelasLidas))
            throw RecusaServico(MsgNotaAlterada);
    }
    executa(dm, QStringLiteral("delete from O_SERVICO_FATU where ID_SERVICO = :s"),
            {{QStringLiteral("s"), nota.idServico}});
    if (!nota.aPrazo)
        return;
    for (const Parcela &p : nota.parcelas)
        executa(dm,
                QStringLiteral("insert into O_SERVICO_FATU (COD_EMP, ID_SERVICO, ID, DUP, VALOR, DATAV, COD_USUARIO) "
                               "values (:emp, :s, gen_id(GEN_O_SERVICO_FATU, 1), :dup, :valor, :datav, :usu)"),
                {{QStringLiteral("emp"), empresaAtual(dm)}, {QStringLiteral("s"), nota.idServico},
                 {QStringLiteral("dup"), p.dup}, {QStringLiteral("valor"), p.valor},
                 {QStringLiteral("datav"), diaSemHora(p.vencimento)}, {QStringLiteral("usu"), usuarioAtual(dm)}});
}

void gravaReceber(TDM &dm, const NotaServico &nota, const QStringList &documentosAntigos)
{
    const QVariant codEmp = empresaAtual(dm);
    const QVariant codCliente = nota.valor(QStringLiteral("COD_CLIENTE"));
    const QString numero = nota.valor(QStringLiteral("NOTA")).toString().trimmed();
    QStringList documentos = documentosAntigos;
    documentos << numero;
    for (const Parcela &p : nota.parcelas)
        documentos << p.dup;
    documentos.removeDuplicates();
    const QString produto = nota.itens.empty() ? QString() : nota.itens.front().codProduto;

    const QList<int> existentes = receberDosDocumentos(dm, codEmp, codCliente, documentos, Situacao::Abertos);
    if (!existentes.isEmpty()) {
        for (int id : existentes)
            executa(dm, QStringLiteral("update X_CPR set OBSREC = :obs where ID_CPR = :id"),
                    {{QStringLiteral("obs"), produto.isEmpty() ? QVariant() : QVariant(produto)},
                     {QStringLiteral("id"), id}});
        return;
    }
    const ContaReceita conta = contaReceita(dm, codEmp.toInt());
    const QDate hoje = kx::clock::today();
    auto cria = [&](const QString &doc, const QDate &vencimento, double valor) {
        executa(dm,
                QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, ID_CAP, COD_USUARIO, COD_TIPO_LAN, NUM_DOCUMENTO, "
                               "EMISSAO, VENCIMENTO, VALOR, NUM_CONTA, COD_CONTA, OBSREC, COD_CLIENTE, HISTORICO) "
                               "values (gen_id(GEN_X_CPR, 1), :emp, :cap, :usu, 'R', :doc, :emi, :venc, :valor, "
                               "'CAIXA', :conta, :obs, :cli, :hist)"),
                {{QStringLiteral("emp"), codEmp},
                 {QStringLiteral("cap"), conta.idCap},
                 {QStringLiteral("usu"), usuarioAtual(dm)},
                 {QStringLiteral("doc"), doc},
                 {QStringLiteral("emi"), diaSemHora(hoje)},
                 {QStringLiteral("venc"), diaSemHora(vencimento)},
                 {QStringLiteral("valor"), valor},
                 {QStringLiteral("conta"), conta.codConta.isEmpty() ? QVariant() : QVariant(conta.codConta)},
                 {QStringLiteral("obs"), produto.isEmpty() ? QVariant() : QVariant(produto)},
                 {QStringLiteral("cli"), codCliente.toInt() > 0 ? codCliente : QVariant()},
                 {QStringLiteral("hist"), QStringLiteral("VR. REF. DOC. ") + doc}});
    };
    if (nota.aPrazo && !nota.parcelas.empty()) {
        for (const Parcela &p : nota.parcelas)
            cria(p.dup, p.vencimento, centavos(p.valor));
    } else {
        // A cash sale is received net of what the taker retained, as the
        // instalments of a credit sale are.
        const double retido = totalRetido(nota.numero(QStringLiteral("ISS_RETIDO")),
                                          nota.numero(QStringLiteral("VALOR_RTI")), nota.numero(QStringLiteral("VALORD")),
                                          nota.numero(QStringLiteral("VALOR_IRA")));
        cria(numero, nota.valor(QStringLiteral("DATA")).toDate(),
             valorLiquido(nota.numero(QStringLiteral("VALOR")), retido));
    }
}

void gravaTaxasDaEmpresa(TDM &dm, const TaxasDigitadas &taxas, const QDate &data)
{
    const QVariant codEmp = empresaAtual(dm);
    executa(dm,
            QStringLiteral("update O_EMPRESA set ALISS = :a where COD_EMP = :emp and (ALISS is null or ALISS <= 0)"),
            {{QStringLiteral("a"), taxas.aliquotaIss}, {QStringLiteral("emp"), codEmp}});
    executa(dm,
            QStringLiteral("update O_EMPRESA set IRRFS = :a where COD_EMP = :emp and (IRRFS is null or IRRFS <= 0)"),
            {{QStringLiteral("a"), taxas.aliquotaIrrf}, {QStringLiteral("emp"), codEmp}});
    if (data.isValid())
        executa(dm,
                QStringLiteral("update O_IM set ALIMPFR = :a where MES = :mes and ANO = :ano "
                               "and (ALIMPFR is null or ALIMPFR <= 0)"),
                {{QStringLiteral("a"), taxas.aliquotaLei10833},
                 {QStringLiteral("mes"), data.month()},
                 {QStringLiteral("ano"), data.year()}});
}

} // namespace

const QStringList &colunasNota()
{
    static const QStringList c = {
        QStringLiteral("DATA"),       QStringLiteral("NOTA"),      QStringLiteral("NOTAF"),
        QStringLiteral("VALOR"),      QStringLiteral("VALORBC"),   QStringLiteral("VALORD"),
        QStringLiteral("ISS"),        QStringLiteral("ISS_RETIDO"), QStringLiteral("COD_CLIENTE"),
        QStringLiteral("COD_TOMADOR"), QStringLiteral("VALOR_RTI"), QStringLiteral("COD_IR"),
        QStringLiteral("COD_IRA"),    QStringLiteral("BCIMP"),     QStringLiteral("VALOR_IRA"),
        QStringLiteral("COD_CCUSTO"), QStringLiteral("VNTIS"),     QStringLiteral("VMATER"),
        QStringLiteral("OBS"),        QStringLiteral("TPSERVICO"), QStringLiteral("TOM_PRE"),
    };
    return c;
}

int NotaServico::proximoItem() const
{
    int max = 0;
    for (const ItemServico &it : itens)
        max = std::max(max, it.item);
    return max + 1;
}

void NotaServico::adicionaItem(const QString &codProduto, const QString &unidade, double quantidade,
                               double valorUnitario)
{
    ItemServico it;
    it.item = proximoItem();
    it.codProduto = codProduto;
    it.unidade = unidade;
    it.quantidade = quantidade;
    it.valorUnitario = valorUnitario;
    it.subTotal = quatroCasas(quantidade * valorUnitario);
    itens.push_back(it);
}

void NotaServico::excluiItem(int indice)
{
    if (indice < 0 || indice >= int(itens.size()))
        return;
    if (itens[indice].id != 0)
        itensExcluidos << itens[indice].id;
    itens.erase(itens.begin() + indice);
}

NotaServico carregaNota(TDM &dm, int idServico)
{
    NotaServico n;
    n.idServico = idServico;
    {
        Query q(dm.DB_Main, dm.Tran_Main);
        q.setSql(QStringLiteral("select * from O_SERVICO where ID_SERVICO = :id"));
        q.setParam(QStringLiteral("id"), idServico);
        q.open();
        if (q.eof())
            throw RecusaServico(MsgNotaAlterada);
        for (const QString &c : colunasNota()) {
            QVariant v = q.value(c);
            if (c == QLatin1String("DATA") && !v.isNull())
                v = q.asDate(c);
            n.campos.insert(c, v);
        }
        n.lidos = n.campos;
    }
    {
        Query q(dm.DB_Main, dm.Tran_Main);
        q.setSql(QStringLiteral("select * from O_SERVICO_ITEM where ID_SERVICO = :id order by ITEM, ID"));
        q.setParam(QStringLiteral("id"), idServico);
        q.open();
        for (; !q.eof(); q.next()) {
            ItemServico it;
            it.id = q.asInteger(QStringLiteral("ID"));
            it.item = q.asInteger(QStringLiteral("ITEM"));
            it.codProduto = q.asString(QStringLiteral("COD_PRODUTO"));
            it.unidade = q.asString(QStringLiteral("UNIDADE"));
            it.quantidade = q.asDouble(QStringLiteral("QUANTIDADE"));
            it.valorUnitario = q.asDouble(QStringLiteral("VALOR_UNITARIO"));
            it.subTotal = q.asDouble(QStringLiteral("SUB_TOTAL"));
            n.itens.push_back(it);
        }
    }
    n.parcelas = parcelasGravadas(dm, idServico);
    n.parcelasLidas = n.parcelas;
    n.aPrazo = !n.parcelas.empty();
    return n;
}

int gravaNota(TDM &dm, NotaServico &nota, const TaxasDigitadas &taxas)
{
    bool ok = false;
    const int numero = nota.valor(QStringLiteral("NOTA")).toString().trimmed().toInt(&ok);
    if (!ok)
        throw RecusaServico(MsgErroGravacao);
    nota.campos.insert(QStringLiteral("NOTA"), numero);
    const QString fim = nota.valor(QStringLiteral("NOTAF")).toString().trimmed();
    if (!fim.isEmpty()) {
        const int notaf = fim.toInt(&ok);
        if (!ok)
            throw RecusaServico(MsgErroGravacao);
        nota.campos.insert(QStringLiteral("NOTAF"), notaf);
    }
    if (!nota.valor(QStringLiteral("DATA")).toDate().isValid())
        throw RecusaServico(MsgErroGravacao);

    const NotaServico antes = nota;
    try {
        kx::data::inSavepoint(dm.DB_Main, dm.Tran_Main, QStringLiteral("GRAVA_SERVICO"), [&] {
            QStringList documentosAntigos;
            const bool editada = nota.idServico != 0;
            if (editada) {
                if (!travaNota(dm, nota.idServico))
                    throw RecusaServico(MsgNotaAlterada);
                const Cabecalho c = cabecalhoGravado(dm, nota.idServico);
                documentosAntigos << c.nota << duplicatasGravadas(dm, nota.idServico);
            }
            recusaRepetida(dm, nota);
            gravaCabecalho(dm, nota);
            gravaItens(dm, nota);
            gravaParcelas(dm, nota, editada);
            if (mantemContasReceber(dm.OS_Empresas->field(QStringLiteral("MJM_CONV_VAL"))->asString()))
                gravaReceber(dm, nota, documentosAntigos);
            gravaTaxasDaEmpresa(dm, taxas, nota.valor(QStringLiteral("DATA")).toDate());
        });
    } catch (...) {
        nota = antes; // keys and item numbers drawn for what was rolled back
        throw;
    }
    dm.Tran_Main->commitRetaining();
    nota.lidos = nota.campos;
    nota.parcelasLidas = parcelasDaNota(nota);
    return nota.idServico;
}

QList<int> receberDaNota(TDM &dm, int idServico)
{
    const Cabecalho c = cabecalhoGravado(dm, idServico);
    QStringList docs{c.nota};
    docs << duplicatasGravadas(dm, idServico);
    return receberDosDocumentos(dm, c.codEmp, c.codCliente, docs, Situacao::Todos);
}

void excluiNota(TDM &dm, int idServico)
{
    kx::data::inSavepoint(dm.DB_Main, dm.Tran_Main, QStringLiteral("EXCLUI_SERVICO"), [&] {
        if (!travaNota(dm, idServico))
            return; // already gone
        const Cabecalho c = cabecalhoGravado(dm, idServico);
        QStringList docs{c.nota};
        docs << duplicatasGravadas(dm, idServico);
        if (!receberDosDocumentos(dm, c.codEmp, c.codCliente, docs, Situacao::Baixados).isEmpty())
            throw RecusaServico(MsgReceberBaixado);
        for (int id : receberDosDocumentos(dm, c.codEmp, c.codCliente, docs, Situacao::Abertos))
            executa(dm, QStringLiteral("delete from X_CPR where ID_CPR = :id"), {{QStringLiteral("id"), id}});
        excluiItensEParcelas(dm, idServico);
        executa(dm, QStringLiteral("delete from O_SERVICO where ID_SERVICO = :s"), {{QStringLiteral("s"), idServico}});
    });
    dm.Tran_Main->commitRetaining();
}

void excluiItensEParcelas(TDM &dm, const QVariant &idServico)
{
    const QVariantMap chave{{QStringLiteral("s"), idServico}};
    executa(dm, QStringLiteral("delete from O_SERVICO_ITEM where ID_SERVICO = :s"), chave);
    executa(dm, QStringLiteral("delete from O_SERVICO_FATU where ID_SERVICO = :s"), chave);
}

void garanteSerieServico(TDM &dm)
{
    const QVariantMap emp{{QStringLiteral("emp"), empresaAtual(dm)}};
    const kx::data::ConsultaSql serie{QStringLiteral("SELECT * FROM F_Aidf\nwhere cod_emp = :emp\nAND ESPECIE = 'NFS'\n"
                                                     "AND SERIE = 'B1'"),
                                      emp};
    kx::data::reabre(dm.FS_Aidf, serie);
    if (!dm.FS_Aidf->isEmpty())
        return;
    kx::data::inSavepointRetried(dm.DB_Main, dm.Tran_Main, QStringLiteral("SERIE_SERVICO"), 20, 100, [&] {
        primeiro(dm, QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = :emp with lock"), emp);
        kx::data::reabre(dm.FS_Aidf, serie);
        if (!dm.FS_Aidf->isEmpty())
            return;
        dm.FS_Aidf->append();
        dm.FS_Aidf->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("NOTA FISCAL DE PRESTAÇÃO DE SERVIÇOS"));
        dm.FS_Aidf->setValue(QStringLiteral("ESPECIE"), QStringLiteral("NFS"));
        dm.FS_Aidf->setValue(QStringLiteral("SERIE"), QStringLiteral("B1"));
        dm.FS_Aidf->setValue(QStringLiteral("COD_MODELO"), QStringLiteral("04"));
        dm.FS_Aidf->post();
    });
    dm.Tran_Main->commitRetaining(); // lets go of the company's row
}

ContaReceita contaReceita(TDM &dm, int codEmp)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select COD_CONTA, ID_CAP, DESCRICAO from X_CAP where COD_EMP = :emp order by COD_CONTA"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.open();
    ContaReceita ultima;
    for (; !q.eof(); q.next()) {
        ContaReceita c{q.asString(QStringLiteral("COD_CONTA")), q.value(QStringLiteral("ID_CAP"))};
        if (q.asString(QStringLiteral("DESCRICAO")).contains(QLatin1String("SERVICO")))
            return c;
        ultima = c;
    }
    return ultima;
}

} // namespace kx::services
