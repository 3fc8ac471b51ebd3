#include "runtime/loop/Loop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace runtime {
namespace {

constexpr Milliseconds POLL_INTERVAL = 5;

/// The time after `due` at which something that repeats is due again. It keeps its rhythm, but
/// what a long stall made it miss is dropped, not made up for in a burst.
double nextInRhythm(double due, double interval, double now) {
    return due + interval > now ? due + interval : now + interval;
}

} // namespace

class Loop::Timer : public Subscription {
public:
    Timer(Loop& loop, double interval, std::function<void()> action)
        : loop(loop), interval(interval), action(std::move(action)) {}

    Loop& loop;
    double interval; ///< 0 if it fires once.
    std::function<void()> action;
    Schedule::key_type key;

private:
    void onCancel() override { loop.timers.erase(key); }
};

Loop::Loop(const Clock& clock, Diagnostics& diagnostics)
    : clock(clock), lines(diagnostics), rhythmStart(static_cast<double>(clock.now())) {}

Loop::~Loop() {
    releaseRetired();
}

void Loop::setFrameRate(double rate) {
    if (std::isnan(rate))
        return;
    rhythmStart = frameDue(framesInRhythm);
    framesInRhythm = 0;
    framesPerSecond = std::clamp(rate, 0.01, 1000.0);
}

bool Loop::turn() {
    releaseRetired();
    runTimers();
    if (polled.hasListeners()) {
        stir();
        polled.emit();
    }
    const bool ticked = runFrame();
    releaseRetired();
    return ticked;
}

Milliseconds Loop::nextDue() const {
    double due =
        wantsFrame() ? frameDue(framesInRhythm + 1) : std::numeric_limits<double>::infinity();
    if (!timers.empty())
        due = std::min(due, timers.begin()->first.first);
    const auto whole = std::isinf(due) ? std::numeric_limits<Milliseconds>::max()
                                       : static_cast<Milliseconds>(std::ceil(due));
    return polled.hasListeners() ? std::min(whole, now() + POLL_INTERVAL) : whole;
}

void Loop::retire(std::shared_ptr<void> object) {
    retired.push_back(std::move(object));
}

void Loop::retireLast(std::shared_ptr<void> object) {
    retiredLast.push_back(std::move(object));
}

void Loop::releaseRetired() {
    // One by one, oldest first: a destructor may retire more.
    while (!retired.empty() || !retiredLast.empty()) {
        auto& queue = retired.empty() ? retiredLast : retired;
        const auto oldest = std::move(queue.front());
        queue.erase(queue.begin());
    }
}

std::shared_ptr<Subscription> Loop::startTimer(double delay, bool repeats,
                                               std::function<void()> action) {
    const double shortest = repeats ? 1 : 0;
    delay = delay > shortest ? delay : shortest; // Also for NaN.
    auto timer = std::make_shared<Timer>(*this, repeats ? delay : 0, std::move(action));
    schedule(timer, static_cast<double>(now()) + delay);
    return timer;
}

void Loop::schedule(std::shared_ptr<Timer> timer, double due) {
    timer->key = {due, timersScheduled++};
    timers.emplace(timer->key, std::move(timer));
}

void Loop::runTimers() {
    const auto time = static_cast<double>(now());
    const Schedule::key_type limit{time, timersScheduled};
    while (!timers.empty() && timers.begin()->first < limit) {
        stir();
        const auto timer = std::move(timers.extract(timers.begin()).mapped());
        if (timer->interval > 0)
            schedule(timer, nextInRhythm(timer->key.first, timer->interval, time));
        else
            timer->cancel();
        timer->action();
    }
}

bool Loop::runFrame() {
    const double due = frameDue(framesInRhythm + 1);
    const auto time = static_cast<double>(now());
    if (time < due)
        return false;
    if (!wantsFrame()) {
        skipFramesBefore(time + 1); // This one too: its turn has come, and it is not wanted.
        return false;
    }
    // After a stall the rhythm starts again, rather than make up for the frames in a burst.
    if (frameDue(framesInRhythm + 2) > time) {
        ++framesInRhythm;
    } else {
        rhythmStart = time;
        framesInRhythm = 0;
    }
    // Whatever changes from here on is for the next frame to see.
    stirred = false;
    animated.emit();
    frameTicked.emit();
    return true;
}

void Loop::stir() {
    if (!wantsFrame())
        skipFramesBefore(static_cast<double>(now()));
    stirred = true;
}

std::shared_ptr<Loop::FrameClock> Loop::keepTicking() {
    if (!wantsFrame())
        skipFramesBefore(static_cast<double>(now()));
    return std::make_shared<FrameClock>(clocked);
}

void Loop::skipFramesBefore(double time) {
    // Each frame that nobody wanted had its turn when it was due, and found nothing to do there.
    // Its turn was before the time if it was due a whole millisecond earlier. However long the
    // sleep, the last of them is counted out at once; rounding may leave the count one off.
    const auto turnedBefore = [&](double frames) { return std::ceil(frameDue(frames)) < time; };
    const double since = std::ceil(time) - 1 - frameDue(framesInRhythm);
    double last = framesInRhythm + std::max(0.0, std::floor(since * framesPerSecond / 1000));
    if (last > framesInRhythm && !turnedBefore(last))
        --last;
    else if (turnedBefore(last + 1))
        ++last;
    framesInRhythm = last;
}

} // namespace runtime
