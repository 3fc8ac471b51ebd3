/*
 * Prepares and shows an interstitial whose screens come from a downloaded bundle. The constructor
 * requests the bundle and registers the actions that its buttons can call. Once it arrives,
 * onBundleReady() lays the screens out and tests them on the stage, and giveUp() discards them if
 * that fails. The pointer `menus` carries the result: showAd() shows the first screen if it is set
 * and otherwise turns to the backup.
 */
#include "shell/qngamewrapper/adservices/HouseXMLAd.h"

#include "runtime/base/Error.h"
#include "shell/qngamewrapper/adservices/HouseAdExits.h"
#include "shell/qngamewrapper/adservices/IntersitialAdManager.h"
#include "shell/qngamewrapper/adservices/InterstitialLayout.h"

namespace shell {

using namespace runtime;

namespace {

constexpr std::size_t DOCUMENT_LIMIT = 64 << 10;

} // namespace

HouseXMLAd::HouseXMLAd(IntersitialAdManager& manager, Environment& env, const AppContext& context,
                       const FileStorage& fileStorage)
    : IntersitialAdBase("housexml", manager, env), assets(env, fileStorage),
      actions(env.scope.diagnostics()) {
    const BuildSettings& build = env.app.settings;
    assets.loadAssetBundle(
        build.get("updateServerBase") + "/files/generic/asset-bundles/" +
            build.get("houseAdBundle"),
        [this] { onBundleReady(); }, [this](const std::string& reason) { giveUp(reason); });
    registerActions(context);
}

HouseXMLAd::~HouseXMLAd() {
    // The stage may still share the layer, and its buttons' actions lead back to this object, so
    // it has to leave the stage first.
    displayLayer->removeFromParent();
}

void HouseXMLAd::registerActions(const AppContext& context) {
    using Arguments = ActionManager::Arguments;
    const auto serve = [this](std::string_view name, std::size_t argumentCount, auto handler) {
        // The handles are declared after the action manager and so are released before it is
        // destroyed.
        registrations.push_back(actions.registerAction(name, argumentCount, handler));
    };
    serve(CLOSE_AD, 0, [this](Arguments) { displayLayer->removeFromParent(); });
    serve("openApp", 1, [this, &context](Arguments link) {
        env.console.textDebug("Opening app:" + link[0]);
        context.openLink(link[0]);
    });
    serve(SHOW_MENU, 1, [this](Arguments id) { menus->renderMenu(id[0]); });
}

void HouseXMLAd::onBundleReady() {
    // The screens are tried out on top of the stage, clear of any web view that happens to be up.
    // No frame is drawn before all is as it was.
    env.stage.addChild(displayLayer);
    // Anything in the overlay could cover the buttons, and findTrap() would then take a good
    // screen for a trap.
    env.stage.overlay().visible = false;
    try {
        layOut();
    } catch (const Error& fault) {
        // The Error is handled here so that the steps below still run and restore the stage after
        // a failed layout.
        giveUp(fault.what());
    }
    env.stage.overlay().visible = true;
    displayLayer->removeFromParent();
}

void HouseXMLAd::layOut() {
    const auto* file = assets.getInstance<DisplayModule::Data>("data.xml");
    // The size is checked before parsing, so an oversized document costs no parsing work.
    if (!file || file->bytes.size() > DOCUMENT_LIMIT)
        throw Error("its data.xml is missing or too large");
    const Xml document = Xml::parse(file->bytes, "data.xml");
    const Xml config = document.child("config");
    const Size design{config.number("width"), config.number("height")};
    // The design size is what the menus are fitted from, so one without area, such as 0 by 480, is
    // refused before anything is drawn.
    if (!hasArea(design))
        throw Error("its config gives no width and height");

    const Color backdrop{toColor(config.attribute("backgroundColor")),
                         clampAlpha(config.number("backgroundAlpha"))};
    displayLayer->graphics.drawRect(Rect::of(env.stage.size()), backdrop);
    menus = displayLayer->add<MenuScreenManager>(MenuResources{assets, actions, env.app.fonts},
                                                 document);
    fitInterstitial(*menus, design, env.stage.size());

    // This must follow the fitting, because the test depends on where the buttons really lie on
    // the stage. By now `menus` is already set, and it is giveUp() that clears it after this
    // throw.
    if (const std::optional<std::string> trap = findTrap(*menus))
        throw Error(fmt::format("its screen \"{}\" has no way out", *trap));
}

void HouseXMLAd::giveUp(const std::string& reason) {
    env.console.textDebug("The house ad failed: " + reason);
    // Both this pointer and the layer hold the menus, so both must let go. The null also sends
    // later turns to the backup.
    menus = nullptr;
    displayLayer->removeChildren();
}

void HouseXMLAd::showAd(const std::string& location) {
    IntersitialAdBase::showAd(location);
    if (!menus) {
        manager.showBackupAd();
        return;
    }
    // Starts from the first screen each time, as the trial or the last showing may have left
    // another one rendered.
    menus->renderMenu(FIRST_SCREEN);
    env.stage.addChild(displayLayer);
}

} // namespace shell
