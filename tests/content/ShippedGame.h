#pragma once

#include "runtime/io/Files.h"
#include "shell/QNGameWrapper.h"
#include "tests/support/Player.h"
#include "tests/support/TestApp.h"

namespace test {

/// The app as it is installed, on its first screen, with a player before it.
class ShippedGame : public TestApp {
public:
    ShippedGame() { player.waitForScreen(); }

    shell::QNGameWrapper shell{scope, services,
                               runtime::Xml::parse(runtime::readFile(services.descriptor))};
    Player player{*this};

    /// Presses these buttons in turn.
    void follow(const std::vector<std::string_view>& buttons) {
        for (const std::string_view button : buttons)
            player.press(button);
    }

    /// Finds differences for as long as the screen stays, and gives their number.
    int playOn() {
        constexpr int MORE_THAN_ANY_GAME_HAS = 250;
        const std::string playing = player.screen();
        int finds = 0;
        while (player.screen() == playing && finds < MORE_THAN_ANY_GAME_HAS && player.findOne())
            ++finds;
        player.waitForScreen();
        return finds;
    }
};

} // namespace test
