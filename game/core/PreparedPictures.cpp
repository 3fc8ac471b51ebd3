#include "game/core/PreparedPictures.h"

namespace game {

using namespace runtime;

namespace {

/// Between two pictures: long enough for the frames in between to keep their turn, short enough
/// for a screen's worth to be ready well before a player can reach it.
constexpr double INTERVAL = 20;

} // namespace

void PreparedPictures::prepare(std::string key, Make make) {
    if (made.contains(key))
        return;
    for (const auto& [queued, unused] : waiting)
        if (queued == key)
            return;
    waiting.emplace_back(std::move(key), std::move(make));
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
        break;
    }
    if (waiting.empty())
        turn.cancel();
}

} // namespace game
