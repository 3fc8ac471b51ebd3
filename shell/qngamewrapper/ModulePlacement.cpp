/*
 * Decides between centring a module and stretching the stage, by comparing the stage with two
 * fixed sizes. A stretched stage leaves the module's position and the context's offset untouched.
 */
#include "shell/qngamewrapper/ModulePlacement.h"

#include <cmath>

namespace shell {

using namespace runtime;

namespace {

constexpr double SYSTEM_BAR = 20;

// The width must match exactly. For a design height of 600, heights from 580 to 600 pass.
bool isNearly(Size stage, Size design) {
    return stage.width == design.width && stage.height <= design.height &&
           stage.height >= design.height - SYSTEM_BAR;
}

} // namespace

bool centreModule(DisplayObject& module, Anchor anchor, Environment& env, AppContext& context) {
    const Size stage = env.stage.size();
    if (!isNearly(stage, {1024, 600}) && !isNearly(stage, {600, 1024})) {
        env.stage.setScaleMode(ScaleMode::ExactFit);
        return false;
    }
    const double spareHeight = stage.height - env.originalScreenRect.height;
    module.x = (stage.width - env.originalScreenRect.width) / 2;
    // With 20 pixels to spare, Middle gives 10 and Bottom gives 20.
    module.y = anchor == Anchor::Bottom ? spareHeight : spareHeight / 2;
    context.yOffset = toInt(module.y);
    env.console.textDebug("Y offset to center content:" + toText(module.y));
    return true;
}

Point rounded(Point point) {
    // So 2.5 becomes 3 and -2.5 becomes -2.
    return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)};
}

} // namespace shell
