/*
 * Lets the monkey loose on the whole app and checks that no error appears, that every listed
 * screen and event turns up, and that a game can still be won afterwards. After each act the
 * fixture reads the traces and the current screen into a table of counts. When the app has exited,
 * it starts the next build on the same storage, so later starts meet what earlier ones saved. All
 * choices come from one seed, which the report names together with the counts.
 */
#include "runtime/base/Text.h"
#include "tests/soak/Monkey.h"
#include "tests/soak/Run.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace test {
namespace {

using namespace runtime;

/// Each start of the app is of the next of these builds.
const ShellApp::Settings BUILDS[] = {
    {{"ctx", "desktop"}, {"spl", "false"}, {"qua", "best"}, {"tap", "true"}},
    {{"ctx", "amazon"}, {"spl", "false"}, {"hou", ""}, {"gsa", "true"}, {"gif", ""}, {"gra", ""}},
    {{"ctx", "nook"}, {"loc", "true"}, {"stg", "exactFit"}, {"qua", "high"}},
};

// Compared with what the player gives as its screen. Screens that are not listed here are passed
// over in the count.
const Lines SCREENS{"root",     "selectDifficulty", "sceneSelect",     "gallery", "credits",
                    "survival", "interface",        "optionsFromGame", "won"};

/// What else must happen, and the trace that tells of it.
using Sightings = std::map<std::string, std::string_view>;
// Each value is a piece of a trace line, and the name before it is only for the report.
const Sightings IN_EITHER_MODE{
    {"find", "ActionManager:foundDifferenceSound"},
    {"miss", "ActionManager:missedClickSound"},
    {"hint", "hint shown:"},
    {"win", "natural win"},
    {"pause", "sending pause command"},
    {"tap to resume", "showing 'tap to resume' overlay"},
    {"more games", "MoreGames URL:"},
    {"interstitial", "hscale:"},
    {"house ad", "using provider:housexml"},
    {"quit", "shutting down game"},
};
const Sightings WITH_THE_PICKER{{"picker", "showing picker"}, {"news", "showing web view:"}};

class RandomPlay : public testing::Test {
protected:
    /// Plays for the run's length, and on until the monkey has been everywhere. Then the app, as
    /// the monkey has left it, must still let a game be won.
    void play(const std::string& mode) {
        // Everything starts at nought, as hasBeenEverywhere looks only at entries that exist.
        for (const std::string& screen : SCREENS)
            seen[screen] = 0;
        for (const auto& [name, trace] : sightings)
            seen[name] = 0;

        const int length = run::length(3000);
        startApp(mode);
        for (events = 0; events < length || !hasBeenEverywhere(); ++events) {
            // The loop runs on past its length while something is unseen, so it needs a limit: the
            // short form plays at least 3000 events and gives up at 103,000.
            ASSERT_LT(events, length + PATIENCE) << "Some places stay out of reach: " << report();
            monkey->act();
            ASSERT_TRUE(app->errors.empty()) << "At event " << events << ": " << report();
            takeNotes();
            if (app->hasExited())
                startApp(mode);
        }
        fmt::print("{}\n", report());
        app->reachMainMenu();
        app->win();
    }

    Sightings sightings = IN_EITHER_MODE;

private:
    static constexpr int PATIENCE = 100'000;

    void startApp(const std::string& mode) {
        Application::Options options = WholeApp::defaultOptions();
        options.storageDirectory = storage.path();
        // Drawn from the dice too, so that the run's seed decides the app's own chances as well.
        options.seed = dice.below(1 << 30);
        // The builds take turns: with three of them, the fourth start is of the first again.
        ShellApp::Settings build = BUILDS[starts++ % std::size(BUILDS)];
        build["mod"] = mode;

        // Destroys the previous app, to which the old monkey still refers. The monkey must
        // therefore be made anew before it acts again.
        app.emplace(options);
        // Decoding the music takes longer than the rest of a wait.
        app->platform.speakers.present = dice.oneIn(4);
        app->goOnline();
        app->installPartners();
        monkey.emplace(*app, dice);
        app->start(build);
        app->settle();
    }

    void takeNotes() {
        for (const std::string& line : app->traces)
            for (const auto& [name, trace] : sightings)
                if (contains(line, trace))
                    ++seen[name];
        // A screen counts when it is entered and not at every event spent on it. It is read only
        // after an act that left traces.
        if (!app->traces.empty())
            if (const std::string now = app->player.screen(); std::exchange(screen, now) != now)
                if (const auto count = seen.find(now); count != seen.end())
                    ++count->second;
        // Lines that stayed would be counted again after the next event.
        app->forget();
    }

    bool hasBeenEverywhere() const {
        return std::ranges::all_of(seen, [](const auto& each) { return each.second > 0; });
    }

    std::string report() const {
        return fmt::format("seed {}, {} events, {} starts, {}", run::seed(), events, starts, seen);
    }

    Dice dice{static_cast<std::uint64_t>(run::seed())};
    // Declared before the app, and the app before the monkey: members are destroyed in reverse, so
    // each goes before what it depends on.
    TemporaryDirectory storage;
    std::optional<WholeApp> app;
    std::optional<Monkey> monkey;
    std::map<std::string, int> seen;
    std::string screen;
    int events = 0;
    int starts = 0;
};

TEST_F(RandomPlay, InSingleGameModeBreaksNothing) {
    play("single");
}

TEST_F(RandomPlay, InMultiGameModeBreaksNothing) {
    // Must come before play, which fills the table of counts from the sightings.
    sightings.insert(WITH_THE_PICKER.begin(), WITH_THE_PICKER.end());
    play("multi");
}

} // namespace
} // namespace test
