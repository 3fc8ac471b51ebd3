#include "runtime/platform/headless/HeadlessPlatform.h"

#include <algorithm>

namespace runtime {

void HeadlessPlatform::inject(WindowEvent event, const Window* window) {
    events.push_back({window ? window : open.front(), std::move(event)});
}

std::optional<Platform::Event> HeadlessPlatform::nextEvent(Milliseconds deadline) {
    if (events.empty()) {
        time.advance(std::max<Milliseconds>(deadline - time.now(), 0));
        return std::nullopt;
    }
    Event event = std::move(events.front());
    events.pop_front();
    return event;
}

std::unique_ptr<Window> HeadlessPlatform::openWindow(Kind, const std::string& title, Size size) {
    auto window = std::make_unique<HeadlessWindow>(title, size, [this](HeadlessWindow* closed) {
        std::erase(open, closed);
        std::erase_if(events, [closed](const Event& event) { return event.window == closed; });
    });
    open.push_back(window.get());
    return window;
}

} // namespace runtime
