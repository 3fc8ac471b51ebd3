#pragma once

#include "runtime/base/Value.h"
#include "runtime/loop/Loop.h"
#include "runtime/loop/Tweens.h"

#include <type_traits>

namespace runtime {

/// All that one party has started on the loop: the app's own work, or a loaded module's.
/// Closing the scope stops all of it at once, and a failure in any of it is caught and reported
/// here, so that the loop goes on.
///
/// A scope may be closed from inside one of its own events, but not destroyed: retire its owner.
class Scope {
public:
    using Action = std::function<void()>;

    explicit Scope(Loop& loop);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    Loop& loop() const { return eventLoop; }
    Milliseconds now() const { return eventLoop.now(); }
    Diagnostics& diagnostics() const { return eventLoop.diagnostics(); }
    Random& random() const { return eventLoop.random(); }
    Tweens& tweens() { return runningTweens; }

    bool isOpen() const { return open; }
    /// Cancels everything. Whatever is started afterwards is cancelled at once.
    void close();

    /// Once, after the delay in milliseconds; never during the current turn, even if that is 0.
    Handle after(double delay, Action action);
    /// Again and again; an interval below 1 ms counts as 1 ms.
    Handle every(double interval, Action action);
    /// For what moves with time alone, such as an animation: while it listens, every frame ticks.
    Handle everyFrame(Action action);
    /// In every frame, ahead of all that listens by `everyFrame`.
    Handle beforeEveryFrame(Action action);
    /// In the frames that follow a change, among those that listen by `everyFrame`: for a check
    /// that reads only what the app's own events change, such as game variables, the display
    /// tree or the pointer. It is not run in the frames of a still screen, which would find what
    /// the last one did.
    Handle everyFrameAfterChange(Action action);
    /// On every turn of the loop, which then sleeps only briefly: for watching a socket.
    Handle poll(Action action);

    /// Connects to a signal that outlives this scope, such as one of the stage's.
    template <typename... Args>
    Handle listen(Signal<Args...>& signal, typename Signal<Args...>::Listener listener) {
        return adopt(signal.subscribe([this, listener = std::move(listener)](Args... args) {
            run([&] { listener(args...); });
        }));
    }

    /// A function to hand to another party. It is revoked when the scope closes; what it throws
    /// reaches its caller.
    Callback callback(Callback::Function function);

    /// Makes the subscription one of those that closing cancels.
    Handle adopt(const std::shared_ptr<Subscription>& subscription);

    /// Runs one event of this scope, unless it is closed.
    template <typename Event>
    void run(Event&& event) {
        try {
            if (open)
                event();
        } catch (const std::exception& failure) {
            report(failure);
        }
    }

    /// Told of each failure that ended an event, after the diagnostic line.
    Signal<const std::exception&> uncaughtError;

private:
    void report(const std::exception& failure);
    /// As `listen`, and every frame ticks while it does.
    Handle listenClocked(Signal<>& signal, Action action);
    Action guarded(Action action);

    Loop& eventLoop;
    bool open = true;
    std::vector<std::weak_ptr<Subscription>> subscriptions;
    std::vector<std::weak_ptr<std::shared_ptr<Callback::Function>>> callbacks;
    Tweens runningTweens;
};

} // namespace runtime
