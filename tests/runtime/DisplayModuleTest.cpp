/*
 * Builds display module archives in memory, reads them through DisplayModule::read, and checks the
 * clips, assets, fonts or errors that come out. Most tests put the root clip on the fixture's
 * stage, then drive pointer and clock and judge the result by stage pixels and object state. The
 * later tests turn to bundles, refused archives, the difference between web and local origin, and
 * an archive taken from the build directory.
 */
#include "runtime/base/Error.h"
#include "runtime/display/BitmapView.h"
#include "runtime/display/TextField.h"
#include "runtime/io/Archive.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Samples.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace runtime;

// A body that starts with "<module" is taken as the whole index, which lets a test set attributes
// on the root element; anything else is wrapped in a plain module. An "index.xml" passed in files
// is overwritten.
std::string moduleOf(const std::string& body, archive::Entries files = {}) {
    files["index.xml"] = body.starts_with("<module") ? body : "<module>" + body + "</module>";
    return archiveOf(files);
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

class DisplayModules : public testing::Test, public TestApp {
protected:
    ClipPtr show(const std::string& archive) {
        ClipPtr root = DisplayModule::read(archive, DisplayModule::Origin::local)
                           ->createRoot(scope, services.fonts);
        stage.addChild(root);
        return root;
    }
};

TEST_F(DisplayModules, TheIndexBecomesATreeOfNamedChildren) {
    const ClipPtr root = show(moduleOf(R"(
        <group name="page_1" x="100" scale="2">
          <rect width="50" height="50" color="0xff0000"/>
          <picture name="btn_quit" src="blue.png" density="2" y="10"/>
        </group>
        <text name="txt_playerName" visible="false" width="120" height="30" size="18" editable="true">Player</text>)",
                                       {{"blue.png", pngOf({20, 20}, {0x0000FF})}}));

    const auto page = std::dynamic_pointer_cast<Sprite>(root->childNamed("page_1"));
    // The 20 pixel picture at density 2 measures 10 units. The group's scale of 2 makes that 20 on
    // the stage, and moves its y of 10 to 20, beside the group's own x of 100.
    EXPECT_EQ(page->childNamed("btn_quit")->boundsIn(stage), (Rect{100, 20, 20, 20}));
    EXPECT_EQ(colorAt({110, 30}), 0x0000FFU);
    // This is (45, 45) within the group: inside the rectangle of 50, but beyond the picture.
    EXPECT_EQ(colorAt({190, 90}), 0xFF0000U);
    const auto field = std::dynamic_pointer_cast<TextField>(root->children().at(1));
    EXPECT_EQ(field->text(), "Player");
    EXPECT_EQ(field->size(), (Size{120, 30}));
    EXPECT_TRUE(field->editable && !field->visible);
}

