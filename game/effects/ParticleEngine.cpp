/*
 * Runs a small particle simulation and draws it onto one bitmap. Each `update` lets the emitters
 * spawn, moves and ages the particles, trims them to the limit, and then renders. The `ticking`
 * clock is held only while there is work: adding an emitter or particle takes it, and an update
 * that ends idle gives it back. Stepping needs `registerFrameEvent` first; what is added earlier
 * waits for it.
 */
#include "game/effects/ParticleEngine.h"

#include "runtime/loop/Scope.h"

namespace game {
namespace {

// The share of its velocity that a particle keeps from one frame to the next.
constexpr double DRAG = 0.99;
constexpr double FIZZLE = 0.15;
// Applied once a frame, so a trail's opacity runs 1, 0.8, 0.64, 0.51 and so on.
constexpr double TRAIL_FADE = 0.8;

// With a limit of 100, 104 becomes 96 and -3 becomes 3.
double mirroredInto(double position, double limit) {
    if (position > limit)
        return 2 * limit - position;
    return position < 0 ? -position : position;
}

} // namespace

ParticleEngine::ParticleEngine(runtime::Scope& scope, runtime::Size size)
    : scope(scope), size(size) {}

void ParticleEngine::registerFrameEvent() {
    // It steps in every frame while it has something to move, and idles in a still one.
    frameTick = scope.everyFrameAfterChange([this] { update(); });
    // Must follow the assignment of `frameTick`, since `keepStepping` does nothing while that is
    // inactive.
    keepStepping();
}

void ParticleEngine::keepStepping() {
    if (frameTick.active() && !ticking)
        ticking = scope.loop().keepTicking();
}

bool ParticleEngine::isIdle() const {
    // A blurred bitmap fades its trails frame by frame, until they have gone.
    return sources.empty() && live.empty() && !drewParticles &&
           !(particlesBlur && bitmap && !bitmap->ink().empty());
}

void ParticleEngine::update() {
    // Spawning comes first, so new particles already move and age in this frame. One with a life
    // of 1 is gone before it is ever drawn.
    for (const auto& emitter : sources)
        emitter->update(*this, scope.random());
    std::erase_if(sources, [](const auto& emitter) { return emitter->isDead(); });

    for (Particle& particle : live)
        move(particle);
    std::erase_if(live, [](const Particle& particle) { return particle.life <= 0; });
    // New particles are appended, so the oldest are in front: with 1200 alive and a limit of 1000,
    // the first 200 go.
    if (live.size() > maxParticles)
        live.erase(live.begin(), live.end() - static_cast<std::ptrdiff_t>(maxParticles));

    if (!live.empty())
        matchWindowDensity();
    if (bitmap)
        render();
    // Asked after rendering, which updates the `drewParticles` that `isIdle` reads.
    if (isIdle())
        ticking.reset();
}

std::shared_ptr<ParticleEmitter> ParticleEngine::addEmitter() {
    keepStepping();
    // Made at the first call and then shared as a template. Each emitter holds its own copy, so
    // restyling one leaves the others alone.
    if (!defaultStyle)
        defaultStyle.emplace(*this, 5, 0xFF0000, 0xFFFF00);
    return sources.emplace_back(std::make_shared<ParticleEmitter>(*defaultStyle));
}

void ParticleEngine::clear() {
    sources.clear();
    live.clear();
    if (bitmap)
        render();
}

// Bitmaps are only ever appended, so an index once given out stays valid.
std::size_t ParticleEngine::addParticleBitmap(runtime::BitmapPtr dot) {
    particleBitmaps.push_back(std::move(dot));
    return particleBitmaps.size() - 1;
}

void ParticleEngine::addParticle(runtime::Point position, runtime::Point velocity, int life,
                                 std::size_t bitmapIndex) {
    keepStepping();
    // The velocity is stored as a previous position: at 10 with velocity 2 the previous one is 8,
    // and the first move leads to 10 + 2 * 0.99 = 11.98.
    live.push_back({position, position - velocity, life, bitmapIndex});
}

void ParticleEngine::move(Particle& particle) {
    const runtime::Point before = particle.position;
    particle.position = before + (before - particle.previous) * DRAG;
    particle.previous = before;
    // Shifting the previous position leaves this frame's place alone and alters the velocity of
    // the next move.
    if (particlesFizzle) {
        particle.previous.x += scope.random().between(-FIZZLE, FIZZLE);
        particle.previous.y += scope.random().between(-FIZZLE, FIZZLE);
    }
    --particle.life;
    if (particlesUseBounds)
        particle.position = {mirroredInto(particle.position.x, size.width),
                             mirroredInto(particle.position.y, size.height)};
}

void ParticleEngine::matchWindowDensity() {
    if (const runtime::Point wanted = pixelScale(); wanted != density) {
        // Noted before the size check, so a bitmap that cannot be held is not tried again each
        // frame. The simulation then goes on without drawing.
        density = wanted;
        const bool fits = runtime::Bitmap::canHold(size.width * density.x, size.height * density.y);
        bitmap = fits ? runtime::Bitmap::create(size, density) : nullptr;
    }
}

void ParticleEngine::render() {
    if (particlesBlur)
        bitmap->multiplyAlpha(TRAIL_FADE);
    else if (drewParticles)
        bitmap->clear();

    for (const Particle& particle : live) {
        // `at` throws for an index that `addParticleBitmap` never gave out.
        const runtime::Bitmap& dot = *particleBitmaps.at(particle.bitmapIndex);
        bitmap->composite(dot, dot.rect(), particle.position);
    }
    drewParticles = !live.empty();
}

} // namespace game
