/*
 * Plays the installed game through its menus. The main test walks the table of routes and presses
 * the buttons of each screen under three different pasts; after a press it normally looks for a
 * visible change and then for a way to a game in which a difference can still be found. The other
 * tests cover the fade of the first screen and what may carry over from an earlier game, a hint or
 * a pause. Both tables must name the same screens, except that the first needs no exit.
 */
#include "runtime/base/Text.h"
#include "tests/content/ShippedGame.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace test {
namespace {

using namespace runtime;
using Buttons = std::vector<std::string_view>;

/// The way to each screen from the first.
const std::map<std::string, Buttons> ROUTES{
    {"root", {}},
    {"selectDifficulty", {"play"}},
    {"sceneSelect", {"scenes"}},
    {"gallery", {"gallery"}},
    {"credits", {"credits"}},
    {"interface", {"play", "easy"}},
    {"optionsFromGame", {"play", "easy", "options"}},
    {"survival", {"survival"}},
    {"won", {"survival", "quit"}},
};

/// The button that leads from each screen towards the first.
const std::map<std::string, std::string_view> EXITS{
    {"selectDifficulty", "back"}, {"sceneSelect", "back"},  {"gallery", "back"},
    {"credits", "back"},          {"interface", "options"}, {"optionsFromGame", "mainMenu"},
    {"survival", "quit"},         {"won", "mainMenu"},
};

constexpr Milliseconds HINT_BAR_FILLS = 30'000;
constexpr Milliseconds SURVIVAL_RUNS_OUT = 125'000;

/// Adds each text that shows a raw value, or is too tall for its box.
void collectFaultyTexts(const Player& player, std::set<std::string>& faulty) {
    // A placeholder left unfilled, such as "{score}", is caught by its braces. The set keeps a
    // text once per screen, though this runs on every frame.
    for (const TextField* field : player.texts()) {
        const std::string& text = field->text();
        if (text.find_first_of("{}") != text.npos || contains(text, "null") ||
            contains(text, "NaN") || field->textHeight() > field->size().height)
            faulty.insert(player.screen() + ": " + text);
    }
}

void leaveForFirstScreen(Player& player) {
    // Two steps are enough for the longest ways: interface, optionsFromGame, root, and survival,
    // won, root. The screen is tested first, since EXITS has no entry for root.
    for (int step = 0; step < 2 && player.screen() != "root"; ++step)
        player.press(EXITS.at(player.screen()));
    ASSERT_EQ(player.screen(), "root");
}

void expectWayBackToAGame(ShippedGame& game) {
    if (game.player.screen() != "interface") {
        leaveForFirstScreen(game.player);
        game.follow(ROUTES.at("interface"));
    }
    ASSERT_EQ(game.player.screen(), "interface");
    // The place is remembered so that the find is known to have counted: afterwards another
    // difference, or none, must be next.
    const std::optional<Point> difference = game.player.spotDifference();
    ASSERT_TRUE(game.player.findOne());
    EXPECT_NE(game.player.spotDifference(), difference);
}

void winLastScene(ShippedGame& game) {
    game.follow({"scenes"});
    // The twelfth button stands for the last scene, so winning this one alone ends the game.
    game.player.press(game.player.buttons().at(11).centre);
    game.playOn();
    ASSERT_EQ(game.player.screen(), "won");
}

enum class Past { BeforeAGame, AfterLeavingAGame, AfterAWin };
// Indexed by the position in testing::Values below, so both must keep the same order.
constexpr const char* PAST_NAMES[] = {"BeforeAGame", "AfterLeavingAGame", "AfterAWin"};

// Keeps one game for many buttons where the past allows it. BeforeAGame builds a new one for each
// arrival; the others do so only at the start and after the quit button has ended the last one.
class EveryButton : public testing::TestWithParam<Past> {
protected:
    /// Brings the player to the screen, with the past that is being tested.
    void arriveAt(const std::string& screen) {
        const bool afresh = !game || GetParam() == Past::BeforeAGame;
        if (afresh) {
            game.emplace();
            // Also what shows for no longer than a transition.
            game->scope.everyFrame([this] { collectFaultyTexts(game->player, faultyTexts); })
                .detach();
        }
        leaveForFirstScreen(game->player);

        if (GetParam() == Past::AfterLeavingAGame && afresh)
            game->follow(ROUTES.at("interface"));
        // The route to "won" goes through a survival that was given up, so a real win has to bring
        // the player there. For root the scene is won again, because the check of the button
        // before has led into a new game.
        if (GetParam() == Past::AfterAWin && (afresh || screen == "root" || screen == "won"))
            winLastScene(*game);
        if (game->player.screen() != screen) {
            leaveForFirstScreen(game->player);
            game->follow(ROUTES.at(screen));
        }
        if (screen == "interface")
            game->player.wait(HINT_BAR_FILLS);
        ASSERT_EQ(game->player.screen(), screen);
    }

    void tryOut(const Player::Button& button) {
        if (game->player.screen() == "root" && button.name == "quit") {
            game->click(button.centre);
            EXPECT_TRUE(game->waitFor([this] { return game->app.windows().isExiting(); }));
            // The app is exiting, so the next arrival has to build a new game.
            game.reset();
            return;
        }

        const BitmapPtr before = game->screenshot();
        game->player.press(button.centre);
        game->player.wait(300);
        // One of the gallery's pictures is on show already.
        if (button.name != "pictures") {
            EXPECT_FALSE(std::ranges::equal(before->pixels(), game->screenshot()->pixels()));
        }
        if (button.name == "moreGames")
            game->player.press(button.centre);
        expectWayBackToAGame(*game);
    }

