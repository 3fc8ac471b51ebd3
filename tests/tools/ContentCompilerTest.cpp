/*
 * Runs the content compiler on small drawings and game documents in a temporary directory, and
 * checks the patches it cuts, the messages it fails with and the document it finishes. The
 * fixture's helpers form a chain: one writes the drawing, the next compiles it into the built
 * folder, and the last assembles a document that refers to the compiled scene. A test must
 * therefore compile before it assembles an image set that is to succeed.
 */
#include "tests/support/TemporaryDirectory.h"
#include "tools/content/Commands.h"
#include "tools/content/ContentError.h"
#include "tools/content/Files.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace testing;
using namespace tools;

/// A square that appears on the grey ground.
std::string square(std::string_view id, int x, int y, int side, std::string_view fill = "#000",
                   std::string_view difficulty = "normal") {
    // The plain state is empty and the changed one starts hidden, so the whole square is the
    // difference.
    return fmt::format(R"(<g id="{0}" class="difference" data-difficulty="{5}"><g class="plain"/>
        <g class="changed" display="none"><rect x="{1}" y="{2}" width="{3}" height="{3}" fill="{4}"/></g></g>)",
                       id, x, y, side, fill, difficulty);
}

auto failsWith(const std::string& message) {
    return ThrowsMessage<ContentError>(HasSubstr(message));
}

class ContentCompiler : public Test {
protected:
    // Each call writes the same path, so a later drawing replaces the earlier one.
    std::filesystem::path draw(std::string_view content, std::string_view attributes = "") const {
        return folder.write(
            "scenes/pond.svg",
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="150" {}>
            <title>Frogs &amp; Reeds</title><rect width="120" height="150" fill="#808080"/>{}</svg>)",
                        attributes, content));
    }
    void compile(const std::filesystem::path& drawing,
                 DifferenceCount count = DifferenceCount::Any) const {
        compileScene(drawing, built / "scenes/pond", count);
    }
    /// Gives the finished document.
    std::string assemble(std::string_view content) const {
        assembleGame(folder.write("game.xml", fmt::format("<difGame>\n{}</difGame>", content)),
                     built, {});
        return readFile(built / "game.xml");
    }

    TemporaryDirectory folder;
    // Must stay below `folder`, from which it is initialised.
    std::filesystem::path built = folder.path() / "built";
};

TEST_F(ContentCompiler, APatchHoldsOnlyWhatChangesAsTheSceneShowsIt) {
    // The shift puts the black square at x 20 to 60 and y 30 to 70. The red bar hides its first 10
    // columns, which leaves 30, 30, 30, 40. The green one only makes a hole in the middle, so the
    // box does not shrink further.
    const Scene scene =
        cutScene(draw("<g transform='translate(10 20)'>" + square("box", 10, 10, 40) +
                      "</g><rect x='20' y='30' width='10' height='40' fill='#f00'/>"
                      "<rect x='40' y='45' width='10' height='10' fill='#0f0'/>"));
    const Patch& patch = scene.differences.at(0).patch.value();
    EXPECT_EQ(patch.box, (Box{30, 30, 30, 40}.grown(PATCH_PADDING)));
    const auto pixelAt = [&](int x, int y) {
        // The patch holds two pixels for each logical one in both directions, and its own origin
        // includes the padding.
        return patch.pixels.row((y - patch.box.y) * 2)[(x - patch.box.x) * 2];
    };
    EXPECT_EQ(pixelAt(35, 35), 0xFF000000);
    EXPECT_EQ(pixelAt(45, 50), 0U) << "covered by what is painted later";
    EXPECT_EQ(pixelAt(27, 27), 0U) << "padding";
}

