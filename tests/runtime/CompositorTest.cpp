/*
 * Checks the pixels that the stage paints and how little it repaints to get them. Most tests put
 * objects on a stage, render it, and either read single colours worked out by hand or compare a
 * whole picture with the same one made another way, such as by a full repaint or by a filter
 * applied directly. Small helper classes stand in for a window, count drawings and paintings, or
 * change a tree at random. The random tests look for differences between partial and full
 * painting, and for crashes on extreme numbers.
 */
#include "runtime/base/Error.h"
#include "runtime/display/BitmapView.h"
#include "runtime/display/PictureView.h"
#include "runtime/display/Snapshot.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/DrawOp.h"
#include "runtime/graphics/ScaledPictures.h"
#include "tests/support/Colors.h"
#include "tests/support/Samples.h"
#include "tests/support/TestApp.h"

#include <functional>
#include <random>

namespace test {
namespace {

using namespace runtime;

constexpr Color RED{0xFF0000};
constexpr Color BLUE{0x0000FF};

class CompositorTest : public ::testing::Test, public TestApp {
protected:
    // The box is drawn at its own origin and then moved, so a later rotation or scale turns about
    // its top left corner.
    static SpritePtr addBox(Sprite& parent, const Rect& rect, Color color) {
        auto box = parent.add<Sprite>();
        box->graphics.drawRect(Rect::of(rect.size()), color);
        box->moveTo(rect.topLeft());
        return box;
    }

    /// Red on the left and blue on the right.
    static BitmapPtr flag(Size size, double density = 1) {
        // The whole is red first, and the right half is then painted over. Size and fill are in
        // units, so the density changes the number of pixels but not where the colours meet.
        auto bitmap = Bitmap::create(size, density, RED);
        bitmap->fill({size.width / 2, 0, size.width / 2, size.height}, BLUE);
        return bitmap;
    }

