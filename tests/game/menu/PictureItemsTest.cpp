/*
 * Tests the menu items that show pictures: the scene grids, the gallery, the scene viewer and the
 * framed shared picture. A test supplies pictures through the data array "images" or as named
 * bitmaps, sets state variables and lets show build the items from markup. Results are read back
 * from the rendered frame with areaOf and colorAt, and from the actions that clicks leave
 * unhandled. The pictures have pure colours, so the bounds of a colour tell which part was cut and
 * where it landed.
 */
#include "game/menu/pictures/ThumbCutter.h"
#include "tests/game/menu/TestMenu.h"
#include "tests/support/Samples.h"

namespace test {
namespace {

using namespace runtime;

constexpr std::uint32_t YELLOW = 0xFFFF00;

/// Four bands of red, green, blue and yellow, across the longer side.
BitmapPtr banded(Size size) {
    auto bitmap = plainBitmap(size, RED);
    const Point step =
        size.width > size.height ? Point{size.width / 4, 0} : Point{0, size.height / 4};
    // Each pass shifts the rectangle by one more quarter and paints over what is left. For 400 by
    // 200, red keeps x 0 to 100, green 100 to 200, blue 200 to 300 and yellow 300 to 400. The
    // shifted rectangle overhangs the bitmap, so this relies on fill clipping it.
    Rect rest = bitmap->rect();
    for (const std::uint32_t color : {GREEN, BLUE, YELLOW}) {
        rest = rest.translated(step);
        bitmap->fill(rest, Color{color});
    }
    return bitmap;
}

std::string imageSets(int count, std::string_view thumbArea) {
    std::string sets;
    for (int i = 0; i < count; ++i)
        sets += fmt::format("<imageSet><thumbArea {}/></imageSet>", thumbArea);
    return sets;
}

/// Resizing blends the colours along an edge.
testing::AssertionResult isAbout(const Rect& area, const Rect& expected) {
    // A union that adds nothing means containment. Each rectangle must lie within the other grown
    // by 2, so no edge may be off by more than 2 pixels, whether the area came out too large or
    // too small.
    if (expected.grown(2, 2).united(area) == expected.grown(2, 2) &&
        area.grown(2, 2).united(expected) == area.grown(2, 2))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(area);
}

TEST(SceneSelector, FillsItsGridRowByRowAndStartsOnlyScenesThatWereReached) {
    TestMenu t;
    t.setImages(std::vector(8, plainBitmap({200, 100}, RED)));
    t.state.set("highestSceneReached", 4);
    t.show(R"(<item type="sceneSelector" width="320" height="220" hCount="3" vCount="2"
                    vMargin="20" useFullImage="true"/>)");

    // The cells are 100 by 100, at x 0, 110 and 220 and at y 0 and 120. A 2 : 1 picture fills only
    // the upper 50 pixels of its cell, so the second row ends at 120 + 50 = 170, and (10, 60)
    // shows the backdrop.
    EXPECT_EQ(t.areaOf(RED), (Rect{0, 0, 320, 170}));
    EXPECT_EQ(t.colorAt({105, 10}), BACKDROP);
    EXPECT_EQ(t.colorAt({10, 60}), BACKDROP);
    // The grid has six cells for eight pictures, yet the last picture has a thumbnail too.
    EXPECT_TRUE(t.assets.get("sceneThumb7"));

    // Column 2 of row 1 is scene 5, beyond the highest reached, 4: it stays dark and fires
    // nothing. The next click hits scene 4, so takeActions must hold the actions of that one
    // alone.
    t.click({230, 130});
    EXPECT_TRUE(isNear(t.colorAt({230, 130}), 0x0D0000));
    t.click({120, 130});
    EXPECT_TRUE(isNear(t.colorAt({120, 130}), 0xFF8080));
    EXPECT_EQ(t.takeActions(), (Texts{"newGame", "setScene,4"}));
    EXPECT_EQ(t.state.get("skarroweResetScore"), Value(true));
    EXPECT_EQ(t.state.text("mouseEmulatedMoveAmount"), "25");

    t.moveTo({900, 500});
    EXPECT_EQ(t.colorAt({120, 130}), RED);
}

TEST(SceneSelector, CutsEachThumbnailAsItsSceneAndTheItemAsk) {
    struct Case {
        const char* scenes;
        const char* item;
        Size picture;
        std::vector<std::pair<std::uint32_t, Rect>> shown;
    };
    const Size wide{400, 200};
    const char* area = R"(<imageSet><thumbArea x="300" y="0" width="200" height="50"/></imageSet>)";
    // The cell is 100 by 100. By default the middle 200 by 200 of the wide picture is taken, which
    // is the green and the blue band at half size. A crop offset of 1 moves that window from x 100
    // to x 300, where the picture ends after 100 pixels and black fills the rest. The thumbArea
    // case also runs from 300 to 500, but "hoSceneSelector" ignores that area and shows the whole
    // picture at a quarter of its size.
    for (const auto& [scenes, item, picture, shown] : {
             Case{"",
                  R"("sceneSelector">)",
                  wide,
                  {{GREEN, {0, 0, 50, 100}}, {BLUE, {50, 0, 50, 100}}}},
             {"", R"("sceneSelector">)", {200, 400}, {{GREEN, {0, 0, 100, 50}}}},
             {"",
              R"("sceneSelector"><cropOffset id="0.0" percent="1"/>)",
              wide,
              {{YELLOW, {0, 0, 50, 100}}, {0x000000, {50, 0, 50, 100}}}},
             {area,
              R"("sceneSelector" useFullImage="true">)",
              wide,
              {{YELLOW, {0, 0, 50, 25}}, {0x000000, {50, 0, 50, 25}}}},
             {area,
              R"("hoSceneSelector">)",
              wide,
              {{RED, {0, 0, 25, 50}}, {YELLOW, {75, 0, 25, 50}}}},
             {"",
              R"("hoSceneSelector"><cropOffset id="0" mode="portrait" percent="0.8333333"/>)",
              wide,
              {{YELLOW, {0, 0, 25, 100}}, {0xFFFFFF, {25, 0, 25, 100}}}},
         }) {
        TestMenu t(scenes);
        t.setImages({banded(picture)});
        t.state.set("totalScenes", 1);
        // The item text starts with the quoted type and closes the tag itself, so that a case can
        // add attributes as well as child elements.
        t.show(fmt::format(R"(<item width="100" height="100" hCount="1" vCount="1" type={}</item>)",
                           item));
        for (const auto& [color, where] : shown)
            EXPECT_TRUE(isAbout(t.areaOf(color), where)) << item << std::hex << color;
    }
}

TEST(SceneSelector, PrefersReadyThumbnailsAndCountsScenesByItsKind) {
    TestMenu t;
    t.setImages({plainBitmap({50, 50}, RED)});
    t.assets.registerBitmap("images/thumb_0.png", plainBitmap({10, 10}, GREEN));
    t.assets.registerBitmap("images/thumbs/1.jpg", plainBitmap({10, 10}, BLUE));
    t.state.set("highestSceneReached", 9);
    const std::string_view grids =
        R"(<item type="sceneSelector"/><item type="hoSceneSelector" y="300"/>)";

    t.show(grids);
    // The first grid counts the pictures, the second one totalScenes. While that is unset, the
    // second grid is empty; with 3 it takes scene 0 from the picture, scene 1 from the ready file,
    // and finds nothing for scene 2. The first grid stays at one scene.
    EXPECT_EQ(t.colorAt({50, 50}), GREEN);
    EXPECT_EQ(t.colorAt({50, 350}), BACKDROP);

    t.state.set("totalScenes", 3);
    t.show(grids);
    EXPECT_EQ(t.colorAt({200, 50}), BACKDROP);
    EXPECT_EQ(t.colorAt({50, 350}), RED);
    EXPECT_EQ(t.colorAt({200, 350}), BLUE);
    EXPECT_TRUE(t.traced("no thumbnail for scene 2"));
}

TEST(SceneSelector, ShowsTheThumbnailsCutAheadOfTimeJustAsItWouldCutThem) {
    const std::string area = R"(x="100" y="0" width="200" height="100")";
    for (const char* item :
         {R"(<item type="sceneSelector" width="200" height="100" hCount="2"
                                   vCount="1"/>)",
          R"(<item type="hoSceneSelector" width="200" height="100" hCount="2"
                                   vCount="1"/>)",
          R"(<item type="gallerySelector" width="300" height="60" vCount="1" vMargin="5"/>)"}) {
        const std::string document = imageSets(3, area) + "<menu>" + item + "</menu>";
        auto onDemand = std::make_unique<TestMenu>(document);
        TestMenu ahead(document);
        for (TestMenu* t : {onDemand.get(), &ahead}) {
            // Files, as a decoded picture needs no preparing.
            std::vector<game::Asset> pictures;
            for (const Size size : {Size{400, 200}, {200, 400}, {400, 200}})
                pictures.emplace_back(Picture::fromBytes(jpegOf(*banded(size))));
            t->assets.replace("images",
                              std::make_shared<game::DataArray>(pictures.begin(), pictures.end()));
            t->state.set("totalScenes", 3);
            t->state.set("highestSceneReached", 9);
        }
        game::ThumbCutter::prepareMenu(ahead.engine, ahead.engine.data.xml().child("menu"));
        // Preparing only queues the work, and the time advanced below carries it out. If the count
        // grew again on show, the item would have asked for a thumbnail other than the prepared
        // one.
        EXPECT_EQ(ahead.engine.prepared.madeCount(), 0U) << item;
        ahead.advance(1000);
        const std::size_t prepared = ahead.engine.prepared.madeCount();
        EXPECT_GE(prepared, 2U) << item;

        onDemand->show(item);
        ahead.show(item);
        EXPECT_EQ(ahead.engine.prepared.madeCount(), prepared) << item << " cut again";
        EXPECT_NE(ahead.colorAt({20, 20}), BACKDROP) << item;
        ahead.stage.render();
        onDemand->stage.render();
        EXPECT_TRUE(
            std::ranges::equal(ahead.stage.frame().pixels(), onDemand->stage.frame().pixels()))
            << item;
        // Destroys this menu before the other one; leaving the scope would do it the other way
        // round.
        onDemand.reset();
    }
}

