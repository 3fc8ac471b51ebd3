/*
 * Builds the picker from a loaded module by walking its tree of named children and giving each
 * known name its behaviour. Control runs from load through onLoaded to parseChildren, which hands
 * each child to parseChild; from there it goes to the text fields, the buttons, a nested page or
 * placeContent. showPageNumber starts the same walk on another page. The flag showingReview and
 * the optional ad box record what the current page has, so that hide and show know what to take
 * away and bring back.
 */
#include "shell/qngamewrapper/picker/Picker.h"

#include "runtime/io/ServiceAddress.h"
#include "shell/qngamewrapper/ModulePlacement.h"
#include "shell/qngamewrapper/ShellServices.h"

namespace shell {

using namespace runtime;

Picker::Picker(ShellServices& services, MultiAppController& controller)
    : services(services), env(services.env),
      comboPickerLoader(std::make_shared<LoaderView>(env.scope, env.app.loaders, env.app.fonts)),
      buttons(services, controller, *this), playerName(env) {
    // Both outcomes are connected before load can be called, so neither can be missed.
    comboPickerLoader->loaded.connect([this] { onLoaded(); }).detach();
    comboPickerLoader->failed
        .connect(
            [this](const std::string& why) { env.scope.diagnostics().trace("No picker: {}", why); })
        .detach();
}

void Picker::load() {
    comboPickerLoader->scaleX = env.settings.number("cox", 1);
    comboPickerLoader->scaleY = env.settings.number("coy", 1);
    // Index 0 puts the picker beneath the rest of the stage. WebViewReviews counts on that when it
    // adds its message at index 1.
    env.stage.addChildAt(comboPickerLoader, 0);
    const std::string file = env.app.settings.get("pickerModule");
    env.console.textDebug("loading the picker " + file);
    comboPickerLoader->load(services.fileStorage.getFilePath(file));
}

void Picker::onLoaded() {
    // Centring comes before parsing, because placeContent adds the distance that the picker was
    // moved, services.ctx.yOffset.
    centreModule(*comboPickerLoader, Anchor::Middle, env, services.ctx);
    combiPickerStageState = env.stage.scaleMode();
    if (const ClipPtr comboPicker = comboPickerLoader->clip())
        parseChildren(*comboPicker);
}

void Picker::parseChildren(const Sprite& container) {
    const std::vector<DisplayObjectPtr>& children = container.children();
    env.console.textDebug(fmt::format("children in combo picker: {}", children.size()));
    for (const DisplayObjectPtr& child : children)
        parseChild(child, child == children.front());
}

void Picker::parseChild(const DisplayObjectPtr& child, bool isFirst) {
    env.console.textDebug("child name: " + child->name);
    const SpritePtr group = std::dynamic_pointer_cast<Sprite>(child);
    // The first child of a container is opened whatever its name or visibility, so that items
    // buried in a plain group are found.
    if (isFirst) {
        env.console.textDebug("We look deeper into initial levels, in case something is buried." +
                              child->name);
        if (group)
            parseChildren(*group);
    }

    const ChildName name(child->name);
    const auto field = std::dynamic_pointer_cast<TextField>(child);
    if (field && child->name == "txt_playerName") {
        playerName.bindNameField(field);
    } else if (field && child->name == "txt_deviceId") {
        playerName.bindDeviceIdField(field, services.deviceId());
    } else if (name.kind == "page" && group && group->visible) {
        // A hidden page does not become the current one; it waits for showPageNumber.
        currentPage = group;
        // A first child has been walked above, and a second walk would create its ad box and bind
        // its buttons again.
        if (!isFirst)
            parseChildren(*group);
    } else if (name.kind == "content") {
        placeContent(*child, name);
    } else if (name.kind == "btn") {
        buttons.bind(child, name);
    }
}

void Picker::placeContent(const DisplayObject& child, const ChildName& name) {
    // Items of a hidden page can get here, since a first child is walked even when hidden. Their
    // names are still checked, but nothing is shown.
    const bool isSeen = child.parent()->visible;
    const Point position = rounded(child.position());
    if (!name.type) {
        env.log(name.error("is a content type but does not have additional parameters"));
    } else if (name.type == "ad300x250") {
        if (!name.argument)
            env.log(name.error("is an game ad but does not have all the needed information.  "
                               "Format should be content_ad300x250_{type}"));
        else if (isSeen)
            onShowAd(position, *name.argument);
    } else if (name.type == "webview" && name.argument) {
        const std::string address = servicePage(
            env.app.settings.get("gameDataBase"),
            fmt::format("newsfeed/{}/{}", services.ctx.getPlatformName(), *name.argument));
        env.log("Opening newsfeed to " + address);
        const Point extent = rounded({child.width(), child.height()});
        // The child's position knows nothing of the picker's shift, so that is added: a child at y
        // 200 with an offset of 40 gives a viewport that starts at 240.
        if (isSeen)
            onShowWebView({position.x, position.y + services.ctx.yOffset, extent.x, extent.y},
                          address);
    }
}

void Picker::onShowAd(Point position, const std::string& type) {
    // Replaces any earlier ad box, so of two visible ads on a page the later one stays.
    inGameAd.emplace(env, services.ctx, services.gameData, type);
    inGameAd->loadAndShowAd(position);
}

void Picker::onShowWebView(const Rect& viewport, const std::string& address) {
    env.log(fmt::format("showing web view:(x={}, y={}, w={}, h={})", viewport.x, viewport.y,
                        viewport.width, viewport.height));
    // While this is true webViewReview holds a view, so hideNews and restoreNews dereference it on
    // the strength of the flag alone.
    showingReview = true;
    if (webViewReview)
        webViewReview->show();
    else
        webViewReview.emplace(env, services.ctx, viewport, address);
}

void Picker::showPageNumber(const std::string& number) {
    const SpritePtr page =
        std::dynamic_pointer_cast<Sprite>(comboPickerLoader->clip()->childNamed("page_" + number));
    if (!page)
        return;
    clearItems();
    // The old page is hidden before the new one is shown. In the other order, asking for the page
    // that is already current would leave it invisible.
    if (currentPage)
        currentPage->visible = false;
    currentPage = page;
    page->visible = true;
    // The page must be visible by now, or placeContent would show none of its content.
    parseChildren(*page);
}

void Picker::clearItems() {
    inGameAd.reset();
    // Must come before the flag is cleared, because hideNews does nothing without it.
    hideNews();
    showingReview = false;
}

void Picker::showNextAd() {
    if (inGameAd)
        inGameAd->showNextAd();
}

void Picker::hide() {
    comboPickerLoader->removeFromParent();
    // The ad box is hidden but kept, so that show can bring it back.
    if (inGameAd)
        inGameAd->hideAd();
    hideNews();
}

void Picker::show() {
    // The loader goes back on the stage first, since restoreNews asks isShowing.
    env.stage.addChildAt(comboPickerLoader, 0);
    if (inGameAd) {
        inGameAd->showNextAd();
        inGameAd->showAd();
    }
    restoreNews();
}

void Picker::restoreScaleMode() const {
    if (combiPickerStageState)
        env.stage.setScaleMode(*combiPickerStageState);
}

void Picker::hideNews() {
    if (showingReview)
        webViewReview->hide();
}

void Picker::restoreNews() {
    if (showingReview && isShowing())
        webViewReview->show();
}

} // namespace shell