    void expectColors(std::initializer_list<std::pair<Point, std::uint32_t>> expected,
                      int tolerance = 0) {
        // Each channel is compared by itself, because one step of red in the packed number would
        // already be a difference of 65536.
        for (const auto& [point, color] : expected)
            for (const int shift : {16, 8, 0})
                EXPECT_NEAR((colorAt(point) >> shift) & 0xFF, (color >> shift) & 0xFF, tolerance)
                    << "at " << point.x << ", " << point.y << ", bit " << shift;
    }
};

TEST_F(CompositorTest, NestedTransformsAlphasAndMasksCombine) {
    addBox(stage, {0, 0, 400, 400}, BLUE);
    const auto outer = stage.add<Sprite>();
    outer->moveTo({100, 100});
    outer->setScale(2);
    outer->alpha = 0.5;
    outer->mask = Rect{0, 0, 20, 100};
    // Scaled by 2 and moved by 100, the box covers (120, 120) to (220, 140), and the mask cuts it
    // off at x = 140. The alphas multiply to 0.2, so white adds 51, or 0x33, to the red and green
    // of the blue beneath.
    addBox(*outer, {10, 10, 50, 10}, WHITE)->alpha = 0.4;
    // A quarter turn about its corner lays this box over x from 290 to 300 and y from 100 to 150.
    addBox(stage, {300, 100, 50, 10}, RED)->rotation = 90;

    expectColors({{{120, 120}, 0x3333FF},
                  {{139, 139}, 0x3333FF},
                  {{119, 120}, 0x0000FF},
                  {{140, 120}, 0x0000FF},
                  {{295, 145}, 0xFF0000},
                  {{305, 105}, 0x0000FF}});
}

TEST_F(CompositorTest, AFlattenedObjectFadesAsOnePictureWhereOtherwiseEachPartFadesByItself) {
    addBox(stage, {0, 0, 100, 100}, BLUE);
    const auto faded = stage.add<Sprite>();
    faded->alpha = 0.5;
    addBox(*faded, {0, 0, 100, 100}, WHITE);
    addBox(*faded, {0, 0, 50, 100}, Color{0x000000});
    // Part by part, white at a half over blue gives 0x8080FF, and black at a half over that gives
    // 0x404080. Flattened, the black hides the white first, and the half is taken once: 0x000080.
    for (auto [flattened, covered, bare] :
         {std::tuple{false, 0x404080U, 0x8080FFU}, {true, 0x000080U, 0x8080FFU}}) {
        faded->flattened = flattened;
        expectColors({{{25, 50}, covered}, {{75, 50}, bare}}, 1);
    }
}

TEST_F(CompositorTest, ShapesTakeTheirFillsAndStrokes) {
    Graphics& graphics = stage.graphics;
    // The gradient runs between the centres of the first and last pixels, so pixel n has red n:
    // pixel 64 has 0x40.
    graphics.drawRect({0, 0, 255, 10},
                      LinearGradient{{0.5, 0}, {255.5, 0}, {{0, BLACK}, {1, RED}}});
    // The stroke is centred on the outline and so covers radii 38 to 42, which is where (139, 100)
    // falls.
    graphics.drawCircle({100, 100}, 40, BLUE, {4, WHITE});
    graphics.drawRoundRect({200, 50, 100, 100}, 30, RED);
    graphics.drawLine({400, 0}, {500, 100}, {6, WHITE});
    // Forty pixels at density 2 make a tile 20 units wide. At x = 65 the point is 5 units into the
    // fourth tile, which is red, and at 75 it is 15 units in, which is blue.
    graphics.drawRect({0, 200, 100, 10}, BitmapFill{flag({20, 10}, 2), {}, true});
    // The matrix mirrors the bitmap, x becoming 20 - x, so blue comes out on the left.
    graphics.drawRect({0, 300, 20, 10}, BitmapFill{flag({20, 10}), {-1, 0, 0, 1, 20, 300}});

    expectColors({{{64, 5}, 0x400000},
                  {{100, 100}, 0x0000FF},
                  {{139, 100}, 0xFFFFFF},
                  {{65, 65}, 0x000000},
                  {{203, 53}, 0x000000},
                  {{203, 100}, 0xFF0000},
                  {{450, 50}, 0xFFFFFF},
                  {{460, 50}, 0x000000},
                  {{65, 205}, 0xFF0000},
                  {{75, 205}, 0x0000FF},
                  {{5, 305}, 0x0000FF},
                  {{15, 305}, 0xFF0000}},
                 1);
}

TEST_F(CompositorTest, DenseBitmapsStaySharpAndStrongReductionsDoNotAlias) {
    const auto stripes = Bitmap::create({64, 64}, 2, BLACK);
    // Every other column of pixels is white, the finest pattern that the bitmap can hold.
    for (int x = 0; x < 128; x += 2)
        stripes->fillPixels({x, 0, 1, 128}, WHITE);
    const auto view = stage.add<BitmapView>(stripes);

    // Twice the pixels per unit makes the bitmap's pixels match the screen's one to one. The
    // points at 10 and 10.5 then fall on columns 20 and 21, one white and one black.
    resizeWindow({2048, 1200});
    expectColors({{{10, 10}, 0xFFFFFF}, {{10.5, 10}, 0x000000}});
    // A screen pixel now spans five columns. Reading just one of them would give black or white
    // and a false pattern, so an even grey shows that enough columns are averaged.
    view->setScale(0.2);
    expectColors({{{3, 3}, 0x808080}, {{3.5, 3}, 0x808080}, {{4, 3}, 0x808080}}, 1);
}

TEST_F(CompositorTest, FiltersShadeOutsideInsideOrInPlaceOfTheObject) {
    stage.backgroundColor = WHITE;
    const auto box = addBox(stage, {100, 100, 50, 50}, RED);
    // Black at half strength, moved 10 to the right and not blurred, so that its edges are sharp
    // and the three points give plain colours.
    DropShadow shadow{.distance = 10, .angle = 0, .color = {0, 0.5}, .blurX = 0, .blurY = 0};
    const auto expectRow = [&](std::uint32_t left, std::uint32_t middle, std::uint32_t beyond) {
        expectColors({{{105, 125}, left}, {{125, 125}, middle}, {{155, 125}, beyond}}, 1);
    };

    box->filters = {shadow};
    expectRow(0xFF0000, 0xFF0000, 0x7F7F7F);
    // Knocking out removes the object and also the shadow where the object stood, so the
    // background shows there.
    shadow.knockout = true;
    box->filters = {shadow};
    expectRow(0xFFFFFF, 0xFFFFFF, 0x7F7F7F);
    shadow.knockout = false;
    // Inside the object, the shadow falls along the left edge, ten units wide, and nothing is
    // drawn beyond the box.
    shadow.inner = true;
    box->filters = {shadow};
    expectRow(0x7F0000, 0xFF0000, 0xFFFFFF);
    // The red is multiplied by 0.25, giving 0x40. Green and blue were 0, so doubling them changes
    // nothing.
    box->filters = {ColorTransform{0.25, 2, 2}};
    expectRow(0x400000, 0x400000, 0xFFFFFF);

    // Of a box five pixels wide, two lie on the object one pixel past its edge, and then one.
    box->filters = {DropShadow{.distance = 0, .blurX = 5, .blurY = 0}};
    // With two fifths of black, white keeps 255 * 3 / 5 = 153, or 0x99; with one fifth it keeps
    // 0xCC.
    expectColors({{{150, 125}, 0x999999}, {{151, 125}, 0xCCCCCC}, {{152, 125}, 0xFFFFFF}}, 1);
}

TEST_F(CompositorTest, DisplacementShowsEachPointFromElsewhere) {
    const auto view = stage.add<BitmapView>(flag({100, 100}));
    // The four offsets belong to the corners, the top row first. Near the top, x = 45 reads from
    // about 65, in the blue half, while near the bottom it reads almost from its own place. At x =
    // 99 the source would lie outside, and the last column is used.
    view->filters = {Displacement{{0, 0, 100, 100}, 2, 2, {{20, 0}, {20, 0}, {0, 0}, {0, 0}}}};
    expectColors({{{45, 2}, 0x0000FF}, {{45, 98}, 0xFF0000}, {{99, 0}, 0x0000FF}});
}

TEST_F(CompositorTest, ADisplacementReachesRowsFarBelowAndAboveOnATallPicture) {
    // Each row in its own colour, and taller than the few rows that are painted at a time.
    constexpr int HEIGHT = 500;
    const auto rows = Bitmap::create({60, HEIGHT});
    auto pixel = rows->edit(rows->pixelRect()).begin();
    // Five hundred rows do not fit into one channel, so the row number is split: the remainder by
    // 256 goes into red and the quotient into green.
    for (std::uint32_t y = 0; y < HEIGHT; ++y)
        pixel = std::fill_n(pixel, 60, 0xFF000000 | (y % 256) << 16 | (y / 256) << 8);
    rows->declareOpaque();
    const auto rowAt = [this](double y) {
        const std::uint32_t color = colorAt({30, y});
        // Shifting alone is enough for the red because colorAt gives no alpha above it.
        return static_cast<int>((color >> 16) + ((color >> 8) & 0xFF) * 256);
    };

    const auto layer = stage.add<Sprite>();
    layer->add<BitmapView>(rows);
    // Rows whose source would lie outside show the nearest edge row. With 90, rows from 409 on all
    // show row 499; with -90, rows up to 90 show row 0.
    for (const float shift : {90.0F, -90.0F}) {
        SCOPED_TRACE(shift);
        layer->filters = {Displacement{
            {0, 0, 60, HEIGHT}, 2, 2, {{0, shift}, {0, shift}, {0, shift}, {0, shift}}}};
        for (int y = 0; y < HEIGHT; y += 7)
            EXPECT_EQ(rowAt(y), std::clamp(y + static_cast<int>(shift), 0, HEIGHT - 1)) << y;
    }
}

TEST(Displacement, AWayAcrossRowsReadsEachPixelFromItsOwnPlace) {
    // Each pixel holds its own place, and the water only lifts and lowers the columns, by amounts
    // that slope across the stretches, so that every stretch crosses rows. Its widths leave a few
    // pixels over from any number of them taken at once.
    constexpr int HEIGHT = 200;
    for (const int width : {300, 301, 307}) {
        SCOPED_TRACE(width);
        const auto places = Bitmap::create({static_cast<double>(width), HEIGHT});
        auto pixel = places->edit(places->pixelRect()).begin();
        // The row goes above bit 12 and the column below it. Both stay under 4096, so neither
        // spills into the other or into the alpha.
        for (std::uint32_t y = 0; y < HEIGHT; ++y)
            for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(width); ++x)
                *pixel++ = 0xFF000000 | y << 12 | x;
        places->declareOpaque();
        static constexpr std::array<std::array<float, 2>, 4> lifts{
            {{0, 8}, {0, -6}, {0, 10}, {0, 0}}};
        // The grid has two rows of four points. Giving both the same lifts makes the shift depend
        // on x alone.
        std::vector<std::array<float, 2>> offsets(lifts.begin(), lifts.end());
        offsets.insert(offsets.end(), lifts.begin(), lifts.end());
        const Displacement water{Rect::of(places->size()), 4, 2, offsets};
        const auto shown = Bitmap::create(places->size());
        applyFilter(water, *places, *shown, Matrix{});

        // The grid's points are held inside the picture, and the ways run straight between them.
        const auto edge = [width](int column) { return std::floor(width * column / 3.0 + 0.5); };
        for (int y = 0; y < HEIGHT; ++y) {
            // The limit is applied at the grid points, before the line between them is drawn. For
            // y = 199 the first lift of 8 would reach 207.5 and is held at 199.99.
            const auto down = [y](int column) {
                return std::clamp(y + 0.5 + lifts[column][1], 0.0, HEIGHT - 0.01);
            };
            int before = -1;
            for (int x = 0; x < width; ++x) {
                const int column = x < edge(1) ? 0 : x < edge(2) ? 1 : 2;
                const double along = (x - edge(column)) / (edge(column + 1) - edge(column));
                // A straight mix of the two grid points either side, by how far the pixel lies
                // between them.
                const double row = down(column) + (down(column + 1) - down(column)) * along;
                const Pixel read = shown->pixels()[static_cast<std::size_t>(y) * width + x];
                const auto across = static_cast<int>(read & 0xFFF);
                // The column may be off by one but must not step back along the row. The row read
                // is a whole number while the expected one has a fraction, so they can differ by
                // almost 1 without any error; the last 0.05 is slack.
                ASSERT_NEAR(across, x, 1) << x << ", " << y;
                ASSERT_GE(across, before) << x << ", " << y;
                ASSERT_NEAR(static_cast<int>((read >> 12) & 0xFFF), row, 1.05) << x << ", " << y;
                before = across;
            }
        }
    }
}

/// Two screens of noise in one layer, the upper one faded in, under water.
class DisplacedFadeTest : public CompositorTest {
protected:
    void show(Size size) {
        // The window takes an odd size, and scaling the stage to fit it would spoil the pixel by
        // pixel comparison with bitmaps of that size.
        stage.setScaleMode(ScaleMode::NoScale);
        resizeWindow(size);
        layer = stage.add<Sprite>();
        layer->add<BitmapView>(noise(size));
        above = layer->add<BitmapView>(noise(size));
        // Calmer at the top and the bottom than across the middle.
        water = {Rect::of(size),
                 3,
                 3,
                 {{0, 0}, {3, -4}, {0, 0}, {-5, 20}, {6, -18}, {2, -3}, {0, 0}, {-2, 6}, {0, 0}}};
    }

