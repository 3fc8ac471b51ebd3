/*
 * Builds each text as an effect in the shared style, adds it to the layer and starts it. The show
 * methods differ in movement, place and colour, and the banner in size and duration too. Only weak
 * references are kept, so `clear` can reach the texts without prolonging their lives.
 */
#include "game/effects/FloatingTexts.h"

#include <utility>

namespace game {

void FloatingTexts::showGain(std::string text, runtime::Point start) {
    show(create(std::move(text), SceneTextEffect::FLOAT, start, style.positiveTextColor));
}

void FloatingTexts::showLoss(std::string text, runtime::Point start) {
    show(create(std::move(text), SceneTextEffect::FLOAT, start, style.negativeTextColor));
}

void FloatingTexts::showBanner(std::string text) {
    const auto banner =
        create(std::move(text), SceneTextEffect::SLIDERIGHT, {0, 50}, style.positiveTextColor);
    // Changed between `create` and `show`, because `show` sets the effect running.
    banner->startFormat.size = 26;
    banner->duration = 2800;
    show(banner);
}

void FloatingTexts::clear() {
    // The list is emptied before the first disposal, so nothing that `dispose` sets off can change
    // the list being walked.
    for (const auto& each : std::exchange(shown, {}))
        if (const auto effect = each.lock())
            effect->dispose();
}

std::shared_ptr<SceneTextEffect> FloatingTexts::create(std::string text, int movement,
                                                       runtime::Point start, std::uint32_t color) {
    // The kind is a sum: every text fades, and `movement` adds how it travels.
    auto effect = std::make_shared<SceneTextEffect>(engine, cache, std::move(text),
                                                    SceneTextEffect::FADE + movement, start);
    effect->startFormat.font = style.popupTextFont;
    effect->startFormat.color = color;
    effect->textFilters = {runtime::glow({style.popupTextShadowColor})};
    return effect;
}

void FloatingTexts::show(const std::shared_ptr<SceneTextEffect>& effect) {
    if (effect->text.empty()) // It would show nothing, and never leave.
        return;
    // Without this the list would grow with every text ever shown.
    std::erase_if(shown, [](const auto& each) { return each.expired(); });
    shown.push_back(effect);
    layer.addChild(effect);
    effect->run();
}

} // namespace game
