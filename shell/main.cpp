/*
 * Reads the command line, settles where the files are, and runs the application with the game
 * shell on top. main owns the options and the diagnostics, and turns whatever play throws into a
 * message and an exit code. play works in a fixed order: paths, documents, storage directory, then
 * platform, application, shell and the main loop.
 */
#include "runtime/base/Error.h"
#include "runtime/platform/Application.h"
#include "runtime/platform/sdl/SdlPlatform.h"
#include "shell/QNGameWrapper.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

namespace fs = std::filesystem;
using namespace runtime;

// Differs from EXIT_FAILURE, so that a caller can tell a mistyped command line from a run that
// failed.
constexpr int EXIT_USAGE = 2;
/// In milliseconds. The game's first screen goes first.
constexpr double ICON_DELAY = 150;

/// The executable lies among its installed files.
fs::path ownDirectory() {
    // On Linux this link leads to the running executable, whatever the current directory is.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

Xml readDocument(const fs::path& file) {
    return Xml::parse(readFile(file), file.string());
}

/// A name that leads to nothing from the current directory may be that of an installed file.
fs::path findDescriptor(const fs::path& name, const fs::path& appDirectory) {
    if (name.empty())
        return appDirectory / "application.xml";
    // A file found from the current directory wins over an installed one. If neither exists, the
    // absolute form of the given name is returned, and reading it is what fails.
    return !exists(name) && exists(appDirectory / name) ? appDirectory / name : absolute(name);
}

/// A build may do without an icon.
void showIcon(Services& services, const Diagnostics& diagnostics) {
    constexpr std::string_view ICON = "icon.png";
    if (!services.files.exists(ICON))
        return;
    // A picture that raises an Error costs only the icon; the game goes on.
    try {
        services.stage.window().setIcon(*Picture::fromBytes(services.files.read(ICON))->bitmap());
    } catch (const Error& failure) {
        diagnostics.error("vellumere: {} cannot be shown: {}", ICON, failure.what());
    }
}

void play(Application::Options options, Diagnostics& diagnostics) {
    // Must be settled before the descriptor, which is searched for in this directory.
    options.appDirectory =
        options.appDirectory.empty() ? ownDirectory() : absolute(options.appDirectory);
    options.descriptor = findDescriptor(options.descriptor, options.appDirectory);
    options.seed = std::random_device()();

    // What is wrong with either file is told before a window opens.
    const Xml descriptor = readDocument(options.descriptor);
    readDocument(options.appDirectory / "build-settings.xml");

    // A directory from the command line wins. Otherwise a temporary ALSettings is filled just to
    // learn the application id.
    if (options.storageDirectory.empty()) {
        shell::ALSettings settings;
        settings.loadXML(descriptor);
        options.storageDirectory = defaultStorageDirectory(settings.applicationId());
    }

    // Each of these three is built on the one before it. They are destroyed in reverse, so the
    // shell goes while the application's scope and services still exist.
    SdlPlatform platform;
    Application application(platform, diagnostics, options);
    const shell::QNGameWrapper shell(application.scope(), application.services(), descriptor);
    // The callback holds references to locals of this function, which stay alive for as long as
    // run() lasts.
    application.scope()
        .after(ICON_DELAY, [&] { showIcon(application.services(), diagnostics); })
        .detach();
    application.run();
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only a mistake in declaring the options can.
int main(int argc, char** argv) {
    Application::Options options{.title = "Vellumere"};
    Diagnostics diagnostics;

    CLI::App commandLine("Vellumere, a spot-the-difference game.", "vellumere");
    commandLine.set_version_flag("--version", "Vellumere " VELLUMERE_VERSION,
                                 "Print the version and exit");
    commandLine.add_option("--descriptor", options.descriptor, "The application descriptor")
        ->type_name("FILE");
    commandLine.add_option("--app-dir", options.appDirectory, "Where the installed files are")
        ->type_name("DIR");
    commandLine.add_option("--storage", options.storageDirectory, "Where the progress is saved")
        ->type_name("DIR");
    commandLine.add_flag("--test-console", options.utilityWindows,
                         "Open the test console in a window of its own");
    commandLine.add_flag_callback(
        "--trace", [&] { diagnostics.setTracing(true); }, "Write trace lines to standard error");

    try {
        commandLine.parse(argc, argv);
        play(options, diagnostics);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Requests such as --help and --version arrive here. Success derives from ParseError, so
        // this handler has to stand before the next one, or they would be reported as mistakes and
        // exit with 2.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& mistake) {
        diagnostics.error("vellumere: {} (see --help)", mistake.what());
        return EXIT_USAGE;
    } catch (const std::exception& failure) {
        diagnostics.error("vellumere: {}", failure.what());
        return EXIT_FAILURE;
    }
}
