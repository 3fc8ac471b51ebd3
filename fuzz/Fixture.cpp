/*
 * Builds the small files, pictures and sounds that the inputs run against. The shared parts are
 * local statics: each is made on the first call, and callers get a reference that stays good until
 * the program ends. The installation is a reduced copy of the app's directory in a temporary one,
 * and content() assembles a new game from the same stock files at every call.
 */
#include "fuzz/Fixture.h"

#include "runtime/io/Files.h"
#include "tests/support/Samples.h"
#include "tests/support/TemporaryDirectory.h"

#include <algorithm>

namespace fuzz::fixture {

using namespace runtime;
namespace fs = std::filesystem;

namespace {

constexpr auto FONT = "fonts/AveriaSansGWF-Regular.ttf";
constexpr std::array DATA_FILES{".dat", ".jpg", ".png", ".xml"};

/// The file with a stock picture in place of each of its own.
std::string lightened(const fs::path& name, std::string content) {
    if (name.extension() == ".png" || name.extension() == ".jpg")
        return stockFiles().at("stock.png");
    if (name.extension() != ".dat")
        return content;
    // An archive is unpacked, each entry goes through this same function, and the result is packed
    // again. Pictures are thus replaced at any depth, while other entries keep their bytes.
    archive::Entries entries = archive::unpack(content);
    for (auto& entry : entries)
        entry.second = lightened(entry.first, entry.second);
    return archive::pack(entries);
}

// Copies only the data files, under their paths relative to the app's directory. Its constructor
// calls stockFiles(), so those are complete before it is and are destroyed after it.
class Installation : public test::TemporaryDirectory {
public:
    Installation() {
        for (const fs::path& file : fs::recursive_directory_iterator(VELLUMERE_APP_DIR))
            if (std::ranges::count(DATA_FILES, file.extension()) > 0)
                write(file.lexically_relative(VELLUMERE_APP_DIR), lightened(file, readFile(file)));
        // Fonts are not among the copied extensions, so this is the only one, under the name of
        // the real font.
        write(FONT, stockFiles().at("stock.ttf"));
    }
};

PicturePtr picture(Size size, Color color) {
    return Picture::of(Bitmap::create(size, 1, color));
}

} // namespace

const archive::Entries& stockFiles() {
    static const archive::Entries FILES{
        {"stock.png", test::pngOf({24, 16}, Color{0x3080C0, 0.5})},
        {"stock.jpg", test::jpegOf(*Bitmap::create({40, 30}, 1, Color{0xC08030}))},
        {"stock.ogg", test::oggOf(50, 441, 8000)},
        {"stock.ttf", readFile(fs::path(VELLUMERE_APP_DIR) / FONT)},
    };
    return FILES;
}

const fs::path& appDirectory() {
    static const Installation INSTALLATION;
    return INSTALLATION.path();
}

const std::string& document() {
    static const std::string TEXT = readFile(VELLUMERE_SOURCE_DIR "/fuzz/game.xml");
    return TEXT;
}

// Only the text of the document varies between calls; the assets and scenes are the same whatever
// it says.
game::GameContent content(std::string_view document) {
    game::GameContent content{.document = std::string(document)};
    content.assets.emplace("root.jpg", Picture::embedded(stockFiles().at("stock.jpg"), 1));
    for (const char* key :
         {"lock.png", "leftArrow.png", "rightArrow.png", "crosshair.png", "fireBlob.png"})
        content.assets.emplace(key, picture({12, 12}, Color{0xFFC040, 0.5}));
    for (const char* key : {"music", "foundObject"})
        content.assets.emplace(key, Sound::embedded(stockFiles().at("stock.ogg"), key));

    // The last scene lies on its side, which gives the other layout.
    for (const Size size : {Size{99, 120}, Size{99, 120}, Size{200, 59}})
        content.scenes.push_back(
            {picture(size, Color{0x406080}), std::vector(4, picture({16, 16}, Color{0xFFFFFF}))});
    return content;
}

} // namespace fuzz::fixture
