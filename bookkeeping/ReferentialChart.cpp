#include "bookkeeping/ReferentialChart.h"

#include "common/Win1252.h"
#include "data/Savepoint.h"
#include "data/TabTxtI.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <set>
#include <tuple>

namespace kx::bookkeeping {

namespace {

constexpr int CodeWidthReferential = 20;
constexpr int DescriptionWidth = 80;

bool before(const ReferentialAccount &a, const ReferentialAccount &b)
{
    return std::tie(a.trib, a.code, a.description) < std::tie(b.trib, b.code, b.description);
}

// The rows as stored; a row with a validity date set differs from any
// row of the files.
std::optional<std::vector<ReferentialAccount>> storedRows(Database *database, Transaction *transaction)
{
    Query q(database, transaction);
    q.setSql(QStringLiteral("select TRIB, COD_CTA_REF, DESCR_CTA_REF, DT_INI_VAL, DT_FIN_VAL from C_PLANO_REF"));
    std::vector<ReferentialAccount> rows;
    for (q.open(); !q.eof(); q.next()) {
        if (!q.value(3).isNull() || !q.value(4).isNull())
            return std::nullopt;
        rows.push_back({q.asString(QStringLiteral("TRIB")).trimmed(), q.asString(QStringLiteral("COD_CTA_REF")),
                        q.asString(QStringLiteral("DESCR_CTA_REF"))});
    }
    std::sort(rows.begin(), rows.end(), before);
    return rows;
}

QString chopTrailingReferential(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace

const std::vector<ReferentialFile> &referentialFiles()
{
    static const std::vector<ReferentialFile> files = {
        {"C_PLREF_REAL.TXT", "R"}, {"C_PLREF_PRES.TXT", "P"}, {"C_PLREF_IMIS.TXT", "I"}};
    return files;
}

std::optional<ReferentialAccount> parseReferentialLine(const QString &line, const QString &trib)
{
    // The scan covers as many characters as the line has without its outer
    // blanks, counted from its first character.
    const qsizetype length = line.trimmed().size();
    QString collected, code;
    int bars = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = line.at(i);
        if (c != QLatin1Char('|')) {
            collected += c;
            continue;
        }
        if (++bars == 1) {
            code = collected;
            collected.clear();
        } else {
            return ReferentialAccount{trib, code.left(CodeWidthReferential), collected.left(DescriptionWidth)};
        }
    }
    return std::nullopt;
}

ReloadResult reloadReferentialChart(Database *database, Transaction *transaction, const QString &folder)
{
    ReloadResult result;
    std::vector<ReferentialAccount> rows;
    std::set<std::tuple<QString, QString, QString>> seen;
    for (const ReferentialFile &file : referentialFiles()) {
        const QString name = QString::fromLatin1(file.name);
        QFile f(QDir(folder).filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            result.missing << name;
            continue;
        }
        const QString text = kx::win1252::decode(f.readAll());
        for (QString line : text.split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const auto row = parseReferentialLine(line, QString::fromLatin1(file.trib));
            // The database ignores trailing blanks when it compares keys.
            if (row && seen.insert({row->trib, chopTrailingReferential(row->code), chopTrailingReferential(row->description)}).second)
                rows.push_back(*row);
        }
    }
    result.rows = int(rows.size());
    if (!result.missing.isEmpty()) {
        result.status = ReloadResult::Status::Missing;
        return result;
    }
    std::sort(rows.begin(), rows.end(), before);
    transaction->ensureActive();
    // Every desk that opens the screens reloads: rewriting the same rows
    // would only hold them against the others.
    if (storedRows(database, transaction) == rows) {
        result.status = ReloadResult::Status::Unchanged;
        return result;
    }
    try {
        kx::data::inSavepoint(database, transaction, QStringLiteral("PLANO_REF"), [&] {
            Query del(database, transaction);
            del.setSql(QStringLiteral("delete from C_PLANO_REF"));
            del.exec();
            Query ins(database, transaction);
            ins.setSql(QStringLiteral("insert into C_PLANO_REF (TRIB, COD_CTA_REF, DESCR_CTA_REF) values (:t, :c, :d)"));
            for (const ReferentialAccount &row : rows) {
                ins.setParam(QStringLiteral("t"), row.trib);
                ins.setParam(QStringLiteral("c"), row.code);
                ins.setParam(QStringLiteral("d"), row.description);
                ins.exec();
            }
        });
    } catch (const DbError &e) {
        if (!e.isLockConflict() && !e.isDuplicateKey())
            throw;
        result.status = ReloadResult::Status::HeldElsewhere;
        return result;
    }
    transaction->commitRetaining();
    result.status = ReloadResult::Status::Replaced;
    return result;
}

QString missingReferentialFilesMessage(const QStringList &files)
{
    return QStringLiteral("Não foi possível ler o(s) arquivo(s) do Plano Referencial na pasta do programa:\r\n")
        + files.join(QStringLiteral(", "))
        + QStringLiteral("\r\nO Plano Referencial gravado anteriormente foi mantido.");
}

std::vector<std::vector<StandardMapping>> standardMappingSections(const QStringList &lines)
{
    const QString name = QStringLiteral("C_PLANOREF_PADRAO");
    const kx::tabtxt::Layout *layout = kx::tabtxt::layoutOf(name);
    std::vector<std::vector<StandardMapping>> sections;
    for (const kx::tabtxt::Section &section : kx::tabtxt::scan(lines, {name}, kx::tabtxt::NameMatch::Exact)) {
        std::vector<StandardMapping> mappings;
        for (const QString &line : section.lines) {
            const QVariantMap record = kx::tabtxt::parseRecord(line, *layout);
            mappings.push_back({record.value(QStringLiteral("regime")).toString(),
                                line.mid(2, 20).leftJustified(20),
                                record.value(QStringLiteral("COD_CTA_REF")).toString()});
        }
        sections.push_back(std::move(mappings));
    }
    return sections;
}

} // namespace kx::bookkeeping
