/*
 * Cuts scene pictures down to thumbnails for three kinds of selector, either ahead of time or on
 * demand. prepareMenu queues a job for each thumbnail that has no finished asset, under a key made
 * of the item's text and the scene number; thumb later asks for the same key and cuts on the spot
 * if need be. Both routes lead to cut, which picks the method by kind. The grid's numbers set the
 * target sizes, and count keeps scenes without a usable cell out of the queue.
 */
#include "game/menu/pictures/ThumbCutter.h"

#include "game/core/Engine.h"
#include "runtime/graphics/Resize.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace runtime;

namespace {

constexpr double WIDEST_GALLERY_THUMB = 1000;

/// The smaller of the two, or 0 when the limit is NaN or below 1.
std::size_t within(std::size_t count, double limit) {
    // The comparison is false for NaN, and the minimum is taken before the cast, so that no double
    // outside the range of size_t is converted.
    return limit >= 1 ? static_cast<std::size_t>(std::min(static_cast<double>(count), limit)) : 0;
}

} // namespace

ThumbCutter::ThumbCutter(Engine& engine, Xml element)
    : engine(engine), item(std::move(element)), identity(item.toString()) {
    const std::string type = item.attribute("type");
    kind = type == "sceneSelector"     ? Kind::scenes
           : type == "hoSceneSelector" ? Kind::hiddenObjectScenes
           : type == "gallerySelector" ? Kind::gallery
                                       : Kind::none;
}

std::size_t ThumbCutter::prepareMenu(Engine& engine, const Xml& menu) {
    std::size_t thumbnails = 0;
    for (const Xml& element : menu.children("item")) {
        const ThumbCutter cutter(engine, element);
        thumbnails += cutter.count();
        // Thumbnails with a finished asset are counted above but not queued. The job captures a
        // copy of the cutter, because the local one is gone by the time a later job runs.
        for (std::size_t scene = 0; scene < cutter.count(); ++scene)
            if (cutter.readyKey(scene).empty() || !engine.assets.get(cutter.readyKey(scene)))
                engine.prepared.prepare(cutter.identity + std::to_string(scene),
                                        [cutter, scene] { return cutter.cutAhead(scene); });
    }
    return thumbnails;
}

std::size_t ThumbCutter::countIn(Engine& engine, const Xml& menu) {
    std::size_t thumbnails = 0;
    for (const Xml& element : menu.children("item"))
        thumbnails += ThumbCutter(engine, element).count();
    return thumbnails;
}

std::string ThumbCutter::readyKey(std::size_t scene) const {
    switch (kind) {
    case Kind::scenes:
        return fmt::format("images/thumb_{}.png", scene);
    case Kind::hiddenObjectScenes:
        return fmt::format("images/thumbs/{}.jpg", scene);
    default:
        return {};
    }
}

BitmapPtr ThumbCutter::thumb(std::size_t scene) const {
    // A picture on show is cut from its full pixels, which differ a little from a quick decode's.
    if (isOnShow(scene))
        return cut(scene);
    // The key must be put together exactly as in prepareMenu, or the prepared thumbnail is not
    // found and the work is done twice.
    return engine.prepared.get(identity + std::to_string(scene), [&] { return cut(scene); });
}

BitmapPtr ThumbCutter::cutAhead(std::size_t scene) const {
    // Tested when the job runs and not when it is queued, as the picture may have come on show in
    // between.
    return isOnShow(scene) ? nullptr : cut(scene);
}

bool ThumbCutter::isOnShow(std::size_t scene) const {
    const PicturePtr picture = engine.assets.get("images")[scene].picture();
    return picture && engine.prepared.isInUse(*picture);
}

Size ThumbCutter::cellSize() const {
    // Margins lie only between cells: a width of 760 with 7 columns and margins of 10 leaves (760
    // - 60) / 7 = 100 for each.
    return {(grid.width - grid.hMargin * (grid.hCount - 1)) / grid.hCount,
            (grid.height - grid.vMargin * (grid.vCount - 1)) / grid.vCount};
}

std::size_t ThumbCutter::count() const {
    const std::size_t pictures = engine.assets.get("images").size();
    switch (kind) {
    case Kind::scenes:
        return isPictureSize(cellSize()) ? pictures : 0;
    case Kind::hiddenObjectScenes: {
        // Rounded up, so that a totalScenes of 4.2 asks for 5 thumbnails, if there are that many
        // pictures.
        const double wanted = std::ceil(engine.state.number("totalScenes"));
        return isPictureSize(cellSize()) ? within(pictures, wanted) : 0;
    }
    case Kind::gallery:
        // The gallery goes by its columns alone; its rows only affect the height in galleryThumb.
        return within(pictures, std::floor(grid.hCount));
    default:
        return 0;
    }
}

