#pragma once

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

    std::string gameName() const { return getConfig("gameName").attribute("name"); }

private:
    runtime::Xml root;
};

} // namespace game
