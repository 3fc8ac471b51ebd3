#pragma once

#include "runtime/base/Geometry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace bench {

/// The window in which frames are measured: the stage at the height of a full-HD screen.
constexpr runtime::Size WINDOW{1844, 1080};

/// The unit R of all figures; the report gives every other benchmark as a multiple of it.
constexpr const char* REFERENCE = "Reference/scaledPaint";

/// The dearest single frame of a run, in this thread's processor time: every frame must fit its
/// turn of 16.7 ms at 60 Hz on one core, whatever the average. Reported as the counter
/// "slowest_ms".
class SlowestFrame {
public:
    template <class Frame>
    void measure(Frame&& frame) {
        const double start = threadMilliseconds();
        frame();
        slowest = std::max(slowest, threadMilliseconds() - start);
    }

    void report(benchmark::State& state) const { state.counters["slowest_ms"] = slowest; }

private:
    static double threadMilliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    double slowest = 0;
};

} // namespace bench
