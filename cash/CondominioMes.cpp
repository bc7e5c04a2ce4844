#include "cash/CondominioMes.h"

#include "common/NumberFormat.h"
#include "data/Savepoint.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QThread>

#include <cmath>

namespace kx::cash {

namespace {

QVariant dia(const QDate &d)
{
    return d.startOfDay();
}

qint64 centavos(double valor)
{
    return std::llround(valor * 100.0);
}

QString emReais(qint64 centavos)
{
    return FormatFloat(QStringLiteral("###,###,##0.00"), centavos / 100.0);
}

} // namespace

// --- the month and the parameters ---------------------------------------------------

MesCondominio mesAnterior(const MesCondominio &mes)
{
    const QDate primeiro = mes.primeiro.addMonths(-1);
    return {primeiro, mes.primeiro.addDays(-1)};
}

ParametrosCondominio parametrosCondominio(Database *database, Transaction *transaction, int empresa)
{
    Query q(database, transaction);
    q.setSql(QStringLiteral("select TRF, PESOBOT, VALORBOT, COEF_COND, DIA_COBCOND, EMI_COND_DFM, VENC_COND_MES "
                            "from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), empresa);
    q.open();
    ParametrosCondominio p;
    if (q.eof())
        return p;
    // Parameters never typed count as 0.
    p.taxaFundo = q.asDouble(QStringLiteral("TRF"));
    p.pesoBotija = q.asDouble(QStringLiteral("PESOBOT"));
    p.valorBotija = q.asDouble(QStringLiteral("VALORBOT"));
    p.coeficiente = q.asDouble(QStringLiteral("COEF_COND"));
    p.diaCobranca = q.asInteger(QStringLiteral("DIA_COBCOND"));
    p.perguntaVencimento = q.asString(QStringLiteral("EMI_COND_DFM")).trimmed() == QLatin1String("S");
    p.vencimentoNoMes = q.asString(QStringLiteral("VENC_COND_MES")).trimmed() == QLatin1String("S");
    return p;
}

QString vencimentoProposto(const MesCondominio &mes, const ParametrosCondominio &p)
{
    if (!p.perguntaVencimento)
        return mes.ultimo.toString(QStringLiteral("dd/MM/yyyy"));
    if (p.diaCobranca > 0) {
        const QDate noMes = p.vencimentoNoMes ? mes.primeiro : mes.primeiro.addDays(15 + 30);
        return QStringLiteral("%1/%2").arg(p.diaCobranca, 2, 10, QLatin1Char('0')).arg(noMes.toString(QStringLiteral("MM/yyyy")));
    }
    return mes.ultimo.addDays(6).toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<double> leituraGas(Database *database, Transaction *transaction, int empresa, const QString &numapt,
                                 const MesCondominio &mes)
{
    Query q(database, transaction);
    q.setSql(QStringLiteral("select first 1 VALOR from M_GAS_MES where COD_EMP = :emp and NUMAPT = :numapt "
                            "and DATAL between :vmesi and :vmesf order by ID"));
    q.setParams({{QStringLiteral("emp"), empresa},
                 {QStringLiteral("numapt"), numapt},
                 {QStringLiteral("vmesi"), dia(mes.primeiro)},
                 {QStringLiteral("vmesf"), dia(mes.ultimo)}});
    q.open();
    if (q.eof() || q.isNull(QStringLiteral("VALOR")))
        return std::nullopt;
    return q.asDouble(QStringLiteral("VALOR"));
}

double precoGasM3(const ParametrosCondominio &p)
{
    if (p.coeficiente <= 0 || p.pesoBotija <= 0)
        return 0;
    return p.valorBotija / p.pesoBotija * p.coeficiente;
}

QList<double> reparte(const QList<double> &exatas)
{
    QList<qint64> cotas;
    double soma = 0;
    qint64 somaCotas = 0;
    for (double e : exatas) {
        soma += e;
        cotas << centavos(RoundHalfEven(e, 2));
        somaCotas += cotas.last();
    }
    qint64 falta = centavos(RoundHalfEven(soma, 2)) - somaCotas;
    // Each share was rounded by at most half a cent, so one pass over the
    // shares above zero places every cent.
    while (falta != 0) {
        bool algum = false;
        for (int i = 0; i < cotas.size() && falta != 0; ++i) {
            if (exatas.at(i) <= 0)
                continue;
            algum = true;
            const qint64 passo = falta > 0 ? 1 : -1;
            cotas[i] += passo;
            falta -= passo;
        }
        if (!algum)
            break;
    }
    QList<double> out;
    for (qint64 c : cotas)
        out << c / 100.0;
    return out;
}

QString msgItemRepetido(const QString &item)
{
    return QStringLiteral("Já existe o item %1 neste mês. Use outro código.").arg(item.trimmed());
}

QString msgApartamentoOcupado(const QString &numapt)
{
    return QStringLiteral("O apartamento %1 está sendo alterado em outra estação. Aguarde e digite o valor novamente.")
        .arg(numapt.trimmed());
}

QString msgApartamentoEmOutraEstacao(const QString &numapt)
{
    return QStringLiteral("O apartamento %1 está sendo calculado em outra estação. O cálculo parou nele; "
                          "calcule-o novamente em seguida.")
        .arg(numapt.trimmed());
}

QString msgApartamentosPagos(const QStringList &numapts)
{
    return QStringLiteral("Apartamentos não calculados, pois a conta do vencimento já foi paga: %1")
        .arg(numapts.join(QStringLiteral(", ")));
}

// --- the month ---------------------------------------------------------------------

struct CondominioMes::Item
{
    QString item;
    QString descricao;
    QString opcao;
    double valort = 0;
    bool compoe = false;
};

struct CondominioMes::Unidade
{
    int id = 0;
    QString numapt;
    double metragem = 0;
    QString codFracao;
};

struct CondominioMes::Fracao
{
    struct Despesa
    {
        QString codigo;
        QString descricao;
        double valor = 0;
    };
    bool existe = false;
    double perc = 0;
    QList<Despesa> despesas;
};

namespace {

class Sql
{
public:
    Sql(Database *db, Transaction *tr, QVariantMap base) : m_db(db), m_tr(tr), m_base(std::move(base)) {}

    // The month's and the company's values are there for every statement
    // that names them.
    void bind(Query &q, const QVariantMap &params) const
    {
        const QStringList nomes = q.paramNames();
        for (auto it = m_base.cbegin(); it != m_base.cend(); ++it)
            if (nomes.contains(it.key(), Qt::CaseInsensitive))
                q.setParam(it.key(), it.value());
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParam(it.key(), it.value());
    }

    void exec(const QString &sql, const QVariantMap &params = {}) const
    {
        Query q(m_db, m_tr);
        q.setSql(sql);
        bind(q, params);
        q.exec();
    }

    QVariant scalar(const QString &sql, const QVariantMap &params = {}) const
    {
        Query q(m_db, m_tr);
        q.setSql(sql);
        bind(q, params);
        q.open();
        return q.eof() ? QVariant() : q.value(0);
    }

    template <class Row>
    void rows(const QString &sql, const QVariantMap &params, Row row) const
    {
        Query q(m_db, m_tr);
        q.setSql(sql);
        bind(q, params);
        for (q.open(); !q.eof(); q.next())
            row(q);
    }

private:
    Database *m_db;
    Transaction *m_tr;
    QVariantMap m_base;
};

Sql sqlDoMes(Database *db, Transaction *tr, int empresa, const MesCondominio &mes, const QVariant &usuario)
{
    return Sql(db, tr,
               {{QStringLiteral("emp"), empresa},
                {QStringLiteral("vmesi"), dia(mes.primeiro)},
                {QStringLiteral("vmesf"), dia(mes.ultimo)},
                {QStringLiteral("seguinte"), dia(mes.ultimo.addDays(1))},
                {QStringLiteral("usu"), usuario}});
}

QVariant nulo(const QString &texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

} // namespace

CondominioMes::CondominioMes(Database *database, Transaction *transaction, int empresa, const MesCondominio &mes,
                             const QVariant &usuario)
    : m_db(database), m_tr(transaction), m_empresa(empresa), m_mes(mes), m_usuario(usuario)
{
}

void CondominioMes::setEspera(int tentativas, int intervaloMs)
{
    m_tentativas = std::max(1, tentativas);
    m_intervaloMs = std::max(0, intervaloMs);
}

namespace {

// Thrown by the work when another desk holds, uncommitted, a row it needs.
struct EmOutraEstacao
{
};

} // namespace

template <class Work>
bool CondominioMes::tentando(const QString &nome, Work work)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            kx::data::inSavepoint(m_db, m_tr, nome, work);
            return true;
        } catch (const DbError &e) {
            if (!e.isLockConflict())
                throw;
        } catch (const EmOutraEstacao &) {
        }
        if (tentativa >= m_tentativas)
            return false;
        QThread::msleep(static_cast<unsigned long>(m_intervaloMs));
    }
}

bool CondominioMes::temOrcamento() const
{
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    return sql.scalar(QStringLiteral("select count(*) from M_ORCAMENTO where COD_EMP = :emp "
                                     "and DATAL between :vmesi and :vmesf"))
               .toInt()
           > 0;
}

CondominioMes::Abertura CondominioMes::abre()
{
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    const QString doMes = QStringLiteral(" where COD_EMP = :emp and DATAA >= :vmesi and DATAA < :seguinte");
    Abertura a;
    const bool feito = tentando(QStringLiteral("ABRE_MES_CONDOMINIO"), [&] {
        a.carregado = false;
        seguraMes();
        const bool aberto =
            sql.scalar(QStringLiteral("select count(*) from O_ACM_MES") + doMes + QStringLiteral(" and MACM_CONDO = '*'"))
                .toInt()
            > 0;
        if (aberto && temOrcamento())
            return;
        carrega(mesAnterior(m_mes), nullptr);
        sql.exec(QStringLiteral("update O_ACM_MES set MACM_CONDO = '*'") + doMes);
        a.carregado = true;
    });
    if (!feito)
        return {false, MsgMesEmOutraEstacao};
    m_tr->commitRetaining();
    return a;
}

void CondominioMes::seguraMes()
{
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    const QString doMes = QStringLiteral(" where COD_EMP = :emp and DATAA >= :vmesi and DATAA < :seguinte");
    if (sql.scalar(QStringLiteral("select count(*) from O_ACM_MES") + doMes).toInt() == 0) {
        try {
            sql.exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, COD_USUARIO) values (:emp, :vmesf, :usu)"));
        } catch (const DbError &e) {
            // Another desk's row, committed since the count or not yet.
            if (!e.isDuplicateKey())
                throw;
        }
    }
    // Held until the work is committed, so that a second desk waits for it
    // and then finds the month's items. A row this desk cannot see is
    // another desk's, still being written.
    Query trava(m_db, m_tr);
    trava.setSql(QStringLiteral("update O_ACM_MES set MACM_CONDO = MACM_CONDO") + doMes);
    sql.bind(trava, {});
    trava.exec();
    if (trava.rowsAffected() == 0)
        throw EmOutraEstacao();
}

CondominioMes::Copia CondominioMes::copia(const MesCondominio &origem)
{
    Copia c;
    // One desk at a time, as the month's opening: items copied twice would
    // be charged twice.
    const bool feito = tentando(QStringLiteral("COPIA_MES_CONDOMINIO"), [&] {
        c = Copia{};
        seguraMes();
        carrega(origem, &c);
    });
    if (!feito) {
        c = Copia{};
        c.conflito = MsgItensEmOutraEstacao;
        return c;
    }
    m_tr->commitRetaining();
    return c;
}

void CondominioMes::carrega(const MesCondominio &origem, Copia *copia)
{
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    const QVariantMap daOrigem{{QStringLiteral("oi"), dia(origem.primeiro)}, {QStringLiteral("of"), dia(origem.ultimo)}};
    Copia contagem;

    QList<Item> fixos;
    sql.rows(QStringLiteral("select ITEM, DESCRICAO, OPCAOC, VALORT, COMPOEFR from M_ORCAMENTO "
                            "where COD_EMP = :emp and DATAL between :oi and :of and FIXO = 'S' order by ITEM"),
             daOrigem, [&](Query &q) {
                 fixos.append({q.asString(QStringLiteral("ITEM")), q.asString(QStringLiteral("DESCRICAO")),
                               q.asString(QStringLiteral("OPCAOC")), q.asDouble(QStringLiteral("VALORT")),
                               q.asString(QStringLiteral("COMPOEFR")) == QLatin1String("S")});
             });
    contagem.itensNaOrigem = int(fixos.size());
    for (const Item &i : fixos) {
        const QVariantMap p{{QStringLiteral("item"), nulo(i.item)}};
        if (sql.scalar(QStringLiteral("select count(*) from M_ORCAMENTO where COD_EMP = :emp "
                                      "and DATAL between :vmesi and :vmesf and ITEM is not distinct from :item"),
                       p)
                .toInt()
            > 0)
            continue;
        sql.exec(QStringLiteral("insert into M_ORCAMENTO (ID, DATAL, COD_EMP, ITEM, DESCRICAO, OPCAOC, VALORT, "
                                "COMPOEFR, FIXO, COD_USUARIO) values (gen_id(GEN_M_ORCAMENTO, 1), :vmesf, :emp, "
                                ":item, :descricao, :opcao, :valort, :compoe, 'S', :usu)"),
                 {{QStringLiteral("item"), nulo(i.item)},
                  {QStringLiteral("descricao"), nulo(i.descricao)},
                  {QStringLiteral("opcao"), nulo(i.opcao)},
                  {QStringLiteral("valort"), i.valort},
                  {QStringLiteral("compoe"), i.compoe ? QStringLiteral("S") : QStringLiteral("N")}});
        ++contagem.itensCopiados;
    }

    struct Valor
    {
        QString numapt, item, descricao;
        QVariant valor;
    };
    QList<Valor> valores;
    // An item code fixed and individual in any month of the company.
    sql.rows(QStringLiteral("select l.NUMAPT, l.ITEM, l.DESCRICAO, l.VALOR from M_ORCA_MES l "
                            "where l.COD_EMP = :emp and l.DATAL between :oi and :of and exists (select 1 from "
                            "M_ORCAMENTO o where o.COD_EMP = :emp and o.ITEM = l.ITEM and o.FIXO = 'S' "
                            "and o.OPCAOC = 'I') order by l.NUMAPT, l.ITEM"),
             daOrigem, [&](Query &q) {
                 valores.append({q.asString(QStringLiteral("NUMAPT")), q.asString(QStringLiteral("ITEM")),
                                 q.asString(QStringLiteral("DESCRICAO")), q.value(QStringLiteral("VALOR"))});
             });
    contagem.valoresNaOrigem = int(valores.size());
    for (const Valor &v : valores) {
        const QVariantMap p{{QStringLiteral("numapt"), v.numapt}, {QStringLiteral("item"), v.item}};
        if (sql.scalar(QStringLiteral("select count(*) from M_ORCA_MES where COD_EMP = :emp and NUMAPT = :numapt "
                                      "and DATAL between :vmesi and :vmesf and ITEM = :item"),
                       p)
                .toInt()
            > 0)
            continue;
        sql.exec(QStringLiteral("insert into M_ORCA_MES (ID, DATAL, COD_EMP, NUMAPT, ITEM, DESCRICAO, VALOR, "
                                "COD_USUARIO) values (gen_id(GEN_M_ORCA_MES, 1), :vmesf, :emp, :numapt, :item, "
                                ":descricao, :valor, :usu)"),
                 {{QStringLiteral("numapt"), v.numapt},
                  {QStringLiteral("item"), v.item},
                  {QStringLiteral("descricao"), nulo(v.descricao)},
                  {QStringLiteral("valor"), v.valor}});
        ++contagem.valoresCopiados;
    }
    if (copia)
        *copia = contagem;
}

QString CondominioMes::recusaItem(const QString &item, const QVariant &id)
{
    // Items are matched by their code: two of one month would both be
    // charged the shares of one of them.
    if (item.trimmed().isEmpty())
        return MsgItemSemCodigo;
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    // A refusal lets the month go at once: the user may stay on the item.
    struct Repetido
    {
    };
    try {
        const bool feito = tentando(QStringLiteral("ITEM_MES_CONDOMINIO"), [&] {
            seguraMes();
            if (sql.scalar(QStringLiteral("select count(*) from M_ORCAMENTO where COD_EMP = :emp and DATAL between "
                                          ":vmesi and :vmesf and trim(ITEM) = :item and ID is distinct from :id"),
                           {{QStringLiteral("item"), item.trimmed()}, {QStringLiteral("id"), id}})
                    .toInt()
                > 0)
                throw Repetido();
        });
        return feito ? QString() : MsgItensEmOutraEstacao;
    } catch (const Repetido &) {
        return msgItemRepetido(item.trimmed());
    }
}

QString CondominioMes::gravaValor(const QString &numapt, const QString &item, const QString &descricao, bool leitura,
                                  double valor)
{
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    const QVariantMap apt{{QStringLiteral("numapt"), numapt.trimmed()}};
    const QVariantMap comDescricao{{QStringLiteral("numapt"), numapt.trimmed()},
                                   {QStringLiteral("descricao"), descricao.trimmed()}};
    const bool feito = tentando(QStringLiteral("VALOR_APARTAMENTO"), [&] {
        sql.scalar(QStringLiteral("select ID from M_APARTAMENTO where COD_EMP = :emp and NUMAPT = :numapt with lock"), apt);
        // Read under the hold: a line another desk wrote meanwhile is changed, not doubled.
        const QVariant id =
            leitura ? sql.scalar(QStringLiteral("select first 1 ID from M_GAS_MES where COD_EMP = :emp and NUMAPT = "
                                                ":numapt and DATAL between :vmesi and :vmesf order by ID"),
                                 apt)
                    : sql.scalar(QStringLiteral("select first 1 ID from M_ORCA_MES where COD_EMP = :emp and NUMAPT = "
                                                ":numapt and DATAL between :vmesi and :vmesf and trim(DESCRICAO) = "
                                                ":descricao order by ITEM desc, ID desc"),
                                 comDescricao);
        if (!id.isNull()) {
            sql.exec(QStringLiteral("update %1 set VALOR = :valor where ID = :id and COD_EMP = :emp")
                         .arg(leitura ? QStringLiteral("M_GAS_MES") : QStringLiteral("M_ORCA_MES")),
                     {{QStringLiteral("valor"), valor}, {QStringLiteral("id"), id}});
        } else if (leitura) {
            sql.exec(QStringLiteral("insert into M_GAS_MES (ID, DATAL, COD_EMP, NUMAPT, VALOR, COD_USUARIO) values "
                                    "(gen_id(GEN_M_GAS_MES, 1), :vmesf, :emp, :numapt, :valor, :usu)"),
                     {{QStringLiteral("numapt"), numapt.trimmed()}, {QStringLiteral("valor"), valor}});
        } else {
            sql.exec(QStringLiteral("insert into M_ORCA_MES (ID, DATAL, COD_EMP, NUMAPT, ITEM, DESCRICAO, VALOR, "
                                    "COD_USUARIO) values (gen_id(GEN_M_ORCA_MES, 1), :vmesf, :emp, :numapt, :item, "
                                    ":descricao, :valor, :usu)"),
                     {{QStringLiteral("numapt"), numapt.trimmed()},
                      {QStringLiteral("item"), nulo(item)},
                      {QStringLiteral("descricao"), nulo(descricao)},
                      {QStringLiteral("valor"), valor}});
        }
    });
    if (!feito)
        return msgApartamentoOcupado(numapt);
    m_tr->commitRetaining();
    return {};
}

int CondominioMes::criaLeituras(const QStringList &apartamentos)
{
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    if (sql.scalar(QStringLiteral("select count(*) from M_ORCAMENTO where COD_EMP = :emp "
                                  "and DATAL between :vmesi and :vmesf and OPCAOC = 'L'"))
            .toInt()
        == 0)
        return 0;
    int feitas = 0;
    for (const QString &numapt : apartamentos) {
        const QVariantMap apt{{QStringLiteral("numapt"), numapt.trimmed()}};
        int feita = 0;
        // The unit is held until its row is committed: a second desk showing
        // the page at once waits and then finds the row instead of adding
        // another. A unit the other desk keeps is left to it.
        tentando(QStringLiteral("CRIA_LEITURA"), [&] {
            sql.scalar(QStringLiteral("select ID from M_APARTAMENTO where COD_EMP = :emp and NUMAPT = :numapt "
                                      "with lock"),
                       apt);
            Query q(m_db, m_tr);
            q.setSql(QStringLiteral("insert into M_GAS_MES (ID, DATAL, COD_EMP, NUMAPT, COD_USUARIO) "
                                    "select gen_id(GEN_M_GAS_MES, 1), :vmesf, :emp, :numapt, :usu from RDB$DATABASE "
                                    "where not exists (select 1 from M_GAS_MES where COD_EMP = :emp "
                                    "and NUMAPT = :numapt and DATAL between :vmesi and :vmesf)"));
            sql.bind(q, apt);
            q.exec();
            feita = int(q.rowsAffected());
        });
        feitas += feita;
        m_tr->commitRetaining();
    }
    return feitas;
}

// --- the calculation -------------------------------------------------------------------

QList<CondominioMes::Item> CondominioMes::itens() const
{
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    QList<Item> out;
    sql.rows(QStringLiteral("select ITEM, DESCRICAO, OPCAOC, VALORT, COMPOEFR from M_ORCAMENTO "
                            "where COD_EMP = :emp and DATAL between :vmesi and :vmesf order by ITEM"),
             {}, [&](Query &q) {
                 out.append({q.asString(QStringLiteral("ITEM")), q.asString(QStringLiteral("DESCRICAO")),
                             q.asString(QStringLiteral("OPCAOC")).trimmed().toUpper(), q.asDouble(QStringLiteral("VALORT")),
                             q.asString(QStringLiteral("COMPOEFR")).trimmed() == QLatin1String("S")});
             });
    return out;
}

QList<CondominioMes::Unidade> CondominioMes::unidades() const
{
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    QList<Unidade> out;
    sql.rows(QStringLiteral("select ID, NUMAPT, METRAGEM, COD_FRACAO from M_APARTAMENTO where COD_EMP = :emp "
                            "order by NUMAPT"),
             {}, [&](Query &q) {
                 out.append({q.asInteger(QStringLiteral("ID")), q.asString(QStringLiteral("NUMAPT")),
                             q.asDouble(QStringLiteral("METRAGEM")), q.asString(QStringLiteral("COD_FRACAO")).trimmed()});
             });
    return out;
}

CondominioMes::Fracao CondominioMes::fracao(const QString &codFracao) const
{
    Fracao f;
    if (codFracao.isEmpty())
        return f;
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    const QVariantMap p{{QStringLiteral("fracao"), codFracao}};
    sql.rows(QStringLiteral("select PERC from M_FRACAOIDEAL where COD_EMP = :emp and COD_FRACAO = :fracao"), p,
             [&](Query &q) {
                 f.existe = true;
                 f.perc = q.asDouble(QStringLiteral("PERC"));
             });
    if (!f.existe)
        return f;
    sql.rows(QStringLiteral("select COD_RATEIO, DESCRICAO, VALOR from M_RATEIO where COD_EMP = :emp "
                            "and COD_FRACAO = :fracao order by COD_RATEIO"),
             p, [&](Query &q) {
                 f.despesas.append({q.asString(QStringLiteral("COD_RATEIO")), q.asString(QStringLiteral("DESCRICAO")),
                                    q.asDouble(QStringLiteral("VALOR"))});
             });
    return f;
}

void CondominioMes::contaUnidadesDasFracoes(const QList<Unidade> &calcular)
{
    // The number of units of a fraction without expense lines, counted anew
    // rather than added to on every run.
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    QStringList feitas;
    for (const Unidade &u : calcular) {
        if (u.codFracao.isEmpty() || feitas.contains(u.codFracao))
            continue;
        feitas << u.codFracao;
        const Fracao f = fracao(u.codFracao);
        if (!f.existe || !f.despesas.isEmpty())
            continue;
        // A fraction another desk holds is counted by its run.
        tentando(QStringLiteral("CONTA_FRACAO"), [&] {
            sql.exec(QStringLiteral("update M_FRACAOIDEAL set QTD = (select count(*) from M_APARTAMENTO "
                                    "where COD_EMP = :emp and COD_FRACAO = :fracao) "
                                    "where COD_EMP = :emp and COD_FRACAO = :fracao"),
                     {{QStringLiteral("fracao"), u.codFracao}});
        });
    }
    m_tr->commitRetaining();
}

bool CondominioMes::pago(const QString &numapt, const QDate &vencimento) const
{
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    const QDate inicio(vencimento.year(), vencimento.month(), 1);
    return sql.scalar(QStringLiteral("select count(*) from X_CPR where COD_EMP = :emp and NUMAPT = :numapt "
                                     "and COD_TIPO_LAN = 'R' and DATA_PAGAMENTO is not null "
                                     "and VENCIMENTO >= :vi and VENCIMENTO < :vf"),
                      {{QStringLiteral("numapt"), numapt},
                       {QStringLiteral("vi"), dia(inicio)},
                       {QStringLiteral("vf"), dia(inicio.addMonths(1))}})
               .toInt()
           > 0;
}

CondominioMes::Resultado CondominioMes::calcula(const Pedido &pedido)
{
    Resultado r;
    const ParametrosCondominio p = parametrosCondominio(m_db, m_tr, m_empresa);
    const QList<Item> lista = itens();
    // Checked before any unit is touched.
    for (const Item &i : lista)
        if (i.opcao == QLatin1String("L") && p.pesoBotija <= 0) {
            r.erro = MsgPesoBotija;
            return r;
        }

    const QList<Unidade> todas = unidades();
    QList<Unidade> calcular;
    for (const QString &numapt : pedido.apartamentos)
        for (const Unidade &u : todas)
            if (u.numapt.trimmed() == numapt.trimmed()) {
                calcular << u;
                break;
            }
    contaUnidadesDasFracoes(calcular);

    const QHash<QString, QHash<QString, double>> cotas = cotasDoMes(lista, todas);

    for (const Unidade &u : calcular) {
        bool jaPago = false;
        const bool feito = tentando(QStringLiteral("CALCULA_APARTAMENTO"), [&] {
                // Held until the unit is committed: a second desk calculating
                // it waits and then replaces this desk's receivable.
                sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario)
                    .scalar(QStringLiteral("select ID from M_APARTAMENTO where ID = :id with lock"),
                            {{QStringLiteral("id"), u.id}});
                jaPago = pago(u.numapt, pedido.vencimento);
                if (!jaPago)
                    calculaUnidade(u, lista, cotas, pedido, p);
            });
        if (!feito) {
            r.erro = msgApartamentoEmOutraEstacao(u.numapt);
            break;
        }
        m_tr->commitRetaining();
        (jaPago ? r.pagos : r.calculados) << u.numapt.trimmed();
    }
    if (!tentando(QStringLiteral("TOTALIZA_ITENS"), [&] { totalizaIndividuais(); }) && r.erro.isEmpty())
        r.erro = MsgMesEmOutraEstacao;
    m_tr->commitRetaining();
    return r;
}

