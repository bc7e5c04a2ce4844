#include "bookkeeping/closing/CashFlowLayout.h"
#include "data/TabTxtI.h"
#include "tests/bookkeeping/bk_fixture.h"
#include "tests/support/LockMeetings.h"

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>
#include <QThread>
#include <thread>

using namespace kx::cashflow;

namespace {

const QStringList StandardFile = {
    QStringLiteral("O_SIND"),
    QStringLiteral("01 SINDICATO"),
    QStringLiteral("*"),
    QStringLiteral("C_DFC"),
    QStringLiteral("  1").leftJustified(29) + QStringLiteral("Atividades Operacionais"),
    QStringLiteral("I 1  10                      RESULTADO DO EXERCÍCIO"),
    QStringLiteral("I 1   1  1.1.2.01.           CLIENTES"),
    QStringLiteral("I 1   2  2.1.1.01.           FORNECEDORES"),
    QStringLiteral("D 1   1  1.1.2.01.           RECEBIMENTO DE CLIENTES"),
    QStringLiteral("  9").leftJustified(29) + QStringLiteral("Caixa"),
    QStringLiteral("*"),
    QStringLiteral("C_DR_ITENS"),
    QStringLiteral("I 5   1  9.9.9.99.           NAO LIDO"),
};

} // namespace

class CashFlowLayoutTest : public BooksTest
{
protected:
    CashFlowLayout layout() { return CashFlowLayout(db.database(), db.transaction(), Company); }

    int rows() { return scalar(QStringLiteral("select count(*) from C_DFC where COD_EMP = :p0"), {Company}).toInt(); }

    QString writeFile(const QStringList &lines)
    {
        const QString path = dir.filePath(QStringLiteral("TABTXTI.TXT"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        return path;
    }

    QTemporaryDir dir;
    QStringList asked;
    bool answer = true;
    Confirm confirm = [this](const QString &q) {
        asked << q;
        return answer;
    };
};

TEST_F(CashFlowLayoutTest, ImportReadsTheSectionsColumnsAndLeavesOutTheDirectRowsFromTheList)
{
    ASSERT_TRUE(layout().importStandard(StandardFile, false, confirm));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(rows(), 6); // the direct row is kept in the table
    const auto groups = layout().groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].group, 1);
    EXPECT_EQ(groups[0].title, QStringLiteral("Atividades Operacionais"));
    EXPECT_EQ(groups[1].group, 9);
    const auto items = layout().items(1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].item.toInt(), 1);
    EXPECT_EQ(items[0].account.trimmed(), QStringLiteral("1.1.2.01."));
    EXPECT_EQ(items[0].title, QStringLiteral("CLIENTES"));
    EXPECT_EQ(items[2].item.toInt(), 10);
    EXPECT_EQ(items[2].title, QStringLiteral("RESULTADO DO EXERCÍCIO"));
    EXPECT_TRUE(items[2].account.isEmpty());
    EXPECT_EQ(layout().allItems().size(), 3u);
}

