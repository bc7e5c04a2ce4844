#include "bookkeeping/closing/CashFlowLayout.h"

#include "data/ContaContabilBusca.h"

#include "bookkeeping/Savepoint.h"
#include "common/TextRoutines.h"
#include "data/LiteralSearch.h"
#include "data/TabTxtI.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <stdexcept>

namespace kx::cashflow {

namespace {

const QString Indirect = QStringLiteral("I");

QVariant orNull(const QString &text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
}

void bind(Query &q, const QVariantMap &params)
{
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
}

QString folded(const QString &text)
{
    return PreparaSefip(text).trimmed().toUpper();
}

} // namespace

QString importQuestion()
{
    return QStringLiteral("Todos os dados abaixos serão apagados para a nova configuração!\r\nConfirma a importação?");
}

QString saveError()
{
    return QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");
}

CashFlowLayout::CashFlowLayout(Database *database, Transaction *transaction, int company)
    : m_database(database)
    , m_transaction(transaction)
    , m_company(company)
{
}

std::vector<DfcRow> CashFlowLayout::select(const QString &condition, const QVariantMap &params,
                                           const QString &order) const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select * from C_DFC where COD_EMP = :emp ") + condition + QStringLiteral(" order by ")
             + order);
    q.setParam(QStringLiteral("emp"), m_company);
    bind(q, params);
    std::vector<DfcRow> rows;
    for (q.open(); !q.eof(); q.next())
        rows.push_back({q.asInteger(QStringLiteral("ID")), q.asInteger(QStringLiteral("ID_GRUPO")),
                        q.value(QStringLiteral("ID_ITEM")), q.asString(QStringLiteral("TITULO")),
                        q.asString(QStringLiteral("N_CONTA")), q.asString(QStringLiteral("TITULO_CONTA")),
                        q.asInteger(QStringLiteral("ID_SUB"))});
    return rows;
}

std::vector<DfcRow> CashFlowLayout::groups() const
{
    return select(QStringLiteral("and METODO is null"), {}, QStringLiteral("ID_GRUPO, ID"));
}

std::vector<DfcRow> CashFlowLayout::items(int group) const
{
    return select(QStringLiteral("and ID_GRUPO = :grupo and METODO = 'I'"), {{QStringLiteral("grupo"), group}},
                  QStringLiteral("ID_ITEM, ID"));
}

std::vector<DfcRow> CashFlowLayout::allItems() const
{
    return select(QStringLiteral("and METODO = 'I'"), {}, QStringLiteral("ID_GRUPO, ID_ITEM, ID"));
}

int CashFlowLayout::nextId() const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select max(ID) from C_DFC where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), m_company);
    q.open();
    const int last = q.value(0).toInt();
    return last < 1 ? 1 : last + 1;
}

int CashFlowLayout::insert(const std::function<QVariantMap()> &row)
{
    // The ID is the company's largest plus one: a desk inserting the same
    // one meanwhile holds it (lock) or has it (key), and the next is tried.
    int id = 0;
    kx::bookkeeping::inSavepointRetriedOnKey(m_database, m_transaction, QStringLiteral("KX_DFC_ID"), [&] {
        // The ID first: when it misses another desk's new row the insert
        // meets that row's ID, and when it sees it, the row's values do too.
        id = nextId();
        const QVariantMap values = row();
        QStringList columns{QStringLiteral("ID"), QStringLiteral("COD_EMP")};
        QStringList params{QStringLiteral(":ID"), QStringLiteral(":COD_EMP")};
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns << it.key();
            params << QLatin1Char(':') + it.key();
        }
        Query q(m_database, m_transaction);
        q.setSql(QStringLiteral("insert into C_DFC (%1) values (%2)").arg(columns.join(u','), params.join(u',')));
        q.setParam(QStringLiteral("ID"), id);
        q.setParam(QStringLiteral("COD_EMP"), m_company);
        bind(q, values);
        q.exec();
    });
    return id;
}

