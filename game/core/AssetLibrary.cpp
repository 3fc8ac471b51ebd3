/*
 * Maps keys to assets. The typed register methods all pass through registerAsset, which protects
 * an existing entry, while replace writes without asking; the typed getters look the key up and
 * then narrow the asset to one kind.
 */
#include "game/core/AssetLibrary.h"

#include "runtime/base/Diagnostics.h"

namespace game {

void AssetLibrary::registerAsset(std::string_view key, Asset asset) {
    // A key that holds an empty asset counts as free, so a later registration can still fill it.
    if (get(key))
        diagnostics.trace("Asset name:{} already exist! We are ignoring this register command.",
                          key);
    else
        replace(key, std::move(asset));
}

void AssetLibrary::registerBitmap(std::string_view key, runtime::BitmapPtr bitmap) {
    registerAsset(key, std::move(bitmap));
}

void AssetLibrary::registerClip(std::string_view key, runtime::SpritePtr clip) {
    registerAsset(key, std::move(clip));
}

void AssetLibrary::registerSound(std::string_view key, runtime::SoundPtr sound) {
    registerAsset(key, std::move(sound));
}

void AssetLibrary::registerDataArray(std::string_view key, DataArrayPtr array) {
    registerAsset(key, std::move(array));
}

void AssetLibrary::replace(std::string_view key, Asset asset) {
    entries.insert_or_assign(std::string(key), std::move(asset));
}

Asset AssetLibrary::get(std::string_view key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? Asset() : entry->second;
}

runtime::PicturePtr AssetLibrary::getPicture(std::string_view key) const {
    const Asset asset = get(key);
    // Only a key without content is traced; a sound under this key gives null silently.
    if (!asset)
        diagnostics.trace("ERROR NOT HERE:{}", key);
    return asset.picture();
}

runtime::BitmapPtr AssetLibrary::getBitmap(std::string_view key) const {
    // Going through getPicture traces a missing key here too, and a null picture becomes an empty
    // asset, whose bitmap is null.
    return Asset(getPicture(key)).bitmap();
}

std::shared_ptr<GameElement> AssetLibrary::getGameElement(std::string_view key) const {
    // Null also for a clip that exists but is not a GameElement.
    return std::dynamic_pointer_cast<GameElement>(getClip(key));
}

} // namespace game
