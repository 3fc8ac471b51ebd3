/*
 * Generates the source that embeds files, with one .incbin and one table row for each. The bytes
 * lie end to end behind a single symbol, so a row finds its file by the sum of the sizes before
 * it: files of 100 and 50 bytes start at 0 and 100.
 */
#include "tools/content/EmbeddingSource.h"

#include <fmt/format.h>

namespace tools {
namespace {

// A format string, so braces meant for the output are doubled.
constexpr std::string_view SOURCE = R"cpp(// Written by vellumere-content.
#include "game/playerUnique/EmbeddedFile.h"

asm(R"asm(
    .pushsection .rodata
    .hidden embeddedBytes
embeddedBytes:
{inclusions}    .popsection
)asm");
extern "C" [[gnu::visibility("hidden")]] const char embeddedBytes[];

std::span<const game::EmbeddedFile> game::embeddedFiles() {{
    using enum EmbeddedFile::Role;
    static const EmbeddedFile FILES[] = {{
{rows}    }};
    return FILES;
}}
)cpp";

} // namespace

std::string embeddingSource(const std::vector<FileToEmbed>& files) {
    std::string inclusions;
    std::string rows;
    std::uintmax_t offset = 0;
    for (const auto& [role, name, file] : files) {
        // Taken now, though the assembler reads the file later: a change of size in between would
        // put the later offsets wrong.
        const std::uintmax_t size = file_size(file);
        inclusions += fmt::format("    .incbin {:?}\n", absolute(file).string());
        rows += fmt::format("        {{{}, {:?}, {{embeddedBytes + {}, {}}}}},\n", role, name,
                            offset, size);
        offset += size;
    }
    return fmt::format(SOURCE, fmt::arg("inclusions", inclusions), fmt::arg("rows", rows));
}

} // namespace tools
