#pragma once

#include "fuzz/Fixture.h"
#include "fuzz/Site.h"
#include "game/GameModule.h"
#include "tests/support/HeadlessApp.h"

namespace shell {
class QNGameWrapper;
} // namespace shell

namespace fuzz {

/// Nothing if the text is not well-formed.
runtime::Xml tryParse(std::string_view text);
/// A descriptor without a splash, and with the settings of a text such as "ctx=nook gas=true".
runtime::Xml descriptorWith(std::string_view settings);

/// The app that one input is tried on, in a small window, and a player who presses everything.
/// Every service has an address, but nothing is sent: the site stands in for the whole web.
class FuzzApp : public test::HeadlessApp {
public:
    /// Every transition is over by then, unless the input has made it longer.
    static constexpr runtime::Milliseconds A_WHILE = 1200;

    /// What an exception that reaches the loop means.
    enum class Failures {
        AreFindings,
        /// The input is a program and may be wrong; but the app must have noticed that itself, and
        /// said so with an Error.
        AreExpected,
    };

    explicit FuzzApp(Failures failures, Site site = Site(""));
    ~FuzzApp();

    /// Starts the real shell, and in it the real game with the fixture's pictures and sounds.
    void start(const runtime::Xml& descriptor = descriptorWith(""),
               std::string_view document = fixture::document());

    /// Null while no game runs.
    game::GameModule* game() const;

    /// Runs an action text in the game, if one runs.
    void act(std::string_view text);
    /// Makes a wrapper call as the game would, if one runs.
    void call(std::string_view operation, const runtime::List& arguments = {});

    /// Lets the time pass in only a few frames.
    void pass(runtime::Milliseconds time = A_WHILE);
    /// In the game's coordinates, or the stage's while there is none.
    void tap(runtime::Point point);
    /// Taps where the fixture's scenes have their differences.
    void tapDifferences();
    /// Points at and clicks, topmost first, that many of the things that show the hand now.
    void pressButtons(std::size_t most);

private:
    class Game;

    runtime::Handle watch(runtime::Scope& watched) const;
    void inGame(const std::function<void(game::GameModule&)>& work);

    Failures failures;
    Site site;
    Game* loadedGame = nullptr;
    runtime::Handle failureWatch;
    std::unique_ptr<shell::QNGameWrapper> shell;
};

} // namespace fuzz
