#pragma once

#include "runtime/audio/Sound.h"
#include "runtime/display/Sprite.h"
#include "runtime/graphics/Picture.h"

#include <variant>

namespace game {

class Asset;
using DataArray = std::vector<Asset>;
using DataArrayPtr = std::shared_ptr<DataArray>;

/// One entry of the asset library or of a data array, or nothing. Copies share what they stand for.
class Asset {
public:
    Asset() = default;
    /// Each is nothing if it is given null.
    Asset(runtime::PicturePtr picture);
    Asset(runtime::BitmapPtr bitmap);
    Asset(runtime::SpritePtr clip);
    Asset(runtime::SoundPtr sound);
    Asset(DataArrayPtr array);

    explicit operator bool() const { return content.index() != 0; }

    // Each gives null if the asset is of another kind.
    runtime::PicturePtr picture() const;
    /// May have to decode the picture. Hold the bitmap for as long as it is needed, and no longer.
    runtime::BitmapPtr bitmap() const;
    runtime::SpritePtr clip() const;
    runtime::SoundPtr sound() const;
    DataArrayPtr array() const;

    /// The length of a data array; 0 for anything else.
    std::size_t size() const;
    /// An element of a data array; nothing past its end, or if this is no data array.
    Asset operator[](std::size_t index) const;

private:
    std::variant<std::monostate, runtime::PicturePtr, runtime::SpritePtr, runtime::SoundPtr,
                 DataArrayPtr>
        content;
};

} // namespace game
