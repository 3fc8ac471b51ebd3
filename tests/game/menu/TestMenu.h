#pragma once

#include "game/core/MouseEmulator.h"
#include "game/menu/MenuItem.h"
#include "game/menu/MenuItemBase.h"
#include "game/menu/MenuScreen.h"
#include "tests/game/TestEngine.h"
#include "tests/support/Colors.h"

namespace test {

using Texts = std::vector<std::string>;

constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GREEN = 0x00FF00;
constexpr std::uint32_t BLUE = 0x0000FF;
/// What shows where no item does.
constexpr std::uint32_t BACKDROP = 0x404040;

/// An engine with one screen at a time on its stage. It notes all unhandled actions.
class TestMenu : public TestEngine {
public:
    /// The configuration that asks for the virtual cursor.
    static constexpr std::string_view WITH_CURSOR = R"(<mouseEmulation enabled="true"/>)";

    explicit TestMenu(std::string_view body = {}, std::string_view config = {});

    std::shared_ptr<game::MenuScreen> screen;

    /// Replaces the screen with one of a menu that has these children.
    void show(std::string_view children);
    game::MenuItemBase& item(std::size_t index = 0) const;
    std::string text(std::size_t index = 0) const { return item(index).label()->text(); }

    /// The unhandled actions since this was last asked.
    Texts takeActions() { return std::exchange(unhandled, {}); }
    /// Registers the data array "images".
    void setImages(const std::vector<runtime::BitmapPtr>& pictures);
    /// The bounds of all pixels of that colour.
    runtime::Rect areaOf(std::uint32_t rgb);
};

} // namespace test
