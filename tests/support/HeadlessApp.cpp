#include "tests/support/HeadlessApp.h"

#include "runtime/base/Text.h"
#include "runtime/graphics/Cairo.h"

#include <algorithm>

namespace test {

using namespace runtime;
using Action = windowEvent::Pointer::Action;

Application::Options HeadlessApp::defaultOptions() {
    return {.title = "Test", .appDirectory = VELLUMERE_APP_DIR, .seed = 1};
}

HeadlessApp::HeadlessApp(const Application::Options& options)
    : app(platform, diagnostics, options) {
    diagnostics.setTracing(true);
    diagnostics.setSink([this](Diagnostics::Level level, std::string_view line) {
        (level == Diagnostics::Level::Error ? errors : traces).emplace_back(line);
    });
}

void HeadlessApp::advance(Milliseconds time) {
    app.runUntil(scope.now() + time);
}

void HeadlessApp::frames(int count) {
    const Handle counter = scope.everyFrame([&] { --count; });
    while (count > 0 && !app.windows().isExiting())
        app.runUntil(app.loop().nextDue());
}

void HeadlessApp::send(const WindowEvent& event) {
    platform.inject(event);
    advance(0);
}

void HeadlessApp::point(Action action, Point at, bool touch) {
    send(windowEvent::Pointer{action, stage.toWindow().apply(at), touch});
}

void HeadlessApp::moveTo(Point at) {
    point(Action::Move, at);
}

void HeadlessApp::press(Point at) {
    point(Action::Press, at);
}

void HeadlessApp::release(Point at) {
    point(Action::Release, at);
}

void HeadlessApp::click(Point at) {
    press(at);
    release(at);
}

void HeadlessApp::touch(Point at) {
    point(Action::Press, at, true);
    point(Action::Release, at, true);
}

void HeadlessApp::key(int code) {
    send(KeyEvent{code});
}

void HeadlessApp::resizeWindow(Size size) {
    platform.window().resize(size);
    send(windowEvent::Reshape{});
}

void HeadlessApp::setFocus(bool focused) {
    send(windowEvent::Focus{focused});
    if (!focused)
        advance(Windows::FOCUS_GRACE);
}

std::uint32_t HeadlessApp::colorAt(Point at) {
    stage.render();
    const Point pixel = stage.toFrame().apply(at);
    return stage.frame().pixel(toInt(pixel.x), toInt(pixel.y)) & 0xFFFFFF;
}

BitmapPtr HeadlessApp::screenshot() {
    stage.render();
    return stage.frame().clone();
}

void HeadlessApp::saveScreenshot(const std::filesystem::path& png) {
    savePng(*screenshot(), png);
}

bool HeadlessApp::traced(std::string_view text) const {
    return std::ranges::any_of(traces, [&](const auto& line) { return contains(line, text); });
}

bool HeadlessApp::takeError(std::string_view text) {
    return std::erase_if(errors, [&](const auto& line) { return contains(line, text); }) > 0;
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    cairo_surface_write_to_png(surfaceOf(bitmap, bitmap.pixelRect()).get(), file.c_str());
}

} // namespace test
