#pragma once

#include "game/effects/FloatingTextStyle.h"
#include "game/effects/SceneTextEffect.h"

namespace game {

/// Puts the game's kinds of floating text on one layer, in one style.
class FloatingTexts {
public:
    FloatingTexts(Engine& engine, SceneTextCache& cache, runtime::Sprite& layer,
                  FloatingTextStyle style = {})
        : engine(engine), cache(cache), layer(layer), style(std::move(style)) {}

    /// These fade and float upwards.
    void showGain(std::string text, runtime::Point start);
    void showLoss(std::string text, runtime::Point start);
    /// Larger; fades and slides in from the layer's left edge.
    void showBanner(std::string text);
    /// Takes away at once every text that these put up and that is still showing.
    void clear();

private:
    std::shared_ptr<SceneTextEffect> create(std::string text, int movement, runtime::Point start,
                                            std::uint32_t color);
    void show(const std::shared_ptr<SceneTextEffect>& effect);

    Engine& engine;
    SceneTextCache& cache;
    runtime::Sprite& layer;
    FloatingTextStyle style;
    std::vector<std::weak_ptr<SceneTextEffect>> shown;
};

} // namespace game
