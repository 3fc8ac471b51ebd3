#pragma once

#include "runtime/loop/Scope.h"

namespace game {

/// An interval clock that counts seconds up, or down. It is stopped at first.
class BrennickTimer {
public:
    /// The interval is in milliseconds.
    explicit BrennickTimer(runtime::Scope& scope, double interval = 1000, bool countdown = false,
                           double startTime = 0)
        : time(startTime), scope(scope), interval(interval), countdown(countdown) {}

    /// Seconds gone, or left in a countdown. Callers may add to it.
    double time;

    runtime::Signal<> ticked;
    /// After every tick of a countdown that finds no time left: the clock does not stop by itself.
    runtime::Signal<> completed;

    /// Does nothing while the clock runs.
    void start();
    void stop() { intervalTimer.cancel(); }
    /// To 0, also in a countdown. It leaves the next tick where it is.
    void reset() { time = 0; }

private:
    void tick();

    runtime::Scope& scope;
    double interval;
    bool countdown;
    runtime::Handle intervalTimer;
};

} // namespace game
