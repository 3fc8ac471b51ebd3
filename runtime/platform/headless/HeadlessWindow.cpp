/*
 * Stands in for a real window by recording its state and counting what is presented.
 */
#include "runtime/platform/headless/HeadlessWindow.h"

#include <algorithm>

namespace runtime {

HeadlessWindow::HeadlessWindow(std::string title, Size size, CloseHandler onClose)
    : title(std::move(title)), extent(size), onClose(std::move(onClose)) {}

HeadlessWindow::~HeadlessWindow() {
    onClose(this);
}

void HeadlessWindow::resize(Size size) {
    // An empty size is ignored and the old one kept; a side that is too long is cut to the limit.
    if (!Rect::of(size).empty())
        extent = {std::min(size.width, LONGEST_SIDE), std::min(size.height, LONGEST_SIDE)};
}

bool HeadlessWindow::setFullScreen(bool on) {
    if (on && refusesFullScreen)
        return false;
    fullScreen = on;
    return true;
}

void HeadlessWindow::present(const Bitmap&, std::span<const PixelRect> changed) {
    ++presentations;
    // Rectangles that overlap have their shared pixels counted more than once.
    for (const PixelRect& rect : changed)
        presentedPixels += rect.area();
}

} // namespace runtime
