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
    void draw(const DrawListBuilder& builder) const override;
    Hit hitContent(Point, bool) override { return {}; }

private:
    void step(double seconds);
    void paint() const;

    Scope& scope;
    Rect area;
    std::vector<Emitter> sources;
    /// Those of emitters with one image are shared. None for an emitter without an image.
    std::vector<std::shared_ptr<StampImage>> stamps;
    std::shared_ptr<BitmapView> canvas;
    mutable Point density; ///< The one for which the canvas was made.
    /// Where the particles were last painted, and the canvas's version once they were.
    mutable std::vector<PixelRect> stamped;
    mutable std::uint64_t paintedVersion = 0;
    /// The particles have moved since the canvas was painted.
    mutable bool stale = false;
    Milliseconds lastStep;
    Handle ticking;
};

} // namespace runtime
