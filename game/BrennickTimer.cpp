/*
 * Moves the clock on by one interval, converted to seconds, and raises its signals.
 */
#include "game/BrennickTimer.h"

namespace game {

void BrennickTimer::tick() {
    time += (countdown ? -interval : interval) / 1000;
    // Settled before the handlers run, since they may change the time.
    const bool runOut = countdown && time <= 0;
    ticked.emit();
    if (runOut)
        completed.emit();
}

} // namespace game
