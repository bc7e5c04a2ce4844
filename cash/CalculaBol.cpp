#include "cash/CalculaBol.h"

#include "common/DocumentValidation.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <cmath>

namespace kx::cash {

namespace {

const QDate BaseFator(1997, 10, 7);
// The day the count reached 10000 and the banks started again at 1000.
const QDate ReinicioFator(2025, 2, 22);

bool soDigitos(const QString &text)
{
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

// A piece of the account that enters the codes: digits only, at most (or,
// when `exata`, exactly) `largura` of them.
QString confere(const QString &nome, const QString &texto, int largura, bool exata = false)
{
    if (soDigitos(texto) && (exata ? texto.size() == largura : texto.size() <= largura))
        return QString();
    const QString regra = largura == 1 ? QStringLiteral("deve ser um dígito numérico")
                          : exata      ? QStringLiteral("deve ter %1 dígitos numéricos").arg(largura)
                                       : QStringLiteral("deve ter até %1 dígitos numéricos").arg(largura);
    return QStringLiteral("%1 \"%2\" da conta bancária %3; os códigos dos boletos não foram calculados.")
        .arg(nome, texto, regra);
}

QString primeiraRecusa(std::initializer_list<QString> mensagens)
{
    for (const QString &m : mensagens)
        if (!m.isEmpty())
            return m;
    return QString();
}

QString zeros(qint64 number, int n)
{
    return StrZero(QString::number(number), n);
}

QString agenciaDe(const ContaBoleto &c)
{
    return StrZero(c.agencia.trimmed(), 4).left(4);
}

// The bar code of the receivable with the bank's free field, its line and the our-number.
CodigosBoleto monta(const QString &banco, const Recebivel &r, const QString &livre, const QString &nossoNum)
{
    CodigosBoleto out;
    out.barras = montaBarras(banco, fatorVencimento(r.vencimento), valorBoleto(r.valor), livre, moduloGeral(banco));
    out.linha = linhaDigitavel(out.barras);
    out.nossoNum = nossoNum;
    return out;
}

// "341" and the banks built like it: portfolio, our-number, its check
// digit, agency, account, account digit, "000".
class RegraItau : public RegraBanco
{
public:
    QString recusaConta(const ContaBoleto &c) const override
    {
        return primeiraRecusa({confere(QStringLiteral("Agência"), c.agencia.trimmed(), 4),
                               confere(QStringLiteral("Conta"), c.conta.trimmed(), 5),
                               confere(QStringLiteral("Dígito da conta"), c.dvConta.trimmed(), 1, true),
                               confere(QStringLiteral("Carteira"), c.carteira.trimmed(), larguraCarteira())});
    }

    CodigosBoleto codigos(const Recebivel &r, const ContaBoleto &c, int codEmp) const override
    {
        const QString agencia = agenciaDe(c);
        const QString conta = StrZero(c.conta.trimmed(), 5);
        const QString carteira = StrZero(c.carteira.trimmed(), larguraCarteira()).left(larguraCarteira());
        const QString nosso = nossoNumero(r, codEmp);
        const QString dv = digitoNossoNumero(agencia, conta, carteira, nosso);
        const QString livre = carteira + nosso + dv + agencia + conta + c.dvConta.trimmed() + QStringLiteral("000");
        return monta(banco(), r, livre, nosso + QLatin1Char('-') + dv);
    }

    // Agency and account sit after the portfolio, our-number and its digit.
    QString contaNoCodigo(const QString &barras) const override
    {
        return barras.mid(19 + larguraCarteira() + 9, 9);
    }

protected:
    virtual QString banco() const { return QStringLiteral("341"); }
    virtual int larguraCarteira() const { return 3; }
    // "6", the company and the key's last four digits: they repeat every
    // 10,000 keys.
    virtual QString nossoNumero(const Recebivel &r, int codEmp) const
    {
        return QStringLiteral("6") + zeros(codEmp, 3) + Right(zeros(r.idCpr, 6), 4);
    }
    virtual QString digitoNossoNumero(const QString &agencia, const QString &conta, const QString &carteira,
                                      const QString &nosso) const
    {
        return Modulo10(agencia + conta + carteira + nosso);
    }
};

// "291" and "353": the key itself makes the our-number.
class RegraBanestes : public RegraItau
{
public:
    explicit RegraBanestes(QString banco)
        : m_banco(std::move(banco))
    {
    }
    QString contaNoCodigo(const QString &) const override { return QString(); }

protected:
    QString banco() const override { return m_banco; }
    QString nossoNumero(const Recebivel &r, int) const override { return zeros(r.idCpr + 61110000, 7); }
    QString digitoNossoNumero(const QString &, const QString &, const QString &, const QString &nosso) const override
    {
        return Modulo11B(nosso);
    }

private:
    QString m_banco;
};

class RegraCaixa : public RegraBanco
{
public:
    static QString beneficiario(const ContaBoleto &c) { return PreparaSefip(c.cedente).trimmed(); }

    QString recusaConta(const ContaBoleto &c) const override
    {
        return confere(QStringLiteral("Código do cedente"), beneficiario(c), 6, true);
    }

    CodigosBoleto codigos(const Recebivel &r, const ContaBoleto &c, int) const override
    {
        const QString cedente = beneficiario(c);
        // Registered collection ("1"), issued by the payee ("4"): the same
        // our-number the remittance file registers.
        const QString nosso = QStringLiteral("149") + Right(zeros(r.idCpr, 14), 14);
        const QString corpo = cedente + Modulo11Zero(cedente) + nosso.mid(2, 3) + QStringLiteral("1") + nosso.mid(5, 3)
                              + QStringLiteral("4") + nosso.mid(8, 9);
        return monta(QStringLiteral("104"), r, corpo + Modulo11Zero(corpo), nosso + QLatin1Char('-') + Modulo11Zero(nosso));
    }
};

class RegraBrasil : public RegraBanco
{
public:
    static QString conta(const ContaBoleto &c) { return PreparaSefip(StrZero(c.conta.trimmed(), 8)).trimmed(); }
    // Six digits (a shorter one filled with zeros) or seven.
    static QString convenio(const ContaBoleto &c) { return StrZero(PreparaSefip(c.cedente.trimmed()), 6); }

    QString recusaConta(const ContaBoleto &c) const override
    {
        return primeiraRecusa({confere(QStringLiteral("Agência"), c.agencia.trimmed(), 4),
                               confere(QStringLiteral("Conta"), conta(c), 8, true),
                               confere(QStringLiteral("Carteira"), c.carteira.trimmed(), 2),
                               confere(QStringLiteral("Convênio"), convenio(c), 7)});
    }

    // The layouts whose our-number has 17 digits, so that every key fits:
    // a 7-digit agreement carries it with ten digits of the key and the
    // portfolio; a 6-digit one carries the key alone as the payee's free
    // our-number, with the service code 21. Neither our-number has a check digit.
    CodigosBoleto codigos(const Recebivel &r, const ContaBoleto &c, int) const override
    {
        const QString acordo = convenio(c);
        if (acordo.size() == 7) {
            const QString nosso = acordo + zeros(r.idCpr, 10);
            return monta(QStringLiteral("001"), r, QStringLiteral("000000") + nosso + StrZero(c.carteira.trimmed(), 2), nosso);
        }
        const QString nosso = zeros(r.idCpr, 17);
        return monta(QStringLiteral("001"), r, acordo + nosso + QStringLiteral("21"), nosso);
    }
};

class RegraBradesco : public RegraBanco
{
public:
    QString recusaConta(const ContaBoleto &c) const override
    {
        return primeiraRecusa({confere(QStringLiteral("Agência"), c.agencia.trimmed(), 4),
                               confere(QStringLiteral("Conta"), c.conta.trimmed(), 7),
                               confere(QStringLiteral("Carteira"), c.carteira.trimmed(), 2)});
    }

    CodigosBoleto codigos(const Recebivel &r, const ContaBoleto &c, int) const override
    {
        const QString nosso = zeros(r.idCpr, 11);
        const QString carteira = StrZero(c.carteira.trimmed(), 2);
        const QString livre = agenciaDe(c) + carteira + nosso + StrZero(c.conta.trimmed(), 7) + QStringLiteral("0");
        // The bank's digit is over the portfolio and the number, whatever the portfolio.
        return monta(QStringLiteral("237"), r, livre, carteira + nosso + QLatin1Char('-') + Modulo11P7(carteira + nosso));
    }
};

// Bank "021": the ASBACE key makes the free field.
class RegraAsbace : public RegraBanco
{
public:
    static QString conta(const ContaBoleto &c) { return PreparaSefip(c.conta).trimmed(); }

    QString recusaConta(const ContaBoleto &c) const override
    {
        return confere(QStringLiteral("Conta"), conta(c), 8);
    }

    CodigosBoleto codigos(const Recebivel &r, const ContaBoleto &c, int) const override
    {
        const QString nosso = zeros(r.idCpr + 61110000, 8);
        const QString d1 = digitoAsbace(nosso, 2);
        const QString d2 = digitoAsbace(nosso + d1, 2, true);
        const QString corpo = nosso + QStringLiteral("000") + StrZero(conta(c).left(8), 8) + QStringLiteral("2021");
        QString chave = corpo + Modulo10(corpo);
        chave += segundoDigitoChave(chave);
        return monta(QStringLiteral("021"), r, chave, nosso + QLatin1Char('-') + d1 + d2);
    }

    // Keys from 38890000 up make a key of 26 characters.
    QString motivoInvalido(const CodigosBoleto &c) const override
    {
        return c.barras.size() != 44 ? QStringLiteral("Erro na Chave ASBACE") : RegraBanco::motivoInvalido(c);
    }

private:
    // Weights from 2 upwards from the right (2..9 again and again; with
    // `corrido` they go on 3..10 after the check digit's 2); remainder 0 or
    // 1 gives 0, r gives 11 - r.
    static QString digitoAsbace(const QString &digits, int peso, bool corrido = false)
    {
        int sum = 0;
        for (qsizetype i = digits.size() - 1; i >= 0; --i) {
            sum += digits.at(i).digitValue() * peso;
            ++peso;
            if (!corrido && peso > 9)
                peso = 2;
        }
        const int r = sum % 11;
        return r <= 1 ? QStringLiteral("0") : QString::number(11 - r);
    }

    // Over body + first digit, weights 2..7 from the right. Remainder 1
    // raises the first digit and counts again.
    static QString segundoDigitoChave(QString &chave)
    {
        for (int tries = 0; tries < 10; ++tries) {
            int sum = 0;
            int peso = 2;
            for (qsizetype i = chave.size() - 1; i >= 0; --i) {
                sum += chave.at(i).digitValue() * peso;
                peso = peso == 7 ? 2 : peso + 1;
            }
            const int r = sum % 11;
            if (r != 1)
                return r == 0 ? QStringLiteral("0") : QString::number(11 - r);
            const int raised = (chave.back().digitValue() + 1) % 10;
            chave.back() = QChar(u'0' + raised);
        }
        return QString();
    }
};

} // namespace

QString fatorVencimento(const QDate &vencimento)
{
    if (!vencimento.isValid() || vencimento < BaseFator)
        return QString();
    const qint64 dias = BaseFator.daysTo(vencimento);
    if (dias <= 9999)
        return zeros(dias, 4);
    return zeros(1000 + (ReinicioFator.daysTo(vencimento) % 9000), 4);
}

QString valorBoleto(double valor)
{
    // Rounded as the slip prints the amount and the remittance file writes
    // it: a half cent up, so the bank collects what the paper shows.
    const double arredondado = RoundHalfAway(valor, 2);
    if (arredondado < 0 || arredondado > ValorMaximoBoleto)
        return QString();
    return zeros(std::llround(arredondado * 100), 10);
}

QString montaBarras(const QString &banco, const QString &fator, const QString &valor, const QString &campoLivre,
                    Modulo modulo)
{
    const QString head = StrZero(banco, 3) + QStringLiteral("9");
    const QString tail = fator + valor + campoLivre;
    return head + modulo(head + tail) + tail;
}

QString linhaDigitavel(const QString &barras)
{
    const QString livre = barras.mid(19);
    const QString campo1 = barras.left(4) + livre.left(5);
    const QString campo2 = livre.mid(5, 10);
    const QString campo3 = livre.mid(15, 10);
    const auto field = [](const QString &digits, int split) {
        return digits.left(split) + QLatin1Char('.') + digits.mid(split) + Modulo10(digits);
    };
    return field(campo1, 5) + QLatin1Char(' ') + field(campo2, 5) + QLatin1Char(' ') + field(campo3, 5)
           + QLatin1Char(' ') + barras.mid(4, 1) + QLatin1Char(' ') + barras.mid(5, 14);
}

Modulo moduloGeral(const QString &banco)
{
    const QString b = StrZero(banco.trimmed(), 3);
    if (b == QLatin1String("104") || b == QLatin1String("237"))
        return &Modulo11Um;
    return &Modulo11B;
}

bool codigoBarrasValido(const QString &barras)
{
    if (barras.size() != 44 || !soDigitos(barras))
        return false;
    return moduloGeral(barras.left(3))(barras.left(4) + barras.mid(5)) == barras.mid(4, 1);
}

std::unique_ptr<RegraBanco> regraDoBanco(const QString &codBanco, const ContaBoleto &conta)
{
    const QString banco = codBanco.trimmed();
    if (banco == QLatin1String("341"))
        return std::make_unique<RegraItau>();
    if (banco == QLatin1String("104"))
        return PreparaSefip(conta.cedente).trimmed().isEmpty() ? nullptr : std::make_unique<RegraCaixa>();
    if (banco == QLatin1String("001"))
        return std::make_unique<RegraBrasil>();
    if (banco == QLatin1String("237"))
        return std::make_unique<RegraBradesco>();
    if (banco == QLatin1String("291") || banco == QLatin1String("353"))
        return std::make_unique<RegraBanestes>(banco);
    if (banco == QLatin1String("021"))
        return std::make_unique<RegraAsbace>();
    return nullptr;
}

CalculaBol::CalculaBol(TDM &dm)
    : m_dm(dm)
{
}

namespace {

QString descricao(Dataset &cpr)
{
    return QStringLiteral("Doc. %1, vencimento %2, valor %3")
        .arg(cpr.field(QStringLiteral("NUM_DOCUMENTO"))->asString().trimmed(),
             cpr.field(QStringLiteral("VENCIMENTO"))->asDate().toString(QStringLiteral("dd/MM/yyyy")),
             FormatFloat(QStringLiteral("###,###,##0.00"), cpr.field(QStringLiteral("VALOR"))->asDouble()));
}

} // namespace

CalculaBol::Resultado CalculaBol::executa(Dataset &cpr, const QString &codBanco, const ContaBoleto &conta, int codEmp)
{
    Resultado res;
    const std::unique_ptr<RegraBanco> regra = regraDoBanco(codBanco, conta);
    if (regra) {
        if (const QString recusa = regra->recusaConta(conta); !recusa.isEmpty())
            throw BoletoRecusado(recusa);
        // Every amount is looked at before the first row changes.
        QStringList grandes;
        for (cpr.first(); !cpr.eof(); cpr.next())
            if (RoundHalfAway(cpr.field(QStringLiteral("VALOR"))->asDouble(), 2) > ValorMaximoBoleto)
                grandes << descricao(cpr);
        if (!grandes.isEmpty())
            throw BoletoRecusado(QStringLiteral("Valor acima de 99.999.999,99 não cabe no código de barras; "
                                                "os códigos dos boletos não foram calculados:\n")
                                 + grandes.join(QLatin1Char('\n')));
    }

    for (cpr.first(); !cpr.eof(); cpr.next()) {
        ++res.processados;
        if (!regra) {
            res.semCodigo << descricao(cpr) + QStringLiteral(": banco %1 sem cálculo de código de barras").arg(codBanco.trimmed());
            continue;
        }
        Recebivel r;
        r.idCpr = cpr.field(QStringLiteral("ID_CPR"))->asLargeInt();
        r.vencimento = cpr.field(QStringLiteral("VENCIMENTO"))->asDate();
        r.valor = cpr.field(QStringLiteral("VALOR"))->asDouble();
        const CodigosBoleto c = regra->codigos(r, conta, codEmp);
        if (!codigoBarrasValido(c.barras)) {
            res.semCodigo << descricao(cpr) + QStringLiteral(": ") + regra->motivoInvalido(c);
            continue;
        }
        if (nossoNumeroEmUso(*regra, c, r.idCpr)) {
            QString line = descricao(cpr)
                           + QStringLiteral(": nosso número %1 já é de outro título em aberto desta conta").arg(c.nossoNum);
            // Two slips with one our-number must not both stay payable.
            if (cpr.field(QStringLiteral("NOSSO_NUM"))->asString() == c.nossoNum
                && regra->contaNoCodigo(cpr.field(QStringLiteral("LINHA_DIG"))->asString()) == regra->contaNoCodigo(c.barras)) {
                cpr.edit();
                for (const char *column : {"LINHA_DIG", "NOSSO_NUM", "COD_BARRA"})
                    cpr.field(QLatin1String(column))->clear();
                cpr.post();
                line += QStringLiteral(" (o código que este título tinha foi apagado)");
            }
            res.semCodigo << line;
            continue;
        }
        cpr.edit();
        cpr.field(QStringLiteral("LINHA_DIG"))->setAsString(c.barras);
        cpr.field(QStringLiteral("NOSSO_NUM"))->setAsString(c.nossoNum);
        cpr.field(QStringLiteral("COD_BARRA"))->setAsString(c.linha);
        try {
            cpr.post();
        } catch (const RecordConflict &) {
            // Another desk's run stored codes since this list was read: the
            // same ones are fine; anything else is left to a new run.
            cpr.cancel();
            if (!codigosGravados(r.idCpr, c))
                res.semCodigo << descricao(cpr) + QStringLiteral(": alterado em outra estação; calcule os códigos novamente");
        }
    }
    m_dm.Tran_Main->commitRetaining();
    return res;
}

bool CalculaBol::codigosGravados(qint64 idCpr, const CodigosBoleto &c)
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select NOSSO_NUM, LINHA_DIG, COD_BARRA from X_CPR where ID_CPR = :id"));
    q.setParam(QStringLiteral("id"), idCpr);
    q.open();
    return !q.eof() && q.value(0).toString() == c.nossoNum && q.value(1).toString() == c.barras
           && q.value(2).toString() == c.linha;
}

bool CalculaBol::nossoNumeroEmUso(const RegraBanco &regra, const CodigosBoleto &c, qint64 idCpr)
{
    const QString conta = regra.contaNoCodigo(c.barras);
    if (conta.isEmpty())
        return false;
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select LINHA_DIG from X_CPR\nwhere NOSSO_NUM = :nosso\nand ID_CPR <> :id\n"
                            "and DATA_PAGAMENTO is null\nand COD_TIPO_LAN = 'R'"));
    q.setParam(QStringLiteral("nosso"), c.nossoNum);
    q.setParam(QStringLiteral("id"), idCpr);
    for (q.open(); !q.eof(); q.next()) {
        const QString outro = q.asString(QStringLiteral("LINHA_DIG"));
        if (outro.left(3) == c.barras.left(3) && regra.contaNoCodigo(outro) == conta)
            return true;
    }
    return false;
}

QString CalculaBol::mensagemSemCodigo(const QStringList &semCodigo)
{
    return QStringLiteral("Os títulos abaixo ficaram sem código de barras novo:\n")
           + semCodigo.join(QLatin1Char('\n'));
}

} // namespace kx::cash
