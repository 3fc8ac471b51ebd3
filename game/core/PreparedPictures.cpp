#include "game/core/PreparedPictures.h"

namespace game {

using namespace runtime;

namespace {

/// Between two pictures: long enough for the frames in between to keep their turn, short enough
/// for what a button opens to be ready in the moment that the pointer rests on it.
constexpr double INTERVAL = 10;

} // namespace

void PreparedPictures::prepare(std::string key, Make make) {
    if (made.contains(key))
        return;
    for (const auto& [queued, unused] : waiting)
        if (queued == key)
            return;
    waiting.emplace_back(std::move(key), std::move(make));
    startTurns();
}

void PreparedPictures::letGoOfMade() {
    waiting.clear();
    for (auto& [key, picture] : made)
        leaving.push_back(std::move(picture));
    made.clear();
    startTurns();
}

void PreparedPictures::keepDecoded(const void* owner, const std::vector<PicturePtr>& pictures) {
    std::vector<Decoded> wanted;
    for (const PicturePtr& picture : pictures)
        if (picture)
            wanted.push_back({picture, picture->isDecoded() ? picture->bitmap() : nullptr});
    // The screen being built decodes its pictures only when it is first drawn, later in this event.
    if (const auto before = kept.find(owner); before != kept.end()) {
        scope.loop().retire(std::make_shared<std::vector<Decoded>>(std::move(before->second)));
        kept.erase(before);
    }
    if (!wanted.empty()) {
        kept.emplace(owner, std::move(wanted));
        startTurns();
    }
}

void PreparedPictures::pointAt(const DisplayObject& button, std::string_view action) {
    keepDecoded(&button, foresee ? foresee(button, action) : std::vector<PicturePtr>{});
}

bool PreparedPictures::isInUse(const Picture& picture) const {
    if (!picture.isDecoded())
        return false;
    for (const auto& [owner, pictures] : kept)
        for (const Decoded& decoded : pictures)
            if (decoded.picture.get() == &picture && decoded.bitmap)
                return decoded.bitmap.use_count() > 1;
    return true;
}

void PreparedPictures::startTurns() {
    if (!turn.active())
        turn = scope.every(INTERVAL, [this] { makeNext(); });
}

BitmapPtr PreparedPictures::get(const std::string& key, const Make& make) {
    if (const auto ready = made.find(key); ready != made.end())
        return ready->second;
    BitmapPtr picture = make();
    if (picture)
        made.emplace(key, picture);
    return picture;
}

void PreparedPictures::makeNext() {
    if (!makeWaiting() && !decodeWaiting() && !letGoOfOne())
        turn.cancel();
}

bool PreparedPictures::makeWaiting() {
    while (!waiting.empty()) {
        auto [key, make] = std::move(waiting.front());
        waiting.pop_front();
        if (made.contains(key))
            continue;
        try {
            if (BitmapPtr picture = make())
                made.emplace(std::move(key), std::move(picture));
        } catch (const std::exception&) {
            // Left unmade: the screen that needs it makes it again and reports the failure there.
        }
        return true;
    }
    return false;
}

bool PreparedPictures::decodeWaiting() {
    for (auto& [owner, pictures] : kept)
        for (auto decoded = pictures.begin(); decoded != pictures.end(); ++decoded)
            if (!decoded->bitmap) {
                try {
                    decoded->bitmap = decoded->picture->bitmap();
                } catch (const std::exception&) {
                    // A damaged file is reported by the screen that shows it.
                    pictures.erase(decoded);
                }
                return true;
            }
    return false;
}

bool PreparedPictures::letGoOfOne() {
    if (leaving.empty())
        return false;
    leaving.pop_back();
    return true;
}

} // namespace game
