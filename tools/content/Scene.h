#pragma once

#include "tools/content/Patch.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct Difference {
    std::string name;
    bool hard = false;
    std::optional<Patch> patch; ///< None if the group changes no pixel.
};

/// A scene as cut from its drawing.
///
/// A difference is a group of the class "difference" with an id and a `data-difficulty`. It holds a
/// group of the class "plain" and a hidden one of the class "changed".
struct Scene {
    std::string title;
    std::string thumb; ///< The root's `data-thumb`, if it has one.
    Box bounds;
    Canvas picture;
    /// The normal ones, then the hard ones, so that survival mode begins each picture gently.
    std::vector<Difference> differences;
};

/// Throws if the file cannot be read or drawn.
Scene cutScene(const std::filesystem::path& file);

/// A game for players has twenty differences in every scene; a test's needs fewer.
enum class DifferenceCount { Twenty, Any };

/// What keeps the scene from being played fairly, one line for each fault.
std::vector<std::string> findFaults(const Scene& scene,
                                    DifferenceCount count = DifferenceCount::Twenty);

/// The plain picture beside the fully changed one, with every patch outlined.
Canvas drawProof(const Scene& scene);

} // namespace tools
