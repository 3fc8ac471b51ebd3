#include "shell/bridges/cpmstar/CPMStarAdView.h"

namespace shell {

using namespace runtime;

CPMStarAdView::CPMStarAdView(const Environment& env)
    : LoaderView(env.scope, env.app.loaders, env.app.fonts) {
    // A view may hold far more than the size it declares; outside that it is neither seen nor
    // hit, so that it cannot cover the game or take its clicks.
    loaded.connect([this] { mask = Rect::of(contentSize()); }).detach();
    const BuildSettings& build = env.app.settings;
    if (const std::string address = build.get("adViewAddress"); !address.empty())
        load(fmt::format("{}?poolid={}&subpoolid={}", address,
                         toInt(toNumber(build.get("adViewPoolId"))),
                         toInt(toNumber(build.get("adViewSubPoolId")))));
}

} // namespace shell