TEST(SceneSelector, TheVirtualCursorClaimsAnyPlacedThumbnailButClicksOnlyAnOpenOne) {
    TestMenu t({}, TestMenu::WITH_CURSOR);
    t.setImages(std::vector(3, plainBitmap({100, 100}, RED)));
    t.show(
        R"(<item type="sceneSelector" x="200" width="210" height="100" hCount="2" vCount="1"/>)");

    struct Case {
        int x;
        bool claimed;
        Texts fired;
    };
    // The thumbnails cover x 200 to 300 and 310 to 410. At 10 there is none, 320 hits scene 1,
    // which is placed but not yet reached, and 210 hits scene 0, which is open from the start.
    for (const auto& [x, claimed, fired] :
         {Case{10, false, {}}, {320, true, {}}, {210, true, {"newGame", "setScene,0"}}}) {
        t.actions.doAction(fmt::format("setCursorPosition,{},10", x));
        // The cursor needs a frame at its new place to find the button there before the key is
        // pressed.
        t.frames();
        t.key(key::ENTER);
        EXPECT_EQ(t.engine.cursor->activeButton() != nullptr, claimed) << x;
        EXPECT_EQ(t.takeActions(), fired) << x;
    }

    t.screen->visible = false;
    t.key(key::ENTER);
    EXPECT_EQ(t.takeActions(), Texts{});
}

