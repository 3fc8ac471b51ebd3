#pragma once

#include "game/menu/pictures/PictureSizes.h"
#include "runtime/base/Xml.h"

namespace game {

/// The attributes by which a selector divides its area among thumbnails.
struct ThumbGrid {
    explicit ThumbGrid(const runtime::Xml& item)
        : width(item.number("width", DEFAULT_PICTURE_BOX.width)),
          height(item.number("height", DEFAULT_PICTURE_BOX.height)),
          hCount(item.number("hCount", 7)), vCount(item.number("vCount", 4)),
          hMargin(item.number("hMargin", 10)), vMargin(item.number("vMargin", 10)) {}

    double width;
    double height;
    double hCount;
    double vCount;
    double hMargin;
    double vMargin;
};

} // namespace game
