/*
 * Checks the attributes that menu items have in common: position, medium, visibility and activity
 * rules, states, texts, filters and animations. The tests write markup, set the variables it
 * refers to, and compare the result after `show` or after further frames. Rules and indicator
 * texts are worked out again from frame to frame, so a changed variable needs a call of `frames`,
 * while filters wait for the action `updateFilters`.
 */
#include "tests/game/menu/TestMenu.h"

namespace test {
namespace {

using namespace runtime;

class MenuItem : public testing::Test, protected TestMenu {};

TEST_F(MenuItem, EachMediumIsDrawnWhereTheExpressionsPutIt) {
    const auto clip = std::make_shared<Sprite>();
    clip->graphics.drawRect({0, 0, 5, 6}, Color{BLUE});
    assets.registerClip("clip", clip);
    assets.registerBitmap("leaf3", plainBitmap({20, 10}, GREEN));
    state.set("n", 3);

    // With n at 3, x becomes 30. The division groups from the right, so `8/4/2` is 8/(4/2) = 4 and
    // not 1. The scale doubles the width of 50 to 100.
    show(R"(<item type="static" medium="rectFilled" x="{n}*10" y="8/4/2" width="50" height="20"
                  color="0xFF0000" scaleX="2"/>
            <item type="static" medium="bitmap" id="leaf{n}" x="200" y="100"/>
            <item type="static" medium="swf" id="clip" x="300" y="300"/>
            <item type="static" medium="rect" width="900" height="500"/>)");
    EXPECT_EQ(areaOf(RED), (Rect{30, 4, 100, 20}));
    EXPECT_EQ(areaOf(GREEN), (Rect{200, 100, 20, 10}));
    EXPECT_EQ(areaOf(BLUE), (Rect{300, 300, 5, 6}));
    // The last item draws nothing visible, since the colours beneath it are still found, but it
    // takes the pointer over its whole area.
    EXPECT_EQ(&stage.objectAt({800, 400}), &item(3));
}

TEST_F(MenuItem, APictureIsSoughtUnderIdOrElseSrcThenSourceAndWhatIsMissingShowsNothing) {
    assets.registerBitmap("red", plainBitmap({10, 10}, RED));
    // An `id` settles the matter: the first item does not fall back to its valid `src`. The last
    // has no `id`, fails with `src` and succeeds with `source`. The third names a good picture but
    // has an unknown type. The red bounds would grow to x 0 if the first or third drew anything.
    show(R"(<item type="static" medium="bitmap" id="gone" src="red"/>
            <item type="static" medium="swf" id="gone"/>
            <item type="nonsense" medium="bitmap" id="red"/>
            <item type="static" medium="bitmap" src="gone" source="red" x="50"/>)");
    EXPECT_EQ(areaOf(RED), (Rect{50, 0, 10, 10}));
    EXPECT_TRUE(traced("Bitmap data not found:---------<item"));
}

TEST_F(MenuItem, VisibleVarComparesLooselyAndLeavesTheItemAloneWhenNothingMatches) {
    show(R"(<item type="static" visibleVar="v"/><item type="static" visibleVar="!v"/>)");
    // The order matters, because `maybe` and null match neither side and keep what the previous
    // value brought: hidden after `false`, shown after true. The item with `!v` must be the
    // opposite at each step.
    for (auto [value, shown] : {std::pair<Value, bool>{"false", false},
                                {"maybe", false},
                                {true, true},
                                {nullptr, true},
                                {"", false},
                                {"1", true},
                                {0, false},
                                {"true", true}}) {
        state.set("v", value);
        frames();
        EXPECT_EQ(item(0).visible, shown) << value.toText();
        EXPECT_EQ(item(1).visible, !shown) << value.toText();
    }
}

TEST_F(MenuItem, ARuleWinsBackItsItemInTheNextFrameWhileTheVariablesStandStill) {
    show(R"(<item type="static" visibleVar="v"/>)");
    state.set("v", "true");
    frames();
    // Overrides the rule from outside without touching a variable. The next frame must restore the
    // item, so a rule may not be skipped merely because its variable is unchanged.
    item().visible = false;
    frames();
    EXPECT_TRUE(item().visible);
    state.set("v", "false");
    frames();
    EXPECT_FALSE(item().visible);
}

TEST_F(MenuItem, EnableVarHeedsOnlyTheTextsTrueAndFalse) {
    show(R"(<item type="static" enableVar="v"/>)");
    // The boolean false leaves the item active, and the number 1 leaves it inactive after the text
    // `false`. Neither value is a text that the rule knows, so the previous state stays.
    for (auto [value, active] :
         {std::pair<Value, bool>{false, true}, {"false", false}, {1, false}, {"true", true}}) {
        state.set("v", value);
        frames();
        EXPECT_EQ(item().isActive(), active) << value.toText();
    }
}

TEST_F(MenuItem, LaterVisibilityRulesOverrideEarlierOnes) {
    state.set("yes", "true");
    struct Case {
        Value host;
        const char* rules;
        bool shown;
    };
    // Hosts are split at commas without trimming, so `a.org, b.org` does not match `b.org`. A
    // missing host is not the text `null`. When both host rules match, hiding wins, but a true
    // `visibleVar` overrides that. It does not override `visible`, where `TRUE` in capitals does
    // not count as true.
    for (auto [host, rules, shown] :
         {Case{"b.org", R"(visibleOnHost="a.org,b.org")", true},
          {"b.org", R"(visibleOnHost="a.org, b.org")", false},
          {nullptr, R"(visibleOnHost="null")", false},
          {nullptr, R"(hideOnHost="a.org")", true},
          {"a.org", R"(hideOnHost="a.org" visibleOnHost="a.org")", false},
          {"a.org", R"(hideOnHost="a.org" visibleVar="yes")", true},
          {"a.org", R"(visible="TRUE" visibleVar="yes")", false}}) {
        state.set("host", host);
        // The colour 255 is decimal for 0x0000FF, which is why a shown item reads as blue.
        show(fmt::format(
            R"(<item type="static" medium="rectFilled" width="9" height="9" color="255" {}/>)",
            rules));
        EXPECT_EQ(colorAt({4, 4}), shown ? BLUE : BACKDROP) << rules;
    }
}

// Matching states apply in turn, each replacing the values it names. The boolean true matches `1`,
// so the first state gives text and colour. The second matches through its own variable and
// replaces the text, while the green of the first remains. The third does not match, since the
// boolean does not equal the text `true`.
TEST_F(MenuItem, TheLastMatchingStateReplacesTheElementsValues) {
    state.set("on", true);
    state.set("mode", "b");
    show(R"(<item type="static" medium="text" text="plain" varName="on" fontsize="20">
              <state varValue="1" text="first" color="0x00FF00" fontsize="40"/>
              <state varName="mode" varValue="b" text="second"/>
              <state varValue="true" text="never"/>
            </item>)");
    EXPECT_EQ(text(), "second");
    EXPECT_EQ(item().label()->format().color, GREEN);
}

TEST_F(MenuItem, ATextIsFilledInTranslatedFilledInAgainAndBrokenIntoLines) {
    struct Translator : game::ExternalAPIBase {
        std::optional<std::string> translateText(std::string_view text) override {
            // The translation holds a backslash and an `n` as two characters, and a placeholder.
            // Both must be resolved after translating, which gives a real line break and `Ada`.
            return text == "Hello Ada" ? std::optional("Hallo\\n{who}") : std::nullopt;
        }
    };
    engine.externalAPI.addAPI(std::make_unique<Translator>());
    state.set("who", "Ada");

    // Skipping translations still fills in a static text's variables, hence `Hello Ada` and not
    // the raw markup.
    for (auto [skip, shown] : {std::pair{"false", "Hallo\nAda"}, {"true", "Hello Ada"}}) {
        state.set("skipTranslations", skip);
        show(R"(<item type="static" medium="text" text="Hello {who}" width="200" height="50"/>)");
        EXPECT_EQ(text(), shown);
    }
}

TEST_F(MenuItem, AnIndicatorFollowsItsVariablesAndItsTranslationFromFrameToFrame) {
    struct Translator : game::ExternalAPIBase {
        std::optional<std::string> translateText(std::string_view text) override {
            // The translator is asked with the filled-in text, so it must recognise `Score 2` and
            // not `Score {n}`. An empty result keeps the text as it is.
            return german && text == "Score 2" ? std::optional("Punkte {n}") : std::nullopt;
        }
        bool german = false;
    };
    auto translator = std::make_unique<Translator>();
    // The reference is taken before ownership moves to the engine. It stays valid because moving
    // the pointer does not move the object.
    Translator& languages = *translator;
    engine.externalAPI.addAPI(std::move(translator));
    state.set("n", 1);
    show(R"(<item type="indicator" medium="text" text="Score {n}" width="200" height="50"/>)");
    EXPECT_EQ(text(), "Score 1");
    state.set("n", 2);
    frames();
    EXPECT_EQ(text(), "Score 2");
    // No variable changes here, so the new text proves that the translation is asked for again in
    // a later frame.
    languages.german = true;
    frames();
    EXPECT_EQ(text(), "Punkte 2");
}

TEST_F(MenuItem, ATextShrinksToTheLargestSizeThatFitsAndIsCentredInTheHeight) {
    state.set("t", "A line that is far too long for the box that it is given");
    show(R"(<item type="indicator" medium="text" text="{t}" fontsize="30" width="150" height="40"/>
            <item type="static" medium="text" text="No room" fontsize="1e9"/>)");
    // The reference is used again after later frames, so the item must update its label in place
    // and not replace it.
    game::ItemLabel& label = *item().label();
    EXPECT_LE(label.textHeight(), 40);
    EXPECT_EQ(label.y, (40 - label.textHeight()) / 2 - 1);
    // The second item has no room at all, and its size stops at 3 instead of shrinking further.
    EXPECT_EQ(item(1).label()->format().size, 3);

    // One size larger must overflow the 40 pixels, which proves that the fitted size was the
    // largest possible.
    TextFormat larger = label.format();
    ++larger.size;
    label.setFormat(larger);
    EXPECT_GT(label.textHeight(), 40);

    // A short text goes back to the size from the markup, so fitting starts anew and does not keep
    // the reduced size. The field itself is 4 pixels taller than the item's 40.
    state.set("t", "Fits");
    frames();
    EXPECT_EQ(label.format().size, 30);
    EXPECT_EQ(label.size(), (Size{150, 44}));

    // With this variable set, the long text keeps size 30 even though it does not fit.
    state.set("skipTextResize", "true");
    state.set("t", "A line that is far too long, and may stay so");
    frames();
    EXPECT_EQ(label.format().size, 30);
}

TEST_F(MenuItem, AFittedTextTakesTheLargestSizeThatFitsCountingFromTheSizeOfNow) {
    const Size box{340, 340};
    // Measures the same text at another size in a separate field with the item's box and word
    // wrap, so the label under test is not disturbed.
    const auto overflowsAt = [&](double size) {
        TextFormat format = item().label()->format();
        format.size = size;
        TextField probe(engine.fonts(), format);
        probe.setWordWrap(true);
        probe.setSize(box);
        probe.setText("Ag");
        return probe.textWidth() > box.width || probe.textHeight() > box.height;
    };
    state.set("t", "Ag");
    const std::string element = fmt::format(
        R"(<item type="indicator" medium="text" text="{{t}}" fontsize="{{fs}}" width="{}" height="{}"/>)",
        box.width, box.height);

    state.set("fs", 300);
    show(element);
    const double fitted = item().label()->format().size;
    EXPECT_GT(fitted, 256);
    // The fitted size stays inside the box, while one more overflows it in width or height.
    EXPECT_TRUE(!overflowsAt(fitted) && overflowsAt(fitted + 1)) << fitted;
    // The result must not depend on how far above it the search starts. `1e999` is beyond the
    // range of a double.
    for (const char* from : {"1e9", "1e300", "1e999"}) {
        state.set("fs", from);
        show(element);
        EXPECT_EQ(item().label()->format().size, fitted) << from;
    }

    // The size in the markup is the upper limit of the fit. At 20 the text stays at 20, although
    // 340 by 340 has room for far more.
    state.set("fs", 20);
    state.set("t", "gA");
    frames();
    EXPECT_EQ(item().label()->format().size, 20);
}

TEST_F(MenuItem, AShadowTakesItsRolloverThenItsModifiersAndFollowsUpdateFilters) {
    state.set("ink", "0x0000FF");
    // Without blur the shadow is a sharp copy of the square, so its bounds can be compared
    // exactly. Distance 30 at angle 0 puts it 30 pixels to the right.
    show(R"(<item type="button" medium="rectFilled" width="20" height="20" color="0xFF0000">
              <filter type="glow"/>
              <filter type="dropShadow" color="{ink}" distance="30" angle="0" blurX="0" blurY="0">
                <rollover distance="60" color="0xFFFFFF"/>
                <stateModifier varName="mode" varValue="2" color="0x00FF00" angle="90"/>
              </filter>
            </item>)");
    EXPECT_EQ(areaOf(BLUE), (Rect{30, 0, 20, 20}));
    moveTo({10, 10});
    EXPECT_EQ(areaOf(0xFFFFFF), (Rect{60, 0, 20, 20}));
    // The modifier changes colour and angle but names no distance, so the rollover's 60 remains.
    // At 90 degrees that points downwards, to (0, 60).
    actions.doAction("setVar,mode,2;updateFilters");
    EXPECT_EQ(areaOf(GREEN), (Rect{0, 60, 20, 20}));
    EXPECT_EQ(areaOf(RED), (Rect{0, 0, 20, 20}));
}

TEST_F(MenuItem, FadesInLateAndPulsesUntilItIsDisposed) {
    // At 20 frames a second a frame comes every 50 ms, so the times checked below fall exactly on
    // frames.
    app.loop().setFrameRate(20);
    show(R"(<item type="static" fadeInAfter="2" alpha="0.3"/>
            <item type="static" animation="pulse"/>)");
    // The fade starts after two seconds, has reached 0.875 half a second later and ends at 1,
    // whatever the item's `alpha` says. The pulse swings between 1 and 0.2, taking half a second
    // each way.
    for (auto [time, faded, pulsing] :
         {std::tuple{500, 0.0, 0.2}, {2000, 0, 1}, {2500, 0.875, 0.2}, {3000, 1, 1}}) {
        // The table holds absolute times, so the step is the distance from the current one.
        advance(time - scope.now());
        EXPECT_DOUBLE_EQ(item(0).alpha, faded) << time;
        EXPECT_DOUBLE_EQ(item(1).alpha, pulsing) << time;
    }
    screen->dispose();
    // A pulse still running would be on its way down to 0.2 by now.
    advance(250);
    EXPECT_EQ(item(1).alpha, 1);
}

TEST_F(MenuItem, FadesWithThePointersDistanceFromItsCentre) {
    show(R"(<item type="static" medium="rect" x="100" y="100" width="40" height="20">
              <interaction type="alphaMouse" distance="10"/><interaction distance="120"/>
            </item>)");
    // The item's centre is (120, 110) and the pointer moves level with it, so the horizontal
    // offset is the distance. Opacity is full at 39, half at 70 and gone from 100 on.
    for (auto [distance, alpha] : {std::pair{39, 1.0}, {70, 0.5}, {100, 0}, {300, 0}}) {
        moveTo({120.0 + distance, 110});
        frames();
        EXPECT_NEAR(item().alpha, alpha, 1e-9) << distance;
    }
}

TEST_F(MenuItem, NoAttributeValueBreaksAnyKind) {
    setImages({plainBitmap({40, 30}, RED), plainBitmap({3, 50}, BLUE)});
    assets.registerBitmap("p", plainBitmap({20, 10}, GREEN));

    for (const char* value : {"0", "-1", "0.5", "1", "1e12", "-Infinity", "Infinity", "junk"}) {
        actions.doAction(fmt::format(
            "setVar,v,{0};setVar,totalScenes,{0};setVar,sharedPictureCropStyle,{0}", value));
        // Commas separate the groups, and spaces the names within a group that receive the bad
        // value together.
        for (const std::string& group :
             split("width,height,width height,hCount vCount,hMargin vMargin,fontsize leading,id,"
                   "x y,scaleX scaleY,alpha fadeInAfter maxValue",
                   ',')) {
            std::string attributes;
            for (const std::string& name : split(group, ' '))
                attributes += fmt::format(R"({}="{}" )", name, value);
            // A side that the group does not test gets 120, so that the item has an area and the
            // bad value reaches the layout and drawing code instead of an empty item.
            for (const char* side : {"width", "height"})
                if (!contains(group, side))
                    attributes += fmt::format(R"({}="120" )", side);

            std::string items;
            // The bar gets the medium `rect` and the others `text`. The type is compared as a
            // `std::string` because two character pointers would compare by address.
            for (const char* type :
                 {"button", "bar", "textInput", "sceneSelector", "hoSceneSelector", "sceneViewer",
                  "sharedPicture", "gallerySelector"})
                items += fmt::format(
                    R"(<item type="{0}" medium="{3}" varName="v" source="p" {1}>
                         <cropOffset id="0" mode="portrait" percent="{2}"/>
                         <cropOffset id="1" mode="portrait" percent="{2}"/>
                       </item>)",
                    type, attributes, value, type == std::string("bar") ? "rect" : "text");
            // The repeating timer takes the value as its interval, so zero, negative and infinite
            // times must not hang the loop.
            items += fmt::format(R"(<item type="static" medium="text" {0}>
                    <filter type="dropShadow" distance="{1}" blurX="{1}" quality="{1}"/>
                    <filter type="dropShadow" angle="{1}" strength="{1}" alpha="{1}" inner="true"/>
                    <interaction type="alphaMouse" distance="{1}"/>
                  </item><timer time="{1}" repeat="true" action="setVar,tick,1"/>)",
                                 attributes, value);

            SCOPED_TRACE(attributes);
            // Building is one part of it; rendering and a frame follow, so that values which fail
            // later are caught too.
            EXPECT_NO_THROW(show(items));
            stage.render();
            frames();
        }
    }
}

} // namespace
} // namespace test
