#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct FileToEmbed {
    std::string role; ///< An enumerator of the game's `EmbeddedFile::Role`.
    std::string name;
    std::filesystem::path file;
};

/// The C++ source that defines the game's `embeddedFiles`. It leaves the files themselves to the
/// assembler, so it compiles in a moment however large they are.
std::string embeddingSource(const std::vector<FileToEmbed>& files);

} // namespace tools
