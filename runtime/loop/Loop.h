#pragma once

#include "runtime/base/Diagnostics.h"
#include "runtime/base/Signal.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Random.h"

#include <map>

namespace runtime {

/// The app's one thread of events: timers, pollers and the frame tick, each in its turn.
/// It never waits; its owner asks when the next thing is due and sleeps until then.
/// Work is put on it through a Scope.
///
/// Frames tick at the frame rate while anything moves with time alone. Otherwise a frame ticks
/// only after something has run or changed: the frames in between would find what the last one
/// did, so a still screen sleeps until its next timer or event. Frames keep their rhythm all the
/// same, as if none had been left out.
class Loop {
public:
    Loop(const Clock& clock, Diagnostics& diagnostics);
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop();

    Milliseconds now() const { return clock.now(); }
    Diagnostics& diagnostics() const { return lines; }
    Random& random() { return randomSource; }

    double frameRate() const { return framesPerSecond; }
    /// Held between 0.01 and 1000; NaN is ignored.
    void setFrameRate(double rate);

    /// Runs what is due and tells whether that included a frame tick. Whatever is started during a
    /// turn waits for a later one.
    bool turn();
    /// The time at which `turn` next has something to do.
    Milliseconds nextDue() const;

    /// Something has changed that frame checks may read, so the next frame runs them. Timers,
    /// pollers and frames that tick by the clock count as such changes by themselves.
    void stir();

    /// Held by what moves with time alone, such as an animation: while one lives, every frame
    /// ticks. It may outlive the loop.
    class FrameClock {
    public:
        explicit FrameClock(std::shared_ptr<std::size_t> count) : count(std::move(count)) {
            ++*this->count;
        }
        FrameClock(const FrameClock&) = delete;
        FrameClock& operator=(const FrameClock&) = delete;
        ~FrameClock() { --*count; }

    private:
        std::shared_ptr<std::size_t> count;
    };
    std::shared_ptr<FrameClock> keepTicking();

    /// Keeps an object alive until the current event has returned.
    void retire(std::shared_ptr<void> object);
    /// As `retire`, and until all that `retire` keeps has gone: for what those objects rely on.
    void retireLast(std::shared_ptr<void> object);
    /// Lets go of what was retired. Only for the loop's owner, between events.
    void releaseRetired();

private:
    friend class Scope;
    class Timer;
    /// By the time due, then in the order of starting.
    using Schedule = std::map<std::pair<double, std::uint64_t>, std::shared_ptr<Timer>>;

    std::shared_ptr<Subscription> startTimer(double delay, bool repeats,
                                             std::function<void()> action);
    void schedule(std::shared_ptr<Timer> timer, double due);
    void runTimers();
    bool runFrame();
    bool wantsFrame() const { return stirred || *clocked > 0; }
    /// Each frame's time is worked out from the start of its rhythm, not from the frame before,
    /// so that no rounding adds up over the hours.
    double frameDue(double frames) const { return rhythmStart + frames * (1000 / framesPerSecond); }
    /// Lets the frames go by whose turns were before the time, as if each had ticked unheard.
    void skipFramesBefore(double time);

    const Clock& clock;
    Diagnostics& lines;
    Random randomSource;
    double framesPerSecond = 60;
    double rhythmStart;
    double framesInRhythm = 0; ///< Those that have had their turn since it started.
    Schedule timers;
    std::uint64_t timersScheduled = 0;
    /// Shared with each FrameClock.
    std::shared_ptr<std::size_t> clocked = std::make_shared<std::size_t>(0);
    bool stirred = true;
    Signal<> polled;
    Signal<> animated; ///< Just before `frameTicked`, which thus sees the frame's values.
    Signal<> frameTicked;
    std::vector<std::shared_ptr<void>> retired;
    std::vector<std::shared_ptr<void>> retiredLast;
};

} // namespace runtime
