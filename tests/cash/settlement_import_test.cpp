#include "cash/BaixaTitulos.h"
#include "cash/CashBalances.h"
#include "cash/CashList.h"
#include "cash/ImportacaoTitulos.h"
#include "platform/db/DbError.h"
#include "tests/cash/cash_fixture.h"

using kx::cash::CashState;
using kx::cash::CashView;
using kx::cash::ImportacaoTitulos;
using kx::cash::ImportRequest;
using kx::cash::ImportSource;

namespace {

const QString ImportSales = QStringLiteral("1.01.01");
const QString ImportExpenses = QStringLiteral("2.01.07");

} // namespace

// Invoices and services of company 7 in 2024 into its payables and
// receivables, with the batches' descriptions Z01 (and Z02, mapped from
// CFOPs) of its own.
class CashImportTest : public CashTest
{
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        state.openYear(2024);
        kx::cash::CashYearOpening opening(*dm);
        opening.openYear(state, 0);
        for (const char *batch : {"ENT", "SAI", "SER"}) {
            const QString account = QLatin1String(batch) == QLatin1String("ENT") ? ImportExpenses : ImportSales;
            exec(QStringLiteral("insert into X_CHI (COD_HIST, COD_EMP, COD_LOTE, HISTORICO, COD_CONTA) values ('Z01', 7, "
                                ":p0, :p1, :p2)"),
                 {QLatin1String(batch), QStringLiteral("VR %1").arg(QLatin1String(batch)), account});
            exec(QStringLiteral("insert into X_CHI (COD_HIST, COD_EMP, COD_LOTE, HISTORICO, COD_CONTA) values ('Z02', 7, "
                                ":p0, 'MAPEADO', :p1)"),
                 {QLatin1String(batch), account});
        }
        // The map shipped with the standard tables gives way to the test's own.
        exec(QStringLiteral("delete from X_CHI_CFOP where COD_EMP = 7"));
        exec(QStringLiteral("insert into X_CHI_CFOP (COD_EMP, CFOP, COD_HIST, COD_LOTE) values (7, '5.102', 'Z02', 'SAI')"));
        exec(QStringLiteral("insert into X_CHI_CFOP (COD_EMP, CFOP, COD_HIST, COD_LOTE) values (7, '1.102', 'Z02', 'ENT')"));
        exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_USUARIO, COD_FORNECEDOR, RAZAO_SOCIAL, ESTADO) values (7, 3, 40, "
                            "'Distribuidora de Farinhas e Cereais do Vale Ltda', 'MG')"));
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_USUARIO, COD_CLIENTE, RAZAO_SOCIAL) values (7, 3, 15, 'mercearia boa "
                            "vista')"));
        import = std::make_unique<ImportacaoTitulos>(*dm);
        import->replaceMonth = [this](const QString &q) {
            questions << q;
            return answer;
        };
    }

    int next() { return ++id; }

    // An invoice with its breakdown lines (CFOP, value) and instalments
    // (number, value, due date).
    int invoice(ImportSource source, const QDate &date, const QString &number, const QString &hist,
                const QList<std::pair<QString, double>> &lines, const QList<std::tuple<QString, double, QDate>> &parts,
                int counterpart = 0)
    {
        const bool entry = source == ImportSource::Entradas;
        const int doc = next();
        exec(QStringLiteral("insert into %1 (COD_EMP, ENF, SNF, %2, %3, NNF, %4, COD_HIST) values (7, 'NF', '1', :p0, "
                            ":p1, :p2, :p3, :p4)")
                 .arg(entry ? QStringLiteral("F_ENTRADA") : QStringLiteral("F_SAIDA"),
                      entry ? QStringLiteral("ID_ENTRADA") : QStringLiteral("ID_SAIDA"),
                      entry ? QStringLiteral("DATAE") : QStringLiteral("DATAS"),
                      entry ? QStringLiteral("COD_FOR") : QStringLiteral("COD_CLI")),
             {doc, date.startOfDay(), number, counterpart, hist.isEmpty() ? QVariant() : QVariant(hist)});
        for (const auto &[cf, vap] : lines)
            exec(QStringLiteral("insert into %1 (COD_EMP, ID, %2, CF, VAP) values (7, :p0, :p1, :p2, :p3)")
                     .arg(entry ? QStringLiteral("F_ENTRADA_SITR") : QStringLiteral("F_SAIDA_SITR"),
                          entry ? QStringLiteral("ID_ENTRADA") : QStringLiteral("ID_SAIDA")),
                 {next(), doc, cf, vap});
        for (const auto &[dup, value, due] : parts)
            exec(QStringLiteral("insert into %1 (COD_EMP, ID, %2, DUP, VALOR, DATAV) values (7, :p0, :p1, :p2, :p3, :p4)")
                     .arg(entry ? QStringLiteral("F_ENTRADA_DUPL") : QStringLiteral("F_SAIDA_FATU"),
                          entry ? QStringLiteral("ID_ENTRADA") : QStringLiteral("ID_SAIDA")),
                 {next(), doc, dup, value, due.startOfDay()});
        return doc;
    }

    int service(const QDate &date, int nota, const QVariant &notaf, double value, const QVariant &tomPre,
                const QList<std::tuple<QString, double, QDate>> &parts = {})
    {
        const int doc = next();
        exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, DATA, NOTA, NOTAF, VALOR, TOM_PRE, COD_CLIENTE) "
                            "values (:p0, 7, :p1, :p2, :p3, :p4, :p5, 15)"),
             {doc, date.startOfDay(), nota, notaf, value, tomPre});
        for (const auto &[dup, v, due] : parts)
            exec(QStringLiteral("insert into O_SERVICO_FATU (COD_EMP, ID, ID_SERVICO, DUP, VALOR, DATAV) values (7, :p0, "
                                ":p1, :p2, :p3, :p4)"),
                 {next(), doc, dup, v, due.startOfDay()});
        return doc;
    }

    kx::cash::ImportResult run(ImportSource source, int first, int last, const QString &costCentre = QString())
    {
        ImportRequest r;
        r.source = source;
        r.firstMonth = first;
        r.lastMonth = last;
        r.costCentre = costCentre;
        r.serviceHist = QStringLiteral("Z01");
        return import->run(state, Company, r);
    }

    // The company's rows of a batch: "document|due|value|paid value|payment|counterpart|history".
    QStringList rows(const QString &batch)
    {
        QStringList out;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select NUM_DOCUMENTO, VENCIMENTO, VALOR, VALOR_PAGO, DATA_PAGAMENTO, "
                                "coalesce(COD_FORNECEDOR, COD_CLIENTE), HISTORICO, COD_TIPO_LAN, COD_CONTA, EMISSAO "
                                "from X_CPR where COD_EMP = 7 and LOTE = :lote order by VENCIMENTO, NUM_DOCUMENTO, ID_CPR"));
        q.setParam(QStringLiteral("lote"), batch);
        for (q.open(); !q.eof(); q.next())
            out << QStringList{q.value(0).toString(), q.value(1).toDate().toString(QStringLiteral("dd/MM")),
                               QString::number(q.value(2).toDouble()),
                               q.value(3).isNull() ? QStringLiteral("-") : QString::number(q.value(3).toDouble()),
                               q.value(4).isNull() ? QStringLiteral("-") : q.value(4).toDate().toString(QStringLiteral("dd/MM")),
                               q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                                   q.value(8).toString(), q.value(9).toDate().toString(QStringLiteral("dd/MM"))}
                       .join(QLatin1Char('|'));
        return out;
    }

    static std::string text(const QStringList &rows) { return rows.join(QLatin1Char('\n')).toStdString(); }

    CashState state;
    std::unique_ptr<ImportacaoTitulos> import;
    QStringList questions;
    bool answer = true;
    int id = 5000;
};

