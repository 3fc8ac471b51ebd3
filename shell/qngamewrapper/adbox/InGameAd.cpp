/*
 * Runs one ad box, whose content hangs in adContainer. loadAndShowAd() fills it at once with the
 * network's view, or starts a feed whose entries reach fill() later and become a rotator. hideAd()
 * and showAd() take the container off the stage and put it back, and they note the last wish in
 * `wanted` for a feed that is still loading.
 */
#include "shell/qngamewrapper/adbox/InGameAd.h"

#include "shell/bridges/cpmstar/CPMStarAdView.h"

namespace shell {

using namespace runtime;

namespace {

/// The game or the picker is the stage's bottom child.
constexpr std::size_t STAGE_INDEX = 1;

} // namespace

InGameAd::InGameAd(Environment& env, const AppContext& context, const QNGameDataAPI& gameData,
                   std::string gameId)
    : env(env), context(context), gameData(gameData), gameId(std::move(gameId)) {}

InGameAd::~InGameAd() {
    env.console.textDebug("shutting down ad");
    // The stage shares ownership of the container, so the box would stay visible if it were not
    // removed here.
    adContainer->removeFromParent();
    if (adRotator)
        env.console.textDebug("disposing ad rotator");
}

void InGameAd::loadAndShowAd(Point position) {
    env.applyForcedScale(*adContainer);
    // The scale must be applied first, as the position is multiplied by it: x = 100 at scale 2
    // goes to 200.
    adContainer->moveTo({position.x * adContainer->scaleX, position.y * adContainer->scaleY});
    wanted = true;
    if (env.settings.isTrue("cpm")) {
        env.console.textDebug("Showing CPMstar Ad");
        adContainer->add<CPMStarAdView>(env);
        env.stage.addChildAt(adContainer, STAGE_INDEX);
    } else {
        // The callback uses `this`, which is sound because the feed is a member and its search
        // ends with the box.
        feed.emplace(env, context, gameId, [this](const auto& entries) { fill(entries); });
    }
}

void InGameAd::fill(const std::vector<Xml>& entries) {
    env.log("Creating ad rotator..");
    std::vector<std::shared_ptr<Advert>> adverts;
    adverts.reserve(entries.size());
    for (const Xml& entry : entries)
        adverts.push_back(std::make_shared<Advert>(entry, env, context, gameData));
    adRotator = adContainer->add<AdvertRotator>(std::move(adverts));
    gameData.logStat(QNGameDataAPI::STAT_ADVERT_VIEW);
    // After a hideAd() during loading the adverts are still built, and they wait in the container
    // for the next showAd().
    if (wanted)
        showAd();
}

void InGameAd::hideAd() {
    wanted = false;
    env.log("hidingAd");
    adContainer->removeFromParent();
}

void InGameAd::showAd() {
    wanted = true;
    env.log("showingAd");
    env.stage.addChildAt(adContainer, STAGE_INDEX);
}

void InGameAd::showNextAd() {
    // Null until the feed has delivered, and with the setting "cpm".
    if (adRotator)
        adRotator->nextAdvert();
}

} // namespace shell