TEST(Gallery, CentresARowThatIsNarrowerThanTheItemOnItsBackground) {
    TestMenu t(imageSets(12, R"(x="0" y="0" width="40" height="30")"));
    t.setImages(std::vector(12, plainBitmap({80, 80}, RED)));
    t.state.set("galleryScene", 1);

    t.show(R"(<item type="gallerySelector" hCount="3" y="-100" backgroundColor="0x0000FF"/>)");
    // Three columns of 200 with gaps of 10 make 10 + 3 * 210 = 640. Four rows of 150 make 10 + 4 *
    // 160 = 650, of which 100 lie above the stage, so 550 remain.
    EXPECT_EQ(t.areaOf(BLUE), (Rect{180, 0, 640, 550}));
    t.show(R"(<item type="gallerySelector" backgroundColor="0x0000FF"/>)");
    EXPECT_EQ(t.areaOf(BLUE), Rect{});
    // Only the selected thumbnail has the pure colour, as the others are dimmed. These are
    // therefore the bounds of scene 1 alone, one step of 210 to the right of the first.
    EXPECT_EQ(t.areaOf(RED), (Rect{220, 10, 200, 150}));
}

TEST(Gallery, TheSelectionFollowsClicksAndTheVariableAndTheViewerFollowsIt) {
    TestMenu t(imageSets(3, R"(x="0" y="0" width="40" height="30")"));
    t.setImages({plainBitmap({800, 400}, RED), plainBitmap({800, 400}, GREEN),
                 plainBitmap({100, 300}, BLUE)});
    t.state.set("galleryScene", "0");
    t.show(R"(<item type="gallerySelector" hCount="2" width="0"/>
              <item type="sceneViewer" id="{galleryScene}" y="200" width="400" height="300"/>)");
    const auto row = [&] { return std::pair{t.colorAt({50, 50}), t.colorAt({250, 50})}; };
    // An unselected thumbnail is dimmed to a fifth: 255 / 5 = 51 = 0x33.
    EXPECT_EQ(row(), std::pair(RED, 0x003300U));

    t.touch({250, 50});
    t.frames();
    EXPECT_EQ(row(), std::pair(0x330000U, GREEN));
    EXPECT_EQ(t.colorAt({200, 350}), GREEN);

    t.state.set("galleryScene", 2);
    t.frames();
    EXPECT_EQ(t.state.get("galleryScene"), Value("2"));
    EXPECT_EQ(row(), std::pair(0x330000U, 0x003300U));
    // The picture is exactly as high as the viewer, so it keeps its size and is centred: (400 -
    // 100) / 2 = 150.
    EXPECT_EQ(t.areaOf(BLUE), (Rect{150, 200, 100, 300}));
}

