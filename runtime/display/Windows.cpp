/*
 * Owns the stages of the app's windows, hands each event to the stage it concerns and turns the
 * focus of single windows into one active state for the app. The first stage is the main one: it
 * is made in the constructor and not erased, and it alone emits activated and deactivated. A loss
 * of focus only starts a timer, which a gain in any of the windows cancels.
 */
#include "runtime/display/Windows.h"

#include "runtime/base/Error.h"
#include "runtime/loop/Scope.h"

#include <algorithm>
#include <utility>

namespace runtime {

Windows::Windows(Scope& scope, WindowSystem& system, const std::string& title, bool utilityWindows)
    : scope(scope), system(system), utilityWindows(utilityWindows) {
    stages.push_back(std::make_shared<Stage>(
        scope, system.openWindow(WindowSystem::Kind::Main, title, STAGE_SIZE), STAGE_SIZE));
}

std::shared_ptr<Stage> Windows::openUtilityWindow(const std::string& title, Size size) {
    if (!utilityWindows)
        throw Error("utility windows are not available");
    auto stage = std::make_shared<Stage>(
        scope, system.openWindow(WindowSystem::Kind::Utility, title, size), size);
    stage->setScaleMode(ScaleMode::NoScale);
    stage->setAlign(StageAlign::TopLeft);
    stage->backgroundColor = WHITE;
    stages.push_back(stage);
    return stage;
}

void Windows::handle(const Window& window, const WindowEvent& event) {
    const auto place =
        std::ranges::find(stages, &window, [](const auto& stage) { return &stage->window(); });
    // An event may still arrive for a window whose stage has been removed; it is dropped.
    if (place == stages.end())
        return;
    // Holds the stage through the call, so that it survives its removal from the list below.
    const std::shared_ptr<Stage> target = *place;

    if (const auto* focus = std::get_if<windowEvent::Focus>(&event)) {
        noticeFocus(window, focus->gained);
    } else if (!std::holds_alternative<windowEvent::Close>(event)) {
        target->handle(event);
    } else if (place == stages.begin()) {
        // Closing the main window skips the grace period, so deactivated is emitted before the app
        // is marked as exiting.
        setActive(false);
        exit();
    } else {
        stages.erase(place);
        target->window().hide();
        // A closed window counts as one that lost the focus, which also keeps focused from
        // pointing at a window that is gone.
        noticeFocus(window, false);
    }
}

long Windows::render() {
    long repainted = 0;
    // By position: a hover that a repaint uncovers may open a window.
    for (std::size_t i = 0; i < stages.size(); ++i)
        repainted += stages[i]->render();
    return repainted;
}

void Windows::noticeFocus(const Window& window, bool gained) {
    if (gained) {
        focused = &window;
        focusGrace.cancel();
        setActive(true);
    } else if (focused == &window || !focused) {
        focused = nullptr;
        focusGrace = scope.after(FOCUS_GRACE, [this] { setActive(false); });
    }
}

void Windows::setActive(bool now) {
    // Emits only when the state flips. As active is true at first, the first gain of focus is
    // silent.
    if (std::exchange(active, now) != now)
        scope.run([&] { (now ? stage().activated : stage().deactivated).emit(); });
}

} // namespace runtime
