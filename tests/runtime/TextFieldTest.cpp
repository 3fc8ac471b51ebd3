/*
 * Checks the layout, painting and font choice of text fields. Layout is read from the field's own
 * measures, while alignment, colours and clipping are judged by the pixels it leaves on a bitmap.
 * Fonts are told apart by the width of one word set in them, so no picture of a face is needed.
 */
#include "runtime/display/TextField.h"

#include "runtime/display/Snapshot.h"
#include "tests/support/Samples.h"
#include "tests/support/TestApp.h"

#include <set>

namespace test {
namespace {

using namespace runtime;

class TextFieldTest : public ::testing::Test, public TestApp {
protected:
    /// Where the field paints pixels of exactly that colour.
    static PixelRect inkOf(const TextField& field, Pixel color) {
        // Ink outside this bitmap is not seen, and blended edge pixels do not match the exact
        // colour, so the result can be slightly tighter than the glyph.
        const auto picture = Bitmap::create({400, 200});
        drawInto(*picture, field);
        PixelRect ink;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                if (picture->pixel(x, y) == color)
                    ink = ink.united({x, y, 1, 1});
        return ink;
    }
};

TEST_F(TextFieldTest, WrapsAtItsWidthAndSpacesLinesByTheLeading) {
    TextField field(app.fonts(), {.size = 20}, "lantern harbour at dusk");
    const Size line{field.textWidth(), field.textHeight()};
    field.setSize({line.width * 0.8, 100});
    // Without word wrap a box narrower than its text does not break the line.
    EXPECT_EQ(field.textHeight(), line.height);

    field.setWordWrap(true);
    field.setFormat({.size = 20, .leading = 7});
    field.fitToText();
    EXPECT_LT(field.textWidth(), line.width * 0.8);
    // Two lines have one gap between them, so the leading counts once, and the gutter is added
    // above and below.
    EXPECT_NEAR(field.size().height, 2 * line.height + 7 + 2 * TextField::GUTTER, 0.01);
}

TEST_F(TextFieldTest, AlignsWithinItsBoxWrappedOrNot) {
    for (const bool wrap : {false, true}) {
        // Left and right mirror each other in the box of 300: the middle of the letter is 16 from
        // the one edge and 300 - 16 = 284 from the other. The tolerance absorbs the rounding to
        // whole pixels.
        for (const auto& [align, middle] :
             {std::pair{TextAlign::Left, 16}, {TextAlign::Center, 150}, {TextAlign::Right, 284}}) {
            TextField field(app.fonts(), {.size = 40, .align = align}, "H");
            field.setSize({300, 60});
            field.setWordWrap(wrap);
            EXPECT_NEAR(inkOf(field, 0xFF000000).toRect().center().x, middle, 1.5);
        }
    }
}

TEST_F(TextFieldTest, ColoursARangeAndCutsOffWhatOverflowsItsFrame) {
    TextField field(app.fonts(), {.size = 40}, "HH");
    // The range runs from 1 up to but not including 2, which is the second letter alone.
    field.setFormat({.size = 40, .color = 0xFF0000}, 1, 2);
    field.setSize({50, 30});
    field.border = Color{0x00FF00};

    EXPECT_LT(inkOf(field, 0xFF000000).right(), inkOf(field, 0xFFFF0000).x);
    // The border takes the last row, 29, so the clipped letter ends in row 28, and the bottom edge
    // just past it is 29.
    EXPECT_EQ(inkOf(field, 0xFFFF0000).bottom(), 29);
    EXPECT_EQ(inkOf(field, 0xFF00FF00), (PixelRect{0, 0, 50, 30}));
}

TEST_F(TextFieldTest, EachKnownFontNameHasItsOwnFaceAndAnUnknownOneFallsBack) {
    const auto widthIn = [&](const char* font) {
        return TextField(app.fonts(), {.font = font, .size = 30}, "Vellumere").textWidth();
    };
    // Equal widths collapse in a set, so four entries mean four different faces.
    const std::set<double> widths{widthIn("Arial"), widthIn("Maiandra GD"),
                                  widthIn("Monotype Corsiva"), widthIn("Cooper Black")};
    EXPECT_EQ(widths.size(), 4);
    EXPECT_EQ(widthIn("No Such Font"), widthIn("Arial"));
}

TEST_F(TextFieldTest, AFontAddedLaterNeverAnswersForAnOwnName) {
    const auto widthIn = [&](const char* font) {
        return TextField(app.fonts(), {.font = font, .size = 30}, "Vellumere").textWidth();
    };
    const std::string serif = services.files.read("fonts/AveriaSerifGWF-Bold.ttf");
    // Measured before fonts are added, to be compared with the widths afterwards.
    const double corsiva = widthIn("Monotype Corsiva");
    const double plain = widthIn("Arial");
    // A stand-in's name, and an installed family's, are the app's; any other name is free.
    EXPECT_FALSE(services.fonts.add(renamedFont(serif, "Averia Serif GWF", "Monotype Corsiva")));
    EXPECT_FALSE(services.fonts.add(services.files.read("fonts/LiberationSans-Regular.ttf")));
    EXPECT_TRUE(services.fonts.add(renamedFont(serif, "Averia Serif GWF", "Lakeshore Script")));

    EXPECT_EQ(widthIn("Monotype Corsiva"), corsiva);
    EXPECT_EQ(widthIn("Arial"), plain);
    // An unknown name would fall back to the plain width, so a different one shows that the added
    // font is in use.
    EXPECT_NE(widthIn("Lakeshore Script"), plain);
}

} // namespace
} // namespace test
