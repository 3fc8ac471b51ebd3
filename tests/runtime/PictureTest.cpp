/*
 * Checks decoding, sharing and resizing of pictures on small images whose colours are known. Most
 * tests start from the same flag, encode or resize it, and look at a few pixels and at the size.
 * Sizes are in units and pixels are counted separately: a bitmap has its size times its density in
 * pixels.
 */
#include "runtime/graphics/Picture.h"

#include "runtime/base/Error.h"
#include "runtime/graphics/Decoding.h"
#include "runtime/graphics/Resize.h"
#include "tests/support/Samples.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

using namespace runtime;

// Pixels hold alpha, red, green and blue from the highest byte down.
constexpr Pixel RED = 0xFFFF0000;
constexpr Pixel GREEN = 0xFF00FF00;

/// 80 by 40: red, with a green half in the middle.
BitmapPtr flag(double density = 1) {
    // The size is 80 by 40 at any density. A density of 2 gives 160 by 80 pixels.
    BitmapPtr bitmap = Bitmap::create({80, 40}, density, {0xFF0000});
    bitmap->fill({20, 0, 40, 40}, {0x00FF00});
    return bitmap;
}

TEST(Decoding, APngKeepsItsPixelsAndItsTransparency) {
    const BitmapPtr original = flag(2);
    EXPECT_TRUE(decodePicture(pngOf(*original))->isOpaque());
    original->fill({0, 0, 10, 10}, {0x4080FF, 0.5});
    // The density has to be given again to get the same size from the same pixels.
    const BitmapPtr decoded = decodePicture(pngOf(*original), 2);
    EXPECT_EQ(decoded->size(), original->size());
    EXPECT_TRUE(std::ranges::equal(decoded->pixels(), original->pixels()));
    EXPECT_FALSE(decoded->isOpaque());
}

TEST(Decoding, AJpegsPreviewHasFewerPixelsAtTheSameSize) {
    const PicturePtr picture = Picture::fromBytes(jpegOf(*flag(2)), 2);
    // Widths go down by halves from 160, and the smallest that still gives the needed density is
    // taken. A need of 0.3 asks for 24 pixels, so 40 is chosen and not 20. A need of 3 gets all
    // there are.
    for (const auto& [needed, width] :
         {std::pair{3.0, 160}, {1.1, 160}, {1.0, 80}, {0.3, 40}, {0.0, 20}}) {
        const BitmapPtr preview = picture->preview(needed);
        EXPECT_EQ(preview->size(), (Size{80, 40}));
        EXPECT_EQ(preview->pixelWidth(), width);
        // JPEG does not keep colours exactly, so the low four bits of each colour are ignored.
        EXPECT_EQ(preview->pixel(width / 2, 1) & 0xFFF0F0F0, 0xFF00F000);
    }
}

TEST(Decoding, ADamagedOrGiganticPictureIsAnError) {
    for (const std::string& file : {pngOf(*flag()), jpegOf(*flag())})
        for (const std::size_t length : {0UL, 3UL, 20UL, file.size() - 30})
            EXPECT_THROW(decodePicture(file.substr(0, length)), Error) << length;

    std::string gigantic = jpegOf(*flag());
    // In a JPEG the height and the width, two bytes each, begin five bytes after the start of this
    // marker. Both become 61680.
    gigantic.replace(gigantic.find("\xFF\xC0") + 5, 4, "\xF0\xF0\xF0\xF0");
    EXPECT_THROW(decodePicture(gigantic), Error);
}

TEST(Picture, ItsPixelsAreSharedAndGoWithTheirLastUser) {
    const std::string file = pngOf(*flag());
    const PicturePtr picture = Picture::embedded(file, 2);
    EXPECT_EQ(picture->size(), (Size{40, 20}));
    BitmapPtr inUse = picture->bitmap();
    EXPECT_EQ(picture->bitmap(), inUse);

    // Gives up the last strong pointer. The picture itself must hold none, and the next call of
    // bitmap has to make the pixels anew.
    const std::weak_ptr<Bitmap> watched = std::exchange(inUse, nullptr);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(picture->bitmap()->pixel(0, 0), RED);
}

TEST(Resize, EachOperationFramesThePictureInItsOwnWay) {
    struct Case {
        const char* name;
        BitmapPtr result;
        Size size;
        Pixel topLeft, leftMiddle, middle;
    };
    const BitmapPtr source = flag(2);
    // Fractions need care: fit turns 25.9 into 25, and the height of 12.5 that follows into 13.
    // Cover enlarges 7.5 times to a width of 600 and keeps 150 to 450, which is just the green
    // half. Beyond the picture's edge crop fills with white, while center and snapshot leave
    // transparent pixels.
    const Case cases[] = {
        {"crop", resize::crop(*source, {10, -5, 30.9, 20}), {30, 20}, 0xFFFFFFFF, RED, GREEN},
        {"fit", resize::fit(*source, {25.9, 100}), {25, 13}, RED, RED, GREEN},
        {"center", resize::center(*source, {40, 40}), {40, 40}, 0, RED, GREEN},
        {"cover", resize::cover(*source, {300, 300}), {300, 300}, GREEN, GREEN, GREEN},
        {"stretch", resize::stretch(*source, {10, 90}), {10, 90}, RED, RED, GREEN},
        {"snapshot",
         resize::snapshot(*source, {0, -10, 60, 50}, {12, 10}),
         {12, 10},
         0,
         RED,
         GREEN},
        {"outside", resize::snapshot(*source, {90, 0, 9, 9}, {5, 5}), {5, 5}, 0, 0, 0},
    };
    for (const auto& [name, result, size, topLeft, leftMiddle, middle] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(result->size(), size);
        EXPECT_EQ(result->density(), (Point{2, 2}));
        EXPECT_EQ(result->pixel(0, 0), topLeft);
        EXPECT_EQ(result->pixel(0, result->pixelHeight() / 2), leftMiddle);
        EXPECT_EQ(result->pixel(result->pixelWidth() / 2, result->pixelHeight() / 2), middle);
    }
    // A box without room still gives a bitmap of at least one by one.
    EXPECT_EQ(resize::fit(*source, {0, -3})->size(), (Size{1, 1}));
}

TEST(Resize, FineStripesReduceToAnEvenGrey) {
    const BitmapPtr stripes = Bitmap::create({400, 8}, 1, BLACK);
    for (double x = 0; x < 400; x += 2)
        stripes->fill({x, 0, 1, 8}, WHITE);
    // Stretching to the same size must not blur: every pixel stays as it was.
    EXPECT_TRUE(
        std::ranges::equal(resize::stretch(*stripes, {400, 8})->pixels(), stripes->pixels()));
    // Each new pixel covers roughly 3, 4 or 13 stripes. Black and white in equal parts average
    // 127.5, and a resize that merely picked pixels would stray far from that. The outermost
    // columns are not checked.
    for (const double width : {133, 97, 31}) {
        const BitmapPtr reduced = resize::stretch(*stripes, {width, 2});
        for (int x = 1; x < width - 1; ++x)
            EXPECT_NEAR(reduced->pixel(x, 1) & 0xFF, 127.5, 16) << width << " at " << x;
    }
}

} // namespace

} // namespace test
