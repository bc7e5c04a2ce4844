#include "taxes/AcrescimosLegais.h"

#include "common/NumberFormat.h"
#include "platform/db/Query.h"

namespace kx::taxes {

namespace {

int chaveMes(const QDate &d)
{
    return d.year() * 100 + d.month();
}

QDate primeiroDia(const QDate &d)
{
    return QDate(d.year(), d.month(), 1);
}

} // namespace

Feriados Feriados::carrega(Database *db, Transaction *tr)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select DIA, MES, PERIODOI, PERIODOF from T_FERIADO"));
    QList<Feriado> lista;
    for (q.open(); !q.eof(); q.next())
        lista.append({q.asInteger(QStringLiteral("DIA")), q.asInteger(QStringLiteral("MES")),
                      q.asDate(QStringLiteral("PERIODOI")),
                      q.isNull(QStringLiteral("PERIODOF")) ? QDate() : q.asDate(QStringLiteral("PERIODOF"))});
    return Feriados(lista);
}

bool Feriados::feriado(const QDate &data) const
{
    for (const Feriado &f : m_lista) {
        if (f.dia != data.day() || f.mes != data.month())
            continue;
        if (f.inicio.isValid() && data < f.inicio)
            continue;
        if (f.fim.isValid() && data > f.fim)
            continue;
        return true;
    }
    return false;
}

bool Feriados::semExpediente(const QDate &data) const
{
    return data.dayOfWeek() >= Qt::Saturday || feriado(data);
}

QDate diaUtilAnterior(const QDate &data, const Feriados &feriados)
{
    QDate d = data;
    while (feriados.semExpediente(d))
        d = d.addDays(-1);
    return d;
}

QDate vencimentoGps(int mes, int ano, const QString &codigo, bool decimoTerceiro, const Feriados &feriados)
{
    QDate venc;
    if (mes == 12 && decimoTerceiro) {
        venc = QDate(ano, 12, 20);
    } else {
        const QDate seguinte = QDate(ano, mes, 1).addMonths(1);
        const int dia = (mes != 12 && codigo == QLatin1String("2127")) ? 15 : 20;
        venc = QDate(seguinte.year(), seguinte.month(), dia);
    }
    return diaUtilAnterior(venc, feriados);
}

double percentualMulta(const QDate &vencimento, const QDate &pagamento)
{
    const qint64 dias = vencimento.daysTo(pagamento);
    if (dias <= 0)
        return 0;
    return qMin(RoundHalfEven(dias * 0.33, 2), 20.0);
}

SelicMensal carregaSelic(Database *db, Transaction *tr, const QDate &de, const QDate &ate)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select ANO, MES, SELIC from O_IM\n"
                            "where ANO * 100 + MES between :de and :ate\n"
                            "ORDER BY ano, mes"));
    q.setParam(QStringLiteral("de"), chaveMes(de));
    q.setParam(QStringLiteral("ate"), chaveMes(ate));
    SelicMensal selic;
    for (q.open(); !q.eof(); q.next()) {
        if (q.isNull(QStringLiteral("SELIC")) || q.asDouble(QStringLiteral("SELIC")) <= 0)
            continue;
        selic.insert(q.asInteger(QStringLiteral("ANO")) * 100 + q.asInteger(QStringLiteral("MES")),
                     q.asDouble(QStringLiteral("SELIC")));
    }
    return selic;
}

SelicFaltante::SelicFaltante(const QDate &mes)
    : std::runtime_error("SELIC"), m_mes(mes)
{
}

QString SelicFaltante::mensagem() const
{
    return QStringLiteral("A taxa SELIC de %1 não está nos índices mensais.\n"
                          "Cadastre-a antes de calcular os juros do pagamento em atraso.")
        .arg(m_mes.toString(QStringLiteral("MM/yyyy")));
}

QList<QDate> mesesEmAtraso(const QDate &vencimento, const QDate &pagamento)
{
    QList<QDate> meses;
    for (QDate mes = primeiroDia(vencimento).addMonths(1); chaveMes(mes) < chaveMes(pagamento); mes = mes.addMonths(1))
        meses.append(mes);
    return meses;
}

double percentualJuros(const QDate &vencimento, const QDate &pagamento, const SelicMensal &selic)
{
    if (chaveMes(pagamento) <= chaveMes(vencimento))
        return 0;
    double soma = 0;
    for (const QDate &mes : mesesEmAtraso(vencimento, pagamento)) {
        const auto taxa = selic.constFind(chaveMes(mes));
        if (taxa == selic.cend())
            throw SelicFaltante(mes);
        soma += taxa.value();
    }
    return RoundHalfEven(soma + 1, 2);
}

double percentualJuros(Database *db, Transaction *tr, const QDate &vencimento, const QDate &pagamento)
{
    if (chaveMes(pagamento) <= chaveMes(vencimento))
        return 0;
    const QDate de = primeiroDia(vencimento).addMonths(1);
    const QDate ate = primeiroDia(pagamento).addMonths(-1);
    const SelicMensal selic = de <= ate ? carregaSelic(db, tr, de, ate) : SelicMensal{};
    return percentualJuros(vencimento, pagamento, selic);
}

} // namespace kx::taxes
