#include "bookkeeping/ChartTools.h"

#include "bookkeeping/ChartTemplates.h"
#include "bookkeeping/Savepoint.h"

#include "common/DocumentValidation.h"
#include "common/TextRoutines.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <QSet>

#include <utility>

namespace kx::chart {

namespace {

QString withCheckDigit(const QString &code)
{
    return code + QLatin1Char('-') + Modulo11(TiraPontos(code).trimmed());
}

// A code that fills the mask and carries its right check digit.
bool wellFormed(const QString &code, const QString &mask)
{
    return code.size() == mask.size() + 2 && code == withCheckDigit(code.left(mask.size()));
}

} // namespace

QString CodeCollision::message() const
{
    return QStringLiteral("A conta %1 passaria a ter o código %2, que já pertence à conta %3.").arg(from, to, holder);
}

std::vector<CodeChange> fitToMask(const std::vector<ChartEntry> &chart, const QString &mask, int highestGrade)
{
    const QStringList widths = mask.trimmed().split(QLatin1Char('.'));
    std::vector<CodeChange> changes;
    int sequence = 1;
    for (const ChartEntry &account : chart) {
        if (account.grade == highestGrade - 1)
            sequence = 1;
        if (account.grade != highestGrade)
            continue;
        QString code = account.code;
        code.replace(QLatin1Char('-'), QLatin1Char('.'));
        const QStringList segments = code.split(QLatin1Char('.'));
        QString fitted;
        for (int i = 0; i < highestGrade && i < widths.size(); ++i) {
            const int w = int(widths.at(i).size());
            if (i + 1 < widths.size())
                fitted += StrZero(Right(i < segments.size() ? segments.at(i) : QString(), w), w) + QLatin1Char('.');
            else
                fitted += StrZero(Right(QString::number(sequence), w), w);
        }
        ++sequence;
        if (fitted != account.code)
            changes.push_back({account.code, fitted});
    }
    return changes;
}

std::vector<CodeChange> newCheckDigits(const std::vector<ChartEntry> &chart, const QString &mask, int highestGrade)
{
    const QString trimmedMask = mask.trimmed();
    const CodeSettings digits{trimmedMask, true};
    std::vector<CodeChange> changes;
    for (const ChartEntry &account : chart) {
        if (account.grade != highestGrade)
            continue;
        // Only the part under the mask counts: a code without a digit yet gets one.
        const QString base = account.code.left(trimmedMask.size());
        if (!isFullLength(base, trimmedMask) || storedCode(base, trimmedMask) != base)
            continue;
        const QString code = displayCode(base, digits);
        if (code != account.code)
            changes.push_back({account.code, code});
    }
    return changes;
}

QString widenedCode(const QString &code)
{
    return withCheckDigit(code.left(9) + QLatin1Char('0') + code.mid(9, 3));
}

std::vector<CodeChange> widenGradeFive(const std::vector<ChartEntry> &chart, const QString &mask)
{
    std::vector<CodeChange> changes;
    if (mask.trimmed() != DefaultMask)
        return changes;
    for (const ChartEntry &account : chart)
        if (account.code.size() == DefaultMask.size() + 2)
            changes.push_back({account.code, widenedCode(account.code)});
    return changes;
}

SupplierPlan renumberSuppliers(const std::vector<ChartEntry> &chart, const CodeSettings &settings, int highestGrade)
{
    SupplierPlan plan;
    const QString mask = settings.mask.trimmed();
    auto group = chart.cbegin();
    while (group != chart.cend() && !group->title.toUpper().contains(QLatin1String("FORNECEDO")))
        ++group;
    if (group == chart.cend())
        return plan;
    plan.found = true;
    plan.group = *group;
    auto inGroup = [&](const ChartEntry &a) { return a.code.startsWith(group->code); };
    int next = 1 + 20;
    for (auto it = group + 1; it != chart.cend(); ++it)
        if (inGroup(*it) && wellFormed(it->code, mask))
            ++next;
    const int width = mask.endsWith(QLatin1String("9999")) ? 4 : 3;
    for (auto it = group + 1; it != chart.cend() && inGroup(*it); ++it) {
        if (it->code.size() == mask.size() + 2)
            continue;
        QString code = group->code + StrZero(QString::number(next++), width);
        if (settings.checkDigit)
            code = withCheckDigit(code);
        plan.changes.push_back({it->code, code, highestGrade});
    }
    return plan;
}

std::vector<CodeCollision> collisions(const std::vector<ChartEntry> &chart, const std::vector<CodeChange> &changes)
{
    QHash<QString, QString> moving; // old code → new code
    for (const CodeChange &c : changes)
        moving.insert(c.from.trimmed(), c.to.trimmed());
    // Who holds each code once every change is made.
    QHash<QString, QString> holder;
    for (const ChartEntry &account : chart)
        if (!moving.contains(account.code))
            holder.insert(account.code, account.code);
    std::vector<CodeCollision> found;
    for (const CodeChange &c : changes) {
        const QString to = c.to.trimmed();
        const auto it = holder.constFind(to);
        if (it != holder.cend())
            found.push_back({c.from.trimmed(), to, it.value()});
        else
            holder.insert(to, c.from.trimmed());
    }
    return found;
}

const std::vector<CodeColumn> &codeColumns()
{
    static const std::vector<CodeColumn> columns = {
        {"C_PLANO", "N_CONTA", nullptr},
        {"C_PLANOAUX", "N_CONTA", "ID"},
        {"C_LANCAMENTOS", "N_CONTA", "ID"},
        {"C_LANCAMENTOS", "CPARTI", "ID"},
        {"C_HISTORICO", "CONTAD", nullptr},
        {"C_HISTORICO", "CONTAC", nullptr},
        {"C_HISTORICO", "CONTAR", nullptr},
        {"F_ENTRADA_BEM", "N_CONTA", "ID"},
        {"C_CONC", "N_CONTA", "ID"},
        {"C_MAPADEP", "N_CONTA", nullptr},
        {"C_DFC", "N_CONTA", nullptr},
        {"C_DR_CONTAS", "R_CONTA", nullptr},
        {"X_CAP", "CONTAV_IMP", nullptr},
        {"X_CAP", "CONTAP_IMP", nullptr},
        {"X_CON", "CONTAV_IMP", nullptr},
        {"X_CON", "CONTAP_IMP", nullptr},
    };
    return columns;
}

ChartTools::ChartTools(const Ledger &ledger)
    : m_ledger(ledger)
{
}

std::vector<ChartEntry> ChartTools::chart() const
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select N_CONTA, TITULO, GRAU from C_PLANO where COD_EMP = :emp order by N_CONTA"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    std::vector<ChartEntry> chart;
    for (q.open(); !q.eof(); q.next())
        chart.push_back({q.asString(QStringLiteral("N_CONTA")).trimmed(),
            q.asString(QStringLiteral("TITULO")).trimmed(), q.asInteger(QStringLiteral("GRAU"))});
    return chart;
}

