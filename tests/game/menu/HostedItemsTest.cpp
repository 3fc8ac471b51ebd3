/*
 * Checks items that host content from elsewhere: game elements registered as clips, ad views
 * fetched as module archives, and particle effects. The ad tests serve archives from a loopback
 * server, put the address into the settings before `show`, and call `settle` so that loading can
 * finish before they look at requests, traces or pixels. The other tests build their own
 * `TestMenu`.
 */
#include "runtime/io/Files.h"
#include "tests/game/menu/TestMenu.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Samples.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace runtime;

// Two items ask for the same element. Each passes its own markup to `receiveData`, but a display
// object has one parent, so it ends up in the later item, number 2 counting from zero. The item
// whose id is unknown logs nothing, which leaves two actions for three items.
TEST(GameElementItem, HandsItsElementOverAndTakesTheGameElementFromAnyOtherItem) {
    struct Element : game::GameElement {
        void receiveData(const Xml& item) override { widths.push_back(item.attribute("width")); }
        Texts widths;
    };
    TestMenu t;
    const auto element = std::make_shared<Element>();
    t.assets.registerClip("layout", element);
    t.show(R"(<item type="gameElement" id="layout" width="1"/><item type="gameElement" id="gone"/>
              <item type="gameElement" id="layout" width="2"/>)");

    EXPECT_EQ(element->widths, (Texts{"1", "2"}));
    EXPECT_EQ(element->parent(), &t.item(2));
    EXPECT_EQ(t.takeActions(), Texts(2, "gameElementAddedToStage"));
}

// Serves a 300 by 250 module with a smaller green rectangle, and a body that cannot be read as a
// module. The default address must be in the settings before a test shows its items.
class AdView : public testing::Test, protected TestMenu {
protected:
    AdView() {
        const std::string_view index =
            R"(<module width="300" height="250"><rect width="100" height="50" color="0x00FF00"/></module>)";
        server.serve("/view", {.body = archiveOf({{"index.xml", std::string(index)}})});
        server.serve("/junk", {.body = "not a module"});
        services.settings.set("adViewAddress", server.address("/view"));
    }

    LoopbackServer server;
};

TEST_F(AdView, IsRequestedOnceByItsIdsAndShownInABlackBox) {
    // The pool ids are read as numbers: `007` becomes 7, `4.50` becomes 4.5, `x` becomes NaN and a
    // missing sub-pool becomes 0. The content spot id is passed on as text and keeps its leading
    // zero.
    for (auto [attributes, target] :
         {std::pair{R"(type="cpmstar" poolID="007")", "/view?poolid=7&subpoolid=0"},
          {R"(type="cpmstar" poolID="x" subPoolID="4.50")", "/view?poolid=NaN&subpoolid=4.5"},
          {R"(type="cpmstar2" contentSpotId="07A")", "/view?contentspotid=07A"}}) {
        show(fmt::format(R"(<item x="10" y="20" {}/>)", attributes));
        settle();
        EXPECT_EQ(server.requests().back().target, target);
        EXPECT_EQ(areaOf(GREEN), (Rect{10, 20, 100, 50}));
        // The green part covers the box's top left corner, yet black remains below and to the
        // right of it, so the bounds of black are still those of the full box.
        EXPECT_EQ(areaOf(0x000000), (Rect{10, 20, 300, 250}));
    }
    // Three items were shown, one after another, and each caused a single request.
    EXPECT_EQ(server.requests().size(), 3U);

    screen->dispose();
    EXPECT_EQ(areaOf(GREEN), Rect{});
}

// Visibility at the moment of building decides whether an ad is requested. Showing the item later
// reveals the black box but does not start the request.
TEST_F(AdView, IsNeverRequestedByAnItemThatStartsHidden) {
    state.set("ads", "false");
    show(R"(<item type="cpmstar" visibleVar="ads"/>)");
    state.set("ads", "true");
    frames();
    settle();
    EXPECT_EQ(colorAt({10, 10}), 0x000000U);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AdView, LeavesTheBoxEmptyWhenItFails) {
    const char* unread = "Ad blocking software, OR url is incorrect: ";
    for (auto [address, line] : {std::pair{server.address("/gone"), unread},
                                 {"", unread},
                                 {server.address("/junk"), "CPMSTAR ERROR:"}}) {
        // The first two cases expect the same line, so a trace left over from one would let the
        // next pass wrongly.
        traces.clear();
        services.settings.set("adViewAddress", address);
        show(R"(<item type="cpmstar2"/>)");
        settle();
        EXPECT_TRUE(traced(line)) << address;
        EXPECT_EQ(colorAt({10, 10}), 0x000000U);
    }
}

