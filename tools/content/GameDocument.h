#pragma once

#include "tools/content/EmbeddingSource.h"

namespace tools {

/// Turns a game's source document into the one that it ships, and gives the pictures and patches
/// of its scenes in the document's order.
///
/// Each `imageSet` of the source names its `drawing`, which must have been compiled into a folder
/// of `compiledScenes`, and gives the `points` of a find (and `hardPoints`, if a hard one is worth
/// another number). It gains its `name`, a `thumbArea` and a `difArea` for each patch.
std::vector<FileToEmbed> finishDocument(const std::filesystem::path& source,
                                        const std::filesystem::path& compiledScenes,
                                        const std::filesystem::path& target);

} // namespace tools
