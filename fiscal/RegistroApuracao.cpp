#include "fiscal/RegistroApuracao.h"

#include "common/NumberFormat.h"
#include "data/Savepoint.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDateTime>
#include <QThread>

namespace kx::fiscal {

QDateTime meiaNoite(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

double positivo(const QVariant &v)
{
    const double d = v.isNull() ? 0 : v.toDouble();
    return d > 0 ? d : 0;
}

namespace {

double soma(const std::function<QVariant(const QString &)> &coluna, const char *prefixo)
{
    double s = 0;
    for (int i = 1; i <= 3; ++i)
        s += positivo(coluna(QLatin1String(prefixo) + QString::number(i)));
    return s;
}

} // namespace

QVariant PeriodoAnterior::pagina(const QString &coluna) const
{
    if (coluna == PaginaEntradas)
        return PAGINAE;
    if (coluna == PaginaSaidas)
        return PAGINAS;
    if (coluna == PaginaIpi)
        return PAGI;
    return PAGA;
}

double creditoATransportar(const PeriodoAnterior &anterior, const QString &mmepes)
{
    if (!anterior.existe || mmepes != QLatin1String("N"))
        return 0;
    return positivo(anterior.SCRED);
}

QString primeiraPagina(const PeriodoAnterior &anterior, const QString &coluna, const QDate &fim)
{
    if (!anterior.existe || fim.month() == 1)
        return QStringLiteral("2");
    return anterior.pagina(coluna).toString().trimmed();
}

TotaisApuracao calculaTotais(const std::function<QVariant(const QString &)> &coluna)
{
    const double debito = soma(coluna, "DEBITO_VOD") + soma(coluna, "DEBITO_VEC") + positivo(coluna(QStringLiteral("DEB")));
    const double credito = soma(coluna, "CREDITO_VOC") + soma(coluna, "CREDITO_VED") + positivo(coluna(QStringLiteral("CRED")));
    const double totalCredito = credito + positivo(coluna(QStringLiteral("SCPA")));

    TotaisApuracao t;
    t.TOTALD = debito;
    t.TOTALCA = RoundHalfEven(credito, 2);
    t.TOTALC = totalCredito;
    t.SDEV = qMax(debito - totalCredito, 0.0);
    t.SCRED = qMax(totalCredito - debito, 0.0);
    // Deductions lessen the tax due and stop there: what is left of them is
    // no credit to carry.
    t.IREC = qMax(t.SDEV - soma(coluna, "SALDO_VDED"), 0.0);
    return t;
}

void escreveTotais(Dataset &rap, const TotaisApuracao &t, bool estimativa)
{
    rap.setValue(QStringLiteral("TOTALD"), t.TOTALD);
    rap.setValue(QStringLiteral("TOTALCA"), t.TOTALCA);
    rap.setValue(QStringLiteral("TOTALC"), t.TOTALC);
    rap.setValue(QStringLiteral("SCRED"), t.SCRED);
    if (!estimativa) {
        rap.setValue(QStringLiteral("SDEV"), t.SDEV);
        rap.setValue(QStringLiteral("IREC"), t.IREC);
    }
}

RegistroApuracao::RegistroApuracao(Dataset *rap, Database *db, Transaction *tr) : m_rap(rap), m_db(db), m_tr(tr) {}

PeriodoAnterior RegistroApuracao::anterior(int codEmp, const QDate &inicio) const
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("select SCRED, PAGA, PAGINAE, PAGINAS, PAGI from F_RAP\n"
                            "where COD_EMP = :emp and PERIODOF = :fim\norder by PERIODOI"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("fim"), meiaNoite(inicio.addDays(-1)));
    q.open();
    PeriodoAnterior a;
    if (q.eof())
        return a;
    a.existe = true;
    a.SCRED = q.value(QStringLiteral("SCRED"));
    a.PAGA = q.value(QStringLiteral("PAGA"));
    a.PAGINAE = q.value(QStringLiteral("PAGINAE"));
    a.PAGINAS = q.value(QStringLiteral("PAGINAS"));
    a.PAGI = q.value(QStringLiteral("PAGI"));
    return a;
}

void RegistroApuracao::posiciona()
{
    m_rap->close();
    m_rap->setSelectSql(QStringLiteral("select * from F_Rap\nWHERE cod_emp = :emp\nAND periodof = :fim\n"
                                       "AND periodoi = :ini"));
    m_rap->setParam(QStringLiteral("emp"), m_emp);
    m_rap->setParam(QStringLiteral("fim"), meiaNoite(m_fim));
    m_rap->setParam(QStringLiteral("ini"), meiaNoite(m_inicio));
    m_rap->open();
}

void RegistroApuracao::abrePeriodo(int codEmp, const QDate &inicio, const QDate &fim)
{
    m_emp = codEmp;
    m_inicio = inicio;
    m_fim = fim;
    constexpr int Tentativas = 10;
    for (int tentativa = 1;; ++tentativa) {
        posiciona();
        if (m_rap->hasCurrentRow())
            return;
        try {
            m_rap->append();
            m_rap->setValue(QStringLiteral("COD_EMP"), codEmp);
            m_rap->setValue(QStringLiteral("PERIODOI"), meiaNoite(inicio));
            m_rap->setValue(QStringLiteral("PERIODOF"), meiaNoite(fim));
            m_rap->post();
            m_tr->commitRetaining();
            return;
        } catch (const DbError &e) {
            // The other desk's row, committed or about to be, is the period's.
            if (!(e.isDuplicateKey() || e.isLockConflict()) || tentativa == Tentativas)
                throw;
            if (m_rap->state() != Dataset::State::Browse)
                m_rap->cancel();
        }
        kx::data::reportLockMet();
        QThread::msleep(150);
    }
}

bool RegistroApuracao::aberto() const
{
    return m_rap->isOpen() && m_rap->hasCurrentRow();
}

void RegistroApuracao::salva(const std::function<void(Dataset &)> &muda)
{
    // What the user typed and did not save yet is never dropped for a retry;
    // without it, the changes are made on the row as stored now.
    const bool digitado = m_rap->state() != Dataset::State::Browse;
    if (!digitado)
        posiciona();
    for (int vez = 0;; ++vez) {
        m_rap->edit();
        if (!m_rap->updateRecord())
            return;
        muda(*m_rap);
        try {
            m_rap->post();
            m_tr->commitRetaining();
            return;
        } catch (const RecordConflict &) {
            if (digitado || vez > 0)
                throw;
            m_rap->cancel();
            posiciona();
        }
    }
}

} // namespace kx::fiscal
