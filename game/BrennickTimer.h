#pragma once

#include "game/core/PausableTimer.h"

namespace game {

/// An interval clock that counts seconds up, or down. It is stopped at first.
class BrennickTimer {
public:
    /// The interval is in milliseconds.
    explicit BrennickTimer(runtime::Scope& scope, double interval = 1000, bool countdown = false,
                           double startTime = 0)
        : time(startTime), interval(interval), countdown(countdown),
          intervalTimer(scope, interval, [this] { tick(); }) {}

    /// Seconds gone, or left in a countdown. Callers may add to it.
    double time;

    runtime::Signal<> ticked;
    /// After every tick of a countdown that finds no time left: the clock does not stop by itself.
    runtime::Signal<> completed;

    /// Does nothing while the clock runs.
    void start() { intervalTimer.start(); }
    void stop() { intervalTimer.stop(); }
    /// While the app is away. A clock that is started meanwhile waits for the resumption too.
    void pause() { intervalTimer.pause(); }
    /// Goes on with what was left of the second that the pause broke into.
    void resume() { intervalTimer.resume(); }
    /// To 0, also in a countdown. It leaves the next tick where it is.
    void reset() { time = 0; }

private:
    void tick();

    double interval;
    bool countdown;
    PausableTimer intervalTimer;
};

} // namespace game