TEST_F(DisplayModules, AHoverChildShowsWhileThePointerIsOverItsGroup) {
    const ClipPtr root = show(moduleOf(R"(
        <group>
          <rect width="50" height="50" color="0xff0000"/>
          <rect hover="true" width="20" height="20" color="0x0000ff"/>
        </group>)"));
    // At x 40 the pointer is outside the hover child, which is 20 wide, but still over the group,
    // so the group's area decides. x 60 is off both.
    for (const auto& [x, color] : {std::pair{40.0, 0x0000FFU}, {60, 0xFF0000U}, {40, 0x0000FFU}}) {
        moveTo({x, 40});
        EXPECT_EQ(colorAt({10, 10}), color) << x;
    }

    // The pointer leaves while the clip is off the stage, so the hover state from the last move
    // must not survive until the clip returns.
    root->removeFromParent();
    moveTo({60, 40});
    stage.addChild(root);
    EXPECT_EQ(colorAt({10, 10}), 0xFF0000U);
}

TEST_F(DisplayModules, KeyframesPlayOnTheStageUntilTheyEndOrAreStopped) {
    // A frame lasts 10 ms, so each wait below is a whole number of frames.
    app.loop().setFrameRate(100);
    const std::string keys =
        R"(<group><key time="2" x="0" ease="easeOutQuad"/><key time="0" x="20" alpha="0"/><key time="1" x="100"/></group>)";
    const ClipPtr once = show(moduleOf(keys));
    const ClipPtr looping = show(moduleOf(R"(<module loop="true">)" + keys + "</module>"));
    const DisplayObject& moving = *looping->children()[0];
    // Keys are played by time, not in the order written, and an ease shapes the way to the key
    // that bears it. At 0.5 s x is halfway from 20 to 100, so 60; at 1.5 s easeOutQuad has covered
    // 0.75 of the way from 100 to 0, so 25; at 2.5 s the loop is at 0.5 s again.
    for (const auto& [wait, x] : {std::pair{0, 20}, {500, 60}, {1000, 25}, {1000, 60}}) {
        advance(wait);
        EXPECT_NEAR(moving.x, x, 0.01);
    }
    // Only the key at time 0 sets alpha, and its value holds through the later keys.
    EXPECT_EQ(moving.alpha, 0);
    EXPECT_EQ(once->children()[0]->x, 0);
    EXPECT_FALSE(once->isPlaying());

    // Leaving the stage ends play, and returning starts from the first key: 250 ms gives 20 + 80 *
    // 0.25 = 40, where going on from 0.5 s would give 80. The stop then holds it there.
    looping->removeFromParent();
    EXPECT_FALSE(looping->isPlaying());
    stage.addChild(looping);
    advance(250);
    looping->stop();
    advance(250);
    EXPECT_NEAR(moving.x, 40, 0.01);
}

TEST_F(DisplayModules, ABundleListsItsAssetsInOrder) {
    const std::string font = services.files.read("fonts/AveriaSansGWF-Bold.ttf");
    const auto bundle = DisplayModule::read(
        moduleOf(R"(
        <font src="f"/>
        <assets>
          <picture name="a" src="p"/><sound name="b" src="s"/><data name="a" src="d"/>
          <marker name="fontdef"/><font name="f" src="f"/><clip name="c"><picture src="p"/></clip>
        </assets>)",
                 {{"p", pngOf({4, 4}, WHITE)}, {"s", oggOf(20)}, {"d", "<data/>"}, {"f", font}}),
        DisplayModule::Origin::local);

    // The font outside the assets element is not listed, and a name may occur twice.
    EXPECT_THAT(bundle->assetNameArray(), testing::ElementsAre("a", "b", "a", "fontdef", "f", "c"));
    const auto& assets = bundle->assetDataArray();
    EXPECT_EQ(std::get<PicturePtr>(assets[0])->size(), (Size{4, 4}));
    EXPECT_EQ(std::get<SoundPtr>(assets[1])->name(), "b");
    EXPECT_EQ(std::get<DisplayModule::Data>(assets[2]).bytes, "<data/>");
    // A marker carries no data and is held as the variant's first alternative.
    EXPECT_EQ(assets[3].index(), 0U);
    EXPECT_TRUE(std::get<DisplayModule::Font>(assets[4]).bytes == font);

    Fonts none(storage.path());
    EXPECT_EQ(
        bundle->createClip(std::get<DisplayModule::ClipSource>(assets[5]), scope, none)->width(),
        4);
    // This Fonts was handed only to createClip, so creating a clip is enough to make the module's
    // font known by its family name.
    EXPECT_EQ(none.familyFor("Averia Sans GWF"), "Averia Sans GWF");
}

