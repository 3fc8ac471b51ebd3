#pragma once

#include <span>
#include <string_view>

namespace game {

/// A file that the content compiler has built into the module.
struct EmbeddedFile {
    /// A patch belongs to the scene picture before it.
    enum class Role { Document, Picture, Sound, ScenePicture, Patch };
    /// The pixels per logical pixel of every picture.
    static constexpr double DENSITY = 2;

    Role role;
    std::string_view name;
    std::string_view bytes;
};

/// Defined by the source that the content compiler writes for each game.
std::span<const EmbeddedFile> embeddedFiles();

} // namespace game
