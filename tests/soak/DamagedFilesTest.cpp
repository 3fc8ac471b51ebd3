/*
 * Damages the installed files, by leaving them out or cutting them short, and checks how the whole
 * app copes. DamagedInstallation rebuilds the application directory in a temporary place, with
 * links to the intact files, and hands out options that point there. The first test spreads the
 * files that are not essential over a number of turns and plays several builds through each. The
 * second damages the game or the picker and checks that the failure is told and that the app can
 * still be left where the game is missing.
 */
#include "tests/soak/Run.h"
#include "tests/soak/WholeApp.h"

#include <fmt/ranges.h>
#include <fmt/std.h>

#include <algorithm>

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace runtime;
using Names = std::vector<fs::path>;

enum class Damage { Missing, Truncated };

const fs::path GAME = WholeApp::SHIPPED_GAME;
const fs::path PICKER = "picker.dat";

/// Without these the executable does not get as far as a window, and says why: see CommandLine.
const Names NEEDED_TO_START{"vellumere", "libvellumere-runtime.so", "application.xml",
                            "build-settings.xml"};

Names installedFiles() {
    Names names;
    for (const auto& entry : fs::recursive_directory_iterator(VELLUMERE_APP_DIR))
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(VELLUMERE_APP_DIR));
    // The order in which a directory is listed is unspecified. Without sorting, the same seed
    // would not give the same turns and cuts.
    std::ranges::sort(names);
    return names;
}

/// The build's installed files, some of them damaged.
class DamagedInstallation {
public:
    // An intact file becomes a link, a truncated one a shortened copy, and a missing one is not
    // created at all, though its directory is. The build's own files are only read.
    DamagedInstallation(const Names& victims, Damage damage, Dice& dice) {
        for (const fs::path& name : installedFiles()) {
            const fs::path original = VELLUMERE_APP_DIR / name;
            create_directories((directory.path() / name).parent_path());
            if (std::ranges::count(victims, name) == 0)
                create_symlink(original, directory.path() / name);
            else if (damage == Damage::Truncated)
                directory.write(name,
                                readFile(original).substr(0, dice.below(file_size(original))));
        }
        options.appDirectory = directory.path();
    }

    // Points into the directory below, so this object must live for as long as an app uses the
    // options.
    Application::Options options = WholeApp::defaultOptions();

private:
    TemporaryDirectory directory;
};

/// Between them, these builds read every file that the shell knows.
void playEveryBuild(const Application::Options& options) {
    const std::pair<ShellApp::Settings, Size> builds[] = {
        {{{"ctx", "desktop"}, {"gif", ""}, {"gra", ""}}, {1024, 600}},
        {{{"ctx", "desktop"}, {"stg", "noScale"}}, {600, 1024}},
        {{{"ctx", "nook"}, {"mod", "multi"}, {"pco", "0,0"}}, {1024, 600}},
    };
    // Taken by value, because the settings are added to below and the table is constant.
    for (auto [settings, window] : builds) {
        WholeApp app(options);
        app.goOnline();
        app.installPartners();
        app.resizeWindow(window);
        settings["loc"] = "true";
        app.start(settings);
        app.reachMainMenu();
        app.visitShellViews();
        app.playALittle();
    }
}

TEST(DamagedFiles, ThatOnlyAdornTheGameLeaveItPlayable) {
    Names files = installedFiles();
    std::erase_if(files, [](const fs::path& name) {
        return name == GAME || name == PICKER || std::ranges::count(NEEDED_TO_START, name) > 0;
    });
    // The short form damages them all at once; the longest gives each its own turn.
    std::vector<Names> turns(std::min<std::size_t>(run::length(1), files.size()));
    // Deals the files out in rotation: five files in two turns give the first, third and fifth to
    // one and the others to the second. There are never more turns than files, so none is empty.
    for (std::size_t i = 0; i < files.size(); ++i)
        turns[i % turns.size()].push_back(files[i]);

    Dice dice(run::seed());
    for (const Names& victims : turns)
        for (const Damage damage : {Damage::Missing, Damage::Truncated}) {
            SCOPED_TRACE(
                fmt::format("{} {}", victims, damage == Damage::Missing ? "missing" : "cut"));
            // The temporary installation lasts until the end of the full expression, and thus for
            // the whole of the play.
            EXPECT_NO_THROW(playEveryBuild(DamagedInstallation(victims, damage, dice).options));
        }
    fmt::print("{} files in {} turns, each missing and truncated\n", files.size(), turns.size());
}

TEST(DamagedFiles, OfTheGameOrThePickerAreToldAndTheAppStillAnswers) {
    Dice dice(run::seed());
    for (const Damage damage : {Damage::Missing, Damage::Truncated}) {
        const DamagedInstallation withoutGame({GAME}, damage, dice);
        WholeApp single(withoutGame.options);
        single.play();
        EXPECT_TRUE(single.takeError("Could not load the game vellumere.so"));
        // Even without a game to pass the request on to, closing the window must end the app.
        single.send(windowEvent::Close{});
        EXPECT_TRUE(single.hasExited());

        WholeApp multi(withoutGame.options);
        multi.play({{"mod", "multi"}});
        multi.advance(1000);
        EXPECT_TRUE(multi.pressAnyOf({"btn_loadgame_vellumere"}));
        multi.settle();
        EXPECT_TRUE(multi.takeError("Could not load the game vellumere.so"));
        // After the failed load the back key has to lead to the picker again, where the button to
        // quit is found.
        multi.key(key::BACK);
        EXPECT_TRUE(multi.pressAnyOf({"btn_quit"}) && multi.hasExited());

        const DamagedInstallation withoutPicker({PICKER}, damage, dice);
        WholeApp empty(withoutPicker.options);
        empty.play({{"mod", "multi"}});
        empty.advance(1000);
        // A damaged picker is looked for in the traces, unlike the damaged game, which is reported
        // as an error.
        EXPECT_TRUE(empty.traced("No picker"));
    }
}

} // namespace
} // namespace test