TEST_F(AdView, IsNeitherSeenNorHitOutsideItsBox) {
    // It declares the box's size but reaches far beyond it, in part unseen.
    server.serve("/wide", {.body = archiveOf({{"index.xml", R"(<module width="300" height="250">
        <rect x="200" y="200" width="400" height="300" color="0xFF0000"/>
        <rect width="800" height="600" fillAlpha="0"/></module>)"}})});
    services.settings.set("adViewAddress", server.address("/wide"));
    // The ad comes after the button and so lies above it. Its transparent 800 by 600 rectangle
    // would cover the button at (550, 420) if the box did not also limit what the pointer can hit.
    show(R"(<item type="button" medium="rect" x="500" y="400" width="100" height="40" action="go"/>
            <item type="cpmstar" x="10" y="20"/>)");
    settle();

    // The red rectangle starts at (210, 220) on the stage, and the box ends at (310, 270), which
    // leaves 100 by 50 of it.
    EXPECT_EQ(areaOf(RED), (Rect{210, 220, 100, 50}));
    takeActions();
    click({550, 420});
    // The button also logs its sounds, so the test looks for the action among them.
    EXPECT_THAT(takeActions(), testing::Contains("go"));
}

TEST_F(AdView, BringsNoFontsWhereverItComesFrom) {
    // The archive carries a font under a family name that the program already maps to `Z003`. Had
    // the module's font been registered, that mapping could change for the whole program.
    const std::string font = renamedFont(services.files.read("fonts/AveriaSerifGWF-Bold.ttf"),
                                         "Averia Serif GWF", "Monotype Corsiva");
    const std::string view =
        archiveOf({{"f", font}, {"index.xml", R"(<module width="300" height="250"><font src="f"/>
            <text width="300" height="60" font="Monotype Corsiva" size="30">Ad</text></module>)"}});
    server.serve("/styled", {.body = view});
    services.files.store("styled.dat", view);

    for (const std::string& address :
         {server.address("/styled"), Files::storedAddress("styled.dat")}) {
        traces.clear();
        services.settings.set("adViewAddress", address);
        show(R"(<item type="cpmstar"/>)");
        settle();
        // Makes sure that the view was really loaded; otherwise the font check below would pass
        // without testing anything.
        EXPECT_TRUE(traced("The ad view has loaded")) << address;
        EXPECT_EQ(services.fonts.familyFor("Monotype Corsiva"), "Z003") << address;
    }
}

/// The bounds of all that is not the backdrop.
PixelRect paintedArea(TestMenu& t) {
    // Looks at every second pixel in both directions to save time, so the bounds may miss a pixel
    // at an edge. The mask drops the top byte, leaving the colour to compare.
    const BitmapPtr frame = t.screenshot();
    PixelRect area;
    for (int y = 0; y < frame->pixelHeight(); y += 2)
        for (int x = 0; x < frame->pixelWidth(); x += 2)
            if ((frame->pixel(x, y) & 0xFFFFFF) != BACKDROP)
                area = area.united({x, y, 1, 1});
    return area;
}

TEST(Decoration, FillsItsOwnPartOfTheItemUntilItIsDisposed) {
    // Particles do not land on fixed pixels, so the painted bounds are held between an inner
    // rectangle that they must cover and an outer one that they must not leave. Snow is there from
    // the start, while smoke and fire get two seconds to build up.
    struct Case {
        const char* name;
        Milliseconds after;
        PixelRect atLeast;
        PixelRect atMost;
    };
    for (auto [name, after, atLeast, atMost] :
         {Case{"snow", 0, {20, 20, 600, 420}, {0, 0, 680, 480}},
          {"smoke", 2000, {275, 150, 10, 35}, {220, 80, 120, 125}},
          {"fire", 2000, {240, 270, 75, 25}, {190, 200, 180, 115}}}) {
        SCOPED_TRACE(name);
        TestMenu t;
        t.assets.registerBitmap("fireBlob.png", plainBitmap({8, 4}, 0xFFFFFF));
        // The second item names an effect that does not exist. For smoke and fire, anything it
        // painted elsewhere would push the bounds out of `atMost`.
        t.show(fmt::format(R"(<item type="flintEffect" effectName="{}"/>
                              <item type="flintEffect" effectName="rain"/>)",
                           name));
        t.advance(after);
        const PixelRect painted = paintedArea(t);
        EXPECT_TRUE(painted.contains(atLeast) && atMost.contains(painted))
            << testing::PrintToString(painted.toRect());

        t.screen->dispose();
        EXPECT_TRUE(paintedArea(t).empty());
    }
}

} // namespace
} // namespace test
