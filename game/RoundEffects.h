#pragma once

#include "game/effects/FloatingTexts.h"
#include "game/effects/ParticleEngine.h"
#include "game/effects/ParticleSettings.h"

namespace game {

/// The particles and floating texts that answer the player, on the layer above all menus.
/// Rectangles are in the scene's coordinates; the last tap is in `popupTextX` and `popupTextY`.
class RoundEffects {
public:
    /// `sceneArea` is in the layer's coordinates.
    RoundEffects(Engine& engine, SceneTextCache& textCache, runtime::Sprite& overlayLayer,
                 const runtime::Rect& sceneArea);

    const ParticleEngine& particles() const { return *particleEngine; }

    /// Runs until it is made finite.
    std::shared_ptr<ParticleEmitter> showRevealEffect(const runtime::Rect& patch);
    void showGoodEffect(const runtime::Rect& patch);
    void showMissedClickEffect(runtime::Point sceneCorner);
    /// Lets every sparkle run out.
    void makeEmittersFinite();
    /// Takes every particle and floating text away at once, for a game that starts afresh.
    void clear();
    void setParticlesVisible(bool visible) { particleEngine->visible = visible; }

    void showPointsText(std::string text) { texts.showGain(std::move(text), besideTap()); }
    void showPenaltyText(std::string text) { texts.showLoss(std::move(text), besideTap()); }
    void showBonusText(double bonus);

private:
    struct Burst {
        Burst(ParticleEngine& particles, const ParticleSettings& settings);

        const ParticleSettings& settings;
        ParticleStyle style;
    };

    std::shared_ptr<ParticleEmitter> emit(const Burst& burst, const runtime::Rect& area);
    bool burstsAreOn() const;
    runtime::Point lastTap() const;
    runtime::Point besideTap() const { return lastTap() - runtime::Point{10, 20}; }

    Engine& engine;
    std::shared_ptr<ParticleEngine> particleEngine;
    Burst reveal;
    Burst found;
    Burst missed;
    FloatingTexts texts;
};

} // namespace game