CodeSettings ChartTools::settings() const
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select MASCARA, MDVCONTA, MDVREDUZ from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.open();
    CodeSettings s;
    if (!q.eof()) {
        const QString mask = q.asString(QStringLiteral("MASCARA")).trimmed();
        if (!mask.isEmpty())
            s.mask = mask;
        s.checkDigit = q.asString(QStringLiteral("MDVCONTA")) == QLatin1String("S");
        s.reducedCheckDigit = q.asString(QStringLiteral("MDVREDUZ")) == QLatin1String("S");
    }
    return s;
}

std::vector<CodeCollision> ChartTools::apply(
    std::vector<CodeChange> changes, const QString &newMask, const std::function<void(int)> &progress)
{
    std::erase_if(changes, [](const CodeChange &c) { return c.from.trimmed() == c.to.trimmed(); });
    std::vector<CodeCollision> refused = collisions(chart(), changes);
    if (!refused.empty() || (changes.empty() && newMask.isEmpty()))
        return refused;

    QHash<QString, QString> target;
    for (const CodeChange &c : changes)
        target.insert(c.from.trimmed(), c.to.trimmed());
    const auto &columns = codeColumns();
    kx::bookkeeping::inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_FERRAMENTA"), [&] {
        int done = 0;
        for (const CodeColumn &col : columns) {
            const QString table = QString::fromLatin1(col.table);
            const QString column = QString::fromLatin1(col.column);
            if (col.key) {
                // Large tables: one pass, then each row by its id, so a row is
                // never moved twice along a chain of renumbered codes.
                const QString key = QString::fromLatin1(col.key);
                Query read(m_ledger.database, m_ledger.transaction);
                read.setSql(QStringLiteral("select %1, %2 from %3 where COD_EMP = :emp and %2 is not null")
                                .arg(key, column, table));
                read.setParam(QStringLiteral("emp"), m_ledger.company);
                std::vector<std::pair<QVariant, QString>> rows;
                for (read.open(); !read.eof(); read.next()) {
                    const auto it = target.constFind(read.value(1).toString().trimmed());
                    if (it != target.cend())
                        rows.emplace_back(read.value(0), it.value());
                }
                read.close();
                Query write(m_ledger.database, m_ledger.transaction);
                write.setSql(QStringLiteral("update %1 set %2 = :novo where %3 = :id").arg(table, column, key));
                for (const auto &[id, code] : rows) {
                    write.setParam(QStringLiteral("novo"), code);
                    write.setParam(QStringLiteral("id"), id);
                    write.exec();
                }
            } else {
                // Keyed by the code itself: through a placeholder first, so that
                // 005→002 and 002→001 never meet on one key.
                Query write(m_ledger.database, m_ledger.transaction);
                write.setSql(
                    QStringLiteral("update %1 set %2 = :novo where COD_EMP = :emp and %2 = :velho").arg(table, column));
                auto move = [&](const QString &from, const QString &to) {
                    write.setParam(QStringLiteral("emp"), m_ledger.company);
                    write.setParam(QStringLiteral("velho"), from);
                    write.setParam(QStringLiteral("novo"), to);
                    write.exec();
                };
                Query present(m_ledger.database, m_ledger.transaction);
                present.setSql(QStringLiteral("select distinct %1 from %2 where COD_EMP = :emp and %1 is not null")
                                   .arg(column, table));
                present.setParam(QStringLiteral("emp"), m_ledger.company);
                QSet<QString> held;
                for (present.open(); !present.eof(); present.next())
                    held.insert(present.value(0).toString().trimmed());
                present.close();
                std::vector<size_t> used;
                for (size_t i = 0; i < changes.size(); ++i)
                    if (held.contains(changes[i].from.trimmed()))
                        used.push_back(i);
                for (size_t i : used)
                    move(changes[i].from.trimmed(), QStringLiteral("#KX%1").arg(i));
                for (size_t i : used)
                    move(QStringLiteral("#KX%1").arg(i), changes[i].to.trimmed());
            }
            if (progress)
                progress(int(++done * 100 / columns.size()));
        }
        Query grade(m_ledger.database, m_ledger.transaction);
        grade.setSql(QStringLiteral("update C_PLANO set GRAU = :grau where COD_EMP = :emp and N_CONTA = :conta"));
        for (const CodeChange &c : changes) {
            if (c.grade <= 0)
                continue;
            grade.setParam(QStringLiteral("grau"), c.grade);
            grade.setParam(QStringLiteral("emp"), m_ledger.company);
            grade.setParam(QStringLiteral("conta"), c.to.trimmed());
            grade.exec();
        }
        if (!newMask.isEmpty())
            setMask(newMask);
    });
    m_ledger.transaction->commitRetaining();
    return {};
}

