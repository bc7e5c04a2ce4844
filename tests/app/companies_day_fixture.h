#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <initializer_list>

// Blocks of ten companies, each in a state one of the start's passes
// changes (or must leave alone), the block number making the CNPJ roots
// differ. The stored row of every company after a first start of the day,
// worked out by hand from the rules: the CNPJ root and establishment of
// active companies, the head-office flag of a root with active branches, the
// 20% contribution flag, the eSocial group and classification, the annex
// written as a digit and the payroll indicator.
namespace companies_day {

struct Row
{
    const char *cnpj; // %1 is the block's first two root groups
    const char *ativa;
    const char *trib;
    const char *sn;
    const char *ativi;
    const char *sat;
    const char *mpiso;
    const char *cnf1;
    const char *natuj;
    const char *resumo;
    const char *tem;
    const char *cnpj1; // %1 as above, the root's first two groups
    const char *cnpj2;
    // after the start ("-" null)
    const char *tem2;
    const char *cnpj1_2; // %1 as above
    const char *cnpj2_2;
    const char *sat2;
    const char *mpiso2;
    const char *cnf1_2;
    const char *sn2;
    const char *resumo2;
};

// "-" is null. Blank roots and establishments are written in full.
inline const Row rows[] = {
    // Branches before their head office; the annex digit is mended after the
    // contribution flag is judged, so that waits for the next start.
    {"%1.333/0003-00", "S", "Y", "4", "4120-4/00", "-", "-", "-", "-", "S", "-", "-", "-",
     "-", "%1.333", "0003", "-", "3", "01", "AX IV", "N"},
    {"%1.333/0002-00", "S", "Y", "AX IV", "4120-4/00", "-", "7", "-", "-", "-", "-", "-", "-",
     "-", "%1.333", "0002", "S", "3", "02", "AX IV", "-"},
    {"%1.333/0001-00", "S", "M", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
     "S", "%1.333", "0001", "-", "2", "04", "-", "-"},
    // A person: blank marks.
    {"123.456.789-09", "S", "P", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
     "-", "          ", "    ", "-", "3", "21", "-", "-"},
    // A head office whose only branch is not active: not flagged.
    {"%1.444/0001-00", "S", "P", "-", "-", "-", "2", "-", "412-4", "-", "-", "-", "-",
     "-", "%1.444", "0001", "-", "2", "07", "-", "-"},
    {"%1.444/0002-00", "N", "Y", "2", "4120-4/00", "-", "-", "-", "-", "S", "-", "-", "-",
     "-", "-", "-", "-", "-", "-", "2", "S"},
    // Already right, and a flag the start never clears.
    {"%1.555/0001-00", "S", "R", "AX II", "-", "-", "4", "99", "-", "N", "S", "%1.555", "0001",
     "S", "%1.555", "0001", "-", "4", "99", "AX II", "N"},
    // No CNPJ at all.
    {"-", "S", "N", "-", "-", "-", "1", "13", "-", "-", "-", "-", "-",
     "-", "          ", "    ", "-", "1", "13", "-", "-"},
    // Marks of another CNPJ are corrected.
    {"%1.666/0001-00", "S", "Y", "5", "8011-1/01", "N", "-", "-", "-", "-", "-", "XX.XXX.XXX", "9999",
     "-", "%1.666", "0001", "N", "3", "01", "AX V", "-"},
    {"%1.777/0001-00", "S", "Y", "AX IV", "8111-7/00", "N", "3", "", "-", "-", "-", "-", "-",
     "-", "%1.777", "0001", "S", "3", "02", "AX IV", "-"},
};
constexpr int PerBlock = int(sizeof(rows) / sizeof(rows[0]));

inline int code(int block, int j)
{
    return 1000 + block * 10 + j;
}

inline QString root(int block)
{
    return QStringLiteral("%1.%2").arg(10 + block % 90).arg(100 + block / 90);
}

inline QVariant value(const char *s, int block)
{
    if (QLatin1String(s) == QLatin1String("-"))
        return {};
    QString text = QString::fromLatin1(s);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(root(block));
    return text;
}

// Inserts `blocks` blocks in one transaction.
inline void seed(Database *db, Transaction *tr, int blocks)
{
    Query q(db, tr);
    q.setSql(QStringLiteral(
        "insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA, COD_TRIB, COD_SN, ATIVI, SAT, MPISO, CNF1, NATUJ, "
        "RESUMO, TEM_FILIAIS, CNPJ1, CNPJ2) values (:c, :n, :cnpj, :ativa, :trib, :sn, :ativi, :sat, :mpiso, :cnf1, "
        ":natuj, :resumo, :tem, :cnpj1, :cnpj2)"));
    for (int b = 0; b < blocks; ++b) {
        for (int j = 0; j < PerBlock; ++j) {
            const Row &r = rows[j];
            q.setParam(QStringLiteral("c"), code(b, j));
            q.setParam(QStringLiteral("n"), QStringLiteral("EMPRESA %1").arg(code(b, j)));
            const char *const in[] = {r.cnpj, r.ativa, r.trib, r.sn, r.ativi, r.sat, r.mpiso,
                                      r.cnf1, r.natuj, r.resumo, r.tem, r.cnpj1, r.cnpj2};
            const char *const names[] = {"cnpj", "ativa", "trib", "sn", "ativi", "sat", "mpiso",
                                         "cnf1", "natuj", "resumo", "tem", "cnpj1", "cnpj2"};
            for (size_t i = 0; i < std::size(in); ++i)
                q.setParam(QLatin1String(names[i]), value(in[i], b));
            q.exec();
        }
    }
    tr->commitRetaining();
}

// The columns a first start writes, as stored ("-" null), CHAR columns
// without their padding.
inline QStringList stored(Query &q)
{
    QStringList out;
    for (const char *c : {"TEM_FILIAIS", "CNPJ1", "CNPJ2", "SAT", "MPISO", "CNF1", "COD_SN", "RESUMO"}) {
        const QVariant v = q.value(QLatin1String(c));
        QString s = v.isNull() ? QStringLiteral("-") : v.toString();
        if (QLatin1String(c) == QLatin1String("COD_SN") || QLatin1String(c) == QLatin1String("TEM_FILIAIS"))
            s = s.trimmed();
        out << s;
    }
    return out;
}

inline QStringList texts(std::initializer_list<const char *> in, int block)
{
    QStringList out;
    for (const char *s : in) {
        const QVariant v = value(s, block);
        out << (v.isNull() ? QStringLiteral("-") : v.toString());
    }
    return out;
}

// The columns as stored() gives them, after a first start and as seeded.
inline QStringList expected(int block, int j)
{
    const Row &r = rows[j];
    return texts({r.tem2, r.cnpj1_2, r.cnpj2_2, r.sat2, r.mpiso2, r.cnf1_2, r.sn2, r.resumo2}, block);
}

inline QStringList seeded(int block, int j)
{
    const Row &r = rows[j];
    return texts({r.tem, r.cnpj1, r.cnpj2, r.sat, r.mpiso, r.cnf1, r.sn, r.resumo}, block);
}

// Every company of the blocks as `expect` says; returns the rows checked.
template <class Expect>
int check(Database *db, Transaction *tr, int blocks, Expect expect)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select * from O_EMPRESA where COD_EMP >= 1000 order by COD_EMP"));
    int n = 0;
    for (q.open(); !q.eof(); q.next(), ++n) {
        const int c = q.value(QStringLiteral("COD_EMP")).toInt();
        const int b = (c - 1000) / PerBlock;
        const int j = (c - 1000) % PerBlock;
        EXPECT_EQ(stored(q).join(QLatin1Char('|')).toStdString(), expect(b, j).join(QLatin1Char('|')).toStdString())
            << "company " << c;
    }
    EXPECT_EQ(n, blocks * PerBlock);
    return n;
}

} // namespace companies_day