    /// The layer's picture without the water, then displaced by the plain filter.
    BitmapPtr expected() {
        // The layer is left without filters, so callers set the water after calling this. The
        // alpha of the upper screen has to be set before.
        layer->filters = {};
        const BitmapPtr faded = screenshot();
        const BitmapPtr displaced = Bitmap::create(faded->size());
        applyFilter(water, *faded, *displaced, Matrix{});
        return displaced;
    }

    BitmapPtr noise(Size size) {
        const auto bitmap = Bitmap::create(size);
        for (Pixel& pixel : bitmap->edit(bitmap->pixelRect())) {
            // The unsigned product simply wraps. The seed carries on from picture to picture, so
            // two screens differ from each other while every run gives the same ones. Shifting by
            // 8 drops the low bits and leaves the top byte free for full opacity.
            seed = seed * 1664525 + 1013904223;
            pixel = 0xFF000000 | seed >> 8;
        }
        bitmap->declareOpaque();
        return bitmap;
    }

    std::uint32_t seed = 12345;
    SpritePtr layer;
    std::shared_ptr<BitmapView> above;
    Displacement water;
};

TEST_F(DisplacedFadeTest, IsTheFadedPictureDisplaced) {
    // Of a width that leaves a few pixels over from any number of them taken at once, and as tall
    // as a few rows, or as many more as the mixing runs ahead of the water.
    for (const Size size : {Size{101, 70}, Size{101, 300}}) {
        show(size);
        // Besides the plain values, these take nothing, everything, and the steps of 1/255 next to
        // both ends, where rounding or a short cut would show.
        for (const double alpha : {0.0, 1 / 255.0, 0.3, 0.5, 0.77, 254 / 255.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << size.height << " rows at " << alpha);
            above->alpha = alpha;
            const BitmapPtr wanted = expected();
            layer->filters = {water};
            EXPECT_TRUE(samePixels(*screenshot(), *wanted));
        }
        // Clears the stage for the next size, whose show() adds a layer of its own.
        stage.removeChild(*layer);
    }
}

TEST_F(DisplacedFadeTest, IsTheSameRepaintedInPartsAndSeenThroughAnAlpha) {
    show({101, 300});
    above->alpha = 0.4;
    const BitmapPtr wanted = expected();

    // Taking the box away repaints only the part of the layer that it hid.
    layer->filters = {water};
    const auto box = addBox(stage, {7, 150, 60, 41}, RED);
    // The picture is not needed, but the frame is: without it the box would come and go unseen,
    // and nothing would be repainted in part.
    screenshot();
    stage.removeChild(*box);
    EXPECT_TRUE(samePixels(*screenshot(), *wanted));

    // A translucent layer is made in a bitmap of its own, and is that picture seen through.
    layer->alpha = 0.5;
    const BitmapPtr seenThrough = screenshot();
    // The layer gives way to a plain view of the wanted picture at the same alpha, which must look
    // the same.
    stage.removeChild(*layer);
    stage.add<BitmapView>(wanted)->alpha = 0.5;
    EXPECT_TRUE(samePixels(*seenThrough, *screenshot()));
}

TEST_F(CompositorTest, NestedRotationsInDepthAreSeenInPerspective) {
    // The eye is 400 in front of (400, 300).
    const auto view = stage.add<Sprite>();
    view->perspective = Perspective{90, {400, 300}};
    const auto inner = addBox(*view, {400, 250, 200, 100}, RED);
    const auto outer = addBox(*inner, {200, 0, 100, 100}, BLUE);
    // The inner turn brings the fold 200 * sin 30 = 100 nearer and puts it at 400 + 173.2 * 4 / 3
    // = 630.9 on the screen. The outer turn cancels the inner one, so the blue page faces the eye,
    // still magnified, and ends at 400 + 273.2 * 4 / 3 = 764.3. Its edges lie at 300 - 66.7 and
    // 300 + 66.7.
    inner->rotationY = 30;
    outer->rotationY = -30;

    // The fold is at x = 173.2, 100 nearer, and so magnified by 4/3; beyond it the page is flat.
    expectColors({{{402, 252}, 0xFF0000},
                  {{402, 247}, 0x000000},
                  {{629, 236}, 0xFF0000},
                  {{633, 235}, 0x0000FF},
                  {{633, 231}, 0x000000},
                  {{762, 365}, 0x0000FF},
                  {{766, 300}, 0x000000}});
}

TEST_F(CompositorTest, ATippedPictureIsSampledLikeAnyOtherAndHidesOnlyWhatItCovers) {
    // A width of 601 is no multiple of 7, so the last blocks are cut off at the edge.
    const auto picture = Bitmap::create({601, 400});
    for (int column = 0; column < 601; column += 7)
        for (int row = 0; row < 400; row += 5)
            picture->fill(PixelRect{column, row, 7, 5}.toRect(),
                          Color{static_cast<std::uint32_t>(toInt(scope.random().between(0, 1e7)))});
    const auto tipped = stage.add<BitmapView>(picture);
    // The fractions keep the picture's pixels off the screen's, so that edges and samples fall
    // between them.
    tipped->moveTo({200.3, 100.6});

    // At 140 degrees the picture is seen from behind, and the negative scale makes its height run
    // down the screen again.
    for (const auto& [degrees, scale] : {std::pair{25, 1}, {-60, 1}, {140, -1}}) {
        tipped->rotationX = degrees;
        tipped->scaleX = tipped->scaleY = scale;
        // Undoes the tiny turn left over from the round before, or the level picture would not be
        // level.
        tipped->rotationY = 0;
        picture->detectOpacity();
        const BitmapPtr level = screenshot();

        // Too little to be seen, but enough to rule out both short cuts.
        tipped->rotationY = 1e-9;
        picture->edit({});
        const BitmapPtr general = screenshot();
        EXPECT_TRUE(std::ranges::equal(level->pixels(), general->pixels(), [](Pixel a, Pixel b) {
            return a == b || static_cast<bool>(isNear(a, b, 3));
        })) << degrees;
    }
}

TEST_F(CompositorTest, ASnapshotHoldsTheContentInItsOwnCoordinates) {
    const auto box = addBox(stage, {500, 500, 10, 10}, RED);
    box->alpha = 0;
    addBox(*box, {10, 0, 10, 10}, {0x0000FF, 0.5});
    const auto snapshot = Bitmap::create({60, 10}, 2);
    // The box's own position and its alpha of 0 are left out, while its child's alpha counts.
    // Scaled by 2 at density 2, each unit across becomes four pixels, so red ends at column 39,
    // the child takes 40 to 79, and from 80 on there is nothing.
    drawInto(*snapshot, *box, Matrix::scaling(2, 1));

    EXPECT_EQ(snapshot->pixel(39, 19), 0xFFFF0000);
    // Pixels are stored premultiplied, so blue at half strength is 0x80 in both alpha and blue.
    EXPECT_EQ(snapshot->pixel(40, 0), 0x80000080);
    EXPECT_EQ(snapshot->pixel(80, 0), 0);
    EXPECT_FALSE(snapshot->isOpaque());
}

TEST(Bitmap, CopyReplacesWhereCompositeBlends) {
    const auto veil = Bitmap::create({4, 4}, 1, WHITE);
    veil->multiplyAlpha(0.5);
    const auto target = Bitmap::create({20, 4}, 2, BLUE);
    // Blending onto an opaque target leaves it opaque, although the veil is not.
    target->composite(*veil, veil->rect(), {0, 0});
    EXPECT_TRUE(target->isOpaque());
    // The source rectangle is cut to the veil, which leaves 2 by 4 units. At density 2 these fill
    // columns 20 to 23, and column 24 stays blue. Copying brings the veil's alpha along, so the
    // target stops being opaque.
    target->copy(*veil, {2, 0, 50, 50}, {10, 0});

    EXPECT_EQ(target->pixel(7, 7), 0xFF7F7FFF);
    EXPECT_EQ(target->pixel(23, 7), 0x7F7F7F7F);
    EXPECT_EQ(target->pixel(24, 7), 0xFF0000FF);
    EXPECT_FALSE(target->isOpaque());
}

TEST_F(CompositorTest, OnlyWhatChangedIsRepaintedAndPresented) {
    const auto box = addBox(stage, {10, 10, 20, 20}, RED);
    stage.add<TextField>(app.fonts(), TextFormat{}, "Still")->filters = {glow(WHITE)};
    // A clear bitmap over the whole stage: repainting or presenting too much because of it would
    // show in the counts below.
    const BitmapPtr canvas = stage.add<BitmapView>(Bitmap::create({1024, 600}))->bitmap;
    frames();
    const int presentations = platform.window().presentations;
    frames(10);
    EXPECT_EQ(platform.window().presentations, presentations);

    box->moveTo({900, 500});
    // The old place and the new one are repainted, 400 pixels each, and not the wide space between
    // them.
    EXPECT_EQ(stage.render(), 2 * 20 * 20);
    canvas->fill({500, 300, 4, 4}, RED);
    EXPECT_LE(stage.render(), 8 * 8);
    // The four by four patch was all that the bitmap held, so clearing it may not cost a repaint
    // of its full size.
    canvas->clear();
    EXPECT_LE(stage.render(), 8 * 8);

    // Nothing is painted for a minimised window, even though the box has moved.
    platform.window().minimised = true;
    box->x = 0;
    EXPECT_EQ(stage.render(), 0);
}

TEST_F(CompositorTest, APictureThatLeavesTheScreenIsLetGoWithoutWaitingForAnotherFrame) {
    std::weak_ptr<const Bitmap> gone;
    {
        const auto view = stage.add<BitmapView>(flag({40, 30}));
        // A weak pointer, so the test does not itself keep the picture alive. The view is released
        // at the end of the block.
        gone = static_cast<const BitmapPtr&>(view->bitmap);
        frames();
        view->removeFromParent();
    }
    EXPECT_TRUE(gone.expired()) << "the last frame's steps only point at their pictures";

    // Another picture, for all that it looks the same and stands in the same place, is new.
    const auto view = stage.add<BitmapView>(flag({40, 30}));
    EXPECT_EQ(stage.render(), 40 * 30);
    EXPECT_EQ(stage.render(), 0);
    // Equal pixels do not make it the same picture: a new bitmap is repainted over its full 1200
    // pixels.
    view->bitmap = flag({40, 30});
    EXPECT_EQ(stage.render(), 40 * 30);
}

/// A window that lends its own pixels for the frame, as a desktop window may, and takes them back
/// or lends others whenever the test says.
class LendingWindow final : public Window {
public:
    static constexpr Size SIZE{64, 48};

