#include "cash/ImportacaoTitulos.h"

#include "cash/CashBalances.h"
#include "cash/CashList.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QHash>
#include <QSet>

namespace kx::cash {

const QString ImportacaoTitulos::NoServiceHist =
    QStringLiteral("Escolha na lista o histórico padrão dos serviços antes de importar.");
const QString ImportacaoTitulos::BadMonths = QStringLiteral("Informe os meses inicial e final entre 01 e 12.");
const QString ImportacaoTitulos::Busy =
    QStringLiteral("Outro usuário está importando ou alterando os históricos deste lote. Tente novamente em "
                   "seguida; os meses já importados foram gravados.");

namespace {

// Where a source's documents, breakdown and instalments are, and what the
// rows it creates are called.
struct Source
{
    QString documents, id, date, counterpart; // F_ENTRADA, ID_ENTRADA, DATAE, COD_FOR
    QString breakdown, instalments;
    QString kind;              // COD_TIPO_LAN
    QString counterpartColumn; // of X_CPR
    QString counterparts, counterpartKey; // F_FORNECEDOR, COD_FORNECEDOR
    QString instalmentText;    // " - DUPL "
};

Source sourceOf(ImportSource s)
{
    switch (s) {
    case ImportSource::Entradas:
        return {QStringLiteral("F_ENTRADA"), QStringLiteral("ID_ENTRADA"), QStringLiteral("DATAE"),
                QStringLiteral("COD_FOR"), QStringLiteral("F_ENTRADA_SITR"), QStringLiteral("F_ENTRADA_DUPL"),
                QStringLiteral("P"), QStringLiteral("COD_FORNECEDOR"), QStringLiteral("F_FORNECEDOR"),
                QStringLiteral("COD_FORNECEDOR"), QStringLiteral(" - DUPL ")};
    case ImportSource::Saidas:
        return {QStringLiteral("F_SAIDA"), QStringLiteral("ID_SAIDA"), QStringLiteral("DATAS"),
                QStringLiteral("COD_CLI"), QStringLiteral("F_SAIDA_SITR"), QStringLiteral("F_SAIDA_FATU"),
                QStringLiteral("R"), QStringLiteral("COD_CLIENTE"), QStringLiteral("F_CLIENTE"),
                QStringLiteral("COD_CLIENTE"), QStringLiteral(" - FATU ")};
    case ImportSource::Servicos:
        break;
    }
    return {QStringLiteral("O_SERVICO"), QStringLiteral("ID_SERVICO"), QStringLiteral("DATA"),
            QStringLiteral("COD_CLIENTE"), QString(), QStringLiteral("O_SERVICO_FATU"), QStringLiteral("R"),
            QStringLiteral("COD_CLIENTE"), QStringLiteral("F_CLIENTE"), QStringLiteral("COD_CLIENTE"),
            QStringLiteral(" - FATU ")};
}

QDate dateOf(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}

struct Description
{
    QString account, text;
};

struct Instalment
{
    QString dup;
    double value = 0;
    QDate due;
};

struct Document
{
    QVariant id;
    QDate date;
    QString number;   // NNF; services: NOTA, or NOTA " a " NOTAF
    QVariant counterpart;
    QString hist;     // COD_HIST of the invoice
    double total = 0; // services: VALOR
    QList<std::pair<QString, double>> lines; // CF, VAP
    QList<Instalment> instalments;
};

// An imported row as the guard and the second import know it.
QString rowKey(const QString &document, const QDate &due, const QVariant &counterpart)
{
    return document.trimmed() + QLatin1Char('|') + due.toString(Qt::ISODate) + QLatin1Char('|')
           + QString::number(counterpart.toInt());
}

} // namespace

QString importBatch(ImportSource source)
{
    switch (source) {
    case ImportSource::Entradas:
        return QStringLiteral("ENT");
    case ImportSource::Saidas:
        return QStringLiteral("SAI");
    case ImportSource::Servicos:
        break;
    }
    return QStringLiteral("SER");
}

ImportRefused::ImportRefused(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

ImportacaoTitulos::ImportacaoTitulos(TDM &dm)
    : m_dm(dm)
{
}

QString ImportacaoTitulos::question(const QDate &first, const QDate &last)
{
    return QStringLiteral("Já houve importação para o período ") + first.toString(QStringLiteral("MM/dd/yyyy"))
           + QStringLiteral(" a ") + last.toString(QStringLiteral("MM/dd/yyyy"))
           + QStringLiteral(", deseja eliminar os registros para permitir nova importação ? ");
}

ImportResult ImportacaoTitulos::run(const CashState &state, int workingCompany, const ImportRequest &request)
{
    if (request.firstMonth < 1 || request.lastMonth > 12)
        throw ImportRefused(BadMonths);
    if (state.year <= 0)
        throw ImportRefused(CashBalances::NoYearRefused);
    const bool services = request.source == ImportSource::Servicos;
    const Source src = sourceOf(request.source);
    const QString batch = importBatch(request.source);
    const int company = workingCompany;
    const QVariant costCentre = narrowsCostCentre(request.costCentre) ? QVariant(request.costCentre) : QVariant();
    Dataset *users = m_dm.OS_Usuario;
    const QVariant user =
        users->isOpen() && users->hasCurrentRow() ? users->value(QStringLiteral("COD_USUARIO")) : QVariant();

    const auto query = [this](const QString &sql, const QVariantMap &params) {
        auto q = std::make_unique<Query>(m_dm.DB_Main, m_dm.Tran_Main);
        q->setSql(sql);
        q->setParams(params);
        q->open();
        return q;
    };

    // The batch's standard descriptions and its CFOP map.
    QHash<QString, Description> descriptions;
    for (auto q = query(QStringLiteral("select COD_HIST, COD_CONTA, HISTORICO from X_CHI where COD_EMP = :emp and "
                                       "COD_LOTE = :lote"),
                        {{QStringLiteral("emp"), company}, {QStringLiteral("lote"), batch}});
         !q->eof(); q->next())
        descriptions.insert(q->value(0).toString().trimmed(), {q->value(1).toString(), q->value(2).toString()});
    QHash<QString, QString> cfops;
    for (auto q = query(QStringLiteral("select CFOP, COD_HIST from X_CHI_CFOP where COD_EMP = :emp and COD_LOTE = :lote "
                                       "order by CFOP, COD_HIST"),
                        {{QStringLiteral("emp"), company}, {QStringLiteral("lote"), batch}});
         !q->eof(); q->next())
        if (!cfops.contains(q->value(0).toString().trimmed()))
            cfops.insert(q->value(0).toString().trimmed(), q->value(1).toString().trimmed());
    // The chart's ids, as the rows keep them.
    QHash<QString, QVariant> chart;
    for (auto q = query(QStringLiteral("select COD_CONTA, ID_CAP from X_CAP where COD_EMP = :emp"),
                        {{QStringLiteral("emp"), company}});
         !q->eof(); q->next())
        chart.insert(q->value(0).toString().trimmed(), q->value(1));
    if (services && !descriptions.contains(request.serviceHist.trimmed()))
        throw ImportRefused(NoServiceHist);

    // Counterparts' names, read once each.
    QHash<int, std::optional<QString>> names;
    const auto nameOf = [&](const QVariant &code) -> std::optional<QString> {
        const int c = code.toInt();
        if (!names.contains(c)) {
            auto q = query(QStringLiteral("select RAZAO_SOCIAL from %1 where COD_EMP = :emp and %2 = :codigo")
                               .arg(src.counterparts, src.counterpartKey),
                           {{QStringLiteral("emp"), company}, {QStringLiteral("codigo"), c}});
            names.insert(c, q->eof() ? std::nullopt : std::optional(q->value(0).toString().toUpper().left(40)));
        }
        return names.value(c);
    };

    ImportResult result;
    for (int month = request.firstMonth; month <= request.lastMonth; ++month) {
        const QDate first(state.year, month, 1);
        const QDate last = first.addMonths(1).addDays(-1);
        if (progress)
            progress(month, 0);
        const QVariantMap period{{QStringLiteral("emp"), company},
                                 {QStringLiteral("f"), first.startOfDay()},
                                 {QStringLiteral("l"), first.addMonths(1).startOfDay()}};

        // The guard: the month's rows of this batch and cost centre.
        QVariantMap guardParams = period;
        guardParams.insert(QStringLiteral("tipo"), src.kind);
        guardParams.insert(QStringLiteral("lote"), batch);
        QString guard = QStringLiteral("from X_CPR where COD_EMP = :emp and COD_TIPO_LAN = :tipo and EMISSAO >= :f and "
                                       "EMISSAO < :l and LOTE = :lote and ");
        if (costCentre.isNull()) {
            guard += QStringLiteral("COD_CCUSTO is null");
        } else {
            guard += QStringLiteral("COD_CCUSTO = :ccusto");
            guardParams.insert(QStringLiteral("ccusto"), costCentre);
        }
        const auto count = [&] {
            return query(QStringLiteral("select count(*) ") + guard, guardParams)->value(0).toInt();
        };
        const bool replacing = count() > 0;
        if (replacing && !(replaceMonth && replaceMonth(question(first, last)))) {
            result.monthsKept << month;
            continue;
        }

        // The month's documents, their breakdown and instalments.
        QList<Document> documents;
        QHash<QString, int> byId;
        {
            const QString columns =
                services ? QStringLiteral("ID_SERVICO, DATA, NOTA, NOTAF, COD_CLIENTE, VALOR")
                         : QStringLiteral("%1, %2, NNF, %3, COD_HIST").arg(src.id, src.date, src.counterpart);
            QString sql = QStringLiteral("select %1 from %2 where COD_EMP = :emp and %3 >= :f and %3 < :l")
                              .arg(columns, src.documents, src.date);
            sql += services ? QStringLiteral(" and VALOR > 0 and (TOM_PRE <> 'T' or TOM_PRE is null) order by DATA, "
                                             "ID_SERVICO")
                            : QStringLiteral(" order by %1, ENF, SNF, NNF").arg(src.date);
            for (auto q = query(sql, period); !q->eof(); q->next()) {
                Document d;
                d.id = q->value(0);
                d.date = dateOf(q->value(1));
                if (services) {
                    d.number = q->value(2).toString();
                    if (!q->value(3).isNull())
                        d.number += QStringLiteral(" a ") + q->value(3).toString();
                    d.counterpart = q->value(4);
                    d.total = q->value(5).toDouble();
                } else {
                    d.number = q->value(2).toString().trimmed();
                    d.counterpart = q->value(3);
                    d.hist = q->value(4).toString().trimmed();
                }
                byId.insert(d.id.toString(), int(documents.size()));
                documents << d;
            }
        }
        const auto children = [&](const QString &table, const QString &columns) {
            return query(QStringLiteral("select c.%1, %2 from %3 c join %4 d on d.%1 = c.%1 where d.COD_EMP = :emp "
                                        "and c.COD_EMP = :emp and d.%5 >= :f and d.%5 < :l order by c.%1, c.ID")
                             .arg(src.id, columns, table, src.documents, src.date),
                         period);
        };
        if (!services)
            for (auto q = children(src.breakdown, QStringLiteral("c.CF, c.VAP")); !q->eof(); q->next())
                if (byId.contains(q->value(0).toString()))
                    documents[byId.value(q->value(0).toString())].lines.append(
                        {q->value(1).toString().trimmed(), q->value(2).toDouble()});
        for (auto q = children(src.instalments, QStringLiteral("c.DUP, c.VALOR, c.DATAV")); !q->eof(); q->next())
            if (byId.contains(q->value(0).toString()))
                documents[byId.value(q->value(0).toString())].instalments.append(
                    {q->value(1).toString().trimmed(), q->value(2).toDouble(), dateOf(q->value(3))});

        QStringList touched;
        try {
            kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_CASH_IMPORTA"), [&] {
                // Another desk importing this batch waits for nothing: it is told.
                // (a row is locked when it is fetched).
                for (auto lock = query(QStringLiteral("select COD_HIST from X_CHI where COD_EMP = :emp and COD_LOTE = "
                                                      ":lote with lock"),
                                       {{QStringLiteral("emp"), company}, {QStringLiteral("lote"), batch}});
                     !lock->eof(); lock->next()) {
                }
                // Rows settled since the import keep their payments, and their
                // instalments (with what stayed open of them) are not created again.
                QSet<QString> kept;
                if (replacing) {
                    struct Old
                    {
                        QVariant id;
                        QString key;
                        bool settled;
                    };
                    QList<Old> old;
                    for (auto q = query(QStringLiteral("select ID_CPR, NUM_DOCUMENTO, VENCIMENTO, %1, DATA_PAGAMENTO, "
                                                       "EMISSAO, COD_ESPECIE ")
                                                .arg(src.counterpartColumn)
                                            + guard,
                                        guardParams);
                         !q->eof(); q->next()) {
                        const QDate issued = dateOf(q->value(5));
                        const bool paidOnTheSpot = dateOf(q->value(4)) == issued && dateOf(q->value(2)) == issued
                                                   && q->value(3).toInt() == COD_EMP_ESCRITORIO
                                                   && q->value(6).isNull();
                        const bool settled = !q->value(4).isNull() && !paidOnTheSpot;
                        old.append({q->value(0), rowKey(q->value(1).toString(), dateOf(q->value(2)), q->value(3)),
                                    settled});
                        if (settled)
                            kept.insert(old.back().key);
                    }
                    Query remove(m_dm.DB_Main, m_dm.Tran_Main);
                    remove.setSql(QStringLiteral("delete from X_CPR where ID_CPR = :id"));
                    for (const Old &o : std::as_const(old)) {
                        if (o.settled || kept.contains(o.key))
                            continue;
                        remove.setParams({{QStringLiteral("id"), o.id}});
                        remove.exec();
                    }
                } else if (count() > 0) {
                    // Imported meanwhile by another desk.
                    throw ImportRefused(Busy);
                }

                Query insert(m_dm.DB_Main, m_dm.Tran_Main);
                insert.setSql(QStringLiteral(
                                  "insert into X_CPR (ID_CPR, COD_EMP, EMISSAO, VENCIMENTO, COD_CONTA, ID_CAP, LOTE, "
                                  "COD_TIPO_LAN, HISTORICO, VALOR, DATA_PAGAMENTO, VALOR_PAGO, NUM_DOCUMENTO, %1, "
                                  "COD_CCUSTO, COD_USUARIO)\n"
                                  "values (gen_id(GEN_X_CPR, 1), :emp, :emissao, :vencimento, :conta, :idcap, :lote, :tipo, "
                                  ":historico, :valor, :pagamento, :pago, :documento, :contraparte, :ccusto, :usuario)")
                                  .arg(src.counterpartColumn));
                const auto append = [&](const Description &h, const QDate &issued, const QDate &due,
                                        const QString &text, double value, bool paid, const QString &document,
                                        const QVariant &counterpart) {
                    insert.setParams({{QStringLiteral("emp"), company},
                                      {QStringLiteral("emissao"), issued.startOfDay()},
                                      {QStringLiteral("vencimento"), due.startOfDay()},
                                      {QStringLiteral("conta"), h.account},
                                      {QStringLiteral("idcap"), chart.value(h.account.trimmed())},
                                      {QStringLiteral("lote"), batch},
                                      {QStringLiteral("tipo"), src.kind},
                                      {QStringLiteral("historico"), text.left(200)},
                                      {QStringLiteral("valor"), value},
                                      {QStringLiteral("pagamento"), paid ? QVariant(issued.startOfDay()) : QVariant()},
                                      {QStringLiteral("pago"), paid ? QVariant(value) : QVariant()},
                                      {QStringLiteral("documento"), document.left(8)},
                                      {QStringLiteral("contraparte"), counterpart},
                                      {QStringLiteral("ccusto"), costCentre},
                                      {QStringLiteral("usuario"), user}});
                    insert.exec();
                    ++result.created;
                    if (!h.account.trimmed().isEmpty() && !touched.contains(h.account))
                        touched << h.account;
                };

                for (int i = 0; i < documents.size(); ++i) {
                    const Document &d = documents.at(i);
                    if (progress)
                        progress(month, int((i + 1) * 100 / documents.size()));
                    QString hist = services ? request.serviceHist.trimmed() : d.hist;
                    double total = d.total;
                    for (const auto &[cf, vap] : d.lines) {
                        if (hist.isEmpty() && cfops.contains(cf))
                            hist = cfops.value(cf);
                        if (vap > 0)
                            total += vap;
                    }
                    if (!descriptions.contains(hist)) {
                        result.skipped << QStringLiteral("NF %1 de %2")
                                              .arg(d.number, d.date.toString(QStringLiteral("dd/MM/yyyy")));
                        continue;
                    }
                    const Description h = descriptions.value(hist);
                    if (d.instalments.isEmpty()) {
                        const QString text = services ? h.text.trimmed() + QStringLiteral(" - NFS ") + d.number
                                                      : h.text + QStringLiteral(" - NF ") + d.number;
                        append(h, d.date, d.date, text + QLatin1Char(' '), total, true,
                               services ? d.number.section(QLatin1Char(' '), 0, 0) : d.number,
                               COD_EMP_ESCRITORIO);
                        continue;
                    }
                    const std::optional<QString> name = nameOf(d.counterpart);
                    const QVariant code = name ? d.counterpart : QVariant(0);
                    for (const Instalment &p : d.instalments) {
                        if (kept.contains(rowKey(p.dup.left(8), p.due, code)))
                            continue;
                        append(h, d.date, p.due,
                               h.text + src.instalmentText + p.dup + QLatin1Char(' ') + name.value_or(QString()),
                               p.value, false, p.dup, code);
                    }
                }

                // Each touched account once, every set, the whole year.
                CashBalances(m_dm).recomputeAccountsWhole(state, workingCompany, touched);
            });
        } catch (const DbError &e) {
            if (e.isLockConflict())
                throw ImportRefused(Busy);
            throw;
        }
        m_dm.Tran_Main->commitRetaining();
        if (progress)
            progress(month, 100);
    }
    return result;
}

} // namespace kx::cash
