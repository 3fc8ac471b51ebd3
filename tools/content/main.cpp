#include "tools/content/Scene.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

int proof(const std::filesystem::path& source, const std::filesystem::path& sheet) {
    const tools::Scene scene = tools::cutScene(source);
    for (const auto& [name, hard, patch] : scene.differences)
        if (patch)
            fmt::print("{:<28} {:<6} at {:>3},{:>3}  {:>2} x {:>2}  grey area {}\n", name,
                       hard ? "hard" : "normal", patch->box.x, patch->box.y, patch->box.width,
                       patch->box.height, patch->greyArea);
    tools::drawProof(scene).writePng(sheet);
    const auto faults = tools::findFaults(scene);
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}: {}\n", source.string(), fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns the game's drawings into the files that it ships.");
    std::string source;
    std::string target;
    auto* command = app.add_subcommand("proof", "Check a scene and draw its proof sheet");
    command->add_option("scene", source)->required();
    command->add_option("sheet", target)->required();
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);
    try {
        return proof(source, target);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", source, error.what());
        return EXIT_FAILURE;
    }
}
