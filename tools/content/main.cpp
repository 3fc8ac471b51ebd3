/*
 * Parses the command line and runs the one step it names. The subcommands take source and target
 * into the same two strings, which works because exactly one subcommand must be given. Its
 * callback runs inside the parse, after its options are stored, so a step's exceptions arrive at
 * the handlers below.
 */
#include "tools/content/Commands.h"
#include "tools/content/ContentError.h"

#include <CLI/CLI.hpp>

// NOLINTNEXTLINE(bugprone-exception-escape): only a mistake in declaring the options can.
int main(int argc, char** argv) {
    using namespace tools;
    CLI::App app("Turns the game's drawings into the files that it ships.");
    app.require_subcommand(1);
    std::string source;
    std::string target;
    const auto command = [&](const char* name, const char* description, std::function<void()> run) {
        auto* added = app.add_subcommand(name, description)->callback(std::move(run));
        added->add_option("source", source)->required();
        added->add_option("target", target)->required();
        return added;
    };

    command("proof", "Check a scene and draw its proof sheet", [&] { proofScene(source, target); });

    auto count = DifferenceCount::Twenty;
    command("scene", "Cut a scene into a folder", [&] { compileScene(source, target, count); })
        ->add_flag_callback(
            "--any-count", [&] { count = DifferenceCount::Any; },
            "Accept any number of differences");

    // Four zeros make an empty box, which stands for the whole drawing when the option is absent.
    std::array<int, 4> region{};
    command("picture", "Draw a picture as JPEG or PNG", [&] {
        compilePicture(source, target, {region[0], region[1], region[2], region[3]});
    })->add_option("--region", region, "Only this part of the drawing: x, y, width, height");

    std::vector<std::filesystem::path> assets;
    command("assemble", "Finish a game's document and embed its content", [&] {
        assembleGame(source, target, assets);
    })->add_option("assets", assets, "The compiled pictures, and the sounds");

    try {
        // The macro itself reports usage errors and help, and returns from main with their exit
        // code.
        CLI11_PARSE(app, argc, argv);
        return EXIT_SUCCESS;
    } catch (const ContentError& error) {
        fmt::print(stderr, "{}\n", error.what());
    } catch (const std::exception& error) {
        // A ContentError already begins with its place; other errors get the source's name here.
        fmt::print(stderr, "{}: {}\n", source, error.what());
    }
    return EXIT_FAILURE;
}
