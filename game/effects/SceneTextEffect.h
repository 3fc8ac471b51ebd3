#pragma once

#include "game/effects/SceneTextCache.h"
#include "runtime/display/Animate.h"
#include "runtime/display/Sprite.h"

namespace game {

class Engine;

/// A short message that pops up over the game, animates itself and leaves its layer when its last
/// animation ends. One that starts no animation stays until `dispose`.
class SceneTextEffect : public runtime::Sprite {
public:
    /// Combined by adding. All but `FADE` run only while `simpleTextOverlays` is "false".
    static constexpr int FADE = 0x1;
    static constexpr int ZOOMIN = 0x10;
    static constexpr int FLOAT = 0x100;
    static constexpr int ZOOMOUT = 0x1000;
    static constexpr int SLIDERIGHT = 0x10000;

    SceneTextEffect(Engine& engine, SceneTextCache& cache, std::string text, int effects = 0,
                    runtime::Point start = {});

    std::string text;
    int effects;
    runtime::Point start;   ///< Of the text's top-left corner, in the parent's coordinates.
    double duration = 3000; ///< In milliseconds.
    /// At first the font of the game variable `font1`, 20 high and black. Always aligned left.
    runtime::TextFormat startFormat;
    std::vector<runtime::Filter> textFilters;

    runtime::Signal<> completed;

    /// Shows the text and starts its animations afresh. An empty text does nothing.
    void run();
    void dispose();

private:
    void animate(runtime::Property property, double to, double milliseconds, double delay = 0);
    void onAnimationEnd();
    void leave();

    Engine& engine;
    SceneTextCache& cache;
    int runningAnimations = 0;
};

} // namespace game
