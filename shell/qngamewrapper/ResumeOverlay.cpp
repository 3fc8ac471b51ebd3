/*
 * Draws a white sheet over the given screen and sets a label of fixed size on it.
 */
#include "shell/qngamewrapper/ResumeOverlay.h"

#include "runtime/display/TextField.h"

namespace shell {

using namespace runtime;

namespace {
constexpr Size LABEL_SIZE{150, 30};
} // namespace

ResumeOverlay::ResumeOverlay(const Fonts& fonts, const Rect& screen) {
    graphics.drawRect(screen, Color{0xFFFFFF, 0.9});
    handCursor = true;

    const auto label =
        add<TextField>(fonts, TextFormat{.size = 18, .align = TextAlign::Center}, "Tap to resume");
    label->setSize(LABEL_SIZE);
    // On a screen of 800 by 600 at the origin, the label goes to 325, 290.
    label->moveTo(
        {(screen.width - screen.x - LABEL_SIZE.width) / 2, (screen.height - screen.y) / 2 - 10});
}

} // namespace shell
