#pragma once

#include "runtime/display/TextField.h"
#include "runtime/web/WebView.h"
#include "shell/apis/QNGameDataAPI.h"
#include "shell/stores/AppContext.h"
#include "shell/ui/ICommand.h"

namespace shell {

/// Covers the screen with the maker's more-games page or, in a build that keeps off the web, with
/// an installed picture. It starts when it is put on the stage and is spent once it is taken off.
/// It never removes itself: it runs the close command.
class MoreGamesShim : public runtime::Sprite {
public:
    /// The version of the site's pages that this view can show.
    static constexpr int VERSION = 2;

    /// An empty base address stands for the context's.
    MoreGamesShim(Environment& env, const AppContext& context, const QNGameDataAPI& gameData,
                  const runtime::Rect& screen, CommandPtr closeCommand, const std::string& gameId,
                  const std::string& baseAddress);

private:
    std::string addressOfPage(std::string base, const std::string& gameId) const;
    void open();
    void showPicture();
    void showPage();
    void onPageComplete();
    void onPageError(const std::string& reason);
    void onLocationChanging(runtime::LocationChange& change);
    void closeOnClick(runtime::DisplayObject& target);
    void close();
    void dispose();

    Environment& env;
    const AppContext& context;
    const QNGameDataAPI& gameData;
    CommandPtr closeCommand;
    runtime::Rect area;
    std::string pageAddress;
    std::shared_ptr<runtime::TextField> status;
    std::unique_ptr<runtime::WebView> webView;
    runtime::Handle firstCompletion;
    runtime::Handle click;
    bool hadError = false;
};

} // namespace shell
