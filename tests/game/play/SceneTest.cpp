/*
 * Tests a played scene, from the functions that choose and deal its differences up to taps, hints,
 * timeouts and the ownership of pixels. The first two tests call those functions directly and feed
 * them scripted numbers, so the random choices are fixed. Most of the others build a FixtureGame,
 * play it, send taps or actions, advance the clock and then read variables and drawn colours.
 * Fades and shakes take time, so the clock has to move before their result is read.
 */
#include "game/SceneClipEffect.h"
#include "tests/game/play/FixtureGame.h"

namespace test {
namespace {

using namespace runtime;
using game::PatchState;

std::vector<Xml> difAreas(std::initializer_list<std::string> attributes) {
    std::vector<Xml> elements;
    for (const std::string& each : attributes)
        elements.push_back(Xml::parse("<difArea " + each + "/>"));
    return elements;
}

/// Gives the numbers in turn, and fails the test unless exactly those are drawn.
class Script {
public:
    explicit Script(std::vector<double> numbers) : numbers(std::move(numbers)) {}
    ~Script() { EXPECT_EQ(drawn, numbers.size()); }

    // One number too many makes at() throw, and one too few is caught by the destructor. The
    // lambda holds this, so a Script must stay where it was built and outlive its last draw.
    const game::RandomDraw draw = [this] { return numbers.at(drawn++); };

private:
    std::vector<double> numbers;
    std::size_t drawn = 0;
};

double alphaOfCopy(const game::DifferenceImage& image, std::size_t patch) {
    return image.difAreaList().at(patch)->patchAlpha();
}

TEST(DifferenceChoice, TakesTheFixedPatchesFirstAndDrawsTheRestFromThePoolOfTheMode) {
    const auto areas =
        difAreas({"", R"(difficulty="hard")", R"(difficulty="")",
                  R"(alwaysInclude="true" difficulty="hard")", "", R"(difficulty="odd")"});
    struct Case {
        double count;
        std::string mode;
        std::vector<double> draws;
        std::vector<std::size_t> chosen;
    };
    // Patch 3 is always included and comes first. In the first case the normal pool is 0, 2, 4:
    // 0.99 of three picks index 2, patch 4, and 0.5 of the remaining two picks index 1, patch 2. A
    // count of 6 takes the whole pool in order without a draw. The mode "odd" adds nothing,
    // although patch 5 carries that word, and a count of 0.5 or NaN leaves only the fixed patch.
    // In the last case 7 lands on the end of the pool and -1 on its start.
    for (const auto& [count, mode, draws, chosen] : {
             Case{3, "normal", {0.99, 0.5}, {3, 4, 2}},
             {6, "normal", {}, {3, 0, 2, 4}},
             {5, "hard", {0.2}, {3, 1}},
             {5, "odd", {}, {3}},
             {0.5, "normal", {}, {3}},
             {NOT_A_NUMBER, "normal", {}, {3}},
             {3, "normal", {7, -1}, {3, 4, 0}}, // A host's numbers, out of range.
         }) {
        const Script script(draws);
        EXPECT_EQ(game::generateRandomSelections(areas, count, mode, script.draw), chosen)
            << count << mode;
    }
}

TEST(DifferenceChoice, DrawsOncePerPatchAndThenTwicePerDifference) {
    const auto areas = difAreas({"", R"(hidden="true")", R"(hidden="true")", "", "", ""});
    const std::vector<std::size_t> chosen{5, 2, 3, 4};
    // The first flag marks a difference, and the next two say which picture shows the patch. The
    // last is what tells a missing patch from an extra one: it is set for the missing kind.
    constexpr PatchState BOTH{false, true, true, true};
    constexpr PatchState NEITHER{};
    constexpr PatchState EXTRA_ON_FIRST{true, true, false, false};
    constexpr PatchState EXTRA_ON_SECOND{true, false, true, false};
    constexpr PatchState MISSING_ON_FIRST{true, false, true, true};
    constexpr PatchState MISSING_ON_SECOND{true, true, false, true};

    for (const auto& [side, states] : {
             std::pair{"", std::vector{BOTH, NEITHER, EXTRA_ON_SECOND, MISSING_ON_FIRST,
                                       MISSING_ON_SECOND, EXTRA_ON_FIRST}},
             {"1",
              {NEITHER, NEITHER, EXTRA_ON_FIRST, EXTRA_ON_FIRST, EXTRA_ON_FIRST, EXTRA_ON_FIRST}},
             {"2",
              {BOTH, NEITHER, MISSING_ON_SECOND, MISSING_ON_SECOND, MISSING_ON_SECOND,
               MISSING_ON_SECOND}},
         }) {
        // Six numbers go to the six patches, then a pair to each chosen patch in the order 5, 2,
        // 3, 4. In a pair, .9 means extra and .1 missing, then .9 means the first picture and .1
        // the second: patch 2 gets .9 and .1, so it is extra on the second. A given side overrides
        // those outcomes, yet all fourteen numbers must still be drawn.
        const Script script({.9, .9, .9, .1, .1, .1, .9, .9, .9, .1, .1, .9, .1, .1});
        EXPECT_EQ(game::dealPatchStates(areas, chosen, side, script.draw), states) << side;
    }
}

TEST(Scene, LaysItsPicturesOutByTheirShapeAndCutsThemToTheArea) {
    struct Case {
        Size picture;
        std::string gaps;
        Point first;
        Point second;
        Point onSeparator;
    };
    // A picture wider than high is stacked, the others stand side by side. At 400 by 400 the top
    // is (520 - 400) / 2 = 60. At 401 by 400 with a gap of 10, each half is (520 - 10) / 2 = 255
    // high, so the second starts at 265. A height of 620 gives -50, which is cut, and there the
    // separator is drawn 20 wide around x 400 and covers 409 despite a gap of 0.
    for (const auto& [picture, gaps, first, second, onSeparator] : {
             Case{{400, 400}, "", {0, 60}, {401, 60}, {399.5, 300}},
             {{401, 400}, R"(vGap="10")", {0, 0}, {0, 265}, {300, 256}},
             {{399, 620}, R"(hGap="0" hGapDrawOver="20")", {0, -50}, {400, -50}, {409, 300}},
         }) {
        FixtureGame app(
            {.layout = R"(sceneWidth="800" sceneHeight="520" )" + gaps, .pictureSize = picture});
        app.play();
        EXPECT_EQ(app.scene().getOrgRect(), Rect::of(picture).translated(first));
        EXPECT_EQ(app.scene().getDifRect(), Rect::of(picture).translated(second));
        EXPECT_EQ(app.colorIn(onSeparator), 0U) << gaps;
        // Row 525 lies below the 520 rows of the scene; the second and third pictures would reach
        // it if they were not cut.
        EXPECT_NE(app.colorIn({5, 525}), Fixture::PICTURE) << gaps;
        app.find(0);
        EXPECT_EQ(app.scene().foundNumber(), 1) << gaps;
    }
}

TEST(Scene, ATapGoesToTheNearestDifferenceWithinTheTolerance) {
    struct Case {
        std::string tolerance;
        Point tap;
        double score;
    };
    // The first patch spans 20 to 60 across and 100 to 140 down, edges included, and the next
    // begins at 80. A tolerance of 10 is a true distance: (14, 92) is 6 and 8 away, exactly 10,
    // while (14, 91) is just beyond. At x 70 both patches are 10 away and the later one wins,
    // which shows as 110 points instead of 100. A tolerance that is no number makes even a tap
    // inside a patch miss.
    for (const auto& [tolerance, tap, score] : {
             Case{"0", {60, 140}, 100},
             {"0", {61, 120}, 0},
             {"10", {14, 92}, 100},
             {"10", {14, 91}, 0},
             {"15", {69, 120}, 100},
             {"15", {70, 120}, 110}, // A tie.
             {"wide", {40, 120}, 0},
             {"0", {160, 120}, 0}, // A patch that is no difference.
             {"30", {150, 120}, 110},
         }) {
        FixtureGame app(
            {.vars = {{"clickTolerance", tolerance}}, .patches = {"", "", R"(difficulty="hard")"}});
        app.play();
        app.clickAt(tap);
        EXPECT_EQ(app.state.number("score"), score) << tolerance << " at " << tap.x;
        EXPECT_EQ(app.state.number("missedClicks"), score == 0 ? 1 : 0);
    }
}

TEST(Scene, NeitherAFoundDifferenceNorItsOwnMenuCountsATap) {
    FixtureGame app({.inScene = R"(<item type="button" medium="rectFilled" x="80" y="100")"
                                R"( width="40" height="40" action="setVar,took,yes"/>)"});
    app.play();
    app.find(0);
    // This is the already found patch in the second picture, 401 to the right of its first copy.
    // The next tap hits the button lying over the second patch, so its action runs and the patch
    // stays unfound.
    app.clickAt({441, 120});
    app.find(1);
    EXPECT_EQ(app.state.text("took"), "yes");
    EXPECT_EQ(app.state.number("score"), 100);
    EXPECT_EQ(app.state.number("missedClicks"), 0);
}

TEST(Scene, AFindMakesThePicturesAlike) {
    struct Case {
        std::string matchClick;
        Point tap;
        double alpha;
        std::string action;
    };
    // With matchClick on, the tapped picture takes on the look of the other: a tap on the first,
    // which shows the patch, removes it from both, and a tap on the second adds it to both. With
    // it off, the same tap on the first picture ends with the patch in both. The action that runs
    // matches the final state.
    for (const auto& [matchClick, tap, alpha, action] : {
             Case{"true", {40, 120}, 0, "out"},
             {"true", {441, 120}, 1, "in"},
             {"false", {40, 120}, 1, "in"},
         }) {
        FixtureGame app(
            {.vars = {{"matchClick", matchClick}},
             .scene = R"(findcount="2" correctSide="2")",
             .patches = {R"(visibleAction="setVar,ran,in" invisibleAction="setVar,ran,out")"}});
        app.play();
        app.clickAt(tap);
        app.advance(2100);
        EXPECT_EQ(alphaOfCopy(*app.scene().orgImage, 0), alpha);
        EXPECT_EQ(alphaOfCopy(*app.scene().difImage, 0), alpha);
        EXPECT_EQ(app.colorIn({425, 105}), alpha == 1 ? Fixture::PATCH : Fixture::PICTURE);
        EXPECT_EQ(app.state.text("ran"), action);
    }
}

TEST(Scene, APatchFollowsItsVariable) {
    // Being hard, the patch is no difference in a normal game, and being hidden it starts out of
    // sight, so only the variable can bring it into both pictures.
    FixtureGame app({.patches = {R"(visibleVar="bubble" difficulty="hard" hidden="true")"}});
    app.play();
    app.state.set("bubble", "true");
    app.frames(2);
    EXPECT_EQ(app.colorIn({25, 105}), Fixture::PATCH);
    EXPECT_EQ(app.colorIn({426, 105}), Fixture::PATCH);
    EXPECT_TRUE(app.traced("playBubbleSound"));

    app.state.set("bubble", "false");
    app.frames();
    EXPECT_EQ(app.colorIn({25, 105}), Fixture::PICTURE);
}

TEST(Scene, AHintLandsOnTheCopyThatShowsItsPatchAndOnlySmallOnesShake) {
    struct Case {
        int level;
        Size patch;
        bool shakes;
    };
    // A level 2 hint shakes a patch of up to 150 on each side; at 151, or at level 1, the patch
    // fades instead. The checks at 900 ms catch the effect under way, those at 2100 ms its
    // complete undoing.
    for (const auto& [level, patch, shakes] :
         {Case{1, {40, 40}, false}, {2, {150, 150}, true}, {2, {151, 40}, false}}) {
        FixtureGame app({.scene = R"(correctSide="1")", .patchSize = patch});
        app.play();
        app.draws = {0.1, 0.0, 0.6}; // The second picture is asked first, in vain.
        EXPECT_TRUE(app.scene().showHint(level));
        EXPECT_TRUE(app.draws.empty());

        const game::DifferenceArea& copy = *app.scene().orgImage->difAreaList()[2];
        app.advance(900);
        EXPECT_EQ(copy.x != 140, shakes) << level;
        EXPECT_EQ(copy.alpha < 0.5, !shakes) << level;
        app.advance(1200);
        EXPECT_EQ(copy.x, 140);
        EXPECT_EQ(copy.alpha, 1);
    }
}

TEST(Scene, AShakeDuringAShakeLeavesThePatchInItsPlace) {
    FixtureGame app({.scene = R"(correctSide="1")"});
    app.play();
    game::DifferenceArea& copy = *app.scene().orgImage->difAreaList()[2];
    // The second hint starts 400 ms into the first, while the patch may be off its place. Taking
    // that position as home would leave it displaced for good.
    for (int hint = 0; hint < 2; ++hint) {
        EXPECT_TRUE(copy.showHint(2));
        app.advance(400);
    }
    app.advance(2000);
    EXPECT_EQ(copy.x, 140);
}

TEST(Scene, TimesOutAtTheFirstTickPastTheTimeAllowed) {
    FixtureGame app({.config = R"(<timeBonus onTimeout="startGameEasy"/>)"});
    app.start();
    app.engine.actions.doAction("startGameHard");
    // The hard game allows 90 seconds, so half of it is gone here. At exactly zero the play count
    // is still 1; the timeout action waits for the tick after that and starts an easy game of 150
    // seconds.
    app.advance(45'000);
    EXPECT_EQ(app.state.number("timeLeft"), 0.5);
    app.advance(45'000);
    EXPECT_EQ(app.state.number("secondsLeft"), 0);
    EXPECT_EQ(app.state.number("playCount"), 1);
    app.advance(1000); // The action drops the very scene whose clock has fired it.
    EXPECT_EQ(app.state.number("playCount"), 2);
    EXPECT_EQ(app.state.number("secondsLeft"), 150);
}

TEST(Scene, OnlyTheOneOnShowHoldsPixelsAndAnyCanBeCaptured) {
    game::GameContent content = Fixture().content();
    const BitmapPtr pixels = content.scenes[0].picture->bitmap();
    FixtureGame app(std::move(content), HeadlessApp::defaultOptions());
    // Counted before play, so this is the number of owners with no scene on show. The count must
    // return to it once the scene is solved, and again after a capture, which may hold the pixels
    // only while it draws.
    const long owners = pixels.use_count();
    app.play();
    const auto first = app.hosted.round().curScene();
    app.solveScene();
    app.frames(2);
    EXPECT_EQ(pixels.use_count(), owners);

    EXPECT_EQ(first->getBitmapData("currentDif")->pixel(5, 5), 0xFF000000 | Fixture::PICTURE);
    EXPECT_EQ(first->getBitmapData("other"), nullptr);
    EXPECT_EQ(pixels.use_count(), owners);
}

TEST(BrennickTimer, ACountdownCompletesAtEveryTickWithNoTimeLeft) {
    TestApp app;
    // Ticks of 500 ms take the time from 1 to 0.5, 0 and -0.5 within 1600 ms. The last two each
    // complete, and after stop() no further tick arrives.
    game::BrennickTimer timer(app.scope, 500, true, 1);
    int completions = 0;
    const Handle listener = timer.completed.connect([&] { ++completions; });
    timer.start();
    app.advance(1600);
    timer.stop();
    app.advance(1000);
    EXPECT_EQ(timer.time, -0.5);
    EXPECT_EQ(completions, 2);
}

TEST(SceneClipEffect, ShowsItsClipUntilTheLastFrame) {
    TestApp app;
    const auto clip = std::make_shared<Sprite>();
    const auto effect = app.stage.add<game::SceneClipEffect>(app.scope, clip, 4);
    int completions = 0;
    const Handle listener = effect->completed.connect([&] { ++completions; });
    effect->run();
    app.frames(2);
    EXPECT_TRUE(clip->stage());
    app.frames(5);
    EXPECT_FALSE(clip->stage());
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace test
