#pragma once

#include "game/core/Asset.h"
#include "runtime/base/Text.h"

namespace game {

/// All that makes one game differ from another on the same engine.
struct GameContent {
    struct Scene {
        runtime::PicturePtr picture;
        /// In the order of the scene's `difArea` elements.
        std::vector<runtime::PicturePtr> patches;
    };

    /// The text of the configuration document.
    std::string document;
    /// The menu pictures and the sounds, by asset key.
    runtime::TextMap<Asset> assets;
    /// In the order of the document's `imageSet` elements.
    std::vector<Scene> scenes;

    /// Nothing if the game has none under that key.
    Asset asset(std::string_view key) const {
        const auto found = assets.find(key);
        return found == assets.end() ? Asset() : found->second;
    }
};

} // namespace game
