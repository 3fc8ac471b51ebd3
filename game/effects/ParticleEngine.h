#pragma once

#include "game/effects/ParticleEmitter.h"
#include "runtime/display/BitmapView.h"
#include "runtime/loop/Loop.h"

namespace game {

/// Shows showers of coloured dots. Particles are plain numbers, not display objects: each frame
/// they are stamped onto the one transparent bitmap that this view shows.
class ParticleEngine : public runtime::BitmapView {
public:
    struct Particle {
        runtime::Point position;
        runtime::Point previous; ///< The velocity is the difference between the two.
        int life = 0;
        std::size_t bitmapIndex = 0;
    };

    /// An engine of no size runs all the same and shows nothing.
    ParticleEngine(runtime::Scope& scope, runtime::Size size);

    bool particlesBlur = false;            ///< Particles leave fading trails.
    bool particlesUseBounds = false;       ///< They are mirrored at the edges.
    bool particlesFizzle = false;          ///< Their velocity jitters.
    std::size_t maxParticles = 1000;       ///< Beyond it the oldest go.
    runtime::Point particlesGravity{0, 1}; ///< Kept, but not applied.

    /// From now on the engine steps once a frame.
    void registerFrameEvent();
    void update();

    /// Runs until it is dead. It starts with red-to-yellow dots of diameter 5.
    std::shared_ptr<ParticleEmitter> addEmitter();
    const std::vector<std::shared_ptr<ParticleEmitter>>& emitters() const { return sources; }
    /// Drops every emitter and particle at once, endless ones too, and wipes the bitmap.
    void clear();

    /// Gives the bitmap's index.
    std::size_t addParticleBitmap(runtime::BitmapPtr dot);
    void addParticle(runtime::Point position, runtime::Point velocity, int life,
                     std::size_t bitmapIndex);
    /// Oldest first.
    const std::vector<Particle>& particles() const { return live; }
    std::size_t numParticles() const { return live.size(); }

private:
    void move(Particle& particle);
    void matchWindowDensity();
    void render();
    void keepStepping();
    bool isIdle() const;

    runtime::Scope& scope;
    runtime::Size size;
    runtime::Point density;
    std::vector<runtime::BitmapPtr> particleBitmaps;
    std::optional<ParticleStyle> defaultStyle;
    std::vector<std::shared_ptr<ParticleEmitter>> sources;
    std::vector<Particle> live;
    bool drewParticles = false;
    runtime::Handle frameTick;
    std::shared_ptr<runtime::Loop::FrameClock> ticking; ///< Held while it has something to do.
};

} // namespace game