QHash<QString, QHash<QString, double>> CondominioMes::cotasDoMes(const QList<Item> &lista, const QList<Unidade> &todas,
                                                                double *percentual) const
{
    // Every share is computed over all units of the building, whatever the
    // list shows; a unit under a fraction with expense lines takes none.
    QHash<QString, Fracao> fracoes;
    double area = 0;
    for (const Unidade &u : todas) {
        if (!fracoes.contains(u.codFracao))
            fracoes.insert(u.codFracao, fracao(u.codFracao));
        if (u.metragem > 0)
            area += u.metragem;
    }
    auto temDespesas = [&](const Unidade &u) { return !fracoes.value(u.codFracao).despesas.isEmpty(); };
    if (percentual) {
        *percentual = 0;
        for (const Unidade &u : todas)
            if (!temDespesas(u) && fracoes.value(u.codFracao).existe)
                *percentual += fracoes.value(u.codFracao).perc;
    }
    QHash<QString, QHash<QString, double>> cotas;
    for (const Item &i : lista) {
        QList<double> exatas;
        for (const Unidade &u : todas) {
            double e = 0;
            if (!temDespesas(u)) {
                if (i.opcao == QLatin1String("R"))
                    e = i.valort / todas.size();
                else if (i.opcao == QLatin1String("M") && u.metragem > 0 && area > 0)
                    e = i.valort / area * u.metragem;
                else if (i.opcao == QLatin1String("D") && fracoes.value(u.codFracao).existe)
                    e = i.valort * fracoes.value(u.codFracao).perc / 100;
            }
            exatas << e;
        }
        const QList<double> partes = reparte(exatas);
        QHash<QString, double> porUnidade;
        for (int k = 0; k < todas.size(); ++k)
            porUnidade.insert(todas.at(k).numapt, partes.at(k));
        cotas.insert(i.item, porUnidade);
    }
    return cotas;
}

