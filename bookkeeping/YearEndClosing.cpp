#include "bookkeeping/YearEndClosing.h"

#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/Savepoint.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"

#include <QStringList>
#include <cmath>

namespace kx::bookkeeping {

namespace {

QString monthColumn(const char *prefix, int month)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

// The typed final month as a number; a text that is no month gives 0.
int monthNumber(const QString &finalMonth)
{
    bool ok = false;
    const int month = finalMonth.trimmed().toInt(&ok);
    return ok && month >= 1 && month <= 12 ? month : 0;
}

} // namespace

QString closingLot(const QString &finalMonth)
{
    return QStringLiteral("F") + StrZero(finalMonth.trimmed(), 2);
}

QDate closingDate(int year, int finalMonth)
{
    const QDate later = QDate(year, finalMonth, 15).addDays(30);
    return later.addDays(-later.day());
}

std::unique_ptr<Query> openLotRows(const Ledger &ledger, const QString &lot)
{
    return openQuery(ledger,
                     QStringLiteral("select N_CONTA, VR_DEBITO, VR_CREDITO from C_LANCAMENTOS where COD_EMP = :emp "
                                    "and DATAL between :ini and :fim and LOTE = :lote order by N_LANCE, ID"),
                     {{QStringLiteral("emp"), ledger.company},
                      {QStringLiteral("ini"), QDateTime(ledger.yearStart(), QTime(0, 0))},
                      {QStringLiteral("fim"), QDateTime(ledger.yearEnd(), QTime(23, 59, 59))},
                      {QStringLiteral("lote"), lot}});
}

QString closingAmount(double value)
{
    return NumberField(value, 15, 18);
}

YearEndClosing::YearEndClosing(const Ledger &ledger, int user)
    : m_ledger(ledger)
    , m_user(user)
{
}

QString YearEndClosing::lotExistsMessage()
{
    return QStringLiteral("Existe encerramento nesta data, cancele o encerramento\rdo exercício e calcule a "
                          "demonstração novamente");
}

QString YearEndClosing::noResultAccountMessage()
{
    return QStringLiteral("Não existe nenhuma conta de Resultado para efetuar o Encerramento\r\nMesmo sendo inicio de "
                          "atividades é impossível que não possua nenhuma despesa para sua constituição\r\nLance pelo "
                          "menos R$1,00 de despesa para aceitar o fechamento, e depois retorne");
}

QString YearEndClosing::openingMismatchMessage(const BalanceCheck &check)
{
    return QStringLiteral("SALDO IMPLANTADO ERRADO NO MES DE JANEIRO\r\rO valor do SALDO ANTERIOR DE JANEIRO do ativo ")
           + closingAmount(check.assets) + QStringLiteral(" está divergindo do passivo ")
           + closingAmount(check.liabilities) + QStringLiteral("\r\r")
           + QStringLiteral("Vá em Relatórios, na opção Balancete e Visualize o Balancete Mensal do mês de Janeiro(01 a 01)")
           + QStringLiteral("\r\r") + QStringLiteral("Na coluna saldo anterior verifique o total do ativo e passivo")
           + QStringLiteral("\r\r") + QStringLiteral("Altere a conta colocando o saldo correto");
}

QString YearEndClosing::closingMismatchMessage(const BalanceCheck &check)
{
    return QStringLiteral("A V I S O !!!\r\rO saldo entre ATIVO e PASSIVO após encerramento está divergindo\r\r"
                          "O valor TOTAL DO ATIVO... = ")
           + closingAmount(check.assets) + QStringLiteral("\r") + QStringLiteral("O valor TOTAL DO PASSIVO = ")
           + closingAmount(check.liabilities) + QStringLiteral("\r\r") + QStringLiteral("Cancele o Encerramento ou")
           + QStringLiteral("\r")
           + QStringLiteral("Vá em Consulta e Elimine o lote do encerramento começando com a letra F..")
           + QStringLiteral("\r\r") + QStringLiteral("Click no botão ATUALIZ.SALDO p/ corrigir o saldo")
           + QStringLiteral("\r\r")
           + QStringLiteral("Encerre novamente, caso continue divergindo, verifique porque tem erro de lançamento!");
}

QString YearEndClosing::defaultHistorico()
{
    return QStringLiteral("VR. TRANSF. P/ ENCERRAMENTO DO EXERCICIO");
}

QString YearEndClosing::missingResultAccountMessage()
{
    return QStringLiteral("A Conta de Resultado escolhida não existe no plano de contas, escolha outra conta.");
}

QString YearEndClosing::syntheticResultAccountMessage()
{
    return QStringLiteral("A Conta de Resultado escolhida é sintética, não é permitido fazer lançamento com o grau "
                          "inferior ao grau máximo. Escolha outra conta.");
}

QString YearEndClosing::invalidMonthMessage()
{
    return QStringLiteral("Informe o mês final (01 a 12).");
}

bool YearEndClosing::lotExists(const QString &lot) const
{
    return !openLotRows(m_ledger, lot)->eof();
}

BalanceCheck YearEndClosing::balanceSheetTotals(const QString &column) const
{
    double assets = 0, liabilities = 0;
    // The column is one of the month columns named here, never typed.
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select N_CONTA, %1 as V from C_PLANOAUX where COD_EMP = :emp and ANO = :ano "
                            "and N_CONTA < '3' order by N_CONTA")
                 .arg(column));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.setParam(QStringLiteral("ano"), m_ledger.year);
    for (q.open(); !q.eof(); q.next()) {
        if (q.isNull(QStringLiteral("V")) || q.asDouble(QStringLiteral("V")) == 0)
            continue;
        (q.asString(QStringLiteral("N_CONTA")).startsWith(QLatin1Char('1')) ? assets : liabilities) +=
            q.asDouble(QStringLiteral("V"));
    }
    return {roundCents(std::fabs(assets)), roundCents(std::fabs(liabilities))};
}

