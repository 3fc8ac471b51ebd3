/*
 * Runs an application without a real window, on a clock that goes as far as a test lets it. Input
 * passes through send, which injects an event and runs whatever is due, so its effects can be
 * checked right after the call. waitFor and settle sleep in real time while a web request is
 * awaited; otherwise waitFor jumps the clock from one due task to the next. Errors, traces and
 * sounds are collected on the way for later checks.
 */
#include "tests/support/HeadlessApp.h"

#include "runtime/base/Text.h"
#include "runtime/graphics/Cairo.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace test {

using namespace runtime;
using Action = windowEvent::Pointer::Action;

namespace {

/// The real time that a test gives the network.
class Patience {
public:
    /// Lets the server's threads work for a moment. False once that has gone on too long.
    bool wait() const {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        return std::chrono::steady_clock::now() < end;
    }

private:
    // Fixed when the object is made, so the ten seconds cover a whole wait and not each turn of
    // it.
    std::chrono::steady_clock::time_point end =
        std::chrono::steady_clock::now() + std::chrono::seconds(10);
};

// The path is read while app is being constructed, so the class must declare storage before app.
Application::Options withStorage(Application::Options options, const TemporaryDirectory& storage) {
    if (options.storageDirectory.empty())
        options.storageDirectory = storage.path();
    return options;
}

} // namespace

Application::Options HeadlessApp::defaultOptions() {
    return {.title = "Test", .appDirectory = VELLUMERE_APP_DIR, .seed = 1};
}

HeadlessApp::HeadlessApp(const Application::Options& options)
    : app(platform, diagnostics, withStorage(options, storage)) {
    diagnostics.setTracing(true);
    // Any level but Error lands among the traces.
    diagnostics.setSink([this](Diagnostics::Level level, std::string_view line) {
        (level == Diagnostics::Level::Error ? errors : traces).emplace_back(line);
    });
    services.audio.started
        .connect([this](const Sound& sound) { soundsPlayed.push_back(sound.name()); })
        .detach();
}

void HeadlessApp::advance(Milliseconds time) {
    app.runUntil(scope.now() + time);
}

void HeadlessApp::frames(int count) {
    // Other tasks may be due before the next tick, so the loop goes from task to task until the
    // ticks have brought the count to zero.
    const Handle counter = scope.everyFrame([&] { --count; });
    while (count > 0 && !app.windows().isExiting())
        app.runUntil(app.loop().nextDue());
}

bool HeadlessApp::waitFor(const std::function<bool()>& condition, Milliseconds limit) {
    const Patience patience;
    // Measured on the app's clock: from 5,000 with a limit of 10,000, a task due at 15,000 still
    // runs, and one due at 15,001 ends the wait.
    const Milliseconds end = scope.now() + limit;
    while (!condition()) {
        if (app.windows().isExiting())
            return false;
        if (isWaitingForServer()) {
            if (!patience.wait())
                return false;
            app.loop().turn();
        } else if (app.loop().nextDue() <= end) {
            // A task may be overdue, and the clock must not be asked to go back to it.
            app.runUntil(std::max(scope.now(), app.loop().nextDue()));
        } else {
            return false;
        }
    }
    return true;
}

void HeadlessApp::settle() {
    const Patience patience;
    // Turns at least once, and again while something is due or a request is under way. When
    // patience runs out it returns without a sign.
    do
        app.loop().turn();
    while ((isWaitingForServer() || app.loop().nextDue() <= scope.now()) && patience.wait());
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
    // Reshape carries no size, so the window must have the new one before the event is handled.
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
    // Drops the top byte: 0xFF3366CC becomes 0x3366CC.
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

bool samePixels(const Bitmap& a, const Bitmap& b) {
    // The sizes must be compared first, as memcmp reads as many bytes from b as a has.
    return a.pixelRect() == b.pixelRect() &&
           std::memcmp(a.pixels().data(), b.pixels().data(), a.pixels().size_bytes()) == 0;
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    cairo_surface_write_to_png(surfaceOf(bitmap, bitmap.pixelRect()).get(), file.c_str());
}

} // namespace test