    // Declared before the game and so destroyed after it, as the game's frame listener writes
    // here.
    std::set<std::string> faultyTexts;
    std::optional<ShippedGame> game;
};

TEST_P(EveryButton, DoesSomethingAndLeavesAWayBackToAGame) {
    for (const auto& [screen, route] : ROUTES) {
        ASSERT_NO_FATAL_FAILURE(arriveAt(screen));
        // Taken once, because trying a button leaves this screen; arriveAt brings the player back
        // before each one.
        const std::vector<Player::Button> buttons = game->player.buttons();
        EXPECT_FALSE(buttons.empty()) << screen;
        for (const Player::Button& button : buttons) {
            SCOPED_TRACE(screen + "/" + button.name);
            ASSERT_NO_FATAL_FAILURE(arriveAt(screen));
            ASSERT_NO_FATAL_FAILURE(tryOut(button));
        }
    }
    EXPECT_EQ(faultyTexts, std::set<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Menus, EveryButton,
                         testing::Values(Past::BeforeAGame, Past::AfterLeavingAGame,
                                         Past::AfterAWin),
                         [](const auto& run) { return PAST_NAMES[run.index]; });

TEST(Menus, TheFirstScreenFadesInAsOnePictureSoThatDarkLettersShowFromTheStart) {
    TestApp app;
    const shell::QNGameWrapper shell{app.scope, app.services,
                                     Xml::parse(readFile(app.services.descriptor))};
    const Player player{app};
    const auto ribbon = [&]() -> const TextField* {
        for (const TextField* field : player.texts())
            if (field->text() == "Spot the difference")
                return field;
        return nullptr;
    };
    ASSERT_TRUE(app.waitFor([&] { return ribbon() != nullptr; }));
    const PixelRect box =
        PixelRect::nearest(app.stage.toFrame().apply(ribbon()->boundsIn(app.stage)));

    // The green of each pixel of the ribbon and its letters.
    const auto greens = [&](const Bitmap& frame) {
        std::vector<double> values;
        for (int y = box.y; y < box.bottom(); ++y)
            for (int x = box.x; x < box.right(); ++x)
                values.push_back((frame.pixel(x, y) >> 8) & 0xFF);
        return values;
    };
    std::vector<std::vector<double>> fade;
    for (int frame = 0; frame < 120; ++frame) {
        fade.push_back(greens(*app.screenshot()));
        app.frames();
    }
    const std::vector<double> end = greens(*app.screenshot());

    // While the screen fades in, every pixel is the same share of its final value.
    int checked = 0;
    for (const std::vector<double>& frame : fade) {
        // Sums of 30,000 and 60,000 give a share of 0.5, so a pixel that ends at 200 must now be
        // within 2 of 100. Letters that faded on their own would stray from that.
        const double share =
            std::reduce(frame.begin(), frame.end()) / std::reduce(end.begin(), end.end());
        if (share < 0.05 || share > 0.95)
            continue;
        ++checked;
        double worst = 0;
        for (std::size_t i = 0; i < end.size(); ++i)
            worst = std::max(worst, std::abs(frame[i] - share * end[i]));
        EXPECT_LE(worst, 2) << "at " << share << " of the way";
    }
    // Guards against passing without evidence: if the fade were missed, the loop would have
    // skipped every frame.
    EXPECT_GT(checked, 10);
}

TEST(Menus, SurvivalThatWasLeftNeverInterruptsAGame) {
    ShippedGame game;
    game.follow({"survival", "quit", "mainMenu", "play", "easy"});
    // A survival clock that still ran would end within this wait and take the player off the
    // game's screen.
    game.player.wait(SURVIVAL_RUNS_OUT);
    EXPECT_EQ(game.player.screen(), "interface");
}

TEST(Menus, AHintsSparkleStaysWithItsScene) {
    ShippedGame game;
    game.advance(2000);
    const BitmapPtr firstScreen = game.screenshot();
    game.follow({"play", "easy"});
    game.player.wait(HINT_BAR_FILLS);
    game.follow({"hint3", "options", "mainMenu"});
    EXPECT_TRUE(std::ranges::equal(firstScreen->pixels(), game.screenshot()->pixels()));
}

TEST(Menus, APauseKeepsTapsFromTheSceneAndHoldsTheClockEvenBetweenScenes) {
    ShippedGame game;
    game.follow({"play", "easy"});
    for (int find = 0; find < 3; ++find)
        game.player.findOne();
    // The fourth difference is clicked and options pressed straight after, so the pause falls
    // between the first scene and the second.
    game.click(game.player.spotDifference().value());
    game.follow({"options"});

    game.player.wait(20'000);
    // Cleared so that a sound can only come from the tap below, where silence shows that it did
    // not reach the scene.
    game.soundsPlayed.clear();
    game.click({200, 100});
    EXPECT_TRUE(game.soundsPlayed.empty());
    game.follow({"resume"});
    EXPECT_TRUE(game.player.reads("2/12"));
    EXPECT_TRUE(game.player.reads("150"));
}

} // namespace
} // namespace test
