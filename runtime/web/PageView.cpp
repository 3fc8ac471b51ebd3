/*
 * Turns pointer input into scrolling, hovering and link clicks on a page, and paints that page
 * into a bitmap with a scroll bar over it. Scrolling and hovering only mark the picture stale; a
 * handler that runs every frame while the view is on a stage does the painting, so several moves
 * within a frame cost one repaint. The pointer handlers share `drag` and `dragged`, which tell a
 * press that scrolls from one that clicks.
 */
#include "runtime/web/PageView.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

constexpr double WHEEL_STEP = 48;
/// A tap may wander this far.
constexpr double DRAG_THRESHOLD = 8;

} // namespace

PageView::PageView(Scope& scope, const Rect& viewport) : scope(scope) {
    mouseChildren = false;
    setViewport(viewport);
    onPointer(pressed, [this](Point point, const PointerEvent&) {
        drag = {point.y, shown->scroll()};
        dragged = false;
    });
    onPointer(pointerMoved, [this](Point point, const PointerEvent&) { movePointer(point); });
    onPointer(released, [this](Point, const PointerEvent&) { drag.reset(); });
    onPointer(clicked, [this](Point point, const PointerEvent&) { click(point); });
    onPointer(pointerOut, [this](Point, const PointerEvent&) {
        // The drag must end first, or `movePointer` could take the made-up point below for a drag
        // and scroll. The point lies outside the page, which ends any hover.
        drag.reset();
        movePointer({-1, -1});
    });
    onPointer(wheelTurned, [this](Point, const PointerEvent& event) {
        scrollTo(shown->scroll() - event.wheel * WHEEL_STEP);
    });
}

void PageView::setPage(std::shared_ptr<Page> page) {
    shown = std::move(page);
    shown->layOut(size);
    shown->jumpTo(std::string(shown->address()));
    drag.reset();
    stale = true;
    repaintIfStale();
}

bool PageView::jumpTo(const std::string& location) {
    stale = true;
    return shown && shown->jumpTo(location);
}

void PageView::setViewport(const Rect& viewport) {
    moveTo(viewport.topLeft());
    size = viewport.size();
    if (shown)
        shown->layOut(size);
    // `repaintIfStale` makes a bitmap only if there is none or the density changed, so a new size
    // needs the old one dropped.
    canvas->bitmap = nullptr;
    stale = true;
}

void PageView::attach(Stage* stage) {
    Sprite::attach(stage);
    ticking = stage ? scope.everyFrame([this] { repaintIfStale(); }) : Handle();
    canvas->bitmap = nullptr;
    stale = true;
    repaintIfStale();
}

void PageView::onPointer(Signal<PointerEvent&>& signal,
                         std::function<void(Point, const PointerEvent&)> handler) {
    signal
        .connect([this, handler = std::move(handler)](PointerEvent& event) {
            event.stopPropagation();
            if (shown)
                handler(globalToLocal(event.position), event);
        })
        .detach();
}

void PageView::movePointer(Point point) {
    // Pressed at y 100 with scroll 50, a move to 95 is within the threshold and does nothing; 90
    // scrolls to 50 + 100 - 90 = 60. From then on the threshold no longer counts, so going back to
    // 95 scrolls to 55.
    if (drag && (dragged || std::abs(point.y - drag->startY) > DRAG_THRESHOLD)) {
        dragged = true;
        scrollTo(drag->startScroll + drag->startY - point.y);
        return;
    }
    stale |= shown->hover(point);
    handCursor = shown->linkAt(point).has_value();
}

void PageView::click(Point point) {
    // `dragged` outlives the release and is cleared only by the next press, so it still holds
    // here.
    if (const auto link = shown->linkAt(point); link && !dragged)
        linkClicked.emit(*link);
}

void PageView::scrollTo(double position) {
    const double before = shown->scroll();
    shown->scrollTo(position);
    // Compares where the page ended up, not what was asked, so pushing against an end costs no
    // repaint.
    stale |= shown->scroll() != before;
}

void PageView::repaintIfStale() {
    const Point wanted = pixelScale();
    // Without a stage, or at a size no bitmap can hold, `stale` stays set and a later call tries
    // again.
    if (!stage() || !Bitmap::canHold(size.width * wanted.x, size.height * wanted.y) ||
        (!stale && wanted == density))
        return;
    if (!canvas->bitmap || wanted != density)
        canvas->bitmap = Bitmap::create(size, wanted, WHITE);
    density = wanted;
    stale = false;
    if (shown) {
        shown->paint(*canvas->bitmap);
        drawScrollBar();
    }
}

void PageView::drawScrollBar() {
    constexpr double WIDTH = 5;
    constexpr double MARGIN = 2;
    constexpr double SHORTEST = 24;
    scrollBar->graphics.clear();
    // A view 400 high on a page of 1600 hides 1200. The track is 396 and the bar 396 * 400 / 1600
    // = 99 long; at scroll 600 its top is 2 + 297 * 600 / 1200 = 150.5. The check below also keeps
    // `hidden` from being a zero divisor.
    const double hidden = shown->height() - size.height;
    if (hidden < 1)
        return;
    const double track = size.height - 2 * MARGIN;
    const double length = std::max(track * size.height / shown->height(), SHORTEST);
    const double top = MARGIN + (track - length) * shown->scroll() / hidden;
    scrollBar->graphics.drawRoundRect({size.width - WIDTH - MARGIN, top, WIDTH, length}, WIDTH / 2,
                                      Color{0x808080, 0.7});
}

} // namespace runtime
