#pragma once

#include "shell/qngamewrapper/GameWrapper.h"
#include "shell/ui/TestHarness.h"

namespace shell {

/// Ties the hosted game to the life of the app: it pauses and resumes the game as the app loses
/// and regains the player, routes the back key, opens and closes the more-games view, and quits.
/// A derived controller decides which game is loaded, and what follows when it has quit.
class AppController {
public:
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;
    virtual ~AppController();

    GameWrapper gameWrapper;

    void loadGame(const std::string& url) { gameWrapper.loadGame(url); }
    void notifyGame(std::string_view name) { gameWrapper.notifyGame(name); }
    /// During the splash there is nothing to pause yet, so this quits the game.
    void pauseGame();
    void resumeGame();
    void quitGame();
    void quitApp();

    /// Does nothing while the view shows. An empty base address stands for the store's own.
    virtual void showMoreGames(const std::string& baseAddress = {});
    /// The same view, on the rewards service's site.
    void showMorePocketChangeGames();
    /// Does nothing unless the view shows.
    virtual void closeMoreGames();
    bool showingMoreGames() const { return moreGamesShim != nullptr; }

    // Each goes on as the app of another store, and tells the game.
    void setNookContext() { setContext("nook"); }
    void setAmazonContext() { setContext("amazon"); }
    void setDesktopContext() { setContext("desktop"); }

    /// Null unless the store's context is one for testing.
    const TestHarness* testHarness() const { return harness.get(); }

protected:
    explicit AppController(ShellServices& services);

    /// The game asked to quit, or the app lost the player during the splash.
    virtual void onGameQuit() { quitGame(); }
    /// Neither the more-games view nor the game took the back key. Unless it is consumed here, it
    /// is left to the system. `gameDeclined`: a bound game says that it does not handle the key.
    virtual void onUnclaimedBackKey(runtime::KeyEvent& event, bool gameDeclined);

    ShellServices& services;
    Environment& env;

private:
    void openTestConsole();
    void onGameEvent(std::string_view command);
    void onDeactivate();
    void onActivate();
    void restoreOrientation();
    void activateGame();
    void onMainKeyDown(runtime::KeyEvent& event);
    void simulateBackButton();
    void setContext(std::string_view name);

    runtime::SpritePtr resumeOverlaySprite;
    runtime::SpritePtr moreGamesShim;
    std::unique_ptr<TestHarness> harness;
    bool isStageActive = true;
    std::vector<runtime::Handle> listeners;
};

} // namespace shell
