#pragma once

#include "runtime/platform/Platform.h"
#include "runtime/platform/sdl/DisplayWait.h"

#include <chrono>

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

    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::uint32_t mainWindowId = 0;
    std::optional<DisplayWait> display; ///< On X, where SDL's own wait costs more than it need.
};

} // namespace runtime