TEST_F(CashFlowLayoutTest, MatchingTakesTheLowestGradeFourCodeAndKeepsTheYearsResultAccount)
{
    addAccount(QStringLiteral("1.1.2.02"), 4, QStringLiteral("OUTROS CLIENTES"));
    addAccount(QStringLiteral("1.1.2.01"), 4, QStringLiteral("CLIENTES"));
    addAccount(QStringLiteral("1.1.2.01.001"), 5, QStringLiteral("CLIENTES A RECEBER")); // grade 5: not matched
    addAccount(QStringLiteral("2.1.1.01."), 4, QStringLiteral("CONTAS A PAGAR"));
    QStringList file = StandardFile;
    file[5] = QStringLiteral("I 1  11                      LUCRO OU PREJUÍZO DO EXERCÍCIO");
    file.insert(6, QStringLiteral("I 1  12  1.1.1.01.001        DO EXERCÍCIO"));
    ASSERT_TRUE(layout().importStandard(file, false, confirm));
    struct Case { int item; const char *account; const char *accountTitle; } cases[] = {
        {1, "1.1.2.01", "CLIENTES"},     // "LIENTES" in both grade-4 titles: the lowest code
        {2, "2.1.1.01.", ""},            // no grade-4 title: the account stays, its title goes
        {11, "", ""},                    // the year's result: no grade-4 title, nothing changed
        {12, "1.1.1.01.001", "CAIXA"},   // ends in EXERCÍCIO: keeps the account and the title it came with
    };
    const auto items = layout().items(1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        auto it = std::find_if(items.begin(), items.end(), [&](const DfcRow &r) { return r.item.toInt() == c.item; });
        ASSERT_NE(it, items.end());
        EXPECT_EQ(it->account.trimmed(), QString::fromUtf8(c.account));
        EXPECT_EQ(it->accountTitle, QString::fromUtf8(c.accountTitle));
    }
}

TEST_F(CashFlowLayoutTest, OpeningImportsOnlyForACompanyWithoutGroups)
{
    const QString path = writeFile(StandardFile);
    EXPECT_TRUE(layout().open(path, QString()));
    EXPECT_EQ(rows(), 6);
    layout().deleteItem(layout().items(1).front().id);
    EXPECT_FALSE(layout().open(path, QString()));
    EXPECT_EQ(rows(), 5);
}

TEST_F(CashFlowLayoutTest, ImportWithItemsShownAsksAndNoKeepsTheLayout)
{
    ASSERT_TRUE(layout().importStandard(StandardFile, false, confirm));
    layout().renameGroup(layout().groups().front().id, QStringLiteral("MEU GRUPO"));
    answer = false;
    EXPECT_FALSE(layout().importStandard(StandardFile, true, confirm));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front(),
              QStringLiteral("Todos os dados abaixos serão apagados para a nova configuração!\r\nConfirma a importação?"));
    EXPECT_EQ(layout().groups().front().title, QStringLiteral("MEU GRUPO"));
    answer = true;
    EXPECT_TRUE(layout().importStandard(StandardFile, true, confirm));
    EXPECT_EQ(layout().groups().front().title, QStringLiteral("Atividades Operacionais"));
    EXPECT_EQ(rows(), 6);
}

TEST_F(CashFlowLayoutTest, AMissingOrDamagedFileLeavesTheLayoutAsItWas)
{
    ASSERT_TRUE(layout().importStandard(StandardFile, false, confirm));
    const QStringList damaged[] = {
        {QStringLiteral("O_SIND"), QStringLiteral("01 SINDICATO")},                       // no section
        {QStringLiteral("C_DFC"), QStringLiteral("I X   1  1.1.2.01.           CLIENTES")}, // bad group number
    };
    EXPECT_THROW(layout().importStandard(dir.filePath(QStringLiteral("NAOEXISTE.TXT")), false, confirm),
                 kx::tabtxt::TabTxtError);
    for (const QStringList &file : damaged)
        EXPECT_THROW(layout().importStandard(file, false, confirm), kx::tabtxt::TabTxtError);
    EXPECT_EQ(rows(), 6);
    EXPECT_EQ(layout().items(1).size(), 3u);
}

TEST_F(CashFlowLayoutTest, GroupsAreNumberedFromOneAndARecreatedNumberOwnsItsItemsAgain)
{
    EXPECT_EQ(layout().addGroup(QStringLiteral("OPERACIONAIS")), 1);
    EXPECT_EQ(layout().addGroup(QStringLiteral("INVESTIMENTOS")), 2);
    layout().saveItem(0, 2, QStringLiteral("5"), QStringLiteral("IMOBILIZADO"), Caixa, QStringLiteral("CAIXA"));
    layout().deleteGroup(layout().groups().back().id);
    EXPECT_EQ(layout().groups().size(), 1u);
    EXPECT_EQ(layout().items(2).size(), 1u);
    EXPECT_EQ(layout().addGroup(QStringLiteral("DE INVESTIMENTO")), 2);
    const auto items = layout().items(layout().groups().back().group);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().title, QStringLiteral("IMOBILIZADO"));
    EXPECT_EQ(layout().groups().back().title, QStringLiteral("DE INVESTIMENTO"));
}

