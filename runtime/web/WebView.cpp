/*
 * Joins a page loader to the view that shows its result. `load` starts a `PageLoad`, whose success
 * hands the page to the view and whose failure is only reported; a clicked link comes back through
 * `follow`, which asks the listeners before it jumps or loads.
 */
#include "runtime/web/WebView.h"

#include "runtime/web/PageLoad.h"
#include "runtime/web/PageView.h"

namespace runtime {

WebView::WebView(Scope& scope, Http& http, const Fonts& fonts, const Rect& viewport)
    : scope(scope), http(http), fonts(fonts), view(std::make_shared<PageView>(scope, viewport)),
      linkClicks(scope.listen(view->linkClicked, std::bind_front(&WebView::follow, this))) {}

WebView::~WebView() {
    hide();
}

void WebView::load(std::string_view address) {
    const LoadEvents<std::shared_ptr<Page>> events{
        .onLoaded =
            [this](std::shared_ptr<Page> page) {
                view->setPage(std::move(page));
                // Comes last, because a listener may destroy this object.
                completed.emit();
            },
        .onFailed = [this](const std::string& reason) { failed.emit(reason); },
    };
    // The new load is constructed before the assignment destroys the old one.
    loading = std::make_unique<PageLoad>(scope, http, fonts, address, viewport().size(), events);
}

void WebView::follow(const std::string& link) {
    // Such links are dropped before any listener hears of them.
    if (schemeOf(link) == "javascript")
        return;
    LocationChange change{link};
    // Going on is left to a last listener, which is not called if an earlier one destroys the view.
    const Handle lastWord = locationChanging.connect([this](const LocationChange& asked) {
        // Reads the location from the event, so a change made by an earlier listener counts. A
        // jump that succeeds needs no load.
        if (!asked.cancelled && !view->jumpTo(asked.location))
            load(asked.location);
    });
    locationChanging.emit(change);
}

std::string WebView::title() const {
    return view->page() ? view->page()->title() : "";
}

std::string WebView::location() const {
    return view->page() ? view->page()->address() : "";
}

Rect WebView::viewport() const {
    return view->viewport();
}

void WebView::setViewport(const Rect& viewport) {
    view->setViewport(viewport);
}

void WebView::show(Stage& stage) {
    stage.overlay().addChild(view);
}

void WebView::hide() {
    view->removeFromParent();
}

} // namespace runtime
