/*
 * Builds a button and adds its source picture, framed once according to the crop style in the game
 * state. create checks the picture, the box and the style, then hands over to one of two sets of
 * framings, chosen by the picture's proportions. Both end in show, which adds the finished bitmap
 * as a child; a failed check leaves the button without it.
 */
#include "game/menu/pictures/SharedPictureItem.h"

#include "game/core/Engine.h"
#include "game/menu/pictures/PictureSizes.h"
#include "runtime/graphics/Resize.h"

#include <cmath>

namespace game {

using namespace runtime;

namespace {

// The values are the numbers that sharedPictureCropStyle may hold, 0 to 5. The names fit
// frameNormally only; frameAlternately uses the same number as an index into its table, so a new
// style needs an entry there too.
enum CropStyle { WHITE_MAT, BLACK_MAT, STRETCHED, FIRST_BAND, COVERING, LAST_BAND, STYLE_COUNT };

/// A window of the alternate framing: its share of the picture's sides, and where it lies in the
/// room that this leaves, from 0 at the top left to 1.
struct Window {
    double share;
    Point place;
};

constexpr Window ALTERNATE_WINDOWS[STYLE_COUNT] = {
    {1, {0, 0}},     {0.8, {0.5, 0.5}}, {0.8, {0.5, 0}},
    {0.8, {0.5, 1}}, {0.8, {0, 0.5}},   {0.8, {1, 0.5}},
};

bool usesAlternateFraming(const Bitmap& picture) {
    const double ratio = picture.width() / picture.height();
    // Takes in 1024 by 768, at about 1.333, but neither 1280 by 1024 (1.25) nor 1440 by 960 (1.5).
    return ratio > 1.31 && ratio < 1.35;
}

Rect placedIn(const Bitmap& picture, Size part, Point place) {
    return {(picture.width() - part.width) * place.x, (picture.height() - part.height) * place.y,
            part.width, part.height};
}

} // namespace

void SharedPictureItem::create() {
    CustomButton::create();
    engine.diagnostics().trace("External Frame Picture");

    const BitmapPtr picture = engine.assets.getBitmap(myData.attribute("source"));
    if (!picture || !isPictureSize(box()))
        return;

    const Size bandSize = band(*picture);
    const double style = engine.state.number("sharedPictureCropStyle");
    const int cropStyle = toInt(style);
    // A fraction such as 2.5 differs from its whole part and is refused, as is NaN. The range test
    // keeps the index inside ALTERNATE_WINDOWS.
    if (cropStyle != style || cropStyle < 0 || cropStyle >= STYLE_COUNT)
        return;

    if (usesAlternateFraming(*picture))
        frameAlternately(*picture, cropStyle);
    else
        frameNormally(*picture, cropStyle, bandSize);
}

void SharedPictureItem::frameNormally(const Bitmap& picture, int cropStyle, Size bandSize) {
    switch (cropStyle) {
    case WHITE_MAT:
        return showOnMat(picture, WHITE);
    case BLACK_MAT:
        return showOnMat(picture, BLACK);
    case STRETCHED:
        return showStretched(picture, picture.rect());
    case FIRST_BAND:
        return showStretched(picture, placedIn(picture, bandSize, {0, 0}));
    case COVERING:
        return show(resize::cover(picture, box(), sharpDensity(picture, box())));
    // Only LAST_BAND gets here, since create has checked the range. A band spans the picture fully
    // in one direction, so the place {1, 1} moves it just along the other, to the bottom or the
    // right.
    default:
        return showStretched(picture, placedIn(picture, bandSize, {1, 1}));
    }
}

void SharedPictureItem::frameAlternately(const Bitmap& picture, int cropStyle) {
    const auto [share, place] = ALTERNATE_WINDOWS[cropStyle];
    // Style 2 on an 800 by 600 picture gives a window of 640 by 480, placed at x (800 - 640) * 0.5
    // = 80 and y 0.
    const Size window{std::trunc(picture.width() * share), std::trunc(picture.height() * share)};
    showStretched(picture, placedIn(picture, window, place));
}

void SharedPictureItem::showOnMat(const Bitmap& picture, Color mat) {
    // The mat is added before the picture, and so lies beneath it.
    const auto backing = add<Sprite>();
    backing->graphics.drawRect(Rect::of(box()), mat);
    backing->mouseEnabled = false; // The button answers for it.
    show(resize::center(picture, box(), sharpDensity(picture, box())));
}

void SharedPictureItem::showStretched(const Bitmap& picture, const Rect& part) {
    show(resize::snapshot(picture, part, box(), sharpDensity(picture, box())));
}

// For a 200 by 100 box, an 800 by 500 picture is too tall and gives 800 by 400; for a square box
// it is too wide and gives 500 by 500.
Size SharedPictureItem::band(const Bitmap& picture) const {
    const double boxRatio = box().width / box().height;
    if (boxRatio <= picture.width() / picture.height())
        return {picture.height() * boxRatio, picture.height()};

    const double bandHeight = picture.width() / boxRatio;
    engine.diagnostics().trace("height:{}", bandHeight);
    return {picture.width(), bandHeight};
}

} // namespace game
