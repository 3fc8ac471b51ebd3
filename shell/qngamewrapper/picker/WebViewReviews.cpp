/*
 * Shows one web page, or a message if it fails, by combining two facts: how loading ended and
 * whether the owner wants the news hidden. While the page is still loading, show only records the
 * wish, and endLoading acts on it later.
 */
#include "shell/qngamewrapper/picker/WebViewReviews.h"

namespace shell {

using namespace runtime;

WebViewReviews::WebViewReviews(Environment& env, const AppContext& context, const Rect& viewport,
                               const std::string& pageAddress)
    : stage(env.stage), webView(env.scope, env.app.http, env.app.fonts, viewport),
      errorMessage(std::make_shared<TextField>(
          env.app.fonts, TextFormat{.size = 14, .bold = true, .align = TextAlign::Center},
          "Please check your internet connection.")) {
    // The message takes the lower half of the viewport: for y 100 and height 200 it starts at 200
    // and is 100 high.
    errorMessage->moveTo({viewport.x, viewport.center().y});
    errorMessage->setSize({viewport.width, viewport.height / 2});
    errorMessage->setWordWrap(true);
    errorMessage->mouseEnabled = false;

    // The address is copied, but the context is held by reference and must outlive the web view.
    const auto onLocationChanging = [&context, pageAddress](LocationChange& change) {
        if (change.location == pageAddress)
            return;
        // Any location other than exactly the page's own is stopped here and handed to the store's
        // handler instead.
        change.cancel();
        context.openLink(change.location);
    };
    webView.locationChanging.connect(onLocationChanging).detach();
    webView.completed.connect([this] { endLoading(Page::Loaded); }).detach();
    webView.failed.connect([this](const std::string&) { endLoading(Page::Failed); }).detach();
    webView.load(pageAddress);
}

void WebViewReviews::endLoading(Page outcome) {
    // The first outcome stands; later signals change nothing.
    if (page != Page::Loading)
        return;
    page = outcome;
    if (!hidden)
        show();
}

void WebViewReviews::hide() {
    hidden = true;
    webView.hide();
    errorMessage->removeFromParent();
}

void WebViewReviews::show() {
    hidden = false;
    if (page == Page::Loaded)
        webView.show(stage);
    else if (page == Page::Failed)
        stage.addChildAt(errorMessage, 1); // Directly above the picker.
}

} // namespace shell