BitmapPtr ThumbCutter::cut(std::size_t scene) const {
    const PicturePtr picture = engine.assets.get("images")[scene].picture();
    if (!picture)
        return nullptr;
    switch (kind) {
    case Kind::scenes:
        return sceneThumb(*picture, scene);
    case Kind::hiddenObjectScenes:
        return wholePicture(*picture, scene);
    case Kind::gallery:
        return galleryThumb(*picture, scene);
    default:
        return nullptr;
    }
}

BitmapPtr ThumbCutter::sceneThumb(const Picture& picture, std::size_t scene) const {
    // A thumbArea in the configuration comes before the item's useFullImage flag. An area of
    // impossible size gives null and does not fall back to the other cuts.
    if (const Xml thumbArea = engine.data.imageSet(scene).child("thumbArea")) {
        const Rect area = rectOf(thumbArea);
        if (!isPictureSize(area.size()))
            return nullptr;
        return resize::crop(*preview(picture, area.size()), area, BLACK);
    }
    return item.flag("useFullImage") ? wholePicture(picture, scene) : centreHalf(picture, scene);
}

BitmapPtr ThumbCutter::galleryThumb(const Picture& picture, std::size_t scene) const {
    // Here margins count above and below the rows as well, hence vCount + 1: a height of 430 with
    // 4 rows and margins of 10 gives (430 - 50) / 4 = 95.
    const Size largest{WIDEST_GALLERY_THUMB,
                       (grid.height - grid.vMargin * (grid.vCount + 1)) / grid.vCount};
    const Rect area = rectOf(engine.data.imageSet(scene).child("thumbArea"));
    if (!isPictureSize(area.size()) || !isPictureSize(largest))
        return nullptr;

    const BitmapPtr crop = resize::crop(
        *previewFor(picture, area.size(), largest, !engine.prepared.isInUse(picture)), area);
    // The density is worked out for the size that the crop really takes, which may be far narrower
    // than the limit in largest.
    const Size size = resize::fittedSize(crop->size(), largest);
    return resize::fit(*crop, largest, sharpDensity(*crop, size));
}

BitmapPtr ThumbCutter::centreHalf(const Picture& picture, std::size_t scene) const {
    const BitmapPtr whole = reduced(*preview(picture, picture.size()));
    // In an 800 by 600 picture the window is 400 wide. A percent of 0 puts it at x 0.5 * 400 =
    // 200, the centre; -0.5 and 0.5 put it at the left and right edges.
    const double shift = 0.5 + cropOffsetOf(scene).number("percent"); // In windows.

    Rect window = whole->rect();
    if (window.width > window.height) {
        window.width /= 2;
        window.x = shift * window.width;
    } else {
        window.height /= 2;
        window.y = shift * window.height;
    }
    return resize::crop(*whole, window, BLACK);
}

BitmapPtr ThumbCutter::wholePicture(const Picture& picture, std::size_t scene) const {
    const Size size = picture.size();
    const Xml offset = cropOffsetOf(scene);
    if (offset.attribute("mode") != "portrait")
        return reduced(*preview(picture, size));

    const double quarter = size.width / 4;
    // At a width of 800 the strip is 200 wide, and a percent of 0.5 starts it at 200 + 0.5 * 3 *
    // 200 = 500. It stays within the picture for values from -1/3 to 2/3.
    const Rect strip{quarter + offset.number("percent") * 3 * quarter, 0, quarter, size.height};
    return reduced(*resize::crop(*preview(picture, strip.size()), strip));
}

BitmapPtr ThumbCutter::preview(const Picture& picture, Size part) const {
    return previewFor(picture, part, cellSize(), !engine.prepared.isInUse(picture));
}

BitmapPtr ThumbCutter::reduced(const Bitmap& picture) const {
    const Size cell = cellSize();
    const Size twice{2 * cell.width, 2 * cell.height};
    // An enlargement gains nothing by more pixels than the picture has.
    const double available = picture.pixelWidth() / resize::fittedSize(picture.size(), twice).width;
    return resize::fit(picture, twice, std::min(available, 1.0));
}

Xml ThumbCutter::cropOffsetOf(std::size_t scene) const {
    for (Xml& offset : item.children("cropOffset"))
        if (offset.number("id", NOT_A_NUMBER) == static_cast<double>(scene))
            return offset;
    return {};
}

} // namespace game
