/*
 * Builds the shell's shared outputs on one diagnostics object and fits views to the stage.
 */
#include "shell/core/Environment.h"

namespace shell {

using namespace runtime;

Environment::Environment(Scope& scope, Services& app, Sprite& root)
    : scope(scope), app(app), stage(app.stage), console(root, app.fonts, scope.diagnostics()),
      log(scope.diagnostics()) {}

void Environment::tellBoth(std::string_view line, int level) {
    console.textDebug(line);
    log(line, level);
}

Size Environment::designSize() const {
    // Any orientation but "landscape", the initial "unknown" included, counts as portrait.
    return isLandscape() ? Size{1024, 600} : Size{600, 1024};
}

void Environment::applyForcedScale(DisplayObject& view) const {
    if (!settings.is("stg", "noScaleForced"))
        return;
    // Each axis has its own factor: a landscape stage of 2048 by 600 gives 2 and 1.
    view.scaleX = stage.size().width / designSize().width;
    view.scaleY = stage.size().height / designSize().height;
}

} // namespace shell
