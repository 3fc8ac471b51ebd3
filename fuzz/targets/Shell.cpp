#include "fuzz/FuzzApp.h"
#include "fuzz/Targets.h"
#include "shell/bridges/adbuddiz/AdBuddiz.h"
#include "shell/bridges/chartboost/ChartBoost.h"
#include "shell/bridges/gamecircle/GameCircle.h"
#include "shell/bridges/giftiz/Giftiz.h"
#include "shell/bridges/gogamingo/Gogamingo.h"
#include "shell/bridges/gramble/Gramble.h"
#include "shell/bridges/heyzap/Heyzap.h"
#include "shell/bridges/pocketchange/PocketChange.h"
#include "shell/bridges/tapfortap/TapForTap.h"
#include "shell/qngamewrapper/ShellServices.h"
#include "tests/support/FakeExtension.h"

namespace fuzz {

using namespace runtime;
using namespace shell;
using enum FuzzApp::Failures;

namespace {

constexpr Milliseconds SPLASH_TIME = 3500;

/// Gives the device a native side for each bridge.
template <typename... Bridges>
void equip(FuzzApp& app) {
    (test::FakeExtension::install(app.services.extensions, Bridges::EXTENSION_ID,
                                  Bridges::CONTEXT_TYPE),
     ...);
}

/// The first file of a site is its descriptor's settings.
Xml descriptorOf(const Site& site) {
    return descriptorWith(site.at("first").value_or(""));
}

void showAdverts(FuzzApp& app) {
    for (const char* request : {"showAd,10,10", "showNextAd", "show3rdPartyAd,scene"}) {
        app.act(fmt::format("externalAPICall,{}", request));
        app.settle();
    }
    app.pass();
    app.pressButtons(3);
}

} // namespace

/// An application descriptor. The app starts by it and is asked for all that its settings shape.
void descriptor(std::string_view input) {
    const Xml root = tryParse(input);
    if (!root)
        return;

    FuzzApp app(AreFindings);
    equip<AdBuddiz, ChartBoost, GameCircle, Giftiz, Gogamingo, Gramble, Heyzap, PocketChange,
          TapForTap, WrapperTools>(app);
    app.start(root);
    app.pass(SPLASH_TIME);
    if (!app.game())
        app.pressButtons(8);
    for (const char* request : {"reportGameState,main_menu", "naturalWin", "showShopScreen",
                                "submitLeaderboardScore,best", "showRewardsScreen",
                                "openAppPurchasePage,com.example.game", "moreGames"})
        app.act(fmt::format("externalAPICall,{}", request));
    showAdverts(app);
    app.setFocus(false);
    app.setFocus(true);
    app.key(key::BACK);
    app.pass();
}

/// A site with the feeds, pictures and bundles of the ad box, the interstitials and the house ad.
void adverts(std::string_view input) {
    const Site site(input);
    FuzzApp app(AreFindings, site);
    app.start(descriptorOf(site));
    showAdverts(app);
    app.pressButtons(3);
}

/// A site with the replies of the statistics, subscription and coins services.
void replies(std::string_view input) {
    const Site site(input);
    FuzzApp app(AreFindings, site);
    equip<ReferralExtension, TapForTap>(app);
    app.start(descriptorOf(site));

    const Callback readReply([](const List& values) { return Value(values).toText(); });
    app.call("coinsInit", {"app", 7});
    app.settle();
    app.call("coinsGetUsername");
    for (const char* transfer : {"coinsGrant", "coinsSpend"})
        app.call(transfer, {"gold", 5, "reason", "trigger", readReply, readReply});
    app.call("gamedataLogStat", {1, "data", readReply, readReply});
    app.call("gamedataSubscribeEmail", {"a@example.org", "Name", readReply, readReply});
    app.act("externalAPICall,saveEmail");
    app.settle();
}

} // namespace fuzz