// The documents of the fiscal books and the services become rows as the
// batches describe them.
TEST_F(CashImportTest, DocumentsBecomeOpenItemsAndCashMovements)
{
    // An exit paid on the spot: only the positive lines count.
    invoice(ImportSource::Saidas, {2024, 3, 5}, QStringLiteral("123"), QStringLiteral("Z01"),
            {{QStringLiteral("5.102"), 100}, {QStringLiteral("5.102"), -5}}, {}, 15);
    // Its own description beats the CFOP map; the first mapped line decides.
    invoice(ImportSource::Saidas, {2024, 3, 6}, QStringLiteral("124"), QString(),
            {{QStringLiteral("5.949"), 10}, {QStringLiteral("5.102"), 20}}, {}, 15);
    // A nine-character number: eight in the document, whole in the history.
    invoice(ImportSource::Saidas, {2024, 3, 7}, QStringLiteral("123456789"), QString(),
            {{QStringLiteral("5.102"), 30}}, {}, 15);
    // No description at all: left out and named.
    invoice(ImportSource::Saidas, {2024, 3, 8}, QStringLiteral("125"), QString(), {{QStringLiteral("5.949"), 40}}, {});
    // Another month.
    invoice(ImportSource::Saidas, {2024, 4, 1}, QStringLiteral("126"), QStringLiteral("Z01"),
            {{QStringLiteral("5.102"), 50}}, {});
    const auto result = run(ImportSource::Saidas, 3, 3);
    EXPECT_EQ(result.created, 3);
    EXPECT_EQ(result.skipped, QStringList{QStringLiteral("NF 125 de 08/03/2024")});
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(text(rows(QStringLiteral("SAI"))), text({QStringLiteral("123     |05/03|100|100|05/03|99999|VR SAI - NF 123 |R|1.01.01|05/03"),
                           QStringLiteral("124     |06/03|30|30|06/03|99999|MAPEADO - NF 124 |R|1.01.01|06/03"),
                           QStringLiteral("12345678|07/03|30|30|07/03|99999|MAPEADO - NF 123456789 |R|1.01.01|07/03")}));

    // An entry with three instalments: open payables of its supplier, the
    // name upper-cased and cut to 40; the invoice's COD_HIST beats its CFOP.
    invoice(ImportSource::Entradas, {2024, 3, 20}, QStringLiteral("777"), QStringLiteral("Z01"),
            {{QStringLiteral("1.102"), 300}},
            {{QStringLiteral("777/1"), 100, {2024, 4, 20}},
             {QStringLiteral("777/2"), 100, {2024, 5, 20}},
             {QStringLiteral("777/3"), 100, {2024, 6, 20}}},
            40);
    EXPECT_EQ(run(ImportSource::Entradas, 3, 3).created, 3);
    const QString supplier = QStringLiteral("DISTRIBUIDORA DE FARINHAS E CEREAIS DO ");
    EXPECT_EQ(supplier.size(), 39);
    EXPECT_EQ(text(rows(QStringLiteral("ENT"))), text({QStringLiteral("777/1   |20/04|100|-|-|40|VR ENT - DUPL 777/1 %1V|P|2.01.07|20/03").arg(supplier),
                           QStringLiteral("777/2   |20/05|100|-|-|40|VR ENT - DUPL 777/2 %1V|P|2.01.07|20/03").arg(supplier),
                           QStringLiteral("777/3   |20/06|100|-|-|40|VR ENT - DUPL 777/3 %1V|P|2.01.07|20/03").arg(supplier)}));

    // Services taken or without value stay out; a range of numbers.
    service({2024, 3, 2}, 10, 12, 500, QVariant());
    service({2024, 3, 3}, 13, QVariant(), 80, QStringLiteral("P"));
    service({2024, 3, 4}, 14, QVariant(), 90, QStringLiteral("T"));
    service({2024, 3, 5}, 15, QVariant(), 0, QVariant());
    service({2024, 3, 6}, 16, QVariant(), 60, QVariant(), {{QStringLiteral("16/1"), 60, {2024, 4, 6}}});
    EXPECT_EQ(run(ImportSource::Servicos, 3, 3).created, 3);
    EXPECT_EQ(text(rows(QStringLiteral("SER"))), text({QStringLiteral("10      |02/03|500|500|02/03|99999|VR SER - NFS 10 a 12 |R|1.01.01|02/03"),
                           QStringLiteral("13      |03/03|80|80|03/03|99999|VR SER - NFS 13 |R|1.01.01|03/03"),
                           QStringLiteral("16/1    |06/04|60|-|-|15|VR SER - FATU 16/1 MERCEARIA BOA VISTA|R|1.01.01|06/03")}));

    // The sets are those the recomputation finds.
    kx::cash::CashBalances balances(*dm);
    const auto cax = [&](const QString &column, const QString &account) {
        return scalar(QStringLiteral("select %1 from X_CAX where COD_EMP = 7 and ANO = 2024 and COD_CONTA = :p0").arg(column),
                      {account})
            .toDouble();
    };
    EXPECT_EQ(cax(QStringLiteral("V_DEB_03"), ImportSales), 100 + 30 + 30 + 500 + 80);
    EXPECT_EQ(cax(QStringLiteral("PV_CRE_05"), ImportExpenses), 100);
    EXPECT_EQ(cax(QStringLiteral("RV_DEB_04"), ImportSales), 60);
}

