#pragma once

#include "runtime/platform/Platform.h"
#include "runtime/platform/sdl/DisplayWait.h"

#include <chrono>

union SDL_Event;

namespace runtime {

/// The desktop, through SDL. There can be one at a time.
class SdlPlatform final : public Platform, private Clock {
public:
    /// Throws an Error if there is no display.
    SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform() override;

    const Clock& clock() const override { return *this; }
    std::optional<Event> nextEvent(Milliseconds deadline) override;
    std::unique_ptr<Window> openWindow(Kind kind, const std::string& title, Size size) override;
    std::unique_ptr<AudioDevice> openAudio(Source source) override;
    std::vector<NetworkInterface> networkInterfaces() const override;

private:
    bool launch(const std::string& link) override;
    Milliseconds now() const override;
    /// The next event, if one is waiting; it pumps only where the display may have said something,
    /// or while the player types.
    bool takeEvent(SDL_Event& event, bool typing);

    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::uint32_t mainWindowId = 0;
    std::optional<DisplayWait> display; ///< On X, where SDL's own wait costs more than it need.
    /// Since the last pump, the display has sent nothing and no window has talked to it.
    bool displayQuiet = false;
    /// Since the last wait, SDL or a window may have left requests in Xlib's buffer.
    bool unflushed = true;
    Milliseconds lastPumped = 0;
};

} // namespace runtime