BalanceCheck YearEndClosing::openingBalances() const
{
    return balanceSheetTotals(QStringLiteral("S_ANT_01"));
}

BalanceCheck YearEndClosing::closingBalances(int month) const
{
    return balanceSheetTotals(monthColumn("S_ATU_", month));
}

YearEndClosing::Preparation YearEndClosing::prepare(const QString &finalMonth) const
{
    Preparation p;
    if (monthNumber(finalMonth) == 0) {
        p.refusal = Refusal::InvalidMonth;
        p.message = invalidMonthMessage();
        return p;
    }
    p.lot = closingLot(finalMonth);
    if (lotExists(p.lot)) {
        p.refusal = Refusal::LotExists;
        p.message = lotExistsMessage();
        return p;
    }
    p.opening = openingBalances();
    if (!p.opening.equal()) {
        p.refusal = Refusal::OpeningMismatch;
        p.message = openingMismatchMessage(p.opening);
    }
    return p;
}

YearEndClosing::Posting YearEndClosing::post(const QString &finalMonth, const QString &resultAccount,
                                             const QString &historico, const std::function<void(int)> &progress)
{
    Posting out;
    const int month = monthNumber(finalMonth);
    if (month == 0) {
        out.refusal = Refusal::InvalidMonth;
        return out;
    }
    const QString lot = closingLot(finalMonth);
    const QString account = resultAccount.left(20).trimmed();
    const ChartAccount chosen = findAccount(m_ledger, account);
    if (!chosen.found) {
        out.refusal = Refusal::NoResultAccount;
        return out;
    }
    // Entries on a synthetic account would be counted again in its sums.
    if (chosen.grade != highestGrade(m_ledger)) {
        out.refusal = Refusal::SyntheticResultAccount;
        return out;
    }
    inRetriedSavepoint(m_ledger, QStringLiteral("KX_ENCERRA"), m_attempts, m_delayMs, [&] {
        out = Posting();
        postOnce(lot, month, account, historico, progress, out);
    });
    if (progress)
        progress(0);
    if (out.refusal == Refusal::None)
        out.after = closingBalances(month);
    return out;
}

