/*
 * Shows either an installed picture or a web page over the usable area, and closes by running the
 * close command. The constructor only prepares the address, background and status text; being
 * added to the stage starts the rest. The web view joins the stage after its first completed load,
 * so until then the status text is what the player sees. Every later change of address passes
 * through `onLocationChanging`, which closes the view, lets the page itself through or hands the
 * link to the context.
 */
#include "shell/qngamewrapper/MoreGamesShim.h"

#include "shell/ui/ScreenPicture.h"

#include <algorithm>

namespace shell {

using namespace runtime;

namespace {

constexpr Color BACKGROUND{0xF3F3F3};

/// The page closes the view by going to one of these. They are never loaded.
constexpr std::string_view CLOSE_ADDRESSES[] = {"http://wrapper.close", "http://wrapper.close/",
                                                "wrapper://close/"};

} // namespace

MoreGamesShim::MoreGamesShim(Environment& env, const AppContext& context,
                             const QNGameDataAPI& gameData, const Rect& screen,
                             CommandPtr closeCommand, const std::string& gameId,
                             const std::string& baseAddress)
    : env(env), context(context), gameData(gameData), closeCommand(std::move(closeCommand)),
      area(context.usableArea(screen, env)),
      pageAddress(
          addressOfPage(baseAddress.empty() ? context.moreGamesBaseURL : baseAddress, gameId)) {
    env.console.textDebug("MoreGames URL: " + pageAddress);
    env.console.textDebug(
        fmt::format("(x={}, y={}, w={}, h={})", area.x, area.y, area.width, area.height));
    graphics.drawRect(area, BACKGROUND);

    status = add<TextField>(env.app.fonts,
                            TextFormat{.size = 14, .bold = true, .align = TextAlign::Center});
    // The text starts at half height and fills the lower half: in an area 600 high from 0, it runs
    // from 300 to 600.
    status->moveTo({area.x, area.center().y});
    status->setSize({area.width, area.height / 2});

    addedToStage.connect([this] { open(); }).detach();
    removedFromStage.connect([this] { dispose(); }).detach();
}

std::string MoreGamesShim::addressOfPage(std::string base, const std::string& gameId) const {
    // One trailing slash is dropped, since the format adds its own: "B/" with the game "g1" gives
    // "B/v/2/", the platform name, then "/g1/".
    if (base.ends_with('/'))
        base.pop_back();
    std::string address = fmt::format("{}/v/{}/{}/{}/", base, VERSION, context.getPlatformName(),
                                      env.settings.getSetting("ovr").value_or(gameId));
    // A named developer adds one more part, so "dev" makes the address end in "g1/dev/". An "ovr"
    // setting replaces the game id, but not this part.
    if (context.developer && context.developer != "default")
        address += *context.developer + '/';
    return address;
}

void MoreGamesShim::open() {
    if (!context.useMoreGames || env.settings.isTrue("loc"))
        showPicture();
    else
        showPage();
    // The opening is counted for the picture as well as for the page, and before the page has
    // loaded.
    gameData.logStat(QNGameDataAPI::STAT_MOREGAMES_OPEN);
}

void MoreGamesShim::showPicture() {
    env.applyForcedScale(*this);
    closeOnClick(*add<ScreenPicture>(env, "moregamesL.jpg", "moregamesP.jpg"));
}

void MoreGamesShim::showPage() {
    webView = std::make_unique<WebView>(env.scope, env.app.http, env.app.fonts, area);
    firstCompletion = webView->completed.connect([this] { onPageComplete(); });
    webView->failed.connect([this](const std::string& reason) { onPageError(reason); }).detach();
    webView->locationChanging.connect([this](auto& change) { onLocationChanging(change); })
        .detach();
    status->setText("Loading...");
    webView->load(pageAddress);
}

void MoreGamesShim::onPageComplete() {
    env.console.textDebug("Loaded \"" + webView->title() + "\" from " + webView->location());
    // Only the first completion counts, so later ones cannot put the view on the stage again.
    firstCompletion.cancel();
    // After an error the web view stays off the stage, where it would cover the message.
    if (!hadError)
        webView->show(env.stage);
}

void MoreGamesShim::onPageError(const std::string& reason) {
    hadError = true;
    env.console.textDebug("Error loading the more-games page: " + reason);
    status->setText("This feature requires an internet connection.\n"
                    "Please use your back button to return to the game.");
    closeOnClick(*this);
}

void MoreGamesShim::onLocationChanging(LocationChange& change) {
    // The whole address must match, but in any mix of cases. The change is cancelled before
    // `close`, because closing destroys this view.
    if (std::ranges::count(CLOSE_ADDRESSES, toLower(change.location)) > 0) {
        change.cancel();
        close();
    } else if (change.location != pageAddress) {
        change.cancel();
        context.openLink(change.location);
    }
}

void MoreGamesShim::closeOnClick(DisplayObject& target) {
    click = target.clicked.connect([this](PointerEvent&) { close(); });
}

void MoreGamesShim::close() {
    const CommandPtr command = closeCommand; // It destroys this view.
    command->execute();
}

void MoreGamesShim::dispose() {
    webView.reset();
    click.cancel();
}

} // namespace shell
