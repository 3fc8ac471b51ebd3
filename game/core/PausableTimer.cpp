#include "game/core/PausableTimer.h"

#include <algorithm>
#include <utility>

namespace game {

void PausableTimer::start() {
    if (std::exchange(started, true))
        return;
    remaining = interval;
    if (!paused)
        schedule(interval);
}

void PausableTimer::stop() {
    started = false;
    timer.cancel();
}

void PausableTimer::pause() {
    if (std::exchange(paused, true) || !started)
        return;
    remaining = std::max(due - static_cast<double>(scope.now()), 0.0);
    timer.cancel();
}

void PausableTimer::resume() {
    if (std::exchange(paused, false) && started)
        schedule(remaining);
}

void PausableTimer::schedule(double delay) {
    due = static_cast<double>(scope.now()) + delay;
    timer = scope.after(delay, [this] {
        // Scheduled first, so that the action may stop the timer. It keeps its rhythm, but what
        // a stall of the loop made it miss is dropped, as with any repeating timer.
        const auto now = static_cast<double>(scope.now());
        schedule(due + interval > now ? due + interval - now : interval);
        action();
    });
}

} // namespace game