void CashFlowLayout::update(int id, const QVariantMap &row)
{
    QStringList sets;
    for (auto it = row.begin(); it != row.end(); ++it)
        sets << it.key() + QStringLiteral(" = :") + it.key();
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("update C_DFC set %1 where ID = :ID and COD_EMP = :COD_EMP").arg(sets.join(u',')));
    q.setParam(QStringLiteral("ID"), id);
    q.setParam(QStringLiteral("COD_EMP"), m_company);
    bind(q, row);
    q.exec();
}

int CashFlowLayout::addGroup(const QString &title)
{
    int number = 1;
    insert([&] {
        // Read with each try: a group another desk added meanwhile counts.
        number = 1;
        for (const DfcRow &g : groups())
            number = std::max(number, g.group + 1);
        return QVariantMap{{QStringLiteral("ID_GRUPO"), number}, {QStringLiteral("TITULO"), title}};
    });
    m_transaction->commitRetaining();
    return number;
}

void CashFlowLayout::renameGroup(int id, const QString &title)
{
    update(id, {{QStringLiteral("TITULO"), title}});
    m_transaction->commitRetaining();
}

void CashFlowLayout::deleteGroup(int id)
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("delete from C_DFC where ID = :id and COD_EMP = :emp and METODO is null"));
    q.setParam(QStringLiteral("id"), id);
    q.setParam(QStringLiteral("emp"), m_company);
    q.exec();
    m_transaction->commitRetaining();
}

void CashFlowLayout::holdAsRead(const DfcRow &asRead)
{
    if (!kx::bookkeeping::holdRow(m_database, m_transaction,
                                  QStringLiteral("update C_DFC set ID = ID where ID = :id and COD_EMP = :emp"),
                                  {{QStringLiteral("id"), asRead.id}, {QStringLiteral("emp"), m_company}}))
        throw RecordConflict(RecordConflict::Kind::Deleted);
    const auto now = select(QStringLiteral("and ID = :id"), {{QStringLiteral("id"), asRead.id}}, QStringLiteral("ID"));
    const DfcRow &r = now.front();
    if (r.group != asRead.group || r.item != asRead.item || r.title != asRead.title || r.account != asRead.account
        || r.accountTitle != asRead.accountTitle)
        throw RecordConflict(RecordConflict::Kind::Changed);
}

int CashFlowLayout::saveItem(int id, int group, const QString &itemNumber, const QString &title,
                             const QString &account, const QString &accountTitle, const DfcRow *asRead)
{
    bool whole = false;
    const int number = itemNumber.trimmed().toInt(&whole);
    if (!whole)
        throw std::invalid_argument(saveError().toStdString());
    const QVariantMap row{{QStringLiteral("N_CONTA"), orNull(account)},
                          {QStringLiteral("ID_GRUPO"), group},
                          {QStringLiteral("METODO"), Indirect},
                          {QStringLiteral("TITULO_CONTA"), orNull(accountTitle)},
                          {QStringLiteral("ID_ITEM"), number},
                          {QStringLiteral("TITULO"), orNull(title)}};
    if (id == 0) {
        id = insert(row);
    } else {
        kx::bookkeeping::inSavepoint(m_database, m_transaction, QStringLiteral("KX_DFC"), [&] {
            if (asRead)
                holdAsRead(*asRead);
            update(id, row);
        });
    }
    m_transaction->commitRetaining();
    return id;
}

void CashFlowLayout::deleteItem(int id)
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("delete from C_DFC where ID = :id and COD_EMP = :emp"));
    q.setParam(QStringLiteral("id"), id);
    q.setParam(QStringLiteral("emp"), m_company);
    q.exec();
    m_transaction->commitRetaining();
}

std::vector<ChartAccount> CashFlowLayout::chart(const QString &condition, const QVariantMap &params) const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select N_CONTA, TITULO, REDUZ, GRAU from C_PLANO where COD_EMP = :emp ") + condition
             + QStringLiteral(" order by N_CONTA"));
    q.setParam(QStringLiteral("emp"), m_company);
    bind(q, params);
    std::vector<ChartAccount> rows;
    for (q.open(); !q.eof(); q.next())
        rows.push_back({q.asString(QStringLiteral("N_CONTA")), q.asString(QStringLiteral("TITULO")),
                        q.asString(QStringLiteral("REDUZ")), q.asInteger(QStringLiteral("GRAU"))});
    return rows;
}