    BitmapPtr lent;
    // Just the address of the last frame, for comparing with the stage's own.
    const Bitmap* shown = nullptr;

    Size size() const override { return SIZE; }
    Size pixelSize() const override { return SIZE; }
    void resize(Size /*size*/) override {}
    bool isFullScreen() const override { return false; }
    bool setFullScreen(bool /*on*/) override { return false; }
    bool isMinimised() const override { return false; }
    void raise() override {}
    void hide() override {}
    void setTitle(const std::string& /*title*/) override {}
    void setIcon(const Bitmap& /*icon*/) override {}
    void present(const Bitmap& frame, std::span<const PixelRect> /*changed*/) override {
        shown = &frame;
    }
    // Null means that the window lends nothing, and the stage then has to use a frame of its own.
    BitmapPtr canvas(Size /*pixelSize*/) override { return lent; }
    void setCursor(Cursor /*cursor*/) override {}
    void setTextInput(bool /*on*/) override {}
    std::string clipboard() const override { return {}; }
    void setClipboard(const std::string& /*text*/) override {}
    void setKeepAwake(bool /*on*/) override {}
};

TEST_F(CompositorTest, PixelsThatTheWindowLendsAnewAreRepaintedWhole) {
    // Fills fresh memory with a value that is neither red nor black, so a pixel that was left
    // unpainted counts as wrong.
    constexpr Pixel NOISE = 0x12345678;
    auto owned = std::make_unique<LendingWindow>();
    // The window moves into the stage by pointer and stays at the same address, so this reference
    // holds for as long as the stage does.
    LendingWindow& window = *owned;
    Stage lending(scope, std::move(owned), LendingWindow::SIZE);
    const auto box = addBox(lending, {8, 8, 16, 16}, RED);

    // Growing the outer vector moves the inner ones but leaves their buffers where they are, so
    // pixels handed out earlier keep their place.
    std::vector<std::vector<Pixel>> memory;
    const auto newPixels = [&] {
        const int columns = static_cast<int>(LendingWindow::SIZE.width);
        const int rows = static_cast<int>(LendingWindow::SIZE.height);
        std::vector<Pixel>& pixels = memory.emplace_back(columns * rows, NOISE);
        return Bitmap::over(pixels, columns, rows);
    };
    const BitmapPtr first = newPixels();
    struct Step {
        BitmapPtr lent;
        Point boxAt;
    };
    // Each step moves the box a little, so that only a wrongly kept frame would be repainted in
    // part. The first canvas comes back holding an old picture.
    for (const auto& [lent, boxAt] : {Step{first, {8, 8}},
                                      {first, {30, 20}},
                                      {newPixels(), {40, 24}},
                                      {nullptr, {20, 4}},
                                      {first, {0, 0}}}) {
        // Set before rendering, as the stage asks for a canvas while it renders. The steps go from
        // keeping a canvas to changing it, to having none, and back to the first.
        window.lent = lent;
        box->moveTo(boxAt);
        lending.render();
        const Bitmap& frame = lending.frame();
        EXPECT_EQ(window.shown, &frame);
        // The frame must be the lent bitmap exactly when one was lent.
        EXPECT_EQ(lent == nullptr, &frame != lent.get());
        const PixelRect boxRect = PixelRect::nearest(Rect{boxAt.x, boxAt.y, 16, 16});
        // Wrong pixels are counted and reported once, instead of one failure for each of 3072
        // pixels.
        int wrong = 0;
        for (int y = 0; y < frame.pixelHeight(); ++y)
            for (int x = 0; x < frame.pixelWidth(); ++x)
                wrong +=
                    frame.pixel(x, y) != (boxRect.contains({x, y, 1, 1}) ? RED : BLACK).toPixel();
        EXPECT_EQ(wrong, 0) << "box at " << boxAt.x << ", " << boxAt.y;
    }
}

TEST_F(CompositorTest, WhatNothingDrawsOnATransparentStageIsTransparentInAFrameOfItsOwn) {
    const int columns = static_cast<int>(LendingWindow::SIZE.width);
    const int rows = static_cast<int>(LendingWindow::SIZE.height);
    // A window that lends nothing, and one that lends pixels of the wrong size.
    std::vector<Pixel> misfit(static_cast<std::size_t>(columns / 2) * rows);
    for (const BitmapPtr& lent : {BitmapPtr{}, Bitmap::over(misfit, columns / 2, rows)}) {
        // Memory that held a picture a moment ago, as a long-running app's does.
        Bitmap::create(LendingWindow::SIZE, 1, WHITE).reset();
        auto owned = std::make_unique<LendingWindow>();
        owned->lent = lent;
        Stage clear(scope, std::move(owned), LendingWindow::SIZE);
        // With no background colour to paint, the frame has to be cleared, or what its memory held
        // before would show through.
        clear.backgroundColor = TRANSPARENT;
        addBox(clear, {8, 8, 16, 16}, RED);
        clear.render();
        const Bitmap& frame = clear.frame();
        const PixelRect box{8, 8, 16, 16};
        int wrong = 0;
        // Outside the box a pixel must be 0 in all four channels, the alpha included.
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                wrong += frame.pixel(x, y) != (box.contains({x, y, 1, 1}) ? RED.toPixel() : 0);
        EXPECT_EQ(wrong, 0) << (lent ? "misfit" : "none") << " lent";
    }
}

/// Counts how often it is drawn, and tells of its changes only if asked to.
class CountedSprite final : public Sprite {
public:
    explicit CountedSprite(bool tells) : tells(tells) {}

