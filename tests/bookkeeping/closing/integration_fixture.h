#pragma once

#include "bookkeeping/closing/IntegrationRun.h"
#include "bookkeeping/closing/IntegrationSource.h"
#include "platform/db/DbError.h"

#include <QThread>

#include <atomic>
#include <functional>

// A source standing in for the real ones: two rows per company and month
// (a sale: cash against revenue), dated the 10th, in one lot. A test may
// make it fail or give up at a given company and month.
class FakeSource : public kx::integration::IntegrationSource
{
public:
    struct Call
    {
        int company;
        int month;
    };

    FakeSource(QList<Call> *calls, const QString &debit, const QString &credit)
        : m_calls(calls)
        , m_debit(debit)
        , m_credit(credit)
    {
    }

    std::function<Outcome(const kx::integration::IntegrationMonth &)> before;
    std::function<Outcome(const kx::integration::IntegrationMonth &)> check; // before the guard
    std::function<void(int month)> monthStarts; // after the guard, before the month's savepoint

    void beforeMonth(const QList<kx::integration::IntegrationMonth> &passes) override
    {
        if (monthStarts && !passes.isEmpty())
            monthStarts(passes.front().month);
    }

    Outcome checkMonth(const kx::integration::IntegrationMonth &month) override
    {
        return check ? check(month) : Outcome::Done;
    }
    int pauseMs = 0; // between numbering the lot and writing it

    Outcome writeMonth(const kx::integration::IntegrationMonth &month,
                       kx::integration::IntegrationWriter &writer) override
    {
        if (m_calls)
            m_calls->append({month.company.code, month.month});
        if (before)
            if (const Outcome o = before(month); o != Outcome::Done)
                return o;
        writer.startLot();
        if (pauseMs > 0)
            QThread::msleep(pauseMs);
        kx::integration::IntegrationRow row;
        row.date = month.first.addDays(9);
        row.historico = QStringLiteral("VENDAS DO MES %1").arg(month.month, 2, 10, QLatin1Char('0'));
        row.account = m_debit;
        row.counterpart = m_credit;
        row.debit = 10.5;
        writer.write(row);
        writer.progress(1, 2);
        row.account = m_credit;
        row.counterpart = m_debit;
        row.debit = 0;
        row.credit = 10.5;
        writer.write(row);
        writer.progress(2, 2);
        return Outcome::Done;
    }

private:
    QList<Call> *m_calls;
    QString m_debit, m_credit;
};
