#pragma once

#include <cstdint>

namespace runtime {

using Milliseconds = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;

    /// The time since the app started. It never runs backwards.
    virtual Milliseconds now() const = 0;
};

/// A clock that moves only when it is told to.
class ManualClock : public Clock {
public:
    Milliseconds now() const override { return time; }
    void advance(Milliseconds by) { time += by; }

private:
    Milliseconds time = 0;
};

} // namespace runtime
