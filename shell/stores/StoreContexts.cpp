/*
 * Builds the AppContext of a store from a table row chosen by the store's name. create finds the
 * row, takes the platform, link handler and store page from it, then calls remainingSetup for what
 * derives from the platform's own name. A row's name and its platform can differ, and the advert
 * addresses and direct links follow the platform: "appebee" uses those of "googleplay".
 */
#include "shell/stores/StoreContexts.h"

#include "shell/stores/handlers/NabiURLHandler.h"
#include "shell/stores/handlers/NookURLHandler.h"
#include "shell/stores/handlers/SnappCloudURLHandler.h"
#include "shell/stores/handlers/StandardURLHandler.h"
#include "shell/stores/handlers/iOSURLHandler.h"

#include <algorithm>

namespace shell {

namespace {

/// Where a store shows an app: the build setting that holds its host, and what follows that.
struct StorePage {
    // Empty if the path is already complete, as in NO_PAGE and MEEP_PAGE.
    std::string_view hostSetting;
    std::string_view path;
};

constexpr StorePage NO_PAGE{"", AppContext::NO_LINK};
constexpr StorePage AMAZON_PAGE{"amazonStoreBase", "/gp/mas/dl/android?p="};
constexpr StorePage GOOGLE_PLAY_PAGE{"googlePlayBase", "/store/apps/details?id="};
constexpr StorePage MEEP_PAGE{"", "meepstore://details?id="};
constexpr StorePage OPERA_PAGE{"operaStoreBase", "/en_ua/?package="};
constexpr StorePage SYNAPSY_PAGE{"synapsyStoreBase", "/ostrelmobile/apk/"};

// Gives every handler class a maker with the same signature, whose address the constant table can
// hold.
template <typename Handler>
std::shared_ptr<IURLHandler> make(const LinkOutlets& outlets) {
    return std::make_shared<Handler>(outlets);
}

enum class MoreGames { Site, Picture };

// A row that stops early gets no store page, the standard handler and the more-games site. The
// fields go by position, so a row that sets moreGames must spell out the two before it.
struct Store {
    std::string_view name;
    PlatformType platform;
    std::string_view consoleLine;
    StorePage page = NO_PAGE;
    std::shared_ptr<IURLHandler> (*makeHandler)(const LinkOutlets&) = make<StandardURLHandler>;
    MoreGames moreGames = MoreGames::Site;
};

using enum PlatformType;

// "appebee" and "mobiroo" really do pass for other stores, and "mobil8" has no "e".
constexpr Store STORES[] = {
    {"nook", NOOK, "Nook Context", NO_PAGE, make<NookURLHandler>},
    {"nookhub", NOOK, "NookHub Context", NO_PAGE, make<NookURLHandler>},
    {"amazon", AMAZON, "Amazon Context", AMAZON_PAGE},
    {"appworld", APPWORLD, "AppWorld Context"},
    {"nabi", NABI, "Nabi Context", NO_PAGE, make<NabiURLHandler>},
    {"googleplay", GOOGLEPLAY, "Google Context", GOOGLE_PLAY_PAGE},
    {"tstore", TSTORE, "tStore Context"},
    {"appebee", GOOGLEPLAY, "appebee Context", GOOGLE_PLAY_PAGE},
    {"ark", ARK, "Ark Context", NO_PAGE, make<StandardURLHandler>, MoreGames::Picture},
    {"meep", MEEP, "Meep Context", MEEP_PAGE},
    {"mobil8", MOBILE8, "Mobil8 Context", NO_PAGE, make<StandardURLHandler>, MoreGames::Picture},
    {"opera", OPERA, "Opera Context", OPERA_PAGE},
    {"synapsy", SYNAPSY, "Synapsy", SYNAPSY_PAGE},
    {"mobiroo", ARK, "Ark Context"},
    {"samsung", SAMSUNG, "Samsung Context"},
    {"desktop", DESKTOP, "Desktop Context", AMAZON_PAGE},
    {"snappcloud", SNAPPCLOUD, "SnappCloud Context Created", NO_PAGE, make<SnappCloudURLHandler>},
    {"ios", IOS, "iOS Context Created", NO_PAGE, make<iOSURLHandler>},
};
// Being DESKTOP, an unlisted name also turns testing on in create.
constexpr Store UNKNOWN_STORE{"", DESKTOP, "Unkown Context", AMAZON_PAGE}; // Spelt so.

/// A store whose host the publisher has not set has no page to open.
std::string addressOf(const StorePage& page, const runtime::BuildSettings& settings) {
    // Must be tested before the setting is read, since an empty host below means that there is no
    // page.
    if (page.hostSetting.empty())
        return std::string(page.path);
    const std::string host = settings.get(page.hostSetting);
    return host.empty() ? std::string(AppContext::NO_LINK) : host + std::string(page.path);
}

} // namespace

AppContext StoreContexts::create(std::string_view name) const {
    // The match is exact, so "mobile8" is not found although it is the platform name that "mobil8"
    // gets.
    const Store* found = std::ranges::find(STORES, name, &Store::name);
    const Store& store = found == std::end(STORES) ? UNKNOWN_STORE : *found;
    env.console.textDebug(store.consoleLine);

    AppContext context;
    context.platform = store.platform;
    context.urlHandler = store.makeHandler(outlets);
    context.defaultDirectLink = addressOf(store.page, env.app.settings);
    // This comes from the row, not the platform: "mobiroo" runs as ARK but keeps the site, while
    // "ark" has the picture.
    context.useMoreGames = store.moreGames == MoreGames::Site;
    context.testing = store.platform == DESKTOP;
    // The platform must be set by now, because remainingSetup reads its name from the context. The
    // referrer goes to "appebee" too, as it shares GOOGLEPLAY.
    remainingSetup(context, store.platform == GOOGLEPLAY);
    return context;
}

void StoreContexts::remainingSetup(AppContext& context, bool useReferrerInDirectLinks) const {
    const std::string platform(context.getPlatformName());
    context.moreGamesBaseURL = env.app.settings.get("moreGamesBase");
    // For AMAZON this ends in "?d=amazon", and the installed feed is "ads/adverts-amazon.xml".
    context.inGameAdURL =
        env.app.settings.get("advertSelectorBase") + "/selector/ads/?d=" + platform;
    context.localAdURL = "ads/adverts-" + platform + ".xml";

    // The %3D is an encoded equals sign, which keeps utm_source and the application id together as
    // the single value of referrer. The leading ampersand expects link addresses that already have
    // a query.
    const std::string referrer = "&referrer=utm_source%3D" + env.settings.applicationId();
    // Constructing DirectLinks starts its loading, so the context is returned before the links are
    // there.
    context.directLinks =
        std::make_shared<DirectLinks>(env, platform, useReferrerInDirectLinks ? referrer : "");
}

} // namespace shell
