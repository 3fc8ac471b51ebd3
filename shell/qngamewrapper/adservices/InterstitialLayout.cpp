/*
 * Tests a size for area, and centres content at a scale that keeps its proportions.
 */
#include "shell/qngamewrapper/adservices/InterstitialLayout.h"

#include <algorithm>

namespace shell {

using namespace runtime;

bool hasArea(Size content) {
    return !Rect::of(content).empty();
}

void fitInterstitial(DisplayObject& view, Size content, Size stage) {
    // The content must have area. For 400 by 300 on a stage of 800 by 480, the smaller ratio is
    // 1.6, and 1.6 / 1.2 gives about 1.33, so it shows at 533 by 400.
    const double scale = std::min(stage.width / content.width, stage.height / content.height) / 1.2;
    view.setScale(scale);
    view.moveTo(Rect::of(stage).center() - Rect::of(content).center() * scale);
}

} // namespace shell
