#include "shell/bridges/cpmstar/CPMStarAdView.h"

namespace shell {

using namespace runtime;

CPMStarAdView::CPMStarAdView(const Environment& env)
    : LoaderView(env.scope, env.app.loaders, env.app.fonts) {
    const BuildSettings& build = env.app.settings;
    if (const std::string address = build.get("adViewAddress"); !address.empty())
        load(fmt::format("{}?poolid={}&subpoolid={}", address,
                         toInt(toNumber(build.get("adViewPoolId"))),
                         toInt(toNumber(build.get("adViewSubPoolId")))));
}

} // namespace shell
