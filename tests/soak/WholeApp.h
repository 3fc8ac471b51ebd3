#pragma once

#include "tests/shell/ShellApp.h"
#include "tests/soak/Dice.h"
#include "tests/support/Player.h"

namespace test {

/// The real shell with the shipped game, and a player who finds the way from wherever the app has
/// got to. Each step throws if it cannot be done.
class WholeApp : public ShellApp {
public:
    static constexpr std::string_view SHIPPED_GAME = "vellumere.so";
    static constexpr std::string_view SERVICES[] = {"gameDataBase",         "coinsBase",
                                                    "moreGamesBase",        "advertSelectorBase",
                                                    "internalAdServerBase", "updateServerBase"};

    explicit WholeApp(const runtime::Application::Options& options = defaultOptions());

    /// Before the start: points every service's address at the loopback server, which answers as
    /// each service would.
    void goOnline();
    /// Before the start: gives the partners' buttons and the rewards what they need to show.
    void installPartners();

    /// Everything on the stage that shows the hand and that a click would reach.
    std::vector<Player::Button> buttonsInReach();
    /// Clicks one of these that is in reach; false if none is.
    bool pressAnyOf(std::initializer_list<std::string_view> names);
    /// Where one picture shows a patch that the other lacks. Much cheaper than comparing pixels.
    std::vector<runtime::Rect> differences() const;

    /// From any state: past splash, picker, adverts, overlays and menus.
    void reachMainMenu();
    /// From the main menu: starts a game and finds one difference.
    void playALittle();
    /// From the main menu: plays a whole game.
    void win();
    /// From the main menu and back: asks for each of the shell's own views in turn.
    void visitShellViews();
    /// Drops what has been noted of traces, sounds and calls, which would grow without end.
    void forget();

    Player player{*this};

private:
    bool isGameInReach();
    /// Closes whatever lies over the game, or starts the game from the picker.
    void uncoverGame();
    void startGame();

    Dice dice;
    std::vector<std::shared_ptr<FakeExtension>> partners;
};

} // namespace test
