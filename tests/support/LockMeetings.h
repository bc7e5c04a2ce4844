#pragma once

#include "data/Savepoint.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace kx::test {

// Counts, while it lives, the times a desk of this process met a row or key
// another desk holds and is to try again (the retry loops report it): a test
// lets the other desk go on at that moment instead of after a fixed pause.
// One at a time.
class LockMeetings
{
public:
    LockMeetings()
    {
        {
            std::lock_guard lock(state().mutex);
            state().count = 0;
        }
        kx::data::lockMetHook.store(&met, std::memory_order_release);
    }
    ~LockMeetings() { kx::data::lockMetHook.store(nullptr, std::memory_order_release); }
    LockMeetings(const LockMeetings &) = delete;
    LockMeetings &operator=(const LockMeetings &) = delete;

    // True once `count` meetings were reported since this began; false when
    // they did not come in time (the desk never waited for the other).
    bool waitFor(int count = 1, std::chrono::milliseconds within = std::chrono::seconds(10)) const
    {
        std::unique_lock lock(state().mutex);
        return state().changed.wait_for(lock, within, [count] { return state().count >= count; });
    }

    int count() const
    {
        std::lock_guard lock(state().mutex);
        return state().count;
    }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable changed;
        int count = 0;
    };
    static State &state()
    {
        static State s;
        return s;
    }
    static void met()
    {
        {
            std::lock_guard lock(state().mutex);
            ++state().count;
        }
        state().changed.notify_all();
    }
};

} // namespace kx::test