TEST_F(CashFlowLayoutTest, AnItemNumberThatIsNoWholeNumberIsNotSaved)
{
    layout().addGroup(QStringLiteral("OPERACIONAIS"));
    try {
        layout().saveItem(0, 1, QStringLiteral("1a"), QStringLiteral("X"), Caixa, QString());
        FAIL() << "saved";
    } catch (const std::invalid_argument &e) {
        EXPECT_EQ(QString::fromStdString(e.what()), saveError());
    }
    EXPECT_TRUE(layout().items(1).empty());
}

TEST_F(CashFlowLayoutTest, AccountEntryMaskAndSearch)
{
    const struct { AccountEntry entry; QChar key; const char *mask; } masks[] = {
        {{QStringLiteral("9.9.9.99.999"), false, false, false}, u'1', "9.9.9.99.999"},
        {{QStringLiteral("9.9.9.99.999"), true, false, false}, u'1', "9.9.9.99.999-9"},
        {{QStringLiteral("9.9.9.99.999"), false, true, true}, u'1', "9999-9"},
        {{QStringLiteral("9.9.9.99.999"), false, true, false}, u'1', "999999"},
        {{QStringLiteral("9.9.9.99.999"), false, true, true}, u'c', ""},
    };
    for (const auto &m : masks)
        EXPECT_EQ(CashFlowLayout::accountMask(m.entry, m.key), QString::fromLatin1(m.mask));

    const auto caixa = layout().searchAccounts(QStringLiteral("caixa"), {});
    EXPECT_TRUE(caixa.warning.isEmpty());
    ASSERT_EQ(caixa.accounts.size(), 2u);
    EXPECT_EQ(caixa.accounts[0].title, QStringLiteral("CAIXA E BANCOS"));
    EXPECT_EQ(caixa.accounts[1].title, QStringLiteral("CAIXA"));

    addAccount(QStringLiteral("1.1.1.01.003"), 5, QStringLiteral("APLICACOES"), QStringLiteral("0012-3"));
    const auto reduced = layout().searchAccounts(QStringLiteral("0012-3"), {QString(), false, true, true});
    ASSERT_EQ(reduced.accounts.size(), 1u);
    EXPECT_EQ(reduced.accounts[0].code.trimmed(), QStringLiteral("1.1.1.01.003"));

    const auto none = layout().searchAccounts(QStringLiteral("xyz"), {});
    EXPECT_EQ(none.warning, QStringLiteral("Nada foi encontrado para esta condição de pesquisa."));
    EXPECT_EQ(none.accounts.size(), 10u); // the whole chart

    // A '%' typed in the box is a character of the title, not a wildcard.
    const auto percent = layout().searchAccounts(QStringLiteral("%"), {});
    EXPECT_FALSE(percent.warning.isEmpty());
    addAccount(QStringLiteral("1.1.1.01.004"), 5, QStringLiteral("JUROS 5% A.M."), QStringLiteral("0013-1"));
    const auto literal = layout().searchAccounts(QStringLiteral("% a.m."), {});
    EXPECT_TRUE(literal.warning.isEmpty());
    ASSERT_EQ(literal.accounts.size(), 1u);
    EXPECT_EQ(literal.accounts[0].title, QStringLiteral("JUROS 5% A.M."));
}

