#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

class Dataset;
class TDM;

namespace kx::cash {

// The bank account of the payee as the slip codes read it (X_CON).
struct ContaBoleto
{
    QString agencia;  // NUM_AGENCIA
    QString conta;    // NUM_CONTA
    QString dvConta;  // DV_CONTA
    QString carteira; // CODIGOCARTEIRA
    QString cedente;  // COD_CEDENTE
};

// What one receivable gives to its codes.
struct Recebivel
{
    qint64 idCpr = 0;
    QDate vencimento;
    double valor = 0;
};

struct CodigosBoleto
{
    QString nossoNum; // our-number, "-", check digit(s)
    QString barras;   // the 44 digits the bar code draws (X_CPR.LINHA_DIG)
    QString linha;    // the digitable line printed above it (X_CPR.COD_BARRA)
};

// Due-date factor: days since 07/10/1997, four digits. The count passed
// 9999 on 21/02/2025; from 22/02/2025 the banks restart it at 1000 and
// count on, restarting at 1000 again after each 9999. Empty for a date
// before the base or no date.
QString fatorVencimento(const QDate &vencimento);

// The value piece: the amount rounded to cents (a half cent up, as the
// printed slip and the remittance file round it), then 8 digits of reais and
// 2 of cents. Empty when it does not fit (from 100.000.000,00) or is negative.
QString valorBoleto(double valor);
inline constexpr double ValorMaximoBoleto = 99999999.99;

// A check-digit routine over a text of digits.
using Modulo = QString (*)(const QString &);

// The 44 digits: bank, "9", general check digit, factor, value, free field.
// `modulo` computes the check digit over the other 43 digits.
QString montaBarras(const QString &banco, const QString &fator, const QString &valor, const QString &campoLivre,
                    Modulo modulo);

// The 54-character digitable line of a 44-digit bar code.
QString linhaDigitavel(const QString &barras);

// The routine of the general check digit of the bank's bar codes.
Modulo moduloGeral(const QString &banco);

// 44 decimal digits whose general check digit verifies by the routine of
// the bank the code starts with.
bool codigoBarrasValido(const QString &barras);

// One bank's way of building the codes.
class RegraBanco
{
public:
    virtual ~RegraBanco() = default;
    // Empty when the account's pieces are numeric and fit their widths;
    // otherwise why not, for the user.
    virtual QString recusaConta(const ContaBoleto &conta) const = 0;
    virtual CodigosBoleto codigos(const Recebivel &r, const ContaBoleto &conta, int codEmp) const = 0;
    // Why a code built by this rule is not a valid bar code.
    virtual QString motivoInvalido(const CodigosBoleto &c) const
    {
        Q_UNUSED(c);
        return QStringLiteral("código de barras inválido");
    }
    // The digits of a bar code of this bank that tell its account, for the
    // banks whose our-numbers repeat; empty when our-numbers are unique.
    virtual QString contaNoCodigo(const QString &barras) const
    {
        Q_UNUSED(barras);
        return QString();
    }
};

// The rule of the bank, or none ("756", unknown codes, "104" without a
// beneficiary code).
std::unique_ptr<RegraBanco> regraDoBanco(const QString &codBanco, const ContaBoleto &conta);

// A run that cannot start: the account or an amount does not fit a slip.
class BoletoRecusado : public std::runtime_error
{
public:
    explicit BoletoRecusado(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Computes and stores the codes of every receivable of an open selection of
// X_CPR for one bank and account, then commits. Receivables that cannot get
// a valid code keep what they had and are listed.
class CalculaBol
{
public:
    explicit CalculaBol(TDM &dm);

    struct Resultado
    {
        int processados = 0;  // rows of the selection
        QStringList semCodigo; // one line per receivable without a new code
    };

    // Throws BoletoRecusado before writing anything when the account's
    // pieces or an amount cannot make a slip.
    Resultado executa(Dataset &cpr, const QString &codBanco, const ContaBoleto &conta, int codEmp);

    // The message listing the receivables left without a code.
    static QString mensagemSemCodigo(const QStringList &semCodigo);

private:
    // Another open receivable holding this our-number at the same account.
    bool nossoNumeroEmUso(const RegraBanco &regra, const CodigosBoleto &c, qint64 idCpr);
    // The receivable holds exactly these codes in the database now.
    bool codigosGravados(qint64 idCpr, const CodigosBoleto &c);

    TDM &m_dm;
};

} // namespace kx::cash
