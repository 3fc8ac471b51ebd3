#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/base/Xml.h"

namespace game {

/// The game's configuration document. Whatever it lacks reads as empty.
class DataXML {
public:
    /// Throws an Error if the text is not well-formed.
    explicit DataXML(std::string_view text) : root(runtime::Xml::parse(text, "game.xml")) {}

    /// The root element, `difGame`.
    const runtime::Xml& xml() const { return root; }
    runtime::Xml config() const { return root.child("config"); }
    runtime::Xml getConfig(std::string_view name) const { return config().child(name); }
    runtime::Xml gameVars() const { return root.child("gameVars"); }
    /// One for each scene, in their order.
    std::vector<runtime::Xml> imageSets() const { return root.children("imageSet"); }
    runtime::Xml imageSet(std::size_t scene) const {
        const std::vector<runtime::Xml> all = imageSets();
        return scene < all.size() ? all[scene] : runtime::Xml();
    }

    std::string gameName() const { return getConfig("gameName").attribute("name"); }

private:
    runtime::Xml root;
};

/// The rectangle that an element's `x`, `y`, `width` and `height` give.
inline runtime::Rect rectOf(const runtime::Xml& element) {
    return {element.number("x"), element.number("y"), element.number("width"),
            element.number("height")};
}

} // namespace game
