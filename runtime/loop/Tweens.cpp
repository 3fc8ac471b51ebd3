/*
 * Moves numbers towards their targets, one step a frame. `start` lists a tween and, if no frame
 * listener is active, adds one that calls `stepAll`. A tween leaves the list by being cancelled,
 * whether it completes, is replaced or its scope closes, and the last to leave also ends the
 * listener.
 */
#include "runtime/loop/Tweens.h"

#include "runtime/loop/Scope.h"

#include <cmath>
#include <optional>

namespace runtime {

class Tweens::Running : public Subscription {
public:
    Running(Tweens& owner, Animated value, Tween tween, double startTime)
        : value(std::move(value)), tween(std::move(tween)), startTime(startTime), owner(owner) {}

    Animated value;
    Tween tween;
    double startTime;
    std::optional<double> from; ///< None during the delay.

private:
    void onCancel() override {
        std::erase_if(owner.all, [this](const auto& each) { return each.get() == this; });
        if (owner.all.empty())
            owner.tick.cancel();
    }

    Tweens& owner;
};

Tweens::Tweens(Scope& scope) : scope(scope) {}

Tweens::~Tweens() = default;

Handle Tweens::start(Animated value, Tween tween) {
    // Seconds become milliseconds, so 0.5 gives 500; a negative or NaN delay counts as 0.
    const double delay = tween.delay > 0 ? tween.delay * 1000 : 0;
    const auto running = std::make_shared<Running>(*this, std::move(value), std::move(tween),
                                                   static_cast<double>(scope.now()) + delay);
    all.push_back(running);
    if (!tick.active())
        tick = scope.beforeEveryFrame([this] { stepAll(); });
    if (delay == 0)
        begin(*running);
    return scope.adopt(running);
}

void Tweens::cancelAll(const void* object) {
    // Each cancellation erases from `all`, so the loop walks a copy.
    for (const auto& running : std::vector(all))
        if (running->value.object == object)
            running->cancel();
}

void Tweens::begin(Running& running) {
    // `from` is still empty here, so the tween cannot cancel itself, and others still in their
    // delay are spared.
    if (!running.tween.alongside)
        for (const auto& other : std::vector(all))
            if (other->from && other->value.object == running.value.object &&
                other->value.property == running.value.property)
                other->cancel();
    running.from = running.value.get();
}

void Tweens::step(Running& running) {
    const double elapsed = static_cast<double>(scope.now()) - running.startTime;
    if (elapsed < 0)
        return;
    if (!running.from)
        begin(running);

    const Tween& tween = running.tween;
    const double duration = tween.seconds * 1000;
    // At 50 ms of a 200 ms tween the easing gets 0.25. A duration of 0 skips this branch, and so
    // the division.
    if (elapsed < duration) {
        running.value.set(std::lerp(*running.from, tween.to, tween.easing(elapsed / duration)));
        return;
    }
    // It leaves the list before the callback, which can then start another tween of the same value
    // without meeting this one.
    running.cancel();
    running.value.set(tween.to);
    if (tween.onComplete)
        tween.onComplete();
}

// Each step has its own `run`, so one failure does not stop the rest.
void Tweens::stepAll() {
    // A copy: a completion may start and cancel tweens.
    for (const auto& running : std::vector(all))
        if (running->active())
            scope.run([&] { step(*running); });
}

} // namespace runtime