    // Mutable because draw() is const.
    mutable int drawings = 0;

protected:
    void draw(const DrawListBuilder& builder) const override {
        ++drawings;
        Sprite::draw(builder);
    }
    // A sprite that answers false cannot be relied on to report a change, so a tree that shows it
    // is drawn every frame.
    bool tellsItsChanges() const override { return tells; }

private:
    bool tells;
};

TEST_F(CompositorTest, AStillTreeIsDrawnAgainOnlyForAChangeOrForWhatCannotTellOfOne) {
    const auto still = stage.add<CountedSprite>(true);
    still->graphics.drawRect({0, 0, 10, 10}, RED);
    const auto canvas = still->add<BitmapView>(Bitmap::create({20, 20}));
    frames();
    // Gives the drawings during the next frames alone, whatever the count was before.
    const auto drawingsOver = [&](int count) {
        const int before = still->drawings;
        frames(count);
        return still->drawings - before;
    };
    EXPECT_EQ(drawingsOver(5), 0);

    // The values that it has already.
    still->x = 0;
    still->visible = true;
    still->filters = {};
    // The same pointer is assigned again, which must not pass for a new picture.
    canvas->bitmap = canvas->bitmap.get();
    EXPECT_EQ(drawingsOver(5), 0);

    // Each change costs one drawing, and the four frames after it cost none. The first counts as a
    // change although -0.0 equals 0, so values are told apart more finely than by ==.
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { still->x = -0.0; },
             [&] { still->alpha = 0.5; },
             [&] { still->graphics.clear(); },
             [&] {
                 // Changes the pixels and not the property, so the report has to come from the
                 // bitmap itself.
                 canvas->bitmap.get()->fill({0, 0, 1, 1}, BLUE);
             },
             [&] { stage.backgroundColor = BLUE; },
         }) {
        change();
        EXPECT_EQ(drawingsOver(5), 1);
    }

    // The new child makes its parent be drawn in every frame too.
    const auto unsteady = still->add<CountedSprite>(false);
    EXPECT_EQ(drawingsOver(5), 5);
    EXPECT_EQ(unsteady->drawings, 5);
    // A hidden child no longer matters: hiding it costs one drawing, and then the tree rests
    // again.
    unsteady->visible = false;
    EXPECT_EQ(drawingsOver(5), 1);
}

