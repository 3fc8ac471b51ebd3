#pragma once

#include "tests/game/HostedGame.h"
#include "tests/game/TestEngine.h"

#include <gmock/gmock.h>

#include <deque>

namespace test {

/// A small game of plain colours. Each field is markup that goes into its document.
///
/// Its three scenes, "s0" to "s2", are solved by two finds. Each has four patches of 40 x 40 at
/// (20 + 60 k, 100), worth 100 + 10 k points, and all four are differences.
struct Fixture {
    static constexpr std::uint32_t PICTURE = 0x204060;
    static constexpr std::uint32_t PATCH = 0xF0E010;
    /// Of the buttons in a menu, by their order.
    static runtime::Point button(int index) { return {50.0 + 100 * index, 560}; }

    std::string config = R"(<skipPreloader autoSkip="true"/>)"
                         R"(<timeBonus active="true" time="120" max="120"/>)";
    std::vector<std::pair<std::string, std::string>> vars;
    /// Further children of the root. A menu among them takes the place of the fixture's own.
    std::string body;
    /// Attributes of the menu "interface".
    std::string layout = R"(sceneWidth="800" sceneHeight="520")";
    /// Attributes of every `imageSet`, and its further children.
    std::string scene = R"(findcount="2")";
    std::string inScene;
    /// Further attributes of each scene's first patches.
    std::vector<std::string> patches;
    runtime::Size pictureSize{399, 520};
    runtime::Size patchSize{40, 40};
    int scenes = 3;
    int patchCount = 4;

    game::GameContent content() const;
};

/// A fixture loaded into a test app. Points are in the game's coordinates.
class FixtureGame : public TestApp {
public:
    explicit FixtureGame(const Fixture& fixture = {},
                         const runtime::Application::Options& options = defaultOptions());
    FixtureGame(game::GameContent content, const runtime::Application::Options& options);

    /// What the host plug-ins were sent since the last `takeExternal`, as "name:argument". A badge
    /// has its type in place of the argument.
    std::vector<std::string> external;
    /// The random numbers that the scene model gets next, before the app's own.
    std::deque<double> draws;
    HostedGame hosted;
    game::Engine& engine = hosted.engine();
    game::GameState& state = engine.state;

    /// To the menu "root", faded in.
    void start();
    /// `start`, then to the first scene with no transition running.
    void play();
    /// Fires an action text on the bus, and lets its transitions end.
    void run(std::string_view actions);
    void clickAt(runtime::Point point) { click(hosted.inGame(point)); }
    /// Clicks a menu's button and lets its transitions end.
    void pressButton(int index);
    /// Clicks a patch on the first picture.
    void find(std::size_t patch) { click(hosted.centerOf(patch)); }
    void miss() { clickAt({200, 400}); }
    /// Makes two finds and waits for what follows.
    void solveScene();

    std::uint32_t colorIn(runtime::Point point) { return colorAt(hosted.inGame(point)); }
    game::DifferenceScene& scene() const { return hosted.scene(); }
    /// Only those whose name begins so.
    std::vector<std::string> takeExternal(std::string_view prefix = {});
    /// The floating texts in a layer; by default the game's overlay.
    std::vector<std::string> floatingTexts(const runtime::Sprite* layer = nullptr) const;
};

} // namespace test
