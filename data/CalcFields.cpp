#include "data/CalcFields.h"

#include <QDateTime>
#include <QHash>

namespace kx::data {

namespace {

QDate dateOf(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return value.toDate();
}

} // namespace

CprCharges cprCharges(const CprInput &in, const QDate &today)
{
    CprCharges out;
    const double valor = in.valor.isNull() ? 0.0 : in.valor.toDouble();

    // A receivable due today counts from midnight on: its fine shows, with
    // no day overdue yet, so no interest and no daily charge.
    const QDate due = dateOf(in.vencimento);
    if (in.tipoLanc.trimmed() == QLatin1String("R") && due.isValid() && today.isValid()) {
        const qint64 d = due.daysTo(today);
        if (d >= 0) {
            if (in.multaPerc > 0)
                out.multa = valor * in.multaPerc / 100.0;
            if (in.jurosPerc > 0 && d > 0)
                out.juros = valor * (in.jurosPerc * double(d) / 30.0) / 100.0;
            if (in.moraPerc > 0)
                out.mora = valor * (double(d) * in.moraPerc) / 100.0;
            out.dmora = int(d);
        }
    }

    if (in.tipoLanc.trimmed() == QLatin1String("P"))
        out.valorPag = valor;
    else
        out.valorRec = valor;
    return out;
}

QVariant daysBetweenInclusive(const QVariant &from, const QVariant &to)
{
    const QDate a = dateOf(from);
    const QDate b = dateOf(to);
    if (!a.isValid() || !b.isValid())
        return {};
    return int(a.daysTo(b) + 1);
}

QVariant daysUntil(const QVariant &expiry, const QDate &today)
{
    const QDate e = dateOf(expiry);
    if (!e.isValid() || !today.isValid())
        return {};
    return int(today.daysTo(e));
}

QString examKindText(const QString &tpaso)
{
    static const QHash<QString, QString> texts = {
        {QStringLiteral("0"), QStringLiteral("0 - Exame médico admissional")},
        {QStringLiteral("1"),
         QStringLiteral("1 - Exame médico periódico, conforme NR7 do MTb e/ou planejamento do PCMSO")},
        {QStringLiteral("2"), QStringLiteral("2 - Exame médico de retorno ao trabalho")},
        {QStringLiteral("3"), QStringLiteral("3 - Exame médico de mudança de função")},
        {QStringLiteral("4"),
         QStringLiteral("4 - Exame médico de monitoração pontual, não enquadrado nos demais casos")},
        {QStringLiteral("9"), QStringLiteral("9 - Exame médico demissional")},
    };
    return texts.value(tpaso.trimmed());
}

QString operationText(const QString &operacao)
{
    static const QHash<QString, QString> texts = {
        {QStringLiteral("0"), QStringLiteral("Inclusão")},
        {QStringLiteral("1"), QStringLiteral("Alteração")},
        {QStringLiteral("2"), QStringLiteral("Exclusão")},
    };
    return texts.value(operacao);
}

} // namespace kx::data