/// Grows a tree of every kind of object and changes it at random.
class Gardener {
public:
    // The span is not a copy, so the numbers must outlive the gardener. Growth starts from a
    // single sprite.
    Gardener(HeadlessApp& app, std::span<const double> oddNumbers)
        : app(app), oddNumbers(oddNumbers), sprites{app.stage.add<Sprite>()} {}

    void changeSomething() {
        // The list only ever grows, so early sprites go on changing while others pile up below
        // them.
        Sprite& sprite = *sprites[pick(sprites.size())];
        // All the changes are listed on each call, but a single one is run. They look up their
        // random numbers when they run, so unused ones take none.
        const std::function<void()> changes[] = {
            [&] { sprites.push_back(sprite.add<Sprite>()); },
            [&] { sprite.add<BitmapView>(bitmaps[pick(2)], pick(2) == 0)->moveTo(point()); },
            [&] { addText(sprite); },
            [&] { sprite.graphics.drawRect(rect(), color()); },
            [&] { sprite.graphics.drawCircle(point(), number(2, 60), color(), stroke()); },
            [&] { sprite.graphics.drawLine(point(), point(), stroke()); },
            [&] {
                sprite.graphics.drawRect(rect(), BitmapFill{bitmaps[0], {}, true});
            },
            [&] { sprite.graphics.clear(); },
            [&] { bitmaps[pick(2)]->fill(rect(), color()); },
            [&] { bitmaps[1]->clear(); },
            [&] { sprite.moveTo(point() * 0.3); },
            [&] { sprite.scaleX = number(0.3, 1.6), sprite.scaleY = number(0.3, 1.6); },
            [&] { sprite.rotation = pick(2) * number(-40, 40); },
            [&] { (pick(2) ? sprite.rotationX : sprite.rotationY) = pick(2) * number(-70, 70); },
            [&] { sprite.alpha = number(0.3, 2); },
            [&] { sprite.visible = pick(5) != 0; },
            [&] { sprite.mask = pick(2) ? std::optional(rect().grown(90, 90)) : std::nullopt; },
            [&] { sprite.filters = std::vector<Filter>(pick(2), shadow()); },
            [&] { shuffle(sprite); },
        };
        changes[pick(std::size(changes))]();
    }

private:
    // Gives 0 up to count - 1, which relies on next() staying below 1. A factor of pick(2), as in
    // the rotations, is 0 half of the time and so also sets things straight again.
    int pick(std::size_t count) { return toInt(random.next() * static_cast<double>(count)); }
    double number(double low, double high) {
        // One number in eight is an odd one, if there are any. An empty list is tested first, so
        // that pick() is not asked to choose from nothing.
        const bool odd = !oddNumbers.empty() && pick(8) == 0;
        return odd ? oddNumbers[pick(oddNumbers.size())] : random.between(low, high);
    }
    Point point() { return {number(-50, 500), number(-50, 300)}; }
    Rect rect() { return {number(-50, 200), number(-50, 200), number(1, 500), number(1, 400)}; }
    // Opacities go up to 2, so that values beyond full are tried as well.
    Color color() { return {static_cast<std::uint32_t>(pick(0x1000000)), number(0, 2)}; }
    Stroke stroke() { return {number(0, 5), color()}; }
    DropShadow shadow() { return {number(0, 9), number(0, 360), color(), number(0, 9)}; }

    void addText(Sprite& parent) {
        const TextFormat format{.size = number(8, 40), .color = 0xFFFFFF, .leading = number(0, 5)};
        const auto field = parent.add<TextField>(app.app.fonts(), format, "Lantern harbour");
        field->setSize({number(40, 300), number(20, 90)});
        field->setWordWrap(pick(2) == 0);
        field->moveTo(point());
    }

