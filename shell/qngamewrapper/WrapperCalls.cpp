/*
 * Builds the table of calls that a game makes by name. Each group registers its names with the
 * argument counts they accept and a short handler, which unpacks the arguments and passes them to
 * a service, the partners or the game host. The handlers read the host's game services when they
 * are called, so a change of back end takes effect with the next call.
 */
#include "shell/qngamewrapper/WrapperCalls.h"

#include "shell/qngamewrapper/AppController.h"
#include "shell/qngamewrapper/ShellServices.h"

namespace shell {

using namespace runtime;

namespace {

using Args = const Arguments&;

/// For the calls that older games still make, and that no longer have anything to do.
void ignore(Args) {}

// The first four arguments of coinsGrant and coinsSpend, in the order the game passes them. Both
// names demand at least four, so these reads stay within the list.
QNCoinsAPI::Transfer transferOf(Args args) {
    return {args.text(0), args.integer(1), args.text(2), args.text(3)};
}

} // namespace

// The host is kept by reference and used inside the handlers, so it has to outlive any call made
// through the table.
WrapperCalls::WrapperCalls(GameWrapper& host)
    : host(host), services(host.services), env(host.env), packages(env, services.wrapperTools) {
    defineScoreCalls();
    defineAdvertCalls();
    defineLookUpCalls();
    defineRewardCalls();
    defineCoinsCalls();
    defineInsightsCalls();
    defineGameDataCalls();
    defineDeviceCalls();
}

// Fits a handler of any result type to the one signature of the table, and wraps it in a callback
// of the environment's scope.
template <typename Operation>
void WrapperCalls::define(std::string_view name, Arity arity, Operation operation) {
    operations->define(name, arity, env.scope.callback([operation](const List& values) -> Value {
        // Decided at compile time, since a void result cannot be returned as a value. The handler
        // of "hideScoreboard" returns nothing, so the game gets an empty value; that of
        // "hasAchievement" has its result converted.
        if constexpr (std::is_void_v<std::invoke_result_t<Operation, Args>>) {
            operation(Arguments(values));
            return {};
        } else {
            return operation(Arguments(values));
        }
    }));
}

void WrapperCalls::defineScoreCalls() {
    // Tests the host's pointer and not backEnd(), which has an object to give even when there are
    // no game services.
    define("usingGameServices", {0}, [this](Args) { return host.gameServicesAPI != nullptr; });
    define("getGameServicesName", {0},
           [this](Args) { return host.gameServicesAPI ? backEnd().getName() : "none"; });
    define("displayScoreboard", {1}, [this](Args args) {
        env.log("DisplayScoreboard: " + args.text(0) +
                " - This currently does not display within the shim but will show up on device.");
        backEnd().displayScoreboard(args.text(0));
    });
    define("hideScoreboard", {0}, [this](Args) { backEnd().hideScoreboard(); });
    define("submitScore", {3}, [this](Args args) {
        env.log("Submit Score of " + toText(args.number(1)) + " to leaderboard:" + args.text(0) +
                " -If you want to also display the leaderboard you must call displayScoreboard "
                "command.");
        backEnd().submitScore(args.text(0), args.number(1), args.text(2));
    });
    define("showAchievements", {0}, [this](Args) { backEnd().displayAchievements(); });
    define("grantAchievement", {1}, [this](Args args) { grantAchievement(args.text(0)); });
    define("hasAchievement", {1},
           [this](Args args) { return backEnd().hasAchievement(args.text(0)); });
}

void WrapperCalls::defineAdvertCalls() {
    // One handler for two names, so both lead to the same advert code. Only the first argument is
    // read; a second one to "showAdvertisement" is accepted and dropped.
    const auto showAdvertisement = [this](Args args) {
        host.adverts.showAdvertisement(args.text(0));
    };
    define("showAdvertisement", {0, 2}, showAdvertisement);
    define("chartBoostShowInterstitial", {0, 1}, showAdvertisement);
    define("initChartBoost", {2}, ignore);
    define("chartBoostShowMoreApps", {0}, ignore);
}

void WrapperCalls::defineLookUpCalls() {
    define("isPackageInstalled", {1},
           [this](Args args) { return packages.isPackageInstalled(args.text(0)); });
    define("addFakePackageId", {1}, [this](Args args) { packages.addFakePackageId(args.text(0)); });
    define("getConfigVariable", {1}, [this](Args args) {
        Value value = services.gameConfig.get(args.text(0));
        env.console.textDebug("Getting:" + args.text(0) + " with a value of :" + value.toText());
        return value;
    });
    define("getFilePath", {1},
           [this](Args args) { return services.fileStorage.getFilePath(args.text(0)); });
}

void WrapperCalls::defineRewardCalls() {
    define("reportGameState", {1}, [this](Args args) { reportGameState(args.text(0)); });
    define("showRewardScreen", {0}, [this](Args) { services.rewards.showRewardScreen(); });
    // One call serves two parties: the rewards screen is chosen by platform, and the Giftiz
    // overlay, if there is one, is told of a click on its button.
    define("showShopScreen", {0}, [this](Args) {
        services.rewards.showShopScreen();
        services.partners.onShopScreen();
    });
    define("showMorePocketChangeGames", {0},
           [this](Args) { host.appController.showMorePocketChangeGames(); });
    define("initPocketChange", {1}, ignore);
}

void WrapperCalls::defineCoinsCalls() {
    QNCoinsAPI& coins = services.coins;
    define("coinsInit", {2}, [this, &coins](Args args) {
        coins.getCurrencySchemas();
        coins.loginFromDevice(getDeviceId(), args.integer(1));
        // The grant waits for the login to succeed. The app's id is copied into the callback
        // because `args` refers to an object that is gone once this handler returns.
        coins.onAuth = [&coins, appId = args.text(0)] { coins.grantAppInstall(appId); };
    });
    define("coinsGetLoggedIn", {0}, [&coins](Args) { return coins.loggedIn(); });
    define("coinsGetUsername", {0},
           [&coins](Args) { return coins.loggedIn() ? coins.username() : "Guest"; });
    // Four arguments describe the transfer and two more may carry reply callbacks. Positions 4 and
    // 5 are read in either case, so a missing callback is left to Arguments and replyTo.
    define("coinsGrant", {4, 6}, [&coins](Args args) {
        coins.grantCurrency(transferOf(args), JsonService::replyTo(args.callback(4)),
                            JsonService::replyTo(args.callback(5)));
    });
    define("coinsSpend", {4, 6}, [&coins](Args args) {
        coins.spendCurrency(transferOf(args), JsonService::replyTo(args.callback(4)),
                            JsonService::replyTo(args.callback(5)));
    });
}

void WrapperCalls::defineInsightsCalls() {
    define("insightsInit", {2},
           [this](Args args) { services.insights.initialize(args.text(0), args.text(1)); });
    define("insightsLoadAB", {1}, [this](Args args) {
        // A second call for a name that has already loaded does nothing.
        if (!services.insights.isVariationLoaded(args.text(0)))
            services.insights.loadVariations(args.text(0));
    });
    define("insightsEvent", {1},
           [this](Args args) { services.insights.recordCustomEvent(args.text(0)); });
    define("insightsIsABLoaded", {1},
           [this](Args args) { return services.insights.isVariationLoaded(args.text(0)); });
    define("insightsGetABVariable", {2, 3}, [this](Args args) {
        return services.insights.getVariationVariable(args.text(0), args.text(1), args.text(2));
    });
}

void WrapperCalls::defineGameDataCalls() {
    // Only the address is required; the second text and both reply callbacks may be left out.
    // "gamedataLogStat" follows the same pattern with an integer in front.
    define("gamedataSubscribeEmail", {1, 4}, [this](Args args) {
        services.gameData.subscribe(args.text(0), args.text(1),
                                    JsonService::replyTo(args.callback(2)),
                                    JsonService::replyTo(args.callback(3)));
    });
    define("gamedataLogStat", {1, 4}, [this](Args args) {
        services.gameData.logStat(args.integer(0), args.text(1),
                                  JsonService::replyTo(args.callback(2)),
                                  JsonService::replyTo(args.callback(3)));
    });
}

void WrapperCalls::defineDeviceCalls() {
    define("getDeviceId", {0}, [this](Args) { return getDeviceId(); });
    define("initNotifications", {0, 1}, [this](Args args) {
        // Takes the plain identifier, which is empty if the device tools have none, and not the
        // "Unknown" that getDeviceId puts in its place.
        services.notifications.initNotifications(services.ctx.getPlatformName(),
                                                 services.deviceId());
        // Without an argument the delay is DELAY_DAY.
        services.notifications.setCheckDelay(args.integer(0, QNNotification::DELAY_DAY));
    });
    define("checkNotifications", {0, 1},
           [this](Args args) { services.notifications.checkNotifications(args.flag(0)); });
}

IGameServicesAPI& WrapperCalls::backEnd() {
    return host.gameServicesAPI ? *host.gameServicesAPI : noBackEnd;
}

void WrapperCalls::grantAchievement(const std::string& id) {
    env.console.textDebug("achievement:" + id);
    // The partners are told first and whether or not there is a back end, so a mission or a Kiip
    // moment does not depend on game services.
    services.partners.onAchievement(id);
    backEnd().grantAchievement(id);
}

void WrapperCalls::reportGameState(const std::string& state) {
    env.tellBoth("Game state is:" + state);
    services.partners.onGameState(state);
}

std::string WrapperCalls::getDeviceId() const {
    const std::string id = services.deviceId();
    // The game and the coins login get "Unknown" for an empty identifier, so neither has to deal
    // with empty text.
    return id.empty() ? "Unknown" : id;
}

} // namespace shell
