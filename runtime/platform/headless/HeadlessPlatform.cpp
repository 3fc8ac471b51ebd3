/*
 * Plays a machine from memory: injected events come out in order, and time moves only when none
 * are waiting.
 */
#include "runtime/platform/headless/HeadlessPlatform.h"

#include <algorithm>

namespace runtime {

void HeadlessPlatform::inject(WindowEvent event, const Window* window) {
    // Without a window given, the main one must still be open.
    events.push_back({window ? window : open.front(), std::move(event)});
}

std::optional<Platform::Event> HeadlessPlatform::nextEvent(Milliseconds deadline) {
    if (events.empty()) {
        // A deadline already past gives a wait of 0, so the clock never runs back.
        const Milliseconds wait = std::max<Milliseconds>(deadline - time.now(), 0);
        speakers.pass(wait);
        time.advance(wait);
        return std::nullopt;
    }
    Event event = std::move(events.front());
    events.pop_front();
    return event;
}

std::unique_ptr<Window> HeadlessPlatform::openWindow(Kind, const std::string& title, Size size) {
    auto window = std::make_unique<HeadlessWindow>(title, size, [this](HeadlessWindow* closed) {
        std::erase(open, closed);
        // Queued events point to their window, so they must go with it. The handler uses the
        // platform, which must outlive its windows.
        std::erase_if(events, [closed](const Event& event) { return event.window == closed; });
    });
    open.push_back(window.get());
    return window;
}

std::unique_ptr<AudioDevice> HeadlessPlatform::openAudio(Source source) {
    return speakers.open(std::move(source));
}

bool HeadlessPlatform::launch(const std::string& link) {
    openedLinks.push_back(link);
    return true;
}

} // namespace runtime
