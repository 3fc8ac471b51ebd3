/*
 * Starts the built executable through the system's shell and judges it by its exit status and by
 * all that it prints. Each run yields one outcome, which the tests compare with tables of options
 * and of the text expected for them.
 */
#include "runtime/base/Text.h"
#include "runtime/io/Files.h"
#include "tests/shell/InstalledFiles.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>

namespace test {
namespace {

struct Outcome {
    int status;
    std::string output;
};

/// Runs the real executable without a display.
Outcome run(const std::string& options) {
    const TemporaryDirectory scratch;
    const std::string output = scratch.path() / "output";
    // The quotes keep paths with spaces whole. The error stream is redirected last, so that it
    // follows the output into the same file.
    const std::string command = fmt::format("SDL_VIDEODRIVER=none '{}/vellumere' {} >'{}' 2>&1",
                                            VELLUMERE_APP_DIR, options, output);
    const int status = std::system(command.c_str());
    // A run that did not exit normally counts as -1, which fails the check for 0 as well as the
    // check for more than 0.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, runtime::readFile(output)};
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, text] :
         {std::pair{"--help", "--test-console"}, {"--version", "Vellumere 1."}}) {
        const Outcome outcome = run(option);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_TRUE(runtime::contains(outcome.output, text)) << outcome.output;
    }
}

TEST(CommandLine, AMistakeIsToldInOneLineThatNamesIt) {
    const InstalledFiles damaged;
    // The tag is left open on the second line, which is why the message has to say broken.xml:2.
    // The settings beside it are damaged too, but only the descriptor may be named, since one line
    // is all that is allowed.
    damaged.install("descriptors/broken.xml", "<application>\n<id>");
    damaged.install("build-settings.xml", "<settings");
    const InstalledFiles incomplete;
    incomplete.uninstall("build-settings.xml");
    const auto in = [](const InstalledFiles& files) {
        return fmt::format("--app-dir '{}' ", files.appDirectory().string());
    };

    const std::pair<std::string, std::string> cases[] = {
        {"--loud", "--loud"},
        {"--descriptor nowhere.xml", "nowhere.xml"},
        {in(damaged) + "--descriptor descriptors/broken.xml", "broken.xml:2"},
        {in(damaged), "build-settings.xml:1"},
        {in(incomplete), "build-settings.xml"},
        {"", "display"},
    };
    for (const auto& [options, named] : cases) {
        const Outcome outcome = run(options);
        EXPECT_GT(outcome.status, 0) << options;
        EXPECT_TRUE(runtime::contains(outcome.output, named)) << outcome.output;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

} // namespace
} // namespace test
