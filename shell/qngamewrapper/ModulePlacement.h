#pragma once

#include "shell/stores/AppContext.h"

namespace shell {

/// Where a module goes on a stage that is higher than it was at the start.
enum class Anchor { Middle, Bottom };

/// Fits a game or the picker to the stage. On a stage of the size that modules are made for, less
/// up to 20 pixels for a system bar, the module is centred and the context learns by how much.
/// Any other stage is stretched instead, and the answer is false.
bool centreModule(runtime::DisplayObject& module, Anchor anchor, Environment& env,
                  AppContext& context);

/// To the nearest whole pixel, halves upward: for a view that is laid over a module.
runtime::Point rounded(runtime::Point point);

} // namespace shell
