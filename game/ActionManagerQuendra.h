#pragma once

#include "game/core/ActionInterface.h"
#include "runtime/base/Handle.h"
#include "runtime/base/Text.h"

namespace game {

class DifferenceGame;
class Engine;

/// The game's own actions: menus, scenes, hints, the win, full screen, sounds and flags. The bus
/// gives it every piece whose name nobody registered. It also owns the cheat key.
class ActionManagerQuendra : public ActionInterface {
public:
    ActionManagerQuendra(Engine& engine, DifferenceGame& game);
    ActionManagerQuendra(const ActionManagerQuendra&) = delete;
    ActionManagerQuendra& operator=(const ActionManagerQuendra&) = delete;

    /// Splits the text at "," only. An unknown name does nothing. Throws an Error if actions call
    /// each other without end.
    void performAction(std::string_view text) override;

private:
    /// The fields after the action's name.
    struct Arguments {
        std::vector<std::string> fields;

        bool has(std::size_t index) const { return index < fields.size(); }
        /// Empty if it is absent.
        std::string operator[](std::size_t index) const { return has(index) ? fields[index] : ""; }
    };
    using Action = std::function<void(const Arguments&)>;

    void define(std::string_view name, Action action);
    void define(std::string_view name, std::function<void()> action);
    void defineMenuActions();
    void defineSceneActions();
    void defineHostActions();
    void defineFullScreenActions();
    void defineSoundActions();
    void defineVariableActions();

    void showMenu(const Arguments& arguments);
    void hideMenu();
    void startGame();
    void setScene(const Arguments& arguments);
    void showWin();
    void quitAndSubmit();
    void externalAPICall(const Arguments& arguments);
    /// False if the platform refuses, which the player is then told.
    bool setFullScreen();
    void exitFullScreen();
    void playSound(std::string_view key);
    void playSceneAudio();

    Engine& engine;
    DifferenceGame& game;
    runtime::TextMap<Action> actions;
    int depth = 0;
    runtime::Handle registration;
    runtime::Handle cheatKey;
};

} // namespace game
