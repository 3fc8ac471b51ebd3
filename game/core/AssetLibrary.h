#pragma once

#include "game/core/Asset.h"
#include "game/core/GameElement.h"
#include "runtime/base/Text.h"

namespace runtime {
class Diagnostics;
} // namespace runtime

namespace game {

/// Every picture, clip, sound and data array of the game, by its asset key. Nothing is ever
/// removed, and entries are shared, not copied.
///
/// The data array "images" holds the scenes' pictures and "differences" a list of patches for each:
/// `get("differences")[scene][patch].bitmap()`.
class AssetLibrary {
public:
    explicit AssetLibrary(runtime::Diagnostics& diagnostics) : diagnostics(diagnostics) {}
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    /// The first registration under a key wins; later ones are ignored.
    void registerAsset(std::string_view key, Asset asset);
    void registerBitmap(std::string_view key, runtime::BitmapPtr bitmap);
    void registerClip(std::string_view key, runtime::SpritePtr clip);
    void registerSound(std::string_view key, runtime::SoundPtr sound);
    void registerDataArray(std::string_view key, DataArrayPtr array);
    /// Stores the asset whatever the key held.
    void replace(std::string_view key, Asset asset);

    Asset get(std::string_view key) const;
    /// Each gives null if the key holds nothing, or something of another kind.
    runtime::PicturePtr getPicture(std::string_view key) const;
    runtime::BitmapPtr getBitmap(std::string_view key) const;
    runtime::SpritePtr getClip(std::string_view key) const { return get(key).clip(); }
    runtime::SoundPtr getSoundAsset(std::string_view key) const { return get(key).sound(); }
    DataArrayPtr getDataArray(std::string_view key) const { return get(key).array(); }
    std::shared_ptr<GameElement> getGameElement(std::string_view key) const;

private:
    runtime::Diagnostics& diagnostics;
    runtime::TextMap<Asset> entries;
};

} // namespace game
