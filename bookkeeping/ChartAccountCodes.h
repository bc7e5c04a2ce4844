#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Account codes of the chart under the company's code mask ("9.9.9.99.999"):
// grades, the stored form, check digits, reduced codes and the next code.
namespace kx::chart {

struct CodeSettings
{
    QString mask = QStringLiteral("9.9.9.99.999"); // MASCARA
    bool checkDigit = false;                       // MDVCONTA = 'S'
    bool reducedCheckDigit = false;                // MDVREDUZ = 'S'
    bool groupNumbering = false;                   // SEQREDUZ = 'N'
};

// The typed code spread over the mask as the masked field shows it: unfilled
// positions are blanks, separators always present ("1.1" → "1.1. .  .   ").
QString maskedText(const QString &typed, const QString &mask);

// The masked text without its trailing blanks: how N_CONTA is stored
// ("1.1" → "1.1. .  ." under "9.9.9.99.999").
QString storedCode(const QString &typed, const QString &mask);

// Number of segments filled from the left; a partly filled one doesn't count.
int codeGrade(const QString &code, const QString &mask);

// True when the code fills the whole mask (an account of the last segment).
bool isFullLength(const QString &code, const QString &mask);

// The code as shown and stored after it is left: full-length codes get "-"
// and their modulo-11 digit when the company uses check digits.
QString displayCode(const QString &typed, const CodeSettings &settings);

// The check-digit twin an account's entries may be moved to before the
// account is deleted: the code cut to the mask, "-" and its modulo-11 digit.
QString transferTarget(const QString &code, const QString &mask);

// The digits an account opens with for alteration; the check digit of a
// highest-grade account is dropped.
QString editDigits(const QString &stored, bool highestGrade, const CodeSettings &settings);

// The first missing ancestor of a new code: its position k and masked text.
struct MissingParent
{
    int level = 0;
    QString prefix;
    QString message() const;
};
std::optional<MissingParent> missingParent(const QString &typed, const QString &mask,
                                           const std::function<bool(const QString &)> &exists);

struct ChartAccount
{
    QString code;  // N_CONTA
    QString reduz; // REDUZ
    int grade = 0; // GRAU
};

// The reduced code proposed for a new account of the highest grade; the
// accounts are in code order.
QString proposeReducedCode(const QString &typedCode, const std::vector<ChartAccount> &chart,
                           int highestGrade, const CodeSettings &settings);

// The reduced code as stored from what was typed in the "9999" field.
QString reducedDisplay(const QString &typed, const CodeSettings &settings);

// True when another account already holds this reduced code.
bool reducedCodeTaken(const QString &display, const QString &codeDisplay,
                      const std::vector<ChartAccount> &chart);

// The database keeps a reduced code to one account of a company with this
// unique index, also against another desk saving at the same moment.
inline const QString ReducedCodeIndex = QStringLiteral("UQ_C_PLANO_REDUZ");

QString reducedCodeTakenMessage();

// Code the dialog offers after an inclusion: the last segment plus one for a
// full-length code (1.1.1.01.001 → 1.1.1.01.002), empty otherwise.
QString nextCode(const QString &code, const QString &mask);

// Opening balance of January as stored, or the message that stops the save.
enum class BalanceSide { None, Debit, Credit };
struct OpeningBalance
{
    double value = 0;
    QString error;
};
OpeningBalance openingBalance(double typed, BalanceSide side, bool balanceShown);

// Whether the dialog offers an opening balance: analytic accounts of the
// balance sheet only (result accounts begin with 3 or above).
bool takesOpeningBalance(const QString &code, int grade, int highestGrade);

} // namespace kx::chart