    void shuffle(Sprite& parent) {
        const auto& children = parent.children();
        // With no children there is nothing to choose. Otherwise a child is put in at a random
        // place among its siblings, which changes the order of drawing.
        if (!children.empty())
            parent.addChildAt(children[pick(children.size())], pick(children.size()));
    }

    HeadlessApp& app;
    std::span<const double> oddNumbers;
    // Initialised from app, which therefore has to be declared before it.
    Random& random = app.scope.random();
    std::vector<SpritePtr> sprites;
    BitmapPtr bitmaps[2] = {Bitmap::create({300, 200}, 2, RED), Bitmap::create({250, 250})};
};

TEST_F(CompositorTest, RepaintingWhatChangedAlwaysEqualsAFullRepaint) {
    // Sizes whose scale is a half, a whole and something uneven, the last of which puts edges
    // between pixels.
    for (const Size window : {Size{512, 300}, Size{701, 433}, Size{1024, 600}}) {
        resizeWindow(window);
        stage.removeChildren();
        Gardener gardener(*this, {});
        for (int round = 0; round < 150; ++round) {
            gardener.changeSomething();
            // A second change before the frame lets two damaged areas meet or overlap.
            gardener.changeSomething();
            const BitmapPtr partial = screenshot();
            stage.handle(windowEvent::Reshape{});
            // Makes sure that the second painting really covered the whole frame. Had nothing been
            // repainted, the comparison would be between the partial result and itself.
            ASSERT_EQ(stage.render(), partial->pixelRect().area());
            ASSERT_TRUE(samePixels(*partial, stage.frame()))
                << window.width << " wide, round " << round;
        }
    }
}

/// Pixels of every colour and opacity, premultiplied as they are stored.
BitmapPtr speckled(Size size, std::uint32_t seed, bool opaque) {
    std::mt19937 random(seed);
    auto bitmap = Bitmap::create(size);
    for (Pixel& pixel : bitmap->edit(bitmap->pixelRect())) {
        // One 32-bit number serves a whole pixel: the low 24 bits are the colour and the high 8
        // the opacity, unless the picture is to be opaque. A fixed seed gives the same picture in
        // every run.
        const Pixel drawn = random();
        pixel = Color{drawn & 0xFFFFFF, opaque ? 1 : (drawn >> 24) / 255.0}.toPixel();
    }
    if (opaque)
        bitmap->declareOpaque();
    return bitmap;
}

TEST(ScaledPictures, APictureScaledAgainAndAgainGivesThePixelsOfItsFirstPainting) {
    struct Case {
        Matrix placement;
        bool smooth;
        bool opaque;
        double alpha;
    };
    const auto ground = speckled({300, 200}, 1, true);
    ScaledPictures pictures;
    for (const auto& [placement, smooth, opaque, alpha] :
         {Case{{0.9, 0, 0, 0.9, 3, 5}, true, true, 1},
          Case{{2.305, 0, 0, 1.8, -7.25, 2.5}, true, false, 1},
          Case{{1.24, 0, 0, 1.28, 0.5, 0}, false, false, 0.55},
          Case{{0.3, 0, 0, 0.35, 10, 10}, true, true, 1},
          Case{{1.5, 0, 0, 1.5, 0, 0}, true, false, 0.4}}) {
        const auto picture = speckled({120, 90}, 2, opaque);
        const DrawOp step =
            DrawOp::forBitmap(picture, picture->rect(), Projection::of(placement), alpha, smooth);
        ASSERT_FALSE(step.bounds.empty());
        // The picture is new to the store, so this first painting cannot come from anything kept.
        const auto expected = ground->clone();
        step.paint(*expected, step.bounds, {}, &pictures);

        // Once it has been painted whole, the next paintings come from the picture kept scaled,
        // whatever part of it they ask for.
        for (int round = 0; round < 3; ++round) {
            const auto painted = ground->clone();
            const PixelRect& all = step.bounds;
            // The left third is painted at full height and the rest in an upper and a lower part.
            // The remainders are taken by subtraction, so a size that does not divide evenly
            // leaves no gap.
            for (const PixelRect& piece :
                 {PixelRect{all.x, all.y, all.width / 3, all.height},
                  PixelRect{all.x + all.width / 3, all.y, all.width - all.width / 3,
                            all.height / 2},
                  PixelRect{all.x + all.width / 3, all.y + all.height / 2,
                            all.width - all.width / 3, all.height - all.height / 2}})
                step.paint(*painted, piece, {}, &pictures);
            // Closes a frame, by which the store judges what is in use.
            pictures.endFrame();
            EXPECT_TRUE(samePixels(*expected, *painted))
                << "at " << placement.a << " x " << placement.d << ", round " << round;
        }

        // Another opacity shares what is kept.
        const DrawOp fainter =
            DrawOp::forBitmap(picture, picture->rect(), Projection::of(placement), 0.3, smooth);
        const auto painted = ground->clone();
        fainter.paint(*painted, fainter.bounds, {}, &pictures);
        // A copy counts as another picture, so it is scaled afresh and shows what the fainter
        // painting should look like without anything kept.
        const auto alone = picture->clone();
        const DrawOp fresh =
            DrawOp::forBitmap(alone, alone->rect(), Projection::of(placement), 0.3, smooth);
        const auto fresher = ground->clone();
        fresh.paint(*fresher, fresh.bounds, {}, &pictures);
        EXPECT_TRUE(samePixels(*fresher, *painted)) << "at " << placement.a << " x " << placement.d;
    }
}