TEST_F(CashFlowLayoutTest, LeavingTheResultAccountWritesNativiAndItemTen)
{
    addAccount(QStringLiteral("2.3"), 2, QStringLiteral("PATRIMÔNIO LÍQUIDO"));
    addAccount(QStringLiteral("2.3.3.01.001"), 5, QStringLiteral("LUCROS ACUMULADOS"));
    addAccount(QStringLiteral("3"), 1, QStringLiteral("RECEITAS"));
    ASSERT_TRUE(layout().importStandard(StandardFile, false, confirm));
    QString shown;
    const QStringList list = layout().resultAccountList(&shown);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.front(), QStringLiteral("2.3").leftJustified(23) + QStringLiteral("PATRIMÔNIO LÍQUIDO"));
    EXPECT_EQ(shown, list.last()); // NATIVI empty: the last entry

    layout().setResultAccount(shown, 1);
    EXPECT_EQ(layout().nativi(), QStringLiteral("2.3.3.01.001"));
    // Item 10 heads the group only when it is its first item.
    layout().deleteItem(layout().items(1)[0].id);
    layout().deleteItem(layout().items(1)[0].id);
    layout().setResultAccount(shown, 1);
    const auto ten = layout().items(1).front();
    EXPECT_EQ(ten.account.trimmed(), QStringLiteral("2.3.3.01.001"));
    EXPECT_EQ(ten.accountTitle, QStringLiteral("LUCROS ACUMULADOS"));
    layout().resultAccountList(&shown);
    EXPECT_EQ(shown, QStringLiteral("2.3.3.01.001").leftJustified(23) + QStringLiteral("LUCROS ACUMULADOS"));
}

// Another desk adding a row of the layout at the same time takes the same
// next ID: this desk waits for it and takes the one after, the group number
// after the other desk's group included.
TEST_F(CashFlowLayoutTest, TwoDesksAddingToTheLayoutAtOnceEachKeepTheirRow)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    const auto whileAnotherDeskAdds = [&](int id, const QVariant &item, const std::function<int()> &action) {
        auto other = otherDesk();
        Query q(other->database.get(), other->transaction.get());
        q.setSql(QStringLiteral("insert into C_DFC (ID, COD_EMP, ID_GRUPO, ID_ITEM, METODO, TITULO) "
                                "values (:id, :emp, 1, :item, :metodo, 'DA OUTRA MESA')"));
        q.setParam(QStringLiteral("id"), id);
        q.setParam(QStringLiteral("emp"), Company);
        q.setParam(QStringLiteral("item"), item);
        q.setParam(QStringLiteral("metodo"), item.isNull() ? QVariant() : QVariant(QStringLiteral("I")));
        q.exec();
        // The other desk commits once this one has met its row.
        kx::test::LockMeetings meetings;
        bool waited = false;
        std::thread commit([&] {
            waited = meetings.waitFor();
            other->transaction->commit();
        });
        int got = 0;
        EXPECT_NO_THROW(got = action());
        commit.join();
        EXPECT_TRUE(waited) << "this desk never met the other desk's row";
        return got;
    };
    EXPECT_EQ(whileAnotherDeskAdds(1, QVariant(), [&] { return layout().addGroup(QStringLiteral("OPERACIONAIS")); }),
              2);
    const int item = whileAnotherDeskAdds(3, 7, [&] {
        return layout().saveItem(0, 2, QStringLiteral("5"), QStringLiteral("IMOBILIZADO"), Caixa, QString());
    });
    EXPECT_EQ(item, 4);
    const QString all = committed(QStringLiteral("select list(ID || ':' || ID_GRUPO || ':' || coalesce(ID_ITEM, '-') "
                                                 "|| ':' || TITULO, ' ') from (select * from C_DFC where COD_EMP = :p0 "
                                                 "order by ID)"),
                                  {Company})
                            .toString();
    EXPECT_EQ(all, QStringLiteral("1:1:-:DA OUTRA MESA 2:2:-:OPERACIONAIS 3:1:7:DA OUTRA MESA 4:2:5:IMOBILIZADO"));
}
