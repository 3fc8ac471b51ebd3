/*
 * Turns key presses into moves of a point and into clicks on the target that has claimed it. Keys
 * and the "setCursorPosition" action both move it through `place`, but only key moves are checked
 * against the game's area.
 */
#include "game/core/MouseEmulator.h"

#include "game/core/Engine.h"
#include "runtime/display/Stage.h"

namespace game {
namespace {

constexpr double DEFAULT_STEP = 25;

/// One step along an axis, taken back if it leaves the game's area.
double stepped(double position, int direction, double step, double limit) {
    position += direction * step;
    if (position < 0)
        position += step;
    // With a step of 25 and a limit of 800, 790 goes to 815 and back to 790: the cursor stays put
    // and is not set to the edge.
    if (position > limit)
        position -= step;
    return position;
}

} // namespace

MouseEmulator::MouseEmulator(Engine& engine) : engine(engine) {
    positionAction = engine.actions.registerAction("setCursorPosition", {2}, [this](auto xy) {
        place({runtime::toNumber(xy[0]), runtime::toNumber(xy[1])});
    });
    // This waits for the adding because the cursor is on no stage while it is being built.
    const auto listenToKeys = [this] {
        keys = this->engine.scope.listen(stage()->keyPressed,
                                         [this](runtime::KeyEvent& key) { handleKey(key.code); });
    };
    addedToStage.connect(listenToKeys).detach();
    removedFromStage.connect([this] { keys.cancel(); }).detach();
}

void MouseEmulator::releaseActiveButton(const EmulatedMouseClickInterface& target) {
    if (activeButton() == &target)
        active.reset();
}

void MouseEmulator::place(runtime::Point position) {
    point = position;
    engine.diagnostics().trace("cursor x:{}", runtime::toText(point.x));
    engine.diagnostics().trace("cursor y:{}", runtime::toText(point.y));
}

void MouseEmulator::handleKey(int code) {
    using namespace runtime::key;
    const GameState& state = engine.state;
    const double step = state.numberOr("mouseEmulatedMoveAmount", DEFAULT_STEP);
    // A key that is no arrow gives 0 on both axes.
    const int across = (code == RIGHT ? 1 : 0) - (code == LEFT ? 1 : 0);
    const int down = (code == DOWN ? 1 : 0) - (code == UP ? 1 : 0);
    place({stepped(point.x, across, step, state.number("nativeGameWidth")),
           stepped(point.y, down, step, state.number("nativeGameHeight"))});

    // The lock keeps the target alive until its click has returned, even if the click removes it.
    if (const auto target = active.lock(); target && code == ENTER)
        target->registerClick(point.x, point.y);
}

} // namespace game