void YearEndClosing::postOnce(const QString &lot, int month, const QString &resultAccount, const QString &historico,
                              const std::function<void(int)> &progress, Posting &out)
{
    // Under the numbering lock another desk's closing of the month is seen,
    // so that the month is never closed twice.
    const int last = takeEntryNumbering(m_ledger);
    if (lotExists(lot)) {
        out.refusal = Refusal::LotExists;
        return;
    }
    const QDate date = closingDate(m_ledger.year, month);

    // The balance rows of the result accounts, and the accounts the year's
    // entries reach without a balance row yet (an import leaves them so).
    QStringList accounts;
    {
        Query q(m_ledger.database, m_ledger.transaction);
        q.setSql(QStringLiteral("select N_CONTA from C_PLANOAUX where COD_EMP = :emp and ANO = :ano and N_CONTA >= '3' "
                                "union select N_CONTA from C_LANCAMENTOS where COD_EMP = :emp and DATAL between :ini "
                                "and :fim and N_CONTA >= '3' order by 1"));
        q.setParam(QStringLiteral("emp"), m_ledger.company);
        q.setParam(QStringLiteral("ano"), m_ledger.year);
        q.setParam(QStringLiteral("ini"), QDateTime(m_ledger.yearStart(), QTime(0, 0)));
        q.setParam(QStringLiteral("fim"), QDateTime(m_ledger.yearEnd(), QTime(23, 59, 59)));
        for (q.open(); !q.eof(); q.next()) {
            const QString code = q.asString(QStringLiteral("N_CONTA")).trimmed();
            if (!accounts.contains(code))
                accounts << code;
        }
    }
    out.noResultAccounts = accounts.isEmpty();

    MonthlyBalances balances(m_ledger);
    const ChartAccount target = findAccount(m_ledger, resultAccount);
    // Its X_ columns keep the month as the entries make it, before the lot.
    balances.recompute(resultAccount, MonthlyBalances::wholeYear());
    Query ins(m_ledger.database, m_ledger.transaction);
    ins.setSql(QStringLiteral(
        "insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, CPARTI, VR_DEBITO, VR_CREDITO, HISTORICO, N_LANCE, "
        "LOTED, LOTE, ID_PLANO, COD_USUARIO) values (gen_id(GEN_C_LANCA, 1), :emp, :datal, :conta, :cparti, :deb, "
        ":cre, :hist, :n, 1, :lote, :plano, :usu)"));
    int next = last > 0 ? last + 1 : 1;
    out.firstEntry = next;
    auto write = [&](const QString &code, const QString &counterpart, int idPlano, double debit, double credit) {
        ins.setParam(QStringLiteral("emp"), m_ledger.company);
        ins.setParam(QStringLiteral("datal"), QDateTime(date, QTime(0, 0)));
        ins.setParam(QStringLiteral("conta"), code);
        ins.setParam(QStringLiteral("cparti"), counterpart);
        ins.setParam(QStringLiteral("deb"), debit);
        ins.setParam(QStringLiteral("cre"), credit);
        ins.setParam(QStringLiteral("hist"), historico.trimmed().left(200));
        ins.setParam(QStringLiteral("n"), next++);
        ins.setParam(QStringLiteral("lote"), lot);
        ins.setParam(QStringLiteral("plano"), idPlano);
        ins.setParam(QStringLiteral("usu"), m_user > 0 ? QVariant(m_user) : QVariant());
        ins.exec();
        ++out.rows;
    };

    for (int i = 0; i < accounts.size(); ++i) {
        if (progress)
            progress(i * 100 / int(accounts.size()));
        const QString &code = accounts.at(i);
        balances.recompute(code, MonthlyBalances::wholeYear());
        BalanceRow row;
        const double b = balances.read(code, row) ? roundCents(row.sAtu[month - 1]) : 0.0;
        if (b != 0) {
            write(code, resultAccount, findAccount(m_ledger, code).idPlano, b < 0 ? -b : 0.0, b > 0 ? b : 0.0);
            write(resultAccount, code, target.idPlano, b > 0 ? b : 0.0, b < 0 ? -b : 0.0);
        }
        balances.recompute(code, date, MonthlyBalances::Closing::Posting, month);
    }
    balances.recompute(resultAccount, date, MonthlyBalances::Closing::Posting, month);
}

} // namespace kx::bookkeeping
