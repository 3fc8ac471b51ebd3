/*
 * Measures frames of menus built from XML text. Menu puts the given items over a backdrop and
 * renders them once; stillMenu then checks that idle frames repaint nothing, while decoration
 * times an effect that keeps moving.
 */
#include "bench/Bench.h"
#include "game/core/Engine.h"
#include "game/menu/MenuScreen.h"
#include "runtime/effects/Weather.h"
#include "tests/support/HeadlessApp.h"

namespace bench {
namespace {

using namespace runtime;

/// A menu of the given items over a backdrop that fills the stage.
struct Menu : test::HeadlessApp {
    explicit Menu(std::string_view items) {
        resizeWindow(WINDOW);
        engine.assets.registerBitmap("backdrop", Bitmap::create(stage.size(), 2, Color{0x203040}));
        engine.assets.registerBitmap("fireBlob.png", weather::radialDot(8));
        // Set before the menu is built, as the items of stillMenu refer to both names.
        engine.state.set("ink", "0xfaa62d");
        engine.state.set("score", 12345);
        const std::string menu = fmt::format(
            R"(<menu><item type="static" medium="bitmap" id="backdrop"/>{}</menu>)", items);
        stage.add<game::MenuScreen>(engine, Xml::parse(menu))->renderMenu();
    }
    // The engine is a member and the stage belongs to the base class, so the stage outlives the
    // engine. The screen refers to the engine and must leave the stage first.
    ~Menu() { stage.removeChildren(); }

    game::Engine engine{scope, services, {.document = "<difGame/>"}};
};

void stillMenu(benchmark::State& state, int count) {
    std::string items;
    // Ten items to a row: item 37 is a button at x 700, y 60. The doubled braces come out of the
    // formatting as single ones, for the menu to fill in.
    for (int i = 0; i < count; ++i)
        items += fmt::format(
            R"(<item type="{}" medium="text" x="{}" y="{}" width="100" height="20" fontsize="12"
                     text="Your score: {{score}}" color="{{ink}}" visibleVar="!gamePaused">
                 <filter type="dropShadow" distance="2"/>
               </item>)",
            i % 2 ? "button" : "indicator", i % 10 * 100, i / 10 * 20);
    Menu menu(items);
    // The first painting has to be over before the version is noted, or it would count as a
    // repaint.
    menu.frames(2);

    const std::uint64_t painted = menu.stage.frame().version();
    for ([[maybe_unused]] auto iteration : state)
        menu.frames();
    if (menu.stage.frame().version() != painted)
        state.SkipWithError("a still menu was repainted");
}

void decoration(benchmark::State& state, const char* name) {
    constexpr Milliseconds UNTIL_FULL = 12'000;
    Menu menu(fmt::format(R"(<item type="flintEffect" effectName="{}" x="100" y="50"/>)", name));
    // At 10 frames a second the 12 seconds take 120 frames instead of 720, which shortens the
    // untimed setup.
    menu.app.loop().setFrameRate(10);
    menu.advance(UNTIL_FULL);
    menu.app.loop().setFrameRate(60);
    for ([[maybe_unused]] auto iteration : state)
        menu.frames();
}

BENCHMARK_CAPTURE(stillMenu, , 30)->Name("Frame/stillMenu");
BENCHMARK_CAPTURE(stillMenu, , 300)->Name("Frame/stillMenu300");
BENCHMARK_CAPTURE(decoration, , "snow")->Name("Frame/decoration/snow");
BENCHMARK_CAPTURE(decoration, , "smoke")->Name("Frame/decoration/smoke");
BENCHMARK_CAPTURE(decoration, , "fire")->Name("Frame/decoration/fire");

} // namespace
} // namespace bench
