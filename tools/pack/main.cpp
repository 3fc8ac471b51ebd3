/*
 * Command-line front end that packs one folder into one archive file, exiting with 2 on wrong
 * usage and 1 on failure.
 */
#include "tools/pack/Packer.h"

#include <fmt/core.h>

#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: vellumere-pack FOLDER ARCHIVE\n");
        return 2;
    }
    try {
        const std::string archive = tools::packDisplayModule(argv[1]);
        // A bare "out" has an empty parent path; making it absolute gives create_directories a
        // real folder.
        const auto output = std::filesystem::absolute(argv[2]);
        create_directories(output.parent_path());
        // Flushing first lets the test see late write errors.
        if (!(std::ofstream(output, std::ios::binary) << archive << std::flush))
            throw std::runtime_error("cannot write " + output.string());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", argv[1], failure.what());
        return 1;
    }
}
