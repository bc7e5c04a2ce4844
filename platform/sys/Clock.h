#pragma once

#include <QDate>
#include <QDateTime>

// The one source of "now" for the whole program, so that tests can fix it.
namespace kx::clock {

QDateTime now();
QDate today();

// Tests only: freeze the clock at a given moment (an invalid value thaws it).
void setFixed(const QDateTime &moment);
void clearFixed();

// Freezes the clock for the lifetime of the object.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime &moment) { setFixed(moment); }
    ~FixedClock() { clearFixed(); }
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;
};

} // namespace kx::clock