TEST(ScaledPictures, APictureThatOutlivesThoseWhoKeptItIsKeptAndLetGoByTheNext) {
    const auto picture = speckled({120, 90}, 2, true);
    const DrawOp step = DrawOp::forBitmap(picture, picture->rect(),
                                          Projection::of(Matrix::scaling(1.5, 1.5)), 1, true);
    const auto target = Bitmap::create({200, 150});
    // Scaled by 1.5, the picture takes 180 by 135 pixels, and the store should hold just these.
    const auto bytes = static_cast<std::size_t>(step.bounds.area()) * sizeof(Pixel);
    const auto keep = [&](ScaledPictures& pictures) {
        // The picture is painted in two frames running, after which the store is expected to hold
        // it.
        for (int frame = 0; frame < 2; ++frame) {
            step.paint(*target, step.bounds, {}, &pictures);
            pictures.endFrame();
        }
    };
    {
        // This store is destroyed while the picture lives on. Anything it left behind on the
        // picture must not stop the next store from keeping it.
        ScaledPictures gone;
        keep(gone);
        ASSERT_EQ(gone.heldBytes(), bytes);
    }
    ScaledPictures next;
    keep(next);
    EXPECT_EQ(next.heldBytes(), bytes);
    // Runs one frame more than the limit, with nothing painted, so the picture has gone unused for
    // long enough.
    for (std::uint64_t frame = 0; frame <= ScaledPictures::IDLE_FRAMES; ++frame)
        next.endFrame();
    EXPECT_EQ(next.heldBytes(), 0U);
}

TEST_F(CompositorTest, AScaledPictureIsKeptWhileFramesPaintItAndLetGoOnceTheScreenIsStill) {
    const auto ground = stage.add<BitmapView>(speckled({300, 200}, 1, true));
    ground->setScale(1.5);
    const auto spot = addBox(stage, {10, 10, 20, 20}, RED);
    // The first frame paints it whole; after that, the spot's damage is painted from it scaled.
    for (int frame = 0; frame < 40; ++frame) {
        // Moving the spot by one unit damages a small part of the ground behind it in each frame.
        spot->x = 10 + frame;
        frames();
        if (frame > 0) {
            ASSERT_GT(stage.keptPictureBytes(), 0U) << frame;
        }
    }

    advance(1000);
    EXPECT_EQ(stage.keptPictureBytes(), 0U);
    // Letting go wakes the loop once, and then it sleeps.
    EXPECT_EQ(app.loop().nextDue(), std::numeric_limits<Milliseconds>::max());
}

/// Counts the areas that it is asked to paint.
class CountingSource : public PixelSource {
public:
    void paint(Bitmap& /*target*/, const PixelRect& area,
               const PixelRect& /*placed*/) const override {
        // Adds up the pixels asked for and leaves the target as it is.
        painted += area.area();
    }

    mutable long painted = 0;
};

TEST(PaintList, WhatOpaqueStepsHideTogetherIsNotPainted) {
    // As a page turns over one half of a screen: two opaque halves, and over one of them strips
    // whose solid insides fall a little short of their edges and of each other.
    const PixelRect whole{0, 0, 600, 300};
    const auto beneath = std::make_shared<CountingSource>();
    // The bottom step is solid too, but the one thing that counts is whether it gets asked to
    // paint. Each coloured half hides half of it, so no single step covers it all.
    DrawList list{DrawOp{.bounds = whole, .source = beneath, .solid = whole},
                  DrawOp::forColor({0, 0, 300, 300}, RED),
                  DrawOp::forColor({300, 0, 300, 300}, BLUE)};
    for (int strip = 0; strip < 6; ++strip) {
        // Strips overlap by two columns, but their solid parts leave gaps: the first ends at 349
        // and the next starts at 351. What lies in the gaps is hidden by the blue half and not by
        // the strips.
        DrawOp step = DrawOp::forColor({299 + strip * 50, 0, 52, 300}, Color{0x00FF00});
        step.solid = {301 + strip * 50, 2, 48, 296};
        list.push_back(step);
    }

    const auto target = Bitmap::create({600, 300});
    // The whole, and a repair that the left half touches by one column only.
    for (const PixelRect& area : {whole, PixelRect{299, 0, 301, 300}}) {
        EXPECT_TRUE(paintList(list, *target, area, std::nullopt));
        // The count is not reset between the two areas, so it has to stay at 0 throughout.
        EXPECT_EQ(beneath->painted, 0) << area.x;
    }
}

TEST_F(CompositorTest, APictureIsDecodedWhenItIsFirstSeenAndItsDamageReportedOnce) {
    const std::string file = pngOf({40, 40}, RED);
    const auto view = stage.add<PictureView>(Picture::fromBytes(file));
    EXPECT_EQ(colorAt({20, 20}), RED.rgb);

    // The end of the file is cut off, but the size stands in its header. The width can therefore
    // be told at once, while decoding will fail.
    view->setPicture(Picture::fromBytes(file.substr(0, file.size() - 40)));
    view->visible = false;
    // The view is hidden, so nothing is decoded and no error appears yet.
    frames();
    EXPECT_EQ(view->width(), 40);
    EXPECT_TRUE(errors.empty());
    view->visible = true;
    // Three frames try to show the picture, yet the damage is told once and not once per frame.
    frames(3);
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_TRUE(takeError("Cannot show a picture"));
}

TEST_F(CompositorTest, AShadowIsBlurredWithinBoundsAtAnyScale) {
    resizeWindow({256, 150});
    const auto box = addBox(stage, {0, 0, 10, 600}, RED);
    box->filters = {DropShadow{}};
    // Ten units wide at these scales comes to 1e11 and 1e9, the first beyond what a 32-bit int
    // holds. The blur has to be limited to what can be seen, or its bitmap would be just as wide.
    for (const double scale : {1e10, 1e8}) {
        box->scaleX = scale;
        frames();
        EXPECT_EQ(colorAt({500, 300}), 0xFF0000U) << scale;
    }
}

TEST_F(CompositorTest, NoNumberHoweverWildBreaksDrawingOrPointing) {
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    constexpr double WILD[] = {NOT_A_NUMBER, INFINITE, -INFINITE, 0, -7, 1e-300, 1e5, 1e9, -1e300};
    resizeWindow({256, 150});
    for (int garden = 0; garden < 60; ++garden) {
        stage.removeChildren();
        Gardener gardener(*this, WILD);
        // There is nothing to compare here: the test fails by a crash, an uncaught error or a
        // hang. A frame and a click follow each change, so drawing and hit testing both meet the
        // number. In all 2400 changes are made.
        for (int round = 0; round < 40; ++round) {
            gardener.changeSomething();
            frames();
            click({100, 100});
        }
    }
    // Bitmaps refuse such sizes with an Error. The last, a finite 1e5 each way, would need 1e10
    // pixels.
    for (const double side : {NOT_A_NUMBER, INFINITE, 0.0, -7.0, 1e5})
        EXPECT_THROW(Bitmap::create({side, side}), Error) << side;
}

} // namespace
} // namespace test
