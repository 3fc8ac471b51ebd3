/*
 * Runs the web view for claiming a score and watches the addresses it visits for the two that
 * concern the game. Both announced links and finished pages end in `onLocation`, which closes the
 * view or expires the session. `lastLocation` links the two paths, so that an address already
 * handled on its announcement is not handled again on completion.
 */
#include "shell/bridges/gogamingo/Gogamingo.h"

namespace shell {

using namespace runtime;

void Gogamingo::openClaimScoreView(Stage& stage) {
    const std::string address = claimScoreURL();
    if (address.empty())
        return;
    // Forgets the address of an earlier view, which could otherwise equal the first one here and
    // keep `onPageComplete` from handling it.
    lastLocation.clear();
    claimScoreView = std::make_unique<WebView>(scope, app.http, app.fonts, Rect::of(stage.size()));
    WebView& view = *claimScoreView;
    // The handlers are connected before `load`, so that they are in place for whatever the first
    // page sets off.
    view.locationChanging.connect([this](auto& change) { onLocation(change.location); }).detach();
    view.completed.connect([this] { onPageComplete(); }).detach();
    closeOnFailure = view.failed.connect([this](const std::string&) { removeClaimScoreView(); });
    view.show(stage);
    view.load(address);
}

void Gogamingo::onPageComplete() {
    // From the first finished page on, a failed load no longer closes the view.
    closeOnFailure.cancel();
    // A server's redirect is not announced as a link is.
    if (const std::string location = claimScoreView->location(); location != lastLocation)
        onLocation(location);
}

void Gogamingo::onLocation(const std::string& location) {
    // Recorded before the address is acted on: a link to "/go/sessionExpired" expires the session
    // here, and `onPageComplete` then finds the same address and skips it.
    lastLocation = location;
    const std::string site = app.settings.get("gogamingoBase");
    if (location == site + "/go/returnToGame")
        removeClaimScoreView();
    else if (location == site + "/go/sessionExpired")
        expireSession();
}

} // namespace shell
