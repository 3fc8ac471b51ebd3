#pragma once

#include "tests/soak/WholeApp.h"

namespace test {

/// A player without a plan. Blind clicks alone would never finish a scene, so the monkey has moods:
/// for a while it hunts differences, then it wanders through the menus, then it bangs on
/// everything.
class Monkey {
public:
    Monkey(WholeApp& app, Dice& dice);

    /// One click, key, pause, resize or wait.
    void act();

private:
    enum Mood { Hunting, Wandering, Banging, MOODS };
    struct Act {
        void (Monkey::*perform)();
        std::array<int, MOODS> weights;
    };
    static const Act ACTS[];

    void tapDifference();
    /// A game that starts at a late scene is soon won.
    void seekScene();
    void pressButton();
    void clickAnywhere();
    void movePointer();
    void turnWheel();
    void pressKey();
    void typeText();
    void pause();
    void resize();
    void watchFrame();
    void wait();
    void waitLong();
    void closeWindow();

    void tap(runtime::Point point);
    runtime::Point anywhereIn(const runtime::Rect& area);
    /// The window is minimised meanwhile, as painting is what costs.
    void lookAway(runtime::Milliseconds time);

    WholeApp& app;
    Dice& dice;
    Mood mood = Wandering;
    bool focused = true;
};

} // namespace test
