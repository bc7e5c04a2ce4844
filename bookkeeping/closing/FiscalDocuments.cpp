#include "bookkeeping/closing/FiscalDocuments.h"

#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <QDateTime>
#include <QHash>

namespace kx::integration {

using kx::bookkeeping::Ledger;

const DocumentTables EntryInvoices = {
    QStringLiteral("F_ENTRADA"), QStringLiteral("ID_ENTRADA"), QStringLiteral("DATAE"), QStringLiteral("COD_FOR"),
    QString(), QString(), QStringLiteral("F_ENTRADA_SITR"), true, QString(), QStringLiteral("F_ENTRADA_DUPL")};

const DocumentTables ExitInvoices = {
    QStringLiteral("F_SAIDA"), QStringLiteral("ID_SAIDA"), QStringLiteral("DATAS"), QStringLiteral("COD_CLI"),
    QStringLiteral("NNFF"), QStringLiteral("VALORC"), QStringLiteral("F_SAIDA_SITR"), false, QStringLiteral("CF"),
    QStringLiteral("F_SAIDA_FATU")};

const DocumentTables ServiceInvoices = {QStringLiteral("O_SERVICO"),
                                        QStringLiteral("ID_SERVICO"),
                                        QStringLiteral("DATA"),
                                        QStringLiteral("COD_CLIENTE"),
                                        QStringLiteral("NOTAF"),
                                        QStringLiteral("VALOR"),
                                        QString(),
                                        true,
                                        QString(),
                                        QStringLiteral("O_SERVICO_FATU"),
                                        QStringLiteral("NOTA"),
                                        QStringLiteral("ID_SERVICO"),
                                        // services taken from others are not revenue
                                        QStringLiteral("(TOM_PRE is null or TOM_PRE <> 'T')"),
                                        {QStringLiteral("VALOR"), QStringLiteral("ISS_RETIDO"), QStringLiteral("VALORD"),
                                         QStringLiteral("VALOR_IRA"), QStringLiteral("VALOR_RTI")}};

FiscalDescriptions fiscalDescriptions(const Ledger &ledger, const QString &lote)
{
    FiscalDescriptions out;
    QHash<QString, qsizetype> byCode;
    {
        Query q(ledger.database, ledger.transaction);
        q.setSql(QStringLiteral("select COD_HIST, HISTORICO, CONTAD, CONTAC, CONTAR, DESCRICAO from C_HISTORICO "
                                "where COD_EMP = :emp and COD_LOTE = :lote order by COD_HIST"));
        q.setParam(QStringLiteral("emp"), ledger.company);
        q.setParam(QStringLiteral("lote"), lote);
        for (q.open(); !q.eof(); q.next()) {
            FiscalDescription d;
            d.code = q.asString(QStringLiteral("COD_HIST")).trimmed();
            d.text = q.asString(QStringLiteral("HISTORICO")).trimmed();
            d.debit = q.asString(QStringLiteral("CONTAD")).trimmed();
            d.credit = q.asString(QStringLiteral("CONTAC")).trimmed();
            d.instalment = q.asString(QStringLiteral("CONTAR")).trimmed();
            d.description = q.asString(QStringLiteral("DESCRICAO")).trimmed();
            byCode.insert(d.code, out.list.size());
            out.list << d;
        }
    }
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select COD_HIST, CFOP from C_HISTORICO_CFOP where COD_EMP = :emp and COD_LOTE = :lote"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("lote"), lote);
    for (q.open(); !q.eof(); q.next()) {
        const QString cfop = q.asString(QStringLiteral("CFOP")).trimmed();
        // A CFOP under a code that no description has passes the check and
        // posts nothing.
        out.cfops.insert(cfop);
        const auto at = byCode.constFind(q.asString(QStringLiteral("COD_HIST")).trimmed());
        if (at != byCode.constEnd())
            out.list[*at].cfops.insert(cfop);
    }
    return out;
}

namespace {

QDateTime dayStart(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

// The month's rows of a detail table, by document, in the order given.
template <typename Read>
void readDetails(const Ledger &ledger, const DocumentTables &t, const QString &table, const QString &columns,
                 const QString &condition, const QString &order, int company, const QDate &first, const QDate &last,
                 Read read)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select D.%1 as DOC_ID, %2 from %3 D join %4 H on H.%1 = D.%1 "
                            "where H.COD_EMP = :emp and H.%5 >= :ini and H.%5 < :fim and D.COD_EMP = :emp%6 "
                            "order by D.%1, %7D.ID")
                 .arg(t.key, columns, table, t.header, t.date, condition, order));
    q.setParam(QStringLiteral("emp"), company);
    q.setParam(QStringLiteral("ini"), dayStart(first));
    q.setParam(QStringLiteral("fim"), dayStart(last.addDays(1)));
    for (q.open(); !q.eof(); q.next())
        read(q.asInteger(QStringLiteral("DOC_ID")), q);
}

} // namespace

