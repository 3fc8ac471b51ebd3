/*
 * Takes the module from its first appearance on the stage to the running game. start() fills the
 * game variables before it sets up tracking, the shell and the menu, since those steps may read
 * them; then a check on each frame waits for loading to end. A request to start may come before or
 * after that, and `phase` both remembers an early one and blocks a second hand-over. The last step
 * swaps the preloader menu for the game.
 */
#include "game/Preloader.h"

#include "game/Main.h"
#include "game/core/BundleLoader.h"
#include "game/core/Engine.h"
#include "game/core/MouseEmulator.h"
#include "game/externalAPIs/ExternalTabletAPI.h"
#include "runtime/modules/Services.h"

#include <algorithm>

namespace game {

using namespace runtime;

namespace {

/// In the game's own folder, when it is not built as a single file.
constexpr std::string_view AUDIO_BUNDLE = "audioAssets.zip";
constexpr std::string_view MENU_BUNDLE = "menuAssets.zip";

/// The extension that stands for the outside visitor-tracking service, where a device has one.
constexpr std::string_view VISITOR_TRACKING = "visitorTracking";

/// How far below the stage's top edge a title should stand when the game is scaled.
constexpr double TITLE_MARGIN = 20;

// Runs at the start and again from sizeGame(), so that the scale comes from the configured size
// even if a game variable has replaced these values meanwhile.
void readNativeSize(Engine& engine) {
    const Xml gameSize = engine.data.getConfig("gameSize");
    engine.state.set("nativeGameWidth", gameSize.number("nativeWidth"));
    engine.state.set("nativeGameHeight", gameSize.number("nativeHeight"));
    engine.state.set("menuAppend", "");
}

} // namespace

Preloader::Preloader(Engine& engine, QNGameAPI& api)
    : engine(engine), api(api), baseLayer(add<Sprite>()), overlayLayer(add<Sprite>()) {
    engine.state.init(engine.actions, engine.data.gameName());
    manifest.emplace(engine);
    continueAction = engine.actions.registerAction("continue", [this] { startup(); });
    placement = addedToStage.connect([this] { start(); });
}

// Before loading is done this only notes the request, and gameIsLoaded() calls again. The phase
// changes before any other work, so a nested or repeated call returns at once.
void Preloader::startup() {
    if (phase == Phase::HandedOver)
        return;
    phase = loaded ? Phase::HandedOver : Phase::Requested;
    if (!loaded)
        return;

    engine.state.set("gameReady", "true");
    // Building Main registers its assets, but the game itself is made when showMain() puts it on
    // the stage. Unless the game is a single file, that waits for both bundles, loaded one after
    // the other.
    mainObject = std::make_shared<Main>(engine);
    if (engine.state.is("singleFile", "true")) {
        showMain();
        return;
    }
    engine.bundles.loadAssetSWF(
        AUDIO_BUNDLE, [this] { engine.bundles.loadAssetSWF(MENU_BUNDLE, [this] { showMain(); }); });
}

void Preloader::start() {
    placement.cancel();
    readConfiguration();
    startTracking();
    // Without a startingX the present x stays.
    x = engine.state.numberOr("startingX", x);

    engine.externalAPI.registerActions();
    engine.externalAPI.addAPI(std::make_unique<ExternalTabletAPI>(engine, api, *this, *this));
    engine.externalAPI.doAction("initGame", "");

    Scope& scope = engine.scope;
    loadingCheck = scope.everyFrame([this] { checkFrameHandler(); });
    fullScreenChange =
        scope.listen(stage()->fullScreenChanged, [this](bool on) { toggleFullScreen(on); });
    stageResize = scope.listen(stage()->resized, [this] { sizeGame(); });
    // Sized before the menu is drawn, so that titleY is already set for it when scaling is on.
    sizeGame();
    drawMenu();
    sizeGame();
}

void Preloader::readConfiguration() {
    engine.state.set("gameName", engine.data.gameName());
    readNativeSize(engine);
    calculateHosts();
    // These come after the values above, which they can replace, and before the domain actions,
    // which then find the variables complete.
    engine.state.applyGameVars(engine.data.gameVars());
    for (const Xml& rule : engine.data.xml().child("domainActions").children("domainAction"))
        if (isHostIn(rule.attribute("domain")))
            engine.scope.run([&] { engine.actions.doAction(rule.attribute("action")); });
}

// Split at "/", an address gives the scheme, an empty piece and then the host, so with fewer than
// three pieces there is no host to store. Only the last two labels are kept: a.b.c:80 gives b.c.
void Preloader::calculateHosts() {
    const std::vector<std::string> pieces = split(engine.services.appAddress, '/');
    if (pieces.size() < 3)
        return;
    const std::vector<std::string> labels = split(pieces[2], '.');
    const std::string domain =
        labels.size() > 1 ? labels[labels.size() - 2] + "." + labels.back() : labels.back();
    // The port is still on the last label here. Without a colon find() returns npos, and substr()
    // keeps the whole text.
    engine.state.set("host", domain.substr(0, domain.find(':')));
}

// Since calculateHosts() keeps at most two labels, an entry in the list has to be written in that
// short form to match its result.
bool Preloader::isHostIn(std::string_view domains) const {
    return std::ranges::any_of(split(domains, ','), [this](const std::string& domain) {
        return engine.state.is("host", domain);
    });
}

void Preloader::startTracking() {
    engine.stats.registerActions();
    if (engine.data.getConfig("swfTracking").flag("enabled"))
        engine.stats.startSession(engine.services.appAddress);
    if (const Xml visitors = engine.data.getConfig("mochibot"); visitors.flag("enabled"))
        engine.services.extensions.createContext(VISITOR_TRACKING, "")
            .tryCall("track", {visitors.attribute("id")});
}

void Preloader::drawMenu() {
    preloaderMenu = baseLayer->add<MenuScreenManager>(engine);
    preloaderMenu->renderMenu("preloader");
    if (const Xml overlay = engine.data.getConfig("overlayMenu"); overlay.flag("enabled"))
        overlayLayer->add<MenuScreenManager>(engine)->renderMenu(overlay.attribute("startingMenu"));
    // Added after the overlay menu, so that the cursor lies above it.
    if (engine.data.getConfig("mouseEmulation").flag("enabled"))
        engine.cursor = overlayLayer->add<MouseEmulator>(engine);
}

void Preloader::sizeGame() {
    GameState& state = engine.state;
    if (!state.flag("allowResize") || state.is("skipResize", "true") || !stage())
        return;
    readNativeSize(engine);
    const Rect native = state.nativeArea();
    // A native width of zero would make the division below meaningless.
    if (native.empty())
        return;

    // As wide as the stage, and standing on its bottom edge.
    const Size room = stage()->size();
    // With a native size of 800 by 600 on a stage of 1000 by 700 the scale is 1.25 and y is 700 -
    // 750 = -50, so the top 50 are out of sight. titleY is then (20 + 50) / 1.25 = 56, which in
    // the game's own coordinates is 20 below the stage's top edge.
    const double scale = room.width / native.width;
    setScale(scale);
    y = room.height - native.height * scale;
    state.set("debug", y.get());
    state.set("titleY", (TITLE_MARGIN - y) / scale);
}

void Preloader::toggleFullScreen(bool on) {
    engine.state.setSwitch("fullScreenMode", on);
}

void Preloader::checkFrameHandler() {
    // The module itself is loaded whole before it runs: only external assets can be missing.
    GameState& state = engine.state;
    state.set("swfLoadingPercent", 1);
    const bool external = state.holdsTrue("gameUsesExternalAssets");
    // Capped at 1, so that the exact comparison below also holds for a larger value. Without
    // external assets the first check already finds 1.
    const double progress =
        external ? std::min(state.number("externalAssetDownloadPercent"), 1.0) : 1;
    state.set("loadingPercent", progress);
    if (progress == 1) {
        // Cancelled first, so that loading is reported once.
        loadingCheck.cancel();
        gameIsLoaded();
    }
}

void Preloader::gameIsLoaded() {
    // Must be set before startup() runs, which would otherwise only note the request again.
    loaded = true;
    const bool waitsForShell =
        engine.data.getConfig("skipPreloader").attribute("autoSkip") == "apiBased";
    // With "apiBased" the variable stays false until startup() sets it.
    engine.state.setSwitch("gameReady", !waitsForShell);
    if (phase == Phase::Requested || skipRuleHolds())
        startup();
}

bool Preloader::skipRuleHolds() const {
    const Xml rule = engine.data.getConfig("skipPreloader");
    const std::string autoSkip = rule.attribute("autoSkip");
    if (autoSkip == "domainBased")
        return isHostIn(rule.attribute("skipOnDomains"));
    if (autoSkip == "variableBased")
        return engine.state.is(rule.attribute("varName"), "true");
    // "apiBased" and unknown values end here as false, and the preloader waits for a request.
    return autoSkip == "true";
}

void Preloader::showMain() {
    preloaderMenu->cleanUp();
    baseLayer->removeChild(*preloaderMenu);
    preloaderMenu = nullptr;
    continueAction.cancel();
    // This sets off Main::init(), by which time the preloader menu is gone.
    baseLayer->addChild(mainObject);
}

} // namespace game
