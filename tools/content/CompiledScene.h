#pragma once

#include "tools/content/Scene.h"

namespace tools {

/// The folder into which one scene is compiled: its picture, its patches, and an index that holds
/// what the scene adds to its `imageSet`.
class CompiledScene {
public:
    explicit CompiledScene(std::filesystem::path folder) : folder(std::move(folder)) {}

    void write(const Scene& scene) const;

    std::filesystem::path index() const { return folder / "scene.xml"; }
    std::filesystem::path picture() const { return folder / "picture.jpg"; }
    std::filesystem::path patch(std::size_t number) const;

private:
    std::filesystem::path folder;
};

} // namespace tools
