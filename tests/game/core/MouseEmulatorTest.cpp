/*
 * Steers the emulated cursor with keys and actions, then checks where it stands and which button
 * Enter clicks.
 */
#include "game/core/MouseEmulator.h"

#include "tests/game/TestEngine.h"

namespace test {
namespace {

using namespace runtime;

class Target : public Sprite, public game::EmulatedMouseClickInterface {
public:
    bool registerClick(double atX, double atY) override {
        clicks.push_back({atX, atY});
        return true;
    }

    std::vector<Point> clicks;
};

TEST(MouseEmulator, ArrowKeysStepWithinTheGame) {
    TestEngine game;
    const auto cursor = game.stage.add<game::MouseEmulator>(game.engine);
    for (const int code : {key::LEFT, key::UP, key::RIGHT, key::DOWN, key::DOWN})
        game.key(code);
    // Left and up end at the edge; one step of 25 to the right and two down then give (25, 50).
    EXPECT_EQ(cursor->mousePoint(), (Point{25, 50}));

    game.actions.doAction("setCursorPosition,785,595;setVar,mouseEmulatedMoveAmount,10");
    for (const int code : {key::RIGHT, key::RIGHT, key::DOWN})
        game.key(code);
    // The first step goes from 785 to 795. The second would reach 805 and is dropped whole, not
    // shortened to the edge, as is the step down to 605.
    EXPECT_EQ(cursor->mousePoint(), (Point{795, 595}));
}

TEST(MouseEmulator, EnterClicksTheTargetForAsLongAsItExists) {
    TestEngine game;
    const auto cursor = game.stage.add<game::MouseEmulator>(game.engine);
    auto target = std::make_shared<Target>();
    game.actions.doAction("setCursorPosition,30,40");
    cursor->setActiveButton(*target);
    // A release by a button other than the active one changes nothing.
    cursor->releaseActiveButton(Target());
    game.key(key::ENTER);
    EXPECT_EQ(target->clicks, (std::vector<Point>{{30, 40}}));

    // The emulator does not keep its button alive, so Enter must notice that it is gone.
    target.reset();
    game.key(key::ENTER);
    EXPECT_EQ(cursor->activeButton(), nullptr);
}

} // namespace
} // namespace test
