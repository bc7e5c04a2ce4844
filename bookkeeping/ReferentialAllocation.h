#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class Dataset;
class TDM;

// The allocation of a company's accounts to the Receita Federal's
// referential chart: the account list and the referential list of the
// screens, and what their buttons do. The ECD form's tab and the stand-alone
// allocation form drive one of these; their differences are the screen.
namespace kx::bookkeeping {

enum class AllocationScreen {
    Sped,     // the ECD form's tab
    Alocacao  // the form the FCONT opens
};

// The letter ("R", "P", "I") of the referential chart the screen lists.
QString referentialListLetter(const QString &taxRegime, AllocationScreen screen);
// The letter of the standard mapping lines that apply to the company.
QString standardMappingLetter(const QString &taxRegime);

struct AllocationContext
{
    int company = 0;
    int year = 0;
    int highestGrade = 5;
    QString taxRegime;
};

class ReferentialAllocation : public QObject
{
    Q_OBJECT
public:
    // "Forma de Alocar" of the ECD form.
    enum Mode { ContasComMovimento = 0, TodoPlano = 1 };

    ReferentialAllocation(AllocationScreen screen, TDM *dm, QObject *parent = nullptr);

    void setContext(const AllocationContext &context);
    const AllocationContext &context() const { return m_context; }
    AllocationScreen screen() const { return m_screen; }

    // The account list (IBQuery1) and the referential list (the data
    // module's C_PLANO_REF dataset).
    Dataset *accounts() const { return m_accounts; }
    Dataset *referential() const;

    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }

    QString rememberedAccount() const { return m_account; }
    void setRememberedAccount(const QString &account) { m_account = account; }
    QString rememberedReferential() const { return m_referential; }

    // Reopens the referential list on the screen's chart and the account
    // list, standing nine rows after the remembered account (or on the
    // last row).
    void open();
    // The stand-alone form's opening: both lists from the start.
    void openFromStart();
    // Allocates the current account to the current referential account
    // (clears it when the referential list is empty), committed.
    void allocate();
    // Clears the allocation of these accounts, committed.
    void removeAllocation(const QStringList &accounts);
    // The referential list with the chart's filter only.
    void showWholeReferential();
    // The referential list of the descriptions holding the text.
    void search(const QString &text);
    // Applies the standard mapping of the standard-tables file's lines and
    // clears the allocations the company's chart of the mapping's letter
    // does not hold; committed. The count of sections read.
    int importStandard(const QStringList &tabTxtLines);
    // ECD form: the referential account of the nearest allocated account
    // above the current one, else below.
    void neighbourSearch();
    // Stand-alone form: the first four-letter window of the account's title
    // that some referential description holds.
    void titleSearch();
    // ECD form: the account of that row has a balance or movement in the year.
    bool hasMovement(int row);

    static QString importQuestion();
    static QString importDone();

private:
    void openReferential(const QString &extraSql = {}, const QVariantMap &params = {});
    QString sideFilter() const;
    void openAccounts();
    void position();
    // The company's chart in the data module, opened when it is not.
    Dataset *chart();
    // Runs writes of the chart inside a savepoint, then commits; a failure
    // leaves the chart as stored.
    void writeChart(const std::function<void(Dataset *)> &work);
    bool locateAccount(Dataset *ds, const QString &account);

    AllocationScreen m_screen;
    TDM *m_dm;
    Dataset *m_accounts;
    AllocationContext m_context;
    Mode m_mode = TodoPlano;
    QString m_account = QStringLiteral("1");
    QString m_referential;
};

} // namespace kx::bookkeeping
