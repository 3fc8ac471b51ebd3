/*
 * Reads the descriptor into the settings, then works through a fixed list of steps that set up
 * partners, store context, window, stage and statistics, and ends by handing over a controller.
 * The steps take no results from each other as arguments: they leave them in `services`, in its
 * `env` and in the `controller` member, which is why they can't be reordered freely. Optional
 * features are switched by short settings keys, some by their value and some by merely being
 * there.
 */
#include "shell/StartUp.h"

#include "shell/qngamewrapper/MultiAppController.h"
#include "shell/qngamewrapper/SingleAppController.h"
#include "shell/qngamewrapper/adservices/AdBudizAd.h"
#include "shell/qngamewrapper/adservices/ChartBoostAd.h"
#include "shell/qngamewrapper/adservices/HeyzapAd.h"
#include "shell/qngamewrapper/adservices/HouseXMLAd.h"
#include "shell/qngamewrapper/adservices/TapForTapAd.h"
#include "shell/qngamewrapper/gameservices/GameServiceChoice.h"
#include "shell/qngamewrapper/gameservices/GrambleService.h"

namespace shell {

using namespace runtime;

namespace {

constexpr double LARGEST_WINDOW_SIDE = 16384;

// Any name that matches none of the three, the empty one of a missing setting included, gives
// `Low`.
Quality qualityNamed(std::string_view name) {
    for (const Quality quality : {Quality::Best, Quality::High, Quality::Medium})
        if (name == nameOf(quality))
            return quality;
    return Quality::Low;
}

std::string describe(Size size) {
    return toText(size.width) + " x " + toText(size.height);
}

} // namespace

StartUp::StartUp(ShellServices& services)
    : services(services), env(services.env), settings(env.settings), console(env.console) {}

std::unique_ptr<AppController> StartUp::run(const Xml& descriptor) {
    Partners& partners = services.partners;

    // Comes first, since the steps after it read the settings and write to the console that it may
    // switch on.
    readSettings(descriptor);
    partners.startRatingPrompt();
    identifyDevice();
    partners.startKiip();
    partners.startKochava();
    announceRenderMode();
    partners.startOffers();
    announceAdBoxNetwork();
    startAppebee();
    services.rewards.start();
    readConfigVariables();
    partners.startPlayHaven();
    partners.startGiftiz();
    noteDeviceOrientation();

    announceStore();
    partners.startSharing();
    // Replaces the whole of `services.ctx`. The steps that read it or set fields in it, such as
    // `reportInstall`, `chooseTapToResume` and `startStatistics`, must therefore follow.
    buildStoreContext();
    reportInstall();

    // Stands after the step that may resize the window and before those that change the scale
    // mode, so it records the size in between.
    measureScreen();
    chooseTapToResume();
    applyUnscaledModes();
    partners.startAdMob();
    partners.startFlurry();
    applyExactFit();
    applyStageSettings();

    startStatistics();
    // The steps below that choose a game service write into the controller, so it has to exist by
    // now.
    buildController();
    // The game loads on a later turn, so it finds what follows in place.
    registerAdProviders();
    chooseGameService();
    announceStart();
    startNotifications();
    // Runs after `chooseGameService` because it may replace the service chosen there.
    startGramble();
    // Leaves the member empty, so a `StartUp` is good for one run.
    return std::move(controller);
}

void StartUp::readSettings(const Xml& descriptor) {
    env.settings.loadXML(descriptor);
    // The console is switched on before the first text is written to it.
    if (settings.isTrue("dbg"))
        console.switchOn();
    console.textDebug("init");
    env.renderMode = settings.renderMode();
}

void StartUp::identifyDevice() {
    console.textDebug("orvid" + services.deviceId());
    console.textDebug("after dso");
}

void StartUp::announceRenderMode() {
    console.textDebug("Render Mode:" + env.renderMode);
}

void StartUp::announceAdBoxNetwork() {
    if (settings.isTrue("cpm"))
        console.textDebug("Cpmstar is active");
}

void StartUp::startAppebee() {
    if (!settings.has("apb"))
        return;
    services.appebee.setLoggingEnabled(true);
    console.textDebug("Appebee system activated");
}

void StartUp::readConfigVariables() {
    if (const auto items = settings.getSetting("var")) {
        console.textDebug("Found var values");
        services.gameConfig.load(*items, console);
    }
}

void StartUp::noteDeviceOrientation() {
    // On a window that can't turn, `initialOrientation` keeps the value it had.
    if (const Window& window = env.stage.window(); window.supportsOrientationChange())
        services.initialOrientation = window.orientation();
}

void StartUp::announceStore() {
    console.textDebug("contextName:" + settings.getSetting("ctx").value_or("null"));
}

void StartUp::buildStoreContext() {
    AppContext& ctx = services.ctx;
    // `ctx` is a reference, so this assigns to `services.ctx` itself. The fields below are set
    // afterwards, or the new context would overwrite them. A missing "ctx" is passed on as empty
    // text, whereas the console shows it as "null".
    ctx = services.storeContexts.create(settings.getSetting("ctx").value_or(""));
    if (settings.isTrue("loc"))
        ctx.useMoreGames = false;
    ctx.developer = settings.getSetting("dev");
    // The field is the reverse of the setting: "spl" has to be "false" for the splash to be
    // skipped.
    ctx.skipSplash = settings.is("spl", "false");

    if (settings.is("ctx", "desktop"))
        sizeWindow();
}

void StartUp::sizeWindow() {
    Window& window = env.stage.window();
    const auto side = [this](std::string_view key, double present) {
        const double wanted = settings.number(key, present);
        // A side out of range falls back to the present one, separately for width and height. In a
        // window of 800 x 600, "wid" 1024 and "hei" 0 give 1024 x 600; 20000 would be refused as
        // well. A value that is not a number fails both comparisons and falls back too.
        return wanted >= 1 && wanted <= LARGEST_WINDOW_SIDE ? wanted : present;
    };
    const Size size{side("wid", window.size().width), side("hei", window.size().height)};
    if (size != window.size())
        window.resize(size);
}

void StartUp::reportInstall() {
    services.referral.run(services.ctx.getPlatformName());
}

void StartUp::measureScreen() {
    const Size size = env.stage.size();
    env.originalScreenRect = Rect::of(size);
    // A square stage counts as portrait.
    env.orientation = size.width > size.height ? "landscape" : "portrait";
    console.textDebug("Stage size: " + describe(size));
}

void StartUp::chooseTapToResume() {
    services.ctx.wrapperTapToResume = settings.isTrue("tap");
    console.textDebug(fmt::format("Tap to resume: {}", services.ctx.wrapperTapToResume));
}

void StartUp::applyUnscaledModes() {
    const auto apply = [this](ScaleMode mode, StageAlign align) {
        // Captures the environment rather than `this`: the `StartUp` is a temporary that is gone
        // once the app has started, while stage resizes go on.
        const auto stageResize = [&env = env] {
            env.console.textDebug(describe(env.stage.size()));
        };
        // The handle is kept in `services`, so the listener outlasts this object. It is connected
        // before the mode and alignment are set, so that a resize they bring about is logged too.
        services.stageResizes = env.scope.listen(env.stage.resized, stageResize);
        env.stage.setScaleMode(mode);
        env.stage.setAlign(align);
    };
    // With any other value of "stg" the mode and alignment stay untouched here; the exact-fit
    // values have their own step later.
    if (settings.is("stg", "noScale") || settings.is("stg", "noScaleForced"))
        apply(ScaleMode::NoScale, StageAlign::TopLeft);
    else if (settings.is("stg", "noScaleBottomAlign"))
        apply(ScaleMode::NoBorder, StageAlign::Bottom);
}

void StartUp::applyExactFit() {
    if (settings.is("stg", "exact") || settings.is("stg", "exactFit")) {
        services.useExactScale = true;
        env.stage.setScaleMode(ScaleMode::ExactFit);
    }
    // Logged whether or not the mode was changed, and after both steps that may change it, so it
    // shows the final one.
    console.textDebug(fmt::format("Stage Scale: {}", nameOf(env.stage.scaleMode())));
}

void StartUp::applyStageSettings() {
    env.stage.setIdleMode(IdleMode::KeepAwake);
    env.stage.quality = qualityNamed(settings.getSetting("qua").value_or(""));
    console.textDebug(fmt::format("Stage Quality: {}", nameOf(env.stage.quality)));
}

void StartUp::startStatistics() {
    // A referral without a device id is passed as empty text. `init` comes before the first
    // `logStat`, here and in `announceStart`.
    services.gameData.init(settings.applicationId(), services.referral.getDeviceID().value_or(""),
                           std::string(services.ctx.getPlatformName()),
                           settings.is("mod", "multi"));
    services.gameData.logStat(QNGameDataAPI::STAT_DEVICE_ID, services.deviceId());
    console.textDebug("Passed Init!");
}

void StartUp::buildController() {
    // Only "multi" picks the controller for several apps; any other value, or none, means a single
    // one.
    if (settings.is("mod", "multi")) {
        controller = std::make_unique<MultiAppController>(services);
    } else {
        console.textDebug("Single.");
        controller = std::make_unique<SingleAppController>(services);
    }
}

void StartUp::registerAdProviders() {
    // For these keys being present is enough: unlike with `isTrue`, the value isn't looked at, so
    // a key set to "false" would still create its provider.
    if (settings.has("zap"))
        services.mediation.create<HeyzapAd>();
    if (settings.has("tft"))
        services.mediation.create<TapForTapAd>();
    if (settings.has("cbi"))
        services.mediation.create<ChartBoostAd>();
    if (settings.has("adb"))
        services.mediation.create<AdBudizAd>();
    if (settings.has("hou"))
        services.mediation.create<HouseXMLAd>(services.ctx, services.fileStorage);
}

void StartUp::chooseGameService() {
    controller->gameWrapper.gameServicesAPI = createGameService(env);
}

void StartUp::announceStart() {
    console.textDebug("Fully Initialized.");
    services.wrapperTools.logDebug("QNGameWrapper", "Fully Initialized.");
    services.gameData.logStat(QNGameDataAPI::STAT_APP_STARTED);
}

void StartUp::startNotifications() {
    if (!settings.isTrue("not"))
        return;
    console.textDebug("Notifications enabled");
    services.notifications.initNotifications(services.ctx.getPlatformName(), services.deviceId());
    services.notifications.setCheckDelay(8 * QNNotification::DELAY_HOUR);
    if (settings.isTrue("nod")) {
        console.textDebug("Notifications in debug mode: No check delay.");
        // Overrides the eight hours set above, so it has to come second.
        services.notifications.setCheckDelay(QNNotification::DELAY_NONE);
    }
}

void StartUp::startGramble() {
    services.partners.startGramble();
    // The assignment destroys the service that `chooseGameService` put there.
    if (services.partners.useGramble())
        controller->gameWrapper.gameServicesAPI = std::make_unique<GrambleService>(env);
}

} // namespace shell