// What the import creates is listed, whatever its counterpart: the
// instalments of a supplier that is not registered (code 0) among the
// payables, an entry paid on the spot (no customer) among the cash entries.
TEST_F(CashImportTest, ImportedRowsAreListed)
{
    invoice(ImportSource::Entradas, {2024, 3, 20}, QStringLiteral("880"), QStringLiteral("Z01"),
            {{QStringLiteral("1.102"), 80}}, {{QStringLiteral("880/1"), 80, {2024, 4, 20}}}, 41);
    invoice(ImportSource::Entradas, {2024, 3, 21}, QStringLiteral("881"), QStringLiteral("Z01"),
            {{QStringLiteral("1.102"), 30}}, {});
    ASSERT_EQ(run(ImportSource::Entradas, 3, 3).created, 2);
    const auto listed = [&](CashView view) {
        kx::cash::CashListFilter f;
        f.view = view;
        f.company = Company;
        f.year = 2024;
        f.cashAccount = ImportExpenses;
        const auto sql = kx::cash::cashListQuery(f);
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(sql.sql);
        q.setParams(sql.params);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(q.fieldIndex(QStringLiteral("NUM_DOCUMENTO"))).toString().trimmed() + QLatin1Char('|')
                       + q.value(q.fieldIndex(QStringLiteral("RAZAO_SOCIAL"))).toString();
        return out;
    };
    EXPECT_EQ(listed(CashView::ContasPagar), QStringList{QStringLiteral("880/1|")});
    EXPECT_EQ(listed(CashView::Caixa), QStringList{QStringLiteral("881|")});
}

