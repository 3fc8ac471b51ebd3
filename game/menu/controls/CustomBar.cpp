/*
 * Turns a game variable into a bar or an uncovered picture. The frame check goes on only when the
 * variable's text differs from the last one drawn; the fraction then sets the item's mask or
 * redraws the frame and its filling.
 */
#include "game/menu/controls/CustomBar.h"

#include "game/core/Engine.h"

#include <cmath>

namespace game {

using namespace runtime;

void CustomBar::afterBuild() {
    startFrameCheck();
    enterFrame();
}

void CustomBar::enterFrame() {
    const std::string text = engine.state.textOr(varName, "0");
    // A "NaN" is not remembered either, so the last drawing stays.
    if (text == "NaN" || text == lastValue)
        return;
    lastValue = text;

    const double value = toNumber(text);
    const double fraction = myData.flag("varIsPercent") ? value : value / myData.number("maxValue");
    if (bitmapSprite)
        mask = filledPart(bitmapSprite->localBounds(), fraction);
    else if (medium == Medium::None || medium == Medium::Rect)
        drawBar(fraction);
    followVisibleVar();
}

Rect CustomBar::filledPart(const Rect& track, double fraction) const {
    // A `maxValue` of zero gives an infinite fraction or NaN, for which nothing is filled.
    if (!std::isfinite(fraction))
        return {};

    // A negative fraction reaches out backwards from where the bar starts.
    if (orientation == "horizontal") {
        // On a track at x 10 of width 200, a fraction of 0.25 fills 10 to 60, and -0.25 fills -40
        // to 10.
        const double length = track.width * fraction;
        return {track.x + std::min(length, 0.0), track.y, std::abs(length), track.height};
    }
    if (orientation == "vertical") {
        const double length = track.height * fraction;
        return {track.x, track.bottom() - std::max(length, 0.0), track.width, std::abs(length)};
    }
    return {};
}

void CustomBar::drawBar(double fraction) {
    graphics.clear();

    // A horizontal bar is as high as `height`, with its border outside; a vertical one has it
    // inside.
    Rect frame = Rect::of(box());
    if (orientation == "horizontal")
        frame.height += 2;
    else if (orientation != "vertical")
        return;

    graphics.drawRect(frame, Color{resolveColor(myData.attribute("backColor"))});
    // With a box of 200 by 20, a horizontal frame is 200 by 22 and its track 198 by 20.
    graphics.drawRect(filledPart(frame.grown(-1, -1), fraction),
                      Color{resolveColor(myData.attribute("color"))});
}

void CustomBar::followVisibleVar() {
    if (!myData.has("visibleVar"))
        return;
    const Value& shown = engine.state.get(myData.attribute("visibleVar"));
    if (shown.matches("true") || shown.matches("false"))
        visible = shown.matches("true");
}

} // namespace game
