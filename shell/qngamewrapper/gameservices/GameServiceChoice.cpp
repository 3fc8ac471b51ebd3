/*
 * Picks one game service from the settings. The tests run in a fixed order and return at the first
 * match, so an earlier setting hides the later ones. The caller gets an object in every case,
 * never null.
 */
#include "shell/qngamewrapper/gameservices/GameServiceChoice.h"

#include "shell/qngamewrapper/gameservices/AmazonGameCircleService.h"
#include "shell/qngamewrapper/gameservices/GogamingoService.h"
#include "shell/qngamewrapper/gameservices/HeyZapService.h"

namespace shell {

using namespace runtime;

std::unique_ptr<IGameServicesAPI> createGameService(Environment& env) {
    const ALSettings& settings = env.settings;
    if (const auto features = settings.getSetting("agc")) {
        env.console.textDebug("Using GameServices: AmazonGameCircleService");
        // The names are looked for in lower case anywhere in the value, so
        // "Achievements,Leaderboards" turns those two on and leaves Whispersync off.
        const std::string words = toLower(*features);
        auto service = std::make_unique<AmazonGameCircleService>(env);
        service->hasAchievements = contains(words, "achievements");
        service->hasLeaderboards = contains(words, "leaderboards");
        service->hasWhispersync = contains(words, "whispersync");
        // This comes after the flags, because it builds the feature list from them.
        service->initialize();
        return service;
    }
    if (settings.getSubSetting("zap", "scores") == "true") {
        env.console.textDebug("Using GameServices: Heyzap Service");
        return std::make_unique<HeyZapService>(env);
    }
    if (settings.is("gsv", "gogamingo")) {
        env.console.textDebug("Using GameServices: Gogamingo");
        auto service =
            std::make_unique<GogamingoService>(env, settings.getSetting("gog").value_or(""));
        service->initialize();
        return service;
    }
    // A value that matched nothing above is logged; without the setting the null service is
    // returned silently.
    if (settings.has("gsv"))
        env.console.textDebug("Using Null GameServices");
    return std::make_unique<NullGameService>();
}

} // namespace shell