TEST(SceneViewer, FitsItsPictureOrLeavesItOrShowsNothing) {
    TestMenu t;
    t.setImages({plainBitmap({800, 400}, RED)});
    // Each case is shown with n at 0 and checked after n became 1, for which there is no picture.
    // An id bound to n thus loses its picture, unless skipUpdate keeps both the picture and the
    // visibility of the first rendering. Fitting 800 by 400 into 400 by 300 gives 400 by 200,
    // centred at y 50.
    for (auto [attributes, shown] :
         {std::pair{"", Rect{0, 50, 400, 200}},
          {R"(contrainImageWithinBounds="false")", {0, 0, 800, 400}},
          {R"(id="{n}" skipUpdate="true" visibleVar="!n")", {0, 50, 400, 200}},
          {R"(id="{n}")", {}},
          {R"(id="0.5")", {}},
          {R"(id="-1")", {}},
          {R"(mode="currentDif")", {}}}) {
        t.state.set("n", 0);
        t.show(
            fmt::format(R"(<item type="sceneViewer" width="400" height="300" {}/>)", attributes));
        t.state.set("n", 1);
        t.frames();
        EXPECT_EQ(t.areaOf(RED), shown) << attributes;
    }
}

TEST(SharedPicture, FramesItsPictureInEachStyle) {
    TestMenu t;
    t.assets.registerBitmap("wide", banded({400, 200}));
    t.assets.registerBitmap("tall", banded({200, 400}));
    t.assets.registerBitmap("edge", banded({810, 600}));
    // About 4 : 3, with a mark that shows which window was taken.
    const BitmapPtr photo = plainBitmap({800, 600}, RED);
    photo->fill({320, 240, 160, 120}, Color{GREEN});
    t.assets.registerBitmap("photo", photo);

    struct Case {
        const char* source;
        Value style;
        std::uint32_t color;
        Rect shown;
    };
    // For the photo, style 0 stretches the whole picture to the item, and 1 to 5 take a window of
    // 640 by 480: centre, top, bottom, left and right. In style 2 the mark lands at x (320 - 80) /
    // 640 * 200 = 75 and y 240 / 480 * 200 = 100. For wide and tall pictures 0 and 1 add a white
    // or black mat, 2 stretches the whole, and 3 to 5 take a square at the start, middle and end.
    // At 810 by 600 a picture already counts as wide.
    for (const auto& [source, style, color, shown] : {
             Case{"wide", 0, GREEN, {50, 50, 50, 100}},
             {"wide", 0, 0xFFFFFF, {0, 0, 200, 200}},
             {"wide", "1", 0x000000, {0, 0, 200, 200}},
             {"wide", 2, GREEN, {50, 0, 50, 200}},
             {"wide", 3, GREEN, {100, 0, 100, 200}},
             {"wide", 4, GREEN, {0, 0, 100, 200}},
             {"wide", 5, BLUE, {0, 0, 100, 200}},
             {"tall", 3, GREEN, {0, 100, 200, 100}},
             {"tall", 5, YELLOW, {0, 100, 200, 100}},
             {"edge", 2, GREEN, {50, 0, 50, 200}},
             {"photo", 0, GREEN, {80, 80, 40, 40}},
             {"photo", 1, GREEN, {75, 75, 50, 50}},
             {"photo", 2, GREEN, {75, 100, 50, 50}},
             {"photo", 3, GREEN, {75, 50, 50, 50}},
             {"photo", 4, GREEN, {100, 75, 50, 50}},
             {"photo", 5, GREEN, {50, 75, 50, 50}},
             {"wide", 6, GREEN, {}},
             {"wide", Value(), GREEN, {}},
         }) {
        t.state.set("sharedPictureCropStyle", style);
        t.show(fmt::format(R"(<item type="sharedPicture" source="{}" width="200" height="200"/>)",
                           source));
        EXPECT_TRUE(isAbout(t.areaOf(color), shown)) << source << ' ' << style.toText();
    }
}

TEST(SharedPicture, IsOneButtonFromMatToPicture) {
    TestMenu t;
    t.assets.registerBitmap("wide", banded({400, 200}));
    t.state.set("sharedPictureCropStyle", 0);
    t.show(R"(<item type="sharedPicture" source="wide" width="200" height="200" action="go"/>)");
    // The pointer goes from the mat onto the picture. Two separate buttons would give a second
    // "mouseOverSound".
    t.moveTo({100, 10});
    t.click({100, 100});
    EXPECT_EQ(t.takeActions(), (Texts{"mouseOverSound", "buttonClickSound", "go"}));
}

} // namespace
} // namespace test