QString CashFlowLayout::chartTitle(const QString &account) const
{
    const auto found = chart(QStringLiteral("and N_CONTA = :conta"), {{QStringLiteral("conta"), account}});
    return found.empty() ? QString() : found.front().title;
}

bool CashFlowLayout::importStandard(const QString &path, bool askFirst, const Confirm &confirm)
{
    if (askFirst && !(confirm && confirm(importQuestion())))
        return false;
    return importStandard(kx::tabtxt::readLines(path), false, confirm);
}

bool CashFlowLayout::importStandard(const QStringList &fileLines, bool askFirst, const Confirm &confirm)
{
    using namespace kx::tabtxt;
    if (askFirst && !(confirm && confirm(importQuestion())))
        return false;
    // The whole section is read and checked before the old layout goes.
    const QStringList lines = sectionLines(fileLines, QStringLiteral("C_DFC"), NameMatch::IgnoreCase);
    if (lines.isEmpty())
        throw TabTxtError("O arquivo TABTXTI.TXT não tem a seção C_DFC");
    std::vector<QVariantMap> rows;
    for (const QString &line : lines)
        rows.push_back(parseRecord(line, *layoutOf(QStringLiteral("C_DFC"))));

    kx::bookkeeping::inSavepoint(m_database, m_transaction, QStringLiteral("KX_DFC"), [&] {
        Query wipe(m_database, m_transaction);
        wipe.setSql(QStringLiteral("delete from C_DFC where COD_EMP = :emp"));
        wipe.setParam(QStringLiteral("emp"), m_company);
        wipe.exec();
        for (const QVariantMap &in : rows) {
            const QString account = in.value(QStringLiteral("n_conta")).toString();
            const QVariant item = in.value(QStringLiteral("id_item"));
            insert({{QStringLiteral("METODO"), orNull(in.value(QStringLiteral("metodo")).toString())},
                    {QStringLiteral("ID_GRUPO"), in.value(QStringLiteral("id_grupo"))},
                    {QStringLiteral("ID_ITEM"), item.isNull() ? QVariant() : QVariant(qRound(item.toDouble()))},
                    {QStringLiteral("N_CONTA"), orNull(account)},
                    {QStringLiteral("TITULO"), orNull(in.value(QStringLiteral("titulo")).toString())},
                    {QStringLiteral("TITULO_CONTA"), account.isEmpty() ? QVariant() : orNull(chartTitle(account))}});
        }
    });
    m_transaction->commitRetaining();
    matchAccounts();
    return true;
}

void CashFlowLayout::matchAccounts()
{
    for (const DfcRow &row : allItems()) {
        const QString key = folded(Right(row.title, 7).trimmed());
        // Of several grade-4 accounts holding the key, the lowest code.
        const auto found = chart(QStringLiteral("and upper(TITULO) like '%' || :chave || '%' and N_CONTA < '3' "
                                                "and GRAU = 4"),
                                 {{QStringLiteral("chave"), key}});
        if (!found.empty())
            update(row.id, {{QStringLiteral("N_CONTA"), found.front().code},
                            {QStringLiteral("TITULO_CONTA"), found.front().title}});
        else if (!folded(row.title).endsWith(QStringLiteral("RCICIO")))
            update(row.id, {{QStringLiteral("TITULO_CONTA"), QVariant()}});
    }
    m_transaction->commitRetaining();
}

QString CashFlowLayout::nativi() const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select NATIVI from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), m_company);
    q.open();
    return q.eof() ? QString() : q.asString(QStringLiteral("NATIVI")).trimmed();
}