QString CondominioMes::avisoFracoes() const
{
    const QList<Item> lista = itens();
    QList<Item> porFracao;
    for (const Item &i : lista)
        if (i.opcao == QLatin1String("D") && centavos(RoundHalfEven(i.valort, 2)) > 0)
            porFracao << i;
    if (porFracao.isEmpty())
        return QString();
    double percentual = 0;
    const QHash<QString, QHash<QString, double>> cotas = cotasDoMes(lista, unidades(), &percentual);
    // Fractions are typed with four decimals.
    if (std::llround(percentual * 10000) == 100 * 10000)
        return QString();
    QStringList linhas{QStringLiteral("As frações ideais das unidades somam %1 %, não 100 %.")
                           .arg(FormatFloat(QStringLiteral("##0.0000"), percentual))};
    for (const Item &i : porFracao) {
        qint64 rateado = 0;
        for (double cota : cotas.value(i.item))
            rateado += centavos(cota);
        const qint64 total = centavos(RoundHalfEven(i.valort, 2));
        linhas << QStringLiteral("Item %1 %2: rateia %3 de %4, diferença de %5.")
                      .arg(i.item.trimmed(), i.descricao.trimmed(), emReais(rateado), emReais(total),
                           emReais(total - rateado));
    }
    return linhas.join(QLatin1Char('\n'));
}

