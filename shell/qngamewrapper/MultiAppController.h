#pragma once

#include "shell/qngamewrapper/AppController.h"

namespace shell {

class Picker;

/// The controller of an app of several games. It shows the picker, puts it away while a game runs,
/// and brings it back when that game has quit.
class MultiAppController final : public AppController {
public:
    /// Before the picker is loaded, in milliseconds: the stage needs a moment to find its size.
    static constexpr int START_DELAY = 500;

    explicit MultiAppController(ShellServices& services);
    ~MultiAppController() override;

    void hidePicker();
    void showPicker();

    // The news view lies above everything, so it has to make way.
    void showMoreGames(const std::string& baseAddress = {}) override;
    void closeMoreGames() override;

private:
    void onGameQuit() override;
    void onUnclaimedBackKey(runtime::KeyEvent& event, bool gameDeclined) override;

    std::unique_ptr<Picker> picker;
    runtime::Handle waiting;
};

} // namespace shell
