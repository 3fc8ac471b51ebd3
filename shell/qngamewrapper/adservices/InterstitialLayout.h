#pragma once

#include "runtime/display/DisplayObject.h"

// How the maker's own two interstitials lie on the stage.
namespace shell {

/// Whether content of that size can be laid out.
bool hasArea(runtime::Size content);

/// Scales and centres a view of that size, so that it fills five sixths of the stage in one
/// direction and no more in the other.
void fitInterstitial(runtime::DisplayObject& view, runtime::Size content, runtime::Size stage);

} // namespace shell
