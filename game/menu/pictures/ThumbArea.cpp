/*
 * Finds a scene's thumbArea by the position of its imageSet in the configuration, and passes the
 * numbers on without checking their range.
 */
#include "game/menu/pictures/ThumbArea.h"

namespace game {

using namespace runtime;

std::optional<Rect> thumbAreaOf(const DataXML& data, std::size_t scene) {
    const std::vector<Xml> imageSets = data.xml().children("imageSet");
    const Xml area = scene < imageSets.size() ? imageSets[scene].child("thumbArea") : Xml();
    if (!area)
        return std::nullopt;
    return Rect{area.number("x"), area.number("y"), area.number("width"), area.number("height")};
}

} // namespace game
