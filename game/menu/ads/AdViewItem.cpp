#include "game/menu/ads/AdViewItem.h"

#include "game/core/Engine.h"
#include "runtime/base/Error.h"
#include "runtime/modules/Services.h"

namespace game {

using namespace runtime;

namespace {

constexpr Rect AD_BOX{0, 0, 300, 250};

} // namespace

void AdViewItem::create() {
    MenuItemBase::create();
    checkStates();
    if (visible)
        requestView();
}

void AdViewItem::afterBuild() {
    graphics.drawRect(AD_BOX, BLACK);
}

void AdViewItem::requestView() {
    // Without an ad server the address stays empty, so that the load fails and sends nothing.
    std::string address = engine.services.settings.get("adViewAddress");
    if (!address.empty())
        address += query();

    loading = engine.services.loaders.loadBytes(
        engine.scope, address,
        {.onLoaded = [this](const std::string& archive) { showView(archive); },
         .onFailed =
             [this](const std::string& reason) {
                 engine.diagnostics().trace("Ad blocking software, OR url is incorrect: {}",
                                            reason);
             }});
}

void AdViewItem::showView(std::string_view archive) {
    try {
        // Whatever the server sends is the ad network's, from the web, even when a test or a
        // publisher points the address at a file.
        ClipPtr root = DisplayModule::read(archive, DisplayModule::Origin::web)
                           ->createRoot(engine.scope, engine.fonts());
        // The view may claim any size and hold anything; outside the box it is neither seen nor
        // hit, so that it cannot hide the menu or take its clicks.
        view = std::make_shared<Sprite>();
        view->mask = AD_BOX;
        view->addChild(std::move(root));
        addChild(view);
        engine.diagnostics().trace("The ad view has loaded");
    } catch (const Error& failure) {
        engine.diagnostics().trace("CPMSTAR ERROR:{}", failure.what());
    }
}

void AdViewItem::unload() {
    loading.cancel();
    if (view)
        removeChild(*view);
    view = nullptr;
}

void AdViewItem::dispose() {
    unload();
    MenuItemBase::dispose();
}

} // namespace game
