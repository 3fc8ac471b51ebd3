#pragma once

#include "runtime/modules/LoaderView.h"
#include "shell/core/Environment.h"

namespace shell {

/// The banner view of the CPMStar network, for the pool that the build settings name. The view is
/// a display module from the network's server; until it has arrived nothing is shown, and then
/// nothing outside the size that it declares.
class CPMStarAdView : public runtime::LoaderView {
public:
    explicit CPMStarAdView(const Environment& env);
};

} // namespace shell
