/*
 * Plays the app at random, one act at a time, with every choice drawn from the dice so that a seed
 * repeats a run. An act may first change the mood; the mood then selects a column of weights in
 * ACTS, and a draw over that column selects the method to run. Methods pick places in stage
 * coordinates and send clicks, keys and window events to the app. After each act the app settles,
 * unless it has exited, in which case the caller has to replace it.
 */
#include "tests/soak/Monkey.h"

#include <algorithm>
#include <cmath>

namespace test {

using namespace runtime;
using Action = windowEvent::Pointer::Action;

namespace {

// An average, as each act has one chance in this many of drawing a mood, and the draw may give the
// same one again.
constexpr int ACTS_PER_MOOD = 400;

/// The stage, and some of what lies around it.
constexpr Rect EVERYWHERE{-30, -30, 1084, 660};
// A fifth of the stage's 1024 by 600 in each direction, rounded.
constexpr Size SMALL_WINDOW{205, 120};
constexpr Size ODD_WINDOWS[] = {{1, 1}, {3, 900}, {1500, 2}, {600, 1024}, {1024, 600}};

constexpr int KEYS[] = {key::BACKSPACE,
                        key::TAB,
                        key::ENTER,
                        key::SPACE,
                        key::END,
                        key::HOME,
                        key::LEFT,
                        key::UP,
                        key::RIGHT,
                        key::DOWN,
                        key::DELETE,
                        'A',
                        'C',
                        'N',
                        'V',
                        'X',
                        0};
constexpr std::string_view TEXTS[] = {"a", "Z",  " ", "é",   "語", "🦉",
                                      "{", ";,", "%", "<b>", "\n"};

} // namespace

// The columns follow the order of Mood. Weights count only relative to their column, which need
// not reach a round sum: hunting adds up to 7792, so tapDifference gets 1200 of 7792, about 15 in
// 100.
const Monkey::Act Monkey::ACTS[] = {
    //                        hunting, wandering, banging
    {&Monkey::tapDifference, {1200, 50, 50}},
    {&Monkey::pressButton, {30, 600, 50}},
    {&Monkey::clickAnywhere, {1000, 1500, 3000}},
    {&Monkey::movePointer, {3000, 3000, 3000}},
    {&Monkey::turnWheel, {300, 500, 500}},
    {&Monkey::pressKey, {1000, 1000, 2000}},
    {&Monkey::typeText, {300, 500, 500}},
    {&Monkey::pause, {40, 100, 100}},
    {&Monkey::resize, {20, 60, 60}},
    {&Monkey::watchFrame, {300, 400, 300}},
    {&Monkey::wait, {600, 600, 100}},
    {&Monkey::waitLong, {1, 1, 1}},
    {&Monkey::closeWindow, {1, 4, 4}},
};

Monkey::Monkey(WholeApp& app, Dice& dice) : app(app), dice(dice) {
    app.resizeWindow(SMALL_WINDOW);
}

void Monkey::act() {
    if (dice.oneIn(ACTS_PER_MOOD))
        mood = static_cast<Mood>(dice.below(MOODS));
    int total = 0;
    for (const Act& act : ACTS)
        total += act.weights[mood];
    const Act* chosen = ACTS;
    // Walks along the table, using up the lot. While hunting, a lot of 1215 passes tapDifference,
    // which leaves 15, and stops at pressButton, as 15 is below 30. The lot is below the total, so
    // the walk ends within the table.
    for (int lot = dice.below(total); lot >= chosen->weights[mood]; ++chosen)
        lot -= chosen->weights[mood];
    (this->*chosen->perform)();

    // The server's pace must not decide what the next act meets, or a seed would not repeat.
    if (!app.hasExited())
        app.settle();
}

// With no difference to tap, only a hunting monkey goes looking for a scene; in the other moods a
// blind click takes its place.
void Monkey::tapDifference() {
    if (const std::vector<Rect> differences = app.differences(); !differences.empty())
        tap(anywhereIn(dice.oneOf(differences)));
    else if (mood != Hunting)
        clickAnywhere();
    else
        seekScene();
}

// Waits while the "options" button is in reach. Otherwise it prefers "resume" or "scenes", and
// with neither there any button may lead on.
void Monkey::seekScene() {
    const std::vector<Player::Button> buttons = app.buttonsInReach();
    if (std::ranges::count(buttons, "options", &Player::Button::name) > 0)
        wait();
    else if (!app.pressAnyOf({"resume", "scenes"}))
        pressButton();
}

void Monkey::pressButton() {
    const std::vector<Player::Button> buttons = app.buttonsInReach();
    if (buttons.empty())
        return clickAnywhere();
    // Starting again is slow, and the ways out are soon tried often enough.
    const auto [name, centre] = dice.oneOf(buttons);
    // Three times in four the pointer only comes to rest on a button to quit, which still tries
    // its hovering.
    if (!name.ends_with("quit") || dice.oneIn(4))
        tap(centre);
    else
        app.moveTo(centre);
}

void Monkey::clickAnywhere() {
    tap(anywhereIn(EVERYWHERE));
}

void Monkey::movePointer() {
    // Presses and releases that do not pair up make drags, and worse.
    const Action action = dice.oneOf(
        std::array{Action::Move, Action::Move, Action::Press, Action::Release, Action::Leave});
    // Window events carry window coordinates, so the place on the stage has to be converted first.
    const Point place = app.stage.toWindow().apply(anywhereIn(EVERYWHERE));
    app.send(windowEvent::Pointer{action, place, dice.oneIn(4)});
}

void Monkey::turnWheel() {
    app.send(windowEvent::Wheel{dice.between(-5, 5)});
}

void Monkey::pressKey() {
    // KEYS does not hold the back key, so these odds are its only chance: one in two while more
    // games are showing, one in 300 elsewhere.
    const int backKeyOdds = app.controller().showingMoreGames() ? 2 : 300;
    const int code = dice.oneIn(backKeyOdds) ? key::BACK : dice.oneOf(KEYS);
    app.send(KeyEvent{code, dice.oneIn(4), dice.oneIn(4)});
}

void Monkey::typeText() {
    app.send(windowEvent::Text{std::string(dice.oneOf(TEXTS))});
}

void Monkey::pause() {
    // A lost focus is regained by the next pause. A focus that is held gets lost three times in
    // four, and otherwise is reported a second time.
    focused = !focused || dice.oneIn(4);
    app.send(windowEvent::Focus{focused});
}

void Monkey::resize() {
    HeadlessWindow& window = app.platform.window();
    window.refusesFullScreen = dice.oneIn(3);
    window.density = dice.oneOf(std::array{1.0, 1.0, 1.25, 2.0});
    if (dice.oneIn(10)) {
        app.resizeWindow(dice.oneOf(ODD_WINDOWS));
        // Lets the app run frames at the odd size, which the resize below replaces before the act
        // is over.
        watchFrame();
    }
    // From 0.3 to 1.2 times the small window, each side on its own: 62 to 246 wide and 36 to 144
    // high, so the proportions change as well.
    const auto vary = [&](double side) { return std::round(side * dice.between(0.3, 1.2)); };
    app.resizeWindow({vary(SMALL_WINDOW.width), vary(SMALL_WINDOW.height)});
}

void Monkey::watchFrame() {
    app.frames();
}

void Monkey::wait() {
    lookAway(dice.below(500));
}

/// Long enough, at times, for a clock to run out.
void Monkey::waitLong() {
    lookAway(dice.below(150'000));
}

void Monkey::closeWindow() {
    app.send(windowEvent::Close{});
}

void Monkey::tap(Point point) {
    if (dice.oneIn(4))
        app.touch(point);
    else
        app.click(point);
}

Point Monkey::anywhereIn(const Rect& area) {
    return {dice.between(area.x, area.right()), dice.between(area.y, area.bottom())};
}

void Monkey::lookAway(Milliseconds time) {
    app.platform.window().minimised = true;
    // The condition is never met, so the whole time passes.
    app.waitFor([] { return false; }, time);
    app.platform.window().minimised = false;
}

} // namespace test
