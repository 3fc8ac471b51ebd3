#pragma once

#include "runtime/display/Stage.h"
#include "runtime/graphics/Fonts.h"
#include "runtime/io/Http.h"

namespace runtime {

class PageLoad;
class PageView;

/// The page wants to go to another address.
struct LocationChange {
    std::string location;
    bool cancelled = false;

    void cancel() { cancelled = true; }
};

/// Shows a web page above everything on the stage. It runs no scripts and reads no local files.
/// A listener may destroy it.
class WebView {
public:
    /// The viewport is in the stage's coordinates.
    WebView(Scope& scope, Http& http, const Fonts& fonts, const Rect& viewport);
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;
    ~WebView();

    /// A page has arrived with its style sheets and pictures, or without those that failed.
    Signal<> completed;
    /// A page could not be loaded. The one before it stays.
    Signal<const std::string&> failed;
    /// Before a link is followed; not for `load`, nor for a server's redirect.
    Signal<LocationChange&> locationChanging;

    /// Takes the place of a load under way.
    void load(std::string_view address);

    /// Of the page that was last loaded.
    std::string title() const;
    std::string location() const;

    Rect viewport() const;
    void setViewport(const Rect& viewport);

    void show(Stage& stage);
    void hide();

private:
    void follow(const std::string& link);

    Scope& scope;
    Http& http;
    const Fonts& fonts;
    std::shared_ptr<PageView> view;
    std::unique_ptr<PageLoad> loading;
    Handle linkClicks;
};

} // namespace runtime
