#pragma once

#include "runtime/display/BitmapView.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/Scope.h"
#include "runtime/web/Page.h"

namespace runtime {

/// Shows a page, or white, and lets the player scroll it by wheel or by dragging.
/// No pointer event gets past it.
class PageView : public Sprite {
public:
    PageView(Scope& scope, const Rect& viewport);

    Signal<const std::string&> linkClicked;

    /// Null until there is one.
    const Page* page() const { return shown.get(); }
    void setPage(std::shared_ptr<Page> page);
    /// See `Page::jumpTo`.
    bool jumpTo(const std::string& location);

    Rect viewport() const { return {x, y, size.width, size.height}; }
    void setViewport(const Rect& viewport);

protected:
    void attach(Stage* stage) override;

private:
    struct Drag {
        double startY;
        double startScroll;
    };

    void onPointer(Signal<PointerEvent&>& signal,
                   std::function<void(Point, const PointerEvent&)> handler);
    void movePointer(Point point);
    void click(Point point);
    void scrollTo(double position);
    void repaintIfStale();
    void drawScrollBar();

    Scope& scope;
    Size size;
    std::shared_ptr<Page> shown;
    std::shared_ptr<BitmapView> canvas = add<BitmapView>();
    SpritePtr scrollBar = add<Sprite>();
    Point density;
    bool stale = true;
    std::optional<Drag> drag;
    bool dragged = false; ///< The last press scrolled the page, so it is no click.
    Handle ticking;
};

} // namespace runtime
