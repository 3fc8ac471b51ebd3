/*
 * Plays a timeline while the clip is on a stage, from 0 at each attachment, until it ends or is
 * stopped.
 */
#include "runtime/modules/Clip.h"

namespace runtime {

Clip::Clip(Scope& scope, Timeline timeline) : scope(scope), timeline(std::move(timeline)) {
    this->timeline.show(0);
}

void Clip::stop() {
    stopped = true;
    ticking.cancel();
}

void Clip::attach(Stage* stage) {
    ticking.cancel();
    if (stage && !stopped && timeline.duration() > 0)
        play();
    Sprite::attach(stage);
}

void Clip::play() {
    timeline.show(0);
    ticking = scope.beforeEveryFrame([this, began = scope.now()] {
        const double time = static_cast<double>(scope.now() - began) / 1000;
        // The time is shown before the end is tested, so the last keys are reached.
        timeline.show(time);
        if (!timeline.loops && time >= timeline.duration())
            ticking.cancel();
    });
}

} // namespace runtime
