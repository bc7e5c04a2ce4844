#pragma once

#include "bookkeeping/BookFrame.h"
#include "bookkeeping/Ledger.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "tests/support/Desk.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/TestDatabase.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

// A database of the test's own with company 7, its chart in the default mask
// (five grades) and the working year 2024.
class BooksTest : public ::testing::Test
{
protected:
    static constexpr int Company = 7;
    static constexpr int Year = 2024;

    static inline const QString Caixa = QStringLiteral("1.1.1.01.001");
    static inline const QString Banco = QStringLiteral("1.1.1.01.002");
    static inline const QString Fornecedor = QStringLiteral("2.1.1.01.001");
    static inline const QString Receita = QStringLiteral("3.1.1.01.001");
    static inline const QString Disponivel = QStringLiteral("1.1.1.01"); // synthetic

    void SetUp() override
    {
        ledger = {db.database(), db.transaction(), Company, Year};
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATU_LAN) values (:p0, 'PADARIA LTDA', 'S')"),
             {Company});
        const struct { const char *code; int grade; const char *title; } chart[] = {
            {"1", 1, "ATIVO"}, {"1.1", 2, "CIRCULANTE"}, {"1.1.1", 3, "DISPONIVEL"}, {"1.1.1.01", 4, "CAIXA E BANCOS"},
            {"1.1.1.01.001", 5, "CAIXA"}, {"1.1.1.01.002", 5, "BANCO"}, {"2", 1, "PASSIVO"},
            {"2.1.1.01.001", 5, "FORNECEDORES"}, {"3.1.1.01.001", 5, "RECEITA DE VENDAS"}};
        for (const auto &a : chart)
            addAccount(QString::fromLatin1(a.code), a.grade, QString::fromLatin1(a.title));
    }

    void exec(const QString &sql, const QVariantList &values = {})
    {
        Query q(db.database(), db.transaction());
        q.setSql(sql);
        for (int i = 0; i < values.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), values[i]);
        q.exec();
        db.transaction()->commitRetaining();
    }

    QVariant scalar(const QString &sql, const QVariantList &values = {}, Database *database = nullptr,
                    Transaction *transaction = nullptr)
    {
        Query q(database ? database : db.database(), transaction ? transaction : db.transaction());
        q.setSql(sql);
        for (int i = 0; i < values.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), values[i]);
        q.open();
        return q.eof() ? QVariant() : q.value(0);
    }

    void addAccount(const QString &code, int grade, const QString &title, const QString &reduz = QString())
    {
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, REDUZ, ID_PLANO) "
                            "values (:p0, :p1, :p2, :p3, :p4, gen_id(GEN_C_PLANO, 1))"),
             {Company, code, grade, title, reduz.isEmpty() ? QVariant() : QVariant(reduz)});
    }

    // One entry row; a null amount is left empty.
    void addEntry(const QDate &date, const QString &account, const QVariant &debit, const QVariant &credit,
                  int nLance = 1, int loted = 1, const QVariant &lote = QVariant(), int company = Company)
    {
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, "
                            "N_LANCE, LOTED, LOTE, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), :p0, :p1, :p2, :p3, "
                            ":p4, :p5, :p6, :p7, 0)"),
             {company, QDateTime(date, QTime(0, 0)), account, debit, credit, nLance, loted, lote});
    }

    void setOpening(const QString &account, double opening, int year = Year)
    {
        exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01) "
                            "values (gen_id(GEN_C_PLANOAUX, 1), :p0, :p1, :p2, 0, :p3)"),
             {Company, account, year, opening});
    }

    double figure(const QString &account, const QString &column, int year = Year)
    {
        // Column names come from the tests themselves.
        return scalar(QStringLiteral("select coalesce(%1, 0) from C_PLANOAUX where COD_EMP = :p0 and N_CONTA = :p1 "
                                     "and ANO = :p2").arg(column),
                      {Company, account, year})
            .toDouble();
    }

    // The company block and mask the books are printed with.
    static kx::bookkeeping::BookCompany bakeryBooks()
    {
        kx::bookkeeping::BookCompany c;
        c.party = {QStringLiteral("PADARIA PÃO QUENTE LTDA"), QStringLiteral("11.222.333/0001-81"),
                   QStringLiteral("123.456.789"), QStringLiteral("RUA DAS FLORES"), QStringLiteral("100"),
                   QStringLiteral("SALA 2"), QStringLiteral("CENTRO"), QStringLiteral("VITORIA"), QStringLiteral("ES"),
                   QStringLiteral("29000-000")};
        c.mask = QStringLiteral("9.9.9.99.999");
        return c;
    }

    using Desk = kx::test::Desk;

    // Serves the books through a private server on loopback, as an office
    // shares them; false when this machine has no server.
    bool shareThroughServer()
    {
        server = kx::test::startServer();
        if (!server)
            return false;
        db.openThrough(server->prefix(), server->password());
        ledger.database = db.database();
        ledger.transaction = db.transaction();
        return true;
    }

    // Another desk on the books, through the server once they are shared.
    std::unique_ptr<Desk> otherDesk()
    {
        return server ? std::make_unique<Desk>(server->location(db.path()), server->password())
                      : std::make_unique<Desk>(db.path());
    }

    // What every desk sees as committed.
    QVariant committed(const QString &sql, const QVariantList &values = {})
    {
        auto reader = otherDesk();
        return scalar(sql, values, reader->database.get(), reader->transaction.get());
    }

    // A committed balance figure; null when the account has no row.
    QVariant committedFigure(const QString &account, const char *column)
    {
        // Column names come from the tests themselves.
        return committed(QStringLiteral("select %1 from C_PLANOAUX where COD_EMP = :p0 and N_CONTA = :p1 and ANO = :p2")
                             .arg(QLatin1String(column)),
                         {Company, account, Year});
    }

    // Another desk in the middle of changing the account's balance row.
    std::unique_ptr<Desk> holdBalance(const QString &account)
    {
        auto other = otherDesk();
        Query hold(other->database.get(), other->transaction.get());
        hold.setSql(QStringLiteral("update C_PLANOAUX set S_ANT_01 = S_ANT_01 where COD_EMP = :c and N_CONTA = :n"));
        hold.setParam(QStringLiteral("c"), Company);
        hold.setParam(QStringLiteral("n"), account);
        hold.exec();
        return other;
    }

    std::unique_ptr<FirebirdServer> server; // outlives the connections below
    TestDatabase db;
    kx::bookkeeping::Ledger ledger;
    kx::clock::FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 0))};
};
