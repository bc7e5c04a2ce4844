#include "cash/CashList.h"
#include "tests/cash/cash_fixture.h"

using kx::cash::CashListFilter;
using kx::cash::CashView;

class CashListTest : public CashTest
{
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        for (const auto &[emp, code, name] : std::initializer_list<std::tuple<int, int, const char *>>{
                 {7, 99999, "CLIENTES DIVERSOS"}, {7, 60, "ANA"}, {8, 61, "BETO"}, {99999, 99999, "CLIENTES"}})
            exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL) values (:p0, :p1, :p2)"),
                 {emp, code, QString::fromLatin1(name)});
        for (const auto &[emp, code, name] : std::initializer_list<std::tuple<int, int, const char *>>{
                 {7, 99999, "FORNECEDORES DIVERSOS"}, {7, 50, "ZETA"}, {99999, 99999, "FORNECEDORES"}})
            exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, COD_USUARIO, ESTADO) "
                                "values (:p0, :p1, :p2, 3, 'MG')"),
                 {emp, code, QString::fromLatin1(name)});
        exec(QStringLiteral("insert into M_APARTAMENTO (ID, COD_EMP, NUMAPT, RAZAO_SOCIAL) values (1, 8, '101', 'CARLA')"));
        const QVariant none;
        // id, company, kind, account, due, paid, customer, supplier, apartment, bank account, cost centre
        const struct
        {
            int id, emp;
            const char *kind, *account;
            QDateTime due, paid;
            QVariant customer, supplier;
            const char *apartment, *bank, *centre;
        } rows[] = {
            {1, 7, "R", "1.01.01", at(2024, 5, 10), at(2024, 5, 10), 99999, none, "", "CAIXA", ""},
            {2, 7, "P", "2.01.07", at(2024, 12, 31), at(2024, 12, 31, 15), 99999, 99999, "", "12345", ""},
            {3, 7, "P", "2.01.07", at(2024, 12, 31), at(2025, 1, 1), 99999, 99999, "", "12345", ""},
            {4, 7, "P", "2.01.07", at(2024, 6, 1), {}, none, 99999, "", "CAIXA", ""},
            {5, 7, "P", "1.01.01", at(2023, 2, 1), {}, none, 50, "", "12345", "001"},
            {6, 7, "R", "1.01.01", at(2024, 3, 1), {}, 60, none, "", "CAIXA", ""},
            {7, 7, "R", "1.01.01", at(2024, 2, 2), at(2024, 2, 2), 61, none, "", "CAIXA", ""},
            {8, 99999, "R", "1.01.01", at(2024, 4, 1), {}, 7, none, "", "CAIXA", ""},
            {9, 99999, "P", "1.01.01", at(2024, 4, 2), {}, none, 99999, "", "CAIXA", ""},
            {10, 8, "R", "1.01.01", at(2024, 4, 3), {}, none, none, "101", "CAIXA", ""},
            {11, 8, "R", "1.01.01", at(2024, 4, 4), {}, none, none, "999", "CAIXA", ""},
            {12, 8, "R", "1.01.01", at(2024, 7, 7), at(2024, 7, 7), none, none, "101", "CAIXA", ""},
            {13, 7, "R", "2.01.07", at(2024, 1, 9), {}, 99999, none, "", "12345", ""},
        };
        for (const auto &r : rows)
            exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, COD_CONTA, VENCIMENTO, DATA_PAGAMENTO, "
                                "COD_CLIENTE, COD_FORNECEDOR, NUMAPT, NUM_CONTA, COD_CCUSTO, VALOR, VALOR_PAGO) "
                                "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, 10, 10)"),
                 {r.id, r.emp, QString::fromLatin1(r.kind), QString::fromLatin1(r.account), r.due,
                  r.paid.isValid() ? QVariant(r.paid) : QVariant(QMetaType(QMetaType::QDateTime)),
                  r.customer.isValid() ? r.customer : QVariant(QMetaType(QMetaType::Int)),
                  r.supplier.isValid() ? r.supplier : QVariant(QMetaType(QMetaType::Int)),
                  QString::fromLatin1(r.apartment), QString::fromLatin1(r.bank), QString::fromLatin1(r.centre)});
    }

    static QDateTime at(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

    QList<int> listed(const CashListFilter &f)
    {
        const auto q = kx::cash::cashListQuery(f);
        Query query(dm->DB_Main, dm->Tran_Main);
        query.setSql(q.sql);
        query.setParams(q.params);
        QList<int> ids;
        for (query.open(); !query.eof(); query.next())
            ids << query.value(query.fieldIndex(QStringLiteral("ID_CPR"))).toInt();
        return ids;
    }
};

// The six selects and the rules that narrow them.
TEST_F(CashListTest, EachViewListsItsRows)
{
    const auto filter = [](CashView view, const QString &origin = QStringLiteral("E")) {
        CashListFilter f;
        f.view = view;
        f.company = 7;
        f.year = 2024;
        f.cashAccount = QStringLiteral("1.01.01");
        f.origin = origin;
        f.costCentre = QStringLiteral(" TODOS CENTRO DE CUSTOS");
        return f;
    };
    const auto with = [](CashListFilter f, const std::function<void(CashListFilter &)> &change) {
        change(f);
        return f;
    };
    const struct
    {
        const char *what;
        CashListFilter filter;
        QList<int> ids;
    } cases[] = {
        // 31/12 paid shows, 01/01 of the next year doesn't; a row whose customer
        // is not one of the company's is listed all the same (it is in the balances).
        {"cash", filter(CashView::Caixa), {7, 1, 2}},
        {"cash, chart account", filter(CashView::Caixa, QStringLiteral("G")), {7, 1}},
        {"payables, every due date, by due date", filter(CashView::ContasPagar), {5, 4}},
        {"payables, chart account", filter(CashView::ContasPagar, QStringLiteral("G")), {5}},
        {"receivables", filter(CashView::ContasReceber), {13, 6}},
        {"office receivables", with(filter(CashView::ContasReceber), [](auto &f) { f.officeMode = true; }), {8}},
        {"office payables", with(filter(CashView::ContasPagar), [](auto &f) { f.officeMode = true; }), {9}},
        {"condominium receivables, also of an apartment not registered",
         with(filter(CashView::ContasReceber), [](auto &f) { f.condominium = true; f.company = 8; }), {10, 11}},
        {"condominium cash", with(filter(CashView::Caixa), [](auto &f) { f.condominium = true; f.company = 8; }), {12}},
        {"one bank account doesn't narrow",
         with(filter(CashView::ContasPagar), [](auto &f) { f.bankAccount = QStringLiteral("CAIXA"); f.bankAccountCount = 1; }),
         {5, 4}},
        {"two do",
         with(filter(CashView::ContasPagar), [](auto &f) { f.bankAccount = QStringLiteral("CAIXA"); f.bankAccountCount = 2; }),
         {4}},
        {"a search text drops the account line",
         with(filter(CashView::ContasPagar, QStringLiteral("G")), [](auto &f) {
             f.searchText = QStringLiteral("DIVERSOS");
             f.supplier = 99999;
         }),
         {4}},
        {"a search customer",
         with(filter(CashView::ContasReceber), [](auto &f) { f.searchText = QStringLiteral("ANA"); f.customer = 60; }), {6}},
        {"cost centre", with(filter(CashView::ContasPagar), [](auto &f) { f.costCentre = QStringLiteral("001"); }), {5}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(listed(c.filter), c.ids) << c.what;
}
