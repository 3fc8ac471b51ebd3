#pragma once

#include "tools/content/Scene.h"

// The steps of the content compiler. The build runs each once for every file that has changed.
// Each throws if the content is at fault.
namespace tools {

/// Lists a scene's differences and draws its proof sheet, faults or not.
void proofScene(const std::filesystem::path& drawing, const std::filesystem::path& sheet);

void compileScene(const std::filesystem::path& drawing, const std::filesystem::path& folder,
                  DifferenceCount count);

/// As JPEG or PNG, by the target's extension. An empty region stands for the whole drawing.
void compilePicture(const std::filesystem::path& drawing, const std::filesystem::path& target,
                    const Box& region = {});

/// Writes the finished "game.xml" into the folder, in whose "scenes" the scenes have been compiled,
/// and "EmbeddedFiles.cpp", which embeds it with them and the assets. A picture's key is its file's
/// name, a sound's that name without ".ogg".
void assembleGame(const std::filesystem::path& document, const std::filesystem::path& folder,
                  const std::vector<std::filesystem::path>& assets);

} // namespace tools
