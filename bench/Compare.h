#pragma once

// Side-by-side timing for the benchmarks: both sides warm up once, then run
// several times with the one that goes first swapped on every repeat, so the
// database cache, the file system and the allocator favour neither.

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

struct Spread
{
    double min = 0, median = 0, max = 0;
};

inline Spread spread(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {ms.front(), median, ms.back()};
}

inline double timeMs(const std::function<void()> &fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return t.nsecsElapsed() / 1e6;
}

// Prints both sides' min/median/max and returns the ratio of the medians (ours
// over the reference). `before`, when given, runs untimed before each run of ours.
inline double compare(const char *title, const char *oursName, const std::function<void()> &ours,
                      const char *referenceName, const std::function<void()> &reference, int repeats = 5,
                      const std::function<void()> &before = {})
{
    auto timeOurs = [&] {
        if (before)
            before();
        return timeMs(ours);
    };
    timeOurs();
    reference();
    std::vector<double> a, b;
    for (int r = 0; r < repeats; ++r) {
        if (r % 2 == 0) {
            a.push_back(timeOurs());
            b.push_back(timeMs(reference));
        } else {
            b.push_back(timeMs(reference));
            a.push_back(timeOurs());
        }
    }
    const Spread sa = spread(a), sb = spread(b);
    std::printf("%s (%d repeats, ms min/median/max)\n", title, repeats);
    std::printf("  %-34s %9.1f %9.1f %9.1f\n", oursName, sa.min, sa.median, sa.max);
    std::printf("  %-34s %9.1f %9.1f %9.1f\n", referenceName, sb.min, sb.median, sb.max);
    std::printf("  ratio of the medians: %.2fx\n", sa.median / sb.median);
    std::fflush(stdout);
    return sa.median / sb.median;
}

// Resident memory now and its peak since the last resetPeak(), in kB.
inline long statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    return 0;
}
inline long residentKb() { return statusKb("VmRSS:"); }
inline long peakKb() { return statusKb("VmHWM:"); }
inline void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace bench
