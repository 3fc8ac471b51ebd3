/*
 * Picks a particle effect by the item's `effectName` and adds it as a child when the item is
 * created. Disposal stops and removes it before the base class cleans up.
 */
#include "game/menu/FlintEffectItem.h"

#include "game/core/Engine.h"
#include "runtime/effects/ParticleView.h"
#include "runtime/effects/Weather.h"

namespace game {

using namespace runtime;

namespace {

/// So that it is snowing everywhere when the menu is first seen.
constexpr double SNOW_HEAD_START_SECONDS = 10;

constexpr Rect CANVAS{0, 0, 400, 400};
constexpr Point CHIMNEY{280, 189};
/// From back to front.
constexpr Point FLAMES[] = {{268, 295}, {243, 293}, {312, 294}, {291, 294}};

} // namespace

void FlintEffectItem::create() {
    MenuItemBase::create();

    // Any other name adds no view and leaves `particles` null.
    const std::string effect = myData.attribute("effectName");
    if (effect == "snow") {
        particles = add<ParticleView>(engine.scope, weather::SNOW_AREA);
        particles->addEmitter(weather::snowfall());
        particles->runAhead(SNOW_HEAD_START_SECONDS);
    } else if (effect == "smoke") {
        particles = add<ParticleView>(engine.scope, CANVAS);
        particles->addEmitter(weather::smoke(), CHIMNEY);
    } else if (effect == "fire") {
        particles = add<ParticleView>(engine.scope, CANVAS);
        // The four flames share one bitmap, and each gets its own emitter.
        const BitmapPtr fireBlob = engine.assets.getBitmap("fireBlob.png");
        for (const Point flame : FLAMES)
            particles->addEmitter(weather::fire(fireBlob), flame);
    }
}

void FlintEffectItem::dispose() {
    // Null for an unknown effect or after an earlier disposal. Resetting the pointer makes a
    // second call skip this part.
    if (particles) {
        particles->stop();
        removeChild(*particles);
        particles = nullptr;
    }
    MenuItemBase::dispose();
}

} // namespace game