bool nonCurrentGroup(const QString &code)
{
    const QString folded = PreparaSefip(code).trimmed();
    return folded.startsWith(QLatin1String("13")) || folded.startsWith(QLatin1String("22"))
        || folded.startsWith(QLatin1String("23"));
}

QSet<QString> ChartTools::referencedCodes() const
{
    QSet<QString> codes;
    for (const CodeColumn &col : codeColumns()) {
        if (QLatin1String(col.table) == QLatin1String("C_PLANO"))
            continue;
        Query q(m_ledger.database, m_ledger.transaction);
        q.setSql(QStringLiteral("select distinct %1 from %2 where COD_EMP = :emp and %1 is not null")
                     .arg(QString::fromLatin1(col.column), QString::fromLatin1(col.table)));
        q.setParam(QStringLiteral("emp"), m_ledger.company);
        for (q.open(); !q.eof(); q.next())
            codes.insert(q.value(0).toString().trimmed());
    }
    return codes;
}

GroupReplacement ChartTools::replaceNonCurrent(
    const std::vector<QVariantMap> &rows, const QStringList &lines, bool standardMask)
{
    GroupReplacement result;
    kx::bookkeeping::inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_FERRAMENTA"), [&] {
        if (standardMask) {
            Query q(m_ledger.database, m_ledger.transaction);
            q.setSql(QStringLiteral("update O_EMPRESA set MASCARA = :mascara, MDVCONTA = 'S', MDVREDUZ = 'N' "
                                    "where COD_EMP = :emp"));
            q.setParam(QStringLiteral("mascara"), DefaultMask);
            q.setParam(QStringLiteral("emp"), m_ledger.company);
            q.exec();
        }
        const QSet<QString> named = referencedCodes();
        QSet<QString> staying;
        Query remove(m_ledger.database, m_ledger.transaction);
        remove.setSql(QStringLiteral("delete from C_PLANO where COD_EMP = :emp and N_CONTA = :conta"));
        for (const ChartEntry &account : chart()) {
            if (!nonCurrentGroup(account.code))
                continue;
            if (named.contains(account.code)) {
                result.kept << account.code;
                staying.insert(account.code);
                continue;
            }
            remove.setParam(QStringLiteral("emp"), m_ledger.company);
            remove.setParam(QStringLiteral("conta"), account.code);
            remove.exec();
            ++result.removed;
        }
        Query insert(m_ledger.database, m_ledger.transaction);
        insert.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, TITULO, GRAU, REDUZ, ID_PLANO) "
                                     "values (:emp, :conta, :titulo, :grau, :reduz, gen_id(GEN_C_PLANO, 1))"));
        for (size_t i = 0; i < rows.size(); ++i) {
            const QVariantMap &row = rows[i];
            const QString code = row.value(QStringLiteral("n_conta")).toString().trimmed();
            if (!nonCurrentGroup(code) || staying.contains(code))
                continue;
            auto orNull = [&row](const char *key) {
                const QString text = row.value(QString::fromLatin1(key)).toString();
                return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
            };
            insert.setParam(QStringLiteral("emp"), m_ledger.company);
            insert.setParam(QStringLiteral("conta"), code);
            insert.setParam(QStringLiteral("titulo"), orNull("titulo"));
            insert.setParam(QStringLiteral("grau"), row.value(QStringLiteral("grau")));
            insert.setParam(QStringLiteral("reduz"), orNull("reduz"));
            try {
                insert.exec();
                ++result.added;
            } catch (const DbError &) {
                result.failed << lineError(i < size_t(lines.size()) ? lines.at(qsizetype(i)) : code);
            }
        }
    });
    m_ledger.transaction->commitRetaining();
    return result;
}