TEST_F(ContentCompiler, AnUnfairSceneFailsNamingSceneAndDifference) {
    // Several cases lie just beyond a limit that the fair drawing below meets: sides of 23 and 14
    // against 24 and 15, an edge distance of 3 against 4, a gap of 7 against 8. The faint colour
    // differs in hue, but its luma, 0.299 * 192 + 0.587 * 96 + 0.114 * 128, is about 128, the grey
    // of the ground.
    for (const auto& [content, fault] : std::initializer_list<std::pair<std::string, std::string>>{
             {square("a", 10, 10, 30, "#808080"), "is empty"},
             {square("a", 10, 10, 23), "is too small"},
             {square("a", 10, 10, 14, "#000", "hard"), "is too small"},
             {square("a", 3, 10, 30), "reaches outside"},
             {square("a", 10, 10, 30, "#c06080"), "is too faint"},
             {square("b", 10, 10, 30) + square("a", 47, 10, 30), "overlaps \"b\""},
         }) {
        const auto drawing = draw(content);
        EXPECT_THAT([&] { compile(drawing); }, failsWith("pond.svg: difference \"a\" " + fault));
    }
    // A scene with faults must leave no output behind, not even the folder.
    EXPECT_FALSE(exists(built));

    const auto fair = draw(square("a", 4, 4, 24) + square("b", 36, 4, 15, "#fff", "hard"));
    // Both differences are fair in themselves, so the count is the only fault; without a required
    // count the same drawing compiles.
    EXPECT_THAT([&] { compile(fair, DifferenceCount::Twenty); },
                ThrowsMessage<ContentError>(EndsWith("pond.svg: has 2 differences, not 20")));
    EXPECT_NO_THROW(compile(fair));
}

TEST_F(ContentCompiler, TheDocumentGainsNamesAndAreasAndKeepsTheRest) {
    // The hard square is drawn first yet listed last. Each area is its square with 4 more on every
    // side: 10 with side 30 becomes 6 with side 38. With no thumbnail given, the area is 120 wide
    // and 120 * 3 / 4 = 90 high, centred at (150 - 90) / 2 = 30.
    compile(draw(square("hard", 60, 60, 16, "#000", "hard") + square("easy", 10, 10, 30)));
    EXPECT_EQ(assemble(R"(<menu text="a&#10;b"/>
        <imageSet drawing="scenes/pond.svg" points="10" hardPoints="25" findcount="2"><item/></imageSet>)"),
              R"(<?xml version="1.0"?>
<difGame>
  <menu text="a&#10;b" />
  <imageSet name="Frogs &amp; Reeds" findcount="2">
    <item />
    <thumbArea x="0" y="30" width="120" height="90" />
    <difArea id="easy" x="6" y="6" width="38" height="38" difficulty="normal" points="10" />
    <difArea id="hard" x="56" y="56" width="24" height="24" difficulty="hard" points="25" />
  </imageSet>
</difGame>
)");
}

TEST_F(ContentCompiler, TheImageSetsThumbnailHoldsOverTheDrawings) {
    compile(draw("", "data-thumb='1 2 30 40'"));
    EXPECT_THAT(assemble("<imageSet drawing='scenes/pond.svg' points='1'/>"),
                HasSubstr(R"(<thumbArea x="1" y="2" width="30" height="40" />)"));
    // The compiled scene still carries the drawing's own area, which the attribute here overrides.
    EXPECT_THAT(assemble("<imageSet drawing='scenes/pond.svg' points='1' data-thumb='5 6 7 8'/>"),
                HasSubstr(R"(<thumbArea x="5" y="6" width="7" height="8" />)"));
}

TEST_F(ContentCompiler, AFaultyDocumentFailsWithFileAndLine) {
    compile(draw(""));
    for (const std::string line : {
             "<menu></item>",
             "<menu x='1' x='2'/>",
             "<menu link='a&b'/>",
             "<imageSet points='1'/>",
             "<imageSet drawing='scenes/lake.svg' points='1'/>",
             "<imageSet drawing='scenes/pond.svg'/>",
             "<imageSet drawing='scenes/pond.svg' points='1' data-thumb='0 0 121 10'/>",
             "<imageSet drawing='scenes/pond.svg' points='1'><difArea/></imageSet>",
         })
        EXPECT_THAT([&] { assemble("<config/>\n" + line + "\n"); }, failsWith("game.xml:3: "))
            << line;
}

} // namespace
} // namespace test
