#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/loop/Scope.h"
#include "runtime/modules/Timeline.h"

namespace runtime {

/// The root of a display module's tree, or of a clip among its assets. It plays the keyframes of
/// everything in it, by itself, from the start each time it comes onto the stage.
class Clip : public Sprite {
public:
    /// The scope must outlive the clip's time on the stage.
    Clip(Scope& scope, Timeline timeline);

    /// Leaves everything as it is now, for good.
    void stop();
    bool isPlaying() const { return ticking.active(); }

protected:
    void attach(Stage* stage) override;

private:
    void play();

    Scope& scope;
    Timeline timeline;
    Handle ticking;
    bool stopped = false;
};

using ClipPtr = std::shared_ptr<Clip>;

} // namespace runtime
