#pragma once

#include "runtime/platform/Application.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "tests/support/TemporaryDirectory.h"

namespace test {

/// A real application on the headless platform, and the hands and eyes of its player.
/// Points are in the stage's coordinates. It does not need the test framework, so benchmarks and
/// fuzzers use it too.
class HeadlessApp {
public:
    /// With the installed files of the build and a fixed seed.
    static runtime::Application::Options defaultOptions();

    /// Unless the options name a storage directory, the app has a new one of its own.
    explicit HeadlessApp(const runtime::Application::Options& options = defaultOptions());

    TemporaryDirectory storage;
    runtime::HeadlessPlatform platform;
    runtime::Diagnostics diagnostics;
    std::vector<std::string> traces;
    std::vector<std::string> errors;
    std::vector<std::string> soundsPlayed; ///< By name, in the order in which they started.
    runtime::Application app;
    runtime::Scope& scope = app.scope();
    runtime::Stage& stage = app.stage();
    runtime::Services& services = app.services();

    /// Without this, `waitFor` and `settle` let time pass however slow a server is.
    bool waitsForServers = true;

    void advance(runtime::Milliseconds time);
    /// Runs up to and including the next frame tick, that many times.
    void frames(int count = 1);
    /// Runs until the condition holds; false if it does not within `limit`. While a web request is
    /// under way the clock stands still and real time passes instead, ten seconds at most.
    bool waitFor(const std::function<bool()>& condition, runtime::Milliseconds limit = 10'000);
    /// Lets all loads end, and those that they start, without the clock moving.
    void settle();

    /// Each is handled at once, without the clock moving.
    void send(const runtime::WindowEvent& event);
    void moveTo(runtime::Point point);
    void press(runtime::Point point);
    void release(runtime::Point point);
    void click(runtime::Point point);
    void touch(runtime::Point point);
    void key(int code);
    void resizeWindow(runtime::Size size);
    /// Also lets the moment pass for which the app waits before it believes a loss of focus.
    void setFocus(bool focused);

    /// What the player would see there now, as 0xRRGGBB.
    std::uint32_t colorAt(runtime::Point point);
    /// The window as it is now.
    runtime::BitmapPtr screenshot();
    void saveScreenshot(const std::filesystem::path& png);

    /// Whether a trace line holds the text.
    bool traced(std::string_view text) const;
    /// Whether an error line holds the text. Those that do are forgotten.
    bool takeError(std::string_view text);

private:
    bool isWaitingForServer() const { return waitsForServers && services.http.isBusy(); }
    void point(runtime::windowEvent::Pointer::Action action, runtime::Point at, bool touch = false);
};

bool samePixels(const runtime::Bitmap& a, const runtime::Bitmap& b);
void savePng(const runtime::Bitmap& bitmap, const std::filesystem::path& file);

} // namespace test