// A month imported again asks first: No leaves it, Yes replaces its rows
// but keeps the instalments settled since (with what stayed open of them),
// which are not created again; the guard sees the rows of the page's cost
// centre only.
TEST_F(CashImportTest, AMonthImportedAgain)
{
    invoice(ImportSource::Saidas, {2024, 3, 5}, QStringLiteral("200"), QStringLiteral("Z01"),
            {{QStringLiteral("5.102"), 300}},
            {{QStringLiteral("200/1"), 100, {2024, 3, 25}}, {QStringLiteral("200/2"), 200, {2024, 4, 25}}}, 15);
    invoice(ImportSource::Saidas, {2024, 3, 9}, QStringLiteral("201"), QStringLiteral("Z01"),
            {{QStringLiteral("5.102"), 70}}, {}, 15);
    ASSERT_EQ(run(ImportSource::Saidas, 3, 3).created, 3);
    const QStringList first = rows(QStringLiteral("SAI"));

    answer = false;
    EXPECT_EQ(run(ImportSource::Saidas, 3, 3).monthsKept, QList<int>{3});
    EXPECT_EQ(questions, QStringList{QStringLiteral("Já houve importação para o período 03/01/2024 a 03/31/2024, deseja "
                                                    "eliminar os registros para permitir nova importação ? ")});
    EXPECT_EQ(text(rows(QStringLiteral("SAI"))), text(first));

    // The first instalment is received in part.
    grant({QStringLiteral("8")});
    CashState receivables = state;
    receivables.view = CashView::ContasReceber;
    kx::cash::SettlementRequest r;
    r.ids << scalar(QStringLiteral("select ID_CPR from X_CPR where NUM_DOCUMENTO = '200/1'"));
    r.date = QDate(2024, 3, 26);
    r.paid = 40;
    r.account = ImportSales;
    kx::cash::BaixaTitulos(*dm).settle(receivables, Company, r);

    answer = true;
    EXPECT_EQ(run(ImportSource::Saidas, 3, 3).created, 2);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(text(rows(QStringLiteral("SAI"))), text({QStringLiteral("201     |09/03|70|70|09/03|99999|VR SAI - NF 201 |R|1.01.01|09/03"),
                           QStringLiteral("200/1   |25/03|40|40|26/03|15|VR SAI - FATU 200/1 MERCEARIA BOA VISTA|R|1.01.01|05/03"),
                           QStringLiteral("200/1   |25/03|60|-|-|15|VR SAI - FATU 200/1 MERCEARIA BOA VISTA|R|1.01.01|05/03"),
                           QStringLiteral("200/2   |25/04|200|-|-|15|VR SAI - FATU 200/2 MERCEARIA BOA VISTA|R|1.01.01|05/03")}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where LOTE = 'SAI'")), 4);

    // Rows of another cost centre are not this import's: no question.
    EXPECT_EQ(run(ImportSource::Saidas, 3, 3, QStringLiteral("LOJA")).created, 3);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where LOTE = 'SAI' and COD_CCUSTO = 'LOJA'")), 3);
}

// A database error stops the import: the month being imported leaves
// nothing, the months before it stay.
TEST_F(CashImportTest, AFailedMonthLeavesNothing)
{
    exec(QStringLiteral("create exception KX_TESTE 'recusado'"));
    exec(QStringLiteral("create trigger KX_TESTE_CPR for X_CPR before insert as begin if (new.VALOR = 666) then "
                        "exception KX_TESTE; end"));
    invoice(ImportSource::Saidas, {2024, 2, 5}, QStringLiteral("300"), QStringLiteral("Z01"),
            {{QStringLiteral("5.102"), 10}}, {});
    invoice(ImportSource::Saidas, {2024, 3, 5}, QStringLiteral("301"), QStringLiteral("Z01"),
            {{QStringLiteral("5.102"), 20}}, {});
    invoice(ImportSource::Saidas, {2024, 3, 6}, QStringLiteral("302"), QStringLiteral("Z01"),
            {{QStringLiteral("5.102"), 666}}, {});
    EXPECT_THROW(run(ImportSource::Saidas, 2, 3), DbError);
    onlyCommitted();
    EXPECT_EQ(text(rows(QStringLiteral("SAI"))),
              text({QStringLiteral("300     |05/02|10|10|05/02|99999|VR SAI - NF 300 |R|1.01.01|05/02")}));
    EXPECT_EQ(scalar(QStringLiteral("select V_DEB_02 from X_CAX where COD_EMP = 7 and ANO = 2024 and COD_CONTA = :p0"),
                     {ImportSales})
                  .toDouble(),
              10);
    EXPECT_EQ(scalar(QStringLiteral("select V_DEB_03 from X_CAX where COD_EMP = 7 and ANO = 2024 and COD_CONTA = :p0"),
                     {ImportSales})
                  .toDouble(),
              0);

    // Refusals before anything: months out of range, no service description.
    ImportRequest r;
    r.firstMonth = 0;
    EXPECT_THROW(import->run(state, Company, r), kx::cash::ImportRefused);
    r.firstMonth = 1;
    r.source = ImportSource::Servicos;
    r.serviceHist = QStringLiteral("X99");
    EXPECT_THROW(import->run(state, Company, r), kx::cash::ImportRefused);
}

// Two desks import the same month: while the other desk's import holds the
// batch, this one is told and writes nothing; afterwards the month is
// imported once, and the other desk's second import asks and keeps it.
TEST_F(CashImportTest, TwoDesksImportTheSameMonth)
{
    invoice(ImportSource::Saidas, {2024, 3, 5}, QStringLiteral("400"), QStringLiteral("Z01"),
            {{QStringLiteral("5.102"), 90}}, {{QStringLiteral("400/1"), 90, {2024, 4, 5}}}, 15);
    if (!throughServer())
        GTEST_SKIP() << "no Firebird server on this machine";
    openCompany(Company);
    auto other = deskModule(*server, db.path());
    ImportacaoTitulos otherImport(*other);
    QStringList otherQuestions;
    otherImport.replaceMonth = [&](const QString &q) {
        otherQuestions << q;
        return false;
    };
    const auto seen = [&](const QString &sql) {
        kx::test::Desk desk(server->location(db.path()), server->password());
        Query q(desk.database.get(), desk.transaction.get());
        q.setSql(sql);
        q.open();
        return q.value(0).toInt();
    };

    Query hold(other->DB_Main, other->Tran_Main);
    hold.setSql(QStringLiteral("update X_CHI set HISTORICO = HISTORICO where COD_EMP = 7 and COD_LOTE = 'SAI'"));
    hold.exec();
    try {
        run(ImportSource::Saidas, 3, 3);
        ADD_FAILURE() << "imported while the batch was held";
    } catch (const kx::cash::ImportRefused &e) {
        EXPECT_EQ(e.message(), ImportacaoTitulos::Busy);
    }
    other->Tran_Main->commitRetaining();
    EXPECT_EQ(seen(QStringLiteral("select count(*) from X_CPR where LOTE = 'SAI'")), 0);

    EXPECT_EQ(run(ImportSource::Saidas, 3, 3).created, 1);
    ImportRequest r;
    r.source = ImportSource::Saidas;
    r.firstMonth = r.lastMonth = 3;
    EXPECT_EQ(otherImport.run(state, Company, r).monthsKept, QList<int>{3});
    EXPECT_EQ(otherQuestions.size(), 1);
    EXPECT_EQ(seen(QStringLiteral("select count(*) from X_CPR where LOTE = 'SAI'")), 1);
}