TEST_F(DisplayModules, ADamagedOrHostileArchiveIsRefused) {
    const std::string good = moduleOf("<group/>", {{"a", "some words"}});
    const std::string megabyte(1 << 20, 'x');
    // Overwrites the uncompressed size, four little-endian bytes at offset 24 of the first central
    // directory header, and leaves the entry's data alone.
    const auto withSize = [](std::string archive, std::string_view size) {
        return archive.replace(archive.find("PK\1\2") + 24, 4, size);
    };
    // Each archive is paired with a part of the message expected. "more words" is as long as "some
    // words", so sizes and offsets still agree and only the content differs. The size of 5 needs
    // its explicit length, as a string_view made from the literal alone would end at the first
    // zero byte. The last case names one entry of 1 MiB a hundred times.
    const std::pair<std::string, const char*> cases[] = {
        {"", "lacks"},
        {good.substr(0, good.size() - 1), "damaged"},
        {replaceAll(good, "some words", "more words"), "damaged entry"},
        {withSize(good, "\xF0\xFF\xFF\x7F"), "too large"},
        {withSize(moduleOf("", {{"a", megabyte}}), {"\5\0\0\0", 4}), "damaged"},
        {archiveOf({{"other.xml", ""}}), "lacks"},
        {moduleOf("<group>"), "index.xml:1"},
        {moduleOf("<script/>"), "<script>"},
        {moduleOf(R"(<module width="wide"/>)"), "bad width"},
        {moduleOf(R"(<group><key time="never" x="1"/></group>)"), "bad time"},
        {moduleOf(R"(<picture src="../../etc/passwd"/>)"), "lacks"},
        {moduleOf(R"(<picture src="index.xml"/>)"), "not a PNG"},
        {moduleOf(R"(<picture src="p" density="0"/>)", {{"p", pngOf({1, 1}, WHITE)}}), "density"},
        {moduleOf(repeated("<group>", 100'000) + repeated("</group>", 100'000)),
         "too large an index"},
        {moduleOf(repeated("<group/>", 10'000)), "too large an index"},
        {moduleOf(repeated(R"(<font src="a"/>)", 100), {{"a", megabyte}}), "too large"},
    };
    for (const auto& [archive, reason] : cases)
        EXPECT_THAT([&bytes = archive] { DisplayModule::read(bytes, DisplayModule::Origin::web); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(reason)));
}

TEST_F(DisplayModules, OneFromTheWebBringsNoFonts) {
    const std::string font = renamedFont(services.files.read("fonts/AveriaSerifGWF-Bold.ttf"),
                                         "Averia Serif GWF", "Lakeshore Script");
    const std::string archive =
        moduleOf(R"(<font src="f"/><assets><font name="f" src="f"/></assets>)", {{"f", font}});
    LoopbackServer server;
    server.serve("/ad.dat", {.body = archive});
    services.files.store("ad.dat", archive);

    // The web address must come first: both rounds share services.fonts, and once the stored
    // module has added its family, the check that it is unknown could not hold.
    for (auto [address, brings] :
         {std::pair{server.address("/ad.dat"), false}, {Files::storedAddress("ad.dat"), true}}) {
        DisplayModulePtr module;
        services.loaders
            .loadDisplayModule(scope, address,
                               {.onLoaded = [&](const DisplayModulePtr& it) { module = it; }})
            .detach();
        settle();
        ASSERT_TRUE(module) << address;
        // The asset keeps its place in the list even when its font is withheld, or at(0) would
        // throw.
        EXPECT_EQ(std::holds_alternative<DisplayModule::Font>(module->assetDataArray().at(0)),
                  brings);
        stage.addChild(module->createRoot(scope, services.fonts));
        EXPECT_EQ(services.fonts.familyFor("Lakeshore Script") == "Lakeshore Script", brings)
            << address;
    }
}

TEST_F(DisplayModules, ThePackingToolDrawsAPictureFromItsSvg) {
    // The archive is read from the build directory, so it must have been built before this test
    // runs.
    const ClipPtr root = show(readFile(VELLUMERE_BINARY_DIR "/tests/card.dat"));
    EXPECT_EQ(dynamic_cast<BitmapView&>(*root->children().at(0)).bitmap->pixelWidth(), 80);
    EXPECT_EQ(colorAt({19, 10}), 0x0000FFU);
    EXPECT_EQ(colorAt({21, 10}), 0U);
}

} // namespace

} // namespace test
