#pragma once

#include "runtime/display/TextField.h"
#include "runtime/web/WebView.h"
#include "shell/stores/AppContext.h"

namespace shell {

/// The picker's news: one web page, whose links open outside the app. Nothing shows until it has
/// loaded; if it cannot be, a line of text says so in its place.
class WebViewReviews {
public:
    WebViewReviews(Environment& env, const AppContext& context, const runtime::Rect& viewport,
                   const std::string& pageAddress);
    WebViewReviews(const WebViewReviews&) = delete;
    WebViewReviews& operator=(const WebViewReviews&) = delete;
    ~WebViewReviews() { hide(); }

    void hide();
    void show();

private:
    enum class Page { Loading, Loaded, Failed };

    void endLoading(Page outcome);

    runtime::Stage& stage;
    runtime::WebView webView;
    std::shared_ptr<runtime::TextField> errorMessage;
    Page page = Page::Loading;
    bool hidden = false;
};

} // namespace shell
