/*
 * Keeps one shared pointer of a known kind in a variant, whose first alternative means nothing.
 * The constructors store only non-null pointers, so a filled variant always has something behind
 * it, and the getters answer null for a kind that does not match.
 */
#include "game/core/Asset.h"

namespace game {
namespace {

template <typename Pointer>
Pointer held(const auto& content) {
    // Null both for an empty asset and for one of another kind; get_if does not throw as std::get
    // would.
    const auto* pointer = std::get_if<Pointer>(&content);
    return pointer ? *pointer : nullptr;
}

} // namespace

Asset::Asset(runtime::PicturePtr picture) {
    // Storing a null pointer would select the picture alternative and make the asset test as true.
    if (picture)
        content = std::move(picture);
}

Asset::Asset(runtime::BitmapPtr bitmap) {
    // Wrapped as a picture, so that picture() and bitmap() both work whichever of the two was
    // given.
    if (bitmap)
        content = runtime::Picture::of(std::move(bitmap));
}

Asset::Asset(runtime::SpritePtr clip) {
    if (clip)
        content = std::move(clip);
}

Asset::Asset(runtime::SoundPtr sound) {
    if (sound)
        content = std::move(sound);
}

Asset::Asset(DataArrayPtr array) {
    if (array)
        content = std::move(array);
}

runtime::PicturePtr Asset::picture() const {
    return held<runtime::PicturePtr>(content);
}

runtime::BitmapPtr Asset::bitmap() const {
    const runtime::PicturePtr source = picture();
    return source ? source->bitmap() : nullptr;
}

runtime::SpritePtr Asset::clip() const {
    return held<runtime::SpritePtr>(content);
}

runtime::SoundPtr Asset::sound() const {
    return held<runtime::SoundPtr>(content);
}

DataArrayPtr Asset::array() const {
    return held<DataArrayPtr>(content);
}

std::size_t Asset::size() const {
    const DataArrayPtr elements = array();
    return elements ? elements->size() : 0;
}

Asset Asset::operator[](std::size_t index) const {
    // size() is 0 unless there is an array, so array() is dereferenced only when it is non-null.
    return index < size() ? (*array())[index] : Asset();
}

} // namespace game
