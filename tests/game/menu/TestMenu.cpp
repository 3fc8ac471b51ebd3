/*
 * Builds a menu screen from markup on the test stage and measures what it draws. The constructor
 * starts the recording of unhandled actions before a screen exists, and show swaps screens on the
 * same engine, so state and assets outlive each screen.
 */
#include "tests/game/menu/TestMenu.h"

namespace test {

using namespace runtime;

TestMenu::TestMenu(std::string_view body, std::string_view config)
    : TestEngine(gameDocument(body, config)) {
    stage.backgroundColor = Color{BACKDROP};
    recordUnhandled();
    if (config == WITH_CURSOR)
        engine.cursor = stage.add<game::MouseEmulator>(engine);
}

void TestMenu::show(std::string_view children) {
    if (screen) {
        // The old screen is disposed of while it is still on the stage, and before the new one is
        // built.
        screen->dispose();
        screen->removeFromParent();
    }
    screen =
        stage.add<game::MenuScreen>(engine, Xml::parse(fmt::format("<menu>{}</menu>", children)));
    screen->renderMenu();
}

game::MenuItemBase& TestMenu::item(std::size_t index) const {
    return *dynamic_cast<game::MenuItem&>(*screen->children().at(index)).item();
}

void TestMenu::setImages(const std::vector<BitmapPtr>& pictures) {
    assets.replace("images", std::make_shared<game::DataArray>(pictures.begin(), pictures.end()));
}

Rect TestMenu::areaOf(std::uint32_t rgb) {
    stage.render();
    const Bitmap& frame = stage.frame();
    const Pixel* pixel = frame.pixels().data();
    PixelRect area;
    for (int y = 0, height = frame.pixelHeight(); y < height; ++y)
        for (int x = 0, width = frame.pixelWidth(); x < width; ++x)
            if ((*pixel++ & 0xFFFFFF) == rgb)
                area = area.united({x, y, 1, 1});
    return area.toRect();
}

} // namespace test
