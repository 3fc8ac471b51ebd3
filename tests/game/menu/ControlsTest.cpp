/*
 * Checks how menu controls answer the pointer, typed input, a virtual cursor and the variables
 * they are bound to. Each test builds a screen from item markup with `show`, sends input or sets
 * entries in `state`, and then reads the action log, item properties or pixels. `takeActions`
 * empties the log as it returns it, so an earlier call decides what a later one sees. Bound
 * variables are generally picked up in a frame, hence the `frames` calls between a change and its
 * check.
 */
#include "tests/game/menu/TestMenu.h"

namespace test {
namespace {

using namespace runtime;

class Controls : public testing::Test, protected TestMenu {};

// The markup below spans x 100 to 200 and y 100 to 140, so (120, 120) lies in it and (500, 500)
// does not.
constexpr Point INSIDE{120, 120};
constexpr Point OUTSIDE{500, 500};

/// An item of 100 by 40 that holds `INSIDE`.
std::string control(std::string_view type, std::string_view attributes,
                    std::string_view children = {}) {
    return fmt::format(R"(<item type="{}" x="100" y="100" width="100" height="40" {}>{}</item>)",
                       type, attributes, children);
}

// The first round presses on the button but lets go elsewhere, which logs the hover sound alone.
// The second does the reverse and fires: `action` is split at its semicolon into `one` and `two`,
// and `action2` follows.
TEST_F(Controls, AButtonActsOnAReleaseWhereverThePressBegan) {
    show(control("button", R"(medium="rect" action="one;two" action2="three")"));
    press(INSIDE);
    release(OUTSIDE);
    EXPECT_EQ(takeActions(), Texts{"mouseOverSound"});

    press(OUTSIDE);
    release(INSIDE);
    EXPECT_EQ(takeActions(), (Texts{"mouseOverSound", "buttonClickSound", "one", "two", "three"}));
}

TEST_F(Controls, AButtonThatIsInactiveSilentDeafOrDisposedDoesLess) {
    state.set("on", "false");
    // An inactive button still clicks audibly but withholds its action, a silent one does the
    // opposite, and one deaf to the mouse does neither. A touch logs no hover sound, so none is
    // expected here.
    for (auto [attribute, fired] : {std::pair{R"(enableVar="on")", Texts{"buttonClickSound"}},
                                    {R"(disableSound="true")", Texts{"go"}},
                                    {R"(mouseEnabled="false")", Texts{}}}) {
        show(control("button", fmt::format(R"(medium="rect" action="go" {})", attribute)));
        touch(INSIDE);
        EXPECT_EQ(takeActions(), fired) << attribute;
    }

    show(control("button", R"(medium="rect" action="go")"));
    screen->dispose();
    click(INSIDE);
    EXPECT_EQ(takeActions(), Texts{});
}

// The rollover colour comes from a variable and its opacity from the expression `1/2`, which must
// come out as 0.5.
TEST_F(Controls, HoverChangesColourAndOpacityAndATouchLeavesNothingLit) {
    state.set("lit", "0x00FF00");
    show(control("button", R"(medium="text" color="0x0000FF" rollover="{lit}" alpha="0.75")",
                 R"(<rollover alpha="1/2"/>)"));
    const auto look = [&] { return std::pair{item().label()->format().color, item().alpha.get()}; };

    moveTo(INSIDE);
    EXPECT_EQ(look(), std::pair(GREEN, 0.5));
    moveTo(OUTSIDE);
    EXPECT_EQ(look(), std::pair(BLUE, 0.75));
    // A touch has no later move that could end the hover, so the button must return to its plain
    // look by itself within a frame.
    touch(INSIDE);
    frames();
    EXPECT_EQ(look(), std::pair(BLUE, 0.75));
}

TEST_F(Controls, HoverSwapsAButtonsPictureAndAMissingOneDoesNotFlicker) {
    assets.registerBitmap("up1", plainBitmap({100, 40}, RED));
    assets.registerBitmap("over", plainBitmap({100, 40}, GREEN));
    state.set("n", 1);

    // The doubled braces leave `up{n}` after formatting, which the variable turns into `up1`. With
    // the key `gone` the hovered button shows the bare backdrop.
    for (auto [key, hovered] : {std::pair{"over", GREEN}, {"gone", BACKDROP}}) {
        show(
            control("button", fmt::format(R"(medium="bitmap" id="up{{n}}" overSource="{}")", key)));
        moveTo(INSIDE);
        frames(4);
        EXPECT_EQ(colorAt(INSIDE), hovered);
        // One hover sound after four frames proves that the hover began once. Were the button lost
        // from under the pointer when its picture vanished, it would leave and enter again and log
        // more sounds.
        EXPECT_EQ(takeActions(), Texts{"mouseOverSound"});
        moveTo(OUTSIDE);
        EXPECT_EQ(colorAt(INSIDE), RED);
    }
}

TEST_F(Controls, AVirtualClickReachesEveryVisibleActiveButtonThatItLiesStrictlyInside) {
    state.set("on", "false");
    show(control("button", R"(action="first" disableSound="true")") +
         control("button", R"(action="inactive" enableVar="on")") +
         control("button", R"(action="hidden" visible="false")") +
         control("button", R"(action="second" medium="bitmap" id="gone")"));

    // The edges do not count: x 100 is the left edge and y 140 the bottom one, while (199, 139) is
    // just inside. The last button is hit through its declared size, as its picture does not
    // exist.
    EXPECT_FALSE(screen->registerClick(100, 120));
    EXPECT_FALSE(screen->registerClick(120, 140));
    EXPECT_TRUE(screen->registerClick(199, 139));
    EXPECT_EQ(takeActions(), (Texts{"first", "buttonClickSound", "second"}));

    // A screen of zero opacity takes no virtual clicks, although its buttons are unchanged.
    screen->alpha = 0;
    EXPECT_FALSE(screen->registerClick(199, 139));
}

TEST(VirtualCursor, HoversAndClicksAButton) {
    TestMenu t({}, TestMenu::WITH_CURSOR);
    t.show(control("button", R"(medium="text" action="go")"));

    t.actions.doAction("setCursorPosition,120,120");
    t.frames(2);
    // The markup names no rollover colour, so red is the default for a hovered text.
    EXPECT_EQ(t.item().label()->format().color, RED);
    t.key(key::ENTER);
    EXPECT_EQ(t.takeActions(), (Texts{"mouseOverSound", "buttonClickSound", "go"}));
    EXPECT_EQ(t.engine.cursor->activeButton(), nullptr);

    t.frames();
    // x 200 is the button's right edge, which is already outside, so the hover ends and the text
    // returns to its default colour 0.
    t.actions.doAction("setCursorPosition,200,120");
    t.frames();
    EXPECT_EQ(t.engine.cursor->activeButton(), nullptr);
    EXPECT_EQ(t.item().label()->format().color, 0U);
}

// The variable starts as the boolean true, which is not the text `true`. The first click therefore
// yields the text `true` rather than `false`, and the following clicks alternate from there.
// `action2` stays unused.
TEST_F(Controls, AStateButtonTogglesItsVariableAsATextAndShowsItAtOnce) {
    state.set("v", true);
    show(control("stateButton", R"(medium="text" varName="v" action="toggleVar" action2="never"
                                   trueStateText="On {v}" falseStateText="Off")"));
    moveTo(INSIDE);
    // Drops the hover sound, which would otherwise show up in the first round below.
    takeActions();
    for (auto [value, shown] :
         {std::pair{"true", "On true"}, {"false", "Off"}, {"true", "On true"}}) {
        click(INSIDE);
        EXPECT_EQ(state.get("v"), Value(value));
        EXPECT_EQ(text(), shown);
        EXPECT_EQ(takeActions(), Texts{"buttonClickSound"});
    }

    // With this variable set, the state text is shown raw, its placeholder left unfilled.
    state.set("skipTranslations", "true");
    frames();
    EXPECT_EQ(text(), "On {v}");
}

// The matching `<state>` supplies text, colour, opacity and action together. The opacity of the
// first state holds right after `show`, without a frame.
TEST_F(Controls, AButtonWithStatesFollowsItsVariable) {
    state.set("grade", "easy");
    show(control("stateButton2", R"(medium="text" varName="grade" disableSound="true")",
                 R"(<state varValue="easy" text="Easy" alpha="0.5" action="toHard"/>
                    <state varValue="hard" text="Hard" color="0x00FF00" action="toEasy"/>)"));
    EXPECT_EQ(item().alpha, 0.5);

    state.set("grade", "hard");
    frames(2);
    EXPECT_EQ(text(), "Hard");
    EXPECT_EQ(item().label()->format().color, GREEN);
    click(INSIDE);
    EXPECT_EQ(takeActions(), Texts{"toEasy"});
}

// The four items share one label, so the texts differ by type alone, except for the last, an
// indicator told to fill its text in once.
TEST_F(Controls, OnlyIndicatorsAndButtonsKeepTheirTextUpToDate) {
    state.set("n", 1);
    const std::string_view label = R"(medium="text" text="{n}")";
    show(control("indicator", label) + control("button", label) + control("static", label) +
         control("indicator", std::string(label) + R"( updateOnlyOnce="true")"));
    state.set("n", 2);
    frames();
    EXPECT_EQ((Texts{text(0), text(1), text(2), text(3)}), (Texts{"2", "2", "1", "1"}));
}

TEST_F(Controls, ATextInputAndItsVariableFollowEachOther) {
    show(control("textInput", R"(medium="text" editVar="mail" selectable="true" text="ab")") +
         R"(<item type="textInput" editVar="other"/>)");
    EXPECT_EQ(state.text("mail"), "ab");

    // The click lands to the right of the short text, which puts the caret behind `ab`, so the
    // typed letter is appended.
    click({190, 122});
    send(windowEvent::Text{"c"});
    frames();
    EXPECT_EQ(state.text("mail"), "abc");

    // Setting the variable is followed by `updateToVariable`, the action that carries its value
    // back into the field.
    actions.doAction("setVar,mail,thanks;updateToVariable");
    frames();
    EXPECT_EQ(text(), "thanks");
    // An input without a text of its own does not create its variable.
    EXPECT_FALSE(state.isSet("other"));
}

TEST_F(Controls, ABarFillsItsFractionOfAFrameOrAPicture) {
    assets.registerBitmap("green", plainBitmap({80, 20}, GREEN));
    struct Case {
        const char* attributes;
        Value value;
        Rect bar;
        Rect frame;
    };
    // A drawn bar sits inside a frame one pixel thick. Horizontally 50 of 200 fills a quarter of
    // the inner 100, giving 25, and 300 of 200 runs on to 150 because nothing caps it. Vertically
    // a quarter of the inner 40 gives 10, measured from the bottom, so it starts at y 41. Without
    // a maximum the frame stays empty, and an unknown orientation draws nothing. A picture is cut
    // to its fraction and has no frame.
    for (auto [attributes, value, bar, frame] :
         {Case{R"(maxValue="200")", 50, {11, 11, 25, 42}, {10, 10, 102, 44}},
          {R"(maxValue="200" medium="rect")", "300", {11, 11, 150, 42}, {10, 10, 102, 44}},
          {R"(varIsPercent="true" orientation="vertical")",
           0.25,
           {11, 41, 100, 10},
           {10, 10, 102, 42}},
          {"", 50, {}, {10, 10, 102, 44}},
          {R"(maxValue="1" orientation="diagonal")", 1, {}, {}},
          {R"(maxValue="4" medium="bitmap" id="green")", 1, {10, 10, 20, 20}, {}},
          {R"(maxValue="4" medium="bitmap" id="green")", "junk", {}, {}},
          {R"(maxValue="4" medium="bitmap" id="green" orientation="vertical")",
           1,
           {10, 25, 80, 5},
           {}}}) {
        // Clears what the previous case left, so that the new bar starts without a value.
        state.set("v", nullptr);
        show(fmt::format(R"(<item type="bar" x="10" y="10" width="102" height="42" varName="v"
                                  color="0x00FF00" backColor="0x0000FF" {}/>)",
                         attributes));
        state.set("v", value);
        frames();
        state.set("v", NOT_A_NUMBER); // Leaves it as it is.
        frames();
        EXPECT_EQ(areaOf(GREEN), bar) << attributes;
        EXPECT_EQ(areaOf(BLUE), frame) << attributes;
    }
}

// Setting `shown` alone leaves the bar visible for a whole frame; the rule is read when `v`
// changes.
TEST_F(Controls, ABarLooksAtVisibleVarOnlyWhenItsValueChanges) {
    show(control("bar", R"(varName="v" visibleVar="shown")"));
    state.set("shown", "false");
    frames();
    EXPECT_TRUE(item().visible);
    state.set("v", 1);
    frames();
    EXPECT_FALSE(item().visible);
}

} // namespace
} // namespace test
