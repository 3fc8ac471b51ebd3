/*
 * Turns events of the round into particle bursts and floating texts. Each kind of burst pairs its
 * settings with a style made once, and emit() applies both to a new emitter every time. Game
 * variables supply the look of the texts, the place of the last tap and the switch that turns two
 * of the three bursts off.
 */
#include "game/RoundEffects.h"

#include "game/core/Engine.h"

#include <cmath>

namespace game {

using namespace runtime;

namespace {

constexpr std::size_t MAX_PARTICLES = 100;

// Read once, when the effects are built. A variable that is not set leaves the style's default.
FloatingTextStyle configuredStyle(const GameState& state) {
    FloatingTextStyle style;
    style.popupTextFont = state.textOr("popupTextFont", style.popupTextFont);
    for (auto [name, color] : {std::pair{"popupTextShadowColor", &style.popupTextShadowColor},
                               {"positiveTextColor", &style.positiveTextColor},
                               {"negativeTextColor", &style.negativeTextColor}})
        if (state.isSet(name))
            *color = toColor(state.text(name));
    return style;
}

// Cuts towards zero: 10.9 becomes 10, and -3.7 becomes -3.
Rect inWholePixels(const Rect& rect) {
    return {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width),
            std::trunc(rect.height)};
}

} // namespace

// Holds the settings by reference, so they must outlive the burst.
RoundEffects::Burst::Burst(ParticleEngine& particles, const ParticleSettings& settings)
    : settings(settings),
      style(particles, settings.diameter, settings.minColor, settings.maxColor) {}

// The bursts take their styles from the particle engine, so it has to stay declared before them.
RoundEffects::RoundEffects(Engine& engine, SceneTextCache& textCache, Sprite& overlayLayer,
                           const Rect& sceneArea)
    : engine(engine), particleEngine(overlayLayer.add<ParticleEngine>(
                          engine.scope, inWholePixels(sceneArea).size())),
      reveal(*particleEngine, REVEAL_HINT_PARTICLE_SETTINGS),
      found(*particleEngine, FOUND_AREA_PARTICLE_SETTINGS),
      missed(*particleEngine, BAD_CLICK_PARTICLE_SETTINGS),
      texts(engine, textCache, overlayLayer, configuredStyle(engine.state)) {
    // With the engine at the scene's corner, emitters can be placed in scene coordinates.
    particleEngine->moveTo(sceneArea.topLeft());
    particleEngine->particlesFizzle = true;
    particleEngine->particlesGravity = {0, 0.1};
    particleEngine->maxParticles = MAX_PARTICLES;
    particleEngine->registerFrameEvent();
}

// Unlike the two bursts below, this one does not look at disableParticleEffects, so the caller
// gets an emitter either way.
std::shared_ptr<ParticleEmitter> RoundEffects::showRevealEffect(const Rect& patch) {
    return emit(reveal, inWholePixels(patch));
}

void RoundEffects::showGoodEffect(const Rect& patch) {
    const Point center = patch.center();
    // The area starts at the centre and has half the patch's size: a patch at 100, 50 of 41 by 30
    // gives 120.5, 65, 20.5 and 15, cut to 120, 65, 20 and 15.
    if (burstsAreOn())
        emit(found, inWholePixels({center.x, center.y, patch.width / 2, patch.height / 2}));
}

void RoundEffects::showMissedClickEffect(Point sceneCorner) {
    // The tap is in the layer's coordinates: at 300, 200 with the scene's corner at 100, 50, the
    // burst starts at 200, 150. Its area has no width or height.
    if (burstsAreOn())
        emit(missed, Rect{}.translated(lastTap() - sceneCorner));
}

void RoundEffects::makeEmittersFinite() {
    for (const auto& emitter : particleEngine->emitters())
        emitter->infinite = false;
}

void RoundEffects::clear() {
    particleEngine->clear();
    texts.clear();
}

void RoundEffects::showBonusText(double bonus) {
    texts.showBanner("Time Bonus + " + toText(bonus));
}

std::shared_ptr<ParticleEmitter> RoundEffects::emit(const Burst& burst, const Rect& area) {
    const ParticleSettings& settings = burst.settings;
    auto emitter = particleEngine->addEmitter();
    emitter->particleStyle = burst.style;
    emitter->setSpawnArea(settings.spawnAreaType, area.topLeft(), area.width, area.height);
    emitter->spawnSpeed = settings.spawnSpeed;
    emitter->spawnSpeedRandom = settings.spawnSpeedRandom;
    emitter->spawnRate = settings.spawnRate;
    emitter->minLife = settings.minLife;
    emitter->maxLife = settings.maxLife;
    // A spawnCount of 0 stands for an endless emitter, whose numParticles is left alone.
    emitter->infinite = settings.spawnCount == 0;
    if (!emitter->infinite)
        emitter->numParticles = settings.spawnCount;
    return emitter;
}

// Looked up for each burst, so a change of the variable counts from the next one.
bool RoundEffects::burstsAreOn() const {
    return !engine.state.holdsTrue("disableParticleEffects");
}

Point RoundEffects::lastTap() const {
    return {engine.state.number("popupTextX"), engine.state.number("popupTextY")};
}

} // namespace game
