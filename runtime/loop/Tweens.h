#pragma once

#include "runtime/base/Handle.h"
#include "runtime/loop/Easing.h"

#include <functional>
#include <vector>

namespace runtime {

class Scope;

/// Where a value goes, when and how.
struct Tween {
    double to = 0;
    double seconds = 0;
    double delay = 0; ///< In seconds. The value starts from wherever it is after the delay.
    Easing easing = easing::DEFAULT;
    /// Otherwise the tween, when its delay is over, cancels those that are moving the same value.
    bool alongside = false;
    std::function<void()> onComplete;
};

/// A number that a tween can move.
struct Animated {
    const void* object = nullptr; ///< Only compared.
    int property = 0;             ///< Tells the numbers of one object apart.
    std::function<double()> get;
    std::function<void(double)> set;
};

/// The running tweens of one scope. They step once a frame, in the order in which they started.
class Tweens {
public:
    explicit Tweens(Scope& scope);
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    Handle start(Animated value, Tween tween);

    /// Cancels every tween of the object, delayed ones too. None of them completes.
    void cancelAll(const void* object);

private:
    class Running;

    void begin(Running& running);
    void step(Running& running);
    void stepAll();

    Scope& scope;
    std::vector<std::shared_ptr<Running>> all;
    Handle tick;
};

} // namespace runtime
