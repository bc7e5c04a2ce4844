#pragma once

#include "entry_invoice_fixture.h"

// The sales and services of company 7 and its branch 9 on the purchase
// fixture's companies and chart, with the revenue accounts and customers:
// 1 "Mercado Azul" (no account yet), 2 with a legal name only, 3 "Padaria
// Central" (account 1.1.2.01.0003 under the customers' group 1.1.2.01).
class SalesInvoiceTest : public EntryInvoiceTest
{
protected:
    static constexpr int Sales = 4;    // " Departamento " item of "SAI"
    static constexpr int Services = 5; // of "SER"

    static inline const QString Vendas = QStringLiteral("3.1.1.01.0001");
    static inline const QString Sucata = QStringLiteral("3.1.1.01.0002");
    static inline const QString Clientes = QStringLiteral("1.1.2.01");           // one account per customer under it
    static inline const QString ContasReceber = QStringLiteral("1.1.2.02.0001"); // analytic: all customers in one

    void SetUp() override
    {
        EntryInvoiceTest::SetUp();
        departmentItem = Sales;
        instalmentWord = QStringLiteral("FATU ");
        const struct { const char *code; int grade; const char *title, *reduz; } chart[] = {
            {"3.1.1.01.0001", 5, "VENDAS DE MERCADORIAS", "31"}, {"3.1.1.01.0002", 5, "VENDAS DE SUCATA", "32"},
            {"1.1.2.01", 4, "CLIENTES", ""},                    {"1.1.2.01.0003", 5, "Padaria Central", "33"},
            {"1.1.2.02.0001", 5, "CONTAS A RECEBER", "34"},
        };
        for (const auto &a : chart)
            addAccount(QString::fromLatin1(a.code), a.grade, QString::fromLatin1(a.title), QString::fromLatin1(a.reduz));
        for (const int company : {Company, Branch}) {
            customer(company, 1, QStringLiteral("Mercado Azul"), QStringLiteral("MERCADO AZUL LTDA"));
            customer(company, 2, QString(), QStringLiteral("Restaurante do Porto ltda"));
            customer(company, 3, QStringLiteral("Padaria Central"), QStringLiteral("PADARIA CENTRAL ME"));
        }
    }

    void customer(int company, int code, const QString &trade, const QString &legal)
    {
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, NOME_FANTASIA, RAZAO_SOCIAL) "
                            "values (:p0, :p1, :p2, :p3)"),
             {company, code, trade.isEmpty() ? QVariant() : QVariant(trade), legal});
    }

    // A sales invoice of the fiscal books; returns its ID_SAIDA.
    int sale(int company, const QDate &date, const char *nnf, const QVariant &nnff, const QVariant &customerCode,
             const QList<Line> &lines, const QList<Dup> &dups = {}, double valorc = 1.0)
    {
        const int id = ++m_ids;
        exec(QStringLiteral("insert into F_SAIDA (COD_EMP, ID_SAIDA, ENF, SNF, NNF, NNFF, DATAS, COD_CLI, VALORC) "
                            "values (:p0, :p1, 'NF', '1', :p2, :p3, :p4, :p5, :p6)"),
             {company, id, QString::fromLatin1(nnf), nnff, QDateTime(date, QTime(0, 0)), customerCode, valorc});
        for (const Line &l : lines)
            exec(QStringLiteral("insert into F_SAIDA_SITR (COD_EMP, ID, ID_SAIDA, ST, CF, VAP) "
                                "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
                 {company, ++m_ids, id, l.st, QString::fromLatin1(l.cf), l.vap});
        for (const Dup &d : dups)
            exec(QStringLiteral("insert into F_SAIDA_FATU (COD_EMP, ID, ID_SAIDA, DUP, DATAV, VALOR) "
                                "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
                 {company, ++m_ids, id, QString::fromLatin1(d.dup), QDateTime(d.due, QTime(0, 0)), d.value});
        return id;
    }

    // The retentions of a service invoice; null when not filled.
    struct Withheld
    {
        QVariant iss, irrf, law10833, inss;
    };

    // A service invoice the company provided (TOM_PRE "P") or took ("T").
    int service(int company, const QDate &date, int nota, const QVariant &notaf, const QVariant &customerCode,
                double valor, const Withheld &withheld = {}, const QList<Dup> &dups = {}, const char *tomPre = "P")
    {
        const int id = ++m_ids;
        exec(QStringLiteral("insert into O_SERVICO (COD_EMP, ID_SERVICO, DATA, NOTA, NOTAF, VALOR, ISS_RETIDO, VALORD, "
                            "VALOR_IRA, VALOR_RTI, COD_CLIENTE, TOM_PRE) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11)"),
             {company, id, QDateTime(date, QTime(0, 0)), nota, notaf, valor, withheld.iss, withheld.irrf,
              withheld.law10833, withheld.inss, customerCode, QString::fromLatin1(tomPre)});
        for (const Dup &d : dups)
            exec(QStringLiteral("insert into O_SERVICO_FATU (COD_EMP, ID, ID_SERVICO, DUP, DATAV, VALOR) "
                                "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
                 {company, ++m_ids, id, QString::fromLatin1(d.dup), QDateTime(d.due, QTime(0, 0)), d.value});
        return id;
    }

    // Per lot of the lot code: "debits/credits" in cents.
    QMap<int, QPair<qint64, qint64>> lotSides(const QString &lot)
    {
        Query q(db.database(), db.transaction());
        q.setSql(QStringLiteral("select LOTED, round(sum(coalesce(VR_DEBITO, 0)) * 100, 0) as D, "
                                "round(sum(coalesce(VR_CREDITO, 0)) * 100, 0) as C "
                                "from C_LANCAMENTOS where LOTE = :lote group by LOTED"));
        q.setParam(QStringLiteral("lote"), lot);
        QMap<int, QPair<qint64, qint64>> out;
        for (q.open(); !q.eof(); q.next())
            out.insert(q.asInteger(QStringLiteral("LOTED")),
                       {qint64(q.asDouble(QStringLiteral("D"))), qint64(q.asDouble(QStringLiteral("C")))});
        return out;
    }
};
