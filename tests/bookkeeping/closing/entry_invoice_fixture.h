#pragma once

#include "bookkeeping/closing/IntegrationRun.h"
#include "bookkeeping/closing/PartnerAccounts.h"
#include "tests/bookkeeping/bk_fixture.h"
#include "tests/support/LockMeetings.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <latch>
#include <thread>

// Company 7 (head office 11.222.333/0001-81, mask 9.9.9.99.9999) with its
// branch 9, purchase invoices in the fiscal books and the standard
// descriptions of lot "ENT". Suppliers: 1 "Moinho Sul" (no account yet),
// 2 with a legal name only, 3 "Moinho Norte" (account 2.1.1.01.0007).
class EntryInvoiceTest : public BooksTest
{
protected:
    static constexpr int Branch = 9;
    static constexpr int Entries = 3; // " Departamento " item of "ENT"

    static inline const QString Estoque = QStringLiteral("1.1.3.01.0001");
    static inline const QString Icms = QStringLiteral("1.1.2.05.0001");
    static inline const QString Consumo = QStringLiteral("3.2.1.01.0001");
    static inline const QString Fornecedores = QStringLiteral("2.1.1.01");     // one account per supplier under it
    static inline const QString ContasPagar = QStringLiteral("2.1.1.02.0001"); // analytic: all suppliers in one

    struct Line
    {
        QVariant st;
        const char *cf;
        double vap;
    };
    struct Dup
    {
        const char *dup;
        QDate due;
        double value;
    };

    static QDate march(int day) { return QDate(Year, 3, day); }

