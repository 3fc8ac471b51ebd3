/*
 * Ties timers, signal listeners and callbacks to one scope, so that they can be stopped together.
 * Timers and listeners pass through `adopt`, which keeps a weak reference for `close`, and their
 * actions pass through `run`, which checks `open` and catches exceptions. Callbacks are tracked in
 * a list of their own and are revoked instead of cancelled.
 */
#include "runtime/loop/Scope.h"

#include <utility>

namespace runtime {
namespace {

/// Appends, first dropping what has expired whenever the list would otherwise have to grow.
template <typename T>
void remember(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& entry) {
    // With 8 live entries in 8 slots, room grows to 16; with 3 live ones, 5 slots are simply free
    // again.
    if (list.size() == list.capacity()) {
        std::erase_if(list, [](const auto& each) { return each.expired(); });
        list.reserve(2 * list.size());
    }
    list.push_back(entry);
}

} // namespace

Scope::Scope(Loop& loop) : eventLoop(loop), runningTweens(*this) {}

Scope::~Scope() {
    close();
}

void Scope::close() {
    open = false;
    // The list is taken out first, so a cancellation that reaches back into this scope cannot
    // disturb the iteration.
    for (const auto& each : std::exchange(subscriptions, {}))
        if (const auto subscription = each.lock())
            subscription->cancel();
    for (const auto& each : std::exchange(callbacks, {}))
        if (const auto function = each.lock())
            function->reset();
}

Handle Scope::after(double delay, Action action) {
    return adopt(eventLoop.startTimer(delay, false, guarded(std::move(action))));
}

Handle Scope::every(double interval, Action action) {
    return adopt(eventLoop.startTimer(interval, true, guarded(std::move(action))));
}

Handle Scope::everyFrame(Action action) {
    return listenClocked(eventLoop.frameTicked, std::move(action));
}

Handle Scope::beforeEveryFrame(Action action) {
    return listenClocked(eventLoop.animated, std::move(action));
}

Handle Scope::listenClocked(Signal<>& signal, Action action) {
    // The listener itself holds the token from `keepTicking`, so the two end together.
    return adopt(signal.subscribe(
        [this, clocked = eventLoop.keepTicking(), action = std::move(action)] { run(action); }));
}

Handle Scope::everyFrameAfterChange(Action action) {
    return listen(eventLoop.frameTicked, std::move(action));
}

Handle Scope::poll(Action action) {
    return listen(eventLoop.polled, std::move(action));
}

Callback Scope::callback(Callback::Function function) {
    // On a closed scope the callback is born revoked.
    Callback made(open ? std::move(function) : nullptr);
    remember(callbacks, made.shared);
    return made;
}

Handle Scope::adopt(const std::shared_ptr<Subscription>& subscription) {
    if (!open) {
        subscription->cancel();
        return {};
    }
    remember(subscriptions, subscription);
    return Handle(subscription);
}

void Scope::report(const std::exception& failure) {
    diagnostics().error("Uncaught error: {}", failure.what());
    try {
        // A listener may throw too, and that must not escape into the loop.
        uncaughtError.emit(failure);
    } catch (const std::exception& another) {
        diagnostics().error("Uncaught error while reporting one: {}", another.what());
    }
}

Scope::Action Scope::guarded(Action action) {
    return [this, action = std::move(action)] { run(action); };
}

} // namespace runtime