int ChartTools::addPartyNonCurrent(const std::vector<QVariantMap> &rows)
{
    auto text = [](const QVariantMap &row, const char *key) {
        return row.value(QString::fromLatin1(key)).toString().trimmed();
    };
    auto orNull = [&text](const QVariantMap &row, const char *key) {
        const QString value = text(row, key);
        return value.isEmpty() ? QVariant() : QVariant(value);
    };
    QSet<QString> held;
    for (const ChartEntry &account : chart())
        held.insert(account.code);
    int added = 0;
    kx::bookkeeping::inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_FERRAMENTA"), [&] {
        Query retitle(m_ledger.database, m_ledger.transaction);
        retitle.setSql(QStringLiteral("update C_PLANO set TITULO = :titulo where COD_EMP = :emp and N_CONTA = :conta"));
        Query insert(m_ledger.database, m_ledger.transaction);
        insert.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, TITULO, GRAU, REDUZ, ID_PLANO) "
                                     "values (:emp, :conta, :titulo, :grau, :reduz, gen_id(GEN_C_PLANO, 1))"));
        // The group whose rows are being added ends where this digit begins.
        QChar addingUpTo;
        for (const QVariantMap &row : rows) {
            const QString code = text(row, "n_conta");
            if (!addingUpTo.isNull() && code.startsWith(addingUpTo))
                addingUpTo = QChar();
            if (!addingUpTo.isNull() && !held.contains(code)) {
                insert.setParam(QStringLiteral("emp"), m_ledger.company);
                insert.setParam(QStringLiteral("conta"), code);
                insert.setParam(QStringLiteral("titulo"), orNull(row, "titulo"));
                insert.setParam(QStringLiteral("grau"), row.value(QStringLiteral("grau")));
                insert.setParam(QStringLiteral("reduz"), orNull(row, "reduz"));
                insert.exec();
                held.insert(code);
                ++added;
            }
            if (PreparaSefip(code).trimmed() == QLatin1String("13") && held.contains(code)) {
                retitle.setParam(QStringLiteral("titulo"), orNull(row, "titulo"));
                retitle.setParam(QStringLiteral("emp"), m_ledger.company);
                retitle.setParam(QStringLiteral("conta"), code);
                retitle.exec();
            }
            if (code == QLatin1String("1.3.2.10.301-1"))
                addingUpTo = QLatin1Char('2');
            else if (code == QLatin1String("2.1.2.20.005-8"))
                addingUpTo = QLatin1Char('3');
        }
    });
    m_ledger.transaction->commitRetaining();
    return added;
}

void ChartTools::setMask(const QString &mask)
{
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("update O_EMPRESA set MASCARA = :mascara where COD_EMP = :emp"));
    q.setParam(QStringLiteral("mascara"), mask);
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.exec();
}

} // namespace kx::chart