    void SetUp() override
    {
        BooksTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '11.222.333/0001-81', ATIVA = 'S', "
                            "MASCARA = '9.9.9.99.9999', MDVCONTA = 'N', MDVREDUZ = 'N' where COD_EMP = :p0"),
             {Company});
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) "
                            "values (9, 'PADARIA FILIAL', '11.222.333/0002-62', 'S')"));
        // The default chart's supplier account would sit in the group.
        exec(QStringLiteral("delete from C_PLANO where N_CONTA = :p0"), {Fornecedor});
        const struct { const char *code; int grade; const char *title, *reduz; } chart[] = {
            {"1.1.3.01.0001", 5, "ESTOQUE DE MERCADORIAS", "21"}, {"1.1.2.05.0001", 5, "ICMS A RECUPERAR", "22"},
            {"3.2.1.01.0001", 5, "MATERIAL DE CONSUMO", "23"},    {"2.1.1.01", 4, "FORNECEDORES", ""},
            {"2.1.1.01.0007", 5, "Moinho Norte", "24"},           {"2.1.1.02.0001", 5, "CONTAS A PAGAR", "25"},
        };
        for (const auto &a : chart)
            addAccount(QString::fromLatin1(a.code), a.grade, QString::fromLatin1(a.title), QString::fromLatin1(a.reduz));
        parameters(QStringLiteral("NF"), QStringLiteral("S"));
        for (const int company : {Company, Branch}) {
            supplier(company, 1, QStringLiteral("Moinho Sul"), QStringLiteral("MOINHO SUL LTDA"));
            supplier(company, 2, QStringLiteral("  "), QStringLiteral("Laticínios da serra ltda"));
            supplier(company, 3, QStringLiteral("Moinho Norte"), QStringLiteral("MOINHO DO NORTE SA"));
        }
    }

    void parameters(const QString &histNf, const QString &seqReduz)
    {
        if (scalar(QStringLiteral("select count(*) from O_VARIAVEL")).toInt() == 0)
            exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL) values (1, 'ESCRITORIO')"));
        exec(QStringLiteral("update O_VARIAVEL set HIST_NF = :p0, SEQREDUZ = :p1"), {histNf, seqReduz});
    }

    void supplier(int company, int code, const QString &trade, const QString &legal)
    {
        exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, NOME_FANTASIA, RAZAO_SOCIAL, "
                            "COD_USUARIO, ESTADO) values (:p0, :p1, :p2, :p3, 1, 'SP')"),
             {company, code, trade, legal});
    }

    void description(const char *code, const char *text, const QString &debit, const QString &credit,
                     const QString &instalment, const QStringList &cfops, const char *lot = "ENT",
                     const char *descricao = "")
    {
        const QString lote = QString::fromLatin1(lot);
        exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, CONTAC, CONTAR, "
                            "DESCRICAO) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)"),
             {Company, lote, QString::fromLatin1(code), QString::fromLatin1(text), debit, credit, instalment,
              QString::fromLatin1(descricao)});
        for (const QString &cfop : cfops)
            exec(QStringLiteral("insert into C_HISTORICO_CFOP (COD_EMP, COD_HIST, COD_LOTE, CFOP) "
                                "values (:p0, :p1, :p2, :p3)"),
                 {Company, QString::fromLatin1(code), lote, cfop});
    }

    // An invoice of the fiscal books; returns its ID_ENTRADA.
    int invoice(int company, const QDate &date, const char *nnf, const QVariant &supplierCode,
                const QList<Line> &lines, const QList<Dup> &dups = {}, const QVariant &costCentre = QVariant())
    {
        const int id = ++m_ids;
        exec(QStringLiteral("insert into F_ENTRADA (COD_EMP, ID_ENTRADA, ENF, SNF, NNF, DATAE, COD_FOR, COD_CCUSTO) "
                            "values (:p0, :p1, 'NF', '1', :p2, :p3, :p4, :p5)"),
             {company, id, QString::fromLatin1(nnf), QDateTime(date, QTime(0, 0)), supplierCode, costCentre});
        for (const Line &l : lines)
            exec(QStringLiteral("insert into F_ENTRADA_SITR (COD_EMP, ID, ID_ENTRADA, ST, CF, VAP) "
                                "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
                 {company, ++m_ids, id, l.st, QString::fromLatin1(l.cf), l.vap});
        for (const Dup &d : dups)
            exec(QStringLiteral("insert into F_ENTRADA_DUPL (COD_EMP, ID, ID_ENTRADA, DUP, DATAV, VALOR) "
                                "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
                 {company, ++m_ids, id, QString::fromLatin1(d.dup), QDateTime(d.due, QTime(0, 0)), d.value});
        return id;
    }

    kx::integration::IntegrationRequest request(int first, int last)
    {
        kx::integration::IntegrationRequest r;
        r.ledger = ledger;
        r.department = departmentItem;
        r.firstMonth = first;
        r.lastMonth = last;
        r.user = 3;
        r.logPath = folder.filePath(QStringLiteral("Kordex.log"));
        return r;
    }

    kx::integration::IntegrationRun::Outcome run(int first, int last)
    {
        return kx::integration::IntegrationRun(request(first, last)).run();
    }

    // The lot's rows of the month (of every month for 0): "N_LANCE/LOTED
    // D|C amount account counterpart | text", with the branch and cost
    // centre when set, after the day and month when `dated`.
    QStringList journal(int month = 3, const QString &lot = QStringLiteral("ENT"), bool dated = false)
    {
        Query q(db.database(), db.transaction());
        q.setSql(QStringLiteral("select * from C_LANCAMENTOS where COD_EMP = :c and LOTE = :lote "
                                "and (:m = 0 or extract(month from DATAL) = :m) order by N_LANCE, ID"));
        q.setParam(QStringLiteral("c"), Company);
        q.setParam(QStringLiteral("lote"), lot);
        q.setParam(QStringLiteral("m"), month);
        QStringList out;
        for (q.open(); !q.eof(); q.next()) {
            const bool debit = !q.isNull(QStringLiteral("VR_DEBITO"));
            QString row = (dated ? q.asDate(QStringLiteral("DATAL")).toString(QStringLiteral("dd/MM ")) : QString())
                          + QStringLiteral("%1/%2 %3 %4 %5 %6 | %7")
                              .arg(q.asInteger(QStringLiteral("N_LANCE")))
                              .arg(q.asInteger(QStringLiteral("LOTED")))
                              .arg(debit ? QLatin1Char('D') : QLatin1Char('C'))
                              .arg(q.asDouble(debit ? QStringLiteral("VR_DEBITO") : QStringLiteral("VR_CREDITO")), 0,
                                   'f', 2)
                              .arg(q.asString(QStringLiteral("N_CONTA")).trimmed(),
                                   q.asString(QStringLiteral("CPARTI")).trimmed(),
                                   q.asString(QStringLiteral("HISTORICO")));
            if (!q.isNull(QStringLiteral("COD_FILIAIS")))
                row += QStringLiteral(" [%1]").arg(q.asString(QStringLiteral("COD_FILIAIS")));
            if (!q.isNull(QStringLiteral("COD_CCUSTO")))
                row += QStringLiteral(" {%1}").arg(q.asString(QStringLiteral("COD_CCUSTO")));
            out << row;
        }
        return out;
    }

    // Pending duplicates: "DOC account value due" and whether the journal
    // row it names is the row of that instalment (the credit of a purchase,
    // the debit of a sale).
    QStringList pending()
    {
        Query q(db.database(), db.transaction());
        q.setSql(QStringLiteral("select C.*, coalesce(L.VR_CREDITO, L.VR_DEBITO) as VR_LINHA, L.N_CONTA as L_CONTA, L.HISTORICO from C_CONC C "
                                "left join C_LANCAMENTOS L on L.ID = C.ID_LANCA where C.COD_EMP = :c "
                                "order by C.N_CONTA, C.DOC"));
        q.setParam(QStringLiteral("c"), Company);
        QStringList out;
        for (q.open(); !q.eof(); q.next()) {
            const bool linked = !q.isNull(QStringLiteral("VR_LINHA"))
                                && q.asDouble(QStringLiteral("VR_LINHA")) == q.asDouble(QStringLiteral("VALOR"))
                                && q.asString(QStringLiteral("L_CONTA")).trimmed()
                                       == q.asString(QStringLiteral("N_CONTA")).trimmed()
                                && q.asString(QStringLiteral("HISTORICO"))
                                       .contains(instalmentWord + q.asString(QStringLiteral("DOC")));
            out << QStringLiteral("%1 %2 %3 %4%5")
                       .arg(q.asString(QStringLiteral("DOC")), q.asString(QStringLiteral("N_CONTA")).trimmed())
                       .arg(q.asDouble(QStringLiteral("VALOR")), 0, 'f', 2)
                       .arg(q.asDate(QStringLiteral("DATAV")).toString(QStringLiteral("dd/MM/yyyy")),
                            linked ? QString() : QStringLiteral(" (sem lançamento)"));
        }
        return out;
    }

    // Two desks, each with the chart read before the other writes, create
    // the account of a partner of that kind under the control account at
    // the same moment; the codes they got.
    QStringList createOnTwoDesks(const kx::integration::PartnerKind &kind, const QString &control,
                                 const QString &first, const QString &second)
    {
        std::latch ready(2);
        // Each desk commits once one of them has met the other's uncommitted account.
        kx::test::LockMeetings meetings;
        std::atomic<int> waited{0};
        auto desk = [&](const QString &name, QString *code) {
            auto other = otherDesk();
            kx::bookkeeping::Ledger books{other->database.get(), other->transaction.get(), Company, Year};
            kx::integration::PartnerAccounts chart(books, kx::integration::ChartRules::read(books, 4), kind);
            chart.setRetry(400, 10);
            ready.arrive_and_wait(); // both have read the same chart
            *code = chart.partnerAccount(control, name).code;
            if (meetings.waitFor())
                ++waited;
            other->transaction->commit();
        };
        QString a, b;
        std::thread one(desk, first, &a), two(desk, second, &b);
        one.join();
        two.join();
        EXPECT_EQ(waited.load(), 2) << "neither desk met the other's uncommitted account";
        return {a, b};
    }

    QTemporaryDir folder;
    int departmentItem = Entries; // the source the runs call
    QString instalmentWord = QStringLiteral("DUPL "); // before the instalment in its row's text
    int m_ids = 1000;
};