bool CashFlowLayout::open(const QString &path, const QString &resultAccount)
{
    const QString result = nativi();
    const auto groupRows = select(QStringLiteral("and METODO is null and N_CONTA is null"), {}, QStringLiteral("ID"));
    if (!result.isEmpty() && !groupRows.empty() && groupRows.front().item.toInt() == 10)
        update(groupRows.front().id,
               {{QStringLiteral("N_CONTA"), result}, {QStringLiteral("TITULO_CONTA"), orNull(chartTitle(result))}});
    bool imported = false;
    if (groupRows.empty()) {
        importStandard(path, false, {});
        imported = true;
    }
    applyResultRules(resultAccount.left(20).trimmed());
    m_transaction->commitRetaining();
    return imported;
}

void CashFlowLayout::applyResultRules(const QString &comboCode)
{
    const auto shown = groups();
    if (shown.empty())
        return;
    const auto first = items(shown.front().group);
    if (first.empty() || first.front().item.toInt() != 10)
        return;
    update(first.front().id, {{QStringLiteral("N_CONTA"), orNull(comboCode)}});
    if (first.size() > 1 && first[1].item.toInt() == 20 && first[1].account.trimmed() == QStringLiteral("2.3.3.01."))
        update(first[1].id, {{QStringLiteral("N_CONTA"), QStringLiteral("1.3.1.02.")}});
}

void CashFlowLayout::setResultAccount(const QString &comboText, int currentGroup)
{
    const QString code = comboText.left(20).trimmed();
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("update O_EMPRESA set NATIVI = :conta where COD_EMP = :emp"));
    q.setParam(QStringLiteral("conta"), orNull(code));
    q.setParam(QStringLiteral("emp"), m_company);
    q.exec();
    const auto first = items(currentGroup);
    if (!code.isEmpty() && !first.empty() && first.front().item.toInt() == 10)
        update(first.front().id,
               {{QStringLiteral("N_CONTA"), code}, {QStringLiteral("TITULO_CONTA"), orNull(chartTitle(code))}});
    m_transaction->commitRetaining();
}

QStringList CashFlowLayout::resultAccountList(QString *shown) const
{
    const auto all = chart();
    const int n = int(all.size());
    auto grade = [&](int i) { return all[size_t(i)].grade; };
    int i = 1;
    while (i < n && grade(i) != 1)
        ++i;
    ++i;
    while (i < n && grade(i) != 1)
        ++i;
    int from = std::min(i, n - 1);
    while (from > 0 && grade(from) != 2)
        --from;
    QStringList list;
    QString current;
    const QString result = nativi();
    for (int k = std::max(from, 0); k < n && (k == from || grade(k) != 1); ++k) {
        const QString entry = all[size_t(k)].code.leftJustified(20, u' ', true) + QStringLiteral("   ")
                              + all[size_t(k)].title;
        list << entry;
        if (!result.isEmpty() && all[size_t(k)].code.trimmed() == result)
            current = entry;
    }
    if (shown)
        *shown = current.isEmpty() && !list.isEmpty() ? list.last() : current;
    return list;
}

QString CashFlowLayout::accountMask(const AccountEntry &entry, QChar key)
{
    if (!key.isDigit())
        return {};
    return kx::data::accountSearchMask(entry.mascara, entry.checkDigit, entry.reducedCodes, entry.reducedDigit);
}

AccountSearch CashFlowLayout::searchAccounts(const QString &text, const AccountEntry &entry) const
{
    AccountSearch search;
    if (text.trimmed().isEmpty())
        return search;
    if (!text.at(0).isDigit()) {
        const auto title = kx::data::containsText(QStringLiteral("TITULO"), QStringLiteral("chave"), text);
        search.accounts = chart(QStringLiteral("and ") + title.sql, title.params);
    } else if (!entry.reducedCodes)
        search.accounts = chart(QStringLiteral("and N_CONTA = :chave"), {{QStringLiteral("chave"), text}});
    else
        search.accounts = chart(QStringLiteral("and REDUZ = :chave"),
                                {{QStringLiteral("chave"), AlinhaEsq(text.trimmed(), 6)}});
    if (search.accounts.empty()) {
        search.warning = kx::data::MsgNadaEncontrado;
        search.accounts = chart();
    }
    return search;
}

} // namespace kx::cashflow