void CondominioMes::calculaUnidade(const Unidade &u, const QList<Item> &itens,
                                   const QHash<QString, QHash<QString, double>> &cotas, const Pedido &pedido,
                                   const ParametrosCondominio &p)
{
    const Sql sql = sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario);
    const QVariantMap apt{{QStringLiteral("numapt"), u.numapt}};
    const QString daUnidade =
        QStringLiteral(" where COD_EMP = :emp and NUMAPT = :numapt and DATAL between :vmesi and :vmesf");

    // The individual values typed stay; everything else is rebuilt.
    sql.exec(QStringLiteral("delete from M_ORCA_MES") + daUnidade
                 + QStringLiteral(" and not exists (select 1 from M_ORCAMENTO o where o.COD_EMP = :emp and "
                                  "o.DATAL between :vmesi and :vmesf and o.ITEM = M_ORCA_MES.ITEM and o.OPCAOC = 'I')"),
             apt);

    auto linha = [&](const QString &item, const QString &descricao, double valor) {
        sql.exec(QStringLiteral("insert into M_ORCA_MES (ID, DATAL, COD_EMP, NUMAPT, ITEM, DESCRICAO, VALOR, "
                                "COD_USUARIO) values (gen_id(GEN_M_ORCA_MES, 1), :vmesf, :emp, :numapt, :item, "
                                ":descricao, :valor, :usu)"),
                 {{QStringLiteral("numapt"), u.numapt},
                  {QStringLiteral("item"), nulo(item)},
                  {QStringLiteral("descricao"), nulo(descricao)},
                  {QStringLiteral("valor"), valor}});
    };

    const Fracao f = fracao(u.codFracao);
    if (!f.despesas.isEmpty()) {
        for (const Fracao::Despesa &d : f.despesas) {
            // The line keeps what its column holds of the expense's text.
            const QString descricao = d.descricao.left(16);
            QVariantMap pd = apt;
            pd.insert(QStringLiteral("descricao"), descricao);
            sql.exec(QStringLiteral("delete from M_ORCA_MES") + daUnidade + QStringLiteral(" and DESCRICAO = :descricao"),
                     pd);
            if (d.valor > 0)
                linha(d.codigo, descricao, d.valor);
        }
    } else {
        QHash<QString, double> individuais;
        sql.rows(QStringLiteral("select ITEM, sum(VALOR) from M_ORCA_MES") + daUnidade + QStringLiteral(" group by ITEM"),
                 apt, [&](Query &q) { individuais.insert(q.value(0).toString(), q.value(1).toDouble()); });
        double base = 0;
        for (const Item &i : itens) {
            double valor = 0;
            if (i.opcao == QLatin1String("M") || i.opcao == QLatin1String("D") || i.opcao == QLatin1String("R"))
                valor = cotas.value(i.item).value(u.numapt);
            else if (i.opcao == QLatin1String("U"))
                valor = i.valort;
            else if (i.opcao == QLatin1String("L"))
                // Charged in cents like every other line: the receivable, the
                // slip and the sheet then add up.
                valor = RoundHalfEven(consumoGas(u.numapt) * precoGasM3(p), 2);
            else if (i.opcao == QLatin1String("F"))
                valor = RoundHalfEven(base * p.taxaFundo / 100, 2);
            else if (i.opcao == QLatin1String("I"))
                valor = individuais.value(i.item);
            // The fund's base is the unit's own values of the items before it.
            if (i.compoe)
                base += valor;
            if (i.opcao != QLatin1String("I") && valor > 0)
                linha(i.item, i.descricao, valor);
        }
    }

    QVariantMap vencimento = apt;
    const QDate inicio(pedido.vencimento.year(), pedido.vencimento.month(), 1);
    vencimento.insert(QStringLiteral("vi"), dia(inicio));
    vencimento.insert(QStringLiteral("vf"), dia(inicio.addMonths(1)));
    sql.exec(QStringLiteral("delete from X_CPR where COD_EMP = :emp and NUMAPT = :numapt and DATA_PAGAMENTO is null "
                            "and COD_TIPO_LAN = 'R' and VENCIMENTO >= :vi and VENCIMENTO < :vf"),
             vencimento);
    const double total =
        RoundHalfEven(sql.scalar(QStringLiteral("select sum(VALOR) from M_ORCA_MES") + daUnidade, apt).toDouble(), 2);
    if (total <= 0)
        return;
    const qint64 id = m_db->generatorValue(QStringLiteral("GEN_X_CPR"), m_tr);
    const QString documento = QString::number(id);
    sql.exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, ID_CAP, COD_USUARIO, COD_TIPO_LAN, NUM_DOCUMENTO, "
                            "EMISSAO, VENCIMENTO, VALOR, NUM_CONTA, COD_CONTA, NUMAPT, HISTORICO) values (:id, :emp, "
                            ":cap, :usu, 'R', :doc, :emissao, :vencimento, :valor, :conta, :codconta, :numapt, :hist)"),
             {{QStringLiteral("id"), id},
              {QStringLiteral("cap"), pedido.idCap},
              {QStringLiteral("doc"), documento},
              {QStringLiteral("emissao"), dia(pedido.emissao)},
              {QStringLiteral("vencimento"), dia(pedido.vencimento)},
              {QStringLiteral("valor"), total},
              {QStringLiteral("conta"), nulo(pedido.numConta)},
              {QStringLiteral("codconta"), nulo(pedido.codConta)},
              {QStringLiteral("numapt"), u.numapt},
              {QStringLiteral("hist"), QStringLiteral("VR. REF. DOC. ") + documento}});
}

double CondominioMes::consumoGas(const QString &numapt) const
{
    // A reading never typed counts as 0.
    const double lida = leituraGas(m_db, m_tr, m_empresa, numapt, m_mes).value_or(0);
    const std::optional<double> antes = leituraGas(m_db, m_tr, m_empresa, numapt, mesAnterior(m_mes));
    if (!antes)
        return lida > 0 ? lida : 0;
    return lida - *antes;
}

void CondominioMes::totalizaIndividuais()
{
    // Over every unit's lines of the month, whichever units this run took.
    sqlDoMes(m_db, m_tr, m_empresa, m_mes, m_usuario)
        .exec(QStringLiteral("update M_ORCAMENTO o set VALORT = coalesce((select sum(l.VALOR) from M_ORCA_MES l "
                             "where l.COD_EMP = :emp and l.DATAL between :vmesi and :vmesf and l.ITEM = o.ITEM), 0) "
                             "where o.COD_EMP = :emp and o.DATAL between :vmesi and :vmesf "
                             "and o.OPCAOC in ('I', 'F')"));
}

} // namespace kx::cash
