#pragma once

#include "runtime/display/BitmapView.h"
#include "runtime/display/Sprite.h"
#include "runtime/effects/Emitter.h"
#include "runtime/effects/Stamp.h"
#include "runtime/loop/Scope.h"

namespace runtime {

/// Runs emitters in every frame and draws all their particles into one canvas, until it is stopped
/// or destroyed. The pointer passes through it.
class ParticleView : public Sprite {
public:
    /// Particles outside `area` are not seen.
    ParticleView(Scope& scope, const Rect& area);

    /// Its particles lie above those of the emitters added before.
    void addEmitter(EmitterSettings settings, Point position = {});
    const std::vector<Emitter>& emitters() const { return sources; }

    /// Lets that much time pass at once.
    void runAhead(double seconds);
    void stop() { ticking.cancel(); }

protected:
    Hit hitContent(Point, bool) override { return {}; }

private:
    void paint();

    Scope& scope;
    Rect area;
    std::vector<Emitter> sources;
    /// Those of emitters with one image are shared. None for an emitter without an image.
    std::vector<std::shared_ptr<StampImage>> stamps;
    std::shared_ptr<BitmapView> canvas;
    Point density; ///< The one for which the canvas was made.
    Milliseconds lastStep;
    Handle ticking;
};

} // namespace runtime
