#pragma once

#include "runtime/modules/LoaderView.h"
#include "shell/qngamewrapper/adbox/InGameAd.h"
#include "shell/qngamewrapper/picker/PickerButtons.h"
#include "shell/qngamewrapper/picker/PlayerName.h"
#include "shell/qngamewrapper/picker/WebViewReviews.h"

namespace shell {

/// The screen on which the player picks a game. It is a display module, which gets all its
/// behaviour from the names of its children: pages, buttons, an ad box, a news view and the
/// player's name. docs/picker.md lists the names.
class Picker {
public:
    Picker(ShellServices& services, MultiAppController& controller);
    Picker(const Picker&) = delete;
    Picker& operator=(const Picker&) = delete;
    ~Picker() { comboPickerLoader->removeFromParent(); }

    /// If the module fails to load, the stage stays empty.
    void load();

    bool isShowing() const { return comboPickerLoader->stage() != nullptr; }
    // These two take the ad box and the news along.
    void hide();
    void show();
    /// That under which the picker was laid out; a game may have changed it.
    void restoreScaleMode() const;

    void hideNews();
    /// Shows the news again, if the picker shows and its page has any.
    void restoreNews();

    /// Does nothing unless the root has a child "page_<number>".
    void showPageNumber(const std::string& number);
    void showNextAd();

private:
    void onLoaded();
    void parseChildren(const runtime::Sprite& container);
    void parseChild(const runtime::DisplayObjectPtr& child, bool isFirst);
    void placeContent(const runtime::DisplayObject& child, const ChildName& name);
    void onShowAd(runtime::Point position, const std::string& type);
    void onShowWebView(const runtime::Rect& viewport, const std::string& address);
    /// Ends the ad box and the news of the current page.
    void clearItems();

    ShellServices& services;
    Environment& env;
    std::shared_ptr<runtime::LoaderView> comboPickerLoader;
    std::optional<runtime::ScaleMode> combiPickerStageState;
    runtime::SpritePtr currentPage;
    PickerButtons buttons;
    PlayerName playerName;
    std::optional<InGameAd> inGameAd;
    /// There is only ever one, with the place and the page of the first child that asked for it.
    std::optional<WebViewReviews> webViewReview;
    bool showingReview = false; ///< The current page has the news.
};

} // namespace shell
