#pragma once

#include "runtime/loop/Scope.h"

#include <functional>

namespace game {

/// A timer that fires again and again while it is started and not paused. A pause keeps the time
/// already gone towards the next firing, so that pausing often cannot hold the timer back.
/// Starting and pausing are independent: a timer started during a pause waits for its end.
class PausableTimer {
public:
    /// The interval is in milliseconds.
    PausableTimer(runtime::Scope& scope, double interval, std::function<void()> action)
        : scope(scope), interval(interval), action(std::move(action)) {}

    /// Does nothing while it is started. Its first firing is a whole interval away.
    void start();
    void stop();
    /// Each does nothing unless it changes the state.
    void pause();
    void resume();

private:
    void schedule(double delay);

    runtime::Scope& scope;
    double interval;
    std::function<void()> action;
    bool started = false;
    bool paused = false;
    double due = 0;       ///< Of the next firing, while it is scheduled.
    double remaining = 0; ///< To the next firing, while it is paused.
    runtime::Handle timer;
};

} // namespace game
