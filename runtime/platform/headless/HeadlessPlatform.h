#pragma once

#include "runtime/platform/Platform.h"
#include "runtime/platform/headless/HeadlessSpeakers.h"
#include "runtime/platform/headless/HeadlessWindow.h"

#include <deque>
#include <vector>

namespace runtime {

/// A platform without a screen or a device. It never sleeps: its clock jumps to each deadline, so
/// an hour of play takes no longer than its frames do.
class HeadlessPlatform final : public Platform {
public:
    HeadlessSpeakers speakers;
    std::vector<std::string> openedLinks;
    std::vector<NetworkInterface> interfaces;

    /// The open windows; the first is the main one.
    const std::vector<HeadlessWindow*>& windows() const { return open; }
    HeadlessWindow& window() const { return *open.front(); }

    /// Queues an event of the main window, or of another.
    void inject(WindowEvent event, const Window* window = nullptr);

    const Clock& clock() const override { return time; }
    std::optional<Event> nextEvent(Milliseconds deadline) override;
    std::unique_ptr<Window> openWindow(Kind kind, const std::string& title, Size size) override;
    std::unique_ptr<AudioDevice> openAudio(Source source) override;
    std::vector<NetworkInterface> networkInterfaces() const override { return interfaces; }

private:
    bool launch(const std::string& link) override;

    ManualClock time;
    std::vector<HeadlessWindow*> open;
    std::deque<Event> events;
};

} // namespace runtime