QList<FiscalDocument> fiscalDocuments(const Ledger &ledger, const DocumentTables &t, int company, const QDate &first,
                                      const QDate &last)
{
    QList<FiscalDocument> documents;
    QHash<int, qsizetype> byId;
    {
        Query q(ledger.database, ledger.transaction);
        QString extra;
        if (!t.lastNumber.isEmpty())
            extra += QStringLiteral(", %1 as LAST_NUMBER").arg(t.lastNumber);
        for (const QString &column : t.amounts)
            extra += QStringLiteral(", ") + column;
        QString where;
        if (!t.value.isEmpty())
            where += QStringLiteral(" and %1 > 0").arg(t.value);
        if (!t.condition.isEmpty())
            where += QStringLiteral(" and ") + t.condition;
        q.setSql(QStringLiteral("select %1 as DOC_ID, %2 as DOC_DATE, %3 as DOC_NUMBER, %4 as PARTNER, COD_CCUSTO%5 "
                                "from %6 where COD_EMP = :emp and %2 >= :ini and %2 < :fim%7 order by %2, %8")
                     .arg(t.key, t.date, t.number, t.partner, extra, t.header, where, t.order));
        q.setParam(QStringLiteral("emp"), company);
        q.setParam(QStringLiteral("ini"), dayStart(first));
        q.setParam(QStringLiteral("fim"), dayStart(last.addDays(1)));
        for (q.open(); !q.eof(); q.next()) {
            FiscalDocument d;
            d.id = q.asInteger(QStringLiteral("DOC_ID"));
            d.date = q.asDate(QStringLiteral("DOC_DATE"));
            d.number = q.asString(QStringLiteral("DOC_NUMBER")).trimmed();
            if (!t.lastNumber.isEmpty())
                d.lastNumber = q.asString(QStringLiteral("LAST_NUMBER")).trimmed();
            d.partner = q.value(QStringLiteral("PARTNER"));
            d.costCentre = q.asString(QStringLiteral("COD_CCUSTO")).trimmed();
            for (const QString &column : t.amounts)
                d.amounts.insert(column, q.isNull(column) ? 0.0 : q.asDouble(column));
            byId.insert(d.id, documents.size());
            documents << d;
        }
    }
    if (documents.isEmpty())
        return documents;
    if (!t.lines.isEmpty())
        readDetails(ledger, t, t.lines, QStringLiteral("D.ST, D.CF, D.VAP"),
                t.positiveLines ? QStringLiteral(" and D.VAP > 0") : QString(),
                t.lineOrder.isEmpty() ? QString() : QStringLiteral("D.%1, ").arg(t.lineOrder), company, first, last,
                [&](int id, const Query &q) {
                    const auto at = byId.constFind(id);
                    if (at == byId.constEnd())
                        return; // a document of a value the source does not read
                    BreakdownLine line;
                    line.hasSituation = !q.isNull(QStringLiteral("ST"));
                    line.situation = q.asString(QStringLiteral("ST")).trimmed();
                    line.cfop = q.asString(QStringLiteral("CF")).trimmed();
                    line.amount = q.isNull(QStringLiteral("VAP")) ? 0.0 : q.asDouble(QStringLiteral("VAP"));
                    documents[*at].lines << line;
                });
    readDetails(ledger, t, t.instalments, QStringLiteral("D.DUP, D.DATAV, D.VALOR"), QString(), QString(), company,
                first, last, [&](int id, const Query &q) {
                    const auto at = byId.constFind(id);
                    if (at == byId.constEnd())
                        return;
                    documents[*at].instalments << Instalment{
                        q.asString(QStringLiteral("DUP")).trimmed(),
                        q.isNull(QStringLiteral("DATAV")) ? QDate() : q.asDate(QStringLiteral("DATAV")),
                        q.isNull(QStringLiteral("VALOR")) ? 0.0 : q.asDouble(QStringLiteral("VALOR"))};
                });
    return documents;
}

QString accountMissingMessage(const QString &code, bool blankBeforeNo)
{
    return QStringLiteral("Não Existe Conta: ") + code.trimmed() + (blankBeforeNo ? QStringLiteral(" ") : QString())
           + QStringLiteral("no Plano de Contas, inclua e retorne ");
}

QString notImportedMessage(const QString &error, const QString &number, const QDate &date)
{
    return error + QStringLiteral(".\r\nA nota %1 de %2 não foi importada.")
                       .arg(number, date.toString(QStringLiteral("dd/MM/yyyy")));
}

QString cfopMissingMessage(const QString &cfop, const QDate &date, const QString &number, const QString &lote)
{
    return QStringList{QStringLiteral("A importação foi interrompida, pois não existe CFOP: ") + cfop,
                       QStringLiteral("cadastrado no Histórico correspondente ao"),
                       QStringLiteral("lançado no Fiscal na data de:") + date.toString(QStringLiteral("dd/MM/yyyy"))
                           + QStringLiteral(" - Nota:") + number,
                       QStringLiteral("Vá em Históricos, na aba %1, inclua o CFOP").arg(lote),
                       QStringLiteral("Verifique em qual histórico encaixa o CFOP"),
                       QStringLiteral("Depois que feito isso importe novamente")}
        .join(QStringLiteral("\r\n"));
}

bool cfopsMapped(const FiscalDescriptions &descriptions, const FiscalDocument &document, const QString &lote)
{
    bool mapped = true;
    for (const BreakdownLine &line : document.lines)
        if (!descriptions.cfops.contains(line.cfop)) {
            kx::ui::dialogs().message(kx::ui::MessageKind::Warning,
                                      cfopMissingMessage(line.cfop, document.date, document.number, lote));
            mapped = false;
        }
    return mapped;
}

bool keepsCostCentres(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select first 1 COD_EMP from O_CCUSTO where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.open();
    return !q.eof();
}

QString invoiceWord(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select first 1 HIST_NF from O_VARIAVEL"));
    q.open();
    return q.eof() ? QString() : q.asString(QStringLiteral("HIST_NF")).trimmed();
}

} // namespace kx::integration
